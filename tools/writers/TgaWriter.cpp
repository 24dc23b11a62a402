// TGA writer for fixtures.
#include "tools/writers/TgaWriter.h"
#include "tools/writers/FileOutput.h"

namespace Writers {

// Builds the whole file in memory, in order: header, ID bytes, colour map, pixels. WriteTga passes
// the result on to be written. Depth, image type and descriptor change only their header bytes;
// the pixel loop emits four bytes a pixel whatever they say.
std::vector<uint8_t> EncodeTga(int width, int height, const uint32_t* pixels,
                               const TgaOptions& options)
{
    std::vector<uint8_t> out;
    out.push_back(uint8_t(options.idLength));
    out.push_back(options.colourMapLength > 0 ? 1 : 0);
    out.push_back(uint8_t(options.imageType));
    PutU16(out, 0); // first colour-map entry
    PutU16(out, uint32_t(options.colourMapLength));
    out.push_back(options.colourMapLength > 0 ? 24 : 0);
    PutU16(out, 0); // x origin
    PutU16(out, 0); // y origin
    PutU16(out, uint32_t(width));
    PutU16(out, uint32_t(height));
    out.push_back(uint8_t(options.depth));
    out.push_back(uint8_t(options.descriptor));
    out.insert(out.end(), size_t(options.idLength), 'I');
    // Three bytes an entry, to match the 24-bit entry size declared in the header.
    out.insert(out.end(), size_t(options.colourMapLength) * 3, 0x7F);
    // The format stores each pixel blue, green, red, alpha.
    const size_t count = size_t(width) * size_t(height);
    for (size_t i = 0; i < count; ++i) {
        const uint32_t p = pixels[i];
        // For example, 0x80332211 is written as 33 22 11 80.
        for (int shift : {16, 8, 0, 24})
            out.push_back(uint8_t(p >> shift));
    }
    return out;
}

// pixels must hold width x height words.
bool WriteTga(const std::string& path, int width, int height, const uint32_t* pixels,
              const TgaOptions& options)
{
    return WriteWholeFile(path, EncodeTga(width, height, pixels, options));
}

} // namespace Writers
