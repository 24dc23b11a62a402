// Field-by-field stored records of the saved battle: the board's block, the effect records, the
// advice message, the mode rules and the music director, with their range checks.
#include "game/board/SavedGameRecords.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "game/app/Music.h"
#include "game/board/Board.h"
#include "game/board/SavedGame.h"
#include "game/dialogs/MessageWidget.h"
#include "game/effects/Attachment.h"
#include "game/effects/Reanimation.h"
#include "game/effects/Trail.h"
#include "game/effects/ZelParticle.h"
#include "game/minigames/Challenge.h"
#include "game/objects/ObjectImage.h"
#include "game/res/Resources.h"
#include "game/zombies/ZombieDefinitions.h"

namespace {

// Turns the live objects of a battle into flat 32-bit records and back, with one walk per record:
// the same ordered list of Sync calls writes the fields or fills them, depending on the direction
// of the sync object. The order and widths of those calls are the file layout, so a call moved,
// added or dropped shifts what follows it. Small helpers cover shared shapes such as colours,
// matrices and list slots. Values read land in the object unchecked; the matching Valid function
// then tests them without changing anything. ReanimationFramesValid comes later still, because it
// needs the linked definition.
void SyncSmoothArray(ObjectImageSync& sync, ZelSmoothArray& item)
{
    sync.SyncInt(item.mItem);
    sync.SyncFloat(item.mWeight);
    sync.SyncFloat(item.mPicksSinceLast);
    sync.SyncFloat(item.mPicksSinceSecondLast);
}

// Four 32-bit channels, 16 bytes in all. Nothing is clamped here; ColorValid refuses a channel
// outside 0 to 255 after the read.
void SyncColor(ObjectImageSync& sync, Kova::Color& color)
{
    sync.SyncInt(color.mRed);
    sync.SyncInt(color.mGreen);
    sync.SyncInt(color.mBlue);
    sync.SyncInt(color.mAlpha);
}

void SyncVector(ObjectImageSync& sync, Kova::KovaVector2& v)
{
    sync.SyncFloat(v.mX);
    sync.SyncFloat(v.mY);
}

void SyncMatrix(ObjectImageSync& sync, Kova::KovaMatrix3& m)
{
    // The list holds addresses, so a read stores through them straight into m. Its row-by-row
    // order is the stored order, nine floats or 36 bytes.
    for (float* f : {&m.m00, &m.m01, &m.m02, &m.m10, &m.m11, &m.m12, &m.m20, &m.m21, &m.m22})
        sync.SyncFloat(*f);
}

// A list of ids: its node pointers mean nothing in a file; its size is kept for reference. The
// list itself travels as an id list after the pools.
template<typename T> void SyncListSlot(ObjectImageSync& sync, ZelList<T>& list)
{
    sync.SyncZeros(8);
    // The size goes through a local copy: a load reads the stored number into it and drops it, so
    // list.mSize of the live list is not touched by the file.
    int32_t size = list.mSize;
    sync.SyncInt(size);
    // Closes the slot at 16 bytes: 8 for the node pointers, 4 for the size and 4 here. The 40
    // bytes of a particle system and the 172 of an emitter count on that width.
    sync.SyncZeros(4);
}

// Eight floats and three pointer slots of 4 bytes make 44 bytes. Only track instance records embed
// one, for the pose they blend from.
void SyncTransform(ObjectImageSync& sync, ReanimatorTransform& t)
{
    for (float* f : {&t.mTransX, &t.mTransY, &t.mSkewX, &t.mSkewY, &t.mScaleX, &t.mScaleY,
                     &t.mFrame, &t.mAlpha})
        sync.SyncFloat(*f);
    sync.SyncPointer(t.mImage);
    sync.SyncPointer(t.mFont);
    sync.SyncPointer(t.mText);
}

// Both ends count as inside. Enum fields come in as plain ints, so a stored number beyond the last
// enumerator is refused like any other.
bool In(int value, int low, int high) { return value >= low && value <= high; }
// Refuses NaN and both infinities, which are ordinary bit patterns in a file and would spread
// through later arithmetic.
bool Finite(float value) { return std::isfinite(value); }
bool ColorValid(const Kova::Color& c)
{
    return In(c.mRed, 0, 255) && In(c.mGreen, 0, 255) && In(c.mBlue, 0, 255) &&
           In(c.mAlpha, 0, 255);
}
// One bad element refuses the whole matrix. Any finite values pass, whatever transform they
// describe.
bool MatrixValid(const Kova::KovaMatrix3& m)
{
    for (float f : {m.m00, m.m01, m.m02, m.m10, m.m11, m.m12, m.m20, m.m21, m.m22})
        if (!Finite(f))
            return false;
    return true;
}

} // namespace

