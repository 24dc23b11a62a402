// The per-mode waves: the zombie types each mode may draw, the yeti, the modes that hold the
// board's wave clock, the endless last wave, grave danger's gravestones and night survival's.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/dialogs/MessageWidget.h"
#include "game/effects/ZelStringFile.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantDefinitions.h"
#include "game/zombies/ZombieDefinitions.h"
#include "tests/game/minigames/MiniGameFixture.h"

namespace {

// Calls the wave hooks of the rules object directly, without playing a level up to them.
// InitZombieWaves sets the allowed types, UpdateZombieSpawning says whether the mode holds the
// wave clock, and SpawnZombieWave acts on whatever mCurrentWave says, so the tests set that index
// first and then look at the graves, zombies or advice that result. Where the outcome depends on
// chance, the tests repeat the call or leave only one possible result.
class ChallengeWaves : public MiniGameFixture {
protected:
    // The types the mode rules allow on a board whose flags start cleared.
    std::vector<int> Allowed(Board* board)
    {
        // Clearing the flags first means that what is found afterwards was set by InitZombieWaves
        // and not by the board's own setup.
        for (bool& allowed : board->mZombieAllowed)
            allowed = false;
        board->mChallenge->InitZombieWaves();
        std::vector<int> types;
        // Walks the types in rising order, so the expected lists have to be sorted the same way.
        for (int type = 0; type < int(std::size(board->mZombieAllowed)); ++type)
            if (board->mZombieAllowed[type])
                types.push_back(type);
        return types;
    }
};

TEST_F(ChallengeWaves, EachModeDrawsOnlyItsOwnZombieTypes)
{
    // The lists are compared whole, so one type too many fails as well as a missing one. An empty
    // list means that the mode rules leave the flags untouched.
    const struct {
        int mMode;
        int mLevel;
        int mStage;
        std::vector<int> mTypes;
    } cases[] = {
        {1, 1, 0, {0, 2}},               // normal survival
        {6, 1, 0, {0, 2, 4}},            // hard survival
        {11, 1, 0, {0, 2, 4}},           // endless survival
        {1, 1, 1, {}},                   // a later stage: the board picks
        {29, 1, 0, {0, 2, 3, 14}},       // zombies on speed
        {34, 1, 0, {18}},                // pogo party
        {48, 1, 0, {0, 2, 4, 21}},       // bungee blitz
        {37, 1, 0, {0, 2, 3, 4, 7, 15}}, // sunny day
        {26, 1, 0, {0, 4, 7, 16}},       // portal combat
        {25, 1, 0, {0, 2, 7, 11}},       // little trouble
        {39, 1, 0, {0, 2, 4, 6, 7, 15}}, // big time
        {19, 1, 0, {0, 2, 4, 5, 6, 7, 15, 20}},
        {44, 1, 0, {0, 2, 4, 6, 16}},   // high gravity
        {30, 1, 0, {0, 2, 4}},          // whack-a-zombie
        {28, 1, 0, {12, 13}},           // bobsled bonanza
        {41, 1, 0, {16}},               // air raid
        {20, 1, 0, {0, 2, 4, 5, 6, 7}}, // Jumblix
        {24, 1, 0, {0, 2, 4, 5, 6, 7}}, // Jumblix twist
        {31, 1, 0, {0, 2, 3, 4, 5, 6, 7, 14, 15, 21}},
        {27, 1, 0, {0, 2, 4, 7}},          // column as you see 'em
        {21, 1, 0, {0, 2, 4, 12, 14, 15}}, // invisighoul
        {16, 1, 0, {26, 27}},
        {32, 1, 0, {26, 27, 28, 29, 30, 31}},
        {46, 1, 0, {0, 2}},                          // dig it: the shovel level
        {17, 1, 0, {0, 2, 3, 4, 5}},                 // wall-nut bowling
        {GAMEMODE_ADVENTURE, 5, 0, {0, 2, 3, 4, 5}}, // the replayed bowling level
        {33, 1, 0, {0, 2, 3, 4, 5, 6, 8}},           // bowling extreme
        {47, 1, 0, {0, 2, 14, 16}},                  // stormy night
        {36, 1, 0, {0, 2, 4}},                       // any other mode
    };
    for (const auto& c : cases) {
        Board* board = SetUp(c.mMode, c.mLevel, 1);
        // Has to be set before InitZombieWaves runs, since the stage decides whether survival
        // chooses its types here: mode 1 gives {0, 2} at stage 0 and nothing at stage 1.
        board->mChallenge->mSurvivalStage = c.mStage;
        EXPECT_EQ(Allowed(board), c.mTypes) << "mode " << c.mMode << " stage " << c.mStage;
        mApp->KillBoard();
    }
}

TEST_F(ChallengeWaves, TheYetiJoinsOnceAllowedExceptInWhackAZombieAndLittleTrouble)
{
    const struct {
        int mMode;
        bool mYeti;
    } cases[] = {{37, true}, {1, true}, {30, false}, {25, false}};
    for (const auto& c : cases) {
        Board* board = SetUp(c.mMode, 1, 2);
        // Without this the two modes that expect no yeti would pass for the wrong reason.
        ASSERT_TRUE(mApp->CanSpawnYetis());
        const std::vector<int> types = Allowed(board);
        EXPECT_EQ(std::count(types.begin(), types.end(), int(ZOMBIE_YETI)), c.mYeti ? 1 : 0)
            << "mode " << c.mMode;
        mApp->KillBoard();
    }
}

TEST_F(ChallengeWaves, SomeModesHoldTheBoardsWaveClock)
{
    const struct {
        int mMode;
        int mLevel;
        bool mHeld;
    } cases[] = {
        {GAMEMODE_ADVENTURE, 3, false},
        {GAMEMODE_ADVENTURE, 50, true}, // the final boss
        {30, 1, true},
        {42, 1, true},
        {43, 1, true},
        {23, 1, true},
        {60, 1, true},
        {50, 1, true},
        {31, 1, true},
        {36, 1, false},
    };
    for (const auto& c : cases) {
        Board* board = SetUp(c.mMode, c.mLevel, 1);
        // A true result means the mode holds the clock, so the board must not count down to its
        // next wave.
        EXPECT_EQ(board->mChallenge->UpdateZombieSpawning(), c.mHeld) << "mode " << c.mMode;
        mApp->KillBoard();
    }
    // The last stand lets the waves run only during its onslaught.
    Board* board = SetUp(31, 1, 1);
    // The same mode was held in the table above; only the state differs.
    board->mChallenge->mChallengeState = STATECHALLENGE_LAST_STAND_ONSLAUGHT;
    EXPECT_FALSE(board->mChallenge->UpdateZombieSpawning());
}

TEST_F(ChallengeWaves, TheFillKeyBreaksTheVasesButBringsNoWaveWhereTheModeHoldsTheClock)
{
    Board* board = SetUp(50, 1, 1);
    mApp->mGameScene = SCENE_PLAYING;
    // A board without vases would make the check after the key press pass with nothing broken.
    ASSERT_FALSE(Vases().empty());
    board->KeyChar(L'q');
    EXPECT_TRUE(Vases().empty());
    // Mode 50 holds the wave clock, as the table of the previous test shows, so the key doesn't
    // move the wave on.
    EXPECT_EQ(board->mCurrentWave, 0);
}

TEST_F(ChallengeWaves, AContinuousChallengeRepeatsItsLastWaveWithoutTheFlag)
{
    Board* board = SetUp(36, 1, 1);
    const int last = board->mNumWaves - 1;
    ASSERT_GT(last, 0);
    // Points into the board's own list, so the edits made by SpawnZombieWave can be read back
    // through it. ZOMBIE_NONE marks the end of a wave.
    ZombieType* wave = board->mZombiesInWave[last];
    wave[0] = ZOMBIE_FLAG;
    wave[1] = ZOMBIE_CONEHEAD;
    wave[2] = ZOMBIE_NONE;
    wave[3] = ZOMBIE_FLAG; // past the end of the wave: untouched
    // One past the last index, as it stands when all waves have been sent. The rules step back to
    // the last wave and turn its flag zombie into a normal one before sending it again.
    board->mCurrentWave = board->mNumWaves;
    board->mChallenge->SpawnZombieWave();
    EXPECT_EQ(board->mCurrentWave, last);
    EXPECT_EQ(wave[0], ZOMBIE_NORMAL);
    EXPECT_EQ(wave[1], ZOMBIE_CONEHEAD);
    EXPECT_EQ(wave[3], ZOMBIE_FLAG);

    // Before the end the waves are played as they are.
    board->mCurrentWave = 1;
    board->mZombiesInWave[1][0] = ZOMBIE_FLAG;
    board->mChallenge->SpawnZombieWave();
    EXPECT_EQ(board->mCurrentWave, 1);
    EXPECT_EQ(board->mZombiesInWave[1][0], ZOMBIE_FLAG);
}

TEST_F(ChallengeWaves, GraveDangerRaisesAGraveFromTheSixthWaveButNotOnTheLast)
{
    Board* board = SetUp(45, 1, 1);
    // Keeps wave 7 clear of the last wave, which has its own rule.
    ASSERT_GT(board->mNumWaves, 8);
    const struct {
        int mWave;
        int mNewGraves;
    } cases[] = {{0, 0}, {5, 0}, {6, 1}, {7, 1}, {board->mNumWaves - 1, 0}};
    for (const auto& c : cases) {
        // Starts each case from no graves, so the count is what this one wave added.
        RemoveGraves();
        board->mCurrentWave = c.mWave;
        // An ordinary flag wave raises zombies instead of a grave and would spoil the count. The
        // last wave is let through because its case expects none anyway.
        ASSERT_FALSE(board->IsFlagWave(c.mWave) && c.mWave != board->mNumWaves - 1);
        board->mChallenge->SpawnZombieWave();
        const std::vector<std::pair<int, int>> graves = Graves();
        EXPECT_EQ(int(graves.size()), c.mNewGraves) << "wave " << c.mWave;
        // New graves stay out of the four columns nearest the house.
        for (const auto& [column, row] : graves)
            EXPECT_GE(column, 4) << "wave " << c.mWave;
    }
    EXPECT_TRUE(board->mEnableGraveStones);
}

TEST_F(ChallengeWaves, GraveDangerFlagWavesRaiseZombiesFromTheGravesInstead)
{
    Board* board = SetUp(45, 1, 1);
    RemoveGraves();
    for (GridItem* grave : {board->AddAGraveStone(6, 1), board->AddAGraveStone(7, 3)})
        grave->mGridItemCounter = 100; // fully risen
    int flagWave = -1;
    // Looks for a flag wave from the sixth on, where graves take part, and stops short of the last
    // wave.
    for (int wave = 6; wave < board->mNumWaves - 1 && flagWave < 0; ++wave)
        if (board->IsFlagWave(wave))
            flagWave = wave;
    ASSERT_GE(flagWave, 0);
    board->mCurrentWave = flagWave;
    // Each grave lets its zombie out by chance in grave danger; a few waves do it.
    for (int i = 0; i < 40 && Zombies().empty(); ++i)
        board->mChallenge->SpawnZombieWave();
    // The two graves placed above are still the only ones: a flag wave neither adds a grave nor
    // uses one up.
    EXPECT_EQ(Graves().size(), 2u);
    EXPECT_FALSE(Zombies().empty());
}

TEST_F(ChallengeWaves, ANewGravePrefersEmptyCellsAndKillsThePlantsOfItsCell)
{
    Board* board = SetUp(45, 1, 1);
    RemoveGraves();
    // Every cell of columns 4-8 but one is planted: the grave goes to the free one.
    for (int column = 4; column < 9; ++column)
        for (int row = 0; row < 5; ++row)
            if (column != 6 || row != 2)
                board->AddPlant(column, row, SEED_PEASHOOTER, SEED_NONE);
    board->mChallenge->GraveDangerSpawnRandomGrave();
    EXPECT_EQ(Graves(), (std::vector<std::pair<int, int>>{{6, 2}}));

    Plant* doomed = board->GetTopPlantAt(8, 0, TOPPLANT_ANY);
    ASSERT_NE(doomed, nullptr);
    // Here the cell is given, so the preference for empty ones doesn't apply and the plant
    // standing there has to go.
    board->mChallenge->GraveDangerSpawnGraveAt(8, 0);
    EXPECT_TRUE(doomed->mDead);
    EXPECT_EQ(Graves().size(), 2u);
}

TEST_F(ChallengeWaves, NightSurvivalAddsAGraveAtTheLastWaveUpToItsLimit)
{
    // Each mode is tried one grave below its limit and, for modes 2 and 7, at the limit: 7 graves
    // become 8 in mode 2 and 8 stay 8, while 11 become 12 in mode 7. Mode 12 also goes from 11 to
    // 12.
    const struct {
        int mMode;
        int mGraves;
        int mAdded;
    } cases[] = {{2, 7, 1}, {2, 8, 0}, {7, 11, 1}, {7, 12, 0}, {12, 11, 1}};
    for (const auto& c : cases) {
        Board* board = SetUp(c.mMode, 1, 1);
        ASSERT_EQ(board->mBackground, BACKGROUND_2_NIGHT);
        RemoveGraves();
        for (int i = 0; i < c.mGraves; ++i)
            board->AddAGraveStone(4 + i % 5, i / 5);
        // The wave before the last adds nothing, which shows that the new grave belongs to the
        // last wave alone.
        board->mCurrentWave = board->mNumWaves - 2;
        board->mChallenge->SpawnZombieWave();
        EXPECT_EQ(int(Graves().size()), c.mGraves) << "mode " << c.mMode << " before the last";
        board->mCurrentWave = board->mNumWaves - 1;
        board->mChallenge->SpawnZombieWave();
        EXPECT_EQ(int(Graves().size()), c.mGraves + c.mAdded) << "mode " << c.mMode;
        mApp->KillBoard();
    }
}

TEST_F(ChallengeWaves, BungeeBlitzAnnouncesItsFlagWaves)
{
    Board* board = SetUp(48, 1, 1);
    int flagWave = 0;
    // Stops at the first flag wave, so the wave before it is sure to be an ordinary one.
    while (!board->IsFlagWave(flagWave))
        ++flagWave;
    board->mCurrentWave = flagWave - 1;
    board->mChallenge->SpawnZombieWave();
    // Has to be checked before the flag wave is sent, because the advice label is what both checks
    // read.
    EXPECT_NE(board->mAdvice->mLabel, ZelStringTranslate(L"[ADVICE_BUNGEES_INCOMING]"));
    board->mCurrentWave = flagWave;
    board->mChallenge->SpawnZombieWave();
    EXPECT_EQ(board->mAdvice->mLabel, ZelStringTranslate(L"[ADVICE_BUNGEES_INCOMING]"));
}

} // namespace
