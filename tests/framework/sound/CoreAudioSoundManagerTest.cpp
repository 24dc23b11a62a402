// The sound-effect back end heard through the memory output device: levels, pitch and balance
// of what it renders, its slots and channels, and instances given up in every state.
#include "framework/sound/CoreAudioSoundManager.h"
#include "framework/sound/StatusCheckedCall.h"
#include "platform/Log.h"
#include "tests/support/AudioMeasure.h"
#include "tests/support/SoundFixture.h"
#include "tools/writers/PngWriter.h"
#include "tools/writers/SoundWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

#include <unistd.h>

namespace {

using Kova::CoreAudioSoundInstance;
using Kova::SoundInstance;
using platform::test::Frequency;
using platform::test::Rms;

constexpr double kRate = platform::kAudioOutputSampleRate;
// 0.5 / 1.4142 is about 0.354, the RMS of a sine with peak 0.5. The tests multiply it by the level
// factor they expect on a side, so a tolerance of 0.01 is roughly 3 % of full level.
constexpr double kToneRms = 0.5 / M_SQRT2; // a full-scale instance of the 0.5 sine
constexpr size_t kSettle = 2048;           // frames skipped before measuring
constexpr unsigned kTone = 3;              // the slot of the test tone

// Reaches the channels and the output that a test must see or stop.
class TestManager : public Kova::CoreAudioSoundManager {
public:
    CoreAudioSoundInstance* Channel(int ch) { return mChannels[ch]; }
    platform::SpinLock& ChannelLock(int ch) { return mChannelLocks[ch]; }
    void StopOutput() { mOutputUnit->Stop(); }
    // Compares pointers without reading through them, so tests also ask it after a Release, while
    // the instance still sits in its channel. Check for -1 before passing a result to Channel,
    // which indexes the array unchecked.
    int ChannelOf(SoundInstance* instance)
    {
        for (int ch = 0; ch < kNumChannels; ++ch)
            if (mChannels[ch] == instance)
                return ch;
        return -1;
    }
    // Counts every filled entry, including instances that have finished or been released but whose
    // channel has not been taken again. It is therefore not a count of what is sounding.
    int OccupiedChannels()
    {
        int n = 0;
        for (auto& c : mChannels)
            n += c != nullptr;
        return n;
    }
};

// Gives each test an enabled manager at volume 1 with one tone in slot kTone. The tone is 440 Hz
// and lasts 0.5 s, and many tests rely on that length: rendering 0.6 s in total is enough to pass
// its end. Time advances as a test calls Render, so the code between two calls sees a fixed state.
class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mTone = mSounds.Tone("tone.caf", 440, 0.5);
        // Full volume makes the output of an untouched instance equal kToneRms, the base of every
        // level comparison.
        mManager.SetVolume(1.0);
        mManager.Enable(true);
        ASSERT_TRUE(mManager.LoadSound(kTone, mTone));
    }

    // Members are destroyed in reverse order, so the manager also goes before the device it plays
    // through.
    testsupport::SoundFixture mSounds; // made first, so its device is current for the manager
    TestManager mManager;
    std::string mTone;
};

