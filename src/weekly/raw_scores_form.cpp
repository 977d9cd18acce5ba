// SCORESEDITORFORM, the raw score editor. Every change is written to the score file at once; nothing else is
// recomputed, which the form says when it opens and again when it is left after a change.
#include "weekly/raw_scores_form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <algorithm>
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
#include "weekly/raw_score_edits.h"

namespace {

// Lets the user pick one player-week record and correct it in place. The control handlers put a
// change into league.ScoreRecord, set RawDataChanged and RawPendingAction in the editor's state
// cells, and call CommitRawScoreRecord, which gets LoadRawScoreRecord as its way to redraw the
// form. The selectors go through ChooseRawScoreRecord instead and then commit the same way.
// Controls are reached by their index in vectors filled in order of creation, so the order of the
// calls in CreateControls is part of the code's contract. InitRawScoresForm must fill the lists
// and mark the form ready before the first commit.
constexpr const char* ListFont = "Segoe UI,-13,0,0,0,400,0,0,0,0,3,2,1,34";
constexpr const char* BoldFont = "Segoe UI,-13,0,0,0,700,0,0,0,0,3,2,1,34";
constexpr const char* HeadingFont = "Segoe UI,-16,0,0,0,700,0,0,0,0,3,2,1,34";
constexpr const char* DescriptionFont = "Segoe UI,-12,0,0,0,700,0,0,0,0,3,2,1,34";
constexpr const char* SmallFont = "Segoe UI,-12,0,0,0,400,0,0,0,0,3,2,1,34";
const QColor FormColour(170, 213, 255);
const QColor DarkRed(196, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Brown(128, 64, 0);

// Clears first, so that filling a list again replaces its entries. It selects nothing: the callers
// set their state value and select the first entry themselves.
void FillCombo(kit::ComboBox* list, const std::vector<std::string>& entries) {
    list->clear();
    for (const std::string& entry : entries) list->AddItem(entry);
}

}  // namespace

// The selection counts from 1 while list entries count from 0, so selection 1 goes with Select(0).
// InitRawScoresForm passes the RawTeam cell itself, which makes this call set the editor's team.
void FillTeamCombo(kit::ComboBox* list, int& selection) {
    WriteTraceLine("FillTeamCombo");
    FillCombo(list, TeamComboEntries());
    selection = 1;
    list->Select(0);
}

void FillExtraStatCombo(kit::ComboBox* list, int& selection) {
    WriteTraceLine("FillExtraStatCombo");
    FillCombo(list, ExtraStatComboEntries());
    selection = 1;
    list->Select(0);
}

RawScoresForm::RawScoresForm(QWidget* owner, int user) : kit::Form(owner, "RAW SCORE EDITOR", 525, 418, user) {
    setObjectName("FORM_SCOREWARDEN_SCORESEDITORFORM_CLASS");
    setSizeGripEnabled(true);
    kit::SetBackgroundColour(this, FormColour);
}

// Edit and up-down must share one index, so it is taken before either is added and both callbacks
// capture it. The fourth call, for example, captures 3 and yields Edit(3) and UpDown(3).
void RawScoresForm::AddValueEdit(kit::Place editPlace, kit::Place upDownPlace, unsigned style) {
    const int index = static_cast<int>(m_edits.size());
    QLineEdit* edit = AddEdit(
        "000", editPlace, [this, index] { OnRawScoreValueChanged(index); }, kit::AlignCentre | style);
    // Digits only; the points edit also takes the decimal point of half points.
    const char* pattern = index == 1 ? "[0-9]*\\.?[0-9]*" : "[0-9]*";
    // The pattern also matches an empty text and knows no limits, so ReadRawScoreValue must still
    // deal with an emptied field and with numbers out of range. A minus sign cannot be typed.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
    kit::ApplyFont(edit, BoldFont);
    kit::SetColors(edit, DarkRed, palette().color(QPalette::Base));
    m_edits.push_back(edit);
    kit::UpDown* upDown = AddUpDown(upDownPlace, style);
    upDown->SetRange(1, 100);
    upDown->SetPosition(1);
    upDown->OnScroll = [this, index](int code, int position) { OnRawScoreUpDown(index, code, position); };
    // ClickFocus keeps the up-down out of the Tab order but lets a click give it the focus; the
    // event filter then sees its arrow keys.
    upDown->setFocusPolicy(Qt::ClickFocus);
    upDown->installEventFilter(this);
    m_upDowns.push_back(upDown);
}

// A key press steps the up-down by one and the release finishes the scroll. Auto-repeat releases
// are swallowed without finishing, so a key held for ten steps ends in one FinishScroll, not ten.
// This matters because OnRawScoreUpDown commits at the end of a scroll.
bool RawScoresForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        const auto upDown = std::find(m_upDowns.begin(), m_upDowns.end(), watched);
        if (upDown != m_upDowns.end() && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            if (event->type() == QEvent::KeyPress)
                (*upDown)->Step(key->key() == Qt::Key_Up ? 1 : -1);
            else if (!key->isAutoRepeat())
                (*upDown)->FinishScroll();
            // Consumes the key, so that the up-down does not handle the same press a second time.
            return true;
        }
    }
    return kit::Form::eventFilter(watched, event);
}

