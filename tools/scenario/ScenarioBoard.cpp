// The board set-up of a script: the application object, the board of a mode and level, its
// waves and stages, the seed choice, and the saved battle.
#include "tools/scenario/Scenario.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/util/MTRand.h"
#include "game/app/GameMode.h"
#include "game/app/LayoutConstants.h"
#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/board/SavedGame.h"
#include "game/dialogs/GameButton.h"
#include "game/effects/DefinitionTables.h"
#include "game/effects/EffectSystem.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelParticle.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/minigames/Challenge.h"
#include "game/minigames/ZenGarden.h"
#include "game/objects/Coin.h"
#include "game/objects/DoziMower.h"
#include "game/objects/GridItem.h"
#include "game/objects/ObjectEffects.h"
#include "game/objects/Plant.h"
#include "game/objects/Projectile.h"
#include "game/objects/SeedBank.h"
#include "game/zombies/Zombie.h"
#include "platform/Folders.h"
#include "platform/Preferences.h"
#include "platform/Screen.h"

namespace scenario {

// Collects mode, level, background and sun in a map and reads them only after the loop, so the
// order of the pairs does not matter for them. The board is built last, once the app holds its
// profile, mode and scene. A board that already exists is refused, so the old one is not lost.
bool Scenario::SetUpBoard(const std::vector<std::string>& words)
{
    if (mBoard != nullptr)
        return Fail("a second 'board'");
    // The command word itself is words[0], so complete pairs give an odd count: "board level 5" is
    // three words, while "board level" is two and fails.
    if (words.size() % 2 == 0)
        return Fail("'board' takes name and value pairs");
    std::map<std::string, int> options;
    bool mowers = true;
    for (size_t i = 1; i + 1 < words.size(); i += 2) {
        const std::string& name = words[i];
        const std::string& value = words[i + 1];
        int number = 0;
        if (name == "mowers") {
            if (value != "on" && value != "off")
                return Fail("mowers is 'on' or 'off'");
            mowers = value == "on";
        } else if (name == "particles") {
            if (value != "on" && value != "off")
                return Fail("particles is 'on' or 'off'");
            mParticles = value == "on";
            // Loaded at once, so the definitions are there before the board is built further down.
            // The flag is kept because Stop frees them by it.
            if (mParticles)
                ZelParticleLoadDefinitions(gTurvParticleArray, kTurvParticleCount);
        } else if (name == "adaptive") {
            if (value != "on" && value != "off")
                return Fail("adaptive is 'on' or 'off'");
            mApp->mAdaptiveFrameRate = value == "on";
        } else if (name != "mode" && name != "level" && name != "background" && name != "sun") {
            return Fail("unknown board option '" + name + "'");
        } else if (!Number(value, number)) {
            return Fail("'" + name + "' needs a number");
        } else {
            options[name] = number;
        }
    }
    // The index is the background number: background 2 picks level 21. The background is looked at
    // after the level, so it wins when a script gives both.
    static const int kFirstLevelOfBackground[] = {1, 11, 21, 31, 41, 50};
    int level = options.count("level") ? options["level"] : 1;
    if (options.count("background")) {
        int background = options["background"];
        if (background < 0 || background > 5)
            return Fail("background is 0..5 (day, night, pool, fog, roof, boss)");
        level = kFirstLevelOfBackground[background];
    }
    if (level < 1 || level > 50)
        return Fail("level is 1..50");
    mProfile.SetLevel(level);
    mProfile.mFinishedAdventure = 1;
    mApp->mPlayerInfo = &mProfile;
    mApp->mGameMode = GameMode(options.count("mode") ? options["mode"] : 0);
    mApp->mGameScene = SCENE_PLAYING;
    // Must follow the line that sets mGameMode, since AddZenGarden decides by that mode.
    AddZenGarden();
    mBoard = new Board(mApp.get());
    mBoard->InitLevel();
    if (mowers)
        PlaceMowers();
    // Written after InitLevel, so the script's amount replaces whatever the level set-up left
    // there.
    if (options.count("sun"))
        mBoard->mSunMoney = options["sun"];
    return true;
}

void Scenario::AddZenGarden()
{
    // An existing garden is kept, so a second call allocates nothing. Teardown deletes the one
    // made here.
    if (mApp->mGameMode != GAMEMODE_CHALLENGE_ZEN_GARDEN || mApp->mZenGarden != nullptr)
        return;
    mProfile.mZenTutorialDone = true;
    mApp->mZenGarden = new ZenGarden;
    mApp->mZenGarden->mApp = mApp.get();
}

void Scenario::PlaceMowers()
{
    mBoard->InitDoziMowers();
    // A null pointer starts the iteration; each call then moves it on to the next mower until the
    // call returns false.
    DoziMower* mower = nullptr;
    while (mBoard->IterateDoziMowers(mower)) {
        mower->mVisible = true;
        mower->mPosX = float(Kova::BOARD_EXTRA_ROOM - 21);
    }
}

bool Scenario::SetWave(const std::vector<std::string>& words)
{
    int wave = 0;
    // "last" is compared before Number is tried, so the word is not rejected as a bad number. Both
    // ends count: with 10 waves, 0 and 10 are accepted and 11 fails.
    if (words.size() == 2 && words[1] == "last")
        wave = mBoard->mNumWaves;
    else if (words.size() != 2 || !Number(words[1], wave) || wave < 0 || wave > mBoard->mNumWaves)
        return Fail("wave N|last (N up to the level's number of waves)");
    mBoard->mCurrentWave = wave;
    return true;
}

bool Scenario::SetStage(const std::vector<std::string>& words)
{
    int stage = 0;
    if (words.size() != 2 || !Number(words[1], stage) || stage < 0)
        return Fail("stage N (0 or more)");
    if (!mApp->IsSurvivalMode() && mApp->mGameMode != GAMEMODE_CHALLENGE_LAST_STAND)
        return Fail("stage needs a survival or last-stand board");
    // The wave and the stage are stored before InitZombieWaves, so the call that sets up the waves
    // runs with the new values in place.
    mBoard->mCurrentWave = mBoard->mNumWaves;
    mBoard->mChallenge->mSurvivalStage = stage;
    mBoard->InitZombieWaves();
    return true;
}

bool Scenario::StartPlay(const std::vector<std::string>& words)
{
    if (words.size() != 1)
        return Fail("start");
    mBoard->StartLevel();
    // Comes after StartLevel so that zombies appearing during that call are taken in as well.
    AdoptNewZombies();
    return true;
}

bool Scenario::AddSeeds(const std::vector<std::string>& words)
{
    if (words.size() < 2)
        return Fail("seeds KIND... | seeds none");
    // The packets the level's own rules put on the belt go.
    if (words.size() == 2 && words[1] == "none") {
        // The count is read afresh after each removal and slot 0 is the one taken out, so no index
        // goes stale while the belt shrinks.
        while (mBoard->mSeedBank->GetNumSeedsOnConveyorBelt() > 0)
            mBoard->mSeedBank->RemoveSeed(0);
        return true;
    }
    for (size_t i = 1; i < words.size(); ++i) {
        // Accepts a name or a number. Kinds are added one by one, so packets placed before an
        // unknown word stay in the bank when the command fails.
        const int seed = KindByName(words[i], kSeedNames, NUM_SEED_TYPES);
        if (seed < 0)
            return Fail("unknown plant kind '" + words[i] + "'");
        SeedPacket* packet = mBoard->mSeedBank->AddSeed(SeedType(seed));
        if (packet == nullptr)
            return Fail("the seed bank is full");
        packet->mOffsetY = 0;
    }
    mBoard->mSeedBank->Move(0, 0); // where the level intro leaves the bank
    return true;
}

bool Scenario::Save(const std::vector<std::string>& words)
{
    if (words.size() != 2)
        return Fail("save FILE");
    if (!TurvSaveGame(mBoard, words[1]))
        return Fail("the battle could not be saved to " + words[1]);
    return true;
}

bool Scenario::Load(const std::vector<std::string>& words)
{
    if (words.size() != 2)
        return Fail("load FILE");
    // The old board goes before the new one is made, and the app's pointer to it is cleared in
    // between, so the constructor does not find a deleted board there. If reading fails, the new
    // board stays in mBoard and Teardown deletes it.
    delete mBoard;
    mApp->mBoard = nullptr;
    mBoard = new Board(mApp.get());
    if (!TurvLoadGame(mBoard, words[1]))
        return Fail("no saved battle could be read from " + words[1]);
    return true;
}

void Scenario::Teardown()
{
    // The board is deleted while the app and the effect system are still alive. Pointers are
    // nulled after use, so a second call does nothing harmful. mPlayerInfo is only cleared, as it
    // points at this object's own mProfile.
    delete mBoard;
    mBoard = nullptr;
    if (mApp != nullptr) {
        mApp->mBoard = nullptr;
        delete mApp->mZenGarden;
        mApp->mZenGarden = nullptr;
        mApp->mPlayerInfo = nullptr;
    }
}

void Scenario::Start(const std::string& bundle, unsigned long seed)
{
    // The bundle folder is set before any definitions are loaded, and those are loaded before the
    // app is made.
    platform::SetBundleDir(bundle);
    platform::SetScreenSize(480, 320);
    platform::SetPreferencesFile(std::string());
    ReanimatorLoadDefinitions(gTurvReanimationArray, kTurvReanimationCount);
    mApp = std::make_unique<TurvApp>();
    // The clock seeds the levels' grave stones; a script lays the same graves every run.
    mApp->mAppRandSeed = int(seed);
    // Seed 0 leaves the common generator as it is; any other value restarts it, so the same seed
    // gives the same sequence.
    if (seed != 0)
        Kova::gCommonMTRand = Kova::MTRand(seed);
    mEffects.EffectSystemInitialize();
    mApp->mEffectSystem = &mEffects;
}

void Scenario::Stop()
{
    // Takes things down in the reverse order of use: board, effect system, app, and last the
    // definitions that animations refer to. The app borrows mEffects, so its pointer is cleared
    // before the app is destroyed.
    Teardown();
    mEffects.EffectSystemDispose();
    if (mApp != nullptr)
        mApp->mEffectSystem = nullptr;
    mApp.reset();
    if (mParticles)
        ZelParticleFreeDefinitions();
    ReanimatorFreeDefinitions();
}

} // namespace scenario
