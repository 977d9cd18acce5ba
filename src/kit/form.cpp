// Form base: controls at designer coordinates, numbered controls, menu, help and close box.
#include "kit/form.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>
#include <QTextEdit>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "kit/actions.h"
#include "kit/colours.h"
#include "kit/focus_loss.h"
#include "kit/grid.h"
#include "kit/help_window.h"
#include "kit/number_field.h"
#include "kit/progress.h"
#include "kit/qt_text.h"
#include "kit/services.h"
#include "kit/text_fit.h"
#include "kit/up_down.h"

namespace kit {
namespace {

double designerScale = 0.0;

const char* const ControlIdProperty = "kitControlId";

// Runs a handler on a watched widget's event.
class EventHook : public QObject {
public:
    EventHook(QWidget* watched, QEvent::Type type, Handler handler)
        : QObject(watched), m_type(type), m_handler(std::move(handler)) {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == m_type && m_handler) m_handler();
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type m_type;
    Handler m_handler;
};

// A static text shows "&" as the mnemonic mark: "&1." reads "1.", "&&" reads "&".
QString StaticText(const std::string& text) {
    return WithoutMnemonics(ToQt(text));
}

Qt::Alignment AlignmentOf(unsigned style) {
    if (style & AlignCentre) return Qt::AlignCenter;
    if (style & AlignRight) return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

}  // namespace

int ScaleFromDesigner(int units) {
    double factor = designerScale;
    if (factor <= 0.0) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        factor = screen ? screen->logicalDotsPerInch() / 96.0 : 1.0;
    }
    return static_cast<int>(std::lround(units * factor));
}

void SetDesignerScale(double factor) {
    designerScale = factor;
}

Form::Form(QWidget* owner, const std::string& caption, int clientWidth, int clientHeight, int user)
    : QDialog(owner), m_scroll(new QScrollArea(this)), m_client(new QWidget), m_user(user) {
    // The client scrolls only when the window is smaller than it; the form's own background shows through.
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area only holds the client: the focus at opening goes to the first control in tab order (or to the
    // control the form gives it), so that the first key typed reaches that control.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setWidget(m_client);
    m_scroll->setAutoFillBackground(false);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_client->setAutoFillBackground(false);
    setWindowTitle(ToQt(caption));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    SetClientSize(clientWidth, clientHeight);
    // A control whose text changes (a form's own setText too) asks its parent for a new layout: the controls are
    // fitted to their texts again.
    const Handler refit = [this] {
        if (isVisible()) FitToTexts();
    };
    new EventHook(m_client, QEvent::LayoutRequest, WhileAlive(refit));
}

// The derived form's members are gone by now, but its controls still exist and report focus losses, list
// closings and signals while QWidget takes them apart. None of these may reach the form or a form inside it.
Form::~Form() {
    *m_alive = false;
    const QList<QObject*> children = findChildren<QObject*>();
    std::vector<QObject*> forms{this};
    for (QObject* child : children) {
        if (auto* inner = dynamic_cast<Form*>(child)) {
            *inner->m_alive = false;
            forms.push_back(inner);
        }
    }
    for (QObject* child : children) {
        for (QObject* form : forms) QObject::disconnect(child, nullptr, form, nullptr);
        if (auto* grid = dynamic_cast<Grid*>(child)) {
            grid->OnCellLeft = {};
            grid->OnCellEdited = {};
            grid->OnResized = {};
            grid->CellLocked = {};
        } else if (auto* field = dynamic_cast<NumberField*>(child)) {
            field->OnSettled = {};
            field->OnScroll = {};
        } else if (auto* upDown = dynamic_cast<UpDown*>(child)) {
            upDown->OnScroll = {};
        }
    }
}

Handler Form::WhileAlive(Handler handler) const {
    return [alive = m_alive, handler = std::move(handler)] {
        if (*alive) handler();
    };
}

bool Form::Create() {
    CreateControls();
    if (Init() != 0) return false;
    FitToTexts();
    return true;
}

void Form::SetClientSize(int width, int height) {
    m_clientWidth = ScaleFromDesigner(width);
    m_clientHeight = ScaleFromDesigner(height);
    resize(m_clientWidth, m_clientHeight + MenuHeight());
    LayOut();
}

void Form::FollowWindowSize() {
    m_followsWindow = true;
    m_scroll->setWidgetResizable(true);
    LayOut();
}

void Form::SetSmallestClient(const QSize& smallest) {
    m_smallestClient = smallest;
    LayOut();
    if (isVisible()) FitToScreen();
}

QSize Form::SmallestClient() const {
    const QSize designed(m_clientWidth, m_clientHeight);
    return m_followsWindow && m_smallestClient.isValid() ? m_smallestClient.boundedTo(designed) : designed;
}

int Form::MenuHeight() const {
    return m_menu ? m_menu->Bar()->sizeHint().height() : 0;
}

QSize Form::ScreenRoom() const {
    const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shown) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    // A window's frame lies outside its size: leave room for a title bar and borders.
    const int border = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    const QSize room = shown->availableGeometry().size() - QSize(2 * border, titleBar + 2 * border);
    return room.expandedTo(QSize(1, 1));
}

void Form::LayOut() {
    const int top = MenuHeight();
    if (m_menu) m_menu->Bar()->setGeometry(0, 0, width(), top);
    m_scroll->setGeometry(0, top, width(), std::max(height() - top, 0));
    if (m_followsWindow) {
        m_client->setMinimumSize(SmallestClient());
        m_client->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        m_client->setFixedSize(m_clientWidth, m_clientHeight);
    }
}

void Form::FitToTexts() {
    if (!FittingToTexts()) return;
    // The shown controls of each parent, with their places before the fitting.
    std::vector<std::pair<QWidget*, std::pair<std::vector<QWidget*>, std::vector<QRect>>>> siblings;
    for (QWidget* control : m_controls) {
        if (!control || control->isHidden()) continue;
        auto family = std::find_if(siblings.begin(), siblings.end(),
                                   [&](const auto& entry) { return entry.first == control->parentWidget(); });
        if (family == siblings.end()) family = siblings.insert(siblings.end(), {control->parentWidget(), {}});
        family->second.first.push_back(control);
        family->second.second.push_back(control->geometry());
    }
    for (QWidget* control : m_controls) {
        if (control) FitControlToText(control);
    }
    for (QWidget* control : m_controls) {
        if (control) FitGridWidth(control);
    }
    for (const auto& [parent, places] : siblings) KeepApart(places.first, places.second);
    // A form that lays its controls out to its window's size has them at their own places only until it is shown;
    // after that only a control fitted or set apart here (a list shown with its items) makes its client larger, and
    // never its window (a maximised window stays so).
    const bool laidOutByForm = m_followsWindow && isVisible();
    // A control placed or widened past the designed client makes the client that much larger, with the margin the
    // designer left on the left and top (a few pixels at most).
    QSize margin(ScaleFromDesigner(8), ScaleFromDesigner(8));
    for (const auto& [parent, places] : siblings) {
        if (parent != m_client) continue;
        for (const QRect& place : places.second)
            margin = margin.boundedTo(QSize(std::max(place.left(), 0), std::max(place.top(), 0)));
    }
    QSize needed(m_clientWidth, m_clientHeight);
    for (const auto& [parent, places] : siblings) {
        if (parent != m_client) continue;
        for (std::size_t i = 0; i < places.first.size(); ++i) {
            const QRect place = places.first[i]->geometry();
            if (laidOutByForm && place == places.second[i]) continue;
            if (place.right() >= m_clientWidth)
                needed.setWidth(std::max(needed.width(), place.right() + 1 + margin.width()));
            if (place.bottom() >= m_clientHeight)
                needed.setHeight(std::max(needed.height(), place.bottom() + 1 + margin.height()));
        }
    }
    if (needed == QSize(m_clientWidth, m_clientHeight)) return;
    if (laidOutByForm) {
        m_clientWidth = needed.width();
        m_clientHeight = needed.height();
        LayOut();
        FitToScreen();
        return;
    }
    const QSize grown = needed - QSize(m_clientWidth, m_clientHeight);
    m_clientWidth = needed.width();
    m_clientHeight = needed.height();
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(size() + grown);
    LayOut();
    if (isVisible()) FitToScreen();
}

void Form::FitToScreen() {
    const QSize room = ScreenRoom();
    const QSize whole = SmallestClient() + QSize(0, MenuHeight());
    // A window is never made smaller than its client, by the user or by the form's own layout, so that no control
    // goes out of sight or behind a scroll bar; only a screen too small for the client leaves it scrolling. (A page
    // inside a tab control takes the place the control gives it.)
    if (isWindow()) setMinimumSize(whole.boundedTo(room));
    setMaximumSize(m_followsWindow ? room : room.boundedTo(whole));
    if (width() > room.width() || height() > room.height()) resize(size().boundedTo(room));
}

void Form::showEvent(QShowEvent* event) {
    FitToTexts();
    FitToScreen();
    QDialog::showEvent(event);
}

void Form::resizeEvent(QResizeEvent* event) {
    // A window restored from maximised takes its earlier size, which may be smaller than the client it shows whole.
    const bool normal = !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
    if (isWindow() && isVisible() && normal && (width() < minimumWidth() || height() < minimumHeight())) {
        resize(size().expandedTo(minimumSize()));
        return;
    }
    LayOut();
    QDialog::resizeEvent(event);
}

template <class T>
T* Form::Register(T* control, Place place, unsigned style) {
    control->setGeometry(ScaleFromDesigner(place.X), ScaleFromDesigner(place.Y), ScaleFromDesigner(place.Width),
                         ScaleFromDesigner(place.Height));
    control->setProperty(ControlIdProperty, 1000 + static_cast<int>(m_controls.size()));
    if (style & Disabled) control->setEnabled(false);
    if (style & Hidden) control->hide();
    m_controls.push_back(control);
    return control;
}

QLabel* Form::AddLabel(const std::string& text, Place place, Handler onClick, unsigned style) {
    auto* label = new QLabel(StaticText(text), m_client);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment((style & (AlignCentre | AlignRight)) ? AlignmentOf(style) : Qt::AlignLeft | Qt::AlignTop);
    if (style & Bordered) label->setFrameShape(QFrame::Box);
    if (onClick) new EventHook(label, QEvent::MouseButtonRelease, WhileAlive(std::move(onClick)));
    return Register(label, place, style);
}

QPushButton* Form::AddButton(const std::string& text, Place place, Handler onClick, unsigned style) {
    auto* button = new QPushButton(ToQt(text), m_client);
    button->setAutoDefault(false);
    if (onClick) connect(button, &QPushButton::clicked, this, WhileAlive([this, onClick] { Act(onClick); }));
    return Register(button, place, style);
}

QLineEdit* Form::AddEdit(const std::string& text, Place place, Handler onFocusLost, unsigned style) {
    auto* edit = new QLineEdit(ToQt(text), m_client);
    edit->setAlignment(AlignmentOf(style));
    edit->setReadOnly(style & ReadOnly);
    if (onFocusLost) OnFocusLost(edit, WhileAlive(std::move(onFocusLost)));
    return Register(edit, place, style);
}

QTextEdit* Form::AddTextEdit(const std::string& text, Place place, bool rich, unsigned style) {
    auto* edit = new QTextEdit(m_client);
    edit->setAcceptRichText(rich);
    edit->setReadOnly(style & ReadOnly);
    SetRichEditText(edit, text);
    return Register(edit, place, style);
}

QCheckBox* Form::AddCheck(const std::string& text, Place place, Handler onClick, unsigned style) {
    auto* check = new QCheckBox(ToQt(text), m_client);
    if (onClick) ActOnChoice(check, nullptr, std::move(onClick));
    return Register(check, place, style);
}

QRadioButton* Form::AddOption(const std::string& text, Place place, int group, Handler onClick, unsigned style) {
    auto* option = new QRadioButton(ToQt(text), m_client);
    QButtonGroup* buttons = nullptr;
    for (const auto& [number, existing] : m_groups) {
        if (number == group) buttons = existing;
    }
    if (!buttons) {
        buttons = new QButtonGroup(this);
        m_groups.emplace_back(group, buttons);
    }
    buttons->addButton(option);
    if (onClick) ActOnChoice(option, buttons, std::move(onClick));
    return Register(option, place, style);
}

QListWidget* Form::AddList(Place place, Handler onSelect, unsigned style) {
    auto* list = new QListWidget(m_client);
    if (onSelect) connect(list, &QListWidget::itemClicked, this, WhileAlive([this, onSelect] { Act(onSelect); }));
    return Register(list, place, style);
}

ComboBox* Form::AddCombo(Place place, Handler onListClosed, unsigned style) {
    auto* combo = new ComboBox(m_client);
    if (onListClosed) {
        // The item the form acts on: the one shown when the user last reached for the box (a key, the wheel, the
        // list opened). A choice the form does not act on puts the box back on it.
        auto actedOn = std::make_shared<int>(-1);
        const Handler reach = [combo, actedOn] { *actedOn = combo->currentIndex(); };
        new EventHook(combo, QEvent::KeyPress, reach);
        new EventHook(combo, QEvent::Wheel, reach);
        new EventHook(combo->view(), QEvent::Show, reach);
        combo->OnListClosed = WhileAlive([this, alive = m_alive, combo, actedOn, onListClosed] {
            if (Act(onListClosed) || !*alive) return;
            if (*actedOn >= 0 && *actedOn < combo->count() && combo->currentIndex() != *actedOn) {
                const QSignalBlocker quiet(combo);
                combo->setCurrentIndex(*actedOn);
            }
        });
    }
    return Register(combo, place, style);
}

Grid* Form::AddGrid(const std::string& setup, Place place, unsigned style) {
    return Register(new Grid(m_client, setup), place, style);
}

UpDown* Form::AddUpDown(Place place, unsigned style) {
    return Register(new UpDown(m_client), place, style);
}

QProgressBar* Form::AddProgress(Place place, int minimum, int maximum, unsigned style) {
    auto* bar = new QProgressBar(m_client);
    bar->setRange(minimum, maximum);
    bar->setValue(minimum);
    RegisterProgressBar(bar);
    return Register(bar, place, style);
}

QGroupBox* Form::AddGroupBox(const std::string& text, Place place, unsigned style) {
    auto* box = new QGroupBox(ToQt(text), m_client);
    box->lower();
    return Register(box, place, style);
}

QWidget* Form::AddControl(QWidget* control, Place place, unsigned style) {
    return Register(control, place, style);
}

QWidget* Form::Control(int id) const {
    const int index = id - 1000;
    return index >= 0 && index < static_cast<int>(m_controls.size()) ? m_controls[static_cast<std::size_t>(index)]
                                                                     : nullptr;
}

int Form::ControlId(const QWidget* control) const {
    const QVariant id = control ? control->property(ControlIdProperty) : QVariant();
    return id.isValid() ? id.toInt() : 0;
}

namespace {

void SetControlText(QWidget* control, const std::string& text) {
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(StaticText(text));
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(ToQt(text));
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(ToQt(text));
    else if (auto* textEdit = qobject_cast<QTextEdit*>(control))
        SetRichEditText(textEdit, text);
    else if (auto* combo = qobject_cast<QComboBox*>(control))
        combo->setCurrentText(ToQt(text));
    else if (auto* group = qobject_cast<QGroupBox*>(control))
        group->setTitle(ToQt(text));
}

}  // namespace

void Form::SetText(int id, const std::string& text) {
    QWidget* control = Control(id);
    SetControlText(control, text);
    if (control) FitControlToText(control);
}

std::string Form::Text(int id) const {
    QWidget* control = Control(id);
    if (auto* label = qobject_cast<QLabel*>(control)) return FromQt(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(control)) return FromQt(button->text());
    if (auto* edit = qobject_cast<QLineEdit*>(control)) return FromQt(edit->text());
    if (auto* textEdit = qobject_cast<QTextEdit*>(control)) return GetRichEditText(textEdit);
    if (auto* combo = qobject_cast<QComboBox*>(control)) return FromQt(combo->currentText());
    if (auto* group = qobject_cast<QGroupBox*>(control)) return FromQt(group->title());
    return {};
}

Menu* Form::SetMenu(const std::vector<MenuEntry>& table) {
    m_menu = std::make_unique<Menu>(this, table);
    m_menu->OnCommand = [this](int id) { Act([this, id] { OnMenuCommand(id); }); };
    MatchMenuBar(m_menu->Bar());
    resize(width(), m_clientHeight + MenuHeight());
    LayOut();
    return m_menu.get();
}

void Form::SetHelpMenu(int helpContext) {
    m_helpContext = helpContext;
    SetMenu({{0, "&Help"}, {1, "&Contents\tF1"}});
    m_helpCommand = 6001;
    m_menu->AddAccelerator(QKeySequence(Qt::Key_F1), m_helpCommand);
}

void Form::OnMenuCommand(int id) {
    if (id == m_helpCommand && m_helpCommand != 0) OpenHelp(m_helpContext);
}

void Form::CloseForm(int value) {
    m_closeValue = value;
    m_closing = true;
    done(value);
}

void Form::Post(Handler notification) {
    m_posted.push_back(std::move(notification));
    QMetaObject::invokeMethod(
        this, [this] { RunNextPosted(); }, Qt::QueuedConnection);
}

void Form::RunNextPosted() {
    if (m_posted.empty()) return;
    const Handler next = std::move(m_posted.front());
    m_posted.pop_front();
    if (*m_alive && next) next();
}

namespace {

// The values the settling hands to the checks, as they read then: the text of the focused edit, each cell committed
// from its editor as it was typed (a check that runs as it is committed may already have taken it back), and the
// current cell of each grid (a cell committed a moment ago, its check still waiting). A check that refuses a value
// puts the old one back; a notice about the form's state (a recount that finds a name missing) leaves them as
// they were.
class SettledValues {
public:
    void AddEdit(QLineEdit* edit) { m_edits.emplace_back(edit, edit->text()); }
    void AddCell(Grid* grid, int row, int column, const QString& text) {
        if (row < 1 || column < 1) return;
        for (const Cell& cell : m_cells) {
            if (cell.In == grid && cell.Row == row && cell.Column == column) return;
        }
        m_cells.push_back({grid, row, column, text});
    }
    bool TakenBack() const {
        for (const auto& [edit, text] : m_edits) {
            if (edit && edit->text() != text) return true;
        }
        for (const Cell& cell : m_cells) {
            if (!cell.In || cell.Row > cell.In->Rows() || cell.Column > cell.In->Columns()) continue;
            if (ToQt(cell.In->Cell(cell.Row, cell.Column)) != cell.Text) return true;
        }
        return false;
    }

private:
    struct Cell {
        QPointer<Grid> In;
        int Row = 0;
        int Column = 0;
        QString Text;
    };
    std::vector<std::pair<QPointer<QLineEdit>, QString>> m_edits;
    std::vector<Cell> m_cells;
};

// The text typed into a grid's open cell editor; false when the editor is not one that holds a text.
bool ReadTypedText(Grid* grid, QString& typed) {
    QWidget* editor = grid->indexWidget(grid->currentIndex());
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        typed = line->text();
        return true;
    }
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
        typed = list->currentText();
        return true;
    }
    return false;
}

}  // namespace

