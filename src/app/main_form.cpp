// MAINFORM, the program's main window.
#include "app/main_form.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "app/error_box.h"
#include "app/exit_program.h"
#include "app/main_menu_resource.h"
#include "app/trace.h"
#include "kit/services.h"
#include "store/league.h"

// Settings file and system report.
void ReadSettingsFile();
int RunSystemReport();

namespace {

// Windows-1252 bytes of the program's texts to a QString.
QString FromProgramText(const std::string& text) {
    static const char16_t high[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                      0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    QString result;
    result.reserve(static_cast<qsizetype>(text.size()));
    for (unsigned char c : text) result.append(c >= 0x80 && c < 0xA0 ? QChar(high[c - 0x80]) : QChar(c));
    return result;
}

const QColor WindowColour(239, 248, 248);
const QColor NewsColour(196, 0, 0);

QFont LabelFont() {
    // "Segoe UI,-13,...": 13 pixels, normal weight, in the installed metric-compatible face.
    QFont font("Liberation Sans");
    font.setPixelSize(13);
    font.setWeight(QFont::Normal);
    return font;
}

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

}  // namespace

MainForm::MainForm(QWidget* owner) : QDialog(owner) {
    setObjectName("FORM_SCOREWARDEN_MAINFORM_CLASS");
    setWindowTitle("The Scorewarden");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, WindowColour);
    setPalette(colours);
    setAutoFillBackground(true);
    resize(Scaled(791), Scaled(575));

    CreateMainFormControls();
    SetMainWindowView(this);
    ExitProgramHook = [this] {
        if (ExitProgram()) CloseForm(1);
    };
    m_timer.setInterval(MainTimerPeriod);
    connect(&m_timer, &QTimer::timeout, this, &MainForm::OnMainTimer);
    if (InitMainForm() == 0) m_timer.start();
}

MainForm::~MainForm() {
    m_timer.stop();
    SetMainWindowView(nullptr);
    ExitProgramHook = nullptr;
}

int MainForm::Scaled(int designerUnits) const {
    return static_cast<int>(std::lround(designerUnits * logicalDpiX() / 96.0));
}

void MainForm::CreateMainFormControls() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_menuBar = new QMenuBar(this);
    layout->setMenuBar(m_menuBar);
    m_client = new QWidget(this);
    layout->addWidget(m_client);
    m_client->installEventFilter(this);

    // Menu bar from its resource; every item triggers its command identifier.
    std::map<int, QMenu*> popups;
    for (const MainMenuEntry& entry : MainMenuResource()) {
        QMenu* parent = entry.ParentId == 0 ? nullptr : popups[entry.ParentId];
        if (entry.Kind == MenuEntryKind::Separator) {
            if (parent) parent->addSeparator();
            continue;
        }
        if (entry.Kind == MenuEntryKind::Popup) {
            QMenu* menu = parent ? parent->addMenu(entry.Text) : m_menuBar->addMenu(entry.Text);
            popups[entry.Id] = menu;
            m_items[entry.Id] = menu->menuAction();
            continue;
        }
        QString text = entry.Text;
        if (*entry.Shortcut) text += QString("\t") + entry.Shortcut;
        QAction* item = parent->addAction(text);
        const int id = entry.Id;
        connect(item, &QAction::triggered, this, [this, id] { OnMainMenuCommand(id); });
        m_items[id] = item;
    }
    m_menuStates = InitialMainMenuStates();
    for (const auto& [id, state] : m_menuStates) {
        if (state.Checked) m_items[id]->setCheckable(true);
    }
    for (int id : {6075, 6076, 6078, 6079, 6080, 6082, 6083, 6084}) m_items[id]->setCheckable(true);
    ApplyMenuStates();

    // Accelerators: like the menu, a greyed item's accelerator sends nothing.
    for (const MainAccelerator& accelerator : MainAccelerators()) {
        auto* shortcut = new QShortcut(QKeySequence(accelerator.Keys), this);
        const int id = accelerator.CommandId;
        connect(shortcut, &QShortcut::activated, this, [this, id] {
            if (!m_menuStates[id].Greyed) OnMainMenuCommand(id);
        });
    }

    m_grid = new QTableWidget(2, 5, m_client);
    m_grid->setObjectName("grid1000");
    m_grid->setGeometry(Scaled(8), Scaled(72), Scaled(700), Scaled(250));
    m_grid->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // The standings take no input.
    m_grid->setFocusPolicy(Qt::NoFocus);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_grid->installEventFilter(this);

    QLabel* news = AddStatusLabel(NewsLineId, "WELCOME TO THE SCOREWARDEN!", 8, 324, 700, 24);
    news->setAlignment(Qt::AlignCenter);
    QPalette newsColours = news->palette();
    newsColours.setColor(QPalette::WindowText, NewsColour);
    news->setPalette(newsColours);
    AddStatusLabel(DataFilesId, "Data Files: ", 7, 24, 633, 48);
    AddStatusLabel(LeagueAverageId, "League Average: ", 304, 0, 208, 24);
    AddStatusLabel(WeekId, "Week ?? of ??", 670, 0, 96, 24);
    AddStatusLabel(SessionId, "Session ? of ?", 670, 24, 105, 24);
    AddStatusLabel(ClockId, "12-22-08  12:59 PM", 656, 48, 128, 24);
    AddStatusLabel(LeagueId, "League: ", 21, 0, 256, 24);
}

