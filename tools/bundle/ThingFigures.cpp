// The things that fly, fall and burst: the plants' shots, the sun, the coins and the diamond,
// the award objects and the effects' particles, each centred in its own picture.
#include "tools/bundle/FigurePainters.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "tools/bundle/FigureDrawing.h"
#include "tools/bundle/Pictures.h"

namespace Bundle {

namespace {

using namespace Draw;

using Painter = std::function<void(cairo_t*, double w, double h)>;

void Ball(cairo_t* cr, double w, double h, double r, uint32_t fill)
{
    Blob(cr, w / 2, h / 2, r, r, fill);
    Blob(cr, w / 2 - r * 0.35, h / 2 - r * 0.35, r * 0.3, r * 0.3, 0xFFFFFF);
}

// A coin with a dollar mark.
void Coin(cairo_t* cr, double w, double h, uint32_t face)
{
    const double r = std::fmin(w, h) / 2 - 1, cx = w / 2, cy = h / 2;
    Blob(cr, cx, cy, r, r, face);
    Blob(cr, cx, cy, r * 0.72, r * 0.72, face);
    const double s = r * 0.3;
    cairo_move_to(cr, cx + s, cy - s);
    cairo_curve_to(cr, cx, cy - 1.6 * s, cx - 1.4 * s, cy - s, cx - s * 0.6, cy - s * 0.2);
    cairo_curve_to(cr, cx + s * 0.6, cy + s * 0.2, cx + 1.4 * s, cy + s, cx, cy + 1.4 * s);
    cairo_curve_to(cr, cx - s * 0.5, cy + 1.4 * s, cx - s, cy + s, cx - s, cy + s);
    cairo_move_to(cr, cx, cy - 2 * s);
    cairo_line_to(cr, cx, cy + 2 * s);
    Rgb(cr, 0x403010);
    cairo_set_line_width(cr, std::fmax(1.0, r * 0.14));
    cairo_stroke(cr);
}

void Sun(cairo_t* cr, double w, double h)
{
    const double r = std::fmin(w, h) / 2;
    cairo_pattern_t* glow = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, r);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.5, 0.9);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.8, 0.1, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    Star(cr, w / 2, h / 2, r * 0.95, r * 0.6, 12, 0xFFC81E);
    Blob(cr, w / 2, h / 2, r * 0.5, r * 0.5, 0xFFE040);
    Eyes(cr, w / 2 - r * 0.2, h / 2 - r * 0.1, r * 0.4, r * 0.09, false);
    Smile(cr, w / 2 - r * 0.2, h / 2 + r * 0.15, r * 0.4);
}

void Puff(cairo_t* cr, double w, double h, uint32_t fill, double alpha)
{
    for (int i = 0; i < 5; ++i) {
        const double a = 2 * M_PI * i / 5;
        Ellipse(cr, w / 2 + w * 0.18 * std::cos(a), h / 2 + h * 0.18 * std::sin(a), w * 0.22,
                h * 0.22);
    }
    Rgb(cr, fill, alpha);
    cairo_fill(cr);
}

void Splat(cairo_t* cr, double w, double h, uint32_t fill)
{
    for (int i = 0; i < 7; ++i) {
        const double a = 2 * M_PI * i / 7, d = i % 2 ? 0.34 : 0.22;
        Blob(cr, w / 2 + w * d * std::cos(a), h / 2 + h * d * std::sin(a), w * 0.1, h * 0.1, fill);
    }
    Blob(cr, w / 2, h / 2, w * 0.2, h * 0.2, fill);
}

// A soft dark patch on the ground under a figure. The plants' and zombies' shadow is as wide as
// the game places it: its middle, half its width right of the corner the game puts 3 left of a
// plant's cell, lies under the middle of the cell.
void Shadow(cairo_t* cr, double w, double h)
{
    Ellipse(cr, w / 2, h * 0.6, w * 0.42, h * 0.25);
    Rgb(cr, 0x000000, 0.35);
    cairo_fill(cr);
}

