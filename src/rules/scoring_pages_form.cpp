// The scoring parameters form's three tab pages: Points, Options and Handicapping.
#include "rules/scoring_pages_form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "base/trace.h"
#include "kit/font_string.h"
#include "kit/qt_text.h"
#include "kit/services.h"
#include "kit/up_down.h"
#include "rules/scoring_form.h"
#include "rules/scoring_parameters.h"
#include "store/league.h"

namespace {

// Builds the controls of the three pages and turns user actions into changes of scoringWork,
// redraws through the frame, or both. A changed box is settled into the working arrays first, and
// then the captions, ranges or grid cells that depend on it are rebuilt. The pages also reach one
// another through the frame: the options page enables boxes on the points page, and the handicap
// page drives the sort box on the options page. A handler therefore needs the pages it touches to
// exist before it runs.
constexpr const char* PageFont = "Segoe UI,-12,0,0,0,400,0,0,0,1,0,0,0,0";
constexpr const char* OptionsGroupFont = "Segoe UI,-12,0,0,0,400,0,0,0,0,3,2,1,34";
constexpr const char* ColumnHeaderFont = "Segoe UI,-12,0,0,0,700,0,1,0,0,3,2,1,34";
constexpr const char* DifferenceMethodNotice =
    "You will need to use the OPPONENT button when entering scores to have the handicap computed correctly. "
    "Press F1 to see the help file for more information.";

constexpr int PageWidth = 474;
constexpr int PageHeight = 394;

std::size_t At(int index) {
    return static_cast<std::size_t>(index);
}

// A page lies inside the frame's window, as a child of its client area.
void MakeChildPage(kit::Form* page, ScoringForm* frame) {
    // Qt::Widget makes the page a plain child instead of a window of its own. With a frame, Qt
    // deletes the page along with the client area; without one it has no parent, and whoever holds
    // the pointer must delete it.
    page->setParent(frame ? frame->Client() : nullptr, Qt::Widget);
    // The frame keeps plain pointers to its pages, so closing a page must not destroy it.
    page->setAttribute(Qt::WA_DeleteOnClose, false);
    // Qt leaves an explicitly hidden child hidden when its parent is shown, so a page appears only
    // once it is shown itself.
    page->hide();
}

// Makes a page and its controls in two steps: the constructor sets up the form, Create does the
// rest. If Create fails, the half-made page is deleted here and null is returned, so the caller
// has nothing to free. The dynamic_cast gives null for a widget that is not a ScoringForm; the
// constructor accepts that, but the handlers use m_frame without a check and need a real frame.
template <class Page>
QWidget* CreatePage(QWidget* frame, int userValue) {
    WriteTraceLine("CreatePage");
    auto* page = new Page(dynamic_cast<ScoringForm*>(frame), userValue);
    if (!page->Create()) {
        delete page;
        return nullptr;
    }
    return page;
}

// Handicap cells are laid out team, male, female from the left; rows from the top.
kit::Place HandicapCellPlace(int k) {
    // Indexed by grid column, which runs from right to left on the screen. Cell 8 is column 1, row
    // 2, so it lands at x 72 and y 96 + 48 * 2 = 192.
    static constexpr int ColumnLeft[3] = {140, 72, 4};
    return {ColumnLeft[k / HandicapGridRows], 96 + 48 * (k % HandicapGridRows), 48, 22};
}

// Puts the spinner against the right edge of its cell. Cell 0 spans 140 to 188, so its spinner
// spans 188 to 204; columns are 68 apart, which leaves 4 free after a cell and its spinner.
kit::Place HandicapUpDownPlace(int k) {
    const kit::Place cell = HandicapCellPlace(k);
    return {cell.X + cell.Width, cell.Y, 16, cell.Height};
}

}  // namespace

// ---- Points -------------------------------------------------------------------------------------------------

PointsPage::PointsPage(ScoringForm* frame, int user)
    : kit::Form(frame, "Points", PageWidth, PageHeight, user), m_frame(frame) {
    setObjectName("FORM_SCOREWARDEN_SCOREP1FORM_CLASS");
    MakeChildPage(this, frame);
}

