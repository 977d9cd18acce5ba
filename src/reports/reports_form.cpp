// REPORTSFORM: the report definition window over the report engine.
#include "reports/reports_form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>

#include "base/main_window.h"
#include "base/startup_reset.h"
#include "base/trace.h"
#include "kit/cursor_and_message.h"
#include "kit/font_string.h"
#include "kit/qt_text.h"
#include "kit/services.h"
#include "kit/tooltips.h"
#include "kit/up_down.h"
#include "reports/report_engine.h"
#include "reports/report_generators.h"
#include "rules/award_options_form.h"
#include "rules/team_prizes_form.h"
#include "store/league.h"
#include "store/league_helpers.h"

// Both dialogs are reached through replaceable function objects. The Options and Prizes buttons
// test them before calling, so an empty one makes its button do nothing.
std::function<int(QWidget*, int, int)> reportsAwardOptionsForm = ShowAwardOptionsForm;
std::function<int(QWidget*, int, int)> reportsTeamPrizesForm = ShowTeamPrizesForm;
// The constant exists only so that its initialiser registers the reset when the program starts.
// Running the reset points both function objects back at the real dialogs, whatever replaced them
// meanwhile.
static const bool registered = AddStartupReset([] {
    reportsAwardOptionsForm = ShowAwardOptionsForm;
    reportsTeamPrizesForm = ShowTeamPrizesForm;
});

const char* const ReportsWelcomeText =
    "SELECT FROM THE OPTIONS ABOVE TO CREATE YOUR REPORT\r\n"
    "\r\n"
    "You can select more than one item from a list box by\r\n"
    "\r\n"
    "1) holding down the CTRL key and\r\n"
    "   clicking on the item to select each item, or\r\n"
    "\r\n"
    "2) holding down the SHIFT key and\r\n"
    "   clicking the first and last items to select a range.\r\n"
    "\r\n"
    "Press the F1 key for tips and help for your reports.";

namespace {

constexpr const char* FormFont = "Segoe UI,9";
constexpr const char* CaptionFont = "Segoe UI,9,1";
constexpr const char* PrizesFont = "MS Sans Serif,8";
// Designer-unit top of the report view. The lists, options and buttons have to fit above it;
// PlaceReportView adds the height the lists have gained.
constexpr int ViewTop = 304;
// How much taller than designed the window opens (designer units).
constexpr int OpeningExtraHeight = 270;

// Converts an index for array access without checking it: a negative index would become a huge
// one, so callers must pass a valid position.
std::size_t At(int index) {
    return static_cast<std::size_t>(index);
}

// Designer places of the lists (left to right: WEEK, SESSION, AWARDS, TEAMS, PLAYERS) and their captions.
constexpr kit::Place ListPlaces[] = {
    {8, 22, 50, 148}, {62, 22, 60, 148}, {126, 22, 150, 148}, {280, 22, 122, 148}, {406, 22, 122, 148}};
// Opening captions only. InitReportsForm replaces the last one with the league's own term and, for
// some report types, the second one with SESSION STATS or BRACKET.
constexpr const char* ListCaptions[] = {"WEEK", "SESSION", "AWARDS", "TEAMS", "PLAYERS"};

// Option boxes 0..11: text and place.
struct OptionBox {
    const char* text;
    kit::Place place;
};
// The position in this table is the option number used by m_options, reportForm.Options,
// IncludeFlagOfOption and the switch in OnReportsOptionCheck. Reordering the rows would tie boxes
// to the wrong settings.
constexpr OptionBox OptionBoxes[] = {
    {"Bold", {536, 176, 105, 20}},
    {"Exclude Extra Stat Awards", {170, 176, 180, 20}},
    {"Names on Right Side", {352, 176, 170, 20}},
    {"Margin", {536, 220, 105, 20}},
    {"Small Font", {536, 198, 105, 20}},
    {"Exclude League Name", {8, 198, 160, 20}},
    {"Exclude Officer Names", {170, 198, 180, 20}},
    {"Exclude Team Standings", {352, 198, 170, 20}},
    {"Exclude League Average", {8, 220, 160, 20}},
    {"Exclude Next Week Schedule", {170, 220, 180, 20}},
    {"Exclude Standard Awards", {352, 220, 170, 20}},
    {"Include Team Name", {8, 176, 160, 20}},
};
// Where option [1] stands for the team weekly results: on the row of Small Font, to its left.
constexpr kit::Place WeeklyResultsOptionPlace = {352, 198, 180, 20};

// The box of each Exclude option and the flag it stands for.
int32_t* IncludeFlagOfOption(int index) {
    // The boxes say Exclude while the flags say Show, so callers invert: box 5 checked means
    // ShowLeagueName is 0. Boxes 0, 2, 3, 4 and 11 have no such flag and give null, which
    // OnReportsOptionCheck uses to tell the two kinds apart.
    switch (index) {
        case 1:
            return &league.ShowExtraStatAwards;
        case 5:
            return &league.ShowLeagueName;
        case 6:
            return &league.ShowOfficerNames;
        case 7:
            return &league.ShowTeamStandings;
        case 8:
            return &league.ShowLeagueAverage;
        case 9:
            return &league.ShowNextWeekSchedule;
        case 10:
            return &league.ShowStandardAwards;
        default:
            return nullptr;
    }
}

}  // namespace

ReportsForm::ReportsForm(QWidget* owner, int user) : kit::Form(owner, "Scorewarden -- Report", 649, 443, user) {
    setObjectName("FORM_SCOREWARDEN_REPORTSFORM_CLASS");
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
    // The window can be resized and maximised; the lists and the view take what it gains.
    FollowWindowSize();
    // The client area's resize and layout requests do not reach the form's own resizeEvent, so
    // eventFilter picks them up and renews the layout.
    Client()->installEventFilter(this);
}

