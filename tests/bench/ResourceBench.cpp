// A group of 200 images (PNG and compressed texture files, 64 x 64 to 512 x 512) loaded through
// the resource manager, against reading and decoding the same files straight through libpng
// and zlib. Each iteration runs both, alternating which goes first, and the ratio of the sums
// is printed at the end.
#include <benchmark/benchmark.h>
#include <png.h>
#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/KovaAppBase.h"
#include "framework/graphics/VertexBatch.h"
#include "framework/ios/PlatformServices.h"
#include "framework/resources/ResourceManager.h"
#include "tests/bench/ImageGroupScene.h"
#include "tests/support/GLTestContext.h"
#include "tests/support/TestApp.h"
#include "tools/writers/PngWriter.h"
#include "tools/writers/ResourceMapWriter.h"
#include "tools/writers/TextureFileWriter.h"

namespace {

// Writes a set of pictures to a bundle folder once, then times two routes through the same files.
// LoadThroughManager and DecodeAll each return the seconds of one pass; BM_ImageGroup adds them to
// the totals in the shared Bench, and main prints the means and the ratio before deleting it.
// TheBench makes the files, the maps that name them and the list of full paths, so both routes
// cover the same images. It is first called after the GL context is checked and InitGraphics has
// run.
constexpr int kImages = 200;
// Written into the maps and passed to Load and Release; all three must agree.
constexpr const char* kGroup = "Bench";

// Adds the running totals to the inherited scene. The warm-up passes are left out of them, and
// runs counts the iterations they cover.
struct Bench : bench::ImageGroupScene {
    Bench()
        : ImageGroupScene(bench::SceneBundle::Own)
    {
    }
    double managerSeconds = 0;
    double baselineSeconds = 0;
    int runs = 0;
};

// Stays null when the benchmark is skipped or filtered out, which main checks before it prints.
Bench* gBench = nullptr;

Bench& TheBench()
{
    if (!gBench) {
        gBench = [] {
            auto* b = new Bench;
            // Names are appended to this path with no separator, so it has to end in one.
            const std::string bundle = Kova::GetResourceDir();
            std::filesystem::create_directories(bundle + "bench");
            Writers::ResourceMaps maps;
            const int sizes[] = {64, 128, 256, 512};
            for (int i = 0; i < kImages; ++i) {
                // The width changes with each image and the height every four, so the 16 pairs
                // repeat: i = 6 gives 256 by 128. Even images are PNGs, so those are 64 or 256
                // wide and the texture files 128 or 512.
                const int w = sizes[i % 4], h = sizes[(i / 4) % 4];
                // A smooth picture with some detail, so both forms compress as art does.
                std::vector<uint32_t> pixels(size_t(w) * size_t(h));
                // The top byte makes each pixel opaque. The lower three hold a ramp across, a ramp
                // down and a 32-pixel XOR pattern, and each stays below 256 so that it cannot
                // spill into the next: at w = 64 the last column is 63 * 255 / 64 = 251.
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        pixels[size_t(y) * w + x] = 0xFF000000u | uint32_t((x * 255) / w) |
                                                    uint32_t((y * 255) / h) << 8 |
                                                    uint32_t(((x ^ y) & 0x1F) * 8) << 16;
                const bool png = i % 2 == 0;
                // The ending matters beyond the name: DecodeStraight picks its decoder by it.
                const std::string name = "bench/img" + std::to_string(i) + (png ? ".png" : ".txz");
                if (png)
                    Writers::WritePng(bundle + name, w, h, pixels.data());
                else
                    Writers::WriteTextureFile(bundle + name, 1, w, h, pixels.data(), true);
                Writers::MapImage r;
                r.id = "IMAGE_" + std::to_string(i);
                r.group = kGroup;
                r.path = name;
                maps.images.push_back(r);
                // The manager gets the path relative to the bundle, the plain decoder the full
                // one.
                b->files.push_back(bundle + name);
            }
            // The prefix must name the folder the maps are written to, and both steps must come
            // before ReadAllMaps.
            Kova::KovaAppBase::mResPathPrefix = "480x320/";
            Writers::WriteResourceMaps(bundle + "data_res/480x320", maps);
            b->app.mResourceManager->ReadAllMaps();
            return b;
        }();
    }
    return *gBench;
}

// Reading and decoding alone: libpng's simplified reader, or the header and one inflate.
bool DecodeStraight(const std::string& path, std::vector<uint8_t>& pixels)
{
    if (path.compare(path.size() - 4, 4, ".png") == 0) {
        png_image image{};
        // libpng's simplified reader refuses a structure whose version is not set.
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_file(&image, path.c_str()))
            return false;
        // Set between the two calls: it asks for 8-bit RGBA whatever the file holds, and
        // PNG_IMAGE_SIZE depends on it. The zero stride below means rows without padding.
        image.format = PNG_FORMAT_RGBA;
        pixels.resize(PNG_IMAGE_SIZE(image));
        return png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) != 0;
    }
    FILE* f = fopen(path.c_str(), "rb");
    if (!f)
        return false;
    std::vector<uint8_t> file;
    uint8_t chunk[65536];
    for (size_t n; (n = fread(chunk, 1, sizeof chunk, f)) > 0;)
        file.insert(file.end(), chunk, chunk + n);
    fclose(f);
    if (file.size() < 8)
        return false;
    // Width and height are little-endian 16-bit values after the first two bytes, at 4 bytes a
    // pixel: bytes 00 01 read as 256, and 256 by 128 needs 131072 bytes. The pixel data starts
    // after the 8-byte header.
    const uLongf size = uLongf(file[2] | file[3] << 8) * uLongf(file[4] | file[5] << 8) * 4;
    pixels.resize(size);
    // Goes in as the room available and comes back as the length written; a stream that needs more
    // room makes uncompress fail.
    uLongf out = size;
    return uncompress(pixels.data(), &out, file.data() + 8, uLong(file.size() - 8)) == Z_OK;
}

