// Reanimation playback: set-up and end, time, loop types, blends, shake, timed events, the
// attachments that follow tracks, and the per-track settings; the pooled holder.
#include "game/effects/Reanimation.h"

#include "framework/app/KovaAppBase.h"
#include "game/effects/ReanimAtlas.h"
#include "game/effects/ZelAllocator.h"
#include "game/effects/ZelMath.h"
#include "game/effects/ZelRandom.h"

#include <cmath>
#include <cstring>
#include <new>
#include <strings.h>

namespace {

// Plays track animations: mAnimTime runs from 0 to 1 over the key frames chosen by mFrameStart and
// mFrameCount, and GetFrameTime turns it into a pair of neighbouring keys and a fraction.
// ReanimationInitialize allocates a block of per-track state parallel to the definition's tracks,
// which Update steps along with the clock and the attachments. A range can be chosen by track name
// only after that, because the search needs both definition and block. A finished instance is only
// marked dead and stays in its holder's pool until it is freed.
constexpr uint32_t kReanimationPoolSize = 1024;
// Two float steps below 1.0: where a backward run starts.
constexpr uint32_t kBackwardStartBits = 0x3F7FFFFE;

bool AdaptiveRateOn()
{
    return Kova::gKovaAppBase != nullptr && Kova::gKovaAppBase->UseAdaptiveFrameRate();
}

float SecondsPerStep()
{
    return AdaptiveRateOn() ? Kova::gKovaAppBase->GetAdaptiveFrameRate(true) : 0.01f;
}

// The application's step count for one frame: 3 while the adaptive rate runs.
int AdaptiveFrames(int frames) { return AdaptiveRateOn() ? frames * 3 : frames; }

float BackwardStartTime()
{
    float time;
    // The bytes are copied because reading an integer through a float pointer is undefined
    // behaviour.
    std::memcpy(&time, &kBackwardStartBits, sizeof(time));
    return time;
}

} // namespace

ReanimatorTrackInstance::ReanimatorTrackInstance() { ReanimatorTransformInit(mBlendTransform); }

Reanimation::Reanimation()
    : mReanimationType(-1)
    , mAnimTime(0)
    , mAnimRate(12.0f)
    , mDefinition(nullptr)
    , mLoopType(REANIM_PLAY_ONCE)
    , mDead(false)
    , mFrameStart(0)
    , mFrameCount(0)
    , mFrameBasePose(-1)
    , mColorOverride(Kova::Color::White)
    , mTrackInstances(nullptr)
    , mLoopCount(0)
    , mHolder(nullptr)
    , mIsAttachment(false)
    , mRenderOrder(0)
    , mExtraAdditiveColor(Kova::Color::White)
    , mEnableExtraAdditiveDraw(false)
    , mExtraOverlayColor(Kova::Color::White)
    , mEnableExtraOverlayDraw(false)
    , mLastAnimTime(-1.0f)
    , mFilterEffect(-1)
    , mTriggerBudget(0)
{
}

Reanimation::~Reanimation()
{
    // Must come before ReanimationDelete, since the attachment ids are stored in the block that
    // call frees.
    ReanimationDie();
    ReanimationDelete();
}

void Reanimation::ReanimationInitializeType(float x, float y, ReanimationType type)
{
    // The definition must be loaded before ReanimationInitialize reads its rate and tracks. The
    // type indexes gReanimatorDefArray unchecked, so it has to be a valid one.
    ReanimatorEnsureDefinitionLoaded(type, false);
    mReanimationType = type;
    ReanimationInitialize(x, y, &gReanimatorDefArray[type]);
}

