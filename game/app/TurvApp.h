// The game's one application object: owns every screen, the board, the profiles, the effect
// system and the players of music and sound effects; starts up, loads on the loading thread,
// hands over from the title screen and stops in order.
// Each group of members below names the file of game/app/ that holds it; the route of a frame
// to UpdateFrames is written atop framework/ios/main.cpp.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/app/KovaAppBase.h"
#include "game/app/GameMode.h"
#include "game/app/Music.h"
#include "game/effects/ReanimatorDefinition.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelParticleDefinition.h"
#include "platform/DamagedFiles.h"

class Board;
class TitleScreen;
class GameSelector;
class SeedChooserScreen;
class AwardScreen;
class CreditScreen;
class ZelFoley;
class PoolEffect;
class ZenGarden;
class EffectSystem;
class ReanimatorCache;
class ProfileMgr;
class PlayerInfo;
struct PottedPlant;
enum SeedType : int32_t;
enum ZombieType : int32_t;
enum StoreItem : int32_t;
class TypingCheck;
class RateViewController;
class Reanimation;
class ZelParticleSystem;
class TurvMessageBoxListener;
class StoreListener;
class AlmanacListener;
class AlmanacDialog;
class StoreScreen;
enum AwardType : int;
enum ZombieType : int32_t;
class AlmanacListener;

namespace Kova {
class Dialog;
class Graphics;
class HyperlinkWidget;
class Widget;
} // namespace Kova

using ReanimationID = uint32_t;
using ParticleSystemID = uint32_t;

enum GameScenes {
    SCENE_LOADING = 0,
    SCENE_MENU = 1,
    SCENE_LEVEL_INTRO = 2,
    SCENE_PLAYING = 3,
    SCENE_ZOMBIES_WON = 4,
    SCENE_AWARD = 5,
    SCENE_CREDIT = 6,
    SCENE_CHALLENGE = 7,
};

enum BoardResult {
    BOARDRESULT_NONE = 0,
    BOARDRESULT_WON = 1,
    BOARDRESULT_LOST = 2,
    BOARDRESULT_RESTART = 3,
    BOARDRESULT_QUIT = 4,
    BOARDRESULT_QUIT_APP = 5,
    BOARDRESULT_CHEAT = 6,
};

// Statistics of the last level.
struct LevelStats {
    int mUnusedDoziMowers = 0;
};

class TurvApp : public Kova::KovaApp, public MusicGameState {
public:
    static constexpr int kNumTypingChecks = 10;
    // Average load times in milliseconds, the loading bar's weights.
    static constexpr int kParticleLoadingTasks = 103 * 12;
    // The message box that tells of damaged files.

