// The dolphin rider, the snorkel zombie and the Fishgrave swimmers.
#include <algorithm>
#include <cmath>

#include "framework/util/MTRand.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/Reanimation.h"
#include "game/effects/Trail.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelMath.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/effects/ZelRandom.h"
#include "game/objects/GridItem.h"
#include "game/objects/ObjectEffects.h"
#include "game/objects/Plant.h"
#include "game/res/Resources.h"
#include "game/zombies/Zombie.h"

namespace {

// Moves the water zombies through their phases, one call per step. The dolphin rider and the
// snorkel zombie are switches on mZombiePhase: a position or a finished clip moves them on, and
// each change starts the next clip. DiveSplash and LeavePool serve both of them. The Fishgrave
// swimmer instead steers by a heading kept in mVelZ and a speed kept in mVelX, chosen at random or
// by FishgraveFindClosestBrain, then moves, drops sun and loses health.
constexpr int kCoinSun = 4;
constexpr int kCoinMotionFromPlant = 2;

// True once a play-once clip has run through. A missing body counts as unfinished, so a phase that
// waits on its clip simply stays where it is.
bool Finished(const Reanimation* body) { return body != nullptr && body->mLoopCount > 0; }

// Ties an effect to a moment within the clip. PostUpdate renews the body's trigger budget after
// each animation pass.
bool AtTime(Reanimation* body, float time)
{
    return body != nullptr && body->ShouldTriggerTimedEvent(time);
}

} // namespace

// The clips draw the body away from mX while mX itself lags behind, so dx shifts the splash to
// where the body is seen, for example 83 to the left for the dolphin's first dive.
void Zombie::DiveSplash(int dx)
{
    if (Reanimation* splash = AddObjectReanimation(float(mX + dx), float(mY + 73), mRenderOrder + 1,
                                                   REANIM_SPLASH, true))
        splash->OverrideScale(1.2f, 0.8f);
    if (mApp != nullptr)
        mApp->AddZelParticle(float(mX + dx + 37), float(mY + 115), mRenderOrder + 1,
                             PARTICLE_PLANTING_POOL);
    PlayObjectFoley(FOLEY_ZOMBIE_ENTERING_WATER);
}

// Sets the height state that makes UpdateActions run UpdateZombiePool. The altitudes passed in are
// negative, so the zombie starts below ground level and has to come up. Callers start the walking
// clip themselves.
void Zombie::LeavePool(ZombiePhase phase, float altitude)
{
    mZombieHeight = ZHEIGHT_OUT_OF_POOL;
    mZombiePhase = phase;
    mAltitude = altitude;
    PoolSplash(false);
}

