// The shapes several plants share: their ground leaves, a pea-shooter's head, a mushroom, a
// sunflower's face, a nut's shell and its cracks, a lobber's arm.
#include "tools/bundle/PlantShapes.h"

#include <cmath>

#include "tools/bundle/FigureDrawing.h"

namespace Bundle::PlantShapes {

using namespace Draw;

// Builds plant pictures from the shared drawing helpers, in fixed coordinates with the ground near
// y = 46. Each shape is painted over what came before, so the order of calls decides what hides
// what. Small parts are combined into larger ones, as stem, leaves and head are in Shooter. A Look
// picks sleeping eyes, wear stages and, through this test, which pieces of a lobber appear.
bool Draws(const Look& look, PlantPiece piece)
{
    return look.piece == PlantPiece::Whole || look.piece == PlantPiece::Stem ||
           look.piece == PlantPiece::Head || look.piece == piece;
}

void GroundLeaves(cairo_t* cr, uint32_t fill)
{
    // The angles mirror each other about the vertical, so the pair spreads evenly left and right
    // from one root.
    Leaf(cr, 24, 45, 14, M_PI + 0.3, fill);
    Leaf(cr, 24, 45, 14, -0.3, fill);
}

void PeaHead(cairo_t* cr, double cx, double cy, double r, uint32_t color)
{
    // The barrel goes first because the head covers its near end: with r = 10 it runs from cx + 5
    // to cx + 16, and the head reaches cx + 10.
    Box(cr, cx + r * 0.5, cy - r * 0.45, r * 1.1, r * 0.9, color);
    Blob(cr, cx + r * 1.6, cy, r * 0.25, r * 0.45, color);
    Ellipse(cr, cx + r * 1.62, cy, r * 0.15, r * 0.3);
    Rgb(cr, 0x103010);
    cairo_fill(cr);
    Blob(cr, cx, cy, r, r, color);
    Eyes(cr, cx + r * 0.1, cy - r * 0.3, r * 0.001, r * 0.28, false);
}

void PeaStem(cairo_t* cr, double topX, double topY)
{
    Stem(cr, 24, 46, topX, topY, 3, kStem);
    GroundLeaves(cr);
}

void Shooter(cairo_t* cr, uint32_t color)
{
    // The stem ends at y = 22, inside the head, which reaches down to 28, so no gap shows at the
    // neck.
    PeaStem(cr, 20, 22);
    PeaHead(cr, 20, 18, 10, color);
}

void Mushroom(cairo_t* cr, const Look& look, double capW, double capH, uint32_t cap, uint32_t stalk,
              double height)
{
    // The stalk stands on y = 46, so a height of 20 puts its top at 26. The cap is placed 2 lower
    // and painted last to hide the join.
    const double capY = 46 - height;
    Box(cr, 24 - capW * 0.3, capY, capW * 0.6, height, stalk);
    Eyes(cr, 24 - capW * 0.15, capY + height * 0.4, capW * 0.3, std::fmax(1.6, capW * 0.08),
         look.sleeping);
    Cap(cr, 24, capY + 2, capW / 2, capH, cap);
}

void Petals(cairo_t* cr, double cx, double cy, double r, int n, uint32_t color)
{
    for (int i = 0; i < n; ++i) {
        // Twelve petals sit 30 degrees apart, starting at the right. With n at zero the loop never
        // runs, so nothing is divided by it.
        const double a = 2 * M_PI * i / n;
        Blob(cr, cx + r * std::cos(a), cy + r * std::sin(a), r * 0.45, r * 0.45, color);
    }
}

void SunflowerFace(cairo_t* cr, double cx, double cy, double r)
{
    Blob(cr, cx, cy, r * 0.8, r * 0.8, 0x9A5A1E);
    Eyes(cr, cx - r * 0.3, cy - r * 0.15, r * 0.6, r * 0.16, false);
    Smile(cr, cx - r * 0.3, cy + r * 0.25, r * 0.6);
}

void Sunflower(cairo_t* cr, double cx, double cy, double r)
{
    // Petals reach from 0.55 r to 1.45 r, and the face, 0.8 r wide, must follow to cover their
    // inner ends.
    Petals(cr, cx, cy, r, 12, 0xFFD21E);
    SunflowerFace(cr, cx, cy, r);
}

void ChomperHead(cairo_t* cr)
{
    Poly(cr, {23, 21, 43, 13, 40, 27}, 0x701838);
    cairo_move_to(cr, 23, 21);
    cairo_line_to(cr, 45, 10);
    cairo_curve_to(cr, 38, 1, 26, 1, 19, 4);
    cairo_curve_to(cr, 8, 6, 2, 16, 8, 25);
    cairo_curve_to(cr, 12, 29, 18, 27, 23, 21);
    cairo_close_path(cr);
    FillLine(cr, 0x9A3AB0);
    for (int i = 0; i < 3; ++i) {
        // Places each tooth on the straight mouth edge from (23, 21) to (45, 10); the first, at f
        // = 0.3, lands on (29.6, 17.7). Moving that edge means changing these numbers too.
        const double f = 0.3 + 0.25 * i, x = 23 + 22 * f, y = 21 - 11 * f;
        Poly(cr, {x - 2, y - 1, x + 2, y - 2, x + 0.5, y + 3.5}, 0xFFFFFF);
    }
    Blob(cr, 14, 11, 2.2, 2.2, 0xFFFFFF);
    Blob(cr, 14.8, 11, 1, 1, 0x200820);
    Blob(cr, 8, 17, 1.4, 1.4, 0xD8A8E8);
}

void ChomperJaw(cairo_t* cr)
{
    cairo_move_to(cr, 20, 22);
    cairo_line_to(cr, 41, 28);
    cairo_curve_to(cr, 37, 35, 22, 36, 14, 29);
    cairo_curve_to(cr, 14, 25, 17, 22, 20, 22);
    cairo_close_path(cr);
    FillLine(cr, 0x8A2EA0);
    for (int i = 0; i < 3; ++i) {
        // The same placing along the jaw's upper edge, from (20, 22) to (41, 28), with the tips
        // pointing up.
        const double f = 0.35 + 0.25 * i, x = 20 + 21 * f, y = 22 + 6 * f;
        Poly(cr, {x - 2, y + 1, x + 2, y + 1.5, x, y - 3.5}, 0xFFFFFF);
    }
}

void Cracks(cairo_t* cr, double x, double top, double w, double h, int damage, uint32_t inside)
{
    if (damage == 2) {
        cairo_move_to(cr, x + w * 0.98, top + h * 0.25);
        // Odd steps cut in to 0.8 of the width and even ones return to 0.88, which gives the patch
        // its ragged edge.
        for (int i = 0; i <= 6; ++i)
            cairo_line_to(cr, x + w * (i % 2 ? 0.8 : 0.88), top + h * (0.3 + 0.07 * i));
        cairo_line_to(cr, x + w * 0.98, top + h * 0.75);
        cairo_close_path(cr);
        FillLine(cr, inside, 0.8);
    }
    Rgb(cr, 0x3A2410);
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, x + w * 0.2, top + h * 0.15);
    cairo_line_to(cr, x + w * 0.4, top + h * 0.35);
    cairo_line_to(cr, x + w * 0.25, top + h * 0.5);
    cairo_line_to(cr, x + w * 0.32, top + h * 0.6);
    if (damage == 2) {
        cairo_move_to(cr, x + w * 0.85, top + h * 0.3);
        cairo_line_to(cr, x + w * 0.6, top + h * 0.55);
        cairo_line_to(cr, x + w * 0.8, top + h * 0.8);
        cairo_line_to(cr, x + w * 0.55, top + h * 0.95);
        // This branch starts at the first crack's second point, so the two must move together.
        cairo_move_to(cr, x + w * 0.4, top + h * 0.35);
        cairo_line_to(cr, x + w * 0.55, top + h * 0.2);
    }
    cairo_stroke(cr);
}

