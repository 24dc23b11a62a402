// Writes the placeholder bundle's named resources from the resource list.
#include "tools/bundle/ResourceBundle.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <thread>

#include "framework/graphics/PvrtcDecoder.h"
#include "framework/util/Common.h"
#include "tools/bundle/BundleSounds.h"
#include "tools/bundle/FigureLayers.h"
#include "tools/bundle/Pictures.h"
#include "tools/bundle/PlaceholderMark.h"
#include "tools/writers/FontWriter.h"
#include "tools/writers/GifWriter.h"
#include "tools/writers/JpegWriter.h"
#include "tools/writers/PngWriter.h"
#include "tools/writers/PvrWriter.h"
#include "tools/writers/PvrtcEncoder.h"
#include "tools/writers/ResourceMapWriter.h"
#include "tools/writers/TextureFileWriter.h"
#include "tools/writers/TgaWriter.h"

namespace Bundle {

const ScreenSize kScreenSizes[2] = {{"480x320", 1}, {"960x640", 2}};

namespace {

// The pictures the game draws by cel, with their grids (columns, rows); every other picture is
// one cel.
struct NamedCelGrid {
    const char* name;
    CelGrid grid;
};
constexpr NamedCelGrid kCelGrids[] = {
    {"IMAGE_SCARY_POT", {3, 2}}, // plain, leaf and zombie vase; the back above the front
    {"IMAGE_SEEDPACKETS", {kSeedPacketColumns, kSeedPacketRows}}, // a cel per seed type
    {"IMAGE_FLAGMETER", {1, 2}},        // the empty meter above the full one
    {"IMAGE_FLAGMETERPARTS", {3, 1}},   // the zombie's head, a flag's pole, its flag
    {"IMAGE_TOMBSTONES", {5, 3}},       // five looks; the special grave above two plain rows
    {"IMAGE_TOMBSTONE_MOUNDS", {5, 3}}, // a mound under each grave
    {"IMAGE_SELECTORSCREEN_LEVELNUMBERS", {10, 1}}, // the digits 0 to 9
    {"IMAGE_ZEN_NEED_ICONS", {3, 1}},               // fertilizer, bug spray, music
    {"IMAGE_CRATER", {2, 1}},                       // by day, at night
    {"IMAGE_CRATER_FADING", {2, 1}},                // by day, at night
    {"IMAGE_CRATER_ROOF_CENTER", {2, 1}},           // fresh, fading
    {"IMAGE_CRATER_ROOF_LEFT", {2, 1}},             // fresh, fading
    {"IMAGE_CRATER_WATER_DAY", {2, 1}},             // fresh, fading
    {"IMAGE_CRATER_WATER_NIGHT", {2, 1}},           // fresh, fading
    {"IMAGE_FOG", {8, 1}},                          // a puff for each look of a cell
    {"IMAGE_WAVECENTER", {12, 1}},                  // the aquarium's wave, swung back and forth
    {"IMAGE_PEA_SHADOWS", {2, 1}},                  // by day, at night
    {"IMAGE_ZOMBIEPOGO", {3, 1}},                   // the stick whole, bent, broken
};

constexpr int kDefaultImageSize = 128;
constexpr int kAtlasRowWidth = 1024; // at 480x320: the widest an atlas is made
constexpr int kAtlasWidthStep = 64;  // the narrower widths tried
constexpr int kLabelPixels = 9;      // at 480x320

const char kLanguageFolder[] = "zh-Hans.lproj/";

// Places the pictures tallest first, each at the lowest place the skyline of those before
// leaves it within rowWidth (leftmost of equals): gaps beside tall pictures fill with shorter
// ones. The extent used comes back through width and height.
void PackTallestFirst(std::vector<PlacedRect>& rects, int rowWidth, int* width, int* height)
{
    std::vector<size_t> order(rects.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return rects[a].height > rects[b].height; });
    struct Step {
        int x, top; // the top of what is placed, from x to the next step
    };
    std::vector<Step> skyline = {{0, 0}};
    *width = *height = 1;
    for (size_t i : order) {
        PlacedRect& r = rects[i];
        const int span = std::min(r.width, rowWidth);
        size_t best = 0;
        int bestTop = INT_MAX;
        for (size_t s = 0; s < skyline.size() && skyline[s].x + span <= rowWidth; ++s) {
            int top = 0;
            for (size_t t = s; t < skyline.size() && skyline[t].x < skyline[s].x + span; ++t)
                top = std::max(top, skyline[t].top);
            if (top < bestTop) {
                bestTop = top;
                best = s;
            }
        }
        r.x = skyline[best].x;
        r.y = bestTop;
        // The steps under the picture give way to its top; the one it ends inside goes on after.
        const int end = r.x + span;
        size_t last = best;
        while (last + 1 < skyline.size() && skyline[last + 1].x <= end)
            ++last;
        const Step after{end, skyline[last].top};
        skyline.erase(skyline.begin() + long(best), skyline.begin() + long(last) + 1);
        skyline.insert(skyline.begin() + long(best), Step{r.x, r.y + r.height});
        if (end < rowWidth)
            skyline.insert(skyline.begin() + long(best) + 1, after);
        *width = std::max(*width, r.x + r.width);
        *height = std::max(*height, r.y + r.height);
    }
}

bool Fail(std::string* error, const std::string& text)
{
    if (error)
        *error = text;
    return false;
}

// Pixels as PngWriter takes them: red in the low byte.
uint32_t ToPng(uint32_t argb)
{
    return (argb & 0xFF00FF00u) | ((argb >> 16) & 0xFFu) | ((argb & 0xFFu) << 16);
}

uint32_t Darker(uint32_t argb)
{
    const uint32_t r = ((argb >> 16) & 0xFF) / 2, g = ((argb >> 8) & 0xFF) / 2,
                   b = (argb & 0xFF) / 2;
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

bool IsLight(uint32_t argb)
{
    const int r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    return r * 3 + g * 6 + b > 1280;
}

int FrameWidth(const PlacedRect& r) { return 1 + std::min(r.width, r.height) / 128; }

struct Canvas {
    int width, height;
    std::vector<uint32_t> pixels; // PngWriter's order
};

// Labels a picture with its name, broken at underscores, or with its id when the name does
// not fit; nothing when neither fits.
class Labeller {
public:
    bool Init(const std::string& ttf, int pixels, std::string* error)
    {
        return Writers::RasteriseTrueType(ttf, pixels, Writers::FontAsciiChars(), &mFont, error);
    }

    void Draw(Canvas& canvas, const PlacedRect& r, const std::string& name, int id,
              uint32_t color) const
    {
        const int pad = FrameWidth(r) + 1;
        const int room = r.width - 2 * pad, lines = (r.height - 2 * pad) / mFont.lineHeight;
        std::vector<std::string> text = Wrap(name, room);
        if (static_cast<int>(text.size()) > lines || text.empty())
            text = {std::to_string(id)};
        if (lines < 1 || Width(text[0]) > room)
            return;
        const uint32_t ink = IsLight(color) ? 0xFF000000u : 0xFFFFFFFFu;
        int y = r.y + pad;
        for (const std::string& line : text) {
            DrawLine(canvas, r.x + pad, y, line, ink);
            y += mFont.lineHeight;
        }
    }

private:
    const Writers::FontGlyph* Glyph(char c) const
    {
        for (const Writers::FontGlyph& g : mFont.glyphs)
            if (g.ch == static_cast<uint32_t>(static_cast<unsigned char>(c)))
                return &g;
        return nullptr;
    }
    int Width(const std::string& s) const
    {
        int w = 0;
        for (char c : s)
            if (const Writers::FontGlyph* g = Glyph(c))
                w += g->width;
        return w;
    }
    std::vector<std::string> Wrap(const std::string& name, int room) const
    {
        std::vector<std::string> lines;
        std::string line;
        size_t start = 0;
        while (start <= name.size()) {
            size_t end = name.find('_', start);
            std::string word = name.substr(start, end == std::string::npos ? end : end - start + 1);
            if (!line.empty() && Width(line + word) > room) {
                lines.push_back(line);
                line.clear();
            }
            line += word;
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        if (!line.empty())
            lines.push_back(line);
        for (const std::string& l : lines)
            if (Width(l) > room)
                return {};
        return lines;
    }
    void DrawLine(Canvas& canvas, int x, int y, const std::string& s, uint32_t ink) const
    {
        for (char c : s) {
            const Writers::FontGlyph* g = Glyph(c);
            if (!g)
                continue;
            for (int gy = 0; gy < g->h; ++gy)
                for (int gx = 0; gx < g->w; ++gx) {
                    const int px = x + g->offsetX + gx, py = y + g->offsetY + gy;
                    if (px < 0 || py < 0 || px >= canvas.width || py >= canvas.height)
                        continue;
                    const uint32_t a =
                        mFont.pixels[size_t(g->y + gy) * mFont.width + g->x + gx] >> 24;
                    if (a < 128)
                        continue;
                    canvas.pixels[size_t(py) * canvas.width + px] = ToPng(ink);
                }
            x += g->width;
        }
    }

    Writers::RasterFont mFont;
};

// Draws the picture with the painters into r; false when none claims its name.
// An animation piece no painter draws: a glow where the name says it glows or shines, else a
// plain rounded piece in a muted colour of its own with a dark rim, so that what a figure shows
// of it in play reads as part of the figure and never as a labelled square.
void PaintAnimationPiece(cairo_t* cr, const ResEntry& e, double w, double h)
{
    const uint32_t rgb = PlaceholderColor(e.id);
    const double r = ((rgb >> 16) & 0xFF) / 255.0, g = ((rgb >> 8) & 0xFF) / 255.0,
                 b = (rgb & 0xFF) / 255.0;
    const bool glow = e.name.find("GLOW") != std::string::npos ||
                      e.name.find("SHINE") != std::string::npos ||
                      e.name.find("PORTAL") != std::string::npos;
    if (glow) {
        cairo_pattern_t* light =
            cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, std::min(w, h) / 2);
        cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 0.85, 0.9);
        cairo_pattern_add_color_stop_rgba(light, 0.5, 0.5 + r / 2, 0.5 + g / 2, 0.5 + b / 2, 0.45);
        cairo_pattern_add_color_stop_rgba(light, 1, r, g, b, 0);
        cairo_set_source(cr, light);
        cairo_paint(cr);
        cairo_pattern_destroy(light);
        return;
    }
    // Muted towards the grey-green of the figures, so it sits among their parts.
    const double mr = 0.35 + r * 0.3, mg = 0.38 + g * 0.3, mb = 0.3 + b * 0.3;
    const double inset = std::max(1.0, std::min(w, h) * 0.1);
    const double x = inset, y = inset, pw = w - 2 * inset, ph = h - 2 * inset;
    const double radius = std::min(pw, ph) * 0.35;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + pw - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x + pw - radius, y + ph - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x + radius, y + ph - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, mr, mg, mb);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, mr * 0.4, mg * 0.4, mb * 0.4);
    cairo_set_line_width(cr, std::max(1.0, std::min(w, h) / 16));
    cairo_stroke(cr);
}

