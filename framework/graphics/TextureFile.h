// Reading the game's texture files: ".tex" (raw pixels) and ".txz" (one zlib stream), each an
// 8-byte header (magic 0x0A75, width, height, pixel format) and pixels ready for upload.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace Kova {

struct TextureFileData {
    int format = 0; // 1 RGBA8888, 2 RGBA4444, 3 RGBA5551, 4 RGB565
    int width = 0;
    int height = 0;
    // width x height x bytes a pixel, rows from the top: in owned, or in the thread's decode
    // buffer (valid until its next read or its end)
    uint8_t* pixels = nullptr;
    size_t size = 0; // bytes of pixels
    std::unique_ptr<uint8_t[]> owned;
};

// The texture files of one load are read one after another. While a scope is alive on a thread,
// the files read there decode (pixels and compressed input) into the thread's decode buffer,
// which grows to the largest file so far and is kept: a load of many files then has its pages
// allocated, and mapped and cleared by the system, about once, not once for every file. Scopes
// nest.
class TextureDecodeScope {
public:
    TextureDecodeScope();
    ~TextureDecodeScope();
    TextureDecodeScope(const TextureDecodeScope&) = delete;
    TextureDecodeScope& operator=(const TextureDecodeScope&) = delete;

private:
    bool mOuter;
};

// The load has ended: the calling thread's decode buffer is given back.
void ReleaseTextureDecodeBuffer();

// Bytes a pixel of a texture-file format; 0 for any other format.
int TextureFileBytesPerPixel(int format);

// Reads filePath as a ".txz" (compressed) or ".tex" file. False when the file is missing, short,
// mis-tagged, of an unsupported format, or (".txz") its stream is damaged or of the wrong size.
// reportPath names the file in the invalid-size message.
bool ReadTextureFile(const std::string& filePath, bool compressed, const std::string& reportPath,
                     TextureFileData& out);

// No deflate stream inflates more than this many bytes for each byte it holds; readers refuse a
// stated size beyond it before allocating.
constexpr uint64_t kMaxInflateRatio = 1032;

// Inflates the rest of an open file into buffer; 0 only when one complete stream filled exactly
// size bytes, else a zlib error status.
int UncompressFileToBuffer(FILE* file, char* buffer, int size);

} // namespace Kova
