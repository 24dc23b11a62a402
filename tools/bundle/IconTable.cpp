/*
 * Keeps a table from picture name to a painter that draws the picture as vector shapes with cairo.
 * A caller gets the table from Icons(), picks a painter by name and runs it with a context and the
 * size to fill. Most positions are fractions of that size, and many thin lines have a least width
 * so that they survive in a small picture. Sheets of several looks go through EachCel, which calls
 * back with a column, a row and the cel's size. Later shapes cover earlier ones. Some painters
 * leave the fill rule, dash or origin changed, so a context used again needs its state restored.
 */
#include "tools/bundle/IconTable.h"

#include <cmath>

#include "game/objects/PlantDefinitions.h"
#include "game/zombies/ZombieDefinitions.h"
#include "tools/bundle/IconShapes.h"
#include "tools/bundle/Pictures.h"

namespace Bundle::IconParts {

namespace {

// The slot machine's cabinet along the bottom bar, drawn over its three reels: a red body
// with gold trim, a chrome-rimmed window open over each reel, a sun on its left panel and a
// coin slot on its right. The game writes its goal and its payouts across the reels' lower
// part, so a band of smoked glass runs through the windows there, gold-lined as a pay line,
// for the yellow words to stand on. Units are the 292 x 37 machine of the small screen.
void SlotMachine(cairo_t* cr, double w, double h)
{
    // One unit is a 292nd of the width, so the reels' places scale with w alone. The body's foot,
    // the skirt and the side ornaments are measured from h instead, and they line up with the rest
    // while h stays close to 37 units.
    const double u = w / 292;
    // Where the game draws each reel: 62 from the machine's left and 3 from its top, 0.9 of a
    // 54 x 35 seed packet, 9 apart.
    const double reelX = 62 * u, reelY = 3 * u, reelW = 0.9 * 54 * u, reelH = 0.9 * 35 * u;
    const double gap = 9 * u;
    // Left edge of reel i. The pitch is 48.6 + 9 = 57.6 units, which puts the windows at 62, 119.6
    // and 177.2. The last one ends at 177.2 + 48.6 = 225.8, and the glass band and the coin slot
    // are both placed from that edge.
    auto window = [&](int i) { return reelX + i * (gap + reelW); };
    const double lastRight = window(2) + reelW;

    // The body, open over the reels.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    // The body and the three windows go into one path. Under the even-odd rule a point in a window
    // lies inside two outlines and stays unpainted, which is what leaves the reels beneath in
    // view.
    RoundedRect(cr, 0.5 * u, 0.5 * u, w - u, h - u, 5 * u);
    for (int i = 0; i < 3; ++i)
        cairo_rectangle(cr, window(i), reelY, reelW, reelH);
    Rgb(cr, 0xB42020);
    // Keeping the path lets the same four outlines take the gold stroke, so the trim runs round
    // the windows as well as round the body.
    cairo_fill_preserve(cr);
    Rgb(cr, 0xE8B830);
    cairo_set_line_width(cr, 1.4 * u);
    cairo_stroke(cr);
    // The fill rule stays on the context until it is changed, so it is put back before the fills
    // that follow.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // A darker skirt along the foot.
    Box(cr, 4 * u, h - 3.5 * u, w - 8 * u, 2 * u, 0x7A1414);

    // Chrome rims round the windows.
    for (int i = 0; i < 3; ++i) {
        // The rim's path lies 0.8 units outside the window and its stroke is 1.6 wide, so the
        // chrome reaches from the window's edge to 1.6 units beyond it and takes nothing from the
        // reel. A wider stroke needs a larger offset to keep that true.
        cairo_rectangle(cr, window(i) - 0.8 * u, reelY - 0.8 * u, reelW + 1.6 * u, reelH + 1.6 * u);
        Rgb(cr, 0xD8DCE4);
        cairo_set_line_width(cr, 1.6 * u);
        cairo_stroke(cr);
    }

    // The pay line: smoked glass over the windows' lower part, where the game's words lie.
    const double bandTop = 13 * u, bandBottom = reelY + reelH + 1.5 * u;
    const double bandLeft = window(0) - 3 * u, bandRight = lastRight + 3 * u;
    cairo_rectangle(cr, bandLeft, bandTop, bandRight - bandLeft, bandBottom - bandTop);
    // At 0.7 opacity the symbols on the reels still show faintly through the glass.
    Rgb(cr, 0x140808, 0.7);
    cairo_fill(cr);
    Line(cr, bandLeft, bandTop, bandRight, bandTop, 0.9 * u, 0xE8B830, 1.0);

    // The left panel's sun and the right panel's coin slot.
    const double sunX = reelX / 2, sunY = h / 2;
    // Eight rays, 45 degrees apart, run from 8 to 12 units out. The disc drawn after them has a
    // radius of 7, which leaves a thin ring of red between the disc and the rays.
    for (int i = 0; i < 8; ++i) {
        const double a = i * 3.14159265358979 / 4;
        Line(cr, sunX + std::cos(a) * 8 * u, sunY + std::sin(a) * 8 * u,
             sunX + std::cos(a) * 12 * u, sunY + std::sin(a) * 12 * u, 1.6 * u, 0xF8D030, 1.0);
    }
    Blob(cr, sunX, sunY, 7 * u, 7 * u, 0xF8D030);
    // The middle of the panel between the last window and the right edge: (225.8 + 292) / 2 =
    // 258.9 units. The plate and the slit in it are both centred here, so they move together.
    const double slotX = (lastRight + w) / 2;
    RoundedRect(cr, slotX - 9 * u, h / 2 - 8 * u, 18 * u, 16 * u, 3 * u);
    FillLine(cr, 0x3A3A44, std::fmax(0.6, u));
    Box(cr, slotX - 1.2 * u, h / 2 - 5 * u, 2.4 * u, 10 * u, 0x101014);
}

} // namespace

// Hands out the one shared table by const reference, so callers may hold on to it but can't change
// it. A name without an entry has to be handled by the caller: use find or at, since operator[]
// doesn't work on a const map.
const std::map<std::string, IconPainter>& Icons()
{
    // Built on the first call and kept for the rest of the run. The painters capture nothing, so
    // one can be run many times and at different sizes. Keys must be unique, since a map keeps
    // just one of two entries with the same name.
    static const std::map<std::string, IconPainter> icons = {
        {"IMAGE_ALMANAC_IMITATER",
         [](cairo_t* cr, double w, double h) { Figure(cr, PlantName(SEED_IMITATER), 0, 0, w, h); }},
        // The window's frame, drawn over the zombie: its middle stays open.
        {"IMAGE_ALMANAC_ZOMBIEWINDOW2",
         [](cairo_t* cr, double w, double h) {
             // The rim's thickness comes from the width on all four sides, so the frame is equally
             // thick all round even when the picture isn't square. At a width of 100 it is 7; at
             // 20 the 1.4 is raised to 2.
             const double rim = std::fmax(2.0, w * 0.07);
             // The inner rectangle falls inside both outlines, so the even-odd rule leaves it
             // clear for the zombie.
             cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
             cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
             cairo_rectangle(cr, rim, rim, w - 2 * rim, h - 2 * rim);
             FillLine(cr, 0x6A5A48);
         }},
        {"IMAGE_BACKGROUND1_OVERLAY",
         [](cairo_t* cr, double w, double h) {
             // Centres stand at 0.15, 0.38, 0.61 and 0.84 of the width. Each blob reaches 0.18 to
             // either side, more than half of the 0.23 step, so the bushes overlap into one hedge
             // that runs off both edges. Odd ones sit a tenth of the height higher.
             for (int i = 0; i < 4; ++i)
                 Blob(cr, w * (0.15 + 0.23 * i), h * (0.75 - 0.1 * (i % 2)), w * 0.18, h * 0.22,
                      0x3A8A30);
         }},
        {"IMAGE_BACKGROUND2_OVERLAY",
         [](cairo_t* cr, double w, double h) {
             // The same layout as the first background's overlay in a darker green. A change of
             // shape meant for both has to be made twice.
             for (int i = 0; i < 4; ++i)
                 Blob(cr, w * (0.15 + 0.23 * i), h * (0.75 - 0.1 * (i % 2)), w * 0.18, h * 0.22,
                      0x1E4A30);
         }},
        {"IMAGE_BACON",
         [](cairo_t* cr, double w, double h) {
             cairo_move_to(cr, w * 0.1, h * 0.45);
             cairo_curve_to(cr, w * 0.35, h * 0.25, w * 0.6, h * 0.65, w * 0.9, h * 0.45);
             Rgb(cr, 0xB03A2A);
             cairo_set_line_width(cr, h * 0.24);
             // The curve is kept after the wide stroke so that the pale streak, a quarter as wide,
             // follows exactly the same wave.
             cairo_stroke_preserve(cr);
             Rgb(cr, 0xF0C0A0);
             cairo_set_line_width(cr, h * 0.06);
             cairo_stroke(cr);
         }},
        {"IMAGE_BRAIN",
         [](cairo_t* cr, double w, double h) {
             // The lobes reach from 0.10 to 0.66 and from 0.34 to 0.90 of the width, and their
             // overlap joins them into one shape.
             Blob(cr, w * 0.38, h * 0.5, w * 0.28, h * 0.28, 0xF0A0B0);
             Blob(cr, w * 0.62, h * 0.5, w * 0.28, h * 0.28, 0xF0A0B0);
             for (int i = 0; i < 3; ++i) {
                 // Cairo's y axis points down, so an arc from 0 to pi is the lower half of the
                 // circle and the folds sag like smiles. Stroking each one clears the path, which
                 // keeps a line from joining it to the next.
                 cairo_arc(cr, w * (0.3 + 0.2 * i), h * 0.5, w * 0.08, 0, M_PI);
                 Rgb(cr, 0xB05070);
                 cairo_set_line_width(cr, std::fmax(0.6, w / 30));
                 cairo_stroke(cr);
             }
         }},
        {"IMAGE_BUNGEETARGET",
         [](cairo_t* cr, double w, double h) {
             // Goes from the largest ring to the smallest, because a larger one drawn later would
             // cover those inside it. Odd numbers are red, so the order from the rim inwards is
             // red, white, red. The height step is about half the width step, which makes the
             // target look flat on the ground.
             for (int i = 3; i >= 1; --i) {
                 Ellipse(cr, w / 2, h / 2, w * 0.15 * i, h * 0.08 * i);
                 Rgb(cr, i % 2 ? 0xE02020 : 0xFFFFFF, 0.8);
                 cairo_fill(cr);
             }
         }},
        {"IMAGE_BUTTON_MYSTERY",
         [](cairo_t* cr, double w, double h) {
             Panel(cr, 0.5, 0.5, w - 1, h - 1, 0x707078);
             Word(cr, "?", 0, 0, w, h, {0.95, 0.95, 0.9});
         }},
        {"IMAGE_BUTTON_MYSTERY_LIT",
         [](cairo_t* cr, double w, double h) {
             // Same panel and same word box as the unlit button, so the picture doesn't shift when
             // one replaces the other.
             Panel(cr, 0.5, 0.5, w - 1, h - 1, 0xA0A0B0);
             Word(cr, "?", 0, 0, w, h, {1, 0.95, 0.4});
         }},
        {"IMAGE_CHOCOLATE",
         [](cairo_t* cr, double w, double h) {
             Box(cr, w * 0.15, h * 0.25, w * 0.7, h * 0.5, 0x6A3A1A);
             // The bar is 0.7 wide and 0.233 is a third of that, so the two grooves fall at about
             // 0.383 and 0.616. With the one groove across the middle they mark off six squares.
             for (int i = 1; i < 3; ++i)
                 Line(cr, w * (0.15 + 0.233 * i), h * 0.25, w * (0.15 + 0.233 * i), h * 0.75,
                      std::fmax(0.5, w / 40), 0x3A1A08);
             Line(cr, w * 0.15, h * 0.5, w * 0.85, h * 0.5, std::fmax(0.5, w / 40), 0x3A1A08);
         }},
        {"IMAGE_COBCANNON_TARGET",
         [](cairo_t* cr, double w, double h) {
             // Taken from the shorter side so that the rings stay round and fit in a picture of
             // any proportion.
             const double r = std::fmin(w, h) * 0.4;
             // Both rings are put into the path first and share the one stroke below.
             Ellipse(cr, w / 2, h / 2, r, r);
             Ellipse(cr, w / 2, h / 2, r * 0.5, r * 0.5);
             Rgb(cr, 0xE02020, 0.9);
             cairo_set_line_width(cr, std::fmax(1.0, r * 0.15));
             cairo_stroke(cr);
             // The cross reaches 1.2 r from the centre, which is 0.48 of the shorter side: past
             // the outer ring, yet still inside the picture.
             Line(cr, w / 2, h / 2 - r * 1.2, w / 2, h / 2 + r * 1.2, std::fmax(1.0, r * 0.1),
                  0xE02020, 0.9);
             Line(cr, w / 2 - r * 1.2, h / 2, w / 2 + r * 1.2, h / 2, std::fmax(1.0, r * 0.1),
                  0xE02020, 0.9);
         }},
        {"IMAGE_COINBANK",
         [](cairo_t* cr, double w, double h) { Bank(cr, w, h, "IMAGE_REANIM_COIN_GOLD_DOLLAR"); }},
        {"IMAGE_RAVO_SUNBANK",
         [](cairo_t* cr, double w, double h) { Bank(cr, w, h, "IMAGE_REANIM_SUN1"); }},
        {"IMAGE_SHOVELBANK",
         [](cairo_t* cr, double w, double h) {
             Panel(cr, 0.5, 0.5, w - 1, h - 1, 0x5A3A1A);
             // A darker well inside the panel's border. The shovel comes last so that it lies on
             // top of it.
             RoundedRect(cr, w * 0.1, h * 0.1, w * 0.8, h * 0.8, w * 0.12);
             Rgb(cr, 0x3A2410);
             cairo_fill(cr);
             Shovel(cr, w, h);
         }},
        {"IMAGE_CONVEYORBELT_BACKDROP",
         [](cairo_t* cr, double w, double h) {
             Box(cr, 0.5, 0.5, w - 1, h - 1, 0x484848);
             Box(cr, w * 0.12, h * 0.08, w * 0.76, h * 0.84, 0x2A2A2A);
         }},
        {"IMAGE_CONVEYORBELT_BELT",
         [](cairo_t* cr, double w, double h) {
             // Filled right to the edges, without the half-pixel inset of the backdrop, so that
             // pieces laid end to end show no seam.
             cairo_rectangle(cr, 0, 0, w, h);
             Rgb(cr, 0x383838);
             cairo_fill(cr);
             // Slats lie at odd twelfths of the height, from 1/12 to 11/12. That leaves half a
             // step at the top and at the foot, so the spacing stays even across the join between
             // two pieces.
             for (int i = 0; i < 6; ++i)
                 Line(cr, 0, h * (i + 0.5) / 6, w, h * (i + 0.5) / 6, std::fmax(0.6, h / 24),
                      0x606060);
         }},
        {"IMAGE_DAISY",
         [](cairo_t* cr, double w, double h) {
             // Petal centres lie 0.22 from the middle and each petal is 0.12 in radius, so their
             // inner ends come to 0.10 from the middle.
             for (int i = 0; i < 8; ++i) {
                 const double a = i * M_PI / 4;
                 Blob(cr, w / 2 + w * 0.22 * std::cos(a), h / 2 + h * 0.22 * std::sin(a), w * 0.12,
                      h * 0.12, 0xFFFFFF);
             }
             // The heart, with its radius of 0.14, has to come last to cover the petals' inner
             // ends.
             Blob(cr, w / 2, h / 2, w * 0.14, h * 0.14, 0xF8D030);
         }},
        {"IMAGE_DIRTBIG",
         [](cairo_t* cr, double w, double h) { Mound(cr, 0, h * 0.2, w, h * 0.75); }},
        {"IMAGE_DIRTSMALL",
         [](cairo_t* cr, double w, double h) { Mound(cr, w * 0.2, h * 0.45, w * 0.6, h * 0.45); }},
        {"IMAGE_ROCKSMALL",
         [](cairo_t* cr, double w, double h) {
             Poly(cr,
                  {w * 0.2, h * 0.7, w * 0.3, h * 0.4, w * 0.55, h * 0.3, w * 0.8, h * 0.45,
                   w * 0.85, h * 0.72},
                  0x8A8A90);
         }},
        {"IMAGE_DOWNARROW",
         [](cairo_t* cr, double w, double h) { Arrow(cr, w, h, true, 0xF8D030); }},
        {"IMAGE_ZEN_NEXT_GARDEN",
         [](cairo_t* cr, double w, double h) {
             Panel(cr, 0.5, 0.5, w - 1, h - 1, 0x6A9A40);
             Arrow(cr, w, h, false, 0xF8F0C0);
         }},
        // The empty meter above the full one, which the game cuts the level's progress from.
        {"IMAGE_FLAGMETER",
         [](cairo_t* cr, double w, double h) {
             // The two rows differ in nothing but the colour of the groove. Because the shapes
             // match exactly, a piece cut from the full meter lies on the empty one without a
             // step.
             EachCel(cr, "IMAGE_FLAGMETER", w, h, [&](int, int row, double cw, double ch) {
                 RoundedRect(cr, 0.5, ch * 0.2, cw - 1, ch * 0.6, ch * 0.3);
                 FillLine(cr, 0x303830, std::fmax(1.0, ch / 16));
                 // The groove is inset by 0.045 of the cel at either end. Its corner radius is
                 // half its height, so the ends are half circles.
                 RoundedRect(cr, cw * 0.045, ch * 0.32, cw * 0.91, ch * 0.36, ch * 0.18);
                 Rgb(cr, row ? 0x7CC83A : 0x5A3A20);
                 cairo_fill(cr);
             });
         }},
        // The zombie's head that rides the meter, a flag's pole and its flag.
        {"IMAGE_FLAGMETERPARTS",
         [](cairo_t* cr, double w, double h) {
             EachCel(cr, "IMAGE_FLAGMETERPARTS", w, h, [&](int col, int, double cw, double ch) {
                 // The column alone picks the part: 0 is the head, 1 the pole, and any other
                 // column the flag.
                 if (col == 0) {
                     Blob(cr, cw * 0.5, ch * 0.5, cw * 0.4, ch * 0.36, 0x8AA070);
                     Eyes(cr, cw * 0.3, ch * 0.42, cw * 0.22, cw * 0.08, false);
                     Line(cr, cw * 0.3, ch * 0.7, cw * 0.6, ch * 0.68, std::fmax(0.6, cw / 16),
                          0x403020);
                 } else if (col == 1) {
                     Line(cr, cw * 0.3, ch * 0.1, cw * 0.3, ch * 0.95, std::fmax(1.0, cw / 10),
                          0x5A3A20);
                 } else {
                     // The pole is centred at 0.3 and usually a tenth of the cel wide, so its
                     // right side is at 0.35. The flag starts at 0.34, and the two meet when both
                     // cels are drawn at the same spot.
                     Poly(cr, {cw * 0.34, ch * 0.12, cw * 0.9, ch * 0.26, cw * 0.34, ch * 0.46},
                          0xD02828);
                 }
             });
         }},
        {"IMAGE_FOSSIL", [](cairo_t* cr, double w, double h) { Fossil(cr, w, h); }},
        {"IMAGE_GEMS_LEFT", [](cairo_t* cr, double w, double h) { Gems(cr, w, h, true); }},
        {"IMAGE_GEMS_RIGHT", [](cairo_t* cr, double w, double h) { Gems(cr, w, h, false); }},
        {"IMAGE_PIPE", [](cairo_t* cr, double w, double h) { Pipe(cr, w, h); }},
        {"IMAGE_WORM", [](cairo_t* cr, double w, double h) { Worm(cr, w, h, 0xE89080); }},
        {"IMAGE_ZOMBIE_WORM", [](cairo_t* cr, double w, double h) { Worm(cr, w, h, 0x8AA070); }},
        {"IMAGE_ICON_POOLCLEANER",
         [](cairo_t* cr, double w, double h) { Cleaner(cr, w, h, 0x3A88D0); }},
        {"IMAGE_ICON_ROOFCLEANER",
         [](cairo_t* cr, double w, double h) { Cleaner(cr, w, h, 0xC04030); }},
        {"IMAGE_ICON_RAKE", [](cairo_t* cr, double w, double h) { Rake(cr, w, h); }},
        {"IMAGE_LOCK", [](cairo_t* cr, double w, double h) { Padlock(cr, w, h, false); }},
        {"IMAGE_LOCK_BIG", [](cairo_t* cr, double w, double h) { Padlock(cr, w, h, false); }},
        {"IMAGE_LOCK_OPEN", [](cairo_t* cr, double w, double h) { Padlock(cr, w, h, true); }},
        {"IMAGE_MINIGAME_TROPHY",
         [](cairo_t* cr, double w, double h) { Trophy(cr, w, h, 0xC8CCD8); }},
        {"IMAGE_TROPHY_HI_RES",
         [](cairo_t* cr, double w, double h) { Trophy(cr, w, h, 0xF0C020); }},
        {"IMAGE_MONEYBAG_HI_RES", [](cairo_t* cr, double w, double h) { MoneyBag(cr, w, h); }},
        {"IMAGE_REANIM_MONEYBAG", [](cairo_t* cr, double w, double h) { MoneyBag(cr, w, h); }},
        {"IMAGE_NIGHT_GRAVE_GRAPHIC",
         [](cairo_t* cr, double w, double h) {
             Grave(cr, w * 0.2, h * 0.1, w * 0.6, h * 0.8, 0x9098A0);
         }},
        // Five looks across; the special grave's mossy row above two plain rows of stone.
        {"IMAGE_TOMBSTONES",
         [](cairo_t* cr, double w, double h) {
             // One colour per row. The row number indexes this array directly, so a sheet with
             // more rows needs more colours here.
             const uint32_t stones[] = {0x7A9070, 0xA0A4A8, 0x84888E};
             EachCel(cr, "IMAGE_TOMBSTONES", w, h, [&](int col, int row, double cw, double ch) {
                 // Short of the cel's foot, so the cel below picks up none of it.
                 GraveLook(cr, col, cw, ch * 0.95, stones[row]);
             });
         }},
        // The heap of earth under each grave, shown from its top as the grave rises.
        {"IMAGE_TOMBSTONE_MOUNDS",
         [](cairo_t* cr, double w, double h) {
             const uint32_t earth[] = {0x5E4A2A, 0x7A5430, 0x6A4426};
             EachCel(cr, "IMAGE_TOMBSTONE_MOUNDS", w, h,
                     [&](int col, int row, double cw, double ch) {
                         Cap(cr, cw / 2, ch * 0.75, cw * 0.48, ch * 0.7, earth[row]);
                         // The number of clods follows the column: 1, 2 and 3 for columns 0 to 2,
                         // then 1 and 2 again for columns 3 and 4. They also shift right by 0.05
                         // per column, so repeated counts don't fall in the same places.
                         for (int k = 0; k <= col % 3; ++k)
                             Blob(cr, cw * (0.2 + 0.13 * k + 0.05 * col), ch * (0.3 + 0.12 * k),
                                  cw * 0.05, ch * 0.08, 0x3A2814);
                         // A grey pebble tells the later columns from the earlier ones that have
                         // the same number of clods.
                         if (col >= 3)
                             Blob(cr, cw * 0.75, ch * 0.22, cw * 0.06, ch * 0.1, 0x909498);
                     });
         }},
        {"IMAGE_PHONOGRAPH", [](cairo_t* cr, double w, double h) { Phonograph(cr, w, h); }},
        {"IMAGE_PRESENTOPEN",
         [](cairo_t* cr, double w, double h) {
             Box(cr, w * 0.2, h * 0.45, w * 0.6, h * 0.45, 0xD03050);
             // The ribbon is centred on the box, from 0.45 to 0.55 of the width, and as tall as
             // the box itself.
             Box(cr, w * 0.45, h * 0.45, w * 0.1, h * 0.45, 0xF0D040);
             // The lid is a tilted strip whose lower edge rises from 0.4 to 0.3 of the height. It
             // stays clear of the box's top at 0.45, so the present reads as open.
             Poly(cr, {w * 0.15, h * 0.4, w * 0.5, h * 0.3, w * 0.45, h * 0.12, w * 0.1, h * 0.22},
                  0xE04060);
         }},
        {"IMAGE_SCARY_POT",
         [](cairo_t* cr, double w, double h) {
             // Three looks across, each a vase filling its cel: the back (its dark inside, what
             // the game draws behind what the vase holds) above the front.
             const uint32_t looks[] = {0xA89878, 0x6AA848, 0x8AA070};
             EachCel(cr, "IMAGE_SCARY_POT", w, h, [&](int col, int row, double cw, double ch) {
                 const uint32_t body = looks[col];
                 // The back wall is each colour channel halved and then lifted by 0x10: 0xA89878
                 // becomes 0x544C3C and then 0x645C4C. The mask drops bits that the shift carries
                 // from one channel into the next, and since a halved channel is at most 0x7F, the
                 // addition can't overflow into its neighbour.
                 TallVase(cr, cw, ch, row ? body : ((body >> 1) & 0x7F7F7F) + 0x101010);
                 // The back row stays plain. The markings belong to the front, which is drawn over
                 // it.
                 if (!row)
                     return;
                 if (col == 1) { // leaves: a plant inside
                     for (int i = 0; i < 3; ++i)
                         Blob(cr, cw * (0.36 + 0.14 * i), ch * (0.16 + 0.04 * (i % 2)), cw * 0.1,
                              ch * 0.07, 0x3A8A28);
                 } else if (col == 2) { // a zombie's head on its side
                     Blob(cr, cw * 0.5, ch * 0.55, cw * 0.16, ch * 0.13, 0x9AB088);
                     Blob(cr, cw * 0.44, ch * 0.53, cw * 0.04, ch * 0.035, 0xFFFFFF);
                     Blob(cr, cw * 0.56, ch * 0.53, cw * 0.04, ch * 0.035, 0xFFFFFF);
                     Line(cr, cw * 0.43, ch * 0.62, cw * 0.57, ch * 0.62, std::fmax(0.6, cw / 40),
                          0x3A2A20);
                 } else { // a question mark: anything may be inside
                     cairo_set_line_width(cr, std::fmax(1.0, cw / 14));
                     // The arc starts at the left, goes over the top and ends 54 degrees past the
                     // right-hand side. The line that follows starts from that end point, so hook
                     // and stem are a single stroke.
                     cairo_arc(cr, cw * 0.5, ch * 0.47, cw * 0.1, M_PI, M_PI * 2.3);
                     cairo_line_to(cr, cw * 0.5, ch * 0.62);
                     Rgb(cr, 0x4A3A28);
                     cairo_stroke(cr);
                     // Both radii come from the cel's width, which keeps the dot round in a tall
                     // cel.
                     Blob(cr, cw * 0.5, ch * 0.7, cw * 0.04, cw * 0.04, 0x4A3A28);
                 }
             });
         }},
        {"IMAGE_SCROLL_INDICATOR",
         [](cairo_t* cr, double w, double h) {
             // The corner radius is half the bar's width, giving it fully rounded ends.
             RoundedRect(cr, w * 0.35, h * 0.1, w * 0.3, h * 0.8, w * 0.15);
             Rgb(cr, 0x000000, 0.5);
             cairo_fill(cr);
         }},
        {"IMAGE_SEEDCHOOSER_IMITATERADDON",
         [](cairo_t* cr, double w, double h) {
             Panel(cr, 0.5, 0.5, w - 1, h - 1, 0x7A6A50);
             Box(cr, w * 0.2, h * 0.15, w * 0.6, h * 0.7, 0xEEDEA8);
             // The figure's box ends at 0.67 of the height while the card runs on to 0.85, so a
             // strip at the card's foot stays bare.
             Figure(cr, PlantName(SEED_IMITATER), w * 0.25, h * 0.17, w * 0.5, h * 0.5);
         }},
        {"IMAGE_SELECTORSCREEN_ACHIEVEMENTS_HOLE",
         // A band of darker soil, not grass: the page writes its titles in green over the tiles.
         [](cairo_t* cr, double w, double h) { Hole(cr, w, h, 0x3A2412); }},
        {"IMAGE_SELECTORSCREEN_ACHIEVEMENTS_HOLE_CHINA",
         [](cairo_t* cr, double w, double h) { Hole(cr, w, h, 0xC83020); }},
        {"IMAGE_SELECTORSCREEN_ACHIEVEMENTS_TOP_BACKGROUND", &AchievementsTop},
        // Wood round the window the game draws the thumbnail in, and a dark plate under it
        // for the name.
        {"IMAGE_SELECTORSCREEN_QUICKPLAY_FRAME",
         [](cairo_t* cr, double w, double h) {
             cairo_rectangle(cr, 0, 0, w, h);
             // Starting at the right edge with a negative width makes this rectangle run the
             // opposite way round from the outer one. Under the default winding rule the two
             // cancel inside it and the window stays open; with a positive width it would be
             // filled with wood.
             cairo_rectangle(cr, kThumbX + kThumbWidth, kThumbY, -kThumbWidth, kThumbHeight);
             FillLine(cr, 0x8A5A2A, std::fmax(0.6, w / 60));
             // The plate starts 4 below the window, is 6 wider on each side and stops 4 above the
             // foot. These distances and the window's are fixed, not scaled, so the picture must
             // be taller than plate + 4 for the plate to have any height.
             const double plate = kThumbY + kThumbHeight + 4;
             RoundedRect(cr, kThumbX - 6, plate, kThumbWidth + 12, h - plate - 4, 4);
             Rgb(cr, 0x3A2410);
             cairo_fill(cr);
         }},
        {"IMAGE_SHOVEL_HI_RES", [](cairo_t* cr, double w, double h) { Shovel(cr, w, h); }},
        {"IMAGE_TINY_SHOVEL",
         [](cairo_t* cr, double w, double h) {
             // A margin of 0.2 on each side leaves 0.6 for the shovel, so it sits in the middle.
             // The shift stays on the context afterwards.
             cairo_translate(cr, w * 0.2, h * 0.2);
             Shovel(cr, w * 0.6, h * 0.6);
         }},
        {"IMAGE_STORE_AQUARIUMGARDENICON",
         [](cairo_t* cr, double w, double h) { FishTank(cr, w, h); }},
        {"IMAGE_STORE_MUSHROOMGARDENICON",
         [](cairo_t* cr, double w, double h) { Mushroom(cr, w, h); }},
        {"IMAGE_STORE_FIRSTAIDWALLNUTICON",
         [](cairo_t* cr, double w, double h) {
             Figure(cr, PlantName(SEED_WALL_NUT), 0, 0, w, h);
             // The kit's sides both come from the width so that it stays square. In a square
             // picture the white box and the two red bars all centre on 0.725 across and 0.275
             // down.
             Box(cr, w * 0.55, h * 0.1, w * 0.35, w * 0.35, 0xFFFFFF);
             Box(cr, w * 0.68, h * 0.14, w * 0.09, w * 0.27, 0xE02020);
             Box(cr, w * 0.59, h * 0.1 + w * 0.13, w * 0.27, w * 0.09, 0xE02020);
         }},
        {"IMAGE_STORE_PACKETUPGRADE",
         [](cairo_t* cr, double w, double h) {
             Box(cr, w * 0.1, h * 0.15, w * 0.55, h * 0.7, 0xEEDEA8);
             Box(cr, w * 0.14, h * 0.2, w * 0.47, h * 0.4, 0x9ECC72);
             Box(cr, w * 0.68, h * 0.4, w * 0.26, w * 0.08, 0x40A030);
             // The upright starts 0.09 of the width above the level bar, so both bars centre on
             // 0.81 across and cross in the middle whatever the picture's proportions.
             Box(cr, w * 0.77, h * 0.4 - w * 0.09, w * 0.08, w * 0.26, 0x40A030);
         }},
        {"IMAGE_TROPHY_WATERINGCAN",
         [](cairo_t* cr, double w, double h) { WateringCan(cr, w, h, 0xE8C030); }},
        // The Zen garden's tools, as its tool bar and the shop show them.
        {"IMAGE_REANIM_ZENGARDEN_WATERINGCAN1",
         [](cairo_t* cr, double w, double h) { WateringCan(cr, w, h, 0x5AA0C8); }},
        {"IMAGE_REANIM_ZENGARDEN_WATERINGCAN1_GOLD",
         [](cairo_t* cr, double w, double h) { WateringCan(cr, w, h, 0xE8C030); }},
        {"IMAGE_REANIM_ZENGARDEN_FERTILIZER_BAG1",
         [](cairo_t* cr, double w, double h) { FertilizerBag(cr, w, h); }},
        {"IMAGE_REANIM_ZENGARDEN_BUGSPRAY_BOTTLE_SHOP",
         [](cairo_t* cr, double w, double h) { BugSpray(cr, w, h); }},
        {"IMAGE_ZEN_GARDENGLOVE", [](cairo_t* cr, double w, double h) { Glove(cr, w, h); }},
        {"IMAGE_ZEN_WHEELBARROW", [](cairo_t* cr, double w, double h) { Wheelbarrow(cr, w, h); }},
        {"IMAGE_ZEN_MONEYSIGN",
         [](cairo_t* cr, double w, double h) {
             Blob(cr, w / 2, h / 2, w * 0.42, h * 0.42, 0x50A040);
             Word(cr, "$", 0, 0, w, h, {1, 1, 0.85});
         }},
        // A bubble round what the plant asks for: fertilizer, bug spray, music.
        {"IMAGE_ZEN_NEED_ICONS",
         [](cairo_t* cr, double w, double h) {
             EachCel(cr, "IMAGE_ZEN_NEED_ICONS", w, h, [&](int col, int, double cw, double ch) {
                 Blob(cr, cw * 0.5, ch * 0.42, cw * 0.44, ch * 0.38, 0xFFFFFF);
                 // The small blob at the lower left is the bubble's tail, pointing towards the
                 // plant.
                 Blob(cr, cw * 0.18, ch * 0.88, cw * 0.07, ch * 0.07, 0xFFFFFF);
                 // The tool gets a box 0.6 of the cel in size. Moved by 0.2 and 0.12, its centre
                 // is at 0.5 and 0.42, the same as the bubble's. The shift isn't undone here, so
                 // this relies on EachCel setting the origin afresh for each cel.
                 cairo_translate(cr, cw * 0.2, ch * 0.12);
                 const double s = cw * 0.6, t = ch * 0.6;
                 if (col == 0) {
                     FertilizerBag(cr, s, t);
                 } else if (col == 1) {
                     BugSpray(cr, s, t);
                 } else {
                     Phonograph(cr, s, t);
                 }
             });
         }},
        {"IMAGE_ZEN_GOLDTOOLRETICLE",
         [](cairo_t* cr, double w, double h) {
             Ellipse(cr, w / 2, h / 2, w * 0.4, h * 0.4);
             Rgb(cr, 0xF0C020, 0.9);
             cairo_set_line_width(cr, w * 0.05);
             // Dashes twice as long as the gaps, both scaled with the width. Cairo copies the
             // array, so a local one will do.
             const double dash[] = {w * 0.12, w * 0.06};
             cairo_set_dash(cr, dash, 2, 0);
             cairo_stroke(cr);
         }},
        // The stick a magnet pulls off: whole, bent, broken in two.
        {"IMAGE_ZOMBIEPOGO",
         [](cairo_t* cr, double w, double h) {
             // The inner w and h are the cel's size and hide the sheet's, so the fractions below
             // are of one cel.
             EachCel(cr, "IMAGE_ZOMBIEPOGO", w, h, [&](int col, int, double w, double h) {
                 // Just the middle look has a bend. It moves the joint at 0.46 of the height
                 // sideways by 0.12 of the width.
                 const double lw = std::fmax(1.0, w * 0.08), bend = col == 1 ? w * 0.12 : 0;
                 Line(cr, w * 0.5, h * 0.08, w * 0.5 + bend, h * 0.46, lw, 0x808890);
                 // The whole and the bent stick share that joint between their two halves. The
                 // broken one starts its lower half further right and lower down, which leaves a
                 // gap.
                 if (col < 2)
                     Line(cr, w * 0.5 + bend, h * 0.46, w * 0.5, h * 0.92, lw, 0x808890);
                 else
                     Line(cr, w * 0.62, h * 0.56, w * 0.56, h * 0.92, lw, 0x808890);
                 Line(cr, w * 0.3, h * 0.2, w * 0.7, h * 0.2, lw, 0x404048);
                 Line(cr, w * 0.3, h * 0.72, w * 0.7, h * 0.72, lw, 0x404048);
                 // Four slanting strokes, 0.04 of the height apart, make the spring below the
                 // footrest; the last ends at 0.90.
                 for (int i = 0; i < 4; ++i)
                     Line(cr, w * 0.4, h * (0.76 + 0.04 * i), w * 0.6, h * (0.78 + 0.04 * i),
                          std::fmax(0.5, w / 40), 0xC0C8D0);
             });
         }},
        {"IMAGE_ZOMBIE_BOBSLED1",
         [](cairo_t* cr, double w, double h) { Sled(cr, w, h, 0xC03028, true); }},
        {"IMAGE_ZOMBIE_BOBSLED2",
         [](cairo_t* cr, double w, double h) { Sled(cr, w, h, 0xB02820, false); }},
        {"IMAGE_ZOMBIE_BOBSLED3",
         [](cairo_t* cr, double w, double h) { Sled(cr, w, h, 0xA02420, false); }},
        {"IMAGE_ZOMBIE_BOBSLED4",
         [](cairo_t* cr, double w, double h) { Sled(cr, w, h, 0x902018, false); }},
        {"IMAGE_ZOMBIE_BOBSLED_INSIDE",
         [](cairo_t* cr, double w, double h) {
             Box(cr, w * 0.05, h * 0.4, w * 0.9, h * 0.3, 0x3A1A10);
         }},
        {"IMAGE_ZOMBIE_SEAWEED", [](cairo_t* cr, double w, double h) { Seaweed(cr, w, h, 1); }},
        {"IMAGE_RIDODAVIVURUR16",
         [](cairo_t* cr, double w, double h) {
             Panel(cr, w * 0.1, h * 0.1, w * 0.8, h * 0.8, 0xE8E0C8);
         }},
        {"IMAGE_RIDODAVIVURUR16OUTLINE",
         [](cairo_t* cr, double w, double h) {
             // The same rectangle as the filled picture of this name, so the outline fits round it
             // when the two are laid over each other.
             RoundedRect(cr, w * 0.1, h * 0.1, w * 0.8, h * 0.8, w * 0.16);
             Rgb(cr, 0x302010);
             cairo_set_line_width(cr, std::fmax(1.0, w / 16));
             cairo_stroke(cr);
         }},
        {"IMAGE_SLOTMACHINE_OVERLAY",
         [](cairo_t* cr, double w, double h) { SlotMachine(cr, w, h); }},
        {"IMAGE_WALLNUT_BOWLINGSTRIPE",
         [](cairo_t* cr, double w, double h) {
             // The middle half of the width and the full height, with no margin at the top or the
             // foot.
             cairo_rectangle(cr, w * 0.25, 0, w * 0.5, h);
             Rgb(cr, 0xE02020);
             cairo_fill(cr);
         }},
    };
    return icons;
}

} // namespace Bundle::IconParts
