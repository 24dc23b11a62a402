// Which screen is on top and the road of a level: the main menu, the seed chooser, the award and
// credits screens, the board's making and killing, a mode's start, the per-step update with its
// end-of-level check, the profile's record of a won level and the dialogs that lead between them.
#include <cstdio>

#include "framework/widgets/Dialog.h"
#include "framework/widgets/WidgetManager.h"
#include "game/app/DialogIds.h"
#include "game/app/GameMode.h"
#include "game/app/LayoutConstants.h"
#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/app/TurvCommon.h"
#include "game/board/Board.h"
#include "game/effects/EffectSystem.h"
#include "game/effects/ZelFoley.h"
#include "game/menus/AlmanacDialog.h"
#include "game/menus/GameSelector.h"
#include "game/menus/StoreScreen.h"
#include "game/minigames/Challenge.h"
#include "game/minigames/ZenGarden.h"
#include "game/res/Resources.h"
#include "game/res/ZelResourceManager.h"
#include "game/screens/AwardScreen.h"
#include "game/screens/CreditScreen.h"
#include "game/screens/CutScene.h"
#include "game/screens/SeedChooserScreen.h"
#include "game/screens/TitleScreen.h"
#include "platform/DamagedFiles.h"
#include "platform/Log.h"

namespace {

// The area button of the quick-play page that holds a quick-play adventure mode.
int QuickPlayAreaForMode(int mode)
{
    // Tested before the ranges, so every fifth level goes to area 16: level 25 gives 25 % 5 = 0
    // and never reaches the range tests. What matches no range ends up in area 11.
    const int level = QuickPlayLevel(mode);
    if (level % 5 == 0)
        return 16;
    if (mode >= GAMEMODE_QUICKPLAY_11 && mode <= GAMEMODE_QUICKPLAY_19)
        return 12;
    if (mode >= GAMEMODE_QUICKPLAY_21 && mode <= GAMEMODE_QUICKPLAY_29)
        return 13;
    if (mode >= GAMEMODE_QUICKPLAY_31 && mode <= GAMEMODE_QUICKPLAY_39)
        return 14;
    if (mode >= GAMEMODE_QUICKPLAY_41 && mode <= GAMEMODE_QUICKPLAY_49)
        return 15;
    return 11;
}

} // namespace

// Clears away the board and the previous selector, then builds a new one. The old selector is
// deleted at once here, while KillGameSelector defers the deletion.
void TurvApp::ShowGameSelector()
{
    KillBoard();
    if (mGameSelector) {
        mWidgetManager->RemoveWidget(mGameSelector);
        delete mGameSelector;
        mGameSelector = nullptr;
    }
    // Loaded before the selector is constructed, so its pictures are there when it is built.
    loadMenuResources();
    mGameScene = SCENE_MENU;
    mGameSelector = new GameSelector(this);
    // The style belongs to the selector, which is why its size can be set only after construction.
    const Kova::MainMenuStyle* style = mGameSelector->mStyle;
    mGameSelector->Resize(style->mLandscapeX, style->mLandscapeY, style->mLandscapeWidth,
                          style->mLandscapeHeight);
    mWidgetManager->AddWidget(mGameSelector);
    mWidgetManager->BringToBack(mGameSelector);
    mWidgetManager->SetFocus(mGameSelector);
    if (mPlayerInfo)
        ShowGameCenterLogin(false);
    CheckConditionsToRate();
}

// Builds the normal selector first and then turns it to the quick-play page. mGameMode still names
// the level just left, and its area button is picked from that.
void TurvApp::ShowGameSelectorQuickPlay(bool fadeIn)
{
    ShowGameSelector();
    mGameSelector->mRollInSoundPending = false;
    mGameSelector->MoveToQuickplay(fadeIn);
    // Modes outside quick play have no area of their own, so the page keeps the one it starts
    // with.
    if (!IsQuickPlayMode())
        return;
    // The first toggle acts on the area selected so far, the second on the new one; mQuickPlayArea
    // is then updated to match. If both are the same, that button is toggled twice.
    mGameSelector->ToggleGameButton(mGameSelector->mQuickPlayArea);
    const int area = QuickPlayAreaForMode(mGameMode);
    mGameSelector->ToggleGameButton(area);
    mGameSelector->mQuickPlayArea = area;
}

