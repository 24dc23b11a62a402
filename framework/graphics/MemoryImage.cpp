// Render-target images: a texture attached to a framebuffer object.
#include "framework/graphics/MemoryImage.h"

#include <GLES/gl.h>
#include <GLES/glext.h>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/VertexBatch.h"
#include "framework/util/CritSect.h"
#include "platform/GLExtensions.h"

namespace Kova {
namespace {

// Target numbers are never reused, so a destroyed target never matches a new one.
int32_t NextId = 1;

} // namespace

// The texture name belongs to the base class, so it is set in the body, not in the initializer
// list.
MemoryImage::MemoryImage()
    : mFrameBuffer(0)
    , mTargetId(0)
    , mTextureWidth(0)
    , mTextureHeight(0)
{
    mTexture = 0;
}

MemoryImage::MemoryImage(PixelFormat format, int width, int height, void* data)
    : Image(format, width, height, data)
    , mFrameBuffer(0)
    , mTargetId(0)
    , mTextureWidth(0)
    , mTextureHeight(0)
{
}

MemoryImage::~MemoryImage()
{
    AutoCrit lock(GraphicsCritSect);
    // Zero means Create never ran, as for an image made from pixels, and there is no framebuffer
    // to delete.
    if (mFrameBuffer != 0) {
        // Vertices still pending for this target must not land in whatever is bound next.
        if (LastDrawTarget == mTargetId && IsMainGLContextCurrent())
            FlushGraphics();
        platform::glDeleteFramebuffersOES(1, &mFrameBuffer);
    }
}

void MemoryImage::Create(int width, int height, PixelFormat format)
{
    AutoCrit lock(GraphicsCritSect);
    // Taken under the lock, so two threads cannot draw the same number. The first target gets 1,
    // which leaves 0 to the screen.
    mTargetId = NextId++;
    mPixelFormat = (format == 0 || format == -1) ? PixelFormat_RGBA4444 : format;
    mWidth = mOwnerWidth = width;
    mHeight = mOwnerHeight = height;
    mTextureWidth = GetClosestPowerOf2Above(width);
    mTextureHeight = GetClosestPowerOf2Above(height);
    if (mTextureWidth < 16)
        mTextureWidth = 16;
    if (mTextureHeight < 16)
        mTextureHeight = 16;

    // On a worker context the batch and the target cache are the main context's: leave them.
    const bool onMain = IsMainGLContextCurrent();
    // Pending vertices belong to the target bound so far, so they are drawn before the bindings
    // change.
    if (onMain)
        FlushGraphics();
    glFlush();
    GLint oldBinding = 0;
    // Saved so that the last line can put the caller's texture binding back.
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &oldBinding);

    GLuint texture = 0;
    glGenTextures(1, &texture);
    mTexture = texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    mOwnsTexture = true;

    GLenum glFormat = 0, glType = 0;
    if (GLUploadFormat(mPixelFormat, glFormat, glType))
        glTexImage2D(GL_TEXTURE_2D, 0, glFormat, mTextureWidth, mTextureHeight, 0, glFormat, glType,
                     nullptr);

    GLuint framebuffer = 0;
    platform::glGenFramebuffersOES(1, &framebuffer);
    mFrameBuffer = framebuffer;
    platform::glBindFramebufferOES(GL_FRAMEBUFFER_OES, framebuffer);
    platform::glFramebufferTexture2DOES(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_TEXTURE_2D,
                                        texture, 0);
    platform::glCheckFramebufferStatusOES(GL_FRAMEBUFFER_OES);

    // GL's default minifying filter expects mipmaps; with level 0 alone the texture would be
    // incomplete and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    mLinearFilter = true;
    // The share of the padded texture that the image covers: a width of 5 is padded to 16, giving
    // 0.3125.
    mMaxU = static_cast<float>(width) / static_cast<float>(mTextureWidth);
    mMaxV = static_cast<float>(height) / static_cast<float>(mTextureHeight);

    // The texture was created without data, so its contents are undefined until this clear.
    if (onMain) {
        Graphics g(this);
        g.Clear();
    } else {
        // Plain GL calls replace Graphics here, to keep off the main context's batch. The finish
        // makes the clear complete before another context uses the texture.
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        platform::glBindFramebufferOES(GL_FRAMEBUFFER_OES, 0);
        glFinish();
    }
    glBindTexture(GL_TEXTURE_2D, oldBinding);
}

} // namespace Kova
