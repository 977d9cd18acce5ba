// The three tab pages of the scoring parameters form, each a hidden child form that the frame's tab control shows:
// "Points" (SCOREP1FORM), "Options" (SCOREP2FORM) and "Handicapping" (SCOREP3FORM). They hold no league values:
// their handlers work on the frame's working arrays and run the frame's set-up routines again.
#pragma once

#include <array>

#include "kit/form.h"

// Declares the three pages as separate forms that share the frame as their meeting point. Each
// page keeps plain pointers to its controls in arrays, and the accessors hand these out by index
// so that the frame and the other pages can read or change them. The pointers are null until
// CreateControls has run, and the accessors check neither the index nor the pointer.
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class ScoringForm;

namespace kit {
class UpDown;
}

// Holds ten editable items: seven ranged ones with a caption each, and three Peterson set sizes
// that share one text.
class PointsPage final : public kit::Form {
public:
    PointsPage(ScoringForm* frame, int user);

    void OnPointsValueChanged(int k);
    void OnPointsSpin(int k, int code, int position);
    void OnHighGameWhoOption(int index);
    void OnHighGameScoreOption(int index);

    QLineEdit* PointsEdit(int k) const { return m_edits[static_cast<std::size_t>(k)]; }
    kit::UpDown* PointsUpDown(int k) const { return m_upDowns[static_cast<std::size_t>(k)]; }
    QLabel* PointsLabel(int k) const { return m_labels[static_cast<std::size_t>(k)]; }
    QRadioButton* HighGameWhoOption(int index) const { return m_who[static_cast<std::size_t>(index)]; }
    QRadioButton* HighGameScoreOption(int index) const { return m_score[static_cast<std::size_t>(index)]; }
    QGroupBox* HighGameGroup() const { return m_group; }

protected:
    void CreateControls() override;

private:
    // Not owned; the handlers use it without a null check.
    ScoringForm* m_frame;
    std::array<QLineEdit*, 10> m_edits{};
    std::array<kit::UpDown*, 10> m_upDowns{};
    // 0 to 6 caption the ranged items, 7 is the text over the Peterson rows, and 8 to 10 name
    // those rows.
    std::array<QLabel*, 11> m_labels{};
    std::array<QRadioButton*, 2> m_who{};
    std::array<QRadioButton*, 2> m_score{};
    QGroupBox* m_group = nullptr;
};

// Holds nine option boxes plus the Peterson controls that box 7 shows and hides.
class OptionsPage final : public kit::Form {
public:
    OptionsPage(ScoringForm* frame, int user);

    void LoadOptionChecks();
    void ShowPetersonOptions();
    void OnOptionCheck(int index);
    void OnPetersonRecipientCheck(int index);
    void OnPetersonBasisOption(int index);

    QCheckBox* OptionCheck(int index) const { return m_checks[static_cast<std::size_t>(index)]; }
    QGroupBox* PetersonGroup(int index) const { return m_groups[static_cast<std::size_t>(index)]; }
    QRadioButton* PetersonBasisOption(int index) const { return m_basis[static_cast<std::size_t>(index)]; }
    QCheckBox* PetersonRecipientCheck(int index) const { return m_recipients[static_cast<std::size_t>(index)]; }

protected:
    void CreateControls() override;

private:
    ScoringForm* m_frame;
    // Indexed as ScoringChoices::OptionChecks is in the commit, so a new order here would store
    // options in the wrong fields.
    std::array<QCheckBox*, 9> m_checks{};
    std::array<QGroupBox*, 2> m_groups{};
    std::array<QRadioButton*, 2> m_basis{};
    std::array<QCheckBox*, 2> m_recipients{};
};

// Holds the method buttons and the handicap grid, whose cells are numbered column by column, six
// rows to a column.
class HandicapPage final : public kit::Form {
public:
    HandicapPage(ScoringForm* frame, int user);

    void OnHandicapCellChanged(int k);
    void ShowHandicapCell(int k);
    void OnHandicapSpin(int k, int code, int position);
    void OnHandicapMethod(int k);

    QLineEdit* HandicapEdit(int k) const { return m_edits[static_cast<std::size_t>(k)]; }
    kit::UpDown* HandicapUpDown(int k) const { return m_upDowns[static_cast<std::size_t>(k)]; }
    QRadioButton* HandicapMethodOption(int k) const { return m_methods[static_cast<std::size_t>(k)]; }
    QLabel* HandicapColumnLabel(int c) const { return m_columnLabels[static_cast<std::size_t>(c)]; }
    QLabel* HandicapRowLabel(int r) const { return m_rowLabels[static_cast<std::size_t>(r)]; }
    QGroupBox* HandicapGroup() const { return m_group; }

protected:
    void CreateControls() override;

private:
    ScoringForm* m_frame;
    // Two columns of six cells and a team column of three: 6 + 6 + 3 = 15.
    std::array<QLineEdit*, 15> m_edits{};
    std::array<kit::UpDown*, 15> m_upDowns{};
    // The index is a button number; HandicapMethodOfButton turns it into a method code.
    std::array<QRadioButton*, 4> m_methods{};
    std::array<QLabel*, 3> m_columnLabels{};
    std::array<QLabel*, 6> m_rowLabels{};
    QGroupBox* m_group = nullptr;
};

// Create the page hidden as a child of the frame and return its window; null when it could not be made.
QWidget* ShowPointsPageForm(QWidget* frame);
// The modal argument has no effect.
QWidget* ShowOptionsPageForm(QWidget* owner, int modal, int userValue);
QWidget* ShowHandicapPageForm(QWidget* frame);
