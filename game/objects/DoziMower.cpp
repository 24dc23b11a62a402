// The mower at the left end of a row, and the pool and roof cleaners in its place: set-up, the
// zombie that starts it, the drive along the row mowing every zombie it meets, the pool
// cleaner's dive through the water, being squished, drawing, and its stored image.
#include "game/objects/DoziMower.h"
#include "game/menus/StoreItem.h"

#include "framework/graphics/Graphics.h"
#include "game/app/Achievements.h"
#include "game/app/LayoutConstants.h"
#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelDrawing.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/objects/ObjectEffects.h"
#include "game/objects/ObjectImage.h"
#include "game/res/Resources.h"
#include "game/screens/CutScene.h"
#include "game/zombies/Zombie.h"

namespace {

// Runs one row's mower from waiting, through its drive, to removal. DoziMowerInitialize picks the
// type and parks the animation; after that Update looks for zombies touching the mower, and the
// first one it accepts starts it through MowZombie and StartMower. While driving, Update moves it,
// lets UpdatePool handle the water for a pool cleaner, and ends it past the right edge.
// SquishMower is the other way out, a flattened state that times out. The table below is indexed
// by mower type, so its order must follow that enum.
constexpr ReanimationType kMowerReanim[NUM_MOWER_TYPES] = {REANIM_DOZIMOWER, REANIM_POOLCLEANER,
                                                           REANIM_ROOFCLEANER};
// The lowest seven bits are all set, so a zombie is not passed over for being in one particular
// range among them.
constexpr unsigned kAllDamageRanges = 127;
// Water limits are compared with mPosX, in board units. The depth is negative because altitude
// grows upwards.
constexpr float kWaterStart = 150;
constexpr float kWaterEnd = 770;
constexpr float kDiveDepth = -28;

} // namespace

void DoziMower::DoziMowerInitialize(int row)
{
    mApp = gTurvApp;
    mBoard = mApp->mBoard;
    mRow = row;
    mRenderOrder = Board::MakeRenderOrder(306000, row, 0);
    mPosX = float(Kova::BOARD_EXTRA_ROOM - 160);
    // Height is sampled 40 units to the right of mPosX. Update repeats the same formula, so
    // changing one alone would make the mower jump when it starts.
    mPosY = mBoard->GetPosYBasedOnRow(mPosX + 40, row) + 23;
    mReserved24 = 0;
    mMowSlowdownCounter = 0;
    mReserved36 = 0;
    mSquishCounter = 0;
    mMowerState = MOWER_STATE_READY;
    mDead = false;
    mVisible = true;
    mAltitude = 0;
    mPoolPhase = POOL_PHASE_ON_LAND;
    mLastPortalX = -1;
    mZombiesMowed = 0;

    PlayerInfo* profile = mApp->mPlayerInfo;
    // The roof is tested first and wins over the other types. A pool row without the purchase, or
    // without a profile, gets the ordinary mower, which Update later sinks.
    if (mBoard->StageHasRoof())
        mMowerType = MOWER_TYPE_ROOF_CLEANER;
    else if (mBoard->mPlantRow[row] == PLANTROW_POOL && profile != nullptr &&
             profile->mPurchases[STORE_ITEM_POOL_CLEANER] != 0)
        mMowerType = MOWER_TYPE_POOL_CLEANER;
    else
        mMowerType = MOWER_TYPE_DOZI_MOWER;

    // Stays 0 if no animation can be created, and later lookups then skip the animated parts.
    mReanimID = 0;
    Reanimation* reanim = mApp->AddReanimation(0, 18, mRenderOrder, kMowerReanim[mMowerType], true);
    if (reanim != nullptr) {
        reanim->mLoopType = REANIM_LOOP;
        // Rate 0 holds the animation still until StartMower sets a speed.
        reanim->mAnimRate = 0;
        reanim->mIsAttachment = true;
        reanim->OverrideScale(0.85f, 0.85f);
        mReanimID = mApp->ReanimationGetID(reanim);
        if (mMowerType == MOWER_TYPE_DOZI_MOWER) {
            reanim->SetFramesForLayer(TrackId("anim_normal"));
        } else if (mMowerType == MOWER_TYPE_POOL_CLEANER) {
            reanim->OverrideScale(0.8f, 0.8f);
            reanim->SetFramesForLayer(TrackId("anim_land"));
            reanim->SetTruncateDisappearingFrames(nullptr, false);
        }
    }
    // Comes last because EnableSuperMower needs both the mower type and the animation ID.
    if (mBoard->mSuperMowerMode)
        EnableSuperMower(true);
}

