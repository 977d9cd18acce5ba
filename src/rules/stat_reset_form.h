// SPLITSTATRESETFORM, the statistics-reset form: which statistics a session start with a reset sets back. Every
// click changes StatResetOptions at once; OK and the close box complete the derived bits.
#pragma once

#include <vector>

#include "kit/form.h"

class QCheckBox;
class QLabel;
class QPushButton;

class StatResetForm final : public kit::Form {
public:
    static constexpr int HelpContextId = 2000;

    explicit StatResetForm(QWidget* owner = nullptr, int user = 0);

    int InitStatResetForm();
    // Box i was clicked.
    void OnStatResetCheck(int box);
    // 0 OK, 1 Defaults.
    void OnStatResetButton(int button);
    void OnStatResetClose();
    void OnStatResetCommand(int commandId);

    QPushButton* Button(int index) const { return m_buttons[static_cast<std::size_t>(index)]; }
    QCheckBox* ResetCheck(int box) const { return m_checks[static_cast<std::size_t>(box)]; }
    QLabel* BracketPicture() const { return m_bracket; }
    QLabel* NoteLabel() const { return m_note; }

protected:
    void CreateControls() override;
    int Init() override { return InitStatResetForm(); }
    void OnMenuCommand(int id) override { OnStatResetCommand(id); }
    void OnCloseBox() override { OnStatResetClose(); }

private:
    std::vector<QPushButton*> m_buttons;
    std::vector<QCheckBox*> m_checks;
    QLabel* m_bracket = nullptr;
    QLabel* m_note = nullptr;
};

// Runs the form for (owner, modal, user value); 0 when it closed, -1 when it could not be created.
int ShowStatResetForm(QWidget* owner, int modal, int userValue);
