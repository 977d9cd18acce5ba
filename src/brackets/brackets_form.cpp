// BRACKETSFORM, the brackets form: its controls, the display of the bracket shown, and every command the
// secretary gives it. The changes to the bracket table and grids are the bracket core's; the form asks, shows
// and refreshes. Every command that changes a grid also writes the setup file, so that the two files agree.
#include "brackets/brackets_form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>
#include <cmath>

#include "base/center_window_ui.h"
#include "base/trace.h"
#include "brackets/bracket_commands.h"
#include "brackets/bracket_lists.h"
#include "brackets/bracket_seeding.h"
#include "brackets/bracket_table.h"
#include "kit/cursor_and_message.h"
#include "kit/font_string.h"
#include "kit/grid.h"
#include "kit/help_window.h"
#include "kit/qt_text.h"
#include "kit/quiet.h"
#include "kit/services.h"
#include "kit/tooltips.h"
#include "kit/window_helpers.h"
#include "store/bracket_file.h"
#include "store/league.h"
#include "store/league_helpers.h"

using namespace bracket;

namespace {

constexpr const char* ControlFont = "Segoe UI,9,0";
constexpr const char* ButtonFont = "Segoe UI,-12,0,0,0,400,0,0,0,1,0,0,0,0";
constexpr unsigned Information = kit::MbOk | kit::MbIconInformation | kit::MbTaskModal;
// The second button is the default, so pressing Enter at once answers No and changes nothing.
constexpr unsigned Question = kit::MbYesNo | kit::MbIconQuestion | kit::MbDefButton2 | kit::MbTaskModal;
constexpr const char* NotChangeableText = "Bracket is in progress or completed and cannot be changed";
// Indexed by the Status codes 0 to 3. Code that reads it tests the range first and shows an empty
// text for other values.
const char* const StatusTexts[] = {"Not Seeded", "Not Started", "In Progress", "Completed"};

// Widths are counted in letters N of the grid's font, so RefreshBracketsForm can turn them into
// pixels for whatever font the grid has.
struct GridColumn {
    const char* Header;
    int WidthInN;
    bool Locked;
    bool Shaded;
};
// The position in the table is the grid's column number. Columns 4 and 8 hold the seeds of side 0
// and side 1, and other methods rely on these two numbers, so moving a column means changing them
// as well. Entry 0 only fills the place of column 0, which the loop over the columns skips.
const GridColumn GridColumns[12] = {{"", 0, true, false},
                                    {"ROUND", 5, true, false},
                                    {"MATCH", 5, true, false},
                                    {"STAT AVG", 8, false, false},
                                    {"1st MATCH SEED", 20, false, false},
                                    {"RESULT", 8, true, false},
                                    {"", 1, true, true},
                                    {"STAT AVG", 8, false, false},
                                    {"2nd MATCH SEED", 20, false, false},
                                    {"RESULT", 8, true, false},
                                    {"", 1, true, true},
                                    {"WINNER", 20, true, false}};

void Inform(const std::string& text, const std::string& caption) {
    kit::Svc().MessageBox(text, caption, Information);
}

// The controls' notifications are the user's: the form has shown a bracket and is not filling its controls.
bool IsFormReady() {
    // Shown turns true at the end of the first ShowBracketSettings and false on exit. Filling is
    // nonzero while a kit::Quiet object stands guard, so handlers that start with this test ignore
    // what the form's own code does to the controls.
    return bracketsForm.Shown && bracketsForm.Filling == 0;
}

}  // namespace

// Only the window itself is set up here. The controls come from CreateBracketsFormControls, which
// has to run before InitBracketsForm, because that one already uses the grid.
BracketsForm::BracketsForm(QWidget* owner, int user)
    : kit::Form(owner, "BRACKETS SETUP AND MANAGEMENT", 954, 600, user) {
    setObjectName("FORM_SCOREWARDEN_BRACKETSFORM_CLASS");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    // The spreadsheet follows the window's size.
    FollowWindowSize();
}

BracketsForm::~BracketsForm() {
    // The hook holds a pointer to this form. Left in place, the next LoadBracket would call into a
    // destroyed object, also when the form ends without passing through ExitBracketsForm.
    ShowLoadedBracketHook = nullptr;
    bracketsForm.Shown = false;
}

