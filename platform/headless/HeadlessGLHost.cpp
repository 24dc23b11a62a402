// Context creation of the display-less host.
#include "platform/headless/HeadlessGLHost.h"

#include <cstdio>

namespace platform {

bool HeadlessGLHost::CreateContext()
{
    if (mGL->MainContext())
        return mGL->MakeContextCurrent();
    if (mGL->CreateContext())
        return true;
    std::fprintf(stderr, "headless GL: %s\n", mGL->LastError().c_str());
    return false;
}

} // namespace platform
