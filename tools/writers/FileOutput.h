// Whole-file output for the writers: the bytes go to a temporary file that is renamed over the target.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Writers {

// Writes size bytes to path through path + ".tmp" and a rename; false (and no target change) on error.
bool WriteWholeFile(const std::string& path, const void* data, size_t size);

inline bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    return WriteWholeFile(path, bytes.data(), bytes.size());
}

// Appends little-endian integers to a byte vector.
void PutU16(std::vector<uint8_t>& out, uint32_t value);
void PutU32(std::vector<uint8_t>& out, uint32_t value);

} // namespace Writers
