// The zombies: one shared body (head with its jaw, coat and tie, arms reaching forward to the
// left, legs) with each type's own size, colours and props. The plain zombie is drawn as its
// parts, one picture each; the other types as whole figures.
#include "tools/bundle/FigurePainters.h"

#include <cmath>
#include <functional>
#include <map>

#include "tools/bundle/FigureDrawing.h"

namespace Bundle {

namespace {

using namespace Draw;

const std::string kZombiePrefix = "IMAGE_REANIM_ZOMBIE_";

constexpr uint32_t kSkin = 0x9AAE86, kCoat = 0x6A5444, kTrousers = 0x3E4C78, kTie = 0xB02020;

struct Body {
    uint32_t skin = kSkin, coat = kCoat, trousers = kTrousers;
    bool tie = true;
};

// The head centred at (cx, cy), r its radius, its face looking left.
void Head(cairo_t* cr, double cx, double cy, double r, uint32_t skin, bool redEyes = false)
{
    Blob(cr, cx, cy, r, r * 1.05, skin);
    // The jaw hangs open below the face.
    Blob(cr, cx - r * 0.2, cy + r * 0.85, r * 0.55, r * 0.3, skin);
    Rgb(cr, 0x301818);
    Ellipse(cr, cx - r * 0.3, cy + r * 0.55, r * 0.35, r * 0.18);
    cairo_fill(cr);
    for (double ex : {cx - r * 0.55, cx + r * 0.05}) {
        Blob(cr, ex, cy - r * 0.2, r * 0.26, r * 0.3, 0xF4F4E8);
        Rgb(cr, redEyes ? 0xE01010 : 0x101010);
        Ellipse(cr, ex - r * 0.1, cy - r * 0.18, r * 0.1, r * 0.12);
        cairo_fill(cr);
    }
}

void Torso(cairo_t* cr, double x, double y, double w, double h, const Body& b)
{
    Box(cr, x, y, w, h, b.coat);
    Poly(cr, {x + w * 0.3, y, x + w * 0.5, y + h * 0.35, x + w * 0.7, y}, 0xEEEEE0);
    if (b.tie)
        Poly(cr,
             {x + w * 0.45, y + h * 0.05, x + w * 0.55, y + h * 0.05, x + w * 0.58, y + h * 0.55,
              x + w * 0.5, y + h * 0.65, x + w * 0.42, y + h * 0.55},
             kTie);
}

void Leg(cairo_t* cr, double x, double y, double w, double h, uint32_t trousers)
{
    Box(cr, x, y, w, h - w * 0.5, trousers);
    Blob(cr, x + w * 0.2, y + h - w * 0.35, w * 0.75, w * 0.35, 0x3A2A1A);
}

// An arm from the shoulder at (x, y) reaching `length` to the left, with its hand.
void Arm(cairo_t* cr, double x, double y, double length, double w, const Body& b, bool hand = true)
{
    Box(cr, x - length, y - w / 2, length, w, b.coat);
    if (hand)
        Blob(cr, x - length - w * 0.3, y, w * 0.6, w * 0.55, b.skin);
}

// Where the last whole zombie was drawn, in the box's units: the pieces are cut from there.
// Both per thread: the generator paints pictures on several threads at once.
struct Placed {
    double cx = 0, feetY = 0, s = 0;
};
thread_local Placed gPlaced;
// Set while a red-eyed head is drawn.
thread_local bool gRedEyes = false;

// The whole zombie in a box: its feet at `feetY`, centred at cx, its common height times s.
void WholeZombie(cairo_t* cr, double cx, double feetY, double s, const Body& b,
                 bool redEyes = false)
{
    gPlaced = {cx, feetY, s};
    redEyes = redEyes || gRedEyes;
    cairo_save(cr);
    cairo_translate(cr, cx, feetY);
    cairo_scale(cr, s, s);
    Arm(cr, 2, -48, 12, 6, b);
    Leg(cr, 0, -26, 8, 26, b.trousers);
    Leg(cr, -7, -26, 8, 26, b.trousers);
    Torso(cr, -12, -54, 24, 30, b);
    Head(cr, -2, -66, 13, b.skin, redEyes);
    Arm(cr, -4, -46, 18, 6, b);
    cairo_restore(cr);
}

using Painter = std::function<void(cairo_t*, double w, double h)>;

// Feet at the bottom centre of a w x h box, scaled to fill its height (84 the common one).
double Fit(double h, double tall = 84) { return h / tall; }

// The ladder zombie's ladder standing with its left foot at (x, bottom), 20 wide and 66 tall.
void Ladder(cairo_t* cr, double x, double bottom)
{
    Rgb(cr, 0xB08840);
    cairo_set_line_width(cr, 2.5);
    cairo_move_to(cr, x, bottom);
    cairo_line_to(cr, x + 6, bottom - 66);
    cairo_move_to(cr, x + 14, bottom);
    cairo_line_to(cr, x + 20, bottom - 66);
    for (int i = 0; i < 6; ++i) {
        cairo_move_to(cr, x + 1 + i, bottom - 6 - 11 * i);
        cairo_line_to(cr, x + 15 + i, bottom - 6 - 11 * i);
    }
    cairo_stroke(cr);
}

// The digger's hard hat, its brim's middle at (cx, brim), its lamp shining at the front.
void HardHat(cairo_t* cr, double cx, double brim)
{
    Cap(cr, cx, brim, 14, 8, 0xF0C020);
    Blob(cr, cx - 8, brim - 6, 3, 3, 0xFFFFA0);
}

// Draws `paint` (a thing of the figures' own size, w x h, centred at the origin) in the middle
// of a picture, shrunk only where it would not fit.
void Centred(cairo_t* cr, double pw, double ph, double w, double h,
             const std::function<void()>& paint)
{
    const double s = std::fmin(1.0, std::fmin(pw / w, ph / h));
    cairo_save(cr);
    cairo_translate(cr, pw / 2, ph / 2);
    cairo_scale(cr, s, s);
    paint();
    cairo_restore(cr);
}

// A moustache of the figures' size, its middle at the origin; look 1 to 3.
void Moustache(cairo_t* cr, int look)
{
    const double droop = look == 2 ? 3 : look == 3 ? -2 : 1;
    Poly(cr, {0, -1.5, -4, -2.5, -8, -1, -9, droop, -5, 1, 0, 1.5, 5, 1, 9, droop, 8, -1, 4, -2.5},
         0x3A2414);
}

const std::map<std::string, Painter>& WholePainters()
{
    static const std::map<std::string, Painter> painters = {
        {"zombie_football",
         [](cairo_t* cr, double w, double h) {
             Body b{kSkin, 0xC02020, 0xE8E8E8, false};
             WholeZombie(cr, w / 2, h, Fit(h) * 1.1, b);
             Cap(cr, w / 2 - 2, h - 66 * Fit(h) * 1.1, 16, 16, 0xB01818);
             Box(cr, w / 2 - 20, h - 72 * Fit(h), 10, 3, 0xD0D0D0);
         }},
        {"zombie_paper",
         [](cairo_t* cr, double w, double h) {
             WholeZombie(cr, w / 2, h, Fit(h), {kSkin, 0x7A7A6A, 0x5A4A3A, false});
             Box(cr, w / 2 - 26, h - 60, 22, 28, 0xF0F0E8);
             Rgb(cr, 0x505050);
             cairo_set_line_width(cr, 0.8);
             for (int i = 0; i < 5; ++i) {
                 cairo_move_to(cr, w / 2 - 24, h - 56 + 5 * i);
                 cairo_line_to(cr, w / 2 - 7, h - 56 + 5 * i);
             }
             cairo_stroke(cr);
         }},
        {"zombie_frostcart",
         [](cairo_t* cr, double w, double h) {
             WholeZombie(cr, w * 0.6, h - 30, 0.75, {});
             Box(cr, 6, h - 40, w - 12, 28, 0x3A78C8);
             Box(cr, 2, h - 18, 24, 14, 0x909090);
             Blob(cr, w - 20, h - 10, 10, 10, 0x303030);
         }},
        {"zombie_disco",
         [](cairo_t* cr, double w, double h) {
             WholeZombie(cr, w / 2, h, Fit(h), {kSkin, 0xF0F0F0, 0xF0F0F0, false});
             Blob(cr, w / 2 - 2, h - 80, 16, 10, 0x202020); // the big hair
             Box(cr, w / 2 - 12, h - 70, 14, 4, 0x202060);  // glasses
         }},
        {"zombie_backup",
         [](cairo_t* cr, double w, double h) {
             WholeZombie(cr, w / 2, h, Fit(h) * 0.95, {kSkin, 0xD040A0, 0x8A2AA0, false});
             Blob(cr, w / 2 - 2, h - 76, 13, 7, 0x402010);
         }},
        {"zombie_polevaulter",
         [](cairo_t* cr, double w, double h) {
             WholeZombie(cr, w / 2 + 8, h, Fit(h), {kSkin, 0xE8E8E8, 0x2050B0, false});
             Stem(cr, 2, h - 50, w - 2, h - 40, 2.5, 0xC8A040);
         }},
        {"zombie_balloon",
         [](cairo_t* cr, double w, double h) {
             WholeZombie(cr, w / 2, h, 0.85, {kSkin, 0x4A7A4A, kTrousers, false});
             Stem(cr, w / 2 + 2, h - 66, w / 2 + 4, 26, 1, 0x404040);
             Blob(cr, w / 2 + 4, 16, 14, 16, 0xE02020);
         }},
        // Its pole and the imp on its back are looks of their own (below).
        {"zombie_gargantuar",
         [](cairo_t* cr, double w, double h) {
             WholeZombie(cr, w / 2 + 10, h, Fit(h) * 1.1, {0x8AA076, 0x8A7050, 0x5A4A2A, false});
         }},
        {"zombie_imp",
         [](cairo_t* cr, double w, double h) {
             WholeZombie(cr, w / 2, h, Fit(h, 70), {0xA8B890, 0xE8E0C0, 0x6A5A3A, false});
         }},
        {"zombie_digger",
         [](cairo_t* cr, double w, double h) {
             WholeZombie(cr, w / 2, h, Fit(h), {kSkin, 0x9A7A3A, 0x5A4A2A, false});
             HardHat(cr, w / 2 - 2, h - 74);
             Stem(cr, w / 2 + 14, h - 20, w / 2 + 22, h - 70, 2.5, 0x7A5A3A);
             Poly(cr, {w / 2 + 12, h - 70, w / 2 + 22, h - 76, w / 2 + 32, h - 68}, 0x909090);
         }},
        {"zombie_dolphinrider",
         [](cairo_t* cr, double w, double h) {
             Blob(cr, w / 2, h - 12, w / 2 - 4, 10, 0x5A6A8A);
             Poly(cr, {w / 2, h - 22, w / 2 + 6, h - 34, w / 2 + 10, h - 22}, 0x5A6A8A);
             WholeZombie(cr, w / 2 + 8, h - 10, 0.8, {kSkin, 0x2A8A8A, 0x1A5A5A, false});
         }},
        {"zombie_pogo",
         [](cairo_t* cr, double w, double h) {
             Box(cr, w / 2 - 2, h - 30, 4, 30, 0x909090);
             Box(cr, w / 2 - 8, h - 34, 16, 4, 0x404040);
             WholeZombie(cr, w / 2, h - 24, 0.9, {kSkin, 0xA0A0B0, 0x505060, true});
         }},
        {"zombie_bobsled",
         [](cairo_t* cr, double w, double h) {
             WholeZombie(cr, w / 2 + 4, h - 8, Fit(h) * 0.9, {kSkin, 0xD03030, 0x303030, false});
             Cap(cr, w / 2 + 2, h - 64, 12, 6, 0x3030C0);
             Box(cr, 2, h - 10, w - 4, 6, 0xE0E0F0);
         }},
        {"zombie_jackbox",
         [](cairo_t* cr, double w, double h) {
             WholeZombie(cr, w / 2, h, Fit(h), {kSkin, 0x3A3AA0, 0xA02020, false});
             Box(cr, w / 2 - 22, h - 52, 14, 14, 0xE02020);
             Box(cr, w / 2 - 20, h - 50, 10, 10, 0xF0D020);
         }},
        {"zombie_snorkle",
         [](cairo_t* cr, double w, double h) {
             WholeZombie(cr, w / 2, h, Fit(h), {0x8AB0A0, 0x6A8A6A, kTrousers, false});
             Box(cr, w / 2 - 14, h - 74, 16, 6, 0x40C0E0);
             Stem(cr, w / 2 + 8, h - 68, w / 2 + 12, h - 86, 2.5, 0xF0C020);
         }},
        {"zombie_bungi",
         [](cairo_t* cr, double w, double h) {
             Stem(cr, w / 2, 0, w / 2, h - 70, 1.5, 0x303030);
             WholeZombie(cr, w / 2, h, Fit(h, 100), {kSkin, 0xE0E0E0, 0x4A4A4A, false});
             Box(cr, w / 2 - 10, h - 56, 20, 6, 0xC02020);
         }},
        // The driver in the cart, behind its siding; the siding and the throwing pole are
        // looks of their own (below).
        {"zombie_catapult",
         [](cairo_t* cr, double w, double h) {
             Box(cr, 12, h - 36, w - 24, 8, 0x4A3A2A);
             WholeZombie(cr, w * 0.4, h - 30, 0.6, {});
             Blob(cr, 24, h - 10, 9, 9, 0x303030);
             Blob(cr, w - 24, h - 10, 9, 9, 0x303030);
         }},
        {"zombie_ladder",
         [](cairo_t* cr, double w, double h) {
             WholeZombie(cr, w / 2 + 10, h, Fit(h), {kSkin, 0x9A7A5A, 0x3A3A6A, true});
             Ladder(cr, 4, h - 4);
         }},
        {"zombie_yeti",
         [](cairo_t* cr, double w, double h) {
             WholeZombie(cr, w / 2, h, Fit(h), {0xE8F0F8, 0xF0F4FF, 0xD8E4F0, false});
             Blob(cr, w / 2 - 8, h - 66 * Fit(h), 4, 3, 0x4060C0);
         }},
        {"zombie_boss",
         [](cairo_t* cr, double w, double h) {
             // The great machine's head with a zombie face at its window.
             Box(cr, 10, 20, w - 20, h - 40, 0x707880);
             Box(cr, 30, 40, w - 60, 70, 0x404850);
             Head(cr, w / 2, 80, 30, kSkin, true);
             Blob(cr, 30, h - 20, 20, 12, 0x505860);
             Blob(cr, w - 30, h - 20, 20, 12, 0x505860);
         }},
        {"zombie_flagpole",
         [](cairo_t* cr, double w, double h) {
             Stem(cr, 4, h, 4, 2, 2, 0x6A4A2A);
             Poly(cr, {4, 2, w - 2, 6, 4, 18}, 0xC02020);
             Blob(cr, 11, 9, 4, 4, 0xEEEEE0);
         }},
    };
    return painters;
}

// The wear the gargantuar shows as its health falls, in its body's own units (feet at 0,
// centred at 0): the coat torn, the head cracked and stitched, the forearm's bone showing, the
// front foot bandaged. Each piece draws the marks that fall in it.
constexpr unsigned kWearTorso = 1, kWearHead = 2, kWearArm = 4, kWearFoot = 8;

void WearMarks(cairo_t* cr, int wear, unsigned places)
{
    const Placed& p = gPlaced;
    cairo_save(cr);
    cairo_translate(cr, p.cx, p.feetY);
    cairo_scale(cr, p.s, p.s);
    if (places & kWearTorso) {
        Poly(cr, {-9, -50, -4, -46, -7, -41, -2, -36, -8, -38}, 0x3A2A20);
        Poly(cr, {4, -33, 9, -30, 7, -27, 10, -25, 5, -26}, 0x3A2A20);
        if (wear > 1) {
            Poly(cr, {-3, -52, 3, -49, 0, -45, 4, -42, -1, -43}, 0x3A2A20);
            Rgb(cr, 0xE8E8D8);
            cairo_set_line_width(cr, 0.8);
            for (int i = 0; i < 3; ++i) {
                cairo_move_to(cr, -9, -34 + 2.2 * i);
                cairo_line_to(cr, -4, -33.5 + 2.2 * i);
            }
            cairo_stroke(cr);
        }
    }
    if (places & kWearHead) {
        Rgb(cr, 0x402828);
        cairo_set_line_width(cr, 0.9);
        cairo_move_to(cr, -6, -78);
        cairo_line_to(cr, -3, -74);
        cairo_line_to(cr, -6, -71);
        cairo_line_to(cr, -2, -67);
        cairo_stroke(cr);
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, -6.5 + 1.5 * i, -76 + 3 * i);
            cairo_line_to(cr, -2.5 + 1.5 * i, -76.5 + 3 * i);
        }
        cairo_stroke(cr);
    }
    if (places & kWearArm) {
        Box(cr, -17, -47, 6, 2.5, 0xF0F0E0);
        Blob(cr, -17, -45.8, 1.6, 1.6, 0xF0F0E0);
        Poly(cr, {-10, -49, -7, -46, -10, -43}, 0x3A2A20);
    }
    if (places & kWearFoot) {
        Box(cr, -9, -5, 8, 3, 0xF0F0E8);
        Rgb(cr, 0xB0B0A0);
        cairo_set_line_width(cr, 0.5);
        cairo_move_to(cr, -9, -3.5);
        cairo_line_to(cr, -1, -3.5);
        cairo_stroke(cr);
        Blob(cr, -11, -2, 1.6, 1.4, 0xC04040);
    }
    cairo_restore(cr);
}

