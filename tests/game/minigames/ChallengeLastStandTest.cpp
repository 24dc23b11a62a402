// The last stand's stage cycle (planting phase, onslaught, stage won, the next planting phase)
// and the opening advice of the stage modes; a survival stage waits for the board's repick.
#include <gtest/gtest.h>

#include "game/dialogs/MessageWidget.h"
#include "game/effects/ZelStringFile.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantDefinitions.h"
#include "game/objects/SeedBank.h"
#include "tests/game/minigames/MiniGameFixture.h"

namespace {

// Each test starts a real level, writes board or challenge fields directly to reach the moment it
// needs, then steps the board or calls the one method under test. In this suite, mode 31 stands
// for the last stand and mode 1 for a survival level.
class LastStand : public MiniGameFixture {
protected:
    Board* Start(int mode = 31)
    {
        Board* board = SetUp(mode, 1, 1);
        mApp->mGameScene = SCENE_PLAYING;
        board->mChallenge->StartLevel();
        return board;
    }

    // The button is pressed and released over itself.
    void PressButton(Board* board)
    {
        // The click lands on the centre: a button at 159, 283 sized 180 by 30 is pressed at 249,
        // 298.
        GameButton* button = board->mStoreButton;
        const int x = button->mX + button->mWidth / 2;
        const int y = button->mY + button->mHeight / 2;
        board->MouseDown(x, y, 1);
        // Set by hand between press and release, because the test sends no mouse move that could
        // set it.
        button->mIsOver = true;
        board->MouseUp(x, y, 1);
    }

