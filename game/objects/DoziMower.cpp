// The mower record and its stored image; set-up, driving and drawing come with their code.
#include "game/objects/DoziMower.h"

#include "game/objects/ObjectImage.h"

void DoziMower::DoziMowerInitialize(int) {}

void DoziMower::Update() {}

void DoziMower::Draw(Kova::Graphics*) {}

void DoziMower::Die() { mDead = true; }

void DoziMower::SyncStoredImage(ObjectImageSync& sync)
{
    sync.SyncPointer(mApp);
    sync.SyncPointer(mBoard);
    sync.SyncFloat(mPosX);
    sync.SyncFloat(mPosY);
    sync.SyncInt(mRenderOrder);
    sync.SyncInt(mRow);
    sync.SyncInt(mReserved24);
    sync.SyncUInt(mReanimID);
    sync.SyncInt(mMowSlowdownCounter);
    sync.SyncInt(mReserved36);
    sync.SyncInt(mSquishCounter);
    sync.SyncEnum(mMowerState);
    sync.SyncBool(mDead);
    sync.SyncBool(mVisible);
    sync.SyncZeros(2);
    sync.SyncEnum(mMowerType);
    sync.SyncFloat(mAltitude);
    sync.SyncEnum(mPoolPhase);
    sync.SyncInt(mLastPortalX);
    sync.SyncInt(mZombiesMowed);
}

bool DoziMower::StoredImageValid() const
{
    return mMowerType >= 0 && mMowerType < NUM_MOWER_TYPES && mMowerState >= MOWER_STATE_READY &&
           mMowerState <= MOWER_STATE_SQUISHED && mPoolPhase >= POOL_PHASE_ON_LAND &&
           mPoolPhase <= POOL_PHASE_SURFACING && mRow >= 0 && mRow < 6;
}
