// The screens' pictures: buttons, signs and headers that carry words, the dialogs' frames, the
// title's logos and loading bar. The backgrounds have their own file.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "tools/bundle/FigureDrawing.h"
#include "tools/bundle/PictureText.h"
#include "tools/bundle/Pictures.h"
#include "tools/bundle/ScreenPictures.h"

namespace Bundle {

namespace {

using Draw::RoundedRect;

constexpr Ink kCream{1.0, 0.95, 0.78};
constexpr Ink kDarkBrown{0.22, 0.12, 0.04};
constexpr Ink kRed{0.95, 0.15, 0.1};
constexpr Ink kNearBlack{0.08, 0.08, 0.1};
constexpr Ink kYellow{1.0, 0.9, 0.3};
// The ink height of the words on a face they fill, a fraction of the face.
constexpr double kFilledTextHeight = 0.46;

void SetInk(cairo_t* cr, Ink c, double alpha = 1)
{
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

Ink Lighter(Ink c, double by)
{
    return {c.r + (1 - c.r) * by, c.g + (1 - c.g) * by, c.b + (1 - c.b) * by};
}

// The face a labelled picture stands on.
void PaintFace(cairo_t* cr, const PictureRequest& p, ButtonFace face, bool lit)
{
    const double w = p.width, h = p.height, f = p.factor, edge = 1.5 * f;
    Ink base{}, rim{};
    switch (face) {
    case ButtonFace::Stone:
        base = {0.55, 0.56, 0.58};
        rim = {0.25, 0.26, 0.28};
        break;
    case ButtonFace::Wood:
        base = {0.62, 0.40, 0.18};
        rim = {0.30, 0.17, 0.06};
        break;
    case ButtonFace::Leaf:
        base = {0.22, 0.55, 0.16};
        rim = {0.08, 0.25, 0.05};
        break;
    case ButtonFace::Banner:
        base = {0.80, 0.62, 0.30};
        rim = {0.40, 0.26, 0.08};
        break;
    case ButtonFace::Clay:
        base = {0.82, 0.42, 0.14};
        rim = {0.38, 0.15, 0.03};
        break;
    case ButtonFace::None:
        return;
    }
    if (lit)
        base = Lighter(base, 0.35);
    RoundedRect(cr, edge / 2, edge / 2, w - edge, h - edge, 5 * f);
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(shade, 0, base.r * 1.1, base.g * 1.1, base.b * 1.1);
    cairo_pattern_add_color_stop_rgb(shade, 1, base.r * 0.75, base.g * 0.75, base.b * 0.75);
    cairo_set_source(cr, shade);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
    SetInk(cr, lit ? kYellow : rim);
    cairo_set_line_width(cr, edge);
    cairo_stroke(cr);
    if (face == ButtonFace::Wood || face == ButtonFace::Banner) {
        // Grain: a few thin darker streaks along the plank.
        SetInk(cr, rim, 0.25);
        cairo_set_line_width(cr, 0.6 * f);
        for (double y = h / 4; y < h - edge; y += h / 4) {
            cairo_move_to(cr, 4 * f, y);
            cairo_curve_to(cr, w / 3, y - f, 2 * w / 3, y + f, w - 4 * f, y);
        }
        cairo_stroke(cr);
    }
}

// Words without a face are the board's announcements: red on black. The pale banner takes
// dark words, lit or not: cream or yellow on it would hardly show.
Ink TextInk(ButtonFace face, bool lit)
{
    if (face == ButtonFace::Banner)
        return kDarkBrown;
    return face == ButtonFace::None ? kRed : lit ? kYellow : kCream;
}
Ink OutlineInk(ButtonFace face)
{
    if (face == ButtonFace::Banner)
        return kCream;
    return face == ButtonFace::None ? kNearBlack : kDarkBrown;
}

void PaintLabelled(cairo_t* cr, const PictureRequest& p, const LabelledPicture& pic)
{
    PaintFace(cr, p, pic.face, pic.lit);
    if (pic.fillFace) {
        // Letters about half the face tall, inside the rim.
        const double side = 2.5 * p.factor, tall = p.height * kFilledTextHeight;
        DrawTextFillingBox(cr, pic.text, side, (p.height - tall) / 2, p.width - 2 * side, tall,
                           TextInk(pic.face, pic.lit), OutlineInk(pic.face));
        return;
    }
    const double pad = 3 * p.factor, top = pad + pic.textTop * p.height;
    DrawFittedText(cr, pic.text, pad, top, p.width - 2 * pad, p.height - top - pad,
                   std::min(p.height * 0.55, 16.0 * p.factor), p.factor, TextInk(pic.face, pic.lit),
                   OutlineInk(pic.face));
}

// A garden gnome of the picture's full height: the menu writes the page's word on a plate of its
// own under him, so a plate here would show the word twice.
void PaintGnome(cairo_t* cr, const PictureRequest& p)
{
    const double w = p.width, h = p.height;
    cairo_set_source_rgb(cr, 0.2, 0.35, 0.8);
    cairo_rectangle(cr, w * 0.3, h * 0.58, w * 0.4, h * 0.42);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.96, 0.8, 0.65);
    cairo_arc(cr, w / 2, h * 0.5, w * 0.14, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.95, 0.95, 0.95); // beard
    cairo_move_to(cr, w * 0.37, h * 0.53);
    cairo_line_to(cr, w * 0.63, h * 0.53);
    cairo_line_to(cr, w / 2, h * 0.83);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.85, 0.1, 0.1); // hat
    cairo_move_to(cr, w * 0.34, h * 0.42);
    cairo_line_to(cr, w * 0.66, h * 0.42);
    cairo_line_to(cr, w / 2, h * 0.06);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// One piece of the nine-piece dialog frame: stone-grey face, a dark rim on the outer sides,
// dark paper inside: the dialogs write their heading and lines in gold, which light paper
// would swallow.
void PaintFramePiece(cairo_t* cr, const PictureRequest& p, const FramePiece& piece)
{
    const double w = p.width, h = p.height, f = p.factor, rim = 3 * f;
    cairo_set_source_rgb(cr, 0.55, 0.48, 0.38);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.17, 0.13, 0.10); // the paper inside the frame
    const double x0 = piece.left ? 2 * rim : 0, y0 = piece.top ? 2 * rim : 0;
    const double x1 = piece.right ? w - 2 * rim : w, y1 = piece.bottom ? h - 2 * rim : h;
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.18, 0.14, 0.10);
    if (piece.left)
        cairo_rectangle(cr, 0, 0, rim, h);
    if (piece.right)
        cairo_rectangle(cr, w - rim, 0, rim, h);
    if (piece.top)
        cairo_rectangle(cr, 0, 0, w, rim);
    if (piece.bottom)
        cairo_rectangle(cr, 0, h - rim, w, rim);
    cairo_fill(cr);
}