// Draws e's picture into cr, clipped to w x h: false when no painter claims it, which leaves
// it the placeholder.
bool PaintEntry(cairo_t* cr, const ResEntry& e, int w, int h, int factor)
{
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    if (PaintPicture(cr, {e.name, double(w), double(h), factor}))
        return true;
    if (e.name.rfind("IMAGE_REANIM_", 0) != 0)
        return false;
    PaintAnimationPiece(cr, e, double(w), double(h));
    return true;
}

bool PaintDrawn(Canvas& canvas, const PlacedRect& r, const ResEntry& e, int factor)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, r.width, r.height);
    cairo_t* cr = cairo_create(surface);
    const bool drawn = PaintEntry(cr, e, r.width, r.height, factor);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    if (drawn) {
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < r.height; ++y) {
            const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
            // cairo keeps colour premultiplied by alpha, as the texture files hold it for the
            // renderer's blend: a half-covered edge pixel kept unpremultiplied would add its
            // full colour over what lies beneath and show as a light fringe.
            for (int x = 0; x < r.width; ++x)
                canvas.pixels[size_t(r.y + y) * canvas.width + r.x + x] = ToPng(row[x]);
        }
    }
    cairo_surface_destroy(surface);
    return drawn;
}

// Repeats the edge pixels of the picture in r outward over the gutter round it.
void ExtrudeEdges(Canvas& canvas, const PlacedRect& r, int gutter)
{
    if (r.width <= 0 || r.height <= 0)
        return;
    for (int y = r.y - gutter; y < r.y + r.height + gutter; ++y) {
        if (y < 0 || y >= canvas.height)
            continue;
        const int sy = std::clamp(y, r.y, r.y + r.height - 1);
        for (int x = r.x - gutter; x < r.x + r.width + gutter; ++x) {
            if (x < 0 || x >= canvas.width || (y == sy && x >= r.x && x < r.x + r.width))
                continue;
            const int sx = std::clamp(x, r.x, r.x + r.width - 1);
            canvas.pixels[size_t(y) * canvas.width + x] =
                canvas.pixels[size_t(sy) * canvas.width + sx];
        }
    }
}

