// Hits on zombies: which attacks reach a zombie, what each layer absorbs and passes on, the
// flashes, the parts that fall off at their thresholds and the pieces that fly.
#include "tests/game/zombies/ZombieCombatFixture.h"

using ZombieDamage = ZombieCombatFixture;

namespace {

// Negative because 0 is a real value here: it would mean a layer already used up.
constexpr int kNoChange = -1;

// One hit on a new zombie: the health to set beforehand, the hit itself, and what each layer must
// hold afterwards. A zombie that lacks a layer has 0 expected for it.
struct LayerCase {
    const char* mName;
    ZombieType mType;
    int mHelmBefore; // kNoChange keeps the type's own
    int mShieldBefore;
    int mDamage;
    // Zero is an ordinary pea, which the outer layer has to absorb first; the other flags change
    // which layers are struck.
    unsigned mFlags;
    int mHelmAfter;
    int mShieldAfter;
    int mBodyAfter;
};

// Bodies start at 270 in these rows. A cone with 10 left takes 10 of a 20 pea and the body takes
// the other 10, giving 260. A splash of 80 strikes door and body in full: 1100 to 1020 and 270 to
// 190. A bite of 50 goes past the door, giving 220, but a helmet still stops one: 1400 to 1360.
// The explosion's surplus ends at 0, not below.
const LayerCase kLayerCases[] = {
    {"pea on a worn cone", ZOMBIE_CONEHEAD, 10, kNoChange, 20, 0, 0, 0, 260},
    {"pea on a bucket", ZOMBIE_BUCKETHEAD, kNoChange, kNoChange, 20, 0, 1080, 0, 270},
    {"pea on a door", ZOMBIE_SCREEN_DOOR, kNoChange, kNoChange, 20, 0, 0, 1080, 270},
    {"splash on a door", ZOMBIE_SCREEN_DOOR, kNoChange, kNoChange, 80, DAMAGE_SPLASH, 0, 1020, 190},
    {"bite on a door", ZOMBIE_SCREEN_DOOR, kNoChange, kNoChange, 50, DAMAGE_BITE, 0, 1100, 220},
    {"pea through a worn door", ZOMBIE_SCREEN_DOOR, kNoChange, 10, 30, 0, 0, 0, 250},
    {"pea through a worn newspaper", ZOMBIE_NEWSPAPER, kNoChange, 5, 20, 0, 0, 0, 255},
    {"bite on a football helmet", ZOMBIE_FOOTBALL, kNoChange, kNoChange, 40, DAMAGE_BITE, 1360, 0,
     270},
    {"pea on a plain zombie", ZOMBIE_NORMAL, kNoChange, kNoChange, 20, 0, 0, 0, 250},
    {"explosion on a cone zombie", ZOMBIE_CONEHEAD, kNoChange, kNoChange, 1800, DAMAGE_EXPLOSION, 0,
     0, 0},
};

} // namespace

TEST_F(ZombieDamage, EachLayerAbsorbsWhatItHoldsAndPassesTheRest)
{
    for (const LayerCase& c : kLayerCases) {
        SCOPED_TRACE(c.mName);
        Zombie* zombie = AddZombie(c.mType);
        // Set after creation, which has already given the zombie its type's full layers.
        if (c.mHelmBefore != kNoChange)
            zombie->mHelmHealth = c.mHelmBefore;
        if (c.mShieldBefore != kNoChange)
            zombie->mShieldHealth = c.mShieldBefore;
        zombie->TakeDamage(c.mDamage, c.mFlags, false);
        EXPECT_EQ(zombie->mHelmHealth, c.mHelmAfter);
        EXPECT_EQ(zombie->mShieldHealth, c.mShieldAfter);
        EXPECT_EQ(zombie->mBodyHealth, c.mBodyAfter);
        // A used-up layer is gone for good.
        if (c.mHelmAfter == 0) {
            EXPECT_EQ(zombie->mHelmType, HELMTYPE_NONE);
        }
        // Health 0 and type NONE must go together, also for zombies that never carried the layer.
        if (c.mShieldAfter == 0) {
            EXPECT_EQ(zombie->mShieldType, SHIELDTYPE_NONE);
        }
        zombie->DieNoLoot();
    }
}