// Screens made by one operation and handed to the deferred deletion by the matching kill.
template<typename Screen> static void KillScreen(TurvApp* app, Screen*& screen)
{
    if (screen == nullptr)
        return;
    // The screen leaves the widget manager before its deletion is queued. The pointer is passed by
    // reference, so the caller's member becomes null and a second kill does nothing.
    app->mWidgetManager->RemoveWidget(screen);
    app->SafeDeleteWidget(screen);
    screen = nullptr;
}

void TurvApp::KillGameSelector() { KillScreen(this, mGameSelector); }

// Overwrites the pointer without looking at an older chooser. In NewGame that is covered, because
// MakeNewBoard has gone through KillBoard, which kills the chooser.
void TurvApp::ShowSeedChooserScreen()
{
    mSeedChooserScreen = new SeedChooserScreen();
    mSeedChooserScreen->Resize(0, 0, mWidth, mHeight);
    mWidgetManager->AddWidget(mSeedChooserScreen);
    // Goes to the back after the board did, so in NewGame it lies behind the board.
    mWidgetManager->BringToBack(mSeedChooserScreen);
}

void TurvApp::KillSeedChooserScreen() { KillScreen(this, mSeedChooserScreen); }

void TurvApp::KillStoreScreen() { KillDialog(DIALOG_STORE); }

// The award screen is created once and reused: KillAwardScreen only takes it out of the widget
// manager. That is why it is initialised again on each showing.
void TurvApp::ShowAwardScreen(AwardType type, bool achievements, bool fromMenu)
{
    mGameScene = SCENE_AWARD;
    if (mAwardScreen == nullptr)
        mAwardScreen = new AwardScreen(this, type, achievements, fromMenu);
    mAwardScreen->AwardScreenInitialize(type, achievements, fromMenu);
    mAwardScreen->Resize(0, 0, mWidth, mHeight);
    mWidgetManager->AddWidget(mAwardScreen);
    mWidgetManager->BringToBack(mAwardScreen);
    mWidgetManager->SetFocus(mAwardScreen);
}

void TurvApp::KillAwardScreen()
{
    if (mAwardScreen)
        mWidgetManager->RemoveWidget(mAwardScreen);
}

void TurvApp::ShowCreditScreen()
{
    mCreditScreen = new CreditScreen(this);
    mCreditScreen->Resize(0, 0, mWidth, mHeight);
    mWidgetManager->AddWidget(mCreditScreen);
    mWidgetManager->BringToBack(mCreditScreen);
    mWidgetManager->SetFocus(mCreditScreen);
}

void TurvApp::KillCreditScreen() { KillScreen(this, mCreditScreen); }

bool TurvApp::KillNewOptionsDialog() { return KillDialog(DIALOG_OPTIONS); }

bool TurvApp::KillAlmanacDialog() { return KillDialog(DIALOG_ALMANAC); }

AlmanacDialog* TurvApp::DoAlmanacDialog(SeedType seed, ZombieType zombie, AlmanacListener* listener)
{
    // The seed packets are loaded on demand; the atlas must be unpacked after loading and before
    // the dialog is built.
    if (mResourceManager != nullptr && !IsGroupLoaded("SeedPackets")) {
        ZelLoadResources(*mResourceManager, "SeedPackets", false);
        Kova::UnpackSeedAtlasAtlasImages(mResourceManager);
    }
    FinishModelessDialogs();
    AlmanacDialog* dialog = new AlmanacDialog(this, listener);
    dialog->Resize(0, 0, Kova::BackBufferSize.mY, Kova::BackBufferSize.mX);
    AddDialog(DIALOG_ALMANAC, dialog);
    mWidgetManager->SetFocus(dialog);
    // A plant takes precedence over a zombie if both are given; with neither, the dialog opens on
    // its own first view.
    if (seed != SEED_NONE)
        dialog->ShowPlant(seed);
    else if (zombie != ZOMBIE_NONE)
        dialog->ShowZombie(zombie);
    return dialog;
}

// The pack pictures come from the quick-play atlas.
StoreScreen* TurvApp::ShowStoreScreen(StoreListener* listener, bool mainMenuButton)
{
    if (!IsGroupLoaded("QuickPlay_Backgrounds")) {
        ZelLoadResources(*mResourceManager, "QuickPlay_Backgrounds", false);
        Kova::UnpackQUICKPLAYAtlasImages(mResourceManager);
    }
    FinishModelessDialogs();
    StoreScreen* store = new StoreScreen(this, listener, mainMenuButton);
    // A store already open under this id is closed before the new one is registered.
    KillDialog(DIALOG_STORE);
    AddDialog(DIALOG_STORE, store);
    mWidgetManager->SetFocus(store);
    return store;
}

