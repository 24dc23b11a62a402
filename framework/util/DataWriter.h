// Appends raw little-endian fields to a growable memory block (the profile file encoding).
#pragma once

#include <cstdint>
#include <string>

namespace Kova {

class DataWriter {
public:
    DataWriter();
    virtual ~DataWriter();
    DataWriter(const DataWriter&) = delete;
    DataWriter& operator=(const DataWriter&) = delete;

    // Closes any block, then allocates at least 32 bytes.
    void OpenMemory(unsigned long reserve);
    void Close();

    // Ignored while no block is open.
    void WriteBytes(const void* data, unsigned long n);
    void WriteByte(unsigned char value);
    void WriteBool(bool value);
    void WriteShort(unsigned short value);
    void WriteLong(unsigned long value); // the low 32 bits
    // A 16-bit length, then the bytes; strings longer than 65535 bytes are cut to 65535 so the
    // length always matches what follows.
    void WriteString(const std::string& value);

    unsigned char* GetDataPtr();
    unsigned long GetDataLen();

    unsigned char* mMemoryHandle;
    uint32_t mMemoryLength;
    uint32_t mMemorySize;

private:
    void EnsureCapacity(uint64_t needed);
};

} // namespace Kova
