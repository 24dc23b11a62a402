/*
 * Renders a mixer through an output unit into an in-memory device and measures the pitch and level
 * of what comes out. Stepping the device makes the output unit pull from the mixer, which in turn
 * calls the render callback set on each bus. Sources here are a generated sine and a sound in
 * memory that passes through a converter. They belong to the tests and are handed over as bare
 * pointers, so they must live as long as rendering can reach them.
 */
#include "platform/audio/Mixer.h"
#include "platform/audio/AudioConverter.h"
#include "platform/audio/MemoryAudioDevice.h"
#include "platform/audio/OutputUnit.h"
#include "tests/support/AudioMeasure.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

using test::Frequency;
using test::Rms;

// A bus source: a continuous sine on both channels.
struct SineSource {
    double frequency = 440;
    float amplitude = 0.5f;
    // Advances with the frames asked for, so the sine continues across cycles however the mixer
    // divides them up.
    double phase = 0;
    static AudioStatus Render(void* refCon, uint32_t*, const AudioTimeStamp*, uint32_t,
                              uint32_t frames, AudioBufferList* io)
    {
        auto* s = static_cast<SineSource*>(refCon);
        auto* out = static_cast<float*>(io->buffers[0].data);
        for (uint32_t i = 0; i < frames; ++i) {
            out[2 * i] = out[2 * i + 1] = s->amplitude * float(std::sin(s->phase));
            s->phase += 2 * M_PI * s->frequency / kAudioOutputSampleRate;
        }
        return kAudioOK;
    }
};

class MixerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AudioDevice::Install(&mDevice);
        mDevice.SetCapture(true);
        // Makes buses 0 to 31 valid; the tests use 31 as the highest and expect 32 to be refused.
        ASSERT_EQ(mMixer.SetBusCount(32), kAudioOK);
        mOutput.ConnectInput(&mMixer);
        mOutput.Initialize();
        ASSERT_EQ(mOutput.Start(), kAudioOK);
    }
    void TearDown() override
    {
        // The output unit is stopped while the device it plays to is still installed.
        mOutput.Stop();
        AudioDevice::Install(nullptr);
    }
    std::vector<float> Render(uint32_t frames)
    {
        // Drops what earlier steps left in the capture, so the result holds these frames alone,
        // two floats for each.
        mDevice.TakeCaptured();
        mDevice.Step(frames);
        return mDevice.TakeCaptured();
    }

    MemoryAudioDevice mDevice;
    Mixer mMixer;
    OutputUnit mOutput;
};

TEST_F(MixerTest, ToneComesOutAtItsPitchAndLevel)
{
    SineSource sine;
    mMixer.SetRenderCallback(31, &SineSource::Render, &sine);
    std::vector<float> out = Render(44100);
    EXPECT_NEAR(Frequency(out, 0, 44100), 440.0, 0.5);
    EXPECT_NEAR(Frequency(out, 1, 44100), 440.0, 0.5);
    EXPECT_NEAR(Rms(out, 0), 0.5 / std::sqrt(2.0), 0.002);
    EXPECT_NEAR(Rms(out, 1), 0.5 / std::sqrt(2.0), 0.002);

    mMixer.SetRenderCallback(31, nullptr, nullptr);
    out = Render(4410);
    EXPECT_EQ(Rms(out, 0), 0.0);
}

TEST_F(MixerTest, GainAndAzimuthSetEachChannelsLevel)
{
    struct Case {
        float gainDb, azimuth;
        double left, right; // expected level relative to the source
    } cases[] = {
        {0, 0, 1, 1},
        {-6.0206f, 0, 0.5, 0.5},
        {0, 90, 0, 1},
        {0, -90, 1, 0},
        {0, 30, 0.5, 1},
        {0, -30, 1, 0.5},
        {0, 180, 1, 1},
        {-120, 0, 0, 0},
        {6.0206f, -90, 2 * 0.4,
         0}, // the source is 0.4 here so that the doubled level stays unclipped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("gain " + std::to_string(c.gainDb) + " azimuth " + std::to_string(c.azimuth));
        SineSource sine;
        // A gain of 6.0206 dB doubles the level: 0.4 becomes 0.8, while 0.8 would become 1.6 and
        // be clipped. For that case the table holds 2 * 0.4, and scale divides the 0.4 out again,
        // so the measured ratio is compared with 2.
        sine.amplitude = c.gainDb > 0 ? 0.4f : 0.8f;
        const double source = sine.amplitude / std::sqrt(2.0);
        const double scale = c.gainDb > 0 ? 1.0 / 0.4 : 1.0;
        mMixer.SetRenderCallback(3, &SineSource::Render, &sine);
        ASSERT_EQ(mMixer.SetParameter(MixerParameter::Gain, 3, c.gainDb), kAudioOK);
        // Gain and azimuth are both set in every case, because the same bus is used again and
        // would keep the values of the case before. At 30 degrees the far channel drops to half,
        // at 90 it is silent, and 180 sounds like 0.
        ASSERT_EQ(mMixer.SetParameter(MixerParameter::Azimuth, 3, c.azimuth), kAudioOK);
        std::vector<float> out = Render(8820);
        EXPECT_NEAR(Rms(out, 0) / source, c.left * (c.gainDb > 0 ? scale : 1.0), 0.01);
        EXPECT_NEAR(Rms(out, 1) / source, c.right * (c.gainDb > 0 ? scale : 1.0), 0.01);
        mMixer.SetRenderCallback(3, nullptr, nullptr);
    }
}

