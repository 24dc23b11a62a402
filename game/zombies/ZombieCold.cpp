// A zombie slowed by cold, held in ice, stuck in butter or turned by a hypnotising plant, and the
// zombie a turned zombie (or one facing it) fights.
#include <algorithm>

#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/effects/ZelRandom.h"
#include "game/objects/ObjectEffects.h"
#include "game/objects/Plant.h"
#include "game/res/Resources.h"
#include "game/zombies/Zombie.h"

namespace {

constexpr int kChillShort = 1000;
constexpr int kChillLong = 2000;
constexpr int kButter = 400;
constexpr int kIceTrapInPool = 300;

bool IsDancer(ZombieType type) { return type == ZOMBIE_DANCING || type == ZOMBIE_BACKUP_DANCER; }

// Relies on the plant-head types being consecutive in ZombieType; a new one must be placed between
// these two.
bool IsPlantHead(ZombieType type)
{
    return type >= ZOMBIE_PEASHOOTER_HEAD && type <= ZOMBIE_TALLNUT_HEAD;
}

} // namespace

// The basic test for cold. CanBeFrozen builds on it, and ApplyButter on that, so a zombie refused
// here, such as a hypnotised one, is refused by all three.
bool Zombie::CanBeChilled()
{
    if (mZombieType == ZOMBIE_FROSTCART || IsBobsledTeamWithSled() || IsDeadOrDying() ||
        mMindControlled)
        return false;
    // The range test depends on the order of the digger phases in the enum, as the boss test below
    // does on its head phases.
    if (mZombiePhase == ZPHASE_RISE ||
        (mZombiePhase >= ZPHASE_DIGGER_DIG && mZombiePhase <= ZPHASE_DIGGER_LANDING) ||
        mZombiePhase == ZPHASE_BACKUP_RISE)
        return false;
    if (mZombieType == ZOMBIE_BOSS)
        return mZombiePhase >= ZPHASE_BOSS_HEAD_IDLE && mZombiePhase <= ZPHASE_BOSS_HEAD_SPIT;
    return true;
}

// Stricter than CanBeChilled, so a zombie may be slowed by an ice trap without being held by it.
bool Zombie::CanBeFrozen()
{
    if (!CanBeChilled() || IsFlying() || IsBouncingPogo())
        return false;
    switch (mZombiePhase) {
    case ZPHASE_POLE_JUMP:
    case ZPHASE_JACK_POP:
    case ZPHASE_BOBSLED_CRASH:
    case ZPHASE_DOLPHIN_INTO_POOL:
    case ZPHASE_DOLPHIN_JUMP:
    case ZPHASE_SNORKEL_INTO_POOL:
    case ZPHASE_IMP_THROWN:
    case ZPHASE_IMP_LANDING:
    case ZPHASE_SQUASH_RISE:
    case ZPHASE_SQUASH_FALL:
    case ZPHASE_SQUASH_DONE:
        return false;
    default:
        break;
    }
    // A bungee can be held only while it waits on the ground; other types that got this far can be
    // held.
    return mZombieType != ZOMBIE_BUNGEE || mZombiePhase == ZPHASE_BUNGEE_WAIT;
}

// Tests the leader first, then its followers. A backup dancer whose leader is gone gets false
// without being tested itself, which is why IsMovingAtChilledSpeed checks its own counter first.
bool Zombie::AnyTroupeMember(bool (*test)(const Zombie&))
{
    if (!IsDancer(mZombieType) || mBoard == nullptr)
        return false;
    // Members are looked up by id; a missing one is skipped.
    Zombie* leader =
        mZombieType == ZOMBIE_DANCING ? this : mBoard->ZombieTryToGet(mRelatedZombieID);
    if (leader == nullptr)
        return false;
    if (test(*leader))
        return true;
    for (ZombieID id : leader->mFollowerZombieID) {
        Zombie* follower = mBoard->ZombieTryToGet(id);
        if (follower != nullptr && test(*follower))
            return true;
    }
    return false;
}