// Walks the whole board block in its stored order, kStoredBoardStateSize bytes in total. Flags
// take one byte, so each group of them must fill up to a multiple of 4 before the next 32-bit
// field.
void SyncBoardState(ObjectImageSync& sync, BoardState& state)
{
    sync.SyncBool(state.mPaused);
    // One flag byte plus three zero bytes make a full word, so the grid that follows starts on a
    // 4-byte boundary. The same pattern returns after the other lone flags.
    sync.SyncZeros(3);
    // The grids are stored column by column: the row index runs fastest. Swapping the loops would
    // still give the right size but would put the cells in the wrong places.
    for (int i0 = 0; i0 < kMaxGridSizeX; ++i0)
        for (int i1 = 0; i1 < kMaxGridSizeY; ++i1)
            sync.SyncEnum(state.mGridSquareType[i0][i1]);
    for (int i0 = 0; i0 < kMaxGridSizeX; ++i0)
        for (int i1 = 0; i1 < kMaxGridSizeY; ++i1)
            sync.SyncInt(state.mGridCelLook[i0][i1]);
    for (int i0 = 0; i0 < kMaxGridSizeX; ++i0)
        for (int i1 = 0; i1 < kMaxGridSizeY; ++i1)
            for (int i2 = 0; i2 < 2; ++i2)
                sync.SyncInt(state.mGridCelOffset[i0][i1][i2]);
    // The fog grid has its own row count, kNumFogRows, so it cannot share the bounds of the grids
    // above.
    for (int i0 = 0; i0 < kMaxGridSizeX; ++i0)
        for (int i1 = 0; i1 < kNumFogRows; ++i1)
            sync.SyncInt(state.mGridCelFog[i0][i1]);
    sync.SyncBool(state.mEnableGraveStones);
    sync.SyncZeros(3);
    // Reserved words go through SyncInt rather than SyncZeros, so whatever they hold is carried
    // through a save and a load.
    sync.SyncInt(state.mReserved1);
    sync.SyncInt(state.mReserved2);
    sync.SyncFloat(state.mFogOffset);
    sync.SyncInt(state.mFogBlownCountDown);
    for (int i0 = 0; i0 < kMaxGridSizeY; ++i0)
        sync.SyncEnum(state.mPlantRow[i0]);
    for (int i0 = 0; i0 < kMaxGridSizeY; ++i0)
        sync.SyncInt(state.mRowMowedWave[i0]);
    sync.SyncInt(state.mReplacementMowers);
    for (int i0 = 0; i0 < kMaxGridSizeY; ++i0)
        sync.SyncInt(state.mIceX[i0]);
    for (int i0 = 0; i0 < kMaxGridSizeY; ++i0)
        sync.SyncInt(state.mIceTimer[i0]);
    for (int i0 = 0; i0 < kMaxGridSizeY; ++i0)
        sync.SyncInt(state.mReserved3[i0]);
    // Each row takes four 32-bit values: the item, its weight and the two pick counters, kept
    // together per row and not as four separate arrays.
    for (int i0 = 0; i0 < kMaxGridSizeY; ++i0)
        SyncSmoothArray(sync, state.mRowPickingArray[i0]);
    for (int i0 = 0; i0 < kMaxZombieWaves; ++i0)
        for (int i1 = 0; i1 < kMaxZombiesInWave; ++i1)
            sync.SyncEnum(state.mZombiesInWave[i0][i1]);
    for (int i0 = 0; i0 < kNumZombieTypesAllowed; ++i0)
        sync.SyncBool(state.mZombieAllowed[i0]);
    sync.SyncInt(state.mSunCountdown);
    sync.SyncInt(state.mNumSunsFallen);
    sync.SyncInt(state.mShakeCounter);
    sync.SyncInt(state.mShakeAmountX);
    sync.SyncInt(state.mShakeAmountY);
    sync.SyncEnum(state.mBackground);
    sync.SyncInt(state.mLevel);
    sync.SyncInt(state.mSodPosition);
    sync.SyncInt(state.mLastPointerX);
    sync.SyncInt(state.mLastPointerY);
    sync.SyncInt(state.mSunMoney);
    sync.SyncInt(state.mNumWaves);
    sync.SyncInt(state.mMainCounter);
    sync.SyncInt(state.mEffectCounter);
    sync.SyncInt(state.mDrawCount);
    sync.SyncInt(state.mGraveCountdown);
    sync.SyncInt(state.mOutOfSunCounter);
    sync.SyncInt(state.mCurrentWave);
    sync.SyncInt(state.mTotalSpawnedWaves);
    sync.SyncEnum(state.mTutorialState);
    sync.SyncUInt(state.mTutorialArrowID);
    sync.SyncInt(state.mTutorialTimer);
    sync.SyncInt(state.mReserved4);
    sync.SyncInt(state.mZombieHealthToNextWave);
    sync.SyncInt(state.mZombieHealthWaveStart);
    sync.SyncInt(state.mZombieCountdown);
    sync.SyncInt(state.mZombieCountdownStart);
    sync.SyncInt(state.mHugeWaveCountdown);
    for (int i0 = 0; i0 < NUM_ADVICE_TYPES; ++i0)
        sync.SyncBool(state.mAdviceShown[i0]);
    sync.SyncEnum(state.mAdviceType);
    // Two flags and two zero bytes share one word.
    sync.SyncBool(state.mReserved5);
    sync.SyncBool(state.mShowShovel);
    sync.SyncZeros(2);
    sync.SyncInt(state.mCoinBankFadeCount);
    sync.SyncInt(state.mLevelNameCountdown);
    sync.SyncInt(state.mReserved6);
    sync.SyncBool(state.mLevelComplete);
    sync.SyncZeros(3);
    sync.SyncInt(state.mLevelEndCountdown);
    sync.SyncInt(state.mNextSurvivalStageCounter);
    sync.SyncInt(state.mDoziMowerCoinCountdown);
    sync.SyncBool(state.mLevelAwardSpawned);
    sync.SyncZeros(3);
    sync.SyncInt(state.mProgressMeterWidth);
    sync.SyncInt(state.mFlagRaiseCounter);
    sync.SyncInt(state.mIceTrapCounter);
    sync.SyncInt(state.mBoardRandSeed);
    sync.SyncUInt(state.mPoolSparklyID);
    for (int i0 = 0; i0 < kMaxGridSizeY; ++i0)
        for (int i1 = 0; i1 < kFwooshPieces; ++i1)
            sync.SyncUInt(state.mFwooshID[i0][i1]);
    sync.SyncInt(state.mFwooshCountdown);
    sync.SyncInt(state.mReserved7);
    sync.SyncBool(state.mLootDropped);
    sync.SyncZeros(3);
    sync.SyncInt(state.mFinalWaveSoundCounter);
    sync.SyncInt(state.mCobCannonCursorDelay);
    sync.SyncInt(state.mCobCannonTouchX);
    sync.SyncInt(state.mCobCannonTouchY);
    // Eight flags in a row fill exactly two words, so no zero bytes follow them. A ninth flag
    // would need three.
    sync.SyncBool(state.mKilledYeti);
    sync.SyncBool(state.mMustacheMode);
    sync.SyncBool(state.mSuperMowerMode);
    sync.SyncBool(state.mFutureMode);
    sync.SyncBool(state.mPinataMode);
    sync.SyncBool(state.mDanceMode);
    sync.SyncBool(state.mDaisyMode);
    sync.SyncBool(state.mVarnelMode);
    sync.SyncInt(state.mLevelEntryKind);
    sync.SyncInt(state.mTriggeredDoziMowers);
    sync.SyncInt(state.mReserved8);
    sync.SyncInt(state.mReserved9);
    sync.SyncInt(state.mMaxSunPlants);
    sync.SyncInt(state.mStartDrawTime);
    sync.SyncInt(state.mIntervalDrawTime);
    sync.SyncInt(state.mIntervalDrawCountStart);
    sync.SyncFloat(state.mMinFPS);
    sync.SyncInt(state.mPreloadTime);
    sync.SyncInt(state.mGameStartTime);
    sync.SyncInt(state.mGravesCleared);
    sync.SyncInt(state.mPlantsEaten);
    sync.SyncInt(state.mPlantsShoveled);
    sync.SyncInt(state.mCoinsCollected);
    sync.SyncInt(state.mDiamondsCollected);
    sync.SyncInt(state.mPottedPlantsCollected);
    sync.SyncInt(state.mChocolateCollected);
    sync.SyncBool(state.mPeaPlantUsed);
    sync.SyncBool(state.mLobbedPlantUsed);
    sync.SyncZeros(2);
    sync.SyncInt(state.mCoinStreak);
    sync.SyncInt(state.mCobGargantuarKills);
    // These four flags fill one word by themselves.
    sync.SyncBool(state.mOnlyMushrooms);
    sync.SyncBool(state.mMushroomUsed);
    sync.SyncBool(state.mFogClearerUsed);
    sync.SyncBool(state.mNutPlantUsed);
    sync.SyncInt(state.mSunflowersPlanted);
    sync.SyncInt(state.mRowBurnKills);
    sync.SyncBool(state.mNoMowerOrChomperKills);
    sync.SyncBool(state.mPoolPlantUsed);
    sync.SyncBool(state.mSeed20Planted);
    // Three flags and this one byte complete the last word of the block.
    sync.SyncZeros(1);
}

