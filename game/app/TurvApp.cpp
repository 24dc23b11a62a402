// The application object's life: construction with the resolution pick, start-up, the loading
// thread's work and progress counts, the hand-over from the title screen, and the orderly stop.
#include "game/app/TurvApp.h"
#include "game/app/GameMode.h"
#include "game/menus/RatePrompt.h"

#include "framework/widgets/Dialog.h"
#include "framework/widgets/HyperlinkWidget.h"

#include <cmath>
#include <cstdio>

#include "framework/ios/ContentUpdateDriver.h"
#include "framework/resources/ResourceManager.h"
#include "framework/util/PerfTimer.h"
#include "framework/widgets/WidgetManager.h"
#include "game/app/GameModuleHooks.h"
#include "game/app/LayoutConstants.h"
#include "game/app/PoolEffect.h"
#include "game/app/ProfileMgr.h"
#include "game/app/ReanimatorCache.h"
#include "game/app/TypingCheck.h"
#include "game/board/Board.h"
#include "game/effects/DefinitionTables.h"
#include "game/effects/EffectSystem.h"
#include "game/effects/FilterEffect.h"
#include "game/effects/ReanimatorDefinition.h"
#include "game/effects/TrailDefinition.h"
#include "game/effects/ZelAllocator.h"
#include "game/effects/ZelHesitation.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/effects/ZelStringFile.h"
#include "game/menus/GameSelector.h"
#include "game/minigames/ZenGarden.h"
#include "game/objects/Coin.h"
#include "game/objects/Plant.h"
#include "game/res/Resources.h"
#include "game/res/ZelResourceManager.h"
#include "game/screens/AwardScreen.h"
#include "game/screens/CreditScreen.h"
#include "game/screens/TitleScreen.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieDefinitions.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/WallClock.h"

// Runs the application from construction to teardown. The constructor fixes the resolution and
// installs the callbacks, Init picks a profile and makes the title screen, music and effect
// system, and LoadingThreadProc then loads the rest on its own thread. That thread and the title
// screen share a total and a running count of tasks; mShutdown, mCloseRequested and mLoadingFailed
// are the flags it polls to stop. LoadingCompleted swaps the title screen for a restored game or
// the selector. Shutdown and the destructor both wait for the thread before they free what it
// made.
TurvApp* gTurvApp = nullptr;

namespace {

const char* const kLoadingGroups[] = {"LoadingFonts", "LoadingImages", "LoadingSounds"};
// Weight of one resource in each group, in the order of kLoadingGroups. The same numbers are
// passed to LoadGroup in LoadingThreadProc; if the two differ, the running count no longer adds up
// to the total.
const int group_ave_ms_to_load[] = {54, 9, 88};

// The application object's answers to the profile code.
int HostRunningVersion() { return TurvApp::GetVersionID(); }
int HostOSTimerSeconds() { return TurvApp::GetOSTimerSeconds(); }
bool HostInZenGardenBoard()
{
    return gTurvApp && gTurvApp->mBoard && gTurvApp->mGameMode == GAMEMODE_CHALLENGE_ZEN_GARDEN;
}
void HostProfileMigrated(int fileVersion)
{
    if (gTurvApp)
        gTurvApp->mVersionID = fileVersion;
}

} // namespace

