// Animation definitions: schemas of the stored 32-bit images, loading a type on first use from
// either thread, filling in what key frames omit, one copy of the frames of tracks alike, and the
// set of interned track names.
#include "game/effects/ReanimatorDefinition.h"

#include "framework/util/Common.h"
#include "game/effects/ReanimAtlas.h"
#include "game/effects/ZelDebug.h"
#include "game/effects/ZelHesitation.h"

#include <cstddef>
#include <cstring>
#include <functional>
#include <new>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#define REANIM_FIELD(record, name, offset, type, extra, member)                                    \
    DefField { name, offset, type, extra, offsetof(record, member) }

static_assert(std::is_trivially_copyable_v<ReanimatorTransform> &&
              std::is_trivially_copyable_v<ReanimatorTrack>);
static_assert(offsetof(ReanimatorTrack, mTransformCount) ==
              offsetof(ReanimatorTrack, mTransforms) + offsetof(DefinitionArrayDef, mArrayCount));
static_assert(offsetof(ReanimatorDefinition, mTrackCount) ==
              offsetof(ReanimatorDefinition, mTracks) + offsetof(DefinitionArrayDef, mArrayCount));

namespace {

float LayoutIdentity(float value) { return value; }

const DefField gReanimatorTransformDefFields[] = {
    REANIM_FIELD(ReanimatorTransform, "x", 0, DT_FLOAT, nullptr, mTransX),
    REANIM_FIELD(ReanimatorTransform, "y", 4, DT_FLOAT, nullptr, mTransY),
    REANIM_FIELD(ReanimatorTransform, "kx", 8, DT_FLOAT, nullptr, mSkewX),
    REANIM_FIELD(ReanimatorTransform, "ky", 12, DT_FLOAT, nullptr, mSkewY),
    REANIM_FIELD(ReanimatorTransform, "sx", 16, DT_FLOAT, nullptr, mScaleX),
    REANIM_FIELD(ReanimatorTransform, "sy", 20, DT_FLOAT, nullptr, mScaleY),
    REANIM_FIELD(ReanimatorTransform, "f", 24, DT_FLOAT, nullptr, mFrame),
    REANIM_FIELD(ReanimatorTransform, "a", 28, DT_FLOAT, nullptr, mAlpha),
    REANIM_FIELD(ReanimatorTransform, "i", 32, DT_IMAGE, nullptr, mImage),
    REANIM_FIELD(ReanimatorTransform, "font", 36, DT_FONT, nullptr, mFont),
    REANIM_FIELD(ReanimatorTransform, "text", 40, DT_STRING, nullptr, mText),
    {"", 0, DT_INVALID, nullptr, 0},
};

const DefField gReanimatorTrackDefFields[] = {
    REANIM_FIELD(ReanimatorTrack, "name", 4, DT_STRING, nullptr, mStoredName),
    REANIM_FIELD(ReanimatorTrack, "t", 8, DT_ARRAY, &gReanimatorTransformDefMap, mTransforms),
    {"", 0, DT_INVALID, nullptr, 0},
};

const DefField gReanimatorDefFields[] = {
    REANIM_FIELD(ReanimatorDefinition, "track", 0, DT_ARRAY, &gReanimatorTrackDefMap, mTracks),
    REANIM_FIELD(ReanimatorDefinition, "fps", 8, DT_FLOAT, nullptr, mFPS),
    {"", 0, DT_INVALID, nullptr, 0},
};

// Ordered by content, so element characters never move; reached from both threads.
struct TrackNameSet {
    std::mutex mLock;
    std::set<std::string> mNames;
};

TrackNameSet& TrackIds()
{
    static TrackNameSet* set = new TrackNameSet; // lives until exit, past every static user
    return *set;
}

// Key frames of tracks alike kept once: most tracks hold one picture still, or nothing, on
// every frame, alike in every animation of a kind. A track hidden on every frame is never drawn
// and is kept once for the whole program (a level's animations hold 549,078 frames, 40% of them
// in such tracks); one that shows is kept once within its own load only, so code that changes
// the frames of one animation's track changes no other animation. Tracks are shared once
// complete; a copy changed after that matches nothing new.
class SharedKeyFrames {
public:
    // Takes the track's own frames: they become the kept copy, or go for an equal one. The
    // load is what tracks that show may be shared within.
    void Share(ReanimatorTrack& track, const void* load)
    {
        if (track.mTransforms == nullptr || track.mTransformCount <= 0)
            return;
        bool shows = false;
        for (int i = 0; i < track.mTransformCount && !shows; ++i)
            shows = track.mTransforms[i].mFrame >= 0;
        const void* within = shows ? load : nullptr;
        const size_t bytes = size_t(track.mTransformCount) * sizeof(ReanimatorTransform);
        const size_t hash = std::hash<std::string_view>()(
            {reinterpret_cast<const char*>(track.mTransforms), bytes});
        std::lock_guard<std::mutex> hold(mLock);
        const auto [first, last] = mByContent.equal_range(hash);
        for (auto it = first; it != last; ++it) {
            Kept& kept = mKept.at(it->second);
            if (kept.mWithin == within && kept.mCount == track.mTransformCount &&
                std::memcmp(it->second, track.mTransforms, bytes) == 0) {
                ++kept.mUsers;
                DefinitionFree(track.mTransforms);
                track.mTransforms = it->second;
                return;
            }
        }
        mByContent.emplace(hash, track.mTransforms);
        mKept.emplace(track.mTransforms, Kept{hash, within, track.mTransformCount, 1});
    }

