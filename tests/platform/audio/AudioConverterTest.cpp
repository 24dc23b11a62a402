/*
 * Feeds the audio converter generated sound and checks the length, pitch, level and single samples
 * of what comes out. PacketSource answers the converter's requests for input, from bytes that
 * PutSample has laid out in the source format. Convert ties these together: it fills small blocks
 * until the input is dry and returns floats, always two per frame. ConvertTone does the same for a
 * 440 Hz tone. The tests of refused formats and of input errors call the converter directly, since
 * they look at status codes and packet counts.
 */
#include "platform/audio/AudioConverter.h"
#include "tests/support/AudioMeasure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace platform {
namespace {

using test::Frequency;
using test::Rms;

// Packets in memory handed over as the sound effects hand theirs: by reference, at most as many
// as asked for.
struct PacketSource {
    // Proc hands out pointers into these runs, so they must not be resized while a converter may
    // still read them.
    std::vector<std::vector<uint8_t>> channels; // one run for interleaved data
    // Counted within one run: for non-interleaved data it covers a single channel.
    uint32_t bytesPerPacket = 0;
    uint64_t position = 0, total = 0;
    // Any value but zero makes Proc deliver no packets and return it.
    AudioStatus failWith = kAudioOK;
    // `ioPackets` holds the number wanted on entry and the number given on return. Zero packets
    // with kAudioOK is how the end of the sound is told.
    static AudioStatus Proc(AudioConverter*, uint32_t* ioPackets, AudioBufferList* io,
                            PacketDescription**, void* user)
    {
        auto* s = static_cast<PacketSource*>(user);
        if (s->failWith) {
            *ioPackets = 0;
            return s->failWith;
        }
        // With 1000 packets in total and 900 handed out, a request for 512 gets 100. The position
        // never passes the total, so the subtraction cannot wrap.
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

// Appends one sample to `out`. Handles floats of 32 and 64 bits and integers of 8 and 16; any
// integer width other than 8 is written as 16-bit.
void PutSample(std::vector<uint8_t>& out, double v, const StreamFormat& f)
{
    const uint32_t bytes = f.bitsPerChannel / 8;
    uint8_t b[8] = {};
    if (f.formatFlags & kAudioFormatFlagIsFloat) {
        if (bytes == 4) {
            const float single = float(v);
            std::memcpy(b, &single, 4);
        } else {
            std::memcpy(b, &v, 8);
        }
    } else if (bytes == 1) {
        // 8-bit samples are unsigned around 128: 0.5 becomes 64 + 128 = 192, and silence is 128.
        b[0] = uint8_t(int(std::lrint(v * 127)) + 128);
    } else {
        const int16_t s = int16_t(std::lrint(v * 32767));
        std::memcpy(b, &s, 2);
    }
    // The bytes were built in the machine's own order, so on a little-endian machine reversing
    // them gives big-endian.
    if (f.formatFlags & kAudioFormatFlagIsBigEndian)
        std::reverse(b, b + bytes);
    out.insert(out.end(), b, b + bytes);
}

// `frames` (one value for every channel of a frame) in `f`, converted to `to` in small fills;
// a mono output is given as stereo.
std::vector<float> Convert(const StreamFormat& f, const std::vector<double>& frames,
                           const StreamFormat& to)
{
    PacketSource source;
    source.total = frames.size();
    source.bytesPerPacket = f.bytesPerPacket;
    // Non-interleaved input has one run per channel; otherwise the channels of a frame follow each
    // other in a single run.
    const uint32_t runs = f.IsNonInterleaved() ? f.channelsPerFrame : 1;
    source.channels.resize(runs);
    for (double v : frames)
        for (uint32_t c = 0; c < f.channelsPerFrame; ++c)
            PutSample(source.channels[f.IsNonInterleaved() ? c : 0], v, f);
    AudioConverter* converter = nullptr;
    EXPECT_EQ(AudioConverter::New(f, to, &converter), kAudioOK);
    // An empty result lets the caller's own checks fail instead of using a null converter.
    if (!converter)
        return {};
    std::vector<float> out;
    std::vector<uint8_t> block(512 * to.bytesPerFrame);
    for (;;) {
        LocalBufferList<> local;
        AudioBufferList* list = local.List();
        // Set up anew for each fill, because the converter overwrites the byte size with what it
        // wrote, as checked below.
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
                // Maps -32768 to -1.0, so 16384 reads as 0.5.
                v = s / 32768.0f;
            }
            out.push_back(v);
            // With mono doubled, a result always has size / 2 frames, and channel c of frame n is
            // at 2 * n + c.
            if (to.channelsPerFrame == 1)
                out.push_back(v); // measured as stereo
        }
        // A short fill means the input has run out. If the output is an exact multiple of 512
        // frames, one more fill returns none and ends the loop.
        if (packets < 512)
            break;
    }
    AudioConverter::Dispose(converter);
    return out;
}

// A 440 Hz tone at half scale in `f`, converted to the canonical format at 44100 Hz in small fills.
std::vector<float> ConvertTone(const StreamFormat& f, double seconds,
                               const StreamFormat& to = StreamFormat::Canonical(44100))
{
    // The frame count is cut to a whole number, so a product that falls just short of one loses a
    // frame.
    const std::vector<float> tone =
        test::Tone(440, f.sampleRate, size_t(uint64_t(f.sampleRate * seconds)), 0.5f);
    return Convert(f, std::vector<double>(tone.begin(), tone.end()), to);
}

TEST(AudioConverterTest, FileFormatsBecomeTheBusFormat)
{
    StreamFormat nonInterleaved = StreamFormat::LinearPCM(48000, 2, 16);
    nonInterleaved.formatFlags |= kAudioFormatFlagIsNonInterleaved;
    // These sizes count one channel only: 2 bytes for 16 bits, not the 4 of an interleaved stereo
    // frame.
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
        // Half a second at 11025 Hz is 5512 whole frames, which become 22048 at 44100 Hz.
        EXPECT_EQ(out.size() / 2, size_t(std::ceil(frames * 44100 / c.format.sampleRate)));
        EXPECT_NEAR(Frequency(out, 0, 44100), 440, 0.5);
        // Holds for the mono sources as well, so a mono sound has to reach both output channels.
        EXPECT_NEAR(Frequency(out, 1, 44100), 440, 0.5);
        // A sine with a peak of 0.5 has an RMS of about 0.354.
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
        // The tiny extra time keeps the cut to whole frames from dropping one when the division
        // rounds down; it is far too small to add one.
        const std::vector<float> out = ConvertTone(f, c.frames / c.rate + 1e-9);
        const double ratio = c.rate / 44100;
        // One frame at 22050 Hz gives 1 / 0.5 = 2 output frames, and 997 at 48000 Hz give 916. The
        // small subtraction stops a rounding error just above a whole number from counting as
        // another frame.
        EXPECT_EQ(out.size() / 2, size_t(std::ceil(c.frames / ratio - 1e-9)));
        // The last frame comes from the sound's last samples: interpolated, or held past the
        // last one.
        const std::vector<float> tone = test::Tone(440, c.rate, c.frames, 0.5f);
        ASSERT_FALSE(out.empty());
        // Where the last output frame lies, in source frames. For the single frame at 22050 Hz
        // this is 0.5, past the only sample, so that sample's value is expected unchanged.
        const double last = double(out.size() / 2 - 1) * ratio;
        const size_t i = size_t(last);
        const double expected =
            i + 1 < tone.size() ? tone[i] + (tone[i + 1] - tone[i]) * (last - double(i)) : tone[i];
        // The left channel of the last frame; the tolerance leaves room for the rounding to 16
        // bits.
        EXPECT_NEAR(out[out.size() - 2], expected, 1e-3);
    }
}

