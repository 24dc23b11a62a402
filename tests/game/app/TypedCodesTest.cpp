// The application's ten typed codes as the board hears them: the first code a key completes
// acts, its mode toggles in the board and the application, refused modes only buzz; and the
// developer keys that need no game object of their own.
#include <gtest/gtest.h>

#include <string>

#include "framework/widgets/Dialog.h"
#include "game/app/DialogIds.h"
#include "game/app/TypingCheck.h"
#include "game/zombies/Zombie.h"
#include "tests/game/board/BoardFixture.h"

namespace {

class TypedCodesTest : public BoardFixture {
protected:
    TypedCodesTest() { mApp->mMuteSoundsForCutscene = true; } // no sound players headless

    void Type(Board* board, const std::string& keys)
    {
        for (char c : keys)
            board->KeyDown(static_cast<Kova::KeyCode>(c));
    }
};

TEST_F(TypedCodesTest, TheTenCodesAreBuiltAtStart)
{
    MakeTypingChecks(mApp->mTypingChecks);
    ASSERT_NE(mApp->mTypingChecks[0], nullptr);
    EXPECT_EQ(mApp->mTypingChecks[0]->mPhrase.size(), 10u);
    EXPECT_EQ(mApp->mTypingChecks[4]->mPhrase, "wobble step");
    EXPECT_EQ(mApp->mTypingChecks[9]->mPhrase, "corvant");
}

TEST_F(TypedCodesTest, CodesToggleTheirModesInTheBoardAndTheApplication)
{
    MakeTypingChecks(mApp->mTypingChecks);
    Board* board = SetUp(1);
    Type(board, "xxpendulor");
    EXPECT_TRUE(board->mMustacheMode);
    EXPECT_TRUE(mApp->mMustacheMode);
    Type(board, "lanternly"); // the second mustache code toggles it back
    EXPECT_FALSE(board->mMustacheMode);
    EXPECT_FALSE(mApp->mMustacheMode);
    Type(board, "wobble step");
    EXPECT_TRUE(board->mSuperMowerMode);
    Type(board, "quarto");
    Type(board, "corvant");
    EXPECT_TRUE(board->mFutureMode);
    EXPECT_TRUE(board->mVarnelMode);
    EXPECT_TRUE(mApp->mVarnelMode);
    Type(board, "corvan");
    EXPECT_TRUE(board->mVarnelMode); // not complete
    // The modes carry over to the next board.
    mApp->KillBoard();
    board = SetUp(1);
    EXPECT_TRUE(board->mSuperMowerMode);
    EXPECT_TRUE(board->mFutureMode);
}

// Key downs reach the codes through the application, which hands them to the focused board.
TEST_F(TypedCodesTest, EachCodeTypedTwiceTurnsItsModeOnAndOffAgain)
{
    MakeTypingChecks(mApp->mTypingChecks);
    Board* board = SetUp(1);
    ASSERT_EQ(mApp->mWidgetManager->mFocusWidget, board);
    mApp->mGameScene = SCENE_PLAYING;
    struct Case {
        const char* code;
        bool Board::*boardFlag;
        bool TurvApp::*appFlag;
        bool allowed; // the pinata, dance and daisy gates refuse in every state
    };
    const Case cases[] = {
        {"pendulor", &Board::mMustacheMode, &TurvApp::mMustacheMode, true},
        {"lanternly", &Board::mMustacheMode, &TurvApp::mMustacheMode, true},
        {"wobblestep", &Board::mSuperMowerMode, &TurvApp::mSuperMowerMode, true},
        {"wobble step", &Board::mSuperMowerMode, &TurvApp::mSuperMowerMode, true},
        {"quarto", &Board::mFutureMode, &TurvApp::mFutureMode, true},
        {"gromet", &Board::mPinataMode, &TurvApp::mPinataMode, false},
        {"plume", &Board::mDanceMode, &TurvApp::mDanceMode, false},
        {"thimble", &Board::mDaisyMode, &TurvApp::mDaisyMode, false},
        {"corvant", &Board::mVarnelMode, &TurvApp::mVarnelMode, true},
    };
    for (const Case& c : cases) {
        for (bool expected : {c.allowed, false}) {
            for (const char* k = c.code; *k; ++k)
                mApp->KeyDown(static_cast<Kova::KeyCode>(*k));
            EXPECT_EQ(board->*c.boardFlag, expected) << c.code;
            EXPECT_EQ(mApp.get()->*c.appFlag, expected) << c.code;
        }
    }
}

// Whole presses, as a host delivers them: each character is a key code and a developer key too.
TEST_F(TypedCodesTest, PressesTypeTheCodesAndTheDeveloperKeysTogether)
{
    MakeTypingChecks(mApp->mTypingChecks);
    Board* board = SetUp(1);
    mApp->mGameScene = SCENE_LEVEL_INTRO; // outside play only the developer keys of every scene
    auto press = [this](const char* keys) {
        for (const char* k = keys; *k; ++k) {
            mApp->KeyDown(static_cast<Kova::KeyCode>(*k));
            mApp->KeyChar(static_cast<wchar_t>(*k));
            mApp->KeyUp(static_cast<Kova::KeyCode>(*k));
        }
    };
    press("quarto");
    press("corvant");
    EXPECT_TRUE(board->mFutureMode);
    EXPECT_TRUE(board->mVarnelMode);
    EXPECT_FALSE(mApp->mWidgetManager->mKeyDown[Kova::KeyCode('t')]); // every key was let go
    // The l of a code opens the developer level dialog, which takes the keys that follow.
    press("pendulor");
    EXPECT_NE(mApp->GetDialog(DIALOG_DEVELOPER_LEVEL), nullptr);
    EXPECT_FALSE(board->mMustacheMode);
}

TEST_F(TypedCodesTest, ThePauseDialogHearsTheCodesAndSpaceResumes)
{
    MakeTypingChecks(mApp->mTypingChecks);
    Board* board = SetUp(1);
    mApp->mGameScene = SCENE_PLAYING;
    mApp->KeyDown(Kova::KEYCODE_SPACE);
    Kova::Dialog* pause = mApp->GetDialog(DIALOG_PAUSE);
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(mApp->mWidgetManager->mFocusWidget, pause);
    for (char c : std::string("quarto"))
        mApp->KeyDown(static_cast<Kova::KeyCode>(c));
    EXPECT_TRUE(board->mFutureMode);
    mApp->KeyDown(Kova::KEYCODE_SPACE);
    EXPECT_EQ(mApp->GetDialog(DIALOG_PAUSE), nullptr);
    EXPECT_EQ(mApp->mWidgetManager->mFocusWidget, board);
}

TEST_F(TypedCodesTest, TheKeyThatCompletesACodeIsNotOfferedToTheCodesAfterIt)
{
    MakeTypingChecks(mApp->mTypingChecks);
    Board* board = SetUp(1);
    Type(board, "pendulo");
    for (int entry = 2; entry < TurvApp::kNumTypingChecks; ++entry)
        EXPECT_EQ(mApp->mTypingChecks[entry]->mRecentTyping.back(), 'o') << entry;
    Type(board, "r");
    EXPECT_TRUE(board->mMustacheMode);
    for (int entry = 2; entry < TurvApp::kNumTypingChecks; ++entry)
        EXPECT_EQ(mApp->mTypingChecks[entry]->mRecentTyping.back(), 'o') << entry;
    Type(board, "x"); // completes nothing: every code hears it
    for (int entry = 0; entry < TurvApp::kNumTypingChecks; ++entry)
        EXPECT_EQ(mApp->mTypingChecks[entry]->mRecentTyping.back(), 'x') << entry;
}

TEST_F(TypedCodesTest, GatedModesAreRefusedWhereNotAllowed)
{
    MakeTypingChecks(mApp->mTypingChecks);
    Board* board = SetUp(1, 1); // the first level: no pinata, dance or daisies yet
    ASSERT_FALSE(mApp->CanDoDanceMode());
    Type(board, "plume");
    EXPECT_FALSE(board->mDanceMode);
    EXPECT_FALSE(mApp->mDanceMode);
}

TEST_F(TypedCodesTest, TheZombieBurstKeyNeverMakesATypeOutsideTheTable)
{
    Board* board = SetUp(1);
    board->mNextDebugZombieType = 25;
    board->KeyChar(L'z');
    std::vector<std::pair<int, int>> made;
    Zombie* zombie = nullptr;
    while (board->IterateZombies(zombie))
        made.emplace_back(zombie->mZombieType, zombie->mRow);
    const std::vector<std::pair<int, int>> expected = {{26, 1}, {27, 2}, {28, 3}, {29, 4}};
    EXPECT_EQ(made, expected);
    EXPECT_EQ(board->mNextDebugZombieType, 30);
    for (int i = 0; i < 4; ++i)
        board->KeyChar(L'z');
    zombie = nullptr;
    while (board->IterateZombies(zombie)) {
        EXPECT_GE(zombie->mZombieType, 0);
        EXPECT_LE(zombie->mZombieType, 32);
    }
    EXPECT_EQ(board->mNextDebugZombieType, 15); // 30, then again from 0
}

TEST_F(TypedCodesTest, SunKeysKeepTheSunBetweenNothingAndTheCap)
{
    Board* board = SetUp(1);
    mApp->mGameScene = SCENE_PLAYING;
    board->mSunMoney = 50;
    board->KeyChar(L'-');
    EXPECT_EQ(board->mSunMoney, 0);
    board->KeyChar(L'9');
    EXPECT_EQ(board->mSunMoney, 9990);
    board->mHugeWaveCountdown = 300;
    board->KeyChar(L'?');
    EXPECT_EQ(board->mHugeWaveCountdown, 1);
    mApp->mGameScene = SCENE_LEVEL_INTRO; // the playing keys wait for the game
    board->KeyChar(L'-');
    EXPECT_EQ(board->mSunMoney, 9990);
}

} // namespace