void DoziMower::EnableSuperMower(bool enable)
{
    // The other two types have no tricked look here and are left alone.
    if (mMowerType != MOWER_TYPE_DOZI_MOWER)
        return;
    // Only the animation used while driving is switched. The parked picture is chosen in Draw from
    // the board's flag.
    if (Reanimation* reanim = mApp->ReanimationTryToGet(mReanimID))
        reanim->SetFramesForLayer(TrackId(enable ? "anim_tricked" : "anim_normal"));
}

// The fractions are cut, so the 50 by 80 box moves in whole units.
Kova::TRect<int> DoziMower::GetDoziMowerAttackRect() const
{
    return Kova::TRect<int>(int(mPosX), int(mPosY), 50, 80);
}

// The splash and spray of a mower going into or out of the water.
static void AddWaterSplash(DoziMower* mower, float sprayX, float sprayY)
{
    if (Reanimation* splash = mower->mApp->AddReanimation(
            mower->mPosX, mower->mPosY + 25, mower->mRenderOrder + 1, REANIM_SPLASH, true))
        splash->OverrideScale(1.2f, 0.8f);
    mower->mApp->AddZelParticle(sprayX, sprayY, mower->mRenderOrder + 1, PARTICLE_PLANTING_POOL);
}

// Zombies are tested before the mower moves, so one that starts it in this call is followed by the
// first step of the drive in the same call.
void DoziMower::Update()
{
    const int f = mApp->GetAdaptiveFrames(1);
    if (mMowerState == MOWER_STATE_SQUISHED) {
        // Each call takes off f counts, so the 500 set by SquishMower last 500 calls at f 1 or 250
        // at f 2. The return keeps a flattened mower from hitting zombies.
        mSquishCounter -= f;
        if (mSquishCounter < 1)
            Die();
        return;
    }
    const bool intro = mBoard->mCutScene != nullptr && mBoard->mCutScene->ShouldRunIntroBoard();
    if (mApp->mGameScene != SCENE_PLAYING && !intro)
        return;

    const Kova::TRect<int> attack = GetDoziMowerAttackRect();
    Zombie* zombie = nullptr;
    while (mBoard->IterateZombies(zombie)) {
        // Skipping zombies already in the mowed phase prevents counting one again while it still
        // overlaps the mower.
        if (zombie->mZombieType == ZOMBIE_BOSS || zombie->mRow != mRow ||
            zombie->mZombiePhase == ZPHASE_MOWED || zombie->IsTangleKelpTarget() ||
            !zombie->EffectedByDamage(kAllDamageRanges))
            continue;
        // The overlap must exceed this value: 21 for a balloon zombie, 1 for the rest.
        const int needed = zombie->mZombieType == ZOMBIE_BALLOON ? 20 : 0;
        if (GetRectOverlap(attack, zombie->GetZombieRect()) <= needed)
            continue;
        // A bungee or headless zombie cannot set off a waiting mower, but a moving one does hit
        // it. Since MowZombie changes the state inside this loop, zombies visited later in the
        // same pass meet the moving rule.
        if (mMowerState == MOWER_STATE_READY &&
            (zombie->mZombieType == ZOMBIE_BUNGEE || !zombie->mHasHead))
            continue;
        MowZombie(zombie);
    }
    if (mMowerState != MOWER_STATE_MOWING)
        return;

    float speed = mMowerType == MOWER_TYPE_POOL_CLEANER ? 2.5f : 3.33f;
    if (mMowSlowdownCounter > 0) {
        mMowSlowdownCounter -= f;
        // The curve is read from 50 down to 0 and varies the speed between its normal value and 1,
        // so each hit makes the mower drag for a moment.
        speed =
            ZelAnimateCurveFloat(50, 0, mMowSlowdownCounter, speed, 1.0f, CURVE_INV_QUAD_BOUNCE);
    }
    mPosX += float(f) * speed;
    // The row's height is looked up again after the move, since it can depend on x.
    mPosY = mBoard->GetPosYBasedOnRow(mPosX + 40, mRow) + 23;
    if (mMowerType == MOWER_TYPE_POOL_CLEANER)
        UpdatePool();
    // An ordinary mower in a pool row sinks once it passes x 50. Its looping engine sound has to
    // be stopped here, because Die does not touch sounds.
    if (mMowerType == MOWER_TYPE_DOZI_MOWER && mBoard->mPlantRow[mRow] == PLANTROW_POOL &&
        mPosX > 50) {
        AddWaterSplash(this, mPosX + 50, mPosY + 67);
        mApp->PlaySample(Kova::SOUND_ZOMBIE_ENTERING_WATER);
        if (mApp->mFoley != nullptr)
            mApp->mFoley->StopFoley(FOLEY_DOZIMOWER);
        Die();
    }
    if (mPosX > float(Kova::WIDE_BOARD_WIDTH))
        Die();
    // Die may have removed the animation just above, so it is looked up again instead of being
    // kept from earlier.
    if (Reanimation* reanim = mApp->ReanimationTryToGet(mReanimID))
        reanim->Update(1);
}

