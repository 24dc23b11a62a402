// How a seed packet looks: the picture with its cost and tab, the grey of a packet that cannot
// be used, the shade of a recharge, the frame of the held packet, zombie packets and the
// slot-machine symbols.
#include <cmath>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/util/Common.h"
#include "game/app/LayoutConstants.h"
#include "game/app/ReanimatorCache.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/ZelColor.h"
#include "game/effects/ZelDrawing.h"
#include "game/effects/ZelStringFile.h"
#include "game/effects/ZelWrappedText.h"
#include "game/minigames/Challenge.h"
#include "game/objects/CursorObject.h"
#include "game/objects/Plant.h"
#include "game/objects/SeedBank.h"
#include "game/objects/SeedPacket.h"
#include "game/res/Resources.h"

namespace {

struct Offset {
    int mX;
    int mY;
};

// Where the cached zombie picture sits in a zombie packet's window, by zombie type.
constexpr Offset kZombieOffsets[33] = {
    {20, 11}, {13, 15}, {22, 14}, {3, 13},  {20, 13}, {18, 13}, {19, 13}, {4, 11},  {14, 13},
    {19, 12}, {20, 13}, {16, 10}, {1, 11},  {16, 10}, {16, 15}, {14, 10}, {13, 12}, {10, 13},
    {20, 12}, {11, 12}, {0, 9},   {15, 14}, {4, 12},  {18, 10}, {23, 27}, {1, 15},  {0, 0},
    {0, 0},   {0, 0},   {0, 0},   {0, 0},   {0, 0},   {0, 0},
};

constexpr int kZombieForSeed[] = {0, 2, 3, 4, 21, 17, 20, 7, 16, 6, 12, 18, 8, 23, 24};
constexpr int kFirstZombieSeed = 60;
constexpr float kSlotScale = 0.9f;

SeedType DrawnType(SeedType type, SeedType imitaterType)
{
    const SeedType drawn = ImitatedType(type, imitaterType);
    return drawn == SEED_LEFT_REPEATER ? SeedType(SEED_LEFT_REPEATER - 1) : drawn;
}

Kova::Image* SpecialPacketImage(SeedType type)
{
    switch (int(type)) {
    case 56:
        return Kova::IMAGE_SEEDPACKET_SUN;
    case 57:
        return Kova::IMAGE_SEEDPACKET_DIAMOND;
    case 58:
        return Kova::IMAGE_SEEDPACKET_FISHGRAVE;
    case 59:
        return Kova::IMAGE_SEEDPACKET_TROPHY;
    case 54:
        return Kova::IMAGE_SEEDPACKET_SHUFFLE;
    case 55:
        return Kova::IMAGE_SEEDPACKET_CRATER;
    default:
        return nullptr;
    }
}

void DrawCel(Kova::Graphics* g, Kova::Image* strip, int x, int y, int cel)
{
    if (strip == nullptr || strip->mNumCols <= 0)
        return;
    g->DrawImageCel(strip, x, y, cel % strip->mNumCols, cel / strip->mNumCols);
}

} // namespace

ZombieType GetIZombieTypeFromSeed(SeedType type)
{
    const int index = int(type) - kFirstZombieSeed;
    if (index < 0 || index >= int(std::size(kZombieForSeed)))
        return ZombieType(-1);
    return ZombieType(kZombieForSeed[index]);
}

void DrawIZombieSeedPacket(TurvApp* app, Kova::Graphics* g, float x, float y, SeedType type, float,
                           int, bool, bool, bool, bool)
{
    const int zombie = GetIZombieTypeFromSeed(type);
    if (zombie < 0)
        return;
    g->SetScale(0.75f, 0.5f, 0.0f, 0.0f);
    if (Kova::IMAGE_ALMANAC_ZOMBIEWINDOW)
        g->DrawImage(Kova::IMAGE_ALMANAC_ZOMBIEWINDOW, int(x + 5), int(y + 6));
    if (app && app->mReanimatorCache) {
        Kova::Graphics window(*g);
        window.ClipRect(int(x + 2), int(y + 2), 70, 34);
        const Offset at = kZombieOffsets[zombie];
        app->mReanimatorCache->DrawCachedZombie(&window, float(at.mX) * 0.75f + x,
                                                float(at.mY) * 0.5f + y, ZombieType(zombie));
        window.SetColorizeImages(false);
    }
    if (Kova::IMAGE_ALMANAC_ZOMBIEWINDOW2)
        g->DrawImage(Kova::IMAGE_ALMANAC_ZOMBIEWINDOW2, int(x), int(y));
    g->SetScale(1.0f, 1.0f, 0.0f, 0.0f);
}

