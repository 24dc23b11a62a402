// TGA reader: uncompressed 32-bit true-colour files with the first row at the top.
#include "framework/graphics/ImageReaders.h"

namespace ImageLib {

namespace {

constexpr int kHeaderSize = 18;
constexpr uint8_t kTrueColour = 2; // uncompressed true-colour image type
constexpr uint8_t kDescriptorTopAlpha8 = 0x28;

uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }

Image* ReadTga(FILE* file, const std::string& path)
{
    uint8_t header[kHeaderSize];
    if (fread(header, 1, kHeaderSize, file) != kHeaderSize)
        return RefuseImage(path, "shorter than its header");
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
    if (depth != 32 || descriptor != kDescriptorTopAlpha8)
        return RefuseImage(path,
                           "depth %d, descriptor 0x%02x: only 32-bit top-down pixels are read",
                           depth, descriptor);
    if (imageType != kTrueColour || colourMapType > 1)
        return RefuseImage(path, "image type %d: only uncompressed true colour is read", imageType);
    if (!SizeAccepted(path, width, height))
        return nullptr;
    // A colour map in a true-colour file is legal and lies between the ID and the pixels.
    const long skip =
        long(idLength) + (colourMapType == 1 ? long(mapLength) * ((mapEntryBits + 7) / 8) : 0);
    const uint64_t pixelBytes = uint64_t(width) * height * 4;
    const long remaining = RemainingFileBytes(file);
    if (remaining < 0 || uint64_t(remaining) < skip + pixelBytes ||
        fseek(file, skip, SEEK_CUR) != 0)
        return RefuseImage(path, "ends before its %ux%u pixels", width, height);
    Image* image = AllocImage(width, height, false);
    if (!image)
        return RefuseImage(path, "no memory for %ux%u pixels", width, height);
    if (fread(image->mBits, 1, size_t(pixelBytes), file) != pixelBytes) {
        delete image;
        return RefuseImage(path, "read error");
    }
    // The file stores blue, green, red, alpha; the pixel layout has red in the lowest byte.
    uint8_t* bytes = reinterpret_cast<uint8_t*>(image->mBits);
    for (uint64_t i = 0; i < pixelBytes; i += 4)
        std::swap(bytes[i], bytes[i + 2]);
    return image;
}

} // namespace

Image* GetTGAImage(const std::string& path)
{
    FILE* file = fopen(path.c_str(), "rb");
    if (!file)
        return nullptr;
    Image* image = ReadTga(file, path);
    fclose(file);
    return image;
}

} // namespace ImageLib
