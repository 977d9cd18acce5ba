// The base of every form: a dialog built in code from its table of controls, placed at designer coordinates
// (pixels at 96 DPI, scaled to the screen). Controls are numbered from 1000 in creation order, so the
// elements of a control array, created one after the other, take consecutive numbers; a form keeps an array
// as a std::vector and binds each element's handler to its index:
//     m_buttons.push_back(AddButton("OK", {8, 436, 50, 24}, [this, i = m_buttons.size()] { OnButton(i); }));
// The menu bar comes from a table (identifiers from 6000); Help > Contents and F1 open the help at the
// form's context. The close box and Escape run OnCloseBox, which the form overrides. Every Add takes the text,
// the place, the handler and the style bits, in that order.
//
// Actions settle the edits first: before the handler of a button, a check box, an option, a list or combo choice,
// a menu command or the close box runs, the open cell editor of every grid is committed, the focused control runs
// what a focus loss runs, and every notification the form has posted runs at once. When a check refuses a value
// (it beeps or shows a box), the action does not run, and a check box or option shows what it showed before.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/menu.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTextEdit;

namespace kit {

class Grid;
class UpDown;
class ComboBox;

// Designer position and size.
struct Place {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

enum ControlStyle : unsigned {
    StyleNone = 0,
    AlignCentre = 0x1,
    AlignRight = 0x2,
    ReadOnly = 0x4,
    Bordered = 0x8,
    Disabled = 0x10,
    Hidden = 0x20,
};

using Handler = std::function<void()>;

// Designer units to pixels: the screen's logical DPI over 96.
int ScaleFromDesigner(int units);
// Overrides the screen's factor (tests); 0 returns to the screen's.
void SetDesignerScale(double factor);

// The designer top of a form's row of controls, for rows that begin at top `first` and lie `step` units apart.
struct RowLayout {
    int first;
    int step;
    constexpr int Top(int row) const { return first + step * row; }
};

class Form : public QDialog {
public:
    // owner may be null; user is the value the Show operation was given.
    Form(QWidget* owner, const std::string& caption, int clientWidth, int clientHeight, int user = 0);
    ~Form() override;

    // Builds the controls, then runs Init; false when Init refused (the Show operation then gives -1).
    bool Create();

    QLabel* AddLabel(const std::string& text, Place place, Handler onClick = {}, unsigned style = StyleNone);
    QPushButton* AddButton(const std::string& text, Place place, Handler onClick = {}, unsigned style = StyleNone);
    // onFocusLost runs whenever the edit loses the focus.
    QLineEdit* AddEdit(const std::string& text, Place place, Handler onFocusLost = {}, unsigned style = StyleNone);
    // A multi-line edit; its text moves in and out as plain text (SetRichEditText, GetRichEditText).
    QTextEdit* AddTextEdit(const std::string& text, Place place, bool rich, unsigned style = StyleNone);
    QCheckBox* AddCheck(const std::string& text, Place place, Handler onClick = {}, unsigned style = StyleNone);
    // Options of the same group exclude each other.
    QRadioButton* AddOption(const std::string& text, Place place, int group, Handler onClick = {},
                            unsigned style = StyleNone);
    QListWidget* AddList(Place place, Handler onSelect = {}, unsigned style = StyleNone);
    ComboBox* AddCombo(Place place, Handler onListClosed = {}, unsigned style = StyleNone);
    Grid* AddGrid(const std::string& setup, Place place, unsigned style = StyleNone);
    UpDown* AddUpDown(Place place, unsigned style = StyleNone);
    // The bar becomes the one that Svc().SetProgress moves.
    QProgressBar* AddProgress(Place place, int minimum = 0, int maximum = 100, unsigned style = StyleNone);
    // A group box drawn around controls that stand beside it, not inside it: it stays behind every control.
    QGroupBox* AddGroupBox(const std::string& text, Place place, unsigned style = StyleNone);
    // Places a control made elsewhere (a child of Client(): a tab control, a group box) and numbers it as the
    // next control.
    QWidget* AddControl(QWidget* control, Place place, unsigned style = StyleNone);

