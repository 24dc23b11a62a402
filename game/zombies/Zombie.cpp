// The zombie record: construction and end, the queries on a live zombie, and its stored image
// in the saved battle.
#include "game/zombies/Zombie.h"
#include "game/app/GameMode.h"

#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/Attachment.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelMath.h"
#include "game/objects/ObjectImage.h"

// Answers questions about a zombie from its type, phase, height, health and links, and carries its
// fields to and from the saved battle. The queries change nothing and some build on others, so a
// new phase or type has to be checked against each list here. SyncStoredImage fixes the order of
// the stored fields, and StoredImageValid tells whether the enums and rows among them lie in their
// ranges.
Zombie::Zombie()
    : mZombieRect(0, 0, 0, 0)
    , mZombieAttackRect(0, 0, 0, 0)
{
}

Zombie::~Zombie()
{
    // The attachment and the sound live outside the record and would otherwise outlast it.
    AttachmentDie(mAttachmentID);
    StopZombieSound();
}

bool Zombie::IsOnBoard() const
{
    // The two excluded values mark zombies that are only on show, in the street or in the almanac;
    // any other value counts as on the board.
    return mFromWave != kFromWaveStreet && mFromWave != kFromWaveAlmanac;
}

bool Zombie::IsFlying() const
{
    // A popping balloon still counts as flying, so CanLoseBodyParts stays false until the pop is
    // over.
    return mZombiePhase == ZPHASE_BALLOON_FLY || mZombiePhase == ZPHASE_BALLOON_POP;
}

bool Zombie::IsDeadOrDying() const
{
    return mDead || mZombiePhase == ZPHASE_DYING || mZombiePhase == ZPHASE_BURNT ||
           mZombiePhase == ZPHASE_MOWED;
}

bool Zombie::IsImmobilizied() const { return mIceTrapCounter > 0 || mButteredCounter >= 1; }

bool Zombie::IsFireResistant() const
{
    // The first two resist by type, the others only for as long as they hold the door or ladder.
    return mZombieType == ZOMBIE_CATAPULT || mZombieType == ZOMBIE_FROSTCART ||
           mShieldType == SHIELDTYPE_DOOR || mShieldType == SHIELDTYPE_LADDER;
}

