// Evaluating float tracks and the defaults the definition loaders give empty ones.
#include "game/effects/FloatParameterTrack.h"

#include "game/effects/Definition.h"
#include "game/effects/ZelCurves.h"

namespace {

float NodeValue(const FloatParameterTrackNode& node, float interp)
{
    return ZelCurveEvaluate(interp, node.mLowValue, node.mHighValue, ZelCurves(node.mDistribution));
}

} // namespace

float FloatTrackEvaluate(const FloatParameterTrack& track, float time, float interp)
{
    if (track.mCountNodes <= 0 || track.mNodes == nullptr)
        return 0.0f;
    const FloatParameterTrackNode* nodes = track.mNodes;
    if (time < nodes[0].mTime)
        return NodeValue(nodes[0], interp);
    for (int i = 1; i < track.mCountNodes; ++i) {
        const FloatParameterTrackNode& node = nodes[i];
        // Nodes must be in ascending time: the first one not before time closes the span. With
        // nodes at 0.2 and 0.7, time 0.5 gives the fraction 0.6.
        if (node.mTime < time)
            continue;
        const FloatParameterTrackNode& prev = nodes[i - 1];
        const float fraction = (time - prev.mTime) / (node.mTime - prev.mTime);
        return ZelCurveEvaluate(fraction, NodeValue(prev, interp), NodeValue(node, interp),
                                ZelCurves(prev.mCurveType));
    }
    return NodeValue(nodes[track.mCountNodes - 1], interp);
}

void FloatTrackSetDefault(FloatParameterTrack& track, float value)
{
    // An empty track already evaluates to 0, so a default of 0 needs no node.
    if (track.mNodes != nullptr || value == 0.0f)
        return;
    auto* node =
        static_cast<FloatParameterTrackNode*>(DefinitionAlloc(sizeof(FloatParameterTrackNode)));
    track.mNodes = node;
    track.mCountNodes = 1;
    node->mTime = 0.0f;
    node->mLowValue = value;
    node->mHighValue = value;
    node->mCurveType = CURVE_CONSTANT;
    node->mDistribution = CURVE_LINEAR;
}

bool FloatTrackIsSet(const FloatParameterTrack& track)
{
    // A track filled by FloatTrackSetDefault answers false here, since its single node has a
    // constant curve.
    return track.mCountNodes > 0 && track.mNodes != nullptr &&
           track.mNodes[0].mCurveType != CURVE_CONSTANT;
}

bool FloatTrackIsConstantZero(const FloatParameterTrack& track)
{
    if (track.mCountNodes <= 0 || track.mNodes == nullptr)
        return true;
    // Only a single node is examined; two nodes that are both zero answer false.
    return track.mCountNodes == 1 && track.mNodes[0].mLowValue == 0.0f &&
           track.mNodes[0].mHighValue == 0.0f;
}
