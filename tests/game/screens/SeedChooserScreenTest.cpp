// The seed chooser: packet flights between grid and bank, the start button, the start warnings
// and their answers, the hand-over of the bank to the level intro, Rezuv Zedu's locked picks, the
// seeds that may not or should not be picked, the grid's rows and taps, and the dozi look.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "framework/graphics/Image.h"
#include "framework/widgets/ButtonWidget.h"
#include "framework/widgets/Dialog.h"
#include "game/app/DialogIds.h"
#include "game/app/TypingCheck.h"
#include "game/effects/ZelStringFile.h"
#include "game/menus/StoreScreen.h"
#include "game/objects/Plant.h"
#include "game/objects/SeedBank.h"
#include "game/res/Resources.h"
#include "game/screens/CutScene.h"
#include "game/screens/SeedChooserScreen.h"
#include "tests/game/board/BoardFixture.h"
#include "tests/game/res/ResourceGlobals.h"
#include "tests/game/screens/SeedChooserFixture.h"

namespace {

constexpr int kQuickPlayDay = 72;

class SeedChooserTest : public BoardFixture {
protected:
    // A derived destructor runs before its base's, so dialogs a test left open are closed while
    // the BoardFixture part and its mApp still exist.
    ~SeedChooserTest() override
    {
        for (int id = 0; id < 62; ++id)
            mApp->KillDialog(id);
        // Emptying the delete list comes last, so that it also covers whatever the loop above put
        // there.
        mApp->ProcessSafeDeleteList();
    }

    // A level's intro up to the open chooser, as a new game starts it.
    SeedChooserScreen* Open(int mode, int level, int finished = 0)
    {
        // SetUp builds the board first, because OpenSeedChooser drives that board's cutscene. A
        // test that opens a second level must go on with the newly returned pointer, as the tests
        // below do.
        return OpenSeedChooser(mApp.get(), SetUp(mode, level, finished));
    }

    void Steps(SeedChooserScreen* chooser, int n)
    {
        for (int i = 0; i < n; ++i)
            chooser->Update();
    }

    void Pick(SeedChooserScreen* chooser, std::initializer_list<int> seeds)
    {
        // The seeds are selected with no step in between, so several packets are in flight
        // together. The order of the list becomes the order of the bank slots.
        for (int seed : seeds)
            chooser->SeedSelected(SeedType(seed));
        // A flight into the bank takes 25 steps, so all the packets have landed when this returns.
        Steps(chooser, 25);
    }

