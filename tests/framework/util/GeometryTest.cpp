// Rectangles, vectors and the 2D transform's order of operations.
#include "framework/util/KovaMatrix3.h"
#include "framework/util/Rect.h"

#include <gtest/gtest.h>

using namespace Kova;

// Pins down the edge rules and arithmetic of the 2D geometry types with numbers small enough to
// check by hand. Rectangles count their right and bottom edges as outside, so neighbours that only
// share an edge don't intersect. Transforms apply each later call after the earlier ones, and the
// matrix tests fix the row-by-row storage with the translation in the third column.
TEST(RectTest, ContainsIsHalfOpen)
{
    TRect<int> r(10, 20, 30, 40);
    // Width 30 from x 10 covers 10 to 39, and height 40 from y 20 covers 20 to 59; the cases sit
    // just inside and just outside those limits.
    struct Case {
        int x, y;
        bool in;
    } cases[] = {
        {10, 20, true},  {39, 59, true}, {40, 20, false},
        {10, 60, false}, {9, 20, false}, {10, 19, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(r.Contains(c.x, c.y), c.in) << c.x << "," << c.y;
        EXPECT_EQ(r.Contains(TPoint<int>(c.x, c.y)), c.in);
    }
    // With zero width no x passes the half-open test, so even the rectangle's own corner is
    // outside.
    EXPECT_FALSE(TRect<int>(5, 5, 0, 10).Contains(5, 5));
}

TEST(RectTest, IntersectsIsStrict)
{
    TRect<int> r(0, 0, 10, 10);
    EXPECT_FALSE(r.Intersects(TRect<int>(10, 0, 5, 5)));
    EXPECT_FALSE(r.Intersects(TRect<int>(0, 10, 5, 5)));
    EXPECT_FALSE(r.Intersects(TRect<int>(-5, -5, 5, 5)));
    EXPECT_TRUE(r.Intersects(TRect<int>(9, 9, 5, 5)));
    EXPECT_TRUE(r.Intersects(TRect<int>(2, 2, 1, 1)));
    EXPECT_TRUE(TRect<int>(2, 2, 1, 1).Intersects(r));
}

TEST(RectTest, InflateChangesInPlaceAndReturnsCopy)
{
    TRect<int> r(0, 0, 10, 10);
    // Both sides move out by the amount, so the size grows by twice that: 10 + 2 * 2 = 14 wide, 10
    // + 2 * 3 = 16 high.
    TRect<int> out = r.Inflate(2, 3);
    for (const TRect<int>& x : {r, out}) {
        EXPECT_EQ(x.mX, -2);
        EXPECT_EQ(x.mY, -3);
        EXPECT_EQ(x.mWidth, 14);
        EXPECT_EQ(x.mHeight, 16);
    }
    TRect<int> s(0, 0, 10, 10);
    s.Inflate(-5, -5);
    EXPECT_EQ(s.mX, 5);
    EXPECT_EQ(s.mY, 5);
    EXPECT_EQ(s.mWidth, 0);
    EXPECT_EQ(s.mHeight, 0);
    s.Offset(-7, 3);
    EXPECT_EQ(s.mX, -2);
    EXPECT_EQ(s.mY, 8);
    EXPECT_EQ(s.mWidth, 0);
}

TEST(VectorTest, BasicOperations)
{
    KovaVector2 n = KovaVector2(3, 4).Normalize();
    EXPECT_FLOAT_EQ(n.mX, 0.6f);
    EXPECT_FLOAT_EQ(n.mY, 0.8f);
    // A zero vector has no direction and must come back as zeros, not as NaN from 0 / 0.
    KovaVector2 z = KovaVector2(0, 0).Normalize();
    EXPECT_EQ(z.mX, 0.0f);
    EXPECT_EQ(z.mY, 0.0f);
    KovaVector2 p = KovaVector2(1, 0).Perp();
    EXPECT_EQ(p.mX, 0.0f);
    EXPECT_EQ(p.mY, 1.0f);
    EXPECT_FLOAT_EQ(KovaVector2(3, 4).Magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(KovaVector2(1, 2).Dot(KovaVector2(3, -4)), -5.0f);
    KovaVector2 v(1, 2);
    v += KovaVector2(1, 1);
    v *= 2;
    EXPECT_EQ(v.mX, 4.0f);
    EXPECT_EQ(v.mY, 6.0f);
    KovaVector2 d = (-v - KovaVector2(1, 1)) / 2;
    EXPECT_EQ(d.mX, -2.5f);
    EXPECT_EQ(d.mY, -3.5f);
}

TEST(TransformTest, LaterOperationsApplyAfterEarlierOnes)
{
    KovaTransform2D a;
    a.Translate(5, 0);
    a.Scale(2, 2);
    // Move first, then scale: (1 + 5) * 2 = 12. The swapped order below gives 1 * 2 + 5 = 7.
    KovaVector2 pa = a * KovaVector2(1, 1);
    EXPECT_FLOAT_EQ(pa.mX, 12);
    EXPECT_FLOAT_EQ(pa.mY, 2);

    KovaTransform2D b;
    b.Scale(2, 2);
    b.Translate(5, 0);
    KovaVector2 pb = b * KovaVector2(1, 1);
    EXPECT_FLOAT_EQ(pb.mX, 7);
    EXPECT_FLOAT_EQ(pb.mY, 2);
}

TEST(TransformTest, MatrixProductsAndVectorForms)
{
    KovaMatrix3 a;
    KovaMatrix3 b;
    float va[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    float vb[9] = {9, 8, 7, 6, 5, 4, 3, 2, 1};
    for (int i = 0; i < 9; ++i) {
        a.At(i / 3, i % 3) = va[i];
        b.At(i / 3, i % 3) = vb[i];
    }
    KovaMatrix3 c = a * b;
    // The first entry is row 0 of a times column 0 of b: 1 * 9 + 2 * 6 + 3 * 3 = 30. Multiplying
    // the other way round would start with 90.
    float expect[9] = {30, 24, 18, 84, 69, 54, 138, 114, 90};
    for (int i = 0; i < 9; ++i)
        EXPECT_FLOAT_EQ(c.At(i / 3, i % 3), expect[i]) << i;

    KovaVector3 v3 = a * KovaVector3(1, 0, -1);
    EXPECT_FLOAT_EQ(v3.mX, -2);
    EXPECT_FLOAT_EQ(v3.mY, -2);
    EXPECT_FLOAT_EQ(v3.mZ, -2);

    // The point form ignores the third row entirely.
    KovaVector2 p1 = a * KovaVector2(1, 1);
    a.m20 = 0;
    a.m21 = 0;
    a.m22 = 2;
    KovaVector2 p2 = a * KovaVector2(1, 1);
    EXPECT_EQ(p1.mX, p2.mX);
    EXPECT_EQ(p1.mY, p2.mY);
    EXPECT_FLOAT_EQ(p1.mX, 6);
    EXPECT_FLOAT_EQ(p1.mY, 15);

    KovaTransform2D t(a);
    EXPECT_EQ(t.m12, 6.0f);
    t = b;
    EXPECT_EQ(t.m12, 4.0f);
}

// Later code names the elements mRC; walking code reaches the same ones by row and column.
TEST(TransformTest, MatrixElementsAreNamedByRowAndColumn)
{
    KovaMatrix3 m;
    m.m00 = 1, m.m01 = 2, m.m02 = 3;
    m.m10 = 4, m.m11 = 5, m.m12 = 6;
    m.m20 = 7, m.m21 = 8, m.m22 = 9;
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(m.At(i / 3, i % 3), float(i + 1)) << i;
    static_assert(sizeof(KovaMatrix3) == 9 * sizeof(float), "nine floats, row by row");
    KovaVector2 p = m * KovaVector2(1, 1);
    EXPECT_EQ(p.mX, 1 + 2 + 3.0f); // m02 and m12 translate
    EXPECT_EQ(p.mY, 4 + 5 + 6.0f);
}