// A wheel of radius r with its hub.
void Wheel(cairo_t* cr, double cx, double cy, double r)
{
    Blob(cr, cx, cy, r, r, 0x2A2A2A);
    Blob(cr, cx, cy, r * 0.4, r * 0.4, 0xC0C0C8);
}

// The last defence of a row, facing right where it drives: a push mower (red; gold when it is
// the super mower) with its engine, its grass box and the handle reaching back to the left.
void Mower(cairo_t* cr, double w, double h, uint32_t body = 0xD02A20)
{
    Stem(cr, w * 0.42, h * 0.5, w * 0.04, h * 0.08, std::fmax(1.5, h * 0.07), 0x505058);
    Stem(cr, w * 0.02, h * 0.08, w * 0.14, h * 0.08, std::fmax(2.0, h * 0.1), 0x202020);
    Poly(cr, {w * 0.28, h * 0.82, w * 0.34, h * 0.42, w * 0.9, h * 0.42, w * 0.98, h * 0.82}, body);
    Box(cr, w * 0.5, h * 0.22, w * 0.26, h * 0.22, 0x808890);
    Box(cr, w * 0.56, h * 0.12, w * 0.1, h * 0.1, 0x303030);
    Wheel(cr, w * 0.38, h * 0.84, h * 0.15);
    Wheel(cr, w * 0.86, h * 0.84, h * 0.15);
}

// A standing mower's picture: its frame's left part, under the seed bank, stays empty; answers
// the width left for the mower.
double Shown(cairo_t* cr, double w)
{
    const double shown = w * kMowerWidth / kMowerFrame;
    cairo_translate(cr, w - shown, 0);
    return shown;
}

// The pool's defence: a white float with a blue funnel at its front and a tube behind.
void PoolCleaner(cairo_t* cr, double w, double h)
{
    Stem(cr, w * 0.05, h * 0.3, w * 0.4, h * 0.55, std::fmax(2.0, h * 0.1), 0x3A6AC8);
    Blob(cr, w * 0.55, h * 0.68, w * 0.42, h * 0.26, 0xF0F0F4);
    Poly(cr, {w * 0.72, h * 0.3, w * 0.98, h * 0.12, w * 0.98, h * 0.82, w * 0.72, h * 0.66},
         0x2A8AE0);
    Box(cr, w * 0.36, h * 0.4, w * 0.34, h * 0.2, 0x5AB0F0);
    Ellipse(cr, w * 0.55, h * 0.92, w * 0.44, h * 0.07);
    Rgb(cr, 0xFFFFFF, 0.8);
    cairo_fill(cr);
}

// The roof's defence: a cart on small wheels with a broad brush at its front.
void RoofCleaner(cairo_t* cr, double w, double h)
{
    Box(cr, w * 0.12, h * 0.4, w * 0.62, h * 0.34, 0x4A8A3A);
    Box(cr, w * 0.2, h * 0.22, w * 0.3, h * 0.2, 0x8A6A40);
    Box(cr, w * 0.76, h * 0.18, w * 0.1, h * 0.7, 0x7A5A30);
    Rgb(cr, 0xE8C050);
    cairo_set_line_width(cr, std::fmax(1.0, w * 0.03));
    for (int i = 0; i < 6; ++i) {
        const double y = h * (0.22 + 0.12 * i);
        cairo_move_to(cr, w * 0.86, y);
        cairo_line_to(cr, w * 0.99, y + h * 0.04);
    }
    cairo_stroke(cr);
    Wheel(cr, w * 0.24, h * 0.82, h * 0.13);
    Wheel(cr, w * 0.62, h * 0.82, h * 0.13);
}

