// Writes RGBA pixels as a PNG file (screenshots of headless runs), through a temporary file.
#pragma once

#include <string>

namespace platform {

// rgba: width x height pixels, 4 bytes each, top row first.
bool WritePngFile(const std::string& path, const unsigned char* rgba, int width, int height);

} // namespace platform
