// Drawing a zombie: where its image, head and clip line lie, its body tinted for its condition,
// its shield layer with its own flash and recoil, the ice block and butter, its attached
// effects, its shadow, and the clip of the zombie walking into the house.
#include <algorithm>

#include "framework/graphics/Graphics.h"
#include "game/app/GameMode.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/Attachment.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelColor.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelDrawing.h"
#include "game/objects/ObjectEffects.h"
#include "game/res/Resources.h"
#include "game/zombies/Zombie.h"

namespace {

// Indexed by mFrame 0..10, a bound GetDrawPos writes out by hand. Both tables need 11 entries, and
// a change in length must change that test too.
constexpr int kHeadX[] = {50, 49, 49, 48, 48, 48, 48, 49, 49, 50, 50};
constexpr int kHeadY[] = {2, 1, 2, 4, 5, 4, 2, 1, 2, 4, 5};

// The set of colours DrawReanim copies into the body in one go, once for the zombie and again for
// its shield. mAdditive is meant for drawing only while mAdditiveOn is set.
struct Tint {
    Kova::Color mColor;
    Kova::Color mAdditive;
    bool mAdditiveOn;
};

// The cast cuts toward zero after scaling, so -28.7 becomes -28 and not -29.
int TruncScale(float v) { return int(Kova::Scale(v)); }

} // namespace

