// The board's developer keys and its game keys: zombies by key, level skips, the dozi filled,
// sun and coins, the garden's keys, and which keys wait for play.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/app/DialogIds.h"
#include "game/minigames/Challenge.h"
#include "game/objects/GridItem.h"
#include "game/objects/Plant.h"
#include "game/zombies/Zombie.h"
#include "tests/game/board/BoardFixture.h"
#include "tests/game/board/ReadyMowers.h"

namespace {

// Presses developer and game keys on a board through KeyChar and KeyDown, then reads the outcome
// from the board's fields and object pools, the open dialogs and the player's profile. Playing
// prepares each board: it sets the playing scene and empties the plant, grid item and zombie
// pools, so that what a test counts afterwards comes from its keys. Zombies reads the
// application's current board, not a pointer held by the test, so after another call to Playing a
// test must go on with the pointer that call returned.
class BoardDebugKeys : public BoardFixture {
protected:
    BoardDebugKeys() { mApp->mMuteSoundsForCutscene = true; }

    // A day board in play, empty of plants, zombies and grid items.
    Board* Playing(int mode = GAMEMODE_ADVENTURE)
    {
        Board* board = SetUp(mode, 3, 1);
        mApp->mGameScene = SCENE_PLAYING;
        board->mPlants.DataArrayFreeAll();
        board->mGridItems.DataArrayFreeAll();
        board->mZombies.DataArrayFreeAll();
        // The skip test expects 200 here after its key, so the countdown starts from a value that
        // cannot be mistaken for it.
        board->mLevelEndCountdown = -1;
        return board;
    }
    std::vector<std::pair<int, int>> Zombies() // (type, row) in slot order
    {
        std::vector<std::pair<int, int>> made;
        Zombie* zombie = nullptr;
        while (mApp->mBoard->IterateZombies(zombie)) {
            // A zombie can be dead or dying and still hold its slot. Leaving those out means an
            // empty result says that none is alive, not that the pool is empty.
            if (!zombie->IsDeadOrDying())
                made.emplace_back(zombie->mZombieType, zombie->mRow);
        }
        return made;
    }
};

TEST_F(BoardDebugKeys, EachZombieKeyAddsItsTypeWhilePlaying)
{
    struct Case {
        wchar_t key;
        int type; // -1: none
    };
    // Case matters: p brings a pole vaulter and P a pogo zombie, c a conehead and C a catapult.
    const Case cases[] = {
        {L'b', ZOMBIE_BUNGEE},
        {L'o', ZOMBIE_FOOTBALL},
        {L's', ZOMBIE_SCREEN_DOOR},
        {L'L', ZOMBIE_LADDER},
        {L'y', ZOMBIE_YETI},
        {L'a', ZOMBIE_FLAG},
        {L'w', ZOMBIE_NEWSPAPER},
        {L'F', ZOMBIE_BALLOON},
        {L'c', ZOMBIE_CONEHEAD},
        {L'm', ZOMBIE_DANCING},
        {L'h', ZOMBIE_BUCKETHEAD},
        {L'D', ZOMBIE_DIGGER},
        {L'p', ZOMBIE_POLE_VAULTING},
        {L'P', ZOMBIE_POGO},
        {L'j', ZOMBIE_JACK_IN_THE_BOX},
        {L'g', ZOMBIE_REDEYED_GARGANTUAR},
        {L'i', ZOMBIE_FROSTCART},
        {L'C', ZOMBIE_CATAPULT},
        {L'n', -1}, // pool zombies only on pool stages
        {L'R', -1},
    };
    for (const Case& c : cases) {
        // A fresh board for each key keeps the count at exactly one; on a shared board the zombies
        // of earlier keys would add up.
        Board* board = Playing();
        board->KeyChar(c.key);
        const auto made = Zombies();
        if (c.type < 0) {
            EXPECT_TRUE(made.empty()) << char(c.key);
            continue;
        }
        ASSERT_EQ(made.size(), 1u) << char(c.key);
        EXPECT_EQ(made[0].first, c.type) << char(c.key);
        if (c.key == L'o') {
            EXPECT_EQ(made[0].second, 2);
        }
        if (c.key == L'p' || c.key == L'P') {
            EXPECT_TRUE(board->mDebugPresentLoot);
        }
    }
    Board* board = Playing();
    board->KeyChar(L'H');
    EXPECT_EQ(Zombies().size(), 5u);
    mApp->mGameScene = SCENE_LEVEL_INTRO;
    board->KeyChar(L'c');
    EXPECT_EQ(Zombies().size(), 5u) << "zombie keys wait for play";
}

TEST_F(BoardDebugKeys, ZombieBurstsStepThroughTheTypesInTheirRows)
{
    Board* board = Playing();
    // Plain walkers in row type % 5: a bungee would go where its own target is.
    board->mNextDebugZombieType = 1;
    board->KeyChar(L'z');
    // One press makes five zombies. Types 1 to 4 land in the rows of their own number, type 5
    // wraps to row 0 (5 % 5), and the counter is left at 6 for the next press.
    const std::vector<std::pair<int, int>> expected = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 0}};
    EXPECT_EQ(Zombies(), expected);
    EXPECT_EQ(board->mNextDebugZombieType, 6);
}

