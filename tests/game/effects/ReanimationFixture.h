// Animation definitions built in memory for playback and drawing tests: tracks of key frames
// with the loader's defaults, interned names, and a reanimation initialised on them.
#pragma once

#include "game/effects/Reanimation.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace reanimtest {

// A key frame with what loading gives an omitted field: x, y 0, no skew, scale 1, frame 0,
// alpha 1.
inline ReanimatorTransform Key(float x = 0, float y = 0, float frame = 0, float alpha = 1)
{
    return {x, y, 0, 0, 1, 1, frame, alpha, nullptr, nullptr, gDefinitionEmptyString};
}

class TestDefinition {
public:
    TestDefinition& Track(const std::string& name, std::vector<ReanimatorTransform> frames)
    {
        mNames.push_back(name);
        mFrames.push_back(std::move(frames));
        return *this;
    }
    // Valid until the next Track call.
    ReanimatorDefinition* Get(float fps = 12.0f)
    {
        mTracks.clear();
        for (size_t i = 0; i < mFrames.size(); ++i) {
            mTracks.push_back({ReanimatorTrackNameToId(mNames[i].c_str()), mNames[i].c_str(),
                               mFrames[i].data(), int32_t(mFrames[i].size())});
        }
        mDefinition = {mTracks.empty() ? nullptr : mTracks.data(), int32_t(mTracks.size()), fps,
                       nullptr};
        return &mDefinition;
    }
    std::vector<ReanimatorTransform>& Frames(size_t track) { return mFrames[track]; }

private:
    std::vector<std::string> mNames;
    std::vector<std::vector<ReanimatorTransform>> mFrames;
    std::vector<ReanimatorTrack> mTracks;
    ReanimatorDefinition mDefinition{};
};

// n key frames, all visible, x running 0, 10, 20, ...
inline std::vector<ReanimatorTransform> Frames(int n)
{
    std::vector<ReanimatorTransform> frames;
    for (int i = 0; i < n; ++i)
        frames.push_back(Key(10.0f * float(i)));
    return frames;
}

inline const char* Id(const char* name) { return ReanimatorTrackNameToId(name); }

} // namespace reanimtest
