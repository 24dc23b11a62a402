// The planting rules: the plants of a cell by role, where each seed may go and why not, the cell
// a touch means for a seed, and the upgrade requirements of packets.
#include <gtest/gtest.h>

#include <functional>

#include "game/app/Achievements.h"
#include "game/objects/Plant.h"
#include "tests/game/board/BoardFixture.h"

namespace {

// The helpers are public because the table's builder lambdas reach them through a BoardPlanting
// pointer from the test's derived class, where protected access would not compile.
class BoardPlanting : public BoardFixture {
public:
    // An adventure board of the level (1-10 day (5 bowls), 11-20 night, 21-30 pool, 41-50 roof) with the
    // set-up's plants and grid items cleared, so that each case builds its own cell.
    Board* Bare(int level)
    {
        // One finished adventure is passed because a first run can bring plants of its own. The
        // pools are emptied after the set-up, which also removes the graves of night levels.
        Board* board = SetUp(GAMEMODE_ADVENTURE, level, 1);
        board->mPlants.DataArrayFreeAll();
        board->mGridItems.DataArrayFreeAll();
        return board;
    }
    // Plants straight onto the application's current board without asking CanPlantAt, so a test
    // can build a cell the rules would refuse. Call it after Bare, since a later Bare replaces the
    // board.
    Plant* Put(int col, int row, SeedType seed)
    {
        return mApp->mBoard->NewPlant(col, row, seed, SEED_NONE);
    }
};

// One question to CanPlantAt: the builder prepares the board, then the seed is tried at the column
// and row. The expected answer is 0 when planting is allowed, and any other number is the reason
// for refusing.
struct PlantingCase {
    const char* mName;
    int mLevel;
    std::function<void(BoardPlanting*, Board*)> mBuild;
    int mCol;
    int mRow;
    SeedType mSeed;
    int mExpected;
};

// Each entry pins one answer on a freshly cleared board. The number matters and not just the
// refusal, because different reasons can apply to the same seed: a potato mine gets 11 on open
// water but 4 on a lily pad.
TEST_F(BoardPlanting, TheRulesGiveEachCellItsAnswer)
{
    auto none = [](BoardPlanting*, Board*) {};
    // The shared builders all work on column 6, row 2, so an entry using them has to ask about
    // that cell.
    auto grave = [](BoardPlanting*, Board* b) { b->AddAGraveStone(6, 2); };
    auto crater = [](BoardPlanting*, Board* b) { b->AddACrater(6, 2); };
    auto peashooter = [](BoardPlanting* t, Board*) { t->Put(6, 2, SEED_PEASHOOTER); };
    auto lily = [](BoardPlanting* t, Board*) { t->Put(6, 2, SEED_LILY_PAD); };
    auto pot = [](BoardPlanting* t, Board*) { t->Put(6, 2, SEED_FLOWER_POT); };
    // The sleep flag is set by hand, so the case does not depend on whether the level is a day or
    // a night one.
    auto sleeping = [](BoardPlanting* t, Board*) {
        t->Put(6, 2, SEED_FUME_SHROOM)->mIsAsleep = true;
    };
    // Makes a builder for a wall-nut with the given health out of 4000. The limit is two thirds,
    // cut to 2666: at 2666 the nut still counts as sound and refuses a replacement with 1, at 2665
    // it may be replaced, provided the purchase is owned.
    auto worn = [](int health, bool firstAid) {
        // Both arguments are captured by value, because the returned builder runs long after this
        // call has ended.
        return [health, firstAid](BoardPlanting* t, Board* b) {
            Plant* nut = t->Put(6, 2, SEED_WALL_NUT);
            nut->mPlantMaxHealth = 4000;
            nut->mPlantHealth = health;
            // Written in both cases, to 1 or to 0, so that the purchase of an earlier entry does
            // not leak into the next one through the shared profile.
            b->mApp->mPlayerInfo->mPurchases[17] = firstAid ? 1 : 0;
        };
    };
    const PlantingCase cases[] = {
        {"outside the grid", 3, none, 9, 2, SEED_PEASHOOTER, 1},
        {"negative row", 3, none, 3, -1, SEED_PEASHOOTER, 1},
        {"plain grass", 3, none, 6, 2, SEED_PEASHOOTER, 0},
        {"occupied cell", 3, peashooter, 6, 2, SEED_SUNFLOWER, 1},
        {"grave buster on grass", 3, none, 6, 2, SEED_GRAVE_BUSTER, 2},
        {"grave buster on a grave", 15, grave, 6, 2, SEED_GRAVE_BUSTER, 0},
        {"plant on a grave", 15, grave, 6, 2, SEED_PEASHOOTER, 9},
        {"coffee bean over a grave", 15, grave, 6, 2, SEED_COFFEE_BEAN, 13},
        {"plant on a crater", 3, crater, 6, 2, SEED_PEASHOOTER, 10},
        {"coffee bean on an empty cell", 3, none, 6, 2, SEED_COFFEE_BEAN, 13},
        {"coffee bean on an awake plant", 3, peashooter, 6, 2, SEED_COFFEE_BEAN, 13},
        {"coffee bean on a sleeping plant", 3, sleeping, 6, 2, SEED_COFFEE_BEAN, 0},
        {"coffee bean already given", 3,
         [](BoardPlanting* t, Board*) {
             Plant* fume = t->Put(6, 2, SEED_FUME_SHROOM);
             fume->mIsAsleep = true;
             // The plant is still asleep, but a running wake-up counter means that a bean has
             // already been used on it, so another is refused with 13.
             fume->mWakeUpCounter = 100;
         },
         6, 2, SEED_COFFEE_BEAN, 13},
        {"second coffee bean", 3,
         [](BoardPlanting* t, Board*) {
             // Here the first bean is still standing in the cell as a plant of its own, so the
             // answer is the occupied 1 and not 13.
             t->Put(6, 2, SEED_FUME_SHROOM)->mIsAsleep = true;
             t->Put(6, 2, SEED_COFFEE_BEAN);
         },
         6, 2, SEED_COFFEE_BEAN, 1},
        {"lily pad on grass", 3, none, 6, 2, SEED_LILY_PAD, 3},
        {"lily pad on water", 25, none, 6, 2, SEED_LILY_PAD, 0},
        {"tangle kelp on a lily pad", 25, lily, 6, 2, SEED_TANGLE_KELP, 1},
        {"peashooter on open water", 25, none, 6, 2, SEED_PEASHOOTER, 11},
        {"peashooter on a lily pad", 25, lily, 6, 2, SEED_PEASHOOTER, 0},
        {"potato mine on a lily pad", 25, lily, 6, 2, SEED_POTATO_MINE, 4},
        {"potato mine on open water", 25, none, 6, 2, SEED_POTATO_MINE, 11},
        {"spikeweed on water", 25, none, 6, 2, SEED_SPIKEWEED, 12},
        {"spikeweed on the roof", 45, none, 6, 2, SEED_SPIKEWEED, 12},
        {"peashooter on the bare roof", 45, none, 6, 2, SEED_PEASHOOTER, 5},
        {"flower pot on the roof", 45, none, 6, 2, SEED_FLOWER_POT, 0},
        {"peashooter in a pot", 45, pot, 6, 2, SEED_PEASHOOTER, 0},
        {"second pot in a pot", 45, pot, 6, 2, SEED_FLOWER_POT, 1},
        {"pumpkin round a cattail on water", 25,
         [](BoardPlanting* t, Board*) { t->Put(6, 2, SEED_CATTAIL); }, 6, 2, SEED_PUMPKIN, 0},
        {"cattail on a lily pad", 25, lily, 6, 2, SEED_CATTAIL, 0},
        {"cattail on grass", 3, none, 6, 2, SEED_CATTAIL, 8},
        {"gatling pea on an empty cell", 3, none, 6, 2, SEED_GATLING_PEA, 8},
        {"gatling pea on a repeater", 3,
         [](BoardPlanting* t, Board*) { t->Put(6, 2, SEED_REPEATER); }, 6, 2, SEED_GATLING_PEA, 0},
        {"gatling pea on a peashooter", 3, peashooter, 6, 2, SEED_GATLING_PEA, 8},
        {"wall-nut on a sound wall-nut", 3, worn(2666, true), 6, 2, SEED_WALL_NUT, 1},
        {"wall-nut on a worn wall-nut", 3, worn(2665, true), 6, 2, SEED_WALL_NUT, 0},
        {"worn wall-nut without first aid", 3, worn(2665, false), 6, 2, SEED_WALL_NUT, 1},
        {"pumpkin on a pumpkin", 3, [](BoardPlanting* t, Board*) { t->Put(6, 2, SEED_PUMPKIN); }, 6,
         2, SEED_PUMPKIN, 1},
        {"imitater still turning into a pot", 45,
         [](BoardPlanting*, Board* b) { b->NewPlant(6, 2, SEED_IMITATER, SEED_FLOWER_POT); }, 6, 2,
         SEED_PEASHOOTER, 1},
        {"dirt square", 3,
         [](BoardPlanting*, Board* b) { b->mGridSquareType[6][2] = GRIDSQUARE_DIRT; }, 6, 2,
         SEED_PEASHOOTER, 1},
    };
    for (const PlantingCase& c : cases) {
        SCOPED_TRACE(c.mName);
        // The builder has to follow Bare, which would otherwise wipe what it planted. A new board
        // per entry also keeps a changed square, such as the dirt case, away from the others.
        Board* board = Bare(c.mLevel);
        c.mBuild(this, board);
        // Column 9 and row -1 arrive here unchanged, so CanPlantAt must check the range before it
        // looks into the grid.
        EXPECT_EQ(board->CanPlantAt(c.mCol, c.mRow, c.mSeed), c.mExpected);
    }
}

// Up to four plants can share one cell, each in its own role, and the lookup order decides which
// of them a caller gets.
TEST_F(BoardPlanting, ACellKnowsItsPlantsByRole)
{
    Board* board = Bare(25);
    // A pool level is used so that the lily pad has water to lie on and takes the place beneath
    // the others.
    Plant* lily = Put(4, 2, SEED_LILY_PAD);
    Plant* pea = Put(4, 2, SEED_PEASHOOTER);
    Plant* pumpkin = Put(4, 2, SEED_PUMPKIN);
    Plant* bean = Put(4, 2, SEED_COFFEE_BEAN);
    PlantsOnDozi on;
    board->GetPlantsOnDozi(4, 2, &on);
    EXPECT_EQ(on.mUnderPlant, lily);
    EXPECT_EQ(on.mNormalPlant, pea);
    EXPECT_EQ(on.mPumpkinPlant, pumpkin);
    EXPECT_EQ(on.mFlyingPlant, bean);
    // Each order starts with a different role: eating meets the pumpkin first, digging the plant
    // inside it, and the garden tools the bean on top.
    EXPECT_EQ(board->GetTopPlantAt(4, 2, TOPPLANT_EATING_ORDER), pumpkin);
    EXPECT_EQ(board->GetTopPlantAt(4, 2, TOPPLANT_DIGGING_ORDER), pea);
    EXPECT_EQ(board->GetTopPlantAt(4, 2, TOPPLANT_ZEN_TOOL_ORDER), bean);
    EXPECT_EQ(board->GetTopPlantAt(4, 2, TOPPLANT_ONLY_UNDER_PLANT), lily);
    // A priority outside the enum's known values must end in null and not in some default plant.
    EXPECT_EQ(board->GetTopPlantAt(4, 2, PlantPriority(10)), nullptr);
    // The struct still holds the plants of the previous call, so a null here shows that an invalid
    // column clears it as well.
    board->GetPlantsOnDozi(-1, 2, &on);
    EXPECT_EQ(on.mNormalPlant, nullptr);

    // A cob cannon covers its own column and the next.
    Plant* cannon = Put(6, 0, SEED_COB_CANNON);
    // The cannon is stored with its left column, so the lookup at column 7 has to consider the
    // plant to the left. Column 5 proves that it does not reach the other way.
    EXPECT_EQ(board->GetTopPlantAt(6, 0, TOPPLANT_ONLY_NORMAL_POSITION), cannon);
    EXPECT_EQ(board->GetTopPlantAt(7, 0, TOPPLANT_ONLY_NORMAL_POSITION), cannon);
    EXPECT_EQ(board->GetTopPlantAt(5, 0, TOPPLANT_ONLY_NORMAL_POSITION), nullptr);
}

TEST_F(BoardPlanting, OnTheBowlingLevelEveryCellReadsEmpty)
{
    // The board is set up as an adventure level and only then is the mode switched, because the
    // bowling check follows the application's current mode.
    Board* board = SetUp(GAMEMODE_ADVENTURE, 3, 1);
    mApp->mGameMode = GAMEMODE_CHALLENGE_WALLNUT_BOWLING;
    ASSERT_TRUE(mApp->IsWallnutBowlingLevel());
    // Left of the bowling line, where the mode rules allow planting.
    Put(2, 2, SEED_PEASHOOTER);
    // The plant exists in the pool but the cell lookup hides it, and so CanPlantAt accepts a
    // second plant on the same cell with 0.
    EXPECT_EQ(board->GetTopPlantAt(2, 2, TOPPLANT_ANY), nullptr);
    EXPECT_EQ(board->CanPlantAt(2, 2, SEED_SUNFLOWER), 0);
    // This tutorial step lifts the rule, since the shovel needs to find the plant it is to dig up.
    board->mTutorialState = TUTORIAL_STEP_SHOVEL_TAKE;
    EXPECT_NE(board->GetTopPlantAt(2, 2, TOPPLANT_ANY), nullptr)
        << "the shovel tutorial reads cells";
}

TEST_F(BoardPlanting, InTheZenGardenAnyPlantFillsTheCell)
{
    Board* board = SetUp(GAMEMODE_ADVENTURE, 3, 1);
    board->mPlants.DataArrayFreeAll();
    // Switching the mode after the set-up keeps an ordinary lawn, while the cell lookups already
    // follow the garden's rules.
    mApp->mGameMode = GAMEMODE_CHALLENGE_ZEN_GARDEN;
    Put(2, 1, SEED_LILY_PAD);
    PlantsOnDozi on;
    board->GetPlantsOnDozi(2, 1, &on);
    EXPECT_EQ(on.mUnderPlant, nullptr);
    EXPECT_NE(on.mNormalPlant, nullptr) << "a lily pad is a normal plant in the garden";
    // The lily pad would normally carry another plant; as the cell's normal plant it blocks it
    // with 1, and the empty neighbour stays free.
    EXPECT_EQ(board->CanPlantAt(2, 1, SEED_PEASHOOTER), 1);
    EXPECT_EQ(board->CanPlantAt(3, 1, SEED_PEASHOOTER), 0);
}

// PlantingRequirementsMet asks about the whole board, whereas CanPlantAt asks about one cell. A
// packet can therefore be available while the chosen cell still refuses the plant with 8.
TEST_F(BoardPlanting, UpgradePacketsNeedTheirBasePlant)
{
    Board* board = Bare(3);
    EXPECT_FALSE(board->PlantingRequirementsMet(SEED_GATLING_PEA));
    Put(1, 1, SEED_REPEATER);
    EXPECT_TRUE(board->PlantingRequirementsMet(SEED_GATLING_PEA));
    EXPECT_EQ(board->CanPlantAt(5, 1, SEED_GATLING_PEA), 8) << "an empty cell still refuses";
    // A seed that is no upgrade has no requirement to miss.
    EXPECT_TRUE(board->PlantingRequirementsMet(SEED_PEASHOOTER));

    EXPECT_FALSE(board->HasValidCobCannonSpot());
    Put(3, 3, SEED_KERNEL_PULT);
    Put(4, 3, SEED_KERNEL_PULT);
    // A cannon spot is named by its left column: 3 works because columns 3 and 4 both hold a
    // kernel-pult, and 4 fails because column 5 is empty.
    EXPECT_TRUE(board->IsValidCobCannonSpot(3, 3));
    EXPECT_TRUE(board->PlantingRequirementsMet(SEED_COB_CANNON));
    EXPECT_EQ(board->CanPlantAt(3, 3, SEED_COB_CANNON), 0);
    EXPECT_EQ(board->CanPlantAt(4, 3, SEED_COB_CANNON), 8);

    // Only one of the two kernel-pults in a pot: no spot.
    Board* roof = Bare(45);
    // The pot goes in before the kernel-pult so that it lies beneath it. Both halves of the cannon
    // must stand on equal footing, so a single pot spoils the spot.
    Put(3, 3, SEED_FLOWER_POT);
    Put(3, 3, SEED_KERNEL_PULT);
    Put(4, 3, SEED_KERNEL_PULT);
    EXPECT_FALSE(roof->IsValidCobCannonSpot(3, 3));
}

TEST_F(BoardPlanting, ACoffeeBeanLandsOnASleepingPlantNearThePoint)
{
    Board* board = Bare(3);
    Plant* fume = Put(4, 2, SEED_FUME_SHROOM);
    fume->mIsAsleep = true;
    // Forty pixels from the left edge of the cell keeps the point well inside column 4, so that
    // the row alone is in question.
    const int x = board->GridToPixelX(4, 2) + 40;
    const int rowTop = board->GridToPixelY(4, 2);
    const int rowBottom = board->GridToPixelY(4, 3);
    // The point sits in row 1, just above the sleeping plant's row: the + 30 probe finds it.
    const int above = rowTop - 20;
    // Confirms the premise: the ordinary row lookup adds 15, which gives rowTop - 5 and is still
    // row 1. The probe at + 30 gives rowTop + 10, inside row 2.
    ASSERT_EQ(board->PixelToGridY(x, above + 15), 1);
    EXPECT_EQ(board->PlantingPixelToGridY(x, above, SEED_COFFEE_BEAN), 2);
    // In row 3, just below: the - 50 probe.
    const int below = rowBottom + 10;
    // Here the ordinary lookup gives rowBottom + 25, in row 3, while the - 50 probe gives
    // rowBottom - 40, back in row 2 with the sleeping plant.
    ASSERT_EQ(board->PixelToGridY(x, below + 15), 3);
    EXPECT_EQ(board->PlantingPixelToGridY(x, below, SEED_COFFEE_BEAN), 2);
    // Any other seed keeps to the row under the point.
    EXPECT_EQ(board->PlantingPixelToGridY(x, below, SEED_PEASHOOTER), 3);
    EXPECT_EQ(board->PlantingPixelToGridX(x, below, SEED_PEASHOOTER), 4);
}

// AddPlant updates these flags as it plants, so the order of the calls is part of the test: once
// mOnlyMushrooms has turned false, later plants can't show whether they would have kept it.
TEST_F(BoardPlanting, AddedPlantsKeepTheAchievementBookkeeping)
{
    Board* board = Bare(3);
    board->mOnlyMushrooms = true;
    board->AddPlant(1, 1, SEED_PUFF_SHROOM, SEED_NONE);
    EXPECT_TRUE(board->mMushroomUsed);
    EXPECT_TRUE(board->mOnlyMushrooms);
    board->AddPlant(2, 1, SEED_COFFEE_BEAN, SEED_NONE);
    EXPECT_TRUE(board->mOnlyMushrooms) << "a coffee bean keeps the mushroom-only run";
    // The imitater is judged by the plant it copies, so it counts as a lobbed plant and ends the
    // mushroom-only run.
    board->AddPlant(3, 1, SEED_IMITATER, SEED_CABBAGE_PULT);
    EXPECT_TRUE(board->mLobbedPlantUsed);
    EXPECT_FALSE(board->mOnlyMushrooms);
    board->AddPlant(4, 1, SEED_SUNFLOWER, SEED_NONE);
    board->AddPlant(5, 1, SEED_SUN_SHROOM, SEED_NONE);
    // The sunflower and the sun-shroom both count as sun plants, which makes two.
    EXPECT_EQ(board->mMaxSunPlants, 2);
    EXPECT_EQ(board->CountSunFlowers(), 2);
}

// A plant that makes up the number of its kind an achievement asks for earns it on the spot, with
// its announcement; one fewer does not.
TEST_F(BoardPlanting, APlantCompletingItsKindsCountEarnsTheAchievement)
{
    // With oneARow the plants go down column 0, one to a row, because that achievement looks at
    // rows and not at the total. The pool entry needs six of them, as its board has one row more
    // to cover.
    const struct {
        const char* name;
        int level;
        SeedType seed;
        int count;
        bool oneARow;
        int achievement;
    } kCases[] = {
        {"ten twin sunflowers", 3, SEED_TWIN_SUNFLOWER, 10, false, ACHIEVEMENT_INDUSTRIOUS},
        {"five cob cannons", 3, SEED_COB_CANNON, 5, false, ACHIEVEMENT_DEFCORN_5},
        {"a winter melon in each of five rows", 3, SEED_WINTER_MELON, 5, true,
         ACHIEVEMENT_WINTER_COMES},
        {"a winter melon in each of six pool rows", 21, SEED_WINTER_MELON, 6, true,
         ACHIEVEMENT_WINTER_COMES},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        Bare(c.level);
        // The profile survives the new board, and the last two entries earn the same achievement,
        // so without this reset the second would start out already earned.
        mProfile.mAchievementEarned[c.achievement] = false;
        mProfile.mAchievementShown[c.achievement] = false;
        for (int i = 0; i < c.count; ++i) {
            // Checked before each planting: in the last round count - 1 plants are standing and
            // nothing may have been earned yet.
            EXPECT_FALSE(mProfile.mAchievementEarned[c.achievement]) << "after " << i;
            // Otherwise the plants fill rows of nine from the left: the tenth has i = 9 and lands
            // in column 0 of row 1. Put skips the planting rules, so cob cannons may overlap and
            // upgrades need no base plant.
            if (c.oneARow)
                Put(0, i, c.seed);
            else
                Put(i % 9, i / 9, c.seed);
        }
        EXPECT_TRUE(mProfile.mAchievementEarned[c.achievement]);
        EXPECT_TRUE(mProfile.mAchievementShown[c.achievement]);
    }
}

} // namespace
