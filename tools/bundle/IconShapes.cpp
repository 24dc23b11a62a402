/*
 * Draws small pictures on a cairo context out of filled polygons, blobs, boxes and stroked lines.
 * Most functions take just a width and height and place each part as a fraction of that box from
 * the origin, so a caller moves the origin first; those with x, y or cx, cy place themselves.
 * Parts are painted back to front, so the order of calls decides what covers what. Larger pictures
 * reuse smaller ones, as the grave looks, the bank and the achievements page do. Many strokes have
 * a least width so they still show in tiny boxes. The source colour, line width and line cap often
 * stay changed on the context afterwards.
 */
#include "tools/bundle/IconShapes.h"

#include <cmath>

#include "tools/bundle/Pictures.h"

namespace Bundle::IconParts {

// A seed's or zombie's cached picture goes by the game's number of its type.
std::string PlantName(int seed)
{
    // Numbers below ten get a leading zero: 7 ends in "_07", 12 in "_12", and three digits pass
    // through unpadded.
    return "IMAGE_CACHED_PLANT_" + std::string(seed < 10 ? "0" : "") + std::to_string(seed);
}
std::string ZombieName(int type)
{
    // Padded as in PlantName, so type 3 ends in "_03".
    return "IMAGE_CACHED_ZOMBIE_" + std::string(type < 10 ? "0" : "") + std::to_string(type);
}

// Another painter's picture fitted into the box (x, y, w, h).
void Figure(cairo_t* cr, const std::string& name, double x, double y, double w, double h,
            double alpha)
{
    // The clip and the moved origin last until the matching restore, so the caller's context gets
    // both back.
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    // A faded figure is first drawn solid into a group and then painted once with alpha. Fading
    // each part by itself would let overlapping parts show through one another.
    if (alpha < 1)
        cairo_push_group(cr);
    cairo_translate(cr, x, y);
    // The zombie painter gets the name first and reports whether it drew it; on false the general
    // picture painter takes over with the same box.
    if (!PaintCachedZombieIn(cr, name, 0, 0, w, h))
        PaintPicture(cr, {name, w, h, 1});
    if (alpha < 1) {
        // Popping the group also undoes the translate made inside it, so the paint happens in the
        // caller's coordinates under the clip set above.
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
    }
    cairo_restore(cr);
}

void Panel(cairo_t* cr, double x, double y, double w, double h, uint32_t fill)
{
    // Both corner radius and outline follow the shorter side: a 120 x 90 panel gets a radius of 18
    // and an outline of 3.75, while anything under 24 keeps an outline of 1.
    RoundedRect(cr, x, y, w, h, std::fmin(w, h) * 0.2);
    FillLine(cr, fill, std::fmax(1.0, std::fmin(w, h) / 24));
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, uint32_t rgb,
          double alpha)
{
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    Rgb(cr, rgb, alpha);
    cairo_set_line_width(cr, width);
    // Round caps reach half the width past both end points. The cap stays set on the context, so a
    // later stroke that sets none of its own inherits it.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// A word in the box, if it fits at a legible size.
void Word(cairo_t* cr, const char* text, double x, double y, double w, double h, Ink fill,
          Ink outline)
{
    DrawFittedText(cr, text, x, y, w, h, h, 1, fill, outline);
}

// The red ring and bar of "not this" over a figure.
void NoSign(cairo_t* cr, double cx, double cy, double r)
{
    // Ring and bar share one path and one stroke, so the translucent red does not darken where
    // they meet. The factor 0.7 is close to the cosine of 45 degrees: with r = 10 the bar ends at
    // 7, 7 from the centre, which is 9.9 away and so on the ring.
    Ellipse(cr, cx, cy, r, r);
    cairo_move_to(cr, cx - r * 0.7, cy - r * 0.7);
    cairo_line_to(cr, cx + r * 0.7, cy + r * 0.7);
    Rgb(cr, 0xE02020, 0.9);
    cairo_set_line_width(cr, r * 0.16);
    cairo_stroke(cr);
}

void Snowflake(cairo_t* cr, double cx, double cy, double r)
{
    for (int i = 0; i < 3; ++i) {
        // Three full diameters at 0, 60 and 120 degrees make the six arms.
        const double a = i * M_PI / 3;
        Line(cr, cx - r * std::cos(a), cy - r * std::sin(a), cx + r * std::cos(a),
             cy + r * std::sin(a), r * 0.18, 0xFFFFFF);
    }
    Blob(cr, cx, cy, r * 0.2, r * 0.2, 0xD8F4FF);
}

void MoneyBag(cairo_t* cr, double w, double h)
{
    Blob(cr, w * 0.5, h * 0.62, w * 0.34, h * 0.3, 0xB08850);
    Poly(cr, {w * 0.38, h * 0.3, w * 0.62, h * 0.3, w * 0.7, h * 0.14, w * 0.3, h * 0.14},
         0xB08850);
    // The tie is drawn after sack and neck to hide the place where they join.
    Line(cr, w * 0.36, h * 0.32, w * 0.64, h * 0.32, h * 0.05, 0x6A4A20);
    Word(cr, "$", w * 0.3, h * 0.42, w * 0.4, h * 0.42, {0.35, 0.6, 0.2}, {0.2, 0.15, 0.05});
}

void WateringCan(cairo_t* cr, double w, double h, uint32_t metal)
{
    Poly(cr, {w * 0.25, h * 0.35, w * 0.7, h * 0.35, w * 0.66, h * 0.85, w * 0.29, h * 0.85},
         metal);
    Poly(cr, {w * 0.62, h * 0.7, w * 0.92, h * 0.25, w * 0.96, h * 0.3, w * 0.68, h * 0.8}, metal);
    // Angles grow clockwise as y points down, so this runs from the bottom over the left to the
    // top, the half ring of a handle. cairo_arc joins an existing current point to its start with
    // a line, so it relies on Poly leaving no path behind.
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
    // The blade comes last because the handle ends just inside its upper edge, and the fill covers
    // that end.
    Poly(cr,
         {w * 0.34, h * 0.52, w * 0.6, h * 0.62, w * 0.46, h * 0.9, w * 0.22, h * 0.86, w * 0.2,
          h * 0.72},
         0xB8C0C8);
}

void Trophy(cairo_t* cr, double w, double h, uint32_t gold)
{
    // From 0 to pi is the lower half circle, and closing it gives the flat rim. The radius comes
    // from w but the heights from h, so the parts meet as meant in a square box: at 100 x 100 the
    // bowl ends at 52 and the stem starts at 50.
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
    // Without this, a point left over from an earlier path would be joined to the shackle by a
    // stray line.
    cairo_new_path(cr);
    // The open shackle is shifted right and raised by 0.12 of the height: in a 100 x 100 box its
    // ends hang at 33 over a body starting at 45. Closed, the ends sit at 45 and the body, drawn
    // later, covers their lower edge.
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
    // The top is a half circle of radius w / 2, so the straight sides begin that far down. The
    // height must be at least w / 2, or the sides would run upwards.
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
        // The foot lies at 0.08 + 0.95 = 1.03 of the height, just below the box, so the stone's
        // bottom outline falls outside it. The tall look does the same with 1.02.
        Grave(cr, w * 0.15, h * 0.08, w * 0.7, h * 0.95, stone);
        break;
    case 1:
        // The cross is a single outline of twelve points rather than two bars, so no line crosses
        // its middle.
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
    // Any look outside 0 to 3 also ends up here, with the broken stone.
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
    // The rectangle is set in by half the line width so the outer edge of the stroke lands on the
    // box. At w = 108 the line is 2 wide, and the window starts at 4 and is 100 wide.
    cairo_rectangle(cr, edge / 2, edge / 2, w - edge, h - edge);
    FillLine(cr, 0xEEDEA8, edge);
    const double wx = 2 * edge, wy = 2 * edge, ww = w - 4 * edge, wh = h * 0.66;
    cairo_rectangle(cr, wx, wy, ww, wh);
    Rgb(cr, 0x9ECC72);
    cairo_fill(cr);
    cairo_save(cr);
    // The fill used up the path, so the window is laid down again for the clip.
    cairo_rectangle(cr, wx, wy, ww, wh);
    cairo_clip(cr);
    // The callback gets a square as high as the window, centred across it. If the square is wider
    // than the window, its x lies left of wx and the clip trims both sides. The callback must not
    // be empty and must balance its own saves, or the restore below would undo one of those
    // instead of the clip.
    inside(wx + (ww - wh) / 2, wy, wh, wh);
    cairo_restore(cr);
}

// A vase filling a w x h cel: a round body on a narrow foot under a lipped neck, shaded.
void TallVase(cairo_t* cr, double w, double h, uint32_t fill)
{
    const double cx = w / 2;
    // The outline runs down the right side, across the foot and back up the left with the same
    // offsets from cx, so a change to one side needs its mirror on the other.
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
    // The shift halves all three channels at once, and the mask drops the bit each passes to its
    // neighbour: 0xC08040 becomes 0x604020. Adding 0x808080 for the highlight above gives 0xE0C0A0
    // and can't overflow, since a halved channel is at most 0x7F.
    Line(cr, cx - w * 0.4, h * 0.78, cx + w * 0.4, h * 0.78, std::fmax(0.8, w / 24),
         ((fill >> 1) & 0x7F7F7F));
}

// A tool of the shop or the Zen garden.
void Rake(cairo_t* cr, double w, double h)
{
    Line(cr, w * 0.2, h * 0.85, w * 0.7, h * 0.25, std::fmax(1.0, w * 0.07), 0x9A6A30);
    Line(cr, w * 0.52, h * 0.12, w * 0.92, h * 0.42, std::fmax(1.0, w * 0.08), 0x808890);
    for (int i = 0; i < 4; ++i) {
        // The steps of 0.11 across and 0.08 down follow the slope of the head, so all four tines
        // start on it.
        const double x = w * (0.56 + 0.11 * i), y = h * (0.15 + 0.08 * i);
        Line(cr, x, y, x + w * 0.08, y - h * 0.1, std::fmax(0.6, w * 0.04), 0x808890);
    }
}

void Cleaner(cairo_t* cr, double w, double h, uint32_t body)
{
    Box(cr, w * 0.12, h * 0.35, w * 0.62, h * 0.38, body);
    Box(cr, w * 0.7, h * 0.45, w * 0.18, h * 0.28, 0x9098A0);
    // Both radii come from w to keep the wheels round in a box that isn't square.
    for (double x : {0.25, 0.6})
        Blob(cr, w * x, h * 0.78, w * 0.1, w * 0.1, 0x303030);
    Line(cr, w * 0.2, h * 0.35, w * 0.1, h * 0.12, std::fmax(1.0, w * 0.05), 0x606870);
}

void Glove(cairo_t* cr, double w, double h)
{
    RoundedRect(cr, w * 0.25, h * 0.35, w * 0.45, h * 0.5, w * 0.12);
    FillLine(cr, 0xE8D8B0, std::fmax(0.6, w / 30));
    for (int i = 0; i < 4; ++i) {
        // The distance from 1.5 is 1.5, 0.5, 0.5, 1.5, so the two middle fingers start higher, at
        // 0.135 of the height against 0.165. All reach down into the palm.
        RoundedRect(cr, w * (0.25 + 0.115 * i), h * (0.12 + 0.03 * std::abs(i - 1.5)), w * 0.1,
                    h * 0.3, w * 0.05);
        FillLine(cr, 0xE8D8B0, std::fmax(0.6, w / 30));
    }
    RoundedRect(cr, w * 0.62, h * 0.45, w * 0.26, h * 0.12, w * 0.06);
    FillLine(cr, 0xE8D8B0, std::fmax(0.6, w / 30));
    // The cuff is painted last, over the palm's rounded lower end.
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
    // The horn is a triangle opening to the right, its tip laid over the end of the arm.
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
    // The lid overlaps the top of the tank slightly and comes last, so no gap shows between them.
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
    // The arrow points down, or to the right when down is false.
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
    // A plate at least one and a half times as wide as high gets the count field. At 120 x 40 the
    // icon is 36 wide and ends at 39.6, with the field starting at 54; a 40 x 40 plate has no
    // field and centres an icon of 33.6.
    const bool field = w >= 1.5 * h;
    if (field) {
        RoundedRect(cr, w * 0.45, h * 0.3, w * 0.5, h * 0.45, h * 0.1);
        Rgb(cr, 0xF4ECD0);
        cairo_fill(cr);
    }
    // The limit of 0.42 of the width, after a margin of 0.03, stops the icon exactly where the
    // field begins at 0.45.
    const double s = field ? std::fmin(w * 0.42, h * 0.9) : std::fmin(w, h) * 0.84;
    // The icon name becomes a std::string here, so it must not be null.
    Figure(cr, icon, field ? w * 0.03 : (w - s) / 2, (h - s) / 2, s, s);
}

void Sled(cairo_t* cr, double w, double h, uint32_t body, bool front)
{
    cairo_move_to(cr, w * 0.05, h * 0.4);
    cairo_line_to(cr, w * 0.95, h * 0.4);
    // The front piece has its lower right corner rounded away; the other keeps it square.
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
        // The control points lie on opposite sides of the stem, which bends each blade into an S.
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
    // Both curves belong to one path, so the body is stroked without a break where they join.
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
        // With left false the positions are mirrored but the colour order is not, so the first
        // colour moves from 0.25 to 0.75 of the width. The middle gem hangs lower in both cases.
        const double cx = w * (left ? 0.25 + 0.25 * i : 0.75 - 0.25 * i),
                     cy = h * (0.4 + 0.2 * (i % 2)), s = w * 0.14;
        Poly(cr, {cx, cy - s, cx + s, cy, cx, cy + s, cx - s, cy}, colours[i]);
    }
}

void Fossil(cairo_t* cr, double w, double h)
{
    Blob(cr, w * 0.5, h * 0.5, w * 0.42, h * 0.36, 0xB8A888);
    // With no current point, the first cairo_line_to of the loop acts as a move, so the spiral
    // doesn't start with a stray line.
    cairo_new_path(cr);
    // r is both the radius and, times 40, the angle in radians. It runs from 2.4 to about 12,
    // roughly one and a half turns, in straight pieces of 0.8 radians.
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
        // Multiplying by 37 and 61 modulo 100 scatters the specks without a random generator: i =
        // 1 gives (0.37, 0.61), i = 2 gives (0.74, 0.22). The tile thus comes out the same at each
        // drawing.
        const double x = w * ((i * 37) % 100) / 100.0, y = h * ((i * 61) % 100) / 100.0;
        Blob(cr, x, y, w * 0.01, h * 0.015, 0x5A3C20);
    }
    Ellipse(cr, w / 2, h * 0.55, w * 0.36, h * 0.32);
    Rgb(cr, 0x20140A);
    cairo_fill(cr);
    // The trim strip goes on last to cover specks that fall along the top edge.
    cairo_rectangle(cr, 0, 0, w, h * 0.06);
    Rgb(cr, trim);
    cairo_fill(cr);
}

