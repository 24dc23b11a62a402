// Random choices with the shared generator reseeded: ranges, weighted and smoothed picks.
#include "game/effects/ZelRandom.h"

#include "framework/util/MTRand.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace {
struct Seeded : ::testing::Test {
    void SetUp() override { Kova::gCommonMTRand = Kova::MTRand(1234); }
    void TearDown() override { Kova::gCommonMTRand = Kova::MTRand(); }
};
} // namespace

TEST_F(Seeded, RangesCoverBothEnds)
{
    std::set<int> ints;
    bool sawLow = false;
    for (int i = 0; i < 400; ++i) {
        EXPECT_EQ(RandRangeInt(5, 5), 5);
        int v = RandRangeInt(-2, 2);
        EXPECT_GE(v, -2);
        EXPECT_LE(v, 2);
        ints.insert(v);
        float f = RandRangeFloat(-1.5f, 2.5f);
        EXPECT_GE(f, -1.5f);
        EXPECT_LE(f, 2.5f);
        sawLow |= f < -1.0f;
    }
    EXPECT_EQ(ints, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_TRUE(sawLow);
    EXPECT_EQ(RandRangeInt(7, 3), 7); // empty range: low, and no division by zero
    int v = RandRangeInt(INT_MIN, INT_MAX);
    (void)v; // the widest range must not overflow
}

TEST_F(Seeded, TableOfPicksFromTheSeededGenerator)
{
    // Each row draws, in order: a weighted pick, a uniform pick, a range, a smoothed pick.
    // The sequence is fixed by the seed, so gameplay that seeds its own choices repeats.
    ZelWeightedArray weighted[] = {{10, 1}, {20, 2}, {30, 0}, {40, 5}};
    const int items[] = {7, 8, 9};
    ZelSmoothArray smooth[3] = {{1, 1, 0, 0}, {2, 2, 0, 0}, {3, 1, 0, 0}};
    const int expected[][4] = {
        {40, 7, 8, 2}, {40, 9, 4, 2}, {40, 8, 3, 1}, {20, 8, 5, 2},
        {40, 7, 4, 3}, {20, 7, 2, 2}, {40, 7, 3, 1}, {40, 7, 1, 2},
    };
    for (const auto& row : expected) {
        EXPECT_EQ(ZelPickFromWeightedArray(weighted, 4), row[0]);
        EXPECT_EQ(ZelPickFromArray(items, 3), row[1]);
        EXPECT_EQ(RandRangeInt(0, 9), row[2]);
        EXPECT_EQ(ZelPickFromSmoothArray(smooth, 3), row[3]);
    }
}

TEST_F(Seeded, WeightedPicks)
{
    ZelWeightedArray onlySecond[] = {{1, 0}, {2, 3}, {3, 0}};
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(ZelPickFromWeightedArray(onlySecond, 3), 2);

    std::map<int, int> counts;
    ZelWeightedArray spread[] = {{1, 1}, {2, 3}};
    for (int i = 0; i < 4000; ++i)
        counts[ZelPickFromWeightedArray(spread, 2)]++;
    EXPECT_GT(counts[2], counts[1] * 2);
    EXPECT_LT(counts[2], counts[1] * 4);

    ZelWeightedGridArray grid[] = {{0, 0, 0}, {3, 4, 1}};
    ZelWeightedGridArray* cell = ZelPickFromWeightedGridArray(grid, 2);
    ASSERT_EQ(cell, &grid[1]);

    // Weights summing to 0 (or less), and empty arrays, have defined results.
    ZelWeightedArray zeros[] = {{5, 0}, {6, 0}};
    EXPECT_EQ(ZelPickArrayItemFromWeightedArray(zeros, 2), &zeros[0]);
    ZelWeightedArray negative[] = {{5, -3}, {6, 1}};
    EXPECT_EQ(ZelPickArrayItemFromWeightedArray(negative, 2), &negative[0]);
    ZelWeightedGridArray gridZeros[] = {{1, 1, 0}};
    EXPECT_EQ(ZelPickFromWeightedGridArray(gridZeros, 1), &gridZeros[0]);
    EXPECT_EQ(ZelPickArrayItemFromWeightedArray(zeros, 0), nullptr);
    EXPECT_EQ(ZelPickFromWeightedArray(zeros, 0), 0);
    EXPECT_EQ(ZelPickFromWeightedGridArray(grid, 0), nullptr);
    EXPECT_EQ(ZelPickFromArray(nullptr, 0), 0);
}

TEST_F(Seeded, SmoothPicks)
{
    // Only entry 4 can be chosen; its counters go to (0, previous since-last + 1).
    ZelSmoothArray six[6] = {};
    for (int i = 0; i < 6; ++i)
        six[i].mItem = 100 + i;
    six[4].mWeight = 2.0f;
    six[1].mPicksSinceLast = 3.0f; // weight 0: counters untouched
    for (int round = 0; round < 3; ++round) {
        float before = six[4].mPicksSinceLast;
        EXPECT_EQ(ZelPickFromSmoothArray(six, 6), 104);
        EXPECT_EQ(six[4].mPicksSinceLast, 0.0f);
        EXPECT_EQ(six[4].mPicksSinceSecondLast, before + 1.0f);
    }
    EXPECT_EQ(six[1].mPicksSinceLast, 3.0f);
    EXPECT_EQ(six[1].mPicksSinceSecondLast, 0.0f);

    ZelSmoothArray allZero[3] = {{1, 0, 0, 0}, {2, 0, 0, 0}, {3, 0, 0, 0}};
    EXPECT_EQ(ZelPickFromSmoothArray(allZero, 3), 3);
    EXPECT_EQ(ZelPickFromSmoothArray(allZero, 0), 0);

    // Smoothing makes runs of one entry rarer than independent draws would.
    ZelSmoothArray two[2] = {{1, 1, 0, 0}, {2, 1, 0, 0}};
    int longestRun = 0, run = 0, last = -1;
    for (int i = 0; i < 2000; ++i) {
        int v = ZelPickFromSmoothArray(two, 2);
        run = v == last ? run + 1 : 1;
        last = v;
        longestRun = std::max(longestRun, run);
    }
    EXPECT_LE(longestRun, 4);

    // A forced pick counts like a drawn one.
    ZelSmoothArray forced[2] = {{1, 1, 5, 6}, {2, 1, 2, 2}};
    ZelUpdateSmoothArrayPick(forced, 2, 1);
    EXPECT_EQ(forced[0].mPicksSinceLast, 6.0f);
    EXPECT_EQ(forced[1].mPicksSinceLast, 0.0f);
    EXPECT_EQ(forced[1].mPicksSinceSecondLast, 3.0f);
}

TEST(ZelSmoothWeightTest, Factors)
{
    EXPECT_EQ(ZelCalcSmoothWeight(0.0000005f, 10, 10), 0.0f);
    // Picked exactly on schedule: factor 1.
    EXPECT_FLOAT_EQ(ZelCalcSmoothWeight(0.5f, 1, 3), 0.5f);
    // Just chosen: damped to the floor; long overdue: capped at 100 times.
    EXPECT_FLOAT_EQ(ZelCalcSmoothWeight(0.01f, 0, 0), 0.01f * 0.01f);
    EXPECT_FLOAT_EQ(ZelCalcSmoothWeight(0.5f, 1000, 1000), 50.0f);
}
