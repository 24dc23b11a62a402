// The grid item record, its construction and its stored image; per-type behaviour and drawing
// come with their code.
#include "game/objects/GridItem.h"

#include "game/app/TurvApp.h"
#include "game/objects/ObjectImage.h"
#include "game/objects/PlantDefinitions.h"
#include "game/zombies/ZombieDefinitions.h"

GridItem::GridItem()
    : mApp(gTurvApp)
    , mBoard(mApp != nullptr ? mApp->mBoard : nullptr)
    , mGridItemType(GRIDITEM_NONE)
    , mGridItemState(GRIDITEM_STATE_NORMAL)
    , mGridX(0)
    , mGridY(0)
    , mGridItemCounter(0)
    , mRenderOrder(0)
    , mDead(false)
    , mPosX(0)
    , mPosY(0)
    , mGoalX(0)
    , mGoalY(0)
    , mGridItemReanimID(0)
    , mGridItemParticleID(0)
    , mZombieType(ZOMBIE_NONE)
    , mSeedType(SEED_NONE)
    , mScaryPotType(SCARYPOT_NONE)
    , mHighlighted(false)
    , mTransparentCounter(0)
    , mSunCount(0)
    , mMotionTrail()
    , mMotionTrailCount(0)
{
}

void GridItem::Update() {}

void GridItem::Draw(Kova::Graphics*) {}

void GridItem::GridItemDie() { mDead = true; }

void GridItem::SyncStoredImage(ObjectImageSync& sync)
{
    sync.SyncPointer(mApp);
    sync.SyncPointer(mBoard);
    sync.SyncEnum(mGridItemType);
    sync.SyncEnum(mGridItemState);
    sync.SyncInt(mGridX);
    sync.SyncInt(mGridY);
    sync.SyncInt(mGridItemCounter);
    sync.SyncInt(mRenderOrder);
    sync.SyncBool(mDead);
    sync.SyncZeros(3);
    sync.SyncFloat(mPosX);
    sync.SyncFloat(mPosY);
    sync.SyncFloat(mGoalX);
    sync.SyncFloat(mGoalY);
    sync.SyncUInt(mGridItemReanimID);
    sync.SyncUInt(mGridItemParticleID);
    sync.SyncInt(mZombieType);
    sync.SyncInt(mSeedType);
    sync.SyncEnum(mScaryPotType);
    sync.SyncBool(mHighlighted);
    sync.SyncZeros(3);
    sync.SyncInt(mTransparentCounter);
    sync.SyncInt(mSunCount);
    for (MotionTrailFrame& frame : mMotionTrail) {
        sync.SyncFloat(frame.mPosX);
        sync.SyncFloat(frame.mPosY);
        sync.SyncFloat(frame.mAnimTime);
    }
    sync.SyncInt(mMotionTrailCount);
}

bool GridItem::StoredImageValid() const
{
    return mGridItemType >= GRIDITEM_NONE && mGridItemType < NUM_GRIDITEM_TYPES &&
           mGridItemState >= 0 && mGridItemState < NUM_GRIDITEM_STATES && mScaryPotType >= 0 &&
           mScaryPotType <= SCARYPOT_SUN && mMotionTrailCount >= 0 &&
           mMotionTrailCount <= kNumMotionTrailFrames &&
           (mZombieType == ZOMBIE_NONE || IsZombieTypeInTable(mZombieType)) &&
           (mSeedType == SEED_NONE || IsPlantSeedType(mSeedType));
}
