// How a zombie moves: its walk animation, its step along the row (by the ground track where the
// animation has one), its y on the row line, the steps up and down high ground, into and out of
// the pool, rising from a grave, falling, the roof chimney, the board's edges and the walk into
// the house; and where a zombie will be, for aiming.
#include "framework/util/MTRand.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/board/BoardRenderList.h"
#include "game/effects/Attachment.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelParticle.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/objects/DoziMower.h"
#include "game/objects/ObjectEffects.h"
#include "game/screens/CutScene.h"
#include "game/zombies/Zombie.h"

namespace {

// Altitude of a zombie standing on high ground. RiseFromGrave has its own literal 30 for the dirt
// effect, which must change together with this.
constexpr float kHighGroundHeight = 30;

bool IsDancer(ZombieType type) { return type == ZOMBIE_DANCING || type == ZOMBIE_BACKUP_DANCER; }

} // namespace

namespace {
// Scales a per-frame amount to the length of the current update. Without an app the amount is used
// as it is, as for a single frame.
float Adaptive(TurvApp* app, float amount)
{
    return app != nullptr ? app->GetAdaptiveFrames(amount) : amount;
}
// Whole-number form, used for the altitude changes.
int AdaptiveSteps(TurvApp* app) { return app != nullptr ? app->GetAdaptiveFrames(1) : 1; }
} // namespace

// Picks the track from the zombie's present state, so callers must set phase, height and mInPool
// first. If no suitable track exists, the current animation is left playing.
void Zombie::StartWalkAnim(int blendFrames)
{
    Reanimation* body = BodyReanim();
    if (body == nullptr)
        return;
    PickRandomSpeed();
    const char* track = nullptr;
    if (mZombiePhase == ZPHASE_LADDER_CARRY)
        track = "anim_ladderwalk";
    else if (mZombiePhase == ZPHASE_PAPER_ANGRY)
        track = "anim_walk_nopaper";
    else if (mInPool && mZombieHeight != ZHEIGHT_INTO_POOL &&
             mZombieHeight != ZHEIGHT_OUT_OF_POOL && body->TrackExists(TrackId("anim_swim"))) {
        // mInPool is already true while sinking in and still true while climbing out. The two
        // height tests keep the swim for a zombie that has settled in the water.
        track = "anim_swim";
        if (body->TrackExists(TrackId("zombie_whitewater")))
            ReanimShowPrefix("zombie_whitewater", 0);
    } else if ((mZombieType == ZOMBIE_NORMAL || mZombieType == ZOMBIE_CONEHEAD ||
                mZombieType == ZOMBIE_BUCKETHEAD) &&
               mBoard != nullptr && mBoard->mDanceMode)
        track = "anim_dance";
    else {
        // The roll chooses between the two walks, and the two types below are tied to anim_walk2.
        // A body without anim_walk2 falls back to anim_walk.
        int r = Kova::Rand(2);
        if (mZombieType == ZOMBIE_PEASHOOTER_HEAD || mZombieType == ZOMBIE_FLAG)
            r = 0;
        if (r == 0 && body->TrackExists(TrackId("anim_walk2")))
            track = "anim_walk2";
        else if (body->TrackExists(TrackId("anim_walk")))
            track = "anim_walk";
    }
    if (track != nullptr)
        PlayZombieReanim(TrackId(track), REANIM_LOOP, blendFrames, 0);
}

