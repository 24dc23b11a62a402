// Each zombie type's parts and health after set-up, walking across the board with and without
// the animation's ground track at the normal and the adaptive step rate, and the phase gate.
#include "tests/game/objects/BoardObjectsFixture.h"

namespace {

// Each health figure for the helm and the body is checked twice, as the current and as the maximum
// health, because a zombie fresh from set-up has lost none. The shield has only its current health
// checked. mPhase holds the phase as a plain number.
struct TypeCase {
    ZombieType mType;
    HelmType mHelm;
    int mHelmHealth;
    ShieldType mShield;
    int mShieldHealth;
    int mBodyHealth;
    int mPhase;
};

// The type is part of the row and nothing indexes this table by it, so rows may stand in any
// order. A part of type NONE goes with a health of 0. The newspaper zombie, for example, must come
// out with no helm, a shield of 150, a body of 270 and phase 29.
const TypeCase kCases[] = {
    {ZOMBIE_NORMAL, HELMTYPE_NONE, 0, SHIELDTYPE_NONE, 0, 270, 0},
    {ZOMBIE_CONEHEAD, HELMTYPE_TRAFFIC_CONE, 370, SHIELDTYPE_NONE, 0, 270, 0},
    {ZOMBIE_POLE_VAULTING, HELMTYPE_NONE, 0, SHIELDTYPE_NONE, 0, 500, 11},
    {ZOMBIE_BUCKETHEAD, HELMTYPE_BUCKET, 1100, SHIELDTYPE_NONE, 0, 270, 0},
    {ZOMBIE_NEWSPAPER, HELMTYPE_NONE, 0, SHIELDTYPE_NEWSPAPER, 150, 270, 29},
    {ZOMBIE_SCREEN_DOOR, HELMTYPE_NONE, 0, SHIELDTYPE_DOOR, 1100, 270, 0},
    {ZOMBIE_FOOTBALL, HELMTYPE_FOOTBALL, 1400, SHIELDTYPE_NONE, 0, 270, 0},
    {ZOMBIE_DANCING, HELMTYPE_NONE, 0, SHIELDTYPE_NONE, 0, 500, 40},
    {ZOMBIE_BACKUP_DANCER, HELMTYPE_NONE, 0, SHIELDTYPE_NONE, 0, 270, 44},
    {ZOMBIE_SNORKEL, HELMTYPE_NONE, 0, SHIELDTYPE_NONE, 0, 270, 57},
    {ZOMBIE_FROSTCART, HELMTYPE_NONE, 0, SHIELDTYPE_NONE, 0, 1350, 0},
    {ZOMBIE_BOBSLED_TEAM, HELMTYPE_BOBSLED, 300, SHIELDTYPE_NONE, 0, 270, 17},
    {ZOMBIE_DOLPHIN_RIDER, HELMTYPE_NONE, 0, SHIELDTYPE_NONE, 0, 500, 51},
    {ZOMBIE_JACK_IN_THE_BOX, HELMTYPE_NONE, 0, SHIELDTYPE_NONE, 0, 500, 15},
    {ZOMBIE_BALLOON, HELMTYPE_NONE, 0, SHIELDTYPE_NONE, 0, 270, 73},
    {ZOMBIE_DIGGER, HELMTYPE_DIGGER, 100, SHIELDTYPE_NONE, 0, 270, 32},
    {ZOMBIE_POGO, HELMTYPE_NONE, 0, SHIELDTYPE_NONE, 0, 500, 20},
    {ZOMBIE_YETI, HELMTYPE_NONE, 0, SHIELDTYPE_NONE, 0, 1350, 0},
    {ZOMBIE_LADDER, HELMTYPE_NONE, 0, SHIELDTYPE_LADDER, 500, 500, 76},
    {ZOMBIE_CATAPULT, HELMTYPE_NONE, 0, SHIELDTYPE_NONE, 0, 850, 0},
    {ZOMBIE_GARGANTUAR, HELMTYPE_NONE, 0, SHIELDTYPE_NONE, 0, 3000, 0},
    {ZOMBIE_REDEYED_GARGANTUAR, HELMTYPE_NONE, 0, SHIELDTYPE_NONE, 0, 6000, 0},
    {ZOMBIE_WALLNUT_HEAD, HELMTYPE_WALLNUT, 1100, SHIELDTYPE_NONE, 0, 270, 0},
    {ZOMBIE_JALAPENO_HEAD, HELMTYPE_NONE, 0, SHIELDTYPE_NONE, 0, 500, 0},
    {ZOMBIE_SQUASH_HEAD, HELMTYPE_NONE, 0, SHIELDTYPE_NONE, 0, 270, 92},
    {ZOMBIE_TALLNUT_HEAD, HELMTYPE_TALLNUT, 2200, SHIELDTYPE_NONE, 0, 270, 0},
};

} // namespace

using ZombieBehaviour = BoardObjectsFixture;

TEST_F(ZombieBehaviour, EveryTypeStartsWithItsPartsHealthAndAnimation)
{
    Board* board = MakeBoard();
    for (const TypeCase& c : kCases) {
        // Names the zombie in a failure message; the loop would otherwise not tell which row was
        // wrong.
        SCOPED_TRACE(gZombieDefs[c.mType].mZombieName);
        Zombie* zombie = board->mZombies.DataArrayAlloc();
        zombie->ZombieInitialize(1, c.mType, false, nullptr, 3);
        EXPECT_EQ(zombie->mHelmType, c.mHelm);
        EXPECT_EQ(zombie->mHelmHealth, c.mHelmHealth);
        EXPECT_EQ(zombie->mHelmMaxHealth, c.mHelmHealth);
        EXPECT_EQ(zombie->mShieldType, c.mShield);
        EXPECT_EQ(zombie->mShieldHealth, c.mShieldHealth);
        EXPECT_EQ(zombie->mBodyHealth, c.mBodyHealth);
        EXPECT_EQ(zombie->mBodyMaxHealth, c.mBodyHealth);
        EXPECT_EQ(zombie->mZombiePhase, c.mPhase);
        Reanimation* body = Reanim(zombie->mBodyReanimID);
        // The lines below read through the pointer, so a missing body animation ends the whole
        // test here and leaves the remaining types unchecked.
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->mReanimationType, gZombieDefs[c.mType].mReanimationType);
        EXPECT_TRUE(body->mIsAttachment);
        EXPECT_TRUE(zombie->mHasGroundTrack);
    }
}

