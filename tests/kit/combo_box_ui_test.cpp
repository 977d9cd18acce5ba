// The drop-down list reports its choice only when its list closes, never when the box is merely hidden; the
// report sees the item chosen, by a click in the list or by the keys. A key on the closed box either chooses or
// does nothing, as the box is told; so does the wheel over a box with the focus, and over any other box it does
// nothing.
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/form.h"
#include "support/wheel.h"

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
}

// A key that moves through the items of the closed box: either nothing at all, the box keeping the item its form
// acts on, or a choice reported once, as a click in the list is; a box left as made chooses. Each way on a box of
// its own: letters typed in quick succession make one search.
TEST(ComboBox, AKeyOnTheClosedBoxChoosesOrLeavesTheItemShown) {
    const struct {
        Qt::Key Key;
        char Letter;
        const char* Reached;
    } moves[] = {
        {Qt::Key_Down, 0, "Golf"},      {Qt::Key_End, 0, "Pool"},      {Qt::Key_Up, 0, "Darts"},
        {Qt::Key_Home, 0, "Bowling"},   {Qt::Key_PageDown, 0, "Golf"}, {Qt::Key_PageUp, 0, "Bowling"},
        {Qt::Key_unknown, 'p', "Pool"},
    };
    using Keys = kit::ComboBox::ClosedListKeys;
    for (const std::optional<Keys> told :
         {std::optional<Keys>(Keys::Ignored), std::optional<Keys>(Keys::Choose), std::optional<Keys>()}) {
        const bool choose = told != Keys::Ignored;
        kit::Form form(nullptr, "Combo", 200, 100);
        std::vector<std::string> seen;
        kit::ComboBox* combo = form.AddCombo({0, 0, 120, 23});
        combo->OnListClosed = [&seen, combo] { seen.push_back(combo->SelectedText()); };
        for (const char* item : {"Bowling", "Golf", "Darts", "Pool"}) combo->AddItem(item);
        if (told) combo->SetClosedListKeys(*told);
        int changes = 0;
        QObject::connect(combo, &QComboBox::currentIndexChanged, [&changes] { ++changes; });
        form.show();
        combo->setFocus();
        for (const auto& move : moves) {
            SCOPED_TRACE(std::string(!told ? "as made, " : choose ? "choose, " : "ignored, ") + move.Reached);
            seen.clear();
            if (move.Letter)
                QTest::keyClick(combo, move.Letter);
            else
                QTest::keyClick(combo, move.Key);
            QApplication::processEvents();
            EXPECT_FALSE(combo->view()->isVisible());
            if (choose) {
                EXPECT_EQ(combo->SelectedText(), move.Reached);
                EXPECT_EQ(seen, std::vector<std::string>{move.Reached});
            } else {
                EXPECT_EQ(combo->SelectedText(), "Bowling");
                EXPECT_TRUE(seen.empty());
                EXPECT_EQ(changes, 0);
            }
        }
    }
}

TEST_F(ComboBoxChoice, AWheelTurnOverTheClosedBoxWithTheFocusThatMovesItIsAChoice) {
    QApplication::setActiveWindow(&form);
    combo->setFocus();
    ASSERT_TRUE(combo->hasFocus());
    TurnWheelOver(combo, true);
    EXPECT_EQ(seen, std::vector<std::string>{"Golf"});
    combo->Select(3);
    TurnWheelOver(combo, true);
    EXPECT_EQ(combo->SelectedText(), "Pool");
    EXPECT_EQ(seen.size(), 1u);
}

// A turn of the wheel over a box without the focus: the box neither moves nor takes the focus, whether it chooses on
// its keys or not, and the form, taller than the screen, scrolls.
TEST(ComboBox, AWheelTurnOverABoxWithoutTheFocusChangesNothingAndTheFormScrolls) {
    using Keys = kit::ComboBox::ClosedListKeys;
    for (Keys keys : {Keys::Choose, Keys::Ignored}) {
        SCOPED_TRACE(keys == Keys::Choose ? "choose" : "ignored");
        kit::Form form(nullptr, "Combo", 300, 4000);
        QLineEdit* edit = form.AddEdit("", {0, 0, 100, 24});
        std::vector<std::string> seen;
        kit::ComboBox* combo = form.AddCombo({0, 200, 120, 23});
        combo->OnListClosed = [&seen, combo] { seen.push_back(combo->SelectedText()); };
        for (const char* item : {"Bowling", "Golf", "Darts", "Pool"}) combo->AddItem(item);
        combo->SetClosedListKeys(keys);
        combo->Select(1);
        form.show();
        QApplication::setActiveWindow(&form);
        edit->setFocus();
        QApplication::processEvents();
        QScrollBar* scroll = form.findChild<QScrollArea*>()->verticalScrollBar();
        ASSERT_GT(scroll->maximum(), 0);
        ASSERT_EQ(scroll->value(), 0);
        TurnWheelOver(combo, true);
        EXPECT_GT(scroll->value(), 0);
        const int scrolled = scroll->value();
        TurnWheelOver(combo, false);
        EXPECT_LT(scroll->value(), scrolled);
        EXPECT_EQ(combo->SelectedText(), "Golf");
        EXPECT_TRUE(seen.empty());
        EXPECT_TRUE(edit->hasFocus());
        // With the focus on it, the box kept still by its form does not move either; it passes the turn on.
        combo->setFocus();
        TurnWheelOver(combo, true);
        EXPECT_EQ(combo->SelectedText(), keys == Keys::Choose ? "Darts" : "Golf");
        EXPECT_EQ(seen.size(), keys == Keys::Choose ? 1u : 0u);
    }
}

}  // namespace