// Where the figure of `file` in a w x h box stands, learned from one drawing where nothing
// shows.
void Measure(const std::string& file, double w, double h)
{
    PieceBox head, upper, lower;
    ZombiePieceBoxes(file, w, h, &head, &upper, &lower);
}

using LookPainter = void (*)(cairo_t*, double w, double h);

// A thing a zombie carries, or a worn look the game lays over it, on a track of its own: its
// picture fills its box, which lies at (x, y) of the figure's box.
struct Look {
    const char* file;
    const char* track; // nullptr: another look of the track before it, which the game swaps in
    const char* image; // after "IMAGE_REANIM_ZOMBIE_"
    bool atRest;       // shown from the start; a look that is not is empty until swapped in
    bool withArm;      // held in the front hand, so it swings with the arm
    double x, y, w, h;
    LookPainter paint;
};

void Pole(cairo_t* cr, double, double)
{
    Stem(cr, 6, 80, 20, 8, 6, 0x7A5A3A);
    Stem(cr, 10, 18, 28, 14, 2.5, 0x5A4A2A);
    Blob(cr, 12, 16, 1.8, 1.8, 0xE8E8F0);
    Blob(cr, 26, 13, 1.8, 1.8, 0xE8E8F0);
}

// A limp zombie swung by its feet.
void ClubZombie(cairo_t* cr, double, double)
{
    Stem(cr, 6, 80, 10, 54, 7, kTrousers);
    Stem(cr, 10, 56, 17, 24, 9, kCoat);
    Stem(cr, 15, 32, 24, 44, 3, kCoat);
    Head(cr, 19, 15, 8, kSkin);
}

