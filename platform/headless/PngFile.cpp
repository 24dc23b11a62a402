// PNG writing on libpng; the file appears under its name only when complete.
#include "platform/headless/PngFile.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>

#include "platform/ReplacingFile.h"

namespace platform {

bool WritePngFile(const std::string& path, const unsigned char* rgba, int width, int height)
{
    if (!rgba)
        return false;
    return WritePngRows(path, width, height,
                        [&](int y) { return rgba + size_t(y) * size_t(width) * 4; });
}

bool WritePngRows(const std::string& path, int width, int height,
                  const std::function<const unsigned char*(int y)>& row)
{
    if (width <= 0 || height <= 0)
        return false;
    ReplacingFile file(path);
    FILE* f = file.Stream();
    if (!f)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    volatile bool ok = false; // set after setjmp, read after a longjmp
    if (png && info) {
        if (setjmp(png_jmpbuf(png)) == 0) {
            png_init_io(png, f);
            // Screenshots are read back by tests and people, not shipped: unfiltered rows at
            // the fastest level take half the time of the default (a 960x640 shot: ~20 against
            // ~40 ms), for files a few times larger.
            png_set_compression_level(png, 1);
            png_set_filter(png, 0, PNG_FILTER_NONE);
            png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                         PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
            png_write_info(png, info);
            for (int y = 0; y < height; ++y) {
                const unsigned char* bytes = row(y);
                if (!bytes)
                    png_error(png, "a row could not be had");
                png_write_row(png, bytes);
            }
            png_write_end(png, nullptr);
            ok = true;
        }
    }
    png_destroy_write_struct(&png, &info);
    return ok && file.Commit();
}

} // namespace platform
