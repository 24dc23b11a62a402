// The sequence after a lost level: the view slides to the house, the winning zombie walks in
// (or down the chimney), two chomps, the full-screen animation with its scream and shake, then
// the game-over dialog; a tap after that ends the level.
#include "game/app/DialogIds.h"
#include "game/app/LayoutConstants.h"
#include "game/app/Music.h"
#include "game/app/ReanimTrackIds.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/dialogs/GameButton.h"
#include "game/dialogs/GameOverDialog.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ReanimatorDefinition.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelStringFile.h"
#include "game/res/Resources.h"
#include "game/screens/CutScene.h"
#include "game/screens/CutSceneTimes.h"
#include "game/zombies/Zombie.h"

using namespace CutSceneTimes;

namespace {

// Only one board, and so one sequence, runs at a time.
bool LostTimeBrainGraphicStarted = false;
// Rewritten each step while the sequence waits for the zombie to be inside.
int LostTimeBrainGraphicStart = LostTimePanRightEnd + 3500;
// These start values just keep the times in order; StartZombiesWon and UpdateZombiesWon set them
// anew.
int LostTimeBrainGraphicShake = LostTimeBrainGraphicStart + 1000;
int LostTimeBrainGraphicCancelShake = LostTimeBrainGraphicShake + 1000;
int LostTimeBrainGraphicEnd = LostTimeBrainGraphicCancelShake + 3000;
int LostTimeEnd = LostTimeBrainGraphicEnd;

// The boss level counts as a roof too, so its zombie also comes in by the chimney.
bool OnRoof(Board* board)
{
    return board->mBackground == BACKGROUND_5_ROOF || board->mBackground == BACKGROUND_6_BOSS;
}

} // namespace

// Puts the board into the lost state and rewinds the clock that the other methods here compare
// with. A null zombie is allowed: its id is stored as 0 and the house test is left to deal with
// it.
void CutScene::StartZombiesWon(Zombie* zombie)
{
    mClock = 0;
    if (mBoard->mMenuButton)
        mBoard->mMenuButton->mBtnNoDraw = true;
    mBoard->mShowShovel = false;
    if (mApp->mMusic)
        mApp->mMusic->StopAllMusic();
    mBoard->StopAllZombieSounds();
    mApp->PlaySample(Kova::SOUND_LOSEMUSIC);
    mZombieWalkingIntoHouse = zombie != nullptr ? mBoard->ZombieGetID(zombie) : 0;
    // The times live outside the class and outlast a board, so they are reset here or a second
    // loss would begin with the values of the first.
    LostTimeBrainGraphicStarted = false;
    LostTimeBrainGraphicStart = LostTimePanRightEnd + 3500;
    LostTimeBrainGraphicEnd = LostTimeBrainGraphicStart + 5000;
    LostTimeEnd = LostTimeBrainGraphicEnd;
}

