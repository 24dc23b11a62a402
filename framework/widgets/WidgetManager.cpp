// The widget tree's root: turns touches into widget calls and keeps hover, focus and modality.
#include "framework/widgets/WidgetManager.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "framework/graphics/Graphics.h"
#include "framework/widgets/Widget.h"

namespace Kova {

// Acts as the root of the tree and starts each frame's walks with flags that depend on focus and
// on the modal widget. Touches are cleaned up, hit-tested in root coordinates, made local and sent
// to mTouchWidget, which keeps the touch until it ends or is released. Hover, touch, focus and
// modal widgets are plain pointers, so DisableWidget must run for a widget that leaves the tree.
// Handlers can re-enter this class, which is why those pointers are generally cleared before a
// leave, release or lost-focus handler is called.
WidgetManager::WidgetManager(KovaAppBase* app)
    : mApp(app)
{
    // The root is its own manager: AddWidget copies this pointer to new children, and UpdateAll
    // would stop at once if it were null.
    mWidgetManager = this;
}

namespace {

// A touch's coordinates, whatever the host sent, kept where every later conversion to whole
// pixels (here and in the widgets) is defined: NaN becomes 0, and values are clamped to a range
// far beyond any screen yet well inside int's.
constexpr float kFarPixels = 16777216.0f;

// NaN is tested first because clamp would pass it through, its comparisons all being false.
// Infinities end up at the limits.
float TamePixel(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, -kFarPixels, kFarPixels); }

void TameTouch(_Touch* touch)
{
    touch->x = TamePixel(touch->x);
    touch->y = TamePixel(touch->y);
    touch->prevX = TamePixel(touch->prevX);
    touch->prevY = TamePixel(touch->prevY);
}

// Clears the pointers directly instead of going through RemovedFromManager, so no widget handler
// runs while the manager is being destroyed.
void ForgetManager(WidgetContainer* container)
{
    for (Widget* child : container->mWidgets) {
        child->mWidgetManager = nullptr;
        ForgetManager(child);
    }
}

} // namespace

// Deletes no widget, but leaves none pointing at the freed manager.
WidgetManager::~WidgetManager() { ForgetManager(this); }

void WidgetManager::Resize(int width, int height)
{
    mWidth = width;
    mHeight = height;
}

uint32_t WidgetManager::GetWidgetFlags()
{
    return mHasFocus ? mWidgetFlags : mLostFocusFlagsMod.Apply(mWidgetFlags);
}

void WidgetManager::InitModalFlags(ModalFlags* flags)
{
    flags->mOverFlags = GetWidgetFlags();
    flags->mUnderFlags = mBelowModalFlagsMod.Apply(flags->mOverFlags);
    // Without a modal widget everything counts as above it. With one, the walk starts below, and
    // UpdateAll or DrawScreen switches the flag when it reaches that widget.
    flags->mAboveModal = mBaseModalWidget == nullptr;
}

bool WidgetManager::UpdateFrame()
{
    ModalFlags flags;
    InitModalFlags(&flags);
    // Raised before the walk, so a new widget, whose stored count is 0, already differs in the
    // first frame.
    mUpdateCount++;
    // Marks the root itself as done for this frame. Otherwise UpdateAll would call the manager's
    // own Update, and the base version raises mUpdateCount a second time.
    mLastManagerUpdateCount = static_cast<uint32_t>(mUpdateCount);
    UpdateAll(&flags);
    return true;
}

bool WidgetManager::PreUpdateFrame(double elapsed)
{
    ModalFlags flags;
    InitModalFlags(&flags);
    PreUpdateAll(&flags, elapsed);
    return true;
}

bool WidgetManager::PostUpdateFrame(double elapsed, int updateCount)
{
    ModalFlags flags;
    InitModalFlags(&flags);
    PostUpdateAll(&flags, elapsed, updateCount);
    return true;
}

bool WidgetManager::DrawScreen()
{
    ModalFlags flags;
    InitModalFlags(&flags);
    // INT_MAX stands for "nothing waiting": no mPriority can exceed it, so DrawAll does not flush
    // needlessly.
    mMinDeferredOverlayPriority = INT_MAX;
    mDeferredOverlays.clear();

    Graphics screen(nullptr);
    // Must be set before any child draws, because a flush in the middle of the walk paints through
    // it. It points to a local, so it is reset before returning.
    mCurrentGraphics = &screen;
    Graphics forChildren(screen);
    for (Widget* w : mWidgets) {
        // Tested before visibility, so the widgets after a hidden modal still count as above it.
        if (w == mBaseModalWidget)
            flags.mAboveModal = true;
        if (!w->mVisible)
            continue;
        Graphics copy(forChildren);
        copy.SetFastStretch(false);
        copy.SetLinearBlend(true);
        copy.Translate(w->mX, w->mY);
        w->DrawAll(&flags, &copy);
    }
    // Paints the overlays that no container's priority has flushed on the way.
    FlushDeferredOverlayWidgets(INT_MAX);
    mCurrentGraphics = nullptr;
    return true;
}

