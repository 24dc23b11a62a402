// Float tracks: evaluation between and beyond nodes, defaults, and the set and zero tests.
#include "game/effects/FloatParameterTrack.h"

#include "game/effects/Definition.h"
#include "game/effects/ZelCurves.h"

#include <gtest/gtest.h>

namespace {

// The track borrows the vector's storage, so the vector must outlive it and must not grow while
// the track is in use. Nothing here may be passed to DefinitionFree.
FloatParameterTrack Track(std::vector<FloatParameterTrackNode>& nodes)
{
    return {nodes.data(), int32_t(nodes.size())};
}

TEST(FloatParameterTrackTest, EvaluatesBetweenAndBeyondItsNodes)
{
    // A node holds its time, a low and a high value, and two curves. The interpolation value picks
    // between low and high: the single node with 2 and 4 gives 3 at 0.5, whatever the time. The
    // ramp at 0.25 gives 10 + 0.25 * 10 = 12.5, and 0.9 changes nothing there because low equals
    // high.
    std::vector<FloatParameterTrackNode> ramp = {{0, 10, 10, CURVE_LINEAR, CURVE_LINEAR},
                                                 {1, 20, 20, CURVE_CONSTANT, CURVE_LINEAR}};
    std::vector<FloatParameterTrackNode> one = {{0, 2, 4, CURVE_CONSTANT, CURVE_LINEAR}};
    std::vector<FloatParameterTrackNode> three = {{0, 0, 0, CURVE_LINEAR, CURVE_LINEAR},
                                                  {0.5f, 8, 8, CURVE_CONSTANT, CURVE_LINEAR},
                                                  {1, 0, 0, CURVE_LINEAR, CURVE_LINEAR}};
    const FloatParameterTrack empty{nullptr, 0};
    struct Case {
        FloatParameterTrack track;
        float time, interp, want;
    } cases[] = {
        {empty, 0.3f, 0.7f, 0},      {Track(one), -5, 0.5f, 3},
        {Track(one), 9, 0.5f, 3},    {Track(ramp), 0.25f, 0.9f, 12.5f},
        {Track(ramp), -1, 0, 10},    {Track(ramp), 2, 0, 20},
        {Track(three), 0.5f, 0, 8},  // the span ending at the inner node
        {Track(three), 0.75f, 0, 8}, // the inner node's constant curve holds its value
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(FloatTrackEvaluate(c.track, c.time, c.interp), c.want)
            << c.time << " " << c.interp;
}

TEST(FloatParameterTrackTest, DefaultsAndTests)
{
    FloatParameterTrack track{nullptr, 0};
    EXPECT_TRUE(FloatTrackIsConstantZero(track));
    EXPECT_FALSE(FloatTrackIsSet(track));
    // A default of zero adds no node, since an empty track already evaluates to zero.
    FloatTrackSetDefault(track, 0.0f);
    EXPECT_EQ(track.mNodes, nullptr);
    FloatTrackSetDefault(track, 1.0f);
    ASSERT_EQ(track.mCountNodes, 1);
    EXPECT_FLOAT_EQ(FloatTrackEvaluate(track, 0.4f, 0.9f), 1.0f);
    // A default supplies a value without making the track count as set.
    EXPECT_FALSE(FloatTrackIsSet(track));
    EXPECT_FALSE(FloatTrackIsConstantZero(track));
    FloatTrackSetDefault(track, 5.0f); // a track with nodes keeps them
    EXPECT_FLOAT_EQ(FloatTrackEvaluate(track, 0, 0), 1.0f);
    // The default node was allocated by the definition code, so it goes back through its free
    // function.
    DefinitionFree(track.mNodes);

    std::vector<FloatParameterTrackNode> zeros = {{0, 0, 0, CURVE_LINEAR, CURVE_LINEAR},
                                                  {1, 0, 0, CURVE_LINEAR, CURVE_LINEAR}};
    // Two nodes are not taken for constant zero even when all their values are 0; an empty track
    // or a single zero node is.
    EXPECT_FALSE(FloatTrackIsConstantZero(Track(zeros)));
    EXPECT_TRUE(FloatTrackIsSet(Track(zeros)));
    zeros.resize(1);
    EXPECT_TRUE(FloatTrackIsConstantZero(Track(zeros)));
}

} // namespace
