// Which back ends the application object makes: the audio-kit ones only with the framework's
// flag set, which the game never sets.
#include "framework/sound/CoreAudioMusicInterface.h"
#include "framework/sound/CoreAudioSoundManager.h"
#include "framework/sound/FMODMusicInterface.h"
#include "framework/sound/FMODSoundManager.h"
#include "tests/support/SoundFixture.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

namespace {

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

} // namespace
