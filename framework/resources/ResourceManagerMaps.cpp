// The reader of the five binary resource maps, which fill the registry at start-up. The files are
// untrusted: every read is bounded by the file, and a record cut short ends the file's reading.
#include <cstdio>
#include <cstring>
#include <vector>

#include "framework/app/KovaAppBase.h"
#include "framework/ios/PlatformServices.h"
#include "framework/resources/ResourceManager.h"
#include "platform/Log.h"

namespace Kova {

namespace {

// Loads binary resource maps into the manager's registry. ReadAllMaps names the files, ReadRes
// loads one file into memory and walks its records, and MapCursor decodes the fields while the
// payload functions fix their order for each kind. A failed read is not checked field by field:
// the cursor remembers it and yields zeros, and ReadRes looks at Ok() before it keeps a record.
// Atlases must be loaded before atlas entries, because entries look up their parent by id.
constexpr uint32_t kRecordMagic = 0xFFAABBCC;
// No map of the game comes near this; a larger file is not read at all.
constexpr long kMaxMapBytes = 64L << 20;
// A string field keeps at most this many bytes.
constexpr size_t kMaxStringBytes = 255;

// Little-endian fields of an in-memory map file; once a read runs past the end, every further
// read fails too.
class MapCursor {
public:
    // Keeps a reference and no copy, so the byte vector must outlive the cursor and must not be
    // resized while it is in use.
    explicit MapCursor(const std::vector<uint8_t>& bytes)
        : mBytes(bytes)
    {
    }

    bool Ok() const { return mOk; }

    bool Bytes(void* out, size_t count)
    {
        // mPos never exceeds the size, so the subtraction cannot wrap, whereas mPos + count could
        // overflow for a huge count. A refused read leaves both out and mPos untouched.
        if (!mOk || count > mBytes.size() - mPos) {
            mOk = false;
            return false;
        }
        if (count)
            std::memcpy(out, mBytes.data() + mPos, count);
        mPos += count;
        return true;
    }

    bool Skip(size_t count)
    {
        if (!mOk || count > mBytes.size() - mPos)
            return mOk = false;
        mPos += count;
        return true;
    }

    size_t Remaining() const { return mBytes.size() - mPos; }

    uint32_t U32()
    {
        // The zeros are the result of a failed read, since Bytes then writes nothing.
        uint8_t b[4] = {0, 0, 0, 0};
        Bytes(b, 4);
        // Assembled by shifts, so the result does not depend on the host's byte order: the bytes
        // CC BB AA FF give 0xFFAABBCC. The casts come first because a byte shifted by 24 as a
        // signed int could run into the sign bit.
        return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    }
    int32_t I32() { return int32_t(U32()); }
    uint16_t U16()
    {
        uint8_t b[2] = {0, 0};
        Bytes(b, 2);
        return uint16_t(b[0] | b[1] << 8);
    }
    bool Flag()
    {
        uint8_t b = 0;
        Bytes(&b, 1);
        return b != 0;
    }
    double F64()
    {
        // Read in a statement of its own because the operands of | have no fixed order of
        // evaluation; in one expression the two halves could be swapped.
        const uint64_t low = U32();
        const uint64_t bits = low | uint64_t(U32()) << 32;
        double value;
        std::memcpy(&value, &bits, sizeof(value));
        return value;
    }

    // A 16-bit byte count and the bytes; kept up to the first zero byte and to 255 bytes, the
    // rest of the field consumed.
    std::string String()
    {
        // Example: a count of 300 with 400 bytes left keeps 255 bytes and advances by 300. If only
        // 100 are left, those 100 are returned, but Skip fails and marks the cursor, so the caller
        // drops the record.
        const size_t count = U16();
        const size_t remaining = mOk ? mBytes.size() - mPos : 0;
        const size_t kept = std::min({count, kMaxStringBytes, remaining});
        std::string text(reinterpret_cast<const char*>(mBytes.data() + (mOk ? mPos : 0)), kept);
        Skip(count);
        const size_t zero = text.find('\0');
        if (zero != std::string::npos)
            text.resize(zero);
        return text;
    }

