// PNG reader on libpng: every colour type comes out as 8-bit red, green, blue, alpha.
#include "framework/graphics/ImageReaders.h"

#include <csetjmp>
#include <cstring>

#include <png.h>

namespace ImageLib {

namespace {

// Kept outside the function that calls setjmp, so nothing depends on locals after a jump.
struct PngRead {
    png_structp png = nullptr;
    png_infop info = nullptr;
    Image* image = nullptr;
    const std::string* path = nullptr;
    char reason[200] = "damaged data";
};

// libpng's errors end the read; the message becomes the reason the file is refused.
void OnError(png_structp png, png_const_charp message)
{
    PngRead* read = static_cast<PngRead*>(png_get_error_ptr(png));
    snprintf(read->reason, sizeof(read->reason), "%s", message);
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

bool Decode(PngRead& read, FILE* file)
{
    if (setjmp(png_jmpbuf(read.png)))
        return false;
    png_structp png = read.png;
    png_infop info = read.info;
    // Damage in any chunk, ancillary ones (transparency) included, fails the picture.
    png_set_crc_action(png, PNG_CRC_ERROR_QUIT, PNG_CRC_ERROR_QUIT);
    png_init_io(png, file);
    png_read_info(png, info);
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int bitDepth = 0;
    int colourType = 0;
    int interlace = 0;
    png_get_IHDR(png, info, &width, &height, &bitDepth, &colourType, &interlace, nullptr, nullptr);
    // Checked before libpng makes its row buffers or anything is allocated for the pixels.
    if (!SizeAccepted(*read.path, width, height)) {
        strcpy(read.reason, "");
        return false;
    }
    png_set_expand(png);
    png_set_strip_16(png); // the pixel layout has 8 bits a channel
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_set_palette_to_rgb(png);
    png_set_gray_to_rgb(png);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t(width) * 4) {
        strcpy(read.reason, "unexpected row layout");
        return false;
    }
    // Every row is written by the first pass, so the buffer needs no clearing.
    read.image = AllocImage(width, height, false);
    if (!read.image) {
        strcpy(read.reason, "no memory for the pixels");
        return false;
    }
    for (int pass = 0; pass < passes; ++pass) {
        for (png_uint_32 y = 0; y < height; ++y) {
            png_bytep row = reinterpret_cast<png_bytep>(read.image->mBits + size_t(y) * width);
            png_read_rows(png, &row, nullptr, 1);
        }
    }
    png_read_end(png, nullptr);
    return true;
}

} // namespace

Image* GetPNGImage(const std::string& path)
{
    FILE* file = fopen(path.c_str(), "rb");
    if (!file)
        return nullptr;

    PngRead read;
    read.path = &path;
    read.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &read, OnError, OnWarning);
    if (read.png)
        read.info = png_create_info_struct(read.png);
    bool ok = false;
    if (read.png && read.info)
        ok = Decode(read, file);
    else
        strcpy(read.reason, "libpng could not start");
    if (read.png)
        png_destroy_read_struct(&read.png, read.info ? &read.info : nullptr, nullptr);
    fclose(file);
    if (!ok) {
        delete read.image;
        read.image = nullptr;
        if (read.reason[0])
            RefuseImage(path, "%s", read.reason);
    }
    return read.image;
}

} // namespace ImageLib
