// SCHEDFORM, the lanes and schedule form.
#include "setup/schedule_form.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cctype>

#include "base/hint_texts.h"
#include "base/startup_reset.h"
#include "base/trace.h"
#include "kit/cursor_and_message.h"
#include "kit/font_string.h"
#include "kit/grid.h"
#include "kit/qt_text.h"
#include "kit/services.h"
#include "kit/tooltips.h"
#include "kit/window_helpers.h"
#include "store/league.h"
#include "store/league_files.h"
#include "store/league_helpers.h"
#include "store/schedule_edits.h"
#include "store/schedule_file.h"

// Shows the league's lanes and weekly pairings in a grid and turns cell edits and button presses
// into schedule changes. CreateControls builds the controls, then InitScheduleForm resets the
// working state and FillScheduleGrid loads the grid. A typed cell goes through
// OnScheduleCellChanged to the cell rule and stays in the form until OK saves the grid. The week
// buttons work differently: they change the league's schedule at once, save the league files and
// refill the grid. They act on the remembered current cell, which outlives the form.
ScheduleCell scheduleCurrentCell;
static const bool registered = AddStartupResetOf(scheduleCurrentCell);

namespace {

constexpr const char* WeekLabelFont = "Segoe UI,-16,0,0,0,700,0,0,0,0,3,2,1,34";
constexpr const char* CountLabelFont = "Segoe UI,-15,0,0,0,700,0,0,0,0,3,2,1,34";
constexpr const char* ButtonFont = "Segoe UI,-12,0,0,0,400,0,0,0,0,3,2,1,34";
constexpr const char* GridSetup = "r53/c50/e2/t2/h2/w1";

// The second button, No, is the default, so pressing Enter by habit does not insert, drop or
// replace weeks.
constexpr unsigned QuestionStyle = kit::MbYesNo | kit::MbIconQuestion | kit::MbDefButton2 | kit::MbTaskModal;
constexpr unsigned RefusalStyle = kit::MbOk | kit::MbTaskModal | kit::MbSetForeground;

// WithHint appends the F1 hint to the tip, which is why those tips end in a blank.
struct ButtonEntry {
    const char* Text;
    kit::Place Place;
    const char* Tip;
    bool WithHint;
};
// The order must match the Button enum: a button's position here is the index passed to
// OnScheduleButton and the index its tip is looked up by. "Drop a Week" stands at position 3,
// which is DropWeekButton.
const ButtonEntry Buttons[] = {
    {"OK", {8, 436, 50, 24}, "Save the schedule and exit", false},
    {"Add a Week", {62, 436, 72, 24}, "Add a week to the schedule", false},
    {"Insert Position Wk", {138, 436, 112, 24}, "Insert a position week in the schedule. ", true},
    {"Drop a Week", {254, 436, 80, 24}, "Drop a week from the schedule. ", true},
    {"Get Ref Sched", {338, 436, 86, 24}, "Use the program's standard schedule. ", true},
    {"Cancel", {428, 436, 50, 24}, "Cancel all schedule changes", false},
};

}  // namespace

ScheduleForm::ScheduleForm(QWidget* owner, int user) : kit::Form(owner, "LEAGUE SCHEDULE SETUP", 500, 466, user) {
    setObjectName("FORM_SCOREWARDEN_SCHEDFORM_CLASS");
}

void ScheduleForm::CreateControls() {
    SetHelpMenu(HelpContextId);
    m_weekLabel = AddLabel("W E E K", {5, 61, 16, 88}, {}, kit::AlignCentre);
    kit::ApplyFont(m_weekLabel, WeekLabelFont);
    // The week count must be added first and the team count second, since ShowScheduleCounts and
    // the tooltips address them as m_labels[0] and m_labels[1].
    m_labels.push_back(AddLabel("Scheduled weeks: 4", {32, 0, 172, 16}));
    kit::ApplyFont(m_labels[0], CountLabelFont);
    m_grid = AddGrid(GridSetup, {24, 24, 452, 408});
    m_grid->OnCellLeft = [this](int row, int column) { OnScheduleCellChanged(row, column); };
    m_grid->OnCellEdited = [this](int row, int column) { OnScheduleCellEdited(row, column); };
    m_labels.push_back(AddLabel("Teams: 4", {377, 4, 95, 16}));
    kit::ApplyFont(m_labels[1], CountLabelFont);
    for (const ButtonEntry& entry : Buttons) {
        // Taken before the push, so it equals the button's place in m_buttons; the handler
        // captures it by value because the variable ends with each pass.
        const int index = static_cast<int>(m_buttons.size());
        QPushButton* button = AddButton(entry.Text, entry.Place, [this, index] { OnScheduleButton(index); });
        kit::ApplyFont(button, ButtonFont);
        m_buttons.push_back(button);
    }
}

