// Matrix products and the translate/scale operations of the 2D transform.
#include "framework/util/KovaMatrix3.h"

namespace Kova {

// Builds and multiplies the matrices and applies them to points. Points are columns, so in a
// product a * b the right operand acts first. A transform starts as the identity, and each
// Translate or Scale puts its matrix on the left, so calls take effect in the order they are made.
void KovaMatrix3::LoadIdentity()
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            At(i, j) = i == j ? 1.0f : 0.0f;
}

KovaMatrix3 KovaMatrix3::operator*(const KovaMatrix3& b) const
{
    // A separate result keeps both operands unchanged while their elements are still being read.
    KovaMatrix3 r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            float sum = 0.0f;
            for (int k = 0; k < 3; ++k)
                sum += At(i, k) * b.At(k, j);
            r.At(i, j) = sum;
        }
    }
    return r;
}

KovaVector2 KovaMatrix3::operator*(const KovaVector2& p) const
{
    return {m00 * p.mX + m01 * p.mY + m02, m10 * p.mX + m11 * p.mY + m12};
}

KovaVector3 KovaMatrix3::operator*(const KovaVector3& v) const
{
    // Here z weights the third column, so a vector with z = 0 is not moved by m02 and m12.
    return {m00 * v.mX + m01 * v.mY + m02 * v.mZ, m10 * v.mX + m11 * v.mY + m12 * v.mZ,
            m20 * v.mX + m21 * v.mY + m22 * v.mZ};
}

KovaTransform2D::KovaTransform2D() { LoadIdentity(); }

KovaTransform2D::KovaTransform2D(const KovaMatrix3& other)
    : KovaMatrix3(other)
{
}

KovaTransform2D& KovaTransform2D::operator=(const KovaMatrix3& other)
{
    KovaMatrix3::operator=(other);
    return *this;
}

namespace {
KovaMatrix3 ScaleThenTranslate(float sx, float sy, float tx, float ty)
{
    KovaMatrix3 r;
    r.LoadIdentity();
    r.m00 = sx;
    r.m11 = sy;
    r.m02 = tx;
    r.m12 = ty;
    return r;
}
} // namespace

void KovaTransform2D::Translate(float tx, float ty)
{
    KovaMatrix3::operator=(ScaleThenTranslate(1, 1, tx, ty) * *this);
}

void KovaTransform2D::Scale(float sx, float sy)
{
    // Earlier translation is scaled too: Translate(10, 0) then Scale(2, 2) takes the origin to
    // (20, 0), the reverse order to (10, 0).
    KovaMatrix3::operator=(ScaleThenTranslate(sx, sy, 0, 0) * *this);
}

} // namespace Kova
