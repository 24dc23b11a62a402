// Numeric helpers, matrix products and inverse, transform builders and the polygon test.
#include "game/effects/ZelMath.h"

#include <climits>
#include <cmath>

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

int FloatRoundToInt(float value)
{
    float rounded = value > 0.0f ? value + 0.5f : value - 0.5f;
    // Out-of-range and undefined values have no int; converting them would be undefined.
    if (!(rounded > -2147483904.0f))
        return std::isnan(rounded) ? 0 : INT_MIN;
    if (rounded >= 2147483648.0f)
        return INT_MAX;
    return static_cast<int>(rounded);
}

bool FloatApproxEqual(float a, float b) { return std::fabs(a - b) < 0.000001f; }

float DegToRad(float degrees) { return degrees * 0.017453292f; }

void KovaMatrix3Translation(Kova::KovaMatrix3& m, float tx, float ty)
{
    m.m[0][2] += tx;
    m.m[1][2] += ty;
}

void KovaMatrix3Multiply(Kova::KovaMatrix3& out, const Kova::KovaMatrix3& a,
                         const Kova::KovaMatrix3& b)
{
    out = a * b; // the product is built apart before it is assigned
}

bool KovaMatrix3Inverse(const Kova::KovaMatrix3& m, Kova::KovaMatrix3& out)
{
    const float(&e)[3][3] = m.m;
    float c00 = e[1][1] * e[2][2] - e[1][2] * e[2][1];
    float c01 = e[1][2] * e[2][0] - e[1][0] * e[2][2];
    float c02 = e[1][0] * e[2][1] - e[1][1] * e[2][0];
    float det = e[0][0] * c00 + e[0][1] * c01 + e[0][2] * c02;
    if (det == 0.0f || !std::isfinite(det))
        return false;
    float inv = 1.0f / det;
    Kova::KovaMatrix3 r;
    r.m[0][0] = c00 * inv;
    r.m[0][1] = (e[0][2] * e[2][1] - e[0][1] * e[2][2]) * inv;
    r.m[0][2] = (e[0][1] * e[1][2] - e[0][2] * e[1][1]) * inv;
    r.m[1][0] = c01 * inv;
    r.m[1][1] = (e[0][0] * e[2][2] - e[0][2] * e[2][0]) * inv;
    r.m[1][2] = (e[0][2] * e[1][0] - e[0][0] * e[1][2]) * inv;
    r.m[2][0] = c02 * inv;
    r.m[2][1] = (e[0][1] * e[2][0] - e[0][0] * e[2][1]) * inv;
    r.m[2][2] = (e[0][0] * e[1][1] - e[0][1] * e[1][0]) * inv;
    out = r;
    return true;
}

void ZelScaleTransformMatrix(Kova::KovaMatrix3& m, float x, float y, float scaleX, float scaleY)
{
    m.LoadIdentity();
    m.m[0][0] = scaleX;
    m.m[0][2] = x;
    m.m[1][1] = scaleY;
    m.m[1][2] = y;
}

void ZelScaleRotateTransformMatrix(Kova::KovaMatrix3& m, float x, float y, float rad, float scaleX,
                                   float scaleY)
{
    float c = std::cos(rad);
    float s = std::sin(rad);
    m.m[0][0] = c * scaleX;
    m.m[0][1] = s * scaleY;
    m.m[0][2] = x;
    m.m[1][0] = -s * scaleX;
    m.m[1][1] = c * scaleY;
    m.m[1][2] = y;
    m.m[2][0] = 0.0f;
    m.m[2][1] = 0.0f;
    m.m[2][2] = 1.0f;
}

bool ZelIsPointInPolygon(const Kova::KovaVector2* vertices, int count,
                         const Kova::KovaVector2& point)
{
    for (int i = 0; i < count; ++i) {
        const Kova::KovaVector2& current = vertices[i];
        const Kova::KovaVector2& next = vertices[i + 1 < count ? i + 1 : 0];
        Kova::KovaVector2 edge = next - current;
        Kova::KovaVector2 normal(-edge.mY, edge.mX);
        if (normal.Dot(point - current) < 0.0f)
            return false;
    }
    return true;
}
