// The almanac: which zombies it shows, describes or shows as a silhouette, how it opens on a
// page, switches pages under touches, builds its descriptions, and tells its listener on close.
#include <gtest/gtest.h>

#include "framework/widgets/ScrollWidget.h"
#include "game/app/AlmanacListener.h"
#include "game/app/DialogIds.h"
#include "game/app/TurvStringFormats.h"
#include "game/effects/ZelStringFile.h"
#include "game/menus/AlmanacDialog.h"
#include "game/menus/AlmanacGalleries.h"
#include "game/menus/ZombieDefeated.h"
#include "game/objects/Plant.h"
#include "game/zombies/Zombie.h"
#include "tests/game/board/BoardFixture.h"

namespace {

// One row of the rules table: the first five fields are the player's progress, the last three the
// expected answers. Shown, described and silhouette are separate answers; a zombie can have a
// window without a description, or a description without a window.
struct Case {
    ZombieType type;
    int level;
    int finished;
    bool yetis;
    bool defeated;
    bool shown;
    bool described;
    bool silhouette;
};

// Rows for one type stand on both sides of its threshold. The conehead, for example, is hidden at
// level 2, has a window without a description at level 3, and is described at level 4, or already
// at level 3 once defeated. The rules read only the progress passed in, so no app or dialog is
// needed.
TEST(AlmanacRules, ZombiesAppearAsTheyAreMetAndDefeated)
{
    // Conehead from level 3, yeti 40, imp 48, bobsled team 26, backup dancer 18, dancer 18.
    const Case cases[] = {
        {ZOMBIE_CONEHEAD, 2, 0, false, false, false, false, false},
        {ZOMBIE_CONEHEAD, 3, 0, false, false, true, false, false},
        {ZOMBIE_CONEHEAD, 3, 0, false, true, true, true, false},
        {ZOMBIE_CONEHEAD, 4, 0, false, false, true, true, false},
        {ZOMBIE_DANCING, 18, 0, false, false, true, false, false},
        {ZOMBIE_BACKUP_DANCER, 18, 0, false, false, false, false, false},
        {ZOMBIE_BACKUP_DANCER, 18, 0, false, true, true, true, false},
        {ZOMBIE_BOBSLED_TEAM, 26, 0, false, false, false, false, false},
        {ZOMBIE_BOBSLED_TEAM, 27, 0, false, false, true, true, false},
        {ZOMBIE_IMP, 48, 0, false, false, false, false, false},
        {ZOMBIE_IMP, 48, 0, false, true, true, true, false},
        {ZOMBIE_BOSS, 1, 1, false, false, true, true, false},
        // Plant heads and the red-eyed gargantuar never get a window, even described.
        {ZOMBIE_PEASHOOTER_HEAD, 50, 1, false, false, false, true, false},
        {ZOMBIE_REDEYED_GARGANTUAR, 50, 2, true, false, false, true, false},
        {ZOMBIE_NONE, 50, 2, true, false, false, false, false},
        // The yeti: hidden until its level is passed or the adventure finished, then a
        // silhouette until yetis can come.
        {ZOMBIE_YETI, 40, 0, false, false, false, false, false},
        {ZOMBIE_YETI, 45, 0, false, false, true, false, true},
        {ZOMBIE_YETI, 10, 1, false, false, true, false, true},
        {ZOMBIE_YETI, 40, 1, true, false, true, false, false},
        {ZOMBIE_YETI, 40, 1, true, true, true, true, false},
        {ZOMBIE_YETI, 41, 1, true, false, true, true, false},
        {ZOMBIE_YETI, 2, 2, true, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "type " << c.type << " level " << c.level << " finished " << c.finished);
        // The flags start cleared for each row. ZOMBIE_NONE is a row too and has no place in the
        // array, hence the check on the type before writing.
        bool defeated[NUM_ZOMBIE_TYPES] = {};
        if (c.type >= 0)
            defeated[c.type] = c.defeated;
        AlmanacProgress progress{c.level, c.finished, c.yetis, defeated};
        EXPECT_EQ(AlmanacZombieIsShown(c.type, progress), c.shown);
        EXPECT_EQ(AlmanacZombieHasDescription(c.type, progress), c.described);
        EXPECT_EQ(AlmanacZombieHasSilhouette(c.type, progress), c.silhouette);
    }
}

TEST(AlmanacRules, DefeatsAreForgottenWhenTheProfileIsReadAgain)
{
    AlmanacPlayerDefeatedZombie(ZOMBIE_CONEHEAD);
    AlmanacPlayerDefeatedZombie(ZombieType(40));
    // The flag is seen set before the reset, so the loop below proves that AlmanacInitForPlayer
    // cleared it and not that it was never set.
    EXPECT_TRUE(gZombieDefeated[ZOMBIE_CONEHEAD]);
    AlmanacInitForPlayer();
    for (bool flag : gZombieDefeated)
        EXPECT_FALSE(flag);
}

// Records how often the almanac reports its closing and whether the app still knew the dialog at
// that moment. The flag starts as true, so a test expecting false also fails when the call never
// comes. mApp must be set before the almanac closes, because the callback uses it unchecked.
struct Listener : AlmanacListener {
    void BackFromAlmanac() override
    {
        ++mCalls;
        mDialogOpenWhenTold = mApp->GetDialog(DIALOG_ALMANAC) != nullptr;
    }
    TurvApp* mApp = nullptr;
    int mCalls = 0;
    bool mDialogOpenWhenTold = true;
};

// Defeats are kept in a global array, so they are cleared before and after each test to keep one
// test's zombies out of the next. The destructor body runs before the base fixture's members are
// destroyed, so the app is still there to delete the dialog.
class AlmanacDialogTest : public BoardFixture {
protected:
    AlmanacDialogTest() { AlmanacInitForPlayer(); }
    ~AlmanacDialogTest() override
    {
        mApp->KillDialog(DIALOG_ALMANAC);
        mApp->ProcessSafeDeleteList();
        AlmanacInitForPlayer();
    }

