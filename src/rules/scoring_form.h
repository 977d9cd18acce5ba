// SCOREP0FORM, the scoring parameters form: a frame around three tab pages (Points, Options, Handicapping) that
// edit the league's scoring options and handicap tables in working arrays and copy them into the league on OK.
#pragma once

#include <string>

#include "kit/form.h"
#include "rules/scoring_parameters.h"

class QPushButton;
class PointsPage;
class OptionsPage;
class HandicapPage;

namespace kit {
class TabPages;
}

class ScoringForm final : public kit::Form {
public:
    static constexpr int HelpContextId = 1010;

    explicit ScoringForm(QWidget* owner = nullptr, int user = 0);

    int InitScoringForm();
    // 0 OK: commits and closes; 1 Cancel: closes without change; any other index does nothing.
    void CommitScoringParameters(int index);
    // Help > Contents (6001) and F1 open the help; always 0.
    int OnScoringHelp(int command);
    int OnScoringClose();

    // Set-up routines that the pages' handlers run again.
    void LoadPointsPage();
    void BuildPointsCaption(int k);
    void ApplyPointsRange(int k, const std::string& caption, int minimum, int maximum, int defaultValue);
    void ShowHighGameOptions();
    void SelectHighGameRadios();
    void SelectHandicapMethodRadio();
    void SetUpHandicapGrid();
    void UpdatePetersonCaption();

    // The states of the pages' option controls.
    ScoringChoices CurrentChoices() const;
    HandicapGridShape CurrentGridShape() const;

    kit::TabPages* ScoringTabs() const { return m_tabs; }
    PointsPage* Points() const { return m_points; }
    OptionsPage* Options() const { return m_options; }
    HandicapPage* Handicap() const { return m_handicap; }
    QPushButton* ScoringButton(int index) const { return index == 0 ? m_ok : m_cancel; }

protected:
    void CreateControls() override { CreateScoringFormControls(); }
    int Init() override { return InitScoringForm(); }
    void OnMenuCommand(int id) override { OnScoringHelp(id); }
    void OnCloseBox() override { OnScoringClose(); }

private:
    void CreateScoringFormControls();
    void AddScoringToolTips();

    kit::TabPages* m_tabs = nullptr;
    PointsPage* m_points = nullptr;
    OptionsPage* m_options = nullptr;
    HandicapPage* m_handicap = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

// Runs the form for (owner, modal, user value); its close value (0), or -1 when it could not be created.
int ShowScoringForm(QWidget* owner, int modal, int userValue);