TEST(AudioConverterTest, WritesSixteenBitMonoToo)
{
    const std::vector<float> out = ConvertTone(StreamFormat::LinearPCM(44100, 2, 16), 0.25,
                                               StreamFormat::LinearPCM(22050, 1, 16));
    // A quarter of a second at 22050 Hz is 5512.5 frames, hence a tolerance instead of an exact
    // count.
    EXPECT_NEAR(out.size() / 2.0, 5512, 2);
    EXPECT_NEAR(Frequency(out, 0, 22050), 440, 0.5);
    EXPECT_NEAR(Rms(out, 0), 0.5 / std::sqrt(2.0), 0.01);
}

// A float file may hold samples that are no number, infinite or, in 64 bits, beyond what a
// float holds: each is silence, in float and in 16-bit output, at the file's rate and at
// another, and every sample away from them comes out exactly as it would without them.
TEST(AudioConverterTest, SamplesThatAreNoFiniteNumberAreSilence)
{
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // The order matters: the first three fit a 32-bit float too, while the last two are finite
    // only as doubles.
    const std::vector<double> odd = {std::nan(""), kInf, -kInf, 1e300, -1e300};
    struct Case {
        const char* name;
        StreamFormat from, to;
        size_t oddCount; // of `odd`, from the first: a float file holds no 1e300
    } cases[] = {
        {"float mono to float", StreamFormat::LinearPCM(44100, 1, 32, true),
         StreamFormat::Canonical(44100), 3},
        {"float big-endian stereo to 16-bit mono",
         StreamFormat::LinearPCM(44100, 2, 32, true, true), StreamFormat::LinearPCM(44100, 1, 16),
         3},
        {"double stereo to float", StreamFormat::LinearPCM(44100, 2, 64, true),
         StreamFormat::Canonical(44100), 5},
        {"double mono at 22050 to 16-bit stereo", StreamFormat::LinearPCM(22050, 1, 64, true),
         StreamFormat::LinearPCM(44100, 2, 16), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<float> tone = test::Tone(440, c.from.sampleRate, 2000, 0.5f);
        std::vector<double> clean(tone.begin(), tone.end()), spoilt = clean;
        std::vector<size_t> at;
        for (size_t i = 0; i < c.oddCount; ++i) {
            // Puts them at frames 300, 600 and so on up to 1500. They lie inside the 2000 frames
            // and far enough apart that no output sample is touched by two of them.
            at.push_back(300 * (i + 1));
            spoilt[at.back()] = odd[i];
        }
        const std::vector<float> expected = Convert(c.from, clean, c.to);
        const std::vector<float> heard = Convert(c.from, spoilt, c.to);
        // Has to stop the test on a mismatch, as the loop below indexes both results with one
        // counter.
        ASSERT_EQ(heard.size(), expected.size());
        const double ratio = c.from.sampleRate / c.to.sampleRate;
        for (size_t i = 0; i < heard.size(); ++i) {
            ASSERT_TRUE(std::isfinite(heard[i])) << "sample " << i;
            const double p = double(i / 2) * ratio; // where the file is at this output frame
            bool near = false;
            for (size_t k : at) {
                // An output frame between two source frames mixes both, so an odd sample reaches
                // less than one frame to either side. At 22050 to 44100 Hz, frame 300 touches
                // outputs 599 to 601, and only 600, which falls right on it, has to be exactly
                // zero.
                near = near || std::fabs(p - double(k)) < 1;
                if (p == double(k)) {
                    EXPECT_EQ(heard[i], 0.0f) << "sample " << i;
                }
            }
            if (!near) {
                // Exact equality is meant: both conversions do the same arithmetic on the same
                // samples here.
                EXPECT_EQ(heard[i], expected[i]) << "sample " << i;
            }
        }
    }
}

TEST(AudioConverterTest, RefusesWhatItCannotDecode)
{
    StreamFormat variable = StreamFormat::LinearPCM(44100, 1, 16);
    variable.formatId = FourCC("aac ");
    // Zero bytes per packet describes packets of varying size.
    variable.bytesPerPacket = 0;
    variable.framesPerPacket = 1024;
    StreamFormat twelveBits = StreamFormat::LinearPCM(44100, 1, 16);
    twelveBits.bitsPerChannel = 12;
    StreamFormat badIma = StreamFormat::IMA4(44100, 1);
    // A mono IMA4 packet has 34 bytes, so 30 contradicts the format.
    badIma.bytesPerPacket = 30;
    for (const StreamFormat& from : {variable, StreamFormat::LinearPCM(44100, 3, 16), twelveBits,
                                     badIma, StreamFormat::LinearPCM(0, 1, 16)}) {
        // Starts as a pointer that is not null and is never followed, to show that New itself sets
        // it to null on a refusal.
        AudioConverter* converter = reinterpret_cast<AudioConverter*>(1);
        EXPECT_EQ(AudioConverter::New(from, StreamFormat::Canonical(44100), &converter),
                  kAudioErrUnsupportedFormat);
        EXPECT_EQ(converter, nullptr);
    }
    AudioConverter* converter = nullptr;
    // Here IMA4 is the output side, which is refused although the input is plain PCM.
    EXPECT_EQ(AudioConverter::New(StreamFormat::Canonical(44100), StreamFormat::IMA4(44100, 1),
                                  &converter),
              kAudioErrUnsupportedFormat);
    // The layout is an ordinary one; the rate, almost nine times that of the output, is what gets
    // this refused.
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
    // 64 floats are 32 stereo frames of 8 bytes, which matches the 32 packets asked for.
    list->buffers[0] = {2, sizeof block, block};
    uint32_t packets = 32;
    EXPECT_EQ(converter->FillComplexBuffer(&PacketSource::Proc, &source, &packets, list, nullptr),
              FourCC("oops"));
    // The count is set to zero along with the error, so a caller does not take the block for
    // sound.
    EXPECT_EQ(packets, 0u);
    // No more than the output buffer holds, however many are asked for.
    source.failWith = kAudioOK;
    // The same converter goes on with a source that now works, so an input error does not stay
    // with it.
    source.channels = {std::vector<uint8_t>(2000, 0)};
    source.bytesPerPacket = 2;
    source.total = 1000;
    packets = 5000;
    list->buffers[0].dataByteSize = sizeof block; // the last fill left it at what it wrote
    EXPECT_EQ(converter->FillComplexBuffer(&PacketSource::Proc, &source, &packets, list, nullptr),
              kAudioOK);
    // 5000 packets were asked for and 1000 are there, but the 256 bytes of the block hold 32.
    EXPECT_EQ(packets, 32u);
    AudioConverter::Dispose(converter);
}

} // namespace
} // namespace platform