    // The warning box's index, or -1 when the chooser closed without one.
    int PressStart(SeedChooserScreen* chooser)
    {
        // A box left from an earlier press is removed first, so one found below must come from
        // this press.
        mApp->KillDialog(DIALOG_REPICK_WARNING);
        chooser->OnStartButton();
        if (mApp->GetDialog(DIALOG_REPICK_WARNING))
            return chooser->mPendingWarning;
        // A result of -2 means that neither a box appeared nor the chooser closed. No test expects
        // it, so a press that does nothing fails instead of passing as -1.
        return mApp->mBoard->mCutScene->mSeedChooserOpen ? -2 : -1;
    }
};

TEST_F(SeedChooserTest, PacketsFlyIntoTheNextSlotAndBackAndLightTheStartButtonWhenFull)
{
    SeedChooserScreen* chooser = Open(GAMEMODE_ADVENTURE, 11);
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(mApp->mBoard->mCutScene->mSeedChooserOpen);
    EXPECT_TRUE(chooser->mMouseVisible);
    // The six slots are the basis of the counts below: one sunflower, four more seeds and a last
    // one fill the bank exactly.
    ASSERT_EQ(mApp->mBoard->mSeedBank->mNumPackets, 6);
    const ChosenSeed* seeds = chooser->mChosenSeeds;

    chooser->SeedSelected(SEED_SUNFLOWER);
    EXPECT_EQ(seeds[SEED_SUNFLOWER].mState, SEED_FLYING_TO_BANK);
    EXPECT_EQ(chooser->mSeedsInBank, 1);
    // One step short of the flight time: after 24 steps the packet must still be flying, and the
    // 25th lands it.
    Steps(chooser, 24);
    EXPECT_EQ(seeds[SEED_SUNFLOWER].mState, SEED_FLYING_TO_BANK);
    Steps(chooser, 1);
    EXPECT_EQ(seeds[SEED_SUNFLOWER].mState, SEED_IN_BANK);
    EXPECT_EQ(seeds[SEED_SUNFLOWER].mX, 0);
    EXPECT_EQ(seeds[SEED_SUNFLOWER].mY, mApp->mBoard->GetSeedPacketPositionY(0));
    EXPECT_EQ(chooser->mSeedsInFlight, 0);

    // With the sunflower in slot 0 these take slots 1 to 4. Five of six slots are full, so the
    // start button stays off until seed 8 takes slot 5.
    Pick(chooser, {0, 2, 3, 4});
    EXPECT_TRUE(chooser->mStartButton->mDisabled);
    Pick(chooser, {8});
    EXPECT_FALSE(chooser->mStartButton->mDisabled);
    // A full bank takes nothing more.
    chooser->SeedSelected(SEED_SNOW_PEA);
    EXPECT_EQ(seeds[SEED_SNOW_PEA].mState, SEED_IN_CHOOSER);

    // The packet of slot 1 goes home in 25 steps; the four after it move up in 15.
    chooser->MouseDown(seeds[0].mX + 5, seeds[0].mY + 5 + 43 * 0, 1);
    EXPECT_EQ(seeds[0].mState, SEED_FLYING_TO_CHOOSER);
    EXPECT_EQ(seeds[0].mFlightEndTime - seeds[0].mFlightStartTime, 25);
    EXPECT_EQ(seeds[2].mFlightEndTime - seeds[2].mFlightStartTime, 15);
    // The bank index changes as soon as the gap opens, not when the packet arrives: seed 2 already
    // counts as slot 1 while it is still moving up from slot 2.
    EXPECT_EQ(seeds[2].mBankIndex, 1);
    EXPECT_EQ(seeds[SEED_SUNFLOWER].mState, SEED_IN_BANK); // slot 0 stays
    EXPECT_TRUE(chooser->mStartButton->mDisabled);
    Steps(chooser, 15);
    EXPECT_EQ(seeds[8].mState, SEED_IN_BANK);
    // Seed 8 sat in slot 5 and has moved up by one, so it now rests at the height of slot 4.
    EXPECT_EQ(seeds[8].mY, mApp->mBoard->GetSeedPacketPositionY(4));
    EXPECT_EQ(seeds[0].mState, SEED_FLYING_TO_CHOOSER);
    // 15 and 10 steps make up the 25 of the flight home, which outlasts the moves inside the bank.
    Steps(chooser, 10);
    EXPECT_EQ(seeds[0].mState, SEED_IN_CHOOSER);
    // Seed 2 has followed seed 0 into slot 1. Five packets remain in slots 0 to 4, so slot 5 is
    // empty and gives SEED_NONE.
    EXPECT_EQ(chooser->FindSeedInBank(1), 2);
    EXPECT_EQ(chooser->FindSeedInBank(5), SEED_NONE);

    // A tap anywhere lands every packet in flight first.
    chooser->SeedSelected(SEED_SNOW_PEA);
    // No step runs between the pick and this tap, so only the tap itself can have landed the
    // packet.
    chooser->MouseDown(470, 200, 1);
    EXPECT_EQ(seeds[SEED_SNOW_PEA].mState, SEED_IN_BANK);
    EXPECT_EQ(chooser->mSeedsInFlight, 0);
}

TEST_F(SeedChooserTest, StartChecksWarnInOrder)
{
    struct Case {
        int mode;
        int level;
        std::initializer_list<int> picks;
        int warning; // -1: the chooser closes
    };
    // Seed 1 is the sunflower and seed 8 the puff-shroom, so each row is defined by what it leaves
    // out. The same picks give different warnings by level: 0 to 5 give 1 at level 11, 4 at level
    // 21 and 5 at level 22.
    const Case cases[] = {
        {GAMEMODE_ADVENTURE, 11, {0, 1, 2, 3, 4, 5}, 1},  // no puff-shroom at level 11
        {GAMEMODE_ADVENTURE, 11, {0, 2, 3, 4, 5, 8}, 2},  // no sun at level 11
        {GAMEMODE_ADVENTURE, 11, {0, 1, 2, 3, 4, 8}, -1}, // nothing to warn about
        {GAMEMODE_ADVENTURE, 12, {0, 2, 3, 4, 5, 8}, 3},  // no sun elsewhere
        {GAMEMODE_ADVENTURE, 21, {0, 1, 2, 3, 4, 5}, 4},  // nothing for the water at 21
        {GAMEMODE_ADVENTURE, 22, {0, 1, 2, 3, 4, 5}, 5},  // nor on another pool level
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        SeedChooserScreen* chooser = Open(c.mode, c.level);
        Pick(chooser, c.picks);
        // A refused seed would leave the bank short, so the count is checked before the warning,
        // which should depend on the choice of seeds alone.
        ASSERT_EQ(chooser->mSeedsInBank, 6);
        EXPECT_EQ(PressStart(chooser), c.warning);
    }
}

TEST_F(SeedChooserTest, AnUpgradeWithoutItsBaseIsNamedInTheWarningExceptInSurvival)
{
    mProfile.mPurchases[0] = 1; // the gatling pea
    // This text holds both placeholders, so the box shows whether each was replaced by a plant's
    // name.
    gStringProperties.Set("SEED_CHOOSER_UPGRADE_WARNING", L"Add {UPGRADE_FROM} to {UPGRADE_TO}");
    SeedChooserScreen* chooser = Open(kQuickPlayDay, 1, 1);
    // The sunflower is in the bank to keep the sun warning away; what is missing is the repeater,
    // the gatling pea's base.
    Pick(chooser, {1, SEED_GATLING_PEA, 2, 3, 4, 5});
    EXPECT_EQ(PressStart(chooser), 10);
    const Kova::Dialog* box = mApp->GetDialog(DIALOG_REPICK_WARNING);
    ASSERT_NE(box, nullptr);
    for (SeedType named : {SEED_GATLING_PEA, SEED_REPEATER})
        EXPECT_NE(box->mLinesText.find(Plant::GetNameString(named, SEED_NONE)), KovaString::npos);
    // Searching for the shared start of both placeholders catches either one left unreplaced.
    EXPECT_EQ(box->mLinesText.find(L"{UPGRADE"), KovaString::npos);
    // gStringProperties is global and outlives this test, so the test's own wording must not stay
    // in it.
    gStringProperties.Set("SEED_CHOOSER_UPGRADE_WARNING", L"[SEED_CHOOSER_UPGRADE_WARNING]");

    chooser = Open(GAMEMODE_SURVIVAL_NORMAL_STAGE_1, 1, 1);
    Pick(chooser, {1, SEED_GATLING_PEA, 2, 3, 4, 5});
    EXPECT_EQ(PressStart(chooser), -1);
}

TEST_F(SeedChooserTest, YesStartsAtTheNextStepAndRepickKeepsTheWarning)
{
    SeedChooserScreen* chooser = Open(GAMEMODE_ADVENTURE, 12);
    Pick(chooser, {0, 2, 3, 4, 5, 8});
    ASSERT_EQ(PressStart(chooser), 3);
    // The box's buttons report the dialog's id plus an offset: 3000 for repick here and 2000 for
    // yes further down.
    mApp->ButtonDepress(3000 + DIALOG_REPICK_WARNING); // "[REPICK_BUTTON]"
    Steps(chooser, 1);
    EXPECT_TRUE(mApp->mBoard->mCutScene->mSeedChooserOpen);
    // Repicking changes neither the bank nor the check, so a second press must bring the same
    // warning again.
    EXPECT_EQ(PressStart(chooser), 3);

    // The answer only sets mDoStartButton. The chooser closes in its next Update, so the flag is
    // checked before the step and the closed state after it.
    mApp->ButtonDepress(2000 + DIALOG_REPICK_WARNING);
    EXPECT_TRUE(chooser->mDoStartButton);
    Steps(chooser, 1);
    EXPECT_FALSE(mApp->mBoard->mCutScene->mSeedChooserOpen);
    EXPECT_FALSE(chooser->mMouseVisible);
    const SeedBank* bank = mApp->mBoard->mSeedBank;
    // The packets are handed over in the order they were picked, slot by slot.
    const int expected[] = {0, 2, 3, 4, 5, 8};
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_EQ(bank->mSeedPackets[slot].mPacketType, expected[slot]) << slot;

    // The intro then pans back, lays out the mowers and starts play, which removes the chooser.
    for (int i = 0; i < 1000 && mApp->mGameScene == SCENE_LEVEL_INTRO; ++i)
        mApp->mBoard->mCutScene->Update(true);
    // The loop gives up after 1000 updates, so an intro that never ends fails here instead of
    // hanging the test.
    EXPECT_EQ(mApp->mGameScene, SCENE_PLAYING);
    EXPECT_EQ(mApp->mSeedChooserScreen, nullptr);
}

TEST_F(SeedChooserTest, RezuvZeduPicksThreeLockedSeedsTheSameEachTime)
{
    std::vector<int> first;
    // Both runs set up the same mode, level and finished count, so the locked picks must match in
    // order as well as in content.
    for (int run = 0; run < 2; ++run) {
        SeedChooserScreen* chooser = Open(GAMEMODE_ADVENTURE, 12, 1);
        std::vector<int> picks;
        for (int slot = 0; slot < 3; ++slot) {
            const int seed = chooser->FindSeedInBank(slot);
            ASSERT_NE(seed, SEED_NONE);
            EXPECT_TRUE(chooser->mChosenSeeds[seed].mPickedByRezuvZedu);
            EXPECT_FALSE(Plant::IsUpgrade(SeedType(seed)));
            EXPECT_NE(seed, SEED_IMITATER);
            EXPECT_EQ(chooser->SeedNotRecommendedToPick(SeedType(seed)), 0u);
            picks.push_back(seed);
        }
        // A set drops duplicates, so a size of three proves that the picks differ.
        EXPECT_EQ(std::set<int>(picks.begin(), picks.end()).size(), 3u);
        EXPECT_EQ(chooser->mSeedsInBank, 3);
        if (run == 0)
            first = picks;
        else
            EXPECT_EQ(picks, first);
        // His packets stay where they are.
        ChosenSeed& locked = chooser->mChosenSeeds[picks[0]];
        // For an ordinary packet this call starts the flight back to the grid; for a locked one it
        // must change neither the state nor the count.
        chooser->ClickedSeedInBank(locked);
        EXPECT_EQ(locked.mState, SEED_IN_BANK);
        EXPECT_EQ(chooser->mSeedsInBank, 3);
    }
}

TEST_F(SeedChooserTest, ForbiddenSeedsAreIgnoredAndACoffeeBeanWakesNightPlants)
{
    SeedChooserScreen* chooser = Open(31, 1, 1); // the last stand
    for (SeedType seed : {SEED_SUNFLOWER, SEED_SUN_SHROOM, SEED_TWIN_SUNFLOWER, SEED_SEA_SHROOM,
                          SEED_PUFF_SHROOM}) {
        EXPECT_TRUE(chooser->SeedNotAllowedToPick(seed));
        chooser->SeedSelected(seed);
        EXPECT_EQ(chooser->mChosenSeeds[seed].mState, SEED_IN_CHOOSER);
    }
    EXPECT_FALSE(chooser->SeedNotAllowedToPick(SEED_PEASHOOTER));

    // With this flag on, tapping a seed that is not recommended opens a box instead of picking it.
    mProfile.mWarnUnrecommendedSeed = false;
    chooser = Open(kQuickPlayDay, 1, 1);
    EXPECT_NE(chooser->SeedNotRecommendedToPick(SEED_FUME_SHROOM), 0u);
    Pick(chooser, {SEED_COFFEE_BEAN});
    // The advice depends on the bank's present contents: the coffee bean lifts the objection to
    // the fume-shroom, and sending it home brings the objection back.
    EXPECT_EQ(chooser->SeedNotRecommendedToPick(SEED_FUME_SHROOM), 0u);
    chooser->ClickedSeedInBank(chooser->mChosenSeeds[SEED_COFFEE_BEAN]);
    Steps(chooser, 25);
    EXPECT_NE(chooser->SeedNotRecommendedToPick(SEED_FUME_SHROOM), 0u);
}

TEST_F(SeedChooserTest, TheFirstNotRecommendedTapWarnsOnceInsteadOfPicking)
{
    mProfile.mWarnUnrecommendedSeed = true;
    SeedChooserScreen* chooser = Open(kQuickPlayDay, 1, 1);
    chooser->SeedSelected(SEED_FUME_SHROOM);
    EXPECT_EQ(chooser->mChosenSeeds[SEED_FUME_SHROOM].mState, SEED_IN_CHOOSER);
    EXPECT_NE(mApp->GetDialog(DIALOG_NOT_RECOMMENDED), nullptr);
    // The warning is used up in the profile, so the second tap on the same seed picks it.
    EXPECT_FALSE(mProfile.mWarnUnrecommendedSeed);
    mApp->KillDialog(DIALOG_NOT_RECOMMENDED);
    chooser->SeedSelected(SEED_FUME_SHROOM);
    EXPECT_EQ(chooser->mChosenSeeds[SEED_FUME_SHROOM].mState, SEED_FLYING_TO_BANK);
}

TEST_F(SeedChooserTest, OneUpgradeSeedOrAFinishedAdventureGivesTwelveRows)
{
    SeedChooserScreen* chooser = Open(GAMEMODE_ADVENTURE, 19);
    EXPECT_FALSE(chooser->Has12Rows());
    EXPECT_EQ(chooser->mSeedPacketsWidget->mRows, 11);
    for (int upgrade = SEED_GATLING_PEA; upgrade <= SEED_COB_CANNON; ++upgrade) {
        // Purchases are indexed from the gatling pea, which has index 0. Each one is set alone and
        // cleared again, so every upgrade must be enough by itself.
        mProfile.mPurchases[upgrade - SEED_GATLING_PEA] = 1;
        EXPECT_TRUE(chooser->Has12Rows()) << upgrade;
        mProfile.mPurchases[upgrade - SEED_GATLING_PEA] = 0;
    }
    // A purchase made in the shop grows the grid.
    mProfile.mPurchases[SEED_CATTAIL - SEED_GATLING_PEA] = 1;
    chooser->UpdateAfterPurchase();
    EXPECT_EQ(chooser->mSeedPacketsWidget->mRows, 12);
    // Twelve rows have only eleven gaps between them; no gap follows the last row.
    EXPECT_EQ(chooser->mSeedPacketsWidget->mHeight,
              12 * Kova::SMALL_SEEDPACKET_HEIGHT + 11 * Kova::SEED_PACKET_VERT_GAP);
    // The purchase is taken back so that the finished adventure is the only reason left for twelve
    // rows.
    mProfile.mPurchases[SEED_CATTAIL - SEED_GATLING_PEA] = 0;
    mProfile.mFinishedAdventure = 1;
    EXPECT_TRUE(chooser->Has12Rows());
}

struct SeedRecorder : SeedPacketsWidgetListener {
    // Seeds are kept in tap order, so comparing the whole list also shows a tap that reported
    // nothing.
    void SeedSelected(SeedType seed) override { mSeeds.push_back(seed); }
    std::vector<int> mSeeds;
};

TEST_F(SeedChooserTest, GridTapsNameTheirPlaceAndIgnorePointsBelowTheLastRow)
{
    SeedRecorder recorder;
    SeedPacketsWidget grid(mApp.get(), 10, true, &recorder);
    // The distance from one place to the next is a packet plus its gap, so w * column + 1 lies
    // just inside that column.
    const int w = Kova::SMALL_SEEDPACKET_WIDTH + Kova::SEED_PACKET_HORIZ_GAP;
    const int h = Kova::SMALL_SEEDPACKET_HEIGHT + Kova::SEED_PACKET_VERT_GAP;
    grid.MouseUp(w + 1, h * 2 + 1, 1); // row 2, column 1
    grid.MouseUp(-5, -5, 1);           // counts as the first place
    grid.MouseUp(w * 9, h * 3 + 1, 1); // past the last column: the fourth
    grid.MouseUp(1, h * 10 + 1, 1);    // below the tenth row: nothing
    // With four columns the place is row * 4 + column: 2 * 4 + 1 = 9, then 0 for the negative
    // point, then 3 * 4 + 3 = 15 with the column held at 3. The fourth tap adds nothing.
    EXPECT_EQ(recorder.mSeeds, (std::vector<int>{9, 0, 15}));
    int x = 0, y = 0;
    SeedPacketsWidget::GetSeedPosition(SEED_SNOW_PEA, x, y);
    EXPECT_EQ(x, w);
    EXPECT_EQ(y, h);
}

TEST_F(SeedChooserTest, TheShopButtonOpensTheShopWithItsContinueButtonAndItsIntroduction)
{
    struct Case {
        int level, stateBefore, startDialog, stateAfter;
    };
    // States 0 and 2 both move on to 1, though the opening dialog depends on level and state.
    // State 3 starts no dialog (-1) and stays 3.
    const Case cases[] = {{12, 0, 301, 1}, {12, 2, 305, 1}, {27, 0, 305, 1}, {12, 3, -1, 3}};
    // The button pictures come with the translated pictures, which the test does not load.
    Kova::Image continueUp;
    Kova::Image continueDown;
    Kova::IMAGE_STORE_CONTINUEBUTTON = &continueUp;
    Kova::IMAGE_STORE_CONTINUEBUTTONDOWN = &continueDown;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " state " << c.stateBefore);
        SeedChooserScreen* chooser = Open(GAMEMODE_ADVENTURE, c.level);
        ASSERT_NE(chooser, nullptr);
        mProfile.mShopIntroState = c.stateBefore;
        chooser->ButtonDepress(SEED_CHOOSER_BUTTON_STORE);
        auto* store = dynamic_cast<StoreScreen*>(mApp->GetDialog(DIALOG_STORE));
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->mBackButton->mButtonImage, &continueUp);
        EXPECT_EQ(store->mBackButton->mDownImage, &continueDown);
        EXPECT_EQ(store->mStartDialog, c.startDialog);
        EXPECT_EQ(mProfile.mShopIntroState, c.stateAfter);
        // Coming back sets the state to 3 whatever it was, so the introduction is not started
        // again.
        chooser->BackFromStore();
        EXPECT_EQ(mProfile.mShopIntroState, 3);
        // The board and anything waiting for deletion go before the next case opens its own level.
        mApp->KillBoard();
        mApp->ProcessSafeDeleteList();
    }
    // These globals point at local images, so they must be cleared before the images go out of
    // scope.
    Kova::IMAGE_STORE_CONTINUEBUTTON = nullptr;
    Kova::IMAGE_STORE_CONTINUEBUTTONDOWN = nullptr;
    testsupport::ReleaseResourceGlobals();
}

