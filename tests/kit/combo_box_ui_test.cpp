// The drop-down list reports its choice only when its list closes, never when the box is merely hidden; the
// report sees the item chosen, by a click in the list or by the keys.
#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <string>
#include <vector>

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

class ComboBoxChoice : public ::testing::Test {
protected:
    void SetUp() override {
        combo = form.AddCombo({0, 0, 120, 23}, [this] { seen.push_back(combo->SelectedText()); });
        for (const char* item : {"Bowling", "Golf", "Darts", "Pool"}) combo->AddItem(item);
        form.show();
        combo->setFocus();
        QApplication::processEvents();
    }
    QAbstractItemView* List() const { return combo->view(); }
    void ClickItem(int item) {
        const QRect place = List()->visualRect(List()->model()->index(item, 0));
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, place.center());
    }
    // A key goes to the open list, else to the box.
    void Key(Qt::Key key) { QTest::keyClick(List()->isVisible() ? static_cast<QWidget*>(List()) : combo, key); }

    kit::Form form{nullptr, "Combo", 200, 100};
    kit::ComboBox* combo = nullptr;
    std::vector<std::string> seen;
};

TEST_F(ComboBoxChoice, AClickedItemIsTheChoiceTheHandlerSees) {
    combo->showPopup();
    ASSERT_TRUE(List()->isVisible());
    ClickItem(2);
    EXPECT_FALSE(List()->isVisible());
    EXPECT_EQ(seen, std::vector<std::string>{"Darts"});
    EXPECT_EQ(combo->Selected(), 2);
    // The item already shown, clicked again: one report of it.
    combo->showPopup();
    ClickItem(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"Darts", "Darts"}));
    // Nothing is left to report once the event loop turns.
    QApplication::processEvents();
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(ComboBoxChoice, TheKeysOpenMoveAndChooseAndEscapeKeepsTheItemShown) {
    const struct {
        const char* Case;
        std::vector<Qt::Key> Keys;
        const char* Seen;
    } cases[] = {
        {"F4, Down, Enter", {Qt::Key_F4, Qt::Key_Down, Qt::Key_Return}, "Golf"},
        {"F4, Down, Down, Enter", {Qt::Key_F4, Qt::Key_Down, Qt::Key_Down, Qt::Key_Enter}, "Pool"},
        {"F4, Up, Escape", {Qt::Key_F4, Qt::Key_Up, Qt::Key_Escape}, "Pool"},
        {"F4, Up, F4", {Qt::Key_F4, Qt::Key_Up, Qt::Key_F4}, "Pool"},
    };
    for (const auto& c : cases) {
        seen.clear();
        for (Qt::Key key : c.Keys) Key(key);
        QApplication::processEvents();
        EXPECT_FALSE(List()->isVisible()) << c.Case;
        EXPECT_EQ(seen, std::vector<std::string>{c.Seen}) << c.Case;
    }
    // Down on the closed box moves the item without a report: the choice is taken when a list closes.
    seen.clear();
    Key(Qt::Key_Up);
    QApplication::processEvents();
    EXPECT_EQ(combo->SelectedText(), "Darts");
    EXPECT_TRUE(seen.empty());
}

TEST_F(ComboBoxChoice, AWheelTurnOverTheClosedBoxThatMovesItIsAChoice) {
    const auto turnDown = [this] {
        const QPointF centre(combo->width() / 2.0, combo->height() / 2.0);
        QWheelEvent wheel(centre, combo->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(combo, &wheel);
    };
    turnDown();
    EXPECT_EQ(seen, std::vector<std::string>{"Golf"});
    combo->Select(3);
    turnDown();
    EXPECT_EQ(combo->SelectedText(), "Pool");
    EXPECT_EQ(seen.size(), 1u);
}

}  // namespace
