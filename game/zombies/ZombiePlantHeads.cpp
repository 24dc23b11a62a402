// The zombies that wear a plant for a head and use it: the pea heads shoot, the squash head
// leaps off onto the cell, the jalapeno head burns its row.
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/Attachment.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelFoley.h"
#include "game/objects/ObjectEffects.h"
#include "game/objects/Plant.h"
#include "game/objects/Projectile.h"
#include "game/zombies/Zombie.h"

namespace {

// Drives the plant heads from mPhaseCounter, which Zombie::Update counts down, and from
// mZombiePhase for the squash. The pea and gatling heads start a shooting clip some steps ahead of
// the shot, take the muzzle point from the body's head track and refill the counter with
// kShotCycle. The squash goes through launch, rise, fall and done, moving a head animation that
// has been cut loose from the body. The jalapeno goes off when its counter reaches 0 and takes its
// own zombie with it.
constexpr int kShotCycle = 150;

// Where a pea leaves the head: the body's head track, in board units.
void MuzzlePosition(Zombie& zombie, float& x, float& y)
{
    // With no body animation this fixed offset is the whole answer. Otherwise the track's
    // translation is added, taken through Kova::Inverse because animations work in the scaled
    // units that PlaceHead converts into.
    x = zombie.mPosX - 4;
    y = zombie.mPosY + 20;
    Reanimation* body = zombie.BodyReanim();
    if (body == nullptr)
        return;
    ReanimatorTransform transform;
    body->GetCurrentTransform(body->FindTrackIndex(TrackId("anim_head1")), &transform);
    x += Kova::Inverse(transform.mTransX);
    y += Kova::Inverse(transform.mTransY);
}

void FireZombiePea(Zombie& zombie, float x, float y)
{
    PlayObjectFoley(FOLEY_THROW_VARIED);
    ProjectileType type = PROJECTILE_ZOMBIE_PEA;
    if (zombie.mMindControlled) {
        // A hypnotised head faces right.
        type = PROJECTILE_ZOMBIE_PEA_MIND_CONTROL;
        x += 90 * zombie.mScaleZombie;
    }
    Projectile* pea =
        zombie.mBoard->AddProjectile(int(x), int(y), zombie.mRenderOrder, zombie.mRow, type);
    if (pea != nullptr && type == PROJECTILE_ZOMBIE_PEA)
        pea->mMotionType = MOTION_BACKWARDS;
}

void PlayHead(Zombie& zombie, const char* track, int blendFrames, float rate)
{
    if (Reanimation* head = ObjectReanimationTryToGet(zombie.mSpecialHeadReanimID))
        head->PlayReanim(TrackId(track), REANIM_PLAY_ONCE_AND_HOLD, blendFrames, rate);
}

void PlaceHead(Zombie& zombie, float x, float y)
{
    if (Reanimation* head = ObjectReanimationTryToGet(zombie.mSpecialHeadReanimID))
        head->SetPosition(Kova::Scale(x), Kova::Scale(y));
}

} // namespace

// The cycle lasts 150 steps: the shooting clip starts 35 steps before the pea so that the head is
// in mid-shot when it leaves. The altitude is subtracted from y so that a raised zombie shoots
// from its raised head.
void Zombie::UpdateZombiePeaHead()
{
    if (!mHasHead)
        return;
    if (mPhaseCounter == 35) {
        PlayHead(*this, "anim_shooting", 20, 35);
    } else if (mPhaseCounter == 0) {
        PlayHead(*this, "anim_head_idle", 20, 15);
        float x, y;
        MuzzlePosition(*this, x, y);
        FireZombiePea(*this, x, y - mAltitude);
        mPhaseCounter = kShotCycle;
    }
}

// One cycle of 150 steps: the clip starts at 100, peas leave at 68, 51, 35 and 18, about 17 steps
// apart, and at 0 the head goes idle and the counter starts over.
void Zombie::UpdateZombieGatlingHead()
{
    if (!mHasHead)
        return;
    switch (mPhaseCounter) {
    case 100:
        PlayHead(*this, "anim_shooting", 20, 38);
        break;
    case 68:
    case 51:
    case 35:
    case 18: {
        float x, y;
        MuzzlePosition(*this, x, y);
        // A hypnotised gatling head still fires ordinary peas to the left.
        PlayObjectFoley(FOLEY_THROW_VARIED);
        if (Projectile* pea =
                mBoard->AddProjectile(int(x), int(y), mRenderOrder, mRow, PROJECTILE_ZOMBIE_PEA))
            pea->mMotionType = MOTION_BACKWARDS;
        break;
    }
    case 0:
        PlayHead(*this, "anim_head_idle", 20, 15);
        mPhaseCounter = kShotCycle;
        break;
    default:
        break;
    }
}

