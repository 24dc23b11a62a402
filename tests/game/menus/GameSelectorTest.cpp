// The main menu: which buttons show and are locked for a profile, what each button opens, the
// page changes and slides, and the shop's return.
#include <gtest/gtest.h>

#include "game/app/PlayerInfo.h"
#include "game/menus/StoreScreen.h"
#include "game/res/Resources.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using Menu = MenuFixture;

// The first three fields are the profile before the menu opens. shopStateAfter is what opening the
// menu leaves in the profile, since the menu itself may advance the shop's introduction.
struct UnlockCase {
    int level;
    int finished;
    int shopState;
    bool levelShown;
    bool quickPlayLocked;
    int shopStateAfter;
    bool store;
    bool almanac;
    bool zenTinted;
};

// The shop state moves only from 0 to 2, and only once level 25 is reached or the adventure
// finished; states 1 and 3 stay as they are. Level 25 with state 0 therefore ends at 2, while the
// same level with state 1 keeps 1.
TEST_F(Menu, UnlockRulesFollowTheProfile)
{
    const UnlockCase cases[] = {
        // A new player: nothing open, no level number.
        {1, 0, 0, false, true, 0, false, false, true},
        {2, 0, 0, true, true, 0, false, false, true},
        {15, 0, 0, true, true, 0, false, true, true},
        // Level 25 reached: more ways opens with the shop's introduction pending.
        {25, 0, 0, true, true, 2, true, true, true},
        {25, 0, 1, true, true, 1, true, true, true},
        {30, 0, 3, true, true, 3, true, true, true},
        {45, 0, 3, true, true, 3, true, true, false},
        // Finished: quick play opens; a seen introduction stays seen.
        {1, 1, 0, true, false, 2, true, true, false},
        {1, 1, 3, true, false, 3, true, true, false},
    };
    for (const UnlockCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " finished " << c.finished
                                        << " shop " << c.shopState);
        GameSelector* menu = Show(c.level, c.shopState, c.finished);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(!menu->mHideLevelNumber, c.levelShown);
        EXPECT_EQ(menu->mQuickPlayLocked, c.quickPlayLocked);
        EXPECT_EQ(mProfile.mShopIntroState, c.shopStateAfter);
        EXPECT_EQ(menu->mStoreButton->mVisible, c.store);
        EXPECT_EQ(menu->mStoreButton->mDisabled, !c.store);
        EXPECT_EQ(menu->mAlmanacButton->mVisible, c.almanac);
        const Kova::Color zen = menu->Button(20)->GetColor(Kova::BUTTON_COLOR_BACKGROUND);
        // Locked buttons stay visible and are only tinted, so one colour channel tells the state:
        // 128 for the Zen garden, 160 for quick play, and 255 for an untinted button. Comparing
        // with the expected flag checks both directions, so an open button must not carry the tint
        // either.
        EXPECT_EQ(zen.mRed == 128, c.zenTinted);
        const Kova::Color quick = menu->Button(7)->GetColor(Kova::BUTTON_COLOR_BACKGROUND);
        EXPECT_EQ(quick.mRed == 160, c.quickPlayLocked);
        const Kova::Color more = menu->Button(2)->GetColor(Kova::BUTTON_COLOR_BACKGROUND);
        EXPECT_EQ(more.mRed == 255, c.shopStateAfter != 0);
        // Puzzles and survival are never offered.
        for (int id : {5, 6}) {
            EXPECT_FALSE(menu->Button(id)->mVisible);
            EXPECT_TRUE(menu->Button(id)->mDisabled);
        }
        // The profile is shared by all rows, but the menu must be built anew for each, because
        // opening it is what applies the unlock rules.
        mApp->KillGameSelector();
        mApp->ProcessSafeDeleteList();
    }
}

TEST_F(Menu, AStartedLevelShowsTheLevelNumberAndTheSavedGameIsContinued)
{
    GameSelector* menu = Show(1);
    ASSERT_TRUE(menu->mHideLevelNumber);
    // Level 50 reads as area 5, sub-level 10.
    mProfile.mLevel = 50;
    // The menu is already open, so the changed level reaches it only by syncing again. mLevel
    // holds the raw 50, not the pair of area and sub-level.
    menu->SyncProfile(false);
    EXPECT_FALSE(menu->mHideLevelNumber);
    EXPECT_EQ(menu->mLevel, 50);
}

