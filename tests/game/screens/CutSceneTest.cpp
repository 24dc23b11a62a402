// The level intro's timeline (what stands where at chosen times, the holds, the skip and the
// modes that differ), the street crowd, the intro show and the zombies-won sequence.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "framework/widgets/Dialog.h"
#include "game/app/DialogIds.h"
#include "game/app/GameMode.h"
#include "game/dialogs/MessageWidget.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelStringFile.h"
#include "game/menus/StoreScreen.h"
#include "game/objects/Plant.h"
#include "game/objects/SeedBank.h"
#include "game/screens/CutScene.h"
#include "game/screens/SeedChooserScreen.h"
#include "game/zombies/Zombie.h"
#include "tests/game/board/BoardFixture.h"

namespace {

// These tests run the board's cut scene by calling its Update directly and compare the board, seed
// bank, chooser and zombies with the expected state at given clock times. Intro builds a board and
// starts its intro, and then StepTo, Steps and StepsToPlay move the clock on by 10 ms a step. The
// clock stands still while the seed chooser is open or Rezuv Zedu talks, so the stepping loops
// have a limit. The later tests start the zombies-won sequence through Board::ZombiesWon and step
// it in the same way.
constexpr int kQuickPlayDay = 72;
// The id under which the zombies-won sequence opens its closing dialog.
constexpr int kDialogGameOver = 17;

// The length of the pan to the street.
int StreetPan()
{
    // An unscaled distance. With the street in view the board stands at minus this value after
    // scaling, and at zero the lawn is in place.
    return Kova::BACKGROUND_IMAGE_WIDTH - Kova::WIDE_BOARD_WIDTH - Kova::BOARD_OFFSET +
           Kova::Board_Cutscene_ExtraScroll;
}

class CutSceneTest : public BoardFixture {
protected:
    // This body runs before the base fixture is torn down, so the app still exists while the
    // dialogs a test left open are closed and released.
    ~CutSceneTest() override
    {
        for (int id = 0; id < 62; ++id)
            mApp->KillDialog(id);
        mApp->ProcessSafeDeleteList();
    }

    // A level's intro as a new game starts it, after the board's first drawn frame.
    CutScene* Intro(int mode, int level, int finished = 0)
    {
        Board* board = SetUp(mode, level, finished);
        // The scene is set before the intro starts. StepTo and StepsToPlay also depend on it, as
        // both watch the scene to see when play begins.
        mApp->mGameScene = SCENE_LEVEL_INTRO;
        mApp->ShowSeedChooserScreen();
        board->mCutScene->StartLevelIntro();
        // No frame is drawn in these tests, so the count is set by hand.
        board->mDrawCount = 1;
        return board->mCutScene;
    }

    // Cut-scene steps until the clock reaches `ms`, the intro is over or `limit` steps ran.
    void StepTo(int ms, int limit = 5000)
    {
        // The pointer is fetched once, so this must not be used to step across a change of board.
        // When the limit is reached it returns without a failure, and the checks that follow have
        // to notice the clock.
        CutScene* cut = mApp->mBoard->mCutScene;
        for (int i = 0; i < limit && cut->mClock < ms && mApp->mGameScene != SCENE_PLAYING; ++i)
            cut->Update(true);
    }

    int Steps(int n)
    {
        for (int i = 0; i < n; ++i)
            mApp->mBoard->mCutScene->Update(true);
        // Returning the clock lets one line show either progress, as with 10 after the first step,
        // or a hold, when the value is unchanged after many steps.
        return mApp->mBoard->mCutScene->mClock;
    }

    // The number of cut-scene steps until play begins.
    int StepsToPlay(int limit = 5000)
    {
        // The board is looked up again at each step. A result equal to the limit means that play
        // never began.
        int steps = 0;
        while (mApp->mGameScene == SCENE_LEVEL_INTRO && steps < limit) {
            mApp->mBoard->mCutScene->Update(true);
            ++steps;
        }
        return steps;
    }