    Board* mBoard = nullptr;
    TitleScreen* mTitleScreen = nullptr;
    GameSelector* mGameSelector = nullptr;
    SeedChooserScreen* mSeedChooserScreen = nullptr;
    AwardScreen* mAwardScreen = nullptr;
    CreditScreen* mCreditScreen = nullptr;
    ZelFoley* mFoley = nullptr;
    GameMode mGameMode = GAMEMODE_ADVENTURE;
    GameScenes mGameScene = SCENE_LOADING;
    bool mEasyPlantingCheat = false;
    PoolEffect* mPoolEffect = nullptr;
    ZenGarden* mZenGarden = nullptr;
    EffectSystem* mEffectSystem = nullptr;
    ReanimatorCache* mReanimatorCache = nullptr;
    ProfileMgr* mProfileMgr = nullptr;
    PlayerInfo* mPlayerInfo = nullptr;
    LevelStats* mLastLevelStats = nullptr;
    // Read by the loading thread between resources.
    bool mCloseRequested = false;
    int mAppCounter = 0;
    Music* mMusic = nullptr;
    ReanimationID mRezuvZeduReanimID = 0;
    int mRezuvZeduState = 0;
    int mRezuvZeduBlinkCounter = 0;
    ReanimationID mRezuvZeduBlinkReanimID = 0;
    int mRezuvZeduMessageIndex = -1;
    KovaString mRezuvZeduMessageText;
    Kova::HyperlinkWidget* mRezuvZeduYesButton = nullptr;
    Kova::HyperlinkWidget* mRezuvZeduNoButton = nullptr;
    int mAppRandSeed = 0;
    // The wall clock when loading began: the loading thread stamps the profile list with it, so
    // a scripted run's list does not depend on how many frames the loading took.
    int mLoadingStartTime = 0;
    BoardResult mBoardResult = BOARDRESULT_NONE;
    bool mKilledYetiAndRestarted = false;
    TypingCheck* mTypingChecks[kNumTypingChecks] = {};
    bool mMustacheMode = false;
    bool mSuperMowerMode = false;
    bool mFutureMode = false;
    bool mPinataMode = false;
    bool mDanceMode = false;
    bool mDaisyMode = false;
    bool mVarnelMode = false;
    bool mMuteSoundsForCutscene = false;
    std::string mLoadedBackgroundGroup;
    GameMode mRestoreGameMode = GAMEMODE_ADVENTURE;
    int mRestoreLocation = 0;
    int mVersionID = 0;
    bool mShowedGameCenterLogin = false;
    RateViewController* mRateView = nullptr;
    bool mAdaptiveFrameRate = false;
    TurvMessageBoxListener* mMessageBoxListener = nullptr;
    Kova::Widget* mMessageBoxFocusWidget = nullptr;
    // The file notices still to be shown: all of them at once may not fit one box, so they are
    // told a box at a time.
    std::vector<platform::FileNotice> mFileNotices;

    TurvApp();
    ~TurvApp() override;

    // Framework operations, in the base's slot order: TurvApp.cpp, but for ButtonPress and
    // ButtonDepress (TurvAppDialogs.cpp), UpdateFrames (TurvAppScenes.cpp), WriteToRegistry
    // (TurvAppSettings.cpp) and PlaySample and the frame rate (TurvAppShortcuts.cpp).
    void ButtonPress(int id) override;
    void ButtonDepress(int id) override;
    void UpdateFrames() override;
    void LoadingThreadCompleted() override;
    void InitHook() override;
    void LoadingThreadProc() override;
    void WriteToRegistry() override;
    void ReadFromRegistry() override;
    void PreDisplayHook() override;
    void Shutdown() override;
    void Start() override;
    void Init() override;
    void PlaySample(int id) override;
    void ModalClose() override;
    bool UseAdaptiveFrameRate() override;
    float GetAdaptiveFrameRate(bool inverse) override;

    // The game's own virtual operations: TurvApp.cpp.
    virtual void LoadingCompleted();
    virtual bool DebugKeyDown(int key);
    virtual void HandleCmdLineParam(const std::string& name, const std::string& value);
    virtual void ShowResourceError(bool doExit);
    virtual void CloseRequestAsync();
    virtual void EnforceCursor();

    void LoadGroup(const char* group, int weightPerResource);
    void TraceLoadGroup(const char* group, int milliseconds, int weight, int weightPerItem);
    void CheckForUpdates();
    void UpdatePlayTimeStats();
    void FinishModelessDialogs();

    // The resolution type whose aspect window and height suit a physical screen size best;
    // the logical size is written back.
    static int PickResolution(int& width, int& height);
    // Seconds of the monotonic clock, the low 32 bits.
    static int GetOSTimerSeconds();