void DrawSmallSeedPacket(Kova::Graphics* g, float x, float y, SeedType type, SeedType imitaterType,
                         float percentDark, int grayness, bool drawCost, bool useCurrentCost,
                         bool drawPicture, bool drawTab, bool)
{
    TurvApp* app = gTurvApp;
    Board* board = app ? app->mBoard : nullptr;
    const bool izombie = app && app->IsIZombieLevel();
    const SeedType drawn = DrawnType(type, imitaterType);

    if (grayness != 255) {
        g->SetColorizeImages(true);
        g->SetColor(Kova::Color(grayness, grayness, grayness));
    } else if (percentDark > 0.0f) {
        g->SetColorizeImages(true);
        g->SetColor(Kova::Color(128, 128, 128));
    } else {
        g->SetColorizeImages(false);
    }

    if (drawPicture) {
        if (Kova::Image* special = SpecialPacketImage(type)) {
            g->DrawImage(special, int(x), int(y));
        } else if (izombie) {
            DrawIZombieSeedPacket(app, g, x, y, type, percentDark, grayness, drawCost,
                                  useCurrentCost, drawPicture, drawTab);
        } else {
            DrawCel(g, Kova::IMAGE_SEEDPACKETS, int(x), int(y), drawn);
            if (type == SEED_IMITATER && imitaterType != SEED_NONE) {
                const bool colorize = g->mColorizeImages;
                const Kova::Color color = g->mColor;
                g->SetColor(Kova::Color(0, 255, 0, 64));
                g->FillRect(int(x), int(y), Kova::SMALL_SEEDPACKET_WIDTH,
                            Kova::SMALL_SEEDPACKET_HEIGHT);
                g->SetColor(color);
                g->SetColorizeImages(colorize);
            }
        }
    }

    const int shift = izombie ? Kova::InvertAndScale(3) : 0;
    if (drawTab) {
        Kova::Image* tab = type == SEED_IMITATER ? Kova::IMAGE_SEEDPACKETS_GRAY_TAB
                           : type < 40           ? Kova::IMAGE_SEEDPACKETS_GREEN_TAB
                                                 : Kova::IMAGE_SEEDPACKETS_PURPLE_TAB;
        if (tab)
            g->DrawImage(tab, int(x + Kova::InvertAndScale(29)) + shift,
                         int(y + Kova::InvertAndScale(18)) + shift);
    }

    if (percentDark > 0.0f) {
        const Kova::Color color = g->mColor;
        g->SetColor(Kova::Color(0, 0, 0, 100));
        g->FillRect(int(x), int(y), Kova::SMALL_SEEDPACKET_WIDTH,
                    int(std::lround(Kova::SMALL_SEEDPACKET_HEIGHT * percentDark)) + 2);
        g->SetColor(color);
    }

    if (drawCost) {
        KovaString text;
        if (board && board->PlantUsesAcceleratedPricing(drawn)) {
            if (useCurrentCost)
                text = Kova::StrFormat(L"%d", board->GetCurrentPlantCost(type, imitaterType));
            else
                text = ZelFillPattern(ZelStringTranslate(L"[SEED_PACKET_COST_PLUS]"),
                                      {Kova::StrFormat(L"%d", Plant::GetCost(type, imitaterType))});
        } else {
            const int cost = Plant::GetCost(type, imitaterType);
            text = cost == 1000 ? KovaString(L"1k") : Kova::StrFormat(L"%d", cost);
        }
        ZelDrawString(g, text, int(x + Kova::InvertAndScale(52)) + shift,
                      int(y + Kova::InvertAndScale(29)) + shift, Kova::FONT_PICO129,
                      Kova::Color::Black, DS_ALIGN_RIGHT);
    }
    g->SetColorizeImages(false);
}

void DrawSeedPacketSlotMachine(Kova::Graphics* g, float x, float y, SeedType type,
                               SeedType imitaterType, int grayness, float scale)
{
    const SeedType drawn = DrawnType(type, imitaterType);
    if (grayness != 255) {
        g->SetColorizeImages(true);
        g->SetColor(Kova::Color(grayness, grayness, grayness));
    }
    if (type == SEED_SLOT_SUN || type == SEED_SLOT_DIAMOND) {
        Kova::Image* image =
            type == SEED_SLOT_SUN ? Kova::IMAGE_SEEDPACKET_SUN : Kova::IMAGE_SEEDPACKET_DIAMOND;
        if (image)
            ZelDrawImageScaledF(g, image, x, y, scale, scale);
    } else if (Kova::Image* strip = Kova::IMAGE_SEEDPACKETS; strip && strip->mNumCols > 0) {
        ZelDrawImageCelScaledF(g, strip, x, y, drawn % strip->mNumCols, drawn / strip->mNumCols,
                               scale, scale);
    }
    g->SetColorizeImages(false);
}

bool SeedPacket::IsSelected() const
{
    const CursorObject* cursor = mBoard ? mBoard->mCursorObject : nullptr;
    return cursor && cursor->mCursorType == CURSOR_TYPE_PLANT_FROM_BANK &&
           cursor->mSeedBankIndex == mIndex;
}

