// Non-template parts of the object pool: the first key of a name and stored-form checks.
#include "game/effects/DataArray.h"

#include <cstring>
#include <vector>

namespace ZelLib {

uint32_t DataArrayFirstKey(const char* name)
{
    int c[3] = {0, 0, 0};
    for (int i = 0; name != nullptr && i < 3 && name[i] != '\0'; ++i)
        c[i] = static_cast<signed char>(name[i]);
    int v = c[0] * 65536 + c[1] * 256 + c[2];
    return (static_cast<uint32_t>(v) & 0xFFF) | 0xD000;
}

bool DataArrayStoredFormValid(uint32_t freeListHead, uint32_t highWaterMark, uint32_t liveCount,
                              uint32_t slotCount, const unsigned char* slots, size_t slotSize,
                              size_t idOffset)
{
    constexpr uint32_t kKeyed = 0x10000;
    if (highWaterMark > slotCount || freeListHead > highWaterMark || liveCount > highWaterMark)
        return false;
    std::vector<uint32_t> slotIds(highWaterMark);
    for (uint32_t i = 0; i < highWaterMark; ++i)
        std::memcpy(&slotIds[i], slots + i * slotSize + idOffset, sizeof(uint32_t));
    uint32_t live = 0;
    for (uint32_t i = 0; i < highWaterMark; ++i) {
        if (slotIds[i] >= kKeyed) {
            if ((slotIds[i] & 0xFFFF) != i)
                return false;
            ++live;
        }
    }
    if (live != liveCount)
        return false;
    // The free chain must run through free slots only, without a loop, and end at the mark,
    // covering every free slot: otherwise a later allocation would reuse a live slot.
    std::vector<bool> seen(highWaterMark, false);
    uint32_t freeCount = 0;
    for (uint32_t at = freeListHead; at != highWaterMark; at = slotIds[at]) {
        if (at > highWaterMark || slotIds[at] >= kKeyed || seen[at])
            return false;
        seen[at] = true;
        ++freeCount;
    }
    return freeCount + live == highWaterMark;
}

} // namespace ZelLib
