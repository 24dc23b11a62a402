// Whole-file output through a temporary file and a rename.
#include "tools/writers/FileOutput.h"
#include "platform/ReplacingFile.h"

#include <cstdio>

namespace Writers {

bool WriteWholeFile(const std::string& path, const void* data, size_t size)
{
    return platform::WriteFileReplacing(path, data, size);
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
