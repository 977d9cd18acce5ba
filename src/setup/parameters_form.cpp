// PARAMETERSFORM, the league parameters form.
#include "setup/parameters_form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

#include "base/hint_texts.h"
#include "base/startup_reset.h"
#include "base/trace.h"
#include "kit/cursor_and_message.h"
#include "kit/font_string.h"
#include "kit/help_window.h"
#include "kit/services.h"
#include "kit/tooltips.h"
#include "kit/up_down.h"
#include "setup/parameter_rows.h"
#include "setup/parameters_commit.h"
#include "setup/sport_edit_tables.h"
#include "setup/sports_form.h"
#include "store/league.h"
#include "store/sports_file.h"

// Runs the form whose six numeric rows and chosen sport define a new league. The working numbers
// live in m_rows; edits, up-downs and labels only display them. A typed number and an arrow click
// both end in OnParameterChange, which checks the row and then refreshes the row that depends on
// it. OK stores m_rows in the league and builds it, whereas a chosen sport goes into the league at
// once. The New Sport button opens its form through the function variable below, which can be
// exchanged.
std::function<int(QWidget* owner, int modal, int userValue)> parametersSportsForm = ShowSportsForm;
// The variable exists only so that its initialiser registers the reset, which points the function
// back to ShowSportsForm.
static const bool registered = AddStartupReset([] { parametersSportsForm = ShowSportsForm; });

namespace {

constexpr const char* BoldFont = "Segoe UI,-13,0,0,0,700,0,0,0,0,3,2,1,34";
constexpr const char* StarFont = "Segoe UI,-32,0,0,0,700,0,0,0,0,3,2,1,34";
constexpr int RowTops[ParameterRowCount] = {72, 96, 119, 144, 168, 192};
constexpr const char* DesignerRowCaptions[ParameterRowCount] = {"Teams", "Members", "Players",
                                                                "Subs",  "Weeks",   "Start Week "};

std::size_t At(int row) {
    return static_cast<std::size_t>(row);
}

}  // namespace

ParametersForm::ParametersForm(QWidget* owner, int user)
    : kit::Form(owner, "GENERAL LEAGUE SETUP PARAMETERS", 596, 280, user) {
    setObjectName("FORM_SCOREWARDEN_PARAMETERSFORM_CLASS");
}

QLabel* ParametersForm::AddStar(int x, int y) {
    QLabel* star = AddLabel("*", {x, y, 16, 32});
    kit::ApplyFont(star, StarFont);
    kit::SetTextColour(star, Qt::red);
    return star;
}

// Creates the controls with placeholder captions; InitParameterLimits replaces the row captions by
// the label words and their ranges. The progress bar starts hidden and appears only while a league
// is being built.
void ParametersForm::CreateControls() {
    SetHelpMenu(HelpContextId);
    const QColor navy(0, 0, 128);

    m_stars[0] = AddStar(7, 91);
    m_numbers[0] = AddLabel("&1.", {32, RowTops[0], 24, 20});
    m_sportName = AddLabel("Sport Name", {56, 8, 120, 32});
    kit::ApplyFont(m_sportName, BoldFont);
    m_rowLabels[0] = AddLabel("Teams", {120, RowTops[0], 450, 20});
    m_note = AddLabel("* = This value cannot be changed after you click the OK button without starting a new league.",
                      {8, 224, 376, 48}, {}, kit::Bordered);
    kit::ApplyFont(m_note, BoldFont);
    kit::SetTextColour(m_note, Qt::red);
    m_sportList = AddCombo({56, 34, 320, 23}, [this] { OnSportSelected(); });
    // Choosing a sport puts every row back to its start value: neither a key nor the wheel on the closed list chooses.
    m_sportList->SetClosedListKeys(kit::ComboBox::ClosedListKeys::Ignored);
    m_ok = AddButton("OK", {416, 232, 40, 32}, [this] { OnParametersButton(0); });
    m_newSport = AddButton("New Sport", {400, 26, 72, 32}, [this] { OnParametersButton(1); });
    for (int row = 1; row < ParameterRowCount; ++row)
        m_numbers[At(row)] = AddLabel("&" + std::to_string(row + 1) + ".", {32, RowTops[row], 24, 20});
    for (int row = 0; row < ParameterRowCount; ++row) {
        // The row is captured by value, so each edit's handler keeps its own row number after the
        // loop has moved on.
        m_edits[At(row)] = AddEdit(
            "", {56, RowTops[row], 40, 24}, [this, row] { OnParameterChange(row); }, kit::AlignRight);
    }
    for (int row = 0; row < ParameterRowCount; ++row) {
        kit::UpDown* upDown = AddUpDown({96, RowTops[row], 18, 24});
        upDown->OnScroll = [this, row](int code, int position) { OnParameterSpin(row, code, position); };
        m_upDowns[At(row)] = upDown;
    }
    for (int row = 1; row < ParameterRowCount; ++row)
        m_rowLabels[At(row)] = AddLabel(DesignerRowCaptions[row], {120, RowTops[row], 450, 20});
    for (QLabel* label : m_rowLabels) {
        kit::ApplyFont(label, BoldFont);
        kit::SetTextColour(label, navy);
    }
    m_stars[1] = AddStar(7, 114);
    m_stars[2] = AddStar(7, 186);
    m_progress = AddProgress({184, 8, 384, 16}, 1, 100, kit::Hidden);
}