    static KovaString Text(const wchar_t* key) { return ZelStringTranslate(key); }
};

TEST_F(LastStand, NoZombieComesUntilTheStartButtonIsPressed)
{
    Board* board = Start();
    GameButton* button = board->mStoreButton;
    ASSERT_NE(button, nullptr);
    // Checked before the first Update, since that call is what reveals the button.
    EXPECT_TRUE(button->mBtnNoDraw);
    board->mChallenge->Update();
    EXPECT_FALSE(button->mBtnNoDraw);
    EXPECT_FALSE(button->mDisabled);
    EXPECT_EQ(button->mLabel, Text(L"[START_ONSLAUGHT]"));
    EXPECT_EQ((std::vector<int>{button->mX, button->mY, button->mWidth, button->mHeight}),
              (std::vector<int>{159, 283, 180, 30}));

    // The planting phase has no time limit: 2500 board steps pass without a zombie or a new wave.
    for (int step = 0; step < 2500; ++step)
        board->UpdateGame();
    EXPECT_TRUE(Zombies().empty());
    EXPECT_EQ(board->mCurrentWave, 0);

    PressButton(board);
    EXPECT_EQ(board->mChallenge->mChallengeState, STATECHALLENGE_LAST_STAND_ONSLAUGHT);
    EXPECT_TRUE(button->mBtnNoDraw);
    EXPECT_TRUE(button->mDisabled);
    // The countdown fixes the exact step of the first wave: nine steps still leave the lawn empty,
    // and the tenth brings the zombies.
    EXPECT_EQ(board->mZombieCountdown, 10);
    for (int step = 0; step < 9; ++step)
        board->UpdateGame();
    EXPECT_TRUE(Zombies().empty());
    board->UpdateGame();
    EXPECT_FALSE(Zombies().empty());
    EXPECT_EQ(board->mCurrentWave, 1);

    // The onslaught's own step counter runs while it lasts.
    const int counted = board->mChallenge->mChallengeStateCounter;
    board->mChallenge->Update();
    EXPECT_EQ(board->mChallenge->mChallengeStateCounter, counted + 1);
}

TEST_F(LastStand, AWonStageReturnsToPlantingAndTheNextStageContinues)
{
    Board* board = Start();
    board->mChallenge->mChallengeState = STATECHALLENGE_LAST_STAND_ONSLAUGHT;
    // Two plants with running countdowns tell the cases apart: the chewing chomper is cut from
    // 4000 to 200, while the peashooter keeps its 900.
    Plant* chomper = board->AddPlant(2, 1, SEED_CHOMPER, SEED_NONE);
    chomper->mState = PLANT_STATE_CHOMPER_CHEWING;
    chomper->mStateCountdown = 4000;
    Plant* idle = board->AddPlant(3, 1, SEED_PEASHOOTER, SEED_NONE);
    idle->mStateCountdown = 900;
    // Held by reference, so the later check reads the same slot after the stage change has ended
    // its recharge.
    SeedPacket& packet = board->mSeedBank->mSeedPackets[0];
    packet.mPacketType = SEED_PEASHOOTER;
    packet.mRefreshing = true;
    packet.mRefreshCounter = 10;
    // The last wave and the completed flag are the state of a won stage; both must be reset for
    // the next one to run.
    board->mCurrentWave = board->mNumWaves;
    board->mLevelComplete = true;

    board->FadeOutLevel();
    Challenge& c = *board->mChallenge;
    EXPECT_EQ(board->mNextSurvivalStageCounter, 500);
    EXPECT_EQ(c.mChallengeState, STATECHALLENGE_NORMAL);
    EXPECT_EQ(c.mSurvivalStage, 1);
    EXPECT_FALSE(board->mLevelComplete);
    EXPECT_EQ(board->mCurrentWave, 0);
    EXPECT_FALSE(packet.mRefreshing);
    EXPECT_EQ(chomper->mStateCountdown, 200);
    EXPECT_EQ(idle->mStateCountdown, 900);
    // One flag held: the singular, with its count (whether or not a string table is loaded).
    EXPECT_EQ(board->mAdvice->mLabel,
              ZelReplaceString(Text(L"[SUCCESSFULLY_DEFENDED]"), L"{FLAGS}",
                               ZelReplaceString(Text(L"[ONE_FLAG]"), L"{COUNT}", L"1")));
    EXPECT_TRUE(c.UpdateZombieSpawning());
    // A second win while the stages change over moves on no further.
    board->FadeOutLevel();
    EXPECT_EQ(c.mSurvivalStage, 1);

    // The button waits for the stage countdown, then asks to continue.
    GameButton* button = board->mStoreButton;
    c.Update();
    EXPECT_TRUE(button->mBtnNoDraw);
    // Zeroed by hand instead of stepping through all 500. The same Update call that left the
    // button hidden a moment ago now shows it.
    board->mNextSurvivalStageCounter = 0;
    c.Update();
    EXPECT_FALSE(button->mBtnNoDraw);
    EXPECT_EQ(button->mLabel, Text(L"[CONTINUE_ONSLAUGHT]"));
    // The longer label gets a wider button, 200 against the 180 of the first stage.
    EXPECT_EQ(button->mWidth, 200);
}

TEST_F(LastStand, TheFinalStageEndsTheLevel)
{
    Board* board = Start();
    // Stages count from 0, so 4 is the fifth and last, in line with the five flags of the opening
    // advice. Winning it leaves the stage number alone and starts the level's end countdown
    // instead of the one between stages.
    board->mChallenge->mSurvivalStage = 4;
    board->mCurrentWave = board->mNumWaves;
    board->FadeOutLevel();
    EXPECT_EQ(board->mChallenge->mSurvivalStage, 4);
    EXPECT_EQ(board->mNextSurvivalStageCounter, 0);
    EXPECT_GT(board->mLevelEndCountdown, 0);
}

TEST_F(LastStand, TheOpeningAdviceShowsOnlyInTheFirstStage)
{
    const KovaString flags5 =
        ZelReplaceNumberString(Text(L"[ADVICE_SURVIVE_FLAGS]"), L"{FLAGS}", 5);
    // An empty text means that no advice is expected; the style of such a row is filler and goes
    // unchecked.
    const struct {
        int mMode;
        int mStage;
        KovaString mAdvice;
        int mStyle;
    } cases[] = {
        {31, 0, flags5, 13},
        {1, 0, flags5, 7},
        {6, 0, ZelReplaceNumberString(Text(L"[ADVICE_SURVIVE_FLAGS]"), L"{FLAGS}", 10), 7},
        {11, 0, Text(L"[ADVICE_SURVIVE_ENDLESS]"), 7},
        {31, 1, L"", 0},
        {1, 2, L"", 0},
    };
    for (const auto& c : cases) {
        Board* board = SetUp(c.mMode, 1, 1);
        // The stage has to be written before StartLevel, which chooses the advice by it. That is
        // why Start, which makes both calls in one go, isn't used here.
        board->mChallenge->mSurvivalStage = c.mStage;
        board->mChallenge->StartLevel();
        EXPECT_EQ(board->mAdvice->mLabel, c.mAdvice) << "mode " << c.mMode << " stage " << c.mStage;
        if (!c.mAdvice.empty()) {
            EXPECT_EQ(board->mAdvice->mMessageStyle, c.mStyle) << "mode " << c.mMode;
        }
        mApp->KillBoard();
    }
}

TEST_F(LastStand, AWonSurvivalStageWaitsForTheBoardsRepick)
{
    Board* board = Start(1);
    board->mCurrentWave = board->mNumWaves;
    board->FadeOutLevel();
    EXPECT_EQ(board->mNextSurvivalStageCounter, 500);
    EXPECT_EQ(board->mAdvice->mLabel, Text(L"[ADVICE_MORE_ZOMBIES]"));
    // The stage moves on only with the next seed choice, which builds its waves afresh.
    EXPECT_EQ(board->mChallenge->mSurvivalStage, 0);
    // Does by hand what the next seed choice would do: first the stage number, then fresh waves.
    board->mChallenge->mSurvivalStage = 1;
    board->InitZombieWaves();
    EXPECT_EQ(board->mZombieCountdown, 600);
    board->mChallenge->StartLevel();
    // StartLevel neither shows an opening advice past the first stage nor clears the label, so the
    // text from the win is still there.
    EXPECT_EQ(board->mAdvice->mLabel, Text(L"[ADVICE_MORE_ZOMBIES]"));
}

} // namespace