// Stops at the first value out of range. It covers values with a known set or limit, such as
// enums, wave numbers and picked rows; plain counters and timers are mostly left as read.
bool BoardStateValid(const BoardState& state)
{
    for (int c = 0; c < kMaxGridSizeX; ++c)
        for (int r = 0; r < kMaxGridSizeY; ++r)
            if (!In(state.mGridSquareType[c][r], GRIDSQUARE_NONE, GRIDSQUARE_HIGH_GROUND) ||
                !In(state.mGridCelLook[c][r], 0, 19))
                return false;
    for (int r = 0; r < kMaxGridSizeY; ++r)
        if (!In(state.mPlantRow[r], PLANTROW_DIRT, PLANTROW_HIGH_GROUND) ||
            !In(state.mRowPickingArray[r].mItem, 0, kMaxGridSizeY - 1) ||
            !Finite(state.mRowPickingArray[r].mWeight))
            return false;
    for (int w = 0; w < kMaxZombieWaves; ++w)
        for (int i = 0; i < kMaxZombiesInWave; ++i)
            if (!In(state.mZombiesInWave[w][i], -1, NUM_ZOMBIE_TYPES - 1))
                return false;
    return In(state.mBackground, BACKGROUND_1_DAY, BACKGROUND_AQUARIUM) &&
           In(state.mLevel, 0, 50) && In(state.mNumWaves, 0, kMaxZombieWaves) &&
           In(state.mCurrentWave, 0, state.mNumWaves) &&
           In(state.mTutorialState, TUTORIAL_STEP_NONE, TUTORIAL_STEP_WHACK_HINT_3) &&
           In(state.mAdviceType, ADVICE_NONE, NUM_ADVICE_TYPES - 1) && Finite(state.mFogOffset) &&
           Finite(state.mMinFPS) && state.mSunMoney >= 0;
}

