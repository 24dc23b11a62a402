// The individual image file readers behind ImageLib::GetImage, and limits they share.
// Every reader treats its file as untrusted: it returns null for anything it cannot decode fully.
#pragma once

#include "framework/graphics/ImageLib.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace ImageLib {

// Largest picture any reader will allocate (8192 x 8192); larger claims are refused as damage.
constexpr uint64_t kMaxImagePixels = uint64_t(1) << 26;

// A new Image with width x height zeroed words, or null when the size is zero, too large or
// cannot be allocated.
Image* AllocImage(uint64_t width, uint64_t height);

// Bytes from the current position of an open file to its end (the position is kept); -1 on error.
long RemainingFileBytes(FILE* file);

Image* GetTGAImage(const std::string& path);
Image* GetPVRImage(const std::string& path, compressImgInfor& info);
Image* GetGIFImage(const std::string& path);
Image* GetJPEGImage(const std::string& path);
Image* GetPNGImage(const std::string& path);

} // namespace ImageLib
