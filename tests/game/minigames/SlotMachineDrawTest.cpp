// The slot machine on the headless screen with the generated bundle's pictures: its frame on the
// bar at the bottom of the screen with the reels in it, and its handle's knob where presses take
// it, for a person to look at in build-test/test-frames/SlotMachineDraw.*.png. The screen is
// 480x320 unless KOVA_TEST_SCREEN says 960x640: the larger screen doubles the layout for the
// rest of the process, so its case runs in a process of its own (tests/CMakeLists.txt).
#include <algorithm>
#include <cstdlib>
#include <string>

#include "framework/graphics/Graphics.h"
#include "game/app/ReanimatorCache.h"
#include "game/dialogs/MessageWidget.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ReanimatorDefinition.h"
#include "game/objects/SeedBank.h"
#include "game/res/Resources.h"
#include "tests/game/minigames/MiniGameFixture.h"
#include "tests/game/res/BundleGroups.h"
#include "tests/support/BoundImage.h"
#include "tests/support/GLTestContext.h"

using testsupport::PixelIs;
using testsupport::RGBA;

namespace {

bool LargeScreen()
{
    const char* wanted = std::getenv("KOVA_TEST_SCREEN");
    return wanted != nullptr && std::string(wanted) == "960x640";
}

class SlotMachineDraw : public MiniGameFixture {
protected:
    // The animations' places scale with the layout, as the game's start sets them to.
    SlotMachineDraw()
        : MiniGameFixture(480 * Factor(), 320 * Factor())
        , mOldReanimScale(gReanimInvertAndScale)
    {
        gReanimInvertAndScale = [](float v) { return Kova::InvertAndScale(v); };
    }
    ~SlotMachineDraw() override { gReanimInvertAndScale = mOldReanimScale; }
    static int Factor() { return LargeScreen() ? 2 : 1; }
    static std::string SizeName() { return LargeScreen() ? "960x640" : "480x320"; }

    using MiniGameFixture::SetUp;
    void SetUp() override
    {
        ASSERT_TRUE(mScreen.Start(480 * Factor(), 320 * Factor()));
        mApp->mReanimatorCache = &mCache;
        const std::string folder = SizeName() + "/";
        ASSERT_TRUE(testsupport::LoadBundleGroups(
            *mApp, {"LoadingImages", "LoadingFonts", "SeedPackets", "DelayLoad_Background1"},
            folder.c_str()));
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
    Board* Playing()
    {
        Board* board = SetUp(18);
        mApp->mGameScene = SCENE_PLAYING;
        board->mLevelEndCountdown = -1;
        board->mChallenge->StartLevel();
        board->ClearAdviceImmediately();
        return board;
    }

    testsupport::LandscapeScreen mScreen;
    ReanimatorCache mCache;
    float (*mOldReanimScale)(float);
};

TEST_F(SlotMachineDraw, TheFrameStandsOnTheBarWithTheReelsInIt)
{
    Board* board = Playing();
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
    const Kova::TRect<int> knob = board->mChallenge->SlotMachineGetKnobRect();
    const int x = knob.mX + knob.mWidth / 2, y = knob.mY + knob.mHeight / 2;
    EXPECT_FALSE(PixelIs(bundle, x, y, without.At(x, y)));
}

// The goal's line stands on its own above the machine's frame, clear of the reels in it.
TEST_F(SlotMachineDraw, TheGoalStandsAboveTheReels)
{
    Board* board = Playing();
    const testsupport::Frame quiet = Drawn(board, "Quiet");
    board->mChallenge->Update(); // shows the goal
    ASSERT_TRUE(board->mAdvice->mDuration > 0);
    const testsupport::Frame goal = Drawn(board, "Goal");
    const int frameTop = board->mChallenge->SlotMachineGetHandleRect().mY;
    int changed = 0, bottom = -1;
    for (int y = 0; y < goal.height; ++y)
        for (int x = 0; x < goal.width; ++x)
            if (!PixelIs(quiet, x, y, goal.At(x, y), 8)) {
                ++changed;
                bottom = std::max(bottom, y);
            }
    EXPECT_GT(changed, 0) << "no goal drawn";
    EXPECT_LT(bottom, frameTop);
}

// The red ball the handle draws lies in the knob's square, inside the reach the board takes
// presses in, and a press on it spins the reels.
TEST_F(SlotMachineDraw, APressOnTheDrawnKnobSpinsTheReels)
{
    Board* board = Playing();
    const testsupport::Frame with = Drawn(board, "Knob." + SizeName());
    Reanimation* handle = mApp->ReanimationTryToGet(board->mChallenge->mReanimChallenge);
    ASSERT_NE(handle, nullptr);
    const float x0 = handle->mOverlayMatrix.m02, y0 = handle->mOverlayMatrix.m12;
    handle->SetPosition(-500.0f, -500.0f);
    const testsupport::Frame without = Drawn(board, "KnobWithout." + SizeName());
    handle->SetPosition(x0, y0);

    int count = 0, left = with.width, right = -1, top = with.height, bottom = -1;
    for (int y = 0; y < with.height; ++y)
        for (int x = 0; x < with.width; ++x) {
            const RGBA p = with.At(x, y);
            if (PixelIs(without, x, y, p, 24) || p.r < p.g + 60 || p.r < p.b + 60)
                continue;
            ++count;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    ASSERT_GT(count, 0) << "no red ball drawn";
    const Kova::TRect<int> knob = board->mChallenge->SlotMachineGetKnobRect();
    EXPECT_GE(left, knob.mX);
    EXPECT_LT(right, knob.mX + knob.mWidth);
    EXPECT_GE(top, knob.mY);
    EXPECT_LT(bottom, knob.mY + knob.mHeight);

    board->mSunMoney = 100;
    const int x = (left + right) / 2, y = (top + bottom) / 2;
    board->MouseDown(x, y, 1);
    board->MouseUp(x, y, 1);
    EXPECT_EQ(board->mChallenge->mChallengeState, STATECHALLENGE_SLOT_MACHINE_ROLLING)
        << "a press at " << x << "," << y;
    EXPECT_EQ(board->mSunMoney, 75);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(board->mSeedBank->mSeedPackets[i].mSlotMachineCountdown, 400);
}

} // namespace
