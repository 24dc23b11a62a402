// PVR reader (legacy 52-byte header): hands back the compressed PVRTC bytes as they are stored.
#include "framework/graphics/ImageReaders.h"

#include <cstring>
#include <new>

#include "platform/Log.h"

namespace ImageLib {

namespace {

// Loads a compressed texture whole: the entry function opens and closes the file, while the helper
// checks header, pixel type, dimensions and byte count, in that order, before it allocates. The
// payload is then read undecoded, and the alpha flag leaves through info beside the image.
constexpr uint32_t kHeaderSize = 52;
constexpr uint8_t kTypePVRTC4 = 13;    // alpha decided by the alpha mask
constexpr uint8_t kTypePVRTC4Alt = 25; // always with alpha

uint32_t U32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

Image* ReadPvr(FILE* file, const std::string& path, compressImgInfor& info)
{
    uint8_t header[kHeaderSize];
    // The length test comes first, so no field is taken from a partly filled header.
    if (fread(header, 1, kHeaderSize, file) != kHeaderSize || U32(header) != kHeaderSize ||
        memcmp(header + 44, "PVR!", 4) != 0)
        return RefuseImage(path, "no 52-byte PVR header");
    const uint32_t height = U32(header + 4);
    const uint32_t width = U32(header + 8);
    const uint8_t type = header[16];
    const uint32_t dataSize = U32(header + 20);
    const uint32_t alphaMask = U32(header + 40);
    // -1 marks a type that is not read; type 13 with a zero mask gives 0, with any other mask 1.
    int alpha = -1;
    if (type == kTypePVRTC4)
        alpha = alphaMask != 0 ? 1 : 0;
    else if (type == kTypePVRTC4Alt)
        alpha = 1;
    if (alpha < 0)
        return RefuseImage(path, "PVR pixel type %d: only PVRTC 4 bits a pixel is read", type);
    if (!SizeAccepted(path, width, height))
        return nullptr;
    // The first level of 4-bit-a-pixel data is what the texture upload reads.
    const uint64_t needed = uint64_t(width) * height / 2;
    // The position is just past the header, so this counts payload bytes only.
    const long remaining = RemainingFileBytes(file);
    if (dataSize < needed || remaining < 0 || uint64_t(remaining) < dataSize)
        return RefuseImage(path, "%u data bytes for %ux%u pixels, %ld in the file", dataSize, width,
                           height, remaining);

    // Rounds up to whole words: 33 bytes take 9 words. The 64-bit sum cannot wrap for a size near
    // the 32-bit limit.
    uint32_t* bits = new (std::nothrow) uint32_t[(uint64_t(dataSize) + 3) / 4];
    Image* image = bits ? new (std::nothrow) Image : nullptr;
    if (!image) {
        delete[] bits;
        platform::Print(platform::LogStream::Out, "failed to load PVRTC image: %s\n", path.c_str());
        return nullptr;
    }
    image->mWidth = int32_t(width);
    image->mHeight = int32_t(height);
    image->mBits = bits;
    if (fread(bits, 1, dataSize, file) != dataSize) {
        delete image;
        return RefuseImage(path, "read error");
    }
    // Set only on success; after a null return the caller's info is unchanged.
    info = alpha;
    return image;
}

} // namespace

Image* GetPVRImage(const std::string& path, compressImgInfor& info)
{
    FILE* file = fopen(path.c_str(), "rb");
    if (!file)
        return nullptr;
    Image* image = ReadPvr(file, path, info);
    fclose(file);
    return image;
}

} // namespace ImageLib