void WidgetManager::DeferOverlay(Widget* w, int priority)
{
    mDeferredOverlays.emplace_back(w, priority);
    if (priority < mMinDeferredOverlayPriority)
        mMinDeferredOverlayPriority = priority;
}

// Paints in rising priority, one pass per value, and stops before maxPriority. With 0, 2 and 5
// waiting and a limit of 5, the passes paint 0 and then 2, and 5 stays in the list as the new
// minimum.
void WidgetManager::FlushDeferredOverlayWidgets(int maxPriority)
{
    if (mCurrentGraphics == nullptr)
        return;
    for (;;) {
        int current = mMinDeferredOverlayPriority;
        int nextMin = INT_MAX;
        // Indexed: an overlay may defer further overlays while it draws.
        for (size_t i = 0; i < mDeferredOverlays.size(); i++) {
            Widget* w = mDeferredOverlays[i].first;
            int priority = mDeferredOverlays[i].second;
            if (w == nullptr)
                continue;
            if (priority == current) {
                // Emptied before the call, so a flush started from inside DrawOverlay cannot paint
                // the same entry again.
                mDeferredOverlays[i].first = nullptr;
                Graphics g(*mCurrentGraphics);
                g.Translate(w->mX, w->mY);
                g.SetFastStretch(false);
                g.SetLinearBlend(true);
                w->DrawOverlay(&g, priority);
            } else if (priority < nextMin) {
                nextMin = priority;
            }
        }
        mMinDeferredOverlayPriority = nextMin;
        if (nextMin == INT_MAX) {
            mDeferredOverlays.clear();
            return;
        }
        if (nextMin >= maxPriority)
            return;
    }
}

Widget* WidgetManager::HitTest(int x, int y, int* widgetX, int* widgetY)
{
    bool found = false;
    Widget* w =
        GetWidgetAtHelper(x, y, static_cast<int>(GetWidgetFlags()), &found, widgetX, widgetY);
    // The disabled widget has already stopped the search, so nothing beneath it receives the input
    // either.
    if (w != nullptr && w->mDisabled)
        return nullptr;
    return w;
}

void WidgetManager::EndHover()
{
    Widget* old = mOverWidget;
    // Cleared before the handlers run. If MouseLeave removes the widget from the tree, the nested
    // EndHover finds nothing and the widget is not told twice.
    mOverWidget = nullptr;
    if (old == nullptr)
        return;
    old->mIsOver = false;
    old->MouseLeave();
    if (old->mShowFingerOnHover)
        old->ShowFinger(false);
}

void WidgetManager::BeginHover(Widget* w)
{
    mOverWidget = w;
    w->mIsOver = true;
    w->MouseEnter();
    if (w->mShowFingerOnHover)
        w->ShowFinger(true);
}

void WidgetManager::MousePosition(int x, int y)
{
    int lastX = mLastMouseX;
    int lastY = mLastMouseY;
    mLastMouseX = x;
    mLastMouseY = y;

    int localX = 0, localY = 0;
    Widget* w = HitTest(x, y, &localX, &localY);
    if (w == mOverWidget) {
        // An unchanged point over the same widget sends nothing, so RehupMouse can repeat the last
        // position without producing false moves.
        if ((lastX == x && lastY == y) || w == nullptr)
            return;
    } else {
        EndHover();
        if (w == nullptr)
            return;
        BeginHover(w);
    }
    // Also reached right after BeginHover, so a newly entered widget learns the pointer position
    // at once.
    w->MouseMove(localX, localY);
}

void WidgetManager::RehupMouse()
{
    if (mTouchWidget == nullptr) {
        if (mMouseIn)
            MousePosition(mLastMouseX, mLastMouseY);
        return;
    }
    // During a touch the hover can only end here; it does not pass to another widget, because the
    // touch stays captured.
    if (mOverWidget != nullptr &&
        HitTest(mLastMouseX, mLastMouseY, nullptr, nullptr) != mTouchWidget)
        EndHover();
}