void Reanimation::ReanimationInitialize(float x, float y, ReanimatorDefinition* definition)
{
    // Runs while mDefinition is still the old one, because the size of the block to free comes
    // from that definition's track count.
    ReanimationDelete(); // a second initialisation must not leak the first block
    mDefinition = definition;
    mDead = false;
    SetPosition(x, y);
    mAnimRate = definition->mFPS;
    mLastAnimTime = -1.0f;
    if (definition->mTrackCount <= 0 || definition->mTracks == nullptr) {
        mFrameCount = 0;
    } else {
        // The first track's key count stands for the length of the whole animation.
        mFrameCount = definition->mTracks[0].mTransformCount;
        const int size = definition->mTrackCount * int(sizeof(ReanimatorTrackInstance));
        void* block = FindGlobalAllocator(size)->Alloc(size);
        mTrackInstances = static_cast<ReanimatorTrackInstance*>(block);
        // The allocator gives raw storage, so each instance is constructed in place.
        // ReanimationDelete returns the block without running destructors, so a track instance
        // must not own anything.
        for (int i = 0; i < definition->mTrackCount; ++i)
            new (&mTrackInstances[i]) ReanimatorTrackInstance();
    }
    ReanimationCreateAtlas(definition, mReanimationType);
    // The constructor's 0 would let no timed event through.
    mTriggerBudget = -1;
}

void Reanimation::KillTrackAttachments()
{
    for (int i = 0; i < TrackCount(); ++i)
        AttachmentDie(mTrackInstances[i].mAttachmentID);
}

void Reanimation::ReanimationDie()
{
    if (mDead)
        return;
    mDead = true;
    KillTrackAttachments();
}

void Reanimation::ReanimationDelete()
{
    if (mTrackInstances == nullptr)
        return;
    // The allocator is found by size, so this must equal the size allocated. It is computed before
    // the pointer is cleared, as TrackCount answers 0 without a block.
    const int size = TrackCount() * int(sizeof(ReanimatorTrackInstance));
    FindGlobalAllocator(size)->Free(mTrackInstances, size);
    mTrackInstances = nullptr;
}

// Answering 0 without a block lets the loops over tracks run on an uninitialised instance without
// touching mDefinition.
int Reanimation::TrackCount() const
{
    return mTrackInstances == nullptr ? 0 : mDefinition->mTrackCount;
}

void Reanimation::Update(int frames)
{
    // A zero frame count would also divide by zero below.
    if (mFrameCount == 0 || mDead)
        return;
    // Together with the new time this forms the window that ShouldTriggerTimedEvent tests.
    mLastAnimTime = mAnimTime;
    // At rate 12 over 24 key frames, a fixed step adds 12 * 0.01 / 24 = 0.005, so a run takes 200
    // steps.
    mAnimTime += (mAnimRate * SecondsPerStep()) / float(mFrameCount) * float(frames);

    const bool forward = mAnimRate > 0;
    bool runEnded = false;
    switch (mLoopType) {
    case REANIM_LOOP:
    case REANIM_LOOP_FULL_LAST_FRAME: {
        // Whole wraps at once: the same result as subtracting one per wrap, and no endless
        // loop on a time too large to change by one.
        if (!std::isfinite(mAnimTime)) {
            mAnimTime = 0;
        } else if (forward ? mAnimTime >= 1.0f : mAnimTime < 0.0f) {
            // Floor serves both directions: 2.25 becomes 0.25 with two loops counted, and -0.25
            // becomes 0.75 with one. The clamp keeps the conversion to int in range.
            const float wraps = std::floor(mAnimTime);
            mAnimTime -= wraps;
            mLoopCount += int(std::fabs(ClampFloat(wraps, -1e9f, 1e9f)));
        }
        break;
    }
    case REANIM_PLAY_ONCE:
    case REANIM_PLAY_ONCE_FULL_LAST_FRAME:
    case REANIM_PLAY_ONCE_AND_HOLD:
    case REANIM_PLAY_ONCE_FULL_LAST_FRAME_AND_HOLD:
        if (forward ? mAnimTime >= 1.0f : mAnimTime < 0.0f) {
            // The hold types also stop at the end value and count one loop, but stay alive to keep
            // showing that pose.
            mAnimTime = forward ? 1.0f : 0.0f;
            mLoopCount = 1;
            if (mLoopType == REANIM_PLAY_ONCE || mLoopType == REANIM_PLAY_ONCE_FULL_LAST_FRAME) {
                mDead = true;
                runEnded = true;
            }
        }
        break;
    }

    for (int i = 0; i < TrackCount(); ++i) {
        ReanimatorTrackInstance& instance = mTrackInstances[i];
        // With frames 1 the counter drops by 2 at the fixed rate and by 4 under the adaptive one,
        // so a blend of 20 lasts ten updates or five.
        if (instance.mBlendCounter > 0)
            instance.mBlendCounter -= AdaptiveFrames(1) + frames;
        if (instance.mShakeOverride != 0) {
            instance.mShakeX = RandRangeFloat(-instance.mShakeOverride, instance.mShakeOverride);
            instance.mShakeY = RandRangeFloat(-instance.mShakeOverride, instance.mShakeOverride);
        }
        if (instance.mAttachmentID != 0) {
            Kova::KovaTransform2D matrix;
            // Taken after the time step, so what is attached follows this tick's pose and not the
            // previous one.
            GetAttachmentOverlayMatrix(i, matrix);
            AttachmentUpdateAndSetMatrix(instance.mAttachmentID, matrix, frames);
        }
    }
    // The end of a play-once run only sets the flag, after which dying does nothing: the
    // effects following the tracks would stay in their pools with no one to free them.
    if (runEnded)
        KillTrackAttachments();
}