    // Gives the track's frames back; false when they were never shared.
    bool Release(ReanimatorTrack& track)
    {
        std::lock_guard<std::mutex> hold(mLock);
        const auto found = mKept.find(track.mTransforms);
        if (found == mKept.end())
            return false;
        if (--found->second.mUsers == 0) {
            const auto [first, last] = mByContent.equal_range(found->second.mHash);
            for (auto it = first; it != last; ++it)
                if (it->second == track.mTransforms) {
                    mByContent.erase(it);
                    break;
                }
            mKept.erase(found);
            DefinitionFree(track.mTransforms);
        }
        track.mTransforms = nullptr;
        track.mTransformCount = 0;
        return true;
    }

private:
    struct Kept {
        size_t mHash;
        const void* mWithin; // the load, for a track that shows
        int32_t mCount;
        int mUsers;
    };
    std::mutex mLock;
    std::unordered_multimap<size_t, ReanimatorTransform*> mByContent;
    std::unordered_map<const ReanimatorTransform*, Kept> mKept;
};

SharedKeyFrames& KeyFrames()
{
    static SharedKeyFrames* set = new SharedKeyFrames; // lives until exit, past every static user
    return *set;
}

void FreeDefinitionLocked(ReanimatorDefinition* definition)
{
    if (definition->mReanimAtlas != nullptr) {
        definition->mReanimAtlas->ReanimAtlasDispose();
        delete definition->mReanimAtlas;
        definition->mReanimAtlas = nullptr;
    }
    if (definition->mTracks != nullptr) {
        // Detach texts shared with an earlier frame so each storage is released once.
        for (int i = 0; i < definition->mTrackCount; ++i) {
            ReanimatorTrack& track = definition->mTracks[i];
            if (KeyFrames().Release(track))
                continue;
            const char* kept = nullptr;
            for (int j = 0; j < track.mTransformCount; ++j) {
                ReanimatorTransform& transform = track.mTransforms[j];
                if (transform.mText[0] == '\0' || transform.mText != kept)
                    kept = transform.mText;
                else
                    transform.mText = gDefinitionEmptyString;
            }
        }
    }
    DefinitionFreeMap(&gReanimatorDefMap, definition);
}

} // namespace

