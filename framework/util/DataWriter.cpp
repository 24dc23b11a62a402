// Appends raw little-endian fields to a growable memory block.
#include "framework/util/DataWriter.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace Kova {

namespace {
// Every typed write is turned into bytes, low byte first, and ends in WriteBytes, which grows the
// block through EnsureCapacity and appends at mMemoryLength. OpenMemory has to come first, because
// writes without a block are dropped silently. The writer owns the block until Close, a new
// OpenMemory or destruction, and a write that grows the block makes an earlier GetDataPtr result
// stale.
const uint32_t kMinBlock = 32;
const uint32_t kMaxStringLength = 0xFFFF;
} // namespace

DataWriter::DataWriter()
    : mMemoryHandle(nullptr)
    , mMemoryLength(0)
    , mMemorySize(0)
{
}

DataWriter::~DataWriter() { Close(); }

void DataWriter::OpenMemory(unsigned long reserve)
{
    Close();
    if (reserve > UINT32_MAX)
        throw std::bad_alloc();
    uint32_t size = std::max(uint32_t(reserve), kMinBlock);
    mMemoryHandle = new unsigned char[size];
    mMemorySize = size;
    mMemoryLength = 0;
}

void DataWriter::Close()
{
    delete[] mMemoryHandle;
    mMemoryHandle = nullptr;
    mMemoryLength = 0;
    mMemorySize = 0;
}

void DataWriter::EnsureCapacity(uint64_t needed)
{
    if (needed > UINT32_MAX)
        throw std::bad_alloc(); // the 32-bit length would wrap
    if (mMemorySize >= needed)
        return;
    // Doubled in 64 bits so that the loop cannot wrap: a 32-byte block that must hold 100 bytes
    // goes to 64, then 128.
    uint64_t size = std::max(mMemorySize, kMinBlock);
    while (size < needed)
        size *= 2;
    // Doubling can reach 2^32, one more than mMemorySize can hold; the clamped size is still
    // enough because needed was checked above.
    size = std::min<uint64_t>(size, UINT32_MAX);
    unsigned char* block = new unsigned char[size];
    if (mMemoryLength > 0)
        memcpy(block, mMemoryHandle, mMemoryLength);
    // Freed only after the new allocation and the copy, so a throwing new leaves the written data
    // intact.
    delete[] mMemoryHandle;
    mMemoryHandle = block;
    mMemorySize = uint32_t(size);
}

void DataWriter::WriteBytes(const void* data, unsigned long n)
{
    if (mMemoryHandle == nullptr || n == 0)
        return;
    EnsureCapacity(uint64_t(mMemoryLength) + n);
    memcpy(mMemoryHandle + mMemoryLength, data, n);
    mMemoryLength += uint32_t(n);
}

void DataWriter::WriteByte(unsigned char value) { WriteBytes(&value, 1); }

void DataWriter::WriteBool(bool value) { WriteByte(value ? 1 : 0); }

void DataWriter::WriteShort(unsigned short value)
{
    unsigned char bytes[2] = {(unsigned char)value, (unsigned char)(value >> 8)};
    WriteBytes(bytes, 2);
}

void DataWriter::WriteLong(unsigned long value)
{
    // 0x12345678 is stored as 78 56 34 12, whatever the byte order of the machine.
    unsigned char bytes[4];
    for (int i = 0; i < 4; ++i)
        bytes[i] = (unsigned char)(value >> (8 * i));
    WriteBytes(bytes, 4);
}

void DataWriter::WriteString(const std::string& value)
{
    uint32_t length = uint32_t(std::min<size_t>(value.size(), kMaxStringLength));
    WriteShort((unsigned short)length);
    WriteBytes(value.data(), length);
}

unsigned char* DataWriter::GetDataPtr() { return mMemoryHandle; }

unsigned long DataWriter::GetDataLen() { return mMemoryLength; }

} // namespace Kova
