// Small audio-layer helpers the sound and music back ends share: buffer lists that point into
// loaded packets, silence, freeing, and connecting a mixer bus to a render callback.
#pragma once

#include "platform/audio/AudioRender.h"
#include "platform/audio/Mixer.h"

namespace Kova {

// Points each buffer of `dest` at packetCount packets of the same-numbered buffer of `source`
// from startPacket on; nothing is copied.
void ReferenceAudioPackets(platform::AudioBufferList* dest, const platform::AudioBufferList* source,
                           uint32_t startPacket, uint32_t packetCount, uint32_t bytesPerPacket);
// Zeroes packetCount packets from startPacket in every buffer of the list.
void ClearAudioPackets(platform::AudioBufferList* list, uint32_t startPacket, uint32_t packetCount,
                       uint32_t bytesPerPacket);
// Frees every buffer's data, then the list; null is ignored.
void DeallocateAudioBuffer(platform::AudioBufferList* list);
// A null proc disconnects the bus.
platform::AudioStatus ConnectRender(platform::Mixer* mixer, uint32_t bus,
                                    platform::AudioRenderProc proc, void* refCon);

} // namespace Kova
