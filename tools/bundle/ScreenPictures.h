// The tables of the screens' pictures (which names carry which words on which face, which are
// pieces of the dialogs' frames) and the painter of the backgrounds.
#pragma once

#include <string>
#include <vector>

#include "tools/bundle/Pictures.h"

namespace Bundle {

// The faces a labelled picture stands on; clay is the adventure's, the one way always open.
enum class ButtonFace { None, Stone, Wood, Leaf, Banner, Clay };

// A picture whose words the generator draws in; an empty text draws only the face, for the
// buttons whose labels the game writes itself.
struct LabelledPicture {
    const char* name;
    const char* text;
    ButtonFace face;
    bool lit;       // the highlighted form of a button
    double textTop; // the text's box starts this far down the picture (a fraction)
    // The word fills the face, narrowed across where it is wider: for a long word on a small
    // button, which at its natural width would be tiny.
    bool fillFace = false;
};

const std::vector<LabelledPicture>& LabelledPictures();
const LabelledPicture* FindLabelledPicture(const std::string& name);

// A piece of a frame drawn in pieces: which of its sides are the frame's outer edge.
struct FramePiece {
    const char* name;
    bool left, top, right, bottom;
};

const FramePiece* FindFramePiece(const std::string& name);

// The stages' backdrops and their overlays, the menu's landscape and the shop's and almanac's
// grounds.
bool PaintBackground(cairo_t* cr, const PictureRequest& request);

// The shop's van and item icons, and the main menu's level digits.
bool PaintShopPicture(cairo_t* cr, const PictureRequest& request);

// The promotion entry's picture of another game (the more-games page), filling w x h.
void PaintPromotionPicture(cairo_t* cr, double w, double h);

} // namespace Bundle
