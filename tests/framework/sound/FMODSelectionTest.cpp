// Which back ends the application object makes: the audio-kit ones only with the framework's
// flag set, which the game never sets; and with it set, the application heard through them.
#include "framework/sound/CoreAudioMusicInterface.h"
#include "framework/sound/CoreAudioSoundManager.h"
#include "framework/sound/FMODMusicInterface.h"
#include "framework/sound/FMODSoundManager.h"
#include "tests/support/AudioMeasure.h"
#include "tests/support/SoundFixture.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

namespace {

using platform::test::Frequency;
using platform::test::Rms;

TEST(FMODSelection, TheFlagAloneChoosesTheAudioKitBackEnds)
{
    for (bool flag : {false, true}) {
        SCOPED_TRACE(flag);
        testsupport::SoundFixture sounds;
        testsupport::AppEnvironment env;
        testsupport::TestApp app;
        EXPECT_FALSE(app.mUseAlternateAudio) << "off unless a test sets it";
        app.mUseAlternateAudio = flag;
        app.Init();
        EXPECT_EQ(dynamic_cast<Kova::FMODSoundManager*>(app.mSoundManager) != nullptr, flag);
        EXPECT_EQ(dynamic_cast<Kova::CoreAudioSoundManager*>(app.mSoundManager) != nullptr, !flag);
        EXPECT_EQ(dynamic_cast<Kova::FMODMusicInterface*>(app.mMusicInterface) != nullptr, flag);
        EXPECT_EQ(dynamic_cast<Kova::CoreAudioMusicInterface*>(app.mMusicInterface) != nullptr,
                  !flag);
        app.Shutdown();
    }
}

TEST(FMODSelection, WithTheFlagTheApplicationPlaysItsEffectsAndMusicThroughTheKit)
{
    testsupport::SoundFixture sounds;
    testsupport::AppEnvironment env;
    testsupport::TestApp app;
    app.mUseAlternateAudio = true;
    app.Init();
    app.GotFocus(); // switches both back ends on
    sounds.Tone("tap.wav", 441, 1.0);
    ASSERT_TRUE(app.mSoundManager->LoadSound(2, sounds.Dir() + "/tap"));
    app.SetSfxVolume(0.5);
    app.PlaySample(2, 10000); // full right
    std::vector<float> out = sounds.Render(0.1);
    EXPECT_LT(Rms(out, 0, 2048), 0.001);
    EXPECT_NEAR(Rms(out, 1, 2048), 0.5 / M_SQRT2 * 0.5, 0.01);
    app.mSoundManager->StopAllSounds();

    ASSERT_TRUE(app.mMusicInterface->LoadMusic(1, sounds.Tone("song.caf", 882, 1.0)));
    app.SetMusicVolume(1.0);
    app.mMusicInterface->PlayMusic(1, 0, 0.5f, 0.0f, true);
    out.clear();
    for (int i = 0; i < 30; ++i) {
        app.mMusicInterface->Update();
        const std::vector<float> step = sounds.Render(0.01);
        out.insert(out.end(), step.begin(), step.end());
    }
    EXPECT_NEAR(Frequency(out, 0, platform::kAudioOutputSampleRate), 882, 2);
    // The music group sits under the kit's master group, which carries the effects volume.
    EXPECT_NEAR(Rms(out, 0, 2048), 0.5 / M_SQRT2 * 0.5, 0.01);
    app.LostFocus();
    app.Shutdown();
}

} // namespace
