// How a pickup looks: its colour while fading or flying, the glow under precious kinds, its
// attached animation and the picture of each kind, with the award packet drawn once off screen.
#include <cmath>

#include "framework/app/KovaAppBase.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/Attachment.h"
#include "game/effects/ZelColor.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelDrawing.h"
#include "game/effects/ZelMath.h"
#include "game/minigames/ZenGarden.h"
#include "game/objects/Coin.h"
#include "game/objects/PlantDefinitions.h"
#include "game/objects/SeedPacket.h"
#include "game/res/Resources.h"

// Draws a coin in layers from back to front: a glow, the attached animation, then the still
// picture for its kind. GetColor supplies the tint for the whole pass and level awards swap it for
// a flashing one. The award seed packet is rendered into one shared off-screen image, which Loaded
// fills and Draw then reuses, so the coin's type must be set before Loaded runs. CoinFreeTextures
// releases that image, after which the award packet is skipped until it is loaded again.
Kova::MemoryImage* gSeedPacketImage = nullptr;

// Collected sun and money take their alpha from the distance left to fly, and this wins over a
// running fade. The factor is clamped to 0.35 to 1: a distance of 20 gives 0.7 and alpha 178,
// while 10 or less stays at 89, so the pickup remains visible as it arrives.
Kova::Color Coin::GetColor() const
{
    if (mCollected && (IsSun(mType) || IsMoney(mType))) {
        const float alpha = ClampFloat(mCollectDistance * 0.035f, 0.35f, 1.0f) * 255.0f;
        return Kova::Color(255, 255, 255, int(alpha));
    }
    if (mFadeCount < 1)
        return Kova::Color::White;
    // The count runs down from 15 to 0, so alpha falls with it: 255 at 15, about 85 at 5.
    return Kova::Color(255, 255, 255, ZelAnimateCurve(15, 0, mFadeCount, 255, 0, CURVE_LINEAR));
}

SeedType Coin::GetFinalSeedPacketType() const
{
    // Levels up to 50 of a first adventure yield a packet. In other modes, or without a board, the
    // answer is SEED_NONE.
    if (mApp && mApp->IsFirstTimeAdventureMode() && mBoard && mBoard->mLevel < 51)
        return TurvApp::GetAwardSeedForLevel(mBoard->mLevel);
    return SEED_NONE;
}

void LoadSeedPacketImage(SeedType seed)
{
    Kova::Image* strip = Kova::IMAGE_SEEDPACKETS;
    if (strip == nullptr)
        return;
    // The image is created once, at the size of one cel of the packet strip. Later calls clear and
    // redraw it, so a new seed replaces the old one for whatever shares it.
    if (gSeedPacketImage == nullptr) {
        gSeedPacketImage = new Kova::MemoryImage();
        gSeedPacketImage->Create(strip->GetCelWidth(), strip->GetCelHeight(), PixelFormat_RGBA4444);
    }
    Kova::Graphics g(gSeedPacketImage);
    g.Clear();
    DrawSmallSeedPacket(&g, 0.0f, 0.0f, seed, SEED_NONE, 0.0f, 255, true, false, true, true, false);
}

void CoinFreeTextures()
{
    delete gSeedPacketImage;
    // Resetting the pointer makes Draw skip the packet and lets the next load allocate afresh.
    gSeedPacketImage = nullptr;
}

void Coin::Loaded()
{
    if (mType == COIN_AWARD_SEED_PACKET)
        LoadSeedPacketImage(GetFinalSeedPacketType());
}

namespace {

struct GlowOffset {
    CoinType mType;
    int mX;
    int mY;
};

void DrawPicture(Kova::Graphics* g, Kova::Image* image, float x, float y, float scale)
{
    // Takes board units and scales them to the screen here, so callers pass unscaled positions. A
    // picture that is not loaded is skipped.
    if (image != nullptr)
        ZelDrawImageCelCenterScaledF(g, image, Kova::Scale(x), Kova::Scale(y), 0, scale, scale);
}

} // namespace

