// The three tab pages of the sports information editor, each a child form laid over the editor's tab control:
// "Sport and Terms" (choose, add and name a sport), "Game Parameters" and "Award Constants". Every edit goes
// into the editor's tables for the selected sport.
#pragma once

#include <array>

#include "kit/form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class SportsForm;

namespace kit {
class UpDown;
}

class SportTermsPage final : public kit::Form {
public:
    SportTermsPage(SportsForm* editor, int user);

    void OnSportTermEdit(int k);
    void OnEditorSportSelected();
    void AddSport();

    QLabel* Header() const { return m_header; }
    QPushButton* AddSportButton() const { return m_add; }
    kit::ComboBox* SportList() const { return m_sportList; }
    QLabel* ReferenceWord(int k) const { return m_references[static_cast<std::size_t>(k)]; }
    QLineEdit* WordField(int k) const { return m_words[static_cast<std::size_t>(k)]; }

protected:
    void CreateControls() override;

private:
    SportsForm* m_editor;
    QLabel* m_header = nullptr;
    QPushButton* m_add = nullptr;
    kit::ComboBox* m_sportList = nullptr;
    std::array<QLabel*, 10> m_references{};
    std::array<QLineEdit*, 10> m_words{};
};

class GameParametersPage final : public kit::Form {
public:
    GameParametersPage(SportsForm* editor, int user);

    void OnGameParameterEdit(int k);
    void OnGameParameterSpin(int k, int position);
    void OnRoundUpSelected();

    QLabel* Header(int index) const { return m_headers[static_cast<std::size_t>(index)]; }
    QLabel* Reference(int index) const { return m_references[static_cast<std::size_t>(index)]; }
    QLineEdit* NumberField(int k) const { return m_fields[static_cast<std::size_t>(k)]; }
    kit::UpDown* UpDown(int k) const { return m_upDowns[static_cast<std::size_t>(k)]; }
    kit::ComboBox* RoundUpList() const { return m_roundUp; }

protected:
    void CreateControls() override;

private:
    SportsForm* m_editor;
    std::array<QLabel*, 2> m_headers{};
    std::array<QLabel*, 4> m_references{};
    std::array<QLineEdit*, 3> m_fields{};
    std::array<kit::UpDown*, 3> m_upDowns{};
    kit::ComboBox* m_roundUp = nullptr;
};

class AwardConstantsPage final : public kit::Form {
public:
    AwardConstantsPage(SportsForm* editor, int user);

    void OnAwardConstantEdit(int k);
    void OnAwardConstantSpin(int k, int position);

    QLabel* Header(int index) const { return m_headers[static_cast<std::size_t>(index)]; }
    QLabel* Reference(int index) const { return m_references[static_cast<std::size_t>(index)]; }
    QLineEdit* NumberField(int k) const { return m_fields[static_cast<std::size_t>(k)]; }
    kit::UpDown* UpDown(int k) const { return m_upDowns[static_cast<std::size_t>(k)]; }

protected:
    void CreateControls() override;

private:
    SportsForm* m_editor;
    std::array<QLabel*, 2> m_headers{};
    std::array<QLabel*, 4> m_references{};
    std::array<QLineEdit*, 4> m_fields{};
    std::array<kit::UpDown*, 4> m_upDowns{};
};

// Checks and stores the number in a value field for column k of the selected sport; the field shows the value
// kept. The up-down keeps its own position.
void ValidateSportParameter(SportsForm* editor, QLineEdit* field, int k);

// Create the page hidden as a child of the editor (owner) and return its window; null when it could not be made.
QWidget* ShowSportTermsPageForm(QWidget* owner, int modal, int userValue);
QWidget* ShowGameParametersPageForm(QWidget* owner, int modal, int userValue);
QWidget* ShowAwardConstantsPageForm(QWidget* owner, int modal, int userValue);
