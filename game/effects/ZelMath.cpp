// Numeric helpers, matrix products and inverse, transform builders and the polygon test.
#include "game/effects/ZelMath.h"

#include <climits>
#include <cmath>

// Gives the effects code its scalar clamping, rounding and comparison, plus 3x3 matrix work and a
// convex polygon test. The functions share no state, so they can be called in any order. Matrices
// carry their translation in m02 and m12, and results come back through a reference or the return
// value.
int ClampInt(int value, int min, int max)
{
    if (value <= min)
        return min;
    if (value >= max)
        return max;
    return value;
}

float ClampFloat(float value, float min, float max)
{
    if (value <= min)
        return min;
    if (value >= max)
        return max;
    return value;
}

// Scales to screen pixels, rounds, and scales back, as 1.875 is the inverse of 0.5333. For 100 the
// sum is 53.83, cut to 53, and the result is 99.375.
float PixelAligned(float value) { return float(int(value * 0.53333333333f + 0.5f)) * 1.875f; }

int FloatRoundToInt(float value)
{
    float rounded = value > 0.0f ? value + 0.5f : value - 0.5f;
    // Out-of-range and undefined values have no int; converting them would be undefined.
    if (!(rounded > -2147483904.0f))
        return std::isnan(rounded) ? 0 : INT_MIN;
    // INT_MAX has no exact float, so the limit is 2147483648, the first float above it. The lower
    // limit is likewise the next float below INT_MIN, which lets INT_MIN itself convert.
    if (rounded >= 2147483648.0f)
        return INT_MAX;
    return static_cast<int>(rounded);
}

bool FloatApproxEqual(float a, float b) { return std::fabs(a - b) < 0.000001f; }

float DegToRad(float degrees) { return degrees * 0.017453292f; }

void KovaMatrix3Translation(Kova::KovaMatrix3& m, float tx, float ty)
{
    m.m02 += tx;
    m.m12 += ty;
}

void KovaMatrix3Multiply(Kova::KovaMatrix3& out, const Kova::KovaMatrix3& a,
                         const Kova::KovaMatrix3& b)
{
    out = a * b; // the product is built apart before it is assigned
}

bool KovaMatrix3Inverse(const Kova::KovaMatrix3& m, Kova::KovaMatrix3& out)
{
    // The cofactors of the first row serve twice: they give the determinant here and, divided by
    // it, the first column of the inverse.
    float c00 = m.m11 * m.m22 - m.m12 * m.m21;
    float c01 = m.m12 * m.m20 - m.m10 * m.m22;
    float c02 = m.m10 * m.m21 - m.m11 * m.m20;
    float det = m.m00 * c00 + m.m01 * c01 + m.m02 * c02;
    if (det == 0.0f || !std::isfinite(det))
        return false;
    float inv = 1.0f / det;
    Kova::KovaMatrix3 r;
    r.m00 = c00 * inv;
    r.m01 = (m.m02 * m.m21 - m.m01 * m.m22) * inv;
    r.m02 = (m.m01 * m.m12 - m.m02 * m.m11) * inv;
    r.m10 = c01 * inv;
    r.m11 = (m.m00 * m.m22 - m.m02 * m.m20) * inv;
    r.m12 = (m.m02 * m.m10 - m.m00 * m.m12) * inv;
    r.m20 = c02 * inv;
    r.m21 = (m.m01 * m.m20 - m.m00 * m.m21) * inv;
    r.m22 = (m.m00 * m.m11 - m.m01 * m.m10) * inv;
    // Assigned only once every element of m has been read, which is what lets out be m itself.
    out = r;
    return true;
}

void ZelScaleTransformMatrix(Kova::KovaMatrix3& m, float x, float y, float scaleX, float scaleY)
{
    m.LoadIdentity();
    m.m00 = scaleX;
    m.m02 = x;
    m.m11 = scaleY;
    m.m12 = y;
}

void ZelScaleRotateTransformMatrix(Kova::KovaMatrix3& m, float x, float y, float rad, float scaleX,
                                   float scaleY)
{
    float c = std::cos(rad);
    float s = std::sin(rad);
    m.m00 = c * scaleX;
    m.m01 = s * scaleY;
    m.m02 = x;
    m.m10 = -s * scaleX;
    m.m11 = c * scaleY;
    m.m12 = y;
    m.m20 = 0.0f;
    m.m21 = 0.0f;
    m.m22 = 1.0f;
}

bool ZelIsPointInPolygon(const Kova::KovaVector2* vertices, int count,
                         const Kova::KovaVector2& point)
{
    for (int i = 0; i < count; ++i) {
        const Kova::KovaVector2& current = vertices[i];
        const Kova::KovaVector2& next = vertices[i + 1 < count ? i + 1 : 0];
        Kova::KovaVector2 edge = next - current;
        // The edge turned a quarter points inward. For the edge (0,0) to (10,0) it is (0,10):
        // point (5,5) gives 50 and passes, (5,-1) gives -10 and is outside.
        Kova::KovaVector2 normal(-edge.mY, edge.mX);
        if (normal.Dot(point - current) < 0.0f)
            return false;
    }
    return true;
}
