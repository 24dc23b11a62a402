// Widget tree structure: z-order placement, reordering, traversals that survive list changes,
// hit testing under flags and modality, and the below-or-above order test.
#include "framework/widgets/WidgetContainer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "framework/widgets/Widget.h"
#include "framework/widgets/WidgetManager.h"
#include "tests/framework/widgets/WidgetTestHelpers.h"

using Kova::Widget;
using Kova::WidgetManager;
using widgettest::LogWidget;

namespace {

// Copies the pointers out so a test can index them and compare the whole order with ==. The result
// is a snapshot and does not follow later changes to the container.
std::vector<Widget*> Children(Kova::WidgetContainer& c)
{
    return std::vector<Widget*>(c.mWidgets.begin(), c.mWidgets.end());
}

// The pool owns the widget and the returned pointer only borrows it. It stays valid when the pool
// grows, because the vector moves the unique_ptrs and not the widgets. The z-order is set before
// the widget is added, since AddWidget places by it.
Widget* MakeZ(std::vector<std::unique_ptr<Widget>>& pool, int z)
{
    pool.push_back(std::make_unique<Widget>());
    pool.back()->mZOrder = z;
    return pool.back().get();
}

// A widget that runs a callback from its update.
class HookWidget : public LogWidget {
public:
    std::function<void()> mOnUpdate;
    using LogWidget::LogWidget;
    void Update() override
    {
        LogWidget::Update();
        if (mOnUpdate) {
            // The hook is copied and the member emptied before the call, so it runs once. It may
            // also install a new hook without destroying the function that is still running.
            auto hook = mOnUpdate;
            mOnUpdate = nullptr;
            hook();
        }
    }
};

// Counts destructor runs through a caller's int, which must outlive the widget.
class CountingWidget : public Widget {
public:
    int* mDeleted;
    explicit CountingWidget(int* deleted)
        : mDeleted(deleted)
    {
    }
    ~CountingWidget() override { (*mDeleted)++; }
};

class HoleWidget : public Widget {
public:
    // x is local to the widget: its columns 0 to 4 let a touch through, and those from 5 on catch
    // it.
    bool IsPointVisible(int x, int) override { return x >= 5; }
};

} // namespace

TEST(WidgetContainerTest, AddWidgetPlacesByZOrder)
{
    struct Case {
        int newZ;
        // The parent starts with z 0, 0, 5. A new widget goes after those of equal z, so 0 lands
        // at index 2 and 5 at index 3, while -1 goes before them all and 7 after them all.
        size_t expectedIndex;
    } cases[] = {{0, 2}, {7, 3}, {-1, 0}, {5, 3}};
    for (const Case& c : cases) {
        // Declared before parent, so parent is destroyed first, while its children are still
        // alive.
        std::vector<std::unique_ptr<Widget>> pool;
        Widget parent;
        for (int z : {0, 0, 5})
            parent.AddWidget(MakeZ(pool, z));
        Widget* w = MakeZ(pool, c.newZ);
        parent.AddWidget(w);
        auto kids = Children(parent);
        ASSERT_EQ(kids.size(), 4u);
        EXPECT_EQ(kids[c.expectedIndex], w) << "z " << c.newZ;
    }
}

TEST(WidgetContainerTest, AddingTwiceKeepsOneEntryAndAttachesOnce)
{
    WidgetManager manager(nullptr);
    std::vector<std::string> log;
    class AttachCounter : public Widget {
    public:
        int mAdded = 0;
        void AddedToManager(WidgetManager* m) override
        {
            mAdded++;
            Widget::AddedToManager(m);
        }
    } w;
    manager.AddWidget(&w);
    // The second add must change nothing: one list entry and one AddedToManager call.
    manager.AddWidget(&w);
    EXPECT_EQ(manager.mWidgets.size(), 1u);
    EXPECT_EQ(w.mAdded, 1);
    EXPECT_EQ(w.mWidgetManager, &manager);
    manager.RemoveWidget(&w);
    EXPECT_EQ(w.mWidgetManager, nullptr);
    EXPECT_EQ(w.mParent, nullptr);
}

