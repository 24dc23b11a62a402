// Child ordering, attachment and the traversals shared by every widget and the manager.
#include "framework/widgets/WidgetContainer.h"

#include <iterator>

#include "framework/graphics/Graphics.h"
#include "framework/widgets/Widget.h"
#include "framework/widgets/WidgetManager.h"

namespace Kova {

// Keeps the children in a linked list whose order is the paint order and, read backwards, the
// hit-test order. Adding a child links it and hands the manager pointer down its subtree; removing
// one detaches it first and unlinks it afterwards. The four update walks go through VisitChildren,
// whose shared iterator EraseChild moves on when the node under it goes away. Drawing and the
// notifications use plain loops, which need the list left alone while they run. UpdateAll,
// UpdateFAll and DrawAll also pass one ModalFlags along and switch it on reaching the base modal
// child, so a child's place in the list decides which side of the modal it is on.
WidgetContainer::WidgetContainer()
    : mUpdateIterator(mWidgets.end())
{
}

WidgetContainer::~WidgetContainer()
{
    // Children are not owned; they must not keep pointing at a freed parent.
    for (Widget* child : mWidgets)
        child->mParent = nullptr;
}

TRect<int> WidgetContainer::GetRect() { return TRect<int>(mX, mY, mWidth, mHeight); }

bool WidgetContainer::Intersects(WidgetContainer* other)
{
    return GetRect().Intersects(other->GetRect());
}

void WidgetContainer::InsertWidgetHelper(WidgetList::iterator where, Widget* w)
{
    if (where != mWidgets.end()) {
        WidgetList::iterator it = where;
        while (it != mWidgets.end() && (*it)->mZOrder < w->mZOrder)
            ++it;
        if (it != mWidgets.end()) {
            // Among equal z-orders w goes in front of the element found, which places it below its
            // peers. With z-orders 0, 0, 5 and a start at the first node, a w of 0 becomes the new
            // first node.
            if (it == mWidgets.begin() || (*it)->mZOrder == w->mZOrder) {
                mWidgets.insert(it, w);
                return;
            }
            // The element found is strictly higher than w here. If its neighbour below is not, w
            // fits between them: for 0, 0, 5 and a w of 3, the walk stops at 5 and w lands just
            // before it. Otherwise the search goes on backwards from that neighbour.
            WidgetList::iterator prev = std::prev(it);
            if ((*prev)->mZOrder <= w->mZOrder) {
                mWidgets.insert(it, w);
                return;
            }
            where = prev;
        }
    }
    // Search backwards for the last element that may stay below w.
    WidgetList::iterator q = where;
    // A start at end() comes straight here, as in AddWidget and BringToFront. For 0, 0, 5 and a w
    // of 0 it steps over the 5 and inserts after the second 0, so w ends up above its equals. The
    // loop ends at begin() at the latest, which also covers an empty list.
    for (;;) {
        if (q == mWidgets.begin()) {
            mWidgets.push_front(w);
            return;
        }
        --q;
        if ((*q)->mZOrder <= w->mZOrder) {
            mWidgets.insert(std::next(q), w);
            return;
        }
    }
}

void WidgetContainer::EraseChild(WidgetList::iterator it)
{
    // Erasing a list node invalidates only iterators to that node, so only a walk standing on this
    // child has to move. The flag tells VisitChildren that the step has been taken; without it the
    // next sibling would be skipped.
    if (it == mUpdateIterator) {
        ++mUpdateIterator;
        mUpdateIteratorModified = true;
    }
    mWidgets.erase(it);
}

void WidgetContainer::AddWidget(Widget* w)
{
    // A widget that is already a child keeps its place, so adding it twice neither reorders nor
    // duplicates it.
    if (HasWidget(w))
        return;
    InsertWidgetHelper(mWidgets.end(), w);
    w->mParent = this;
    // Set before AddedToManager, which fills in the pointer for the descendants only and not for w
    // itself.
    w->mWidgetManager = mWidgetManager;
    if (mWidgetManager != nullptr) {
        w->AddedToManager(mWidgetManager);
        // The new widget may now lie under a resting pointer, so the hover is worked out again
        // without waiting for a move.
        mWidgetManager->RehupMouse();
    }
}

void WidgetContainer::RemoveWidget(Widget* w)
{
    for (WidgetList::iterator it = mWidgets.begin(); it != mWidgets.end(); ++it) {
        if (*it != w)
            continue;
        // Runs while w is still linked and still has its parent, so the detach code can use both.
        w->WidgetRemovedHelper();
        w->mParent = nullptr;
        // The detach may have run code that changed the list; find the node again.
        for (WidgetList::iterator again = mWidgets.begin(); again != mWidgets.end(); ++again) {
            // If the detach code has already unlinked w, nothing matches and nothing is erased.
            if (*again == w) {
                EraseChild(again);
                break;
            }
        }
        return;
    }
}

bool WidgetContainer::HasWidget(Widget* w)
{
    for (Widget* child : mWidgets)
        if (child == w)
            return true;
    return false;
}

void WidgetContainer::DisableWidget(Widget*) {}

void WidgetContainer::RemoveAllWidgets(bool doDelete, bool recursive)
{
    // Takes the front child afresh each time instead of holding an iterator, because RemoveWidget
    // can run code that changes the list.
    while (!mWidgets.empty()) {
        Widget* child = mWidgets.front();
        RemoveWidget(child);
        // The child's own subtree is emptied before the child is deleted. Without recursive, a
        // deleted child leaves its own children alive, with mParent set to null by the destructor.
        if (recursive)
            child->RemoveAllWidgets(doDelete, true);
        if (doDelete)
            delete child;
    }
}

void WidgetContainer::SetFocus(Widget*) {}

// Walks depth first in paint order, and whichever of a and b turns up first is the lower one. With
// children P (holding C) and then B, C counts as below B, and P as below its own child C. The
// found flag separates "b came first" from "neither is in this subtree", as both return false.
bool WidgetContainer::IsBelowHelper(Widget* a, Widget* b, bool* found)
{
    for (Widget* child : mWidgets) {
        if (child == a) {
            *found = true;
            return true;
        }
        if (child == b) {
            *found = true;
            return false;
        }
        bool below = child->IsBelowHelper(a, b, found);
        if (*found)
            return below;
    }
    return false;
}

bool WidgetContainer::IsBelow(Widget* a, Widget* b)
{
    bool found = false;
    return IsBelowHelper(a, b, &found);
}

void WidgetContainer::MarkAllDirty() {}

namespace {

WidgetList::iterator FindChild(WidgetList& list, Widget* w)
{
    for (WidgetList::iterator it = list.begin(); it != list.end(); ++it)
        if (*it == w)
            return it;
    return list.end();
}

} // namespace

void WidgetContainer::BringToFront(Widget* w)
{
    WidgetList::iterator it = FindChild(mWidgets, w);
    if (it == mWidgets.end())
        return;
    // The node goes before the new place is searched for, so w is never compared with itself.
    // EraseChild also keeps a running update walk valid; w may then be met again later in that
    // walk.
    EraseChild(it);
    InsertWidgetHelper(mWidgets.end(), w);
    w->OrderInManagerChanged();
}

void WidgetContainer::BringToBack(Widget* w)
{
    WidgetList::iterator it = FindChild(mWidgets, w);
    if (it == mWidgets.end())
        return;
    EraseChild(it);
    InsertWidgetHelper(mWidgets.begin(), w);
    w->OrderInManagerChanged();
}

void WidgetContainer::PutBehind(Widget* w, Widget* ref)
{
    WidgetList::iterator it = FindChild(mWidgets, w);
    if (it == mWidgets.end())
        return;
    EraseChild(it);
    // ref is looked up after w has been unlinked. If ref is not a child, or is w itself, the
    // lookup gives end() and w is placed as by BringToFront.
    InsertWidgetHelper(FindChild(mWidgets, ref), w);
    w->OrderInManagerChanged();
}

void WidgetContainer::PutInfront(Widget* w, Widget* ref)
{
    WidgetList::iterator it = FindChild(mWidgets, w);
    if (it == mWidgets.end())
        return;
    EraseChild(it);
    WidgetList::iterator where = FindChild(mWidgets, ref);
    // Insertion happens before a node, so going in front of ref means starting one past it. end()
    // must not be advanced.
    if (where != mWidgets.end())
        ++where;
    InsertWidgetHelper(where, w);
    w->OrderInManagerChanged();
}

// Adds up the offsets along the parent chain: a widget at (20, 10) in a parent at (100, 50) under
// a root at (0, 0) gives (120, 60).
TPoint<int> WidgetContainer::GetAbsPos()
{
    if (mParent == nullptr)
        return TPoint<int>(mX, mY);
    TPoint<int> p = mParent->GetAbsPos();
    return TPoint<int>(p.mX + mX, p.mY + mY);
}

void WidgetContainer::MarkDirty() {}
void WidgetContainer::MarkDirtyFull() {}
void WidgetContainer::MarkDirtyFull(WidgetContainer*) {}
void WidgetContainer::MarkDirty(WidgetContainer*) {}

// Sets each child's pointer before telling it, so that its handler can already use the manager.
// The handler must not remove the child from this list, as the loop stands on its node.
void WidgetContainer::AddedToManager(WidgetManager* manager)
{
    for (Widget* child : mWidgets) {
        child->mWidgetManager = manager;
        child->AddedToManager(manager);
    }
}

void WidgetContainer::RemovedFromManager(WidgetManager* manager)
{
    for (Widget* child : mWidgets) {
        // Hover, touch, focus and modal references are dropped while the child still has its
        // manager pointer, as this can call handlers on the child. The pointer is cleared last,
        // after the child's own subtree has been dealt with.
        manager->DisableWidget(child);
        child->RemovedFromManager(manager);
        child->mWidgetManager = nullptr;
    }
}

// Visits the children in order while visit may add or remove some. The iterator is a member so
// that EraseChild can reach it. A child inserted after the current one is still visited in this
// walk; one inserted before it waits for the next.
template<typename Visit> void WidgetContainer::VisitChildren(Visit visit)
{
    mUpdateIterator = mWidgets.begin();
    while (mUpdateIterator != mWidgets.end()) {
        // Cleared before each visit, so that only a removal or a nested walk during this visit
        // suppresses the step below.
        mUpdateIteratorModified = false;
        visit(*mUpdateIterator);
        if (!mUpdateIteratorModified)
            ++mUpdateIterator;
    }
    // An enclosing traversal of this container, re-entered from a child, must end too.
    mUpdateIteratorModified = true;
}

void WidgetContainer::PreUpdateAll(ModalFlags* flags, double elapsed)
{
    // A detached subtree is not updated, and neither are its children.
    if (mWidgetManager == nullptr)
        return;
    if (flags->GetFlags() & WIDGET_FLAG_UPDATE)
        PreUpdate(elapsed);
    VisitChildren([&](Widget* child) { child->PreUpdateAll(flags, elapsed); });
}

void WidgetContainer::PreUpdate(double) {}

void WidgetContainer::Update() { mUpdateCount++; }

void WidgetContainer::PostUpdateAll(ModalFlags* flags, double elapsed, int updateCount)
{
    if (mWidgetManager == nullptr)
        return;
    if (flags->GetFlags() & WIDGET_FLAG_UPDATE)
        PostUpdate(elapsed, updateCount);
    VisitChildren([&](Widget* child) { child->PostUpdateAll(flags, elapsed, updateCount); });
}

void WidgetContainer::PostUpdate(double, int) {}

void WidgetContainer::UpdateAll(ModalFlags* flags)
{
    AutoModalFlags scoped(flags, mFlagsMod);
    if (flags->GetFlags() & WIDGET_FLAG_MARK_DIRTY)
        MarkDirty();
    if (mWidgetManager == nullptr)
        return;
    uint32_t managerCount = static_cast<uint32_t>(mWidgetManager->mUpdateCount);
    // Limits Update to one call per manager frame, even if a reorder during the walk brings this
    // container up a second time. The count is stored before the call, so a nested walk from
    // inside Update does not repeat it.
    if ((flags->GetFlags() & WIDGET_FLAG_UPDATE) && mLastManagerUpdateCount != managerCount) {
        mLastManagerUpdateCount = managerCount;
        Update();
    }
    VisitChildren([&](Widget* child) {
        // The manager is tested again for each child because an earlier child's update may have
        // detached this container.
        if (mWidgetManager != nullptr && child == mWidgetManager->mBaseModalWidget)
            flags->mAboveModal = true;
        child->UpdateAll(flags);
    });
}

void WidgetContainer::UpdateF(float) {}

void WidgetContainer::UpdateFAll(ModalFlags* flags, float fraction)
{
    AutoModalFlags scoped(flags, mFlagsMod);
    if (flags->GetFlags() & WIDGET_FLAG_UPDATE)
        UpdateF(fraction);
    VisitChildren([&](Widget* child) {
        if (mWidgetManager != nullptr && child == mWidgetManager->mBaseModalWidget)
            flags->mAboveModal = true;
        child->UpdateFAll(flags, fraction);
    });
}

void WidgetContainer::Draw(Graphics*) {}

void WidgetContainer::DrawAll(ModalFlags* flags, Graphics* g)
{
    // Pending overlays with a priority below this container's are painted first, so they end up
    // underneath it. With an overlay waiting at 1 and mPriority 2 the flush happens; with
    // mPriority 1 it does not.
    if (mWidgetManager != nullptr && mPriority > mWidgetManager->mMinDeferredOverlayPriority)
        mWidgetManager->FlushDeferredOverlayWidgets(mPriority);

    AutoModalFlags scoped(flags, mFlagsMod);
    // The caller has already moved g to this container's corner, hence the origin of 0, 0. The
    // clip is set outside the PushState below, so it holds for the children too.
    if (mClip && (flags->GetFlags() & WIDGET_FLAG_CLIP))
        g->ClipRect(0, 0, mWidth, mHeight);

    if (mWidgets.empty()) {
        if (flags->GetFlags() & WIDGET_FLAG_DRAW)
            Draw(g);
        return;
    }
    if (flags->GetFlags() & WIDGET_FLAG_DRAW) {
        // Keeps state changes made in Draw from reaching the children, whose Graphics are copied
        // from g afterwards. The branch without children needs no such guard.
        g->PushState();
        Draw(g);
        g->PopState();
    }
    for (Widget* child : mWidgets) {
        // Draw code must not take the current child out of the list: this loop has no protection
        // like that of VisitChildren.
        if (!child->mVisible)
            continue;
        if (mWidgetManager != nullptr && child == mWidgetManager->mBaseModalWidget)
            flags->mAboveModal = true;
        // A fresh copy per child keeps one child's offset and clip from carrying over to the next.
        Graphics copy(*g);
        copy.Translate(child->mX, child->mY);
        child->DrawAll(flags, &copy);
    }
}

void WidgetContainer::SysColorChangedAll()
{
    SysColorChanged();
    for (Widget* child : mWidgets)
        child->SysColorChangedAll();
}

void WidgetContainer::SysColorChanged() {}

void WidgetContainer::InterfaceOrientationChanged(UI_ORIENTATION orientation)
{
    for (Widget* child : mWidgets)
        child->InterfaceOrientationChanged(orientation);
}

void WidgetContainer::KeyboardWillShow(TRect<int>& rect)
{
    for (Widget* child : mWidgets)
        child->KeyboardWillShow(rect);
}

void WidgetContainer::KeyboardDidShow(TRect<int>& rect)
{
    for (Widget* child : mWidgets)
        child->KeyboardDidShow(rect);
}

void WidgetContainer::KeyboardWillHide(TRect<int>& rect)
{
    for (Widget* child : mWidgets)
        child->KeyboardWillHide(rect);
}

void WidgetContainer::KeyboardDidHide(TRect<int>& rect)
{
    for (Widget* child : mWidgets)
        child->KeyboardDidHide(rect);
}

Widget* WidgetContainer::GetWidgetAtHelper(int x, int y, int flags, bool* found, int* widgetX,
                                           int* widgetY)
{
    flags = static_cast<int>(mFlagsMod.Apply(static_cast<uint32_t>(flags)));
    Widget* baseModal = mWidgetManager != nullptr ? mWidgetManager->mBaseModalWidget : nullptr;
    bool belowModal = false;
    // Goes from the last child to the first, so the one painted on top is asked first.
    for (WidgetList::reverse_iterator it = mWidgets.rbegin(); it != mWidgets.rend(); ++it) {
        Widget* child = *it;
        uint32_t childFlags = child->mFlagsMod.Apply(static_cast<uint32_t>(flags));
        // Set only once the base modal child has been passed, so it applies to the siblings
        // painted beneath it. It also implies that mWidgetManager is not null.
        if (belowModal)
            childFlags = mWidgetManager->mBelowModalFlagsMod.Apply(childFlags);
        if ((childFlags & WIDGET_FLAG_MOUSE) && child->mVisible) {
            int localX = x - child->mX;
            int localY = y - child->mY;
            bool childFound = false;
            // Descendants are tried before the child's own rectangle is tested, so one that sticks
            // out of its parent can still be hit. With a child at (100, 50), the point (120, 60)
            // is passed down as (20, 10).
            Widget* hit = child->GetWidgetAtHelper(localX, localY, static_cast<int>(childFlags),
                                                   &childFound, widgetX, widgetY);
            if (hit != nullptr || childFound) {
                *found = true;
                return hit;
            }
            if (child->mMouseVisible && child->GetInsetRect().Contains(x, y)) {
                *found = true;
                // A see-through point does not end the search; the loop goes on to the siblings
                // below. The out coordinates are written only on a hit, so callers must preset
                // them if they read them regardless.
                if (child->IsPointVisible(localX, localY)) {
                    if (widgetX != nullptr)
                        *widgetX = localX;
                    if (widgetY != nullptr)
                        *widgetY = localY;
                    return child;
                }
            }
        }
        if (baseModal != nullptr && child == baseModal)
            belowModal = true;
    }
    *found = false;
    return nullptr;
}

} // namespace Kova
