// The award screen: what each award shows and which buttons it offers, the achievements list
// rising row by row, and where the start, continue, menu and credits buttons and the shop's and
// almanac's return lead.
#include <gtest/gtest.h>

#include <vector>

#include "framework/widgets/ScrollWidget.h"
#include "framework/widgets/WidgetManager.h"
#include "game/app/DialogIds.h"
#include "game/dialogs/GameButton.h"
#include "game/dialogs/NewTurvButton.h"
#include "game/effects/ZelStringFile.h"
#include "game/menus/GameSelector.h"
#include "game/objects/Plant.h"
#include "game/screens/AwardScreen.h"
#include "game/screens/CreditScreen.h"
#include "game/zombies/ZombieDefinitions.h"
#include "tests/game/screens/SoundRecordingFixture.h"

namespace {

// These tests put the app into a chosen mode, level and profile state, open the award screen
// through it, and read back the screen's buttons, its content and the scene or dialog it leads to.
// Show writes the mode and profile before it opens the screen, because the expected results depend
// on them. Taps are given straight to the screen's mouse handlers, and time passes only through
// explicit calls to Update. The app, profile and recorded sounds are shared by the rows of a
// table, so the looping tests set or clear what an earlier row may have changed.
class AwardScreenTest : public SoundRecordingFixture {
protected:
    // Returns the app's own pointer, so tests close the screen through the app and do not delete
    // it. Several tests call this again while an earlier screen is still open, and must use the
    // newly returned pointer from then on.
    AwardScreen* Show(int mode, int level, int finished, AwardType type, bool achievements = false,
                      bool backToMain = false)
    {
        // The cast lets the tables hold plain mode numbers such as 51 or 17.
        mApp->mGameMode = static_cast<GameMode>(mode);
        mProfile.mLevel = level;
        mProfile.mFinishedAdventure = finished;
        mApp->ShowAwardScreen(type, achievements, backToMain);
        EXPECT_EQ(mApp->mGameScene, SCENE_AWARD);
        return mApp->mAwardScreen;
    }
    // Reads the widget itself, so after a screen is closed this works only while the object still
    // exists. The tests call it before they run ProcessSafeDeleteList.
    bool OnScreen(Kova::Widget* widget) const
    {
        return widget != nullptr && widget->mWidgetManager == mApp->mWidgetManager;
    }
    // Both flags must be clear, as a button that is drawn but disabled would not count as offered.
    // The credits button has differently named flags and is checked by hand.
    static bool Shown(const GameButton* button)
    {
        return !button->mBtnNoDraw && !button->mDisabled;
    }
    // Button labels hold translated text, while the award content holds bare keys such as
    // [GOT_SHOVEL]. Only labels are compared through this.
    static KovaString Text(const wchar_t* key) { return ZelStringTranslate(key); }
    // As a vector, a rectangle can be compared in one EXPECT_EQ, which prints all four numbers
    // when it fails.
    static std::vector<int> Rect(const Kova::TRect<int>& r)
    {
        return {r.mX, r.mY, r.mWidth, r.mHeight};
    }
    // A finger down and up on the middle of a button.
    void Tap(AwardScreen* screen, const GameButton* button)
    {
        // The position goes into the widget manager as well as into the calls below, so both
        // sources agree on where the finger is. There is no check that the button is shown, which
        // lets a test tap a hidden one.
        mApp->mWidgetManager->mLastMouseX = button->mX + button->mWidth / 2;
        mApp->mWidgetManager->mLastMouseY = button->mY + button->mHeight / 2;
        // The last argument is the click count: 1 is a single tap, and another test passes 2 to
        // prove that a double tap is ignored.
        screen->MouseDown(mApp->mWidgetManager->mLastMouseX, mApp->mWidgetManager->mLastMouseY, 1);
        screen->MouseUp(mApp->mWidgetManager->mLastMouseX, mApp->mWidgetManager->mLastMouseY, 1);
    }
    // Sets only the earned flag. An achievement is listed when it is earned but not yet marked
    // shown, so these become the new ones at the next Show with achievements on. Flags from
    // earlier calls stay set.
    void Earn(std::initializer_list<int> types)
    {
        for (int type : types)
            mProfile.mAchievementEarned[type] = true;
    }
};

TEST_F(AwardScreenTest, ButtonsAndLabelsFollowTheSituation)
{
    struct Case {
        int mode, level, finished;
        AwardType type;
        const wchar_t* start; // null: the start button is hidden
        bool menu, credits, paper;
    };
    // The level is the one to be played next, not the one just won: a row with level 5 describes
    // the screen after level 4.
    const Case cases[] = {
        // A first-time player below level 4 has no way back to the menu.
        {0, 2, 0, AWARD_FORLEVEL, L"[NEXT_LEVEL_BUTTON]", false, false, false},
        {0, 5, 0, AWARD_FORLEVEL, L"[NEXT_LEVEL_BUTTON]", true, false, false},
        {0, 10, 0, AWARD_FORLEVEL, L"[NEXT_LEVEL_BUTTON]", true, false, true},
        {0, 15, 0, AWARD_FORLEVEL, L"[VIEW_ALMANAC_BUTTON]", true, false, false},
        {0, 25, 0, AWARD_FORLEVEL, L"[CONTINUE_BUTTON]", true, false, false},
        {0, 45, 0, AWARD_FORLEVEL, L"[CONTINUE_BUTTON]", true, false, false},
        {0, 50, 1, AWARD_FORLEVEL, L"[NEXT_LEVEL_BUTTON]", true, false, true},
        {0, 1, 2, AWARD_FORLEVEL, L"[CONTINUE_BUTTON]", false, false, false},
        {0, 1, 1, AWARD_CREDITS_ZOMBIENOTE, nullptr, true, true, true},
        {0, 30, 1, AWARD_HELP_ZOMBIENOTE, L"[MAIN_MENU_BUTTON]", false, false, true},
        {51, 30, 1, AWARD_FORLEVEL, L"[CONTINUE_BUTTON]", false, false, false},
        {2, 30, 1, AWARD_FORLEVEL, L"[CONTINUE_BUTTON]", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << c.mode << " level " << c.level << " type " << c.type);
        AwardScreen* screen = Show(c.mode, c.level, c.finished, c.type);
        // An ASSERT leaves the test at once, which is needed here because the lines below go
        // through the pointer.
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(OnScreen(screen));
        // A null key in the table stands for a hidden button, so the label is compared only when
        // there is one.
        EXPECT_EQ(Shown(screen->mStartButton), c.start != nullptr);
        if (c.start) {
            EXPECT_EQ(screen->mStartButton->mLabel, Text(c.start));
        }
        EXPECT_EQ(Shown(screen->mMenuButton), c.menu);
        // Continue belongs to the achievements list, and these rows open the screen without it.
        EXPECT_FALSE(Shown(screen->mContinueButton));
        // The credits button may not exist at all, so the pointer is tested before its flag.
        EXPECT_EQ(screen->mCreditsButton != nullptr && !screen->mCreditsButton->mNoDraw, c.credits);
        EXPECT_EQ(screen->IsPaperNote(), c.paper);
        // Paper notes put both buttons 20 pixels lower.
        EXPECT_EQ(screen->mStartButton->mY, IAS(256) + (c.paper ? 20 : 0));
        EXPECT_EQ(screen->mMenuButton->mY,
                  Kova::AwardScreen_MainMenuButton_Pos.mY + (c.paper ? 20 : 0));
        // The fade starts at 180 and has not moved, since no update has run yet.
        EXPECT_EQ(screen->mFadeInCounter, 180);
        mApp->KillAwardScreen();
        EXPECT_FALSE(OnScreen(screen));
    }
}

TEST_F(AwardScreenTest, EachAwardShowsItsOwnThing)
{
    using Content = AwardScreen::AwardContent;
    // lastAward goes into the profile's mLevelAwardCoinType. The picture is the address of an
    // image variable rather than the image, so two pictures can be told apart even if neither has
    // been loaded.
    struct Case {
        int mode, level, finished, lastAward;
        AwardType type;
        Content::Kind kind;
        const wchar_t* title;
        Kova::Image** picture;
        // Zero for everything but the numbered notes. In the rows here the number is the level
        // divided by ten: level 10 gives 1, level 20 gives 2 and level 50 gives 5.
        int note;
    };
    Kova::Image** const none = nullptr;
    // The two rows for level 25 differ only in the last award: 24 gives the present and 1 gives
    // the bacon.
    const Case cases[] = {
        {0, 5, 0, 0, AWARD_FORLEVEL, Content::AWARD, L"[GOT_SHOVEL]", &Kova::IMAGE_SHOVEL_HI_RES,
         0},
        {0, 10, 0, 0, AWARD_FORLEVEL, Content::NOTE, L"", none, 1},
        {0, 15, 0, 0, AWARD_FORLEVEL, Content::AWARD, L"[FOUND_SUBURBAN_ALMANAC]",
         &Kova::IMAGE_ALMANAC, 0},
        {0, 20, 0, 0, AWARD_FORLEVEL, Content::NOTE, L"", none, 2},
        {0, 25, 0, 24, AWARD_FORLEVEL, Content::AWARD, L"[FOUND_PRESENT]", &Kova::IMAGE_PRESENTOPEN,
         0},
        {0, 25, 0, 1, AWARD_FORLEVEL, Content::AWARD, L"[FOUND_BACON]", &Kova::IMAGE_BACON, 0},
        {0, 35, 0, 0, AWARD_FORLEVEL, Content::AWARD, L"[FOUND_TACO]", &Kova::IMAGE_TACO, 0},
        {0, 45, 0, 0, AWARD_FORLEVEL, Content::AWARD, L"[FOUND_WATERING_CAN]",
         &Kova::IMAGE_TROPHY_WATERINGCAN, 0},
        {0, 50, 0, 0, AWARD_FORLEVEL, Content::NOTE, L"", none, 5},
        {0, 1, 1, 0, AWARD_FORLEVEL, Content::AWARD, L"[WIN_MESSAGE1]", none, 0},
        {0, 1, 1, 0, AWARD_CREDITS_ZOMBIENOTE, Content::CREDITS_NOTE, L"", none, 0},
        {0, 7, 0, 0, AWARD_HELP_ZOMBIENOTE, Content::HELP_NOTE, L"", none, 0},
        {0, 7, 0, 0, AWARD_ACHIEVEMENTS, Content::NOTHING, L"", none, 0},
        {2, 30, 1, 0, AWARD_FORLEVEL, Content::AWARD, L"[GOT_TROPHY]", &Kova::IMAGE_TROPHY_HI_RES,
         0},
        {51, 30, 1, 0, AWARD_FORLEVEL, Content::AWARD, L"[GOT_TROPHY]", &Kova::IMAGE_TROPHY_HI_RES,
         0},
        {17, 30, 1, 0, AWARD_FORLEVEL, Content::AWARD, L"[GOT_TROPHY]", &Kova::IMAGE_TROPHY_HI_RES,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << c.mode << " level " << c.level << " type " << c.type);
        // Written for each row, zeros included, so that the 24 of one row cannot decide the award
        // of the next.
        mProfile.mLevelAwardCoinType = c.lastAward;
        AwardScreen* screen = Show(c.mode, c.level, c.finished, c.type);
        const Content content = screen->GetAwardContent();
        EXPECT_EQ(content.mKind, c.kind);
        EXPECT_EQ(content.mTitle, c.title);
        EXPECT_EQ(content.mPicture, c.picture);
        EXPECT_EQ(content.mNote, c.note);
        mApp->KillAwardScreen();
    }

    // The texts that tell the trophies apart, and where the trophy sits.
    AwardScreen* screen = Show(2, 30, 1, AWARD_FORLEVEL);
    // The mode rows above share one title and picture, so from here on the description is what
    // tells the trophies apart.
    AwardScreen::AwardContent content = screen->GetAwardContent();
    EXPECT_EQ(content.mDescription, L"[YOU_UNLOCKED_A_SURVIVAL]");
    EXPECT_FALSE(content.mCentred);
    EXPECT_EQ(content.mPicturePos.mX, Kova::AwardScreen_Trophy.mX);
    // With more survival stages beaten the text moves on: 8 or 9, then all ten.
    for (int mode = 1; mode <= 8; ++mode)
        mProfile.mChallengeRecords[mode - 1] = 10;
    // Modes 1 to 8 use record slots 0 to 7, so eight of the ten survival stages now count as
    // beaten. The screen is opened anew after each change to the records.
    EXPECT_EQ(Show(2, 30, 1, AWARD_FORLEVEL)->GetAwardContent().mDescription,
              L"[EARN_MORE_TROPHIES_FOR_ENDLESS_SURVIVAL]");
    // Slots 8 and 9 are the last two of the ten.
    mProfile.mChallengeRecords[9 - 1] = 10;
    mProfile.mChallengeRecords[10 - 1] = 10;
    EXPECT_EQ(Show(2, 30, 1, AWARD_FORLEVEL)->GetAwardContent().mDescription,
              L"[YOU_UNLOCKED_ENDLESS_SURVIVAL]");
    // The records go back to zero so that the cases below do not start with beaten survival
    // stages.
    for (int mode = 1; mode <= 10; ++mode)
        mProfile.mChallengeRecords[mode - 1] = 0;
    screen = Show(51, 30, 1, AWARD_FORLEVEL);
    EXPECT_EQ(screen->GetAwardContent().mDescription, L"[UNLOCKED_VASEBREAKER_LEVEL]");
    screen = Show(60, 30, 1, AWARD_FORLEVEL);
    EXPECT_EQ(screen->GetAwardContent().mDescription, L"[UNLOCKED_I_ZOMBIE_LEVEL]");
    screen = Show(17, 30, 1, AWARD_FORLEVEL);
    content = screen->GetAwardContent();
    EXPECT_EQ(content.mDescription, L"[GET_MORE_TROPHIES]");
    EXPECT_TRUE(content.mCentred);
    // The end of the adventure again has no name, so its text takes the larger box.
    screen = Show(0, 1, 1, AWARD_FORLEVEL);
    EXPECT_TRUE(screen->GetAwardContent().mName.empty());
    EXPECT_EQ(screen->GetAwardContent().mDescription, L"[WIN_MESSAGE2]");
}

TEST_F(AwardScreenTest, ANewPlantIsTheSeedOfTheLevelJustWonWithItsAlmanacText)
{
    // Levels whose award is not a plant, such as 5, 10 or 15 in the table above, are left out on
    // purpose. Adding one of them here would fail on the content kind.
    for (int level : {2, 3, 7, 12, 49}) {
        SCOPED_TRACE(level);
        AwardScreen* screen = Show(0, level, 0, AWARD_FORLEVEL);
        const AwardScreen::AwardContent content = screen->GetAwardContent();
        // The profile already holds the next level, hence the minus one: for level 7 the plant is
        // the one awarded for winning level 6.
        const SeedType seed = TurvApp::GetAwardSeedForLevel(level - 1);
        EXPECT_EQ(content.mKind, AwardScreen::AwardContent::SEED);
        EXPECT_EQ(content.mSeed, seed);
        EXPECT_EQ(content.mTitle, L"[NEW_PLANT]");
        EXPECT_EQ(content.mName, Plant::GetNameString(seed, SEED_NONE));
        EXPECT_EQ(content.mDescription, Plant::GetToolTip(seed));
        mApp->KillAwardScreen();
    }
}

TEST_F(AwardScreenTest, AchievementsRiseOneAfterAnotherThenContinueLeadsToTheAward)
{
    Earn({2, 5, 7});
    // Three are earned but number 7 has been shown before, so two rows remain, in rising order of
    // their numbers.
    mProfile.mAchievementShown[7] = true;
    AwardScreen* screen = Show(0, 5, 0, AWARD_FORLEVEL, true);
    ASSERT_TRUE(screen->mShowAchievements);
    ASSERT_EQ(screen->mAchievementItems.size(), 2u);
    // Taken by value, so these keep the rows' starting state whatever later updates do to the
    // list.
    const AwardScreen::AchievementItem first = screen->mAchievementItems[0];
    const AwardScreen::AchievementItem second = screen->mAchievementItems[1];
    EXPECT_EQ(first.mAchievement, 2);
    EXPECT_EQ(second.mAchievement, 5);
    // Each rise takes 100 updates after an opening wait of 50, and a row starts when the one
    // before it ends: 50 to 150, then 150 to 250.
    EXPECT_EQ(first.mStartFrame, 50);
    EXPECT_EQ(first.mEndFrame, 150);
    EXPECT_EQ(second.mStartFrame, 150);
    EXPECT_EQ(second.mEndFrame, 250);
    EXPECT_EQ(first.mStartY, IAS(320));
    EXPECT_EQ(first.mTargetY, 18);
    // Rows are stacked IAS(76) apart, counted from the first row's resting place at 18.
    EXPECT_EQ(second.mTargetY, 18 + IAS(76));
    // Achievements are marked as shown when the list opens, not when it has finished, so closing
    // the screen early does not bring them back.
    EXPECT_TRUE(mProfile.mAchievementShown[2] && mProfile.mAchievementShown[5]);
    EXPECT_EQ(screen->mAchievementsScroll, nullptr);
    EXPECT_FALSE(Shown(screen->mStartButton) || Shown(screen->mMenuButton) ||
                 Shown(screen->mContinueButton));

    // At update 100 the first row is halfway through its rise, and the second does not start
    // before 150.
    for (int i = 0; i < 100; ++i)
        screen->Update();
    EXPECT_GT(screen->mAchievementItems[0].mY, 18);
    EXPECT_LT(screen->mAchievementItems[0].mY, IAS(320));
    EXPECT_EQ(screen->mAchievementItems[1].mY, IAS(320));
    for (int i = 0; i < 50; ++i)
        screen->Update();
    // Update 150 is the first row's last frame: it is exactly in place and its sound has played,
    // but one row is still to come, so there is no continue button.
    EXPECT_EQ(screen->mAchievementItems[0].mY, 18);
    EXPECT_EQ(Played(Kova::SOUND_ACHIEVEMENT), 1);
    EXPECT_FALSE(Shown(screen->mContinueButton));
    for (int i = 0; i < 100; ++i)
        screen->Update();
    // Update 250 ends the second rise, and only then is continue offered.
    EXPECT_EQ(screen->mAchievementItems[1].mY, 18 + IAS(76));
    EXPECT_EQ(Played(Kova::SOUND_ACHIEVEMENT), 2);
    EXPECT_TRUE(Shown(screen->mContinueButton));
    EXPECT_EQ(screen->mContinueButton->mLabel, Text(L"[CONTINUE_BUTTON]"));
    for (int i = 0; i < 50; ++i)
        screen->Update();
    EXPECT_EQ(Played(Kova::SOUND_ACHIEVEMENT), 2) << "each row sounds once";

    // The list was shown before the level's own award: continue opens that award.
    Tap(screen, screen->mContinueButton);
    EXPECT_EQ(Played(Kova::SOUND_TAP), 1);
    EXPECT_TRUE(OnScreen(screen));
    EXPECT_FALSE(screen->mShowAchievements);
    EXPECT_EQ(screen->GetAwardContent().mTitle, L"[GOT_SHOVEL]");
    EXPECT_TRUE(Shown(screen->mStartButton));
    EXPECT_TRUE(Shown(screen->mMenuButton));
    EXPECT_FALSE(Shown(screen->mContinueButton));
}

TEST_F(AwardScreenTest, OnlyALongListScrollsAndNothingNewShowsTheAwardAtOnce)
{
    // The profile has no earned achievement yet, so asking for the list has no effect and the
    // level's award comes up directly.
    AwardScreen* screen = Show(0, 6, 0, AWARD_FORLEVEL, true);
    EXPECT_FALSE(screen->mShowAchievements) << "no new achievement";
    EXPECT_TRUE(Shown(screen->mStartButton));

    Earn({1, 2, 3});
    screen = Show(0, 6, 0, AWARD_FORLEVEL, true);
    EXPECT_EQ(screen->mAchievementItems.size(), 3u);
    EXPECT_EQ(screen->mAchievementsScroll, nullptr);

    // The first three were marked as shown by the previous Show, so this list has four rows, not
    // seven. Three rows still fit without scrolling, and four do not.
    Earn({10, 11, 12, 13});
    screen = Show(0, 6, 0, AWARD_FORLEVEL, true);
    Kova::ScrollWidget* scroll = screen->mAchievementsScroll;
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->mParent, screen);
    EXPECT_EQ(Rect(scroll->GetRect()),
              Rect(Kova::TRect<int>(IAS(20), IAS(15), IAS(430), IAS(245))));
    // The gradient image may be missing, and its height then counts as zero, so the expected
    // content height below holds either way.
    const int gradient = Kova::IMAGE_ALMANAC_PLANTS_TOPGRADIENT
                             ? Kova::IMAGE_ALMANAC_PLANTS_TOPGRADIENT->GetHeight()
                             : 0;
    EXPECT_EQ(screen->mAchievementsContent->mHeight, 4 * IAS(76) + 2 * gradient);
    EXPECT_EQ(screen->mAchievementsContent->mWidth, IAS(410));
    // The list cannot be scrolled while a row is still rising.
    for (int i = 0; i < 60; ++i)
        screen->Update();
    // At the pace of 50 plus 100 per row, update 60 falls within the first rise.
    EXPECT_TRUE(scroll->mDisabled);
    // The fourth row ends at 50 + 4 x 100 = 450, and the loop brings the total to 460.
    for (int i = 0; i < 400; ++i)
        screen->Update();
    EXPECT_FALSE(scroll->mDisabled);
    EXPECT_TRUE(Shown(screen->mContinueButton));

