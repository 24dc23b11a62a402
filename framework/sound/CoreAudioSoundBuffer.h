// One sound slot of the audio-layer sound manager: a whole file's packets in memory, in the
// file's own format, with the base volume and pan given to new instances.
#pragma once

#include "platform/audio/StreamFormat.h"

#include <string>

namespace Kova {

class CoreAudioSoundBuffer {
public:
    std::string mFileName; // empty when the slot is free
    platform::StreamFormat mFormat;
    platform::AudioBufferList* mPackets = nullptr; // owned; null when the slot is free
    double mBaseVolume = 1.0;
    int mBasePan = 0;

    CoreAudioSoundBuffer() = default;
    ~CoreAudioSoundBuffer();
    CoreAudioSoundBuffer(const CoreAudioSoundBuffer&) = delete;
    CoreAudioSoundBuffer& operator=(const CoreAudioSoundBuffer&) = delete;

    bool IsLoaded() const { return mPackets != nullptr; }
    // Room for n packets of mFormat (non-interleaved: one buffer per channel, each holding its
    // channel's share, n / channels packets); false when
    // the size does not fit 32 bits or the memory cannot be had. Replaces nothing: the slot must
    // be free.
    bool AllocateWithPacketCount(uint64_t n);
    // Frees the packets and forgets the file.
    void Free();

    void* GetInterleavedDataPtr() const;
    uint32_t GetInterleavedDataSize() const;
    uint32_t GetPacketCount() const;
};

} // namespace Kova
