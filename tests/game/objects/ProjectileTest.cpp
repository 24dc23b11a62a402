// Projectiles in flight and on impact: where straight shots end, the damage flags of each kind,
// the splash of melons and fireballs, the torchwood's conversions, and a shot that strikes once.
#include <algorithm>

#include "game/app/LayoutConstants.h"
#include "tests/game/objects/CombatFixture.h"

using ProjectileFlight = CombatFixture;

TEST_F(ProjectileFlight, StraightShotsEndAtTheEdgesOfTheField)
{
    const float edge = float(Kova::WIDE_BOARD_WIDTH);
    // A pea moves 3.33 a step. Two steps cover 6.66 of the 7 units and leave it alive, the third
    // makes 9.99 and takes it over the edge.
    Projectile* pea = AddShot(edge - 7, 2, PROJECTILE_PEA, MOTION_STRAIGHT);
    pea->Update();
    pea->Update();
    EXPECT_FALSE(pea->mDead); // 0.34 before the edge
    pea->Update();
    EXPECT_TRUE(pea->mDead);

    // A shot flying backwards lives until its right edge has left the field. From -36 with a width
    // of 40 that edge is at 4, then 0.67, then -2.66.
    Projectile* back = AddShot(-36, 2, PROJECTILE_PEA, MOTION_BACKWARDS);
    back->Update();
    EXPECT_FALSE(back->mDead); // right edge 0.67
    back->Update();
    EXPECT_TRUE(back->mDead);

    Projectile* puff = AddShot(100, 2, PROJECTILE_PUFF, MOTION_PUFF);
    // A puff ends by age, not by place: it is alive after 74 steps and gone in the 75th, far from
    // either edge.
    for (int i = 0; i < 74; ++i)
        puff->Update();
    EXPECT_FALSE(puff->mDead);
    puff->Update();
    EXPECT_TRUE(puff->mDead);
}

TEST_F(ProjectileFlight, APeaHitsTheZombieNearestTheHouseInItsRow)
{
    // The farther zombie is added first, so a hit on the nearer one proves that position decides
    // and not pool order. The one in row 1 stands at 300, right on the pea's way in x, and must
    // stay unhurt.
    Zombie* far = AddZombie(ZOMBIE_NORMAL, 2, 500);
    Zombie* near = AddZombie(ZOMBIE_NORMAL, 2, 480);
    Zombie* other = AddZombie(ZOMBIE_NORMAL, 1, 300);
    Projectile* pea = AddShot(200, 2, PROJECTILE_PEA, MOTION_STRAIGHT);
    ASSERT_TRUE(FlyUntilDead(pea));
    EXPECT_EQ(near->mBodyHealth, 270 - 20);
    EXPECT_EQ(far->mBodyHealth, 270);
    EXPECT_EQ(other->mBodyHealth, 270);
}

TEST_F(ProjectileFlight, DamageFlagsOfEachKindOfShot)
{
    struct FlagCase {
        ProjectileType mType;
        ProjectileMotion mMotion;
        float mVelX;
        unsigned mFlags;
    };
    // The flags are bits that add up: 4 comes with the chilling shots, 2 with those that splash,
    // and a winter melon has both, 6. Bit 1 is set for lobbed and backward shots, and for a star
    // only while it flies left; a star with no sideways speed gets 0.
    const FlagCase cases[] = {
        {PROJECTILE_PEA, MOTION_STRAIGHT, 0, 0},
        {PROJECTILE_PEA, MOTION_BACKWARDS, 0, 1},
        {PROJECTILE_SNOWPEA, MOTION_STRAIGHT, 0, 4},
        {PROJECTILE_CABBAGE, MOTION_LOBBED, 1, 1},
        {PROJECTILE_BUTTER, MOTION_LOBBED, 1, 1},
        {PROJECTILE_MELON, MOTION_LOBBED, 1, 2},
        {PROJECTILE_WINTERMELON, MOTION_LOBBED, 1, 2 | 4},
        {PROJECTILE_FIREBALL, MOTION_STRAIGHT, 0, 2},
        {PROJECTILE_STAR, MOTION_STAR, -3.33f, 1},
        {PROJECTILE_STAR, MOTION_STAR, 3.33f, 0},
        {PROJECTILE_STAR, MOTION_STAR, 0, 0},
    };
    Zombie* zombie = AddZombie(ZOMBIE_NORMAL, 2, 500);
    Zombie* door = AddZombie(ZOMBIE_SCREEN_DOOR, 2, 500);
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(int(c.mType));
        Projectile* shot = AddShot(100, 2, c.mType, c.mMotion);
        shot->mVelX = c.mVelX;
        // This only asks for the flags and strikes nothing, so one zombie serves all the cases.
        EXPECT_EQ(shot->GetDamageFlags(zombie), c.mFlags);
        shot->mDead = true;
    }
    // Against a fire-resistant zombie a fireball does not splash.
    Projectile* fireball = AddShot(100, 2, PROJECTILE_FIREBALL, MOTION_STRAIGHT);
    EXPECT_FALSE(fireball->IsSplashDamage(door));
    EXPECT_EQ(fireball->GetDamageFlags(door), 0u);
}

