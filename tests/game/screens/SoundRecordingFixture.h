// The coin shop's fixture with an application that notes every sound effect it plays, and the
// screens' sounds given ids of their own so that a test can tell them apart.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "framework/graphics/Image.h"
#include "game/effects/DefinitionTables.h"
#include "game/res/Resources.h"
#include "tests/game/menus/StoreFixture.h"

class SoundRecordingApp : public TurvApp {
public:
    void PlaySample(int id) override
    {
        mSamples.push_back(id);
        TurvApp::PlaySample(id);
    }
    std::vector<int> mSamples;
};

class SoundRecordingFixture : public StoreFixture {
protected:
    SoundRecordingFixture()
    {
        // The fixture's effect system and profile are not the application's to free.
        mApp->mEffectSystem = nullptr;
        mApp->mPlayerInfo = nullptr;
        mApp.reset();
        // The application took the animation definitions with it.
        ReanimatorLoadDefinitions(gTurvReanimationArray, kTurvReanimationCount);
        auto app = std::make_unique<SoundRecordingApp>();
        mSounds = app.get();
        mApp = std::move(app);
        mApp->mEffectSystem = &mEffects;
        mApp->mPlayerInfo = &mProfile;
        int id = 900;
        for (int* sound : {&Kova::SOUND_TAP, &Kova::SOUND_ACHIEVEMENT, &Kova::SOUND_BUTTONCLICK,
                           &Kova::SOUND_LOADINGBAR_FLOWER, &Kova::SOUND_LOADINGBAR_ZOMBIE})
            *sound = ++id;
        // The buttons' pictures, as large as the bundle's, so that a finger can find them.
        mButtonImage.mWidth = mButtonImage2.mWidth = IAS(100);
        mButtonImage.mHeight = mButtonImage2.mHeight = IAS(26);
        Kova::IMAGE_SEEDCHOOSER_BUTTON = &mButtonImage;
        Kova::IMAGE_SEEDCHOOSER_BUTTON2 = &mButtonImage2;
    }
    ~SoundRecordingFixture() override
    {
        // Not the resource manager's: the shop fixture's clean-up must not free them.
        Kova::IMAGE_SEEDCHOOSER_BUTTON = nullptr;
        Kova::IMAGE_SEEDCHOOSER_BUTTON2 = nullptr;
    }

    int Played(int sound) const
    {
        return static_cast<int>(
            std::count(mSounds->mSamples.begin(), mSounds->mSamples.end(), sound));
    }

    SoundRecordingApp* mSounds;
    Kova::Image mButtonImage;
    Kova::Image mButtonImage2;
};
