// 3x3 float matrix (row-major, column-vector points) and the 2D transform built on it.
#pragma once

#include "framework/util/KovaVector2.h"

namespace Kova {

class KovaMatrix3 {
public:
    // Elements m[row][column]; m[0][2] and m[1][2] carry the translation.
    float m[3][3];

    // Deliberately leaves the elements unset: callers load identity or assign.
    KovaMatrix3() {}

    void LoadIdentity();
    KovaMatrix3 operator*(const KovaMatrix3& b) const;
    // Treats p as (x, y, 1); the third row is ignored and nothing is divided.
    KovaVector2 operator*(const KovaVector2& p) const;
    KovaVector3 operator*(const KovaVector3& v) const;
};

class KovaTransform2D : public KovaMatrix3 {
public:
    KovaTransform2D();
    KovaTransform2D(const KovaMatrix3& m);
    KovaTransform2D& operator=(const KovaMatrix3& m);

    // Both apply after what the transform already does (the new matrix multiplies on the left).
    void Translate(float tx, float ty);
    void Scale(float sx, float sy);
};

} // namespace Kova
