// The catapult, the gargantuar and its imp, and the yeti.
#include "game/app/Achievements.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/effects/ZelRandom.h"
#include "game/minigames/Challenge.h"
#include "game/objects/GridItem.h"
#include "game/objects/ObjectEffects.h"
#include "game/objects/Plant.h"
#include "game/objects/Projectile.h"
#include "game/zombies/Zombie.h"

namespace {

// Runs the large special zombies as small state machines on mZombiePhase, with animation progress
// deciding when an action happens and when the phase ends. The catapult cycles between shooting
// and reloading while it has balls and a target, then drives on. The gargantuar either smashes
// what stands before it or, once badly hurt, throws its imp; ThrowImp creates that imp already in
// its flying phase, and UpdateZombieImp carries it to the ground. Every phase change sets the
// matching animation too, since the next transition is read from that animation.
constexpr int kCatapultShotSteps = 300;
// Shared by the launch speed in ThrowImp and the fall in UpdateZombieImp; the throw distance comes
// out right only while both use the same value.
constexpr float kImpGravity = 0.05f;

// True once the animation has completed a pass, which suits clips played once and held. A missing
// body counts as unfinished, so the phase then waits.
bool Finished(Reanimation* body) { return body != nullptr && body->mLoopCount > 0; }

bool At(Reanimation* body, float time)
{
    return body != nullptr && body->ShouldTriggerTimedEvent(time);
}

} // namespace

// Looks for the leftmost column holding a plant at least 100 to the left, then lets the board
// choose which plant in that square is hit. With mX at 600, a plant at 500 qualifies and one at
// 501 does not. Null means nothing worth stopping for.
Plant* Zombie::FindCatapultTarget()
{
    Plant* lowest = nullptr;
    Plant* plant = nullptr;
    while (mBoard->IteratePlants(plant)) {
        if (plant->mRow != mRow || plant->mX + 100 > mX || plant->NotOnGround() || plant->IsSpiky())
            continue;
        if (lowest == nullptr || plant->mPlantCol < lowest->mPlantCol)
            lowest = plant;
    }
    if (lowest == nullptr)
        return nullptr;
    return mBoard->GetTopPlantAt(lowest->mPlantCol, lowest->mRow, TOPPLANT_CATAPULT_ORDER);
}

void Zombie::ZombieCatapultFire(Plant* target)
{
    const float x0 = mPosX + 113;
    const float y0 = mPosY - 44;
    // Without a target the ball is aimed 300 to the left of the cart, so a plant lost during the
    // windup does not cancel the throw.
    float aimX = float(int(mPosX - 300));
    float aimY = 0;
    if (target != nullptr) {
        aimX = float(target->mX);
        aimY = float(target->mY);
    }
    PlayObjectFoley(FOLEY_BASKETBALL);
    Projectile* ball =
        mBoard->AddProjectile(int(x0), int(y0), mRenderOrder, mRow, PROJECTILE_BASKETBALL);
    if (ball == nullptr)
        return;
    float dx = x0 - aimX - 20;
    // The minimum of 40 keeps the ball moving left even when the target is nearly under the cart.
    if (dx < 40)
        dx = 40;
    const float dy = aimY - y0;
    ball->mMotionType = MOTION_LOBBED;
    // The flight is planned for 120 steps, so a dx of 360 gives a speed of -3.
    ball->mVelX = -dx / 120;
    ball->mVelY = 0;
    // Over 120 steps the -7 adds up to -840, while an acceleration of 0.115 gives about +828. The
    // two nearly cancel, leaving roughly dy, the height difference to the target. Changing the
    // 120, the 7 or the acceleration alone makes the ball land off target.
    ball->mVelZ = dy / 120 - 7;
    ball->mAccZ = 0.115f;
}

