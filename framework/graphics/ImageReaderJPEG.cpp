// JPEG reader on libjpeg: decodes to RGB rows and packs them into 32-bit opaque pixels.
#include "framework/graphics/ImageReaders.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace ImageLib {

namespace {

struct JpegError {
    jpeg_error_mgr manager; // first, so the library's pointer is also ours
    jmp_buf jump;
};

} // namespace

void my_error_exit(j_common_ptr info)
{
    JpegError* error = reinterpret_cast<JpegError*>(info->err);
    error->manager.output_message(info);
    longjmp(error->jump, 1);
}

namespace {

// Everything that must survive a jump out of libjpeg lives here, not in locals.
struct JpegRead {
    jpeg_decompress_struct info;
    JpegError error;
    Image* image = nullptr;
};

// False on any libjpeg error; warnings (corrupt or missing data) are checked by the caller.
bool Decode(JpegRead& read, FILE* file)
{
    jpeg_decompress_struct& info = read.info;
    if (setjmp(read.error.jump))
        return false;
    jpeg_CreateDecompress(&info, JPEG_LIB_VERSION, sizeof(info));
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_calc_output_dimensions(&info);
    if (info.output_components != 3)
        return false;
    read.image = AllocImage(info.output_width, info.output_height);
    if (!read.image)
        return false;
    jpeg_start_decompress(&info);
    if (info.output_components != 3 || info.output_width != uint32_t(read.image->mWidth) ||
        info.output_height != uint32_t(read.image->mHeight))
        return false;
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                               info.output_width * 3, 1);
    while (info.output_scanline < info.output_height) {
        uint32_t* out = read.image->mBits + size_t(info.output_scanline) * info.output_width;
        if (jpeg_read_scanlines(&info, row, 1) != 1)
            return false;
        const JSAMPLE* in = row[0];
        for (JDIMENSION x = 0; x < info.output_width; ++x, in += 3)
            out[x] = uint32_t(in[0]) | uint32_t(in[1]) << 8 | uint32_t(in[2]) << 16 | 0xFFu << 24;
    }
    jpeg_finish_decompress(&info);
    return true;
}

} // namespace

Image* GetJPEGImage(const std::string& path)
{
    FILE* file = fopen(path.c_str(), "rb");
    if (!file)
        return nullptr;

    JpegRead* read = new JpegRead(); // zeroed: destroy is safe even if creation fails
    read->info.err = jpeg_std_error(&read->error.manager);
    read->error.manager.error_exit = my_error_exit;
    // libjpeg only warns when data is corrupt or the file ends early and then fills in
    // made-up pixels: such a picture is damaged, not loaded.
    const bool ok = Decode(*read, file) && read->error.manager.num_warnings == 0;
    jpeg_destroy_decompress(&read->info);
    fclose(file);

    Image* image = read->image;
    delete read;
    if (!ok) {
        delete image;
        image = nullptr;
    }
    return image;
}

} // namespace ImageLib