    // Uses up the next control identifier without a control, where a form's numbering leaves a gap.
    void SkipControlId() { m_controls.push_back(nullptr); }
    // The control with an identifier (1000 up), null when there is none.
    QWidget* Control(int id) const;
    int ControlId(const QWidget* control) const;
    void SetText(int id, const std::string& text);
    std::string Text(int id) const;

    // The menu bar from its table; Help > Contents and F1 are the form's to route to HelpCommand.
    Menu* SetMenu(const std::vector<MenuEntry>& table);
    Menu* FormMenu() const { return m_menu.get(); }
    // The usual form menu: "&Help" (6000) > "&Contents" (6001, F1), opening the help at the context.
    void SetHelpMenu(int helpContext);
    int HelpContext() const { return m_helpContext; }

    // Places the client area: the size in designer units, the menu bar above it. The client keeps that size
    // (larger where a control stands or was widened for its text past it), centred in a larger window; the window is
    // never made smaller than the client, by the user or by the form's own layout, and never larger than the screen,
    // where a client too large for the screen scrolls. Controls are fitted to their texts when the form
    // is created, shown, and whenever a text changes, widened ones moving their neighbours along (kit/text_fit.h).
    void SetClientSize(int width, int height);
    QWidget* Client() const { return m_client; }
    // The largest size the form's window may take on its screen.
    QSize ScreenRoom() const;
    // The client's size in pixels as designed (and widened for its texts); a form that follows its window's size
    // lays its controls out for the room its window gives beyond it.
    QSize DesignedClient() const { return {m_clientWidth, m_clientHeight}; }
    int UserValue() const { return m_user; }

    // Ends the form with its close value. Asked for while the form is being created (inside Init), it ends the
    // form before it ever runs.
    void CloseForm(int value);
    int CloseValue() const { return m_closeValue; }
    bool CloseRequested() const { return m_closing; }

    // Queues a notification to run when the event loop next turns, after the control that raised it has finished
    // its own work, or sooner when an action settles the edits.
    void Post(Handler notification);
    // Commits the open editors and runs the posted notifications now, as a move of the focus away from the form's
    // controls would; false when a check refused a value.
    bool SettleEdits();
    // Runs an action once the edits are settled; nothing when a value was refused (false then). Controls added
    // here act through it; a form runs its own signal connections through it too.
    bool Act(const Handler& action);

protected:
    virtual void CreateControls() {}
    // Runs when the controls exist; any result but 0 refuses the creation.
    virtual int Init() { return 0; }
    // Every menu command and accelerator. By default the Contents item of SetHelpMenu opens the help.
    virtual void OnMenuCommand(int id);
    // The close box; by default it closes the form with 0.
    virtual void OnCloseBox() { CloseForm(0); }
    // For a form that lays its controls out to its window's size: the client then takes the window's size,
    // never less than the designed size (larger where a control stands or was widened past it before it is shown).
    void FollowWindowSize();
    // For a form that follows its window's size and lays its controls out to any client: the smallest client (in
    // pixels) that its layout keeps every control in sight in. The window may then be made that small, below the
    // designed size; an empty size returns to the designed size.
    void SetSmallestClient(const QSize& smallest);

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    template <class T>
    T* Register(T* control, Place place, unsigned style);
    // The handler, run only while the form has not begun to be destroyed.
    Handler WhileAlive(Handler handler) const;
    void LayOut();
    void RunNextPosted();
    // The close box and Escape.
    void CloseBoxAction();
    // A check box's or an option's click acts; when it does not, the choice (with its group) is put back as it
    // was when the control was pressed.
    void ActOnChoice(QAbstractButton* choice, QButtonGroup* group, Handler onClick);
    int MenuHeight() const;
    // The smallest client the window may show whole: the designed one unless the form gave a smaller one.
    QSize SmallestClient() const;
    // Widens every control that would cut its text, and the client with them.
    void FitToTexts();
    void FitToScreen();

