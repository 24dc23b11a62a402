// A zombie's animation: the body's overlay matrix and time advance after each frame, the
// frame counter with its chewing rhythm each step, the yucky-face episode after garlic, and the
// board position of a body track.
#include "framework/util/MTRand.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelRandom.h"
#include "game/objects/ObjectEffects.h"
#include "game/res/Resources.h"
#include "game/zombies/Zombie.h"

namespace {

// Two points in the eating animation, as fractions of one pass, at which a bite lands. Animate
// joins the two tests with an or, so a type with equal values, such as 0.42 and 0.42, bites once a
// pass.
struct ChewTimes {
    float mFirst;
    float mSecond;
};

ChewTimes ChewTimesOf(ZombieType type)
{
    switch (type) {
    case ZOMBIE_POLE_VAULTING:
        return {0.38f, 0.8f};
    case ZOMBIE_NEWSPAPER:
    case ZOMBIE_LADDER:
        return {0.42f, 0.42f};
    case ZOMBIE_JACK_IN_THE_BOX:
        return {0.53f, 0.53f};
    case ZOMBIE_BOBSLED_TEAM:
        return {0.33f, 0.83f};
    case ZOMBIE_IMP:
        return {0.33f, 0.79f};
    default:
        return {0.14f, 0.68f};
    }
}

} // namespace

// Rebuilds the body's overlay matrix from the current draw position, then advances the body's
// time. With frames at 0 or a dead body nothing changes, so the old matrix stays.
void Zombie::UpdateReanim(int frames)
{
    Reanimation* body = BodyReanim();
    if (frames == 0 || body == nullptr || body->mDead)
        return;
    if (mZombieType == ZOMBIE_CATAPULT) {
        const char* pole = TrackId("zombie_catapult_pole");
        if (GetBodyDamageIndex() == 2 || mZombiePhase == ZPHASE_DYING) {
            const bool withBall =
                body->GetImageOverride(pole) == Kova::IMAGE_REANIM_ZOMBIE_CATAPULT_POLE_WITHBALL &&
                mSummonCounter != 0;
            body->SetImageOverride(
                pole, withBall ? Kova::IMAGE_REANIM_ZOMBIE_CATAPULT_POLE_DAMAGE_WITHBALL
                               : Kova::IMAGE_REANIM_ZOMBIE_CATAPULT_POLE_DAMAGE);
        } else if (mSummonCounter == 0) {
            body->SetImageOverride(pole, Kova::IMAGE_REANIM_ZOMBIE_CATAPULT_POLE);
        }
    }
    ZombieDrawPosition pos;
    GetDrawPos(pos);
    float x = pos.mImageOffsetX + 15;
    float y = pos.mImageOffsetY + pos.mBodyY - 28 + 20;
    const float s = mScaleZombie;
    // The two vehicles shake. While dying the swing grows from 0 to 1 as the animation goes from
    // 0.7 to its end; below 200 health it is up to 1 either way. Since x and y are computed afresh
    // in each call, the jitter does not add up into drift.
    if ((mZombieType == ZOMBIE_FROSTCART || mZombieType == ZOMBIE_CATAPULT) &&
        mZombiePhase != ZPHASE_BURNT) {
        if (mZombiePhase == ZPHASE_DYING) {
            const float m =
                ZelAnimateCurveFloatTime(0.7f, 1.0f, body->mAnimTime, 0, 1.0f, CURVE_INV_QUAD);
            x += RandRangeFloat(-m, m);
            y += RandRangeFloat(-m, m);
        } else if (mBodyHealth < 200) {
            x += RandRangeFloat(-1, 1);
            y += RandRangeFloat(-1, 1);
        }
    }
    if (mZombieType == ZOMBIE_FOOTBALL && s < 1.0f)
        y += 20 - 20 * s;
    bool mirrored = IsWalkingBackwards();
    // For the dancers, facing comes from the moonwalk phase instead of IsWalkingBackwards, and
    // mind control flips it. A dancer that stops to eat during the moonwalk turns to face forward.
    if (mZombieType == ZOMBIE_DANCING || mZombieType == ZOMBIE_BACKUP_DANCER) {
        mirrored = mZombiePhase == ZPHASE_DANCER_MOONWALK && !mIsEating;
        if (mMindControlled)
            mirrored = !mirrored;
    }
    // A negative m00 draws the image to the left of its origin, so the origin moves right by 90 *
    // s. The point at 45 then lands in the same place either way: 45s without the mirror, 90s -
    // 45s with it.
    if (mirrored)
        x += 90 * s;
    Kova::KovaTransform2D& overlay = body->mOverlayMatrix;
    overlay.m00 = mirrored ? -s : s;
    overlay.m01 = 0;
    overlay.m10 = 0;
    overlay.m11 = s;
    overlay.m20 = 0;
    overlay.m21 = 0;
    overlay.m22 = 1;
    // Scaling keeps the point (30, 120) fixed, so a small or large zombie does not slide off its
    // spot. At s = 0.5 the offsets are 15 and 60, and 15 + 30 * 0.5 is 30 again.
    overlay.m02 = Kova::Scale(x + 30 - 30 * s);
    overlay.m12 = Kova::Scale(y + 120 - 120 * s);

    // While this ID still finds an animation, its attachment matrix moves the body on top of the
    // placement above. Its offset is scaled first: at s = 0.5 a shift of 40 moves the body by 20.
    if (Reanimation* mowed = ObjectReanimationTryToGet(mMoweredReanimID)) {
        mowed->Update(1);
        Kova::KovaTransform2D t;
        mowed->GetAttachmentOverlayMatrix(0, t);
        t.m00 *= overlay.m00;
        t.m10 *= overlay.m00;
        t.m01 *= overlay.m11;
        t.m11 *= overlay.m11;
        t.m02 = t.m02 * overlay.m00 + overlay.m02;
        t.m12 = t.m12 * overlay.m11 + overlay.m12;
        overlay = t;
    }
    body->Update(frames);
    body->PropogateColorToAttachments();
}