// Shared by UpdateZombieWalking and ZombieTargetLeadX, so a zombie that stands still is also aimed
// at as standing still. A new phase in which the zombie stays in place belongs in the switch.
bool Zombie::ZombieNotWalking()
{
    if (mIsEating || IsImmobilizied())
        return true;
    switch (mZombiePhase) {
    case ZPHASE_JACK_POP:
    case ZPHASE_PAPER_GASP:
    case ZPHASE_DIGGER_DRILL:
    case ZPHASE_DIGGER_AXE_LOST:
    case ZPHASE_DIGGER_LANDING:
    case ZPHASE_DIGGER_DIZZY:
    case ZPHASE_DANCER_POINT:
    case ZPHASE_DANCER_POINT_AGAIN:
    case ZPHASE_DANCER_SUMMONED:
    case ZPHASE_DANCER_RAISE_START:
    case ZPHASE_DANCER_RAISE:
    case ZPHASE_DANCER_RAISE_LATE:
    case ZPHASE_BACKUP_RISE:
    case ZPHASE_CATAPULT_SHOOT:
    case ZPHASE_CATAPULT_RELOAD:
    case ZPHASE_GARGANTUAR_THROW:
    case ZPHASE_GARGANTUAR_SMASH:
    case ZPHASE_IMP_THROWN:
    case ZPHASE_IMP_LANDING:
    case ZPHASE_LADDER_PLACE:
        return true;
    default:
        break;
    }
    if (mZombieHeight == ZHEIGHT_IN_CHIMNEY || mZombieHeight == ZHEIGHT_BUNGEE_HELD ||
        mZombieHeight == ZHEIGHT_FISHGRAVE || mZombieType == ZOMBIE_BUNGEE ||
        mZombieType == ZOMBIE_BOSS)
        return true;
    // The troupe stops together.
    return AnyTroupeMember([](const Zombie& z) { return z.mIsEating || z.IsImmobilizied(); });
}

// Changes mPosX only. The house lies to the left, so a normal walk subtracts the distance and a
// backward walk adds it.
void Zombie::UpdateZombieWalking()
{
    if (ZombieNotWalking())
        return;
    Reanimation* body = BodyReanim();
    // A chilled zombie covers 0.4 of the distance: with mVelX 0.5 that is 0.2 pixels a frame.
    const float chill = IsMovingAtChilledSpeed() ? 0.4f : 1.0f;
    const bool backwards = IsWalkingBackwards();
    if (body == nullptr) {
        // Frame-based walk: the feet push on some frames only.
        const bool everyFrame =
            mZombiePhase == ZPHASE_POLE_JUMP || mZombiePhase == ZPHASE_DIGGER_DIG ||
            IsDancer(mZombieType) || mZombieType == ZOMBIE_BOBSLED_TEAM ||
            mZombieType == ZOMBIE_POGO || mZombieType == ZOMBIE_DOLPHIN_RIDER ||
            mZombieType == ZOMBIE_BALLOON || (mZombieType == ZOMBIE_SNORKEL && mInPool);
        // Types outside the list move on frames 0 to 2 and 6 to 8 and stand still on the others.
        if (everyFrame || (mFrame >= 0 && mFrame <= 2) || (mFrame >= 6 && mFrame <= 8)) {
            const float d = Adaptive(mApp, mVelX * chill);
            mPosX += backwards ? d : -d;
        }
        return;
    }
    // The order of these tests decides which speed wins. The first group is slowed by chill and
    // the second is not. The ground track case applies neither chill nor Adaptive itself: its
    // distance is what the animation gives, times the zombie's scale.
    float d;
    if (IsBouncingPogo() || mZombiePhase == ZPHASE_BALLOON_FLY ||
        mZombiePhase == ZPHASE_DOLPHIN_RIDE || mZombiePhase == ZPHASE_SNORKEL_SWIM ||
        mZombieType == ZOMBIE_CATAPULT)
        d = Adaptive(mApp, mVelX * chill);
    else if (mZombieType == ZOMBIE_FROSTCART || mZombiePhase == ZPHASE_DIGGER_DIG ||
             mZombiePhase == ZPHASE_DOLPHIN_JUMP || IsBobsledTeamWithSled() ||
             mZombiePhase == ZPHASE_POLE_JUMP || mZombiePhase == ZPHASE_SNORKEL_INTO_POOL)
        d = Adaptive(mApp, mVelX);
    else if (mHasGroundTrack)
        d = body->GetTrackVelocity(TrackId("_ground")) * mScaleZombie;
    else
        // Every other path scales by the step's frame count; the plain walk must too, or a
        // zombie walks a third of its speed at the adaptive rate.
        d = Adaptive(mApp, mVelX * chill);
    if (backwards || mZombiePhase == ZPHASE_DANCER_MOONWALK)
        mPosX += d;
    else
        mPosX -= d;

    // Only the foot dust follows, which is left out for a zombie walking into the house.
    if (mFromWave == kFromWaveIntoHouse || mApp == nullptr)
        return;
    const bool football = mZombieType == ZOMBIE_FOOTBALL;
    const bool vaulter = mZombieType == ZOMBIE_POLE_VAULTING && mZombiePhase == ZPHASE_POLE_RUN;
    if (!football && !vaulter)
        return;
    float dx = 0, dy = 0;
    // Two moments of the animation raise a puff of dust, each at its own offset. On other updates
    // nothing is added.
    if (body->ShouldTriggerTimedEvent(football ? 0.03f : 0.16f)) {
        dx = Kova::Scale(81.0f);
        dy = Kova::Scale(106.0f);
    } else if (body->ShouldTriggerTimedEvent(football ? 0.61f : 0.67f)) {
        dx = Kova::Scale(87.0f);
        dy = Kova::Scale(110.0f);
    } else {
        return;
    }
    int x = int(dx);
    if (football && backwards)
        x = int(dx + mScaleZombie * -80);
    mApp->AddZelParticle(float(mX + x), float(mY + int(dy)), mRenderOrder - 1, PARTICLE_DUST_FOOT);
}

