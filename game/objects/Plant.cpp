// The plant record: construction and its stored image in the saved battle.
#include "game/objects/Plant.h"

#include "game/objects/ObjectImage.h"

// Builds a plant and maps its fields to the fixed image of the saved battle. One routine serves
// writing and reading, so its order of calls is the format itself. After a read, StoredImageValid
// decides whether the copy may replace the plant. The initialiser list here sets just the two
// rectangles.
Plant::Plant()
    : mPlantRect(0, 0, 0, 0)
    , mPlantAttackRect(0, 0, 0, 0)
{
}

// Moving, adding or dropping a call shifts the fields after it and breaks existing saves.
void Plant::SyncStoredImage(ObjectImageSync& sync)
{
    SyncGameObjectImage(sync);
    sync.SyncEnum(mSeedType);
    sync.SyncInt(mPlantCol);
    sync.SyncInt(mAnimCounter);
    sync.SyncInt(mFrame);
    sync.SyncInt(mFrameLength);
    sync.SyncInt(mNumFrames);
    sync.SyncEnum(mState);
    sync.SyncInt(mPlantHealth);
    sync.SyncInt(mPlantMaxHealth);
    sync.SyncEnum(mSubclass);
    sync.SyncInt(mDisappearCountdown);
    sync.SyncInt(mDoSpecialCountdown);
    sync.SyncInt(mStateCountdown);
    sync.SyncInt(mLaunchCounter);
    sync.SyncInt(mLaunchRate);
    sync.SyncRect(mPlantRect);
    sync.SyncRect(mPlantAttackRect);
    sync.SyncInt(mTargetX);
    sync.SyncInt(mTargetY);
    sync.SyncInt(mStartRow);
    sync.SyncUInt(mParticleID);
    sync.SyncInt(mShootingCounter);
    sync.SyncUInt(mBodyReanimID);
    sync.SyncUInt(mHeadReanimID);
    sync.SyncUInt(mHeadReanimID2);
    sync.SyncUInt(mHeadReanimID3);
    sync.SyncUInt(mBlinkReanimID);
    sync.SyncUInt(mLightReanimID);
    sync.SyncUInt(mSleepingReanimID);
    sync.SyncInt(mBlinkCountdown);
    sync.SyncInt(mRecentlyEatenCountdown);
    sync.SyncInt(mEatenFlashCountdown);
    sync.SyncInt(mJumblixFlashCountdown);
    sync.SyncFloat(mShakeOffsetX);
    sync.SyncFloat(mShakeOffsetY);
    // Five items of 20 bytes each take 100 bytes.
    for (MagnetItem& item : mMagnetItems) {
        sync.SyncFloat(item.mPosX);
        sync.SyncFloat(item.mPosY);
        sync.SyncFloat(item.mDestOffsetX);
        sync.SyncFloat(item.mDestOffsetY);
        sync.SyncInt(item.mItemType);
    }
    sync.SyncUInt(mTargetZombieID);
    sync.SyncInt(mWakeUpCounter);
    sync.SyncEnum(mBungeeState);
    sync.SyncEnum(mImitaterType);
    sync.SyncInt(mPottedPlantIndex);
    sync.SyncBool(mAnimPing);
    sync.SyncBool(mDead);
    sync.SyncBool(mSquished);
    sync.SyncBool(mIsAsleep);
    sync.SyncBool(mIsOnBoard);
    sync.SyncBool(mHighlighted);
    // Six one-byte bools and these two bytes make eight. The whole must come to kStoredSize, 340,
    // or ReadObjectImage rejects the image.
    sync.SyncZeros(2);
}

// Enumerations are read as raw integers, so this is where bad ones are caught. Rows run 0 to 5 and
// columns 0 to 8.
bool Plant::StoredImageValid() const
{
    return IsPlantSeedType(mSeedType) &&
           (mImitaterType == SEED_NONE || IsPlantSeedType(mImitaterType)) && mState >= 0 &&
           mState < NUM_PLANT_STATES && mBungeeState >= PLANT_BUNGEE_NONE &&
           mBungeeState <= PLANT_BUNGEE_RAISED && mRow >= 0 && mRow < 6 && mStartRow >= 0 &&
           mStartRow < 6 && mPlantCol >= 0 && mPlantCol < 9;
}
