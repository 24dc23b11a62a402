// Shared contexts and surfaceless current contexts.
#include "platform/EglWorkers.h"

#include <EGL/egl.h>

#include <list>
#include <mutex>

namespace platform {
namespace {

// Makes GL contexts that share objects with a main context and binds them to threads without a
// surface. A worker's handle outlives its context: parking destroys the context, and the next
// MakeEglWorkerCurrent builds another from the config and main context kept in the handle. The
// main context must therefore still exist at that time. gWorkersLock guards the list of handles
// but not a handle's fields, so two threads must not use one worker at once.
const EGLint kContextAttribs[] = {EGL_CONTEXT_CLIENT_VERSION, 1, EGL_NONE};

struct EglWorker {
    EGLConfig config;
    EGLContext main;
    EGLContext context; // EGL_NO_CONTEXT while parked
};

// Every handle made, so that those still parked when the process ends are let go with it.
std::mutex gWorkersLock;
// A list, because the handles given out are the addresses of its elements, which must not move
// when others are added or removed.
std::list<EglWorker> gWorkers;

EGLContext MakeShared(EGLDisplay display, EGLConfig config, EGLContext main)
{
    // A null config is a configless context, which is fine for framebuffer objects.
    return eglCreateContext(display, config, main, kContextAttribs);
}

void ReleaseContext(EGLDisplay display, EGLContext context)
{
    if (context == EGL_NO_CONTEXT)
        return;
    // EGL puts off destroying a context that is still current, so it is unbound first. This sees
    // only the calling thread: a worker should be parked or destroyed on the thread where it is
    // current.
    if (eglGetCurrentContext() == context)
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
}

} // namespace

void* CreateSharedEglContext(void* display, void* config, void* mainContext)
{
    if (!display || !mainContext)
        return nullptr;
    EGLContext c = MakeShared(display, config, mainContext);
    if (c == EGL_NO_CONTEXT)
        return nullptr;
    std::lock_guard lock(gWorkersLock);
    return &gWorkers.emplace_back(EglWorker{config, mainContext, c});
}

void DestroyEglContext(void* display, void* worker)
{
    if (!display || !worker)
        return;
    auto* w = static_cast<EglWorker*>(worker);
    ReleaseContext(display, w->context);
    std::lock_guard lock(gWorkersLock);
    // Matched by address, as the handle is the element itself; the pointer is dead after this.
    gWorkers.remove_if([w](const EglWorker& each) { return &each == w; });
}

void ParkEglWorker(void* display, void* worker)
{
    if (!display || !worker)
        return;
    auto* w = static_cast<EglWorker*>(worker);
    ReleaseContext(display, w->context);
    w->context = EGL_NO_CONTEXT;
}

bool MakeEglWorkerCurrent(void* display, void* worker)
{
    if (!worker)
        return MakeEglContextCurrent(display, nullptr);
    if (!display)
        return false;
    auto* w = static_cast<EglWorker*>(worker);
    // Parked since its last use, or an earlier attempt to remake it failed; a failure leaves it
    // parked, so a later call tries again.
    if (w->context == EGL_NO_CONTEXT)
        w->context = MakeShared(display, w->config, w->main);
    return w->context != EGL_NO_CONTEXT && MakeEglContextCurrent(display, w->context);
}

bool MakeEglContextCurrent(void* display, void* context)
{
    if (!display)
        return false;
    EGLContext c = context ? static_cast<EGLContext>(context) : EGL_NO_CONTEXT;
    // Skips a needless driver call, also when no context is wanted and none is current.
    if (eglGetCurrentContext() == c)
        return true;
    return eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, c) == EGL_TRUE;
}

} // namespace platform