TEST_F(SoundManagerTest, ASoundPlaysAtItsPitchAndLevelAndItsChannelIsFreedAfterItEnds)
{
    // The first request takes channel 0, the lowest free one. The channel checks further down
    // depend on that.
    SoundInstance* held = mManager.GetSoundInstance(kTone);
    ASSERT_NE(held, nullptr);
    EXPECT_FALSE(held->IsPlaying());
    // The first argument is looping, the second whether the instance frees itself after it ends.
    // With false for the second, the test keeps the instance and must call Release.
    held->Play(false, false);
    EXPECT_TRUE(held->IsPlaying()); // before any audio has been made
    EXPECT_FALSE(held->IsDormant());

    const std::vector<float> out = mSounds.Render(0.25);
    EXPECT_NEAR(Frequency(out, 0, kRate), 440, 1);
    EXPECT_NEAR(Rms(out, 0, kSettle), kToneRms, 0.01);
    EXPECT_NEAR(Rms(out, 1, kSettle), kToneRms, 0.01);

    // 0.25 s and 0.5 s make 0.75 s, past the end of the 0.5 s tone.
    mSounds.Render(0.5);
    EXPECT_FALSE(held->IsPlaying());
    EXPECT_TRUE(held->IsDormant());
    EXPECT_LT(Rms(mSounds.Render(0.1), 0), 1e-6);

    // A held instance keeps its channel until it is released; a finished fire-and-forget one
    // is deleted when its channel is next needed.
    const int heldChannel = mManager.ChannelOf(held);
    // Left to its default, the second argument of Play makes this instance fire and forget, so the
    // test must not release it.
    SoundInstance* once = mManager.GetSoundInstance(kTone);
    const int onceChannel = mManager.ChannelOf(once);
    EXPECT_NE(onceChannel, heldChannel);
    once->Play(false);
    mSounds.Render(0.6);
    held->Release();
    // Both instances are finished and given up, yet they stay in their channels: entries are
    // cleared by the next request, not by Release or by the end of the sound.
    EXPECT_EQ(mManager.OccupiedChannels(), 2);
    // Each request deletes a given-up instance and reuses its channel, lowest first, so the two
    // new ones land in 0 and 1 and the count stays at 2.
    SoundInstance* first = mManager.GetSoundInstance(kTone);
    SoundInstance* second = mManager.GetSoundInstance(kTone);
    EXPECT_EQ(mManager.ChannelOf(first), 0);
    EXPECT_EQ(mManager.ChannelOf(second), 1);
    EXPECT_EQ(mManager.OccupiedChannels(), 2);
    first->Release();
    second->Release();
}

TEST_F(SoundManagerTest, ThirtyTwoHeldInstancesExhaustTheChannels)
{
    std::vector<SoundInstance*> held;
    for (int i = 0; i < 32; ++i) {
        held.push_back(mManager.GetSoundInstance(kTone));
        ASSERT_NE(held.back(), nullptr);
        // Looping keeps every channel busy however long the test renders, and holding the
        // instances keeps the manager from reclaiming them.
        held.back()->Play(true, false);
    }
    mSounds.Render(0.05);
    {
        platform::LogCapture log;
        EXPECT_EQ(mManager.GetSoundInstance(kTone), nullptr);
        EXPECT_EQ(log.Text(), "Unable to find free channel for sfx 3\n");
    }
    // Releasing an instance that is playing only records the wish; a render pass has to carry it
    // out. An instance that is already dormant is freed at once.
    held[7]->Release();
    EXPECT_EQ(mManager.GetSoundInstance(kTone), nullptr); // the release has not been taken yet
    mSounds.Render(0.01);
    held[7] = mManager.GetSoundInstance(kTone);
    // Channel 7 is the only one that was given up, so the new instance can land nowhere else.
    EXPECT_EQ(mManager.ChannelOf(held[7]), 7);
    for (SoundInstance* instance : held)
        instance->Release();
}

TEST_F(SoundManagerTest, ARepeatedNoChannelWarningIsSaidOnceWithItsCount)
{
    std::vector<SoundInstance*> held;
    for (int i = 0; i < 32; ++i) {
        held.push_back(mManager.GetSoundInstance(kTone));
        held.back()->Play(true, false);
    }
    mSounds.Render(0.05);
    platform::LogCapture log;
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(mManager.GetSoundInstance(kTone), nullptr);
    // Of the twelve failures, the first is logged in full and the tenth with its running count.
    // Numbers 2 to 9 are swallowed, and 11 and 12 stay unsaid until the output is switched off,
    // which logs the total of 12.
    EXPECT_EQ(log.Text(), "Unable to find free channel for sfx 3\n"
                          "Unable to find free channel for sfx 3 (10 times so far)\n");
    log.Clear();
    for (SoundInstance* instance : held)
        instance->Release();
    mManager.Enable(false); // the output goes: what was left unsaid is said
    EXPECT_EQ(log.Text(), "Unable to find free channel for sfx 3 (12 times)\n");
    log.Clear();
    mManager.Enable(true);
    // Fire and forget this time, so the test has no pointers to release; looping still keeps all
    // 32 channels taken.
    for (int i = 0; i < 32; ++i)
        mManager.GetSoundInstance(kTone)->Play(true, true);
    mSounds.Render(0.05);
    EXPECT_EQ(mManager.GetSoundInstance(kTone), nullptr);
    EXPECT_EQ(log.Text(), "Unable to find free channel for sfx 3\n"); // counted afresh
}

