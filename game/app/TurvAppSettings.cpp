// The application's own settings beside the framework's, where the player was when it last
// stopped, and its answers to the life-cycle events: focus, background, device turns.
#include <ctime>

#include "framework/ios/DeviceServices.h"
#include "framework/util/Win32Emulation.h"
#include "framework/widgets/WidgetManager.h"
#include "game/app/DialogIds.h"
#include "game/app/GameMode.h"
#include "game/app/PlayerInfo.h"
#include "game/app/RezuvZeduTalk.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/ZelFoley.h"
#include "game/menus/RatePrompt.h"
#include "game/menus/StoreScreen.h"
#include "game/minigames/ZenGarden.h"
#include "game/res/ZelResourceManager.h"
#include "game/screens/SeedChooserScreen.h"
#include "game/zombies/Zombie.h"
#include "platform/WallClock.h"

// Saves and restores the application's state around life-cycle events. AppEnteredBackground drives
// the way out: shop coins are scored first, the current touch is dropped, WriteRestoreInfo records
// where the player was, the board is saved, and WriteToRegistry comes last. The stored location is
// 0 for the menu, 1 for a board and 2 for none of these, and ReadRestoreInfo picks it up again.
// GotFocus and LostFocus handle shorter interruptions, and the pause queries and the rating prompt
// look at the board and the open dialogs before they act.
void TurvApp::WriteToRegistry()
{
    if (mPlayerInfo) {
        RegistryWriteString("CurUser", mPlayerInfo->mName);
        mPlayerInfo->SaveDetails();
    }
    Kova::KovaApp::WriteToRegistry();
}

void TurvApp::ReadRestoreInfo()
{
    mRestoreLocation = 0;
    RegistryReadInteger("RestoreLocation", &mRestoreLocation);
    // Only location 1 is stored together with a game mode, so for other values mRestoreGameMode
    // keeps what it had.
    if (mRestoreLocation != 1)
        return;
    int mode = mRestoreGameMode;
    if (RegistryReadInteger("RestoreGameMode", &mode))
        mRestoreGameMode = static_cast<GameMode>(mode);
}

void TurvApp::WriteRestoreInfo(bool enteringBackground)
{
    // Stays 2 when no branch below applies: no tutorial cut short, no game selector and no board.
    int location = 2;
    const StoreScreen* store = dynamic_cast<StoreScreen*>(GetDialog(DIALOG_STORE));
    const bool shop = store != nullptr;
    const bool zenTutorial = mZenGarden && mZenGarden->mIsTutorial;
    if (enteringBackground)
        KillDialog(DIALOG_PURCHASE);
    // Leaving the shop or the garden's tutorial half done: the profile goes back to its file.
    const auto leaveForMenu = [&](bool resetGarden, bool toMainPage) {
        // Both callers have already tested mPlayerInfo. Reloading drops the changes made in memory
        // since the last save.
        mPlayerInfo->LoadDetails();
        if (resetGarden)
            mPlayerInfo->ResetZenGarden();
        // On the way to the background the screens and boxes are closed here as well; the store
        // pointer is not read after this.
        if (enteringBackground) {
            KillAwardScreen();
            KillStoreScreen();
            KillDialog(DIALOG_MESSAGE_BOX);
            KillDialog(DIALOG_NOT_ENOUGH_MONEY);
        }
        location = 0;
        DoBackToMain(toMainPage);
    };
    // The shop's tutorial is tested first, so it wins if the garden's tutorial is running too. It
    // leaves the garden as loaded, while the garden branch also resets it.
    if (mPlayerInfo && shop && store->mTutorialState != StoreScreen::STORE_TUTORIAL_NORMAL) {
        leaveForMenu(false, true);
    } else if (mPlayerInfo && (mBoard || shop) && mGameMode == GAMEMODE_CHALLENGE_ZEN_GARDEN &&
               zenTutorial) {
        leaveForMenu(true, false);
    } else if (mGameSelector) {
        location = 0;
    } else if (mBoard) {
        location = 1;
        RegistryWriteInteger("RestoreGameMode", mGameMode);
    }
    RegistryWriteInteger("RestoreLocation", location);
}

void TurvApp::ScoreShopPickups()
{
    if (mRezuvZeduMessageIndex != kRezuvZeduShopDiamondMessage &&
        mRezuvZeduMessageIndex != kRezuvZeduShopDiamondMessage2)
        return;
    StoreScreen* store = dynamic_cast<StoreScreen*>(GetDialog(DIALOG_STORE));
    if (store == nullptr)
        return;
    Coin* coin = nullptr;
    bool scored = false;
    while (store->mCoins.IterateNext(coin)) {
        // The pool can still hand out coins already flagged dead; skipping them keeps a collected
        // coin from being scored twice.
        if (!coin->mDead) {
            coin->ScoreCoin();
            scored = true;
        }
    }
    // Saved at once: leaving the shop reads the profile back from its file.
    if (scored)
        WriteCurrentUserConfig();
}

void TurvApp::AppEnteredBackground()
{
    // Has to run before WriteRestoreInfo, which may reload the profile and close the store that
    // holds these coins.
    ScoreShopPickups();
    // The press in progress is cancelled by clearing the flags directly, so no widget stays
    // pressed when the player returns.
    if (mWidgetManager->mDownButtons != 0) {
        if (Kova::Widget* pressed = mWidgetManager->mTouchWidget) {
            pressed->mIsDown = false;
            pressed->mIsOver = false;
        }
        mWidgetManager->mDownButtons = 0;
    }
    WriteRestoreInfo(true);
    // Looked at only after WriteRestoreInfo, which may already have gone back to the menu.
    if (mBoard) {
        mBoard->TryToSaveGame();
        if (mGameMode == GAMEMODE_CHALLENGE_ZEN_GARDEN && mPlayerInfo &&
            mPlayerInfo->mZenTutorialDone) {
            // Both clocks are stamped before the save below, so that it works on the new values.
            mPlayerInfo->mZenClockStamp = static_cast<int>(platform::WallClockSeconds());
            mPlayerInfo->mResetClock = GetOSTimerSeconds();
        }
        WriteCurrentUserConfig();
    }
    // Runs with or without a board, and saves the profile too, so a player in the menu is also
    // covered.
    WriteToRegistry();
}

