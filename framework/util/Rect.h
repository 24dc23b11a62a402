// Axis-aligned rectangle by top-left corner and size; covers [x, x+w) x [y, y+h).
#pragma once

#include "framework/util/Point.h"

namespace Kova {

template<typename T> struct TRect {
    T mX;
    T mY;
    T mWidth;
    T mHeight;

    TRect()
        : mX(0)
        , mY(0)
        , mWidth(0)
        , mHeight(0)
    {
    }
    TRect(T x, T y, T width, T height)
        : mX(x)
        , mY(y)
        , mWidth(width)
        , mHeight(height)
    {
    }

    // Left and top edges are inside, right and bottom edges are not.
    bool Contains(T x, T y) const
    {
        return x >= mX && x < mX + mWidth && y >= mY && y < mY + mHeight;
    }
    bool Contains(const TPoint<T>& p) const { return Contains(p.mX, p.mY); }

    // Strict: rectangles that only share an edge or a corner do not intersect.
    bool Intersects(const TRect<T>& r) const
    {
        return r.mX + r.mWidth > mX && r.mY + r.mHeight > mY && r.mX < mX + mWidth &&
               r.mY < mY + mHeight;
    }

    // Grows by dx on both sides and dy at top and bottom; negative amounts shrink, unclamped.
    TRect<T> Inflate(T dx, T dy)
    {
        mX -= dx;
        mWidth += dx * 2;
        mY -= dy;
        mHeight += dy * 2;
        return *this;
    }

    void Offset(T dx, T dy)
    {
        mX += dx;
        mY += dy;
    }
};

} // namespace Kova