// Creates the seven ranged items as rows 38 apart, each with its label 17 above the box, then the
// high game radios and the three Peterson rows. Row 6 ends at 19 + 38 * 6 + 20 = 267, just above
// the group box at 274, so an added row would need the lower half moved.
void PointsPage::CreateControls() {
    static constexpr const char* StartTexts[RangedPointsItemCount] = {"3", "1", "1", "1", "1", "3", "0"};
    auto addItem = [this](int k, kit::Place edit, const char* text) {
        m_edits[At(k)] = AddEdit(
            text, edit, [this, k] { OnPointsValueChanged(k); }, kit::AlignCentre);
    };
    auto addUpDown = [this](int k, kit::Place edit) {
        // The spinner covers the last 16 units of the edit's own rectangle: a box from 4 to 76 has
        // its spinner from 60 to 76.
        kit::UpDown* upDown = AddUpDown({edit.X + edit.Width - 16, edit.Y, 16, edit.Height});
        upDown->SetRange(0, 100);
        upDown->SetPosition(1);
        upDown->OnScroll = [this, k](int code, int position) { OnPointsSpin(k, code, position); };
        m_upDowns[At(k)] = upDown;
    };
    for (int k = 0; k < RangedPointsItemCount; ++k) {
        const kit::Place edit{4, 19 + 38 * k, 72, 20};
        addItem(k, edit, StartTexts[k]);
        addUpDown(k, edit);
    }
    // Who and score are two independent choices, so the pairs carry different group numbers, 1 and
    // 2, and each pair gets its own checked button.
    m_who[0] = AddOption("Individual", {12, 294, 100, 20}, 1, [this] { OnHighGameWhoOption(0); });
    m_who[1] = AddOption("Team", {12, 318, 100, 20}, 1, [this] { OnHighGameWhoOption(1); });
    m_score[0] = AddOption("Handicap", {116, 294, 100, 20}, 2, [this] { OnHighGameScoreOption(0); });
    m_score[1] = AddOption("Scratch", {116, 318, 100, 20}, 2, [this] { OnHighGameScoreOption(1); });
    m_who[1]->setChecked(true);
    m_score[1]->setChecked(true);
    for (int k = 0; k < RangedPointsItemCount; ++k) m_labels[At(k)] = AddLabel("", {4, 2 + 38 * k, 466, 16});
    m_group = AddGroupBox("High Game Point Options", {4, 274, 220, 72});
    m_labels[7] = AddLabel("", {232, 274, 238, 34});
    // These names take labels 8 to 10, as label 7 holds the text above them; a Peterson row's
    // label index is therefore one more than its item index.
    const char* rowCaptions[3] = {"TEAM:", "BOWLER:", "FEMALE:"};
    for (int i = 0; i < 3; ++i)
        m_labels[At(8 + i)] = AddLabel(rowCaptions[i], {232, 310 + 24 * i, 80, 20}, {}, kit::AlignRight);
    for (int k = TeamPetersonItem; k < PointsItemCount; ++k)
        addItem(k, {316, 310 + 24 * (k - TeamPetersonItem), 72, 20}, "0");
    for (int k = TeamPetersonItem; k < PointsItemCount; ++k)
        addUpDown(k, {316, 310 + 24 * (k - TeamPetersonItem), 72, 20});
    // Walks the control ids upward from 1000 and stops at the first id without a control. It has
    // to stay last, since a control added after it would miss the font.
    for (int id = 1000; QWidget* control = Control(id); ++id) kit::ApplyFont(control, PageFont);
}

// Settles item k from its box and then rebuilds all the captions, not just its own, because
// settling a team item can also zero the player item that belongs to it.
void PointsPage::OnPointsValueChanged(int k) {
    WriteTraceLine("OnPointsValueChanged");
    // Taken from the state of the option controls, so an uncommitted tick of Match Point League
    // already counts.
    const bool matchPointLeague = m_frame->CurrentChoices().OptionChecks[1];
    SettlePointsItem(k, Text(ControlId(m_edits[At(k)])), matchPointLeague);
    for (int j = 0; j < PointsItemCount; ++j) m_frame->BuildPointsCaption(j);
    m_frame->ShowHighGameOptions();
}

