// Image that can be drawn into: its texture is the colour attachment of a GL framebuffer
// object, so a drawing context made on it renders into the texture.
#pragma once

#include "framework/graphics/Image.h"

namespace Kova {

class MemoryImage : public Image {
public:
    uint32_t mFrameBuffer;
    int32_t mTargetId; // 0 until Create: the screen's number
    int32_t mTextureWidth;
    int32_t mTextureHeight;

    MemoryImage();
    // An image made from pixels, as Image's pixel constructor; it is not a render target.
    MemoryImage(PixelFormat format, int width, int height, void* data);
    ~MemoryImage() override;

    // Makes the texture (sides padded to powers of two, at least 16) and the framebuffer, and
    // clears the image to transparent black. Formats 0 and -1 mean RGBA4444.
    void Create(int width, int height, PixelFormat format);
};

} // namespace Kova
