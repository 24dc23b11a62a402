// GIF reader (GIF87a/GIF89a): decodes the first image of the file with its LZW data.
#include "framework/graphics/ImageReaders.h"

#include <cstring>
#include <memory>

namespace ImageLib {

namespace {

// Decodes one picture: GetGIFImage opens the file, ReadGif walks the header, colour tables and
// extension blocks up to the first image descriptor, and DecodeImage unpacks the LZW codes into
// pixels. GifFile serves both, first as plain bytes and then, through DataByte, as the contents of
// sub-blocks; all of it shares one file position, so calls must follow the file's order. RowOrder
// tells the decoder which row to fill next. Data that stops early discards the whole picture.
constexpr int kMaxCodes = 4096;
constexpr int kStackSize = kMaxCodes + 1;
constexpr uint32_t kMissingColour = 0xFF000000; // indexes the colour table does not define

// Reads the file through the sub-block structure of the image data.
class GifFile {
public:
    explicit GifFile(FILE* file)
        : mFile(file)
    {
    }

    int Byte() { return fgetc(mFile); }
    bool Read(void* out, size_t n) { return fread(out, 1, n, mFile) == n; }
    int U16()
    {
        const int lo = Byte();
        const int hi = Byte();
        return lo < 0 || hi < 0 ? -1 : lo | hi << 8;
    }

    // Reads a colour table of 2^((flags & 7) + 1) entries into table (256 entries).
    bool ReadColourTable(int flags, uint32_t* table)
    {
        // Flag bits 0 give 2 entries and bits 7 give 256, so the buffer below fits every case.
        const int count = 1 << ((flags & 7) + 1);
        uint8_t rgb[256 * 3];
        if (!Read(rgb, size_t(count) * 3))
            return false;
        // All 256 entries are written, so any byte-sized index finds a colour and nothing remains
        // of an earlier table.
        for (int i = 0; i < 256; ++i)
            table[i] = i < count
                           ? rgb[i * 3] | rgb[i * 3 + 1] << 8 | rgb[i * 3 + 2] << 16 | 0xFFu << 24
                           : kMissingColour;
        return true;
    }

    // Skips a chain of data sub-blocks; the first block's bytes go to first (up to 256).
    bool SkipSubBlocks(uint8_t* first, int* firstSize)
    {
        // A chain that starts with its terminator leaves firstSize untouched, so the caller must
        // preset it.
        bool isFirst = true;
        for (;;) {
            const int size = Byte();
            if (size < 0)
                return false;
            if (size == 0)
                return true;
            uint8_t block[256];
            if (!Read(block, size_t(size)))
                return false;
            if (isFirst && first) {
                memcpy(first, block, size_t(size));
                *firstSize = size;
            }
            isFirst = false;
        }
    }

