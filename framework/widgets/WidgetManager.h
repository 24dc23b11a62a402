// Root of the widget tree: touch dispatch, emulated pointer, focus, base-modal stack, drawing.
#pragma once

#include <list>
#include <utility>
#include <vector>

#include "framework/widgets/KeyCodes.h"
#include "framework/widgets/WidgetContainer.h"

namespace Kova {

class KovaAppBase;

// One saved entry of the base-modal stack.
class PreModalInfo {
public:
    Widget* mBaseModalWidget = nullptr;
    Widget* mPrevBaseModalWidget = nullptr;
    Widget* mPrevFocusWidget = nullptr;
    FlagsMod mPrevBelowModalFlagsMod;
};

typedef std::list<PreModalInfo> PreModalInfoList;
typedef std::vector<std::pair<Widget*, int>> DeferredOverlayVector;

class WidgetManager : public WidgetContainer {
public:
    Graphics* mCurrentGraphics = nullptr;
    KovaAppBase* mApp;
    DeferredOverlayVector mDeferredOverlays;
    int32_t mMinDeferredOverlayPriority = 0x7FFFFFFF;
    bool mHasFocus = true;
    Widget* mFocusWidget = nullptr;
    Widget* mTouchWidget = nullptr;
    Widget* mOverWidget = nullptr;
    Widget* mBaseModalWidget = nullptr;
    FlagsMod mLostFocusFlagsMod;
    FlagsMod mBelowModalFlagsMod;
    FlagsMod mDefaultBelowModalFlagsMod{0, WIDGET_FLAG_MOUSE | WIDGET_FLAG_FOCUS};
    PreModalInfoList mPreModalInfoList;
    bool mMouseIn = false;
    int32_t mLastMouseX = -1;
    int32_t mLastMouseY = -1;
    uint32_t mDownButtons = 0;
    bool mKeyDown[255] = {};
    uint32_t mWidgetFlags = DEFAULT_WIDGET_FLAGS;

    explicit WidgetManager(KovaAppBase* app);
    ~WidgetManager() override;

    void Resize(int width, int height);
    bool UpdateFrame();
    bool PreUpdateFrame(double elapsed);
    bool PostUpdateFrame(double elapsed, int updateCount);
    bool DrawScreen();

    void TouchBegan(_Touch* touch);
    void TouchMoved(_Touch* touch);
    void TouchEnded(_Touch* touch);
    void TouchesCanceled();
    // Keys go to the focus widget; mKeyDown follows the codes below 255 that are held.
    void KeyDown(KeyCode key);
    void KeyChar(wchar_t ch);
    void KeyUp(KeyCode key);

    void AddBaseModal(Widget* w, const FlagsMod& belowFlagsMod);
    void AddBaseModal(Widget* w);
    void RemoveBaseModal(Widget* w);
    void SetBaseModal(Widget* w, const FlagsMod& belowFlagsMod);

    void SetFocus(Widget* w) override;
    void DisableWidget(Widget* w) override;

    void DeferOverlay(Widget* w, int priority);
    void FlushDeferredOverlayWidgets(int maxPriority);
    void MousePosition(int x, int y);
    void RehupMouse();
    uint32_t GetWidgetFlags();

private:
    void InitModalFlags(ModalFlags* flags);
    // The enabled widget under a screen point, with the point local to it.
    Widget* HitTest(int x, int y, int* widgetX, int* widgetY);
    void EndHover();
    void BeginHover(Widget* w);
    // Lets go of the touch widget as if the finger had lifted off it.
    void ReleaseTouchWidget();
    void MakeTouchLocal(_Touch* touch, Widget* w);
};

} // namespace Kova