    // A later showing does not keep the earlier list's scroll view.
    screen = Show(0, 7, 0, AWARD_FORLEVEL, false);
    EXPECT_EQ(screen->mAchievementsScroll, nullptr);
    // Reads the old scroll view after it has been detached, so this must come before the delete
    // list is processed.
    EXPECT_NE(scroll->mParent, screen);
    mApp->ProcessSafeDeleteList();
}

TEST_F(AwardScreenTest, TheStartButtonLeadsWhereTheSituationSays)
{
    // Where a press on the start button should end up. ALMANAC and SHOP open over the award
    // screen, while the others close it.
    enum Outcome { NEXT_LEVEL, ALMANAC, SHOP, ZEN_TUTORIAL, CREDITS, MAIN_MENU, QUICK_PLAY };
    struct Case {
        int mode, level, finished, lastAward, shopState;
        AwardType type;
        Outcome outcome;
        int intro; // the shop's introduction
    };
    // The shop is reached in two ways: by the level's own award, as at 25, 35 and 42, or by a shop
    // state of 1. With that state, level 12 gives introduction 301 and level 31 gives 305. The
    // same state and level on a finished adventure leads straight to the next level.
    const Case cases[] = {
        {0, 2, 0, 0, 0, AWARD_FORLEVEL, NEXT_LEVEL, 0},
        {0, 15, 0, 0, 0, AWARD_FORLEVEL, ALMANAC, 0},
        {0, 25, 0, 24, 0, AWARD_FORLEVEL, SHOP, 301},
        {0, 25, 0, 1, 0, AWARD_FORLEVEL, SHOP, 2100},
        {0, 35, 0, 0, 0, AWARD_FORLEVEL, SHOP, 601},
        {0, 42, 0, 0, 0, AWARD_FORLEVEL, SHOP, 3100},
        {0, 45, 0, 0, 0, AWARD_FORLEVEL, ZEN_TUTORIAL, 0},
        {0, 12, 0, 0, 1, AWARD_FORLEVEL, SHOP, 301},
        {0, 31, 0, 0, 1, AWARD_FORLEVEL, SHOP, 305},
        {0, 31, 1, 0, 1, AWARD_FORLEVEL, NEXT_LEVEL, 0},
        {0, 1, 1, 0, 0, AWARD_CREDITS_ZOMBIENOTE, CREDITS, 0},
        {0, 8, 0, 0, 0, AWARD_HELP_ZOMBIENOTE, MAIN_MENU, 0},
        {51, 30, 1, 0, 0, AWARD_FORLEVEL, QUICK_PLAY, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << c.mode << " level " << c.level << " type " << c.type);
        mProfile.mLevelAwardCoinType = c.lastAward;
        mProfile.mShopIntroState = c.shopState;
        // Each row gets a fresh garden tied to the app by hand, so a tutorial flag set by one row
        // is not seen by the next.
        mApp->mZenGarden = new ZenGarden;
        mApp->mZenGarden->mApp = mApp.get();
        AwardScreen* screen = Show(c.mode, c.level, c.finished, c.type);
        // The credits note hides the start button, so a tap would be ignored. The handler is
        // called directly instead, which skips the press and therefore its sound.
        if (c.type == AWARD_CREDITS_ZOMBIENOTE)
            screen->ButtonDepress(AwardScreen::AWARD_BUTTON_START);
        else
            Tap(screen, screen->mStartButton);
        EXPECT_EQ(Played(Kova::SOUND_TAP), c.type == AWARD_CREDITS_ZOMBIENOTE ? 0 : 1);
        const bool stays = c.outcome == ALMANAC || c.outcome == SHOP;
        EXPECT_EQ(OnScreen(screen), stays);
        switch (c.outcome) {
        case NEXT_LEVEL:
            ASSERT_NE(mApp->mBoard, nullptr);
            EXPECT_EQ(mApp->mGameMode, GAMEMODE_ADVENTURE);
            EXPECT_EQ(mApp->mGameScene, SCENE_LEVEL_INTRO);
            break;
        case ALMANAC:
            EXPECT_NE(mApp->GetDialog(DIALOG_ALMANAC), nullptr);
            break;
        case SHOP: {
            auto* store = static_cast<StoreScreen*>(mApp->GetDialog(DIALOG_STORE));
            ASSERT_NE(store, nullptr);
            // The award screen is the shop's listener, which is how leaving the shop gets back to
            // it through BackFromStore.
            EXPECT_EQ(store->mStoreListener, screen);
            EXPECT_EQ(store->mStartDialog, c.intro);
            // The mini-games' introduction starts the shop on the pack page.
            EXPECT_EQ(store->mTutorialState == StoreScreen::STORE_TUTORIAL_PACK,
                      c.intro == 301 || c.intro == 305);
            // Only the present, award 24, moves the introduction state, from 0 to 1. The bacon row
            // also opens the shop but leaves the state at 0.
            EXPECT_EQ(mProfile.mShopIntroState, c.lastAward == 24 ? 1 : c.shopState);
            // While the shop is open the start button does nothing.
            screen->StartButtonPressed();
            // The same pointer shows that no second shop has replaced the first.
            EXPECT_EQ(mApp->GetDialog(DIALOG_STORE), store);
            break;
        }
        case ZEN_TUTORIAL:
            EXPECT_EQ(mApp->mGameMode, GAMEMODE_CHALLENGE_ZEN_GARDEN);
            EXPECT_TRUE(mApp->mZenGarden->mIsTutorial);
            break;
        case CREDITS:
            EXPECT_NE(mApp->mCreditScreen, nullptr);
            break;
        case MAIN_MENU:
        case QUICK_PLAY:
            ASSERT_NE(mApp->mGameSelector, nullptr);
            // One comparison serves both outcomes: after a quick play level the selector must
            // stand at the quick play position, and for the main menu it must not.
            EXPECT_EQ(mApp->mGameSelector->mX == -Kova::QUICKPLAY_ORIGIN_X,
                      c.outcome == QUICK_PLAY);
            break;
        }
        // The row may have opened the shop, the almanac or neither, so the whole range of ids is
        // closed without asking which.
        for (int id = 0; id < 62; ++id)
            mApp->KillDialog(id);
        mApp->KillAwardScreen();
        mApp->KillCreditScreen();
        mApp->KillBoard();
        mApp->KillGameSelector();
        // What was closed is released while the garden still exists. The garden is deleted after
        // that and its pointer cleared, so no dangling pointer is left in the app.
        mApp->ProcessSafeDeleteList();
        delete mApp->mZenGarden;
        mApp->mZenGarden = nullptr;
        // Played counts from the start of the recording, and without this the second row would
        // already see two taps.
        mSounds->mSamples.clear();
    }
}

