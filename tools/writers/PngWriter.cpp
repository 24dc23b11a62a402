// PNG writer on libpng, encoding into memory and writing the file in one go.
#include "tools/writers/PngWriter.h"
#include "tools/writers/FileOutput.h"

#include <csetjmp>
#include <map>

#include <png.h>

namespace Writers {

namespace {

// Converts packed RGBA pixels to a chosen PNG layout and encodes them in memory. EncodePng checks
// the arguments, Prepare builds the rows and any palette as an Encoded, and Write passes that to
// libpng, which hands its output to AppendData piece by piece. A libpng error jumps back into
// Write and comes out as false, which EncodePng turns into an empty result.
void AppendData(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// A vector needs no flushing, but with a null callback libpng would fall back to its own, which
// treats the output pointer as a FILE.
void NoFlush(png_structp) {}

// Rows in the file's layout, built before libpng is called so no C++ object crosses a longjmp.
struct Encoded {
    int colourType = PNG_COLOR_TYPE_RGBA;
    int bitDepth = 8;
    std::vector<std::vector<uint8_t>> rows;
    std::vector<png_color> palette;
    std::vector<png_byte> paletteAlpha;
    bool ok = true;
};

void PutSample(std::vector<uint8_t>& row, uint8_t value, int bitDepth)
{
    row.push_back(value);
    // Repeating the byte maps the full range exactly: 0x80 becomes 0x8080 and 255 becomes 65535.
    // With both bytes equal, byte order does not matter.
    if (bitDepth == 16)
        row.push_back(value);
}

Encoded Prepare(int width, int height, const uint32_t* pixels, const PngOptions& options)
{
    Encoded result;
    // Palette rows hold one index byte for each pixel, whatever depth was asked for.
    result.bitDepth = options.kind == PngOptions::kPalette ? 8 : options.bitDepth;
    // Indexed by PngOptions::Kind, so the order must match that enum.
    static const int kTypes[] = {PNG_COLOR_TYPE_RGBA, PNG_COLOR_TYPE_RGB, PNG_COLOR_TYPE_GRAY,
                                 PNG_COLOR_TYPE_GRAY_ALPHA, PNG_COLOR_TYPE_PALETTE};
    result.colourType = kTypes[options.kind];
    std::map<uint32_t, uint8_t> index;
    for (int y = 0; y < height; ++y) {
        std::vector<uint8_t> row;
        for (int x = 0; x < width; ++x) {
            const uint32_t p = pixels[size_t(y) * size_t(width) + size_t(x)];
            const uint8_t r = uint8_t(p), g = uint8_t(p >> 8), b = uint8_t(p >> 16),
                          a = uint8_t(p >> 24);
            switch (options.kind) {
            case PngOptions::kRGBA:
                for (uint8_t v : {r, g, b, a})
                    PutSample(row, v, result.bitDepth);
                break;
            case PngOptions::kRGB:
                for (uint8_t v : {r, g, b})
                    PutSample(row, v, result.bitDepth);
                break;
            case PngOptions::kGrey:
                PutSample(row, r, result.bitDepth);
                break;
            case PngOptions::kGreyAlpha:
                PutSample(row, r, result.bitDepth);
                PutSample(row, a, result.bitDepth);
                break;
            case PngOptions::kPalette: {
                // The key is the whole pixel including alpha, so one colour at two opacities takes
                // two entries.
                auto found = index.find(p);
                if (found == index.end()) {
                    // An index is one byte, so the 257th distinct colour ends the work with ok
                    // false.
                    if (index.size() == 256) {
                        result.ok = false;
                        return result;
                    }
                    // The size is read before the insertion, so it equals the place the colour
                    // takes in both palette vectors: the third distinct colour gets 2.
                    found = index.emplace(p, uint8_t(index.size())).first;
                    result.palette.push_back(png_color{r, g, b});
                    result.paletteAlpha.push_back(a);
                }
                row.push_back(found->second);
                break;
            }
            }
        }
        result.rows.push_back(std::move(row));
    }
    return result;
}

bool Write(std::vector<uint8_t>& out, int width, int height, Encoded& encoded, bool interlaced)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    // Filled before setjmp, so an error jump does not skip its destructor. The pointers refer into
    // the rows of encoded, which must stay unchanged until the image is written.
    std::vector<png_bytep> rowPointers;
    for (auto& row : encoded.rows)
        rowPointers.push_back(row.data());
    // Changed after setjmp and read after a possible longjmp; without volatile its value would
    // then be undefined.
    volatile bool ok = false;
    // A libpng error returns here a second time with a nonzero value, skips the block and goes on
    // to the clean-up with ok still false.
    if (info && !setjmp(png_jmpbuf(png))) {
        png_set_write_fn(png, &out, AppendData, NoFlush);
        png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), encoded.bitDepth,
                     encoded.colourType, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        if (encoded.colourType == PNG_COLOR_TYPE_PALETTE) {
            // libpng checks the palette against the colour type and depth, so the header fields
            // come first. Both palette calls must precede png_write_info, which writes those
            // chunks.
            png_set_PLTE(png, info, encoded.palette.data(), int(encoded.palette.size()));
            png_set_tRNS(png, info, encoded.paletteAlpha.data(), int(encoded.paletteAlpha.size()),
                         nullptr);
        }
        png_write_info(png, info);
        // Takes all rows at once and runs the Adam7 passes itself, so the rows stay in plain order
        // even when interlaced.
        png_write_image(png, rowPointers.data());
        png_write_end(png, info);
        ok = true;
    }
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return ok;
}

} // namespace

std::vector<uint8_t> EncodePng(int width, int height, const uint32_t* pixels,
                               const PngOptions& options)
{
    // The depth is checked for every kind, including kPalette, which then ignores it.
    if (width <= 0 || height <= 0 || (options.bitDepth != 8 && options.bitDepth != 16))
        return {};
    Encoded encoded = Prepare(width, height, pixels, options);
    std::vector<uint8_t> out;
    // An error midway can leave the start of a file in out, so an empty vector is returned in its
    // place.
    if (!encoded.ok || !Write(out, width, height, encoded, options.interlaced))
        return {};
    return out;
}

bool WritePng(const std::string& path, int width, int height, const uint32_t* pixels,
              const PngOptions& options)
{
    const std::vector<uint8_t> bytes = EncodePng(width, height, pixels, options);
    // Empty bytes mean the encoding failed, and the path is then left untouched.
    return !bytes.empty() && WriteWholeFile(path, bytes);
}

} // namespace Writers