// Replaces the current board. The old one is killed first, along with modeless dialogs and the
// seed chooser.
void TurvApp::MakeNewBoard()
{
    KillBoard();
    // The board registers itself as the current board while it is built.
    Board* board = new Board(this);
    mBoard = board;
    board->Resize(0, 0, mWidth, mHeight);
    mWidgetManager->AddWidget(board);
    mWidgetManager->BringToBack(board);
    mWidgetManager->SetFocus(board);
}

// Dialogs and seed chooser are closed even when there is no board, so callers can use this as a
// general clearing step. The board is disposed of while still in the widget manager, and its
// deletion is deferred.
void TurvApp::KillBoard()
{
    FinishModelessDialogs();
    KillSeedChooserScreen();
    if (mBoard == nullptr)
        return;
    mBoard->DisposeBoard();
    mWidgetManager->RemoveWidget(mBoard);
    SafeDeleteWidget(mBoard);
    mBoard = nullptr;
}

// Starts a mode, either from its saved battle or afresh. With tryLoad false a saved battle is not
// looked at and is erased for the current player.
void TurvApp::PreNewGame(GameMode mode, bool tryLoad)
{
    KillGameSelector();
    // Must be set before TryLoadGame, which builds the file name from it.
    mGameMode = mode;
    if (tryLoad && TryLoadGame())
        return;
    // Reached when nothing was resumed; the old file goes so that it cannot be resumed later in
    // place of the new game.
    if (mPlayerInfo)
        EraseFile(GetSavedGameName(mode, static_cast<int>(mPlayerInfo->mId)));
    NewGame();
    // Shown last, so notices gathered while loading appear over the new level.
    ShowFileNotices();
}

// The order matters: the board has to exist before its level is set up, the images are loaded
// before InitLevel, and the intro starts only when the seed chooser is in place.
void TurvApp::NewGame()
{
    MakeNewBoard();
    LoadInGameImages(mGameMode, true);
    mBoard->InitLevel();
    // Reset only after MakeNewBoard, so a result such as BOARDRESULT_RESTART still stands while
    // the old board is being killed.
    mBoardResult = BOARDRESULT_NONE;
    mGameScene = SCENE_LEVEL_INTRO;
    ShowSeedChooserScreen();
    mBoard->mCutScene->StartLevelIntro();
}

void TurvApp::StartPlaying()
{
    KillSeedChooserScreen();
    mBoard->StartLevel();
    mGameScene = SCENE_PLAYING;
}

// Starts the same mode again, since mGameMode is unchanged. NewGame then finds no old board to
// kill.
void TurvApp::EndLevel()
{
    KillBoard();
    NewGame();
}

// Goes straight into a mode without the title screen and without resuming a saved battle. Does
// nothing once shutdown has begun.
void TurvApp::FastLoad(GameMode mode)
{
    if (mShutdown)
        return;
    if (mTitleScreen) {
        mWidgetManager->RemoveWidget(mTitleScreen);
        SafeDeleteWidget(mTitleScreen);
        mTitleScreen = nullptr;
    }
    PreNewGame(mode, false);
}

// A new board filled from a saved battle; no board is left when the file does not load, and
// the file is set aside, so the next save of the level cannot write over it.
static bool LoadBoardFromFile(TurvApp* app, const std::string& file)
{
    // Checked before a board is made, so an unreadable file returns false without building one.
    const std::string unreadable = platform::WhyUnreadable(file);
    if (!unreadable.empty()) {
        platform::Log(platform::LogLevel::Warning, "the saved battle %s cannot be read: %s",
                      file.c_str(), unreadable.c_str());
        const std::string shown = platform::NameForPlayer(file);
        // Filled by SetAsideDamaged in the condition below, which is evaluated before the chosen
        // message reads it.
        std::string keptAs;
        platform::AddFileNotice(
            platform::SetAsideDamaged(file, "saved battle", &keptAs)
                ? Kova::StrFormat("The saved battle %s could not be read (%s); it is kept as %s.",
                                  shown.c_str(), unreadable.c_str(),
                                  platform::NameForPlayer(keptAs).c_str())
                : Kova::StrFormat("The saved battle %s could not be read (%s); the next save of "
                                  "its level will replace it.",
                                  shown.c_str(), unreadable.c_str()),
            platform::FileTrouble::Unreadable);
        return false;
    }
    app->MakeNewBoard();
    if (app->mBoard->LoadGame(file))
        return true;
    // A failed load may leave the board half filled, so it is thrown away rather than played.
    app->KillBoard();
    platform::SetAsideDamaged(file, "saved battle");
    platform::AddFileNotice("The saved battle was damaged and could not be resumed.");
    return false;
}

