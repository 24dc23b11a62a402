#include "platform/audio/AudioConverter.h"
#include "tests/support/AudioMeasure.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace platform {
namespace {

using test::Frequency;
using test::Rms;

// Packets in memory handed over as the sound effects hand theirs: by reference, at most as many
// as asked for.
struct PacketSource {
    std::vector<std::vector<uint8_t>> channels; // one run for interleaved data
    uint32_t bytesPerPacket = 0;
    uint64_t position = 0, total = 0;
    AudioStatus failWith = kAudioOK;
    static AudioStatus Proc(AudioConverter*, uint32_t* ioPackets, AudioBufferList* io,
                            PacketDescription**, void* user)
    {
        auto* s = static_cast<PacketSource*>(user);
        if (s->failWith) {
            *ioPackets = 0;
            return s->failWith;
        }
        const uint64_t n = std::min<uint64_t>(*ioPackets, s->total - s->position);
        for (uint32_t b = 0; b < io->numberBuffers; ++b) {
            io->buffers[b].data = s->channels[b].data() + s->position * s->bytesPerPacket;
            io->buffers[b].dataByteSize = uint32_t(n * s->bytesPerPacket);
        }
        *ioPackets = uint32_t(n);
        s->position += n;
        return kAudioOK;
    }
};

void PutSample(std::vector<uint8_t>& out, float v, const StreamFormat& f)
{
    const uint32_t bytes = f.bitsPerChannel / 8;
    uint8_t b[8] = {};
    if (f.formatFlags & kAudioFormatFlagIsFloat) {
        if (bytes == 4)
            std::memcpy(b, &v, 4);
        else {
            const double d = v;
            std::memcpy(b, &d, 8);
        }
    } else if (bytes == 1) {
        b[0] = uint8_t(int(std::lrint(v * 127)) + 128);
    } else {
        const int16_t s = int16_t(std::lrint(v * 32767));
        std::memcpy(b, &s, 2);
    }
    if (f.formatFlags & kAudioFormatFlagIsBigEndian)
        std::reverse(b, b + bytes);
    out.insert(out.end(), b, b + bytes);
}

// A 440 Hz tone at half scale in `f`, converted to the canonical format at 44100 Hz in small fills.
std::vector<float> ConvertTone(const StreamFormat& f, double seconds,
                               const StreamFormat& to = StreamFormat::Canonical(44100))
{
    PacketSource source;
    source.total = uint64_t(f.sampleRate * seconds);
    source.bytesPerPacket = f.bytesPerPacket;
    const std::vector<float> tone = test::Tone(440, f.sampleRate, size_t(source.total), 0.5f);
    const uint32_t runs = f.IsNonInterleaved() ? f.channelsPerFrame : 1;
    source.channels.resize(runs);
    for (float v : tone)
        for (uint32_t c = 0; c < f.channelsPerFrame; ++c)
            PutSample(source.channels[f.IsNonInterleaved() ? c : 0], v, f);
    AudioConverter* converter = nullptr;
    EXPECT_EQ(AudioConverter::New(f, to, &converter), kAudioOK);
    if (!converter)
        return {};
    std::vector<float> out;
    std::vector<uint8_t> block(512 * to.bytesPerFrame);
    for (;;) {
        LocalBufferList<> local;
        AudioBufferList* list = local.List();
        list->buffers[0] = {to.channelsPerFrame, uint32_t(block.size()), block.data()};
        uint32_t packets = 512;
        EXPECT_EQ(
            converter->FillComplexBuffer(&PacketSource::Proc, &source, &packets, list, nullptr),
            kAudioOK);
        EXPECT_EQ(list->buffers[0].dataByteSize, packets * to.bytesPerFrame);
        for (uint32_t i = 0; i < packets * to.channelsPerFrame; ++i) {
            float v;
            if (to.formatFlags & kAudioFormatFlagIsFloat)
                std::memcpy(&v, &block[4 * i], 4);
            else {
                int16_t s;
                std::memcpy(&s, &block[2 * i], 2);
                v = s / 32768.0f;
            }
            out.push_back(v);
            if (to.channelsPerFrame == 1)
                out.push_back(v); // measured as stereo
        }
        if (packets < 512)
            break;
    }
    AudioConverter::Dispose(converter);
    return out;
}

TEST(AudioConverterTest, FileFormatsBecomeTheBusFormat)
{
    StreamFormat nonInterleaved = StreamFormat::LinearPCM(48000, 2, 16);
    nonInterleaved.formatFlags |= kAudioFormatFlagIsNonInterleaved;
    nonInterleaved.bytesPerFrame = nonInterleaved.bytesPerPacket = 2;
    struct Case {
        const char* name;
        StreamFormat format;
    } cases[] = {
        {"16-bit mono 22050", StreamFormat::LinearPCM(22050, 1, 16)},
        {"8-bit stereo 44100", StreamFormat::LinearPCM(44100, 2, 8)},
        {"float big-endian mono 11025", StreamFormat::LinearPCM(11025, 1, 32, true, true)},
        {"double stereo 8000", StreamFormat::LinearPCM(8000, 2, 64, true)},
        {"16-bit non-interleaved stereo 48000", nonInterleaved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<float> out = ConvertTone(c.format, 0.5);
        const double frames = std::floor(c.format.sampleRate * 0.5);
        EXPECT_EQ(out.size() / 2, size_t(std::ceil(frames * 44100 / c.format.sampleRate)));
        EXPECT_NEAR(Frequency(out, 0, 44100), 440, 0.5);
        EXPECT_NEAR(Frequency(out, 1, 44100), 440, 0.5);
        EXPECT_NEAR(Rms(out, 0), 0.5 / std::sqrt(2.0), 0.01);
        EXPECT_NEAR(Rms(out, 1), 0.5 / std::sqrt(2.0), 0.01);
    }
}

// Every output position before the end of the sound comes out, so a sound converted once and
// played in a loop loses nothing per pass.
TEST(AudioConverterTest, WholeSoundComesOutAtAnyRate)
{
    struct Case {
        double rate;
        uint32_t frames;
    } cases[] = {{22050, 2205}, {11025, 1001}, {8000, 799},  {32000, 3201},
                 {48000, 4800}, {48000, 997},  {44100, 500}, {22050, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << c.frames << " frames");
        const StreamFormat f = StreamFormat::LinearPCM(c.rate, 1, 16);
        const std::vector<float> out = ConvertTone(f, c.frames / c.rate + 1e-9);
        const double ratio = c.rate / 44100;
        EXPECT_EQ(out.size() / 2, size_t(std::ceil(c.frames / ratio - 1e-9)));
        // The last frame comes from the sound's last samples: interpolated, or held past the
        // last one.
        const std::vector<float> tone = test::Tone(440, c.rate, c.frames, 0.5f);
        ASSERT_FALSE(out.empty());
        const double last = double(out.size() / 2 - 1) * ratio;
        const size_t i = size_t(last);
        const double expected =
            i + 1 < tone.size() ? tone[i] + (tone[i + 1] - tone[i]) * (last - double(i)) : tone[i];
        EXPECT_NEAR(out[out.size() - 2], expected, 1e-3);
    }
}

TEST(AudioConverterTest, WritesSixteenBitMonoToo)
{
    const std::vector<float> out = ConvertTone(StreamFormat::LinearPCM(44100, 2, 16), 0.25,
                                               StreamFormat::LinearPCM(22050, 1, 16));
    EXPECT_NEAR(out.size() / 2.0, 5512, 2);
    EXPECT_NEAR(Frequency(out, 0, 22050), 440, 0.5);
    EXPECT_NEAR(Rms(out, 0), 0.5 / std::sqrt(2.0), 0.01);
}

TEST(AudioConverterTest, RefusesWhatItCannotDecode)
{
    StreamFormat variable = StreamFormat::LinearPCM(44100, 1, 16);
    variable.formatId = FourCC("aac ");
    variable.bytesPerPacket = 0;
    variable.framesPerPacket = 1024;
    StreamFormat twelveBits = StreamFormat::LinearPCM(44100, 1, 16);
    twelveBits.bitsPerChannel = 12;
    StreamFormat badIma = StreamFormat::IMA4(44100, 1);
    badIma.bytesPerPacket = 30;
    for (const StreamFormat& from : {variable, StreamFormat::LinearPCM(44100, 3, 16), twelveBits,
                                     badIma, StreamFormat::LinearPCM(0, 1, 16)}) {
        AudioConverter* converter = reinterpret_cast<AudioConverter*>(1);
        EXPECT_EQ(AudioConverter::New(from, StreamFormat::Canonical(44100), &converter),
                  kAudioErrUnsupportedFormat);
        EXPECT_EQ(converter, nullptr);
    }
    AudioConverter* converter = nullptr;
    EXPECT_EQ(AudioConverter::New(StreamFormat::Canonical(44100), StreamFormat::IMA4(44100, 1),
                                  &converter),
              kAudioErrUnsupportedFormat);
    EXPECT_EQ(AudioConverter::New(StreamFormat::LinearPCM(384000, 1, 16),
                                  StreamFormat::Canonical(44100), &converter),
              kAudioErrUnsupportedFormat);
}

TEST(AudioConverterTest, InputErrorEndsTheFillAndIsHandedBack)
{
    AudioConverter* converter = nullptr;
    ASSERT_EQ(AudioConverter::New(StreamFormat::LinearPCM(44100, 1, 16),
                                  StreamFormat::Canonical(44100), &converter),
              kAudioOK);
    PacketSource source;
    source.failWith = FourCC("oops");
    float block[64];
    LocalBufferList<> local;
    AudioBufferList* list = local.List();
    list->buffers[0] = {2, sizeof block, block};
    uint32_t packets = 32;
    EXPECT_EQ(converter->FillComplexBuffer(&PacketSource::Proc, &source, &packets, list, nullptr),
              FourCC("oops"));
    EXPECT_EQ(packets, 0u);
    // No more than the output buffer holds, however many are asked for.
    source.failWith = kAudioOK;
    source.channels = {std::vector<uint8_t>(2000, 0)};
    source.bytesPerPacket = 2;
    source.total = 1000;
    packets = 5000;
    list->buffers[0].dataByteSize = sizeof block; // the last fill left it at what it wrote
    EXPECT_EQ(converter->FillComplexBuffer(&PacketSource::Proc, &source, &packets, list, nullptr),
              kAudioOK);
    EXPECT_EQ(packets, 32u);
    AudioConverter::Dispose(converter);
}

} // namespace
} // namespace platform
