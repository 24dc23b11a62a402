// The audio-kit sound back end heard through the memory device: volume, pan and pitch of an
// instance, loops, the manager's switching on and off and its slots.
#include "framework/sound/FMODSoundManager.h"
#include "framework/sound/FMODUtility.h"
#include "platform/Log.h"
#include "platform/audio/AudioSession.h"
#include "tests/support/AudioMeasure.h"
#include "tests/support/SoundFixture.h"

#include <gtest/gtest.h>

namespace {

using Kova::SoundInstance;
using platform::test::Frequency;
using platform::test::Rms;

constexpr double kRate = platform::kAudioOutputSampleRate;
// The RMS of a sine with peak 0.5, about 0.354; the tests scale it by the gain they expect on a
// channel.
constexpr double kToneRms = 0.5 / M_SQRT2;
constexpr size_t kSettle = 2048;

class FMODSoundManagerTest : public ::testing::Test {
protected:
    // The manager is switched on before the load because a load while off only records the name
    // and reports success, even for a file that cannot be read. Loaded while on, slot 3 is known
    // to hold a real sound when a test starts.
    void SetUp() override
    {
        // The manager opens path + ".wav".
        mSounds.Tone("tone.wav", 441, 1.0);
        // At 0.1 s this is shorter than the half second the loop test renders, so playing it once
        // and looping it end up sounding different.
        mSounds.Tone("blip.wav", 441, 0.1);
        mTone = mSounds.Dir() + "/tone";
        mBlip = mSounds.Dir() + "/blip";
        mManager.Enable(true);
        ASSERT_TRUE(mManager.mEnabled);
        ASSERT_TRUE(mManager.LoadSound(3, mTone));
    }

