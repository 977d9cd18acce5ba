// SPLITSEASONFORM, the split-season form. Only its working values change while it is open; OK stores the sessions
// and the reset scope into the league header, which reaches the setup file with the league's next save.
#include "rules/split_season_form.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <array>

#include "base/center_window_ui.h"
#include "base/program_icon_ui.h"
#include "base/startup_reset.h"
#include "base/trace.h"
#include "kit/font_string.h"
#include "kit/help_window.h"
#include "kit/qt_text.h"
#include "kit/services.h"
#include "kit/tooltips.h"
#include "kit/up_down.h"
#include "rules/split_season_rows.h"
#include "rules/stat_reset_form.h"
#include "store/league.h"

// Builds and runs a dialog of twelve session rows, row r standing for session r + 1. The weeks,
// their limits and the session count live in m_values, while the reset marks and the scope are
// held only by their check boxes and option buttons until OK reads them. CreateControls has to run
// before InitSplitSeasonForm, which fills the controls from the league. A changed week, typed or
// scrolled, passes through ValidateSessionStartWeek into m_values, and RecalcSessionRows then
// recounts the sessions and refreshes rows 1 to 11. OK hands everything to CommitSplitSeason;
// Cancel and the close box leave without that call.
StatResetFormOpener statResetFormOpener = ShowStatResetForm;
// Registered while the program's statics are initialised, after the opener above because
// definition order holds within one source file. Running the reset puts the real form back if
// another opener was assigned.
static const bool registered = AddStartupReset([] { statResetFormOpener = ShowStatResetForm; });

namespace {

constexpr const char* RegularFont = "Segoe UI,-12,0,0,0,400,0,0,0,0,3,2,1,34";
constexpr const char* BoldFont = "Segoe UI,-12,0,0,0,700,0,0,0,0,3,2,1,34";
constexpr const char* HeadingFont = "Segoe UI,-12,0,0,0,700,0,1,0,0,3,2,1,34";
constexpr const char* CountFont = "Segoe UI,-13,0,0,0,700,0,0,0,0,3,2,1,34";
const QColor DarkBlue(0, 0, 128);
const QColor LightCyan(128, 255, 255);
const QColor OpenWeekColour(255, 0, 0);
const QColor LockedWeekColour(255, 255, 255);
constexpr int HelpContentsCommand = 6001;

// The left edge of a row's block: sessions 1-6 on the left, 7-12 on the right.
int BlockLeft(int row) {
    // Callers pair this with Rows.Top(row % 6): row 7 gets left edge 218 and the height of row 1,
    // which puts session 8 second in the right block.
    return row < 6 ? 14 : 218;
}
// Two blocks of six session rows side by side.
constexpr kit::RowLayout Rows{82, 28};

// InitSplitSeasonForm joins this start with ending k for scope option k, so the endings must keep
// the order of the option buttons.
constexpr const char* ScopeTipStart = "Reset stats at splits for ";
constexpr const char* ScopeTipEnds[3] = {"teams only", "players only", "teams and players"};

}  // namespace

SplitSeasonForm::SplitSeasonForm(QWidget* owner, int user)
    : kit::Form(owner, "SPLIT SEASON SCORING SETUP", 420, 408, user) {
    setObjectName("FORM_SCOREWARDEN_SPLITSEASONFORM_CLASS");
}