TEST_F(ZombieDamage, HitsFlashTheLayerTheyStrikeUnlessSilent)
{
    Zombie* door = AddZombie(ZOMBIE_SCREEN_DOOR);
    // A value no hit would leave behind, so a reset to 0 can be told from a counter that was not
    // touched.
    door->mJustGotShotCounter = -40;
    door->TakeDamage(20, 0, false);
    EXPECT_EQ(door->mShieldJustGotShotCounter, 25);
    EXPECT_EQ(door->mShieldRecoilCounter, 12);
    EXPECT_EQ(door->mJustGotShotCounter, 0); // the time since the last hit starts again

    Zombie* bitten = AddZombie(ZOMBIE_SCREEN_DOOR);
    bitten->mJustGotShotCounter = -40;
    // The bite passes the door, so the door neither flashes nor recoils. The body is hurt without
    // a flash too, and its counter keeps the -40.
    bitten->TakeDamage(20, DAMAGE_BITE, false);
    EXPECT_EQ(bitten->mShieldJustGotShotCounter, 0);
    EXPECT_EQ(bitten->mShieldRecoilCounter, 0);
    EXPECT_EQ(bitten->mJustGotShotCounter, -40);

    Zombie* splashed = AddZombie(ZOMBIE_SCREEN_DOOR);
    splashed->TakeDamage(20, DAMAGE_SPLASH, false);
    EXPECT_EQ(splashed->mShieldJustGotShotCounter, 25);
    // A splash lights the door up but does not push it back as a pea does.
    EXPECT_EQ(splashed->mShieldRecoilCounter, 0);
    EXPECT_EQ(splashed->mJustGotShotCounter, 25); // the body took the splash as well

    Zombie* cone = AddZombie(ZOMBIE_CONEHEAD);
    cone->TakeDamage(20, 0, false);
    // A helmet has no flash counter of its own; a hit on it uses the body's.
    EXPECT_EQ(cone->mJustGotShotCounter, 25);
}

TEST_F(ZombieDamage, ChillingHitsOnHelmetOrBodyChillButNotThroughAShieldAlone)
{
    Zombie* bucket = AddZombie(ZOMBIE_BUCKETHEAD);
    bucket->TakeDamage(20, DAMAGE_CHILL, false);
    EXPECT_EQ(bucket->mChilledCounter, 1000);
    Zombie* plain = AddZombie(ZOMBIE_NORMAL);
    plain->TakeDamage(20, DAMAGE_CHILL, false);
    EXPECT_EQ(plain->mChilledCounter, 1000);
    Zombie* door = AddZombie(ZOMBIE_SCREEN_DOOR);
    // The door takes the whole 20, so nothing reaches the body and the chill is lost with it.
    door->TakeDamage(20, DAMAGE_CHILL, false);
    EXPECT_EQ(door->mChilledCounter, 0);
}

TEST_F(ZombieDamage, ThePlainZombieLosesItsArmBelowTwoThirdsAndItsHeadBelowOneThird)
{
    Zombie* zombie = AddZombie(ZOMBIE_NORMAL);
    // Drop anything started earlier, so that later calls list only the pieces of the hits between
    // them.
    NewPieces();
    // Two thirds of 270 is 180. The hits go to 181 and then 179, one on each side of it.
    zombie->TakeDamage(89, 0, false); // 181
    EXPECT_TRUE(zombie->mHasArm);
    zombie->TakeDamage(2, 0, false); // 179
    EXPECT_FALSE(zombie->mHasArm);
    // Render group -1 hides a track, so the hand is no longer drawn on the zombie while its piece
    // flies.
    EXPECT_EQ(Group(zombie, "Zombie_outerarm_hand"), -1);
    EXPECT_EQ(NewPieces(), std::vector<int>{7});
    // One third is 90, and at exactly 90 the head is still on: the limit has to be passed, not
    // just met.
    zombie->TakeDamage(89, 0, false); // 90
    EXPECT_TRUE(zombie->mHasHead);
    zombie->TakeDamage(1, 0, false); // 89
    EXPECT_FALSE(zombie->mHasHead);
    EXPECT_EQ(Group(zombie, "anim_head1"), -1);
    EXPECT_EQ(NewPieces(), std::vector<int>{6});
    EXPECT_FALSE(zombie->IsDeadOrDying()); // headless, it walks on and bleeds
}

