// STATEDITORFORM, the statistics editor. Handlers that change the row, session, extra statistic or sex only
// mark the display pending; the form's command step shows the row before the next command is handled.
#include "weekly/stat_editor_form.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <cmath>

#include "base/center_window_ui.h"
#include "base/trace.h"
#include "kit/colours.h"
#include "kit/font_string.h"
#include "kit/qt_text.h"
#include "kit/services.h"
#include "kit/up_down.h"
#include "store/backup.h"
#include "store/league.h"
#include "store/league_helpers.h"
#include "store/statistics_file.h"
#include "weekly/raw_score_edits.h"
#include "weekly/raw_scores_form.h"

namespace {

// Lets the user view and change the statistics of one bowler, team or substitute at a time, in a
// chosen session. The selector handlers put the wanted row in StatRowName and mark the display
// pending; ShowStatRow then copies that row of league.StatTable into m_tables and fills the
// controls. Control events go through RunCommand, which shows a pending row before the handler
// acts, so an edit applies to the row on screen. StatReady is 0 while a row is being shown, and
// the handlers do nothing during that time.
constexpr const char* ListFont = "Segoe UI,-13,0,0,0,700,0,0,0,0,3,2,1,34";
constexpr const char* LargeFont = "Segoe UI,-16,0,0,0,700,0,0,0,0,3,2,1,34";
constexpr const char* SmallFont = "Segoe UI,-12,0,0,0,400,0,0,0,0,3,2,1,34";
const QColor FormColour(255, 255, 191);
const QColor DarkRed(196, 0, 0);
const QColor Red(255, 0, 0);

// Rows top to bottom: the left column's columns, then the right column's.
constexpr int LeftColumns[9] = {0, 2, 4, 6, 1, 3, 5, 13, 17};
// The position in either list is the row on the form, so column 12 stands in row 2 of the right
// side. Together the two lists hold columns 0 to 17 once each; ColumnRowTop and the captions
// depend on that.
constexpr int RightColumns[9] = {7, 15, 12, 10, 14, 11, 8, 9, 16};
constexpr kit::RowLayout Rows{134, 28};

// Turns a statistic into an arrow position. Values beyond the int range are held at its ends,
// because converting them directly would be undefined.
int RoundedPosition(float value) {
    const double rounded = std::nearbyint(static_cast<double>(value));
    // Written as a negated comparison so that a NaN, which compares false, also ends here.
    if (!(rounded >= INT_MIN)) return INT_MIN;
    if (rounded > INT_MAX) return INT_MAX;
    return static_cast<int>(rounded);
}

// The top of the row that shows a column's value.
int ColumnRowTop(int column) {
    for (int k = 0; k < 9; ++k)
        if (LeftColumns[k] == column || RightColumns[k] == column) return Rows.Top(k);
    return Rows.Top(0);
}

}  // namespace

StatEditorForm::StatEditorForm(QWidget* owner, int user)
    : kit::Form(owner, "INDIVIDUAL AND TEAM STATISTICS EDITOR", 632, 488, user) {
    setObjectName("FORM_SCOREWARDEN_STATEDITORFORM_CLASS");
    setSizeGripEnabled(true);
    kit::SetBackgroundColour(this, FormColour);
}

// Builds the edit and arrows of one column and files both under the column number. The vectors
// must already have their full size, and the handlers capture the column by value because they run
// long after this call.
void StatEditorForm::AddStatRow(int column, int x, int y) {
    const auto c = static_cast<std::size_t>(column);
    QLineEdit* edit = AddEdit(
        std::to_string(column), {x, y, 70, 26},
        [this, column] { RunCommand([this, column] { OnStatEditDone(column); }); }, kit::AlignRight);
    kit::ApplyFont(edit, LargeFont);
    kit::SetTextColour(edit, DarkRed);
    m_edits[c] = edit;
    kit::UpDown* upDown = AddUpDown({x + 72, y, 18, 26});
    // A provisional range; ShowStatValue sets the column's real limits when a row is shown.
    upDown->SetRange(1, 100);
    upDown->SetPosition(1);
    upDown->OnScroll = [this, column](int code, int position) {
        // Holding an arrow down sends many scroll codes; acting on the last one commits the value
        // once.
        if (code != kit::UpDown::EndScroll) return;
        RunCommand([this, column, code, position] { OnStatUpDown(column, code, position); });
    };
    m_upDowns[c] = upDown;
}

