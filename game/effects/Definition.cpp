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

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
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

// The bytes of a payload in order, as they inflate through a small window or from a payload
// already in memory. Every take is bounded by what is left of the size the header states, so a
// stream that ends early, runs on, or is damaged fails the take, and no more is ever held than
// the window and the one take being joined.
class DefStream {
public:
    DefStream(const uint8_t* payload, size_t size)
        : mData(payload)
        , mEnd(size)
        , mSize(size)
        , mLeft(size)
    {
    }
    DefStream(const uint8_t* compressed, size_t compressedSize, size_t size)
        : mInput(compressed)
        , mInputSize(compressedSize)
        , mSize(size)
        , mLeft(size)
    {
        mInflating = inflateInit(&mZip) == Z_OK;
        mFailed = !mInflating;
        Restart();
    }
    ~DefStream()
    {
        if (mInflating)
            inflateEnd(&mZip);
    }
    DefStream(const DefStream&) = delete;
    DefStream& operator=(const DefStream&) = delete;

    // Back to the payload's first byte, for a second walk.
    bool Restart()
    {
        mLeft = mSize;
        mPos = 0;
        if (mInput == nullptr)
            return !mFailed;
        mEnd = 0;
        mEnded = false;
        if (!mFailed) {
            mFailed = inflateReset(&mZip) != Z_OK;
            mZip.next_in = const_cast<Bytef*>(mInput);
            mZip.avail_in = uInt(mInputSize);
        }
        return !mFailed;
    }

    size_t Left() const { return mLeft; }

    // n bytes in one piece, valid until the next take; n is a record image or less.
    const uint8_t* Take(size_t n)
    {
        if (n > mLeft)
            return nullptr;
        if (mEnd - mPos >= n) {
            const uint8_t* at = mData + mPos;
            mPos += n;
            mLeft -= n;
            return at;
        }
        mJoin.resize(n);
        return Read(mJoin.data(), n) ? mJoin.data() : nullptr;
    }

    bool Read(void* to, size_t n)
    {
        return Pull(n, [to](const uint8_t* at, size_t k, size_t done) {
            std::memcpy(static_cast<uint8_t*>(to) + done, at, k);
        });
    }

    bool Skip(size_t n)
    {
        return Pull(n, [](const uint8_t*, size_t, size_t) {});
    }

    // Grows with the bytes as they arrive, so a length the stream does not hold costs no more
    // than what it does hold.
    bool ReadText(std::string& text, size_t n)
    {
        text.clear();
        return Pull(n, [&text](const uint8_t* at, size_t k, size_t) {
            text.append(reinterpret_cast<const char*>(at), k);
        });
    }

    bool ReadU32(uint32_t& value)
    {
        const uint8_t* at = Take(4);
        if (at == nullptr)
            return false;
        value = LoadU32(at);
        return true;
    }

    // Everything stated was taken and the stream ends right there, its check sum sound.
    bool AtEnd()
    {
        if (mLeft != 0 || mFailed)
            return false;
        if (mInput == nullptr || mEnded)
            return true;
        uint8_t extra;
        mZip.next_out = &extra;
        mZip.avail_out = 1;
        const int status = inflate(&mZip, Z_NO_FLUSH);
        mEnded = status == Z_STREAM_END && mZip.avail_out == 1;
        return mEnded;
    }

private:
    template<typename Use> bool Pull(size_t n, Use use)
    {
        if (n > mLeft)
            return false;
        for (size_t done = 0; done < n;) {
            if (mPos == mEnd && !Refill())
                return false;
            const size_t k = std::min(n - done, mEnd - mPos);
            use(mData + mPos, k, done);
            mPos += k;
            mLeft -= k;
            done += k;
        }
        return true;
    }

    // The next window of the stream; never more than the header states in all.
    bool Refill()
    {
        if (mInput == nullptr || mFailed || mEnded)
            return false;
        if (!mWindow)
            mWindow = std::make_unique_for_overwrite<uint8_t[]>(kWindowSize);
        const size_t room = std::min(kWindowSize, size_t(mSize - mZip.total_out));
        mZip.next_out = mWindow.get();
        mZip.avail_out = uInt(room);
        int status;
        for (;;) {
            const uInt before = mZip.avail_in;
            status = inflate(&mZip, Z_NO_FLUSH);
            if (status == Z_STREAM_END)
                mEnded = true;
            if (status != Z_OK || mZip.avail_out < room)
                break;
            if (mZip.avail_in == before) {
                status = Z_DATA_ERROR; // no way forward: never spin
                break;
            }
        }
        mData = mWindow.get();
        mPos = 0;
        mEnd = room - mZip.avail_out;
        // Z_BUF_ERROR here is a file that ends inside the stream.
        mFailed = mEnd == 0 || (status != Z_OK && status != Z_STREAM_END);
        return !mFailed;
    }