// A road sign warning of ducks, on its post.
void DuckSign(cairo_t* cr, double, double)
{
    Stem(cr, 8, 80, 14, 28, 3, 0x909098);
    cairo_move_to(cr, 15, 4);
    cairo_line_to(cr, 28, 17);
    cairo_line_to(cr, 15, 30);
    cairo_line_to(cr, 2, 17);
    cairo_close_path(cr);
    FillLine(cr, 0xF0D020, 1.2);
    Blob(cr, 16, 19, 5, 3.5, 0x202020);
    Blob(cr, 11.5, 14.5, 2.5, 2.5, 0x202020);
}

void ImpPassenger(cairo_t* cr, double, double)
{
    Box(cr, 7, 18, 14, 11, 0xE8E0C0);
    Head(cr, 14, 11, 8, 0xA8B890);
}

void Rope(cairo_t* cr, double, double) { Stem(cr, 22, 2, 2, 20, 1.6, 0xF0F0F0); }

// The gargantuar's coat torn (1) and torn to the ribs (2); its front foot bandaged.
template<int Wear> void TornCoat(cairo_t* cr, double w, double h)
{
    Measure("zombie_gargantuar", w, h);
    WearMarks(cr, Wear, kWearTorso);
}
void BandagedFoot(cairo_t* cr, double w, double h)
{
    Measure("zombie_gargantuar", w, h);
    WearMarks(cr, 1, kWearFoot);
}

