// Sun from the sky, the sun purse and purchases from it, pickups added to the coin pool, and the
// loot that killed zombies drop.
#include <algorithm>

#include "framework/util/MTRand.h"
#include "game/app/Achievements.h"
#include "game/app/GameMode.h"
#include "game/app/LayoutConstants.h"
#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/dialogs/MessageWidget.h"
#include "game/effects/ZelFoley.h"
#include "game/menus/StoreItem.h"
#include "game/menus/StoreScreen.h"
#include "game/minigames/ZenGarden.h"
#include "game/objects/Coin.h"
#include "game/objects/ObjectEffects.h"
#include "game/res/Resources.h"
#include "game/screens/CutScene.h"

namespace {

// Sun that would lift the purse above this is lost: 9980 plus 25 leaves 9990.
constexpr int kSunMoneyMax = 9990;
// Caps the growing part of the wait between suns. The random part is added on top, so a wait can
// still be longer than this.
constexpr int SUN_COUNTDOWN_MAX = 950;
constexpr int kSkySunY = -60;
constexpr int kOutOfSunFlashSteps = 70;

} // namespace

// An early return leaves mSunCountdown as it stands, so when the condition passes the wait goes on
// from where it stopped.
void Board::UpdateSunSpawning()
{
    const int mode = mApp->mGameMode;
    if (StageIsNight() || HasLevelAwardDropped() || mode == GAMEMODE_CHALLENGE_RAINING_SEEDS ||
        mode == GAMEMODE_CHALLENGE_FISHGRAVE || mode == GAMEMODE_CHALLENGE_LAST_STAND ||
        mode == GAMEMODE_CHALLENGE_ICE_LEVEL || mode == GAMEMODE_CHALLENGE_ZEN_GARDEN ||
        mode == GAMEMODE_INTRO || mApp->IsIZombieLevel() || mApp->IsScaryPotterLevel() ||
        mApp->IsSquirrelLevel() || HasConveyorBeltSeedBank() ||
        mTutorialState == TUTORIAL_STEP_SLOT_PULL)
        return;
    // In these two tutorial steps the countdown stands still while no plant is alive, so the sky
    // gives nothing before the first planting.
    if ((mTutorialState == TUTORIAL_STEP_L1_TAKE_PACKET ||
         mTutorialState == TUTORIAL_STEP_L1_PLACE_ON_GRASS) &&
        mPlants.mLiveCount == 0)
        return;

    // The step depends on the frame rate and may carry the countdown below zero, hence the test
    // for more than zero rather than for an exact zero.
    mSunCountdown -= mApp->GetAdaptiveFrames(1);
    if (mSunCountdown > 0)
        return;
    const int x = Kova::DOZI_XMIN + Kova::Rand(Kova::Board_SunCoinRange);
    mNumSunsFallen += 1;
    // Waits grow as suns fall. With the count, already raised, at 1 the base is 435, at 52 it is
    // 945, and from 53 on it stays at 950. The random part then keeps the suns from falling in a
    // fixed rhythm.
    mSunCountdown = std::min(SUN_COUNTDOWN_MAX, mNumSunsFallen * 10 + 425) + Kova::Rand(275);
    AddCoin(x, kSkySunY, mode == GAMEMODE_CHALLENGE_SUNNY_DAY ? COIN_LARGE_SUN : COIN_SUN,
            COIN_MOTION_FROM_SKY);
}

void Board::AddSunMoney(int amount)
{
    mSunMoney = std::min(mSunMoney + amount, kSunMoneyMax);
    // Tested after the cap, so 8000 is the first total that counts. The grant is asked for again
    // on each addition while the total stays that high.
    if (mSunMoney > 7999 && mApp->mGameMode != GAMEMODE_CHALLENGE_FISHGRAVE)
        GrantAchievement(ACHIEVEMENT_SUNNY_DAYS, true);
}

// Sun already tapped but still on its way counts as money, so a quick player need not wait for it
// to reach the purse.
bool Board::CanTakeSunMoney(int cost) { return mSunMoney + CountSunBeingCollected() >= cost; }

