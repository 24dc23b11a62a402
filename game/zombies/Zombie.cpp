// The zombie record: construction, its stored image and the common part of its set-up.
#include "game/zombies/Zombie.h"

#include "game/objects/ObjectImage.h"

Zombie::Zombie()
    : mZombieRect(0, 0, 0, 0)
    , mZombieAttackRect(0, 0, 0, 0)
{
}

Zombie::~Zombie() { StopZombieSound(); }

void Zombie::ZombieInitialize(int row, ZombieType type, bool variant, Zombie*, int fromWave)
{
    mRow = row;
    mZombieType = type;
    mVariant = variant;
    mFromWave = fromWave;
}

void Zombie::Update() {}

void Zombie::PostUpdate(int) {}

void Zombie::Draw(Kova::Graphics*) {}

void Zombie::DieNoLoot() { mDead = true; }

void Zombie::StopZombieSound() {}

void Zombie::StartZombieSound() {}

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
