// The individual image file readers behind ImageLib::GetImage, and limits they share.
// Every reader treats its file as untrusted: it returns null for anything it cannot decode fully.
#pragma once

#include "framework/graphics/ImageLib.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace ImageLib {

// Widest and tallest picture any reader takes: the largest texture the renderer makes. Larger
// claims are refused before anything is allocated for them.
constexpr uint64_t kMaxImageSide = 4096;

// A new Image of width x height words (zeroed when asked: readers that may stop before the last
// pixel), or null when the size is zero, beyond kMaxImageSide or cannot be allocated.
Image* AllocImage(uint64_t width, uint64_t height, bool zeroed);

// Logs that the file at path was not loaded and why; always null, so readers can return it.
Image* RefuseImage(const std::string& path, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// True for a picture size the readers take; otherwise logs the refusal of path.
bool SizeAccepted(const std::string& path, uint64_t width, uint64_t height);

// Bytes from the current position of an open file to its end (the position is kept); -1 on error.
long RemainingFileBytes(FILE* file);

Image* GetTGAImage(const std::string& path);
Image* GetPVRImage(const std::string& path, compressImgInfor& info);
Image* GetGIFImage(const std::string& path);
Image* GetJPEGImage(const std::string& path);
Image* GetPNGImage(const std::string& path);

} // namespace ImageLib