// The lower type wins a tie; a screen outside every aspect window takes the nearest height.
int TurvApp::PickResolution(int& width, int& height)
{
    // Width and height come in as the display's size and go out as the size to lay out for; the
    // return value indexes the resolution tables.
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    int best = 9999, type = -1;
    for (int t = 0; t < Kova::AVAILABLE_RESOLUTIONS; ++t) {
        // Both ends of the window are widened by 0.01 against rounding: with a maximum of 1.5, an
        // aspect of 1.505 still fits and 1.52 does not.
        if (Kova::TARGET_MAX_RESOLUTION_ASPECT[t] - aspect < -0.01f ||
            aspect - Kova::TARGET_MIN_RESOLUTION_ASPECT[t] < -0.01f)
            continue;
        const int d = std::abs(Kova::TARGET_RESOLUTION_HEIGHT[t] - height);
        if (d < best) {
            best = d;
            type = t;
        }
    }
    if (type >= 0) {
        height = Kova::TARGET_RESOLUTION_HEIGHT[type];
        // The height snaps to the table and the width follows the real aspect: 960 by 640 with a
        // target height of 320 becomes 480 by 320.
        width = static_cast<int>(std::roundf(static_cast<float>(height) * aspect));
        return type;
    }
    // No type was taken above, so best is still 9999 and this search starts afresh, on height
    // alone.
    for (int t = 0; t < Kova::AVAILABLE_RESOLUTIONS; ++t) {
        const int d = std::abs(Kova::TARGET_RESOLUTION_HEIGHT[t] - height);
        if (d < best) {
            best = d;
            type = t;
        }
    }
    // No height in the table lies within 9999 of the screen's; type 0 is returned and width and
    // height stay as they came.
    if (type < 0)
        return 0;
    // Too narrow a screen gets the smallest aspect of the chosen type, too wide a one the largest:
    // a limit of 1.5 at height 640 gives width 960.
    float clamped = Kova::TARGET_MIN_RESOLUTION_ASPECT[type];
    if (Kova::TARGET_MAX_RESOLUTION_ASPECT[type] - aspect < -0.01f)
        clamped = Kova::TARGET_MAX_RESOLUTION_ASPECT[type];
    height = Kova::TARGET_RESOLUTION_HEIGHT[type];
    width = static_cast<int>(std::roundf(static_cast<float>(height) * clamped));
    return type;
}

TurvApp::TurvApp()
{
    mWidth = Kova::GetPhysicalDisplayWidth();
    mHeight = Kova::GetPhysicalDisplayHeight();
    mAppRandSeed = static_cast<int>(platform::WallClockSeconds());
    mMusicVolume = 0.85;
    mSfxVolume = 0.5525;
    mAutoStartLoadingThread = false;
    mProductName = "Gorsewick";
    mTitle = L"Gorsewick";
    mLastLevelStats = new LevelStats;
    mCompletedLoadingThreadTasks = 0;
    mProfileMgr = new ProfileMgr;
    mRezuvZeduMessageIndex = -1;
    mVersionID = GetVersionID();

    // Overwrites mWidth and mHeight with the picked size, so the startup size stored below is the
    // picked one, not the display's. Constants, scale and resource path must all come from this
    // same type.
    const int type = PickResolution(mWidth, mHeight);
    mResolutionType = type;
    Kova::InitializeConstants(type, mLanguage);
    mLayoutScaleFactor = Kova::CONSTANT_SCALE_FACTOR[type];
    if (mLayoutScaleFactor != 1.0f)
        Kova::scaleLayoutConstants(static_cast<int>(mLayoutScaleFactor));
    mResPathPrefix = Kova::PATH_RESOLUTION_PREFIX[type];
    mStartupHeight = mHeight;
    mStartupWidth = mWidth;
    // Set before the callbacks are installed, since two of them reach the object through this
    // pointer.
    gTurvApp = this;

    gPlayerInfoHost.mRunningVersion = HostRunningVersion;
    gPlayerInfoHost.mOSTimerSeconds = HostOSTimerSeconds;
    gPlayerInfoHost.mInZenGardenBoard = HostInZenGardenBoard;
    gPlayerInfoHost.mProfileMigrated = HostProfileMigrated;

    // The mode queries and the preloading read the zombie table and the plants' and zombies'
    // resources through these (the board installs its own when it is made).
    gGameModuleHooks.mZombieFirstLevel = [](int type) {
        // The preloading compares this level with the player's to decide whether a zombie type is
        // counted and loaded.
        return GetZombieDefinition(ZombieType(type)).mStartingLevel;
    };
    gGameModuleHooks.mPreloadPlantResources = [](int seed) {
        Plant::PreloadPlantResources(SeedType(seed));
    };
    gGameModuleHooks.mPreloadZombieResources = [](int type) {
        Zombie::PreloadZombieResources(ZombieType(type));
    };
}

