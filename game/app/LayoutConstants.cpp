// The layout constants' values at 480x320 and their one-time scaling to the larger screen.
#include "game/app/LayoutConstants.h"

namespace Kova {

int AVAILABLE_RESOLUTIONS = 2;
int TARGET_RESOLUTION_HEIGHT[2] = {320, 640};
float TARGET_MIN_RESOLUTION_ASPECT[2] = {1.5f, 1.5f};
float TARGET_MAX_RESOLUTION_ASPECT[2] = {1.5f, 1.5f};
float CONSTANT_SCALE_FACTOR[2] = {1.0f, 2.0f};
std::string PATH_RESOLUTION_PREFIX[2] = {"480x320/", "960x640/"};

int SCALEUPMULTIPLIER = 1;
float SCALE = 0.53333336f;
float INVSCALE = 1.0f / SCALE;
int BOARD_WIDTH = 480;
int BOARD_HEIGHT = 320;
TPoint<int> BackBufferSize(320, 480);
int CURRENTRESOLUTION = 1;

int PC_BOARD_WIDTH = 800;
int WIDE_BOARD_WIDTH = 900;
int BACKGROUND_IMAGE_WIDTH = 1400;
int DOZI_XMIN = 140;
int DOZI_YMIN = 80;
int BOARD_EXTRA_ROOM = 100;
int BOARD_OFFSET = 119;
int HIGH_GROUND_HEIGHT = 30;
int ZOMBIE_DISCO_SPOTLIGHT_Y[2] = {480, 510};
TPoint<int> Board_SunCoin_CollectTarget(110, 0);
TPoint<int> Coin_AwardSeedpacket_Pos(460, 300);
TPoint<int> Zombie_Bungee_Offset(61, 15);

int ZOMBIE_BACKUP_DANCER_RISE_HEIGHT = -145;
int Zombie_Dancer_Dance_Limit_X = 700;
int Board_SunCoinRange = 275;
int TitleScreen_ReanimStart_X = 60;
int MAIN_MENU_ORIGIN_X = 480;
int ACHIEVEMENTS_ORIGIN_X = MAIN_MENU_ORIGIN_X;
TPoint<int> UIMenuButtonPosition(390, 2);
int UIMenuButtonWidth = 90;
int SMALL_SEEDPACKET_HEIGHT = 35;
int ZEN_BUTTON_PAD = 5;
int MENU_BUTTON_TOP_OFFSET_ZEN_GARDEN = 290;
float Almanac_Text_Scale = 0.8f;

float InvertAndScale(float v) { return static_cast<float>(SCALEUPMULTIPLIER) * v; }
int InvertAndScale(int v) { return static_cast<int>(InvertAndScale(static_cast<float>(v))); }
float Scale(float v) { return SCALE * v; }
int Scale(int v) { return static_cast<int>(Scale(static_cast<float>(v))); }
float Inverse(float v) { return INVSCALE * v; }
int Inverse(int v) { return static_cast<int>(Inverse(static_cast<float>(v))); }

void InitializeConstants(int resolutionType, std::string& language)
{
    if (resolutionType == 0)
        switchTolayoutConstants_480x320(language);
    else if (resolutionType == 1)
        switchTolayoutConstants_960x640(language);
}

// The authored values are the small screen's.
void switchTolayoutConstants_480x320(std::string&) {}

void switchTolayoutConstants_960x640(std::string&) {}

void scaleLayoutConstants(int factor)
{
    const float f = static_cast<float>(factor);
    SCALEUPMULTIPLIER *= factor;
    SCALE *= f;
    INVSCALE = 1.0f / SCALE;
    BOARD_WIDTH *= factor;
    BOARD_HEIGHT *= factor;
    BackBufferSize = TPoint<int>(BackBufferSize.mX * factor, BackBufferSize.mY * factor);
    CURRENTRESOLUTION *= factor;
    // The dancers' limits and the sky sun's spread are compared with logic positions; only
    // their drawing scales, so they stay as authored.
    TitleScreen_ReanimStart_X *= factor;
    MAIN_MENU_ORIGIN_X *= factor;
    ACHIEVEMENTS_ORIGIN_X *= factor;
    UIMenuButtonPosition =
        TPoint<int>(UIMenuButtonPosition.mX * factor, UIMenuButtonPosition.mY * factor);
    UIMenuButtonWidth *= factor;
    SMALL_SEEDPACKET_HEIGHT *= factor;
    ZEN_BUTTON_PAD *= factor;
    MENU_BUTTON_TOP_OFFSET_ZEN_GARDEN *= factor;
    Almanac_Text_Scale *= f;
}

} // namespace Kova
