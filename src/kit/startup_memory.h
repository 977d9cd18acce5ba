// The heap that start-up is about to fill, mapped ahead on a thread of its own.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "kit/side_thread.h"

namespace kit {

// A fresh page of memory costs a fault the first time it is written (under a virtual machine, two: the
// kernel's and the host's), and the first window's start-up writes about a thousand of them (its widgets, the
// league's tables, the window's image). Made on the program's first line, this grows the heap by a few
// megabytes at once and maps the new pages (a write to each) on a side thread, while start-up begins on the
// main thread: what start-up then allocates is already mapped. The pages are whole, aligned 2 MB large pages
// where the kernel gives them: a few faults instead of a thousand, so the thread is done in about a millisecond
// rather than competing with the main thread for several. Allocations of up to
// 16 MB come from the heap rather than from a mapping of their own, and up to 16 MB of free heap is kept rather
// than handed back, so the mapped pages stay in use; every thread allocates from it, not from a heap of its own.
// Nothing changes what memory holds. The destructor waits for the thread.
class StartupHeap {
public:
    // `then`, where given, runs on the thread once the heap is mapped.
    explicit StartupHeap(std::size_t bytes = DefaultBytes, std::function<void()> then = {});
    ~StartupHeap();
    StartupHeap(const StartupHeap&) = delete;
    StartupHeap& operator=(const StartupHeap&) = delete;

    static constexpr std::size_t DefaultBytes = 6u << 20;

    // Whether the pages were mapped ahead (false until the thread has finished, or where it could not start).
    bool Mapped();

private:
    SideThread m_thread;
    bool m_mapped = false;
    // The block's unmapped head, kept taken so that the heap's next blocks start at the mapped pages.
    void* m_head = nullptr;
};

// The first call of each function of a library faults its code page into the process, about ten microseconds a
// page under a virtual machine, and a window's start-up runs code from a few hundred pages of Qt's libraries.
// This maps the code (executable mappings) of the loaded libraries whose file names begin with one of `names`,
// all at once (a read of each page): on a side thread, while the main thread starts up, the main thread finds
// most of its code mapped. The code is the same. Only for libraries the program is linked with, which stay
// loaded until it ends: a library unloaded meanwhile would leave the thread reading unmapped memory.
void MapLibraryCode(const std::vector<std::string>& names);
// MapLibraryCode of the Qt libraries a window's start-up runs first: core, GUI and widgets.
void MapQtStartupCode();

}  // namespace kit
