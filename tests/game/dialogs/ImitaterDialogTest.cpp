// The imitater dialog opened from the seed chooser: the imitater's button, a copy flying to the
// bank, a copy of a seed already in the bank, refused seeds, and the copy sent back.
#include <gtest/gtest.h>

#include "framework/widgets/WidgetManager.h"
#include "game/app/DialogIds.h"
#include "game/dialogs/ImitaterDialog.h"
#include "game/screens/CutScene.h"
#include "game/screens/SeedChooserScreen.h"
#include "tests/game/board/BoardFixture.h"
#include "tests/game/screens/SeedChooserFixture.h"

namespace {

// Opens the imitater dialog by a tap in the seed chooser and follows the imitater's seed from
// hidden through its flight into the bank and back to hidden. Open makes the profile own the
// imitater and builds the chooser; TapImitaterButton then gives the dialog, or null when the tap
// opened none. LandAllFlyingSeeds ends a flight at once, so no test has to wait for one.
class ImitaterDialogTest : public BoardFixture {
protected:
    ~ImitaterDialogTest() override
    {
        mApp->KillDialog(DIALOG_IMITATER);
        mApp->ProcessSafeDeleteList();
    }
    SeedChooserScreen* Open(int mode)
    {
        // The purchases are counted from SEED_GATLING_PEA, so the imitater's slot is its distance
        // from that seed.
        mProfile.mPurchases[SEED_IMITATER - SEED_GATLING_PEA] = 1;
        mProfile.mWarnUnrecommendedSeed = false;
        return OpenSeedChooser(mApp.get(), SetUp(mode, 1, 1));
    }
    ImitaterDialog* TapImitaterButton(SeedChooserScreen* chooser)
    {
        const GameButton* button = chooser->mImitaterButton;
        // A game button polls the manager's pointer instead of taking the place of the tap, so
        // both are set to the same point.
        mApp->mWidgetManager->mLastMouseX = button->mX + 5;
        mApp->mWidgetManager->mLastMouseY = button->mY + 5;
        chooser->MouseDown(button->mX + 5, button->mY + 5, 1);
        return dynamic_cast<ImitaterDialog*>(mApp->GetDialog(DIALOG_IMITATER));
    }
};

TEST_F(ImitaterDialogTest, ACopyOfASeedInTheBankFliesToTheBankAndComesBackToItsButton)
{
    SeedChooserScreen* chooser = Open(72);
    ASSERT_NE(chooser, nullptr);
    ChosenSeed& imitater = chooser->mChosenSeeds[SEED_IMITATER];
    EXPECT_FALSE(chooser->mImitaterButton->mBtnNoDraw);
    EXPECT_EQ(imitater.mState, SEED_PACKET_HIDDEN);
    // The peashooter takes place 0 of the bank first, which is why the copy goes to place 1 below.
    chooser->SeedSelected(SEED_PEASHOOTER);
    chooser->LandAllFlyingSeeds();

    ImitaterDialog* dialog = TapImitaterButton(chooser);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->mSeedPacketsWidget->mRows, 10);
    EXPECT_TRUE(dialog->mSeedPacketsWidget->mImitater);
    // Choosing no seed changes nothing, and the same dialog can still take a real choice.
    dialog->SeedSelected(SEED_NONE);
    EXPECT_EQ(imitater.mState, SEED_PACKET_HIDDEN);
    dialog->SeedSelected(SEED_PEASHOOTER);
    EXPECT_EQ(imitater.mState, SEED_FLYING_TO_BANK);
    EXPECT_EQ(imitater.mImitaterType, SEED_PEASHOOTER);
    EXPECT_EQ(imitater.mBankIndex, 1);
    EXPECT_EQ(mApp->GetDialog(DIALOG_IMITATER), nullptr);
    // Frees the dialog that the choice has closed; the pointer must not be used after this.
    mApp->ProcessSafeDeleteList();

    chooser->LandAllFlyingSeeds();
    EXPECT_EQ(chooser->FindSeedInBank(1), SEED_IMITATER);
    // A second copy waits until this one is back.
    EXPECT_EQ(TapImitaterButton(chooser), nullptr);
    chooser->ClickedSeedInBank(imitater);
    // The way back ends at the imitater's button, where the packet is hidden again and forgets
    // what it copied.
    EXPECT_EQ(imitater.mFlightEndX, chooser->mImitaterButton->mX);
    chooser->LandAllFlyingSeeds();
    EXPECT_EQ(imitater.mState, SEED_PACKET_HIDDEN);
    EXPECT_EQ(imitater.mImitaterType, SEED_NONE);
}

TEST_F(ImitaterDialogTest, ForbiddenSeedsCannotBeCopied)
{
    SeedChooserScreen* chooser = Open(31);
    ImitaterDialog* dialog = TapImitaterButton(chooser);
    ASSERT_NE(dialog, nullptr);
    // A refused seed leaves the dialog open for another choice, while an accepted one closes it.
    dialog->SeedSelected(SEED_SUNFLOWER);
    EXPECT_EQ(chooser->mChosenSeeds[SEED_IMITATER].mState, SEED_PACKET_HIDDEN);
    EXPECT_NE(mApp->GetDialog(DIALOG_IMITATER), nullptr);
}

} // namespace
