// The coin record and its stored image; creation, motion, collection and drawing come with
// their code.
#include "game/objects/Coin.h"

#include "game/objects/ObjectImage.h"
#include "game/objects/PlantDefinitions.h"

// The least set-up until the pickups move: where it is, what it is and how it enters.
void Coin::CoinInitialize(int x, int y, CoinType type, CoinMotion motion)
{
    mX = x;
    mY = y;
    mPosX = float(x);
    mPosY = float(y);
    mType = type;
    mMotion = motion;
}

void Coin::Update() {}

void Coin::Draw(Kova::Graphics*) {}

void Coin::Die() { mDead = true; }

void Coin::Loaded() {}

void Coin::SyncStoredImage(ObjectImageSync& sync)
{
    SyncGameObjectImage(sync);
    sync.SyncFloat(mPosX);
    sync.SyncFloat(mPosY);
    sync.SyncFloat(mVelX);
    sync.SyncFloat(mVelY);
    sync.SyncFloat(mScale);
    sync.SyncBool(mDead);
    sync.SyncZeros(3);
    sync.SyncInt(mFadeCount);
    sync.SyncFloat(mCollectX);
    sync.SyncFloat(mCollectY);
    sync.SyncInt(mGroundY);
    sync.SyncInt(mAge);
    sync.SyncBool(mCollected);
    sync.SyncZeros(3);
    sync.SyncInt(mDisappearCounter);
    sync.SyncEnum(mType);
    sync.SyncEnum(mMotion);
    sync.SyncUInt(mAttachmentID);
    sync.SyncFloat(mCollectDistance);
    sync.SyncInt(mSeedType);
    int32_t* potted = &mPottedPlant.mSeedType;
    for (int i = 0; i < int(sizeof(PottedPlant) / 4); ++i)
        sync.SyncInt(potted[i]);
    sync.SyncBool(mWantsArrow);
    sync.SyncBool(mHasArrow);
    sync.SyncBool(mLanded);
    sync.SyncZeros(1);
    sync.SyncInt(mDropCount);
}

bool Coin::StoredImageValid() const
{
    return mType > COIN_NONE && mType < NUM_COIN_TYPES && mMotion >= 0 &&
           mMotion < NUM_COIN_MOTIONS && (mSeedType == SEED_NONE || IsPlantSeedType(mSeedType));
}
