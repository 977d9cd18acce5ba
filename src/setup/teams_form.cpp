// TEAMGFORM, the teams and players editor. Every edit is written as it is made; the form adds teams and
// substitutes, and its one exit path offers the backup restore and the reclassification, recomputes handicaps
// and opens the schedule form when the number of teams changed.
#include "setup/teams_form.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>

#include "base/center_window_ui.h"
#include "base/startup_reset.h"
#include "base/trace.h"
#include "kit/cursor_and_message.h"
#include "kit/font_string.h"
#include "kit/grid.h"
#include "kit/help_window.h"
#include "kit/qt_text.h"
#include "kit/services.h"
#include "kit/tooltips.h"
#include "kit/window_helpers.h"
#include "setup/schedule_form.h"
#include "setup/teams_grid_fill.h"
#include "store/backup.h"
#include "store/league.h"
#include "store/league_files.h"
#include "store/league_helpers.h"
#include "store/roster_edits.h"
#include "store/schedule_edits.h"
#include "store/setup_file.h"
#include "weekly/session_change.h"

namespace {

// Shows the league's teams and players in a grid, passes cell changes on to be stored and keeps
// the window laid out. The teamsEditor state is shared with the code that handles the cells; its
// GridReady flag is 1 only while the grid may react, and is 0 during filling, layout and exit.
// Grid events are queued and handled one by one after the grid is done with them. Adding a team or
// substitute saves the league files and builds the grid again. The team count noted at opening
// decides at exit whether the schedule is rebuilt.
constexpr const char* LabelFontString = "Segoe UI,9,1";

// In the order of the buttons: SetTeamsTooltips pairs tip k with button k, so a new button needs
// its tip at the same place or the loop reads past the end.
const char* const ButtonTips[] = {
    "Accept the information in the spreadsheet and exit",
    "Click this button to add a team",
    "Click this button to add a sub",
    "Quick exit from this spreadsheet",
};

}  // namespace

// The form reaches the schedule form and the backup restore through these two replaceable calls.
// Either may be left empty; the exit path then skips it.
TeamsFormCalls DefaultTeamsFormCalls() {
    TeamsFormCalls calls;
    calls.ShowSchedule = ShowScheduleForm;
    calls.RestoreBackup = RestoreBackup;
    return calls;
}

TeamsFormCalls teamsFormCalls = DefaultTeamsFormCalls();
// The variable exists only for its initializer, which registers a reset that puts the default
// calls back.
static const bool registered = AddStartupReset([] { teamsFormCalls = DefaultTeamsFormCalls(); });

TeamsForm::TeamsForm(QWidget* owner, int user) : kit::Form(owner, "TEAM AND PLAYER EDITOR", 1100, 494, user) {
    setObjectName("FORM_SCOREWARDEN_TEAMGFORM_CLASS");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    FollowWindowSize();
}

TeamsForm::~TeamsForm() = default;

void TeamsForm::CreateTeamsFormControls() {
    WriteTraceLine("CreateTeamsFormControls");
    SetHelpMenu(HelpContext);
    m_grid = AddGrid("r2205/c12/e2/t2/a1/d-0", {8, 24, 1069, 350});
    // Both events are only queued here. OnTeamsGridNotify treats them alike, whichever of the two
    // came first for a cell.
    m_grid->OnCellEdited = [this](int row, int column) { PostGridNotification(CellChangedNotification, row, column); };
    m_grid->OnCellLeft = [this](int row, int column) { PostGridNotification(CellLeftNotification, row, column); };
    // A cell the cursor passes over opens no editor either.
    m_grid->CellLocked = [](int row, int column) { return IsTeamsCellLockedAt(row, column) != 0; };
    // The cursor arriving on the grid from no cell raises no notification; the text it finds is the old text.
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int row, int column, int previousRow, int) {
        // Qt counts cells from 0, while the grid's own calls count from 1 with row 0 as the
        // header, so a signal for (0, 2) reads Cell(1, 3). The GridReady test keeps a selection
        // made during a fill from setting the old text.
        if (previousRow < 0 && row >= 0 && teamsEditor.GridReady == 1)
            teamsEditor.OldCellText = m_grid->Cell(row + 1, column + 1);
    });

    const struct {
        const char* Text;
        kit::Place Place;
    } buttons[] = {{"OK", {16, 400, 50, 24}},
                   {"Add Team", {288, 400, 75, 24}},
                   {"Add Sub", {623, 400, 75, 24}},
                   {"Cancel", {1007, 400, 50, 24}}};
    for (const auto& button : buttons) {
        // Taken before the button is added, so OK is 0, Add Team 1, Add Sub 2 and Cancel 3, the
        // numbers OnTeamsButton works with. Changing the order of the table changes what the
        // buttons do.
        const int index = static_cast<int>(m_buttons.size());
        m_buttons.push_back(AddButton(button.Text, button.Place, [this, index] { OnTeamsButton(index); }));
    }

    m_phoneBox = AddEdit(
        "PHONE", {656, 2, 151, 20}, [this] { OnPhoneLabelEdited(); }, kit::AlignCentre);
    m_phoneBox->setTextMargins(0, 0, 0, 0);
    m_phoneBox->setFrame(true);

    // The labels are created in another order than they are numbered, so the places must exist
    // beforehand. The texts below are replaced by ShowTeamsSummary when the grid is filled.
    m_labels.assign(4, nullptr);
    const struct {
        int Index;
        const char* Text;
        kit::Place Place;
    } labels[] = {{3, "1 Substitute Bowler", {472, 5, 164, 16}},
                  {0, "4 Teams  ", {24, 5, 83, 16}},
                  {1, "3 Bowlers per Team", {120, 5, 164, 16}},
                  {2, "3 Bowling Each Week", {296, 5, 164, 16}}};
    for (const auto& label : labels) {
        QLabel* control = AddLabel(label.Text, label.Place);
        control->setWordWrap(false);
        kit::ApplyFont(control, LabelFontString);
        m_labels[static_cast<std::size_t>(label.Index)] = control;
    }
}

