// Curves that turn a time 0..1 into a value between two ends, and the tick-based animators.
#pragma once

enum ZelCurves {
    CURVE_CONSTANT = 0,
    CURVE_LINEAR = 1,
    CURVE_QUAD = 2,
    CURVE_INV_QUAD = 3,
    CURVE_DOUBLE_S = 4,
    CURVE_S = 5,
    CURVE_DOUBLE_INV_QUAD_S = 6,
    CURVE_INV_QUAD_S = 7,
    CURVE_BOUNCE = 9,
    CURVE_QUAD_BOUNCE = 10,
    CURVE_INV_QUAD_BOUNCE = 11,
    CURVE_SINE_WAVE = 12,
    CURVE_S_SINE_WAVE = 13,
};

float ZelCurveS(float t);
float ZelCurveQuad(float t);
float ZelCurveInvQuad(float t);
float ZelCurveInvQuadS(float t);
float ZelCurveBounce(float t);

// Not clamped. Kinds without a formula (8, and anything outside 0..13, which definition files
// may carry) run linearly.
float ZelCurveEvaluate(float t, float start, float end, ZelCurves curve);
// Before 0 the start value; from 1 on the end value, or the start value for the kinds that
// return to it (bounces and waves).
float ZelCurveEvaluateClamped(float t, float start, float end, ZelCurves curve);

// Times in update steps. When the start and end times are equal the animation has no length:
// before that time it stands at the beginning, from it on it is finished.
float ZelAnimateCurveFloat(int timeStart, int timeEnd, int timeAge, float valueStart,
                           float valueEnd, ZelCurves curve);
int ZelAnimateCurve(int timeStart, int timeEnd, int timeAge, int valueStart, int valueEnd,
                    ZelCurves curve);
float ZelAnimateCurveFloatTime(float timeStart, float timeEnd, float timeAge, float valueStart,
                               float valueEnd, ZelCurves curve);
