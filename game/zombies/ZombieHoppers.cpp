// The digger, the pogo, the balloon and the jack-in-the-box zombies.
#include <algorithm>

#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/Attachment.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelMath.h"
#include "game/effects/ZelParticle.h"
#include "game/minigames/Challenge.h"
#include "game/objects/ObjectEffects.h"
#include "game/objects/Plant.h"
#include "game/res/Resources.h"
#include "game/zombies/Zombie.h"

namespace {

constexpr unsigned kDamageSilent = 8;
constexpr unsigned kDamageNoRemains = 16;
constexpr int kFoleyPogo = 25;
constexpr int kFoleyDirtRise = 79;
constexpr int kFoleyWakeUp = 82;
constexpr int kFoleyExplosion = 22;
constexpr int kFoleyJackSurprise = 33;
constexpr int kParticlePogoStick = 16;
constexpr int kParticleDiggerRise = 31;
constexpr int kParticleDiggerTunnel = 32;
constexpr int kParticleJackExplode = 5;
constexpr int kReanimDiggerDirt = 59;
constexpr int kReanimSurprise = 114;
constexpr int kHighGravityMode = 44;
constexpr int kPoolRow = 2;
// Only hypnotised zombies, or every zombie that is not.
constexpr int kRangeHypnotisedOnly = 255;
constexpr int kRangeNotHypnotised = 127;

int Frames(TurvApp* app) { return app != nullptr ? app->GetAdaptiveFrames(1) : 1; }
bool Adaptive(TurvApp* app) { return app != nullptr && app->UseAdaptiveFrameRate(); }

bool Finished(const Reanimation* body) { return body != nullptr && body->mLoopCount > 0; }

} // namespace

// ---- Digger ----

void Zombie::DiggerRise()
{
    // Up from 120 below the ground to 20 above it, then settling on the ground.
    if (mPhaseCounter <= 40)
        mAltitude = float(ZelAnimateCurve(30, 0, mPhaseCounter, 20, 0, CURVE_QUAD));
    else
        mAltitude = float(ZelAnimateCurve(130, 40, mPhaseCounter, -120, 20, CURVE_INV_QUAD));
}

void Zombie::DiggerSurfaceEffects()
{
    if (mApp != nullptr)
        mApp->AddZelParticle(mPosX + 60, mPosY + 118, mRenderOrder + 1, kParticleDiggerRise);
    if (Reanimation* dirt =
            AddObjectReanimation(mPosX + 13, mPosY + 97, mRenderOrder + 1, kReanimDiggerDirt, true))
        dirt->mAnimRate = 24;
}

void Zombie::UpdateZombieDigger()
{
    switch (mZombiePhase) {
    case 32:
        if (mPosX < 90) {
            mZombiePhase = 33;
            mPhaseCounter = 130;
            mAltitude = -120;
            PlayZombieReanim(TrackId("anim_drill"), REANIM_LOOP, 0, 20);
            PlayObjectFoley(kFoleyDirtRise);
            PlayObjectFoley(kFoleyWakeUp);
            AttachmentDetachCrossFadeParticleType(mAttachmentID, kParticleDiggerTunnel, nullptr);
            StopZombieSound();
            DiggerSurfaceEffects();
        }
        break;
    case 33:
        DiggerRise();
        if (mPhaseCounter == 30)
            PlayZombieReanim(TrackId("anim_landing"), REANIM_PLAY_ONCE_AND_HOLD, 0, 12);
        if (mPhaseCounter < 1) {
            mZombiePhase = 36;
            mAltitude = 0;
            PlayZombieReanim(TrackId("anim_dizzy"), REANIM_LOOP, 10, 12);
        }
        break;
    case 34:
        if (mPhaseCounter == 150)
            AddAttachedReanim(23, 93, kReanimSurprise);
        if (mPhaseCounter < 1) {
            mZombiePhase = 35;
            mPhaseCounter = 130;
            mAltitude = -120;
            PlayZombieReanim(TrackId("anim_landing"), REANIM_PLAY_ONCE_AND_HOLD, 0, 0);
            PlayObjectFoley(kFoleyDirtRise);
            DiggerSurfaceEffects();
        }
        break;
    case 35:
        DiggerRise();
        if (mPhaseCounter <= 30)
            PlayZombieReanim(TrackId("anim_landing"), REANIM_PLAY_ONCE_AND_HOLD, 20, 12);
        if (mPhaseCounter < 1) {
            mZombiePhase = 38;
            mAltitude = 0;
            StartWalkAnim(20);
        }
        break;
    case 36: {
        Reanimation* body = BodyReanim();
        if (body != nullptr && body->mLoopCount > 1) {
            mZombiePhase = 37;
            StartWalkAnim(20);
        }
        break;
    }
    default:
        break;
    }
}

