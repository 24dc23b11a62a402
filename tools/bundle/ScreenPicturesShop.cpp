// The shop's van (its body with the open side the tiles stand in, the closed side door, the
// lifted door and their night shades), the shop's item icons, the coin bank's plate, Rezuv
// Zedu's speech bubble, and the digits the main menu writes the adventure's level with.
#include <cmath>
#include <string>

#include "tools/bundle/FigureDrawing.h"
#include "tools/bundle/PictureText.h"
#include "tools/bundle/ScreenPictures.h"

namespace Bundle {

namespace {

using Draw::RoundedRect;

constexpr Ink kVan{0.36, 0.62, 0.72};
constexpr Ink kVanDark{0.16, 0.32, 0.4};
constexpr Ink kStripe{0.95, 0.8, 0.3};
constexpr Ink kTyre{0.12, 0.12, 0.13};
constexpr Ink kChrome{0.8, 0.82, 0.85};
constexpr Ink kInside{0.3, 0.2, 0.12};
constexpr Ink kShelf{0.55, 0.38, 0.2};
constexpr Ink kGlass{0.7, 0.88, 0.98};

void Ink3(cairo_t* cr, Ink c, double alpha = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void FillStroke(cairo_t* cr, Ink fill, Ink line, double width)
{
    Ink3(cr, fill);
    cairo_fill_preserve(cr);
    Ink3(cr, line);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// The van's picture, in 480x320 units: drawn at (120, 50), it reaches x 464 and y 240, past the
// tiles' last column (their price tags end at x 450) and below the second row's tags (y 195).
constexpr double kVanW = 344, kVanH = 190;

// The van's outline: a tall box with a rounded cab on the left, standing on its wheels.
void VanBodyPath(cairo_t* cr)
{
    cairo_new_path(cr);
    cairo_move_to(cr, 8, 160);
    cairo_line_to(cr, 8, 78);
    cairo_curve_to(cr, 10, 50, 30, 38, 62, 36);
    cairo_line_to(cr, 70, 8);
    cairo_line_to(cr, kVanW - 6, 8);
    cairo_line_to(cr, kVanW - 4, 160);
    cairo_close_path(cr);
}

void Wheel(cairo_t* cr, double x, double y)
{
    cairo_arc(cr, x, y, 22, 0, 2 * M_PI);
    FillStroke(cr, kTyre, {0, 0, 0}, 2);
    cairo_arc(cr, x, y, 10, 0, 2 * M_PI);
    FillStroke(cr, kChrome, {0.4, 0.4, 0.42}, 1.5);
}

// The side opening the shop's tiles stand in, in the van's units: from x 204 to 454 and y 64
// to 200 on the screen, the two rows' tags standing on its shelves.
constexpr double kOpenX = 84, kOpenY = 14, kOpenW = 250, kOpenH = 136;
constexpr double kShelvesY[] = {79, 145};
constexpr double kStripeY = 100;

void PaintVan(cairo_t* cr)
{
    VanBodyPath(cr);
    FillStroke(cr, kVan, kVanDark, 3);
    // The cab's window, the stripe and the bumper.
    cairo_move_to(cr, 20, 74);
    cairo_curve_to(cr, 22, 58, 36, 48, 62, 46);
    cairo_line_to(cr, 70, 46);
    cairo_line_to(cr, 70, 74);
    cairo_close_path(cr);
    FillStroke(cr, kGlass, kVanDark, 2);
    Ink3(cr, kStripe);
    cairo_rectangle(cr, 8, kStripeY, kVanW - 12, 8);
    cairo_fill(cr);
    RoundedRect(cr, 2, 152, kVanW - 4, 12, 5);
    FillStroke(cr, kChrome, {0.4, 0.4, 0.42}, 1.5);
    // The open side: shelves inside.
    RoundedRect(cr, kOpenX, kOpenY, kOpenW, kOpenH, 6);
    FillStroke(cr, kInside, kVanDark, 3);
    Ink3(cr, kShelf);
    for (double y : kShelvesY)
        cairo_rectangle(cr, kOpenX + 3, y, kOpenW - 6, 5);
    cairo_fill(cr);
    Wheel(cr, 62, kVanH - 24);
    Wheel(cr, 272, kVanH - 24);
}

// The side door that covers the opening while it is shut; drawn 30 units right of and 1 above
// the van's picture.
void PaintClosedDoor(cairo_t* cr)
{
    const double x = kOpenX - 30, y = kOpenY + 1;
    RoundedRect(cr, x, y, kOpenW, kOpenH, 6);
    FillStroke(cr, kVan, kVanDark, 3);
    RoundedRect(cr, x + 14, y + 10, kOpenW - 28, 36, 5);
    FillStroke(cr, kGlass, kVanDark, 2);
    Ink3(cr, kStripe);
    cairo_rectangle(cr, x + 2, kStripeY + 1, kOpenW - 4, 8);
    cairo_fill(cr);
    RoundedRect(cr, x + kOpenW - 30, y + 70, 18, 6, 3);
    FillStroke(cr, kChrome, kVanDark, 1);
}

// The door lifted open above the roof, 40 units right of and 72 above the van's picture: its
// lower edge meets the roof.
void PaintLiftedDoor(cairo_t* cr)
{
    const double bottom = 72 + 8, top = bottom - 34;
    cairo_move_to(cr, kOpenX - 40, bottom);
    cairo_line_to(cr, kOpenX - 40 + kOpenW, bottom);
    cairo_line_to(cr, kOpenX - 40 + kOpenW - 12, top);
    cairo_line_to(cr, kOpenX - 40 + 12, top);
    cairo_close_path(cr);
    FillStroke(cr, kVan, kVanDark, 3);
    cairo_rectangle(cr, kOpenX - 40 + 24, top + 6, kOpenW - 48, 20);
    FillStroke(cr, kGlass, kVanDark, 2);
}

// The night's shade over a piece: the piece's own shape, dark and half see-through.
void Shade(cairo_t* cr, void (*piece)(cairo_t*))
{
    cairo_push_group(cr);
    piece(cr);
    cairo_pattern_t* shape = cairo_pop_group(cr);
    cairo_set_source_rgba(cr, 0.02, 0.03, 0.12, 0.45);
    cairo_mask(cr, shape);
    cairo_pattern_destroy(shape);
}

void PaintPoolCleaner(cairo_t* cr)
{
    RoundedRect(cr, 3, 8, 18, 11, 4);
    FillStroke(cr, {0.25, 0.55, 0.9}, {0.08, 0.2, 0.45}, 1.2);
    Ink3(cr, {1, 1, 1});
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, 2, 22);
    cairo_curve_to(cr, 7, 19, 10, 25, 14, 22);
    cairo_curve_to(cr, 17, 19, 20, 25, 23, 22);
    cairo_stroke(cr);
    cairo_arc(cr, 16, 13, 2, 0, 2 * M_PI);
    cairo_fill(cr);
}

void PaintRake(cairo_t* cr)
{
    Ink3(cr, {0.55, 0.35, 0.15});
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, 4, 21);
    cairo_line_to(cr, 18, 5);
    cairo_stroke(cr);
    Ink3(cr, {0.45, 0.45, 0.48});
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, 12, 1);
    cairo_line_to(cr, 23, 11);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.2);
    for (int i = 0; i < 4; ++i) {
        const double x = 13 + i * 3, y = 2 + i * 3;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 3, y - 3);
    }
    cairo_stroke(cr);
}

