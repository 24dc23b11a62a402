// The stormy night's lightning clock (darkness, thunder, the next flash, the paused clock) and
// its drawing, the rain's splashes and the seed packets that rain in place of a bank.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "framework/graphics/Graphics.h"
#include "game/app/GameMode.h"
#include "game/effects/Reanimation.h"
#include "game/objects/Coin.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantDefinitions.h"
#include "game/res/Resources.h"
#include "game/screens/CutScene.h"
#include "tests/game/minigames/MiniGameSoundFixture.h"
#include "tests/support/GLTestContext.h"

namespace {
// Drives the storm and the raining seeds through two fields of the rules object, the state and its
// countdown. A test sets both, steps Update and reads what the rules did: the darkness, the sounds
// played, the next flash drawn, the splashes or the dropped packets. The countdown runs towards
// zero, so a larger clock means an earlier moment of a flash. StormDrawing renders the same state
// and clock pairs and samples one pixel of the result.
constexpr int kThunder = 210;

class Storm : public MiniGameSoundFixture {
protected:
    Board* Playing(int mode) { return PlayMode(mode, false); }
    // Jumps straight to one moment of a flash. States 5, 6 and 7 are the three kinds, 6 being
    // STATECHALLENGE_STORM_FLASH_2, and 0 is no flash at all.
    void Flash(int state, int clock)
    {
        Rules().mChallengeState = state;
        Rules().mChallengeStateCounter = clock;
    }
    void Steps(int n)
    {
        for (int i = 0; i < n; ++i)
            Rules().Update();
    }
    std::multiset<int> Splashes()
    {
        // A multiset keeps duplicates, so two splashes of one kind count as two.
        std::multiset<int> kinds;
        Reanimation* reanim = nullptr;
        while (mApp->mBoard->IterateReanimations(reanim)) {
            // The render order picks the splashes out from the board's other reanimations.
            if (reanim->mRenderOrder == 200000)
                kinds.insert(reanim->mReanimationType);
        }
        return kinds;
    }
};

TEST_F(Storm, TheDoziIsDarkOutsideTheFlashOfItsKind)
{
    Playing(GAMEMODE_CHALLENGE_STORMY_NIGHT);
    const struct {
        int mState, mClock;
        bool mBlack;
    } cases[] = {
        {5, 299, false}, {5, 300, true}, {6, 1, false},  {6, 300, true},
        {7, 149, false}, {7, 150, true}, {7, 299, true}, {0, 10, true},
    };
    for (const auto& c : cases) {
        Flash(c.mState, c.mClock);
        EXPECT_EQ(Rules().IsStormyNightPitchBlack(), c.mBlack) << c.mState << " " << c.mClock;
    }
    // State 0 at clock 10 was dark a moment ago, so the mode alone makes the difference here.
    mApp->mGameMode = GameMode(GAMEMODE_CHALLENGE_RAINING_SEEDS);
    EXPECT_FALSE(Rules().IsStormyNightPitchBlack());
}

TEST_F(Storm, ThunderSoundsOnceForEachFlashOfTheKind)
{
    Listen(Kova::SOUND_THUNDER, kThunder);
    Board* board = Playing(GAMEMODE_CHALLENGE_STORMY_NIGHT);
    const struct {
        int mState, mThunders;
    } cases[] = {{5, 2}, {6, 1}, {7, 1}};
    for (const auto& c : cases) {
        mSounds->mPlayed.clear();
        Flash(c.mState, 400);
        // 399 steps bring the clock from 400 to 1, the last moment before the next flash is drawn,
        // so thunder from a following flash can't be counted.
        Steps(399);
        EXPECT_EQ(Played(kThunder), c.mThunders) << c.mState;
    }
    EXPECT_FALSE(board->mPaused);
}

TEST_F(Storm, APausedClockRunsDownToOneAndHoldsTheFlashAtItsEnd)
{
    Board* board = Playing(GAMEMODE_CHALLENGE_STORMY_NIGHT);
    board->mPaused = true;
    Flash(5, 152);
    // Above 150 a paused clock still counts normally, 152 to 150; the step after that drops it
    // straight to 1.
    Steps(2);
    EXPECT_EQ(Rules().mChallengeStateCounter, 150);
    Steps(1);
    EXPECT_EQ(Rules().mChallengeStateCounter, 1);
    Flash(6, 3);
    // From 3 the clock reaches 1 in two steps and stays there for the other three, with the same
    // flash kept.
    Steps(5);
    EXPECT_EQ(Rules().mChallengeStateCounter, 1);
    EXPECT_EQ(Rules().mChallengeState, STATECHALLENGE_STORM_FLASH_2);
    board->mPaused = false;
    // Once play resumes, the held clock runs out and a new flash with a fresh clock is drawn.
    Steps(1);
    EXPECT_GT(Rules().mChallengeStateCounter, 1);
}

TEST_F(Storm, TheNextFlashFollowsTheSceneAndTheYeti)
{
    Board* board = Playing(GAMEMODE_CHALLENGE_STORMY_NIGHT);
    const struct {
        GameScenes mScene;
        bool mYeti;
        int mLow, mHigh, mLowState, mHighState;
    } cases[] = {
        {SCENE_PLAYING, false, 450, 900, 5, 7},
        {SCENE_PLAYING, true, 350, 450, 5, 7},
        {SCENE_ZOMBIES_WON, false, 100, 200, 7, 7},
        {SCENE_LEVEL_INTRO, false, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // Takes away the yeti of an earlier case, which would otherwise shorten the clocks of the
        // later ones.
        board->mZombies.DataArrayFreeAll();
        if (c.mYeti)
            board->AddZombieInRow(ZOMBIE_YETI, 2, 0);
        mApp->mGameScene = c.mScene;
        std::set<int> clocks;
        for (int i = 0; i < 200; ++i) {
            // A clock of 1 expires on the next step, so every pass draws a new flash.
            Flash(5, 1);
            Steps(1);
            const int clock = Rules().mChallengeStateCounter;
            EXPECT_GE(clock, c.mLow);
            EXPECT_LE(clock, c.mHigh);
            EXPECT_GE(Rules().mChallengeState, c.mLowState);
            EXPECT_LE(Rules().mChallengeState, c.mHighState);
            clocks.insert(clock);
        }
        // More than 20 different values in 200 draws shows that the clock is random and not fixed;
        // the intro case has the single value 0 and is left out.
        if (c.mLow != c.mHigh) {
            EXPECT_GT(clocks.size(), 20u) << c.mScene;
        }
    }
}

TEST_F(Storm, RainSplashesInThreesUnlessTheIntroWaitsForItsResources)
{
    Board* board = Playing(GAMEMODE_CHALLENGE_STORMY_NIGHT);
    Rules().mRainCounter = 0;
    Steps(1);
    EXPECT_EQ(Splashes(), (std::multiset<int>{112, 113, 113}));
    EXPECT_GE(Rules().mRainCounter, 10);
    EXPECT_LE(Rules().mRainCounter, 20);

    for (Reanimation* reanim = nullptr; board->IterateReanimations(reanim);)
        reanim->ReanimationDie();
    // The first splashes must be gone from the board, or the empty check below would find them.
    mApp->mEffectSystem->ProcessDeleteQueue();
    mApp->mGameScene = SCENE_LEVEL_INTRO;
    board->mCutScene->mResourcesPreloaded = false;
    Rules().mRainCounter = 0;
    Steps(3);
    EXPECT_TRUE(Splashes().empty());
    // While the resources are awaited the counter keeps falling below zero instead of being drawn
    // anew.
    EXPECT_LT(Rules().mRainCounter, 0);
}

TEST_F(Storm, SeedPacketsRainOnlyOfOwnedPlainPlantsAndLilyPadsByChance)
{
    Board* board = Playing(GAMEMODE_CHALLENGE_RAINING_SEEDS);
    EXPECT_EQ(Rules().mChallengeStateCounter, 100);
    const std::set<int> never = {SEED_SUNFLOWER,     SEED_TWIN_SUNFLOWER, SEED_COFFEE_BEAN,
                                 SEED_UMBRELLA_LEAF, SEED_SUN_SHROOM,     SEED_IMITATER};
    auto drops = [&](int count) {
        int lilies = 0;
        for (int i = 0; i < count; ++i) {
            // Drops the packet of the previous pass, so that exactly one is expected after each
            // step.
            board->mCoins.DataArrayFreeAll();
            Rules().mChallengeStateCounter = 1;
            Steps(1);
            const std::vector<Coin*> packets = Coins(COIN_USABLE_SEED_PACKET);
            EXPECT_EQ(packets.size(), 1u);
            if (packets.empty())
                continue;
            const SeedType seed = SeedType(packets[0]->mSeedType);
            EXPECT_EQ(never.count(seed), 0u) << seed;
            EXPECT_TRUE(mApp->HasSeedType(seed)) << seed;
            EXPECT_FALSE(Plant::IsUpgrade(seed)) << seed;
            EXPECT_GE(Rules().mChallengeStateCounter, 500);
            EXPECT_LE(Rules().mChallengeStateCounter, 999);
            lilies += seed == SEED_LILY_PAD;
        }
        return lilies;
    };
    // 30% with no lily pad on the dozi, 1% with 18 (besides lily pads drawn as any seed).
    const int without = drops(400);
    // 30% of 400 draws is 120, and the lily pads drawn as ordinary seeds come on top, so the
    // bounds leave room for chance on both sides.
    EXPECT_GT(without, 100);
    EXPECT_LT(without, 180);
    for (int i = 0; i < 18; ++i)
        board->NewPlant(i % 9, i / 9, SEED_LILY_PAD, SEED_NONE);
    ASSERT_EQ(board->CountPlantByType(SEED_LILY_PAD), 18);
    // The first count is at least 101, so the limit is 25 or more, against about 4 expected from
    // the 1% chance plus the ordinary draws.
    EXPECT_LT(drops(400), without / 4);

    // With the award out, an expired clock no longer drops a packet.
    board->mLevelAwardSpawned = true;
    board->mCoins.DataArrayFreeAll();
    Rules().mChallengeStateCounter = 1;
    Steps(1);
    EXPECT_TRUE(Coins(COIN_USABLE_SEED_PACKET).empty());
}

class StormDrawing : public Storm {
protected:
    // A fatal failure in SetUp keeps the test body from running, so nothing is drawn without a
    // started screen.
    void SetUp() override { ASSERT_TRUE(mScreen.Start()); }
    void TearDown() override { mScreen.Stop(); }
    // The picture is saved under its state and clock, so each pair gets its own file to look at
    // when a brightness check fails. The centre pixel stands for the whole screen.
    testsupport::RGBA Middle(int state, int clock)
    {
        Flash(state, clock);
        const testsupport::Frame frame =
            mScreen.Draw([&](Kova::Graphics& g) { Rules().DrawStormNight(&g); });
        testsupport::GLTestContext::SavePng(frame, "ChallengeStormTest.Flash" +
                                                       std::to_string(state) + "_" +
                                                       std::to_string(clock));
        return frame.At(frame.width / 2, frame.height / 2);
    }
    testsupport::LandscapeScreen mScreen;
};

TEST_F(StormDrawing, TheNightIsBlackBetweenFlashesAndLitDuringThem)
{
    Playing(GAMEMODE_CHALLENGE_STORMY_NIGHT);
    EXPECT_EQ(Middle(0, 10).r, 0);
    EXPECT_EQ(Middle(6, 400).r, 0);
    // The short flash at its brightest, and the weaker second half of a double flash.
    EXPECT_GT(Middle(7, 149).r, 200);
    const int second = Middle(5, 100).r;
    EXPECT_GT(second, 10);
    EXPECT_LT(second, 120);
    // The light fades out before the flash ends.
    EXPECT_LT(Middle(7, 60).r, 40);
}

} // namespace
