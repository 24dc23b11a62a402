// Stream descriptions and buffer lists.
#include "platform/audio/StreamFormat.h"

#include <cstdlib>
#include <new>

namespace platform {

// Fills in stream descriptions whose sizes agree with each other, and allocates buffer lists of
// variable length. PCM sizes follow from channels and bits: 16-bit stereo has 4 bytes a frame, and
// a packet is one frame.
StreamFormat StreamFormat::LinearPCM(double rate, uint32_t channels, uint32_t bits, bool isFloat,
                                     bool bigEndian)
{
    StreamFormat f;
    f.sampleRate = rate;
    f.formatId = kAudioFormatLinearPCM;
    f.formatFlags = kAudioFormatFlagIsPacked | (isFloat ? kAudioFormatFlagIsFloat : 0) |
                    (!isFloat && bits > 8 ? kAudioFormatFlagIsSignedInteger : 0) |
                    (bigEndian ? kAudioFormatFlagIsBigEndian : 0);
    f.framesPerPacket = 1;
    f.channelsPerFrame = channels;
    f.bitsPerChannel = bits;
    f.bytesPerFrame = channels * (bits / 8);
    f.bytesPerPacket = f.bytesPerFrame;
    return f;
}

StreamFormat StreamFormat::IMA4(double rate, uint32_t channels)
{
    StreamFormat f;
    f.sampleRate = rate;
    f.formatId = kAudioFormatIMA4;
    f.framesPerPacket = kIMA4FramesPerPacket;
    f.channelsPerFrame = channels;
    // Bytes per frame and bits per channel stay 0, since a packet cannot be divided into whole
    // bytes per frame.
    f.bytesPerPacket = kIMA4BytesPerChannelPacket * channels;
    return f;
}

AudioBufferList* AllocateAudioBufferList(uint32_t count)
{
    void* mem = std::calloc(1, AudioBufferListSize(count));
    if (!mem)
        return nullptr;
    // The constructor sets only the count and the first buffer; the others are null and empty
    // because calloc zeroed the memory.
    auto* list = new (mem) AudioBufferList;
    list->numberBuffers = count;
    return list;
}

void FreeAudioBufferList(AudioBufferList* list) { std::free(list); }

} // namespace platform
