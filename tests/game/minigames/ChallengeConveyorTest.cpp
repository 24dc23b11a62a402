// The conveyor belt: the packets' timing and how a fuller belt slows it, each level's rate, the
// weights of the next packet's choice and a belt that stops with the level award.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "game/effects/ZelCurves.h"
#include "game/effects/ZelRandom.h"
#include "game/objects/PlantDefinitions.h"
#include "game/objects/SeedBank.h"
#include "game/zombies/ZombieDefinitions.h"
#include "tests/game/minigames/MiniGameFixture.h"

namespace {

// Checks the conveyor belt by setting its state directly and then stepping the challenge or
// reading its choice table. Belt opens a level in play, Load fixes which packets wait, and setting
// the challenge's counter to 1 brings the next packet due at once. Timing tests then look at the
// counter and the number waiting, while weight tests look at the table the next pick would draw
// from, which keeps them free of chance.
class ChallengeConveyor : public MiniGameFixture {
protected:
    Board* Belt(int mode, int level)
    {
        Board* board = SetUp(mode, level, 1);
        mApp->mGameScene = SCENE_PLAYING;
        // This has to be EXPECT, as gtest's ASSERT macros return without a value and cannot be
        // used in a function that returns a board.
        EXPECT_TRUE(board->HasConveyorBeltSeedBank()) << "mode " << mode << " level " << level;
        return board;
    }

    // Empties the belt, then puts these packets on it.
    void Load(Board* board, const std::vector<SeedType>& seeds)
    {
        // Packet type -1 marks a free slot. Clearing comes first because AddSeed adds to what
        // already waits, and the tests depend on exact counts.
        for (SeedPacket& packet : board->mSeedBank->mSeedPackets)
            packet.mPacketType = -1;
        for (SeedType seed : seeds)
            board->mSeedBank->AddSeed(seed);
    }

    int Waiting(Board* board) { return board->mSeedBank->GetNumSeedsOnConveyorBelt(); }

