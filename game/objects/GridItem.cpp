// The grid item record: its construction, its own step (portals opening, pulsing and closing,
// vases turning see-through near a plantern, the rake's swing, the squashed brain's timer), its
// death and its stored image. Drawing lives with the grid item drawing.
#include "game/objects/GridItem.h"

#include <algorithm>
#include <cstdlib>

#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelParticle.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/objects/ObjectEffects.h"
#include "game/objects/ObjectImage.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantDefinitions.h"
#include "game/zombies/DamageFlags.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieDefinitions.h"

namespace {

// Dealt to one zombie per swing, at the moment UpdateRake picks out of the animation.
constexpr int kRakeDamage = 1800;
// Upper end of mTransparentCounter. DrawScaryPot fades the vase over the same span of 0 to 50, so
// the two have to change together.
constexpr int kMaxTransparency = 50;

} // namespace

// An id of 0 stands for no effect, the same value GridItemDie and KillParticle leave behind. The
// motion trail is value-initialised because SyncStoredImage stores all its frames, used or not.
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

// The attached animation and particles step first, so the step for the type sees this update's
// loop count and event times. Types without a case only have their effects stepped. mApp must be
// set.
void GridItem::Update()
{
    if (Reanimation* reanim = mApp->ReanimationTryToGet(mGridItemReanimID))
        reanim->Update(1);
    if (ZelParticleSystem* particle = mApp->ParticleTryToGet(mGridItemParticleID))
        particle->Update();
    switch (mGridItemType) {
    case GRIDITEM_PORTAL_CIRCLE:
    case GRIDITEM_PORTAL_SQUARE:
        UpdatePortal();
        break;
    case GRIDITEM_SCARY_POT:
        UpdateScaryPot();
        break;
    case GRIDITEM_RAKE:
        UpdateRake();
        break;
    case GRIDITEM_IZOMBIE_BRAIN:
        UpdateBrain();
        break;
    default:
        break;
    }
}

// Does nothing: the picture comes from DrawGridItem and DrawGridItemOverlay.
void GridItem::Draw(Kova::Graphics*) {}

// Ends the attached effects and marks the item dead without freeing it, so the update steps can
// call this and still return through the object. Clearing the ids keeps later calls from reaching
// effects that have ended.
void GridItem::GridItemDie()
{
    mDead = true;
    if (Reanimation* reanim = mApp->ReanimationTryToGet(mGridItemReanimID))
        reanim->ReanimationDie();
    if (ZelParticleSystem* particle = mApp->ParticleTryToGet(mGridItemParticleID))
        particle->ParticleSystemDie();
    mGridItemReanimID = 0;
    mGridItemParticleID = 0;
}

// Kills the item's particle system, if any, and forgets it.
static void KillParticle(GridItem* item)
{
    if (ZelParticleSystem* particle = item->mApp->ParticleTryToGet(item->mGridItemParticleID))
        particle->ParticleSystemDie();
    item->mGridItemParticleID = 0;
}

// Creates the portal's animation, or moves the one it already has, and plays its appearance;
// UpdatePortal takes over when that has finished. mGridItemState is not touched here: with
// GRIDITEM_STATE_PORTAL_CLOSED still set, UpdatePortal would let the item die after the
// appearance.
void GridItem::OpenPortal()
{
    float x = float(mBoard->GridToPixelX(mGridX, mGridY) - 45);
    float y = float(mBoard->GridToPixelY(0, mGridY) - 65);
    Reanimation* reanim = mApp->ReanimationTryToGet(mGridItemReanimID);
    if (reanim == nullptr) {
        const bool square = mGridItemType == GRIDITEM_PORTAL_SQUARE;
        if (square) {
            x -= 4;
            y += 25;
        }
        reanim = mApp->AddReanimation(x, y, 0, square ? REANIM_PORTAL_SQUARE : REANIM_PORTAL_CIRCLE,
                                      true);
        if (reanim != nullptr) {
            // The item itself steps this animation in Update and draws it in DrawGridItem, so it
            // is marked as belonging to an owner.
            reanim->mIsAttachment = true;
            mGridItemReanimID = mApp->ReanimationGetID(reanim);
        }
    } else {
        reanim->SetPosition(Kova::Scale(x), Kova::Scale(y));
    }
    // An earlier swirl goes now, because UpdatePortal makes a new one when the pulse starts and
    // overwrites the id.
    KillParticle(this);
    if (reanim != nullptr)
        reanim->PlayReanim(TrackId("anim_appear"), REANIM_PLAY_ONCE_AND_HOLD, 0, 12);
    PlayObjectFoley(FOLEY_PORTAL);
}

