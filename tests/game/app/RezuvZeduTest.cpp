// Rezuv Zedu: the talk each message's tags and length pick, the item he holds and when it goes,
// a numbered conversation that ends at the first missing message, and his way on and off stage.
#include <gtest/gtest.h>

#include "framework/widgets/HyperlinkWidget.h"
#include "game/app/ReanimTrackIds.h"
#include "game/app/RezuvZeduTalk.h"
#include "game/effects/Attachment.h"
#include "game/effects/ReanimatorDefinition.h"
#include "game/effects/ZelStringFile.h"
#include "game/menus/StoreScreen.h"
#include "game/res/Resources.h"
#include "tests/game/board/BoardFixture.h"
#include "tools/writers/StringTableWriter.h"

namespace {

TEST(RezuvZeduTalkTest, TagsAndVisibleLengthPickTheTalk)
{
    const KovaString k22(22, L'a'), k23(23, L'a'), k51(51, L'a'), k52(52, L'a');
    using H = RezuvZeduHeldItem;
    const struct {
        KovaString message;
        const char* track;
        ReanimLoopType loop;
        FoleyType sound;
        int state;
        H item;
    } cases[] = {
        {k22, "anim_smalltalk", REANIM_PLAY_ONCE_AND_HOLD, FOLEY_VEVUDIROZ_SHORT, 4, H::None},
        // Braces and what they hold do not count.
        {k22 + L"{MOUTH_BIG_OH}{X}", "anim_smalltalk", REANIM_PLAY_ONCE_AND_HOLD,
         FOLEY_VEVUDIROZ_SHORT, 4, H::None},
        {k23, "anim_mediumtalk", REANIM_PLAY_ONCE_AND_HOLD, FOLEY_VEVUDIROZ_LONG, 4, H::None},
        {k51, "anim_mediumtalk", REANIM_PLAY_ONCE_AND_HOLD, FOLEY_VEVUDIROZ_LONG, 4, H::None},
        {k52, "anim_blahblah", REANIM_PLAY_ONCE_AND_HOLD, FOLEY_VEVUDIROZ_EXTRA_LONG, 4, H::None},
        {L"{HANDING}hi", "anim_talk_handing", REANIM_LOOP, FOLEY_VEVUDIROZ_LONG, 5, H::None},
        {L"{HANDING}{SHORT_SOUND}{SCREAM}", "anim_talk_handing", REANIM_LOOP, FOLEY_VEVUDIROZ_SHORT,
         5, H::None},
        {L"{HANDING}{SCREAM}", "anim_talk_handing", REANIM_LOOP, FOLEY_VEVUDIROZ_SCREAM, 5,
         H::None},
        {L"{SHAKE}{SCREAM}", "anim_crazy", REANIM_PLAY_ONCE_AND_HOLD, FOLEY_VEVUDIROZ_CRAZY, 4,
         H::None},
        {L"{SCREAM}" + k52, "anim_smalltalk", REANIM_PLAY_ONCE_AND_HOLD, FOLEY_VEVUDIROZ_SCREAM, 4,
         H::None},
        {L"{SCREAM2}", "anim_mediumtalk", REANIM_PLAY_ONCE_AND_HOLD, FOLEY_VEVUDIROZ_SCREAM2, 4,
         H::None},
        {L"{SHOW_WALLNUT}", "anim_talk_handing", REANIM_LOOP, FOLEY_VEVUDIROZ_SCREAM2, 5,
         H::Wallnut},
        {L"{SHOW_HAMMER}", "anim_talk_handing", REANIM_LOOP, FOLEY_VEVUDIROZ_LONG, 5, H::Hammer},
        {L"{SHOW_KEY}", "anim_talk_handing", REANIM_LOOP, FOLEY_VEVUDIROZ_LONG, 5, H::CarKeys},
    };
    for (const auto& c : cases) {
        const RezuvZeduTalk talk = ChooseRezuvZeduTalk(c.message);
        SCOPED_TRACE(Kova::WStringToString(c.message));
        EXPECT_EQ(talk.track, ReanimatorTrackNameToId(c.track)) << c.track;
        EXPECT_EQ(talk.loop, c.loop);
        EXPECT_EQ(int(talk.sound), int(c.sound));
        EXPECT_EQ(talk.state, c.state);
        EXPECT_EQ(talk.item, c.item);
    }
}

class RezuvZeduTest : public BoardFixture {
protected:
    void SetUp() override
    {
        const std::string path = ::testing::TempDir() + "/ZeduStrings.txt";
        ASSERT_TRUE(Writers::WriteStringTable(
            path, {{"REZUV_ZEDU_700", "Hello {PLAYER_NAME}, you have {MONEY}."},
                   {"REZUV_ZEDU_701", "{SHOW_HAMMER}Take this."},
                   {"REZUV_ZEDU_702", "{HANDING}Keep it."},
                   {"REZUV_ZEDU_703", "{MOUTH_BIG_SMILE}Gone now."},
                   {"REZUV_ZEDU_705", "never reached"},
                   {"CURRENCY_STRING", "{CURRENCY_SYMBOL}{AMOUNT}"},
                   {"CURRENCY_SYMBOL", "$"}}));
        ZelStringListLoad(path.c_str());
        mProfile.mName = "Ana";
        mProfile.mCoins = 42;
    }
    Reanimation* Zedu() { return mApp->RezuvZeduReanim(); }
    Reanimation* Held()
    {
        ReanimatorTrackInstance* hand =
            Zedu()->GetTrackInstanceByName(ReanimTrackId_zedu_handinghand);
        return hand ? FindReanimAttachment(hand->mAttachmentID) : nullptr;
    }
    // Steps until his running track has played once.
    void PlayThrough()
    {
        for (int i = 0; i < 400 && Zedu() && Zedu()->mLoopCount == 0; ++i) {
            mApp->UpdateRezuvZedu(true);
        }
        mApp->UpdateRezuvZedu(true);
    }
};

// His clips were named with plain strings, which the animation's lookup (by interned id) never
// matches, so he came on, talked and left playing his whole animation from its first track.
TEST_F(RezuvZeduTest, HeComesOnTalksAndLeavesWithHisOwnClips)
{
    mApp->RezuvZeduEnter();
    ASSERT_NE(Zedu(), nullptr);
    ASSERT_TRUE(Zedu()->TrackExists(ReanimTrackId_anim_enter));
    EXPECT_TRUE(Zedu()->IsAnimPlaying(ReanimTrackId_anim_enter));
    PlayThrough();
    mApp->RezuvZeduTalkIndex(700);
    EXPECT_TRUE(Zedu()->IsAnimPlaying(ReanimTrackId_anim_mediumtalk));
    mApp->RezuvZeduLeave();
    EXPECT_TRUE(Zedu()->IsAnimPlaying(ReanimTrackId_anim_leave));
}

TEST_F(RezuvZeduTest, AConversationRunsToItsFirstMissingMessageAndHeLeaves)
{
    mApp->RezuvZeduEnter();
    ASSERT_NE(Zedu(), nullptr);
    EXPECT_EQ(mApp->mRezuvZeduState, 1);
    PlayThrough();
    EXPECT_EQ(mApp->mRezuvZeduState, 3);

    mApp->RezuvZeduTalkIndex(700);
    EXPECT_EQ(mApp->mRezuvZeduMessageText, L"Hello Ana, you have $420.");
    EXPECT_EQ(mApp->mRezuvZeduState, 4);

    ASSERT_TRUE(mApp->AdvanceRezuvZeduText());
    EXPECT_EQ(mApp->mRezuvZeduState, 5);
    Reanimation* hammer = Held();
    ASSERT_NE(hammer, nullptr);
    EXPECT_EQ(hammer->mReanimationType, 99);
    EXPECT_FLOAT_EQ(hammer->mAnimTime, 1);

    ASSERT_TRUE(mApp->AdvanceRezuvZeduText()); // a handing message keeps the item
    EXPECT_EQ(Held(), hammer);
    PlayThrough();
    EXPECT_EQ(mApp->mRezuvZeduState, 6);

    ASSERT_TRUE(mApp->AdvanceRezuvZeduText()); // one without it takes the item away
    EXPECT_EQ(Held(), nullptr);
    PlayThrough();
    EXPECT_EQ(mApp->mRezuvZeduState, 3);
    EXPECT_EQ(Zedu()->GetImageOverride(ReanimTrackId_zedu_mouths),
              Kova::IMAGE_REANIM_VEVUDIROZ_MOUTH1);

    // 704 is missing: 705 is never skipped to, and 703 stays said.
    EXPECT_FALSE(mApp->AdvanceRezuvZeduText());
    EXPECT_EQ(mApp->mRezuvZeduMessageIndex, 703);
    EXPECT_EQ(mApp->mRezuvZeduMessageText, L"{MOUTH_BIG_SMILE}Gone now.");

    mApp->RezuvZeduLeave();
    EXPECT_EQ(mApp->mRezuvZeduState, 2);
    EXPECT_TRUE(mApp->mRezuvZeduMessageText.empty());
    PlayThrough();
    EXPECT_EQ(mApp->mRezuvZeduState, 0);
    EXPECT_EQ(mApp->mRezuvZeduReanimID, 0u);
    mApp->UpdateRezuvZedu(true); // off stage: nothing to do
    mApp->RezuvZeduLeave();
}

TEST(RezuvZeduBubbleTest, HisWordsLieOnTheScreenOnTheBoardAndInTheShop)
{
    // On a board (the Zen garden, a level intro) he is drawn in screen coordinates; the shop
    // draws him 40 to the left. Words beyond the right edge would leave the player tapping an
    // unseen line away.
    const Kova::TRect<int> screen(0, 0, Kova::BOARD_WIDTH, Kova::BOARD_HEIGHT);
    for (const bool inShop : {false, true}) {
        SCOPED_TRACE(inShop);
        Kova::TRect<int> text = TurvApp::RezuvZeduTextRect(inShop);
        if (inShop)
            text.mX += Kova::InvertAndScale(-40);
        EXPECT_GE(text.mX, 0);
        EXPECT_GE(text.mY, 0);
        EXPECT_LE(text.mX + text.mWidth, screen.mWidth);
        EXPECT_LE(text.mY + text.mHeight, screen.mHeight);
        const Kova::TPoint<int> origin = TurvApp::RezuvZeduBubbleOrigin(inShop);
        EXPECT_EQ(text.mX, origin.mX + Kova::RezuvZedu_Bubble_Rect.mX + (inShop ? -40 : 0));
        if (inShop) {
            // The shop draws its item tiles after him, the leftmost column from x 214: a bubble
            // (its 64 left and 94 right columns) or words reaching into them are hidden.
            const int tiles = Kova::InvertAndScale(214);
            EXPECT_LE(origin.mX - Kova::InvertAndScale(40) + Kova::InvertAndScale(64 + 94), tiles);
            EXPECT_LE(text.mX + text.mWidth, tiles);
        }
    }
}

TEST_F(RezuvZeduTest, NoSoundWhileTalkingOnlyReplacesTheText)
{
    mApp->RezuvZeduEnter();
    mApp->RezuvZeduTalkMessage(L"{SHOW_WALLNUT}Look.");
    ASSERT_NE(Held(), nullptr);
    EXPECT_EQ(Held()->mReanimationType, 5);
    mApp->RezuvZeduTalkMessage(L"Short.");
    EXPECT_EQ(mApp->mRezuvZeduState, 4);
    const float time = Zedu()->mAnimTime;
    mApp->UpdateRezuvZedu(true);
    const float later = Zedu()->mAnimTime;
    ASSERT_NE(time, later);
    mApp->RezuvZeduTalkMessage(L"{NO_SOUND}Another text, long enough to pick another talk.");
    EXPECT_EQ(mApp->mRezuvZeduState, 4);
    EXPECT_EQ(Zedu()->mAnimTime, later); // the running talk goes on
    EXPECT_EQ(mApp->mRezuvZeduMessageText,
              L"{NO_SOUND}Another text, long enough to pick another talk.");

    mApp->RezuvZeduStopTalking();
    EXPECT_EQ(mApp->mRezuvZeduState, 3);
    EXPECT_EQ(mApp->mRezuvZeduMessageIndex, -1);
    mApp->RezuvZeduDie();
    EXPECT_EQ(Zedu(), nullptr);
}

TEST_F(RezuvZeduTest, TheQuestionButtonsAreOnePairAndHideWhenHeLeaves)
{
    mApp->RezuvZeduEnter();
    mApp->RezuvZeduAddConfirmationButtons();
    mApp->RezuvZeduAddConfirmationButtons();
    ASSERT_NE(mApp->mRezuvZeduYesButton, nullptr);
    EXPECT_EQ(mApp->mRezuvZeduYesButton->mId, 100);
    EXPECT_EQ(mApp->mRezuvZeduNoButton->mId, 101);
    EXPECT_TRUE(mApp->mRezuvZeduNoButton->mVisible);
    mApp->RezuvZeduLeave();
    EXPECT_FALSE(mApp->mRezuvZeduYesButton->mVisible);
    EXPECT_TRUE(mApp->mRezuvZeduYesButton->mDisabled);
}

TEST_F(RezuvZeduTest, TheSeedSlotPriceRisesWithEachUpgrade)
{
    const int expected[] = {75, 500, 2000, 8000, 8000};
    for (int bought = 0; bought < 5; ++bought) {
        mProfile.mPurchases[13] = bought;
        EXPECT_EQ(StoreScreen::GetItemCost(StoreItem(13)), expected[bought]);
    }
    EXPECT_EQ(StoreScreen::GetItemCost(StoreItem(27)), StoreScreen::kNoPrice);
    EXPECT_EQ(StoreScreen::GetItemCost(StoreItem(29)), 1000);
    EXPECT_EQ(StoreScreen::GetItemCost(StoreItem(35)), StoreScreen::kNoPrice);
    EXPECT_EQ(StoreScreen::GetItemCost(StoreItem(-1)), StoreScreen::kNoPrice);
}

} // namespace
