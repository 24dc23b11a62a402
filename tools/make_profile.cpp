// Writes a Documents folder whose one player profile has reached an adventure level, so that a
// headless run of the game can start at that level. The files are written by the game's own
// profile code.
// Usage: make_profile DOCUMENTS LEVEL [NAME] [OPTIONS...]   (NAME defaults to "Player")
//   --coins N          the coin bank (stored units: the screen shows ten times as many)
//   --finished         the adventure has been finished once (the shop's later pages, the
//                      potted plants, the mini-games' gates)
//   --buy ITEM[=N]     the shop's item ITEM bought (N times, or the count N: default 1)
//   --plant SEED       a potted plant of that seed type in the garden, at the next free spot
//   --watered          the last potted plant watered through its stage: it wants fertilizer
//   --grown            the last potted plant full-grown
//   --zen-tutorial     the Zen garden's tutorial done (its shop page open, the clock check on)
//   --shop-intro N     the shop keeper's introduction state (3: done, every page open)
//   --earned A         the achievement A (0..30) earned, and told to the player
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "game/app/PlayerInfo.h"
#include "game/app/ProfileMgr.h"
#include "game/app/VersionInfo.h"
#include "game/minigames/ZenGarden.h"
#include "platform/Clock.h"
#include "platform/Folders.h"
#include "platform/WallClock.h"
#include "tools/bundle/BundleVersion.h"

namespace {
// The placeholder bundle's version: a profile of an older one would load as migrated, which
// drops the fields written after the garden's (the shop's state among them).
int BundleRunningVersion() { return GetVersionIDForString(Bundle::kBundleShortVersionWide); }

// The clocks read as a headless run of the game starts (an hour after the device started, on
// 1 January 2026), so that the stamps the profile takes (its reset clock, the list's update
// time) are the same in every folder made, as the same script's runs leave them.
int64_t StartClockNanos() { return int64_t(3600) * 1000000000; }
int64_t StartWallClockSeconds() { return 1767225600; }

// A whole number in [low, high], or false.
bool ParseInt(const char* text, long low, long high, long& out)
{
    char* end = nullptr;
    out = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && out >= low && out <= high;
}

// The garden's spots are filled row by row, four a row, as the game's own garden lays them.
constexpr int kGardenSpotsPerRow = 4;

// The options of the garden's later days, which take no value: true when option is one of
// them; error says why it could not be applied.
bool ApplyGardenFlag(PlayerInfo& profile, const std::string& option, const char*& error)
{
    if (option == "--zen-tutorial") {
        profile.mZenTutorialDone = true;
        return true;
    }
    if (option != "--grown")
        return false;
    if (profile.mNumPottedPlants == 0)
        error = "follows a --plant";
    else
        profile.mPottedPlants[profile.mNumPottedPlants - 1].mAge = PLANTAGE_FULL;
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_profile DOCUMENTS LEVEL [NAME] [OPTIONS...]\n");
        return 2;
    }
    long level = 0;
    if (!ParseInt(argv[2], 1, 50, level)) {
        std::fprintf(stderr, "make_profile: the level is 1..50\n");
        return 2;
    }
    int next = 3;
    const char* name = "Player";
    if (next < argc && std::strncmp(argv[next], "--", 2) != 0)
        name = argv[next++];
    platform::SetDocumentsDir(platform::WithTrailingSlash(argv[1]));
    platform::SetClockSource(&StartClockNanos);
    platform::SetWallClockSource(&StartWallClockSeconds);
    gPlayerInfoHost.mRunningVersion = BundleRunningVersion;
    ProfileMgr profiles;
    PlayerInfo* profile = profiles.AddProfile(name);
    if (profile == nullptr) {
        std::fprintf(stderr, "make_profile: cannot add the profile\n");
        return 1;
    }
    profile->SetLevel(int(level));
    // A player past level 25 has been shown the shop by its keeper; a fresh profile at such a
    // level would be sent there from the main menu's adventure button first.
    if (level >= 25)
        profile->mShopIntroState = 3;
    for (; next < argc; ++next) {
        const std::string option = argv[next];
        const char* value = next + 1 < argc ? argv[next + 1] : nullptr;
        long n = 0;
        auto bad = [&](const char* why) {
            std::fprintf(stderr, "make_profile: %s %s\n", option.c_str(), why);
            return 2;
        };
        const char* flagError = nullptr;
        if (ApplyGardenFlag(*profile, option, flagError)) {
            if (flagError != nullptr)
                return bad(flagError);
            continue;
        }
        if (option == "--finished") {
            profile->mFinishedAdventure = 1;
            continue;
        }
        if (option == "--watered") {
            if (profile->mNumPottedPlants == 0)
                return bad("follows a --plant");
            PottedPlant& plant = profile->mPottedPlants[profile->mNumPottedPlants - 1];
            plant.mWaterings = plant.mWateringsPerStage;
            continue;
        }
        if (value == nullptr)
            return bad("takes a value");
        ++next;
        if (option == "--coins") {
            if (!ParseInt(value, 0, PlayerInfo::kMaxCoins, n))
                return bad("takes 0..99999");
            profile->mCoins = int(n);
        } else if (option == "--buy") {
            std::string item = value;
            long count = 1;
            if (const size_t eq = item.find('='); eq != std::string::npos) {
                if (!ParseInt(item.c_str() + eq + 1, 0, 1000000, count))
                    return bad("takes ITEM[=N]");
                item.erase(eq);
            }
            if (!ParseInt(item.c_str(), 0, PlayerInfo::kNumPurchases - 1, n))
                return bad("takes an item 0..79");
            profile->mPurchases[n] = int(count);
        } else if (option == "--plant") {
            if (!ParseInt(value, 0, 100, n))
                return bad("takes a seed type");
            if (profile->mNumPottedPlants >= PlayerInfo::kMaxPottedPlants)
                return bad("finds the garden full");
            const int spot = profile->mNumPottedPlants;
            PottedPlant& plant = profile->mPottedPlants[spot];
            plant.InitializePottedPlant(int(n));
            plant.mSpotX = spot % kGardenSpotsPerRow;
            plant.mSpotY = spot / kGardenSpotsPerRow;
            ++profile->mNumPottedPlants;
        } else if (option == "--shop-intro") {
            if (!ParseInt(value, 0, 3, n))
                return bad("takes 0..3");
            profile->mShopIntroState = int(n);
        } else if (option == "--earned") {
            if (!ParseInt(value, 0, PlayerInfo::kNumAchievements - 1, n))
                return bad("takes an achievement 0..30");
            profile->mAchievementEarned[n] = true;
            profile->mAchievementShown[n] = true;
        } else {
            return bad("is not an option");
        }
    }
    return profile->SaveDetails() && profiles.Save() ? 0 : 1;
}