QLabel* MainForm::AddStatusLabel(int id, const char* text, int x, int y, int width, int height) {
    auto* label = new QLabel(text, m_client);
    label->setObjectName(QString("label%1").arg(id));
    label->setFont(LabelFont());
    label->setGeometry(Scaled(x), Scaled(y), Scaled(width), Scaled(height));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->installEventFilter(this);  // labels report clicks
    m_labels[id] = label;
    return label;
}

void MainForm::ApplyMenuStates() {
    for (const auto& [id, state] : m_menuStates) {
        QAction* item = m_items[id];
        item->setEnabled(!state.Greyed);
        if (item->isCheckable()) item->setChecked(state.Checked);
    }
}

int MainForm::InitMainForm() {
    WriteTraceLine("InitMainForm");
    kit::Svc().Beep();
    m_grid->clearContents();
    ReadSettingsFile();
    UpdateMainCaption();
    if (program.LeagueFileName == "Example League") {
        kit::Svc().MessageBox(ExampleLeagueText, "EXAMPLE DATA FILES",
                              kit::MbOk | kit::MbIconInformation | kit::MbTaskModal);
    }
    UpdateMainCaption();
    SetMainTooltips();
    if (IsLeagueOpen()) UpdateMenuState(0);
    UpdateMenuChecks();
    FillStandingsGrid();
    setWindowState(windowState() | Qt::WindowMaximized);
    return 0;
}

void MainForm::UpdateMainCaption() {
    WriteTraceLine("UpdateMainCaption");
    SetMainCaption(MainCaptionText());
}

void MainForm::SetMainCaption(const std::string& caption) {
    WriteTraceLine("SetMainCaption");
    setWindowTitle(FromProgramText(caption));
    UpdateMenuState(IsLeagueOpen() ? 0 : 1);
}

void MainForm::UpdateMenuState(int state) {
    WriteTraceLine("UpdateMenuState");
    SetMenuStateTable(m_menuStates, state);
    ApplyMenuStates();
}

void MainForm::UpdateMenuChecks() {
    WriteTraceLine("UpdateMenuChecks");
    SetMenuCheckTable(m_menuStates);
    ApplyMenuStates();
}

void MainForm::FillStandingsGrid() {
    WriteTraceLine("FillStandingsGrid");
    program.NewsLineIndex = 0;
    const QFontMetrics metrics(m_grid->font());
    const int w = metrics.horizontalAdvance("N");

    const StandingsGridContents contents = BuildStandingsGrid();
    m_grid->clear();
    m_grid->setRowCount(contents.Rows);
    m_grid->setColumnCount(contents.Columns);
    QStringList headers;
    for (int column = 1; column <= contents.Columns; ++column) headers << FromProgramText(contents.Headers[column]);
    m_grid->setHorizontalHeaderLabels(headers);
    const int fixedWidths[] = {0, 20 * w, 4 * w + 10, 4 * w + 10, 5 * w + 20};
    int widthSum = 0;
    for (int column = 1; column <= contents.Columns; ++column) {
        const int width =
            column <= 4 ? fixedWidths[column] : metrics.horizontalAdvance(headers[column - 1]) + 20;
        m_grid->setColumnWidth(column - 1, width);
        widthSum += width;
    }

    QStringList places;
    for (int row = 0; row < contents.Rows; ++row) {
        places << FromProgramText(contents.Cells[row][0]);
        for (int column = 1; column <= contents.Columns; ++column) {
            auto* cell = new QTableWidgetItem(FromProgramText(contents.Cells[row][column]));
            cell->setFlags(Qt::ItemIsEnabled);  // read-only
            m_grid->setItem(row, column - 1, cell);
        }
    }
    m_grid->setVerticalHeaderLabels(places);

    const int sizingRows = league.TeamCount == 0 ? 2 : contents.Rows;
    m_gridWidth = widthSum + 75;
    m_grid->resize(m_gridWidth, 3 * w * (sizingRows + 1));
    m_grid->setCurrentCell(-1, -1);

    const StatusLabelTexts texts = StatusLabels(contents.PinSum, contents.GameSum);
    m_labels[LeagueId]->setText(FromProgramText(texts.League));
    m_labels[DataFilesId]->setText(FromProgramText(texts.DataFiles));
    m_labels[WeekId]->setText(FromProgramText(texts.Week));
    m_labels[SessionId]->setText(FromProgramText(texts.Session));
    m_labels[LeagueAverageId]->setText(FromProgramText(texts.LeagueAverage));

    LayoutMainWindow(2, m_client->width(), m_client->height());
}