TEST_F(AwardScreenTest, TheMenuButtonLeadsToTheMainMenuAndHiddenButtonsTakeNoTaps)
{
    AwardScreen* screen = Show(0, 2, 0, AWARD_FORLEVEL);
    // Level 2 of a first adventure has no menu button, so the tap lands where the button would be
    // and must neither close the screen nor make a sound.
    ASSERT_FALSE(Shown(screen->mMenuButton));
    Tap(screen, screen->mMenuButton);
    EXPECT_TRUE(OnScreen(screen));
    EXPECT_EQ(Played(Kova::SOUND_TAP), 0);

    screen = Show(0, 6, 0, AWARD_FORLEVEL);
    // Only a single tap counts.
    mApp->mWidgetManager->mLastMouseX = screen->mMenuButton->mX + 2;
    mApp->mWidgetManager->mLastMouseY = screen->mMenuButton->mY + 2;
    // Same place and same button as a valid tap, differing only in the click count of 2, so a
    // closed screen could have no other cause.
    screen->MouseDown(mApp->mWidgetManager->mLastMouseX, mApp->mWidgetManager->mLastMouseY, 2);
    screen->MouseUp(mApp->mWidgetManager->mLastMouseX, mApp->mWidgetManager->mLastMouseY, 2);
    EXPECT_TRUE(OnScreen(screen));
    Tap(screen, screen->mMenuButton);
    EXPECT_FALSE(OnScreen(screen));
    EXPECT_EQ(mApp->mGameScene, SCENE_MENU);
    EXPECT_NE(mApp->mGameSelector, nullptr);
}

