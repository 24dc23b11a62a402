/*
 * Fits words into a box and draws them through cairo with an outline, or only answers whether they
 * would fit. The fitted path tries sizes from large to small, and at each size the text whole and
 * then split at each space, measuring with the same font setup that later draws it. Text that must
 * fill a box is instead scaled from its measured ink and squeezed across if too wide. Both outline
 * first and fill on top, and both count the outline as part of the size. The font face is loaded
 * once and shared by all calls.
 */
#include "tools/bundle/PictureText.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <mutex>
#include <vector>

namespace Bundle {

namespace {

// The face is read from its file with FreeType rather than looked up by name, so the pictures
// do not depend on the machine's font configuration.
constexpr char kFontFile[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Loads the face on the first call; call_once makes other threads wait for it. A failure is kept
// as well: the answer stays null and loading is not tried again. The library and the FreeType face
// are static because cairo's face goes on using them.
cairo_font_face_t* Face()
{
    static cairo_font_face_t* face = nullptr;
    static std::once_flag once;
    std::call_once(once, [] {
        static FT_Library library = nullptr;
        static FT_Face ftFace = nullptr;
        if (FT_Init_FreeType(&library) == 0 && FT_New_Face(library, kFontFile, 0, &ftFace) == 0)
            face = cairo_ft_font_face_create_for_ft_face(ftFace, 0);
    });
    return face;
}

// Sets both face and size, so it must run before anything is measured or drawn. If the file could
// not be loaded, it falls back to finding the font by name.
void UseFont(cairo_t* cr, double pixels)
{
    if (cairo_font_face_t* face = Face())
        cairo_set_font_face(cr, face);
    else
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, pixels);
}

double Advance(cairo_t* cr, const std::string& line)
{
    cairo_text_extents_t e;
    cairo_text_extents(cr, line.c_str(), &e);
    return e.x_advance;
}

// The text on one line, or its best break onto two (the break that makes the wider line
// narrowest).
std::vector<std::vector<std::string>> Layouts(const std::string& text)
{
    // The whole text comes first, then one split for each space, with that space dropped: "a b c"
    // gives "a b c", "a" / "b c" and "a b" / "c". The choice is left to FindFit.
    std::vector<std::vector<std::string>> layouts = {{text}};
    for (size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', at + 1))
        layouts.push_back({text.substr(0, at), text.substr(at + 1)});
    return layouts;
}

// A size of 0 means that nothing fitted, and lines is then empty.
struct Fit {
    double pixels = 0;
    std::vector<std::string> lines;
};

// The outline takes a twelfth of the size on each side.
Fit FindFit(cairo_t* cr, const std::string& text, double w, double h, double maxPixels, int factor)
{
    // Both the floor and the step grow with factor, which must be above zero for the loop to end:
    // at factor 2 sizes go down by 1 and stop at 14.
    const double smallest = kSmallestTextPixels * factor;
    for (double pixels = maxPixels; pixels >= smallest; pixels -= 0.5 * factor) {
        UseFont(cr, pixels);
        cairo_font_extents_t fe;
        cairo_font_extents(cr, &fe);
        const double pad = pixels / 6;
        // The first layout that fits wins, so a larger size on two lines beats a smaller one on a
        // single line, while at equal size the unbroken text is preferred.
        for (const std::vector<std::string>& lines : Layouts(text)) {
            double widest = 0;
            for (const std::string& line : lines)
                widest = std::max(widest, Advance(cr, line));
            const double tall = fe.ascent + fe.descent + (lines.size() - 1) * fe.height;
            if (widest + pad <= w && tall + pad <= h)
                return {pixels, lines};
        }
    }
    return {};
}

} // namespace

double DrawFittedText(cairo_t* cr, const std::string& text, double x, double y, double w, double h,
                      double maxPixels, int factor, Ink fill, Ink outline)
{
    const Fit fit = FindFit(cr, text, w, h, maxPixels, factor);
    if (fit.pixels <= 0)
        return 0;
    cairo_save(cr);
    UseFont(cr, fit.pixels);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    const double tall = fe.ascent + fe.descent + (fit.lines.size() - 1) * fe.height;
    // Centres the block by the font's line metrics. With h 40, ascent 12, descent 3 and line
    // height 16, two lines are 31 tall, so the first baseline is 4.5 + 12 = 16.5 below y and the
    // second 32.5.
    double baseline = y + (h - tall) / 2 + fe.ascent;
    // All lines go into one path, so every outline is laid down before any fill and cannot cover a
    // neighbouring line's letters.
    cairo_new_path(cr);
    for (const std::string& line : fit.lines) {
        cairo_move_to(cr, x + (w - Advance(cr, line)) / 2, baseline);
        cairo_text_path(cr, line.c_str());
        baseline += fe.height;
    }
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The stroke is centred on the letters' edge, so half its width, a twelfth of the size, shows
    // outside; the fill then covers the inner half.
    cairo_set_line_width(cr, fit.pixels / 6);
    cairo_set_source_rgb(cr, outline.r, outline.g, outline.b);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, fill.r, fill.g, fill.b);
    cairo_fill(cr);
    cairo_restore(cr);
    return fit.pixels;
}

void DrawTextFillingBox(cairo_t* cr, const std::string& text, double x, double y, double w,
                        double h, Ink fill, Ink outline)
{
    cairo_save(cr);
    // Measured large and scaled down: at tiny sizes the metrics are rounded to whole pixels.
    constexpr double kMeasure = 100;
    UseFont(cr, kMeasure);
    cairo_text_extents_t unit;
    cairo_text_extents(cr, text.c_str(), &unit);
    unit.x_bearing /= kMeasure;
    unit.y_bearing /= kMeasure;
    unit.width /= kMeasure;
    unit.height /= kMeasure;
    // Text without ink, such as a space, has nothing to scale and would lead to a division by zero
    // below.
    if (unit.height <= 0 || unit.width <= 0) {
        cairo_restore(cr);
        return;
    }
    // The outline takes a twelfth of the size on each side, as in DrawFittedText.
    const double pixels = h / (unit.height + 1.0 / 6);
    const double pad = pixels / 6;
    // With a unit height of 5/6 and h 24, pixels is 24 and pad 4. A unit width of 1.5 then needs
    // 36 + 4 = 40, so a box 20 wide gives a squeeze of 0.5. Narrow text stays at 1 and is not
    // stretched.
    const double squeeze = std::min(1.0, w / (unit.width * pixels + pad));
    // The origin moves to the box's centre before scaling, so the squeeze pulls in evenly from
    // both sides.
    cairo_translate(cr, x + w / 2, y + h / 2);
    cairo_scale(cr, squeeze, 1);
    UseFont(cr, pixels);
    cairo_new_path(cr);
    // Puts the middle of the ink, not of the advance or the line, on the origin; the bearings say
    // where the ink starts relative to the pen.
    cairo_move_to(cr, -(unit.x_bearing + unit.width / 2) * pixels,
                  -(unit.y_bearing + unit.height / 2) * pixels);
    cairo_text_path(cr, text.c_str());
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, pad);
    cairo_set_source_rgb(cr, outline.r, outline.g, outline.b);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, fill.r, fill.g, fill.b);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Runs the same search as DrawFittedText with h as the largest size. The one-pixel surface exists
// only to give cairo a context to measure with.
bool TextFits(const std::string& text, double w, double h, int factor)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    const bool fits = FindFit(cr, text, w, h, h, factor).pixels > 0;
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return fits;
}

} // namespace Bundle
