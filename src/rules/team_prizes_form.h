// TEAMPRIZEFORM, the team prize setup: the money the league has, its expenses, the team prize money and how
// the team prizes are shared out. Opened by the main menu and the report form.
#pragma once

#include <QObject>
#include <array>

#include "kit/form.h"
#include "rules/team_prizes.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TeamPrizesForm final : public kit::Form {
public:
    static constexpr int HelpContextId = 10000;

    explicit TeamPrizesForm(QWidget* owner = nullptr, int user = 0);

    int InitTeamPrizesForm();
    void ShowPrizeMoney();
    void OnPrizeAmountExit(int index);
    void OnPrizeBasisChoice();
    // 0 OK, 1 Cancel, 2 Collected.
    void OnTeamPrizesButton(int index);
    void OnTeamPrizesClose();
    void OnTeamPrizesCommand(int command);

    QLabel* Label(int index) const { return m_labels[static_cast<std::size_t>(index)]; }
    QLineEdit* Edit(int index) const { return m_edits[static_cast<std::size_t>(index)]; }
    QPushButton* Button(int index) const { return m_buttons[static_cast<std::size_t>(index)]; }
    QGroupBox* Group(int index) const { return m_groups[static_cast<std::size_t>(index)]; }
    QRadioButton* TeamPositionOption() const { return m_teamPosition; }
    QRadioButton* TeamPointsOption() const { return m_teamPoints; }
    QRadioButton* YesOption() const { return m_yes; }
    QRadioButton* NoOption() const { return m_no; }
    // The seven working amounts in cents with their limits and fallbacks.
    const kit::FormValues& Values() const { return m_values; }

protected:
    void CreateControls() override;
    int Init() override { return InitTeamPrizesForm(); }
    void OnMenuCommand(int id) override { OnTeamPrizesCommand(id); }
    void OnCloseBox() override { OnTeamPrizesClose(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* AddAmountEdit(int index, kit::Place place);

    kit::FormValues m_values;
    std::array<QLabel*, 8> m_labels{};
    std::array<QLineEdit*, PrizeEditCount> m_edits{};
    std::array<QPushButton*, 3> m_buttons{};
    std::array<QGroupBox*, 2> m_groups{};
    QRadioButton* m_teamPosition = nullptr;
    QRadioButton* m_teamPoints = nullptr;
    QRadioButton* m_yes = nullptr;
    QRadioButton* m_no = nullptr;
};

// Runs the form for (owner, modal, user value); its close value (0), or -1 when it could not be created.
int ShowTeamPrizesForm(QWidget* owner, int modal, int userValue);
