// Run-time lookup of the framebuffer-object functions.
#include "platform/GLExtensions.h"

#include <EGL/egl.h>

#include <atomic>
#include <mutex>

namespace platform {
namespace {

// Forwards the framebuffer and renderbuffer calls to functions found by name at run time, and
// creates textures with power-of-two sides. Each wrapper asks Fns for the shared table and calls
// through its slot if that slot is filled. Fns fills the table through the installed loader, under
// a lock, and marks it loaded only when no slot is null. Installing another loader empties the
// table, so the next wrapper call looks the names up again. The check for a current context is a
// separate hook that the table does not depend on.
void* EglLoader(const char* name) { return reinterpret_cast<void*>(eglGetProcAddress(name)); }

std::atomic<GLProcLoader> gLoader{&EglLoader};

bool EglCurrent() { return eglGetCurrentContext() != EGL_NO_CONTEXT; }

std::atomic<GLCurrentCheck> gCurrentCheck{&EglCurrent};

// One slot per forwarded function; null means the name was not found, which is what the wrappers
// test before calling.
struct Table {
    PFNGLGENFRAMEBUFFERSOESPROC genFramebuffers = nullptr;
    PFNGLDELETEFRAMEBUFFERSOESPROC deleteFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFEROESPROC bindFramebuffer = nullptr;
    PFNGLFRAMEBUFFERTEXTURE2DOESPROC framebufferTexture2D = nullptr;
    PFNGLFRAMEBUFFERRENDERBUFFEROESPROC framebufferRenderbuffer = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSOESPROC checkFramebufferStatus = nullptr;
    PFNGLGENRENDERBUFFERSOESPROC genRenderbuffers = nullptr;
    PFNGLDELETERENDERBUFFERSOESPROC deleteRenderbuffers = nullptr;
    PFNGLBINDRENDERBUFFEROESPROC bindRenderbuffer = nullptr;
    PFNGLRENDERBUFFERSTORAGEOESPROC renderbufferStorage = nullptr;
};

std::mutex gTableLock;
Table gTable;
// Set only when all ten slots are filled. It is stored with release after gTable is written and
// read with acquire, so a thread that sees true also sees the finished table without taking the
// lock.
std::atomic<bool> gLoaded{false};

template<typename F> void Lookup(GLProcLoader loader, F& slot, const char* name)
{
    // The loader returns an untyped pointer, so the slot's own type decides the signature; name
    // and slot must match, as the compiler cannot check it.
    slot = reinterpret_cast<F>(loader(name));
}

// Looks everything up once; a failed lookup is retried on the next call, since some loaders
// answer only once a context exists.
const Table& Fns()
{
    if (gLoaded.load(std::memory_order_acquire))
        return gTable;
    std::lock_guard<std::mutex> lock(gTableLock);
    // Checked again under the lock, because another thread may have finished the lookup while this
    // one waited.
    if (!gLoaded.load(std::memory_order_relaxed)) {
        GLProcLoader loader = gLoader.load();
        Table t;
        Lookup(loader, t.genFramebuffers, "glGenFramebuffersOES");
        Lookup(loader, t.deleteFramebuffers, "glDeleteFramebuffersOES");
        Lookup(loader, t.bindFramebuffer, "glBindFramebufferOES");
        Lookup(loader, t.framebufferTexture2D, "glFramebufferTexture2DOES");
        Lookup(loader, t.framebufferRenderbuffer, "glFramebufferRenderbufferOES");
        Lookup(loader, t.checkFramebufferStatus, "glCheckFramebufferStatusOES");
        Lookup(loader, t.genRenderbuffers, "glGenRenderbuffersOES");
        Lookup(loader, t.deleteRenderbuffers, "glDeleteRenderbuffersOES");
        Lookup(loader, t.bindRenderbuffer, "glBindRenderbufferOES");
        Lookup(loader, t.renderbufferStorage, "glRenderbufferStorageOES");
        // Stored even when incomplete: wrappers whose function was found work, while gLoaded stays
        // false and the next call to Fns tries all the names again.
        gTable = t;
        if (t.genFramebuffers && t.deleteFramebuffers && t.bindFramebuffer &&
            t.framebufferTexture2D && t.framebufferRenderbuffer && t.checkFramebufferStatus &&
            t.genRenderbuffers && t.deleteRenderbuffers && t.bindRenderbuffer &&
            t.renderbufferStorage)
            gLoaded.store(true, std::memory_order_release);
    }
    return gTable;
}

} // namespace

void SetGLProcLoader(GLProcLoader loader)
{
    // The lock keeps the swap from falling in the middle of a lookup in Fns, which would otherwise
    // store pointers from the old loader after the reset.
    std::lock_guard<std::mutex> lock(gTableLock);
    // Null goes back to the EGL loader, so gLoader always holds something callable.
    gLoader.store(loader ? loader : &EglLoader);
    gTable = Table();
    gLoaded.store(false);
}

// Null restores the EGL check, so IsGLContextCurrent can call the stored pointer without testing
// it.
void SetGLCurrentCheck(GLCurrentCheck check) { gCurrentCheck.store(check ? check : &EglCurrent); }

bool IsGLContextCurrent() { return gCurrentCheck.load()(); }

bool HasFramebufferObjects()
{
    // Called for its side effect, the lookup. The answer can therefore change from false to true
    // on a later call, once the loader finds all the names.
    Fns();
    return gLoaded.load();
}

void glGenFramebuffersOES(GLsizei n, GLuint* framebuffers)
{
    if (auto f = Fns().genFramebuffers)
        f(n, framebuffers);
    else
        for (GLsizei i = 0; i < n; ++i)
            framebuffers[i] = 0;
}

void glDeleteFramebuffersOES(GLsizei n, const GLuint* framebuffers)
{
    if (auto f = Fns().deleteFramebuffers)
        f(n, framebuffers);
}

void glBindFramebufferOES(GLenum target, GLuint framebuffer)
{
    if (auto f = Fns().bindFramebuffer)
        f(target, framebuffer);
}

void glFramebufferTexture2DOES(GLenum target, GLenum attachment, GLenum textarget, GLuint texture,
                               GLint level)
{
    if (auto f = Fns().framebufferTexture2D)
        f(target, attachment, textarget, texture, level);
}

void glFramebufferRenderbufferOES(GLenum target, GLenum attachment, GLenum renderbuffertarget,
                                  GLuint renderbuffer)
{
    if (auto f = Fns().framebufferRenderbuffer)
        f(target, attachment, renderbuffertarget, renderbuffer);
}

GLenum glCheckFramebufferStatusOES(GLenum target)
{
    if (auto f = Fns().checkFramebufferStatus)
        return f(target);
    // Zero differs from GL_FRAMEBUFFER_COMPLETE_OES, so a caller that compares against that sees
    // an unusable framebuffer.
    return 0;
}

void glGenRenderbuffersOES(GLsizei n, GLuint* renderbuffers)
{
    if (auto f = Fns().genRenderbuffers)
        f(n, renderbuffers);
    else
        for (GLsizei i = 0; i < n; ++i)
            renderbuffers[i] = 0;
}

void glDeleteRenderbuffersOES(GLsizei n, const GLuint* renderbuffers)
{
    if (auto f = Fns().deleteRenderbuffers)
        f(n, renderbuffers);
}

void glBindRenderbufferOES(GLenum target, GLuint renderbuffer)
{
    if (auto f = Fns().bindRenderbuffer)
        f(target, renderbuffer);
}

void glRenderbufferStorageOES(GLenum target, GLenum internalformat, GLsizei width, GLsizei height)
{
    if (auto f = Fns().renderbufferStorage)
        f(target, internalformat, width, height);
}

GLuint CreatePowerOfTwoTexture(int& width, int& height)
{
    // Doubles from 1 until n fits: 300 gives 512, 256 stays 256, and zero or a negative size gives
    // 1.
    auto powerOfTwo = [](int n) {
        int p = 1;
        while (p < n)
            p *= 2;
        return p;
    };
    width = powerOfTwo(width);
    height = powerOfTwo(height);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Only level 0 gets storage below, and GL's default minifying filter expects mipmaps, so
    // without this line the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The null pointer reserves storage without uploading pixels; width and height are the rounded
    // values by now.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    return texture;
}

} // namespace platform
