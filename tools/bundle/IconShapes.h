// The shapes the small pictures are built from: other painters' figures fitted in a box,
// panels, lines and words, symbols, graves, the paper packet, the shop's and the Zen garden's
// tools, and the goodies of the achievements hole.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>

#include "tools/bundle/FigureDrawing.h"
#include "tools/bundle/PictureText.h"

namespace Bundle::IconParts {

using namespace Draw;

// Where the quick-play frame's window lies, at 480x320: the game draws each thumbnail at this
// corner of its frame, and the thumbnails are this size.
constexpr double kThumbX = 14, kThumbY = 12, kThumbWidth = 120, kThumbHeight = 90;

std::string PlantName(int seed);
std::string ZombieName(int type);
void Figure(cairo_t* cr, const std::string& name, double x, double y, double w, double h,
            double alpha = 1);
void Panel(cairo_t* cr, double x, double y, double w, double h, uint32_t fill);
void Line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, uint32_t rgb,
          double alpha = 1);
void Word(cairo_t* cr, const char* text, double x, double y, double w, double h, Ink fill,
          Ink outline = {0.15, 0.1, 0.05});
void NoSign(cairo_t* cr, double cx, double cy, double r);
void Snowflake(cairo_t* cr, double cx, double cy, double r);
void MoneyBag(cairo_t* cr, double w, double h);
void WateringCan(cairo_t* cr, double w, double h, uint32_t metal);
void Shovel(cairo_t* cr, double w, double h);
void Trophy(cairo_t* cr, double w, double h, uint32_t gold);
void Padlock(cairo_t* cr, double w, double h, bool open);
void Grave(cairo_t* cr, double x, double y, double w, double h, uint32_t stone);
void Mound(cairo_t* cr, double x, double y, double w, double h);
void GraveLook(cairo_t* cr, int look, double w, double h, uint32_t stone);
void Packet(cairo_t* cr, double w, double h,
            const std::function<void(double, double, double, double)>& inside);
void TallVase(cairo_t* cr, double w, double h, uint32_t fill);
void Rake(cairo_t* cr, double w, double h);
void Cleaner(cairo_t* cr, double w, double h, uint32_t body);
void Glove(cairo_t* cr, double w, double h);
void Wheelbarrow(cairo_t* cr, double w, double h);
void FertilizerBag(cairo_t* cr, double w, double h);
void BugSpray(cairo_t* cr, double w, double h);
void Phonograph(cairo_t* cr, double w, double h);
void FishTank(cairo_t* cr, double w, double h);
void Mushroom(cairo_t* cr, double w, double h);
void Arrow(cairo_t* cr, double w, double h, bool down, uint32_t fill);
void Bank(cairo_t* cr, double w, double h, const char* icon);
void Sled(cairo_t* cr, double w, double h, uint32_t body, bool front);
void Seaweed(cairo_t* cr, double w, double h, double alpha);
void Worm(cairo_t* cr, double w, double h, uint32_t body);
void Gems(cairo_t* cr, double w, double h, bool left);
void Fossil(cairo_t* cr, double w, double h);
void Pipe(cairo_t* cr, double w, double h);
void Hole(cairo_t* cr, double w, double h, uint32_t trim);
void AchievementsTop(cairo_t* cr, double w, double h);

} // namespace Bundle::IconParts
