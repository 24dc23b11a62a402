// MT19937 outputs against reference values, and the range forms.
#include "framework/util/MTRand.h"

#include <gtest/gtest.h>

#include <set>

using Kova::MTRand;

TEST(MTRandTest, MatchesReferenceOutputs)
{
    EXPECT_EQ(MTRand().Next(), 2146374468UL);
    EXPECT_EQ(MTRand(0).Next(), 2146374468UL);
    // Reference MT19937 for seed 5489 starts 3499211612, 581869302; bit 31 cleared.
    MTRand r(5489);
    EXPECT_EQ(r.Next(), 3499211612UL & 0x7fffffffUL);
    EXPECT_EQ(r.Next(), 581869302UL & 0x7fffffffUL);
    // The 10000th reference output for seed 5489 is 4123659995, crossing many regenerations.
    for (int i = 3; i < 10000; ++i)
        r.Next();
    EXPECT_EQ(r.Next(), 4123659995UL & 0x7fffffffUL);
}

TEST(MTRandTest, SameSeedSameSequence)
{
    MTRand a;
    MTRand b(4357);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(a.Next(), b.Next()) << i;
}

TEST(MTRandTest, RangeForms)
{
    MTRand r(77);
    std::set<unsigned long> seen;
    for (int i = 0; i < 500; ++i) {
        EXPECT_EQ(r.Next(1UL), 0UL);
        unsigned long v = r.Next(6UL);
        EXPECT_LT(v, 6UL);
        seen.insert(v);
        float f = r.Next(2.5f);
        EXPECT_GE(f, 0.0f);
        EXPECT_LE(f, 2.5f);
    }
    EXPECT_EQ(seen.size(), 6u);
    // A zero range is defined: no modulo by zero.
    EXPECT_EQ(r.Next(0UL), 0UL);
    EXPECT_EQ(r.NextNoAssert(0UL), 0UL);
}

TEST(MTRandTest, SharedGeneratorFunctions)
{
    EXPECT_EQ(Kova::Rand(0), 0);
    EXPECT_EQ(Kova::Rand(-3), 0);
    for (int i = 0; i < 100; ++i) {
        int v = Kova::Rand(10);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 10);
        EXPECT_GE(Kova::Rand(), 0);
        float f = Kova::Rand(1.0f);
        EXPECT_GE(f, 0.0f);
        EXPECT_LE(f, 1.0f);
    }
}