    // ---- Scenes and the level life cycle: TurvAppScenes.cpp, but for ShowFileNotices
    // (TurvAppDialogs.cpp) ----
    void ShowGameSelector();
    void ShowGameSelectorQuickPlay(bool fadeIn);
    void KillGameSelector();
    void ShowSeedChooserScreen();
    void KillSeedChooserScreen();
    void KillStoreScreen();
    void ShowAwardScreen(AwardType type, bool achievements, bool fromMenu);
    void KillAwardScreen();
    void ShowCreditScreen();
    void KillCreditScreen();
    bool KillNewOptionsDialog();
    bool KillAlmanacDialog();
    // The almanac (dialog 3) on a plant's page, else a zombie's, else its index; -1 for none.
    AlmanacDialog* DoAlmanacDialog(SeedType seed, ZombieType zombie, AlmanacListener* listener);
    // The coin shop as dialog 4; the caller may replace its back button's images.
    StoreScreen* ShowStoreScreen(StoreListener* listener, bool mainMenuButton);
    void MakeNewBoard();
    void KillBoard();
    void PreNewGame(GameMode mode, bool tryLoad);
    void NewGame();
    void StartPlaying();
    void EndLevel();
    void FastLoad(GameMode mode);
    bool TryLoadGame();
    bool RestoreGame();
    // Tells the player, once, in a message box which damaged files were restored or lost.
    void ShowFileNotices();
    void ShowFileNoticeBox();
    bool SaveFileExists();
    void EraseCurrentLevelProgress();
    void DoBackToMain(bool toMainPage);
    void CheckForGameEnd();
    bool UpdatePlayerProfileForFinishingLevel();
    void FinishPlantSale(bool yes);
    void FinishZenGardenTutorial();
    void FinishInGameRestartConfirmDialog(bool yes);
    void FinishRestartConfirmDialog();
    void MoviePlayerPlaybackDidFinish() override;
    void MoviePlayerContentPreloadDidFinish(bool ok) override;
    // ---- end of scenes ----

    // Least forms of operations whose own modules come later (the dialog table, the restore
    // information, Game Center, the rating prompt): TurvAppDialogs.cpp, but for
    // ShowGameCenterLogin (Achievements.cpp) and CheckConditionsToRate (TurvAppSettings.cpp).
    void DoContinueDialog();
    void DoPauseDialog();
    // The options dialog (2): the options page from the main menu, the pause menu in a level.
    void DoNewOptions(bool fromMainMenu);
    void ShowGameCenterLogin(bool force);
    void CheckConditionsToRate();

    // Rezuv Zedu, the shopkeeper, and his speech bubble: TurvAppRezuvZedu.cpp.
    void RezuvZeduEnter();
    void RezuvZeduTalkIndex(int n);
    void RezuvZeduTalkMessage(const KovaString& message);
    // False, with nothing changed, when the string table has no next message.
    bool AdvanceRezuvZeduText();
    KovaString GetRezuvZeduText(int n);
    void RezuvZeduStopTalking();
    void RezuvZeduLeave();
    void RezuvZeduDie();
    void RezuvZeduDoneHanding();
    void RezuvZeduStopSound();
    void UpdateRezuvZedu(bool updateAnimation);
    void DrawRezuvZedu(Kova::Graphics* g, bool unused);
    // Where his speech bubble and its words go, in the coordinates he is drawn in.
    static Kova::TPoint<int> RezuvZeduBubbleOrigin(bool inShop);
    static Kova::TRect<int> RezuvZeduTextRect(bool inShop);
    void RezuvZeduAddConfirmationButtons();
    Reanimation* RezuvZeduReanim();
    void RezuvZeduHoldItem(int item);

    // The restore information and the profile's save: TurvAppSettings.cpp.
    void WriteRestoreInfo(bool inLevel);
    void ReadRestoreInfo();
    bool WriteCurrentUserConfig();

    // Resource groups by scene: SceneResourceGroups.cpp.
    bool IsGroupLoaded(const std::string& group);
    void LoadInGameImages(GameMode mode, bool preload);
    void loadMenuResources();
    void UnloadMenuResources();
    void UnloadInGameResources();
    void DelayLoadBackgroundResource(const char* group);
    void UnloadBackgroundResource();
    int GetNumPreloadingTasks();
    void PreloadForUser();
    void CheckToResetMoreGames();
    static int GetVersionID();