int ScheduleForm::Init() {
    InitScheduleForm();
    return 0;
}

void ScheduleForm::InitScheduleForm() {
    WriteTraceLine("InitScheduleForm");
    m_state = ScheduleFormState{};
    if (program.ToolTips != 0) {
        const std::string& hint = PressF1Hint;
        AddToolTip(this, ControlId(m_weekLabel), "One row for each week of competition");
        AddToolTip(this, ControlId(m_labels[0]), "Number of weeks in the schedule");
        AddToolTip(this, ControlId(m_grid), "Enter the schedule here. " + hint);
        AddToolTip(this, ControlId(m_labels[1]), "Number of teams to schedule each week");
        for (std::size_t i = 0; i < m_buttons.size(); ++i) {
            const ButtonEntry& entry = Buttons[i];
            AddToolTip(this, ControlId(m_buttons[i]), std::string(entry.Tip) + (entry.WithHint ? hint : ""));
        }
    }
    m_state.CellRuleBusy = false;
    m_grid->SetCell(1, 0, UpperCaseText(league.SportTerms[7]));
    // Must come before the reference button and the slot count are worked out, because a Yes can
    // add a team and rebuild the schedule. With 5 teams the reference schedule is not offered;
    // with the dummy making 6 it is.
    OfferDummyTeam();
    m_buttons[ReferenceButton]->setVisible(IsReferenceScheduleOffered());
    const int slotCount = ScheduleSlotsShown();
    // The lanes are edited in a copy, and league.LaneTable takes them only when the grid is saved.
    // Refilling the grid reads this copy, so lanes already typed survive adding or dropping a
    // week.
    for (int c = 1; c <= slotCount; ++c)
        m_state.LaneEdits[static_cast<std::size_t>(c)] = league.LaneTable[static_cast<std::size_t>(c)];
    FillScheduleGrid();
}

void ScheduleForm::FillScheduleGrid() {
    WriteTraceLine("FillScheduleGrid");
    BusyCursorOn();
    const int slotCount = ScheduleSlotsShown();
    const int firstWeek = std::max(league.StartWeek, 1);
    // Row 1 holds the lanes and week w stands in row w + 1, hence one row more than there are
    // weeks. With StartWeek 3 the loops below leave rows 2 and 3 unfilled.
    m_grid->Redimension(league.ScheduledWeeks + 1, slotCount);
    for (int week = firstWeek; week <= league.ScheduledWeeks; ++week) {
        const int row = week + 1;
        m_grid->SetRowFormat(row, row % 2 == 0 ? -1 : 0, week <= league.WeeksProcessed ? 2 : 0);
        m_grid->SetCell(row, 0, std::to_string(week));
    }
    const int letterWidth = MeasureTextWidth("N", m_grid->font());
    kit::GridColumnFormat format;
    format.Kind = kit::GridText;
    format.Alignment = kit::GridAlignCentre;
    format.Locked = false;
    for (int c = 1; c <= slotCount; ++c) {
        // Three letters wide, enough for "POS", "TBD" or a three-digit lane.
        m_grid->SetColumnWidth(c, 3 * letterWidth);
        m_grid->SetColumnFormat(c, format);
        m_grid->SetCell(1, c, std::to_string(m_state.LaneEdits[static_cast<std::size_t>(c)]));
    }
    // ShownScheduleCode draws on this list to replace dropped teams, so it is rebuilt before any
    // week is shown.
    BuildActiveTeamList(m_state);
    for (int week = firstWeek; week <= league.ScheduledWeeks; ++week) {
        // Loads the week into league.PairingList, where ShownScheduleCode looks up the codes of
        // all its slots.
        ReadScheduleWeek(week);
        for (int c = 1; c <= slotCount; ++c) {
            m_grid->SetCell(week + 1, c, FormatScheduleEntry(ShownScheduleCode(m_state, c)));
            // A processed week is shown as it was played and is never typed into.
            if (week <= league.WeeksProcessed) {
                // Qt counts items from 0 while the grid's own calls count from 1: week 3 is row 4
                // to SetCell but item row 3.
                QTableWidgetItem* cell = m_grid->item(week, c - 1);
                cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
            }
        }
    }
    ShowScheduleCounts();
    // Comes after the cells are filled, since it takes the entered text from the grid.
    EnterRememberedCell();
    BusyCursorOff();
}