bool Board::TakeSunMoney(int cost)
{
    // A refusal takes nothing: it sounds the buzzer and starts the flash counter.
    if (!CanTakeSunMoney(cost)) {
        mApp->PlaySample(Kova::SOUND_BUZZER);
        mOutOfSunCounter = kOutOfSunFlashSteps;
        return false;
    }
    // The purse can go below zero here: with 50 in it and 25 being collected, a cost of 75 leaves
    // -25.
    mSunMoney -= cost;
    return true;
}

int Board::CountSunBeingCollected()
{
    int sun = 0;
    Coin* coin = nullptr;
    while (IterateCoins(coin)) {
        // Sun still lying on the lawn must not count, as the player may never pick it up.
        if (Coin::IsSun(coin->mType) && coin->mCollected)
            sun += coin->GetSunValue();
    }
    return sun;
}

int Board::CountCoinsBeingCollected()
{
    int coins = 0;
    Coin* coin = nullptr;
    while (IterateCoins(coin)) {
        if (Coin::IsMoney(coin->mType) && coin->mCollected)
            coins += Coin::GetCoinValue(coin->mType);
    }
    return coins;
}

// Calling this again while the bank is shown starts the count afresh.
void Board::ShowCoinBank() { mCoinBankFadeCount = 1000; }

bool Board::HasLevelAwardDropped()
{
    // A negative mLevelEndCountdown means that the level is not ending, so zero still counts as
    // ending.
    return mLevelAwardSpawned || mNextSurvivalStageCounter > 0 || mLevelEndCountdown >= 0;
}

Coin* Board::AddCoin(int x, int y, CoinType type, CoinMotion motion)
{
    Coin* coin = mCoins.DataArrayAlloc();
    // The pool may have no room, so callers that use the result must test it for null.
    if (coin == nullptr)
        return nullptr;
    coin->CoinInitialize(x, y, type, motion);
    if (mApp->IsFirstTimeAdventureMode() && mLevel == 1)
        DisplayAdvice(L"[ADVICE_CLICK_ON_SUN]", MESSAGE_STYLE_TUTORIAL_LEVEL_1,
                      ADVICE_CLICK_ON_SUN);
    return coin;
}

// DropLootPiece does not ask this itself. In a first adventure, levels 1 to 10 give no loot and 11
// is the first that may.
bool Board::CanDropLoot()
{
    if (mCutScene && mCutScene->ShouldRunIntroBoard())
        return false;
    return !(mApp->IsFirstTimeAdventureMode() && mLevel >= 1 && mLevel <= 10);
}