void Zombie::Animate()
{
    mPrevFrame = mFrame;
    switch (mZombiePhase) {
    case ZPHASE_JACK_POP:
    case ZPHASE_PAPER_GASP:
    case ZPHASE_DIGGER_DRILL:
    case ZPHASE_DIGGER_AXE_LOST:
    case ZPHASE_DIGGER_LANDING:
    case ZPHASE_DIGGER_DIZZY:
        return;
    default:
        break;
    }
    // This return and the one for the held phases come before the counters, so the yucky-face
    // episode pauses as well.
    if (IsImmobilizied())
        return;
    const int n = mApp != nullptr ? mApp->GetAdaptiveFrames(1) : 1;
    mAnimCounter += n;
    if (mYuckyFace)
        UpdateYuckyFace();
    if (!mIsEating || !mHasHead) {
        // Guards the division below as well as stopping the frame counter.
        if (mAnimTicksPerFrame < 1)
            return;
        if (mAnimCounter >= mAnimTicksPerFrame * mAnimFrames)
            mAnimCounter = 0;
        mFrame = mAnimCounter / mAnimTicksPerFrame;
        return;
    }
    // A chilled zombie holds each chewing frame twice as long. The counter wraps to k, not 0: with
    // k = 6 and 8 frames, 48 becomes 6 and mFrame restarts at 1.
    const int k = mChilledCounter > 0 ? 12 : 6;
    if (mAnimCounter >= k * mAnimFrames)
        mAnimCounter = k;
    mFrame = mAnimCounter / k;
    Reanimation* body = BodyReanim();
    if (body == nullptr)
        return;
    const ChewTimes times = ChewTimesOf(mZombieType);
    if (body->ShouldTriggerTimedEvent(times.mFirst) ||
        body->ShouldTriggerTimedEvent(times.mSecond)) {
        AnimateChewSound();
        AnimateChewEffect();
    }
}