// One picture: drawn by a painter, or else its colour checkered with the placeholder mark in a
// darker frame, and its label.
void Paint(Canvas& canvas, const PlacedRect& r, const ResEntry& e, const Labeller& labels,
           int factor)
{
    if (PaintDrawn(canvas, r, e, factor))
        return;
    const uint32_t fill = PlaceholderColor(e.id), frame = Darker(fill);
    const int edge = FrameWidth(r), square = kPlaceholderMarkSquare * factor;
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) {
            const bool border = x < edge || y < edge || x >= r.width - edge || y >= r.height - edge;
            const bool mark = (x / square + y / square) % 2 == 0;
            canvas.pixels[size_t(r.y + y) * canvas.width + r.x + x] =
                ToPng(border ? frame
                      : mark ? kPlaceholderMark
                             : fill);
        }
    const std::string name = e.name.rfind("IMAGE_", 0) == 0 ? e.name.substr(6) : e.name;
    labels.Draw(canvas, r, name, e.id, fill);
}

// The file a picture is stored in, in the mix a bundle of this game holds: backgrounds as
// JPEG (with a "_" alpha image beside those that have clear parts), the zombies-won scene as
// JPEG with its alpha image, the game-over overlays as TGA, the loading bar's atlas raw, one small
// atlas read at the start as PVRTC, small plain pictures as GIF when a palette holds them whole and
// as PNG otherwise, and the rest compressed texture files.
enum class PictureFile { kTxz, kTex, kPng, kJpeg, kJpegWithAlpha, kGif, kTga, kPvr };

