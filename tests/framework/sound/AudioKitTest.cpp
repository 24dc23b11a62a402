// The audio kit stand-in heard through the memory device: levels, balance, pitch, loops, groups,
// channel take-over and its errors. (Here rather than beside the platform's tests: its sound
// files come from the project's sound writer, which the platform's tests do not link.)
// ctest-label: platform
#include "platform/audio/AudioKit.h"
#include "tests/support/AudioMeasure.h"
#include "tests/support/SoundFixture.h"
#include "tools/writers/FileOutput.h"
#include "tools/writers/SoundWriter.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::test::Frequency;
using platform::test::Rms;

constexpr double kRate = platform::kAudioOutputSampleRate;
// A sine with a peak of 0.5 has an RMS of 0.5 / sqrt(2), about 0.354. The tests multiply this by
// the expected volume, balance and group gains.
constexpr double kToneRms = 0.5 / M_SQRT2;
constexpr size_t kSettle = 2048;

// Each test gets its own system with four channels and a loaded tone of 441 Hz lasting one second.
// Sound is heard by calling mSounds.Render, which gives the mixed samples for a stretch of time,
// so the tests decide how far playback advances. A failed ASSERT in SetUp keeps the test body from
// running.
class AudioKitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FMOD::System* system = nullptr;
        ASSERT_EQ(FMOD_System_Create(&system), FMOD_OK);
        // Ownership passes to the fixture before the next check, so a later failure in SetUp still
        // destroys the system.
        mSystem.reset(system);
        // The channel take-over test counts on these four channels: it fills the system with
        // exactly four plays.
        ASSERT_EQ(mSystem->init(4, FMOD_INIT_NORMAL, nullptr), FMOD_OK);
        mTonePath = mSounds.Tone("tone.caf", 441, 1.0);
        ASSERT_EQ(mSystem->createSound(mTonePath.c_str(), FMOD_CREATESAMPLE, nullptr, &mTone),
                  FMOD_OK);
    }

    // Starts the sound unpaused on a free channel. The check is an EXPECT because a gtest ASSERT
    // can't be used in a function that returns a value, so after a failure the caller goes on with
    // whatever pointer it gets.
    FMOD::Channel* Play(FMOD::Sound* sound)
    {
        FMOD::Channel* channel = nullptr;
        EXPECT_EQ(mSystem->playSound(FMOD_CHANNEL_FREE, sound, false, &channel), FMOD_OK);
        return channel;
    }

    // Members are destroyed in reverse order, so declaring the sounds first keeps their device in
    // place until the system is gone.
    testsupport::SoundFixture mSounds; // its device is current for the system
    std::unique_ptr<FMOD::System> mSystem;
    std::string mTonePath;
    FMOD::Sound* mTone = nullptr;
};

TEST_F(AudioKitTest, AChannelPlaysAtItsVolumeBalanceAndFrequency)
{
    // The starting values all differ from the expected defaults, so a value that getDefaults
    // leaves unwritten is noticed.
    float frequency = 0, volume = 0, pan = 1;
    int priority = 0;
    mTone->getDefaults(&frequency, &volume, &pan, &priority);
    EXPECT_EQ(frequency, float(kRate));
    EXPECT_EQ(volume, 1.0f);
    EXPECT_EQ(pan, 0.0f);
    EXPECT_EQ(priority, 128);

    // Panning lowers the side turned away from and leaves the other at full level: a pan of 0.5
    // gives 0.5 on the left and 1.0 on the right. The frequency sets the playing speed, so 1.5
    // times the rate turns 441 Hz into 661.5 Hz.
    struct Case {
        float volume, pan, frequency;
        double left, right, pitch;
    } cases[] = {
        {1.0f, 0.0f, float(kRate), 1.0, 1.0, 441},
        {0.5f, 0.0f, float(kRate), 0.5, 0.5, 441},
        {1.0f, 0.5f, float(kRate), 0.5, 1.0, 441},
        {1.0f, -1.0f, float(kRate), 1.0, 0.0, 441},
        {1.0f, 3.0f, float(kRate), 0.0, 1.0, 441}, // pans beyond full are full
        {1.0f, 0.0f, float(kRate) * 1.5f, 1.0, 1.0, 661.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.volume << " " << c.pan << " " << c.frequency);
        FMOD::Channel* channel = nullptr;
        // Starting paused lets volume, pan and frequency take hold before the first sample is
        // rendered.
        ASSERT_EQ(mSystem->playSound(FMOD_CHANNEL_FREE, mTone, true, &channel), FMOD_OK);
        channel->setVolume(c.volume);
        channel->setPan(c.pan);
        channel->setFrequency(c.frequency);
        channel->setPaused(false);
        const std::vector<float> out = mSounds.Render(0.2);
        EXPECT_NEAR(Rms(out, 0, kSettle), kToneRms * c.left, 0.01);
        EXPECT_NEAR(Rms(out, 1, kSettle), kToneRms * c.right, 0.01);
        // A side with no signal has no pitch to measure, so the right side is used where the left
        // is expected silent.
        EXPECT_NEAR(Frequency(out, c.left > 0 ? 0 : 1, kRate), c.pitch, 1);
        // The tone lasts longer than the 0.2 s rendered and would otherwise sound on into the next
        // case.
        channel->stop();
    }
}