    std::map<int, int> StreetCrowd()
    {
        // Only zombies placed for the street are counted, by type. A type that is absent has no
        // key, so count() tells absence without adding an entry, while reading with [] would
        // insert a zero.
        std::map<int, int> crowd;
        Zombie* zombie = nullptr;
        while (mApp->mBoard->IterateZombies(zombie))
            if (zombie->mFromWave == Zombie::kFromWaveStreet)
                ++crowd[zombie->mZombieType];
        return crowd;
    }
};

TEST_F(CutSceneTest, EachLevelGetsTheExtrasOfItsIntro)
{
    struct Case {
        int mode, level, finished;
        int sod, grave, words, mower, zedu, fog, talk, end;
    };
    // In each row the end is 6000 ms plus the six extras. The first night, for example, gives 6000
    // + 1000 + 1830 + 550 + 2500 = 11880. A talk start of -1 means that nobody talks.
    const Case cases[] = {
        // First level: one sod strip, no words.
        {GAMEMODE_ADVENTURE, 1, 0, 2000, 0, 0, 550, 0, 0, -1, 8550},
        // Played again: Rezuv Zedu welcomes the player back.
        {GAMEMODE_ADVENTURE, 1, 1, 0, 0, 1830, 550, 2500, 0, 1601, 10880},
        {GAMEMODE_ADVENTURE, 3, 0, 0, 0, 1830, 550, 0, 0, -1, 8380},
        // The first night: grave stones rise and Rezuv Zedu talks.
        {GAMEMODE_ADVENTURE, 11, 0, 0, 1000, 1830, 550, 2500, 0, 201, 11880},
        // The first fog level.
        {GAMEMODE_ADVENTURE, 31, 0, 0, 0, 1830, 550, 2500, 1400, 801, 12280},
        {kQuickPlayDay, 1, 1, 0, 0, 1830, 550, 0, 0, -1, 8380},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " level " << c.level);
        CutScene* cut = Intro(c.mode, c.level, c.finished);
        EXPECT_EQ(cut->mSodExtra, c.sod);
        EXPECT_EQ(cut->mGraveExtra, c.grave);
        EXPECT_EQ(cut->mReadySetPlantExtra, c.words);
        EXPECT_EQ(cut->mMowerExtra, c.mower);
        EXPECT_EQ(cut->mZeduExtra, c.zedu);
        EXPECT_EQ(cut->mFogExtra, c.fog);
        EXPECT_EQ(cut->mZeduTalkStart, c.talk);
        EXPECT_EQ(cut->IntroEndTime(), c.end);
        // The sod position runs from 0 to 1000. A level that rolls out sod starts at 0, and the
        // others start with it fully laid.
        EXPECT_EQ(cut->mBoard->mSodPosition, c.sod > 0 ? 0 : 1000);
    }
}