// Walks first, then crushes, then drifts towards the row line. The y part is left alone while the
// height state is anything but normal, as when climbing, falling or entering the pool.
void Zombie::UpdateZombiePosition()
{
    if (mZombieType == ZOMBIE_BUNGEE || mZombieType == ZOMBIE_BOSS || mZombiePhase == ZPHASE_RISE ||
        mZombieHeight == ZHEIGHT_FISHGRAVE)
        return;
    UpdateZombieWalking();
    CheckForZombieStep();
    if (mBlowingAway) {
        mPosX += Adaptive(mApp, 10.0f);
        // The return matters: a zombie that has just died must not be moved any further.
        if (mX > 850) {
            DieWithLoot();
            return;
        }
    }
    if (mZombieHeight != ZHEIGHT_NORMAL)
        return;
    const float target = GetPosYBasedOnRow(mRow);
    const float step = Adaptive(mApp, 1.0f);
    // Clamped to the target so the zombie does not jitter around the line: from 100.4 towards 101
    // with a step of 1 it lands on 101, not 101.4.
    if (mPosY < target)
        mPosY = std::min(mPosY + step, target);
    else if (mPosY > target)
        mPosY = std::max(mPosY - step, target);
}

// The two vehicles crush what they drive over for as long as their tires hold.
void Zombie::CheckForZombieStep()
{
    if ((mZombieType == ZOMBIE_FROSTCART || mZombieType == ZOMBIE_CATAPULT) && !mFlatTires)
        CheckSquish(ZOMBIE_ATTACK_CRUSH);
}

// Starts the change between land and water, and UpdateZombiePool then carries it out. The early
// return leaves a zombie alone while such a change is running, so it cannot start twice.
void Zombie::CheckForPool()
{
    if (mBoard == nullptr || !ZombieTypeCanGoInPool(mZombieType) || IsFlying() ||
        mZombieType == ZOMBIE_DOLPHIN_RIDER || mZombieType == ZOMBIE_SNORKEL ||
        mZombieHeight == ZHEIGHT_INTO_POOL || mZombieHeight == ZHEIGHT_OUT_OF_POOL)
        return;
    // Both probes must be over water. With mX 400 they are at 475 and 445, so a zombie walking
    // left goes in once the rear probe is over the pool and comes out as soon as the front one has
    // passed it.
    const bool water = mBoard->IsPoolSquare(mBoard->PixelToGridX(mX + 75, mY), mRow) &&
                       mBoard->IsPoolSquare(mBoard->PixelToGridX(mX + 45, mY), mRow) && mX < 800;
    if (!mInPool && water) {
        if (mBoard->mIceTrapCounter < 1) {
            mZombieHeight = ZHEIGHT_INTO_POOL;
            mInPool = true;
            PoolSplash(true);
        } else {
            // On a frozen pool the zombie is held for the time the ice has left. mInPool stays
            // false, so the entry is tried again on a later call.
            mIceTrapCounter = mBoard->mIceTrapCounter;
            ApplyChill(true);
        }
    } else if (mInPool && !water) {
        // The height is set before StartWalkAnim so that it picks a walk and not the swim. mInPool
        // stays true until UpdateZombiePool has brought the zombie up to 0.
        mZombieHeight = ZHEIGHT_OUT_OF_POOL;
        StartWalkAnim(0);
        PoolSplash(false);
    }
}