TEST(WidgetContainerTest, ReorderingKeepsBands)
{
    std::vector<std::unique_ptr<Widget>> pool;
    Widget parent;
    Widget* a = MakeZ(pool, 0);
    Widget* b = MakeZ(pool, 5);
    Widget* c = MakeZ(pool, 5);
    for (Widget* w : {a, b, c})
        parent.AddWidget(w);

    // Back and front are relative to widgets of the same z. c passes b, which also has z 5, but
    // stays in front of a with z 0.
    parent.BringToBack(c);
    EXPECT_EQ(Children(parent), (std::vector<Widget*>{a, c, b}));
    parent.BringToFront(c);
    EXPECT_EQ(Children(parent), (std::vector<Widget*>{a, b, c}));
    parent.PutBehind(c, b);
    EXPECT_EQ(Children(parent), (std::vector<Widget*>{a, c, b}));
    parent.PutInfront(c, b);
    EXPECT_EQ(Children(parent), (std::vector<Widget*>{a, b, c}));
    // A z-order 0 widget cannot be put in front of a z-order 5 one.
    parent.PutInfront(a, c);
    EXPECT_EQ(Children(parent), (std::vector<Widget*>{a, b, c}));

    Widget stranger;
    parent.PutBehind(c, &stranger); // reference not a child: placed as AddWidget would
    EXPECT_EQ(Children(parent), (std::vector<Widget*>{a, b, c}));
    // A non-child is not adopted by a reorder call, so the list keeps its three entries.
    parent.BringToFront(&stranger); // not a child: nothing
    EXPECT_EQ(Children(parent).size(), 3u);
}

TEST(WidgetContainerTest, UpdateSurvivesRemovalAndAdditionDuringTheStep)
{
    WidgetManager manager(nullptr);
    std::vector<std::string> log;
    HookWidget a("a", &log), b("b", &log), c("c", &log), d("d", &log), late("late", &log);
    for (Widget* w : {(Widget*)&a, (Widget*)&b, (Widget*)&c, (Widget*)&d})
        manager.AddWidget(w);

    // b removes itself and the not-yet-visited c, and adds a widget after the current position.
    b.mOnUpdate = [&] {
        // b is taken out while its own Update is on the stack, so the traversal must not rely on
        // the current entry staying in the list. What is left is a, d, late, and the step goes on
        // with d and then the newly added late.
        manager.RemoveWidget(&b);
        manager.RemoveWidget(&c);
        manager.AddWidget(&late);
    };
    manager.UpdateFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"a:Update", "b:Update", "d:Update", "late:Update"}));

    // A widget moved to the front during the step is not updated twice.
    log.clear();
    // The move puts a at the end of the list, ahead of the traversal, where it would be met again
    // unless the step knows it was already updated.
    a.mOnUpdate = [&] { manager.BringToFront(&a); };
    manager.UpdateFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"a:Update", "d:Update", "late:Update"}));
}

TEST(WidgetContainerTest, ReparentedWidgetIsUpdatedOncePerStep)
{
    WidgetManager manager(nullptr);
    std::vector<std::string> log;
    HookWidget mover("mover", &log), first("first", &log), holder("holder", &log);
    manager.AddWidget(&mover);
    manager.AddWidget(&first);
    manager.AddWidget(&holder);
    // mover was already updated this step; moving it under a later widget must not repeat it.
    first.mOnUpdate = [&] {
        // After this the tree is first, holder with mover as its child. The traversal still has
        // holder to visit and would reach mover through it.
        manager.RemoveWidget(&mover);
        holder.AddWidget(&mover);
    };
    manager.UpdateFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"mover:Update", "first:Update", "holder:Update"}));
    log.clear();
    // The new step updates mover again, now in its new place after its parent.
    manager.UpdateFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"first:Update", "holder:Update", "mover:Update"}));
}

