// A horizontal slider with a value from 0 to 1 that follows a dragged thumb.
#pragma once

#include "framework/widgets/Widget.h"

namespace Kova {

class SliderListener {
public:
    virtual ~SliderListener() = default;
    virtual void SliderVal(int id, double value)
    {
        (void)id;
        (void)value;
    }
};

class Slider : public Widget {
public:
    SliderListener* mListener;
    double mVal = 0;
    int32_t mId;
    Image* mLeftTrackImage = nullptr;
    Image* mRightTrackImage = nullptr;
    Image* mTrackImage;
    Image* mThumbImage;
    bool mDragging = false;
    int32_t mRelX = 0;

    Slider(Image* trackImage, Image* thumbImage, int id, SliderListener* listener);
    ~Slider() override;

    virtual void SetValue(double value);
    virtual bool HasTransparencies() { return true; }

    void Draw(Graphics* g) override;
    void MouseLeave() override {}
    void MouseDown(int x, int y, int clickCount) override;
    void MouseDown(int x, int y, int button, int clickCount) override
    {
        Widget::MouseDown(x, y, button, clickCount);
    }
    void MouseUp(int x, int y, int clickCount) override;
    void MouseUp(int x, int y, int button, int clickCount) override
    {
        Widget::MouseUp(x, y, button, clickCount);
    }
    void MouseDrag(int x, int y) override;

private:
    int ThumbWidth() const;
};

// Draws an image's left and right columns unscaled and stretches its middle column between.
void DrawStretchableImage(Graphics* g, Image* image, const TRect<int>& dest);

} // namespace Kova
