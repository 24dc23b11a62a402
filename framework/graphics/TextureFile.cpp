// Reading ".tex" and ".txz" texture files; every size comes from an untrusted file and is checked
// before anything is allocated.
#include "framework/graphics/TextureFile.h"

#include <zlib.h>

#include <algorithm>
#include <memory>

#include "framework/graphics/ImageReaders.h"

#include "platform/Log.h"

namespace Kova {

namespace {

constexpr uint16_t kMagic = 0x0A75;
constexpr long kHeaderSize = 8;
constexpr uint64_t kMaxTexturePixels = uint64_t(1) << 26;
// The largest read of compressed input; files are read whole up to this size.
constexpr long kMaxInflateBlock = 4L << 20;

struct Header {
    uint16_t magic, width, height, format;
};

bool ReadU16(FILE* file, uint16_t& value)
{
    uint8_t b[2];
    if (fread(b, 1, 2, file) != 2)
        return false;
    value = uint16_t(b[0] | b[1] << 8);
    return true;
}

// Storage that grows to the largest request so far.
struct Block {
    std::unique_ptr<uint8_t[]> data;
    size_t room = 0;
    uint8_t* Room(size_t bytes)
    {
        if (bytes > room) {
            data.reset(); // the old block goes before the new one is taken
            data = std::make_unique_for_overwrite<uint8_t[]>(bytes);
            room = bytes;
        }
        return data.get();
    }
};

struct DecodeBuffer {
    bool inScope = false;
    Block pixels, input;
};
thread_local DecodeBuffer tDecode;

} // namespace

TextureDecodeScope::TextureDecodeScope()
    : mOuter(tDecode.inScope)
{
    tDecode.inScope = true;
}

TextureDecodeScope::~TextureDecodeScope() { tDecode.inScope = mOuter; }

void ReleaseTextureDecodeBuffer()
{
    tDecode.pixels = Block();
    tDecode.input = Block();
}

int TextureFileBytesPerPixel(int format)
{
    switch (format) {
    case 1:
        return 4;
    case 2:
    case 3:
    case 4:
        return 2;
    default:
        return 0;
    }
}

int UncompressFileToBuffer(FILE* file, char* buffer, int size)
{
    z_stream stream{};
    int status = inflateInit(&stream);
    if (status != Z_OK)
        return status;
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = uInt(size);
    // The rest of the file in as few reads as its size allows: one for any texture file.
    const long left = ImageLib::RemainingFileBytes(file);
    const size_t block =
        size_t(left >= 0 && left < kMaxInflateBlock ? std::max(left, 1L) : kMaxInflateBlock);
    std::unique_ptr<unsigned char[]> own;
    unsigned char* input = tDecode.inScope ? tDecode.input.Room(block) : nullptr;
    if (!input) {
        own = std::make_unique_for_overwrite<unsigned char[]>(block);
        input = own.get();
    }
    for (;;) {
        if (stream.avail_in == 0) {
            const size_t got = fread(input, 1, block, file);
            if (ferror(file)) {
                status = -1;
                break;
            }
            if (got == 0) {
                status = Z_DATA_ERROR; // the file ended inside the stream
                break;
            }
            stream.next_in = input;
            stream.avail_in = uInt(got);
        }
        status = inflate(&stream, Z_NO_FLUSH);
        if (status == Z_STREAM_END) {
            status = stream.total_out == uLong(size) ? Z_OK : Z_DATA_ERROR;
            break;
        }
        if (status == Z_NEED_DICT || (status == Z_BUF_ERROR && stream.avail_out == 0) ||
            (status == Z_OK && stream.avail_out == 0 && stream.avail_in > 0)) {
            status = Z_DATA_ERROR; // more data than the header's size
            break;
        }
        if (status == Z_MEM_ERROR || status == Z_DATA_ERROR || status == Z_STREAM_ERROR)
            break;
    }
    inflateEnd(&stream);
    return status;
}

bool ReadTextureFile(const std::string& filePath, bool compressed, const std::string& reportPath,
                     TextureFileData& out)
{
    FILE* file = fopen(filePath.c_str(), "rb");
    if (!file)
        return false;
    const char* refusal = nullptr;
    Header h{};
    long size = -1;
    if (fseek(file, 0, SEEK_END) == 0)
        size = ftell(file);
    if (size <= kHeaderSize || fseek(file, 0, SEEK_SET) != 0 || !ReadU16(file, h.magic) ||
        !ReadU16(file, h.width) || !ReadU16(file, h.height) || !ReadU16(file, h.format)) {
        refusal = "shorter than its header";
    } else if (h.magic != kMagic) {
        refusal = "not a texture file";
    } else if (h.width == 0 || h.height == 0) {
        refusal = "no pixels";
    } else {
        const int bpp = TextureFileBytesPerPixel(h.format);
        const uint64_t bytes = uint64_t(h.width) * h.height * uint64_t(bpp);
        const uint64_t stored = uint64_t(size - kHeaderSize);
        if (bpp == 0) {
            platform::Print(platform::LogStream::Out, "Unsupported pixel format!\n");
            refusal = "unsupported pixel format";
        } else if (!compressed && bytes != stored) {
            platform::Print(platform::LogStream::Out, "LoadTexImage - invalid file %s\n",
                            reportPath.c_str());
            refusal = "its size does not match its header";
        } else if (uint64_t(h.width) * h.height > kMaxTexturePixels ||
                   (compressed && bytes > stored * kMaxInflateRatio + 64)) {
            refusal = "its header claims more pixels than the file can hold";
        } else {
            out.format = h.format;
            out.width = h.width;
            out.height = h.height;
            // Every byte is written by the read or the inflate, so nothing is cleared first.
            if (tDecode.inScope) {
                out.pixels = tDecode.pixels.Room(size_t(bytes));
            } else {
                out.owned = std::make_unique_for_overwrite<uint8_t[]>(size_t(bytes));
                out.pixels = out.owned.get();
            }
            out.size = size_t(bytes);
            char* buffer = reinterpret_cast<char*>(out.pixels);
            const bool read = compressed ? UncompressFileToBuffer(file, buffer, int(bytes)) == Z_OK
                                         : fread(buffer, 1, size_t(bytes), file) == bytes;
            if (!read)
                refusal = compressed ? "damaged compressed pixels" : "read error";
        }
    }
    fclose(file);
    if (refusal) {
        // The image readers are tried next; this says why the texture file was passed over.
        platform::Log(platform::LogLevel::Warning, "texture file %s not loaded: %s",
                      filePath.c_str(), refusal);
        out = TextureFileData();
        return false;
    }
    return true;
}

} // namespace Kova
