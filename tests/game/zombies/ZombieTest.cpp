// A zombie of every type after the common set-up, and the queries on a live zombie: board
// membership, damage stages, immobility, fire resistance, lost parts, direction and shadow.
#include "tests/game/objects/BoardObjectsFixture.h"

namespace {

// Takes a zombie from the pool without ZombieInitialize, so no board is needed. Only the type and
// an ordinary wave are set; a test has to set whatever other fields its query reads.
Zombie* Fresh(ZelLib::DataArray<Zombie>& pool, ZombieType type)
{
    Zombie* zombie = pool.DataArrayAlloc();
    zombie->mZombieType = type;
    zombie->mFromWave = 1;
    return zombie;
}

} // namespace

using ZombieSetUp = BoardObjectsFixture;

TEST_F(ZombieSetUp, PlainTypesOnTheBoardTakeTheCommonValues)
{
    Board* board = MakeBoard();
    // The types without per-type changes beyond the plain body.
    for (int i : {int(ZOMBIE_NORMAL), int(ZOMBIE_DUCKY_TUBE), int(ZOMBIE_NORMAL)}) {
        ZombieType type = ZombieType(i);
        // Keeps the row within 0 to 4 whatever the type's number is.
        const int row = i % 5;
        Zombie* zombie = board->mZombies.DataArrayAlloc();
        zombie->ZombieInitialize(row, type, i % 2 == 0, nullptr, 3);
        SCOPED_TRACE(gZombieDefs[i].mZombieName);
        EXPECT_EQ(zombie->mZombieType, type);
        EXPECT_EQ(zombie->mRow, row);
        EXPECT_EQ(zombie->mFromWave, 3);
        EXPECT_EQ(zombie->mVariant, i % 2 == 0);
        // The start is drawn at random from a 40 pixel span, so the test checks limits and not one
        // value.
        EXPECT_GE(zombie->mPosX, 900.0f);
        EXPECT_LT(zombie->mPosX, 940.0f);
        // The row height is taken before the type is set, so it is the plain zombie's for all.
        EXPECT_FLOAT_EQ(zombie->mPosY, board->GetPosYBasedOnRow(zombie->mPosX + 40, row) - 30);
        // The integer position is the float one cut to whole pixels, and it has to agree with it
        // right after the set-up.
        EXPECT_EQ(zombie->mX, int(zombie->mPosX));
        EXPECT_EQ(zombie->mY, int(zombie->mPosY));
        EXPECT_EQ(zombie->mWidth, 120);
        EXPECT_EQ(zombie->mHeight, 120);
        EXPECT_GT(zombie->mVelX, 0.2f);
        EXPECT_LT(zombie->mVelX, 0.95f);
        EXPECT_GE(zombie->mGroanCounter, 400);
        EXPECT_LE(zombie->mGroanCounter, 500);
        EXPECT_EQ(zombie->mBodyHealth, 270);
        EXPECT_EQ(zombie->mBodyMaxHealth, 270);
        EXPECT_EQ(zombie->mHelmMaxHealth, 0);
        EXPECT_EQ(zombie->mZombieFade, -1);
        // Columns and rows count from 0, so "none" has to be -1. A zero here would name a real
        // column or row.
        EXPECT_EQ(zombie->mUseLadderCol, -1);
        EXPECT_EQ(zombie->mTargetCol, -1);
        EXPECT_EQ(zombie->mTargetRow, -1);
        EXPECT_EQ(zombie->mBossBungeeCounter, -1);
        EXPECT_EQ(zombie->mFireballRow, -1);
        EXPECT_EQ(zombie->mUnreadMark, -1);
        EXPECT_FLOAT_EQ(zombie->mScaleZombie, 1.0f);
        EXPECT_TRUE(zombie->mHasHead);
        EXPECT_TRUE(zombie->mHasArm);
        EXPECT_EQ(zombie->mZombieRect.mX, 36);
        EXPECT_EQ(zombie->mZombieRect.mHeight, 115);
        EXPECT_EQ(zombie->mZombieAttackRect.mWidth, 50); // the plain body's reach
        EXPECT_EQ(zombie->mRenderOrder, Board::MakeRenderOrder(303000, row, 4));
        EXPECT_EQ(zombie->mUnusedPair[0], 0);
        EXPECT_TRUE(zombie->IsOnBoard());
        EXPECT_FALSE(zombie->IsDeadOrDying());
    }
}

