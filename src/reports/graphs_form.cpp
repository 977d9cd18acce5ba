// GRAPHSFORM: the graph definition band at the top, the chart of the page shown below it.
#include "reports/graphs_form.h"

#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "base/main_window.h"
#include "base/trace.h"
#include "kit/chart.h"
#include "kit/cursor_and_message.h"
#include "kit/font_string.h"
#include "kit/qt_services.h"
#include "kit/qt_text.h"
#include "kit/services.h"
#include "kit/tooltips.h"
#include "reports/graphs_lists.h"
#include "reports/report_engine.h"
#include "store/league.h"
#include "store/league_helpers.h"

namespace {

constexpr const char* FormFont = "Segoe UI,-12,0,0,0,400,0,0,0,1,0,0,0,0";
constexpr const char* HeadingFont = "Segoe UI,-12,0,0,0,700,0,0,0,0,3,2,1,34";
// The chart takes the form below the band of controls, 10 units clear of the other edges.
constexpr int ChartTop = 150;
constexpr int ChartMargin = 10;
// ShowPair only tests for zero, so any other value would show a group as well.
constexpr int ShowCommandShow = 5;

// Turns the int codes of buttons, lists and options into array positions. There is no range check:
// a negative index would become a huge one.
std::size_t At(int index) {
    return static_cast<std::size_t>(index);
}

}  // namespace

GraphsForm::GraphsForm(QWidget* owner, int user) : kit::Form(owner, "Scorewarden Graphs", 720, 388, user) {
    setObjectName("FORM_SCOREWARDEN_GRAPHSFORM_CLASS");
    // The chart area follows the window's size.
    FollowWindowSize();
}

// Defined here, where kit/chart.h is included, because destroying the chart that m_chart owns
// needs its complete type.
GraphsForm::~GraphsForm() = default;

