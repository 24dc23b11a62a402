// Proxy drawing hand-off and the page indicator's one operation.
#include "framework/widgets/ProxyWidget.h"

namespace Kova {

void ProxyWidget::Draw(Graphics* g)
{
    if (mProxyListener != nullptr)
        mProxyListener->DrawProxyWidget(g, this);
}

void PageControl::SetCurrentPage(int page)
{
    mCurrentPage = page;
    MarkDirtyFull();
}

} // namespace Kova
