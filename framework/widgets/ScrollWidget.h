// The touch scroll view: shows one client widget through its own window and moves it under the
// finger, with momentum, a rubber band at the edges, optional paging and fading indicators.
#pragma once

#include <tuple>
#include <vector>

#include "framework/widgets/ProxyWidget.h"
#include "framework/widgets/Widget.h"

namespace Kova {

class ScrollWidget;

class ScrollWidgetListener {
public:
    virtual ~ScrollWidgetListener() = default;
    virtual void ScrollTargetReached(ScrollWidget* scrollWidget) { (void)scrollWidget; }
    virtual void ScrollTargetAbandoned(ScrollWidget* scrollWidget) { (void)scrollWidget; }
};

// Update steps the indicators stay up after the finger lifts.
extern int SCROLL_INDICATORS_FLASH_TICKS;

class ScrollWidget : public Widget, public ProxyWidgetListener {
public:
    enum ScrollMode {
        SCROLL_HORIZONTAL = 1,
        SCROLL_VERTICAL = 2,
        SCROLL_BOTH = 3,
    };

    ScrollWidgetListener* mListener = nullptr;
    Widget* mClient = nullptr;
    Widget* mPressedWidget = nullptr;
    PageControl* mPageControl = nullptr;
    ProxyWidget* mIndicatorsProxy = nullptr;
    Image* mIndicatorsImage = nullptr;
    Image* mBackgroundImage = nullptr;
    bool mFillBackground = false;
    std::vector<std::tuple<Image*, int32_t, int32_t>> mOverlayImages;
    bool mDrawOverlayImages = false;
    ScrollMode mScrollMode = SCROLL_VERTICAL;
    Insets mScrollInsets;
    TPoint<float> mScrollTarget;
    TPoint<float> mScrollOffset;
    TPoint<float> mScrollVelocity;
    TPoint<float> mTouchStart;
    TPoint<float> mTouchStartOffset;
    bool mBounceEnabled = true;
    bool mPagingEnabled = false;
    Insets mIndicatorsInsets;
    int32_t mIndicatorsFlashTimer = 0;
    float mIndicatorsOpacity = 0;
    TPoint<int> mCurrentPage;
    bool mAnimating = false;
    bool mDragging = false;
    double mLastTouchTime = 0;
    TPoint<float> mScrollMin;
    TPoint<float> mScrollMax;
    TPoint<float> mPageSize;
    int32_t mScrollDirections = 0;
    TPoint<int> mPageCount;
    bool mScrollEnabled = true;

    ScrollWidget();
    ~ScrollWidget() override;

    void AddWidget(Widget* w) override;
    void RemoveWidget(Widget* w) override;
    void Resize(int x, int y, int width, int height) override;
    void Resize(const TRect<int>& rect) override;
    void SetScrollMode(ScrollMode mode);
    void ClientSizeChanged();
    void EnableBounce(bool on) { mBounceEnabled = on; }
    void EnableScroll(bool on) { mScrollEnabled = on; }
    void EnableIndicators(Image* image);
    void ScrollToPoint(const TPoint<int>& point, bool animate);
    void ScrollToMin(bool animate);
    void SnapToPage();
    Widget* GetClientWidgetAt(_Touch* touch);
    void TouchMotion(_Touch* touch);

    void Update() override;
    void Draw(Graphics* g) override;
    void TouchBegan(_Touch* touch) override;
    void TouchMoved(_Touch* touch) override;
    void TouchEnded(_Touch* touch) override;
    void TouchesCanceled() override;

    virtual void DrawProxyWidget(Graphics* g, ProxyWidget* proxy) override;

private:
    void CacheDerivedValues();
    void MoveClientToOffset();
    // Moves a touch from this view's coordinates into the pressed widget's.
    TPoint<int> OffsetToPressed();
    void ForgetPressed(bool cancel);
};

// Three-slice drawing: end caps unscaled, the middle column (row) stretched over the rest.
void DrawHorizontalStretchableImage(Graphics* g, Image* image, const TRect<int>& dest);
void DrawVerticalStretchableImage(Graphics* g, Image* image, const TRect<int>& dest);

} // namespace Kova
