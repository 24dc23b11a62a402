// Shared contexts and surfaceless current contexts.
#include "platform/EglWorkers.h"

#include <EGL/egl.h>

namespace platform {
namespace {
const EGLint kContextAttribs[] = {EGL_CONTEXT_CLIENT_VERSION, 1, EGL_NONE};
} // namespace

void* CreateSharedEglContext(void* display, void* config, void* mainContext)
{
    // A null config is a configless context, which is fine for framebuffer objects.
    if (!display || !mainContext)
        return nullptr;
    EGLContext c = eglCreateContext(display, config, mainContext, kContextAttribs);
    return c == EGL_NO_CONTEXT ? nullptr : c;
}

void DestroyEglContext(void* display, void* context)
{
    if (!display || !context)
        return;
    if (eglGetCurrentContext() == context)
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, static_cast<EGLContext>(context));
}

bool MakeEglContextCurrent(void* display, void* context)
{
    if (!display)
        return false;
    EGLContext c = context ? static_cast<EGLContext>(context) : EGL_NO_CONTEXT;
    if (eglGetCurrentContext() == c)
        return true;
    return eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, c) == EGL_TRUE;
}

} // namespace platform