bool Zombie::IsMovingAtChilledSpeed()
{
    // The troupe keeps step: one chilled member slows all of them.
    return mChilledCounter > 0 ||
           AnyTroupeMember([](const Zombie& z) { return z.mChilledCounter > 0; });
}

void Zombie::ApplyChill(bool isIceTrap)
{
    if (!CanBeChilled())
        return;
    // The sound marks the start of a chill; renewing one is silent.
    if (mChilledCounter == 0)
        PlayObjectFoley(FOLEY_FROZEN);
    // A new chill never shortens the current one: with 1500 left, a short chill keeps 1500 and an
    // ice trap raises it to 2000.
    mChilledCounter = std::max(isIceTrap ? kChillLong : kChillShort, mChilledCounter);
    UpdateAnimSpeed();
}

// Tries the chill in any case, and returns true only if the zombie is also frozen in place.
bool Zombie::HitIceTrap()
{
    // Must be read before ApplyChill, which sets mChilledCounter and would make every chilled
    // zombie look as if it had been cold already.
    const bool already = mChilledCounter > 0 || mIceTrapCounter != 0;
    ApplyChill(true);
    if (!CanBeFrozen())
        return false;
    // In the pool the hold is a fixed 300. Elsewhere it is 400 to 600 on a first hit, and 300 to
    // 400 if the zombie was already cold.
    if (mInPool)
        mIceTrapCounter = kIceTrapInPool;
    else
        mIceTrapCounter = already ? RandRangeInt(300, 400) : RandRangeInt(400, 600);
    StopZombieSound();
    if (mZombieType == ZOMBIE_BALLOON)
        BalloonPropellerHatSpin(false);
    if (mZombiePhase == ZPHASE_BOSS_HEAD_SPIT && mBoard != nullptr)
        mBoard->RemoveParticleByType(PARTICLE_ZOMBIE_BOSS_FIREBALL);
    TakeDamage(20, DAMAGE_SKIP_SHIELD, false);
    UpdateAnimSpeed();
    return true;
}

// Ends the hold but leaves mChilledCounter running, so the zombie moves off still slowed.
void Zombie::RemoveIceTrap()
{
    mIceTrapCounter = 0;
    if (mZombieType == ZOMBIE_BALLOON)
        BalloonPropellerHatSpin(true);
    UpdateAnimSpeed();
    StartZombieSound();
}

void Zombie::ApplyButter()
{
    if (!mHasHead || !CanBeFrozen() || mZombieType == ZOMBIE_FROSTCART ||
        mZombieType == ZOMBIE_BOSS || IsTangleKelpTarget() || IsBobsledTeamWithSled() || IsFlying())
        return;
    mButteredCounter = kButter;
    if (mBoard != nullptr) {
        // The link is cleared on both sides, so neither zombie goes on acting on a partner that
        // has been stopped.
        if (Zombie* partner = mBoard->ZombieTryToGet(mRelatedZombieID)) {
            partner->mRelatedZombieID = 0;
            mRelatedZombieID = 0;
        }
    }
    // Sets the pogo zombie down at ground level, so it is not stuck in the air while held.
    if (mZombieType == ZOMBIE_POGO)
        mAltitude = mOnHighGround ? float(Kova::HIGH_GROUND_HEIGHT) : 0.0f;
    if (mZombieType == ZOMBIE_BALLOON)
        BalloonPropellerHatSpin(false);
    // The plant head has its own animation apart from the body, so it is stopped here and
    // restarted in RemoveButter.
    if (IsPlantHead(mZombieType))
        if (Reanimation* head = ObjectReanimationTryToGet(mSpecialHeadReanimID))
            head->mAnimRate = 0;
    UpdateAnimSpeed();
    StopZombieSound();
}

// Restores what ApplyButter stopped. Unlike RemoveIceTrap, it does not touch its own counter,
// mButteredCounter.
void Zombie::RemoveButter()
{
    if (mZombieType == ZOMBIE_BALLOON)
        BalloonPropellerHatSpin(true);
    if (IsPlantHead(mZombieType)) {
        if (Reanimation* head = ObjectReanimationTryToGet(mSpecialHeadReanimID)) {
            // The rate depends on what the head was doing when it stopped: 35 or 38 for the two
            // shooters in mid-shot, 15 for anything else.
            const bool shooting = head->IsAnimPlaying(TrackId("anim_shooting"));
            if (mZombieType == ZOMBIE_PEASHOOTER_HEAD && shooting)
                head->mAnimRate = 35;
            else if (mZombieType == ZOMBIE_GATLING_HEAD && shooting)
                head->mAnimRate = 38;
            else
                head->mAnimRate = 15;
        }
    }
    UpdateAnimSpeed();
    StartZombieSound();
}

