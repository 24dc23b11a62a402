// The figure painters' parts, each in its own file; FigurePictures.cpp tells them the names.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "tools/bundle/FigureLayers.h"

namespace Bundle {

// A standing mower's picture (IMAGE_CACHED_MOWER_N) is kMowerFrame wide at 480x320 and stands
// where the seed bank covers its left part: the mower fills only its right kMowerWidth, up to
// the first column's plants, and the mower setting off is drawn as wide in the same place.
constexpr double kMowerFrame = 40, kMowerWidth = 26;

// A plant of the animation file `file` in a 48 x 48 box: asleep with closed eyes, or worn
// (damage 1 and 2); whole, or one piece of it; lit (its glow twin) or not.
bool PaintPlantFigure(cairo_t* cr, const std::string& file, bool sleeping, int damage,
                      PlantPiece piece = PlantPiece::Whole, bool lit = false);

// The box, in the plant's box, that a blink's lids over the eyes of a plant of `file` fill;
// false for a plant that shows no eyes. The lids' pictures (the pieces HalfShutLids and
// ShutLids) are this box's size.
bool PlantLidsBox(const std::string& file, int* x, int* y, int* width, int* height);

// A whole zombie of the animation file `file` filling a w x h box, its feet at the bottom, with
// the things it carries (withLooks) or its body alone.
bool PaintZombieFigure(cairo_t* cr, const std::string& file, double w, double h,
                       bool withLooks = true);

// The things a zombie of `file` carries and the worn looks the game lays over it, each a layer
// on the track the game hides or swaps: its picture at rest ("IMAGE_BLANK" for a worn look,
// empty until the game swaps it in) and its box in the figure's box.
struct ZombieLookLayer {
    std::string track, image;
    double x, y, w, h;
    bool atRest;  // carried: over the pieces; a worn look lies under them
    bool withArm; // held in the front hand
};
std::vector<ZombieLookLayer> ZombieLookLayers(const std::string& file);
// A look's picture by its name: its size, and the picture filling it.
bool ZombieLookSize(const std::string& image, int* width, int* height);
bool PaintZombieLook(cairo_t* cr, const std::string& image);

// The pieces of a whole zombie the game hides or swaps on its own tracks: its head, and its
// front arm's upper part (the stump its loss leaves) and lower part with the hand. The body is
// the figure without them.
enum class ZombiePiece { Whole, Body, Head, RedEyedHead, UpperArm, LowerArm, Stump };

// The pieces a figure is cut into, for its body: bits of kCutHead, kCutUpperArm, kCutLowerArm.
constexpr unsigned kCutHead = 1, kCutUpperArm = 2, kCutLowerArm = 4;

struct PieceBox {
    int x = 0, y = 0, w = 0, h = 0; // in the figure's w x h box, screen units of 480 x 320
    double jointX = 0, jointY = 0;  // the neck or the shoulder
};

// Where a whole zombie of `file` in a w x h box has its head and its front arm's parts; false
// for a file drawn as one picture only.
bool ZombiePieceBoxes(const std::string& file, double w, double h, PieceBox* head,
                      PieceBox* upperArm, PieceBox* lowerArm);

// A piece of the whole zombie of `file` (its box w x h), filling the piece's own picture; the
// body without the pieces `cuts` names; worn (1, 2) where the figure shows wear.
void PaintZombiePiece(cairo_t* cr, const std::string& file, double w, double h, ZombiePiece piece,
                      unsigned cuts, int wear = 0);

// The plain zombie whole, bare-headed, filling a w x h box, its feet at the bottom.
void PaintPlainZombie(cairo_t* cr, double w, double h);

// A part of the plain zombie (the name after "IMAGE_REANIM_ZOMBIE_") filling w x h.
bool PaintZombiePart(cairo_t* cr, const std::string& part, double w, double h);

// A projectile, pickup or effect particle by its resource name, filling w x h.
bool PaintThing(cairo_t* cr, const std::string& name, double w, double h);

} // namespace Bundle