TEST_F(ZombieBehaviour, AShieldGoesToItsOwnRenderGroup)
{
    Board* board = MakeBoard();
    Zombie* door = board->mZombies.DataArrayAlloc();
    door->ZombieInitialize(0, ZOMBIE_SCREEN_DOOR, false, nullptr, 1);
    Reanimation* body = Reanim(door->mBodyReanimID);
    ASSERT_NE(body, nullptr);
    // The door is a shield and its track is moved to group 1. The cone below is a helm, and its
    // track staying in group 0 shows that the move is not made for every worn part.
    EXPECT_EQ(body->GetTrackInstanceByName(TrackId("anim_screendoor"))->mRenderGroup, 1);
    Zombie* cone = board->mZombies.DataArrayAlloc();
    cone->ZombieInitialize(0, ZOMBIE_CONEHEAD, false, nullptr, 1);
    Reanimation* coneBody = Reanim(cone->mBodyReanimID);
    EXPECT_EQ(coneBody->GetTrackInstanceByName(TrackId("anim_cone"))->mRenderGroup, 0);
}

namespace {

// Runs a plain zombie for the given steps as the board would; returns the distance walked.
float Walk(Board* board, TurvApp* app, bool groundTrack, int steps)
{
    Zombie* zombie = board->mZombies.DataArrayAlloc();
    zombie->ZombieInitialize(2, ZOMBIE_NORMAL, false, nullptr, 1);
    // Replaces what set-up chose, and comes before UpdateAnimSpeed so that the speed is worked out
    // with the flag already in its final state.
    zombie->mHasGroundTrack = groundTrack;
    zombie->UpdateAnimSpeed();
    const float start = zombie->mPosX;
    // The number of normal frames one step stands for, handed to PostUpdate on each step. The rate
    // has to be chosen before Walk is called, since it is asked for only once.
    const int frames = app->GetAdaptiveFrames(1);
    for (int i = 0; i < steps; ++i) {
        zombie->Update();
        zombie->PostUpdate(frames);
    }
    // Zombies walk towards smaller x, so the start minus the end is positive for one that
    // advanced.
    const float walked = start - zombie->mPosX;
    zombie->mDead = true;
    // The result is counted in steps' worth of speed, not in board units: a zombie with a speed of
    // 0.25 that walked 75 gives 300. This lets walkers of different speeds be compared.
    return walked / zombie->mVelX;
}

} // namespace

TEST_F(ZombieBehaviour, APlainZombieWalksAtItsSpeedAtBothStepRates)
{
    Board* board = MakeBoard();
    mApp->mBoard = board;
    // Without the playing scene a zombie on the board does not move, as the last test in this file
    // shows, and every walk would come out as 0.
    mApp->mGameScene = SCENE_PLAYING;
    // 300 steps of 1/100 s: the zombie covers 300 x its speed.
    EXPECT_NEAR(Walk(board, mApp.get(), false, 300), 300.0f, 0.5f);
    // Along the ground track the pace follows the animation, the same at either rate.
    const float groundNormal = Walk(board, mApp.get(), true, 300);
    // This guards the last comparison. If the baseline were 0, the tolerance there would be 0 as
    // well, and a zombie that never moved would pass.
    EXPECT_GT(groundNormal, 0.0f);
    mApp->mGameMode = GAMEMODE_SURVIVAL_NORMAL_STAGE_1;
    mApp->mAdaptiveFrameRate = true;
    // If the switch had no effect, 100 steps would cover only about 100 times the speed, so the
    // test stops here rather than fail on misleading distances.
    ASSERT_TRUE(mApp->UseAdaptiveFrameRate());
    // 100 steps of 3/100 s cover the same ground as 300 normal steps.
    EXPECT_NEAR(Walk(board, mApp.get(), false, 100), 300.0f, 0.5f);
    // The tolerance is a share of the baseline because the distance along the ground track is not
    // known beforehand: a baseline of 280 would accept 238 to 322.
    EXPECT_NEAR(Walk(board, mApp.get(), true, 100), groundNormal, 0.15f * groundNormal);
    mApp->mBoard = nullptr;
}

TEST_F(ZombieBehaviour, OutsidePlayABoardZombieStandsStill)
{
    Board* board = MakeBoard();
    mApp->mGameScene = SCENE_ZOMBIES_WON;
    Zombie* zombie = board->mZombies.DataArrayAlloc();
    zombie->ZombieInitialize(0, ZOMBIE_NORMAL, false, nullptr, 1);
    const float x = zombie->mPosX;
    for (int i = 0; i < 50; ++i)
        zombie->Update();
    EXPECT_FLOAT_EQ(zombie->mPosX, x);
    // The same zombie walks as soon as the scene changes, which proves that the scene alone was
    // holding it.
    mApp->mGameScene = SCENE_PLAYING;
    zombie->Update();
    EXPECT_LT(zombie->mPosX, x);
    // Of the 51 updates only the last ran in play. Had the 50 before it counted too, the value
    // would be -51.
    EXPECT_EQ(zombie->mJustGotShotCounter, -1); // counts on below zero
}