// Runs the episode on one counter: the face shows at about 70, the zombie walks off into another
// row at about 170, and the state is cleared after about 270. The adaptive frame rate shifts the
// marks by one.
void Zombie::UpdateYuckyFace()
{
    const bool adaptive = mApp != nullptr && mApp->UseAdaptiveFrameRate();
    const int n = mApp != nullptr ? mApp->GetAdaptiveFrames(1) : 1;
    mYuckyFaceCounter += n;
    const int show = adaptive ? 69 : 70;
    const int skipLow = adaptive ? 21 : 20;
    const int walkOff = adaptive ? 169 : 170;
    const int end = adaptive ? 269 : 270;
    auto yuck = [&] {
        int onScreen = 0;
        if (mBoard != nullptr) {
            Zombie* other = nullptr;
            while (mBoard->IterateZombies(other))
                onScreen += other->mX < Kova::PC_BOARD_WIDTH ? 1 : 0;
        }
        // The sound thins out in a crowd: certain with up to 5 zombies on screen, half the time
        // with 6 to 10, silent from 11. A headless zombie makes none.
        if (mHasHead && (onScreen < 6 || (onScreen < 11 && Kova::Rand(2) == 0)))
            PlayObjectFoley(FOLEY_YUCK);
    };
    const bool hasFace = mBoard != nullptr && HasYuckyFaceImage();
    // Without a face image the waiting is skipped by jumping to the walk-off mark. At 170 the row
    // change below follows in this same call; at the adaptive 169 it waits for the next one.
    if (mYuckyFaceCounter > skipLow && mYuckyFaceCounter < walkOff && !hasFace) {
        StopEating();
        mYuckyFaceCounter = walkOff;
        yuck();
    }
    if (mYuckyFaceCounter > end) {
        ShowYuckyFace(false);
        mYuckyFace = false;
        mYuckyFaceCounter = 0;
        return;
    }
    // The window is as wide as the step n, so a counter that moves by n lands in it once. With n =
    // 3 and show = 69 it accepts 69, 70 and 71. The walk-off test below works the same way.
    if (mYuckyFaceCounter >= show && mYuckyFaceCounter < show + n) {
        StopEating();
        ShowYuckyFace(true);
        yuck();
    }
    if (mYuckyFaceCounter > 169 && mYuckyFaceCounter < 170 + n) {
        StartWalkAnim(20);
        if (mBoard == nullptr)
            return;
        const bool pool = mBoard->mPlantRow[mRow] == PLANTROW_POOL;
        // A row fits only if it is of the same kind: pool zombies stay in pool rows and the others
        // stay out of them. With no fitting neighbour the zombie keeps its row.
        auto fits = [&](int row) {
            return row >= 0 && row < kMaxGridSizeY && mBoard->RowCanHaveZombies(row) &&
                   (mBoard->mPlantRow[row] == PLANTROW_POOL) == pool;
        };
        const bool up = fits(mRow - 1);
        const bool down = fits(mRow + 1);
        if (up && down)
            SetRow(Kova::Rand(2) == 0 ? mRow + 1 : mRow - 1);
        else if (up)
            SetRow(mRow - 1);
        else if (down)
            SetRow(mRow + 1);
    }
}

// Gives the track's place on the board, or the zombie's own position when it has no body
// animation, so the outputs are set in both cases.
void Zombie::GetTrackPosition(const char* track, float& x, float& y)
{
    Reanimation* body = BodyReanim();
    if (body == nullptr) {
        x = mPosX;
        y = mPosY;
        return;
    }
    Kova::KovaTransform2D matrix;
    body->GetTrackMatrix(body->FindTrackIndex(track), matrix);
    x = Kova::Inverse(matrix.m02) + mPosX;
    y = Kova::Inverse(matrix.m12) + mPosY;
}