void RawScoresForm::CreateControls() {
    SetHelpMenu(HelpContextId);
    const QColor windowColour = palette().color(QPalette::Base);
    // The index captured here is the list number that OnRawScoreSelector and ChooseRawScoreRecord
    // receive. A list added in between would shift the numbers of those after it.
    auto addCombo = [this, &windowColour](kit::Place place, const QColor& text, unsigned style) {
        const int index = static_cast<int>(m_combos.size());
        kit::ComboBox* combo = AddCombo(
            place, [this, index] { OnRawScoreSelector(index); }, style);
        combo->setMaxVisibleItems(12);
        kit::ApplyFont(combo, ListFont);
        kit::SetColors(combo, text, windowColour);
        m_combos.push_back(combo);
    };

    addCombo({16, 32, 70, 24}, Blue, kit::StyleNone);
    addCombo({104, 32, 232, 24}, Blue, kit::StyleNone);
    addCombo({354, 32, 70, 24}, Blue, kit::StyleNone);
    AddValueEdit({28, 112, 60, 24}, {90, 112, 18, 24}, kit::StyleNone);
    addCombo({150, 112, 220, 24}, DarkRed, kit::StyleNone);
    // A player chosen is written into the record at once: neither a key nor the wheel on the closed list chooses.
    m_combos.back()->SetClosedListKeys(kit::ComboBox::ClosedListKeys::Ignored);
    AddValueEdit({400, 112, 60, 24}, {462, 112, 18, 24}, kit::StyleNone);
    addCombo({32, 196, 60, 24}, DarkRed, kit::StyleNone);
    AddValueEdit({132, 196, 60, 24}, {194, 196, 18, 24}, kit::StyleNone);
    m_incomplete = AddCheck("", {32, 232, 18, 20}, [this] { OnIncompleteGame(); });
    kit::ApplyFont(m_incomplete, SmallFont);
    // The extra statistic's controls start hidden; InitRawScoresForm shows them when the league
    // has extra statistics.
    addCombo({32, 292, 90, 24}, DarkRed, kit::Hidden);
    AddValueEdit({218, 292, 60, 24}, {280, 292, 18, 24}, kit::Hidden);
    m_ok = AddButton("&OK", {237, 382, 50, 24}, [this] { CloseRawScoreEditor(); });
    kit::ApplyFont(m_ok, SmallFont);

    // The position in this array is the PlayerType value kept in the record: choosing "E" stores
    // 4. InitRawScoresForm replaces the texts of 0, 1, 4 and 5, while 2 and 3 keep these.
    const char* const optionTexts[6] = {"&A. Regular", "&B. Substitute Bowler", "&C. Roving Substitute",
                                        "&D. Vacancy", "&E. Absent Bowler",     "&F. Games Forfeited"};
    for (int i = 0; i < 6; ++i) {
        QRadioButton* option =
            AddOption(optionTexts[i], {334, 180 + 28 * i, 172, 24}, 1, [this, i] { OnPlayerType(i); });
        kit::ApplyFont(option, BoldFont);
        kit::SetTextColour(option, DarkRed);
        m_options.push_back(option);
    }

    m_groups.push_back(AddGroupBox("Type of Player", {322, 156, 192, 210}));
    m_groups.push_back(AddGroupBox("RESULTS", {16, 156, 298, 210}));
    m_groups.push_back(AddGroupBox("CHANGES MADE IN THIS BOX WILL BE SAVED", {8, 68, 510, 306}));
    for (QGroupBox* group : m_groups) kit::ApplyFont(group, HeadingFont);
    kit::SetTextColour(m_groups[0], Brown);
    kit::SetTextColour(m_groups[2], DarkRed);

    // Score labels are later addressed by index, which is one less than the number in their text:
    // "&7. EXTRA STATISTIC" is RawScoreLabel(6).
    auto addScoreLabel = [this](const char* text, kit::Place place, unsigned style) {
        QLabel* label = AddLabel(text, place, {}, style);
        kit::ApplyFont(label, BoldFont);
        kit::SetTextColour(label, Brown);
        m_scoreLabels.push_back(label);
    };
    auto addSelectorLabel = [this](const char* text, kit::Place place) {
        QLabel* label = AddLabel(text, place);
        kit::ApplyFont(label, HeadingFont);
        kit::SetTextColour(label, Blue);
        m_selectorLabels.push_back(label);
    };
    addScoreLabel("&1, HANDICAP", {28, 92, 110, 18}, kit::StyleNone);
    // Kept in a member of its own and not in m_scoreLabels, so it does not shift the indexes of
    // the labels added after it.
    m_description = AddLabel("Extra Stat Description", {178, 272, 140, 18}, {}, kit::AlignCentre | kit::Hidden);
    kit::ApplyFont(m_description, DescriptionFont);
    addSelectorLabel("&WEEK", {16, 10, 80, 20});
    addSelectorLabel("&TEAM NAME", {104, 10, 160, 20});
    addSelectorLabel("&PLAYER", {354, 10, 100, 20});
    addScoreLabel("&2. BOWLER NAME", {150, 92, 220, 18}, kit::StyleNone);
    addScoreLabel("&3.WINS", {400, 92, 100, 18}, kit::StyleNone);
    addScoreLabel("&4. GAME", {32, 176, 90, 18}, kit::StyleNone);
    addScoreLabel("&5. SCORE", {132, 176, 90, 18}, kit::StyleNone);
    addScoreLabel("&6. INCOMPLETE FRAMES", {54, 233, 250, 18}, kit::StyleNone);
    addScoreLabel("&7. EXTRA STATISTIC", {32, 272, 150, 18}, kit::Hidden);
}