// Works in unscaled units; the drawing methods apply Kova::Scale themselves. The image offsets
// come first, then the type's shift, then the clip height, and the high-ground lift last. Both
// Draw and DrawShadow call it, so a change here moves the body and the shadow together.
void Zombie::GetDrawPos(ZombieDrawPosition& pos)
{
    // Offsets are relative to mX and mY: a position of 100.5 with mX at 100 gives 0.5. Code that
    // draws in the parent frame has to add mX and mY back, as the attachment clip in Draw does.
    pos.mImageOffsetX = mPosX - float(mX);
    pos.mImageOffsetY = mPosY - float(mY);
    if (mIsEating) {
        pos.mHeadX = 47;
        pos.mHeadY = 4;
    } else if (mFrame >= 0 && mFrame <= 10) {
        pos.mHeadX = kHeadX[mFrame];
        pos.mHeadY = kHeadY[mFrame];
    } else {
        pos.mHeadX = 50;
        pos.mHeadY = 4;
    }
    pos.mArmY = pos.mHeadY / 2;
    // DrawShadow starts from these shifted offsets, so its own table has to undo them: football is
    // -16 here and +16 there, pole vaulting -11 and +11. Change the two together.
    switch (mZombieType) {
    case ZOMBIE_FOOTBALL:
        pos.mImageOffsetY -= 16;
        break;
    case ZOMBIE_YETI:
        pos.mImageOffsetY -= 20;
        break;
    case ZOMBIE_CATAPULT:
        pos.mImageOffsetX -= 25;
        pos.mImageOffsetY -= 18;
        break;
    case ZOMBIE_POGO:
        pos.mImageOffsetY += 16;
        break;
    case ZOMBIE_BALLOON:
        pos.mImageOffsetY += 17;
        break;
    case ZOMBIE_POLE_VAULTING:
        pos.mImageOffsetX -= 6;
        pos.mImageOffsetY -= 11;
        break;
    case ZOMBIE_FROSTCART:
        pos.mImageOffsetX += 68;
        pos.mImageOffsetY -= 23;
        break;
    case ZOMBIE_GARGANTUAR:
    case ZOMBIE_REDEYED_GARGANTUAR:
        pos.mImageOffsetY -= 8;
        break;
    case ZOMBIE_BOBSLED_TEAM:
        pos.mImageOffsetY -= 12;
        break;
    case ZOMBIE_DANCING:
    case ZOMBIE_BACKUP_DANCER:
        pos.mImageOffsetY += 15;
        break;
    default:
        break;
    }
    const float a = mAltitude;
    pos.mBodyY = -a;
    // -200 stands for no clipping, since the readers clip only above -100. A larger value cuts
    // more off the bottom: DrawReanim's lower edge is mImageOffsetY + mBodyY + 113 - mClipHeight.
    // With mBodyY at -a, a clip height of -a therefore holds the edge at +113 whatever the
    // altitude.
    pos.mClipHeight = -200;
    bool highGround = false;
    Reanimation* body = BodyReanim();
    // With no body the time is 0, so the time windows below can still be tested without touching a
    // null pointer.
    const float t = body != nullptr ? body->mAnimTime : 0;
    if (mZombiePhase == ZPHASE_RISE) {
        // On land the cut sits up to 40 above the ground line: a counter of 30 puts the lower edge
        // at 113 - 30 = 83, and at 0 it is back at 113. Including mBodyY keeps the altitude out of
        // that edge.
        pos.mClipHeight = mInPool ? pos.mBodyY : pos.mBodyY + float(std::min(mPhaseCounter, 40));
        highGround = true;
    } else if (mZombieType == ZOMBIE_DOLPHIN_RIDER) {
        switch (mZombiePhase) {
        case ZPHASE_DOLPHIN_INTO_POOL:
            // Outside these two windows, before 0.56 and between 0.65 and 0.75, the clip height
            // keeps its -200 and the whole body shows.
            if (t >= 0.56f && t <= 0.65f)
                pos.mClipHeight = 0;
            else if (t >= 0.75f)
                pos.mClipHeight = -10 - a;
            break;
        case ZPHASE_DOLPHIN_RIDE:
            pos.mImageOffsetX += 70;
            pos.mClipHeight = mZombieHeight == ZHEIGHT_DRAGGED_UNDER ? -15 - a : -10 - a;
            break;
        case ZPHASE_DOLPHIN_JUMP:
            pos.mImageOffsetX += a + 70;
            if (t <= 0.06f)
                pos.mClipHeight = -10 - a;
            else if (t >= 0.5f && t <= 0.76f)
                pos.mClipHeight = -13;
            break;
        case ZPHASE_DOLPHIN_WADE:
        case ZPHASE_DYING:
            pos.mImageOffsetY += 50;
            if (mZombiePhase == ZPHASE_DYING)
                pos.mClipHeight = 44 - a;
            else if (mZombieHeight == ZHEIGHT_DRAGGED_UNDER)
                pos.mClipHeight = 36 - a;
            break;
        case ZPHASE_DOLPHIN_WALK:
        case ZPHASE_DOLPHIN_WALK_ALONE:
            if (mZombieHeight == ZHEIGHT_OUT_OF_POOL)
                pos.mClipHeight = -a;
            break;
        default:
            break;
        }
    } else if (mZombieType == ZOMBIE_SNORKEL) {
        if (mZombiePhase == ZPHASE_SNORKEL_INTO_POOL) {
            if (t >= 0.8f)
                pos.mClipHeight = -10;
        } else if (mInPool) {
            // The scale term raises the cut for a smaller zombie: at scale 1 the result is -5 - a,
            // at scale 0.5 it is 5 - a.
            pos.mClipHeight = -5 - a + 20 - 20 * mScaleZombie;
        }
    } else if (!mInPool) {
        if (mZombiePhase == ZPHASE_BACKUP_RISE) {
            pos.mClipHeight = -a;
            highGround = true;
        } else if (mZombiePhase == ZPHASE_DIGGER_DRILL || mZombiePhase == ZPHASE_DIGGER_LANDING) {
            // The clip is dropped for the last 20 counts of the phase counter; from 21 up the body
            // is cut at the ground line.
            pos.mClipHeight = mPhaseCounter < 21 ? -200 : -a;
        } else if (mZombieType == ZOMBIE_BUNGEE) {
            pos.mImageOffsetX -= 18;
            highGround = true;
        }
    } else {
        // At scale 1 and altitude 0 this is -7, and eating raises it to 0. A scale of 0.5 adds 5,
        // as for the snorkel zombie but with half the slope.
        pos.mClipHeight = -7 - a + 10 - 10 * mScaleZombie + (mIsEating ? 7 : 0);
    }
    // Only the rising phases and the bungee zombie set the flag. The lift comes after the clip
    // height is fixed, so the cut line moves up with the body instead of eating into it.
    if (highGround && IsOnHighGround())
        pos.mBodyY -= kHighGroundHeight;
}

