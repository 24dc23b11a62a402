// Matrix products and the translate/scale operations of the 2D transform.
#include "framework/util/KovaMatrix3.h"

namespace Kova {

void KovaMatrix3::LoadIdentity()
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            m[i][j] = i == j ? 1.0f : 0.0f;
}

KovaMatrix3 KovaMatrix3::operator*(const KovaMatrix3& b) const
{
    KovaMatrix3 r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            float sum = 0.0f;
            for (int k = 0; k < 3; ++k)
                sum += m[i][k] * b.m[k][j];
            r.m[i][j] = sum;
        }
    }
    return r;
}

KovaVector2 KovaMatrix3::operator*(const KovaVector2& p) const
{
    return {m[0][0] * p.mX + m[0][1] * p.mY + m[0][2], m[1][0] * p.mX + m[1][1] * p.mY + m[1][2]};
}

KovaVector3 KovaMatrix3::operator*(const KovaVector3& v) const
{
    return {m[0][0] * v.mX + m[0][1] * v.mY + m[0][2] * v.mZ,
            m[1][0] * v.mX + m[1][1] * v.mY + m[1][2] * v.mZ,
            m[2][0] * v.mX + m[2][1] * v.mY + m[2][2] * v.mZ};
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
KovaMatrix3 ScaleThenTranslate(float m00, float m11, float m02, float m12)
{
    KovaMatrix3 r;
    r.LoadIdentity();
    r.m[0][0] = m00;
    r.m[1][1] = m11;
    r.m[0][2] = m02;
    r.m[1][2] = m12;
    return r;
}
} // namespace

void KovaTransform2D::Translate(float tx, float ty)
{
    KovaMatrix3::operator=(ScaleThenTranslate(1, 1, tx, ty) * *this);
}

void KovaTransform2D::Scale(float sx, float sy)
{
    KovaMatrix3::operator=(ScaleThenTranslate(sx, sy, 0, 0) * *this);
}

} // namespace Kova