void SeedPacket::GetGraynessAndDarkness(int* grayness, float* percentDark)
{
    float d = 0.0f;
    if (!mActive)
        d = mRefreshTime == 0 ? 1.0f : float(mRefreshTime - mRefreshCounter) / float(mRefreshTime);
    int gray = 255;
    const int mode = mApp->mGameMode;
    const int tutorial = mBoard->mTutorialState;
    if (Challenge::IsJumblixMode(mode) && !mActive) {
        gray = 64;
    } else if (mApp->mGameScene != SCENE_PLAYING) {
        gray = mBoard->mSeedBank->mCutSceneGrayness;
        d = 0.0f;
    } else if ((tutorial == TUTORIAL_STEP_L1_TAKE_PACKET && mBoard->mTutorialTimer == -1 &&
                mPacketType == SEED_PEASHOOTER) ||
               ((tutorial == TUTORIAL_STEP_L2_TAKE_SUNFLOWER ||
                 tutorial == TUTORIAL_STEP_MORE_SUN_TAKE_SUNFLOWER) &&
                mPacketType == SEED_SUNFLOWER) ||
               tutorial == TUTORIAL_STEP_WHACK_HINT_2) {
        gray = GetFlashingColor(mBoard->mMainCounter, 75).mRed;
    } else if (mApp->mEasyPlantingCheat) {
        gray = 255;
        d = 0.0f;
    } else {
        const int cost =
            mBoard->GetCurrentPlantCost(SeedType(mPacketType), SeedType(mImitaterType));
        const bool unaffordable = !mBoard->CanTakeSunMoney(cost) &&
                                  !mBoard->HasConveyorBeltSeedBank() && !mApp->IsSlotMachineLevel();
        if (unaffordable || d > 0.0f || !mBoard->PlantingRequirementsMet(EffectiveType()))
            gray = 128;
    }
    *grayness = gray;
    *percentDark = d;
}

void SeedPacket::DrawBackground(Kova::Graphics* g)
{
    int gray = 255;
    float dark = 0.0f;
    if (!IsSelected())
        GetGraynessAndDarkness(&gray, &dark);
    if (mApp->IsSlotMachineLevel()) {
        DrawSlotWindow(g, gray);
        return;
    }
    DrawSmallSeedPacket(g, 0.0f, float(mOffsetY), SeedType(mPacketType), SeedType(mImitaterType),
                        0.0f, gray, false, true, true, !mBoard->HasConveyorBeltSeedBank(), false);
}

// The packet's reel in the slot machine's frame, in screen coordinates: the current symbol rolls
// up out of the window as the position grows while the next one rolls in from below.
void SeedPacket::DrawSlotWindow(Kova::Graphics* g, int grayness)
{
    Kova::Image* strip = Kova::IMAGE_SEEDPACKETS;
    if (strip == nullptr || mBoard->mChallenge == nullptr)
        return;
    const Kova::TRect<int> handle = mBoard->mChallenge->SlotMachineGetHandleRect();
    const int top = handle.mY + Kova::InvertAndScale(3);
    const float ch = float(strip->GetCelHeight()) * kSlotScale;
    const float cw = float(strip->GetCelWidth()) * kSlotScale;
    const int x = handle.mX + Kova::InvertAndScale(62) +
                  int(std::lround(float(mIndex) * (float(Kova::InvertAndScale(9)) + cw)));
    const int y = top + int(std::lround(mSlotMachinePosition * -ch));
    Kova::Graphics window(*g);
    window.mTransX = 0;
    window.mTransY = 0;
    window.SetClipRect(x, top, int(cw), int(ch));
    DrawSeedPacketSlotMachine(&window, float(x), float(y), SeedType(mPacketType), SEED_NONE,
                              grayness, kSlotScale);
    if (mSlotMachineCountdown > 0)
        DrawSeedPacketSlotMachine(&window, float(x), float(y) + ch - 3.0f,
                                  SeedType(mNextSlotMachineSeed), SEED_NONE, grayness, kSlotScale);
}

void SeedPacket::Draw(Kova::Graphics* g)
{
    if (mSlotMachineCountdown >= 1 || mBoard->HasConveyorBeltSeedBank() ||
        mApp->IsSlotMachineLevel())
        return;
    DrawSmallSeedPacket(g, 0.0f, float(mOffsetY), SeedType(mPacketType), SeedType(mImitaterType),
                        0.0f, 255, true, true, false, false, false);
}

void SeedPacket::DrawOverlay(Kova::Graphics* g)
{
    if (mSlotMachineCountdown >= 1)
        return;
    int gray = 255;
    float dark = 0.0f;
    const bool selected = IsSelected();
    if (!selected)
        GetGraynessAndDarkness(&gray, &dark);
    DrawSmallSeedPacket(g, 0.0f, float(mOffsetY), SeedType(mPacketType), SeedType(mImitaterType),
                        dark, gray, false, true, false, false, false);
    if (selected && Kova::IMAGE_SELECTED_PACKET)
        g->DrawImage(Kova::IMAGE_SELECTED_PACKET, Kova::SeedPacket_Selector_Pos.mX,
                     mOffsetY - Kova::SeedPacket_Selector_Pos.mY);
}
