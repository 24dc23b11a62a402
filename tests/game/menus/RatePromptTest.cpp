// The rate prompt: its backdrop fades in over ten ticks, the text starts at once, "ja" moves the
// text right, and an answer hides the prompt.
#include <gtest/gtest.h>

#include "framework/widgets/WidgetManager.h"
#include "game/menus/RatePrompt.h"
#include "tests/game/board/BoardFixture.h"

namespace {

// Adds nothing to the board fixture but a suite name of its own.
class RatePromptTest : public BoardFixture {};

TEST_F(RatePromptTest, BackdropFadesInAndTheNoteIsFullSizeFromTheStart)
{
    // Built directly and not through ShowRateView, so the test alone decides when it is updated.
    RateViewController prompt(mApp.get());
    prompt.Resize(0, 0, mApp->mWidth, mApp->mHeight);
    EXPECT_EQ(prompt.mNoteScaleX, 1.0f);
    EXPECT_EQ(prompt.mTextRect.mX, Kova::InvertAndScale(100));
    // The alpha grows by 10 a tick and reaches 100 at tick 10; ticks 11 and 12 show that it stays
    // there.
    for (int tick = 1; tick <= 12; ++tick) {
        prompt.Update();
        EXPECT_FLOAT_EQ(prompt.mBackdropAlpha, std::min(10.0f * tick, 100.0f)) << tick;
        EXPECT_FALSE(prompt.mGrowing);
    }
    mApp->mLanguage = "ja";
    // The text's place is worked out in Resize, so it is called again after the language changes.
    prompt.Resize(0, 0, mApp->mWidth, mApp->mHeight);
    EXPECT_EQ(prompt.mTextRect.mX, Kova::InvertAndScale(115));
}

TEST_F(RatePromptTest, AnswersHideThePromptAndTheAppRemovesIt)
{
    for (int id : {RateViewController::RATE_BUTTON_LATER, RateViewController::RATE_BUTTON_NO}) {
        mApp->ShowRateView();
        RateViewController* prompt = mApp->mRateView;
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(mApp->mWidgetManager->mBaseModalWidget, prompt);
        prompt->ButtonDepress(7); // no answer
        EXPECT_TRUE(prompt->mVisible);
        prompt->ButtonDepress(id);
        EXPECT_FALSE(prompt->mVisible);
        // The answer merely hides the prompt; this call is what clears the application's pointer.
        mApp->KillRateView();
        EXPECT_EQ(mApp->mRateView, nullptr);
        mApp->ProcessSafeDeleteList();
    }
    int count = 0;
    mApp->RegistryReadInteger("ShowedAppRaterCount", &count);
    // Two prompts were shown above; a count kept from before may make it more.
    EXPECT_GE(count, 2);
}

} // namespace
