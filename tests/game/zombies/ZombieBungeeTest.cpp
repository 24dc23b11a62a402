// The bungee zombie: the cells it may target, the theft and the umbrella's bounce, letting go
// when burnt or killed, and lowering another zombie for the board.
#include <set>
#include <utility>

#include "tests/game/zombies/ZombieFixture.h"

// Places bungee zombies on a level-1 board and reads back the cell they claim, their phase, and
// the plant or zombie on the end of the cord. A bungee has picked its cell by the time AddZombie
// returns, so tests can read the target without stepping. DropZombie takes the other way in, where
// the board makes a pair linked by id. Tests about stealing step the game until a phase is
// reached, and keep ids for objects that may be deleted meanwhile.
class ZombieBungee : public ZombieFixture {
protected:
    // The board lowers a plain zombie with a bungee on a level-1 dozi.
    void DropZombie(Zombie*& bungee, Zombie*& cargo)
    {
        Board* board = Level(1);
        BungeeDropGrid grid;
        board->SetupBungeeDrop(&grid);
        // The grid has to be filled by SetupBungeeDrop first, since the drop takes its cell from
        // it.
        board->BungeeDropZombie(&grid, ZOMBIE_NORMAL);
        Zombie* zombie = nullptr;
        // Starting from null walks the board's zombies from the beginning. Whatever is not a
        // bungee counts as cargo, so this relies on the drop's pair being the only zombies. A
        // pointer that finds no match stays null, which callers assert against.
        while (board->IterateZombies(zombie))
            (zombie->mZombieType == ZOMBIE_BUNGEE ? bungee : cargo) = zombie;
    }
};

TEST_F(ZombieBungee, BungeesTakeEveryFreeCellOnceAndThenVanish)
{
    Board* board = Level(1);
    AddPlant(0, 0, SEED_SUNFLOWER); // the only sun producer
    AddPlant(2, 2, SEED_GRAVE_BUSTER);
    AddPlant(6, 3, SEED_COB_CANNON);
    ASSERT_NE(board->AddAGraveStone(5, 1), nullptr);
    // The cob cannon covers its cell and the next.
    const std::set<std::pair<int, int>> protectedCells = {{0, 0}, {2, 2}, {6, 3}, {7, 3}, {5, 1}};
    // Dirt squares cannot be targeted and are left out, so this is the exact number of bungees
    // that should find a cell.
    int freeCells = 0;
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 6; ++r)
            freeCells +=
                board->mGridSquareType[c][r] != GRIDSQUARE_DIRT && !protectedCells.count({c, r});
    std::set<std::pair<int, int>> taken;
    Zombie* bungee = nullptr;
    // The grid has 9 x 6 = 54 squares, so 60 tries must run out of cells. Nothing is stepped in
    // between, so the earlier bungees keep their claims.
    for (int i = 0; i < 60; ++i) {
        bungee = AddZombie(ZOMBIE_BUNGEE, 0, -1);
        // Leave before the cell is read, because a bungee that found no target has none to
        // compare.
        if (bungee->mDead)
            break;
        const std::pair<int, int> cell{bungee->mTargetCol, bungee->mRow};
        EXPECT_FALSE(protectedCells.count(cell)) << cell.first << "," << cell.second;
        EXPECT_TRUE(taken.insert(cell).second) << "two bungees on one cell";
        EXPECT_EQ(bungee->mZombiePhase, ZPHASE_BUNGEE_DROP);
        EXPECT_FLOAT_EQ(bungee->mPosX, float(board->GridToPixelX(cell.first, cell.second)));
    }
    EXPECT_TRUE(bungee->mDead); // no cell left: gone at once
    EXPECT_EQ(int(taken.size()), freeCells);
}

TEST_F(ZombieBungee, OfTwoSunProducersAtMostOneIsTargeted)
{
    Board* board = Level(1);
    AddPlant(1, 1, SEED_SUNFLOWER);
    AddPlant(7, 3, SEED_SUNFLOWER);
    int onSun = 0;
    for (int i = 0; i < 10; ++i) {
        Zombie* bungee = AddZombie(ZOMBIE_BUNGEE, 0, -1);
        // Null means the bungee chose bare grass, which must not be asked whether it makes sun.
        Plant* plant =
            board->GetTopPlantAt(bungee->mTargetCol, bungee->mRow, TOPPLANT_BUNGEE_ORDER);
        onSun += plant != nullptr && plant->MakesSun();
    }
    // A plant is 10000 times as likely a target as grass: the first bungee takes one.
    EXPECT_EQ(onSun, 1);
}

TEST_F(ZombieBungee, ItStealsTheCellsPlantUnlessAnUmbrellaLeafStandsBeside)
{
    for (bool umbrella : {false, true}) {
        SCOPED_TRACE(umbrella);
        Level(1);
        Plant* peashooter = AddPlant(3, 2, SEED_PEASHOOTER);
        // Column 4 is next to the peashooter's column 3, close enough for the leaf to cover it.
        Plant* leaf = umbrella ? AddPlant(4, 2, SEED_UMBRELLA_LEAF) : nullptr;
        Zombie* bungee = AddZombie(ZOMBIE_BUNGEE, 0, -1);
        // By the time it rises, the grab has either succeeded or been bounced, so both outcomes
        // can be read here.
        ASSERT_TRUE(StepUntil([&] { return bungee->mZombiePhase == ZPHASE_BUNGEE_RAISE; }, 1200));
        EXPECT_EQ(bungee->mHitUmbrella, umbrella);
        if (umbrella) {
            // Id 0 stands for no plant.
            EXPECT_EQ(bungee->mTargetPlantID, 0u);
            EXPECT_EQ(peashooter->mBungeeState, PLANT_BUNGEE_NONE);
            EXPECT_EQ(leaf->mBungeeState, PLANT_BUNGEE_NONE);
        } else {
            EXPECT_EQ(bungee->BungeeHeldPlant(), peashooter);
            EXPECT_EQ(peashooter->mBungeeState, PLANT_BUNGEE_RAISED);
        }
        // End this pass's board so the next Level(1) starts with neither its plants nor its
        // bungee.
        mApp->KillBoard();
    }
}