TEST_F(ZombieDamage, AShieldHoldsTheArmOnUntilItDrops)
{
    for (ZombieType type : {ZOMBIE_SCREEN_DOOR, ZOMBIE_NEWSPAPER}) {
        SCOPED_TRACE(type);
        Zombie* zombie = AddZombie(type);
        // A bite goes round the shield, so the body falls to 170, under the arm's limit of 180,
        // while the shield still stands.
        zombie->TakeDamage(100, DAMAGE_BITE, false); // 170
        EXPECT_TRUE(zombie->mHasArm);
        // Exactly what the shield has left: it drops, and nothing carries over to the body.
        zombie->TakeDamage(zombie->mShieldHealth, 0, false);
        EXPECT_EQ(zombie->mShieldType, SHIELDTYPE_NONE);
        // The arm is only looked at when the body is hit, so one more point is needed to bring it
        // off.
        zombie->TakeDamage(1, 0, false);
        EXPECT_FALSE(zombie->mHasArm);
        zombie->DieNoLoot();
    }
}

TEST_F(ZombieDamage, ANewspaperTornOffLeavesTheZombieGasping)
{
    Zombie* zombie = AddZombie(ZOMBIE_NEWSPAPER);
    NewPieces();
    zombie->TakeDamage(150, 0, false);
    EXPECT_EQ(zombie->mShieldType, SHIELDTYPE_NONE);
    EXPECT_EQ(zombie->mZombiePhase, ZPHASE_PAPER_GASP);
    // Group 0 draws the track: the hands that had held the paper now show.
    EXPECT_EQ(Group(zombie, "Zombie_paper_hands"), 0);
    EXPECT_EQ(NewPieces(), std::vector<int>{13});
}

TEST_F(ZombieDamage, ALostConeShowsTheHairAndFliesOff)
{
    Zombie* zombie = AddZombie(ZOMBIE_CONEHEAD);
    NewPieces();
    // Just what the cone holds. It is destroyed, and the body's untouched 270 shows that nothing
    // was passed on.
    zombie->TakeDamage(370, 0, false);
    EXPECT_EQ(zombie->mHelmType, HELMTYPE_NONE);
    EXPECT_EQ(Group(zombie, "anim_cone"), -1);
    EXPECT_EQ(Group(zombie, "anim_hair"), 0);
    EXPECT_EQ(zombie->mBodyHealth, 270);
    EXPECT_EQ(NewPieces(), std::vector<int>{8});
}

TEST_F(ZombieDamage, AnExplosionLeavesNoPiecesAndKeepsTheAllByExplosionFlag)
{
    Zombie* cone = AddZombie(ZOMBIE_CONEHEAD);
    NewPieces();
    // Set by hand so the test can see which kind of kill clears it: the explosion must leave it
    // alone, the plain kill further down must not.
    mBoard->mNoMowerOrChomperKills = true;
    // Far more than cone and body hold together, so head, cone and zombie go in one hit, and still
    // no piece may fly.
    cone->TakeDamage(1800, DAMAGE_EXPLOSION, true);
    EXPECT_TRUE(cone->IsDeadOrDying());
    EXPECT_FALSE(cone->mHasHead);
    // The charred death may already have replaced the body; a body still there shows no cone.
    if (Reanim(cone->mBodyReanimID) != nullptr) {
        EXPECT_EQ(Group(cone, "anim_cone"), -1);
    }
    EXPECT_TRUE(NewPieces().empty());
    EXPECT_TRUE(mBoard->mNoMowerOrChomperKills);

    Zombie* plain = AddZombie(ZOMBIE_NORMAL);
    // 300 is more than the 270 of the body, so an ordinary hit kills it outright and clears the
    // flag.
    plain->TakeDamage(300, 0, false);
    EXPECT_TRUE(plain->IsDeadOrDying());
    EXPECT_FALSE(mBoard->mNoMowerOrChomperKills);
}

TEST_F(ZombieDamage, AnArmLostInThePoolLeavesAStumpButNoPiece)
{
    Zombie* zombie = AddZombie(ZOMBIE_NORMAL);
    zombie->mInPool = true;
    NewPieces();
    // 100 of 270 leaves 170, under the arm's limit of 180. On land this would throw the arm as a
    // piece.
    zombie->TakeDamage(100, 0, false);
    EXPECT_FALSE(zombie->mHasArm);
    EXPECT_EQ(Group(zombie, "Zombie_outerarm_hand"), -1);
    EXPECT_TRUE(NewPieces().empty());
}

