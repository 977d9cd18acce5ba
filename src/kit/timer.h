// A form's periodic timer. Tick() runs the handler as the timer does, so tests call it directly.
#pragma once

#include <QObject>
#include <functional>

class QTimer;

namespace kit {

class Timer : public QObject {
public:
    Timer(QObject* owner, int id, int periodMilliseconds, std::function<void()> onTick);

    int Id() const { return m_id; }
    int Period() const;
    void Start();
    void Stop();
    bool IsRunning() const;
    void Tick();

private:
    QTimer* m_timer;
    int m_id;
    std::function<void()> m_onTick;
};

}  // namespace kit
