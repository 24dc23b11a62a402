// Buffer-list and connection helpers of the audio back ends.
#include "framework/sound/CoreAudioUtility.h"

#include <cstdlib>
#include <cstring>

namespace Kova {

// Does the byte arithmetic for packet ranges in buffer lists: one list can be made a window into
// another, silenced in part, or freed with its data, and a mixer bus tied to a render callback. A
// window owns nothing, so it must not outlive its source or be passed to DeallocateAudioBuffer.
// Ranges are not checked against buffer sizes; callers keep them inside the data.
void ReferenceAudioPackets(platform::AudioBufferList* dest, const platform::AudioBufferList* source,
                           uint32_t startPacket, uint32_t packetCount, uint32_t bytesPerPacket)
{
    // A destination with more buffers than the source gets empty ones rather than stray reads.
    for (uint32_t i = 0; i < dest->numberBuffers; ++i) {
        platform::AudioBuffer& d = dest->buffers[i];
        if (i >= source->numberBuffers || !source->buffers[i].data) {
            d.dataByteSize = 0;
            d.data = nullptr;
            continue;
        }
        d.dataByteSize = packetCount * bytesPerPacket;
        // With startPacket 100 and 4 bytes per packet, the pointer lands 400 bytes into the source
        // buffer.
        d.data =
            static_cast<uint8_t*>(source->buffers[i].data) + size_t(startPacket) * bytesPerPacket;
    }
}

void ClearAudioPackets(platform::AudioBufferList* list, uint32_t startPacket, uint32_t packetCount,
                       uint32_t bytesPerPacket)
{
    for (uint32_t i = 0; i < list->numberBuffers; ++i)
        if (list->buffers[i].data)
            std::memset(static_cast<uint8_t*>(list->buffers[i].data) +
                            size_t(startPacket) * bytesPerPacket,
                        0, size_t(packetCount) * bytesPerPacket);
}

void DeallocateAudioBuffer(platform::AudioBufferList* list)
{
    if (!list)
        return;
    // The data goes first, since the pointers to it live in the list.
    for (uint32_t i = 0; i < list->numberBuffers; ++i)
        std::free(list->buffers[i].data);
    platform::FreeAudioBufferList(list);
}

platform::AudioStatus ConnectRender(platform::Mixer* mixer, uint32_t bus,
                                    platform::AudioRenderProc proc, void* refCon)
{
    return mixer->SetRenderCallback(bus, proc, refCon);
}

} // namespace Kova