void StatEditorForm::CreateControls() {
    SetHelpMenu(HelpContextId);
    const QColor windowText = palette().color(QPalette::WindowText);
    // Entries 0 to 17 belong to the statistics columns and the next one to the extra statistic.
    // The labels have four more, 19 to 22, for the headings of the team, name, session and extra
    // lists.
    m_edits.assign(19, nullptr);
    m_upDowns.assign(19, nullptr);
    m_labels.assign(23, nullptr);

    m_petersonNote = AddLabel("Peterson Bonus Points not included in \"Points Won\"", {232, 430, 250, 38}, {},
                              kit::AlignCentre | kit::Bordered);
    m_petersonNote->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    kit::ApplyFont(m_petersonNote, SmallFont);
    kit::SetColors(m_petersonNote, windowText, palette().color(QPalette::ToolTipBase));

    // The order of creation gives the number that OnStatSelector switches on: 0 team, 1 bowler or
    // substitute, 2 session. The extra statistic list is appended later as 3, so a list inserted
    // between them would shift the handlers.
    const kit::Place comboPlaces[3] = {{150, 28, 250, 24}, {150, 80, 250, 24}, {520, 28, 70, 24}};
    for (int i = 0; i < 3; ++i) {
        kit::ComboBox* combo = AddCombo(comboPlaces[i], [this, i] { RunCommand([this, i] { OnStatSelector(i); }); });
        combo->setMaxVisibleItems(12);
        kit::ApplyFont(combo, ListFont);
        m_combos.push_back(combo);
    }
    for (int k = 0; k < 9; ++k) AddStatRow(LeftColumns[k], 14, Rows.Top(k));
    for (int k = 0; k < 9; ++k) AddStatRow(RightColumns[k], 320, Rows.Top(k));
    // Without extra statistics the controls are still created, only hidden, so code that indexes
    // the lists and edits finds them in place.
    const unsigned extraStyle = league.ExtraStatCount > 0 ? kit::StyleNone : kit::Hidden;
    kit::ComboBox* extraList = AddCombo(
        {104, 392, 80, 24}, [this] { RunCommand([this] { OnStatSelector(3); }); }, extraStyle);
    extraList->setMaxVisibleItems(12);
    kit::ApplyFont(extraList, ListFont);
    m_combos.push_back(extraList);
    AddStatRow(StatExtraEdit, 190, 391);
    m_edits[StatExtraEdit]->setText("18");
    m_edits[StatExtraEdit]->setVisible(extraStyle == kit::StyleNone);
    m_upDowns[StatExtraEdit]->setVisible(extraStyle == kit::StyleNone);

    // Option 0 is male and option 1 female, the reverse of the stored values, which are 1 for male
    // and 0 for female.
    m_sexOptions.push_back(
        AddOption("Male", {32, 444, 90, 22}, 1, [this] { RunCommand([this] { OnStatSexOption(0); }); }));
    m_sexOptions.push_back(
        AddOption("Female", {126, 444, 90, 22}, 1, [this] { RunCommand([this] { OnStatSexOption(1); }); }));
    kit::SetTextColour(m_sexOptions[0], Red);
    m_ok = AddButton("O&K", {562, 442, 50, 24}, [this] { RunCommand([this] { OnStatEditorOK(); }); });
    kit::ApplyFont(m_ok, SmallFont);
    const char* const kinds[3] = {"B&owler", "T&eam", "S&ub"};
    for (int i = 0; i < 3; ++i) {
        QRadioButton* option = AddOption(kinds[i], {20, 26 + 26 * i, 110, 22}, 2,
                                         [this, i] { RunCommand([this, i] { OnStatRowKind(i); }); });
        kit::SetTextColour(option, Red);
        m_kindOptions.push_back(option);
    }
    m_kindGroup = AddGroupBox("Stats &For", {8, 6, 132, 104});
    m_sexGroup = AddGroupBox("Se&x", {20, 422, 204, 50});
    kit::SetTextColour(m_kindGroup, Qt::black);

    // Indexed by column number, not by row. InitStatEditorForm replaces these captions with the
    // texts from StatLabelTexts.
    static const char* const designerCaptions[18] = {
        "High Scratch Game",   "Scratch Games over 200",  "High Scratch Series", "Scratch Series Over 500",
        "High Handicap Game",  "Scratch Series Over 600", "High Scratch Series", "Points Won",
        "Starting Average",    "% Improvement in Avg",    "Total Scratch Pins",  "Current Average",
        "Total Handicap Pins", "Current Handicap",        "Games Bowled",        "Points Lost",
        "Team Standing",       "Classification"};
    auto addRowLabel = [this](int column) {
        // Each label starts 2 pixels right of its arrows: on the left 14 + 72 + 18 = 104 gives
        // 106, on the right 320 + 72 + 18 = 410 gives 412.
        const int x =
            std::find(std::begin(RightColumns), std::end(RightColumns), column) != std::end(RightColumns) ? 412 : 106;
        const std::string caption = column < 18 ? designerCaptions[column] : "Extra Statistic Desc.";
        const kit::Place place =
            column == StatExtraEdit ? kit::Place{282, 394, 230, 22} : kit::Place{x, ColumnRowTop(column) + 3, 206, 22};
        QLabel* label = AddLabel(caption, place);
        // A long caption is cut at the edge, never wrapped over the next row.
        label->setWordWrap(false);
        m_labels[static_cast<std::size_t>(column)] = label;
    };
    for (int column : {2, 4, 6, 1, 3, 5, 13, 17, 7, 15, 12, 10, 14, 11, 8, 9, 16, StatExtraEdit}) addRowLabel(column);
    m_labels[StatExtraEdit]->setVisible(league.ExtraStatCount > 0);
    m_labels[19] = AddLabel("&TEAM NAME", {150, 8, 250, 20});
    m_labels[20] = AddLabel("&BOWLER NAME", {150, 60, 250, 20});
    m_labels[21] = AddLabel("&SESSION", {520, 8, 100, 20});
    m_labels[22] = AddLabel("Extra St&at", {10, 394, 90, 22}, {}, kit::AlignRight | extraStyle);
    m_statisticsGroup = AddGroupBox("Statistics", {8, 112, 616, 370});
    // Column 0 was left out of the list above and is added here, before the loop below goes
    // through the whole label vector.
    addRowLabel(0);
    for (QLabel* label : m_labels) {
        kit::ApplyFont(label, LargeFont);
        kit::SetTextColour(label, windowText);
    }
    for (QRadioButton* option : m_kindOptions) kit::ApplyFont(option, LargeFont);
    for (QRadioButton* option : m_sexOptions) kit::ApplyFont(option, LargeFont);
    for (QGroupBox* group : {m_kindGroup, m_sexGroup, m_statisticsGroup}) kit::ApplyFont(group, LargeFont);
}

