// The customised special awards form driven offscreen: its grid, the row corrections its notifications make,
// OK, Cancel, the close box and help.
#include "rules/custom_awards_form.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cmath>

#include <gtest/gtest.h>

#include "kit/grid.h"
#include "kit/help_window.h"
#include "kit/window_helpers.h"
#include "rules/ten_pin_league.h"
#include "store/league.h"
#include "support/form_fixture.h"
#include "support/grid_keys.h"

namespace {

class CustomAwardsFormTest : public FormTest<CustomAwardsForm> {
protected:
    // The base set-up runs first and the league settings go on top of it. With a maximum game of
    // 300, three games a series put the pin limit of a Series row at 900, which the cases below
    // count on.
    void SetUp() override {
        FormTest::SetUp();
        UseTenPinBowling();
        league.GamesPerSeries = 3;
    }
    kit::Grid* Grid() const { return form->CustomAwardsGrid(); }
    // The user picks a type from the first column's list.
    void ChooseType(int row, const char* type) {
        // Grid rows and columns count from 1, with the captions in row 0, while the model counts
        // its cells from 0; hence the row - 1.
        const QModelIndex index = Grid()->model()->index(row - 1, 0);
        // The editor comes straight from the delegate instead of being opened by the grid, so the
        // helper owns it and deletes it. Handing the value back through setModelData takes the
        // path of a real edit, on which the form corrects the row; Grid::SetCell does not cause
        // that correction.
        QWidget* editor = Grid()->itemDelegate()->createEditor(Grid()->viewport(), {}, index);
        auto* list = qobject_cast<QComboBox*>(editor);
        ASSERT_NE(list, nullptr);
        list->setCurrentIndex(list->findText(type));
        Grid()->itemDelegate()->setModelData(list, Grid()->model(), index);
        delete editor;
    }
    // The user types into a cell and commits it.
    void Type(int row, int column, const char* text) {
        // Both numbers are grid positions counted from 1: column 2 is the maximum average, 3 the
        // minimum pins and 4 the maximum pins. The text goes in as a whole, without key presses,
        // so cursor movement is not covered here.
        const QModelIndex index = Grid()->model()->index(row - 1, column - 1);
        QWidget* editor = Grid()->itemDelegate()->createEditor(Grid()->viewport(), {}, index);
        auto* edit = qobject_cast<QLineEdit*>(editor);
        ASSERT_NE(edit, nullptr);
        edit->setText(text);
        Grid()->itemDelegate()->setModelData(edit, Grid()->model(), index);
        delete editor;
    }
    // The row in column order, type first, so that one comparison covers the cell that was edited
    // and those the correction changed with it.
    std::vector<std::string> Row(int row) const {
        return {Grid()->Cell(row, 1), Grid()->Cell(row, 2), Grid()->Cell(row, 3), Grid()->Cell(row, 4)};
    }
};

TEST_F(CustomAwardsFormTest, ShowsItsGridNoteAndButtons) {
    CreateForm();
    EXPECT_EQ(form->windowTitle().toStdString(), "CUSTOMIZED SPECIAL INDIVIDUAL AWARDS SETUP");
    EXPECT_EQ(form->objectName().toStdString(), "FORM_SCOREWARDEN_CUSTAWARDSFORM_CLASS");
    EXPECT_EQ(form->Client()->size(), QSize(525, 466));
    EXPECT_EQ(form->HelpContext(), 5000);
    EXPECT_EQ(form->ControlId(Grid()), 1000);
    EXPECT_EQ(form->ControlId(form->CustomAwardsNote()), 1001);
    EXPECT_EQ(form->ControlId(form->CustomAwardsButton(1)), 1003);
    EXPECT_EQ(Grid()->geometry().size(), QSize(500, 360));
    EXPECT_EQ(form->CustomAwardsNote()->size(), QSize(440, 74));
    EXPECT_EQ(form->CustomAwardsButton(0)->text().toStdString(), "OK");
    EXPECT_EQ(form->CustomAwardsButton(1)->text().toStdString(), "Cancel");
    EXPECT_EQ(form->CustomAwardsNote()->text().toStdString(),
              "SELECT AWARD TYPE FROM DROP DOWN LIST IN FIRST COLUMN\nDefine up to 20 awards for games or series.\n"
              "The award will be earned if the bowler's average is less than the maximum with the pins bowled "
              "between the minimum and maximum values.");
    EXPECT_EQ(form->CustomAwardsNote()->font().pixelSize(), 12);

    ASSERT_EQ(Grid()->Rows(), 20);
    ASSERT_EQ(Grid()->Columns(), 4);
    EXPECT_EQ(Grid()->Cell(0, 1), "Award Type");
    EXPECT_EQ(Grid()->Cell(0, 2), "Max Avg");
    EXPECT_EQ(Grid()->Cell(0, 3), "Min Pins");
    EXPECT_EQ(Grid()->Cell(0, 4), "Max Pins");
    // Column widths are multiples of a unit of 1.2 times the width of "N", rounded. It is measured
    // in the grid's own font, so the check holds whichever font the platform supplies.
    const int unit = static_cast<int>(std::lround(1.2 * MeasureTextWidth("N", Grid()->font())));
    EXPECT_EQ(Grid()->ColumnWidth(1), 10 * unit);
    EXPECT_EQ(Grid()->ColumnWidth(4), 7 * unit);
    EXPECT_EQ(Grid()->ColumnFormat(1).Kind, kit::GridList);
    EXPECT_EQ(Grid()->ColumnFormat(1).ListItems, "Game,Series,None");
    EXPECT_EQ(Grid()->ColumnFormat(3).Alignment, kit::GridAlignRight);
    EXPECT_FALSE(Grid()->ColumnFormat(3).Locked);
    // Rows 1 and 19 are highlighted and row 2 is not: samples from both ends of the grid that tell
    // alternate shading from shading everywhere.
    EXPECT_NE(Grid()->RowHighlight(1), 0);
    EXPECT_EQ(Grid()->RowHighlight(2), 0);
    EXPECT_NE(Grid()->RowHighlight(19), 0);
    // With no award stored, the twenty rows must open as valid None rows with zeros, not as empty
    // cells.
    for (int row = 1; row <= 20; ++row) EXPECT_EQ(Row(row), (std::vector<std::string>{"None", "0", "0", "0"}));
}

TEST_F(CustomAwardsFormTest, EditsAreCorrectedWhenTheGridReportsThem) {
    CreateForm();
    ChooseType(1, "Series");
    // The maximum is still 0 here, so it is raised to 850 at once; the next edit then has to fail
    // on its own limit.
    Type(1, 3, "850");
    Type(1, 4, "950");  // above three games of 300: 0, then raised to the minimum
    EXPECT_EQ(Row(1), (std::vector<std::string>{"Series", "0", "850", "850"}));
    ChooseType(2, "Game");
    // 301 is one above the highest game, so the average is set to 0 with a beep. The beep count is
    // not cleared in this test: each later check expects the sum so far.
    Type(2, 2, "301");
    EXPECT_EQ(services.Beeps, 1);
    EXPECT_EQ(Grid()->Cell(2, 2), "0");
    Type(2, 2, "175");
    // 300 is the limit itself and stays, and as it is not below the minimum of 0 nothing else in
    // the row changes.
    Type(2, 4, "300");
    EXPECT_EQ(Row(2), (std::vector<std::string>{"Game", "175", "0", "300"}));
    // Back to None: the numbers become 0, beeping for the average.
    ChooseType(2, "None");
    EXPECT_EQ(Row(2), (std::vector<std::string>{"None", "0", "0", "0"}));
    EXPECT_EQ(services.Beeps, 2);
    // Moving off a cell validates its row too.
    Grid()->SetCell(3, 1, "Game");
    // SetCell writes without any correction, so 400 can stand in the cell until the cursor leaves
    // it.
    Grid()->SetCell(3, 2, "400");
    Grid()->SelectCell(3, 2);
    EXPECT_EQ(Grid()->Cell(3, 2), "400");
    // Leaving the cell is the only trigger here: no editor was open, yet the 400 becomes 0 and the
    // third beep sounds.
    Grid()->setCurrentCell(3, 1);
    EXPECT_EQ(Grid()->Cell(3, 2), "0");
    EXPECT_EQ(services.Beeps, 3);
}

// A number a limit corrects, with a beep or silently, keeps the cursor on its cell with no editor open, whichever key
// left it: what the user types next replaces it. A number taken as typed, or a "None" row passed over (which beeps
// for its average), lets the cursor go on.
TEST_F(CustomAwardsFormTest, ANumberTypedAfterACorrectionGoesIntoTheCorrectedCell) {
    // Shown is the text of the left cell after correction and ToColumn the column the cursor ends
    // in. Where ToColumn equals Column the cursor was held back. An empty Retyped skips the second
    // round of typing.
    struct Case {
        const char* Name;
        const char* Type;
        int Column;
        const char* Typed;
        Qt::Key Leave;
        int Beeps;
        const char* Shown;
        int ToColumn;
        const char* Retyped;
    };
    const Case cases[] = {
        {"an average above the maximum score", "Game", 2, "301", Qt::Key_Tab, 1, "0", 2, "175"},
        {"an average on a None row", "None", 2, "150", Qt::Key_Return, 1, "0", 2, "0"},
        {"pins above three games", "Series", 3, "950", Qt::Key_Return, 0, "0", 3, "850"},
        {"a maximum below the minimum", "Game", 4, "100", Qt::Key_Backtab, 0, "200", 4, "250"},
        {"a number taken as typed", "Game", 2, "175", Qt::Key_Tab, 0, "175", 3, "210"},
        {"a None row passed over", "None", 2, "", Qt::Key_Tab, 1, "0", 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        CreateForm();
        // Keys are sent to QApplication::focusWidget(), which is null as long as no window of the
        // program is active.
        QApplication::setActiveWindow(form.get());
        ChooseType(1, c.Type);
        // The Game rows get a minimum of 200 so that a typed maximum of 100 falls below it and is
        // raised to 200. The other rows start from 0, where only the 900 limit or the None rule
        // can act.
        Grid()->SetCell(1, 3, std::string(c.Type) == "Game" ? "200" : "0");
        ClickGridCell(Grid(), 1, c.Column);
        // Choosing the type and clicking the cell may already have validated a None row with a
        // beep, so counting starts here.
        services.Beeps = 0;
        TypeKeys(c.Typed);
        // Backtab is sent with Shift held, as a keyboard sends it; Tab and Return go without a
        // modifier.
        QTest::keyClick(QApplication::focusWidget(), c.Leave,
                        c.Leave == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        // Pending events must have run before the cursor is read, since the check is about where
        // it comes to rest.
        SettleEvents();
        EXPECT_EQ(services.Beeps, c.Beeps);
        EXPECT_EQ(Grid()->Cell(1, c.Column), c.Shown);
        int row = 0;
        int column = 0;
        Grid()->CurrentCell(row, column);
        EXPECT_EQ(std::make_pair(row, column), std::make_pair(1, c.ToColumn));
        EXPECT_FALSE(Grid()->EditorOpen());
        // Typing starts without a click or an opened editor, so the text lands wherever the cursor
        // is. After the rejected 950 that is column 3 again, and 850 replaces the 0; after the
        // accepted 175 it is the next column, which takes 210.
        if (*c.Retyped) {
            TypeKeys(c.Retyped);
            PressKey(Qt::Key_Return);
            SettleEvents();
            EXPECT_EQ(Grid()->Cell(1, c.ToColumn), c.Retyped);
        }
        // Each case needs a new form, because the row, the cursor and the focus of the last one
        // would carry over.
        form.reset();
    }
}

TEST_F(CustomAwardsFormTest, OkPacksTheAwardsAndTheNextOpeningShowsThemFirst) {
    // The first index of AwardThresholdTable is the value: 0 type, with 0 for Game and 1 for
    // Series, 1 maximum average, 2 minimum and 3 maximum pins. The second index is the award,
    // counted from 1.
    league.CustomAwardCount = 1;
    league.AwardThresholdTable[0][1] = 1;
    league.AwardThresholdTable[1][1] = 200;
    league.AwardThresholdTable[2][1] = 700;
    league.AwardThresholdTable[3][1] = 800;
    CreateForm();
    EXPECT_EQ(Row(1), (std::vector<std::string>{"Series", "200", "700", "800"}));
    ChooseType(1, "None");
    ChooseType(2, "Game");
    Type(2, 2, "150");
    Type(2, 3, "200");
    Type(2, 4, "250");
    ChooseType(5, "Series");
    Type(5, 2, "160");
    Type(5, 3, "600");
    Type(5, 4, "650");
    ChooseType(9, "Game");
    Type(9, 2, "140");
    // The maximum is left untyped: the correction raises it from 0 to the minimum, so 230 is
    // stored for both.
    Type(9, 3, "230");
    form->CustomAwardsButton(0)->click();
    EXPECT_TRUE(form->CloseRequested());
    EXPECT_EQ(form->CloseValue(), 0);
    EXPECT_EQ(league.CustomAwardCount, 3);
    // Packing closes the gaps: grid rows 2, 5 and 9 become awards 1, 2 and 3. The Series of grid
    // row 5 is therefore found at index 2, and the old award 1 is overwritten.
    EXPECT_EQ(league.AwardThresholdTable[0][2], 1);
    EXPECT_EQ(league.AwardThresholdTable[3][3], 230);

    CreateForm();
    EXPECT_EQ(Row(1), (std::vector<std::string>{"Game", "150", "200", "250"}));
    EXPECT_EQ(Row(2), (std::vector<std::string>{"Series", "160", "600", "650"}));
    EXPECT_EQ(Row(3), (std::vector<std::string>{"Game", "140", "230", "230"}));
    EXPECT_EQ(Row(4), (std::vector<std::string>{"None", "0", "0", "0"}));
}

TEST_F(CustomAwardsFormTest, CancelAndTheCloseBoxKeepTheAwards) {
    league.CustomAwardCount = 1;
    league.AwardThresholdTable[1][1] = 180;
    // The first way uses the Cancel button and the second closes the window. Both must drop edits
    // that would have changed the count as well as the first award.
    for (int way = 0; way < 2; ++way) {
        CreateForm();
        ChooseType(1, "None");
        ChooseType(3, "Game");
        if (way == 0)
            form->CustomAwardsButton(1)->click();
        else
            form->close();
        EXPECT_TRUE(form->CloseRequested());
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(league.CustomAwardCount, 1);
        EXPECT_EQ(league.AwardThresholdTable[1][1], 180);
    }
}

TEST_F(CustomAwardsFormTest, ShowRunsTheFormModallyAndHelpOpensItsContext) {
    kit::SetHelpFolder(QString(SCOREWARDEN_SOURCE_DIR) + "/data/help");
    // ShowCustomAwardsForm does not return before the form closes, so the steps are queued first
    // and run inside its modal loop. The click on OK comes last because it ends that loop.
    QTimer::singleShot(0, [] {
        auto* shown = dynamic_cast<CustomAwardsForm*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        shown->FormMenu()->Trigger(6001);
        ASSERT_NE(kit::HelpBrowser(), nullptr);
        EXPECT_EQ(kit::HelpBrowser()->source().fileName(), kit::HelpPageFor(5000));
        shown->CustomAwardsGrid()->SetCell(4, 1, "Game");
        shown->CustomAwardsButton(0)->click();
    });
    EXPECT_EQ(ShowCustomAwardsForm(nullptr, 1, 0), 0);
    // A row counts as an award by its type alone: grid row 4 has only zeros for numbers, yet it is
    // stored as award 1 with type 0, Game.
    EXPECT_EQ(league.CustomAwardCount, 1);
    EXPECT_EQ(league.AwardThresholdTable[0][1], 0);
}

}  // namespace
