// Group boxes of a form: numbered like every control, placed at designer units, titled through the form's text
// operations, and standing behind the controls they frame whatever the order of creation.
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include "kit/form.h"

namespace {

class FramedForm : public kit::Form {
public:
    FramedForm() : Form(nullptr, "FRAMED", 300, 200) {}
    QLineEdit* Edit = nullptr;
    QGroupBox* Group = nullptr;

protected:
    void CreateControls() override {
        Edit = AddEdit("", {20, 40, 100, 24});                              // 1000
        Group = AddGroupBox("Categories", {10, 20, 200, 100}, kit::Disabled);  // 1001, made after the edit it frames
    }
};

TEST(GroupBox, IsANumberedControlBehindTheControlsItFrames) {
    kit::SetDesignerScale(1.0);
    FramedForm form;
    ASSERT_TRUE(form.Create());
    form.show();
    EXPECT_EQ(form.ControlId(form.Group), 1001);
    EXPECT_EQ(form.Control(1001), form.Group);
    EXPECT_EQ(form.Group->geometry(), QRect(10, 20, 200, 100));
    EXPECT_FALSE(form.Group->isEnabled());
    EXPECT_EQ(form.Text(1001), "Categories");
    form.SetText(1001, "Special Options");
    EXPECT_EQ(form.Group->title().toStdString(), "Special Options");
    EXPECT_EQ(form.Client()->childAt(form.Edit->geometry().center()), form.Edit);
    kit::SetDesignerScale(0);
}

}  // namespace
