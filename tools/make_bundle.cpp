// Writes the placeholder bundle the game reads: bundle facts, the promotion content for both
// screen sizes, a launch image, the songs, a font rasterised from a system TrueType font, every
// named resource of the resource list, the compiled animation, particle and trail definitions and
// the string tables. Every file is written in the format the game's loaders read.
// Usage: make_bundle OUTPUT_DIR [TTF_FILE [RESOURCE_LIST]]
//        make_bundle --unpainted [RESOURCE_LIST]   lists the pictures left placeholders
#include <cairo.h>

#include <cstdio>
#include <string>
#include <vector>

#include "framework/util/Common.h"
#include "tools/bundle/BundleVersion.h"
#include "tools/bundle/CreditsMovie.h"
#include "tools/bundle/GameDefinitionPaths.h"
#include "tools/bundle/PlaceholderMusic.h"
#include "tools/bundle/PromotionList.h"
#include "tools/bundle/ResourceBundle.h"
#include "tools/bundle/ResourceList.h"
#include "tools/bundle/ScreenPictures.h"
#include "tools/writers/FileOutput.h"
#include "tools/writers/FontWriter.h"
#include "tools/writers/PngWriter.h"

namespace {

const char kDefaultFont[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char kPromotionLink[] = "https://example.com/more-games/";

// Failures are reported here on stderr with the path, so callers only have to pass the false
// result on.
bool WriteText(const std::string& path, const std::string& text)
{
    if (Writers::WriteWholeFile(path, text.data(), text.size()))
        return true;
    std::fprintf(stderr, "make_bundle: cannot write %s\n", path.c_str());
    return false;
}

// A solid picture with a darker frame, as 0xAARRGGBB pixels.
bool WritePlaceholderPng(const std::string& path, int w, int h, uint32_t fill, uint32_t frame)
{
    // Widening to size_t before multiplying keeps the pixel count from being computed in int.
    std::vector<uint32_t> pixels(size_t(w) * h, fill);
    // The frame is two pixels wide on every side: at w = 320, columns 0, 1, 318 and 319 take the
    // frame colour. A picture four pixels or less in either direction is all frame.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x < 2 || y < 2 || x >= w - 2 || y >= h - 2)
                pixels[size_t(y) * w + x] = frame;
    if (Writers::WritePng(path, w, h, pixels.data()))
        return true;
    std::fprintf(stderr, "make_bundle: cannot write %s\n", path.c_str());
    return false;
}

// The promotion entry's picture, drawn opaque, as 0xAARRGGBB pixels.
bool WritePromotionPng(const std::string& path, int w, int h)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    Bundle::PaintPromotionPicture(cr, w, h);
    cairo_destroy(cr);
    // Cairo may still hold pending drawing, so the surface has to be flushed before its pixels are
    // read directly.
    cairo_surface_flush(surface);
    std::vector<uint32_t> pixels(size_t(w) * h);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Cairo rows are stride bytes apart, so each row start is found in bytes before the cast to
    // 32-bit pixels, while the output is packed at w pixels per row. ARGB32 is a native-endian
    // 32-bit value with alpha in the top byte, so OR-ing 0xFF000000 makes each pixel opaque and
    // leaves its colour bits alone.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels[size_t(y) * w + x] =
                reinterpret_cast<const uint32_t*>(
                    data + size_t(y) * cairo_image_surface_get_stride(surface))[x] |
                0xFF000000u;
    // The data pointer belongs to the surface, so the surface is destroyed only after the copy.
    cairo_surface_destroy(surface);
    if (Writers::WritePng(path, w, h, pixels.data()))
        return true;
    std::fprintf(stderr, "make_bundle: cannot write %s\n", path.c_str());
    return false;
}

// Fills one folder per screen size, named after it, such as net_content/480x320/. The list names
// its picture relative to that folder, so the path in the entry must match the file written below.
bool WritePromotionContent(const std::string& bundle, int w, int h)
{
    const std::string dir =
        bundle + "net_content/" + std::to_string(w) + "x" + std::to_string(h) + "/";
    Kova::MkDir(dir + "images");
    // The picture is a quarter of the screen each way: 120x80 for 480x320 and 240x160 for 960x640.
    const int iw = w / 4, ih = h / 4;
    std::vector<Bundle::PromotedGame> games(1);
    games[0] = {"images/game1.png", kPromotionLink, iw, ih, "[MORE_GAMES_1]"};
    // The list is written only once its picture has been, so a failed picture leaves no new list
    // pointing at it.
    return WritePromotionPng(dir + "images/game1.png", iw, ih) &&
           WriteText(dir + "more_games.xml", Bundle::PromotionListXml(games));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: %s OUTPUT_DIR [TTF_FILE [RESOURCE_LIST]]\n"
                     "       %s --unpainted [RESOURCE_LIST]\n",
                     argv[0], argv[0]);
        // Status 2 means wrong usage; status 1 means that reading or writing failed.
        return 2;
    }
    // This mode creates no bundle and prints only names on stdout, one per line. The resource list
    // is the second argument here but the third when a bundle is written.
    if (std::string(argv[1]) == "--unpainted") {
        Bundle::ResourceList list;
        std::string error;
        if (!Bundle::ReadResourceList(argc > 2 ? argv[2] : KOVA_RESOURCE_LIST, &list, &error)) {
            std::fprintf(stderr, "make_bundle: %s\n", error.c_str());
            return 1;
        }
        for (const std::string& name : Bundle::UnpaintedPictures(list))
            std::printf("%s\n", name.c_str());
        return 0;
    }
    std::string bundle = argv[1];
    // Paths below are built by plain concatenation, so the slash is needed: "out" becomes "out/"
    // and then "out/Info.txt".
    if (bundle.back() != '/')
        bundle += '/';
    const std::string ttf = argc > 2 ? argv[2] : kDefaultFont;
    const std::string resourceList = argc > 3 ? argv[3] : KOVA_RESOURCE_LIST;
    Kova::MkDir(bundle);

    bool ok = WriteText(bundle + "Info.txt",
                        std::string("CFBundleVersion=") + Bundle::kBundleVersion +
                            "\nCFBundleShortVersionString=" + Bundle::kBundleShortVersion + "\n");
    // From here each call stands to the left of "&& ok", so it runs even after an earlier failure
    // and one run reports as many problems as it can. With ok first, the first failure would skip
    // the remaining writers.
    ok = WritePlaceholderPng(bundle + "Default.png", 320, 480, 0xFF2A5A2A, 0xFF103010) && ok;
    ok = WritePromotionContent(bundle, 480, 320) && ok;
    ok = WritePromotionContent(bundle, 960, 640) && ok;
    ok = Bundle::WritePlaceholderMusic(bundle) && ok;
    Kova::MkDir(bundle + "video");
    if (std::string why; !Bundle::WriteCreditsMovie(bundle + "video/credits.mp4", &why)) {
        std::fprintf(stderr, "make_bundle: %s\n", why.c_str());
        ok = false;
    }

    // One readable font in the default language's folder, in both font forms.
    const std::string fonts = bundle + "en.lproj/fonts/";
    Kova::MkDir(fonts);
    std::string error;
    // The folder is given twice, with the bundle prefix and relative to the bundle root. The font
    // name stays DejaVuSans16 whichever TTF file is passed, and its 16 has to be kept in step with
    // the size argument.
    if (!Writers::WriteTrueTypeFont(ttf, 16, Writers::FontAsciiChars(), fonts, "DejaVuSans16",
                                    "en.lproj/fonts/", &error)) {
        std::fprintf(stderr, "make_bundle: font: %s\n", error.c_str());
        ok = false;
    }

    Bundle::ResourceList list;
    // The bundle's resources are written only if the list could be read; either failure leaves its
    // message in the shared error string, which is printed before the next step reuses it.
    if (!Bundle::ReadResourceList(resourceList, &list, &error) ||
        !Bundle::WriteResourceBundle(bundle, list, ttf, &error)) {
        std::fprintf(stderr, "make_bundle: %s\n", error.c_str());
        ok = false;
    }
    if (!Bundle::WriteDefinitions(bundle, Bundle::GameDefinitionPaths(), list, &error)) {
        std::fprintf(stderr, "make_bundle: definitions: %s\n", error.c_str());
        ok = false;
    }
    // Files already written stay in place after a failure, so the exit status, not the presence of
    // the folder, tells whether the bundle is complete.
    if (!ok)
        return 1;
    std::printf("bundle written to %s\n", bundle.c_str());
    return 0;
}