// The top of the achievements page, which lies under the main page's dozi: the dozi's cut edge
// with its roots, the soil with the page's name on a board, and from half its height down the
// hole's tile, so the tiles the page lays under it go on without a seam. The page's first row
// starts at 149, below the board.
void AchievementsTop(cairo_t* cr, double w, double h)
{
    cairo_save(cr);
    // The hole is drawn at half height with the origin moved to the middle, so its trim strip lies
    // right where the soil above ends.
    cairo_translate(cr, 0, h / 2);
    Hole(cr, w, h / 2, 0x3A2412);
    cairo_restore(cr);
    cairo_rectangle(cr, 0, 0, w, h / 2);
    Rgb(cr, 0x6A4A28);
    cairo_fill(cr);
    for (int i = 0; i < 30; ++i) {
        const double x = w * ((i * 37) % 100) / 100.0;
        // The specks reach at most 0.06 + 0.42 x 0.99, about 0.476 of the height, so they stay in
        // the soil above the hole's tile.
        const double y = h * (0.06 + 0.42 * ((i * 61) % 100) / 100.0);
        Blob(cr, x, y, w * 0.01, h * 0.012, 0x5A3C20);
    }
    for (int i = 0; i < 16; ++i) {
        // Root lengths repeat as 0.05, 0.08 and 0.11 of the height, and the lean alternates. They
        // start at 0.03, and the turf painted next, 0.04 deep, hides their upper ends.
        const double x = w * (0.03 + 0.062 * i), drop = h * (0.05 + 0.03 * (i % 3));
        Line(cr, x, h * 0.03, x + w * 0.01 * ((i % 2) ? 1 : -1), h * 0.03 + drop, 1.2, 0xC8B088);
    }
    Box(cr, 0, 0, w, h * 0.04, 0x2F7A22);
    for (int i = 0; i < 48; ++i) {
        // Adding a half centres each of the 48 grass tips in its own slot. Three repeating lengths
        // keep the edge from looking even.
        const double x = w * (i + 0.5) / 48;
        Poly(cr,
             {x - w * 0.008, h * 0.04, x, h * (0.055 + 0.01 * (i % 3)), x + w * 0.008, h * 0.04},
             0x2F7A22);
    }
    const double bx = w * 0.3, by = h * 0.13, bw = w * 0.54, bh = h * 0.2;
    // The posts run from the board's lower edge at 0.33 of the height to 0.43, and the board is
    // painted after them so its outline lies over their tops.
    for (double post : {bx + bw * 0.12, bx + bw * 0.88})
        Box(cr, post - w * 0.01, by + bh, w * 0.02, h * 0.1, 0x5A3A1A);
    Panel(cr, bx, by, bw, bh, 0xA87440);
    cairo_save(cr);
    // Trophy draws from the origin, so the origin moves onto the board. The square box keeps its
    // bowl, stem and foot in proportion.
    cairo_translate(cr, bx + bw * 0.04, by + bh * 0.12);
    Trophy(cr, bh * 0.76, bh * 0.76, 0xF0C030);
    cairo_restore(cr);
    // The text starts 0.8 of the board's height past the left margin, just clear of the trophy's
    // 0.76. The width subtracts both margins, so it ends at 0.96 of the board.
    Word(cr, "Achievements", bx + bw * 0.04 + bh * 0.8, by + bh * 0.1, bw - bw * 0.08 - bh * 0.8,
         bh * 0.8, {1, 0.95, 0.78});
}

} // namespace Bundle::IconParts
