// Number edit with its up-down, the up-down itself, the timer and the progress bar.
#include "kit/number_field.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QProgressBar>

#include "kit/form.h"
#include "kit/progress.h"
#include "kit/timer.h"
#include "kit/up_down.h"

namespace {

// Checks the small input and progress controls on real widgets. Field builds a form with a number
// edit, its arrows and a second edit that only serves to take the focus away, and records what
// NumberField reports through its two callbacks. A move of the arrows reaches the edit only when
// the scroll ends, and settling follows from that or from a loss of focus. The remaining tests use
// the up-down, the timer and the progress bar directly.
struct Field {
    // Members are built in this order: the edits and arrows need the form, and Number needs Edit
    // and Arrows, so they must not be rearranged.
    kit::Form Form{nullptr, "FIELD", 200, 100};
    QLineEdit* Edit = Form.AddEdit("12", {0, 0, 40, 24}, {}, kit::AlignRight);
    kit::UpDown* Arrows = Form.AddUpDown({40, 0, 18, 24});
    QLineEdit* Other = Form.AddEdit("", {80, 0, 40, 24});
    kit::NumberField Number{Edit, Arrows};
    int Settled = 0;
    std::vector<std::pair<int, int>> Scrolls;

    Field() {
        Number.SetRange(1, 100);
        Number.SetValue(12);
        // Set after the range and value, so the preparation itself is not recorded.
        Number.OnSettled = [this] { ++Settled; };
        Number.OnScroll = [this](int code, int position) { Scrolls.emplace_back(code, position); };
        // Focus changes reach the edits only in a shown, active window.
        Form.show();
        QApplication::setActiveWindow(&Form);
    }
};

TEST(NumberField, SettlesOnEveryFocusLossChangedOrNot) {
    Field field;
    field.Edit->setFocus();
    field.Other->setFocus();
    EXPECT_EQ(field.Settled, 1);
    field.Edit->setFocus();
    // Above the upper limit of 100 on purpose.
    field.Edit->setText("250");
    field.Other->setFocus();
    EXPECT_EQ(field.Settled, 2);
    // Nothing is clamped: the form sees what was typed.
    EXPECT_EQ(field.Number.Text(), "250");
}

TEST(NumberField, EndOfScrollWritesThePositionIntoTheEditThenSettles) {
    Field field;
    field.Arrows->Step(1);
    field.Arrows->Step(1);
    EXPECT_EQ(field.Number.Text(), "12");  // the edit follows only at the end of the move
    EXPECT_EQ(field.Settled, 0);
    field.Arrows->FinishScroll();
    EXPECT_EQ(field.Number.Text(), "14");
    EXPECT_EQ(field.Settled, 1);
    using Code = kit::UpDown::ScrollCode;
    // Steps from 12 report 13 and 14 as they happen; the end of the scroll repeats the last
    // position under its own code.
    EXPECT_EQ(field.Scrolls, (std::vector<std::pair<int, int>>{
                                 {Code::ThumbPosition, 13}, {Code::ThumbPosition, 14}, {Code::EndScroll, 14}}));
}

TEST(UpDown, PositionStaysInItsRangeAndArrowsStepIt) {
    kit::UpDown arrows(nullptr);
    arrows.SetRange(0, 2);
    arrows.SetPosition(2);
    // Already at the upper limit of 2, so the step has no effect.
    arrows.Step(1);
    EXPECT_EQ(arrows.Position(), 2);
    arrows.SetPosition(-5);
    EXPECT_EQ(arrows.Position(), 0);
    std::vector<int> codes;
    arrows.OnScroll = [&codes](int code, int) { codes.push_back(code); };
    // The children come in the order they were added, which puts the up arrow first.
    auto buttons = arrows.findChildren<QAbstractButton*>();
    ASSERT_EQ(buttons.size(), 2);
    buttons[0]->click();  // up: pressed, released
    EXPECT_EQ(arrows.Position(), 1);
    EXPECT_EQ(codes, (std::vector<int>{kit::UpDown::ThumbPosition, kit::UpDown::EndScroll}));
    buttons[1]->click();
    EXPECT_EQ(arrows.Position(), 0);
}

TEST(Timer, TickRunsTheHandlerAndTheTimerKeepsItsPeriod) {
    QObject owner;
    int ticks = 0;
    kit::Timer timer(&owner, 1002, 15000, [&ticks] { ++ticks; });
    EXPECT_EQ(timer.Id(), 1002);
    EXPECT_EQ(timer.Period(), 15000);
    EXPECT_FALSE(timer.IsRunning());
    timer.Start();
    EXPECT_TRUE(timer.IsRunning());
    // Runs the handler directly, so the test need not wait out the 15 seconds.
    timer.Tick();
    timer.Tick();
    EXPECT_EQ(ticks, 2);
    timer.Stop();
    EXPECT_FALSE(timer.IsRunning());
}

TEST(Progress, TheFormsBarReceivesProgressUntilItIsGone) {
    {
        kit::Form form(nullptr, "PROGRESS", 200, 50);
        QProgressBar* bar = form.AddProgress({0, 0, 180, 16}, 1, 100);
        EXPECT_EQ(kit::RegisteredProgressBar(), bar);
        kit::ReportProgress(40);
        EXPECT_EQ(bar->value(), 40);
    }
    // Destroying the form also withdraws its bar, so later reports do not reach a deleted widget.
    EXPECT_EQ(kit::RegisteredProgressBar(), nullptr);
    kit::ReportProgress(50);  // nobody listens: nothing happens
}

}  // namespace
