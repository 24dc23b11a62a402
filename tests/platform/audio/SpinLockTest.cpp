/*
 * Checks the spin lock's exclusion, on one thread through Try and then with four threads, and the
 * atomic helpers that post a request with OR and take it back by bit number.
 */
#include "platform/audio/SpinLock.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace platform {
namespace {

TEST(SpinLockTest, TryFailsWhileHeldAndLockExcludes)
{
    SpinLock lock;
    ASSERT_TRUE(lock.Try());
    EXPECT_FALSE(lock.Try());
    lock.Unlock();
    EXPECT_TRUE(lock.Try());
    lock.Unlock();

    int counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 20000; ++i) {
                lock.Lock();
                // A plain int: without exclusion two threads could read the same value and lose an
                // increment.
                ++counter;
                lock.Unlock();
            }
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(counter, 80000);
}

TEST(SpinLockTest, TestAndClearNumbersBitsFromTheTopOfTheFirstByte)
{
    // Request values posted with OR and the bit numbers that take them back.
    const struct {
        // Bit b is the mask 0x80 >> (b % 8) in byte b / 8, counted from the lowest byte: 0x04 is
        // bit 5, 0x8000 bit 8.
        uint32_t value, bit;
    } rows[] = {{0x80, 0}, {0x40, 1}, {0x20, 2}, {0x10, 3},
                {0x08, 4}, {0x04, 5}, {0x01, 7}, {0x8000, 8}};
    for (const auto& row : rows) {
        std::atomic<uint32_t> word{0};
        EXPECT_EQ(AtomicOr32Barrier(row.value, word), row.value);
        AtomicOr32Barrier(0x100000, word); // an unrelated bit stays
        EXPECT_TRUE(AtomicTestAndClearBarrier(row.bit, word)) << row.bit;
        EXPECT_FALSE(AtomicTestAndClearBarrier(row.bit, word)) << row.bit;
        EXPECT_EQ(word.load(), 0x100000u);
    }
}

} // namespace
} // namespace platform
