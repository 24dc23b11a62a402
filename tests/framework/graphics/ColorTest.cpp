// Packed colour conversions, including the opaque-when-no-alpha rule.
#include "framework/graphics/Color.h"

#include <gtest/gtest.h>

using Kova::Color;

namespace {
// Checks the four fields one at a time, so a failure names the channel that differs.
void ExpectRgba(const Color& c, int r, int g, int b, int a)
{
    EXPECT_EQ(c.mRed, r);
    EXPECT_EQ(c.mGreen, g);
    EXPECT_EQ(c.mBlue, b);
    EXPECT_EQ(c.mAlpha, a);
}
} // namespace

TEST(ColorTest, Constructors)
{
    ExpectRgba(Color(), 0, 0, 0, 255);
    // An alpha byte of 0 is read as opaque by the one-argument form; the two-argument form takes
    // alpha separately and keeps a 0.
    ExpectRgba(Color(0x00123456), 0x12, 0x34, 0x56, 255);
    ExpectRgba(Color(static_cast<int>(0x80123456)), 0x12, 0x34, 0x56, 128);
    ExpectRgba(Color(static_cast<int>(0xFF000000)), 0, 0, 0, 255);
    ExpectRgba(Color(0x7F123456, 0), 0x12, 0x34, 0x56, 0);
    ExpectRgba(Color(1, 2, 3), 1, 2, 3, 255);
    ExpectRgba(Color(1, 2, 3, 4), 1, 2, 3, 4);
    int rgb[3] = {7, 8, 9};
    ExpectRgba(Color(rgb), 7, 8, 9, 255);
    ExpectRgba(Color::Black, 0, 0, 0, 255);
    ExpectRgba(Color::White, 255, 255, 255, 255);
}

TEST(ColorTest, ToIntPacksWithoutMasking)
{
    // All 32 bits set reads as -1 in a signed int.
    EXPECT_EQ(Color(255, 255, 255, 255).ToInt(), -1);
    EXPECT_EQ(Color(0x12, 0x34, 0x56, 0x80).ToInt(), static_cast<int>(0x80123456));
    // Green 256 shifted left by 8 is 0x00010000, so the excess bit lands in red.
    EXPECT_EQ(Color(0, 256, 0, 0).ToInt(), 0x00010000);
    // The round trip needs a non-zero alpha, because 0 would come back as 255.
    ExpectRgba(Color(Color(9, 8, 7, 200).ToInt()), 9, 8, 7, 200);
}

TEST(ColorTest, InequalityLooksAtEveryChannel)
{
    Color base(1, 2, 3, 4);
    EXPECT_FALSE(base != Color(1, 2, 3, 4));
    EXPECT_TRUE(base != Color(9, 2, 3, 4));
    EXPECT_TRUE(base != Color(1, 9, 3, 4));
    EXPECT_TRUE(base != Color(1, 2, 9, 4));
    EXPECT_TRUE(base != Color(1, 2, 3, 9));
}