// Sums to 40 bytes: three words, a 16-byte list slot, a word of flags, the render order and a last
// word with the frozen flag.
void SyncParticleSystemRecord(ObjectImageSync& sync, ZelParticleSystem& system)
{
    sync.SyncEnum(system.mEffectType);
    sync.SyncPointer(system.mDefinition);
    sync.SyncPointer(system.mHolder);
    SyncListSlot(sync, system.mEmitterList);
    sync.SyncBool(system.mDead);
    sync.SyncBool(system.mIsAttached);
    sync.SyncZeros(2);
    sync.SyncInt(system.mRenderOrder);
    sync.SyncBool(system.mFrozen);
    sync.SyncZeros(3);
}

bool ParticleSystemRecordValid(const ZelParticleSystem& system)
{
    // The upper limit follows the loaded definition table. With no definitions loaded it becomes
    // -1, and only the value -1 passes.
    return In(system.mEffectType, -1, gParticleDefCount - 1);
}

// The fields up to the frame override take 100 of the 172 bytes. The remaining 72 are
// interpolation values.
void SyncParticleEmitterRecord(ObjectImageSync& sync, ZelParticleEmitter& emitter)
{
    sync.SyncPointer(emitter.mDefinition);
    sync.SyncPointer(emitter.mSystem);
    SyncListSlot(sync, emitter.mParticleList);
    sync.SyncFloat(emitter.mSpawnAccumulator);
    SyncVector(sync, emitter.mPosition);
    sync.SyncInt(emitter.mSpawnedCount);
    sync.SyncInt(emitter.mEmitterAge);
    sync.SyncInt(emitter.mEmitterDuration);
    sync.SyncFloat(emitter.mEmitterTime);
    sync.SyncFloat(emitter.mEmitterLastTime);
    sync.SyncBool(emitter.mDead);
    sync.SyncZeros(3);
    SyncColor(sync, emitter.mColorOverride);
    sync.SyncBool(emitter.mExtraAdditiveDrawOverride);
    sync.SyncZeros(3);
    sync.SyncFloat(emitter.mScaleOverride);
    sync.SyncPointer(emitter.mImageOverride);
    sync.SyncUInt(emitter.mCrossFadeEmitterID);
    sync.SyncInt(emitter.mCrossFadeCountdown);
    sync.SyncInt(emitter.mFrameOverride);
    // The two interpolation arrays together hold 18 floats, 72 bytes. Changing either array's size
    // changes the record size and with it the file layout.
    for (float& f : emitter.mTrackInterp)
        sync.SyncFloat(f);
    for (auto& field : emitter.mSystemFieldInterp)
        for (float& f : field)
            sync.SyncFloat(f);
}

