// MAINFORM, the program's main window.
#include "app/main_form.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <unordered_map>

#include "app/about_form.h"
#include "app/exit_program.h"
#include "app/main_menu_resource.h"
#include "app/settings_file.h"
#include "base/error_box.h"
#include "base/program_icon_ui.h"
#include "base/startup_reset.h"
#include "base/trace.h"
#include "brackets/brackets_form.h"
#include "kit/colours.h"
#include "kit/cursor_and_message.h"
#include "kit/font_string.h"
#include "kit/grid.h"
#include "kit/help_window.h"
#include "kit/menu.h"
#include "kit/qt_text.h"
#include "kit/services.h"
#include "kit/timer.h"
#include "kit/tooltips.h"
#include "kit/window_helpers.h"
#include "reports/graphs_form.h"
#include "reports/report_engine.h"
#include "reports/reports_form.h"
#include "rules/custom_awards_form.h"
#include "rules/scoring_form.h"
#include "rules/split_season_form.h"
#include "rules/team_prizes_form.h"
#include "rules/top_awards_form.h"
#include "setup/bulletin_form.h"
#include "setup/classes_form.h"
#include "setup/extra_stats_form.h"
#include "setup/names_form.h"
#include "setup/parameters_form.h"
#include "setup/schedule_form.h"
#include "setup/sports_form.h"
#include "setup/teams_form.h"
#include "store/backup.h"
#include "store/exports.h"
#include "store/file_manager.h"
#include "store/league.h"
#include "store/league_files.h"
#include "store/league_helpers.h"
#include "store/new_season.h"
#include "store/schedule_file.h"
#include "weekly/raw_scores_form.h"
#include "weekly/standings.h"
#include "weekly/stat_editor_form.h"
#include "weekly/weekly_results_form.h"

namespace {

// Shows the open league's standings and status lines, and turns menu commands into calls on other
// forms, file routines and option switches. Init reads the settings first, then fills caption,
// menu and grid from the shared program and league globals. After that OnMainMenuCommand runs one
// action at a time and refills the grid, so the window follows what the action changed. Menu
// changes go into m_menuStates first and from there to the menu, while a timer renews the clock
// and the news line. A close requested during start-up cuts it short.
constexpr const char* LabelFontString = "Segoe UI,-13,0,0,0,400,0,0,0,0,3,2,1,34";
const QColor WindowColour(239, 248, 248);
const QColor NewsColour(196, 0, 0);

// Pairs a control id with its tip. Tips are attached by id, so an entry must carry the id its
// control was given in CreateControls.
struct TipText {
    int Id;
    const char* Text;
};
const TipText MainTips[] = {
    {MainForm::GridId, "Standings are updated after weekly results are entered"},
    {MainForm::NewsLineId, "Special award alerts"},
    {MainForm::DataFilesId, "The folder and file name used for the league data files"},
    {MainForm::LeagueAverageId, "The overall average for the league"},
    {MainForm::WeekId, "Scores have been entered for these weeks"},
    {MainForm::SessionId, "Current session of split season"},
    {MainForm::LeagueId, "The name of this league"},
};

constexpr const char* ExampleLeagueText =
    "You are opening the data files for the example league that are provided with the program so you can quickly "
    "experiment and learn without having to enter all the data for your league.\r\n\r\n"
    "It is highly recommended that you complete the tutorial that is contained in the help file, and press F1 on "
    "your keyboard with each new screen you see to read the help for that screen.\r\n\r\n"
    "When you are ready to create data files for your league you should click on the FILE menu and select NEW. "
    "Depending on how different your league is from the example league, you may run into problems if you try to "
    "adapt the example league files to your league.";

// A first pairing slot of 101 or more: the week's pairings are still "TBD".
constexpr int TbdTeam = 101;

constexpr const char* AllWeeksEnteredText = "The results for all scheduled weeks have been entered.";

// The menu items that choose a report, with the report number that the report form is opened for.
struct ReportItem {
    int Id;
    int Report;
};
// The report number can't be derived from the position: the eleventh entry is report 13, and no
// entry carries 11, 12 or 15.
const ReportItem ReportItems[] = {
    {CmdStandingSheetNormal, 1}, {CmdStandingSheetCondensed, 2}, {CmdStatisticalSummary, 3},
    {CmdWeeklyResults, 4},       {CmdSeasonResults, 5},          {CmdRankings, 6},
    {CmdLeagueOptions, 7},       {CmdSpecialAwards, 8},          {CmdTeamRosters, 9},
    {CmdSeasonSchedule, 10},     {CmdAveragesReport, 13},        {CmdTreasurerReport, 14},
    {CmdPrizesReport, 16},       {CmdStandingSheetCustom, 17},   {CmdBracketSummary, 18},
    {CmdBracketDetails, 19}};

// Callers start the flag at 0 and pass it by reference; New goes on to the parameters form only if
// it is still 0 afterwards.
void RunFileCommand(int mode, int& cancelled) {
    RunFileManager(mode, cancelled);
}

// Backs the open league up first when automatic backup is on.
void AutoBackup() {
    // Called before New, Open and Save As do their work, while the league to be backed up is still
    // the one in memory.
    if (IsLeagueOpen() && program.AutoBackUp != 0) BackupLeague(league.WeeksProcessed);
}

// Switches an on/off option and brings the menu's check marks up to date.
void ToggleOption(MainForm& form, int32_t& option) {
    // Any nonzero value counts as on, so 1 and 5 both become 0, and 0 becomes 1.
    option = option != 0 ? 0 : 1;
    form.UpdateMenuChecks();
}

// Writes both flags together, so choosing one destination clears the other: screen is (0, 0),
// printer (1, 0) and file (0, 1).
void PrintTo(MainForm& form, int printer, int file) {
    program.PrintToPrinter = printer;
    program.PrintToFile = file;
    form.UpdateMenuChecks();
}

// An averages export: kind 0 players, 1 players and subs, 2 teams.
void ExportAverages(int kind) {
    ExportFinalAverages(kind);
}

// The menu resource in the kit's form: a level per pop-up depth, the shown shortcut after a tab.
std::vector<kit::MenuEntry> MainMenuTable() {
    // Level of each entry met so far, by id. A parent must come before its children in the
    // resource: looking up one not yet met would yield 0 and put the child at level 1, however
    // deep it belongs.
    std::map<int, int> levels;
    std::vector<kit::MenuEntry> table;
    for (const MainMenuEntry& entry : MainMenuResource()) {
        // A top entry gets 0, an item in its pop-up 1, and an item in a pop-up inside that one 2.
        const int level = entry.ParentId == 0 ? 0 : levels[entry.ParentId] + 1;
        levels[entry.Id] = level;
        kit::MenuEntry item;
        item.Level = level;
        if (entry.Kind == MenuEntryKind::Separator) {
            item.Text = "-";
        } else {
            item.Text = entry.Text;
            // An entry with an empty shortcut gets no tab, so its text stays as it is.
            if (*entry.Shortcut) item.Text += std::string("\t") + entry.Shortcut;
        }
        item.State = (entry.Greyed ? kit::MenuGreyed : 0u) | (entry.Checked ? kit::MenuChecked : 0u);
        table.push_back(item);
    }
    return table;
}

}  // namespace