void Coin::Draw(Kova::Graphics* g)
{
    // This colour tints images only while colorizing is switched on, which the steps below do for
    // themselves.
    g->SetColor(GetColor());

    int gx = 0;
    int gy = 0;
    bool glow = false;
    if (mType == COIN_DIAMOND) {
        gx = -56;
        gy = -66;
        glow = true;
    } else if (mType == COIN_PLANT_PRESENT || (mType == COIN_AWARD_PLANT_PRESENT && mCollected)) {
        // A plain plant present glows from the start, but the award version glows only once it is
        // collected.
        gx = -50;
        gy = -64;
        glow = true;
    } else if (mType == COIN_CHOCOLATE || mType == COIN_AWARD_CHOCOLATE) {
        gx = -56;
        gy = -50;
        glow = true;
    }
    if (glow && Kova::IMAGE_AWARDPICKUPGLOW) {
        g->SetColorizeImages(true);
        g->DrawImage(Kova::IMAGE_AWARDPICKUPGLOW, int(Kova::Scale(mPosX + gx)),
                     int(Kova::Scale(mPosY + gy)));
    }

    if (mAttachmentID != 0) {
        // The attachment gets a copy of the graphics, so the frame set up for it does not shift
        // the layers drawn afterwards.
        Kova::Graphics parent(*g);
        MakeParentGraphicsFrame(&parent);
        AttachmentDraw(mAttachmentID, &parent, false, true);
    }

    const bool coin = mType == COIN_SILVER || mType == COIN_GOLD;
    // Resting silver and gold, diamonds and suns stop here, with no still picture drawn over what
    // the attachment showed. Silver and gold that are falling or collected go on to the glow and
    // the still picture.
    if ((coin && mLanded && !mCollected) || mType == COIN_DIAMOND || IsSun(mType)) {
        g->SetColorizeImages(false);
        return;
    }
    // Until it is collected, a level award flashes with its age, and this replaces the fade colour
    // set at the top.
    if (IsLevelAward(mType) && !mCollected)
        g->SetColor(GetFlashingColor(mAge, 75));

    if (coin && Kova::IMAGE_REANIM_COINGLOW) {
        g->SetColorizeImages(true);
        ZelDrawImageCenterScaledF(g, Kova::IMAGE_REANIM_COINGLOW, Kova::Scale(mPosX - 14.0f),
                                  Kova::Scale(mPosY - 12.0f), mScale, mScale);
    }

    g->SetColorizeImages(true);
    float s = mScale;
    const float present = float(Kova::Coin_Present_Offset_Y);
    switch (mType) {
    case COIN_SILVER:
        DrawPicture(g, Kova::IMAGE_REANIM_COIN_SILVER_DOLLAR, mPosX + 8, mPosY + 10, s);
        break;
    case COIN_GOLD:
        DrawPicture(g, Kova::IMAGE_REANIM_COIN_GOLD_DOLLAR, mPosX + 8, mPosY + 10, s);
        break;
    case COIN_AWARD_SEED_PACKET:
        if (gSeedPacketImage)
            ZelDrawImageCenterScaledF(g, gSeedPacketImage, Kova::Scale(mPosX), Kova::Scale(mPosY),
                                      mScale, mScale);
        break;
    case COIN_PLANT_PRESENT:
    case COIN_AWARD_PLANT_PRESENT:
        // A collected present shows its potted plant.
        if (!mCollected)
            DrawPicture(g, Kova::IMAGE_PRESENT, mPosX, mPosY - present, s);
        else if (mApp->mZenGarden)
            mApp->mZenGarden->DrawPottedPlantIcon(
                g, Kova::Scale(mPosX) + Kova::InvertAndScale(19.0f),
                Kova::Scale(mPosY) + Kova::InvertAndScale(25.0f), &mPottedPlant, true);
        break;
    case COIN_AWARD_MINIGAMES_PRESENT:
        DrawPicture(g, mCollected ? Kova::IMAGE_PRESENTOPEN : Kova::IMAGE_PRESENT,
                    mPosX + (mCollected ? -5 : -15), mPosY - 10 - present, s);
        break;
    case COIN_MINIGAMES_PRESENT:
    case COIN_MORE_WAYS_PRESENT:
        DrawPicture(g, mCollected ? Kova::IMAGE_PRESENTOPEN : Kova::IMAGE_PRESENT,
                    mPosX + (mCollected ? -10 : 0), mPosY - present + (mCollected ? 10 : 0), s);
        break;
    case COIN_MONEY_BAG:
    case COIN_AWARD_DIAMOND_BAG: {
        // Leaving the switch instead of returning still reaches the line that turns colorizing
        // off.
        if (mCollected && mApp && mApp->IsQuickPlayMode())
            break;
        float dx = 0.0f;
        float dy = 0.0f;
        // At full scale on resolution type 0 the bag moves back by half its size. The halves are
        // whole numbers, so a width of 45 shifts it by 22.
        if (mScale == 1.0f && Kova::KovaAppBase::mResolutionType == 0) {
            dx = float(-(mWidth / 2));
            dy = float(-(mHeight / 2));
        }
        DrawPicture(g, Kova::IMAGE_MONEYBAG_HI_RES, mPosX + dx, mPosY + dy, s * 0.5f);
        break;
    }
    case COIN_CHOCOLATE:
    case COIN_AWARD_CHOCOLATE:
        DrawPicture(g, Kova::IMAGE_CHOCOLATE, mPosX, mPosY, s);
        break;
    case COIN_TROPHY:
        DrawPicture(g, Kova::IMAGE_TROPHY_HI_RES, mPosX - mWidth / 2, mPosY - mHeight / 2,
                    s * 0.5f);
        break;
    case COIN_SHOVEL:
        DrawPicture(g, Kova::IMAGE_SHOVEL_HI_RES, mPosX - 20, mPosY - 20, s * 0.5f);
        break;
    case COIN_CAR_KEYS:
        DrawPicture(g, Kova::IMAGE_CARKEYS, mPosX, mPosY, s);
        break;
    case COIN_ALMANAC:
        DrawPicture(g, Kova::IMAGE_ALMANAC, mPosX, mPosY, s);
        break;
    case COIN_TACO:
        DrawPicture(g, Kova::IMAGE_TACO, mPosX, mPosY, s);
        break;
    case COIN_BACON:
        DrawPicture(g, Kova::IMAGE_BACON, mPosX, mPosY, s);
        break;
    case COIN_WATERING_CAN:
        DrawPicture(g, Kova::IMAGE_TROPHY_WATERINGCAN, mPosX, mPosY, s);
        break;
    case COIN_ZOMBIE_NOTE:
        DrawPicture(g, Kova::IMAGE_ZOMBIE_NOTE_SMALL, mPosX, mPosY, s);
        break;
    case COIN_USABLE_SEED_PACKET: {
        int gray = 255;
        // In the last 300 counts the packet dims for 30 counts out of every 60. Collection darkens
        // it by a further 96, giving 159 normally or 96 during a dim phase.
        if (mDisappearCounter > GetDisappearTime() - 300 && mDisappearCounter % 60 < 30)
            gray = 192;
        if (mCollected)
            gray -= 96;
        // The casts drop the fraction, so the packet is placed on whole pixels.
        DrawSmallSeedPacket(g, float(int(Kova::Scale(mPosX))), float(int(Kova::Scale(mPosY))),
                            SeedType(mSeedType), SEED_NONE, 0.0f, gray, false, false, true, false,
                            false);
        break;
    }
    default:
        break;
    }
    // Colorizing is left off for whoever draws next, but the colour set here is not put back.
    g->SetColorizeImages(false);
}