TEST_F(ZombieDamage, HeadsThrowWhatTheirTypeCarries)
{
    // The backup dancer's stash and jaw fly with its head.
    Zombie* backup = AddZombie(ZOMBIE_BACKUP_DANCER);
    NewPieces();
    // Leaving a single point crosses the arm's and the head's limits in one hit without killing.
    // The list therefore starts with the arm (7), then the head (6), then what goes with the head.
    backup->TakeDamage(backup->mBodyHealth - 1, DAMAGE_SILENT, false);
    EXPECT_EQ(NewPieces(), (std::vector<int>{7, 6, 94, 94}));
    EXPECT_EQ(Group(backup, "Zombie_backup_stash"), -1);

    // The flag goes with the flag zombie's head.
    Zombie* flag = AddZombie(ZOMBIE_FLAG);
    // Without this, the later check that the object is gone could pass for a zombie that never had
    // one.
    ASSERT_TRUE(flag->mHasObject);
    NewPieces();
    flag->TakeDamage(flag->mBodyHealth - 1, 0, false);
    EXPECT_FALSE(flag->mHasObject);
    EXPECT_EQ(Group(flag, "Zombie_flaghand"), -1);
    // Order matters here: the arm falls first, the flag leaves next, and the head comes last.
    EXPECT_EQ(NewPieces(), (std::vector<int>{7, 11, 6}));
}

TEST_F(ZombieDamage, TheBossStopsAtOneAndExplodesOnceBelowATenth)
{
    Zombie* boss = AddZombie(ZOMBIE_BOSS, 0);
    const int max = boss->mBodyMaxHealth;
    NewPieces();
    // Leaves one point less than a tenth. With a maximum of 1000 the hit is 901 and 99 remains,
    // under the limit of 100.
    boss->TakeDamage(max - max / 10 + 1, DAMAGE_SILENT, false);
    // The explosion, and the head's smoke with its third plume below a tenth.
    EXPECT_EQ(NewPieces(), (std::vector<int>{80, 59, 59, 59}));
    // More than the boss has left, but its health stops at 1, so damage alone does not finish it.
    boss->TakeDamage(max, DAMAGE_SILENT, false);
    EXPECT_EQ(boss->mBodyHealth, 1);
    // Still below a tenth, but the explosion belongs to the crossing and must not play a second
    // time.
    EXPECT_TRUE(NewPieces().empty());
    EXPECT_FALSE(boss->IsDeadOrDying());
}

TEST_F(ZombieDamage, NothingHurtsAPoppingJackOrADyingZombie)
{
    Zombie* jack = AddZombie(ZOMBIE_JACK_IN_THE_BOX);
    jack->mZombiePhase = ZPHASE_JACK_POP;
    jack->TakeDamage(100, 0, false);
    // 500 is the jack's full health, so the hit was ignored and not merely reduced.
    EXPECT_EQ(jack->mBodyHealth, 500);
    Zombie* dying = AddZombie(ZOMBIE_NORMAL);
    dying->mZombiePhase = ZPHASE_DYING;
    dying->TakeDamage(100, 0, false);
    EXPECT_EQ(dying->mBodyHealth, 270);
}