// One button press and what should follow. A dialog or scene of -1 is simply not checked, but a
// mode of -1 is: the test then requires that no board exists and that the same menu is still open.
struct ActionCase {
    const char* what;
    int level;
    int shopState;
    int finished;
    int button;
    int dialog; // the dialog it opens, -1 none
    int mode;   // the game mode it starts, -1 none
    int scene;  // the page it heads for, -1 unchanged
};

TEST_F(Menu, EachButtonOpensWhatItShould)
{
    const ActionCase cases[] = {
        {"new player's adventure: the intro show", 1, 0, 0, 0, -1, GAMEMODE_INTRO, -1},
        {"adventure", 5, 0, 0, 0, -1, GAMEMODE_ADVENTURE, -1},
        {"adventure with the mini-games intro pending: the shop", 30, 2, 0, 0, 4, -1, -1},
        {"options", 5, 0, 0, 1, 2, -1, -1},
        {"more ways while locked", 5, 0, 0, 2, 49, -1, -1},
        {"more ways", 30, 3, 0, 2, -1, -1, Kova::MENUSCENE_MORE_WAYS},
        {"mini-games before the introduction: the shop", 30, 2, 0, 4, 4, -1, -1},
        {"mini-games", 30, 3, 0, 4, -1, -1, Kova::MENUSCENE_QUICKPLAY},
        {"quick play while locked", 30, 3, 0, 7, 49, -1, -1},
        {"quick play", 1, 3, 1, 7, -1, -1, Kova::MENUSCENE_QUICKPLAY},
        {"the sign: the profiles", 5, 0, 0, 9, 29, -1, -1},
        {"Zen garden while locked", 10, 0, 0, 20, 57, -1, -1},
        {"Zen garden", 46, 3, 0, 20, -1, GAMEMODE_CHALLENGE_ZEN_GARDEN, -1},
        {"shop while locked", 10, 0, 0, GameSelector::BUTTON_STORE, 49, -1, -1},
        {"shop", 30, 3, 0, GameSelector::BUTTON_STORE, 4, -1, -1},
        {"almanac", 20, 0, 0, GameSelector::BUTTON_ALMANAC, 3, -1, -1},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameSelector* menu = Show(c.level, c.shopState, c.finished);
        // Releases are ignored while the menu is moving, so it has to come to rest before the
        // button is pressed.
        Settle(menu);
        menu->ButtonDepress(c.button);
        if (c.dialog >= 0) {
            EXPECT_TRUE(Open(c.dialog));
        }
        if (c.mode >= 0) {
            EXPECT_EQ(mApp->mGameMode, c.mode);
            EXPECT_NE(mApp->mBoard, nullptr);
            // Starting a game closes the menu, so the local pointer must not be followed after
            // this. The scene check below stays valid because the rows that name a scene start no
            // game.
            EXPECT_EQ(mApp->mGameSelector, nullptr);
        } else {
            EXPECT_EQ(mApp->mBoard, nullptr);
            EXPECT_EQ(mApp->mGameSelector, menu);
        }
        if (c.scene >= 0) {
            EXPECT_EQ(menu->mTargetScene, c.scene);
        }
        // Rows open different dialogs, the highest being 57, so the whole range of ids is closed
        // before the board and the menu. Anything left over would make Open succeed wrongly in a
        // later row.
        for (int id = 0; id < 62; ++id)
            mApp->KillDialog(id);
        mApp->KillBoard();
        mApp->KillGameSelector();
        mApp->ProcessSafeDeleteList();
    }
}

// The options button serves as the probe in three situations: a page change, a slide and a missing
// profile. In each, the dialog it normally opens must stay closed.
TEST_F(Menu, ReleasesDoNothingWithoutAProfileOrDuringAPageChange)
{
    GameSelector* menu = Show(5, 3);
    Settle(menu);
    menu->ButtonDepress(2);
    ASSERT_TRUE(menu->InTransition());
    menu->ButtonDepress(1); // options, ignored while the page changes
    EXPECT_FALSE(Open(2));
    Settle(menu);
    menu->ButtonDepress(10);
    Settle(menu);
    menu->SlideTo(-Kova::MORE_GAMES_ORIGIN_X, 0);
    menu->ButtonDepress(1); // and while a slide runs
    EXPECT_FALSE(Open(2));
    Settle(menu);
    // The profile is taken away only after the menu has settled, so that its absence is the sole
    // reason for the press to be ignored. It is put back before the fixture is torn down.
    mApp->mPlayerInfo = nullptr;
    menu->ButtonDepress(1);
    EXPECT_FALSE(Open(2));
    mApp->mPlayerInfo = &mProfile;
}

