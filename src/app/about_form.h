// ABOUTFORM, the program's about box: title, version, the maker's contact lines and the support links.
#pragma once

#include <string>
#include <vector>

#include "kit/form.h"

class QLabel;
class QPushButton;

// The maker's contact lines shown under the version: a name and a two-line postal address.
extern const char* const MakerContactLines[3];

class AboutForm final : public kit::Form {
public:
    static constexpr int HelpContextId = 19030;

    explicit AboutForm(QWidget* owner = nullptr, int user = 0);

    void InitAboutForm();
    void OnAboutCommand(int id);
    void OnAboutOK();
    // A click on label 0..6; labels 5 (mail) and 6 (web site) open their link.
    void OnAboutLinkClick(int index);
    void OnAboutClose();

    // Label 0..6 of the control array.
    QLabel* AboutLabel(int index) const { return m_labels[static_cast<std::size_t>(index)]; }
    QPushButton* OkButton() const { return m_ok; }

protected:
    void CreateControls() override;
    int Init() override;
    void OnMenuCommand(int id) override { OnAboutCommand(id); }
    void OnCloseBox() override { OnAboutClose(); }

private:
    std::vector<QLabel*> m_labels;
    QPushButton* m_ok = nullptr;
};

// Opens the about box for (owner, modal, user value); 0 when it closed, -1 when it could not be created.
int ShowAboutForm(QWidget* owner, int modal, int userValue);
