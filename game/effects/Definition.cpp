// The schema-driven reader of compiled definition files. Every count, length and id comes from
// an untrusted file and is checked against what is left of the payload before it is used.
#include "game/effects/Definition.h"

#include "framework/app/KovaAppBase.h"
#include "framework/graphics/TextureFile.h"
#include "framework/ios/PlatformServices.h"
#include "framework/resources/ResourceManager.h"
#include "game/effects/FloatParameterTrack.h"
#include "game/effects/ZelDebug.h"
#include "game/effects/ZelFormat.h"
#include "game/effects/ZelList.h"
#include "game/res/Resources.h"
#include "platform/PageBuffer.h"

#include <zlib.h>

#include <climits>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

const char gDefinitionEmptyString[] = "";

namespace {

Kova::Font* LoadFontFromApp(const std::string& name)
{
    Kova::KovaAppBase* app = Kova::gKovaAppBase;
    return app != nullptr && app->mResourceManager != nullptr
               ? app->mResourceManager->LoadFont(name)
               : nullptr;
}

// Compiled files are a few kilobytes; anything this large is not one.
constexpr long kMaxCompiledFileSize = 64L << 20;
constexpr uint32_t kTrackNodeSize = 20;

uint32_t LoadU32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

float LoadFloat(const uint8_t* p)
{
    const uint32_t bits = LoadU32(p);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

template<typename T> T& NativeField(void* record, const DefField& field)
{
    return *reinterpret_cast<T*>(static_cast<char*>(record) + field.mNativeOffset);
}

// The arrays and tracks of one payload share one block, sized before the record is filled, so an
// animation of hundreds of tracks costs one allocation. The block goes when its last piece is
// released, whatever order the fields are freed in and wherever the record was copied to.
struct DefBlock {
    char* mBase;
    size_t mSize;
    size_t mUsed;
    size_t mPieces;
};

constexpr size_t kPieceAlign = alignof(std::max_align_t);

size_t PieceSize(size_t bytes) { return (bytes + kPieceAlign - 1) / kPieceAlign * kPieceAlign; }

struct DefBlockSet {
    std::mutex mLock;
    std::map<const char*, DefBlock> mBlocks; // by base
};

DefBlockSet& Blocks()
{
    static DefBlockSet* set = new DefBlockSet; // lives until exit, past every static user
    return *set;
}

// Strings read from definition files, each stored once for the life of the program: the same
// track and image names recur across every animation of a kind.
struct DefStringPool {
    std::mutex mLock;
    std::set<std::string, std::less<>> mTexts;
};

DefStringPool& Strings()
{
    static DefStringPool* pool = new DefStringPool;
    return *pool;
}

const char* InternString(const char* text, size_t length)
{
    DefStringPool& pool = Strings();
    std::lock_guard<std::mutex> hold(pool.mLock);
    return pool.mTexts.emplace(text, length).first->c_str();
}

bool IsInterned(const char* text)
{
    DefStringPool& pool = Strings();
    std::lock_guard<std::mutex> hold(pool.mLock);
    const auto found = pool.mTexts.find(std::string_view(text));
    return found != pool.mTexts.end() && found->c_str() == text;
}

// Frees a piece of a block, or memory of its own that code put in a record.
void ReleasePiece(void* data)
{
    DefBlockSet& set = Blocks();
    {
        std::lock_guard<std::mutex> hold(set.mLock);
        const char* at = static_cast<const char*>(data);
        auto found = set.mBlocks.upper_bound(at);
        if (found != set.mBlocks.begin()) {
            --found;
            DefBlock& block = found->second;
            if (at < block.mBase + block.mSize) {
                if (--block.mPieces == 0) {
                    DefinitionFree(block.mBase);
                    set.mBlocks.erase(found);
                }
                return;
            }
        }
    }
    DefinitionFree(data);
}

// A reading position that never passes the end of the payload.
struct DefCursor {
    const uint8_t* mData;
    size_t mSize;
    size_t mPos;
    DefBlock* mBlock = nullptr; // where arrays and tracks go; null while sizing

    size_t Left() const { return mSize - mPos; }
    const uint8_t* Take(size_t n)
    {
        if (n > Left())
            return nullptr;
        const uint8_t* at = mData + mPos;
        mPos += n;
        return at;
    }
    bool ReadU32(uint32_t& value)
    {
        const uint8_t* at = Take(4);
        if (at == nullptr)
            return false;
        value = LoadU32(at);
        return true;
    }
};

// Zero-filled storage for one array or track of the record being read.
void* TakePiece(DefCursor& cursor, size_t bytes)
{
    DefBlock* block = cursor.mBlock;
    const size_t size = PieceSize(bytes == 0 ? 1 : bytes);
    if (block == nullptr || size > block->mSize - block->mUsed)
        return DefinitionAlloc(bytes);
    void* piece = block->mBase + block->mUsed;
    block->mUsed += size;
    ++block->mPieces;
    return piece;
}

bool DefMapReadRecord(DefCursor& cursor, const DefMap* map, const uint8_t* image, void* record);

bool DefReadFromCacheString(DefCursor& cursor, const char*& text)
{
    uint32_t length;
    if (!cursor.ReadU32(length) || length > cursor.Left())
        return false;
    if (length == 0) {
        text = gDefinitionEmptyString;
        return true;
    }
    // Readers see the text up to its first zero byte, so that much is what is kept.
    const char* stored = reinterpret_cast<const char*>(cursor.Take(length));
    text = InternString(stored, strnlen(stored, length));
    return true;
}

thread_local const DefinitionReadHook* tReadHook = nullptr;

bool DefReadFromCacheArray(DefCursor& cursor, const DefField& field, const uint8_t* image,
                           void* record)
{
    const DefMap* element = static_cast<const DefMap*>(field.mExtraData);
    uint32_t elementSize;
    if (!cursor.ReadU32(elementSize) || elementSize != uint32_t(element->mDefSize))
        return false;
    const int32_t count = int32_t(LoadU32(image + field.mFieldOffset + 4));
    if (count < 0)
        return false;
    if (count == 0)
        return true;
    const uint8_t* images = cursor.Take(size_t(count) * elementSize);
    if (images == nullptr)
        return false;
    const size_t bytes = size_t(count) * element->mNativeSize;
    char* data = static_cast<char*>(element->mOwnAllocation ? DefinitionAlloc(bytes)
                                                            : TakePiece(cursor, bytes));
    DefinitionArrayDef& array = NativeField<DefinitionArrayDef>(record, field);
    array.mArrayData = data;
    array.mArrayCount = count;
    const DefinitionReadHook* hook =
        tReadHook && tReadHook->mElementMap == element ? tReadHook : nullptr;
    for (int32_t i = 0; i < count; ++i) {
        char* item = data + size_t(i) * element->mNativeSize;
        if (!DefMapReadRecord(cursor, element, images + size_t(i) * elementSize, item))
            return false;
        if (hook)
            hook->mRead(item, data);
    }
    return true;
}

bool DefReadFromCacheFloatTrack(DefCursor& cursor, FloatParameterTrack& track)
{
    uint32_t count;
    if (!cursor.ReadU32(count))
        return false;
    if (int32_t(count) < 1)
        return true;
    const uint8_t* at = cursor.Take(size_t(count) * kTrackNodeSize);
    if (at == nullptr)
        return false;
    auto* nodes = static_cast<FloatParameterTrackNode*>(
        TakePiece(cursor, size_t(count) * sizeof(FloatParameterTrackNode)));
    for (uint32_t i = 0; i < count; ++i, at += kTrackNodeSize) {
        nodes[i].mTime = LoadFloat(at);
        nodes[i].mLowValue = LoadFloat(at + 4);
        nodes[i].mHighValue = LoadFloat(at + 8);
        nodes[i].mCurveType = int32_t(LoadU32(at + 12));
        nodes[i].mDistribution = int32_t(LoadU32(at + 16));
    }
    track.mNodes = nodes;
    track.mCountNodes = int32_t(count);
    return true;
}

bool DefReadFromCacheImage(DefCursor& cursor, Kova::Image*& image)
{
    uint32_t id;
    if (!cursor.ReadU32(id))
        return false;
    const int32_t signedId = int32_t(id);
    image = signedId >= 0 && signedId < Kova::RESOURCE_ID_MAX ? gDefinitionGetImageById(signedId)
                                                              : nullptr;
    return true;
}

bool DefinitionLoadFont(Kova::Font*& font, const std::string& name)
{
    font = gDefinitionLoadFont(name);
    return font != nullptr;
}

bool DefReadFromCacheFont(DefCursor& cursor, Kova::Font*& font)
{
    uint32_t length;
    font = nullptr;
    if (!cursor.ReadU32(length))
        return false;
    const uint8_t* name = cursor.Take(length);
    if (name == nullptr)
        return false;
    if (length == 0)
        return true;
    return DefinitionLoadFont(font, std::string(reinterpret_cast<const char*>(name), length));
}

// The scalar fields come from the stored image, the rest from the cursor, in schema order.
bool DefMapReadRecord(DefCursor& cursor, const DefMap* map, const uint8_t* image, void* record)
{
    for (const DefField* field = map->mMapFields; field->mFieldName[0] != '\0'; ++field) {
        const uint8_t* stored = image + field->mFieldOffset;
        switch (field->mFieldType) {
        case DT_INT:
        case DT_ENUM:
        case DT_FLAGS:
            NativeField<int32_t>(record, *field) = int32_t(LoadU32(stored));
            break;
        case DT_FLOAT:
            NativeField<float>(record, *field) = LoadFloat(stored);
            break;
        default:
            break;
        }
    }
    for (const DefField* field = map->mMapFields; field->mFieldName[0] != '\0'; ++field) {
        bool ok = true;
        switch (field->mFieldType) {
        case DT_STRING:
            ok = DefReadFromCacheString(cursor, NativeField<const char*>(record, *field));
            break;
        case DT_ARRAY:
            ok = DefReadFromCacheArray(cursor, *field, image, record);
            break;
        case DT_TRACK_FLOAT:
            ok = DefReadFromCacheFloatTrack(cursor,
                                            NativeField<FloatParameterTrack>(record, *field));
            break;
        case DT_IMAGE:
            ok = DefReadFromCacheImage(cursor, NativeField<Kova::Image*>(record, *field));
            break;
        case DT_FONT:
            ok = DefReadFromCacheFont(cursor, NativeField<Kova::Font*>(record, *field));
            break;
        default:
            break;
        }
        if (!ok)
            return false;
    }
    return true;
}

// Walks a record's out-of-line data as DefMapReadRecord does, adding up the block it needs; false
// where the reading would fail on the layout.
bool DefMapMeasureRecord(DefCursor& cursor, const DefMap* map, const uint8_t* image, size_t& bytes)
{
    for (const DefField* field = map->mMapFields; field->mFieldName[0] != '\0'; ++field) {
        uint32_t value;
        switch (field->mFieldType) {
        case DT_STRING:
        case DT_FONT:
            if (!cursor.ReadU32(value) || cursor.Take(value) == nullptr)
                return false;
            break;
        case DT_IMAGE:
            if (!cursor.ReadU32(value))
                return false;
            break;
        case DT_TRACK_FLOAT:
            if (!cursor.ReadU32(value))
                return false;
            if (int32_t(value) >= 1) {
                if (cursor.Take(size_t(value) * kTrackNodeSize) == nullptr)
                    return false;
                bytes += PieceSize(size_t(value) * sizeof(FloatParameterTrackNode));
            }
            break;
        case DT_ARRAY: {
            const DefMap* element = static_cast<const DefMap*>(field->mExtraData);
            if (!cursor.ReadU32(value) || value != uint32_t(element->mDefSize))
                return false;
            const int32_t count = int32_t(LoadU32(image + field->mFieldOffset + 4));
            if (count < 0)
                return false;
            if (count == 0)
                break;
            const uint8_t* images = cursor.Take(size_t(count) * value);
            if (images == nullptr)
                return false;
            if (!element->mOwnAllocation)
                bytes += PieceSize(size_t(count) * element->mNativeSize);
            for (int32_t i = 0; i < count; ++i)
                if (!DefMapMeasureRecord(cursor, element, images + size_t(i) * value, bytes))
                    return false;
            break;
        }
        default:
            break;
        }
    }
    return true;
}

uint32_t CrcU32(uint32_t crc, uint32_t value)
{
    const uint8_t bytes[4] = {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16),
                              uint8_t(value >> 24)};
    return ZelCrc32(crc, bytes, sizeof bytes);
}

uint32_t DefinitionCalcHashSymbolMap(uint32_t crc, const DefSymbol* symbols)
{
    for (; symbols->mSymbolName != nullptr; ++symbols) {
        crc = ZelCrc32(crc, symbols->mSymbolName, std::strlen(symbols->mSymbolName));
        crc = CrcU32(crc, uint32_t(symbols->mSymbolValue));
    }
    return crc;
}

uint32_t DefinitionCalcHashDefMap(uint32_t crc, const DefMap* map, ZelList<const DefMap*>& seen)
{
    if (seen.Find(map) != nullptr)
        return crc;
    seen.AddTail(map);
    crc = CrcU32(crc, uint32_t(map->mDefSize));
    for (const DefField* field = map->mMapFields; field->mFieldName[0] != '\0'; ++field) {
        crc = CrcU32(crc, uint32_t(field->mFieldType));
        crc = CrcU32(crc, uint32_t(field->mFieldOffset));
        if (field->mFieldType == DT_ARRAY)
            crc =
                DefinitionCalcHashDefMap(crc, static_cast<const DefMap*>(field->mExtraData), seen);
        else if (field->mFieldType == DT_ENUM || field->mFieldType == DT_FLAGS)
            crc =
                DefinitionCalcHashSymbolMap(crc, static_cast<const DefSymbol*>(field->mExtraData));
    }
    return crc;
}

void DefinitionFreeStringField(const char*& text)
{
    if (text != nullptr && text != gDefinitionEmptyString && !IsInterned(text))
        DefinitionFree(const_cast<char*>(text));
    text = gDefinitionEmptyString;
}

void DefinitionFreeFloatTrackField(FloatParameterTrack& track)
{
    if (track.mNodes != nullptr)
        ReleasePiece(track.mNodes);
    track.mNodes = nullptr;
    track.mCountNodes = 0;
}

void DefinitionFreeArrayField(const DefField& field, void* record)
{
    const DefMap* element = static_cast<const DefMap*>(field.mExtraData);
    DefinitionArrayDef& array = NativeField<DefinitionArrayDef>(record, field);
    char* data = static_cast<char*>(array.mArrayData);
    if (data != nullptr) {
        for (int32_t i = 0; i < array.mArrayCount; ++i)
            DefinitionFreeMap(element, data + size_t(i) * element->mNativeSize);
        ReleasePiece(data);
    }
    array.mArrayData = nullptr;
    array.mArrayCount = 0;
}

} // namespace