namespace {

// One question to EffectedByDamage: may an attack with these range bits touch a zombie of this
// type in this state?
struct ReachCase {
    const char* mName;
    ZombieType mType;
    // Puts the new zombie into the state under test. It is called without a null check, so rows
    // that need no change use Nothing.
    void (*mSetUp)(Zombie*);
    unsigned mRange;
    bool mReached;
};

// 127 is 64 + 32 + 16 + 8 + 4 + 2 + 1. The hypnotised-only bit lies outside it, which is why this
// mask still misses a hypnotised zombie.
constexpr unsigned kEveryRange = 127; // bits 0 to 6, as a cherry bomb reaches

void Nothing(Zombie*) {}
void Dying(Zombie* z) { z->mZombiePhase = ZPHASE_DYING; }
void Hypnotised(Zombie* z) { z->mMindControlled = true; }
void Tunnelling(Zombie* z) { z->mZombiePhase = ZPHASE_DIGGER_DIG; }
void Vaulting(Zombie* z) { z->mZombiePhase = ZPHASE_POLE_JUMP; }
void Swimming(Zombie* z) { z->mInPool = true; }
void SwimmingAndEating(Zombie* z)
{
    z->mInPool = true;
    // Eating brings the snorkel up, so the ground attack that misses it while swimming now reaches
    // it.
    z->mIsEating = true;
}
void OffTheRight(Zombie* z)
{
    // The exact and the whole-number position are kept equal, as AddZombie does.
    z->mPosX = 900;
    z->mX = 900;
}
void HeldByABungee(Zombie* z) { z->mZombieHeight = ZHEIGHT_BUNGEE_HELD; }
// A new bungee starts in the air, out of reach; waiting at the bottom it can be hit.
void BungeeWaiting(Zombie* z) { z->mZombiePhase = ZPHASE_BUNGEE_WAIT; }

// Many rows come in pairs that differ in one thing, the state or the range, so a failure points at
// the rule that broke. Special states need their own bit: a ground attack misses a dying,
// tunnelling or vaulting zombie, while the full mask reaches it. A bungee's cord or the right edge
// puts a zombie beyond even the full mask.
const ReachCase kReachCases[] = {
    {"ground attack on a walker", ZOMBIE_NORMAL, Nothing, RANGE_GROUND, true},
    {"air attack on a walker", ZOMBIE_NORMAL, Nothing, RANGE_FLYING, false},
    {"ground attack on a dying zombie", ZOMBIE_NORMAL, Dying, RANGE_GROUND, false},
    {"every range on a dying zombie", ZOMBIE_NORMAL, Dying, kEveryRange, true},
    {"plant on a hypnotised zombie", ZOMBIE_NORMAL, Hypnotised, kEveryRange, false},
    {"hypnotised-only on a hypnotised zombie", ZOMBIE_NORMAL, Hypnotised,
     RANGE_GROUND | RANGE_HYPNOTISED_ONLY, true},
    {"hypnotised-only on a plain zombie", ZOMBIE_NORMAL, Nothing,
     RANGE_GROUND | RANGE_HYPNOTISED_ONLY, false},
    {"ground attack on a tunnelling digger", ZOMBIE_DIGGER, Tunnelling, RANGE_GROUND, false},
    {"underground attack on a tunnelling digger", ZOMBIE_DIGGER, Tunnelling, RANGE_UNDERGROUND,
     true},
    {"every range on a tunnelling digger", ZOMBIE_DIGGER, Tunnelling, kEveryRange, true},
    {"ground attack on a vaulter in the air", ZOMBIE_POLE_VAULTING, Vaulting, RANGE_GROUND, false},
    {"every range on a vaulter in the air", ZOMBIE_POLE_VAULTING, Vaulting, kEveryRange, true},
    {"ground attack on a swimming snorkel", ZOMBIE_SNORKEL, Swimming, RANGE_GROUND, false},
    {"submerged attack on a swimming snorkel", ZOMBIE_SNORKEL, Swimming, RANGE_SUBMERGED, true},
    {"ground attack on a snorkel up to eat", ZOMBIE_SNORKEL, SwimmingAndEating, RANGE_GROUND, true},
    {"ground attack on a balloon in the air", ZOMBIE_BALLOON, Nothing, RANGE_GROUND, false},
    {"air attack on a balloon in the air", ZOMBIE_BALLOON, Nothing, RANGE_FLYING, true},
    {"any attack beyond the right edge", ZOMBIE_NORMAL, OffTheRight, kEveryRange, false},
    {"any attack on a zombie held by a bungee", ZOMBIE_NORMAL, HeldByABungee, kEveryRange, false},
    {"any attack on a bungee in the air", ZOMBIE_BUNGEE, Nothing, kEveryRange, false},
    {"ground attack on a bungee at the bottom", ZOMBIE_BUNGEE, BungeeWaiting, RANGE_GROUND, true},
};

} // namespace

TEST_F(ZombieDamage, EachRangeReachesItsZombies)
{
    for (const ReachCase& c : kReachCases) {
        SCOPED_TRACE(c.mName);
        Zombie* zombie = AddZombie(c.mType);
        // Has to follow creation, which sets the phase and would overwrite the state.
        c.mSetUp(zombie);
        EXPECT_EQ(zombie->EffectedByDamage(c.mRange), c.mReached);
        // Marked dead directly, which skips the effects and losses of a real death.
        zombie->mDead = true;
    }
}

TEST_F(ZombieDamage, TheHitRectangleFollowsTheZombieAndTurnsWithIt)
{
    Zombie* zombie = AddZombie(ZOMBIE_NORMAL, 2, 300);
    const Kova::TRect<int> rect = zombie->GetZombieRect();
    // The rectangle starts 36 to the right of the zombie's x and is 42 wide, so here it spans 336
    // to 378.
    EXPECT_EQ(rect.mX, 300 + 36);
    EXPECT_EQ(rect.mY, zombie->mY);
    EXPECT_EQ(rect.mWidth, 42);
    EXPECT_EQ(rect.mHeight, 115);
    zombie->mMindControlled = true;
    // Turned, the rectangle is mirrored within the zombie's width: the 36 is now measured from the
    // right side. With a width of 120, say, it would start at 300 + 120 - 36 - 42 = 342.
    EXPECT_EQ(zombie->GetZombieRect().mX, 300 + zombie->mWidth - 36 - 42);
}