// Moves the altitude for the state set by CheckForPool or DragUnder, and returns to normal height
// when the end of the move is reached.
void Zombie::UpdateZombiePool()
{
    const float a = float(AdaptiveSteps(mApp));
    switch (mZombieHeight) {
    case ZHEIGHT_OUT_OF_POOL:
        mAltitude += mZombieType == ZOMBIE_SNORKEL ? 2 * a : a;
        if (Reanimation* body = BodyReanim())
            if (body->TrackExists(TrackId("zombie_whitewater")))
                ReanimShowPrefix("zombie_whitewater", -1);
        if (mAltitude >= 0) {
            mAltitude = 0;
            mZombieHeight = ZHEIGHT_NORMAL;
            mInPool = false;
        }
        break;
    case ZHEIGHT_INTO_POOL: {
        mAltitude -= a;
        // Depth follows the zombie's size, cut to whole pixels: scale 1 gives -40 and scale 0.5
        // gives -20.
        const float floor = float(int(-40 * mScaleZombie));
        if (mAltitude <= floor) {
            mAltitude = floor;
            // Normal height has to come before StartWalkAnim, which refuses the swim while the
            // zombie is still on its way in.
            mZombieHeight = ZHEIGHT_NORMAL;
            StartWalkAnim(0);
        }
        break;
    }
    // Sinks with no floor, and the state does not end here.
    case ZHEIGHT_DRAGGED_UNDER:
        mAltitude -= a;
        break;
    default:
        break;
    }
}

// Starts a climb or descent only from normal height, so one move finishes before the next begins.
// UpdateZombieHighGround does the moving.
void Zombie::CheckForHighGround()
{
    if (mZombieHeight != ZHEIGHT_NORMAL || mZombieType == ZOMBIE_BUNGEE)
        return;
    const bool high = IsOnHighGround();
    if (!mOnHighGround && high) {
        mZombieHeight = ZHEIGHT_UP_TO_HIGH_GROUND;
        // Set at the start of the climb but cleared only at the end of the descent, so the flag
        // covers both slopes.
        mOnHighGround = true;
    } else if (mOnHighGround && !high) {
        mZombieHeight = ZHEIGHT_DOWN_FROM_HIGH_GROUND;
    }
}

void Zombie::UpdateZombieHighGround()
{
    if (mZombieType == ZOMBIE_POGO)
        return;
    const float a = float(AdaptiveSteps(mApp));
    if (mZombieHeight == ZHEIGHT_UP_TO_HIGH_GROUND) {
        mAltitude += a;
        // Clamped, since a long update can step past the top: from 29 with a step of 3 the
        // altitude becomes 30, not 32.
        if (mAltitude >= kHighGroundHeight) {
            mAltitude = kHighGroundHeight;
            mZombieHeight = ZHEIGHT_NORMAL;
        }
    } else if (mZombieHeight == ZHEIGHT_DOWN_FROM_HIGH_GROUND) {
        mAltitude -= a;
        if (mAltitude <= 0) {
            mAltitude = 0;
            mZombieHeight = ZHEIGHT_NORMAL;
            mOnHighGround = false;
        }
    }
}

// Lowers the zombie until it meets the ground under it, which is 30 on high ground and 0
// elsewhere. A zombie in the pole run phase falls twice as fast.
void Zombie::UpdateZombieFalling()
{
    const float a = float(AdaptiveSteps(mApp));
    mAltitude -= mZombiePhase == ZPHASE_POLE_RUN ? 2 * a : a;
    const float ground = mOnHighGround ? kHighGroundHeight : 0;
    if (mAltitude <= ground) {
        mAltitude = ground;
        mZombieHeight = ZHEIGHT_NORMAL;
    }
}

