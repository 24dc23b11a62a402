// Wave plans for a table of levels and modes: the types each level allows, the number of waves
// and the flag waves, the points each wave spends, fixed zombies of flag, introduced and last
// waves, the same plan from the same seed, and fills that find nothing to pick.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "framework/util/MTRand.h"
#include "game/zombies/Zombie.h"
#include "tests/game/board/BoardFixture.h"

namespace {

class BoardWaves : public BoardFixture {
protected:
    // An adventure level as a first play (finished 0) or a replay (finished 1).
    Board* Level(int level, int finished = 0)
    {
        mApp->KillBoard();
        return SetUp(GAMEMODE_ADVENTURE, level, finished);
    }
    Board* Mode(int mode)
    {
        mApp->KillBoard();
        return SetUp(mode, 1, 1);
    }
    static std::vector<int> Wave(Board* board, int wave)
    {
        std::vector<int> types;
        for (int i = 0; i < kMaxZombiesInWave && board->mZombiesInWave[wave][i] != ZOMBIE_NONE; ++i)
            types.push_back(board->mZombiesInWave[wave][i]);
        return types;
    }
    static std::set<int> Allowed(Board* board)
    {
        std::set<int> types;
        for (int type = 0; type < kNumZombieTypesAllowed; ++type) {
            if (board->mZombieAllowed[type])
                types.insert(type);
        }
        return types;
    }
    static int Value(const std::vector<int>& types, size_t count)
    {
        int value = 0;
        for (size_t i = 0; i < count; ++i)
            value += gZombieDefs[types[i]].mZombieValue;
        return value;
    }
    std::string Dump(Board* board)
    {
        std::ostringstream out;
        out << board->mNumWaves << ":";
        for (int wave = 0; wave < board->mNumWaves; ++wave) {
            for (int type : Wave(board, wave))
                out << type << ",";
            out << "|";
        }
        return out.str();
    }
};

TEST_F(BoardWaves, EachLevelAllowsTheTypesOfItsTableRow)
{
    struct Case {
        int level;
        std::set<int> allowed;
    };
    const Case cases[] = {
        {1, {0}},
        {3, {0, 2}},
        {10, {0, 2, 3, 4}},
        {11, {0, 5}},
        {20, {0, 2, 6, 7, 8}},
        {30, {0, 2, 4, 11, 12, 13, 14}},
        {40, {0, 2, 4, 15, 16, 17, 18}},
        {50, {0, 2, 4, 15, 20, 21, 22, 23}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Board* board = Level(c.level);
        EXPECT_EQ(Allowed(board), c.allowed) << "flag, backup, ducky, imp and boss weigh 0";
    }
    // The yeti follows the yeti gate, not its row: a second finished adventure lets it in.
    Board* board = Level(40, 2);
    EXPECT_TRUE(board->mZombieAllowed[ZOMBIE_YETI]);
    EXPECT_EQ(board->GetIntroducedZombieType(), ZOMBIE_YETI);
    board = Level(40, 0);
    EXPECT_FALSE(board->mZombieAllowed[ZOMBIE_YETI]);
    EXPECT_EQ(board->GetIntroducedZombieType(), ZOMBIE_NONE) << "nothing else starts on 40";
}

TEST_F(BoardWaves, WavesAndFlagWavesOfLevelsAndModes)
{
    struct Case {
        int mode;
        int level;
        int finished;
        int waves;
        std::vector<int> flags;
    };
    const Case cases[] = {
        {0, 1, 0, 4, {}},
        {0, 2, 0, 6, {5}},
        {0, 3, 0, 8, {7}},
        {0, 7, 0, 20, {9, 19}},
        {0, 4, 1, 20, {9, 19}},
        {0, 24, 1, 40, {9, 19, 29, 39}},
        {0, 10, 1, 20, {9, 19}},
        {0, 30, 1, 30, {9, 19, 29}},
        {0, 15, 0, 8, {7}},
        {75, 0, 1, 20, {9, 19}},
        {GAMEMODE_SURVIVAL_NORMAL_STAGE_1, 0, 1, 10, {9}},
        {GAMEMODE_SURVIVAL_HARD_STAGE_1, 0, 1, 20, {9, 19}},
        {GAMEMODE_SURVIVAL_ENDLESS_STAGE_1, 0, 1, 20, {9, 19}},
        {31, 0, 1, 10, {9}},
        {30, 0, 1, 12, {9}},
        {16, 0, 1, 20, {9, 19}},
        {27, 0, 1, 30, {9, 19, 29}},
        {22, 0, 1, 40, {9, 19, 29, 39}},
        {GAMEMODE_CHALLENGE_ZEN_GARDEN, 0, 1, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " level " << c.level);
        mApp->KillBoard();
        Board* board = SetUp(c.mode, c.level == 0 ? 1 : c.level, c.finished);
        EXPECT_EQ(board->mNumWaves, c.waves);
        std::vector<int> flags;
        for (int wave = 0; wave < board->mNumWaves; ++wave) {
            if (board->IsFlagWave(wave))
                flags.push_back(wave);
        }
        EXPECT_EQ(flags, c.flags);
        EXPECT_EQ(board->mCurrentWave, 0);
        EXPECT_EQ(board->mZombieCountdown,
                  c.mode == 0 && c.level == 2 && c.finished == 0 ? 5000 : 1800);
        EXPECT_EQ(board->mZombieCountdownStart, board->mZombieCountdown);
        EXPECT_EQ(board->mZombieHealthToNextWave, -1);
    }
}

TEST_F(BoardWaves, TheFirstLevelsAsWorkedOut)
{
    // Level 1: points 1, 1, 1, 2 and no flag wave; the last wave adds the missing plain zombie.
    Board* board = Level(1);
    for (int wave = 0; wave < 3; ++wave)
        EXPECT_EQ(Wave(board, wave), std::vector<int>{ZOMBIE_NORMAL});
    EXPECT_EQ(Wave(board, 3), (std::vector<int>{ZOMBIE_NORMAL, ZOMBIE_NORMAL}));

    // Level 3: the flag wave starts with 3 points, raised to 7 after 3 plain and a flag zombie
    // cost 4; the conehead it introduces leaves 1, spent on one plain zombie.
    board = Level(3);
    EXPECT_EQ(Wave(board, 7), (std::vector<int>{ZOMBIE_NORMAL, ZOMBIE_NORMAL, ZOMBIE_NORMAL,
                                                ZOMBIE_FLAG, ZOMBIE_CONEHEAD, ZOMBIE_NORMAL}));
    const std::vector<int> middle = Wave(board, 4);
    ASSERT_FALSE(middle.empty());
    EXPECT_EQ(middle.front(), ZOMBIE_CONEHEAD) << "the introduced type comes at half way";

    // Level 50 replay: the last wave gets a gargantuar and one of every allowed type it lacks.
    board = Level(50, 1);
    const std::vector<int> last = Wave(board, board->mNumWaves - 1);
    for (int type : Allowed(board)) {
        SCOPED_TRACE(type);
        if (type != ZOMBIE_YETI) {
            EXPECT_NE(std::find(last.begin(), last.end(), type), last.end());
        }
    }
    EXPECT_EQ(board->GetIntroducedZombieType(), ZOMBIE_BOSS);
    // A flag wave of (39 x 2) / 5 + 1 = 16 points: 8 plain zombies and the flag, then the
    // introduced boss and the level's gargantuar.
    ASSERT_EQ(board->mNumWaves, 40);
    const size_t flagZombies = 8;
    ASSERT_GT(last.size(), flagZombies + 2);
    EXPECT_EQ(last[flagZombies], ZOMBIE_FLAG);
    EXPECT_EQ(last[flagZombies + 1], ZOMBIE_BOSS);
    EXPECT_EQ(last[flagZombies + 2], ZOMBIE_GARGANTUAR);
}

// Every wave that holds no fixed zombies spends exactly its points: the fill goes on while any
// point is left, so all zombies but the last cost less than the points.
TEST_F(BoardWaves, EveryAdventureLevelSpendsItsPointsAndTwoRunsAgree)
{
    for (int finished : {0, 1}) {
        for (int level = 1; level <= 50; ++level) {
            SCOPED_TRACE(testing::Message() << "level " << level << " finished " << finished);
            // Replayed wall-nut bowling and whack-a-zombie take their types from the mode rules.
            if ((level == 5 && finished) || level == 15)
                continue;
            Kova::gCommonMTRand = Kova::MTRand(2024);
            Board* board = Level(level, finished);
            const std::string first = Dump(board);
            Kova::gCommonMTRand = Kova::MTRand(2024);
            board = Level(level, finished);
            EXPECT_EQ(Dump(board), first);

            const std::set<int> allowed = Allowed(board);
            const ZombieType intro = board->GetIntroducedZombieType();
            int multiplier = 1;
            if (level == 5 || level == 25)
                multiplier = 4;
            else if (level == 10 || level == 20 || level == 30 || level == 40)
                multiplier = 3;
            else if (level == 45)
                multiplier = 2;
            for (int wave = 0; wave < board->mNumWaves; ++wave) {
                SCOPED_TRACE(wave);
                const std::vector<int> types = Wave(board, wave);
                for (int type : types) {
                    EXPECT_TRUE(allowed.count(type) || type == ZOMBIE_FLAG || type == intro ||
                                type == ZOMBIE_GARGANTUAR || type == ZOMBIE_BUNGEE)
                        << type;
                }
                if (board->IsFlagWave(wave) || wave == board->mNumWaves - 1 || level == 15 ||
                    wave == board->mNumWaves / 2 || wave == 6)
                    continue;
                const int points =
                    (finished && level != 5 ? wave * 2 / 5 + 1 : wave / 3 + 1) * multiplier;
                ASSERT_FALSE(types.empty());
                EXPECT_GE(Value(types, types.size()), points);
                EXPECT_LT(Value(types, types.size() - 1), points);
            }
        }
    }
}

TEST_F(BoardWaves, FlagWavesOfBungeeBlitzAndModesWithoutFlagZombies)
{
    // Level 45, a bungee blitz: five bungees make a flag wave, the last adds a normal flag wave.
    Board* board = Level(45);
    for (int wave = 0; wave < board->mNumWaves; ++wave) {
        if (!board->IsFlagWave(wave))
            continue;
        const std::vector<int> types = Wave(board, wave);
        ASSERT_GE(types.size(), 5u);
        EXPECT_EQ(std::vector<int>(types.begin(), types.begin() + 5),
                  std::vector<int>(5, ZOMBIE_BUNGEE));
        if (wave != board->mNumWaves - 1) {
            EXPECT_EQ(types.size(), 5u);
        } else {
            EXPECT_NE(std::find(types.begin(), types.end(), ZOMBIE_FLAG), types.end());
        }
    }
}

TEST_F(BoardWaves, AFillWithNothingToPickEnds)
{
    // With no type allowed, flag waves keep their fixed zombies, the rest stay empty, and
    // planning ends.
    Board* board = Mode(22);
    for (bool& allowed : board->mZombieAllowed)
        allowed = false;
    board->PickZombieWaves();
    for (int wave = 0; wave < board->mNumWaves; ++wave) {
        const std::vector<int> types = Wave(board, wave);
        if (board->IsFlagWave(wave)) {
            ASSERT_FALSE(types.empty());
            EXPECT_EQ(types.back(), ZOMBIE_FLAG);
        } else {
            EXPECT_TRUE(types.empty()) << wave;
        }
    }
    ZombiePicker picker;
    ZombiePickerInit(&picker);
    EXPECT_EQ(board->PickZombieType(10, 5, &picker), ZOMBIE_NONE);
    // A type that weighs 0 is never drawn, even when it is the only one allowed.
    board->mZombieAllowed[ZOMBIE_IMP] = true;
    EXPECT_EQ(board->PickZombieType(10, 5, &picker), ZOMBIE_NONE);
    board->mZombieAllowed[ZOMBIE_CONEHEAD] = true;
    EXPECT_EQ(board->PickZombieType(1, 5, &picker), ZOMBIE_NONE) << "too dear for one point";
    EXPECT_EQ(board->PickZombieType(2, 5, &picker), ZOMBIE_CONEHEAD);
}

TEST_F(BoardWaves, SurvivalWavesHoldZombiesBesidesTheFlagWave)
{
    Board* board = Mode(GAMEMODE_SURVIVAL_NORMAL_STAGE_1);
    board->mZombieAllowed[ZOMBIE_NORMAL] = true;
    board->mZombieAllowed[ZOMBIE_CONEHEAD] = true;
    board->PickZombieWaves();
    ASSERT_EQ(board->mNumWaves, 10);
    for (int wave = 0; wave < 9; ++wave) {
        SCOPED_TRACE(wave);
        const std::vector<int> types = Wave(board, wave);
        ASSERT_FALSE(types.empty());
        EXPECT_GE(Value(types, types.size()), wave / 3 + 1);
    }
    // The flag wave: points 4, so 4 plain zombies and the flag before the fill of 10 - 5.
    const std::vector<int> flag = Wave(board, 9);
    ASSERT_GE(flag.size(), 5u);
    EXPECT_EQ(std::vector<int>(flag.begin(), flag.begin() + 5),
              (std::vector<int>{0, 0, 0, 0, ZOMBIE_FLAG}));
    EXPECT_GE(Value(flag, flag.size()), 10);

    // From the second stage on the points grow with the waves of the stages before.
    board->mChallenge->mSurvivalStage = 2;
    board->PickZombieWaves();
    EXPECT_GE(Value(Wave(board, 0), Wave(board, 0).size()), (10 * 2 + 0) * 2 / 5 + 1);
}

// Every stage of a survival run is planned as the game plans it after a won stage (all waves
// of the stage before have come); each wave must spend its points on the stage's types.
TEST_F(BoardWaves, EverySurvivalStageFillsItsWavesFromTheTypesOfItsSetting)
{
    const std::set<int> day = {0, 2, 3, 4};
    const std::set<int> night = {0, 2, 3, 4, 5, 6, 7, 8};
    const std::set<int> pool = {0, 2, 3, 4, 5, 7, 11, 12, 13, 14};
    const std::set<int> fog = {0, 2, 4, 7, 14, 15, 16, 17, 18};
    const std::set<int> roof = {0, 2, 3, 4, 7, 15, 18, 20, 21, 22, 23};
    struct Case {
        int mode;
        int stage;
        std::set<int> allowed;
    };
    const Case cases[] = {
        {GAMEMODE_SURVIVAL_NORMAL_STAGE_1, 0, {0, 2}},
        {GAMEMODE_SURVIVAL_NORMAL_STAGE_1, 1, day},
        {GAMEMODE_SURVIVAL_NORMAL_STAGE_1, 4, day},
        {2, 2, night},
        {GAMEMODE_SURVIVAL_HARD_STAGE_1, 0, {0, 2, 4}},
        {8, 1, pool},
        {9, 4, fog},
        {GAMEMODE_SURVIVAL_HARD_STAGE_5, 2, roof},
        {GAMEMODE_SURVIVAL_ENDLESS_STAGE_1, 0, {0, 2, 4}},
        {GAMEMODE_SURVIVAL_ENDLESS_STAGE_1, 1, day},
        {13, 4, pool},
        {GAMEMODE_SURVIVAL_ENDLESS_STAGE_5, 10, roof},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " stage " << c.stage);
        Board* board = Mode(c.mode);
        board->mCurrentWave = board->mNumWaves;
        board->mChallenge->mSurvivalStage = c.stage;
        board->InitZombieWaves();
        EXPECT_EQ(Allowed(board), c.allowed);
        const int perStage = board->GetNumWavesPerSurvivalStage();
        ASSERT_EQ(board->mNumWaves, perStage);
        for (int wave = 0; wave < board->mNumWaves; ++wave) {
            SCOPED_TRACE(wave);
            int points = c.stage > 0 ? (perStage * c.stage + wave) * 2 / 5 + 1 : wave / 3 + 1;
            if (board->IsFlagWave(wave))
                points = int(float(points) * 2.5f);
            const std::vector<int> types = Wave(board, wave);
            EXPECT_GE(Value(types, types.size()), std::min(points, kMaxZombiesInWave));
            for (int type : types)
                EXPECT_TRUE(type == ZOMBIE_FLAG || c.allowed.count(type)) << type;
        }
    }
}

// The endless flag waves' bungee skips the price test of the common pick; the survival pick
// still takes only what the points left can pay.
TEST_F(BoardWaves, ASurvivalPickIsPaidFromThePointsLeft)
{
    Board* board = Mode(GAMEMODE_SURVIVAL_ENDLESS_STAGE_1);
    for (bool& allowed : board->mZombieAllowed)
        allowed = false;
    board->mZombieAllowed[ZOMBIE_BUNGEE] = true;
    ZombiePicker picker;
    ZombiePickerInit(&picker);
    ASSERT_TRUE(board->IsFlagWave(9));
    EXPECT_EQ(board->PickZombieType(2, 9, &picker), ZOMBIE_BUNGEE);
    EXPECT_EQ(board->PickZombieTypeSurvival(2, 9, &picker, 2, 0), ZOMBIE_NONE);
    EXPECT_EQ(board->PickZombieTypeSurvival(3, 9, &picker, 3, 0), ZOMBIE_BUNGEE);
    EXPECT_EQ(board->PickZombieTypeSurvival(3, 8, &picker, 3, 0), ZOMBIE_NONE) << "flag waves only";
}

TEST_F(BoardWaves, SurvivalFlagsCompletedCountTheFlagBeingFoughtOnlyOnceWon)
{
    Board* board = Mode(GAMEMODE_SURVIVAL_NORMAL_STAGE_1);
    board->mChallenge->mSurvivalStage = 2;
    board->mCurrentWave = 10;
    EXPECT_EQ(board->GetSurvivalFlagsCompleted(), 2);
    board->mNextSurvivalStageCounter = 1;
    EXPECT_EQ(board->GetSurvivalFlagsCompleted(), 3);
    board->mNextSurvivalStageCounter = 0;
    board->mLevelEndCountdown = 0;
    EXPECT_EQ(board->GetSurvivalFlagsCompleted(), 3);
    board->mLevelEndCountdown = -1;
    board->mCurrentWave = 5;
    EXPECT_EQ(board->GetSurvivalFlagsCompleted(), 2);
}

TEST_F(BoardWaves, StagePredicates)
{
    Board* board = Mode(31);
    EXPECT_TRUE(board->IsLastStandStageWithRepick());
    board->mChallenge->mSurvivalStage = 4;
    EXPECT_TRUE(board->IsLastStandFinalStage());
    EXPECT_FALSE(board->IsLastStandStageWithRepick());
    EXPECT_FALSE(board->IsSurvivalStageWithRepick());
    board = Mode(GAMEMODE_SURVIVAL_HARD_STAGE_1);
    EXPECT_TRUE(board->IsSurvivalStageWithRepick());
    EXPECT_EQ(board->GetNumWavesPerSurvivalStage(), 20);
    board = Mode(22);
    EXPECT_EQ(board->GetNumWavesPerSurvivalStage(), -666);
    EXPECT_TRUE(Board::IsZombieTypePoolOnly(ZOMBIE_SNORKEL));
    EXPECT_TRUE(Board::IsZombieTypePoolOnly(ZOMBIE_DOLPHIN_RIDER));
    EXPECT_FALSE(Board::IsZombieTypePoolOnly(ZOMBIE_DUCKY_TUBE));
    EXPECT_TRUE(Board::IsGargantuar(ZOMBIE_REDEYED_GARGANTUAR));
    EXPECT_FALSE(Board::IsGargantuar(ZOMBIE_IMP));
}

// No survival stage is final, in any survival mode at any stage: each won stage is repicked.
TEST_F(BoardWaves, NoSurvivalStageIsFinal)
{
    const struct {
        int mode;
        int stage;
    } cases[] = {
        {GAMEMODE_SURVIVAL_NORMAL_STAGE_1, 0}, {GAMEMODE_SURVIVAL_NORMAL_STAGE_1, 4},
        {GAMEMODE_SURVIVAL_NORMAL_STAGE_5, 5}, {GAMEMODE_SURVIVAL_HARD_STAGE_1, 4},
        {GAMEMODE_SURVIVAL_HARD_STAGE_5, 9},   {GAMEMODE_SURVIVAL_ENDLESS_STAGE_5, 40},
        {GAMEMODE_CHALLENGE_LAST_STAND, 4},
    };
    for (const auto& c : cases) {
        Board* board = Mode(c.mode);
        board->mChallenge->mSurvivalStage = c.stage;
        EXPECT_FALSE(board->IsFinalSurvivalStage()) << c.mode << " stage " << c.stage;
        EXPECT_EQ(board->IsSurvivalStageWithRepick(), c.mode != GAMEMODE_CHALLENGE_LAST_STAND)
            << c.mode << " stage " << c.stage;
    }
}

TEST_F(BoardWaves, APlanAfterTheYetiWasBeatenLeavesItOut)
{
    mApp->mKilledYetiAndRestarted = true;
    Board* board = Level(40, 2);
    for (int wave = 0; wave < board->mNumWaves; ++wave) {
        const std::vector<int> types = Wave(board, wave);
        if (wave == board->mNumWaves / 2) {
            EXPECT_EQ(std::count(types.begin(), types.end(), ZOMBIE_YETI), 0);
        }
    }
    EXPECT_FALSE(mApp->mKilledYetiAndRestarted) << "planning clears it";
    board = Level(40, 2);
    const std::vector<int> half = Wave(board, board->mNumWaves / 2);
    EXPECT_GE(std::count(half.begin(), half.end(), ZOMBIE_YETI), 1);
}

} // namespace