TEST_F(CutSceneTest, TheFirstLevelPansToTheStreetAndBackThenRollsTheSodAndDrivesTheMowerIn)
{
    CutScene* cut = Intro(GAMEMODE_ADVENTURE, 1);
    Board* board = cut->mBoard;
    const int scale = Kova::Scale(Kova::BOARD_OFFSET);
    EXPECT_EQ(board->mX, scale) << "the intro starts on the house";
    // Shifted left by its own width, the bank is just out of sight.
    EXPECT_EQ(board->mSeedBank->mX, -board->mSeedBank->mWidth);
    EXPECT_TRUE(board->mMenuButton->mBtnNoDraw);
    EXPECT_TRUE(cut->IsBeforePreloading());

    EXPECT_EQ(Steps(1), 10);
    EXPECT_FALSE(cut->IsBeforePreloading());
    EXPECT_FALSE(StreetCrowd().empty()) << "the street zombies stand from the first step";
    // The board rests on the house until 1500, reaches the street by 3500, stays there at least
    // until 4500 and is back on the lawn at 6000.
    StepTo(1500);
    EXPECT_EQ(board->mX, scale);
    StepTo(3500);
    EXPECT_EQ(board->mX, -Kova::Scale(StreetPan()));
    StepTo(4500);
    EXPECT_EQ(board->mX, -Kova::Scale(StreetPan()));
    EXPECT_EQ(board->CountUntriggerDoziMowers(), 1) << "the dozi items come at the pan back";
    StepTo(6000);
    EXPECT_EQ(board->mX, 0);
    EXPECT_EQ(board->mSodPosition, 0);
    // The sod extra of 2000 ms runs from 6000 to 8000, so at 7000 half of the 1000 is laid.
    StepTo(7000);
    EXPECT_EQ(board->mSodPosition, 500);
    StepTo(8000);
    EXPECT_EQ(board->mSodPosition, 1000);
    EXPECT_EQ(board->mSeedBank->mX, -board->mSeedBank->mWidth)
        << "without seed choice the bank waits for the sod";
    // The mower has existed since the pan back, but it stays invisible until its own part of the
    // timeline.
    DoziMower* mower = board->FindDoziMowerInRow(2);
    ASSERT_NE(mower, nullptr);
    EXPECT_FALSE(mower->mVisible);
    StepTo(8250);
    EXPECT_EQ(board->mSeedBank->mX, 0);
    StepTo(8460);
    EXPECT_TRUE(mower->mVisible);
    // The cast drops the fraction of the mower's position, so the check is on whole pixels.
    EXPECT_EQ(int(mower->mPosX), Kova::BOARD_EXTRA_ROOM - 21);
    EXPECT_EQ(mApp->mGameScene, SCENE_LEVEL_INTRO);

    // This is the end time from the table: 6000 + 2000 for the sod + 550 for the mower.
    StepTo(8550);
    EXPECT_EQ(mApp->mGameScene, SCENE_PLAYING);
    EXPECT_TRUE(StreetCrowd().empty()) << "the street is cleared when play begins";
    EXPECT_FALSE(board->mMenuButton->mBtnNoDraw);
    EXPECT_FALSE(board->mShowShovel) << "no shovel before level 5 of a first adventure";
}

TEST_F(CutSceneTest, TheSeedChooserSlidesUpAndTheClockWaitsForThePlayer)
{
    CutScene* cut = Intro(kQuickPlayDay, 1, 1);
    SeedChooserScreen* chooser = mApp->mSeedChooserScreen;
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->mY, Kova::SEED_CHOOSER_OFFSETSCREEN_OFFSET);
    StepTo(4250);
    EXPECT_TRUE(cut->mSeedChooserOpen);
    EXPECT_TRUE(chooser->mMouseVisible);
    EXPECT_EQ(chooser->mY, 0);
    EXPECT_FALSE(chooser->mStartButton->mBtnNoDraw);
    EXPECT_EQ(cut->mBoard->mSeedBank->mX, 0) << "with seed choice the bank comes with the chooser";
    // A hundred steps would be a full second if the clock were running.
    EXPECT_EQ(Steps(100), 4250) << "the clock holds while the chooser is up";

    cut->EndSeedChooser();
    // Closing the chooser moves the clock one step past the hold, from 4250 to 4260. Without that
    // it would stop at the same point again.
    EXPECT_EQ(cut->mClock, 4260);
    EXPECT_FALSE(cut->mSeedChooserOpen);
    EXPECT_FALSE(cut->IsAfterSeedChooser());
    StepTo(4750);
    EXPECT_EQ(chooser->mY, Kova::SEED_CHOOSER_OFFSETSCREEN_OFFSET);
    EXPECT_TRUE(cut->IsAfterSeedChooser());
    // The rest of the intro runs without another hold: 3630 ms at 10 ms a step is 363 steps.
    EXPECT_EQ(StepsToPlay(), (8380 - 4750) / 10);
}

