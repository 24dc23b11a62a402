// Small float vectors for sprite and particle maths.
#pragma once

#include <cmath>

namespace Kova {

struct KovaVector2 {
    float mX;
    float mY;

    KovaVector2()
        : mX(0)
        , mY(0)
    {
    }
    KovaVector2(float x, float y)
        : mX(x)
        , mY(y)
    {
    }

    float Dot(const KovaVector2& v) const { return mX * v.mX + mY * v.mY; }
    KovaVector2 operator+(const KovaVector2& v) const { return {mX + v.mX, mY + v.mY}; }
    KovaVector2 operator-(const KovaVector2& v) const { return {mX - v.mX, mY - v.mY}; }
    KovaVector2 operator-() const { return {-mX, -mY}; }
    KovaVector2 operator*(float s) const { return {mX * s, mY * s}; }
    KovaVector2 operator/(float s) const { return {mX / s, mY / s}; }
    KovaVector2& operator+=(const KovaVector2& v)
    {
        mX += v.mX;
        mY += v.mY;
        return *this;
    }
    KovaVector2& operator*=(float s)
    {
        mX *= s;
        mY *= s;
        return *this;
    }

    // A quarter turn; clockwise on screen where y grows downward.
    KovaVector2 Perp() const { return {-mY, mX}; }
    float Magnitude() const { return std::sqrt(mX * mX + mY * mY); }
    // A zero vector stays as it is rather than dividing by zero.
    KovaVector2 Normalize() const
    {
        float m = Magnitude();
        return m == 0.0f ? *this : *this / m;
    }
};

struct KovaVector3 {
    float mX;
    float mY;
    float mZ;

    KovaVector3()
        : mX(0)
        , mY(0)
        , mZ(0)
    {
    }
    KovaVector3(float x, float y, float z)
        : mX(x)
        , mY(y)
        , mZ(z)
    {
    }
};

} // namespace Kova