Kova::Image* (*gDefinitionGetImageById)(int id) = Kova::GetImageById;
Kova::Font* (*gDefinitionLoadFont)(const std::string& name) = LoadFontFromApp;

ScopedDefinitionReadHook::ScopedDefinitionReadHook(const DefinitionReadHook& hook)
    : mPrevious(tReadHook)
{
    tReadHook = &hook;
}

ScopedDefinitionReadHook::~ScopedDefinitionReadHook() { tReadHook = mPrevious; }

void* DefinitionAlloc(size_t size) { return std::calloc(1, size == 0 ? 1 : size); }

void DefinitionFree(void* data) { std::free(data); }

bool DefinitionLoadXML(const std::string& path, const DefMap* map, void* definition)
{
    return DefinitionCompileAndLoad(path, map, definition);
}

bool DefinitionCompileAndLoad(const std::string& path, const DefMap* map, void* definition)
{
    return DefinitionReadCompiledFile(DefinitionGetCompiledFilePathFromXMLFilePath(path), map,
                                      definition);
}

bool DefinitionIsCompiled(const std::string&) { return true; }

std::string DefinitionGetCompiledFilePathFromXMLFilePath(const std::string& path)
{
    return Kova::GetResourceDir() + "compiled/" + path + ".compiled";
}

