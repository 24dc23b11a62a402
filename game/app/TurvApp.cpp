// The application object's life: construction with the resolution pick, start-up, the loading
// thread's work and progress counts, the hand-over from the title screen, and the orderly stop.
#include "game/app/TurvApp.h"

#include <cmath>
#include <cstdio>

#include "framework/resources/ResourceManager.h"
#include "framework/util/PerfTimer.h"
#include "framework/widgets/WidgetManager.h"
#include "game/app/LayoutConstants.h"
#include "game/effects/DefinitionTables.h"
#include "game/effects/FilterEffect.h"
#include "game/effects/ReanimatorDefinition.h"
#include "game/effects/TrailDefinition.h"
#include "game/effects/ZelAllocator.h"
#include "game/effects/ZelHesitation.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/effects/ZelStringFile.h"
#include "game/menus/GameSelector.h"
#include "game/res/Resources.h"
#include "game/res/ZelResourceManager.h"
#include "game/screens/TitleScreen.h"
#include "platform/Log.h"
#include "platform/WallClock.h"

TurvApp* gTurvApp = nullptr;

namespace {

const char* const kLoadingGroups[] = {"LoadingFonts", "LoadingImages", "LoadingSounds"};
const int group_ave_ms_to_load[] = {54, 9, 88};

// The resolution type whose aspect window and height suit the device best; the logical size
// is written back.
int PickResolution(int& width, int& height)
{
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    int best = 9999, type = -1;
    for (int t = 0; t < Kova::AVAILABLE_RESOLUTIONS; ++t) {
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
        width = static_cast<int>(std::roundf(static_cast<float>(height) * aspect));
        return type;
    }
    for (int t = 0; t < Kova::AVAILABLE_RESOLUTIONS; ++t) {
        const int d = std::abs(Kova::TARGET_RESOLUTION_HEIGHT[t] - height);
        if (d < best) {
            best = d;
            type = t;
        }
    }
    if (type < 0)
        return 0;
    float clamped = Kova::TARGET_MIN_RESOLUTION_ASPECT[type];
    if (Kova::TARGET_MAX_RESOLUTION_ASPECT[type] - aspect < -0.01f)
        clamped = Kova::TARGET_MAX_RESOLUTION_ASPECT[type];
    height = Kova::TARGET_RESOLUTION_HEIGHT[type];
    width = static_cast<int>(std::roundf(static_cast<float>(height) * clamped));
    return type;
}

} // namespace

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
    mRezuvZeduMessageIndex = -1;
    mVersionID = GetVersionID();

    const int type = PickResolution(mWidth, mHeight);
    mResolutionType = type;
    Kova::InitializeConstants(type, mLanguage);
    mLayoutScaleFactor = Kova::CONSTANT_SCALE_FACTOR[type];
    if (mLayoutScaleFactor != 1.0f)
        Kova::scaleLayoutConstants(static_cast<int>(mLayoutScaleFactor));
    mResPathPrefix = Kova::PATH_RESOLUTION_PREFIX[type];
    mStartupHeight = mHeight;
    mStartupWidth = mWidth;
    gTurvApp = this;
}

TurvApp::~TurvApp()
{
    // The loading thread may still use the players and the title screen after a stop during
    // loading; they go only once it has ended.
    WaitForLoadingThread();
    if (mTitleScreen) {
        mWidgetManager->RemoveWidget(mTitleScreen);
        delete mTitleScreen;
        mTitleScreen = nullptr;
    }
    delete mMusic;
    mMusic = nullptr;
    if (mGameSelector) {
        mWidgetManager->RemoveWidget(mGameSelector);
        delete mGameSelector;
        mGameSelector = nullptr;
    }
    delete mLastLevelStats;
    mResourceManager->DeleteResources("");
    if (gTurvApp == this)
        gTurvApp = nullptr;
}

void TurvApp::WaitForLoadingThread()
{
    while (mLoadingThreadStarted && !mLoadingThreadCreateFailed && !mLoadingThreadCompleted)
        Kova::Sleep(20);
}

void TurvApp::ButtonPress(int) {}

void TurvApp::ButtonDepress(int id) { Kova::KovaApp::ButtonDepress(id); }

void TurvApp::LoadingThreadCompleted() {}

void TurvApp::InitHook() { Kova::SetIdleTimerDisabled(true); }

void TurvApp::WriteToRegistry() { Kova::KovaApp::WriteToRegistry(); }

void TurvApp::ReadFromRegistry() { Kova::KovaApp::ReadFromRegistry(); }

void TurvApp::PreDisplayHook() { Kova::KovaApp::PreDisplayHook(); }

void TurvApp::PlaySample(int id)
{
    if (mMuteSoundsForCutscene)
        return;
    Kova::KovaApp::PlaySample(id);
}

void TurvApp::ModalClose() {}

bool TurvApp::UseAdaptiveFrameRate() { return mAdaptiveFrameRate && mBoard && IsSurvivalMode(); }

float TurvApp::GetAdaptiveFrameRate(bool inverse)
{
    const float rate = UseAdaptiveFrameRate() ? 30.0f : 100.0f;
    return inverse ? 1.0f / rate : rate;
}

int TurvApp::GetAdaptiveFrames(int frames) { return UseAdaptiveFrameRate() ? frames * 3 : frames; }

float TurvApp::GetAdaptiveFrames(float frames)
{
    return UseAdaptiveFrameRate() ? frames * 3.0f : frames;
}