bool Form::SettleEdits() {
    const unsigned long noticesBefore = NoticesShown();
    const unsigned long refusalsBefore = RefusalsNoted();
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !isAncestorOf(focus)) focus = focusWidget();
    SettledValues settled;
    std::vector<Grid*> grids;
    for (QTableWidget* table : findChildren<QTableWidget*>()) {
        if (auto* grid = dynamic_cast<Grid*>(table)) grids.push_back(grid);
    }
    for (Grid* grid : grids) {
        if (!grid->EditorOpen()) continue;
        // The focus was in the cell editor: it is the grid's once the editor is gone.
        if (focus && grid->isAncestorOf(focus)) focus = grid;
        int row = 0;
        int column = 0;
        grid->CurrentCell(row, column);
        QString typed;
        const bool readable = ReadTypedText(grid, typed);
        grid->CommitOpenEditor();
        settled.AddCell(grid, row, column, readable ? typed : ToQt(grid->Cell(row, column)));
    }
    for (Grid* grid : grids) {
        int row = 0;
        int column = 0;
        grid->CurrentCell(row, column);
        settled.AddCell(grid, row, column, ToQt(grid->Cell(row, column)));
    }
    if (auto* edit = qobject_cast<QLineEdit*>(focus)) settled.AddEdit(edit);
    if (focus && isAncestorOf(focus)) RunFocusLost(focus);
    // A notification may post another; every one runs before the action.
    while (!m_posted.empty() && *m_alive) RunNextPosted();
    if (RefusalsNoted() != refusalsBefore) {
        // A check that refused without a word: the beep tells the user why the action does not run.
        if (NoticesShown() == noticesBefore) Svc().Beep();
        return false;
    }
    // A box or a beep refuses only together with the value it refused: a notice about a state the user has not
    // just changed never holds the action back.
    return NoticesShown() == noticesBefore || !settled.TakenBack();
}

