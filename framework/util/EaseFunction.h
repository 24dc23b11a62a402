// Trapezoid-velocity easing: accelerate, cruise, decelerate, mapping time 0-1 to position 0-1.
#pragma once

namespace Kova {

class EaseFunction {
public:
    float mStartSpeed;
    float mEndSpeed;
    float mAccelEnd;
    float mDecelStart;
    float mMidSpeed;
    float mAccel;
    float mDecel;
    float mAccelEndPos;
    float mDecelStartPos;

    constexpr EaseFunction()
        : EaseFunction(1.0f, 1.0f, 0.5f, 0.5f)
    {
    }
    constexpr EaseFunction(float a, float b, float c, float d)
        : mStartSpeed(0)
        , mEndSpeed(0)
        , mAccelEnd(0)
        , mDecelStart(0)
        , mMidSpeed(0)
        , mAccel(0)
        , mDecel(0)
        , mAccelEndPos(0)
        , mDecelStartPos(0)
    {
        setup(a, b, c, d);
    }

    // a, b: speeds at times 0 and 1; c: end of the acceleration phase; d: start of the deceleration.
    constexpr void setup(float a, float b, float c, float d)
    {
        mStartSpeed = a;
        mEndSpeed = b;
        mAccelEnd = c;
        mDecelStart = d;
        // Cruise speed chosen so that the position reaches exactly 1 at time 1.
        mMidSpeed = (2.0f - c * a - (1.0f - d) * b) / (d - c + 1.0f);
        mAccel = c != 0.0f ? (mMidSpeed - a) / (2.0f * c) : 0.0f;
        mDecel = d != 1.0f ? (b - mMidSpeed) / (2.0f * (1.0f - d)) : 0.0f;
        mAccelEndPos = c * (a + c * mAccel);
        mDecelStartPos = mAccelEndPos + (d - c) * mMidSpeed;
    }

    // Not clamped: times outside 0-1 extend the end phases.
    constexpr float operator()(float t) const
    {
        if (t < mAccelEnd)
            return (mStartSpeed + t * mAccel) * t;
        if (t >= mDecelStart)
            return mDecelStartPos + (mMidSpeed + (t - mDecelStart) * mDecel) * (t - mDecelStart);
        return mAccelEndPos + (t - mAccelEnd) * mMidSpeed;
    }
};

inline constexpr EaseFunction EaseNone(1.0f, 1.0f, 0.5f, 0.5f);
inline constexpr EaseFunction EaseIn(0.0f, 1.0f, 1.0f, 1.0f);
inline constexpr EaseFunction EaseOut(1.0f, 0.0f, 0.0f, 0.0f);
// Same parameters as EaseNone: a straight line, not an S-curve.
inline constexpr EaseFunction EaseInOut(1.0f, 1.0f, 0.5f, 0.5f);

} // namespace Kova
