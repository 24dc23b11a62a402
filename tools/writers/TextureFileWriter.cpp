// Writer of ".tex" and ".txz" texture files.
#include "tools/writers/TextureFileWriter.h"
#include "tools/writers/FileOutput.h"

#include "framework/graphics/TextureFile.h"

#include <zlib.h>

namespace Writers {

// Zero stands for an unsupported format, which WriteTextureFile relies on to refuse it.
int TextureBytesPerPixel(int format) { return Kova::TextureFileBytesPerPixel(format); }

std::vector<uint8_t> EncodeTextureFile(int format, int width, int height, const void* pixels,
                                       bool compressed)
{
    std::vector<uint8_t> out;
    PutU16(out, kTextureMagic);
    PutU16(out, uint32_t(width));
    PutU16(out, uint32_t(height));
    PutU16(out, uint32_t(format));
    // Each factor is widened before multiplying, so large sides do not overflow an int.
    const size_t size = size_t(width) * size_t(height) * size_t(TextureBytesPerPixel(format));
    const uint8_t* bytes = static_cast<const uint8_t*>(pixels);
    if (!compressed) {
        out.insert(out.end(), bytes, bytes + size);
        return out;
    }
    // The buffer is sized for the worst case; compress2 then replaces packedSize with the length
    // really used, and only that part is appended.
    uLongf packedSize = compressBound(uLong(size));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, bytes, uLong(size), Z_BEST_COMPRESSION) != Z_OK)
        return {};
    out.insert(out.end(), packed.begin(), packed.begin() + long(packedSize));
    return out;
}

bool WriteTextureFile(const std::string& path, int format, int width, int height,
                      const void* pixels, bool compressed)
{
    // The header has 16 bits for each side, so 65536 would be stored as 0. EncodeTextureFile does
    // not check this itself.
    if (TextureBytesPerPixel(format) == 0 || width <= 0 || height <= 0 || width > 0xFFFF ||
        height > 0xFFFF)
        return false;
    const std::vector<uint8_t> bytes = EncodeTextureFile(format, width, height, pixels, compressed);
    // Empty bytes mean that compression failed, as a successful result has at least its header.
    return !bytes.empty() && WriteWholeFile(path, bytes);
}

} // namespace Writers