// One roll picks at most one kind of loot. dropFactor multiplies the limits the roll is held
// against, so a larger factor makes each drop likelier.
void Board::DropLootPiece(int x, int y, int dropFactor)
{
    PlayerInfo* profile = mApp->mPlayerInfo;
    const bool firstTime = mApp->IsFirstTimeAdventureMode();
    const int mode = mApp->mGameMode;

    // True for levels 14, 19, 24 and so on.
    const bool presentLevel = mLevel >= 14 && mLevel % 5 == 4;
    // The present takes the place of ordinary loot. Counting those already on the board keeps a
    // second one from dropping before the first is picked up.
    if (firstTime && mLevel > 11 && mCurrentWave > 3 && profile &&
        profile->mShopIntroState == PlayerInfo::SHOP_INTRO_NONE &&
        CountCoinByType(COIN_MORE_WAYS_PRESENT) == 0 && !presentLevel) {
        PlayObjectFoley(FOLEY_THROW);
        AddCoin(x - 40, y, COIN_MORE_WAYS_PRESENT, COIN_MOTION_FROM_ZOMBIE);
        return;
    }

    int r = Kova::Rand(30000);
    // Until level 11 has dropped something, the roll is fixed from wave 6 on. With dropFactor 1
    // and no garden loot, 1000 is past gold's 250 but under silver's 2500, so it gives a silver
    // coin.
    if (firstTime && mLevel == 11 && !mLootDropped && mCurrentWave > 5)
        r = 1000;
    // A roll five times as high cuts the odds to about a fifth.
    if (mode == GAMEMODE_CHALLENGE_COLUMN_AS_YOU_SEE_EM)
        r *= 5;

    if (mApp->IsWhackAZombieLevel()) {
        const int top = mSunMoney <= 200   ? 5000
                        : mSunMoney <= 350 ? 3700
                        : mSunMoney <= 500 ? 3100
                                           : 2800;
        // The band narrows as the purse fills: at factor 1 it is 2500 rolls wide up to 200 sun,
        // then 1200, 600 and 300. It starts where the silver range ends when the garden adds
        // nothing.
        if (r >= 2500 * dropFactor && r < top * dropFactor) {
            PlayObjectFoley(FOLEY_THROW);
            for (int dx : {20, 40, 60})
                AddCoin(x - dx, y, COIN_SUN, COIN_MOTION_FROM_ZOMBIE);
            return;
        }
    }

    // Past 70 waves ordinary loot stops; the present and the sun above can still drop.
    if (mTotalSpawnedWaves > 70)
        return;

    const bool adventureReplay = (mApp->IsAdventureMode() || mApp->IsQuickPlayMode()) && !firstTime;
    const bool endless = TurvApp::IsSurvivalEndless(mApp->mGameMode);
    ZenGarden* garden = mApp->mZenGarden;
    const int potted = garden && garden->CanDropPottedPlantLoot() ? (adventureReplay ? 24
                                                                     : endless       ? 3
                                                                                     : 12)
                                                                  : 0;
    // These limits are running sums out of 30000, not separate odds. In a replay with both garden
    // drops allowed they are 24, 96, 110, 346 and 2596, so at factor 1 a roll of 200 gives gold
    // and 3000 gives nothing.
    const int chocolate = potted + (garden && garden->CanDropChocolate() ? (adventureReplay ? 72
                                                                            : endless       ? 9
                                                                                            : 36)
                                                                         : 0);
    const int diamond = chocolate + 14;
    const int gold = chocolate + 250;
    const int silver = chocolate + 2500;

    CoinType kind;
    // The limits must be tested from the smallest up, since the first one above the roll wins.
    if (mDebugPresentLoot || potted * dropFactor > r)
        kind = COIN_PLANT_PRESENT;
    else if (chocolate * dropFactor > r)
        kind = COIN_CHOCOLATE;
    else if (diamond * dropFactor > r)
        kind = COIN_DIAMOND;
    else if (gold * dropFactor > r)
        kind = COIN_GOLD;
    else if (silver * dropFactor > r)
        kind = COIN_SILVER;
    else
        return;

    // Diamonds turn into gold coins until the packet upgrade has been bought.
    if (kind == COIN_DIAMOND &&
        (profile == nullptr || profile->mPurchases[STORE_ITEM_PACKET_UPGRADE] == 0))
        kind = COIN_GOLD;
    const bool money = kind == COIN_SILVER || kind == COIN_GOLD || kind == COIN_DIAMOND;
    if (money && mApp->IsWallnutBowlingLevel())
        return;
    // Holds back a drop that would bring the player to the upgrade's price during level 11. Coins
    // in flight count, and each remaining mower counts as a gold coin.
    if (firstTime && mLevel == 11 && profile) {
        const int wealth = profile->mCoins + CountCoinsBeingCollected() + Coin::GetCoinValue(kind) +
                           int(mDoziMowers.mLiveCount) * Coin::GetCoinValue(COIN_GOLD);
        if (wealth >= StoreScreen::GetItemCost(STORE_ITEM_PACKET_UPGRADE))
            return;
    }

    PlayObjectFoley(FOLEY_THROW);
    AddCoin(x - 40, y, kind, COIN_MOTION_FROM_ZOMBIE);
    // Ends the fixed roll of level 11. A drop held back above does not get here, so the next kill
    // tries again.
    mLootDropped = true;
}
