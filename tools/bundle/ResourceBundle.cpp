// Writes the placeholder bundle's named resources from the resource list.
#include "tools/bundle/ResourceBundle.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <map>
#include <thread>

#include "framework/util/Common.h"
#include "tools/bundle/FigureLayers.h"
#include "tools/bundle/Pictures.h"
#include "tools/writers/FontWriter.h"
#include "tools/writers/PngWriter.h"
#include "tools/writers/ResourceMapWriter.h"
#include "tools/bundle/BundleSounds.h"
#include "tools/writers/TextureFileWriter.h"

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
bool PaintDrawn(Canvas& canvas, const PlacedRect& r, const ResEntry& e, int factor)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, r.width, r.height);
    cairo_t* cr = cairo_create(surface);
    cairo_rectangle(cr, 0, 0, r.width, r.height);
    cairo_clip(cr);
    const bool drawn = PaintPicture(cr, {e.name, double(r.width), double(r.height), factor});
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

// One picture: drawn by a painter, or else its colour with a darker frame, and its label.
void Paint(Canvas& canvas, const PlacedRect& r, const ResEntry& e, const Labeller& labels,
           int factor)
{
    if (PaintDrawn(canvas, r, e, factor))
        return;
    const uint32_t fill = PlaceholderColor(e.id), frame = Darker(fill);
    const int edge = FrameWidth(r);
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) {
            const bool border = x < edge || y < edge || x >= r.width - edge || y >= r.height - edge;
            canvas.pixels[size_t(r.y + y) * canvas.width + r.x + x] = ToPng(border ? frame : fill);
        }
    const std::string name = e.name.rfind("IMAGE_", 0) == 0 ? e.name.substr(6) : e.name;
    labels.Draw(canvas, r, name, e.id, fill);
}

bool WritePicture(const std::string& path, const Canvas& canvas, std::string* error)
{
    if (Writers::WriteTextureFile(path, 1, canvas.width, canvas.height, canvas.pixels.data(), true))
        return true;
    return Fail(error, "cannot write " + path);
}

std::string ImagePath(const ScreenSize& size, const ResEntry& e)
{
    return std::string("images/") + size.folder + "/" + e.name + ".txz";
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
            if (!WritePicture(bundle + ImagePath(size, e), c, error))
                return false;
            Writers::MapImage rec;
            rec.id = e.name;
            rec.group = e.owner;
            rec.path = ImagePath(size, e);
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
            rec.path = FontFolder(size) + e.name + ".dat";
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
        if (!WritePicture(bundle + ImagePath(size, atlas), c, error))
            return false;
        Writers::MapImage rec;
        rec.id = atlas.name;
        rec.group = atlas.owner;
        rec.path = ImagePath(size, atlas);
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

std::vector<PlacedRect> LayoutAtlas(const ResourceList& list, const std::string& atlas, int factor,
                                    int* width, int* height)
{
    const std::vector<int> members = list.AtlasMembers(atlas);
    // Clear pixels between neighbours: a picture drawn turned or scaled is filtered across its
    // edge, which would otherwise pick up its neighbour's edge as a thin line. Each picture is
    // packed with its gutter on the right and below.
    const int gutter = kAtlasGutter * factor;
    std::vector<PlacedRect> rects(members.size());
    int widestPicture = 1;
    for (size_t i = 0; i < members.size(); ++i) {
        PlaceholderSize(list, list.entries[members[i]], &rects[i].width, &rects[i].height);
        rects[i].width = rects[i].width * factor + gutter;
        rects[i].height = rects[i].height * factor + gutter;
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
        PackTallestFirst(tried, row * factor + gutter, &w, &h);
        if (int64_t(w) * h < bestArea) {
            bestArea = int64_t(w) * h;
            best = std::move(tried);
            *width = w;
            *height = h;
        }
    }
    *width = *height = 1;
    for (PlacedRect& r : best) {
        r.width -= gutter;
        r.height -= gutter;
        *width = std::max(*width, r.x + r.width);
        *height = std::max(*height, r.y + r.height);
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