TEST_F(ZombieSetUp, AFlagWavesZombiesStartFurtherOffButTheFlagBearerAtItsPost)
{
    Board* board = MakeBoard();
    // The rows below rely on wave 9 being a flag wave, so this is checked before any start
    // position is.
    ASSERT_TRUE(board->IsFlagWave(9));
    struct Case {
        ZombieType type;
        int wave;
        float low, high;
    };
    // A flag wave moves the start 40 pixels to the right, from 900..940 to 940..980. The flag
    // bearer is exempt and stays within half a pixel of 900, and the negative wave -2 gets the
    // ordinary span.
    for (const Case& c : {Case{ZOMBIE_NORMAL, 8, 900, 940}, Case{ZOMBIE_NORMAL, 9, 940, 980},
                          Case{ZOMBIE_NORMAL, 19, 940, 980}, Case{ZOMBIE_NORMAL, -2, 900, 940},
                          Case{ZOMBIE_FLAG, 9, 900, 900.5f}}) {
        SCOPED_TRACE(testing::Message() << gZombieDefs[c.type].mZombieName << " wave " << c.wave);
        // The start is random, so one zombie could fall inside the span by luck. Twenty draws make
        // a wrong span likely to show.
        for (int i = 0; i < 20; ++i) {
            Zombie* zombie = board->mZombies.DataArrayAlloc();
            zombie->ZombieInitialize(1, c.type, false, nullptr, c.wave);
            EXPECT_GE(zombie->mPosX, c.low);
            EXPECT_LT(zombie->mPosX, c.high);
        }
    }
}

TEST_F(ZombieSetUp, SpeedsByTypeAndTheAlmanacsZombie)
{
    MakeBoard();
    ZelLib::DataArray<Zombie>& pool = mBoard->mZombies;
    for (ZombieType type : {ZOMBIE_FLAG, ZOMBIE_BACKUP_DANCER, ZOMBIE_POGO}) {
        Zombie* zombie = pool.DataArrayAlloc();
        zombie->ZombieInitialize(0, type, false, nullptr, 1);
        // These types have a fixed speed, so an exact comparison works. The football zombie below
        // draws its speed from a narrow span and needs limits.
        EXPECT_FLOAT_EQ(zombie->mVelX, 0.45f);
    }
    Zombie* yeti = pool.DataArrayAlloc();
    yeti->ZombieInitialize(0, ZOMBIE_YETI, false, nullptr, 1);
    EXPECT_FLOAT_EQ(yeti->mVelX, 0.4f);
    Zombie* football = pool.DataArrayAlloc();
    football->ZombieInitialize(0, ZOMBIE_FOOTBALL, false, nullptr, 1);
    EXPECT_GE(football->mVelX, 0.66f);
    EXPECT_LE(football->mVelX, 0.68f);
    Zombie* plain = pool.DataArrayAlloc();
    plain->ZombieInitialize(0, ZOMBIE_NORMAL, false, nullptr, 1);
    // The plain zombie's speed is random, so the expected value follows from the speed it got:
    // 0.25 would give 12 ticks per frame and 0.5 would give 15.
    EXPECT_EQ(plain->mAnimTicksPerFrame, plain->mVelX < 0.3f ? 12 : 15);
    Zombie* almanac = pool.DataArrayAlloc();
    almanac->ZombieInitialize(2, ZOMBIE_NORMAL, false, nullptr, Zombie::kFromWaveAlmanac);
    EXPECT_FALSE(almanac->IsOnBoard());
    // The zombie is set up in row 2, yet its height stays 0: an almanac zombie is not placed by
    // the board's rows.
    EXPECT_FLOAT_EQ(almanac->mPosY, 0);
}

TEST(ZombieQueries, BoardMembershipFlightDeathAndImmobility)
{
    ZelLib::DataArray<Zombie> pool;
    pool.DataArrayInitialize(8, "zombies");
    Zombie* zombie = Fresh(pool, ZOMBIE_BALLOON);
    // Being off the board depends on particular wave values and not on the sign: -2 and -3 are off
    // it, while -4 below is on it.
    for (int wave : {-2, -3}) {
        zombie->mFromWave = wave;
        EXPECT_FALSE(zombie->IsOnBoard());
    }
    zombie->mFromWave = -4;
    EXPECT_TRUE(zombie->IsOnBoard());
    for (ZombiePhase phase : {ZPHASE_BALLOON_FLY, ZPHASE_BALLOON_POP}) {
        zombie->mZombiePhase = phase;
        EXPECT_TRUE(zombie->IsFlying());
    }
    // The type is still the balloon zombie, so flight depends on the phase and ends when it walks.
    zombie->mZombiePhase = ZPHASE_BALLOON_WALK;
    EXPECT_FALSE(zombie->IsFlying());
    for (ZombiePhase phase : {ZPHASE_DYING, ZPHASE_BURNT, ZPHASE_MOWED}) {
        zombie->mZombiePhase = phase;
        EXPECT_TRUE(zombie->IsDeadOrDying());
    }
    zombie->mZombiePhase = ZPHASE_NORMAL;
    EXPECT_FALSE(zombie->IsDeadOrDying());
    // The phase is back to normal here, so mDead alone must make the answer true.
    zombie->mDead = true;
    EXPECT_TRUE(zombie->IsDeadOrDying());
    EXPECT_FALSE(zombie->IsImmobilizied());
    zombie->mIceTrapCounter = 1;
    EXPECT_TRUE(zombie->IsImmobilizied());
    // The ice is cleared before the butter is set, so that each counter is shown to be enough by
    // itself.
    zombie->mIceTrapCounter = 0;
    zombie->mButteredCounter = 1;
    EXPECT_TRUE(zombie->IsImmobilizied());
}

