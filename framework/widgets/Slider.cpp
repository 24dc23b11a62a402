// The slider: grabbing the thumb drags it; a touch beside it jumps the value there.
#include "framework/widgets/Slider.h"

#include <algorithm>

#include "framework/graphics/Graphics.h"
#include "framework/widgets/ScrollWidget.h"

namespace Kova {

// Keeps a value from 0 to 1 and converts it to and from pixels over the free travel, the widget's
// width less the thumb's. Touches arrive through Widget as MouseDown, MouseDrag and MouseUp: the
// press records where in the thumb it landed, the drag subtracts that offset, and the release ends
// the drag. The listener hears of changes during a drag and again at release, but not from
// SetValue, so code that sets the value gets no callback.
Slider::Slider(Image* trackImage, Image* thumbImage, int id, SliderListener* listener)
    : mListener(listener)
    , mId(id)
    , mTrackImage(trackImage)
    , mThumbImage(thumbImage)
{
}

Slider::~Slider() = default;

int Slider::ThumbWidth() const { return mThumbImage != nullptr ? mThumbImage->GetWidth() : 0; }

void Slider::SetValue(double value)
{
    mVal = std::clamp(value, 0.0, 1.0);
    MarkDirty();
}

void Slider::MouseDown(int x, int, int)
{
    const int thumbWidth = ThumbWidth();
    // With width 200, thumb 20 and value 0.5 the thumb covers 90 to 109. A press at 95 stores 5,
    // and dragging to 140 then gives (140 - 5) / 180 = 0.75.
    const int thumbX = static_cast<int>((mWidth - thumbWidth) * mVal);
    if (x >= thumbX && x < thumbX + thumbWidth) {
        mDragging = true;
        mRelX = x - thumbX;
    } else if (mWidth > 0) {
        SetValue(static_cast<double>(x) / mWidth);
    }
}

void Slider::MouseDrag(int x, int)
{
    if (!mDragging)
        return;
    const int travel = mWidth - ThumbWidth();
    if (travel <= 0)
        return; // no room to move: the value cannot follow the finger
    const double old = mVal;
    mVal = std::clamp(static_cast<double>(x - mRelX) / travel, 0.0, 1.0);
    if (mVal != old) {
        if (mListener != nullptr)
            mListener->SliderVal(mId, mVal);
        MarkDirty();
    }
}

void Slider::MouseUp(int, int, int)
{
    mDragging = false;
    // Reports even when nothing was dragged, which is how a jump made in MouseDown reaches the
    // listener.
    if (mListener != nullptr)
        mListener->SliderVal(mId, mVal);
}

void Slider::Draw(Graphics* g)
{
    const int thumbWidth = ThumbWidth();
    const int thumbHeight = mThumbImage != nullptr ? mThumbImage->GetHeight() : 0;
    if (mLeftTrackImage != nullptr && mRightTrackImage != nullptr) {
        const int p = static_cast<int>(thumbWidth / 2 + (mWidth - thumbWidth) * mVal);
        DrawStretchableImage(g, mLeftTrackImage, TRect<int>(0, 0, p, mHeight));
        DrawStretchableImage(g, mRightTrackImage, TRect<int>(p, 0, mWidth - p, mHeight));
        if (mThumbImage != nullptr)
            g->DrawImage(mThumbImage, p - thumbWidth / 2, mHeight / 2 - thumbHeight / 2);
        return;
    }
    if (mTrackImage == nullptr)
        return;
    const int trackHeight = mTrackImage->GetHeight();
    const int c = mTrackImage->GetWidth() / 3;
    const int ty = (mHeight - trackHeight) / 2;
    g->DrawImage(mTrackImage, 0, ty, TRect<int>(0, 0, c, trackHeight));
    // A track narrower than 3 pixels gives c = 0, which would divide by zero below.
    if (c > 0) {
        Graphics clipped(*g);
        clipped.ClipRect(c, ty, mWidth - 2 * c, trackHeight);
        // Rounds up so the tiles cover the whole middle: width 200 and c = 30 leave 140, the count
        // is 169 / 30 = 5, and the clip trims the last 10 pixels.
        const int count = (mWidth - 1 + c - 2 * c) / c;
        for (int i = 0; i < count; ++i)
            clipped.DrawImage(mTrackImage, c * (i + 1), ty, TRect<int>(c, 0, c, trackHeight));
    }
    g->DrawImage(mTrackImage, mWidth - c, ty, TRect<int>(2 * c, 0, c, trackHeight));
    if (mThumbImage != nullptr)
        g->DrawImage(mThumbImage, static_cast<int>((mWidth - thumbWidth) * mVal),
                     (mHeight - thumbHeight) / 2);
}

void DrawStretchableImage(Graphics* g, Image* image, const TRect<int>& dest)
{
    DrawHorizontalStretchableImage(g, image, dest);
}

} // namespace Kova
