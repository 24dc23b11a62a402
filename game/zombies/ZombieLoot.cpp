// What a killed zombie leaves: its loot piece (once), and for the zombie whose death ends the
// level, the level award or the end of the stage.
#include "framework/util/MTRand.h"
#include "game/app/GameMode.h"
#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/ZelFoley.h"
#include "game/menus/ZombieDefeated.h"
#include "game/minigames/Challenge.h"
#include "game/objects/Coin.h"
#include "game/objects/ObjectEffects.h"
#include "game/zombies/Zombie.h"

namespace {

// The award of an adventure level up to 50.
CoinType AdventureAward(Board* board, TurvApp* app)
{
    // The note test comes first, so levels 9, 19, 29, 39 and 49 give the note even when
    // HasFinishedAdventure is true. The switch is reached only while that call returns false.
    const int level = board->mLevel;
    if (level % 10 == 9)
        return COIN_ZOMBIE_NOTE;
    if (level == 50 || app->HasFinishedAdventure())
        return COIN_MONEY_BAG;
    switch (level) {
    case 4:
        return COIN_SHOVEL;
    case 14:
        return COIN_ALMANAC;
    case 24:
        return board->DropMiniGamesForLevelAward() ? COIN_AWARD_MINIGAMES_PRESENT : COIN_BACON;
    case 34:
        return COIN_TACO;
    case 44:
        return COIN_WATERING_CAN;
    default:
        return COIN_AWARD_SEED_PACKET;
    }
}

} // namespace

// The level award is tried before the zombie's own loot, and mDroppedLoot links the two.
// TrySpawnLevelAward sets it on success, so the zombie that ends the level drops no ordinary piece
// as well.
void Zombie::DropLoot()
{
    if (!IsOnBoard())
        return;
    AlmanacPlayerDefeatedZombie(mZombieType);
    if (mZombieType == ZOMBIE_YETI)
        mBoard->mKilledYeti = true;
    // This has to run before mDroppedLoot is set below, because TrySpawnLevelAward turns away a
    // zombie that already has the flag.
    TrySpawnLevelAward();
    if (mDroppedLoot || mBoard->HasLevelAwardDropped() || !mBoard->CanDropLoot())
        return;
    // Set ahead of the roll and the mode checks, so a zombie that fails them has used up its one
    // chance and is not rolled again.
    mDroppedLoot = true;
    if (mApp->IsLittleTroubleLevel() && Kova::Rand(4) != 0)
        return;
    if (mApp->mGameMode == GAMEMODE_CHALLENGE_FISHGRAVE || mApp->IsIZombieLevel())
        return;
    const Kova::TRect<int> rect = GetZombieRect();
    const int x = rect.mX + rect.mWidth / 2;
    const int y = rect.mY + rect.mHeight / 4;
    if (mZombieType == ZOMBIE_YETI) {
        PlayObjectFoley(FOLEY_THROW);
        // Four diamonds spread to the left, 20 to 50 pixels from the middle of the zombie.
        for (int dx : {-20, -30, -40, -50})
            mBoard->AddCoin(x + dx, y, COIN_DIAMOND, COIN_MOTION_FROM_ZOMBIE);
        return;
    }
    mBoard->DropLootPiece(x, y, GetZombieDefinition(mZombieType).mZombieValue);
}

// Returns true only for the zombie that ends the level or stage. Boss and potter levels have their
// own end condition, and the other levels need the last wave reached and no enemy left on screen.
// Continuous challenges never end here.
bool Zombie::TrySpawnLevelAward()
{
    if (!IsOnBoard() || mBoard->HasLevelAwardDropped() || mBoard->mLevelComplete || mDroppedLoot)
        return false;
    if (mApp->IsFinalBossLevel()) {
        if (mZombieType != ZOMBIE_BOSS)
            return false;
    } else if (mApp->IsScaryPotterLevel()) {
        if (!mBoard->mChallenge->ScaryPotterIsCompleted())
            return false;
    } else if (mApp->IsContinuousChallenge() || mBoard->mCurrentWave < mBoard->mNumWaves ||
               mBoard->AreEnemyZombiesOnScreen()) {
        return false;
    }
    if (mApp->IsWhackAZombieLevel() && mBoard->mZombieCountdown > 0)
        return false;

    mBoard->mLevelAwardSpawned = true;
    // Recorded before the branches below, so a stage that ends without an award coin counts as won
    // too.
    mApp->mBoardResult = BOARDRESULT_WON;
    const Kova::TRect<int> rect = GetZombieRect();
    const int x = rect.mX + rect.mWidth / 2;
    const int y = rect.mY + rect.mHeight / 2;
    const bool survivalRepick = mBoard->IsSurvivalStageWithRepick();
    if (!survivalRepick)
        mBoard->RemoveAllZombies();

    // COIN_NONE remains for the branches that lead to another stage, and then no award is thrown.
    // The order matters: the last potter stage fails the first test and falls through to the
    // ordinary awards.
    CoinType award = COIN_NONE;
    if (mApp->IsScaryPotterLevel() && !mBoard->IsFinalScaryPotterStage()) {
        mBoard->mChallenge->PuzzlePhaseComplete(
            mBoard->PixelToGridXKeepOnBoard(int(mPosX) + 75, int(mPosY)), mRow);
    } else if (mApp->IsAdventureMode() && mBoard->mLevel < 51) {
        award = AdventureAward(mBoard, mApp);
    } else if (survivalRepick) {
        mBoard->FadeOutLevel();
    } else if (mApp->IsQuickPlayMode()) {
        award = COIN_MONEY_BAG;
    } else if (mBoard->IsLastStandStageWithRepick()) {
        mBoard->FadeOutLevel();
        PlayObjectFoley(FOLEY_THROW);
        for (int i = 0; i < 10; ++i)
            mBoard->AddCoin(x + 5 * i, y, COIN_SUN, COIN_MOTION_FROM_ZOMBIE);
    } else if (!mApp->IsAdventureMode()) {
        award = mApp->HasBeatenChallenge(mApp->mGameMode) ? COIN_MONEY_BAG : COIN_TROPHY;
    } else {
        award = COIN_MONEY_BAG;
    }
    if (award != COIN_NONE) {
        PlayObjectFoley(FOLEY_THROW);
        mBoard->AddCoin(x, y, award,
                        mZombieType == ZOMBIE_BOSS ? COIN_MOTION_THROWN_IN
                                                   : COIN_MOTION_FROM_ZOMBIE);
        if (mApp->mPlayerInfo != nullptr)
            mApp->mPlayerInfo->mLevelAwardCoinType = award;
    }
    // Set even when no award coin was thrown, which keeps DropLoot from adding a normal piece.
    mDroppedLoot = true;
    return true;
}