constexpr const char* kPictureExtensions[] = {".txz", ".tex", ".png", ".jpg",
                                              ".jpg", ".gif", ".tga", ".pvr"};
constexpr int kJpegQuality = 95;
constexpr int kSmallPictureSide = 256; // at 480x320: the most a PNG or GIF picture spans
constexpr size_t kGifColours = 256;

bool Contains(const std::string& name, const char* part)
{
    return name.find(part) != std::string::npos;
}

bool IsBackground(const std::string& name)
{
    return (Contains(name, "BACKGROUND") && !Contains(name, "GAMEOVER")) ||
           name == "IMAGE_TITLESCREEN" || name == "IMAGE_AQUARIUM1" ||
           name.rfind("IMAGE_REANIM_BG", 0) == 0 || name == "IMAGE_REANIM_DARKSKY";
}

bool Opaque(const Canvas& c)
{
    return std::all_of(c.pixels.begin(), c.pixels.end(), [](uint32_t p) { return p >> 24 == 255; });
}

// The palette of a picture whose pixels are all opaque or all clear, when it has room for them.
bool Palette(const Canvas& c, std::vector<uint32_t>* palette, std::vector<uint8_t>* indexes)
{
    std::map<uint32_t, uint8_t> seen;
    indexes->resize(c.pixels.size());
    for (size_t i = 0; i < c.pixels.size(); ++i) {
        const uint32_t p = c.pixels[i];
        if (p >> 24 != 0 && p >> 24 != 255)
            return false;
        auto [it, added] = seen.try_emplace(p >> 24 ? p & 0xFFFFFFu : 0xFF000000u, 0);
        if (added) {
            if (seen.size() > kGifColours)
                return false;
            it->second = uint8_t(palette->size());
            palette->push_back(it->first & 0xFFFFFFu);
        }
        (*indexes)[i] = it->second;
    }
    return true;
}