void Zombie::DiggerLoseAxe()
{
    if (mZombiePhase == 32) {
        mZombiePhase = 34;
        mPhaseCounter = 200;
        SetAnimRate(0);
        UpdateAnimSpeed();
        AttachmentDetachCrossFadeParticleType(mAttachmentID, kParticleDiggerTunnel, nullptr);
        StopZombieSound();
    }
    mHasObject = false;
    ReanimShowTrack(TrackId("zombie_digger_pickaxe"), -1);
    ReanimShowTrack(TrackId("zombie_digger_dirt"), -1);
}

// ---- Pogo ----

bool Zombie::IsBouncingPogo() const { return mZombiePhase >= 20 && mZombiePhase <= 28; }

void Zombie::UpdateZombiePogo()
{
    if (IsDeadOrDying() || IsImmobilizied() || !IsBouncingPogo() || mZombieHeight == 8)
        return;
    const int f = Frames(mApp);
    const bool adaptive = Adaptive(mApp);
    int height = 40;
    if (mZombiePhase >= 21 && mZombiePhase <= 26)
        height = (mZombiePhase - 21) * 20 + 50;
    else if (mZombiePhase == 27)
        height = 90;
    else if (mZombiePhase == 28)
        height = 170;
    mAltitude =
        ZelAnimateCurveFloat(80, 0, mPhaseCounter, 9, float(height + 9), CURVE_INV_QUAD_BOUNCE);
    mFrame = ClampInt(int(mAltitude / -3 + 3), 0, 3);

    const bool restart = adaptive ? mPhaseCounter >= 8 && mPhaseCounter <= 10 : mPhaseCounter == 7;
    Reanimation* body = BodyReanim();
    if (restart && body != nullptr) {
        body->mAnimTime = 0;
        body->mLoopType = REANIM_PLAY_ONCE_AND_HOLD;
    }
    if (IsOnBoard() && mPhaseCounter > 4 && mPhaseCounter < f + 5)
        PlayObjectFoley(kFoleyPogo);

    // High ground is taken in one bounce.
    if (mZombieHeight == 4) {
        mAltitude += Kova::HIGH_GROUND_HEIGHT;
        mZombieHeight = 0;
    } else if (mZombieHeight == 5) {
        mOnHighGround = false;
        mZombieHeight = 0;
    } else if (mOnHighGround) {
        mAltitude += Kova::HIGH_GROUND_HEIGHT;
    }

    const bool bonkTime =
        adaptive ? mPhaseCounter >= 71 && mPhaseCounter <= 73 : mPhaseCounter == 70;
    if (mZombiePhase == 27 && bonkTime) {
        if (FindTallNutBlock() != nullptr) {
            PogoBreak(0);
            return;
        }
    }
    if (mPhaseCounter >= 1)
        return;
    Plant* target = IsOnBoard() ? FindPlantTarget(ZOMBIE_ATTACK_JUMP) : nullptr;
    if (target == nullptr) {
        mZombiePhase = 20;
        PickRandomSpeed();
    } else if (mZombiePhase == 21) {
        // One bounce lasts 80 steps' worth of counter at any rate, and the movement scales the
        // speed by the step's frames, so the speed is the distance over 80.
        mZombiePhase = 27;
        mVelX = float(mX - target->mX + 60) / 80.0f;
    } else {
        mZombiePhase = 21;
        mVelX = 0;
    }
    mPhaseCounter = 80;
}

void Zombie::PogoBreak(unsigned damageFlags)
{
    if (!mHasObject)
        return;
    if ((damageFlags & kDamageNoRemains) == 0 && mApp != nullptr) {
        float x = 0, y = 0;
        GetTrackPosition(TrackId("zombie_pogo_stick"), x, y);
        OverrideParticleScale(
            mApp->AddZelParticle(x, y + 30, mRenderOrder + 1, kParticlePogoStick));
    }
    mZombieHeight = 7;
    mZombiePhase = 0;
    StartWalkAnim(0);
    mZombieRect = Kova::TRect<int>(36, 17, 42, 115);
    mZombieAttackRect = Kova::TRect<int>(20, 17, 50, 115);
    mHasObject = false;
}

