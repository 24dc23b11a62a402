// Pool ids: key sequence of fresh pools, reuse after free, stale lookups, iteration and restore.
#include "game/board/SavedGame.h"
#include "game/effects/DataArraySync.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using ZelLib::DataArray;

namespace {

struct Tracked {
    static std::vector<int>* sDestroyed;
    int mValue = 7; // proves the constructor ran after the slot was cleared
    int mTag;
    ~Tracked()
    {
        if (sDestroyed != nullptr)
            sDestroyed->push_back(mTag);
    }
};
std::vector<int>* Tracked::sDestroyed = nullptr;

struct Plain {
    int mA;
    int mB;
};

uint32_t Key(uint32_t id) { return id >> 16; }
uint32_t Index(uint32_t id) { return id & 0xFFFF; }

} // namespace

TEST(DataArrayTest, FirstKeysComeFromTheName)
{
    struct Case {
        const char* name;
        uint32_t key;
    } cases[] = {
        {"attachments", 0xD474}, // only the second and third characters matter
        {"particle systems", 0xD172},
        {"particles", 0xD172},
        {"zombies", 0xDF6D},
        {"ab", 0xD200},
        {"", 0xD000},
        {nullptr, 0xD000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZelLib::DataArrayFirstKey(c.name), c.key) << (c.name ? c.name : "(null)");
}

TEST(DataArrayTest, FreshPoolIdSequenceAndReuse)
{
    DataArray<Plain> pool;
    pool.DataArrayInitialize(8, "attachments");
    std::vector<uint32_t> ids;
    for (int i = 0; i < 5; ++i)
        ids.push_back(pool.DataArrayGetID(pool.DataArrayAlloc()));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Key(ids[i]), 0xD474u + i);
        EXPECT_EQ(Index(ids[i]), uint32_t(i));
    }
    EXPECT_EQ(pool.mLiveCount, 5u);

    // Last freed, first reused; then the mark grows again.
    pool.DataArrayFree(pool.DataArrayTryToGet(ids[3]));
    pool.DataArrayFree(pool.DataArrayTryToGet(ids[1]));
    EXPECT_EQ(pool.DataArrayTryToGet(ids[1]), nullptr);
    EXPECT_EQ(pool.DataArrayTryToGet(ids[3]), nullptr);
    uint32_t a = pool.DataArrayGetID(pool.DataArrayAlloc());
    uint32_t b = pool.DataArrayGetID(pool.DataArrayAlloc());
    uint32_t c = pool.DataArrayGetID(pool.DataArrayAlloc());
    EXPECT_EQ(Index(a), 1u);
    EXPECT_EQ(Index(b), 3u);
    EXPECT_EQ(Index(c), 5u);
    EXPECT_EQ(Key(a), 0xD474u + 5);
    EXPECT_EQ(Key(c), 0xD474u + 7);
    // The old ids of the reused slots stay stale; the new ones resolve.
    EXPECT_EQ(pool.DataArrayTryToGet(ids[1]), nullptr);
    EXPECT_NE(pool.DataArrayTryToGet(a), nullptr);
    EXPECT_EQ(pool.DataArrayGet(ids[1]), pool.DataArrayTryToGet(a)); // no key check
}

TEST(DataArrayTest, LookupsThatFindNothing)
{
    DataArray<Plain> empty;
    EXPECT_EQ(empty.DataArrayTryToGet(0xD0000000u), nullptr);

    DataArray<Plain> pool;
    pool.DataArrayInitialize(4, "coins");
    uint32_t first = (ZelLib::DataArrayFirstKey("coins") << 16) | 0;
    // Never-used slots lie beyond the mark, so even the id the first allocation will get is absent.
    EXPECT_EQ(pool.DataArrayTryToGet(first), nullptr);
    EXPECT_EQ(pool.DataArrayTryToGet(first | 3), nullptr);
    uint32_t id = pool.DataArrayGetID(pool.DataArrayAlloc());
    EXPECT_EQ(id, first);
    EXPECT_EQ(pool.DataArrayTryToGet(0), nullptr);
    EXPECT_EQ(pool.DataArrayTryToGet((id & 0xFFFF0000u) | 4), nullptr); // beyond the slots
    EXPECT_EQ(pool.DataArrayTryToGet((id & 0xFFFF0000u) | 0xFFFF), nullptr);
    EXPECT_EQ(pool.DataArrayTryToGet(id + 0x10000), nullptr); // wrong key
    // A freed slot's free-list link must not pass for an id without a key.
    pool.DataArrayAlloc();
    pool.DataArrayFree(pool.DataArrayTryToGet(id));
    EXPECT_EQ(pool.DataArrayTryToGet(pool.mSlots[0].mID), nullptr);
    // The storage is not cleared: a slot beyond the mark may hold an earlier owner's bytes, and
    // an id among them is not found.
    pool.mSlots[3].mID = first | 3;
    EXPECT_EQ(pool.DataArrayTryToGet(first | 3), nullptr);
}