int TeamsForm::InitTeamsForm() {
    WriteTraceLine("InitTeamsForm");
    for (int k = 0; k <= 2; ++k) {
        teamsEditor.Values.EditMinimums[k] = 0;
        teamsEditor.Values.EditMaximums[k] = 0;
        teamsEditor.Values.EditDefaults[k] = 0;
        teamsEditor.Values.EditValues[k] = 0;
    }
    ShowInformation(
        std::string("Changes made in the spreadsheet displayed next will be saved as you make them.") + CrLf + CrLf +
            "Changes can only be undone by reloading the data from a backup file." + CrLf + CrLf +
            "NOTE: If 'Calc Start' is 'Start' then the 'Avg Start' value will be replaced by the calculated value." +
            CrLf + CrLf,
        "IMPORTANT NOTICE");

    m_grid->BeginFill();
    // Until this is 1 again at the end, layout and cell notifications do nothing, so they never
    // see a half-filled grid.
    teamsEditor.GridReady = 0;
    // This height decides the form's first size in showEvent. It comes from the owner's window,
    // without an owner from the usable screen, and without a screen from the form itself.
    if (parentWidget()) {
        teamsEditor.MainWindowHeight = parentWidget()->window()->frameGeometry().height();
    } else {
        const QScreen* screen = QGuiApplication::primaryScreen();
        teamsEditor.MainWindowHeight = screen ? screen->availableGeometry().height() : height();
    }

    m_phoneBox->setText(kit::ToQt(league.PhoneLabel));

    SetTeamsEditLimits();

    teamsEditor.Values.FormState[4] = league.TeamCount;
    // Kept apart from FormState[4], which follows each added team. Opening with 4 teams and adding
    // one leaves 4 here against a TeamCount of 5, and the exit sees the difference.
    teamsEditor.TeamCountAtOpen = league.TeamCount;
    teamsEditor.Values.FormState[5] = league.SubCount;
    // Entry 6 tells the exit whether anything was changed; cleared here, it keeps the restore and
    // reclassify questions away from a session without edits.
    for (int k : {0, 1, 2, 3, 6}) teamsEditor.Values.FormState[k] = 0;
    // Events left in the queue would refer to cells of a grid that is about to be built.
    m_pending.clear();

    // Holds only during the fill; FillTeamsGrid takes the state off again at its end.
    setWindowState(windowState() | Qt::WindowMaximized);
    SetupTeamsGrid();
    teamsEditor.GridReady = 1;
    return 0;
}

void TeamsForm::OnTeamsFormCommand(int id) {
    WriteTraceLine("OnTeamsFormCommand");
    if (id == 6001) kit::OpenHelp(HelpContext);
}

void TeamsForm::SetTeamsTooltips() {
    AddToolTip(this, ControlId(m_phoneBox),
               "Phone no. optional (12 characters). Useful for report on league membership. You can change the text "
               "from 'PHONE' to something else like 'SANCTION NO.'");
    for (QLabel* label : m_labels) AddToolTip(this, ControlId(label), "A summary of the current league setup");
    for (std::size_t k = 0; k < m_buttons.size(); ++k) AddToolTip(this, ControlId(m_buttons[k]), ButtonTips[k]);
    AddToolTip(this, ControlId(m_grid), "Press F1 to see the help file for how to use this spreadsheet");
}