// The engine is closed only while this form is its installed view, so destroying a form that is
// not the installed one leaves the engine running for the other.
ReportsForm::~ReportsForm() {
    if (InstalledReportView() == this) CloseReportEngine();
}

// Builds every control once, at designer coordinates and for all report types; InitReportsForm
// later decides which of them show. Qt's default tab order follows creation order, so moving a
// call here can change how the keyboard walks through the form.
void ReportsForm::CreateControls() {
    SetHelpMenu(HelpContextId);
    kit::ApplyFont(this, FormFont);
    const auto option = [this](int index) {
        m_options[At(index)] =
            AddCheck(OptionBoxes[index].text, OptionBoxes[index].place, [this, index] { OnReportsOptionCheck(index); });
    };
    // Makes one list with its caption 4 units from the top, as wide as the list. The index is
    // captured by value because the handler runs long after this method has returned.
    const auto list = [this](int index) {
        m_listCaptions[At(index)] =
            AddLabel(ListCaptions[index], {ListPlaces[index].X, 4, ListPlaces[index].Width, 16});
        kit::ApplyFont(m_listCaptions[At(index)], CaptionFont);
        QListWidget* items = AddList(ListPlaces[index]);
        // Extended selection gives the CTRL and SHIFT clicking that the welcome text explains.
        items->setSelectionMode(QAbstractItemView::ExtendedSelection);
        // Every change of the selection, by mouse, keyboard or program, reaches the state generators read.
        connect(items, &QListWidget::itemSelectionChanged, this, [this, index] { TakeListSelection(index); });
        m_lists[At(index)] = items;
    };
    option(11);
    option(1);
    list(0);
    list(1);
    const char* printTo[] = {"Screen", "Printer", "Text File"};
    // The rows are 20 units apart: 18, 38 and 58, all inside the Print To frame, which spans 2 to
    // 86.
    for (int index = 0; index < 3; ++index)
        m_printTo[At(index)] = AddOption(printTo[index], {540, 18 + 20 * index, 95, 20}, 0,
                                         [this, index] { OnReportsPrintToChoice(index); });
    list(2);
    list(3);
    list(4);
    m_prizes = AddButton(
        "Prizes", {344, 270, 70, 26}, [this] { OnReportsPrizesButton(); }, kit::Hidden | kit::Disabled);
    kit::ApplyFont(m_prizes, PrizesFont);
    for (int index = 5; index <= 10; ++index) option(index);

    // A number field is an edit with a spinner against its right edge: field 1 starts at 322 and
    // is 40 wide, so its spinner starts at 362. Both start hidden and are shown by the report
    // types that use them.
    const auto numberField = [this](int field, kit::Place place) {
        QLineEdit* edit = AddEdit(
            "", place, [this, field] { OnReportsSpinEdit(field); }, kit::AlignCentre | kit::Hidden);
        // The validator limits only which characters can be typed, so a text such as "1-3" or an
        // empty one still passes. TakeReportNumber settles the actual value when the edit is
        // handled.
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9 .+-]*"), edit));
        m_fields[At(field)] = edit;
        kit::UpDown* spin = AddUpDown({place.X + place.Width, place.Y, 16, place.Height}, kit::Hidden);
        spin->OnScroll = [this, field](int code, int position) { OnReportsSpin(field, code, position); };
        m_spins[At(field)] = spin;
    };
    numberField(1, {322, 244, 40, 22});
    const char* reportOn[] = {"Teams", "Bowlers", "Substitutes"};
    for (int index = 0; index < 3; ++index)
        m_reportOn[At(index)] = AddOption(reportOn[index], {540, 104 + 20 * index, 95, 20}, 1,
                                          [this, index] { OnReportsReportOnChoice(index); });
    // This text is provisional: SetupReportSpinner replaces it with the caption from
    // ReportNumberCaption.
    m_fieldCaptions[1] = AddLabel("No. Top Awards (1-3)", {170, 246, 150, 20}, {}, kit::Hidden);
    m_frames[1] = AddGroupBox("Report On", {532, 88, 109, 84});
    m_fieldCaptions[0] = AddLabel("Decimal Digits", {8, 246, 90, 20}, {}, kit::Hidden);
    numberField(0, {100, 244, 40, 22});
    option(2);
    m_frames[0] = AddGroupBox("Print To", {532, 2, 109, 84});
    option(0);
    option(4);
    option(3);
    m_buttons[0] = AddButton("View", {8, 270, 80, 26}, [this] { OnReportsButton(0); });
    m_inProgress = AddLabel("In Progress", {428, 272, 96, 22}, {}, kit::AlignCentre | kit::Hidden);
    kit::SetColors(m_inProgress, Qt::white, QColor(128, 0, 0));
    m_buttons[1] = AddButton("Setup", {92, 270, 80, 26}, [this] { OnReportsButton(1); });
    m_buttons[3] = AddButton(
        "Options", {176, 270, 80, 26}, [this] { OnReportsButton(3); }, kit::Hidden);
    m_buttons[2] = AddButton("Done", {260, 270, 80, 26}, [this] { OnReportsButton(2); });
    m_progress = AddProgress({532, 274, 109, 20}, 0, 100, kit::Hidden);
    m_view = AddTextEdit("", {0, ViewTop, 649, 443 - ViewTop}, false, kit::ReadOnly);
    // Report lines rely on fixed columns, so they must not wrap; long lines are reached with the
    // horizontal scroll bar instead.
    m_view->setLineWrapMode(QTextEdit::NoWrap);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_view->document()->setDocumentMargin(0);
    m_view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Remembers where the right column was designed to be, before any layout moves it.
    // LayOutReportsForm measures positions and widening against these rectangles, so this has to
    // come after all the column's controls exist.
    for (QWidget* control : RightColumn()) m_designedColumn[control] = control->geometry();
}

