// Writes a Documents folder whose one player profile has reached an adventure level, so that a
// headless run of the game can start at that level. The files are written by the game's own
// profile code.
// Usage: make_profile DOCUMENTS LEVEL [NAME] [OPTIONS...]   (NAME defaults to "Player")
//   --coins N          the coin bank (stored units: the screen shows ten times as many)
//   --finished         the adventure has been finished once (the shop's later pages, the
//                      potted plants, the mini-games' gates)
//   --buy ITEM[=N]     the shop's item ITEM (its name in the game's code, STORE_ITEM_RAKE, or
//                      its number) bought (N times, or the count N: default 1)
//   --stock ITEM=N     a counted garden item (STORE_ITEM_FERTILIZER...) held, N of it left
//   --plant SEED       a potted plant of that seed type in the garden, at the next free spot
//   --watered          the last potted plant watered through its stage: it wants fertilizer
//   --grown            the last potted plant full-grown
//   --zen-tutorial     the Zen garden's tutorial done (its shop page open, the clock check on)
//   --shop-intro N     the shop keeper's introduction state (3: done, every page open)
//   --earned A         the achievement A (0..30) earned, and told to the player
// Or: make_profile --print DETAILS   reads a profile's details file with the game's own reader
// and prints its fields, one "name value" a line (record.MODE for a game mode's record, MODE
// its name in the game's code, GAMEMODE_CHALLENGE_SLOT_MACHINE; purchase.ITEM, potted.N.FIELD
// with potted.N.seed its seed's name and potted.N.sellPrice what the garden pays for it,
// earned.A and shown.A); exit 1 when the file cannot be read whole or holds a value no save
// writes.
// Or: make_profile --store   prints the coin shop's items, one "NAME ITEM PRICE" a line: the
// item's name in the game's code, its number (its purchase slot) and the price the shop asks of
// a player who has bought nothing yet (stored units; none where the shop sells it for no price).
// Or: make_profile --garden   prints the Zen garden's rules, one "name value" a line: the value
// of the coin a watering throws (wateringCoin) and of a sprout's growth (sproutGrowthCoin), and
// its gardens' numbers by their names in the game's code (GARDEN_MUSHROOM...).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/app/PlayerInfo.h"
#include "game/app/ProfileMgr.h"
#include "game/app/TurvApp.h"
#include "game/app/VersionInfo.h"
#include "game/menus/StoreItem.h"
#include "game/menus/StoreScreen.h"
#include "game/minigames/ZenGarden.h"
#include "game/objects/Coin.h"
#include "game/objects/PlantDefinitions.h"
#include "platform/Clock.h"
#include "platform/Folders.h"
#include "platform/WallClock.h"
#include "tools/bundle/BundleVersion.h"
#include "tools/names/GameNames.h"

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
// Well above any details file a save writes (every potted plant and record in it).
constexpr std::streamoff kMaxDetailsBytes = 1 << 20;

int PrintStore()
{
    for (const GameNames::Named& named : GameNames::kStoreItems) {
        const int price = StoreScreen::GetItemCost(StoreItem(named.value));
        if (price == StoreScreen::kNoPrice)
            std::printf("%s %d none\n", named.name, named.value);
        else
            std::printf("%s %d %d\n", named.name, named.value, price);
    }
    return 0;
}

// The Zen garden's rules the walks' checks count with: the coins its care throws and the
// stock a counted item's slot starts from.
int PrintGarden()
{
    std::printf("wateringCoin %d\n", Coin::GetCoinValue(ZenGarden::kWateringCoin));
    std::printf("sproutGrowthCoin %d\n", Coin::GetCoinValue(ZenGarden::kSproutGrowthCoin));
    // clang-format off
#define GARDEN_NAMED(x) GameNames::Named{#x, x}
    // clang-format on
    for (const GameNames::Named& garden :
         {GARDEN_NAMED(GARDEN_MAIN), GARDEN_NAMED(GARDEN_MUSHROOM),
          GARDEN_NAMED(GARDEN_WHEELBARROW), GARDEN_NAMED(GARDEN_AQUARIUM)})
        std::printf("%s %d\n", garden.name, garden.value);
#undef GARDEN_NAMED
    return 0;
}

// An item by its name in the game's code or its number, or false.
bool ParseItem(const std::string& text, long& out)
{
    int named = 0;
    if (GameNames::Find(GameNames::kStoreItems, text.c_str(), named)) {
        out = named;
        return true;
    }
    return ParseInt(text.c_str(), 0, PlayerInfo::kNumPurchases - 1, out);
}