TurvApp::~TurvApp()
{
    // After a stop during loading the thread may still use the players, the title screen and
    // the effect system; they go only once it has ended.
    WaitForLoadingThread();
    if (mBoard) {
        WriteCurrentUserConfig();
        WriteToRegistry();
        mBoardResult = BOARDRESULT_QUIT_APP;
        KillBoard();
    }
    // Takes the member by reference, so it is nulled here and a second call does nothing. The
    // widget leaves the manager before it is deleted, or the manager would keep a dangling
    // pointer.
    auto dropScreen = [this](auto*& screen) {
        if (screen != nullptr)
            mWidgetManager->RemoveWidget(screen);
        delete screen;
        screen = nullptr;
    };
    dropScreen(mTitleScreen);
    dropScreen(mAwardScreen);
    dropScreen(mCreditScreen);
    // The modal state is released before the view itself is deleted.
    if (mRateView != nullptr && mWidgetManager != nullptr)
        mWidgetManager->RemoveBaseModal(mRateView);
    dropScreen(mRateView);
    // The loop holds the addresses of the members, so that it nulls the members and not copies.
    for (Kova::HyperlinkWidget** button : {&mRezuvZeduYesButton, &mRezuvZeduNoButton}) {
        if (*button != nullptr && mWidgetManager != nullptr)
            mWidgetManager->RemoveWidget(*button);
        delete *button;
        *button = nullptr;
    }
    delete mFoley;
    mFoley = nullptr;
    delete mMusic;
    mMusic = nullptr;
    for (TypingCheck*& check : mTypingChecks) {
        delete check;
        check = nullptr;
    }
    dropScreen(mGameSelector);
    // Dialogs play animations of the loaded definitions (the pause dialog's reader): they close
    // before those are freed.
    while (!mDialogList.empty())
        Kova::KovaApp::KillDialog(mDialogList.front()->mId, true, true);
    // A stop during loading freed nothing; what the loading thread made goes here.
    FreeLoadedContent();
    // Init got mPlayerInfo from this manager, so it is cleared along with it, not deleted
    // separately.
    delete mProfileMgr;
    mProfileMgr = nullptr;
    mPlayerInfo = nullptr;
    delete mLastLevelStats;
    mLastLevelStats = nullptr;
    mResourceManager->DeleteResources("");
    // Back to empty callbacks, so that none is left that would reach for the object being
    // destroyed.
    gPlayerInfoHost = PlayerInfoHost();
    gGameModuleHooks = GameModuleHooks();
    // If another application object has taken over the pointer, it is left alone.
    if (gTurvApp == this)
        gTurvApp = nullptr;
}

void TurvApp::WaitForLoadingThread()
{
    // Returns at once when the thread was not started or could not be created. It only waits: a
    // caller that wants loading cut short must set a stop flag first, as Shutdown does.
    while (mLoadingThreadStarted && !mLoadingThreadCreateFailed && !mLoadingThreadCompleted)
        Kova::Sleep(20);
}

void TurvApp::FreeLoadedContent()
{
    // Both Shutdown and the destructor come here. The flag makes the second call return, which the
    // global tables below need because they have no pointer here to test.
    if (mLoadedContentFreed)
        return;
    mLoadedContentFreed = true;
    if (mPoolEffect) {
        mPoolEffect->PoolEffectDispose();
        delete mPoolEffect;
        mPoolEffect = nullptr;
    }
    delete mZenGarden;
    mZenGarden = nullptr;
    // The effect system goes before the animation, particle and trail definitions, which running
    // effects may still refer to; the allocators go last.
    if (mEffectSystem) {
        mEffectSystem->EffectSystemDispose();
        delete mEffectSystem;
        mEffectSystem = nullptr;
    }
    if (mReanimatorCache) {
        mReanimatorCache->ReanimatorCacheDispose();
        delete mReanimatorCache;
        mReanimatorCache = nullptr;
    }
    FilterEffectDisposeForApp();
    ZelParticleFreeDefinitions();
    ReanimatorFreeDefinitions();
    CoinFreeTextures();
    TrailFreeDefinitions();
    FreeGlobalAllocators();
}

