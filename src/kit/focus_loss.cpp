// Focus-loss handlers that can also be run on demand.
#include "kit/focus_loss.h"

#include <QApplication>
#include <QChildEvent>
#include <QFocusEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace kit {
namespace {

// The windows whose focus-loss handler is running: a focus change in such a window is that handler's doing (its
// box, or the focus it moved), never the user leaving another control. A form the handler opens is another window.
std::vector<const QWidget*> windowsChecking;

bool Checking(const QWidget* window) {
    return std::find(windowsChecking.begin(), windowsChecking.end(), window) != windowsChecking.end();
}

// The widget is control or lies inside it (a grid's cell editor), also in a drop-down list that one of its controls
// opened.
bool Within(const QWidget* control, const QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        if (widget == control) return true;
    }
    return false;
}

// Watches the control and every widget made inside it (a grid's cell editor) for their focus losses: the hook stays
// local to the control, whatever happens to the focus elsewhere in the program.
class FocusLossHook final : public QObject {
public:
    FocusLossHook(QWidget* control, std::function<void()> handler)
        : QObject(control), m_control(control), m_handler(std::move(handler)) {
        Watch(control);
    }
    void Run() const {
        if (!m_handler) return;
        // The handler is copied: it may take the control, and this hook with it, apart.
        const std::function<void()> handler = m_handler;
        const QWidget* window = m_control->window();
        windowsChecking.push_back(window);
        handler();
        windowsChecking.erase(std::find(windowsChecking.begin(), windowsChecking.end(), window));
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildAdded) {
            // Watched from its creation, so before the filters its owner installs on it later (a cell editor's
            // delegate, which commits the entry on the focus loss): this hook sees the loss after them.
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType()) Watch(child);
        } else if (event->type() == QEvent::FocusOut && Lost(watched, event)) {
            Run();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Watch(QObject* object) {
        object->installEventFilter(this);
        for (QObject* child : object->children()) {
            if (child->isWidgetType()) Watch(child);
        }
    }
    // The focus moving within the control (the grid opening or closing its cell editor) does not leave it; nor does
    // a box put up over its window, nor a focus change of the check that is running.
    bool Lost(QObject* watched, const QEvent* event) const {
        const QWidget* window = m_control->window();
        if (Checking(window) || Within(m_control, QApplication::focusWidget())) return false;
        if (watched == m_control) return !FocusTakenByBox(m_control, event);
        const QWidget* modal = QApplication::activeModalWidget();
        return watched->isWidgetType() && Within(m_control, static_cast<QWidget*>(watched)) &&
               !(modal && modal != window);
    }

private:
    QWidget* m_control;
    std::function<void()> m_handler;
};

}  // namespace

void OnFocusLost(QWidget* control, std::function<void()> handler) {
    new FocusLossHook(control, std::move(handler));
}

void RunFocusLost(QWidget* control) {
    if (!control) return;
    // A handler may take the control's children apart: the hooks are collected first.
    std::vector<QPointer<FocusLossHook>> hooks;
    for (QObject* child : control->children()) {
        if (auto* hook = dynamic_cast<FocusLossHook*>(child)) hooks.emplace_back(hook);
    }
    for (const QPointer<FocusLossHook>& hook : hooks) {
        if (hook) hook->Run();
    }
}

bool FocusTakenByBox(const QWidget* control, const QEvent* event) {
    if (!control || event->type() != QEvent::FocusOut) return false;
    if (static_cast<const QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason) return false;
    // Another window became active. The user switching to another window of the desktop leaves the control; a
    // modal box put up over the control's window only borrows the focus.
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != control->window();
}

}  // namespace kit