void Zombie::UpdateZombieSquashHead()
{
    const int cellX = mBoard->GridToPixelX(mBoard->PixelToGridXKeepOnBoard(mX, mY), mRow);
    switch (mZombiePhase) {
    case ZPHASE_SQUASH_PRE_LAUNCH: {
        if (!mHasHead || !mIsEating)
            return;
        StopEating();
        PlayZombieReanim(TrackId("anim_idle"), REANIM_LOOP, 20, 12);
        // From here the body counts as headless, so the drain in UpdatePlaying can already wear it
        // down while the squash is in the air.
        mHasHead = false;
        Reanimation* head = ObjectReanimationTryToGet(mSpecialHeadReanimID);
        if (head != nullptr) {
            head->PlayReanim(TrackId("anim_jumpup"), REANIM_PLAY_ONCE_AND_HOLD, 20, 24);
            head->mRenderOrder = mRenderOrder + 1;
            head->SetPosition(Kova::Scale(mPosX + 6), Kova::Scale(mPosY - 21));
            // The head must come off the body's track first, because from now on PlaceHead sets
            // its position by hand.
            if (Reanimation* body = BodyReanim(); body != nullptr && body->TrackCount() > 0)
                AttachmentDetach(body->mTrackInstances[body->FindTrackIndex(TrackId("anim_head1"))]
                                     .mAttachmentID);
            head->mOverlayMatrix.m00 = 0.75f;
            head->mOverlayMatrix.m01 = 0;
            head->mOverlayMatrix.m10 = 0;
            head->mOverlayMatrix.m11 = 0.75f;
        }
        mZombiePhase = ZPHASE_SQUASH_RISE;
        mPhaseCounter = 95;
        break;
    }
    case ZPHASE_SQUASH_RISE: {
        // The squash waits, glides over the cell and up, and hangs there.
        const int dx =
            ZelAnimateCurve(50, 20, mPhaseCounter, 0, int(float(cellX) - mPosX), CURVE_DOUBLE_S);
        const int dy = ZelAnimateCurve(50, 20, mPhaseCounter, 0, -20, CURVE_DOUBLE_S);
        // The glide ends where the fall begins: with mPosX 300 and cellX 280, dx ends at -20 and
        // the head at 286, which is cellX + 6.
        PlaceHead(*this, mPosX + 6 + float(dx), mPosY - 21 + float(dy));
        if (mPhaseCounter == 0) {
            PlayHead(*this, "anim_jumpdown", 0, 60);
            mZombiePhase = ZPHASE_SQUASH_FALL;
            mPhaseCounter = 10;
        }
        break;
    }
    case ZPHASE_SQUASH_FALL: {
        // The head drops from 20 above its launch height to 74 below it in ten steps. The squish
        // comes at counter 2, some four fifths of the way down, just before the thump at 0.
        const int dy = ZelAnimateCurve(10, 0, mPhaseCounter, -20, 74, CURVE_LINEAR);
        PlaceHead(*this, float(cellX + 6), mPosY - 21 + float(dy));
        if (mPhaseCounter == 2)
            SquishAllInSquare(mBoard->PixelToGridXKeepOnBoard(mX, mY), mRow, ZOMBIE_ATTACK_EAT);
        if (mPhaseCounter == 0) {
            mZombiePhase = ZPHASE_SQUASH_DONE;
            mPhaseCounter = 100;
            mBoard->ShakeBoard(1, 4);
            PlayObjectFoley(FOLEY_GARGANTUAR_THUMP);
        }
        break;
    }
    case ZPHASE_SQUASH_DONE:
        if (mPhaseCounter == 0) {
            if (Reanimation* head = ObjectReanimationTryToGet(mSpecialHeadReanimID))
                head->ReanimationDie();
            // The ID is cleared along with the animation so that later lookups don't use a dead
            // head. The body then goes through TakeDamage, past its shield, instead of being
            // removed directly.
            mSpecialHeadReanimID = 0;
            TakeDamage(1800, DAMAGE_SKIP_SHIELD | DAMAGE_SILENT, false);
        }
        break;
    default:
        break;
    }
}

// Waits for the counter to reach 0, then burns the row once, since DieNoLoot ends the zombie in
// the same call.
void Zombie::UpdateZombieJalapenoHead()
{
    if (!mHasHead || mPhaseCounter != 0)
        return;
    PlayObjectFoley(FOLEY_JALAPENO);
    PlayObjectFoley(FOLEY_JUICY);
    mBoard->DoFwoosh(mRow);
    mBoard->ShakeBoard(3, -4);
    Plant* plant = nullptr;
    // The null pointer starts the walk and then serves as its cursor. Plants in other rows and
    // those not on the ground are spared; the rest count as eaten.
    while (mBoard->IteratePlants(plant)) {
        if (plant->mRow != mRow || plant->NotOnGround())
            continue;
        ++mBoard->mPlantsEaten;
        plant->Die();
    }
    DieNoLoot();
}
