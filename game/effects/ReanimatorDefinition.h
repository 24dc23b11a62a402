// Track-based sprite animation definitions: records and schemas, the game's table of types, lazy
// loading on first use, completion of key frames, and interned track names compared by pointer.
#pragma once

#include "game/effects/Definition.h"

#include <cstdint>
#include <mutex>

class ReanimAtlas;

constexpr float kReanimMissingFieldDefault = -10000.0f;

struct ReanimatorTransform {
    float mTransX;
    float mTransY;
    float mSkewX;
    float mSkewY;
    float mScaleX;
    float mScaleY;
    float mFrame;
    float mAlpha;
    Kova::Image* mImage;
    Kova::Font* mFont;
    const char* mText; // may be shared with the frames before it (see ReanimationFreeDefinition)
};

struct ReanimatorTrack {
    const char* mName; // interned (ReanimatorTrackNameToId); lookups compare this pointer
    const char* mStoredName;
    // Kept once for the tracks of one load with the same frames, and for every track hidden on
    // all its frames (ReanimationLoadDefinition): a write shows in each of them.
    ReanimatorTransform* mTransforms;
    int32_t mTransformCount;
};

struct ReanimatorDefinition {
    ReanimatorTrack* mTracks;
    int32_t mTrackCount;
    float mFPS;
    ReanimAtlas* mReanimAtlas;
};

void* ReanimatorTransformConstructor(void* storage);
void* ReanimatorTrackConstructor(void* storage);
void* ReanimatorDefinitionConstructor(void* storage);

extern const DefMap gReanimatorTransformDefMap;
extern const DefMap gReanimatorTrackDefMap;
extern const DefMap gReanimatorDefMap;

using ReanimationType = int32_t;

struct ReanimationParams {
    ReanimationType mReanimationType;
    const char* mReanimFileName;
    int32_t mReanimParamFlags;
};

extern ReanimationParams* gReanimationParamArray;
extern int gReanimationParamArraySize;
extern ReanimatorDefinition* gReanimatorDefArray;
extern int gReanimatorDefCount;
// Held while the table is registered, a definition loads or is freed: the loading thread and
// the main thread both load definitions on demand.
extern std::mutex gReanimatorDefLock;

extern const char* ReanimTrackId_fullscreen;
extern const char* ReanimTrackId__ground;
extern const char* ReanimTrackId_anim_walk;
extern const char* ReanimTrackIdEmpty;

// The layout factor applied to stored x and y positions; the game installs its InvertAndScale.
extern float (*gReanimInvertAndScale)(float value);

void ReanimatorLoadDefinitions(ReanimationParams* table, int count);
void ReanimatorEnsureDefinitionLoaded(ReanimationType type, bool isPreloading);
bool ReanimationLoadDefinition(const std::string& path, ReanimatorDefinition* definition);
bool ReanimationFillInMissingData(float& previous, float& value);
// Thread-safe; the pointer stays valid for the life of the program.
const char* ReanimatorTrackNameToId(const char* name);
void ReanimationFreeDefinition(ReanimatorDefinition* definition);
void ReanimatorFreeDefinitions();