// Ignores the steps while the spinner is moving and acts once, at the end of the scroll.
void PointsPage::OnPointsSpin(int k, int code, int position) {
    WriteTraceLine("OnPointsSpin");
    if (code != kit::UpDown::EndScroll) return;
    // The text has to be written first: OnPointsValueChanged takes no value but reads it back from
    // the box.
    m_edits[At(k)]->setText(QString::number(position));
    OnPointsValueChanged(k);
}

// Needs no index, as the caption is rebuilt from the current radio states; the score handler below
// works the same way.
void PointsPage::OnHighGameWhoOption(int) {
    WriteTraceLine("OnHighGameWhoOption");
    m_frame->BuildPointsCaption(HighGamePointsItem);
}

void PointsPage::OnHighGameScoreOption(int) {
    WriteTraceLine("OnHighGameScoreOption");
    m_frame->BuildPointsCaption(HighGamePointsItem);
}

// ---- Options ------------------------------------------------------------------------------------------------

OptionsPage::OptionsPage(ScoringForm* frame, int user)
    : kit::Form(frame, "Options", PageWidth, PageHeight, user), m_frame(frame) {
    setObjectName("FORM_SCOREWARDEN_SCOREP2FORM_CLASS");
    MakeChildPage(this, frame);
}

// The first argument of addCheck is the option index used by the handlers and by
// CommitScoringValues, not the place on the page. Option 6 stands third, at 58, and option 8 is
// created last but stands at 166, between options 4 and 5.
void OptionsPage::CreateControls() {
    auto addCheck = [this](int i, const char* caption, int top) {
        m_checks[At(i)] = AddCheck(caption, {4, top, 472, 24}, [this, i] { OnOptionCheck(i); });
        kit::ApplyFont(m_checks[At(i)], PageFont);
    };
    addCheck(0, "Sort Statistics and Awards with Handicap", 4);
    addCheck(1, "Match Point League", 31);
    addCheck(6, "Bowler Match Points Awarded to the Team", 58);
    addCheck(2, "Credit Team with Unearned Pins", 85);
    addCheck(3, "Different Scoring for Men and Women", 112);
    addCheck(4, "Auto Win if Opposing Team Forfeits", 139);
    addCheck(5, "Use Percentage for Absentee Score", 193);
    addCheck(7, "Award Peterson Bonus Points", 220);
    m_groups[0] = AddGroupBox("Bonus Calculated Using", {20, 256, 172, 76});
    m_groups[1] = AddGroupBox("Bonus Awarded To", {236, 256, 172, 76});
    m_basis[0] = AddOption("Scratch Scores", {26, 280, 154, 20}, 1, [this] { OnPetersonBasisOption(0); });
    m_basis[1] = AddOption("Handicap Scores", {26, 301, 154, 20}, 1, [this] { OnPetersonBasisOption(1); });
    m_recipients[0] = AddCheck("Teams", {245, 280, 154, 16}, [this] { OnPetersonRecipientCheck(0); });
    m_recipients[1] = AddCheck("Players", {245, 301, 154, 16}, [this] { OnPetersonRecipientCheck(1); });
    // The casts give the braced list a single element type, without which the range-for could not
    // deduce it.
    for (QWidget* control : {static_cast<QWidget*>(m_groups[0]), static_cast<QWidget*>(m_groups[1]),
                             static_cast<QWidget*>(m_basis[0]), static_cast<QWidget*>(m_basis[1]),
                             static_cast<QWidget*>(m_recipients[0]), static_cast<QWidget*>(m_recipients[1])})
        kit::ApplyFont(control, OptionsGroupFont);
    addCheck(8, "Use Percentage for Win Forfeit Score", 166);
    m_checks[0]->setFocus();
}