    static constexpr size_t kWindowSize = 16 << 10;

    const uint8_t* mInput = nullptr; // the compressed bytes, or null for a payload in memory
    size_t mInputSize = 0;
    z_stream mZip{};
    bool mInflating = false;
    bool mEnded = false; // the stream's end was seen
    bool mFailed = false;
    const uint8_t* mData = nullptr;
    size_t mPos = 0, mEnd = 0; // the unread part of mData
    uint64_t mSize;            // as the header states
    size_t mLeft;
    std::vector<uint8_t> mJoin; // a take that spans two windows
    std::unique_ptr<uint8_t[]> mWindow;
};

// Where one definition's read stands: its stream, the block its arrays and tracks go to (null
// while sizing), and the read hook that serves its kind.
struct DefCursor {
    DefStream& mStream;
    DefBlock* mBlock = nullptr;
    const DefinitionReadHook* mHook = nullptr;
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

// A record's arrays are stored as their images' counts, with the data of every element's image
// ahead of any element's own out-of-line data; the counts wait in the arrays themselves.
void DefMapReadImage(const DefMap* map, const uint8_t* image, void* record)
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
        case DT_ARRAY:
            NativeField<DefinitionArrayDef>(record, *field) = {nullptr,
                                                               int32_t(LoadU32(stored + 4))};
            break;
        default:
            break;
        }
    }
}

size_t ArrayFieldCount(const DefMap* map)
{
    size_t count = 0;
    for (const DefField* field = map->mMapFields; field->mFieldName[0] != '\0'; ++field)
        count += field->mFieldType == DT_ARRAY;
    return count;
}

void AppendArrayCounts(const DefMap* map, const uint8_t* image, std::vector<int32_t>& counts)
{
    for (const DefField* field = map->mMapFields; field->mFieldName[0] != '\0'; ++field)
        if (field->mFieldType == DT_ARRAY)
            counts.push_back(int32_t(LoadU32(image + field->mFieldOffset + 4)));
}

bool DefMapReadRecord(DefCursor& cursor, const DefMap* map, void* record);

bool DefReadFromCacheString(DefCursor& cursor, const char*& text)
{
    uint32_t length;
    if (!cursor.mStream.ReadU32(length))
        return false;
    if (length == 0) {
        text = gDefinitionEmptyString;
        return true;
    }
    std::string stored;
    if (!cursor.mStream.ReadText(stored, length))
        return false;
    // Readers see the text up to its first zero byte, so that much is what is kept.
    text = InternString(stored.c_str(), strnlen(stored.c_str(), length));
    return true;
}

thread_local const DefinitionReadHook* tReadHook = nullptr;

// The hook alive on this thread when it serves reads of this kind of definition.
const DefinitionReadHook* HookFor(const DefMap* map)
{
    return tReadHook != nullptr && tReadHook->mDefinitionMap == map ? tReadHook : nullptr;
}

bool DefReadFromCacheArray(DefCursor& cursor, const DefField& field, void* record)
{
    const DefMap* element = static_cast<const DefMap*>(field.mExtraData);
    DefinitionArrayDef& array = NativeField<DefinitionArrayDef>(record, field);
    const int32_t count = array.mArrayCount;
    array.mArrayCount = 0;
    uint32_t elementSize;
    if (!cursor.mStream.ReadU32(elementSize) || elementSize != uint32_t(element->mDefSize))
        return false;
    if (count < 0 || size_t(count) * elementSize > cursor.mStream.Left())
        return false;
    if (count == 0)
        return true;
    const size_t bytes = size_t(count) * element->mNativeSize;
    char* data = static_cast<char*>(element->mOwnAllocation ? DefinitionAlloc(bytes)
                                                            : TakePiece(cursor, bytes));
    array.mArrayData = data;
    array.mArrayCount = count;
    for (int32_t i = 0; i < count; ++i) {
        const uint8_t* image = cursor.mStream.Take(elementSize);
        if (image == nullptr)
            return false;
        DefMapReadImage(element, image, data + size_t(i) * element->mNativeSize);
    }
    const DefinitionReadHook* hook =
        cursor.mHook && cursor.mHook->mElementMap == element ? cursor.mHook : nullptr;
    for (int32_t i = 0; i < count; ++i) {
        char* item = data + size_t(i) * element->mNativeSize;
        if (!DefMapReadRecord(cursor, element, item))
            return false;
        if (hook)
            hook->mRead(item, data);
    }
    return true;
}