// The menu commands open their forms through this table instead of calling the Show functions
// directly, so replacing an entry changes what the command opens. A new form needs its opener set
// here, or RunMenuForm finds it empty and does nothing.
MainMenuForms DefaultMainMenuForms() {
    MainMenuForms forms;
    forms.About = ShowAboutForm;
    forms.Parameters = ShowParametersForm;
    forms.Names = ShowNamesForm;
    forms.Teams = ShowTeamsForm;
    forms.Schedule = ShowScheduleForm;
    forms.Classes = ShowClassesForm;
    forms.Sports = ShowSportsForm;
    forms.ExtraStats = ShowExtraStatsForm;
    forms.Bulletin = ShowBulletinForm;
    forms.WeeklyResults = ShowWeeklyResultsForm;
    forms.StatEditor = ShowStatEditorForm;
    forms.RawScores = ShowRawScoresForm;
    forms.Scoring = ShowScoringForm;
    forms.SplitSeason = ShowSplitSeasonForm;
    forms.TopAwards = ShowTopAwardsForm;
    forms.CustomAwards = ShowCustomAwardsForm;
    forms.TeamPrizes = ShowTeamPrizesForm;
    forms.Reports = ShowReportsForm;
    forms.Graphs = ShowGraphsForm;
    forms.Brackets = ShowBracketsForm;
    return forms;
}

// Looked up when a command runs, so a replaced opener takes effect from the next command on.
MainMenuForms mainMenuForms = DefaultMainMenuForms();
// Exists for its initialiser, which registers a reset that puts the default openers back. It
// stands after mainMenuForms, which is therefore initialised first.
static const bool registered = AddStartupReset([] { mainMenuForms = DefaultMainMenuForms(); });

MainForm::MainForm(QWidget* owner, int user) : kit::Form(owner, "The Scorewarden", 791, 575, user) {
    setObjectName("FORM_SCOREWARDEN_MAINFORM_CLASS");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    kit::SetBackgroundColour(this, WindowColour);
    FollowWindowSize();
    setWindowIcon(ScorewardenIcon());
    // Hands out a pointer to this form, which the destructor takes back with nullptr so that it
    // does not outlive the window.
    SetMainWindowView(this);
}