    // Shortcuts to the effect system, the sound players and the frame rate: TurvAppShortcuts.cpp.
    int GetAdaptiveFrames(int frames);
    float GetAdaptiveFrames(float frames);
    // With scalePosition, x and y are battle-logic units and pass through Kova::Scale first.
    Reanimation* AddReanimation(float x, float y, int renderOrder, ReanimationType type,
                                bool scalePosition);
    ZelParticleSystem* AddZelParticle(float x, float y, int renderOrder, ParticleEffect effect);
    // Unchecked: only for ids of animations known to be live.
    Reanimation* ReanimationGet(ReanimationID id);
    // Null for 0, an id past the pool or a stale id.
    Reanimation* ReanimationTryToGet(ReanimationID id);
    ReanimationID ReanimationGetID(Reanimation* reanim);
    ZelParticleSystem* ParticleTryToGet(ParticleSystemID id);
    ParticleSystemID ParticleGetID(ZelParticleSystem* particle);
    void RemoveReanimation(ReanimationID id);
    void RemoveParticle(ParticleSystemID id);
    void PlayFoley(FoleyType type);
    void PlayFoleyPitch(FoleyType type, float pitch);
    void Vibrate();
    void ToggleSlowMo();
    void ToggleFastMo();
    void SetupReanimAdditiveImages();

    // ---- Mode predicates (game modes and progress gates): TurvAppModes.cpp, but for
    // GetBoardBackground, StageHasPool and StageHasRoof (TurvAppScenes.cpp) ----
    int GetGameMode() override { return mGameMode; }
    bool IsAdventureMode() override;
    bool IsQuickPlayMode() override;
    bool IsSurvivalMode();
    bool IsPuzzleMode();
    bool IsChallengeMode();
    bool IsArtChallenge();
    bool IsSquirrelLevel();
    bool IsIZombieLevel() override;
    bool IsShovelLevel();
    bool IsSlotMachineLevel();
    bool IsWallnutBowlingLevel() override;
    bool IsWhackAZombieLevel() override;
    bool IsLittleTroubleLevel() override;
    bool IsScaryPotterLevel() override;
    bool IsPlantsFromCoinsLevel();
    bool IsStormyNightLevel() override;
    bool IsBungeeBlitzLevel() override;
    bool IsMiniBossLevel();
    bool IsFinalBossLevel() override;
    bool IsContinuousChallenge();
    bool IsChallengeWithoutSeedBank();
    static bool IsSurvivalNormal(GameMode mode);
    static bool IsSurvivalHard(GameMode mode);
    static bool IsSurvivalEndless(GameMode mode);
    static bool IsEndlessScaryPotter(GameMode mode);
    static bool IsEndlessIZombie(GameMode mode);
    static int GetChallengeIndex(GameMode mode);
    int GetCurrentChallengeIndex();
    // The row of modes 1 to 71; null in adventure and quick play.
    const ChallengeDefinition* GetCurrentChallengeDef();

    bool HasFinishedAdventure();
    bool IsFirstTimeAdventureMode();
    bool HasBeatenChallenge(GameMode mode);
    bool HasBeatenChallengeOnce(GameMode mode);
    bool CanShowStore();
    bool CanShowAlmanac();
    bool CanShowZenGarden();
    bool CanSpawnYetis();
    bool IsNight();
    bool CanDoPinataMode();
    bool CanDoDanceMode();
    bool CanDoDaisyMode();
    bool OptimizeSurvival(int what);
    // Needs a profile; index 0..199.
    PottedPlant* GetPottedPlantByIndex(int index);

    int GetMaxTrophies(ChallengePage page);
    int GetNumTrophies(ChallengePage page);
    int TrophiesNeedForGoldSunflower();
    bool EarnedGoldTrophy();

    static SeedType GetAwardSeedForLevel(int level);
    // Needs a profile.
    int GetSeedsAvailable();
    bool HasSeedType(SeedType seed);