    // The weights the next pick would use, by seed type.
    std::map<int, int> Weights(Board* board)
    {
        // The builder reports how many entries it filled, and entries past that count must not be
        // read. Looking up an absent seed in the returned map with [] gives 0, so a test for 0
        // passes both for a zero weight and for a seed left out of the table.
        ZelWeightedArray table[Challenge::kMaxConveyorBeltTable];
        const int count = board->mChallenge->BuildConveyorBeltTable(table);
        std::map<int, int> weights;
        for (int i = 0; i < count; ++i)
            weights[table[i].mItem] = table[i].mWeight;
        return weights;
    }
};

TEST_F(ChallengeConveyor, BowlingStartsWithAWallnutAndBringsOneEvery400Steps)
{
    Board* board = Belt(GAMEMODE_ADVENTURE, 5);
    board->mChallenge->StartLevel();
    ASSERT_EQ(Waiting(board), 1);
    EXPECT_EQ(board->mSeedBank->mSeedPackets[0].mPacketType, SEED_WALL_NUT);
    // The first packet is already there, so the loop starts with the second. Each round checks
    // that 399 steps bring nothing and that the 400th brings the packet. Stopping at four keeps
    // the belt below five waiting packets, where the spacing would grow.
    for (int packet = 2; packet <= 4; ++packet) {
        for (int step = 0; step < 399; ++step)
            board->mChallenge->Update();
        EXPECT_EQ(Waiting(board), packet - 1) << "packet " << packet;
        board->mChallenge->Update();
        EXPECT_EQ(Waiting(board), packet) << "packet " << packet;
        // Slots count from 0 and fill in order, so the second packet sits in slot 1.
        const int seed = board->mSeedBank->mSeedPackets[packet - 1].mPacketType;
        EXPECT_TRUE(seed == SEED_WALL_NUT || seed == SEED_EXPLODE_O_NUT) << seed;
        EXPECT_EQ(board->mChallenge->mLastConveyorSeedType, seed);
    }
}

TEST_F(ChallengeConveyor, AFullerBeltAndTheLevelsRateSpaceThePackets)
{
    // The wait is a base set by how full the belt was before the new packet, times the level's
    // rate. The base is 400 up to 4 packets, 425 for 5 or 6, 500 for 7 or 8 and 1000 for 9. At
    // three times the base, mode 27 gives 425 * 3 = 1275 and 1000 * 3 = 3000; the boss at 0.875
    // gives 350 and 875.
    const struct {
        int mMode;
        int mLevel;
        int mWaiting;
        int mNext;
    } cases[] = {
        {GAMEMODE_ADVENTURE, 5, 0, 400},
        {GAMEMODE_ADVENTURE, 5, 4, 400},
        {GAMEMODE_ADVENTURE, 5, 5, 425},
        {GAMEMODE_ADVENTURE, 5, 6, 425},
        {GAMEMODE_ADVENTURE, 5, 7, 500},
        {GAMEMODE_ADVENTURE, 5, 8, 500},
        {GAMEMODE_ADVENTURE, 5, 9, 1000},
        {GAMEMODE_ADVENTURE, 50, 0, 350}, // the final boss
        {GAMEMODE_ADVENTURE, 50, 9, 875},
        {46, 1, 0, 600}, // the shovel level
        {26, 1, 0, 600},
        {21, 1, 0, 800},
        {27, 1, 5, 1275},
        {27, 1, 9, 3000},
    };
    for (const auto& c : cases) {
        Board* board = Belt(c.mMode, c.mLevel);
        Load(board, std::vector<SeedType>(c.mWaiting, SEED_PEASHOOTER));
        // With 1 left, the next step delivers a packet and restarts the counter, so the new value
        // can be read after a single update.
        board->mChallenge->mConveyorBeltCounter = 1;
        board->mChallenge->Update();
        EXPECT_EQ(board->mChallenge->mConveyorBeltCounter, c.mNext)
            << "mode " << c.mMode << " level " << c.mLevel << " waiting " << c.mWaiting;
        // Nine packets fill the belt. A tenth is not added, yet the counter still restarts at the
        // long wait.
        EXPECT_EQ(Waiting(board), std::min(c.mWaiting + 1, 9)) << "mode " << c.mMode;
        mApp->KillBoard();
    }
}

TEST_F(ChallengeConveyor, PacketsRepeatedOnTheBeltLoseWeight)
{
    Board* board = Belt(26, 1);
    Load(board, {SEED_PEASHOOTER, SEED_PEASHOOTER, SEED_PEASHOOTER, SEED_PEASHOOTER, SEED_REPEATER,
                 SEED_REPEATER, SEED_REPEATER});
    // The cactus is not on the belt, so making it the last pick shows separately that the last
    // seed also loses weight. Four waiting peashooters drop to 1 and three repeaters to 5.
    board->mChallenge->mLastConveyorSeedType = SEED_CACTUS;
    EXPECT_EQ(Weights(board), (std::map<int, int>{{SEED_PEASHOOTER, 1},
                                                  {SEED_REPEATER, 5},
                                                  {SEED_TORCHWOOD, 10},
                                                  {SEED_CACTUS, 7},
                                                  {SEED_WALL_NUT, 15},
                                                  {SEED_CHERRY_BOMB, 15}}));

    // A table of two keeps its weights however the belt is filled.
    mApp->KillBoard();
    board = Belt(17, 1);
    Load(board, std::vector<SeedType>(5, SEED_WALL_NUT));
    // Five waiting wall-nuts and a wall-nut as the last pick would both count against it in a
    // longer table. Here the split stays at 85 to 15.
    board->mChallenge->mLastConveyorSeedType = SEED_WALL_NUT;
    EXPECT_EQ(Weights(board), (std::map<int, int>{{SEED_WALL_NUT, 85}, {SEED_EXPLODE_O_NUT, 15}}));
}

TEST_F(ChallengeConveyor, LilyPadsAndFlowerPotsFadeOutAsMoreStandOrWait)
{
    Board* board = Belt(GAMEMODE_ADVENTURE, 30);
    Load(board, {});
    EXPECT_EQ(Weights(board)[SEED_LILY_PAD], 25);
    for (int column = 0; column < 9; ++column)
        board->AddPlant(column, 2, SEED_LILY_PAD, SEED_NONE);
    // The weight falls in a line from 25 with no pads to 1 with 18. Nine pads are halfway: 25 - 24
    // * 9 / 18 = 13.
    EXPECT_EQ(Weights(board)[SEED_LILY_PAD], ZelAnimateCurve(0, 18, 9, 25, 1, CURVE_LINEAR));
    for (int column = 0; column < 7; ++column)
        board->AddPlant(column, 3, SEED_LILY_PAD, SEED_NONE);
    Load(board, {SEED_LILY_PAD, SEED_LILY_PAD}); // 16 planted and 2 waiting: the end of the curve
    EXPECT_EQ(Weights(board)[SEED_LILY_PAD], 1);
    // This makes 17 planted and 2 waiting, one beyond the end of the curve. The weight holds at 1
    // and does not fall further, so pads can still turn up.
    board->AddPlant(7, 3, SEED_LILY_PAD, SEED_NONE);
    EXPECT_EQ(Weights(board)[SEED_LILY_PAD], 1);

    // Flower pots fade over 35 pots, or 45 in column as you see 'em.
    const struct {
        int mMode;
        int mLimit;
        int mWeight;
    } pots[] = {{48, 35, 50}, {27, 45, 155}};
    for (const auto& c : pots) {
        mApp->KillBoard();
        board = Belt(c.mMode, 1);
        Load(board, {});
        for (int column = 0; column < 9; ++column)
            board->AddPlant(column, 0, SEED_FLOWER_POT, SEED_NONE);
        // A row holds nine plants, so the tenth pot goes into the next one. With a limit of 35 and
        // a start of 50, ten pots give 50 - 49 * 10 / 35 = 36.
        board->AddPlant(0, 1, SEED_FLOWER_POT, SEED_NONE);
        EXPECT_EQ(Weights(board)[SEED_FLOWER_POT],
                  ZelAnimateCurve(0, c.mLimit, 10, c.mWeight, 1, CURVE_LINEAR))
            << "mode " << c.mMode;
    }
}

TEST_F(ChallengeConveyor, NoGraveBusterIsOfferedOnceThereIsOneForEveryGrave)
{
    Board* board = Belt(GAMEMODE_ADVENTURE, 20);
    Load(board, {});
    // Graves left by the level's set-up would raise the number of busters allowed, so they go
    // before the two known ones are added.
    RemoveGraves();
    board->AddAGraveStone(6, 1);
    board->AddAGraveStone(7, 3);
    const int graves = board->GetGraveStoneCount();
    ASSERT_EQ(graves, 2);
    // One buster for two graves leaves one grave uncovered, so the seed keeps some weight. The
    // second buster below brings the numbers level, and the weight drops to 0.
    std::vector<SeedType> busters(graves - 1, SEED_GRAVE_BUSTER);
    Load(board, busters);
    EXPECT_GT(Weights(board)[SEED_GRAVE_BUSTER], 0);
    busters.push_back(SEED_GRAVE_BUSTER);
    Load(board, busters);
    EXPECT_EQ(Weights(board)[SEED_GRAVE_BUSTER], 0);
    // Planted busters count as well.
    busters.pop_back();
    Load(board, busters);
    // One waiting and one planted again make two for two graves. The plant stands away from both
    // graves, so what matters is the total and not which grave it is on.
    board->AddPlant(0, 0, SEED_GRAVE_BUSTER, SEED_NONE);
    EXPECT_EQ(Weights(board)[SEED_GRAVE_BUSTER], 0);
}

TEST_F(ChallengeConveyor, TheFinalBossHoldsBackPultsUntilPotsStandEmpty)
{
    Board* board = Belt(GAMEMODE_ADVENTURE, 50);
    Load(board, {});
    const struct {
        int mEmptyPots;
        int mMelon;
        int mCabbage;
        int mKernel;
    } cases[] = {{0, 2, 2, 1}, {3, 3, 3, 1}, {6, 10, 10, 5}};
    // Kept outside the loop because the cases share one board: pots add up from 0 to 3 to 6. The
    // cases must therefore stay in rising order of mEmptyPots.
    int planted = 0;
    for (const auto& c : cases) {
        for (; planted < c.mEmptyPots; ++planted)
            board->AddPlant(planted, 0, SEED_FLOWER_POT, SEED_NONE);
        std::map<int, int> weights = Weights(board);
        EXPECT_EQ(weights[SEED_MELON_PULT], c.mMelon) << c.mEmptyPots << " empty pots";
        EXPECT_EQ(weights[SEED_CABBAGE_PULT], c.mCabbage) << c.mEmptyPots << " empty pots";
        EXPECT_EQ(weights[SEED_KERNEL_PULT], c.mKernel) << c.mEmptyPots << " empty pots";
        // The jalapeno's weight is the control: it stays the same while the pults' weights change
        // with the pots.
        EXPECT_EQ(weights[SEED_JALAPENO], 12);
    }
}

TEST_F(ChallengeConveyor, TheBeltStopsOnceTheAwardHasDropped)
{
    Board* board = Belt(GAMEMODE_ADVENTURE, 5);
    Load(board, {SEED_WALL_NUT});
    // Without the award this counter would bring a packet on the very next step, so ten quiet
    // steps show that the belt has really stopped.
    board->mChallenge->mConveyorBeltCounter = 1;
    board->mLevelAwardSpawned = true;
    // The seed bank has a counter of its own, separate from the challenge's. Both must hold still.
    const int slide = board->mSeedBank->mConveyorBeltCounter;
    for (int step = 0; step < 10; ++step)
        board->mChallenge->Update();
    EXPECT_EQ(Waiting(board), 1);
    EXPECT_EQ(board->mChallenge->mConveyorBeltCounter, 1);
    EXPECT_EQ(board->mSeedBank->mConveyorBeltCounter, slide);
}

TEST_F(ChallengeConveyor, TheShovelLevelOnlyEverBringsPeashooters)
{
    Board* board = Belt(46, 1);
    // The choice is random, so one pick would prove little. Emptying the belt each time puts the
    // new packet in slot 0, where it is checked.
    for (int pick = 0; pick < 20; ++pick) {
        Load(board, {});
        board->mChallenge->mConveyorBeltCounter = 1;
        board->mChallenge->Update();
        ASSERT_EQ(Waiting(board), 1);
        EXPECT_EQ(board->mSeedBank->mSeedPackets[0].mPacketType, SEED_PEASHOOTER);
    }
}

} // namespace