// The catapult's cart side, whole or split with a board broken out.
void Siding(cairo_t* cr, double w, double h)
{
    Box(cr, 0, 0, w, h, 0x7A5A3A);
    Rgb(cr, 0x5A3E26);
    cairo_set_line_width(cr, 0.8);
    for (double y : {h / 3, 2 * h / 3}) {
        cairo_move_to(cr, 1, y);
        cairo_line_to(cr, w - 1, y);
    }
    cairo_stroke(cr);
    for (double x : {4.0, w - 4})
        for (double y : {3.0, h - 3})
            Blob(cr, x, y, 1.2, 1.2, 0x303030);
}
void BrokenSiding(cairo_t* cr, double w, double h)
{
    Siding(cr, w, h);
    Poly(cr, {w * 0.35, h / 3, w * 0.6, h / 3, w * 0.55, 2 * h / 3, w * 0.4, 2 * h / 3 - 2},
         0x2A1A0A);
    Rgb(cr, 0x2A1A0A);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, w * 0.75, 1);
    cairo_line_to(cr, w * 0.8, h * 0.4);
    cairo_line_to(cr, w * 0.74, h * 0.7);
    cairo_move_to(cr, w * 0.12, h - 1);
    cairo_line_to(cr, w * 0.18, h * 0.6);
    cairo_stroke(cr);
}