// Changes the touch in place, so root coordinates must be read before this call. For a widget at
// absolute (120, 60), a touch at (130, 75) becomes (10, 15). The previous point shifts equally,
// which keeps the distance moved.
void WidgetManager::MakeTouchLocal(_Touch* touch, Widget* w)
{
    TPoint<int> abs = w->GetAbsPos();
    touch->x -= static_cast<float>(abs.mX);
    touch->y -= static_cast<float>(abs.mY);
    touch->prevX -= static_cast<float>(abs.mX);
    touch->prevY -= static_cast<float>(abs.mY);
}

void WidgetManager::TouchBegan(_Touch* touch)
{
    TameTouch(touch);
    mDownButtons |= 1;
    int x = static_cast<int>(touch->x);
    int y = static_cast<int>(touch->y);
    MousePosition(x, y);
    // Tested again because the hover handlers just called may have changed the tree.
    Widget* hit = HitTest(x, y, nullptr, nullptr);
    // A touch that begins while another is held goes to the widget holding it, wherever it lands.
    Widget* w = mTouchWidget != nullptr ? mTouchWidget : hit;
    if (w == nullptr)
        return;
    MakeTouchLocal(touch, w);
    mTouchWidget = w;
    if (w->WantsFocus())
        SetFocus(w);
    w->mIsDown = true;
    w->TouchBegan(touch);
}

void WidgetManager::TouchMoved(_Touch* touch)
{
    TameTouch(touch);
    mMouseIn = true;
    mLastMouseX = static_cast<int>(touch->x);
    mLastMouseY = static_cast<int>(touch->y);
    Widget* w = mTouchWidget;
    if (w == nullptr)
        return;
    // The hit test needs root coordinates, so it comes before MakeTouchLocal. MousePosition is not
    // used here, as it could start a hover on a widget other than the captured one.
    Widget* hit = HitTest(mLastMouseX, mLastMouseY, nullptr, nullptr);
    MakeTouchLocal(touch, w);
    w->TouchMoved(touch);
    // The handler may have let go of the touch (the widget left the tree, say).
    if (mTouchWidget != nullptr && hit == mTouchWidget) {
        // A finger that slid off the widget and came back starts the hover again.
        if (mOverWidget == nullptr)
            BeginHover(mTouchWidget);
    } else {
        EndHover();
    }
}

void WidgetManager::TouchEnded(_Touch* touch)
{
    TameTouch(touch);
    if (mTouchWidget != nullptr && (mDownButtons & 1)) {
        Widget* w = mTouchWidget;
        // Let go before the handler runs. If TouchEnded removes the widget from the tree,
        // DisableWidget then finds no touch to release and sends no extra MouseUp.
        mTouchWidget = nullptr;
        mDownButtons &= ~1u;
        MakeTouchLocal(touch, w);
        w->mIsDown = false;
        w->TouchEnded(touch);
    } else {
        mDownButtons &= ~1u;
    }
    // Comes after the handler, so during TouchEnded mIsOver still shows whether the finger was on
    // the widget.
    MousePosition(NO_TOUCH_MOUSE_POS.mX, NO_TOUCH_MOUSE_POS.mY);
}

void WidgetManager::ReleaseTouchWidget()
{
    Widget* w = mTouchWidget;
    mTouchWidget = nullptr;
    bool down = (mDownButtons & 1) != 0;
    mDownButtons = 0;
    // The widget gets a MouseUp here, not a TouchEnded, and only if the press was still held.
    if (w != nullptr && down) {
        w->mIsDown = false;
        w->MouseUp(mLastMouseX - w->mX, mLastMouseY - w->mY, 1);
    }
}

// The system took the touches away: nothing was tapped, but the widget must not stay pressed
// and capture the next touch wherever it lands. The hover ends first so that buttons see the
// release as a finger lifted elsewhere and report no click.
void WidgetManager::KeyDown(KeyCode key)
{
    // Guards the index into mKeyDown. Keys outside 1 to 254 are not recorded but still reach the
    // focused widget.
    if (key > 0 && key < 255)
        mKeyDown[key] = true;
    if (mFocusWidget != nullptr)
        mFocusWidget->KeyDown(key);
}

void WidgetManager::KeyChar(wchar_t ch)
{
    if (mFocusWidget != nullptr)
        mFocusWidget->KeyChar(ch);
}

void WidgetManager::KeyUp(KeyCode key)
{
    if (key > 0 && key < 255)
        mKeyDown[key] = false;
    if (mFocusWidget != nullptr)
        mFocusWidget->KeyUp(key);
}