PictureFile FileFormOf(const ResEntry& e, const Canvas& c, int factor)
{
    const std::string& name = e.name;
    // A small atlas: where the GL lacks PVRTC the picture is decoded in software, which for the
    // particles' atlas (1024x256 at 480x320) came to a fifth of loading the start's image group.
    if (name == "IMAGE_DUVEVADODUVIV16IDAD")
        return PictureFile::kPvr;
    if (name == "IMAGE_LOADING")
        return PictureFile::kTex;
    if (IsBackground(name))
        return Opaque(c) ? PictureFile::kJpeg : PictureFile::kJpegWithAlpha;
    if (name == "IMAGE_REANIM_ZOMBIESWON")
        return PictureFile::kJpegWithAlpha;
    if (Contains(name, "GAMEOVER_INTERIOR_OVERLAY"))
        return PictureFile::kTga;
    if (e.kind == ResKind::Image && c.width <= kSmallPictureSide * factor &&
        c.height <= kSmallPictureSide * factor) {
        std::vector<uint32_t> palette;
        std::vector<uint8_t> indexes;
        return Palette(c, &palette, &indexes) ? PictureFile::kGif : PictureFile::kPng;
    }
    return PictureFile::kTxz;
}

// The image readers take colours as they are, not premultiplied; clear pixels black.
std::vector<uint32_t> Unpremultiplied(const Canvas& c)
{
    std::vector<uint32_t> out(c.pixels.size());
    for (size_t i = 0; i < out.size(); ++i) {
        const uint32_t p = c.pixels[i], a = p >> 24;
        if (a == 255 || a == 0) {
            out[i] = a ? p : 0;
            continue;
        }
        auto ch = [&](int shift) { return std::min(255u, ((p >> shift & 255) * 255 + a / 2) / a); };
        out[i] = ch(0) | ch(8) << 8 | ch(16) << 16 | a << 24;
    }
    return out;
}

int PowerOfTwoAtLeast(int v)
{
    int p = Kova::kPvrtcMinSide;
    while (p < v)
        p *= 2;
    return p;
}

bool WritePvrtcPicture(const std::string& path, const Canvas& c)
{
    // PVRTC takes sides that are powers of two: the atlas gains clear room right and below.
    const int w = PowerOfTwoAtLeast(c.width), h = PowerOfTwoAtLeast(c.height);
    std::vector<uint32_t> padded(size_t(w) * h, 0);
    for (int y = 0; y < c.height; ++y)
        std::copy_n(c.pixels.begin() + long(y) * c.width, c.width, padded.begin() + long(y) * w);
    Writers::PvrOptions options;
    options.pixelType = 25; // with alpha
    return Writers::WritePvr(path, w, h, Writers::EncodePvrtc(w, h, padded.data(), true), options);
}

