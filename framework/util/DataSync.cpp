// One sync routine per record both saves and loads it.
#include "framework/util/DataSync.h"

#include <cstdint>

namespace Kova {

// Whichever constructor runs sets one of the two pointers, and that choice decides whether every
// Sync call saves or loads. The writer is held by address, so it must outlive this object.
DataSync::DataSync(DataWriter& writer)
    : mReader(nullptr)
    , mWriter(nullptr)
    , mVersion(0)
{
    Reset();
    mWriter = &writer;
}

DataSync::DataSync(DataReader& reader)
    : mReader(nullptr)
    , mWriter(nullptr)
    , mVersion(0)
{
    Reset();
    mReader = &reader;
}

DataSync::~DataSync() = default;

// Afterwards neither pointer is set, so the Sync calls do nothing and leave their arguments alone.
// The version is kept.
void DataSync::Reset()
{
    mReader = nullptr;
    mWriter = nullptr;
}

DataReader* DataSync::GetReader() { return mReader; }

DataWriter* DataSync::GetWriter() { return mWriter; }

void DataSync::SetVersion(int version) { mVersion = version; }

void DataSync::SyncBytes(void* data, unsigned long n)
{
    if (mReader)
        mReader->ReadBytes(data, n);
    else if (mWriter)
        mWriter->WriteBytes(data, n);
}

void DataSync::SyncBool(bool& value)
{
    if (mReader)
        value = mReader->ReadBool();
    else if (mWriter)
        mWriter->WriteBool(value);
}

// Signed fields are 32-bit on disk: a stored 0xFFFFFFFF reads back as -1.
void DataSync::SyncLong(long& value)
{
    if (mReader)
        value = long(int32_t(uint32_t(mReader->ReadLong())));
    else if (mWriter)
        mWriter->WriteLong((unsigned long)value);
}

// Unlike the signed overloads, a stored 0xFFFFFFFF loads here as 4294967295.
void DataSync::SyncLong(unsigned long& value)
{
    if (mReader)
        value = mReader->ReadLong();
    else if (mWriter)
        mWriter->WriteLong(value);
}

// Saving goes through uint32_t so that a negative value is not sign-extended into a wider long: -2
// is passed on as 4294967294.
void DataSync::SyncLong(int& value)
{
    if (mReader)
        value = int32_t(uint32_t(mReader->ReadLong()));
    else if (mWriter)
        mWriter->WriteLong((unsigned long)(uint32_t)value);
}

void DataSync::SyncString(std::string& value)
{
    if (mReader)
        mReader->ReadString(value);
    else if (mWriter)
        mWriter->WriteString(value);
}

} // namespace Kova