bool ParticleEmitterRecordValid(const ZelParticleEmitter& emitter)
{
    // The frame override may be -1 but nothing lower. No upper limit is tested here, since the
    // record alone does not tell how many frames an image has.
    return ColorValid(emitter.mColorOverride) && Finite(emitter.mPosition.mX) &&
           Finite(emitter.mPosition.mY) && Finite(emitter.mEmitterTime) &&
           Finite(emitter.mScaleOverride) && emitter.mFrameOverride >= -1;
}

// The named fields take 60 bytes; the interpolation arrays at the end hold 24 floats, which brings
// the record to 156.
void SyncParticleRecord(ObjectImageSync& sync, ZelParticle& particle)
{
    sync.SyncPointer(particle.mEmitter);
    sync.SyncInt(particle.mLifetime);
    sync.SyncInt(particle.mAge);
    sync.SyncFloat(particle.mTime);
    sync.SyncFloat(particle.mLastTime);
    sync.SyncFloat(particle.mAnimPhase);
    SyncVector(sync, particle.mVelocity);
    SyncVector(sync, particle.mPosition);
    sync.SyncInt(particle.mFrame);
    sync.SyncFloat(particle.mSpinAngle);
    sync.SyncFloat(particle.mSpinVelocity);
    sync.SyncUInt(particle.mCrossFadeSourceID);
    sync.SyncInt(particle.mFadeOutDuration);
    for (float& f : particle.mTrackInterp)
        sync.SyncFloat(f);
    for (auto& field : particle.mFieldInterp)
        for (float& f : field)
            sync.SyncFloat(f);
}

bool ParticleRecordValid(const ZelParticle& particle)
{
    return particle.mFrame >= 0 && particle.mLifetime >= 0 && Finite(particle.mTime) &&
           Finite(particle.mAnimPhase) && Finite(particle.mPosition.mX) &&
           Finite(particle.mPosition.mY);
}

// Sums to 160 bytes, of which the matrix takes 36 and the three colours 48. The track instances
// are not in this record; only their pointer slot is.
void SyncReanimationRecord(ObjectImageSync& sync, Reanimation& reanim)
{
    sync.SyncEnum(reanim.mReanimationType);
    sync.SyncFloat(reanim.mAnimTime);
    sync.SyncFloat(reanim.mAnimRate);
    sync.SyncPointer(reanim.mDefinition);
    sync.SyncEnum(reanim.mLoopType);
    sync.SyncBool(reanim.mDead);
    sync.SyncZeros(3);
    sync.SyncInt(reanim.mFrameStart);
    sync.SyncInt(reanim.mFrameCount);
    sync.SyncInt(reanim.mFrameBasePose);
    SyncMatrix(sync, reanim.mOverlayMatrix);
    SyncColor(sync, reanim.mColorOverride);
    sync.SyncPointer(reanim.mTrackInstances);
    sync.SyncInt(reanim.mLoopCount);
    sync.SyncPointer(reanim.mHolder);
    sync.SyncBool(reanim.mIsAttachment);
    sync.SyncZeros(3);
    sync.SyncInt(reanim.mRenderOrder);
    SyncColor(sync, reanim.mExtraAdditiveColor);
    sync.SyncBool(reanim.mEnableExtraAdditiveDraw);
    sync.SyncZeros(3);
    SyncColor(sync, reanim.mExtraOverlayColor);
    sync.SyncBool(reanim.mEnableExtraOverlayDraw);
    sync.SyncZeros(3);
    sync.SyncFloat(reanim.mLastAnimTime);
    sync.SyncInt(reanim.mFilterEffect);
    sync.SyncInt(reanim.mTriggerBudget);
}

