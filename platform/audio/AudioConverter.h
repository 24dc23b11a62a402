// Converts a pulled stream in a file's format (linear PCM, IMA4; one or two channels; any rate)
// into interleaved linear PCM (float or 16-bit, one or two channels) at another rate.
#pragma once

#include "platform/audio/AudioStatus.h"
#include "platform/audio/PacketDecoder.h"
#include "platform/audio/Resampler.h"
#include "platform/audio/StreamFormat.h"

namespace platform {

class AudioConverter;

// Asked for *ioPackets packets: points ioData's buffers at up to that many whole packets and sets
// *ioPackets to the count given; 0 ends the input for this fill. A non-zero result ends it too and
// is handed back by the fill.
using AudioConverterInputProc = AudioStatus (*)(AudioConverter* converter, uint32_t* ioPackets,
                                                AudioBufferList* ioData,
                                                PacketDescription** outDescriptions,
                                                void* userData);

class AudioConverter {
public:
    // kAudioErrUnsupportedFormat when either side cannot be handled, or the rates are more than a
    // factor of 8 apart downwards (64 upwards).
    static AudioStatus New(const StreamFormat& from, const StreamFormat& to, AudioConverter** out);
    static AudioStatus Dispose(AudioConverter* converter);

    // Writes up to *ioOutputPackets frames into outData's first buffer (no more than it has room
    // for), sets its byte size and *ioOutputPackets to what was written.
    AudioStatus FillComplexBuffer(AudioConverterInputProc input, void* userData,
                                  uint32_t* ioOutputPackets, AudioBufferList* outData,
                                  PacketDescription* outDescriptions);

    // Forgets input held between fills.
    AudioStatus Reset();

    const StreamFormat& InputFormat() const { return mFrom; }
    const StreamFormat& OutputFormat() const { return mTo; }

private:
    AudioConverter(const StreamFormat& from, const StreamFormat& to);
    static uint32_t PullDecoded(void* self, float* dst, uint32_t frames);

    StreamFormat mFrom;
    StreamFormat mTo;
    PacketDecoder mDecoder;
    Resampler mResampler;
    double mRatio;

    // The packets the input proc handed over last, and how far they are used.
    const void* mInputData[2] = {};
    uint64_t mInputFrames = 0;
    uint64_t mInputUsed = 0;
    bool mInputEnded = false;
    AudioStatus mInputStatus = kAudioOK;
    AudioConverterInputProc mProc = nullptr;
    void* mUserData = nullptr;
    float mScratch[2 * Resampler::kChunkFrames];
};

} // namespace platform
