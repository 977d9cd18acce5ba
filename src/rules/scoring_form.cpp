// SCOREP0FORM, the scoring parameters form: the frame, its tab switching, the set-up routines the pages share
// and the commit on OK.
#include "rules/scoring_form.h"

#include <tuple>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include "base/hint_texts.h"
#include "base/trace.h"
#include "kit/cursor_and_message.h"
#include "kit/font_string.h"
#include "kit/help_window.h"
#include "kit/qt_text.h"
#include "kit/tab_pages.h"
#include "kit/tooltips.h"
#include "kit/up_down.h"
#include "rules/scoring_pages_form.h"
#include "setup/teams_grid_edits.h"
#include "store/league.h"
#include "store/league_helpers.h"

namespace {

constexpr const char* FrameFont = "Segoe UI,-12,0,0,0,400,0,0,0,1,0,0,0,0";

std::size_t At(int index) {
    return static_cast<std::size_t>(index);
}

// Every control of a page gets the frame's common tip.
void AddPageToolTips(kit::Form* page, const std::string& tip) {
    // Control ids are taken to run from 1000 without a gap: the first id that has no control ends
    // the loop, and controls after a gap would get no tip.
    for (int id = 1000; page->Control(id); ++id) AddToolTip(page, id, tip);
}

}  // namespace

ScoringForm::ScoringForm(QWidget* owner, int user)
    : kit::Form(owner, "GENERAL LEAGUE SCORING PARAMETERS", 492, 456, user) {
    setObjectName("FORM_SCOREWARDEN_SCOREP0FORM_CLASS");
}

// Builds the frame and its three pages. A page that could not be created gets no tab here, and
// InitScoringForm then turns the null pointer into a failed opening.
void ScoringForm::CreateScoringFormControls() {
    WriteTraceLine("CreateScoringFormControls");
    SetHelpMenu(HelpContextId);
    m_tabs = new kit::TabPages(Client());
    AddControl(m_tabs, {0, 0, 480, 420});
    kit::ApplyFont(m_tabs, FrameFont);
    m_tabs->SetTabHeight(kit::ScaleFromDesigner(20));
    m_points = static_cast<PointsPage*>(ShowPointsPageForm(this));
    if (m_points) m_tabs->AddPage("Points", m_points);
    m_options = static_cast<OptionsPage*>(ShowOptionsPageForm(this, 0, 0));
    if (m_options) m_tabs->AddPage("Options", m_options);
    m_handicap = static_cast<HandicapPage*>(ShowHandicapPageForm(this));
    if (m_handicap) m_tabs->AddPage("Handicapping", m_handicap);
    m_tabs->ShowCurrentPage();
    m_ok = AddButton("OK", {4, 424, 64, 28}, [this] { CommitScoringParameters(0); });
    m_cancel = AddButton("Cancel", {412, 424, 64, 28}, [this] { CommitScoringParameters(1); });
    kit::ApplyFont(m_ok, FrameFont);
    kit::ApplyFont(m_cancel, FrameFont);
    m_tabs->Bar()->setFocus();
}

// Fills the pages from the league. The order matters, since later steps read what earlier ones put
// into the work fields, the radios and the check boxes.
int ScoringForm::InitScoringForm() {
    WriteTraceLine("InitScoringForm");
    // This test comes before the first use of a page pointer; the lines below use them unchecked.
    if (!m_points || !m_options || !m_handicap) return -1;
    ResetScoringWorkArrays();
    BusyCursorOn();
    m_options->OptionCheck(2)->setText(kit::ToQt("Credit Team with Unearned " + league.SportTerms[6] + "s"));
    m_options->OptionCheck(3)->setText(
        kit::ToQt("Different Scoring: " + league.CategoryWords[1] + "'s and " + league.CategoryWords[0] + "'s"));
    m_handicap->HandicapColumnLabel(2)->setText(kit::ToQt(UpperCaseText(league.CategoryWords[0])));
    m_handicap->HandicapColumnLabel(1)->setText(kit::ToQt(UpperCaseText(league.CategoryWords[1])));
    // The method is copied into the work fields before the radio and the grid are set up, because
    // both read it from there and not from the league.
    scoringWork.Fields.FormState[0] = league.HandicapMethod;
    // The radios are set before LoadPointsPage because BuildPointsCaption reads them.
    SelectHighGameRadios();
    LoadPointsPage();
    SelectHandicapMethodRadio();
    // The checks are loaded before the grid is set up, since CurrentGridShape takes its flags from
    // these boxes; UpdatePetersonCaption needs them as well.
    m_options->LoadOptionChecks();
    SetUpHandicapGrid();
    // A stored basis other than 1 shows as scratch scores.
    m_options->PetersonBasisOption(league.PetersonBasis == 1 ? 1 : 0)->setChecked(true);
    // The stored recipients are 1 for teams, 2 for players and 3 for both, so 3 ticks both boxes
    // and any other value ticks neither.
    m_options->PetersonRecipientCheck(0)->setChecked(league.PetersonRecipients == 1 || league.PetersonRecipients == 3);
    m_options->PetersonRecipientCheck(1)->setChecked(league.PetersonRecipients == 2 || league.PetersonRecipients == 3);
    // This follows the basis and recipient controls above because it reads their state to decide
    // which bonus rows show.
    UpdatePetersonCaption();
    if (program.ToolTips != 0) AddScoringToolTips();
    BusyCursorOff();
    return 0;
}