// Checks what the record can show by itself. Whether the frame range fits needs the definition and
// is left to ReanimationFramesValid.
bool ReanimationRecordValid(const Reanimation& reanim)
{
    return In(reanim.mReanimationType, -1, gReanimatorDefCount - 1) &&
           In(reanim.mLoopType, REANIM_LOOP, REANIM_PLAY_ONCE_FULL_LAST_FRAME_AND_HOLD) &&
           Finite(reanim.mAnimTime) && reanim.mAnimTime >= 0.0f && reanim.mAnimTime <= 1.0f &&
           Finite(reanim.mAnimRate) && Finite(reanim.mLastAnimTime) &&
           MatrixValid(reanim.mOverlayMatrix) && ColorValid(reanim.mColorOverride) &&
           ColorValid(reanim.mExtraAdditiveColor) && ColorValid(reanim.mExtraOverlayColor) &&
           In(reanim.mFilterEffect, -1, 3);
}

bool ReanimationFramesValid(const Reanimation& reanim, const ReanimatorDefinition& definition)
{
    // The shortest track sets the limit, so that a frame index that passes exists in every track.
    // Tracks of 30 and 24 transforms give 24; a definition without tracks gives 0.
    int frames = definition.mTrackCount > 0 ? definition.mTracks[0].mTransformCount : 0;
    for (int t = 1; t < definition.mTrackCount; ++t)
        frames = std::min(frames, definition.mTracks[t].mTransformCount);
    // An empty range has no frames to fit into the tracks, so only the lower limits apply.
    if (reanim.mFrameCount == 0)
        return reanim.mFrameStart >= 0 && reanim.mFrameBasePose >= -1;
    // The count is subtracted from the total instead of added to the start, because the sum of two
    // large stored numbers could overflow. With 24 frames and a count of 14, start 10 passes and
    // 11 is refused. With 0 frames no positive count can pass.
    return reanim.mFrameStart >= 0 && reanim.mFrameCount > 0 &&
           reanim.mFrameStart <= frames - reanim.mFrameCount &&
           In(reanim.mFrameBasePose, -1, frames - 1);
}

void SyncTrailRecord(ObjectImageSync& sync, Trail& trail)
{
    // All point slots are stored, also those past mNumTrailPoints, which keeps the record at a
    // fixed 232 bytes.
    for (TrailPoint& point : trail.mTrailPoints)
        SyncVector(sync, point.aPos);
    sync.SyncInt(trail.mNumTrailPoints);
    sync.SyncBool(trail.mDead);
    sync.SyncZeros(3);
    sync.SyncInt(trail.mRenderOrder);
    sync.SyncInt(trail.mTrailAge);
    sync.SyncInt(trail.mTrailDuration);
    sync.SyncPointer(trail.mDefinition);
    sync.SyncPointer(trail.mTrailHolder);
    for (float& f : trail.mTrailInterp)
        sync.SyncFloat(f);
    SyncVector(sync, trail.mTrailCenter);
    sync.SyncBool(trail.mIsAttachment);
    sync.SyncZeros(3);
    SyncColor(sync, trail.mColorOverride);
}

bool TrailRecordValid(const Trail& trail)
{
    // A count equal to kMaxTrailPoints is a full trail and passes; a larger one would lead loops
    // over the points past the end of the array.
    return In(trail.mNumTrailPoints, 0, kMaxTrailPoints) && trail.mTrailDuration >= 0 &&
           ColorValid(trail.mColorOverride);
}

void SyncAttachmentRecord(ObjectImageSync& sync, Attachment& attachment)
{
    // Each slot takes 48 bytes: id 4, type 4, matrix 36, two flags and two zero bytes. Sixteen
    // slots give 768, and the count and dead flag bring the record to 776.
    for (AttachEffect& effect : attachment.mEffects) {
        sync.SyncUInt(effect.mEffectID);
        sync.SyncEnum(effect.mEffectType);
        SyncMatrix(sync, effect.mOffset);
        sync.SyncBool(effect.mDontDrawIfParentHidden);
        sync.SyncBool(effect.mDontPropagateColor);
        sync.SyncZeros(2);
    }
    sync.SyncInt(attachment.mEffectCount);
    sync.SyncBool(attachment.mDead);
    sync.SyncZeros(3);
}