namespace {

// 0 whole, 1 below two thirds, 2 below one third.
int DamageIndex(int health, int maxHealth)
{
    // The worse stage is tested first. With a maximum of 100 the integer limits are 33 and 66: 32
    // gives 2, 33 and 65 give 1, 66 gives 0. A maximum of 0 with health 0 gives 0, so a missing
    // helm or shield reads as whole.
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
    // The boss changes at a half and at four fifths instead of at thirds: out of 1000, below 500
    // gives 2 and below 800 gives 1.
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
    return mZombieHeight != ZHEIGHT_FISHGRAVE && !IsFlying() && !IsBobsledTeamWithSled();
}

bool Zombie::HasYuckyFaceImage() const
{
    // Needs a board: mBoard is read without a test.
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
    // For this height mVelZ is compared as an angle in radians. Less than a quarter turn to either
    // side of zero counts as backwards, so 0 does and pi does not.
    if (mZombieHeight == ZHEIGHT_FISHGRAVE && (mVelZ < kPi / 2 || mVelZ > 3 * kPi / 2))
        return true;
    if (mZombieType == ZOMBIE_DIGGER) {
        if (mZombiePhase == ZPHASE_DIGGER_DRILL || mZombiePhase == ZPHASE_DIGGER_DIZZY ||
            mZombiePhase == ZPHASE_DIGGER_WALK_RIGHT)
            return true;
        // A digger that dies with its object still in hand keeps facing the way it was, instead of
        // turning round in its last phase.
        if ((mZombiePhase == ZPHASE_DYING || mZombiePhase == ZPHASE_BURNT ||
             mZombiePhase == ZPHASE_MOWED) &&
            mHasObject)
            return true;
    }
    return mZombieType == ZOMBIE_YETI && !mHasObject;
}

bool Zombie::HasShadow() const
{
    switch (mZombiePhase) {
    case ZPHASE_DYING:
    case ZPHASE_POLE_JUMP:
    case ZPHASE_RISE:
    case ZPHASE_BOBSLED_RIDE:
    case ZPHASE_DIGGER_DIG:
    case ZPHASE_DIGGER_DRILL:
    case ZPHASE_DIGGER_AXE_LOST:
    case ZPHASE_DIGGER_LANDING:
    case ZPHASE_BACKUP_RISE:
    case ZPHASE_DOLPHIN_INTO_POOL:
    case ZPHASE_SNORKEL_INTO_POOL:
        return false;
    default:
        break;
    }
    if (mZombieType == ZOMBIE_FROSTCART || mZombieType == ZOMBIE_CATAPULT ||
        mZombieType == ZOMBIE_BOSS)
        return false;
    // A bungee zombie casts its shadow only on the board, and loses it once an umbrella has hit
    // it.
    if (mZombieType == ZOMBIE_BUNGEE && (!IsOnBoard() || mHitUmbrella))
        return false;
    if (mZombieHeight == ZHEIGHT_DRAGGED_UNDER || mZombieHeight == ZHEIGHT_IN_CHIMNEY ||
        mZombieHeight == ZHEIGHT_BUNGEE_HELD || mInPool)
        return false;
    // Without an app the mode reads as 0, so the query also works for a zombie that has none.
    int mode = mApp != nullptr ? int(mApp->mGameMode) : 0;
    if (IsOnBoard() && mode == GAMEMODE_CHALLENGE_FISHGRAVE)
        return false;
    // In this mode a shadow would give the zombie's place away, so only the almanac's zombie keeps
    // one.
    if (mode == GAMEMODE_CHALLENGE_INVISIGHOUL)
        return mFromWave == kFromWaveAlmanac;
    return true;
}

bool Zombie::IsBobsledTeamWithSled() const
{
    // A link in either direction is enough: a follower knows its related zombie, a leader its
    // followers, of which only the first slot is tested. With both empty the zombie counts as
    // having no sled.
    return mZombieType == ZOMBIE_BOBSLED_TEAM &&
           (mRelatedZombieID != 0 || mFollowerZombieID[0] != 0);
}

// The order of these calls is the layout of the stored image. Moving, adding or dropping one
// shifts everything after it, and battles saved earlier would be read into the wrong fields.
void Zombie::SyncStoredImage(ObjectImageSync& sync)
{
    SyncGameObjectImage(sync);
    sync.SyncEnum(mZombieType);
    sync.SyncEnum(mZombiePhase);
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
    // The zeros fill each run of bools up to a multiple of four: two bools take two, a single one
    // takes three, and the eight in a row further down take none.
    sync.SyncZeros(2);
    sync.SyncInt(mJustGotShotCounter);
    sync.SyncInt(mShieldJustGotShotCounter);
    sync.SyncInt(mShieldRecoilCounter);
    sync.SyncInt(mZombieAge);
    sync.SyncEnum(mZombieHeight);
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
    // This pair holds its place in the layout, so it has to stay even if nothing else uses it.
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
    // The helm values 5 and 6 lie inside the enum's range but are refused all the same.
    bool helmKnown = mHelmType >= HELMTYPE_NONE && mHelmType < NUM_HELM_TYPES && mHelmType != 5 &&
                     mHelmType != 6;
    // Rows run from 0 to 5. The target and fireball rows may also be -1, for none, but the
    // zombie's own row may not.
    return IsZombieTypeInTable(mZombieType) && mZombiePhase >= ZPHASE_NORMAL &&
           mZombiePhase < kNumPhases && mZombieHeight >= ZHEIGHT_NORMAL &&
           mZombieHeight < kNumHeights && helmKnown && mShieldType >= SHIELDTYPE_NONE &&
           mShieldType < NUM_SHIELD_TYPES && mRow >= 0 && mRow < 6 &&
           (mTargetRow == -1 || (mTargetRow >= 0 && mTargetRow < 6)) &&
           (mFireballRow == -1 || (mFireballRow >= 0 && mFireballRow < 6));
}