// Builds every control once and files it in m_buttons, m_lists, m_options or m_headings under its
// code, through which all other methods reach it. Which of them are visible is settled later by
// InitGraphsForm.
void GraphsForm::CreateControls() {
    SetHelpMenu(HelpContextId);
    kit::ApplyFont(Client(), FormFont);
    const auto button = [this](int index, const char* text, kit::Place place) {
        // The index is captured by value, since the handler runs long after this call; all buttons
        // end up in OnGraphsButton.
        m_buttons[At(index)] = AddButton(text, place, [this, index] { OnGraphsButton(index); });
    };
    const auto list = [this](int index, kit::Place place) {
        QListWidget* created = AddList(place);
        // Lets the user pick several items, and the page loops make a graph or a point for each.
        created->setSelectionMode(QAbstractItemView::ExtendedSelection);
        m_lists[At(index)] = created;
    };
    // The pair number also goes to AddOption as the group of the button. Options without a handler
    // have no immediate effect; their state is read when a graph is made, drawn or printed.
    const auto option = [this](int pair, int index, const char* text, kit::Place place, kit::Handler onClick = {}) {
        m_options[At(pair)][At(index)] = AddOption(text, place, pair, std::move(onClick));
    };
    button(NextButton, "Next", {58, 120, 46, 24});
    list(WeekList, {8, 20, 48, 96});
    button(PrintButton, "Print", {108, 120, 46, 24});
    list(SessionList, {60, 20, 56, 96});
    // The lists of awards, teams and players lie on the same spot, so only one of them may be
    // visible at a time.
    list(AwardsList, {120, 20, 188, 96});
    list(TeamsList, {120, 20, 188, 96});
    list(PlayersList, {120, 20, 188, 96});
    m_reportOnGroup = AddGroupBox("Report On", {316, 4, 128, 66});
    option(CountOptions, 0, "All", {324, 92, 112, 20}, [this] { OnAllOrMaxChoice(0); });
    option(CountOptions, 1, "Max of", {324, 114, 64, 20}, [this] { OnAllOrMaxChoice(1); });
    m_countEdit = AddEdit("999", {390, 114, 46, 20}, [this] { OnMaxPointsEdit(); });
    m_countEdit->setTextMargins(0, 0, 0, 0);
    option(ColourOptions, 0, "Color", {588, 22, 112, 20});
    option(ColourOptions, 1, "Grayscale", {588, 44, 112, 20});
    option(ScoreOptions, 0, "Scratch", {456, 22, 112, 20});
    option(ScoreOptions, 1, "Handicapped", {456, 44, 112, 20});
    option(LineOptions, 0, "Average", {456, 92, 112, 20}, [this] { OnAverageOrHighLowChoice(0); });
    option(LineOptions, 1, "High/Low", {456, 114, 112, 20}, [this] { OnAverageOrHighLowChoice(1); });
    button(SaveButton, "Save", {158, 120, 46, 24});
    option(OrientationOptions, 0, "Landscape", {588, 92, 112, 20});
    option(OrientationOptions, 1, "Portrait", {588, 114, 112, 20});
    button(CopyButton, "Copy", {208, 120, 46, 24});
    button(BeginButton, "Begin", {8, 120, 46, 24});
    button(DoneButton, "Done", {258, 120, 46, 24});
    const char* const headings[] = {"WEEK", "SESSION"};
    // The places follow the two lists below them: index 0 gives left 8 and width 48, index 1 gives
    // left 60 and width 56.
    for (int index = WeekList; index <= SessionList; ++index)
        m_headings[At(index)] = AddLabel(headings[index], {8 + 52 * index, 4, 48 + 8 * index, 16});
    option(ReportOnOptions, 0, "Teams", {324, 22, 112, 20}, [this] { OnTeamsOrPlayersChoice(0); });
    option(ReportOnOptions, 1, "Bowlers", {324, 44, 112, 20}, [this] { OnTeamsOrPlayersChoice(1); });
    const char* const listHeadings[] = {"AWARDS", "TEAMS", "PLAYERS"};
    for (int index = AwardsList; index <= PlayersList; ++index)
        m_headings[At(index)] = AddLabel(listHeadings[index - AwardsList], {120, 4, 188, 16});
    m_pointsGroup = AddGroupBox("Points To Use", {316, 74, 128, 66});
    m_scoresGroup = AddGroupBox("Scores To Graph", {448, 4, 128, 66});
    m_lineGroup = AddGroupBox("Line Graph", {448, 74, 128, 66});
    m_bandFrame = AddGroupBox("", {2, 0, 714, 146});
    m_graphicsGroup = AddGroupBox("Graphics", {580, 4, 128, 66});
    m_orientationGroup = AddGroupBox("Orientation", {580, 74, 128, 66});
    for (QLabel* heading : m_headings) kit::ApplyFont(heading, HeadingFont);
    // The first option of each pair is the default: All, Color, Scratch, Average, Landscape and
    // Teams.
    for (auto& pair : m_options) pair[0]->setChecked(true);
}

// Sets the starting values, fills all lists, hides everything that depends on the graph kind and
// then shows what the kind needs. The hiding has to come before the switch, or it would undo it.
int GraphsForm::InitGraphsForm() {
    WriteTraceLine("InitGraphsForm");
    BusyCursorOn();
    SetGraphsTooltips();
    setWindowTitle("Scorewarden -- Graphs");
    PointsPerItem = 1;
    // Also serves as the mark for "no limit chosen yet", which is tested after the switch.
    MaxItemsPerPage = MaxGraphPoints;
    m_nextPressed = 0;
    AttachGraphPrinter();
    FillGraphsWeekList();
    FillGraphsSessionList();
    FillGraphsAwardList();
    FillGraphsTeamList();
    FillGraphsPlayerList();
    // The league's own word for its players replaces the built-in one, in capitals for the heading
    // and as it is for the option.
    SetText(ControlId(m_headings[At(PlayersList)]), UpperCaseText(league.SportTerms[5]));
    SetText(ControlId(Option(ReportOnOptions, 1)), league.SportTerms[5]);
    Option(ReportOnOptions, 0)->setChecked(true);
    // "All" is the default, and a disabled box also makes OnMaxPointsEdit ignore its text.
    m_countEdit->setEnabled(false);
    HideGraphLists();
    HideGraphResultButtons();
    switch (program.GraphKind) {
        case GraphStatisticalRankings:
            PointsPerItem = 1;
            ShowReportOnGroup(0);
            ShowScoresGroup(0);
            ShowLineGraphGroup(0);
            ShowList(SessionList, true);
            ShowList(AwardsList, true);
            break;
        case GraphWeeklyTeam:
            // A weekly graph is always a high-low chart with four values per item, so the choice
            // of line graph is hidden.
            PointsPerItem = 4;
            ShowLineGraphGroup(0);
            ShowList(WeekList, true);
            ShowList(TeamsList, true);
            break;
        case GraphTeamToDate:
            PointsPerItem = 4;
            ShowList(TeamsList, true);
            break;
        default:
            break;
    }
    // The limit has to wait for the switch because it depends on the points per item that the kind
    // has just set.
    if (MaxItemsPerPage == MaxGraphPoints) MaxItemsPerPage = AllItemsPerPage(PointsPerItem);
    BusyCursorOff();
    return 0;
}

