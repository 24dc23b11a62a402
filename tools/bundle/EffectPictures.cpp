// The effects' pictures: glows, rays, flashes and shadows, the explosions and their words,
// clouds, chunks and sparkles the particle systems throw, craters, ice and water. Particles
// are soft-edged and centred so that the systems may spin and scale them; the plain white
// pictures the game tints stay white.
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "tools/bundle/FigureDrawing.h"
#include "tools/bundle/PictureText.h"
#include "tools/bundle/Pictures.h"

namespace Bundle {

namespace {

using namespace Draw;

// Channels run from 0 to 1, the range cairo's colour calls take, while the tables and painters
// here hold colours as 0xRRGGBB.
struct Colour {
    double r, g, b;
};

// Takes each byte out by shift and mask and divides it by 255: 0xFFF0A0 gives r 1, g 240/255 =
// 0.94, b 160/255 = 0.63. Bits above the low 24 are ignored.
Colour Of(uint32_t rgb)
{
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}

// A soft round light: full at the middle, nothing at the edge of the ellipse (rx, ry).
void Glow(cairo_t* cr, double cx, double cy, double rx, double ry, uint32_t rgb, double alpha,
          double core = 0)
{
    // The pattern and the arc are both made in a unit circle that the scale stretches to the
    // ellipse, so one radial gradient serves any shape; rx and ry must not be zero, as cairo
    // rejects such a scale. `core` is the fraction of the radius that keeps full strength; at its
    // default 0 the fade starts at the centre. The last stop keeps the colour and drops only its
    // alpha. The arc joins the current path, which cairo_restore does not bring back, so callers
    // come here with an empty path.
    const Colour c = Of(rgb);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, core, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// Light beams from the middle, fading outwards.
void Rays(cairo_t* cr, double w, double h, int count, uint32_t rgb, double spread)
{
    // `spread` is half a beam's angle in radians. With 12 beams of spread 0.1 each beam is 0.2
    // wide in steps of 2π/12 = 0.52, leaving gaps of 0.32; a spread of half the step or more would
    // run the beams together.
    const double cx = w / 2, cy = h / 2, r = std::fmin(w, h) / 2;
    cairo_save(cr);
    for (int i = 0; i < count; ++i) {
        const double a = 2 * M_PI * i / count;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r, a - spread, a + spread);
        cairo_close_path(cr);
    }
    // The wedges are not filled but become the clip, so a single glow shows through all of them
    // and fades along their length. Clipping also empties the path, as Glow needs, and the restore
    // below lifts the clip again.
    cairo_clip(cr);
    Glow(cr, cx, cy, r, r, rgb, 0.9, 0.2);
    cairo_restore(cr);
}

// A spiky burst with the explosion's word across it when the word fits.
void Burst(cairo_t* cr, double w, double h, uint32_t fill, const char* word)
{
    // Stretched to the picture, so a long word's burst is as wide as the word.
    const double r = std::fmin(w, h) / 2;
    // The star is laid out in a square of side 2r and the scale widens that square to the picture.
    // For 120 x 60, r is 30 and the scale 2 by 1. The restore comes before the text, so the
    // letters are not stretched with the star.
    cairo_save(cr);
    cairo_scale(cr, w / (2 * r), h / (2 * r));
    Star(cr, r, r, r * 0.95, r * 0.6, 12, fill);
    cairo_restore(cr);
    // An empty word leaves a bare burst. The pointer itself is read here, so it must not be null.
    if (*word)
        DrawFittedText(cr, word, w * 0.08, h * 0.2, w * 0.84, h * 0.6, h * 0.5, 1, {1, 1, 1},
                       {0.35, 0.1, 0.05});
}

// A round cloud of overlapping soft balls.
void Cloud(cairo_t* cr, double w, double h, uint32_t rgb, double alpha, int balls)
{
    // The ring's balls sit 0.2 of the size from the middle and reach 0.28 further, so the cloud
    // ends at 0.48, just inside the picture's edge. `alpha` is each ball's own strength and
    // overlaps build up: two full layers of 0.9 cover 0.99.
    for (int i = 0; i < balls; ++i) {
        const double a = 2 * M_PI * i / balls;
        Glow(cr, w / 2 + w * 0.2 * std::cos(a), h / 2 + h * 0.2 * std::sin(a), w * 0.28, h * 0.28,
             rgb, alpha, 0.4);
    }
    // Fills the hole in the middle of the ring; it is drawn on top of the `balls` counted by the
    // caller.
    Glow(cr, w / 2, h / 2, w * 0.32, h * 0.32, rgb, alpha, 0.5);
}

// Bits flying apart: a few sharp pieces in the picture's middle.
void Chunks(cairo_t* cr, double w, double h, uint32_t fill, int pieces)
{
    // Even pieces lie near the middle (0.12 of the size) and odd ones further out (0.26), which
    // breaks up the ring. The 0.4 turns the whole set, so no piece starts exactly on the
    // horizontal. The piece size comes from the width alone, so pieces keep their shape in a
    // picture that is not square.
    for (int i = 0; i < pieces; ++i) {
        const double a = 2 * M_PI * i / pieces + 0.4, d = i % 2 ? 0.26 : 0.12;
        const double cx = w / 2 + w * d * std::cos(a), cy = h / 2 + h * d * std::sin(a),
                     s = w * 0.12;
        Poly(cr,
             {cx - s, cy - s * 0.4, cx + s * 0.6, cy - s, cx + s, cy + s * 0.5, cx - s * 0.3,
              cy + s},
             fill);
    }
}

// A ball of the boss's fire or ice: a bright core in its glow.
void HotBall(cairo_t* cr, double w, double h, uint32_t outer, uint32_t inner)
{
    // The wide glow goes first; the inner one, half as wide, is painted over it and would be
    // dulled the other way round.
    Glow(cr, w / 2, h / 2, w * 0.4, h * 0.4, outer, 0.9, 0.3);
    Glow(cr, w / 2, h / 2, w * 0.2, h * 0.2, inner, 1);
}

// A sparkle: a thin four-pointed star on a soft light.
void Sparkle(cairo_t* cr, double w, double h, uint32_t rgb)
{
    Glow(cr, w / 2, h / 2, w * 0.4, h * 0.4, rgb, 0.6);
    // The radius comes from the shorter side, so the star stays regular in an oblong picture while
    // the light behind it stretches.
    const double r = std::fmin(w, h) * 0.45;
    cairo_move_to(cr, w / 2, h / 2 - r);
    // Eight steps of 45 degrees from the top: even steps are tips at the full radius, odd ones
    // notches at 0.15 of it. Step 8 lands back on the starting tip.
    for (int i = 1; i <= 8; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 4, d = i % 2 ? r * 0.15 : r;
        cairo_line_to(cr, w / 2 + d * std::cos(a), h / 2 + d * std::sin(a));
    }
    cairo_close_path(cr);
    Rgb(cr, 0xFFFFFF);
    cairo_fill(cr);
}

// A hole left in the ground, its rim lighter than its middle.
// A crater filling its cel: a raised rim of thrown-up earth round a dark hole.
void Crater(cairo_t* cr, double w, double h, uint32_t rim, uint32_t hole, double alpha)
{
    // All the layers go into a group that is painted once with `alpha`. Giving each blob the alpha
    // instead would let the rim show through the hole.
    cairo_push_group(cr);
    Blob(cr, w / 2, h * 0.52, w * 0.48, h * 0.44, rim);
    Blob(cr, w / 2, h * 0.56, w * 0.34, h * 0.27, hole);
    // Halves each channel for the deepest part: 0x3A2412 becomes 0x1D1209. The mask drops the bit
    // that the shift pushes from one channel into the next. The clods halve the rim's colour the
    // same way before adding 0x20, which cannot carry, as a halved channel is at most 0x7F.
    Blob(cr, w / 2, h * 0.62, w * 0.22, h * 0.14, ((hole >> 1) & 0x7F7F7F));
    // Clods thrown out onto the rim.
    for (const double x : {0.1, 0.24, 0.76, 0.9})
        Blob(cr, w * x, h * (0.34 + std::fabs(x - 0.5) * 0.4), w * 0.04, h * 0.06,
             ((rim >> 1) & 0x7F7F7F) + 0x202020);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

// The night's crater, bluer and darker as the night board is.
constexpr uint32_t kNightRim = 0x4A4450, kNightHole = 0x1A1622;

void RoofCrater(cairo_t* cr, double w, double h, bool left, double alpha)
{
    // The crater is drawn at full strength inside this outer group, so that crater and tiles fade
    // together by `alpha`. The left version packs its four tiles from 0.1 to 0.4 of the width, the
    // centre one spreads them from 0.22 to 0.67; both alternate between two heights.
    cairo_push_group(cr);
    Crater(cr, w, h, 0x8A3A28, 0x3A1A10, 1);
    for (int i = 0; i < 4; ++i)
        Box(cr, w * (left ? 0.1 + 0.1 * i : 0.22 + 0.15 * i), h * (0.22 + 0.1 * (i % 2)), w * 0.09,
            h * 0.08, 0xB04A30);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

// A crater on water: churned water filling the cel with its rings.
void WaterCrater(cairo_t* cr, double w, double h, uint32_t water, uint32_t ring, double alpha)
{
    // Grouped so that water and rings fade as one picture. The inner blob is the water's colour
    // halved and then lifted by a fixed blue: 0x3A88C0 becomes 0x1D4460, then 0x2D5C88.
    cairo_push_group(cr);
    Blob(cr, w / 2, h / 2, w * 0.48, h * 0.44, water);
    Blob(cr, w / 2, h / 2, w * 0.3, h * 0.26, ((water >> 1) & 0x7F7F7F) + 0x101828);
    // Rings at one third, two thirds and the whole of 0.46 of the width and 0.42 of the height,
    // which keeps the outer one on the water's rim. The line has a least width so that small cels
    // still show it.
    for (int i = 1; i <= 3; ++i) {
        Ellipse(cr, w / 2, h / 2, w * 0.46 * i / 3, h * 0.42 * i / 3);
        Rgb(cr, ring, 0.95);
        cairo_set_line_width(cr, std::fmax(0.8, std::fmin(w, h) / 16));
        cairo_stroke(cr);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

// A crater's cels: the second, at night or fading, per `second`.
void CraterCels(cairo_t* cr, const char* name, double w, double h,
                const std::function<void(cairo_t*, double, double, bool)>& paint)
{
    // `paint` gets the cel's size, not the picture's, and true for column 1 alone. What true means
    // is up to the caller: night for the two earth craters, fading for the roof and water ones.
    EachCel(cr, name, w, h,
            [&](int col, int, double cw, double ch) { paint(cr, cw, ch, col == 1); });
}

void Drop(cairo_t* cr, double w, double h, uint32_t rgb)
{
    // The first curve ends at 0.78 of the width, where the arc of radius 0.28 about the middle
    // begins; the arc runs round the bottom to 0.22 and the second curve climbs back to the tip.
    // Change one of these numbers and the others must follow, or cairo joins them with a straight
    // line. The radius is in widths, so the drop stays inside only while the width is at most 1.25
    // times the height.
    cairo_move_to(cr, w / 2, h * 0.1);
    cairo_curve_to(cr, w * 0.6, h * 0.35, w * 0.78, h * 0.5, w * 0.78, h * 0.65);
    cairo_arc(cr, w / 2, h * 0.65, w * 0.28, 0, M_PI);
    cairo_curve_to(cr, w * 0.22, h * 0.5, w * 0.4, h * 0.35, w / 2, h * 0.1);
    FillLine(cr, rgb, std::fmax(0.5, w / 30));
    Blob(cr, w * 0.42, h * 0.62, w * 0.06, h * 0.08, 0xFFFFFF);
}

// An ice block around a frozen figure; the back is darker and the front lets it show.
void IceBlock(cairo_t* cr, double w, double h, double alpha)
{
    // `alpha` governs the filling only, 0.45 or 0.75 in the two trap pictures; outline and
    // highlight keep their own strength. The fill preserves the path because the outline strokes
    // the same rectangle.
    cairo_rectangle(cr, w * 0.1, h * 0.1, w * 0.8, h * 0.85);
    Rgb(cr, 0xB8E4F8, alpha);
    cairo_fill_preserve(cr);
    Rgb(cr, 0xFFFFFF, 0.9);
    cairo_set_line_width(cr, std::fmax(0.6, w / 30));
    cairo_stroke(cr);
    cairo_move_to(cr, w * 0.2, h * 0.25);
    cairo_line_to(cr, w * 0.4, h * 0.18);
    Rgb(cr, 0xFFFFFF, 0.8);
    cairo_stroke(cr);
}

// A linear fade of white for the game to tint and stretch.
void Gradient(cairo_t* cr, double w, double h, bool across)
{
    // The fade runs from opaque at the left (or top) to clear at the right (or bottom). Both stops
    // are white, so only the alpha changes and a tint stays even.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, across ? w : 0, across ? 0 : h);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

// The part of a mushroom cloud: a wide base, a column or the billowing top.
void DoomCloud(cairo_t* cr, double w, double h, int part)
{
    // The base's puffs stand 0.175 of the width apart with a radius of 0.2, so they merge into one
    // bank. Any `part` other than 0 or 1 draws the top.
    if (part == 0) {
        for (int i = 0; i < 5; ++i)
            Glow(cr, w * (0.15 + 0.175 * i), h * 0.7, w * 0.2, h * 0.25, 0x503850, 0.9, 0.5);
    } else if (part == 1) {
        // The puffs' centres run from 0.15 to 0.84 of the height with a radius of 0.2, so the
        // column overruns the picture slightly at both ends.
        for (int i = 0; i < 4; ++i)
            Glow(cr, w / 2, h * (0.15 + 0.23 * i), w * 0.25, h * 0.2, 0x604060, 0.9, 0.5);
    } else {
        Cloud(cr, w, h, 0x705070, 0.9, 7);
        Glow(cr, w / 2, h * 0.55, w * 0.25, h * 0.2, 0xF0A040, 0.7);
    }
}

// The round lights: colour, strength at the middle and how far out (a fraction of the radius)
// it stays full.
struct GlowLook {
    const char* name;
    uint32_t rgb;
    // `core` must lie between 0 and 1: at 0.85 the light is solid over most of its radius and
    // fades in the last 15 percent, at 0 it fades from the centre.
    double alpha, core;
};
constexpr GlowLook kGlows[] = {
    {"IMAGE_AWARDGLOW", 0xFFF0A0, 0.9, 0.1},
    {"IMAGE_AWARDPICKUPGLOW", 0xFFFFD0, 1, 0.3},
    {"IMAGE_BUTTON_MYSTERY_GLOW", 0xFFF080, 0.8, 0.6},
    {"IMAGE_GLOW_PARTICLE2", 0xFFFFFF, 1, 0},
    {"IMAGE_LANTERNSHINE", 0xFFF4C0, 0.7, 0.3},
    {"IMAGE_SEEDPACKETGLOW", 0xFFF8A0, 0.8, 0.7},
    {"IMAGE_SEEDPACKETFLASH", 0xFFFFFF, 0.9, 0.8},
    {"IMAGE_POTATOMINEFLASH", 0xFFF0B0, 1, 0.2},
    {"IMAGE_SPOTLIGHT", 0xFFFFFF, 0.9, 0.6},
    {"IMAGE_SPOTLIGHT2", 0xFFFFFF, 0.6, 0.3},
    {"IMAGE_WHITEELLIPSE", 0xFFFFFF, 1, 0.85},
    {"IMAGE_ZOMBIE_SEAWEED_GLOW", 0x80F0A0, 0.7, 0.3},
    {"IMAGE_ZOMBIE_BOSS_FIREBALL_ADDITIVEPARTICLE", 0xFF9030, 0.8, 0},
};

struct CloudLook {
    const char* name;
    uint32_t rgb;
    double alpha;
    // Balls in the ring; Cloud adds one more in the middle.
    int balls;
};
constexpr CloudLook kClouds[] = {
    {"IMAGE_EXPLOSIONCLOUD", 0x8A7A70, 0.9, 6}, {"IMAGE_DUST_PUFFS", 0xC8B088, 0.8, 5},
    {"IMAGE_FROSTCARTSMOKE", 0xE0F0FF, 0.8, 5}, {"IMAGE_IMITATERCLOUDS", 0xE8E8F0, 0.9, 7},
    {"IMAGE_IMITATERPUFFS", 0xD0D0DC, 0.8, 4},  {"IMAGE_PUFFSHROOM_PUFF2", 0xD8A8F0, 0.8, 4},
    {"IMAGE_BOSSEXPLOSION2", 0xD04020, 0.9, 7}, {"IMAGE_BOSSEXPLOSION3", 0x504040, 0.85, 6},
};

struct ChunkLook {
    const char* name;
    uint32_t rgb;
    int pieces;
};
constexpr ChunkLook kChunks[] = {
    {"IMAGE_POTATOMINE_PARTICLES", 0xC89858, 5}, {"IMAGE_MELONPULT_PARTICLES", 0x4AA83A, 4},
    {"IMAGE_VASE_CHUNKS", 0xA89878, 5},          {"IMAGE_ICETRAP_PARTICLES", 0xC8ECFF, 4},
    {"IMAGE_ZOMBIEBOSS_PARTICLES", 0x8A9098, 5},
};

// The explosions' bursts and the words across them.
struct BurstLook {
    const char* name;
    uint32_t fill;
    // Never null, since Burst reads its first character.
    const char* word;
};
constexpr BurstLook kBursts[] = {
    {"IMAGE_POW", 0xF8C030, "POW"},
    {"IMAGE_SPROING", 0x70C8F0, "SPROING"},
    {"IMAGE_DOOM", 0x8A50A0, "DOOM"},
    {"IMAGE_EXPLOSIONPOWIE", 0xF08030, "POWIE"},
    {"IMAGE_EXPLOSIONSPUDOW", 0xC89050, "SPUDOW"},
};

// Works for any look type with a `name` member and takes the table's length from its type, so
// adding a row needs no other change. Names must match exactly and the first match wins. The
// result points into the table itself and stays valid; null means no such row.
template<typename Look, size_t N>
const Look* FindLook(const Look (&looks)[N], const std::string& name)
{
    for (const Look& look : looks)
        if (name == look.name)
            return &look;
    return nullptr;
}

using EffectPainter = void (*)(cairo_t*, double w, double h);

// Built once, on the first call. The painters are plain function pointers, so their lambdas cannot
// capture anything; that is why the entries with cels repeat their own name for EachCel. Keys must
// be unique, as a second entry under the same name would be dropped.
const std::map<std::string, EffectPainter>& Effects()
{
    static const std::map<std::string, EffectPainter> effects = {
        {"IMAGE_AWARDRAYS1",
         [](cairo_t* cr, double w, double h) { Rays(cr, w, h, 12, 0xFFF4B0, 0.1); }},
        {"IMAGE_AWARDRAYS2",
         [](cairo_t* cr, double w, double h) { Rays(cr, w, h, 8, 0xFFE880, 0.16); }},
        {"IMAGE_AWARDRAYS_STAR",
         [](cairo_t* cr, double w, double h) {
             Glow(cr, w / 2, h / 2, w / 2, h / 2, 0xFFF0A0, 0.6);
             Star(cr, w / 2, h / 2, w * 0.4, w * 0.17, 5, 0xFFF4B0);
         }},
        {"IMAGE_WHITEPIXEL",
         [](cairo_t* cr, double, double) {
             cairo_set_source_rgb(cr, 1, 1, 1);
             cairo_paint(cr);
         }},
        {"IMAGE_GRAD_LEFT_TO_RIGHT",
         [](cairo_t* cr, double w, double h) { Gradient(cr, w, h, true); }},
        {"IMAGE_GRAD_TOP_TO_BOTTOM",
         [](cairo_t* cr, double w, double h) { Gradient(cr, w, h, false); }},
        {"IMAGE_PLANTSHADOW2",
         [](cairo_t* cr, double w, double h) {
             Glow(cr, w / 2, h * 0.6, w * 0.42, h * 0.25, 0x000000, 0.45, 0.5);
         }},
        {"IMAGE_WHITEWATER_SHADOW",
         [](cairo_t* cr, double w, double h) {
             Glow(cr, w / 2, h * 0.6, w * 0.48, h * 0.22, 0xE8F8FF, 0.8, 0.4);
         }},
        {"IMAGE_MINDCONTROL",
         [](cairo_t* cr, double w, double h) {
             Glow(cr, w / 2, h / 2, w / 2, h / 2, 0xE060E0, 0.7, 0.2);
             // With an empty path the first cairo_line_to acts as a move, so the spiral starts at
             // the centre without a stray line to it.
             cairo_new_path(cr);
             // The angle runs through two full turns and the radius grows with it, to about 0.035
             // x 4π = 0.44 of the width.
             for (double t = 0; t < 4 * M_PI; t += 0.2) {
                 const double r = w * 0.035 * t;
                 cairo_line_to(cr, w / 2 + r * std::cos(t), h / 2 + r * std::sin(t));
             }
             Rgb(cr, 0xFFFFFF, 0.9);
             cairo_set_line_width(cr, std::fmax(0.6, w / 24));
             cairo_stroke(cr);
         }},
        {"IMAGE_BOSSEXPLOSION1",
         [](cairo_t* cr, double w, double h) {
             Cloud(cr, w, h, 0xF08030, 0.9, 6);
             HotBall(cr, w, h, 0xFFC060, 0xFFF0A0);
         }},
        {"IMAGE_DOOMSHROOM_EXPLOSION_BASE",
         [](cairo_t* cr, double w, double h) { DoomCloud(cr, w, h, 0); }},
        {"IMAGE_DOOMSHROOM_EXPLOSION_STEM",
         [](cairo_t* cr, double w, double h) { DoomCloud(cr, w, h, 1); }},
        {"IMAGE_DOOMSHROOM_EXPLOSION_TOP",
         [](cairo_t* cr, double w, double h) { DoomCloud(cr, w, h, 2); }},
        {"IMAGE_ZOMBIE_BOSS_FIREBALL_PARTICLES",
         [](cairo_t* cr, double w, double h) { HotBall(cr, w, h, 0xF06010, 0xFFE060); }},
        {"IMAGE_ZOMBIE_BOSS_FIREBALL_GROUNDPARTICLES",
         [](cairo_t* cr, double w, double h) {
             Glow(cr, w / 2, h * 0.7, w * 0.45, h * 0.25, 0xF05010, 0.9, 0.3);
             Glow(cr, w / 2, h * 0.5, w * 0.2, h * 0.35, 0xFFC040, 0.9);
         }},
        {"IMAGE_ZOMBIE_BOSS_ICEBALL_PARTICLES",
         [](cairo_t* cr, double w, double h) { HotBall(cr, w, h, 0x60B8F0, 0xE8F8FF); }},
        {"IMAGE_ZOMBIE_BOSS_ICEBALL_GROUNDPARTICLES",
         [](cairo_t* cr, double w, double h) {
             Glow(cr, w / 2, h * 0.7, w * 0.45, h * 0.25, 0x80C8F8, 0.9, 0.3);
             Chunks(cr, w, h, 0xD8F4FF, 3);
         }},
        {"IMAGE_ICE_SPARKLES",
         [](cairo_t* cr, double w, double h) { Sparkle(cr, w, h, 0xC0F0FF); }},
        {"IMAGE_POOLSPARKLY", [](cairo_t* cr, double w, double h) { Sparkle(cr, w, h, 0xE0F8FF); }},
        {"IMAGE_STAR_PARTICLES",
         [](cairo_t* cr, double w, double h) {
             Star(cr, w / 2, h / 2, w * 0.4, w * 0.17, 5, 0xF8E060);
         }},
        {"IMAGE_STAR40",
         [](cairo_t* cr, double w, double h) {
             Glow(cr, w / 2, h / 2, w / 2, h / 2, 0xFFF0A0, 0.5);
             Star(cr, w / 2, h / 2, w * 0.45, w * 0.2, 5, 0xF8D030);
         }},
        {"IMAGE_BLASTMARK",
         [](cairo_t* cr, double w, double h) {
             Glow(cr, w / 2, h / 2, w / 2, h * 0.35, 0x181008, 0.85, 0.4);
         }},
        {"IMAGE_CRATER",
         [](cairo_t* cr, double w, double h) {
             // Night swaps the colours and nothing else; both cels are fully opaque.
             CraterCels(cr, "IMAGE_CRATER", w, h, [](cairo_t* c, double cw, double ch, bool night) {
                 Crater(c, cw, ch, night ? kNightRim : 0x7A5430, night ? kNightHole : 0x3A2412, 1);
             });
         }},
        {"IMAGE_CRATER_FADING",
         [](cairo_t* cr, double w, double h) {
             // Here both cels are faded, to 0.75, since the second column already stands for
             // night.
             CraterCels(cr, "IMAGE_CRATER_FADING", w, h,
                        [](cairo_t* c, double cw, double ch, bool night) {
                            Crater(c, cw, ch, night ? kNightRim : 0x8A6A48,
                                   night ? 0x2E2A36 : 0x5A4028, 0.75);
                        });
         }},
        {"IMAGE_CRATER_ROOF_CENTER",
         [](cairo_t* cr, double w, double h) {
             // The roof has no night colours, so the second column holds the faded crater instead;
             // the water craters follow the same scheme, with day and night as separate pictures.
             CraterCels(cr, "IMAGE_CRATER_ROOF_CENTER", w, h,
                        [](cairo_t* c, double cw, double ch, bool fading) {
                            RoofCrater(c, cw, ch, false, fading ? 0.75 : 1);
                        });
         }},
        {"IMAGE_CRATER_ROOF_LEFT",
         [](cairo_t* cr, double w, double h) {
             CraterCels(cr, "IMAGE_CRATER_ROOF_LEFT", w, h,
                        [](cairo_t* c, double cw, double ch, bool fading) {
                            RoofCrater(c, cw, ch, true, fading ? 0.75 : 1);
                        });
         }},
        {"IMAGE_CRATER_WATER_DAY",
         [](cairo_t* cr, double w, double h) {
             CraterCels(cr, "IMAGE_CRATER_WATER_DAY", w, h,
                        [](cairo_t* c, double cw, double ch, bool fading) {
                            WaterCrater(c, cw, ch, 0x3A88C0, 0xE0F4FF, fading ? 0.75 : 1);
                        });
         }},
        {"IMAGE_CRATER_WATER_NIGHT",
         [](cairo_t* cr, double w, double h) {
             CraterCels(cr, "IMAGE_CRATER_WATER_NIGHT", w, h,
                        [](cairo_t* c, double cw, double ch, bool fading) {
                            WaterCrater(c, cw, ch, 0x1E3A5A, 0x98B8D8, fading ? 0.75 : 1);
                        });
         }},
        // A light band of wave crests laid across the aquarium; each cel a step further in its
        // swing, the band tiling seamlessly from cel to cel.
        {"IMAGE_WAVECENTER",
         [](cairo_t* cr, double w, double h) {
             EachCel(cr, "IMAGE_WAVECENTER", w, h, [&](int col, int, double cw, double ch) {
                 // Eleven columns on, the phase has moved by π and the crests stand where the
                 // troughs were.
                 const double phase = col * M_PI / 11;
                 for (int k = 0; k < 2; ++k) {
                     // Thirty-three points, both edges included. One whole wave spans the cel, so
                     // the line leaves the right edge at the height where it entered on the left.
                     // The second line lies 0.25 of the height lower, one radian ahead and fainter
                     // (0.3 against 0.5).
                     for (int i = 0; i <= 32; ++i) {
                         const double x = cw * i / 32;
                         const double y = ch * (0.35 + 0.25 * k) +
                                          ch * 0.12 * std::sin(x / cw * 2 * M_PI + phase + k);
                         i ? cairo_line_to(cr, x, y) : cairo_move_to(cr, x, y);
                     }
                     Rgb(cr, 0xD8F0FF, 0.5 - 0.2 * k);
                     cairo_set_line_width(cr, std::fmax(1.0, ch / 10));
                     cairo_stroke(cr);
                 }
             });
         }},
        {"IMAGE_WATERDROP", [](cairo_t* cr, double w, double h) { Drop(cr, w, h, 0x58A8F0); }},
        {"IMAGE_WATERPARTICLE",
         [](cairo_t* cr, double w, double h) {
             Glow(cr, w / 2, h / 2, w * 0.3, h * 0.3, 0x80C8F8, 0.9, 0.5);
         }},
        {"IMAGE_RAIN",
         [](cairo_t* cr, double w, double h) {
             // Three staggered rows, starting at 0.05, 0.35 and 0.65 of the height, each drop 0.3
             // long and slanting left. Each cairo_move_to starts a separate piece of path, so the
             // one stroke below draws all six.
             for (int i = 0; i < 6; ++i) {
                 const double x = w * (0.1 + 0.16 * i), y = h * (0.05 + 0.3 * (i % 3));
                 cairo_move_to(cr, x, y);
                 cairo_line_to(cr, x - w * 0.06, y + h * 0.3);
             }
             Rgb(cr, 0xC8E0FF, 0.7);
             cairo_set_line_width(cr, std::fmax(0.5, w / 48));
             cairo_stroke(cr);
         }},
        {"IMAGE_ICE",
         [](cairo_t* cr, double w, double h) {
             cairo_rectangle(cr, 0, h * 0.2, w, h * 0.6);
             Rgb(cr, 0xD0F0FF, 0.9);
             cairo_fill(cr);
             for (int i = 0; i < 3; ++i)
                 Blob(cr, w * (0.2 + 0.3 * i), h * (0.4 + 0.15 * (i % 2)), w * 0.08, h * 0.04,
                      0xF4FCFF);
         }},
        {"IMAGE_ICE_CAP",
         [](cairo_t* cr, double w, double h) {
             // The open side uses the same heights, 0.2 and 0.8, and the same colour as IMAGE_ICE,
             // so the two meet without a step. The curve's control points are at 0.2 of the width,
             // but the curve itself reaches only to 0.4.
             cairo_move_to(cr, w, h * 0.2);
             cairo_curve_to(cr, w * 0.2, h * 0.2, w * 0.2, h * 0.8, w, h * 0.8);
             cairo_close_path(cr);
             Rgb(cr, 0xD0F0FF, 0.9);
             cairo_fill(cr);
         }},
        {"IMAGE_ICETRAIL",
         [](cairo_t* cr, double w, double h) {
             cairo_rectangle(cr, 0, h * 0.35, w, h * 0.3);
             Rgb(cr, 0xE0F6FF, 0.8);
             cairo_fill(cr);
         }},
        {"IMAGE_ICETRAP", [](cairo_t* cr, double w, double h) { IceBlock(cr, w, h, 0.45); }},
        {"IMAGE_ICETRAP2", [](cairo_t* cr, double w, double h) { IceBlock(cr, w, h, 0.75); }},
        {"IMAGE_BUNGEECORD",
         [](cairo_t* cr, double w, double h) {
             cairo_rectangle(cr, w * 0.42, 0, w * 0.16, h);
             Rgb(cr, 0x3A3A3A);
             cairo_fill(cr);
         }},
        {"IMAGE_SELECTED_PACKET",
         [](cairo_t* cr, double w, double h) {
             // A stroke straddles its path, so a rectangle inset by e with a line of 2e fills
             // exactly the band from the picture's edge to 2e inside. At a width of 64, e is 4 and
             // the frame 8 wide.
             const double e = std::fmax(1.0, w / 16);
             cairo_rectangle(cr, e, e, w - 2 * e, h - 2 * e);
             Rgb(cr, 0xFFF060);
             cairo_set_line_width(cr, 2 * e);
             cairo_stroke(cr);
         }},
        {"IMAGE_JUMBLIX_TWIST_OVERLAY",
         [](cairo_t* cr, double w, double h) {
             const double r = std::fmin(w, h) * 0.38;
             for (int i = 0; i < 2; ++i) {
                 // Two arcs half a turn apart, each cut short by 0.3 radians at both ends; the
                 // gaps leave room for the arrowheads.
                 const double a = i * M_PI;
                 cairo_arc(cr, w / 2, h / 2, r, a + 0.3, a + M_PI - 0.3);
                 Rgb(cr, 0xFFF0A0, 0.8);
                 cairo_set_line_width(cr, r * 0.16);
                 cairo_stroke(cr);
                 const double tx = w / 2 + r * std::cos(a + M_PI - 0.3),
                              ty = h / 2 + r * std::sin(a + M_PI - 0.3), s = r * 0.25;
                 // (dx, dy) points outwards at the arc's end. The head's base lies along it, s to
                 // either side of the line, and its tip goes 1.2 s along (-dy, dx), the direction
                 // in which the arc was travelling.
                 const double dx = std::cos(a + M_PI - 0.3), dy = std::sin(a + M_PI - 0.3);
                 Poly(cr,
                      {tx + dx * s, ty + dy * s, tx - dx * s, ty - dy * s, tx - dy * s * 1.2,
                       ty + dx * s * 1.2},
                      0xFFF0A0);
             }
         }},
    };
    return effects;
}

} // namespace

bool PaintEffect(cairo_t* cr, const PictureRequest& request)
{
    const std::string& name = request.name;
    // The painters work in units of `factor` pixels: a picture 128 pixels wide at factor 2 is 64
    // across, and a least line width of 0.6 comes out as 1.2 pixels. The factor must not be zero.
    // The scale stays on the context after the call, also when the result is false.
    const double f = request.factor, w = request.width / f, h = request.height / f;
    cairo_scale(cr, f, f);
    // The painters of their own come first, so a name listed there hides a row in the look tables.
    // An unknown name draws nothing and returns false.
    if (const auto effect = Effects().find(name); effect != Effects().end())
        effect->second(cr, w, h);
    else if (const GlowLook* glow = FindLook(kGlows, name))
        Glow(cr, w / 2, h / 2, w / 2, h / 2, glow->rgb, glow->alpha, glow->core);
    else if (const CloudLook* cloud = FindLook(kClouds, name))
        Cloud(cr, w, h, cloud->rgb, cloud->alpha, cloud->balls);
    else if (const ChunkLook* chunk = FindLook(kChunks, name))
        Chunks(cr, w, h, chunk->rgb, chunk->pieces);
    else if (const BurstLook* burst = FindLook(kBursts, name))
        Burst(cr, w, h, burst->fill, burst->word);
    else
        return false;
    return true;
}

} // namespace Bundle