// Phases run walk, into pool, ride, jump, wade, walk alone. A rider that meets no plant to jump
// leaves the pool still in the walk phase with its dolphin. A zombie held by tangle kelp makes no
// progress here.
void Zombie::UpdateZombieDolphinRider()
{
    if (IsTangleKelpTarget())
        return;
    const bool back = IsWalkingBackwards();
    Reanimation* body = BodyReanim();
    switch (mZombiePhase) {
    case ZPHASE_DOLPHIN_WALK:
        if (!back && mX > 800 && mX < 821) {
            mZombiePhase = ZPHASE_DOLPHIN_INTO_POOL;
            PlayZombieReanim(TrackId("anim_jumpinpool"), REANIM_PLAY_ONCE_AND_HOLD, 20, 16);
        }
        break;
    case ZPHASE_DOLPHIN_INTO_POOL:
        if (AtTime(body, 0.56f))
            DiveSplash(-83);
        if (Finished(body)) {
            mZombiePhase = ZPHASE_DOLPHIN_RIDE;
            mInPool = true;
            // The dive clip carried the drawn body left without moving mPosX. Taking off 70 as the
            // ride clip starts catches the position up with the picture.
            mPosX -= 70;
            mZombieAttackRect = Kova::TRect<int>(-29, 0, 70, 115);
            PlayZombieReanim(TrackId("anim_ride"), REANIM_LOOP_FULL_LAST_FRAME, 0, 12);
        }
        break;
    case ZPHASE_DOLPHIN_RIDE:
        // The pool's end is tested before the jump, so a rider at the edge climbs out even with a
        // plant in reach.
        if (mX < 121) {
            LeavePool(ZPHASE_DOLPHIN_WALK, -40);
            PlayZombieReanim(TrackId("anim_walkdolphin"), REANIM_LOOP, 0, 0);
            PickRandomSpeed();
        } else if (mHasHead && !IsTangleKelpTarget() &&
                   FindPlantTarget(ZOMBIE_ATTACK_JUMP) != nullptr) {
            PlayObjectFoley(FOLEY_DOLPHIN_BEFORE_JUMPING);
            PlayObjectFoley(FOLEY_PLANT_WATER);
            mZombiePhase = ZPHASE_DOLPHIN_JUMP;
            mPhaseCounter = 120;
            mVelX = 0.5f;
            PlayZombieReanim(TrackId("anim_dolphinjump"), REANIM_PLAY_ONCE_AND_HOLD, 0, 10);
        }
        break;
    case ZPHASE_DOLPHIN_JUMP: {
        // Climbs evenly from 0 to 10 as the counter runs from 120 to 0, so at 60 the altitude is
        // 5.
        mAltitude = ZelAnimateCurveFloat(120, 0, mPhaseCounter, 0, 10, CURVE_LINEAR);
        bool ended = false;
        if (AtTime(body, 0.3f)) {
            if (Plant* plant = FindTallNutBlock()) {
                // The tall-nut stops the dolphin in mid-air: it drops at the nut's face.
                mPosX = float(plant->mX + 25);
                mAltitude = 30;
                mZombieHeight = ZHEIGHT_FALLING;
                ended = true;
            }
        } else if (AtTime(body, 0.49f)) {
            DiveSplash(-63);
            mVelX = 0;
        } else if (Finished(body)) {
            mPosX -= 94;
            mAltitude = 0;
            ended = true;
        }
        // Both ends of the jump, stopped by a tall-nut or completed, meet here: the zombie goes on
        // without its dolphin, with new attack and body rectangles.
        if (ended) {
            mZombiePhase = ZPHASE_DOLPHIN_WADE;
            mZombieAttackRect = Kova::TRect<int>(30, 0, 30, 115);
            mZombieRect = Kova::TRect<int>(20, 0, 42, 115);
            StartWalkAnim(0);
        }
        break;
    }
    case ZPHASE_DOLPHIN_WADE:
        if ((mX < 121 && !back) || (mX > 770 && back)) {
            LeavePool(ZPHASE_DOLPHIN_WALK_ALONE, -40);
            PlayZombieReanim(TrackId("anim_walk"), REANIM_LOOP, 0, 0);
            PickRandomSpeed();
        }
        break;
    default:
        break;
    }
}