const DefMap gReanimatorTransformDefMap = {gReanimatorTransformDefFields, 44,
                                           ReanimatorTransformConstructor,
                                           sizeof(ReanimatorTransform), true};
const DefMap gReanimatorTrackDefMap = {gReanimatorTrackDefFields, 16, ReanimatorTrackConstructor,
                                       sizeof(ReanimatorTrack)};
const DefMap gReanimatorDefMap = {gReanimatorDefFields, 16, ReanimatorDefinitionConstructor,
                                  sizeof(ReanimatorDefinition)};

ReanimationParams* gReanimationParamArray = nullptr;
int gReanimationParamArraySize = 0;
ReanimatorDefinition* gReanimatorDefArray = nullptr;
int gReanimatorDefCount = 0;
std::mutex gReanimatorDefLock;
float (*gReanimInvertAndScale)(float value) = LayoutIdentity;

const char* ReanimTrackId_fullscreen = ReanimatorTrackNameToId("fullscreen");
const char* ReanimTrackId__ground = ReanimatorTrackNameToId("_ground");
const char* ReanimTrackId_anim_walk = ReanimatorTrackNameToId("anim_walk");
const char* ReanimTrackIdEmpty = ReanimatorTrackNameToId("");

void* ReanimatorTransformConstructor(void* storage)
{
    auto* transform = new (storage) ReanimatorTransform;
    transform->mTransX = transform->mTransY = kReanimMissingFieldDefault;
    transform->mSkewX = transform->mSkewY = kReanimMissingFieldDefault;
    transform->mScaleX = transform->mScaleY = kReanimMissingFieldDefault;
    transform->mFrame = transform->mAlpha = kReanimMissingFieldDefault;
    transform->mImage = nullptr;
    transform->mFont = nullptr;
    transform->mText = gDefinitionEmptyString;
    return transform;
}

void* ReanimatorTrackConstructor(void* storage)
{
    return new (storage) ReanimatorTrack{nullptr, gDefinitionEmptyString, nullptr, 0};
}

void* ReanimatorDefinitionConstructor(void* storage)
{
    return new (storage) ReanimatorDefinition{nullptr, 0, 12.0f, nullptr};
}

const char* ReanimatorTrackNameToId(const char* name)
{
    TrackNameSet& set = TrackIds();
    std::lock_guard<std::mutex> hold(set.mLock);
    return set.mNames.insert(Kova::StringToLower(name ? name : "")).first->c_str();
}

bool ReanimationFillInMissingData(float& previous, float& value)
{
    if (value == kReanimMissingFieldDefault) {
        value = previous;
        return false;
    }
    previous = value;
    return true;
}

namespace {

// Repeats what a track's key frames omit from the frames before, scales its positions (but the
// ground's), then keeps one copy of frames alike.
void FinishTrackRead(void* element, void* tracks)
{
    ReanimatorTrack& track = *static_cast<ReanimatorTrack*>(element);
    track.mName = ReanimatorTrackNameToId(track.mStoredName);
    const bool scaled = track.mName != ReanimTrackId__ground;
    float x = 0, y = 0, kx = 0, ky = 0, sx = 1, sy = 1, f = 0, a = 1;
    Kova::Image* image = nullptr;
    Kova::Font* font = nullptr;
    const char* text = gDefinitionEmptyString;
    for (int j = 0; j < track.mTransformCount; ++j) {
        ReanimatorTransform& t = track.mTransforms[j];
        if (ReanimationFillInMissingData(x, t.mTransX) && scaled)
            x = t.mTransX = gReanimInvertAndScale(t.mTransX);
        if (ReanimationFillInMissingData(y, t.mTransY) && scaled)
            y = t.mTransY = gReanimInvertAndScale(t.mTransY);
        ReanimationFillInMissingData(kx, t.mSkewX);
        ReanimationFillInMissingData(ky, t.mSkewY);
        ReanimationFillInMissingData(sx, t.mScaleX);
        ReanimationFillInMissingData(sy, t.mScaleY);
        ReanimationFillInMissingData(f, t.mFrame);
        ReanimationFillInMissingData(a, t.mAlpha);
        if (t.mImage == nullptr)
            t.mImage = image;
        else
            image = t.mImage;
        if (t.mFont == nullptr)
            t.mFont = font;
        else
            font = t.mFont;
        if (t.mText[0] == '\0')
            t.mText = text;
        else
            text = t.mText;
    }
    KeyFrames().Share(track, tracks);
}

// A load that failed part-way gives back the frames its finished tracks share; the reader frees
// the rest.
void TakeBackTrackReads(void* definition)
{
    auto* reanim = static_cast<ReanimatorDefinition*>(definition);
    if (reanim->mTracks == nullptr)
        return;
    for (int i = 0; i < reanim->mTrackCount; ++i)
        KeyFrames().Release(reanim->mTracks[i]);
}

const DefinitionReadHook kTrackReadHook = {&gReanimatorDefMap, &gReanimatorTrackDefMap,
                                           FinishTrackRead, TakeBackTrackReads};

} // namespace

