// Stored form of a board pool in the saved battle: the pool's stored form with each live object
// as its fixed field-by-field image (free slots as zeros with their free-list link).
#pragma once

#include <vector>

#include "game/effects/DataArraySync.h"
#include "game/objects/ObjectImage.h"

// Writes the pool through the saved battle's cursor.
template<typename T, typename Context>
void ObjectPoolSyncWrite(ZelLib::DataArray<T>& pool, Context& context)
{
    ZelLib::DataArraySyncWrite(pool, context, size_t(T::kStoredSize),
                               [](T& object, std::vector<unsigned char>& out) {
                                   ObjectImageSync image(out);
                                   object.SyncStoredImage(image);
                               });
}

// Reads a pool of the board's size into image without touching the pool. The counters, the
// block length, the ids and every live object's image (types, phases and indices in range) are
// checked; false on a short or inconsistent block. Read objects keep the application and board
// pointers of their construction; the loader rewrites them as it must.
template<typename T, typename Context>
bool ObjectPoolSyncRead(const ZelLib::DataArray<T>& pool, Context& context,
                        ZelLib::DataArrayImage<T>& image)
{
    return ZelLib::DataArraySyncRead<T>(
        pool.mSlotCount, context, size_t(T::kStoredSize),
        [](T& object, const unsigned char* data, size_t size) {
            return ReadObjectImage<T>(reinterpret_cast<unsigned char*>(&object), data, size);
        },
        image);
}
