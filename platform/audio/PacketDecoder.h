// Turns packets of a constant-size format (linear PCM of 8 to 64 bits, IMA4) into interleaved
// stereo float frames; mono is copied to both sides.
#pragma once

#include "platform/audio/AudioStatus.h"
#include "platform/audio/StreamFormat.h"

namespace platform {

class PacketDecoder {
public:
    // kAudioOK when the format can be decoded: constant packet size, one or two channels.
    static AudioStatus Check(const StreamFormat& format);

    explicit PacketDecoder(const StreamFormat& format);

    // `frames` frames from frame `first` of the packets at `data`: one pointer for interleaved data,
    // one per channel for non-interleaved data. The caller makes sure the frames exist.
    void Decode(const void* const* data, uint64_t first, uint32_t frames, float* stereo);

    const StreamFormat& Format() const { return mFormat; }

private:
    float Sample(const uint8_t* p) const;

    StreamFormat mFormat;
    uint32_t mBytesPerSample = 0;
    bool mNonInterleaved = false;
    // IMA4: the packet decoded last, kept for the next frames of the same packet.
    uint64_t mCachedPacket = UINT64_MAX;
    float mCache[2 * kIMA4FramesPerPacket] = {};
};

} // namespace platform