TEST_F(CutSceneTest, RezuvZeduHoldsTheClockWhileHeTalksAndATapMovesHimOn)
{
    CutScene* cut = Intro(GAMEMODE_ADVENTURE, 1, 1);
    StepTo(2000);
    EXPECT_NE(mApp->RezuvZeduReanim(), nullptr) << "he walks in at 2000 ms";
    EXPECT_TRUE(cut->IsShowingRezuvZedu());
    // The talk begins at 2750, and from there the clock depends on taps rather than on steps.
    StepTo(2750);
    EXPECT_EQ(mApp->mRezuvZeduMessageIndex, 1601);
    EXPECT_EQ(Steps(50), 2750) << "the clock holds while he talks";

    int taps = 0;
    // An index of -1 means that no line is showing. The cap of 50 ends the loop if taps should
    // fail to move the talk on.
    while (mApp->mRezuvZeduMessageIndex != -1 && taps < 50) {
        cut->MouseDown(0, 0);
        ++taps;
    }
    EXPECT_EQ(mApp->mRezuvZeduMessageIndex, -1);
    EXPECT_GE(taps, 1);
    EXPECT_EQ(Steps(1), 2760);
    EXPECT_EQ(cut->mBoard->mX, Kova::Scale(Kova::BOARD_OFFSET)) << "the pan waits for him";
    // With Rezuv Zedu in the intro the later times move back by his 2500 ms, so 4000 on the plain
    // timeline is 6500 here.
    StepTo(4000 + 2500);
    EXPECT_FALSE(cut->IsShowingRezuvZedu());
}

TEST_F(CutSceneTest, RezuvZeduOffersASeedSlotForCoinsOnceTheProfileCanPay)
{
    // The lines of the talk up to the offer.
    for (int line : {1502, 1503})
        gStringProperties.Set("REZUV_ZEDU_" + std::to_string(line), L"line");
    const int price = StoreScreen::GetItemCost(StoreItem(13));
    // One coin short of the price, so there is no offer and no talk either. In the calls below 13
    // is the level, while in StoreItem and mPurchases it is the item.
    mProfile.mCoins = price - 1;
    EXPECT_EQ(Intro(GAMEMODE_ADVENTURE, 13)->mZeduTalkStart, -1);

    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes);
        // Accepting spends the coins and fills the purchase slot, so both passes are given the
        // same starting profile.
        mProfile.mCoins = price + 5;
        mProfile.mPurchases[13] = 0;
        mProfile.mCutScenePacketUpgrades = 0;
        CutScene* cut = Intro(GAMEMODE_ADVENTURE, 13);
        ASSERT_EQ(cut->mZeduTalkStart, 1501);
        StepTo(2750);
        ASSERT_EQ(mApp->mRezuvZeduMessageIndex, 1501);
        // Each tap moves one line on, from 1501 through 1502 to 1503, where the dialog opens. The
        // loop stops there so that no further tap reaches the scene.
        for (int i = 0; i < 5 && mApp->GetDialog(DIALOG_SEED_SLOT_OFFER) == nullptr; ++i)
            cut->MouseDown(0, 0);
        ASSERT_EQ(mApp->mRezuvZeduMessageIndex, 1503);
        ASSERT_NE(mApp->GetDialog(DIALOG_SEED_SLOT_OFFER), nullptr);
        EXPECT_EQ(cut->mBoard->mCoinBankFadeCount, 100);
        const int slots = cut->mBoard->mSeedBank->mNumPackets;
        // The answer reaches the app as a button id: 2051 for yes and 3051 for no.
        mApp->ButtonDepress((yes ? 2000 : 3000) + 51);
        EXPECT_EQ(mApp->GetDialog(DIALOG_SEED_SLOT_OFFER), nullptr);
        EXPECT_EQ(mApp->mRezuvZeduMessageIndex, yes ? 1510 : 1520);
        // Yes takes exactly the price, leaving 5 of the price + 5 coins. No leaves the coins alone
        // and counts the refusal in mCutScenePacketUpgrades.
        EXPECT_EQ(mProfile.mCoins, yes ? 5 : price + 5);
        EXPECT_EQ(mProfile.mPurchases[13], yes ? 1 : 0);
        EXPECT_EQ(mProfile.mCutScenePacketUpgrades, yes ? 0 : 1);
        // The bought slot appears in the bank of the running level, not just from the next one on.
        EXPECT_EQ(cut->mBoard->mSeedBank->mNumPackets, slots + (yes ? 1 : 0));
    }
}