namespace {

// Checks the header and inflates; empty when the file is not a whole compiled definition. An
// animation's payload is megabytes that live only while its record is read.
platform::PageBuffer InflateCompiled(const void* fileData, size_t fileSize)
{
    const uint8_t* bytes = static_cast<const uint8_t*>(fileData);
    if (fileSize <= 8 || LoadU32(bytes) != kDefinitionMagic)
        return {};
    const uint64_t size = LoadU32(bytes + 4);
    if (size == 0 || size > INT_MAX || size > uint64_t(fileSize - 8) * Kova::kMaxInflateRatio + 64)
        return {};
    FILE* stream = fmemopen(const_cast<uint8_t*>(bytes + 8), fileSize - 8, "rb");
    if (stream == nullptr)
        return {};
    platform::PageBuffer payload{size_t(size)};
    const int status = payload ? Kova::UncompressFileToBuffer(
                                     stream, reinterpret_cast<char*>(payload.get()), int(size))
                               : Z_MEM_ERROR;
    std::fclose(stream);
    return status == Z_OK ? std::move(payload) : platform::PageBuffer();
}

} // namespace

void* DefinitionUncompressCompiledBuffer(const void* fileData, size_t fileSize, size_t* payloadSize)
{
    *payloadSize = 0;
    const platform::PageBuffer inflated = InflateCompiled(fileData, fileSize);
    if (!inflated)
        return nullptr;
    void* payload = DefinitionAlloc(inflated.size());
    std::memcpy(payload, inflated.get(), inflated.size());
    *payloadSize = inflated.size();
    return payload;
}

