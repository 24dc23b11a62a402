// Block allocator order and reuse, the global allocator table, and list operations.
#include "game/effects/ZelList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <random>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

template<typename T> std::vector<T> Values(const ZelList<T>& list)
{
    std::vector<T> out;
    for (ZelListIterator it = list.GetHeadIter(); it != nullptr;)
        out.push_back(list.GetNextIter(it));
    return out;
}

// The global table is process-wide; each test that fills it starts and ends empty.
struct GlobalTable : ::testing::Test {
    void SetUp() override { FreeGlobalAllocators(); }
    void TearDown() override { FreeGlobalAllocators(); }
};

} // namespace

TEST(ZelAllocatorTest, HandsOutFromTheTopAndReusesLastFreedFirst)
{
    ZelAllocator a;
    a.Initialize(4, 12);
    ASSERT_NE(a.mBlockList, nullptr); // one block already
    void* block = a.mBlockList;
    std::vector<uintptr_t> got;
    for (int i = 0; i < 4; ++i)
        got.push_back(reinterpret_cast<uintptr_t>(a.Alloc(12)));
    for (int i = 1; i < 4; ++i)
        EXPECT_LT(got[i], got[i - 1]);
    EXPECT_EQ(a.mBlockList, block);
    void* fifth = a.Alloc(12);
    EXPECT_NE(a.mBlockList, block); // a second block was added
    EXPECT_NE(fifth, nullptr);
    EXPECT_EQ(a.mAllocatedCount, 5);

    void* A = reinterpret_cast<void*>(got[0]);
    void* B = reinterpret_cast<void*>(got[1]);
    std::memset(A, 0xAB, 12);
    std::memset(B, 0xCD, 12);
    a.Free(A, 12);
    a.Free(B, 12);
    EXPECT_EQ(a.mAllocatedCount, 3);
    auto* b2 = static_cast<unsigned char*>(a.Alloc(12));
    auto* a2 = static_cast<unsigned char*>(a.Alloc(12));
    EXPECT_EQ(b2, B);
    EXPECT_EQ(a2, A);
    for (int i = 0; i < 12; ++i)
        ASSERT_EQ(a2[i] | b2[i], 0) << i; // freed dirty, handed out clean

    a.FreeAll();
    EXPECT_EQ(a.mAllocatedCount, 0);
    EXPECT_EQ(a.mBlockList, nullptr);
    EXPECT_NE(a.Alloc(12), nullptr); // grows a fresh block of the same shape
    EXPECT_EQ(a.mGrowCount, 4);
    EXPECT_EQ(a.mElementSize, 12);
    // Asking to clear more than an element never writes past it.
    EXPECT_NE(a.Alloc(1 << 20), nullptr);
    a.Dispose();
}

// Every element's address in the order an allocator whose blocks were threaded whole onto the
// front of its free list would hand them out, against the allocator itself, over a random run
// of allocations and frees with an extra block added while elements still wait.
TEST(ZelAllocatorTest, HandsOutInTheOrderOfWholeThreadedBlocks)
{
    ZelAllocator a;
    a.Initialize(5, 24);
    const size_t stride = 32; // 24 rounded up to the maximal alignment
    std::deque<void*> model;  // the free list of whole threaded blocks, front first
    auto threadBlock = [&](void* block) {
        for (int i = 0; i < 5; ++i)
            model.push_front(static_cast<unsigned char*>(block) + 16 + stride * i);
    };
    threadBlock(a.mBlockList);
    std::vector<void*> live;
    std::mt19937 random(7);
    for (int step = 0; step < 400; ++step) {
        if (step == 3 || step == 250) { // a block added by hand, elements still waiting
            a.Grow();
            threadBlock(a.mBlockList);
        }
        if (live.empty() || random() % 3 != 0) {
            void* got = a.Alloc(24);
            if (model.empty())
                threadBlock(a.mBlockList); // Alloc grew
            ASSERT_EQ(got, model.front()) << step;
            model.pop_front();
            live.push_back(got);
        } else {
            const size_t k = random() % live.size();
            a.Free(live[k], 24);
            model.push_front(live[k]);
            live.erase(live.begin() + long(k));
        }
    }
    EXPECT_EQ(a.mAllocatedCount, int(live.size()));
    a.Dispose();
}