TEST_F(CutSceneTest, ASkipEndsTheIntroOrGoesStraightToTheChooser)
{
    // Without seed choice the skip finishes the intro: play begins at the next step.
    CutScene* cut = Intro(GAMEMODE_ADVENTURE, 3);
    Steps(5);
    cut->CancelIntro();
    // The skip stops 20 ms short of the end rather than at it, so the last two steps still run
    // normally and start play.
    EXPECT_EQ(cut->mClock, cut->IntroEndTime() - 20);
    EXPECT_EQ(cut->mBoard->mSeedBank->mX, 0);
    EXPECT_FALSE(cut->mBoard->mShowShovel) << "no shovel before level 5 of a first adventure";
    EXPECT_FALSE(cut->mBoard->mMenuButton->mBtnNoDraw);
    EXPECT_EQ(StepsToPlay(), 2);

    // A skip runs Rezuv Zedu's talk to its end and opens the chooser 20 ms later.
    cut = Intro(GAMEMODE_ADVENTURE, 11);
    Steps(1);
    cut->CancelIntro();
    EXPECT_EQ(mApp->mRezuvZeduMessageIndex, -1);
    EXPECT_EQ(mApp->RezuvZeduReanim(), nullptr);
    EXPECT_EQ(cut->mBoard->mX, -Kova::Scale(StreetPan()));
    // The chooser opens at 4250, moved back by the 2500 ms of the talk. The skip lands 20 ms
    // before that, at 6730, and the two steps below reach 6750.
    EXPECT_EQ(cut->mClock, 2500 + 4250 - 20);
    Steps(2);
    EXPECT_TRUE(cut->mSeedChooserOpen);
    EXPECT_EQ(mApp->GetDialog(DIALOG_SEED_SLOT_OFFER), nullptr)
        << "a skip never makes the seed-slot offer";
}

TEST_F(CutSceneTest, ANonScrollingIntroWithoutTalkIsSkippedAtOnce)
{
    // Fishgrave: no talk, no pan, no chooser.
    CutScene* cut = Intro(23, 1, 1);
    ASSERT_TRUE(cut->IsNonScrollingCutscene());
    EXPECT_FALSE(cut->IsScrolledLeftAtStart());
    // Nothing has been stepped yet: starting the intro has already done the skip.
    EXPECT_EQ(cut->mClock, cut->IntroEndTime() - 20);
    EXPECT_EQ(cut->mBoard->mX, 0);
    EXPECT_EQ(StepsToPlay(), 2);
}

TEST_F(CutSceneTest, ASurvivalRepickOpensTheChooserAgainWithoutMowersOrGraves)
{
    Board* board = SetUp(2);
    // The stage has to be set between creating the board and starting the intro, which is why this
    // test does not use Intro.
    board->mChallenge->mSurvivalStage = 1;
    mApp->mGameScene = SCENE_LEVEL_INTRO;
    mApp->ShowSeedChooserScreen();
    CutScene* cut = board->mCutScene;
    cut->StartLevelIntro();
    board->mDrawCount = 1;
    ASSERT_TRUE(cut->IsSurvivalRepick());
    EXPECT_FALSE(cut->IsScrolledLeftAtStart());
    EXPECT_EQ(board->mX, 0);
    EXPECT_EQ(cut->mMowerExtra, 0);
    EXPECT_EQ(cut->mGraveExtra, 0);
    const int mowers = board->mDoziMowers.mLiveCount;
    StepTo(4250);
    EXPECT_TRUE(cut->mSeedChooserOpen);
    cut->EndSeedChooser();
    // Closing the chooser has put the clock at 4260, so the steps are counted from there.
    EXPECT_EQ(StepsToPlay(), (cut->IntroEndTime() - 4260) / 10);
    EXPECT_EQ(board->mDoziMowers.mLiveCount, mowers) << "a repick places no mowers";
}