// A mower that is already moving is left alone, so the board's count of triggered mowers and the
// row's wave are recorded once per start.
void DoziMower::StartMower()
{
    if (mMowerState == MOWER_STATE_MOWING)
        return;
    Reanimation* reanim = mApp->ReanimationTryToGet(mReanimID);
    if (mMowerType == MOWER_TYPE_POOL_CLEANER) {
        if (reanim != nullptr)
            reanim->mAnimRate = 35;
        PlayObjectFoley(FOLEY_POOL_CLEANER);
    } else {
        if (reanim != nullptr)
            reanim->mAnimRate = 70;
        PlayObjectFoley(FOLEY_DOZIMOWER);
    }
    // Notes in which wave this row lost its mower.
    mBoard->mRowMowedWave[mRow] = mBoard->mCurrentWave;
    mBoard->mTriggeredDoziMowers++;
    mMowerState = MOWER_STATE_MOWING;
}

void DoziMower::MowZombie(Zombie* zombie)
{
    if (mMowerState == MOWER_STATE_READY) {
        StartMower();
        // A start enters the slowdown curve at its midpoint, while a hit during the drive restarts
        // it from the full 50.
        mMowSlowdownCounter = 25;
    } else {
        mMowSlowdownCounter = 50;
    }
    if (mMowerType == MOWER_TYPE_POOL_CLEANER) {
        PlayObjectFoley(FOLEY_SHOOP);
        // The suck animation plays once and holds. In the water UpdatePool then returns to the
        // swimming loop.
        if (Reanimation* reanim = mApp->ReanimationTryToGet(mReanimID))
            reanim->PlayReanim(
                TrackId(mPoolPhase == POOL_PHASE_IN_WATER ? "anim_suck" : "anim_landsuck"),
                REANIM_PLAY_ONCE_AND_HOLD, 10, 35);
        zombie->DieWithLoot();
    } else {
        PlayObjectFoley(FOLEY_SPLAT);
        zombie->MowDown();
    }
    mZombiesMowed++;
    mBoard->mNoMowerOrChomperKills = false;
    // The tenth zombie is the first to pass this test, and each later one by the same mower asks
    // for the achievement again.
    if (mZombiesMowed > 9)
        mBoard->GrantAchievement(ACHIEVEMENT_DOZI_MOWER_MAN, true);
}