// Layers go from back to front: rear ice, body, front ice, butter, then attachments. The position
// is worked out once, so the body, the ice and the attachment clip agree on it.
void Zombie::Draw(Kova::Graphics* g)
{
    if (mZombieHeight == ZHEIGHT_BUNGEE_HELD)
        return;
    ZombieDrawPosition pos;
    GetDrawPos(pos);
    // Called mainly for its side effect, the clip rectangle it leaves on g for the house scene.
    if (mApp != nullptr && mApp->mGameScene == SCENE_ZOMBIES_WON && !SetupDrawZombieWon(g))
        return;
    const bool frozen = mIceTrapCounter > 0;
    if (frozen)
        DrawIceTrap(g, pos, false);
    // Only the body is withheld in this mode. Ice, butter and attachments are still drawn, and an
    // almanac zombie shows in full.
    const bool invisible = mApp != nullptr && mApp->mGameMode == GAMEMODE_CHALLENGE_INVISIGHOUL;
    if (!invisible || mFromWave == kFromWaveAlmanac)
        DrawReanim(g, pos, 0);
    if (frozen)
        DrawIceTrap(g, pos, true);
    if (mButteredCounter > 0)
        DrawButter(g, pos);
    if (mAttachmentID != 0) {
        // The frame change, the lift and the clip go to a copy, so g keeps its own translation for
        // whatever is drawn next.
        Kova::Graphics copy(*g);
        MakeParentGraphicsFrame(&copy);
        copy.mTransY += Kova::Scale(pos.mBodyY);
        // Here -28 + 141 gives the same 113 as -78 + 191 in DrawReanim, with mBodyY coming in
        // through mTransY. Attachments are thus cut at the body's line; keep the two sums equal.
        if (pos.mClipHeight > -100)
            copy.SetClipRect(TruncScale(float(mX) + pos.mImageOffsetX - 400),
                             TruncScale(float(mY) + pos.mImageOffsetY - 28), TruncScale(920.0f),
                             TruncScale(141 - pos.mClipHeight));
        AttachmentDraw(mAttachmentID, &copy, false, true);
    }
    g->ClearClipRect();
}