bool Form::Act(const Handler& action) {
    const ActionScope scope;
    if (!SettleEdits() || !*m_alive || m_closing) return false;
    if (action) action();
    return true;
}

void Form::ActOnChoice(QAbstractButton* choice, QButtonGroup* group, Handler onClick) {
    // What the control and its group showed before the click: a click toggles the control first.
    struct Before {
        bool Checked = false;
        QPointer<QAbstractButton> GroupChecked;
    };
    auto before = std::make_shared<Before>();
    connect(choice, &QAbstractButton::pressed, this, [choice, group, before] {
        before->Checked = choice->isChecked();
        before->GroupChecked = group ? group->checkedButton() : nullptr;
    });
    connect(choice, &QAbstractButton::clicked, this,
            WhileAlive([this, alive = m_alive, choice, group, before, onClick = std::move(onClick)] {
                if (Act(onClick) || !*alive) return;
                if (group && before->GroupChecked) {
                    before->GroupChecked->setChecked(true);
                } else if (group) {
                    // No option of the group was chosen: the exclusive group would keep this one checked.
                    const bool exclusive = group->exclusive();
                    group->setExclusive(false);
                    choice->setChecked(before->Checked);
                    group->setExclusive(exclusive);
                } else {
                    choice->setChecked(before->Checked);
                }
            }));
}