    // Shared with every handler the form's controls hold; false from the moment the form is destroyed.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    QScrollArea* m_scroll;
    QWidget* m_client;
    std::unique_ptr<Menu> m_menu;
    std::vector<QWidget*> m_controls;
    std::vector<std::pair<int, QButtonGroup*>> m_groups;
    std::deque<Handler> m_posted;
    int m_user;
    int m_helpContext = 0;
    int m_helpCommand = 0;
    int m_closeValue = 0;
    int m_clientWidth = 0;
    int m_clientHeight = 0;
    bool m_closing = false;
    bool m_followsWindow = false;
    QSize m_smallestClient;
};

// A drop-down list whose choice is taken when the list closes, or as a key or the mouse wheel moves the closed box
// unless its form keeps such moves still (ClosedListKeys). OnListClosed sees the item chosen: Qt closes the list
// before it makes a clicked (or Enter-chosen) item current, so a close that a choice follows is reported once the
// choice is made; any other close reports the item shown. The wheel moves only a box that has the focus, and never
// gives it the focus: a turn over any other box changes nothing and goes to what lies behind it (a form that
// scrolls scrolls).
class ComboBox : public QComboBox {
public:
    // What a key that moves through the items (the arrows, Page Up, Page Down, Home, End, a typed first letter) or a
    // turn of the wheel does while the list is closed: the box never shows an item other than the one its form acts
    // on.
    enum class ClosedListKeys {
        // The item moved to is a choice, reported once through OnListClosed, as a click in the list is.
        Choose,
        // Nothing: the choice is made only in the opened list. For a list whose choice throws away work or writes a
        // record, so that a stray key or turn must not make it.
        Ignored,
    };

    explicit ComboBox(QWidget* parent);
    void SetClosedListKeys(ClosedListKeys keys) { m_closedListKeys = keys; }
    void AddItem(const std::string& text);
    void Select(int index) { setCurrentIndex(index); }
    // The chosen item, -1 when none.
    int Selected() const { return currentIndex(); }
    std::string SelectedText() const;
    std::function<void()> OnListClosed;

    void showPopup() override;
    // Reports OnListClosed only when the list was open: Qt also calls this whenever the box is hidden.
    void hidePopup() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void ReportListClosed();

    ClosedListKeys m_closedListKeys = ClosedListKeys::Choose;
    bool m_listOpen = false;
    // A click or Enter in the open list is being handled: the list may close with a choice that follows.
    bool m_choosing = false;
    bool m_closePending = false;
};

void SetRichEditText(QTextEdit* edit, const std::string& text);
// The text with CR LF line ends.
std::string GetRichEditText(const QTextEdit* edit);
// Text and background colours of a control; the text colour is darkened or lightened where it would not read on
// the background.
void SetColors(QWidget* control, const QColor& text, const QColor& background);
// Text colour of a control (label, caption, edit or button text), its background left as it is; as SetColors,
// kept readable on the backgrounds it is drawn on.
void SetTextColour(QWidget* control, const QColor& colour);

// Runs a created form: modal runs it to its end and gives its close value; modeless shows it, gives 0 and
// deletes the form when it closes.
int RunForm(Form* form, int modal);

// The Show<Name>Form convention: builds the form of type F for (owner, user), runs it and gives its close
// value, or -1 when it could not be created. A form closed during its creation does not run: its close value
// is the result.
template <class F>
int ShowForm(QWidget* owner, int modal, int user) {
    auto* form = new F(owner, user);
    if (!form->Create()) {
        delete form;
        return -1;
    }
    if (form->CloseRequested()) {
        const int closed = form->CloseValue();
        delete form;
        return closed;
    }
    const int result = RunForm(form, modal);
    if (modal) delete form;
    return result;
}

}  // namespace kit