void GraphsForm::AttachGraphPrinter() {
    WriteTraceLine("AttachGraphPrinter");
    // The printer itself is attached when a page is printed: the one named, else the system's default (an empty
    // name means the default). Reports leave the printer only when no printer at all can be attached.
    if (program.PrintToPrinter == 0 || AttachChosenPrinter() != nullptr) return;
    program.PrintToPrinter = 0;
    // The setting was changed in code and not through the menu, so the check marks must be brought
    // into line.
    UpdateMenuChecks();
}

void GraphsForm::SetGraphsTooltips() {
    WriteTraceLine("SetGraphsTooltips");
    // With tooltips switched off no control gets one.
    if (program.ToolTips == 0) return;
    const auto tip = [this](QWidget* control, const std::string& text) { AddToolTip(this, ControlId(control), text); };
    tip(m_buttons[At(NextButton)], "Create the next graph");
    tip(m_buttons[At(PrintButton)], "Print the graph");
    tip(m_buttons[At(SaveButton)], "Save the graph to a file");
    tip(m_buttons[At(CopyButton)], "Copy the graph to the clipboard");
    tip(m_buttons[At(BeginButton)], "Create the first graph");
    tip(m_buttons[At(DoneButton)], "All done graphing");
    // The words stand in the order of the list codes from WeekList to PlayersList; a new list
    // needs its word at the same position.
    const char* const lists[] = {"weeks", "sessions", "awards", "teams", "players"};
    for (int index = WeekList; index <= PlayersList; ++index)
        tip(m_lists[At(index)], std::string("Select one or more ") + lists[index]);
    const std::pair<QGroupBox*, int> groups[] = {
        {m_reportOnGroup, ReportOnOptions}, {m_pointsGroup, CountOptions},    {m_scoresGroup, ScoreOptions},
        {m_lineGroup, LineOptions},         {m_graphicsGroup, ColourOptions}, {m_orientationGroup, OrientationOptions}};
    const char* const texts[] = {"Select which group to report on",  "Select how many points to graph",
                                 "Select which scores to report on", "Select the type of graph",
                                 "Select the color option",          "Select the orientation for printing"};
    // Walks groups and texts side by side, so both need the same order. The box and its two
    // buttons get the same text, since the pointer rests on either.
    for (std::size_t g = 0; g < std::size(groups); ++g) {
        tip(groups[g].first, texts[g]);
        for (QRadioButton* member : m_options[At(groups[g].second)]) tip(member, texts[g]);
    }
}

