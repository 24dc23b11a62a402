// The quick-play page and its strip: the entries of each area, the lift and drop around a
// refill, the return after a level, touches, the purchase of a pack and its fan-out.
#include <gtest/gtest.h>

#include <vector>

#include "game/app/DialogIds.h"
#include "game/menus/StoreItemPack.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using QuickPlay = MenuFixture;

// The strip's modes from left to right. A value of -1 is the locked frame of a pack that is not
// bought.
std::vector<int> Modes(const Kova::QuickPlayWidget* strip)
{
    std::vector<int> modes;
    for (const Kova::QuickPlayWidgetLevel& entry : strip->mLevels)
        modes.push_back(entry.mMode);
    return modes;
}

// The menu on the quick-play page with that area's strip filled and lowered.
GameSelector* OnArea(QuickPlay& t, GameSelector* menu, int page, int area)
{
    menu->SetupQuickPlayArea(page, area);
    // Waits for the page change as well as the strip, because the refill is held back while the
    // page moves. The limit of 400 steps turns a strip that does not come to rest into a failed
    // check and not an endless loop.
    for (int i = 0; i < 400 && (menu->InTransition() || menu->mStripCounter > 0); ++i)
        menu->Update();
    (void)t;
    return menu;
}

TEST_F(QuickPlay, EachAreaFillsTheStripWithItsLevels)
{
    // Areas 11 to 15 show four levels out of ten: area 11 + n has 10n + 1, 3, 6 and 8, so area 13
    // gives 21, 23, 26 and 28. Area 16 gathers the multiples of five up to 50.
    const struct {
        int area;
        std::vector<int> modes;
        bool challenge;
    } cases[] = {
        {11, {1, 3, 6, 8}, false},
        {12, {11, 13, 16, 18}, false},
        {13, {21, 23, 26, 28}, false},
        {14, {31, 33, 36, 38}, false},
        {15, {41, 43, 46, 48}, false},
        {16, {5, 10, 15, 20, 25, 30, 35, 40, 45, 50}, false},
        // No pack bought: one locked frame per pack.
        {17, {-1, -1, -1}, true},
    };
    // Level 1, shop state 3 and one finished adventure: the same profile serves the other tests of
    // this page.
    GameSelector* menu = Show(1, 3, 1);
    Settle(menu);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.area);
        // Area 17, the mini-games, belongs to page 4; the level areas belong to page 7.
        OnArea(*this, menu, c.area == 17 ? 4 : 7, c.area);
        EXPECT_EQ(menu->mCurrentScene, Kova::MENUSCENE_QUICKPLAY);
        EXPECT_EQ(Modes(menu->mQuickPlayWidget), c.modes);
        EXPECT_EQ(menu->mQuickPlayWidget->mChallengeEntries, c.challenge);
        EXPECT_EQ(menu->mQuickPlayScrollView->mY, 10);
        // Button 8 is pressed and its movement run out, so that no slide or strip motion of one
        // area is carried into the next case.
        menu->ButtonDepress(8);
        Settle(menu);
    }
    // A bought pack shows its mini-games instead of its frame.
    mProfile.mPurchases[30] = 1;
    OnArea(*this, menu, 4, 17);
    // The middle one of three frames gives way to its three modes, which makes five entries; the
    // packs on either side stay locked.
    EXPECT_EQ(Modes(menu->mQuickPlayWidget), (std::vector<int>{-1, 23, 19, 27, -1}));
}

