// The mode queries over every game mode with and without a board, the adventure levels that
// stand for a mode, the challenge table, the progress gates, trophies and owned seeds.
#include "game/app/GameModuleHooks.h"
#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/res/Resources.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/support/GameWorld.h"

namespace {

int gBoardLevel = 0;
bool gBoardNight = false;

// The zombie table's first levels, as the data holds them.
int FirstLevel(int type)
{
    // Indexed by zombie type with no range check, so type must be 0 to 32. The yeti checks in
    // ProgressGates turn at level 40, a value found here once, at index 19.
    static const int kFirst[33] = {1,  1,  3,  6,  8,  11, 13, 16, 18, 18, 21,
                                   23, 26, 26, 28, 31, 33, 36, 38, 40, 41, 43,
                                   46, 48, 48, 50, 99, 99, 99, 99, 99, 99, 48};
    return kFirst[type];
}

// Both ends are included: Span(50, 59) holds ten modes.
std::set<int> Span(int low, int high)
{
    std::set<int> s;
    for (int m = low; m <= high; ++m)
        s.insert(m);
    return s;
}

// The first set is taken by value, so the caller's set stays as it was and can be joined again, as
// scaryPotter is below.
std::set<int> Join(std::set<int> a, const std::set<int>& b)
{
    a.insert(b.begin(), b.end());
    return a;
}

class TurvAppModesTest : public ::testing::Test, protected testsupport::GameWorld {
protected:
    // The globals outlive a test, so they are set back here; otherwise a level left by one test
    // would leak into the next. The lambdas read them at each call, so a test may change the level
    // after the hooks are in place.
    TurvAppModesTest()
        : GameWorld(testsupport::WorldProfile::None)
    {
        gBoardLevel = 0;
        gBoardNight = false;
        gGameModuleHooks.mBoardLevel = [](const Board&) { return gBoardLevel; };
        gGameModuleHooks.mBoardStageIsNight = [](const Board&) { return gBoardNight; };
        gGameModuleHooks.mZombieFirstLevel = &FirstLevel;
    }
    ~TurvAppModesTest() override
    {
        mApp->mBoard = nullptr;
        mApp->mPlayerInfo = nullptr;
        gGameModuleHooks = GameModuleHooks();
    }
    // The queries only ask whether a board exists; its level and stage come from the hooks.
    void SetBoard(bool present)
    {
        // Static storage keeps the address valid after the call returns. The bytes are no Board,
        // so a test may use this only for queries that leave the board's members alone; the two
        // hooks ignore their argument.
        static char standIn[16];
        mApp->mBoard = present ? reinterpret_cast<Board*>(standIn) : nullptr;
    }
    void SetMode(int mode) { mApp->mGameMode = GameMode(mode); }
};

// One mode query with the modes it must accept. A mode in neither set must answer false, so a
// missing entry fails just as a wrong one does.
struct Kind {
    const char* name;
    bool (TurvApp::*query)();
    std::set<int> always;    // modes that answer true with or without a board
    std::set<int> withBoard; // further modes that answer true only with a board
};

// Runs each query over the full range of modes, first without and then with a board. gBoardLevel
// stays 0, which stands for no mode, so the mode number and the board's presence alone decide the
// answers.
TEST_F(TurvAppModesTest, EveryModeWithAndWithoutABoard)
{
    mApp->mPlayerInfo = &mProfile; // profile level 1: no adventure level stands for a mode
    // Shared by three rows below, since vase breaker levels also count as plants from coins and as
    // levels without a seed bank.
    const std::set<int> scaryPotter = Join(Span(50, 59), {106});
    // The numbers are raw GameMode values. Quick play starts at 72 for level 1, so a mode less 71
    // gives its level: 76 is level 5, 86 is level 15 and 121 is level 50. These are the same
    // levels that AdventureLevelsThatStandForAMode expects, so the two tables should change
    // together.
    const std::vector<Kind> kinds = {
        {"Adventure", &TurvApp::IsAdventureMode, {0}, {}},
        {"QuickPlay", &TurvApp::IsQuickPlayMode, Span(72, 121), {}},
        {"Survival", &TurvApp::IsSurvivalMode, Span(1, 15), {}},
        {"Puzzle", &TurvApp::IsPuzzleMode, Span(50, 69), {}},
        {"Challenge", &TurvApp::IsChallengeMode, Join(Span(16, 49), {70, 71}), {}},
        {"ArtChallenge", &TurvApp::IsArtChallenge, {}, {22, 36, 40}},
        {"Squirrel", &TurvApp::IsSquirrelLevel, {}, {49}},
        {"IZombie", &TurvApp::IsIZombieLevel, {}, Span(60, 69)},
        {"Shovel", &TurvApp::IsShovelLevel, {}, {46}},
        {"SlotMachine", &TurvApp::IsSlotMachineLevel, {}, {18}},
        {"WallnutBowling", &TurvApp::IsWallnutBowlingLevel, {}, {17, 33, 76}},
        {"WhackAZombie", &TurvApp::IsWhackAZombieLevel, {}, {30, 86}},
        {"LittleTrouble", &TurvApp::IsLittleTroubleLevel, {}, {25, 96}},
        {"ScaryPotter", &TurvApp::IsScaryPotterLevel, scaryPotter, {}},
        {"PlantsFromCoins", &TurvApp::IsPlantsFromCoinsLevel, Join(scaryPotter, {19}), {}},
        {"StormyNight", &TurvApp::IsStormyNightLevel, {}, {47, 111}},
        {"BungeeBlitz", &TurvApp::IsBungeeBlitzLevel, {}, {48, 116}},
        {"MiniBoss", &TurvApp::IsMiniBossLevel, {}, {81, 91, 101}},
        {"FinalBoss", &TurvApp::IsFinalBossLevel, {}, {35, 121}},
        {"Continuous", &TurvApp::IsContinuousChallenge, {20, 24, 71}, {22, 36, 40, 18, 35, 121}},
        {"WithoutSeedBank",
         &TurvApp::IsChallengeWithoutSeedBank,
         Join(scaryPotter, {19, 43, 71}),
         {30, 86, 49}},
    };
    for (bool board : {false, true}) {
        SetBoard(board);
        for (int mode = 0; mode < NUM_GAME_MODES; ++mode) {
            SetMode(mode);
            for (const Kind& k : kinds) {
                // Mode 18 shows both halves: the slot machine query must be false for it without a
                // board and true with one, while mode 20 is continuous either way.
                const bool expected = k.always.count(mode) || (board && k.withBoard.count(mode));
                EXPECT_EQ(((*mApp).*k.query)(), expected)
                    << k.name << " mode " << mode << (board ? " with" : " without") << " a board";
            }
            // The checks from here on take the mode as an argument, so the board must make no
            // difference to them.
            const GameMode m = GameMode(mode);
            EXPECT_EQ(TurvApp::IsSurvivalNormal(m), mode >= 1 && mode <= 5) << mode;
            EXPECT_EQ(TurvApp::IsSurvivalHard(m), mode >= 6 && mode <= 10) << mode;
            EXPECT_EQ(TurvApp::IsSurvivalEndless(m), mode >= 11 && mode <= 15) << mode;
            EXPECT_EQ(ChallengeModeRecordsTime(m), mode >= 1 && mode <= 15) << mode;
            EXPECT_EQ(TurvApp::IsEndlessScaryPotter(m), mode == 59) << mode;
            EXPECT_EQ(TurvApp::IsEndlessIZombie(m), mode == 69) << mode;
            // Adventure, mode 0, gives -1, so the result needs a range check before it serves as a
            // table index.
            EXPECT_EQ(TurvApp::GetChallengeIndex(m), mode - 1);
        }
    }
}

// In adventure some levels are a mode: most by the board's level, two by the profile's.
TEST_F(TurvAppModesTest, AdventureLevelsThatStandForAMode)
{
    mApp->mPlayerInfo = &mProfile;
    SetMode(0);
    // Keeps board levels and profile levels apart, because a query listens to one of them and must
    // ignore the other.
    struct Row {
        const char* name;
        bool (TurvApp::*query)();
        std::set<int> boardLevels;
        std::set<int> profileLevels;
    };
    // Two rows repeat the levels of others: the continuous one has the final boss's board level
    // 50, and the one without a seed bank has profile levels 15 and 35 from the whack and vase
    // rows.
    const std::vector<Row> rows = {
        {"WallnutBowling", &TurvApp::IsWallnutBowlingLevel, {5}, {}},
        {"WhackAZombie", &TurvApp::IsWhackAZombieLevel, {}, {15}},
        {"LittleTrouble", &TurvApp::IsLittleTroubleLevel, {25}, {}},
        {"ScaryPotter", &TurvApp::IsScaryPotterLevel, {}, {35}},
        {"PlantsFromCoins", &TurvApp::IsPlantsFromCoinsLevel, {}, {35}},
        {"StormyNight", &TurvApp::IsStormyNightLevel, {40}, {}},
        {"BungeeBlitz", &TurvApp::IsBungeeBlitzLevel, {45}, {}},
        {"MiniBoss", &TurvApp::IsMiniBossLevel, {10, 20, 30}, {}},
        {"FinalBoss", &TurvApp::IsFinalBossLevel, {50}, {}},
        {"Continuous", &TurvApp::IsContinuousChallenge, {50}, {}},
        {"WithoutSeedBank", &TurvApp::IsChallengeWithoutSeedBank, {}, {15, 35}},
    };
    SetBoard(true);
    for (int level = 1; level <= 50; ++level) {
        // One source moves while the other rests on a value that stands for no mode, 1 for the
        // profile and 0 for the board. A query that reads the wrong source therefore fails at its
        // own level.
        gBoardLevel = level;
        mProfile.mLevel = 1;
        for (const Row& r : rows)
            EXPECT_EQ(((*mApp).*r.query)(), r.boardLevels.count(level) != 0)
                << r.name << " board level " << level;
        gBoardLevel = 0;
        mProfile.mLevel = level;
        for (const Row& r : rows)
            EXPECT_EQ(((*mApp).*r.query)(), r.profileLevels.count(level) != 0)
                << r.name << " profile level " << level;
    }
    // Here the two levels disagree, as when the profile has already moved on. Board level 5 still
    // makes bowling with the profile at 6, but board level 15 makes no whack level once the
    // profile is at 16.
    gBoardLevel = 5;
    mProfile.mLevel = 6;
    EXPECT_TRUE(mApp->IsWallnutBowlingLevel());
    gBoardLevel = 15;
    mProfile.mLevel = 16;
    EXPECT_FALSE(mApp->IsWhackAZombieLevel());

    // Without a board only the vase breaker still counts; without a profile neither does it.
    SetBoard(false);
    mProfile.mLevel = 15;
    EXPECT_FALSE(mApp->IsWhackAZombieLevel());
    mProfile.mLevel = 35;
    EXPECT_TRUE(mApp->IsScaryPotterLevel());
    mApp->mPlayerInfo = nullptr;
    EXPECT_FALSE(mApp->IsScaryPotterLevel());
    // Mode 55 lies in the vase breaker range 50 to 59, so it needs neither a profile nor a board.
    SetMode(55);
    EXPECT_TRUE(mApp->IsScaryPotterLevel());
}

// Walks the challenge table row by row, then checks the lookup by current mode, including modes
// that have no row.
TEST_F(TurvAppModesTest, ChallengeTable)
{
    for (int i = 0; i < NUM_CHALLENGE_MODES; ++i) {
        const ChallengeDefinition* row = GetChallengeDefinition(i);
        EXPECT_EQ(row, &gChallengeDefs[i]);
        // Rows must stay in mode order, since the lookup takes index mode - 1; a row inserted in
        // the middle would shift every later mode.
        EXPECT_EQ(row->mChallengeMode, i + 1);
        EXPECT_TRUE(row->mRow >= 0 && row->mRow <= 8 && row->mCol >= 0 && row->mCol <= 4) << i;
        const int mode = i + 1;
        // Limbo is the page for whatever the ranges leave out, such as the endless survival modes
        // 11, 12, 14 and 15. Mode 13 is the one endless survival mode on the survival page.
        ChallengePage page = CHALLENGE_PAGE_LIMBO;
        if ((mode >= 1 && mode <= 10) || mode == 13)
            page = CHALLENGE_PAGE_SURVIVAL;
        else if (mode >= 16 && mode <= 35)
            page = CHALLENGE_PAGE_CHALLENGE;
        else if (mode >= 50 && mode <= 69)
            page = CHALLENGE_PAGE_PUZZLE;
        if (mode == 70)
            continue; // a row that only keeps the table in mode order
        EXPECT_EQ(row->mPage, page) << mode;
        // The icon does not follow the page: modes 11, 12, 14 and 15 sit in limbo and still have
        // one.
        const bool hasIcon = mode <= 35 || (mode >= 50 && mode <= 69);
        EXPECT_EQ(row->mChallengeIconId != Kova::RESOURCE_ID_MAX, hasIcon) << mode;
    }
    EXPECT_EQ(std::wstring(gChallengeDefs[0].mChallengeName), L"[SURVIVAL_DAY_NORMAL]");
    EXPECT_EQ(std::wstring(gChallengeDefs[48].mChallengeName), L"Squirrel");
    EXPECT_EQ(std::wstring(gChallengeDefs[58].mChallengeName), L"[SCARY_POTTER_ENDLESS]");
    EXPECT_EQ(std::wstring(gChallengeDefs[70].mChallengeName), L"Intro");
    SetMode(43);
    EXPECT_EQ(mApp->GetCurrentChallengeIndex(), 42);
    EXPECT_EQ(std::wstring(mApp->GetCurrentChallengeDef()->mChallengeName), L"[ZEN_GARDEN]");
    // The modes past the table (quick play) and adventure have no row, not one past its end.
    for (int mode : {0, 71, 72, 121}) {
        // Mode 0 would give index -1 and mode 72 index 71, and both must yield null. Mode 71 at
        // index 70 still has a row.
        SetMode(mode);
        EXPECT_EQ(mApp->GetCurrentChallengeDef(), mode == 71 ? &gChallengeDefs[70] : nullptr)
            << mode;
    }
}

// Sets each challenge's record just below, at and above its goal and compares the two beaten
// queries.
TEST_F(TurvAppModesTest, BeatenChallengesOverEveryMode)
{
    // No profile is set yet, so nothing can count as beaten.
    EXPECT_FALSE(mApp->HasBeatenChallenge(GameMode(20)));
    mApp->mPlayerInfo = &mProfile;
    // Any mode but adventure would do here; in adventure HasBeatenChallengeOnce answers false
    // whatever the record says.
    SetMode(20);
    for (int mode = 1; mode <= NUM_CHALLENGE_MODES; ++mode) {
        // Goal 1 is the plain case, where one win is enough. A goal of 0 marks the endless modes,
        // which no record can beat, not even 1000.
        int goal = 1;
        if (mode <= 5)
            goal = 5;
        else if (mode <= 10)
            goal = 10;
        else if (mode <= 15 || mode == 59 || mode == 69)
            goal = 0;
        int& record = mProfile.mChallengeRecords[mode - 1];
        for (int r : {0, goal - 1, goal, goal + 1, 1000}) {
            record = r;
            // For mode 3 with goal 5, record 4 fails both queries, 5 passes both, and 6 passes
            // this one but not HasBeatenChallengeOnce, which wants the exact goal.
            EXPECT_EQ(mApp->HasBeatenChallenge(GameMode(mode)), goal > 0 && r >= goal)
                << mode << " record " << r;
            EXPECT_EQ(mApp->HasBeatenChallengeOnce(GameMode(mode)), goal > 0 && r == goal)
                << mode << " record " << r;
        }
        // Leaves every record exactly at its goal, so the adventure check after the loop gets
        // false from the mode and not from the record.
        record = goal;
    }
    SetMode(0); // in adventure nothing was "just" beaten
    EXPECT_FALSE(mApp->HasBeatenChallengeOnce(GameMode(3)));
    EXPECT_TRUE(mApp->HasBeatenChallenge(GameMode(3)));
}

TEST_F(TurvAppModesTest, ProgressGates)
{
    // All six gates must cope with a missing profile and answer false.
    for (auto gate :
         {&TurvApp::HasFinishedAdventure, &TurvApp::CanShowStore, &TurvApp::CanShowAlmanac,
          &TurvApp::CanShowZenGarden, &TurvApp::CanSpawnYetis, &TurvApp::IsNight})
        EXPECT_FALSE(((*mApp).*gate)());
    mApp->mPlayerInfo = &mProfile;
    // Level 51 is one past the last adventure level and is not night, although level 50 is. Yetis
    // stay away even from level 40 on, because the adventure has not been finished once.
    for (int level = 1; level <= 51; ++level) {
        mProfile.mLevel = level;
        EXPECT_EQ(mApp->CanShowStore(), level >= 25) << level;
        EXPECT_EQ(mApp->CanShowAlmanac(), level >= 15) << level;
        EXPECT_EQ(mApp->CanShowZenGarden(), level >= 45) << level;
        EXPECT_FALSE(mApp->CanSpawnYetis()) << level;
        EXPECT_EQ(mApp->IsNight(),
                  (level >= 11 && level <= 20) || (level >= 31 && level <= 40) || level == 50)
            << level;
    }
    // Level 1 keeps the level gate shut, so each shop field is seen opening the store by itself.
    // The first is cleared before the second is tried.
    mProfile.mLevel = 1;
    mProfile.mShopAlwaysOpen = 1;
    EXPECT_TRUE(mApp->CanShowStore());
    mProfile.mShopAlwaysOpen = 0;
    mProfile.mShopIntroState = 3;
    EXPECT_TRUE(mApp->CanShowStore());
    mProfile.mShopIntroState = 2;
    EXPECT_FALSE(mApp->CanShowStore());

    // A night stage makes any level night; a day stage leaves it to the profile level.
    SetBoard(true);
    gBoardNight = true;
    EXPECT_TRUE(mApp->IsNight());
    gBoardNight = false;
    mProfile.mLevel = 12;
    EXPECT_TRUE(mApp->IsNight());
    SetBoard(false);

    SetMode(0);
    EXPECT_TRUE(mApp->IsFirstTimeAdventureMode());
    mProfile.mFinishedAdventure = 1;
    EXPECT_FALSE(mApp->IsFirstTimeAdventureMode());
    // After one finished adventure, level 1 no longer shuts these three.
    mProfile.mLevel = 1;
    EXPECT_TRUE(mApp->CanShowStore() && mApp->CanShowAlmanac() && mApp->CanShowZenGarden());
    mProfile.mLevel = 39;
    EXPECT_FALSE(mApp->CanSpawnYetis());
    mProfile.mLevel = 40;
    EXPECT_TRUE(mApp->CanSpawnYetis());
    // A second finish lifts the level limit, so yetis may come even at level 1.
    mProfile.mFinishedAdventure = 2;
    mProfile.mLevel = 1;
    EXPECT_TRUE(mApp->CanSpawnYetis());

    EXPECT_FALSE(mApp->CanDoPinataMode() || mApp->CanDoDanceMode() || mApp->CanDoDaisyMode());
    for (int what : {-1, 0, 1, 2, 100})
        EXPECT_FALSE(mApp->OptimizeSurvival(what));
    // The address is compared, so the result must point into the profile itself and not at a copy.
    EXPECT_EQ(mApp->GetPottedPlantByIndex(199), &mProfile.mPottedPlants[199]);
}

// Collects the challenge page's seven counted trophies one at a time, then adds survival records
// to show that the pages are counted apart.
TEST_F(TurvAppModesTest, Trophies)
{
    mApp->mPlayerInfo = &mProfile;
    mProfile.mFinishedAdventure = 1;
    EXPECT_EQ(mApp->GetMaxTrophies(CHALLENGE_PAGE_SURVIVAL), 7);
    EXPECT_EQ(mApp->TrophiesNeedForGoldSunflower(), 7);
    // Six of the seven counted modes; the gold trophy must still be missing before each one is
    // added.
    for (int mode : {16, 23, 19, 27, 18, 20}) {
        EXPECT_FALSE(mApp->EarnedGoldTrophy());
        mProfile.mChallengeRecords[mode - 1] = 1;
    }
    EXPECT_EQ(mApp->TrophiesNeedForGoldSunflower(), 1);
    // Mode 26 is the seventh. Mode 21 is beaten too but must not count, or the total would be 8.
    mProfile.mChallengeRecords[26 - 1] = 1;
    mProfile.mChallengeRecords[21 - 1] = 1; // in no pack
    EXPECT_EQ(mApp->GetNumTrophies(CHALLENGE_PAGE_CHALLENGE), 7);
    for (ChallengePage page :
         {CHALLENGE_PAGE_SURVIVAL, CHALLENGE_PAGE_LIMBO, CHALLENGE_PAGE_PUZZLE})
        EXPECT_EQ(mApp->GetNumTrophies(page), 0);
    // The survival page counts its own stages beaten: normal ones at 5 flags, hard at 10.
    mProfile.mChallengeRecords[1 - 1] = 5;
    mProfile.mChallengeRecords[2 - 1] = 4;
    mProfile.mChallengeRecords[6 - 1] = 9;
    mProfile.mChallengeRecords[7 - 1] = 10;
    mProfile.mChallengeRecords[11 - 1] = 30; // endless: never a trophy
    // Modes 1 and 7 reach their goals of 5 and 10, while modes 2 and 6 each stop one flag short,
    // which leaves 2.
    EXPECT_EQ(mApp->GetNumTrophies(CHALLENGE_PAGE_SURVIVAL), 2);
    EXPECT_EQ(mApp->GetNumTrophies(CHALLENGE_PAGE_CHALLENGE), 7);
    // Every trophy that exists earns the gold one.
    EXPECT_EQ(mApp->TrophiesNeedForGoldSunflower(), 0);
    EXPECT_TRUE(mApp->EarnedGoldTrophy());
}

TEST_F(TurvAppModesTest, AwardedAndOwnedSeeds)
{
    // One entry per level from 1. Each ten levels add eight seeds, because the fourth and fifth
    // levels share a number, as do the ninth and tenth: level 24 gives 20 and so does level 25.
    const std::vector<int> awards = {1,  2,  3,  4,  4,  5,  6,  7,  8,  8,  9,  10, 11,
                                     12, 12, 13, 14, 15, 16, 16, 17, 18, 19, 20, 20, 21,
                                     22, 23, 24, 24, 25, 26, 27, 28, 28, 29, 30, 31, 32,
                                     32, 33, 34, 35, 36, 36, 37, 38, 39, 40, 40};
    for (int level = 1; level <= 50; ++level)
        EXPECT_EQ(TurvApp::GetAwardSeedForLevel(level), awards[level - 1]) << level;
    EXPECT_EQ(TurvApp::GetAwardSeedForLevel(51), 40);
    EXPECT_EQ(TurvApp::GetAwardSeedForLevel(60), 40);

    EXPECT_FALSE(mApp->HasSeedType(SeedType(0))); // no profile
    mApp->mPlayerInfo = &mProfile;
    mProfile.mLevel = 1;
    // During the first adventure the count equals the award number of the current level: 1 at
    // level 1 and 5 at level 6.
    EXPECT_EQ(mApp->GetSeedsAvailable(), 1);
    EXPECT_TRUE(mApp->HasSeedType(SeedType(0)));
    EXPECT_FALSE(mApp->HasSeedType(SeedType(1)));
    mProfile.mLevel = 6;
    EXPECT_EQ(mApp->GetSeedsAvailable(), 5);
    // Level 49 awards 40, which covers seeds 0 to 39; level 48 awards 39 and stops at seed 38.
    mProfile.mLevel = 49;
    EXPECT_TRUE(mApp->HasSeedType(SeedType(39)));
    mProfile.mLevel = 48;
    EXPECT_FALSE(mApp->HasSeedType(SeedType(39)));
    // Past level 50 the count jumps to 49, though the award number stays at 40.
    mProfile.mLevel = 51;
    EXPECT_EQ(mApp->GetSeedsAvailable(), 49);

    // The shop's plants are owned by purchase alone; nothing from 49 up is owned.
    for (int level : {1, 51}) {
        mProfile.mLevel = level;
        // Purchase slot 4 belongs to seed 44. At level 51 the available count of 49 would take in
        // seed 44, yet without the purchase it must stay unowned.
        mProfile.mPurchases[4] = 0;
        EXPECT_FALSE(mApp->HasSeedType(SeedType(44))) << level;
        mProfile.mPurchases[4] = 1;
        EXPECT_TRUE(mApp->HasSeedType(SeedType(44))) << level;
    }
    // A finished adventure gives the full count at level 1 as well.
    mProfile.mFinishedAdventure = 1;
    mProfile.mLevel = 1;
    EXPECT_EQ(mApp->GetSeedsAvailable(), 49);
    EXPECT_TRUE(mApp->HasSeedType(SeedType(39)));
    for (int seed = 49; seed < 53; ++seed)
        EXPECT_FALSE(mApp->HasSeedType(SeedType(seed))) << seed;
}

} // namespace
