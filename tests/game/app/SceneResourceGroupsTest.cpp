// The groups each scene loads and frees, the one background group at a time (and a failed one
// tried again), the preloading count and its progress, the version id and the first-launch
// reset of the promotion content.
#include "framework/ios/ContentUpdateDriver.h"
#include "framework/ios/KovaTracker.h"
#include "game/app/GameModuleHooks.h"
#include "game/app/PlayerInfo.h"
#include "game/app/ProfileMgr.h"
#include "game/app/TurvApp.h"
#include "game/effects/Definition.h"
#include "game/effects/DefinitionTables.h"
#include "game/effects/ReanimatorDefinition.h"
#include "game/effects/ZelDebug.h"
#include "game/res/ZelResourceManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/Folders.h"
#include "tests/support/FakeWallClock.h"
#include "tests/support/GLTestContext.h"
#include "tests/support/GameWorld.h"
#include "tests/support/GeneratedBundle.h"
#include "tools/writers/PngWriter.h"
#include "tools/writers/ResourceMapWriter.h"

namespace {

std::vector<std::string> gBound;      // groups bound, in order
std::vector<int> gPlantPreloads;      // seed types preloaded, in order
std::vector<int> gZombiePreloads;     // zombie types preloaded, in order
TurvApp* gCloseAfterPlants = nullptr; // asks this application to close after three plants

bool RecordBinding(Kova::ResourceManager*, const char* group, bool)
{
    gBound.push_back(group);
    return true;
}

int FirstLevel(int type)
{
    static const int kFirst[33] = {1,  1,  3,  6,  8,  11, 13, 16, 18, 18, 21,
                                   23, 26, 26, 28, 31, 33, 36, 38, 40, 41, 43,
                                   46, 48, 48, 50, 99, 99, 99, 99, 99, 99, 48};
    return kFirst[type];
}

const char* const kGroups[] = {"DelayLoad_Background1", "DelayLoad_Background2",
                               "SeedPackets",           "ZenGarden",
                               "Selector_Backgrounds",  "QuickPlay_Backgrounds",
                               "DelayLoad_ZombieNote",  "DelayLoad_Background3"};

// The world over the environment's own bundle folder, which each test fills.
class SceneResourceGroupsTest : public testsupport::RendererTest, protected testsupport::GameWorld {
protected:
    SceneResourceGroupsTest()
        : GameWorld(testsupport::WorldProfile::None, 480, 320, testsupport::WorldBundle::Own)
    {
    }
    void SetUp() override
    {
        testsupport::RendererTest::SetUp();
        mBundle = mEnvironment.Dir() + "/bundle/";
        const std::vector<uint32_t> pixels(16, 0xFF00FF00);
        Writers::ResourceMaps maps;
        for (const char* group : kGroups) {
            Writers::MapImage image;
            image.id = std::string("IMAGE_OF_") + group;
            image.group = group;
            image.path = std::string(group) + ".png";
            maps.images.push_back(image);
            // Background 3's picture is missing until a test writes it.
            if (std::string(group) != "DelayLoad_Background3") {
                ASSERT_TRUE(Writers::WritePng(mBundle + image.path, 4, 4, pixels.data()));
            }
        }
        ASSERT_TRUE(Writers::WriteResourceMaps(mBundle + "data_res/480x320", maps));
        Kova::KovaAppBase::mResPathPrefix = "480x320/";
        mApp->mResourceManager->ReadAllMaps();
        gExtractResourcesByName = RecordBinding;
        gGameModuleHooks.mZombieFirstLevel = &FirstLevel;
        gGameModuleHooks.mPreloadPlantResources = [](int seed) {
            gPlantPreloads.push_back(seed);
            if (gCloseAfterPlants && gPlantPreloads.size() == 3)
                gCloseAfterPlants->CloseRequestAsync();
        };
        gGameModuleHooks.mPreloadZombieResources = [](int type) {
            gZombiePreloads.push_back(type);
        };
        gBound.clear();
        gPlantPreloads.clear();
        gZombiePreloads.clear();
        gCloseAfterPlants = nullptr;
    }
    void TearDown() override
    {
        mApp->mPlayerInfo = nullptr;
        gExtractResourcesByName = nullptr;
        gGameModuleHooks = GameModuleHooks();
        Kova::KovaAppBase::mResPathPrefix.clear();
        testsupport::RendererTest::TearDown();
    }
    bool Loaded(const char* group) { return mApp->IsGroupLoaded(group); }
    void WriteInfo(const std::string& shortVersion)
    {
        std::ofstream(mBundle + "Info.txt")
            << "CFBundleShortVersionString=" << shortVersion << "\n";
    }