void Zombie::UpdateZombieChimney()
{
    if (mBoard == nullptr || mBoard->mCutScene == nullptr ||
        (mBoard->mBackground != BACKGROUND_5_ROOF && mBoard->mBackground != BACKGROUND_6_BOSS))
        return;
    // Taken straight from the cutscene clock and not added up, so it stays in step with the scene:
    // 200 at clock 4000 down to 0 at 5000.
    mAltitude = float(ZelAnimateCurve(4000, 5000, mBoard->mCutScene->mClock, 200, 0, CURVE_QUAD));
}

// Row and draw order change together here. Setting mRow alone would leave the zombie drawn among
// those of its old row.
void Zombie::SetRow(int row)
{
    mRow = row;
    mRenderOrder = Board::MakeRenderOrder(RENDER_LAYER_ZOMBIE, row, 4);
}

// Places the zombie below the surface and starts the rise, which UpdateZombieRiseFromGrave then
// drives through mPhaseCounter.
void Zombie::RiseFromGrave(int col, int row)
{
    if (mBoard == nullptr)
        return;
    mPosX = float(mBoard->GridToPixelX(col, mRow) - 25);
    mPosY = GetPosYBasedOnRow(row);
    SetRow(row);
    // The whole-pixel position is refreshed at once because PoolSplash below places its effects by
    // mX and mY.
    mX = int(mPosX);
    mY = int(mPosY);
    mZombiePhase = ZPHASE_RISE;
    // The rise itself takes the last 50 counts, so on land 100 counts pass first, while the pool
    // case below starts at 50 and rises immediately.
    mPhaseCounter = 150;
    mAltitude = -200;
    // The test is on the stage and not on the row, so on a pool stage a rise in any row takes the
    // water path.
    if (!mBoard->StageHasPool()) {
        const bool whack = mApp != nullptr && mApp->IsWhackAZombieLevel();
        const int y = int(mPosY) + 110 - (IsOnHighGround() ? 30 : 0);
        if (mApp != nullptr)
            mApp->AddZelParticle(float(int(mPosX) + 60), float(y),
                                 Board::MakeRenderOrder(RENDER_LAYER_ROW_EFFECT, row, 0),
                                 whack ? PARTICLE_WHACK_A_ZOMBIE_RISE : PARTICLE_ZOMBIE_RISE);
        PlayObjectFoley(whack ? FOLEY_DIRT_RISE : FOLEY_GRAVESTONE_RUMBLE);
        return;
    }
    // mInPool and the normal height must both be set before StartWalkAnim, or it would choose a
    // walk over the swim.
    mInPool = true;
    mPhaseCounter = 50;
    mAltitude = -150;
    mZombieHeight = ZHEIGHT_NORMAL;
    StartWalkAnim(0);
    // Changed only for the time of the rise. UpdateZombieRiseFromGrave sets the same four tracks
    // back, so the two lists must match.
    for (const char* track :
         {"zombie_duckytube", "zombie_whitewater", "zombie_outerarm_hand", "zombie_innerarm3"})
        ReanimIgnoreClipRect(TrackId(track), false);
    Reanimation* body = BodyReanim();
    if (mApp != nullptr && body != nullptr) {
        ZelParticleSystem* weed =
            mApp->AddZelParticle(0, 0, mRenderOrder + 1, PARTICLE_ZOMBIE_SEAWEED);
        OverrideParticleScale(weed);
        const char* track = mZombieType == ZOMBIE_CONEHEAD     ? "anim_cone"
                            : mZombieType == ZOMBIE_BUCKETHEAD ? "anim_bucket"
                                                               : "anim_head1";
        const float dx =
            mZombieType == ZOMBIE_CONEHEAD || mZombieType == ZOMBIE_BUCKETHEAD ? 37 : 30;
        // If the seaweed cannot be attached to the head or hat it is ended here, as it would
        // otherwise stay behind at 0, 0.
        if (weed != nullptr && body->AttachParticleToTrack(TrackId(track), weed, Kova::Scale(dx),
                                                           Kova::Scale(20.0f)) == nullptr)
            weed->ParticleSystemDie();
    }
    PoolSplash(false);
}

