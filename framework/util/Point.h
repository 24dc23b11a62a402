// Integer (or other scalar) point used by layout, touch mapping and drawing.
#pragma once

namespace Kova {

template<typename T> struct TPoint {
    T mX;
    T mY;

    TPoint()
        : mX(0)
        , mY(0)
    {
    }
    TPoint(T x, T y)
        : mX(x)
        , mY(y)
    {
    }
};

} // namespace Kova
