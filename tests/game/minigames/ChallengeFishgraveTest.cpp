// Fishgrave: brains dropped into the tank for sun, the snorkel and trophy packets, the lessons
// that follow the sun count, and the loss once no zombie is left.
#include <gtest/gtest.h>

#include "game/app/GameMode.h"
#include "game/dialogs/MessageWidget.h"
#include "game/objects/SeedBank.h"
#include "game/objects/SeedPacket.h"
#include "tests/game/minigames/MiniGameFixture.h"

namespace {

// Plays the fish tank through the calls the game itself makes: a tap reaches the challenge's
// MouseDown, a bought packet goes to FishgravePacketClicked, and Update runs the sinking brains,
// the lessons and the loss check. Sun is the state they share: tests set mSunMoney first and then
// read what was spent or which lesson it brought up. Dead brains and zombies stay listed until the
// delete queue is processed, so tests that need an empty tank do that before going on.
class Fishgrave : public MiniGameFixture {
protected:
    Board* Playing() { return PlayMode(GAMEMODE_CHALLENGE_FISHGRAVE, true); }
    std::vector<GridItem*> Brains() { return Items(GRIDITEM_BRAIN); }
    // A tap on nothing at a board point.
    bool Tap(int x, int y)
    {
        // An empty hit result stands for a tap that met no object, which leaves the tank to handle
        // it. Board points are scaled because MouseDown takes screen coordinates.
        HitResult nothing;
        return Rules().MouseDown(Kova::Scale(x), Kova::Scale(y), 1, &nothing);
    }
    SeedPacket* Packet(int index) { return &mApp->mBoard->mSeedBank->mSeedPackets[index]; }
};

TEST_F(Fishgrave, TheTankStartsWithTwoSnorkelsAndTheFeedingAdvice)
{
    Board* board = Playing();
    const auto zombies = Zombies();
    ASSERT_EQ(zombies.size(), 2u);
    for (Zombie* zombie : zombies) {
        EXPECT_EQ(zombie->mZombieType, ZOMBIE_SNORKEL);
        // The starting places are checked as ranges because they are not fixed points.
        EXPECT_GE(zombie->mPosX, 50);
        EXPECT_LE(zombie->mPosX, 650);
        EXPECT_GE(zombie->mPosY, 100);
        EXPECT_LE(zombie->mPosY, 400);
    }
    EXPECT_EQ(board->mAdviceType, AdviceType(50));
    EXPECT_EQ(Packet(0)->mPacketType, 58);
    EXPECT_EQ(Packet(1)->mPacketType, 59);
}

TEST_F(Fishgrave, TapsInTheTankDropUpToThreeBrainsForFiveSunEach)
{
    Board* board = Playing();
    board->mSunMoney = 100;
    // This point lies left of the tank. The tap still counts as handled, but it drops no brain and
    // costs no sun.
    EXPECT_TRUE(Tap(60, 200));
    EXPECT_TRUE(Brains().empty());
    EXPECT_EQ(board->mSunMoney, 100);

    EXPECT_TRUE(Tap(300, 200));
    ASSERT_EQ(Brains().size(), 1u);
    // The point goes to whole screen pixels and back, which can shift it slightly, so the expected
    // value makes the same round trip before 15 is taken off.
    EXPECT_NEAR(Brains()[0]->mPosX, float(Kova::Inverse(Kova::Scale(300)) - 15), 0.01);
    EXPECT_EQ(board->mSunMoney, 95);
    EXPECT_NE(board->mAdviceType, AdviceType(50));
    Tap(400, 300);
    Tap(500, 300);
    // The fourth tap finds three brains in the tank and is free: 100 - 3 * 5 = 85.
    Tap(600, 300);
    EXPECT_EQ(Brains().size(), 3u);
    EXPECT_EQ(board->mSunMoney, 85);

    for (GridItem* brain : Brains())
        brain->GridItemDie();
    board->ProcessDeleteQueue();
    // One sun short of a brain's price. The tank was emptied first, so the limit of three cannot
    // be the reason that no brain drops.
    board->mSunMoney = 4;
    Tap(300, 200);
    EXPECT_TRUE(Brains().empty());
}

TEST_F(Fishgrave, BrainsSinkAndVanishAtTheBottom)
{
    Board* board = Playing();
    Rules().FishgraveDropBrain(300, 200);
    GridItem* brain = Brains().at(0);
    // Just above the bottom, so the first update carries the brain to the end and starts its
    // counter, and the second removes it.
    brain->mPosY = 499.8f;
    board->mSunMoney = 0;
    Rules().Update();
    EXPECT_EQ(brain->mGridItemCounter, 1);
    EXPECT_FALSE(brain->mDead);
    Rules().Update();
    EXPECT_TRUE(brain->mDead);
}

TEST_F(Fishgrave, TheSnorkelPacketBuysAZombieAndTheTrophyWins)
{
    Board* board = Playing();
    board->mSunMoney = 250;
    Rules().FishgravePacketClicked(Packet(0));
    EXPECT_EQ(Zombies().size(), 3u);
    EXPECT_EQ(board->mSunMoney, 150);

    // Past 100 zombies on screen the packet does nothing and costs nothing.
    for (int i = 0; i < 99; ++i)
        board->AddZombieInRow(ZOMBIE_SNORKEL, 0, 0);
    ASSERT_GT(board->CountZombiesOnScreen(), 100);
    Rules().FishgravePacketClicked(Packet(0));
    EXPECT_EQ(board->mSunMoney, 150);

    // With 150 sun the trophy packet does nothing. At exactly 1000 it drops the award and takes
    // the whole sum.
    Rules().FishgravePacketClicked(Packet(1));
    EXPECT_FALSE(board->mLevelAwardSpawned);
    board->mSunMoney = 1000;
    Rules().FishgravePacketClicked(Packet(1));
    EXPECT_TRUE(board->mLevelAwardSpawned);
    EXPECT_EQ(board->mSunMoney, 0);
}

TEST_F(Fishgrave, TheLessonsSwitchWithTheSunCount)
{
    Board* board = Playing();
    // The order matters, as the lesson starts at 110 sun and is dropped only below 100. A sum of
    // 100 therefore gives no lesson on the way up but keeps it on the way down.
    const struct {
        int mSun;
        TutorialState mState;
    } steps[] = {
        {100, TUTORIAL_STEP_NONE},
        {109, TUTORIAL_STEP_NONE},
        {110, TUTORIAL_STEP_AQUARIUM_HINT_1},
        {100, TUTORIAL_STEP_AQUARIUM_HINT_1},
        {99, TUTORIAL_STEP_NONE},
        {200, TUTORIAL_STEP_AQUARIUM_HINT_1},
    };
    for (const auto& s : steps) {
        board->mSunMoney = s.mSun;
        Rules().Update();
        EXPECT_EQ(board->mTutorialState, s.mState) << s.mSun;
    }
    // The sun is 200 from the last step, enough for a snorkel, and the purchase moves the lessons
    // on to the trophy. From here 1000 sun is the one threshold, with no gap between switching on
    // and off.
    Rules().FishgravePacketClicked(Packet(0));
    EXPECT_EQ(board->mTutorialState, TUTORIAL_STEP_AQUARIUM_HINT_2);
    const struct {
        int mSun;
        TutorialState mState;
    } trophy[] = {
        {999, TUTORIAL_STEP_AQUARIUM_HINT_2},
        {1000, TUTORIAL_STEP_AQUARIUM_HINT_3},
        {999, TUTORIAL_STEP_AQUARIUM_HINT_2},
    };
    for (const auto& s : trophy) {
        board->mSunMoney = s.mSun;
        Rules().Update();
        EXPECT_EQ(board->mTutorialState, s.mState) << s.mSun;
    }
    board->mSunMoney = 500;
    Rules().Update();
    // 500 is half the trophy's price, so the meter stands at half of 150.
    EXPECT_EQ(board->mProgressMeterWidth, 75);
}

TEST_F(Fishgrave, TheLevelIsLostWithTheLastZombie)
{
    Board* board = Playing();
    // 900 sun would buy more snorkels, yet the level is still lost once the tank is empty: sun
    // does not put off the loss here. The first update shows that the same sum with living zombies
    // loses nothing.
    board->mSunMoney = 900;
    Rules().Update();
    EXPECT_NE(mApp->mBoardResult, BOARDRESULT_LOST);
    for (Zombie* zombie : Zombies())
        zombie->DieNoLoot();
    board->ProcessDeleteQueue();
    Rules().Update();
    EXPECT_EQ(mApp->mBoardResult, BOARDRESULT_LOST);
}

} // namespace
