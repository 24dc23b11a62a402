// Numeric helpers, matrix builders and inverse, polygon test, colour maths and bounded formatting.
#include "game/effects/ZelMath.h"
#include "game/effects/ZelColor.h"
#include "game/effects/ZelFormat.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>

using Kova::KovaMatrix3;
using Kova::KovaVector2;

namespace {
// Fills the matrix row by row: the value at index 5 goes to row 5 / 3 = 1, column 5 % 3 = 2. Pass
// exactly nine values, since a tenth would address row 3.
KovaMatrix3 Make(std::initializer_list<float> values)
{
    KovaMatrix3 m;
    int i = 0;
    for (float v : values) {
        m.At(i / 3, i % 3) = v;
        ++i;
    }
    return m;
}

// Uses an absolute tolerance and non-fatal checks, so one call reports each differing cell by row
// and column.
void ExpectMatrixNear(const KovaMatrix3& a, const KovaMatrix3& b)
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(a.At(r, c), b.At(r, c), 1e-5f) << r << "," << c;
}
} // namespace

TEST(ZelMathTest, NumericHelpers)
{
    EXPECT_EQ(ClampInt(300, 0, 255), 255);
    EXPECT_EQ(ClampInt(-4, 0, 255), 0);
    EXPECT_EQ(ClampInt(9, 0, 255), 9);
    EXPECT_EQ(ClampFloat(5, 10, 0), 10.0f); // min tested first
    EXPECT_EQ(ClampFloat(0.5f, 0, 1), 0.5f);
    // Halves round away from zero. Values beyond the int range saturate and NaN gives 0, because a
    // plain cast of any of these is undefined in C++.
    struct Case {
        float in;
        int out;
    } rounds[] = {{2.5f, 3}, {-2.5f, -3},     {0.49f, 0},       {-0.49f, 0}, {0, 0},
                  {1.2f, 1}, {3e9f, INT_MAX}, {-3e9f, INT_MIN}, {NAN, 0}};
    for (const auto& c : rounds)
        EXPECT_EQ(FloatRoundToInt(c.in), c.out) << c.in;
    // The two checks bracket the tolerance: a gap of about 5e-7 counts as equal, one of about 1e-5
    // does not.
    EXPECT_TRUE(FloatApproxEqual(1.0f, 1.0000005f));
    EXPECT_FALSE(FloatApproxEqual(1.0f, 1.00001f));
    EXPECT_FLOAT_EQ(DegToRad(180), 3.1415926f);
}

TEST(ZelMathTest, MatrixMultiplyTranslateInverse)
{
    KovaMatrix3 a = Make({1, 2, 3, 0, 1, 4, 5, 6, 0});
    KovaMatrix3 b = Make({2, 0, 1, 1, 3, 0, 0, 1, 2});
    KovaMatrix3 separate;
    KovaMatrix3Multiply(separate, a, b);
    // The destination may also be either operand. Writing cells before all inputs were read would
    // make these results differ from the separate one.
    KovaMatrix3 inPlace = a;
    KovaMatrix3Multiply(inPlace, inPlace, b);
    ExpectMatrixNear(inPlace, separate);
    inPlace = b;
    KovaMatrix3Multiply(inPlace, a, inPlace);
    ExpectMatrixNear(inPlace, separate);
    // Rows of the first operand meet columns of the second: the top left cell is 1*2 + 2*1 + 3*0 =
    // 4.
    ExpectMatrixNear(separate, Make({4, 9, 7, 1, 7, 8, 16, 18, 5}));

    KovaMatrix3 inverse;
    ASSERT_TRUE(KovaMatrix3Inverse(a, inverse));
    // The determinant of a is -24 + 40 - 15 = 1, so the inverse has whole-number entries.
    ExpectMatrixNear(inverse, Make({-24, 18, 5, 20, -15, -4, -5, 4, 1}));
    KovaMatrix3 product;
    KovaMatrix3Multiply(product, a, inverse);
    KovaMatrix3 identity;
    identity.LoadIdentity();
    ExpectMatrixNear(product, identity);
    KovaMatrix3 self = a;
    ASSERT_TRUE(KovaMatrix3Inverse(self, self));
    ExpectMatrixNear(self, inverse);

    // A singular matrix (a zero scale) has no inverse: reported, and out is left alone.
    KovaMatrix3 singular = Make({0, 0, 5, 0, 1, 2, 0, 0, 1});
    KovaMatrix3 untouched = identity;
    EXPECT_FALSE(KovaMatrix3Inverse(singular, untouched));
    ExpectMatrixNear(untouched, identity);

    // Translations accumulate in the third column instead of replacing it: 3 + 1 = 4 and -2 + 1 =
    // -1.
    KovaMatrix3 t = identity;
    KovaMatrix3Translation(t, 3, -2);
    KovaMatrix3Translation(t, 1, 1);
    EXPECT_EQ(t.m02, 4.0f);
    EXPECT_EQ(t.m12, -1.0f);
}

