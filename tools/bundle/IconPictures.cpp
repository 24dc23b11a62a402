// The small pictures a player reads at a glance: achievement icons, mini-game and quick-play
// thumbnails, the banks and the flag meter, locks, packets of the awards, zombie notes, the
// shop's and the Zen garden's tools and icons, graves and the achievements hole's goodies.
// Each is drawn in units of the 480 x 320 layout; the figures inside come from the figure
// painter through their cached names, so a thumbnail shows the same plant the board does.
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "game/objects/PlantDefinitions.h"
#include "game/zombies/ZombieDefinitions.h"
#include "tools/bundle/FigureDrawing.h"
#include "tools/bundle/PictureText.h"
#include "tools/bundle/Pictures.h"
#include "tools/bundle/ResourceBundle.h"

namespace Bundle {

namespace {

using namespace Draw;

using IconPainter = std::function<void(cairo_t*, double w, double h)>;

// A seed's or zombie's cached picture goes by the game's number of its type.
std::string PlantName(int seed)
{
    return "IMAGE_CACHED_PLANT_" + std::string(seed < 10 ? "0" : "") + std::to_string(seed);
}
std::string ZombieName(int type)
{
    return "IMAGE_CACHED_ZOMBIE_" + std::string(type < 10 ? "0" : "") + std::to_string(type);
}

// Another painter's picture fitted into the box (x, y, w, h).
void Figure(cairo_t* cr, const std::string& name, double x, double y, double w, double h,
            double alpha = 1)
{
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    if (alpha < 1)
        cairo_push_group(cr);
    cairo_translate(cr, x, y);
    if (!PaintCachedZombieIn(cr, name, 0, 0, w, h))
        PaintPicture(cr, {name, w, h, 1});
    if (alpha < 1) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
    }
    cairo_restore(cr);
}

void Panel(cairo_t* cr, double x, double y, double w, double h, uint32_t fill)
{
    RoundedRect(cr, x, y, w, h, std::fmin(w, h) * 0.2);
    FillLine(cr, fill, std::fmax(1.0, std::fmin(w, h) / 24));
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, uint32_t rgb,
          double alpha = 1)
{
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    Rgb(cr, rgb, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// A word in the box, if it fits at a legible size.
void Word(cairo_t* cr, const char* text, double x, double y, double w, double h, Ink fill,
          Ink outline = {0.15, 0.1, 0.05})
{
    DrawFittedText(cr, text, x, y, w, h, h, 1, fill, outline);
}

// The red ring and bar of "not this" over a figure.
void NoSign(cairo_t* cr, double cx, double cy, double r)
{
    Ellipse(cr, cx, cy, r, r);
    cairo_move_to(cr, cx - r * 0.7, cy - r * 0.7);
    cairo_line_to(cr, cx + r * 0.7, cy + r * 0.7);
    Rgb(cr, 0xE02020, 0.9);
    cairo_set_line_width(cr, r * 0.16);
    cairo_stroke(cr);
}

void Moon(cairo_t* cr, double cx, double cy, double r)
{
    cairo_arc(cr, cx, cy, r, 0.35 * M_PI, 1.65 * M_PI);
    cairo_arc_negative(cr, cx + r * 0.45, cy - r * 0.1, r * 0.8, 1.5 * M_PI, 0.5 * M_PI);
    cairo_close_path(cr);
    FillLine(cr, 0xF4E8A0, 0.8);
}

void Snowflake(cairo_t* cr, double cx, double cy, double r)
{
    for (int i = 0; i < 3; ++i) {
        const double a = i * M_PI / 3;
        Line(cr, cx - r * std::cos(a), cy - r * std::sin(a), cx + r * std::cos(a),
             cy + r * std::sin(a), r * 0.18, 0xFFFFFF);
    }
    Blob(cr, cx, cy, r * 0.2, r * 0.2, 0xD8F4FF);
}

void Flame(cairo_t* cr, double cx, double cy, double r)
{
    auto tongue = [&](double s, uint32_t fill) {
        cairo_move_to(cr, cx, cy - r * s);
        cairo_curve_to(cr, cx + r * 0.8 * s, cy - r * 0.1 * s, cx + r * 0.7 * s, cy + r * 0.8 * s,
                       cx, cy + r * 0.8 * s);
        cairo_curve_to(cr, cx - r * 0.7 * s, cy + r * 0.8 * s, cx - r * 0.8 * s, cy - r * 0.1 * s,
                       cx, cy - r * s);
        FillLine(cr, fill, 0.6);
    };
    tongue(1, 0xF06010);
    tongue(0.55, 0xFFD040);
}

void Heart(cairo_t* cr, double cx, double cy, double r)
{
    cairo_move_to(cr, cx, cy + r * 0.8);
    cairo_curve_to(cr, cx - r * 1.3, cy - r * 0.1, cx - r * 0.6, cy - r * 1.0, cx, cy - r * 0.35);
    cairo_curve_to(cr, cx + r * 0.6, cy - r * 1.0, cx + r * 1.3, cy - r * 0.1, cx, cy + r * 0.8);
    FillLine(cr, 0xE84050, 0.8);
}

void MoneyBag(cairo_t* cr, double w, double h)
{
    Blob(cr, w * 0.5, h * 0.62, w * 0.34, h * 0.3, 0xB08850);
    Poly(cr, {w * 0.38, h * 0.3, w * 0.62, h * 0.3, w * 0.7, h * 0.14, w * 0.3, h * 0.14},
         0xB08850);
    Line(cr, w * 0.36, h * 0.32, w * 0.64, h * 0.32, h * 0.05, 0x6A4A20);
    Word(cr, "$", w * 0.3, h * 0.42, w * 0.4, h * 0.42, {0.35, 0.6, 0.2}, {0.2, 0.15, 0.05});
}

void WateringCan(cairo_t* cr, double w, double h, uint32_t metal)
{
    Poly(cr, {w * 0.25, h * 0.35, w * 0.7, h * 0.35, w * 0.66, h * 0.85, w * 0.29, h * 0.85},
         metal);
    Poly(cr, {w * 0.62, h * 0.7, w * 0.92, h * 0.25, w * 0.96, h * 0.3, w * 0.68, h * 0.8}, metal);
    cairo_arc(cr, w * 0.3, h * 0.58, h * 0.2, M_PI / 2, 1.5 * M_PI);
    Rgb(cr, metal);
    cairo_set_line_width(cr, h * 0.06);
    cairo_stroke(cr);
    Blob(cr, w * 0.93, h * 0.25, w * 0.05, h * 0.07, metal);
}

void Shovel(cairo_t* cr, double w, double h)
{
    Line(cr, w * 0.78, h * 0.12, w * 0.48, h * 0.58, std::fmax(1.0, w * 0.09), 0x9A6A30);
    Line(cr, w * 0.7, h * 0.12, w * 0.86, h * 0.12, std::fmax(1.0, w * 0.09), 0x6A4A20);
    Poly(cr,
         {w * 0.34, h * 0.52, w * 0.6, h * 0.62, w * 0.46, h * 0.9, w * 0.22, h * 0.86, w * 0.2,
          h * 0.72},
         0xB8C0C8);
}

void Trophy(cairo_t* cr, double w, double h, uint32_t gold)
{
    cairo_arc(cr, w * 0.5, h * 0.22, w * 0.3, 0, M_PI);
    cairo_close_path(cr);
    FillLine(cr, gold);
    for (double side : {-1.0, 1.0}) {
        cairo_arc(cr, w * (0.5 + side * 0.3), h * 0.32, w * 0.1, 0, 2 * M_PI);
        Rgb(cr, gold);
        cairo_set_line_width(cr, std::fmax(1.0, w * 0.05));
        cairo_stroke(cr);
    }
    Box(cr, w * 0.45, h * 0.5, w * 0.1, h * 0.22, gold);
    Box(cr, w * 0.28, h * 0.72, w * 0.44, h * 0.14, 0x7A4A20);
}

void Padlock(cairo_t* cr, double w, double h, bool open)
{
    const double bodyTop = h * 0.45;
    cairo_new_path(cr);
    if (open)
        cairo_arc(cr, w * 0.62, bodyTop - h * 0.12, w * 0.24, M_PI, 2 * M_PI);
    else
        cairo_arc(cr, w * 0.5, bodyTop, w * 0.26, M_PI, 2 * M_PI);
    Rgb(cr, 0x8A8E98);
    cairo_set_line_width(cr, w * 0.12);
    cairo_stroke(cr);
    RoundedRect(cr, w * 0.14, bodyTop, w * 0.72, h * 0.48, w * 0.1);
    FillLine(cr, 0xD8A830, std::fmax(1.0, w / 24));
    Blob(cr, w * 0.5, bodyTop + h * 0.2, w * 0.08, w * 0.08, 0x302010);
    Line(cr, w * 0.5, bodyTop + h * 0.22, w * 0.5, bodyTop + h * 0.36, w * 0.07, 0x302010);
}

void Grave(cairo_t* cr, double x, double y, double w, double h, uint32_t stone)
{
    cairo_move_to(cr, x, y + h);
    cairo_line_to(cr, x, y + w / 2);
    cairo_arc(cr, x + w / 2, y + w / 2, w / 2, M_PI, 2 * M_PI);
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
    FillLine(cr, stone, std::fmax(0.6, w / 16));
    Line(cr, x + w * 0.5, y + h * 0.3, x + w * 0.5, y + h * 0.65, w * 0.1, 0x505058);
    Line(cr, x + w * 0.33, y + h * 0.42, x + w * 0.67, y + h * 0.42, w * 0.1, 0x505058);
}

void Mound(cairo_t* cr, double x, double y, double w, double h)
{
    Cap(cr, x + w / 2, y + h, w / 2, h * 0.8, 0x7A5430);
    Blob(cr, x + w * 0.35, y + h * 0.55, w * 0.06, h * 0.06, 0x5A3A20);
    Blob(cr, x + w * 0.62, y + h * 0.7, w * 0.05, h * 0.05, 0x5A3A20);
}

// A grave of one of five looks (rounded, cross, slab, tall, broken) standing on the bottom of
// the box, which the game lifts out of the ground.
void GraveLook(cairo_t* cr, int look, double w, double h, uint32_t stone)
{
    const double line = std::fmax(0.6, w / 24);
    switch (look) {
    case 0:
        Grave(cr, w * 0.15, h * 0.08, w * 0.7, h * 0.95, stone);
        break;
    case 1:
        Poly(cr, {w * 0.4,  h,        w * 0.4,  h * 0.42, w * 0.16, h * 0.42, w * 0.16, h * 0.26,
                  w * 0.4,  h * 0.26, w * 0.4,  h * 0.05, w * 0.6,  h * 0.05, w * 0.6,  h * 0.26,
                  w * 0.84, h * 0.26, w * 0.84, h * 0.42, w * 0.6,  h * 0.42, w * 0.6,  h},
             stone);
        break;
    case 2:
        Poly(cr,
             {w * 0.1, h, w * 0.1, h * 0.3, w * 0.22, h * 0.18, w * 0.78, h * 0.18, w * 0.9,
              h * 0.3, w * 0.9, h},
             stone);
        Line(cr, w * 0.25, h * 0.45, w * 0.75, h * 0.45, line, 0x505058);
        Line(cr, w * 0.25, h * 0.6, w * 0.65, h * 0.6, line, 0x505058);
        break;
    case 3:
        Grave(cr, w * 0.28, h * 0.02, w * 0.44, h * 1.0, stone);
        break;
    default:
        Poly(cr,
             {w * 0.14, h, w * 0.14, h * 0.3, w * 0.4, h * 0.22, w * 0.5, h * 0.34, w * 0.7,
              h * 0.14, w * 0.86, h * 0.24, w * 0.86, h},
             stone);
        Line(cr, w * 0.5, h * 0.34, w * 0.56, h * 0.6, line, 0x505058);
        break;
    }
}

// A paper packet like the seed packets, its window filled by `inside`.
void Packet(cairo_t* cr, double w, double h,
            const std::function<void(double, double, double, double)>& inside)
{
    const double edge = std::fmax(1.0, w / 54);
    cairo_rectangle(cr, edge / 2, edge / 2, w - edge, h - edge);
    FillLine(cr, 0xEEDEA8, edge);
    const double wx = 2 * edge, wy = 2 * edge, ww = w - 4 * edge, wh = h * 0.66;
    cairo_rectangle(cr, wx, wy, ww, wh);
    Rgb(cr, 0x9ECC72);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_rectangle(cr, wx, wy, ww, wh);
    cairo_clip(cr);
    inside(wx + (ww - wh) / 2, wy, wh, wh);
    cairo_restore(cr);
}

// A zombie's note: torn paper, a few scrawled lines and a smudge, room in the middle for the
// words the game writes on it.
void Note(cairo_t* cr, double w, double h, int lines, uint32_t paper)
{
    cairo_move_to(cr, w * 0.06, h * 0.08);
    for (int i = 0; i <= 10; ++i)
        cairo_line_to(cr, w * (0.06 + 0.088 * i), h * (i % 2 ? 0.05 : 0.09));
    cairo_line_to(cr, w * 0.95, h * 0.9);
    for (int i = 10; i >= 0; --i)
        cairo_line_to(cr, w * (0.06 + 0.088 * i), h * (i % 2 ? 0.95 : 0.91));
    cairo_close_path(cr);
    FillLine(cr, paper, std::fmax(1.0, w / 160));
    for (int i = 0; i < lines; ++i) {
        const double y = h * (0.22 + 0.6 * i / std::fmax(1, lines - 1));
        Line(cr, w * 0.14, y, w * 0.86, y, std::fmax(0.5, h / 240), 0xB0A080, 0.7);
    }
    Blob(cr, w * 0.82, h * 0.8, w * 0.05, h * 0.05, 0x8A9A6A);
}

// The zombies' notes: how many scrawled lines and the paper's shade.
struct NoteLook {
    const char* name;
    int lines;
    uint32_t paper;
};
constexpr NoteLook kNotes[] = {
    {"IMAGE_CREDITS_ZOMBIENOTE", 5, 0xF0E8C8}, {"IMAGE_ZOMBIE_NOTE", 6, 0xF4ECD0},
    {"IMAGE_ZOMBIE_NOTE1", 6, 0xF4ECD0},       {"IMAGE_ZOMBIE_NOTE2", 5, 0xEEE4C0},
    {"IMAGE_ZOMBIE_NOTE3", 7, 0xF0EAD8},       {"IMAGE_ZOMBIE_NOTE4", 4, 0xE8DCB8},
    {"IMAGE_ZOMBIE_FINAL_NOTE", 8, 0xF8F0D8},  {"IMAGE_ZOMBIE_NOTE_HELP", 3, 0xF4ECD0},
};

// The ground of a thumbnail: a board's rows in its stage's colours.
enum class Stage { Day, Night, Pool, Fog, Roof, Ice };

void Board(cairo_t* cr, double w, double h, Stage stage)
{
    struct Look {
        uint32_t a, b;
    };
    const Look look = stage == Stage::Night  ? Look{0x2E4A3A, 0x38584A}
                      : stage == Stage::Roof ? Look{0xA04A30, 0x8A3C28}
                      : stage == Stage::Fog  ? Look{0x3A5A48, 0x46685A}
                      : stage == Stage::Ice  ? Look{0x70A050, 0x80B060}
                                             : Look{0x5EA83A, 0x6CB848};
    const int rows = 5;
    for (int r = 0; r < rows; ++r) {
        const bool water = stage == Stage::Pool && (r == 2 || r == 3);
        cairo_rectangle(cr, 0, h * r / rows, w, h / rows + 0.5);
        Rgb(cr, water ? (r % 2 ? 0x3C8AD0 : 0x4A98DC) : (r % 2 ? look.b : look.a));
        cairo_fill(cr);
    }
    if (stage == Stage::Fog) {
        cairo_pattern_t* fog = cairo_pattern_create_linear(w * 0.4, 0, w, 0);
        cairo_pattern_add_color_stop_rgba(fog, 0, 0.85, 0.88, 0.9, 0);
        cairo_pattern_add_color_stop_rgba(fog, 1, 0.85, 0.88, 0.9, 0.8);
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_set_source(cr, fog);
        cairo_fill(cr);
        cairo_pattern_destroy(fog);
    }
    if (stage == Stage::Ice) {
        cairo_rectangle(cr, w * 0.3, h * 0.4, w * 0.7, h * 0.2);
        Rgb(cr, 0xD8F0FF, 0.9);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
    Rgb(cr, 0x3A2A14);
    cairo_set_line_width(cr, std::fmax(1.0, w / 24));
    cairo_stroke(cr);
}

// What a thumbnail adds over its figures.
enum class Mark { None, Rain, Stars, Portals, Slots, Speed, Packet, Twist, Bowling, Mallet, Vases };

// Where the quick-play frame's window lies, at 480x320: the game draws each thumbnail at this
// corner of its frame, and the thumbnails are this size.
constexpr double kThumbX = 14, kThumbY = 12, kThumbWidth = 120, kThumbHeight = 90;

struct Thumbnail {
    const char* name;
    Stage stage;
    std::string figure;
    int count; // copies of the figure: a row, or a column when `column`
    bool column;
    double alpha; // a faint figure for the invisible zombies
    Mark mark;
};

const std::vector<Thumbnail>& Thumbnails()
{
    static const std::vector<Thumbnail> thumbs = {
        {"IMAGE_MINI_BOBSLED", Stage::Ice, ZombieName(ZOMBIE_BOBSLED_TEAM), 1, false, 1,
         Mark::None},
        {"IMAGE_MINI_COLUMN", Stage::Day, PlantName(SEED_PEASHOOTER), 3, true, 1, Mark::None},
        {"IMAGE_MINI_FISHGRAVE", Stage::Pool, ZombieName(ZOMBIE_SNORKEL), 1, false, 1, Mark::None},
        {"IMAGE_MINI_INVIS", Stage::Night, ZombieName(ZOMBIE_NORMAL), 1, false, 0.35, Mark::None},
        {"IMAGE_MINI_JUMB", Stage::Day, PlantName(SEED_SUNFLOWER), 2, false, 1, Mark::Twist},
        {"IMAGE_MINI_LASTSTAND", Stage::Pool, PlantName(SEED_PUMPKIN), 2, true, 1, Mark::None},
        {"IMAGE_MINI_PACK_1", Stage::Day, PlantName(SEED_SQUASH), 1, false, 1, Mark::Stars},
        {"IMAGE_MINI_PACK_2", Stage::Night, PlantName(SEED_CHOMPER), 1, false, 1, Mark::Stars},
        {"IMAGE_MINI_POGO", Stage::Day, ZombieName(ZOMBIE_POGO), 1, false, 1, Mark::None},
        {"IMAGE_MINI_PORTAL", Stage::Day, PlantName(SEED_PEASHOOTER), 1, false, 1, Mark::Portals},
        {"IMAGE_MINI_RAIN", Stage::Fog, PlantName(SEED_SUNFLOWER), 1, false, 1, Mark::Rain},
        {"IMAGE_MINI_SEEING_STARS", Stage::Day, PlantName(SEED_STARFRUIT), 1, false, 1,
         Mark::Stars},
        {"IMAGE_MINI_SLOT", Stage::Day, "", 0, false, 1, Mark::Slots},
        {"IMAGE_MINI_SPEED", Stage::Day, ZombieName(ZOMBIE_FOOTBALL), 1, false, 1, Mark::Speed},
        {"IMAGE_MINI_TWIST", Stage::Day, PlantName(SEED_CHERRY_BOMB), 1, false, 1, Mark::Twist},
        {"IMAGE_MINI_WAR", Stage::Day, PlantName(SEED_PEASHOOTER), 2, false, 1, Mark::None},
        {"IMAGE_MINI_ZOMPACKET", Stage::Night, ZombieName(ZOMBIE_NORMAL), 1, false, 1,
         Mark::Packet},
        {"IMAGE_QUICKPLAY_BACKGROUND1_THUMB", Stage::Day, PlantName(SEED_PEASHOOTER), 1, false, 1,
         Mark::None},
        {"IMAGE_QUICKPLAY_BACKGROUND2_THUMB", Stage::Night, PlantName(SEED_PUFF_SHROOM), 1, false,
         1, Mark::None},
        {"IMAGE_QUICKPLAY_BACKGROUND3_THUMB", Stage::Pool, PlantName(SEED_LILY_PAD), 1, false, 1,
         Mark::None},
        {"IMAGE_QUICKPLAY_BACKGROUND4_THUMB", Stage::Fog, PlantName(SEED_PLANTERN), 1, false, 1,
         Mark::None},
        {"IMAGE_QUICKPLAY_BACKGROUND5_THUMB", Stage::Roof, PlantName(SEED_KERNEL_PULT), 1, false, 1,
         Mark::None},
        {"IMAGE_QUICKPLAY_BOWLING", Stage::Day, PlantName(SEED_WALL_NUT), 1, false, 1,
         Mark::Bowling},
        {"IMAGE_QUICKPLAY_LITTLE_TROUBLE", Stage::Day, ZombieName(ZOMBIE_IMP), 2, false, 1,
         Mark::None},
        {"IMAGE_QUICKPLAY_VASES", Stage::Night, "", 0, false, 1, Mark::Vases},
        {"IMAGE_QUICKPLAY_WACK", Stage::Night, ZombieName(ZOMBIE_NORMAL), 1, false, 1,
         Mark::Mallet},
        {"IMAGE_QUICKPLAY_ZOMBIEBOSS", Stage::Roof, ZombieName(ZOMBIE_BOSS), 1, false, 1,
         Mark::None},
    };
    return thumbs;
}

// A vase filling a w x h cel: a round body on a narrow foot under a lipped neck, shaded.
void TallVase(cairo_t* cr, double w, double h, uint32_t fill)
{
    const double cx = w / 2;
    cairo_move_to(cr, cx - w * 0.22, h * 0.04);
    cairo_line_to(cr, cx + w * 0.22, h * 0.04);
    cairo_curve_to(cr, cx + w * 0.2, h * 0.14, cx + w * 0.18, h * 0.18, cx + w * 0.28, h * 0.26);
    cairo_curve_to(cr, cx + w * 0.52, h * 0.42, cx + w * 0.5, h * 0.8, cx + w * 0.24, h * 0.97);
    cairo_line_to(cr, cx - w * 0.24, h * 0.97);
    cairo_curve_to(cr, cx - w * 0.5, h * 0.8, cx - w * 0.52, h * 0.42, cx - w * 0.28, h * 0.26);
    cairo_curve_to(cr, cx - w * 0.18, h * 0.18, cx - w * 0.2, h * 0.14, cx - w * 0.22, h * 0.04);
    cairo_close_path(cr);
    FillLine(cr, fill, std::fmax(0.8, w / 30));
    // Light from the left, a band round the belly.
    Blob(cr, cx - w * 0.2, h * 0.5, w * 0.06, h * 0.16, ((fill >> 1) & 0x7F7F7F) + 0x808080);
    Line(cr, cx - w * 0.4, h * 0.78, cx + w * 0.4, h * 0.78, std::fmax(0.8, w / 24),
         ((fill >> 1) & 0x7F7F7F));
}

void Vase(cairo_t* cr, double cx, double bottom, double s, uint32_t fill)
{
    cairo_move_to(cr, cx - s * 0.3, bottom - s);
    cairo_curve_to(cr, cx - s * 0.7, bottom - s * 0.6, cx - s * 0.6, bottom, cx - s * 0.25, bottom);
    cairo_line_to(cr, cx + s * 0.25, bottom);
    cairo_curve_to(cr, cx + s * 0.6, bottom, cx + s * 0.7, bottom - s * 0.6, cx + s * 0.3,
                   bottom - s);
    cairo_close_path(cr);
    FillLine(cr, fill, std::fmax(0.5, s / 12));
}

void DrawMark(cairo_t* cr, Mark mark, double w, double h)
{
    switch (mark) {
    case Mark::None:
        break;
    case Mark::Rain:
        for (int i = 0; i < 7; ++i) {
            const double x = w * (0.1 + 0.13 * i), y = h * (0.1 + 0.2 * (i % 3));
            Line(cr, x, y, x - w * 0.05, y + h * 0.15, std::fmax(0.5, w / 40), 0xB8D8F8);
        }
        break;
    case Mark::Stars:
        for (int i = 0; i < 3; ++i)
            Star(cr, w * (0.2 + 0.3 * i), h * (0.15 + 0.05 * (i % 2)), w * 0.09, w * 0.04, 5,
                 0xF8D830);
        break;
    case Mark::Portals:
        for (int i = 0; i < 2; ++i) {
            Ellipse(cr, w * (i ? 0.8 : 0.2), h * 0.5, w * 0.12, h * 0.3);
            Rgb(cr, i ? 0xF8C030 : 0x40A0F8);
            cairo_set_line_width(cr, std::fmax(1.0, w / 16));
            cairo_stroke(cr);
        }
        break;
    case Mark::Slots:
        Box(cr, w * 0.08, h * 0.25, w * 0.84, h * 0.5, 0xC03028);
        for (int i = 0; i < 3; ++i) {
            const double x = w * (0.13 + 0.27 * i), s = w * 0.24;
            Box(cr, x, h * 0.32, s, h * 0.36, 0xFFF8E8);
            if (i == 0)
                Figure(cr, "IMAGE_REANIM_SUN1", x, h * 0.33, s, s);
            else if (i == 1)
                Figure(cr, PlantName(SEED_PEASHOOTER), x, h * 0.33, s, s);
            else
                Figure(cr, "IMAGE_REANIM_DIAMOND", x, h * 0.33, s, s);
        }
        break;
    case Mark::Speed:
        for (int i = 0; i < 3; ++i)
            Line(cr, w * 0.05, h * (0.35 + 0.15 * i), w * 0.35, h * (0.35 + 0.15 * i),
                 std::fmax(0.5, w / 30), 0xFFFFFF, 0.8);
        break;
    case Mark::Packet:
        // The packet the player plants a zombie from.
        Box(cr, w * 0.05, h * 0.55, w * 0.34, h * 0.4, 0xEEDEA8);
        Box(cr, w * 0.08, h * 0.58, w * 0.28, h * 0.2, 0x7A6A9A);
        break;
    case Mark::Twist:
        cairo_arc(cr, w / 2, h / 2, w * 0.36, -0.3, M_PI - 0.3);
        Rgb(cr, 0xFFF0A0, 0.9);
        cairo_set_line_width(cr, std::fmax(1.0, w / 18));
        cairo_stroke(cr);
        Poly(cr,
             {w / 2 - w * 0.36 * std::cos(0.3) - w * 0.1, h / 2 + w * 0.05,
              w / 2 - w * 0.36 * std::cos(0.3) + w * 0.1, h / 2 + w * 0.05,
              w / 2 - w * 0.36 * std::cos(0.3), h / 2 - w * 0.1},
             0xFFF0A0);
        break;
    case Mark::Bowling:
        Line(cr, w * 0.3, 0, w * 0.3, h, std::fmax(1.0, w / 24), 0xE02020);
        break;
    case Mark::Mallet:
        Line(cr, w * 0.85, h * 0.1, w * 0.55, h * 0.45, std::fmax(1.0, w / 14), 0x9A6A30);
        Box(cr, w * 0.46, h * 0.34, w * 0.22, h * 0.2, 0xC04030);
        break;
    case Mark::Vases:
        for (int i = 0; i < 3; ++i)
            Vase(cr, w * (0.22 + 0.28 * i), h * (0.55 + 0.3 * (i % 2)), w * 0.28,
                 i == 1 ? 0x6AA848 : 0xA89878);
        break;
    }
}

void PaintThumbnail(cairo_t* cr, const Thumbnail& t, double w, double h)
{
    Board(cr, w, h, t.stage);
    const double inset = w * 0.08;
    if (t.count > 0) {
        const double across = t.column ? 1 : t.count, down = t.column ? t.count : 1;
        const double s = std::fmin((w - 2 * inset) / across, (h - 2 * inset) / down);
        const double x0 = (w - s * across) / 2, y0 = (h - s * down) / 2;
        for (int i = 0; i < t.count; ++i)
            Figure(cr, t.figure, x0 + (t.column ? 0 : i * s), y0 + (t.column ? i * s : 0), s, s,
                   t.alpha);
    }
    DrawMark(cr, t.mark, w, h);
}

// An achievement's badge: a coloured medal with the plant, zombie or thing its name is about.
enum class Symbol { None, No, Moon, Snow, Flame, Heart, Bag, Star };

struct Achievement {
    const char* name;
    uint32_t medal;
    std::string figure;
    Symbol symbol;
};

const std::vector<Achievement>& Achievements()
{
    static const std::vector<Achievement> list = {
        {"IMAGE_ACHIEVEMENT_ICON_BEYOND", 0x7040A0, "", Symbol::Star},
        {"IMAGE_ACHIEVEMENT_ICON_BORN_SURVIVOR", 0x508A3A, PlantName(SEED_TALL_NUT), Symbol::Heart},
        {"IMAGE_ACHIEVEMENT_ICON_CHILLI_FREE", 0xD8B040, PlantName(SEED_JALAPENO), Symbol::No},
        {"IMAGE_ACHIEVEMENT_ICON_DEFCORN_5", 0x3A6A9A, PlantName(SEED_COB_CANNON), Symbol::None},
        {"IMAGE_ACHIEVEMENT_ICON_DONT_PEA_IN_POOL", 0x3A88D0, PlantName(SEED_PEASHOOTER),
         Symbol::No},
        {"IMAGE_ACHIEVEMENT_ICON_ENLIGHTENED", 0x283860, PlantName(SEED_PLANTERN), Symbol::None},
        {"IMAGE_ACHIEVEMENT_ICON_EXPLODONATOR", 0xE87830, PlantName(SEED_CHERRY_BOMB),
         Symbol::None},
        {"IMAGE_ACHIEVEMENT_ICON_GOOD_MORNING", 0x88C8F0, PlantName(SEED_COFFEE_BEAN),
         Symbol::None},
        {"IMAGE_ACHIEVEMENT_ICON_GREENFINGERS", 0x90C860, "IMAGE_CACHED_SPROUT", Symbol::None},
        {"IMAGE_ACHIEVEMENT_ICON_GROUNDED", 0x98B8E0, ZombieName(ZOMBIE_BALLOON), Symbol::No},
        {"IMAGE_ACHIEVEMENT_ICON_HOME_SECURITY", 0xA07048, PlantName(SEED_PUMPKIN), Symbol::None},
        {"IMAGE_ACHIEVEMENT_ICON_ICE_AGE", 0x70B8E8, "", Symbol::Snow},
        {"IMAGE_ACHIEVEMENT_ICON_INDUSTRIOUS", 0xE0C050, PlantName(SEED_SUNFLOWER), Symbol::None},
        {"IMAGE_ACHIEVEMENT_ICON_DOZI_MOWER_MAN", 0x5AA040, "IMAGE_REANIM_DOZIMOWER_BODY",
         Symbol::None},
        {"IMAGE_ACHIEVEMENT_ICON_LUCKY_SPIN", 0xC03028, "IMAGE_REANIM_DIAMOND", Symbol::None},
        {"IMAGE_ACHIEVEMENT_ICON_MEX_WINTER_SPORTS", 0xC8E8F8, ZombieName(ZOMBIE_BOBSLED_TEAM),
         Symbol::None},
        {"IMAGE_ACHIEVEMENT_ICON_MORTICULTURALIST", 0x505068, PlantName(SEED_GRAVE_BUSTER),
         Symbol::None},
        {"IMAGE_ACHIEVEMENT_ICON_NO_FUNGUS_AMONG_US", 0x8A70B0, PlantName(SEED_PUFF_SHROOM),
         Symbol::No},
        {"IMAGE_ACHIEVEMENT_ICON_PENNY_PINCHER", 0x6A9A5A, "IMAGE_REANIM_COIN_SILVER_DOLLAR",
         Symbol::None},
        {"IMAGE_ACHIEVEMENT_ICON_POOLS_CLOSED", 0x2A70B8, PlantName(SEED_LILY_PAD), Symbol::No},
        {"IMAGE_ACHIEVEMENT_ICON_POPCORN_PARTY", 0xE8A040, PlantName(SEED_KERNEL_PULT),
         Symbol::None},
        {"IMAGE_ACHIEVEMENT_ICON_PYRO", 0x902818, PlantName(SEED_TORCHWOOD), Symbol::Flame},
        {"IMAGE_ACHIEVEMENT_ICON_ROLL_SOME_HEADS", 0x4AA040, PlantName(SEED_WALL_NUT),
         Symbol::None},
        {"IMAGE_ACHIEVEMENT_ICON_SECOND_OPINION", 0xB0B0B8, PlantName(SEED_IMITATER), Symbol::None},
        {"IMAGE_ACHIEVEMENT_ICON_SHOOTING_STAR", 0x302870, PlantName(SEED_STARFRUIT), Symbol::None},
        {"IMAGE_ACHIEVEMENT_ICON_SPUDOW", 0x8A6A40, PlantName(SEED_POTATO_MINE), Symbol::None},
        {"IMAGE_ACHIEVEMENT_ICON_SQUASHED", 0x7AA050, PlantName(SEED_SQUASH), Symbol::None},
        {"IMAGE_ACHIEVEMENT_ICON_SULTAN", 0xF0A020, PlantName(SEED_TWIN_SUNFLOWER), Symbol::None},
        {"IMAGE_ACHIEVEMENT_ICON_SUNNY_DAYS", 0x78B8F0, "IMAGE_REANIM_SUN1", Symbol::None},
        {"IMAGE_ACHIEVEMENT_ICON_SURVIVE_IN_DARK", 0x18204A, "", Symbol::Moon},
        {"IMAGE_ACHIEVEMENT_ICON_THRIFTY", 0x5A8A4A, "", Symbol::Bag},
        {"IMAGE_ACHIEVEMENT_ICON_WALLNUT_ATTACK", 0xC04030, PlantName(SEED_WALL_NUT), Symbol::None},
        {"IMAGE_ACHIEVEMENT_ICON_WINTER_COMES", 0x5888B8, PlantName(SEED_WINTER_MELON),
         Symbol::None},
        {"IMAGE_ACHIEVEMENT_ICON_ZOMBOLOGIST", 0x7A8A5A, ZombieName(ZOMBIE_NORMAL), Symbol::None},
    };
    return list;
}

void PaintAchievement(cairo_t* cr, const Achievement& a, double w, double h)
{
    const double cx = w / 2, cy = h / 2, r = std::fmin(w, h) / 2 - 0.5;
    Blob(cr, cx, cy, r, r, 0xD8B048);
    Blob(cr, cx, cy, r * 0.84, r * 0.84, a.medal);
    cairo_save(cr);
    Ellipse(cr, cx, cy, r * 0.84, r * 0.84);
    cairo_clip(cr);
    if (!a.figure.empty())
        Figure(cr, a.figure, cx - r * 0.75, cy - r * 0.75, r * 1.5, r * 1.5);
    cairo_restore(cr);
    switch (a.symbol) {
    case Symbol::None:
        break;
    case Symbol::No:
        NoSign(cr, cx, cy, r * 0.72);
        break;
    case Symbol::Moon:
        Moon(cr, cx, cy, r * 0.55);
        Star(cr, cx + r * 0.45, cy - r * 0.4, r * 0.15, r * 0.06, 5, 0xFFFFFF);
        break;
    case Symbol::Snow:
        Snowflake(cr, cx, cy, r * 0.6);
        break;
    case Symbol::Flame:
        Flame(cr, cx + r * 0.4, cy - r * 0.35, r * 0.35);
        break;
    case Symbol::Heart:
        Heart(cr, cx + r * 0.45, cy - r * 0.4, r * 0.3);
        break;
    case Symbol::Bag:
        cairo_save(cr);
        cairo_translate(cr, cx - r * 0.7, cy - r * 0.7);
        MoneyBag(cr, r * 1.4, r * 1.4);
        cairo_restore(cr);
        break;
    case Symbol::Star:
        Star(cr, cx, cy, r * 0.7, r * 0.3, 5, 0xF8D830);
        break;
    }
}

// The seed chooser's and the award's packets that hold no plant.
void PacketWindow(cairo_t* cr, const std::string& name, double x, double y, double s)
{
    if (name == "IMAGE_SEEDPACKET_CRATER") {
        Blob(cr, x + s / 2, y + s * 0.6, s * 0.42, s * 0.22, 0x4A3420);
        Blob(cr, x + s / 2, y + s * 0.62, s * 0.28, s * 0.12, 0x2A1C10);
    } else if (name == "IMAGE_SEEDPACKET_FISHGRAVE") {
        cairo_rectangle(cr, x - s, y, 3 * s, s);
        Rgb(cr, 0x4A98DC);
        cairo_fill(cr);
        Grave(cr, x + s * 0.3, y + s * 0.2, s * 0.4, s * 0.6, 0xA8B0B8);
        Blob(cr, x + s * 0.8, y + s * 0.7, s * 0.14, s * 0.08, 0xF08830);
    } else if (name == "IMAGE_SEEDPACKET_SHUFFLE") {
        for (int i = 0; i < 2; ++i) {
            const double yy = y + s * (0.35 + 0.3 * i);
            Line(cr, x + s * 0.15, yy, x + s * 0.75, yy, s * 0.08, 0x305020);
            const double tip = i ? x + s * 0.1 : x + s * 0.85, back = i ? s * 0.15 : -s * 0.15;
            Poly(cr, {tip, yy, tip + back, yy - s * 0.1, tip + back, yy + s * 0.1}, 0x305020);
        }
    } else {
        const char* inside = name == "IMAGE_SEEDPACKET_SUN"       ? "IMAGE_REANIM_SUN1"
                             : name == "IMAGE_SEEDPACKET_DIAMOND" ? "IMAGE_REANIM_DIAMOND"
                                                                  : "IMAGE_TROPHY";
        Figure(cr, inside, x, y, s, s);
    }
}

constexpr const char* kPackets[] = {"IMAGE_SEEDPACKET_CRATER",    "IMAGE_SEEDPACKET_DIAMOND",
                                    "IMAGE_SEEDPACKET_FISHGRAVE", "IMAGE_SEEDPACKET_SHUFFLE",
                                    "IMAGE_SEEDPACKET_SUN",       "IMAGE_SEEDPACKET_TROPHY"};

// A tool of the shop or the Zen garden.
void Rake(cairo_t* cr, double w, double h)
{
    Line(cr, w * 0.2, h * 0.85, w * 0.7, h * 0.25, std::fmax(1.0, w * 0.07), 0x9A6A30);
    Line(cr, w * 0.52, h * 0.12, w * 0.92, h * 0.42, std::fmax(1.0, w * 0.08), 0x808890);
    for (int i = 0; i < 4; ++i) {
        const double x = w * (0.56 + 0.11 * i), y = h * (0.15 + 0.08 * i);
        Line(cr, x, y, x + w * 0.08, y - h * 0.1, std::fmax(0.6, w * 0.04), 0x808890);
    }
}

void Cleaner(cairo_t* cr, double w, double h, uint32_t body)
{
    Box(cr, w * 0.12, h * 0.35, w * 0.62, h * 0.38, body);
    Box(cr, w * 0.7, h * 0.45, w * 0.18, h * 0.28, 0x9098A0);
    for (double x : {0.25, 0.6})
        Blob(cr, w * x, h * 0.78, w * 0.1, w * 0.1, 0x303030);
    Line(cr, w * 0.2, h * 0.35, w * 0.1, h * 0.12, std::fmax(1.0, w * 0.05), 0x606870);
}

void Glove(cairo_t* cr, double w, double h)
{
    RoundedRect(cr, w * 0.25, h * 0.35, w * 0.45, h * 0.5, w * 0.12);
    FillLine(cr, 0xE8D8B0, std::fmax(0.6, w / 30));
    for (int i = 0; i < 4; ++i) {
        RoundedRect(cr, w * (0.25 + 0.115 * i), h * (0.12 + 0.03 * std::abs(i - 1.5)), w * 0.1,
                    h * 0.3, w * 0.05);
        FillLine(cr, 0xE8D8B0, std::fmax(0.6, w / 30));
    }
    RoundedRect(cr, w * 0.62, h * 0.45, w * 0.26, h * 0.12, w * 0.06);
    FillLine(cr, 0xE8D8B0, std::fmax(0.6, w / 30));
    Box(cr, w * 0.25, h * 0.8, w * 0.45, h * 0.12, 0x6A9A40);
}

void Wheelbarrow(cairo_t* cr, double w, double h)
{
    Poly(cr, {w * 0.1, h * 0.35, w * 0.72, h * 0.35, w * 0.62, h * 0.65, w * 0.2, h * 0.65},
         0x3A8A3A);
    Line(cr, w * 0.62, h * 0.4, w * 0.95, h * 0.25, std::fmax(1.0, w * 0.05), 0x6A4A20);
    Blob(cr, w * 0.35, h * 0.78, w * 0.12, w * 0.12, 0x303030);
    Line(cr, w * 0.55, h * 0.65, w * 0.6, h * 0.9, std::fmax(1.0, w * 0.05), 0x505050);
}

// A sack of fertilizer with a sprout on it.
void FertilizerBag(cairo_t* cr, double w, double h)
{
    Blob(cr, w * 0.5, h * 0.62, w * 0.36, h * 0.34, 0x9A6A38);
    Poly(cr, {w * 0.3, h * 0.32, w * 0.7, h * 0.32, w * 0.62, h * 0.08, w * 0.38, h * 0.08},
         0x9A6A38);
    Blob(cr, w * 0.5, h * 0.62, w * 0.14, h * 0.12, 0x60B030);
}

// A blue spray can with its nozzle and a puff of spray.
void BugSpray(cairo_t* cr, double w, double h)
{
    Box(cr, w * 0.3, h * 0.3, w * 0.4, h * 0.66, 0x3A78C8);
    Box(cr, w * 0.42, h * 0.12, w * 0.16, h * 0.18, 0x303030);
    for (int k = 0; k < 3; ++k)
        Blob(cr, w * (0.72 + 0.1 * k), h * (0.1 + 0.06 * k), w * 0.05, w * 0.05, 0xA0D8FF);
}

void Phonograph(cairo_t* cr, double w, double h)
{
    Box(cr, w * 0.15, h * 0.62, w * 0.6, h * 0.26, 0x8A5A2A);
    Ellipse(cr, w * 0.45, h * 0.62, w * 0.28, h * 0.06);
    FillLine(cr, 0x202020, 0.6);
    Line(cr, w * 0.5, h * 0.6, w * 0.62, h * 0.3, std::fmax(1.0, w * 0.05), 0xC0A040);
    cairo_move_to(cr, w * 0.6, h * 0.32);
    cairo_line_to(cr, w * 0.95, h * 0.05);
    cairo_line_to(cr, w * 0.98, h * 0.45);
    cairo_close_path(cr);
    FillLine(cr, 0xE8C040, std::fmax(0.6, w / 30));
}

void FishTank(cairo_t* cr, double w, double h)
{
    Box(cr, w * 0.1, h * 0.25, w * 0.8, h * 0.6, 0x58A8E0);
    Blob(cr, w * 0.45, h * 0.55, w * 0.14, h * 0.08, 0xF08830);
    Poly(cr, {w * 0.58, h * 0.55, w * 0.7, h * 0.47, w * 0.7, h * 0.63}, 0xF08830);
    Box(cr, w * 0.06, h * 0.18, w * 0.88, h * 0.08, 0x505860);
}

void Mushroom(cairo_t* cr, double w, double h)
{
    Box(cr, w * 0.4, h * 0.5, w * 0.2, h * 0.35, 0xF0E8D0);
    Cap(cr, w * 0.5, h * 0.52, w * 0.38, h * 0.3, 0xA060C0);
    Blob(cr, w * 0.38, h * 0.34, w * 0.06, h * 0.05, 0xF0E0F8);
    Blob(cr, w * 0.6, h * 0.3, w * 0.07, h * 0.06, 0xF0E0F8);
}

void Arrow(cairo_t* cr, double w, double h, bool down, uint32_t fill)
{
    if (down)
        Poly(cr,
             {w * 0.35, h * 0.1, w * 0.65, h * 0.1, w * 0.65, h * 0.5, w * 0.88, h * 0.5, w * 0.5,
              h * 0.92, w * 0.12, h * 0.5, w * 0.35, h * 0.5},
             fill);
    else
        Poly(cr,
             {w * 0.1, h * 0.35, w * 0.5, h * 0.35, w * 0.5, h * 0.12, w * 0.92, h * 0.5, w * 0.5,
              h * 0.88, w * 0.5, h * 0.65, w * 0.1, h * 0.65},
             fill);
}

// A bank the game writes a count beside: the icon on a dark plate, and a light field for the
// count when the bank is wide enough to hold one.
void Bank(cairo_t* cr, double w, double h, const char* icon)
{
    Panel(cr, 0.5, 0.5, w - 1, h - 1, 0x5A3A1A);
    const bool field = w >= 1.5 * h;
    if (field) {
        RoundedRect(cr, w * 0.45, h * 0.3, w * 0.5, h * 0.45, h * 0.1);
        Rgb(cr, 0xF4ECD0);
        cairo_fill(cr);
    }
    const double s = field ? std::fmin(w * 0.42, h * 0.9) : std::fmin(w, h) * 0.84;
    Figure(cr, icon, field ? w * 0.03 : (w - s) / 2, (h - s) / 2, s, s);
}

void Sled(cairo_t* cr, double w, double h, uint32_t body, bool front)
{
    cairo_move_to(cr, w * 0.05, h * 0.4);
    cairo_line_to(cr, w * 0.95, h * 0.4);
    if (front)
        cairo_curve_to(cr, w * 0.95, h * 0.75, w * 0.85, h * 0.75, w * 0.7, h * 0.75);
    else
        cairo_line_to(cr, w * 0.95, h * 0.75);
    cairo_line_to(cr, w * 0.05, h * 0.75);
    cairo_close_path(cr);
    FillLine(cr, body, std::fmax(0.6, w / 30));
    Line(cr, w * 0.05, h * 0.88, w * 0.95, h * 0.88, std::fmax(0.8, h * 0.06), 0xA0A8B0);
}

void Seaweed(cairo_t* cr, double w, double h, double alpha)
{
    for (int i = 0; i < 3; ++i) {
        const double x = w * (0.3 + 0.2 * i);
        cairo_move_to(cr, x, h * 0.95);
        cairo_curve_to(cr, x - w * 0.15, h * 0.6, x + w * 0.15, h * 0.4, x - w * 0.05, h * 0.1);
        Rgb(cr, 0x2A8A3A, alpha);
        cairo_set_line_width(cr, std::fmax(1.0, w * 0.1));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
}

void Worm(cairo_t* cr, double w, double h, uint32_t body)
{
    cairo_move_to(cr, w * 0.12, h * 0.6);
    cairo_curve_to(cr, w * 0.3, h * 0.3, w * 0.5, h * 0.85, w * 0.7, h * 0.5);
    cairo_curve_to(cr, w * 0.78, h * 0.38, w * 0.84, h * 0.4, w * 0.88, h * 0.45);
    Rgb(cr, body);
    cairo_set_line_width(cr, std::fmax(1.0, h * 0.14));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    Blob(cr, w * 0.86, h * 0.42, w * 0.025, w * 0.025, 0x101010);
}

void Gems(cairo_t* cr, double w, double h, bool left)
{
    const uint32_t colours[] = {0xE04060, 0x40C0E0, 0x60D060};
    for (int i = 0; i < 3; ++i) {
        const double cx = w * (left ? 0.25 + 0.25 * i : 0.75 - 0.25 * i),
                     cy = h * (0.4 + 0.2 * (i % 2)), s = w * 0.14;
        Poly(cr, {cx, cy - s, cx + s, cy, cx, cy + s, cx - s, cy}, colours[i]);
    }
}

void Fossil(cairo_t* cr, double w, double h)
{
    Blob(cr, w * 0.5, h * 0.5, w * 0.42, h * 0.36, 0xB8A888);
    cairo_new_path(cr);
    for (double r = 0.06; r < 0.3; r += 0.02)
        cairo_line_to(cr, w * 0.5 + w * r * std::cos(r * 40), h * 0.5 + h * r * std::sin(r * 40));
    Rgb(cr, 0x6A5A40);
    cairo_set_line_width(cr, std::fmax(0.6, w / 30));
    cairo_stroke(cr);
}

void Pipe(cairo_t* cr, double w, double h)
{
    Box(cr, w * 0.1, h * 0.35, w * 0.8, h * 0.3, 0x808890);
    Box(cr, w * 0.05, h * 0.28, w * 0.12, h * 0.44, 0x9098A0);
    Box(cr, w * 0.83, h * 0.28, w * 0.12, h * 0.44, 0x9098A0);
}

void Hole(cairo_t* cr, double w, double h, uint32_t trim)
{
    cairo_rectangle(cr, 0, 0, w, h);
    Rgb(cr, 0x6A4A28);
    cairo_fill(cr);
    for (int i = 0; i < 40; ++i) {
        const double x = w * ((i * 37) % 100) / 100.0, y = h * ((i * 61) % 100) / 100.0;
        Blob(cr, x, y, w * 0.01, h * 0.015, 0x5A3C20);
    }
    Ellipse(cr, w / 2, h * 0.55, w * 0.36, h * 0.32);
    Rgb(cr, 0x20140A);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 0, w, h * 0.06);
    Rgb(cr, trim);
    cairo_fill(cr);
}

const std::map<std::string, IconPainter>& Icons()
{
    static const std::map<std::string, IconPainter> icons = {
        {"IMAGE_ALMANAC_IMITATER",
         [](cairo_t* cr, double w, double h) { Figure(cr, PlantName(SEED_IMITATER), 0, 0, w, h); }},
        // The window's frame, drawn over the zombie: its middle stays open.
        {"IMAGE_ALMANAC_ZOMBIEWINDOW2",
         [](cairo_t* cr, double w, double h) {
             const double rim = std::fmax(2.0, w * 0.07);
             cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
             cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
             cairo_rectangle(cr, rim, rim, w - 2 * rim, h - 2 * rim);
             FillLine(cr, 0x6A5A48);
         }},
        {"IMAGE_BACKGROUND1_OVERLAY",
         [](cairo_t* cr, double w, double h) {
             for (int i = 0; i < 4; ++i)
                 Blob(cr, w * (0.15 + 0.23 * i), h * (0.75 - 0.1 * (i % 2)), w * 0.18, h * 0.22,
                      0x3A8A30);
         }},
        {"IMAGE_BACKGROUND2_OVERLAY",
         [](cairo_t* cr, double w, double h) {
             for (int i = 0; i < 4; ++i)
                 Blob(cr, w * (0.15 + 0.23 * i), h * (0.75 - 0.1 * (i % 2)), w * 0.18, h * 0.22,
                      0x1E4A30);
         }},
        {"IMAGE_BACON",
         [](cairo_t* cr, double w, double h) {
             cairo_move_to(cr, w * 0.1, h * 0.45);
             cairo_curve_to(cr, w * 0.35, h * 0.25, w * 0.6, h * 0.65, w * 0.9, h * 0.45);
             Rgb(cr, 0xB03A2A);
             cairo_set_line_width(cr, h * 0.24);
             cairo_stroke_preserve(cr);
             Rgb(cr, 0xF0C0A0);
             cairo_set_line_width(cr, h * 0.06);
             cairo_stroke(cr);
         }},
        {"IMAGE_BRAIN",
         [](cairo_t* cr, double w, double h) {
             Blob(cr, w * 0.38, h * 0.5, w * 0.28, h * 0.28, 0xF0A0B0);
             Blob(cr, w * 0.62, h * 0.5, w * 0.28, h * 0.28, 0xF0A0B0);
             for (int i = 0; i < 3; ++i) {
                 cairo_arc(cr, w * (0.3 + 0.2 * i), h * 0.5, w * 0.08, 0, M_PI);
                 Rgb(cr, 0xB05070);
                 cairo_set_line_width(cr, std::fmax(0.6, w / 30));
                 cairo_stroke(cr);
             }
         }},
        {"IMAGE_BUNGEETARGET",
         [](cairo_t* cr, double w, double h) {
             for (int i = 3; i >= 1; --i) {
                 Ellipse(cr, w / 2, h / 2, w * 0.15 * i, h * 0.08 * i);
                 Rgb(cr, i % 2 ? 0xE02020 : 0xFFFFFF, 0.8);
                 cairo_fill(cr);
             }
         }},
        {"IMAGE_BUTTON_MYSTERY",
         [](cairo_t* cr, double w, double h) {
             Panel(cr, 0.5, 0.5, w - 1, h - 1, 0x707078);
             Word(cr, "?", 0, 0, w, h, {0.95, 0.95, 0.9});
         }},
        {"IMAGE_BUTTON_MYSTERY_LIT",
         [](cairo_t* cr, double w, double h) {
             Panel(cr, 0.5, 0.5, w - 1, h - 1, 0xA0A0B0);
             Word(cr, "?", 0, 0, w, h, {1, 0.95, 0.4});
         }},
        {"IMAGE_CHOCOLATE",
         [](cairo_t* cr, double w, double h) {
             Box(cr, w * 0.15, h * 0.25, w * 0.7, h * 0.5, 0x6A3A1A);
             for (int i = 1; i < 3; ++i)
                 Line(cr, w * (0.15 + 0.233 * i), h * 0.25, w * (0.15 + 0.233 * i), h * 0.75,
                      std::fmax(0.5, w / 40), 0x3A1A08);
             Line(cr, w * 0.15, h * 0.5, w * 0.85, h * 0.5, std::fmax(0.5, w / 40), 0x3A1A08);
         }},
        {"IMAGE_COBCANNON_TARGET",
         [](cairo_t* cr, double w, double h) {
             const double r = std::fmin(w, h) * 0.4;
             Ellipse(cr, w / 2, h / 2, r, r);
             Ellipse(cr, w / 2, h / 2, r * 0.5, r * 0.5);
             Rgb(cr, 0xE02020, 0.9);
             cairo_set_line_width(cr, std::fmax(1.0, r * 0.15));
             cairo_stroke(cr);
             Line(cr, w / 2, h / 2 - r * 1.2, w / 2, h / 2 + r * 1.2, std::fmax(1.0, r * 0.1),
                  0xE02020, 0.9);
             Line(cr, w / 2 - r * 1.2, h / 2, w / 2 + r * 1.2, h / 2, std::fmax(1.0, r * 0.1),
                  0xE02020, 0.9);
         }},
        {"IMAGE_COINBANK",
         [](cairo_t* cr, double w, double h) { Bank(cr, w, h, "IMAGE_REANIM_COIN_GOLD_DOLLAR"); }},
        {"IMAGE_RAVO_SUNBANK",
         [](cairo_t* cr, double w, double h) { Bank(cr, w, h, "IMAGE_REANIM_SUN1"); }},
        {"IMAGE_SHOVELBANK",
         [](cairo_t* cr, double w, double h) {
             Panel(cr, 0.5, 0.5, w - 1, h - 1, 0x5A3A1A);
             RoundedRect(cr, w * 0.1, h * 0.1, w * 0.8, h * 0.8, w * 0.12);
             Rgb(cr, 0x3A2410);
             cairo_fill(cr);
             Shovel(cr, w, h);
         }},
        {"IMAGE_CONVEYORBELT_BACKDROP",
         [](cairo_t* cr, double w, double h) {
             Box(cr, 0.5, 0.5, w - 1, h - 1, 0x484848);
             Box(cr, w * 0.12, h * 0.08, w * 0.76, h * 0.84, 0x2A2A2A);
         }},
        {"IMAGE_CONVEYORBELT_BELT",
         [](cairo_t* cr, double w, double h) {
             cairo_rectangle(cr, 0, 0, w, h);
             Rgb(cr, 0x383838);
             cairo_fill(cr);
             for (int i = 0; i < 6; ++i)
                 Line(cr, 0, h * (i + 0.5) / 6, w, h * (i + 0.5) / 6, std::fmax(0.6, h / 24),
                      0x606060);
         }},
        {"IMAGE_DAISY",
         [](cairo_t* cr, double w, double h) {
             for (int i = 0; i < 8; ++i) {
                 const double a = i * M_PI / 4;
                 Blob(cr, w / 2 + w * 0.22 * std::cos(a), h / 2 + h * 0.22 * std::sin(a), w * 0.12,
                      h * 0.12, 0xFFFFFF);
             }
             Blob(cr, w / 2, h / 2, w * 0.14, h * 0.14, 0xF8D030);
         }},
        {"IMAGE_DIRTBIG",
         [](cairo_t* cr, double w, double h) { Mound(cr, 0, h * 0.2, w, h * 0.75); }},
        {"IMAGE_DIRTSMALL",
         [](cairo_t* cr, double w, double h) { Mound(cr, w * 0.2, h * 0.45, w * 0.6, h * 0.45); }},
        {"IMAGE_ROCKSMALL",
         [](cairo_t* cr, double w, double h) {
             Poly(cr,
                  {w * 0.2, h * 0.7, w * 0.3, h * 0.4, w * 0.55, h * 0.3, w * 0.8, h * 0.45,
                   w * 0.85, h * 0.72},
                  0x8A8A90);
         }},
        {"IMAGE_DOWNARROW",
         [](cairo_t* cr, double w, double h) { Arrow(cr, w, h, true, 0xF8D030); }},
        {"IMAGE_ZEN_NEXT_GARDEN",
         [](cairo_t* cr, double w, double h) {
             Panel(cr, 0.5, 0.5, w - 1, h - 1, 0x6A9A40);
             Arrow(cr, w, h, false, 0xF8F0C0);
         }},
        // The empty meter above the full one, which the game cuts the level's progress from.
        {"IMAGE_FLAGMETER",
         [](cairo_t* cr, double w, double h) {
             EachCel(cr, "IMAGE_FLAGMETER", w, h, [&](int, int row, double cw, double ch) {
                 RoundedRect(cr, 0.5, ch * 0.2, cw - 1, ch * 0.6, ch * 0.3);
                 FillLine(cr, 0x303830, std::fmax(1.0, ch / 16));
                 RoundedRect(cr, cw * 0.045, ch * 0.32, cw * 0.91, ch * 0.36, ch * 0.18);
                 Rgb(cr, row ? 0x7CC83A : 0x5A3A20);
                 cairo_fill(cr);
             });
         }},
        // The zombie's head that rides the meter, a flag's pole and its flag.
        {"IMAGE_FLAGMETERPARTS",
         [](cairo_t* cr, double w, double h) {
             EachCel(cr, "IMAGE_FLAGMETERPARTS", w, h, [&](int col, int, double cw, double ch) {
                 if (col == 0) {
                     Blob(cr, cw * 0.5, ch * 0.5, cw * 0.4, ch * 0.36, 0x8AA070);
                     Eyes(cr, cw * 0.3, ch * 0.42, cw * 0.22, cw * 0.08, false);
                     Line(cr, cw * 0.3, ch * 0.7, cw * 0.6, ch * 0.68, std::fmax(0.6, cw / 16),
                          0x403020);
                 } else if (col == 1) {
                     Line(cr, cw * 0.3, ch * 0.1, cw * 0.3, ch * 0.95, std::fmax(1.0, cw / 10),
                          0x5A3A20);
                 } else {
                     Poly(cr, {cw * 0.34, ch * 0.12, cw * 0.9, ch * 0.26, cw * 0.34, ch * 0.46},
                          0xD02828);
                 }
             });
         }},
        {"IMAGE_FOSSIL", [](cairo_t* cr, double w, double h) { Fossil(cr, w, h); }},
        {"IMAGE_GEMS_LEFT", [](cairo_t* cr, double w, double h) { Gems(cr, w, h, true); }},
        {"IMAGE_GEMS_RIGHT", [](cairo_t* cr, double w, double h) { Gems(cr, w, h, false); }},
        {"IMAGE_PIPE", [](cairo_t* cr, double w, double h) { Pipe(cr, w, h); }},
        {"IMAGE_WORM", [](cairo_t* cr, double w, double h) { Worm(cr, w, h, 0xE89080); }},
        {"IMAGE_ZOMBIE_WORM", [](cairo_t* cr, double w, double h) { Worm(cr, w, h, 0x8AA070); }},
        {"IMAGE_ICON_POOLCLEANER",
         [](cairo_t* cr, double w, double h) { Cleaner(cr, w, h, 0x3A88D0); }},
        {"IMAGE_ICON_ROOFCLEANER",
         [](cairo_t* cr, double w, double h) { Cleaner(cr, w, h, 0xC04030); }},
        {"IMAGE_ICON_RAKE", [](cairo_t* cr, double w, double h) { Rake(cr, w, h); }},
        {"IMAGE_LOCK", [](cairo_t* cr, double w, double h) { Padlock(cr, w, h, false); }},
        {"IMAGE_LOCK_BIG", [](cairo_t* cr, double w, double h) { Padlock(cr, w, h, false); }},
        {"IMAGE_LOCK_OPEN", [](cairo_t* cr, double w, double h) { Padlock(cr, w, h, true); }},
        {"IMAGE_MINIGAME_TROPHY",
         [](cairo_t* cr, double w, double h) { Trophy(cr, w, h, 0xC8CCD8); }},
        {"IMAGE_TROPHY_HI_RES",
         [](cairo_t* cr, double w, double h) { Trophy(cr, w, h, 0xF0C020); }},
        {"IMAGE_MONEYBAG_HI_RES", [](cairo_t* cr, double w, double h) { MoneyBag(cr, w, h); }},
        {"IMAGE_REANIM_MONEYBAG", [](cairo_t* cr, double w, double h) { MoneyBag(cr, w, h); }},
        {"IMAGE_NIGHT_GRAVE_GRAPHIC",
         [](cairo_t* cr, double w, double h) {
             Grave(cr, w * 0.2, h * 0.1, w * 0.6, h * 0.8, 0x9098A0);
         }},
        // Five looks across; the special grave's mossy row above two plain rows of stone.
        {"IMAGE_TOMBSTONES",
         [](cairo_t* cr, double w, double h) {
             const uint32_t stones[] = {0x7A9070, 0xA0A4A8, 0x84888E};
             EachCel(cr, "IMAGE_TOMBSTONES", w, h, [&](int col, int row, double cw, double ch) {
                 // Short of the cel's foot, so the cel below picks up none of it.
                 GraveLook(cr, col, cw, ch * 0.95, stones[row]);
             });
         }},
        // The heap of earth under each grave, shown from its top as the grave rises.
        {"IMAGE_TOMBSTONE_MOUNDS",
         [](cairo_t* cr, double w, double h) {
             const uint32_t earth[] = {0x5E4A2A, 0x7A5430, 0x6A4426};
             EachCel(cr, "IMAGE_TOMBSTONE_MOUNDS", w, h,
                     [&](int col, int row, double cw, double ch) {
                         Cap(cr, cw / 2, ch * 0.75, cw * 0.48, ch * 0.7, earth[row]);
                         for (int k = 0; k <= col % 3; ++k)
                             Blob(cr, cw * (0.2 + 0.13 * k + 0.05 * col), ch * (0.3 + 0.12 * k),
                                  cw * 0.05, ch * 0.08, 0x3A2814);
                         if (col >= 3)
                             Blob(cr, cw * 0.75, ch * 0.22, cw * 0.06, ch * 0.1, 0x909498);
                     });
         }},
        {"IMAGE_PHONOGRAPH", [](cairo_t* cr, double w, double h) { Phonograph(cr, w, h); }},
        {"IMAGE_PRESENTOPEN",
         [](cairo_t* cr, double w, double h) {
             Box(cr, w * 0.2, h * 0.45, w * 0.6, h * 0.45, 0xD03050);
             Box(cr, w * 0.45, h * 0.45, w * 0.1, h * 0.45, 0xF0D040);
             Poly(cr, {w * 0.15, h * 0.4, w * 0.5, h * 0.3, w * 0.45, h * 0.12, w * 0.1, h * 0.22},
                  0xE04060);
         }},
        {"IMAGE_SCARY_POT",
         [](cairo_t* cr, double w, double h) {
             // Three looks across, each a vase filling its cel: the back (its dark inside, what
             // the game draws behind what the vase holds) above the front.
             const uint32_t looks[] = {0xA89878, 0x6AA848, 0x8AA070};
             EachCel(cr, "IMAGE_SCARY_POT", w, h, [&](int col, int row, double cw, double ch) {
                 const uint32_t body = looks[col];
                 TallVase(cr, cw, ch, row ? body : ((body >> 1) & 0x7F7F7F) + 0x101010);
                 if (!row)
                     return;
                 if (col == 1) { // leaves: a plant inside
                     for (int i = 0; i < 3; ++i)
                         Blob(cr, cw * (0.36 + 0.14 * i), ch * (0.16 + 0.04 * (i % 2)), cw * 0.1,
                              ch * 0.07, 0x3A8A28);
                 } else if (col == 2) { // a zombie's head on its side
                     Blob(cr, cw * 0.5, ch * 0.55, cw * 0.16, ch * 0.13, 0x9AB088);
                     Blob(cr, cw * 0.44, ch * 0.53, cw * 0.04, ch * 0.035, 0xFFFFFF);
                     Blob(cr, cw * 0.56, ch * 0.53, cw * 0.04, ch * 0.035, 0xFFFFFF);
                     Line(cr, cw * 0.43, ch * 0.62, cw * 0.57, ch * 0.62, std::fmax(0.6, cw / 40),
                          0x3A2A20);
                 } else { // a question mark: anything may be inside
                     cairo_set_line_width(cr, std::fmax(1.0, cw / 14));
                     cairo_arc(cr, cw * 0.5, ch * 0.47, cw * 0.1, M_PI, M_PI * 2.3);
                     cairo_line_to(cr, cw * 0.5, ch * 0.62);
                     Rgb(cr, 0x4A3A28);
                     cairo_stroke(cr);
                     Blob(cr, cw * 0.5, ch * 0.7, cw * 0.04, cw * 0.04, 0x4A3A28);
                 }
             });
         }},
        {"IMAGE_SCROLL_INDICATOR",
         [](cairo_t* cr, double w, double h) {
             RoundedRect(cr, w * 0.35, h * 0.1, w * 0.3, h * 0.8, w * 0.15);
             Rgb(cr, 0x000000, 0.5);
             cairo_fill(cr);
         }},
        {"IMAGE_SEEDCHOOSER_IMITATERADDON",
         [](cairo_t* cr, double w, double h) {
             Panel(cr, 0.5, 0.5, w - 1, h - 1, 0x7A6A50);
             Box(cr, w * 0.2, h * 0.15, w * 0.6, h * 0.7, 0xEEDEA8);
             Figure(cr, PlantName(SEED_IMITATER), w * 0.25, h * 0.17, w * 0.5, h * 0.5);
         }},
        {"IMAGE_SELECTORSCREEN_ACHIEVEMENTS_HOLE",
         // A band of darker soil, not grass: the page writes its titles in green over the tiles.
         [](cairo_t* cr, double w, double h) { Hole(cr, w, h, 0x3A2412); }},
        {"IMAGE_SELECTORSCREEN_ACHIEVEMENTS_HOLE_CHINA",
         [](cairo_t* cr, double w, double h) { Hole(cr, w, h, 0xC83020); }},
        // Wood round the window the game draws the thumbnail in, and a dark plate under it
        // for the name.
        {"IMAGE_SELECTORSCREEN_QUICKPLAY_FRAME",
         [](cairo_t* cr, double w, double h) {
             cairo_rectangle(cr, 0, 0, w, h);
             cairo_rectangle(cr, kThumbX + kThumbWidth, kThumbY, -kThumbWidth, kThumbHeight);
             FillLine(cr, 0x8A5A2A, std::fmax(0.6, w / 60));
             const double plate = kThumbY + kThumbHeight + 4;
             RoundedRect(cr, kThumbX - 6, plate, kThumbWidth + 12, h - plate - 4, 4);
             Rgb(cr, 0x3A2410);
             cairo_fill(cr);
         }},
        {"IMAGE_SHOVEL_HI_RES", [](cairo_t* cr, double w, double h) { Shovel(cr, w, h); }},
        {"IMAGE_TINY_SHOVEL",
         [](cairo_t* cr, double w, double h) {
             cairo_translate(cr, w * 0.2, h * 0.2);
             Shovel(cr, w * 0.6, h * 0.6);
         }},
        {"IMAGE_STORE_AQUARIUMGARDENICON",
         [](cairo_t* cr, double w, double h) { FishTank(cr, w, h); }},
        {"IMAGE_STORE_MUSHROOMGARDENICON",
         [](cairo_t* cr, double w, double h) { Mushroom(cr, w, h); }},
        {"IMAGE_STORE_FIRSTAIDWALLNUTICON",
         [](cairo_t* cr, double w, double h) {
             Figure(cr, PlantName(SEED_WALL_NUT), 0, 0, w, h);
             Box(cr, w * 0.55, h * 0.1, w * 0.35, w * 0.35, 0xFFFFFF);
             Box(cr, w * 0.68, h * 0.14, w * 0.09, w * 0.27, 0xE02020);
             Box(cr, w * 0.59, h * 0.1 + w * 0.13, w * 0.27, w * 0.09, 0xE02020);
         }},
        {"IMAGE_STORE_PACKETUPGRADE",
         [](cairo_t* cr, double w, double h) {
             Box(cr, w * 0.1, h * 0.15, w * 0.55, h * 0.7, 0xEEDEA8);
             Box(cr, w * 0.14, h * 0.2, w * 0.47, h * 0.4, 0x9ECC72);
             Box(cr, w * 0.68, h * 0.4, w * 0.26, w * 0.08, 0x40A030);
             Box(cr, w * 0.77, h * 0.4 - w * 0.09, w * 0.08, w * 0.26, 0x40A030);
         }},
        {"IMAGE_TROPHY_WATERINGCAN",
         [](cairo_t* cr, double w, double h) { WateringCan(cr, w, h, 0xE8C030); }},
        // The Zen garden's tools, as its tool bar and the shop show them.
        {"IMAGE_REANIM_ZENGARDEN_WATERINGCAN1",
         [](cairo_t* cr, double w, double h) { WateringCan(cr, w, h, 0x5AA0C8); }},
        {"IMAGE_REANIM_ZENGARDEN_WATERINGCAN1_GOLD",
         [](cairo_t* cr, double w, double h) { WateringCan(cr, w, h, 0xE8C030); }},
        {"IMAGE_REANIM_ZENGARDEN_FERTILIZER_BAG1",
         [](cairo_t* cr, double w, double h) { FertilizerBag(cr, w, h); }},
        {"IMAGE_REANIM_ZENGARDEN_BUGSPRAY_BOTTLE_SHOP",
         [](cairo_t* cr, double w, double h) { BugSpray(cr, w, h); }},
        {"IMAGE_ZEN_GARDENGLOVE", [](cairo_t* cr, double w, double h) { Glove(cr, w, h); }},
        {"IMAGE_ZEN_WHEELBARROW", [](cairo_t* cr, double w, double h) { Wheelbarrow(cr, w, h); }},
        {"IMAGE_ZEN_MONEYSIGN",
         [](cairo_t* cr, double w, double h) {
             Blob(cr, w / 2, h / 2, w * 0.42, h * 0.42, 0x50A040);
             Word(cr, "$", 0, 0, w, h, {1, 1, 0.85});
         }},
        // A bubble round what the plant asks for: fertilizer, bug spray, music.
        {"IMAGE_ZEN_NEED_ICONS",
         [](cairo_t* cr, double w, double h) {
             EachCel(cr, "IMAGE_ZEN_NEED_ICONS", w, h, [&](int col, int, double cw, double ch) {
                 Blob(cr, cw * 0.5, ch * 0.42, cw * 0.44, ch * 0.38, 0xFFFFFF);
                 Blob(cr, cw * 0.18, ch * 0.88, cw * 0.07, ch * 0.07, 0xFFFFFF);
                 cairo_translate(cr, cw * 0.2, ch * 0.12);
                 const double s = cw * 0.6, t = ch * 0.6;
                 if (col == 0) {
                     FertilizerBag(cr, s, t);
                 } else if (col == 1) {
                     BugSpray(cr, s, t);
                 } else {
                     Phonograph(cr, s, t);
                 }
             });
         }},
        {"IMAGE_ZEN_GOLDTOOLRETICLE",
         [](cairo_t* cr, double w, double h) {
             Ellipse(cr, w / 2, h / 2, w * 0.4, h * 0.4);
             Rgb(cr, 0xF0C020, 0.9);
             cairo_set_line_width(cr, w * 0.05);
             const double dash[] = {w * 0.12, w * 0.06};
             cairo_set_dash(cr, dash, 2, 0);
             cairo_stroke(cr);
         }},
        // The stick a magnet pulls off: whole, bent, broken in two.
        {"IMAGE_ZOMBIEPOGO",
         [](cairo_t* cr, double w, double h) {
             EachCel(cr, "IMAGE_ZOMBIEPOGO", w, h, [&](int col, int, double w, double h) {
                 const double lw = std::fmax(1.0, w * 0.08), bend = col == 1 ? w * 0.12 : 0;
                 Line(cr, w * 0.5, h * 0.08, w * 0.5 + bend, h * 0.46, lw, 0x808890);
                 if (col < 2)
                     Line(cr, w * 0.5 + bend, h * 0.46, w * 0.5, h * 0.92, lw, 0x808890);
                 else
                     Line(cr, w * 0.62, h * 0.56, w * 0.56, h * 0.92, lw, 0x808890);
                 Line(cr, w * 0.3, h * 0.2, w * 0.7, h * 0.2, lw, 0x404048);
                 Line(cr, w * 0.3, h * 0.72, w * 0.7, h * 0.72, lw, 0x404048);
                 for (int i = 0; i < 4; ++i)
                     Line(cr, w * 0.4, h * (0.76 + 0.04 * i), w * 0.6, h * (0.78 + 0.04 * i),
                          std::fmax(0.5, w / 40), 0xC0C8D0);
             });
         }},
        {"IMAGE_ZOMBIE_BOBSLED1",
         [](cairo_t* cr, double w, double h) { Sled(cr, w, h, 0xC03028, true); }},
        {"IMAGE_ZOMBIE_BOBSLED2",
         [](cairo_t* cr, double w, double h) { Sled(cr, w, h, 0xB02820, false); }},
        {"IMAGE_ZOMBIE_BOBSLED3",
         [](cairo_t* cr, double w, double h) { Sled(cr, w, h, 0xA02420, false); }},
        {"IMAGE_ZOMBIE_BOBSLED4",
         [](cairo_t* cr, double w, double h) { Sled(cr, w, h, 0x902018, false); }},
        {"IMAGE_ZOMBIE_BOBSLED_INSIDE",
         [](cairo_t* cr, double w, double h) {
             Box(cr, w * 0.05, h * 0.4, w * 0.9, h * 0.3, 0x3A1A10);
         }},
        {"IMAGE_ZOMBIE_SEAWEED", [](cairo_t* cr, double w, double h) { Seaweed(cr, w, h, 1); }},
        {"IMAGE_RIDODAVIVURUR16",
         [](cairo_t* cr, double w, double h) {
             Panel(cr, w * 0.1, h * 0.1, w * 0.8, h * 0.8, 0xE8E0C8);
         }},
        {"IMAGE_RIDODAVIVURUR16OUTLINE",
         [](cairo_t* cr, double w, double h) {
             RoundedRect(cr, w * 0.1, h * 0.1, w * 0.8, h * 0.8, w * 0.16);
             Rgb(cr, 0x302010);
             cairo_set_line_width(cr, std::fmax(1.0, w / 16));
             cairo_stroke(cr);
         }},
        {"IMAGE_SLOTMACHINE_OVERLAY",
         [](cairo_t* cr, double w, double h) {
             cairo_rectangle(cr, 0, 0, w, h);
             for (int i = 0; i < 3; ++i)
                 cairo_rectangle(cr, w * (0.07 + 0.31 * i) + w * 0.24, h * 0.2, -w * 0.24, h * 0.6);
             FillLine(cr, 0xC03028, std::fmax(0.6, w / 40));
         }},
        {"IMAGE_WALLNUT_BOWLINGSTRIPE",
         [](cairo_t* cr, double w, double h) {
             cairo_rectangle(cr, w * 0.25, 0, w * 0.5, h);
             Rgb(cr, 0xE02020);
             cairo_fill(cr);
         }},
    };
    return icons;
}

} // namespace

bool PaintIcon(cairo_t* cr, const PictureRequest& request)
{
    const std::string& name = request.name;
    const double f = request.factor, w = request.width / f, h = request.height / f;
    auto draw = [&](const auto& paint) {
        cairo_scale(cr, f, f);
        paint();
        return true;
    };
    if (const auto icon = Icons().find(name); icon != Icons().end())
        return draw([&] { icon->second(cr, w, h); });
    for (const Thumbnail& t : Thumbnails())
        if (name == t.name)
            return draw([&] { PaintThumbnail(cr, t, w, h); });
    for (const Achievement& a : Achievements())
        if (name == a.name)
            return draw([&] { PaintAchievement(cr, a, w, h); });
    for (const NoteLook& note : kNotes)
        if (name == note.name)
            return draw([&] { Note(cr, w, h, note.lines, note.paper); });
    for (const char* packet : kPackets)
        if (name == packet)
            return draw([&] {
                Packet(cr, w, h, [&](double x, double y, double s, double) {
                    PacketWindow(cr, name, x, y, s);
                });
            });
    return false;
}

} // namespace Bundle
