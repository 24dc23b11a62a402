// Values keyed at integer ticks, eased between neighbouring keys (used for the screen turn).
#pragma once

#include "framework/util/EaseFunction.h"

#include <iterator>
#include <map>

namespace Kova {

class Interpolator {
public:
    EaseFunction mEase;
    bool mEaseValid = false;
};

template<typename T> struct TypedKey {
    int mTick = 0;
    bool mEase = false;        // the motion comes to rest at this key
    bool mInterpolate = false; // moves smoothly into this key; otherwise jumps when it is reached
    T mValue{};
};

template<typename T> class KeyInterpolator : public Interpolator {
public:
    using KeyMap = std::map<int, TypedKey<T>>;

    KeyMap mKeys;
    typename KeyMap::iterator mCurKey = mKeys.end();

    KeyInterpolator() = default;
    // The current-key iterator must point into our own map, not the source's.
    KeyInterpolator(const KeyInterpolator& o)
        : Interpolator(o)
        , mKeys(o.mKeys)
    {
        RepointCurKey(o);
    }
    KeyInterpolator& operator=(const KeyInterpolator& o)
    {
        if (this != &o) {
            Interpolator::operator=(o);
            mKeys = o.mKeys;
            RepointCurKey(o);
        }
        return *this;
    }

    // Inserts a key or replaces the one at the same tick, and makes it current.
    void SetKey(int tick, const T& value, bool ease, bool interpolate)
    {
        TypedKey<T>& key = mKeys[tick];
        key.mTick = tick;
        key.mEase = ease;
        key.mInterpolate = interpolate;
        key.mValue = value;
        mCurKey = mKeys.find(tick);
        mEaseValid = false;
    }

    int LastTick() const { return mKeys.empty() ? 0 : mKeys.rbegin()->first; }

    // Walks the current key a step at a time, so times should move only a little between calls.
    T operator()(float t)
    {
        if (mKeys.empty())
            return T{};
        const auto start = mCurKey;
        for (auto next = std::next(mCurKey); next != mKeys.end() && next->first <= t;
             next = std::next(mCurKey))
            mCurKey = next;
        while (mCurKey != mKeys.begin() && mCurKey->first > t)
            --mCurKey;

        const TypedKey<T>& cur = mCurKey->second;
        auto next = std::next(mCurKey);
        if (next == mKeys.end() || t < cur.mTick)
            return cur.mValue;
        const TypedKey<T>& to = next->second;
        if (mCurKey != start || !mEaseValid) {
            mEase.setup(cur.mEase ? 0.0f : 1.0f, to.mEase ? 0.0f : 1.0f, 0.5f, 0.5f);
            mEaseValid = true;
        }
        if (!to.mInterpolate)
            return cur.mValue;
        float s = (t - cur.mTick) / static_cast<float>(to.mTick - cur.mTick);
        return cur.mValue + mEase(s) * (to.mValue - cur.mValue);
    }

private:
    void RepointCurKey(const KeyInterpolator& o)
    {
        mCurKey = o.mCurKey == o.mKeys.end() ? mKeys.end() : mKeys.find(o.mCurKey->first);
    }
};

} // namespace Kova
