// The end of a level: the level-end sequence and stage transitions step by step, the zombies
// reaching the house, and when the battle in progress is saved, booked or restored.
#include <algorithm>
#include <cerrno>

#include "framework/sound/SoundInstance.h"
#include "framework/sound/SoundManager.h"
#include "game/app/DialogIds.h"
#include "game/app/GameMode.h"
#include "game/app/LayoutConstants.h"
#include "game/app/Music.h"
#include "game/app/PlayerInfo.h"
#include "game/app/ReanimTrackIds.h"
#include "game/app/TurvApp.h"
#include "game/app/TurvCommon.h"
#include "game/board/Board.h"
#include "game/board/SavedGame.h"
#include "game/dialogs/GameOverDialog.h"
#include "game/dialogs/MessageWidget.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelStringFile.h"
#include "game/minigames/Challenge.h"
#include "game/objects/Coin.h"
#include "game/objects/DoziMower.h"
#include "game/res/Resources.h"
#include "game/screens/CutScene.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieDefinitions.h"
#include "platform/DamagedFiles.h"

namespace {

// Takes a level from won or lost to its finish and decides what becomes of the battle's save file.
// UpdateLevelEndSequence runs two countdowns, and mNextSurvivalStageCounter holds back
// mLevelEndCountdown while it is above zero. A negative mLevelEndCountdown means the level is not
// ending, and TryToSaveGame relies on the same sign to choose between writing the battle and
// booking the win. Booking goes through CompleteEndLevelSequenceForSaving, which pays out the
// remaining mowers and coins at once and sets mWinBooked so it is not repeated. ZombiesWon handles
// defeat, through either a dialog or the cutscene.
bool IsShortEndLevel(int level)
{
    return level == 9 || level == 19 || level == 29 || level == 39 || level == 49;
}

// SOUND_POINTS at a pitch; the coin and the removal happen whether a sound instance is free or
// not.
void PlayPointsAtPitch(TurvApp* app, int pitch)
{
    if (app->mSoundManager == nullptr)
        return;
    if (Kova::SoundInstance* sound = app->mSoundManager->GetSoundInstance(Kova::SOUND_POINTS)) {
        sound->AdjustPitch(pitch);
        sound->Play(false, true);
    }
}

} // namespace

void Board::UpdateLevelEndSequence()
{
    if (mNextSurvivalStageCounter > 0) {
        const bool scaryPotter = mApp->IsScaryPotterLevel();
        // The countdown waits while Rezuv Zedu is talking.
        if (!(scaryPotter && IsScaryPotterZeduTalking()))
            --mNextSurvivalStageCounter;
        if (scaryPotter && mApp->IsAdventureMode() && mNextSurvivalStageCounter == 300) {
            mApp->RezuvZeduEnter();
            mApp->RezuvZeduTalkIndex(mChallenge->mSurvivalStage == 0 ? 2700 : 2800);
            mChallenge->PuzzleNextStageClear();
            // Jumping ahead also prevents a repeat: if his talking held the counter at 300, the
            // test above would match again on the next update.
            mNextSurvivalStageCounter = 100;
        }
        // Saves one step before the counter reaches 0, where the zombies are removed and the level
        // is marked complete.
        if (mApp->IsSurvivalMode() && mNextSurvivalStageCounter == 1)
            TryToSaveGame();
        if (mNextSurvivalStageCounter == 0) {
            if (scaryPotter) {
                // The adventure's next stage starts from Rezuv Zedu's lines instead.
                if (!mApp->IsAdventureMode() && !IsFinalScaryPotterStage()) {
                    mChallenge->PuzzleNextStageClear();
                    mChallenge->ScaryPotterPopulate();
                }
            } else if (mApp->mGameMode == GAMEMODE_PUZZLE_I_ZOMBIE_ENDLESS) {
                mChallenge->PuzzleNextStageClear();
                mChallenge->IZombieInitLevel();
            } else if (mApp->mGameMode == GAMEMODE_CHALLENGE_LAST_STAND) {
                // Last Stand carries on with the same board, so only the advice is cleared; the
                // branch below ends the level.
                ClearAdvice(ADVICE_NONE);
            } else {
                mLevelComplete = true;
                RemoveZombiesForRepick();
            }
        }
        return;
    }
    if (mLevelEndCountdown < 0)
        return;
    --mLevelEndCountdown;
    if (mLevelEndCountdown == 0) {
        mLevelComplete = true;
        return;
    }
    if (mLevelEndCountdown == 300) {
        // Survival modes and levels 9, 19, 29, 39 and 49 pass this point without the sound.
        if (!mApp->IsSurvivalMode() && !IsShortEndLevel(mLevel))
            mApp->PlaySample(Kova::SOUND_LIGHTFILL);
        return;
    }
    if (mDoziMowerCoinCountdown > 0)
        --mDoziMowerCoinCountdown;
    if (mDoziMowerCoinCountdown > 0 || !CanDropLoot() || mApp->IsSurvivalMode())
        return;
    // Spaces the mower coins out, one mower per 40 counts. It is set even when no mower is left.
    mDoziMowerCoinCountdown = 40;
    DoziMower* mower = GetBottomDoziMower();
    if (mower == nullptr)
        return;
    AddCoin(int(mower->mPosX) + 40, int(mower->mPosY) + 40, COIN_GOLD, COIN_MOTION_COLLECT_NOW);
    // The pitch climbs as mowers run out: five left gives 1, one left gives 5. The clamp keeps it
    // at 0 when more than six are counted. The count is taken before this mower is removed.
    PlayPointsAtPitch(mApp, std::clamp(6 - CountUntriggerDoziMowers(), 0, 6));
    mower->Die();
}