// Fills the check boxes from the stored league, not from earlier edits.
// scoringWork.Fields.FormState[0] must already hold the handicap method, and the points page must
// exist, because its player boxes are enabled or disabled here.
void OptionsPage::LoadOptionChecks() {
    WriteTraceLine("LoadOptionChecks");
    // A scratch league has no handicap to sort by, so the box is cleared and locked, and
    // OptionStates[0] is kept in step with it.
    if (scoringWork.Fields.FormState[0] == ScratchLeagueMethod) {
        scoringWork.OptionStates[0] = 0;
        m_checks[0]->setChecked(false);
        m_checks[0]->setEnabled(false);
    } else {
        scoringWork.OptionStates[0] = league.SortWithHandicap != 0 ? 1 : 0;
        m_checks[0]->setChecked(scoringWork.OptionStates[0] != 0);
        m_checks[0]->setEnabled(true);
    }
    m_checks[6]->setChecked(league.MatchPointOptions[1] != 0);
    const bool matchPointLeague = league.MatchPointOptions[0] != 0;
    m_checks[1]->setChecked(matchPointLeague);
    PointsPage* points = m_frame->Points();
    // Player points count only in a match point league, so their boxes and spinners follow that
    // option.
    for (int k : {PlayerGamePointsItem, PlayerSeriesPointsItem}) {
        points->PointsEdit(k)->setEnabled(matchPointLeague);
        points->PointsUpDown(k)->setEnabled(matchPointLeague);
    }
    m_checks[6]->setEnabled(matchPointLeague);
    m_checks[2]->setChecked(league.CreditUnearnedPins != 0);
    m_checks[3]->setChecked(league.SeparateScoringBySex != 0);
    m_checks[4]->setChecked(league.AutoWinOnForfeit != 0);
    // The win forfeit percentage has no use while a forfeit wins automatically, so its box is then
    // hidden.
    m_checks[8]->setVisible(league.AutoWinOnForfeit == 0);
    m_checks[5]->setChecked(league.AbsenteePercentOption != 0);
    m_checks[8]->setChecked(league.WinForfeitPercentOption != 0);
    m_checks[7]->setChecked(league.PetersonBonus != 0);
    // Comes last because it reads the state of box 7 set just above.
    ShowPetersonOptions();
}

// Shows or hides the basis and recipient controls together with box 7. Hiding leaves their checked
// states as they are, so they reappear unchanged.
void OptionsPage::ShowPetersonOptions() {
    WriteTraceLine("ShowPetersonOptions");
    const bool shown = m_checks[7]->isChecked();
    for (int i = 0; i < 2; ++i) {
        m_groups[At(i)]->setVisible(shown);
        m_basis[At(i)]->setVisible(shown);
        m_recipients[At(i)]->setVisible(shown);
    }
    m_frame->UpdatePetersonCaption();
}

// Runs for every option box. The index selects the grid and Peterson updates, while the match
// point and forfeit rules in the middle are applied again on each call, whichever box was clicked.
void OptionsPage::OnOptionCheck(int index) {
    WriteTraceLine("OnOptionCheck");
    if (index == 3 || index == 4 || index == 6) {
        m_frame->SetUpHandicapGrid();
        m_frame->UpdatePetersonCaption();
    }
    // Options 5 and 8 switch a deduction between a number and a percentage, which changes the
    // limits of its grid row.
    if (index == 5 || index == 8) m_frame->SetUpHandicapGrid();
    const bool autoWin = m_checks[4]->isChecked();
    m_checks[8]->setVisible(!autoWin);
    PointsPage* points = m_frame->Points();
    const bool matchPointLeague = m_checks[1]->isChecked();
    for (int k : {PlayerGamePointsItem, PlayerSeriesPointsItem}) {
        points->PointsEdit(k)->setEnabled(matchPointLeague);
        points->PointsUpDown(k)->setEnabled(matchPointLeague);
    }
    m_checks[6]->setEnabled(matchPointLeague);
    // Leaving match point play drops the player points at once. Ticking the box again enables the
    // boxes but does not bring the old numbers back in this handler.
    if (!matchPointLeague) {
        scoringWork.Fields.EditValues[PlayerGamePointsItem] = 0;
        scoringWork.Fields.EditValues[PlayerSeriesPointsItem] = 0;
        m_frame->BuildPointsCaption(PlayerGamePointsItem);
        m_frame->BuildPointsCaption(PlayerSeriesPointsItem);
    }
    m_checks[8]->setEnabled(!autoWin);
    if (index == 7) ShowPetersonOptions();
}

