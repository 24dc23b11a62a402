// The pole vaulter's run, vault, landing and tall-nut stop, its climb where a ladder stands, the
// ladder zombie's placing, and the climb every zombie makes where a ladder stands.
#include "game/app/LayoutConstants.h"
#include "game/objects/GridItem.h"
#include "game/objects/ObjectEffects.h"
#include "game/objects/Plant.h"
#include "game/zombies/Zombie.h"
#include "tests/game/board/BoardFixture.h"

namespace {

class ZombieVaulters : public BoardFixture {
protected:
    Board* Playing(int level = 8)
    {
        Board* board = SetUp(0, level, 1);
        mApp->mGameScene = SCENE_PLAYING;
        return board;
    }
    // Sets both the float and the integer x after the zombie has joined the board. Leaving mX at
    // the spawn point would upset checks that use it, such as the jump distance below.
    Zombie* Walker(Board* board, ZombieType type, float x, int row = 2)
    {
        Zombie* zombie = board->AddZombieInRow(type, row, 1);
        zombie->mPosX = x;
        zombie->mX = int(x);
        return zombie;
    }
    Plant* NewPlant(Board* board, int col, SeedType seed, int row = 2)
    {
        return board->AddPlant(col, row, seed, SEED_NONE);
    }
    // A vaulter in the air over a plant, its jump played to the given time.
    Zombie* InTheAir(Board* board, Plant* plant, float animTime)
    {
        Zombie* vaulter = Walker(board, ZOMBIE_POLE_VAULTING, float(plant->mX));
        vaulter->mZombiePhase = ZPHASE_POLE_JUMP;
        vaulter->PlayZombieReanim(TrackId("anim_jump"), REANIM_PLAY_ONCE_AND_HOLD, 0, 24);
        // Only the time is set here. The loop count decides whether the jump has finished, so a
        // test that wants a landing also sets mLoopCount to 1.
        vaulter->BodyReanim()->mAnimTime = animTime;
        return vaulter;
    }
};

} // namespace

TEST_F(ZombieVaulters, AVaulterMeetingAPlantStartsAJumpThatCoversTheDistance)
{
    Board* board = Playing();
    Plant* nut = NewPlant(board, 5, SEED_WALL_NUT);
    Zombie* vaulter = Walker(board, ZOMBIE_POLE_VAULTING, float(nut->mX) + 60);
    ASSERT_EQ(vaulter->mZombiePhase, ZPHASE_POLE_RUN);
    // Checked first, so that a vaulter placed out of reach fails here and not as a missing jump.
    ASSERT_NE(vaulter->FindPlantTarget(Zombie::ZOMBIE_ATTACK_JUMP), nullptr);
    vaulter->UpdateZombiePolevaulter();
    EXPECT_EQ(vaulter->mZombiePhase, ZPHASE_POLE_JUMP);
    EXPECT_FALSE(vaulter->mHasObject);
    Reanimation* body = vaulter->BodyReanim();
    // Frames divided by the rate give the jump's length in seconds, and 100 steps make a second.
    // The speed spreads the distance to a point 80 right of the plant's x over those steps. Here
    // that is 60 - 80 = -20 pixels, so the speed is negative.
    const float steps = float(body->mFrameCount) / body->mAnimRate * 100;
    EXPECT_FLOAT_EQ(vaulter->mVelX, float(vaulter->mX - nut->mX - 80) / steps);
}

TEST_F(ZombieVaulters, AVaulterWithoutItsHeadOrOffTheGroundLooksForNothing)
{
    Board* board = Playing();
    Plant* nut = NewPlant(board, 5, SEED_WALL_NUT);
    for (ZombieHeight height : {ZHEIGHT_NORMAL, ZHEIGHT_CLIMBING}) {
        Zombie* vaulter = Walker(board, ZOMBIE_POLE_VAULTING, float(nut->mX) + 60);
        // The loop value picks the obstacle: with ZHEIGHT_NORMAL the vaulter is on the ground but
        // headless, and with ZHEIGHT_CLIMBING it has its head but is off the ground.
        vaulter->mHasHead = height != ZHEIGHT_NORMAL;
        vaulter->mZombieHeight = height;
        vaulter->UpdateZombiePolevaulter();
        EXPECT_EQ(vaulter->mZombiePhase, ZPHASE_POLE_RUN) << height;
        vaulter->DieNoLoot();
    }
}

