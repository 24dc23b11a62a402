// The trail definition record, its schema for compiled files, and the game's trail table.
#pragma once

#include "game/effects/Definition.h"
#include "game/effects/FloatParameterTrack.h"

#include <cstdint>

// Declares the trail record that running trails read through a pointer, along with the table that
// pairs each type with its file. Loading fills one record per table row, and the type is the
// index.
enum TrailFlags {
    TRAIL_FLAG_LOOPS = 0,
};

struct TrailDefinition {
    Kova::Image* mImage;
    int32_t mMaxPoints;
    float mMinPointDistance;
    // A bit mask indexed by TrailFlags: TRAIL_FLAG_LOOPS is 0, so looping is the value 1.
    uint32_t mTrailFlags;
    FloatParameterTrack mTrailDuration;
    FloatParameterTrack mWidthOverLength;
    FloatParameterTrack mWidthOverTime;
    FloatParameterTrack mAlphaOverLength;
    FloatParameterTrack mAlphaOverTime;
};

using TrailType = int32_t;

struct TrailParams {
    TrailType mTrailType;
    const char* mTrailFileName;
};

void* TrailDefinitionConstructor(void* storage);
extern const DefMap gTrailDefMap;

extern TrailParams* gTrailParamArray;
extern int gTrailParamArraySize;
extern TrailDefinition* gTrailDefArray;
extern int gTrailDefCount;

void TrailLoadDefinitions(TrailParams* table, int count);
bool TrailLoadADef(TrailDefinition* definition, const char* path);
void TrailFreeDefinitions();