bool DefReadFromCacheFloatTrack(DefCursor& cursor, FloatParameterTrack& track)
{
    uint32_t count;
    if (!cursor.mStream.ReadU32(count))
        return false;
    if (int32_t(count) < 1)
        return true;
    if (size_t(count) * kTrackNodeSize > cursor.mStream.Left())
        return false;
    auto* nodes = static_cast<FloatParameterTrackNode*>(
        TakePiece(cursor, size_t(count) * sizeof(FloatParameterTrackNode)));
    track.mNodes = nodes;
    track.mCountNodes = int32_t(count);
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* at = cursor.mStream.Take(kTrackNodeSize);
        if (at == nullptr)
            return false;
        nodes[i].mTime = LoadFloat(at);
        nodes[i].mLowValue = LoadFloat(at + 4);
        nodes[i].mHighValue = LoadFloat(at + 8);
        nodes[i].mCurveType = int32_t(LoadU32(at + 12));
        nodes[i].mDistribution = int32_t(LoadU32(at + 16));
    }
    return true;
}

bool DefReadFromCacheImage(DefCursor& cursor, Kova::Image*& image)
{
    uint32_t id;
    if (!cursor.mStream.ReadU32(id))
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
    std::string name;
    if (!cursor.mStream.ReadU32(length) || !cursor.mStream.ReadText(name, length))
        return false;
    if (length == 0)
        return true;
    return DefinitionLoadFont(font, name);
}