// A null zombie is accepted: no one is then spared in the loop below, and no one walks into the
// house.
void Board::ZombiesWon(Zombie* zombie)
{
    if (mApp->mGameScene == SCENE_ZOMBIES_WON)
        return;
    ClearAdvice(ADVICE_NONE);
    ClearCursor();
    mNextSurvivalStageCounter = 0;
    mApp->mBoardResult = BOARDRESULT_LOST;

    Zombie* other = nullptr;
    while (IterateZombies(other)) {
        if (other == zombie)
            continue;
        const bool rising =
            other->mZombiePhase == ZPHASE_RISE || other->mZombiePhase == ZPHASE_BACKUP_RISE;
        // Judged by the body rectangle rather than the bare position: mPosX -90 with a rectangle
        // offset of 30 gives -60, which counts as off the screen.
        const bool offLeft = other->mPosX + float(other->mZombieRect.mX) < -50.0f;
        const bool fallenGiant =
            IsGargantuar(other->mZombieType) && other->IsDeadOrDying() && other->mPosX < 140.0f;
        if (rising || offLeft || fallenGiant)
            other->DieNoLoot();
    }

    const GameMode mode = mApp->mGameMode;
    const int flags = GetSurvivalFlagsCompleted();
    if (mApp->IsSurvivalMode())
        SurvivalSaveScore();

    // Stays empty for modes without a message of their own, and that is what sends them to the
    // cutscene further down. The endless puzzle modes are tested before IsIZombieLevel so that
    // they get the text with the streak.
    KovaString ending;
    if (mode == GAMEMODE_CHALLENGE_FISHGRAVE) {
        ending = ZelStringTranslate(L"[FISHGRAVE_DEATH_MESSAGE]");
    } else if (mode == GAMEMODE_CHALLENGE_LAST_STAND) {
        ending = ZelReplaceString(ZelStringTranslate(L"[LAST_STAND_DEATH_MESSAGE]"), L"{FLAGS}",
                                  TurvApp::Pluralize(flags, L"[ONE_FLAG]", L"[COUNT_FLAGS]"));
    } else if (mode == GAMEMODE_SCARY_POTTER_ENDLESS || mode == GAMEMODE_PUZZLE_I_ZOMBIE_ENDLESS) {
        ending = ZelReplaceNumberString(ZelStringTranslate(L"[ENDLESS_PUZZLE_DEATH_MESSAGE]"),
                                        L"{STREAK}",
                                        mChallenge != nullptr ? mChallenge->mSurvivalStage : 0);
    } else if (mApp->IsIZombieLevel()) {
        ending = ZelStringTranslate(L"[I_ZOMBIE_DEATH_MESSAGE]");
    }

    if (!ending.empty()) {
        auto* dialog = new GameOverDialog(ending, false);
        dialog->SetDialogTextOffsetY(0, 20);
        mApp->AddDialog(DIALOG_GAME_OVER, dialog);
        mApp->EraseCurrentLevelProgress();
        if (mApp->mMusic != nullptr)
            mApp->mMusic->StopAllMusic();
        StopAllZombieSounds();
        mApp->PlaySample(Kova::SOUND_LOSEMUSIC);
        ReanimatorEnsureDefinitionLoaded(REANIM_ZOMBIESWON, true);
        if (Reanimation* reanim =
                mApp->AddReanimation(float(Kova::BOARD_EXTRA_ROOM / 2 - Kova::BOARD_OFFSET), 0.0f,
                                     900000, REANIM_ZOMBIESWON, true)) {
            reanim->mLoopType = REANIM_PLAY_ONCE_AND_HOLD;
            // The track may be missing, in which case the animation plays untinted.
            if (ReanimatorTrackInstance* track =
                    reanim->GetTrackInstanceByName(ReanimatorTrackNameToId("fullscreen")))
                track->mTrackColor = Kova::Color::Black;
            reanim->SetFramesForLayer(ReanimTrackId_anim_screen);
        }
        // Endings with a dialog stop here, without changing the scene or starting the cutscene.
        return;
    }

    // From here on the check at the top ignores further zombies, and NeedSaveGame refuses to save
    // the lost battle.
    mApp->mGameScene = SCENE_ZOMBIES_WON;
    if (zombie != nullptr)
        zombie->WalkIntoHouse();
    ClearAdvice(ADVICE_NONE);
    if (mCutScene != nullptr)
        mCutScene->StartZombiesWon(zombie);
    FreezeEffectsForCutscene(true);
    TutorialArrowRemove();
    UpdateCursor();
}