void BracketsForm::CreateBracketsFormControls() {
    WriteTraceLine("CreateBracketsFormControls");
    SetHelpMenu(HelpContext);
    // The slots are made beforehand because buttons and fields are created out of number order:
    // button 5 comes before button 0 and field 2 before field 1.
    m_buttons.assign(6, nullptr);
    m_fields.assign(4, nullptr);
    auto label = [this](const char* text, kit::Place place, unsigned style = kit::StyleNone) {
        QLabel* control = AddLabel(text, place, {}, style);
        kit::ApplyFont(control, ControlFont);
        return control;
    };
    auto group = [this](const char* text, kit::Place place) {
        QWidget* box = AddGroupBox(text, place);
        kit::ApplyFont(box, ControlFont);
        m_groups.push_back(box);
    };
    // The index ties a field to its entries in Fields and to its case in OnBracketsFieldExit, so
    // the numbers passed below must agree with SeedsField, FeeField, StartWeekField and
    // OffsetField.
    auto field = [this](int index, const char* text, kit::Place place) {
        m_fields[static_cast<std::size_t>(index)] = AddEdit(
            text, place, [this, index] { OnBracketsFieldExit(index); }, kit::AlignCentre);
        kit::ApplyFont(m_fields[static_cast<std::size_t>(index)], ControlFont);
    };
    auto options = [this](std::vector<QRadioButton*>& array, int groupNumber, std::initializer_list<const char*> texts,
                          int x, int y, int width, void (BracketsForm::*handler)(int)) {
        for (const char* text : texts) {
            // The place in the array gives both the height on the form and the code passed to the
            // handler. The second stat option gets index 1 and stands at 20 + 20 = 40. The array
            // must therefore be empty before the call, and the texts must stay in the order of the
            // stored codes.
            const int index = static_cast<int>(array.size());
            QRadioButton* option = AddOption(text, {x, y + 20 * index, width, 18}, groupNumber,
                                             [this, handler, index] { (this->*handler)(index); });
            kit::ApplyFont(option, ControlFont);
            array.push_back(option);
        }
    };
    auto button = [this](int index, const char* text, kit::Place place) {
        m_buttons[static_cast<std::size_t>(index)] = AddButton(text, place, [this, index] { OnBracketsButton(index); });
        kit::ApplyFont(m_buttons[static_cast<std::size_t>(index)], ButtonFont);
    };

    // AddBracketsTooltips finds these labels by their place in m_labels, so a label added between
    // them shifts the tips of those after it. Labels that change or hide later, such as the status
    // and the prize, have members of their own instead.
    m_labels.push_back(label("BRACKET", {8, 6, 70, 16}));
    m_selector = AddCombo({8, 24, 70, 22}, [this] { OnBracketSelected(); });
    m_labels.push_back(label("STATUS", {8, 50, 90, 16}));
    m_status = label("Not Started", {8, 66, 90, 18}, kit::AlignCentre);
    kit::ApplyFont(m_status, "Segoe UI,9,3");
    button(5, "Quick Load", {8, 88, 84, 24});
    group("BRACKET TYPE", {104, 2, 160, 88});
    options(m_typeOptions, 1, {"Team", "Individual (No Subs)", "Individual ( With Subs)"}, 112, 20, 148,
            &BracketsForm::OnBracketTypeChoice);
    m_absentee = AddCheck("Use Absentee Score", {108, 94, 156, 18}, [this] { OnAbsenteeScoreClick(); });
    kit::ApplyFont(m_absentee, ControlFont);
    m_labels.push_back(label("SEEDS", {272, 6, 64, 16}, kit::AlignCentre));
    field(0, "3", {272, 24, 64, 22});
    m_labels.push_back(label("START\nWEEK", {272, 50, 64, 32}, kit::AlignCentre));
    field(2, "1", {272, 84, 64, 22});
    group("BRACKET STAT", {344, 2, 130, 100});
    m_labels.push_back(label("FEE", {482, 6, 84, 16}, kit::AlignCentre));
    field(1, "$5.00", {482, 24, 84, 22});
    m_labels.push_back(label("PRIZE", {482, 50, 84, 16}, kit::AlignCentre));
    m_prize = label("$10,000.00", {474, 68, 100, 18}, kit::AlignCentre);
    kit::ApplyFont(m_prize, "Segoe UI,9,1");
    group("BRACKET SEEDING", {582, 2, 110, 88});
    // The order of the four texts is the code 2 * StatLength + StatKind. A default bracket has 1
    // and 1, so it shows option 3, Handicap Series.
    options(m_statOptions, 2, {"Scratch Game", "Handicap Game", "Scratch Series", "Handicap Series"}, 352, 20, 118,
            &BracketsForm::OnBracketStatChoice);
    group("ODD GAME HANDLING", {700, 2, 150, 66});
    m_offsetLabel = label("OFFSET:", {704, 76, 52, 18});
    field(3, "30", {760, 74, 60, 22});
    options(m_seedingOptions, 3, {"Automatic", "Manual", "Random"}, 590, 20, 98, &BracketsForm::OnBracketSeedingChoice);
    group("TIE BREAKER", {858, 2, 140, 88});
    m_grid = AddGrid("r2205/c11/e2/t2/a1/d-0", {8, 118, 1075, 440});
    // The edit is passed on through PostCellChange and not handled in the callback, since the
    // handler may refill the very grid that is reporting.
    m_grid->OnCellEdited = [this](int row, int column) { PostCellChange(row, column); };
    button(0, "OK", {8, 564, 60, 24});
    button(1, "Add Bracket", {230, 564, 90, 24});
    button(2, "Copy Bracket", {470, 564, 90, 24});
    options(m_unopposedOptions, 4, {"Bye for Top Seed", "Beat Stat with Offset"}, 708, 20, 138,
            &BracketsForm::OnUnopposedRuleChoice);
    button(3, "Delete Bracket", {710, 564, 90, 24});
    button(4, "Reseed", {880, 564, 70, 24});
    options(m_tieOptions, 5, {"High Avg Stat Wins", "Low Avg Stat Wins", "Manual Entry"}, 866, 20, 128,
            &BracketsForm::OnTieBreakerChoice);
    m_selector->setFocus();
}

int BracketsForm::InitBracketsForm() {
    WriteTraceLine("InitBracketsForm");
    league.BracketsFormOpen = 1;
    // The state is a global that outlives the form. Starting from a new one drops the lists, the
    // field values and the measured grid width of an earlier opening.
    bracketsForm = BracketsFormState{};
    if (league.BracketCount <= 0) {
        // The form needs at least one bracket to show. Any answer but Yes takes back the open mark
        // and closes the form before the hook is set.
        if (kit::Svc().MessageBox("Do you want to create your first bracket?", "BRACKETS", Question) != kit::IdYes) {
            league.BracketsFormOpen = 0;
            CloseForm(0);
            return 0;
        }
        AddDefaultBracket();
    }
    m_grid->BeginFill();
    // Row 2, column 4 is the first seed of round 1; the rows of round 1 matches start at 2.
    m_grid->SelectCell(2, 4);
    // The height is used when the form is first shown, in showEvent. Without a parent window the
    // screen's free height serves, and without a screen the form's own height.
    if (parentWidget()) {
        bracketsForm.MainWindowHeight = parentWidget()->window()->frameGeometry().height();
    } else {
        const QScreen* screen = QGuiApplication::primaryScreen();
        bracketsForm.MainWindowHeight = screen ? screen->availableGeometry().height() : height();
    }
    // The order matters: the settings come first, then RefreshBracketsForm gives the grid its rows
    // and lists, and only then can FillBracketGrid write into them, as it stops at the rows the
    // grid has.
    ShowLoadedBracketHook = [this](int b) {
        ShowBracketSettings(b);
        RefreshBracketsForm(b);
        FillBracketGrid(b);
    };
    // Bracket 1 exists at this point, either from before or from the question above. This load
    // runs the hook for the first time and so makes the form ready for the user's actions.
    LoadBracket(1);
    return 0;
}

void BracketsForm::OnBracketsCommand(int id) {
    WriteTraceLine("OnBracketsCommand");
    if (id == 6001) kit::OpenHelp(HelpContext);
}