    // Presses and releases at the middle of the rectangle, so a rectangle at x 10 with width 40 is
    // touched at 30. The events go straight to the dialog, without the widget manager choosing a
    // target.
    static void Tap(AlmanacDialog* dialog, const Kova::TRect<int>& rect)
    {
        const int x = rect.mX + rect.mWidth / 2;
        const int y = rect.mY + rect.mHeight / 2;
        dialog->MouseDown(x, y, 1);
        dialog->MouseUp(x, y, 1);
    }
};

TEST_F(AlmanacDialogTest, OpensOnThePageItIsAskedFor)
{
    mProfile.mLevel = 20;
    struct Open {
        SeedType seed;
        ZombieType zombie;
        AlmanacPage page;
    };
    // The second row names both a seed and a zombie and expects the plants page: the seed takes
    // precedence. With neither, the almanac opens on the index.
    for (const Open& o : {Open{SEED_NONE, ZOMBIE_NONE, ALMANAC_PAGE_INDEX},
                          Open{SEED_SUNFLOWER, ZOMBIE_CONEHEAD, ALMANAC_PAGE_PLANTS},
                          Open{SEED_NONE, ZOMBIE_CONEHEAD, ALMANAC_PAGE_ZOMBIES}}) {
        SCOPED_TRACE(o.page);
        AlmanacDialog* dialog = mApp->DoAlmanacDialog(o.seed, o.zombie, nullptr);
        ASSERT_EQ(mApp->GetDialog(DIALOG_ALMANAC), dialog);
        EXPECT_EQ(mApp->mWidgetManager->mFocusWidget, dialog);
        // Width and height are swapped against the back buffer, whose axes are turned a quarter
        // from those of the dialog.
        EXPECT_EQ(dialog->mWidth, Kova::BackBufferSize.mY);
        EXPECT_EQ(dialog->mHeight, Kova::BackBufferSize.mX);
        EXPECT_EQ(dialog->mOpenPage, o.page);
        EXPECT_EQ(dialog->mPlantScrollWidget->mVisible, o.page == ALMANAC_PAGE_PLANTS);
        EXPECT_EQ(dialog->mZombieScrollWidget->mVisible, o.page == ALMANAC_PAGE_ZOMBIES);
        EXPECT_EQ(dialog->mDescriptionScrollWidget->mVisible, o.page != ALMANAC_PAGE_INDEX);
        EXPECT_EQ(dialog->mIndexButton->mBtnNoDraw, o.page == ALMANAC_PAGE_INDEX);
        // The specimens live outside any board.
        EXPECT_EQ(dialog->mPlant != nullptr, o.page != ALMANAC_PAGE_ZOMBIES);
        // The index page holds both specimens, while the plants and zombies pages hold just their
        // own kind. The pointer of the other kind is null there and must be checked before use, as
        // the blocks below do.
        EXPECT_EQ(dialog->mZombie != nullptr, o.page != ALMANAC_PAGE_PLANTS);
        if (dialog->mPlant != nullptr) {
            EXPECT_EQ(dialog->mPlant->mBoard, nullptr);
            EXPECT_FALSE(dialog->mPlant->mIsOnBoard);
            EXPECT_EQ(dialog->mPlant->mSeedType,
                      o.page == ALMANAC_PAGE_INDEX ? SEED_SUNFLOWER : o.seed);
        }
        if (dialog->mZombie != nullptr) {
            EXPECT_FALSE(dialog->mZombie->IsOnBoard());
            EXPECT_EQ(dialog->mZombie->mBoard, nullptr);
            EXPECT_EQ(dialog->mZombie->mZombieType,
                      o.page == ALMANAC_PAGE_INDEX ? ZOMBIE_NORMAL : o.zombie);
        }
        // Each row needs a dialog built from nothing, so the old one is closed and its pending
        // deletion carried out before the next opens.
        mApp->KillAlmanacDialog();
        mApp->ProcessSafeDeleteList();
    }
}

TEST_F(AlmanacDialogTest, TouchesSwitchPagesAndTheCloseButtonTellsTheListenerAfterClosing)
{
    mProfile.mLevel = 20;
    // The dialog is handed a pointer to this local, which therefore has to outlive it; the almanac
    // is closed and deleted before the test returns.
    Listener listener;
    listener.mApp = mApp.get();
    AlmanacDialog* dialog = mApp->DoAlmanacDialog(SEED_NONE, ZOMBIE_NONE, &listener);
    // The index button is hidden on the index page, so a tap there does nothing.
    Tap(dialog, Kova::AlmanacIndexButtonRect);
    EXPECT_EQ(dialog->mOpenPage, ALMANAC_PAGE_INDEX);
    Tap(dialog, dialog->mPlantsButtonRect);
    EXPECT_EQ(dialog->mOpenPage, ALMANAC_PAGE_PLANTS);
    Tap(dialog, Kova::AlmanacIndexButtonRect);
    EXPECT_EQ(dialog->mOpenPage, ALMANAC_PAGE_INDEX);
    Tap(dialog, dialog->mZombiesButtonRect);
    EXPECT_EQ(dialog->mOpenPage, ALMANAC_PAGE_ZOMBIES);
    // Off the index page the touch areas are plain paper.
    Tap(dialog, dialog->mPlantsButtonRect);
    EXPECT_EQ(dialog->mOpenPage, ALMANAC_PAGE_ZOMBIES);
    EXPECT_EQ(listener.mCalls, 0);
    Tap(dialog, Kova::AlmanacCloseButtonRect);
    EXPECT_EQ(listener.mCalls, 1);
    // The app has already let go of the dialog when the listener is called, so a listener that
    // looks it up finds none.
    EXPECT_FALSE(listener.mDialogOpenWhenTold);
    EXPECT_EQ(mApp->GetDialog(DIALOG_ALMANAC), nullptr);
    mApp->ProcessSafeDeleteList();

    // Without a listener the almanac just closes.
    dialog = mApp->DoAlmanacDialog(SEED_PEASHOOTER, ZOMBIE_NONE, nullptr);
    Tap(dialog, Kova::AlmanacCloseButtonRect);
    EXPECT_EQ(mApp->GetDialog(DIALOG_ALMANAC), nullptr);
}

TEST_F(AlmanacDialogTest, PlantDescriptionsCarryWaitAndCostButTheImitatersDoesNot)
{
    mProfile.mLevel = 20;
    // Purchases are indexed by seed type less 40, so this marks the imitater as bought.
    mProfile.mPurchases[SEED_IMITATER - 40] = 1;
    AlmanacDialog* dialog = mApp->DoAlmanacDialog(SEED_PEASHOOTER, ZOMBIE_NONE, nullptr);
    const KovaString peashooter = dialog->DescriptionText();
    EXPECT_NE(peashooter.find(ZelStringTranslate(L"[PEASHOOTER_DESCRIPTION]")), KovaString::npos);
    const KovaString cost = L"{KEYWORD}" + ZelStringTranslate(L"[COST]") + L":{STAT} 100";
    const KovaString wait = L"{KEYWORD}" + ZelStringTranslate(L"[WAIT_TIME]") + L":{STAT} " +
                            ZelStringTranslate(L"[WAIT_TIME_SHORT]");
    // The order is fixed: the plant's own text, a return to the normal format, then the waiting
    // time and the cost on a line each. Searching for the joined string checks order and line
    // breaks together, where separate searches would not.
    EXPECT_NE(peashooter.find(L"{NORMAL}\n" + wait + L"\n" + cost), KovaString::npos);

    dialog->PlantSelected(SEED_IMITATER);
    EXPECT_EQ(dialog->mPlant->mSeedType, SEED_IMITATER);
    const KovaString imitater = dialog->DescriptionText();
    EXPECT_EQ(imitater.find(L"{STAT}"), KovaString::npos);
    // The marker {NORMAL} is eight characters long, so this takes exactly the end of the text and
    // shows that nothing follows it.
    EXPECT_EQ(imitater.substr(imitater.size() - 8), L"{NORMAL}");
}

TEST_F(AlmanacDialogTest, ZombiePagesHideWhatThePlayerHasNotMetAndMetalUntilTheMagnet)
{
    // Level 3 is the conehead's first; the magnet-shroom is not yet owned.
    mProfile.mLevel = 3;
    AlmanacDialog* dialog = mApp->DoAlmanacDialog(SEED_NONE, ZOMBIE_CONEHEAD, nullptr);
    const KovaString notMet = ZelStringTranslate(L"[NOT_ENCOUNTERED_YET]");
    EXPECT_EQ(dialog->DescriptionText(), notMet);
    // The dialog changes a format table shared by the whole program. Formats with bit 2 set are
    // made fully transparent while the magnet-shroom is not owned, and the spacing of -17 takes
    // back the room their hidden line would fill.
    for (const ZelStringListFormat& format : gTurvStringFormats)
        if (format.mFormatFlags & 2) {
            EXPECT_EQ(format.mFormatColor.mAlpha, 0);
            EXPECT_EQ(format.mLineSpacingOffset, -17);
        }
    AlmanacPlayerDefeatedZombie(ZOMBIE_CONEHEAD);
    // The zombie is shown again after the defeat is recorded, so that the text is built with the
    // new progress. At level 3 the defeat alone turns the notice into the description.
    dialog->ShowZombie(ZOMBIE_CONEHEAD);
    EXPECT_EQ(dialog->DescriptionText(), ZelStringTranslate(L"[CONEHEAD_ZOMBIE_DESCRIPTION]"));

    mProfile.mLevel = 40;
    ASSERT_TRUE(mApp->HasSeedType(SEED_MAGNET_SHROOM));
    dialog->ZombieSelected(ZOMBIE_BUCKETHEAD);
    EXPECT_EQ(dialog->mSelectedZombie, ZOMBIE_BUCKETHEAD);
    EXPECT_EQ(dialog->mZombie->mZombieType, ZOMBIE_BUCKETHEAD);
    // Choosing a zombie with the magnet-shroom owned puts the same shared formats back: opaque,
    // with no spacing correction. A one-way change would leave the metal text hidden for the rest
    // of the run.
    for (const ZelStringListFormat& format : gTurvStringFormats)
        if (format.mFormatFlags & 2) {
            EXPECT_EQ(format.mFormatColor.mAlpha, 255);
            EXPECT_EQ(format.mLineSpacingOffset, 0);
        }
}

TEST_F(AlmanacDialogTest, EverySpecimenLivesAndDiesOutsideTheBoard)
{
    mProfile.mFinishedAdventure = 2;
    AlmanacDialog* dialog = mApp->DoAlmanacDialog(SEED_NONE, ZOMBIE_NONE, nullptr);
    // Each pass replaces the specimen and runs a few updates on it. Specimens have no board, so an
    // update that reached for one without checking would fail here; the loop includes the imitater
    // itself.
    for (int seed = 0; seed <= SEED_IMITATER; ++seed) {
        SCOPED_TRACE(seed);
        dialog->ShowPlant(SeedType(seed));
        for (int step = 0; step < 3; ++step) {
            dialog->Update();
            dialog->PostUpdate(0.01, 1);
        }
        EXPECT_EQ(dialog->mPlant->mSeedType, seed);
    }
    for (int type = 0; type < ZombieGalleryWidget::kGalleryTypes; ++type) {
        SCOPED_TRACE(type);
        dialog->ShowZombie(ZombieType(type));
        for (int step = 0; step < 3; ++step) {
            dialog->Update();
            dialog->PostUpdate(0.01, 1);
        }
        EXPECT_FALSE(dialog->mZombie->IsOnBoard());
    }
    // Returning to the index must replace the last plant shown, the imitater, with the index
    // page's own sunflower.
    dialog->SetPage(ALMANAC_PAGE_INDEX);
    EXPECT_EQ(dialog->mPlant->mSeedType, SEED_SUNFLOWER);
}

TEST_F(AlmanacDialogTest, GalleriesAnswerOnlyForWhatIsOwnedOrShown)
{
    mProfile.mLevel = 3;
    AlmanacDialog* dialog = mApp->DoAlmanacDialog(SEED_PEASHOOTER, ZOMBIE_NONE, nullptr);
    PlantGalleryWidget* plants = dialog->mPlantGallery;
    int x = 0;
    int y = 0;
    plants->GetSeedPosition(SEED_PEASHOOTER, x, y);
    EXPECT_EQ(plants->SeedHitTest(x, y), SEED_PEASHOOTER);
    // Right and bottom edges belong to the neighbours.
    EXPECT_EQ(plants->SeedHitTest(x + Kova::SMALL_SEEDPACKET_WIDTH - 1, y), SEED_PEASHOOTER);
    EXPECT_EQ(plants->SeedHitTest(x + Kova::SMALL_SEEDPACKET_WIDTH, y), SEED_SUNFLOWER);
    EXPECT_EQ(plants->SeedHitTest(x, y + Kova::SMALL_SEEDPACKET_HEIGHT), SEED_NONE);
    // A packet not yet owned is a blank place: its tap changes nothing.
    ASSERT_FALSE(mApp->HasSeedType(SEED_SQUASH));
    plants->GetSeedPosition(SEED_SQUASH, x, y);
    EXPECT_EQ(plants->SeedHitTest(x + 1, y + 1), SEED_NONE);
    // The specimen's address is kept because comparing pointers shows that no new plant was put in
    // its place, which comparing seed types could not.
    Plant* before = dialog->mPlant;
    plants->MouseUp(x + 1, y + 1, 1);
    EXPECT_EQ(dialog->mPlant, before);
    // A tap on the current choice keeps the specimen.
    plants->GetSeedPosition(SEED_PEASHOOTER, x, y);
    plants->MouseUp(x, y, 1);
    EXPECT_EQ(dialog->mPlant, before);

    // The dialog is open on the plants page, but the gallery is called directly, so its hidden
    // scroll widget does not get in the way.
    ZombieGalleryWidget* zombies = dialog->mZombieGallery;
    // The windows overlap; the lower type takes the shared strip.
    zombies->GetZombiePosition(ZOMBIE_CONEHEAD, x, y);
    EXPECT_EQ(zombies->ZombieHitTest(x + 40, y + 40), ZOMBIE_CONEHEAD);
    // Two pixels into the conehead's window is still within the flag zombie's window, and the
    // lower type wins. The point at 40, 40 is clear of the overlap.
    EXPECT_EQ(zombies->ZombieHitTest(x + 2, y + 2), ZOMBIE_FLAG);
    zombies->GetZombiePosition(ZOMBIE_BUCKETHEAD, x, y);
    // At level 3 the buckethead has not been met, so its window is a blank and does not answer.
    EXPECT_EQ(zombies->ZombieHitTest(x + 40, y + 40), ZOMBIE_NONE);
    int impX = 0;
    int impY = 0;
    zombies->GetZombiePosition(ZOMBIE_IMP, impX, impY);
    // The imp's column comes from a position of its own and not from the grid spacing used for the
    // others checked here.
    EXPECT_EQ(impX, Kova::AlmanacImpPosition.mX);
    zombies->GetZombiePosition(ZOMBIE_POGO, x, y);
    EXPECT_EQ(x, Kova::AlmanacZombieSpace.mX * 0);
    // The pogo zombie stands in column 0 of row 6; the 5 is the margin above the first row.
    EXPECT_EQ(y, Kova::AlmanacZombieSpace.mY * 6 + 5);
    // Third column of the first row, 40 pixels inside the window on both axes (45 is the margin of
    // 5 plus 40). The conehead can be selected at level 3 although its description is still
    // withheld.
    zombies->MouseUp(Kova::AlmanacZombieSpace.mX * 2 + 40, 45, 1);
    EXPECT_EQ(dialog->mSelectedZombie, ZOMBIE_CONEHEAD);
}

} // namespace