TEST_F(AudioKitTest, LoopCountsRepeatTheSoundAndTheEndIsReportedByUpdate)
{
    FMOD::Sound* blip = nullptr;
    ASSERT_EQ(mSystem->createSound(mSounds.Tone("blip.caf", 441, 0.1).c_str(), FMOD_DEFAULT,
                                   nullptr, &blip),
              FMOD_OK);
    // A lambda without captures can still reach a static local, and only such a lambda converts to
    // a plain function pointer.
    static int ends;
    ends = 0;
    auto onEnd = [](FMOD::Channel*, FMOD_CHANNEL_CALLBACKTYPE, void*, void*) {
        ++ends;
        return FMOD_OK;
    };
    // The count is the number of repeats after the first play: 0 plays once, 1 plays twice and -1
    // goes on without end.
    for (int loops : {0, 1, -1}) {
        SCOPED_TRACE(loops);
        ends = 0;
        FMOD::Channel* channel = Play(blip);
        channel->setLoopCount(loops);
        channel->setCallback(onEnd);
        const std::vector<float> out = mSounds.Render(0.35);
        // 0.1 s per play: sound in each played tenth, silence after.
        const size_t tenth = size_t(kRate / 10);
        // The samples are interleaved in pairs, hence the factor 2. The window is half a tenth
        // long and starts a quarter into it, for example 0.125 s to 0.175 s for the second play,
        // which keeps it clear of the edges between plays.
        auto slice = [&](size_t from) {
            return std::vector<float>(out.begin() + long(2 * from),
                                      out.begin() + long(2 * (from + tenth / 2)));
        };
        // For the endless loop any number above 2 would do, as three tenths are examined.
        const int plays = loops < 0 ? 4 : loops + 1;
        for (int t = 0; t < 3; ++t)
            EXPECT_EQ(Rms(slice(size_t(t) * tenth + tenth / 4), 0) > 0.1, t < plays) << t;
        bool playing = false;
        channel->isPlaying(&playing);
        // The channel already counts as ended before update is called; the callback count is read
        // after it.
        EXPECT_EQ(playing, loops < 0);
        mSystem->update();
        EXPECT_EQ(ends, loops < 0 ? 0 : 1);
        mSystem->update();
        EXPECT_EQ(ends, loops < 0 ? 0 : 1); // once only
        channel->stop();
    }
}