// The throwing pole and its cup, loaded with a ball or empty, whole or cracked and bent.
void CatapultPole(cairo_t* cr, bool ball, bool cracked)
{
    if (cracked) {
        Stem(cr, 5, 54, 20, 34, 3, 0x5A3A1A);
        Stem(cr, 20, 34, 37, 18, 3, 0x5A3A1A);
        Poly(cr, {18, 33, 24, 30, 21, 37}, 0xC8A070);
    } else {
        Stem(cr, 5, 54, 35, 16, 3, 0x5A3A1A);
    }
    Blob(cr, 36, 15, 6.5, 3, 0x4A2A10);
    if (ball) {
        Blob(cr, 36, 9, 7, 7, 0xE07A20);
        Rgb(cr, 0x603010);
        cairo_set_line_width(cr, 0.7);
        cairo_move_to(cr, 29, 9);
        cairo_line_to(cr, 43, 9);
        cairo_move_to(cr, 36, 2);
        cairo_line_to(cr, 36, 16);
        cairo_stroke(cr);
    }
}

// The cart's front (1) and back (2) dented, then cracked with its panels sprung.
template<int Half, int Wear> void DentedCart(cairo_t* cr, double w, double h)
{
    const double x0 = Half == 1 ? 8 : w / 2, x1 = Half == 1 ? w / 2 : w - 8;
    const double y0 = h - 38, y1 = h - 14;
    Blob(cr, x0 + (x1 - x0) * 0.3, y0 + 8, 4, 3, 0x24508A);
    Blob(cr, x0 + (x1 - x0) * 0.7, y0 + 16, 3.5, 2.5, 0x24508A);
    Rgb(cr, 0xD0E0F0);
    cairo_set_line_width(cr, 0.8);
    cairo_move_to(cr, x0 + 4, y0 + 4);
    cairo_line_to(cr, x0 + 12, y0 + 10);
    cairo_stroke(cr);
    if (Wear > 1) {
        Rgb(cr, 0x102030);
        cairo_set_line_width(cr, 1.2);
        cairo_move_to(cr, (x0 + x1) / 2, y0);
        cairo_line_to(cr, (x0 + x1) / 2 + 4, (y0 + y1) / 2);
        cairo_line_to(cr, (x0 + x1) / 2 - 2, y1);
        cairo_stroke(cr);
        Poly(cr, {x1 - 10, y0, x1 - 2, y0 - 5, x1, y0 + 4}, 0x3A78C8);
        Blob(cr, x0 + (x1 - x0) * 0.5, y1 - 5, 5, 3, 0x24508A);
    }
}

const Look kLooks[] = {
    // The worn looks lie under the pieces; the carried things over them.
    {"zombie_gargantuar", "Zombie_gargantua_body1", "GARGANTUAR_BODY1_2", false, false, 0, 0, 96,
     120, &TornCoat<1>},
    {"zombie_gargantuar", nullptr, "GARGANTUAR_BODY1_3", false, false, 0, 0, 96, 120, &TornCoat<2>},
    {"zombie_gargantuar", "Zombie_gargantuar_outerleg_foot", "GARGANTUAR_FOOT2", false, false, 0, 0,
     96, 120, &BandagedFoot},
    {"zombie_gargantuar", "Zombie_imp_body", "IMP_BODY2", true, false, 62, 6, 26, 30,
     &ImpPassenger},
    {"zombie_gargantuar", "Zombie_gargantuar_whiterope", "GARGANTUAR_WHITEROPE", true, false, 52,
     26, 26, 22, &Rope},
    {"zombie_gargantuar", "Zombie_gargantuar_telephonepole", "GARGANTUAR_TELEPHONEPOLE", true, true,
     0, 4, 30, 84, &Pole},
    {"zombie_gargantuar", nullptr, "GARGANTUAR_ZOMBIE", true, true, 0, 4, 30, 84, &ClubZombie},
    {"zombie_gargantuar", nullptr, "GARGANTUAR_DUCKXING", true, true, 0, 4, 30, 84, &DuckSign},
    {"zombie_catapult", "Zombie_catapult_siding", "CATAPULT_SIDING", true, false, 10, 52, 80, 22,
     &Siding},
    {"zombie_catapult", nullptr, "CATAPULT_SIDING_DAMAGE", true, false, 10, 52, 80, 22,
     &BrokenSiding},
    {"zombie_catapult", "Zombie_catapult_pole", "CATAPULT_POLE_WITHBALL", true, false, 55, 4, 45,
     56, [](cairo_t* cr, double, double) { CatapultPole(cr, true, false); }},
    {"zombie_catapult", nullptr, "CATAPULT_POLE", true, false, 55, 4, 45, 56,
     [](cairo_t* cr, double, double) { CatapultPole(cr, false, false); }},
    {"zombie_catapult", nullptr, "CATAPULT_POLE_DAMAGE", true, false, 55, 4, 45, 56,
     [](cairo_t* cr, double, double) { CatapultPole(cr, false, true); }},
    {"zombie_catapult", nullptr, "CATAPULT_POLE_DAMAGE_WITHBALL", true, false, 55, 4, 45, 56,
     [](cairo_t* cr, double, double) { CatapultPole(cr, true, true); }},
    {"zombie_frostcart", "Zombie_frostcart_1", "FROSTCART_1_DAMAGE1", false, false, 0, 0, 100, 88,
     &DentedCart<1, 1>},
    {"zombie_frostcart", nullptr, "FROSTCART_1_DAMAGE2", false, false, 0, 0, 100, 88,
     &DentedCart<1, 2>},
    {"zombie_frostcart", "Zombie_frostcart_2", "FROSTCART_2_DAMAGE1", false, false, 0, 0, 100, 88,
     &DentedCart<2, 1>},
    {"zombie_frostcart", nullptr, "FROSTCART_2_DAMAGE2", false, false, 0, 0, 100, 88,
     &DentedCart<2, 2>},
};

