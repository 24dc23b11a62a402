// A growable byte container with bit-counted read and write positions.
#include "framework/util/Buffer.h"

#include <cstddef>
#include <cstdint>

namespace Kova {

Buffer::Buffer()
    : mDataBitSize(0)
    , mReadBitPos(0)
    , mWriteBitPos(0)
{
}

Buffer::~Buffer() = default;

void Buffer::Clear()
{
    mData.clear();
    mDataBitSize = 0;
    mReadBitPos = 0;
    mWriteBitPos = 0;
}

void Buffer::SetData(const unsigned char* data, int count)
{
    if (data == nullptr || count <= 0) {
        mData.clear();
        mDataBitSize = 0;
        return;
    }
    mData.assign(data, data + count);
    mDataBitSize = count * 8;
}

const unsigned char* Buffer::GetDataPtr() const { return mData.empty() ? nullptr : mData.data(); }

int Buffer::GetDataLen() const { return (mDataBitSize + 7) / 8; }

void Buffer::WriteByte(unsigned char b)
{
    int k = mWriteBitPos % 8;
    if (k == 0) {
        mData.push_back(b);
    } else {
        // Only when the partly written byte is really there; the write position may have been
        // moved by hand past the content.
        size_t index = size_t(mWriteBitPos / 8);
        if (index < mData.size())
            mData[index] |= (unsigned char)(b << k);
        mData.push_back((unsigned char)(b >> (8 - k)));
    }
    mWriteBitPos += 8;
    if (mWriteBitPos > mDataBitSize)
        mDataBitSize = mWriteBitPos;
    // Content set by SetData lies before the write position's bytes; count what was appended so
    // that GetDataLen covers it.
    int appendedBits = int(mData.size()) * 8 - (k == 0 ? 0 : 8 - k);
    if (appendedBits > mDataBitSize)
        mDataBitSize = appendedBits;
}

void Buffer::WriteBytes(const unsigned char* data, int count)
{
    for (int i = 0; i < count; ++i)
        WriteByte(data[i]);
}

void Buffer::WriteLong(long value)
{
    uint32_t v = uint32_t(value);
    for (int shift = 0; shift < 32; shift += 8)
        WriteByte((unsigned char)(v >> shift));
}

bool Buffer::ReadByte(unsigned char* out) const
{
    if (mReadBitPos < 0)
        return false;
    // The byte at i (and, off a byte boundary, the one after it) must exist.
    size_t needed = (size_t(mReadBitPos) + 7) / 8;
    if (mData.size() <= needed)
        return false;
    size_t i = size_t(mReadBitPos / 8);
    int k = mReadBitPos % 8;
    if (k == 0)
        *out = mData[i];
    else
        *out = (unsigned char)((mData[i] >> k) | (mData[i + 1] << (8 - k)));
    mReadBitPos += 8;
    return true;
}

void Buffer::ReadBytes(unsigned char* out, int count) const
{
    for (int i = 0; i < count; ++i)
        if (!ReadByte(&out[i]))
            out[i] = 0;
}

long Buffer::ReadLong() const
{
    uint32_t v = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        unsigned char b;
        if (!ReadByte(&b))
            break;
        v |= uint32_t(b) << shift;
    }
    return long(int32_t(v));
}

} // namespace Kova