TEST_F(AwardScreenTest, ContinueAfterTheAchievementsLeadsOn)
{
    // Opened from the menu: back to the menu.
    Earn({3});
    AwardScreen* screen = Show(0, 8, 1, AWARD_ACHIEVEMENTS, true, true);
    // The handler is called directly, so the test need not wait for the row to rise and the button
    // to appear.
    screen->AchievementsContinuePressed();
    EXPECT_FALSE(OnScreen(screen));
    EXPECT_NE(mApp->mGameSelector, nullptr);
    mApp->KillGameSelector();

    // Achievements alone after an adventure level of a later run: the next level.
    Earn({4});
    screen = Show(0, 8, 1, AWARD_ACHIEVEMENTS, true);
    screen->AchievementsContinuePressed();
    EXPECT_FALSE(OnScreen(screen));
    ASSERT_NE(mApp->mBoard, nullptr);
    EXPECT_EQ(mApp->mGameScene, SCENE_LEVEL_INTRO);
    mApp->KillBoard();

    // A puzzle won for the first time with achievements: its trophy follows.
    Earn({6});
    // A record of 1 stands for the first win of this puzzle.
    mProfile.mChallengeRecords[TurvApp::GetChallengeIndex(static_cast<GameMode>(51))] = 1;
    screen = Show(51, 8, 1, AWARD_FORLEVEL, true);
    ASSERT_TRUE(screen->mShowAchievements);
    screen->AchievementsContinuePressed();
    EXPECT_TRUE(OnScreen(screen));
    EXPECT_FALSE(screen->mShowAchievements);
    EXPECT_EQ(screen->GetAwardContent().mTitle, L"[GOT_TROPHY]");
    mApp->KillAwardScreen();

    // A first-time player with the shop's introduction pending goes to the shop first.
    Earn({8});
    mProfile.mShopIntroState = 1;
    screen = Show(0, 27, 0, AWARD_FORLEVEL, true);
    screen->AchievementsContinuePressed();
    EXPECT_TRUE(OnScreen(screen));
    auto* store = static_cast<StoreScreen*>(mApp->GetDialog(DIALOG_STORE));
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->mStartDialog, 305);
    // Leaving the shop marks its introduction seen and starts the next level.
    screen->BackFromStore();
    EXPECT_EQ(mApp->GetDialog(DIALOG_STORE), nullptr);
    // State 1 on entry becomes 3, so the introduction is no longer pending for the next award.
    EXPECT_EQ(mProfile.mShopIntroState, 3);
    EXPECT_FALSE(OnScreen(screen));
    EXPECT_NE(mApp->mBoard, nullptr);
}

