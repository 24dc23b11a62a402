// One sync routine per record both saves and loads it: each Sync call writes or reads one field.
#pragma once

#include <string>

#include "framework/util/DataReader.h"
#include "framework/util/DataWriter.h"

namespace Kova {

class DataSync {
public:
    explicit DataSync(DataWriter& writer); // saving
    explicit DataSync(DataReader& reader); // loading
    virtual ~DataSync();

    void Reset();
    DataReader* GetReader();
    DataWriter* GetWriter();
    void SetVersion(int version);

    // Loading leaves the variable unchanged when the data runs out (the exception propagates).
    void SyncBytes(void* data, unsigned long n);
    void SyncBool(bool& value);
    void SyncLong(long& value);
    void SyncLong(unsigned long& value);
    void SyncLong(int& value);
    void SyncString(std::string& value);

    DataReader* mReader;
    DataWriter* mWriter;
    int mVersion;
};

} // namespace Kova
