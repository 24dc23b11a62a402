// Root class of the widget tree: ordered children, update/draw/hit-test traversals, attachment.
#pragma once

#include <cstdint>
#include <list>

#include "framework/ios/KovaAppBridge.h"
#include "framework/util/Point.h"
#include "framework/util/Rect.h"
#include "framework/widgets/ModalFlags.h"

namespace Kova {

// Declares the tree node that screen elements and the manager share: an ordered list of children,
// a link to the parent, a link to the manager and the virtual walks over them. A call to one of
// the "All" methods handles the container itself and then goes down into its children, while the
// matching plain method is the hook for one node. The list order carries meaning for painting,
// hit-testing and modality, so children should be added, moved and removed through the methods and
// not by editing mWidgets.
class Graphics;
class Widget;
class WidgetManager;

typedef std::list<Widget*> WidgetList;

class WidgetContainer {
public:
    // The front is painted first and the back last, on top. The pointers are not owning.
    WidgetList mWidgets;
    // Null while detached, which makes the pre-update, update and post-update walks return early.
    WidgetManager* mWidgetManager = nullptr;
    WidgetContainer* mParent = nullptr;
    bool mUpdateIteratorModified = false;
    // There is one iterator per container, so a nested walk over the same children ends the outer
    // one.
    WidgetList::iterator mUpdateIterator;
    // Manager frame in which Update last ran here; compared in UpdateAll.
    uint32_t mLastManagerUpdateCount = 0;
    int32_t mUpdateCount = 0;
    // Relative to the parent; GetAbsPos gives the position from the root.
    int32_t mX = 0;
    int32_t mY = 0;
    int32_t mWidth = 0;
    int32_t mHeight = 0;
    bool mHasAlpha = false;
    bool mClip = true;
    FlagsMod mFlagsMod;
    // Compared with the priorities of waiting overlays when this container is drawn.
    int32_t mPriority = 0;
    // Read only while a child is being inserted. Changing it later moves nothing until the widget
    // is placed again, for example by BringToFront.
    int32_t mZOrder = 0;

    WidgetContainer();
    virtual ~WidgetContainer();
    // A copy would share children that have a single mParent, and its mUpdateIterator would point
    // into the other object's list.
    WidgetContainer(const WidgetContainer&) = delete;
    WidgetContainer& operator=(const WidgetContainer&) = delete;

    virtual TRect<int> GetRect();
    virtual bool Intersects(WidgetContainer* other);
    virtual void AddWidget(Widget* w);
    virtual void RemoveWidget(Widget* w);
    virtual bool HasWidget(Widget* w);
    virtual void DisableWidget(Widget* w);
    virtual void RemoveAllWidgets(bool doDelete = false, bool recursive = false);
    virtual void SetFocus(Widget* w);
    virtual bool IsBelow(Widget* a, Widget* b);
    virtual void MarkAllDirty();
    virtual void BringToFront(Widget* w);
    virtual void BringToBack(Widget* w);
    virtual void PutBehind(Widget* w, Widget* ref);
    virtual void PutInfront(Widget* w, Widget* ref);
    virtual TPoint<int> GetAbsPos();
    virtual void MarkDirty();
    virtual void MarkDirtyFull();
    virtual void MarkDirtyFull(WidgetContainer* w);
    virtual void MarkDirty(WidgetContainer* w);
    virtual void AddedToManager(WidgetManager* manager);
    virtual void RemovedFromManager(WidgetManager* manager);
    virtual void PreUpdateAll(ModalFlags* flags, double elapsed);
    virtual void PreUpdate(double elapsed);
    virtual void Update();
    virtual void PostUpdateAll(ModalFlags* flags, double elapsed, int updateCount);
    virtual void PostUpdate(double elapsed, int updateCount);
    virtual void UpdateAll(ModalFlags* flags);
    virtual void UpdateF(float fraction);
    virtual void UpdateFAll(ModalFlags* flags, float fraction);
    virtual void Draw(Graphics* g);
    virtual void DrawAll(ModalFlags* flags, Graphics* g);
    virtual void SysColorChangedAll();
    virtual void SysColorChanged();
    virtual void InterfaceOrientationChanged(UI_ORIENTATION orientation);
    virtual void KeyboardWillShow(TRect<int>& rect);
    virtual void KeyboardDidShow(TRect<int>& rect);
    virtual void KeyboardWillHide(TRect<int>& rect);
    virtual void KeyboardDidHide(TRect<int>& rect);

    void InsertWidgetHelper(WidgetList::iterator where, Widget* w);
    Widget* GetWidgetAtHelper(int x, int y, int flags, bool* found, int* widgetX, int* widgetY);
    bool IsBelowHelper(Widget* a, Widget* b, bool* found);

private:
    // Unlinks a child's node, moving a running traversal past it first.
    void EraseChild(WidgetList::iterator it);
    // Walks the children for one of the four update traversals, surviving list changes.
    template<typename Visit> void VisitChildren(Visit visit);
};

} // namespace Kova