void ScoringForm::AddScoringToolTips() {
    WriteTraceLine("AddScoringToolTips");
    AddToolTip(this, ControlId(m_tabs), "Click on each TAB to set all your scoring options");
    AddToolTip(this, ControlId(m_ok), "Click here to exit and save your selections");
    AddToolTip(this, ControlId(m_cancel), "Click here to exit without saving your selections");
    const std::string scoringTipText = PressF1Hint + " " + ConsultOfficersHint;
    AddPageToolTips(m_points, scoringTipText);
    AddPageToolTips(m_options, scoringTipText);
    AddPageToolTips(m_handicap, scoringTipText);
}

// Index 0 stores and closes, index 1 closes without storing. Any other index does nothing.
void ScoringForm::CommitScoringParameters(int index) {
    WriteTraceLine("CommitScoringParameters");
    if (index == 0) {
        // Each call copies the four current league values into a new tuple, so the copy taken
        // before the commit keeps the old rules while the league changes. Raising the percentage
        // from 80 to 90, for example, makes the two tuples differ and triggers the recalculation;
        // changing only a points value does not.
        const auto rules = [] {
            return std::tuple(league.HandicapMethod, league.ScratchBase, league.HandicapPercent,
                              league.HandicapMaximum);
        };
        const auto rulesBefore = rules();
        // The choices are read while the pages still exist, ahead of CloseForm.
        CommitScoringValues(CurrentChoices());
        // Handicaps in the statistics were computed under the old rules; the next week is entered with them.
        if (rules() != rulesBefore) RecalcAllHandicaps();
        CloseForm(0);
    } else if (index == 1) {
        CloseForm(0);
    }
}

int ScoringForm::OnScoringHelp(int command) {
    WriteTraceLine("OnScoringHelp");
    if (command == 6001) kit::OpenHelp(HelpContextId);
    return 0;
}

int ScoringForm::OnScoringClose() {
    WriteTraceLine("OnScoringClose");
    // Closing the window counts as Cancel, so CommitScoringValues is not run.
    CommitScoringParameters(1);
    return 0;
}

// The two steps after LoadPointsItems read the work fields: the high game value decides what is
// visible, and the limits and defaults go into the captions and edits.
void ScoringForm::LoadPointsPage() {
    WriteTraceLine("LoadPointsPage");
    LoadPointsItems();
    ShowHighGameOptions();
    for (int k = 0; k < PointsItemCount; ++k) BuildPointsCaption(k);
}

// The caption depends on the high game radios, so it has to be built again for an item whose
// wording they change.
void ScoringForm::BuildPointsCaption(int k) {
    WriteTraceLine("BuildPointsCaption");
    const std::string caption = PointsItemCaption(k, m_points->HighGameScoreOption(0)->isChecked(),
                                                  m_points->HighGameWhoOption(0)->isChecked());
    ApplyPointsRange(k, caption, scoringWork.Fields.EditMinimums[At(k)], scoringWork.Fields.EditMaximums[At(k)],
                     scoringWork.Fields.EditDefaults[At(k)]);
}