bool DefinitionReadPayload(const void* payload, size_t payloadSize, const DefMap* map,
                           void* definition)
{
    const uint32_t hash = DefinitionCalcHash(map);
    if (payloadSize < size_t(map->mDefSize) + 4)
        return false;
    DefCursor cursor{static_cast<const uint8_t*>(payload), payloadSize, 0};
    uint32_t stored = 0;
    if (!cursor.ReadU32(stored) || stored != hash)
        return false;
    const uint8_t* image = cursor.Take(size_t(map->mDefSize));
    DefCursor sizing = cursor;
    size_t bytes = 0;
    if (!DefMapMeasureRecord(sizing, map, image, bytes) || sizing.Left() != 0)
        return false;
    DefBlock block{nullptr, bytes, 0, 0};
    DefBlockSet& set = Blocks();
    if (bytes > 0) {
        block.mBase = static_cast<char*>(DefinitionAlloc(bytes));
        std::lock_guard<std::mutex> hold(set.mLock);
        cursor.mBlock = &set.mBlocks.emplace(block.mBase, block).first->second;
    }
    const bool ok = DefMapReadRecord(cursor, map, image, definition) && cursor.Left() == 0;
    if (bytes > 0) {
        std::lock_guard<std::mutex> hold(set.mLock);
        if (cursor.mBlock->mPieces == 0) {
            DefinitionFree(block.mBase);
            set.mBlocks.erase(block.mBase);
        }
    }
    return ok;
}