// Returns true only when the battle is on the board and the continue dialog is up; PreNewGame
// starts a new game otherwise. The music is stopped even if there turns out to be no file.
bool TurvApp::TryLoadGame()
{
    if (mPlayerInfo == nullptr)
        return false;
    const std::string file = GetSavedGameName(mGameMode, static_cast<int>(mPlayerInfo->mId));
    if (mMusic)
        mMusic->StopAllMusic();
    // A missing file is the ordinary case and ends here without a notice.
    if (platform::FileIsMissing(file) || !LoadBoardFromFile(this, file))
        return false;
    DoContinueDialog();
    return true;
}

// Brings back the battle of mRestoreGameMode and shows it behind the pause dialog. False means
// there was no player, no file or no successful load.
bool TurvApp::RestoreGame()
{
    if (mPlayerInfo == nullptr)
        return false;
    const std::string file = GetSavedGameName(mRestoreGameMode, static_cast<int>(mPlayerInfo->mId));
    if (mMusic)
        mMusic->StopAllMusic();
    // Whatever stands under the name is read or told: one that cannot be read is never passed
    // over as no battle for the next save to write over.
    if (platform::FileIsMissing(file))
        return false;
    // Set only after the file is known to exist, so a missing battle leaves the current mode
    // alone. It has to be right before loading, because the new board is built under it.
    mGameMode = mRestoreGameMode;
    // The file stays until a newer save replaces it or the level ends, so a restored battle
    // survives a second stop that saves nothing.
    if (!LoadBoardFromFile(this, file))
        return false;
    mBoard->Pause(false);
    DoPauseDialog();
    return true;
}

bool TurvApp::SaveFileExists()
{
    return mPlayerInfo &&
           FileExists(GetSavedGameName(GAMEMODE_ADVENTURE, static_cast<int>(mPlayerInfo->mId)));
}

void TurvApp::EraseCurrentLevelProgress()
{
    // CheckForGameEnd calls this after each win, and a survival run goes on to its next stage, so
    // its file is kept, as is the zen garden's.
    if (IsSurvivalMode() || mGameMode == GAMEMODE_CHALLENGE_ZEN_GARDEN || mPlayerInfo == nullptr)
        return;
    EraseFile(GetSavedGameName(mGameMode, static_cast<int>(mPlayerInfo->mId)));
}

// Adventure, quick play and the zen garden return to the main page. Other modes return to the
// quick-play page unless toMainPage is set.
void TurvApp::DoBackToMain(bool toMainPage)
{
    if (mMusic)
        mMusic->StopAllMusic();
    if (mFoley)
        mFoley->CancelPausedFoley();
    // The profile is written before the board and its dialogs are taken down.
    WriteCurrentUserConfig();
    KillNewOptionsDialog();
    KillBoard();
    if (!IsAdventureMode() && !IsQuickPlayMode() && mGameMode != GAMEMODE_CHALLENGE_ZEN_GARDEN &&
        !toMainPage)
        ShowGameSelectorQuickPlay(false);
    else
        ShowGameSelector();
}

// Runs one step per call as a rule. Slow motion wins if both speed flags are set.
void TurvApp::UpdateFrames()
{
    UpdatePlayTimeStats();
    int steps = 1;
    if (gSlowMo) {
        // The first three calls return early and the fourth does the step, so the game runs at a
        // quarter of its speed. Play time is counted on all four.
        if (++gSlowMoCounter < 4)
            return;
        gSlowMoCounter = 0;
    } else if (gFastMo) {
        steps = 20;
    }
    // Each step is complete in itself, including the end-of-level check. A level can end in the
    // middle of 20 fast steps, so mBoard is tested again each time round.
    for (int i = 0; i < steps; ++i) {
        ++mAppCounter;
        if (mBoard)
            mBoard->ProcessDeleteQueue();
        Kova::KovaApp::UpdateFrames();
        // The effect system is left alone until the loading thread has finished.
        if (mLoadingThreadCompleted && mEffectSystem)
            mEffectSystem->ProcessDeleteQueue();
        CheckForGameEnd();
    }
}