void WidgetManager::TouchesCanceled()
{
    EndHover();
    Widget* w = mTouchWidget;
    if (w != nullptr)
        w->TouchesCanceled();
    // The handler may already have caused the release, for instance by removing the widget. Then
    // mTouchWidget no longer equals w and no second release is sent.
    if (mTouchWidget == w)
        ReleaseTouchWidget();
    mDownButtons = 0;
    MousePosition(NO_TOUCH_MOUSE_POS.mX, NO_TOUCH_MOUSE_POS.mY);
}

void WidgetManager::SetFocus(Widget* w)
{
    if (w == mFocusWidget)
        return;
    Widget* old = mFocusWidget;
    mFocusWidget = nullptr;
    if (old != nullptr)
        old->LostFocus();
    // A widget that is not attached to this manager is refused, which leaves no focus at all; a
    // null w clears the focus the same way.
    if (w != nullptr && w->mWidgetManager == this) {
        mFocusWidget = w;
        // While the manager itself lacks focus the widget is only recorded, without a GotFocus
        // call.
        if (mHasFocus)
            w->GotFocus();
    }
}

void WidgetManager::AddBaseModal(Widget* w, const FlagsMod& belowFlagsMod)
{
    PreModalInfo info;
    info.mBaseModalWidget = w;
    info.mPrevBaseModalWidget = mBaseModalWidget;
    info.mPrevFocusWidget = mFocusWidget;
    info.mPrevBelowModalFlagsMod = mBelowModalFlagsMod;
    // Saved before SetBaseModal, which can clear the focus that has to be remembered.
    mPreModalInfoList.push_back(info);
    SetBaseModal(w, belowFlagsMod);
}

void WidgetManager::AddBaseModal(Widget* w) { AddBaseModal(w, mDefaultBelowModalFlagsMod); }

void WidgetManager::SetBaseModal(Widget* w, const FlagsMod& belowFlagsMod)
{
    mBaseModalWidget = w;
    mBelowModalFlagsMod = belowFlagsMod;
    // Widgets below the modal can no longer be hit, so a hover or touch already held there is
    // ended now.
    if (belowFlagsMod.mRemoveFlags & WIDGET_FLAG_MOUSE) {
        if (mOverWidget != nullptr && IsBelow(mOverWidget, w))
            EndHover();
        if (mTouchWidget != nullptr && IsBelow(mTouchWidget, w))
            ReleaseTouchWidget();
    }
    if ((belowFlagsMod.mRemoveFlags & WIDGET_FLAG_FOCUS) && mFocusWidget != nullptr &&
        IsBelow(mFocusWidget, w)) {
        Widget* old = mFocusWidget;
        mFocusWidget = nullptr;
        old->LostFocus();
    }
}

void WidgetManager::RemoveBaseModal(Widget* w)
{
    // Modals come off in the reverse order of adding; a call for any but the latest is ignored.
    if (mPreModalInfoList.empty() || mPreModalInfoList.back().mBaseModalWidget != w)
        return;
    while (!mPreModalInfoList.empty()) {
        PreModalInfo info = mPreModalInfoList.back();
        mPreModalInfoList.pop_back();
        // If modal A left the tree before B was added, B's entry has no previous modal while A's
        // entry is still stacked. Removing B then unwinds A's entry too, back to the state before
        // A.
        bool stop = info.mPrevBaseModalWidget != nullptr || mPreModalInfoList.empty();
        // A previous modal widget that has left the tree meanwhile is skipped.
        SetBaseModal(stop ? info.mPrevBaseModalWidget : nullptr, info.mPrevBelowModalFlagsMod);
        // Focus is given back only if no widget holds it now.
        if (mFocusWidget == nullptr) {
            mFocusWidget = info.mPrevFocusWidget;
            if (mFocusWidget != nullptr)
                mFocusWidget->GotFocus();
        }
        if (stop)
            return;
    }
}

void WidgetManager::DisableWidget(Widget* w)
{
    if (w == nullptr)
        return;
    // The hover ends before the touch is released, so the MouseUp handler finds mIsOver already
    // false.
    if (w == mOverWidget)
        EndHover();
    if (w == mTouchWidget)
        ReleaseTouchWidget();
    if (w == mFocusWidget) {
        mFocusWidget = nullptr;
        w->LostFocus();
    }
    // Only the pointer is cleared. The saved entry stays, so a later RemoveBaseModal for the same
    // widget can still restore the earlier state.
    if (w == mBaseModalWidget)
        mBaseModalWidget = nullptr;
}

} // namespace Kova