TEST_F(CutSceneTest, TheStreetCrowdFollowsTheWaves)
{
    Board* board = SetUp(GAMEMODE_ADVENTURE, 3, 1);
    mApp->mGameScene = SCENE_LEVEL_INTRO;
    // 20 normal zombies, 10 cone-heads, flags, a bungee zombie and a bobsled team.
    board->mNumWaves = 2;
    // The board may come with waves already filled in. They are emptied first so that the shares
    // below depend on nothing but the entries written here.
    for (auto& wave : board->mZombiesInWave)
        for (ZombieType& type : wave)
            type = ZOMBIE_NONE;
    for (int i = 0; i < 20; ++i)
        board->mZombiesInWave[0][i] = ZOMBIE_NORMAL;
    for (int i = 0; i < 10; ++i)
        board->mZombiesInWave[1][i] = ZOMBIE_CONEHEAD;
    board->mZombiesInWave[1][10] = ZOMBIE_FLAG;
    board->mZombiesInWave[1][11] = ZOMBIE_BOBSLED_TEAM;
    board->mZombiesInWave[0][20] = ZOMBIE_BUNGEE;
    board->mZombiesInWave[0][21] = ZOMBIE_BUNGEE;
    board->mCutScene->PlaceStreetZombies();
    std::map<int, int> crowd = StreetCrowd();
    // 31 counted entries (the second bungee zombie counts in the total only): 10 x 20 / 31.
    EXPECT_EQ(crowd[ZOMBIE_NORMAL], 6);
    // By the same share, 10 x 10 / 31 gives 3.
    EXPECT_EQ(crowd[ZOMBIE_CONEHEAD], 3);
    EXPECT_EQ(crowd[ZOMBIE_BUNGEE], 1);
    // Looked up with count() so that no zero entry is added, since the whole map is compared again
    // after the second call.
    EXPECT_EQ(crowd.count(ZOMBIE_FLAG), 0u);
    EXPECT_EQ(crowd.count(ZOMBIE_BOBSLED_TEAM), 0u) << "the bobsled only in its own mode";
    board->mCutScene->PlaceStreetZombies();
    EXPECT_EQ(StreetCrowd(), crowd) << "placed once per intro";
}

TEST_F(CutSceneTest, StreetSpotsKeepTheBigAndLongZombiesAwayFromTheEdges)
{
    Board* board = SetUp(GAMEMODE_ADVENTURE, 21, 1); // a pool stage
    ASSERT_TRUE(board->StageHasPool());
    CutScene* cut = board->mCutScene;
    // Marks occupied spots as grid[x][y]. It stays empty through the loop, so that part tests the
    // edges alone.
    bool grid[5][5] = {};
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 5; ++y) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            // Column 0 and the corner at 4,0 are barred, which leaves 19 of the 25 spots for a
            // normal zombie.
            EXPECT_EQ(cut->CanZombieGoInGridSpot(ZOMBIE_NORMAL, x, y, grid),
                      x != 0 && !(x == 4 && y == 0));
            // Only four spots remain, in the last column below the corner.
            EXPECT_EQ(cut->CanZombieGoInGridSpot(ZOMBIE_FROSTCART, x, y, grid), x == 4 && y != 0);
            EXPECT_EQ(cut->CanZombieGoInGridSpot(ZOMBIE_POLE_VAULTING, x, y, grid),
                      x >= 2 && !(x == 4 && y == 0));
        }
    }
    grid[2][1] = true;
    EXPECT_FALSE(cut->CanZombieGoInGridSpot(ZOMBIE_NORMAL, 2, 1, grid));
    // The zombie at 3,2 also covers the column before and the row above, and so the taken spot
    // 2,1. One row further down its block uses rows 2 and 3 and is free.
    EXPECT_FALSE(cut->CanZombieGoInGridSpot(ZOMBIE_GARGANTUAR, 3, 2, grid)) << "its 2 x 2 block";
    EXPECT_TRUE(cut->CanZombieGoInGridSpot(ZOMBIE_GARGANTUAR, 3, 3, grid));

    mApp->mGameScene = SCENE_LEVEL_INTRO;
    cut->PlaceStreetZombies();
    EXPECT_EQ(StreetCrowd()[ZOMBIE_DUCKY_TUBE], 1) << "a pool stage always shows a tube zombie";
    Zombie* zombie = nullptr;
    while (board->IterateZombies(zombie)) {
        // A bungee zombie does not stand in the crowd, so its position is not held to the column
        // rule.
        const bool standing =
            zombie->mFromWave == Zombie::kFromWaveStreet && zombie->mZombieType != ZOMBIE_BUNGEE;
        // Column 1 begins at 940 + 56 = 996, and 5 pixels of leeway put the limit at 991.
        EXPECT_TRUE(!standing || zombie->mPosX >= 940.0f + 56.0f - 5.0f)
            << "street column 0 stays empty";
    }
}