TEST_F(Menu, PagesAreReachedByMovingTheLandscape)
{
    GameSelector* menu = Show(30, 3);
    // All pages lie on one widget four boards wide and two high. A page is shown by moving that
    // widget to minus the page's origin, so the page at two board widths has mX at -2 *
    // BOARD_WIDTH.
    EXPECT_EQ(menu->mWidth, 4 * Kova::BOARD_WIDTH);
    EXPECT_EQ(menu->mHeight, 2 * Kova::BOARD_HEIGHT);
    Settle(menu);
    EXPECT_EQ(menu->mCurrentScene, Kova::MENUSCENE_MAIN);
    EXPECT_EQ(menu->mX, -Kova::MAIN_MENU_ORIGIN_X);

    menu->ButtonDepress(2);
    const int duration = menu->mSceneTransferDuration;
    EXPECT_GT(duration, 0);
    // Stopping halfway shows that the landscape travels instead of jumping: mX has fallen below
    // the main page's value but has not reached the target's.
    for (int i = 0; i < duration / 2; ++i)
        menu->Update();
    EXPECT_LT(menu->mX, -Kova::MAIN_MENU_ORIGIN_X); // on its way right
    EXPECT_GT(menu->mX, -2 * Kova::BOARD_WIDTH);
    Settle(menu);
    EXPECT_EQ(menu->mCurrentScene, Kova::MENUSCENE_MORE_WAYS);
    EXPECT_EQ(menu->mX, -2 * Kova::BOARD_WIDTH);

    // A change asked for while another runs ends the running one at once.
    menu->SetScene(Kova::MENUSCENE_QUICKPLAY);
    menu->Update();
    menu->SetScene(Kova::MENUSCENE_MORE_WAYS);
    // The interrupted change counts as completed, so the current scene is quick play, although the
    // landscape had moved for just one update. The new change then starts from there.
    EXPECT_EQ(menu->mCurrentScene, Kova::MENUSCENE_QUICKPLAY);
    EXPECT_EQ(menu->mTargetScene, Kova::MENUSCENE_MORE_WAYS);
    Settle(menu);
    EXPECT_EQ(menu->mX, -2 * Kova::BOARD_WIDTH);

    // Back to the main page; the achievements below it and the more-games page left of it.
    menu->ButtonDepress(10);
    Settle(menu);
    EXPECT_EQ(menu->mX, -Kova::MAIN_MENU_ORIGIN_X);
    menu->ButtonDepress(3);
    Settle(menu);
    EXPECT_EQ(menu->mY, IAS(-320));
    menu->ButtonDepress(GameSelector::BUTTON_BACK_TO_MAIN);
    Settle(menu);
    EXPECT_EQ(menu->mY, 0);

    menu->ButtonDepress(GameSelector::BUTTON_MORE_GAMES);
    // The two more-games buttons trade places as soon as the slide is asked for, before any
    // update, and the achievements button is disabled until the way back is finished.
    EXPECT_FALSE(menu->mMoreGamesButton->mVisible);
    EXPECT_TRUE(menu->mMoreGamesBackButton->mVisible);
    EXPECT_TRUE(menu->Button(3)->mDisabled);
    Settle(menu);
    EXPECT_EQ(menu->mX, -Kova::MORE_GAMES_ORIGIN_X);
    menu->ButtonDepress(9); // the sign only works from the main page
    EXPECT_FALSE(Open(29));
    menu->ButtonDepress(GameSelector::BUTTON_MORE_GAMES_BACK);
    Settle(menu);
    EXPECT_EQ(menu->mX, -Kova::MAIN_MENU_ORIGIN_X);
    EXPECT_TRUE(menu->mMoreGamesButton->mVisible);
    EXPECT_FALSE(menu->Button(3)->mDisabled);
}

