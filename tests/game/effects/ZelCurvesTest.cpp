// Table of curve values, clamping at the ends, and the tick-based animators.
#include "game/effects/ZelCurves.h"

#include <gtest/gtest.h>

TEST(ZelCurvesTest, ValueTable)
{
    // Most values can be worked out by hand. S is 3t² - 2t³, so 0.25 gives 0.1875 - 0.03125 =
    // 0.15625. The inverse quad is 2t - t², giving 0.5 - 0.0625 = 0.4375. A bounce rises to 1 at
    // the middle and falls back, so 0.25 and 0.75 both give 0.5.
    struct Case {
        float t, start, end;
        int kind;
        float want;
    } cases[] = {
        {0.5f, 10, 20, CURVE_S, 15},
        {0.25f, 0, 1, CURVE_CONSTANT, 0},
        {0.25f, 0, 1, CURVE_LINEAR, 0.25f},
        {0.25f, 0, 1, CURVE_QUAD, 0.0625f},
        {0.25f, 0, 1, CURVE_INV_QUAD, 0.4375f},
        {0.25f, 0, 1, CURVE_S, 0.15625f},
        {0.25f, 0, 1, CURVE_DOUBLE_S, 0.0656128f}, // S(0.15625)
        {0.25f, 0, 1, CURVE_INV_QUAD_S, 0.375f},
        {0.75f, 0, 1, CURVE_INV_QUAD_S, 0.625f},
        {0.25f, 0, 1, CURVE_DOUBLE_INV_QUAD_S, 0.46875f}, // IQS(0.375)
        {0.25f, 0, 1, CURVE_BOUNCE, 0.5f},
        {0.75f, 0, 1, CURVE_BOUNCE, 0.5f},
        {0.25f, 0, 1, CURVE_QUAD_BOUNCE, 0.25f},
        {0.25f, 0, 1, CURVE_INV_QUAD_BOUNCE, 0.75f},
        {0.25f, 0, 1, CURVE_SINE_WAVE, 1},
        {0.75f, 0, 4, CURVE_SINE_WAVE, -4},
        {0.5f, 0, 1, CURVE_S_SINE_WAVE, 0},
        {0.25f, 0, 1, 8, 0.25f}, // no formula: linear
        {0.25f, 0, 1, 99, 0.25f},
        {1.5f, 0, 2, CURVE_LINEAR, 3}, // not clamped
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ZelCurveEvaluate(c.t, c.start, c.end, ZelCurves(c.kind)), c.want, 1e-5f)
            << "kind " << c.kind << " t " << c.t;
}

TEST(ZelCurvesTest, ClampedEnds)
{
    // Past either end the curve holds its end value. That is 20 for curves that arrive at the
    // target, but 10 for bounces and sine waves, which come back to where they began.
    struct Case {
        float t;
        int kind;
        float want;
    } cases[] = {
        {1, CURVE_LINEAR, 20},      {1, CURVE_BOUNCE, 10},      {1, CURVE_SINE_WAVE, 10},
        {1, CURVE_S_SINE_WAVE, 10}, {1, CURVE_QUAD_BOUNCE, 10}, {1, CURVE_INV_QUAD_BOUNCE, 10},
        {-0.5f, CURVE_LINEAR, 10},  {2, CURVE_CONSTANT, 20},    {0.5f, CURVE_CONSTANT, 10},
        {0.5f, CURVE_LINEAR, 15},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(ZelCurveEvaluateClamped(c.t, 10, 20, ZelCurves(c.kind)), c.want)
            << "kind " << c.kind << " t " << c.t;
}

TEST(ZelCurvesTest, AnimateOverTicks)
{
    EXPECT_EQ(ZelAnimateCurve(0, 100, 50, 0, 3, CURVE_LINEAR), 2); // 1.5 rounds away from zero
    EXPECT_EQ(ZelAnimateCurve(0, 100, 50, 0, -3, CURVE_LINEAR), -2);
    // Ticks outside the range hold the nearer end: 150 counts as 100, and -10 as 0.
    EXPECT_EQ(ZelAnimateCurve(0, 100, 150, 0, 3, CURVE_LINEAR), 3);
    EXPECT_EQ(ZelAnimateCurve(0, 100, -10, 0, 3, CURVE_LINEAR), 0);
    EXPECT_EQ(ZelAnimateCurve(100, 0, 25, 0, 100, CURVE_LINEAR), 75); // counting down
    // (15 - 10) / (30 - 10) = 0.25, and squared that is 0.0625.
    EXPECT_FLOAT_EQ(ZelAnimateCurveFloat(10, 30, 15, 0, 1, CURVE_QUAD), 0.0625f);
    EXPECT_FLOAT_EQ(ZelAnimateCurveFloatTime(0, 2, 0.5f, 0, 8, CURVE_LINEAR), 2);
    // Zero-length animations: at the beginning before their time, finished from it on.
    EXPECT_EQ(ZelAnimateCurve(50, 50, 49, 5, 9, CURVE_LINEAR), 5);
    EXPECT_EQ(ZelAnimateCurve(50, 50, 50, 5, 9, CURVE_LINEAR), 9);
    // Finished means the curve's own value at its end, so a bounce answers the start value, 5,
    // where the linear curve answers 9.
    EXPECT_EQ(ZelAnimateCurve(50, 50, 50, 5, 9, CURVE_BOUNCE), 5);
    EXPECT_FLOAT_EQ(ZelAnimateCurveFloatTime(1, 1, 1, 5, 9, CURVE_S), 9);
    // Extreme tick values do not overflow the differences.
    EXPECT_EQ(ZelAnimateCurve(INT_MIN, INT_MAX, INT_MAX, 0, 10, CURVE_LINEAR), 10);
}