bool TurvApp::DebugKeyDown(int) { return false; }
void TurvApp::HandleCmdLineParam(const std::string&, const std::string&) {}
void TurvApp::ShowResourceError(bool) { Kova::KovaApp::ShowResourceError(false); }
void TurvApp::CloseRequestAsync() { mCloseRequested = true; }
void TurvApp::EnforceCursor() {}
void TurvApp::TraceLoadGroup(const char*, int, int, int) {}
void TurvApp::CheckForUpdates() {}
void TurvApp::UpdatePlayTimeStats() {}
void TurvApp::FinishModelessDialogs() {}

void TurvApp::Init()
{
    mBoardResult = BOARDRESULT_NONE;
    mKilledYetiAndRestarted = false;
    Kova::KovaApp::Init();
    ReadRestoreInfo();
    mLanguage = "zh-Hans";
    mLocale = "zh-Hans";
    platform::Print(platform::LogStream::Out, "Force to set Lang to SCH! \n");
    mResourceManager->ReadAllMaps();
    if (!ZelLoadResources("Init", false)) {
        platform::Print(platform::LogStream::Out, "\nZel Load Resource Failed\n");
        return;
    }
    // The profile list comes with its own module; until then no profile is current.
    mTitleScreen = new TitleScreen(this);
    mTitleScreen->Resize(0, 0, mWidth, mHeight);
    mWidgetManager->AddWidget(mTitleScreen);
    mWidgetManager->SetFocus(mTitleScreen);
    mMusic = new Music(*this);
    FilterEffectInitForApp();
}

void TurvApp::Start()
{
    if (!mLoadingFailed)
        Kova::KovaApp::Start();
}

void TurvApp::LoadGroup(const char* group, int weightPerResource)
{
    PerfTimer timer;
    timer.Start();
    mResourceManager->StartLoadResources(group);
    while (!mShutdown && !mCloseRequested && !mLoadingFailed) {
        if (!ZelLoadNextResource())
            break;
        mCompletedLoadingThreadTasks += weightPerResource;
    }
    if (mShutdown || mCloseRequested)
        return;
    if (mResourceManager->HadError() ||
        !Kova::ExtractResourcesByName(mResourceManager, group, false)) {
        ShowResourceError(false);
        mLoadingFailed = true;
        return;
    }
    TraceLoadGroup(group, static_cast<int>(timer.GetDuration()),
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
    if (!comma.empty())
        Kova::SetCommaSeparator(comma[0]);
    ReanimatorLoadDefinitions(gTurvReanimationArray, kTurvReanimationCount);
    if (mTitleScreen)
        mTitleScreen->mLoadingBarReady = true;

    for (int i = 0; i < 3; ++i)
        mNumLoadingThreadTasks +=
            group_ave_ms_to_load[i] * mResourceManager->GetNumResources(kLoadingGroups[i]);
    loadMenuResources();
    mNumLoadingThreadTasks += kParticleLoadingTasks + GetNumPreloadingTasks() +
                              (mMusic ? mMusic->GetNumLoadingTasks() : 0);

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
    if (mLoadingFailed || mShutdown || mCloseRequested)
        return;

    if (mMusic)
        mMusic->MusicInit();
    TraceLoadGroup("music", 0, 0, 0);
    resources.EndBracket();

    TrailLoadDefinitions(gTurvTrailArray, kTurvTrailCount);
    ZelParticleLoadDefinitions(gTurvParticleArray, kTurvParticleCount);
    TraceLoadGroup("particle", 0, 0, 0);
    PreloadForUser();
    SetupReanimAdditiveImages();
    if (mLoadingFailed || mShutdown || mCloseRequested)
        return;
    TraceLoadGroup("preload for user", 0, 0, 0);
    LoadGroup("LoadingSounds", 88);
    CheckToResetMoreGames();
    ZelHesitationTrace("finished loading");
    ZelHesitationEndBuffer();
}

void TurvApp::LoadingCompleted()
{
    if (mTitleScreen) {
        mWidgetManager->RemoveWidget(mTitleScreen);
        SafeDeleteWidget(mTitleScreen);
        mTitleScreen = nullptr;
    }
    mResourceManager->DeleteImage("IMAGE_TITLESCREEN");
    if (mRestoreLocation == 1 && RestoreGame())
        return;
    ShowGameSelector();
}

void TurvApp::Shutdown()
{
    if (!mLoadingThreadCompleted) {
        mLoadingFailed = true;
        return;
    }
    WriteRestoreInfo(false);
    for (int id = 0; id <= 61; ++id)
        KillDialog(id);
    if (mBoard) {
        mBoardResult = BOARDRESULT_QUIT_APP;
        KillBoard();
        WriteCurrentUserConfig();
    }
    ProcessSafeDeleteList();
    FilterEffectDisposeForApp();
    ZelParticleFreeDefinitions();
    ReanimatorFreeDefinitions();
    TrailFreeDefinitions();
    FreeGlobalAllocators();
    Kova::KovaApp::Shutdown();
}

void TurvApp::WriteRestoreInfo(bool inLevel)
{
    RegistryWriteInteger("RestoreLocation", inLevel ? 1 : 0);
    RegistryWriteInteger("RestoreGameMode", inLevel ? mGameMode : 0);
}

void TurvApp::ReadRestoreInfo()
{
    RegistryReadInteger("RestoreLocation", &mRestoreLocation);
    int mode = mRestoreGameMode;
    if (RegistryReadInteger("RestoreGameMode", &mode))
        mRestoreGameMode = static_cast<GameMode>(mode);
}

void TurvApp::WriteCurrentUserConfig() {}

void TurvApp::SetupReanimAdditiveImages() {}

bool TurvGetCloseRequest() { return gTurvApp && gTurvApp->mCloseRequested; }

bool TurvHasUsedCheatKeys() { return false; }
