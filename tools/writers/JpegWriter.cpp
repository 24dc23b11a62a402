// JPEG writer on libjpeg, compressing into memory.
#include "tools/writers/JpegWriter.h"
#include "tools/writers/FileOutput.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace Writers {

namespace {

struct JpegWrite {
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    jmp_buf jump;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
};

void ErrorExit(j_common_ptr info)
{
    JpegWrite* write = static_cast<JpegWrite*>(info->client_data);
    write->error.output_message(info);
    longjmp(write->jump, 1);
}

bool Compress(JpegWrite& write, int width, int height, const std::vector<uint8_t>& rgb, int quality)
{
    jpeg_compress_struct& info = write.info;
    if (setjmp(write.jump))
        return false;
    jpeg_create_compress(&info);
    info.client_data = &write;
    jpeg_mem_dest(&info, &write.buffer, &write.size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row =
            const_cast<JSAMPROW>(rgb.data() + size_t(info.next_scanline) * size_t(width) * 3);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    return true;
}

} // namespace

std::vector<uint8_t> EncodeJpeg(int width, int height, const uint32_t* pixels, int quality)
{
    if (width <= 0 || height <= 0)
        return {};
    std::vector<uint8_t> rgb;
    for (size_t i = 0; i < size_t(width) * size_t(height); ++i)
        rgb.insert(rgb.end(),
                   {uint8_t(pixels[i]), uint8_t(pixels[i] >> 8), uint8_t(pixels[i] >> 16)});
    JpegWrite* write = new JpegWrite();
    write->info.err = jpeg_std_error(&write->error);
    write->error.error_exit = ErrorExit;
    const bool ok = Compress(*write, width, height, rgb, quality);
    jpeg_destroy_compress(&write->info);
    std::vector<uint8_t> out;
    if (ok && write->buffer)
        out.assign(write->buffer, write->buffer + write->size);
    free(write->buffer);
    delete write;
    return out;
}

bool WriteJpeg(const std::string& path, int width, int height, const uint32_t* pixels, int quality)
{
    const std::vector<uint8_t> bytes = EncodeJpeg(width, height, pixels, quality);
    return !bytes.empty() && WriteWholeFile(path, bytes);
}

} // namespace Writers
