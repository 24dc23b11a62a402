// The pole vaulter, the newspaper zombie, the screen door and the ladder zombie, and the ladder
// climb any zombie makes where a ladder stands.
#include <algorithm>

#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelFoley.h"
#include "game/minigames/Challenge.h"
#include "game/objects/ObjectEffects.h"
#include "game/objects/Plant.h"
#include "game/res/Resources.h"
#include "game/zombies/Zombie.h"

namespace {

// Runs the zombies that carry something: a pole, a newspaper, a door or a ladder. The pole vaulter
// runs until a plant is in reach, then jumps it or climbs a ladder standing there, and lands
// walking. The ladder zombie places its ladder and goes straight into the shared climb, which
// raises mAltitude until the top or a missing ladder turns it into a fall. Phase changes that wait
// on a clip look at the body's loop count.
constexpr int kNewspaperCryLimit = 11;
constexpr float kVaultDistance = 150;
constexpr float kLadderTop = 90;
// Altitude on high ground includes the height of the ground itself, so the top of the ladder lies
// higher there.
constexpr float kLadderTopHighGround = 120;

const char* const kPolePrefixes[] = {"Zombie_polevaulter_innerarm", "Zombie_polevaulter_innerhand",
                                     "Zombie_polevaulter_pole"};
const char* const kNormalArmPrefixes[] = {"Zombie_outerarm_hand", "Zombie_outerarm_lower",
                                          "Zombie_outerarm_upper", "anim_innerarm"};
const char* const kDoorArmPrefixes[] = {"Zombie_outerarm_screendoor", "Zombie_innerarm_screendoor",
                                        "Zombie_innerarm_screendoor_hand"};

bool WallnutBowling(TurvApp* app) { return app != nullptr && app->IsWallnutBowlingLevel(); }

} // namespace

// The head is required for the run but not for the jump, so a vaulter that loses its head in the
// air still lands.
void Zombie::UpdateZombiePolevaulter()
{
    if (mBoard == nullptr)
        return;
    if (mZombiePhase == ZPHASE_POLE_RUN && mHasHead && mZombieHeight == ZHEIGHT_NORMAL)
        UpdatePoleRun();
    else if (mZombiePhase == ZPHASE_POLE_JUMP)
        UpdatePoleJump();
}

void Zombie::UpdatePoleRun()
{
    Plant* target = FindPlantTarget(ZOMBIE_ATTACK_JUMP);
    if (target != nullptr && mBoard->GetLadderAt(target->mPlantCol, target->mRow) != nullptr) {
        // A plant with a ladder is climbed, not vaulted.
        const int col = target->mPlantCol;
        // Climbing starts near the plant's cell. Remembering the column keeps the zombie from
        // climbing the same ladder again after it comes down.
        if (mPosX < float(mBoard->GridToPixelX(col, target->mRow) + 40) &&
            mZombieHeight == ZHEIGHT_NORMAL && mUseLadderCol != col) {
            mZombieHeight = ZHEIGHT_CLIMBING;
            mUseLadderCol = col;
        }
        return;
    }
    if (target != nullptr) {
        mZombiePhase = ZPHASE_POLE_JUMP;
        PlayZombieReanim(TrackId("anim_jump"), REANIM_PLAY_ONCE_AND_HOLD, 20, 24);
        Reanimation* body = BodyReanim();
        const float distance = WallnutBowling(mApp) ? 0.0f : float(mX - target->mX - 80);
        if (body != nullptr && body->mAnimRate != 0) {
            // Spreads the run-up over the clip, so the jump clip must already be playing. At 100
            // steps a second, 48 frames at rate 24 take 200 steps, and a distance of 20 gives a
            // speed of 0.1.
            const float steps = float(body->mFrameCount) / body->mAnimRate * 100;
            mVelX = steps > 0 ? distance / steps : 0;
        }
        mHasObject = false;
    }
    // Tested last, so a brain target turns the run into a walk even if a jump was begun just
    // above.
    if (mApp != nullptr && mApp->IsIZombieLevel() && mBoard->mChallenge != nullptr &&
        mBoard->mChallenge->IZombieGetBrainTarget(this) != nullptr) {
        mZombiePhase = ZPHASE_POLE_WALK;
        StartWalkAnim(0);
    }
}

void Zombie::UpdatePoleJump()
{
    Reanimation* body = BodyReanim();
    if (body == nullptr)
        return;
    bool landed = false;
    // The tall-nut is looked for during this stretch of the clip. When one is found the vaulter
    // drops at the nut instead of crossing it.
    if (body->mAnimTime > 0.6f && body->mAnimTime <= 0.7f) {
        if (Plant* plant = FindTallNutBlock()) {
            mPosX = float(plant->mX);
            mPosY -= 30;
            mZombieHeight = ZHEIGHT_FALLING;
            landed = true;
        }
    }
    if (body->mLoopCount > 0) {
        landed = true;
        // The clip drew the body moving left while mPosX stayed behind, so the whole vault is
        // added on landing. In bowling levels the landing is kept from going too far left.
        mPosX -= kVaultDistance;
        if (WallnutBowling(mApp))
            mPosX = std::max(mPosX, float(Kova::BOARD_EXTRA_ROOM - 21));
    }
    if (body->ShouldTriggerTimedEvent(0.2f))
        PlayObjectFoley(FOLEY_GRASS_STEP);
    if (body->ShouldTriggerTimedEvent(0.4f))
        PlayObjectFoley(FOLEY_POLEVAULT);
    if (landed) {
        // Update copies mPosX into mX at the end of the step; doing it here lets the rest of this
        // step see the landing place.
        mX = int(mPosX);
        mZombiePhase = ZPHASE_POLE_WALK;
        mZombieAttackRect = Kova::TRect<int>(50, 0, 20, 115);
        StartWalkAnim(0);
        return;
    }
    // The height follows the ground under the body drawn in the air.
    const float posX = mPosX;
    // mPosX is moved for the row height lookup and then put back. Halfway through the clip the
    // lookup is made 75 to the left, under the drawn body.
    mPosX -= kVaultDistance * body->mAnimTime;
    const float y = GetPosYBasedOnRow(mRow);
    mPosX = posX;
    mPosY = y;
}