// The looks of `file` shown at rest (each track's first), each in its place.
void PaintLooksAtRest(cairo_t* cr, const std::string& file)
{
    for (const Look& look : kLooks) {
        if (file != look.file || !look.atRest || !look.track)
            continue;
        cairo_save(cr);
        cairo_translate(cr, look.x, look.y);
        look.paint(cr, look.w, look.h);
        cairo_restore(cr);
    }
}

Painter MoustachePicture(int look)
{
    return [look](cairo_t* cr, double w, double h) {
        Centred(cr, w, h, 20, 8, [cr, look] { Moustache(cr, look); });
    };
}

// The plain zombie's parts, each drawn to fill its own picture.
const std::map<std::string, Painter>& PartPainters()
{
    static const Body b;
    static const std::map<std::string, Painter> painters = {
        {"BODY",
         [](cairo_t* cr, double w, double h) {
             Arm(cr, w * 0.5, h * 0.25, w * 0.5, w * 0.22, b); // the back arm
             Torso(cr, w * 0.05, 0, w * 0.9, h, b);
         }},
        {"INNERLEG_UPPER", [](cairo_t* cr, double w, double h) { Leg(cr, 0, 0, w, h, 0x34406A); }},
        {"OUTERLEG_UPPER", [](cairo_t* cr, double w, double h) { Leg(cr, 0, 0, w, h, kTrousers); }},
        {"HEAD",
         [](cairo_t* cr, double w, double h) { Head(cr, w / 2, h * 0.45, w * 0.42, kSkin); }},
        {"HAIR",
         [](cairo_t* cr, double w, double h) {
             for (int i = 0; i < 3; ++i)
                 Stem(cr, w * (0.3 + 0.2 * i), h, w * (0.2 + 0.25 * i), 1, 1.2, 0x3A2A1A);
         }},
        {"OUTERARM_UPPER",
         [](cairo_t* cr, double w, double h) { Box(cr, 0, h * 0.2, w, h * 0.6, b.coat); }},
        {"OUTERARM_UPPER2",
         [](cairo_t* cr, double w, double h) {
             Box(cr, w * 0.6, h * 0.2, w * 0.4, h * 0.6, b.coat);
             Blob(cr, w * 0.6, h * 0.5, h * 0.2, h * 0.25, 0xC04040);
         }},
        {"OUTERARM_LOWER",
         [](cairo_t* cr, double w, double h) {
             Box(cr, w * 0.3, h * 0.25, w * 0.7, h * 0.5, b.coat);
             Blob(cr, w * 0.2, h * 0.5, w * 0.2, h * 0.4, b.skin);
         }},
        // The jaw a dancer's head throws apart: the one the head hangs open (see Head).
        {"JAW",
         [](cairo_t* cr, double w, double h) {
             const double r = w * 0.42;
             Blob(cr, w / 2, h / 2, r * 0.55, r * 0.3, kSkin);
             Rgb(cr, 0x301818);
             Ellipse(cr, w / 2 - r * 0.1, h / 2 - r * 0.3, r * 0.35, r * 0.18);
             cairo_fill(cr);
         }},
        {"FLAGHAND",
         [](cairo_t* cr, double w, double h) { Blob(cr, w / 2, h / 2, w * 0.4, h * 0.4, kSkin); }},
        // What the ladder zombie, the digger and the moustached heads lose, alone in a picture.
        {"LADDER_1", [](cairo_t* cr, double w,
                        double h) { Centred(cr, w, h, 24, 70, [cr] { Ladder(cr, -10, 33); }); }},
        {"DIGGER_HARDHAT",
         [](cairo_t* cr, double w, double h) {
             Centred(cr, w, h, 30, 14, [cr] { HardHat(cr, 0, 5); });
         }},
        {"MUSTACHE1", MoustachePicture(1)},
        {"MUSTACHE2", MoustachePicture(2)},
        {"MUSTACHE3", MoustachePicture(3)},
        // The ice cart's wheel, which rolls away when the cart is wrecked.
        {"FROSTCART_WHEEL",
         [](cairo_t* cr, double w, double h) {
             Blob(cr, w / 2, h / 2, w * 0.42, h * 0.42, 0x303030);
             Blob(cr, w / 2, h / 2, w * 0.16, h * 0.16, 0x909090);
         }},
        // The newspaper zombie's round glasses; the future look's glasses fly off as them too.
        {"PAPER_GLASSES",
         [](cairo_t* cr, double w, double h) {
             Centred(cr, w, h, 22, 10, [cr] {
                 Rgb(cr, 0x202020);
                 cairo_set_line_width(cr, 1.2);
                 for (double x : {-5.5, 5.5}) {
                     cairo_new_sub_path(cr);
                     cairo_arc(cr, x, 0, 4, 0, 2 * M_PI);
                 }
                 cairo_move_to(cr, -1.5, -0.5);
                 cairo_line_to(cr, 1.5, -0.5);
                 cairo_stroke(cr);
             });
         }},
        {"DUCKYTUBE",
         [](cairo_t* cr, double w, double h) {
             Blob(cr, w / 2, h / 2, w / 2 - 1, h / 2 - 1, 0xF8D020);
             Blob(cr, 5, h * 0.35, 4, 3.5, 0xF8D020);
             Poly(cr, {1, h * 0.35, -2, h * 0.45, 1, h * 0.5}, 0xF08020);
         }},
    };
    return painters;
}

