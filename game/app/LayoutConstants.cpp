// The layout constants' values at 480x320, the overrides of each resolution type, their
// one-time multiplication for the larger screen, and the unit conversions.
#include "game/app/LayoutConstants.h"

namespace Kova {

// Holds the screen layout as mutable globals, written in 480x320 units, and converts them for a
// larger screen. Control is meant to run in two steps: InitializeConstants overwrites the few
// values that differ for a resolution type, then scaleLayoutConstants multiplies the screen-space
// values in place. Reversing the steps would put unscaled overrides over scaled values. The
// resolution tables and the group from ZOMBIE_DISCO_SPOTLIGHT_Y to AlmanacZombiePosition are never
// multiplied; everything from SMALL_SEEDPACKET_WIDTH on is. The conversion functions at the end
// read the current scale, so their results change once scaling has run.
int AVAILABLE_RESOLUTIONS = 2;
// These tables share one index, the resolution type taken by InitializeConstants: 0 is 480x320 and
// 1 is 960x640. A further resolution needs an entry in each of them, a larger
// AVAILABLE_RESOLUTIONS and a branch in InitializeConstants.
int TARGET_RESOLUTION_HEIGHT[2] = {320, 640};
// Minimum and maximum are equal, so each range holds a single ratio: 480/320 and 960/640 are both
// 1.5.
float TARGET_MIN_RESOLUTION_ASPECT[2] = {1.5f, 1.5f};
float TARGET_MAX_RESOLUTION_ASPECT[2] = {1.5f, 1.5f};
float CONSTANT_SCALE_FACTOR[2] = {1.0f, 2.0f};
std::string PATH_RESOLUTION_PREFIX[2] = {"480x320/", "960x640/"};

// Accumulates the factors passed to scaleLayoutConstants, starting from 1 for the unscaled layout.
int SCALEUPMULTIPLIER = 1;
// Maps the 900-unit wide board onto the screen width: 900 * 0.5333 is about 480. A factor of 2
// makes it about 1.0667, which maps the same 900 units to 960.
float SCALE = 0.53333336f;
// About 1.875. It is computed once at startup from SCALE, which must therefore be defined above
// it; a later change to SCALE does not reach it, so scaleLayoutConstants updates both.
float INVSCALE = 1.0f / SCALE;
int BOARD_WIDTH = 480;
int BOARD_HEIGHT = 320;
// Short side first, the reverse of BOARD_WIDTH by BOARD_HEIGHT.
TPoint<int> BackBufferSize(320, 480);
// Multiplied like a length, so it reads 2 after a factor of 2; it is not the resolution type,
// which would be 1 there.
int CURRENTRESOLUTION = 1;

// From here to AlmanacZombiePosition the values keep their numbers at every resolution, because
// scaleLayoutConstants does not touch them. A value in screen units does not belong in this group.
int ZOMBIE_DISCO_SPOTLIGHT_Y[2] = {480, 510};
int PC_BOARD_WIDTH = 800;
// Equals PC_BOARD_WIDTH plus BOARD_EXTRA_ROOM, 800 + 100, but is written out, so a change to one
// of them has to be carried over by hand.
int WIDE_BOARD_WIDTH = 900;
int BACKGROUND_IMAGE_WIDTH = 1400;
int DOZI_XMIN = 140;
int DOZI_YMIN = 80;
int BOARD_EXTRA_ROOM = 100;
int BOARD_OFFSET = 119;
int HIGH_GROUND_HEIGHT = 30;
int COIN_BANK_SLOT_LVL_OFFSET_X = 3;
int Coin_Present_Offset_Y = 20;
TPoint<int> Board_SunCoin_CollectTarget(110, 0);
TPoint<int> Coin_AwardSeedpacket_Pos(460, 300);
TPoint<int> Zombie_Bungee_Offset(61, 15);
// The width and height stay fixed while Challenge_Slot_Machine_X, further down, is multiplied;
// don't combine them without converting one side.
int Challenge_Slot_Machine_W = 292;
int Challenge_Slot_Machine_H = 36;
int Challenge_Slot_Machine_Handle_Offset_X = -6;
int Challenge_Slot_Machine_Handle_Offset_Y = 200;
int MessageWidget_Slot_Machine_Message_Offset_X = 45;
int MessageWidget_Slot_Machine_Message_Offset_Y = 578;
TPoint<int> CutScene_ExtraRoom_1_Particle_Pos(35, 348);
TPoint<int> CutScene_ExtraRoom_2_Particle_Pos(35, 246);
TPoint<int> CutScene_ExtraRoom_3_Particle_Pos(35, 459);
TPoint<int> CutScene_ExtraRoom_4_Particle_Pos(32, 150);
TPoint<int> CutScene_ExtraRoom_5_Particle_Pos(32, 551);
TPoint<int> CutScene_SodRoll_3_Pos(-3, -198);
TPoint<int> CutScene_SodRoll_4_Pos(-3, 203);
TPoint<int> AlmanacZombiePosition(640, 82);

// From this line to the last constant, every value is in 480x320 units and has a matching line in
// scaleLayoutConstants. A constant added here without one would keep its small-screen size on the
// larger screen.
int SMALL_SEEDPACKET_WIDTH = 54;
int SMALL_SEEDPACKET_HEIGHT = 35;
int SEED_PACKET_HORIZ_GAP = 2;
int SEED_PACKET_VERT_GAP = 1;
TPoint<int> SeedPacket_Selector_Pos(-2, 2);
// As wide as a small seed packet, 54, and ends at y 5 + 309 = 314, inside the 320 high screen.
TRect<int> ConveyorBeltClipRect(0, 5, 54, 309);
// With UIMenuButtonWidth of 90 the button ends at 390 + 90 = 480, flush with the right edge, so
// the two values have to change together.
TPoint<int> UIMenuButtonPosition(390, 2);
int UIMenuButtonWidth = 90;
TPoint<int> UIProgressMeterPosition(222, 2);
int UIProgressMeterBarEnd = 143;
int UIProgressMeterHeadEnd = 135;
// Four units in from the right and bottom edges of the 480x320 layout.
TPoint<int> UILevelPosition(476, 316);
TPoint<int> UICoinBankPosition(66, 319);
TPoint<int> UIShovelButtonPosition(156, 2);
int UISunBankPositionX = 57;
TPoint<int> UISunBankTextOffset(55, 21);
TPoint<int> StoreScreen_Coinbank_TextOffset(116, 24);
// The four limits are edges and not sizes: x runs from 10 to 470 and y from 5 to 310, an area of
// 460 by 305.
int ZEN_XMIN = 10;
int ZEN_YMIN = 5;
int ZEN_XMAX = 470;
int ZEN_YMAX = 310;
int ZEN_BUTTON_PAD = 5;
int MENU_BUTTON_TOP_OFFSET_ZEN_GARDEN = 290;
int ZEN_GARDEN_BTN_RECT_W = 52;
int ZEN_GARDEN_BTN_RECT_H = 50;
int ZEN_GARDEN_BTN_GAP = 0;
int Challenge_Slot_Machine_X = 137;
int Board_SunCoinRange = 275;
int Zombie_Dancer_Dance_Limit_X = 700;
// Negative values scale like the others: a factor of 2 gives -290, keeping the direction and
// doubling the distance.
int ZOMBIE_BACKUP_DANCER_RISE_HEIGHT = -145;
int CursorObject_Preview_Wateringcan_Offset_Y = -10;
TPoint<int> CursorObject_Preview_Pot_Offset(22, 52);
TPoint<int> CursorObject_Preview_Pot_Finger_Offset(30, -20);
TPoint<int> CursorObject_Preview_Fertilizer_Offset(15, -10);
TPoint<int> CursorObject_Preview_Bugspray_Offset(25, -10);
// The 960x640 switch assigns all twelve mask offsets again. Only backgrounds 2 and 3 get different
// numbers there, so an edit to one of the others here has no effect at that resolution unless it
// is repeated in the switch.
int BOARD_IMAGE_BACKGROUND1_GAMEOVER_MASK_X = -15;
int BOARD_IMAGE_BACKGROUND1_GAMEOVER_MASK_Y = 109;
int BOARD_IMAGE_BACKGROUND2_GAMEOVER_MASK_X = -14;
int BOARD_IMAGE_BACKGROUND2_GAMEOVER_MASK_Y = 112;
int BOARD_IMAGE_BACKGROUND3_GAMEOVER_MASK_X = -37;
int BOARD_IMAGE_BACKGROUND3_GAMEOVER_MASK_Y = 125;
int BOARD_IMAGE_BACKGROUND4_GAMEOVER_MASK_X = -38;
int BOARD_IMAGE_BACKGROUND4_GAMEOVER_MASK_Y = 71;
int BOARD_IMAGE_BACKGROUND5_GAMEOVER_MASK_X = -63;
int BOARD_IMAGE_BACKGROUND5_GAMEOVER_MASK_Y = 44;
int BOARD_IMAGE_BACKGROUND6_GAMEOVER_MASK_X = -63;
int BOARD_IMAGE_BACKGROUND6_GAMEOVER_MASK_Y = 44;

// Equal to the unscaled BOARD_HEIGHT, one full screen height, but not derived from it.
int SEED_CHOOSER_OFFSETSCREEN_OFFSET = 320;
int SCROLL_AREA_OFFSET_X = 67;
int SCROLL_AREA_OFFSET_Y = 28;
// Zero stays zero under any factor. A non-zero value would have to be given in 480x320 units like
// its neighbours.
int Board_Cutscene_ExtraScroll = 0;
int CutScene_LogoEndPos = 255;
int CutScene_LogoBackRect_Height = 150;
TPoint<int> CutScene_ReadySetPlant_Pos(240, 173);
int TitleScreen_ReanimStart_X = 60;
TPoint<int> SeedChooserScreen_Background_Top(58, 2);
// The three background pieces share x 58, and the middle one meets the bottom one exactly: 31 +
// 220 = 251. Changing the middle height means moving the bottom piece by the same amount.
TPoint<int> SeedChooserScreen_Background_Middle(58, 31);
int SeedChooserScreen_Background_Middle_Height = 220;
TPoint<int> SeedChooserScreen_Background_Bottom(58, 251);
TRect<int> SeedChooserScreen_Gradient_Top(0, 24, 222, 12);
// Starts one unit further left than the top gradient and is one unit wider, so both end at x 222.
TRect<int> SeedChooserScreen_Gradient_Bottom(-1, 246, 223, 12);
TPoint<int> ImitaterDialog_Size(0, 155);
int ImitaterDialog_ScrollWidget_Offset_X = 0;
int ImitaterDialog_ScrollWidget_Y = 70;
int ImitaterDialog_ScrollWidget_ExtraWidth = 13;
int ImitaterDialog_Height = 152;
// Centred across the screen: 31 units remain on the left and 480 - (31 + 418) = 31 on the right.
TRect<int> AwardScreen_ClayTablet(31, 54, 418, 190);
TPoint<int> AwardScreen_TitlePos(240, 40);
TPoint<int> AwardScreen_Seed_Pos(97, 145);
TPoint<int> AwardScreen_MainMenuButton_Pos(345, 255);
TRect<int> AwardScreen_BottomText_Rect_Text(208, 114, 218, 100);
TRect<int> AwardScreen_BottomText_Rect_NoText(131, 78, 218, 140);
TRect<int> AwardScreen_CreditsButton(50, 278, 160, 32);
TPoint<int> AwardScreen_CreditsButton_Offset(20, -5);
TPoint<int> AwardScreen_Taco(123, 140);
TPoint<int> AwardScreen_CarKeys(123, 140);
TPoint<int> AwardScreen_Almanac(123, 120);
TPoint<int> AwardScreen_Trophy(124, 132);
TPoint<int> AwardScreen_Shovel(123, 132);
TPoint<int> AwardScreen_Note_Message(240, 20);
// Reaches well past the screen on all sides, from x -350 to 1050 and y -180 to 420. The other note
// backgrounds have the same size but start at y -150.
TRect<int> AwardScreen_Note_Credits_Background(-350, -180, 1400, 600);
TPoint<int> AwardScreen_Note_Credits_Paper(65, 32);
TRect<int> AwardScreen_Note_Credits_Text(105, 55, 254, 174);
TRect<int> AwardScreen_Note_Help_Background(-350, -150, 1400, 600);
TPoint<int> AwardScreen_Note_Help_Paper(80, 42);
TPoint<int> AwardScreen_Note_Help_Text(106, 70);
TRect<int> AwardScreen_Note_1_Background(-350, -150, 1400, 600);
TRect<int> AwardScreen_Note_2_Background(-350, -150, 1400, 600);
TRect<int> AwardScreen_Note_3_Background(-350, -150, 1400, 600);
TRect<int> AwardScreen_Note_4_Background(-350, -150, 1400, 600);
TRect<int> AwardScreen_Note_Final_Background(-350, -150, 1400, 600);
TPoint<int> AwardScreen_Note_1_Paper(70, 30);
TPoint<int> AwardScreen_Note_2_Paper(76, 30);
TPoint<int> AwardScreen_Note_3_Paper(70, 26);
TPoint<int> AwardScreen_Note_4_Paper(70, 30);
TPoint<int> AwardScreen_Note_Final_Paper(70, 30);
TPoint<int> AwardScreen_Note_1_Text(96, 58);
TPoint<int> AwardScreen_Note_2_Text(96, 58);
TPoint<int> AwardScreen_Note_3_Text(92, 46);
TPoint<int> AwardScreen_Note_4_Text(90, 52);
TPoint<int> AwardScreen_Note_Final_Text(96, 58);

int DIALOG_HEADER_OFFSET = 24;
// The 960x640 switch replaces these with its own set, so edits here show only where that switch
// has not run.
Insets TurvDialog_Insets(25, 15, 31, 20);
// Set again by both resolution switches, to 200 or 0, so this initial value lasts only if neither
// runs.
int NEW_USER_DIALOG_HEIGHT = 0;
int NewOptionsDialog_FXLabel_X = 240;
int NewOptionsDialog_FXLabel_Y = 117;
// The labels do not follow declaration order on screen: music is at y 90, effects at 117 and
// vibration at 147.
int NewOptionsDialog_MusicLabel_X = 240;
int NewOptionsDialog_MusicLabel_Y = 90;
int NewOptionsDialog_VibrationLabel_X = 240;
int NewOptionsDialog_VibrationLabel_Y = 147;
int NewOptionsDialog_FullScreenOffset = 25;
int NewOptionsDialog_FX_Offset = 15;
int NewOptionsDialog_Music_Offset = 5;
int NewOptionsDialog_Version_Low_Y = 200;
int NewOptionsDialog_Version_High_Y = 205;
// Left of the base origin: the bubble and its words lie on the screen, to the right of him; in
// the shop the bubble and its words end left of the item tiles, which are drawn over him.
TPoint<int> RezuvZedu_Bubble_Offset_Shop(-196, 10);
// Like the shop offset above, it is negative in x and scales with the rest, to (-320, 40) for a
// factor of 2.
TPoint<int> RezuvZedu_Bubble_Offset_Board(-160, 20);
// Fits inside RezuvZedu_Bubble_Size: it ends at x 208 of 224 and y 95 of 110, leaving a border of
// 16 and 15 units there. Enlarging the rectangle without the bubble uses up that border.
TRect<int> RezuvZedu_Bubble_Rect(8, 15, 200, 80);
TPoint<int> RezuvZedu_Bubble_Size(224, 110);
TPoint<int> RezuvZedu_Bubble_Tip_Offset(30, -4);
int RezuvZedu_Bubble_TapToContinue_Y = 10;

// One unscaled screen width.
int MAIN_MENU_ORIGIN_X = 480;
int QUICKPLAY_ORIGIN_X = 1438;
int MORE_GAMES_ORIGIN_X = 126;
int REANIM_FOREGROUND_TOMB_FLIP_X = 500;
int MORE_GAMES_PLANK_WIDTH = 320;
int MORE_GAMES_PLANK_HEIGHT = 100;
int MORE_GAMES_ITEM_GAP = 2;
int GameSelector_AlmanacButton_X = 255;
int GameSelector_StoreButton_X = 212;
int GameSelector_WoodSignReanim_Offset_X = -70;
TPoint<int> GameSelector_LevelNumber_1_Pos(310, 15);
TPoint<int> GameSelector_LevelNumber_2_Pos(328, 16);
TPoint<int> GameSelector_LevelNumber_3_Pos(337, 17);
TPoint<int> GameSelector_LevelNumber_Bar(324, 29);
int PURCHASE_DIALOG_RECT_WIDTH = 362;
int PURCHASE_DIALOG_RECT_HEIGHT = 300;
int PURCHASE_DIALOG_SCROLL_RECT_X = 100;
int PURCHASE_DIALOG_SCROLL_RECT_Y = 90;
int PURCHASE_DIALOG_SCROLL_RECT_WIDTH_OFFSET = 160;
int PURCHASE_DIALOG_SCROLL_RECT_HEIGHT_OFFSET = 180;
// These four button coordinates hold for the base layout; the 960x640 switch moves the buttons 1
// to 3 units before scaling.
int StoreScreen_PrevButton_X = 158;
int StoreScreen_PrevButton_Y = 196;
int StoreScreen_NextButton_X = 380;
int StoreScreen_NextButton_Y = 196;
int AchievementWidget_Background_Offset_Y = 0;
int AchievementWidget_ROW_START = 149;
int AchievementWidget_ROW_HEIGHT = 82;
int AchievementWidget_BackButton_X = 53;
int AchievementWidget_BackButton_Y = 1;
TRect<int> AchievementWidget_BackButton_Rect(54, 0, 105, 80);
TRect<int> AchievementWidget_Description_Box(180, 22, 212, 70);
int HOLE_IMG_HEIGHT = 164;
int CHINA_IMG_HEIGHT = 164;
int DescriptionWidget_ScrollBar_Padding = 4;
int AlmanacPlantTopGradientY = 42;
int AlmanacZombieTopGradientY = 42;
int AlmanacBottomGradientY = 272;
int AlmanacPlantGradientWidth = 220;
int AlmanacZombieGradientWidth = 220;
// The one float among the screen-space values; a factor of 2 takes it from 0.8 to 1.6.
float Almanac_Text_Scale = 0.8f;
// The two buttons mirror each other: this one starts 60 from the left and the next ends at 260 +
// 160 = 420, 60 from the right. The index text positions use their centre lines, 60 + 80 = 140 and
// 260 + 80 = 340.
TRect<int> AlmanacPlantsButtonRect(60, 50, 160, 230);
TRect<int> AlmanacZombiesButtonRect(260, 50, 160, 230);
// Its top, 42, and width, 220, are repeated in the top gradient and gradient width constants and
// its width again in PlantGallerySize; the zombie values follow the same pattern. None is derived
// from another, so they have to be kept equal by hand.
TRect<int> AlmanacPlantScrollRect(10, 42, 220, 242);
TRect<int> AlmanacZombieScrollRect(10, 42, 220, 242);
// Lies inside the 246..474 wide stone and clay panels with 16 units free on each side: it spans
// 262 to 458.
TRect<int> AlmanacDescriptionScrollRect(262, 166, 196, 112);
TRect<int> AlmanacCloseButtonRect(400, 290, 70, 26);
TRect<int> AlmanacIndexButtonRect(10, 290, 90, 26);
TPoint<int> AlmanacIndexPlantTextPos(140, 270);
TPoint<int> AlmanacIndexZombieTextPos(340, 270);
TPoint<int> AlmanacIndexPlantPos(118, 165);
TPoint<int> AlmanacIndexZombiePos(313, 130);
TPoint<int> Almanac_PlantsHeader_Pos(20, 3);
TPoint<int> Almanac_ZombieHeader_Pos(20, 3);
TRect<int> AlmanacZombieStoneRect(246, 2, 228, 286);
TPoint<int> AlmanacBackgroundPosition(313, 18);
// Sits 6 units inside the navy square on every side: 309 - 303 on the left, 14 - 8 at the top, and
// 125 - 113 = 12 shared by the two sides.
TRect<int> AlmanacZombieClipRect(309, 14, 113, 113);
TRect<int> AlmanacNavyRect(303, 8, 125, 125);
TPoint<int> AlmanacNamePosition(365, 152);
// Same numbers as the zombie stone panel, and AlmanacBrownRect likewise repeats AlmanacNavyRect.
// They are separate variables, so one page can be changed without the other.
TRect<int> AlmanacClayRect(246, 2, 228, 286);
TRect<int> AlmanacBrownRect(303, 8, 125, 125);
TPoint<int> AlmanacPlantPosition(343, 70);
// Both galleries are taller than the 242 high scroll areas: 490 leaves 248 units to scroll and the
// zombie gallery's 650 leaves 408. Entries placed by hand, such as AlmanacBossPosition at y 570,
// must stay within these heights.
TPoint<int> PlantGallerySize(220, 490);
TPoint<int> ZombieGallerySize(220, 650);
TPoint<int> AlmanacSeedOffset(2, 4);
TPoint<int> AlmanacSeedSpace(0, 2);
TPoint<int> AlmanacBossPosition(110, 570);
TPoint<int> AlmanacImpPosition(35, 570);
TPoint<int> AlmanacImitatorPosition(83, 448);
TPoint<int> AlmanacZombieSpace(70, 70);
TRect<int> ZombieGalleryWidget_Window_Clip(6, 7, 54, 54);
TPoint<int> ZombieGalleryWidget_Window_Offset(2, 3);
// The two columns are each 230 wide, spanning 0 to 230 and 245 to 475, which leaves a 15 unit gap
// between them.
int CreditScreen_LeftText_X = 0;
int CreditScreen_RightText_X = 245;
int CreditScreen_LeftRight_Text_Width = 230;
int CreditScreen_TextClip = 250;
TRect<int> CreditScreen_MainMenu(330, 282, 140, 30);
TRect<int> CreditScreen_ReplayButton(10, 277, 125, 32);
TPoint<int> CreditScreen_ReplayButton_TextOffset(15, -5);
// Copies the value at startup and does not follow it later, which is why scaleLayoutConstants
// multiplies both. It must stay below MAIN_MENU_ORIGIN_X in this file so that it reads an
// initialised value.
int ACHIEVEMENTS_ORIGIN_X = MAIN_MENU_ORIGIN_X;

namespace {

// Takes the point by reference and changes the global itself, so each call multiplies whatever
// earlier calls left.
void ScalePoint(TPoint<int>& p, int factor)
{
    p.mX *= factor;
    p.mY *= factor;
}

// Position and size get the same factor, so edges that met before still meet: 31 + 220 = 251
// becomes 62 + 440 = 502.
void ScaleRect(TRect<int>& r, int factor)
{
    r.mX *= factor;
    r.mY *= factor;
    r.mWidth *= factor;
    r.mHeight *= factor;
}

void ScaleInsets(Insets& insets, int factor)
{
    insets.mLeft *= factor;
    insets.mTop *= factor;
    insets.mRight *= factor;
    insets.mBottom *= factor;
}

} // namespace

// Multiplies by the accumulated integer factor and inverts nothing: 10 gives 10 before scaling and
// 20 after a factor of 2.
float InvertAndScale(float v) { return static_cast<float>(SCALEUPMULTIPLIER) * v; }
// The cast to float picks the overload above; without it the function would call itself without
// end. The other two int versions rely on the same cast.
int InvertAndScale(int v) { return static_cast<int>(InvertAndScale(static_cast<float>(v))); }
float Scale(float v) { return SCALE * v; }
// The cast back drops the fraction toward zero and does not round: at the base scale 100 gives
// 53.33 and so 53, and -100 gives -53.
int Scale(int v) { return static_cast<int>(Scale(static_cast<float>(v))); }
float Inverse(float v) { return INVSCALE * v; }
// Truncates as well, so a trip through both int versions can lose a unit: Scale(100) is 53, and
// Inverse(53) is 99.375, returned as 99. Keep floats where a value has to survive the round trip.
int Inverse(int v) { return static_cast<int>(Inverse(static_cast<float>(v))); }

// Applies overrides only; it does not scale. A type other than 0 or 1 changes nothing and leaves
// the current values. The language is passed on, but neither switch reads it.
void InitializeConstants(int resolutionType, std::string& language)
{
    if (resolutionType == 0)
        switchTolayoutConstants_480x320(language);
    else if (resolutionType == 1)
        switchTolayoutConstants_960x640(language);
}

// Sets only the one value. It does not restore what the 960x640 switch has overwritten, so it is
// no way back from that layout.
void switchTolayoutConstants_480x320(std::string&) { NEW_USER_DIALOG_HEIGHT = 200; }

// Written in layout units, before the doubling.
void switchTolayoutConstants_960x640(std::string&)
{
    BOARD_IMAGE_BACKGROUND1_GAMEOVER_MASK_X = -15;
    BOARD_IMAGE_BACKGROUND1_GAMEOVER_MASK_Y = 109;
    // Differs by one unit from the base values of -14 and 112, as background 3 does from -37 and
    // 125. Once doubled, this pair becomes (-30, 222).
    BOARD_IMAGE_BACKGROUND2_GAMEOVER_MASK_X = -15;
    BOARD_IMAGE_BACKGROUND2_GAMEOVER_MASK_Y = 111;
    BOARD_IMAGE_BACKGROUND3_GAMEOVER_MASK_X = -38;
    BOARD_IMAGE_BACKGROUND3_GAMEOVER_MASK_Y = 124;
    BOARD_IMAGE_BACKGROUND4_GAMEOVER_MASK_X = -38;
    BOARD_IMAGE_BACKGROUND4_GAMEOVER_MASK_Y = 71;
    BOARD_IMAGE_BACKGROUND5_GAMEOVER_MASK_X = -63;
    BOARD_IMAGE_BACKGROUND5_GAMEOVER_MASK_Y = 44;
    BOARD_IMAGE_BACKGROUND6_GAMEOVER_MASK_X = -63;
    BOARD_IMAGE_BACKGROUND6_GAMEOVER_MASK_Y = 44;
    // A factor of 2 turns these into 314 and 388 for the previous button and 754 and 388 for the
    // next one.
    StoreScreen_PrevButton_X = 157;
    StoreScreen_PrevButton_Y = 194;
    StoreScreen_NextButton_X = 377;
    StoreScreen_NextButton_Y = 194;
    // The first and third insets are 5 larger than in the base layout; a factor of 2 makes the set
    // 60, 30, 72, 40.
    TurvDialog_Insets = Insets(30, 15, 36, 20);
    NEW_USER_DIALOG_HEIGHT = 0;
}

// Multiplies in place with no memory of the base values, so calls compound: two calls with 2 give
// four times the layout. A factor of 1 changes nothing, and 0 would wipe out the layout and divide
// INVSCALE by zero. Call it once, after InitializeConstants.
void scaleLayoutConstants(int factor)
{
    const float f = static_cast<float>(factor);
    SCALEUPMULTIPLIER *= factor;
    SCALE *= f;
    // Divided while SCALE is multiplied, so their product stays about 1 and Inverse keeps undoing
    // Scale: a factor of 2 gives about 1.0667 and 0.9375.
    INVSCALE /= f;
    BOARD_WIDTH *= factor;
    BOARD_HEIGHT *= factor;
    // Becomes 640 by 960 for a factor of 2, still short side first.
    ScalePoint(BackBufferSize, factor);
    CURRENTRESOLUTION *= factor;
    SMALL_SEEDPACKET_WIDTH *= factor;
    SMALL_SEEDPACKET_HEIGHT *= factor;
    SEED_PACKET_HORIZ_GAP *= factor;
    SEED_PACKET_VERT_GAP *= factor;
    ScalePoint(SeedPacket_Selector_Pos, factor);
    ScaleRect(ConveyorBeltClipRect, factor);
    ScalePoint(UIMenuButtonPosition, factor);
    UIMenuButtonWidth *= factor;
    ScalePoint(UIProgressMeterPosition, factor);
    UIProgressMeterBarEnd *= factor;
    UIProgressMeterHeadEnd *= factor;
    ScalePoint(UILevelPosition, factor);
    ScalePoint(UICoinBankPosition, factor);
    ScalePoint(UIShovelButtonPosition, factor);
    UISunBankPositionX *= factor;
    ScalePoint(UISunBankTextOffset, factor);
    ScalePoint(StoreScreen_Coinbank_TextOffset, factor);
    ZEN_XMIN *= factor;
    ZEN_YMIN *= factor;
    ZEN_XMAX *= factor;
    ZEN_YMAX *= factor;
    ZEN_BUTTON_PAD *= factor;
    MENU_BUTTON_TOP_OFFSET_ZEN_GARDEN *= factor;
    ZEN_GARDEN_BTN_RECT_W *= factor;
    ZEN_GARDEN_BTN_RECT_H *= factor;
    ZEN_GARDEN_BTN_GAP *= factor;
    Challenge_Slot_Machine_X *= factor;
    Board_SunCoinRange *= factor;
    Zombie_Dancer_Dance_Limit_X *= factor;
    ZOMBIE_BACKUP_DANCER_RISE_HEIGHT *= factor;
    CursorObject_Preview_Wateringcan_Offset_Y *= factor;
    ScalePoint(CursorObject_Preview_Pot_Offset, factor);
    ScalePoint(CursorObject_Preview_Pot_Finger_Offset, factor);
    ScalePoint(CursorObject_Preview_Fertilizer_Offset, factor);
    ScalePoint(CursorObject_Preview_Bugspray_Offset, factor);
    BOARD_IMAGE_BACKGROUND1_GAMEOVER_MASK_X *= factor;
    BOARD_IMAGE_BACKGROUND1_GAMEOVER_MASK_Y *= factor;
    BOARD_IMAGE_BACKGROUND2_GAMEOVER_MASK_X *= factor;
    BOARD_IMAGE_BACKGROUND2_GAMEOVER_MASK_Y *= factor;
    BOARD_IMAGE_BACKGROUND3_GAMEOVER_MASK_X *= factor;
    BOARD_IMAGE_BACKGROUND3_GAMEOVER_MASK_Y *= factor;
    BOARD_IMAGE_BACKGROUND4_GAMEOVER_MASK_X *= factor;
    BOARD_IMAGE_BACKGROUND4_GAMEOVER_MASK_Y *= factor;
    BOARD_IMAGE_BACKGROUND5_GAMEOVER_MASK_X *= factor;
    BOARD_IMAGE_BACKGROUND5_GAMEOVER_MASK_Y *= factor;
    BOARD_IMAGE_BACKGROUND6_GAMEOVER_MASK_X *= factor;
    BOARD_IMAGE_BACKGROUND6_GAMEOVER_MASK_Y *= factor;
    SEED_CHOOSER_OFFSETSCREEN_OFFSET *= factor;
    SCROLL_AREA_OFFSET_X *= factor;
    SCROLL_AREA_OFFSET_Y *= factor;
    Board_Cutscene_ExtraScroll *= factor;
    CutScene_LogoEndPos *= factor;
    CutScene_LogoBackRect_Height *= factor;
    ScalePoint(CutScene_ReadySetPlant_Pos, factor);
    TitleScreen_ReanimStart_X *= factor;
    ScalePoint(SeedChooserScreen_Background_Top, factor);
    ScalePoint(SeedChooserScreen_Background_Middle, factor);
    SeedChooserScreen_Background_Middle_Height *= factor;
    ScalePoint(SeedChooserScreen_Background_Bottom, factor);
    ScaleRect(SeedChooserScreen_Gradient_Top, factor);
    ScaleRect(SeedChooserScreen_Gradient_Bottom, factor);
    ScalePoint(ImitaterDialog_Size, factor);
    ImitaterDialog_ScrollWidget_Offset_X *= factor;
    ImitaterDialog_ScrollWidget_Y *= factor;
    ImitaterDialog_ScrollWidget_ExtraWidth *= factor;
    ImitaterDialog_Height *= factor;
    ScaleRect(AwardScreen_ClayTablet, factor);
    ScalePoint(AwardScreen_TitlePos, factor);
    ScalePoint(AwardScreen_Seed_Pos, factor);
    ScalePoint(AwardScreen_MainMenuButton_Pos, factor);
    ScaleRect(AwardScreen_BottomText_Rect_Text, factor);
    ScaleRect(AwardScreen_BottomText_Rect_NoText, factor);
    ScaleRect(AwardScreen_CreditsButton, factor);
    ScalePoint(AwardScreen_CreditsButton_Offset, factor);
    ScalePoint(AwardScreen_Taco, factor);
    ScalePoint(AwardScreen_CarKeys, factor);
    ScalePoint(AwardScreen_Almanac, factor);
    ScalePoint(AwardScreen_Trophy, factor);
    ScalePoint(AwardScreen_Shovel, factor);
    ScalePoint(AwardScreen_Note_Message, factor);
    ScaleRect(AwardScreen_Note_Credits_Background, factor);
    ScalePoint(AwardScreen_Note_Credits_Paper, factor);
    ScaleRect(AwardScreen_Note_Credits_Text, factor);
    ScaleRect(AwardScreen_Note_Help_Background, factor);
    ScalePoint(AwardScreen_Note_Help_Paper, factor);
    ScalePoint(AwardScreen_Note_Help_Text, factor);
    ScaleRect(AwardScreen_Note_1_Background, factor);
    ScaleRect(AwardScreen_Note_2_Background, factor);
    ScaleRect(AwardScreen_Note_3_Background, factor);
    ScaleRect(AwardScreen_Note_4_Background, factor);
    ScaleRect(AwardScreen_Note_Final_Background, factor);
    ScalePoint(AwardScreen_Note_1_Paper, factor);
    ScalePoint(AwardScreen_Note_2_Paper, factor);
    ScalePoint(AwardScreen_Note_3_Paper, factor);
    ScalePoint(AwardScreen_Note_4_Paper, factor);
    ScalePoint(AwardScreen_Note_Final_Paper, factor);
    ScalePoint(AwardScreen_Note_1_Text, factor);
    ScalePoint(AwardScreen_Note_2_Text, factor);
    ScalePoint(AwardScreen_Note_3_Text, factor);
    ScalePoint(AwardScreen_Note_4_Text, factor);
    ScalePoint(AwardScreen_Note_Final_Text, factor);
    DIALOG_HEADER_OFFSET *= factor;
    ScaleInsets(TurvDialog_Insets, factor);
    // Works on what the resolution switch left: 0 stays 0 after the 960x640 switch, while the 200
    // of the other one would grow with the factor.
    NEW_USER_DIALOG_HEIGHT *= factor;
    NewOptionsDialog_FXLabel_X *= factor;
    NewOptionsDialog_FXLabel_Y *= factor;
    NewOptionsDialog_MusicLabel_X *= factor;
    NewOptionsDialog_MusicLabel_Y *= factor;
    NewOptionsDialog_VibrationLabel_X *= factor;
    NewOptionsDialog_VibrationLabel_Y *= factor;
    NewOptionsDialog_FullScreenOffset *= factor;
    NewOptionsDialog_FX_Offset *= factor;
    NewOptionsDialog_Music_Offset *= factor;
    NewOptionsDialog_Version_Low_Y *= factor;
    NewOptionsDialog_Version_High_Y *= factor;
    ScalePoint(RezuvZedu_Bubble_Offset_Shop, factor);
    ScalePoint(RezuvZedu_Bubble_Offset_Board, factor);
    ScaleRect(RezuvZedu_Bubble_Rect, factor);
    ScalePoint(RezuvZedu_Bubble_Size, factor);
    ScalePoint(RezuvZedu_Bubble_Tip_Offset, factor);
    RezuvZedu_Bubble_TapToContinue_Y *= factor;
    MAIN_MENU_ORIGIN_X *= factor;
    QUICKPLAY_ORIGIN_X *= factor;
    MORE_GAMES_ORIGIN_X *= factor;
    // Needs its own line because it is a copy of MAIN_MENU_ORIGIN_X; left out, it would stay at
    // 480 while the main menu moved to 960.
    ACHIEVEMENTS_ORIGIN_X *= factor;
    REANIM_FOREGROUND_TOMB_FLIP_X *= factor;
    MORE_GAMES_PLANK_WIDTH *= factor;
    MORE_GAMES_PLANK_HEIGHT *= factor;
    MORE_GAMES_ITEM_GAP *= factor;
    GameSelector_AlmanacButton_X *= factor;
    GameSelector_StoreButton_X *= factor;
    GameSelector_WoodSignReanim_Offset_X *= factor;
    ScalePoint(GameSelector_LevelNumber_1_Pos, factor);
    ScalePoint(GameSelector_LevelNumber_2_Pos, factor);
    ScalePoint(GameSelector_LevelNumber_3_Pos, factor);
    ScalePoint(GameSelector_LevelNumber_Bar, factor);
    PURCHASE_DIALOG_RECT_WIDTH *= factor;
    PURCHASE_DIALOG_RECT_HEIGHT *= factor;
    PURCHASE_DIALOG_SCROLL_RECT_X *= factor;
    PURCHASE_DIALOG_SCROLL_RECT_Y *= factor;
    PURCHASE_DIALOG_SCROLL_RECT_WIDTH_OFFSET *= factor;
    PURCHASE_DIALOG_SCROLL_RECT_HEIGHT_OFFSET *= factor;
    StoreScreen_PrevButton_X *= factor;
    StoreScreen_PrevButton_Y *= factor;
    StoreScreen_NextButton_X *= factor;
    StoreScreen_NextButton_Y *= factor;
    AchievementWidget_Background_Offset_Y *= factor;
    AchievementWidget_ROW_START *= factor;
    AchievementWidget_ROW_HEIGHT *= factor;
    AchievementWidget_BackButton_X *= factor;
    AchievementWidget_BackButton_Y *= factor;
    ScaleRect(AchievementWidget_BackButton_Rect, factor);
    ScaleRect(AchievementWidget_Description_Box, factor);
    HOLE_IMG_HEIGHT *= factor;
    CHINA_IMG_HEIGHT *= factor;
    DescriptionWidget_ScrollBar_Padding *= factor;
    AlmanacPlantTopGradientY *= factor;
    AlmanacZombieTopGradientY *= factor;
    AlmanacBottomGradientY *= factor;
    AlmanacPlantGradientWidth *= factor;
    AlmanacZombieGradientWidth *= factor;
    // Uses the float form of the factor, as this is a text scale and not a whole number of units.
    Almanac_Text_Scale *= f;
    ScaleRect(AlmanacPlantsButtonRect, factor);
    ScaleRect(AlmanacZombiesButtonRect, factor);
    ScaleRect(AlmanacPlantScrollRect, factor);
    ScaleRect(AlmanacZombieScrollRect, factor);
    ScaleRect(AlmanacDescriptionScrollRect, factor);
    ScaleRect(AlmanacCloseButtonRect, factor);
    ScaleRect(AlmanacIndexButtonRect, factor);
    ScalePoint(AlmanacIndexPlantTextPos, factor);
    ScalePoint(AlmanacIndexZombieTextPos, factor);
    ScalePoint(AlmanacIndexPlantPos, factor);
    ScalePoint(AlmanacIndexZombiePos, factor);
    ScalePoint(Almanac_PlantsHeader_Pos, factor);
    ScalePoint(Almanac_ZombieHeader_Pos, factor);
    ScaleRect(AlmanacZombieStoneRect, factor);
    ScalePoint(AlmanacBackgroundPosition, factor);
    ScaleRect(AlmanacZombieClipRect, factor);
    ScaleRect(AlmanacNavyRect, factor);
    ScalePoint(AlmanacNamePosition, factor);
    ScaleRect(AlmanacClayRect, factor);
    ScaleRect(AlmanacBrownRect, factor);
    ScalePoint(AlmanacPlantPosition, factor);
    ScalePoint(PlantGallerySize, factor);
    ScalePoint(ZombieGallerySize, factor);
    ScalePoint(AlmanacSeedOffset, factor);
    ScalePoint(AlmanacSeedSpace, factor);
    ScalePoint(AlmanacBossPosition, factor);
    ScalePoint(AlmanacImpPosition, factor);
    ScalePoint(AlmanacImitatorPosition, factor);
    ScalePoint(AlmanacZombieSpace, factor);
    ScaleRect(ZombieGalleryWidget_Window_Clip, factor);
    ScalePoint(ZombieGalleryWidget_Window_Offset, factor);
    CreditScreen_LeftText_X *= factor;
    CreditScreen_RightText_X *= factor;
    CreditScreen_LeftRight_Text_Width *= factor;
    CreditScreen_TextClip *= factor;
    ScaleRect(CreditScreen_MainMenu, factor);
    ScaleRect(CreditScreen_ReplayButton, factor);
    ScalePoint(CreditScreen_ReplayButton_TextOffset, factor);
}

} // namespace Kova
