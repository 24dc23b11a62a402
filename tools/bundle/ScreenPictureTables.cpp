/*
 * Says by resource name what the screen painter is to draw: one table gives the words and face of
 * buttons, signs and headers, the other the outer sides of the pieces that make up dialog frames
 * and stone buttons. PaintScreenPicture asks FindLabelledPicture first and FindFramePiece second,
 * and goes on to the title, shop and background painters when both return null. Both tables are
 * function-local statics that stay unchanged once built, so the pointers handed out remain good
 * while the program runs.
 */
#include <algorithm>

#include "tools/bundle/ScreenPictures.h"

namespace Bundle {

// The vector is built on the first call and shared by later ones. A picture and its lit twin need
// a row each, since the flag comes from the row and not from the name. The text "gnome" is a key
// rather than a label: PaintScreenPicture compares it to choose PaintGnome, so rewording it would
// send that picture to PaintLabelled instead.
const std::vector<LabelledPicture>& LabelledPictures()
{
    using F = ButtonFace;
    // The columns are name, words, face, lit, the share of the height kept clear above the words,
    // and whether the words fill the face. PaintLabelled turns 0.45 into a box top: at factor 1
    // and height 100 it is 3 + 45 = 48, leaving 100 - 48 - 3 = 49 for the words, where 0 gives 3
    // and 94. The fill flag, set on the two SELECTORSCREEN_ALMANAC rows, makes the letters 0.46 of
    // the height tall and leaves that share unread.
    static const std::vector<LabelledPicture> kPictures = {
        // The main page; the adventure button keeps its top for the level number.
        {"IMAGE_REANIM_BUTTON_ADVENTURE", "Adventure", F::Clay, false, 0.45},
        {"IMAGE_REANIM_BUTTON_ADVENTURE_LIT", "Adventure", F::Clay, true, 0.45},
        {"IMAGE_REANIM_BUTTON_MOREWAYSTOPLAY", "More ways to play", F::Stone, false, 0},
        {"IMAGE_REANIM_BUTTON_MOREWAYSTOPLAY_LIT", "More ways to play", F::Stone, true, 0},
        {"IMAGE_REANIM_BUTTON_MOREWAYSTOPLAY_GLOW", "More ways to play", F::Stone, true, 0},
        {"IMAGE_SELECTORSCREEN_OPTIONS1", "Options", F::Wood, false, 0},
        {"IMAGE_SELECTORSCREEN_OPTIONS2", "Options", F::Wood, true, 0},
        {"IMAGE_REANIM_BUTTON_ZEN", "Zen garden", F::Leaf, false, 0},
        {"IMAGE_REANIM_BUTTON_ZEN_LIT", "Zen garden", F::Leaf, true, 0},
        {"IMAGE_SELECTORSCREEN_STORE", "Shop", F::Wood, false, 0},
        {"IMAGE_SELECTORSCREEN_STOREHIGHLIGHT", "Shop", F::Wood, true, 0},
        {"IMAGE_SELECTORSCREEN_ALMANAC", "Almanac", F::Banner, false, 0, true},
        {"IMAGE_SELECTORSCREEN_ALMANACHIGHLIGHT", "Almanac", F::Banner, true, 0, true},
        {"IMAGE_REANIM_ACHIEVEMENTS_GNOME", "gnome", F::None, false, 0},
        {"IMAGE_REANIM_SELECTORSCREEN_MOREGAMES_BUTTON", "More games", F::Wood, false, 0},
        {"IMAGE_REANIM_SELECTORSCREEN_MOREGAMES_HIGHLIGHT", "More games", F::Wood, true, 0},
        {"IMAGE_REANIM_SELECTORSCREEN_MOREGAMES_BACK_BUTTON", "Back", F::Wood, false, 0},
        {"IMAGE_REANIM_SELECTORSCREEN_MOREGAMES_BACK_HIGHLIGHT", "Back", F::Wood, true, 0},
        {"IMAGE_REANIM_SELECTORSCREEN_ACHIEVEMENTS_BACK_BUTTON", "Back", F::Wood, false, 0},
        {"IMAGE_REANIM_SELECTORSCREEN_ACHIEVEMENTS_BACK_HIGHLIGHT", "Back", F::Wood, true, 0},
        {"IMAGE_REANIM_BUTTON_ACHIEVEMENTS", "Achievements", F::Wood, false, 0},
        {"IMAGE_REANIM_BUTTON_ACHIEVEMENTS_LIT", "Achievements", F::Wood, true, 0},
        // The profile sign: the game writes the welcome on the first plank.
        {"IMAGE_REANIM_WOODSIGN1", "", F::Wood, false, 0},
        {"IMAGE_REANIM_WOODSIGN2", "", F::Wood, false, 0},
        {"IMAGE_REANIM_WOODSIGN4", "Not you? Tap here", F::Wood, false, 0},
        {"IMAGE_REANIM_WOODSIGN4_HIGHLIGHT", "Not you? Tap here", F::Wood, true, 0},
        {"IMAGE_REANIM_WOODSIGN5", "Change player", F::Wood, false, 0},
        {"IMAGE_REANIM_WOODSIGN5_HIGHLIGHT", "Change player", F::Wood, true, 0},
        // The more-ways page and the quick-play page.
        {"IMAGE_REANIM_BUTTON_MINIGAMES", "Mini-games", F::Stone, false, 0},
        {"IMAGE_REANIM_BUTTON_MINIGAMES_LIT", "Mini-games", F::Stone, true, 0},
        {"IMAGE_REANIM_BUTTON_PUZZLE", "Puzzle", F::Stone, false, 0},
        {"IMAGE_REANIM_BUTTON_PUZZLE_LIT", "Puzzle", F::Stone, true, 0},
        {"IMAGE_REANIM_BUTTON_SURVIVAL", "Survival", F::Stone, false, 0},
        {"IMAGE_REANIM_BUTTON_SURVIVAL_LIT", "Survival", F::Stone, true, 0},
        {"IMAGE_REANIM_BUTTON_QUICKPLAY", "Quick play", F::Stone, false, 0},
        {"IMAGE_REANIM_BUTTON_QUICKPLAY_LIT", "Quick play", F::Stone, true, 0},
        {"IMAGE_REANIM_BUTTON_BACK", "Back", F::Wood, false, 0},
        {"IMAGE_REANIM_BUTTON_BACK_LIT", "Back", F::Wood, true, 0},
        {"IMAGE_REANIM_BUTTON_DAY", "Day", F::Wood, false, 0},
        {"IMAGE_REANIM_BUTTON_DAY_LIT", "Day", F::Wood, true, 0},
        {"IMAGE_REANIM_BUTTON_NIGHT", "Night", F::Wood, false, 0},
        {"IMAGE_REANIM_BUTTON_NIGHT_LIT", "Night", F::Wood, true, 0},
        {"IMAGE_REANIM_BUTTON_POOL", "Pool", F::Wood, false, 0},
        {"IMAGE_REANIM_BUTTON_POOL_LIT", "Pool", F::Wood, true, 0},
        {"IMAGE_REANIM_BUTTON_FOG", "Fog", F::Wood, false, 0},
        {"IMAGE_REANIM_BUTTON_FOG_LIT", "Fog", F::Wood, true, 0},
        {"IMAGE_REANIM_BUTTON_ROOF", "Roof", F::Wood, false, 0},
        {"IMAGE_REANIM_BUTTON_ROOF_LIT", "Roof", F::Wood, true, 0},
        {"IMAGE_REANIM_BUTTON_BONUSGAMES", "Bonus games", F::Wood, false, 0},
        {"IMAGE_REANIM_BUTTON_BOUNSGAMES_LIT", "Bonus games", F::Wood, true, 0},
        {"IMAGE_REANIM_BUTTON_CLASSIC", "Classic", F::Wood, false, 0},
        {"IMAGE_REANIM_BUTTON_CLASSIC_LIT", "Classic", F::Wood, true, 0},
        // The almanac.
        {"IMAGE_ALMANAC_INDEX_HEADER", "Almanac", F::Banner, false, 0},
        {"IMAGE_ALMANAC_PLANTS_HEADER", "Plants", F::Banner, false, 0},
        {"IMAGE_ALMANAC_ZOMBIES_HEADER", "Zombies", F::Banner, false, 0},
        {"IMAGE_ALMANAC_BACKBUTTON", "Index", F::Wood, false, 0},
        {"IMAGE_ALMANAC_CLOSEBUTTON", "Close", F::Wood, false, 0},
        {"IMAGE_ALMANAC", "Almanac", F::Banner, false, 0},
        // The seed chooser; the start button's label is the game's.
        {"IMAGE_SEEDCHOOSER_BUTTON", "", F::Wood, false, 0},
        {"IMAGE_SEEDCHOOSER_BUTTON_GLOW", "", F::Wood, true, 0},
        {"IMAGE_SEEDCHOOSER_BUTTON_DISABLED", "", F::Stone, false, 0},
        {"IMAGE_SEEDCHOOSER_BUTTON2", "", F::Wood, false, 0},
        {"IMAGE_SEEDCHOOSER_BUTTON2_GLOW", "", F::Wood, true, 0},
        {"IMAGE_SEEDCHOOSER_PLAY_BUTTON", "Play!", F::Leaf, false, 0},
        {"IMAGE_SEEDCHOOSER_PLAY_BUTTON_PRESSED", "Play!", F::Leaf, true, 0},
        {"IMAGE_SEEDCHOOSER_PLAY_BUTTON_DISABLED", "Play!", F::Stone, false, 0},
        {"IMAGE_SEEDCHOOSER_ALMANAC_BUTTON", "Almanac", F::Banner, false, 0},
        {"IMAGE_SEEDCHOOSER_ALMANAC_BUTTON_PRESSED", "Almanac", F::Banner, true, 0},
        {"IMAGE_SEEDCHOOSER_SHOP_BUTTON", "Shop", F::Banner, false, 0},
        {"IMAGE_SEEDCHOOSER_SHOP_BUTTON_PRESSED", "Shop", F::Banner, true, 0},
        // The shop.
        {"IMAGE_STORE_SIGN", "Shop", F::Banner, false, 0},
        {"IMAGE_STORE_CONTINUEBUTTON", "Continue", F::Wood, false, 0},
        {"IMAGE_STORE_CONTINUEBUTTONDOWN", "Continue", F::Wood, true, 0},
        {"IMAGE_STORE_MAINMENUBUTTON", "Main menu", F::Wood, false, 0},
        {"IMAGE_STORE_MAINMENUBUTTONDOWN", "Main menu", F::Wood, true, 0},
        {"IMAGE_STORE_NEXTBUTTON", "Next", F::Wood, false, 0},
        {"IMAGE_STORE_NEXTBUTTONHIGHLIGHT", "Next", F::Wood, true, 0},
        {"IMAGE_STORE_NEXTBUTTONDISABLED", "Next", F::Stone, false, 0},
        {"IMAGE_STORE_PREVBUTTON", "Prev", F::Wood, false, 0},
        {"IMAGE_STORE_PREVBUTTONHIGHLIGHT", "Prev", F::Wood, true, 0},
        {"IMAGE_STORE_PREVBUTTONDISABLED", "Prev", F::Stone, false, 0},
        // Buttons that the game labels.
        {"IMAGE_CREDITS_PLAYBUTTON", "", F::Wood, false, 0},
        {"IMAGE_RATE_BUTTON", "", F::Wood, false, 0},
        // The board's announcements.
        {"IMAGE_REANIM_STARTREADY", "Ready...", F::None, false, 0},
        {"IMAGE_REANIM_STARTSET", "Set...", F::None, false, 0},
        {"IMAGE_REANIM_STARTPLANT", "PLANT!", F::None, false, 0},
        {"IMAGE_REANIM_FINALWAVE", "Final wave!", F::None, false, 0},
        {"IMAGE_APPROACHING", "A huge wave is coming!", F::None, false, 0},
        {"IMAGE_REANIM_ZOMBIESWON", "The zombies won!", F::None, false, 0},
    };
    return kPictures;
}

// The name must match a row in full. Null is an ordinary answer that sends PaintScreenPicture on
// to the frame pieces, while a name found here never reaches the painters after this table.
const LabelledPicture* FindLabelledPicture(const std::string& name)
{
    const std::vector<LabelledPicture>& all = LabelledPictures();
    auto it = std::find_if(all.begin(), all.end(),
                           [&](const LabelledPicture& p) { return name == p.name; });
    return it == all.end() ? nullptr : &*it;
}

// Whether a button piece is drawn pressed isn't in the row: PaintScreenPicture looks for "_DOWN_"
// in the name, and the prefix "IMAGE_BUTTON_" picks PaintButtonPiece over PaintFramePiece. A new
// row has to keep to those patterns to reach the right painter.
const FramePiece* FindFramePiece(const std::string& name)
{
    // The flags are left, top, right and bottom, true where the side lies on the outside of the
    // assembled frame. PaintFramePiece insets the paper by two rims there and runs it to the edge
    // elsewhere: at factor 1 the top left piece's paper starts at (6, 6) and meets its neighbours
    // without a line between. PaintButtonPiece reads left and right alone, so a middle piece,
    // false at both, spans its full width and joins the ends.
    static const FramePiece kPieces[] = {
        {"IMAGE_DIALOG_TOPLEFT", true, true, false, false},
        {"IMAGE_DIALOG_TOPMIDDLE", false, true, false, false},
        {"IMAGE_DIALOG_TOPRIGHT", false, true, true, false},
        {"IMAGE_DIALOG_CENTERLEFT", true, false, false, false},
        {"IMAGE_DIALOG_CENTERMIDDLE", false, false, false, false},
        {"IMAGE_DIALOG_CENTERRIGHT", false, false, true, false},
        {"IMAGE_DIALOG_BOTTOMLEFT", true, false, false, true},
        {"IMAGE_DIALOG_BOTTOMMIDDLE", false, false, false, true},
        {"IMAGE_DIALOG_BOTTOMRIGHT", false, false, true, true},
        {"IMAGE_DIALOG_BIGBOTTOMLEFT", true, false, false, true},
        {"IMAGE_DIALOG_BIGBOTTOMMIDDLE", false, false, false, true},
        {"IMAGE_DIALOG_BIGBOTTOMRIGHT", false, false, true, true},
        {"IMAGE_BUTTON_LEFT", true, true, false, true},
        {"IMAGE_BUTTON_MIDDLE", false, true, false, true},
        {"IMAGE_BUTTON_RIGHT", false, true, true, true},
        {"IMAGE_BUTTON_DOWN_LEFT", true, true, false, true},
        {"IMAGE_BUTTON_DOWN_MIDDLE", false, true, false, true},
        {"IMAGE_BUTTON_DOWN_RIGHT", false, true, true, true},
    };
    for (const FramePiece& p : kPieces)
        if (name == p.name)
            return &p;
    // Dialog pictures that are no frame piece end here too, such as IMAGE_DIALOG_HEADER, which
    // PaintTitlePicture then draws.
    return nullptr;
}

} // namespace Bundle