void TurvApp::LoadingThreadCompleted() {}

void TurvApp::InitHook() { Kova::SetIdleTimerDisabled(true); }

void TurvApp::ReadFromRegistry() { Kova::KovaApp::ReadFromRegistry(); }

void TurvApp::PreDisplayHook() { Kova::KovaApp::PreDisplayHook(); }

void TurvApp::ModalClose() {}

bool TurvApp::DebugKeyDown(int) { return false; }
void TurvApp::HandleCmdLineParam(const std::string&, const std::string&) {}
void TurvApp::ShowResourceError(bool) { Kova::KovaApp::ShowResourceError(false); }
// Only raises a flag; the loading code looks at it between steps.
void TurvApp::CloseRequestAsync() { mCloseRequested = true; }
void TurvApp::EnforceCursor() {}
// Empty, so the timings the loading code measures go nowhere; the progress count is advanced
// separately.
void TurvApp::TraceLoadGroup(const char*, int, int, int) {}
void TurvApp::CheckForUpdates() {}
void TurvApp::UpdatePlayTimeStats() {}
void TurvApp::FinishModelessDialogs() {}

int TurvApp::GetOSTimerSeconds()
{
    // Passing through the 64-bit type keeps the low 32 bits, so a large clock value wraps:
    // 4294967297 seconds gives 1.
    return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(platform::ClockSeconds())));
}

void TurvApp::Init()
{
    mBoardResult = BOARDRESULT_NONE;
    mKilledYetiAndRestarted = false;
    Kova::KovaApp::Init();
    ReadRestoreInfo();
    mLanguage = "zh-Hans";
    // The loading thread builds the path of the string table from mLocale, so this has to be set
    // before the thread runs.
    mLocale = "zh-Hans";
    platform::Log(platform::LogLevel::Info, "Force to set Lang to SCH!");
    mResourceManager->ReadAllMaps();
    if (!ZelLoadResources("Init", false)) {
        platform::Print(platform::LogStream::Out, "\nZel Load Resource Failed\n");
        return;
    }
    mProfileMgr->Load();
    // The last user's name is tried first, then whichever profile the manager offers. With none at
    // all mPlayerInfo stays null, and preloading counts only its ten fixed steps, 10 * 390 = 3900.
    if (!mPlayerInfo) {
        std::string name;
        if (RegistryReadString("CurUser", &name))
            mPlayerInfo = mProfileMgr->GetProfile(name);
        if (!mPlayerInfo)
            mPlayerInfo = mProfileMgr->GetAnyProfile();
    }
    mTitleScreen = new TitleScreen(this);
    mTitleScreen->Resize(0, 0, mWidth, mHeight);
    mWidgetManager->AddWidget(mTitleScreen);
    mWidgetManager->SetFocus(mTitleScreen);
    // The loading thread uses mMusic to work out its total, so it must exist before Start.
    mMusic = new Music(*this);
    mFoley = new ZelFoley;
    mEffectSystem = new EffectSystem;
    mEffectSystem->EffectSystemInitialize();
    FilterEffectInitForApp();
    MakeTypingChecks(mTypingChecks);
}

void TurvApp::Start()
{
    // CheckToResetMoreGames later stores this as the update time of the profiles.
    mLoadingStartTime = int(platform::WallClockSeconds());
    if (!mLoadingFailed)
        Kova::KovaApp::Start();
}