// Runs at opening and again after each added team or substitute, since the row count and every
// cell may then differ.
void TeamsForm::SetupTeamsGrid() {
    WriteTraceLine("SetupTeamsGrid");
    m_grid->BeginFill();
    // Noted only while still 0, before the resize further down can make the grid narrower. The
    // later layouts start from this full width.
    if (teamsEditor.GridFullWidth == 0) teamsEditor.GridFullWidth = m_grid->width();
    if (program.ToolTips != 0) SetTeamsTooltips();
    setWindowTitle(kit::ToQt(UpperCaseText(league.LeagueName) + " -- TEAMS SETUP"));

    // Column widths are multiples of the width of an "N": with an N of 8 pixels, a layout width of
    // 10 gives 80 pixels.
    const int w = MeasureTextWidth("N", m_grid->font());
    teamsEditor.GridRowCount = CountTeamsGridRows();
    // The grid must have its new size before headers, formats and cells are put into it.
    m_grid->Redimension(teamsEditor.GridRowCount, TeamsGridColumns);

    const auto columns = TeamsGridColumnTable();
    for (int column = 1; column <= TeamsGridColumns; ++column) {
        const TeamsGridColumn& layout = columns[static_cast<std::size_t>(column)];
        m_grid->SetCell(0, column, layout.Header);
        m_grid->SetColumnWidth(column, layout.WidthInN * w);
        kit::GridColumnFormat format;
        format.Alignment = layout.Alignment == 2 ? kit::GridAlignCentre : kit::GridAlignLeft;
        format.Locked = layout.Locked;
        // A column with list items becomes a choice list; the others keep the default kind.
        if (!layout.ListItems.empty()) {
            format.Kind = kit::GridList;
            format.ListItems = layout.ListItems;
        }
        m_grid->SetColumnFormat(column, format);
        // Column 7 carries the phone label as its header, so its box is made 12 characters wide,
        // matching the length given in its tooltip.
        if (column == 7) m_phoneBox->resize(12 * w, 20);
    }

    // The grid ends 5 pixels above the buttons: with its top at 24 and the buttons at 400, it is
    // 400 - 5 - 24 = 371 high. When there is no room the height becomes 0, not negative.
    const int top = m_grid->y();
    // Never wider than the window shows.
    m_grid->resize(std::min(1075, Client()->width()), std::max(m_buttons[0]->y() - 5 - top, 0));

    FillTeamsGrid();
    // No cell is selected after a fill, so the first cell the user enters comes from no cell and
    // its text is taken as the old text.
    m_grid->SelectCell(-1, -1);
    m_grid->setFocus();
}

