// The zombie record: construction and end, the queries on a live zombie, and its stored image
// in the saved battle.
#include "game/zombies/Zombie.h"

#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/Attachment.h"
#include "game/effects/Reanimation.h"
#include "game/objects/ObjectImage.h"

Zombie::Zombie()
    : mZombieRect(0, 0, 0, 0)
    , mZombieAttackRect(0, 0, 0, 0)
{
}

Zombie::~Zombie()
{
    AttachmentDie(mAttachmentID);
    StopZombieSound();
}

bool Zombie::IsOnBoard() const
{
    return mFromWave != kFromWaveStreet && mFromWave != kFromWaveAlmanac;
}

bool Zombie::IsFlying() const { return mZombiePhase == 73 || mZombiePhase == 74; }

bool Zombie::IsDeadOrDying() const
{
    return mDead || mZombiePhase == 1 || mZombiePhase == 2 || mZombiePhase == 3;
}

bool Zombie::IsImmobilizied() const { return mIceTrapCounter > 0 || mButteredCounter >= 1; }

bool Zombie::IsFireResistant() const
{
    return mZombieType == ZOMBIE_CATAPULT || mZombieType == ZOMBIE_FROSTCART ||
           mShieldType == SHIELDTYPE_DOOR || mShieldType == SHIELDTYPE_LADDER;
}

namespace {
constexpr float kPi = 3.1415927f;

// 0 whole, 1 below two thirds, 2 below one third.
int DamageIndex(int health, int maxHealth)
{
    if (health < maxHealth / 3)
        return 2;
    if (health < 2 * maxHealth / 3)
        return 1;
    return 0;
}
} // namespace

int Zombie::GetHelmDamageIndex() const { return DamageIndex(mHelmHealth, mHelmMaxHealth); }

int Zombie::GetShieldDamageIndex() const { return DamageIndex(mShieldHealth, mShieldMaxHealth); }

int Zombie::GetBodyDamageIndex() const
{
    if (mZombieType != ZOMBIE_BOSS)
        return DamageIndex(mBodyHealth, mBodyMaxHealth);
    if (mBodyHealth < mBodyMaxHealth / 2)
        return 2;
    if (mBodyHealth < 4 * mBodyMaxHealth / 5)
        return 1;
    return 0;
}

bool Zombie::CanLoseBodyParts() const
{
    switch (mZombieType) {
    case ZOMBIE_FROSTCART:
    case ZOMBIE_BUNGEE:
    case ZOMBIE_CATAPULT:
    case ZOMBIE_GARGANTUAR:
    case ZOMBIE_REDEYED_GARGANTUAR:
    case ZOMBIE_BOSS:
        return false;
    default:
        break;
    }
    return mZombieHeight != 10 && !IsFlying() && !IsBobsledTeamWithSled();
}

bool Zombie::HasYuckyFaceImage() const
{
    if (mBoard->mFutureMode)
        return false;
    switch (mZombieType) {
    case ZOMBIE_NORMAL:
    case ZOMBIE_FLAG:
    case ZOMBIE_CONEHEAD:
    case ZOMBIE_BUCKETHEAD:
    case ZOMBIE_NEWSPAPER:
    case ZOMBIE_SCREEN_DOOR:
    case ZOMBIE_DANCING:
    case ZOMBIE_BACKUP_DANCER:
    case ZOMBIE_DUCKY_TUBE:
        return true;
    default:
        return false;
    }
}

bool Zombie::IsWalkingBackwards() const
{
    if (mMindControlled)
        return true;
    if (mZombieHeight == 10 && (mVelZ < kPi / 2 || mVelZ > 3 * kPi / 2))
        return true;
    if (mZombieType == ZOMBIE_DIGGER) {
        if (mZombiePhase == 33 || mZombiePhase == 36 || mZombiePhase == 37)
            return true;
        if ((mZombiePhase == 1 || mZombiePhase == 2 || mZombiePhase == 3) && mHasObject)
            return true;
    }
    return mZombieType == ZOMBIE_YETI && !mHasObject;
}

bool Zombie::HasShadow() const
{
    switch (mZombiePhase) {
    case 1:
    case 12:
    case 14:
    case 18:
    case 32:
    case 33:
    case 34:
    case 35:
    case 50:
    case 52:
    case 58:
        return false;
    default:
        break;
    }
    if (mZombieType == ZOMBIE_FROSTCART || mZombieType == ZOMBIE_CATAPULT ||
        mZombieType == ZOMBIE_BOSS)
        return false;
    if (mZombieType == ZOMBIE_BUNGEE && (!IsOnBoard() || mHitUmbrella))
        return false;
    if (mZombieHeight == 3 || mZombieHeight == 8 || mZombieHeight == 9 || mInPool)
        return false;
    int mode = mApp != nullptr ? int(mApp->mGameMode) : 0;
    if (IsOnBoard() && mode == 23)
        return false;
    if (mode == 21)
        return mFromWave == kFromWaveAlmanac;
    return true;
}

bool Zombie::IsBobsledTeamWithSled() const
{
    return mZombieType == ZOMBIE_BOBSLED_TEAM &&
           (mRelatedZombieID != 0 || mFollowerZombieID[0] != 0);
}