void StatEditorForm::SetLabelText(QLabel* label, const std::string& text) {
    SetText(ControlId(label), text);
}

// Sets the starting state: current session, extra statistic 1, and the first player of team 1. The
// lists are filled from the state cells, so each cell is set before its list.
int StatEditorForm::InitStatEditorForm() {
    WriteTraceLine("InitStatEditorForm");
    CENTERWINDOW(this);
    StartStatEditorState(m_tables);
    m_petersonNote->setVisible(league.PetersonBonus != 0);
    const std::array<std::string, 18> captions = StatLabelTexts();
    for (int c = 0; c < 18; ++c) SetLabelText(StatLabel(c), captions[static_cast<std::size_t>(c)]);
    RowKindOption(0)->setText(kit::ToQt(league.SportTerms[4]));
    SetLabelText(StatLabel(20), UpperCaseText(league.SportTerms[4]) + " NAME");
    // CategoryWords is indexed by the stored sex value, 0 female and 1 male, hence the crossed
    // option numbers.
    SexOption(1)->setText(kit::ToQt(league.CategoryWords[0]));
    SexOption(0)->setText(kit::ToQt(league.CategoryWords[1]));

    StatCell(StatExtra) = 1;
    FillExtraStatCombo(StatCombo(3), StatCell(StatExtra));
    StatCell(StatSession) = league.CurrentSession;
    FillStatSessionCombo();
    StatCell(StatTeam) = 1;
    FillTeamCombo(StatCombo(0), StatCell(StatTeam));
    FillStatPlayerCombo(StatCell(StatTeam));
    RowKindOption(2)->setVisible(league.SubCount > 0);
    RowKindOption(0)->setChecked(true);
    // Has to follow FillStatPlayerCombo, which sets StatRowName to 0.
    StatCell(StatRowName) = league.RosterTable[1][1];
    StatCell(StatDisplayPending) = 1;

    // When the warning is not accepted the form closes before any row is shown or edited.
    if (!ShowRestoreWarning()) {
        CloseForm(0);
        return 0;
    }
    // The team list takes the focus as the form is shown; that first command displays the first row.
    StatCombo(0)->setFocus();
    QueueDisplay();
    return 0;
}

