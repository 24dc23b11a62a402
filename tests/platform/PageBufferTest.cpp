// Page-mapped buffers: zeroed memory of the asked size on either side of the mapping minimum,
// pages given back to the system when a large one goes, and ownership that moves; the whole
// pages of a range given back while the memory stays.
#include "platform/PageBuffer.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

namespace {

using platform::kPageBufferMinimum;
using platform::PageBuffer;

// Whether the page holding address is mapped in this process.
bool PageMapped(const void* address)
{
    const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    unsigned char resident = 0;
    void* start = reinterpret_cast<void*>(uintptr_t(address) / page * page);
    return mincore(start, 1, &resident) == 0 || errno != ENOMEM;
}

TEST(PageBufferTest, ZeroedAndWritableOnBothSidesOfTheMinimum)
{
    for (size_t size :
         {size_t(1), kPageBufferMinimum - 1, kPageBufferMinimum, 3 * kPageBufferMinimum + 7}) {
        SCOPED_TRACE(size);
        PageBuffer buffer(size);
        ASSERT_TRUE(buffer);
        EXPECT_EQ(buffer.size(), size);
        EXPECT_EQ(buffer.Mapped(), size >= kPageBufferMinimum);
        EXPECT_TRUE(
            std::all_of(buffer.get(), buffer.get() + size, [](uint8_t b) { return b == 0; }));
        buffer.get()[0] = 1;
        buffer.get()[size - 1] = 2;
        EXPECT_EQ(buffer.get()[size - 1], 2);
    }
    EXPECT_FALSE(PageBuffer(0));
    EXPECT_EQ(PageBuffer(0).size(), 0u);
}

TEST(PageBufferTest, ALargeBuffersPagesGoBackWithIt)
{
    const uint8_t* first = nullptr;
    const uint8_t* last = nullptr;
    {
        PageBuffer buffer(4 * kPageBufferMinimum);
        ASSERT_TRUE(buffer.Mapped());
        std::fill(buffer.get(), buffer.get() + buffer.size(), uint8_t(0xA5));
        first = buffer.get();
        last = buffer.get() + buffer.size() - 1;
        EXPECT_TRUE(PageMapped(first));
        EXPECT_TRUE(PageMapped(last));
    }
    EXPECT_FALSE(PageMapped(first));
    EXPECT_FALSE(PageMapped(last));
}

TEST(PageBufferTest, MovesHandTheMemoryOverOnce)
{
    for (size_t size : {size_t(100), 2 * kPageBufferMinimum}) {
        SCOPED_TRACE(size);
        PageBuffer a(size);
        uint8_t* data = a.get();
        PageBuffer b(std::move(a));
        EXPECT_FALSE(a);
        EXPECT_EQ(a.size(), 0u);
        EXPECT_EQ(b.get(), data);
        PageBuffer c(16);
        c = std::move(b); // c's own memory is released, b's taken over
        EXPECT_FALSE(b);
        EXPECT_EQ(c.get(), data);
        EXPECT_EQ(c.size(), size);
        std::vector<PageBuffer> held;
        held.push_back(std::move(c));
        EXPECT_EQ(held.front().get(), data);
    }
}

// Only the pages wholly inside the range go: they come back as zeros, and the bytes of the
// pages the range only shares keep their values.
TEST(PageBufferTest, ReleasingARangeGivesBackOnlyItsWholePages)
{
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    PageBuffer buffer(std::max(6 * page, kPageBufferMinimum)); // mapped: page-aligned
    ASSERT_TRUE(buffer.Mapped());
    uint8_t* base = buffer.get();
    std::fill(base, base + buffer.size(), uint8_t(0x5A));
    platform::ReleaseWholePages(base + page + 8, 3 * page); // pages 2 and 3 whole, 1 and 4 shared
    std::vector<unsigned char> resident(6);
    ASSERT_EQ(mincore(base, 6 * page, resident.data()), 0);
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const bool released = i == 2 || i == 3;
        EXPECT_EQ(resident[i] & 1, released ? 0 : 1);
        EXPECT_EQ(base[i * page], released ? 0 : 0x5A);
        EXPECT_EQ(base[i * page + page - 1], released ? 0 : 0x5A);
    }
    platform::ReleaseWholePages(base + 10, page - 20); // inside one page: nothing goes
    EXPECT_EQ(base[10], 0x5A);
}

} // namespace
