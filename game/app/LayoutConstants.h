// Screen positions authored for a 480x320 screen, the per-resolution tables, and the conversions
// between layout units, battle-logic units and screen pixels. Set once on the start-up thread
// before any widget exists; read-only afterwards.
#pragma once

#include <string>

#include "framework/graphics/Color.h"
#include "framework/util/Insets.h"
#include "framework/util/Point.h"
#include "framework/util/Rect.h"

namespace Kova {

// The resolution types: 0 is 480x320, 1 is 960x640.
extern int AVAILABLE_RESOLUTIONS;
// This table and its neighbours declared with [2] hold one entry per resolution type and are
// indexed from 0, so type 1 reads the second entry. ZOMBIE_DISCO_SPOTLIGHT_Y has the same size but
// is read with CURRENTRESOLUTION - 1. A third type would need a wider array for each of them, or
// its index would run past the end.
extern int TARGET_RESOLUTION_HEIGHT[2];
extern float TARGET_MIN_RESOLUTION_ASPECT[2];
extern float TARGET_MAX_RESOLUTION_ASPECT[2];
extern float CONSTANT_SCALE_FACTOR[2];
// Unlike the numbers around it, a std::string may need its constructor run before it can be read,
// and the language leaves the order of such start-up work between source files open. A static
// object in another file should therefore not read a prefix while it is being built.
extern std::string PATH_RESOLUTION_PREFIX[2];

// The scale values; multiplied with the layout set.
extern int SCALEUPMULTIPLIER;
// A plain variable with no link to its neighbours: writing it moves neither INVSCALE nor
// BOARD_WIDTH. An int multiplied by it becomes a float, and storing that in an int cuts the
// fraction: with a scale of 1.5, 5 gives 7.5 and is kept as 7.
extern float SCALE;
extern float INVSCALE;
extern int BOARD_WIDTH;
extern int BOARD_HEIGHT;
// The screen height in x and the width in y.
extern TPoint<int> BackBufferSize;
// 1-based: ZOMBIE_DISCO_SPOTLIGHT_Y[CURRENTRESOLUTION - 1].
extern int CURRENTRESOLUTION;

// Battle-logic units and others that keep their values at every resolution.
extern int ZOMBIE_DISCO_SPOTLIGHT_Y[2];
// Keeps its value at every resolution, whereas BOARD_WIDTH belongs to the values multiplied at
// start-up. A formula that mixes the two gives a result that depends on the factor, so bring both
// to one unit first.
extern int PC_BOARD_WIDTH;
extern int WIDE_BOARD_WIDTH;
extern int BACKGROUND_IMAGE_WIDTH;
// The DOZI_ edges stay the same at every resolution, while ZEN_XMIN and ZEN_YMIN below are
// multiplied with the layout set. A position measured from one kind of edge has to be converted
// before it is compared with the other.
extern int DOZI_XMIN;
extern int DOZI_YMIN;
extern int BOARD_EXTRA_ROOM;
extern int BOARD_OFFSET;
extern int HIGH_GROUND_HEIGHT;
extern int COIN_BANK_SLOT_LVL_OFFSET_X;
extern int Coin_Present_Offset_Y;
// TPoint<int> carries no unit, so the compiler accepts this point where a scaled one such as
// UICoinBankPosition is wanted. The group a name is declared in is what tells whether it was
// multiplied.
extern TPoint<int> Board_SunCoin_CollectTarget;
extern TPoint<int> Coin_AwardSeedpacket_Pos;
extern TPoint<int> Zombie_Bungee_Offset;
extern int Challenge_Slot_Machine_W;
extern int Challenge_Slot_Machine_H;
extern int Challenge_Slot_Machine_Handle_Offset_X;
extern int Challenge_Slot_Machine_Handle_Offset_Y;
extern int MessageWidget_Slot_Machine_Message_Offset_X;
extern int MessageWidget_Slot_Machine_Message_Offset_Y;
// The particle and sod-roll points are not multiplied at start-up, unlike CutScene_LogoEndPos and
// CutScene_ReadySetPlant_Pos in the layout set, so the shared prefix does not mean a shared unit.
extern TPoint<int> CutScene_ExtraRoom_1_Particle_Pos;
extern TPoint<int> CutScene_ExtraRoom_2_Particle_Pos;
extern TPoint<int> CutScene_ExtraRoom_3_Particle_Pos;
extern TPoint<int> CutScene_ExtraRoom_4_Particle_Pos;
extern TPoint<int> CutScene_ExtraRoom_5_Particle_Pos;
extern TPoint<int> CutScene_SodRoll_3_Pos;
extern TPoint<int> CutScene_SodRoll_4_Pos;
// Stands among the unscaled values although AlmanacPlantPosition and AlmanacBossPosition are in
// the layout set, so code that places both kinds cannot treat them alike on the large screen.
extern TPoint<int> AlmanacZombiePosition;

// Layout units, multiplied once by the layout factor at start-up.
// Board, its interface and its objects.
extern int SMALL_SEEDPACKET_WIDTH;
extern int SMALL_SEEDPACKET_HEIGHT;
extern int SEED_PACKET_HORIZ_GAP;
extern int SEED_PACKET_VERT_GAP;
extern TPoint<int> SeedPacket_Selector_Pos;
extern TRect<int> ConveyorBeltClipRect;
extern TPoint<int> UIMenuButtonPosition;
extern int UIMenuButtonWidth;
extern TPoint<int> UIProgressMeterPosition;
extern int UIProgressMeterBarEnd;
extern int UIProgressMeterHeadEnd;
extern TPoint<int> UILevelPosition;
extern TPoint<int> UICoinBankPosition;
extern TPoint<int> UIShovelButtonPosition;
extern int UISunBankPositionX;
extern TPoint<int> UISunBankTextOffset;
extern TPoint<int> StoreScreen_Coinbank_TextOffset;
extern int ZEN_XMIN;
extern int ZEN_YMIN;
extern int ZEN_XMAX;
extern int ZEN_YMAX;
extern int ZEN_BUTTON_PAD;
extern int MENU_BUTTON_TOP_OFFSET_ZEN_GARDEN;
extern int ZEN_GARDEN_BTN_RECT_W;
extern int ZEN_GARDEN_BTN_RECT_H;
extern int ZEN_GARDEN_BTN_GAP;
// Multiplied at start-up, while Challenge_Slot_Machine_W, _H and the handle offsets above keep
// their values. With a factor of 2, an X of 10 becomes 20 but a width of 30 stays 30, so the right
// edge is not simply X + W in one unit.
extern int Challenge_Slot_Machine_X;
// Compared with battle-logic positions, yet doubled on the large screen like the rest of the set:
// the sky sun's spread from the dozi's left edge, the dancer's summoning line and the depth its
// backup dancers rise from.
extern int Board_SunCoinRange;
extern int Zombie_Dancer_Dance_Limit_X;
extern int ZOMBIE_BACKUP_DANCER_RISE_HEIGHT;
extern int CursorObject_Preview_Wateringcan_Offset_Y;
extern TPoint<int> CursorObject_Preview_Pot_Offset;
extern TPoint<int> CursorObject_Preview_Pot_Finger_Offset;
extern TPoint<int> CursorObject_Preview_Fertilizer_Offset;
extern TPoint<int> CursorObject_Preview_Bugspray_Offset;
// The six mask positions are separate variables, not an array, so code has to name the pair for
// its background instead of indexing by number. A further background needs its own pair here and
// its own scaling.
extern int BOARD_IMAGE_BACKGROUND1_GAMEOVER_MASK_X;
extern int BOARD_IMAGE_BACKGROUND1_GAMEOVER_MASK_Y;
extern int BOARD_IMAGE_BACKGROUND2_GAMEOVER_MASK_X;
extern int BOARD_IMAGE_BACKGROUND2_GAMEOVER_MASK_Y;
extern int BOARD_IMAGE_BACKGROUND3_GAMEOVER_MASK_X;
extern int BOARD_IMAGE_BACKGROUND3_GAMEOVER_MASK_Y;
extern int BOARD_IMAGE_BACKGROUND4_GAMEOVER_MASK_X;
extern int BOARD_IMAGE_BACKGROUND4_GAMEOVER_MASK_Y;
extern int BOARD_IMAGE_BACKGROUND5_GAMEOVER_MASK_X;
extern int BOARD_IMAGE_BACKGROUND5_GAMEOVER_MASK_Y;
extern int BOARD_IMAGE_BACKGROUND6_GAMEOVER_MASK_X;
extern int BOARD_IMAGE_BACKGROUND6_GAMEOVER_MASK_Y;

// Level screens.
extern int SEED_CHOOSER_OFFSETSCREEN_OFFSET;
extern int SCROLL_AREA_OFFSET_X;
extern int SCROLL_AREA_OFFSET_Y;
extern int Board_Cutscene_ExtraScroll;
extern int CutScene_LogoEndPos;
extern int CutScene_LogoBackRect_Height;
extern TPoint<int> CutScene_ReadySetPlant_Pos;
extern int TitleScreen_ReanimStart_X;
extern TPoint<int> SeedChooserScreen_Background_Top;
extern TPoint<int> SeedChooserScreen_Background_Middle;
extern int SeedChooserScreen_Background_Middle_Height;
extern TPoint<int> SeedChooserScreen_Background_Bottom;
extern TRect<int> SeedChooserScreen_Gradient_Top;
extern TRect<int> SeedChooserScreen_Gradient_Bottom;
extern TPoint<int> ImitaterDialog_Size;
extern int ImitaterDialog_ScrollWidget_Offset_X;
extern int ImitaterDialog_ScrollWidget_Y;
extern int ImitaterDialog_ScrollWidget_ExtraWidth;
extern int ImitaterDialog_Height;
extern TRect<int> AwardScreen_ClayTablet;
extern TPoint<int> AwardScreen_TitlePos;
extern TPoint<int> AwardScreen_Seed_Pos;
extern TPoint<int> AwardScreen_MainMenuButton_Pos;
extern TRect<int> AwardScreen_BottomText_Rect_Text;
extern TRect<int> AwardScreen_BottomText_Rect_NoText;
extern TRect<int> AwardScreen_CreditsButton;
extern TPoint<int> AwardScreen_CreditsButton_Offset;
extern TPoint<int> AwardScreen_Taco;
extern TPoint<int> AwardScreen_CarKeys;
extern TPoint<int> AwardScreen_Almanac;
extern TPoint<int> AwardScreen_Trophy;
extern TPoint<int> AwardScreen_Shovel;
extern TPoint<int> AwardScreen_Note_Message;
extern TRect<int> AwardScreen_Note_Credits_Background;
extern TPoint<int> AwardScreen_Note_Credits_Paper;
// A rectangle, where the text of the other notes is a TPoint, so this text has a width and height
// to be laid out in as well as a corner.
extern TRect<int> AwardScreen_Note_Credits_Text;
extern TRect<int> AwardScreen_Note_Help_Background;
extern TPoint<int> AwardScreen_Note_Help_Paper;
extern TPoint<int> AwardScreen_Note_Help_Text;
extern TRect<int> AwardScreen_Note_1_Background;
extern TRect<int> AwardScreen_Note_2_Background;
extern TRect<int> AwardScreen_Note_3_Background;
extern TRect<int> AwardScreen_Note_4_Background;
extern TRect<int> AwardScreen_Note_Final_Background;
extern TPoint<int> AwardScreen_Note_1_Paper;
extern TPoint<int> AwardScreen_Note_2_Paper;
extern TPoint<int> AwardScreen_Note_3_Paper;
extern TPoint<int> AwardScreen_Note_4_Paper;
extern TPoint<int> AwardScreen_Note_Final_Paper;
extern TPoint<int> AwardScreen_Note_1_Text;
extern TPoint<int> AwardScreen_Note_2_Text;
extern TPoint<int> AwardScreen_Note_3_Text;
extern TPoint<int> AwardScreen_Note_4_Text;
extern TPoint<int> AwardScreen_Note_Final_Text;

// Dialogs and the shopkeeper's speech bubble.
extern int DIALOG_HEADER_OFFSET;
extern Insets TurvDialog_Insets;
extern int NEW_USER_DIALOG_HEIGHT;
extern int NewOptionsDialog_FXLabel_X;
extern int NewOptionsDialog_FXLabel_Y;
extern int NewOptionsDialog_MusicLabel_X;
extern int NewOptionsDialog_MusicLabel_Y;
extern int NewOptionsDialog_VibrationLabel_X;
extern int NewOptionsDialog_VibrationLabel_Y;
extern int NewOptionsDialog_FullScreenOffset;
extern int NewOptionsDialog_FX_Offset;
extern int NewOptionsDialog_Music_Offset;
extern int NewOptionsDialog_Version_Low_Y;
extern int NewOptionsDialog_Version_High_Y;
extern TPoint<int> RezuvZedu_Bubble_Offset_Shop;
extern TPoint<int> RezuvZedu_Bubble_Offset_Board;
extern TRect<int> RezuvZedu_Bubble_Rect;
extern TPoint<int> RezuvZedu_Bubble_Size;
extern TPoint<int> RezuvZedu_Bubble_Tip_Offset;
extern int RezuvZedu_Bubble_TapToContinue_Y;

// Menus, shop, almanac, achievements and credits.
extern int MAIN_MENU_ORIGIN_X;
extern int QUICKPLAY_ORIGIN_X;
extern int MORE_GAMES_ORIGIN_X;
extern int ACHIEVEMENTS_ORIGIN_X;
extern int REANIM_FOREGROUND_TOMB_FLIP_X;
extern int MORE_GAMES_PLANK_WIDTH;
extern int MORE_GAMES_PLANK_HEIGHT;
extern int MORE_GAMES_ITEM_GAP;
extern int GameSelector_AlmanacButton_X;
extern int GameSelector_StoreButton_X;
extern int GameSelector_WoodSignReanim_Offset_X;
extern TPoint<int> GameSelector_LevelNumber_1_Pos;
extern TPoint<int> GameSelector_LevelNumber_2_Pos;
extern TPoint<int> GameSelector_LevelNumber_3_Pos;
extern TPoint<int> GameSelector_LevelNumber_Bar;
extern int PURCHASE_DIALOG_RECT_WIDTH;
extern int PURCHASE_DIALOG_RECT_HEIGHT;
extern int PURCHASE_DIALOG_SCROLL_RECT_X;
extern int PURCHASE_DIALOG_SCROLL_RECT_Y;
extern int PURCHASE_DIALOG_SCROLL_RECT_WIDTH_OFFSET;
extern int PURCHASE_DIALOG_SCROLL_RECT_HEIGHT_OFFSET;
extern int StoreScreen_PrevButton_X;
extern int StoreScreen_PrevButton_Y;
extern int StoreScreen_NextButton_X;
extern int StoreScreen_NextButton_Y;
extern int AchievementWidget_Background_Offset_Y;
extern int AchievementWidget_ROW_START;
extern int AchievementWidget_ROW_HEIGHT;
extern int AchievementWidget_BackButton_X;
extern int AchievementWidget_BackButton_Y;
// Held apart from AchievementWidget_BackButton_X and _Y: changing those does not move this
// rectangle, so adjust them together.
extern TRect<int> AchievementWidget_BackButton_Rect;
extern TRect<int> AchievementWidget_Description_Box;
extern int HOLE_IMG_HEIGHT;
extern int CHINA_IMG_HEIGHT;
extern int DescriptionWidget_ScrollBar_Padding;
extern int AlmanacPlantTopGradientY;
extern int AlmanacZombieTopGradientY;
extern int AlmanacBottomGradientY;
extern int AlmanacPlantGradientWidth;
extern int AlmanacZombieGradientWidth;
extern float Almanac_Text_Scale;
extern TRect<int> AlmanacPlantsButtonRect;
extern TRect<int> AlmanacZombiesButtonRect;
extern TRect<int> AlmanacPlantScrollRect;
extern TRect<int> AlmanacZombieScrollRect;
extern TRect<int> AlmanacDescriptionScrollRect;
extern TRect<int> AlmanacCloseButtonRect;
extern TRect<int> AlmanacIndexButtonRect;
extern TPoint<int> AlmanacIndexPlantTextPos;
extern TPoint<int> AlmanacIndexZombieTextPos;
extern TPoint<int> AlmanacIndexPlantPos;
extern TPoint<int> AlmanacIndexZombiePos;
extern TPoint<int> Almanac_PlantsHeader_Pos;
extern TPoint<int> Almanac_ZombieHeader_Pos;
extern TRect<int> AlmanacZombieStoneRect;
extern TPoint<int> AlmanacBackgroundPosition;
extern TRect<int> AlmanacZombieClipRect;
extern TRect<int> AlmanacNavyRect;
extern TPoint<int> AlmanacNamePosition;
extern TRect<int> AlmanacClayRect;
extern TRect<int> AlmanacBrownRect;
extern TPoint<int> AlmanacPlantPosition;
extern TPoint<int> PlantGallerySize;
extern TPoint<int> ZombieGallerySize;
extern TPoint<int> AlmanacSeedOffset;
extern TPoint<int> AlmanacSeedSpace;
extern TPoint<int> AlmanacBossPosition;
extern TPoint<int> AlmanacImpPosition;
extern TPoint<int> AlmanacImitatorPosition;
extern TPoint<int> AlmanacZombieSpace;
extern TRect<int> ZombieGalleryWidget_Window_Clip;
extern TPoint<int> ZombieGalleryWidget_Window_Offset;
extern int CreditScreen_LeftText_X;
extern int CreditScreen_RightText_X;
extern int CreditScreen_LeftRight_Text_Width;
extern int CreditScreen_TextClip;
extern TRect<int> CreditScreen_MainMenu;
extern TRect<int> CreditScreen_ReplayButton;
extern TPoint<int> CreditScreen_ReplayButton_TextOffset;

// Shared tints of mind-controlled zombies and their peas.
inline const Color ZOMBIE_MINDCONTROLLED_COLOR(128, 64, 192, 255);
// Each colour channel is 50 above the zombie tint: 128, 64, 192 become 178, 114, 242, with the
// alpha left at 255. Keep that step if the zombie tint changes and the pea is still to be a
// lighter match.
inline const Color ZOMBIE_MINDCONTROLLED_COLOR_PEA(178, 114, 242, 255);

// Layout units to screen pixels; the int form truncates toward zero.
float InvertAndScale(float v);
// The argument's type picks the overload: 3 takes this one, 3.0f the float one, and a plain double
// such as 3.0 is ambiguous and does not compile. Truncating parts can lose a pixel against
// truncating their sum: at a factor of 1.5, lengths 1 and 1 give 1 + 1 = 2, while length 2 gives
// 3.
int InvertAndScale(int v);
// Battle-logic units to screen pixels.
float Scale(float v);
// For battle-logic values only; a member of the layout set has had its factor already. Use the
// float form for steps of a longer calculation and turn to int at the end, so that fractions are
// not dropped along the way.
int Scale(int v);
// Screen pixels to battle-logic units.
float Inverse(float v);
// The result is a whole unit, so a position sent through Scale and back through the int forms need
// not return to its exact start. Keep the battle-logic value as the master copy and derive pixels
// from it.
int Inverse(int v);

// Applies the overrides of a resolution type (the language is handed on, not read).
void InitializeConstants(int resolutionType, std::string& language);
// Takes a non-const reference, so the caller needs a named string, not a literal. The order
// against scaleLayoutConstants matters: a layout value written before that call is multiplied, one
// written after it is not.
void switchTolayoutConstants_480x320(std::string& language);
void switchTolayoutConstants_960x640(std::string& language);
// Multiplies the layout set by the factor; not idempotent, run once.
void scaleLayoutConstants(int factor);

} // namespace Kova

// IAS(n): a length of the 480 x 320 layout scaled to the device, truncated toward zero.
inline int IAS(int v) { return Kova::InvertAndScale(v); }