void SplitSeasonForm::CreateControls() {
    SetHelpMenu(HelpContextId);
    // The vectors get their full size first because the controls are stored by index and out of
    // order: button 2 comes before button 0, and row 0 after row 11. Storing into an unsized
    // vector would write past its end.
    m_buttons.assign(3, nullptr);
    m_startWeekEdits.assign(SessionRowCount, nullptr);
    m_startWeekSpins.assign(SessionRowCount, nullptr);
    m_resetStatsChecks.assign(SessionRowCount, nullptr);
    m_resetClassChecks.assign(SessionRowCount, nullptr);
    m_scopeOptions.assign(3, nullptr);
    m_headings.assign(12, nullptr);
    m_statusLabels.assign(2, nullptr);
    m_sessionLabels.assign(SessionRowCount, nullptr);

    // Creation order is the tab order.
    m_buttons[2] = AddButton("Customize Stat Resets", {139, 334, 141, 28}, [this] { OnSplitSeasonButton(2); });
    // Row 0 is left for later: its edit and up-down are disabled and take no part in tabbing,
    // which runs from the customize button through rows 1 to 11 and the scope options to OK and
    // Cancel.
    for (int row = 1; row < SessionRowCount; ++row) AddRow(row);
    for (int k = 0; k < 3; ++k) {
        m_scopeOptions[static_cast<std::size_t>(k)] = AddOption(k == 0   ? "Teams Only"
                                                                : k == 1 ? "Players Only"
                                                                         : "Teams and Players",
                                                                {140, 272 + 18 * k, 140, 16}, 1);
    }
    m_buttons[0] = AddButton("OK", {14, 372, 48, 28}, [this] { OnSplitSeasonButton(0); });
    m_buttons[1] = AddButton("Cancel", {358, 372, 48, 28}, [this] { OnSplitSeasonButton(1); });

    const int left = BlockLeft(0);
    const int right = BlockLeft(6);
    AddHeading(1, "Week", {left + 50, 62, 44, 16}, true);
    AddHeading(2, "Stats", {left + 114, 62, 40, 16}, true);
    AddHeading(3, "Class", {left + 150, 62, 40, 16}, true);
    AddHeading(4, "Session", {right - 4, 62, 52, 16}, true);
    AddHeading(5, "Week", {right + 50, 62, 44, 16}, true);
    AddHeading(6, "Stats", {right + 114, 62, 40, 16}, true);
    AddHeading(7, "Class", {right + 150, 62, 40, 16}, true);
    AddHeading(8, "Start", {left + 37, 44, 70, 16}, false);
    AddHeading(9, "-- Reset --", {left + 112, 44, 80, 16}, false);
    AddHeading(10, "Start", {right + 37, 44, 70, 16}, false);
    AddHeading(11, "-- Reset --", {right + 112, 44, 80, 16}, false);

    AddRow(0);
    // InitSplitSeasonForm replaces the text of both status labels, and RecalcSessionRows that of
    // the count label, so the wording given at creation does not last.
    m_statusLabels[1] = AddLabel("Position Weeks: None", {10, 22, 400, 18}, {}, kit::AlignCentre);
    for (int row = 1; row < SessionRowCount; ++row) {
        QLabel* number =
            AddLabel(std::to_string(row + 1), {BlockLeft(row), Rows.Top(row % 6), 44, 24}, {}, kit::AlignCentre);
        kit::ApplyFont(number, BoldFont);
        m_sessionLabels[static_cast<std::size_t>(row)] = number;
    }
    // AddRow stops before the boxes for row 0, so they are made here. They are disabled and
    // checked, and the loops over the rows start at 1, so OK reads both marks of session 1 as
    // true.
    m_resetStatsChecks[0] = AddCheck("", {left + 124, Rows.Top(0) + 2, 20, 20}, {}, kit::Disabled);
    m_resetClassChecks[0] = AddCheck("", {left + 160, Rows.Top(0) + 2, 20, 20}, {}, kit::Disabled);
    m_resetStatsChecks[0]->setChecked(true);
    m_resetClassChecks[0]->setChecked(true);
    m_scopeFrame = AddGroupBox("Stat Reset Option", {130, 254, 160, 76});
    m_sessionLabels[0] = AddLabel("1", {left, Rows.Top(0), 44, 24}, {}, kit::AlignCentre);
    kit::ApplyFont(m_sessionLabels[0], BoldFont);
    m_statusLabels[0] = AddLabel("Week 4 of 9 -- Session 1", {10, 4, 400, 18}, {}, kit::AlignCentre);
    AddHeading(0, "Session", {left - 4, 62, 52, 16}, true);
    m_countLabel = AddLabel("Sessions: 11", {150, 376, 120, 20}, {}, kit::AlignCentre);
    kit::ApplyFont(m_countLabel, CountFont);
    kit::SetColors(m_countLabel, palette().color(QPalette::WindowText), LightCyan);

    for (QLabel* status : m_statusLabels) {
        kit::ApplyFont(status, BoldFont);
        kit::SetColors(status, DarkBlue, palette().color(QPalette::Window));
        status->setAutoFillBackground(false);
    }
    for (QPushButton* button : m_buttons) kit::ApplyFont(button, RegularFont);
    for (QRadioButton* option : m_scopeOptions) kit::ApplyFont(option, RegularFont);
    kit::ApplyFont(m_scopeFrame, RegularFont);
    m_buttons[2]->setFocus();
    setWindowIcon(ScorewardenIcon());
    CENTERWINDOW(this);
}