TEST(ZombieQueries, DamageStagesOfBodyHelmetAndBoss)
{
    ZelLib::DataArray<Zombie> pool;
    pool.DataArrayInitialize(4, "zombies");
    Zombie* zombie = Fresh(pool, ZOMBIE_NORMAL);
    zombie->mBodyMaxHealth = 270;
    struct Stage {
        int health, index;
    };
    // The limits are thirds of the maximum, and a value on the limit belongs to the less damaged
    // stage. Of 270, 180 is still stage 0 and 179 is stage 1; 90 is stage 1 and 89 is stage 2.
    // Health below zero stays at stage 2.
    for (Stage s :
         {Stage{270, 0}, Stage{180, 0}, Stage{179, 1}, Stage{90, 1}, Stage{89, 2}, Stage{-5, 2}}) {
        zombie->mBodyHealth = s.health;
        EXPECT_EQ(zombie->GetBodyDamageIndex(), s.index) << s.health;
    }
    zombie->mHelmMaxHealth = 1100;
    // Two thirds of 1100 is 733.33, yet 733 still counts as undamaged. The limit is therefore cut
    // to a whole number before it is compared.
    zombie->mHelmHealth = 733;
    EXPECT_EQ(zombie->GetHelmDamageIndex(), 0);
    zombie->mHelmHealth = 732;
    EXPECT_EQ(zombie->GetHelmDamageIndex(), 1);
    zombie->mShieldMaxHealth = 150;
    // A third of 150 is 50, so 49 is just inside the last stage.
    zombie->mShieldHealth = 49;
    EXPECT_EQ(zombie->GetShieldDamageIndex(), 2);
    Zombie* boss = Fresh(pool, ZOMBIE_BOSS);
    boss->mBodyMaxHealth = 40000;
    // The boss does not use thirds. Its stages change below four fifths (32000 of 40000) and below
    // half (20000).
    for (Stage s :
         {Stage{40000, 0}, Stage{32000, 0}, Stage{31999, 1}, Stage{20000, 1}, Stage{19999, 2}}) {
        boss->mBodyHealth = s.health;
        EXPECT_EQ(boss->GetBodyDamageIndex(), s.index) << s.health;
    }
}