// The picture's file below the bundle folder, written in form; its alpha image beside it.
bool WritePictureFile(const std::string& bundle, const std::string& file, PictureFile form,
                      const Canvas& c)
{
    const std::string path = bundle + file;
    switch (form) {
    case PictureFile::kTxz:
    case PictureFile::kTex:
        return Writers::WriteTextureFile(path, 1, c.width, c.height, c.pixels.data(),
                                         form == PictureFile::kTxz);
    case PictureFile::kPvr:
        return WritePvrtcPicture(path, c);
    case PictureFile::kGif: {
        std::vector<uint32_t> palette;
        std::vector<uint8_t> indexes;
        Palette(c, &palette, &indexes);
        Writers::GifOptions options;
        for (size_t i = 0; i < c.pixels.size(); ++i)
            if (c.pixels[i] >> 24 == 0)
                options.transparentIndex = indexes[i];
        return Writers::WriteGif(path, c.width, c.height, indexes.data(), palette, options);
    }
    default:
        break;
    }
    const std::vector<uint32_t> plain = Unpremultiplied(c);
    if (form == PictureFile::kPng)
        return Writers::WritePng(path, c.width, c.height, plain.data());
    if (form == PictureFile::kTga)
        return Writers::WriteTga(path, c.width, c.height, plain.data());
    if (!Writers::WriteJpeg(path, c.width, c.height, plain.data(), kJpegQuality))
        return false;
    if (form != PictureFile::kJpegWithAlpha)
        return true;
    // "_name.png": the alpha as grey levels.
    std::vector<uint32_t> alpha(plain.size());
    for (size_t i = 0; i < alpha.size(); ++i)
        alpha[i] = plain[i] >> 24 | 0xFF000000u;
    const size_t slash = path.rfind('/') + 1;
    const std::string alphaPath =
        path.substr(0, slash) + "_" + path.substr(slash, path.size() - slash - 4) + ".png";
    Writers::PngOptions grey;
    grey.kind = Writers::PngOptions::kGrey;
    return Writers::WritePng(alphaPath, c.width, c.height, alpha.data(), grey);
}

// Writes the picture of e in its form, removing its files of other forms that an earlier run
// wrote (the game would find the first form it probes); the file's path below the bundle.
bool WritePicture(const std::string& bundle, const ScreenSize& size, const ResEntry& e,
                  const Canvas& canvas, std::string* file, std::string* error)
{
    const std::string base = std::string("images/") + size.folder + "/" + e.name;
    const std::string alphaImage = std::string("images/") + size.folder + "/_" + e.name + ".png";
    const PictureFile form = FileFormOf(e, canvas, size.factor);
    *file = base + kPictureExtensions[int(form)];
    for (const char* extension : kPictureExtensions)
        if (base + extension != *file)
            std::remove((bundle + base + extension).c_str());
    if (form != PictureFile::kJpegWithAlpha)
        std::remove((bundle + alphaImage).c_str());
    if (WritePictureFile(bundle, *file, form, canvas))
        return true;
    return Fail(error, "cannot write " + bundle + *file);
}

// The fonts the game reads in the script form; the others it reads in the binary form.
const char* FontFileExtension(const std::string& name)
{
    return name == "FONT_PELLORAZEL12" || name == "FONT_PICO129" ? ".txt" : ".dat";
}

// The folder of the fonts under the language folder.
std::string FontFolder(const ScreenSize& size) { return std::string("fonts/") + size.folder + "/"; }