TEST(DataArrayTest, KeyWrapsPastFFFFToOne)
{
    DataArray<Plain> pool;
    pool.DataArrayInitialize(2, "abc");
    pool.mNextKey = 0xFFFF;
    Plain* p = pool.DataArrayAlloc();
    EXPECT_EQ(Key(pool.DataArrayGetID(p)), 0xFFFFu);
    pool.DataArrayFree(p);
    EXPECT_EQ(Key(pool.DataArrayGetID(pool.DataArrayAlloc())), 1u);
}

TEST(DataArrayTest, FullPoolYieldsNull)
{
    DataArray<Plain> pool;
    pool.DataArrayInitialize(3, "dozimowers");
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(pool.DataArrayAlloc(), nullptr);
    uint32_t key = pool.mNextKey;
    EXPECT_EQ(pool.DataArrayAlloc(), nullptr);
    EXPECT_EQ(pool.mLiveCount, 3u);
    EXPECT_EQ(pool.mHighWaterMark, 3u);
    EXPECT_EQ(pool.mNextKey, key);
    pool.DataArrayFree(pool.DataArrayGet(1));
    Plain* again = pool.DataArrayAlloc();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Index(pool.DataArrayGetID(again)), 1u);

    DataArray<Plain> none; // never initialised: no storage at all
    EXPECT_EQ(none.DataArrayAlloc(), nullptr);
}

TEST(DataArrayTest, AllocationClearsThenConstructs)
{
    DataArray<Plain> plain;
    plain.DataArrayInitialize(1, "dozimowers");
    Plain* p = plain.DataArrayAlloc();
    p->mA = 11;
    p->mB = 12;
    plain.DataArrayFree(p);
    p = plain.DataArrayAlloc();
    EXPECT_EQ(p->mA, 0);
    EXPECT_EQ(p->mB, 0);

    DataArray<Tracked> tracked;
    tracked.DataArrayInitialize(1, "reanims");
    Tracked* t = tracked.DataArrayAlloc();
    EXPECT_EQ(t->mValue, 7);
    EXPECT_EQ(t->mTag, 0);
}

TEST(DataArrayTest, IterationVisitsLiveSlotsInOrder)
{
    DataArray<Plain> pool;
    pool.DataArrayInitialize(16, "plants");
    for (int i = 0; i < 5; ++i)
        pool.DataArrayAlloc()->mA = i;
    pool.DataArrayFree(pool.DataArrayGet(2));

    std::vector<int> seen;
    Plain* p = nullptr;
    while (pool.IterateNext(p)) {
        seen.push_back(p->mA);
        if (p->mA == 1)
            pool.DataArrayAlloc()->mA = 8; // takes free slot 2, ahead of the cursor: visited
        if (p->mA == 3)
            pool.DataArrayAlloc()->mA = 9; // at the mark: visited later in the same pass
        if (p->mA == 4) {
            pool.DataArrayFree(p);         // freeing the current item inside the loop is safe
            pool.DataArrayAlloc()->mA = 7; // reuses slot 4, behind the cursor: not visited
        }
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 8, 3, 4, 9}));
    seen.clear();
    p = nullptr;
    while (pool.IterateNext(p))
        seen.push_back(p->mA);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 8, 3, 7, 9}));
}

