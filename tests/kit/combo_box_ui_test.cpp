// The drop-down list reports its choice only when its list closes, never when the box is merely hidden.
#include <QApplication>

#include <gtest/gtest.h>

#include "kit/form.h"

namespace {

TEST(ComboBox, HidingTheBoxOrItsFormIsNotAChoice) {
    kit::Form form(nullptr, "Combo", 200, 100);
    int closed = 0;
    kit::ComboBox* combo = form.AddCombo({0, 0, 100, 23}, [&closed] { ++closed; });
    combo->AddItem("Bowling");
    combo->AddItem("Golf");
    form.show();
    combo->hide();
    combo->show();
    form.hide();
    EXPECT_EQ(closed, 0);
    form.show();
    combo->showPopup();
    combo->hidePopup();
    EXPECT_EQ(closed, 1);
    // Closing the list a second time without opening it again reports nothing.
    combo->hidePopup();
    EXPECT_EQ(closed, 1);
}

}  // namespace
