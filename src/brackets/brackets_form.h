// BRACKETSFORM: one bracket at a time with its settings, status and prize, a spreadsheet of all its rounds and
// matches, and the buttons and fields that add, copy, delete, reseed, quick-load and change brackets.
#pragma once

#include <string>
#include <vector>

#include "kit/form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kit {
class Grid;
}

class BracketsForm final : public kit::Form {
public:
    static constexpr int HelpContext = 21000;

    BracketsForm(QWidget* owner, int user);
    ~BracketsForm() override;

    void CreateBracketsFormControls();
    int InitBracketsForm();
    void OnBracketsCommand(int id);
    void OnBracketsButton(int index);
    void OnBracketsFormClose();
    void OnBracketSelected();
    void OnBracketsFieldExit(int index);
    void OnBracketTypeChoice(int index);
    void OnBracketStatChoice(int index);
    void OnBracketSeedingChoice(int index);
    void OnUnopposedRuleChoice(int index);
    void OnTieBreakerChoice(int index);
    void OnAbsenteeScoreClick();
    // A cell of the spreadsheet was changed by the user.
    void OnBracketsGridNotify(int row, int column);
    void OnBracketCellChanged(int row, int column);
    void ResizeBracketsForm(int width, int height);

    // The display steps of loading a bracket, also run one at a time after a change.
    void ShowBracketSettings(int b);
    void RefreshBracketsForm(int b);
    void FillBracketGrid(int b);
    void FillBracketList(int b);
    int GetSelectedBracket() const;

    kit::Grid* BracketGrid() const { return m_grid; }
    kit::ComboBox* BracketSelector() const { return m_selector; }
    QPushButton* Button(int index) const { return m_buttons[static_cast<std::size_t>(index)]; }
    QLineEdit* Field(int index) const { return m_fields[static_cast<std::size_t>(index)]; }
    QLabel* StatusText() const { return m_status; }
    QLabel* PrizeText() const { return m_prize; }
    QLabel* OffsetLabel() const { return m_offsetLabel; }
    QCheckBox* AbsenteeBox() const { return m_absentee; }
    QRadioButton* TypeOption(int i) const { return m_typeOptions[static_cast<std::size_t>(i)]; }
    QRadioButton* StatOption(int i) const { return m_statOptions[static_cast<std::size_t>(i)]; }
    QRadioButton* SeedingOption(int i) const { return m_seedingOptions[static_cast<std::size_t>(i)]; }
    QRadioButton* UnopposedOption(int i) const { return m_unopposedOptions[static_cast<std::size_t>(i)]; }
    QRadioButton* TieBreakerOption(int i) const { return m_tieOptions[static_cast<std::size_t>(i)]; }

protected:
    void CreateControls() override { CreateBracketsFormControls(); }
    int Init() override { return InitBracketsForm(); }
    void OnMenuCommand(int id) override { OnBracketsCommand(id); }
    void OnCloseBox() override { OnBracketsFormClose(); }
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The smallest client that shows the settings, the spreadsheet's header with a few rows, and the buttons.
    QSize SmallestBracketsClient() const;
    // The spreadsheet and the buttons laid out for the client's present size.
    void LayOutBracketsForm();
    int VisibleWidth(int clientWidth) const;
    void AddBracketsTooltips();
    bool ConfirmSetupChange();
    void CopyBracket(int b);
    void DeleteBracket(int b);
    void QuickLoadRoundOne(int b);
    void ExitBracketsForm();
    void MoveToSeedCell(int editedRow, int editedColumn, int targetRow, int targetColumn);
    void RefuseSeedEntry(int b, const std::string& text, const std::string& caption);
    void CheckOption(const std::vector<QRadioButton*>& options, int index);
    // Posts the spreadsheet change to the form's notifications, which every command settles before it acts.
    void PostCellChange(int row, int column);

    kit::Grid* m_grid = nullptr;
    kit::ComboBox* m_selector = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_prize = nullptr;
    QLabel* m_offsetLabel = nullptr;
    QCheckBox* m_absentee = nullptr;
    std::vector<QPushButton*> m_buttons;
    std::vector<QLineEdit*> m_fields;
    std::vector<QWidget*> m_labels;
    std::vector<QWidget*> m_groups;
    std::vector<QRadioButton*> m_typeOptions;
    std::vector<QRadioButton*> m_statOptions;
    std::vector<QRadioButton*> m_seedingOptions;
    std::vector<QRadioButton*> m_unopposedOptions;
    std::vector<QRadioButton*> m_tieOptions;
    // The last cell change posted and not yet handled (0, 0 when none), so that a repeat is not posted twice.
    struct PostedChange {
        int Row = 0;
        int Column = 0;
    };
    PostedChange m_lastPosted;
    int m_highlightedRow = 0;
    bool m_exiting = false;
    // Sized for the main window once, when first shown.
    bool m_sized = false;
};

// Runs the form for (owner, modal, user value); its close value (0), or -1 when it could not be created.
int ShowBracketsForm(QWidget* owner, int modal, int userValue);
