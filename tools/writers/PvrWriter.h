// PVR writer for fixtures: the legacy 52-byte header followed by compressed texture bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Writers {

struct PvrOptions {
    int pixelType = 13; // 13 PVRTC 4 bits a pixel (alpha from the mask), 25 with alpha
    uint32_t alphaMask = 0;
    uint32_t headerSize = 52;
    int64_t dataSizeField = -1; // the header's data size; -1 for the real size of data
};

std::vector<uint8_t> EncodePvr(int width, int height, const std::vector<uint8_t>& data,
                               const PvrOptions& options = {});

bool WritePvr(const std::string& path, int width, int height, const std::vector<uint8_t>& data,
              const PvrOptions& options = {});

} // namespace Writers