TEST_F(BoardDebugKeys, SkippingALevelWinsItAsTheDevelopersDoing)
{
    Board* board = Playing();
    board->KeyChar(L'c');
    board->KeyChar(L'!');
    EXPECT_EQ(mApp->mBoardResult, BOARDRESULT_CHEAT);
    EXPECT_TRUE(Zombies().empty());
    EXPECT_EQ(board->mLevelEndCountdown, 200);

    // In survival the intro is left alone; later the last wave is reached and the level won.
    board = Playing(GAMEMODE_SURVIVAL_NORMAL_STAGE_1);
    mApp->mGameScene = SCENE_LEVEL_INTRO;
    board->mCurrentWave = 0;
    board->KeyChar(L'#');
    EXPECT_EQ(board->mCurrentWave, 0);
    mApp->mGameScene = SCENE_PLAYING;
    // Read after the press in the intro and before the one in play, so the rise of 5 checked below
    // belongs to the second press alone.
    const int stage = board->mChallenge->mSurvivalStage;
    board->KeyChar(L'#');
    EXPECT_EQ(board->mCurrentWave, board->mNumWaves);
    EXPECT_EQ(board->mChallenge->mSurvivalStage, stage + 5);
}

TEST_F(BoardDebugKeys, FillingTheDoziPlantsEveryFreeCellAndSendsTheWaves)
{
    Board* board = Playing();
    board->mCurrentWave = 0;
    board->KeyChar(L'q');
    EXPECT_TRUE(mApp->mEasyPlantingCheat);
    int threepeaters = 0;
    Plant* plant = nullptr;
    // The comparison adds 1 for a threepeater and 0 for another plant, so the total counts
    // threepeaters only.
    while (board->IteratePlants(plant))
        threepeaters += plant->mSeedType == SEED_THREEPEATER;
    EXPECT_EQ(threepeaters, 45); // five grass rows of nine
    // The wave reached is capped at both 20 and the level's own number: a level of 10 waves would
    // stop at 10, one of 30 at 20.
    EXPECT_EQ(board->mCurrentWave, std::min(20, board->mNumWaves));
}

TEST_F(BoardDebugKeys, SunCoinsAndMowers)
{
    Board* board = Playing();
    board->mSunMoney = 0;
    board->KeyChar(L'0');
    EXPECT_EQ(board->mSunMoney, 100);
    mProfile.mCoins = 10;
    board->KeyChar(L'$');
    EXPECT_EQ(mProfile.mCoins, 5010);
    board->InitDoziMowers();
    ReadyMowers(board);
    // Without a live mower here, the zero expected after key M would prove nothing.
    ASSERT_GT(board->mDoziMowers.mLiveCount, 0u);
    board->KeyChar(L'M');
    EXPECT_EQ(board->mDoziMowers.mLiveCount, 0u);
    board->KeyChar(L'B');
    EXPECT_EQ(board->mFogBlownCountDown, 2200);
    // Gives key 1 something to remove, so that the null below is the key's doing and not just an
    // empty cell.
    board->AddPlant(0, 0, SEED_PEASHOOTER, SEED_NONE);
    board->KeyChar(L'1');
    EXPECT_EQ(board->GetTopPlantAt(0, 0, TOPPLANT_ANY), nullptr);
}

TEST_F(BoardDebugKeys, ChallengeRecordsRiseFourAtATimeInsideTheChallengeModes)
{
    Board* board = Playing(GAMEMODE_ADVENTURE);
    mProfile.mChallengeRecords[16] = 0;
    board->KeyChar(L'*');
    EXPECT_EQ(mProfile.mChallengeRecords[16], 0) << "outside modes 16 to 35";
    board = Playing(GAMEMODE_CHALLENGE_SLOT_MACHINE);
    mProfile.mChallengeRecords[17] = 3;
    board->KeyChar(L'*');
    const std::vector<int> records(mProfile.mChallengeRecords + 16,
                                   mProfile.mChallengeRecords + 22);
    // The press raises four records that are still 0: 16, 18, 19 and 20. Record 17 already holds 3
    // and is passed over without using up one of the four, so 21 stays 0.
    EXPECT_EQ(records, (std::vector<int>{1, 3, 1, 1, 1, 0}));
}

