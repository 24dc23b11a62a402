// Images loaded from files: memory images that are never drawn into.
#include "framework/graphics/DDImage.h"

namespace Kova {

DDImage::DDImage(PixelFormat format, int width, int height, void* data)
    : MemoryImage(format, width, height, data)
{
}

DDImage::~DDImage() = default;

} // namespace Kova