// A text is a notice shown while some work runs, and an empty text ends it. An empty text with no
// notice up changes nothing. The news label is used without a check, so CreateControls must have
// run.
void MainForm::ShowNewsLine(const std::string& text) {
    QLabel* newsLine = m_labels[NewsLineId];
    if (text.empty()) {
        // The work is done: the line shows again what it showed before.
        if (!m_newsBeforeNotice) return;
        newsLine->setText(*m_newsBeforeNotice);
        m_newsBeforeNotice.reset();
    } else {
        // Saved by the first of several notices only: with the welcome text showing, notices "A"
        // and "B" followed by an empty text bring back the welcome text, not "A".
        if (!m_newsBeforeNotice) m_newsBeforeNotice = newsLine->text();
        newsLine->setText(kit::ToQt(text));
    }
    // Painted at once, because a caller busy with long work does not get back to the event loop,
    // where an ordinary update would be drawn.
    newsLine->repaint();
}

// Closes the window only if the exit step ran through this call. When it was begun elsewhere, such
// as by File > Exit, that path closes the window itself and gives its own result.
void MainForm::AbortAndExit() {
    if (ExitProgram()) CloseForm(1);
}

void MainForm::keyPressEvent(QKeyEvent* event) {
    // Escape ends here: accepted and not handed to kit::Form, so it has no effect on the main
    // window. Other keys go on as usual.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    kit::Form::keyPressEvent(event);
}

MainForm::~MainForm() {
    SetMainWindowView(nullptr);
}

void MainForm::CreateControls() {
    // The menu has to be set first, since the accelerators are added to the menu that FormMenu
    // returns.
    SetMenu(MainMenuTable());
    for (const MainAccelerator& accelerator : MainAccelerators())
        FormMenu()->AddAccelerator(QKeySequence(accelerator.Keys), accelerator.CommandId);
    // The working copy of greyed and checked states by command id, which UpdateMenuState and
    // UpdateMenuChecks change and ApplyMenuStates carries over to the menu.
    m_menuStates = InitialMainMenuStates();

    // The standings take no input; disabled, but drawn in the normal colours.
    m_grid = AddGrid("r2/c5/f1", {8, 72, 700, 250}, kit::Bordered | kit::Disabled);
    QPalette gridColours = m_grid->palette();
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::Base, QPalette::Button,
                                     QPalette::ButtonText, QPalette::Window}) {
        // Copies the active colour over the disabled one role by role; a role missing from the
        // list would still be drawn greyed.
        gridColours.setColor(QPalette::Disabled, role, gridColours.color(QPalette::Active, role));
    }
    m_grid->setPalette(gridColours);
    // Lets eventFilter see the grid's resize events, which is how the news line stays just below
    // the grid.
    m_grid->installEventFilter(this);

    // 1001 has no control: the status labels are numbered 1002 to 1008.
    SkipControlId();
    // These texts stand until start-up fills the labels. The welcome line is not part of that: it
    // stays until a timer tick or a notice replaces it.
    AddStatusLabel(NewsLineId, "WELCOME TO THE SCOREWARDEN!", {8, 324, 700, 24}, kit::AlignCentre);
    AddStatusLabel(DataFilesId, "Data Files: ", {7, 24, 633, 48});
    AddStatusLabel(LeagueAverageId, "League Average: ", {304, 0, 208, 24});
    AddStatusLabel(WeekId, "Week ?? of ??", {670, 0, 96, 24});
    AddStatusLabel(SessionId, "Session ? of ?", {670, 24, 105, 24});
    AddStatusLabel(ClockId, "12-22-08  12:59 PM", {656, 48, 128, 24});
    AddStatusLabel(LeagueId, "League: ", {21, 0, 256, 24});
    // Has to follow AddStatusLabel, which gives the label the ordinary window text colour.
    kit::SetColors(m_labels[NewsLineId], NewsColour, WindowColour);

    // Made but not started here; Init starts it once it knows that the window will run.
    m_timer = new kit::Timer(this, MainTimerId, MainTimerPeriod, [this] { OnMainTimer(); });
}

QLabel* MainForm::AddStatusLabel(int id, const char* text, kit::Place place, unsigned style) {
    // Every label reports its clicks, which refill the standings like any other command.
    QLabel* label = AddLabel(
        text, place, [this, id] { OnMainMenuCommand(id); }, style);
    kit::ApplyFont(label, LabelFontString);
    kit::SetColors(label, palette().color(QPalette::WindowText), WindowColour);
    // Kept by id, the key under which the fill, the layout and MainControl find the label again.
    m_labels[id] = label;
    return label;
}