void Zombie::DropPole()
{
    if (mZombieType != ZOMBIE_POLE_VAULTING)
        return;
    for (const char* prefix : kPolePrefixes)
        ReanimShowPrefix(prefix, -1);
}

void Zombie::UpdateZombieNewspaper()
{
    if (mZombiePhase != ZPHASE_PAPER_GASP)
        return;
    Reanimation* body = BodyReanim();
    if (body == nullptr || body->mLoopCount <= 0)
        return;
    // Rage starts when the gasp clip has ended. The cry is left out with 11 or more zombies on
    // screen, but the walk and the angry head come regardless.
    mZombiePhase = ZPHASE_PAPER_ANGRY;
    if (mHasHead && mBoard != nullptr && mBoard->CountZombiesOnScreen() < kNewspaperCryLimit)
        PlayObjectFoley(FOLEY_NEWSPAPER_RARRGH);
    StartWalkAnim(20);
    body->SetImageOverride(TrackId("anim_head1"), Kova::IMAGE_REANIM_ZOMBIE_PAPER_MADHEAD);
}

// Render group 0 shows a track and -1 hides it, so one set of arms is drawn and the other hidden,
// depending on the door.
void Zombie::SetupDoorArms(Reanimation* reanim, bool hasDoor)
{
    if (reanim == nullptr)
        return;
    for (const char* prefix : kNormalArmPrefixes)
        reanim->AssignRenderGroupToPrefix(prefix, hasDoor ? -1 : 0);
    for (const char* prefix : kDoorArmPrefixes)
        reanim->AssignRenderGroupToPrefix(prefix, hasDoor ? 0 : -1);
}

void Zombie::ShowDoorArms(bool show)
{
    Reanimation* body = BodyReanim();
    if (body == nullptr)
        return;
    SetupDoorArms(body, show);
    // A lost arm stays lost.
    if (!mHasArm) {
        // This has to follow SetupDoorArms, which has just shown the normal arm tracks again when
        // the door is gone.
        ReanimShowPrefix("Zombie_outerarm_lower", -1);
        ReanimShowPrefix("Zombie_outerarm_hand", -1);
    }
}

// Carries the ladder to a plant, plays the placing clip, then sets the ladder and climbs it. A
// zombie that is hypnotised, headless or dying stops at whatever point it has reached.
void Zombie::UpdateLadder()
{
    if (mMindControlled || !mHasHead || IsDeadOrDying() || mBoard == nullptr)
        return;
    if (mZombiePhase == ZPHASE_LADDER_CARRY && mZombieHeight == ZHEIGHT_NORMAL) {
        if (FindPlantTarget(ZOMBIE_ATTACK_LADDER) == nullptr)
            return;
        StopEating();
        mZombiePhase = ZPHASE_LADDER_PLACE;
        PlayZombieReanim(TrackId("anim_placeladder"), REANIM_PLAY_ONCE_AND_HOLD, 10, 24);
        return;
    }
    if (mZombiePhase != ZPHASE_LADDER_PLACE)
        return;
    Reanimation* body = BodyReanim();
    if (body == nullptr || body->mLoopCount <= 0)
        return;
    // The plant is looked up afresh, since the one that started the clip may have died meanwhile.
    Plant* plant = FindPlantTarget(ZOMBIE_ATTACK_LADDER);
    if (plant == nullptr) {
        // The plant went away while the ladder was being placed.
        mZombiePhase = ZPHASE_LADDER_CARRY;
        StartWalkAnim(0);
        return;
    }
    mBoard->AddALadder(plant->mPlantCol, plant->mRow);
    if (mApp != nullptr)
        mApp->PlaySample(Kova::SOUND_LADDER_ZOMBIE);
    // The zombie goes straight up its own ladder. The column is recorded as for a climb begun
    // elsewhere, and the shield comes off because the ladder now stands on the board.
    mZombieHeight = ZHEIGHT_CLIMBING;
    mUseLadderCol = plant->mPlantCol;
    DetachShield();
}

void Zombie::UpdateClimbingLadder()
{
    if (mBoard == nullptr)
        return;
    float h = mAltitude;
    // Leaves the climbed height alone, without the ground's share. At 60 up, the probe looks 35 to
    // the right of mX, making up for the leftward movement below.
    if (mOnHighGround)
        h -= float(Kova::HIGH_GROUND_HEIGHT);
    // The probe moves right as the zombie climbs.
    const int col = mBoard->PixelToGridXKeepOnBoard(int(float(mX + 5) + h * 0.5f), mY);
    if (mBoard->GetLadderAt(col, mRow) == nullptr) {
        mZombieHeight = ZHEIGHT_FALLING;
        return;
    }
    // At 0.8 a step, a climb from 0 to 90 takes 113 steps. A slow zombie is also moved left by 0.5
    // a step, so it gets across the plant while it climbs.
    mAltitude += mApp != nullptr ? mApp->GetAdaptiveFrames(0.8f) : 0.8f;
    if (mVelX < 0.5f)
        mPosX -= 0.5f;
    if (mAltitude >= (mOnHighGround ? kLadderTopHighGround : kLadderTop))
        mZombieHeight = ZHEIGHT_FALLING;
}
