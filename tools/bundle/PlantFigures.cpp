// The plants, each in a 48 x 48 box standing at its bottom centre and facing right (the
// zombies come from the right): a shape, a colour and what its name says.
#include "tools/bundle/FigurePainters.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>

#include "tools/bundle/FigureDrawing.h"
#include "tools/bundle/PlantShapes.h"

namespace Bundle {

namespace {

using namespace Draw;
using namespace PlantShapes;

using Painter = std::function<void(cairo_t*, const Look&)>;

// Looked up by PaintPlantFigure with the picture's file name, so a key must match that name
// exactly; a name without an entry makes PaintPlantFigure answer false. Every entry draws in the
// plant's own box units and relies on its caller for the scale, the clip and the lit look.
const std::map<std::string, Painter>& Painters()
{
    // Built at the first call and kept for the program's life, so references and iterators into it
    // stay valid, and it does not depend on the order in which other files' globals are set up.
    static const std::map<std::string, Painter> painters = {
        {"peashootersingle", [](cairo_t* cr, const Look&) { Shooter(cr, kPea); }},
        {"peashooter",
         [](cairo_t* cr, const Look&) {
             // The repeater: two barrels and a frown.
             Shooter(cr, 0x4EA83A);
             Box(cr, 29, 8, 8, 5, 0x4EA83A);
             Rgb(cr, 0x102010);
             cairo_set_line_width(cr, 1.4);
             cairo_move_to(cr, 15, 10);
             cairo_line_to(cr, 24, 12);
             cairo_stroke(cr);
         }},
        {"snowpea",
         [](cairo_t* cr, const Look&) {
             Shooter(cr, 0x8ED8F8);
             Star(cr, 14, 8, 4, 1.5, 6, 0xFFFFFF);
         }},
        {"gatlingpea",
         [](cairo_t* cr, const Look&) {
             Shooter(cr, 0x3C8C2A);
             Box(cr, 28, 14, 14, 8, 0x505050);
             Cap(cr, 20, 12, 10, 6, 0x2A5A1E); // the helmet
         }},
        {"threepeater",
         [](cairo_t* cr, const Look& l) {
             // The stems go first so that the heads cover their upper ends when the whole plant is
             // drawn in one pass: the one ending at (12, 14) lies under the head at (12, 12), the
             // one ending at (30, 36) under the head at (28, 34).
             if (Draws(l, PlantPiece::Base)) {
                 Stem(cr, 24, 46, 24, 24, 3, kStem);
                 Stem(cr, 24, 30, 12, 14, 2, kStem);
                 Stem(cr, 24, 30, 30, 36, 2, kStem);
                 GroundLeaves(cr);
             }
             if (Draws(l, PlantPiece::FirstHead))
                 PeaHead(cr, 12, 12, 6.5, kPea);
             if (Draws(l, PlantPiece::SecondHead))
                 PeaHead(cr, 22, 24, 6.5, kPea);
             if (Draws(l, PlantPiece::ThirdHead))
                 PeaHead(cr, 28, 34, 6, kPea);
         }},
        {"splitpea",
         [](cairo_t* cr, const Look&) {
             PeaStem(cr, 24, 22);
             PeaHead(cr, 27, 18, 8, 0x9AD64A);
             // A second head shooting backwards.
             cairo_save(cr);
             // Shift and flip together send x to 42 - x, so the head given at 27 lands at 15 and
             // faces left. The shift has to come before the flip: the other way round it would be
             // mirrored too and carry the head off the box.
             cairo_translate(cr, 42, 0);
             cairo_scale(cr, -1, 1);
             PeaHead(cr, 27, 24, 6, 0x9AD64A);
             cairo_restore(cr);
         }},
        {"sunflower",
         [](cairo_t* cr, const Look& l) {
             if (Draws(l, PlantPiece::Base)) {
                 Stem(cr, 24, 46, 24, 24, 3, kStem);
                 GroundLeaves(cr);
             }
             // Petals before the face, about the same centre, so that the face covers their inner
             // ends.
             if (Draws(l, PlantPiece::Petals))
                 Petals(cr, 24, 17, 10, 12, 0xFFD21E);
             if (Draws(l, PlantPiece::Face))
                 SunflowerFace(cr, 24, 17, 10);
         }},
        {"twinsunflower",
         [](cairo_t* cr, const Look& l) {
             // The stems up to the necks; the heads with the tops of their necks nod there.
             if (Draws(l, PlantPiece::Base)) {
                 Stem(cr, 24, 46, 14, 24, 3, kStem);
                 Stem(cr, 24, 46, 34, 24, 3, kStem);
                 GroundLeaves(cr);
             }
             for (const auto& [x, piece] :
                  {std::pair{13.0, PlantPiece::FirstHead}, std::pair{35.0, PlantPiece::SecondHead}})
                 if (Draws(l, piece)) {
                     // The neck's lower end leans one unit towards the middle, to meet the stem
                     // the base leaves at y 24: the head at 13 starts from 14, the head at 35 from
                     // 34. Moving either the stems or the heads means moving both.
                     Stem(cr, x + (x < 24 ? 1 : -1) * 1.0, 24, x, 16, 3, kStem);
                     Sunflower(cr, x, 15, 7.5);
                 }
         }},
        {"marigold",
         [](cairo_t* cr, const Look&) {
             Stem(cr, 24, 46, 24, 30, 3, kStem);
             GroundLeaves(cr);
             // The wide darker ring goes down first, the small bright one over it and the centre
             // last; another order would hide the inner ring.
             Petals(cr, 24, 24, 9, 16, 0xF08A1A);
             Petals(cr, 24, 24, 6, 10, 0xFFB040);
             Blob(cr, 24, 24, 5, 5, 0xE0C040);
             Eyes(cr, 22, 23, 4, 1.4, false);
         }},
        {"wallnut", [](cairo_t* cr, const Look& l) { Nut(cr, 34, 40, l); }},
        {"tallnut",
         [](cairo_t* cr, const Look& l) {
             Nut(cr, 30, 47, l);
             Rgb(cr, 0x7A5224);
             cairo_set_line_width(cr, 1);
             cairo_move_to(cr, 14, 30);
             cairo_line_to(cr, 34, 30);
             cairo_stroke(cr);
         }},
        {"garlic",
         [](cairo_t* cr, const Look& l) {
             // Drawn before the bulb, whose top is at 33 - 13 = 20, so that in the whole plant the
             // bulb hides the sprout's foot at y 26.
             if (Draws(l, PlantPiece::Sprout)) {
                 // The sprout it loses at its last look: a white shoot with a green tip, its
                 // foot open where it grows out of the bulb.
                 cairo_move_to(cr, 19.5, 26);
                 cairo_line_to(cr, 24, 7);
                 cairo_line_to(cr, 28.5, 26);
                 Rgb(cr, 0xF2EEE0);
                 // A fill closes an open path by itself while a stroke does not, so the shoot is
                 // filled whole but gets no line across its foot. The path has to be preserved
                 // here or the stroke below would find nothing to draw.
                 cairo_fill_preserve(cr);
                 Rgb(cr, 0x6A6860);
                 cairo_set_line_width(cr, 1);
                 cairo_stroke(cr);
                 Poly(cr, {22.6, 12, 24, 7, 25.4, 12}, 0x8AC04A);
             }
             // Everything from here on belongs to the bulb, so a request for the sprout alone ends
             // here.
             if (!Draws(l, PlantPiece::Base))
                 return;
             Blob(cr, 24, 33, 14, 13, 0xF2EEE0);
             Rgb(cr, 0xC8C0A8);
             cairo_set_line_width(cr, 0.8);
             for (double x : {17.0, 24.0, 31.0}) {
                 // Each move starts a separate line, so the three ribs share one path and one
                 // stroke without being joined to each other.
                 cairo_move_to(cr, x, 22);
                 cairo_curve_to(cr, x - 2, 30, x - 2, 38, x, 45);
             }
             cairo_stroke(cr);
             Eyes(cr, 22, 32, 7, 2.2, l.damage == 2);
             if (l.damage > 0) {
                 Rgb(cr, 0x806040);
                 cairo_move_to(cr, 14, 28);
                 cairo_line_to(cr, 19, 34);
                 cairo_stroke(cr);
             }
         }},
        {"lilypad",
         [](cairo_t* cr, const Look& l) {
             if (Draws(l, PlantPiece::Base)) {
                 Blob(cr, 24, 40, 21, 6, 0x4CB04A);
                 // The notch in the pad: a darker wedge with its point at the pad's centre and its
                 // wide end at the back edge, y 34.
                 Poly(cr, {24, 40, 20, 34, 28, 34}, 0x3A8A38);
                 Eyes(cr, 15, 41, 10, 1.6, false);
             }
             if (Draws(l, PlantPiece::Flower)) {
                 // A bud on a short stalk at the back of the pad.
                 Stem(cr, 35, 38, 36, 31, 1.5, kStem);
                 Poly(cr, {32.5, 32, 36, 24, 39.5, 32}, 0xF0A0C8);
                 Poly(cr, {34.5, 32, 36, 27, 37.5, 32}, 0xFFD8EC);
             }
         }},
        {"pot",
         [](cairo_t* cr, const Look& l) {
             if (Draws(l, PlantPiece::Base))
                 Poly(cr, {10, 26, 38, 26, 34, 46, 14, 46}, 0xC06A3A);
             if (Draws(l, PlantPiece::Soil)) {
                 // Its rim and the soil, dark once watered.
                 Box(cr, 8, 22, 32, 6, 0xD07A48);
                 // The damage level stands for wetness here: 0 is dry soil, anything above it the
                 // dark colour.
                 Blob(cr, 24, 24, 14, 2, l.damage > 0 ? 0x2A1A0C : 0x5A3A20);
             }
         }},
        {"pumpkin",
         [](cairo_t* cr, const Look& l) {
             Blob(cr, 24, 33, 23, 14, 0xF08A1A);
             for (double x : {15.0, 33.0})
                 Blob(cr, x, 33, 6, 13, 0xE07A10);
             Poly(cr, {12, 28, 18, 24, 18, 31}, 0x402000);
             Poly(cr, {30, 24, 36, 28, 30, 31}, 0x402000);
             Stem(cr, 24, 20, 26, 14, 3, kStem);
             if (l.damage > 0)
                 Cracks(cr, 1, 19, 46, 28, l.damage, 0xF8D080);
         }},
        {"torchwood",
         [](cairo_t* cr, const Look&) {
             Box(cr, 12, 18, 24, 28, 0x8A5A2A);
             Poly(cr, {12, 20, 16, 4, 21, 12, 25, 0, 29, 12, 33, 5, 36, 20}, 0xFF8A10);
             Blob(cr, 24, 14, 6, 5, 0xFFE040);
             Eyes(cr, 20, 28, 8, 2.2, false);
             Smile(cr, 19, 36, 10);
         }},
        {"plantern",
         [](cairo_t* cr, const Look&) {
             Stem(cr, 24, 46, 24, 34, 3, kStem);
             GroundLeaves(cr);
             cairo_pattern_t* glow = cairo_pattern_create_radial(24, 22, 2, 24, 22, 16);
             cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 0.6, 0.9);
             cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.9, 0.3, 0);
             cairo_set_source(cr, glow);
             // Paint covers the whole clip, but a gradient carries its last stop on outwards, and
             // that stop has no opacity, so nothing shows beyond 16 units from the centre.
             cairo_paint(cr);
             // The context holds its own reference to its source, so the pattern can be let go as
             // soon as it is set and used.
             cairo_pattern_destroy(glow);
             Blob(cr, 24, 22, 11, 12, 0xFFD24A);
             Box(cr, 18, 8, 12, 4, 0x3A7A2A);
             Eyes(cr, 21, 22, 6, 2, false);
         }},
        {"caltrop",
         [](cairo_t* cr, const Look&) {
             Blob(cr, 24, 42, 20, 4, 0x5A8A3A);
             for (int i = 0; i < 6; ++i) {
                 // The six spikes stand at 8, 14.4 and so on to 40; with their half width of 2.5
                 // they span 5.5 to 42.5, inside the mound's 4 to 44.
                 const double x = 8 + 6.4 * i;
                 Poly(cr, {x - 2.5, 40, x, 30, x + 2.5, 40}, 0xD8D8C0);
             }
         }},
        {"spikerock",
         [](cairo_t* cr, const Look& l) {
             // Three small spikes on the rock, and the two big ones it loses as it wears.
             if (Draws(l, PlantPiece::Base)) {
                 Blob(cr, 24, 40, 22, 7, 0x6A6A78);
                 for (double x : {8.0, 24.0, 40.0})
                     Poly(cr, {x - 3.5, 38, x, 24, x + 3.5, 38}, 0x9A9AA8);
                 Eyes(cr, 19, 40, 10, 1.6, false);
             }
             // Each big spike is a piece of its own, apart from the base, so that a worn rock can
             // be shown with one or both of them left out.
             for (const auto& [x, piece] :
                  {std::pair{16.0, PlantPiece::Spike2}, std::pair{32.0, PlantPiece::Spike3}})
                 if (Draws(l, piece))
                     Poly(cr, {x - 4.5, 38, x, 14, x + 4.5, 38}, 0xB0B0C0);
         }},
        {"cherrybomb",
         [](cairo_t* cr, const Look& l) {
             if (Draws(l, PlantPiece::Base)) {
                 Stem(cr, 16, 28, 26, 8, 2, kStem);
                 Stem(cr, 32, 28, 26, 8, 2, kStem);
                 Leaf(cr, 26, 8, 9, -0.4, kLeaf);
             }
             // The fruits come after the stems and hide their lower ends: the stems stop at y 28,
             // while a fruit reaches up to 35 - 10 = 25.
             for (const auto& [x, piece] :
                  {std::pair{15.0, PlantPiece::LeftFruit}, std::pair{33.0, PlantPiece::RightFruit}})
                 if (Draws(l, piece)) {
                     Blob(cr, x, 35, 10, 10, 0xD41E1E);
                     Blob(cr, x - 4, 30, 2.5, 1.8, 0xF08080);
                     Eyes(cr, x - 4, 33, 7, 1.8, false);
                 }
         }},
        {"jalapeno",
         [](cairo_t* cr, const Look&) {
             cairo_move_to(cr, 20, 10);
             cairo_curve_to(cr, 34, 12, 32, 34, 24, 46);
             cairo_curve_to(cr, 18, 34, 12, 20, 20, 10);
             FillLine(cr, 0xE0201A);
             Stem(cr, 20, 10, 22, 4, 3, kStem);
             Eyes(cr, 20, 20, 6, 1.8, false);
             Rgb(cr, 0x401010);
             cairo_set_line_width(cr, 1.2);
             cairo_move_to(cr, 18, 16);
             cairo_line_to(cr, 22, 18);
             cairo_stroke(cr);
         }},
        {"imitater",
         [](cairo_t* cr, const Look&) {
             Stem(cr, 24, 46, 24, 26, 3, 0x808080);
             Leaf(cr, 24, 45, 14, M_PI + 0.3, 0xA0A0A0);
             Leaf(cr, 24, 45, 14, -0.3, 0xA0A0A0);
             Blob(cr, 24, 18, 12, 12, 0xC8C8C8);
             // A question mark: what it will copy.
             cairo_arc(cr, 24, 14, 4, M_PI, 2.3 * M_PI);
             // The arc sets off at the left, (20, 14), runs over the top and stops 54 degrees past
             // the right, at about (26.4, 17.2). This line takes the hook from there down to y 21,
             // just above the dot.
             cairo_line_to(cr, 24, 21);
             Rgb(cr, 0x404040);
             cairo_set_line_width(cr, 2);
             cairo_stroke(cr);
             Blob(cr, 24, 25, 1.2, 1.2, 0x404040);
         }},
        {"squash",
         [](cairo_t* cr, const Look&) {
             cairo_move_to(cr, 8, 46);
             cairo_curve_to(cr, 4, 20, 14, 8, 24, 8);
             cairo_curve_to(cr, 34, 8, 44, 20, 40, 46);
             // Closes the flat bottom from (40, 46) back to (8, 46), so that an outline runs along
             // it as well.
             cairo_close_path(cr);
             FillLine(cr, 0x9AC03A);
             Stem(cr, 24, 8, 26, 3, 3, kStem);
             Eyes(cr, 18, 24, 10, 2.6, false);
             Rgb(cr, 0x203010);
             cairo_set_line_width(cr, 1.6);
             cairo_move_to(cr, 13, 18);
             cairo_line_to(cr, 21, 21);
             cairo_move_to(cr, 35, 18);
             cairo_line_to(cr, 27, 21);
             cairo_stroke(cr);
         }},
        {"chomper",
         [](cairo_t* cr, const Look& l) {
             if (Draws(l, PlantPiece::Base)) {
                 Stem(cr, 22, 46, 18, 27, 3, kStem);
                 GroundLeaves(cr);
             }
             if (Draws(l, PlantPiece::Face))
                 ChomperHead(cr);
             if (Draws(l, PlantPiece::Jaw))
                 ChomperJaw(cr);
         }},
        {"potatomine",
         [](cairo_t* cr, const Look& l) {
             if (Draws(l, PlantPiece::Base)) {
                 Blob(cr, 24, 38, 15, 9, 0xC89A5A);
                 Stem(cr, 24, 30, 24, 20, 1.5, 0x606060);
                 Blob(cr, 24, 19, 2.5, 2.5, 0x802018);
                 Eyes(cr, 19, 37, 9, 2, false);
             }
             // Compared directly instead of through Draws: the buried look replaces the grown
             // plant and is not a part of it, so drawing the whole plant must leave it out.
             if (l.piece == PlantPiece::Buried) {
                 // Still arming: the top of the potato and its fuse above a mound of earth.
                 Blob(cr, 24, 44, 9, 4, 0xC89A5A);
                 Stem(cr, 24, 42, 24, 34, 1.5, 0x606060);
                 Blob(cr, 24, 33, 2, 2, 0x602018);
                 // The mound goes over the potato and hides its lower half, which is what makes it
                 // look buried; the lighter crumbs go on top of that.
                 Blob(cr, 24, 46, 16, 4, 0x6A4A2A);
                 for (double x : {14.0, 21.0, 30.0, 35.0})
                     Blob(cr, x, 44.5, 2, 1.5, 0x8A6A4A);
             }
             if (Draws(l, PlantPiece::Light)) {
                 // Centred on the fuse's tip at (24, 19), which the base draws; if the tip moves,
                 // the gradient and the disc below have to move with it.
                 cairo_pattern_t* glow = cairo_pattern_create_radial(24, 19, 1, 24, 19, 7);
                 cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.5, 0.4, 1);
                 cairo_pattern_add_color_stop_rgba(glow, 0.4, 1, 0.15, 0.1, 0.8);
                 cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.1, 0.1, 0);
                 cairo_set_source(cr, glow);
                 // The disc has the gradient's outer radius, where the opacity has fallen to
                 // nothing, so its rim does not show.
                 cairo_arc(cr, 24, 19, 7, 0, 2 * M_PI);
                 cairo_fill(cr);
                 cairo_pattern_destroy(glow);
             }
         }},
        {"puffshroom",
         [](cairo_t* cr, const Look& l) { Mushroom(cr, l, 20, 9, 0xA04AC0, 0xE8D8F0, 12); }},
        {"seashroom",
         [](cairo_t* cr, const Look& l) {
             Mushroom(cr, l, 22, 9, 0x30B8A8, 0xD0F0E8, 14);
             Blob(cr, 24, 44, 14, 3, 0x2A7AC0);
         }},
        {"fumeshroom",
         [](cairo_t* cr, const Look& l) {
             Mushroom(cr, l, 30, 12, 0x8A4AA0, 0xE0D0E8, 18);
             Box(cr, 36, 24, 10, 8, 0x6A3A80); // the spout
         }},
        {"scaredyshroom",
         [](cairo_t* cr, const Look& l) { Mushroom(cr, l, 22, 10, 0xB080D0, 0xF0E8F8, 30); }},
        {"gloomshroom",
         [](cairo_t* cr, const Look& l) {
             // Six small caps along the upper half of an ellipse, from (6, 30) over the top to
             // (42, 30). They go before the big mushroom, so that it stands in front of them.
             for (int i = 0; i < 6; ++i) {
                 const double a = M_PI + M_PI * i / 5;
                 Blob(cr, 24 + 18 * std::cos(a), 30 + 12 * std::sin(a), 4, 4, 0x5A2A70);
             }
             Mushroom(cr, l, 32, 14, 0x6A2A8A, 0xC0A0D0, 20);
         }},
        {"sunshroom",
         [](cairo_t* cr, const Look& l) { Mushroom(cr, l, 20, 9, 0xF0B020, 0xFFF0C0, 12); }},
        {"hypnoshroom",
         [](cairo_t* cr, const Look& l) {
             Mushroom(cr, l, 30, 14, 0xE040A0, 0xF8E0F0, 18);
             // The rings on the cap show only while it is awake.
             if (!l.sleeping) {
                 Rgb(cr, 0x40E0F0);
                 cairo_set_line_width(cr, 1.2);
                 cairo_arc(cr, 24, 18, 6, 0, 2 * M_PI);
                 // Stroking between the circles empties the path. Without it the second arc would
                 // be joined to the first by a line from (30, 18) to (27, 18).
                 cairo_stroke(cr);
                 cairo_arc(cr, 24, 18, 3, 0, 2 * M_PI);
                 cairo_stroke(cr);
             }
         }},
        {"iceshroom",
         [](cairo_t* cr, const Look& l) {
             Mushroom(cr, l, 30, 13, 0x60C8F0, 0xE8F8FF, 18);
             Star(cr, 24, 14, 5, 2, 6, 0xFFFFFF);
         }},
        {"doomshroom",
         [](cairo_t* cr, const Look& l) {
             Mushroom(cr, l, 34, 18, 0x282838, 0x606078, 20);
             Rgb(cr, 0xE03030);
             cairo_set_line_width(cr, 1.4);
             cairo_move_to(cr, 18, 12);
             cairo_line_to(cr, 30, 12);
             cairo_stroke(cr);
         }},
        {"magnetshroom",
         [](cairo_t* cr, const Look& l) {
             if (Draws(l, PlantPiece::Base))
                 Mushroom(cr, l, 28, 10, 0x7A5AB0, 0xE8E0F0, 16);
             // The magnet, red with bright tips; the spent one grey while it recharges.
             for (const auto& [piece, arc, tips] :
                  {std::tuple{PlantPiece::Magnet, 0xD02020u, 0xC0C0C0u},
                   std::tuple{PlantPiece::SpentMagnet, 0x6A5A5Au, 0x808080u}}) {
                 // The asked-for magnet is drawn, and the red one also wherever Draws lets it
                 // through, as for the whole plant. The spent one must be named outright, or the
                 // whole plant would show both, the grey one on top.
                 if (l.piece != piece && (piece == PlantPiece::SpentMagnet || !Draws(l, piece)))
                     continue;
                 cairo_arc(cr, 24, 12, 8, M_PI, 2 * M_PI);
                 Rgb(cr, arc);
                 cairo_set_line_width(cr, 4);
                 cairo_stroke(cr);
                 Box(cr, 14, 11, 4, 4, tips);
                 Box(cr, 30, 11, 4, 4, tips);
             }
         }},
        {"goldmagnet",
         [](cairo_t* cr, const Look&) {
             Stem(cr, 24, 46, 24, 28, 3, kStem);
             GroundLeaves(cr);
             cairo_arc(cr, 24, 20, 11, M_PI, 2 * M_PI);
             Rgb(cr, 0xE8B820);
             cairo_set_line_width(cr, 6);
             cairo_stroke(cr);
             Blob(cr, 24, 26, 8, 6, 0xF0D060);
             Eyes(cr, 21, 25, 6, 1.8, false);
         }},
        {"cabbagepult", [](cairo_t* cr, const Look& l) { Pult(cr, l, 0x8AC84A, 0xB8E080, false); }},
        {"cornpult",
         [](cairo_t* cr, const Look& l) {
             Pult(cr, l, 0xF0D040, 0, false);
             if (Draws(l, PlantPiece::Face))
                 Leaf(cr, 28, 38, 10, -2.2, 0x8AB040);
         }},
        {"melonpult", [](cairo_t* cr, const Look& l) { Pult(cr, l, 0x5A9A3A, 0x5AB83A, true); }},
        {"wintermelon", [](cairo_t* cr, const Look& l) { Pult(cr, l, 0x5A8AB0, 0x9AD8F0, true); }},
        {"cattail",
         [](cairo_t* cr, const Look&) {
             Blob(cr, 24, 42, 16, 4, 0x4CB04A);
             Blob(cr, 24, 30, 9, 10, 0xE890C0);
             Poly(cr, {17, 22, 19, 14, 22, 21}, 0xE890C0);
             Poly(cr, {26, 21, 29, 14, 31, 22}, 0xE890C0);
             Stem(cr, 32, 34, 42, 10, 2, 0x8A5A3A);
             Blob(cr, 42, 10, 2.5, 5, 0x6A3A20);
             Eyes(cr, 21, 28, 6, 1.8, false);
         }},
        {"starfruit",
         [](cairo_t* cr, const Look&) {
             Star(cr, 24, 28, 19, 8, 5, 0xF8D030);
             Eyes(cr, 20, 26, 8, 2, false);
             Smile(cr, 20, 32, 8);
         }},
        {"cactus",
         [](cairo_t* cr, const Look& l) {
             // Its trunk reaches up under the top, which stands on it raised or not.
             if (Draws(l, PlantPiece::Base))
                 Box(cr, 18, 12, 12, 34, 0x3A9A4A);
             if (!Draws(l, PlantPiece::Top))
                 return;
             // The top reaches down to y 30 while the base's trunk starts at y 12, so the top can
             // be raised by up to 18 units before a gap opens between them.
             Box(cr, 18, 8, 12, 22, 0x3A9A4A);
             Box(cr, 8, 22, 8, 5, 0x3A9A4A);
             Box(cr, 8, 16, 4, 8, 0x3A9A4A);
             Box(cr, 32, 26, 8, 5, 0x3A9A4A);
             Box(cr, 36, 20, 4, 8, 0x3A9A4A);
             Blob(cr, 24, 7, 4, 3, 0xF060A0);
             Eyes(cr, 22, 18, 5, 1.6, false);
         }},
        {"cobcannon",
         [](cairo_t* cr, const Look& l) {
             // Across the two cells it stands on: a cart on three wheels, the cob lying on it.
             if (Draws(l, PlantPiece::Base)) {
                 Box(cr, 6, 33, 84, 9, 0x8A5A2A);
                 for (double x : {16.0, 48.0, 80.0})
                     Blob(cr, x, 42, 4.5, 4.5, 0x505050);
                 Leaf(cr, 22, 33, 14, -2.6, 0x8AB040);
                 Leaf(cr, 74, 33, 14, -0.5, 0x8AB040);
             }
             if (!Draws(l, PlantPiece::Cob))
                 return;
             // The cob is drawn about its own centre, so the grooves and the eyes tilt with it.
             // The negative angle, about 17 degrees, lifts the right end, the one facing the
             // zombies. The origin must be restored afterwards.
             cairo_save(cr);
             cairo_translate(cr, 48, 24);
             cairo_rotate(cr, -0.3);
             Blob(cr, 0, 0, 30, 9, 0xF0D040);
             Rgb(cr, 0xC0A020);
             cairo_set_line_width(cr, 0.8);
             // Eleven grooves, from -25 to 25 along the cob's 60 units of length, gathered into
             // one path and stroked together.
             for (int i = -5; i <= 5; ++i) {
                 cairo_move_to(cr, 5 * i, -7);
                 cairo_line_to(cr, 5 * i, 7);
             }
             cairo_stroke(cr);
             Eyes(cr, 14, -2, 7, 2, false);
             cairo_restore(cr);
         }},
        {"umbrellaleaf",
         [](cairo_t* cr, const Look&) {
             Stem(cr, 24, 46, 24, 14, 3, kStem);
             GroundLeaves(cr);
             Cap(cr, 24, 16, 22, 10, 0x5AC04A);
             Eyes(cr, 21, 30, 6, 1.6, false);
         }},
        {"blover",
         [](cairo_t* cr, const Look&) {
             Stem(cr, 24, 46, 24, 26, 3, kStem);
             for (int i = 0; i < 4; ++i) {
                 // The four lobes sit on the diagonals, about 5.7 units across and down from the
                 // centre. Neighbours are 11.3 apart and 14 wide, so they overlap and leave no
                 // hole.
                 const double a = M_PI / 4 + M_PI / 2 * i;
                 Blob(cr, 24 + 8 * std::cos(a), 18 + 8 * std::sin(a), 7, 7, 0x40B040);
             }
             Eyes(cr, 21, 18, 6, 1.8, false);
         }},
        {"tanglekelp",
         [](cairo_t* cr, const Look&) {
             Blob(cr, 24, 40, 20, 5, 0x2A70B0);
             // The strands' feet are 7 apart; a tip stands 2 to the left of its foot for even
             // strands and 1 to the right for odd ones (10 to 8, then 17 to 18), so they do not
             // run parallel.
             for (int i = 0; i < 5; ++i)
                 Stem(cr, 10 + 7 * i, 42, 8 + 7 * i + 3 * (i % 2), 20, 3, 0x3A7A3A);
             Eyes(cr, 19, 32, 10, 2, false);
         }},
        {"gravebuster",
         [](cairo_t* cr, const Look&) {
             Blob(cr, 24, 30, 18, 14, 0x7AA040);
             Rgb(cr, 0x301010);
             Ellipse(cr, 24, 34, 11, 6);
             cairo_fill(cr);
             // Four teeth, each 5 wide, side by side from x 15 to 35, their points at the mouth's
             // middle line, y 34.
             for (int i = 0; i < 4; ++i)
                 Poly(cr, {15 + 5.0 * i, 29, 17.5 + 5.0 * i, 34, 20 + 5.0 * i, 29}, 0xFFFFFF);
             Eyes(cr, 18, 22, 12, 2.2, false);
         }},
        {"coffeebean",
         [](cairo_t* cr, const Look&) {
             Blob(cr, 24, 32, 10, 13, 0x6A3A1A);
             Rgb(cr, 0x3A1A0A);
             cairo_set_line_width(cr, 1.4);
             cairo_move_to(cr, 24, 20);
             cairo_curve_to(cr, 20, 28, 28, 36, 24, 44);
             cairo_stroke(cr);
             Eyes(cr, 19, 28, 10, 1.8, false);
         }},
        {"zengarden_sprout",
         [](cairo_t* cr, const Look&) {
             Stem(cr, 24, 46, 24, 32, 3, kStem);
             Leaf(cr, 24, 34, 12, -2.6, kLeaf);
             Leaf(cr, 24, 34, 12, -0.5, kLeaf);
         }},
    };
    return painters;
}

} // namespace