TEST(ZombieQueries, FireLostPartsDirectionAndShadowByType)
{
    ZelLib::DataArray<Zombie> pool;
    // Nothing is freed during the test. Besides one zombie per type it takes 18 more slots, seven
    // for the named zombies and eleven for the phases at the end, so the pool must hold
    // NUM_ZOMBIE_TYPES + 18.
    pool.DataArrayInitialize(64, "zombies");
    for (int i = 0; i < NUM_ZOMBIE_TYPES; ++i) {
        Zombie* zombie = Fresh(pool, ZombieType(i));
        const bool vehicle = i == ZOMBIE_CATAPULT || i == ZOMBIE_FROSTCART;
        EXPECT_EQ(zombie->IsFireResistant(), vehicle) << i;
        const bool keepsParts = i != ZOMBIE_FROSTCART && i != ZOMBIE_BUNGEE &&
                                i != ZOMBIE_CATAPULT && i != ZOMBIE_GARGANTUAR &&
                                i != ZOMBIE_REDEYED_GARGANTUAR && i != ZOMBIE_BOSS;
        EXPECT_EQ(zombie->CanLoseBodyParts(), keepsParts) << i;
        EXPECT_EQ(zombie->HasShadow(), !vehicle && i != ZOMBIE_BOSS) << i;
        EXPECT_EQ(zombie->IsWalkingBackwards(), i == ZOMBIE_YETI) << i; // a yeti without its object
    }
    Zombie* door = Fresh(pool, ZOMBIE_SCREEN_DOOR);
    door->mShieldType = SHIELDTYPE_DOOR;
    EXPECT_TRUE(door->IsFireResistant());
    Zombie* sled = Fresh(pool, ZOMBIE_BOBSLED_TEAM);
    // Any follower ID gives the team its sled. The loop above found that the same type without
    // followers can lose parts, so the sled is what prevents it.
    sled->mFollowerZombieID[0] = 0x10001;
    EXPECT_TRUE(sled->IsBobsledTeamWithSled());
    EXPECT_FALSE(sled->CanLoseBodyParts());
    Zombie* digger = Fresh(pool, ZOMBIE_DIGGER);
    // A dizzy digger walks backwards even without its object. In another phase the object decides,
    // as the two burnt checks below show.
    digger->mZombiePhase = ZPHASE_DIGGER_DIZZY;
    EXPECT_TRUE(digger->IsWalkingBackwards());
    digger->mZombiePhase = ZPHASE_BURNT;
    EXPECT_FALSE(digger->IsWalkingBackwards());
    digger->mHasObject = true;
    EXPECT_TRUE(digger->IsWalkingBackwards());
    Zombie* yeti = Fresh(pool, ZOMBIE_YETI);
    EXPECT_TRUE(yeti->IsWalkingBackwards());
    // The yeti is the reverse of the digger: it walks forwards while it has its object. Mind
    // control then turns the answer round again.
    yeti->mHasObject = true;
    EXPECT_FALSE(yeti->IsWalkingBackwards());
    yeti->mMindControlled = true;
    EXPECT_TRUE(yeti->IsWalkingBackwards());
    Zombie* swimmer = Fresh(pool, ZOMBIE_NORMAL);
    swimmer->mZombieHeight = ZHEIGHT_FISHGRAVE;
    // For a swimmer mVelZ is the heading, with 0 pointing right. An angle of 3.0 is close to pi
    // and points left, the usual way for a zombie; 5.0 is past three quarters of a turn and points
    // right again, which counts as backwards.
    swimmer->mVelZ = 3.0f;
    EXPECT_FALSE(swimmer->IsWalkingBackwards());
    EXPECT_FALSE(swimmer->CanLoseBodyParts());
    swimmer->mVelZ = 5.0f;
    EXPECT_TRUE(swimmer->IsWalkingBackwards());
    Zombie* bungee = Fresh(pool, ZOMBIE_BUNGEE);
    EXPECT_TRUE(bungee->HasShadow());
    bungee->mHitUmbrella = true;
    EXPECT_FALSE(bungee->HasShadow());
    Zombie* diving = Fresh(pool, ZOMBIE_SNORKEL);
    diving->mInPool = true;
    EXPECT_FALSE(diving->HasShadow());
    for (ZombiePhase phase :
         {ZPHASE_DYING, ZPHASE_POLE_JUMP, ZPHASE_RISE, ZPHASE_BOBSLED_RIDE, ZPHASE_DIGGER_DIG,
          ZPHASE_DIGGER_DRILL, ZPHASE_DIGGER_AXE_LOST, ZPHASE_DIGGER_LANDING, ZPHASE_BACKUP_RISE,
          ZPHASE_DOLPHIN_INTO_POOL, ZPHASE_SNORKEL_INTO_POOL}) {
        // Every phase gets a new plain zombie, a type that has a shadow in the loop above, so the
        // phase alone must take it away.
        Zombie* zombie = Fresh(pool, ZOMBIE_NORMAL);
        zombie->mZombiePhase = phase;
        EXPECT_FALSE(zombie->HasShadow()) << phase;
    }
}

TEST_F(ZombieSetUp, ShadowsAndYuckyFacesInTheirModes)
{
    Board* board = MakeBoard();
    Zombie* zombie = board->mZombies.DataArrayAlloc();
    zombie->ZombieInitialize(1, ZOMBIE_NEWSPAPER, false, nullptr, 1);
    EXPECT_TRUE(zombie->HasYuckyFaceImage());
    // Future mode is switched on with the zombie already set up, so the face image is decided at
    // each query and not stored at set-up.
    board->mFutureMode = true;
    EXPECT_FALSE(zombie->HasYuckyFaceImage());
    mApp->mGameMode = GAMEMODE_CHALLENGE_FISHGRAVE;
    EXPECT_FALSE(zombie->HasShadow());
    mApp->mGameMode = GAMEMODE_CHALLENGE_INVISIGHOUL;
    EXPECT_FALSE(zombie->HasShadow());
    // The game mode is still the one that hid the shadow. The almanac wave overrides it, so an
    // almanac zombie keeps its shadow in that mode.
    zombie->mFromWave = Zombie::kFromWaveAlmanac;
    EXPECT_TRUE(zombie->HasShadow());
}
