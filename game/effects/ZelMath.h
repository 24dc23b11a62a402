// Small numeric helpers and 3x3 matrix operations shared by the effects library.
#pragma once

#include "framework/util/KovaMatrix3.h"
#include "framework/util/KovaVector2.h"

inline constexpr float kPi = 3.14159265f;
inline constexpr float kTwoPi = 2 * kPi;

int ClampInt(int value, int min, int max);
// min is tested first, so an inverted range yields min.
float ClampFloat(float value, float min, float max);
// Halves round away from zero; values beyond the int range saturate, NaN gives 0.
int FloatRoundToInt(float value);
bool FloatApproxEqual(float a, float b);
float DegToRad(float degrees);
// A board x or y moved to the nearest whole pixel of the 480 x 320 screen.
float PixelAligned(float value);

// Adds a translation after the matrix (for matrices whose last row is 0, 0, 1).
void KovaMatrix3Translation(Kova::KovaMatrix3& m, float tx, float ty);
// out = a x b; out may be a or b.
void KovaMatrix3Multiply(Kova::KovaMatrix3& out, const Kova::KovaMatrix3& a,
                         const Kova::KovaMatrix3& b);
// out = inverse of m; out may be m. A singular matrix has no inverse: false, out unchanged.
bool KovaMatrix3Inverse(const Kova::KovaMatrix3& m, Kova::KovaMatrix3& out);

// Rows (scaleX, 0, x), (0, scaleY, y), (0, 0, 1).
void ZelScaleTransformMatrix(Kova::KovaMatrix3& m, float x, float y, float scaleX, float scaleY);
// Rows (c sx, s sy, x), (-s sx, c sy, y), (0, 0, 1) with c, s the cosine and sine of rad.
void ZelScaleRotateTransformMatrix(Kova::KovaMatrix3& m, float x, float y, float rad, float scaleX,
                                   float scaleY);

// Convex polygons only; vertices run clockwise on a y-down screen. Points on an edge are inside;
// no vertices at all contain every point.
bool ZelIsPointInPolygon(const Kova::KovaVector2* vertices, int count,
                         const Kova::KovaVector2& point);