void RawScoresForm::SetLabelText(QLabel* label, const std::string& text) {
    SetText(ControlId(label), text);
}

// Runs once the controls exist. The order matters: the state is cleared first, then captions and
// lists are filled, then the form is marked ready, and the first record is loaded last.
int RawScoresForm::InitRawScoresForm() {
    WriteTraceLine("InitRawScoresForm");
    CENTERWINDOW(this);
    // Must come before the Fill calls, which put their opening choices into the cells that this
    // clears.
    StartRawScoreState();

    const RawScoreCaptions captions = MakeRawScoreCaptions();
    SetLabelText(RawScoreLabel(1), captions.PlayerName);
    SetLabelText(RawScoreLabel(3), captions.Game);
    SetLabelText(RawScoreLabel(0), captions.Handicap);
    SetLabelText(RawScoreLabel(5), captions.Incomplete);
    PlayerTypeOption(0)->setText(kit::ToQt(captions.Regular));
    PlayerTypeOption(1)->setText(kit::ToQt(captions.Substitute));
    PlayerTypeOption(4)->setText(kit::ToQt(captions.Absent));
    PlayerTypeOption(5)->setText(kit::ToQt(captions.Forfeited));

    const bool extras = league.ExtraStatCount > 0;
    for (QWidget* control :
         {static_cast<QWidget*>(RawScoreLabel(6)), static_cast<QWidget*>(Combo(5)),
          static_cast<QWidget*>(m_description), static_cast<QWidget*>(Edit(3)), static_cast<QWidget*>(UpDown(3))})
        control->setVisible(extras);

    FillPlayerCombo();
    FillGameCombo();
    int extraSelection = 0;
    FillExtraStatCombo(Combo(5), extraSelection);
    // FillExtraStatCombo reports its choice counted from 1, but this cell counts from 0: 1 becomes
    // 0, the entry that LoadRawScoreRecord selects.
    RawCell(RawExtraStat) = extraSelection - 1;
    FillPositionCombo();
    FillTeamCombo(Combo(1), RawCell(RawTeam));
    FillWeekCombo();
    // CommitRawScoreRecord does its work only once the form is ready, so this must be set before
    // the call below.
    RawCell(RawFormReady) = 1;
    RawCell(RawRecordShown) = 1;

    // When the warning is declined the form closes before the first commit, so no record has been
    // loaded into it.
    if (!ShowRestoreWarning()) {
        CloseForm(0);
        return 0;
    }
    CommitRawScoreRecord([this] { LoadRawScoreRecord(); });
    Combo(0)->setFocus();
    return 0;
}