TEST_F(SeedChooserTest, TheDoziLookHoldsUntilCancelledAfterItsFirstHundredSteps)
{
    SeedChooserScreen* chooser = Open(GAMEMODE_ADVENTURE, 12);
    chooser->ButtonDepress(SEED_CHOOSER_BUTTON_VIEW_DOZI);
    EXPECT_EQ(chooser->mChooseState, 1);
    EXPECT_TRUE(chooser->mMenuButton->mDisabled);
    Steps(chooser, 50);
    // At 50 steps the look is too young to be cancelled, so the time stays where it is.
    chooser->CancelDoziView();
    EXPECT_EQ(chooser->mViewDoziTime, 50);
    Steps(chooser, 400);
    // 50 and 400 steps would make 450, but the time stops at 250 and waits there for a cancel.
    EXPECT_EQ(chooser->mViewDoziTime, 250);
    EXPECT_EQ(mApp->mBoard->mX, 0); // the board shows the dozi
    EXPECT_EQ(chooser->mY, int(Kova::SEED_CHOOSER_OFFSETSCREEN_OFFSET * 1.875));
    // The look is past its first hundred steps now, so a tap pushes the time to 251, beyond the
    // hold, and the following steps can run it to its end.
    chooser->MouseDown(10, 300, 1);
    EXPECT_EQ(chooser->mViewDoziTime, 251);
    Steps(chooser, 100);
    EXPECT_EQ(chooser->mChooseState, 0);
    EXPECT_EQ(chooser->mY, 0);
    // The board is back at the street, where the look began.
    const int street = Kova::BACKGROUND_IMAGE_WIDTH - Kova::BOARD_OFFSET - Kova::WIDE_BOARD_WIDTH;
    EXPECT_EQ(mApp->mBoard->mX, -int(street * 0.53333333333));
    EXPECT_FALSE(chooser->mMenuButton->mDisabled);
}

TEST_F(SeedChooserTest, KeysGoToTheBoardsTypedCodes)
{
    // The typed codes must exist before the keys arrive, since these are what the letters are
    // matched against.
    MakeTypingChecks(mApp->mTypingChecks);
    mApp->mMuteSoundsForCutscene = true;
    SeedChooserScreen* chooser = Open(GAMEMODE_ADVENTURE, 12);
    // The letters go to the chooser one at a time, so the board's changed mode shows that the
    // chooser passes its keys on.
    for (char c : std::string("pendulor"))
        chooser->KeyDown(static_cast<Kova::KeyCode>(c));
    EXPECT_TRUE(mApp->mBoard->mMustacheMode);
}

} // namespace
