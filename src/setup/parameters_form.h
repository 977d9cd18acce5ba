// PARAMETERSFORM, the league parameters form: the sport and size of a new league (teams, roster members,
// players a week, substitutes, weeks and the start week), shown after File > New; its OK builds the league.
#pragma once

#include <QObject>
#include <array>
#include <functional>
#include <string>

#include "kit/form.h"
#include "kit/form_values.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace kit {
class UpDown;
}

// The sports information editor's Show operation as the New Sport button calls it: ShowSportsForm unless a
// test has put a stand-in in its place.
extern std::function<int(QWidget* owner, int modal, int userValue)> parametersSportsForm;

class ParametersForm final : public kit::Form {
public:
    static constexpr int HelpContextId = 17000;

    explicit ParametersForm(QWidget* owner = nullptr, int user = 0);

    int InitParametersForm();
    void InitParameterLimits();
    void SetParameterField(int row);
    void ValidateParameterField(int row);
    void OnParameterChange(int row);
    void OnParameterSpin(int row, int scrollCode, int position);
    void FillSportList();
    void OnSportSelected();
    // 0 OK, 1 New Sport.
    void OnParametersButton(int index);
    void OnParametersClose();
    void OnParametersCommand(int command);

    QLineEdit* RowEdit(int row) const { return m_edits[static_cast<std::size_t>(row)]; }
    kit::UpDown* RowUpDown(int row) const { return m_upDowns[static_cast<std::size_t>(row)]; }
    QLabel* RowLabel(int row) const { return m_rowLabels[static_cast<std::size_t>(row)]; }
    QLabel* RowNumber(int row) const { return m_numbers[static_cast<std::size_t>(row)]; }
    kit::ComboBox* SportList() const { return m_sportList; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* NewSportButton() const { return m_newSport; }
    QProgressBar* Progress() const { return m_progress; }
    QLabel* SportNameLabel() const { return m_sportName; }
    QLabel* Note() const { return m_note; }
    const std::array<QLabel*, 3>& Stars() const { return m_stars; }
    // The six rows' values, limits and label words.
    const kit::FormValues& Rows() const { return m_rows; }

protected:
    void CreateControls() override;
    int Init() override { return InitParametersForm(); }
    void OnMenuCommand(int id) override { OnParametersCommand(id); }
    void OnCloseBox() override { OnParametersClose(); }

private:
    QLabel* AddStar(int x, int y);

    std::array<QLabel*, 6> m_numbers{};
    std::array<QLabel*, 6> m_rowLabels{};
    std::array<QLineEdit*, 6> m_edits{};
    std::array<kit::UpDown*, 6> m_upDowns{};
    std::array<QLabel*, 3> m_stars{};
    QLabel* m_sportName = nullptr;
    QLabel* m_note = nullptr;
    kit::ComboBox* m_sportList = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_newSport = nullptr;
    QProgressBar* m_progress = nullptr;
    kit::FormValues m_rows;
};

// Runs the form for (owner, modal, user value); its close value (0), or -1 when it could not be created.
int ShowParametersForm(QWidget* owner, int modal, int userValue);