bool DefinitionReadCompiledFile(const std::string& compiledPath, const DefMap* map,
                                void* definition)
{
    FILE* file = std::fopen(compiledPath.c_str(), "rb");
    if (file == nullptr)
        return false;
    long length = -1;
    if (std::fseek(file, 0, SEEK_END) == 0)
        length = std::ftell(file);
    std::vector<uint8_t> bytes;
    bool ok = length > 0 && length <= kMaxCompiledFileSize && std::fseek(file, 0, SEEK_SET) == 0;
    if (ok) {
        bytes.resize(size_t(length));
        ok = std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
    }
    std::fclose(file);
    if (!ok)
        return false;
    const platform::PageBuffer payload = InflateCompiled(bytes.data(), bytes.size());
    if (!payload)
        return false;
    ok = DefinitionReadPayload(payload.get(), payload.size(), map, definition);
    if (!ok) {
        if (tReadHook)
            tReadHook->mUndo(definition);
        DefinitionFreeMap(map, definition);
        map->mConstructorFunc(definition);
    }
    return ok;
}

uint32_t ZelCrc32(uint32_t crc, const void* data, size_t length)
{
    return uint32_t(crc32(crc, static_cast<const Bytef*>(data), uInt(length)));
}

uint32_t DefinitionCalcHash(const DefMap* map)
{
    ZelList<const DefMap*> seen;
    return DefinitionCalcHashDefMap(ZelCrc32(0, nullptr, 0) + 1, map, seen);
}

void DefinitionFreeMap(const DefMap* map, void* definition)
{
    for (const DefField* field = map->mMapFields; field->mFieldName[0] != '\0'; ++field) {
        switch (field->mFieldType) {
        case DT_ARRAY:
            DefinitionFreeArrayField(*field, definition);
            break;
        case DT_TRACK_FLOAT:
            DefinitionFreeFloatTrackField(NativeField<FloatParameterTrack>(definition, *field));
            break;
        case DT_STRING:
            DefinitionFreeStringField(NativeField<const char*>(definition, *field));
            break;
        default:
            break;
        }
    }
}

size_t DefinitionLiveBlockCount()
{
    DefBlockSet& set = Blocks();
    std::lock_guard<std::mutex> hold(set.mLock);
    return set.mBlocks.size();
}

void SetBit(uint32_t& flags, int bit, bool on)
{
    if (bit < 0 || bit > 31)
        return;
    if (on)
        flags |= 1u << bit;
    else
        flags &= ~(1u << bit);
}

void DefinitionReportLoadFailure(const char* kind, const char* path)
{
    char message[512];
    ZelSnprintf(message, sizeof message, "Failed to load %s '%s'", kind, path);
    ZelErrorMessageBox(message, "Error");
}
