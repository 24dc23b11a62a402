// TGA reader: uncompressed 32-bit true-colour files with the first row at the top.
#include "framework/graphics/ImageReaders.h"

namespace ImageLib {

namespace {

constexpr int kHeaderSize = 18;
constexpr uint8_t kTrueColour = 2; // uncompressed true-colour image type
constexpr uint8_t kDescriptorTopAlpha8 = 0x28;

uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }

} // namespace

Image* GetTGAImage(const std::string& path)
{
    FILE* file = fopen(path.c_str(), "rb");
    if (!file)
        return nullptr;

    uint8_t header[kHeaderSize];
    Image* image = nullptr;
    if (fread(header, 1, kHeaderSize, file) == kHeaderSize) {
        const uint8_t idLength = header[0];
        const uint8_t colourMapType = header[1];
        const uint8_t imageType = header[2];
        const uint16_t mapLength = U16(header + 5);
        const uint8_t mapEntryBits = header[7];
        const uint16_t width = U16(header + 12);
        const uint16_t height = U16(header + 14);
        const uint8_t depth = header[16];
        const uint8_t descriptor = header[17];

        // Run-length and colour-mapped types would pass the depth check but decode as noise.
        // A colour map in a true-colour file is legal and lies between the ID and the pixels.
        const long skip =
            long(idLength) + (colourMapType == 1 ? long(mapLength) * ((mapEntryBits + 7) / 8) : 0);
        const uint64_t pixelBytes = uint64_t(width) * height * 4;
        const long remaining = RemainingFileBytes(file);
        if (depth == 32 && descriptor == kDescriptorTopAlpha8 && imageType == kTrueColour &&
            colourMapType <= 1 && remaining >= 0 && uint64_t(remaining) >= skip + pixelBytes &&
            fseek(file, skip, SEEK_CUR) == 0) {
            image = AllocImage(width, height);
            if (image && fread(image->mBits, 1, size_t(pixelBytes), file) != pixelBytes) {
                delete image;
                image = nullptr;
            }
        }
    }
    fclose(file);
    return image;
}

} // namespace ImageLib