bool ReanimationLoadDefinition(const std::string& path, ReanimatorDefinition* definition)
{
    // Each track is finished as it is read, so that a load never holds every track's frames
    // before the copies alike go: for an animation of some 300 tracks that was megabytes.
    const ScopedDefinitionReadHook finishTracks(kTrackReadHook);
    if (!DefinitionLoadXML(path, &gReanimatorDefMap, definition))
        return false;
    definition->mReanimAtlas = nullptr;
    return true;
}

void ReanimatorLoadDefinitions(ReanimationParams* table, int count)
{
    ZelHesitationBracket bracket("ReanimatorLoadDefinitions");
    std::lock_guard<std::mutex> hold(gReanimatorDefLock);
    gReanimationParamArray = table;
    gReanimationParamArraySize = count;
    gReanimatorDefCount = count;
    gReanimatorDefArray =
        static_cast<ReanimatorDefinition*>(DefinitionAlloc(sizeof(ReanimatorDefinition) * count));
    for (int i = 0; i < count; ++i)
        ReanimatorDefinitionConstructor(&gReanimatorDefArray[i]);
}

void ReanimatorEnsureDefinitionLoaded(ReanimationType type, bool isPreloading)
{
    std::lock_guard<std::mutex> hold(gReanimatorDefLock);
    if (type < 0 || type >= gReanimatorDefCount)
        return;
    ReanimatorDefinition* definition = &gReanimatorDefArray[type];
    if (definition->mTracks != nullptr)
        return;
    if (isPreloading && gAppCloseRequest())
        return;
    const char* path = gReanimationParamArray[type].mReanimFileName;
    ZelHesitationBracket bracket("Load Reanim '%s'", path);
    if (!ReanimationLoadDefinition(path, definition)) {
        DefinitionReportLoadFailure("reanim", path);
    }
    for (int i = 0; i < definition->mTrackCount; ++i)
        definition->mTracks[i].mName = ReanimatorTrackNameToId(definition->mTracks[i].mStoredName);
}

void ReanimationFreeDefinition(ReanimatorDefinition* definition)
{
    std::lock_guard<std::mutex> hold(gReanimatorDefLock);
    FreeDefinitionLocked(definition);
}

void ReanimatorFreeDefinitions()
{
    std::lock_guard<std::mutex> hold(gReanimatorDefLock);
    for (int i = 0; i < gReanimatorDefCount; ++i)
        FreeDefinitionLocked(&gReanimatorDefArray[i]);
    DefinitionFree(gReanimatorDefArray);
    gReanimatorDefArray = nullptr;
    gReanimatorDefCount = 0;
    gReanimationParamArray = nullptr;
    gReanimationParamArraySize = 0;
}