void Zombie::UpdateZombieCatapult()
{
    Reanimation* body = BodyReanim();
    switch (mZombiePhase) {
    case ZPHASE_NORMAL:
        if (mPosX <= float(Kova::BOARD_EXTRA_ROOM + 650) && mSummonCounter >= 1 &&
            FindCatapultTarget() != nullptr) {
            mZombiePhase = ZPHASE_CATAPULT_SHOOT;
            // The counter is loaded as the shot begins and the reload phase waits for it to drop
            // below 1, so 300 covers the throwing animation and the idle pause together.
            mPhaseCounter = kCatapultShotSteps;
            PlayZombieReanim(TrackId("anim_shoot"), REANIM_PLAY_ONCE_AND_HOLD, 0, 24);
        }
        break;
    case ZPHASE_CATAPULT_SHOOT: {
        // The target is looked up again at the moment of release, because the plant that started
        // the shot may be gone.
        if (At(body, 0.545f))
            ZombieCatapultFire(FindCatapultTarget());
        if (!Finished(body))
            break;
        --mSummonCounter;
        // The pile of balls on the cart shrinks as the last four are thrown.
        static const char* const kPile[] = {
            "zombie_catapult_basketball4", "zombie_catapult_basketball3",
            "zombie_catapult_basketball2", "zombie_catapult_basketball"};
        // The counter has just been lowered, so going from 5 to 4 hides the track at index 3, and
        // reaching 1 hides index 0. At 0 nothing is left to hide.
        if (mSummonCounter >= 1 && mSummonCounter <= 4)
            ReanimShowTrack(TrackId(kPile[mSummonCounter - 1]), -1);
        // Out of balls, the cart walks on for good: the normal phase needs a count of at least 1
        // to shoot.
        if (mSummonCounter < 1) {
            PlayZombieReanim(TrackId("anim_walk"), REANIM_LOOP, 20, 6);
            mZombiePhase = ZPHASE_NORMAL;
        } else {
            PlayZombieReanim(TrackId("anim_idle"), REANIM_LOOP, 20, 12);
            mZombiePhase = ZPHASE_CATAPULT_RELOAD;
        }
        break;
    }
    case ZPHASE_CATAPULT_RELOAD:
        if (mPhaseCounter >= 1)
            break;
        if (FindCatapultTarget() == nullptr) {
            PlayZombieReanim(TrackId("anim_walk"), REANIM_LOOP, 20, 6);
            mZombiePhase = ZPHASE_NORMAL;
        } else {
            mZombiePhase = ZPHASE_CATAPULT_SHOOT;
            mPhaseCounter = kCatapultShotSteps;
            PlayZombieReanim(TrackId("anim_shoot"), REANIM_PLAY_ONCE_AND_HOLD, 20, 24);
        }
        break;
    default:
        break;
    }
}

// Spikes give a slow death: the cart stops, smokes and stays in the dying phase with a counter of
// 280. Any other damage explodes it at once and drops the loot.
void Zombie::CatapultDeath(unsigned damageFlags)
{
    if (damageFlags & DAMAGE_SPIKES) {
        PlayObjectFoley(FOLEY_BALLOON_POP);
        mZombiePhase = ZPHASE_DYING;
        if (mApp != nullptr)
            mApp->AddZelParticle(mPosX + 29, mPosY + 114, mRenderOrder + 1,
                                 PARTICLE_FROSTCART_TIRE);
        mVelX = 0;
        AddAttachedParticle(47, 77, PARTICLE_FROSTCART_SMOKE);
        mPhaseCounter = 280;
        PlayZombieReanim(TrackId("anim_bounce"), REANIM_PLAY_ONCE_AND_HOLD, 10, 12);
        return;
    }
    if (mApp != nullptr)
        mApp->AddZelParticle(mPosX + 80, mPosY + 60, mRenderOrder + 1, PARTICLE_CATAPULT_EXPLOSION);
    DieWithLoot();
    PlayObjectFoley(FOLEY_EXPLOSION);
}

void Zombie::UpdateZombieGargantuar()
{
    Reanimation* body = BodyReanim();
    float throwDistance = mPosX - 360;
    // The smash and throw phases are handled before the immobilised and headless test below, so a
    // blow already begun still runs to its end.
    if (mZombiePhase == ZPHASE_GARGANTUAR_SMASH) {
        if (At(body, 0.64f)) {
            // The plant is searched for afresh when the blow lands. If it has gone meanwhile, the
            // thump and the shake still follow.
            if (Plant* target = FindPlantTarget(ZOMBIE_ATTACK_EAT)) {
                // A spikerock is not flattened by one blow; it wounds the gargantuar for 20 and
                // takes damage itself.
                if (target->mSeedType == SEED_SPIKEROCK) {
                    TakeDamage(20, DAMAGE_SPIKES, false);
                    target->SpikeRockTakeDamage();
                    if (target->mPlantHealth < 1)
                        SquishAllInSquare(target->mPlantCol, target->mRow, ZOMBIE_ATTACK_EAT);
                } else {
                    SquishAllInSquare(target->mPlantCol, target->mRow, ZOMBIE_ATTACK_EAT);
                }
            }
            if (mApp != nullptr && mApp->IsScaryPotterLevel() && mBoard->mChallenge != nullptr) {
                const int column = mBoard->PixelToGridX(int(mPosX), int(mPosY));
                if (GridItem* vase = mBoard->GetScaryPotAt(column, mRow))
                    mBoard->mChallenge->ScaryPotterOpenPot(vase);
            }
            PlayObjectFoley(FOLEY_GARGANTUAR_THUMP);
            if (mApp != nullptr)
                mApp->Vibrate();
            mBoard->ShakeBoard(0, 3);
        }
        if (Finished(body)) {
            mZombiePhase = ZPHASE_NORMAL;
            StartWalkAnim(20);
        }
        return;
    }
    if (mZombiePhase == ZPHASE_GARGANTUAR_THROW) {
        // ThrowImp clears mHasObject, so the imp leaves only once.
        if (At(body, 0.74f) && mHasObject)
            ThrowImp(throwDistance);
        if (Finished(body)) {
            mZombiePhase = ZPHASE_NORMAL;
            StartWalkAnim(20);
        }
        return;
    }
    if (IsImmobilizied() || !mHasHead)
        return;
    // The throw needs less than half health and a distance over 40, meaning mPosX beyond 400. It
    // is tested before the smash, so a gargantuar that qualifies throws even with a plant in
    // reach.
    if (mHasObject && mBodyHealth < mBodyMaxHealth / 2 && throwDistance > 40) {
        mZombiePhase = ZPHASE_GARGANTUAR_THROW;
        PlayZombieReanim(TrackId("anim_throw"), REANIM_PLAY_ONCE_AND_HOLD, 20, 24);
    } else if (FindPlantTarget(ZOMBIE_ATTACK_EAT) != nullptr) {
        mZombiePhase = ZPHASE_GARGANTUAR_SMASH;
        PlayObjectFoley(FOLEY_LOW_GROAN);
        PlayZombieReanim(TrackId("anim_smash"), REANIM_PLAY_ONCE_AND_HOLD, 20, 16);
    }
}

