// A growable byte container with bit-counted read and write positions and little-endian longs.
#pragma once

#include <vector>

namespace Kova {

class Buffer {
public:
    Buffer();
    virtual ~Buffer();

    void Clear();
    // Replaces the content; the read and write positions stay where they are.
    void SetData(const unsigned char* data, int count);
    const unsigned char* GetDataPtr() const; // null when empty
    int GetDataLen() const;

    // Writes always append to the end of the content.
    void WriteByte(unsigned char b);
    void WriteBytes(const unsigned char* data, int count);
    void WriteLong(long value); // 4 bytes, least significant first

    // Past the end, missing bytes read as 0 and the read position stays put.
    void ReadBytes(unsigned char* out, int count) const;
    long ReadLong() const; // the 4 bytes as a signed 32-bit value

    std::vector<unsigned char> mData;
    int mDataBitSize;
    mutable int mReadBitPos;
    int mWriteBitPos;

private:
    bool ReadByte(unsigned char* out) const;
};

} // namespace Kova
