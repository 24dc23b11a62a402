// A mini-game board fixture whose sounds are recorded: a test gives the sound globals it watches
// ids of its own, which are put back afterwards.
#pragma once

#include <utility>
#include <vector>

#include "game/effects/ZelFoley.h"
#include "tests/game/minigames/MiniGameFixture.h"
#include "tests/support/SampleLog.h"

class MiniGameSoundFixture : public MiniGameFixture {
protected:
    MiniGameSoundFixture()
    {
        delete mApp->mSoundManager;
        mSounds = new testsupport::SampleLog;
        mApp->mSoundManager = mSounds; // the application deletes it
        if (mApp->mFoley == nullptr)
            mApp->mFoley = new ZelFoley;
        ZelFoleyInitialize(gTurvFoleyParamArray, 103);
    }
    ~MiniGameSoundFixture() override
    {
        for (auto& [sound, old] : mSaved)
            *sound = old;
    }

    // Sound global `sound` plays as `id` while the test runs.
    void Listen(int& sound, int id)
    {
        mSaved.emplace_back(&sound, sound);
        sound = id;
    }
    int Played(int id) const { return mSounds->Count(unsigned(id)); }

    testsupport::SampleLog* mSounds;
    std::vector<std::pair<int*, int>> mSaved;
};