bool WriteSizedResources(const std::string& bundle, const ResourceList& list,
                         const ScreenSize& size, const std::string& ttf,
                         Writers::ResourceMaps* maps, std::string* error)
{
    Labeller labels;
    if (!labels.Init(ttf, kLabelPixels * size.factor, error))
        return false;
    Kova::MkDir(bundle + "images/" + size.folder);
    for (const ResEntry& e : list.entries) {
        if (e.kind == ResKind::Image) {
            int w = 0, h = 0;
            PlaceholderSize(list, e, &w, &h);
            Canvas c{w * size.factor, h * size.factor, {}};
            c.pixels.assign(size_t(c.width) * c.height, 0);
            Paint(c, {0, 0, c.width, c.height}, e, labels, size.factor);
            Writers::MapImage rec;
            if (!WritePicture(bundle, size, e, c, &rec.path, error))
                return false;
            rec.id = e.name;
            rec.group = e.owner;
            maps->images.push_back(rec);
        } else if (e.kind == ResKind::Font) {
            const std::string dir = bundle + kLanguageFolder + FontFolder(size);
            Kova::MkDir(dir);
            if (!Writers::WriteTrueTypeFont(ttf, FontPointSize(e.name) * size.factor,
                                            Writers::FontAsciiChars(), dir, e.name,
                                            kLanguageFolder + FontFolder(size), error,
                                            FontOutline(e.name) * size.factor))
                return false;
            Writers::MapFont rec;
            rec.id = e.name;
            rec.group = e.owner;
            rec.path = FontFolder(size) + e.name + FontFileExtension(e.name);
            rec.size = FontPointSize(e.name) * size.factor;
            maps->fonts.push_back(rec);
        } else if (e.kind == ResKind::Sound) {
            Writers::MapSound rec;
            rec.id = e.name;
            rec.group = e.owner;
            rec.path = BundleSoundPath(e.name);
            maps->sounds.push_back(rec);
        }
    }
    for (const ResAtlas& a : list.atlases) {
        const ResEntry& atlas = *list.Find(a.global);
        Canvas c{0, 0, {}};
        const std::vector<PlacedRect> rects =
            LayoutAtlas(list, a.name, size.factor, &c.width, &c.height);
        c.pixels.assign(size_t(c.width) * c.height, 0);
        const std::vector<int> ids = list.AtlasMembers(a.name);
        for (size_t i = 0; i < ids.size(); ++i) {
            Paint(c, rects[i], list.entries[ids[i]], labels, size.factor);
            ExtrudeEdges(c, rects[i], kAtlasGutter * size.factor);
            Writers::MapAtlasImage rec;
            rec.id = list.entries[ids[i]].name;
            rec.group = a.group;
            rec.x = rects[i].x;
            rec.y = rects[i].y;
            rec.width = rects[i].width;
            rec.height = rects[i].height;
            rec.parentAtlas = atlas.name;
            const CelGrid grid = CelGridOf(rec.id);
            rec.cols = grid.cols;
            rec.rows = grid.rows;
            maps->atlasImages.push_back(rec);
        }
        Writers::MapImage rec;
        if (!WritePicture(bundle, size, atlas, c, &rec.path, error))
            return false;
        rec.id = atlas.name;
        rec.group = atlas.owner;
        maps->atlases.push_back(rec);
    }
    return true;
}

} // namespace

CelGrid CelGridOf(const std::string& name)
{
    for (const NamedCelGrid& named : kCelGrids)
        if (name == named.name)
            return named.grid;
    return {};
}

void PlaceholderSize(const ResourceList& list, const ResEntry& entry, int* width, int* height)
{
    const ResEntry* e = &entry;
    if (!e->width && e->name.size() > 5 && e->name.compare(e->name.size() - 5, 5, "_GLOW") == 0)
        if (const ResEntry* base = list.Find(e->name.substr(0, e->name.size() - 5)))
            e = base;
    if (e->width) {
        *width = e->width;
        *height = e->height;
    } else if (FigurePictureSize(e->name, width, height) ||
               CachedZombieSize(e->name, width, height)) {
        // A figure's picture has the size its animation places it at.
    } else if (e->name.rfind("IMAGE_ACHIEVEMENT_ICON_", 0) == 0) {
        *width = *height = kAchievementIconSize;
    } else {
        *width = *height =
            entry.kind == ResKind::SubImage ? kDefaultSubImageSize : kDefaultImageSize;
    }
}

