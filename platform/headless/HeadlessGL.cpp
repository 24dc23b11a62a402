// EGL surfaceless GL ES 1 contexts and the framebuffer object that serves as the view's surface.
#include "platform/headless/HeadlessGL.h"

#include "platform/EglWorkers.h"

#include "platform/GLExtensions.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES/gl.h>
#include <GLES/glext.h>

#include <cstdio>
#include <cstring>
#include <mutex>

namespace platform {
namespace {

// One display for the process: terminating it would pull the contexts from under every other
// user, so it is initialised once and left to the process's end.
EGLDisplay SharedDisplay(std::string& error)
{
    // The outcome is kept whichever way the first call goes: after a failure each later call gets
    // EGL_NO_DISPLAY and the same message, with no second attempt. Threads that arrive during the
    // first call wait in call_once until it ends.
    static std::once_flag once;
    static EGLDisplay display = EGL_NO_DISPLAY;
    static std::string initError;
    std::call_once(once, [] {
        auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
            eglGetProcAddress("eglGetPlatformDisplayEXT"));
        // Asked without a display, EGL lists its client extensions, or answers null where it has
        // no such list. The list decides, because eglGetProcAddress may return a pointer even for
        // a function that is not supported.
        const char* clientExts = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
        EGLDisplay d = EGL_NO_DISPLAY;
        if (getPlatformDisplay && clientExts &&
            std::strstr(clientExts, "EGL_MESA_platform_surfaceless"))
            d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (d == EGL_NO_DISPLAY)
            d = eglGetDisplay(EGL_DEFAULT_DISPLAY);
        EGLint major = 0, minor = 0;
        if (d == EGL_NO_DISPLAY || !eglInitialize(d, &major, &minor)) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "no EGL display (error 0x%x)", eglGetError());
            initError = buf;
            return;
        }
        // Set only after eglInitialize has succeeded, so a display that gets out of here is ready
        // for use.
        display = d;
    });
    if (display == EGL_NO_DISPLAY)
        error = initError;
    return display;
}

const EGLint kContextAttribs[] = {EGL_CONTEXT_CLIENT_VERSION, 1, EGL_NONE};

} // namespace

HeadlessGL::HeadlessGL() = default;

HeadlessGL::~HeadlessGL()
{
    if (!mContext)
        return;
    // GL names can only be deleted with their context current. If that fails they are left to go
    // with the context.
    if (MakeCurrent(mContext))
        DestroySurface();
    // EGL puts off destroying a context that is still current, so this thread lets go of it first.
    if (eglGetCurrentContext() == mContext)
        eglMakeCurrent(mDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(mDisplay, mContext);
    mContext = nullptr;
}

// Builds the message from what and EGL's last error, as in "cannot select OpenGL ES (EGL error
// 0x3001)". It has to run before any further EGL call, since that would overwrite the error. The
// result is false so that callers can return it directly.
bool HeadlessGL::Fail(const std::string& what)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, " (EGL error 0x%x)", eglGetError());
    mError = what + buf;
    return false;
}

bool HeadlessGL::CreateContext()
{
    if (mContext)
        return MakeContextCurrent();
    std::string error;
    EGLDisplay display = SharedDisplay(error);
    if (display == EGL_NO_DISPLAY) {
        mError = error;
        return false;
    }
    mDisplay = display;
    const char* exts = eglQueryString(display, EGL_EXTENSIONS);
    if (!exts || !std::strstr(exts, "EGL_KHR_surfaceless_context")) {
        mError = "EGL display offers no surfaceless contexts";
        return false;
    }
    if (!eglBindAPI(EGL_OPENGL_ES_API))
        return Fail("cannot select OpenGL ES");

    const EGLint configAttribs[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglChooseConfig can succeed and still match nothing, so the count is checked too.
    if (!eglChooseConfig(display, configAttribs, &config, 1, &count) || count < 1)
        config = nullptr; // a configless context still renders into framebuffer objects
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, kContextAttribs);
    if (context == EGL_NO_CONTEXT)
        return Fail("cannot create an OpenGL ES 1 context");
    // Stored before the context is made current because MakeContextCurrent reads mContext. If that
    // step fails the context stays, and another CreateContext call only tries to make it current
    // again. CreateWorkerContext uses the config later.
    mConfig = config;
    mContext = context;
    if (!MakeContextCurrent())
        return false;
    // Missing framebuffer objects do not fail the call: the context is usable, and CreateSurface
    // checks again and refuses.
    if (!HasFramebufferObjects())
        mError = "GL_OES_framebuffer_object is missing";
    return true;
}

