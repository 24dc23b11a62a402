// The main menu's layout record: its 21 image buttons, the size of its landscape, the origins
// of its pages and the length of a page change.
#pragma once

#include "framework/util/Common.h"

namespace Kova {

class Font;
class Image;

// The pages of the main menu's landscape; -1 means none.
using MenuScene = int;
enum : int {
    MENUSCENE_NONE = -1,
    MENUSCENE_MAIN = 0,
    MENUSCENE_MORE_GAMES = 1,
    MENUSCENE_MORE_WAYS = 2,
    MENUSCENE_QUICKPLAY = 3,
    MENUSCENE_ACHIEVEMENTS = 4,
};

// One row of the button table.
struct ButtonStyle {
    int mId = 0;
    KovaString mLabel;
    Font* mFont = nullptr;
    Image* mImage = nullptr;
    Image* mOverImage = nullptr;
    Image* mDownImage = nullptr;
    int mX = 0;
    int mY = 0;
    int mWidth = 0;
    int mHeight = 0;

    ~ButtonStyle();
};

class MainMenuStyle {
public:
    static constexpr int kNumButtons = 21;
    static constexpr int kNumScenes = 5;

    ButtonStyle* mButtonStyles = nullptr;
    int mScreenWidth = 0;
    int mScreenHeight = 0;
    int mLandscapeX = 0;
    int mLandscapeY = 0;
    int mLandscapeWidth = 0;
    int mLandscapeHeight = 0;
    int mOriginX[kNumScenes] = {};
    int mOriginY[kNumScenes] = {};
    int mTransitionLength = 0;

    MainMenuStyle();
    void SetupMenuAttributes();
};

// Tests whose resource globals die with them: the next style reads the table afresh.
void ResetButtonStyleTable();

} // namespace Kova