TEST_F(AwardScreenTest, AfterTheLastLevelTheAchievementsComeBeforeTheCreditsNote)
{
    Earn({9});
    AwardScreen* screen = Show(0, 1, 1, AWARD_CREDITS_ZOMBIENOTE, true);
    ASSERT_TRUE(screen->mShowAchievements);
    ASSERT_NE(screen->mCreditsButton, nullptr);
    // The button is created with the screen but kept hidden and disabled until the achievements
    // are done.
    EXPECT_TRUE(screen->mCreditsButton->mNoDraw);
    EXPECT_TRUE(screen->mCreditsButton->mDisabled);
    EXPECT_EQ(screen->mCreditsButton->mParent, screen);
    EXPECT_EQ(Rect(screen->mCreditsButton->GetRect()), Rect(Kova::AwardScreen_CreditsButton));
    EXPECT_EQ(screen->mCreditsButton->mLabel, Text(L"[ROLL_CREDITS]"));

    // Earned while the list is open, so a second gathering would have something to find. It has to
    // stay unshown for a later screen.
    Earn({11});
    screen->AchievementsContinuePressed();
    EXPECT_TRUE(OnScreen(screen));
    EXPECT_EQ(screen->mAwardType, AWARD_CREDITS_ZOMBIENOTE);
    EXPECT_FALSE(screen->mShowAchievements) << "achievements are not gathered again";
    EXPECT_FALSE(mProfile.mAchievementShown[11]);
    EXPECT_FALSE(screen->mCreditsButton->mNoDraw);
    EXPECT_FALSE(screen->mCreditsButton->mDisabled);
    // The flag that prevents a second gathering is used up by this one reopening, so it does not
    // affect later screens.
    EXPECT_FALSE(screen->mAchievementsAlreadyShown);
    // The sound belongs to the press, not to the release that carries out the action.
    screen->ButtonPress(AwardScreen::AWARD_BUTTON_START);
    EXPECT_EQ(Played(Kova::SOUND_TAP), 1);
}