void TurvApp::LostFocus()
{
    Kova::KovaApp::LostFocus();
    // CanPauseNow is false while a dialog is open, so losing focus puts no pause dialog over
    // another one.
    if (CanPauseNow())
        DoPauseDialog();
}

void TurvApp::GotFocus()
{
    Win32Emulation::SetGenesis();
    Kova::KovaApp::GotFocus();
    // Back in the garden: what its plants made meanwhile, unless the clock was turned.
    if (mPlayerInfo && mZenGarden && mBoard && mGameMode == GAMEMODE_CHALLENGE_ZEN_GARDEN &&
        !mZenGarden->CheckForCheater())
        mZenGarden->CollectCoinsOnResume(mPlayerInfo);
    // What the way to the background could not save is told on the way back; during the
    // loading the notices wait for its end.
    if (mTitleScreen == nullptr)
        ShowFileNotices();
}

bool TurvApp::ShouldAutorotateToInterfaceOrientation(UI_ORIENTATION orientation)
{
    return Kova::KovaApp::ShouldAutorotateToInterfaceOrientation(orientation) &&
           (orientation == UI_ORIENTATION_LANDSCAPE_RIGHT ||
            orientation == UI_ORIENTATION_LANDSCAPE_LEFT);
}

bool TurvApp::WriteCurrentUserConfig()
{
    if (mPlayerInfo) {
        mPlayerInfo->SaveDetails();
        // Each save reports all earned achievements again, not just new ones; no record is kept
        // here of those already sent.
        for (int i = 0; i < PlayerInfo::kNumAchievements; ++i) {
            if (mPlayerInfo->mAchievementEarned[i])
                Kova::GameCenter_ReportAchievementIdentifier(GetAchievementGameCenterID(i));
        }
    }
    return true;
}

bool TurvApp::CanPauseNow()
{
    // A negative countdown means the level is not ending; Board starts it at -1.
    return mBoard && (!mSeedChooserScreen || !mSeedChooserScreen->mMouseVisible) &&
           mBoard->mLevelEndCountdown < 0 && mRezuvZeduState == 0 &&
           mGameMode != GAMEMODE_CHALLENGE_ZEN_GARDEN && GetDialogCount() < 1;
}

bool TurvApp::NeedPauseGame()
{
    const int count = GetDialogCount();
    if (count == 0)
        return false;
    // These three dialogs leave the game running only when open alone. With a second dialog beside
    // one of them the game pauses, except on a garden board.
    if (count == 1) {
        const int id = mDialogMap.begin()->first;
        if (id == DIALOG_REPICK_WARNING || id == DIALOG_IMITATER || id == DIALOG_SEED_SLOT_OFFER)
            return false;
    }
    return !(mBoard && mGameMode == GAMEMODE_CHALLENGE_ZEN_GARDEN);
}

void TurvApp::RestartLoopingSounds()
{
    if (mGameMode == GAMEMODE_CHALLENGE_RAINING_SEEDS || IsStormyNightLevel())
        PlayFoley(FOLEY_RAIN);
    if (!mBoard)
        return;
    Zombie* zombie = nullptr;
    while (mBoard->IterateZombies(zombie)) {
        if (zombie->mPlayingSong) {
            // Cleared first, so StartZombieSound begins from the state of a zombie that is not
            // playing.
            zombie->mPlayingSong = false;
            zombie->StartZombieSound();
        }
    }
}

void TurvApp::CheckConditionsToRate()
{
    int count = 0;
    RegistryReadInteger("ShowedAppRaterCount", &count);
    // From the fifth launch on the count no longer matters. Before that it takes IsNight() and a
    // count of 0: three launches at night qualify once, but not after the prompt has been shown.
    const bool eligible = Kova::GetAppLaunchCount() >= 5 || (IsNight() && count == 0);
    if (mPlayerInfo && eligible && Kova::IsConnectedToNetwork() && Kova::IsAppReadyToRate() &&
        GetDialogCount() == 0)
        ShowRateView();
}

// Nothing under the prompt takes touches while it is up.
void TurvApp::ShowRateView()
{
    ZelLoadResources(*mResourceManager, "DelayLoad_ZombieNote", false);
    // Removes an earlier prompt first, so mRateView holds one view at most.
    KillRateView();
    mRateView = new RateViewController(this);
    mRateView->Resize(0, 0, mWidth, mHeight);
    mWidgetManager->AddWidget(mRateView);
    mWidgetManager->SetFocus(mRateView);
    mWidgetManager->AddBaseModal(mRateView);
    int count = 0;
    RegistryReadInteger("ShowedAppRaterCount", &count);
    // Counts each showing; CheckConditionsToRate reads this number to hold back early repeats.
    RegistryWriteInteger("ShowedAppRaterCount", count + 1);
}

void TurvApp::KillRateView()
{
    if (!mRateView)
        return;
    // Modal state and widget list let go of the view before it is deleted. The null pointer then
    // makes a second call do nothing.
    mWidgetManager->RemoveBaseModal(mRateView);
    mWidgetManager->RemoveWidget(mRateView);
    SafeDeleteWidget(mRateView);
    mRateView = nullptr;
}
