// The heap that start-up is about to fill, mapped ahead.
#include "kit/startup_memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

namespace kit {
namespace {

constexpr int HeapAllocationLimit = 16 << 20;
constexpr std::uintptr_t LargePage = 2 << 20;

}  // namespace

StartupHeap::StartupHeap(std::size_t bytes, std::function<void()> then) {
    // Blocks below the limit come from the heap, and free heap below the limit stays with the program: the
    // block taken here, once mapped and given back, stays in the heap for what start-up allocates.
    ::mallopt(M_MMAP_THRESHOLD, HeapAllocationLimit);
    ::mallopt(M_TRIM_THRESHOLD, HeapAllocationLimit);
    // Every thread allocates from this one heap: a thread's own heap would be fresh memory, faulting page by
    // page, and the program's threads (start-up's helpers, Qt's painting pool) allocate little.
    ::mallopt(M_ARENA_MAX, 1);
    // A large page covers an aligned 2 MB: the block is taken 2 MB longer, and the pages mapped are those of its
    // first aligned `bytes`.
    void* block = std::malloc(bytes + LargePage);
    if (!block) return;
    const auto pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + LargePage - 1) & ~(LargePage - 1);
    const std::uintptr_t last = (first + bytes) & ~(pageSize - 1);
    // The thread maps the pages while it holds the block, and only then gives them back to the heap: the pages
    // it reads are the program's until then. Start-up's allocations meanwhile go above the block, and the later
    // ones into the mapped pages.
    const auto mapAndGiveBack = [this, block, start, first, last, pageSize, then = std::move(then)] {
        // Large pages where the kernel gives them: one fault maps 2 MB, and the host maps it at once too.
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
        // A byte of each page is written: the first write of a large page maps all of it, and under a virtual
        // machine the host maps a page at its first access, whatever the kernel has mapped. A fault holds only
        // its own mapping; a call that maps ahead (MADV_POPULATE_WRITE) holds the process's whole memory map
        // while it runs, and start-up's own mappings on the main thread (the locale, a library) would wait for
        // it. The block is the thread's until it is given back, so what is written changes nothing.
        for (std::uintptr_t page = first; page < last; page += pageSize) *reinterpret_cast<volatile char*>(page) = 0;
        m_mapped = last > first;
        // The unmapped head before the aligned pages stays taken (its pages are never written, so they cost
        // nothing): shrunk to it, the block gives back the rest, and the heap's next blocks start at the mapped
        // pages. A head too short to keep is given back with the rest.
        constexpr std::uintptr_t ChunkHeader = 16;
        if (first - start >= 4 * ChunkHeader) {
            // A block of n bytes takes n + 8, rounded up to 16, from 16 bytes before it: the part given back
            // then starts 16 bytes below the mapped pages, and its own block at them.
            void* head = std::realloc(block, first - start - ChunkHeader / 2);
            // A heap that moves a shrunk block (a checking allocator) has nothing kept to give back.
            if (head == block) {
                m_head = head;
            } else {
                std::free(head);
            }
        } else {
            std::free(block);
        }
        if (then) then();
    };
    try {
        m_thread = SideThread(mapAndGiveBack);
    } catch (const std::system_error&) {
        // No thread to spare: start-up's pages fault as they are first written, as without this.
        std::free(block);
    }
}

StartupHeap::~StartupHeap() {
    m_thread.Join();
    std::free(m_head);
}

bool StartupHeap::Mapped() {
    m_thread.Join();
    return m_mapped;
}

void MapLibraryCode(const std::vector<std::string>& names) {
    std::ifstream maps("/proc/self/maps");
    std::vector<std::pair<std::uintptr_t, std::uintptr_t>> code;
    for (std::string line; std::getline(maps, line);) {
        // start-end permissions offset device inode path
        std::istringstream fields(line);
        std::uintptr_t begin = 0;
        std::uintptr_t end = 0;
        char dash = 0;
        std::string permissions, offset, device, inode, path;
        if (!(fields >> std::hex >> begin >> dash >> end >> permissions >> offset >> device >> inode >> path)) continue;
        if (permissions.size() < 3 || permissions[2] != 'x') continue;
        const std::string file = path.substr(path.rfind('/') + 1);
        if (std::any_of(names.begin(), names.end(),
                        [&file](const std::string& name) { return file.starts_with(name); }))
            code.emplace_back(begin, end);
    }
    // A byte of each page is read: the fault maps the page, and its neighbours already in memory, holding only
    // the library's own mapping. A call that maps ahead (MADV_POPULATE_READ) holds the process's whole memory
    // map while it runs, and the main thread's own mappings would wait for it (see StartupHeap).
    const auto pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    for (const auto& [begin, end] : code)
        for (std::uintptr_t page = begin; page < end; page += pageSize)
            static_cast<void>(*reinterpret_cast<volatile const char*>(page));
}

void MapQtStartupCode() {
    MapLibraryCode({"libQt6Core.so", "libQt6Gui.so", "libQt6Widgets.so"});
}

}  // namespace kit