TEST(ZelMathTest, TransformBuilders)
{
    KovaMatrix3 m;
    ZelScaleTransformMatrix(m, 5, 7, 2, 3);
    ExpectMatrixNear(m, Make({2, 0, 5, 0, 3, 7, 0, 0, 1}));
    float rad = 0.5f;
    ZelScaleRotateTransformMatrix(m, 5, 7, rad, 2, 3);
    float c = std::cos(rad), s = std::sin(rad);
    // Each scale factor multiplies a whole column, so a point is scaled along its own axes first
    // and rotated afterwards.
    ExpectMatrixNear(m, Make({c * 2, s * 3, 5, -s * 2, c * 3, 7, 0, 0, 1}));
    // A quarter turn takes the x axis to screen-up (negative y).
    ZelScaleRotateTransformMatrix(m, 0, 0, 1.5707964f, 1, 1);
    KovaVector2 p = m * KovaVector2(1, 0);
    EXPECT_NEAR(p.mX, 0, 1e-6f);
    EXPECT_NEAR(p.mY, -1, 1e-6f);
}

TEST(ZelMathTest, PointInPolygon)
{
    // The same square in both vertex orders: only the first order accepts its centre, so callers
    // must keep that winding. A point on the edge, (5, 0), counts as inside, and a polygon with no
    // vertices reports true.
    KovaVector2 square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    KovaVector2 reversed[] = {{0, 10}, {10, 10}, {10, 0}, {0, 0}};
    EXPECT_TRUE(ZelIsPointInPolygon(square, 4, KovaVector2(5, 5)));
    EXPECT_FALSE(ZelIsPointInPolygon(square, 4, KovaVector2(15, 5)));
    EXPECT_FALSE(ZelIsPointInPolygon(square, 4, KovaVector2(5, -1)));
    EXPECT_TRUE(ZelIsPointInPolygon(square, 4, KovaVector2(5, 0)));
    EXPECT_FALSE(ZelIsPointInPolygon(reversed, 4, KovaVector2(5, 5)));
    EXPECT_TRUE(ZelIsPointInPolygon(square, 0, KovaVector2(99, 99)));
}