void BracketsForm::CheckOption(const std::vector<QRadioButton*>& options, int index) {
    // An index that fits no option turns no button on, so an odd value from the setup file does no
    // harm here.
    for (std::size_t i = 0; i < options.size(); ++i) options[i]->setChecked(static_cast<int>(i) == index);
}

void BracketsForm::ShowBracketSettings(int b) {
    WriteTraceLine("ShowBracketSettings");
    // Held to the end of the method, so that handlers testing IsFormReady do not take the values
    // set below for the user's choices.
    const kit::Quiet filling(bracketsForm.Filling);
    FillBracketList(b);
    // Absentee scores are offered only for brackets of individuals, which have BracketType 1.
    m_absentee->setVisible(BracketSetting(b, BracketType) == 1);
    m_absentee->setChecked(BracketSetting(b, AbsenteeRule) != 0);
    CheckOption(m_typeOptions, BracketSetting(b, BracketType) + (BracketSetting(b, IncludeSubs) == 1 ? 1 : 0));
    // Undoes the split made in OnBracketStatChoice: length 1 and kind 0 give 2, Scratch Series.
    CheckOption(m_statOptions, 2 * BracketSetting(b, StatLength) + BracketSetting(b, StatKind));
    CheckOption(m_seedingOptions, BracketSetting(b, SeedingMethod));
    CheckOption(m_unopposedOptions, BracketSetting(b, UnopposedRule));
    CheckOption(m_tieOptions, BracketSetting(b, TieBreaker));
    SetBracketFieldLimits(b);
    // The texts are made from Fields.EditValues, the same values OnBracketsFieldExit falls back on
    // when an entry is out of range. What the user sees and what a refused entry returns to thus
    // stay the same.
    for (int k = 0; k < 4; ++k)
        m_fields[static_cast<std::size_t>(k)]->setText(
            kit::ToQt(BracketFieldText(k, bracketsForm.Fields.EditValues[static_cast<std::size_t>(k)])));
    // The prize is not stored but worked out from seeds and fee at each display, so a change of
    // either shows only after this method has run again.
    m_prize->setText(kit::ToQt(FormatCents(BracketPrizeCents(b))));
    // The offset has a meaning only under the beat-the-offset rule; with a plain bye its label and
    // field are hidden.
    const bool offset = BracketSetting(b, UnopposedRule) != 0;
    m_offsetLabel->setVisible(offset);
    m_fields[OffsetField]->setVisible(offset);
    const int status = BracketSetting(b, BracketStatus);
    m_status->setText(status >= 0 && status <= 3 ? StatusTexts[status] : "");
    // From the first display of a bracket on, the controls' notifications (once this filling ends) are the user's.
    bracketsForm.Shown = true;
}

void BracketsForm::AddBracketsTooltips() {
    // Tips are attached by control number, so the controls must exist before this runs.
    auto tip = [this](QWidget* control, const char* text) { AddToolTip(this, ControlId(control), text); };
    tip(m_grid, "Press F1 to see the help file for how to use this spreadsheet");
    tip(m_labels[0], "Select the Bracket");
    tip(m_selector, "Select the Bracket");
    tip(m_labels[1], "Status. Cannot edit Bracket data if 'In Progress' or 'Completed'");
    tip(m_status, "Status. Cannot edit Bracket data if 'In Progress' or 'Completed'");
    // Stops before the last box, TIE BREAKER, whose options still get their tips in the next loop.
    // Written as g + 1 < size because size - 1 would wrap around to a huge number for an empty
    // list.
    for (std::size_t g = 0; g + 1 < m_groups.size(); ++g) tip(m_groups[g], "Select the option");
    for (auto* options : {&m_typeOptions, &m_statOptions, &m_seedingOptions, &m_unopposedOptions, &m_tieOptions})
        for (QRadioButton* option : *options) tip(option, "Select the option");
    tip(m_labels[2], "Enter the number of participants");
    tip(m_fields[SeedsField], "Enter the number of participants");
    tip(m_labels[3], "Enter week to start");
    tip(m_fields[StartWeekField], "Enter week to start");
    tip(m_labels[4], "Enter the fee for each participant");
    tip(m_fields[FeeField], "Enter the fee for each participant");
    tip(m_labels[5], "Cash prize for the winner of this bracket");
    tip(m_prize, "Cash prize for the winner of this bracket");
    tip(m_offsetLabel, "Odd participant must beat average stat plus or minus this value to win");
    tip(m_fields[OffsetField], "Odd participant must beat average stat plus or minus this value to win");
    tip(m_buttons[0], "Accept the information and exit");
    tip(m_buttons[1], "Click this button to add a bracket");
    tip(m_buttons[2], "Click this button to copy a bracket");
    tip(m_buttons[3], "Click this button to delete a bracket");
    tip(m_buttons[5], "Quick load of round 1 seeds");
    tip(m_absentee, "If not checked, absent player result will be zero");
}