// The cell holds the week number, not the list entry. With a StartWeek of 3, entry 0 reads "03"
// and the cell gets 3, so entry k stands for week StartWeek + k.
void RawScoresForm::FillWeekCombo() {
    WriteTraceLine("FillWeekCombo");
    FillCombo(Combo(0), TwoDigitEntries(league.StartWeek, league.ScheduledWeeks));
    RawCell(RawWeek) = league.StartWeek;
    Combo(0)->Select(0);
}

void RawScoresForm::FillPositionCombo() {
    WriteTraceLine("FillPositionCombo");
    FillCombo(Combo(2), TwoDigitEntries(1, league.PlayersPerWeek));
    RawCell(RawPosition) = 1;
    Combo(2)->Select(0);
}

// Unlike week, position and game, this cell counts from 0: the list holds the whole name table in
// order, so the entry number is the name index.
void RawScoresForm::FillPlayerCombo() {
    WriteTraceLine("FillPlayerCombo");
    FillCombo(Combo(3), PlayerComboEntries());
    RawCell(RawNameIndex) = 0;
    Combo(3)->Select(0);
}

// Games count from 1, so LoadRawScoreRecord selects entry game - 1.
void RawScoresForm::FillGameCombo() {
    WriteTraceLine("FillGameCombo");
    FillCombo(Combo(4), TwoDigitEntries(1, league.GamesPerSeries));
    RawCell(RawGame) = 1;
    Combo(4)->Select(0);
}

// Fields 0 to 11 are read straight from the loaded record; the others go through
// RawScoreShownNumber, which turns half points into points. The up-down holds whole numbers only:
// 7 stored half points show as 3.5 in the edit, and the arrows stand at 4. The range is set first,
// so the position is placed within the new field's limits.
void RawScoresForm::ShowRawScoreValue(int edit, int field) {
    WriteTraceLine("ShowRawScoreValue");
    const float number = field < 12 ? static_cast<float>(league.ScoreRecord.GameScores[static_cast<std::size_t>(field)])
                                    : RawScoreShownNumber(field);
    Edit(edit)->setText(kit::ToQt(RawNumberText(number)));
    kit::UpDown* upDown = UpDown(edit);
    upDown->SetRange(rawScoreEditor.EditMinimums[static_cast<std::size_t>(field)],
                     rawScoreEditor.EditMaximums[static_cast<std::size_t>(field)]);
    upDown->SetPosition(static_cast<int>(std::nearbyint(number)));
}

// Redraws the form from the record that the week, team and position cells name. RawRecordShown is
// 0 while the controls are being changed and 1 again once they match the record.
void RawScoresForm::LoadRawScoreRecord() {
    WriteTraceLine("LoadRawScoreRecord");
    RawCell(RawRecordShown) = 0;
    // Must run before the ShowRawScoreValue calls, which show the values it reads.
    LoadRawScoreValues();
    const PlayerWeekRecord& record = league.ScoreRecord;
    ShowRawScoreValue(0, RawHandicapField);
    ShowRawScoreValue(1, RawPointsField);
    const int game = RawCell(RawGame);
    // The field behind this edit depends on the game selected, so it is looked up on each load.
    ShowRawScoreValue(2, RawScoreFieldOfEdit(2));
    // Game g is bit g - 1 of the mask: game 3 tests 1 << 2, which is 4. The range test keeps the
    // shift valid, and a game outside 1 to 12 shows as unmarked.
    IncompleteCheck()->setChecked(game >= 1 && game <= 12 && (record.IncompleteGames & (1 << (game - 1))) != 0);
    const int nameIndex = RawCell(RawNameIndex);
    // A name index outside the list selects -1, no entry, so that no wrong player is shown.
    Combo(3)->Select(nameIndex >= 0 && nameIndex < Combo(3)->count() ? nameIndex : -1);
    Combo(4)->Select(game - 1 < Combo(4)->count() ? game - 1 : -1);
    if (league.ExtraStatCount > 0) {
        const int extra = RawCell(RawExtraStat);
        Combo(5)->Select(extra < Combo(5)->count() ? extra : -1);
        // The clamp keeps the subscript within 0 to 9 whatever the cell holds.
        SetLabelText(m_description, league.ExtraStatNames[static_cast<std::size_t>(std::clamp(extra, 0, 9))]);
        ShowRawScoreValue(3, RawScoreFieldOfEdit(3));
    }
    const int type = record.PlayerType;
    for (int i = 0; i < 6; ++i) PlayerTypeOption(i)->setChecked(i == type);
    RawCell(RawRecordShown) = 1;
}