void TeamsForm::FillTeamsGrid() {
    WriteTraceLine("FillTeamsGrid");
    // The grid draws nothing until the fill ends (hiding the dialog would end its modal run).
    ShowTeamsSummary();
    const auto rows = BuildTeamsGridCells();
    // Starts at 1 because row 0 holds the headers set in SetupTeamsGrid, and stops at whichever is
    // shorter, the built rows or the grid.
    for (int row = 1; row < static_cast<int>(rows.size()) && row <= m_grid->Rows(); ++row) {
        for (int column = 1; column <= TeamsGridColumns; ++column)
            m_grid->SetCell(row, column, rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
    }
    m_grid->EndFill();
    if (windowState() & Qt::WindowMaximized) setWindowState(windowState() & ~Qt::WindowMaximized);
}

void TeamsForm::ShowTeamsSummary() {
    WriteTraceLine("ShowTeamsSummary");
    const auto texts = TeamsSummaryTexts();
    // Label k takes text k, so all four labels must have been created and the texts must keep that
    // order.
    for (std::size_t k = 0; k < m_labels.size(); ++k) m_labels[k]->setText(kit::ToQt(texts[k]));
}

void TeamsForm::OnPhoneLabelEdited() {
    WriteTraceLine("OnPhoneLabelEdited");
    // The typed text is first turned into the label the league keeps; the box then shows that
    // result, and the header of column 7 shows it in mixed case. The setup file is written at
    // once, as no later step of this form is certain to do it.
    league.PhoneLabel = PhoneLabelFromText(kit::FromQt(m_phoneBox->text()));
    m_phoneBox->setText(kit::ToQt(league.PhoneLabel));
    m_grid->SetCell(0, 7, MixedCaseText(league.PhoneLabel));
    WriteSetupFile();
}

void TeamsForm::OnTeamsButton(int index) {
    WriteTraceLine("OnTeamsButton");
    switch (index) {
        case 1: {
            int slot = 0;
            AddTeam(slot);
            teamsEditor.Values.FormState[4] = league.TeamCount;
            // Saved right away, in keeping with the opening notice that changes are saved as they
            // are made. The grid is built afterwards from the enlarged league.
            SaveAllLeagueFiles();
            SetupTeamsGrid();
            return;
        }
        case 2:
            AddSubstitute();
            teamsEditor.Values.FormState[5] = league.SubCount;
            SaveAllLeagueFiles();
            SetupTeamsGrid();
            return;
        default:
            break;
    }
    // "OK", "Cancel" and the close box: the one exit path, run once.
    if (m_exiting) return;
    // Set before the first question: while a message box or the schedule form is open, a second
    // request to close can arrive and must not start the exit again.
    m_exiting = true;
    // Only the questions depend on a change having been made; the handicaps and the schedule check
    // below run on every exit that does not restore a backup.
    if (teamsEditor.Values.FormState[6] == 1) {
        bool restored = false;
        const std::string question =
            std::string(
                "The changes you have made have been saved in your data files. The only way to undo the changes you "
                "have made is to restore your current backup file.") +
            CrLf + CrLf + "Do you want to undo the changes and restore a backup file now?";
        if (kit::Svc().MessageBox(question, "LEAGUE SETUP CHANGED",
                                  kit::MbYesNo | kit::MbIconExclamation | kit::MbDefButton2 | kit::MbTaskModal) ==
            kit::IdYes) {
            // The flag stays false when there is no restore call or the restore did not succeed,
            // and the exit then goes on as if the answer had been No.
            if (teamsFormCalls.RestoreBackup) restored = teamsFormCalls.RestoreBackup(0);
        }
        // The restored league is the one to keep: nothing may be reclassified, recomputed or rewritten over it.
        if (restored) {
            teamsEditor.GridReady = 0;
            CloseForm(0);
            return;
        }
        // With a single class there is nothing to sort players into, so the question is left out.
        if (league.ClassCount > 1) {
            // The box uses the sport's own word: with "Bowlers" as term 5, it asks about "bowlers"
            // under the title "RECLASSIFY BOWLERS".
            const std::string players = league.SportTerms[5];
            if (kit::Svc().MessageBox("Do you want to reclassify all " + LowerCaseText(players) + " now?" + CrLf,
                                      "RECLASSIFY " + UpperCaseText(players),
                                      kit::MbYesNo | kit::MbIconQuestion | kit::MbDefButton2 | kit::MbTaskModal) ==
                kit::IdYes) {
                ReclassifyAllPlayers(1);
            }
        }
    }
    // Comes after a possible reclassification, so the handicaps are worked out from the classes
    // the players end up in.
    RecalcHandicapsOnExit();
    OpenScheduleIfTeamsChanged();
    // A notification still queued for the grid finds the editor closed.
    teamsEditor.GridReady = 0;
    CloseForm(0);
}

void TeamsForm::OpenScheduleIfTeamsChanged() {
    WriteTraceLine("OpenScheduleIfTeamsChanged");
    // Compares with the count at opening, not with the number of additions, so an unchanged total
    // leaves the schedule alone.
    if (league.TeamCount == teamsEditor.TeamCountAtOpen) return;
    RebuildSchedule();
    // The rebuild changed the pairs per week and the odd-team flag: the setup file must agree with the schedule.
    SaveAllLeagueFiles();
    // The schedule form gets this form's owner as its own, because this form closes straight
    // afterwards.
    if (teamsFormCalls.ShowSchedule) teamsFormCalls.ShowSchedule(parentWidget(), 1, 0);
}

void TeamsForm::OnTeamsFormClose() {
    WriteTraceLine("OnTeamsFormClose");
    // Number 3 is Cancel, so the close box asks the same questions as the buttons.
    OnTeamsButton(3);
}

void TeamsForm::PostGridNotification(int notification, int row, int column) {
    // A typed change committed by moving the cursor raises both notifications for the same cell.
    if (!m_pending.empty() && m_pending.back().Row == row && m_pending.back().Column == column) return;
    m_pending.push_back({notification, row, column});
    // Handled after the grid has finished its own work on the event, never inside it.
    Post([this] {
        // The queue may have been emptied by InitTeamsForm after this call was posted.
        if (m_pending.empty()) return;
        // Copied and removed before it is handled, because handling a cell can raise new
        // notifications; those add to the same queue and could move its entries in memory.
        const PendingNotification next = m_pending.front();
        m_pending.erase(m_pending.begin());
        OnTeamsGridNotify(next.Notification, next.Row, next.Column);
    });
}

void TeamsForm::OnTeamsGridNotify(int notification, int row, int column) {
    WriteTraceLine("OnTeamsGridNotify");
    if (notification != CellChangedNotification && notification != CellLeftNotification) return;
    // A notification that arrives during a fill, a layout or the exit is dropped, not kept for
    // later.
    if (teamsEditor.GridReady != 1) return;
    OnTeamsCellChanged(*this, row, column);
}

void TeamsForm::resizeEvent(QResizeEvent* event) {
    kit::Form::resizeEvent(event);
    // The size a hidden form is given reaches it when it is first shown; only a visible form lays out.
    if (!isVisible() || (windowState() & Qt::WindowMinimized)) return;
    // Uses the client area, which is where the grid and the buttons stand, and not the outer
    // window size.
    OnTeamsFormSize(Client()->width(), Client()->height());
}

void TeamsForm::showEvent(QShowEvent* event) {
    // The first showing takes the size the main window's height gives; after that the window keeps the size the
    // user gives it, and a restored window the size it had.
    if (!m_sized) {
        m_sized = true;
        // The smallest size is measured from the controls as they now stand, after the phone box
        // got its final width.
        SetSmallestClient(SmallestTeamsClient());
        SizeGridForm(this, teamsEditor.GridFullWidth, teamsEditor.MainWindowHeight, 640);
        // Called directly, because a size given to a hidden form is not laid out by resizeEvent.
        OnTeamsFormSize(Client()->width(), Client()->height());
    }
    kit::Form::showEvent(event);
}

// The width must hold the rightmost label or the phone box, but is at least 640 units. Qt's
// right() is one less than the true edge, hence the + 1: a box at 656 with width 151 has right()
// 806 and ends at 807, and with the margin of 8 the client is 815 wide.
QSize TeamsForm::SmallestTeamsClient() const {
    int right = kit::ScaleFromDesigner(640);
    for (const QWidget* control : m_labels) right = std::max(right, control->geometry().right() + 1);
    right = std::max(right, m_phoneBox->geometry().right() + 1);
    int row = 0;
    for (const QWidget* button : m_buttons) row = std::max(row, button->height());
    // The grid keeps room for its header and a few rows (120 units), the buttons their row and margins.
    const int height = m_grid->y() + kit::ScaleFromDesigner(120 + 5 + 10) + row;
    return {right + kit::ScaleFromDesigner(8), height};
}

void TeamsForm::OnTeamsFormSize(int width, int height) {
    WriteTraceLine("OnTeamsFormSize");
    if (teamsEditor.GridReady != 1) return;
    // Resizing the grid can raise further events; with the flag at 0 they return at once and do
    // not start a layout inside this one. It goes back to 1 at the end, the value it must have had
    // to get this far.
    teamsEditor.GridReady = 0;
    LayOutGridForm(m_grid, {m_buttons.begin(), m_buttons.end()}, width, height, teamsEditor.GridFullWidth);
    ShowTeamsSummary();
    teamsEditor.GridReady = 1;
}

// Rows and columns are the grid's own, counted from 1, with row 0 for the headers.
std::string TeamsForm::CellText(int row, int column) const {
    return m_grid->Cell(row, column);
}

void TeamsForm::SetCellText(int row, int column, const std::string& text) {
    m_grid->SetCell(row, column, text);
}

void TeamsForm::HighlightRow(int row, bool on) {
    m_grid->HighlightRow(row, on);
}

void TeamsForm::CurrentCell(int& row, int& column) const {
    m_grid->CurrentCell(row, column);
}

void TeamsForm::SelectCell(int row, int column) {
    m_grid->SelectCell(row, column);
}

// Column 1 keeps its format and stays as it was; all later columns are locked. Columns 3 and 5 are
// aligned left and the others centred. SetupTeamsGrid undoes this, since it gives every column its
// format from the column table again.
void TeamsForm::LockColumnsForSwap() {
    WriteTraceLine("LockColumnsForSwap");
    for (int column = 2; column <= TeamsGridColumns; ++column) {
        // Starts from the column's present format, so its kind and list items survive the change.
        kit::GridColumnFormat format = m_grid->ColumnFormat(column);
        format.Locked = true;
        format.Alignment = column == 3 || column == 5 ? kit::GridAlignLeft : kit::GridAlignCentre;
        m_grid->SetColumnFormat(column, format);
    }
}

int ShowTeamsForm(QWidget* owner, int modal, int userValue) {
    WriteTraceLine("ShowTeamsForm");
    return kit::ShowForm<TeamsForm>(owner, modal, userValue);
}