void BracketsForm::RefreshBracketsForm(int b) {
    WriteTraceLine("RefreshBracketsForm");
    // The matching EndFill stands in FillBracketGrid, so a call of this method has to be followed
    // by one of that, as in the hook and in OnBracketsFieldExit.
    m_grid->BeginFill();
    // Measured once, while the grid still has the width it was created with. The resizing further
    // down changes that width, and later layouts need the first one to work from.
    if (bracketsForm.GridDesignWidth == 0) bracketsForm.GridDesignWidth = m_grid->width();
    if (program.ToolTips != 0) AddBracketsTooltips();
    bracketsForm.BracketTeamList = BuildBracketTeamList();
    // The player list depends on the bracket, so it is built anew for each one shown.
    // QuickLoadRoundOne also takes its names from here.
    bracketsForm.BracketPlayerList = BuildBracketPlayerList(b);
    setWindowTitle(kit::ToQt(UpperCaseText(TrimBlanks(league.LeagueName)) + " -- BRACKETS"));
    const int w = MeasureTextWidth("N", m_grid->font());
    bracketsForm.BracketGridColumns = 11;
    // Each match has a row and each round one more. With 5 seeds that is 3 rounds and 6 matches,
    // so 9 rows.
    const int rows = BracketSetting(b, RoundCount) + BracketSetting(b, MatchCount);
    // Round 1 fills the rows from 2 on. With 5 seeds it has 3 matches, so its last row is 4;
    // MoveToSeedCell keeps the cursor within these rows.
    bracketsForm.RoundOneLastRow = CountRoundMatches(1, BracketSetting(b, SeedCount)) + 1;
    m_grid->Redimension(rows, bracketsForm.BracketGridColumns);
    const std::string& list =
        BracketSetting(b, BracketType) == 0 ? bracketsForm.BracketTeamList : bracketsForm.BracketPlayerList;
    for (int column = 1; column <= 11; ++column) {
        const GridColumn& layout = GridColumns[column];
        m_grid->SetCell(0, column, layout.Header);
        m_grid->SetColumnWidth(column, layout.WidthInN * w);
        kit::GridColumnFormat format;
        format.Locked = layout.Locked;
        format.Shaded = layout.Shaded;
        // Only the two seed columns offer a list to pick from: teams for a team bracket, otherwise
        // players.
        if (column == 4 || column == 8) {
            format.Kind = kit::GridList;
            format.ListItems = list;
        }
        m_grid->SetColumnFormat(column, format);
    }
    for (int row = 1; row <= rows; ++row) m_grid->SetRowFormat(row, 0);
    // Before the form is first shown the spreadsheet takes its designed size; after that the window's size lays it
    // out with the buttons.
    if (m_sized) {
        LayOutBracketsForm();
    } else {
        const int top = m_grid->y();
        // The grid ends 5 design units above the row of buttons. The lower bound of 0 avoids a
        // negative height.
        m_grid->resize(kit::ScaleFromDesigner(1075), std::max(m_buttons[0]->y() - kit::ScaleFromDesigner(5) - top, 0));
    }
}

