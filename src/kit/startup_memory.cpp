// The heap that start-up is about to fill, mapped ahead.
#include "kit/startup_memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

namespace kit {
namespace {

constexpr int HeapAllocationLimit = 16 << 20;

}  // namespace

StartupHeap::StartupHeap(std::size_t bytes) {
    // Blocks below the limit come from the heap, and free heap below the limit stays with the program: the
    // block taken here goes back to the heap's free top and stays there, mapped, for what start-up allocates.
    ::mallopt(M_MMAP_THRESHOLD, HeapAllocationLimit);
    ::mallopt(M_TRIM_THRESHOLD, HeapAllocationLimit);
    void* block = std::malloc(bytes);
    if (!block) return;
    const auto pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + pageSize - 1) & ~(pageSize - 1);
    const std::uintptr_t last = (start + bytes) & ~(pageSize - 1);
    std::free(block);
    if (last <= first) return;
    // Mapping a page that start-up is already using changes nothing in it: the thread and start-up may meet on
    // a page. A page handed back meanwhile makes the call fail, which is harmless.
    m_thread = std::thread([this, first, last] {
        m_mapped = ::madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE) == 0;
    });
}

StartupHeap::~StartupHeap() {
    if (m_thread.joinable()) m_thread.join();
}

bool StartupHeap::Mapped() {
    if (m_thread.joinable()) m_thread.join();
    return m_mapped;
}

}  // namespace kit
