// Schema-described definition records and the one loader that fills them from compiled files:
// u32 magic, u32 payload size, then a zlib stream of the schema hash, the record's 32-bit image
// and its out-of-line data. The stored layout is always the 32-bit one; records in memory are the
// native structures, filled field by field through each field's native offset.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Kova {
class Image;
class Font;
} // namespace Kova

enum DefFieldType : int32_t {
    DT_INVALID = 0,
    DT_INT = 1,
    DT_FLOAT = 2,
    DT_STRING = 3,
    DT_ENUM = 4,
    DT_ARRAY = 6,
    DT_TRACK_FLOAT = 7,
    DT_FLAGS = 8,
    DT_IMAGE = 9,
    DT_FONT = 10,
};

// Enumeration value, or bit number of a flags word; a table ends with a null name.
struct DefSymbol {
    int32_t mSymbolValue;
    const char* mSymbolName;
};

struct DefMap;

struct DefField {
    const char* mFieldName; // "" ends the list
    int32_t mFieldOffset;   // in the stored 32-bit image
    DefFieldType mFieldType;
    const void* mExtraData; // DefMap of an array's elements, DefSymbol table of enums and flags
    size_t mNativeOffset;   // in the structure in memory
};

struct DefMap {
    const DefField* mMapFields;
    int32_t mDefSize; // bytes of the stored image
    void* (*mConstructorFunc)(void* storage);
    size_t mNativeSize; // bytes of the structure in memory
    // Arrays of these records get an allocation of their own, outside the file's block, so the
    // code that loaded them may keep one copy of arrays alike (DefinitionFree releases it).
    bool mOwnAllocation = false;
};

// An array field in memory: element pointer, then the count right after it.
struct DefinitionArrayDef {
    void* mArrayData;
    int32_t mArrayCount;
};

constexpr uint32_t kDefinitionMagic = 0xDEADFED4;
// The shared text of every empty string field; never released.
extern const char gDefinitionEmptyString[];

// Where image and font references resolve: images through the resource globals (ids outside
// the resource-id table never reach it), fonts through the application's resource manager.
extern Kova::Image* (*gDefinitionGetImageById)(int id);
extern Kova::Font* (*gDefinitionLoadFont)(const std::string& name);

void* DefinitionAlloc(size_t size); // zero-filled
void DefinitionFree(void* data);

// Work a loader does on each record of one kind as soon as it is read, in reads of one kind of
// definition while a ScopedDefinitionReadHook is alive on the thread: it may keep one copy of
// equal parts before the rest of the file is read. When such a read fails, mUndo gets the
// definition before the reader frees what it made, so that it can take back what mRead shared.
struct DefinitionReadHook {
    const DefMap* mDefinitionMap;              // the definitions whose reads it serves
    const DefMap* mElementMap;                 // the records it is called for, array elements
    void (*mRead)(void* element, void* array); // array: the first element of element's array
    void (*mUndo)(void* definition);           // a definition of mDefinitionMap
};

class ScopedDefinitionReadHook {
public:
    explicit ScopedDefinitionReadHook(const DefinitionReadHook& hook);
    ~ScopedDefinitionReadHook();
    ScopedDefinitionReadHook(const ScopedDefinitionReadHook&) = delete;
    ScopedDefinitionReadHook& operator=(const ScopedDefinitionReadHook&) = delete;

private:
    const DefinitionReadHook* mPrevious;
};

bool DefinitionLoadXML(const std::string& path, const DefMap* map, void* definition);
bool DefinitionCompileAndLoad(const std::string& path, const DefMap* map, void* definition);
bool DefinitionIsCompiled(const std::string& path);
std::string DefinitionGetCompiledFilePathFromXMLFilePath(const std::string& path);
// On failure the record is freed and built again by the schema's constructor, so a file that
// fails part-way never leaves a half-read record behind.
bool DefinitionReadCompiledFile(const std::string& compiledPath, const DefMap* map,
                                void* definition);
// Checks the header and inflates; a new DefinitionAlloc buffer of *payloadSize bytes, or null.
// Loading never holds a whole payload: DefinitionReadCompiledFile reads as the file inflates.
void* DefinitionUncompressCompiledBuffer(const void* fileData, size_t fileSize,
                                         size_t* payloadSize);
// Fills a record from a payload already inflated; false when anything is out of bounds,
// mismatched, or left over. The record is left for the caller to free.
bool DefinitionReadPayload(const void* payload, size_t payloadSize, const DefMap* map,
                           void* definition);

uint32_t DefinitionCalcHash(const DefMap* map);
uint32_t ZelCrc32(uint32_t crc, const void* data, size_t length);

// Arrays and tracks read from one file share one block that goes with the last of them, so a copy
// of a record frees as well as the original; strings read are kept once for the whole program.
void DefinitionFreeMap(const DefMap* map, void* definition);
size_t DefinitionLiveBlockCount(); // blocks of records read and not yet freed

// Shows "Failed to load <kind> '<path>'" with the title "Error" through the library's error box.
void DefinitionReportLoadFailure(const char* kind, const char* path);

void SetBit(uint32_t& flags, int bit, bool on);