void PaintRoofCleaner(cairo_t* cr)
{
    RoundedRect(cr, 3, 6, 18, 10, 3);
    FillStroke(cr, {0.8, 0.3, 0.2}, {0.4, 0.12, 0.06}, 1.2);
    Ink3(cr, {0.9, 0.8, 0.4});
    for (int i = 0; i < 6; ++i)
        cairo_rectangle(cr, 4 + i * 3, 16, 1.5, 5);
    cairo_fill(cr);
    cairo_arc(cr, 6, 21, 2.2, 0, 2 * M_PI);
    cairo_arc(cr, 18, 21, 2.2, 0, 2 * M_PI);
    Ink3(cr, kTyre);
    cairo_fill(cr);
}

// A packet with a "+" in the picture's top half: the shop writes the slot count over the item
// from just below it, so a taller badge would cover the words.
void PaintPacketUpgrade(cairo_t* cr)
{
    RoundedRect(cr, 4, 1, 16, 12, 2);
    FillStroke(cr, {0.95, 0.9, 0.7}, {0.45, 0.35, 0.15}, 1.2);
    Ink3(cr, {0.2, 0.6, 0.15});
    cairo_set_line_width(cr, 2.5);
    cairo_move_to(cr, 12, 3);
    cairo_line_to(cr, 12, 11);
    cairo_move_to(cr, 8, 7);
    cairo_line_to(cr, 16, 7);
    cairo_stroke(cr);
}