int PrintProfile(const char* path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? std::streamoff(in.tellg()) : -1;
    if (size < 0 || size > kMaxDetailsBytes) {
        std::fprintf(stderr, "make_profile: cannot read %s\n", path);
        return 1;
    }
    std::vector<char> bytes(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(bytes.data(), size)) {
        std::fprintf(stderr, "make_profile: cannot read %s\n", path);
        return 1;
    }
    PlayerInfo profile;
    if (!profile.ReadDetails(bytes.data(), (unsigned long)bytes.size())) {
        std::fprintf(stderr, "make_profile: %s is damaged\n", path);
        return 1;
    }
    auto print = [](const std::string& name, long value) {
        std::printf("%s %ld\n", name.c_str(), value);
    };
    print("version", profile.mVersion);
    print("level", profile.mLevel);
    print("coins", profile.mCoins);
    print("finishedAdventure", profile.mFinishedAdventure);
    for (int mode = FIRST_CHALLENGE_MODE; mode < NUM_GAME_MODES; ++mode) {
        const int index = TurvApp::GetChallengeIndex(GameMode(mode));
        if (index >= 0 && index < PlayerInfo::kNumChallengeRecords)
            print(std::string("record.") + GameNames::NameOf(GameNames::kGameModes, mode),
                  profile.mChallengeRecords[index]);
    }
    for (int item = 0; item < PlayerInfo::kNumPurchases; ++item)
        print("purchase." + std::to_string(item), profile.mPurchases[item]);
    print("shopIntroState", profile.mShopIntroState);
    print("zenTutorialDone", profile.mZenTutorialDone);
    print("zenCoinsEarned", profile.mZenCoinsEarned);
    print("numPottedPlants", profile.mNumPottedPlants);
    for (int i = 0; i < profile.mNumPottedPlants; ++i) {
        const PottedPlant& plant = profile.mPottedPlants[i];
        const std::string at = "potted." + std::to_string(i) + ".";
        print(at + "seedType", plant.mSeedType);
        if (plant.mSeedType >= 0 && plant.mSeedType < NUM_SEED_TYPES &&
            gPlantDefs[plant.mSeedType].mPlantName != nullptr)
            std::printf("%sseed %s\n", at.c_str(), gPlantDefs[plant.mSeedType].mPlantName);
        print(at + "garden", plant.mGarden);
        print(at + "spotX", plant.mSpotX);
        print(at + "spotY", plant.mSpotY);
        print(at + "facing", plant.mFacing);
        print(at + "wateredTime", plant.mWateredTime);
        print(at + "age", plant.mAge);
        print(at + "waterings", plant.mWaterings);
        print(at + "wateringsPerStage", plant.mWateringsPerStage);
        print(at + "extraNeed", plant.mExtraNeed);
        print(at + "caredTime", plant.mCaredTime);
        print(at + "fertilizedTime", plant.mFertilizedTime);
        print(at + "chocolateTime", plant.mChocolateTime);
        print(at + "careCount", plant.mCareCount);
        print(at + "sellPrice", ZenGarden::SellPrice(plant));
    }
    for (int a = 0; a < PlayerInfo::kNumAchievements; ++a) {
        print("earned." + std::to_string(a), profile.mAchievementEarned[a]);
        print("shown." + std::to_string(a), profile.mAchievementShown[a]);
    }
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--print") == 0) {
        gPlayerInfoHost.mRunningVersion = BundleRunningVersion;
        return PrintProfile(argv[2]);
    }
    if (argc == 2 && std::strcmp(argv[1], "--store") == 0)
        return PrintStore();
    if (argc == 2 && std::strcmp(argv[1], "--garden") == 0)
        return PrintGarden();
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_profile DOCUMENTS LEVEL [NAME] [OPTIONS...]\n"
                             "       make_profile --print DETAILS\n"
                             "       make_profile --store\n"
                             "       make_profile --garden\n");
        return 2;
    }
    long level = 0;
    if (!ParseInt(argv[2], 1, NUM_ADVENTURE_LEVELS, level)) {
        std::fprintf(stderr, "make_profile: the level is 1..%d\n", NUM_ADVENTURE_LEVELS);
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
    // A player this far has been shown the shop by its keeper; a fresh profile at such a level
    // would be sent there from the main menu's adventure button first.
    if (level >= PlayerInfo::kShopIntroLevel)
        profile->mShopIntroState = PlayerInfo::SHOP_INTRO_DONE;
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
        } else if (option == "--buy" || option == "--stock") {
            const bool stock = option == "--stock";
            std::string item = value;
            long count = 1;
            const size_t eq = item.find('=');
            if (eq != std::string::npos) {
                if (!ParseInt(item.c_str() + eq + 1, 0, stock ? 1000 : 1000000, count))
                    return bad(stock ? "takes ITEM=N, N 0..1000" : "takes ITEM[=N]");
                item.erase(eq);
            } else if (stock) {
                return bad("takes ITEM=N");
            }
            if (!ParseItem(item, n))
                return bad("takes an item's name or 0..79");
            profile->mPurchases[n] = int(stock ? kStoreStockBase + count : count);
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
