// Small cairo helpers the figure painters share: filled, outlined shapes in flat colours,
// faces and leaves.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace Bundle::Draw {

void Rgb(cairo_t* cr, uint32_t rgb, double alpha = 1.0);
// Fills the current path in `fill` and outlines it in a darker shade of it.
void FillLine(cairo_t* cr, uint32_t fill, double width = 1.0);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void Blob(cairo_t* cr, double cx, double cy, double rx, double ry, uint32_t fill);
void Box(cairo_t* cr, double x, double y, double w, double h, uint32_t fill);
// The path of a rectangle with corners rounded by r (no more than half its shorter side).
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// A polygon through the points x0, y0, x1, y1, ...
void Poly(cairo_t* cr, std::initializer_list<double> xy, uint32_t fill);
// Two eyes looking right (open) or shut lines (closed), r their radius.
void Eyes(cairo_t* cr, double x, double y, double gap, double r, bool closed);
// An eye Eyes drew: its middle and radius on the surface's pixels.
struct EyeMark {
    double x, y, r;
};
// While `marks` is set, Eyes on this thread notes every eye it draws there; nullptr stops it.
void NoteEyes(std::vector<EyeMark>* marks);
void Smile(cairo_t* cr, double x, double y, double w);
void Leaf(cairo_t* cr, double x, double y, double length, double angle, uint32_t fill);
void Stem(cairo_t* cr, double x0, double y0, double x1, double y1, double width, uint32_t rgb);
// A dome over (cx, cy), rx wide each way and about ry high.
void Cap(cairo_t* cr, double cx, double cy, double rx, double ry, uint32_t fill);
// A star of `points` points.
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, uint32_t fill);

} // namespace Bundle::Draw
