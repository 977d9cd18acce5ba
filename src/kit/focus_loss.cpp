// Focus-loss handlers that can also be run on demand.
#include "kit/focus_loss.h"

#include <QApplication>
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

class FocusLossHook final : public QObject {
public:
    FocusLossHook(QWidget* control, std::function<void()> handler)
        : QObject(control), m_control(control), m_handler(std::move(handler)) {
        control->installEventFilter(this);
        // The focus leaving a control inside this one (a grid's cell editor) for one outside it leaves this one too.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
            if (old == m_control || !Within(m_control, old) || Within(m_control, now)) return;
            const QWidget* modal = QApplication::activeModalWidget();
            if (Checking(m_control->window()) || (modal && modal != m_control->window())) return;
            Run();
        });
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
        // The focus moving into a control inside this one (a grid opening its cell editor) does not leave it.
        if (event->type() == QEvent::FocusOut && !Checking(m_control->window()) && !FocusTakenByBox(m_control, event) &&
            !Within(m_control, QApplication::focusWidget()))
            Run();
        return QObject::eventFilter(watched, event);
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