TEST_F(MixerTest, PlaybackRateChangesThePitch)
{
    for (float rate : {0.5f, 0.8f, 1.1f, 2.0f}) {
        SCOPED_TRACE(rate);
        SineSource sine;
        sine.frequency = 400;
        mMixer.SetRenderCallback(0, &SineSource::Render, &sine);
        ASSERT_EQ(mMixer.SetParameter(MixerParameter::PlaybackRate, 0, rate), kAudioOK);
        std::vector<float> out = Render(22050);
        // The rate scales the pitch and leaves the level alone: 400 Hz comes out as 200 Hz at 0.5
        // and as 800 Hz at 2.0. Those two rates are accepted here, while 0.4 and 2.5 are refused
        // in the next test.
        EXPECT_NEAR(Frequency(out, 0, 44100), 400.0 * rate, 0.5);
        EXPECT_NEAR(Rms(out, 0), 0.5 / std::sqrt(2.0), 0.005);
        mMixer.SetRenderCallback(0, nullptr, nullptr);
    }
}

TEST_F(MixerTest, BusesSumAndBadArgumentsAreRefused)
{
    SineSource a, b;
    // Both sines have the same frequency and start at phase 0 in the same cycle, so they add up in
    // step to an amplitude of 0.5.
    a.amplitude = b.amplitude = 0.25f;
    mMixer.SetRenderCallback(0, &SineSource::Render, &a);
    mMixer.SetRenderCallback(1, &SineSource::Render, &b);
    std::vector<float> out = Render(4410);
    EXPECT_NEAR(Rms(out, 0), 0.5 / std::sqrt(2.0), 0.003);

    EXPECT_EQ(mMixer.SetRenderCallback(32, &SineSource::Render, &a), kAudioErrParam);
    EXPECT_EQ(mMixer.SetParameter(MixerParameter::PlaybackRate, 0, 0.4f), kAudioErrParam);
    EXPECT_EQ(mMixer.SetParameter(MixerParameter::PlaybackRate, 0, 2.5f), kAudioErrParam);
    EXPECT_EQ(mMixer.SetParameter(MixerParameter::Gain, 40, 0), kAudioErrParam);
    float gain = 1;
    // Unlike a bad rate, a gain that is too low is accepted and raised to kSilentGain, as reading
    // it back shows.
    EXPECT_EQ(mMixer.SetParameter(MixerParameter::Gain, 0, -400), kAudioOK);
    EXPECT_EQ(mMixer.GetParameter(MixerParameter::Gain, 0, &gain), kAudioOK);
    EXPECT_EQ(gain, Mixer::kSilentGain);
    StreamFormat format;
    ASSERT_EQ(mMixer.GetBusFormat(5, &format), kAudioOK);
    EXPECT_EQ(format, StreamFormat::Canonical(44100));
}

// A notification that records its calls and, after a render, connects a bus as the sound
// effects' maintenance does: the change is heard from the next cycle on.
struct Recorder {
    Mixer* mixer;
    SineSource* sine;
    std::vector<std::string> calls;
    static AudioStatus Notify(void* refCon, uint32_t* flags, const AudioTimeStamp* time, uint32_t,
                              uint32_t frames, AudioBufferList*)
    {
        auto* r = static_cast<Recorder*>(refCon);
        const bool post = *flags & kRenderActionPostRender;
        r->calls.push_back(std::string(post ? "post " : "pre ") +
                           std::to_string(int(time->sampleTime)) + "+" + std::to_string(frames));
        // The second call is the post notification of the first cycle, so the bus is connected
        // once, between two cycles.
        if (post && r->calls.size() == 2)
            r->mixer->SetRenderCallback(2, &SineSource::Render, r->sine);
        return kAudioOK;
    }
};