int MainForm::Init() {
    const int result = InitMainForm();
    // Abort and exit answered while the window was being made has run the exit step and closed it: the
    // window never runs, so its timer does not start.
    if (result == 0 && !CloseRequested()) {
        // The clock shows the time from the first paint, not from the first tick.
        m_labels[ClockId]->setText(kit::ToQt(ClockText(kit::Svc().Now())));
        m_timer->Start();
    }
    return result;
}

void MainForm::ApplyMenuStates() {
    kit::Menu* menu = FormMenu();
    if (!menu) return;  // not made yet
    // Writes both states of each entry in the table, so the menu agrees with it whichever of the
    // two was changed.
    for (const auto& [id, state] : m_menuStates) {
        menu->SetGreyed(id, state.Greyed);
        menu->Check(id, state.Checked);
    }
}

int MainForm::InitMainForm() {
    WriteTraceLine("InitMainForm");
    kit::Svc().Beep();
    m_grid->BeginFill();
    // Comes before the rest because the caption, tool tips, check marks and the test for an open
    // league depend on what it loads.
    ReadSettingsFile();
    // A failure while reading the settings or opening their league may have ended the program already.
    if (CloseRequested()) return 0;
    // Done before the example notice as well as after it, so that caption and menu are already
    // right behind the box.
    UpdateMainCaption();
    if (program.LeagueFileName == "Example League") {
        ShowInformation(ExampleLeagueText, "EXAMPLE DATA FILES");
    }
    UpdateMainCaption();
    SetMainTooltips();
    if (IsLeagueOpen()) UpdateMenuState(0);
    UpdateMenuChecks();
    FillStandingsGrid();
    // Maximising comes after the fill, which has set m_gridWidth; the resize that follows reaches
    // resizeEvent, which lays the window out again for the larger client area.
    setWindowState(windowState() | Qt::WindowMaximized);
    return 0;
}

void MainForm::UpdateMainCaption() {
    WriteTraceLine("UpdateMainCaption");
    SetMainCaption(MainCaptionText());
}

void MainForm::SetMainCaption(const std::string& caption) {
    WriteTraceLine("SetMainCaption");
    setWindowTitle(kit::ToQt(caption));
    // Whatever the caption says, the menu goes by whether a league is open: state 0 with one, 1
    // without.
    UpdateMenuState(IsLeagueOpen() ? 0 : 1);
}

void MainForm::UpdateMenuState(int state) {
    WriteTraceLine("UpdateMenuState");
    // The table keeps the change even while there is no menu: ApplyMenuStates then returns early,
    // and a later call carries it over.
    SetMenuStateTable(m_menuStates, state);
    ApplyMenuStates();
}

void MainForm::UpdateMenuChecks() {
    WriteTraceLine("UpdateMenuChecks");
    SetMenuCheckTable(m_menuStates);
    ApplyMenuStates();
}

// Rebuilds the grid, the status labels and the layout from the league in memory. It also runs with
// no league open, at start-up and after commands, so nothing here may rely on there being teams.
void MainForm::FillStandingsGrid() {
    WriteTraceLine("FillStandingsGrid");
    program.NewsLineIndex = 0;
    const QFont font = m_grid->font();
    const int w = MeasureTextWidth("N", font);

    const StandingsGridContents contents = BuildStandingsGrid();
    m_grid->BeginFill();
    m_grid->Redimension(contents.Rows, contents.Columns);
    // Widths follow the grid font through w, the width of "N": with w at 9, columns 1 to 4 get
    // 180, 46, 46 and 65 pixels. Entry 0 only makes the indexes match the column numbers.
    const int fixedWidths[] = {0, 20 * w, 4 * w + 10, 4 * w + 10, 5 * w + 20};
    int widthSum = 0;
    for (int column = 1; column <= contents.Columns; ++column) {
        m_grid->SetCell(0, column, contents.Headers[column]);
        // Columns after the fourth are as wide as their heading plus 20 pixels.
        const int width = column <= 4 ? fixedWidths[column] : MeasureTextWidth(contents.Headers[column], font) + 20;
        m_grid->SetColumnWidth(column, width);
        widthSum += width;
    }
    for (int row = 1; row <= contents.Rows; ++row) {
        // Grid row 0 holds the headings while Cells counts from 0, hence row - 1. Column 0 is
        // filled here, although the heading loop above starts at column 1.
        for (int column = 0; column <= contents.Columns; ++column)
            m_grid->SetCell(row, column, contents.Cells[row - 1][column]);
    }
    kit::GridColumnFormat readOnly;
    readOnly.Locked = true;
    for (int column = 1; column <= contents.Columns; ++column) m_grid->SetColumnFormat(column, readOnly);
    m_grid->EndFill();

    const int sizingRows = league.TeamCount == 0 ? 2 : contents.Rows;
    // The sum leaves out column 0; 75 pixels are added on top. The wanted width is kept in a
    // member so that LayoutMainWindow can start from it again after a narrow window has cut the
    // grid down.
    m_gridWidth = widthSum + 75;
    // The added 1 is the heading row: with w at 9 and 10 rows this gives 297 pixels. It is a first
    // size only, since LayoutMainWindow below works out the final one from the row height and the
    // client area.
    m_grid->resize(m_gridWidth, 3 * w * (sizingRows + 1));
    m_grid->SelectNone();

    // Uses the pin and game sums gathered while the rows were built, so the league average comes
    // from the same figures as the grid.
    const StatusLabelTexts texts = StatusLabels(contents.PinSum, contents.GameSum);
    m_labels[LeagueId]->setText(kit::ToQt(texts.League));
    // The folder and file name are the file system's bytes, not Windows-1252 text.
    m_labels[DataFilesId]->setText(kit::ToQt("Data Files: ") +
                                   kit::PathToQt(program.DataPath + program.LeagueFileName));
    m_labels[WeekId]->setText(kit::ToQt(texts.Week));
    m_labels[SessionId]->setText(kit::ToQt(texts.Session));
    m_labels[LeagueAverageId]->setText(kit::ToQt(texts.LeagueAverage));

    // Passes 2, as resizeEvent does for a maximised window, because any other size type makes
    // LayoutMainWindow return at once. The layout thus follows a fill whatever state the window is
    // in.
    LayoutMainWindow(2, Client()->width(), Client()->height());
}