void OptionsPage::OnPetersonRecipientCheck(int) {
    WriteTraceLine("OnPetersonRecipientCheck");
    m_frame->UpdatePetersonCaption();
}

void OptionsPage::OnPetersonBasisOption(int) {
    WriteTraceLine("OnPetersonBasisOption");
    m_frame->UpdatePetersonCaption();
}

// ---- Handicapping -------------------------------------------------------------------------------------------

HandicapPage::HandicapPage(ScoringForm* frame, int user)
    : kit::Form(frame, "Handicapping", PageWidth, PageHeight, user), m_frame(frame) {
    setObjectName("FORM_SCOREWARDEN_SCOREP3FORM_CLASS");
    MakeChildPage(this, frame);
}

// Creates the method buttons, 15 cells with their spinners, and the labels. Cell k stands for
// column k / 6 and row k % 6; the team column has just the first three rows, cells 12 to 14.
void HandicapPage::CreateControls() {
    auto addEdit = [this](int k) {
        m_edits[At(k)] = AddEdit(
            "999", HandicapCellPlace(k), [this, k] { OnHandicapCellChanged(k); }, kit::AlignRight);
        kit::ApplyFont(m_edits[At(k)], PageFont);
    };
    // Runs across the screen row by row: 12, 6, 0 is the top row from left to right. The list
    // after the method buttons carries on the same way from cell 8.
    for (int k : {12, 6, 0, 13, 7, 1, 14}) addEdit(k);
    static constexpr const char* MethodCaptions[4] = {"Scratch League", "Individual", "Team (Standard Method)",
                                                      "Team (Difference Method)"};
    for (int k = 0; k < 4; ++k) {
        // Buttons 0 and 1 form the left column and 2 and 3 the right one; button 3 lands at x 240,
        // y 22 + 22 = 44.
        m_methods[At(k)] = AddOption(MethodCaptions[k], {k < 2 ? 16 : 240, 22 + 22 * (k % 2), 210, 20}, 1,
                                     [this, k] { OnHandicapMethod(k); });
        kit::ApplyFont(m_methods[At(k)], PageFont);
    }
    m_methods[1]->setChecked(true);
    for (int k : {8, 2, 9, 3, 10, 4, 11, 5}) addEdit(k);
    for (int k : {12, 6, 0, 13, 7, 1, 14, 8, 2, 9, 3, 10, 4, 11, 5}) {
        kit::UpDown* upDown = AddUpDown(HandicapUpDownPlace(k));
        // A provisional range, replaced by the cell's own limits in ShowHandicapCell.
        upDown->SetRange(0, 10000);
        upDown->SetPosition(1);
        upDown->OnScroll = [this, k](int code, int position) { OnHandicapSpin(k, code, position); };
        m_upDowns[At(k)] = upDown;
    }
    // Label indexes differ from grid columns: MALE, label 1, stands over column 1, but FEMALE,
    // label 2, over column 0 and TEAM, label 0, over column 2.
    m_columnLabels[1] = AddLabel("MALE", {72, 74, 64, 18}, {}, kit::AlignCentre);
    m_columnLabels[2] = AddLabel("FEMALE", {140, 74, 64, 18}, {}, kit::AlignCentre);
    static constexpr const char* RowCaptions[HandicapGridRows] = {
        "1. SCRATCH SCORE: no handicap if average is over this number",
        "2. HANDICAP PERCENTAGE: used to calculate the handicap",
        "3. MAXIMUM HANDICAP: handicap cannot be greater than this number",
        "4. VACANCY SCORE: used if team cannot fill its roster",
        "5. ABSENTEE SCORE: score used for an absentee is average minus this number.",
        "6. WIN FORFEIT SCORE: score must exceed average minus this number to win a forfeit"};
    for (int r = 1; r < HandicapGridRows; ++r)
        m_rowLabels[At(r)] = AddLabel(RowCaptions[r], {212, 94 + 48 * r, 258, 46});
    m_rowLabels[0] = AddLabel(RowCaptions[0], {212, 94, 258, 46});
    m_columnLabels[0] = AddLabel("TEAM", {4, 74, 64, 18}, {}, kit::AlignCentre);
    m_group = AddGroupBox("Handicapping", {4, 2, 466, 68});
    kit::ApplyFont(m_group, PageFont);
    for (QLabel* label : m_rowLabels) kit::ApplyFont(label, PageFont);
    for (QLabel* label : m_columnLabels) kit::ApplyFont(label, ColumnHeaderFont);
}

