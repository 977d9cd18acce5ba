// CLASSFORM, the classifications form: how many classes the league has and where each class ends.
#pragma once

#include <vector>

#include "kit/form.h"
#include "kit/form_values.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kit {
class UpDown;
}

class ClassesForm final : public kit::Form {
public:
    static constexpr int HelpContextId = 6000;

    explicit ClassesForm(QWidget* owner = nullptr, int user = 0);

    void InitClassesForm();
    void NormalizeClassEnds();
    // End-score edit i lost the focus.
    void CheckClassEnd(int index);
    // Up-down i reported a scroll; only the end of a scroll counts.
    void OnClassEndSpin(int index, int scrollCode, int position);
    // 0 OK, 1 Cancel.
    void OnClassesButton(int button);

    QLabel* CountLabel() const { return m_countLabel; }
    QLineEdit* EndEdit(int index) const { return m_edits[static_cast<std::size_t>(index)]; }
    kit::UpDown* EndUpDown(int index) const { return m_upDowns[static_cast<std::size_t>(index)]; }
    QPushButton* Button(int index) const { return m_buttons[static_cast<std::size_t>(index)]; }
    // The ends with their limits, and the class count in FormState[0].
    const kit::FormValues& Ends() const { return m_ends; }

protected:
    void CreateControls() override;
    int Init() override;
    void OnCloseBox() override { OnClassesButton(1); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Set while the form is destroyed: the focused edit then reports a focus loss that is no user's.
    void AddEndColumn(int first, int editX, int upDownX);
    void ShowEnd(int index);

    QLabel* m_countLabel = nullptr;
    std::vector<QLineEdit*> m_edits;
    std::vector<kit::UpDown*> m_upDowns;
    std::vector<QPushButton*> m_buttons;
    kit::FormValues m_ends;
};

// Opens the form for (owner, modal, user value); 0 when it closed, -1 when it could not be created.
int ShowClassesForm(QWidget* owner, int modal, int userValue);