void StatEditorForm::FillStatSessionCombo() {
    WriteTraceLine("FillStatSessionCombo");
    kit::ComboBox* list = StatCombo(2);
    list->clear();
    for (const std::string& entry : TwoDigitEntries(1, league.SessionCount)) list->AddItem(entry);
    // Sessions count from 1 and list entries from 0, so session 3 selects entry 2. A session
    // outside the list selects nothing.
    const int session = StatCell(StatSession);
    list->Select(session >= 1 && session <= list->count() ? session - 1 : -1);
}

// Refills the name list for a team, with 0 passed for the substitutes. It leaves StatRowName at 0,
// so a caller sets the row it wants afterwards.
void StatEditorForm::FillStatPlayerCombo(int team) {
    WriteTraceLine("FillStatPlayerCombo");
    kit::ComboBox* list = StatCombo(1);
    list->clear();
    for (const std::string& entry : StatPlayerEntries(team)) list->AddItem(entry);
    StatCell(StatRowName) = 0;
    list->Select(0);
}

// Shows one value from m_tables.StatEditValues, not from the league table, so the value must have
// been loaded or committed there first. The arrows get the column's limits for the kind of row
// shown.
void StatEditorForm::ShowStatValue(int edit) {
    WriteTraceLine("ShowStatValue");
    const auto i = static_cast<std::size_t>(edit);
    m_edits[i]->setText(kit::ToQt(StatValueText(m_tables.StatEditValues[i])));
    // Any cell value other than 1 falls back to limit row 0, which keeps the index within the two
    // rows.
    const int limitRow = StatCell(StatLimitRow) == 1 ? 1 : 0;
    m_upDowns[i]->SetRange(RoundedPosition(m_tables.StatEditMinimums[i]),
                           RoundedPosition(m_tables.StatEditLimits[static_cast<std::size_t>(limitRow)][i]));
}

// Loads and shows the row named by StatRowName. Columns 0 to 15 are common to the three kinds of
// row; column 16 holds the place of a team but the sex of a bowler, and the classification is
// shown for bowlers and substitutes.
void StatEditorForm::ShowStatRow() {
    WriteTraceLine("ShowStatRow");
    const int rowName = StatCell(StatRowName);
    if (rowName < 0 || rowName > MaxNameIndex) return;
    const StatRow& row = league.StatTable[static_cast<std::size_t>(rowName)];
    for (std::size_t c = 0; c <= 15; ++c) m_tables.StatEditValues[c] = row[c];
    const bool teamRow = RowKindOption(1)->isChecked();
    StatCell(StatTeamShow) = teamRow ? 1 : 0;
    StatCell(StatPlayerShow) = teamRow ? 0 : 1;
    // Set before the first ShowStatValue call below, which picks the limits by this cell.
    StatCell(StatLimitRow) = teamRow ? 1 : 0;
    for (int i = 0; i <= 15; ++i) ShowStatValue(i);
    for (QWidget* control : {static_cast<QWidget*>(StatEdit(16)), static_cast<QWidget*>(StatLabel(16)),
                             static_cast<QWidget*>(StatUpDown(16))})
        control->setVisible(teamRow);
    for (QWidget* control : {static_cast<QWidget*>(SexOption(0)), static_cast<QWidget*>(SexOption(1)),
                             static_cast<QWidget*>(m_sexGroup), static_cast<QWidget*>(StatEdit(17)),
                             static_cast<QWidget*>(StatLabel(17)), static_cast<QWidget*>(StatUpDown(17))})
        control->setVisible(!teamRow);
    m_tables.StatEditValues[StatSexOrPosition] = row[StatSexOrPosition];
    if (teamRow) {
        ShowStatValue(StatSexOrPosition);
    } else {
        // Exactly 1 counts as male; any other stored value shows as female.
        const bool male = row[StatSexOrPosition] == 1.0f;
        SexOption(male ? 0 : 1)->setChecked(true);
        m_tables.StatEditValues[StatClassification] = row[StatClassification];
        ShowStatValue(StatClassification);
    }
    const bool extras = league.ExtraStatCount > 0;
    for (QWidget* control :
         {static_cast<QWidget*>(StatLabel(22)), static_cast<QWidget*>(StatCombo(3)),
          static_cast<QWidget*>(StatEdit(StatExtraEdit)), static_cast<QWidget*>(StatUpDown(StatExtraEdit)),
          static_cast<QWidget*>(StatLabel(StatExtraEdit))})
        control->setVisible(extras);
    if (extras) {
        const int extra = std::clamp(StatCell(StatExtra), 1, 10);
        StatCombo(3)->Select(extra - 1 < StatCombo(3)->count() ? extra - 1 : -1);
        // Extra statistic n lives in column 17 + n, so 1 is column 18 and 10 is column 27, while
        // its name is entry n - 1.
        m_tables.StatEditValues[StatExtraEdit] = row[static_cast<std::size_t>(17 + extra)];
        ShowStatValue(StatExtraEdit);
        SetLabelText(StatLabel(StatExtraEdit), league.ExtraStatNames[static_cast<std::size_t>(extra - 1)]);
    }
    // Done after the ranges are set, and read from the displayed text so that arrows and edit
    // start from the same number.
    for (int i = 0; i <= StatExtraEdit; ++i)
        StatUpDown(i)->SetPosition(
            RoundedPosition(static_cast<float>(LeadingNumberOfText(kit::FromQt(StatEdit(i)->text())))));
    // Taken last, so that the snapshot holds the values just loaded for this row.
    TakeStatSnapshot(m_tables);
}