// Books a finished level and chooses what comes next. Whatever is needed from the board is read
// before KillBoard clears the pointer.
void TurvApp::CheckForGameEnd()
{
    if (mBoard == nullptr || !mBoard->mLevelComplete)
        return;
    // A win booked when the application stopped during the level-end sequence is not booked again.
    const bool booked = mBoard->mWinBooked;
    // Achievements are checked before the profile is changed by the line that follows.
    const bool achievements =
        booked ? mBoard->mWinBookedAchievements : mBoard->CheckForPostGameAchievements();
    const bool newlyBeaten =
        booked ? mBoard->mWinBookedNewlyBeaten : UpdatePlayerProfileForFinishingLevel();
    EraseCurrentLevelProgress();

    if (IsAdventureMode()) {
        // Copied because the board is gone by the time the level is compared.
        const int level = mBoard->mLevel;
        KillBoard();
        // On the first run levels up to 49 lead to the award screen; later only 9, 19, 29, 39 and
        // 49 do. On a second run level 12 goes straight on through PreNewGame, as the profile
        // already holds level 13. After level 50 the finish count is already raised, so it is 1 on
        // the first finish and the zombie note is shown; from 2 on it is the ordinary award.
        if ((IsFirstTimeAdventureMode() && level <= 49) || level == 9 || level == 19 ||
            level == 29 || level == 39 || level == 49)
            ShowAwardScreen(AWARD_FORLEVEL, achievements, false);
        else if (level == 50)
            ShowAwardScreen(mPlayerInfo && mPlayerInfo->mFinishedAdventure < 2
                                ? AWARD_CREDITS_ZOMBIENOTE
                                : AWARD_FORLEVEL,
                            achievements, false);
        else if (achievements)
            ShowAwardScreen(AWARD_ACHIEVEMENTS, true, false);
        else
            PreNewGame(mGameMode, false);
    } else if (IsQuickPlayMode()) {
        KillBoard();
        if (achievements)
            ShowAwardScreen(AWARD_ACHIEVEMENTS, true, false);
        else
            ShowGameSelectorQuickPlay(true);
    } else if (mBoard->IsSurvivalStageWithRepick()) {
        // The only branch that keeps the board: the stage goes up by one and the same board is set
        // up for it.
        mBoard->mChallenge->mSurvivalStage += 1;
        KillSeedChooserScreen();
        mBoard->InitSurvivalStage();
    } else {
        // New achievements take precedence over the award for a mode beaten for the first time.
        KillBoard();
        if (achievements)
            ShowAwardScreen(AWARD_ACHIEVEMENTS, true, false);
        else if (newlyBeaten)
            ShowAwardScreen(AWARD_FORLEVEL, false, false);
        else
            ShowGameSelectorQuickPlay(false);
    }
}

// Records the win and saves the profile. True is returned only for a challenge or puzzle win that
// counts as newly beaten; adventure, quick play and survival give false.
bool TurvApp::UpdatePlayerProfileForFinishingLevel()
{
    if (mPlayerInfo == nullptr || mBoard == nullptr)
        return false;
    bool result = false;
    if (IsAdventureMode()) {
        const int level = mBoard->mLevel;
        // Level 50 is the last: the profile returns to level 1 and the finish count rises. The
        // sign is made pending only when that count becomes 1.
        if (level == 50) {
            mPlayerInfo->SetLevel(1);
            mPlayerInfo->mFinishedAdventure += 1;
            if (mPlayerInfo->mFinishedAdventure == 1)
                mPlayerInfo->mFirstFinishSignPending = 1;
        } else {
            mPlayerInfo->SetLevel(level + 1);
        }
        if (!HasFinishedAdventure() && level == 34)
            mPlayerInfo->mShopVisitAfterLevel34 = 1;
        if (!HasFinishedAdventure() && level == 24 && mPlayerInfo->mLevelAwardCoinType != 24)
            mPlayerInfo->mShopVisitAfterLevel24 = 1;
    } else if (IsQuickPlayMode() || IsSurvivalMode()) {
        // Quick play records nothing; survival flags are booked by the save between stages.
    } else {
        // Asked before the record below is raised, so the answer describes the time before this
        // win.
        result = !HasBeatenChallenge(mGameMode);
        const int index = GetCurrentChallengeIndex();
        // A mode without a slot in the records gives an index outside this range and is not
        // counted.
        if (index >= 0 && index < PlayerInfo::kNumChallengeRecords)
            mPlayerInfo->mChallengeRecords[index] += 1;
        if (IsPuzzleMode()) {
            // Until the adventure is finished, the third puzzle of either kind does not count as
            // newly beaten. Its record is still raised, but no unlock is made pending and no award
            // follows.
            if (!HasFinishedAdventure() &&
                (mGameMode == GAMEMODE_SCARY_POTTER_3 || mGameMode == GAMEMODE_PUZZLE_I_ZOMBIE_3))
                result = false;
            if (result) {
                if (IsScaryPotterLevel())
                    mPlayerInfo->mUnlockPendingVaseBreaker = 1;
                else
                    mPlayerInfo->mUnlockPendingPuzzle = 1;
            }
        }
    }
    WriteCurrentUserConfig();
    return result;
}