void ScheduleForm::EnterRememberedCell() {
    // The cell that the buttons act on is the one the grid shows current, and the cell rule compares the cell
    // left with the text it held when it became current: all three stay the same cell.
    int row = ScheduleRowInRange(scheduleCurrentCell.Row);
    // The start-up value (0, 0) becomes (1, 1). The inner max keeps the upper bound from falling
    // below 1, as std::clamp needs ordered bounds; a grid without columns is set to (0, 0) next.
    int column = std::clamp(scheduleCurrentCell.Column, 1, std::max(m_grid->Columns(), 1));
    if (m_grid->Columns() < 1) row = column = 0;
    scheduleCurrentCell.Row = row;
    scheduleCurrentCell.Column = column;
    m_grid->SelectCell(row, column);
    m_state.EnteredText = row > 0 ? m_grid->Cell(row, column) : std::string();
    m_state.EnteredCode = ParseScheduleEntry(m_state.EnteredText);
}

void ScheduleForm::ShowScheduleCounts() {
    WriteTraceLine("ShowScheduleCounts");
    m_labels[0]->setText(kit::ToQt(ScheduledWeeksText()));
    m_labels[1]->setText(kit::ToQt(TeamCountText()));
}

void ScheduleForm::OnScheduleCellChanged(int row, int column) {
    WriteTraceLine("OnScheduleCellChanged");
    // The SetCell and SelectCell calls below may make the grid report again; the flag keeps such a
    // report from running the rule inside itself.
    if (m_state.CellRuleBusy) return;
    m_state.CellRuleBusy = true;

    int newRow = 0;
    int newColumn = 0;
    // The parameters name the cell to check, while the grid already stands on the one moved to.
    // Both are the same cell when the call comes from an edit or from CheckCurrentCell.
    m_grid->CurrentCell(newRow, newColumn);
    scheduleCurrentCell.Row = newRow;
    scheduleCurrentCell.Column = newColumn;

    bool refused = false;
    if (row >= 1 && row <= m_grid->Rows()) {
        // Index 0 stays unused so that an index equals its grid column; the rule derives the slot
        // count from the size less one.
        std::vector<std::string> cells(static_cast<std::size_t>(m_grid->Columns()) + 1);
        for (int c = 1; c <= m_grid->Columns(); ++c) cells[static_cast<std::size_t>(c)] = m_grid->Cell(row, c);
        // The rule may rewrite the whole row, not just the cell left. Typing 5 over 3 puts 3 into
        // the cell that held 5, and comparing with this copy finds both kinds of change.
        const std::vector<std::string> before = cells;
        refused = ApplyScheduleCellRule(m_state, row, column, cells);
        if (refused) kit::Svc().Beep();
        for (int c = 1; c <= m_grid->Columns(); ++c) {
            if (cells[static_cast<std::size_t>(c)] != before[static_cast<std::size_t>(c)])
                m_grid->SetCell(row, c, cells[static_cast<std::size_t>(c)]);
        }
    }
    // A refused entry takes the cursor back to its cell, which is entered again: what the user types next is the
    // corrected entry.
    if (refused) {
        newRow = scheduleCurrentCell.Row = row;
        newColumn = scheduleCurrentCell.Column = column;
        m_grid->SelectCell(row, column);
    }

    // Read only after the row is written back, because the new cell may lie in the same row and
    // have just been swapped. After an accepted entry in the same cell, this also makes a second
    // check find nothing changed.
    m_state.EnteredText = newRow > 0 ? m_grid->Cell(newRow, newColumn) : std::string();
    m_state.EnteredCode = ParseScheduleEntry(m_state.EnteredText);
    m_state.CellRuleBusy = false;
}

void ScheduleForm::OnScheduleCellEdited(int row, int column) {
    WriteTraceLine("OnScheduleCellEdited");
    // A text committed into the cursor's cell (by Tab or Enter, which then move on, by the focus leaving the grid or
    // by an action) is checked at once, before the cursor moves: a refusal keeps the cursor on the cell. The report
    // of the cell left that follows finds it checked.
    int currentRow = 0;
    int currentColumn = 0;
    m_grid->CurrentCell(currentRow, currentColumn);
    if (row == currentRow && column == currentColumn) OnScheduleCellChanged(row, column);
}

