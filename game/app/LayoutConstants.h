// Screen positions authored for a 480x320 screen, the per-resolution tables and the conversions
// between layout units, battle-logic units and screen pixels.
#pragma once

#include <string>

#include "framework/util/Point.h"

namespace Kova {

extern int AVAILABLE_RESOLUTIONS;
extern int TARGET_RESOLUTION_HEIGHT[2];
extern float TARGET_MIN_RESOLUTION_ASPECT[2];
extern float TARGET_MAX_RESOLUTION_ASPECT[2];
extern float CONSTANT_SCALE_FACTOR[2];
extern std::string PATH_RESOLUTION_PREFIX[2];

extern int SCALEUPMULTIPLIER;
extern float SCALE;
extern float INVSCALE;
extern int BOARD_WIDTH;
extern int BOARD_HEIGHT;
extern TPoint<int> BackBufferSize;
extern int CURRENTRESOLUTION;

// Battle-logic constants: compared with positions in the board's own space, never scaled.
extern int PC_BOARD_WIDTH;
extern int WIDE_BOARD_WIDTH;
extern int BACKGROUND_IMAGE_WIDTH;
extern int DOZI_XMIN;
extern int DOZI_YMIN;
extern int BOARD_EXTRA_ROOM;
extern int BOARD_OFFSET;
extern int HIGH_GROUND_HEIGHT;
extern int ZOMBIE_DISCO_SPOTLIGHT_Y[2];
extern TPoint<int> Board_SunCoin_CollectTarget;
extern TPoint<int> Coin_AwardSeedpacket_Pos;
extern TPoint<int> Zombie_Bungee_Offset;

// Layout constants multiplied once at the larger screen.
extern int ZOMBIE_BACKUP_DANCER_RISE_HEIGHT;
extern int Zombie_Dancer_Dance_Limit_X;
extern int Board_SunCoinRange;
extern int TitleScreen_ReanimStart_X;
extern int MAIN_MENU_ORIGIN_X;
extern int ACHIEVEMENTS_ORIGIN_X;
extern TPoint<int> UIMenuButtonPosition;
extern int UIMenuButtonWidth;
extern int SMALL_SEEDPACKET_HEIGHT;
extern int ZEN_BUTTON_PAD;
extern int MENU_BUTTON_TOP_OFFSET_ZEN_GARDEN;
extern float Almanac_Text_Scale;

float InvertAndScale(float v);
int InvertAndScale(int v);
float Scale(float v);
int Scale(int v);
float Inverse(float v);
int Inverse(int v);

void InitializeConstants(int resolutionType, std::string& language);
void switchTolayoutConstants_480x320(std::string& language);
void switchTolayoutConstants_960x640(std::string& language);
void scaleLayoutConstants(int factor);

} // namespace Kova