void Form::CloseBoxAction() {
    Act([this] { OnCloseBox(); });
}

void Form::closeEvent(QCloseEvent* event) {
    if (m_closing) {
        event->accept();
        return;
    }
    event->ignore();
    CloseBoxAction();
}

void Form::reject() {
    if (m_closing) {
        QDialog::reject();
        return;
    }
    CloseBoxAction();
}

void Form::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
            // Escape is the form's Cancel: the close box's path, the pending edit settled first. A page inside
            // another form leaves it to that form.
            if (!isWindow()) {
                event->ignore();
                return;
            }
            event->accept();
            if (!m_closing) CloseBoxAction();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter clicks the button that has the focus and otherwise moves on like Tab.
            if (auto* button = qobject_cast<QAbstractButton*>(focusWidget())) {
                button->click();
            } else {
                focusNextChild();
            }
            event->accept();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    // Clicks and Tab give the box the focus, the wheel does not.
    setFocusPolicy(Qt::StrongFocus);
    // Watched after the list's own handling is installed, so this filter sees a click or key first.
    view()->installEventFilter(this);
    view()->viewport()->installEventFilter(this);
    // Qt makes the item current, then reports it activated: the close waiting for the choice is reported now.
    connect(this, &QComboBox::activated, this, [this] {
        if (m_closePending) ReportListClosed();
    });
}

