// A widget that lets another object draw at its place in the tree, and the page indicator.
#pragma once

#include "framework/widgets/Widget.h"

namespace Kova {

class ProxyWidget;

class ProxyWidgetListener {
public:
    virtual ~ProxyWidgetListener() = default;
    virtual void DrawProxyWidget(Graphics* g, ProxyWidget* proxy)
    {
        (void)g;
        (void)proxy;
    }
};

class ProxyWidget : public Widget {
public:
    ProxyWidgetListener* mProxyListener;

    explicit ProxyWidget(ProxyWidgetListener* listener)
        : mProxyListener(listener)
    {
    }

    void Draw(Graphics* g) override;
};

class PageControl : public Widget {
public:
    int mCurrentPage = 0;

    void SetCurrentPage(int page);
};

} // namespace Kova
