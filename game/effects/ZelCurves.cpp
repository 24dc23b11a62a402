// Curve shapes and their evaluation.
#include "game/effects/ZelCurves.h"

#include "game/effects/ZelMath.h"

#include <cmath>

namespace {

// Shapes a time fraction and uses the result to blend between two values. The animators turn
// start, end and current time into that fraction, ZelCurveEvaluateClamped settles both ends, and
// only fractions strictly between 0 and 1 go on to CurveShape.
bool ReturnsToStart(ZelCurves curve) { return curve >= CURVE_BOUNCE && curve <= CURVE_S_SINE_WAVE; }

float CurveShape(float t, ZelCurves curve)
{
    switch (curve) {
    // Holds the start value; under the clamped evaluation it jumps to the end value at time 1.
    case CURVE_CONSTANT:
        return 0.0f;
    case CURVE_LINEAR:
        return t;
    case CURVE_QUAD:
        return ZelCurveQuad(t);
    case CURVE_INV_QUAD:
        return ZelCurveInvQuad(t);
    case CURVE_DOUBLE_S:
        return ZelCurveS(ZelCurveS(t));
    case CURVE_S:
        return ZelCurveS(t);
    case CURVE_DOUBLE_INV_QUAD_S:
        return ZelCurveInvQuadS(ZelCurveInvQuadS(t));
    case CURVE_INV_QUAD_S:
        return ZelCurveInvQuadS(t);
    case CURVE_BOUNCE:
        return ZelCurveBounce(t);
    case CURVE_QUAD_BOUNCE:
        return ZelCurveQuad(ZelCurveBounce(t));
    case CURVE_INV_QUAD_BOUNCE:
        return ZelCurveInvQuad(ZelCurveBounce(t));
    case CURVE_SINE_WAVE:
        // Negative in the second half, so the result passes beyond the start value: from 10 to 20,
        // time 0.75 gives 0.
        return std::sin(t * kTwoPi);
    case CURVE_S_SINE_WAVE:
        return std::sin(ZelCurveS(t) * kTwoPi);
    }
    return t;
}
} // namespace

// Slow at both ends and steepest in the middle: 0.25 gives 0.15625 and 0.5 gives 0.5.
float ZelCurveS(float t) { return 3.0f * t * t - 2.0f * t * t * t; }

float ZelCurveQuad(float t) { return t * t; }

float ZelCurveInvQuad(float t) { return 2.0f * t - t * t; }

float ZelCurveInvQuadS(float t)
{
    // Two half-size curves meet at 0.5, fast at the ends and slow in the middle: 0.25 gives 0.375
    // and 0.75 gives 0.625.
    if (t <= 0.5f)
        return ZelCurveInvQuad(t * 2.0f) * 0.5f;
    return ZelCurveQuad((t - 0.5f) * 2.0f) * 0.5f + 0.5f;
}

// Climbs to 1 at half time and falls back: 0.25 and 0.75 both give 0.5.
float ZelCurveBounce(float t) { return 1.0f - std::fabs(1.0f - 2.0f * t); }

float ZelCurveEvaluate(float t, float start, float end, ZelCurves curve)
{
    return start + (end - start) * CurveShape(t, curve);
}

float ZelCurveEvaluateClamped(float t, float start, float end, ZelCurves curve)
{
    if (t <= 0.0f)
        return start;
    // Returning the exact end spares the waves the small rounding error of a sine at a full turn.
    if (t >= 1.0f)
        return ReturnsToStart(curve) ? start : end;
    return ZelCurveEvaluate(t, start, end, curve);
}

namespace {
// A zero-length animation stands at its start before its time and is finished from it on.
float AnimateFraction(float age, float length, bool beforeStart)
{
    // Avoids dividing by zero; the 0 or 1 returned makes the clamped evaluation pick an end.
    if (length == 0.0f)
        return beforeStart ? 0.0f : 1.0f;
    return age / length;
}
} // namespace

float ZelAnimateCurveFloat(int timeStart, int timeEnd, int timeAge, float valueStart,
                           float valueEnd, ZelCurves curve)
{
    // Differences in integers (wide enough never to overflow), then one float division.
    long long age = static_cast<long long>(timeAge) - timeStart;
    long long length = static_cast<long long>(timeEnd) - timeStart;
    // From 100 to 200, time 125 gives 0.25, so a linear run from 0 to 40 yields 10.
    float t = AnimateFraction(static_cast<float>(age), static_cast<float>(length), age < 0);
    return ZelCurveEvaluateClamped(t, valueStart, valueEnd, curve);
}

int ZelAnimateCurve(int timeStart, int timeEnd, int timeAge, int valueStart, int valueEnd,
                    ZelCurves curve)
{
    return FloatRoundToInt(ZelAnimateCurveFloat(timeStart, timeEnd, timeAge,
                                                static_cast<float>(valueStart),
                                                static_cast<float>(valueEnd), curve));
}

float ZelAnimateCurveFloatTime(float timeStart, float timeEnd, float timeAge, float valueStart,
                               float valueEnd, ZelCurves curve)
{
    float t = AnimateFraction(timeAge - timeStart, timeEnd - timeStart, timeAge < timeStart);
    return ZelCurveEvaluateClamped(t, valueStart, valueEnd, curve);
}