// The plate the coin count is written on (right-aligned, 116 units in), with a coin at its left.
void PaintCoinBank(cairo_t* cr)
{
    RoundedRect(cr, 1, 3, 128, 25, 8);
    Ink3(cr, {0.1, 0.1, 0.08}, 0.75);
    cairo_fill_preserve(cr);
    Ink3(cr, {0.75, 0.6, 0.25});
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_arc(cr, 15, 15.5, 9, 0, 2 * M_PI);
    FillStroke(cr, {0.95, 0.78, 0.2}, {0.55, 0.4, 0.05}, 1.5);
    cairo_arc(cr, 15, 15.5, 5, 0, 2 * M_PI);
    Ink3(cr, {0.75, 0.58, 0.1});
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// Rezuv Zedu's speech bubble and its tip pointing down at him.
void PaintBubble(cairo_t* cr)
{
    RoundedRect(cr, 2, 2, 236, 106, 18);
    FillStroke(cr, {1, 1, 0.96}, {0.25, 0.22, 0.18}, 2.5);
}

// The tip overlaps the bubble's lower rim: its fill covers the rim there and only its two
// slanted sides are outlined, so bubble and tip read as one shape.
void PaintBubbleTip(cairo_t* cr)
{
    cairo_move_to(cr, 2, 0);
    cairo_line_to(cr, 18, 0);
    cairo_line_to(cr, 6, 15);
    cairo_close_path(cr);
    Ink3(cr, {1, 1, 0.96});
    cairo_fill(cr);
    cairo_move_to(cr, 2, 0);
    cairo_line_to(cr, 6, 15);
    cairo_line_to(cr, 18, 0);
    Ink3(cr, {0.25, 0.22, 0.18});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// A strip of the digits 0 to 9, one per cel, 12 x 16 units. The menu sets the area's digit at
// x 310, its bar at 324 to 327 and the level's digit at 328 (the level 10's "0" at 337), the
// bar's middle at y 29.5 and the digits at y 20 and 21. A digit as wide as 10 centred 6.5 into
// its cel leaves the same gap on each side of the bar, so "5-10" reads as one number; its ink
// from 2 to 15 puts the bar at the level's digit's middle.
void PaintDigits(cairo_t* cr, const PictureRequest& p)
{
    const double cel = p.width / 10, f = p.factor;
    for (int d = 0; d < 10; ++d)
        DrawTextFillingBox(cr, std::to_string(d), d * cel + 1.5 * f, 2 * f, 10 * f, 13 * f,
                           {1, 0.97, 0.85}, {0.2, 0.12, 0.04});
}

struct Piece {
    const char* name;
    void (*paint)(cairo_t*);
    double units; // the picture's width in 480x320 units it is drawn in
    bool night;
};

constexpr Piece kPieces[] = {
    {"IMAGE_STORE_CAR", PaintVan, kVanW, false},
    {"IMAGE_STORE_CAR_NIGHT", PaintVan, kVanW, true},
    {"IMAGE_STORE_CARCLOSED", PaintClosedDoor, kVanW, false},
    {"IMAGE_STORE_CARCLOSED_NIGHT", PaintClosedDoor, kVanW, true},
    {"IMAGE_STORE_HATCHBACKOPEN", PaintLiftedDoor, 300, false},
    {"IMAGE_ICON_POOLCLEANER", PaintPoolCleaner, 24, false},
    {"IMAGE_ICON_RAKE", PaintRake, 24, false},
    {"IMAGE_ICON_ROOFCLEANER", PaintRoofCleaner, 24, false},
    {"IMAGE_STORE_PACKETUPGRADE", PaintPacketUpgrade, 24, false},
    {"IMAGE_COINBANK", PaintCoinBank, 130, false},
    {"IMAGE_STORE_SPEECHBUBBLE", PaintBubble, 240, false},
    {"IMAGE_STORE_SPEECHBUBBLE_TIP", PaintBubbleTip, 20, false},
};

} // namespace

bool PaintShopPicture(cairo_t* cr, const PictureRequest& p)
{
    if (p.name == "IMAGE_SELECTORSCREEN_LEVELNUMBERS") {
        PaintDigits(cr, p);
        return true;
    }
    for (const Piece& piece : kPieces) {
        if (p.name != piece.name)
            continue;
        const double scale = p.width / piece.units;
        cairo_scale(cr, scale, scale);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        if (piece.night)
            Shade(cr, piece.paint);
        else
            piece.paint(cr);
        return true;
    }
    return false;
}

} // namespace Bundle