TEST(DataArrayTest, FreeAllAndDispose)
{
    std::vector<int> destroyed;
    Tracked::sDestroyed = &destroyed;
    {
        DataArray<Tracked> pool;
        pool.DataArrayDispose(); // no storage: nothing happens
        pool.DataArrayInitialize(8, "trails");
        for (int i = 0; i < 4; ++i)
            pool.DataArrayAlloc()->mTag = i;
        uint32_t old = pool.DataArrayGetID(pool.DataArrayGet(0));
        pool.DataArrayFree(pool.DataArrayGet(1));
        pool.DataArrayFree(pool.DataArrayGet(1)); // second free is ignored
        EXPECT_EQ(pool.mLiveCount, 3u);
        pool.DataArrayFreeAll();
        EXPECT_EQ(destroyed, (std::vector<int>{1, 0, 2, 3}));
        EXPECT_EQ(pool.mLiveCount, 0u);
        EXPECT_EQ(pool.mHighWaterMark, 0u);
        // Slot 0 again, with the key continuing the sequence: older ids stay stale.
        Tracked* t = pool.DataArrayAlloc();
        t->mTag = 10;
        uint32_t id = pool.DataArrayGetID(t);
        EXPECT_EQ(Index(id), 0u);
        EXPECT_EQ(Key(id), ZelLib::DataArrayFirstKey("trails") + 4);
        EXPECT_EQ(pool.DataArrayTryToGet(old), nullptr);
        pool.DataArrayDispose();
        pool.DataArrayDispose();
        EXPECT_EQ(pool.mSlots, nullptr);
        EXPECT_EQ(pool.mName, nullptr);
        EXPECT_EQ(destroyed.back(), 10);
        pool.DataArrayInitialize(2, "trails");
        pool.DataArrayAlloc()->mTag = 20;
    }
    EXPECT_EQ(destroyed.back(), 20); // the destructor disposes
    Tracked::sDestroyed = nullptr;
}

TEST(DataArrayTest, StoredFormRoundTripAndRejection)
{
    DataArray<Plain> source;
    source.DataArrayInitialize(8, "griditems");
    for (int i = 0; i < 4; ++i)
        source.DataArrayAlloc()->mA = 100 + i;
    uint32_t id3 = source.DataArrayGetID(source.DataArrayGet(3));
    source.DataArrayFree(source.DataArrayGet(1));
    std::vector<unsigned char> bytes(
        static_cast<const unsigned char*>(source.DataArrayStoredBytes()),
        static_cast<const unsigned char*>(source.DataArrayStoredBytes()) +
            source.DataArrayStoredByteCount());
    EXPECT_EQ(bytes.size(), 4 * sizeof(DataArray<Plain>::DataArrayItem));

    DataArray<Plain> restored;
    restored.DataArrayInitialize(8, "griditems");
    restored.DataArrayAlloc();
    uint32_t nextKey = restored.mNextKey;
    ASSERT_TRUE(restored.DataArrayRestore(source.mFreeListHead, source.mHighWaterMark,
                                          source.mLiveCount, bytes.data(), bytes.size()));
    EXPECT_EQ(restored.mLiveCount, 3u);
    EXPECT_EQ(restored.mNextKey, nextKey); // the key counter is not part of the stored form
    ASSERT_NE(restored.DataArrayTryToGet(id3), nullptr);
    EXPECT_EQ(restored.DataArrayTryToGet(id3)->mA, 103);
    std::vector<int> seen;
    Plain* p = nullptr;
    while (restored.IterateNext(p))
        seen.push_back(p->mA);
    EXPECT_EQ(seen, (std::vector<int>{100, 102, 103}));
    EXPECT_EQ(Index(restored.DataArrayGetID(restored.DataArrayAlloc())), 1u); // free list intact

    // Images that would let a later allocation overwrite a live slot or run off the storage.
    auto withId = [&](uint32_t slot, uint32_t word) {
        std::vector<unsigned char> b = bytes;
        std::memcpy(b.data() + slot * sizeof(DataArray<Plain>::DataArrayItem) +
                        offsetof(DataArray<Plain>::DataArrayItem, mID),
                    &word, 4);
        return b;
    };
    struct Bad {
        const char* why;
        uint32_t head, mark, live;
        std::vector<unsigned char> b;
    } bad[] = {
        {"mark beyond slots", 1, 9, 3, bytes},
        {"head beyond mark", 5, 4, 3, bytes},
        {"live count wrong", 1, 4, 2, bytes},
        {"byte count wrong", 1, 3, 3, bytes},
        {"free link to a live slot", 1, 4, 3, withId(1, 2)},
        {"free link past the mark", 1, 4, 3, withId(1, 7)},
        {"free link loops", 1, 4, 3, withId(1, 1)},
        {"id names another slot", 1, 4, 3, withId(3, id3 - 1)},
    };
    DataArray<Plain> target;
    target.DataArrayInitialize(8, "griditems");
    target.DataArrayAlloc()->mA = 55;
    for (const auto& c : bad) {
        EXPECT_FALSE(target.DataArrayRestore(c.head, c.mark, c.live, c.b.data(), c.b.size()))
            << c.why;
        EXPECT_EQ(target.mLiveCount, 1u) << c.why;
        EXPECT_EQ(target.DataArrayGet(0)->mA, 55) << c.why;
    }
}

