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
// Or: make_profile --print DETAILS   reads a profile's details file with the game's own reader
// and prints its fields, one "name value" a line (record.MODE for a game mode's record,
// purchase.ITEM, potted.N.FIELD, earned.A and shown.A); exit 1 when the file cannot be read
// whole or holds a value no save writes.
// Or: make_profile --store   prints the coin shop's items, one "NAME ITEM PRICE" a line: the
// item's name in the game's code, its number (its purchase slot) and the price the shop asks of
// a player who has bought nothing yet (stored units; none where the shop sells it for no price).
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
// Well above any details file a save writes (every potted plant and record in it).
constexpr std::streamoff kMaxDetailsBytes = 1 << 20;

#define STORE_ITEM_NAMED(item)                                                                     \
    {                                                                                              \
#item, item                                                                                \
    }
struct NamedItem {
    const char* name;
    StoreItem item;
};
// Every item from the first to the last pack, in the order of their numbers.
constexpr NamedItem kStoreItems[] = {
    STORE_ITEM_NAMED(STORE_ITEM_PLANT_GATLING_PEA),
    STORE_ITEM_NAMED(STORE_ITEM_PLANT_TWIN_SUNFLOWER),
    STORE_ITEM_NAMED(STORE_ITEM_PLANT_GLOOM_SHROOM),
    STORE_ITEM_NAMED(STORE_ITEM_PLANT_CATTAIL),
    STORE_ITEM_NAMED(STORE_ITEM_PLANT_WINTER_MELON),
    STORE_ITEM_NAMED(STORE_ITEM_PLANT_GOLD_MAGNET),
    STORE_ITEM_NAMED(STORE_ITEM_PLANT_SPIKEROCK),
    STORE_ITEM_NAMED(STORE_ITEM_PLANT_COB_CANNON),
    STORE_ITEM_NAMED(STORE_ITEM_PLANT_IMITATER),
    STORE_ITEM_NAMED(STORE_ITEM_NOT_OFFERED),
    STORE_ITEM_NAMED(STORE_ITEM_POTTED_MARIGOLD_1),
    STORE_ITEM_NAMED(STORE_ITEM_POTTED_MARIGOLD_2),
    STORE_ITEM_NAMED(STORE_ITEM_POTTED_MARIGOLD_3),
    STORE_ITEM_NAMED(STORE_ITEM_PACKET_UPGRADE),
    STORE_ITEM_NAMED(STORE_ITEM_POOL_CLEANER),
    STORE_ITEM_NAMED(STORE_ITEM_ROOF_CLEANER),
    STORE_ITEM_NAMED(STORE_ITEM_RAKE),
    STORE_ITEM_NAMED(STORE_ITEM_FIRST_AID_WALLNUT),
    STORE_ITEM_NAMED(STORE_ITEM_GOLD_WATERING_CAN),
    STORE_ITEM_NAMED(STORE_ITEM_FERTILIZER),
    STORE_ITEM_NAMED(STORE_ITEM_BUG_SPRAY),
    STORE_ITEM_NAMED(STORE_ITEM_PHONOGRAPH),
    STORE_ITEM_NAMED(STORE_ITEM_GARDEN_GLOVE),
    STORE_ITEM_NAMED(STORE_ITEM_MUSHROOM_GARDEN),
    STORE_ITEM_NAMED(STORE_ITEM_WHEELBARROW),
    STORE_ITEM_NAMED(STORE_ITEM_SNAIL),
    STORE_ITEM_NAMED(STORE_ITEM_AQUARIUM_GARDEN),
    STORE_ITEM_NAMED(STORE_ITEM_CHOCOLATE),
    STORE_ITEM_NAMED(STORE_ITEM_MYSTERY_POTTED_PLANT),
    STORE_ITEM_NAMED(STORE_ITEM_PACK_MINI_GAME),
    STORE_ITEM_NAMED(STORE_ITEM_MINI_GAME_PACK_1),
    STORE_ITEM_NAMED(STORE_ITEM_MINI_GAME_PACK_2),
    STORE_ITEM_NAMED(STORE_ITEM_EMPTY_PACK_3),
    STORE_ITEM_NAMED(STORE_ITEM_EMPTY_PACK_4),
    STORE_ITEM_NAMED(STORE_ITEM_EMPTY_PACK_5),
};
#undef STORE_ITEM_NAMED
constexpr bool StoreItemsInOrder()
{
    for (size_t i = 0; i < std::size(kStoreItems); ++i)
        if (int(kStoreItems[i].item) != int(i))
            return false;
    return std::size(kStoreItems) == STORE_ITEM_EMPTY_PACK_5 + 1;
}
static_assert(StoreItemsInOrder());

int PrintStore()
{
    for (const NamedItem& named : kStoreItems) {
        const int price = StoreScreen::GetItemCost(named.item);
        if (price == StoreScreen::kNoPrice)
            std::printf("%s %d none\n", named.name, int(named.item));
        else
            std::printf("%s %d %d\n", named.name, int(named.item), price);
    }
    return 0;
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
            print("record." + std::to_string(mode), profile.mChallengeRecords[index]);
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
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_profile DOCUMENTS LEVEL [NAME] [OPTIONS...]\n"
                             "       make_profile --print DETAILS\n"
                             "       make_profile --store\n");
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
