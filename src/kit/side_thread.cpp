// A start-up thread that runs beside the main thread, on another processor.
#include "kit/side_thread.h"

#include <cerrno>
#include <memory>
#include <system_error>
#include <utility>

namespace kit {
namespace {

void* RunWork(void* work) {
    const std::unique_ptr<std::function<void()>> owned(static_cast<std::function<void()>*>(work));
    (*owned)();
    return nullptr;
}

}  // namespace

cpu_set_t ProcessorsOtherThan(int processor, const cpu_set_t& allowed) {
    cpu_set_t others = allowed;
    if (processor >= 0 && processor < CPU_SETSIZE) CPU_CLR(processor, &others);
    return CPU_COUNT(&others) > 0 ? others : allowed;
}

SideThread::SideThread(std::function<void()> work) {
    pthread_attr_t attributes;
    if (const int error = ::pthread_attr_init(&attributes); error != 0)
        throw std::system_error(error, std::generic_category(), "thread attributes");
    // Where the processors cannot be read, the thread goes where the kernel puts it.
    cpu_set_t allowed;
    if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        const cpu_set_t others = ProcessorsOtherThan(::sched_getcpu(), allowed);
        ::pthread_attr_setaffinity_np(&attributes, sizeof others, &others);
    }
    auto owned = std::make_unique<std::function<void()>>(std::move(work));
    int error = ::pthread_create(&m_thread, &attributes, RunWork, owned.get());
    ::pthread_attr_destroy(&attributes);
    // A processor taken offline meanwhile makes the set refused: the thread then goes where the kernel puts it.
    if (error == EINVAL) error = ::pthread_create(&m_thread, nullptr, RunWork, owned.get());
    if (error != 0) throw std::system_error(error, std::generic_category(), "thread");
    owned.release();
    m_started = true;
}

SideThread::~SideThread() {
    Join();
}

SideThread::SideThread(SideThread&& other) noexcept
    : m_thread(other.m_thread), m_started(std::exchange(other.m_started, false)) {}

SideThread& SideThread::operator=(SideThread&& other) noexcept {
    if (this != &other) {
        Join();
        m_thread = other.m_thread;
        m_started = std::exchange(other.m_started, false);
    }
    return *this;
}

void SideThread::Join() {
    if (!m_started) return;
    ::pthread_join(m_thread, nullptr);
    m_started = false;
}

}  // namespace kit
