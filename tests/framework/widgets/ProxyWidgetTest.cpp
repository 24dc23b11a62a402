// The proxy widget hands its drawing to its listener at its place in the tree, only while shown.
#include "framework/widgets/ProxyWidget.h"

#include <gtest/gtest.h>

#include "framework/graphics/Graphics.h"
#include "framework/widgets/WidgetManager.h"

namespace {

class CountingProxyListener : public Kova::ProxyWidgetListener {
public:
    int mCalls = 0;
    Kova::ProxyWidget* mLast = nullptr;
    float mTransX = 0;
    void DrawProxyWidget(Kova::Graphics* g, Kova::ProxyWidget* proxy) override
    {
        mCalls++;
        mLast = proxy;
        mTransX = g->mTransX;
    }
};

} // namespace

TEST(ProxyWidgetTest, DrawsThroughItsListenerOnlyWhileVisible)
{
    Kova::WidgetManager manager(nullptr);
    CountingProxyListener listener;
    Kova::ProxyWidget proxy(&listener), silent(nullptr);
    proxy.Resize(30, 0, 10, 10);
    silent.Resize(0, 0, 10, 10);
    manager.AddWidget(&silent);
    manager.AddWidget(&proxy);
    manager.DrawScreen();
    EXPECT_EQ(listener.mCalls, 1);
    EXPECT_EQ(listener.mLast, &proxy);
    EXPECT_FLOAT_EQ(listener.mTransX, 30); // already at the proxy's origin
    proxy.SetVisible(false);
    manager.DrawScreen();
    EXPECT_EQ(listener.mCalls, 1);

    // Without a listener it is an ordinary widget: it can still be hit.
    bool found = false;
    EXPECT_EQ(manager.GetWidgetAtHelper(5, 5, Kova::DEFAULT_WIDGET_FLAGS, &found, nullptr, nullptr),
              &silent);

    Kova::PageControl pages;
    pages.SetCurrentPage(3);
    EXPECT_EQ(pages.mCurrentPage, 3);
}