void TurvApp::LoadGroup(const char* group, int weightPerResource)
{
    PerfTimer timer;
    timer.Start();
    mResourceManager->StartLoadResources(group);
    // The flags are read between resources, so a stop takes effect after the one being loaded.
    while (!mShutdown && !mCloseRequested && !mLoadingFailed) {
        if (!ZelLoadNextResource())
            break;
        // A group of 20 images at weight 9 moves the count by 180.
        mCompletedLoadingThreadTasks += weightPerResource;
    }
    if (mShutdown || mCloseRequested)
        return;
    if (mResourceManager->HadError()) {
        ShowResourceError(false);
        mLoadingFailed = true;
        return;
    }
    // A stop asked for during loading: the group is only partly loaded and stays unbound.
    if (mLoadingFailed)
        return;
    // Binds the group's resources by name, which needs the whole group to be in. A failure sets
    // mLoadingFailed, and that keeps the loop above from loading in later calls.
    if (!Kova::ExtractResourcesByName(mResourceManager, group, false)) {
        ShowResourceError(false);
        mLoadingFailed = true;
        return;
    }
    TraceLoadGroup(group, static_cast<int>(timer.GetDuration() * 1000.0),
                   weightPerResource * mResourceManager->GetNumResources(group), weightPerResource);
}

void TurvApp::LoadingThreadProc()
{
    if (!ZelLoadResources("LoadingBar", false) || !ZelLoadResources("LoadingBarFonts", false))
        return;
    const std::string strings = mLocale + ".lproj" + "/properties/" +
                                Kova::PATH_RESOLUTION_PREFIX[mResolutionType] + "TurvStrings.txt";
    ZelStringListLoad(Kova::GetResourceDir(strings).c_str());
    const KovaString comma = ZelStringTranslate(L"[COMMA_SEPARATOR]");
    // Only the first character is used; an empty translation leaves the separator as it was.
    if (!comma.empty())
        Kova::SetCommaSeparator(comma[0]);
    // The definition tables in their order: sound effects, animations, then (after the loading
    // groups) trails, particles and the songs.
    ZelFoleyInitialize(gTurvFoleyParamArray, 103);
    ReanimatorLoadDefinitions(gTurvReanimationArray, kTurvReanimationCount);

    // The title screen reads the total as soon as its bar is ready: the total is made whole first
    // and stored once, so the bar never measures against part of it.
    int32_t tasks = kParticleLoadingTasks + GetNumPreloadingTasks() + mMusic->GetNumLoadingTasks();
    // Two fonts and 100 images add 2 * 54 + 100 * 9 = 1008.
    for (int i = 0; i < 3; ++i)
        tasks += group_ave_ms_to_load[i] * mResourceManager->GetNumResources(kLoadingGroups[i]);
    mNumLoadingThreadTasks += tasks;
    // The release store publishes the total written just before it: a reader that sees true
    // through an acquire load also sees the full total.
    if (mTitleScreen)
        mTitleScreen->mLoadingBarReady.store(true, std::memory_order_release);
    // Loads animation definitions 118 and 119, so it has to follow ReanimatorLoadDefinitions. It
    // does not move the progress count.
    loadMenuResources();

    ZelHesitationStartBuffer();
    ZelHesitationTrace("started loading");
    ZelHesitationBracket resources("Resources");
    LoadGroup("LoadingImages", 9);
    Kova::UnpackZeduAtlasImages(mResourceManager);
    Kova::UnpackBossAtlasImages(mResourceManager);
    Kova::UnpackBoss2AtlasImages(mResourceManager);
    Kova::UnpackParticlesAtlasImages(mResourceManager);
    Kova::UnpackGorsewick_1AtlasImages(mResourceManager);
    Kova::UnpackGorsewick_2AtlasImages(mResourceManager);
    Kova::UnpackDuvevadOduviv16IdadAtlasImages(mResourceManager);
    Kova::UnpackSpeechBubbleAtlasImages(mResourceManager);
    Kova::UnpackDialogAtlasImages(mResourceManager);
    Kova::UnpackAchievementsAtlasImages(mResourceManager);
    Kova::UnpackTranslation8888_locAtlasImages(mResourceManager);
    Kova::UnpackTranslation_locAtlasImages(mResourceManager);
    Kova::UnpacktombstonesAtlasImages(mResourceManager);
    Kova::UnpackParticles8888AtlasImages(mResourceManager);
    LoadGroup("LoadingFonts", 54);
    // LoadGroup returns nothing, so its outcome is read from the flags.
    if (mLoadingFailed || mShutdown || mCloseRequested)
        return;

    PerfTimer step;
    step.Start();
    TrailLoadDefinitions(gTurvTrailArray, kTurvTrailCount);
    ZelParticleLoadDefinitions(gTurvParticleArray, kTurvParticleCount);
    TraceLoadGroup("particle", static_cast<int>(step.GetDuration() * 1000.0), kParticleLoadingTasks,
                   12);
    step.Start();
    mMusic->MusicInit();
    TraceLoadGroup("music", static_cast<int>(step.GetDuration() * 1000.0),
                   mMusic->GetNumLoadingTasks(), Music::kLoadingTasksPerSong);
    resources.EndBracket();

    mPoolEffect = new PoolEffect;
    mPoolEffect->PoolEffectInitialize();
    mZenGarden = new ZenGarden;
    mZenGarden->mApp = this;
    mReanimatorCache = new ReanimatorCache;
    mReanimatorCache->ReanimatorCacheInitialize();

    step.Start();
    // Works out its number of tasks again, which agrees with the total above only while the
    // current player and progress stay the same. A full run ends exactly on its target; a stop
    // returns early and is caught by the check below.
    PreloadForUser();
    SetupReanimAdditiveImages();
    if (mLoadingFailed || mShutdown || mCloseRequested)
        return;
    TraceLoadGroup("preload for user", static_cast<int>(step.GetDuration() * 1000.0),
                   GetNumPreloadingTasks(), 390);
    LoadGroup("LoadingSounds", 88);

    // The promotion content: a fresh Documents folder gets the bundle's copy.
    mContentUpdateDriver->ApplyUpdates();
    // Skipped when an update was installed, so that the stock content does not replace it.
    if (!mContentUpdateDriver->UpdateWasInstalled())
        CheckToResetMoreGames();
    ZelHesitationTrace("finished loading");
    ZelHesitationEndBuffer();
}