// One piece of the three-piece stone button the dialogs write their labels on.
void PaintButtonPiece(cairo_t* cr, const PictureRequest& p, const FramePiece& piece, bool down)
{
    // The stone stands inside a clear margin: the dialogs lay their button row down to their
    // foot, over the frame's bottom rim, and let a pair of buttons overlap by a few units, so
    // the margins keep the rim showing under a button and two buttons' stones apart.
    const double w = p.width, f = p.factor, rim = 2 * f;
    const double top = 2 * f, bottom = p.height - 3 * f, h = bottom - top;
    const double left = piece.left ? 3 * f : 0, right = piece.right ? w - 3 * f : w;
    const double shade = down ? 0.7 : 1.0;
    // Dark slate: the labels are bright green, which a paler stone would swallow; its
    // lightest part, at the top, still leaves them 4.5 times as bright.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, bottom);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.17 * shade, 0.18 * shade, 0.19 * shade);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.07 * shade, 0.08 * shade, 0.09 * shade);
    cairo_set_source(cr, g);
    const double x0 = piece.left ? left + rim : left, x1 = piece.right ? right - rim : right;
    cairo_rectangle(cr, x0, top + rim, x1 - x0, h - 2 * rim);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // A pale worn edge sets the dark slab off the dialogs' dark paper.
    cairo_set_source_rgb(cr, 0.55 * shade, 0.57 * shade, 0.54 * shade);
    cairo_rectangle(cr, left, top, right - left, rim);
    cairo_rectangle(cr, left, bottom - rim, right - left, rim);
    if (piece.left)
        cairo_rectangle(cr, left, top, rim, h);
    if (piece.right)
        cairo_rectangle(cr, right - rim, top, rim, h);
    cairo_fill(cr);
}

