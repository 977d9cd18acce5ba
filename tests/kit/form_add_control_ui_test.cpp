// A control made outside the form's Add operations is placed at its designer place and numbered in order.
#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

#include "kit/form.h"

namespace {

class FramedForm : public kit::Form {
public:
    FramedForm() : Form(nullptr, "FRAMED", 200, 100) {}

    QGroupBox* Box = nullptr;

protected:
    void CreateControls() override {
        AddLabel("Before", {4, 4, 40, 16});  // 1000
        Box = new QGroupBox("Frame", Client());
        AddControl(Box, {8, 24, 120, 60}, kit::Hidden);  // 1001
        AddLabel("After", {4, 88, 40, 10});              // 1002
    }
};

TEST(FormAddControl, PlacesAndNumbersTheControlInCreationOrder) {
    kit::SetDesignerScale(2.0);
    FramedForm form;
    ASSERT_TRUE(form.Create());
    EXPECT_EQ(form.Control(1001), form.Box);
    EXPECT_EQ(form.ControlId(form.Box), 1001);
    EXPECT_EQ(form.Box->geometry(), QRect(16, 48, 240, 120));
    EXPECT_TRUE(form.Box->isHidden());
    EXPECT_EQ(form.Text(1002), "After");
    kit::SetDesignerScale(0);
}

}  // namespace
