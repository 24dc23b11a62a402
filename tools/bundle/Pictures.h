// The pictures the generator draws for named resources with cairo. Each painter claims the
// names it knows; a name no painter claims keeps the placeholder (its colour and its label).
#pragma once

#include <cairo.h>

#include <functional>
#include <string>

namespace Bundle {

// One picture to draw: its resource name (as in the resource list, "IMAGE_..."), its size in
// pixels and the layout factor (1 at 480x320, 2 at 960x640).
struct PictureRequest {
    const std::string& name;
    double width, height;
    int factor;
};

// The seed packets' strip: one cel per seed type, in this grid.
constexpr int kSeedPacketColumns = 8;
constexpr int kSeedPacketRows = 7;
// The game lays the cost tab over a packet's lower right from this far across and down it (a
// fraction of its width: the packet is 54 wide).
constexpr double kSeedPacketTabLeft = 29.0 / 54, kSeedPacketTabTop = 18.0 / 54;

// Draws the picture into cr (origin at the picture's top left, clipped to it, on a transparent
// ground) and answers true, or answers false and leaves it to the next painter.
using Painter = bool (*)(cairo_t* cr, const PictureRequest& request);

// The painters, each in its own file: figures (plants, zombies, projectiles, pickups and
// effects), screens (backgrounds, buttons, signs, dialogs, logos), icons (achievements,
// thumbnails, banks, meters, locks, notes, tools) and effects (particles, glows, craters,
// explosions, ice, water).
bool PaintFigure(cairo_t* cr, const PictureRequest& request);
bool PaintScreenPicture(cairo_t* cr, const PictureRequest& request);
bool PaintIcon(cairo_t* cr, const PictureRequest& request);
bool PaintEffect(cairo_t* cr, const PictureRequest& request);

// A cached zombie picture's size at 480x320: from the place the almanac's window and the zombie
// packets draw it to the window's lower right, so that the whole zombie stands in the middle of
// the window. False for other names.
bool CachedZombieSize(const std::string& name, int* width, int* height);

// The zombie of a cached zombie picture (IMAGE_CACHED_ZOMBIE_NN) fitted into the box (x, y, w, h),
// standing on its bottom, for a picture that shows it in a box of its own; false for other names.
bool PaintCachedZombieIn(cairo_t* cr, const std::string& name, double x, double y, double w,
                         double h);

// The achievement icons' side at 480x320: the achievements page's row and the award screen's
// row leave it room left of the title, with a margin above and below.
constexpr int kAchievementIconSize = 64;

// Paints each cel of the grid the game reads the picture `name` in (its whole w x h when it
// has none), clipped to the cel, with its column and row.
void EachCel(cairo_t* cr, const std::string& name, double w, double h,
             const std::function<void(int col, int row, double cw, double ch)>& paint);

// Tries every painter in turn; true when one drew the picture.
bool PaintPicture(cairo_t* cr, const PictureRequest& request);

} // namespace Bundle