// The bobsled team's sled along their feet, its nose to the left where they ride: the outside
// (red, more cracked with each wear) or the dark inside the team sits in.
void Sled(cairo_t* cr, double w, double h, int wear, bool inside)
{
    const double top = h * 0.62, bottom = h * 0.9;
    Box(cr, w * 0.04, bottom, w * 0.94, h * 0.05, 0xB8C0C8); // the runner
    if (inside) {
        Box(cr, w * 0.1, top - h * 0.06, w * 0.86, h * 0.1, 0x5A1A18);
        return;
    }
    Poly(cr, {w * 0.02, bottom, w * 0.1, top, w * 0.98, top, w * 0.98, bottom}, 0xC83028);
    Rgb(cr, 0x301010);
    cairo_set_line_width(cr, std::fmax(1.0, h * 0.02));
    for (int i = 0; i < wear; ++i) {
        const double x = w * (0.3 + 0.22 * i);
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x + w * 0.04, (top + bottom) / 2);
        cairo_line_to(cr, x - w * 0.02, bottom);
    }
    cairo_stroke(cr);
}

// The loading bar's sprout: two leaves on a short stem, standing at the bottom.
void LoadSprout(cairo_t* cr, double w, double h)
{
    Stem(cr, w / 2, h, w / 2, h * 0.55, std::fmax(1.5, w * 0.1), 0x2E7D22);
    Leaf(cr, w / 2, h * 0.6, w * 0.45, M_PI + 0.5, 0x4CB03A);
    Leaf(cr, w / 2, h * 0.58, w * 0.45, -0.5, 0x4CB03A);
}

// Rezuv Zedu's pieces: his face with its beard and the lids his blink shows, the pot he wears,
// his eyes, his mouths, his shirted shoulders and his held-out hand.
constexpr uint32_t kZeduSkin = 0xF2C9A0, kZeduBeard = 0x6E4A2A, kZeduShirt = 0x4F73B8;

void ZeduHead(cairo_t* cr, double w, double h)
{
    Blob(cr, w / 2, h * 0.5, w * 0.42, h * 0.44, kZeduSkin);
    // The beard round his jaw, open where his mouth is.
    cairo_move_to(cr, w * 0.1, h * 0.45);
    cairo_curve_to(cr, w * 0.1, h * 1.02, w * 0.9, h * 1.02, w * 0.9, h * 0.45);
    cairo_curve_to(cr, w * 0.8, h * 0.7, w * 0.2, h * 0.7, w * 0.1, h * 0.45);
    FillLine(cr, kZeduBeard);
    Blob(cr, w / 2, h * 0.52, w * 0.07, h * 0.07, 0xE8A888); // nose
    Eyes(cr, w * 0.34, h * 0.36, w * 0.32, w * 0.07, true);
}

void ZeduPot(cairo_t* cr, double w, double h)
{
    Stem(cr, w * 0.85, h * 0.45, w * 0.99, h * 0.35, h * 0.14, 0x505458); // its handle
    RoundedRect(cr, w * 0.1, h * 0.1, w * 0.78, h * 0.72, h * 0.2);
    FillLine(cr, 0xA8ACB2);
    Box(cr, w * 0.04, h * 0.72, w * 0.9, h * 0.22, 0x8C9096); // the rim over his brow
    Box(cr, w * 0.2, h * 0.2, w * 0.12, h * 0.42, 0xD4D8DC);  // a shine
}

void ZeduEyes(cairo_t* cr, double w, double h)
{
    Eyes(cr, w * 0.3, h / 2, w * 0.4, h * 0.42, false);
}

