// GIF writer for fixtures.
#include "tools/writers/GifWriter.h"
#include "tools/writers/FileOutput.h"

#include <algorithm>
#include <unordered_map>

namespace Writers {

namespace {

// Turns a picture of colour indexes into the bytes of a one-image GIF. EncodeGif appends the
// header, colour table and optional blocks to a vector, gathers the rows in file order and hands
// them to Lzw, whose variable-width codes BitWriter packs into bytes. PutSubBlocks then cuts that
// stream into length-prefixed pieces. The order of the appends is the layout of the file.
class BitWriter {
public:
    void Put(int code, int size)
    {
        // Codes are packed lowest bit first. At most 7 bits wait between calls and Lzw sends at
        // most 12, so the accumulator never holds more than 19.
        mAcc |= uint32_t(code) << mBits;
        mBits += size;
        while (mBits >= 8) {
            mBytes.push_back(uint8_t(mAcc));
            mAcc >>= 8;
            mBits -= 8;
        }
    }
    std::vector<uint8_t> Finish()
    {
        if (mBits > 0)
            mBytes.push_back(uint8_t(mAcc));
        return mBytes;
    }

private:
    std::vector<uint8_t> mBytes;
    uint32_t mAcc = 0;
    int mBits = 0;
};

std::vector<uint8_t> Lzw(const uint8_t* indexes, size_t count, int minCodeSize, bool clearWhenFull)
{
    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    int codeSize = minCodeSize + 1;
    int next = clear + 2;
    std::unordered_map<uint32_t, int> table;
    BitWriter out;
    out.Put(clear, codeSize);
    if (count == 0) {
        out.Put(end, codeSize);
        return out.Finish();
    }
    int prefix = indexes[0];
    for (size_t i = 1; i < count; ++i) {
        // The index fills the low 8 bits and the prefix code the bits above, so each pair has its
        // own key.
        const uint32_t key = uint32_t(prefix) << 8 | indexes[i];
        auto found = table.find(key);
        if (found != table.end()) {
            prefix = found->second;
            continue;
        }
        out.Put(prefix, codeSize);
        if (next < 4096) {
            table[key] = next++;
            // Code next - 1 was just assigned and may be the next one sent, so the width grows
            // once it no longer fits. With minCodeSize 2, codes start at 6 in 3 bits; assigning 8
            // makes next 9, above 8, and the width becomes 4.
            if (next > (1 << codeSize) && codeSize < 12)
                ++codeSize;
        }
        // The clear code still goes out at the old width; only afterwards do the table and width
        // start again. Without clearing, next stays at 4096 and the old entries remain in use.
        if (next == 4096 && clearWhenFull) {
            out.Put(clear, codeSize);
            table.clear();
            codeSize = minCodeSize + 1;
            next = clear + 2;
        }
        prefix = indexes[i];
    }
    // The loop sends a prefix only when its run breaks, so the last run is still held here.
    out.Put(prefix, codeSize);
    out.Put(end, codeSize);
    return out.Finish();
}

void PutSubBlocks(std::vector<uint8_t>& out, const std::vector<uint8_t>& data)
{
    // 600 bytes become blocks of 255, 255 and 90, then the zero that ends the chain. Empty data
    // gives just that zero.
    for (size_t at = 0; at < data.size(); at += 255) {
        const size_t n = std::min<size_t>(255, data.size() - at);
        out.push_back(uint8_t(n));
        out.insert(out.end(), data.begin() + long(at), data.begin() + long(at + n));
    }
    out.push_back(0);
}

void PutTable(std::vector<uint8_t>& out, const std::vector<uint32_t>& palette, int entries)
{
    for (int i = 0; i < entries; ++i) {
        const uint32_t c = i < int(palette.size()) ? palette[size_t(i)] : 0;
        out.insert(out.end(), {uint8_t(c), uint8_t(c >> 8), uint8_t(c >> 16)});
    }
}

} // namespace

std::vector<uint8_t> EncodeGif(int width, int height, const uint8_t* indexes,
                               const std::vector<uint32_t>& palette, const GifOptions& options)
{
    int tableBits = 1;
    // The table size must be a power of two, at least 2: five colours give 3 bits and 8 entries,
    // with PutTable filling the spare ones with black.
    while ((1 << tableBits) < int(palette.size()))
        ++tableBits;
    const int entries = 1 << tableBits;
    const uint8_t tableFlags = uint8_t(0x80 | (tableBits - 1));

    std::vector<uint8_t> out;
    for (char c : std::string(options.gif89 ? "GIF89a" : "GIF87a"))
        out.push_back(uint8_t(c));
    PutU16(out, uint32_t(width));
    PutU16(out, uint32_t(height));
    out.push_back(options.localTable ? 0 : tableFlags);
    out.push_back(0); // background
    out.push_back(0); // aspect
    if (!options.localTable)
        PutTable(out, palette, entries);
    if (options.comment) {
        out.insert(out.end(), {0x21, 0xFE});
        PutSubBlocks(out, {'f', 'i', 'x', 't', 'u', 'r', 'e'});
        out.insert(out.end(), {0x21, 0xFF});
        PutSubBlocks(out, {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'});
    }
    if (options.transparentIndex >= 0)
        out.insert(out.end(), {0x21, 0xF9, 4, 1, 0, 0, uint8_t(options.transparentIndex), 0});

    out.push_back(',');
    PutU16(out, 0);
    PutU16(out, 0);
    PutU16(out, uint32_t(width));
    PutU16(out, uint32_t(height));
    out.push_back(uint8_t((options.localTable ? tableFlags : 0) | (options.interlaced ? 0x40 : 0)));
    if (options.localTable)
        PutTable(out, palette, entries);

    // Rows go into the file in the order the interlace passes visit them.
    std::vector<uint8_t> ordered;
    auto addRow = [&](int y) {
        ordered.insert(ordered.end(), indexes + size_t(y) * size_t(width),
                       indexes + size_t(y + 1) * size_t(width));
    };
    if (options.interlaced) {
        // For 10 rows the passes take 0 8, then 4, then 2 6, then 1 3 5 7 9.
        static const int kStart[4] = {0, 4, 2, 1};
        static const int kStep[4] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4; ++pass)
            for (int y = kStart[pass]; y < height; y += kStep[pass])
                addRow(y);
    } else {
        for (int y = 0; y < height; ++y)
            addRow(y);
    }
    // GIF allows no code size below 2, even for a two-colour table.
    const int minCodeSize = std::max(2, tableBits);
    out.push_back(uint8_t(minCodeSize));
    PutSubBlocks(out, Lzw(ordered.data(), ordered.size(), minCodeSize, options.clearWhenFull));
    out.push_back(';');
    return out;
}

bool WriteGif(const std::string& path, int width, int height, const uint8_t* indexes,
              const std::vector<uint32_t>& palette, const GifOptions& options)
{
    return WriteWholeFile(path, EncodeGif(width, height, indexes, palette, options));
}

} // namespace Writers