TEST_F(ProjectileFlight, AMelonSplashesTheNeighbouringRowsOnly)
{
    // Each zombie tests one limit of the splash: beside and above are within reach, twoAway is
    // near in x but two rows off, and outOfReach is in a neighbouring row but 300 too far right.
    Zombie* target = AddZombie(ZOMBIE_NORMAL, 2, 400);
    Zombie* beside = AddZombie(ZOMBIE_NORMAL, 2, 430);
    Zombie* above = AddZombie(ZOMBIE_NORMAL, 1, 410);
    Zombie* twoAway = AddZombie(ZOMBIE_NORMAL, 4, 410);
    Zombie* outOfReach = AddZombie(ZOMBIE_NORMAL, 3, 700);
    Projectile* melon = AddShot(370, 2, PROJECTILE_MELON, MOTION_LOBBED);
    melon->mDamageRangeFlags = 13;
    // The impact is called directly, so the flight has no part in the result. The target takes the
    // full 80 and the others a third of it, 80 / 3 = 26 in whole numbers.
    melon->DoImpact(target);
    EXPECT_TRUE(melon->mDead);
    EXPECT_EQ(target->mBodyHealth, 270 - 80);
    EXPECT_EQ(beside->mBodyHealth, 270 - 26);
    EXPECT_EQ(above->mBodyHealth, 270 - 26);
    EXPECT_EQ(twoAway->mBodyHealth, 270);
    EXPECT_EQ(outOfReach->mBodyHealth, 270);
}

TEST_F(ProjectileFlight, AFireballSharesItsSplashInACrowd)
{
    // Four others in reach: 40 / 3 = 13 each would pass the cap of 40, so they share 1600 / 156.
    Zombie* target = AddZombie(ZOMBIE_NORMAL, 2, 400);
    // Four is the smallest crowd that passes the cap: three would take 3 * 13 = 39, four take 52.
    // The share is then 40 * 40 / (3 * 52) = 1600 / 156, cut down to 10. The target's own 40 is
    // not reduced.
    Zombie* others[4];
    for (int i = 0; i < 4; ++i)
        others[i] = AddZombie(ZOMBIE_NORMAL, 2, 410 + 10 * i);
    Projectile* fireball = AddShot(380, 2, PROJECTILE_FIREBALL, MOTION_STRAIGHT);
    fireball->DoImpact(target);
    EXPECT_EQ(target->mBodyHealth, 270 - 40);
    for (Zombie* zombie : others)
        EXPECT_EQ(zombie->mBodyHealth, 270 - 10);
}

TEST_F(ProjectileFlight, TorchwoodsConvertEachShotOncePerTorchwood)
{
    Projectile* snow = AddShot(100, 2, PROJECTILE_SNOWPEA, MOTION_STRAIGHT);
    // The argument is the torchwood's column, which the shot remembers. A snow pea therefore needs
    // two torchwoods to burn: the first makes it a plain pea, the second a fireball.
    snow->ConvertToPea(3);
    EXPECT_EQ(snow->mProjectileType, PROJECTILE_PEA);
    snow->ConvertToFireball(3); // the same torchwood again: no change
    EXPECT_EQ(snow->mProjectileType, PROJECTILE_PEA);
    snow->ConvertToFireball(4);
    EXPECT_EQ(snow->mProjectileType, PROJECTILE_FIREBALL);
    EXPECT_EQ(snow->mHitTorchwoodGridX, 4);
    EXPECT_NE(snow->mAttachmentID, 0u); // its flames
}

