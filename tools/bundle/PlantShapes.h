// The shapes several plants share, each drawn in the plant's 48 x 48 box, which stands at its
// bottom centre and faces right.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "tools/bundle/FigureLayers.h"

namespace Bundle::PlantShapes {

constexpr double kPlantBoxSide = 48;
constexpr uint32_t kLeaf = 0x3C9A2E, kStem = 0x2E7D22, kPea = 0x6CC644;

struct Look {
    bool sleeping = false;
    int damage = 0; // 0 intact, 1 and 2 its worn stages
    PlantPiece piece = PlantPiece::Whole;
};

// Whether the picture being drawn holds `piece`: a whole plant and a shooter's halves (cut at
// its neck afterwards) hold every piece.
bool Draws(const Look& look, PlantPiece piece);
void GroundLeaves(cairo_t* cr, uint32_t fill = kLeaf);
// A pea-shooter's head: a round head with a barrel to the right, `color` its skin.
void PeaHead(cairo_t* cr, double cx, double cy, double r, uint32_t color);
void PeaStem(cairo_t* cr, double topX, double topY);
void Shooter(cairo_t* cr, uint32_t color);
// A mushroom: a stalk with a face under a cap; closed eyes while it sleeps.
void Mushroom(cairo_t* cr, const Look& look, double capW, double capH, uint32_t cap,
              uint32_t stalk = 0xF0E6C8, double height = 20);
void Petals(cairo_t* cr, double cx, double cy, double r, int n, uint32_t color);
void SunflowerFace(cairo_t* cr, double cx, double cy, double r);
void Sunflower(cairo_t* cr, double cx, double cy, double r);
// The chomper's head and upper jaw, its mouth open to the right; the inside of the mouth
// shows as the lower jaw drops.
void ChomperHead(cairo_t* cr);
// Its lower jaw, hinged at (20, 22), teeth up.
void ChomperJaw(cairo_t* cr);
// The cracks of a worn shell in the box (x, top, w, h): one for the first stage; more, and a
// chewed patch on the side the zombies bite, for the second.
void Cracks(cairo_t* cr, double x, double top, double w, double h, int damage, uint32_t inside);
void Nut(cairo_t* cr, double w, double h, const Look& look);
// A lobber: its head `body`, and the catapult arm holding its load high at the back (a melon
// striped; without `ammo`, a kernel-pult's kernel, or its butter as its second load).
void Pult(cairo_t* cr, const Look& look, uint32_t body, uint32_t ammo, bool melon);

} // namespace Bundle::PlantShapes