TEST_F(Menu, ClosingTheShopMarksTheIntroductionSeenAndMayStartTheAdventure)
{
    // Level 25 with the visit pending: the shop first, then the adventure.
    mProfile.mShopVisitAfterLevel24 = 1;
    GameSelector* menu = Show(25, 2);
    Settle(menu);
    // With the introduction pending, the adventure button opens the shop and only notes that the
    // adventure should follow. BackFromStore reads that note.
    menu->ButtonDepress(0);
    ASSERT_TRUE(Open(4));
    EXPECT_TRUE(menu->mStartAdventureAfterStore);
    // Called directly in place of the shop's own closing. It closes the dialog, moves the shop
    // state from 2 to 3 and starts the adventure, which ends the menu, so the pointer is not used
    // again until Show returns a new one.
    menu->BackFromStore();
    EXPECT_FALSE(Open(4));
    EXPECT_EQ(mProfile.mShopIntroState, 3);
    EXPECT_EQ(mApp->mGameMode, GAMEMODE_ADVENTURE);
    EXPECT_NE(mApp->mBoard, nullptr);
    EXPECT_EQ(mApp->mGameSelector, nullptr);
    mApp->KillBoard();
    mApp->ProcessSafeDeleteList();

    // The mini-games button opens the shop with the introduction; afterwards it is plain.
    mProfile.mShopVisitAfterLevel24 = 0;
    menu = Show(25, 2);
    Settle(menu);
    // The button's picture is chosen during an update, so one is needed before each check, here
    // and again after the shop has closed.
    menu->Update();
    EXPECT_EQ(menu->Button(4)->mButtonImage, Kova::IMAGE_BUTTON_MYSTERY);
    menu->ButtonDepress(4);
    ASSERT_TRUE(Open(4));
    menu->BackFromStore();
    EXPECT_EQ(mApp->mGameSelector, menu);
    EXPECT_EQ(mProfile.mShopIntroState, 3);
    menu->Update();
    EXPECT_EQ(menu->Button(4)->mButtonImage, Kova::IMAGE_REANIM_BUTTON_MINIGAMES);
}

TEST_F(Menu, ZenTutorialRules)
{
    // Both rules need an undone tutorial and no potted plants. Before the adventure the level must
    // be exactly 45; from the main menu 45 and later count, and so does a finished adventure.
    // Level 46 therefore gives false and true, as does level 3 after finishing.
    struct Case {
        int level;
        int finished;
        bool done;
        int plants;
        bool beforeAdventure;
        bool fromMenu;
    } cases[] = {
        {45, 0, false, 0, true, true},   {44, 0, false, 0, false, false},
        {46, 0, false, 0, false, true},  {45, 0, true, 0, false, false},
        {45, 0, false, 1, false, false}, {3, 1, false, 0, false, true},
    };
    GameSelector* menu = Show(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " finished " << c.finished);
        // The rules read the profile when they are asked, so a single menu serves all rows without
        // syncing.
        mProfile.mLevel = c.level;
        mProfile.mFinishedAdventure = c.finished;
        mProfile.mZenTutorialDone = c.done;
        mProfile.mNumPottedPlants = c.plants;
        EXPECT_EQ(menu->ShouldDoZenTuturialBeforeAdventure(), c.beforeAdventure);
        EXPECT_EQ(menu->ShouldDoZenTuturialFromMainMenu(), c.fromMenu);
    }
}

TEST_F(Menu, WithoutAProfileTheSignOpensTheNewProfileDialog)
{
    mApp->mPlayerInfo = nullptr;
    mApp->ShowGameSelector();
    GameSelector* menu = mApp->mGameSelector;
    ASSERT_NE(menu, nullptr);
    // The dialog opens by itself in the course of the updates, not when the menu is shown. The
    // limit of 200 keeps the test from hanging if it never comes.
    for (int i = 0; i < 200 && !Open(30); ++i)
        menu->Update();
    EXPECT_TRUE(Open(30));
    EXPECT_EQ(menu->mSignState, GameSelector::SIGN_GOING_UP);
    mApp->mPlayerInfo = &mProfile;
}

TEST_F(Menu, QuickPlaySelectionStartsTheLevelAgain)
{
    const struct {
        int mode;
        bool challenge;
        // Ordinary levels are shifted by 71 to reach their quick play mode (3 + 71 = 74, 50 + 71 =
        // 121), while a challenge is already a game mode and is started unchanged.
        int started;
    } cases[] = {{3, false, 74}, {50, false, 121}, {23, true, 23}};
    for (const auto& c : cases) {
        GameSelector* menu = Show(1, 3, 1);
        menu->QuickPlayStageSelected(c.mode, c.challenge);
        EXPECT_EQ(mApp->mGameMode, c.started);
        EXPECT_EQ(mApp->mGameSelector, nullptr);
        for (int id = 0; id < 62; ++id)
            mApp->KillDialog(id);
        mApp->KillBoard();
        mApp->ProcessSafeDeleteList();
    }
}

} // namespace