TEST_F(BoardDebugKeys, TheGardensKeysTendItsRecordsAndSpawnNothing)
{
    Board* board = Playing(GAMEMODE_CHALLENGE_ZEN_GARDEN);
    mProfile.mNumPottedPlants = 4;
    for (int i = 0; i < 4; ++i)
        mProfile.mPottedPlants[i].mAge = i;
    board->KeyChar(L'b');
    // Ages 0, 1, 2, 3 become 0, 2, 3, 1: an age of 0 is left alone, 1 and 2 grow by one, and 3
    // goes back to 1, not to 0.
    const int aged[] = {0, 2, 3, 1};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(mProfile.mPottedPlants[i].mAge, aged[i]) << i;
    mProfile.mPurchases[27] = 5;
    board->KeyChar(L'c');
    // From 5 the count jumps to 1001 instead of going to 6; once there, the next press adds just
    // one.
    EXPECT_EQ(mProfile.mPurchases[27], 1001);
    board->KeyChar(L'c');
    EXPECT_EQ(mProfile.mPurchases[27], 1002);
    board->KeyChar(L'm');
    // On a day board b, c and m each add a zombie, so an empty list after all three shows that the
    // garden takes these keys for itself.
    EXPECT_TRUE(Zombies().empty()) << "the garden's keys end the handling";
}

TEST_F(BoardDebugKeys, SpacePausesExceptInTheGarden)
{
    Board* board = Playing();
    ASSERT_TRUE(mApp->CanPauseNow());
    board->KeyDown(Kova::KEYCODE_SPACE);
    EXPECT_NE(mApp->GetDialog(DIALOG_PAUSE), nullptr);
    // The dialog has to go before the garden's turn, or the lookup at the end could find this one
    // and fail.
    mApp->KillDialog(DIALOG_PAUSE);
    board = Playing(GAMEMODE_CHALLENGE_ZEN_GARDEN);
    board->KeyDown(Kova::KEYCODE_SPACE);
    EXPECT_EQ(mApp->GetDialog(DIALOG_PAUSE), nullptr);
}

// Escape gives a held seed back first; only with nothing held does it open the options.
TEST_F(BoardDebugKeys, EscapeGivesBackAHeldSeedElseOpensTheOptions)
{
    Board* board = Playing();
    board->mCursorObject->mCursorType = CURSOR_TYPE_PLANT_FROM_BANK;
    board->KeyDown(Kova::KEYCODE_ESCAPE);
    // The first Escape is used up by the held seed; the dialog opens only on the second, when the
    // cursor is back to normal.
    EXPECT_EQ(board->mCursorObject->mCursorType, CURSOR_TYPE_NORMAL);
    EXPECT_EQ(mApp->GetDialog(DIALOG_OPTIONS), nullptr);
    board->KeyDown(Kova::KEYCODE_ESCAPE);
    EXPECT_NE(mApp->GetDialog(DIALOG_OPTIONS), nullptr);
    // Closed so that the null check below speaks only of the Escape pressed after the zombies have
    // won.
    mApp->KillDialog(DIALOG_OPTIONS);
    mApp->mGameScene = SCENE_ZOMBIES_WON;
    board->KeyDown(Kova::KEYCODE_ESCAPE);
    EXPECT_EQ(mApp->GetDialog(DIALOG_OPTIONS), nullptr) << "not once the zombies have won";
}

} // namespace

// Key q in the puzzles: the I, Zombie side gets a football zombie at column 6 of each dozi row,
// and on a vase-breaker stage every vase breaks.
TEST_F(BoardDebugKeys, FillingThePuzzlesPlacesTheirZombiesOrBreaksTheirVases)
{
    Board* board = Playing(GAMEMODE_PUZZLE_I_ZOMBIE_1);
    board->KeyChar(L'q');
    // Zombies lists them in slot order, so this also pins that the rows are filled from 0 to 4.
    EXPECT_EQ(Zombies(), (std::vector<std::pair<int, int>>{{ZOMBIE_FOOTBALL, 0},
                                                           {ZOMBIE_FOOTBALL, 1},
                                                           {ZOMBIE_FOOTBALL, 2},
                                                           {ZOMBIE_FOOTBALL, 3},
                                                           {ZOMBIE_FOOTBALL, 4}}));
    Zombie* zombie = nullptr;
    while (board->IterateZombies(zombie))
        EXPECT_EQ(zombie->mPosX, float(board->GridToPixelX(6, zombie->mRow) - 30));

    board = Playing(GAMEMODE_SCARY_POTTER_1);
    // Playing has just freed every grid item, so the vases must be set out again before key q has
    // any to break.
    board->mChallenge->ScaryPotterPopulate();
    // The board is captured by reference and counted anew on each call, so the same lambda serves
    // before and after the key.
    auto vases = [&] {
        int count = 0;
        GridItem* item = nullptr;
        while (board->IterateGridItems(item))
            count += item->mGridItemType == GRIDITEM_SCARY_POT;
        return count;
    };
    ASSERT_GT(vases(), 0);
    board->KeyChar(L'q');
    EXPECT_EQ(vases(), 0);
}