// Phases run walk, into pool, swim, up to eat, eat, down and back to swim. Eating is done at the
// surface, so starting or stopping a meal goes through the rise clip, forwards or backwards.
void Zombie::UpdateZombieSnorkel()
{
    const bool back = IsWalkingBackwards();
    Reanimation* body = BodyReanim();
    switch (mZombiePhase) {
    case ZPHASE_SNORKEL_WALK:
        if (!back && mX > 770 && mX < 801) {
            mZombiePhase = ZPHASE_SNORKEL_INTO_POOL;
            mVelX = 0.2f;
            PlayZombieReanim(TrackId("anim_jumpinpool"), REANIM_PLAY_ONCE_AND_HOLD, 20, 16);
        }
        break;
    case ZPHASE_SNORKEL_INTO_POOL:
        // The curve takes whole-number times, so the clip's 0 to 1 is stretched to 0 to 1000:
        // halfway gives 500 and an altitude of 5.
        if (body != nullptr)
            mAltitude =
                ZelAnimateCurveFloat(0, 1000, int(body->mAnimTime * 1000), 0, 10, CURVE_LINEAR);
        if (AtTime(body, 0.83f))
            DiveSplash(-47);
        if (Finished(body)) {
            mZombiePhase = ZPHASE_SNORKEL_SWIM;
            mInPool = true;
            PlayZombieReanim(TrackId("anim_swim"), REANIM_LOOP_FULL_LAST_FRAME, 0, 12);
        }
        break;
    case ZPHASE_SNORKEL_SWIM:
        // A swimmer without a head doesn't wait for the slow drain in UpdatePlaying but takes 1800
        // damage at once, past its shield.
        if (!mHasHead) {
            TakeDamage(1800, DAMAGE_SKIP_SHIELD | DAMAGE_SILENT, false);
        } else if ((mX < 141 && !back) || (mX > 730 && back)) {
            LeavePool(ZPHASE_SNORKEL_WALK, -90);
            // Moves the zombie a further 15 the way it is walking, away from the water it has just
            // left.
            mPosX += back ? 15 : -15;
            StartWalkAnim(0);
        } else if (mIsEating) {
            mZombiePhase = ZPHASE_SNORKEL_UP_TO_EAT;
            PlayZombieReanim(TrackId("anim_uptoeat"), REANIM_PLAY_ONCE_AND_HOLD, 0, 24);
        }
        break;
    case ZPHASE_SNORKEL_UP_TO_EAT:
        // The meal can end while the zombie is still rising, in which case it sinks without
        // reaching the eating clip.
        if (!mIsEating) {
            SnorkelSink();
        } else if (Finished(body)) {
            mZombiePhase = ZPHASE_SNORKEL_EAT;
            PlayZombieReanim(TrackId("anim_eat"), REANIM_LOOP, 0, 0);
        }
        break;
    case ZPHASE_SNORKEL_EAT:
        if (!mIsEating)
            SnorkelSink();
        break;
    case ZPHASE_SNORKEL_DOWN:
        // The clip runs backwards here, and its loop count still tells when it is through.
        if (Finished(body)) {
            mZombiePhase = ZPHASE_SNORKEL_SWIM;
            PlayZombieReanim(TrackId("anim_swim"), REANIM_LOOP_FULL_LAST_FRAME, 0, 0);
            PickRandomSpeed();
        }
        break;
    default:
        break;
    }
}

void Zombie::SnorkelSink()
{
    // The rise to the surface runs backwards.
    mZombiePhase = ZPHASE_SNORKEL_DOWN;
    PlayZombieReanim(TrackId("anim_uptoeat"), REANIM_PLAY_ONCE_AND_HOLD, 0, -24);
}

// Picks a heading, moves, then handles sun and health. Phase choice is skipped during a bite, but
// the movement below still runs, at the low default speed limit.
void Zombie::UpdateFishgrave()
{
    if (IsDeadOrDying())
        return;
    if (mZombiePhase == ZPHASE_FISHGRAVE_BITE) {
        if (Finished(BodyReanim())) {
            PlayZombieReanim(TrackId("anim_aquarium_swim"), REANIM_LOOP, 20, RandRangeFloat(8, 10));
            mZombiePhase = ZPHASE_FISHGRAVE_IDLE;
            mPhaseCounter = 100;
        }
    } else if (!FishgraveFindClosestBrain() && mPhaseCounter == 0) {
        float rate = RandRangeFloat(15, 20);
        // Four results in seven swim in a random direction, one idles and two drift sideways.
        // Headings are radians with y growing downwards: 0 is right, pi is left and 3 * pi / 2 is
        // up.
        switch (Kova::Rand(7)) {
        case 4:
            mZombiePhase = ZPHASE_FISHGRAVE_IDLE;
            mVelZ = 3 * kPi / 2;
            rate = RandRangeFloat(8, 10);
            break;
        case 5:
            mZombiePhase = ZPHASE_FISHGRAVE_DRIFT;
            mVelZ = 0;
            break;
        case 6:
            mZombiePhase = ZPHASE_FISHGRAVE_DRIFT;
            mVelZ = kPi;
            break;
        default:
            mZombiePhase = ZPHASE_FISHGRAVE_SWIM;
            mVelZ = RandRangeFloat(0, 2 * kPi);
            break;
        }
        SetAnimRate(rate);
        mPhaseCounter = RandRangeInt(300, 1000);
    }

    const bool left = std::cos(mVelZ) < 0;
    const bool right = std::cos(mVelZ) > 0;
    const bool up = std::sin(mVelZ) < 0;
    const bool down = std::sin(mVelZ) > 0;
    // An edge counts just while the fish is heading out through it, so one that has turned back is
    // not slowed.
    const bool wall = (mPosX < 0 && left) || (mPosX > Kova::PC_BOARD_WIDTH && right) ||
                      (mPosY < 100 && up) || (mPosY > 400 && down);
    float limit = 0.05f;
    if (wall) {
        // Cuts the speed to 30 percent on each step against the edge, 0.5 to 0.15 to 0.045, and
        // brings the next choice of heading within 100 steps.
        limit = mVelX * 0.3f;
        mPhaseCounter = std::min(100, mPhaseCounter);
    } else if (mZombiePhase == ZPHASE_FISHGRAVE_SWIM) {
        limit = 0.5f;
    } else if (mZombiePhase == ZPHASE_FISHGRAVE_DRIFT) {
        limit = 0.3f;
        // A drifter turns round well inside the edges. The new heading is read again below, so it
        // applies on this same step.
        if (mPosX < 200 && left)
            mVelZ = 0;
        else if (mPosX > 550 && right)
            mVelZ = kPi;
    }
    // Speed builds by 0.01 a step, about 50 steps from rest to the swimming limit, but drops to a
    // lower limit at once.
    mVelX = std::min(limit, mVelX + 0.01f);
    mPosX += std::cos(mVelZ) * mVelX;
    mPosY += std::sin(mVelZ) * mVelX;

    if (mBoard == nullptr || mBoard->HasLevelAwardDropped())
        return;
    // A counter of 0 at this point means no sun is made; a running one is refilled as soon as it
    // hits 0.
    if (mSummonCounter > 0) {
        mSummonCounter -= mApp != nullptr ? mApp->GetAdaptiveFrames(1) : 1;
        if (mSummonCounter == 0) {
            PlayObjectFoley(FOLEY_THROW);
            mBoard->AddCoin(mX + 50, mY + 40, CoinType(kCoinSun), CoinMotion(kCoinMotionFromPlant));
            mSummonCounter = RandRangeInt(1000, 1500);
        }
    }
    // Life ticks away at 10 health per 100 steps of age, so 200 health lasts about 2000 steps
    // without a brain. The early return for dead zombies keeps the sound from repeating.
    if (mZombieAge % 100 == 0) {
        TakeDamage(10, DAMAGE_SILENT, false);
        if (IsDeadOrDying() && mApp != nullptr)
            mApp->PlaySample(Kova::SOUND_FISHGRAVE_DIE);
    }
}

