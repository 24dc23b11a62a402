// Format and rate conversion of pulled packets.
#include "platform/audio/AudioConverter.h"

#include "platform/audio/FiniteSample.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {
namespace {

// Accepts just the layouts FillComplexBuffer can write: interleaved mono or stereo, as 32-bit
// float or 16-bit integer, little-endian.
AudioStatus CheckOutput(const StreamFormat& f)
{
    if (f.formatId != kAudioFormatLinearPCM || f.IsNonInterleaved() || f.framesPerPacket != 1)
        return kAudioErrUnsupportedFormat;
    // The negated comparison also rejects a NaN rate, which a plain test for <= 0 would let pass.
    if (f.channelsPerFrame < 1 || f.channelsPerFrame > 2 || !(f.sampleRate > 0) ||
        f.sampleRate > 1e6)
        return kAudioErrUnsupportedFormat;
    const bool isFloat = f.formatFlags & kAudioFormatFlagIsFloat;
    if ((isFloat && f.bitsPerChannel != 32) || (!isFloat && f.bitsPerChannel != 16))
        return kAudioErrUnsupportedFormat;
    if (f.formatFlags & kAudioFormatFlagIsBigEndian)
        return kAudioErrUnsupportedFormat;
    // Frames must be packed without padding: 16-bit stereo is 2 * 16 / 8 = 4 bytes.
    if (f.bytesPerFrame != f.channelsPerFrame * f.bitsPerChannel / 8 ||
        f.bytesPerPacket != f.bytesPerFrame)
        return kAudioErrUnsupportedFormat;
    return kAudioOK;
}

} // namespace

AudioStatus AudioConverter::New(const StreamFormat& from, const StreamFormat& to,
                                AudioConverter** out)
{
    if (!out)
        return kAudioErrParam;
    *out = nullptr;
    if (AudioStatus s = PacketDecoder::Check(from))
        return s;
    if (AudioStatus s = CheckOutput(to))
        return s;
    // Input frames used per output frame: 44100 to 22050 gives 2.0. It is checked here because the
    // constructor has no way to report a failure.
    const double ratio = from.sampleRate / to.sampleRate;
    if (ratio < Resampler::kMinRatio || ratio > Resampler::kMaxRatio)
        return kAudioErrUnsupportedFormat;
    *out = new AudioConverter(from, to);
    return kAudioOK;
}

AudioStatus AudioConverter::Dispose(AudioConverter* converter)
{
    if (!converter)
        return kAudioErrParam;
    delete converter;
    return kAudioOK;
}

AudioConverter::AudioConverter(const StreamFormat& from, const StreamFormat& to)
    : mFrom(from)
    , mTo(to)
    , mDecoder(from)
    , mResampler(from.sampleRate / to.sampleRate) // the one ratio it ever renders at
    , mRatio(from.sampleRate / to.sampleRate)
{
}

// Drops decoded-from input not yet used, so the next fill begins by asking the input procedure for
// new data.
AudioStatus AudioConverter::Reset()
{
    mResampler.Reset();
    mInputFrames = mInputUsed = 0;
    return kAudioOK;
}

// The resampler's source: writes two floats per frame to dst, asking the input procedure for more
// whenever the held packets are used up. Returns fewer frames than requested only once the input
// has ended for this fill.
uint32_t AudioConverter::PullDecoded(void* context, float* dst, uint32_t frames)
{
    auto* self = static_cast<AudioConverter*>(context);
    uint32_t done = 0;
    while (done < frames) {
        if (self->mInputUsed == self->mInputFrames) {
            if (self->mInputEnded)
                break;
            const uint32_t fpp = self->mFrom.framesPerPacket;
            // Rounded up to whole packets: with 1024 frames per packet, 1000 missing frames ask
            // for 1 packet and 1025 ask for 2. Frames left over serve later pulls, even in a later
            // FillComplexBuffer call, so the supplied buffers must stay valid until the input
            // procedure is called again.
            uint32_t packets = (frames - done + fpp - 1) / fpp;
            LocalBufferList<2> local;
            AudioBufferList* list = local.List();
            list->numberBuffers = self->mFrom.IsNonInterleaved() ? self->mFrom.channelsPerFrame : 1;
            PacketDescription* descriptions = nullptr;
            const AudioStatus status =
                self->mProc(self, &packets, list, &descriptions, self->mUserData);
            // Take only whole packets that the buffers really hold.
            uint64_t have = packets;
            // The smallest buffer decides: if 4 packets are claimed at 4 bytes each but a buffer
            // holds 10 bytes, 2 are taken. A buffer without data brings the count to 0.
            for (uint32_t b = 0; b < list->numberBuffers; ++b) {
                if (!list->buffers[b].data)
                    have = 0;
                else
                    have = std::min<uint64_t>(have, list->buffers[b].dataByteSize /
                                                        self->mFrom.bytesPerPacket);
            }
            // No packets with kAudioOK is the ordinary end of input. With an error status, packets
            // delivered alongside it are not used.
            if (status != kAudioOK || have == 0) {
                self->mInputStatus = status;
                self->mInputEnded = true;
                break;
            }
            // With a single buffer both pointers refer to it, so neither is left stale.
            for (uint32_t b = 0; b < 2; ++b)
                self->mInputData[b] = list->buffers[std::min(b, list->numberBuffers - 1)].data;
            self->mInputFrames = have * fpp;
            self->mInputUsed = 0;
        }
        const uint32_t n =
            uint32_t(std::min<uint64_t>(frames - done, self->mInputFrames - self->mInputUsed));
        self->mDecoder.Decode(self->mInputData, self->mInputUsed, n, dst + 2 * size_t(done));
        self->mInputUsed += n;
        done += n;
    }
    return done;
}