// His mouths: open in talk, a big or small smile, a big or small round "oh".
void ZeduMouth(cairo_t* cr, double w, double h, int shape)
{
    const double cx = w / 2, cy = h / 2;
    if (shape == 1 || shape == 5) {
        const double r = shape == 1 ? w * 0.36 : w * 0.24;
        cairo_move_to(cr, cx - r, cy - r * 0.2);
        cairo_curve_to(cr, cx - r * 0.5, cy + r * 0.9, cx + r * 0.5, cy + r * 0.9, cx + r,
                       cy - r * 0.2);
        cairo_close_path(cr);
        FillLine(cr, 0x8A2A2A);
    } else if (shape == 4 || shape == 6) {
        const double r = shape == 4 ? w * 0.22 : w * 0.13;
        Blob(cr, cx, cy, r, r * 1.2, 0x6A1E1E);
    } else {
        Blob(cr, cx, cy, w * 0.26, h * (shape == 3 ? 0.2 : 0.13), 0x7A2424);
    }
}

void ZeduBody(cairo_t* cr, double w, double h)
{
    // His far arm hangs by his side (the near one is a piece of its own); the shirt over his
    // shoulders, its collar open at the neck.
    Box(cr, w * 0.8, h * 0.2, w * 0.14, h * 0.7, kZeduShirt);
    Poly(cr, {w * 0.16, h * 0.08, w * 0.84, h * 0.08, w * 0.8, h, w * 0.2, h}, kZeduShirt);
    Poly(cr, {w * 0.38, h * 0.06, w * 0.62, h * 0.06, w * 0.5, h * 0.26}, kZeduSkin);
    for (double y : {h * 0.38, h * 0.58, h * 0.78})
        Blob(cr, w * 0.5, y, w * 0.02, w * 0.02, 0xF0F0F0);
}

// His near arm raised from the shoulder (the lower right corner) to an open palm turned up, its
// fingers and thumb curled round what he holds on it.
void ZeduHand(cairo_t* cr, double w, double h)
{
    Stem(cr, w * 0.84, h * 0.92, w * 0.48, h * 0.44, w * 0.26, kZeduShirt);
    Stem(cr, w * 0.48, h * 0.44, w * 0.38, h * 0.3, w * 0.15, kZeduSkin);
    Blob(cr, w * 0.34, h * 0.25, w * 0.22, h * 0.1, kZeduSkin);
    for (int i = 0; i < 4; ++i)
        Stem(cr, w * (0.16 + 0.08 * i), h * 0.24, w * (0.1 + 0.08 * i), h * 0.12, w * 0.07,
             kZeduSkin);
    Stem(cr, w * 0.5, h * 0.26, w * 0.6, h * 0.14, w * 0.08, kZeduSkin);
}

void Mallet(cairo_t* cr, double w, double h)
{
    Stem(cr, w * 0.88, h * 0.92, w * 0.42, h * 0.4, std::fmax(1.5, w * 0.12), 0x8A5A30);
    cairo_save(cr);
    cairo_translate(cr, w * 0.36, h * 0.34);
    cairo_rotate(cr, M_PI / 4);
    RoundedRect(cr, -w * 0.3, -h * 0.17, w * 0.6, h * 0.34, h * 0.08);
    FillLine(cr, 0xC08A4A);
    for (double x : {-w * 0.2, w * 0.2})
        Box(cr, x - w * 0.03, -h * 0.17, w * 0.06, h * 0.34, 0x7A4E28);
    cairo_restore(cr);
}

void NutChip(cairo_t* cr, double w, double h)
{
    Poly(cr,
         {w * 0.15, h * 0.55, w * 0.35, h * 0.2, w * 0.8, h * 0.25, w * 0.85, h * 0.7, w * 0.4,
          h * 0.85},
         0xB07A3C);
    Poly(cr, {w * 0.35, h * 0.5, w * 0.55, h * 0.35, w * 0.7, h * 0.55, w * 0.5, h * 0.68},
         0xE0B070);
}

