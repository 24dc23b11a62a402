// The common set-up of a fresh pool zombie of a type in a row: position, speed, counters,
// rectangles, health and render order, with the row height and speed rules it uses.
#include "game/zombies/Zombie.h"

#include "framework/util/MTRand.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/ZelRandom.h"

namespace {
constexpr int kRenderLayerZombie = 303000;
constexpr int kRenderOffsetZombie = 4;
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
