// Running instances of track-based sprite animations: playback over time, the transform and
// matrices of each track, and drawing through the batched renderer; held in a pooled holder.
#pragma once

#include "framework/graphics/Color.h"
#include "framework/util/KovaMatrix3.h"
#include "framework/util/Rect.h"
#include "game/effects/Attachment.h"
#include "game/effects/DataArray.h"
#include "game/effects/ReanimatorDefinition.h"

#include <cstdint>

namespace Kova {
class Graphics;
class Image;
} // namespace Kova

class Reanimation;
class ReanimationHolder;
class ZelParticleSystem;

using ReanimationID = uint32_t;

enum ReanimLoopType : int32_t {
    REANIM_LOOP = 0,
    REANIM_LOOP_FULL_LAST_FRAME = 1,
    REANIM_PLAY_ONCE = 2,
    REANIM_PLAY_ONCE_AND_HOLD = 3,
    REANIM_PLAY_ONCE_FULL_LAST_FRAME = 4,
    REANIM_PLAY_ONCE_FULL_LAST_FRAME_AND_HOLD = 5,
};

struct ReanimatorFrameTime {
    float mFraction;
    int32_t mFrameBefore;
    int32_t mFrameAfter;
};

struct ReanimatorTrackInstance {
    int32_t mBlendCounter = 0;
    int32_t mBlendTime = 0;
    ReanimatorTransform mBlendTransform;
    float mShakeOverride = 0;
    float mShakeX = 0;
    float mShakeY = 0;
    AttachmentID mAttachmentID = 0;
    Kova::Image* mImageOverride = nullptr;
    int32_t mRenderGroup = 0;
    Kova::Color mTrackColor = Kova::Color::White;
    bool mIgnoreClipRect = false;
    bool mTruncateDisappearingFrames = true;
    bool mIgnoreColorOverride = false;
    bool mSpareFlag = false;

    ReanimatorTrackInstance();
};

// A transform with every float unset (-10000), no image, no font and the shared empty text.
void ReanimatorTransformInit(ReanimatorTransform& transform);
// out may be from.
void BlendTransform(ReanimatorTransform* out, const ReanimatorTransform* from,
                    const ReanimatorTransform* to, float fraction);

class Reanimation {
public:
    ReanimationType mReanimationType;
    float mAnimTime;
    float mAnimRate; // key frames per second; negative plays backward
    ReanimatorDefinition* mDefinition;
    ReanimLoopType mLoopType;
    bool mDead;
    int32_t mFrameStart;
    int32_t mFrameCount;
    int32_t mFrameBasePose; // -1: mFrameStart
    Kova::KovaTransform2D mOverlayMatrix;
    Kova::Color mColorOverride;
    ReanimatorTrackInstance* mTrackInstances;
    int32_t mLoopCount;
    ReanimationHolder* mHolder;
    bool mIsAttachment;
    int32_t mRenderOrder;
    Kova::Color mExtraAdditiveColor;
    bool mEnableExtraAdditiveDraw;
    Kova::Color mExtraOverlayColor; // carried to attachments; drawing does not use it
    bool mEnableExtraOverlayDraw;
    float mLastAnimTime; // -1: no update since the range was set
    int32_t mFilterEffect;
    int32_t mTriggerBudget; // -1 unlimited

    Reanimation();
    ~Reanimation();
    Reanimation(const Reanimation&) = delete;
    Reanimation& operator=(const Reanimation&) = delete;

    void ReanimationInitializeType(float x, float y, ReanimationType type);
    void ReanimationInitialize(float x, float y, ReanimatorDefinition* definition);
    void ReanimationDie();
    void ReanimationDelete();

    // Playing.
    void Update(int frames);
    void PlayReanim(const char* track, ReanimLoopType loopType, int blendFrames, float rate);
    void SetFramesForLayer(const char* track);
    void GetFramesForLayer(const char* track, int& start, int& count) const;
    bool IsAnimPlaying(const char* track) const;
    void SetBasePoseFromAnim(const char* track);
    void StartBlend(int blendFrames);
    void GetFrameTime(ReanimatorFrameTime* out) const;
    bool ShouldTriggerTimedEvent(float eventTime);
    bool IsTrackShowing(const char* track) const;
    float GetTrackVelocity(const char* track) const;

    // Tracks and settings; names are interned pointers. Without tracks the setters do nothing
    // and the getters answer null.
    int TrackCount() const;
    int FindTrackIndex(const char* track) const;
    bool TrackExists(const char* track) const;
    ReanimatorTrackInstance* GetTrackInstanceByName(const char* track);
    void SetShakeOverride(const char* track, float amplitude);
    Kova::Image* GetImageOverride(const char* track);
    void SetImageOverride(const char* track, Kova::Image* image);
    void SetTruncateDisappearingFrames(const char* track, bool on);
    void SetPosition(float x, float y);
    void OverrideScale(float sx, float sy);
    void ShowOnlyTrack(const char* track);
    void AssignRenderGroupToTrack(const char* track, int group);
    void AssignRenderGroupToPrefix(const char* prefix, int group);

    // Transforms and matrices.
    void GetTransformAtTime(int track, ReanimatorTransform* out,
                            const ReanimatorFrameTime* time) const;
    void GetCurrentTransform(int track, ReanimatorTransform* out) const;
    Kova::Image* GetCurrentTrackImage(const char* track) const;
    static void MatrixFromTransform(const ReanimatorTransform& transform, Kova::KovaMatrix3& out);
    void GetTrackMatrix(int track, Kova::KovaTransform2D& out) const;
    void GetTrackBasePoseMatrix(int track, Kova::KovaTransform2D& out) const;
    void GetAttachmentOverlayMatrix(int track, Kova::KovaTransform2D& out) const;

    // Drawing and attachments.
    void Draw(Kova::Graphics* g);
    void DrawRenderGroup(Kova::Graphics* g, int group);
    bool DrawTrack(Kova::Graphics* g, int track, int group);
    void ReanimBltMatrix(Kova::Graphics* g, Kova::Image* image, const Kova::KovaMatrix3& matrix,
                         const Kova::TRect<int>& clip, const Kova::Color& color, int drawMode,
                         const Kova::TRect<int>& src);
    void AttachToAnotherReanimation(Reanimation* parent, const char* track);
    AttachEffect* AttachParticleToTrack(const char* track, ZelParticleSystem* system, float offsetX,
                                        float offsetY);
    void PropogateColorToAttachments();

private:
    const ReanimatorTransform& KeyFrame(int track, int frame) const;
    void KillTrackAttachments();
};

class ReanimationHolder {
public:
    ZelLib::DataArray<Reanimation> mReanimations;

    ReanimationHolder() = default;
    ~ReanimationHolder();
    ReanimationHolder(const ReanimationHolder&) = delete;
    ReanimationHolder& operator=(const ReanimationHolder&) = delete;

    void InitializeHolder();
    void DisposeHolder();
    // Null when all 1024 slots are in use.
    Reanimation* AllocReanimation(float x, float y, int renderOrder, ReanimationType type);
};

// Additive twins of images, registered at start-up; the first twin given for an image stays.
void AddAdditiveImagePair(Kova::Image* image, Kova::Image* additive);
Kova::Image* GetAdditiveImage(Kova::Image* image);