TEST_F(QuickPlay, AreaButtonsOfEachPage)
{
    GameSelector* menu = Show(1, 3, 1);
    Settle(menu);
    // The area placeholders never take a touch, not even before an area is first set up.
    for (int id = 17; id <= 19; ++id)
        EXPECT_TRUE(menu->Button(id)->mDisabled) << id;
    OnArea(*this, menu, 7, 11);
    for (int id = 11; id <= 16; ++id)
        EXPECT_TRUE(menu->Button(id)->mVisible) << id;
    for (int id = 17; id <= 19; ++id)
        EXPECT_TRUE(menu->Button(id)->mDisabled) << id;
    // The selected area shows lit; another area swaps the lit picture over.
    const Kova::ButtonStyle* rows = menu->mStyle->mButtonStyles;
    EXPECT_EQ(menu->Button(11)->mButtonImage, rows[11].mDownImage);
    menu->ButtonDepress(12);
    // The press changes the area and the pictures at once, before any Update; the strip's refill
    // comes later.
    EXPECT_EQ(menu->mQuickPlayArea, 12);
    EXPECT_EQ(menu->Button(11)->mButtonImage, rows[11].mImage);
    EXPECT_EQ(menu->Button(12)->mButtonImage, rows[12].mDownImage);
    EXPECT_TRUE(menu->mStripRetracted);
    // The selected button again changes nothing.
    Settle(menu);
    // The counter has run down to 0 by now, so a press that started another lift would show in it.
    menu->ButtonDepress(12);
    EXPECT_EQ(menu->mStripCounter, 0);
    EXPECT_EQ(menu->Button(12)->mButtonImage, rows[12].mDownImage);

    menu->ButtonDepress(8);
    Settle(menu);
    OnArea(*this, menu, 4, 17);
    for (int id = 11; id <= 16; ++id)
        EXPECT_FALSE(menu->Button(id)->mVisible) << id;
}

TEST_F(QuickPlay, TheStripLiftsRefillsAndDrops)
{
    GameSelector* menu = Show(1, 3, 1);
    Settle(menu);
    OnArea(*this, menu, 7, 11);
    Kova::ScrollWidget* view = menu->mQuickPlayScrollView;
    menu->ButtonDepress(13);
    // The counter is set to the length of the lift. The drop takes as many steps again, which is
    // why the loop below runs twice kStripSteps.
    ASSERT_EQ(menu->mStripCounter, GameSelector::kStripSteps);
    std::vector<int> ys;
    for (int i = 0; i < 2 * GameSelector::kStripSteps; ++i) {
        menu->Update();
        ys.push_back(view->mY);
    }
    // Up off the screen, refilled at the top, and down to its place.
    EXPECT_LT(ys[GameSelector::kStripSteps - 2], 0);
    EXPECT_EQ(Modes(menu->mQuickPlayWidget), (std::vector<int>{21, 23, 26, 28}));
    EXPECT_EQ(ys.back(), 10);
    EXPECT_EQ(menu->mStripCounter, 0);
}

// A refill during a page change has to wait, even when the strip's own lift is already over.
TEST_F(QuickPlay, TheRefillWaitsForAPageChange)
{
    GameSelector* menu = Show(1, 3, 1);
    Settle(menu);
    menu->SetupQuickPlayArea(7, 11);
    ASSERT_TRUE(menu->InTransition());
    // Two steps more than the lift takes, yet still fewer than the page change.
    for (int i = 0; i < GameSelector::kStripSteps + 2; ++i)
        menu->Update();
    EXPECT_TRUE(menu->InTransition());
    EXPECT_TRUE(menu->mQuickPlayWidget->mLevels.empty());
    // The counter holds at 1, one step short of the refill, and goes on once the page has arrived.
    EXPECT_EQ(menu->mStripCounter, 1);
    Settle(menu);
    EXPECT_EQ(Modes(menu->mQuickPlayWidget), (std::vector<int>{1, 3, 6, 8}));
}

TEST_F(QuickPlay, ReturningFromALevelLandsOnItsArea)
{
    // The area follows from the level: 13 lies in 11 to 20 and gives area 12, while 25 is a
    // multiple of five and gives 16, not 13. Level 2 has no entry of its own on the strip but
    // still leads to area 11.
    const struct {
        int mode;
        int area;
        std::vector<int> modes;
    } cases[] = {
        {QuickPlayMode(13), 12, {11, 13, 16, 18}},
        {QuickPlayMode(25), 16, {5, 10, 15, 20, 25, 30, 35, 40, 45, 50}},
        {QuickPlayMode(2), 11, {1, 3, 6, 8}},
        {GAMEMODE_CHALLENGE_FISHGRAVE, 17, {-1, -1, -1}},
    };
    mProfile.mFinishedAdventure = 1;
    mProfile.mShopIntroState = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // The mode must be set before the menu is shown, since the area to return to is taken from
        // it.
        mApp->mGameMode = GameMode(c.mode);
        mApp->ShowGameSelectorQuickPlay(true);
        GameSelector* menu = mApp->mGameSelector;
        ASSERT_NE(menu, nullptr);
        // Checked before any Update: the menu stands on the quick-play page from the start and
        // does not slide there.
        EXPECT_EQ(menu->mX, -Kova::QUICKPLAY_ORIGIN_X);
        EXPECT_EQ(menu->mFlashCounter, GameSelector::kFlashSteps);
        EXPECT_EQ(menu->mQuickPlayArea, c.area);
        Settle(menu);
        EXPECT_EQ(Modes(menu->mQuickPlayWidget), c.modes);
        // Taking the menu down and emptying the delete list makes the next case start from a menu
        // of its own.
        mApp->KillGameSelector();
        mApp->ProcessSafeDeleteList();
    }
}

