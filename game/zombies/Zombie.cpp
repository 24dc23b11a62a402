// The zombie record: construction, its stored image and the common part of its set-up.
#include "game/zombies/Zombie.h"

#include "framework/util/MTRand.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelRandom.h"
#include "game/objects/ObjectImage.h"

Zombie::Zombie()
    : mZombieRect(0, 0, 0, 0)
    , mZombieAttackRect(0, 0, 0, 0)
{
}

Zombie::~Zombie()
{
    if (mAttachmentID != 0 && gReanimAttachmentCalls.mDie != nullptr)
        gReanimAttachmentCalls.mDie(mAttachmentID);
    StopZombieSound();
}

namespace {
constexpr int kRenderLayerZombie = 303000;
constexpr int kRenderOffsetZombie = 4;
constexpr float kPi = 3.1415927f;
} // namespace

void Zombie::ZombieInitialize(int row, ZombieType type, bool variant, Zombie*, int fromWave)
{
    mRow = row;
    mFromWave = fromWave;
    mPosX = float(Kova::PC_BOARD_WIDTH + 100) + float(Kova::Rand(40));
    mPosY = GetPosYBasedOnRow(row);
    mWidth = 120;
    mHeight = 120;
    mZombieType = type;
    mZombiePhase = 0;
    mVelX = 0;
    mAnimCounter = 0;
    mGroanCounter = RandRangeInt(400, 500);
    mAnimTicksPerFrame = 12;
    mAnimFrames = 12;
    mFrame = 0;
    mPrevFrame = 0;
    mVariant = variant;
    mIsEating = false;
    mJustGotShotCounter = 0;
    mShieldJustGotShotCounter = 0;
    mShieldRecoilCounter = 0;
    mZombieAge = 0;
    mZombieHeight = 0;
    mPhaseCounter = 0;
    mDroppedLoot = false;
    mZombieFade = -1;
    mFlatTires = false;
    mUseLadderCol = -1;
    mTargetCol = -1;
    mAltitude = 0;
    mHitUmbrella = false;
    mZombieRect = Kova::TRect<int>(36, 0, 42, 115);
    mZombieAttackRect = Kova::TRect<int>(50, 0, 20, 115);
    mChilledCounter = 0;
    mButteredCounter = 0;
    mIceTrapCounter = 0;
    mMindControlled = false;
    mBlowingAway = false;
    mHasHead = true;
    mHasArm = true;
    mHasObject = false;
    mInPool = false;
    mOnHighGround = false;
    mYuckyFace = false;
    mYuckyFaceCounter = 0;
    mHelmType = HELMTYPE_NONE;
    mHelmHealth = 0;
    mShieldType = SHIELDTYPE_NONE;
    mShieldHealth = 0;
    mFlyingHealth = 0;
    mDead = false;
    mRelatedZombieID = 0;
    for (ZombieID& id : mFollowerZombieID)
        id = 0;
    mPlayingSong = false;
    mAttachmentID = 0;
    mSummonCounter = 0;
    mBodyReanimID = 0;
    mScaleZombie = 1.0f;
    mVelZ = 0;
    mBaseAnimRate = 0;
    mTargetPlantID = 0;
    mBossMode = 0;
    mTargetRow = -1;
    mBossBungeeCounter = -1;
    mBossStompCounter = -1;
    mBossHeadCounter = -1;
    mBossFireBallReanimID = 0;
    mSpecialHeadReanimID = 0;
    mFireballRow = -1;
    mIsFireBall = false;
    mMoweredReanimID = 0;
    mUnreadMark = -1;
    mHasGroundTrack = false;
    mSummonedDancers = false;
    PickRandomSpeed();
    mBodyHealth = 270;

    mBodyMaxHealth = mBodyHealth;
    mHelmMaxHealth = mHelmHealth;
    mShieldMaxHealth = mShieldHealth;
    mFlyingMaxHealth = mFlyingHealth;
    mX = int(mPosX);
    mY = int(mPosY);
    mRenderOrder = Board::MakeRenderOrder(kRenderLayerZombie, mRow, kRenderOffsetZombie);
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

bool Zombie::IsOnHighGround() const
{
    if (mBoard == nullptr || !IsOnBoard())
        return false;
    int col = mBoard->PixelToGridXKeepOnBoard(mX + 75, mY);
    if (col < 0 || col >= kMaxGridSizeX || mRow < 0 || mRow >= kMaxGridSizeY)
        return false;
    return mBoard->mGridSquareType[col][mRow] == GRIDSQUARE_HIGH_GROUND;
}

float Zombie::GetPosYBasedOnRow(int row)
{
    if (mBoard == nullptr || !IsOnBoard())
        return 0;
    if (IsOnHighGround()) {
        if (mAltitude < 30)
            mZombieHeight = 4;
        mOnHighGround = true;
    }
    float y = mBoard->GetPosYBasedOnRow(mPosX + 40, row) - 30;
    if (mZombieType == ZOMBIE_BALLOON)
        y -= 30;
    else if (mZombieType == ZOMBIE_POGO)
        y -= 16;
    return y;
}

void Zombie::PickRandomSpeed()
{
    bool izombie = mApp != nullptr && mApp->IsIZombieLevel();
    switch (mZombiePhase) {
    case 59:
        mVelX = 0.3f;
        break;
    case 37:
        mVelX = izombie ? 0.23f : 0.12f;
        break;
    default:
        if (mZombieType == ZOMBIE_IMP && izombie)
            mVelX = 0.9f;
        else if (mZombiePhase == 91)
            mVelX = 0.8f;
        else if (mZombieType == ZOMBIE_YETI)
            mVelX = 0.4f;
        else if (mZombieType == ZOMBIE_DANCING || mZombieType == ZOMBIE_BACKUP_DANCER ||
                 mZombieType == ZOMBIE_POGO || mZombieType == ZOMBIE_FLAG)
            mVelX = 0.45f;
        else if (mZombiePhase == 32 || mZombiePhase == 11 || mZombieType == ZOMBIE_FOOTBALL ||
                 mZombieType == ZOMBIE_SNORKEL || mZombieType == ZOMBIE_JACK_IN_THE_BOX)
            mVelX = RandRangeFloat(0.66f, 0.68f);
        else if (mZombiePhase == 76 || mZombieType == ZOMBIE_SQUASH_HEAD)
            mVelX = RandRangeFloat(0.79f, 0.81f);
        else if (mZombiePhase == 31 || mZombiePhase == 51 || mZombiePhase == 56)
            mVelX = RandRangeFloat(0.89f, 0.91f);
        else {
            mVelX = RandRangeFloat(0.23f, 0.37f);
            mAnimTicksPerFrame = mVelX < 0.3f ? 12 : 15;
        }
        break;
    }
    UpdateAnimSpeed();
}

void Zombie::UpdateAnimSpeed() {}

void Zombie::Update() {}

void Zombie::PostUpdate(int) {}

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