void MainForm::LayoutMainWindow(int sizeType, int clientWidth, int clientHeight) {
    WriteTraceLine("LayoutMainWindow");
    if (sizeType != 2) return;
    // Ten teams with rows of 20 pixels want 240; in a client area 300 high the cap below cuts that
    // to 200.
    int height = league.TeamCount * m_grid->RowHeight() + 40;
    // Until the first fill has set m_gridWidth, the grid's present width is used.
    int width = m_gridWidth > 0 ? m_gridWidth : m_grid->width();
    int x = static_cast<int>(std::lround((clientWidth - width) / 2.0));
    // In a client area of 1000, a grid of 700 is centred at x 150. One of 985 would start at 8, so
    // it goes to 5 instead. One of 1200 would start at -100: it also goes to 5 and is cut to 990.
    if (x < 10) x = 5;
    if (width > clientWidth - 10) width = clientWidth - 10;
    if (height > clientHeight - 100) height = clientHeight - 100;
    // A client area under 10 wide or 100 high makes the capped size negative, so it is raised to
    // 0.
    m_grid->setGeometry(x, m_grid->y(), std::max(width, 0), std::max(height, 0));
    m_grid->SelectNone();

    QLabel* news = m_labels[NewsLineId];
    // A change of the grid's size may already have moved the line through OnMainSize, but that
    // keeps its x, so the centring has to be done here.
    news->move((clientWidth - news->width()) / 2, m_grid->y() + m_grid->height() + 10);
    // Puts the clock at the right edge, though never left of x 357: with a label 128 wide, a
    // client area of 1000 gives 872, while 400 would give 272 and is raised to 357. Session and
    // week share this left edge.
    const int clockX = std::max(clientWidth - m_labels[ClockId]->width(), 357);
    for (int id : {ClockId, SessionId, WeekId}) m_labels[id]->move(clockX, m_labels[id]->y());
    QLabel* average = m_labels[LeagueAverageId];
    average->move(std::max((clientWidth - average->width()) / 2, 155), average->y());
}

// Reached from eventFilter when the grid changes size. Only the y of the news line follows the
// grid's lower edge.
void MainForm::OnMainSize() {
    WriteTraceLine("OnMainSize");
    QLabel* news = m_labels[NewsLineId];
    news->move(news->x(), m_grid->y() + m_grid->height() + 10);
    program.NewsLineIndex = 0;
}

// Serves for switching off as well as on: with the option at 0 the same table is used to remove
// each tip. It must therefore be called after the option has changed.
void MainForm::SetMainTooltips() {
    WriteTraceLine("SetMainTooltips");
    for (const TipText& tip : MainTips) {
        if (program.ToolTips != 0) {
            AddToolTip(this, tip.Id, tip.Text);
        } else {
            RemoveToolTip(this, tip.Id);
        }
    }
}

void MainForm::OnMainTimer() {
    WriteTraceLine("OnMainTimer");
    m_labels[ClockId]->setText(kit::ToQt(ClockText(kit::Svc().Now())));
    // Replaces whatever text stands in the line, the welcome text included.
    m_labels[NewsLineId]->setText(kit::ToQt(NextNewsLine()));
}