TEST(WidgetContainerTest, UpdateFlagAndModifiersGateUpdates)
{
    WidgetManager manager(nullptr);
    std::vector<std::string> log;
    LogWidget parent("parent", &log), child("child", &log);
    parent.AddWidget(&child);
    manager.AddWidget(&parent);
    // The removed flag is inherited: the child has no modifier of its own yet, and it is silent
    // too.
    parent.mFlagsMod.mRemoveFlags = Kova::WIDGET_FLAG_UPDATE;
    manager.UpdateFrame();
    EXPECT_TRUE(log.empty());
    // A child's own modifier applies after what it inherits, so it gets the flag back while the
    // parent stays without it.
    child.mFlagsMod.mAddFlags = Kova::WIDGET_FLAG_UPDATE;
    manager.UpdateFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"child:Update"}));

    // Detached subtrees are not updated.
    log.clear();
    // loose is never added to a manager, and that keeps its child from updating even though
    // UpdateAll is called on it directly.
    Widget loose;
    LogWidget looseChild("loose", &log);
    loose.AddWidget(&looseChild);
    Kova::ModalFlags flags;
    flags.mOverFlags = Kova::DEFAULT_WIDGET_FLAGS;
    flags.mAboveModal = true;
    loose.UpdateAll(&flags);
    EXPECT_TRUE(log.empty());
}

TEST(WidgetContainerTest, HitTestHonoursVisibilityInsetsAndTransparentPoints)
{
    WidgetManager manager(nullptr);
    Widget back, front, inner;
    HoleWidget hole;
    back.Resize(0, 0, 100, 100);
    front.Resize(10, 10, 50, 50);
    hole.Resize(0, 0, 20, 20);
    manager.AddWidget(&back);
    manager.AddWidget(&front);
    bool found = false;
    int lx = 0, ly = 0;
    auto at = [&](int x, int y) {
        return manager.GetWidgetAtHelper(x, y, Kova::DEFAULT_WIDGET_FLAGS, &found, &lx, &ly);
    };
    // The local position is the screen point less front's origin: 20 - 10 = 10 and 30 - 10 = 20.
    EXPECT_EQ(at(20, 30), &front);
    EXPECT_EQ(lx, 10);
    EXPECT_EQ(ly, 20);
    // front starts at 10 and is 50 wide and high, so it covers 10 to 59. 59 is its last point and
    // 60 the first one past it.
    EXPECT_EQ(at(59, 59), &front);
    EXPECT_EQ(at(60, 60), &back); // right and bottom edges are outside

    // Insets of 5 on each side shrink the area that can be hit to 15 to 54, so (12, 12) passes to
    // back although front covers it.
    front.mMouseInsets = Kova::Insets(5, 5, 5, 5);
    EXPECT_EQ(at(12, 12), &back);
    front.mMouseInsets = Kova::Insets();

    // Not hit itself, but its children are.
    front.AddWidget(&inner);
    inner.Resize(0, 0, 10, 10);
    front.mMouseVisible = false;
    // inner sits at front's origin and covers 10 to 19 on the screen. (30, 30) misses it and front
    // does not count, which leaves back.
    EXPECT_EQ(at(12, 12), &inner);
    EXPECT_EQ(at(30, 30), &back);
    front.mMouseVisible = true;

    // Unlike mMouseVisible, hiding front takes its children out of the hit test as well: inner
    // lies under (12, 12) but back is returned.
    front.SetVisible(false);
    EXPECT_EQ(at(12, 12), &back);
    front.SetVisible(true);

    // A transparent point lets the touch fall through to the widget below.
    manager.AddWidget(&hole);
    EXPECT_EQ(at(2, 2), &back);
    EXPECT_EQ(at(6, 2), &hole);

    // Without the mouse flag nothing is hit.
    EXPECT_EQ(manager.GetWidgetAtHelper(20, 30, Kova::WIDGET_FLAG_DRAW, &found, nullptr, nullptr),
              nullptr);
    EXPECT_FALSE(found);
}