// Derives the altitude from the counter on each call. At count 25 a land zombie is halfway, at
// -100, and a pool zombie of scale 1 is at -95. The pool end of -40 times scale matches the
// swimming depth in UpdateZombiePool.
void Zombie::UpdateZombieRiseFromGrave()
{
    if (mInPool)
        mAltitude =
            float(ZelAnimateCurve(50, 0, mPhaseCounter, -150, -40, CURVE_LINEAR)) * mScaleZombie;
    else
        mAltitude = float(ZelAnimateCurve(50, 0, mPhaseCounter, -200, 0, CURVE_LINEAR));
    if (mPhaseCounter > 0)
        return;
    mZombiePhase = ZPHASE_NORMAL;
    // The curve ends at 0, so a zombie on high ground is lifted to its proper altitude here.
    if (IsOnHighGround())
        mAltitude = kHighGroundHeight;
    if (mInPool)
        for (const char* track :
             {"zombie_duckytube", "zombie_whitewater", "zombie_outerarm_hand", "zombie_innerarm3"})
            ReanimIgnoreClipRect(TrackId(track), true);
}

// Ends the walk at either side. A zombie walking backwards is checked against the right edge only
// and can never reach the house.
void Zombie::CheckForBoardEdge()
{
    if (mZombieType == ZOMBIE_BOSS || mZombieHeight == ZHEIGHT_FISHGRAVE)
        return;
    if (IsWalkingBackwards()) {
        if (mPosX > 900)
            DieNoLoot();
        return;
    }
    const int houseLine = mZombieType == ZOMBIE_POLE_VAULTING ? 64 : 72;
    if (mX <= houseLine && mHasHead) {
        // In these levels a zombie at the house line is just removed, without loot, and ReachHouse
        // is not called.
        if (mApp != nullptr && mApp->IsIZombieLevel())
            DieNoLoot();
        else
            ReachHouse();
        return;
    }
    // A headless zombie cannot enter the house and is finished off 70 pixels earlier: at 142, or
    // 134 for the pole vaulter.
    if (!mHasHead && mX <= houseLine + 70)
        TakeDamage(1800, DAMAGE_SKIP_SHIELD | DAMAGE_SILENT, false);
}

// The flag changes only the sound, as the splash and the drops look the same both ways. Position
// comes from mX and mY, so these must be up to date.
void Zombie::PoolSplash(bool entering)
{
    int dx = 23, dy = 78;
    if (mZombiePhase == ZPHASE_SNORKEL_SWIM) {
        dx = -14;
        dy = 70;
    }
    if (Reanimation* splash =
            AddObjectReanimation(float(mX + dx), float(mY + dy), mRenderOrder + 1, 32, true))
        splash->OverrideScale(0.8f, 0.8f);
    // The drops are placed relative to the splash: by default at 23 + 37 = 60 across and 78 + 42 =
    // 120 down from the zombie.
    if (mApp != nullptr && mApp->mEffectSystem != nullptr)
        mApp->AddZelParticle(float(mX + dx + 37), float(mY + dy + 42), mRenderOrder + 1,
                             PARTICLE_PLANTING_POOL);
    PlayObjectFoley(entering ? FOLEY_SPLASH : FOLEY_PLANT_WATER);
}

// Only sets the state. UpdateZombiePool does the sinking on later updates.
void Zombie::DragUnder()
{
    mZombieHeight = ZHEIGHT_DRAGGED_UNDER;
    StopEating();
    ReanimReenableClipping();
}