int ParametersForm::InitParametersForm() {
    WriteTraceLine("InitParametersForm");
    InitParameterLimits();
    m_sportList->setFocus();
    return 0;
}

// Runs when the form opens and again after a sport is chosen. It reloads every row from the
// league, so numbers typed but not yet committed are lost.
void ParametersForm::InitParameterLimits() {
    WriteTraceLine("InitParameterLimits");
    for (int row = 0; row < ParameterRowCount; ++row) {
        m_rows.EditValues[At(row)] = 0;
        m_rows.EditMinimums[At(row)] = 0;
        m_rows.EditMaximums[At(row)] = 0;
        m_rows.EditDefaults[At(row)] = 0;
        m_rows.EditLabels[At(row)].clear();
    }
    m_progress->hide();
    FillSportList();
    if (program.ToolTips != 0) {
        AddToolTip(this, ControlId(m_newSport), "Click here to add a new sport to the program");
        AddToolTip(this, ControlId(m_sportName), "Select a sport from the list");
        AddToolTip(this, ControlId(m_sportList), "Select a sport from the list");
        AddToolTip(this, 0, PressF1Hint + " " + ConsultOfficersHint);
    }
    // Members must come before Players, whose maximum may be the Members value just loaded. Start
    // Week may precede Weeks because its limit is taken from the league.
    for (int row : {TeamsRow, MembersRow, PlayersRow, SubsRow, StartWeekRow, WeeksRow}) {
        PrepareParameterRow(m_rows, row);
        SetParameterField(row);
    }
}

// Clamps first, so that the edit, the up-down and the label all show one agreed value and range.
void ParametersForm::SetParameterField(int row) {
    WriteTraceLine("SetParameterField");
    ClampParameterRow(m_rows, row);
    const int value = m_rows.EditValues[At(row)];
    const int minimum = m_rows.EditMinimums[At(row)];
    const int maximum = m_rows.EditMaximums[At(row)];
    m_edits[At(row)]->setText(QString::number(value));
    kit::UpDown* upDown = m_upDowns[At(row)];
    upDown->SetRange(minimum, maximum);
    upDown->SetPosition(value);
    // Without label words the caption given at creation stays.
    if (!m_rows.EditLabels[At(row)].empty())
        SetText(ControlId(m_rowLabels[At(row)]),
                BuildParameterRangeLabel(m_rows.EditLabels[At(row)], minimum, maximum));
}

// The accepted number is written back even if the text was valid, so the edit shows exactly what
// the row holds; after a refused entry it shows the previous number again.
void ParametersForm::ValidateParameterField(int row) {
    WriteTraceLine("ValidateParameterField");
    const int value = TakeParameterNumber(m_rows, row, Text(ControlId(m_edits[At(row)])));
    m_edits[At(row)]->setText(QString::number(value));
    m_upDowns[At(row)]->SetPosition(value);
}

