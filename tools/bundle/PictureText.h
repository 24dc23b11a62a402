// Words drawn into the generator's pictures: DejaVu through cairo's text, fitted to a box.
#pragma once

#include <cairo.h>

#include <string>

namespace Bundle {

struct Ink {
    double r, g, b;
};

// Draws text centred in the box (x, y, w, h), on one line or broken at a space onto two, at the
// largest size up to maxPixels that fits, with an outline; answers the size used, or 0 (and
// draws nothing) when not even the smallest legible size at the layout factor fits.
double DrawFittedText(cairo_t* cr, const std::string& text, double x, double y, double w, double h,
                      double maxPixels, int factor, Ink fill, Ink outline);

// Draws a short text (a digit, a sign) on one line as tall as the box by its ink rather than by
// the font's line height, squeezed across where it would be wider than the box, with an outline.
void DrawTextFillingBox(cairo_t* cr, const std::string& text, double x, double y, double w,
                        double h, Ink fill, Ink outline);

// The smallest text size the pictures use, in pixels at 480x320.
constexpr double kSmallestTextPixels = 7;

// True when text fits the box at some legible size (as DrawFittedText would draw it).
bool TextFits(const std::string& text, double w, double h, int factor);

} // namespace Bundle