// A false answer from ChooseRawScoreRecord ends the call before the commit, so an empty choice
// neither writes nor reloads.
void RawScoresForm::OnRawScoreSelector(int list) {
    WriteTraceLine("OnRawScoreSelector");
    if (list < 0 || list > 5) return;
    if (!ChooseRawScoreRecord(list, Combo(list)->Selected())) return;
    CommitRawScoreRecord([this] { LoadRawScoreRecord(); });
}

// Typed text and finished arrow scrolls both end here. The value goes into the record before the
// commit, which writes it and loads the record again; that load also renews the stored values a
// later refused entry falls back on.
void RawScoresForm::OnRawScoreValueChanged(int edit) {
    if (m_closing) return;
    WriteTraceLine("OnRawScoreValueChanged");
    if (edit < 0 || edit > 3) return;
    const int field = RawScoreFieldOfEdit(edit);
    const int value = ReadRawScoreValue(edit, kit::FromQt(Edit(edit)->text()));
    // A refused value is shown again as stored.
    const float shown = field == RawPointsField ? static_cast<float>(value) / 2.0f : static_cast<float>(value);
    Edit(edit)->setText(kit::ToQt(RawNumberText(shown)));
    UpDown(edit)->SetPosition(static_cast<int>(std::nearbyint(shown)));
    StoreRawScoreValue(edit, value);
    RawCell(RawDataChanged) = 1;
    RawCell(RawPendingAction) = RawActionWriteLoad;
    CommitRawScoreRecord([this] { LoadRawScoreRecord(); });
}

// Positions passed on the way are ignored, so a long scroll writes the file once, at its end. The
// position is a whole number: in the points edit, arrows at 4 give 4 points, stored as 8, and half
// points have to be typed.
void RawScoresForm::OnRawScoreUpDown(int edit, int scrollCode, int position) {
    WriteTraceLine("OnRawScoreUpDown");
    if (edit < 0 || edit > 3 || scrollCode != kit::UpDown::EndScroll) return;
    Edit(edit)->setText(QString::number(position));
    OnRawScoreValueChanged(edit);
}

// Asks for a write without a load, as the box already shows the new state and no other control
// depends on it.
void RawScoresForm::OnIncompleteGame() {
    WriteTraceLine("OnIncompleteGame");
    MarkRawIncompleteGame(IncompleteCheck()->isChecked());
    RawCell(RawDataChanged) = 1;
    RawCell(RawPendingAction) = RawActionWrite;
    CommitRawScoreRecord([this] { LoadRawScoreRecord(); });
}

void RawScoresForm::OnPlayerType(int type) {
    WriteTraceLine("OnPlayerType");
    if (type < 0 || type > 5) return;
    // The option's index is stored unchanged as the player type, and LoadRawScoreRecord checks the
    // option by the same number.
    league.ScoreRecord.PlayerType = type;
    RawCell(RawDataChanged) = 1;
    RawCell(RawPendingAction) = RawActionWrite;
    CommitRawScoreRecord([this] { LoadRawScoreRecord(); });
}

// Both the OK button and the close box come here. The leaving question runs while the form still
// exists, and m_closing is not cleared afterwards, so no value edit can commit from then on.
void RawScoresForm::CloseRawScoreEditor() {
    WriteTraceLine("CloseRawScoreEditor");
    // An edit that loses the focus to the closing boxes commits nothing: the answer given there stands.
    m_closing = true;
    FinishRawScoreEditing();
    CloseForm(0);
}

void RawScoresForm::OnRawScoresCommand(int id) {
    WriteTraceLine("OnRawScoresCommand");
    kit::Form::OnMenuCommand(id);
}

int ShowRawScoresForm(QWidget* owner, int modal, int userValue) {
    WriteTraceLine("ShowRawScoresForm");
    return kit::ShowForm<RawScoresForm>(owner, modal, userValue);
}