TEST_F(ZombieBungee, BurntWhileGrabbingItLetsGoKilledWhileRisingThePlantIsLost)
{
    for (bool rising : {false, true}) {
        SCOPED_TRACE(rising);
        Board* board = Level(1);
        Plant* plant = AddPlant(3, 2, SEED_PEASHOOTER);
        // Taken while the plant lives: after the delete queue runs, the pointer may dangle, but
        // the id can still be looked up.
        const PlantID id = Id(plant);
        Zombie* bungee = AddZombie(ZOMBIE_BUNGEE, 0, -1);
        ASSERT_TRUE(StepUntil([&] { return bungee->mZombiePhase == (rising ? 8 : 7); }, 1200));
        // Read before the kill, so that only the loss it causes is counted.
        const int eaten = board->mPlantsEaten;
        if (rising) {
            bungee->DieNoLoot();
            // Death only marks objects; the queue is what removes them and makes the id lookup
            // fail.
            board->ProcessDeleteQueue();
            EXPECT_EQ(LivePlant(id), nullptr);
            EXPECT_EQ(board->mPlantsEaten, eaten + 1);
        } else {
            EXPECT_EQ(plant->mBungeeState, PLANT_BUNGEE_GRABBED);
            bungee->ApplyBurn();
            EXPECT_EQ(bungee->mZombiePhase, ZPHASE_BURNT); // it burns where it hangs
            EXPECT_EQ(plant->mBungeeState, PLANT_BUNGEE_NONE);
            EXPECT_EQ(bungee->mTargetPlantID, 0u);
            EXPECT_FALSE(plant->mDead);
        }
        mApp->KillBoard();
    }
}

TEST_F(ZombieBungee, APlantGoneBeforeTheGrabIsNotTaken)
{
    Level(1);
    Plant* plant = AddPlant(3, 2, SEED_PEASHOOTER);
    Zombie* bungee = AddZombie(ZOMBIE_BUNGEE, 0, -1);
    ASSERT_TRUE(StepUntil([&] { return bungee->mZombiePhase == ZPHASE_BUNGEE_WAIT; }, 1200));
    // The bungee is already down and waiting, so it still goes through its grab and must come up
    // empty.
    plant->Die();
    ASSERT_TRUE(StepUntil([&] { return bungee->mZombiePhase == ZPHASE_BUNGEE_RAISE; }, 1200));
    EXPECT_EQ(bungee->BungeeHeldPlant(), nullptr);
}

TEST_F(ZombieBungee, TheBoardsDropLowersAZombieIntoACellAndSetsItDown)
{
    Zombie* bungee = nullptr;
    Zombie* cargo = nullptr;
    DropZombie(bungee, cargo);
    ASSERT_NE(bungee, nullptr);
    ASSERT_NE(cargo, nullptr);
    EXPECT_EQ(bungee->BungeeLoweredZombie(), cargo);
    EXPECT_EQ(cargo->mZombieHeight, ZHEIGHT_BUNGEE_HELD);
    EXPECT_EQ(cargo->mRow, bungee->mRow);
    EXPECT_GE(bungee->mTargetCol, 4); // the drop grid's columns
    EXPECT_FLOAT_EQ(cargo->mPosX, bungee->mPosX - 15);
    const float x = cargo->mPosX;
    // Stepped by hand instead of with StepUntil, so the cargo's position is checked on the way
    // down. If 600 steps are not enough, the phase check after the loop fails.
    for (int i = 0; i < 600 && bungee->mZombiePhase != ZPHASE_BUNGEE_RAISE; ++i) {
        EXPECT_FLOAT_EQ(cargo->mPosX, x); // held while it comes down
        Step();
    }
    EXPECT_EQ(bungee->mZombiePhase, ZPHASE_BUNGEE_RAISE);
    EXPECT_EQ(bungee->mRelatedZombieID, 0u);
    EXPECT_EQ(cargo->mZombieHeight, ZHEIGHT_NORMAL);
    // Once set down it walks left by itself, so its x must fall.
    Step(200);
    EXPECT_LT(cargo->mPosX, x);
}

TEST_F(ZombieBungee, KillingABungeeThatLowersAZombieKillsThatZombieToo)
{
    Zombie* bungee = nullptr;
    Zombie* cargo = nullptr;
    DropZombie(bungee, cargo);
    ASSERT_NE(cargo, nullptr);
    // Ten steps in, the cargo is still on the cord, so the link between the two is intact when the
    // bungee dies.
    Step(10);
    bungee->DieNoLoot();
    EXPECT_TRUE(cargo->mDead);
    EXPECT_FALSE(cargo->mDroppedLoot);
}
