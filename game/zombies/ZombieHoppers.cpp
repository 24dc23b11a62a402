// The digger, the pogo, the balloon and the jack-in-the-box zombies.
#include <algorithm>

#include "game/app/GameMode.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/Attachment.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelMath.h"
#include "game/effects/ZelParticle.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/minigames/Challenge.h"
#include "game/objects/ObjectEffects.h"
#include "game/objects/Plant.h"
#include "game/res/Resources.h"
#include "game/zombies/Zombie.h"

namespace {

// Moves four special zombies through their phases, using mPhaseCounter as a countdown that both
// times the transitions and drives the height curves. The digger surfaces by one of two routes,
// depending on whether it still has its axe. The pogo picks its next bounce each time it lands,
// and the balloon stays up until its flying health is gone or something else brings it down. The
// jack-in-the-box winds, pops and explodes. Losing the axe, stick or balloon switches the phase,
// so the zombie then carries on as a walker.
constexpr int kPoolRow = 2;
// Only hypnotised zombies, or every zombie that is not.
constexpr int kRangeHypnotisedOnly = 255;
constexpr int kRangeNotHypnotised = 127;

// Without an app one frame per step is assumed, so the timing windows below still work.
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

// Shared by both ways of surfacing, so the particle and the flying dirt look the same with or
// without the axe.
void Zombie::DiggerSurfaceEffects()
{
    if (mApp != nullptr)
        mApp->AddZelParticle(mPosX + 60, mPosY + 118, mRenderOrder + 1, PARTICLE_DIGGER_RISE);
    if (Reanimation* dirt = AddObjectReanimation(mPosX + 13, mPosY + 97, mRenderOrder + 1,
                                                 REANIM_DIGGER_RISING_DIRT, true))
        dirt->mAnimRate = 24;
}

// With the axe the path is dig, drill, dizzy, then walking right from the left end of the lawn.
// Without it the path is axe lost, landing, then an ordinary walk from wherever the digger was.
void Zombie::UpdateZombieDigger()
{
    switch (mZombiePhase) {
    case ZPHASE_DIGGER_DIG:
        if (mPosX < 90) {
            mZombiePhase = ZPHASE_DIGGER_DRILL;
            // DiggerRise reads its height from this counter and its curve starts at 130 with -120,
            // so the counter and the altitude must be set together and match the curve.
            mPhaseCounter = 130;
            mAltitude = -120;
            PlayZombieReanim(TrackId("anim_drill"), REANIM_LOOP, 0, 20);
            PlayObjectFoley(FOLEY_DIRT_RISE);
            PlayObjectFoley(FOLEY_WAKEUP);
            // The tunnel trail and the digging sound belong to the digging phase and must end with
            // it, or they would follow the zombie above ground.
            AttachmentDetachCrossFadeParticleType(mAttachmentID, PARTICLE_DIGGER_TUNNEL, nullptr);
            StopZombieSound();
            DiggerSurfaceEffects();
        }
        break;
    case ZPHASE_DIGGER_DRILL:
        DiggerRise();
        // At 30 DiggerRise begins the last part, from 20 above the ground down to 0, so the
        // landing clip covers that drop.
        if (mPhaseCounter == 30)
            PlayZombieReanim(TrackId("anim_landing"), REANIM_PLAY_ONCE_AND_HOLD, 0, 12);
        if (mPhaseCounter < 1) {
            mZombiePhase = ZPHASE_DIGGER_DIZZY;
            mAltitude = 0;
            PlayZombieReanim(TrackId("anim_dizzy"), REANIM_LOOP, 10, 12);
        }
        break;
    case ZPHASE_DIGGER_AXE_LOST:
        // The counter starts at 200 in DiggerLoseAxe, so the surprise mark appears after 50 counts
        // and the digger begins to rise 150 counts later.
        if (mPhaseCounter == 150)
            AddAttachedReanim(23, 93, REANIM_ZOMBIE_SURPRISE);
        if (mPhaseCounter < 1) {
            mZombiePhase = ZPHASE_DIGGER_LANDING;
            mPhaseCounter = 130;
            mAltitude = -120;
            PlayZombieReanim(TrackId("anim_landing"), REANIM_PLAY_ONCE_AND_HOLD, 0, 0);
            PlayObjectFoley(FOLEY_DIRT_RISE);
            DiggerSurfaceEffects();
        }
        break;
    case ZPHASE_DIGGER_LANDING:
        DiggerRise();
        if (mPhaseCounter <= 30)
            PlayZombieReanim(TrackId("anim_landing"), REANIM_PLAY_ONCE_AND_HOLD, 20, 12);
        if (mPhaseCounter < 1) {
            mZombiePhase = ZPHASE_DIGGER_WALK;
            mAltitude = 0;
            StartWalkAnim(20);
        }
        break;
    case ZPHASE_DIGGER_DIZZY: {
        Reanimation* body = BodyReanim();
        // More than one completed loop is required, so the digger staggers through the dizzy clip
        // twice before it turns to walk.
        if (body != nullptr && body->mLoopCount > 1) {
            mZombiePhase = ZPHASE_DIGGER_WALK_RIGHT;
            StartWalkAnim(20);
        }
        break;
    }
    default:
        break;
    }
}

// Only a digger still underground is stopped and sent up early. In other phases the axe just
// disappears and the current phase goes on.
void Zombie::DiggerLoseAxe()
{
    if (mZombiePhase == ZPHASE_DIGGER_DIG) {
        mZombiePhase = ZPHASE_DIGGER_AXE_LOST;
        mPhaseCounter = 200;
        SetAnimRate(0);
        UpdateAnimSpeed();
        AttachmentDetachCrossFadeParticleType(mAttachmentID, PARTICLE_DIGGER_TUNNEL, nullptr);
        StopZombieSound();
    }
    mHasObject = false;
    ReanimShowTrack(TrackId("zombie_digger_pickaxe"), -1);
    ReanimShowTrack(TrackId("zombie_digger_dirt"), -1);
}

// ---- Pogo ----

// The pogo's phases run from the bounce to the hop; the values between them are never set.
bool Zombie::IsBouncingPogo() const
{
    // This is a range test on the enum, so the order of the pogo phases matters and a phase added
    // between them would count as bouncing. While it holds, CheckIfPreyCaught lets the pogo eat
    // nothing.
    return mZombiePhase >= ZPHASE_POGO_BOUNCE && mZombiePhase <= ZPHASE_POGO_JUMP_OVER;
}

// Each bounce counts down from 80. The height comes from a curve on that counter, and the next
// bounce is chosen on landing. Immobilised or dying zombies leave early, which freezes the bounce
// at its present height.
void Zombie::UpdateZombiePogo()
{
    if (IsDeadOrDying() || IsImmobilizied() || !IsBouncingPogo() ||
        mZombieHeight == ZHEIGHT_IN_CHIMNEY)
        return;
    const int f = Frames(mApp);
    const bool adaptive = Adaptive(mApp);
    int height = 40;
    if (mZombiePhase == ZPHASE_POGO_HIGH_BOUNCE)
        height = 50;
    else if (mZombiePhase == ZPHASE_POGO_JUMP_OVER)
        height = 90;
    mAltitude =
        ZelAnimateCurveFloat(80, 0, mPhaseCounter, 9, float(height + 9), CURVE_INV_QUAD_BOUNCE);
    // The frame changes only near the ground: an altitude of 9 gives 0, 6 gives 1, and 0 gives 3.
    // Anything higher would be negative and is clamped to 0.
    mFrame = ClampInt(int(mAltitude / -3 + 3), 0, 3);

    // An adaptive step can skip a single value, so a window three wide is used, which steps of up
    // to 3 cannot jump over. The fixed rate tests one exact value.
    const bool restart = adaptive ? mPhaseCounter >= 8 && mPhaseCounter <= 10 : mPhaseCounter == 7;
    Reanimation* body = BodyReanim();
    if (restart && body != nullptr) {
        body->mAnimTime = 0;
        body->mLoopType = REANIM_PLAY_ONCE_AND_HOLD;
    }
    // The range holds exactly f values, so a countdown in steps of f meets it once per bounce: 5
    // alone for f = 1, or one of 5, 6 and 7 for f = 3.
    if (IsOnBoard() && mPhaseCounter > 4 && mPhaseCounter < f + 5)
        PlayObjectFoley(FOLEY_POGO_ZOMBIE);

    // High ground is taken in one bounce.
    if (mZombieHeight == ZHEIGHT_UP_TO_HIGH_GROUND) {
        mAltitude += Kova::HIGH_GROUND_HEIGHT;
        mZombieHeight = ZHEIGHT_NORMAL;
    } else if (mZombieHeight == ZHEIGHT_DOWN_FROM_HIGH_GROUND) {
        mOnHighGround = false;
        mZombieHeight = ZHEIGHT_NORMAL;
    } else if (mOnHighGround) {
        mAltitude += Kova::HIGH_GROUND_HEIGHT;
    }

    // The check falls about 10 counts into the jump, which begins at 80. Testing at one moment
    // only keeps FindTallNutBlock from repeating its sound and particle.
    const bool bonkTime =
        adaptive ? mPhaseCounter >= 71 && mPhaseCounter <= 73 : mPhaseCounter == 70;
    if (mZombiePhase == ZPHASE_POGO_JUMP_OVER && bonkTime) {
        if (FindTallNutBlock() != nullptr) {
            PogoBreak(0);
            return;
        }
    }
    if (mPhaseCounter >= 1)
        return;
    // A plant in front takes two landings to pass: the first starts a high bounce on the spot, the
    // second the jump over it. If a plant is still in reach after the jump, the sequence begins
    // again; otherwise normal bouncing resumes at a fresh speed.
    Plant* target = IsOnBoard() ? FindPlantTarget(ZOMBIE_ATTACK_JUMP) : nullptr;
    if (target == nullptr) {
        mZombiePhase = ZPHASE_POGO_BOUNCE;
        PickRandomSpeed();
    } else if (mZombiePhase == ZPHASE_POGO_HIGH_BOUNCE) {
        // One bounce lasts 80 steps' worth of counter at any rate, and the movement scales the
        // speed by the step's frames, so the speed is the distance over 80.
        mZombiePhase = ZPHASE_POGO_JUMP_OVER;
        // With mX at 300 and the plant at 260 the distance is 100 and the speed 1.25, which lands
        // the zombie at 200, that is 60 left of the plant's position.
        mVelX = float(mX - target->mX + 60) / 80.0f;
    } else {
        mZombiePhase = ZPHASE_POGO_HIGH_BOUNCE;
        mVelX = 0;
    }
    mPhaseCounter = 80;
}

// Turns the pogo into an ordinary walker. mHasObject makes it a one-time change, and
// DAMAGE_NO_REMAINS suppresses only the flying stick.
void Zombie::PogoBreak(unsigned damageFlags)
{
    if (!mHasObject)
        return;
    if ((damageFlags & DAMAGE_NO_REMAINS) == 0 && mApp != nullptr) {
        float x = 0, y = 0;
        GetTrackPosition(TrackId("zombie_pogo_stick"), x, y);
        OverrideParticleScale(
            mApp->AddZelParticle(x, y + 30, mRenderOrder + 1, PARTICLE_ZOMBIE_POGO));
    }
    // The zombie may be in mid-bounce, so it is set falling and not put straight on the ground.
    mZombieHeight = ZHEIGHT_FALLING;
    mZombiePhase = ZPHASE_NORMAL;
    StartWalkAnim(0);
    // The body and attack rectangles used with the stick no longer fit, and later targeting reads
    // these new ones.
    mZombieRect = Kova::TRect<int>(36, 17, 42, 115);
    mZombieAttackRect = Kova::TRect<int>(20, 17, 50, 115);
    mHasObject = false;
}

// ---- Balloon ----

void Zombie::UpdateZombieFlyer()
{
    if (mApp != nullptr && mApp->mGameMode == GAMEMODE_CHALLENGE_HIGH_GRAVITY &&
        mPosX < float(Kova::BOARD_EXTRA_ROOM + 720)) {
        // In the high gravity challenge the balloon sinks by 0.1 per call once it is far enough
        // onto the board, and lands when it drops below -35.
        mAltitude -= 0.1f;
        if (mAltitude < -35)
            LandFlyer(0);
    }
    if (mZombiePhase == ZPHASE_BALLOON_POP && Finished(BodyReanim())) {
        mZombiePhase = ZPHASE_BALLOON_WALK;
        StartWalkAnim(0);
    }
    // A flying zombie cannot eat, because CheckIfPreyCaught turns it away, so it must come down
    // when it reaches a brain.
    if (mZombiePhase == ZPHASE_BALLOON_FLY && mApp != nullptr && mApp->IsIZombieLevel() &&
        mBoard != nullptr && mBoard->mChallenge != nullptr &&
        mBoard->mChallenge->IZombieGetBrainTarget(this) != nullptr)
        LandFlyer(0);
}

// Brings the balloon down. The popping clip plays only from the flying phase and without
// DAMAGE_NO_REMAINS, but the fall happens in either case. Over a pool row the zombie dies at once
// with its loot.
void Zombie::LandFlyer(unsigned damageFlags)
{
    if ((damageFlags & DAMAGE_NO_REMAINS) == 0 && mZombiePhase == ZPHASE_BALLOON_FLY) {
        if (mApp != nullptr)
            mApp->PlaySample(Kova::SOUND_BALLOON_POP);
        mZombiePhase = ZPHASE_BALLOON_POP;
        PlayZombieReanim(TrackId("anim_pop"), REANIM_PLAY_ONCE_AND_HOLD, 20, 24);
    }
    if (mBoard != nullptr && mBoard->mPlantRow[mRow] == PlantRowType(kPoolRow))
        DieWithLoot(); // it drowns
    else
        mZombieHeight = ZHEIGHT_FALLING;
}

// Spends damage on the balloon first and returns what is left for the caller. With a flying health
// of 20 and damage of 50, 20 is absorbed, the zombie lands and 30 is returned.
int Zombie::TakeFlyingDamage(int damage, unsigned damageFlags)
{
    if ((damageFlags & DAMAGE_SILENT) == 0)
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
    // The propeller is a separate animation attached to the hat track, so it is reached through
    // the body and the hat, and any missing link ends the call. Its own definition supplies the
    // spinning speed; 0 stops it.
    Reanimation* propeller = FindReanimAttachment(hat->mAttachmentID);
    if (propeller == nullptr)
        return;
    propeller->mAnimRate =
        spin && propeller->mDefinition != nullptr ? propeller->mDefinition->mFPS : 0;
}

// ---- Jack-in-the-box ----

void Zombie::UpdateZombieJackInTheBox()
{
    if (mZombiePhase == ZPHASE_JACK_WIND) {
        // A headless zombie never leaves the winding phase, so its box does not go off.
        if (mPhaseCounter < 1 && mHasHead) {
            mPhaseCounter = 110;
            mZombiePhase = ZPHASE_JACK_POP;
            StopZombieSound();
            if (mApp != nullptr)
                mApp->PlaySample(Kova::SOUND_BOING);
            PlayZombieReanim(TrackId("anim_pop"), REANIM_PLAY_ONCE_AND_HOLD, 20, 28);
        }
        return;
    }
    if (mZombiePhase != ZPHASE_JACK_POP)
        return;
    // The pop starts at 110, so the surprise sound comes 30 counts in and the explosion at the end
    // of the countdown.
    if (mPhaseCounter == 80)
        PlayObjectFoley(FOLEY_JACK_SURPRISE);
    if (mPhaseCounter >= 1 || mBoard == nullptr)
        return;
    PlayObjectFoley(FOLEY_EXPLOSION);
    // The centre is taken before DieNoLoot and used for the blast, the particle and the vases.
    const int cx = mX + mWidth / 2;
    const int cy = mY + mHeight / 2;
    // The blast hits the other side: from a hypnotised jack it strikes zombies that are not
    // hypnotised and spares plants. Otherwise it strikes hypnotised zombies within 115 and plants
    // within the smaller radius of 90.
    if (mMindControlled) {
        mBoard->KillAllZombiesInRadius(mRow, cx, cy, 115, 1, true, kRangeNotHypnotised, nullptr);
    } else {
        mBoard->KillAllZombiesInRadius(mRow, cx, cy, 115, 1, true, kRangeHypnotisedOnly, nullptr);
        mBoard->KillAllPlantsInRadius(cx, cy, 90);
    }
    if (mApp != nullptr)
        mApp->AddZelParticle(float(cx), float(cy), 400000, PARTICLE_JACK_EXPLODE);
    mBoard->ShakeBoard(4, -6);
    DieNoLoot();
    if (mApp != nullptr && mApp->IsScaryPotterLevel() && mBoard->mChallenge != nullptr)
        mBoard->mChallenge->ScaryPotterJackExplode(cx, cy);
}