// Prepares the form for program.ReportType in a fixed order: shared state, engine, list contents,
// option boxes, then everything hidden and only the controls of this type shown. Reports that need
// no selection are run at the end. The result is 0 in each case.
int ReportsForm::InitReportsForm() {
    WriteTraceLine("InitReportsForm");
    BusyCursorOn();
    ResetReportFormState();
    InitReportNumberFields();
    // The spinner set-up reads values and limits from reportForm, so it has to follow the two
    // calls that prepare that state.
    SetupReportSpinner(0);
    SetupReportSpinner(1);
    // Names on the right is not carried over from an earlier report window: the flag is cleared
    // here and box 2 is set from it further down.
    league.NamesOnRight = 0;
    m_progress->hide();
    SetReportToolTips();
    // A copy count of zero would mean nothing gets printed, so it is raised to one.
    if (program.PrintCopies == 0) program.PrintCopies = 1;
    setWindowTitle("Scorewarden -- Report");

    reportForm.IncludeTeamName = 0;
    reportForm.ReportOnChoice = 0;
    // The destination is saved before the user can change it in this window. RestoreDestination
    // puts it back on Done and on closing, so a choice made here does not outlast the form.
    reportForm.SavedPrintToPrinter = program.PrintToPrinter;
    reportForm.SavedPrintToFile = program.PrintToFile;
    RegisterReportGenerators();
    // The Bold and Margin boxes are read by the first font fit: they hold their opening states before it.
    m_options[0]->setChecked(false);
    m_options[3]->setChecked(program.PrintMargins != 0);
    OpenReportEngine(this);

    FillReportsWeekList();
    FillReportsSessionList();
    FillReportsAwardList();
    FillReportsTeamList();
    FillReportsPlayerList();
    // The league's word for its players replaces both the PLAYERS caption, in capitals, and the
    // text of the second Report On button.
    const std::string players = league.SportTerms[5];
    SetText(ControlId(m_listCaptions[4]), UpperCaseText(players));
    SetText(ControlId(m_reportOn[1]), players);

    m_reportOn[0]->setChecked(true);
    // The printer wins when both flags are set, and the screen is chosen when neither is: printer
    // 1 with file 1 gives 1, printer 0 with file 1 gives 2.
    const int destination = program.PrintToPrinter != 0 ? 1 : program.PrintToFile != 0 ? 2 : 0;
    m_printTo[At(destination)]->setChecked(true);
    m_options[0]->setVisible(destination == 1);
    m_options[3]->setVisible(destination == 1);
    m_inProgress->hide();

    m_options[0]->setChecked(false);
    m_options[4]->setChecked(false);
    m_options[3]->setChecked(program.PrintMargins != 0);
    m_options[2]->setChecked(league.NamesOnRight != 0);
    // A box is checked when its flag is 0. The result of IncludeFlagOfOption is dereferenced
    // untested, so this list may hold only numbers that function has a flag for.
    for (int index : {1, 5, 6, 7, 8, 9, 10}) m_options[At(index)]->setChecked(*IncludeFlagOfOption(index) == 0);
    m_options[11]->setChecked(false);
    // A box set to the state it already has emits no change signal, so the states are copied here
    // for all options instead of relying on the handler.
    for (int index = 0; index < ReportOptionCount; ++index)
        reportForm.Options[At(index)] = m_options[At(index)]->isChecked() ? 1 : 0;

    // The engine's copy of the screen text and the view are given the same text, so both start
    // from the welcome page.
    reportEngine.ScreenReportText = ReportsWelcomeText;
    kit::SetRichEditText(m_view, ReportsWelcomeText);
    SetScreenReportFont();
    // Everything optional is hidden first, so each case below names only what its report type
    // needs. Boxes 0, 3 and 4 are left out of this because they depend on the destination.
    HideReportsLists();
    HideReportsOptions();

    // Set by the types that can be produced without a selection. The run itself waits until the
    // window has its opening size.
    bool runNow = false;
    switch (program.ReportType) {
        case 1:
            HideReportsReportOn();
            m_options[1]->show();
            m_buttons[3]->show();
            runNow = true;
            break;
        case 2:
            HideReportsReportOn();
            m_buttons[3]->show();
            runNow = true;
            break;
        case 3:
            HideReportsReportOn();
            ShowList(ReportSessionList, true);
            SetText(ControlId(m_listCaptions[1]), "SESSION");
            m_options[1]->show();
            m_options[2]->show();
            ShowReportsDecimalDigits();
            break;
        // Type 4 reports on teams or players; choosing players turns it into type 11. Substitutes
        // do not apply, so that button is hidden.
        case 4:
            m_reportOn[2]->hide();
            m_options[1]->setGeometry(kit::ScaleFromDesigner(WeeklyResultsOptionPlace.X),
                                      kit::ScaleFromDesigner(WeeklyResultsOptionPlace.Y),
                                      kit::ScaleFromDesigner(WeeklyResultsOptionPlace.Width),
                                      kit::ScaleFromDesigner(WeeklyResultsOptionPlace.Height));
            m_options[1]->show();
            ShowList(ReportWeekList, true);
            ShowList(ReportTeamList, true);
            break;
        case 5: {
            m_reportOn[2]->hide();
            ShowList(ReportTeamList, true);
            SetText(ControlId(m_listCaptions[1]), "SESSION STATS");
            QLabel* caption = m_listCaptions[1];
            // The longer caption needs more room. It starts 20 units further left and becomes 20
            // wider, so its right edge stays put: 62 to 122 becomes 42 to 122. The WEEK list is
            // hidden for this type, which leaves that space free.
            const int left = kit::ScaleFromDesigner(ListPlaces[1].X - 20);
            caption->setGeometry(left, caption->y(), caption->width() + kit::ScaleFromDesigner(20), caption->height());
            ShowList(ReportSessionList, true);
            ShowReportsDecimalDigits();
            break;
        }
        case 6:
            HideReportsReportOn();
            ShowList(ReportSessionList, true);
            ShowList(ReportAwardList, true);
            m_options[11]->show();
            ShowReportsDecimalDigits();
            break;
        case 7:
        case 10:
        case 18:
            HideReportsReportOn();
            runNow = true;
            break;
        case 8:
            HideReportsReportOn();
            ShowList(ReportWeekList, true);
            ShowList(ReportPlayerList, true);
            m_options[11]->show();
            break;
        case 9:
        case 14:
            HideReportsReportOn();
            ShowList(ReportTeamList, true);
            break;
        // Unlike most types, this one keeps all three Report On buttons.
        case 13:
            ShowReportsDecimalDigits();
            break;
        case 16:
            m_prizes->show();
            m_prizes->setEnabled(true);
            HideReportsReportOn();
            runNow = true;
            break;
        case 17:
            HideReportsReportOn();
            for (int index : {1, 5, 6, 7, 8, 9, 10}) m_options[At(index)]->show();
            m_fieldCaptions[1]->show();
            m_fields[1]->show();
            m_spins[1]->show();
            m_buttons[3]->show();
            runNow = true;
            break;
        case 19:
            HideReportsReportOn();
            // Brackets have no list of their own. They replace the contents of the session list,
            // so the selection is then read from the session slot of reportForm.
            FillReportsBracketList();
            SetText(ControlId(m_listCaptions[1]), "BRACKET");
            ShowList(ReportSessionList, true);
            break;
        default:
            break;
    }
    // The view opens a screenful tall, not a few lines: the window is taller than designed, as far as the screen
    // has room.
    resize(QSize(width(), height() + kit::ScaleFromDesigner(OpeningExtraHeight))
               .boundedTo(ScreenRoom())
               .expandedTo(size()));
    // Comes after the resize, so a report that runs at once is written into a view of its opening
    // size.
    if (runNow) RunReport();
    BusyCursorOff();
    return 0;
}