// Picks one tint for the body, draws it, then draws the shield with a tint of its own. The bungee
// and dancer helpers take no render group, so renderGroup has no effect for those two types.
void Zombie::DrawReanim(Kova::Graphics* g, ZombieDrawPosition& pos, int renderGroup)
{
    Reanimation* body = BodyReanim();
    if (body == nullptr || body->mDead)
        return;
    if (pos.mClipHeight > -100)
        g->SetClipRect(TruncScale(pos.mImageOffsetX - 200),
                       TruncScale(pos.mImageOffsetY + pos.mBodyY - 78), TruncScale(520.0f),
                       TruncScale(191 - pos.mClipHeight));
    // A negative fade means the zombie is not fading and is opaque. Otherwise the last 10 counts
    // fade it out: 10 or more gives 255, 5 gives 127, 0 gives 0.
    const int alpha = mZombieFade >= 0 ? std::clamp(mZombieFade * 255 / 10, 0, 255) : 255;
    const bool cold = mChilledCounter > 0 || mIceTrapCounter > 0;
    Tint tint{Kova::Color(255, 255, 255, alpha), Kova::Color(0, 0, 0, 255), false};
    auto both = [&](int r, int gr, int b) {
        tint.mColor = tint.mAdditive = Kova::Color(r, gr, b, alpha);
        tint.mAdditiveOn = true;
    };
    // The order of these branches is the priority: burnt black first, then the boss below a tenth
    // of its health, then the condition colours.
    if (mZombiePhase == ZPHASE_BURNT) {
        tint.mColor = Kova::Color(0, 0, 0, alpha);
    } else if (mZombieType == ZOMBIE_BOSS && mZombiePhase != ZPHASE_DYING &&
               mBodyHealth < mBodyMaxHealth / 10) {
        // The pulse repeats every 40 counts of the board's counter. Without a board the time stays
        // 0, which gives one steady colour.
        const int time = mBoard != nullptr ? mBoard->mMainCounter % 40 : 0;
        const int v = ZelAnimateCurve(0, 39, time, 155, 255, CURVE_BOUNCE);
        const int b = ZelAnimateCurve(0, 39, time, 65, 75, CURVE_BOUNCE);
        // A cold boss keeps red and green low, between 65 and 75, and lets only blue follow the
        // wide pulse.
        tint.mColor = cold ? Kova::Color(b, b, v, alpha) : Kova::Color(v, v, v, alpha);
    } else if (!mMindControlled && !cold) {
        if (mZombieHeight == ZHEIGHT_FISHGRAVE && mBodyHealth < 100)
            both(100, 150, 25);
    } else if (!mMindControlled) {
        both(75, 75, 255);
    } else {
        // Reached for a mind-controlled zombie whether or not it is cold, so this colour wins over
        // the chilled blue.
        both(128, 64, 192);
    }
    // The hit flash adds to the tint instead of replacing it. Most types add their own colour, so
    // a chilled zombie flashes blue and a burnt one, being black, gains nothing. The boss adds a
    // grey of ten per count: a counter of 5 adds 50.
    if (mJustGotShotCounter >= 1 && !IsBobsledTeamWithSled()) {
        if (mZombieType == ZOMBIE_BOSS) {
            const int flash = 10 * mJustGotShotCounter;
            tint.mAdditive = ColorAdd(tint.mAdditive, Kova::Color(flash, flash, flash, 255));
        } else {
            tint.mAdditive = ColorAdd(tint.mAdditive, tint.mColor);
        }
        tint.mAdditiveOn = true;
    }
    // These fields belong to the body and outlast the call, so each render group is drawn with
    // whatever was applied last. Apply the right tint before each group.
    auto apply = [body](const Tint& t) {
        body->mColorOverride = t.mColor;
        body->mExtraAdditiveColor = t.mAdditive;
        body->mEnableExtraAdditiveDraw = t.mAdditiveOn;
    };
    apply(tint);
    switch (mZombieType) {
    case ZOMBIE_BOBSLED_TEAM:
        // The helper runs on both sides of the body, its flag telling the two passes apart, so the
        // riders' drawing can lie behind and in front of it.
        DrawBobsledReanim(g, pos, true);
        body->DrawRenderGroup(g, renderGroup);
        DrawBobsledReanim(g, pos, false);
        break;
    case ZOMBIE_BUNGEE:
        DrawBungeeReanim(g, pos);
        break;
    case ZOMBIE_DANCING:
        DrawDancerReanim(g, pos);
        break;
    default:
        body->DrawRenderGroup(g, renderGroup);
        break;
    }
    if (mShieldType != SHIELDTYPE_NONE) {
        // The shield starts from plain white and takes over only the fade and the burnt black.
        // Chill and mind-control colours do not reach it, and it flashes on its own counter.
        Tint shield{Kova::Color(255, 255, 255, alpha), Kova::Color(0, 0, 0, 255), false};
        if (mZombiePhase == ZPHASE_BURNT)
            shield.mColor = Kova::Color(0, 0, 0, alpha);
        else if (mShieldJustGotShotCounter >= 1)
            shield = {Kova::Color(255, 255, 255, alpha), Kova::Color(255, 255, 255, 255), true};
        apply(shield);
        // The push shrinks in a straight line with the counter: 3 at 12, 1.5 at 6, 0 at 0.
        const float recoil =
            mShieldRecoilCounter > 0
                ? ZelAnimateCurveFloat(12, 0, mShieldRecoilCounter, 3.0f, 0, CURVE_LINEAR)
                : 0.0f;
        g->mTransX += recoil;
        body->DrawRenderGroup(g, 1);
        g->mTransX -= recoil;
        // Group 3 belongs with the body, not the shield: it is drawn after the recoil is taken
        // back and with the body's tint restored, so a shield flash does not spill onto it.
        apply(tint);
        body->DrawRenderGroup(g, 3);
    }
    g->ClearClipRect();
}