void PaintTitle(cairo_t* cr, const PictureRequest& p)
{
    const double w = p.width, h = p.height;
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h * 0.6);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.35, 0.6, 0.95);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.75, 0.88, 1.0);
    cairo_set_source(cr, sky);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    cairo_set_source_rgb(cr, 0.25, 0.62, 0.2);
    cairo_move_to(cr, 0, h * 0.62);
    cairo_curve_to(cr, w * 0.3, h * 0.55, w * 0.7, h * 0.68, w, h * 0.6);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    cairo_fill(cr);
    // The house on the hill.
    cairo_set_source_rgb(cr, 0.9, 0.85, 0.7);
    cairo_rectangle(cr, w * 0.06, h * 0.42, w * 0.2, h * 0.2);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.6, 0.2, 0.15);
    cairo_move_to(cr, w * 0.04, h * 0.43);
    cairo_line_to(cr, w * 0.16, h * 0.3);
    cairo_line_to(cr, w * 0.28, h * 0.43);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void PaintLogo(cairo_t* cr, const PictureRequest& p, const char* word, Ink face, Ink rim)
{
    const double f = p.factor;
    RoundedRect(cr, 2 * f, 2 * f, p.width - 4 * f, p.height - 4 * f, 12 * f);
    SetInk(cr, face);
    cairo_fill_preserve(cr);
    SetInk(cr, rim);
    cairo_set_line_width(cr, 3 * f);
    cairo_stroke(cr);
    DrawFittedText(cr, word, 8 * f, 6 * f, p.width - 16 * f, p.height - 12 * f, 48 * f, p.factor,
                   kCream, rim);
}

void PaintStrip(cairo_t* cr, const PictureRequest& p, Ink top, Ink bottom)
{
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, p.height);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    RoundedRect(cr, 0, 0, p.width, p.height, 4 * p.factor);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// The text field's box, drawn as nine pieces by thirds: a white field with a dark rim that lies
// wholly in the outer thirds, so the tiled middle is plain white.
void PaintEditBox(cairo_t* cr, const PictureRequest& p)
{
    const double f = p.factor, rim = 2 * f;
    cairo_set_source_rgb(cr, 0.2, 0.15, 0.1);
    RoundedRect(cr, 0, 0, p.width, p.height, 4 * f);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, rim, rim, p.width - 2 * rim, p.height - 2 * rim);
    cairo_fill(cr);
}