// A block's elements cost memory only once handed out: a large block is mapped, and its pages
// stay untouched until their elements are used.
TEST(ZelAllocatorTest, ABlocksUnusedElementsStayUntouched)
{
    const long page = sysconf(_SC_PAGESIZE);
    const int elementSize = int(page) * 4;
    ZelAllocator a;
    a.Initialize(64, elementSize); // a 1 MiB block where pages are 4 KiB
    a.Alloc(elementSize);
    auto* block = static_cast<unsigned char*>(a.mBlockList);
    const size_t pages = size_t(elementSize) * 64 / size_t(page);
    std::vector<unsigned char> resident(pages + 2);
    auto* start =
        reinterpret_cast<unsigned char*>(reinterpret_cast<uintptr_t>(block) & ~uintptr_t(page - 1));
    ASSERT_EQ(mincore(start, pages * size_t(page), resident.data()), 0);
    size_t touched = 0;
    for (size_t i = 0; i < pages; ++i)
        touched += resident[i] & 1;
    EXPECT_LE(touched, 8u) << "of " << pages; // the header's page and the element handed out
    a.Dispose();
}

// An element that spans pages keeps only its link's page while it waits for reuse; the free
// list still runs through the freed elements, and each comes back cleared.
TEST(ZelAllocatorTest, AFreedElementGivesBackAllButItsLinksPage)
{
    const long page = sysconf(_SC_PAGESIZE);
    const int elementSize = int(page) * 4;
    ZelAllocator a;
    a.Initialize(8, elementSize);
    auto* block = static_cast<unsigned char*>(a.mBlockList);
    auto* start =
        reinterpret_cast<unsigned char*>(reinterpret_cast<uintptr_t>(block) & ~uintptr_t(page - 1));
    // The pages the block reaches into, and no further: past its end may be unmapped.
    const size_t blockEnd = size_t(block - start) + 16 + size_t(elementSize) * 8;
    const size_t pages = (blockEnd + size_t(page) - 1) / size_t(page);
    auto residentPages = [&] {
        std::vector<unsigned char> resident(pages);
        EXPECT_EQ(mincore(start, pages * size_t(page), resident.data()), 0);
        size_t count = 0;
        for (unsigned char r : resident)
            count += r & 1;
        return count;
    };
    std::vector<unsigned char*> elements;
    for (int i = 0; i < 8; ++i) {
        elements.push_back(static_cast<unsigned char*>(a.Alloc(elementSize)));
        std::memset(elements.back(), 0xA5, size_t(elementSize));
    }
    const size_t used = residentPages();
    EXPECT_GE(used, 32u);
    for (unsigned char* element : elements)
        a.Free(element, elementSize);
    // Of the five pages each element reaches into, the three wholly its own after the link go.
    EXPECT_LE(residentPages(), used - 8 * 3);
    for (int i = 7; i >= 0; --i) {
        auto* again = static_cast<unsigned char*>(a.Alloc(elementSize));
        ASSERT_EQ(again, elements[size_t(i)]) << i; // the free list is whole
        ASSERT_TRUE(std::all_of(again, again + elementSize, [](unsigned char b) { return b == 0; }))
            << i;
    }
    a.Dispose();
}

TEST_F(GlobalTable, FindReturnsOneAllocatorPerSize)
{
    ZelAllocator* a = FindGlobalAllocator(40);
    EXPECT_EQ(FindGlobalAllocator(40), a);
    ZelAllocator* b = FindGlobalAllocator(96);
    EXPECT_NE(b, a);
    EXPECT_EQ(gNumGobalAllocators, 2);
    EXPECT_EQ(b->mGrowCount, 16);
    EXPECT_EQ(b->mElementSize, 96);

    ZelList<uint32_t> list; // no allocator of its own
    list.AddHead(5);
    EXPECT_EQ(list.mAllocator, FindGlobalAllocator(sizeof(ZelListNode<uint32_t>)));
    list.RemoveAll();
}

