// Fixed-size object pool addressed by 32-bit ids: a 16-bit generation key above a 16-bit slot
// index, so an id held for a freed object stops matching once its slot is reused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>

namespace ZelLib {

// First generation key of a pool: derived from the name so different pools hand out different
// ids. Names shorter than three characters use zeros for the missing ones.
uint32_t DataArrayFirstKey(const char* name);

// Validates a stored pool image (counters and slot id words) before it replaces a pool's
// contents. The id word of slot i is at slots + i * slotSize + idOffset. False when any counter
// or free-list link points outside the image or the free list does not match the live slots.
bool DataArrayStoredFormValid(uint32_t freeListHead, uint32_t highWaterMark, uint32_t liveCount,
                              uint32_t slotCount, const unsigned char* slots, size_t slotSize,
                              size_t idOffset);

template<typename T> class DataArray {
public:
    // A slot is the item's bytes followed by its id word; saved battles store slots byte for byte.
    struct DataArrayItem {
        alignas(T) unsigned char mItem[sizeof(T)];
        uint32_t mID;
    };

    static constexpr uint32_t MAX_SLOTS = 0x10000;
    static constexpr uint32_t KEY_SHIFT = 16;
    static constexpr uint32_t INDEX_MASK = 0xFFFF;

    DataArrayItem* mSlots = nullptr;
    uint32_t mHighWaterMark = 0; // slots at or above it have never been live since the last FreeAll
    uint32_t mSlotCount = 0;
    uint32_t mFreeListHead = 0; // equals mHighWaterMark when no freed slot waits below it
    uint32_t mLiveCount = 0;
    uint32_t mNextKey = 1;
    const char* mName = nullptr;

    DataArray() = default;
    DataArray(const DataArray&) = delete;
    DataArray& operator=(const DataArray&) = delete;
    ~DataArray() { DataArrayDispose(); }

    // Storage is left uncleared, so a pool's pages are touched only as its slots are first used;
    // lookups never read a slot beyond the mark. At most 65536 slots fit the id's index bits; a
    // larger count is cut to that.
    void DataArrayInitialize(uint32_t slotCount, const char* name)
    {
        DataArrayDispose();
        if (slotCount > MAX_SLOTS)
            slotCount = MAX_SLOTS;
        mSlots = new DataArrayItem[slotCount];
        mSlotCount = slotCount;
        mName = name;
        mNextKey = DataArrayFirstKey(name);
    }

    // Null when every slot is in use: nothing is written past the storage.
    T* DataArrayAlloc()
    {
        uint32_t index;
        if (mFreeListHead == mHighWaterMark) {
            if (mHighWaterMark >= mSlotCount)
                return nullptr;
            index = mHighWaterMark++;
            mFreeListHead = mHighWaterMark;
        } else {
            index = mFreeListHead;
            mFreeListHead = mSlots[index].mID;
        }
        DataArrayItem& slot = mSlots[index];
        std::memset(slot.mItem, 0, sizeof(T));
        slot.mID = (mNextKey << KEY_SHIFT) | index;
        if (++mNextKey == MAX_SLOTS)
            mNextKey = 1;
        ++mLiveCount;
        if constexpr (std::is_trivially_default_constructible_v<T>)
            return reinterpret_cast<T*>(slot.mItem);
        else
            return new (slot.mItem) T();
    }

    // Freeing an item that is not live (a second free) is ignored rather than corrupting the
    // free list.
    void DataArrayFree(T* item)
    {
        DataArrayItem* slot = SlotOf(item);
        if (slot->mID < MAX_SLOTS)
            return;
        item->~T();
        uint32_t index = slot->mID & INDEX_MASK;
        slot->mID = mFreeListHead;
        mFreeListHead = index;
        --mLiveCount;
    }

    void DataArrayFreeAll()
    {
        T* item = nullptr;
        while (IterateNext(item))
            DataArrayFree(item);
        mHighWaterMark = 0;
        mFreeListHead = 0;
    }

    void DataArrayDispose()
    {
        if (mSlots == nullptr)
            return;
        DataArrayFreeAll();
        delete[] mSlots;
        mSlots = nullptr;
        mHighWaterMark = 0;
        mSlotCount = 0;
        mFreeListHead = 0;
        mLiveCount = 0;
        mName = nullptr;
    }

    // Null for id 0, a key part of 0, an index at or beyond the mark, or an id whose slot was
    // freed or reused since.
    T* DataArrayTryToGet(uint32_t id) const
    {
        if (id < MAX_SLOTS)
            return nullptr;
        uint32_t index = id & INDEX_MASK;
        // A slot beyond the mark holds no live item (and, never used, no defined id).
        if (index >= mHighWaterMark || mSlots[index].mID != id)
            return nullptr;
        return ItemOf(mSlots[index]);
    }

    // For ids known to be live: no check of the key.
    T* DataArrayGet(uint32_t id) const { return ItemOf(mSlots[id & INDEX_MASK]); }

    uint32_t DataArrayGetID(const T* item) const { return SlotOf(item)->mID; }

    // Visits live items in slot order; start with a null cursor. Freeing the current item inside
    // the loop is safe.
    bool IterateNext(T*& cursor) const
    {
        // Steps from slot to slot: the cursor's own slot is where the walk resumes, so no
        // index is worked out from its address (a division by the slot size at every step).
        DataArrayItem* slot = cursor == nullptr ? mSlots : SlotOf(cursor) + 1;
        for (; slot < mSlots + mHighWaterMark; ++slot) {
            if (slot->mID >= MAX_SLOTS) {
                cursor = ItemOf(*slot);
                return true;
            }
        }
        return false;
    }

    // Stored form: the first mHighWaterMark slots as raw bytes.
    const void* DataArrayStoredBytes() const { return mSlots; }
    size_t DataArrayStoredByteCount() const
    {
        return size_t(mHighWaterMark) * sizeof(DataArrayItem);
    }

    // Replaces the contents with a stored image, keeping the storage and the key counter. The image
    // is checked first; on failure the pool is left as it was. Items are taken as raw bytes:
    // their owners re-link any pointers inside them.
    bool DataArrayRestore(uint32_t freeListHead, uint32_t highWaterMark, uint32_t liveCount,
                          const void* bytes, size_t byteCount)
    {
        if (mSlots == nullptr || highWaterMark > mSlotCount ||
            byteCount != size_t(highWaterMark) * sizeof(DataArrayItem))
            return false;
        const auto* stored = static_cast<const unsigned char*>(bytes);
        if (!DataArrayStoredFormValid(freeListHead, highWaterMark, liveCount, mSlotCount, stored,
                                      sizeof(DataArrayItem), offsetof(DataArrayItem, mID)))
            return false;
        DataArrayFreeAll();
        if (byteCount != 0)
            std::memcpy(static_cast<void*>(mSlots), stored, byteCount);
        mHighWaterMark = highWaterMark;
        mFreeListHead = freeListHead;
        mLiveCount = liveCount;
        return true;
    }

private:
    static T* ItemOf(DataArrayItem& slot) { return std::launder(reinterpret_cast<T*>(slot.mItem)); }
    static DataArrayItem* SlotOf(const T* item)
    {
        return reinterpret_cast<DataArrayItem*>(const_cast<T*>(item));
    }
};

} // namespace ZelLib