TEST_F(ProjectileFlight, APeaPassingATorchwoodBurnsTheZombieBehindIt)
{
    Plant* torchwood = NewPlant(3, 2, SEED_TORCHWOOD);
    Zombie* zombie = AddZombie(ZOMBIE_NORMAL, 2, torchwood->mX + 60);
    Projectile* pea = AddShot(float(torchwood->mX - 60), 2, PROJECTILE_PEA, MOTION_STRAIGHT);
    // The torchwood converts it (its own update), so until then the pea flies past the zombie.
    for (int i = 0; i < 40 && !pea->mDead; ++i) {
        pea->Update();
        // The pea may die in this loop only after it has turned into a fireball. Dying as a plain
        // pea would mean it struck the zombie past the torchwood too early.
        EXPECT_FALSE(pea->mDead && pea->mProjectileType == PROJECTILE_PEA);
        // The torchwood is never updated in this test, so the loop does the conversion in its
        // place. Doing it again in later steps changes nothing, since the shot remembers the
        // column.
        if (pea->PeaAboutToHitTorchwood())
            pea->ConvertToFireball(torchwood->mPlantCol);
    }
    EXPECT_EQ(pea->mProjectileType, PROJECTILE_FIREBALL);
    ASSERT_TRUE(FlyUntilDead(pea));
    EXPECT_EQ(zombie->mBodyHealth, 270 - 40);
}

// A shot ends in the step it strikes or dies: it never strikes again in that step, except a
// zombie's pea that hits a plant and a hypnotised zombie together.
TEST_F(ProjectileFlight, AShotStrikesAtMostOncePerStep)
{
    {
        SCOPED_TRACE("a fireball that hits a zombie low over the ground");
        Zombie* zombie = AddZombie(ZOMBIE_NORMAL, 2, 400);
        Projectile* fireball = AddShot(395, 2, PROJECTILE_FIREBALL, MOTION_STRAIGHT);
        // Both the zombie and the ground are now in reach in the same step. A second strike would
        // show as 190 health instead of 230.
        fireball->mPosY = fireball->mShadowY - 20; // it would also touch the ground
        fireball->Update();
        EXPECT_TRUE(fireball->mDead);
        EXPECT_EQ(zombie->mBodyHealth, 270 - 40);
        // The next block puts its zombie at the same place, so this one must no longer be a
        // target.
        zombie->mDead = true;
    }
    {
        SCOPED_TRACE("a spore that runs out of time over a zombie");
        Zombie* zombie = AddZombie(ZOMBIE_NORMAL, 2, 400);
        Projectile* puff = AddShot(395, 2, PROJECTILE_PUFF, MOTION_PUFF);
        // One step short of the puff's life of 75, so this Update ends it. Age is settled before
        // any hit, and the zombie under it keeps all its health.
        puff->mProjectileAge = 74;
        puff->Update();
        EXPECT_TRUE(puff->mDead);
        EXPECT_EQ(zombie->mBodyHealth, 270);
        zombie->mDead = true;
    }
    {
        SCOPED_TRACE("a zombie's pea hits a plant and a hypnotised zombie");
        Plant* plant = NewPlant(4, 2, SEED_SUNFLOWER);
        const int health = plant->mPlantHealth;
        Zombie* hypnotised = AddZombie(ZOMBIE_NORMAL, 2, plant->mX + 10);
        // A mind-controlled zombie can be hit by the zombies' own shots, which makes it a second
        // target beside the sunflower.
        hypnotised->mMindControlled = true;
        Projectile* pea =
            AddShot(float(plant->mX + 20), 2, PROJECTILE_ZOMBIE_PEA, MOTION_BACKWARDS);
        // One step must deal both hits, 20 to the plant and 20 to the zombie, although the pea
        // dies in it.
        pea->Update();
        EXPECT_TRUE(pea->mDead);
        EXPECT_EQ(plant->mPlantHealth, health - 20);
        EXPECT_EQ(hypnotised->mBodyHealth, 270 - 20);
    }
}

TEST_F(ProjectileFlight, FourteenPeasKillAPlainZombie)
{
    // 270 health and 20 a pea: thirteen leave it 10, the fourteenth kills it.
    Zombie* zombie = AddZombie(ZOMBIE_NORMAL, 2, 500);
    for (int pea = 1; pea <= 14; ++pea) {
        SCOPED_TRACE(pea);
        EXPECT_GT(zombie->mBodyHealth, 0);
        Projectile* shot = AddShot(300, 2, PROJECTILE_PEA, MOTION_STRAIGHT);
        ASSERT_TRUE(FlyUntilDead(shot));
        // Health stops at 0: the fourteenth pea would take it to 270 - 280 = -10.
        EXPECT_EQ(zombie->mBodyHealth, std::max(0, 270 - 20 * pea));
    }
    EXPECT_TRUE(zombie->IsDeadOrDying() || zombie->mBodyHealth <= 0);
}
