// GL services of the platform layer: the view's framebuffer and the pool of worker-thread
// contexts that share the view's textures.
#include <list>

#include "framework/ios/PlatformServices.h"
#include "platform/Application.h"
#include "platform/Host.h"

namespace Kova {
namespace {

// Retired worker contexts, oldest first, handed out again before new ones are made.
std::list<void*> gFreeContexts;
constexpr size_t kMaxParkedContexts = 100;

// Stands for the view's own context, which the host keeps; it is never pooled or destroyed.
char gMainContextTag;
void* const mainContext = &gMainContextTag;

// The worker context this thread made current, so a retired one is released from it.
thread_local void* tCurrentContext = nullptr;

} // namespace

unsigned int GetMainFrameBuffer()
{
    platform::Host* host = platform::CurrentHost();
    return host ? host->Framebuffer() : 0;
}

void* CreateGLContext()
{
    if (!gFreeContexts.empty()) {
        void* context = gFreeContexts.front();
        gFreeContexts.pop_front();
        return context;
    }
    platform::Host* host = platform::CurrentHost();
    return host ? host->CreateWorkerContext() : nullptr;
}

void DestroyGLContext(void* context)
{
    if (!context || context == mainContext)
        return;
    platform::Host* host = platform::CurrentHost();
    if (tCurrentContext == context) {
        if (host)
            host->MakeWorkerContextCurrent(nullptr);
        tCurrentContext = nullptr;
    }
    gFreeContexts.push_back(context);
    // While parked it holds none of the driver's memory; it is made again when next current.
    if (host)
        host->ParkWorkerContext(context);
    if (gFreeContexts.size() >= kMaxParkedContexts) {
        for (void* parked : gFreeContexts)
            if (host)
                host->DestroyWorkerContext(parked);
        gFreeContexts.clear();
    }
}

void SetCurrentGLContext(void* context)
{
    platform::Host* host = platform::CurrentHost();
    if (!host)
        return;
    if (context == mainContext) {
        host->MakeContextCurrent();
        tCurrentContext = nullptr;
        return;
    }
    host->MakeWorkerContextCurrent(context);
    tCurrentContext = context;
}

} // namespace Kova