void Reanimation::PlayReanim(const char* track, ReanimLoopType loopType, int blendFrames,
                             float rate)
{
    // The order matters: the blend must capture the pose while the old range and loop type are in
    // force, and SetFramesForLayer needs the new rate's sign to choose the starting end. A rate of
    // 0 keeps the current one.
    if (blendFrames > 0)
        StartBlend(blendFrames);
    if (rate != 0)
        mAnimRate = rate;
    mLoopType = loopType;
    mLoopCount = 0;
    SetFramesForLayer(track);
}

void Reanimation::SetFramesForLayer(const char* track)
{
    mAnimTime = mAnimRate >= 0 ? 0.0f : BackwardStartTime();
    // Holds timed events back until Update has recorded a real starting time in the new range.
    mLastAnimTime = -1.0f;
    GetFramesForLayer(track, mFrameStart, mFrameCount);
}

// The range runs from the track's first key with mFrame >= 0 to its last, gaps included. Keys of
// -1, -1, 0, 0, -1 give start 2 and count 2; a track with no such key gives start 0 and count 1.
void Reanimation::GetFramesForLayer(const char* track, int& start, int& count) const
{
    if (TrackCount() == 0) {
        start = 0;
        count = 0;
        return;
    }
    const ReanimatorTrack& data = mDefinition->mTracks[FindTrackIndex(track)];
    start = 0;
    count = 1;
    int i = 0;
    for (; i < data.mTransformCount; ++i) {
        if (data.mTransforms[i].mFrame >= 0) {
            start = i;
            break;
        }
    }
    for (++i; i < data.mTransformCount; ++i) {
        if (data.mTransforms[i].mFrame >= 0)
            count = i - start + 1;
    }
}

bool Reanimation::IsAnimPlaying(const char* track) const
{
    int start, count;
    GetFramesForLayer(track, start, count);
    // Compares ranges, not names, so two tracks that cover the same frames both count as playing.
    return start == mFrameStart && count == mFrameCount;
}

void Reanimation::SetBasePoseFromAnim(const char* track)
{
    int start, count;
    GetFramesForLayer(track, start, count);
    // Only the first frame is kept; the range being played does not change.
    mFrameBasePose = start;
}

void Reanimation::StartBlend(int blendFrames)
{
    for (int i = 0; i < TrackCount(); ++i) {
        ReanimatorTransform transform;
        ReanimatorTransformInit(transform);
        GetCurrentTransform(i, &transform);
        // A track hidden at this moment has no pose to blend from and keeps its old blend state.
        if (FloatRoundToInt(transform.mFrame) < 0)
            continue;
        ReanimatorTrackInstance& instance = mTrackInstances[i];
        instance.mBlendTransform = transform;
        // Only the numeric pose is kept to blend from. The text gets the shared empty string, as
        // in a freshly initialised transform, and not null.
        instance.mBlendTransform.mImage = nullptr;
        instance.mBlendTransform.mFont = nullptr;
        instance.mBlendTransform.mText = gDefinitionEmptyString;
        instance.mBlendCounter = blendFrames;
        // Keeps the full length while Update counts mBlendCounter down.
        instance.mBlendTime = blendFrames;
    }
}

