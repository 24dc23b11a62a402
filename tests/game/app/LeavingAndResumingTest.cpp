// What the application object does on its way out and back in that reaches other screens: the
// coin shop's diamond credited when the program leaves, the Zen garden's coins and clock check
// on resuming.
#include <gtest/gtest.h>

#include "game/app/RezuvZeduTalk.h"
#include "game/menus/StoreScreen.h"
#include "game/objects/Coin.h"
#include "tests/game/menus/StoreFixture.h"
#include "tests/game/minigames/ZenGardenFixture.h"

namespace {

class ShopPickupsOnLeaving : public StoreFixture {
protected:
    // The shop as Rezuv Zedu's speech leaves it: the profile saved, his diamond flying.
    void DiamondInFlight(int message)
    {
        StoreScreen* store = OpenReady();
        mProfile.mCoins = 40;
        mApp->WriteCurrentUserConfig();
        mApp->mRezuvZeduMessageIndex = message;
        Coin* diamond = store->mCoins.DataArrayAlloc();
        diamond->CoinInitialize(80, 520, COIN_DIAMOND, COIN_MOTION_FAN_OUT);
    }
};

TEST_F(ShopPickupsOnLeaving, TheDiamondOfEitherSpeechIsCreditedWhenTheProgramLeaves)
{
    for (const int message : {kRezuvZeduShopDiamondMessage, kRezuvZeduShopDiamondMessage2}) {
        DiamondInFlight(message);
        mApp->AppEnteredBackground();
        EXPECT_EQ(mProfile.mCoins, 40 + Coin::GetCoinValue(COIN_DIAMOND)) << message;
        // Credited and saved: the profile read back from its file keeps it.
        mProfile.LoadDetails();
        EXPECT_EQ(mProfile.mCoins, 40 + Coin::GetCoinValue(COIN_DIAMOND)) << message;
    }
}

TEST_F(ShopPickupsOnLeaving, OtherwiseTheShopsPickupsAreLeftAlone)
{
    DiamondInFlight(4000);
    mApp->AppEnteredBackground();
    EXPECT_EQ(mProfile.mCoins, 40);
}

class ResumingIntoTheGarden : public ZenGardenFixture {
protected:
    // The garden as the player left it a hundred seconds ago, the snail awake and seven coins
    // kept for the player.
    void LeftAHundredSecondsAgo(long uptimeAgo)
    {
        const long now = ZenGarden::Now();
        Garden();
        PottedPlant& plant = Record(SEED_SQUASH, 3, 0, 0);
        plant.mCaredTime = int(now - 300);
        plant.mCareCount = 1;
        BoardPlantOf(0)->mLaunchCounter = 1000;
        mProfile.mZenClockStamp = int(now - 100);
        mProfile.mResetClock = int(TurvApp::GetOSTimerSeconds() - uptimeAgo);
        mProfile.mPurchases[25] = int(now - 100);
        mProfile.mZenCoinsWhileAway = 7;
        mProfile.mCoins = 0;
    }
};

TEST_F(ResumingIntoTheGarden, TheCoinsMadeMeanwhileAreCredited)
{
    LeftAHundredSecondsAgo(100);
    mApp->GotFocus();
    EXPECT_GE(mProfile.mCoins, 7 + 1);
    EXPECT_EQ(mProfile.mZenCoinsWhileAway, 0);
}

TEST_F(ResumingIntoTheGarden, AClockTurnedForwardCreditsNothingAndResetsTheTimers)
{
    LeftAHundredSecondsAgo(100);
    mProfile.mZenClockStamp -= 3600; // the wall clock moved an hour, the uptime did not
    mApp->GotFocus();
    EXPECT_EQ(mProfile.mCoins, 0);
    EXPECT_EQ(mProfile.mZenCoinsWhileAway, 7);
    EXPECT_EQ(mProfile.mPottedPlants[0].mTimersReset, 1);
}

TEST_F(ResumingIntoTheGarden, OutsideTheGardenNothingIsCollected)
{
    LeftAHundredSecondsAgo(100);
    mApp->mGameMode = GAMEMODE_ADVENTURE;
    mApp->GotFocus();
    EXPECT_EQ(mProfile.mCoins, 0);
    EXPECT_EQ(mProfile.mZenCoinsWhileAway, 7);
}

} // namespace
