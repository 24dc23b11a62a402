// The credits movie's pictures.
#include "tools/bundle/CreditsMovie.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "tools/bundle/PictureText.h"

namespace Bundle {
namespace {

constexpr int kWidth = 480, kHeight = 320;
constexpr int kFramesPerSecond = 30;
constexpr int kSeconds = 4;
constexpr double kDoziTop = 200;
constexpr int kRows = 5;

double Mix(double a, double b, double t) { return a + (b - a) * t; }

// 0 before `from`, 1 after `to`, eased between.
double Phase(double t, double from, double to)
{
    const double x = std::clamp((t - from) / (to - from), 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

void DrawSky(cairo_t* cr, double t)
{
    const double day = Phase(t, 0.0, 0.8);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kDoziTop);
    cairo_pattern_add_color_stop_rgb(sky, 0, Mix(0.04, 0.36, day), Mix(0.05, 0.62, day),
                                     Mix(0.20, 0.92, day));
    cairo_pattern_add_color_stop_rgb(sky, 1, Mix(0.35, 0.80, day), Mix(0.20, 0.88, day),
                                     Mix(0.30, 0.98, day));
    cairo_set_source(cr, sky);
    cairo_rectangle(cr, 0, 0, kWidth, kDoziTop);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
}

void DrawSun(cairo_t* cr, double t)
{
    const double rise = Phase(t, 0.0, 0.75);
    const double x = 390, y = Mix(kDoziTop + 20, 70, rise), r = 26;
    cairo_set_source_rgb(cr, 1.0, 0.85, 0.25);
    cairo_set_line_width(cr, 4);
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6 + t * 1.5;
        cairo_move_to(cr, x + std::cos(a) * (r + 6), y + std::sin(a) * (r + 6));
        cairo_line_to(cr, x + std::cos(a) * (r + 16), y + std::sin(a) * (r + 16));
    }
    cairo_stroke(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 1.0, 0.93, 0.45);
    cairo_fill(cr);
}

void DrawDozi(cairo_t* cr)
{
    const double row = (kHeight - kDoziTop) / kRows;
    for (int i = 0; i < kRows; ++i) {
        const double shade = i % 2 ? 0.50 : 0.58;
        cairo_set_source_rgb(cr, 0.18, shade, 0.16);
        cairo_rectangle(cr, 0, kDoziTop + i * row, kWidth, row + 1);
        cairo_fill(cr);
    }
}

void DrawSprout(cairo_t* cr, double t)
{
    const double grow = Phase(t, 0.15, 0.65);
    if (grow <= 0)
        return;
    const double baseX = 200, baseY = kDoziTop + 40, height = 70 * grow;
    cairo_set_source_rgb(cr, 0.22, 0.62, 0.18);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, baseX, baseY);
    cairo_curve_to(cr, baseX - 6, baseY - height / 3, baseX + 6, baseY - height * 2 / 3, baseX,
                   baseY - height);
    cairo_stroke(cr);
    const double leaf = 22 * Phase(t, 0.35, 0.7);
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, baseX, baseY - height * 0.7);
        cairo_scale(cr, side, 1);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, leaf * 0.4, -leaf * 0.6, leaf, -leaf * 0.5, leaf * 1.2, -leaf * 0.1);
        cairo_curve_to(cr, leaf * 0.8, leaf * 0.2, leaf * 0.3, leaf * 0.2, 0, 0);
        cairo_restore(cr);
        cairo_set_source_rgb(cr, 0.35, 0.78, 0.25);
        cairo_fill(cr);
    }
}

void DrawThanks(cairo_t* cr, double t)
{
    const double show = Phase(t, 0.5, 0.8);
    if (show <= 0)
        return;
    cairo_push_group(cr);
    DrawFittedText(cr, "Thanks for playing!", 20, 24, 340, 56, 34, 1, Ink{1.0, 0.97, 0.85},
                   Ink{0.25, 0.15, 0.05});
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, show);
}

} // namespace

Writers::MovieFormat CreditsMovieFormat()
{
    Writers::MovieFormat f;
    f.width = kWidth;
    f.height = kHeight;
    f.framesPerSecond = kFramesPerSecond;
    f.frames = kFramesPerSecond * kSeconds;
    return f;
}

void DrawCreditsPicture(int frame, unsigned char* pixels, int stride)
{
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, kWidth, kHeight, stride);
    cairo_t* cr = cairo_create(surface);
    const double t = double(frame) / (CreditsMovieFormat().frames - 1);
    DrawSky(cr, t);
    DrawSun(cr, t);
    DrawDozi(cr);
    DrawSprout(cr, t);
    DrawThanks(cr, t);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
}

bool WriteCreditsMovie(const std::string& path, std::string* error)
{
    return Writers::WriteMovie(path, CreditsMovieFormat(), DrawCreditsPicture, error);
}

} // namespace Bundle