TEST_F(ZombieVaulters, AJumpEndsInALandingOrOnATallNut)
{
    struct Case {
        SeedType seed;
        float animTime;
        bool played;
        int height;
        float landingFromPlant; // mPosX after the step, relative to the plant's x
    };
    // The heights are raw values: 0 is the normal one and 7 is falling. A tall-nut stops the jump
    // at time 0.65 but not yet at 0.5.
    const Case cases[] = {
        {SEED_TALL_NUT, 0.65f, false, 7, 0},  // stopped in mid-air
        {SEED_TALL_NUT, 0.5f, false, 0, 0},   // too early to be stopped
        {SEED_WALL_NUT, 0.65f, false, 0, 0},  // a wall-nut is vaulted
        {SEED_WALL_NUT, 1.0f, true, 0, -150}, // the jump played through
        {SEED_TALL_NUT, 0.7f, true, 7, -150}, // both at once
    };
    for (const Case& c : cases) {
        Board* board = Playing();
        Plant* plant = NewPlant(board, 5, c.seed);
        Zombie* vaulter = InTheAir(board, plant, c.animTime);
        // The start is 30 right of the plant, so that being moved to the plant's x can be told
        // from not being moved at all.
        vaulter->mPosX = float(plant->mX) + 30;
        if (c.played)
            vaulter->BodyReanim()->mLoopCount = 1;
        const bool landed = c.played || c.height == 7;
        vaulter->UpdateZombiePolevaulter();
        // Phase 12 is the jump still going on and 13 is the walk after it.
        EXPECT_EQ(vaulter->mZombiePhase, landed ? 13 : 12) << c.seed << " " << c.animTime;
        EXPECT_EQ(vaulter->mZombieHeight, c.height) << c.seed << " " << c.animTime;
        if (landed) {
            // A finished jump moves the vaulter 150 to the left, so over a wall-nut it ends at 30
            // - 150 = -120 from the plant. A tall-nut first puts it at the plant's x, dropping the
            // 30. When both happen in one step it ends at 0 - 150 = -150.
            EXPECT_FLOAT_EQ(vaulter->mPosX,
                            float(plant->mX) + c.landingFromPlant + (c.height == 7 ? 0.0f : 30.0f));
            EXPECT_EQ(vaulter->mX, int(vaulter->mPosX));
        }
        mApp->KillBoard();
    }
}

TEST_F(ZombieVaulters, OnBowlingLevelsTheVaultCoversNoDistanceAndLandsOnTheBoard)
{
    Board* board = Playing(5);
    ASSERT_TRUE(mApp->IsWallnutBowlingLevel());
    Plant* nut = NewPlant(board, 0, SEED_WALL_NUT);
    Zombie* vaulter = Walker(board, ZOMBIE_POLE_VAULTING, float(nut->mX) + 60);
    ASSERT_EQ(vaulter->FindPlantTarget(Zombie::ZOMBIE_ATTACK_JUMP), nut);
    vaulter->UpdateZombiePolevaulter();
    ASSERT_EQ(vaulter->mZombiePhase, ZPHASE_POLE_JUMP);
    EXPECT_FLOAT_EQ(vaulter->mVelX, 0);
    vaulter->mZombiePhase = ZPHASE_POLE_JUMP;
    vaulter->PlayZombieReanim(TrackId("anim_jump"), REANIM_PLAY_ONCE_AND_HOLD, 0, 24);
    // A loop count of 1 stands for a jump played to its end, so the next update is the landing.
    vaulter->BodyReanim()->mLoopCount = 1;
    vaulter->mPosX = float(Kova::BOARD_EXTRA_ROOM);
    vaulter->UpdateZombiePolevaulter();
    EXPECT_EQ(vaulter->mZombiePhase, ZPHASE_POLE_WALK);
    // The usual 150 pixels would carry the vaulter far past the left edge. The landing is held at
    // 21 left of BOARD_EXTRA_ROOM instead.
    EXPECT_FLOAT_EQ(vaulter->mPosX, float(Kova::BOARD_EXTRA_ROOM - 21));
}

TEST_F(ZombieVaulters, AVaulterClimbsALadderedPlantOnceItIsCloseEnough)
{
    Board* board = Playing();
    Plant* nut = NewPlant(board, 5, SEED_WALL_NUT);
    board->AddALadder(5, 2);
    const int cellX = board->GridToPixelX(5, 2);
    // At exactly 40 from the cell the plant is already a target, but the vaulter neither jumps nor
    // climbs. At 39, below, it climbs, so the limit is strict.
    Zombie* vaulter = Walker(board, ZOMBIE_POLE_VAULTING, float(cellX) + 40);
    ASSERT_EQ(vaulter->FindPlantTarget(Zombie::ZOMBIE_ATTACK_JUMP), nut);
    vaulter->UpdateZombiePolevaulter();
    EXPECT_EQ(vaulter->mZombieHeight, ZHEIGHT_NORMAL);
    vaulter->mPosX = float(cellX) + 39;
    vaulter->UpdateZombiePolevaulter();
    // The phase is still the run, so the vaulter goes up the ladder without using its jump.
    EXPECT_EQ(vaulter->mZombiePhase, ZPHASE_POLE_RUN);
    EXPECT_EQ(vaulter->mZombieHeight, ZHEIGHT_CLIMBING);
    EXPECT_EQ(vaulter->mUseLadderCol, 5);
}

