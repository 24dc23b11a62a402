// Stored form of a board pool in the saved battle: the pool's free-list head, high-water mark
// and live count, then a length-prefixed block of its used slots, each the object's fixed image
// followed by its 32-bit id. Free slots are stored as zeros with their free-list link.
#pragma once

#include <cstring>
#include <new>
#include <vector>

#include "framework/util/DataSync.h"
#include "game/effects/DataArray.h"
#include "game/objects/ObjectImage.h"

// Writes or reads the pool through the sync. Reading checks the counters, the block length, the
// ids and every live object's image (types, phases and indices in range) before the pool is
// touched; false (pool unchanged) on a short or inconsistent block. Read objects keep the
// application and board pointers of their construction; the loader rewrites them as it must.
template<typename T> bool ObjectPoolSync(ZelLib::DataArray<T>& pool, Kova::DataSync& sync)
{
    using Slot = typename ZelLib::DataArray<T>::DataArrayItem;
    constexpr size_t kImage = size_t(T::kStoredSize);
    constexpr size_t kStoredSlot = kImage + 4;
    unsigned long head = pool.mFreeListHead;
    unsigned long mark = pool.mHighWaterMark;
    unsigned long live = pool.mLiveCount;
    unsigned long length = mark * kStoredSlot;
    if (sync.GetWriter() != nullptr) {
        std::vector<unsigned char> block;
        block.reserve(length);
        for (uint32_t i = 0; i < pool.mHighWaterMark; ++i) {
            const Slot& slot = pool.mSlots[i];
            if (slot.mID >= ZelLib::DataArray<T>::MAX_SLOTS) {
                T* object =
                    std::launder(reinterpret_cast<T*>(const_cast<unsigned char*>(slot.mItem)));
                ObjectImageSync image(block);
                object->SyncStoredImage(image);
            } else {
                block.insert(block.end(), kImage, 0);
            }
            for (int b = 0; b < 4; ++b)
                block.push_back((unsigned char)(slot.mID >> (8 * b)));
        }
        sync.SyncLong(head);
        sync.SyncLong(mark);
        sync.SyncLong(live);
        sync.SyncLong(length);
        sync.SyncBytes(block.data(), block.size());
        return true;
    }
    if (sync.GetReader() == nullptr || pool.mSlots == nullptr)
        return false;
    std::vector<unsigned char> block;
    try {
        sync.SyncLong(head);
        sync.SyncLong(mark);
        sync.SyncLong(live);
        sync.SyncLong(length);
        if (mark > pool.mSlotCount || length != mark * kStoredSlot)
            return false;
        block.resize(length);
        sync.SyncBytes(block.data(), length);
    } catch (const Kova::DataReaderException&) {
        return false;
    }
    if (!ZelLib::DataArrayStoredFormValid(uint32_t(head), uint32_t(mark), uint32_t(live),
                                          pool.mSlotCount, block.data(), kStoredSlot, kImage))
        return false;
    // The slots as the pool holds them: every live object made as a fresh pool object is, then
    // given its stored fields.
    std::vector<Slot> slots(mark);
    for (uint32_t i = 0; i < mark; ++i) {
        Slot& slot = slots[i];
        const unsigned char* stored = block.data() + i * kStoredSlot;
        std::memcpy(&slot.mID, stored + kImage, 4);
        std::memset(slot.mItem, 0, sizeof(T));
        if (slot.mID < ZelLib::DataArray<T>::MAX_SLOTS)
            continue;
        new (slot.mItem) T();
        if (!ReadObjectImage<T>(slot.mItem, stored, kImage))
            return false;
    }
    return pool.DataArrayRestore(uint32_t(head), uint32_t(mark), uint32_t(live), slots.data(),
                                 slots.size() * sizeof(Slot));
}
