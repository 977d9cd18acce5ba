// The heap that start-up is about to fill, mapped ahead.
#include "kit/startup_memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <system_error>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

namespace kit {
namespace {

constexpr int HeapAllocationLimit = 16 << 20;

}  // namespace

StartupHeap::StartupHeap(std::size_t bytes) {
    // Blocks below the limit come from the heap, and free heap below the limit stays with the program: the
    // block taken here, once mapped and given back, stays in the heap for what start-up allocates.
    ::mallopt(M_MMAP_THRESHOLD, HeapAllocationLimit);
    ::mallopt(M_TRIM_THRESHOLD, HeapAllocationLimit);
    void* block = std::malloc(bytes);
    if (!block) return;
    const auto pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + pageSize - 1) & ~(pageSize - 1);
    const std::uintptr_t last = (start + bytes) & ~(pageSize - 1);
    // The thread maps the block while it holds it, and only then gives it back to the heap: the pages it reads
    // are the program's until then. Start-up's allocations meanwhile go above it, and the later ones into it.
    const auto mapAndGiveBack = [this, block, first, last, pageSize] {
        // Large pages where the kernel gives them: one fault maps 2 MB, and the host maps it at once too.
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
        // The call holds the process's memory map while it runs, and start-up's own mappings (a thread, a
        // library, a larger heap) wait for it: a quarter of a megabyte at a time keeps their wait short.
        constexpr std::uintptr_t Step = 256 * 1024;
        bool mapped = last > first;
        for (std::uintptr_t from = first; from < last && mapped; from += Step) {
            const std::uintptr_t length = std::min(Step, last - from);
            mapped = ::madvise(reinterpret_cast<void*>(from), length, MADV_POPULATE_WRITE) == 0;
            // Under a virtual machine the host maps a page at its first access, whatever the kernel has
            // mapped: reading a byte of each page does that here too. Reading changes nothing.
            for (std::uintptr_t page = from; mapped && page < from + length; page += pageSize)
                static_cast<void>(*reinterpret_cast<volatile const char*>(page));
        }
        m_mapped = mapped;
        std::free(block);
    };
    try {
        m_thread = std::thread(mapAndGiveBack);
    } catch (const std::system_error&) {
        // No thread to spare: start-up's pages fault as they are first written, as without this.
        std::free(block);
    }
}

StartupHeap::~StartupHeap() {
    if (m_thread.joinable()) m_thread.join();
}

bool StartupHeap::Mapped() {
    if (m_thread.joinable()) m_thread.join();
    return m_mapped;
}

}  // namespace kit
