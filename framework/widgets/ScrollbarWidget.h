// What a list needs of a scroll bar: it sets the range, page and value and reads the value back;
// the bar reports moves through ScrollListener.
#pragma once

#include "framework/widgets/Widget.h"

namespace Kova {

class ScrollListener {
public:
    virtual ~ScrollListener() = default;
    virtual void ScrollPosition(int id, double position) = 0;
};

class ScrollbarWidget : public Widget {
public:
    double mMaxValue = 0;
    double mPageSize = 0;
    double mValue = 0;

    virtual void SetMaxValue(double value) { mMaxValue = value; }
    virtual void SetPageSize(double size) { mPageSize = size; }
    virtual void SetValue(double value) { mValue = value; }
};

} // namespace Kova