bool AttachmentRecordValid(const Attachment& attachment)
{
    // The count is the number of slots in use, so it may equal the capacity but not exceed it.
    if (!In(attachment.mEffectCount, 0, kMaxEffectsPerAttachment))
        return false;
    // Slots past mEffectCount are tested too, so an unused slot must also hold a valid type and a
    // finite matrix for the record to pass.
    for (const AttachEffect& effect : attachment.mEffects)
        if (!In(effect.mEffectType, EFFECT_PARTICLE, EFFECT_ATTACHMENT) ||
            !MatrixValid(effect.mOffset))
            return false;
    return true;
}

// Sums to 96 bytes, 44 of them the blend transform. The four flags at the end fill a whole word,
// so no padding follows.
void SyncTrackInstanceRecord(ObjectImageSync& sync, ReanimatorTrackInstance& track)
{
    sync.SyncInt(track.mBlendCounter);
    sync.SyncInt(track.mBlendTime);
    SyncTransform(sync, track.mBlendTransform);
    sync.SyncFloat(track.mShakeOverride);
    sync.SyncFloat(track.mShakeX);
    sync.SyncFloat(track.mShakeY);
    sync.SyncUInt(track.mAttachmentID);
    sync.SyncPointer(track.mImageOverride);
    sync.SyncInt(track.mRenderGroup);
    SyncColor(sync, track.mTrackColor);
    sync.SyncBool(track.mIgnoreClipRect);
    sync.SyncBool(track.mTruncateDisappearingFrames);
    sync.SyncBool(track.mIgnoreColorOverride);
    sync.SyncBool(track.mSpareFlag);
}

bool TrackInstanceRecordValid(const ReanimatorTrackInstance& track)
{
    // The transform is tested whether or not a blend is running, so its floats must be finite even
    // in a track that has finished blending.
    const ReanimatorTransform& t = track.mBlendTransform;
    for (float f : {t.mTransX, t.mTransY, t.mSkewX, t.mSkewY, t.mScaleX, t.mScaleY, t.mFrame,
                    t.mAlpha, track.mShakeOverride, track.mShakeX, track.mShakeY})
        if (!Finite(f))
            return false;
    // A finished blend may have stepped below 0; only a positive count blends.
    return track.mBlendTime >= 0 && track.mBlendCounter <= track.mBlendTime &&
           ColorValid(track.mTrackColor);
}

namespace {

// Counts the terminator, so at most 127 characters of a label are kept.
constexpr size_t kAdviceTextChars = 128;

} // namespace

// Sums to 1572 bytes, most of them three 512-byte areas: the text and two that are filled with
// zeros. The label is a string of varying length, so it passes through a fixed array in both
// directions.
void SyncAdviceRecord(ObjectImageSync& sync, MessageWidget& advice)
{
    sync.SyncPointer(advice.mApp);
    // The label as 4-byte characters, zero-terminated; the units after the terminator carry
    // no meaning.
    uint32_t text[kAdviceTextChars] = {};
    // Longer labels are cut: the last index filled is 126, so text[127] stays 0 and ends the
    // string. A label of 200 characters is saved as its first 127.
    for (size_t i = 0; i < advice.mLabel.size() && i + 1 < kAdviceTextChars; ++i)
        text[i] = uint32_t(advice.mLabel[i]);
    for (uint32_t& ch : text)
        sync.SyncUInt(ch);
    if (sync.IsReading()) {
        advice.mLabel.clear();
        // Stops at the first zero, or after 127 characters when the file holds no terminator, so a
        // damaged text cannot run past the array.
        for (size_t i = 0; i + 1 < kAdviceTextChars && text[i] != 0; ++i)
            advice.mLabel.push_back(wchar_t(text[i]));
    }
    sync.SyncInt(advice.mDisplayTime);
    sync.SyncInt(advice.mDuration);
    sync.SyncInt(advice.mMessageStyle);
    sync.SyncZeros(4 * kAdviceTextChars);
    // Both are locals, so a save always puts out -1 and 100, and whatever a load reads into them
    // is dropped.
    int32_t labelSet = -1, hundred = 100;
    sync.SyncInt(labelSet);
    sync.SyncInt(hundred);
    // The image slot is a run-time reference: written as 0, and never taken from a file.
    sync.SyncZeros(4);
    // Clears the pointer the widget held before the load, so that no old image is shown with the
    // restored text.
    if (sync.IsReading())
        advice.mImage = nullptr;
    sync.SyncZeros(4 * kAdviceTextChars + 4);
    sync.SyncInt(advice.mOffsetY);
}

