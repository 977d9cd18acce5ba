#include "kit/startup_memory.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

long PagesFaultedByThisThread() {
    rusage usage{};
    ::getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

constexpr std::size_t Megabyte = 1 << 20;

TEST(StartupHeap, WhatIsAllocatedNextIsMappedAlready) {
    // Fresh memory faults once a page when first written: a megabyte is 256 faults.
    void* fresh = ::mmap(nullptr, Megabyte, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(fresh, MAP_FAILED);
    long before = PagesFaultedByThisThread();
    std::memset(fresh, 1, Megabyte);
    EXPECT_GE(PagesFaultedByThisThread() - before, 200);
    ::munmap(fresh, Megabyte);

    kit::StartupHeap heap(4 * Megabyte);
    if (!heap.Mapped()) GTEST_SKIP() << "this kernel cannot map pages ahead";
    // Two blocks taken afterwards, one of them the size of a window's image, come from the mapped heap: writing
    // them faults nothing, and they keep what is written.
    before = PagesFaultedByThisThread();
    auto* large = static_cast<char*>(std::malloc(2 * Megabyte + 123));
    auto* small = static_cast<char*>(std::malloc(64 * 1024));
#ifndef __SANITIZE_ADDRESS__
    // The heap's next block starts at the first mapped large page.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(large) % (2 * Megabyte), 0u);
#endif
    std::memset(small, 2, 64 * 1024);
    std::memset(large, 3, 2 * Megabyte + 123);
    EXPECT_LT(PagesFaultedByThisThread() - before, 8);
    EXPECT_EQ(small[64 * 1024 - 1], 2);
    EXPECT_EQ(large[2 * Megabyte + 122], 3);
    std::free(large);
    std::free(small);
}

#ifndef __SANITIZE_ADDRESS__
TEST(StartupHeap, OtherThreadsAllocateFromTheSameHeap) {
    // In a process of its own: a heap that a thread of an earlier test made is shared by the threads after it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            kit::StartupHeap heap(2 * Megabyte);
            // A thread of its own heap would allocate from a mapping far above the program's break.
            void* fromThread = nullptr;
            std::thread([&fromThread] { fromThread = std::malloc(4096); }).join();
            std::_Exit(reinterpret_cast<std::uintptr_t>(fromThread) < reinterpret_cast<std::uintptr_t>(::sbrk(0)) ? 0
                                                                                                                  : 1);
        },
        testing::ExitedWithCode(0), "");
}
#endif

// Size and resident size in kB of the executable mappings of the library whose file name begins with `name`.
std::pair<long, long> CodeSizeAndResident(const std::string& name) {
    std::ifstream smaps("/proc/self/smaps");
    long size = 0;
    long resident = 0;
    bool inCode = false;
    for (std::string line; std::getline(smaps, line);) {
        std::istringstream fields(line);
        std::string first;
        fields >> first;
        if (first.find('-') != std::string::npos && first.back() != ':') {
            std::string permissions, offset, device, inode, path;
            fields >> permissions >> offset >> device >> inode >> path;
            const std::string file = path.substr(path.rfind('/') + 1);
            inCode = permissions.size() > 2 && permissions[2] == 'x' && file.starts_with(name);
        } else if (inCode && (first == "Size:" || first == "Rss:")) {
            long kilobytes = 0;
            fields >> kilobytes;
            (first == "Size:" ? size : resident) += kilobytes;
        }
    }
    return {size, resident};
}

TEST(StartupHeap, MapsTheNamedLibrariesCodeOnItsThreadOnceTheHeapIsMapped) {
    const std::string library = "libstdc++.so";
    ASSERT_GT(CodeSizeAndResident(library).first, 0) << "the tests run with libstdc++ loaded";
    bool ran = false;
    {
        kit::StartupHeap heap(2 * Megabyte, [&] {
            ran = true;
            kit::MapLibraryCode({"no-such-library.so", library});
        });
        if (!heap.Mapped()) GTEST_SKIP() << "this kernel cannot map pages ahead";
    }
    EXPECT_TRUE(ran);
    // Every page of its code is now mapped into the process.
    const auto [size, resident] = CodeSizeAndResident(library);
    EXPECT_EQ(resident, size);
}

}  // namespace
