// Whole-file output through a temporary file and a rename.
#include "tools/writers/FileOutput.h"

#include <cstdio>

namespace Writers {

bool WriteWholeFile(const std::string& path, const void* data, size_t size)
{
    const std::string temp = path + ".tmp";
    FILE* file = fopen(temp.c_str(), "wb");
    if (!file)
        return false;
    const bool written = (size == 0 || fwrite(data, 1, size, file) == size);
    const bool closed = fclose(file) == 0;
    if (!written || !closed || rename(temp.c_str(), path.c_str()) != 0) {
        remove(temp.c_str());
        return false;
    }
    return true;
}

void PutU16(std::vector<uint8_t>& out, uint32_t value)
{
    out.push_back(uint8_t(value));
    out.push_back(uint8_t(value >> 8));
}

void PutU32(std::vector<uint8_t>& out, uint32_t value)
{
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

} // namespace Writers
