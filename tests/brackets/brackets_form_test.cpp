// The brackets form driven as the secretary does: its fields typed into and left, its options and buttons
// clicked, seeds picked in its spreadsheet, its boxes answered by script; then the table, the grids and the
// files it leaves are checked.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <cmath>
#include <functional>
#include <memory>
#include <sstream>

#include <gtest/gtest.h>

#include "brackets/bracket_commands.h"
#include "brackets/bracket_league.h"
#include "brackets/bracket_table.h"
#include "brackets/brackets_form.h"
#include "kit/form.h"
#include "kit/grid.h"
#include "kit/text_fit.h"
#include "kit/window_helpers.h"
#include "store/bracket_file.h"
#include "store/setup_file.h"
#include "support/grid_keys.h"
#include "support/in_sight.h"

using namespace bracket;

namespace {

class BracketsFormTest : public BracketLeague {
protected:
    void SetUp() override {
        BracketLeague::SetUp();
        kit::SetDesignerScale(1.0);
        MakeTeams(4, 2);
        league.LeagueName = "  tuesday mixed  ";
        for (int t = 1; t <= 4; ++t)
            for (int j = 1; j <= 2; ++j) SetStats(Player(t, j), static_cast<float>(150 + 10 * t + j));
    }
    void TearDown() override {
        form.reset();
        kit::SetDesignerScale(0);
        BracketLeague::TearDown();
    }
    // Opens the form on the league's brackets (answering the first-bracket question when there are none).
    void Open() {
        if (league.BracketCount == 0) services.ExpectBox(kit::IdYes, "Do you want to create your first bracket?");
        form = std::make_unique<BracketsForm>(nullptr, 0);
        ASSERT_TRUE(form->Create());
        form->show();
    }
    void TypeInField(int index, const std::string& text) {
        form->Field(index)->setText(QString::fromStdString(text));
        QFocusEvent focusOut(QEvent::FocusOut);
        QApplication::sendEvent(form->Field(index), &focusOut);
    }
    // The cursor arrives on a seed cell, an entry of its list is committed, and the cursor moves to (toRow, toColumn).
    void PickSeed(int row, int column, const std::string& text, int toRow, int toColumn) {
        kit::Grid* grid = form->BracketGrid();
        grid->setCurrentCell(row - 1, column - 1);
        grid->item(row - 1, column - 1)->setText(QString::fromStdString(text));
        grid->setCurrentCell(toRow - 1, toColumn - 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }
    std::string Cell(int row, int column) const { return form->BracketGrid()->Cell(row, column); }
    std::string Text(QWidget* control) const {
        if (auto* label = qobject_cast<QLabel*>(control)) return label->text().toStdString();
        return qobject_cast<QLineEdit*>(control)->text().toStdString();
    }
    static std::string Name(int index) { return league.NameTable[index]; }
    // A bracket with the given seeds in round 1 (bye kept), Not Seeded, written.
    int SeededBracket(std::initializer_list<int> names, std::initializer_list<std::pair<Field, int>> settings = {}) {
        const int b = NewBracket(settings);
        ResetBracketMatches(b, static_cast<int>(names.size()));
        FillRoundOne(b, names);
        for (const auto& [field, value] : settings) BracketSetting(b, field) = value;
        WriteBracketMatches(b);
        return b;
    }

    std::unique_ptr<BracketsForm> form;
};

TEST_F(BracketsFormTest, AnsweringNoToTheFirstBracketClosesTheFormAtOnce) {
    services.ExpectBox(kit::IdNo, "BRACKETS");
    EXPECT_EQ(ShowBracketsForm(nullptr, 1, 0), 0);
    EXPECT_EQ(services.Shown[0].Style, kit::MbYesNo | kit::MbIconQuestion | kit::MbDefButton2 | kit::MbTaskModal);
    EXPECT_EQ(league.BracketCount, 0);
    EXPECT_EQ(league.BracketsFormOpen, 0);
}

TEST_F(BracketsFormTest, TheFirstBracketShowsItsDefaultsAndItsSpreadsheet) {
    Open();
    EXPECT_EQ(league.BracketCount, 1);
    EXPECT_EQ(league.BracketsFormOpen, 1);
    EXPECT_EQ(form->objectName(), "FORM_SCOREWARDEN_BRACKETSFORM_CLASS");
    EXPECT_EQ(form->windowTitle(), "TUESDAY MIXED -- BRACKETS");
    EXPECT_TRUE(form->TypeOption(0)->isChecked());
    EXPECT_TRUE(form->StatOption(3)->isChecked());
    EXPECT_TRUE(form->SeedingOption(0)->isChecked());
    EXPECT_TRUE(form->UnopposedOption(1)->isChecked());
    EXPECT_TRUE(form->TieBreakerOption(2)->isChecked());
    EXPECT_FALSE(form->AbsenteeBox()->isVisible());
    EXPECT_TRUE(form->OffsetLabel()->isVisible());
    EXPECT_EQ(Text(form->Field(SeedsField)), "3");
    EXPECT_EQ(Text(form->Field(FeeField)), "$5.00");
    EXPECT_EQ(Text(form->Field(StartWeekField)), "1");
    EXPECT_EQ(Text(form->Field(OffsetField)), "-20");
    EXPECT_EQ(Text(form->PrizeText()), "$15.00");
    EXPECT_EQ(Text(form->StatusText()), "Not Seeded");
    EXPECT_EQ(form->BracketSelector()->count(), 1);
    EXPECT_EQ(form->GetSelectedBracket(), 1);
    EXPECT_EQ(bracketsForm.Fields.EditMaximums[SeedsField], 4) << "four teams to choose from";

    kit::Grid* grid = form->BracketGrid();
    ASSERT_EQ(grid->Rows(), 5);
    EXPECT_EQ(grid->Columns(), 11);
    const char* headers[] = {"",         "ROUND",          "MATCH",  "STAT AVG", "1st MATCH SEED", "RESULT", "",
                             "STAT AVG", "2nd MATCH SEED", "RESULT", "",         "WINNER"};
    for (int column = 1; column <= 11; ++column) EXPECT_EQ(Cell(0, column), headers[column]) << column;
    EXPECT_EQ(Cell(1, 1), "1");
    EXPECT_EQ(Cell(2, 2), "1");
    EXPECT_EQ(Cell(2, 4), "TBD");
    EXPECT_EQ(Cell(2, 8), "Beat Offset");
    EXPECT_EQ(Cell(2, 7), "TBD");
    EXPECT_EQ(Cell(3, 2), "2");
    EXPECT_EQ(Cell(4, 1), "2");
    for (int column : {3, 4, 5, 7, 8, 9, 11}) EXPECT_EQ(Cell(5, column), "TBD") << column;
    EXPECT_EQ(bracketsForm.RoundOneLastRow, 3);
    EXPECT_EQ(grid->ColumnFormat(4).Kind, kit::GridList);
    EXPECT_EQ(grid->ColumnFormat(4).ListItems, "DROP or PICK FROM LIST,TEAM 1,TEAM 2,TEAM 3,TEAM 4");
    EXPECT_TRUE(grid->ColumnFormat(5).Locked);
    EXPECT_FALSE(grid->ColumnFormat(3).Locked);
    // Widths are counted in N's of the grid's font; a heading wider than its place widens its column.
    EXPECT_EQ(grid->ColumnWidth(4), 20 * MeasureTextWidth("N", grid->font()));
    EXPECT_GE(grid->ColumnWidth(1), 5 * MeasureTextWidth("N", grid->font()));

    // A plain bye hides the offset and reads "Bye".
    form->UnopposedOption(0)->click();
    EXPECT_FALSE(form->OffsetLabel()->isVisible());
    EXPECT_FALSE(form->Field(OffsetField)->isVisible());
    EXPECT_EQ(Cell(2, 8), "Bye");
}

// The caption holds the league's name in capitals, its accented letters too; the dash stays.
TEST_F(BracketsFormTest, TheCaptionHasTheLeaguesNameInCapitalsAccentedLettersToo) {
    league.LeagueName = " Ligue d'\xE9t\xE9 \x96 Zo\xEB ";
    Open();
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("LIGUE D'\u00C9T\u00C9 \u2013 ZO\u00CB -- BRACKETS"));
}

TEST_F(BracketsFormTest, NumberFieldsReadExactlyAndRefuseWhatIsOutOfRange) {
    Open();
    const struct {
        const char* Typed;
        int Cents;
        const char* Shown;
    } fees[] = {
        {"12.345", 1234, "$12.34"}, {"$5.10", 510, "$5.10"}, {"0.29", 29, "$.29"}, {"$1000", 100000, "$1000.00"}};
    for (const auto& fee : fees) {
        TypeInField(FeeField, fee.Typed);
        EXPECT_EQ(BracketSetting(1, FeeCents), fee.Cents) << fee.Typed;
        EXPECT_EQ(Text(form->Field(FeeField)), fee.Shown);
    }
    TypeInField(FeeField, "2.50");
    EXPECT_EQ(Text(form->PrizeText()), "$7.50");

    services.ExpectBox(kit::IdOk, "OUT OF RANGE");
    TypeInField(SeedsField, "2");
    EXPECT_EQ(services.Shown.back().Text, "Number must be between 3 and 4");
    EXPECT_EQ(services.Beeps, 1);
    EXPECT_EQ(Text(form->Field(SeedsField)), "3");
    EXPECT_EQ(BracketSetting(1, SeedCount), 3);

    services.ExpectBox(kit::IdOk, "OUT OF RANGE");
    TypeInField(FeeField, "1000.01");
    EXPECT_EQ(services.Shown.back().Text, "Number must be between 0 and 100000");
    EXPECT_EQ(BracketSetting(1, FeeCents), 250);

    // A new seed count asks first, then resets the grid.
    services.ExpectBox(kit::IdYes, "CHANGE IN BRACKET SETUP");
    TypeInField(SeedsField, "4");
    EXPECT_EQ(BracketSetting(1, SeedCount), 4);
    EXPECT_EQ(BracketSetting(1, MatchCount), 3);
    EXPECT_EQ(form->BracketGrid()->Rows(), 5);
    EXPECT_EQ(Cell(2, 8), "TBD");
    EXPECT_EQ(Text(form->PrizeText()), "$10.00");

    // The offset moves the phantom's target of round 1; a start week past the schedule is refused.
    TypeInField(OffsetField, "-35");
    EXPECT_EQ(BracketSetting(1, BeatOffset), -35);
    services.ExpectBox(kit::IdOk, "OUT OF RANGE");
    TypeInField(StartWeekField, "30");
    EXPECT_EQ(services.Shown.back().Text, "Number must be between 1 and 29");
    TypeInField(StartWeekField, "12");
    EXPECT_EQ(BracketSetting(1, BracketStartWeek), 12);
}

TEST_F(BracketsFormTest, SwitchingToOrFromTeamsAsksAndResetsButIndividualKindsKeepTheSeeds) {
    SeededBracket({TeamRow(1), TeamRow(2), TeamRow(3), TeamRow(4)});
    Open();
    services.ExpectBox(kit::IdNo, "CHANGE IN BRACKET SETUP");
    form->TypeOption(1)->click();
    EXPECT_EQ(BracketSetting(1, BracketType), 0);
    EXPECT_TRUE(form->TypeOption(0)->isChecked());

    services.ExpectBox(kit::IdYes, "CHANGE IN BRACKET SETUP");
    form->TypeOption(1)->click();
    EXPECT_EQ(BracketSetting(1, BracketType), 1);
    EXPECT_EQ(BracketSetting(1, SeedCount), 3);
    EXPECT_EQ(BracketSetting(1, BracketStatus), NotSeeded);
    EXPECT_TRUE(form->AbsenteeBox()->isVisible());
    EXPECT_EQ(bracketsForm.Fields.EditMaximums[SeedsField], 8);

    services.ExpectBox(kit::IdYes, "CHANGE IN BRACKET SETUP");
    TypeInField(SeedsField, "6");
    form->TypeOption(2)->click();
    EXPECT_EQ(BracketSetting(1, IncludeSubs), 1);
    EXPECT_EQ(BracketSetting(1, SeedCount), 6);
    form->AbsenteeBox()->click();
    EXPECT_EQ(BracketSetting(1, AbsenteeRule), 0);
}

TEST_F(BracketsFormTest, DroppingSubstitutesEmptiesTheirSlotsOrRefusesWhenTooFewPlayersRemain) {
    league.SubCount = 1;
    league.SubList[1] = 200;
    league.NameTable[200] = FixedText("SUBBY", 20);
    SeededBracket({200, Player(1, 1), Player(1, 2), Player(2, 1)}, {{BracketType, 1}, {IncludeSubs, 1}});
    Open();
    form->TypeOption(1)->click();
    EXPECT_EQ(BracketSetting(1, IncludeSubs), 0);
    EXPECT_EQ(MatchCell(1, 0, Participant), Tbd);
    EXPECT_EQ(Cell(2, 4), "TBD");

    // Nine seeds need the substitute: the change is refused and the grid read back.
    ClearBracketTable();
    form.reset();
    SeededBracket({200, Player(1, 1), Player(1, 2), Player(2, 1), Player(2, 2), Player(3, 1), Player(3, 2),
                   Player(4, 1), Player(4, 2)},
                  {{BracketType, 1}, {IncludeSubs, 1}});
    Open();
    services.ExpectBox(kit::IdOk, "CANNOT DROP SUBS");
    form->TypeOption(1)->click();
    EXPECT_EQ(BracketSetting(1, IncludeSubs), 1);
    EXPECT_TRUE(form->TypeOption(2)->isChecked());
    EXPECT_EQ(MatchCell(1, 0, Participant), 200);
}

TEST_F(BracketsFormTest, QuickLoadFillsRoundOneWithTheFirstNamesOfTheList) {
    league.NameTable[Player(4, 2)] = FixedText("*VACANCY", 20);
    NewBracket({{BracketType, 1}});
    Open();
    services.ExpectInput("", true);
    form->Button(5)->click();
    EXPECT_EQ(services.Shown.back().Text, "Select between 3 and 7 Individuals to quickly enter into Round 1");
    EXPECT_EQ(services.Shown.back().Caption, "ROUND 1 QUICK LOAD");
    EXPECT_EQ(BracketSetting(1, SeedCount), 3) << "Cancel stops the quick load";

    services.ExpectInput("9");
    services.ExpectBox(kit::IdYes, "CHANGE IN BRACKET SETUP");
    form->Button(5)->click();
    EXPECT_EQ(BracketSetting(1, SeedCount), 7);
    EXPECT_EQ(Text(form->Field(SeedsField)), "7");
    const int expected[] = {Player(1, 1), Bye,          Player(1, 2), Player(2, 1),
                            Player(2, 2), Player(3, 1), Player(3, 2), Player(4, 1)};
    for (int slot = 0; slot < 8; ++slot) EXPECT_EQ(MatchCell(slot / 2 + 1, slot % 2, Participant), expected[slot]);
    EXPECT_EQ(MatchCell(1, 0, SeedStat), 3 * 161);
    EXPECT_EQ(MatchCell(1, 1, MatchResult), 3 * 161 - 20) << "the phantom's target";
    EXPECT_EQ(Cell(2, 4), Name(Player(1, 1)));
    EXPECT_EQ(form->BracketGrid()->Rows(), 3 + 7);

    BracketSetting(1, BracketStatus) = InProgress;
    services.ExpectBox(kit::IdOk, "Bracket is in progress or completed and cannot be changed");
    form->Button(5)->click();
    EXPECT_EQ(services.Shown.back().Caption, "");
}

TEST_F(BracketsFormTest, SeedsPickedInRoundOneAreCheckedAgainstTheBracketsOwnList) {
    league.SubCount = 1;
    league.SubList[1] = 200;
    league.NameTable[200] = FixedText("SUBBY", 20);
    NewBracket({{BracketType, 1}, {SeedingMethod, 1}});
    Open();
    PickSeed(2, 4, "T1P1", 3, 4);
    EXPECT_EQ(MatchCell(1, 0, Participant), Player(1, 1));
    EXPECT_EQ(MatchCell(1, 1, MatchResult), 3 * 161 - 20);
    EXPECT_EQ(Cell(2, 3), std::to_string(3 * 161));
    int row = 0;
    int column = 0;
    form->BracketGrid()->CurrentCell(row, column);
    EXPECT_EQ(row, 3);
    EXPECT_EQ(column, 4);

    PickSeed(3, 4, "T2P1", 3, 6);
    form->BracketGrid()->CurrentCell(row, column);
    EXPECT_EQ(row, 3);
    EXPECT_EQ(column, 8) << "off a seed column the cursor goes on in the direction of the move to a seed column";
    services.ExpectBox(kit::IdOk, "DUPLICATE");
    PickSeed(3, 8, "T1P1", 2, 4);
    EXPECT_EQ(services.Shown.back().Text, "This selection has already been made");
    EXPECT_EQ(Cell(3, 8), "TBD") << "the refused cell shows the grid again";
    services.ExpectBox(kit::IdOk, "TRY AGAIN");
    PickSeed(3, 8, "SUBBY", 2, 4);
    EXPECT_EQ(MatchCell(2, 1, Participant), Tbd);
    services.ExpectBox(kit::IdOk, "BYE or OFFSET");
    PickSeed(2, 8, "T3P1", 2, 4);
    EXPECT_EQ(Cell(2, 8), "Beat Offset");
    services.ExpectBox(kit::IdOk, "CHANGE NOT ALLOWED");
    PickSeed(5, 4, "T3P1", 2, 4);
    EXPECT_EQ(MatchCell(3, 0, Participant), Tbd);

    PickSeed(3, 8, "T3P1", 2, 4);
    EXPECT_EQ(MatchCell(2, 1, Participant), Player(3, 1));
    PickSeed(3, 4, "DROP or PICK FROM LIST", 2, 4);
    EXPECT_EQ(MatchCell(2, 0, Participant), Tbd);
    EXPECT_EQ(Cell(3, 4), "TBD");
    ReadBracketMatches(1);
    EXPECT_EQ(MatchCell(2, 1, Participant), Player(3, 1)) << "each entry is written as it is made";

    BracketSetting(1, BracketStatus) = InProgress;
    services.ExpectBox(kit::IdOk, "CHANGE NOT ALLOWED");
    PickSeed(3, 4, "T4P1", 2, 4);
    EXPECT_EQ(services.Shown.back().Text, "Bracket is in process or completed");
}

// An entry the form refuses with its box keeps the cursor on the refused cell with no editor open, whichever key left
// it: the key typed next goes into that cell, never into the seed list the key would have gone on to.
TEST_F(BracketsFormTest, AnEntryTypedAfterARefusalGoesIntoTheRefusedCell) {
    struct Case {
        const char* Name;
        int Status;
        int Row, Column;
        const char* Typed;
        Qt::Key Leave;
        Qt::KeyboardModifiers Modifiers;
        const char* Refusal;
    };
    const Case cases[] = {
        {"a stat average, Enter", NotSeeded, 2, 3, "150", Qt::Key_Return, Qt::NoModifier,
         "Seeds are entered in the seed columns of round 1 only"},
        {"a stat average, Shift+Tab", NotSeeded, 2, 7, "150", Qt::Key_Backtab, Qt::ShiftModifier,
         "Seeds are entered in the seed columns of round 1 only"},
        {"a seed of a bracket in progress, Tab", InProgress, 2, 4, "T", Qt::Key_Tab, Qt::NoModifier,
         "Bracket is in process or completed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        league.BracketCount = 0;
        const int b = NewBracket({{SeedingMethod, 1}});
        ResetBracketMatches(b, 4);
        BracketSetting(b, BracketStatus) = c.Status;
        WriteBracketMatches(b);
        Open();
        kit::Grid* grid = form->BracketGrid();
        ClickGridCell(grid, c.Row, c.Column);
        services.ExpectBox(kit::IdOk, c.Refusal);
        TypeKeys(c.Typed);
        QTest::keyClick(QApplication::focusWidget(), c.Leave, c.Modifiers);
        SettleEvents();
        EXPECT_TRUE(services.AllUsed());
        int row = 0;
        int column = 0;
        grid->CurrentCell(row, column);
        EXPECT_EQ(std::make_pair(row, column), std::make_pair(c.Row, c.Column));
        EXPECT_FALSE(grid->EditorOpen());
        EXPECT_EQ(grid->RowHighlight(c.Row), 1);

        // "T" would choose TEAM 1 in a seed list: typed into the refused cell, it is refused again.
        services.ExpectBox(kit::IdOk, c.Refusal);
        TypeKeys("T");
        PressKey(Qt::Key_Return);
        SettleEvents();
        EXPECT_TRUE(services.AllUsed());
        ReadBracketMatches(b);
        for (int side = 0; side <= 1; ++side) EXPECT_EQ(MatchCell(1, side, Participant), Tbd) << side;
        form.reset();
    }
}

// A seed chosen in a cell's list and left with Tab or Shift+Tab: the cursor goes on in the direction of the move to
// the next seed cell of round 1, past a row's end to the next row and past round 1's last row back to its first.
TEST_F(BracketsFormTest, TabAfterASeedGoesOnToTheNextSeedCellOfRoundOne) {
    const int b = NewBracket({{SeedingMethod, 1}});
    ResetBracketMatches(b, 4);
    WriteBracketMatches(b);
    Open();
    ASSERT_EQ(bracketsForm.RoundOneLastRow, 3);
    kit::Grid* grid = form->BracketGrid();
    struct Move {
        int Row, Column;
        const char* Choice;
        Qt::Key Key;
        int ToRow, ToColumn;
    };
    const Move moves[] = {
        {2, 4, "TEAM 1", Qt::Key_Tab, 2, 8},
        {2, 8, "TEAM 2", Qt::Key_Tab, 3, 4},
        {3, 4, "TEAM 3", Qt::Key_Tab, 3, 8},
        {3, 8, "TEAM 4", Qt::Key_Tab, 2, 4},
        {2, 8, "DROP or PICK FROM LIST", Qt::Key_Backtab, 2, 4},
        {2, 4, "TEAM 2", Qt::Key_Backtab, 3, 8},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(std::to_string(move.Row) + "," + std::to_string(move.Column) + " " + move.Choice);
        grid->setCurrentCell(move.Row - 1, move.Column - 1);
        grid->editItem(grid->item(move.Row - 1, move.Column - 1));
        auto* editor = qobject_cast<QComboBox*>(grid->indexWidget(grid->model()->index(move.Row - 1, move.Column - 1)));
        ASSERT_NE(editor, nullptr);
        editor->setCurrentIndex(editor->findText(move.Choice));
        QKeyEvent press(QEvent::KeyPress, move.Key, move.Key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        QApplication::sendEvent(editor, &press);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        int row = 0;
        int column = 0;
        grid->CurrentCell(row, column);
        EXPECT_EQ(row, move.ToRow);
        EXPECT_EQ(column, move.ToColumn);
        EXPECT_EQ(grid->RowHighlight(move.ToRow), 1) << "the row of the cursor is highlighted";
    }
    EXPECT_EQ(MatchCell(1, 0, Participant), TeamRow(2));
    EXPECT_EQ(MatchCell(1, 1, Participant), Tbd);
    EXPECT_EQ(MatchCell(2, 0, Participant), TeamRow(3));
    EXPECT_EQ(MatchCell(2, 1, Participant), TeamRow(4));
}

// A seed cell opened by F2 or a double-click shows its seed in the list (the cell holds the name padded to 20, the
// list the name alone); left by Tab or a click on another cell with no other entry chosen, it changes nothing: a
// bracket not started keeps its seed, its status and its files, and one in progress raises no box.
TEST_F(BracketsFormTest, ASeedCellOpenedAndLeftAsItWasChangesNothing) {
    const int b = SeededBracket({TeamRow(1), TeamRow(2), TeamRow(3)});
    const auto centre = [](kit::Grid* grid, int row, int column) {
        return grid->visualRect(grid->model()->index(row - 1, column - 1)).center();
    };
    using Gesture = std::function<void(kit::Grid*)>;
    const std::pair<const char*, Gesture> opens[] = {
        {"F2", [](kit::Grid* grid) { QTest::keyClick(grid, Qt::Key_F2); }},
        // As the window system delivers it: a click, then the second press as a double-click, and its release.
        {"a double-click",
         [&](kit::Grid* grid) {
             QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, centre(grid, 2, 4));
             QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, centre(grid, 2, 4));
             QTest::mouseRelease(grid->viewport(), Qt::LeftButton, Qt::NoModifier, centre(grid, 2, 4));
         }},
    };
    const std::pair<const char*, Gesture> leaves[] = {
        {"Tab", [](kit::Grid*) { PressKey(Qt::Key_Tab); }},
        {"a click on another seed", [&](kit::Grid* grid) { ClickGridCell(grid, 3, 4); }},
    };
    const std::pair<Status, const char*> states[] = {{NotStarted, "Not Started"}, {InProgress, "In Progress"}};
    for (const auto& [status, statusText] : states) {
        for (const auto& [openName, open] : opens) {
            for (const auto& [leaveName, leave] : leaves) {
                SCOPED_TRACE(std::string(statusText) + ", opened by " + openName + ", left by " + leaveName);
                ResetBracketMatches(b, 3);
                FillRoundOne(b, {TeamRow(1), TeamRow(2), TeamRow(3)});
                WriteBracketMatches(b);
                BracketSetting(b, BracketStatus) = status;
                SaveBracketSettings();
                const std::string setupBefore = ReadBytes(DataFile("BRACKETS.DT0"));
                const std::string matchesBefore = ReadBytes(DataFile("BRACKETS.DT8"));
                form.reset();
                Open();
                kit::Grid* grid = form->BracketGrid();
                ClickGridCell(grid, 2, 4);
                ASSERT_EQ(Cell(2, 4), Name(TeamRow(1)));
                open(grid);
                auto* list = qobject_cast<QComboBox*>(grid->indexWidget(grid->model()->index(1, 3)));
                ASSERT_NE(list, nullptr);
                EXPECT_EQ(list->currentText().toStdString(), "TEAM 1");
                leave(grid);
                SettleEvents();
                EXPECT_EQ(services.Shown.size(), 0u) << (services.Shown.empty() ? "" : services.Shown.back().Caption);
                services.Shown.clear();
                EXPECT_EQ(Cell(2, 4), Name(TeamRow(1)));
                EXPECT_EQ(MatchCell(1, 0, Participant), TeamRow(1));
                EXPECT_EQ(BracketSetting(b, BracketStatus), status);
                EXPECT_EQ(Text(form->StatusText()), statusText);
                EXPECT_TRUE(ReadBytes(DataFile("BRACKETS.DT0")) == setupBefore) << "the setup file was written";
                EXPECT_TRUE(ReadBytes(DataFile("BRACKETS.DT8")) == matchesBefore) << "the bracket file was written";
            }
        }
    }
}

// The form opens 50 units lower than the main window and 20 units wider than its spreadsheet, centred, and keeps
// that size through every refill of its spreadsheet; the separator columns 6 and 10 are shaded in every row.
TEST_F(BracketsFormTest, TheFormOpensSizedForTheMainWindowAndItsSeparatorColumnsAreShaded) {
    Open();
    QApplication::processEvents();
    EXPECT_FALSE(form->isMaximized());
    EXPECT_EQ(bracketsForm.MainWindowHeight, form->screen()->availableGeometry().height());
    const QSize opening = form->size();
    EXPECT_EQ(opening, QSize(1075 + 20, bracketsForm.MainWindowHeight - 50));
    EXPECT_EQ(OutOfSight(form.get()), "");
    form->UnopposedOption(0)->click();
    form->FillBracketGrid(1);
    QApplication::processEvents();
    EXPECT_EQ(form->size(), opening) << "a refill keeps the window's size";
    EXPECT_EQ(OutOfSight(form.get()), "");

    kit::Grid* grid = form->BracketGrid();
    for (int column = 1; column <= 11; ++column) {
        const bool separator = column == 6 || column == 10;
        EXPECT_EQ(grid->ColumnFormat(column).Shaded, separator) << column;
        for (int row = 1; row <= grid->Rows(); ++row) {
            const QBrush fill = grid->item(row - 1, column - 1)->background();
            if (separator)
                EXPECT_EQ(fill.color(), grid->ShadeColour()) << row << "," << column;
            else if (grid->RowHighlight(row) == 0)
                EXPECT_EQ(fill.style(), Qt::NoBrush) << row << "," << column;
        }
    }
    EXPECT_NE(grid->ShadeColour(), grid->palette().color(QPalette::Base));
}

TEST_F(BracketsFormTest, ACommandGivenWhileASeedCellIsBeingEditedActsOnTheEditedSeed) {
    NewBracket({{SeedingMethod, 1}});
    Open();
    kit::Grid* grid = form->BracketGrid();
    // A seed chosen in the cell's drop-down list, the cell not left.
    auto choose = [&](int row, int column, const char* name) {
        grid->setCurrentCell(row - 1, column - 1);
        grid->editItem(grid->item(row - 1, column - 1));
        // The editor of this edit (an earlier one may still wait for its deletion).
        auto* editor = qobject_cast<QComboBox*>(grid->indexWidget(grid->model()->index(row - 1, column - 1)));
        ASSERT_NE(editor, nullptr);
        editor->setCurrentIndex(editor->findText(name));
        ASSERT_TRUE(grid->EditorOpen());
    };
    choose(2, 4, "TEAM 2");
    services.ExpectBox(kit::IdYes, "COPY BRACKET");
    services.ExpectBox(kit::IdOk, "COPIED");
    form->Button(2)->click();
    EXPECT_TRUE(services.AllUsed());
    EXPECT_FALSE(grid->EditorOpen());
    EXPECT_EQ(MatchCell(1, 0, Participant), TeamRow(2));
    EXPECT_EQ(Cell(2, 4), FixedText("TEAM 2", 20));
    ReadBracketMatches(2);
    EXPECT_EQ(MatchCell(1, 0, Participant), TeamRow(2)) << "the copy was made after the seed was taken";
    ReadBracketMatches(1);
    EXPECT_EQ(MatchCell(1, 0, Participant), TeamRow(2));

    // An option chosen while a cell is edited: the seed first, then the new rule with the grid shown again.
    choose(3, 4, "TEAM 3");
    form->UnopposedOption(0)->click();
    EXPECT_EQ(BracketSetting(1, UnopposedRule), 0);
    EXPECT_EQ(MatchCell(2, 0, Participant), TeamRow(3));
    EXPECT_EQ(Cell(3, 4), FixedText("TEAM 3", 20));
    EXPECT_EQ(Cell(2, 8), "Bye");

    // A refused seed stops the command: the duplicate is refused and the bracket is not copied again.
    choose(3, 8, "TEAM 2");
    services.ExpectBox(kit::IdOk, "DUPLICATE");
    form->Button(2)->click();
    EXPECT_TRUE(services.AllUsed());
    EXPECT_EQ(league.BracketCount, 2);
    EXPECT_EQ(MatchCell(2, 1, Participant), Tbd);
    // So does a refused seed stop an option, which shows the bracket's rule again.
    choose(3, 8, "TEAM 2");
    services.ExpectBox(kit::IdOk, "DUPLICATE");
    form->UnopposedOption(1)->click();
    EXPECT_TRUE(services.AllUsed());
    EXPECT_EQ(BracketSetting(1, UnopposedRule), 0);
    EXPECT_TRUE(form->UnopposedOption(0)->isChecked());
    EXPECT_FALSE(form->UnopposedOption(1)->isChecked());
}

TEST_F(BracketsFormTest, AddCopyAndDeleteKeepTheTableAndTheFileInStep) {
    SeededBracket({TeamRow(1), TeamRow(2), TeamRow(3)}, {{FeeCents, 100}});
    SeededBracket({TeamRow(2), TeamRow(3), TeamRow(4)}, {{FeeCents, 200}});
    Open();
    services.ExpectBox(kit::IdOk, "ADDED");
    form->Button(1)->click();
    EXPECT_EQ(services.Shown.back().Text, "Bracket #3 added.");
    EXPECT_EQ(league.BracketCount, 3);
    EXPECT_EQ(form->BracketSelector()->count(), 3);
    EXPECT_EQ(form->GetSelectedBracket(), 1);

    services.ExpectBox(kit::IdYes, "DELETE BRACKET");
    form->Button(3)->click();
    EXPECT_EQ(league.BracketCount, 2);
    EXPECT_EQ(BracketSetting(1, FeeCents), 200);
    EXPECT_EQ(MatchCell(1, 0, Participant), TeamRow(2)) << "the former bracket 2 is bracket 1 now";
    EXPECT_EQ(form->GetSelectedBracket(), 1);
    // The setup file follows the grids.
    league.BracketCount = 0;
    ReadSetupFile();
    EXPECT_EQ(league.BracketCount, 2);
    EXPECT_EQ(BracketSetting(1, FeeCents), 200);

    // A copy of a bracket in progress keeps round 1's seeds and nothing else.
    BracketSetting(1, BracketStatus) = InProgress;
    BracketSetting(1, CurrentRound) = 2;
    MatchCell(1, 0, MatchResult) = 600;
    MatchCell(1, 0, WinFlag) = 1;
    MatchCell(3, 0, Participant) = TeamRow(2);
    MatchCell(3, 0, SeedStat) = 700;
    services.ExpectBox(kit::IdYes, "Are you sure that you want to copy Bracket #1 to Bracket #3");
    services.ExpectBox(kit::IdOk, "COPIED");
    form->Button(2)->click();
    EXPECT_EQ(services.Shown.back().Text, "Bracket #1 copied to Bracket #3");
    ASSERT_EQ(league.BracketCount, 3);
    EXPECT_EQ(BracketSetting(3, BracketStatus), NotSeeded);
    EXPECT_EQ(BracketSetting(3, CurrentRound), 1);
    EXPECT_EQ(BracketSetting(3, FeeCents), 200);
    ReadBracketMatches(3);
    EXPECT_EQ(MatchOf(1), (std::array<int, 6>{TeamRow(2), 0, -1, Bye, MatchCell(1, 1, MatchResult), -1}));
    EXPECT_EQ(MatchOf(3), (std::array<int, 6>{Tbd, 0, -1, Tbd, 0, -1}));
    EXPECT_EQ(MatchCell(3, 0, SeedStat), 0);
}

TEST_F(BracketsFormTest, TheLimitOfFiveHundredBracketsAndDeletingTheLast) {
    for (int b = 1; b <= 499; ++b)
        league.BracketSettings[b - 1] = {3, 2, 3, 1, 0, 0, 1, 1, 0, 1, 500, -20, 1, 0, 2, -1, 1};
    league.BracketCount = 499;
    Open();
    services.ExpectBox(kit::IdOk, "ADDED");
    form->Button(1)->click();
    EXPECT_EQ(league.BracketCount, 500);
    services.ExpectBox(kit::IdOk, "AT MAXIMUM");
    form->Button(1)->click();
    EXPECT_EQ(services.Shown.back().Text,
              "At maximum.\r\n\r\nYou will need to delete one you are not using to add another.");
    services.ExpectBox(kit::IdOk, "AT MAXIMUM");
    form->Button(2)->click();
    EXPECT_EQ(services.Shown.back().Text,
              "At maximum.\r\n\r\nYou will need to delete one you are not using to make a copy.");
    EXPECT_EQ(league.BracketCount, 500);
}

TEST_F(BracketsFormTest, DeletingTheOnlyBracketClosesTheForm) {
    Open();
    services.ExpectBox(kit::IdYes, "DELETE BRACKET");
    services.ExpectBox(kit::IdOk, "BRACKETS DELETED");
    form->Button(3)->click();
    EXPECT_EQ(league.BracketCount, 0);
    EXPECT_TRUE(form->CloseRequested());
    EXPECT_EQ(league.BracketsFormOpen, 0);
}

TEST_F(BracketsFormTest, OkSeedsTheFilledBracketsAndNamesTheIncompleteOnes) {
    SeededBracket({Player(1, 1), Player(1, 2), Player(2, 1)}, {{BracketType, 1}});
    NewBracket();
    Open();
    services.ExpectBox(kit::IdYes, "SEEDING");
    services.ExpectBox(kit::IdOk, "MISSING SEEDS");
    form->Button(0)->click();
    EXPECT_EQ(
        services.Shown.back().Text,
        "The program will not use BRACKET #2 until the missing first round seeds are entered in the spreadsheet.");
    EXPECT_TRUE(form->CloseRequested());
    EXPECT_EQ(league.BracketsFormOpen, 0);
    EXPECT_EQ(BracketSetting(1, BracketStatus), NotStarted);
    EXPECT_EQ(MatchCell(1, 0, Participant), Player(2, 1)) << "the bracket shown stays loaded, its top seed first";
    league.BracketCount = 0;
    ReadSetupFile();
    EXPECT_EQ(league.BracketCount, 2);
    EXPECT_EQ(BracketSetting(1, BracketStatus), NotStarted);
}

TEST_F(BracketsFormTest, ChoosingABracketShowsItAndReseedRefusesOneInProgress) {
    SeededBracket({TeamRow(1), TeamRow(2), TeamRow(3)});
    SeededBracket({Player(1, 1), Player(1, 2), Player(2, 1), Player(2, 2)},
                  {{BracketType, 1}, {BracketStatus, InProgress}});
    Open();
    form->BracketSelector()->Select(1);
    form->OnBracketSelected();
    EXPECT_EQ(Text(form->StatusText()), "In Progress");
    EXPECT_TRUE(form->TypeOption(1)->isChecked());
    EXPECT_EQ(Cell(2, 4), Name(Player(1, 1)));
    services.ExpectBox(kit::IdOk, "cannot be changed");
    form->Button(4)->click();
    // Settings of a bracket in progress stay; the fee and the absentee rule may change.
    form->StatOption(0)->click();
    EXPECT_EQ(BracketSetting(2, StatLength), 1);
    EXPECT_TRUE(form->StatOption(3)->isChecked());
    TypeInField(FeeField, "7");
    EXPECT_EQ(BracketSetting(2, FeeCents), 700);

    form->BracketSelector()->Select(0);
    form->OnBracketSelected();
    services.ExpectBox(kit::IdYes, "SEEDING");
    form->Button(4)->click();
    EXPECT_EQ(BracketSetting(1, BracketStatus), NotStarted);
}

// Where the buttons stand: in the window's view of the client, whole, apart from each other and below the
// spreadsheet, and the settings above the spreadsheet; one line each for what is wrong, empty when all is well.
std::string ButtonsOutOfPlace(BracketsForm& form) {
    std::ostringstream faults;
    const QWidget* view = form.Client()->parentWidget();
    const QRect shown(view->mapTo(&form, QPoint(0, 0)), view->size());
    const QRect grid(form.BracketGrid()->mapTo(&form, QPoint(0, 0)), form.BracketGrid()->size());
    QRect previous;
    for (int k = 0; k < 5; ++k) {
        QPushButton* button = form.Button(k);
        const QRect place(button->mapTo(&form, QPoint(0, 0)), button->size());
        if (!shown.contains(place)) faults << button->text().toStdString() << " is not whole in the window\n";
        if (place.top() <= grid.bottom()) faults << button->text().toStdString() << " overlaps the spreadsheet\n";
        if (k > 0 && place.left() <= previous.right())
            faults << button->text().toStdString() << " overlaps the button on its left\n";
        if (kit::TextWidthLacking(button) > 0) faults << button->text().toStdString() << " is cut\n";
        previous = place;
    }
    if (grid.height() <= 0) faults << "the spreadsheet shows no row\n";
    if (grid.top() < QRect(form.Button(5)->mapTo(&form, QPoint(0, 0)), form.Button(5)->size()).bottom())
        faults << "the spreadsheet runs over Quick Load\n";
    return faults.str();
}

// The window takes every size the user gives it down to one that shows the settings, a few rows of the spreadsheet
// and the buttons, smaller than designed: on a 1600 x 1000 screen at one and a half times its resolution (1066 x 666
// for the program) the whole form fits. At every size, maximised and restored, nothing is out of sight.
TEST_F(BracketsFormTest, TheWindowTakesTheSizeItIsGivenWithEveryButtonWholeInIt) {
    Open();
    QApplication::processEvents();
    const QSize opening = form->size();
    const QSize smallest = form->minimumSize();
    EXPECT_LT(smallest.width(), 1066 - 2 * form->style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
    EXPECT_LT(smallest.height(), 666 - form->style()->pixelMetric(QStyle::PM_TitleBarHeight));
    const std::pair<const char*, QSize> sizes[] = {
        {"shorter", opening - QSize(0, 200)},
        {"narrower", QSize(smallest.width() + 20, opening.height())},
        {"smallest", smallest},
        {"larger", opening + QSize(100, 20)},
    };
    for (const auto& [name, size] : sizes) {
        form->resize(size);
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(form->size(), size) << name;
        EXPECT_EQ(OutOfSight(form.get()), "") << name;
        EXPECT_EQ(ButtonsOutOfPlace(*form), "") << name;
        EXPECT_EQ(form->Button(4)->x(), form->Client()->width() - 75) << name;
    }
    const QSize before = form->size();
    form->showMaximized();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(OutOfSight(form.get()), "") << "maximised";
    EXPECT_EQ(ButtonsOutOfPlace(*form), "") << "maximised";
    form->showNormal();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(form->size(), before);
    EXPECT_EQ(ButtonsOutOfPlace(*form), "") << "restored";
}

// On larger scales every button stays whole in the window, as it opens and in the smallest window the form allows;
// where the screen is too narrow for the settings (1.5 times on the test's screen), the buttons keep to the part of
// the client the window shows.
TEST_F(BracketsFormTest, OnLargerScalesEveryButtonStaysWholeInTheWindow) {
    for (const double scale : {1.25, 1.5}) {
        SCOPED_TRACE(scale);
        kit::SetDesignerScale(scale);
        form.reset();
        Open();
        QApplication::processEvents();
        EXPECT_EQ(ButtonsOutOfPlace(*form), "") << "opening";
        form->resize(form->minimumSize());
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(ButtonsOutOfPlace(*form), "") << "smallest";
        form->showMaximized();
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(ButtonsOutOfPlace(*form), "") << "maximised";
    }
}

}  // namespace
