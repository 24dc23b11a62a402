// The small pictures a player reads at a glance: achievement icons, mini-game and quick-play
// thumbnails, the banks and the flag meter, locks, packets of the awards, zombie notes, the
// shop's and the Zen garden's tools and icons, graves and the achievements hole's goodies.
// Each is drawn in units of the 480 x 320 layout; the figures inside come from the figure
// painter through their cached names, so a thumbnail shows the same plant the board does.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "game/objects/PlantDefinitions.h"
#include "game/zombies/ZombieDefinitions.h"
#include "tools/bundle/FigureDrawing.h"
#include "tools/bundle/FigureLayers.h"
#include "tools/bundle/IconShapes.h"
#include "tools/bundle/IconTable.h"
#include "tools/bundle/PictureText.h"
#include "tools/bundle/Pictures.h"
#include "tools/bundle/ResourceBundle.h"

namespace Bundle {

namespace {

using namespace IconParts;

// A zombie's note: torn paper and a smudge, room in the middle for the words drawn over it.
void Note(cairo_t* cr, double w, double h, uint32_t paper)
{
    // The path starts at the top left, and the loop zigzags along the top: even steps lie at 0.09
    // of the height and odd ones at 0.05, which makes the torn edge. With x running from 0.06 to
    // 0.94, every tooth is 0.088 of the width.
    cairo_move_to(cr, w * 0.06, h * 0.08);
    for (int i = 0; i <= 10; ++i)
        cairo_line_to(cr, w * (0.06 + 0.088 * i), h * (i % 2 ? 0.05 : 0.09));
    cairo_line_to(cr, w * 0.95, h * 0.9);
    // The bottom edge runs from right to left, so the outline goes once round the sheet. Counting
    // up instead would cross the paper from corner to corner and fill a bow-tie shape.
    for (int i = 10; i >= 0; --i)
        cairo_line_to(cr, w * (0.06 + 0.088 * i), h * (i % 2 ? 0.95 : 0.91));
    cairo_close_path(cr);
    // The width floor takes over below 160 units: a note 320 wide passes 2, one 100 wide still
    // passes 1.
    FillLine(cr, paper, std::fmax(1.0, w / 160));
    Blob(cr, w * 0.85, h * 0.2, w * 0.05, h * 0.05, 0x8A9A6A);
}

// The zombies' notes. The paper (IMAGE_ZOMBIE_NOTE) is drawn first and the words of each note
// over it, from the note's own picture: a picture of words on nothing, placed where the paper's
// middle falls within it.
struct NoteLook {
    // PaintIcon compares the requested name with this in full, so each row needs its own name.
    const char* name;
    uint32_t paper; // 0: words alone, no paper
    // Null leaves the paper bare. Otherwise each \n starts a new line, and an empty line between
    // two of them still takes its share of the height.
    const char* words;
    double x, y, w, h; // where the words stand, in parts of the picture
};
constexpr NoteLook kNotes[] = {
    {"IMAGE_ZOMBIE_NOTE", 0xF4ECD0, nullptr, 0, 0, 0, 0},
    {"IMAGE_CREDITS_ZOMBIENOTE", 0,
     "Dear neighbour,\nYou beat our biggest machine.\nWe are going home to rest\nour feet. For "
     "now.\n\n        Yours, the zombies",
     0.03, 0.04, 0.94, 0.92},
    {"IMAGE_ZOMBIE_NOTE1", 0,
     "Dear neighbour,\nWe would like to come over\nfor a visit. Please leave\nthe door "
     "open.\n\n        Yours, the zombies",
     0.02, 0.05, 0.8, 0.72},
    {"IMAGE_ZOMBIE_NOTE2", 0,
     "Dear neighbour,\nWe saw your pool in the\nback yard. We can swim\ntoo, you "
     "know.\n\n        Yours, the zombies",
     0.02, 0.05, 0.8, 0.72},
    {"IMAGE_ZOMBIE_NOTE3", 0,
     "Dear neighbour,\nThe fog is lovely tonight.\nDo not wait up for us.\nWe know the "
     "way.\n\n        Yours, the zombies",
     0.03, 0.06, 0.8, 0.72},
    {"IMAGE_ZOMBIE_NOTE4", 0,
     "Dear neighbour,\nWe are on the roof now.\nPlease open the\nchimney.\n\n        "
     "Yours, the zombies",
     0.03, 0.05, 0.8, 0.72},
    {"IMAGE_ZOMBIE_FINAL_NOTE", 0,
     "Dear neighbour,\nOur biggest zombie is\nready at last. See you\non the "
     "roof!\n\n        Yours, the zombies",
     0.02, 0.05, 0.8, 0.72},
    {"IMAGE_ZOMBIE_NOTE_HELP", 0,
     "Dear neighbour,\nPlant in the rows and\nkeep us from your house.\nIf you can!\n\n"
     "        Yours, the zombies",
     0.0, 0.04, 0.78, 0.7},
};

// A note's words in the zombies' slanted hand, one size for every line: the largest at which
// the longest line fits across the box and all of them fit down it.
void NoteWords(cairo_t* cr, const char* words, double x, double y, double w, double h)
{
    // The text is cut at each \n. The loop leaves p on the newline and its ++p steps over it, so
    // "a\n\nb" gives "a", "" and "b". The last piece is added before the break, so the list holds
    // at least one line and the divisions by its size below have something to divide by.
    std::vector<std::string> lines;
    for (const char* p = words;; ++p) {
        const char* end = std::strchr(p, '\n');
        lines.emplace_back(p, end ? end - p : std::strlen(p));
        if (!end)
            break;
        p = end;
    }
    cairo_save(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_OBLIQUE, CAIRO_FONT_WEIGHT_BOLD);
    // The first guess comes from the height alone, with a line step of 1.25 times the letter size.
    // Six lines in a box 120 high get a step of 20 and a size of 16.
    double size = h / lines.size() / 1.25;
    cairo_set_font_size(cr, size);
    double widest = 0;
    for (const std::string& line : lines) {
        cairo_text_extents_t e;
        cairo_text_extents(cr, line.c_str(), &e);
        // The advance is measured, not the inked width, because it counts the spaces that indent
        // the signature line. An ink width would leave them out and let that line run past the
        // box.
        widest = std::fmax(widest, e.x_advance);
    }
    if (widest > w)
        size *= w / widest;
    cairo_set_font_size(cr, size);
    Rgb(cr, 0x4A3A22);
    // The step still comes from the box's height, not from the reduced size, so the lines stay
    // spread over the whole box. Each baseline lies 0.8 of a step down its own band, which leaves
    // room below it for descenders.
    const double step = h / lines.size();
    for (size_t i = 0; i < lines.size(); ++i) {
        cairo_move_to(cr, x, y + step * i + step * 0.8);
        cairo_show_text(cr, lines[i].c_str());
    }
    cairo_restore(cr);
}

// The ground of a thumbnail: a board's rows in its stage's colours.
enum class Stage { Day, Night, Pool, Fog, Roof, Ice };

// Paints the whole ground from back to front: five rows, then the stage's fog or ice, then the
// frame. It covers the full picture, so it has to come before the figures and the mark.
void Board(cairo_t* cr, double w, double h, Stage stage)
{
    struct Look {
        uint32_t a, b;
    };
    // Day and Pool share the last pair of greens. Pool differs only in its two water rows, which
    // are coloured separately below.
    const Look look = stage == Stage::Night  ? Look{0x2E4A3A, 0x38584A}
                      : stage == Stage::Roof ? Look{0xA04A30, 0x8A3C28}
                      : stage == Stage::Fog  ? Look{0x3A5A48, 0x46685A}
                      : stage == Stage::Ice  ? Look{0x70A050, 0x80B060}
                                             : Look{0x5EA83A, 0x6CB848};
    const int rows = 5;
    for (int r = 0; r < rows; ++r) {
        // Rows count from 0 at the top, so the water is the third and fourth of the five.
        const bool water = stage == Stage::Pool && (r == 2 || r == 3);
        // The extra half unit hides the thin seam that smoothing would leave where a row's edge
        // falls between pixels. The next row paints over the surplus, and the last one's falls
        // outside the picture.
        cairo_rectangle(cr, 0, h * r / rows, w, h / rows + 0.5);
        Rgb(cr, water ? (r % 2 ? 0x3C8AD0 : 0x4A98DC) : (r % 2 ? look.b : look.a));
        cairo_fill(cr);
    }
    if (stage == Stage::Fog) {
        // The fog is clear up to 0.4 of the width and thickens to 0.8 opacity at the right edge.
        // Left of its start a cairo gradient keeps its first stop, here fully transparent, so
        // filling the whole picture leaves that side unchanged.
        cairo_pattern_t* fog = cairo_pattern_create_linear(w * 0.4, 0, w, 0);
        cairo_pattern_add_color_stop_rgba(fog, 0, 0.85, 0.88, 0.9, 0);
        cairo_pattern_add_color_stop_rgba(fog, 1, 0.85, 0.88, 0.9, 0.8);
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_set_source(cr, fog);
        cairo_fill(cr);
        // The context holds its own reference to the pattern once it is set as source. This
        // releases the one from the create call, which would otherwise leak.
        cairo_pattern_destroy(fog);
    }
    if (stage == Stage::Ice) {
        // The strip from 0.4 to 0.6 of the height covers exactly the middle one of the five rows,
        // and starts 0.3 of the way across.
        cairo_rectangle(cr, w * 0.3, h * 0.4, w * 0.7, h * 0.2);
        Rgb(cr, 0xD8F0FF, 0.9);
        cairo_fill(cr);
    }
    // Strokes are centred on their path, so the half unit inset puts a line one unit wide wholly
    // inside the picture. A thicker frame loses its outer part at the edge: at a width of 48 the
    // line is 2 thick and half a unit of it is cut off.
    cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
    Rgb(cr, 0x3A2A14);
    cairo_set_line_width(cr, std::fmax(1.0, w / 24));
    cairo_stroke(cr);
}

// What a thumbnail adds over its figures.
enum class Mark { None, Rain, Stars, Portals, Slots, Speed, Packet, Twist, Bowling, Mallet, Vases };

// One row of the thumbnail table. PaintThumbnail reads the fields in layers: the stage for the
// ground, the figure with its count, direction and opacity for the middle, and the mark for the
// top.
struct Thumbnail {
    const char* name;
    Stage stage;
    // Held as a string because PlantName and ZombieName supply it at run time. Rows with a count
    // of 0 leave it empty, and it is then never drawn.
    std::string figure;
    int count; // copies of the figure: a row, or a column when `column`
    bool column;
    double alpha; // a faint figure for the invisible zombies
    Mark mark;
};

// The table is built on the first call and kept for the rest of the run, so the name functions are
// not called during start-up, before other files' globals may be ready. Callers get a reference to
// the one shared copy.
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

// The vase stands on the point (cx, bottom) and is s high. Its mouth is 0.6 s wide and its foot
// 0.5 s, and the control points further out make the sides bulge between them.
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

// Marks are placed in parts of the picture's width and height, so they keep their place at any
// size. Line widths have a floor of 0.5 or 1 to stay visible on small thumbnails.
void DrawMark(cairo_t* cr, Mark mark, double w, double h)
{
    switch (mark) {
    case Mark::None:
        break;
    case Mark::Rain:
        for (int i = 0; i < 7; ++i) {
            // Seven drops cross the picture while their height cycles through 0.1, 0.3 and 0.5,
            // which breaks up the row. Each leans left as it falls.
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
            // The reels start at 0.13, 0.40 and 0.67 of the width and are 0.24 wide. That leaves
            // gaps of 0.03, and the last ends at 0.91, just inside the case's edge at 0.92.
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
        // Angles grow clockwise on the screen because y points down, so this half circle runs from
        // the right through the bottom to the left.
        cairo_arc(cr, w / 2, h / 2, w * 0.36, -0.3, M_PI - 0.3);
        Rgb(cr, 0xFFF0A0, 0.9);
        cairo_set_line_width(cr, std::fmax(1.0, w / 18));
        cairo_stroke(cr);
        // The arrowhead points up at the arc's left end. The arc stops at the angle pi - 0.3,
        // whose cosine is -cos(0.3), and that gives the x of the tip. A change to the arc's end
        // angle needs the same change in all three corners.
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
        // The handle goes first so that the head, drawn next, covers its lower end.
        Line(cr, w * 0.85, h * 0.1, w * 0.55, h * 0.45, std::fmax(1.0, w / 14), 0x9A6A30);
        Box(cr, w * 0.46, h * 0.34, w * 0.22, h * 0.2, 0xC04030);
        break;
    case Mark::Vases:
        // The middle vase stands lower, at 0.85 of the height against 0.55 for its neighbours, and
        // has the green fill.
        for (int i = 0; i < 3; ++i)
            Vase(cr, w * (0.22 + 0.28 * i), h * (0.55 + 0.3 * (i % 2)), w * 0.28,
                 i == 1 ? 0x6AA848 : 0xA89878);
        break;
    }
}

// The order matters: the board would cover anything drawn before it, and marks such as the bowling
// line or the speed streaks belong in front of the figures.
void PaintThumbnail(cairo_t* cr, const Thumbnail& t, double w, double h)
{
    Board(cr, w, h, t.stage);
    const double inset = w * 0.08;
    // The slot machine and the vases have no figure of their own. Skipping them here also keeps a
    // count of 0 out of the division below.
    if (t.count > 0) {
        const double across = t.column ? 1 : t.count, down = t.column ? t.count : 1;
        // The largest square cell that lets all copies fit inside the margins. For three in a
        // column on 60 x 40, the margin is 4.8 and the cell is the smaller of 50.4 and 30.4 / 3,
        // about 10.1. The column then starts at about x 24.9 and y 4.8.
        const double s = std::fmin((w - 2 * inset) / across, (h - 2 * inset) / down);
        const double x0 = (w - s * across) / 2, y0 = (h - s * down) / 2;
        for (int i = 0; i < t.count; ++i)
            Figure(cr, t.figure, x0 + (t.column ? 0 : i * s), y0 + (t.column ? i * s : 0), s, s,
                   t.alpha);
    }
    DrawMark(cr, t.mark, w, h);
}

// An achievement's badge: a coloured medal with what earns it, the plants, zombies or things it
// asks for, crossed out when it asks to win without them.
enum class Symbol { None, No, Snow, Bag, Star, Trophy, Trophies, Can };

// How the figures share the medal: one in the middle; the first large and the second in
// front of it at the lower right; three in a heap; three in packets, fanned.
enum class Layout { Single, Pair, Heap, Packets };

// One row of the badge table. The figures are drawn inside the medal and the symbol over them, and
// a row may have either without the other.
struct Achievement {
    const char* name;
    uint32_t medal;
    // The layout sets how many names are needed: Pair reads the first two and Heap the first three
    // without checking, and the fan of Packets is centred for three. Only Single accepts an empty
    // list.
    std::vector<std::string> figures;
    Symbol symbol;
    Layout layout = Layout::Single;
};

// Built once on first use, like the thumbnails. Names that begin with IMAGE_REANIM_ are pieces of
// a figure and are measured differently by BadgeFigure from the whole figures beside them.
const std::vector<Achievement>& Achievements()
{
    static const std::vector<Achievement> list = {
        {"IMAGE_ACHIEVEMENT_ICON_BEYOND", 0x7040A0, {}, Symbol::Star},
        {"IMAGE_ACHIEVEMENT_ICON_BORN_SURVIVOR",
         0x508A3A,
         {ZombieName(ZOMBIE_NORMAL), "IMAGE_CACHED_MOWER_0"},
         Symbol::None,
         Layout::Pair},
        {"IMAGE_ACHIEVEMENT_ICON_CHILLI_FREE", 0xD8B040, {PlantName(SEED_JALAPENO)}, Symbol::No},
        {"IMAGE_ACHIEVEMENT_ICON_DEFCORN_5", 0x3A6A9A, {PlantName(SEED_COB_CANNON)}, Symbol::None},
        {"IMAGE_ACHIEVEMENT_ICON_DONT_PEA_IN_POOL",
         0x3A88D0,
         {PlantName(SEED_PEASHOOTER)},
         Symbol::No},
        {"IMAGE_ACHIEVEMENT_ICON_ENLIGHTENED",
         0x283860,
         {PlantName(SEED_MARIGOLD), PlantName(SEED_PUFF_SHROOM), PlantName(SEED_LILY_PAD)},
         Symbol::Can,
         Layout::Heap},
        {"IMAGE_ACHIEVEMENT_ICON_EXPLODONATOR",
         0xE87830,
         {PlantName(SEED_CHERRY_BOMB)},
         Symbol::None},
        {"IMAGE_ACHIEVEMENT_ICON_GOOD_MORNING",
         0x88C8F0,
         {PlantName(SEED_SUN_SHROOM), PlantName(SEED_COFFEE_BEAN)},
         Symbol::None,
         Layout::Pair},
        {"IMAGE_ACHIEVEMENT_ICON_GREENFINGERS",
         0x90C860,
         {PlantName(SEED_MARIGOLD), "IMAGE_CACHED_SPROUT"},
         Symbol::Can,
         Layout::Pair},
        {"IMAGE_ACHIEVEMENT_ICON_GROUNDED", 0xB06040, {PlantName(SEED_CABBAGE_PULT)}, Symbol::No},
        {"IMAGE_ACHIEVEMENT_ICON_HOME_SECURITY",
         0xA07048,
         {PlantName(SEED_PUMPKIN)},
         Symbol::Trophy},
        {"IMAGE_ACHIEVEMENT_ICON_ICE_AGE", 0x70B8E8, {}, Symbol::Snow},
        {"IMAGE_ACHIEVEMENT_ICON_INDUSTRIOUS",
         0xE0C050,
         {PlantName(SEED_TWIN_SUNFLOWER), PlantName(SEED_TWIN_SUNFLOWER),
          PlantName(SEED_TWIN_SUNFLOWER)},
         Symbol::None,
         Layout::Heap},
        {"IMAGE_ACHIEVEMENT_ICON_DOZI_MOWER_MAN",
         0x5AA040,
         {"IMAGE_REANIM_DOZIMOWER_BODY"},
         Symbol::None},
        {"IMAGE_ACHIEVEMENT_ICON_LUCKY_SPIN", 0xC03028, {"IMAGE_REANIM_DIAMOND"}, Symbol::None},
        {"IMAGE_ACHIEVEMENT_ICON_MEX_WINTER_SPORTS",
         0xC8E8F8,
         {ZombieName(ZOMBIE_BOBSLED_TEAM), PlantName(SEED_JALAPENO)},
         Symbol::None,
         Layout::Pair},
        {"IMAGE_ACHIEVEMENT_ICON_MORTICULTURALIST",
         0x505068,
         {PlantName(SEED_PEASHOOTER), PlantName(SEED_SUNFLOWER), PlantName(SEED_CHERRY_BOMB)},
         Symbol::None,
         Layout::Packets},
        {"IMAGE_ACHIEVEMENT_ICON_NO_FUNGUS_AMONG_US",
         0x8A70B0,
         {PlantName(SEED_PUFF_SHROOM)},
         Symbol::No},
        {"IMAGE_ACHIEVEMENT_ICON_PENNY_PINCHER",
         0x6A9A5A,
         {"IMAGE_REANIM_COIN_SILVER_DOLLAR"},
         Symbol::None},
        {"IMAGE_ACHIEVEMENT_ICON_POOLS_CLOSED", 0x2A70B8, {PlantName(SEED_LILY_PAD)}, Symbol::No},
        {"IMAGE_ACHIEVEMENT_ICON_POPCORN_PARTY",
         0xE8A040,
         {"IMAGE_REANIM_ZOMBIE_GARGANTUAR_HEAD", "IMAGE_REANIM_COBCANNON_COB"},
         Symbol::None,
         Layout::Pair},
        {"IMAGE_ACHIEVEMENT_ICON_PYRO",
         0x902818,
         {PlantName(SEED_DOOM_SHROOM), PlantName(SEED_CHERRY_BOMB)},
         Symbol::None,
         Layout::Pair},
        {"IMAGE_ACHIEVEMENT_ICON_ROLL_SOME_HEADS",
         0x4AA040,
         {PlantName(SEED_WALL_NUT)},
         Symbol::None},
        {"IMAGE_ACHIEVEMENT_ICON_SECOND_OPINION",
         0xB0B0B8,
         {PlantName(SEED_IMITATER)},
         Symbol::Trophies},
        {"IMAGE_ACHIEVEMENT_ICON_SHOOTING_STAR",
         0x302870,
         {PlantName(SEED_STARFRUIT)},
         Symbol::None},
        {"IMAGE_ACHIEVEMENT_ICON_SPUDOW", 0x8A6A40, {PlantName(SEED_POTATO_MINE)}, Symbol::None},
        {"IMAGE_ACHIEVEMENT_ICON_SQUASHED", 0x7AA050, {PlantName(SEED_SQUASH)}, Symbol::None},
        {"IMAGE_ACHIEVEMENT_ICON_SULTAN",
         0xF0A020,
         {PlantName(SEED_REPEATER), PlantName(SEED_FUME_SHROOM), PlantName(SEED_TALL_NUT)},
         Symbol::None,
         Layout::Heap},
        {"IMAGE_ACHIEVEMENT_ICON_SUNNY_DAYS", 0x78B8F0, {"IMAGE_REANIM_SUN1"}, Symbol::None},
        {"IMAGE_ACHIEVEMENT_ICON_SURVIVE_IN_DARK",
         0x18204A,
         {PlantName(SEED_PLANTERN), PlantName(SEED_BLOVER)},
         Symbol::No,
         Layout::Pair},
        {"IMAGE_ACHIEVEMENT_ICON_THRIFTY", 0x5A8A4A, {}, Symbol::Bag},
        {"IMAGE_ACHIEVEMENT_ICON_WALLNUT_ATTACK", 0xC04030, {PlantName(SEED_WALL_NUT)}, Symbol::No},
        {"IMAGE_ACHIEVEMENT_ICON_WINTER_COMES",
         0x5888B8,
         {PlantName(SEED_WINTER_MELON)},
         Symbol::None},
        {"IMAGE_ACHIEVEMENT_ICON_ZOMBOLOGIST",
         0x7A8A5A,
         {"IMAGE_REANIM_ZOMBIE_YETI_HEAD"},
         Symbol::None},
    };
    return list;
}

// A figure in the box (x, y, s, s), drawn aside first and then what it covers scaled to fill
// the box, keeping its shape: a figure's picture leaves room around it (a wide plant in a square,
// a head at the place the rest of its body would take), which would leave it small on a badge.
void BadgeFigure(cairo_t* cr, const std::string& name, double x, double y, double s)
{
    // A piece of a figure is drawn at the size its animation gives it, a whole figure in the box.
    int pw = 0, ph = 0;
    // rfind with position 0 tests only the start of the name. The size is asked for only when the
    // prefix matches, and a piece with no usable size is drawn like a whole figure.
    const bool piece = name.rfind("IMAGE_REANIM_", 0) == 0 && FigurePictureSize(name, &pw, &ph) &&
                       pw > 0 && ph > 0;
    // Surfaces are sized in whole pixels, so the box is rounded up. This also replaces any size
    // left behind by a failed lookup.
    if (!piece)
        pw = ph = static_cast<int>(std::ceil(s));
    // Drawing at four times the size keeps the edges smooth when the covered part is enlarged to
    // fill the box. A box of 30 gives a surface of 120 x 120.
    constexpr int kDetail = 4;
    cairo_surface_t* aside =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw * kDetail, ph * kDetail);
    cairo_t* ac = cairo_create(aside);
    cairo_scale(ac, kDetail, kDetail);
    if (piece)
        PaintPicture(ac, {name, double(pw), double(ph), 1});
    else
        Figure(ac, name, 0, 0, pw, ph);
    cairo_destroy(ac);
    // Cairo requires a flush before the pixels of a surface are read directly, as drawing may
    // still be pending.
    cairo_surface_flush(aside);
    const unsigned char* data = cairo_image_surface_get_data(aside);
    // The stride is in bytes and may be more than the width needs, so each row is found by byte
    // offset before the cast to 32-bit pixels. In ARGB32 the alpha is the top byte, and the shift
    // by 24 below tests it.
    const int stride = cairo_image_surface_get_stride(aside);
    // The bounds start inside out, so the first covered pixel sets all four. Right and bottom lie
    // one past the last covered pixel: a lone pixel at column 10 gives left 10, right 11 and a
    // width of 1.
    int left = pw * kDetail, top = ph * kDetail, right = -1, bottom = -1;
    for (int py = 0; py < ph * kDetail; ++py)
        for (int px = 0; px < pw * kDetail; ++px)
            if (reinterpret_cast<const uint32_t*>(data + py * stride)[px] >> 24) {
                left = std::min(left, px);
                right = std::max(right, px + 1);
                top = std::min(top, py);
                bottom = std::max(bottom, py + 1);
            }
    // An empty picture leaves right at -1, so nothing is drawn and the division by the covered
    // size is never reached.
    if (right > left) {
        // A little short of the box, so the figure keeps clear of the medal's rim.
        const double k = s * 0.85 / std::max(right - left, bottom - top);
        cairo_save(cr);
        // Centres the scaled part in the box. With s at 30 and a covered part of 100 x 50 pixels,
        // k is 0.255, the figure comes out 25.5 x 12.75, and it moves in by 2.25 and 8.625.
        cairo_translate(cr, x + (s - (right - left) * k) / 2, y + (s - (bottom - top) * k) / 2);
        cairo_scale(cr, k, k);
        // The negative offset brings the covered part's top left corner to the origin. No clip is
        // needed, as everything outside those bounds is transparent.
        cairo_set_source_surface(cr, aside, -left, -top);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_surface_destroy(aside);
}

// Boxes are set out in parts of the medal's radius r around its centre. Later figures cover
// earlier ones, so the order of names in the table decides which stands in front.
void AchievementFigures(cairo_t* cr, const Achievement& a, double cx, double cy, double r)
{
    const std::vector<std::string>& f = a.figures;
    switch (a.layout) {
    case Layout::Single:
        if (!f.empty())
            BadgeFigure(cr, f[0], cx - r * 0.75, cy - r * 0.75, r * 1.5);
        break;
    case Layout::Pair:
        // The first box spans -0.85 r to 0.45 r across and the second -0.05 r to 0.8 r, so the
        // smaller figure overlaps the larger one's lower right.
        BadgeFigure(cr, f[0], cx - r * 0.85, cy - r * 0.8, r * 1.3);
        BadgeFigure(cr, f[1], cx - r * 0.05, cy - r * 0.05, r * 0.85);
        break;
    case Layout::Heap:
        // The first figure sits at the top and the other two side by side below it. They start at
        // -0.12 r while its box ends at -0.01 r, so they slightly cover its foot.
        BadgeFigure(cr, f[0], cx - r * 0.42, cy - r * 0.85, r * 0.84);
        BadgeFigure(cr, f[1], cx - r * 0.86, cy - r * 0.12, r * 0.84);
        BadgeFigure(cr, f[2], cx + r * 0.02, cy - r * 0.12, r * 0.84);
        break;
    case Layout::Packets:
        for (size_t i = 0; i < f.size(); ++i) {
            // Three packets turn by -0.35, 0 and 0.35 radians, about 20 degrees each way. The cast
            // comes before the subtraction because i is unsigned, and 0 - 1 would wrap to a huge
            // number.
            const double turn = (static_cast<double>(i) - 1) * 0.35;
            cairo_save(cr);
            // All packets turn about one point 0.9 r below the centre, like cards held in a hand.
            // The second translate, applied in the turned frame, lifts the packet above that point
            // and centres its 0.6 r width on it. Swapping it with the rotation would spin each
            // packet about its own corner.
            cairo_translate(cr, cx, cy + r * 0.9);
            cairo_rotate(cr, turn);
            cairo_translate(cr, -r * 0.3, -r * 1.45);
            Packet(cr, r * 0.6, r * 0.8,
                   [&](double x, double y, double s, double) { BadgeFigure(cr, f[i], x, y, s); });
            cairo_restore(cr);
        }
        break;
    }
}

// Works from back to front: the gold disc, the coloured medal, the figures, then the symbol.
void PaintAchievement(cairo_t* cr, const Achievement& a, double w, double h)
{
    const double cx = w / 2, cy = h / 2, r = std::fmin(w, h) / 2 - 0.5;
    Blob(cr, cx, cy, r, r, 0xD8B048);
    // The smaller disc leaves a ring 0.16 r wide showing as the rim.
    Blob(cr, cx, cy, r * 0.84, r * 0.84, a.medal);
    // Figures are clipped to the inner disc so that they cannot cover the rim. The restore lifts
    // the clip before the symbols, which lets the corner trophies and the watering can reach over
    // it.
    cairo_save(cr);
    Ellipse(cr, cx, cy, r * 0.84, r * 0.84);
    cairo_clip(cr);
    AchievementFigures(cr, a, cx, cy, r);
    cairo_restore(cr);
    // A small thing drawn in a corner box of the medal, s across.
    auto corner = [&](double x, double y, double s, const auto& paint) {
        // The painters passed in draw from the origin, so the corner is moved there first. The
        // restore keeps one corner's shift from adding to the next, which matters for the two
        // trophies.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        paint(s);
        cairo_restore(cr);
    };
    switch (a.symbol) {
    case Symbol::None:
        break;
    case Symbol::No:
        NoSign(cr, cx, cy, r * 0.72);
        break;
    case Symbol::Snow:
        Snowflake(cr, cx, cy, r * 0.6);
        break;
    case Symbol::Bag:
        corner(cx - r * 0.7, cy - r * 0.7, r * 1.4, [&](double s) { MoneyBag(cr, s, s); });
        break;
    case Symbol::Star:
        Star(cr, cx, cy, r * 0.7, r * 0.3, 5, 0xF8D830);
        break;
    case Symbol::Trophy:
        corner(cx + r * 0.2, cy - r * 0.95, r * 0.75,
               [&](double s) { Trophy(cr, s, s, 0xF8D030); });
        break;
    case Symbol::Trophies:
        // The second trophy stands 0.4 r to the right and 0.1 r lower. Each is 0.6 r across, so it
        // overlaps the first.
        for (int i = 0; i < 2; ++i)
            corner(cx + r * (0.05 + 0.4 * i), cy - r * (0.95 - 0.1 * i), r * 0.6,
                   [&](double s) { Trophy(cr, s, s, 0xF8D030); });
        break;
    case Symbol::Can:
        corner(cx + r * 0.25, cy - r * 0.95, r * 0.7,
               [&](double s) { WateringCan(cr, s, s, 0x9AA8B8); });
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
        // The water runs one window width past each side, from x - s to x + 2 s, so it is a band
        // and not just a square behind the grave.
        cairo_rectangle(cr, x - s, y, 3 * s, s);
        Rgb(cr, 0x4A98DC);
        cairo_fill(cr);
        Grave(cr, x + s * 0.3, y + s * 0.2, s * 0.4, s * 0.6, 0xA8B0B8);
        Blob(cr, x + s * 0.8, y + s * 0.7, s * 0.14, s * 0.08, 0xF08830);
    } else if (name == "IMAGE_SEEDPACKET_SHUFFLE") {
        for (int i = 0; i < 2; ++i) {
            const double yy = y + s * (0.35 + 0.3 * i);
            Line(cr, x + s * 0.15, yy, x + s * 0.75, yy, s * 0.08, 0x305020);
            // The upper arrow points right with its tip at 0.85 s, the lower one left with its tip
            // at 0.1 s. The sign of back puts the base of each head behind its tip, at 0.70 s and
            // 0.25 s.
            const double tip = i ? x + s * 0.1 : x + s * 0.85, back = i ? s * 0.15 : -s * 0.15;
            Poly(cr, {tip, yy, tip + back, yy - s * 0.1, tip + back, yy + s * 0.1}, 0x305020);
        }
    } else {
        // The trophy is the fallback, so a name added to kPackets without a branch here would show
        // a trophy too.
        const char* inside = name == "IMAGE_SEEDPACKET_SUN"       ? "IMAGE_REANIM_SUN1"
                             : name == "IMAGE_SEEDPACKET_DIAMOND" ? "IMAGE_REANIM_DIAMOND"
                                                                  : "IMAGE_TROPHY";
        Figure(cr, inside, x, y, s, s);
    }
}

// PaintIcon accepts only the packet names listed here, and PacketWindow picks the contents by the
// same names. The two have to be changed together.
constexpr const char* kPackets[] = {"IMAGE_SEEDPACKET_CRATER",    "IMAGE_SEEDPACKET_DIAMOND",
                                    "IMAGE_SEEDPACKET_FISHGRAVE", "IMAGE_SEEDPACKET_SHUFFLE",
                                    "IMAGE_SEEDPACKET_SUN",       "IMAGE_SEEDPACKET_TROPHY"};

} // namespace

// Looks the name up in the icon table, thumbnails, badges, notes and packets in turn, and the
// first match paints. It returns false for an unknown name, with the context untouched. After a
// match the scale stays on the context, so a caller that draws more must save and restore around
// the call.
bool PaintIcon(cairo_t* cr, const PictureRequest& request)
{
    const std::string& name = request.name;
    // The size is turned from pixels back into layout units: 120 x 80 at a factor of 2 becomes 60
    // x 40, and draw scales the context up by the same factor. The factor must not be 0.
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
            return draw([&] {
                // Paper goes under the words. The two tests are independent, so a row holding both
                // would give a complete note in one picture.
                if (note.paper)
                    Note(cr, w, h, note.paper);
                if (note.words)
                    NoteWords(cr, note.words, w * note.x, h * note.y, w * note.w, h * note.h);
            });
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