// Shows one points item and corrects its value on the way. A value outside the range becomes the
// default, not the nearest limit: with a range of 0 to 5 and a default of 1, a stored 9 shows as
// 1.
void ScoringForm::ApplyPointsRange(int k, const std::string& caption, int minimum, int maximum, int defaultValue) {
    WriteTraceLine("ApplyPointsRange");
    // Items from RangedPointsItemCount on get no range text here; their edit and up-down are still
    // set below.
    if (k < RangedPointsItemCount)
        m_points->PointsLabel(k)->setText(kit::ToQt(PointsRangeLabel(caption, minimum, maximum)));
    // This is a reference, so a corrected value also lands in the work fields and not just on the
    // page.
    int32_t& value = scoringWork.Fields.EditValues[At(k)];
    if (value < minimum || value > maximum) value = defaultValue;
    m_points->PointsEdit(k)->setText(QString::number(value));
    kit::UpDown* upDown = m_points->PointsUpDown(k);
    // The range first: a position is kept within the range the up-down has at the time.
    upDown->SetRange(minimum, maximum);
    upDown->SetPosition(value);
}

void ScoringForm::ShowHighGameOptions() {
    WriteTraceLine("ShowHighGameOptions");
    // The choices for the high game have a meaning only when points are given for it. Hiding the
    // radios does not clear them, and CurrentChoices still reads their state.
    const bool shown = scoringWork.Fields.EditValues[HighGamePointsItem] > 0;
    m_points->HighGameGroup()->setVisible(shown);
    for (int i = 0; i < 2; ++i) {
        m_points->HighGameWhoOption(i)->setVisible(shown);
        m_points->HighGameScoreOption(i)->setVisible(shown);
    }
}

// Splits one stored option into two choices: 0 is individual scratch, 1 individual handicap and 3
// team handicap. Any other value, 2 included, selects team scratch. Button 0 of each pair stands
// for individual and for handicap, as CurrentChoices reads them back.
void ScoringForm::SelectHighGameRadios() {
    WriteTraceLine("SelectHighGameRadios");
    const int option = league.HighGameOption;
    m_points->HighGameWhoOption(option == 0 || option == 1 ? 0 : 1)->setChecked(true);
    m_points->HighGameScoreOption(option == 1 || option == 3 ? 0 : 1)->setChecked(true);
}

void ScoringForm::SelectHandicapMethodRadio() {
    WriteTraceLine("SelectHandicapMethodRadio");
    m_handicap->HandicapMethodOption(HandicapMethodButton(scoringWork.Fields.FormState[0]))->setChecked(true);
}

// Brings the handicap page in line with the current method and check boxes: which labels and cells
// show, and what the cells contain. It reads the controls and not the stored options, so it can be
// run again after a change that has not been saved.
void ScoringForm::SetUpHandicapGrid() {
    WriteTraceLine("SetUpHandicapGrid");
    const HandicapGridShape shape = CurrentGridShape();
    // Column label 0 belongs to the two team methods and is hidden for the others.
    const bool teamMethod = shape.Method == TeamStandardMethod || shape.Method == TeamDifferenceMethod;
    m_handicap->HandicapColumnLabel(1)->setVisible(shape.SeparateBySex);
    m_handicap->HandicapColumnLabel(2)->setVisible(shape.SeparateBySex);
    m_handicap->HandicapColumnLabel(0)->setVisible(teamMethod);
    m_handicap->HandicapRowLabel(1)->setVisible(shape.Method != ScratchLeagueMethod);
    m_handicap->HandicapRowLabel(2)->setVisible(shape.Method != ScratchLeagueMethod);
    m_handicap->HandicapRowLabel(0)->setVisible(shape.Method != ScratchLeagueMethod &&
                                                shape.Method != TeamDifferenceMethod);
    // The cells are computed before the loop, which then displays them one by one.
    ComputeHandicapGrid(shape);
    for (int c = 0; c < HandicapGridColumns; ++c) {
        const int rows = c == TeamColumn ? TeamGridRows : HandicapGridRows;
        for (int r = 0; r < rows; ++r) {
            // Cells are numbered column by column with a step of HandicapGridRows, also past the
            // team column with its own row count. Row 2 of column 1 is therefore cell
            // HandicapGridRows + 2.
            const int cell = c * HandicapGridRows + r;
            // The cell is filled even when it is about to be hidden, so its content is current if
            // a later set-up shows it.
            m_handicap->ShowHandicapCell(cell);
            const bool shown = HandicapCellShown(c, r, shape);
            m_handicap->HandicapEdit(cell)->setVisible(shown);
            m_handicap->HandicapUpDown(cell)->setVisible(shown);
        }
    }
    m_handicap->HandicapRowLabel(AbsenteeRow)->setText(kit::ToQt(AbsenteeRowCaption(shape.AbsenteePercent)));
    m_handicap->HandicapRowLabel(WinForfeitRow)->setText(kit::ToQt(WinForfeitRowCaption(shape.WinForfeitPercent)));
    // With automatic wins the forfeit row has no use for a label, and this last call settles its
    // visibility over the lines above.
    m_handicap->HandicapRowLabel(WinForfeitRow)->setVisible(!shape.AutoWin);
}