void Board::CompleteEndLevelSequenceForSaving()
{
    PlayerInfo* profile = mApp->mPlayerInfo;
    if (CanDropLoot()) {
        DoziMower* mower = nullptr;
        while (IterateDoziMowers(mower)) {
            // Mowers that are gone, running or squished earn nothing.
            if (mower->mDead || mower->mMowerState == MOWER_STATE_MOWING ||
                mower->mMowerState == MOWER_STATE_SQUISHED)
                continue;
            const int value = Coin::GetCoinValue(COIN_GOLD);
            // The money goes straight to the profile instead of through a coin object, which would
            // still have to be collected. mCoinsCollected rises even without a profile.
            if (profile != nullptr)
                profile->AddCoins(value);
            mCoinsCollected += value;
            mower->Die();
        }
    }
    Coin* coin = nullptr;
    while (IterateCoins(coin)) {
        if (coin->mDead)
            continue;
        // Coins already on their way to the bank are paid; those still lying about are lost.
        if (coin->mCollected)
            coin->ScoreCoin();
        else
            coin->Die();
    }
    // Both results are kept on the board together with the flag, so the outcome of the booking can
    // still be read after this call.
    mWinBookedAchievements = CheckForPostGameAchievements();
    mWinBookedNewlyBeaten = mApp->UpdatePlayerProfileForFinishingLevel();
    mWinBooked = true;
}

bool Board::NeedSaveGame()
{
    const GameMode mode = mApp->mGameMode;
    return mApp->mGameScene == SCENE_PLAYING && mode != GAMEMODE_CHALLENGE_ICE_LEVEL &&
           mode != GAMEMODE_CHALLENGE_ZEN_GARDEN && mode != GAMEMODE_INTRO;
}

void Board::TryToSaveGame()
{
    // mWinBooked blocks a second booking, which would pay the mowers and coins and update the
    // profile again.
    if (mApp->mPlayerInfo == nullptr || !NeedSaveGame() || mWinBooked)
        return;
    const std::string name =
        GetSavedGameName(mApp->mGameMode, static_cast<int>(mApp->mPlayerInfo->mId));
    // The battle is still undecided, so it is written out as it stands. The score is stored even
    // if SaveGame reports failure.
    if (mLevelEndCountdown < 0) {
        if (mApp->mMusic != nullptr)
            mApp->mMusic->GameMusicPause(true);
        SaveGame(name);
        SurvivalSaveScore();
        return;
    }
    // The level is already won: an earlier save of this battle is removed so it cannot be resumed,
    // and the rest of the ending is settled now.
    mApp->EraseFile(name);
    CompleteEndLevelSequenceForSaving();
}

bool Board::SaveGame(const std::string& path)
{
    // Cleared first so that a failure does not report an error left over from some earlier call.
    errno = 0;
    if (TurvSaveGame(this, path))
        return true;
    platform::TellSaveFailed(path, errno);
    return false;
}

bool Board::LoadGame(const std::string& path)
{
    mApp->LoadInGameImages(mApp->mGameMode, true);
    if (!TurvLoadGame(this, path))
        return false;
    // These steps follow a successful TurvLoadGame so that they work from the restored board. On
    // failure they are skipped, though the in-game images have already been loaded.
    LoadBackgroundImages();
    ResetFPSStats();
    UpdateLayers();
    return true;
}
