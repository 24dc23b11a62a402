// The picker stand-in and the JPEG encoder (libjpeg).
#include "platform/PhotoPicker.h"

#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>

#include "platform/Application.h"
#include "platform/ReplacingFile.h"

namespace platform {

// Answers a request for a photo with a cancellation queued for the main thread, and encodes RGBA
// pixels as a JPEG file. The encoder hands libjpeg one row at a time and writes into a replacing
// file's stream; a library error jumps back into the encoder, and the target is replaced only
// after a finished picture.
void PhotoPicker::Present(std::function<void(const PickedImage*)>, std::function<void()> cancelled)
{
    mShown = true;
    PerformOnMainThread([cancelled] {
        if (cancelled)
            cancelled();
    });
}

namespace {

// base stays the first member, because OnError casts the library's pointer to it back to the whole
// struct.
struct ErrorManager {
    jpeg_error_mgr base;
    jmp_buf jump;
};

// libjpeg expects error_exit not to return, so this lands at the setjmp in WriteJpegFile, which
// then skips the encoding.
void OnError(j_common_ptr info) { longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1); }

} // namespace

bool WriteJpegFile(const std::string& path, const unsigned char* rgba, int width, int height,
                   float quality)
{
    if (!rgba || width <= 0 || height <= 0)
        return false;
    ReplacingFile file(path);
    FILE* f = file.Stream();
    if (!f)
        return false;
    jpeg_compress_struct cinfo;
    ErrorManager err;
    cinfo.err = jpeg_std_error(&err.base);
    err.base.error_exit = OnError;
    std::vector<unsigned char> row(size_t(width) * 3);
    volatile bool ok = false; // set after setjmp, read after a longjmp
    if (setjmp(err.jump) == 0) {
        jpeg_create_compress(&cinfo);
        jpeg_stdio_dest(&cinfo, f);
        cinfo.image_width = JDIMENSION(width);
        cinfo.image_height = JDIMENSION(height);
        cinfo.input_components = 3;
        cinfo.in_color_space = JCS_RGB;
        jpeg_set_defaults(&cinfo);
        // Rounds to a whole percent: 0.5 gives 50.5, cut to 50.
        int q = int(quality * 100.0f + 0.5f);
        jpeg_set_quality(&cinfo, q < 0 ? 0 : q > 100 ? 100 : q, TRUE);
        jpeg_start_compress(&cinfo, TRUE);
        for (int y = 0; y < height; ++y) {
            const unsigned char* src = rgba + size_t(y) * width * 4;
            for (int x = 0; x < width; ++x) {
                row[size_t(x) * 3] = src[x * 4];
                row[size_t(x) * 3 + 1] = src[x * 4 + 1];
                row[size_t(x) * 3 + 2] = src[x * 4 + 2];
            }
            JSAMPROW rows[1] = {row.data()};
            jpeg_write_scanlines(&cinfo, rows, 1);
        }
        jpeg_finish_compress(&cinfo);
        ok = true;
    }
    jpeg_destroy_compress(&cinfo);
    return ok && file.Commit();
}

} // namespace platform
