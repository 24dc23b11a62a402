// The ways a stored file is found damaged, made from a good copy, for tests of the files the
// player keeps.
#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Cut in half, the byte at `flip` flipped, garbage of the same length, a huge 32-bit count at
// `count`, and (empty) a folder in the file's place.
inline std::vector<std::pair<const char*, std::string>> DamagedCopies(const std::string& good,
                                                                      size_t flip, size_t count)
{
    std::string flipped = good;
    flipped[flip] ^= 0x80;
    std::string huge = good;
    huge.replace(count, 4, "\xFF\xFF\xFF\x7F");
    return {
        {"cut", good.substr(0, good.size() / 2)},
        {"flipped", flipped},
        {"garbage", std::string(good.size(), '\xA5')},
        {"huge count", huge},
        {"a folder", std::string()},
    };
}

// Puts a damaged copy under the path, a folder for the empty one.
inline void PutDamagedCopy(const std::string& path, const std::string& bytes)
{
    std::filesystem::remove_all(path);
    if (bytes.empty())
        std::filesystem::create_directories(path + "/inside");
    else
        std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace testsupport
