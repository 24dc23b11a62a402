// Easing curve values and key interpolation across, before and after keys.
#include "framework/util/KeyInterpolator.h"

#include <gtest/gtest.h>

using namespace Kova;

// Checks easing curves as plain functions from time 0..1 to progress 0..1, then an interpolator
// that turns the position between two keys into such a fraction. Reads between two keys blend
// their values, while reads before the first or after the last key hold that key's value. The last
// flag given with a key decides whether the stretch leading to it blends or jumps on arrival.
TEST(EaseFunctionTest, CurveTable)
{
    struct Case {
        EaseFunction f;
        float t, want;
    } cases[] = {
        {EaseNone, 0.25f, 0.25f},
        {EaseIn, 0.5f, 0.25f},
        {EaseOut, 0.5f, 0.75f},
        {EaseInOut, 0.25f, 0.25f},
        {EaseIn, 1.0f, 1.0f},
        {EaseOut, 1.0f, 1.0f},
        {EaseFunction(0, 0, 0.5f, 0.5f), 0.25f, 0.125f},
        {EaseFunction(0, 0, 0.5f, 0.5f), 0.5f, 0.5f},
        {EaseFunction(0, 0, 0.5f, 0.5f), 0.75f, 0.875f},
        {EaseFunction(0, 0, 0.5f, 0.5f), 1.0f, 1.0f},
        {EaseFunction(0, 1, 0.5f, 0.5f), 0.5f, 0.375f},
        {EaseFunction(0, 1, 0.5f, 0.5f), 1.0f, 1.0f},
        {EaseFunction(), 0.7f, 0.7f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.f(c.t), c.want, 1e-6f) << "t=" << c.t << " a=" << c.f.mStartSpeed;
}

TEST(KeyInterpolatorTest, EasedKeysAndSteppedKeys)
{
    KeyInterpolator<float> k;
    EXPECT_EQ(k.LastTick(), 0);
    EXPECT_EQ(k(10.0f), 0.0f);
    k.SetKey(0, 10.0f, true, true);
    k.SetKey(300, 20.0f, true, true);
    EXPECT_EQ(k.LastTick(), 300);
    // Forward, then backward, then past the end.
    struct Case {
        float t, want;
    } cases[] = {
        {75, 11.25f}, {150, 15}, {-5, 10}, {300, 20}, {400, 20}, {150, 15}, {0, 10},
    };
    // At 75 of 300 the fraction 0.25 eases to 0.125, so the value is 10 + 0.125 * 10 = 11.25, not
    // the linear 12.5.
    for (const auto& c : cases)
        EXPECT_NEAR(k(c.t), c.want, 1e-4f) << c.t;

    KeyInterpolator<float> copy = k;
    // The copy must hold its own keys, so emptying the source can't change it.
    k.mKeys.clear();
    EXPECT_NEAR(copy(150), 15, 1e-4f);

    // Replacing the second key: no new key, and it now jumps instead of moving.
    copy.SetKey(300, 20.0f, true, false);
    EXPECT_EQ(copy.mKeys.size(), 2u);
    for (float t : {-5.0f, 0.0f, 150.0f, 299.0f})
        EXPECT_EQ(copy(t), 10.0f) << t;
    EXPECT_EQ(copy(300), 20.0f);
    EXPECT_EQ(copy(1000), 20.0f);
}

TEST(KeyInterpolatorTest, UnEasedKeysAreLinear)
{
    KeyInterpolator<float> k;
    k.SetKey(100, 0.0f, false, true);
    k.SetKey(200, 8.0f, false, true);
    // 25 of 100 ticks gives 0.25 * 8 = 2, where the eased curve would give 1.
    EXPECT_NEAR(k(125), 2.0f, 1e-4f);
    EXPECT_NEAR(k(175), 6.0f, 1e-4f);
    EXPECT_EQ(k(50), 0.0f);
}