// ---- Balloon ----

void Zombie::UpdateZombieFlyer()
{
    if (mApp != nullptr && int(mApp->mGameMode) == kHighGravityMode &&
        mPosX < float(Kova::BOARD_EXTRA_ROOM + 720)) {
        mAltitude -= 0.1f;
        if (mAltitude < -35)
            LandFlyer(0);
    }
    if (mZombiePhase == 74 && Finished(BodyReanim())) {
        mZombiePhase = 75;
        StartWalkAnim(0);
    }
    if (mZombiePhase == 73 && mApp != nullptr && mApp->IsIZombieLevel() && mBoard != nullptr &&
        mBoard->mChallenge != nullptr && mBoard->mChallenge->IZombieGetBrainTarget(this) != nullptr)
        LandFlyer(0);
}

void Zombie::LandFlyer(unsigned damageFlags)
{
    if ((damageFlags & kDamageNoRemains) == 0 && mZombiePhase == 73) {
        if (mApp != nullptr)
            mApp->PlaySample(Kova::SOUND_BALLOON_POP);
        mZombiePhase = 74;
        PlayZombieReanim(TrackId("anim_pop"), REANIM_PLAY_ONCE_AND_HOLD, 20, 24);
    }
    if (mBoard != nullptr && mBoard->mPlantRow[mRow] == PlantRowType(kPoolRow))
        DieWithLoot(); // it drowns
    else
        mZombieHeight = 7;
}

int Zombie::TakeFlyingDamage(int damage, unsigned damageFlags)
{
    if ((damageFlags & kDamageSilent) == 0)
        mJustGotShotCounter = 25;
    const int absorbed = std::min(mFlyingHealth, damage);
    mFlyingHealth -= absorbed;
    if (mFlyingHealth == 0)
        LandFlyer(damageFlags);
    return damage - absorbed;
}

void Zombie::BalloonPropellerHatSpin(bool spin)
{
    Reanimation* body = BodyReanim();
    if (body == nullptr)
        return;
    ReanimatorTrackInstance* hat = body->GetTrackInstanceByName(TrackId("hat"));
    if (hat == nullptr)
        return;
    Reanimation* propeller = FindReanimAttachment(hat->mAttachmentID);
    if (propeller == nullptr)
        return;
    propeller->mAnimRate =
        spin && propeller->mDefinition != nullptr ? propeller->mDefinition->mFPS : 0;
}

// ---- Jack-in-the-box ----

void Zombie::UpdateZombieJackInTheBox()
{
    if (mZombiePhase == 15) {
        if (mPhaseCounter < 1 && mHasHead) {
            mPhaseCounter = 110;
            mZombiePhase = 16;
            StopZombieSound();
            if (mApp != nullptr)
                mApp->PlaySample(Kova::SOUND_BOING);
            PlayZombieReanim(TrackId("anim_pop"), REANIM_PLAY_ONCE_AND_HOLD, 20, 28);
        }
        return;
    }
    if (mZombiePhase != 16)
        return;
    if (mPhaseCounter == 80)
        PlayObjectFoley(kFoleyJackSurprise);
    if (mPhaseCounter >= 1 || mBoard == nullptr)
        return;
    PlayObjectFoley(kFoleyExplosion);
    const int cx = mX + mWidth / 2;
    const int cy = mY + mHeight / 2;
    if (mMindControlled) {
        mBoard->KillAllZombiesInRadius(mRow, cx, cy, 115, 1, true, kRangeNotHypnotised, nullptr);
    } else {
        mBoard->KillAllZombiesInRadius(mRow, cx, cy, 115, 1, true, kRangeHypnotisedOnly, nullptr);
        mBoard->KillAllPlantsInRadius(cx, cy, 90);
    }
    if (mApp != nullptr)
        mApp->AddZelParticle(float(cx), float(cy), 400000, kParticleJackExplode);
    mBoard->ShakeBoard(4, -6);
    DieNoLoot();
    if (mApp != nullptr && mApp->IsScaryPotterLevel() && mBoard->mChallenge != nullptr)
        mBoard->mChallenge->ScaryPotterJackExplode(cx, cy);
}