TEST(ZelColorTest, ArithmeticAndFlashing)
{
    // The product is divided by 255, truncated and clamped to 0..255: 100 * 100 / 255 gives 39,
    // and 600 * 255 / 255 is cut to 255.
    EXPECT_EQ(ColorComponentMultiply(255, 128), 128);
    EXPECT_EQ(ColorComponentMultiply(100, 100), 39);
    EXPECT_EQ(ColorComponentMultiply(-10, 100), 0);
    EXPECT_EQ(ColorComponentMultiply(600, 255), 255);
    Kova::Color m = ColorsMultiply(Kova::Color(255, 128, 0, 255), Kova::Color(128, 255, 77, 51));
    EXPECT_EQ(m.ToInt(), Kova::Color(128, 128, 0, 51).ToInt());
    // Alpha is added and clamped like the colour channels: 255 + 100 stays 255.
    Kova::Color sum = ColorAdd(Kova::Color(200, 100, 0, 255), Kova::Color(100, 100, 100, 100));
    EXPECT_EQ(sum.ToInt(), Kova::Color(255, 200, 100, 255).ToInt());
    EXPECT_EQ(ColorAdd(Kova::Color(10, 0, 0, 0), Kova::Color(-20, 0, 0, 0)).mRed, 0);

    // Grey falls from 255 at the start of a period to 55 at its half, so counter 5 of 20 gives the
    // midpoint, 155. Counter -37 leaves a remainder of -37, not 38, and still ends within the 255
    // limit.
    struct Case {
        int counter, period, grey;
    } flashes[] = {
        {0, 75, 255},
        {37, 75, 55},
        {75, 75, 255},
        {-37, 75, 255},
        /* the remainder keeps the sign */ {10, 20, 55},
        {5, 20, 155},
        {3, 1, 255},
        {3, 0, 255},
        {3, -4, 255}, // no period: no flash, and no division by zero
    };
    for (const auto& c : flashes) {
        Kova::Color g = GetFlashingColor(c.counter, c.period);
        EXPECT_EQ(g.mRed, c.grey) << c.counter << "/" << c.period;
        EXPECT_EQ(g.mGreen, c.grey);
        EXPECT_EQ(g.mBlue, c.grey);
        EXPECT_EQ(g.mAlpha, 255);
    }
}

TEST(ZelFormatTest, BoundedFormatting)
{
    char buf[8];
    std::memset(buf, 'x', sizeof buf);
    // The result is the number of characters stored, 7, not the 12 that standard snprintf would
    // report. Size 0 writes nothing at all, and size 1 only the terminator.
    EXPECT_EQ(ZelSnprintf(buf, 8, "%s", "twelve chars"), 7);
    EXPECT_STREQ(buf, "twelve ");
    EXPECT_EQ(ZelSnprintf(buf, 8, "%d", 42), 2);
    EXPECT_STREQ(buf, "42");
    buf[0] = 'q';
    EXPECT_EQ(ZelSnprintf(buf, 0, "%d", 42), 0);
    EXPECT_EQ(buf[0], 'q');
    EXPECT_EQ(ZelSnprintf(buf, 1, "%d", 42), 0);
    EXPECT_EQ(buf[0], '\0');
}

namespace {
// The tested function takes a va_list, so this variadic wrapper builds one and ends it before
// returning.
int EnsureNewLine(char* buf, int size, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    int n = ZelVsnprintfEnsureNewLine(buf, size, format, args);
    va_end(args);
    return n;
}
} // namespace

TEST(ZelFormatTest, EnsureNewLine)
{
    char buf[8];
    // n does not count an appended newline: "abc" returns 3 although four characters are stored,
    // while "abc\n" returns 4 because its newline came from the text.
    struct Case {
        int size;
        const char* text;
        int n;
        const char* want;
    } cases[] = {
        {8, "abc", 3, "abc\n"},
        {8, "abc\n", 4, "abc\n"}, // no second newline
        {8, "", 0, "\n"},
        {8, "abcdefgh", 7, "abcdef\n"}, // cut: the last kept character becomes the newline
        {4, "abc", 3, "ab\n"},
        {1, "abc", 0, ""}, // no room for a newline: nothing written before the buffer
    };
    for (const auto& c : cases) {
        // Refilling with 'x' keeps a terminator left by the previous case from hiding a missing
        // one.
        std::memset(buf, 'x', sizeof buf);
        EXPECT_EQ(EnsureNewLine(buf, c.size, "%s", c.text), c.n) << c.text;
        EXPECT_STREQ(buf, c.want) << c.text;
    }
}
