// JPEG writer on libjpeg, compressing into memory.
#include "tools/writers/JpegWriter.h"
#include "tools/writers/FileOutput.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace Writers {

namespace {

// Compresses packed RGB pixels into JPEG bytes in memory. EncodeJpeg converts them to RGB or
// inverted CMYK samples, then Compress feeds these to libjpeg row by row. JpegWrite holds what
// both share, including the jump target through which ErrorExit brings a libjpeg error back as a
// false return. EncodeJpeg does the releasing after either result.
struct JpegWrite {
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    jmp_buf jump;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
};

void ErrorExit(j_common_ptr info)
{
    // libjpeg expects error_exit not to return, so control leaves by longjmp to the setjmp in
    // Compress.
    JpegWrite* write = static_cast<JpegWrite*>(info->client_data);
    write->error.output_message(info);
    longjmp(write->jump, 1);
}

bool Compress(JpegWrite& write, int width, int height, const std::vector<uint8_t>& samples,
              int quality, JpegColours colours)
{
    const int components = colours == JpegColours::kRGB ? 3 : 4;
    jpeg_compress_struct& info = write.info;
    if (setjmp(write.jump))
        return false;
    jpeg_create_compress(&info);
    info.client_data = &write;
    jpeg_mem_dest(&info, &write.buffer, &write.size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = components;
    info.in_color_space = components == 3 ? JCS_RGB : JCS_CMYK;
    jpeg_set_defaults(&info);
    // The defaults for CMYK input would store CMYK, so the YCCK choice has to follow them.
    if (colours == JpegColours::kYCCK)
        jpeg_set_colorspace(&info, JCS_YCCK);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(
            samples.data() + size_t(info.next_scanline) * size_t(width) * size_t(components));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    return true;
}

// Inks of an RGB colour with the most black, stored inverted (0 is full ink) as Adobe's files are.
void PutInvertedCmyk(std::vector<uint8_t>& out, int r, int g, int b)
{
    const int k = 255 - std::max({r, g, b});
    // Pure black would make the divisor below zero.
    if (k == 255) {
        out.insert(out.end(), {255, 255, 255, 0});
        return;
    }
    // For 200, 100, 50 the black is 55 and the divisor 200: the inks are 0, 127 and 191, stored as
    // 255, 128 and 64, followed by 200 for black.
    for (int c : {r, g, b})
        out.push_back(uint8_t(255 - (255 - c - k) * 255 / (255 - k)));
    out.push_back(uint8_t(255 - k));
}

} // namespace

std::vector<uint8_t> EncodeJpeg(int width, int height, const uint32_t* pixels, int quality,
                                JpegColours colours)
{
    if (width <= 0 || height <= 0)
        return {};
    std::vector<uint8_t> samples;
    for (size_t i = 0; i < size_t(width) * size_t(height); ++i) {
        const int r = int(pixels[i] & 0xFF), g = int((pixels[i] >> 8) & 0xFF),
                  b = int((pixels[i] >> 16) & 0xFF);
        if (colours == JpegColours::kRGB)
            samples.insert(samples.end(), {uint8_t(r), uint8_t(g), uint8_t(b)});
        else
            PutInvertedCmyk(samples, r, g, b);
    }
    // On the heap, the state is not a local variable whose value a longjmp could leave undefined.
    JpegWrite* write = new JpegWrite();
    write->info.err = jpeg_std_error(&write->error);
    write->error.error_exit = ErrorExit;
    const bool ok = Compress(*write, width, height, samples, quality, colours);
    jpeg_destroy_compress(&write->info);
    std::vector<uint8_t> out;
    if (ok && write->buffer)
        out.assign(write->buffer, write->buffer + write->size);
    // jpeg_mem_dest allocates with malloc, so this buffer needs free, not delete.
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