TEST_F(CutSceneTest, TheZombiesWonSequenceWaitsForTheZombieThenShowsTheGameOverDialog)
{
    Board* board = SetUp(GAMEMODE_ADVENTURE, 3, 1);
    mApp->mGameScene = SCENE_PLAYING;
    Zombie* zombie = board->AddZombieInRow(ZOMBIE_NORMAL, 2, 0);
    ASSERT_NE(zombie, nullptr);
    // Both the exact position and the pixel position are set, so the zombie is outside the house
    // by either one.
    zombie->mPosX = 100;
    zombie->mX = 100;
    board->ZombiesWon(zombie);
    ASSERT_EQ(mApp->mGameScene, SCENE_ZOMBIES_WON);
    CutScene* cut = board->mCutScene;
    EXPECT_EQ(cut->mClock, 0);
    EXPECT_TRUE(board->mMenuButton->mBtnNoDraw);

    // Outside for 2000 ms: the graphic keeps moving ahead.
    while (cut->mClock < 1990)
        cut->Update(true);
    // The pan runs from 1500 to 3500, so at 1990 it is about a quarter through and its place has
    // to come from the curve.
    EXPECT_EQ(board->mX, Kova::Scale(ZelAnimateCurve(1500, 3500, 1990, 0, Kova::BOARD_OFFSET,
                                                     CURVE_DOUBLE_S)));
    // Moved in by hand, because only the cut scene is stepped here and the zombie does not walk by
    // itself.
    zombie->mX = -130; // inside
    cut->Update(true); // 2000: the first chomp; the graphic at 2900
    while (cut->mClock < 2900)
        cut->Update(true);
    EXPECT_NE(mApp->ReanimationTryToGet(cut->mZombiesWonAnimID), nullptr);
    EXPECT_FALSE(cut->IsCutSceneOver());
    cut->ZombieWonClick();
    EXPECT_EQ(mApp->mBoard, board) << "a tap before the end does nothing";
    while (cut->mClock < 7890)
        cut->Update(true);
    // The clock is at 7890, one step before the end. The next step both finishes the sequence and
    // opens the dialog.
    EXPECT_EQ(mApp->GetDialog(kDialogGameOver), nullptr);
    cut->Update(true);
    EXPECT_TRUE(cut->IsCutSceneOver());
    EXPECT_NE(mApp->GetDialog(kDialogGameOver), nullptr);
    mApp->KillDialog(kDialogGameOver);
    cut->ZombieWonClick();
    EXPECT_NE(mApp->mBoard, board) << "the first tap after the end plays the level again";
    EXPECT_EQ(mApp->mGameScene, SCENE_LEVEL_INTRO);
}

TEST_F(CutSceneTest, TheZombiesWonSequenceGoesOnWhenItsZombieIsGone)
{
    for (const bool withZombie : {true, false}) {
        SCOPED_TRACE(withZombie);
        Board* board = SetUp(GAMEMODE_ADVENTURE, 3, 1);
        mApp->mGameScene = SCENE_PLAYING;
        Zombie* zombie = board->AddZombieInRow(ZOMBIE_NORMAL, 2, 0);
        ASSERT_NE(zombie, nullptr);
        zombie->mX = 100;
        board->ZombiesWon(withZombie ? zombie : nullptr);
        CutScene* cut = board->mCutScene;
        // With no zombie to wait for, the sequence counts it as inside from the start.
        EXPECT_EQ(cut->IsZombieFullyInsideTheHouse(), !withZombie);
        // The zombie leaves the pool outside the house; its slot may be reused.
        zombie->DieNoLoot();
        // From here on the zombie pointer is stale and must not be read. The cut scene has to find
        // out for itself that its zombie is gone.
        board->mZombies.DataArrayFree(zombie);
        EXPECT_TRUE(cut->IsZombieFullyInsideTheHouse());
        // Two thousand steps are 20 seconds, well beyond the 7900 ms the sequence needs once the
        // zombie is inside.
        for (int i = 0; i < 2000 && mApp->GetDialog(kDialogGameOver) == nullptr; ++i)
            cut->Update(true);
        EXPECT_NE(mApp->GetDialog(kDialogGameOver), nullptr);
        EXPECT_TRUE(cut->IsCutSceneOver());
        mApp->KillDialog(kDialogGameOver);
        mApp->KillBoard();
        mApp->ProcessSafeDeleteList();
    }
}