bool HeadlessGL::MakeCurrent(void* context)
{
    if (!mDisplay)
        return false;
    if (!MakeEglContextCurrent(mDisplay, context))
        return Fail("cannot make the context current");
    return true;
}

bool HeadlessGL::MakeContextCurrent() { return mContext && MakeCurrent(mContext); }

void HeadlessGL::ClearCurrentContext()
{
    // Releases whatever context this thread has current, a worker's included, not just mContext.
    if (mDisplay && eglGetCurrentContext() != EGL_NO_CONTEXT)
        eglMakeCurrent(mDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

bool HeadlessGL::IsContextCurrent() const { return mContext && eglGetCurrentContext() == mContext; }

// Needs the main context current, as framebuffer names are not shared between contexts; both
// callers see to that. Zeroing the names makes a repeated call harmless. The width and height are
// left alone.
void HeadlessGL::DestroySurface()
{
    if (mFramebuffer)
        glDeleteFramebuffersOES(1, &mFramebuffer);
    if (mRenderbuffer)
        glDeleteRenderbuffersOES(1, &mRenderbuffer);
    mFramebuffer = 0;
    mRenderbuffer = 0;
}

// Builds the new framebuffer beside the old one and swaps only once it is complete, so a failed
// resize leaves the previous surface, its size and the caller's bindings as they were.
bool HeadlessGL::CreateSurface(int widthPixels, int heightPixels)
{
    if (!MakeContextCurrent())
        return false;
    if (widthPixels <= 0 || heightPixels <= 0) {
        mError = "surface size must be positive";
        return false;
    }
    if (!HasFramebufferObjects()) {
        mError = "GL_OES_framebuffer_object is missing";
        return false;
    }
    GLint oldRenderbuffer = 0, oldFramebuffer = 0;
    glGetIntegerv(GL_RENDERBUFFER_BINDING_OES, &oldRenderbuffer);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &oldFramebuffer);

    GLuint renderbuffer = 0, framebuffer = 0;
    glGenRenderbuffersOES(1, &renderbuffer);
    glBindRenderbufferOES(GL_RENDERBUFFER_OES, renderbuffer);
    // Eight bits a channel so that read-backs compare exactly; the device's drawable is RGB565.
    glRenderbufferStorageOES(GL_RENDERBUFFER_OES, GL_RGBA8_OES, widthPixels, heightPixels);
    glGenFramebuffersOES(1, &framebuffer);
    glBindFramebufferOES(GL_FRAMEBUFFER_OES, framebuffer);
    glFramebufferRenderbufferOES(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_RENDERBUFFER_OES,
                                 renderbuffer);
    if (glCheckFramebufferStatusOES(GL_FRAMEBUFFER_OES) != GL_FRAMEBUFFER_COMPLETE_OES) {
        glBindFramebufferOES(GL_FRAMEBUFFER_OES, oldFramebuffer);
        glBindRenderbufferOES(GL_RENDERBUFFER_OES, oldRenderbuffer);
        glDeleteFramebuffersOES(1, &framebuffer);
        glDeleteRenderbuffersOES(1, &renderbuffer);
        mError = "the surface's framebuffer is incomplete";
        return false;
    }
    // If the outgoing surface was bound, its replacement must be bound in its place, because the
    // old name is about to be deleted. With surface 1 bound and 2 new, 2 ends up bound; with some
    // other framebuffer 5 bound, 5 is bound again.
    if (mFramebuffer && static_cast<GLint>(mFramebuffer) == oldFramebuffer)
        oldFramebuffer = framebuffer;
    DestroySurface();
    mFramebuffer = framebuffer;
    mRenderbuffer = renderbuffer;
    mWidth = widthPixels;
    mHeight = heightPixels;
    // The flag turns true with the first completed surface, not when the context first becomes
    // current. A context first made current without a surface starts with an empty viewport and
    // scissor box, so nothing would be drawn until they are set. Later calls keep the caller's
    // values.
    if (!mHasBeenCurrent) {
        glViewport(0, 0, widthPixels, heightPixels);
        glScissor(0, 0, widthPixels, heightPixels);
        mHasBeenCurrent = true;
    } else {
        glBindFramebufferOES(GL_FRAMEBUFFER_OES, oldFramebuffer);
    }
    glBindRenderbufferOES(GL_RENDERBUFFER_OES, oldRenderbuffer);
    return true;
}

void HeadlessGL::Present()
{
    if (eglGetCurrentContext() == EGL_NO_CONTEXT)
        return;
    // Blocks until the GL has carried out all commands of the current context.
    glFinish();
}

bool HeadlessGL::ReadColumns(int x, int count, std::vector<unsigned char>& rgba)
{
    if (!mFramebuffer || !IsContextCurrent()) {
        mError = "no surface, or the main context is not current";
        return false;
    }
    // The end is exclusive: on a 640 wide surface x 624 with count 16 passes, x 625 does not.
    if (x < 0 || count < 1 || x + count > mWidth) {
        mError = "columns outside the surface";
        return false;
    }
    GLint oldFramebuffer = 0, oldAlignment = 4;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &oldFramebuffer);
    glGetIntegerv(GL_PACK_ALIGNMENT, &oldAlignment);
    glBindFramebufferOES(GL_FRAMEBUFFER_OES, mFramebuffer);
    // Rows must be packed tightly to fit the buffer sized below. With an alignment of 8, three
    // columns (12 bytes) would be padded to 16 a row and run past its end.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    rgba.resize(size_t(count) * size_t(mHeight) * 4);
    glReadPixels(x, 0, count, mHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glPixelStorei(GL_PACK_ALIGNMENT, oldAlignment);
    glBindFramebufferOES(GL_FRAMEBUFFER_OES, oldFramebuffer);
    return true;
}

bool HeadlessGL::ReadFramebuffer(std::vector<unsigned char>& rgba, int& width, int& height)
{
    // Read in place and turned over a row at a time: a caller reading many frames into the same
    // buffer then allocates no frame-sized one.
    if (!ReadColumns(0, mWidth, rgba))
        return false;
    const size_t row = static_cast<size_t>(mWidth) * 4;
    std::vector<unsigned char> swap(row);
    // Swaps rows from the outside in; an odd height leaves the middle row in place. For height 5,
    // rows 0 and 4, then 1 and 3, change places.
    for (int y = 0; y < mHeight / 2; ++y) {
        unsigned char* top = &rgba[row * y];
        unsigned char* bottom = &rgba[row * (mHeight - 1 - y)];
        std::memcpy(swap.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, swap.data(), row);
    }
    width = mWidth;
    height = mHeight;
    return true;
}

void* HeadlessGL::CreateWorkerContext()
{
    void* context = CreateSharedEglContext(mDisplay, mConfig, mContext);
    // Without a main context there is nothing to share with, and the null result comes back with
    // mError untouched.
    if (!context && mContext)
        Fail("cannot create a worker context");
    return context;
}

void HeadlessGL::DestroyWorkerContext(void* context) { DestroyEglContext(mDisplay, context); }

void HeadlessGL::ParkWorkerContext(void* context) { ParkEglWorker(mDisplay, context); }

bool HeadlessGL::MakeWorkerContextCurrent(void* context)
{
    if (!mDisplay)
        return false;
    if (!MakeEglWorkerCurrent(mDisplay, context))
        return Fail("cannot make the worker context current");
    return true;
}

} // namespace platform