// Sets the texts and visibility of the Peterson rows from option 7, the basis, the recipients and
// the separate scoring option. It works from wide to narrow: first the whole block, then teams and
// players, then the split of the players.
void ScoringForm::UpdatePetersonCaption() {
    WriteTraceLine("UpdatePetersonCaption");
    m_points->PointsLabel(7)->setText(kit::ToQt(PetersonCaptionText(m_options->PetersonBasisOption(0)->isChecked())));
    // Label and item are passed separately because their numbers differ: labels 8 to 10 belong to
    // the three Peterson items.
    auto showRow = [this](int label, int item, bool shown) {
        m_points->PointsLabel(label)->setVisible(shown);
        m_points->PointsEdit(item)->setVisible(shown);
        m_points->PointsUpDown(item)->setVisible(shown);
    };
    const bool bonus = m_options->OptionCheck(7)->isChecked();
    m_points->PointsLabel(7)->setVisible(bonus);
    // The pairing relies on the team, male and female items following one another in that order.
    for (int i = 0; i < 3; ++i) showRow(8 + i, TeamPetersonItem + i, bonus);
    // With the bonus off the loop has already hidden the rows, and the recipient boxes must not
    // bring them back.
    if (!bonus) return;
    showRow(8, TeamPetersonItem, m_options->PetersonRecipientCheck(0)->isChecked());
    const bool players = m_options->PetersonRecipientCheck(1)->isChecked();
    showRow(9, MalePetersonItem, players);
    showRow(10, FemalePetersonItem, players);
    if (m_options->OptionCheck(3)->isChecked()) {
        m_points->PointsLabel(9)->setText(kit::ToQt(UpperCaseText(league.CategoryWords[1]) + ":"));
        m_points->PointsLabel(10)->setText(kit::ToQt(UpperCaseText(league.CategoryWords[0]) + ":"));
    } else {
        m_points->PointsLabel(9)->setText(kit::ToQt(UpperCaseText(league.SportTerms[4]) + ":"));
        // This has to follow the showRow for the players above, which would otherwise leave the
        // second row visible.
        showRow(10, FemalePetersonItem, false);
        // Without separate scoring one row serves both groups, so the hidden item takes the
        // visible one's value: 2 points in the players' row become 2 for the female item as well.
        scoringWork.Fields.EditValues[FemalePetersonItem] = scoringWork.Fields.EditValues[MalePetersonItem];
    }
}

// Gathers the boxes and radios for the commit; the numbers typed on the pages are not part of it.
ScoringChoices ScoringForm::CurrentChoices() const {
    WriteTraceLine("CurrentChoices");
    ScoringChoices choices;
    // Option i keeps its index in the result, so the order of the boxes on the options page must
    // match what the commit expects.
    for (int i = 0; i < 9; ++i) choices.OptionChecks[At(i)] = m_options->OptionCheck(i)->isChecked();
    choices.HighGameIndividual = m_points->HighGameWhoOption(0)->isChecked();
    choices.HighGameHandicap = m_points->HighGameScoreOption(0)->isChecked();
    choices.PetersonScratch = m_options->PetersonBasisOption(0)->isChecked();
    choices.PetersonTeams = m_options->PetersonRecipientCheck(0)->isChecked();
    choices.PetersonPlayers = m_options->PetersonRecipientCheck(1)->isChecked();
    return choices;
}

// The method comes from the work fields and the four flags from options 3, 4, 5 and 8, so the grid
// follows choices that are not yet stored in the league.
HandicapGridShape ScoringForm::CurrentGridShape() const {
    WriteTraceLine("CurrentGridShape");
    HandicapGridShape shape;
    shape.Method = scoringWork.Fields.FormState[0];
    shape.SeparateBySex = m_options->OptionCheck(3)->isChecked();
    shape.AutoWin = m_options->OptionCheck(4)->isChecked();
    shape.AbsenteePercent = m_options->OptionCheck(5)->isChecked();
    shape.WinForfeitPercent = m_options->OptionCheck(8)->isChecked();
    return shape;
}

int ShowScoringForm(QWidget* owner, int modal, int userValue) {
    WriteTraceLine("ShowScoringForm");
    return kit::ShowForm<ScoringForm>(owner, modal, userValue);
}