TEST_F(MixerTest, NotificationsBracketEachCycle)
{
    SineSource sine;
    Recorder recorder{&mMixer, &sine, {}};
    ASSERT_EQ(mOutput.AddRenderNotify(&Recorder::Notify, &recorder), kAudioOK);
    std::vector<float> out = Render(1024); // two cycles of 512
    std::vector<std::string> want{"pre 0+512", "post 0+512", "pre 512+512", "post 512+512"};
    EXPECT_EQ(recorder.calls, want);
    // Frame 511 is the last of the first cycle. Had the sine played from frame 0 it would be about
    // 0.29 here, so the exact zero shows that the bus was still unconnected.
    EXPECT_EQ(out[2 * 511], 0.0f);
    // A sine of amplitude 0.5 has an RMS of about 0.35. Taken over both cycles, the first of them
    // silent, it would be 0.25 and fail.
    EXPECT_GT(Rms(out, 0, 512), 0.3);
    ASSERT_EQ(mOutput.RemoveRenderNotify(&Recorder::Notify, &recorder), kAudioOK);
}

TEST_F(MixerTest, OutputVolumeAndStopping)
{
    SineSource sine;
    mMixer.SetRenderCallback(0, &SineSource::Render, &sine);
    ASSERT_EQ(mOutput.SetVolume(0.5f), kAudioOK);
    EXPECT_NEAR(Rms(Render(4410), 0), 0.25 / std::sqrt(2.0), 0.003);
    uint32_t running = 0;
    mOutput.GetIsRunning(&running);
    EXPECT_EQ(running, 1u);
    mOutput.Stop();
    mOutput.GetIsRunning(&running);
    EXPECT_EQ(running, 0u);
    // A stopped unit is no longer among the device's sources, so the device can still be stepped
    // but yields silence.
    EXPECT_EQ(mDevice.SourceCount(), 0u);
    EXPECT_EQ(Rms(Render(4410), 0), 0.0);
}

// A sound held in memory in its file's format, played the way sound effects are: the bus pulls
// through a converter whose input points straight into the packets, looping at their end.
struct MemorySound {
    std::vector<int16_t> samples;
    uint64_t position = 0;
    AudioConverter* converter = nullptr;
    static AudioStatus Input(AudioConverter*, uint32_t* ioPackets, AudioBufferList* io,
                             PacketDescription**, void* user)
    {
        auto* s = static_cast<MemorySound*>(user);
        if (s->position == s->samples.size())
            s->position = 0;
        // Hands over no more than is left before the end, and ioPackets tells the converter how
        // many it got. With 2205 samples and position 2000, a request for 512 yields 205, and the
        // next call starts again at 0.
        const uint64_t n = std::min<uint64_t>(*ioPackets, s->samples.size() - s->position);
        // Points into the vector without copying, so samples must not be resized while the
        // converter may still read from it.
        io->buffers[0].data = s->samples.data() + s->position;
        io->buffers[0].dataByteSize = uint32_t(n * 2);
        *ioPackets = uint32_t(n);
        s->position += n;
        return kAudioOK;
    }
    static AudioStatus Render(void* refCon, uint32_t*, const AudioTimeStamp*, uint32_t,
                              uint32_t frames, AudioBufferList* io)
    {
        auto* s = static_cast<MemorySound*>(refCon);
        // The converter's output has the bus's format, so one packet is one frame and the count
        // passes through unchanged.
        uint32_t packets = frames;
        return s->converter->FillComplexBuffer(&MemorySound::Input, s, &packets, io, nullptr);
    }
};

TEST_F(MixerTest, ConvertedSoundPlaysAtPitchAndRate)
{
    MemorySound sound;
    // 2205 frames at 22050 Hz hold exactly 44 periods of 440 Hz, so the loop has no seam.
    for (float v : test::Tone(440, 22050, 2205, 0.5f))
        sound.samples.push_back(int16_t(std::lrint(v * 32767)));
    StreamFormat bus;
    ASSERT_EQ(mMixer.GetBusFormat(7, &bus), kAudioOK);
    ASSERT_EQ(AudioConverter::New(StreamFormat::LinearPCM(22050, 1, 16), bus, &sound.converter),
              kAudioOK);
    mMixer.SetRenderCallback(7, &MemorySound::Render, &sound);
    std::vector<float> out = Render(44100);
    EXPECT_NEAR(Frequency(out, 0, 44100), 440, 0.5);
    EXPECT_NEAR(Rms(out, 1), 0.5 / std::sqrt(2.0), 0.005);
    // The bus plays at half rate on top of the conversion from 22050 Hz, so 440 Hz drops to 220
    // Hz.
    mMixer.SetParameter(MixerParameter::PlaybackRate, 7, 0.5f);
    out = Render(44100);
    EXPECT_NEAR(Frequency(out, 0, 44100), 220, 0.5);
    // The callback is removed before the converter is disposed of, since Render uses the converter
    // whenever the bus is pulled.
    mMixer.SetRenderCallback(7, nullptr, nullptr);
    AudioConverter::Dispose(sound.converter);
}

} // namespace
} // namespace platform
