// The image class of images loaded from files and made by the shared-image cache: a memory
// image that is never a render target (no framebuffer, target number 0).
#pragma once

#include "framework/graphics/MemoryImage.h"

namespace Kova {

class DDImage : public MemoryImage {
public:
    DDImage() = default;
    // Made from pixels like any image.
    DDImage(PixelFormat format, int width, int height, void* data);
    ~DDImage() override;
};

} // namespace Kova