void BracketsForm::FillBracketGrid(int b) {
    WriteTraceLine("FillBracketGrid");
    BusyCursorOn();
    {
        const kit::Quiet filling(bracketsForm.Filling);
        // The grid is read from the bracket file again, so changes made only in memory are lost
        // here. Callers must have written what they want to keep; a refused entry relies on this
        // to bring the old cells back.
        ReadBracketMatches(b);
        const std::vector<BracketGridRow> rows = BuildBracketGridRows(b);
        // Row 0 is the header, already written by RefreshBracketsForm, so filling starts at 1. The
        // two limits cover a list of rows that is longer or shorter than the grid.
        for (int row = 1; row < static_cast<int>(rows.size()) && row <= m_grid->Rows(); ++row)
            for (int column = 1; column <= 11; ++column)
                m_grid->SetCell(row, column, rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
        m_grid->EndFill();
        m_grid->setFocus();
    }
    BusyCursorOff();
}

void BracketsForm::FillBracketList(int b) {
    WriteTraceLine("FillBracketList");
    m_selector->clear();
    if (league.BracketCount <= 0) {
        m_selector->AddItem("TBD");
    } else {
        for (int i = 1; i <= league.BracketCount; ++i) m_selector->AddItem(NumberToText(i));
    }
    // The list counts from 0 and brackets from 1.
    m_selector->Select(b - 1);
}

// The bracket shown is kept nowhere but in the selector, so its text is the source for the
// handlers. A text that names no existing bracket gives 1, even when there are no brackets at all,
// so the result does not prove that one exists.
int BracketsForm::GetSelectedBracket() const {
    const double number = LeadingNumberOfText(m_selector->SelectedText());
    const int b = static_cast<int>(std::lround(number));
    return b >= 1 && b <= league.BracketCount ? b : 1;
}

bool BracketsForm::ConfirmSetupChange() {
    // Asked before changes that empty or replace the grid. Only the answer No gives false; callers
    // then put the old settings back on the screen or simply leave.
    return kit::Svc().MessageBox(
               "Any data you entered in the spreadsheet below will be lost. Do you want to make this change?",
               "CHANGE IN BRACKET SETUP", Question) != kit::IdNo;
}

// The numbers are those given to the buttons in CreateBracketsFormControls: 0 OK, 1 add, 2 copy, 3
// delete, 4 reseed, 5 quick load.
void BracketsForm::OnBracketsButton(int index) {
    WriteTraceLine("OnBracketsButton");
    if (!IsFormReady()) return;
    const int b = GetSelectedBracket();
    switch (index) {
        case 0:
            ExitBracketsForm();
            return;
        case 1: {
            // AddDefaultBracket does not test the limit itself, so it has to be tested before the
            // call.
            if (league.BracketCount >= MaxBrackets) {
                Inform(std::string("At maximum.") + CrLf + CrLf +
                           "You will need to delete one you are not using to add another.",
                       "AT MAXIMUM");
                return;
            }
            AddDefaultBracket();
            SaveBracketSettings();
            Inform("Bracket #" + NumberToText(league.BracketCount) + " added.", "ADDED");
            // The bracket shown before stays on the screen. It must be loaded again because the
            // new bracket's empty grid has taken its place in memory, and the reload also brings
            // the new number into the selector.
            LoadBracket(b);
            return;
        }
        case 2:
            CopyBracket(b);
            return;
        case 3:
            DeleteBracket(b);
            return;
        case 4:
        // Reseed and Quick Load both replace seeds, so they share the test that the bracket may
        // still be changed.
        case 5:
            if (!IsBracketChangeable(b)) {
                kit::Svc().MessageBox(NotChangeableText, "", kit::MbOk | kit::MbSetForeground);
                return;
            }
            if (index == 5) {
                QuickLoadRoundOne(b);
                SaveBracketSettings();
                return;
            }
            // A bracket that is seeded but not started goes back to Not Seeded first, the same
            // status in which ExitBracketsForm hands a bracket to SeedBracket.
            if (BracketSetting(b, BracketStatus) == NotStarted) BracketSetting(b, BracketStatus) = NotSeeded;
            SeedBracket(b);
            return;
        default:
            return;
    }
}

void BracketsForm::ExitBracketsForm() {
    WriteTraceLine("ExitBracketsForm");
    // Both the OK button and closing the window lead here, and CloseForm at the end may report a
    // close again. The flag keeps the checks and messages from running twice.
    if (m_exiting) return;
    m_exiting = true;
    // Noted before the loop, because LoadBracket makes the selector show whichever bracket is
    // being seeded.
    const int shown = GetSelectedBracket();
    for (int a = 1; a <= league.BracketCount; ++a) {
        ReadBracketMatches(a);
        // Brackets with gaps in round 1 are only reported and keep their state. Complete ones
        // still marked Not Seeded are seeded now, so that leaving the form does not leave them
        // undone.
        if (IsRoundOneSeeded(a) == 0) {
            Inform("The program will not use BRACKET #" + NumberToText(a) +
                       " until the missing first round seeds are entered in the spreadsheet.",
                   "MISSING SEEDS");
        } else if (BracketSetting(a, BracketStatus) == NotSeeded) {
            // Loading through LoadBracket also shows the bracket, so the form displays the one
            // that SeedBracket is working on.
            LoadBracket(a);
            SeedBracket(a);
        }
    }
    // The loop leaves the last bracket in memory, so the grid of the one the user was looking at
    // is read back.
    ReadBracketMatches(shown);
    league.BracketsFormOpen = 0;
    // From here on IsFormReady is false, and with the hook gone a later LoadBracket no longer
    // draws on the closing form. Both have to happen before CloseForm.
    bracketsForm.Shown = false;
    ShowLoadedBracketHook = nullptr;
    // Settings such as the tie breaker or the start week change only in memory while the form is
    // open; this call puts them into the setup file.
    SaveBracketSettings();
    CloseForm(0);
}

void BracketsForm::OnBracketsFormClose() {
    WriteTraceLine("OnBracketsFormClose");
    ExitBracketsForm();
}

void BracketsForm::CopyBracket(int b) {
    WriteTraceLine("CopyBracket");
    if (league.BracketCount >= MaxBrackets) {
        Inform(
            std::string("At maximum.") + CrLf + CrLf + "You will need to delete one you are not using to make a copy.",
            "AT MAXIMUM");
        return;
    }
    // The question names the number the copy will get, one after the last bracket, so it must be
    // asked before the copy raises the count.
    if (kit::Svc().MessageBox("Are you sure that you want to copy Bracket #" + NumberToText(b) + " to " + "Bracket #" +
                                  NumberToText(league.BracketCount + 1),
                              "COPY BRACKET", Question) != kit::IdYes)
        return;
    BusyCursorOn();
    const int copy = CopyBracketData(b);
    SaveBracketSettings();
    Inform("Bracket #" + NumberToText(b) + " copied to Bracket #" + NumberToText(copy), "COPIED");
    FillBracketList(b);
    // The original stays on the screen, not the copy. Loading it also restores its grid in memory,
    // whatever the copying left there.
    LoadBracket(b);
    BusyCursorOff();
}

void BracketsForm::DeleteBracket(int b) {
    WriteTraceLine("DeleteBracket");
    if (kit::Svc().MessageBox("Are you sure that you want to delete Bracket #" + NumberToText(b), "DELETE BRACKET",
                              Question) != kit::IdYes)
        return;
    DeleteBracketData(b);
    SaveBracketSettings();
    // With no bracket left there is nothing to show, so the form closes. The loop in
    // ExitBracketsForm then has nothing to check.
    if (league.BracketCount <= 0) {
        Inform("All brackets deleted", "BRACKETS DELETED");
        ExitBracketsForm();
        return;
    }
    // Deleting number 3 of 3 shows bracket 2; deleting number 2 of 3 shows the one that is now
    // number 2.
    const int shown = std::min(b, static_cast<int>(league.BracketCount));
    FillBracketList(shown);
    LoadBracket(shown);
}

void BracketsForm::QuickLoadRoundOne(int b) {
    WriteTraceLine("QuickLoadRoundOne");
    const bool team = BracketSetting(b, BracketType) == 0;
    // Refers to the form's own list without copying it. RefreshBracketsForm builds that list
    // again, so the names must be used before LoadBracket is called below.
    const std::string& list = team ? bracketsForm.BracketTeamList : bracketsForm.BracketPlayerList;
    const int count = CountListNames(list);
    std::string answer = NumberToText(BracketSetting(b, SeedCount));
    if (!kit::Svc().InputBox("Select between 3 and " + NumberToText(count) + (team ? " Teams" : " Individuals") +
                                 " to quickly enter into Round 1",
                             "ROUND 1 QUICK LOAD", answer))
        return;
    // The limits keep the rounded number within int even when the user types a very long one.
    int n = static_cast<int>(std::lround(std::clamp(LeadingNumberOfText(answer), -1.0e9, 1.0e9)));
    // An answer outside the range is not refused but means everyone: with 12 names, both 2 and 20
    // give 12.
    if (n < 3 || n > count) n = count;
    // The fit is tested before the user is asked to give up the entries, so nobody confirms a
    // change that cannot be made.
    if (CheckBracketFits(b, n, BracketSetting(b, BracketStartWeek), league.ScheduledWeeks) == 0) return;
    if (!ConfirmSetupChange()) return;
    BusyCursorOn();
    m_fields[SeedsField]->setText(kit::ToQt(NumberToText(n)));
    QuickLoadBracketData(b, n, list);
    LoadBracket(b);
    BusyCursorOff();
}

void BracketsForm::OnBracketSelected() {
    WriteTraceLine("OnBracketSelected");
    if (!IsFormReady()) return;
    const int b = GetSelectedBracket();
    // Moved before loading, since a cell far down in a large bracket may not exist in the next
    // one, while the first seed cell does.
    m_grid->SelectCell(2, 4);
    LoadBracket(b);
}

// Runs when a field is left, changed or not. It parses and checks the text, writes it back in its
// standard form and then acts only on a real change. Refused changes call ShowBracketSettings,
// which puts the stored values back into the fields.
void BracketsForm::OnBracketsFieldExit(int k) {
    WriteTraceLine("OnBracketsFieldExit");
    if (!IsFormReady()) return;
    // Held for the whole method: the message boxes and the texts set below could otherwise start
    // other handlers while this one is halfway through.
    const kit::Quiet filling(bracketsForm.Filling);
    const int b = GetSelectedBracket();
    const auto index = static_cast<std::size_t>(k);
    // Kept in 64 bits until the range has been tested, so that a large entry is not cut down to a
    // valid-looking number.
    int64_t d = ParseBracketField(k, kit::FromQt(m_fields[index]->text()));
    if (d < bracketsForm.Fields.EditMinimums[index] || d > bracketsForm.Fields.EditMaximums[index]) {
        kit::Svc().Beep();
        kit::Svc().MessageBox("Number must be between" + JoinedNumber(bracketsForm.Fields.EditMinimums[index]) +
                                  " and" + JoinedNumber(bracketsForm.Fields.EditMaximums[index]),
                              "OUT OF RANGE", kit::MbOk | kit::MbSetForeground);
        // The last good value takes the place of the bad one and the method goes on, so the field
        // is rewritten with it.
        d = bracketsForm.Fields.EditValues[index];
    }
    bracketsForm.Fields.EditValues[index] = static_cast<int32_t>(d);
    m_fields[index]->setText(kit::ToQt(BracketFieldText(k, d)));
    const int value = static_cast<int>(d);
    switch (k) {
        case SeedsField:
            // Passing through the field without changing it must not empty the grid.
            if (value == BracketSetting(b, SeedCount)) break;
            // Tested from left to right: a locked bracket is turned away without a question, and
            // the fit is looked at only after the user agrees. Any failure brings the old number
            // back.
            if (!IsBracketChangeable(b) || !ConfirmSetupChange() ||
                CheckBracketFits(b, value, bracketsForm.Fields.EditMinimums[StartWeekField], league.ScheduledWeeks) ==
                    0) {
                ShowBracketSettings(b);
                break;
            }
            // ResetBracketMatches does not set the current round, so that is done here.
            BracketSetting(b, CurrentRound) = 1;
            ResetBracketMatches(b, value);
            SaveBracketSettings();
            // The same three steps as in the hook, in the same order. The grid needs
            // RefreshBracketsForm here because a new number of seeds changes its number of rows.
            ShowBracketSettings(b);
            RefreshBracketsForm(b);
            FillBracketGrid(b);
            break;
        case FeeField:
            if (value != BracketSetting(b, FeeCents)) BracketSetting(b, FeeCents) = value;
            // Shows the new prize: 8 seeds at 500 cents give 4000, shown as $40.00.
            ShowBracketSettings(b);
            break;
        case StartWeekField:
            if (value == BracketSetting(b, BracketStartWeek)) break;
            // The start week changes no cell, so the grid is left as it is. A week that does not
            // fit into the schedule, or a locked bracket, brings the old one back.
            if (IsBracketChangeable(b) &&
                CheckBracketFits(b, BracketSetting(b, SeedCount), value, league.ScheduledWeeks) == 1)
                BracketSetting(b, BracketStartWeek) = value;
            else
                ShowBracketSettings(b);
            break;
        case OffsetField:
            if (value == BracketSetting(b, BeatOffset)) break;
            if (!IsBracketChangeable(b)) {
                ShowBracketSettings(b);
                break;
            }
            // The offset is stored before SetByeSlots runs and the files are written before the
            // refill, because FillBracketGrid reads the grid from the file.
            BracketSetting(b, BeatOffset) = value;
            SetByeSlots(b);
            SaveBracketSettings();
            FillBracketGrid(b);
            break;
        default:
            break;
    }
}

void BracketsForm::OnBracketTypeChoice(int index) {
    WriteTraceLine("OnBracketTypeChoice");
    if (!IsFormReady()) return;
    const int b = GetSelectedBracket();
    const int current = BracketSetting(b, BracketType) + (BracketSetting(b, IncludeSubs) == 1 ? 1 : 0);
    if (index == current) return;
    if (!IsBracketChangeable(b)) {
        ShowBracketSettings(b);
        return;
    }
    // Between teams and individuals the names in the grid lose their meaning, so the user is asked
    // and the grid emptied. A change only in the use of substitutes keeps the seeds.
    const bool teamChange = current == 0 || index == 0;
    if (teamChange && !ConfirmSetupChange()) {
        // The click has already moved the mark to the new option; showing the settings again moves
        // it back.
        ShowBracketSettings(b);
        return;
    }
    BracketSetting(b, BracketType) = index == 0 ? 0 : 1;
    if (index != 0) BracketSetting(b, IncludeSubs) = index == 2 ? 1 : 0;
    // Built after the setting has changed and before its names are counted below, so that the
    // count belongs to the new choice.
    bracketsForm.BracketPlayerList = BuildBracketPlayerList(b);
    if (teamChange) {
        BracketSetting(b, CurrentRound) = 1;
        // The emptied bracket starts again with 3 seeds, as a default one does.
        ResetBracketMatches(b, 3);
    } else if (current == 2 && index == 1) {
        BusyCursorOn();
        ReadBracketMatches(b);
        // The substitutes are taken out of the grid in memory only. The file is written in the
        // else branch below, which is what makes it possible to go back.
        const int cleared = DropSubstituteSeeds(b);
        // Refused when the players left cannot fill round 1, for example 7 names for 8 seeds. If
        // no substitute was seeded, the seeds stand and the length of the list does not matter.
        if (cleared > 0 && CountListNames(bracketsForm.BracketPlayerList) < BracketSetting(b, SeedCount)) {
            Inform(
                "If subs are dropped, there are not enough players to seed all of round 1. Reduce the number of "
                "seeds.",
                "CANNOT DROP SUBS");
            // Reading the file again brings the dropped seeds back. The setting and the player
            // list must go back with it, or they would no longer match the grid.
            ReadBracketMatches(b);
            BracketSetting(b, IncludeSubs) = 1;
            bracketsForm.BracketPlayerList = BuildBracketPlayerList(b);
        } else {
            // A round 1 with empty slots has to be seeded again.
            if (cleared > 0) BracketSetting(b, BracketStatus) = NotSeeded;
            WriteBracketMatches(b);
        }
        BusyCursorOff();
    }
    SaveBracketSettings();
    LoadBracket(b);
}

void BracketsForm::OnBracketStatChoice(int index) {
    WriteTraceLine("OnBracketStatChoice");
    if (!IsFormReady()) return;
    const int b = GetSelectedBracket();
    if (index == 2 * BracketSetting(b, StatLength) + BracketSetting(b, StatKind)) return;
    if (!IsBracketChangeable(b)) {
        ShowBracketSettings(b);
        return;
    }
    // Splits the option number: 2 gives length 1 and kind 0, while 1 gives length 0 and kind 1.
    BracketSetting(b, StatLength) = index >= 2 ? 1 : 0;
    BracketSetting(b, StatKind) = index % 2;
    // The statistics are renewed in the loaded grid, so the right bracket has to be in memory
    // first.
    ReadBracketMatches(b);
    UpdateSeedStats(b, 1);
    SaveBracketSettings();
    LoadBracket(b);
}

void BracketsForm::OnBracketSeedingChoice(int index) {
    WriteTraceLine("OnBracketSeedingChoice");
    if (!IsFormReady()) return;
    const int b = GetSelectedBracket();
    if (index == BracketSetting(b, SeedingMethod)) return;
    if (IsBracketChangeable(b)) {
        BracketSetting(b, SeedingMethod) = index;
        // Seeds placed by the old method no longer count as final. If round 1 is complete,
        // ExitBracketsForm will pass the bracket to SeedBracket because of this status.
        BracketSetting(b, BracketStatus) = NotSeeded;
    }
    // Needed in both cases: after a change it shows the new status, and for a locked bracket it
    // puts the old option back.
    ShowBracketSettings(b);
}

void BracketsForm::OnUnopposedRuleChoice(int index) {
    WriteTraceLine("OnUnopposedRuleChoice");
    if (!IsFormReady()) return;
    const int b = GetSelectedBracket();
    if (index == BracketSetting(b, UnopposedRule)) return;
    if (IsBracketChangeable(b)) {
        // Set before the slots and texts are renewed, because ParticipantText words a bye by this
        // rule: "Beat Offset" or "Bye". ShowBracketSettings then shows or hides the offset field.
        BracketSetting(b, UnopposedRule) = index;
        SetByeSlots(b);
        SaveBracketSettings();
        ShowBracketSettings(b);
        FillBracketGrid(b);
        return;
    }
    ShowBracketSettings(b);
}

void BracketsForm::OnTieBreakerChoice(int index) {
    WriteTraceLine("OnTieBreakerChoice");
    if (!IsFormReady()) return;
    const int b = GetSelectedBracket();
    if (index == BracketSetting(b, TieBreaker)) return;
    // The tie breaker changes no cell and no status, so storing it is enough; the setup file gets
    // it with the next save, at the latest on exit.
    if (IsBracketChangeable(b))
        BracketSetting(b, TieBreaker) = index;
    else
        ShowBracketSettings(b);
}

void BracketsForm::OnAbsenteeScoreClick() {
    WriteTraceLine("OnAbsenteeScoreClick");
    BracketSetting(GetSelectedBracket(), AbsenteeRule) = m_absentee->isChecked() ? 1 : 0;
}

void BracketsForm::PostCellChange(int row, int column) {
    // A second report of the same cell while the first still waits is dropped, so one edit is
    // handled once.
    if (m_lastPosted.Row == row && m_lastPosted.Column == column) return;
    m_lastPosted = {row, column};
    // Handled after the grid has finished its own work on the edit, never inside it, or at once when a command
    // settles the edits before it acts.
    Post([this, row, column] {
        // Cleared before the work starts, so that a new edit of the same cell is accepted again.
        // If another cell was reported in the meantime, its mark stays: with cells A and B
        // waiting, handling A must not clear the mark of B.
        if (m_lastPosted.Row == row && m_lastPosted.Column == column) m_lastPosted = {};
        OnBracketsGridNotify(row, column);
    });
}

void BracketsForm::OnBracketsGridNotify(int row, int column) {
    WriteTraceLine("OnBracketsGridNotify");
    OnBracketCellChanged(row, column);
}

void BracketsForm::OnBracketCellChanged(int row, int column) {
    WriteTraceLine("OnBracketCellChanged");
    if (!IsFormReady()) return;
    // The cells and highlights set below are the form's own work, not entries of the user.
    const kit::Quiet filling(bracketsForm.Filling);
    const int b = GetSelectedBracket();
    int targetRow = 0;
    int targetColumn = 0;
    // By now the cursor may have left the edited cell. This is where the user was heading, while
    // row and column say where the entry was made.
    m_grid->CurrentCell(targetRow, targetColumn);
    // Read first, as a refill further down would replace it with the stored name.
    const std::string text = m_grid->Cell(row, column);
    m_grid->HighlightRow(row, true);
    m_highlightedRow = row;
    // The cursor moves on before the entry is judged. Accepted entries then need nothing more, and
    // only a refused one has to fetch the cursor back.
    MoveToSeedCell(row, column, targetRow, targetColumn);
    const SeedEntryOutcome outcome = ApplySeedEntry(b, row, column, text);
    switch (outcome.Result) {
        case SeedEntryOutcome::Refused:
            RefuseSeedEntry(b, outcome.Text, outcome.Caption);
            // The refused cell takes the cursor back: what the user types next is the corrected entry.
            if (m_highlightedRow != row) {
                m_grid->HighlightRow(m_highlightedRow, false);
                m_grid->HighlightRow(row, true);
                m_highlightedRow = row;
            }
            m_grid->SelectCell(row, column);
            break;
        case SeedEntryOutcome::Dropped:
            SaveBracketSettings();
            // Read again from the file, so the grid shows what was stored and not what was typed.
            FillBracketGrid(b);
            break;
        case SeedEntryOutcome::Accepted: {
            SaveBracketSettings();
            // Only the statistic beside the seed changes here, so one cell is set without
            // refilling the grid.
            m_grid->SetCell(row, outcome.StatColumn, outcome.Text);
            const int status = BracketSetting(b, BracketStatus);
            m_status->setText(status >= 0 && status <= 3 ? StatusTexts[status] : "");
            // With an odd number of seeds, match 1 of round 1, which stands in row 2, has the bye
            // on its second side. An entry there can affect more than one cell, so the whole grid
            // is filled again.
            if (BracketSetting(b, SeedCount) % 2 == 1 && row == 2) FillBracketGrid(b);
            break;
        }
        case SeedEntryOutcome::Unchanged:
            break;
    }
}

// Sends the cursor to the next cell that takes a seed, in the direction the user was going. With
// round 1 in rows 2 to 4, a step right from row 2, column 4 passes columns 5 to 7 and stops at
// column 8. A step right from there runs past column 11 and ends in row 3, column 4.
void BracketsForm::MoveToSeedCell(int editedRow, int editedColumn, int targetRow, int targetColumn) {
    const int last = bracketsForm.RoundOneLastRow;
    // Rows wrap around within round 1: when the last row is 4, row 5 becomes 2 and row 1 becomes
    // 4. The header rows and later rounds are thus never the target.
    const auto keepInRoundOne = [last](int row) { return row < 2 ? last : row > last ? 2 : row; };
    const auto sign = [](int value) { return (value > 0) - (value < 0); };
    // Taken from the real movement, before the row is wrapped; afterwards the direction could come
    // out reversed.
    const int columnStep = sign(targetColumn - editedColumn);
    const int rowStep = sign(targetRow - editedRow);
    targetRow = keepInRoundOne(targetRow);
    if (columnStep == 0) {
        // Only the row moved: the cursor stays on the seed column of the side that was edited.
        if (targetColumn != 4 && targetColumn != 8) targetColumn = editedColumn <= 6 ? 4 : 8;
    } else {
        // On in the direction of the move to the next seed column, past the row's end to the next row's start.
        while (targetColumn != 4 && targetColumn != 8) {
            targetColumn += columnStep;
            targetRow = keepInRoundOne(targetRow + rowStep);
            if (targetColumn > 11) {
                targetColumn = 1;
                targetRow = keepInRoundOne(targetRow + 1);
            } else if (targetColumn < 1) {
                // Going left past column 1 continues at the right end of the row above, so a step
                // left from the first seed ends on side 1 of the last match.
                targetColumn = 11;
                targetRow = keepInRoundOne(targetRow - 1);
            }
        }
    }
    if (targetRow != editedRow) {
        m_grid->HighlightRow(editedRow, false);
        m_grid->HighlightRow(targetRow, true);
        // Remembered so that a refused entry can take the highlight off this row again.
        m_highlightedRow = targetRow;
    }
    m_grid->SelectCell(targetRow, targetColumn);
}

void BracketsForm::RefuseSeedEntry(int b, const std::string& text, const std::string& caption) {
    Inform(text, caption);
    // The refused text is still in the cell; the refill replaces it with what the file holds. The
    // caller selects the cell again afterwards, once the grid is filled.
    FillBracketGrid(b);
}

void BracketsForm::resizeEvent(QResizeEvent* event) {
    kit::Form::resizeEvent(event);
    // The size a hidden form is given reaches it when it is first shown; only a visible form lays out.
    if (!isVisible() || (windowState() & Qt::WindowMinimized)) return;
    ResizeBracketsForm(Client()->width(), Client()->height());
}

void BracketsForm::showEvent(QShowEvent* event) {
    // The first showing takes the size the main window's height gives; after that the window keeps the size the
    // user gives it, down to one that shows the settings, a few rows of the spreadsheet and the buttons.
    if (!m_sized) {
        // RefreshBracketsForm also looks at this flag: from now on it lays the form out by the
        // window's size and no longer gives the grid its designed size.
        m_sized = true;
        SetSmallestClient(SmallestBracketsClient());
        // Uses the grid width and window height recorded by InitBracketsForm and the first
        // RefreshBracketsForm, so a bracket must have been loaded before the form is shown.
        SizeGridForm(this, bracketsForm.GridDesignWidth, bracketsForm.MainWindowHeight, 1075);
        LayOutBracketsForm();
    }
    kit::Form::showEvent(event);
}

QSize BracketsForm::SmallestBracketsClient() const {
    // Every control above the spreadsheet keeps its place.
    int right = 0;
    for (const QWidget* control : Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The grid is left out because it shrinks with the window, and so are children without a
        // control number.
        if (control == m_grid || ControlId(control) == 0) continue;
        // The first five buttons move with the layout, so their present place says nothing about
        // the width needed. Quick Load, number 5, stands among the settings and does count.
        if (std::find(m_buttons.begin(), m_buttons.begin() + 5, control) != m_buttons.begin() + 5) continue;
        // In Qt, right() is the last column inside the rectangle, one less than the edge.
        right = std::max(right, control->geometry().right() + 1);
    }
    int row = 0;
    // The tallest of the five decides the height of their row.
    for (auto button = m_buttons.begin(); button != m_buttons.begin() + 5; ++button)
        row = std::max(row, (*button)->height());
    // The spreadsheet keeps room for its header and a few rows (120 units), the buttons their row and margins.
    const int height = m_grid->y() + kit::ScaleFromDesigner(120 + 5 + 10) + row;
    return {right + kit::ScaleFromDesigner(8), height};
}

void BracketsForm::ResizeBracketsForm(int width, int height) {
    WriteTraceLine("ResizeBracketsForm");
    // Until a bracket has been shown there is no measured grid width to lay out with.
    if (!IsFormReady()) return;
    const kit::Quiet filling(bracketsForm.Filling);
    LayOutGridForm(m_grid, {m_buttons.begin(), m_buttons.begin() + 5}, VisibleWidth(width), height,
                   bracketsForm.GridDesignWidth);
}

// Does not ask IsFormReady, unlike ResizeBracketsForm: OnBracketsFieldExit keeps Filling raised
// while it calls RefreshBracketsForm, and the layout has to run then too.
void BracketsForm::LayOutBracketsForm() {
    const kit::Quiet filling(bracketsForm.Filling);
    // The first five buttons stand in the row under the spreadsheet.
    LayOutGridForm(m_grid, {m_buttons.begin(), m_buttons.begin() + 5}, VisibleWidth(Client()->width()),
                   Client()->height(), bracketsForm.GridDesignWidth);
}

int BracketsForm::VisibleWidth(int clientWidth) const {
    // On a screen narrower than the settings the client scrolls across: the spreadsheet and the buttons keep to the
    // part of it the window shows first.
    const QWidget* view = Client()->parentWidget();
    // With a client of 1000 in a view of 800 the result is 800. Without a parent view the form's
    // own width is the limit.
    return std::min(clientWidth, view ? view->width() : width());
}

int ShowBracketsForm(QWidget* owner, int modal, int userValue) {
    WriteTraceLine("ShowBracketsForm");
    // The arguments go on unchanged, and the result is whatever kit::ShowForm returns.
    return kit::ShowForm<BracketsForm>(owner, modal, userValue);
}