// Looks for the id among the actions first and then among the reports, so an id must not be in
// both: the report would not be reached. The result is 0 in every case.
int MainForm::OnMainMenuCommand(int commandId) {
    WriteTraceLine("OnMainMenuCommand");
    // Each command's action; the identifiers without one (pop-ups, separators, Undo, Cut, Copy and Paste, which
    // have nothing to work on here, and the status labels) do nothing but refill the standings.
    using Action = void (*)(MainForm&);
    // Built once, on the first command. The lambdas capture nothing, which lets them be stored as
    // plain function pointers, so the form comes in as an argument.
    static const std::unordered_map<int, Action> actions = {
        {CmdNew,
         [](MainForm& form) {
             int cancelled = 0;
             AutoBackup();
             RunFileCommand(FileNew, cancelled);
             // A cancelled New must not lead into the parameters form, where the user would be
             // editing the league that was open before.
             if (cancelled == 0) form.RunMenuForm(mainMenuForms.Parameters);
         }},
        {CmdOpen,
         [](MainForm& form) {
             int cancelled = 0;
             AutoBackup();
             RunFileCommand(FileOpen, cancelled);
             // With no league open (the dialog cancelled, or the league refused) the league commands stay greyed.
             form.UpdateMenuState(IsLeagueOpen() ? 0 : 1);
             form.FillStandingsGrid();
         }},
        {CmdSave,
         [](MainForm&) {
             int cancelled = 0;
             RunFileCommand(FileSave, cancelled);
         }},
        {CmdSaveAs,
         [](MainForm& form) {
             int cancelled = 0;
             AutoBackup();
             RunFileCommand(FileSaveAs, cancelled);
             form.FillStandingsGrid();
         }},
        {CmdDelete,
         [](MainForm&) {
             int cancelled = 0;
             RunFileCommand(FileDelete, cancelled);
         }},
        {CmdBackup, [](MainForm&) { BackupLeague(league.WeeksProcessed); }},
        {CmdRestoreBackup,
         [](MainForm& form) {
             RestoreBackup(1);
             form.FillStandingsGrid();
         }},
        {CmdExportRawScores, [](MainForm&) { ExportRawScores(); }},
        {CmdExportPlayerAverages, [](MainForm&) { ExportAverages(0); }},
        {CmdExportPlayerAndSubAverages, [](MainForm&) { ExportAverages(1); }},
        {CmdExportTeamAverages, [](MainForm&) { ExportAverages(2); }},
        {CmdExit,
         [](MainForm& form) {
             // The answer is not needed: the window closes even if the exit step has already run.
             ExitProgram();
             form.CloseForm(0);
         }},
        {CmdBulletin, [](MainForm& form) { form.RunMenuForm(mainMenuForms.Bulletin); }},
        {CmdWeeklyScores, [](MainForm& form) { form.OnWeeklyScoresCommand(); }},
        {CmdStatistics, [](MainForm& form) { form.RunMenuForm(mainMenuForms.StatEditor); }},
        {CmdRawScores, [](MainForm& form) { form.RunMenuForm(mainMenuForms.RawScores); }},
        {CmdScoringOptions, [](MainForm& form) { form.RunMenuForm(mainMenuForms.Scoring); }},
        {CmdSplitSeasonOptions, [](MainForm& form) { form.RunMenuForm(mainMenuForms.SplitSeason); }},
        {CmdAwardOptions, [](MainForm& form) { form.RunMenuForm(mainMenuForms.TopAwards); }},
        {CmdTeamsAndSubs, [](MainForm& form) { form.RunMenuForm(mainMenuForms.Teams); }},
        {CmdCustomAwards, [](MainForm& form) { form.RunMenuForm(mainMenuForms.CustomAwards); }},
        {CmdClassifications, [](MainForm& form) { form.RunMenuForm(mainMenuForms.Classes); }},
        {CmdLanesAndSchedule, [](MainForm& form) { form.RunMenuForm(mainMenuForms.Schedule); }},
        {CmdOfficerAndLeagueNames, [](MainForm& form) { form.RunMenuForm(mainMenuForms.Names); }},
        {CmdExtraStatsAndFees, [](MainForm& form) { form.RunMenuForm(mainMenuForms.ExtraStats); }},
        {CmdTeamPrizes, [](MainForm& form) { form.RunMenuForm(mainMenuForms.TeamPrizes); }},
        {CmdBrackets, [](MainForm& form) { form.RunMenuForm(mainMenuForms.Brackets); }},
        {CmdNewSeason, [](MainForm&) { StartNewSeason(); }},
        {CmdSportInformation, [](MainForm& form) { form.RunMenuForm(mainMenuForms.Sports); }},
        {CmdRecapSheets, [](MainForm& form) { form.OnRecapCommand(); }},
        {CmdRecapDataEntry, [](MainForm& form) { form.OnRecapCommand(); }},
        {CmdGraphRankings,
         [](MainForm& form) {
             // Set before the form opens, because an opener is given only owner, modality and user
             // value; the kind of graph travels in the program global.
             program.GraphKind = 1;
             form.RunMenuForm(mainMenuForms.Graphs);
         }},
        {CmdGraphWeeklyResults,
         [](MainForm& form) {
             program.GraphKind = 4;
             form.RunMenuForm(mainMenuForms.Graphs);
         }},
        {CmdGraphToDateResults,
         [](MainForm& form) {
             program.GraphKind = 5;
             form.RunMenuForm(mainMenuForms.Graphs);
         }},
        {CmdAutomaticBackup, [](MainForm& form) { ToggleOption(form, program.AutoBackUp); }},
        {CmdToolTips,
         [](MainForm& form) {
             // ToggleOption would update the check mark only; here the tips themselves have to be
             // attached or removed as well.
             program.ToolTips = program.ToolTips != 0 ? 0 : 1;
             form.SetMainTooltips();
             form.UpdateMenuChecks();
         }},
        {CmdPrintToScreen, [](MainForm& form) { PrintTo(form, 0, 0); }},
        {CmdPrintToPrinter, [](MainForm& form) { PrintTo(form, 1, 0); }},
        {CmdPrintToFile, [](MainForm& form) { PrintTo(form, 0, 1); }},
        {CmdPrinterSetup, [](MainForm& form) { form.OnPrinterSetupCommand(); }},
        {CmdPrinterMargins, [](MainForm& form) { ToggleOption(form, program.PrintMargins); }},
        {CmdAwardPopups, [](MainForm& form) { ToggleOption(form, program.AwardPopups); }},
        {CmdProgramTrace,
         [](MainForm& form) {
             ToggleOption(form, program.ProgramTrace);
             // The system report runs when tracing has just been switched on, not at every check-mark update.
             if (program.ProgramTrace != 0) RunSystemReport();
         }},
        {CmdHelpContents, [](MainForm&) { kit::OpenHelp(10); }},
        {CmdHelpSearch, [](MainForm&) { kit::OpenHelp(80); }},
        {CmdTutorial, [](MainForm&) { kit::OpenHelp(800); }},
        {CmdQuestions, [](MainForm&) { kit::OpenHelp(60); }},
        {CmdAbout, [](MainForm& form) { form.RunMenuForm(mainMenuForms.About); }},
        {CmdProgramUpdate, [](MainForm& form) { form.OnProgramUpdateCommand(); }},
    };
    if (const auto action = actions.find(commandId); action != actions.end()) {
        action->second(*this);
    } else {
        for (const ReportItem& item : ReportItems) {
            if (item.Id != commandId) continue;
            // Must be set before the form is opened; choosing the rankings, for example, sets 6.
            program.ReportType = item.Report;
            RunMenuForm(mainMenuForms.Reports);
        }
    }
    // Runs for unknown ids too, and shows at once what a form or file command has changed. The
    // form object must still exist at this point, even after CmdExit has called CloseForm.
    FillStandingsGrid();
    return 0;
}

