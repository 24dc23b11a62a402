// Context creation of the display-less host.
#include "platform/headless/HeadlessGLHost.h"
#include "platform/Log.h"

namespace platform {

bool HeadlessGLHost::CreateContext()
{
    if (mGL->MainContext())
        return mGL->MakeContextCurrent();
    if (mGL->CreateContext())
        return true;
    Log(LogLevel::Error, "headless GL: %s", mGL->LastError().c_str());
    return false;
}

} // namespace platform
