// The stages of the puzzle runs (endless vase breaker and zombies' side, the adventure's
// three-stage vase breaker): which stages give loot, the loot drop and the wipe between stages.
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/effects/ZelRandom.h"
#include "game/minigames/Challenge.h"
#include "game/minigames/ZenGarden.h"
#include "game/objects/Coin.h"
#include "game/objects/GridItem.h"
#include "game/objects/Plant.h"
#include "game/res/Resources.h"
#include "game/zombies/Zombie.h"

namespace {

} // namespace

// Handles the gap between two stages of a puzzle run. PuzzlePhaseComplete asks PuzzleIsAwardStage
// whether the finished stage earns loot, and either drops one coin at the given cell or fades the
// level out. PuzzleNextStageClear empties the board and raises mSurvivalStage, the counter the
// award test reads, so the test has to come before the clear.
bool Challenge::PuzzleIsAwardStage()
{
    if (mApp->IsAdventureMode() || mApp->IsQuickPlayMode())
        return false;
    int period = 1;
    if (mApp->mGameMode == GAMEMODE_PUZZLE_I_ZOMBIE_ENDLESS)
        period = 3;
    else if (mApp->mGameMode == GAMEMODE_SCARY_POTTER_ENDLESS)
        period = 10;
    // mSurvivalStage counts from zero, hence the + 1: with a period of 10, stages 9, 19 and 29
    // pass. A period of 1 lets every stage pass.
    return (mSurvivalStage + 1) % period == 0;
}

void Challenge::PuzzlePhaseComplete(int column, int row)
{
    if (!PuzzleIsAwardStage()) {
        mBoard->FadeOutLevel();
        return;
    }
    ZenGarden* garden = mApp->mZenGarden;
    const int roll = RandRangeInt(0, 99);
    CoinType loot = COIN_AWARD_DIAMOND_BAG;
    // Rolls 0 to 14 give a plant present, 15 to 29 chocolate, and the rest keep the diamond bag. A
    // missing garden, or one that can't drop the gift, turns the first two into a money bag.
    if (roll < 15)
        loot = garden != nullptr && garden->CanDropPottedPlantLoot() ? COIN_AWARD_PLANT_PRESENT
                                                                     : COIN_MONEY_BAG;
    else if (roll < 30)
        loot =
            garden != nullptr && garden->CanDropChocolate() ? COIN_AWARD_CHOCOLATE : COIN_MONEY_BAG;
    mBoard->AddCoin(mBoard->GridToPixelX(column, row) + 40, mBoard->GridToPixelY(column, row) + 40,
                    loot, COIN_MOTION_FROM_ZOMBIE);
}

void Challenge::PuzzleNextStageClear()
{
    mApp->PlaySample(Kova::SOUND_HUGE_WAVE);
    mBoard->mNextSurvivalStageCounter = 0;
    mBoard->mProgressMeterWidth = 0;
    Zombie* zombie = nullptr;
    while (mBoard->IterateZombies(zombie)) {
        if (zombie->IsOnBoard())
            zombie->DieNoLoot();
    }
    Plant* plant = nullptr;
    while (mBoard->IteratePlants(plant)) {
        if (plant->IsOnBoard())
            plant->Die();
    }
    mBoard->RefreshSeedPacketFromCursor();
    Coin* coin = nullptr;
    while (mBoard->IterateCoins(coin)) {
        // Seed packets not yet planted are lost with the stage, while other coins still get their
        // chance to be collected.
        if (coin->mType == COIN_USABLE_SEED_PACKET)
            coin->Die();
        else
            coin->TryAutoCollectAfterLevelAward();
    }
    GridItem* item = nullptr;
    while (mBoard->IterateGridItems(item))
        item->GridItemDie();
    ++mSurvivalStage;
    mBoard->ClearAdviceImmediately();
    mBoard->mLevelAwardSpawned = false;
    mApp->AddZelParticle(400, 300, 400000, PARTICLE_SCREEN_FLASH);
}
