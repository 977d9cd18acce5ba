// Periodic timer over QTimer.
#include "kit/timer.h"

#include <QTimer>

namespace kit {

// The owner, as QObject parent, deletes this object, and the QTimer goes with it as its child, so
// no tick arrives afterwards.
Timer::Timer(QObject* owner, int id, int periodMilliseconds, std::function<void()> onTick)
    : QObject(owner), m_timer(new QTimer(this)), m_id(id), m_onTick(std::move(onTick)) {
    m_timer->setInterval(periodMilliseconds);
    connect(m_timer, &QTimer::timeout, this, [this] { Tick(); });
}

int Timer::Period() const {
    return m_timer->interval();
}

void Timer::Start() {
    // On a running timer this begins the period anew.
    m_timer->start();
}

void Timer::Stop() {
    m_timer->stop();
}

bool Timer::IsRunning() const {
    return m_timer->isActive();
}

void Timer::Tick() {
    // Calling an empty std::function would throw.
    if (m_onTick) m_onTick();
}

}  // namespace kit