    // Next byte of the image data; -1 when the data (or the file) has ended.
    int DataByte()
    {
        // Both counters start at 0, so the first call already fetches a block.
        if (mPending == mBlockSize) {
            if (mDataEnded)
                return -1;
            // Size 0 is the chain's terminator and -1 the end of the file; both end the data for
            // good, so later calls read nothing past it.
            const int size = Byte();
            if (size <= 0 || !Read(mBlock, size_t(size))) {
                mDataEnded = true;
                return -1;
            }
            mBlockSize = size;
            mPending = 0;
        }
        return mBlock[mPending++];
    }

private:
    FILE* mFile;
    uint8_t mBlock[256];
    int mBlockSize = 0;
    int mPending = 0;
    bool mDataEnded = false;
};

// A string is stored as the code of its beginning (prefix) plus its last byte (suffix). Following
// the prefixes yields the bytes last to first, and the stack turns them round.
struct LzwTables {
    int16_t prefix[kMaxCodes];
    uint8_t suffix[kMaxCodes];
    uint8_t stack[kStackSize];
};

// Row order of the picture: top to bottom, or the four interlace passes.
class RowOrder {
public:
    RowOrder(int height, bool interlaced)
        : mHeight(height)
        , mInterlaced(interlaced)
    {
    }
    int Row() const { return mRow; }
    // An interlaced picture of height 5 gets its rows in the order 0, 4, 2, 1, 3. After the last
    // row the value may lie outside the picture, so the caller must stop by counting rows.
    void Next()
    {
        if (!mInterlaced) {
            ++mRow;
            return;
        }
        static const int kStep[4] = {8, 8, 4, 2};
        static const int kStart[4] = {0, 4, 2, 1};
        mRow += kStep[mPass];
        // A loop, because small pictures skip whole passes: at height 2, passes 1 and 2 would
        // start at rows 4 and 2, so row 1 comes from pass 3.
        while (mRow >= mHeight && mPass < 3) {
            ++mPass;
            mRow = kStart[mPass];
        }
    }

private:
    int mHeight;
    bool mInterlaced;
    int mRow = 0;
    int mPass = 0;
};

// Decodes width x height colour indexes into out; false when the data stops before the last pixel.
bool DecodeImage(GifFile& gif, int minCodeSize, Image* image, const uint32_t* colours,
                 int transparent, bool interlaced)
{
    auto tables = std::make_unique<LzwTables>();
    int16_t* prefix = tables->prefix;
    uint8_t* suffix = tables->suffix;
    uint8_t* stack = tables->stack;

    // With a minimum code size of 2, the literals are 0 to 3, clear is 4, end is 5, the first free
    // code is 6 and codes start 3 bits wide.
    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    for (int i = 0; i < clear; ++i) {
        prefix[i] = 0;
        suffix[i] = uint8_t(i);
    }
    int codeSize = minCodeSize + 1;
    int codeMask = (1 << codeSize) - 1;
    int available = clear + 2;
    // -1 means no code has been read since the last clear.
    int oldCode = -1;
    int first = 0;
    uint32_t datum = 0;
    int bits = 0;
    int top = 0; // entries on the pixel stack

    const int width = image->mWidth;
    const int height = image->mHeight;
    RowOrder rows(height, interlaced);
    for (int done = 0; done < height; ++done, rows.Next()) {
        uint32_t* out = image->mBits + size_t(rows.Row()) * size_t(width);
        for (int x = 0; x < width; ++x) {
            // A string may run past the end of a row; what is left on the stack starts the next
            // one.
            while (top == 0) {
                // Codes are packed from the low bit up and may span bytes and sub-blocks. At most
                // 19 bits are held at once, which fits datum.
                while (bits < codeSize) {
                    const int byte = gif.DataByte();
                    if (byte < 0)
                        return false;
                    datum |= uint32_t(byte) << bits;
                    bits += 8;
                }
                int code = int(datum & uint32_t(codeMask));
                datum >>= codeSize;
                bits -= codeSize;

                // A code equal to available is allowed, as the string about to be defined. The end
                // code counts as failure here because pixels are still wanted.
                if (code > available || code == end)
                    return false;
                if (code == clear) {
                    codeSize = minCodeSize + 1;
                    codeMask = (1 << codeSize) - 1;
                    available = clear + 2;
                    oldCode = -1;
                    continue;
                }
                if (oldCode < 0) {
                    // The first code after a clear must be a literal.
                    if (code >= clear)
                        return false;
                    stack[top++] = suffix[code];
                    oldCode = code;
                    first = code;
                    continue;
                }
                const int inCode = code;
                // The code being defined stands for the previous string plus that string's first
                // byte. With minimum size 2, the codes 4, 1, 6 reach this with available at 6: 1
                // is pushed twice, giving two more pixels of index 1.
                if (code == available) {
                    stack[top++] = uint8_t(first);
                    code = oldCode;
                }
                while (code >= clear) {
                    // Keeps the last slot free for the push after this loop.
                    if (top >= kStackSize - 1)
                        return false;
                    stack[top++] = suffix[code];
                    code = prefix[code];
                }
                // The walk ends at a literal, the string's first byte; pushed last, it is popped
                // first.
                first = suffix[code];
                stack[top++] = uint8_t(first);
                // A full table stays as it is until the encoder sends a clear code.
                if (available < kMaxCodes) {
                    // The new entry is the previous string extended by the first byte of the
                    // current one.
                    prefix[available] = int16_t(oldCode);
                    suffix[available] = uint8_t(first);
                    ++available;
                    // Codes widen once the next free code needs another bit: at available 8 the
                    // mask goes from 7 to 15 and the size from 3 to 4. At 4096 the width stays at
                    // 12 bits.
                    if (available < kMaxCodes && (available & codeMask) == 0) {
                        ++codeSize;
                        codeMask += available;
                    }
                }
                oldCode = inCode;
            }
            const int index = stack[--top];
            // The transparent index becomes 0 in all four channels, whatever its table colour.
            out[x] = index == transparent ? 0 : colours[index];
        }
    }
    return true;
}

Image* ReadGif(GifFile& gif, const std::string& path)
{
    char signature[6];
    // Only five characters are compared, so the version's final letter may be anything.
    if (!gif.Read(signature, 6) ||
        (memcmp(signature, "GIF87", 5) != 0 && memcmp(signature, "GIF89", 5) != 0))
        return RefuseImage(path, "no GIF signature");
    uint8_t screen[7]; // width, height, flags, background, aspect
    if (!gif.Read(screen, 7))
        return RefuseImage(path, "ends in its screen descriptor");
    uint32_t colours[256];
    for (uint32_t& c : colours)
        c = kMissingColour;
    if ((screen[4] & 0x80) && !gif.ReadColourTable(screen[4], colours))
        return RefuseImage(path, "ends in its colour table");

    // Matches no index, so without a transparency extension no pixel is cleared.
    int transparent = -1;
    for (;;) {
        const int introducer = gif.Byte();
        if (introducer < 0 || introducer == ';')
            return RefuseImage(path, "holds no image");
        if (introducer == '!') {
            const int label = gif.Byte();
            uint8_t data[256];
            int dataSize = 0;
            if (label < 0 || !gif.SkipSubBlocks(data, &dataSize))
                return RefuseImage(path, "ends in an extension block");
            // In the graphic control extension, bit 0 of the flags says whether the fourth byte
            // names a transparent index.
            if (label == 0xF9 && dataSize >= 4 && (data[0] & 1))
                transparent = data[3];
            continue;
        }
        if (introducer == ',')
            break;
    }

    uint8_t descriptor[9]; // left, top, width, height, flags
    if (!gif.Read(descriptor, 9))
        return RefuseImage(path, "ends in its image descriptor");
    // Sizes are stored low byte first: 0x2C, 0x01 is 300.
    const int width = descriptor[4] | descriptor[5] << 8;
    const int height = descriptor[6] | descriptor[7] << 8;
    const int flags = descriptor[8];
    if (!SizeAccepted(path, uint64_t(width), uint64_t(height)))
        return nullptr;
    // A local table overwrites the global one in the same array, so the decoder needs only one.
    if ((flags & 0x80) && !gif.ReadColourTable(flags, colours))
        return RefuseImage(path, "ends in its local colour table");
    const int minCodeSize = gif.Byte();
    // Up to 8 keeps each literal within a byte. The check also catches the -1 of a file that ends
    // here.
    if (minCodeSize < 1 || minCodeSize > 8)
        return RefuseImage(path, "LZW code size %d", minCodeSize);

    // Decoding writes every pixel or the picture is thrown away, so nothing is cleared.
    Image* image = AllocImage(uint64_t(width), uint64_t(height), false);
    if (!image)
        return RefuseImage(path, "no memory for %dx%d pixels", width, height);
    if (!DecodeImage(gif, minCodeSize, image, colours, transparent, (flags & 0x40) != 0)) {
        delete image;
        return RefuseImage(path, "its image data ends or breaks before the last pixel");
    }
    return image;
}

} // namespace

// A file that cannot be opened gives null without a log line, so probing extensions stays quiet
// about absent names.
Image* GetGIFImage(const std::string& path)
{
    FILE* file = fopen(path.c_str(), "rb");
    if (!file)
        return nullptr;
    GifFile gif(file);
    Image* image = ReadGif(gif, path);
    fclose(file);
    return image;
}

} // namespace ImageLib