TEST_F(AwardScreenTest, BackFromTheAlmanacStartsTheNextLevel)
{
    AwardScreen* screen = Show(0, 15, 0, AWARD_FORLEVEL);
    Tap(screen, screen->mStartButton);
    ASSERT_NE(mApp->GetDialog(DIALOG_ALMANAC), nullptr);
    mApp->KillAlmanacDialog();
    screen->BackFromAlmanac();
    EXPECT_FALSE(OnScreen(screen));
    ASSERT_NE(mApp->mBoard, nullptr);
    // The board takes the profile's level as it stands, since 15 already is the next level.
    EXPECT_EQ(mApp->mBoard->mLevel, 15);
}

TEST_F(AwardScreenTest, TheFadeCountsDownOnlyWhileNoDialogIsOpen)
{
    AwardScreen* screen = Show(0, 6, 0, AWARD_FORLEVEL);
    for (int i = 0; i < 30; ++i)
        screen->Update();
    // One count per update: 180 - 30 = 150.
    EXPECT_EQ(screen->mFadeInCounter, 150);
    mApp->DoAlmanacDialog(SEED_NONE, ZOMBIE_NONE, nullptr);
    for (int i = 0; i < 30; ++i)
        screen->Update();
    EXPECT_EQ(screen->mFadeInCounter, 150);
    mApp->KillAlmanacDialog();
    // More updates than the 150 counts left, which shows that the counter stops at zero and does
    // not go negative.
    for (int i = 0; i < 200; ++i)
        screen->Update();
    EXPECT_EQ(screen->mFadeInCounter, 0);
}

} // namespace