void Reanimation::GetFrameTime(ReanimatorFrameTime* out) const
{
    const bool fullLastFrame = mLoopType == REANIM_LOOP_FULL_LAST_FRAME ||
                               mLoopType == REANIM_PLAY_ONCE_FULL_LAST_FRAME ||
                               mLoopType == REANIM_PLAY_ONCE_FULL_LAST_FRAME_AND_HOLD;
    // With start 10, count 5 and time 0.5, the usual spread of 4 gives position 12.0, while a full
    // last frame gives 12.5. The smaller spread reaches the last key just at time 1; the larger
    // gives that key a span of its own.
    const int spread = fullLastFrame ? mFrameCount : mFrameCount - 1;
    const float time = float(mFrameStart) + float(spread) * mAnimTime;
    const float before = std::floor(time);
    out->mFraction = time - before;
    out->mFrameBefore = FloatRoundToInt(before);
    const int last = mFrameStart + mFrameCount - 1;
    // At time 1 a full last frame lands one past the range. Using the last key on both sides keeps
    // the lookup inside it and leaves the fraction nothing to blend.
    if (out->mFrameBefore < last) {
        out->mFrameAfter = out->mFrameBefore + 1;
    } else {
        out->mFrameBefore = last;
        out->mFrameAfter = last;
    }
}

bool Reanimation::ShouldTriggerTimedEvent(float eventTime)
{
    if (mFrameCount == 0 || mLastAnimTime < 0 || mAnimRate <= 0)
        return false;
    // The window includes its start but not its end, so an event on the border of two updates
    // fires once. When time has wrapped, say from 0.9 to 0.1, events at 0.95 and at 0.05 both
    // count.
    const bool crossed = mAnimTime >= mLastAnimTime
                             ? mLastAnimTime <= eventTime && eventTime < mAnimTime
                             : eventTime >= mLastAnimTime || eventTime < mAnimTime;
    if (!crossed || mTriggerBudget == 0)
        return false;
    // Each event that fires uses up one unit of a limited budget; -1 is never counted down.
    if (mTriggerBudget > 0)
        --mTriggerBudget;
    return true;
}

bool Reanimation::IsTrackShowing(const char* track) const
{
    if (TrackCount() == 0)
        return false;
    ReanimatorFrameTime time;
    GetFrameTime(&time);
    return KeyFrame(FindTrackIndex(track), time.mFrameAfter).mFrame >= 0;
}

float Reanimation::GetTrackVelocity(const char* track) const
{
    if (TrackCount() == 0)
        return 0;
    ReanimatorFrameTime time;
    GetFrameTime(&time);
    const int i = FindTrackIndex(track);
    const float dx = KeyFrame(i, time.mFrameAfter).mTransX - KeyFrame(i, time.mFrameBefore).mTransX;
    // The result is distance per step: keys 5 apart at rate 12 give 5 * 12 * 0.01 = 0.6. On the
    // last key both frames are the same and it is 0.
    return dx * mAnimRate * SecondsPerStep();
}

// Names are compared as pointers, so an equal text at another address does not match. An unknown
// name yields track 0, which means the setters built on this change the first track; TrackExists
// tells the two cases apart.
int Reanimation::FindTrackIndex(const char* track) const
{
    for (int i = 0; i < TrackCount(); ++i) {
        if (mDefinition->mTracks[i].mName == track)
            return i;
    }
    return 0;
}

bool Reanimation::TrackExists(const char* track) const
{
    for (int i = 0; i < TrackCount(); ++i) {
        if (mDefinition->mTracks[i].mName == track)
            return true;
    }
    return false;
}

