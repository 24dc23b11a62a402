// The slot machine on the headless screen with the generated bundle's pictures: its frame on the
// bar at the bottom of the screen with the reels in it, for a person to look at in
// build-test/test-frames/SlotMachineDraw.*.png.
#include "framework/graphics/Graphics.h"
#include "game/app/ReanimatorCache.h"
#include "game/effects/Reanimation.h"
#include "game/objects/SeedBank.h"
#include "game/res/Resources.h"
#include "tests/game/minigames/MiniGameFixture.h"
#include "tests/game/res/BundleGroups.h"
#include "tests/support/BoundImage.h"
#include "tests/support/GLTestContext.h"

using testsupport::PixelIs;
using testsupport::RGBA;

namespace {

class SlotMachineDraw : public MiniGameFixture {
protected:
    using MiniGameFixture::SetUp;
    void SetUp() override
    {
        ASSERT_TRUE(mScreen.Start());
        mApp->mReanimatorCache = &mCache;
        ASSERT_TRUE(testsupport::LoadBundleGroups(
            *mApp, {"LoadingImages", "LoadingFonts", "SeedPackets", "DelayLoad_Background1"}));
    }
    void TearDown() override
    {
        testsupport::ReleaseBundleGroups();
        mApp->mReanimatorCache = nullptr;
        mScreen.Stop();
    }
    testsupport::Frame Drawn(Board* board, const std::string& name)
    {
        const testsupport::Frame f = mScreen.Draw([&](Kova::Graphics& g) { board->Draw(&g); });
        testsupport::GLTestContext::SavePng(f, "SlotMachineDraw." + name);
        return f;
    }

    testsupport::LandscapeScreen mScreen;
    ReanimatorCache mCache;
};

TEST_F(SlotMachineDraw, TheFrameStandsOnTheBarWithTheReelsInIt)
{
    Board* board = SetUp(18);
    mApp->mGameScene = SCENE_PLAYING;
    board->mChallenge->StartLevel();
    board->ClearAdviceImmediately();
    const Kova::TRect<int> rect = board->mChallenge->SlotMachineGetHandleRect();
    const testsupport::Frame bundle = Drawn(board, "Bundle");
    const testsupport::Frame again = Drawn(board, "BundleAgain");
    EXPECT_EQ(bundle.rgba, again.rgba); // repeatable to the pixel

    // The frame in one colour covers the rectangle, and only it, on the bar.
    const RGBA frame{20, 200, 240, 255};
    testsupport::BoundImage overlay(Kova::IMAGE_SLOTMACHINE_OVERLAY, rect.mWidth, rect.mHeight,
                                    frame);
    const testsupport::Frame f = Drawn(board, "Frame");
    EXPECT_TRUE(testsupport::RegionIs(f, rect.mX, rect.mY, rect.mWidth, rect.mHeight, frame));
    EXPECT_FALSE(PixelIs(f, rect.mX - 1, rect.mY + 5, frame));
    EXPECT_FALSE(PixelIs(f, rect.mX + 5, rect.mY - 1, frame));

    // The handle's picture stands on the screen, right of the frame: gone from there once the
    // handle is moved off.
    Reanimation* handle = mApp->ReanimationTryToGet(board->mChallenge->mReanimChallenge);
    ASSERT_NE(handle, nullptr);
    handle->SetPosition(-500.0f, -500.0f);
    const testsupport::Frame without = Drawn(board, "WithoutHandle");
    EXPECT_FALSE(PixelIs(bundle, 445, 292, without.At(445, 292)));
}

} // namespace