// Prepares the zombie for its way in, after which UpdateZombieWalkingIntoHouse or
// UpdateZombieChimney moves it.
void Zombie::WalkIntoHouse()
{
    AttachmentDetachCrossFadeParticleType(mAttachmentID, PARTICLE_FROSTCART_SMOKE, nullptr);
    // This mark also tells UpdateZombieWalking to leave out the foot dust.
    mFromWave = kFromWaveIntoHouse;
    ReanimReenableClipping();
    if (mZombiePhase == ZPHASE_POLE_RUN) {
        mZombiePhase = ZPHASE_POLE_WALK;
        StartWalkAnim(0);
    }
    if (mBoard == nullptr)
        return;
    // The ranges below work on the numeric values, so they depend on the order of the background
    // enum.
    const int background = int(mBoard->mBackground);
    if (background >= 0 && background <= 3) {
        // Draw order is fixed to row 2 whichever row the zombie came from, and mRow itself keeps
        // its value.
        mRenderOrder = Board::MakeRenderOrder(RENDER_LAYER_ZOMBIE, 2, 100);
        mBoard->mDoziMowers.DataArrayFreeAll();
        if (background >= 2)
            mPosX -= mZombieType == ZOMBIE_FOOTBALL ? 10 : 80;
    } else if (background == 4 || background == 5) {
        mPosX = -180;
        mPosY = 250;
        // This height makes ZombieNotWalking true, so the zombie stops moving sideways and only
        // its altitude changes, in UpdateZombieChimney.
        mZombieHeight = ZHEIGHT_IN_CHIMNEY;
        mRenderOrder = Board::MakeRenderOrder(RENDER_LAYER_FLOOR_ITEM, 0, 2);
        if (IsGargantuarType(mZombieType))
            mPosY += 5;
        else if (mZombieType == ZOMBIE_FOOTBALL)
            mPosX -= 14;
        else if (mZombieType == ZOMBIE_FROSTCART)
            mPosX -= 28;
        mPosX += float(Kova::BOARD_EXTRA_ROOM);
        Reanimation* body = BodyReanim();
        if (body != nullptr && body->TrackExists(TrackId("anim_idle")) &&
            mZombieType != ZOMBIE_POLE_VAULTING)
            PlayZombieReanim(TrackId("anim_idle"), REANIM_LOOP, 0, 15);
    }
}

// Walks on while shifting y to the door, whatever row the zombie came from.
void Zombie::UpdateZombieWalkingIntoHouse()
{
    if (mZombieType == ZOMBIE_BUNGEE || mZombieType == ZOMBIE_BOSS || mZombiePhase == ZPHASE_RISE ||
        mZombieHeight == ZHEIGHT_FISHGRAVE)
        return;
    // Each pass is a full walk and y step, so a type with 4 passes covers four times the ground in
    // one update.
    int passes = 1;
    if (mZombieType == ZOMBIE_NORMAL || mZombieType == ZOMBIE_CONEHEAD ||
        mZombieType == ZOMBIE_BUCKETHEAD)
        passes = 2;
    else if (mZombieType == ZOMBIE_FROSTCART || mZombieType == ZOMBIE_GARGANTUAR)
        passes = 4;
    // The line to reach in y, moved by type: 320 for the gargantuar types and 305 for the football
    // zombie.
    float door = 290;
    if (IsGargantuarType(mZombieType))
        door += 30;
    if (mZombiePhase == ZPHASE_POLE_RUN)
        door += 35;
    if (mZombieType == ZOMBIE_FROSTCART || mZombieType == ZOMBIE_FOOTBALL)
        door += 15;
    const float step =
        mZombieType == ZOMBIE_FOOTBALL && mRow <= 1 ? Adaptive(mApp, 2.0f) : Adaptive(mApp, 1.0f);
    for (int i = 0; i < passes; ++i) {
        UpdateZombieWalking();
        // Skips only the y shift. The remaining passes still walk.
        if (mZombieHeight != ZHEIGHT_NORMAL)
            continue;
        if (mPosY < door)
            mPosY = std::min(mPosY + step, door);
        else if (mPosY > door)
            mPosY = std::max(mPosY - step, door);
    }
}

// Estimates the middle of the zombie after the given time, from mVelX and not from the ground
// track. With mPosX 400, a rect at 20 of width 40, speed 0.5 and time 60, the middle is 440 and
// the result 410. Chilled, the speed is 0.2 and the result 428.
float Zombie::ZombieTargetLeadX(float time)
{
    float v = mVelX;
    if (mChilledCounter > 0)
        v *= 0.4f;
    if (IsWalkingBackwards())
        v = -v;
    if (ZombieNotWalking())
        v = 0;
    const int left = int(mPosX) + mZombieRect.mX;
    return float(left + mZombieRect.mWidth / 2) - v * time;
}