// Wraps a control's handler: a row still pending is shown first, then the handler runs, and a
// display it asked for is queued. Once the form is closing, events are dropped.
void StatEditorForm::RunCommand(const std::function<void()>& handler) {
    if (m_closing) return;
    OnStatEditorCommand(0);
    handler();
    if (StatCell(StatDisplayPending) != 0) QueueDisplay();
}

void StatEditorForm::QueueDisplay() {
    // The next command message: a zero-delay timer that dies with the form.
    QTimer::singleShot(0, this, [this] {
        // The form may have begun to close between the queueing and this call, in which case there
        // is nothing left to show.
        if (!m_closing && !CloseRequested()) OnStatEditorCommand(0);
    });
}

// Shows the pending row, if there is one. An id of 0 asks for nothing more; any other id is passed
// on as a menu command.
void StatEditorForm::OnStatEditorCommand(int id) {
    WriteTraceLine("OnStatEditorCommand");
    if (StatCell(StatDisplayPending) != 0) {
        StatCell(StatReady) = 0;
        // Cleared before the row is shown, so a command set off by filling the controls finds
        // nothing pending and does not start the display again.
        StatCell(StatDisplayPending) = 0;
        ShowStatRow();
        StatCell(StatReady) = 1;
    }
    if (id != 0) kit::Form::OnMenuCommand(id);
}

// Kinds are 0 bowler, 1 team and 2 substitute. Each case picks the row to show and which of the
// two name lists can be seen; an unknown kind leaves the display as it is.
void StatEditorForm::OnStatRowKind(int kind) {
    WriteTraceLine("OnStatRowKind");
    if (StatCell(StatReady) == 0) return;
    switch (kind) {
        case 0:
            FillTeamCombo(StatCombo(0), StatCell(StatTeam));
            FillStatPlayerCombo(StatCell(StatTeam));
            StatCell(StatRowName) = league.RosterTable[1][1];
            SetLabelText(StatLabel(20), UpperCaseText(league.SportTerms[4]) + " NAME");
            StatCombo(0)->show();
            StatLabel(19)->show();
            StatCombo(1)->show();
            StatLabel(20)->show();
            break;
        case 1:
            FillTeamCombo(StatCombo(0), StatCell(StatTeam));
            // Slot 0 of a roster is the team's own row; its players start at slot 1.
            StatCell(StatRowName) = league.RosterTable[1][0];
            SetLabelText(StatLabel(20), "");
            StatCombo(0)->show();
            StatLabel(19)->show();
            StatCombo(1)->hide();
            StatLabel(20)->hide();
            break;
        case 2:
            SetLabelText(StatLabel(20), "SUB NAME");
            StatCell(StatTeam) = 0;
            FillStatPlayerCombo(0);
            // Set after the list is filled, because FillStatPlayerCombo clears the row.
            StatCell(StatRowName) = league.SubList[1];
            StatCombo(0)->hide();
            StatLabel(19)->hide();
            StatCombo(1)->show();
            StatLabel(20)->show();
            break;
        default:
            return;
    }
    StatCell(StatDisplayPending) = 1;
}

