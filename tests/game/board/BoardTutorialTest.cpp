// Advice messages of the board: the vertical offset a message is shown with, which a message
// shown without one leaves as it stands until a message runs out.
#include "game/dialogs/MessageWidget.h"
#include "game/effects/ZelStringFile.h"
#include "tests/game/board/BoardFixture.h"

namespace {

class BoardAdvice : public BoardFixture {};

TEST_F(BoardAdvice, OnlyANonZeroOffsetMovesTheMessage)
{
    const struct {
        int first, second;
        int expected;
    } cases[] = {
        {-30, 0, -30},   // the replacing message stays raised
        {-30, -10, -10}, // a new offset replaces the old one
        {0, 0, 0},
        {0, -30, -30},
    };
    for (const auto& c : cases) {
        Board* board = SetUp(0);
        board->DisplayAdvice(L"[ADVICE_CLICK_ON_GRASS]", MESSAGE_STYLE_TUTORIAL_LEVEL_1,
                             ADVICE_NONE, nullptr, c.first);
        board->DisplayAdvice(L"[ADVICE_ENOUGH_SUN]", MESSAGE_STYLE_TUTORIAL_LEVEL_1, ADVICE_NONE,
                             nullptr, c.second);
        EXPECT_EQ(board->mAdvice->mOffsetY, c.expected) << c.first << " then " << c.second;
        EXPECT_EQ(board->mAdvice->mLabel, ZelStringTranslate(L"[ADVICE_ENOUGH_SUN]"));
    }
}

TEST_F(BoardAdvice, AClearedMessageKeepsItsOffsetAndAnEndedOneDropsIt)
{
    Board* board = SetUp(0);
    mApp->mGameScene = SCENE_PLAYING;
    board->DisplayAdvice(L"[ADVICE_SLOT_MACHINE_PULL]", MESSAGE_STYLE_SLOT_MACHINE, AdviceType(40),
                         nullptr, -30);
    board->ClearAdvice(AdviceType(40));
    board->DisplayAdvice(L"[ADVICE_ALMOST_THERE]", MESSAGE_STYLE_SLOT_MACHINE, AdviceType(47));
    EXPECT_EQ(board->mAdvice->mOffsetY, -30);
    // A one-shot message seen before shows nothing and changes nothing.
    board->DisplayAdvice(L"[ADVICE_SLOT_MACHINE_PULL]", MESSAGE_STYLE_SLOT_MACHINE, AdviceType(40),
                         nullptr, -10);
    EXPECT_EQ(board->mAdvice->mOffsetY, -30);
    EXPECT_EQ(board->mAdvice->mLabel, ZelStringTranslate(L"[ADVICE_ALMOST_THERE]"));
    // Run out, the message takes its offset with it.
    while (board->mAdvice->IsBeingDisplayed())
        board->mAdvice->Update();
    EXPECT_EQ(board->mAdvice->mOffsetY, 0);
    board->DisplayAdvice(L"[ADVICE_ENOUGH_SUN]", MESSAGE_STYLE_TUTORIAL_LEVEL_1, ADVICE_NONE);
    EXPECT_EQ(board->mAdvice->mOffsetY, 0);
}

} // namespace
