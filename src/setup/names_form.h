// NAMESFORM, the league and officer names form: the league's name and its four officers' titles and names.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "kit/form.h"
#include "setup/names_commit.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class NamesForm final : public kit::Form {
public:
    static constexpr int HelpContextId = 8000;

    explicit NamesForm(QWidget* owner = nullptr, int user = 0);

    void InitNamesForm();
    void OnLeagueNameChange();
    void OnOfficerNotUsed(int officer);
    void OnOfficerSelected(int officer);
    // 0 OK, 1 Cancel.
    void OnNamesButton(int button);
    void OnNamesClose();
    void OnNamesCommand(int id);

    QLineEdit* LeagueNameEdit() const { return m_leagueName; }
    QLineEdit* TitleEdit(int officer) const { return m_titles[static_cast<std::size_t>(officer)]; }
    kit::ComboBox* NameList(int officer) const { return m_lists[static_cast<std::size_t>(officer)]; }
    QCheckBox* NotUsedBox(int officer) const { return m_notUsed[static_cast<std::size_t>(officer)]; }
    QPushButton* Button(int index) const { return m_buttons[static_cast<std::size_t>(index)]; }
    QLabel* NoteLabel() const { return m_note; }
    QLabel* HeadingLabel() const { return m_heading; }
    QLabel* LeagueNameLabel() const { return m_leagueLabel; }
    int OfficerChoice(int officer) const { return m_officerChoice[static_cast<std::size_t>(officer)]; }
    const std::vector<int>& ComboNameIndices() const { return m_comboNameIndices; }

protected:
    void CreateControls() override { CreateNamesFormControls(); }
    int Init() override;
    void OnMenuCommand(int id) override { OnNamesCommand(id); }
    void OnCloseBox() override { OnNamesClose(); }

private:
    // Set while the form is destroyed: the focused edit then reports a focus loss that is no user's.
    void CreateNamesFormControls();
    void AddOfficerRow(int officer, bool withListAndBox);
    void AddOfficerListAndBox(int officer);

    QLabel* m_note = nullptr;
    QLineEdit* m_leagueName = nullptr;
    std::array<QLineEdit*, OfficerCount> m_titles{};
    std::array<kit::ComboBox*, OfficerCount> m_lists{};
    std::array<QCheckBox*, OfficerCount> m_notUsed{};
    std::vector<QPushButton*> m_buttons;
    QLabel* m_heading = nullptr;
    QLabel* m_leagueLabel = nullptr;

    // The name index chosen for each officer while the form is open (-1 = none).
    std::array<int, OfficerCount> m_officerChoice{};
    // The name index behind each list item; the four lists hold the same items.
    std::vector<int> m_comboNameIndices;
};

// Opens the form for (owner, modal, user value); 0 when it closed, -1 when it could not be created.
int ShowNamesForm(QWidget* owner, int modal, int userValue);