// Runs one step of the sequence. The times are settled first and the events are then matched
// against the clock by equality, so an offset has to be a value the clock lands on.
void CutScene::UpdateZombiesWon()
{
    const int c = mClock;
    if (c > LostTimePanRightStart && c <= LostTimePanRightEnd)
        mBoard->Move(
            Kova::Scale(CalcPosition(TimePanRightStart, TimePanRightEnd, 0, Kova::BOARD_OFFSET)),
            0);

    if (IsZombieFullyInsideTheHouse() && !LostTimeBrainGraphicStarted) {
        // If the zombie is inside at 6000, the animation starts at 6900. The chomps come at 6000
        // and 6500, the first in this very step because the start is set before the test below.
        // The shake runs from 7900 to 8900 and the dialog comes at 11900.
        LostTimeBrainGraphicStart = c + 900;
        LostTimeBrainGraphicStarted = true;
    }
    // Until then the start stays 3500 ahead of the clock, so none of the events below can match
    // and the end stays out of reach.
    if (!LostTimeBrainGraphicStarted)
        LostTimeBrainGraphicStart = c + 3500;
    LostTimeBrainGraphicShake = LostTimeBrainGraphicStart + 1000;
    LostTimeBrainGraphicCancelShake = LostTimeBrainGraphicStart + 2000;
    LostTimeBrainGraphicEnd = LostTimeBrainGraphicStart + 5000;
    LostTimeEnd = LostTimeBrainGraphicEnd;

    if (c == LostTimeBrainGraphicStart - 900 || c == LostTimeBrainGraphicStart - 400)
        mApp->PlayFoley(FOLEY_CHOMP);
    // Looked up by id on each step, so if the animation is gone its later steps are skipped.
    Reanimation* anim = mApp->ReanimationTryToGet(mZombiesWonAnimID);
    if (c == LostTimeBrainGraphicStart) {
        ReanimatorEnsureDefinitionLoaded(REANIM_ZOMBIESWON, true);
        anim = mApp->AddReanimation(float(Kova::BOARD_EXTRA_ROOM / 2 - Kova::BOARD_OFFSET), 0.0f,
                                    900000, REANIM_ZOMBIESWON, true);
        if (anim != nullptr) {
            anim->mAnimRate = 12;
            anim->mLoopType = REANIM_PLAY_ONCE_AND_HOLD;
            if (ReanimatorTrackInstance* track =
                    anim->GetTrackInstanceByName(ReanimatorTrackNameToId("fullscreen")))
                track->mTrackColor = Kova::Color::Black;
            // The id is kept for the lookup in later steps; without it the shake and the last
            // frames would not find the animation.
            mZombiesWonAnimID = mApp->ReanimationGetID(anim);
            anim->SetFramesForLayer(ReanimTrackId_zombieswon);
        }
        mApp->PlayFoley(FOLEY_SCREAM);
    }
    if (anim != nullptr && c == LostTimeBrainGraphicShake)
        anim->SetShakeOverride(ReanimTrackId_zombieswon, 1.0f);
    if (anim != nullptr && c == LostTimeBrainGraphicCancelShake)
        anim->SetShakeOverride(ReanimTrackId_zombieswon, 0.0f);
    if (anim != nullptr && c == LostTimeBrainGraphicEnd)
        anim->SetFramesForLayer(ReanimTrackId_anim_screen);
    // The last event: it shares its time with the switch to the final screen above, so both happen
    // in one step. Survival names the flags completed; other modes get an empty message.
    if (c == LostTimeEnd) {
        GameOverDialog* dialog;
        if (mApp->IsSurvivalMode()) {
            const KovaString flags = TurvApp::Pluralize(mBoard->GetSurvivalFlagsCompleted(),
                                                        L"[ONE_FLAG]", L"[COUNT_FLAGS]");
            dialog =
                new GameOverDialog(ZelReplaceString(ZelStringTranslate(L"[SURVIVAL_DEATH_MESSAGE]"),
                                                    L"{FLAGS}", flags),
                                   true);
        } else {
            dialog = new GameOverDialog(KovaString(), false);
        }
        mApp->AddDialog(DIALOG_GAME_OVER, dialog);
        // A lost level cannot be resumed from its saved progress.
        mApp->EraseCurrentLevelProgress();
    }
}

// Taps before the end are ignored, so the dialog is up before the level can be left.
void CutScene::ZombieWonClick()
{
    if (IsCutSceneOver())
        mApp->EndLevel();
}

// Goes by the moving end time, so it stays false for as long as the sequence waits for the zombie.
bool CutScene::IsCutSceneOver() { return mClock >= LostTimeEnd; }

// On the roof the zombie is held back until the clock has passed the start of the pan.
bool CutScene::ShowZombieWalking() { return !OnRoof(mBoard) || mClock > LostTimePanRightStart; }

bool CutScene::IsZombieFullyInsideTheHouse()
{
    // A zombie that is gone (or never was) cannot walk in: the sequence goes on without it
    // rather than waiting for ever.
    Zombie* zombie = mBoard->ZombieTryToGet(mZombieWalkingIntoHouse);
    if (zombie == nullptr)
        return true;
    if (!OnRoof(mBoard))
        return zombie->mX < -125;
    // On the roof the zombie has to be over the chimney and in the last 20 of its way down, but
    // not yet at 0.
    return zombie->mPosX <= -80 && zombie->mAltitude > 0 && zombie->mAltitude <= 20;
}