namespace {

void FillList(QListWidget* list, const std::vector<GraphListItem>& items, bool rightAligned) {
    // Emptied first, so filling a list again does not double its items.
    list->clear();
    for (const GraphListItem& entry : items) {
        // The list given to the constructor takes ownership of the item and deletes it on clear,
        // so there is no delete here.
        auto* item = new QListWidgetItem(kit::ToQt(entry.Text), list);
        // Keeps the value behind the text, a team slot or a name index, for ItemValue to hand to
        // the page loops.
        item->setData(Qt::UserRole, entry.Value);
        if (rightAligned) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // The lists open with nothing selected.
    list->clearSelection();
}

}  // namespace

void GraphsForm::FillGraphsWeekList() {
    // The page loops find a week by its position, counted from StartWeek, so the items must be
    // consecutive weeks.
    FillList(m_lists[At(WeekList)], GraphWeekListItems(), true);
}

void GraphsForm::FillGraphsSessionList() {
    FillList(m_lists[At(SessionList)], GraphSessionListItems(), true);
}

void GraphsForm::FillGraphsAwardList() {
    // GraphStatRankings uses the position of an award as its statistics column, so the items must
    // not be sorted or left out here.
    FillList(m_lists[At(AwardsList)], GraphAwardListItems(), false);
}

void GraphsForm::FillGraphsTeamList() {
    // The first item is the prompt line; the page loops start behind it.
    FillList(m_lists[At(TeamsList)], GraphTeamListItems(), false);
}

void GraphsForm::FillGraphsPlayerList() {
    FillList(m_lists[At(PlayersList)], GraphPlayerListItems(), false);
}

void GraphsForm::ShowList(int index, bool show) {
    // List and heading change together, as headings share places in the same way as the lists do.
    m_lists[At(index)]->setVisible(show);
    m_headings[At(index)]->setVisible(show);
}

void GraphsForm::HideGraphLists() {
    WriteTraceLine("HideGraphLists");
    for (int index = WeekList; index <= PlayersList; ++index) ShowList(index, false);
}

void GraphsForm::HideGraphResultButtons() {
    WriteTraceLine("HideGraphResultButtons");
    // Begin and Done are not touched: they must work whether or not a page is shown.
    for (int index : {NextButton, PrintButton, SaveButton, CopyButton}) m_buttons[At(index)]->hide();
}

void GraphsForm::ShowGraphResultButtons() {
    WriteTraceLine("ShowGraphResultButtons");
    for (int index : {NextButton, PrintButton, SaveButton, CopyButton}) m_buttons[At(index)]->show();
}

void GraphsForm::ShowPair(QGroupBox* group, int pair, int showCommand) {
    const bool show = showCommand != 0;
    group->setVisible(show);
    // The options are switched one by one along with their box, so that none is left standing
    // without its frame.
    for (QRadioButton* member : m_options[At(pair)]) member->setVisible(show);
}

void GraphsForm::ShowReportOnGroup(int showCommand) {
    ShowPair(m_reportOnGroup, ReportOnOptions, showCommand);
}

void GraphsForm::ShowScoresGroup(int showCommand) {
    ShowPair(m_scoresGroup, ScoreOptions, showCommand);
}

void GraphsForm::ShowLineGraphGroup(int showCommand) {
    ShowPair(m_lineGroup, LineOptions, showCommand);
}

void GraphsForm::OnGraphsButton(int index) {
    WriteTraceLine("OnGraphsButton");
    switch (index) {
        case NextButton:
            // The flag is set before the wait is ended. ShowPage checks it before it starts to
            // wait, so a press that comes too early for the event loop still counts.
            m_nextPressed = 1;
            if (m_pageWait) m_pageWait->quit();
            break;
        case PrintButton:
            PrintGraph();
            break;
        case SaveButton:
            SaveGraph();
            break;
        case CopyButton:
            // Before the first page, and after Done, there is no chart to copy.
            if (m_chart) m_chart->CopyToClipboard();
            break;
        case BeginButton:
            BeginGraphs();
            break;
        case DoneButton:
            // Must come first: a waiting page sits in an event loop further down the call stack,
            // and the flag makes ShowPage return false as soon as this handler is finished. Only
            // then do the page loops unwind.
            EndPageLoop();
            m_chart.reset();
            CloseForm(0);
            break;
        default:
            break;
    }
}

void GraphsForm::OnTeamsOrPlayersChoice(int index) {
    WriteTraceLine("OnTeamsOrPlayersChoice");
    const int kind = program.GraphKind;
    // Only a real change counts: choosing Teams while a team graph is set, or either option with
    // the statistical rankings, does nothing.
    const bool toTeams = index == 0 && (kind == GraphWeeklyIndividual || kind == GraphIndividualToDate);
    const bool toPlayers = index == 1 && (kind == GraphWeeklyTeam || kind == GraphTeamToDate);
    if (!toTeams && !toPlayers) return;
    setWindowTitle("Scorewarden - Graph Definition");
    // The graph of the other kind has other pages: the one waiting ends.
    EndPageLoop();
    // Everything is hidden first, because the lists of teams and players share their place and
    // each kind below shows only its own controls.
    HideGraphLists();
    ShowLineGraphGroup(0);
    HideGraphResultButtons();
    if (toTeams) {
        // The team kinds lie two above the individual ones: weekly goes from 2 to 4, to date from
        // 3 to 5.
        program.GraphKind = kind + 2;
        ShowList(TeamsList, true);
        if (program.GraphKind == GraphWeeklyTeam) ShowList(WeekList, true);
        // Only the to-date kinds can be drawn as a line of averages, so only they offer the
        // choice.
        if (program.GraphKind == GraphTeamToDate) ShowLineGraphGroup(ShowCommandShow);
    } else {
        // The way back: 4 becomes 2 and 5 becomes 3.
        program.GraphKind = kind - 2;
        if (program.GraphKind == GraphWeeklyIndividual) ShowList(WeekList, true);
        if (program.GraphKind == GraphIndividualToDate) {
            ShowList(PlayersList, true);
            ShowLineGraphGroup(ShowCommandShow);
        }
    }
}

void GraphsForm::OnAllOrMaxChoice(int index) {
    WriteTraceLine("OnAllOrMaxChoice");
    if (index == 0) {
        m_countEdit->setText("ALL");
        m_countEdit->setEnabled(false);
        MaxItemsPerPage = AllItemsPerPage(PointsPerItem);
    } else if (index == 1) {
        // Starts with a small valid limit, so text box and MaxItemsPerPage agree before the user
        // types anything.
        m_countEdit->setText("2");
        m_countEdit->setEnabled(true);
        MaxItemsPerPage = 2;
    }
}

void GraphsForm::OnMaxPointsEdit() {
    WriteTraceLine("OnMaxPointsEdit");
    // While the box is disabled it shows "ALL", which is no number and must not be treated as a
    // wrong entry.
    if (!m_countEdit->isEnabled()) return;
    int count = 0;
    if (CheckMaxItemsText(kit::FromQt(m_countEdit->text()), PointsPerItem, count)) {
        MaxItemsPerPage = count;
        // Writes back the accepted number, so the box shows exactly the limit in force.
        m_countEdit->setText(QString::number(count));
        return;
    }
    kit::Svc().Beep();
    // A refused entry falls back to all items instead of keeping the earlier limit.
    m_countEdit->setText("ALL");
    m_countEdit->setEnabled(false);
    MaxItemsPerPage = AllItemsPerPage(PointsPerItem);
}

void GraphsForm::OnAverageOrHighLowChoice(int index) {
    WriteTraceLine("OnAverageOrHighLowChoice");
    // The average line needs one point per item, the high-low chart four.
    PointsPerItem = index == 0 ? 1 : 4;
    // A limit typed by the user is kept. If it is too large for four points, PageItemLimit lowers
    // it when the pages are cut: 2000 becomes 950.
    if (Option(CountOptions, 0)->isChecked()) MaxItemsPerPage = AllItemsPerPage(PointsPerItem);
}

void GraphsForm::OnGraphsCommand(int command) {
    WriteTraceLine("OnGraphsCommand");
    kit::Form::OnMenuCommand(command);
}

void GraphsForm::OnGraphsClose() {
    WriteTraceLine("OnGraphsClose");
    // The close box takes the same way as Done, so a waiting page is ended before the form goes.
    OnGraphsButton(DoneButton);
}

void GraphsForm::EndPageLoop() {
    // Without a running graph there is no wait to end.
    if (!m_running) return;
    // Stays set until BeginGraphs clears it, so even a ShowPage call that comes after this one
    // returns false and no further page is drawn.
    m_endLoop = true;
    if (m_pageWait) m_pageWait->quit();
}

// Runs the graph from first to last page. While a page waits, its event loop delivers further
// clicks, so this method can be entered again from within itself; m_running tells the two cases
// apart.
void GraphsForm::BeginGraphs() {
    WriteTraceLine("BeginGraphs");
    if (m_running) {
        // Begin while a page waits: that graph ends and the new one starts once it has.
        m_beginAgain = true;
        // Returning at once lets the outer call, which is still in RunGraphPages, unwind and do
        // the new round itself; starting here would nest one graph inside another.
        EndPageLoop();
        return;
    }
    m_running = true;
    do {
        // Cleared at the start of each round, so one press of Begin gives one new graph. The end
        // flag goes too, or the new graph would stop at its first page.
        m_beginAgain = false;
        m_endLoop = false;
        m_nextPressed = 0;
        m_buttons[At(NextButton)]->setEnabled(true);
        // Set in each round because the kind may have changed while the last graph was waiting.
        setWindowTitle(kit::ToQt("Scorewarden -- " + GraphKindTitle(program.GraphKind)));
        RunGraphPages(*this);
    } while (m_beginAgain && !CloseRequested());
    m_running = false;
    m_endLoop = false;
}

bool GraphsForm::ShowPage(const GraphPage& page) {
    WriteTraceLine("ShowPage");
    // Catches an end requested before this page, so that nothing is drawn for a graph already
    // given up.
    if (m_endLoop || CloseRequested()) return false;
    DrawGraphPage(page);
    // An earlier press of Next must not carry over, or this page would be passed without a wait.
    m_nextPressed = 0;
    ShowGraphResultButtons();
    QEventLoop wait;
    m_pageWait = &wait;
    // A handler set here runs when the page is ready and may already press a button, at a time
    // when the event loop is not yet running.
    if (OnPageWait) OnPageWait();
    // A quit before exec has no effect in Qt, so the flags decide whether to wait at all; without
    // the test such a press would leave the page waiting for another one.
    if (m_nextPressed == 0 && !m_endLoop) wait.exec();
    // The event loop is a local variable. The pointer is cleared before it goes, so later button
    // presses do not reach a dead object.
    m_pageWait = nullptr;
    HideGraphResultButtons();
    // Next gives true and the page loop goes on; Done, a new Begin or a change of kind gives
    // false.
    return !m_endLoop && !CloseRequested();
}

void GraphsForm::DrawGraphPage(const GraphPage& page) {
    WriteTraceLine("DrawGraphPage");
    kit::ChartData data;
    data.Kind = page.Chart == GraphChart::Bar       ? kit::ChartKind::Bar
                : page.Chart == GraphChart::HighLow ? kit::ChartKind::HighLow
                                                    : kit::ChartKind::Line;
    data.Values = page.DataPoints;
    data.Labels = page.Labels;
    data.Caption = page.ChartTitle;
    // The bar chart has its values along the bottom under the page title; the others have the values up the
    // left side and the page title under the labels.
    if (page.Chart == GraphChart::Bar) {
        // The label axis stays without a title in this case.
        data.ValueAxisTitle = page.PageTitle;
    } else {
        data.ValueAxisTitle = page.ValueAxisTitle;
        data.LabelAxisTitle = page.PageTitle;
    }
    if (page.Chart == GraphChart::Line) data.Footer = page.AverageFooter;
    data.Colour = Option(ColourOptions, 0)->isChecked();

    const int left = kit::ScaleFromDesigner(ChartMargin);
    const int top = kit::ScaleFromDesigner(ChartTop);
    // At a scale of 1 a client area of 720 by 388 gives a chart of 700 by 228. The lower bound of
    // 1 keeps the size valid when the window is smaller than the band and the margins.
    const QRect place(left, top, std::max(1, Client()->width() - 2 * left),
                      std::max(1, Client()->height() - top - kit::ScaleFromDesigner(ChartMargin)));
    // Removes the old chart before the new one is built; the assignment alone would have both in
    // the window for a moment.
    m_chart.reset();
    m_chart = std::make_unique<kit::Chart>(Client(), place);
    // The chart grows and shrinks with the window, keeping its margins.
    m_chart->FollowParentSize();
    const int error = m_chart->Draw(data);
    // Only negative results count as errors. The page still waits for Next afterwards, so one
    // failed chart does not end the graph.
    if (error < 0) ShowMessage("Error number " + std::to_string(error) + " occurred while creating the graph.");
}

void GraphsForm::PrintGraph() {
    WriteTraceLine("PrintGraph");
    if (!m_chart) return;
    const bool portrait = Option(OrientationOptions, 1)->isChecked();
    // Attached for this one page and released at the end of the function. The result can be empty,
    // which leads to the same message as a failed print.
    const std::unique_ptr<kit::PrintDevice> device = kit::Svc().AttachPrinter(program.PrinterName);
    // The paper must be set before printing starts.
    if (device) device->SetPaper(program.PrinterPaper);
    if (device && m_chart->Print(*device, portrait)) {
        kit::Svc().Beep();
        return;
    }
    ShowMessage("The graph was not printed.");
}

void GraphsForm::SaveGraph() {
    WriteTraceLine("SaveGraph");
    // The order matters: without a chart the dialog does not open, and a cancelled dialog ends the
    // save without a message.
    if (!m_chart || !ChooseGraphFile()) return;
    if (m_chart->SaveAs(m_graphFileName)) {
        kit::Svc().Beep();
        return;
    }
    ShowMessage("The graph could not be saved to " + m_graphFileName +
                ". Pictures are saved as .jpg or .png files in a folder that can be written to.");
}

bool GraphsForm::ChooseGraphFile() {
    WriteTraceLine("ChooseGraphFile");
    m_graphFileName = DefaultGraphFileName(program.LeagueFileName);
    kit::FileDialogRequest request;
    request.Title = "File to Save Graph To";
    request.Filter = "Picture Files (*.jpg)|*.JPG|Bitmap File (*.png)|*.PNG";
    request.InitialFolder = program.DataPath;
    // The parts are joined as they are, so DataPath has to end with its separator.
    request.FileName = program.DataPath + m_graphFileName + ".jpg";
    request.DefaultExtension = "JPG";
    request.PromptOverwrite = true;
    int filter = 0;
    // The dialog writes the chosen filter into this local variable, which outlives the call below.
    request.ChosenFilter = &filter;
    m_graphFileName = kit::Svc().SaveFileDialog(request);
    // An empty name means the dialog was cancelled.
    if (m_graphFileName.empty()) return false;
    // A name without an extension takes the one of the picture kind chosen, which then gives the picture format.
    const std::string extension = kit::FilterExtension(request.Filter, filter);
    // If the chosen filter yields no extension, the default JPG is used, so a name typed without
    // one still gets a picture format.
    m_graphFileName =
        kit::WithDefaultExtension(m_graphFileName, extension.empty() ? request.DefaultExtension : extension);
    return true;
}

QListWidget* GraphsForm::ListOf(GraphList list) const {
    // The enumerators of GraphList have the same order as the codes WeekList to PlayersList;
    // changing one without the other would read the wrong list.
    return m_lists[At(static_cast<int>(list))];
}

int GraphsForm::ItemCount(GraphList list) const {
    return ListOf(list)->count();
}

bool GraphsForm::IsSelected(GraphList list, int item) const {
    // QListWidget gives null for a position outside the list, so such an item counts as not
    // selected.
    const QListWidgetItem* entry = ListOf(list)->item(item);
    return entry && entry->isSelected();
}

int GraphsForm::ItemValue(GraphList list, int item) const {
    const QListWidgetItem* entry = ListOf(list)->item(item);
    // A missing item gives 0, the same value as the prompt line, which the page loops reject as a
    // team slot.
    return entry ? entry->data(Qt::UserRole).toInt() : 0;
}

std::string GraphsForm::ItemText(GraphList list, int item) const {
    const QListWidgetItem* entry = ListOf(list)->item(item);
    return entry ? kit::FromQt(entry->text()) : std::string();
}

bool GraphsForm::ScratchChecked() const {
    return Option(ScoreOptions, 0)->isChecked();
}

bool GraphsForm::AverageChecked() const {
    // Says only which option is checked, even while the group is hidden; only the to-date loops
    // ask for it.
    return Option(LineOptions, 0)->isChecked();
}

int ShowGraphsForm(QWidget* owner, int modal, int userValue) {
    WriteTraceLine("ShowGraphsForm");
    return kit::ShowForm<GraphsForm>(owner, modal, userValue);
}