// One change made to a playing instance, with the output it should give. The factors are relative
// to kToneRms and 440 Hz, so 1 means unchanged.
struct Change {
    const char* name;
    std::function<void(TestManager&, SoundInstance*)> apply;
    double left, right; // level factors of each side
    double pitch;       // frequency factor
};

class SoundChangeTest : public SoundManagerTest, public ::testing::WithParamInterface<Change> {};

TEST_P(SoundChangeTest, ChangesTheMeasuredOutput)
{
    const Change& c = GetParam();
    SoundInstance* instance = mManager.GetSoundInstance(kTone);
    ASSERT_NE(instance, nullptr);
    instance->Play(true, false);
    // Starts the instance before the change, so that each case tests a change to a running sound
    // and not a setting read at the start.
    mSounds.Render(0.02);
    c.apply(mManager, instance);
    // Lets the change reach the output before the measured stretch begins; kSettle then skips the
    // first frames of that stretch too.
    mSounds.Render(0.02);
    const std::vector<float> out = mSounds.Render(0.3);
    EXPECT_NEAR(Rms(out, 0, kSettle), kToneRms * c.left, 0.01);
    EXPECT_NEAR(Rms(out, 1, kSettle), kToneRms * c.right, 0.01);
    // A silent left side has no frequency to measure, as with pan 5000, where the left factor is
    // 0. The allowed error of 0.005 still tells a semitone, 1.059, from the upper limit of 1.1.
    if (c.left > 0.1) {
        EXPECT_NEAR(Frequency(out, 0, kRate) / 440, c.pitch, 0.005);
    }
    instance->Release();
}

// About 0.7071, so a pan of 2500 leaves the left side at 1 - 0.7071 = 0.293 of its level.
const double kSin45 = std::sin(M_PI / 4);

