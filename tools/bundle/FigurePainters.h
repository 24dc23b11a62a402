// The figure painters' parts, each in its own file; FigurePictures.cpp tells them the names.
#pragma once

#include <cairo.h>

#include <string>

namespace Bundle {

// A plant of the animation file `file` in a 48 x 48 box: asleep with closed eyes, or worn
// (damage 1 and 2).
bool PaintPlantFigure(cairo_t* cr, const std::string& file, bool sleeping, int damage);

// A whole zombie of the animation file `file` filling a w x h box, its feet at the bottom.
bool PaintZombieFigure(cairo_t* cr, const std::string& file, double w, double h);

// The plain zombie whole, bare-headed, filling a w x h box, its feet at the bottom.
void PaintPlainZombie(cairo_t* cr, double w, double h);

// A part of the plain zombie (the name after "IMAGE_REANIM_ZOMBIE_") filling w x h.
bool PaintZombiePart(cairo_t* cr, const std::string& part, double w, double h);

// A projectile, pickup or effect particle by its resource name, filling w x h.
bool PaintThing(cairo_t* cr, const std::string& name, double w, double h);

} // namespace Bundle
