// 3x3 float matrix (row-major, column-vector points) and the 2D transform built on it.
#pragma once

#include "framework/util/KovaVector2.h"

namespace Kova {

class KovaMatrix3 {
public:
    // Elements mRC of row R and column C, row by row; m02 and m12 carry the translation.
    float m00, m01, m02;
    float m10, m11, m12;
    float m20, m21, m22;

    // Deliberately leaves the elements unset: callers load identity or assign.
    KovaMatrix3() {}

    // Element (row, column), both 0 to 2, for code that walks the matrix.
    float& At(int row, int column) { return this->*kElements[row][column]; }
    float At(int row, int column) const { return this->*kElements[row][column]; }

    void LoadIdentity();
    KovaMatrix3 operator*(const KovaMatrix3& b) const;
    // Treats p as (x, y, 1); the third row is ignored and nothing is divided.
    KovaVector2 operator*(const KovaVector2& p) const;
    KovaVector3 operator*(const KovaVector3& v) const;

private:
    static constexpr float KovaMatrix3::*kElements[3][3] = {
        {&KovaMatrix3::m00, &KovaMatrix3::m01, &KovaMatrix3::m02},
        {&KovaMatrix3::m10, &KovaMatrix3::m11, &KovaMatrix3::m12},
        {&KovaMatrix3::m20, &KovaMatrix3::m21, &KovaMatrix3::m22},
    };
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
