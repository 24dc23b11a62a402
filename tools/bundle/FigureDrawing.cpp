/*
 * Builds cairo paths for simple shapes and paints them in flat colours, filling most with one
 * colour and outlining them in a darker shade of it. Ellipse and RoundedRect only add to the
 * current path; the other shapes also paint and so use the path up, together with anything left
 * pending in it. Colour, line width and line cap stay set on the context afterwards. Eyes can also
 * report where it drew, through a per-thread pointer set by NoteEyes.
 */
#include "tools/bundle/FigureDrawing.h"

#include <cmath>

namespace Bundle::Draw {

void Rgb(cairo_t* cr, uint32_t rgb, double alpha)
{
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                          (rgb & 0xFF) / 255.0, alpha);
}

void FillLine(cairo_t* cr, uint32_t fill, double width)
{
    Rgb(cr, fill);
    cairo_fill_preserve(cr);
    // Each channel becomes about 3/8 of itself, a half less an eighth: 0x80 gives 0x40 - 0x10 =
    // 0x30. The masks drop bits shifted in from the channel above, and no channel can borrow, as
    // its half is never below its eighth.
    const uint32_t dark = ((fill >> 1) & 0x7F7F7F) - ((fill >> 3) & 0x1F1F1F);
    Rgb(cr, dark);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Neither radius may be zero: cairo rejects a scale it cannot invert and leaves the context in
    // error.
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // The path keeps its shape after the restore, while a later stroke gets an even width instead
    // of one stretched by rx and ry.
    cairo_restore(cr);
}

void Blob(cairo_t* cr, double cx, double cy, double rx, double ry, uint32_t fill)
{
    Ellipse(cr, cx, cy, rx, ry);
    FillLine(cr, fill);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    r = std::fmin(r, std::fmin(w, h) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void Box(cairo_t* cr, double x, double y, double w, double h, uint32_t fill)
{
    cairo_rectangle(cr, x, y, w, h);
    FillLine(cr, fill);
}

void Poly(cairo_t* cr, std::initializer_list<double> xy, uint32_t fill)
{
    const double* p = xy.begin();
    cairo_move_to(cr, p[0], p[1]);
    // Needs at least one point; an odd number left at the end is ignored.
    for (size_t i = 2; i + 1 < xy.size(); i += 2)
        cairo_line_to(cr, p[i], p[i + 1]);
    cairo_close_path(cr);
    FillLine(cr, fill);
}

namespace {
// Per thread: the generator paints pictures on several threads at once.
thread_local std::vector<EyeMark>* gEyeMarks = nullptr;
} // namespace

// Only the pointer is kept, so the vector must outlive the noting; pass nullptr before it goes.
void NoteEyes(std::vector<EyeMark>* marks) { gEyeMarks = marks; }

void Eyes(cairo_t* cr, double x, double y, double gap, double r, bool closed)
{
    for (double ex : {x, x + gap}) {
        if (gEyeMarks) {
            double dx = ex, dy = y, rx = r, ry = 0;
            cairo_user_to_device(cr, &dx, &dy);
            // Transforming the radius as a distance leaves out translation, and hypot keeps its
            // length under rotation: at scale 2, r = 3 gives 6.
            cairo_user_to_device_distance(cr, &rx, &ry);
            gEyeMarks->push_back({dx, dy, std::hypot(rx, ry)});
        }
        if (closed) {
            cairo_move_to(cr, ex - r, y);
            cairo_curve_to(cr, ex - r / 2, y + r * 0.8, ex + r / 2, y + r * 0.8, ex + r, y);
            Rgb(cr, 0x202020);
            cairo_set_line_width(cr, std::fmax(0.8, r * 0.45));
            cairo_stroke(cr);
        } else {
            Ellipse(cr, ex, y, r, r * 1.2);
            Rgb(cr, 0xFFFFFF);
            cairo_fill_preserve(cr);
            Rgb(cr, 0x202020);
            cairo_set_line_width(cr, 0.6);
            cairo_stroke(cr);
            // The pupil reaches 0.35r + 0.5r = 0.85r to the right, so it stays inside the white.
            Ellipse(cr, ex + r * 0.35, y, r * 0.5, r * 0.6);
            Rgb(cr, 0x101010);
            cairo_fill(cr);
        }
    }
}

void Smile(cairo_t* cr, double x, double y, double w)
{
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + w / 3, y + w / 3, x + 2 * w / 3, y + w / 3, x + w, y);
    Rgb(cr, 0x301010);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

void Leaf(cairo_t* cr, double x, double y, double length, double angle, uint32_t fill)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, length * 0.3, -length * 0.35, length * 0.8, -length * 0.25, length, 0);
    cairo_curve_to(cr, length * 0.8, length * 0.25, length * 0.3, length * 0.35, 0, 0);
    cairo_restore(cr);
    FillLine(cr, fill, 0.8);
}

void Stem(cairo_t* cr, double x0, double y0, double x1, double y1, double width, uint32_t rgb)
{
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0 + 2, (y0 + y1) / 2, x1 - 2, (y0 + y1) / 2, x1, y1);
    Rgb(cr, rgb);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void Cap(cairo_t* cr, double cx, double cy, double rx, double ry, uint32_t fill)
{
    cairo_move_to(cr, cx - rx, cy);
    // The curve rises to 3/4 of its control height, 0.975 ry.
    cairo_curve_to(cr, cx - rx, cy - ry * 1.3, cx + rx, cy - ry * 1.3, cx + rx, cy);
    cairo_close_path(cr);
    FillLine(cr, fill);
}

void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, uint32_t fill)
{
    for (int i = 0; i < 2 * points; ++i) {
        // Starts straight up, since y grows downwards, and alternates outer and inner corners: 5
        // points give 10 corners 36 degrees apart.
        const double a = -M_PI / 2 + i * M_PI / points, r = i % 2 ? inner : outer;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
    FillLine(cr, fill, 0.8);
}

} // namespace Bundle::Draw