// Settles the text and then shows the stored result, so an entry out of range is replaced on the
// screen by the cell's default.
void HandicapPage::OnHandicapCellChanged(int k) {
    WriteTraceLine("OnHandicapCellChanged");
    SettleHandicapCell(k, Text(ControlId(m_edits[At(k)])));
    ShowHandicapCell(k);
}

// Copies one cell's working value and limits to its box and spinner, and changes nothing in
// scoringWork.
void HandicapPage::ShowHandicapCell(int k) {
    WriteTraceLine("ShowHandicapCell");
    const std::size_t c = At(k / HandicapGridRows);
    const std::size_t r = At(k % HandicapGridRows);
    const int value = scoringWork.HandicapGridValues[c][r];
    m_edits[At(k)]->setText(QString::number(value));
    kit::UpDown* upDown = m_upDowns[At(k)];
    upDown->SetRange(scoringWork.HandicapGridMinimums[c][r], scoringWork.HandicapGridMaximums[c][r]);
    upDown->SetPosition(value);
}

// Follows the same path as OnPointsSpin: wait for the end of the scroll, write the text, then let
// the change handler read it.
void HandicapPage::OnHandicapSpin(int k, int code, int position) {
    WriteTraceLine("OnHandicapSpin");
    if (code != kit::UpDown::EndScroll) return;
    m_edits[At(k)]->setText(QString::number(position));
    OnHandicapCellChanged(k);
}

void HandicapPage::OnHandicapMethod(int k) {
    WriteTraceLine("OnHandicapMethod");
    // A button that is not checked must not store its method over that of the button that is.
    if (!m_methods[At(k)]->isChecked()) return;
    // Stored before the sort box and the grid are updated, since both depend on the new method.
    scoringWork.Fields.FormState[0] = HandicapMethodOfButton(k);
    if (k == 3) kit::Svc().MessageBox(DifferenceMethodNotice, "", kit::MbOk | kit::MbTaskModal | kit::MbSetForeground);
    QCheckBox* sortBox = m_frame->Options()->OptionCheck(0);
    if (scoringWork.Fields.FormState[0] == ScratchLeagueMethod) {
        sortBox->setChecked(false);
        scoringWork.OptionStates[0] = 0;
        sortBox->setEnabled(false);
    } else {
        sortBox->setEnabled(true);
        // Leaving the scratch method takes the sort flag from the league again; a tick made
        // earlier in the form and not committed is not restored.
        scoringWork.OptionStates[0] = league.SortWithHandicap != 0 ? 1 : 0;
        sortBox->setChecked(scoringWork.OptionStates[0] != 0);
    }
    m_frame->SetUpHandicapGrid();
}

QWidget* ShowPointsPageForm(QWidget* frame) {
    WriteTraceLine("ShowPointsPageForm");
    return CreatePage<PointsPage>(frame, 0);
}

// The middle argument is ignored. Unlike the other two pages, this one passes on the caller's user
// value instead of 0.
QWidget* ShowOptionsPageForm(QWidget* owner, int, int userValue) {
    WriteTraceLine("ShowOptionsPageForm");
    return CreatePage<OptionsPage>(owner, userValue);
}

QWidget* ShowHandicapPageForm(QWidget* frame) {
    WriteTraceLine("ShowHandicapPageForm");
    return CreatePage<HandicapPage>(frame, 0);
}