    std::string mBundle;
};

TEST_F(SceneResourceGroupsTest, OneBackgroundGroupAtATime)
{
    ASSERT_TRUE(mCtx->Ok()) << mCtx->Error();
    mApp->DelayLoadBackgroundResource("DelayLoad_Background1");
    EXPECT_TRUE(Loaded("DelayLoad_Background1"));
    EXPECT_EQ(mApp->mLoadedBackgroundGroup, "DelayLoad_Background1");

    // The current group again: nothing is loaded or freed.
    mApp->DelayLoadBackgroundResource("DelayLoad_Background1");
    EXPECT_EQ(gBound, std::vector<std::string>{"DelayLoad_Background1"});
    EXPECT_TRUE(Loaded("DelayLoad_Background1"));

    mApp->DelayLoadBackgroundResource("DelayLoad_Background2");
    EXPECT_FALSE(Loaded("DelayLoad_Background1"));
    EXPECT_TRUE(Loaded("DelayLoad_Background2"));
    mApp->UnloadBackgroundResource();
    EXPECT_FALSE(Loaded("DelayLoad_Background2"));
    EXPECT_EQ(mApp->mLoadedBackgroundGroup, "");
    mApp->UnloadBackgroundResource(); // nothing current: nothing happens
    EXPECT_EQ(mApp->mLoadedBackgroundGroup, "");
}

TEST_F(SceneResourceGroupsTest, AFailedBackgroundGroupIsTriedAgain)
{
    ASSERT_TRUE(mCtx->Ok()) << mCtx->Error();
    mApp->DelayLoadBackgroundResource("DelayLoad_Background1");
    testing::internal::CaptureStdout();
    mApp->DelayLoadBackgroundResource("DelayLoad_Background3");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("DelayLoad_Background3.png"), std::string::npos) << out;
    EXPECT_FALSE(Loaded("DelayLoad_Background1"));
    EXPECT_FALSE(Loaded("DelayLoad_Background3"));
    EXPECT_EQ(mApp->mLoadedBackgroundGroup, "DelayLoad_Background3");

    const std::vector<uint32_t> pixels(16, 0xFF0000FF);
    ASSERT_TRUE(Writers::WritePng(mBundle + "DelayLoad_Background3.png", 4, 4, pixels.data()));
    mApp->DelayLoadBackgroundResource("DelayLoad_Background3");
    EXPECT_TRUE(Loaded("DelayLoad_Background3"));
    EXPECT_EQ(gBound.back(), "DelayLoad_Background3");
    mApp->UnloadInGameResources();
    EXPECT_FALSE(Loaded("DelayLoad_Background3"));
}

TEST_F(SceneResourceGroupsTest, LevelAndMenuGroups)
{
    ASSERT_TRUE(mCtx->Ok()) << mCtx->Error();
    mApp->LoadInGameImages(GAMEMODE_SURVIVAL_NORMAL_STAGE_1, false);
    EXPECT_TRUE(Loaded("SeedPackets"));
    EXPECT_EQ(gBound, std::vector<std::string>{"SeedPackets"});
    mApp->LoadInGameImages(GAMEMODE_CHALLENGE_JUMBLIX,
                           false); // a mini-game also asks for the challenge group
    EXPECT_EQ(gBound, (std::vector<std::string>{"SeedPackets", "Challenge"}));
    mApp->LoadInGameImages(GAMEMODE_QUICKPLAY_1, false);
    EXPECT_EQ(gBound.size(), 2u);
    mApp->LoadInGameImages(GAMEMODE_CHALLENGE_ZEN_GARDEN, true);
    EXPECT_TRUE(Loaded("ZenGarden"));
    EXPECT_EQ(gPlantPreloads, std::vector<int>{38});
    mApp->DelayLoadBackgroundResource("DelayLoad_Background2");
    ZelLoadResources(*mApp->mResourceManager, "DelayLoad_ZombieNote", false);

    mApp->loadMenuResources();
    EXPECT_TRUE(Loaded("Selector_Backgrounds"));
    EXPECT_TRUE(Loaded("QuickPlay_Backgrounds"));
    // Loaded already: the menu's groups are left as they are, even a freed second one.
    mApp->mResourceManager->DeleteResources("QuickPlay_Backgrounds");
    gBound.clear();
    mApp->loadMenuResources();
    EXPECT_TRUE(gBound.empty());
    EXPECT_FALSE(Loaded("QuickPlay_Backgrounds"));

    // Entering the menu frees the level's groups; leaving it frees its own.
    mApp->UnloadInGameResources();
    for (const char* group :
         {"SeedPackets", "ZenGarden", "DelayLoad_Background2", "DelayLoad_ZombieNote"})
        EXPECT_FALSE(Loaded(group)) << group;
    EXPECT_TRUE(Loaded("Selector_Backgrounds"));
    mApp->UnloadMenuResources();
    EXPECT_FALSE(Loaded("Selector_Backgrounds"));
}