void ComboBox::AddItem(const std::string& text) {
    addItem(ToQt(text));
}

std::string ComboBox::SelectedText() const {
    return currentIndex() < 0 ? std::string() : FromQt(currentText());
}

void ComboBox::showPopup() {
    m_listOpen = true;
    QComboBox::showPopup();
}

void ComboBox::hidePopup() {
    const bool choosing = m_choosing;
    QComboBox::hidePopup();
    if (!m_listOpen) return;
    m_listOpen = false;
    m_closePending = true;
    if (!choosing) ReportListClosed();
}

bool ComboBox::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool input = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                       type == QEvent::MouseButtonDblClick || type == QEvent::KeyPress ||
                       type == QEvent::ShortcutOverride;
    if (input && (watched == view() || watched == view()->viewport())) {
        bool choosing = type == QEvent::MouseButtonRelease;
        if (type == QEvent::KeyPress || type == QEvent::ShortcutOverride) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            choosing = key == Qt::Key_Return || key == Qt::Key_Enter;
        }
        m_choosing = choosing;
        if (choosing) {
            // Runs once the list has handled the event, whether or not a choice followed the close.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_choosing = false;
                    if (m_closePending) ReportListClosed();
                },
                Qt::QueuedConnection);
        }
    }
    return QComboBox::eventFilter(watched, event);
}