void Nut(cairo_t* cr, double w, double h, const Look& look)
{
    Blob(cr, 24, 46 - h / 2, w / 2, h / 2, 0xB07A3C);
    const double eyeY = 46 - h * 0.62;
    // Cracks get the shell's own bounding box and come before the eyes, which stay on top.
    if (look.damage > 0)
        Cracks(cr, 24 - w / 2, 46 - h, w, h, look.damage, 0xE0B070);
    Eyes(cr, 26, eyeY, 7, 2.6, false);
    if (look.damage > 0) {
        // Worried brows, steeper the more it is worn.
        Rgb(cr, 0x3A2410);
        cairo_set_line_width(cr, 1.3);
        // The inner brow ends rise by this much over 5 units across.
        const double tilt = look.damage == 2 ? 3 : 1.5;
        cairo_move_to(cr, 20, eyeY - 4);
        cairo_line_to(cr, 25, eyeY - 4 - tilt);
        cairo_move_to(cr, 28, eyeY - 4 - tilt);
        cairo_line_to(cr, 33, eyeY - 4);
        cairo_stroke(cr);
    }
}

void Pult(cairo_t* cr, const Look& look, uint32_t body, uint32_t ammo, bool melon)
{
    if (Draws(look, PlantPiece::Base)) {
        GroundLeaves(cr);
        Stem(cr, 24, 46, 24, 30, 3, kStem);
    }
    if (Draws(look, PlantPiece::Arm)) {
        Stem(cr, 24, 30, 10, 12, 2.5, 0x6B4A22);
        Blob(cr, 9, 15, 6.5, 3, 0x8A6430);
        if (melon) {
            Blob(cr, 9, 10, 7, 6, ammo);
            Rgb(cr, 0x1E5A1E);
            cairo_set_line_width(cr, 1);
            for (int i = -1; i <= 1; ++i) {
                cairo_move_to(cr, 9 + 3 * i, 4);
                cairo_line_to(cr, 9 + 3 * i, 16);
            }
            cairo_stroke(cr);
        } else if (ammo != 0) {
            Blob(cr, 9, 10, 6, 6, ammo);
        }
    }
    // Zero means no fixed ammo, so black cannot serve as an ammo colour.
    if (ammo == 0 && Draws(look, PlantPiece::Load))
        Blob(cr, 9, 11, 4.5, 5, 0xF8E070);
    // Compared directly because Draws would also accept a whole plant, which would then show both
    // loads.
    if (look.piece == PlantPiece::Load2) {
        cairo_save(cr);
        // Moving the origin to the load's middle makes the butter turn about its own centre.
        cairo_translate(cr, 9, 11);
        cairo_rotate(cr, -0.2);
        RoundedRect(cr, -5, -3.5, 10, 7, 1.5);
        FillLine(cr, 0xFFE060);
        cairo_restore(cr);
    }
    if (Draws(look, PlantPiece::Face)) {
        Blob(cr, 28, 30, 10, 9, body);
        Eyes(cr, 27, 28, 6, 2.2, false);
    }
}

} // namespace Bundle::PlantShapes
