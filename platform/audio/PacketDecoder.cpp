// Packet decoding to stereo float.
#include "platform/audio/PacketDecoder.h"

#include "platform/audio/FiniteSample.h"
#include "platform/audio/Ima4.h"

#include <cstring>

namespace platform {
namespace {

// 16-bit little-endian mono to both sides, on whole vectors.
void DecodeMono16(const uint8_t* __restrict in, uint32_t frames, float* __restrict out)
{
    // size_t indices: 32-bit ones could wrap, which keeps the compiler from vectorising.
    for (size_t i = 0; i < frames; ++i) {
        // The input is a byte pointer with no alignment promise, so each sample is copied rather
        // than read through a cast. Bytes 00 40 give 0x4000 = 16384, which scales to 0.5.
        int16_t s;
        std::memcpy(&s, in + 2 * i, 2);
        const float v = float(s) * (1.0f / 32768.0f);
        out[2 * i] = v;
        out[2 * i + 1] = v;
    }
}

} // namespace

// Settles the layout that Decode later takes on faith: Decode treats whatever is not IMA4 as PCM
// and computes offsets from the sizes in the format without testing them again. The constructor
// does not call this, so a format has to pass here first.
AudioStatus PacketDecoder::Check(const StreamFormat& f)
{
    if (f.channelsPerFrame < 1 || f.channelsPerFrame > 2)
        return kAudioErrUnsupportedFormat;
    // Written as a negated comparison so that a NaN rate is refused too.
    if (!(f.sampleRate > 0) || f.sampleRate > 1e6)
        return kAudioErrUnsupportedFormat;
    // IMA4 sizes are fixed: 34 bytes a packet for mono, 68 for stereo. The per-frame and
    // per-channel sizes are not looked at, as StreamFormat::IMA4 leaves them 0.
    if (f.formatId == kAudioFormatIMA4) {
        if (f.framesPerPacket != kIMA4FramesPerPacket ||
            f.bytesPerPacket != kIMA4BytesPerChannelPacket * f.channelsPerFrame ||
            f.IsNonInterleaved())
            return kAudioErrUnsupportedFormat;
        return kAudioOK;
    }
    if (f.formatId != kAudioFormatLinearPCM || f.framesPerPacket != 1)
        return kAudioErrUnsupportedFormat;
    const bool isFloat = f.formatFlags & kAudioFormatFlagIsFloat;
    const uint32_t bits = f.bitsPerChannel;
    if (isFloat ? (bits != 32 && bits != 64)
                : (bits != 8 && bits != 16 && bits != 24 && bits != 32))
        return kAudioErrUnsupportedFormat;
    // Samples must be tightly packed. A non-interleaved format counts one channel only, so 16-bit
    // stereo needs 4 bytes a frame interleaved but 2 non-interleaved.
    const uint32_t perChannel = bits / 8;
    const uint32_t expect = f.IsNonInterleaved() ? perChannel : perChannel * f.channelsPerFrame;
    if (f.bytesPerPacket != expect || f.bytesPerFrame != expect)
        return kAudioErrUnsupportedFormat;
    return kAudioOK;
}

PacketDecoder::PacketDecoder(const StreamFormat& format)
    : mFormat(format)
    , mBytesPerSample(format.bitsPerChannel / 8)
    , mNonInterleaved(format.IsNonInterleaved())
{
}

float PacketDecoder::Sample(const uint8_t* p) const
{
    const uint32_t flags = mFormat.formatFlags;
    const bool big = flags & kAudioFormatFlagIsBigEndian;
    uint8_t b[8];
    // Puts the bytes lowest first whatever the source order, so the cases below need to know only
    // one order. Eight bytes are room enough for the widest sample, a double.
    for (uint32_t i = 0; i < mBytesPerSample; ++i)
        b[i] = big ? p[mBytesPerSample - 1 - i] : p[i];
    if (flags & kAudioFormatFlagIsFloat) {
        if (mBytesPerSample == 4) {
            float v;
            std::memcpy(&v, b, 4);
            // Float data can carry NaN or infinity, which integer samples cannot, so only the
            // float branches pass through this filter.
            return FiniteOrSilence(v);
        }
        double v;
        std::memcpy(&v, b, 8);
        return FiniteOrSilence(v);
    }
    const bool isSigned = flags & kAudioFormatFlagIsSignedInteger;
    switch (mBytesPerSample) {
    case 1:
        // Unsigned 8-bit is centred on 128: 0 gives -1, 128 gives 0 and 255 gives 127/128.
        return isSigned ? int8_t(b[0]) / 128.0f : (int(b[0]) - 128) / 128.0f;
    case 2:
        return int16_t(b[0] | (b[1] << 8)) / 32768.0f;
    case 3:
        // The three bytes go into the top of the word so that the sample's sign bit becomes bit 31
        // and no separate sign extension is needed. Bytes 00 00 40 become 0x40000000, which is 0.5
        // after the division by 2^31.
        return int32_t(uint32_t(b[0] << 8) | uint32_t(b[1] << 16) | uint32_t(b[2]) << 24) /
               2147483648.0f;
    default:
        return int32_t(b[0] | (b[1] << 8) | (b[2] << 16) | (uint32_t(b[3]) << 24)) / 2147483648.0f;
    }
}

void PacketDecoder::Decode(const void* const* data, uint64_t first, uint32_t frames, float* out)
{
    const uint32_t channels = mFormat.channelsPerFrame;
    if (mFormat.formatId == kAudioFormatIMA4) {
        const auto* bytes = static_cast<const uint8_t*>(data[0]);
        // Buffers are refilled in place between calls, so the cache lives for one call only.
        mCachedPacket = UINT64_MAX;
        // Frames are located by packet: frame 70 is in packet 1 at offset 6. A run may start or
        // end inside a packet, and a packet is decoded once for all its frames in this call.
        for (uint32_t i = 0; i < frames; ++i) {
            const uint64_t frame = first + i;
            const uint64_t packet = frame / kIMA4FramesPerPacket;
            if (packet != mCachedPacket) {
                int16_t pcm[kIMA4FramesPerPacket];
                for (uint32_t c = 0; c < 2; ++c) {
                    // For mono the second pass decodes nothing and finds the left channel's
                    // samples still in pcm, which copies them to the right side. This is why pcm
                    // is declared outside the channel loop.
                    if (c < channels)
                        DecodeIma4Block(bytes + packet * mFormat.bytesPerPacket +
                                            c * kIMA4BytesPerChannelPacket,
                                        pcm);
                    for (uint32_t k = 0; k < kIMA4FramesPerPacket; ++k)
                        mCache[2 * k + c] = pcm[k] / 32768.0f;
                }
                mCachedPacket = packet;
            }
            const uint32_t k = uint32_t(frame % kIMA4FramesPerPacket);
            out[2 * i] = mCache[2 * k];
            out[2 * i + 1] = mCache[2 * k + 1];
        }
        return;
    }
    const uint32_t stride = mFormat.bytesPerFrame;
    const uint32_t flags = mFormat.formatFlags;
    // Non-interleaved, big-endian and float data must stay out of this branch, since it reads both
    // channels from data[0] and copies the bytes unswapped.
    if (mBytesPerSample == 2 && !mNonInterleaved &&
        !(flags & (kAudioFormatFlagIsFloat | kAudioFormatFlagIsBigEndian))) {
        // The common case of sound effects, 16-bit little-endian interleaved, without the
        // per-byte work of the general path.
        const uint8_t* p = static_cast<const uint8_t*>(data[0]) + first * stride;
        if (channels == 1) {
            DecodeMono16(p, frames, out);
            return;
        }
        const uint32_t right = 2;
        for (uint32_t i = 0; i < frames; ++i, p += stride) {
            int16_t l, r;
            std::memcpy(&l, p, 2);
            std::memcpy(&r, p + right, 2);
            out[2 * i] = l / 32768.0f;
            out[2 * i + 1] = r / 32768.0f;
        }
        return;
    }
    for (uint32_t i = 0; i < frames; ++i) {
        const uint64_t frame = first + i;
        float left, right;
        // The same stride serves both layouts: in non-interleaved data bytesPerFrame covers one
        // channel, so it steps through each channel's own buffer. data[1] is touched only for
        // stereo.
        if (mNonInterleaved) {
            left = Sample(static_cast<const uint8_t*>(data[0]) + frame * stride);
            right =
                channels > 1 ? Sample(static_cast<const uint8_t*>(data[1]) + frame * stride) : left;
        } else {
            const uint8_t* p = static_cast<const uint8_t*>(data[0]) + frame * stride;
            left = Sample(p);
            right = channels > 1 ? Sample(p + mBytesPerSample) : left;
        }
        out[2 * i] = left;
        out[2 * i + 1] = right;
    }
}

} // namespace platform