// Only starts the closing. The item lives on until UpdatePortal sees the animation played through,
// and the swirl vanishes at once.
void GridItem::ClosePortal()
{
    if (Reanimation* reanim = mApp->ReanimationTryToGet(mGridItemReanimID))
        reanim->PlayReanim(TrackId("anim_dissapear"), REANIM_PLAY_ONCE_AND_HOLD, 0, 12);
    KillParticle(this);
    mGridItemState = GRIDITEM_STATE_PORTAL_CLOSED;
}

void GridItem::UpdatePortal()
{
    Reanimation* reanim = mApp->ReanimationTryToGet(mGridItemReanimID);
    if (reanim == nullptr)
        return;
    // A closed portal waits for its last animation; a loop count above 0 means it has played to
    // the end.
    if (mGridItemState == GRIDITEM_STATE_PORTAL_CLOSED) {
        if (reanim->mLoopCount > 0)
            GridItemDie();
        return;
    }
    // Passes once per opening: the pulse below is a looping animation, so the play-once test fails
    // from then on and no second swirl is added.
    if (reanim->mLoopType != REANIM_PLAY_ONCE_AND_HOLD || reanim->mLoopCount <= 0)
        return;
    reanim->PlayReanim(TrackId("anim_pulse"), REANIM_LOOP, 0, 12);
    const bool square = mGridItemType == GRIDITEM_PORTAL_SQUARE;
    const float x = float(mBoard->GridToPixelX(mGridX, mGridY) + (square ? -31 : -23));
    const float y = float(mBoard->GridToPixelY(mGridX, mGridY) + (square ? -24 : -39));
    ZelParticleSystem* swirl =
        mApp->AddZelParticle(x, y, 0, square ? PARTICLE_PORTAL_SQUARE : PARTICLE_PORTAL_CIRCLE);
    if (swirl != nullptr) {
        swirl->mIsAttached = true;
        mGridItemParticleID = mApp->ParticleGetID(swirl);
    }
}

// Moves the vase one step per update towards see-through or solid, so 50 lit updates take it all
// the way and losing the light at 30 takes 30 more to undo. It never jumps.
void GridItem::UpdateScaryPot()
{
    bool lit = false;
    Plant* plant = nullptr;
    // The larger of the column and row distances must be at most 1, which covers the eight
    // neighbours. For a vase at column 4, row 2, a plantern at 5, 3 gives 1 and lights it; one at
    // 6, 2 gives 2 and does not. The first match ends the search.
    while (!lit && mBoard->IteratePlants(plant))
        lit = plant->mSeedType == SEED_PLANTERN && !plant->NotOnGround() &&
              std::max(std::abs(plant->mPlantCol - mGridX), std::abs(plant->mRow - mGridY)) <= 1;
    if (lit)
        mTransparentCounter = std::min(mTransparentCounter + 1, kMaxTransparency);
    else
        mTransparentCounter = std::max(mTransparentCounter - 1, 0);
}

// Runs the rake in two stages: waiting until a zombie comes within reach, then swinging until the
// counter runs out.
void GridItem::UpdateRake()
{
    Reanimation* reanim = mApp->ReanimationTryToGet(mGridItemReanimID);
    if (mGridItemState == GRIDITEM_STATE_RAKE_WAITING) {
        if (RakeFindZombie() == nullptr)
            return;
        if (reanim != nullptr)
            reanim->mAnimRate = 20;
        // Bounds the rake's life after it is triggered: it is removed when this runs out, whether
        // or not it hit anything and even if its animation is gone.
        mGridItemCounter = 200;
        mGridItemState = GRIDITEM_STATE_RAKE_SWINGING;
        PlayObjectFoley(FOLEY_SWING);
        return;
    }
    if (mGridItemState != GRIDITEM_STATE_RAKE_SWINGING)
        return;
    if (reanim != nullptr && reanim->ShouldTriggerTimedEvent(0.8f)) {
        // The target is looked up again at the moment of impact, since the zombie that set the
        // rake off may have died or moved. Another may take the blow, or none.
        if (Zombie* zombie = RakeFindZombie()) {
            zombie->TakeDamage(kRakeDamage, 0, false);
            PlayObjectFoley(FOLEY_BONK);
        }
    }
    mGridItemCounter -= mApp->GetAdaptiveFrames(1);
    if (mGridItemCounter < 1)
        GridItemDie();
}

