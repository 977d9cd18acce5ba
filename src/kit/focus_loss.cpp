// Focus-loss handlers that can also be run on demand.
#include "kit/focus_loss.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace kit {
namespace {

class FocusLossHook final : public QObject {
public:
    FocusLossHook(QWidget* control, std::function<void()> handler) : QObject(control), m_handler(std::move(handler)) {
        control->installEventFilter(this);
    }
    void Run() const {
        if (m_handler) m_handler();
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) Run();
        return QObject::eventFilter(watched, event);
    }

private:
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

}  // namespace kit
