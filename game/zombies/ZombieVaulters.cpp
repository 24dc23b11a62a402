// The pole vaulter, the newspaper zombie, the screen door and the ladder zombie, and the ladder
// climb any zombie makes where a ladder stands.
#include <algorithm>

#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/Reanimation.h"
#include "game/minigames/Challenge.h"
#include "game/objects/ObjectEffects.h"
#include "game/objects/Plant.h"
#include "game/res/Resources.h"
#include "game/zombies/Zombie.h"

namespace {

constexpr int kFoleyNewspaperRarrgh = 65;
constexpr int kNewspaperCryLimit = 11;
constexpr float kLadderTop = 90;
constexpr float kLadderTopHighGround = 120;

const char* const kPolePrefixes[] = {"Zombie_polevaulter_innerarm", "Zombie_polevaulter_innerhand",
                                     "Zombie_polevaulter_pole"};
const char* const kNormalArmPrefixes[] = {"Zombie_outerarm_hand", "Zombie_outerarm_lower",
                                          "Zombie_outerarm_upper", "anim_innerarm"};
const char* const kDoorArmPrefixes[] = {"Zombie_outerarm_screendoor", "Zombie_innerarm_screendoor",
                                        "Zombie_innerarm_screendoor_hand"};

} // namespace

void Zombie::UpdateZombiePolevaulter() {}

void Zombie::DropPole()
{
    if (mZombieType != ZOMBIE_POLE_VAULTING)
        return;
    for (const char* prefix : kPolePrefixes)
        ReanimShowPrefix(prefix, -1);
}

void Zombie::UpdateZombieNewspaper()
{
    if (mZombiePhase != 30)
        return;
    Reanimation* body = BodyReanim();
    if (body == nullptr || body->mLoopCount <= 0)
        return;
    mZombiePhase = 31;
    if (mHasHead && mBoard != nullptr && mBoard->CountZombiesOnScreen() < kNewspaperCryLimit)
        PlayObjectFoley(kFoleyNewspaperRarrgh);
    StartWalkAnim(20);
    body->SetImageOverride(TrackId("anim_head1"), Kova::IMAGE_REANIM_ZOMBIE_PAPER_MADHEAD);
}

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
        ReanimShowPrefix("Zombie_outerarm_lower", -1);
        ReanimShowPrefix("Zombie_outerarm_hand", -1);
    }
}

void Zombie::UpdateLadder() {}

void Zombie::UpdateClimbingLadder()
{
    if (mBoard == nullptr)
        return;
    float h = mAltitude;
    if (mOnHighGround)
        h -= float(Kova::HIGH_GROUND_HEIGHT);
    // The probe moves right as the zombie climbs.
    const int col = mBoard->PixelToGridXKeepOnBoard(int(float(mX + 5) + h * 0.5f), mY);
    if (mBoard->GetLadderAt(col, mRow) == nullptr) {
        mZombieHeight = 7;
        return;
    }
    mAltitude += mApp != nullptr ? mApp->GetAdaptiveFrames(0.8f) : 0.8f;
    if (mVelX < 0.5f)
        mPosX -= 0.5f;
    if (mAltitude >= (mOnHighGround ? kLadderTopHighGround : kLadderTop))
        mZombieHeight = 7;
}