bool AdviceRecordValid(const MessageWidget& advice)
{
    // 0x10FFFF is the last Unicode code point. Where wchar_t is signed, the cast turns a negative
    // character into a very large number, which is refused as well.
    for (wchar_t ch : advice.mLabel)
        if (uint32_t(ch) > 0x10FFFF)
            return false;
    // The style must name one of the widget's styles, and neither time may exceed kUntilCleared,
    // which itself still passes.
    return In(advice.mMessageStyle, 0, MessageWidget::kNumStyles - 1) &&
           advice.mDuration <= MessageWidget::kUntilCleared &&
           advice.mDisplayTime <= MessageWidget::kUntilCleared;
}

// Sums to 192 bytes. The app and board slots are pointer slots and the rest is the state of the
// running mode, in stored order whichever mode is played.
void SyncChallengeRecord(ObjectImageSync& sync, Challenge& challenge)
{
    // The first word is the listener interface of the live object, never taken from a file.
    sync.SyncZeros(4);
    sync.SyncPointer(challenge.mApp);
    sync.SyncPointer(challenge.mBoard);
    sync.SyncBool(challenge.mJumblixDragging);
    sync.SyncZeros(3);
    sync.SyncInt(challenge.mJumblixDragX);
    sync.SyncInt(challenge.mJumblixDragY);
    for (auto& column : challenge.mJumblixCraters)
        for (bool& crater : column)
            sync.SyncBool(crater);
    for (bool& upgrade : challenge.mJumblixUpgrades)
        sync.SyncBool(upgrade);
    // The crater and upgrade flags before this come to 57 bytes; three more make 60, so the chain
    // counter starts on a 4-byte boundary. Resizing either array changes the padding needed here.
    sync.SyncZeros(3);
    sync.SyncInt(challenge.mJumblixChain);
    sync.SyncInt(challenge.mChallengeState);
    sync.SyncInt(challenge.mChallengeStateCounter);
    sync.SyncInt(challenge.mConveyorBeltCounter);
    sync.SyncInt(challenge.mChallengeScore);
    sync.SyncBool(challenge.mShowBowlingLine);
    sync.SyncZeros(3);
    sync.SyncInt(challenge.mLastConveyorSeedType);
    sync.SyncInt(challenge.mSurvivalStage);
    sync.SyncInt(challenge.mSlotMachineRollCount);
    sync.SyncUInt(challenge.mReanimChallenge);
    // Six reserved words, then 24 unused bytes; neither is read back.
    sync.SyncZeros(24 + 24);
    sync.SyncInt(challenge.mChallengeGridX);
    sync.SyncInt(challenge.mChallengeGridY);
    sync.SyncInt(challenge.mScaryPotterPots);
    sync.SyncInt(challenge.mRainCounter);
    sync.SyncZeros(4);
}

// Tests the values with known limits: the mode state as an enum, the stage from 0 to 10000, a roll
// count that is not negative and 0 to 45 pots. Grid positions and running counters are not judged.
bool ChallengeRecordValid(const Challenge& challenge)
{
    return In(challenge.mChallengeState, STATECHALLENGE_NORMAL, STATECHALLENGE_TREE_JUST_GREW) &&
           In(challenge.mSurvivalStage, 0, 10000) && challenge.mSlotMachineRollCount >= 0 &&
           In(challenge.mScaryPotterPots, 0, 45);
}

// Sums to 16 bytes: two pointer slots, the tune and a word holding the paused flag.
void SyncMusicRecord(ObjectImageSync& sync, Music& music)
{
    sync.SyncPointer(music.mApp);
    sync.SyncPointer(music.mMusicInterface);
    sync.SyncEnum(music.mCurTune);
    sync.SyncBool(music.mPaused);
    sync.SyncZeros(3);
}

bool MusicRecordValid(const Music& music)
{
    // The value for no tune is tested on its own, so it passes even if its number lies outside the
    // range from the first to the last tune.
    return music.mCurTune == MUSIC_TUNE_NONE ||
           In(music.mCurTune, MUSIC_TUNE_DAY, MUSIC_TUNE_ZEN_GARDEN);
}
