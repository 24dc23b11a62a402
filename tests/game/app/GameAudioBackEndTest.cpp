// The game's application object, made as the platform makes it, plays through the Core Audio
// back ends: the game never sets the flag that selects the audio-kit ones.
// ctest-label: subsystem6
#include "framework/app/KovaAppBase.h"
#include "framework/ios/AppMain.h"
#include "framework/sound/CoreAudioMusicInterface.h"
#include "framework/sound/CoreAudioSoundManager.h"
#include "framework/sound/FMODMusicInterface.h"
#include "framework/sound/FMODSoundManager.h"
#include "platform/Folders.h"
#include "tests/support/GLTestContext.h"
#include "tests/support/GeneratedBundle.h"
#include "tests/support/SoundFixture.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

namespace {

TEST(GameAudioBackEnds, TheGameLeavesTheFlagUnsetAndPlaysThroughCoreAudio)
{
    testsupport::GLTestContext& gl = testsupport::GLTestContext::Shared();
    KOVA_REQUIRE_GL(gl);
    testsupport::SoundFixture sounds;
    testsupport::AppEnvironment env;
    platform::SetBundleDir(testsupport::GeneratedBundleDir());
    AppMain();
    Kova::KovaAppBase* app = Kova::gKovaAppBase;
    ASSERT_NE(app, nullptr);
    EXPECT_FALSE(app->mUseAlternateAudio);
    EXPECT_NE(dynamic_cast<Kova::CoreAudioSoundManager*>(app->mSoundManager), nullptr);
    EXPECT_EQ(dynamic_cast<Kova::FMODSoundManager*>(app->mSoundManager), nullptr);
    EXPECT_NE(dynamic_cast<Kova::CoreAudioMusicInterface*>(app->mMusicInterface), nullptr);
    EXPECT_EQ(dynamic_cast<Kova::FMODMusicInterface*>(app->mMusicInterface), nullptr);
    AppExit();
}

} // namespace