TEST_F(GlobalTable, FullTableStopsWithAMessage)
{
    for (int i = 0; i < kMaxGlobalAllocators; ++i)
        FindGlobalAllocator(8 + i);
    EXPECT_EQ(FindGlobalAllocator(8), &gGobalAllocators[0]); // existing sizes still resolve
    // The message goes to standard output; the death test reads standard error.
    EXPECT_DEATH(
        {
            dup2(2, 1);
            FindGlobalAllocator(4000);
        },
        "all 128 allocators in use");
}

TEST_F(GlobalTable, SharedAllocatorSurvivesTwoThreads)
{
    // The loading thread and the main thread both build lists on the node-size allocator.
    auto work = [] {
        for (int round = 0; round < 200; ++round) {
            ZelList<uint32_t> list;
            for (uint32_t i = 0; i < 50; ++i)
                list.AddTail(i);
            uint32_t sum = 0;
            while (!list.IsEmpty())
                sum += list.RemoveHead();
            ASSERT_EQ(sum, 49u * 50u / 2u);
        }
    };
    std::thread other(work);
    work();
    other.join();
    EXPECT_EQ(FindGlobalAllocator(sizeof(ZelListNode<uint32_t>))->mAllocatedCount, 0);
}

TEST(ZelListTest, OrderRemovalAndFind)
{
    ZelAllocator nodes;
    nodes.Initialize(1024, sizeof(ZelListNode<uint32_t>));
    {
        ZelList<uint32_t> tail(&nodes);
        ZelList<uint32_t> head;
        head.SetAllocator(&nodes);
        for (uint32_t v : {1u, 2u, 3u}) {
            tail.AddTail(v);
            head.AddHead(v);
        }
        EXPECT_EQ(Values(tail), (std::vector<uint32_t>{1, 2, 3}));
        EXPECT_EQ(Values(head), (std::vector<uint32_t>{3, 2, 1}));
        EXPECT_EQ(head.GetHead(), 3u);
        EXPECT_EQ(nodes.mAllocatedCount, 6);

        // Removing the last node makes its predecessor the tail.
        ZelListIterator last = tail.Find(3);
        EXPECT_EQ(tail.RemoveAt(last), nullptr);
        EXPECT_EQ(tail.mTail->mValue, 2u);
        EXPECT_EQ(tail.mTail->mNext, nullptr);
        tail.AddTail(4);
        EXPECT_EQ(Values(tail), (std::vector<uint32_t>{1, 2, 4}));
        // Removing the head in the middle of a walk continues with the next node.
        ZelListIterator next = tail.RemoveAt(tail.GetHeadIter());
        EXPECT_EQ(static_cast<ZelListNode<uint32_t>*>(next)->mValue, 2u);
        EXPECT_EQ(tail.mHead->mPrev, nullptr);

        // Find returns the node nearer the head for a value held twice.
        tail.AddTail(2);
        EXPECT_EQ(tail.Find(2), tail.GetHeadIter());
        EXPECT_EQ(tail.Find(99), nullptr);
        EXPECT_EQ(tail.GetSize(), 3);

        ZelList<uint32_t> one(&nodes);
        one.AddTail(7);
        one.RemoveAt(one.GetHeadIter());
        EXPECT_EQ(one.mHead, nullptr);
        EXPECT_EQ(one.mTail, nullptr);
        EXPECT_TRUE(one.IsEmpty());
        one.AddHead(8);
        EXPECT_EQ(one.RemoveHead(), 8u);
        EXPECT_EQ(one.mTail, nullptr);
    }
    EXPECT_EQ(nodes.mAllocatedCount, 0); // destructors gave every node back
    nodes.FreeAll();
}
