// The binary font form (".dat") and legacy fonts made from one image and a width table.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "framework/app/KovaAppBase.h"
#include "framework/graphics/ReadTrace.h"
#include "framework/text/FontData.h"
#include "platform/Log.h"

namespace Kova {

namespace {

// Reads a binary font into layers and tables, or builds a one-layer font from an image and a text
// table of widths. LoadBinary takes the whole file into memory, and ReadBinary then walks it
// through a bounded reader: magic number, default size, character map, layers, and the magic
// number again. Fields must be read in exactly the order they are stored, since nothing in the
// data labels them. Tables are sorted after reading for the lookups. Both loaders set mInitialized
// at the very end, so a load that stops part-way is not taken for a finished one.
constexpr uint32_t kFontMagic = 0xFF0000BB;
// Far above any real font; a larger file is refused before it is read.
constexpr long kMaxBinaryFontSize = 64L << 20;

// Bounded little-endian reads over the whole file; every read fails once the data runs out.
class FontReader {
public:
    explicit FontReader(std::vector<unsigned char>&& data)
        : mData(std::move(data))
    {
    }

    // mPos moves forward only after a bounds check, so it stays within the data and the unsigned
    // subtraction cannot wrap.
    size_t Remaining() const { return mData.size() - mPos; }
    bool Bytes(void* out, size_t n)
    {
        // Comparing with what is left avoids the sum mPos + n, which could overflow. A refused
        // read moves nothing and leaves out untouched.
        if (n > Remaining())
            return false;
        std::copy_n(mData.data() + mPos, n, static_cast<unsigned char*>(out));
        mPos += n;
        return true;
    }
    bool U16(uint16_t* v)
    {
        // Low byte first: the bytes 34 12 in hexadecimal give 0x1234, whatever the byte order of
        // the machine.
        unsigned char b[2];
        if (!Bytes(b, 2))
            return false;
        *v = static_cast<uint16_t>(b[0] | (b[1] << 8));
        return true;
    }
    bool U32(uint32_t* v)
    {
        // Each byte is widened before its shift, because a set top bit shifted by 24 in a signed
        // int would not fit.
        unsigned char b[4];
        if (!Bytes(b, 4))
            return false;
        *v = static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
             (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
        return true;
    }
    bool I32(int32_t* v)
    {
        // The bits are taken over as two's complement, so four bytes of 0xFF read as -1.
        uint32_t u;
        if (!U32(&u))
            return false;
        *v = static_cast<int32_t>(u);
        return true;
    }
    bool String(std::string* s)
    {
        uint16_t length;
        // The length field has two bytes, but a string longer than 255 marks the data as bad. The
        // length is also checked against the bytes left before the text is copied.
        if (!U16(&length) || length > 255 || length > Remaining())
            return false;
        s->assign(reinterpret_cast<const char*>(mData.data() + mPos), length);
        mPos += length;
        return true;
    }
    // Appends to the vector; strings read before a failure stay in it.
    bool StringVector(std::vector<std::string>* strings)
    {
        uint16_t count;
        if (!U16(&count))
            return false;
        for (uint16_t i = 0; i < count; ++i) {
            std::string s;
            if (!String(&s))
                return false;
            strings->push_back(s);
        }
        return true;
    }
    bool Color4(Color* c)
    {
        return I32(&c->mRed) && I32(&c->mGreen) && I32(&c->mBlue) && I32(&c->mAlpha);
    }

private:
    std::vector<unsigned char> mData;
    size_t mPos = 0;
};

bool ReadFile(const std::string& path, std::vector<unsigned char>* data)
{
    FILE* f = fopen(path.c_str(), "rb");
    if (!f)
        return false;
    bool ok = fseek(f, 0, SEEK_END) == 0;
    // A failed seek or ftell leaves -1 here, which the size test below rejects, so resize gets no
    // negative size.
    long size = ok ? ftell(f) : -1;
    ok = ok && size >= 0 && size <= kMaxBinaryFontSize && fseek(f, 0, SEEK_SET) == 0;
    if (ok) {
        data->resize(static_cast<size_t>(size));
        // A short read counts as failure. An empty file passes here with zero bytes and is refused
        // later, when the magic number cannot be read.
        ok = fread(data->data(), 1, data->size(), f) == data->size();
    }
    fclose(f);
    return ok;
}

bool ReadCharRecords(FontReader& in, std::vector<CharData>* records)
{
    uint16_t count;
    // A record takes 36 bytes: two 16-bit values and eight 32-bit ones. Testing the count first
    // keeps a damaged file from causing a large allocation for records it does not hold.
    if (!in.U16(&count) || static_cast<size_t>(count) * 36 > in.Remaining())
        return false;
    records->resize(count);
    for (CharData& r : *records) {
        // The padding has to be read although its value is dropped, or the fields after it would
        // be two bytes out of step.
        uint16_t ch, pad;
        if (!in.U16(&ch) || !in.U16(&pad) || !in.I32(&r.mImageRect.mX) ||
            !in.I32(&r.mImageRect.mY) || !in.I32(&r.mImageRect.mWidth) ||
            !in.I32(&r.mImageRect.mHeight) || !in.I32(&r.mOffset.mX) || !in.I32(&r.mOffset.mY) ||
            !in.I32(&r.mWidth) || !in.I32(&r.mOrder))
            return false;
        r.mChar = ch;
    }
    // The lookups search by halves; a file written out of order is put in order.
    std::stable_sort(records->begin(), records->end(), CompareCharData);
    return true;
}

bool ReadKerning(FontReader& in, std::vector<KernPair>* pairs)
{
    // A pair takes 8 bytes: a 32-bit key, a 16-bit offset and 16 bits of padding. The count is
    // checked against the data before the table is sized.
    uint16_t count;
    if (!in.U16(&count) || static_cast<size_t>(count) * 8 > in.Remaining())
        return false;
    pairs->resize(count);
    for (KernPair& k : *pairs) {
        uint16_t offset, pad;
        if (!in.U32(&k.mKey) || !in.U16(&offset) || !in.U16(&pad))
            return false;
        // Restores the sign: 0xFFFE becomes -2, which moves the glyph closer.
        k.mOffset = static_cast<int16_t>(offset);
    }
    std::stable_sort(pairs->begin(), pairs->end(), CompareKerningPairs);
    return true;
}

bool ReadLayer(FontReader& in, FontData* font, KovaAppBase* app, FontLayer* layer)
{
    if (!in.String(&layer->mLayerName))
        return false;
    // The map keeps the address of the layer, so the layer must already be in its final place in
    // the list. A later layer of the same name takes over the entry.
    font->mFontLayerMap[layer->mLayerName] = layer;
    std::string imageName;
    if (!in.StringVector(&layer->mRequiredTags) || !in.StringVector(&layer->mExcludedTags) ||
        !ReadCharRecords(in, &layer->mCharData) || !ReadKerning(in, &layer->mKerningData) ||
        !in.Color4(&layer->mColorMult) || !in.Color4(&layer->mColorAdd) || !in.String(&imageName))
        return false;
    // Image names are relative to the bundle; one that would leave it marks a bad file.
    if (!imageName.empty() && !IsContainedFontPath(imageName))
        return false;
    if (!imageName.empty()) {
        layer->mImageFileName = GetResourceDir() + imageName;
        // Without an app the layer still records its file name but gets no image.
        if (app) {
            bool isNew = false;
            layer->mImage =
                app->GetSharedImage(layer->mImageFileName, PixelFormat_RGBA4444, "", &isNew);
        }
    }
    // The last field is a single byte, unlike the 32-bit integers before it; a non-zero value
    // turns alpha correction on.
    unsigned char alpha;
    if (!in.I32(&layer->mDrawMode) || !in.I32(&layer->mOffset.mX) || !in.I32(&layer->mOffset.mY) ||
        !in.I32(&layer->mSpacing) || !in.I32(&layer->mMinPointSize) ||
        !in.I32(&layer->mMaxPointSize) || !in.I32(&layer->mPointSize) || !in.I32(&layer->mAscent) ||
        !in.I32(&layer->mAscentPadding) || !in.I32(&layer->mHeight) ||
        !in.I32(&layer->mDefaultHeight) || !in.I32(&layer->mLineSpacingOffset) ||
        !in.I32(&layer->mBaseOrder) || !in.Bytes(&alpha, 1))
        return false;
    layer->mUseAlphaCorrection = alpha != 0;
    return true;
}

} // namespace

bool FontData::LoadBinary(KovaAppBase* app, const std::string& path)
{
    // Cleared first, so that a failure on any path below leaves the font marked as not loaded.
    mInitialized = false;
    std::vector<unsigned char> bytes;
    if (!ReadFile(path, &bytes)) {
        platform::Log(platform::LogLevel::Warning, "font %s not loaded: it cannot be read whole",
                      path.c_str());
        return false;
    }
    // ReadBinary reports nothing itself; this one message covers every way in which the contents
    // can be refused.
    if (!ReadBinary(app, std::move(bytes))) {
        platform::Log(platform::LogLevel::Warning,
                      "font %s not loaded: damaged or not a binary font", path.c_str());
        return false;
    }
    TraceRead(ReadKind::BinaryFont, path);
    return true;
}

bool FontData::ReadBinary(KovaAppBase* app, std::vector<unsigned char> bytes)
{
    FontReader in(std::move(bytes));
    uint32_t magic;
    int32_t mapCount;
    // The sign is tested before the cast, since a negative count would turn into a huge size. A
    // mapping takes 4 bytes, so the count must also fit in the data left.
    if (!in.U32(&magic) || magic != kFontMagic || !in.I32(&mDefaultPointSize) ||
        !in.I32(&mapCount) || mapCount < 0 || static_cast<size_t>(mapCount) * 4 > in.Remaining())
        return false;
    mCharMap.assign(static_cast<size_t>(mapCount), CharMapping());
    for (CharMapping& m : mCharMap)
        if (!in.U16(&m.mSrcChar) || !in.U16(&m.mDestChar))
            return false;
    std::stable_sort(mCharMap.begin(), mCharMap.end(), CompareCharMap);

    uint16_t layerCount;
    if (!in.U16(&layerCount))
        return false;
    // The count is read as signed: 0xFFFF means -1 and gives no layers.
    int layers = static_cast<int16_t>(layerCount);
    for (int i = 0; i < layers; ++i) {
        // The layer goes into the list before it is filled, because ReadLayer stores its address
        // in the layer map.
        mFontLayerList.push_back(FontLayer(this));
        if (!ReadLayer(in, this, app, &mFontLayerList.back()))
            return false;
    }
    // The closing magic number shows that the reads stayed in step with the data. Bytes after it
    // are not looked at.
    mInitialized = in.U32(&magic) && magic == kFontMagic;
    return mInitialized;
}

bool FontData::LoadLegacy(Image* image, const std::string& path)
{
    if (mInitialized)
        return false;
    mFontLayerList.push_back(FontLayer(this));
    FontLayer& layer = mFontLayerList.back();
    layer.mLayerName = "MAIN";
    mFontLayerMap["MAIN"] = &layer;
    layer.mExternalImage = image;
    int imageHeight = image ? image->GetHeight() : 0;
    // The image height serves as default height and as ascent; the second number of the table,
    // when present, replaces the ascent.
    layer.mDefaultHeight = imageHeight;
    layer.mAscent = imageHeight;

    FILE* f = fopen(path.c_str(), "r");
    if (!f) {
        platform::Log(platform::LogLevel::Warning, "font table %s not loaded: it cannot be opened",
                      path.c_str());
        return false;
    }
    mSourceFile = path;
    int spaceWidth = 0, ascent = layer.mAscent;
    // Two optional numbers open the table: the width of the space, then the ascent. got tells
    // below which of them were really there.
    int got = fscanf(f, "%d%d", &spaceWidth, &ascent);
    // The table is read once for its characters, so that their records exist before the
    // values are stored.
    std::vector<std::pair<unsigned char, int>> entries;
    while (entries.size() < kMaxFontRecords - 1) {
        // Two bytes, because %1s stores one character and a terminator. It skips white space, so
        // the table cannot list a space, whose width comes from the first number instead.
        char ch[2] = {0, 0};
        int width = 0;
        // One converted field is enough: a character with no number after it is kept with width 0.
        // End of file gives a negative result and ends the loop.
        if (fscanf(f, "%1s%d", ch, &width) < 1 || ch[0] == 0)
            break;
        entries.emplace_back(static_cast<unsigned char>(ch[0]), width);
    }
    fclose(f);

    std::vector<KovaString> chars;
    for (const auto& e : entries)
        chars.push_back(KovaString(1, static_cast<wchar_t>(e.first)));
    layer.SetLayerCharacterMap(chars);
    // The pointer needs no test: the layer was empty before the call above, so its space record
    // has just been made.
    if (got >= 1)
        layer.GetCharData(L' ')->mWidth = spaceWidth;
    if (got >= 2)
        layer.mAscent = ascent;
    // x is the left edge of the next glyph in a single row: widths 10 and 12 place the glyphs at 0
    // and 10. A character listed twice uses up room twice, and its record keeps the later place.
    int x = 0;
    for (const auto& e : entries) {
        if (CharData* record = layer.GetCharData(e.first)) {
            record->mImageRect = TRect<int>(x, 0, e.second, imageHeight);
            record->mWidth = e.second;
        }
        // Widths whose sum leaves the integers make no row of glyphs: the table is refused.
        if (__builtin_add_overflow(x, e.second, &x)) {
            platform::Log(platform::LogLevel::Warning,
                          "font table %s not loaded: its widths add up beyond %d", path.c_str(),
                          INT32_MAX);
            return false;
        }
    }

    // Letters present in one case only are drawn for both.
    std::vector<CharMapping> upper, lower;
    // A font with 'A' but no 'a' gets a mapping from 'a' to 'A', and the reverse. Letters with
    // both cases or neither get no mapping, so MapChar returns them unchanged.
    for (int c = 'a'; c <= 'z'; ++c) {
        int C = c - 'a' + 'A';
        bool hasLower = layer.GetCharData(c) != nullptr, hasUpper = layer.GetCharData(C) != nullptr;
        if (hasLower && !hasUpper)
            upper.push_back(CharMapping{static_cast<uint16_t>(C), static_cast<uint16_t>(c)});
        if (hasUpper && !hasLower)
            lower.push_back(CharMapping{static_cast<uint16_t>(c), static_cast<uint16_t>(C)});
    }
    if (!upper.empty() || !lower.empty()) {
        mCharMap = upper;
        mCharMap.insert(mCharMap.end(), lower.begin(), lower.end());
        std::stable_sort(mCharMap.begin(), mCharMap.end(), CompareCharMap);
    }
    mInitialized = true;
    return true;
}

} // namespace Kova
