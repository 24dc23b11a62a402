// Loading a JPEG picture through the image readers against libjpeg alone decoding the same file
// into a buffer of its own: the cost the readers add to the library.
#include <benchmark/benchmark.h>

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "framework/graphics/ImageLib.h"
#include "tests/bench/AlternatingPairs.h"
#include "tools/writers/JpegWriter.h"

namespace {

constexpr int kSide = 512;
constexpr int kPairs = 7;

const std::string& JpegPath()
{
    // The static initialiser runs once, on the first call, so both benchmarks decode the same file
    // and later calls only return its path.
    static const std::string path = [] {
        std::vector<uint32_t> pixels(size_t(kSide) * kSide);
        // The product is cut to its low 32 bits and the top byte forced to 255: i = 0 gives
        // 0xFF000000, i = 1 gives 0xFF3779B1.
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = uint32_t(i * 2654435761u) | 0xFF000000u; // detail everywhere
        // The process id keeps benchmark processes running at the same time from sharing a file.
        const std::string p = "/tmp/kova-bench-" + std::to_string(::getpid()) + ".jpg";
        Writers::WriteJpeg(p, kSide, kSide, pixels.data(), 90);
        return p;
    }();
    return path;
}

void BM_Jpeg_Readers(benchmark::State& state)
{
    for (auto _ : state) {
        // The image is freed at the end of each pass, so the time covers its release too.
        std::unique_ptr<ImageLib::Image> image(ImageLib::GetImage(JpegPath(), false));
        benchmark::DoNotOptimize(image.get());
    }
}

struct MinimalError {
    jpeg_error_mgr manager;
    jmp_buf jump;
};

// libjpeg's own decompression of the whole file into one RGB buffer, the least a loader does.
void BM_Jpeg_LibjpegAlone(benchmark::State& state)
{
    // Three bytes a pixel, 786,432 in all, allocated once outside the timed loop.
    std::vector<unsigned char> rgb(size_t(kSide) * kSide * 3);
    for (auto _ : state) {
        FILE* file = fopen(JpegPath().c_str(), "rb");
        if (!file) {
            state.SkipWithError("no fixture");
            return;
        }
        jpeg_decompress_struct info;
        MinimalError error;
        // The error manager must be in place before jpeg_create_decompress, which may already
        // report through it.
        info.err = jpeg_std_error(&error.manager);
        jpeg_create_decompress(&info);
        jpeg_stdio_src(&info, file);
        jpeg_read_header(&info, TRUE);
        // Set after jpeg_read_header, which fills in the default, and before
        // jpeg_start_decompress, which fixes the output format.
        info.out_color_space = JCS_RGB;
        jpeg_start_decompress(&info);
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = rgb.data() + size_t(info.output_scanline) * info.output_width * 3;
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
        jpeg_destroy_decompress(&info);
        fclose(file);
        benchmark::DoNotOptimize(rgb.data());
    }
}

BENCHMARK(BM_Jpeg_Readers)->Unit(benchmark::kMicrosecond)->MinTime(0.2);
BENCHMARK(BM_Jpeg_LibjpegAlone)->Unit(benchmark::kMicrosecond)->MinTime(0.2);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    bench::PairedRatioReporter reporter("BM_Jpeg_Readers", "BM_Jpeg_LibjpegAlone");
    reporter.RunAlternately(kPairs);
    reporter.PrintRatio("512 x 512 JPEG", "image readers", "libjpeg alone");
    // Removed only after the last run, as each pass opens it anew.
    std::remove(JpegPath().c_str());
    benchmark::Shutdown();
    return 0;
}
