// Trails: point keeping, normals, life, the one-step duration and the pool's capacity.
#include "game/effects/Trail.h"

#include <gtest/gtest.h>

namespace {

// Fields not passed in stay value-initialised, so a test that depends on the duration has to set
// that track itself.
TrailDefinition MakeDef(int maxPoints, float minDistance, uint32_t flags)
{
    TrailDefinition def{};
    def.mMaxPoints = maxPoints;
    def.mMinPointDistance = minDistance;
    def.mTrailFlags = flags;
    return def;
}

struct TrailTest : ::testing::Test {
    TrailHolder holder;
    void SetUp() override { holder.InitializeHolder(); }
};

TEST_F(TrailTest, MaxPointsClampedAndOldestDropped)
{
    // The limit is held between 2 and 20: 0 and 1 are raised to 2, and 50 is cut to 20.
    struct Case {
        int maxPoints;
        int kept;
    } cases[] = {{0, 2}, {1, 2}, {5, 5}, {50, 20}};
    for (const Case& c : cases) {
        TrailDefinition def = MakeDef(c.maxPoints, 1.0f, 0);
        Trail* trail = holder.AllocTrailFromDef(0, &def);
        // The points lie 2 apart, beyond the minimum distance of 1, so none is refused and only
        // the limit drops any. The newest is at 29 * 2 = 58. With 5 kept, the oldest is at (30 -
        // 5) * 2 = 50.
        for (int i = 0; i < 30; ++i)
            trail->AddPoint(float(i) * 2, 0);
        EXPECT_EQ(trail->mNumTrailPoints, c.kept);
        EXPECT_FLOAT_EQ(trail->mTrailPoints[c.kept - 1].aPos.mX, 58.0f);
        EXPECT_FLOAT_EQ(trail->mTrailPoints[0].aPos.mX, float(30 - c.kept) * 2);
    }
}

TEST_F(TrailTest, MinPointDistance)
{
    TrailDefinition def = MakeDef(10, 1.0f, 0);
    Trail* trail = holder.AllocTrailFromDef(0, &def);
    trail->AddPoint(0, 0);
    trail->AddPoint(0.5f, 0);
    EXPECT_EQ(trail->mNumTrailPoints, 1);
    // Exactly the minimum distance is enough. It is measured from the last kept point at 0; from
    // the refused one at 0.5 it would be too short.
    trail->AddPoint(1.0f, 0);
    EXPECT_EQ(trail->mNumTrailPoints, 2);
}

TEST_F(TrailTest, NormalsOnStraightRunAndCoincidentPoints)
{
    TrailDefinition def = MakeDef(10, 0.0f, 0);
    Trail* trail = holder.AllocTrailFromDef(0, &def);
    trail->AddPoint(0, 0);
    trail->AddPoint(10, 0);
    trail->AddPoint(20, 0);
    // The 7s are markers that show whether the output was written. The middle point of a straight
    // run gives no normal: the call answers false and leaves its argument alone.
    Kova::KovaVector2 n(7, 7);
    ASSERT_TRUE(trail->GetNormalAtPoint(0, n));
    EXPECT_FLOAT_EQ(n.mX, 0);
    EXPECT_FLOAT_EQ(n.mY, 1);
    Kova::KovaVector2 inner(7, 7);
    EXPECT_FALSE(trail->GetNormalAtPoint(1, inner));
    EXPECT_FLOAT_EQ(inner.mX, 7);
}

TEST_F(TrailTest, LifeEndsOrLoops)
{
    TrailDefinition once = MakeDef(2, 1, 0);
    // Set before the trail is allocated, since allocation already fixes the trail's own duration.
    FloatTrackSetDefault(once.mTrailDuration, 100);
    TrailDefinition loops = MakeDef(2, 1, 1u << TRAIL_FLAG_LOOPS);
    FloatTrackSetDefault(loops.mTrailDuration, 100);
    Trail* a = holder.AllocTrailFromDef(0, &once);
    Trail* b = holder.AllocTrailFromDef(0, &loops);
    EXPECT_EQ(a->mTrailDuration, 100);
    // After 99 of 100 updates both still live. The hundredth ends a, while b starts again at age
    // 0.
    for (int i = 0; i < 99; ++i) {
        a->Update();
        b->Update();
    }
    EXPECT_FALSE(a->mDead);
    a->Update();
    b->Update();
    EXPECT_TRUE(a->mDead);
    EXPECT_FALSE(b->mDead);
    EXPECT_EQ(b->mTrailAge, 0);
    DefinitionFree(once.mTrailDuration.mNodes);
    DefinitionFree(loops.mTrailDuration.mNodes);
}

TEST_F(TrailTest, FullPoolRefusesWithoutOverrun)
{
    TrailDefinition def = MakeDef(2, 1, 0);
    for (int i = 0; i < 1024; ++i)
        ASSERT_NE(holder.AllocTrailFromDef(0, &def), nullptr);
    EXPECT_EQ(holder.AllocTrailFromDef(0, &def), nullptr);
    EXPECT_EQ(holder.mTrails.mLiveCount, 1024u);
    EXPECT_EQ(holder.AllocTrail(0, 5), nullptr);
}

} // namespace