namespace {

// An eye a plant's open face shows, in its box, with the colour of the skin just above it.
struct FaceEye {
    // The eye's centre and radius in the units of the plant's box, not in pixels of the finer
    // drawing it was found in.
    double x, y, r;
    // Red, green and blue from the high byte down, without opacity, as Rgb takes it.
    uint32_t skin;
};

// Finds the eyes by drawing the awake, undamaged plant off screen while its eyes are noted, then
// reading the pixels beside each one for the skin colour. Empty for an unknown name or a plant
// with no visible eyes. It draws the whole figure at each call, so it is not cheap.
std::vector<FaceEye> OpenEyes(const std::string& file, bool lit)
{
    constexpr int kFine = 4; // the face drawn this much finer, to find its eyes and skin
    // Two boxes wide, as the cob cannon is.
    const int side = int(kPlantBoxSide) * kFine, width = 2 * side;
    cairo_surface_t* face = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, side);
    cairo_t* fc = cairo_create(face);
    cairo_scale(fc, kFine, kFine);
    std::vector<EyeMark> marks;
    // Noting must be on only around this one drawing, and off again before the list goes out of
    // scope, as the pointer to it would outlive it.
    NoteEyes(&marks);
    // The cob cannon's eyes are on its cob, whose piece fills its two cells as its lids do; the
    // whole of any other plant stands in the box its pieces share.
    PaintPlantFigure(fc, file, false, 0, file == "cobcannon" ? PlantPiece::Cob : PlantPiece::Whole,
                     lit);
    NoteEyes(nullptr);
    cairo_destroy(fc);
    // Cairo may still hold drawing back; the pixels can be read directly only after a flush.
    cairo_surface_flush(face);
    const unsigned char* data = cairo_image_surface_get_data(face);
    // A row may be longer than its pixels need, so rows are stepped in bytes by the stride, before
    // the pointer is taken as 32-bit pixels.
    const int stride = cairo_image_surface_get_stride(face);
    // The unpremultiplied colour of the face at (x, y) of the box; false where it is not opaque.
    auto skin = [&](double x, double y, uint32_t* rgb) {
        const int px = int(x * kFine), py = int(y * kFine);
        if (px < 0 || py < 0 || px >= width || py >= side)
            return false;
        const uint32_t p = reinterpret_cast<const uint32_t*>(data + py * stride)[px];
        const uint32_t a = p >> 24;
        // Edge pixels and soft glows are partly see-through and would give a false colour, so
        // about 88 percent opacity is the least accepted.
        if (a < 224)
            return false;
        // The surface stores colours already multiplied by their opacity. Dividing brings them
        // back: a stored 120 at opacity 240 gives 120 * 255 / 240 = 127. The limit keeps a channel
        // from spilling into the next.
        auto c = [&](int shift) { return std::min(255u, ((p >> shift) & 255) * 255 / a); };
        *rgb = (c(16) << 16) | (c(8) << 8) | c(0);
        return true;
    };
    std::vector<FaceEye> eyes;
    for (const EyeMark& mark : marks) {
        // The marks are in pixels of the finer drawing, hence the division. The green is only a
        // starting value: an eye is kept only if skin has replaced it.
        FaceEye eye{mark.x / kFine, mark.y / kFine, mark.r / kFine, kPea};
        // How far from the centre to look so as to miss the eye and its outline: 1.2 radii plus a
        // margin of at least 0.8, so 3.2 for a radius of 2. The spot above is tried first, then
        // left, then right, and the first opaque one gives the colour.
        const double clear = eye.r * 1.2 + std::fmax(0.8, eye.r * 0.4);
        // An eye the face does not show has no skin around it.
        if (skin(eye.x, eye.y - clear, &eye.skin) || skin(eye.x - clear, eye.y, &eye.skin) ||
            skin(eye.x + clear, eye.y, &eye.skin))
            eyes.push_back(eye);
    }
    // The pixel pointer belongs to the surface, so this has to wait until the last colour has been
    // read.
    cairo_surface_destroy(face);
    return eyes;
}

