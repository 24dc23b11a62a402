// A definition's value over a span: a few nodes of time, value range and curves, evaluated with
// a random position that each effect draws once and keeps.
#pragma once

#include <cstdint>

struct FloatParameterTrackNode {
    float mTime;
    float mLowValue;
    float mHighValue;
    int32_t mCurveType;    // ZelCurves from this node to the next
    int32_t mDistribution; // ZelCurves from the random position into low..high
};

struct FloatParameterTrack {
    FloatParameterTrackNode* mNodes; // owned by the definition; null when empty
    int32_t mCountNodes;
};

float FloatTrackEvaluate(const FloatParameterTrack& track, float time, float interp);
// Gives a track without nodes one constant node of the value; 0 leaves it empty.
void FloatTrackSetDefault(FloatParameterTrack& track, float value);
bool FloatTrackIsSet(const FloatParameterTrack& track);
bool FloatTrackIsConstantZero(const FloatParameterTrack& track);
