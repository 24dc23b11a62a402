// Stored form of a pool for saved battles: the free-list head, the used count N and the live
// count, then one length-prefixed block of N records, each the item's own fields in their fixed
// stored layout (through the item's field-by-field sync) followed by the slot's id word. Free
// slots are stored as zeros with their free-list link. The key counter is not stored.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include "game/effects/DataArray.h"

namespace ZelLib {

// A pool read from a file and not yet taken: the counters and the slots, each live item a
// fresh item given its stored fields.
template<typename T> struct DataArrayImage {
    using Slot = typename DataArray<T>::DataArrayItem;
    uint32_t mFreeListHead = 0;
    uint32_t mHighWaterMark = 0;
    uint32_t mLiveCount = 0;
    std::vector<Slot> mSlots;

    bool IsLive(uint32_t index) const { return mSlots[index].mID >= DataArray<T>::MAX_SLOTS; }
    T* Item(uint32_t index) { return std::launder(reinterpret_cast<T*>(mSlots[index].mItem)); }
    // The live item of an id, or null: as DataArrayTryToGet on the pool the image becomes.
    T* TryToGet(uint32_t id)
    {
        const uint32_t index = id & DataArray<T>::INDEX_MASK;
        if (id < DataArray<T>::MAX_SLOTS || index >= mHighWaterMark || mSlots[index].mID != id)
            return nullptr;
        return Item(index);
    }
};

// The context is the saved battle's cursor: IsReading(), SyncUint(uint32_t&) and
// SyncBlock(std::vector<unsigned char>&, size_t) (a length-prefixed block of exactly that size).
// writeItem(T&, std::vector<unsigned char>&) appends exactly itemBytes.
template<typename T, typename Context, typename WriteItem>
void DataArraySyncWrite(const DataArray<T>& pool, Context& context, size_t itemBytes,
                        WriteItem writeItem)
{
    using Slot = typename DataArray<T>::DataArrayItem;
    std::vector<unsigned char> block;
    block.reserve(size_t(pool.mHighWaterMark) * (itemBytes + 4));
    for (uint32_t i = 0; i < pool.mHighWaterMark; ++i) {
        const Slot& slot = pool.mSlots[i];
        if (slot.mID >= DataArray<T>::MAX_SLOTS)
            writeItem(*std::launder(reinterpret_cast<T*>(const_cast<unsigned char*>(slot.mItem))),
                      block);
        else
            block.insert(block.end(), itemBytes, 0);
        for (int b = 0; b < 4; ++b)
            block.push_back((unsigned char)(slot.mID >> (8 * b)));
    }
    uint32_t head = pool.mFreeListHead;
    uint32_t mark = pool.mHighWaterMark;
    uint32_t live = pool.mLiveCount;
    context.SyncUint(head);
    context.SyncUint(mark);
    context.SyncUint(live);
    context.SyncBlock(block, block.size());
}

// Reads a pool of slotCount slots into image. The counters, the free list and the ids are
// checked before any item is read; readItem(T& fresh, const unsigned char*, size_t) gives a
// fresh item its stored fields and says whether they are in range. False on any fault.
template<typename T, typename Context, typename ReadItem>
bool DataArraySyncRead(uint32_t slotCount, Context& context, size_t itemBytes, ReadItem readItem,
                       DataArrayImage<T>& image)
{
    using Slot = typename DataArray<T>::DataArrayItem;
    uint32_t head = 0;
    uint32_t mark = 0;
    uint32_t live = 0;
    context.SyncUint(head);
    context.SyncUint(mark);
    context.SyncUint(live);
    if (mark > slotCount)
        return false;
    const size_t stored = itemBytes + 4;
    std::vector<unsigned char> block;
    context.SyncBlock(block, size_t(mark) * stored);
    if (block.size() != size_t(mark) * stored ||
        !DataArrayStoredFormValid(head, mark, live, slotCount, block.data(), stored, itemBytes))
        return false;
    image.mFreeListHead = head;
    image.mHighWaterMark = mark;
    image.mLiveCount = live;
    image.mSlots.assign(mark, Slot{});
    for (uint32_t i = 0; i < mark; ++i) {
        Slot& slot = image.mSlots[i];
        const unsigned char* record = block.data() + size_t(i) * stored;
        std::memcpy(&slot.mID, record + itemBytes, 4);
        std::memset(slot.mItem, 0, sizeof(T));
        if (slot.mID < DataArray<T>::MAX_SLOTS)
            continue;
        T* item = new (slot.mItem) T();
        if (!readItem(*item, record, itemBytes))
            return false;
    }
    return true;
}

// Replaces the pool's contents with a read image; the items keep the pointers their owner
// gives them afterwards.
template<typename T> bool DataArrayTake(DataArray<T>& pool, const DataArrayImage<T>& image)
{
    return pool.DataArrayRestore(
        image.mFreeListHead, image.mHighWaterMark, image.mLiveCount, image.mSlots.data(),
        image.mSlots.size() * sizeof(typename DataArray<T>::DataArrayItem));
}

} // namespace ZelLib
