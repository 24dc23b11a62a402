// Image file readers: turn a TGA, PNG, JPEG, GIF or PVR file into a plain pixel buffer, find the
// file by extension probing and merge a separate alpha image into it.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace ImageLib {

// Set to -1 by the caller; a PVR read sets 0 (opaque PVRTC) or 1 (PVRTC with alpha).
typedef int32_t compressImgInfor;

// A decoded image file. 32-bit pixels with red in the lowest byte (for every format, TGA's
// blue-first bytes included), or for PVR the file's compressed texture bytes.
class Image {
public:
    Image() = default;
    virtual ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    uint32_t* GetBits() { return mBits; }

    int32_t mWidth = 0;
    int32_t mHeight = 0;
    uint32_t* mBits = nullptr; // owned, allocated with new[]
};

// Colour given to a pure alpha image (alpha 0 here; the alpha image supplies it).
extern std::atomic<uint32_t> gAlphaComposeColor;

// PVR first (for the extension ".pvr" or none), then GetImage. The caller owns the result;
// null when nothing loads.
Image* GetImageExt(const std::string& path, compressImgInfor& info, bool lookForAlpha);

// TGA, JPEG, PNG, GIF by extension (probed in that order when the name has none), with the
// companion alpha image ("_name" or "name_") when lookForAlpha is set.
Image* GetImage(const std::string& path, bool lookForAlpha);

} // namespace ImageLib