const std::map<std::string, Painter>& Painters()
{
    static const std::map<std::string, Painter> painters = {
        {"IMAGE_REANIM_VEVUDIROZ_HEAD", ZeduHead},
        {"IMAGE_REANIM_VEVUDIROZ_POT", ZeduPot},
        {"IMAGE_REANIM_VEVUDIROZ_EYE", ZeduEyes},
        {"IMAGE_REANIM_VEVUDIROZ_BODY1", ZeduBody},
        {"IMAGE_REANIM_VEVUDIROZ_HANDINGHAND", ZeduHand},
        {"IMAGE_PROJECTILEPEA",
         [](cairo_t* cr, double w, double h) { Ball(cr, w, h, w * 0.22, 0x6CC644); }},
        {"IMAGE_PROJECTILESNOWPEA",
         [](cairo_t* cr, double w, double h) {
             Ball(cr, w, h, w * 0.24, 0x9ADCF8);
             Star(cr, w / 2, h / 2, w * 0.14, w * 0.05, 6, 0xFFFFFF);
         }},
        // A pea on fire flying right, its flames trailing behind it.
        {"IMAGE_REANIM_FIREPEA",
         [](cairo_t* cr, double w, double h) {
             Poly(cr,
                  {w * 0.8, h * 0.5, w * 0.45, h * 0.2, w * 0.55, h * 0.4, w * 0.1, h * 0.3,
                   w * 0.4, h * 0.6, w * 0.2, h * 0.75, w * 0.7, h * 0.7},
                  0xFF8A10);
             Ball(cr, w * 1.3, h, h * 0.3, 0xFFC020);
         }},
        {"IMAGE_PROJECTILECACTUS",
         [](cairo_t* cr, double w, double h) {
             Poly(cr, {w * 0.15, h * 0.42, w * 0.9, h * 0.5, w * 0.15, h * 0.58}, 0xE8E8C8);
         }},
        {"IMAGE_REANIM_CATTAIL_SPIKE",
         [](cairo_t* cr, double w, double h) {
             Poly(cr, {w * 0.15, h * 0.42, w * 0.9, h * 0.5, w * 0.15, h * 0.58}, 0xC890B0);
         }},
        {"IMAGE_PROJECTILE_STAR",
         [](cairo_t* cr, double w, double h) {
             Star(cr, w / 2, h / 2, w * 0.4, w * 0.17, 5, 0xF8D030);
         }},
        {"IMAGE_REANIM_CABBAGEPULT_CABBAGE",
         [](cairo_t* cr, double w, double h) {
             Blob(cr, w / 2, h / 2, w * 0.36, h * 0.33, 0x9AD060);
             Leaf(cr, w * 0.2, h * 0.5, w * 0.6, -0.3, 0x7AB040);
         }},
        {"IMAGE_REANIM_CORNPULT_KERNAL",
         [](cairo_t* cr, double w, double h) {
             Blob(cr, w / 2, h / 2, w * 0.2, h * 0.24, 0xF8E070);
         }},
        {"IMAGE_REANIM_CORNPULT_BUTTER",
         [](cairo_t* cr, double w, double h) {
             Box(cr, w * 0.2, h * 0.3, w * 0.6, h * 0.4, 0xFFE860);
             Box(cr, w * 0.2, h * 0.3, w * 0.6, h * 0.12, 0xFFF4A0);
         }},
        {"IMAGE_REANIM_CORNPULT_BUTTER_SPLAT",
         [](cairo_t* cr, double w, double h) { Splat(cr, w, h, 0xFFE860); }},
        {"IMAGE_REANIM_MELONPULT_MELON",
         [](cairo_t* cr, double w, double h) {
             Blob(cr, w / 2, h / 2, w * 0.4, h * 0.34, 0x4AA83A);
             Rgb(cr, 0x1E5A1E);
             cairo_set_line_width(cr, 1);
             for (int i = -1; i <= 1; ++i) {
                 cairo_move_to(cr, w / 2 + w * 0.12 * i, h * 0.2);
                 cairo_line_to(cr, w / 2 + w * 0.12 * i, h * 0.8);
             }
             cairo_stroke(cr);
         }},
        {"IMAGE_REANIM_WINTERMELON_PROJECTILE",
         [](cairo_t* cr, double w, double h) {
             Blob(cr, w / 2, h / 2, w * 0.4, h * 0.34, 0x8AD0F0);
             Star(cr, w / 2, h / 2, w * 0.16, w * 0.06, 6, 0xFFFFFF);
         }},
        {"IMAGE_REANIM_COBCANNON_COB",
         [](cairo_t* cr, double w, double h) {
             Blob(cr, w / 2, h / 2, w * 0.42, h * 0.2, 0xF0D040);
             Leaf(cr, w * 0.92, h * 0.5, w * 0.3, M_PI - 0.4, 0x8AB040);
         }},
        {"IMAGE_PUFFSHROOM_PUFF1",
         [](cairo_t* cr, double w, double h) { Puff(cr, w * 0.6, h * 0.6, 0xC890E0, 0.9); }},
        {"IMAGE_REANIM_SUN1", &Sun},
        {"IMAGE_REANIM_DOZIMOWER_BODY", [](cairo_t* cr, double w, double h) { Mower(cr, w, h); }},
        // The standing mowers the board draws until they set off.
        {"IMAGE_CACHED_MOWER_0",
         [](cairo_t* cr, double w, double h) { Mower(cr, Shown(cr, w), h); }},
        {"IMAGE_CACHED_MOWER_1",
         [](cairo_t* cr, double w, double h) { PoolCleaner(cr, Shown(cr, w), h); }},
        {"IMAGE_CACHED_MOWER_2",
         [](cairo_t* cr, double w, double h) { RoofCleaner(cr, Shown(cr, w), h); }},
        {"IMAGE_CACHED_MOWER_3",
         [](cairo_t* cr, double w, double h) { Mower(cr, Shown(cr, w), h, 0xE8B020); }},
        {"IMAGE_REANIM_POOLCLEANER_BODY1", &PoolCleaner},
        {"IMAGE_REANIM_ROOFCLEANER_BODY1", &RoofCleaner},
        {"IMAGE_REANIM_LOAD_SPROUT_BODY", &LoadSprout},
        {"IMAGE_ZOMBIE_BOBSLED1",
         [](cairo_t* cr, double w, double h) { Sled(cr, w, h, 0, false); }},
        {"IMAGE_ZOMBIE_BOBSLED2",
         [](cairo_t* cr, double w, double h) { Sled(cr, w, h, 1, false); }},
        {"IMAGE_ZOMBIE_BOBSLED3",
         [](cairo_t* cr, double w, double h) { Sled(cr, w, h, 2, false); }},
        {"IMAGE_ZOMBIE_BOBSLED4",
         [](cairo_t* cr, double w, double h) { Sled(cr, w, h, 3, false); }},
        {"IMAGE_ZOMBIE_BOBSLED_INSIDE",
         [](cairo_t* cr, double w, double h) { Sled(cr, w, h, 0, true); }},
        {"IMAGE_REANIM_LOAD_ZOMBIE_HEAD",
         [](cairo_t* cr, double w, double h) {
             // The head coming up out of the ground at the bar's end.
             cairo_translate(cr, 0, h - w);
             PaintZombiePart(cr, "HEAD", w, w);
         }},
        // The slot machine's handle, which its animation shows as one picture (the ball's):
        // a red ball on a short steel shaft standing out of its mount, all on the bar; the
        // picture's foot stays clear, where the level's name is written under it. The shaft
        // and the mount alone for the pieces.
        {"IMAGE_REANIM_SLOTMACHINE_BALL",
         [](cairo_t* cr, double w, double h) {
             Box(cr, w * 0.15, h * 0.32, w * 0.7, h * 0.05, 0x505860);
             Box(cr, w * 0.4, h * 0.22, w * 0.2, h * 0.11, 0xB8C0C8);
             Blob(cr, w / 2, h * 0.17, w * 0.42, w * 0.42, 0xD02820);
             Blob(cr, w * 0.38, h * 0.13, w * 0.1, w * 0.1, 0xF8B0A8);
         }},
        {"IMAGE_REANIM_SLOTMACHINE_SHAFT",
         [](cairo_t* cr, double w, double h) {
             Box(cr, w * 0.35, h * 0.05, w * 0.3, h * 0.9, 0xB8C0C8);
         }},
        {"IMAGE_REANIM_SLOTMACHINE_BASE",
         [](cairo_t* cr, double w, double h) {
             Box(cr, w * 0.1, h * 0.3, w * 0.8, h * 0.6, 0x505860);
         }},
        {"IMAGE_PLANTSHADOW", [](cairo_t* cr, double w, double h) { Shadow(cr, w, h); }},
        {"IMAGE_PEA_SHADOWS",
         [](cairo_t* cr, double w, double h) {
             // By day, and a fainter one on the night's darker ground.
             EachCel(cr, "IMAGE_PEA_SHADOWS", w, h, [&](int col, int, double cw, double ch) {
                 Ellipse(cr, cw / 2, ch / 2, cw * 0.42, ch * 0.38);
                 Rgb(cr, 0x000000, col ? 0.25 : 0.35);
                 cairo_fill(cr);
             });
         }},
        {"IMAGE_REANIM_Z",
         [](cairo_t* cr, double w, double h) {
             // A sleeper's "z".
             cairo_move_to(cr, w * 0.25, h * 0.25);
             cairo_line_to(cr, w * 0.75, h * 0.25);
             cairo_line_to(cr, w * 0.25, h * 0.75);
             cairo_line_to(cr, w * 0.75, h * 0.75);
             Rgb(cr, 0x3050C0);
             cairo_set_line_width(cr, w * 0.12);
             cairo_stroke(cr);
         }},
        {"IMAGE_REANIM_COIN_SILVER_DOLLAR",
         [](cairo_t* cr, double w, double h) { Coin(cr, w, h, 0xC8CCD4); }},
        {"IMAGE_REANIM_COIN_GOLD_DOLLAR",
         [](cairo_t* cr, double w, double h) { Coin(cr, w, h, 0xF0C830); }},
        {"IMAGE_REANIM_DIAMOND",
         [](cairo_t* cr, double w, double h) {
             Poly(cr,
                  {w * 0.2, h * 0.35, w * 0.35, h * 0.15, w * 0.65, h * 0.15, w * 0.8, h * 0.35,
                   w * 0.5, h * 0.9},
                  0x70E0F8);
             Poly(cr, {w * 0.35, h * 0.35, w * 0.65, h * 0.35, w * 0.5, h * 0.8}, 0xB8F4FF);
         }},
        {"IMAGE_TROPHY",
         [](cairo_t* cr, double w, double h) {
             Cap(cr, w / 2, h * 0.15, w * 0.3, -h * 0.35, 0xF0C020);
             Box(cr, w * 0.45, h * 0.55, w * 0.1, h * 0.2, 0xD0A010);
             Box(cr, w * 0.28, h * 0.75, w * 0.44, h * 0.12, 0x8A5A20);
         }},
        {"IMAGE_SHOVEL",
         [](cairo_t* cr, double w, double h) {
             Stem(cr, w * 0.75, h * 0.15, w * 0.45, h * 0.6, w * 0.08, 0x8A5A2A);
             Poly(cr, {w * 0.3, h * 0.55, w * 0.55, h * 0.62, w * 0.4, h * 0.9, w * 0.15, h * 0.8},
                  0xB0B8C0);
         }},
        {"IMAGE_ZOMBIE_NOTE_SMALL",
         [](cairo_t* cr, double w, double h) {
             Box(cr, w * 0.15, h * 0.15, w * 0.7, h * 0.7, 0xF4ECD0);
             Rgb(cr, 0x6A4A2A);
             cairo_set_line_width(cr, 0.8);
             for (int i = 0; i < 4; ++i) {
                 cairo_move_to(cr, w * 0.25, h * (0.3 + 0.13 * i));
                 cairo_line_to(cr, w * 0.75, h * (0.3 + 0.13 * i));
             }
             cairo_stroke(cr);
         }},
        {"IMAGE_PRESENT",
         [](cairo_t* cr, double w, double h) {
             Box(cr, w * 0.2, h * 0.35, w * 0.6, h * 0.5, 0xD03050);
             Box(cr, w * 0.45, h * 0.35, w * 0.1, h * 0.5, 0xF0D040);
             Blob(cr, w * 0.5, h * 0.3, w * 0.15, h * 0.08, 0xF0D040);
         }},
        // The whack-a-zombie mallet, its head up and left of the grip at the lower right: the
        // mallet the finger swings, and the one Rezuv Zedu holds up on his palm.
        {"IMAGE_REANIM_HAMMER_1", &Mallet},
        {"IMAGE_CARKEYS",
         [](cairo_t* cr, double w, double h) {
             Blob(cr, w * 0.35, h * 0.4, w * 0.15, h * 0.15, 0xC0C0C8);
             Box(cr, w * 0.45, h * 0.37, w * 0.35, h * 0.07, 0xC0C0C8);
         }},
        {"IMAGE_TACO",
         [](cairo_t* cr, double w, double h) {
             Cap(cr, w / 2, h * 0.7, w * 0.35, h * 0.3, 0xF0C050);
             Blob(cr, w / 2, h * 0.6, w * 0.25, h * 0.06, 0x50A030);
         }},
        {"IMAGE_PEA_SPLATS", [](cairo_t* cr, double w, double h) { Splat(cr, w, h, 0x6CC644); }},
        {"IMAGE_SNOWPEA_SPLATS",
         [](cairo_t* cr, double w, double h) { Splat(cr, w, h, 0x9ADCF8); }},
        {"IMAGE_STAR_SPLATS", [](cairo_t* cr, double w, double h) { Splat(cr, w, h, 0xF8D030); }},
        {"IMAGE_SNOWPEA_PUFF",
         [](cairo_t* cr, double w, double h) { Puff(cr, w, h, 0xD0F0FF, 0.8); }},
        {"IMAGE_REANIM_PEA_PARTICLES",
         [](cairo_t* cr, double w, double h) {
             Blob(cr, w / 2, h / 2, w * 0.15, h * 0.15, 0x6CC644);
         }},
        {"IMAGE_SNOWPEA_PARTICLES",
         [](cairo_t* cr, double w, double h) {
             Star(cr, w / 2, h / 2, w * 0.3, w * 0.1, 6, 0xE0F4FF);
         }},
        // The shell a bitten nut sheds: a chip of its brown skin with the pale inside showing.
        {"IMAGE_REANIM_WALLNUTPARTICLESSMALL", &NutChip},
        {"IMAGE_REANIM_WALLNUTPARTICLESLARGE", &NutChip},
        {"IMAGE_SNOWFLAKES",
         [](cairo_t* cr, double w, double h) {
             Star(cr, w / 2, h / 2, w * 0.35, w * 0.1, 6, 0xFFFFFF);
         }},
    };
    return painters;
}

} // namespace

bool PaintThing(cairo_t* cr, const std::string& name, double w, double h)
{
    const std::string mouth = "IMAGE_REANIM_VEVUDIROZ_MOUTH";
    if (name.size() == mouth.size() + 1 && name.compare(0, mouth.size(), mouth) == 0 &&
        name.back() >= '1' && name.back() <= '6') {
        ZeduMouth(cr, w, h, name.back() - '0');
        return true;
    }
    const auto found = Painters().find(name);
    if (found == Painters().end())
        return false;
    found->second(cr, w, h);
    return true;
}

} // namespace Bundle