// Plain's stored fields: its two ints, little-endian.
void WritePlain(Plain& item, std::vector<unsigned char>& out)
{
    for (int v : {item.mA, item.mB})
        for (int i = 0; i < 4; ++i)
            out.push_back((unsigned char)(uint32_t(v) >> (8 * i)));
}

bool ReadPlain(Plain& item, const unsigned char* data, size_t size)
{
    if (size != 8)
        return false;
    std::memcpy(&item.mA, data, 4);
    std::memcpy(&item.mB, data + 4, 4);
    return item.mB >= 0;
}

TEST(DataArrayTest, StoredFormHoldsEachItemsFieldsAndItsId)
{
    DataArray<Plain> source;
    source.DataArrayInitialize(1024, "projectiles");
    for (int i = 0; i < 6; ++i)
        source.DataArrayAlloc()->mB = i * 10;
    source.DataArrayFree(source.DataArrayGet(4));
    source.DataArrayFree(source.DataArrayGet(0));
    uint32_t id5 = source.DataArrayGetID(source.DataArrayGet(5));

    SaveGameContext out;
    ZelLib::DataArraySyncWrite(source, out, 8, WritePlain);
    const std::vector<unsigned char>& file = out.mBuffer;
    ASSERT_EQ(file.size(), 16 + 6 * (8 + 4u));
    EXPECT_EQ(file[0], 0);                // free-list head: slot 0, freed last
    EXPECT_EQ(file[4], 6);                // used count
    EXPECT_EQ(file[8], 4);                // live count
    EXPECT_EQ(file[12], 72);              // the block's length
    EXPECT_EQ(file[16 + 5 * 12 + 4], 50); // slot 5: its mB, then its id
    EXPECT_EQ(file[16 + 5 * 12 + 8], id5 & 0xFF);

    auto read = [&](DataArray<Plain>& pool, std::vector<unsigned char> bytes) {
        SaveGameContext in(std::move(bytes));
        ZelLib::DataArrayImage<Plain> image;
        return ZelLib::DataArraySyncRead(pool.mSlotCount, in, 8, ReadPlain, image) && !in.mFailed &&
               ZelLib::DataArrayTake(pool, image);
    };
    DataArray<Plain> restored;
    restored.DataArrayInitialize(1024, "projectiles");
    ASSERT_TRUE(read(restored, file));
    ASSERT_NE(restored.DataArrayTryToGet(id5), nullptr);
    EXPECT_EQ(restored.DataArrayTryToGet(id5)->mB, 50);
    EXPECT_EQ(restored.mLiveCount, 4u);
    EXPECT_EQ(Index(restored.DataArrayGetID(restored.DataArrayAlloc())), 0u);
    EXPECT_EQ(Index(restored.DataArrayGetID(restored.DataArrayAlloc())), 4u);
    EXPECT_EQ(Index(restored.DataArrayGetID(restored.DataArrayAlloc())), 6u);

    // Truncated anywhere, an item out of range, or read into a smaller pool: refused, pool
    // untouched.
    std::vector<unsigned char> negative = file;
    negative[16 + 12 + 7] = 0x80;
    for (const std::vector<unsigned char>& bad :
         {std::vector<unsigned char>(), std::vector<unsigned char>(file.begin(), file.begin() + 7),
          std::vector<unsigned char>(file.begin(), file.begin() + 15),
          std::vector<unsigned char>(file.begin(), file.end() - 1), negative}) {
        DataArray<Plain> target;
        target.DataArrayInitialize(1024, "projectiles");
        EXPECT_FALSE(read(target, bad)) << bad.size();
        EXPECT_EQ(target.mHighWaterMark, 0u) << bad.size();
    }
    DataArray<Plain> small;
    small.DataArrayInitialize(4, "projectiles");
    EXPECT_FALSE(read(small, file));
}
