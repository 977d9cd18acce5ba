// BULLETINRTFORM, the standing-sheet bulletin form: the free-text message that the standing sheet prints.
#pragma once

#include <string>
#include <vector>

#include "kit/form.h"

class QLabel;
class QPushButton;
class QTextEdit;

// "Characters Entered = n".
std::string BulletinCountText(std::size_t length);

class BulletinForm final : public kit::Form {
public:
    static constexpr int HelpContextId = 13020;

    explicit BulletinForm(QWidget* owner = nullptr, int user = 0);

    void InitBulletinForm();
    void OnBulletinSelChange();
    // 0 OK, 1 Erase, 2 Cancel.
    void OnBulletinButton(int button);
    void OnBulletinClose();
    void OnBulletinCommand(int id);

    QTextEdit* RichEdit() const { return m_richEdit; }
    QLabel* CountLabel() const { return m_countLabel; }
    QPushButton* Button(int index) const { return m_buttons[static_cast<std::size_t>(index)]; }

protected:
    void CreateControls() override;
    int Init() override;
    void OnMenuCommand(int id) override { OnBulletinCommand(id); }
    void OnCloseBox() override { OnBulletinClose(); }

private:
    // The Cancel question; true when the user answered Yes.
    bool ConfirmCancel();

    QTextEdit* m_richEdit = nullptr;
    std::vector<QPushButton*> m_buttons;
    QLabel* m_countLabel = nullptr;
};

// Opens the form for (owner, modal, user value); 0 when it closed, -1 when it could not be created.
int ShowBulletinForm(QWidget* owner, int modal, int userValue);