void MainForm::RunMenuForm(const MenuFormOpener& show) {
    // Opens the form with this window as owner, modal 1 and user value 0. An empty opener is
    // passed over and leaves the previous answer in place.
    if (show) m_menuFormAnswer = show(this, 1, 0);
}

void MainForm::OnWeeklyScoresCommand() {
    WriteTraceLine("OnWeeklyScoresCommand");
    // After the season there is no week left to enter.
    if (league.WeeksProcessed >= league.ScheduledWeeks) {
        ShowMessage(AllWeeksEnteredText);
        return;
    }
    // Loads the next week's pairings into league.PairingList, which the test below reads. With 12
    // weeks processed that is week 13.
    ReadScheduleWeek(league.WeeksProcessed + 1);
    // Only a first slot of 101 or more is refused. A 0, for which OnRecapCommand builds position
    // pairings, goes on to the weekly results form.
    if (league.PairingList[1] >= TbdTeam) {
        kit::Svc().MessageBox(
            std::string("There is no schedule entered for this week. You must enter a schedule before you enter "
                        "results.") +
                CrLf + CrLf + "Click on the \"Setup\" menu and select \"Lanes and Schedule\". " + CrLf + CrLf +
                "Change the \"TBD\" entries on the schedule for this week to the actual schedule." + CrLf,
            "Missing Schedule", kit::MbOk | kit::MbIconStop | kit::MbTaskModal);
        return;
    }
    RunMenuForm(mainMenuForms.WeeklyResults);
}