// Detaches the imp from the giant's back and launches a new zombie in its place. The object flag
// and tracks are cleared before the imp is created, so the giant loses its imp even if AddZombie
// returns null.
void Zombie::ThrowImp(float throwDistance)
{
    mHasObject = false;
    ReanimShowPrefix("Zombie_imp", -1);
    ReanimShowTrack(TrackId("zombie_gargantuar_whiterope"), -1);
    PlayObjectFoley(FOLEY_SWING);
    Zombie* imp = mBoard->AddZombie(ZOMBIE_IMP, mFromWave);
    if (imp == nullptr)
        return;
    float minimum = 40;
    // On a roof the distance is cut by 180 and may go down to -140, which yields a negative launch
    // speed and a downward throw. Elsewhere the minimum is 40.
    if (mBoard->StageHasRoof()) {
        throwDistance -= 180;
        minimum = -140;
    }
    if (throwDistance < minimum)
        throwDistance = minimum;
    else if (throwDistance > 140)
        throwDistance -= RandRangeFloat(0, 100);
    imp->mPosX = mPosX - 133;
    imp->mPosY = GetPosYBasedOnRow(mRow);
    imp->SetRow(mRow);
    imp->mVariant = false;
    imp->mRenderOrder = mRenderOrder + 1;
    imp->mZombiePhase = ZPHASE_IMP_THROWN;
    imp->mAltitude = 88;
    imp->mVelX = 3;
    imp->mChilledCounter = mChilledCounter;
    // Under the imp's gravity it comes back to its start height after flying throwDistance.
    imp->mVelZ = throwDistance / 3 * 0.5f * kImpGravity;
    imp->PlayZombieReanim(TrackId("anim_thrown"), REANIM_PLAY_ONCE_AND_HOLD, 0, 18);
    imp->UpdateReanim(1);
    PlayObjectFoley(FOLEY_IMP);
}

void Zombie::UpdateZombieImp()
{
    if (mZombiePhase == ZPHASE_IMP_THROWN) {
        mVelZ -= kImpGravity;
        mAltitude += mVelZ;
        mPosX -= mVelX;
        // Over high ground the drawn height stays continuous: the altitude takes up the step.
        const float ground = GetPosYBasedOnRow(mRow);
        // If the ground line moves from 100 to 80, an altitude of 50 becomes 30, and 100 - 50
        // equals 80 - 30.
        mAltitude += ground - mPosY;
        mPosY = ground;
        // Clamping to 0 leaves the imp exactly on the ground before the landing clip starts;
        // walking begins when that clip is done.
        if (mAltitude <= 0) {
            mAltitude = 0;
            mZombiePhase = ZPHASE_IMP_LANDING;
            PlayZombieReanim(TrackId("anim_land"), REANIM_PLAY_ONCE_AND_HOLD, 0, 24);
        }
    } else if (mZombiePhase == ZPHASE_IMP_LANDING && Finished(BodyReanim())) {
        mZombiePhase = ZPHASE_NORMAL;
        StartWalkAnim(0);
    }
}

void Zombie::UpdateYeti()
{
    if (mMindControlled || !mHasHead || IsDeadOrDying())
        return;
    if (IsOnBoard() && mX < Kova::WIDE_BOARD_WIDTH)
        mBoard->GrantAchievement(ACHIEVEMENT_ZOMBOLOGIST, true);
    // The phase change makes this happen once: the yeti gives up its object and picks a new speed
    // when its counter runs out.
    if (mZombiePhase == ZPHASE_NORMAL && mPhaseCounter < 1) {
        mZombiePhase = ZPHASE_YETI_RUN;
        mHasObject = false;
        PickRandomSpeed();
    }
}