// Row r: its start-week edit, its up-down and its two boxes (row 0's edit and up-down disabled).
void SplitSeasonForm::AddRow(int row) {
    const auto r = static_cast<std::size_t>(row);
    const int left = BlockLeft(row);
    const int top = Rows.Top(row % 6);
    const unsigned locked = row == 0 ? kit::Disabled : kit::StyleNone;
    // The row is captured by value, so each edit keeps reporting its own row after the loop that
    // created it has moved on.
    QLineEdit* edit = AddEdit(
        row == 0 ? "1" : "99", {left + 50, top, 44, 24}, [this, row] { ValidateSessionStartWeek(row); },
        kit::AlignRight | locked);
    edit->setTextMargins(0, 0, 0, 0);
    kit::ApplyFont(edit, RegularFont);
    edit->installEventFilter(this);
    m_startWeekEdits[r] = edit;
    kit::UpDown* spin = AddUpDown({left + 94, top, 19, 24}, locked);
    // A provisional range: ShowRowWeek sets the real limits for rows 1 to 11. Filling and
    // recalculating both skip row 0, which therefore stays at week 1.
    spin->SetRange(1, 100);
    spin->SetPosition(1);
    spin->OnScroll = [this, row](int code, int position) { OnSessionStartSpin(row, code, position); };
    m_startWeekSpins[r] = spin;
    if (row == 0) return;
    m_resetStatsChecks[r] = AddCheck("", {left + 124, top + 2, 20, 20});
    m_resetClassChecks[r] = AddCheck("", {left + 160, top + 2, 20, 20});
}

void SplitSeasonForm::AddHeading(int index, const char* text, kit::Place place, bool underlined) {
    QLabel* heading = AddLabel(text, place, {}, kit::AlignCentre);
    kit::ApplyFont(heading, underlined ? HeadingFont : BoldFont);
    m_headings[static_cast<std::size_t>(index)] = heading;
}

bool SplitSeasonForm::eventFilter(QObject* watched, QEvent* event) {
    // A start-week edit selects its whole text when it receives the focus, however it receives it.
    if (event->type() == QEvent::FocusIn) {
        // The selection waits for the event loop because a mouse click gives the focus first and
        // then places the cursor, which would undo an immediate selectAll. With the edit as the
        // timer's context, the call is dropped if the edit is destroyed before it runs.
        if (auto* edit = qobject_cast<QLineEdit*>(watched)) QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
    }
    return kit::Form::eventFilter(watched, event);
}

// Copies row r from m_values to its controls, so a new week must be stored there first or the old
// one reappears. The limits go in before the position, so the position is set under the row's own
// range.
void SplitSeasonForm::ShowRowWeek(int row) {
    const auto r = static_cast<std::size_t>(row);
    m_startWeekEdits[r]->setText(QString::number(m_values.EditValues[r]));
    m_startWeekSpins[r]->SetRange(m_values.EditMinimums[r], m_values.EditMaximums[r]);
    m_startWeekSpins[r]->SetPosition(m_values.EditValues[r]);
}

int SplitSeasonForm::InitSplitSeasonForm() {
    WriteTraceLine("InitSplitSeasonForm");
    const bool tips = program.ToolTips != 0;
    LoadSessionRows(m_values);
    m_statusLabels[0]->setText(kit::ToQt(SplitSeasonStatusText()));
    m_statusLabels[1]->setText(kit::ToQt(PositionWeeksText()));
    for (int row = 1; row < SessionRowCount; ++row) {
        const auto r = static_cast<std::size_t>(row);
        ShowRowWeek(row);
        // The stored marks are set for rows 1 to 11 whatever their use; the recalculation at the
        // end clears those beyond the first unused row.
        m_resetStatsChecks[r]->setChecked(StoredSessionResets(row));
        m_resetClassChecks[r]->setChecked(league.SessionResetClass[r] != 0);
        if (tips) {
            AddToolTip(this, ControlId(m_resetStatsChecks[r]), "Check to reset statistics at session start");
            AddToolTip(this, ControlId(m_resetClassChecks[r]), "Check to reset classifications at session start");
            AddToolTip(this, ControlId(m_startWeekEdits[r]), "The week number this session starts");
        }
    }
    if (tips) {
        AddToolTip(this, ControlId(m_buttons[0]), "Save split season setup and exit form");
        AddToolTip(this, ControlId(m_buttons[1]), "Exit form with no changes");
        AddToolTip(this, ControlId(m_scopeFrame), "Option for stat resets at splits");
        AddToolTip(this, ControlId(m_countLabel), "The number of scheduled sessions");
        AddToolTip(this, ControlId(m_statusLabels[0]), "Current Information");
        AddToolTip(this, ControlId(m_statusLabels[1]), "Start session and reset stats after these?");
        for (std::size_t k = 0; k < 3; ++k)
            AddToolTip(this, ControlId(m_scopeOptions[k]), std::string(ScopeTipStart) + ScopeTipEnds[k]);
    }
    // The stored scope serves directly as an index, so it has to be 0, 1 or 2.
    m_scopeOptions[static_cast<std::size_t>(StoredResetScope())]->setChecked(true);
    RecalcSessionRows();
    return 0;
}