// Leads to the weekly results form like OnWeeklyScoresCommand, but tries to complete a missing
// schedule on the way instead of turning the user back.
void MainForm::OnRecapCommand() {
    WriteTraceLine("OnRecapCommand");
    ShowInformation(std::string("On the following screen select the week you want to see a recap for and use "
                                "the PRINT RESULTS button to print the recap results.") +
                        CrLf + CrLf + "Pick the current week to print blank data entry forms." + CrLf,
                    "RECAP RESULTS SHEETS OR BLANK DATA ENTRY FORMS");
    if (league.WeeksProcessed >= league.ScheduledWeeks) {
        ShowMessage(AllWeeksEnteredText);
        return;
    }
    const int week = league.WeeksProcessed + 1;
    ReadScheduleWeek(week);
    // A first slot of 0 has the pairings built by position, while one of 101 or more sends the
    // user to the schedule form. Slots 1 to 100 need neither.
    if (league.PairingList[1] == 0) {
        BuildPositionPairings(week);
    } else if (league.PairingList[1] >= TbdTeam) {
        kit::Svc().MessageBox(
            "Please enter " + LowerCaseText(league.SportTerms[3]) + " schedule for week " + std::to_string(week) + CrLf,
            "ENTER SCHEDULE", kit::MbOk | kit::MbIconExclamation | kit::MbTaskModal);
        RunMenuForm(mainMenuForms.Schedule);
    }
    // Read again because either branch may have changed the week's schedule or left other pairings
    // in memory. Pairings built above therefore count only if they are in the schedule file by
    // now. If the user leaves the schedule form with the week still "TBD", the results form is not
    // opened.
    ReadScheduleWeek(week);
    if (league.PairingList[1] != 0 && league.PairingList[1] < TbdTeam) RunMenuForm(mainMenuForms.WeeklyResults);
}

void MainForm::OnPrinterSetupCommand() {
    WriteTraceLine("OnPrinterSetupCommand");
    // The dialog works on a local copy, so cancelling it leaves the program's printer setup as it
    // was.
    kit::PrinterSetup setup = ProgramPrinterSetup();
    // An empty printer name taken from the dialog is the default printer, a choice like any other.
    if (!kit::Svc().PrinterDialog(setup)) return;
    TakePrinterSetup(setup);
}

void MainForm::OnProgramUpdateCommand() {
    WriteTraceLine("OnProgramUpdateCommand");
    const int answer = kit::Svc().MessageBox(
        "You have version " + program.DataVersionText +
            " of the program. If you are connected to the internet, you can check now if there is an update." +
            " Click \"YES\" To Check Or \"NO\" To Return To the program.",
        "Check For Program Update", kit::MbYesNo | kit::MbTaskModal);
    // Anything but Yes ends the command here.
    if (answer != kit::IdYes) return;
    // Only asks for the download page to be opened; the second message appears when that fails.
    if (!kit::Svc().OpenExternal(program.DownloadPageAddress)) {
        kit::Svc().MessageBox("You can check later when you are connected to the internet.", "",
                              kit::MbOk | kit::MbTaskModal | kit::MbSetForeground);
    }
}

void MainForm::OnMainSysCommand() {
    WriteTraceLine("OnMainSysCommand");
    // The result is ignored, so the window closes even if the exit step ran earlier, unlike in
    // AbortAndExit. The form ends with 1 here and with 0 from File > Exit.
    ExitProgram();
    CloseForm(1);
}

QWidget* MainForm::MainControl(int id) const {
    if (id == GridId) return m_grid;
    // Uses find because operator[] would add an empty entry for an unknown id; such an id gives a
    // null pointer instead.
    const auto found = m_labels.find(id);
    return found == m_labels.end() ? nullptr : found->second;
}

std::string MainForm::LabelText(int id) const {
    const auto found = m_labels.find(id);
    // An unknown id gives an empty string, the same answer as a label without text.
    return found == m_labels.end() ? std::string() : kit::FromQt(found->second->text());
}

bool MainForm::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees the event before the grid does, but Qt has already set the new geometry, so
    // OnMainSize reads the new height. The event is still passed on.
    if (watched == m_grid && event->type() == QEvent::Resize) OnMainSize();
    return kit::Form::eventFilter(watched, event);
}

void MainForm::resizeEvent(QResizeEvent* event) {
    kit::Form::resizeEvent(event);
    // Follows the base form's handling, so that the client area is measured after it. Sizes other
    // than maximised are left to the base form.
    if (isMaximized()) LayoutMainWindow(2, Client()->width(), Client()->height());
}

int ShowMainForm(QWidget* owner, int modal, int userValue) {
    WriteTraceLine("ShowMainForm");
    return kit::ShowForm<MainForm>(owner, modal, userValue);
}