// The sale is settled before its dialog closes, and the dialog closes for either answer.
void TurvApp::FinishPlantSale(bool yes)
{
    if (mZenGarden)
        mZenGarden->DoPlantSale(yes);
    KillDialog(DIALOG_ZEN_PLANT_SALE);
}

// Ends the tutorial in one of two ways: back to the menu if it was started there, otherwise on
// into the adventure.
void TurvApp::FinishZenGardenTutorial()
{
    if (mZenGarden)
        mZenGarden->mIsTutorial = false;
    if (mPlayerInfo)
        mPlayerInfo->mZenTutorialDone = true;
    if (mZenGarden && mZenGarden->mTutorialFromMenu) {
        // The flag is cleared in the garden and in the profile before DoBackToMain, which writes
        // the profile out.
        mZenGarden->mTutorialFromMenu = false;
        if (mPlayerInfo)
            mPlayerInfo->mZenTutorialFromMenuPending = false;
        DoBackToMain(false);
        return;
    }
    // Set before the board is killed; NewGame sets it back to none for the next level.
    mBoardResult = BOARDRESULT_WON;
    KillBoard();
    PreNewGame(GAMEMODE_ADVENTURE, false);
}

// The confirmation closes for either answer; with no, the level and its options dialog stay as
// they are.
void TurvApp::FinishInGameRestartConfirmDialog(bool yes)
{
    KillDialog(DIALOG_RESTART_LEVEL);
    if (!yes)
        return;
    if (mMusic)
        mMusic->StopAllMusic();
    if (mFoley)
        mFoley->CancelPausedFoley();
    KillNewOptionsDialog();
    mBoardResult = BOARDRESULT_RESTART;
    // Read from the old board, which PreNewGame replaces. Without a board it becomes false.
    mKilledYetiAndRestarted = mBoard && mBoard->mKilledYeti;
    PreNewGame(mGameMode, false);
}

void TurvApp::FinishRestartConfirmDialog()
{
    // Taken first, because KillBoard below clears the board that holds it.
    mKilledYetiAndRestarted = mBoard && mBoard->mKilledYeti;
    KillDialog(DIALOG_CONTINUE);
    KillDialog(DIALOG_START_OVER);
    // Closes the board at once, so PreNewGame starts with none and, with false passed, does not
    // resume the saved battle.
    KillBoard();
    PreNewGame(mGameMode, false);
}

void TurvApp::MoviePlayerPlaybackDidFinish()
{
    // The credit screen may already have been killed when playback ends, so the call is passed on
    // only if it is still there.
    if (mCreditScreen)
        mCreditScreen->VideoFinished();
}

void TurvApp::MoviePlayerContentPreloadDidFinish(bool ok)
{
    if (mCreditScreen)
        mCreditScreen->VideoLoaded(ok);
}

void CenterDialog(Kova::Dialog* dialog, int width, int height)
{
    // Half of the spare room goes on each side: a dialog 100 units narrower than the board starts
    // at x = 50. One larger than the board gets a negative position and sticks out evenly.
    dialog->Resize((Kova::BOARD_WIDTH - width) / 2, (Kova::BOARD_HEIGHT - height) / 2, width,
                   height);
}

// The current board's stage, as the music director reads it.
int TurvApp::GetBoardBackground() { return mBoard ? mBoard->mBackground : BACKGROUND_1_DAY; }

// Without a board the answer is false, so callers can ask from the menus too.
bool TurvApp::StageHasPool() { return mBoard && mBoard->StageHasPool(); }

bool TurvApp::StageHasRoof() { return mBoard && mBoard->StageHasRoof(); }