// Keeps the widget's rows and reportForm.Lists in step: row n of one is entry n of the other,
// which TakeListSelection depends on. The state is replaced last, after the selection signals that
// clearing the widget may cause, so these touch only the entries about to be discarded.
void ReportsForm::FillList(int list, std::vector<ReportListItem> items) {
    QListWidget* widget = m_lists[At(list)];
    widget->clear();
    // Brackets are right-aligned too, because they are filled into the session list.
    const bool right = list == ReportWeekList || list == ReportSessionList;
    for (const ReportListItem& item : items) {
        auto* entry = new QListWidgetItem(kit::ToQt(item.Text), widget);
        if (right) entry->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    widget->clearSelection();
    reportForm.Lists[At(list)] = std::move(items);
}

void ReportsForm::TakeListSelection(int list) {
    std::vector<ReportListItem>& items = reportForm.Lists[At(list)];
    QListWidget* widget = m_lists[At(list)];
    // The loop stops at the shorter of the two sides, since a signal can arrive while FillList has
    // emptied the widget but not yet replaced the items.
    for (int row = 0; row < widget->count() && row < static_cast<int>(items.size()); ++row)
        items[At(row)].Selected = widget->item(row)->isSelected();
}

// A list and its caption show and hide together. Hiding does not clear the selection, so a list
// shown again still has its marked rows.
void ReportsForm::ShowList(int list, bool shown) {
    m_lists[At(list)]->setVisible(shown);
    m_listCaptions[At(list)]->setVisible(shown);
}

void ReportsForm::FillReportsWeekList() {
    WriteTraceLine("FillReportsWeekList");
    FillList(ReportWeekList, MakeReportWeekItems());
}

void ReportsForm::FillReportsSessionList() {
    WriteTraceLine("FillReportsSessionList");
    FillList(ReportSessionList, MakeReportSessionItems());
}

void ReportsForm::FillReportsAwardList() {
    WriteTraceLine("FillReportsAwardList");
    FillList(ReportAwardList, MakeReportAwardItems());
}

// The teams offered depend on the report type at the time of filling. Switching Report On changes
// the type afterwards but only shows or hides this list; it does not refill it.
void ReportsForm::FillReportsTeamList() {
    WriteTraceLine("FillReportsTeamList");
    FillList(ReportTeamList, MakeReportTeamItems(program.ReportType));
}

void ReportsForm::FillReportsPlayerList() {
    WriteTraceLine("FillReportsPlayerList");
    FillList(ReportPlayerList, MakeReportPlayerItems());
}

void ReportsForm::FillReportsBracketList() {
    WriteTraceLine("FillReportsBracketList");
    FillList(ReportSessionList, MakeReportBracketItems());
}

void ReportsForm::HideReportsLists() {
    WriteTraceLine("HideReportsLists");
    for (int list = 0; list < ReportListCount; ++list) ShowList(list, false);
}

void ReportsForm::HideReportsOptions() {
    WriteTraceLine("HideReportsOptions");
    // Bold, Margin and Small Font are missing here because ShowDestinationControls governs them.
    for (int index : {1, 2, 5, 6, 7, 8, 9, 10, 11}) m_options[At(index)]->hide();
}

void ReportsForm::HideReportsReportOn() {
    WriteTraceLine("HideReportsReportOn");
    m_frames[1]->hide();
    for (QRadioButton* option : m_reportOn) option->hide();
}

void ReportsForm::ShowReportsDecimalDigits() {
    WriteTraceLine("ShowReportsDecimalDigits");
    m_fieldCaptions[0]->show();
    m_fields[0]->show();
    m_spins[0]->show();
}

// Brings caption, edit and spinner of one number field into line with reportForm. A value below
// the minimum counts as not set and takes the default: with a minimum of 1, a stored 0 is
// replaced. The range is set before the position so that the position is judged against the right
// limits.
void ReportsForm::SetupReportSpinner(int field) {
    WriteTraceLine("SetupReportSpinner");
    const std::size_t at = At(field);
    SetText(ControlId(m_fieldCaptions[at]), ReportNumberCaption(field));
    if (reportForm.EditValues[at] < reportForm.EditMinimums[at])
        reportForm.EditValues[at] = reportForm.EditDefaults[at];
    SetText(ControlId(m_fields[at]), std::to_string(reportForm.EditValues[at]));
    m_spins[at]->SetRange(reportForm.EditMinimums[at], reportForm.EditMaximums[at]);
    m_spins[at]->SetPosition(reportForm.EditValues[at]);
    // Field 1 is the number of top awards, which is also held in a variable of its own and must
    // agree with the field from the start.
    if (field == 1) reportForm.TopAwardsShown = reportForm.EditValues[at];
}

// Passes the typed text to TakeReportNumber and writes the number it returns back into the edit
// and the spinner, so all three show the same value whatever was typed.
void ReportsForm::OnReportsSpinEdit(int field) {
    WriteTraceLine("OnReportsSpinEdit");
    const std::size_t at = At(field);
    const int value = TakeReportNumber(field, Text(ControlId(m_fields[at])));
    SetText(ControlId(m_fields[at]), std::to_string(value));
    m_spins[at]->SetRange(reportForm.EditMinimums[at], reportForm.EditMaximums[at]);
    m_spins[at]->SetPosition(value);
}

void ReportsForm::OnReportsSpin(int field, int scrollCode, int position) {
    WriteTraceLine("OnReportsSpin");
    // Steps in the middle of a scroll are ignored; only the final position counts. It is then
    // written to the edit and handled as if typed, so both ways of entry go through the same
    // checks.
    if (scrollCode != kit::UpDown::EndScroll) return;
    SetText(ControlId(m_fields[At(field)]), std::to_string(position));
    OnReportsSpinEdit(field);
}

void ReportsForm::SetScreenReportFont() {
    WriteTraceLine("SetScreenReportFont");
    // Courier New gives all characters the same width, which keeps report columns aligned. The
    // Small Font box affects this view, 8 against 10 points, and not the printer font.
    kit::ApplyFont(m_view, m_options[4]->isChecked() ? "Courier New,8" : "Courier New,10");
    m_view->repaint();
}

void ReportsForm::SetReportToolTips() {
    WriteTraceLine("SetReportToolTips");
    // The setting is looked at only here, while the form is being prepared, so changing it later
    // does not affect a window already open.
    if (program.ToolTips == 0) return;
    const auto tip = [this](QWidget* control, const std::string& text) { AddToolTip(this, ControlId(control), text); };
    tip(m_options[0], "Bold printing");
    tip(m_options[1], "Don't report on extra statistics");
    tip(m_options[2], "Names on right instead of left side");
    tip(m_options[3], "Include a margin around the printed report (can change font size)");
    tip(m_options[4], "Reduce the font size for the on screen reports");
    tip(m_options[5], "Exclude the name of the league from the report");
    tip(m_options[6], "Exclude the names of the officers from the report");
    tip(m_options[7], "Exclude the current team standings from the report");
    tip(m_options[8], "Exclude the overall league average from the report");
    tip(m_options[9], "Exclude the schedule for next week from the report");
    tip(m_options[10], "Exclude the standard awards from the report");
    tip(m_buttons[0], "Create a report with the selections you have made");
    tip(m_buttons[1], "Setup the printer");
    tip(m_buttons[2], "All done reporting");
    // These words are in the order of the list numbers, since the loop pairs them by index.
    const char* listWords[] = {"weeks", "sessions", "awards", "teams", "players"};
    for (int list = 0; list < ReportListCount; ++list)
        tip(m_lists[At(list)], std::string("Select one or more ") + listWords[list]);
    tip(m_frames[0], "Select where this report should be sent to");
    for (QRadioButton* option : m_printTo) tip(option, "Select where this report should be sent to");
    tip(m_frames[1], "Select which group to report on");
    for (QRadioButton* option : m_reportOn) tip(option, "Select which group to report on");
    tip(m_view, "Scroll to view the report. Use small font or maximize this window to view more.");
}

// The index is the position in m_buttons, not on the screen: Options is 3 although it stands to
// the left of Done, which is 2.
void ReportsForm::OnReportsButton(int index) {
    WriteTraceLine("OnReportsButton");
    switch (index) {
        case 0:
            // Makes the type agree with the checked Report On button just before the run: 4 is the
            // team form of this report and 11 the player form. The two tests need different
            // buttons checked, so the second does not undo the first.
            if (program.ReportType == 4 && m_reportOn[1]->isChecked()) program.ReportType = 11;
            if (program.ReportType == 11 && m_reportOn[0]->isChecked()) program.ReportType = 4;
            RunReport();
            break;
        case 1: {
            // A cancelled set-up leaves the printer, the copies and the destination as they were.
            const int32_t toPrinter = program.PrintToPrinter;
            const int32_t toFile = program.PrintToFile;
            if (!SetupReportPrinter()) {
                program.PrintToPrinter = toPrinter;
                program.PrintToFile = toFile;
                UpdateMenuChecks();
            }
            break;
        }
        // Done ends the window the same way as OnReportsClose: the saved destination is put back
        // first, then the form closes.
        case 2:
            RestoreDestination();
            CloseForm(0);
            break;
        case 3:
            if (reportsAwardOptionsForm) reportsAwardOptionsForm(this, 1, 0);
            break;
        default:
            break;
    }
}

void ReportsForm::OnReportsPrizesButton() {
    WriteTraceLine("OnReportsPrizesButton");
    if (reportsTeamPrizesForm) reportsTeamPrizesForm(this, 1, 0);
}

// Records the box in reportForm.Options, then applies what it stands for. Exclude boxes write the
// opposite value into their league flag and are finished; the others have an effect of their own
// in the switch.
void ReportsForm::OnReportsOptionCheck(int index) {
    WriteTraceLine("OnReportsOptionCheck");
    const bool on = m_options[At(index)]->isChecked();
    reportForm.Options[At(index)] = on ? 1 : 0;
    if (int32_t* include = IncludeFlagOfOption(index)) {
        *include = on ? 0 : 1;
        return;
    }
    switch (index) {
        // Bold and margins both change how much fits on a printed line, so the printer font is
        // fitted again to the current report width.
        case 0:
        case 3:
            FitPrinterFont(reportEngine.ReportWidth);
            break;
        case 2:
            league.NamesOnRight = on ? 1 : 0;
            break;
        case 4:
            SetScreenReportFont();
            break;
        case 11:
            reportForm.IncludeTeamName = on ? 1 : 0;
            break;
        default:
            break;
    }
}

void ReportsForm::OnReportsPrintToChoice(int index) {
    WriteTraceLine("OnReportsPrintToChoice");
    // The index selects from a table of three button texts in ShowDestinationControls, which does
    // not check it.
    if (index < 0 || index > 2) return;
    ShowDestinationControls(index);
    ChooseReportDestination(index);
}

// Bold and Margin matter only on paper and Small Font only on the screen, so each shows for its
// own destination. The run button is named after what it will do; the index must be 0 to 2.
void ReportsForm::ShowDestinationControls(int index) {
    m_options[0]->setVisible(index == 1);
    m_options[3]->setVisible(index == 1);
    m_options[4]->setVisible(index == 0);
    const char* buttonTexts[] = {"View", "Print", "File"};
    SetText(ControlId(m_buttons[0]), buttonTexts[index]);
}

// The team and player forms of a report are 7 apart: 4 pairs with 11, and 5 with 12. Choosing
// players on type 5 gives 12, hides the teams and shows the players; choosing teams goes back to 5
// and reverses that. Other types keep their number.
void ReportsForm::OnReportsReportOnChoice(int index) {
    WriteTraceLine("OnReportsReportOnChoice");
    reportForm.ReportOnChoice = index;
    if (index == 0) {
        if (program.ReportType == 11 || program.ReportType == 12) {
            program.ReportType -= 7;
            setWindowTitle("Scorewarden - Report Definition");
            ShowList(ReportTeamList, true);
            if (program.ReportType == 5) ShowList(ReportPlayerList, false);
        }
    } else if (index == 1) {
        if (program.ReportType == 4 || program.ReportType == 5) {
            program.ReportType += 7;
            setWindowTitle("Scorewarden - Report Definition");
            ShowList(ReportTeamList, false);
            if (program.ReportType == 12) ShowList(ReportPlayerList, true);
        }
        // Team names can be included only when reporting on players. The box keeps its check while
        // hidden, so the flag is read from it again here; the other choices fall through to hide
        // the box and clear the flag.
        m_options[11]->show();
        reportForm.IncludeTeamName = m_options[11]->isChecked() ? 1 : 0;
        return;
    }
    m_options[11]->hide();
    reportForm.IncludeTeamName = 0;
}

void ReportsForm::OnReportsCommand(int command) {
    WriteTraceLine("OnReportsCommand");
    kit::Form::OnMenuCommand(command);
}

// Undoes the destination chosen in this window. The menu checks are renewed as well, since they
// would otherwise still show the abandoned choice.
void ReportsForm::RestoreDestination() {
    program.PrintToPrinter = reportForm.SavedPrintToPrinter;
    program.PrintToFile = reportForm.SavedPrintToFile;
    UpdateMenuChecks();
}

void ReportsForm::OnReportsClose() {
    WriteTraceLine("OnReportsClose");
    RestoreDestination();
    CloseForm(0);
}

// Adds text at the end through a cursor of its own, so the view being read-only does not matter.
// Line ends are reduced to a single line feed, which Qt turns into a new paragraph. The immediate
// repaint lets the text appear while a report is still being produced.
void ReportsForm::AppendReportText(const std::string& text) {
    QString plain = kit::ToQt(text);
    plain.replace("\r\n", "\n");
    QTextCursor end(m_view->document());
    end.movePosition(QTextCursor::End);
    end.insertText(plain);
    m_view->repaint();
}

// Empties only the view; the engine's ScreenReportText is not touched.
void ReportsForm::ClearReportText() {
    m_view->clear();
}

void ReportsForm::SetReportCaption(const std::string& caption) {
    setWindowTitle(kit::ToQt(caption));
}

void ReportsForm::ShowInProgress(bool shown) {
    m_inProgress->setVisible(shown);
    // Painted at once because the work that follows may keep the event loop from painting it.
    // Hiding can wait for the normal repaint.
    if (shown) m_inProgress->repaint();
}

void ReportsForm::ShowProgressBar(bool shown) {
    m_progress->setVisible(shown);
}

// Reads the box itself and not reportForm.Options, so the answer is right even before
// InitReportsForm has copied the boxes into that array.
bool ReportsForm::BoldChecked() const {
    return m_options[0]->isChecked();
}

bool ReportsForm::MarginChecked() const {
    return m_options[3]->isChecked();
}

// The controls are set directly as well, because checking a button that is already checked
// triggers no handler.
void ReportsForm::ShowScreenDestination() {
    m_printTo[0]->setChecked(true);
    ShowDestinationControls(0);
}

void ReportsForm::ShowReportStart() {
    // Moving the cursor only scrolls far enough to make it visible, so both scroll bars are also
    // set to their minimum.
    m_view->moveCursor(QTextCursor::Start);
    m_view->horizontalScrollBar()->setValue(m_view->horizontalScrollBar()->minimum());
    m_view->verticalScrollBar()->setValue(m_view->verticalScrollBar()->minimum());
}

// Lets the view fill the client area from below the buttons to the bottom edge. It returns early
// while the view does not exist yet, and the height stops at zero when the window is too low to
// leave any room.
void ReportsForm::PlaceReportView() {
    if (!m_view || !Client()) return;
    const int top = kit::ScaleFromDesigner(ViewTop) + m_shifts[m_view].Dy;
    m_view->setGeometry(0, top, Client()->width(), std::max(Client()->height() - top, 0));
}

// The controls that follow the right edge of the window. CreateControls records their designed
// places and LayOutReportsForm moves them, so a control added to the column belongs in this list.
std::vector<QWidget*> ReportsForm::RightColumn() const {
    std::vector<QWidget*> column{m_frames[0], m_frames[1], m_options[0], m_options[3], m_options[4], m_progress};
    for (std::size_t k = 0; k < 3; ++k) {
        column.push_back(m_printTo[k]);
        column.push_back(m_reportOn[k]);
    }
    return column;
}

// Fits the controls to the client size. m_shifts holds what earlier passes added to each control;
// that is taken off before the new shift is applied. Repeated calls therefore do not add up, while
// widening done elsewhere for longer texts is kept.
void ReportsForm::LayOutReportsForm() {
    if (!m_view || !Client()) return;
    const QSize designed = DesignedClient();
    const int clientWidth = Client()->width();
    // A quarter of the extra height goes to the lists and the rest to the view: 270 extra gives
    // the lists 67, rounded down. A window lower than designed leaves the lists at their designed
    // height.
    const int listsGrow = std::max(Client()->height() - designed.height(), 0) / 4;
    const auto place = [this](QWidget* control, Shift target) {
        // With 10 already applied and a target of 25, a control at 110 moves to 125: its own place
        // is 100, and only the difference is added.
        Shift& applied = m_shifts[control];
        const QRect now = control->geometry();
        control->setGeometry(now.x() + target.Dx - applied.Dx, now.y() + target.Dy - applied.Dy,
                             now.width() + target.Dw - applied.Dw, now.height() + target.Dh - applied.Dh);
        applied = target;
    };
    // The Print To / Report On column keeps its designed distance from the right edge, moved left as a whole by as
    // much as its widest control was widened for its text; whatever moved it before (a list widened beside it) does
    // not count.
    const std::vector<QWidget*> column = RightColumn();
    int widened = 0;
    for (QWidget* control : column) widened = std::max(widened, control->width() - m_designedColumn[control].width());
    const int designedRight = kit::ScaleFromDesigner(649);
    for (QWidget* control : column) {
        Shift& applied = m_shifts[control];
        // The two frames and their radio buttons stay level with the tops of the lists. The option
        // boxes and the progress bar of the column lie below and move down as the lists grow.
        const bool belowLists = control != m_frames[0] && control != m_frames[1] &&
                                std::find(m_printTo.begin(), m_printTo.end(), control) == m_printTo.end() &&
                                std::find(m_reportOn.begin(), m_reportOn.end(), control) == m_reportOn.end();
        const int dy = belowLists ? listsGrow : 0;
        // Computed from the designed place, not from the current one. Unscaled, a client 800 wide
        // puts a frame designed at 532 at 800 - (649 - 532) = 683, and a control widened by 10
        // moves the whole column to 673.
        const int x = clientWidth - (designedRight - m_designedColumn[control].x()) - widened;
        control->move(x, control->y() + dy - applied.Dy);
        applied.Dx = x - m_designedColumn[control].x();
        applied.Dy = dy;
    }
    const int columnLeft = std::min(m_frames[0]->x(), m_frames[1]->x());
    // The lists share the band from the left margin to a little left of the column: each keeps its share of the
    // band's width as the lists take it (widened for their texts, kept apart), so they grow with the window and never
    // reach the column.
    const int bandLeft = kit::ScaleFromDesigner(ListPlaces[0].X);
    // Keeps the designed gap of 4 units between the players list, which ends at 528, and the
    // frames, which start at 532.
    const int bandRight = columnLeft - kit::ScaleFromDesigner(532 - 528);
    const auto baseLeft = [this](QWidget* control) { return control->x() - m_shifts[control].Dx; };
    const auto baseWidth = [this](QWidget* control) { return control->width() - m_shifts[control].Dw; };
    int listsRight = kit::ScaleFromDesigner(528);
    // Tests isHidden and not isVisible, because before the window is first shown no child counts
    // as visible. Hidden lists must not claim width.
    for (QListWidget* list : m_lists)
        if (!list->isHidden()) listsRight = std::max(listsRight, baseLeft(list) + baseWidth(list));
    // The width by which the lists overrun their band; FitListsAndLayOut widens the window by this
    // much.
    m_listsLacking = std::max(listsRight - bandRight, 0);
    // Maps the span from the left margin to the lists' right end onto the available band.
    // Unscaled, with the margin at 8, the lists ending at 528 and the band at 679, an x of 280
    // becomes 8 + 272 * 671 / 520 = 358. The wide type keeps the product from overflowing.
    const auto fit = [&](int x) {
        if (x <= bandLeft || listsRight <= bandLeft) return x;
        return bandLeft + static_cast<int>(static_cast<long long>(x - bandLeft) * std::max(bandRight - bandLeft, 0) /
                                           (listsRight - bandLeft));
    };
    for (std::size_t k = 0; k < m_lists.size(); ++k) {
        QListWidget* list = m_lists[k];
        const int left = baseLeft(list);
        const int right = left + baseWidth(list);
        // Both edges are mapped and the width taken from their difference, so the gaps between
        // lists shrink and grow in the same proportion as the lists.
        place(list, {fit(left) - left, 0, (fit(right) - fit(left)) - (right - left), listsGrow});
        QLabel* caption = m_listCaptions[k];
        place(caption, {fit(baseLeft(caption)) - baseLeft(caption), 0, 0, 0});
    }
    // The options and number fields under the lists spread over the band as the column moves right.
    const int extraWidth = std::max(columnLeft - kit::ScaleFromDesigner(532), 0);
    const int bandWidth = kit::ScaleFromDesigner(532) - bandLeft;
    // Gives a shift, not a position. Unscaled, with the column 151 further right, a box at 352
    // moves by 344 * 151 / 524 = 99, while one at the left margin stays where it is.
    const auto stretch = [&](int x) { return x <= bandLeft ? 0 : (x - bandLeft) * extraWidth / bandWidth; };
    for (int index : {1, 2, 5, 6, 7, 8, 9, 10, 11})
        place(m_options[At(index)], {stretch(baseLeft(m_options[At(index)])), listsGrow, 0, 0});
    // A number field stays beside its caption.
    for (std::size_t k = 0; k < 2; ++k) {
        // The shift is worked out once from the caption and used for all three; separate shifts
        // would pull the edit and spinner away from it, as they start further right.
        const Shift shift{stretch(baseLeft(m_fieldCaptions[k])), listsGrow, 0, 0};
        for (QWidget* control : {static_cast<QWidget*>(m_fieldCaptions[k]), static_cast<QWidget*>(m_fields[k]),
                                 static_cast<QWidget*>(m_spins[k])})
            place(control, shift);
    }
    for (QWidget* control :
         {static_cast<QWidget*>(m_buttons[0]), static_cast<QWidget*>(m_buttons[1]), static_cast<QWidget*>(m_buttons[2]),
          static_cast<QWidget*>(m_buttons[3]), static_cast<QWidget*>(m_prizes), static_cast<QWidget*>(m_inProgress)})
        place(control, {0, listsGrow, 0, 0});
    // Has to be stored before the call below, which reads it to find the top of the view.
    m_shifts[m_view].Dy = listsGrow;
    PlaceReportView();
}

// The layout goes first because it works out m_listsLacking. If the window then grows, the resize
// brings on another layout with the new width.
void ReportsForm::FitListsAndLayOut() {
    LayOutReportsForm();
    // Lists widened for their texts beyond the room left of the column widen a window that is not maximised, as far
    // as the screen allows; the lists then show their texts whole.
    if (!isVisible() || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))) return;
    // The window is never made smaller here: the screen limits the growth, and the current size is
    // the lower bound. Without a change no resize is made, so no further layout follows from it.
    const QSize wanted = QSize(width() + m_listsLacking, height()).boundedTo(ScreenRoom()).expandedTo(size());
    if (wanted != size()) resize(wanted);
}

void ReportsForm::resizeEvent(QResizeEvent* event) {
    kit::Form::resizeEvent(event);
    LayOutReportsForm();
}

// A layout request is answered through the event queue, so the form's own handling of it finishes
// first; with the form as context, the call is dropped if the form is destroyed meanwhile. Events
// are passed on to the base class in each case.
bool ReportsForm::eventFilter(QObject* watched, QEvent* event) {
    // The client takes the window's size once the window is shown: the layout follows it.
    if (watched == Client() && event->type() == QEvent::Resize) LayOutReportsForm();
    // A list shown or a text changed has the form fit its controls to their texts, which may widen a list and push
    // the column aside: the layout is made again once that is done.
    if (watched == Client() && event->type() == QEvent::LayoutRequest)
        QMetaObject::invokeMethod(
            this, [this] { FitListsAndLayOut(); }, Qt::QueuedConnection);
    return kit::Form::eventFilter(watched, event);
}

// The report type must be in program.ReportType beforehand: it is not a parameter, and
// InitReportsForm chooses the controls from it.
int ShowReportsForm(QWidget* owner, int modal, int userValue) {
    WriteTraceLine("ShowReportsForm");
    return kit::ShowForm<ReportsForm>(owner, modal, userValue);
}
