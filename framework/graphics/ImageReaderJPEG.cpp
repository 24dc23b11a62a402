// JPEG reader on libjpeg(-turbo): decodes straight into 32-bit opaque pixels; CMYK and YCCK
// pictures are decoded as CMYK and turned into RGB.
#include "framework/graphics/ImageReaders.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jerror.h>
#include <jpeglib.h>

namespace ImageLib {

namespace {

struct JpegError {
    jpeg_error_mgr manager; // first, so the library's pointer is also ours
    jmp_buf jump;
    char reason[JMSG_LENGTH_MAX] = "";
    bool endedEarly = false;
};

} // namespace

void my_error_exit(j_common_ptr info)
{
    JpegError* error = reinterpret_cast<JpegError*>(info->err);
    error->manager.format_message(info, error->reason);
    longjmp(error->jump, 1);
}

namespace {

// Warnings of data that ends early mean libjpeg made up the rest of the picture: that file is
// damaged. Other warnings (extraneous bytes before a marker, unknown markers) are common in
// camera and editor files and leave the picture whole.
void OnMessage(j_common_ptr info, int level)
{
    if (level >= 0)
        return; // trace messages
    JpegError* error = reinterpret_cast<JpegError*>(info->err);
    ++error->manager.num_warnings;
    const int code = error->manager.msg_code;
    // The end of the file is the plainer reason when both come.
    if (code == JWRN_JPEG_EOF || (code == JWRN_HIT_MARKER && !error->endedEarly)) {
        error->manager.format_message(info, error->reason);
        error->endedEarly = true;
    }
}

// Everything that must survive a jump out of libjpeg lives here, not in locals.
struct JpegRead {
    jpeg_decompress_struct info;
    JpegError error;
    Image* image = nullptr;
    const std::string* path = nullptr;
};

// Adobe's CMYK files store the inks inverted, which is what libjpeg hands back for them.
void CmykToRgb(Image* image, bool inverted)
{
    uint8_t* p = reinterpret_cast<uint8_t*>(image->mBits);
    const size_t count = size_t(image->mWidth) * size_t(image->mHeight);
    for (size_t i = 0; i < count; ++i, p += 4) {
        uint32_t c = p[0], m = p[1], y = p[2], k = p[3];
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        p[0] = uint8_t(c * k / 255);
        p[1] = uint8_t(m * k / 255);
        p[2] = uint8_t(y * k / 255);
        p[3] = 0xFF;
    }
}

// False on any libjpeg error; the caller checks for data that ended early.
bool Decode(JpegRead& read, FILE* file)
{
    jpeg_decompress_struct& info = read.info;
    if (setjmp(read.error.jump))
        return false;
    jpeg_CreateDecompress(&info, JPEG_LIB_VERSION, sizeof(info));
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    // Red, green, blue and an opaque alpha byte: the pixel layout itself.
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg_calc_output_dimensions(&info);
    if (!SizeAccepted(*read.path, info.output_width, info.output_height))
        return false;
    if (info.output_components != 4) {
        snprintf(read.error.reason, sizeof(read.error.reason), "%d colour components",
                 info.output_components);
        return false;
    }
    // Every row is decoded into, or the picture is thrown away.
    read.image = AllocImage(info.output_width, info.output_height, false);
    if (!read.image) {
        strcpy(read.error.reason, "no memory for the pixels");
        return false;
    }
    jpeg_start_decompress(&info);
    if (info.output_components != 4 || info.output_width != uint32_t(read.image->mWidth) ||
        info.output_height != uint32_t(read.image->mHeight)) {
        strcpy(read.error.reason, "the decoder changed the picture's size");
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = reinterpret_cast<JSAMPROW>(read.image->mBits +
                                                  size_t(info.output_scanline) * info.output_width);
        if (jpeg_read_scanlines(&info, &row, 1) != 1) {
            strcpy(read.error.reason, "no more rows");
            return false;
        }
    }
    jpeg_finish_decompress(&info);
    if (cmyk)
        CmykToRgb(read.image, info.saw_Adobe_marker);
    return true;
}

} // namespace

Image* GetJPEGImage(const std::string& path)
{
    FILE* file = fopen(path.c_str(), "rb");
    if (!file)
        return nullptr;

    JpegRead* read = new JpegRead(); // zeroed: destroy is safe even if creation fails
    read->path = &path;
    read->info.err = jpeg_std_error(&read->error.manager);
    read->error.manager.error_exit = my_error_exit;
    read->error.manager.emit_message = OnMessage;
    const bool ok = Decode(*read, file) && !read->error.endedEarly;
    jpeg_destroy_decompress(&read->info);
    fclose(file);

    Image* image = read->image;
    if (!ok) {
        delete image;
        image = nullptr;
        if (read->error.reason[0])
            RefuseImage(path, "%s", read->error.reason);
    }
    delete read;
    return image;
}

} // namespace ImageLib