void MainForm::LayoutMainWindow(int sizeType, int clientWidth, int clientHeight) {
    WriteTraceLine("LayoutMainWindow");
    if (sizeType != 2) return;
    const int rowHeight = m_grid->verticalHeader()->defaultSectionSize();
    int height = league.TeamCount * rowHeight + 40;
    int width = m_gridWidth > 0 ? m_gridWidth : m_grid->width();
    int x = static_cast<int>(std::lround((clientWidth - width) / 2.0));
    if (x < 10) x = 5;
    if (width > clientWidth - 10) width = clientWidth - 10;
    if (height > clientHeight - 100) height = clientHeight - 100;
    m_grid->setGeometry(x, m_grid->y(), std::max(width, 0), std::max(height, 0));
    m_grid->setCurrentCell(-1, -1);

    QLabel* news = m_labels[NewsLineId];
    news->move((clientWidth - news->width()) / 2, m_grid->y() + m_grid->height() + 10);
    QLabel* clock = m_labels[ClockId];
    const int clockX = std::max(clientWidth - clock->width(), 357);
    for (int id : {ClockId, SessionId, WeekId}) m_labels[id]->move(clockX, m_labels[id]->y());
    QLabel* average = m_labels[LeagueAverageId];
    average->move(std::max((clientWidth - average->width()) / 2, 155), average->y());
}

void MainForm::OnMainSize() {
    WriteTraceLine("OnMainSize");
    QLabel* news = m_labels[NewsLineId];
    news->move(news->x(), m_grid->y() + m_grid->height() + 10);
    program.NewsLineIndex = 0;
}

void MainForm::SetMainTooltips() {
    WriteTraceLine("SetMainTooltips");
    for (const TipText& tip : MainTips) Control(tip.Id)->setToolTip(program.ToolTips != 0 ? tip.Text : QString());
}

void MainForm::OnMainTimer() {
    WriteTraceLine("OnMainTimer");
    m_labels[ClockId]->setText(QString::fromStdString(ClockText(kit::Svc().Now())));
    m_labels[NewsLineId]->setText(FromProgramText(NextNewsLine()));
}

int MainForm::OnMainMenuCommand(int commandId) {
    WriteTraceLine("OnMainMenuCommand");
    switch (commandId) {
    case 6017:
        ExitProgram();
        CloseForm(0);
        break;
    case 6019:
    case 6021:
    case 6022:
    case 6023:
        break;
    case 6075:
        program.AutoBackUp = program.AutoBackUp != 0 ? 0 : 1;
        UpdateMenuChecks();
        break;
    case 6076:
        program.ToolTips = program.ToolTips != 0 ? 0 : 1;
        SetMainTooltips();
        UpdateMenuChecks();
        break;
    case 6078:
        program.PrintToPrinter = 0;
        program.PrintToFile = 0;
        UpdateMenuChecks();
        break;
    case 6079:
        program.PrintToPrinter = 1;
        program.PrintToFile = 0;
        UpdateMenuChecks();
        break;
    case 6080:
        program.PrintToPrinter = 0;
        program.PrintToFile = 1;
        UpdateMenuChecks();
        break;
    case 6082:
        program.PrintMargins = program.PrintMargins != 0 ? 0 : 1;
        UpdateMenuChecks();
        break;
    case 6083:
        program.AwardPopups = program.AwardPopups != 0 ? 0 : 1;
        UpdateMenuChecks();
        break;
    case 6084:
        program.ProgramTrace = program.ProgramTrace != 0 ? 0 : 1;
        UpdateMenuChecks();
        // The system report runs when tracing has just been switched on, not at every check-mark update.
        if (program.ProgramTrace != 0) RunSystemReport();
        break;
    default:
        break;
    }
    FillStandingsGrid();
    return 0;
}

void MainForm::OnMainSysCommand() {
    WriteTraceLine("OnMainSysCommand");
    ExitProgram();
    CloseForm(1);
}

void MainForm::CloseForm(int closeValue) {
    m_closing = true;
    m_timer.stop();
    done(closeValue);
}

QAction* MainForm::MenuItem(int id) const {
    const auto found = m_items.find(id);
    return found == m_items.end() ? nullptr : found->second;
}

QWidget* MainForm::Control(int id) const {
    if (id == GridId) return m_grid;
    const auto found = m_labels.find(id);
    return found == m_labels.end() ? nullptr : found->second;
}

QString MainForm::LabelText(int id) const {
    const auto found = m_labels.find(id);
    return found == m_labels.end() ? QString() : found->second->text();
}

void MainForm::closeEvent(QCloseEvent* event) {
    if (!m_closing) OnMainSysCommand();
    event->accept();
}

void MainForm::reject() {
    // Escape does not end the program; every way out runs the exit step.
}

bool MainForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_grid && event->type() == QEvent::Resize) {
        OnMainSize();
    } else if (watched == m_client && event->type() == QEvent::Resize && isMaximized()) {
        LayoutMainWindow(2, m_client->width(), m_client->height());
    } else if (event->type() == QEvent::MouseButtonRelease) {
        for (const auto& [id, label] : m_labels) {
            if (label == watched) OnMainMenuCommand(id);
        }
    }
    return QDialog::eventFilter(watched, event);
}

int ShowMainForm(QWidget* owner, int modal, int userValue) {
    WriteTraceLine("ShowMainForm");
    (void)modal;
    (void)userValue;
    MainForm form(owner);
    return form.exec();
}
