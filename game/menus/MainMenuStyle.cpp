// The main menu's button table, built once from the bound resource images, and its page layout.
#include "game/menus/MainMenuStyle.h"

#include <mutex>

#include "framework/graphics/Image.h"
#include "game/app/LayoutConstants.h"
#include "game/res/Resources.h"

namespace Kova {

// Keeps one button table for the whole process and gives each MainMenuStyle a pointer to it. The
// first style made fills the table from the image globals, and later ones reuse it until
// ResetButtonStyleTable blanks it. The images must therefore be loaded before the first style is
// made, or its rows keep null pictures and zero sizes. The page layout, by contrast, is worked out
// anew for each style from the board size.
ButtonStyle::~ButtonStyle() { mLabel.clear(); }

namespace {

ButtonStyle aButtonStyle[MainMenuStyle::kNumButtons];
// Held while the table and gButtonStyleBuilt change together, so two styles made at once cannot
// both fill the rows.
std::mutex gButtonStyleGuard;
bool gButtonStyleBuilt = false;

// Where the size comes from: the normal image, the over image or another image.
enum class SizeFrom { Image, Over, Given };

void SetRow(int id, Image* image, Image* lit, int refX, int refY, SizeFrom from = SizeFrom::Image,
            Image* sizeImage = nullptr)
{
    ButtonStyle& row = aButtonStyle[id];
    row.mId = id;
    row.mImage = image;
    row.mOverImage = lit;
    row.mDownImage = lit;
    row.mX = IAS(refX);
    row.mY = IAS(refY);
    // Positions go through IAS, but sizes are taken from the picture as loaded; a missing picture
    // gives a size of 0 by 0.
    Image* measured = from == SizeFrom::Image ? image : from == SizeFrom::Over ? lit : sizeImage;
    row.mWidth = measured ? measured->GetWidth() : 0;
    row.mHeight = measured ? measured->GetHeight() : 0;
}

// Rows copy the image pointers and sizes of the moment: the first menu is made after loading.
void BuildButtonTable()
{
    SetRow(0, IMAGE_REANIM_BUTTON_ADVENTURE, IMAGE_REANIM_BUTTON_ADVENTURE_LIT, 710, 6);
    SetRow(1, IMAGE_SELECTORSCREEN_OPTIONS1, IMAGE_SELECTORSCREEN_OPTIONS2, 868, 180,
           SizeFrom::Over);
    SetRow(2, IMAGE_REANIM_BUTTON_MOREWAYSTOPLAY, IMAGE_REANIM_BUTTON_MOREWAYSTOPLAY_LIT, 720, 95);
    SetRow(3, IMAGE_REANIM_ACHIEVEMENTS_GNOME, IMAGE_REANIM_ACHIEVEMENTS_GNOME, 574, 168);
    SetRow(4, IMAGE_REANIM_BUTTON_MINIGAMES, IMAGE_REANIM_BUTTON_MINIGAMES_LIT, 1125, 95);
    SetRow(5, IMAGE_REANIM_BUTTON_PUZZLE, IMAGE_REANIM_BUTTON_PUZZLE_LIT, 996, 122);
    SetRow(6, IMAGE_REANIM_BUTTON_SURVIVAL, IMAGE_REANIM_BUTTON_SURVIVAL_LIT, 1112, 218);
    SetRow(7, IMAGE_REANIM_BUTTON_QUICKPLAY, IMAGE_REANIM_BUTTON_QUICKPLAY_LIT, 1304, 178);
    SetRow(8, IMAGE_REANIM_BUTTON_BACK, IMAGE_REANIM_BUTTON_BACK_LIT, 1626, 282);
    SetRow(9, nullptr, nullptr, 486, 0, SizeFrom::Given);
    // Row 9 has no picture to measure, so its size is set by hand, after SetRow has written zeros
    // there.
    aButtonStyle[9].mWidth = IAS(210);
    aButtonStyle[9].mHeight = IAS(95);
    SetRow(10, IMAGE_REANIM_BUTTON_BACK, IMAGE_REANIM_BUTTON_BACK_LIT, 1262, 282);
    SetRow(11, IMAGE_REANIM_BUTTON_DAY, IMAGE_REANIM_BUTTON_DAY_LIT, 1486, 236);
    SetRow(12, IMAGE_REANIM_BUTTON_NIGHT, IMAGE_REANIM_BUTTON_NIGHT_LIT, 1548, 256);
    SetRow(13, IMAGE_REANIM_BUTTON_POOL, IMAGE_REANIM_BUTTON_POOL_LIT, 1625, 230);
    SetRow(14, IMAGE_REANIM_BUTTON_FOG, IMAGE_REANIM_BUTTON_FOG_LIT, 1701, 227);
    SetRow(15, IMAGE_REANIM_BUTTON_ROOF, IMAGE_REANIM_BUTTON_ROOF_LIT, 1770, 228);
    SetRow(16, IMAGE_REANIM_BUTTON_BONUSGAMES, IMAGE_REANIM_BUTTON_BOUNSGAMES_LIT, 1828, 245);
    // These rows have no picture of their own: they take row 13's position and use the given image
    // just for its size.
    for (int id = 17; id <= 19; ++id)
        SetRow(id, nullptr, nullptr, 1625, 230, SizeFrom::Given, IMAGE_REANIM_BUTTON_CLASSIC);
    SetRow(20, IMAGE_REANIM_BUTTON_ZEN, IMAGE_REANIM_BUTTON_ZEN_LIT, 802, 202);
}

} // namespace

MainMenuStyle::MainMenuStyle()
{
    {
        std::lock_guard<std::mutex> lock(gButtonStyleGuard);
        if (!gButtonStyleBuilt)
            BuildButtonTable();
        gButtonStyleBuilt = true;
    }
    // The rows are shared, not copied: a change to one shows in each style, and after a reset
    // older styles see blank rows until the next style is made.
    mButtonStyles = aButtonStyle;
    SetupMenuAttributes();
}

void MainMenuStyle::SetupMenuAttributes()
{
    mScreenWidth = BOARD_WIDTH;
    mScreenHeight = BOARD_HEIGHT;
    mLandscapeX = 0;
    mLandscapeY = 0;
    mLandscapeWidth = 4 * mScreenWidth;
    mLandscapeHeight = 2 * mScreenHeight;
    // Indexed by MenuScene. The first four pages lie along the top of the landscape, and the
    // achievements page sits one screen height below the main page.
    const int originX[kNumScenes] = {MAIN_MENU_ORIGIN_X, 0, 2 * mScreenWidth, QUICKPLAY_ORIGIN_X,
                                     MAIN_MENU_ORIGIN_X};
    const int originY[kNumScenes] = {0, 0, 0, 0, mScreenHeight};
    for (int i = 0; i < kNumScenes; ++i) {
        mOriginX[i] = originX[i];
        mOriginY[i] = originY[i];
    }
    mTransitionLength = 75;
}

void ResetButtonStyleTable()
{
    std::lock_guard<std::mutex> lock(gButtonStyleGuard);
    for (ButtonStyle& row : aButtonStyle)
        row = ButtonStyle();
    gButtonStyleBuilt = false;
}

} // namespace Kova
