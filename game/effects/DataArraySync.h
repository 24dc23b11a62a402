// Stored form of a pool for saved battles: free-list head, high-water mark and live count, then
// a length-prefixed block of the used slots byte for byte. The key counter is not stored.
#pragma once

#include "framework/util/DataSync.h"
#include "game/effects/DataArray.h"

#include <vector>

namespace ZelLib {

// Writes or reads the pool through the sync. Reading checks the counters and the block length
// against the pool before taking any slot bytes; false (pool unchanged) on a short or
// inconsistent image.
template<typename T> bool DataArraySync(DataArray<T>& pool, Kova::DataSync& sync)
{
    using Slot = typename DataArray<T>::DataArrayItem;
    unsigned long head = pool.mFreeListHead;
    unsigned long mark = pool.mHighWaterMark;
    unsigned long live = pool.mLiveCount;
    unsigned long length = pool.DataArrayStoredByteCount();
    if (sync.GetWriter() != nullptr) {
        sync.SyncLong(head);
        sync.SyncLong(mark);
        sync.SyncLong(live);
        sync.SyncLong(length);
        sync.SyncBytes(const_cast<void*>(pool.DataArrayStoredBytes()), length);
        return true;
    }
    if (sync.GetReader() == nullptr)
        return false;
    try {
        sync.SyncLong(head);
        sync.SyncLong(mark);
        sync.SyncLong(live);
        sync.SyncLong(length);
        if (mark > pool.mSlotCount || length != mark * sizeof(Slot))
            return false;
        std::vector<unsigned char> bytes(length);
        sync.SyncBytes(bytes.data(), length);
        return pool.DataArrayRestore(uint32_t(head), uint32_t(mark), uint32_t(live), bytes.data(),
                                     bytes.size());
    } catch (const Kova::DataReaderException&) {
        return false;
    }
}

} // namespace ZelLib