void ScheduleForm::CheckCurrentCell() {
    WriteTraceLine("CheckCurrentCell");
    int row = 0;
    int column = 0;
    m_grid->CurrentCell(row, column);
    // A grid without a current cell has nothing to check.
    if (row < 1 || column < 1) return;
    OnScheduleCellChanged(row, column);
}

void ScheduleForm::OnScheduleButton(int index) {
    WriteTraceLine("OnScheduleButton");
    switch (index) {
        case OkButton:
            SaveScheduleGrid();
            CloseForm(0);
            break;
        case AddWeekButton:
            // The new week goes at the end: with 10 scheduled weeks it is week 11.
            AddScheduleWeek(league.ScheduledWeeks + 1);
            SaveScheduleStructure();
            FillScheduleGrid();
            break;
        case InsertWeekButton:
            InsertPositionWeekAtCurrentRow();
            break;
        case DropWeekButton:
            DropWeekAtCurrentRow();
            break;
        case ReferenceButton:
            ApplyReferenceSchedule();
            break;
        case CancelButton:
            CloseForm(0);
            break;
        default:
            break;
    }
}

void ScheduleForm::InsertPositionWeekAtCurrentRow() {
    // The lanes row gives week 0, which stands for a place before week 1.
    const int week = scheduleCurrentCell.Row - 1;
    // The new week follows the current one, so the last processed week is still allowed: with 3
    // processed, week 3 passes, but week 2 is refused because the insertion would fall among
    // played weeks.
    if (week < league.WeeksProcessed) {
        kit::Svc().MessageBox("Cannot insert a position week within weeks already completed", "Week Completed",
                              RefusalStyle);
        return;
    }
    const std::string question = "Insert a position week after week number" + JoinedNumber(week) + "?" + CrLf;
    if (kit::Svc().MessageBox(question, "POSITION WEEK", QuestionStyle) != kit::IdYes) return;
    InsertPositionWeek(week);
    SaveScheduleStructure();
    FillScheduleGrid();
}

void ScheduleForm::DropWeekAtCurrentRow() {
    const int week = scheduleCurrentCell.Row - 1;
    // Unlike inserting, this refuses the last processed week too. The lanes row counts as week 0
    // and is refused even when no week has been processed.
    if (week <= league.WeeksProcessed) {
        kit::Svc().MessageBox("Cannot drop weeks already completed", "Week Completed", RefusalStyle);
        return;
    }
    const std::string question = "Drop week" + JoinedNumber(week) + " from the schedule?" + CrLf;
    if (kit::Svc().MessageBox(question, "DROP A WEEK", QuestionStyle) != kit::IdYes) return;
    DropScheduleWeek(week);
    SaveScheduleStructure();
    // Dropping the last week can leave the remembered row below the grid: when ScheduledWeeks goes
    // from 10 to 9, row 11 becomes row 10.
    scheduleCurrentCell.Row = ScheduleRowInRange(scheduleCurrentCell.Row);
    FillScheduleGrid();
}

void ScheduleForm::ApplyReferenceSchedule() {
    // The question names the first week not yet processed: with 4 processed it says week 5.
    const std::string question = "Are you sure you want to replace the schedule from week" +
                                 JoinedNumber(league.WeeksProcessed + 1) +
                                 " to the end of the season with a standard reference schedule?" + CrLf;
    if (kit::Svc().MessageBox(question, "STANDARD REFERENCE SCHEDULE", QuestionStyle) != kit::IdYes) return;
    RebuildSchedule();
    SaveScheduleStructure();
    scheduleCurrentCell.Row = ScheduleRowInRange(scheduleCurrentCell.Row);
    FillScheduleGrid();
}

void ScheduleForm::SaveScheduleStructure() {
    // The schedule file was written at once: the setup file's week count and schedule flags must agree with it
    // even when the form is left without saving.
    SaveAllLeagueFiles();
}

void ScheduleForm::SaveScheduleGrid() {
    WriteTraceLine("SaveScheduleGrid");
    // Checks the cell still being edited before the texts are read. A refusal does not stop the
    // save: what is saved is the text the rule left in the grid.
    CheckCurrentCell();
    BusyCursorOn();
    // The saving rule knows nothing of the window and reads each cell through this function, by
    // the grid's own numbering from 1.
    SaveScheduleTexts([this](int row, int column) { return m_grid->Cell(row, column); });
    BusyCursorOff();
}

int ShowScheduleForm(QWidget* owner, int modal, int userValue) {
    WriteTraceLine("ShowScheduleForm");
    return kit::ShowForm<ScheduleForm>(owner, modal, userValue);
}