// Brings rows 1 to 11 and the scope controls into line with m_values. The recount comes first
// because the weeks shown, the open rows and the count label are all read from its result.
void SplitSeasonForm::RecalcSessionRows() {
    WriteTraceLine("RecalcSessionRows");
    RecountSessionRows(m_values);
    const QColor buttonFace = m_resetStatsChecks[0]->palette().color(QPalette::Button);
    for (int row = 1; row < SessionRowCount; ++row) {
        const auto r = static_cast<std::size_t>(row);
        ShowRowWeek(row);
        const bool open = IsSessionRowOpen(m_values, row);
        for (QWidget* control : std::array<QWidget*, 4>{m_startWeekEdits[r], m_startWeekSpins[r], m_resetStatsChecks[r],
                                                        m_resetClassChecks[r]})
            control->setEnabled(open);
        kit::SetColors(m_startWeekEdits[r], open ? OpenWeekColour : LockedWeekColour, buttonFace);
        // The first unused row keeps its marks for a session added there; the rows after it lose theirs.
        if (m_values.FormState[0] < row) {
            // With a count of 3, rows 0 to 2 are in use and row 3 is the first unused one: 3 < 3
            // fails and its marks stay, while rows 4 to 11 are cleared. A cleared mark does not
            // return when the count grows again; the user has to set it anew.
            m_resetStatsChecks[r]->setChecked(false);
            m_resetClassChecks[r]->setChecked(false);
        }
    }
    m_countLabel->setText(kit::ToQt(SessionCountText(m_values)));
    // The scope matters only from two sessions on. With one session the options are disabled but
    // keep their choice, which OK still passes on.
    const bool split = m_values.FormState[0] > 1;
    m_scopeFrame->setEnabled(split);
    for (QRadioButton* option : m_scopeOptions) option->setEnabled(split);
}

// Takes the week that CheckedSessionStartWeek returns for the typed text, whether or not the text
// was within limits; the flag only adds a beep. Since one row's week can affect the count and the
// other rows, the whole form is recalculated afterwards.
void SplitSeasonForm::ValidateSessionStartWeek(int row) {
    WriteTraceLine("ValidateSessionStartWeek");
    if (row < 0 || row >= SessionRowCount) return;
    const auto r = static_cast<std::size_t>(row);
    bool outOfLimits = false;
    const int week = CheckedSessionStartWeek(m_values, row, kit::FromQt(m_startWeekEdits[r]->text()), outOfLimits);
    if (outOfLimits) kit::Svc().Beep();
    m_values.EditValues[r] = week;
    ShowRowWeek(row);
    RecalcSessionRows();
}

void SplitSeasonForm::OnSessionStartSpin(int row, int scrollCode, int position) {
    WriteTraceLine("OnSessionStartSpin");
    if (row < 0 || row >= SessionRowCount || scrollCode != kit::UpDown::EndScroll) return;
    // The position goes through the edit so that a scroll meets the same check as typing. Position
    // 7 is written as " 7", and ShowRowWeek then rewrites the accepted week without the space.
    m_startWeekEdits[static_cast<std::size_t>(row)]->setText(" " + QString::number(position));
    ValidateSessionStartWeek(row);
}

void SplitSeasonForm::OnSplitSeasonButton(int button) {
    WriteTraceLine("OnSplitSeasonButton");
    if (button == 0) {
        // Recalculating before the boxes are read ensures that marks on rows past the first unused
        // one are already cleared and do not reach the commit.
        RecalcSessionRows();
        std::array<bool, SessionRowCount> stats{};
        std::array<bool, SessionRowCount> classes{};
        for (std::size_t r = 0; r < SessionRowCount; ++r) {
            stats[r] = m_resetStatsChecks[r]->isChecked();
            classes[r] = m_resetClassChecks[r]->isChecked();
        }
        // Scope 2, teams and players, stands if no option is checked.
        int scope = 2;
        for (int k = 0; k < 3; ++k) {
            if (m_scopeOptions[static_cast<std::size_t>(k)]->isChecked()) scope = k;
        }
        CommitSplitSeason(m_values, stats, classes, scope);
        CloseForm(0);
    } else if (button == 1) {
        CloseForm(0);
    } else if (button == 2) {
        // The split-season form stays open behind this call, and its uncommitted weeks and marks
        // are left as they are.
        statResetFormOpener(this, 1, 0);
    }
}

// The close box acts like Cancel: the working values are dropped without a question to the user.
void SplitSeasonForm::OnSplitSeasonClose() {
    WriteTraceLine("OnSplitSeasonClose");
    CloseForm(0);
}

void SplitSeasonForm::OnSplitSeasonCommand(int commandId) {
    WriteTraceLine("OnSplitSeasonCommand");
    // Other menu commands are ignored here.
    if (commandId == HelpContentsCommand) kit::OpenHelp(HelpContextId);
}

int ShowSplitSeasonForm(QWidget* owner, int modal, int userValue) {
    WriteTraceLine("ShowSplitSeasonForm");
    return kit::ShowForm<SplitSeasonForm>(owner, modal, userValue);
}