// Computes its own position instead of sharing Draw's, so it can be called separately. It starts
// at the body's place, shifts by type and facing, and then takes altitude out for zombies that are
// off the ground.
void Zombie::DrawShadow(Kova::Graphics* g)
{
    ZombieDrawPosition pos;
    GetDrawPos(pos);
    if (mApp != nullptr && mApp->mGameScene == SCENE_ZOMBIES_WON && !SetupDrawZombieWon(g))
        return;
    const float s = mScaleZombie;
    // The scale term is 0 at full size and moves a half-size shadow 10 to the left.
    float x = pos.mImageOffsetX + 20 * s - 20;
    float y = pos.mImageOffsetY + pos.mBodyY;
    float scale = s;
    const bool f = !IsWalkingBackwards();
    // The x shift depends on which way the zombie walks; dy is the same both ways.
    auto shift = [&](float forward, float backward, float dy) {
        x += f ? forward : backward;
        y += dy;
    };
    switch (mZombieType) {
    case ZOMBIE_FOOTBALL:
        shift(21 * s + 20, -11 * s, 16);
        break;
    case ZOMBIE_NEWSPAPER:
        shift(29, 5, 4);
        break;
    case ZOMBIE_POLE_VAULTING:
        shift(36, -5, 11);
        break;
    case ZOMBIE_BOBSLED_TEAM:
        shift(20, 13, 13);
        break;
    case ZOMBIE_IMP:
        shift(25, 13, 7);
        scale = 0.6f * s;
        break;
    case ZOMBIE_DIGGER:
        shift(17, 14, 5);
        break;
    case ZOMBIE_SNORKEL:
        shift(35, -2, 5);
        break;
    case ZOMBIE_DOLPHIN_RIDER:
        shift(19, 15, 11);
        break;
    case ZOMBIE_YETI:
        shift(3, 20, 20);
        break;
    case ZOMBIE_GARGANTUAR:
    case ZOMBIE_REDEYED_GARGANTUAR:
        shift(27, 27, 7);
        scale = 1.5f * s;
        break;
    case ZOMBIE_BALLOON:
        shift(23, 11, 13);
        break;
    case ZOMBIE_BUNGEE:
        shift(23 - 12, 11 - 12, 0);
        // The shadow grows as the altitude falls: 0.1 at 2000, 0.8 at 1050, 1.5 at 100. It
        // replaces the zombie's own scale.
        scale = ZelAnimateCurveFloat(2000, 100, int(mAltitude), 0.1f, 1.5f, CURVE_LINEAR);
        break;
    case ZOMBIE_DANCING:
    case ZOMBIE_BACKUP_DANCER:
        shift(23, 11, -18);
        break;
    default:
        shift(23, 11, 0);
        break;
    }
    // y began with mBodyY, which holds minus the altitude, so adding mAltitude cancels it and
    // leaves the shadow on the ground below. Zombies outside this test keep a shadow that moves
    // with the body.
    if (mZombieHeight == ZHEIGHT_CLIMBING || mZombieHeight == ZHEIGHT_FALLING ||
        mZombiePhase == ZPHASE_IMP_THROWN || mZombieType == ZOMBIE_BUNGEE || IsBouncingPogo() ||
        IsFlying()) {
        y += mAltitude;
        if (mOnHighGround)
            y -= kHighGroundHeight;
    }
    g->mClipRect.mWidth += 1;
    Kova::Image* image = nullptr;
    if (!mInPool) {
        y += 92;
        // A zombie that is not on a board gets the day shadow, and mBoard is not read unless it is
        // set.
        const bool night = IsOnBoard() && mBoard != nullptr && mBoard->StageIsNight();
        image = night ? Kova::IMAGE_PLANTSHADOW2 : Kova::IMAGE_PLANTSHADOW;
    } else {
        // The white-water shadow has no image in the resource table yet.
        y += 67;
    }
    // In the pool the image is still null here, so nothing is drawn.
    if (image != nullptr)
        ZelDrawImageCenterScaledF(g, image, Kova::Scale(x), Kova::Scale(y), scale, scale);
    g->ClearClipRect();
}

// Draw calls this once before the body and once after it. Only the image depends on front, so both
// halves land on the same spot and enclose the zombie.
void Zombie::DrawIceTrap(Kova::Graphics* g, ZombieDrawPosition& pos, bool front)
{
    if (mInPool || mZombieType == ZOMBIE_BOSS)
        return;
    // Only mBodyY is taken from pos, not the image offsets, so the shifts made by type in
    // GetDrawPos do not reach the ice; types that need another place set it below.
    float x = 46, y = pos.mBodyY + 92, scale = 1.0f;
    switch (mZombieType) {
    case ZOMBIE_POGO:
        x = 36;
        y = pos.mBodyY + 112;
        break;
    case ZOMBIE_GARGANTUAR:
    case ZOMBIE_REDEYED_GARGANTUAR:
        x = 26;
        y = pos.mBodyY + 85;
        scale = 1.6f;
        break;
    case ZOMBIE_BUNGEE:
        x = 1;
        y = pos.mBodyY + 69;
        scale = 1.2f;
        break;
    case ZOMBIE_DIGGER:
        x = 19;
        break;
    case ZOMBIE_CATAPULT:
        x = 78;
        break;
    case ZOMBIE_BALLOON:
        x = 37;
        y = pos.mBodyY + 119;
        break;
    default:
        break;
    }
    Kova::Image* image = front ? Kova::IMAGE_ICETRAP : Kova::IMAGE_ICETRAP2;
    if (image != nullptr)
        ZelDrawImageScaledF(g, image, Kova::Scale(x), Kova::Scale(y), scale, scale);
}