// Converts until the request is met, the output buffer is full or the input ends. Frames made
// before an input error are still delivered and counted, so a caller must look at the packet count
// as well as the status. One output packet is one frame.
AudioStatus AudioConverter::FillComplexBuffer(AudioConverterInputProc input, void* userData,
                                              uint32_t* ioOutputPackets, AudioBufferList* outData,
                                              PacketDescription*)
{
    if (!input || !ioOutputPackets || !outData || outData->numberBuffers < 1 ||
        !outData->buffers[0].data)
        return kAudioErrParam;
    const uint32_t room = outData->buffers[0].dataByteSize / mTo.bytesPerFrame;
    const uint32_t wanted = std::min(*ioOutputPackets, room);
    mProc = input;
    mUserData = userData;
    // Cleared on each call, so an input that ran dry earlier is asked again. Unused frames from
    // the last call are kept and go first.
    mInputEnded = false;
    mInputStatus = kAudioOK;
    uint8_t* dst = static_cast<uint8_t*>(outData->buffers[0].data);
    const bool isFloat = mTo.formatFlags & kAudioFormatFlagIsFloat;
    const uint32_t channels = mTo.channelsPerFrame;
    // The resampler renders interleaved stereo floats, so output of that form can be its target,
    // provided the pointer is aligned for float access. Anything else goes through mScratch.
    const bool direct =
        isFloat && channels == 2 && reinterpret_cast<uintptr_t>(dst) % alignof(float) == 0;
    uint32_t done = 0;
    while (done < wanted) {
        const uint32_t n = std::min(wanted - done, Resampler::kChunkFrames);
        if (direct) {
            // The output's own form: rendered in place, with no copy.
            const uint32_t got = mResampler.Render(reinterpret_cast<float*>(dst), n, mRatio,
                                                   &AudioConverter::PullDecoded, this);
            // Eight bytes are two 4-byte floats.
            dst += size_t(got) * 8;
            done += got;
            if (got < n)
                break;
            continue;
        }
        const uint32_t got =
            mResampler.Render(mScratch, n, mRatio, &AudioConverter::PullDecoded, this);
        for (uint32_t i = 0; i < got; ++i) {
            const float l = mScratch[2 * i], r = mScratch[2 * i + 1];
            // Mono output is the average of both sides, 0.5 and 0.1 giving 0.3, so two full-scale
            // channels do not exceed full scale. The second value is then not written.
            const float v[2] = {channels == 1 ? 0.5f * (l + r) : l, r};
            for (uint32_t c = 0; c < channels; ++c) {
                if (isFloat) {
                    // Copied bytewise because dst may be unaligned on this path.
                    std::memcpy(dst, &v[c], 4);
                    dst += 4;
                } else {
                    // The upper limit is one step below 1, so full scale becomes 32767; 32768
                    // would not fit in 16 bits. The lower limit gives -32768 and 0.5 gives 16384.
                    // The clamp alone would pass a NaN through, hence the check before it.
                    const int16_t s = int16_t(std::lrint(
                        std::clamp(FiniteOrSilence(v[c]), -1.0f, 32767.0f / 32768.0f) * 32768.0f));
                    std::memcpy(dst, &s, 2);
                    dst += 2;
                }
            }
        }
        done += got;
        if (got < n)
            break;
    }
    *ioOutputPackets = done;
    // The size changes from capacity to bytes written, so a caller reusing the list must set it
    // again before the next call.
    outData->buffers[0].dataByteSize = done * mTo.bytesPerFrame;
    // The procedure and its data are kept only for the length of this call.
    mProc = nullptr;
    mUserData = nullptr;
    return mInputStatus;
}

} // namespace platform
