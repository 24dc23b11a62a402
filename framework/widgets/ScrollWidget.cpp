// The scroll view's touch handling, per-step physics and indicator drawing.
#include "framework/widgets/ScrollWidget.h"

#include <algorithm>
#include <cmath>

#include "framework/graphics/Graphics.h"
#include "framework/widgets/WidgetManager.h"

namespace Kova {

// Shows one client widget through a clipped view and moves it by touch, by momentum or towards a
// target. A touch first belongs to the client widget under it; once it travels far enough along a
// scrolling axis, that widget is cancelled and the client follows the finger. After the release,
// Update applies the remaining velocity and pulls the offset into range. mScrollOffset is the
// client's position inside the view, so scrolling forward makes it negative. CacheDerivedValues
// must run after a change of size, insets or mode, because the other methods read the ranges it
// stores.
int SCROLL_INDICATORS_FLASH_TICKS = 100;

namespace {

// Pixels a finger must travel before a touch becomes a drag.
constexpr float kDragThreshold = 4.0f;
// Pixels per second above which a drag's release flips to the neighbouring page.
constexpr float kPageFlickVelocity = 40.0f;

} // namespace

ScrollWidget::ScrollWidget() { mClip = true; }

// The client and pressed pointers are dropped before the children go, so nothing that runs during
// the removal can reach a dying widget through them.
ScrollWidget::~ScrollWidget()
{
    mClient = nullptr;
    mPressedWidget = nullptr;
    RemoveAllWidgets(true, true);
    mIndicatorsProxy = nullptr;
}

// Derives the offset range, the axes that can scroll and the page grid. Without a client the range
// is empty and no axis scrolls.
void ScrollWidget::CacheDerivedValues()
{
    if (mClient == nullptr) {
        mScrollMin = TPoint<float>(0, 0);
        mScrollMax = TPoint<float>(0, 0);
        mScrollDirections = 0;
    } else {
        // Lowest offset, where the client's far edge meets the view's: a view of 300 and a client
        // of 1000 without insets give -700. A client of 200 gives +100, which lies above the
        // maximum of 0, so that axis does not scroll.
        mScrollMin =
            TPoint<float>(static_cast<float>(mWidth - mClient->mWidth - mScrollInsets.mRight),
                          static_cast<float>(mHeight - mClient->mHeight - mScrollInsets.mBottom));
        mScrollMax = TPoint<float>(static_cast<float>(mScrollInsets.mLeft),
                                   static_cast<float>(mScrollInsets.mTop));
        int directions = 0;
        if (mScrollMin.mX < mScrollMax.mX)
            directions |= SCROLL_HORIZONTAL;
        if (mScrollMin.mY < mScrollMax.mY)
            directions |= SCROLL_VERTICAL;
        mScrollDirections = directions & mScrollMode;
    }
    if (mPagingEnabled) {
        mPageSize =
            TPoint<float>(static_cast<float>(mWidth - mScrollInsets.mLeft - mScrollInsets.mRight),
                          static_cast<float>(mHeight - mScrollInsets.mTop - mScrollInsets.mBottom));
        if (mClient == nullptr) {
            mPageCount = TPoint<int>(0, 0);
        } else {
            // Whole pages only: 1000 pixels in pages of 300 count as 3. A page size of zero or
            // less gives no pages and avoids the division.
            auto pages = [](int size, float page) {
                return page > 0 ? static_cast<int>(std::floor(size / page)) : 0;
            };
            mPageCount = TPoint<int>(pages(mClient->mWidth, mPageSize.mX),
                                     pages(mClient->mHeight, mPageSize.mY));
        }
    }
}

// The client takes whole pixels while mScrollOffset keeps the fraction, so slow movement adds up
// over several updates instead of being lost.
void ScrollWidget::MoveClientToOffset()
{
    if (mClient != nullptr)
        mClient->Move(static_cast<int>(mScrollOffset.mX), static_cast<int>(mScrollOffset.mY));
}

// Accepts a single client; further widgets are ignored until RemoveWidget has released the first.
void ScrollWidget::AddWidget(Widget* w)
{
    if (mClient != nullptr || w == nullptr)
        return;
    mClient = w;
    // Hit testing from above stops at the view; the view finds client widgets itself.
    w->mFlagsMod.mRemoveFlags |= WIDGET_FLAG_MOUSE;
    MoveClientToOffset();
    Widget::AddWidget(w);
    CacheDerivedValues();
}

void ScrollWidget::RemoveWidget(Widget* w)
{
    if (w == mClient) {
        mClient = nullptr;
        // The pressed widget may be the client or lie inside it, so it is forgotten too, without a
        // cancel call.
        mPressedWidget = nullptr;
    }
    Widget::RemoveWidget(w);
}

void ScrollWidget::Resize(int x, int y, int width, int height)
{
    Widget::Resize(x, y, width, height);
    // The proxy has to cover the view, since the bars are placed by the view's width and height.
    if (mIndicatorsProxy != nullptr)
        mIndicatorsProxy->Resize(0, 0, width, height);
    CacheDerivedValues();
}

// Goes through the overload above, so that the proxy and the cached ranges follow this form as
// well.
void ScrollWidget::Resize(const TRect<int>& rect)
{
    Resize(rect.mX, rect.mY, rect.mWidth, rect.mHeight);
}

void ScrollWidget::SetScrollMode(ScrollMode mode)
{
    mScrollMode = mode;
    CacheDerivedValues();
}

// To be called after the client's size changes; until then the range and page count are those of
// the old size.
void ScrollWidget::ClientSizeChanged()
{
    if (mClient != nullptr)
        CacheDerivedValues();
}

// The proxy is created with the first image and kept when the image is swapped; passing null
// removes and deletes it.
void ScrollWidget::EnableIndicators(Image* image)
{
    mIndicatorsImage = image;
    if (image != nullptr) {
        if (mIndicatorsProxy == nullptr) {
            mIndicatorsProxy = new ProxyWidget(this);
            mIndicatorsProxy->mMouseVisible = false;
            mIndicatorsProxy->mZOrder = 2147483647;
            mIndicatorsProxy->Resize(0, 0, mWidth, mHeight);
            // The base method is needed: this class's AddWidget would take the proxy for the
            // client, or ignore it when a client is present.
            Widget::AddWidget(mIndicatorsProxy);
        }
    } else if (mIndicatorsProxy != nullptr) {
        Widget::RemoveWidget(mIndicatorsProxy);
        delete mIndicatorsProxy;
        mIndicatorsProxy = nullptr;
    }
}

void ScrollWidget::ScrollToPoint(const TPoint<int>& point, bool animate)
{
    if (mIsDown)
        return;
    // The point is in client coordinates, and bringing it to the view's corner means moving the
    // client the other way: (0, 250) becomes the offset (0, -250). It is not clamped here; without
    // animation, Update brings an offset outside the range back.
    const TPoint<float> target(static_cast<float>(-point.mX), static_cast<float>(-point.mY));
    if (animate) {
        mAnimating = true;
        mScrollTarget = target;
    } else {
        mScrollOffset = target;
        mScrollVelocity = TPoint<float>(0, 0);
        MoveClientToOffset();
    }
}

void ScrollWidget::ScrollToMin(bool animate)
{
    const TPoint<float> target(static_cast<float>(mScrollInsets.mLeft),
                               static_cast<float>(mScrollInsets.mTop));
    if (animate) {
        mAnimating = true;
        mScrollTarget = target;
    } else {
        mScrollOffset = target;
        mScrollVelocity = TPoint<float>(0, 0);
        MoveClientToOffset();
    }
}

// Picks the page nearest to the current offset, lets a fast release carry it one further, and
// starts the animation towards it.
void ScrollWidget::SnapToPage()
{
    auto snap = [](float inset, float pageSize, int pageCount, float offset, float velocity) {
        int page = 0;
        // With pages of 300 and no inset, an offset of -400 gives (150 + 400) / 300, so page 1,
        // aligned at -300.
        if (pageSize > 0)
            page = static_cast<int>(std::floor((inset + pageSize * 0.5f - offset) / pageSize));
        page = std::min(page, pageCount - 1);
        page = std::max(page, 0);
        const float aligned = inset - page * pageSize;
        // The page changes only if the nearest one lies behind the motion. At -400 a velocity of
        // -100 moves on to page 2, while +100 keeps page 1, which is already ahead.
        if (velocity > kPageFlickVelocity && aligned < offset)
            page--;
        else if (velocity < -kPageFlickVelocity && aligned > offset)
            page++;
        return page;
    };
    int pageX = snap(static_cast<float>(mScrollInsets.mLeft), mPageSize.mX, mPageCount.mX,
                     mScrollOffset.mX, mScrollVelocity.mX);
    int pageY = snap(static_cast<float>(mScrollInsets.mTop), mPageSize.mY, mPageCount.mY,
                     mScrollOffset.mY, mScrollVelocity.mY);
    if (!mPagingEnabled)
        return;
    // A flick at either end can step outside the grid; with no pages the result is 0.
    pageX = std::max(std::min(pageX, mPageCount.mX - 1), 0);
    pageY = std::max(std::min(pageY, mPageCount.mY - 1), 0);
    mCurrentPage = TPoint<int>(pageX, pageY);
    mAnimating = true;
    mScrollTarget = TPoint<float>(mScrollInsets.mLeft - pageX * mPageSize.mX,
                                  mScrollInsets.mTop - pageY * mPageSize.mY);
}

// Returns the widget that should get the touch and rewrites the touch into that widget's
// coordinates. A widget already pressed keeps the touch without a new search; if nothing is hit or
// the widget is disabled, the client takes it.
Widget* ScrollWidget::GetClientWidgetAt(_Touch* touch)
{
    if (mClient == nullptr)
        return nullptr;
    const int localX = static_cast<int>(touch->x - mClient->mX);
    const int localY = static_cast<int>(touch->y - mClient->mY);
    Widget* found = nullptr;
    int pointX = 0, pointY = 0;
    if (mPressedWidget == nullptr) {
        const uint32_t flags =
            (mWidgetManager != nullptr ? mWidgetManager->GetWidgetFlags() : DEFAULT_WIDGET_FLAGS) |
            WIDGET_FLAG_MOUSE;
        // AddWidget made the client strip the mouse bit, which would hide it from this search too,
        // so the removal is lifted for the one call and restored right after.
        mClient->mFlagsMod.mRemoveFlags &= ~static_cast<uint32_t>(WIDGET_FLAG_MOUSE);
        bool hit = false;
        found = mClient->GetWidgetAtHelper(localX, localY, static_cast<int>(flags), &hit, &pointX,
                                           &pointY);
        mClient->mFlagsMod.mRemoveFlags |= WIDGET_FLAG_MOUSE;
    } else {
        found = mPressedWidget;
        const TPoint<int> d = OffsetToPressed();
        pointX = static_cast<int>(d.mX + touch->x);
        pointY = static_cast<int>(d.mY + touch->y);
    }
    if (found == nullptr || found->mDisabled) {
        found = mClient;
        pointX = localX;
        pointY = localY;
    }
    // The previous point is shifted by the same amount as the current one, so the distance between
    // them stays the finger's real movement.
    const float shiftX = pointX - touch->x;
    const float shiftY = pointY - touch->y;
    touch->x = static_cast<float>(pointX);
    touch->y = static_cast<float>(pointY);
    touch->prevX += shiftX;
    touch->prevY += shiftY;
    return found;
}

// Added to a point in the view, this gives the point in the pressed widget: a view at 10 and a
// widget at 60 give -50, so x = 70 becomes 20. mPressedWidget must not be null.
TPoint<int> ScrollWidget::OffsetToPressed()
{
    const TPoint<int> self = GetAbsPos();
    const TPoint<int> pressed = mPressedWidget->GetAbsPos();
    return TPoint<int>(self.mX - pressed.mX, self.mY - pressed.mY);
}

void ScrollWidget::ForgetPressed(bool cancel)
{
    if (mPressedWidget == nullptr)
        return;
    Widget* w = mPressedWidget;
    // Cleared before the callback, so code that comes back here from TouchesCanceled finds nothing
    // pressed. The widget itself must outlive that call, as its flag is written afterwards.
    mPressedWidget = nullptr;
    if (cancel)
        w->TouchesCanceled();
    w->mIsDown = false;
}

void ScrollWidget::TouchBegan(_Touch* touch)
{
    if (mClient == nullptr)
        return;
    // A finger put down during an animation stops it: the listener hears that the target was given
    // up, and the page indicator is set to the page chosen by the last snap.
    if (mAnimating) {
        if (mListener != nullptr)
            mListener->ScrollTargetAbandoned(this);
        if (mPagingEnabled && mPageControl != nullptr)
            mPageControl->SetCurrentPage(mCurrentPage.mX);
    }
    // Saved before GetClientWidgetAt, which overwrites the touch's coordinates with the found
    // widget's.
    mTouchStart = TPoint<float>(touch->x, touch->y);
    mScrollOffset = TPoint<float>(static_cast<float>(mClient->mX), static_cast<float>(mClient->mY));
    mTouchStartOffset = mScrollOffset;
    mLastTouchTime = touch->timestamp;
    mDragging = false;
    mAnimating = false;
    // Must be null here, or GetClientWidgetAt would return the previous widget instead of
    // searching.
    mPressedWidget = nullptr;
    Widget* w = GetClientWidgetAt(touch);
    mPressedWidget = w;
    w->mIsDown = true;
    w->mIsOver = true;
    w->TouchBegan(touch);
}

void ScrollWidget::TouchMoved(_Touch* touch)
{
    if (!mScrollEnabled)
        return;
    if (mClient != nullptr && !mDragging) {
        // Only an axis that can scroll starts a drag, and only beyond the threshold: exactly 4
        // pixels is still a press. Movement along the other axis stays with the pressed widget.
        if ((mScrollDirections & SCROLL_HORIZONTAL) &&
            std::fabs(touch->x - mTouchStart.mX) > kDragThreshold)
            mDragging = true;
        else if ((mScrollDirections & SCROLL_VERTICAL) &&
                 std::fabs(touch->y - mTouchStart.mY) > kDragThreshold)
            mDragging = true;
    }
    // Cancels the press when the drag begins; on later moves nothing is pressed and the call does
    // nothing.
    if (mClient != nullptr && mDragging)
        ForgetPressed(true);
    if (mDragging) {
        TouchMotion(touch);
        return;
    }
    if (mPressedWidget == nullptr)
        return;
    Widget* w = mPressedWidget;
    const TPoint<int> d = OffsetToPressed();
    // Adding the widget's own position turns the point from its coordinates into its parent's, in
    // which the inset rectangle is tested.
    const int px = d.mX + static_cast<int>(touch->x) + w->mX;
    const int py = d.mY + static_cast<int>(touch->y) + w->mY;
    const bool inside = w->GetInsetRect().Contains(px, py);
    if (!inside && w->mIsOver) {
        w->mIsOver = false;
        w->MouseLeave();
    } else if (inside && !w->mIsOver) {
        w->mIsOver = true;
        w->MouseEnter();
    }
    touch->x += d.mX;
    touch->y += d.mY;
    touch->prevX += d.mX;
    touch->prevY += d.mY;
    w->TouchMoved(touch);
}

// Places the client by the distance from the start of the touch rather than by adding steps, so
// errors do not build up. Past an end the velocity is zeroed and, with bounce, half the overshoot
// is shown: with a low end of -700, -740 becomes -720. Without bounce the offset stops at the end.
void ScrollWidget::TouchMotion(_Touch* touch)
{
    auto axis = [&](float position, float start, float startOffset, float low, float high,
                    float* offset, float* velocity) {
        const float c = position - start + startOffset;
        if (c < low) {
            *velocity = 0;
            *offset = mBounceEnabled ? c + (low - c) * 0.5f : low;
        } else if (c > high) {
            *velocity = 0;
            *offset = mBounceEnabled ? c + (high - c) * 0.5f : high;
        } else {
            const double dt = touch->timestamp - mLastTouchTime;
            // Two events with the same timestamp would divide by zero; the offset still moves, and
            // the velocity is kept.
            if (dt > 0) {
                // Blends in the newest speed by the time it covers, fully from 0.1 on. With dt =
                // 0.02 the weight is 0.2, so 10 pixels, a speed of 500, lift a velocity of 0 to
                // 100. The offset still holds the previous position here, which is why it is
                // overwritten only afterwards.
                const double w = std::min(dt / static_cast<double>(0.1f), 1.0);
                *velocity = static_cast<float>((1.0 - w) * *velocity + w * (c - *offset) / dt);
            }
            *offset = c;
        }
    };
    if (mScrollDirections & SCROLL_HORIZONTAL)
        axis(touch->x, mTouchStart.mX, mTouchStartOffset.mX, mScrollMin.mX, mScrollMax.mX,
             &mScrollOffset.mX, &mScrollVelocity.mX);
    if (mScrollDirections & SCROLL_VERTICAL)
        axis(touch->y, mTouchStart.mY, mTouchStartOffset.mY, mScrollMin.mY, mScrollMax.mY,
             &mScrollOffset.mY, &mScrollVelocity.mY);
    mLastTouchTime = touch->timestamp;
    MoveClientToOffset();
}

void ScrollWidget::TouchEnded(_Touch* touch)
{
    if (!mDragging) {
        if (mPressedWidget != nullptr) {
            const TPoint<int> d = OffsetToPressed();
            touch->x += d.mX;
            touch->y += d.mY;
            touch->prevX += d.mX;
            touch->prevY += d.mY;
            Widget* w = mPressedWidget;
            w->TouchEnded(touch);
            // The handler may have changed the press, for instance by removing the client, so only
            // the widget that was just called is released.
            if (mPressedWidget == w)
                ForgetPressed(false);
        }
        return;
    }
    // The final position counts as one more move; the velocity it leaves is what SnapToPage judges
    // and Update continues with.
    TouchMotion(touch);
    mDragging = false;
    if (mPagingEnabled)
        SnapToPage();
}

// Ends a drag without snapping to a page; Update still brings an offset outside the range back.
void ScrollWidget::TouchesCanceled()
{
    if (mClient != nullptr && !mDragging)
        ForgetPressed(true);
    mDragging = false;
}

void ScrollWidget::Update()
{
    Widget::Update();
    if (!mVisible || mDisabled)
        return;
    if (mIsDown) {
        // The timer is refilled while the finger is down, so the indicators start to fade only
        // after the release.
        mIndicatorsFlashTimer = SCROLL_INDICATORS_FLASH_TICKS;
    } else {
        if (mClient != nullptr) {
            // A client smaller than the view has a positive minimum; capping it at 0 keeps the
            // client at the start instead of pushing it towards the far edge.
            TPoint<float> low(std::min(mScrollMin.mX, 0.0f), std::min(mScrollMin.mY, 0.0f));
            TPoint<float> high = mScrollMax;
            if (mAnimating) {
                const float dx = mScrollTarget.mX - mScrollOffset.mX;
                const float dy = mScrollTarget.mY - mScrollOffset.mY;
                // The distance is squared, so this means closer than 0.1 pixel. Without the jump,
                // the easing below would only creep nearer and the listener would not be told.
                if (dx * dx + dy * dy < 0.01f) {
                    mScrollOffset = mScrollTarget;
                    mAnimating = false;
                    if (mListener != nullptr)
                        mListener->ScrollTargetReached(this);
                    if (mPagingEnabled && mPageControl != nullptr)
                        mPageControl->SetCurrentPage(mCurrentPage.mX);
                } else {
                    // Shrinking the range to the target makes the pull-back code below serve as
                    // the animation.
                    low = high = mScrollTarget;
                }
            }
            float* offsets[2] = {&mScrollOffset.mX, &mScrollOffset.mY};
            float* velocities[2] = {&mScrollVelocity.mX, &mScrollVelocity.mY};
            const float lows[2] = {low.mX, low.mY};
            const float highs[2] = {high.mX, high.mY};
            // Also squared: below a speed of 0.01 the motion ends instead of decaying on.
            if (mScrollVelocity.mX * mScrollVelocity.mX + mScrollVelocity.mY * mScrollVelocity.mY <
                0.0001f) {
                mScrollVelocity = TPoint<float>(0, 0);
            } else {
                for (int i = 0; i < 2; ++i) {
                    // Judged before the step, so the damping depends on where the step began.
                    // Inside, a velocity of 200 moves 2 pixels and drops to 195; outside, or while
                    // animating, it drops to 170.
                    const bool inside = lows[i] <= *offsets[i] && *offsets[i] < highs[i];
                    *offsets[i] += *velocities[i] * 0.01f;
                    *velocities[i] *= inside ? 0.975f : 0.85f;
                }
            }
            for (int i = 0; i < 2; ++i) {
                const float target = *offsets[i] < lows[i]    ? lows[i]
                                     : *offsets[i] > highs[i] ? highs[i]
                                                              : *offsets[i];
                if (target == *offsets[i])
                    continue;
                // Covers a tenth of the remaining distance per update, so 20 pixels outside become
                // 18, then 16.2. Without bounce or animation the offset goes straight to the edge
                // and stops.
                if (mBounceEnabled || mAnimating) {
                    *offsets[i] += (target - *offsets[i]) * 0.1f;
                } else {
                    *offsets[i] = target;
                    *velocities[i] = 0;
                }
            }
            MoveClientToOffset();
        }
        if (mIndicatorsFlashTimer > 0)
            mIndicatorsFlashTimer--;
    }
    // Fading in takes about 20 updates from zero, and fading out about 50 once the timer has run
    // down.
    if (mIndicatorsFlashTimer > 0 && mIndicatorsOpacity < 1.0f)
        mIndicatorsOpacity = std::min(mIndicatorsOpacity + 0.05f, 1.0f);
    else if (mIndicatorsFlashTimer == 0 && mIndicatorsOpacity > 0)
        mIndicatorsOpacity = std::max(mIndicatorsOpacity - 0.02f, 0.0f);
}

void ScrollWidget::Draw(Graphics* g)
{
    Widget::Draw(g);
    if (mBackgroundImage != nullptr) {
        g->DrawImage(mBackgroundImage, 0, 0);
    } else if (mFillBackground) {
        g->SetColor(GetColor(0));
        g->FillRect(0, 0, mWidth, mHeight);
    }
}

void ScrollWidget::DrawProxyWidget(Graphics* g, ProxyWidget*)
{
    // At zero opacity the bars are skipped, but the overlay images below are still drawn.
    const Color color(255, 255, 255, static_cast<int>(mIndicatorsOpacity * 255));
    if (color.mAlpha != 0 && mIndicatorsImage != nullptr && mClient != nullptr) {
        g->SetColor(color);
        g->SetColorizeImages(true);
        const int iw = mIndicatorsImage->GetWidth();
        const int ih = mIndicatorsImage->GetHeight();
        // One bar per scrolling axis: its length shows the visible share of the client, its
        // place the offset within the range.
        auto bar = [&](bool vertical) {
            const int view = vertical ? mHeight : mWidth;
            const int client = vertical ? mClient->mHeight : mClient->mWidth;
            const int thick = vertical ? iw : ih;
            const int length = vertical ? ih : iw;
            const int insetStart = vertical ? mIndicatorsInsets.mTop : mIndicatorsInsets.mLeft;
            const int insetEnd = vertical ? mIndicatorsInsets.mBottom : mIndicatorsInsets.mRight;
            const bool other =
                (mScrollMode & (vertical ? SCROLL_HORIZONTAL : SCROLL_VERTICAL)) != 0;
            // Track length left for the bar. Room for the other bar is kept whenever the mode
            // permits that axis, even if the client currently fits along it.
            const int L = view - insetStart - insetEnd - (other ? length : 0);
            const int low = std::min(
                view - client - (vertical ? mScrollInsets.mBottom : mScrollInsets.mRight), 0);
            // With a track and view of 300 and a client of 1000, the bar is 90 long. Halfway
            // through the range, at offset -350, it starts at (300 - 90) * 0.5 = 105.
            const int size = static_cast<int>(L * (static_cast<float>(view) / client));
            const float span =
                static_cast<float>((vertical ? mScrollInsets.mTop : mScrollInsets.mLeft) - low);
            const float offset = vertical ? mScrollOffset.mY : mScrollOffset.mX;
            const int pos =
                static_cast<int>((L - size) * (1.0f - (offset - low) / (span != 0 ? span : 1.0f)));
            // Pulled past an end, the bar shortens against it: at offset +70 in that example the
            // start would be -21, so it runs from 0 to 69. It does not shrink below the image's
            // own length.
            const int first = std::min(std::max(pos, 0), L - length);
            const int last = std::min(std::max(pos + size, length), L);
            if (vertical)
                DrawVerticalStretchableImage(g, mIndicatorsImage,
                                             TRect<int>(mWidth - mIndicatorsInsets.mRight - thick,
                                                        first + insetStart, thick, last - first));
            else
                DrawHorizontalStretchableImage(
                    g, mIndicatorsImage,
                    TRect<int>(first + insetStart, mHeight - mIndicatorsInsets.mBottom - thick,
                               last - first, thick));
        };
        // The size check keeps the bar from dividing by an empty client.
        if ((mScrollDirections & SCROLL_VERTICAL) && mClient->mHeight > 0)
            bar(true);
        if ((mScrollDirections & SCROLL_HORIZONTAL) && mClient->mWidth > 0)
            bar(false);
    }
    if (mDrawOverlayImages) {
        g->SetColorizeImages(false);
        for (const auto& [image, x, y] : mOverlayImages)
            g->DrawImage(image, x, y);
    }
}

namespace {

// Three-slice drawing along one axis: the caps keep their size, the single middle column (or
// row) stretches over the rest, and the image is centred across the axis.
void DrawThreeSlice(Graphics* g, Image* image, const TRect<int>& dest, bool vertical)
{
    if (image == nullptr)
        return;
    const int iw = image->GetWidth();
    const int ih = image->GetHeight();
    const int along = vertical ? ih : iw;
    // The end cap takes the spare pixel of an even length: 11 pixels split into 5, 1 and 5, and 10
    // into 4, 1 and 5.
    const int cap = (along - 1) / 2;
    const int endCap = along - cap - 1;
    // Swaps the two axes for the vertical case, so the three slices are written once in terms of
    // along and across.
    auto rect = [vertical](int a, int b, int lengthAlong, int lengthAcross) {
        return vertical ? TRect<int>(b, a, lengthAcross, lengthAlong)
                        : TRect<int>(a, b, lengthAlong, lengthAcross);
    };
    const int start = vertical ? dest.mY : dest.mX;
    const int length = vertical ? dest.mHeight : dest.mWidth;
    const int across = vertical ? iw : ih;
    const int pos = vertical ? dest.mX + (dest.mWidth - iw) / 2 : dest.mY + (dest.mHeight - ih) / 2;
    g->DrawImage(image, rect(start, pos, cap, across), rect(0, 0, cap, across));
    g->DrawImage(image, rect(start + cap, pos, length - cap - endCap, across),
                 rect(cap, 0, 1, across));
    g->DrawImage(image, rect(start + length - endCap, pos, endCap, across),
                 rect(cap + 1, 0, endCap, across));
}

} // namespace

void DrawHorizontalStretchableImage(Graphics* g, Image* image, const TRect<int>& dest)
{
    DrawThreeSlice(g, image, dest, false);
}

void DrawVerticalStretchableImage(Graphics* g, Image* image, const TRect<int>& dest)
{
    DrawThreeSlice(g, image, dest, true);
}

} // namespace Kova