// Ice goes first, then the chill that RemoveIceTrap leaves behind. Butter is not affected.
void Zombie::RemoveColdEffects()
{
    if (mIceTrapCounter > 0)
        RemoveIceTrap();
    if (mChilledCounter > 0) {
        mChilledCounter = 0;
        UpdateAnimSpeed();
    }
}

// Besides changing sides, the zombie is cut off from its former partners, so that neither side
// keeps following the other's id.
void Zombie::StartMindControlled()
{
    if (mApp != nullptr)
        mApp->PlaySample(Kova::SOUND_MINDCONTROLLED);
    mMindControlled = true;
    mUnreadMark = -1;
    if (mBoard == nullptr)
        return;
    const ZombieID self = mBoard->ZombieGetID(this);
    if (mZombieType == ZOMBIE_DANCING) {
        for (ZombieID& id : mFollowerZombieID)
            id = 0;
    } else if (mZombieType == ZOMBIE_BACKUP_DANCER) {
        if (Zombie* dancer = mBoard->ZombieTryToGet(mRelatedZombieID)) {
            ZombieID* slot = std::find(std::begin(dancer->mFollowerZombieID),
                                       std::end(dancer->mFollowerZombieID), self);
            // If the leader does not list this dancer, find returns the end of the array, which
            // must not be written to.
            if (slot != std::end(dancer->mFollowerZombieID))
                *slot = 0;
        }
        mRelatedZombieID = 0;
    } else if (Zombie* partner = mBoard->ZombieTryToGet(mRelatedZombieID)) {
        partner->mRelatedZombieID = 0;
        mRelatedZombieID = 0;
    }
}

// Opponents are zombies whose mMindControlled differs, so the search works from either side. It
// returns the first match in the board's order, not the nearest.
Zombie* Zombie::FindZombieTarget()
{
    if (mZombiePhase == ZPHASE_DIGGER_DIG || mBoard == nullptr)
        return nullptr;
    const Kova::TRect<int> attack = GetZombieAttackRect();
    Zombie* other = nullptr;
    while (mBoard->IterateZombies(other)) {
        if (other->mMindControlled == mMindControlled || other->IsFlying() ||
            other->IsDeadOrDying() || other->mRow != mRow ||
            other->mZombieHeight == ZHEIGHT_BUNGEE_HELD)
            continue;
        // A bungee can be fought only while it is down on its cell, and a digger not while it is
        // digging.
        const ZombiePhase phase = other->mZombiePhase;
        if (phase == ZPHASE_BUNGEE_DROP || phase == ZPHASE_BUNGEE_SCREAM ||
            phase == ZPHASE_BUNGEE_RAISE || phase == ZPHASE_DIGGER_DIG)
            continue;
        const int overlap = GetRectOverlap(attack, other->GetZombieRect());
        // An overlap of 5 counts only if the other zombie is eating, while 20 always does. A
        // negative overlap never matches.
        if (overlap >= 20 || (overlap >= 0 && other->mIsEating))
            return other;
    }
    return nullptr;
}

bool Zombie::IsTangleKelpTarget()
{
    if (mBoard == nullptr || !mBoard->StageHasPool())
        return false;
    // A zombie already being pulled down counts without a search for the plant that holds it.
    if (mZombieHeight == ZHEIGHT_DRAGGED_UNDER)
        return true;
    const ZombieID self = mBoard->ZombieGetID(this);
    Plant* plant = nullptr;
    while (mBoard->IteratePlants(plant)) {
        if (plant->mSeedType == SEED_TANGLE_KELP && plant->mTargetZombieID == self)
            return true;
    }
    return false;
}