void Zombie::SyncStoredImage(ObjectImageSync& sync)
{
    SyncGameObjectImage(sync);
    sync.SyncEnum(mZombieType);
    sync.SyncInt(mZombiePhase);
    sync.SyncFloat(mPosX);
    sync.SyncFloat(mPosY);
    sync.SyncFloat(mVelX);
    sync.SyncInt(mAnimCounter);
    sync.SyncInt(mGroanCounter);
    sync.SyncInt(mAnimTicksPerFrame);
    sync.SyncInt(mAnimFrames);
    sync.SyncInt(mFrame);
    sync.SyncInt(mPrevFrame);
    sync.SyncBool(mVariant);
    sync.SyncBool(mIsEating);
    sync.SyncZeros(2);
    sync.SyncInt(mJustGotShotCounter);
    sync.SyncInt(mShieldJustGotShotCounter);
    sync.SyncInt(mShieldRecoilCounter);
    sync.SyncInt(mZombieAge);
    sync.SyncInt(mZombieHeight);
    sync.SyncInt(mPhaseCounter);
    sync.SyncInt(mFromWave);
    sync.SyncBool(mDroppedLoot);
    sync.SyncZeros(3);
    sync.SyncInt(mZombieFade);
    sync.SyncBool(mFlatTires);
    sync.SyncZeros(3);
    sync.SyncInt(mUseLadderCol);
    sync.SyncInt(mTargetCol);
    sync.SyncFloat(mAltitude);
    sync.SyncBool(mHitUmbrella);
    sync.SyncZeros(3);
    sync.SyncRect(mZombieRect);
    sync.SyncRect(mZombieAttackRect);
    sync.SyncInt(mChilledCounter);
    sync.SyncInt(mButteredCounter);
    sync.SyncInt(mIceTrapCounter);
    sync.SyncBool(mMindControlled);
    sync.SyncBool(mBlowingAway);
    sync.SyncBool(mHasHead);
    sync.SyncBool(mHasArm);
    sync.SyncBool(mHasObject);
    sync.SyncBool(mInPool);
    sync.SyncBool(mOnHighGround);
    sync.SyncBool(mYuckyFace);
    sync.SyncInt(mYuckyFaceCounter);
    sync.SyncEnum(mHelmType);
    sync.SyncInt(mBodyHealth);
    sync.SyncInt(mBodyMaxHealth);
    sync.SyncInt(mHelmHealth);
    sync.SyncInt(mHelmMaxHealth);
    sync.SyncEnum(mShieldType);
    sync.SyncInt(mShieldHealth);
    sync.SyncInt(mShieldMaxHealth);
    sync.SyncInt(mFlyingHealth);
    sync.SyncInt(mFlyingMaxHealth);
    sync.SyncBool(mDead);
    sync.SyncZeros(3);
    sync.SyncUInt(mRelatedZombieID);
    for (ZombieID& id : mFollowerZombieID)
        sync.SyncUInt(id);
    sync.SyncBool(mPlayingSong);
    sync.SyncZeros(3);
    sync.SyncInt(mUnusedPair[0]);
    sync.SyncInt(mUnusedPair[1]);
    sync.SyncUInt(mAttachmentID);
    sync.SyncInt(mSummonCounter);
    sync.SyncUInt(mBodyReanimID);
    sync.SyncFloat(mScaleZombie);
    sync.SyncFloat(mVelZ);
    sync.SyncFloat(mBaseAnimRate);
    sync.SyncUInt(mTargetPlantID);
    sync.SyncInt(mBossMode);
    sync.SyncInt(mTargetRow);
    sync.SyncInt(mBossBungeeCounter);
    sync.SyncInt(mBossStompCounter);
    sync.SyncInt(mBossHeadCounter);
    sync.SyncUInt(mBossFireBallReanimID);
    sync.SyncUInt(mSpecialHeadReanimID);
    sync.SyncInt(mFireballRow);
    sync.SyncBool(mIsFireBall);
    sync.SyncZeros(3);
    sync.SyncUInt(mMoweredReanimID);
    sync.SyncInt(mUnreadMark);
    sync.SyncBool(mHasGroundTrack);
    sync.SyncBool(mSummonedDancers);
    sync.SyncZeros(2);
}

bool Zombie::StoredImageValid() const
{
    bool helmKnown = mHelmType >= HELMTYPE_NONE && mHelmType < NUM_HELM_TYPES && mHelmType != 5 &&
                     mHelmType != 6;
    return IsZombieTypeInTable(mZombieType) && mZombiePhase >= 0 && mZombiePhase < kNumPhases &&
           mZombieHeight >= 0 && mZombieHeight < kNumHeights && helmKnown &&
           mShieldType >= SHIELDTYPE_NONE && mShieldType < NUM_SHIELD_TYPES && mRow >= 0 &&
           mRow < 6 && (mTargetRow == -1 || (mTargetRow >= 0 && mTargetRow < 6)) &&
           (mFireballRow == -1 || (mFireballRow >= 0 && mFireballRow < 6));
}
