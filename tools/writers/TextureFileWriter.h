// Writer of the game's texture files: ".tex" (raw pixels) and ".txz" (one zlib stream).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Writers {

constexpr uint16_t kTextureMagic = 0x0A75;

// Bytes a pixel of a texture-file pixel format (1 RGBA8888, 2 RGBA4444, 3 RGBA5551, 4 RGB565); 0 otherwise.
int TextureBytesPerPixel(int format);

// The file image: 8-byte header, then the pixels raw or compressed. pixels must hold
// width x height x bytes-per-pixel bytes, rows from the top, already premultiplied.
std::vector<uint8_t> EncodeTextureFile(int format, int width, int height, const void* pixels,
                                       bool compressed);

// Writes EncodeTextureFile(...) to path; false on a bad argument or a write error.
bool WriteTextureFile(const std::string& path, int format, int width, int height,
                      const void* pixels, bool compressed);

} // namespace Writers