void StatEditorForm::OnStatSelector(int list) {
    WriteTraceLine("OnStatSelector");
    if (StatCell(StatReady) == 0) return;
    const int selected = StatCombo(list)->Selected();
    // Finds the team by the text selected in the team list. The result stays -1 when the lookup
    // sets no team, and the callers below test for that.
    auto findTeam = [this] {
        int nameIndex = 0;
        int team = -1;
        int slot = -1;
        FindPlayerByName(StatCombo(0)->SelectedText(), nameIndex, team, slot);
        return team;
    };
    switch (list) {
        case 0: {
            const int team = findTeam();
            // An inactive slot names no team: the list goes back to the team shown and nothing is read.
            if (team < 0) {
                StatCombo(0)->Select(StatCell(StatTeam) - 1);
                return;
            }
            StatCell(StatTeam) = team;
            FillStatPlayerCombo(team);
            const auto t = static_cast<std::size_t>(team);
            // Choosing a team shows its own row in team mode, otherwise its first player.
            StatCell(StatRowName) = RowKindOption(1)->isChecked() ? league.RosterTable[t][0] : league.RosterTable[t][1];
            break;
        }
        case 1: {
            if (selected < 0) return;
            const int team = findTeam();
            const bool playerRow = RowKindOption(0)->isChecked();
            if (team < 0 && playerRow) return;
            if (team >= 0) StatCell(StatTeam) = team;
            // List entry 0 is roster slot 1 or substitute 1. The bounds checks below keep a longer
            // list from reading past either table.
            const auto k = static_cast<std::size_t>(selected + 1);
            if (playerRow) {
                if (k > MaxRosterSlot) return;
                StatCell(StatRowName) = league.RosterTable[static_cast<std::size_t>(StatCell(StatTeam))][k];
            } else {
                if (k > MaxSubNumber) return;
                StatCell(StatRowName) = league.SubList[k];
            }
            break;
        }
        case 2:
            if (selected < 0) return;
            // Comes before the new session is read, since that replaces the statistics in memory,
            // and while StatSession still names the session being left.
            ConfirmStatChanges(m_tables);
            StatCell(StatSession) = selected + 1;
            ReadSessionStatistics(StatCell(StatSession));
            break;
        case 3:
            if (selected < 0) return;
            StatCell(StatExtra) = selected + 1;
            break;
        default:
            return;
    }
    StatCell(StatDisplayPending) = 1;
}

// Commits the typed text of one edit, then writes the edit again from the committed value and
// moves the arrows to it, so both show what was stored and not what was typed.
void StatEditorForm::OnStatEditDone(int edit) {
    if (m_closing) return;
    WriteTraceLine("OnStatEditDone");
    if (StatCell(StatReady) == 0 || edit < 0 || edit > StatExtraEdit) return;
    const float value = CommitStatEdit(m_tables, edit, kit::FromQt(StatEdit(edit)->text()));
    ShowStatValue(edit);
    StatUpDown(edit)->SetPosition(RoundedPosition(value));
    StatCell(StatChanged) = 1;
}

void StatEditorForm::OnStatUpDown(int edit, int scrollCode, int position) {
    WriteTraceLine("OnStatUpDown");
    if (StatCell(StatReady) == 0 || scrollCode != kit::UpDown::EndScroll) return;
    if (edit < 0 || edit > StatExtraEdit) return;
    // The arrow position is put in the edit as text and takes the same path as a typed value,
    // including its commit.
    StatEdit(edit)->setText(QString::number(position));
    OnStatEditDone(edit);
}

// Writes the sex straight to the league table instead of through CommitStatEdit; the pending
// display then reloads the row into m_tables.
void StatEditorForm::OnStatSexOption(int option) {
    WriteTraceLine("OnStatSexOption");
    if (StatCell(StatReady) == 0) return;
    const int rowName = StatCell(StatRowName);
    if (rowName >= 0 && rowName <= MaxNameIndex)
        league.StatTable[static_cast<std::size_t>(rowName)][StatSexOrPosition] = option == 0 ? 1.0f : 0.0f;
    StatCell(StatChanged) = 1;
    StatCell(StatDisplayPending) = 1;
}

void StatEditorForm::OnStatEditorOK() {
    WriteTraceLine("OnStatEditorOK");
    // An edit that loses the focus to the closing boxes commits nothing: the answer given there stands.
    m_closing = true;
    // Runs while the form is still open, and the form closes after it returns. A display still
    // pending is not shown any more, because m_closing is already set.
    FinishStatEditing(m_tables);
    CloseForm(0);
}

int ShowStatEditorForm(QWidget* owner, int modal, int userValue) {
    WriteTraceLine("ShowStatEditorForm");
    return kit::ShowForm<StatEditorForm>(owner, modal, userValue);
}