// Steps through land, diving, in water and surfacing, at most one change per call. Altitude moves
// by 2 per call whatever the frame count, so a dive or a climb takes 14 calls to cover 28.
void DoziMower::UpdatePool()
{
    const bool inWaterRange = mPosX > kWaterStart && mPosX < kWaterEnd;
    Reanimation* reanim = mApp->ReanimationTryToGet(mReanimID);
    switch (mPoolPhase) {
    case POOL_PHASE_ON_LAND:
        if (inWaterRange) {
            AddWaterSplash(this, mPosX + Kova::InvertAndScale(50.0f), mPosY + 42);
            PlayObjectFoley(FOLEY_SPLASH);
            mPoolPhase = POOL_PHASE_DIVING;
        }
        break;
    case POOL_PHASE_DIVING:
        mAltitude -= 2;
        if (mAltitude <= kDiveDepth) {
            // The swimming animation is drawn at altitude 0, so the offset is dropped in the same
            // step that switches to it.
            mAltitude = 0;
            mPoolPhase = POOL_PHASE_IN_WATER;
            if (reanim != nullptr)
                reanim->PlayReanim(TrackId("anim_water"), REANIM_LOOP, 0, 0);
        }
        break;
    case POOL_PHASE_IN_WATER:
        if (!inWaterRange) {
            // The reverse swap: the land animation starts at full depth and climbs from there.
            mAltitude = kDiveDepth;
            mPoolPhase = POOL_PHASE_SURFACING;
            AddWaterSplash(this, mPosX + Kova::InvertAndScale(50.0f), mPosY + 42);
            PlayObjectFoley(FOLEY_PLANT_WATER);
            if (reanim != nullptr)
                reanim->PlayReanim(TrackId("anim_land"), REANIM_LOOP, 0, 0);
        }
        break;
    case POOL_PHASE_SURFACING:
        mAltitude += 2;
        if (mAltitude >= 0) {
            mAltitude = 0;
            mPoolPhase = POOL_PHASE_ON_LAND;
        }
        break;
    }
    // Once the single suck animation has finished, the swimming loop resumes. Without this the
    // cleaner would stay on its last frame until it left the water.
    if (mPoolPhase == POOL_PHASE_IN_WATER && reanim != nullptr &&
        reanim->mLoopType == REANIM_PLAY_ONCE_AND_HOLD && reanim->mLoopCount > 0)
        reanim->PlayReanim(TrackId("anim_water"), REANIM_LOOP, 10, 35);
}

void DoziMower::SquishMower()
{
    if (Reanimation* reanim = mApp->ReanimationTryToGet(mReanimID)) {
        // Width stays at 0.85 while height drops to 0.22, and the new position lowers the
        // flattened shape towards the ground.
        reanim->OverrideScale(0.85f, 0.22f);
        reanim->SetPosition(Kova::Scale(-11.0f), Kova::Scale(65.0f));
    }
    mMowerState = MOWER_STATE_SQUISHED;
    mSquishCounter = 500;
    PlayObjectFoley(FOLEY_SQUISH);
}