// How far a lid reaches beyond its eye's edge.
constexpr double kLidReach = 0.5;

// A blink's lids over the eyes the plant's open face shows, each of the skin just above it: the
// upper part of the eye covered (half shut) or all of it, with the shut eye's line; the picture
// spans the eyes' box (PlantLidsBox).
void PaintLids(cairo_t* cr, const std::string& file, bool shut, bool lit)
{
    int bx = 0, by = 0, bw = 0, bh = 0;
    // With no eyes to cover nothing is drawn, yet PaintPlantFigure still answers true for the
    // known plant.
    if (!PlantLidsBox(file, &bx, &by, &bw, &bh))
        return;
    // The lids' picture starts at the box's corner, so the point (bx, by) of the plant comes to
    // its origin.
    cairo_translate(cr, -bx, -by);
    // The box is measured on the plain face while the colours come from the face asked for, so lit
    // and plain lids share one box and can be swapped in place.
    for (const FaceEye& eye : OpenEyes(file, lit)) {
        const double x = eye.x, y = eye.y, r = eye.r;
        cairo_save(cr);
        if (!shut) {
            // The clip ends 0.15 radii above the eye's centre, the same height as the half-shut
            // edge drawn below; the two have to change together.
            cairo_rectangle(cr, x - 2 * r, y - 2 * r, 4 * r, 2 * r - r * 0.15);
            cairo_clip(cr);
        }
        Ellipse(cr, x, y, r + kLidReach, r * 1.2 + kLidReach);
        Rgb(cr, eye.skin);
        cairo_fill(cr);
        // Lifts the clip before the edge is drawn, or the lower half of the half-shut lid's line
        // would be cut away.
        cairo_restore(cr);
        // The lid's edge: across the eye's middle while half shut, the shut eye's curve after.
        const double edge = shut ? y + r * 0.2 : y - r * 0.15;
        cairo_move_to(cr, x - r, edge);
        // The curve sags by three quarters of its control points' offset. Shut, it is lowest at
        // 0.2 + 0.6 = 0.8 radii below the centre; half shut, it stays almost level with it.
        cairo_curve_to(cr, x - r / 2, edge + (shut ? r * 0.8 : r * 0.3), x + r / 2,
                       edge + (shut ? r * 0.8 : r * 0.3), x + r, edge);
        Rgb(cr, 0x202020);
        cairo_set_line_width(cr, std::fmax(0.8, r * 0.45));
        cairo_stroke(cr);
    }
}

} // namespace