TEST_F(SceneResourceGroupsTest, PreloadingCountsAndProgress)
{
    EXPECT_EQ(mApp->GetNumPreloadingTasks(), 3900);
    mApp->mCompletedLoadingThreadTasks = 1000;
    mApp->PreloadForUser();
    EXPECT_EQ(mApp->mCompletedLoadingThreadTasks, 1000 + 3900);
    EXPECT_TRUE(gPlantPreloads.empty() && gZombiePreloads.empty());

    // Level 1 of a first adventure: the first seed, a bought shop plant, two zombie types.
    PlayerInfo profile;
    mApp->mPlayerInfo = &profile;
    profile.mPurchases[2] = 1;
    EXPECT_EQ(mApp->GetNumPreloadingTasks(), (10 + 2 + 2) * 390);
    mApp->mCompletedLoadingThreadTasks = 0;
    mApp->PreloadForUser();
    EXPECT_EQ(mApp->mCompletedLoadingThreadTasks, 14 * 390);
    EXPECT_EQ(gPlantPreloads, (std::vector<int>{0, 42}));
    EXPECT_EQ(gZombiePreloads, (std::vector<int>{0, 1}));

    // Once the adventure is finished: every seed type and all zombie types but five.
    profile.mFinishedAdventure = 1;
    EXPECT_EQ(mApp->GetNumPreloadingTasks(), 91 * 390);
    gPlantPreloads.clear();
    gZombiePreloads.clear();
    mApp->mCompletedLoadingThreadTasks = 0;
    mApp->PreloadForUser();
    EXPECT_EQ(gPlantPreloads.size(), 53u);
    EXPECT_EQ(gZombiePreloads.size(), 28u);
    for (int excluded : {12, 17, 22, 23, 25})
        EXPECT_EQ(std::count(gZombiePreloads.begin(), gZombiePreloads.end(), excluded), 0);
    EXPECT_EQ(mApp->mCompletedLoadingThreadTasks, 91 * 390);

    // A close request stops it at once, below the target.
    gPlantPreloads.clear();
    gZombiePreloads.clear();
    gCloseAfterPlants = mApp.get();
    mApp->mCompletedLoadingThreadTasks = 0;
    mApp->PreloadForUser();
    EXPECT_EQ(gPlantPreloads.size(), 3u);
    EXPECT_TRUE(gZombiePreloads.empty());
    EXPECT_EQ(mApp->mCompletedLoadingThreadTasks, (6 + 3) * 390);
}