TEST_F(AudioKitTest, GroupVolumesScaleTheirChannelsAndTheMasterScalesAll)
{
    FMOD::ChannelGroup* master = nullptr;
    FMOD::ChannelGroup* music = nullptr;
    mSystem->getMasterChannelGroup(&master);
    mSystem->createChannelGroup("music", &music);
    FMOD::Channel* channel = Play(mTone);
    channel->setChannelGroup(music);
    music->setVolume(0.5f);
    // Gains multiply: 0.5 from the group, then 0.25 once the master is halved too, then 0.5 again
    // when the released group no longer takes part. The three renders use 0.3 s of the one-second
    // tone, so it is still sounding at the last check.
    EXPECT_NEAR(Rms(mSounds.Render(0.1), 0, kSettle), kToneRms * 0.5, 0.01);
    master->setVolume(0.5f);
    EXPECT_NEAR(Rms(mSounds.Render(0.1), 0, kSettle), kToneRms * 0.25, 0.01);
    music->release(); // its channels fall back to the master group
    EXPECT_NEAR(Rms(mSounds.Render(0.1), 0, kSettle), kToneRms * 0.5, 0.01);
    EXPECT_EQ(master->release(), FMOD_ERR_INVALID_PARAM);
}

TEST_F(AudioKitTest, WithoutAFreeChannelTheLeastImportantSoundGivesWay)
{
    FMOD::Sound* low = nullptr;
    ASSERT_EQ(mSystem->createSound(mTonePath.c_str(), FMOD_DEFAULT, nullptr, &low), FMOD_OK);
    // A larger priority number means a less important sound, so 200 gives way to 100.
    low->setDefaults(float(kRate), 1, 0, 200);
    mTone->setDefaults(float(kRate), 1, 0, 100);
    FMOD::Channel* lowChannel = Play(low);
    for (int i = 0; i < 3; ++i)
        Play(mTone);
    int index = -1;
    lowChannel->getIndex(&index);
    // A full system: the channel of the less important sound is taken over.
    FMOD::Channel* taken = Play(mTone);
    ASSERT_NE(taken, nullptr);
    // This differs from the starting value of index, so two calls that write nothing can't look
    // like a match.
    int takenIndex = -2;
    taken->getIndex(&takenIndex);
    EXPECT_EQ(takenIndex, index);
    // No channel holds a sound less important than this one.
    FMOD::Channel* none = nullptr;
    // All four channels now hold sounds of priority 100, and a sound of priority 200 may not
    // displace them.
    EXPECT_EQ(mSystem->playSound(FMOD_CHANNEL_FREE, low, false, &none), FMOD_ERR_CHANNEL_ALLOC);
    int playing = 0;
    mSystem->getChannelsPlaying(&playing);
    EXPECT_EQ(playing, 4);
    // Releasing a sound stops every channel that plays it.
    mTone->release();
    mSystem->getChannelsPlaying(&playing);
    EXPECT_EQ(playing, 0);
    // The channel handle outlives its sound and reports that it is no longer valid.
    EXPECT_EQ(taken->setVolume(0.5f), FMOD_ERR_INVALID_HANDLE);
}

TEST_F(AudioKitTest, PositionsAreInMillisecondsOrFramesAndSampledSoundsHaveNoOrders)
{
    FMOD::Channel* channel = nullptr;
    // The channel is paused so that the position stays where it is put until rendering starts.
    ASSERT_EQ(mSystem->playSound(FMOD_CHANNEL_FREE, mTone, true, &channel), FMOD_OK);
    EXPECT_EQ(channel->setPosition(250, FMOD_TIMEUNIT_MS), FMOD_OK);
    unsigned position = 0;
    channel->getPosition(&position, FMOD_TIMEUNIT_PCM);
    EXPECT_EQ(position, unsigned(kRate / 4));
    EXPECT_EQ(channel->setPosition(2, FMOD_TIMEUNIT_MODORDER), FMOD_ERR_FORMAT);
    // The one-second tone has kRate frames, numbered from 0, so the position kRate is the first
    // one past the end.
    EXPECT_EQ(channel->setPosition(unsigned(kRate), FMOD_TIMEUNIT_PCM), FMOD_ERR_INVALID_POSITION);
    channel->setPaused(false);
    mSounds.Render(0.25);
    channel->getPosition(&position, FMOD_TIMEUNIT_MS);
    // 250 ms from the seek plus 250 ms rendered. The two refused seeks in between must not have
    // moved the position.
    EXPECT_EQ(position, 500u);
}

