// The heap that start-up is about to fill, mapped ahead.
#include "kit/startup_memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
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
    // a page. A page handed back meanwhile makes the call fail, which is harmless. The call holds the process's
    // memory map while it runs, and start-up's own mappings (a thread, a library, a larger heap) wait for it:
    // a quarter of a megabyte at a time keeps their wait short.
    m_thread = std::thread([this, first, last, pageSize] {
        // Large pages where the kernel gives them: one fault maps 2 MB, and the host maps it at once too.
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
        constexpr std::uintptr_t Step = 256 * 1024;
        bool mapped = true;
        for (std::uintptr_t from = first; from < last && mapped; from += Step) {
            const std::uintptr_t length = std::min(Step, last - from);
            mapped = ::madvise(reinterpret_cast<void*>(from), length, MADV_POPULATE_WRITE) == 0;
            // Under a virtual machine the host maps a page at its first access, whatever the kernel has
            // mapped: reading a byte of each page does that here too. Reading changes nothing.
            for (std::uintptr_t page = from; mapped && page < from + length; page += pageSize)
                static_cast<void>(*reinterpret_cast<volatile const char*>(page));
        }
        m_mapped = mapped;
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
