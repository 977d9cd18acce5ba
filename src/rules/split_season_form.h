// SPLITSEASONFORM, the split-season form: the start week of sessions 2 to 12, whether each start resets the
// statistics and reclassifies the players, and whom the resets touch.
#pragma once

#include <functional>
#include <vector>

#include "kit/form.h"
#include "kit/form_values.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kit {
class UpDown;
}

// The statistics-reset form that "Customize Stat Resets" opens, called as (this form, 1, 0); the form's own Show
// operation unless a test has put a stand-in in its place.
using StatResetFormOpener = std::function<int(QWidget* owner, int modal, int userValue)>;
extern StatResetFormOpener statResetFormOpener;

class SplitSeasonForm final : public kit::Form {
public:
    static constexpr int HelpContextId = 2000;

    explicit SplitSeasonForm(QWidget* owner = nullptr, int user = 0);

    int InitSplitSeasonForm();
    void RecalcSessionRows();
    // Start-week edit r lost the focus.
    void ValidateSessionStartWeek(int row);
    // Up-down r reported a scroll; only the end of a scroll counts.
    void OnSessionStartSpin(int row, int scrollCode, int position);
    // 0 OK, 1 Cancel, 2 Customize Stat Resets.
    void OnSplitSeasonButton(int button);
    void OnSplitSeasonClose();
    void OnSplitSeasonCommand(int commandId);

    QPushButton* Button(int index) const { return m_buttons[static_cast<std::size_t>(index)]; }
    QLineEdit* StartWeekEdit(int row) const { return m_startWeekEdits[static_cast<std::size_t>(row)]; }
    kit::UpDown* StartWeekSpin(int row) const { return m_startWeekSpins[static_cast<std::size_t>(row)]; }
    QCheckBox* ResetStatsCheck(int row) const { return m_resetStatsChecks[static_cast<std::size_t>(row)]; }
    QCheckBox* ResetClassCheck(int row) const { return m_resetClassChecks[static_cast<std::size_t>(row)]; }
    QRadioButton* ResetScopeOption(int index) const { return m_scopeOptions[static_cast<std::size_t>(index)]; }
    QLabel* ColumnHeadingLabel(int index) const { return m_headings[static_cast<std::size_t>(index)]; }
    QLabel* StatusLabel(int index) const { return m_statusLabels[static_cast<std::size_t>(index)]; }
    QLabel* SessionNumberLabel(int row) const { return m_sessionLabels[static_cast<std::size_t>(row)]; }
    QGroupBox* ResetScopeFrame() const { return m_scopeFrame; }
    QLabel* SessionCountLabel() const { return m_countLabel; }
    // The session rows' weeks and limits and the count of sessions in use (FormState[0]).
    const kit::FormValues& Values() const { return m_values; }

protected:
    void CreateControls() override;
    int Init() override { return InitSplitSeasonForm(); }
    void OnMenuCommand(int id) override { OnSplitSeasonCommand(id); }
    void OnCloseBox() override { OnSplitSeasonClose(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddRow(int row);
    void AddHeading(int index, const char* text, kit::Place place, bool underlined);
    void ShowRowWeek(int row);

    kit::FormValues m_values;
    std::vector<QPushButton*> m_buttons;
    std::vector<QLineEdit*> m_startWeekEdits;
    std::vector<kit::UpDown*> m_startWeekSpins;
    std::vector<QCheckBox*> m_resetStatsChecks;
    std::vector<QCheckBox*> m_resetClassChecks;
    std::vector<QRadioButton*> m_scopeOptions;
    std::vector<QLabel*> m_headings;
    std::vector<QLabel*> m_statusLabels;
    std::vector<QLabel*> m_sessionLabels;
    QGroupBox* m_scopeFrame = nullptr;
    QLabel* m_countLabel = nullptr;
};

// Runs the form for (owner, modal, user value); 0 when it closed, -1 when it could not be created.
int ShowSplitSeasonForm(QWidget* owner, int modal, int userValue);
