// The audio-kit music player driven as the framework drives it, one Update per 1/100 s rendered
// on the memory device: fades, the cross-fade to the next song, loops and switching off and on.
#include "framework/sound/FMODMusicInterface.h"
#include "framework/sound/FMODSoundManager.h"
#include "tests/support/AudioMeasure.h"
#include "tests/support/SoundFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using platform::test::Frequency;
using platform::test::Rms;

constexpr double kRate = platform::kAudioOutputSampleRate;
constexpr double kToneRms = 0.5 / M_SQRT2;

class FMODMusicTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mSoundManager.Enable(true); // the sound manager starts the kit
        ASSERT_TRUE(mMusic.LoadMusic(1, mSounds.Tone("one.caf", 441, 2.0)));
        ASSERT_TRUE(mMusic.LoadMusic(2, mSounds.Tone("two.caf", 882, 0.2)));
        mMusic.SetVolume(1.0f);
        mMusic.Enable(true);
    }

    // `updates` steps; what was heard, and the group gain after each step.
    std::vector<float> Run(int updates, std::vector<double>* gains = nullptr)
    {
        std::vector<float> out;
        for (int i = 0; i < updates; ++i) {
            mMusic.Update();
            if (gains) {
                float gain = -1;
                mMusic.mChannelGroup->getVolume(&gain);
                gains->push_back(gain);
            }
            const std::vector<float> step = mSounds.Render(0.01);
            out.insert(out.end(), step.begin(), step.end());
        }
        return out;
    }

    testsupport::SoundFixture mSounds;
    Kova::FMODSoundManager mSoundManager;
    Kova::FMODMusicInterface mMusic;
};

TEST_F(FMODMusicTest, ASongFadesInAndTheNextFollowsItsFadeOutInTheSameUpdate)
{
    EXPECT_FLOAT_EQ(mMusic.mDefaultFadeIn, 0.1f);
    EXPECT_FLOAT_EQ(mMusic.mDefaultFadeOut, 0.5f);
    mMusic.PlayMusic(1, 0, 0.5f, 0.1f, true);
    EXPECT_TRUE(mMusic.IsPlaying(1));
    std::vector<double> gains;
    Run(12, &gains);
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(gains[size_t(i)], 0.1 * (i + 1), 1e-6) << i;
    EXPECT_DOUBLE_EQ(gains[11], 1.0);
    std::vector<float> out = Run(20);
    EXPECT_NEAR(Frequency(out, 0, kRate), 441, 1);
    EXPECT_NEAR(Rms(out, 0), kToneRms, 0.01);

    // Song 2 waits for song 1's fade-out of 50 updates, then starts from silence at once.
    mMusic.PlayMusic(2, 0, 0.5f, 0.1f, true);
    mMusic.PlayMusic(2, 0, 0.5f, 0.1f, true); // asked again: nothing changes
    gains.clear();
    out = Run(52, &gains);
    EXPECT_NEAR(gains[0], 0.98, 1e-6);
    EXPECT_NEAR(gains[48], 0.02, 1e-6);
    // The step that would fall below 0 (the 50th, give or take rounding) stops song 1 and
    // starts song 2 from gain 0 in the same update.
    size_t end = 0;
    while (end < gains.size() && gains[end] > 1e-6)
        ++end;
    ASSERT_GE(end, 48u);
    ASSERT_LE(end, 50u);
    EXPECT_NEAR(gains[end + 1], 0.1, 1e-6);
    EXPECT_TRUE(mMusic.IsPlaying(2));
    EXPECT_FALSE(mMusic.IsPlaying(1));
    out = Run(30);
    EXPECT_NEAR(Frequency(out, 0, kRate), 882, 2);
}

TEST_F(FMODMusicTest, ANewOffsetCrossFadesToTheSameSong)
{
    mMusic.PlayMusic(1, 0, 0.5f, 0.0f, true);
    std::vector<double> gains;
    Run(2, &gains);
    EXPECT_DOUBLE_EQ(gains.back(), 1.0);
    mMusic.PlayMusic(1, 0, 0.1f, 0.0f, true); // the same song at the same offset: nothing
    mMusic.PlayMusic(1, 2, 0.1f, 0.0f, true);
    gains.clear();
    Run(13, &gains);
    EXPECT_NEAR(gains[0], 0.9, 1e-6);
    const auto silent = std::find(gains.begin(), gains.end(), 0.0);
    ASSERT_NE(silent, gains.end()) << "faded out, then started again from silence";
    ASSERT_NE(silent + 1, gains.end());
    EXPECT_DOUBLE_EQ(*(silent + 1), 1.0);
    EXPECT_TRUE(mMusic.IsPlaying(1));
    EXPECT_EQ(mMusic.mCurrentOffset, 2);
}

TEST_F(FMODMusicTest, ASongLoopsOnlyWhenAskedAndItsEndIsNotNoticed)
{
    mMusic.PlayMusic(2, 0, 0.0f, 0.0f, true); // a fade-in of 0 ends at the first update
    std::vector<float> out = Run(50);
    EXPECT_NEAR(Rms(std::vector<float>(out.end() - 2 * 4410, out.end()), 0), kToneRms, 0.01);

    mMusic.StopMusic(0.0f); // stops at the next update
    Run(2);
    EXPECT_FALSE(mMusic.IsPlaying(2));
    mMusic.PlayMusic(2, 0, 0.0f, 0.0f, false);
    out = Run(50);
    EXPECT_LT(Rms(std::vector<float>(out.end() - 2 * 4410, out.end()), 0), 0.001);
    EXPECT_TRUE(mMusic.IsPlaying(2));
}

TEST_F(FMODMusicTest, SwitchingOffAndOnRestartsTheRequestedSong)
{
    mMusic.PlayMusic(1, false);
    Run(20);
    mMusic.PauseMusic();
    EXPECT_LT(Rms(Run(5), 0), 0.001);
    mMusic.ResumeMusic();
    EXPECT_GT(Rms(Run(5), 0), 0.3);

    mMusic.Enable(false);
    EXPECT_FALSE(mMusic.IsPlaying(1));
    EXPECT_EQ(mMusic.mSongs[1].mSound, nullptr);
    EXPECT_LT(Rms(Run(5), 0), 0.001);
    // While off a song is only recorded, even one that cannot be read.
    EXPECT_TRUE(mMusic.LoadMusic(3, mSounds.Dir() + "/missing.caf"));
    mMusic.Enable(true);
    EXPECT_TRUE(mMusic.IsPlaying(1));
    EXPECT_EQ(mMusic.mSongs[3].mSound, nullptr);
    EXPECT_FALSE(mMusic.LoadMusic(4, mSounds.Dir() + "/missing.caf"));
    Run(20);
    EXPECT_NEAR(Rms(Run(10), 0), kToneRms, 0.01);

    mMusic.StopMusic();
    Run(60);
    EXPECT_FALSE(mMusic.IsPlaying(1));
    mMusic.Enable(false);
    mMusic.Enable(true);
    EXPECT_FALSE(mMusic.IsPlaying(1)) << "nothing was asked for after the stop";

    mMusic.PlayMusic(1);
    mMusic.UnloadAllMusic();
    EXPECT_FALSE(mMusic.IsPlaying(1));
    EXPECT_TRUE(mMusic.mSongs.empty());
}

} // namespace
