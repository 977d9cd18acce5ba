#include "kit/side_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace {

cpu_set_t Processors(const std::vector<int>& numbers) {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int number : numbers) CPU_SET(number, &set);
    return set;
}

TEST(SideThread, LeavesOutTheCallersProcessorUnlessItIsTheOnlyOne) {
    struct Case {
        int Processor;
        std::vector<int> Allowed;
        std::vector<int> Expected;
    };
    const std::vector<Case> cases = {
        {2, {0, 1, 2, 3}, {0, 1, 3}},
        {5, {0, 1, 2, 3}, {0, 1, 2, 3}},  // the caller runs outside the set given
        {1, {1}, {1}},                    // one processor: the thread shares it
        {0, {0, 7}, {7}},
        {-1, {0, 1}, {0, 1}},  // the processor could not be read
    };
    for (const Case& c : cases) {
        const cpu_set_t expected = Processors(c.Expected);
        const cpu_set_t result = kit::ProcessorsOtherThan(c.Processor, Processors(c.Allowed));
        EXPECT_TRUE(CPU_EQUAL(&result, &expected)) << "processor " << c.Processor;
    }
}

TEST(SideThread, RunsTheWorkAwayFromTheCallerAndIsWaitedFor) {
    cpu_set_t allowed;
    ASSERT_EQ(::sched_getaffinity(0, sizeof allowed, &allowed), 0);
    std::atomic<bool> done = false;
    cpu_set_t threadProcessors;
    CPU_ZERO(&threadProcessors);
    {
        kit::SideThread thread([&] {
            ::sched_getaffinity(0, sizeof threadProcessors, &threadProcessors);
            done = true;
        });
        EXPECT_TRUE(thread.Joinable());
    }  // the destructor waits
    EXPECT_TRUE(done);
    // The processor the caller was on when the thread started is the one left out.
    EXPECT_EQ(CPU_COUNT(&threadProcessors), CPU_COUNT(&allowed) > 1 ? CPU_COUNT(&allowed) - 1 : 1);
}

TEST(SideThread, MovedThreadIsJoinedOnceByItsNewOwner) {
    std::atomic<int> runs = 0;
    kit::SideThread first([&] { ++runs; });
    kit::SideThread second = std::move(first);
    EXPECT_FALSE(first.Joinable());
    EXPECT_TRUE(second.Joinable());
    second.Join();
    EXPECT_FALSE(second.Joinable());
    EXPECT_EQ(runs, 1);
}

}  // namespace
