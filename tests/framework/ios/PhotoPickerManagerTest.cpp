/*
 * Checks how a picked photo is turned upright, cropped around its centre and written as JPEG
 * files. Test photos carry each pixel's own coordinates in the red and green channels, so a turned
 * image shows where its pixels came from. The manager is one shared object, so the selection test
 * clears its outputs before and after use. A selection goes through the manager to the files and
 * then to the application object, whose callbacks are counted.
 */
#include "framework/ios/PhotoPickerManager.h"

#include <gtest/gtest.h>

#include <jpeglib.h>

#include <cstdio>
#include <filesystem>

#include "framework/app/KovaAppBase.h"
#include "platform/PhotoPicker.h"

namespace {

// The test never hands this object to the manager: constructing it is enough for the callbacks to
// arrive, so it must exist before a selection is reported.
struct PickerApp : Kova::KovaAppBase {
    int done = 0, cancelled = 0;
    void ImagePickerDone() override { ++done; }
    void ImagePickerCancelled() override { ++cancelled; }
};

// A coordinate is kept in one byte, so positions are unique only up to 256 pixels a side.
platform::PickedImage Photo(int w, int h, int orientation)
{
    platform::PickedImage im;
    im.width = w;
    im.height = h;
    im.orientation = orientation;
    im.rgba.resize(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned char* p = &im.rgba[(size_t(y) * w + x) * 4];
            p[0] = (unsigned char)x, p[1] = (unsigned char)y, p[2] = 0, p[3] = 255;
        }
    return im;
}

// Only the header is read, with no pixels decoded. If the file cannot be opened, w and h keep
// their old values.
bool JpegSize(const std::string& path, int& w, int& h)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr err;
    // The error handler has to be in place before the decompressor is created, as libjpeg reports
    // failures through it.
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, f);
    jpeg_read_header(&cinfo, TRUE);
    w = int(cinfo.image_width);
    h = int(cinfo.image_height);
    jpeg_destroy_decompress(&cinfo);
    std::fclose(f);
    return true;
}

TEST(PhotoPickerManager, UprightTurnsAndMirrors)
{
    const platform::PickedImage src = Photo(3, 2, 0);
    auto at = [](const platform::PickedImage& im, int x, int y) {
        const unsigned char* p = &im.rgba[(size_t(y) * im.width + x) * 4];
        return std::make_pair(int(p[0]), int(p[1])); // the source pixel's (x, y)
    };
    struct Case {
        int orientation, w, h;
        std::pair<int, int> topLeft;
    };
    // Orientations 2, 3, 6 and 7 swap width and height. Size and top left pixel together tell all
    // eight apart: 1 keeps 3 x 2 and starts with source pixel (2, 1), a half turn.
    const Case cases[] = {{0, 3, 2, {0, 0}}, {1, 3, 2, {2, 1}}, {2, 2, 3, {2, 0}},
                          {3, 2, 3, {0, 1}}, {4, 3, 2, {2, 0}}, {5, 3, 2, {0, 1}},
                          {6, 2, 3, {0, 0}}, {7, 2, 3, {2, 1}}};
    for (const Case& c : cases) {
        platform::PickedImage in = src, out;
        in.orientation = c.orientation;
        ASSERT_TRUE(Kova::PhotoPickerManager::Upright(in, out));
        EXPECT_EQ(out.width, c.w) << c.orientation;
        EXPECT_EQ(out.height, c.h);
        EXPECT_EQ(at(out, 0, 0), c.topLeft) << c.orientation;
    }
    platform::PickedImage bad = src, out;
    // Valid orientations run from 0 to 7, so 8 is the first one refused.
    bad.orientation = 8;
    EXPECT_FALSE(Kova::PhotoPickerManager::Upright(bad, out));
}

TEST(PhotoPickerManager, CropIsTheCentreAndNeverLargerThanTheOutputOrThePhoto)
{
    int x, y, cw, ch;
    // A smaller output is cut out unscaled: (1200 - 100) / 2 = 550 and (1600 - 100) / 2 = 750.
    Kova::PhotoPickerManager::CropRect(1200, 1600, 100, 100, x, y, cw, ch);
    EXPECT_EQ(x, 550);
    EXPECT_EQ(y, 750);
    EXPECT_EQ(cw, 100);
    EXPECT_EQ(ch, 100);
    // The output is wider than the photo, so the crop shrinks by 1200 / 2000 = 0.6 to 1200 x 600,
    // and y is (1600 - 600) / 2 = 500.
    Kova::PhotoPickerManager::CropRect(1200, 1600, 2000, 1000, x, y, cw, ch);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 500);
    EXPECT_EQ(cw, 1200);
    EXPECT_EQ(ch, 600);
    // A very wide photo for a square output stays inside the photo.
    Kova::PhotoPickerManager::CropRect(1200, 100, 1000, 999, x, y, cw, ch);
    EXPECT_GE(x, 0);
    EXPECT_GE(y, 0);
    EXPECT_LE(x + cw, 1200);
    EXPECT_LE(y + ch, 100);
}

TEST(PhotoPickerManager, SelectionWritesEveryOutputThenTellsTheApplication)
{
    PickerApp app;
    auto* m = Kova::PhotoPickerManager::GetManager();
    m->ClearOutputs();
    // Orientation 3 is a quarter turn, so the upright photo is 120 x 160. The 200 x 100 output
    // below is wider than that and must still come out at its full size.
    platform::PickedImage photo = Photo(160, 120, 3);
    m->SelectionDone(&photo, nullptr); // no outputs: only the report
    EXPECT_EQ(app.done, 1);

    const std::string base = ::testing::TempDir() + "picked";
    m->AddOutput(base + "_a", 50, 50);
    m->AddOutput(base + "_b", 200, 100);
    EXPECT_TRUE(m->IsPicking());
    m->SelectionDone(&photo, nullptr);
    EXPECT_FALSE(m->IsPicking());
    EXPECT_EQ(app.done, 2);
    int w = 0, h = 0;
    ASSERT_TRUE(JpegSize(base + "_a.jpg", w, h));
    EXPECT_EQ(w, 50);
    EXPECT_EQ(h, 50);
    ASSERT_TRUE(JpegSize(base + "_b.jpg", w, h));
    EXPECT_EQ(w, 200);
    EXPECT_EQ(h, 100);
    std::remove((base + "_a.jpg").c_str());
    std::remove((base + "_b.jpg").c_str());
    m->ClearOutputs();

    m->SelectionCancelled();
    EXPECT_EQ(app.cancelled, 1);
}

} // namespace