void ComboBox::keyPressEvent(QKeyEvent* event) {
    const int before = currentIndex();
    if (m_closedListKeys == ClosedListKeys::Choose) {
        QComboBox::keyPressEvent(event);
        if (!m_listOpen && currentIndex() != before) ReportListClosed();
        return;
    }
    // Qt sorts the keys (a move, the list opened, Enter and Escape left to the form); a move is taken back before
    // anyone hears of it.
    const QSignalBlocker quiet(this);
    QComboBox::keyPressEvent(event);
    if (!m_listOpen && currentIndex() != before) setCurrentIndex(before);
}

void ComboBox::wheelEvent(QWheelEvent* event) {
    if (!hasFocus() || m_closedListKeys == ClosedListKeys::Ignored) {
        // Not a turn for this box: it goes on to the widget behind it.
        event->ignore();
        return;
    }
    const int before = currentIndex();
    QComboBox::wheelEvent(event);
    if (!m_listOpen && currentIndex() != before) ReportListClosed();
}

void ComboBox::ReportListClosed() {
    m_closePending = false;
    if (OnListClosed) OnListClosed();
}

void SetRichEditText(QTextEdit* edit, const std::string& text) {
    QString plain = ToQt(text);
    plain.replace("\r\n", "\n");
    plain.replace('\r', '\n');
    edit->setPlainText(plain);
}