ReanimatorTrackInstance* Reanimation::GetTrackInstanceByName(const char* track)
{
    // The pointer leads into the track block and dies with it on ReanimationDelete or another
    // initialisation.
    return TrackCount() == 0 ? nullptr : &mTrackInstances[FindTrackIndex(track)];
}

void Reanimation::SetShakeOverride(const char* track, float amplitude)
{
    if (ReanimatorTrackInstance* instance = GetTrackInstanceByName(track))
        instance->mShakeOverride = amplitude;
}

Kova::Image* Reanimation::GetImageOverride(const char* track)
{
    ReanimatorTrackInstance* instance = GetTrackInstanceByName(track);
    return instance == nullptr ? nullptr : instance->mImageOverride;
}

void Reanimation::SetImageOverride(const char* track, Kova::Image* image)
{
    if (ReanimatorTrackInstance* instance = GetTrackInstanceByName(track))
        instance->mImageOverride = image;
}

void Reanimation::SetTruncateDisappearingFrames(const char* track, bool on)
{
    // A null name means every track.
    if (track != nullptr) {
        if (ReanimatorTrackInstance* instance = GetTrackInstanceByName(track))
            instance->mTruncateDisappearingFrames = on;
        return;
    }
    for (int i = 0; i < TrackCount(); ++i)
        mTrackInstances[i].mTruncateDisappearingFrames = on;
}

void Reanimation::SetPosition(float x, float y)
{
    // Only the translation is replaced, so a scale set by OverrideScale stays.
    mOverlayMatrix.m02 = x;
    mOverlayMatrix.m12 = y;
}

void Reanimation::OverrideScale(float sx, float sy)
{
    mOverlayMatrix.m00 = sx;
    mOverlayMatrix.m11 = sy;
}

void Reanimation::ShowOnlyTrack(const char* track)
{
    for (int i = 0; i < TrackCount(); ++i)
        mTrackInstances[i].mRenderGroup = mDefinition->mTracks[i].mName == track ? 0 : -1;
}

void Reanimation::AssignRenderGroupToTrack(const char* track, int group)
{
    for (int i = 0; i < TrackCount(); ++i) {
        // Searches by itself and not through FindTrackIndex, so an unknown name changes nothing.
        if (mDefinition->mTracks[i].mName == track) {
            mTrackInstances[i].mRenderGroup = group;
            return;
        }
    }
}

void Reanimation::AssignRenderGroupToPrefix(const char* prefix, int group)
{
    const size_t length = std::strlen(prefix);
    for (int i = 0; i < TrackCount(); ++i) {
        const char* name = mDefinition->mTracks[i].mName;
        // Unlike the name lookups, this compares text and ignores case, so the prefix need not be
        // interned. An empty prefix matches every track.
        if (std::strlen(name) >= length && strncasecmp(name, prefix, length) == 0)
            mTrackInstances[i].mRenderGroup = group;
    }
}

ReanimationHolder::~ReanimationHolder() { DisposeHolder(); }

void ReanimationHolder::InitializeHolder()
{
    mReanimations.DataArrayInitialize(kReanimationPoolSize, "reanims");
}

void ReanimationHolder::DisposeHolder()
{
    // EffectSystem disposes the holder and then deletes it, so this runs twice; the check relies
    // on DataArrayDispose leaving mSlots null.
    if (mReanimations.mSlots != nullptr)
        mReanimations.DataArrayDispose();
}

Reanimation* ReanimationHolder::AllocReanimation(float x, float y, int renderOrder,
                                                 ReanimationType type)
{
    Reanimation* reanim = mReanimations.DataArrayAlloc();
    if (reanim == nullptr)
        return nullptr;
    // The instance belongs to the pool: once it is dead, EffectSystem::ProcessDeleteQueue frees
    // it, and a pointer kept by the caller is no longer valid.
    reanim->mHolder = this;
    reanim->mRenderOrder = renderOrder;
    reanim->ReanimationInitializeType(x, y, type);
    return reanim;
}