// Lowering Members from 5 to 3 with Players at 4 brings Players down to 3 and its label to "(1 to
// 3)". The results of the two Apply functions are not used, because the dependent row's range and
// label must be redrawn even when its value stays. Rows other than Members and Weeks affect no
// other row.
void ParametersForm::OnParameterChange(int row) {
    WriteTraceLine("OnParameterChange");
    ValidateParameterField(row);
    int dependent = -1;
    if (row == MembersRow) {
        ApplyMembersLimit(m_rows);
        dependent = PlayersRow;
    } else if (row == WeeksRow) {
        ApplyWeeksLimit(m_rows);
        dependent = StartWeekRow;
    }
    if (dependent < 0) return;
    const int value = m_rows.EditValues[At(dependent)];
    const int minimum = m_rows.EditMinimums[At(dependent)];
    const int maximum = m_rows.EditMaximums[At(dependent)];
    m_edits[At(dependent)]->setText(QString::number(value));
    // The up-down follows the lowered value too, so the next arrow steps from what the edit shows.
    m_upDowns[At(dependent)]->SetRange(minimum, maximum);
    m_upDowns[At(dependent)]->SetPosition(value);
    SetText(ControlId(m_rowLabels[At(dependent)]),
            BuildParameterRangeLabel(m_rows.EditLabels[At(dependent)], minimum, maximum));
}

void ParametersForm::OnParameterSpin(int row, int scrollCode, int position) {
    WriteTraceLine("OnParameterSpin");
    // Positions reported while the arrow is still scrolling are ignored; only the final one is
    // checked and passed on to the dependent row.
    if (scrollCode != kit::UpDown::EndScroll) return;
    // The position goes through the edit's text because OnParameterChange reads the number from
    // there, so both ways of input obey the same limits.
    m_edits[At(row)]->setText(QString::number(position));
    OnParameterChange(row);
}

// Sports count from 1 and list items from 0, so sport 3 is item 2. That only holds while every
// sport up to the count gets an item, in order.
void ParametersForm::FillSportList() {
    WriteTraceLine("FillSportList");
    m_sportList->clear();
    // A damaged setup file's count never lists more than the sports file can hold.
    const int count = std::min(league.SportCount, MaxSport);
    for (int sport = 1; sport <= count; ++sport) {
        LoadListedSport(sport);
        m_sportList->AddItem(league.SportTerms[0]);
    }
    // The loop leaves the last listed sport's terms in the league, so the league's own sport has
    // to be read again afterwards.
    ReadSportRecord(league.LeagueSport);
    m_sportList->Select(league.LeagueSport - 1);
}

// Takes effect without waiting for OK: the league's sport changes here and all rows start over.
// With nothing selected the current sport is used, and a number outside 1 to SportCount changes
// nothing.
void ParametersForm::OnSportSelected() {
    WriteTraceLine("OnSportSelected");
    const int selected = m_sportList->Selected();
    const int sport = selected >= 0 ? selected + 1 : league.LeagueSport;
    if (sport < 1 || sport > league.SportCount) return;
    league.LeagueSport = sport;
    ReadSportRecord(sport);
    m_sportList->Select(league.LeagueSport - 1);
    InitParameterLimits();
}

void ParametersForm::OnParametersButton(int index) {
    WriteTraceLine("OnParametersButton");
    if (index == 1) {
        // Opened as a modal form, so the list is refilled only after it has closed and then
        // includes a sport added there. The parameters form itself stays open.
        if (parametersSportsForm) parametersSportsForm(parentWidget(), 1, 0);
        FillSportList();
        return;
    }
    if (index != 0) return;
    BusyCursorOn();
    // Takes the rows' checked values, not the texts in the edits. The new sizes must be in the
    // league before the build below reads them.
    StoreParameterValues(m_rows);
    // Shown before the build because creating the teams and substitutes moves it.
    m_progress->show();
    BuildLeagueFromParameters();
    // The normal cursor is back before the message box waits for the user.
    BusyCursorOff();
    kit::Svc().MessageBox(CompletingSetupText, CompletingSetupCaption,
                          kit::MbOk | kit::MbTaskModal | kit::MbSetForeground);
    CloseForm(0);
}

// The close box acts like the OK button: it also stores the rows, builds the new league and shows
// the message.
void ParametersForm::OnParametersClose() {
    WriteTraceLine("OnParametersClose");
    OnParametersButton(0);
}

// Other commands are ignored here and are not passed on to the base form.
void ParametersForm::OnParametersCommand(int command) {
    WriteTraceLine("OnParametersCommand");
    if (command == 6001) kit::OpenHelp(HelpContextId);
}

int ShowParametersForm(QWidget* owner, int modal, int userValue) {
    WriteTraceLine("ShowParametersForm");
    return kit::ShowForm<ParametersForm>(owner, modal, userValue);
}