// The hats and shields, 0 intact to 2 nearly gone.
void Cone(cairo_t* cr, double w, double h, int wear)
{
    Poly(cr, {w * 0.5, 1, w - 2, h - 4, 2, h - 4}, 0xF08A1A);
    Box(cr, 0, h - 5, w, 4, 0xE07A10);
    Rgb(cr, 0xFFFFFF);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, w * 0.32, h * 0.55);
    cairo_line_to(cr, w * 0.68, h * 0.55);
    cairo_stroke(cr);
    if (wear > 0)
        Poly(cr, {w * 0.5, 1, w * 0.75, h * 0.35, w * 0.45, h * 0.4}, 0x8A4A10);
    if (wear > 1)
        Poly(cr, {w * 0.2, h * 0.7, w * 0.45, h * 0.6, w * 0.3, h - 5}, 0x8A4A10);
}

void Bucket(cairo_t* cr, double w, double h, int wear)
{
    Poly(cr, {w * 0.12, 1, w * 0.88, 1, w - 1, h - 1, 1, h - 1}, 0xA8B0B8);
    Rgb(cr, 0x707880);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, w * 0.1, h * 0.3);
    cairo_line_to(cr, w * 0.9, h * 0.3);
    cairo_stroke(cr);
    if (wear > 0)
        Blob(cr, w * 0.35, h * 0.55, w * 0.12, h * 0.15, 0x60686E);
    if (wear > 1)
        Blob(cr, w * 0.7, h * 0.4, w * 0.14, h * 0.18, 0x60686E);
}

void Door(cairo_t* cr, double w, double h, int wear)
{
    Box(cr, 1, 1, w - 2, h - 2, 0xD8D8E0);
    Rgb(cr, 0x8A8A9A);
    cairo_set_line_width(cr, 0.6);
    for (double x = 4; x < w - 2; x += 3) {
        cairo_move_to(cr, x, 2);
        cairo_line_to(cr, x, h - 2);
    }
    for (double y = 4; y < h - 2; y += 3) {
        cairo_move_to(cr, 2, y);
        cairo_line_to(cr, w - 2, y);
    }
    cairo_stroke(cr);
    if (wear > 0) {
        Rgb(cr, 0x303030);
        cairo_set_line_width(cr, 1.2);
        cairo_move_to(cr, w * 0.2, h * 0.2);
        cairo_line_to(cr, w * 0.5, h * 0.45);
        cairo_line_to(cr, w * 0.3, h * 0.7);
        if (wear > 1) {
            cairo_move_to(cr, w * 0.8, h * 0.1);
            cairo_line_to(cr, w * 0.6, h * 0.5);
            cairo_line_to(cr, w * 0.85, h * 0.9);
        }
        cairo_stroke(cr);
    }
}

// A burnt zombie: its figure as a soot-black silhouette, ash grey towards the top. The part
// names are the first pictures of the charred stand-ins.
bool PaintCharred(cairo_t* cr, const std::string& part, double w, double h)
{
    static const std::map<std::string, std::string> files = {
        {"CHARRED1", "zombie"},
        {"CHARRED_IMPBODY1", "zombie_imp"},
        {"CHARRED_DIGGERBODY1", "zombie_digger"},
        {"CHARRED_FROSTCART1", "zombie_frostcart"},
        {"CHARRED_CATAPULT1", "zombie_catapult"},
        {"CHARRED_GARGANTUAR1", "zombie_gargantuar"},
    };
    const auto found = files.find(part);
    if (found == files.end())
        return false;
    cairo_push_group(cr);
    if (found->second == "zombie")
        PaintPlainZombie(cr, w, h);
    else
        PaintZombieFigure(cr, found->second, w, h);
    cairo_pattern_t* shape = cairo_pop_group(cr);
    cairo_pattern_t* soot = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(soot, 0, 0.42, 0.40, 0.38);
    cairo_pattern_add_color_stop_rgb(soot, 0.5, 0.16, 0.14, 0.12);
    cairo_pattern_add_color_stop_rgb(soot, 1, 0.08, 0.07, 0.06);
    cairo_set_source(cr, soot);
    cairo_mask(cr, shape);
    cairo_pattern_destroy(soot);
    cairo_pattern_destroy(shape);
    return true;
}

// The pieces in the body's own units (its feet at 0, centred at 0, the common size): the head
// with its hat, the upper arm over the coat from the shoulder, the lower arm and hand left of
// the coat.
struct Rect {
    double x0, y0, x1, y1;
};
constexpr Rect kHeadPiece{-17, -112, 16, -53};
constexpr Rect kUpperArmPiece{-12, -51, -3, -41};
constexpr Rect kLowerArmPiece{-30, -52, -12, -40};