void TurvApp::LoadingCompleted()
{
    if (mTitleScreen) {
        mWidgetManager->RemoveWidget(mTitleScreen);
        // Deletion is left to the safe-delete list, so code still running in the title screen does
        // not lose its object.
        SafeDeleteWidget(mTitleScreen);
        mTitleScreen = nullptr;
    }
    mResourceManager->DeleteImage("IMAGE_TITLESCREEN");
    // A restore is tried only for location 1; if it fails, the selector opens as in a normal
    // start.
    if (mRestoreLocation != 1 || !RestoreGame())
        ShowGameSelector();
    ShowFileNotices();
}

void TurvApp::Shutdown()
{
    if (!mLoadingThreadCompleted) {
        // The thread stops at its next check; nothing is saved, and nothing it may still use
        // is freed before it has ended.
        mLoadingFailed = true;
        WaitForLoadingThread();
        // The loaded content is left to the destructor, which waits for the thread as well.
        return;
    }
    ScoreShopPickups();
    WriteRestoreInfo(false);
    for (int id = 0; id <= 61; ++id)
        KillDialog(id);
    if (mBoard) {
        // Set before KillBoard, so that anything run while the board is torn down can see the
        // application is quitting.
        mBoardResult = BOARDRESULT_QUIT_APP;
        mWidgetManager->mDownButtons = 0;
        // Saving needs the live board, so it comes before KillBoard.
        mBoard->TryToSaveGame();
        KillBoard();
        WriteCurrentUserConfig();
    }
    // Widgets waiting for deletion go first, since they may still use the definitions freed next.
    ProcessSafeDeleteList();
    FreeLoadedContent();
    Kova::KovaApp::Shutdown();
}

bool TurvGetCloseRequest() { return gTurvApp && gTurvApp->mCloseRequested; }

bool TurvHasUsedCheatKeys()
{
    // False while there is no application object or no player, so it can be asked at any stage of
    // start-up.
    return gTurvApp && gTurvApp->mPlayerInfo && gTurvApp->mPlayerInfo->mHasUsedCheatKeys != 0;
}