TEST_F(QuickPlay, TouchesPickTheFrameUnderTheFinger)
{
    struct Listener : Kova::QuickPlayWidgetListener {
        void QuickPlayStageSelected(int mode, bool challenge) override
        {
            mMode = mode;
            mChallenge = challenge;
        }
        int mMode = 0;
        // Starts as true, the opposite of what is expected, so that a touch which reports nothing
        // fails the check.
        bool mChallenge = true;
    } listener;
    Kova::QuickPlayWidget strip(mApp.get(), &listener);
    for (int level : {1, 3, 6, 8})
        strip.AddLevel(level);
    const int fw = Kova::QuickPlayWidget::FrameWidth();
    // The frame is x divided by the frame width, held to the strip's ends: 2.5 widths give index 2
    // and so level 6, while -50 and 100 widths give the first and last level.
    const struct {
        int x;
        int mode;
    } cases[] = {{-50, 1}, {0, 1}, {fw, 3}, {2 * fw + fw / 2, 6}, {100 * fw, 8}};
    for (const auto& c : cases) {
        strip.MouseUp(c.x, 5, 1);
        EXPECT_EQ(listener.mMode, c.mode) << c.x;
        EXPECT_FALSE(listener.mChallenge);
    }
    // Not while an entry slides or a lock opens, nor on an empty strip.
    listener.mMode = 0;
    // The third entry slides while the touch falls on the first: one moving entry blocks the whole
    // strip.
    strip.mLevels[2].mSlideCounter = 3;
    strip.MouseUp(0, 5, 1);
    strip.mLevels[2].mSlideCounter = 0;
    strip.mUnlockState = 1;
    strip.MouseUp(0, 5, 1);
    strip.mUnlockState = 0;
    strip.Clear();
    strip.MouseUp(0, 5, 1);
    EXPECT_EQ(listener.mMode, 0);
}

TEST_F(QuickPlay, ALockedPackAsksToBeBought)
{
    GameSelector* menu = Show(1, 3, 1);
    Settle(menu);
    OnArea(*this, menu, 4, 17);
    Kova::QuickPlayWidget* strip = menu->mQuickPlayWidget;
    const int fw = Kova::QuickPlayWidget::FrameWidth();
    // Without the coins: the cannot-afford dialog only.
    strip->MouseUp(fw, 5, 1);
    EXPECT_TRUE(Open(25));
    EXPECT_FALSE(Open(59));
    EXPECT_EQ(mApp->mGameSelector, menu);
    mApp->KillDialog(DIALOG_NOT_ENOUGH_MONEY);
    mProfile.mCoins = 99999;
    strip->MouseUp(fw, 5, 1);
    EXPECT_TRUE(Open(59));
    // A mini-game of an unbought pack counts as locked too.
    int price = 0;
    // The price comes back through the pointer: the pack's price while the entry is locked, 0 once
    // it is bought.
    EXPECT_TRUE(strip->IsEntryLocked(
        Kova::QuickPlayWidgetLevel(0, GAMEMODE_CHALLENGE_FISHGRAVE, nullptr, false), &price));
    EXPECT_EQ(price, GetStoreItemPack(StoreItem(30))->mPrice);
    mProfile.mPurchases[30] = 1;
    EXPECT_FALSE(strip->IsEntryLocked(
        Kova::QuickPlayWidgetLevel(0, GAMEMODE_CHALLENGE_FISHGRAVE, nullptr, false), &price));
    EXPECT_EQ(price, 0);
}