std::vector<std::string> UnpaintedPictures(const ResourceList& list)
{
    std::vector<std::string> names;
    for (const ResEntry& e : list.entries) {
        if (e.kind != ResKind::Image && e.kind != ResKind::SubImage)
            continue;
        int w = 0, h = 0;
        PlaceholderSize(list, e, &w, &h);
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(surface);
        if (!PaintEntry(cr, e, w, h, 1))
            names.push_back(e.name);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    return names;
}

std::vector<PlacedRect> LayoutAtlas(const ResourceList& list, const std::string& atlas, int factor,
                                    int* width, int* height)
{
    const std::vector<int> members = list.AtlasMembers(atlas);
    // A gutter round each picture, its own on every side: a picture drawn turned or scaled is
    // filtered across its edge, which would otherwise pick up its neighbour's edge as a thin
    // line; the writer repeats the picture's edge into it, so that pieces laid edge to edge
    // (a dialog's paper) show no seam where the filter reaches past them.
    const int gutter = kAtlasGutter * factor;
    std::vector<PlacedRect> rects(members.size());
    int widestPicture = 1;
    for (size_t i = 0; i < members.size(); ++i) {
        PlaceholderSize(list, list.entries[members[i]], &rects[i].width, &rects[i].height);
        rects[i].width = rects[i].width * factor + 2 * gutter;
        rects[i].height = rects[i].height * factor + 2 * gutter;
        widestPicture = std::max(widestPicture, rects[i].width);
    }
    // Of the widths tried, the one that leaves the least unused.
    std::vector<PlacedRect> best;
    int64_t bestArea = INT64_MAX;
    for (int row = kAtlasWidthStep; row <= kAtlasRowWidth; row += kAtlasWidthStep) {
        if (row * factor < widestPicture && row < kAtlasRowWidth)
            continue;
        std::vector<PlacedRect> tried = rects;
        int w = 0, h = 0;
        PackTallestFirst(tried, row * factor, &w, &h);
        if (int64_t(w) * h < bestArea) {
            bestArea = int64_t(w) * h;
            best = std::move(tried);
            *width = w;
            *height = h;
        }
    }
    *width = *height = 1;
    for (PlacedRect& r : best) {
        r.x += gutter;
        r.y += gutter;
        r.width -= 2 * gutter;
        r.height -= 2 * gutter;
        *width = std::max(*width, r.x + r.width + gutter);
        *height = std::max(*height, r.y + r.height + gutter);
    }
    return best;
}

uint32_t PlaceholderColor(int id)
{
    // A walk through a 16 x 16 x 10 grid of the colour cube with a stride prime to its size:
    // every id below 2560 has its own colour, and neighbours lie far apart.
    const uint32_t cell = static_cast<uint32_t>(id) % 2560 * 1543 % 2560;
    const uint32_t r = 60 + 12 * (cell % 16), g = 60 + 12 * (cell / 16 % 16),
                   b = 50 + 20 * (cell / 256);
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

int FontPointSize(const std::string& name)
{
    size_t digits = name.size();
    while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9')
        --digits;
    const std::string number = name.substr(digits, 2);
    return number.empty() ? 12 : std::stoi(number);
}

int FontOutline(const std::string& name)
{
    // The font of pale texts on pale ground: the options' yellow links on the dialogs' paper,
    // whose tile lies under the dark labels of every dialog too, and the main menu's sign.
    return name == "FONT_DIDEDORIZAZEV14" ? 1 : 0;
}

bool WriteResourceBundle(const std::string& bundle, const ResourceList& list,
                         const std::string& ttfPath, std::string* error)
{
    for (const char* dir : {"images", "sounds", "data_res"})
        Kova::MkDir(bundle + dir);
    Kova::MkDir(bundle + kLanguageFolder);
    Kova::MkDir(bundle + kLanguageFolder + "fonts/");

    // The two sizes write disjoint files: the larger on a thread of its own, the smaller and
    // the sounds meanwhile here.
    struct Result {
        bool ok = false;
        std::string error;
    } results[2];
    auto writeSize = [&](int i) {
        const ScreenSize& size = kScreenSizes[i];
        Writers::ResourceMaps maps;
        Result& r = results[i];
        r.ok = WriteSizedResources(bundle, list, size, ttfPath, &maps, &r.error);
        const std::string dir = bundle + "data_res/" + size.folder;
        if (r.ok && !Writers::WriteResourceMaps(dir, maps))
            r.ok = Fail(&r.error, "cannot write the resource maps in " + dir);
    };
    std::thread large(writeSize, 1);
    writeSize(0);
    Result sounds{true, {}};
    for (const ResEntry& e : list.entries)
        if (sounds.ok && e.kind == ResKind::Sound)
            sounds.ok = WriteBundleSound(bundle, e.name, &sounds.error);
    large.join();
    for (const Result& r : {results[0], results[1], sounds})
        if (!r.ok)
            return Fail(error, r.error);
    return true;
}

} // namespace Bundle