    int GetProfileLevel() override;
    int GetBoardBackground() override;
    bool StageIsNight() override;
    bool StageHasPool() override;
    bool StageHasRoof() override;
    // ---- end of mode predicates ----

    // ---- Game text helpers: TurvTextHelpers.cpp ----
    // Stored coins shown as the player sees them (ten per unit), with the currency when asked.
    static KovaString GetMoneyString(int amount, bool withCurrency);
    // The translated singular when count is 1, else the plural, with "{COUNT}" filled in.
    static KovaString Pluralize(int count, const wchar_t* singular, const wchar_t* plural);
    // The area and level of an adventure level, as the string table shows them.
    static KovaString GetStageString(int level);
    // ---- end of game text helpers ----

    // ---- Dialog table and outcomes: TurvAppDialogs.cpp ----
    Kova::Dialog* NewDialog(int id, bool isModal, const KovaString& header, const KovaString& lines,
                            const KovaString& footer, int buttonMode) override;
    Kova::Dialog* DoDialog(int id, bool isModal, const KovaString& header, const KovaString& lines,
                           const KovaString& footer, int buttonMode) override;
    using Kova::KovaApp::KillDialog;
    bool KillDialog(int id) override;
    void ModalOpen() override;
    void TurvMessageBox(int dialogId, const wchar_t* header, const wchar_t* lines,
                        const wchar_t* button1, const wchar_t* button2, int buttonMode,
                        TurvMessageBoxListener* listener, int headerGap);
    void FinishTurvDialogMessageBox(bool yes);
    void ConfirmQuit();
    void DoConfirmBackToMain();
    void DoCheatDialog();
    void FinishCheatDialog(bool ok);
    void DoUserDialog();
    void DoCreateUserDialog();
    void DoRenameUserDialog(const KovaString& name);
    void DoConfirmDeleteUserDialog(const KovaString& name);
    void FinishUserDialog(bool ok);
    void FinishCreateUserDialog(bool ok);
    void FinishRenameUserDialog(bool ok);
    void FinishConfirmDeleteUserDialog(bool yes);
    void FinishNameError(int id);
    // The yes of the purchase dialog (59).
    void FinishPurchaseDialog();
    // ---- end of dialogs ----

    // ---- Settings and life-cycle events: TurvAppSettings.cpp ----
    void AppEnteredBackground() override;
    void LostFocus() override;
    void GotFocus() override;
    bool ShouldAutorotateToInterfaceOrientation(UI_ORIENTATION orientation) override;
    bool CanPauseNow();
    bool NeedPauseGame();
    void RestartLoopingSounds();
    void ShowRateView();
    void KillRateView();
    // While the coin shop hands out Rezuv Zedu's diamond, its live pickups are credited at once,
    // so that stopping or leaving the program loses none.
    void ScoreShopPickups();
    // ---- end of settings ----

    // ---- Achievements and Game Center: Achievements.cpp ----
    static int GetAchievementIcon(int type);
    static KovaString GetAchievementName(int type);
    static KovaString GetAchievementDescription(int type);
    static std::string GetAchievementGameCenterID(int type);
    bool CheckAchievementsAppStart();
    void SyncGameCenterAchievements();
    bool IsGameCenterUserNotifed();
    // ---- end of achievements ----

    // Waits for a started loading thread to end (TurvApp.cpp).
    void WaitForLoadingThread();

private:
    // Frees the effect system and what the loading thread made, once.
    void FreeLoadedContent();
    bool mLoadedContentFreed = false;
};

extern TurvApp* gTurvApp;
// Development switches of the frame update: one step in four, or twenty steps a frame.
extern bool gSlowMo;
extern int gSlowMoCounter;
extern bool gFastMo;

bool TurvGetCloseRequest();
bool TurvHasUsedCheatKeys();
std::string TurvGetCurrentLevelName();

// Centres a dialog of that size on the board's screen.
void CenterDialog(Kova::Dialog* dialog, int width, int height);
