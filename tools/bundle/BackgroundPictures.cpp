// The stages' backdrops (the house on the left, the dozi's grid, the street on the right the
// level intro pans to), their overlays and sod rolls, the menu's landscape and the other
// screens' grounds.
#include <algorithm>
#include <cmath>

#include "tools/bundle/ScreenPictures.h"

namespace Bundle {

namespace {

// The dozi in the backdrop's pixels at 480x320: the board's grid (columns 80 and rows 100, or
// 85 on the roof, board units from (140, 80); the six-row stages' rows below) scaled by the
// board's 0.5333 and shifted by its 119-unit offset into the picture.
constexpr double kBoardScale = 0.5333333;
constexpr double kGridX = (140 + 119) * kBoardScale;
constexpr double kGridY = 80 * kBoardScale;
constexpr double kColumn = 80 * kBoardScale;
constexpr double kRow5 = 100 * kBoardScale, kRoofRow = 85 * kBoardScale;
constexpr double kRoofStep = 20 * kBoardScale; // each column left of the sixth stands higher
constexpr int kColumns = 9;
constexpr double kHouseRight = 112, kStreetLeft = 546;

struct Rgb {
    double r, g, b;
};

void Fill(cairo_t* cr, Rgb c, double alpha = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

Rgb Mix(Rgb a, Rgb b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void Gradient(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom)
{
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

enum class Ground { Grass, Dirt, Water, Roof };

struct Stage {
    const char* name;
    bool night;
    int rows;
    bool pool;   // rows 2 and 3 are water
    bool roof;   // tiles, and the slope on the left columns
    bool sodded; // grass (else bare dirt, for the sod rolls to cover)
};

constexpr Stage kStages[] = {
    {"IMAGE_BACKGROUND1", false, 5, false, false, true},
    {"IMAGE_BACKGROUND1UNSODDED", false, 5, false, false, false},
    {"IMAGE_BACKGROUND2", true, 5, false, false, true},
    {"IMAGE_BACKGROUND3", false, 6, true, false, true},
    {"IMAGE_BACKGROUND4", true, 6, true, false, true},
    {"IMAGE_BACKGROUND5", false, 5, false, true, true},
    {"IMAGE_BACKGROUND6BOSS", true, 5, false, true, true},
};

Rgb GroundColor(Ground ground, bool night, bool light)
{
    Rgb c{};
    switch (ground) {
    case Ground::Grass:
        c = light ? Rgb{0.42, 0.72, 0.22} : Rgb{0.33, 0.62, 0.16};
        break;
    case Ground::Dirt:
        c = light ? Rgb{0.55, 0.40, 0.24} : Rgb{0.50, 0.36, 0.21};
        break;
    case Ground::Water:
        c = light ? Rgb{0.30, 0.62, 0.88} : Rgb{0.25, 0.55, 0.82};
        break;
    case Ground::Roof:
        c = light ? Rgb{0.70, 0.33, 0.22} : Rgb{0.60, 0.27, 0.18};
        break;
    }
    return night ? Mix(c, {0.05, 0.08, 0.2}, 0.55) : c;
}

void PaintHouse(cairo_t* cr, double f, double h, bool night)
{
    const Rgb wall = night ? Rgb{0.45, 0.42, 0.5} : Rgb{0.93, 0.88, 0.74};
    Fill(cr, wall);
    cairo_rectangle(cr, 0, 0, kHouseRight * f, h);
    cairo_fill(cr);
    // Siding boards and the door the zombies want.
    Fill(cr, {0, 0, 0}, 0.12);
    for (double y = 6 * f; y < h; y += 10 * f)
        cairo_rectangle(cr, 0, y, kHouseRight * f, 0.8 * f);
    cairo_fill(cr);
    Fill(cr, night ? Rgb{0.25, 0.15, 0.1} : Rgb{0.5, 0.3, 0.15});
    cairo_rectangle(cr, 62 * f, 120 * f, 30 * f, 56 * f);
    cairo_fill(cr);
    Fill(cr, {0.9, 0.75, 0.2});
    cairo_arc(cr, 86 * f, 150 * f, 2 * f, 0, 2 * M_PI);
    cairo_fill(cr);
    // A window either side of the door.
    Fill(cr, night ? Rgb{0.95, 0.85, 0.4} : Rgb{0.55, 0.75, 0.95});
    cairo_rectangle(cr, 18 * f, 60 * f, 28 * f, 24 * f);
    cairo_rectangle(cr, 18 * f, 220 * f, 28 * f, 24 * f);
    cairo_fill(cr);
    // The porch step along the dozi.
    Fill(cr, {0.6, 0.58, 0.55});
    cairo_rectangle(cr, (kHouseRight - 8) * f, 0, 8 * f, h);
    cairo_fill(cr);
}

void PaintStreet(cairo_t* cr, double f, double w, double h, bool night, bool roof)
{
    if (roof) { // beyond the roof's edge: the sky
        Gradient(cr, kStreetLeft * f, 0, w - kStreetLeft * f, h,
                 night ? Rgb{0.05, 0.05, 0.18} : Rgb{0.45, 0.7, 0.98},
                 night ? Rgb{0.15, 0.12, 0.3} : Rgb{0.8, 0.9, 1.0});
        return;
    }
    const Rgb walk = night ? Rgb{0.35, 0.36, 0.42} : Rgb{0.72, 0.72, 0.70};
    const Rgb road = night ? Rgb{0.16, 0.16, 0.2} : Rgb{0.32, 0.32, 0.34};
    Fill(cr, walk);
    cairo_rectangle(cr, kStreetLeft * f, 0, 26 * f, h);
    cairo_fill(cr);
    Fill(cr, road);
    cairo_rectangle(cr, (kStreetLeft + 26) * f, 0, w - (kStreetLeft + 26) * f, h);
    cairo_fill(cr);
    Fill(cr, {0.95, 0.8, 0.2});
    for (double y = 4 * f; y < h; y += 32 * f)
        cairo_rectangle(cr, 655 * f, y, 4 * f, 16 * f);
    cairo_fill(cr);
}

// The six-row stages' rows where the board marks a cell under the finger (board units): the
// plants and zombies of a row stand within them, lower than the grid's 85-unit rows, so the
// pool's water and the lanes beside it lie here.
constexpr double kSixRowEdges[] = {80, 173, 264, 358, 440, 524, 598};

struct RowSpan {
    double top, height;
};

RowSpan CellSpan(const Stage& s, int column, int row)
{
    if (s.rows == 6)
        return {kSixRowEdges[row] * kBoardScale,
                (kSixRowEdges[row + 1] - kSixRowEdges[row]) * kBoardScale};
    const double rowHeight = s.roof ? kRoofRow : kRow5;
    double y = kGridY + row * rowHeight;
    if (s.roof)
        y += (column < 5 ? (5 - column) * kRoofStep : 0) - 10 * kBoardScale;
    return {y, rowHeight};
}

void PaintStage(cairo_t* cr, const PictureRequest& p, const Stage& s)
{
    const double f = p.factor, w = p.width, h = p.height;
    // The ground behind the dozi: a hedge along the top, the dozi's edge along the bottom.
    Fill(cr, s.roof ? GroundColor(Ground::Roof, s.night, false)
                    : GroundColor(Ground::Grass, s.night, false));
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    if (!s.roof) {
        Fill(cr, s.night ? Rgb{0.05, 0.2, 0.1} : Rgb{0.12, 0.42, 0.12});
        cairo_rectangle(cr, 0, 0, w, (kGridY - 4) * f);
        cairo_fill(cr);
        if (s.night) { // the moon above the hedge
            Fill(cr, {0.95, 0.95, 0.8});
            cairo_arc(cr, 420 * f, 18 * f, 10 * f, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    } else {
        Gradient(cr, 0, 0, w, 20 * f, s.night ? Rgb{0.05, 0.05, 0.18} : Rgb{0.45, 0.7, 0.98},
                 s.night ? Rgb{0.15, 0.12, 0.3} : Rgb{0.8, 0.9, 1.0});
    }
    const int rows = s.roof ? 5 : s.rows;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < kColumns; ++col) {
            Ground ground = s.sodded ? Ground::Grass : Ground::Dirt;
            if (s.pool && (row == 2 || row == 3))
                ground = Ground::Water;
            if (s.roof)
                ground = Ground::Roof;
            const RowSpan span = CellSpan(s, col, row);
            const double x = (kGridX + col * kColumn) * f, y = span.top * f;
            const double rowHeight = span.height;
            Fill(cr, GroundColor(ground, s.night, (row + col) % 2 == 0));
            cairo_rectangle(cr, x, y, kColumn * f, rowHeight * f);
            cairo_fill(cr);
            if (ground == Ground::Roof) { // two courses of tiles a cell
                Fill(cr, {0.2, 0.08, 0.05}, 0.35);
                cairo_set_line_width(cr, 0.8 * f);
                for (int k = 1; k <= 2; ++k) {
                    cairo_move_to(cr, x, y + k * rowHeight * f / 2);
                    cairo_line_to(cr, x + kColumn * f, y + k * rowHeight * f / 2);
                }
                cairo_stroke(cr);
            } else if (ground == Ground::Water) { // ripples
                Fill(cr, {1, 1, 1}, 0.3);
                cairo_set_line_width(cr, 0.8 * f);
                for (int k = 1; k <= 3; ++k) {
                    const double ry = y + k * rowHeight * f / 4;
                    cairo_move_to(cr, x + 6 * f, ry);
                    cairo_curve_to(cr, x + 14 * f, ry - 2 * f, x + 22 * f, ry + 2 * f, x + 30 * f,
                                   ry);
                }
                cairo_stroke(cr);
            }
        }
    if (s.pool) { // the pool's stone rim
        Fill(cr, {0.82, 0.82, 0.8});
        const double top = CellSpan(s, 0, 2).top * f, bottom = CellSpan(s, 0, 4).top * f;
        const double left = kGridX * f, right = (kGridX + kColumns * kColumn) * f;
        cairo_rectangle(cr, left - 3 * f, top - 2 * f, right - left + 6 * f, 2 * f);
        cairo_rectangle(cr, left - 3 * f, bottom, right - left + 6 * f, 2 * f);
        cairo_fill(cr);
    }
    PaintHouse(cr, f, h, s.night);
    PaintStreet(cr, f, w, h, s.night, s.roof);
}

// A sod roll's strip of grass, its cells on the dozi's columns (the strip starts 11 pixels
// left of the first column and offset rows below its top).
void PaintSod(cairo_t* cr, const PictureRequest& p, int rows, double rowOffset)
{
    const double f = p.factor;
    Fill(cr, {0.45, 0.32, 0.18});
    cairo_rectangle(cr, 0, 0, p.width, p.height);
    cairo_fill(cr);
    const double x0 = (kGridX - 127.5) * f;
    for (int row = 0; row < rows; ++row)
        for (int col = -1; col < kColumns; ++col) {
            Fill(cr, GroundColor(Ground::Grass, false, (row + col + (rows == 1 ? 0 : 1)) % 2 == 0));
            cairo_rectangle(cr, x0 + col * kColumn * f, (rowOffset + row * kRow5) * f, kColumn * f,
                            kRow5 * f);
            cairo_fill(cr);
        }
}

// The pool's water, which the game lays over the backdrop from (70, 148) of the 480 x 320
// layout: its size in the resource list ends it at the second water row's bottom and the last
// column's right edge.
void PaintWater(cairo_t* cr, const PictureRequest& p, bool night)
{
    const Rgb c = night ? Rgb{0.1, 0.2, 0.45} : Rgb{0.3, 0.6, 0.9};
    Fill(cr, c, 0.35);
    cairo_rectangle(cr, 0, 0, p.width, p.height);
    cairo_fill(cr);
    Fill(cr, {1, 1, 1}, 0.25);
    cairo_set_line_width(cr, p.factor);
    for (double y = 8 * p.factor; y < p.height; y += 12 * p.factor)
        for (double x = 0; x < p.width; x += 40 * p.factor) {
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + 10 * p.factor, y - 3 * p.factor, x + 20 * p.factor,
                           y + 3 * p.factor, x + 30 * p.factor, y);
        }
    cairo_stroke(cr);
}

// A puff of fog in each cel, each look of a cell with its own lumps.
void PaintFogPuff(cairo_t* cr, const PictureRequest& p)
{
    EachCel(cr, p.name, p.width, p.height, [&](int col, int, double cw, double ch) {
        for (int k = 0; k < 3; ++k) {
            const double a = (col * 3 + k) * 2.4;
            const double cx = cw * (0.5 + 0.16 * std::cos(a)), cy = ch * (0.5 + 0.14 * std::sin(a));
            const double r = cw * (k ? 0.34 : 0.5);
            cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
            cairo_pattern_add_color_stop_rgba(g, 0, 0.85, 0.88, 0.92, k ? 0.5 : 0.95);
            cairo_pattern_add_color_stop_rgba(g, 0.6, 0.8, 0.83, 0.88, k ? 0.3 : 0.7);
            cairo_pattern_add_color_stop_rgba(g, 1, 0.8, 0.83, 0.88, 0);
            cairo_set_source(cr, g);
            cairo_paint(cr);
            cairo_pattern_destroy(g);
        }
    });
}

// The two gardens and the aquarium: no grid drawn in, the garden lays out its own spots.
void PaintGarden(cairo_t* cr, const PictureRequest& p, Rgb floor, Rgb back, bool glass)
{
    const double f = p.factor;
    Gradient(cr, 0, 0, p.width, p.height * 0.35, back, Mix(back, floor, 0.5));
    Fill(cr, floor);
    cairo_rectangle(cr, 0, p.height * 0.35, p.width, p.height * 0.65);
    cairo_fill(cr);
    if (glass) { // the greenhouse's panes and shelf boards
        Fill(cr, {1, 1, 1}, 0.35);
        cairo_set_line_width(cr, 1.5 * f);
        for (double x = 0; x < p.width; x += 60 * f) {
            cairo_move_to(cr, x, 0);
            cairo_line_to(cr, x, p.height * 0.35);
        }
        cairo_stroke(cr);
        Fill(cr, {0.45, 0.3, 0.15});
        for (double y = p.height * 0.45; y < p.height; y += 64 * f)
            cairo_rectangle(cr, 20 * f, y, p.width - 40 * f, 6 * f);
        cairo_fill(cr);
    }
}

void PaintAquarium(cairo_t* cr, const PictureRequest& p)
{
    Gradient(cr, 0, 0, p.width, p.height, {0.25, 0.6, 0.85}, {0.05, 0.25, 0.5});
    Fill(cr, {0.85, 0.78, 0.55});
    cairo_move_to(cr, 0, p.height * 0.85);
    cairo_curve_to(cr, p.width * 0.3, p.height * 0.8, p.width * 0.6, p.height * 0.9, p.width,
                   p.height * 0.84);
    cairo_line_to(cr, p.width, p.height);
    cairo_line_to(cr, 0, p.height);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void PaintMenuSky(cairo_t* cr, const PictureRequest& p, Rgb top, Rgb bottom, bool hills)
{
    Gradient(cr, 0, 0, p.width, p.height, top, bottom);
    if (!hills)
        return;
    Fill(cr, {0.18, 0.42, 0.15});
    cairo_move_to(cr, 0, p.height * 0.7);
    cairo_curve_to(cr, p.width * 0.3, p.height * 0.55, p.width * 0.6, p.height * 0.8, p.width,
                   p.height * 0.62);
    cairo_line_to(cr, p.width, p.height);
    cairo_line_to(cr, 0, p.height);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// One of the four pictures the main menu's landscape is laid from, left to right (tile 0 to 3):
// an evening sky over far hills and near grass. The ridges are functions of the landscape's own
// x, so neighbouring tiles meet without a seam while the menu slides between its pages.
void PaintMenuLandscape(cairo_t* cr, const PictureRequest& p, int tile)
{
    Gradient(cr, 0, 0, p.width, p.height * 0.75, {0.16, 0.2, 0.45}, {0.93, 0.66, 0.5});
    const double unit = p.width / 480;
    auto ridge = [&](double base, double swell, double wave, Rgb colour) {
        Fill(cr, colour);
        cairo_move_to(cr, 0, p.height);
        for (double x = 0; x <= p.width + 4 * unit; x += 4 * unit) {
            const double along = tile * 480 + x / unit;
            const double y =
                base + swell * std::sin(along / wave) + swell * 0.4 * std::sin(along / wave * 2.7);
            cairo_line_to(cr, x, y * unit);
        }
        cairo_line_to(cr, p.width, p.height);
        cairo_close_path(cr);
        cairo_fill(cr);
    };
    ridge(190, 14, 70, {0.28, 0.36, 0.42});
    ridge(232, 8, 45, {0.2, 0.45, 0.18});
    Gradient(cr, 0, 262 * unit, p.width, p.height - 262 * unit, {0.24, 0.55, 0.2},
             {0.13, 0.36, 0.11});
}

void PaintDoor(cairo_t* cr, const PictureRequest& p, Rgb c)
{
    Fill(cr, c);
    cairo_rectangle(cr, p.width * 0.2, p.height * 0.1, p.width * 0.6, p.height * 0.8);
    cairo_fill(cr);
}

// Plain surfaces the screens frame their parts with (often drawn as nine pieces by thirds, so
// any rim stays in the outer third). The almanac's and the award screen's tablets, borders
// and the ground around them are dark: the names and headings written straight on them are gold,
// green and pale blue. The paper is nearly white: the screens tint it, and their dark blue
// words must still read on the tint.
struct Surface {
    const char* name;
    Rgb fill;
    double alpha;
    bool rim;
};

constexpr Surface kSurfaces[] = {
    {"IMAGE_ALMANAC_PAPER", {1, 0.99, 0.97}, 1, false},
    {"IMAGE_ALMANAC_PAPER_GRADIENT", {0.85, 0.78, 0.62}, 1, false},
    {"IMAGE_ALMANAC_BROWN_RECT", {0.45, 0.3, 0.16}, 1, true},
    {"IMAGE_ALMANAC_NAVY_RECT", {0.12, 0.15, 0.3}, 1, true},
    {"IMAGE_ALMANAC_CLAY_BORDER", {0.3, 0.2, 0.13}, 1, true},
    {"IMAGE_ALMANAC_CLAY_TABLET", {0.3, 0.2, 0.13}, 1, false},
    {"IMAGE_ALMANAC_STONE_BORDER", {0.17, 0.18, 0.18}, 1, true},
    {"IMAGE_ALMANAC_STONE_TABLET", {0.19, 0.2, 0.2}, 1, false},
    {"IMAGE_ALMANAC_ROUNDED_OUTLINE", {0.24, 0.18, 0.12}, 1, true},
    {"IMAGE_ALMANAC_PLANTBLANK", {0.55, 0.5, 0.4}, 1, true},
    {"IMAGE_ALMANAC_ZOMBIEBLANK", {0.4, 0.42, 0.4}, 1, true},
    {"IMAGE_ALMANAC_ZOMBIEWINDOW", {0.3, 0.35, 0.3}, 1, true},
    {"IMAGE_STORE_PRICETAG", {0.95, 0.85, 0.55}, 1, true},
};

void PaintSurface(cairo_t* cr, const PictureRequest& p, const Surface& s)
{
    Fill(cr, s.fill, s.alpha);
    cairo_rectangle(cr, 0, 0, p.width, p.height);
    cairo_fill(cr);
    if (!s.rim)
        return;
    const double rim = std::min(2.0 * p.factor, std::min(p.width, p.height) / 4);
    Fill(cr, Mix(s.fill, {0, 0, 0}, 0.5));
    cairo_set_line_width(cr, rim);
    cairo_rectangle(cr, rim / 2, rim / 2, p.width - rim, p.height - rim);
    cairo_stroke(cr);
}

// A fade over the edge of a scrolling list: opaque at that edge, clear towards the list, so
// the rows slide out of sight under it.
void PaintEdgeFade(cairo_t* cr, const PictureRequest& p, bool top)
{
    const Rgb c{0.93, 0.88, 0.74};
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, p.height);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, top ? 1 : 0);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, top ? 0 : 1);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 0, 0, p.width, p.height);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

} // namespace

bool PaintBackground(cairo_t* cr, const PictureRequest& p)
{
    const std::string& n = p.name;
    for (const Stage& s : kStages)
        if (n == s.name) {
            PaintStage(cr, p, s);
            return true;
        }
    for (const Surface& surface : kSurfaces)
        if (n == surface.name) {
            PaintSurface(cr, p, surface);
            return true;
        }
    if (n == "IMAGE_ALMANAC_PLANTS_TOPGRADIENT" || n == "IMAGE_ALMANAC_PLANTS_BOTTOMGRADIENT")
        PaintEdgeFade(cr, p, n == "IMAGE_ALMANAC_PLANTS_TOPGRADIENT");
    else if (n == "IMAGE_SOD1ROW")
        PaintSod(cr, p, 1, 8);
    else if (n == "IMAGE_SOD3ROW")
        PaintSod(cr, p, 3, 16.5);
    else if (n == "IMAGE_POOL" || n == "IMAGE_POOL_NIGHT")
        PaintWater(cr, p, n == "IMAGE_POOL_NIGHT");
    else if (n == "IMAGE_FOG")
        PaintFogPuff(cr, p);
    else if (n == "IMAGE_BACKGROUND_GREENHOUSE")
        PaintGarden(cr, p, {0.55, 0.42, 0.28}, {0.7, 0.9, 0.95}, true);
    else if (n == "IMAGE_BACKGROUND_MUSHROOMGARDEN")
        PaintGarden(cr, p, {0.2, 0.28, 0.18}, {0.08, 0.06, 0.2}, false);
    else if (n == "IMAGE_AQUARIUM1")
        PaintAquarium(cr, p);
    else if (n == "IMAGE_ALMANAC_GROUNDDAY")
        PaintMenuSky(cr, p, {0.55, 0.8, 1.0}, {0.35, 0.7, 0.25}, true);
    else if (n == "IMAGE_ALMANAC_GROUNDNIGHT" || n == "IMAGE_ALMANAC_GROUNDNIGHTPOOL")
        PaintMenuSky(cr, p, {0.05, 0.07, 0.2}, {0.1, 0.25, 0.2}, true);
    else if (n == "IMAGE_ALMANAC_GROUNDPOOL")
        PaintMenuSky(cr, p, {0.55, 0.8, 1.0}, {0.3, 0.6, 0.9}, false);
    else if (n == "IMAGE_ALMANAC_GROUNDROOF")
        PaintMenuSky(cr, p, {0.55, 0.8, 1.0}, {0.65, 0.3, 0.2}, false);
    else if (n == "IMAGE_ALMANAC_GROUNDICE")
        PaintMenuSky(cr, p, {0.75, 0.88, 1.0}, {0.92, 0.96, 1.0}, true);
    else if (n == "IMAGE_REANIM_DARKSKY")
        PaintMenuSky(cr, p, {0.04, 0.04, 0.15}, {0.2, 0.15, 0.35}, false);
    else if (n.size() == 16 && n.rfind("IMAGE_REANIM_BG", 0) == 0 && n[15] >= '1' && n[15] <= '4')
        PaintMenuLandscape(cr, p, n[15] - '1');
    else if (n == "IMAGE_STORE_BACKGROUND")
        PaintMenuSky(cr, p, {0.55, 0.75, 0.95}, {0.45, 0.4, 0.35}, false);
    else if (n == "IMAGE_STORE_BACKGROUNDNIGHT")
        PaintMenuSky(cr, p, {0.08, 0.08, 0.2}, {0.2, 0.18, 0.2}, false);
    else if (n.rfind("IMAGE_BACKGROUND", 0) == 0 && n.find("_GAMEOVER_") != std::string::npos)
        PaintDoor(cr, p,
                  n.find("INTERIOR") != std::string::npos ? Rgb{0.12, 0.08, 0.05}
                                                          : Rgb{0.3, 0.18, 0.1});
    else
        return false;
    return true;
}

} // namespace Bundle
