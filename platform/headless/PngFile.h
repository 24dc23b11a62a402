// Writes RGBA pixels as a PNG file (screenshots of headless runs), through a temporary file.
#pragma once

#include <functional>
#include <string>

namespace platform {

// rgba: width x height pixels, 4 bytes each, top row first.
bool WritePngFile(const std::string& path, const unsigned char* rgba, int width, int height);

// The same from rows handed over one at a time, top first: row(y) answers row y's width x 4
// bytes, which need to last only until the next call, or null to give up (no file is left).
bool WritePngRows(const std::string& path, int width, int height,
                  const std::function<const unsigned char*(int y)>& row);

} // namespace platform