// The out-of-line data of a record whose image is read, field by field in schema order.
bool DefMapReadRecord(DefCursor& cursor, const DefMap* map, void* record)
{
    for (const DefField* field = map->mMapFields; field->mFieldName[0] != '\0'; ++field) {
        bool ok = true;
        switch (field->mFieldType) {
        case DT_STRING:
            ok = DefReadFromCacheString(cursor, NativeField<const char*>(record, *field));
            break;
        case DT_ARRAY:
            ok = DefReadFromCacheArray(cursor, *field, record);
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

// Whether records of this kind put arrays or tracks in the block below their own image.
bool HasPiecesBelow(const DefMap* map)
{
    for (const DefField* field = map->mMapFields; field->mFieldName[0] != '\0'; ++field) {
        if (field->mFieldType == DT_TRACK_FLOAT)
            return true;
        if (field->mFieldType == DT_ARRAY) {
            const DefMap* element = static_cast<const DefMap*>(field->mExtraData);
            if (!element->mOwnAllocation || HasPiecesBelow(element))
                return true;
        }
    }
    return false;
}

// The block of a record whose only pieces are its own arrays of elements without pieces (an
// animation: its tracks), from the counts in its image; false for a count the payload cannot
// hold.
bool DefMapBlockFromImage(const DefMap* map, const uint8_t* image, size_t left, size_t& bytes)
{
    for (const DefField* field = map->mMapFields; field->mFieldName[0] != '\0'; ++field) {
        if (field->mFieldType != DT_ARRAY)
            continue;
        const DefMap* element = static_cast<const DefMap*>(field->mExtraData);
        const int32_t count = int32_t(LoadU32(image + field->mFieldOffset + 4));
        if (count < 0 || size_t(count) * size_t(element->mDefSize) > left)
            return false;
        if (count > 0 && !element->mOwnAllocation)
            bytes += PieceSize(size_t(count) * element->mNativeSize);
    }
    return true;
}

bool BlockKnownFromImage(const DefMap* map)
{
    for (const DefField* field = map->mMapFields; field->mFieldName[0] != '\0'; ++field)
        if (field->mFieldType == DT_TRACK_FLOAT ||
            (field->mFieldType == DT_ARRAY &&
             HasPiecesBelow(static_cast<const DefMap*>(field->mExtraData))))
            return false;
    return true;
}

// Walks a record's out-of-line data as DefMapReadRecord does, adding up the block it needs; false
// where the reading would fail on the layout. counts: the record's array counts in schema order.
bool DefMapMeasureRecord(DefStream& stream, const DefMap* map, const int32_t* counts, size_t& bytes)
{
    for (const DefField* field = map->mMapFields; field->mFieldName[0] != '\0'; ++field) {
        uint32_t value;
        switch (field->mFieldType) {
        case DT_STRING:
        case DT_FONT:
            if (!stream.ReadU32(value) || !stream.Skip(value))
                return false;
            break;
        case DT_IMAGE:
            if (!stream.ReadU32(value))
                return false;
            break;
        case DT_TRACK_FLOAT:
            if (!stream.ReadU32(value))
                return false;
            if (int32_t(value) >= 1) {
                if (!stream.Skip(size_t(value) * kTrackNodeSize))
                    return false;
                bytes += PieceSize(size_t(value) * sizeof(FloatParameterTrackNode));
            }
            break;
        case DT_ARRAY: {
            const DefMap* element = static_cast<const DefMap*>(field->mExtraData);
            const int32_t count = *counts++;
            if (!stream.ReadU32(value) || value != uint32_t(element->mDefSize) || count < 0 ||
                size_t(count) * value > stream.Left())
                return false;
            if (count == 0)
                break;
            if (!element->mOwnAllocation)
                bytes += PieceSize(size_t(count) * element->mNativeSize);
            std::vector<int32_t> inner;
            for (int32_t i = 0; i < count; ++i) {
                const uint8_t* image = stream.Take(value);
                if (image == nullptr)
                    return false;
                AppendArrayCounts(element, image, inner);
            }
            const size_t perElement = ArrayFieldCount(element);
            for (int32_t i = 0; i < count; ++i)
                if (!DefMapMeasureRecord(stream, element, inner.data() + size_t(i) * perElement,
                                         bytes))
                    return false;
            break;
        }
        default:
            break;
        }
    }
    return true;
}

// Reads one definition from its payload's first byte: the hash, the image, then the rest, into
// one block sized before anything is put in it.
bool DefinitionReadStream(DefStream& stream, const DefMap* map, void* definition,
                          const DefinitionReadHook* hook)
{
    uint32_t stored = 0;
    if (!stream.ReadU32(stored) || stored != DefinitionCalcHash(map))
        return false;
    const uint8_t* taken = stream.Take(size_t(map->mDefSize));
    if (taken == nullptr)
        return false;
    const std::vector<uint8_t> image(taken, taken + map->mDefSize);
    size_t bytes = 0;
    if (BlockKnownFromImage(map)) {
        if (!DefMapBlockFromImage(map, image.data(), stream.Left(), bytes))
            return false;
    } else {
        // Nested arrays and tracks are sized by a walk of their own before the reading walk, so
        // the stream inflates twice: only small definitions are laid out so (particles and
        // trails, 150 KB of payloads in all, against the animations' 113 MiB).
        std::vector<int32_t> counts;
        AppendArrayCounts(map, image.data(), counts);
        if (!DefMapMeasureRecord(stream, map, counts.data(), bytes) || !stream.AtEnd() ||
            !stream.Restart() || !stream.Skip(4 + size_t(map->mDefSize)))
            return false;
    }
    DefCursor cursor{stream, nullptr, hook};
    DefBlock block{nullptr, bytes, 0, 0};
    DefBlockSet& set = Blocks();
    if (bytes > 0) {
        block.mBase = static_cast<char*>(DefinitionAlloc(bytes));
        std::lock_guard<std::mutex> hold(set.mLock);
        cursor.mBlock = &set.mBlocks.emplace(block.mBase, block).first->second;
    }
    DefMapReadImage(map, image.data(), definition);
    const bool ok = DefMapReadRecord(cursor, map, definition) && stream.AtEnd();
    if (bytes > 0) {
        std::lock_guard<std::mutex> hold(set.mLock);
        if (cursor.mBlock->mPieces == 0) {
            DefinitionFree(block.mBase);
            set.mBlocks.erase(block.mBase);
        }
    }
    return ok;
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

// The stated payload size of a whole compiled file's header, or 0 when it is not one.
size_t CompiledPayloadSize(const void* fileData, size_t fileSize)
{
    const uint8_t* bytes = static_cast<const uint8_t*>(fileData);
    if (fileSize <= 8 || LoadU32(bytes) != kDefinitionMagic)
        return 0;
    const uint64_t size = LoadU32(bytes + 4);
    if (size > INT_MAX || size > uint64_t(fileSize - 8) * Kova::kMaxInflateRatio + 64)
        return 0;
    return size_t(size);
}

} // namespace

void* DefinitionUncompressCompiledBuffer(const void* fileData, size_t fileSize, size_t* payloadSize)
{
    *payloadSize = 0;
    const size_t size = CompiledPayloadSize(fileData, fileSize);
    if (size == 0)
        return nullptr;
    DefStream stream(static_cast<const uint8_t*>(fileData) + 8, fileSize - 8, size);
    void* payload = DefinitionAlloc(size);
    if (!stream.Read(payload, size) || !stream.AtEnd()) {
        DefinitionFree(payload);
        return nullptr;
    }
    *payloadSize = size;
    return payload;
}

bool DefinitionReadPayload(const void* payload, size_t payloadSize, const DefMap* map,
                           void* definition)
{
    DefStream stream(static_cast<const uint8_t*>(payload), payloadSize);
    return DefinitionReadStream(stream, map, definition, HookFor(map));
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
    const size_t size = ok ? CompiledPayloadSize(bytes.data(), bytes.size()) : 0;
    if (size == 0)
        return false;
    // The records are read as the payload inflates: an animation's payload is megabytes that
    // would live only while its record is read.
    DefStream stream(bytes.data() + 8, bytes.size() - 8, size);
    const DefinitionReadHook* hook = HookFor(map);
    ok = DefinitionReadStream(stream, map, definition, hook);
    if (!ok) {
        if (hook)
            hook->mUndo(definition);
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