TEST_F(SceneResourceGroupsTest, VersionIdAndFirstLaunchReset)
{
    EXPECT_EQ(TurvApp::GetVersionID(), 83); // no short version at all: the newest
    WriteInfo("1.5.1");
    EXPECT_EQ(TurvApp::GetVersionID(), 64);
    WriteInfo("2.0");
    EXPECT_EQ(TurvApp::GetVersionID(), 83);

    // The stock promotion content, and a live copy that the reset replaces.
    const std::string stock =
        Kova::StrFormat("%snet_content/%dx%d/", mBundle.c_str(), mApp->mWidth, mApp->mHeight);
    std::filesystem::create_directories(stock);
    std::ofstream(stock + "promo.txt") << "stock";
    const std::string live = Kova::GetDocumentsDir() + "net_content/";
    std::filesystem::create_directories(live);
    std::ofstream(live + "promo.txt") << "downloaded";
    auto promo = [&] {
        std::ifstream in(live + "promo.txt");
        std::string text;
        in >> text;
        return text;
    };

    testsupport::FakeWallClock clock(1800000000);
    ASSERT_NE(mApp->mProfileMgr, nullptr);
    Kova::KovaTracker::sharedInstance()->launchCount = 1;
    WriteInfo("1.3");
    mApp->CheckToResetMoreGames();
    EXPECT_EQ(promo(), "downloaded");
    EXPECT_FALSE(std::filesystem::exists(ProfileMgr::ListFileName()));

    Kova::KovaTracker::sharedInstance()->launchCount = 2;
    WriteInfo("1.4");
    mApp->CheckToResetMoreGames();
    EXPECT_EQ(promo(), "downloaded");

    // The list is stamped with the time loading began, not whenever the loading thread got here.
    mApp->mLoadingStartTime = 1700000000;
    Kova::KovaTracker::sharedInstance()->launchCount = 1;
    mApp->CheckToResetMoreGames();
    EXPECT_EQ(promo(), "stock");
    clock.Set(1900000000);
    ProfileMgr saved;
    saved.Load();
    EXPECT_EQ(saved.mUpdateTime, 1700000000);

    // A launch that found no live copy installed the stock moments before: the reset only
    // stamps the list (a copy again would show here as the changed file put back).
    std::filesystem::remove_all(live);
    mApp->mContentUpdateDriver->ApplyUpdates();
    std::ofstream(live + "promo.txt") << "changed";
    mApp->mLoadingStartTime = 1750000000;
    mApp->CheckToResetMoreGames();
    EXPECT_EQ(promo(), "changed");
    saved.Load();
    EXPECT_EQ(saved.mUpdateTime, 1750000000);
    Kova::KovaTracker::sharedInstance()->launchCount = 0;
}

// Pictures stood in for by their ids (there is no GL here), from before the world loads the
// definitions until it has freed them: a base class the world comes after.
struct ImageIdStandIn {
    ImageIdStandIn()
        : mOld(gDefinitionGetImageById)
    {
        gDefinitionGetImageById = [](int id) {
            return reinterpret_cast<Kova::Image*>(uintptr_t(id + 1));
        };
    }
    ~ImageIdStandIn() { gDefinitionGetImageById = mOld; }
    Kova::Image* (*mOld)(int);
};

// The animation definitions that go with the scenes, from the generated bundle.
class SceneDefinitionsTest : public ::testing::Test,
                             protected ImageIdStandIn,
                             protected testsupport::GameWorld {
protected:
    SceneDefinitionsTest()
        : GameWorld(testsupport::WorldProfile::None)
    {
    }

    bool Loaded(int type) { return gReanimatorDefArray[type].mTracks != nullptr; }
    std::vector<int> LoadedOf(std::initializer_list<int> types)
    {
        std::vector<int> loaded;
        for (int type : types)
            if (Loaded(type))
                loaded.push_back(type);
        return loaded;
    }
};

TEST_F(SceneDefinitionsTest, FreedAndLoadedWithTheirScenes)
{
    const std::initializer_list<int> garden = {103, 104, 105, 106, 107, 110, 70};
    for (int type : {27, 103, 104, 105, 106, 107, 110, 70})
        ReanimatorEnsureDefinitionLoaded(type, false);
    testing::internal::CaptureStdout();
    for (int visit = 0; visit < 2; ++visit) {
        // The garden frees its animations and loads its own again, the marigold's through the
        // plant preload.
        mApp->LoadInGameImages(GAMEMODE_CHALLENGE_ZEN_GARDEN, true);
        EXPECT_TRUE(Loaded(27));
        EXPECT_EQ(LoadedOf(garden).size(), garden.size());
    }
    mApp->LoadInGameImages(GAMEMODE_CHALLENGE_ZEN_GARDEN, false);
    EXPECT_TRUE(LoadedOf(garden).empty());
    ReanimatorEnsureDefinitionLoaded(27, false);
    ReanimatorEnsureDefinitionLoaded(103, false);
    mApp->UnloadInGameResources();
    EXPECT_TRUE(LoadedOf(garden).empty());
    EXPECT_TRUE(Loaded(27));

    mApp->loadMenuResources();
    EXPECT_EQ(LoadedOf({118, 119}), (std::vector<int>{118, 119}));
    mApp->UnloadMenuResources();
    EXPECT_TRUE(LoadedOf({118, 119}).empty());

    mApp->PreloadForUser();
    EXPECT_EQ(LoadedOf({69, 96, 9, 3, 22, 98, 21, 30, 118, 119}).size(), 10u);
    testing::internal::GetCapturedStdout();
}

} // namespace
