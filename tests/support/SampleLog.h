// A sound manager that records the samples asked for and plays nothing, for tests that check
// which sounds a rule plays.
#pragma once

#include <vector>

#include "tests/support/StubSoundManager.h"

namespace testsupport {

class SampleLog : public StubSoundManager {
public:
    Kova::SoundInstance* GetSoundInstance(unsigned int id) override
    {
        mPlayed.push_back(id);
        return nullptr;
    }
    int Count(unsigned id) const
    {
        int n = 0;
        for (unsigned played : mPlayed)
            n += played == id;
        return n;
    }
    std::vector<unsigned> mPlayed;
};

} // namespace testsupport