// The plaque at the top of a dialog that the game writes the header under.
void PaintDialogHeader(cairo_t* cr, const PictureRequest& p)
{
    const double f = p.factor;
    RoundedRect(cr, 6 * f, 4 * f, p.width - 12 * f, p.height - 8 * f, 10 * f);
    SetInk(cr, {0.42, 0.36, 0.30});
    cairo_fill_preserve(cr);
    SetInk(cr, {0.18, 0.14, 0.10});
    cairo_set_line_width(cr, 3 * f);
    cairo_stroke(cr);
    SetInk(cr, {0.3, 0.65, 0.2}); // a sprig of leaves either side
    for (double x : {18.0 * f, p.width - 18.0 * f}) {
        cairo_arc(cr, x, p.height / 2, 6 * f, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

// The options dialog's slider groove and knob, and its check box, empty or ticked.
void PaintSliderSlot(cairo_t* cr, const PictureRequest& p)
{
    RoundedRect(cr, 0, 0, p.width, p.height, p.height / 2);
    SetInk(cr, {0.3, 0.2, 0.1});
    cairo_fill(cr);
    RoundedRect(cr, 2 * p.factor, 2 * p.factor, p.width - 4 * p.factor, p.height - 4 * p.factor,
                p.height / 2);
    SetInk(cr, {0.55, 0.4, 0.25});
    cairo_fill(cr);
}

void PaintSliderKnob(cairo_t* cr, const PictureRequest& p)
{
    RoundedRect(cr, p.factor, p.factor, p.width - 2 * p.factor, p.height - 2 * p.factor,
                4 * p.factor);
    SetInk(cr, {0.35, 0.6, 0.2});
    cairo_fill_preserve(cr);
    SetInk(cr, {0.1, 0.25, 0.05});
    cairo_set_line_width(cr, 1.5 * p.factor);
    cairo_stroke(cr);
}

void PaintCheckBox(cairo_t* cr, const PictureRequest& p, bool ticked)
{
    const double f = p.factor;
    RoundedRect(cr, 6 * f, 6 * f, p.width - 12 * f, p.height - 12 * f, 4 * f);
    SetInk(cr, {1, 0.98, 0.9});
    cairo_fill_preserve(cr);
    SetInk(cr, {0.3, 0.2, 0.1});
    cairo_set_line_width(cr, 2.5 * f);
    cairo_stroke(cr);
    if (!ticked)
        return;
    SetInk(cr, {0.15, 0.55, 0.1});
    cairo_set_line_width(cr, 4 * f);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 12 * f, p.height / 2);
    cairo_line_to(cr, p.width / 2 - 2 * f, p.height - 13 * f);
    cairo_line_to(cr, p.width - 11 * f, 11 * f);
    cairo_stroke(cr);
}

// The seed chooser's wooden panel; its top carries the screen's title right of the start
// button, which the chooser puts over the top's left part (87 to 154 of its 252 units).
void PaintChooserPanel(cairo_t* cr, const PictureRequest& p, bool top)
{
    constexpr double kTitleLeft = 158.0 / 252;
    SetInk(cr, {0.55, 0.36, 0.18});
    cairo_rectangle(cr, 0, 0, p.width, p.height);
    cairo_fill(cr);
    SetInk(cr, {0.3, 0.17, 0.06});
    cairo_rectangle(cr, 0, 0, 2 * p.factor, p.height);
    cairo_rectangle(cr, p.width - 2 * p.factor, 0, 2 * p.factor, p.height);
    cairo_fill(cr);
    if (top)
        DrawFittedText(cr, "Pick plants", p.width * kTitleLeft, 2 * p.factor,
                       p.width * (1 - kTitleLeft) - 4 * p.factor, p.height - 4 * p.factor,
                       16 * p.factor, p.factor, kCream, kDarkBrown);
}

// A spray of leaves along the picture's bottom (or hanging from its top), each a pointed oval
// turned a little, darker behind.
void PaintLeaves(cairo_t* cr, const PictureRequest& p, bool hanging)
{
    const double w = p.width, h = p.height;
    const int count = std::max(4, int(w / h * 3));
    for (int layer = 0; layer < 2; ++layer)
        for (int i = 0; i < count; ++i) {
            const double x = w * (i + 0.5 * layer + 0.25) / count;
            const double len = h * (0.55 + 0.3 * ((i * 7 + layer * 3) % 5) / 4.0);
            const double turn = (((i * 5 + layer) % 7) / 6.0 - 0.5) * 0.9;
            cairo_save(cr);
            cairo_translate(cr, x, hanging ? 0 : h);
            cairo_rotate(cr, hanging ? M_PI + turn : turn);
            cairo_move_to(cr, 0, 0);
            cairo_curve_to(cr, -len * 0.35, -len * 0.3, -len * 0.2, -len * 0.8, 0, -len);
            cairo_curve_to(cr, len * 0.2, -len * 0.8, len * 0.35, -len * 0.3, 0, 0);
            cairo_close_path(cr);
            if (layer)
                SetInk(cr, {0.25, 0.6, 0.18});
            else
                SetInk(cr, {0.12, 0.38, 0.1});
            cairo_fill_preserve(cr);
            SetInk(cr, {0.06, 0.22, 0.04});
            cairo_set_line_width(cr, 0.8 * p.factor);
            cairo_stroke(cr);
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, 0, -len * 0.85);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
}

// Tufts of grass standing on the picture's bottom.
void PaintGrassTufts(cairo_t* cr, const PictureRequest& p, int seed)
{
    const double w = p.width, h = p.height;
    for (int i = 0; i < 9; ++i) {
        const double x = w * (0.08 + 0.105 * i), lean = (((i + seed) * 3) % 5 - 2) * w * 0.02;
        cairo_move_to(cr, x - w * 0.035, h);
        cairo_line_to(cr, x + lean, h * (0.08 + 0.25 * (((i + seed) * 7) % 4) / 3.0));
        cairo_line_to(cr, x + w * 0.035, h);
        cairo_close_path(cr);
    }
    SetInk(cr, {0.3, 0.65, 0.2});
    cairo_fill_preserve(cr);
    SetInk(cr, {0.1, 0.35, 0.06});
    cairo_set_line_width(cr, 0.6 * p.factor);
    cairo_stroke(cr);
}

// The more-games page's plank, laid out as a box by thirds: rounded ends, grain along it.
void PaintPlank(cairo_t* cr, const PictureRequest& p) { PaintFace(cr, p, ButtonFace::Wood, false); }

// The more-games page's mark on an entry that changed: a yellow star with the word.
void PaintUpdatedMark(cairo_t* cr, const PictureRequest& p)
{
    const double w = p.width, h = p.height;
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w / 2, h / 2);
    for (int i = 0; i < 24; ++i) {
        const double a = i * M_PI / 12, r = i % 2 ? 0.78 : 0.98;
        cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_restore(cr);
    SetInk(cr, kYellow);
    cairo_fill_preserve(cr);
    SetInk(cr, {0.6, 0.3, 0.02});
    cairo_set_line_width(cr, p.factor);
    cairo_stroke(cr);
    DrawFittedText(cr, "New", w * 0.18, h * 0.2, w * 0.64, h * 0.6, h * 0.5, p.factor, kRed,
                   kCream);
}

bool PaintTitlePicture(cairo_t* cr, const PictureRequest& p)
{
    const std::string& n = p.name;
    if (n == "IMAGE_OPTIONS_SLIDERSLOT")
        PaintSliderSlot(cr, p);
    else if (n == "IMAGE_OPTIONS_SLIDERKNOB2")
        PaintSliderKnob(cr, p);
    else if (n == "IMAGE_OPTIONS_CHECKBOX0" || n == "IMAGE_OPTIONS_CHECKBOX1")
        PaintCheckBox(cr, p, n.back() == '1');
    else if (n == "IMAGE_SEEDCHOOSER_BACKGROUND_TOP" ||
             n == "IMAGE_SEEDCHOOSER_BACKGROUND_MIDDLE" ||
             n == "IMAGE_SEEDCHOOSER_BACKGROUND_BOTTOM")
        PaintChooserPanel(cr, p, n == "IMAGE_SEEDCHOOSER_BACKGROUND_TOP");
    else if (n == "IMAGE_EDITBOX")
        PaintEditBox(cr, p);
    else if (n == "IMAGE_DIALOG_HEADER")
        PaintDialogHeader(cr, p);
    else if (n == "IMAGE_TITLESCREEN")
        PaintTitle(cr, p);
    else if (n == "IMAGE_WEX_LOGO")
        PaintLogo(cr, p, "Turv", {0.2, 0.55, 0.15}, {0.06, 0.22, 0.04});
    else if (n == "IMAGE_OSTREL_LOGO")
        PaintLogo(cr, p, "Ostrel", {0.85, 0.45, 0.1}, {0.35, 0.15, 0.02});
    else if (n == "IMAGE_LOADBAR_DIRT") // dark, for the title's yellow words drawn over it
        PaintStrip(cr, p, {0.3, 0.18, 0.08}, {0.13, 0.07, 0.03});
    else if (n == "IMAGE_LOADBAR_GRASS")
        PaintStrip(cr, p, {0.45, 0.85, 0.3}, {0.15, 0.5, 0.1});
    else if (n == "IMAGE_REANIM_SELECTORSCREEN_LEAVES")
        PaintLeaves(cr, p, false);
    else if (n == "IMAGE_REANIM_SELECTORSCREEN_MOREGAMES_TOP_LEAVES")
        PaintLeaves(cr, p, true);
    else if (n == "IMAGE_REANIM_SELECTORSCREEN_QUICKPLAY_TOP_GRASS1" ||
             n == "IMAGE_REANIM_SELECTORSCREEN_QUICKPLAY_TOP_GRASS2")
        PaintGrassTufts(cr, p, n.back() - '0');
    else if (n == "IMAGE_REANIM_SELECTORSCREEN_MOREGAMES_PLANK")
        PaintPlank(cr, p);
    else if (n == "IMAGE_REANIM_SELECTORSCREEN_MOREGAMES_UPDATED")
        PaintUpdatedMark(cr, p);
    else
        return false;
    return true;
}

} // namespace

void PaintPromotionPicture(cairo_t* cr, double w, double h)
{
    const PictureRequest p{"promotion", w, h, std::max(1, int(h / 80))};
    const double f = p.factor;
    // A box of another game on the more-games page: a night sky over a hill with a moon.
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.1, 0.12, 0.35);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.35, 0.25, 0.55);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    SetInk(cr, {0.98, 0.95, 0.75});
    cairo_arc(cr, w * 0.78, h * 0.28, h * 0.14, 0, 2 * M_PI);
    cairo_fill(cr);
    SetInk(cr, {0.15, 0.4, 0.15});
    cairo_move_to(cr, 0, h);
    cairo_curve_to(cr, w * 0.3, h * 0.55, w * 0.7, h * 0.6, w, h * 0.75);
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    cairo_fill(cr);
    DrawFittedText(cr, "More games", 4 * f, h * 0.08, w * 0.6, h * 0.4, 16 * f, p.factor, kYellow,
                   kNearBlack);
    SetInk(cr, {0.9, 0.8, 0.5});
    cairo_set_line_width(cr, 2 * f);
    cairo_rectangle(cr, f, f, w - 2 * f, h - 2 * f);
    cairo_stroke(cr);
}

bool PaintScreenPicture(cairo_t* cr, const PictureRequest& request)
{
    if (const LabelledPicture* pic = FindLabelledPicture(request.name)) {
        if (std::strcmp(pic->text, "gnome") == 0)
            PaintGnome(cr, request);
        else
            PaintLabelled(cr, request, *pic);
        return true;
    }
    if (const FramePiece* piece = FindFramePiece(request.name)) {
        if (request.name.rfind("IMAGE_BUTTON_", 0) == 0)
            PaintButtonPiece(cr, request, *piece, request.name.find("_DOWN_") != std::string::npos);
        else
            PaintFramePiece(cr, request, *piece);
        return true;
    }
    return PaintTitlePicture(cr, request) || PaintShopPicture(cr, request) ||
           PaintBackground(cr, request);
}

} // namespace Bundle