TEST_F(CutSceneTest, OnTheRoofTheZombieCountsAsInsideOnlyOnTheWayDownTheChimney)
{
    Board* board = SetUp(GAMEMODE_ADVENTURE, 41, 1);
    ASSERT_TRUE(board->StageHasRoof());
    mApp->mGameScene = SCENE_PLAYING;
    Zombie* zombie = board->AddZombieInRow(ZOMBIE_NORMAL, 2, 0);
    ASSERT_NE(zombie, nullptr);
    board->ZombiesWon(zombie);
    CutScene* cut = board->mCutScene;
    // The clock is set directly to test both sides of the limit: at 1500 the zombie is not yet
    // shown walking, and one step later it is.
    cut->mClock = 1500;
    EXPECT_FALSE(cut->ShowZombieWalking());
    cut->mClock = 1510;
    EXPECT_TRUE(cut->ShowZombieWalking());
    zombie->mPosX = -80;
    // Far enough left at -80, only the height decides: 0 is not inside, 10 and 20 are, and 21 is
    // too high.
    for (auto [altitude, inside] :
         {std::pair{0.0f, false}, {10.0f, true}, {20.0f, true}, {21.0f, false}}) {
        zombie->mAltitude = altitude;
        EXPECT_EQ(cut->IsZombieFullyInsideTheHouse(), inside) << altitude;
    }
    // One pixel further right fails even at a good height, so both conditions have to hold
    // together.
    zombie->mPosX = -79;
    zombie->mAltitude = 10;
    EXPECT_FALSE(cut->IsZombieFullyInsideTheHouse());
}

TEST_F(CutSceneTest, TheIntroShowPansOverASilentBattleAndStartsTheAdventure)
{
    CutScene* cut = Intro(GAMEMODE_INTRO, 1);
    ASSERT_TRUE(cut->ShouldRunIntroBoard());
    Board* board = cut->mBoard;
    EXPECT_EQ(Steps(1), 10);
    EXPECT_TRUE(mApp->mMuteSoundsForCutscene);
    int plants = 0;
    Plant* plant = nullptr;
    while (board->IteratePlants(plant))
        ++plants;
    EXPECT_EQ(plants, 28) << "23 places, 5 of them with a plant on a lily pad";
    Zombie* zombie = nullptr;
    EXPECT_TRUE(board->IterateZombies(zombie));
    EXPECT_EQ(board->mX, Kova::Scale(100));
    // The show rests at 100 until 5890 and then moves to -100 by 11890, passing zero halfway, at
    // 8890.
    StepTo(5890);
    EXPECT_EQ(board->mX, Kova::Scale(100));
    StepTo(8890);
    EXPECT_EQ(board->mX, 0);
    StepTo(11890);
    EXPECT_EQ(board->mX, Kova::Scale(-100));
    EXPECT_EQ(mApp->mGameScene, SCENE_LEVEL_INTRO);
    StepTo(13880);
    EXPECT_EQ(mApp->mBoard, board);
    // This step replaces the board that owns the cut scene, so neither pointer is used to call
    // anything afterwards, and the board is only compared by address.
    cut->Update(true);
    ASSERT_NE(mApp->mBoard, board) << "the adventure starts at 13890 ms";
    EXPECT_EQ(mApp->mGameMode, GAMEMODE_ADVENTURE);
    // The show's board is released here, and the mute ends with it, so the check has to come after
    // this call.
    mApp->ProcessSafeDeleteList();
    EXPECT_FALSE(mApp->mMuteSoundsForCutscene) << "the show's board took the mute with it";
}

} // namespace