    testsupport::SoundFixture mSounds; // made first, so its device is current for the kit
    // Members are destroyed in reverse order, so the manager goes while the fixture with its
    // device still exists.
    Kova::FMODSoundManager mManager;
    std::string mTone, mBlip;
};

// Instance and base settings combine differently: volumes multiply, while pans add and are then
// limited to the range from full left to full right. Instance pan runs to 10000 and base pan to
// 100 for a full side. Panning only lowers the opposite channel, so with base volume 0.5 a pan of
// 5000 gives 0.5 * (1 - 0.5) = 0.25 on the left and leaves 0.5 on the right. Pitch is in
// semitones: 7 multiplies the frequency by 2^(7/12), about 1.4983, and -12 halves it.
TEST_F(FMODSoundManagerTest, AnInstancePlaysAtItsVolumePanAndPitch)
{
    EXPECT_TRUE(mManager.SetBaseVolume(3, 0.5));
    struct Case {
        int basePan, pan;
        double volume, semitones, left, right, pitch;
    } cases[] = {
        {0, 0, 1.0, 0, 0.5, 0.5, 441},          {0, 0, 0.5, 0, 0.25, 0.25, 441},
        {0, 5000, 1.0, 0, 0.25, 0.5, 441},      {0, -10000, 1.0, 0, 0.5, 0.0, 441},
        {50, 5000, 1.0, 0, 0.0, 0.5, 441},   // base pan 0.5 and 0.5: full right
        {90, 9000, 1.0, 0, 0.0, 0.5, 441},   // beyond full right: full right
        {-60, -9000, 1.0, 0, 0.5, 0.0, 441}, // beyond full left: full left
        {0, 0, 1.0, 7, 0.5, 0.5, 441 * 1.4983}, {0, 0, 1.0, -12, 0.5, 0.5, 220.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.basePan << " " << c.pan << " " << c.volume << " " << c.semitones);
        // The manager is shared by the whole table and the base pan belongs to the slot, so each
        // row sets its own, zero included.
        ASSERT_TRUE(mManager.SetBasePan(3, c.basePan));
        SoundInstance* instance = mManager.GetSoundInstance(3);
        ASSERT_NE(instance, nullptr);
        instance->SetVolume(c.volume);
        instance->SetPan(c.pan);
        instance->AdjustPitch(c.semitones);
        // Only the size of the first render is looked at; when it holds samples, a second one is
        // rendered and measured for silence.
        EXPECT_TRUE(mSounds.Render(0.05).empty() || Rms(mSounds.Render(0.05), 0) == 0)
            << "paused until played";
        EXPECT_TRUE(instance->Play(false, false));
        EXPECT_TRUE(instance->IsPlaying());
        // For the second row this is 0.5 * 0.5 = 0.25, the instance volume times the slot's base
        // volume.
        EXPECT_DOUBLE_EQ(instance->GetVolume(), float(c.volume * 0.5));
        const std::vector<float> out = mSounds.Render(0.2);
        EXPECT_NEAR(Rms(out, 0, kSettle), kToneRms * c.left, 0.01);
        EXPECT_NEAR(Rms(out, 1, kSettle), kToneRms * c.right, 0.01);
        // A row panned fully right has no tone on the left, so its pitch is read from the right
        // channel.
        EXPECT_NEAR(Frequency(out, c.left > 0 ? 0 : 1, kRate), c.pitch, 1.5);
        instance->Stop();
        EXPECT_FALSE(instance->IsPlaying());
        EXPECT_DOUBLE_EQ(instance->GetVolume(), 0.5) << "the base volume once stopped";
    }
}

// One sound yields two separate instances. Panning them to opposite sides lets a single render
// show both: the one played once on the left, the looping one on the right.
TEST_F(FMODSoundManagerTest, ALoopingSoundLoopsAndAPlainOneEnds)
{
    ASSERT_TRUE(mManager.LoadSound(4, mBlip));
    SoundInstance* once = mManager.GetSoundInstance(4);
    SoundInstance* looping = mManager.GetSoundInstance(4);
    ASSERT_NE(once, nullptr);
    ASSERT_NE(looping, once);
    once->SetPan(-10000);
    looping->SetPan(10000);
    once->Play(false);
    looping->Play(true);
    const std::vector<float> out = mSounds.Render(0.5);
    // The last tenth of a second; the samples are interleaved stereo, hence twice the frame count.
    // By then the 0.1 s sound has long run out unless it loops.
    const std::vector<float> tail(out.end() - long(2 * kRate / 10), out.end());
    EXPECT_LT(Rms(tail, 0), 0.001);
    EXPECT_NEAR(Rms(tail, 1), kToneRms, 0.01);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(looping->IsPlaying());
    mManager.StopAllSounds();
    EXPECT_FALSE(looping->IsPlaying());
    EXPECT_LT(Rms(mSounds.Render(0.1), 1), 0.001);
}

TEST_F(FMODSoundManagerTest, TheMasterVolumeScalesEveryInstance)
{
    SoundInstance* instance = mManager.GetSoundInstance(3);
    instance->Play(false, false);
    // SetVolume and SetMasterVolume act on the same value, which is why GetMasterVolume reports
    // 0.25 here. The instance is already playing, so the change has to reach running channels too.
    mManager.SetVolume(0.25);
    EXPECT_DOUBLE_EQ(mManager.GetMasterVolume(), 0.25);
    EXPECT_NEAR(Rms(mSounds.Render(0.1), 0, kSettle), kToneRms * 0.25, 0.01);
    // Kept while off and applied when switched on.
    mManager.Enable(false);
    mManager.SetMasterVolume(0.5);
    mManager.Enable(true);
    // Switching off drops the sounds, so the instance is fetched anew instead of using the earlier
    // pointer.
    instance = mManager.GetSoundInstance(3);
    ASSERT_NE(instance, nullptr) << "the sound is made again from its name";
    instance->Play(false, false);
    EXPECT_NEAR(Rms(mSounds.Render(0.1), 0, kSettle), kToneRms * 0.5, 0.01);
}

// Valid ids run from 0 to 255. A slot's name and its sound are tracked separately: GetNumSounds
// counts sounds, GetFreeSoundId looks for the lowest id without a name, and LoadSound without an
// id takes the lowest one without a sound.
TEST_F(FMODSoundManagerTest, SlotsHoldNamesWhileOffAndSoundsWhileOn)
{
    EXPECT_FALSE(mManager.LoadSound(256, mTone));
    EXPECT_EQ(mManager.GetSoundInstance(256), nullptr);
    EXPECT_EQ(mManager.GetSoundInstance(9), nullptr);
    EXPECT_FALSE(mManager.SetBaseVolume(9, 1.0));
    EXPECT_FALSE(mManager.SetBasePan(300, 0));
    EXPECT_TRUE(mManager.Initialized());
    EXPECT_EQ(mManager.GetNumSounds(), 1);
    EXPECT_EQ(mManager.GetFreeSoundId(), 0);
    EXPECT_EQ(mManager.LoadSound(mBlip), 0);
    // A file that cannot be read fails while on; its id keeps the name but has no sound.
    EXPECT_FALSE(mManager.LoadSound(5, mSounds.Dir() + "/missing"));
    EXPECT_EQ(mManager.GetSoundInstance(5), nullptr);
    EXPECT_EQ(mManager.LoadSound(mSounds.Dir() + "/missing"), -1); // tried on id 1
    // The failed load left its name on id 1, so that id no longer counts as free, yet the next
    // load without an id still reuses it.
    EXPECT_EQ(mManager.GetFreeSoundId(), 2);
    EXPECT_EQ(mManager.LoadSound(mBlip), 1) << "the lowest id without a sound";

    mManager.Enable(false);
    EXPECT_EQ(mManager.GetNumSounds(), 0);
    EXPECT_EQ(mManager.GetSoundInstance(3), nullptr);
    // While off only the name is kept; the next switch-on makes the sound.
    EXPECT_TRUE(mManager.LoadSound(7, mSounds.Dir() + "/missing"));
    EXPECT_TRUE(mManager.LoadSound(8, mBlip));
    // Still 2, although no slot has a sound now: ids 0 and 1 keep their names while the manager is
    // off.
    EXPECT_EQ(mManager.GetFreeSoundId(), 2);
    mManager.Enable(true);
    EXPECT_EQ(mManager.GetNumSounds(), 4); // 0, 1, 3 and 8; 5 and 7 fail again
    EXPECT_NE(mManager.GetSoundInstance(8), nullptr);

    mManager.ReleaseSound(3);
    EXPECT_EQ(mManager.GetSoundInstance(3), nullptr);
    mManager.ReleaseSounds();
    EXPECT_EQ(mManager.GetNumSounds(), 0);
    // Releasing everything clears the names as well, otherwise id 0 would still be taken.
    EXPECT_EQ(mManager.GetFreeSoundId(), 0);
}

// An instance occupies its channel from the moment it is handed out, even if it is never played,
// so kNumChannels unplayed instances use them all up.
TEST_F(FMODSoundManagerTest, WithEveryChannelHeldPlaySoundFailsWithItsMessage)
{
    std::vector<SoundInstance*> held;
    for (int i = 0; i < Kova::FMODSoundManager::kNumChannels; ++i) {
        held.push_back(mManager.GetSoundInstance(3));
        ASSERT_NE(held.back(), nullptr);
    }
    platform::LogCapture capture;
    EXPECT_EQ(mManager.GetSoundInstance(3), nullptr);
    EXPECT_TRUE(capture.Contains("FMOD playSound error "));
}

// Uses no fixture: the first call alone must leave the audio session initialized, and the second
// must return the same system.
TEST(FMODSharedSystem, IsMadeOnceAfterTheAudioSession)
{
    FMOD::System* system = Kova::sharedFMODSystem();
    ASSERT_NE(system, nullptr);
    EXPECT_TRUE(platform::AudioSession::Shared().IsInitialized());
    EXPECT_EQ(Kova::sharedFMODSystem(), system);
}

} // namespace
