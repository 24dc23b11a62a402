// The application's settings through the preferences stand-in, the restore information written
// on the way out, and the life-cycle events: focus lost mid-level pauses, going to the
// background remembers the battle.
#include <gtest/gtest.h>

#include "framework/widgets/WidgetManager.h"
#include "game/app/DialogIds.h"
#include "tests/game/board/BoardFixture.h"
#include "tests/game/menus/StoreFixture.h"

namespace {

class SettingsLifeCycleTest : public BoardFixture {
protected:
    ~SettingsLifeCycleTest() override
    {
        for (int id = 0; id < 62; ++id)
            mApp->KillDialog(id);
        mApp->ProcessSafeDeleteList();
    }

    // What the next start reads.
    std::pair<int, int> NextStartRestore()
    {
        mApp->ReadRestoreInfo();
        return {mApp->mRestoreLocation, mApp->mRestoreGameMode};
    }
};

TEST_F(SettingsLifeCycleTest, TheCurrentProfileAndTheRatingCountOutliveTheApplication)
{
    mProfile.mName = "Ada";
    mApp->WriteToRegistry();
    mApp->ShowRateView();
    mApp->ShowRateView();
    RestartApp();
    std::string name;
    EXPECT_TRUE(mApp->RegistryReadString("CurUser", &name));
    EXPECT_EQ(name, "Ada");
    int count = 0;
    EXPECT_TRUE(mApp->RegistryReadInteger("ShowedAppRaterCount", &count));
    EXPECT_EQ(count, 2);
}

TEST_F(SettingsLifeCycleTest, TheLocationIsTheBattleTheMenuOrElsewhere)
{
    EXPECT_EQ(NextStartRestore().first, 0); // nothing written yet: the main menu
    mApp->WriteRestoreInfo(false);
    EXPECT_EQ(NextStartRestore().first, 2); // neither the menu nor a board
    int menu = 0;
    mApp->mGameSelector = reinterpret_cast<GameSelector*>(&menu);
    mApp->WriteRestoreInfo(false);
    mApp->mGameSelector = nullptr;
    EXPECT_EQ(NextStartRestore().first, 0);
}

TEST_F(SettingsLifeCycleTest, GoingToTheBackgroundMidLevelRemembersTheBattleForTheNextStart)
{
    SetUp(11);
    mApp->AppEnteredBackground();
    RestartApp();
    EXPECT_EQ(NextStartRestore(), std::make_pair(1, 11));
}

using ShopRestoreInfoTest = StoreFixture;

// Going to the background from the shop in its pack tutorial undoes the visit: the profile
// goes back to its file, the shop closes and the next start shows the main menu. In the shop's
// ordinary state the visit stands.
TEST_F(ShopRestoreInfoTest, OnlyTheShopsTutorialIsLeftForTheMainMenu)
{
    mProfile.mCoins = 100;
    ASSERT_TRUE(mProfile.SaveDetails());
    StoreScreen* store = Open();
    mProfile.mCoins = 150;
    store->mTutorialState = StoreScreen::STORE_TUTORIAL_NORMAL;
    mApp->WriteRestoreInfo(true);
    EXPECT_EQ(mApp->GetDialog(DIALOG_STORE), store);
    EXPECT_EQ(mProfile.mCoins, 150);
    int location = -1;
    EXPECT_TRUE(mApp->RegistryReadInteger("RestoreLocation", &location));
    EXPECT_EQ(location, 2);

    store->mTutorialState = StoreScreen::STORE_TUTORIAL_PACK;
    mApp->WriteRestoreInfo(true);
    mApp->ProcessSafeDeleteList();
    EXPECT_EQ(mApp->GetDialog(DIALOG_STORE), nullptr);
    EXPECT_EQ(mProfile.mCoins, 100);
    EXPECT_TRUE(mApp->RegistryReadInteger("RestoreLocation", &location));
    EXPECT_EQ(location, 0);
}

TEST_F(SettingsLifeCycleTest, LosingTheFocusPausesOnlyWhenPausingIsAllowed)
{
    Board* board = SetUp(1);
    mApp->mRezuvZeduState = 3; // he is talking
    mApp->LostFocus();
    EXPECT_EQ(mApp->GetDialog(DIALOG_PAUSE), nullptr);
    mApp->mRezuvZeduState = 0;
    board->mLevelEndCountdown = 100;
    mApp->LostFocus();
    EXPECT_EQ(mApp->GetDialog(DIALOG_PAUSE), nullptr);
    board->mLevelEndCountdown = -1;
    mApp->LostFocus();
    ASSERT_NE(mApp->GetDialog(DIALOG_PAUSE), nullptr);
    EXPECT_TRUE(board->mPaused);
    mApp->GotFocus();
    EXPECT_TRUE(board->mPaused); // the player resumes from the dialog
    mApp->ButtonDepress(2019);
    EXPECT_FALSE(board->mPaused);
    mApp->mGameMode = GAMEMODE_CHALLENGE_ZEN_GARDEN;
    mApp->LostFocus();
    EXPECT_EQ(mApp->GetDialog(DIALOG_PAUSE), nullptr);
}

TEST_F(SettingsLifeCycleTest, OnlyTheLandscapeOrientationsRotate)
{
    EXPECT_TRUE(mApp->ShouldAutorotateToInterfaceOrientation(UI_ORIENTATION_LANDSCAPE_LEFT));
    EXPECT_TRUE(mApp->ShouldAutorotateToInterfaceOrientation(UI_ORIENTATION_LANDSCAPE_RIGHT));
    EXPECT_FALSE(mApp->ShouldAutorotateToInterfaceOrientation(UI_ORIENTATION_PORTRAIT));
    EXPECT_FALSE(mApp->ShouldAutorotateToInterfaceOrientation(UI_ORIENTATION_PORTRAIT_UPSIDE_DOWN));
}

} // namespace