TEST_F(AudioKitTest, BadFilesAndCallsFailWithTheirResults)
{
    FMOD::Sound* sound = nullptr;
    const std::string missing = mSounds.Dir() + "/missing.wav";
    EXPECT_EQ(mSystem->createSound(missing.c_str(), FMOD_DEFAULT, nullptr, &sound),
              FMOD_ERR_FILE_NOTFOUND);
    const std::string junk = mSounds.Dir() + "/junk.wav";
    // The file exists and can be read but holds no sound format, which sets this result apart from
    // that of the missing file.
    ASSERT_TRUE(Writers::WriteWholeFile(junk, std::vector<uint8_t>(100, 7)));
    EXPECT_EQ(mSystem->createSound(junk.c_str(), FMOD_DEFAULT, nullptr, &sound), FMOD_ERR_FORMAT);
    FMOD_CREATESOUNDEXINFO info = {};
    info.cbsize = 12;
    EXPECT_EQ(mSystem->createStream(mTonePath.c_str(), FMOD_DEFAULT, &info, &sound),
              FMOD_ERR_INVALID_PARAM);
    EXPECT_EQ(mSystem->init(4, FMOD_INIT_NORMAL, nullptr), FMOD_ERR_INITIALIZED);

    Play(mTone);
    // The playing channel uses one source of the device, and closing the system has to give it
    // back.
    EXPECT_EQ(mSounds.mDevice.SourceCount(), 1u);
    ASSERT_EQ(mSystem->close(), FMOD_OK);
    EXPECT_EQ(mSounds.mDevice.SourceCount(), 0u);
    int playing = -1;
    mSystem->getChannelsPlaying(&playing);
    EXPECT_EQ(playing, 0);
    EXPECT_EQ(mSystem->createSound(mTonePath.c_str(), FMOD_DEFAULT, nullptr, &sound),
              FMOD_ERR_UNINITIALIZED);
    // The closed system is reported ahead of any complaint about the null channel pointer.
    EXPECT_EQ(mSystem->playSound(FMOD_CHANNEL_FREE, mTone, false, nullptr), FMOD_ERR_UNINITIALIZED);
    // After close the result depends on the channel count again, not on the earlier init.
    EXPECT_EQ(mSystem->init(65, FMOD_INIT_NORMAL, nullptr), FMOD_ERR_INVALID_PARAM);
}

// A small file at a low rate would decode to a quarter gigabyte at the output's rate: it is
// refused from its packet count, while a short sound at the same rate still loads whole.
TEST_F(AudioKitTest, ASoundTooLongWhenDecodedIsRefused)
{
    // Writes a mono IMA4 file at 700 Hz whose packets are all zero bytes. A packet holds 64
    // frames, so the packet count alone sets the length.
    auto write = [&](const char* name, size_t packets) {
        Writers::SoundFile file;
        file.format = platform::StreamFormat::IMA4(700, 1);
        file.data.assign(packets * platform::kIMA4BytesPerChannelPacket, 0);
        const std::string path = mSounds.Dir() + "/" + name;
        EXPECT_TRUE(Writers::WriteCafFile(path, file));
        return path;
    };
    FMOD::Sound* sound = nullptr;
    // With IMA4's 34 bytes per packet this is 7710 packets or 493440 frames, about 705 seconds at
    // 700 Hz.
    const std::string huge = write("huge.caf", 256 * 1024 / platform::kIMA4BytesPerChannelPacket);
    EXPECT_EQ(mSystem->createSound(huge.c_str(), FMOD_CREATESAMPLE, nullptr, &sound),
              FMOD_ERR_FORMAT);
    EXPECT_EQ(sound, nullptr);
    const std::string shortOne = write("short.caf", 11); // 704 frames, about a second
    ASSERT_EQ(mSystem->createSound(shortOne.c_str(), FMOD_CREATESAMPLE, nullptr, &sound), FMOD_OK);
    // The length is counted at the output rate: 704 frames at 700 Hz become 704 * kRate / 700,
    // give or take 64 frames.
    EXPECT_NEAR(double(sound->lengthFrames()), 704.0 * kRate / 700.0, 64.0);
}

} // namespace