TEST_F(ZombieVaulters, TheLadderZombiePlacesItsLadderOnlyWhenItCan)
{
    struct Case {
        const char* what;
        bool hypnotised;
        bool headless;
        bool dying;
        bool places;
    };
    // Each failing row changes one condition from the row that works, so each is shown to stop the
    // placing by itself.
    const Case cases[] = {
        {"able", false, false, false, true},
        {"hypnotised", true, false, false, false},
        {"headless", false, true, false, false},
        {"dying", false, false, true, false},
    };
    for (const Case& c : cases) {
        Board* board = Playing();
        Plant* nut = NewPlant(board, 5, SEED_WALL_NUT);
        Zombie* zombie = Walker(board, ZOMBIE_LADDER, float(nut->mX) + 20);
        ASSERT_EQ(zombie->mZombiePhase, ZPHASE_LADDER_CARRY);
        zombie->mMindControlled = c.hypnotised;
        zombie->mHasHead = !c.headless;
        if (c.dying)
            zombie->mZombiePhase = ZPHASE_DYING;
        zombie->UpdateLadder();
        EXPECT_EQ(zombie->mZombiePhase == ZPHASE_LADDER_PLACE, c.places) << c.what;
        if (c.places) {
            // Marks the placing animation as played through. The next update puts the ladder on
            // the plant's cell and sends the zombie up it. The ladder was also its shield, so the
            // shield type must be cleared.
            zombie->BodyReanim()->mLoopCount = 1;
            zombie->UpdateLadder();
            EXPECT_NE(board->GetLadderAt(5, 2), nullptr);
            EXPECT_EQ(zombie->mZombieHeight, ZHEIGHT_CLIMBING);
            EXPECT_EQ(zombie->mUseLadderCol, 5);
            EXPECT_EQ(zombie->mShieldType, SHIELDTYPE_NONE);
            EXPECT_EQ(zombie->mZombiePhase, ZPHASE_NORMAL);
        }
        mApp->KillBoard();
    }
}

TEST_F(ZombieVaulters, APlantGoneWhileTheLadderIsPlacedSendsTheZombieOn)
{
    Board* board = Playing();
    Plant* nut = NewPlant(board, 5, SEED_WALL_NUT);
    Zombie* zombie = Walker(board, ZOMBIE_LADDER, float(nut->mX) + 20);
    zombie->UpdateLadder();
    ASSERT_EQ(zombie->mZombiePhase, ZPHASE_LADDER_PLACE);
    // The plant dies between the start of the placing and its end, so the target has to be looked
    // up again when the animation finishes. Without one the zombie keeps its ladder and goes back
    // to carrying it.
    nut->Die();
    zombie->BodyReanim()->mLoopCount = 1;
    zombie->UpdateLadder();
    EXPECT_EQ(zombie->mZombiePhase, ZPHASE_LADDER_CARRY);
    EXPECT_EQ(board->GetLadderAt(5, 2), nullptr);
    EXPECT_EQ(zombie->mShieldType, SHIELDTYPE_LADDER);
}

TEST_F(ZombieVaulters, AClimberRisesToTheTopAndFallsWhenItsLadderGoes)
{
    struct Case {
        bool highGround;
        float altitude;
        bool ladder;
        int height;
    };
    // Height 6 is still climbing and 7 is falling. A step adds 0.8, so 89.5 becomes 90.3, which is
    // past the top on plain ground but not on high ground. There 119.5 + 0.8 = 120.3 is past it.
    // The last row is far below the top and falls only because no ladder stands there.
    const Case cases[] = {
        {false, 10, true, 6},    {false, 89.5f, true, 7}, {true, 89.5f, true, 6},
        {true, 119.5f, true, 7}, {false, 10, false, 7},
    };
    for (const Case& c : cases) {
        Board* board = Playing();
        const int cellX = board->GridToPixelX(5, 2);
        if (c.ladder)
            board->AddALadder(5, 2);
        Zombie* zombie = Walker(board, ZOMBIE_NORMAL, float(cellX));
        zombie->mZombieHeight = ZHEIGHT_CLIMBING;
        zombie->mOnHighGround = c.highGround;
        zombie->mAltitude = c.altitude;
        zombie->mVelX = 0.2f;
        zombie->UpdateClimbingLadder();
        EXPECT_EQ(zombie->mZombieHeight, c.height) << c.altitude;
        if (c.ladder) {
            EXPECT_FLOAT_EQ(zombie->mAltitude, c.altitude + 0.8f);
            // The zombie moves 0.5 to the left although its speed is 0.2, so the sideways step on
            // a ladder is not simply mVelX.
            EXPECT_FLOAT_EQ(zombie->mPosX, float(cellX) - 0.5f);
        }
        mApp->KillBoard();
    }
}