TEST(WidgetContainerTest, BaseModalWidgetShieldsOnlyWhatIsBelowIt)
{
    WidgetManager manager(nullptr);
    Widget below, modal, above;
    for (Widget* w : {&below, &modal, &above}) {
        w->Resize(0, 0, 100, 100);
        manager.AddWidget(w);
    }
    modal.Resize(0, 0, 50, 50);
    above.Resize(60, 60, 10, 10);
    // The modal widget must already be in the tree, because its place there decides what is
    // shielded: below comes before it, above after it.
    manager.AddBaseModal(&modal);
    bool found = false;
    auto at = [&](int x, int y) {
        return manager.GetWidgetAtHelper(x, y, Kova::DEFAULT_WIDGET_FLAGS, &found, nullptr,
                                         nullptr);
    };
    EXPECT_EQ(at(10, 10), &modal);
    EXPECT_EQ(at(65, 65), &above);
    EXPECT_EQ(at(80, 80), nullptr); // only the shielded widget lies there
    manager.RemoveBaseModal(&modal);
    EXPECT_EQ(at(80, 80), &below);
}

TEST(WidgetContainerTest, IsBelowFollowsDrawingOrder)
{
    WidgetManager manager(nullptr);
    Widget parent, child, sibling, outside1, outside2;
    parent.AddWidget(&child);
    manager.AddWidget(&parent);
    manager.AddWidget(&sibling);
    // A parent is drawn before its children, and a whole subtree before the next sibling, so child
    // is below sibling although they are at different depths.
    EXPECT_TRUE(manager.IsBelow(&parent, &child));
    EXPECT_FALSE(manager.IsBelow(&child, &parent));
    EXPECT_TRUE(manager.IsBelow(&child, &sibling));
    EXPECT_FALSE(manager.IsBelow(&sibling, &child));
    // Neither widget is in the tree, so there is no order between them and the answer is false.
    EXPECT_FALSE(manager.IsBelow(&outside1, &outside2));
    EXPECT_TRUE(manager.IsBelow(&child, nullptr));
}

TEST(WidgetContainerTest, RemoveAllWidgetsDeletesEveryDescendant)
{
    int deleted = 0;
    Widget root;
    auto* a = new CountingWidget(&deleted);
    auto* b = new CountingWidget(&deleted);
    auto* aa = new CountingWidget(&deleted);
    auto* aaa = new CountingWidget(&deleted);
    aa->AddWidget(aaa);
    a->AddWidget(aa);
    root.AddWidget(a);
    root.AddWidget(b);
    // The widgets come from new and the call deletes them, so the test must not. The count of 4 is
    // a and b plus the nested aa and aaa.
    root.RemoveAllWidgets(true, true);
    EXPECT_EQ(deleted, 4);
    EXPECT_TRUE(root.mWidgets.empty());
}

TEST(WidgetContainerTest, AbsolutePositionAddsParents)
{
    WidgetManager manager(nullptr);
    Widget outer, inner;
    outer.Resize(10, 20, 100, 100);
    inner.Resize(3, 4, 10, 10);
    // inner joins outer before outer has a manager, so attaching outer must pass the manager on to
    // inner.
    outer.AddWidget(&inner);
    manager.AddWidget(&outer);
    Kova::TPoint<int> p = inner.GetAbsPos();
    EXPECT_EQ(p.mX, 13);
    EXPECT_EQ(p.mY, 24);
    EXPECT_EQ(inner.mWidgetManager, &manager);
}

TEST(WidgetContainerTest, DeletingAnAttachedWidgetTakesItOutOfTheTree)
{
    WidgetManager manager(nullptr);
    std::vector<std::string> log;
    // On the heap so the test can delete it while it is still attached and under the pointer.
    auto* w = new LogWidget("w", &log, 0, 0, 10, 10);
    Widget child;
    w->AddWidget(&child);
    manager.AddWidget(w);
    manager.MousePosition(5, 5);
    EXPECT_EQ(manager.mOverWidget, w);
    // The destructor has to clear the manager's list entry and its hover pointer, or both would
    // dangle. The child is only detached, not deleted, since it lives on the test's stack.
    delete w;
    EXPECT_TRUE(manager.mWidgets.empty());
    EXPECT_EQ(manager.mOverWidget, nullptr);
    EXPECT_EQ(child.mParent, nullptr);
    EXPECT_EQ(child.mWidgetManager, nullptr);
}