    std::vector<int32_t> List()
    {
        const uint32_t count = U32();
        std::vector<int32_t> values;
        // Checked before reserve, so that a damaged count cannot request a huge allocation: 1000
        // values with 40 bytes left are refused, as only 10 fit. Dividing the remainder avoids the
        // overflow that count * 4 could have.
        if (!mOk || count > Remaining() / 4) {
            mOk = false;
            return values;
        }
        values.reserve(count);
        for (uint32_t i = 0; i < count; ++i)
            values.push_back(I32());
        return values;
    }

private:
    const std::vector<uint8_t>& mBytes;
    size_t mPos = 0;
    bool mOk = true;
};

// Returns false on any failed step, and the buffer may then hold partial data that the caller must
// not use. An empty file counts as read.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>* bytes)
{
    FILE* f = fopen(path.c_str(), "rb");
    if (!f)
        return false;
    bool ok = fseek(f, 0, SEEK_END) == 0;
    const long size = ok ? ftell(f) : -1;
    // The size limit is tested before the buffer is allocated. A failed seek or ftell shows up as
    // -1 and is refused here too.
    ok = ok && size >= 0 && size <= kMaxMapBytes && fseek(f, 0, SEEK_SET) == 0;
    if (ok) {
        bytes->resize(size_t(size));
        ok = fread(bytes->data(), 1, bytes->size(), f) == bytes->size();
    }
    fclose(f);
    return ok;
}

void PrintMapError(const char* format, const std::string& id)
{
    // The format must take exactly one string. The finished text is printed through "%s", so a
    // percent sign in an id is not interpreted a second time.
    platform::Print(platform::LogStream::Out, "%s", StrFormat(format, id.c_str()).c_str());
}

// The order of the reads is the file's layout, so statements and flag entries cannot be
// rearranged. Atlas records share this layout.
void ReadImagePayload(MapCursor& in, ResourceManager::ImageRes* res)
{
    res->mAlphaImagePath = in.String();
    res->mAlphaGridPath = in.String();
    res->mVariant = in.String();
    bool* flags[] = {&res->mUseAlpha,       &res->mUsePalette,   &res->mFormatRGBA4444,
                     &res->mFormatRGBA8888, &res->mFormatRGB565, &res->mFormatRGBA5551,
                     &res->mDDSurface,      &res->mNoBits,       &res->mMinSubdivide};
    for (bool* flag : flags)
        *flag = in.Flag();
    res->mRows = in.I32();
    res->mCols = in.I32();
    res->mAlphaColor = in.U32();
    res->mAnimInfo.mAnimType = in.I32();
    res->mAnimInfo.mFrameDelay = in.I32();
    res->mAnimInfo.mNumCels = in.I32();
    // These 24 bytes are consumed without being kept; without the skip, mTotalAnimTime would be
    // read from the wrong place.
    in.Skip(24);
    res->mAnimInfo.mTotalAnimTime = in.I32();
}

void ReadSoundPayload(MapCursor& in, ResourceManager::SoundRes* res)
{
    res->mSoundId = in.I32();
    res->mVolume = in.F64();
    res->mPanning = in.I32();
}

void ReadFontPayload(MapCursor& in, ResourceManager::FontRes* res)
{
    res->mImagePath = in.String();
    res->mTags = in.String();
    bool* flags[] = {&res->mSysFont, &res->mBold, &res->mItalic, &res->mUnderline, &res->mShadow};
    for (bool* flag : flags)
        *flag = in.Flag();
    res->mSize = in.I32();
}

// The parent atlas id follows this payload in the file. ReadRes reads it, because resolving it
// needs the manager's atlas map.
void ReadAtlasImagePayload(MapCursor& in, ResourceManager::AtlasImageRes* res)
{
    int32_t* fields[] = {&res->mX,          &res->mY,       &res->mWidth,    &res->mHeight,
                         &res->mRows,       &res->mCols,    &res->mAnimType, &res->mFrameDelay,
                         &res->mBeginDelay, &res->mEndDelay};
    for (int32_t* field : fields)
        *field = in.I32();
    res->mPerFrameDelay = in.List();
    res->mFrameMap = in.List();
}

} // namespace

void ResourceManager::ReadAllMaps()
{
    // The order matters: atlasMap.dat comes before atlasImageMap.dat, so that the parents are
    // registered when the entries look for them.
    const std::pair<const char*, ResMap*> files[] = {
        {"imageMap.dat", &mImageMap},
        {"soundMap.dat", &mSoundMap},
        {"fontMap.dat", &mFontMap},
        {"atlasMap.dat", &mAtlasMap},
        {"atlasImageMap.dat", &mAtlasImageMap},
    };
    for (const auto& [name, map] : files)
        ReadRes(*map, GetResourceDir("data_res/" + KovaAppBase::mResPathPrefix + name));
}

// Reads one map file. A missing file is skipped silently, as is the case without an app. Records
// are decoded by the type they state rather than by the map's own, so that a misplaced one is
// consumed in full and the next starts at the right byte.
void ResourceManager::ReadRes(ResMap& map, const std::string& path)
{
    if (path.empty() || !mApp || !mApp->FileExists(path))
        return;
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, &bytes)) {
        platform::Log(platform::LogLevel::Error, "resource map %s could not be read", path.c_str());
        return;
    }

    // Each file holds records of its own kind only.
    int32_t expected = -1;
    if (&map == &mImageMap)
        expected = ResType_Image;
    else if (&map == &mSoundMap)
        expected = ResType_Sound;
    else if (&map == &mFontMap)
        expected = ResType_Font;
    else if (&map == &mAtlasMap)
        expected = ResType_Atlas;
    else if (&map == &mAtlasImageMap)
        expected = ResType_AtlasImage;

    MapCursor in(bytes);
    const int32_t count = in.I32();
    // A zero or negative count reads nothing. A count larger than the file holds ends at the first
    // failed read.
    for (int32_t i = 0; i < count && in.Ok(); ++i) {
        const int32_t type = in.I32();
        std::string id = in.String();
        std::string group = in.String();
        std::string resPath = in.String();
        const bool fromProgram = in.Flag();

        BaseRes* res = nullptr;
        bool countsFit = true;
        switch (type) {
        case ResType_Image:
        case ResType_Atlas: {
            ImageRes* image = type == ResType_Image ? new ImageRes() : new AtlasRes();
            ReadImagePayload(in, image);
            // Image records carry no per-frame lists in this format, hence the two zeros; the
            // stored cel count is checked separately for that reason.
            countsFit = AnimInfo::CountsFit(image->mRows, image->mCols, 0, 0) &&
                        image->mAnimInfo.mNumCels <= AnimInfo::kMaxFrames;
            res = image;
            break;
        }
        case ResType_Sound: {
            auto* sound = new SoundRes();
            ReadSoundPayload(in, sound);
            res = sound;
            break;
        }
        case ResType_Font: {
            auto* font = new FontRes();
            ReadFontPayload(in, font);
            res = font;
            break;
        }
        case ResType_AtlasImage: {
            auto* entry = new AtlasImageRes();
            ReadAtlasImagePayload(in, entry);
            countsFit = AnimInfo::CountsFit(entry->mRows, entry->mCols,
                                            entry->mPerFrameDelay.size(), entry->mFrameMap.size());
            // Read even when the counts do not fit, since the cursor has to stand at the magic
            // value afterwards.
            const std::string parent = in.String();
            if (in.Ok() && countsFit) {
                auto it = mAtlasMap.find(parent);
                // The cast gives null if the id is registered with another type, and that is
                // reported in the same way as a missing parent. The entry itself is still kept.
                entry->mParentAtlas =
                    it == mAtlasMap.end() ? nullptr : dynamic_cast<AtlasRes*>(it->second);
                if (entry->mParentAtlas)
                    entry->mParentAtlas->mAtlasImages.push_back(entry);
                else
                    PrintMapError("ERROR: no parent Atlas for res %s: \n", id);
            }
            res = entry;
            break;
        }
        default:
            continue; // no payload and no magic: the next record starts after the flag
        }
        // id and group are moved from here, so the messages below use res->mId.
        res->mId = std::move(id);
        res->mGroup = std::move(group);
        res->mPath = std::move(resPath);
        res->mFromProgram = fromProgram;

        const uint32_t magic = in.U32();
        // A wrong value alone is only reported; the record is dropped for the reasons tested
        // further down.
        if (!in.Ok() || magic != kRecordMagic)
            PrintMapError("___________ERROR: magic not read correctly %s: \n", res->mId);
        if (in.Ok() && !countsFit)
            Fail(std::string(AnimInfo::kTooManyCelsText) + " (" + res->mId + ")");
        if (!in.Ok() || !countsFit || (expected >= 0 && type != expected)) {
            // A record cut short by the end of the file, one that belongs in another map, or one
            // whose animation counts are out of bounds.
            if (in.Ok() && countsFit)
                platform::Log(platform::LogLevel::Warning,
                              "resource map %s: record %s of type %d dropped from a map of type %d",
                              path.c_str(), res->mId.c_str(), type, expected);
            // The entry may already be linked into its atlas. Without this, deleting it would
            // leave a dangling pointer in the parent's list.
            if (auto* entry = dynamic_cast<AtlasImageRes*>(res); entry && entry->mParentAtlas)
                std::erase(entry->mParentAtlas->mAtlasImages, entry);
            delete res;
            continue;
        }
        InsertToMap(map, res);
    }
    if (!in.Ok())
        platform::Log(platform::LogLevel::Error, "resource map %s ends inside a record",
                      path.c_str());
}

} // namespace Kova
