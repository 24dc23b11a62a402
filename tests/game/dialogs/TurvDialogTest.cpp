// The game dialog base: its size from its texts and frame pieces, its stone buttons by button
// mode and their row, the animation child, the button delay, and the keys it answers.
#include <gtest/gtest.h>

#include "framework/graphics/Graphics.h"
#include "game/app/DialogIds.h"
#include "game/app/TypingCheck.h"
#include "game/dialogs/ReanimationWidget.h"
#include "game/dialogs/TurvDialog.h"
#include "game/dialogs/TurvStoneButton.h"
#include "game/effects/ZelStringFile.h"
#include "tests/game/dialogs/DialogFixture.h"

namespace {

// Content insets 25, 15, 31, 20 and a header offset of 24 at 480 x 320; no background insets.
constexpr int kSides = 25 + 31;
constexpr int kTopAndBottom = 15 + 24 + 20;

class TurvDialogTest : public DialogFixture {
protected:
    TurvDialog* Open(int id, const KovaString& header, const KovaString& lines, int mode,
                     const KovaString& footer = L"")
    {
        auto* dialog = new TurvDialog(mApp.get(), nullptr, id, true, header, lines, footer, mode);
        mApp->AddDialog(id, dialog);
        return dialog;
    }
};

TEST(MakeMultipleTest, RoundsUpToWholeSteps)
{
    const int cases[][3] = {{0, 16, 0},   {-5, 16, 0},  {5, 0, 5},  {5, -2, 5},
                            {16, 16, 16}, {17, 16, 32}, {1, 16, 16}};
    for (const auto& c : cases)
        EXPECT_EQ(MakeMultiple(c[0], c[1]), c[2]) << c[0] << " by " << c[1];
}

TEST_F(TurvDialogTest, SizeFollowsTheTextsAndTheFramePieces)
{
    struct Case {
        const wchar_t* header;
        const wchar_t* lines;
        bool tall;
        int extraX, extraY, minWidth;
        int width, height;
    };
    Kova::Graphics measure(nullptr);
    measure.SetFont(&mFont);
    const Case cases[] = {
        // The header's width and height and the gap after it (3); the bottom row's 26.
        {L"ABCD", L"", false, 0, 0, 0, kSides + 24, kTopAndBottom + 14 + 3 + 26},
        // With a header the minimum width holds, and the extra room is added.
        {L"ABCD", L"", false, 7, 5, 300, 300, kTopAndBottom + 5 + 14 + 3 + 26},
        // Without a header the minimum is ignored, but the three top pieces (72) are not.
        {L"", L"", false, 0, 0, 500, 72, kTopAndBottom + 26},
        // The tall bottom row: at least the top piece, the header offset and that row.
        {L"", L"", true, 0, 0, 0, 72, 28 + 24 + 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "header '" << c.header << "' tall " << c.tall);
        TurvDialog dialog(mApp.get(), nullptr, 16, true, c.header, c.lines, L"", 0);
        dialog.mTallBottom = c.tall;
        dialog.CalcSize(c.extraX, c.extraY, c.minWidth);
        EXPECT_EQ(dialog.mWidth, c.width);
        EXPECT_EQ(dialog.mHeight, c.height);
    }

    // A body widens the dialog by the top middle piece (after the top pieces' 72) and adds its
    // wrapped height and 10.
    const KovaString body = L"some words that wrap over more than one line here";
    TurvDialog dialog(mApp.get(), nullptr, 16, true, L"AB", body, L"", 0);
    const int width = 72 + 10;
    EXPECT_EQ(dialog.mWidth, width);
    const int wrapped = dialog.GetWordWrappedHeight(&measure, width - kSides - 4, body, 16);
    EXPECT_GT(wrapped, 16);
    EXPECT_EQ(dialog.mHeight, kTopAndBottom + 14 + 3 + wrapped + 10 + 26);
}

TEST_F(TurvDialogTest, ButtonModesGiveStoneButtonsInTheirRow)
{
    struct Case {
        int mode;
        const wchar_t* first;
        const wchar_t* second;
    };
    const Case cases[] = {
        {1, L"[BUTTON_YES]", L"[BUTTON_NO]"},
        {2, L"[BUTTON_OK]", L"[BUTTON_CANCEL]"},
        {3, L"[RESUME_GAME]", nullptr},
        {0, nullptr, nullptr},
        {4, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        TurvDialog* dialog = Open(16, L"H", L"", c.mode, L"[RESUME_GAME]");
        ASSERT_EQ(dialog->mLeftButton != nullptr, c.first != nullptr);
        ASSERT_EQ(dialog->mRightButton != nullptr, c.second != nullptr);
        // The framework's own buttons stay empty.
        EXPECT_EQ(dialog->mYesButton, nullptr);
        EXPECT_EQ(dialog->mNoButton, nullptr);
        if (!c.first) {
            EXPECT_TRUE(dialog->mWidgets.size() == 1); // the animation child alone
            continue;
        }
        dialog->Resize(10, 20, 300, 200);
        const int rowTop = 200 - 26 + 16;
        TurvStoneButton* first = dialog->mLeftButton;
        EXPECT_EQ(first->mId, 1000);
        EXPECT_EQ(first->mLabel, ZelStringTranslate(c.first));
        EXPECT_EQ(first->mParent, dialog);
        EXPECT_EQ(first->mY, rowTop);
        EXPECT_EQ(first->mHeight, 32);
        if (c.second) {
            TurvStoneButton* second = dialog->mRightButton;
            EXPECT_EQ(second->mId, 1001);
            EXPECT_EQ(second->mLabel, ZelStringTranslate(c.second));
            // From the left content edge and to the right one, equally wide: the caps, whole
            // middle tiles and 8.
            EXPECT_EQ(first->mX, 25);
            EXPECT_EQ(second->mX + second->mWidth, 300 - 31);
            EXPECT_EQ(first->mWidth, second->mWidth);
            EXPECT_EQ((first->mWidth - 24 - 8) % 16, 0);
            EXPECT_EQ(first->mWidth, 24 + 80 + 8);
        } else {
            // Centred, the caps and whole middle tiles.
            EXPECT_EQ(first->mWidth, 24 + 208);
            EXPECT_EQ(first->mX, 25 + (244 - 232) / 2);
        }
        // The tall bottom row lifts the row to 44 below its top.
        dialog->mTallBottom = true;
        dialog->Resize(10, 20, 300, 200);
        EXPECT_EQ(first->mY, 200 - 60 + 44);
        mApp->KillDialog(DIALOG_NOT_RECOMMENDED);
    }
}

TEST_F(TurvDialogTest, TheAnimationChildPlaysInsideTheDialogOutsideTheSavedPool)
{
    auto poolSize = [this] {
        int live = 0;
        Reanimation* reanim = nullptr;
        while (mEffects.mReanimationHolder->mReanimations.IterateNext(reanim))
            ++live;
        return live;
    };
    const int pooled = poolSize();
    TurvDialog* dialog = Open(16, L"H", L"", 3);
    ReanimationWidget* child = dialog->mReanimation;
    EXPECT_EQ(child->mParent, dialog);
    EXPECT_FALSE(child->mMouseVisible);
    child->AddReanimation(40, 30, 30);
    ASSERT_NE(child->mReanim, nullptr);
    EXPECT_EQ(child->mReanim->mLoopType, REANIM_LOOP);
    // The battle file stores the pool whole; the dialog's reader must not end up in it.
    EXPECT_EQ(poolSize(), pooled);
    dialog->Resize(dialog->mX, dialog->mY, dialog->mWidth, dialog->mHeight);
    EXPECT_EQ(child->mX, 40);
    EXPECT_EQ(child->mY, 24 + 30);
    const float before = child->mReanim->mAnimTime;
    child->Update();
    EXPECT_NE(child->mReanim->mAnimTime, before);

    mApp->KillDialog(DIALOG_NOT_RECOMMENDED);
    EXPECT_EQ(child->mReanim, nullptr);
}

TEST_F(TurvDialogTest, ReleasesPassOnlyAfterTheButtonDelay)
{
    TurvDialog* dialog = Open(16, L"H", L"", 1);
    dialog->SetButtonDelay(3);
    EXPECT_TRUE(dialog->mLeftButton->mDisabled);
    EXPECT_TRUE(dialog->mRightButton->mDisabled);
    for (int step = 1; step <= 3; ++step) {
        dialog->Update();
        dialog->ButtonDepress(1000);
        ASSERT_NE(mApp->GetDialog(DIALOG_NOT_RECOMMENDED), nullptr) << step;
    }
    // Enabled again when the counter reaches the delay, answered once it is past it.
    EXPECT_FALSE(dialog->mLeftButton->mDisabled);
    EXPECT_FALSE(dialog->mRightButton->mDisabled);
    dialog->Update();
    dialog->ButtonDepress(1001);
    EXPECT_EQ(mApp->GetDialog(DIALOG_NOT_RECOMMENDED), nullptr);
    EXPECT_EQ(dialog->mResult, 1001);
}

TEST_F(TurvDialogTest, KeysAnswerTheDialogAndThePauseDialogPassesThemToTheBoard)
{
    Board* board = Playing(0);
    delete mApp->mTypingChecks[1];
    mApp->mTypingChecks[1] = new TypingCheck("qx");
    mApp->DoPauseDialog();
    auto* pause = dynamic_cast<TurvDialog*>(mApp->GetDialog(DIALOG_PAUSE));
    ASSERT_NE(pause, nullptr);
    EXPECT_NE(pause->mReanimation->mReanim, nullptr); // the newspaper reader
    pause->KeyDown(static_cast<Kova::KeyCode>('q'));
    pause->KeyDown(static_cast<Kova::KeyCode>('x'));
    EXPECT_TRUE(board->mMustacheMode);
    EXPECT_NE(mApp->GetDialog(DIALOG_PAUSE), nullptr);
    pause->KeyDown(Kova::KEYCODE_RETURN);
    EXPECT_EQ(mApp->GetDialog(DIALOG_PAUSE), nullptr);

    // Escape and n answer no only where there is a no button; y answers yes.
    struct Case {
        int mode;
        Kova::KeyCode key;
        int closes; // the answer heard, 0 for none
    };
    const Case cases[] = {{3, Kova::KEYCODE_ESCAPE, 0},
                          {1, Kova::KEYCODE_ESCAPE, 1001},
                          {1, Kova::KeyCode(110), 1001},
                          {3, Kova::KeyCode(121), 1000},
                          {1, Kova::KEYCODE_SPACE, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        TurvDialog* dialog = Open(16, L"H", L"", c.mode);
        dialog->KeyDown(c.key);
        EXPECT_EQ(dialog->mResult, c.closes ? c.closes : Kova::DIALOG_NO_RESULT);
        EXPECT_EQ(mApp->GetDialog(DIALOG_NOT_RECOMMENDED) == nullptr, c.closes != 0);
        mApp->KillDialog(DIALOG_NOT_RECOMMENDED);
        mApp->ProcessSafeDeleteList();
    }
}

} // namespace
