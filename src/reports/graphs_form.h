// GRAPHSFORM, where the secretary chooses and browses graphs: the selection lists and options of the graph in
// GraphKind, the Begin button that runs its pages, and the chart of the page shown with its Next, Print, Save and
// Copy buttons.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "kit/form.h"
#include "reports/graph_pages.h"

class QEventLoop;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace kit {
class Chart;
}

class GraphsForm final : public kit::Form, public GraphChoices {
public:
    static constexpr int HelpContextId = 20000;

    // The buttons array, the lists and their headings, and the option pairs, by index.
    enum Button { NextButton, PrintButton, SaveButton, CopyButton, BeginButton, DoneButton };
    enum ListIndex { WeekList, SessionList, AwardsList, TeamsList, PlayersList };
    enum OptionPair { CountOptions, ColourOptions, ScoreOptions, LineOptions, OrientationOptions, ReportOnOptions };

    explicit GraphsForm(QWidget* owner = nullptr, int user = 0);
    ~GraphsForm() override;

    int InitGraphsForm();
    void AttachGraphPrinter();
    void SetGraphsTooltips();
    void FillGraphsWeekList();
    void FillGraphsSessionList();
    void FillGraphsAwardList();
    void FillGraphsTeamList();
    void FillGraphsPlayerList();
    void HideGraphLists();
    void HideGraphResultButtons();
    void ShowGraphResultButtons();
    // Show command 0 hides, 5 shows the group box and its two options.
    void ShowReportOnGroup(int showCommand);
    void ShowScoresGroup(int showCommand);
    void ShowLineGraphGroup(int showCommand);

    // 0 Next, 1 Print, 2 Save, 3 Copy, 4 Begin, 5 Done.
    void OnGraphsButton(int index);
    void OnTeamsOrPlayersChoice(int index);
    void OnAllOrMaxChoice(int index);
    void OnAverageOrHighLowChoice(int index);
    void OnMaxPointsEdit();
    void OnGraphsCommand(int command);
    void OnGraphsClose();
    void BeginGraphs();

    // The save dialog for the picture file; false when it was cancelled. Sets GraphFileName.
    bool ChooseGraphFile();

    // GraphChoices: the lists and options as they stand, and the page wait.
    int ItemCount(GraphList list) const override;
    bool IsSelected(GraphList list, int item) const override;
    int ItemValue(GraphList list, int item) const override;
    std::string ItemText(GraphList list, int item) const override;
    bool ScratchChecked() const override;
    bool AverageChecked() const override;
    bool ShowPage(const GraphPage& page) override;

    QPushButton* ButtonAt(int index) const { return m_buttons[static_cast<std::size_t>(index)]; }
    QListWidget* List(int index) const { return m_lists[static_cast<std::size_t>(index)]; }
    QLabel* Heading(int index) const { return m_headings[static_cast<std::size_t>(index)]; }
    QRadioButton* Option(int pair, int index) const {
        return m_options[static_cast<std::size_t>(pair)][static_cast<std::size_t>(index)];
    }
    QLineEdit* CountEdit() const { return m_countEdit; }
    QGroupBox* ReportOnGroup() const { return m_reportOnGroup; }
    QGroupBox* PointsGroup() const { return m_pointsGroup; }
    QGroupBox* ScoresGroup() const { return m_scoresGroup; }
    QGroupBox* LineGraphGroup() const { return m_lineGroup; }
    QGroupBox* GraphicsGroup() const { return m_graphicsGroup; }
    QGroupBox* OrientationGroup() const { return m_orientationGroup; }
    QGroupBox* BandFrame() const { return m_bandFrame; }
    // The chart of the page shown; null before the first page and after Done.
    kit::Chart* CurrentChart() const { return m_chart.get(); }
    int NextPressed() const { return m_nextPressed; }
    bool PageWaiting() const { return m_pageWait != nullptr; }
    const std::string& GraphFileName() const { return m_graphFileName; }

    // Runs whenever a page starts to wait for Next, inside the wait (tests answer the page from here).
    std::function<void()> OnPageWait;

protected:
    void CreateControls() override;
    int Init() override { return InitGraphsForm(); }
    void OnMenuCommand(int id) override { OnGraphsCommand(id); }
    void OnCloseBox() override { OnGraphsClose(); }

private:
    QListWidget* ListOf(GraphList list) const;
    void ShowList(int index, bool show);
    void ShowPair(QGroupBox* group, int pair, int showCommand);
    void DrawGraphPage(const GraphPage& page);
    void PrintGraph();
    void SaveGraph();
    // Ends the page loop at its next page wait (the wait itself ends at once).
    void EndPageLoop();

    std::array<QPushButton*, 6> m_buttons{};
    std::array<QListWidget*, 5> m_lists{};
    std::array<QLabel*, 5> m_headings{};
    std::array<std::array<QRadioButton*, 2>, 6> m_options{};
    QLineEdit* m_countEdit = nullptr;
    QGroupBox* m_reportOnGroup = nullptr;
    QGroupBox* m_pointsGroup = nullptr;
    QGroupBox* m_scoresGroup = nullptr;
    QGroupBox* m_lineGroup = nullptr;
    QGroupBox* m_graphicsGroup = nullptr;
    QGroupBox* m_orientationGroup = nullptr;
    QGroupBox* m_bandFrame = nullptr;

    std::unique_ptr<kit::Chart> m_chart;
    QEventLoop* m_pageWait = nullptr;
    int m_nextPressed = 0;
    std::string m_graphFileName;
    bool m_running = false;
    bool m_endLoop = false;
    bool m_beginAgain = false;
};

// Runs the form for (owner, modal, user value); its close value (0), or -1 when it could not be created.
int ShowGraphsForm(QWidget* owner, int modal, int userValue);
