// Four margins (left, top, right, bottom) used for hit areas and dialog frames.
#pragma once

namespace Kova {

class Insets {
public:
    int mLeft;
    int mTop;
    int mRight;
    int mBottom;

    Insets()
        : mLeft(0)
        , mTop(0)
        , mRight(0)
        , mBottom(0)
    {
    }
    Insets(int left, int top, int right, int bottom)
        : mLeft(left)
        , mTop(top)
        , mRight(right)
        , mBottom(bottom)
    {
    }
};

} // namespace Kova
