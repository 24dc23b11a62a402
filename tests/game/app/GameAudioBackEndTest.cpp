// The game's application object, made as the platform makes it, plays through the Core Audio
// back ends: the game never sets the flag that selects the audio-kit ones.
// ctest-label: subsystem6
#include "framework/app/KovaAppBase.h"
#include "framework/ios/AppMain.h"
#include "framework/sound/CoreAudioMusicInterface.h"
#include "framework/sound/CoreAudioSoundManager.h"
#include "framework/sound/FMODMusicInterface.h"
#include "framework/sound/FMODSoundManager.h"
#include "game/effects/ReanimatorDefinition.h"
#include "game/effects/ZelDebug.h"
#include "platform/Folders.h"
#include "tests/game/res/ResourceGlobals.h"
#include "tests/support/GLTestContext.h"
#include "tests/support/GeneratedBundle.h"
#include "tests/support/SoundFixture.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

namespace {

// The game's start installs the framework's hooks and binds the resource globals; later tests
// in the same process expect neither.
struct HookGuard {
    decltype(gAppCloseRequest) close = gAppCloseRequest;
    decltype(gAppHasUsedCheatKeys) cheats = gAppHasUsedCheatKeys;
    decltype(gGetCurrentLevelName) level = gGetCurrentLevelName;
    decltype(gExtractResourcesByName) extract = gExtractResourcesByName;
    decltype(gReanimInvertAndScale) scale = gReanimInvertAndScale;
    ~HookGuard()
    {
        testsupport::ReleaseResourceGlobals();
        gAppCloseRequest = close;
        gAppHasUsedCheatKeys = cheats;
        gGetCurrentLevelName = level;
        gExtractResourcesByName = extract;
        gReanimInvertAndScale = scale;
    }
};

TEST(GameAudioBackEnds, TheGameLeavesTheFlagUnsetAndPlaysThroughCoreAudio)
{
    testsupport::GLTestContext& gl = testsupport::GLTestContext::Shared();
    KOVA_REQUIRE_GL(gl);
    testsupport::SoundFixture sounds;
    testsupport::AppEnvironment env;
    platform::SetBundleDir(testsupport::GeneratedBundleDir());
    HookGuard hooks;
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
