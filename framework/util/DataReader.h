// Takes little-endian fields back from a memory block; running out of data throws.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "framework/util/Common.h"

namespace Kova {

// Thrown when a read asks for more bytes than remain; the message is empty for that case.
class DataReaderException : public std::exception {
public:
    DataReaderException();
    explicit DataReaderException(const KovaString& message);
    const char* what() const noexcept override;

    KovaString mMessage;

private:
    std::string mWhat;
};

class DataReader {
public:
    DataReader();
    virtual ~DataReader();
    DataReader(const DataReader&) = delete;
    DataReader& operator=(const DataReader&) = delete;

    // Reads from data; the block is released on Close only when deallocate is true (it must
    // then come from new[]).
    void OpenMemory(const void* data, unsigned long length, bool deallocate);
    void Close();

    bool CanReadBytes(int n);
    // A request that does not fit still counts as consumed, so every later read fails too.
    void ReadBytes(void* out, unsigned long n);
    unsigned char ReadByte();
    bool ReadBool();
    unsigned short ReadShort();
    unsigned long ReadLong(); // a 32-bit value
    // Leaves out unchanged when the data runs out.
    void ReadString(std::string& out);

    const unsigned char* mMemoryPosition;
    uint32_t mMemoryLength;
    uint32_t mBytesRead;
    bool mDeallocate;

private:
    const unsigned char* mMemoryStart;
};

} // namespace Kova