TEST_F(QuickPlay, ABoughtPackUnlocksAndFansOut)
{
    GameSelector* menu = Show(1, 3, 1);
    Settle(menu);
    OnArea(*this, menu, 4, 17);
    Kova::QuickPlayWidget* strip = menu->mQuickPlayWidget;
    const StoreItemPack* pack = GetStoreItemPack(StoreItem(30));
    strip->UnlockStoreItem(pack);
    // Unlocking looks up the pack's frame: store item 30 is at index 1.
    EXPECT_EQ(strip->mUnlockEntry, 1);
    mProfile.mPurchases[30] = 1;
    // 100 steps of shaking, 50 with the lock open, then the pack opens.
    for (int i = 0; i < 99; ++i)
        strip->UpdateLock();
    EXPECT_EQ(strip->mUnlockState, 1);
    strip->UpdateLock();
    EXPECT_EQ(strip->mUnlockState, 2);
    for (int i = 0; i < 50; ++i)
        strip->UpdateLock();
    EXPECT_EQ(strip->mUnlockState, 0);
    EXPECT_EQ(strip->mUnlockEntry, -1);
    EXPECT_EQ(Modes(strip), (std::vector<int>{-1, 23, 19, 27, -1}));
    const int fw = Kova::QuickPlayWidget::FrameWidth();
    std::vector<int> indices, offsets, slides, fades;
    for (const Kova::QuickPlayWidgetLevel& e : strip->mLevels) {
        indices.push_back(e.mIndex);
        offsets.push_back(e.mSlideOffset);
        slides.push_back(e.mSlideCounter);
        fades.push_back(e.mFadeCounter);
        EXPECT_FALSE(e.mNew);
    }
    // The entries are numbered anew after the insertion, so index times frame width is again the
    // place where a frame comes to rest.
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 3, 4}));
    // The new frames start stacked on the pack's, the old one to its right on the next frame.
    EXPECT_EQ(offsets, (std::vector<int>{0, 0, -fw, -2 * fw, -2 * fw}));
    // Index 1 is already in its place and has no slide. The three new frames fade in; the old last
    // frame slides without fading.
    EXPECT_EQ(slides, (std::vector<int>{0, 0, 45, 45, 45}));
    EXPECT_EQ(fades, (std::vector<int>{0, 90, 90, 90, 0}));
    // The strip takes its full width at once, not when the slides end.
    EXPECT_EQ(strip->mWidth, 5 * fw);

    // A one-mode pack is replaced in place.
    for (int i = 0; i < 100; ++i)
        strip->UpdateMovingItems();
    mProfile.mPurchases[29] = 1;
    strip->AddGameModesFromItem(0);
    EXPECT_EQ(Modes(strip), (std::vector<int>{16, 23, 19, 27, -1}));
    for (const Kova::QuickPlayWidgetLevel& e : strip->mLevels) {
        EXPECT_EQ(e.mSlideCounter, 0);
        EXPECT_EQ(e.mFadeCounter, 0);
    }
}

TEST(QuickPlayName, LongNamesBreakNearTheMiddle)
{
    // Names of up to 17 characters stay whole. From 18 on the space nearest the middle is the
    // break and belongs to neither half: "It's Raining Seeds" has its middle at 9 and spaces at 4
    // and 12, so it breaks at 12. Without a space the name stays whole.
    const struct {
        const wchar_t* name;
        const wchar_t* first;
        const wchar_t* second;
    } cases[] = {
        {L"Short name", L"Short name", L""},
        {L"Seventeen letters", L"Seventeen letters", L""},
        {L"It's Raining Seeds", L"It's Raining", L"Seeds"},
        {L"Column Like You See Em", L"Column Like", L"You See Em"},
        {L"Eighteencharacters", L"Eighteencharacters", L""},
        {L"Ab cdefghijklmnopqrstu", L"Ab", L"cdefghijklmnopqrstu"},
    };
    for (const auto& c : cases) {
        KovaString first, second;
        Kova::SplitQuickPlayName(c.name, first, second);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
    }
}

TEST(QuickPlayThumbnails, Level18HasItsDancerAndBackupsOneMirrored)
{
    const Kova::ZombieThumb* group = Kova::ZombieThumbTab[18];
    EXPECT_EQ(group[0].mType, 8);
    EXPECT_EQ(group[1].mType, 9);
    EXPECT_GT(group[1].mX, 0);
    EXPECT_EQ(group[2].mType, 9);
    EXPECT_LT(group[2].mX, 0);
    // A type of -1 ends a group, so an empty group has it in its first place; the count below
    // relies on that.
    EXPECT_EQ(group[3].mType, -1);
    int filled = 0;
    for (const auto& g : Kova::ZombieThumbTab)
        filled += g[0].mType != -1;
    EXPECT_EQ(filled, 22);
}

} // namespace
