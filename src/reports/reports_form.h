// REPORTSFORM, the report definition window: the lists and options the report in ReportType needs, the
// destination, and the view in which a report run to the screen shows. Its state that generators read lives in
// report_form_state.h.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "kit/form.h"
#include "reports/report_engine.h"
#include "reports/report_form_state.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace kit {
class UpDown;
}

// What Options and Prizes open: the award order form and the team prize form unless a test put stand-ins there.
extern std::function<int(QWidget* owner, int modal, int userValue)> reportsAwardOptionsForm;
extern std::function<int(QWidget* owner, int modal, int userValue)> reportsTeamPrizesForm;

// The text the view shows when the form opens.
extern const char* const ReportsWelcomeText;

class ReportsForm final : public kit::Form, public ReportView {
public:
    static constexpr int HelpContextId = 15000;

    explicit ReportsForm(QWidget* owner = nullptr, int user = 0);
    ~ReportsForm() override;

    int InitReportsForm();
    // 0 View, 1 Setup, 2 Done, 3 Options.
    void OnReportsButton(int index);
    void OnReportsOptionCheck(int index);
    void OnReportsPrintToChoice(int index);
    void OnReportsReportOnChoice(int index);
    void OnReportsSpinEdit(int field);
    void OnReportsSpin(int field, int scrollCode, int position);
    void OnReportsPrizesButton();
    void OnReportsCommand(int command);
    void OnReportsClose();

    void FillReportsWeekList();
    void FillReportsSessionList();
    void FillReportsAwardList();
    void FillReportsTeamList();
    void FillReportsPlayerList();
    void FillReportsBracketList();
    void HideReportsLists();
    void HideReportsOptions();
    void HideReportsReportOn();
    void ShowReportsDecimalDigits();
    void SetupReportSpinner(int field);
    void SetScreenReportFont();
    void SetReportToolTips();

    // The engine's view of the form.
    void AppendReportText(const std::string& text) override;
    void ClearReportText() override;
    void SetReportCaption(const std::string& caption) override;
    void ShowInProgress(bool shown) override;
    void ShowProgressBar(bool shown) override;
    bool BoldChecked() const override;
    bool MarginChecked() const override;
    void ShowScreenDestination() override;
    void ShowReportStart() override;

    QListWidget* List(int index) const { return m_lists[static_cast<std::size_t>(index)]; }
    QLabel* ListCaption(int index) const { return m_listCaptions[static_cast<std::size_t>(index)]; }
    QCheckBox* Option(int index) const { return m_options[static_cast<std::size_t>(index)]; }
    QRadioButton* PrintToOption(int index) const { return m_printTo[static_cast<std::size_t>(index)]; }
    QRadioButton* ReportOnOption(int index) const { return m_reportOn[static_cast<std::size_t>(index)]; }
    QLineEdit* NumberEdit(int field) const { return m_fields[static_cast<std::size_t>(field)]; }
    kit::UpDown* NumberArrows(int field) const { return m_spins[static_cast<std::size_t>(field)]; }
    QLabel* NumberCaption(int field) const { return m_fieldCaptions[static_cast<std::size_t>(field)]; }
    QGroupBox* Frame(int index) const { return m_frames[static_cast<std::size_t>(index)]; }
    QPushButton* Button(int index) const { return m_buttons[static_cast<std::size_t>(index)]; }
    QPushButton* PrizesButton() const { return m_prizes; }
    QLabel* InProgressLabel() const { return m_inProgress; }
    QProgressBar* ProgressBar() const { return m_progress; }
    QTextEdit* ReportView() const { return m_view; }

protected:
    void CreateControls() override;
    int Init() override { return InitReportsForm(); }
    void OnMenuCommand(int id) override { OnReportsCommand(id); }
    void OnCloseBox() override { OnReportsClose(); }
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The list's selection into the form state, as the user leaves it.
    void TakeListSelection(int list);
    void ShowList(int list, bool shown);
    void FillList(int list, std::vector<ReportListItem> items);
    void RestoreDestination();
    // The controls of a destination (0 screen, 1 printer, 2 text file): the printer's options, the screen's
    // option and the text of the run button.
    void ShowDestinationControls(int index);
    void PlaceReportView();
    // Lays the controls out for the room the window gives beyond the designed client: the lists grow taller by a
    // quarter of the extra height and stretch with the extra width, the controls under them move down with them, the
    // Print To and Report On column keeps to the right edge, and the view takes the rest.
    void LayOutReportsForm();
    // After the controls were fitted to their texts: the layout again, the window widened for lists that lack room.
    void FitListsAndLayOut();
    // How much wider than the room left of the column the lists are, as they were last laid out (pixels).
    int m_listsLacking = 0;

    // How far a control stands from its designed place (and size) in the present layout.
    struct Shift {
        int Dx = 0;
        int Dy = 0;
        int Dw = 0;
        int Dh = 0;
    };
    std::map<QWidget*, Shift> m_shifts;
    // The Print To / Report On column: the two frames, their options, and the printer and screen options and the
    // progress bar under them; with the designed places of its controls.
    std::vector<QWidget*> RightColumn() const;
    std::map<QWidget*, QRect> m_designedColumn;

    std::array<QListWidget*, 5> m_lists{};
    std::array<QLabel*, 5> m_listCaptions{};
    std::array<QCheckBox*, 12> m_options{};
    std::array<QRadioButton*, 3> m_printTo{};
    std::array<QRadioButton*, 3> m_reportOn{};
    std::array<QLineEdit*, 2> m_fields{};
    std::array<kit::UpDown*, 2> m_spins{};
    std::array<QLabel*, 2> m_fieldCaptions{};
    std::array<QGroupBox*, 2> m_frames{};
    std::array<QPushButton*, 4> m_buttons{};
    QPushButton* m_prizes = nullptr;
    QLabel* m_inProgress = nullptr;
    QProgressBar* m_progress = nullptr;
    QTextEdit* m_view = nullptr;
};

// Runs the form for the report in ReportType; its close value (0), or -1 when it could not be created.
int ShowReportsForm(QWidget* owner, int modal, int userValue);
