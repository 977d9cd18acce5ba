// A start-up thread that runs beside the main thread, on another processor.
#pragma once

#include <pthread.h>
#include <sched.h>

#include <functional>

namespace kit {

// The processors of `allowed` other than `processor`; `allowed` itself where that would leave none.
cpu_set_t ProcessorsOtherThan(int processor, const cpu_set_t& allowed);

// A thread started for work that start-up does beside the main thread. The kernel places a new thread on its
// creator's processor and moves it to an idle one only at its next balancing, a few milliseconds later; until
// then the two take turns, and the main thread waits for the work that was to run beside it. This thread is
// started on one of the process's other processors (all of them where it has only one). The work must not throw.
// The destructor waits for the thread.
class SideThread {
public:
    SideThread() = default;
    // Throws std::system_error where no thread can be started.
    explicit SideThread(std::function<void()> work);
    ~SideThread();
    SideThread(const SideThread&) = delete;
    SideThread& operator=(const SideThread&) = delete;
    SideThread(SideThread&& other) noexcept;
    SideThread& operator=(SideThread&& other) noexcept;

    bool Joinable() const { return m_started; }
    // Waits for the work to end.
    void Join();

private:
    pthread_t m_thread{};
    bool m_started = false;
};

}  // namespace kit