std::string GetRichEditText(const QTextEdit* edit) {
    QString plain = edit->toPlainText();
    plain.replace('\n', "\r\n");
    return FromQt(plain);
}

void SetColors(QWidget* control, const QColor& text, const QColor& background) {
    QPalette palette = control->palette();
    const QColor readable = ReadableOn(text, background);
    // The text colour is that of the enabled control: disabled, its text is dimmed as every other disabled text.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, group == QPalette::Disabled ? DimmedOn(background) : readable);
        // Labels draw on the window colour, edits on the base colour, drop-down lists on the button colour.
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
            palette.setColor(group, role, background);
    }
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

void SetTextColour(QWidget* control, const QColor& colour) {
    QPalette palette = control->palette();
    // Each role against the background it is drawn on; disabled, the control keeps the dimmed texts of its window.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, ReadableOn(colour, BackgroundBehind(control)));
        palette.setColor(group, QPalette::Text, ReadableOn(colour, palette.color(group, QPalette::Base)));
        palette.setColor(group, QPalette::ButtonText, ReadableOn(colour, palette.color(group, QPalette::Button)));
    }
    control->setPalette(palette);
}

int RunForm(Form* form, int modal) {
    if (modal) return form->exec();
    QObject::connect(form, &QDialog::finished, form, &QObject::deleteLater);
    form->show();
    return 0;
}

}  // namespace kit
