// Takes little-endian fields back from a memory block; running out of data throws.
#include "framework/util/DataReader.h"

#include <algorithm>
#include <cstring>

namespace Kova {

DataReaderException::DataReaderException()
    : mWhat("data ended before the fields read")
{
}

DataReaderException::DataReaderException(const KovaString& message)
    : mMessage(message)
    , mWhat(WStringToString(message))
{
}

const char* DataReaderException::what() const noexcept { return mWhat.c_str(); }

DataReader::DataReader()
    : mMemoryPosition(nullptr)
    , mMemoryLength(0)
    , mBytesRead(0)
    , mDeallocate(false)
    , mMemoryStart(nullptr)
{
}

DataReader::~DataReader() { Close(); }

void DataReader::OpenMemory(const void* data, unsigned long length, bool deallocate)
{
    // Releases any earlier block this reader owns and sets mBytesRead back to 0, so one reader can
    // serve several blocks in turn.
    Close();
    mMemoryStart = static_cast<const unsigned char*>(data);
    mMemoryPosition = mMemoryStart;
    // A block of 4 GiB or more is read as far as the 32-bit length reaches.
    mMemoryLength = uint32_t(std::min<unsigned long>(length, UINT32_MAX));
    mDeallocate = deallocate;
}

void DataReader::Close()
{
    if (mDeallocate)
        delete[] mMemoryStart;
    mMemoryStart = nullptr;
    mMemoryPosition = nullptr;
    mMemoryLength = 0;
    mBytesRead = 0;
    mDeallocate = false;
}

// Summed in 64 bits, so a large n cannot overflow.
bool DataReader::CanReadBytes(int n) { return int64_t(n) + mBytesRead <= int64_t(mMemoryLength); }

void DataReader::ReadBytes(void* out, unsigned long n)
{
    // Compared without adding, so a huge n cannot wrap round into range.
    bool fits = mBytesRead <= mMemoryLength && n <= uint64_t(mMemoryLength - mBytesRead);
    uint64_t room = uint64_t(UINT32_MAX) - mBytesRead;
    // The count moves before the throw and stops at UINT32_MAX rather than wrapping. In a 10-byte
    // block with 8 read, a request for 4 makes it 12, which no longer fits, so even a one-byte
    // read then throws. mMemoryPosition stays put.
    mBytesRead = n > room ? UINT32_MAX : uint32_t(mBytesRead + n);
    // With no block open the position is null, so even a zero-length read throws.
    if (mMemoryPosition == nullptr || !fits)
        throw DataReaderException();
    if (n == 0)
        return;
    memcpy(out, mMemoryPosition, n);
    mMemoryPosition += n;
}

unsigned char DataReader::ReadByte()
{
    unsigned char value;
    ReadBytes(&value, 1);
    return value;
}

bool DataReader::ReadBool() { return ReadByte() != 0; }

unsigned short DataReader::ReadShort()
{
    unsigned char bytes[2];
    ReadBytes(bytes, 2);
    // Assembled byte by byte, so the host's byte order does not matter: 0x34 0x12 gives 0x1234.
    return (unsigned short)(bytes[0] | (bytes[1] << 8));
}

unsigned long DataReader::ReadLong()
{
    unsigned char bytes[4];
    ReadBytes(bytes, 4);
    return (unsigned long)bytes[0] | ((unsigned long)bytes[1] << 8) |
           ((unsigned long)bytes[2] << 16) | ((unsigned long)bytes[3] << 24);
}

void DataReader::ReadString(std::string& out)
{
    // The 16-bit length prefix limits a string to 65535 bytes.
    unsigned short length = ReadShort();
    std::string value(length, '\0');
    ReadBytes(value.data(), length);
    // Swapped only after both reads succeed; a throw above discards the temporary instead.
    out.swap(value);
}

} // namespace Kova
