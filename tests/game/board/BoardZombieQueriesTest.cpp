// The board's zombie queries in combat: the zombie under a point, explosions over rows, and
// stacked zombies drawn once.
#include "game/objects/GridItem.h"
#include "tests/game/zombies/ZombieCombatFixture.h"

using BoardZombieQueries = ZombieCombatFixture;

namespace {

// The centre of a zombie's hit rectangle.
void Centre(Zombie* zombie, int& x, int& y)
{
    const Kova::TRect<int> rect = zombie->GetZombieRect();
    x = rect.mX + rect.mWidth / 2;
    y = rect.mY + rect.mHeight / 2;
}

} // namespace

TEST_F(BoardZombieQueries, AnExplosionReachesTheRowsOfItsRange)
{
    // Row range 0 kills only the zombie in the blast's own row; range 1 adds the rows directly
    // above and below, making 3.
    struct Case {
        int mRowRange;
        bool mRowAboveHit;
        int mKilled;
    };
    for (const Case& c : {Case{0, false, 1}, Case{1, true, 3}}) {
        SCOPED_TRACE(c.mRowRange);
        Zombie* above = AddZombie(ZOMBIE_NORMAL, 1);
        Zombie* middle = AddZombie(ZOMBIE_NORMAL, 2);
        Zombie* below = AddZombie(ZOMBIE_NORMAL, 3);
        // Shares the blast's row but stands beyond its radius of 115, so it shows that the row
        // alone is not enough.
        Zombie* far = AddZombie(ZOMBIE_NORMAL, 2, 700);
        int x = 0;
        int y = 0;
        Centre(middle, x, y);
        EXPECT_EQ(mBoard->KillAllZombiesInRadius(2, x, y, 115, c.mRowRange, false, 127, nullptr),
                  c.mKilled);
        EXPECT_TRUE(middle->IsDeadOrDying());
        EXPECT_EQ(above->IsDeadOrDying(), c.mRowAboveHit);
        EXPECT_EQ(below->IsDeadOrDying(), c.mRowAboveHit);
        EXPECT_FALSE(far->IsDeadOrDying());
        // The survivors are removed too. Otherwise the zombies above and below left by the first
        // case would be hit in the second, giving 5 kills instead of 3.
        for (Zombie* z : {above, middle, below, far})
            z->mDead = true;
        mBoard->ProcessDeleteQueue();
    }
}

TEST_F(BoardZombieQueries, TheZombieThatSetItOffIsHitOutsideTheCircleAndArmourIsBlownAway)
{
    // Before the last wave: killing the last enemy would end the level and remove every zombie.
    mBoard->mNumWaves = 10;
    // Stands about 400 units from the blast, far outside the radius of 60, so it can only be hit
    // by being passed as the trigger. It is the single kill counted below, bucket and all.
    Zombie* trigger = AddZombie(ZOMBIE_BUCKETHEAD, 2, 700);
    Zombie* turned = AddZombie(ZOMBIE_NORMAL, 2, 300);
    turned->mMindControlled = true;
    int x = 0;
    int y = 0;
    Centre(turned, x, y);
    // Plants' ranges never reach a turned zombie.
    EXPECT_EQ(mBoard->KillAllZombiesInRadius(2, x, y, 60, 0, false, 127, trigger), 1);
    EXPECT_TRUE(trigger->IsDeadOrDying());
    EXPECT_FALSE(turned->IsDeadOrDying());
}

TEST_F(BoardZombieQueries, AnExplosionBreaksTheLaddersNearItsCentre)
{
    GridItem* near = mBoard->AddALadder(4, 2);
    GridItem* far = mBoard->AddALadder(7, 2);
    ASSERT_NE(near, nullptr);
    ASSERT_NE(far, nullptr);
    // Aims 40 units into the cell of the near ladder; the other ladder is three columns away.
    const int x = mBoard->GridToPixelX(4, 2) + 40;
    const int y = mBoard->GridToPixelY(4, 2) + 40;
    mBoard->KillAllZombiesInRadius(2, x, y, 115, 1, true, 127, nullptr);
    // The test does not run the delete queue after the blast, so the ladder can still be asked for
    // its mark.
    EXPECT_TRUE(near->mDead);
    EXPECT_FALSE(far->mDead);
}

TEST_F(BoardZombieQueries, AHitTestOnOverlappingZombiesFindsTheLowerOne)
{
    Zombie* upper = AddZombie(ZOMBIE_NORMAL, 1);
    Zombie* lower = AddZombie(ZOMBIE_NORMAL, 2);
    const Kova::TRect<int> a = upper->GetZombieRect();
    const Kova::TRect<int> b = lower->GetZombieRect();
    ASSERT_LT(b.mY, a.mY + a.mHeight); // the rectangles overlap
    // Just inside the left edge of both rectangles, so the height of the point decides which
    // zombies lie under it.
    const int x = a.mX + 5;
    EXPECT_EQ(mBoard->ZombieHitTest(x, b.mY + 2), lower);
    EXPECT_EQ(mBoard->ZombieHitTest(x, a.mY + 2), upper);
    // A dying zombie is passed over, and the same point now finds the one behind it.
    lower->mZombiePhase = ZPHASE_DYING;
    EXPECT_EQ(mBoard->ZombieHitTest(x, b.mY + 2), upper);
    EXPECT_EQ(mBoard->ZombieHitTest(x - 100, b.mY + 2), nullptr);
}

TEST_F(BoardZombieQueries, AZombieExactlyLikeOneAlreadyDrawnIsLeftOut)
{
    Zombie* first = AddZombie(ZOMBIE_NORMAL);
    Zombie* twin = AddZombie(ZOMBIE_NORMAL);
    // Speed and animation time are made equal so that nothing tells the two zombies apart.
    twin->mVelX = first->mVelX;
    Reanim(twin->mBodyReanimID)->mAnimTime = Reanim(first->mBodyReanimID)->mAnimTime;
    // One flag for each zombie's index, set when that zombie is to be drawn. The calls build on
    // it: the first zombie must be asked about before its twin can be found a repeat.
    bool drawn[2] = {false, false};
    EXPECT_FALSE(mBoard->ZombieOccupySameSpace(first, 0, drawn));
    EXPECT_TRUE(drawn[0]);
    EXPECT_TRUE(mBoard->ZombieOccupySameSpace(twin, 1, drawn));
    EXPECT_FALSE(drawn[1]);
    // One visible difference is enough for the twin to be drawn after all, and its flag is then
    // set.
    twin->mHasArm = false;
    EXPECT_FALSE(mBoard->ZombieOccupySameSpace(twin, 1, drawn));
    EXPECT_TRUE(drawn[1]);
}