// The place comes from the head's animation track, so the butter follows the head as it moves; the
// position argument is not used.
void Zombie::DrawButter(Kova::Graphics* g, ZombieDrawPosition&)
{
    // The gasp phase is tested before the type, so it decides the track whatever the zombie is.
    const char* track = mZombiePhase == ZPHASE_PAPER_GASP ? "anim_head_look"
                        : mZombieType == ZOMBIE_CATAPULT  ? "zombie_catapult_driver_head"
                                                          : "anim_head1";
    float headX = 0, headY = 0;
    GetTrackPosition(TrackId(track), headX, headY);
    // Taking off mPosX turns the track position into one relative to the zombie: a head at mPosX +
    // 60 gives x = 31.
    float x = headX - 29 - mPosX;
    float y = headY - 36 - mPosY;
    float scale = 1.0f;
    switch (mZombieType) {
    case ZOMBIE_POGO:
        y -= 5;
        break;
    case ZOMBIE_GARGANTUAR:
    case ZOMBIE_REDEYED_GARGANTUAR:
        x -= 5;
        y -= 15;
        scale = 1.2f;
        break;
    case ZOMBIE_BUNGEE:
        scale = 1.2f;
        break;
    case ZOMBIE_SQUASH_HEAD:
        x += 6;
        y -= 9;
        break;
    case ZOMBIE_WALLNUT_HEAD:
        x -= 10;
        y += 10;
        break;
    case ZOMBIE_TALLNUT_HEAD:
        x -= 25;
        y -= 36;
        break;
    case ZOMBIE_PEASHOOTER_HEAD:
        x -= 3;
        y += 11;
        break;
    default:
        break;
    }
    if (Kova::IMAGE_REANIM_CORNPULT_BUTTER_SPLAT != nullptr)
        ZelDrawImageScaledF(g, Kova::IMAGE_REANIM_CORNPULT_BUTTER_SPLAT, Kova::Scale(x),
                            Kova::Scale(y) - Kova::InvertAndScale(6.0f), scale, scale);
}

// Leaves a clip rectangle on g for the caller to draw under. Only the zombie marked
// kFromWaveIntoHouse gets one; the others return early, unclipped. Each path returns true, so
// callers go on drawing.
bool Zombie::SetupDrawZombieWon(Kova::Graphics* g)
{
    if (mFromWave != kFromWaveIntoHouse || mBoard == nullptr)
        return true;
    // The cut scene shows the walker on ground stages at once; on the roof once the pan starts.
    switch (mBoard->mBackground) {
    case BACKGROUND_1_DAY:
    // Subtracting mX and mY pins the rectangle to the board while the zombie walks: the left edge
    // is -23 from a zombie at -100 and 27 from one at -150, the same board line at -123. What
    // passes left of it disappears.
    case BACKGROUND_2_NIGHT:
        g->SetClipRect(Kova::Scale(-123 - mX) + Kova::InvertAndScale(53), Kova::Scale(-mY), 800,
                       600);
        break;
    case BACKGROUND_3_POOL:
    case BACKGROUND_4_FOG:
        g->SetClipRect(Kova::Scale(-172 - mX) + Kova::InvertAndScale(56), Kova::Scale(-mY), 800,
                       600);
        break;
    case BACKGROUND_5_ROOF:
    case BACKGROUND_6_BOSS:
        // The roof also limits the height: only the top 187 units of the board show the zombie,
        // where the ground stages use 600.
        g->SetClipRect(Kova::Scale(-220 - mX) + Kova::InvertAndScale(0), Kova::Scale(-mY), 800,
                       Kova::Scale(187));
        break;
    default:
        break;
    }
    return true;
}