// The pan cases fit a side level of 1 - sin(pi * pan / 10000) while the other side stays at 1:
// 2500 gives 0.293, 5000 gives 0, and 10000 comes back round to 1. Pitch follows 2^(n/12) within
// limits of 0.5 and 1.1: one semitone gives 1.0595, twelve would give 2 but stop at 1.1, and minus
// 24 would give 0.25 but stop at 0.5.
INSTANTIATE_TEST_SUITE_P(
    VolumePanPitch, SoundChangeTest,
    ::testing::Values(
        Change{"InstanceVolume", [](auto&, auto* i) { i->SetVolume(0.5); }, 0.5, 0.5, 1},
        Change{"SilentVolume", [](auto&, auto* i) { i->SetVolume(0); }, 0, 0, 1},
        Change{"ManagerVolumeReachesPlayingInstances", [](auto& m, auto*) { m.SetVolume(0.25); },
               0.25, 0.25, 1},
        Change{"InstanceBaseVolume", [](auto&, auto* i) { i->SetBaseVolume(0.5); }, 0.5, 0.5, 1},
        Change{"ManagerBaseVolumeOnlyForLaterInstances",
               [](auto& m, auto*) { m.SetBaseVolume(kTone, 0.1); }, 1, 1, 1},
        Change{"PanHalfIsFullRight", [](auto&, auto* i) { i->SetPan(5000); }, 0, 1, 1},
        Change{"PanMinusHalfIsFullLeft", [](auto&, auto* i) { i->SetPan(-5000); }, 1, 0, 1},
        Change{"PanQuarterRight", [](auto&, auto* i) { i->SetPan(2500); }, 1 - kSin45, 1, 1},
        Change{"PanFullIsCentred", [](auto&, auto* i) { i->SetPan(10000); }, 1, 1, 1},
        Change{"BasePanAddsToPan",
               [](auto&, auto* i) {
                   // 2500 + 2500 = 5000, so the result must equal that of the full-right case.
                   i->SetBasePan(2500);
                   i->SetPan(2500);
               },
               0, 1, 1},
        Change{"OneSemitoneUp", [](auto&, auto* i) { i->AdjustPitch(1); }, 1, 1,
               1.0594630943592953},
        Change{"OctaveUpIsLimited", [](auto&, auto* i) { i->AdjustPitch(12); }, 1, 1, 1.1},
        Change{"OctaveDown", [](auto&, auto* i) { i->AdjustPitch(-12); }, 1, 1, 0.5},
        Change{"TwoOctavesDownIsLimited", [](auto&, auto* i) { i->AdjustPitch(-24); }, 1, 1, 0.5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundManagerTest, SlotBaseValuesGoToInstancesMadeAfterwards)
{
    // Set before the instance is requested, because an instance takes its slot's base values when
    // it is made. A playing one would not change, as the case
    // ManagerBaseVolumeOnlyForLaterInstances shows.
    ASSERT_TRUE(mManager.SetBaseVolume(kTone, 0.5));
    ASSERT_TRUE(mManager.SetBasePan(kTone, -5000));
    EXPECT_FALSE(mManager.SetBaseVolume(300, 1));
    EXPECT_FALSE(mManager.SetBasePan(256, 0));
    SoundInstance* instance = mManager.GetSoundInstance(kTone);
    instance->Play(true, false);
    const std::vector<float> out = mSounds.Render(0.2);
    EXPECT_NEAR(Rms(out, 0, kSettle), kToneRms * 0.5, 0.01);
    EXPECT_LT(Rms(out, 1, kSettle), 0.001);
    instance->Release();
}

TEST_F(SoundManagerTest, SlotsAndLookups)
{
    // Never enabled: loading sounds and finding free ids work without an output, while instances
    // are refused.
    TestManager fresh;
    EXPECT_EQ(fresh.GetFreeSoundId(), 0);
    EXPECT_EQ(fresh.GetSoundInstance(0), nullptr); // not enabled
    EXPECT_EQ(fresh.LoadSound(mTone), 255);        // the highest free id
    EXPECT_EQ(fresh.LoadSound(mTone), 255);        // the same path is not loaded again
    EXPECT_EQ(fresh.GetNumSounds(), 1);
    EXPECT_FALSE(fresh.LoadSound(256, mTone));
    EXPECT_EQ(fresh.GetNumSounds(), 1);
    // Loading by path fills slots from 255 downwards while GetFreeSoundId searches from 0 upwards,
    // so id 0 is still free.
    EXPECT_EQ(fresh.GetFreeSoundId(), 0);

    platform::LogCapture log;
    EXPECT_EQ(mManager.GetSoundInstance(9), nullptr); // never loaded
    EXPECT_EQ(mManager.GetSoundInstance(256), nullptr);
    // An empty slot or an id out of range gives a null instance silently; of the refusals tested
    // here, only a lack of channels is logged.
    EXPECT_EQ(log.Text(), "");
    mManager.ReleaseSound(256); // out of range: nothing
    mManager.Enable(false);
    EXPECT_FALSE(mManager.Initialized());
    EXPECT_EQ(mManager.GetSoundInstance(kTone), nullptr);
    EXPECT_EQ(mManager.GetNumSounds(), 1); // loaded sounds stay loaded
}

TEST_F(SoundManagerTest, AFileWithoutPacketsLoadsAndEndsAtOnce)
{
    // A length of 0 seconds makes a valid file with no audio in it.
    const std::string empty = mSounds.Tone("empty.caf", 440, 0);
    ASSERT_TRUE(mManager.LoadSound(4, empty));
    SoundInstance* instance = mManager.GetSoundInstance(4);
    instance->Play(false, false);
    mSounds.Render(0.05); // a cycle to start it, one to find it ended
    EXPECT_FALSE(instance->IsPlaying());
    instance->Release();
}

TEST_F(SoundManagerTest, ASoundThatFailsToLoadDoesNotKeepItsSlot)
{
    const std::string variable = mSounds.VariablePacketFile("variable.caf");
    for (const std::string& bad : {variable, mSounds.Dir() + "/missing.caf"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(mManager.LoadSound(0, bad));
        EXPECT_EQ(mManager.GetNumSounds(), 1);
        EXPECT_EQ(mManager.GetFreeSoundId(), 0);
        EXPECT_EQ(mManager.GetSoundInstance(0), nullptr);
        EXPECT_EQ(mManager.LoadSound(bad), -1); // tried again, not taken for loaded
        // Getting 255 shows that the failed load by path just before did not keep that slot.
        EXPECT_EQ(mManager.LoadSound(mSounds.Tone("next.caf", 440, 0.1)), 255);
        // Without this the second round would start with two sounds loaded and its check for a
        // count of 1 would fail.
        mManager.ReleaseSound(255);
    }
}

TEST_F(SoundManagerTest, PlayingAgainDoesNotRestartAndPlayThenStopIsSilent)
{
    SoundInstance* instance = mManager.GetSoundInstance(kTone);
    instance->Play(false, false);
    mSounds.Render(0.3);
    instance->Play(true, false); // still playing: no restart, and the loop is for the next start
    // 0.3 s and 0.3 s pass the end of the 0.5 s tone. Had the second Play restarted it, it would
    // run on to 0.8 s; had the loop taken effect, it would not end at all.
    mSounds.Render(0.3);
    EXPECT_FALSE(instance->IsPlaying());

    instance->Play(false, false);
    instance->Stop();
    EXPECT_LT(Rms(mSounds.Render(0.1), 0), 1e-6);
    EXPECT_TRUE(instance->IsDormant());
    // Dormant is not free: a held instance can be played again, so its channel stays reserved
    // until Release.
    EXPECT_FALSE(mManager.Channel(mManager.ChannelOf(instance))->IsFree());
    instance->Stop(); // dormant: nothing
    instance->Release();
    EXPECT_TRUE(mManager.Channel(mManager.ChannelOf(instance))->IsFree());
}

TEST_F(SoundManagerTest, AReleaseIsNeverLost)
{
    // Released while finished, before the pass that makes it dormant.
    SoundInstance* finished = mManager.GetSoundInstance(kTone);
    // Noted while the instance is still held, so the later check looks at the channel and not at
    // an instance that has been given up.
    const int ch = mManager.ChannelOf(finished);
    finished->Play(false, false);
    mSounds.Render(0.1);
    // Render returns while the test still holds this lock, so the render pass must only try it. A
    // pass that waited for it would hang here.
    mManager.ChannelLock(ch).Lock(); // the render thread skips the channel's maintenance
    // 0.1 s and 0.5 s pass the tone's end, but with its upkeep skipped the instance is not yet
    // marked dormant when Release comes.
    mSounds.Render(0.5);
    mManager.ChannelLock(ch).Unlock();
    finished->Release();
    // This one pass has to notice the end and take the release as well.
    mSounds.Render(0.01);
    EXPECT_TRUE(mManager.Channel(ch)->IsFree());

    // Released right after a stop: the same pass stops it first.
    SoundInstance* stopped = mManager.GetSoundInstance(kTone);
    const int ch2 = mManager.ChannelOf(stopped);
    stopped->Play(true, false);
    mSounds.Render(0.05);
    stopped->Stop();
    stopped->Release();
    mSounds.Render(0.01);
    EXPECT_TRUE(mManager.Channel(ch2)->IsFree());
}

TEST_F(SoundManagerTest, StopAllSoundsFreesAutoReleaseInstances)
{
    for (int i = 0; i < 32; ++i)
        mManager.GetSoundInstance(kTone)->Play(true); // looping, fire and forget
    mSounds.Render(0.05);
    EXPECT_EQ(mManager.GetSoundInstance(kTone), nullptr);
    mManager.StopAllSounds();
    // The stops are carried out by a render pass, so one short stretch goes by before silence is
    // measured.
    mSounds.Render(0.01);
    EXPECT_LT(Rms(mSounds.Render(0.05), 0), 1e-6);
    for (int i = 0; i < 32; ++i) {
        SoundInstance* instance = mManager.GetSoundInstance(kTone);
        ASSERT_NE(instance, nullptr) << i;
        instance->Release();
    }
}

TEST_F(SoundManagerTest, DisablingDeletesFireAndForgetInstancesAndZombifiesHeldOnes)
{
    SoundInstance* held = mManager.GetSoundInstance(kTone);
    held->Play(true, false);
    mSounds.Render(0.05);
    mManager.GetSoundInstance(kTone)->Play(false); // playing, fire and forget
    mSounds.Render(0.01);
    mManager.GetSoundInstance(kTone)->Play(false); // not yet begun, fire and forget
    mManager.Enable(false);
    // The held instance leaves its channel as well, although its holder still has a valid pointer
    // to it.
    EXPECT_EQ(mManager.OccupiedChannels(), 0);
    EXPECT_FALSE(held->IsPlaying());
    held->Stop();

    // A zombified instance never plays again, not even once the output is back; its
    // holder's release deletes it (the leak check sees one that stays).
    mManager.Enable(true);
    EXPECT_FALSE(held->Play(false, false));
    EXPECT_FALSE(held->IsPlaying());
    EXPECT_LT(Rms(mSounds.Render(0.05), 0), 1e-6);
    held->Release();
}

TEST_F(SoundManagerTest, ReleaseSoundGivesUpEveryInstanceOfTheSoundFirst)
{
    SoundInstance* a = mManager.GetSoundInstance(kTone);
    SoundInstance* b = mManager.GetSoundInstance(kTone);
    a->Play(true, false);
    b->Play(true, false);
    mSounds.Render(0.05);
    // The channels are recorded first because ReleaseSound gives up both instances; the test does
    // not release them itself afterwards.
    const int chA = mManager.ChannelOf(a), chB = mManager.ChannelOf(b);
    mManager.ReleaseSound(kTone);
    // No Render stands between the call and this check, so ReleaseSound itself must have waited
    // until both looping instances were gone.
    EXPECT_TRUE(mManager.Channel(chA)->IsFree());
    EXPECT_TRUE(mManager.Channel(chB)->IsFree());
    EXPECT_EQ(mManager.GetNumSounds(), 0);
    EXPECT_LT(Rms(mSounds.Render(0.05), 0), 1e-6);
}

TEST_F(SoundManagerTest, ReleaseSoundEndsWhenNothingRenders)
{
    // Nobody steps the device: the wait pumps it.
    SoundInstance* starting = mManager.GetSoundInstance(kTone);
    // Played but never rendered, so the instance is still waiting to start when its sound is
    // released.
    starting->Play(false, false);
    mManager.ReleaseSound(kTone);
    EXPECT_EQ(mManager.GetNumSounds(), 0);

    // The output has stopped: the wait takes the release itself.
    ASSERT_TRUE(mManager.LoadSound(kTone, mTone));
    SoundInstance* playing = mManager.GetSoundInstance(kTone);
    playing->Play(true, false);
    mSounds.Render(0.05);
    // With the output stopped no render pass can take the release any more, so ReleaseSound would
    // wait for ever if it relied on one.
    mManager.StopOutput();
    mManager.ReleaseSound(kTone);
    EXPECT_EQ(mManager.GetNumSounds(), 0);
    EXPECT_TRUE(mManager.Channel(mManager.ChannelOf(playing))->IsFree());
}

TEST_F(SoundManagerTest, MasterVolumeIsTheOutputsOwn)
{
    SoundInstance* instance = mManager.GetSoundInstance(kTone);
    instance->Play(true, false);
    mManager.SetMasterVolume(0.5);
    EXPECT_DOUBLE_EQ(mManager.GetMasterVolume(), 0.5);
    EXPECT_NEAR(Rms(mSounds.Render(0.2), 0, kSettle), kToneRms * 0.5, 0.01);
    instance->Release();
}

// Non-interleaved, the data's packets are split among the channels' buffers: together they hold
// the data once, whatever number of channels the file claims.
TEST(CoreAudioSoundBufferTest, NonInterleavedBuffersHoldTheirChannelsShare)
{
    struct Case {
        uint32_t channels;
        uint64_t packets;
        // Packets times 2 bytes, divided by the channels: 6400 * 2 / 64 = 200. Ten packets among
        // 64 channels round down to 0, and the allocation must still succeed.
        uint32_t perBuffer; // bytes
    } cases[] = {{1, 1000, 2000}, {2, 1000, 1000}, {64, 6400, 200}, {64, 10, 0}};
    for (const Case& c : cases) {
        Kova::CoreAudioSoundBuffer buffer;
        buffer.mFormat = platform::StreamFormat::LinearPCM(22050, c.channels, 16, false, false);
        buffer.mFormat.formatFlags |= platform::kAudioFormatFlagIsNonInterleaved;
        // The format was built for interleaved data, where a frame covers all channels.
        // Non-interleaved, it covers one 16-bit sample, so both sizes are set to 2.
        buffer.mFormat.bytesPerFrame = buffer.mFormat.bytesPerPacket = 2; // one channel's sample
        ASSERT_TRUE(buffer.AllocateWithPacketCount(c.packets)) << c.channels;
        // Fatal on a mismatch, since the loop below indexes the buffers by channel.
        ASSERT_EQ(buffer.mPackets->numberBuffers, c.channels);
        for (uint32_t i = 0; i < c.channels; ++i) {
            EXPECT_EQ(buffer.mPackets->buffers[i].dataByteSize, c.perBuffer) << c.channels;
            EXPECT_EQ(buffer.mPackets->buffers[i].numberChannels, 1u);
        }
    }
    // Interleaved data stays in one buffer of the whole size.
    Kova::CoreAudioSoundBuffer interleaved;
    interleaved.mFormat = platform::StreamFormat::LinearPCM(22050, 2, 16, false, false);
    ASSERT_TRUE(interleaved.AllocateWithPacketCount(1000));
    EXPECT_EQ(interleaved.mPackets->numberBuffers, 1u);
    // 1000 packets of 2 channels at 2 bytes each make 4000 bytes.
    EXPECT_EQ(interleaved.GetInterleavedDataSize(), 4000u);
}

TEST(CoreAudioSoundManagerTest, SlotsLoadReleaseAndRefuseIdsAbove255)
{
    // The process id keeps test runs that go on at the same time out of each other's files.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("kova-slots-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string sound = (dir / "s.wav").string(), image = (dir / "i.png").string();
    Writers::SoundFile file;
    file.format = platform::StreamFormat::LinearPCM(22050, 1, 16);
    file.data = Writers::EncodePcm(Writers::SineWave(440, 22050, 512, 1, 0.5f), file.format);
    ASSERT_TRUE(Writers::WriteWavFile(sound, file));
    // A valid image serves as a file that exists and can be read but holds no sound.
    const uint32_t pixel = 0xFFFFFFFF;
    ASSERT_TRUE(Writers::WritePng(image, 1, 1, &pixel));

    Kova::CoreAudioSoundManager sounds;
    EXPECT_EQ(sounds.GetFreeSoundId(), 0);
    EXPECT_TRUE(sounds.LoadSound(0, sound));
    EXPECT_TRUE(sounds.LoadSound(0, sound)); // replaces what slot 0 held
    // The same path under a second explicit id fills a second slot; only loading by path alone
    // looks for a sound already loaded.
    EXPECT_TRUE(sounds.LoadSound(2, sound));
    // Slots 0 and 2 are taken, so the lowest free id is the gap between them.
    EXPECT_EQ(sounds.GetFreeSoundId(), 1);
    EXPECT_FALSE(sounds.LoadSound(1, image));
    EXPECT_FALSE(sounds.LoadSound(1, (dir / "missing.wav").string()));
    EXPECT_EQ(sounds.GetFreeSoundId(), 1);
    EXPECT_FALSE(sounds.LoadSound(256, sound));
    // Slot 255 is still empty here: base values depend on the id being in range, not on a sound
    // being loaded.
    EXPECT_TRUE(sounds.SetBaseVolume(255, 0.5));
    EXPECT_FALSE(sounds.SetBaseVolume(256, 0.5));
    EXPECT_TRUE(sounds.SetBasePan(0, 100));
    EXPECT_FALSE(sounds.SetBasePan(300, 100));

    // Fills the slots that are still empty, so that all 256 are taken and no free id remains.
    for (unsigned id = 1; id < 256; ++id) {
        if (id != 2) {
            ASSERT_TRUE(sounds.LoadSound(id, sound));
        }
    }
    EXPECT_EQ(sounds.GetFreeSoundId(), -1);
    sounds.ReleaseSound(7);
    sounds.ReleaseSound(7); // already free
    sounds.ReleaseSound(1000);
    EXPECT_EQ(sounds.GetFreeSoundId(), 7);
    std::filesystem::remove_all(dir);
}

TEST(StatusCheckedCall, PrintsTheTextStatusAndItsBytesInMemoryOrder)
{
    platform::LogCapture log;
    EXPECT_EQ(Kova::StatusCheckedCall(0, "quiet"), 0);
    // On a little-endian machine the bytes lie in memory as 66 6d 74 3f, which reads "fmt?"; the
    // same value in decimal is 1064594790. The status comes back unchanged, so a caller can still
    // test it.
    EXPECT_EQ(Kova::StatusCheckedCall(0x3f746d66, "call( x )"), 0x3f746d66);
    EXPECT_EQ(log.Text(), "call( x ) error 1064594790 (fmt?)\n");
}

} // namespace