double LoadThroughManager(Bench& b)
{
    const auto start = std::chrono::steady_clock::now();
    std::string error;
    if (!b.Load(kGroup, &error))
        std::printf("load failed: %s\n", error.c_str());
    // The clock stops before Release, so giving the group back is not charged to the manager, and
    // the next pass has to load it again.
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    b.Release(kGroup);
    return seconds;
}

double DecodeAll(Bench& b)
{
    const auto start = std::chrono::steady_clock::now();
    // One buffer serves all the files. Shrinking a vector keeps its capacity, so it stops
    // allocating once it has held the largest picture, 512 * 512 * 4 bytes or 1 MiB.
    std::vector<uint8_t> pixels;
    for (const std::string& f : b.files)
        if (!DecodeStraight(f, pixels))
            std::printf("decode failed: %s\n", f.c_str());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ImageGroup(benchmark::State& state)
{
    testsupport::GLTestContext& ctx = testsupport::GLTestContext::Shared();
    if (!ctx.Ok()) {
        state.SkipWithError(("no headless GL: " + ctx.Error()).c_str());
        return;
    }
    Kova::InitGraphics();
    Bench& b = TheBench();
    LoadThroughManager(b); // warm the file cache and the driver
    DecodeAll(b);
    // Over ten iterations each route goes first five times, which evens out any gain from running
    // second.
    bool managerFirst = true;
    for (auto _ : state) {
        if (managerFirst) {
            b.managerSeconds += LoadThroughManager(b);
            b.baselineSeconds += DecodeAll(b);
        } else {
            b.baselineSeconds += DecodeAll(b);
            b.managerSeconds += LoadThroughManager(b);
        }
        managerFirst = !managerFirst;
        ++b.runs;
    }
    // The benchmark's own time spans both routes and the release, so each route gets a counter;
    // kAvgIterations divides its sum by the iteration count.
    state.counters["manager_ms"] =
        benchmark::Counter(b.managerSeconds * 1000, benchmark::Counter::kAvgIterations);
    state.counters["decode_ms"] =
        benchmark::Counter(b.baselineSeconds * 1000, benchmark::Counter::kAvgIterations);
}

// A fixed count spares the trial runs the library would otherwise make, whose times would also
// land in the totals.
BENCHMARK(BM_ImageGroup)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (gBench && gBench->runs > 0 && gBench->baselineSeconds > 0)
        std::printf("group of %d images: resource manager %.1f ms, libpng/zlib decode %.1f ms, "
                    "ratio %.2f\n",
                    kImages, gBench->managerSeconds * 1000 / gBench->runs,
                    gBench->baselineSeconds * 1000 / gBench->runs,
                    gBench->managerSeconds / gBench->baselineSeconds);
    delete gBench; // removes its bundle folder
    benchmark::Shutdown();
    return 0;
}