// Returns true just when it has set a course for a brain. It gives false when the fish is not
// hungry enough, when no brain qualifies and also when it has just eaten one.
bool Zombie::FishgraveFindClosestBrain()
{
    if (mBoard == nullptr || mBoard->HasLevelAwardDropped() ||
        mBodyHealth >= kFishgraveHungryHealth)
        return false;
    const float x = mPosX + kFishgraveMouthX;
    const float y = mPosY + kFishgraveMouthY;
    GridItem* closest = nullptr;
    float closestDistance = 0;
    GridItem* item = nullptr;
    while (mBoard->IterateGridItems(item)) {
        if (item->mGridItemType != GRIDITEM_BRAIN || item->mGridItemCounter <= 14)
            continue;
        const float distance = Distance2D(item->mPosX + 15, item->mPosY + 15, x, y);
        if (closest == nullptr || distance < closestDistance) {
            closest = item;
            closestDistance = distance;
        }
    }
    if (closest == nullptr)
        return false;
    // Within 50 of the mouth the brain is eaten at once, restoring up to 200 health but not beyond
    // the maximum.
    if (closestDistance < 50) {
        closest->GridItemDie();
        PlayObjectFoley(FOLEY_SLURP);
        mBodyHealth = std::min(mBodyMaxHealth, mBodyHealth + 200);
        PlayZombieReanim(TrackId("anim_aquarium_bite"), REANIM_PLAY_ONCE_AND_HOLD, 10, 24);
        mZombiePhase = ZPHASE_FISHGRAVE_BITE;
        mPhaseCounter = 200;
        return false;
    }
    float heading = std::atan2(closest->mPosY + 15 - y, closest->mPosX + 15 - x);
    // atan2 gives -pi to pi. Negative results are moved into the 0 to 2 * pi range the random
    // headings use: a brain straight above gives -pi / 2, stored as 3 * pi / 2.
    if (heading < 0)
        heading += 2 * kPi;
    mVelZ = heading;
    mZombiePhase = ZPHASE_FISHGRAVE_SWIM;
    return true;
}