void DoziMower::Draw(Kova::Graphics* g)
{
    if (!mVisible)
        return;
    // In these phases no shadow is drawn, as the cleaner is not on the ground.
    const bool underwater = mMowerType == MOWER_TYPE_POOL_CLEANER &&
                            (mPoolPhase == POOL_PHASE_DIVING || mPoolPhase == POOL_PHASE_IN_WATER ||
                             mPoolPhase == POOL_PHASE_SURFACING);
    const bool mowing = mMowerState == MOWER_STATE_MOWING;
    if (!underwater && mMowerState != MOWER_STATE_SQUISHED) {
        float x = mPosX - 7;
        float y = mPosY - mAltitude + 47;
        float height = 1;
        if (mMowerType == MOWER_TYPE_POOL_CLEANER) {
            x -= 17;
            y -= 8;
        } else if (mMowerType == MOWER_TYPE_ROOF_CLEANER) {
            x -= 9;
            y -= 36;
            height = 1.2f;
            // Cancels the 36 taken off above, because the moving roof cleaner's body is also drawn
            // 36 units lower than the parked one.
            if (mowing)
                y += 36;
        }
        const bool night = mBoard->StageIsNight();
        Kova::Image* shadow = night ? Kova::IMAGE_PLANTSHADOW2 : Kova::IMAGE_PLANTSHADOW;
        const float dx = night ? Kova::Inverse(Kova::InvertAndScale(2.0f)) : Kova::Inverse(2.0f);
        const float dy = night ? Kova::Inverse(Kova::InvertAndScale(-2.0f)) : Kova::Inverse(-2.0f);
        if (shadow != nullptr)
            ZelDrawImageCelCenterScaledF(g, shadow, Kova::Scale(x) + dx, Kova::Scale(y) + dy, 0, 1,
                                         height);
    }

    // Moving and clipping a copy leaves the caller's graphics unchanged.
    Kova::Graphics body(*g);
    body.mTransX += Kova::Scale(mPosX + 6);
    // Altitude is subtracted, so -28 puts the body 28 units lower on screen.
    body.mTransY += Kova::Scale(mPosY - mAltitude - 14);
    if (mMowerType == MOWER_TYPE_POOL_CLEANER) {
        body.mTransX += mowing ? -Kova::Scale(10.0f) : 0;
        body.mTransY += mowing ? -Kova::Scale(7.0f) : -Kova::Scale(33.0f);
        // The clip height shrinks with altitude, from 132 at 0 to 104 at -28, while the body sinks
        // by the same 28. The two cancel, so the cut stays at the waterline and the cleaner seems
        // to slip beneath it.
        if (mPoolPhase == POOL_PHASE_DIVING || mPoolPhase == POOL_PHASE_SURFACING)
            body.SetClipRect(Kova::Scale(-50), Kova::Scale(-50), Kova::Scale(150),
                             int(Kova::Scale(mAltitude + 132)));
    } else if (mMowerType == MOWER_TYPE_ROOF_CLEANER) {
        body.mTransX += mowing ? -Kova::Scale(10.0f) : 0;
        body.mTransY += mowing ? -Kova::Scale(4.0f) : -Kova::Scale(40.0f);
    }
    // A moving or squished mower needs its live animation. A waiting one uses the cached picture
    // below.
    if (mowing || mMowerState == MOWER_STATE_SQUISHED) {
        if (Reanimation* reanim = mApp->ReanimationTryToGet(mReanimID))
            reanim->Draw(&body);
        return;
    }
    Kova::Image* const pictures[NUM_MOWER_TYPES] = {
        Kova::IMAGE_CACHED_MOWER_0, Kova::IMAGE_CACHED_MOWER_1, Kova::IMAGE_CACHED_MOWER_2};
    // The fourth cached picture replaces the ordinary mower in super mode. The array is indexed by
    // type, in the same order as the animation table.
    Kova::Image* picture = mMowerType == MOWER_TYPE_DOZI_MOWER && mBoard->mSuperMowerMode
                               ? Kova::IMAGE_CACHED_MOWER_3
                               : pictures[mMowerType];
    if (picture != nullptr)
        ZelDrawImageScaledF(&body, picture, float(int(Kova::Scale(-20.0f))),
                            float(int(Kova::Scale(19.0f))), body.mScaleX, body.mScaleY);
}

// Marks the mower dead and drops its animation, but the object itself remains, so code running
// after this call can still read its fields.
void DoziMower::Die()
{
    mDead = true;
    mApp->RemoveReanimation(mReanimID);
}

// The call order is the stored layout, so fields must not be moved. The two zero bytes after the
// two flags bring the next field back to a four-byte boundary.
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

// Checks the values used as indexes or switch cases: the type picks from the animation and picture
// tables, and the row, 0 to 5, picks from the board's row arrays.
bool DoziMower::StoredImageValid() const
{
    return mMowerType >= 0 && mMowerType < NUM_MOWER_TYPES && mMowerState >= MOWER_STATE_READY &&
           mMowerState <= MOWER_STATE_SQUISHED && mPoolPhase >= POOL_PHASE_ON_LAND &&
           mPoolPhase <= POOL_PHASE_SURFACING && mRow >= 0 && mRow < 6;
}