PieceBox BoxOf(const Rect& r, double jointX, double jointY)
{
    const Placed& p = gPlaced;
    PieceBox box;
    box.x = int(std::floor(p.cx + p.s * r.x0));
    box.y = int(std::floor(p.feetY + p.s * r.y0));
    box.w = int(std::ceil(p.cx + p.s * r.x1)) - box.x;
    box.h = int(std::ceil(p.feetY + p.s * r.y1)) - box.y;
    box.jointX = p.cx + p.s * jointX;
    box.jointY = p.feetY + p.s * jointY;
    return box;
}

} // namespace

bool ZombiePieceBoxes(const std::string& file, double w, double h, PieceBox* head,
                      PieceBox* upperArm, PieceBox* lowerArm)
{
    // Drawn once where nothing shows, to learn where its body stands.
    cairo_surface_t* none = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(none);
    gPlaced = {};
    const bool whole = PaintZombieFigure(cr, file, w, h);
    cairo_destroy(cr);
    cairo_surface_destroy(none);
    if (!whole || gPlaced.s == 0)
        return false;
    *head = BoxOf(kHeadPiece, -2, -53);
    *upperArm = BoxOf(kUpperArmPiece, -4, -46);
    *lowerArm = BoxOf(kLowerArmPiece, -4, -46);
    return true;
}

void PaintZombiePiece(cairo_t* cr, const std::string& file, double w, double h, ZombiePiece piece,
                      unsigned cuts, int wear)
{
    PieceBox head, upper, lower;
    if (!ZombiePieceBoxes(file, w, h, &head, &upper, &lower)) {
        PaintZombieFigure(cr, file, w, h);
        return;
    }
    const bool isHead = piece == ZombiePiece::Head || piece == ZombiePiece::RedEyedHead;
    const PieceBox* own = isHead                                                          ? &head
                          : piece == ZombiePiece::LowerArm                                ? &lower
                          : piece == ZombiePiece::UpperArm || piece == ZombiePiece::Stump ? &upper
                                                                                          : nullptr;
    cairo_save(cr);
    if (own) {
        cairo_translate(cr, -own->x, -own->y);
        cairo_rectangle(cr, own->x, own->y, own->w, own->h);
        cairo_clip(cr);
    } else if (piece == ZombiePiece::Body) {
        // Everything but the pieces' boxes.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_rectangle(cr, -w, -h, 3 * w, 3 * h);
        for (const auto& [bit, b] : {std::pair{kCutHead, &head}, std::pair{kCutUpperArm, &upper},
                                     std::pair{kCutLowerArm, &lower}})
            if (cuts & bit)
                cairo_rectangle(cr, b->x, b->y, b->w, b->h);
        cairo_clip(cr);
    }
    gRedEyes = piece == ZombiePiece::RedEyedHead;
    PaintZombieFigure(cr, file, w, h, false);
    gRedEyes = false;
    if (wear > 0 && file == "zombie_gargantuar")
        WearMarks(cr, wear, isHead ? kWearHead : piece == ZombiePiece::LowerArm ? kWearArm : 0u);
    if (piece == ZombiePiece::Stump) {
        // The torn end where the lower arm was.
        Blob(cr, upper.x + upper.h * 0.3, upper.y + upper.h / 2.0, upper.h * 0.3, upper.h * 0.35,
             0xB03030);
    }
    cairo_restore(cr);
}

bool PaintZombieFigure(cairo_t* cr, const std::string& file, double w, double h, bool withLooks)
{
    const auto found = WholePainters().find(file);
    if (found == WholePainters().end())
        return false;
    found->second(cr, w, h);
    if (withLooks)
        PaintLooksAtRest(cr, file);
    return true;
}

std::vector<ZombieLookLayer> ZombieLookLayers(const std::string& file)
{
    std::vector<ZombieLookLayer> layers;
    for (const Look& look : kLooks)
        if (file == look.file && look.track)
            layers.push_back({look.track, look.atRest ? kZombiePrefix + look.image : "IMAGE_BLANK",
                              look.x, look.y, look.w, look.h, look.atRest, look.withArm});
    return layers;
}

bool ZombieLookSize(const std::string& image, int* width, int* height)
{
    for (const Look& look : kLooks)
        if (image == kZombiePrefix + look.image) {
            *width = int(look.w);
            *height = int(look.h);
            return true;
        }
    return false;
}

bool PaintZombieLook(cairo_t* cr, const std::string& image)
{
    for (const Look& look : kLooks)
        if (image == kZombiePrefix + look.image) {
            look.paint(cr, look.w, look.h);
            return true;
        }
    return false;
}

void PaintPlainZombie(cairo_t* cr, double w, double h)
{
    WholeZombie(cr, w / 2, h, h / 84 * 0.85, {});
}

bool PaintZombiePart(cairo_t* cr, const std::string& part, double w, double h)
{
    for (const auto& [name, paint] :
         std::initializer_list<std::pair<const char*, void (*)(cairo_t*, double, double, int)>>{
             {"CONE", &Cone}, {"BUCKET", &Bucket}, {"SCREENDOOR", &Door}})
        for (int wear = 0; wear < 3; ++wear)
            if (part == name + std::to_string(wear + 1)) {
                paint(cr, w, h, wear);
                return true;
            }
    if (PaintCharred(cr, part, w, h))
        return true;
    const auto found = PartPainters().find(part);
    if (found == PartPainters().end())
        return false;
    found->second(cr, w, h);
    return true;
}

} // namespace Bundle