// Returns the first match in the board's order, not the nearest, or null. An overlap of exactly 0
// is accepted.
Zombie* GridItem::RakeFindZombie()
{
    // Reach is measured from mPosX and mPosY while the row comes from mGridY, so placing a rake
    // means setting both.
    const Kova::TRect<int> rake(int(mPosX), int(mPosY), 63, 80);
    Zombie* zombie = nullptr;
    while (mBoard->IterateZombies(zombie)) {
        if (zombie->IsDeadOrDying() || zombie->IsBobsledTeamWithSled() || zombie->mRow != mGridY ||
            !zombie->EffectedByDamage(RANGE_GROUND))
            continue;
        if (GetRectOverlap(rake, zombie->GetZombieRect()) >= 0)
            return zombie;
    }
    return nullptr;
}

// Counts down only once the brain is squished. Whoever sets that state must set mGridItemCounter
// too: left at 0, the brain is gone on the next update.
void GridItem::UpdateBrain()
{
    if (mGridItemState != GRIDITEM_STATE_BRAIN_SQUISHED)
        return;
    mGridItemCounter -= mApp->GetAdaptiveFrames(1);
    if (mGridItemCounter < 1)
        GridItemDie();
}

// Uses the same per-cell offset as DrawGraveStone, so the dirt rises where the stone stands. The
// cell must lie on the board, as it indexes the offset table directly.
void GridItem::AddGraveStoneParticles()
{
    const int x =
        mBoard->GridToPixelX(mGridX, mGridY) + 14 + mBoard->mGridCelOffset[mGridX][mGridY][0];
    const int y =
        mBoard->GridToPixelY(mGridX, mGridY) + 78 + mBoard->mGridCelOffset[mGridX][mGridY][1];
    mApp->AddZelParticle(float(x), float(y), mRenderOrder + 1, PARTICLE_GRAVE_STONE_RISE);
    PlayObjectFoley(FOLEY_DIRT_RISE);
}

// The order and widths here are the stored format. With 4-byte pointers the fields through the
// highlight and its padding take 76 bytes, the two counters 8, twelve trail frames of 12 bytes 144
// and the count 4, which makes the 232 of kStoredSize.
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
    // Pads the one-byte flag to four bytes, so the next field stays aligned.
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
    // Every frame is written whatever mMotionTrailCount says, which keeps the image at a fixed
    // size.
    for (MotionTrailFrame& frame : mMotionTrail) {
        sync.SyncFloat(frame.mPosX);
        sync.SyncFloat(frame.mPosY);
        sync.SyncFloat(frame.mAnimTime);
    }
    sync.SyncInt(mMotionTrailCount);
}

// Checks the values that select a case or a table entry. States are tested as a plain range, so
// numbers without a name in the enum pass as well. The trail count may equal the array size
// because it is a count, not an index.
bool GridItem::StoredImageValid() const
{
    return mGridItemType >= GRIDITEM_NONE && mGridItemType < NUM_GRIDITEM_TYPES &&
           mGridItemState >= 0 && mGridItemState < NUM_GRIDITEM_STATES && mScaryPotType >= 0 &&
           mScaryPotType <= SCARYPOT_SUN && mMotionTrailCount >= 0 &&
           mMotionTrailCount <= kNumMotionTrailFrames &&
           (mZombieType == ZOMBIE_NONE || IsZombieTypeInTable(mZombieType)) &&
           (mSeedType == SEED_NONE || IsPlantSeedType(mSeedType));
}