// Joins the boxes of all the lids and rounds outwards to whole units. False, with the four results
// left untouched, when the plant is unknown or shows no eyes.
bool PlantLidsBox(const std::string& file, int* x, int* y, int* width, int* height)
{
    const std::vector<FaceEye> eyes = OpenEyes(file, false);
    if (eyes.empty())
        return false;
    // Each lid with a unit's room round it for its edge's line and its smoothing.
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (const FaceEye& e : eyes) {
        // Must cover what PaintLids draws. For an eye at (20, 26) with radius 2 this gives 3.5 and
        // 3.9, so 16.5 to 23.5 across and 22.1 to 29.9 down, which rounds to a box at (16, 22), 8
        // by 8.
        const double rx = e.r + kLidReach + 1, ry = 1.2 * e.r + kLidReach + 1;
        left = std::fmin(left, e.x - rx);
        right = std::fmax(right, e.x + rx);
        top = std::fmin(top, e.y - ry);
        bottom = std::fmax(bottom, e.y + ry);
    }
    *x = int(std::floor(left));
    *y = int(std::floor(top));
    *width = int(std::ceil(right)) - *x;
    *height = int(std::ceil(bottom)) - *y;
    return true;
}

// Draws one plant, or one piece of it, from the Painters table; false with nothing drawn for an
// unknown name. It sets up the scale, clip and lit group around the entry's drawing and undoes
// them after it.
bool PaintPlantFigure(cairo_t* cr, const std::string& file, bool sleeping, int damage,
                      PlantPiece piece, bool lit)
{
    const auto found = Painters().find(file);
    if (found == Painters().end())
        return false;
    // Lids need the open face, so PaintLids comes back into this function through OpenEyes. That
    // ends there because OpenEyes asks for the whole plant or the cob, never for lids. Sleeping
    // and damage play no part in them.
    if (piece == PlantPiece::HalfShutLids || piece == PlantPiece::ShutLids) {
        PaintLids(cr, file, piece == PlantPiece::ShutLids, lit);
        return true;
    }
    cairo_save(cr);
    if (piece == PlantPiece::Whole && file == "cobcannon") {
        // Its pieces fill the two cells it stands on; the whole cannon fits one cell's box.
        cairo_translate(cr, 0, kPlantBoxSide / 2);
        // Half size and half a box down: the cannon's 96 by 48 units fill the lower half of one
        // 48-unit box, and a wheel at (80, 42) lands at (40, 45), still on the ground.
        cairo_scale(cr, 0.5, 0.5);
    }
    // These two pieces are cut out of the figure by a clip at one height, so the entry itself
    // needs no code for them. Both share the line, so together they make up the plant.
    if (piece == PlantPiece::Stem || piece == PlantPiece::Head) {
        // The head with its neck above the line, the stem and leaves below it.
        constexpr double kNeckY = 29;
        if (piece == PlantPiece::Head) {
            // A whole box of room on the left, right and top, so that parts reaching outside the
            // plant's box are not cut; only the neck line cuts.
            cairo_rectangle(cr, -kPlantBoxSide, -kPlantBoxSide, 3 * kPlantBoxSide,
                            kPlantBoxSide + kNeckY);
        } else {
            cairo_rectangle(cr, -kPlantBoxSide, kNeckY, 3 * kPlantBoxSide, 2 * kPlantBoxSide);
        }
        cairo_clip(cr);
    }
    // The figure goes into a transparent group first, since the warm white needs its finished
    // outline as a mask; laid on directly, it would also tint what is already behind the plant.
    if (lit)
        cairo_push_group(cr);
    found->second(cr, Look{sleeping, damage, piece});
    if (lit) {
        // Lightened by a warm white wherever it is drawn.
        cairo_pattern_t* drawn = cairo_pop_group(cr);
        cairo_set_source(cr, drawn);
        cairo_paint(cr);
        cairo_set_source_rgba(cr, 1.0, 0.97, 0.8, 0.55);
        // The mask applies the tint in proportion to the figure's own opacity. An opaque pixel
        // keeps 45 percent of its colour and takes 55 percent of the warm white, so black becomes
        // 0.55 in red and 0.44 in blue.
        cairo_mask(cr, drawn);
        // Popping the group hands its pattern to this function, which has to release it.
        cairo_pattern_destroy(drawn);
    }
    cairo_restore(cr);
    return true;
}

} // namespace Bundle
