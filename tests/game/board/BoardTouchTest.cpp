// Touches on the board: what a point hits and in which order, planting by touching a packet and
// then a cell, refusals, paying, the shovel and the cursor between touches.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/graphics/Image.h"
#include "framework/widgets/Dialog.h"
#include "game/app/DialogIds.h"
#include "game/dialogs/MessageWidget.h"
#include "game/effects/ZelFoley.h"
#include "game/objects/Coin.h"
#include "game/objects/CursorObject.h"
#include "game/objects/Plant.h"
#include "game/objects/SeedBank.h"
#include "game/res/Resources.h"
#include "tests/game/board/BoardFixture.h"
#include "tests/support/SampleLog.h"

namespace {

using testsupport::SampleLog;

// The fixture writes this id into the buzzer's global, so the sound log can count refusals by
// number without any real sound being loaded.
constexpr int kBuzzer = 201;

// Base fixture for touches. It puts a sound log into the application before a board is built, and
// its helpers turn packets and cells into screen points. The buzzer's id is a global, so it is
// saved on entry and put back on exit.
class BoardTouch : public BoardFixture {
protected:
    BoardTouch()
        : mSavedBuzzer(Kova::SOUND_BUZZER)
    {
        // Set in the constructor, ahead of the board made in each test, so every refusal in the
        // test is counted under the known id.
        Kova::SOUND_BUZZER = kBuzzer;
        // The old manager has to go before the pointer is overwritten, since after that the
        // application would delete only the new one.
        delete mApp->mSoundManager;
        mSounds = new SampleLog;
        mApp->mSoundManager = mSounds; // the application deletes it, and the foley player
        // A foley player already held by the application is kept; replacing it here would leak it.
        if (mApp->mFoley == nullptr)
            mApp->mFoley = new ZelFoley;
        ZelFoleyInitialize(gTurvFoleyParamArray, 103);
    }
    // Without this the changed id would stay in the global for whatever test runs next in the same
    // process.
    ~BoardTouch() override { Kova::SOUND_BUZZER = mSavedBuzzer; }

    // A day board in play with a peashooter packet in slot 0 and a sunflower in slot 1.
    Board* Playing()
    {
        // SetUp comes first because everything below overwrites state of the board it returns.
        // Each call gives a test its own starting point, so plants and coins fetched from an
        // earlier board must not be used afterwards.
        Board* board = SetUp(GAMEMODE_ADVENTURE, 3, 1);
        mApp->mGameScene = SCENE_PLAYING;
        // Cleared so that a plant found in a cell later on can only be one the test put there or
        // planted by touch.
        board->mPlants.DataArrayFreeAll();
        board->mGridItems.DataArrayFreeAll();
        board->mSeedBank->mNumPackets = 2;
        board->mSeedBank->mSeedPackets[0].SetPacketType(SEED_PEASHOOTER, SEED_NONE);
        board->mSeedBank->mSeedPackets[1].SetPacketType(SEED_SUNFLOWER, SEED_NONE);
        // Enough for one peashooter and not two: planting it takes 100 and leaves 50. A test that
        // wants a refusal for lack of sun lowers this after taking the packet.
        board->mSunMoney = 150;
        // A running countdown blocks every hit, as the value 10 does in the hit-order test, so it
        // must be off before any touch is made.
        board->mLevelEndCountdown = -1;
        board->mTutorialState = TUTORIAL_STEP_NONE;
        return board;
    }
    // Screen point of a packet and of a cell's middle.
    int PacketX() { return Kova::SMALL_SEEDPACKET_WIDTH / 2; }
    // Only the height depends on the slot; the packets share one column, which is why PacketX
    // takes no slot. Both results are already in screen units and need no Scale.
    int PacketY(int slot)
    {
        return mApp->mBoard->mSeedBank->mSeedPackets[slot].mY + Kova::SMALL_SEEDPACKET_HEIGHT / 2;
    }
    // The grid gives a cell's corner in board units. Adding 40 moves to its middle, and the sum is
    // scaled afterwards because touches arrive in screen units. Scaling the corner and then adding
    // 40 would miss the middle whenever the scale is not 1.
    int CellX(int col, int row) { return Kova::Scale(mApp->mBoard->GridToPixelX(col, row) + 40); }
    int CellY(int col, int row) { return Kova::Scale(mApp->mBoard->GridToPixelY(col, row) + 40); }
    // Press and release at one point, both with a count of 1. Tests that drag, or cancel with a
    // release count of -1, call the board's methods themselves.
    void Tap(int x, int y)
    {
        mApp->mBoard->MouseDown(x, y, 1);
        mApp->mBoard->MouseUp(x, y, 1);
    }
    // Looked up through the application on each call, so it follows the current board when a test
    // builds several in a row.
    CursorObject* Cursor() { return mApp->mBoard->mCursorObject; }

    int mSavedBuzzer;
    // Not owned here: the application deletes the log, and this pointer is kept just to read the
    // counts.
    SampleLog* mSounds;
};

// Follows one packet through its whole cycle: taken, planted, recharging and ready again. Taking
// it makes the packet inactive, while the sun is spent and the recharge started at the planting.
TEST_F(BoardTouch, TouchingAPacketAndThenACellPlantsAndPays)
{
    Board* board = Playing();
    SeedPacket& packet = board->mSeedBank->mSeedPackets[0];
    Tap(PacketX(), PacketY(0));
    EXPECT_EQ(Cursor()->mCursorType, CURSOR_TYPE_PLANT_FROM_BANK);
    EXPECT_EQ(Cursor()->mType, SEED_PEASHOOTER);
    EXPECT_EQ(Cursor()->mSeedBankIndex, 0);
    EXPECT_FALSE(packet.mActive);
    // A release that the board has finished with leaves (0, -1) instead, as the sun case in the
    // table of touches shows, so -1 here tells the two outcomes apart.
    EXPECT_EQ(board->mTouchX, -1) << "a release left of the dozi keeps the plant held";

    Tap(CellX(3, 2), CellY(3, 2));
    Plant* plant = board->GetTopPlantAt(3, 2, TOPPLANT_ONLY_NORMAL_POSITION);
    ASSERT_NE(plant, nullptr);
    EXPECT_EQ(plant->mSeedType, SEED_PEASHOOTER);
    // 150 at the start less 100 for the peashooter.
    EXPECT_EQ(board->mSunMoney, 50);
    EXPECT_TRUE(packet.mRefreshing);
    EXPECT_EQ(packet.mRefreshTime, Plant::GetRefreshTime(SEED_PEASHOOTER, SEED_NONE));
    EXPECT_EQ(Cursor()->mCursorType, CURSOR_TYPE_NORMAL);
    EXPECT_EQ(Cursor()->mType, SEED_NONE);
    // The slot index has to be reset along with the type, since 0 is a real slot and would still
    // name the peashooter's packet.
    EXPECT_EQ(Cursor()->mSeedBankIndex, -1);

    // The recharging packet refuses the next touch with the buzzer.
    Tap(PacketX(), PacketY(0));
    EXPECT_EQ(Cursor()->mCursorType, CURSOR_TYPE_NORMAL);
    // Exactly one also proves that taking the packet and planting from it made no buzz, because
    // the log has been counting since the fixture was built.
    EXPECT_EQ(mSounds->Count(kBuzzer), 1);
    // One pass more than the refresh time: with a time of 750, i runs from 0 to 750, which is 751
    // updates. The bound is read from the packet again on each pass.
    for (int i = 0; i <= packet.mRefreshTime; ++i)
        packet.Update();
    EXPECT_TRUE(packet.mActive);
}

// The sun is taken away between the two touches, so the refusal tested is the one made at planting
// and not the one made at the packet.
TEST_F(BoardTouch, WithoutEnoughSunThePlantStaysHeld)
{
    Board* board = Playing();
    Tap(PacketX(), PacketY(0));
    ASSERT_EQ(Cursor()->mCursorType, CURSOR_TYPE_PLANT_FROM_BANK);
    // 25 short of the peashooter's 100.
    board->mSunMoney = 75;
    Tap(CellX(3, 2), CellY(3, 2));
    EXPECT_EQ(board->GetTopPlantAt(3, 2, TOPPLANT_ANY), nullptr);
    EXPECT_EQ(board->mSunMoney, 75);
    // No update of the board runs between the tap and this check, so the counter still holds its
    // starting value.
    EXPECT_EQ(board->mOutOfSunCounter, 70);
    EXPECT_EQ(mSounds->Count(kBuzzer), 1);
    EXPECT_EQ(Cursor()->mCursorType, CURSOR_TYPE_PLANT_FROM_BANK);
    // A refused planting must not start the recharge; the packet is still merely out on the
    // cursor.
    EXPECT_FALSE(board->mSeedBank->mSeedPackets[0].mRefreshing);
}

// A coffee bean needs a sleeping plant, so the same tap on the same cell is refused while the
// peashooter is awake and accepted once it sleeps.
TEST_F(BoardTouch, ARefusalShowsItsAdviceOnceAndKeepsThePlant)
{
    Board* board = Playing();
    Plant* pea = board->NewPlant(4, 1, SEED_PEASHOOTER, SEED_NONE);
    board->mSeedBank->mSeedPackets[0].SetPacketType(SEED_COFFEE_BEAN, SEED_NONE);
    Tap(PacketX(), PacketY(0));
    ASSERT_EQ(Cursor()->mCursorType, CURSOR_TYPE_PLANT_FROM_BANK);
    Tap(CellX(4, 1), CellY(4, 1));
    EXPECT_EQ(board->mAdviceType, AdviceType(61));
    EXPECT_EQ(Cursor()->mCursorType, CURSOR_TYPE_PLANT_FROM_BANK) << "the plant stays held";
    // The refusal comes before the payment, so nothing is charged for a plant that did not go
    // down.
    EXPECT_EQ(board->mSunMoney, 150);

    // The advice from the first refusal would otherwise still be set, and the next check could not
    // tell an old message from one shown again.
    board->ClearAdvice(ADVICE_NONE);
    Tap(CellX(4, 1), CellY(4, 1));
    EXPECT_EQ(board->mAdviceType, ADVICE_NONE) << "shown once per board";

    // A sleeping plant takes it.
    pea->mIsAsleep = true;
    // The bean is still the one taken at the start: two refusals have not cost the player the
    // packet.
    Tap(CellX(4, 1), CellY(4, 1));
    // The bean sits in a layer of its own above the peashooter, so the query has to ask for that
    // layer to find it.
    EXPECT_NE(board->GetTopPlantAt(4, 1, TOPPLANT_ONLY_FLYING), nullptr);
    EXPECT_EQ(Cursor()->mCursorType, CURSOR_TYPE_NORMAL);
}

// The checks share one board and build on each other: each block has to undo its button flag or
// cursor before the next one, or an earlier target would answer in place of the one being tested.
TEST_F(BoardTouch, TheHitTestKeepsItsOrder)
{
    Board* board = Playing();
    HitResult hit;
    // Asked directly, without a press, so that the result can be read before any action is taken
    // on it.
    ASSERT_TRUE(board->MouseHitTest(PacketX(), PacketY(1), &hit));
    EXPECT_EQ(hit.mObjectType, OBJECT_TYPE_SEEDPACKET);
    EXPECT_EQ(hit.mObject, &board->mSeedBank->mSeedPackets[1]);

    // The menu button comes before the packets.
    board->mMenuButton->mIsOver = true;
    // The point still lies on packet 1. The button is picked by its mIsOver flag, not by the
    // point, which is how one probe can show which of the two comes first.
    ASSERT_TRUE(board->MouseHitTest(PacketX(), PacketY(1), &hit));
    EXPECT_EQ(hit.mObjectType, OBJECT_TYPE_MENU_BUTTON);
    // Left set, the flag would catch all the taps that follow.
    board->mMenuButton->mIsOver = false;

    // Touching the packet whose plant is held puts it back and does nothing more.
    Tap(PacketX(), PacketY(0));
    ASSERT_EQ(Cursor()->mCursorType, CURSOR_TYPE_PLANT_FROM_BANK);
    // This query changes state: it returns the held plant to its packet. A true result with no
    // object type means the touch is used up, so a caller must not read true as "there is an
    // object".
    ASSERT_TRUE(board->MouseHitTest(PacketX(), PacketY(0), &hit));
    EXPECT_EQ(hit.mObjectType, OBJECT_TYPE_NONE);
    EXPECT_EQ(Cursor()->mCursorType, CURSOR_TYPE_NORMAL);
    EXPECT_TRUE(board->mSeedBank->mSeedPackets[0].mActive);

    // With a plant held, another packet swaps it in the same press.
    Tap(PacketX(), PacketY(0));
    Tap(PacketX(), PacketY(1));
    EXPECT_EQ(Cursor()->mType, SEED_SUNFLOWER);
    // The swap has to give the peashooter back first; otherwise its packet would stay inactive
    // with nothing on the cursor to return it.
    EXPECT_TRUE(board->mSeedBank->mSeedPackets[0].mActive);
    // A held plant changes what a hit test answers, so the cursor is emptied before the plants are
    // probed.
    board->ClearCursor();

    // A pumpkin's rim takes the tap, its centre leaves it to the plant inside, its top never.
    Plant* pea = board->NewPlant(5, 2, SEED_PEASHOOTER, SEED_NONE);
    Plant* pumpkin = board->NewPlant(5, 2, SEED_PUMPKIN, SEED_NONE);
    // The middle of the pumpkin, from which the three probes are measured: 30 right and 10 down is
    // about 32 away, on the rim; 10 right is near the centre; mY + 20 is 20 above the middle.
    const int cx = pumpkin->mX + 40;
    const int cy = pumpkin->mY + 40;
    EXPECT_EQ(board->SpecialPlantHitTest(cx + 30, cy + 10), pumpkin);
    EXPECT_EQ(board->SpecialPlantHitTest(cx + 10, cy), nullptr);
    EXPECT_EQ(board->SpecialPlantHitTest(cx, pumpkin->mY + 20), nullptr);
    // The full hit test agrees with the probes: the pumpkin declines the middle of its cell and
    // the search goes on to the peashooter.
    ASSERT_TRUE(board->MouseHitTest(CellX(5, 2), CellY(5, 2), &hit));
    EXPECT_EQ(hit.mObject, pea);

    // During the level-end sequence nothing can be hit, not even the menu button.
    board->mLevelEndCountdown = 10;
    board->mMenuButton->mIsOver = true;
    EXPECT_FALSE(board->MouseHitTest(PacketX(), PacketY(1), &hit));
    // The result still held the peashooter from the previous query, so this shows that a failed
    // test clears it and leaves no stale object behind.
    EXPECT_EQ(hit.mObjectType, OBJECT_TYPE_NONE);
}

// Digs twice and misses once. The dig count and the cursor together tell a plant that was dug from
// a shovel that was merely put down.
TEST_F(BoardTouch, TheShovelDigsAndIsDroppedOverEmptyGround)
{
    Board* board = Playing();
    board->NewPlant(2, 3, SEED_PEASHOOTER, SEED_NONE);
    Plant* sunflower = board->NewPlant(3, 3, SEED_SUNFLOWER, SEED_NONE);
    // Taking the shovel is itself a tutorial step, so the state must be set before PickUpTool for
    // it to move on to digging.
    board->mTutorialState = TUTORIAL_STEP_SHOVEL_TAKE;
    board->PickUpTool(OBJECT_TYPE_SHOVEL);
    EXPECT_EQ(Cursor()->mCursorType, CURSOR_TYPE_SHOVEL);
    EXPECT_EQ(board->mTutorialState, TUTORIAL_STEP_SHOVEL_DIG);

    Tap(CellX(3, 3), CellY(3, 3));
    // Dying sets a flag, and the pointer can still be read here because the board has not been
    // updated since.
    EXPECT_TRUE(sunflower->mDead);
    EXPECT_EQ(board->mPlantsShoveled, 1);
    EXPECT_EQ(board->mTutorialState, TUTORIAL_STEP_SHOVEL_KEEP_DIGGING) << "a peashooter is left";
    EXPECT_EQ(Cursor()->mCursorType, CURSOR_TYPE_NORMAL);

    board->PickUpTool(OBJECT_TYPE_SHOVEL);
    Tap(CellX(7, 0), CellY(7, 0));
    EXPECT_EQ(Cursor()->mCursorType, CURSOR_TYPE_NORMAL) << "dropped over empty dozi";
    // Still 1 from the sunflower: the empty cell did not count as a dig.
    EXPECT_EQ(board->mPlantsShoveled, 1);

    // A grave buster cannot be dug up.
    Plant* buster = board->NewPlant(6, 1, SEED_GRAVE_BUSTER, SEED_NONE);
    // The previous tap dropped the shovel, so it has to be picked up again for this attempt.
    board->PickUpTool(OBJECT_TYPE_SHOVEL);
    Tap(CellX(6, 1), CellY(6, 1));
    EXPECT_FALSE(buster->mDead);
}

TEST_F(BoardTouch, ToolsAndCursorQueries)
{
    Board* board = Playing();
    // The mapping is static and needs no board. The target and the hammer have no object behind
    // them, so a caller has to expect OBJECT_TYPE_NONE for a cursor that is in use.
    EXPECT_EQ(Board::GetGameObjectFromCursor(CURSOR_TYPE_COBCANNON_TARGET), OBJECT_TYPE_NONE);
    EXPECT_EQ(Board::GetGameObjectFromCursor(CURSOR_TYPE_HAMMER), OBJECT_TYPE_NONE);
    EXPECT_EQ(Board::GetGameObjectFromCursor(CURSOR_TYPE_PLANT_FROM_GLOVE), OBJECT_TYPE_PLANT);
    EXPECT_EQ(Board::GetGameObjectFromCursor(CURSOR_TYPE_WHEEELBARROW), OBJECT_TYPE_WHEELBARROW);
    EXPECT_EQ(Board::GetGameObjectFromCursor(CURSOR_TYPE_SHOVEL), OBJECT_TYPE_SHOVEL);

    // A fertilizer bought once and used up (stock 1000) is refused with the buzzer.
    mProfile.mPurchases[19] = 1000;
    board->PickUpTool(OBJECT_TYPE_FERTILIZER);
    EXPECT_EQ(Cursor()->mCursorType, CURSOR_TYPE_NORMAL);
    EXPECT_EQ(mSounds->Count(kBuzzer), 1);
    // One above the 1000 of an empty stock is one use left, enough for the tool to be taken.
    mProfile.mPurchases[19] = 1001;
    board->PickUpTool(OBJECT_TYPE_FERTILIZER);
    EXPECT_EQ(Cursor()->mCursorType, CURSOR_TYPE_FERTILIZER);

    // The imitater's copy is the seed in the cursor.
    Cursor()->mCursorType = CURSOR_TYPE_PLANT_FROM_BANK;
    // The cursor is filled in by hand, so the query is tested without planting or a packet. With
    // mType set to the imitater the answer comes from mImitaterType, here the wall-nut.
    Cursor()->mType = SEED_IMITATER;
    Cursor()->mImitaterType = SEED_WALL_NUT;
    EXPECT_EQ(board->GetSeedTypeInCursor(), SEED_WALL_NUT);
    board->ClearCursor();
    EXPECT_EQ(board->GetSeedTypeInCursor(), SEED_NONE);

    EXPECT_FALSE(board->CanUseGameObject(OBJECT_TYPE_WATERING_CAN)) << "only in the garden";
    board->mPaused = true;
    EXPECT_FALSE(board->CanInteractWithBoardButtons());
}

// Cell and sun would both allow the planting, so the release count of -1 is the one thing that
// stops it.
TEST_F(BoardTouch, ACancelledReleasePutsThePlantBack)
{
    Board* board = Playing();
    Tap(PacketX(), PacketY(0));
    // The press alone does not plant; that waits for the release, which is what leaves room to
    // cancel.
    board->MouseDown(CellX(3, 2), CellY(3, 2), 1);
    board->MouseUp(CellX(3, 2), CellY(3, 2), -1);
    EXPECT_EQ(Cursor()->mCursorType, CURSOR_TYPE_NORMAL);
    EXPECT_TRUE(board->mSeedBank->mSeedPackets[0].mActive);
    EXPECT_EQ(board->GetTopPlantAt(3, 2, TOPPLANT_ANY), nullptr);
}

// The touches a garden is asked to act on, and the answers it gives the board's hit tests.
class RecordingGarden : public ZenGarden {
public:
    // The actions below write down the call and do nothing else, so a test sees what the board
    // decided and not what a garden made of it.
    void GotoNextGarden() override { mCalls.push_back("next garden"); }
    void OpenStore() override { mCalls.push_back("store"); }
    // The plant stays where it is. The text holds the target cell, and the pointer is kept
    // separately because it cannot be compared as text.
    void MovePlant(Plant* plant, int column, int row) override
    {
        mMoved = plant;
        mCalls.push_back("move " + std::to_string(column) + "," + std::to_string(row));
    }
    void MouseDownWithFullWheelBarrow(int x, int y) override
    {
        mCalls.push_back("wheelbarrow " + std::to_string(x) + "," + std::to_string(y));
    }
    void MouseDownWithTool(int x, int y, CursorType tool) override
    {
        // The tool goes in as its number, so the expected texts depend on the order of the
        // CursorType values.
        mCalls.push_back("tool " + std::to_string(int(tool)) + " " + std::to_string(x) + "," +
                         std::to_string(y));
    }
    // This and the queries after it answer from fields a test sets, so a garden state can be
    // switched on without playing up to it.
    PottedPlant* GetPottedPlantInWheelbarrow() override { return mWheelbarrow; }
    GridItem* GetDuvudu() override { return mDuvudu; }
    bool IsDuvuduSleeping() override { return mDuvuduSleeping; }
    // One plant at a time can be thirsty; with mThirsty null, no plant on the board is.
    bool PlantCanBeWatered(Plant* plant) override { return plant == mThirsty; }
    bool PlantCanHaveChocolate(Plant*) override { return mTakesChocolate; }

    // Calls in the order they were made. Tests compare its size too, which catches a touch that is
    // acted on twice.
    std::vector<std::string> mCalls;
    // Survives clearing mCalls, so it can be checked after a whole table has run.
    Plant* mMoved = nullptr;
    PottedPlant* mWheelbarrow = nullptr;
    GridItem* mDuvudu = nullptr;
    bool mDuvuduSleeping = false;
    Plant* mThirsty = nullptr;
    bool mTakesChocolate = true;
};

// Adds the shovel button's image and a garden that records its calls. The image is a global
// pointer set to a member, so it has to be put back before this object goes.
class BoardTouchMore : public BoardTouch {
protected:
    BoardTouchMore()
        : mSavedShovelBank(Kova::IMAGE_SHOVELBANK)
    {
        // The size is all that is filled in here; nothing in these tests draws the image.
        mShovelBank.mWidth = 70;
        mShovelBank.mHeight = 72;
        Kova::IMAGE_SHOVELBANK = &mShovelBank;
    }
    // A destructor's body runs before the members are destroyed, so the global stops pointing at
    // mShovelBank while that image still exists.
    ~BoardTouchMore() override { Kova::IMAGE_SHOVELBANK = mSavedShovelBank; }

    // The garden's board in play; the application owns the garden.
    Board* Garden()
    {
        // In place before SetUp, so whatever the board asks of the garden while it is being built
        // already goes to this one.
        mGarden = new RecordingGarden;
        mApp->mZenGarden = mGarden;
        Board* board = SetUp(GAMEMODE_CHALLENGE_ZEN_GARDEN, 3, 1);
        mApp->mGameScene = SCENE_PLAYING;
        board->mPlants.DataArrayFreeAll();
        board->mLevelEndCountdown = -1;
        board->mTutorialState = TUTORIAL_STEP_NONE;
        // Can be done only now, because the board does not exist until SetUp returns.
        mGarden->mBoard = board;
        return board;
    }
    // Sets the ready state directly, which saves running the board until the cannon has loaded.
    Plant* ReadyCobCannon(int col, int row)
    {
        Plant* cannon = mApp->mBoard->NewPlant(col, row, SEED_COB_CANNON, SEED_NONE);
        cannon->mState = PLANT_STATE_COBCANNON_READY;
        return cannon;
    }
    // 10 inside the button's corner. The rectangle is used as it comes, without Scale, because it
    // is already in screen units, like the packets.
    int ShovelX() { return mApp->mBoard->GetShovelButtonRect().mX + 10; }
    int ShovelY() { return mApp->mBoard->GetShovelButtonRect().mY + 10; }

    Kova::Image* mSavedShovelBank;
    Kova::Image mShovelBank;
    // Null until Garden() is called; tests on the battle board must not use it.
    RecordingGarden* mGarden = nullptr;
};

// Each case gets a new board, then runs setUp, touch, the cursor check and its own check in that
// order.
TEST_F(BoardTouchMore, ATableOfTouchesOnTheBattleBoard)
{
    struct Case {
        const char* name;
        // Sets the board up; returns the touch: press and release points, release count.
        std::function<void(Board*)> setUp;
        std::function<void(Board*)> touch;
        CursorType cursorAfter;
        std::function<void(Board*)> check;
    };
    // The two numbers are copied into the returned function, so the point is worked out while the
    // table is built. It stays right for the later boards because each is set up in the same way.
    auto tap = [this](int x, int y) { return [this, x, y](Board*) { Tap(x, y); }; };
    auto none = [](Board*) {};
    Playing(); // the cells' points are read while the table is made
    // The cases hold these three by reference: setUp stores the new object, and touch and check
    // read it. They are declared ahead of the table so that they outlive it, and after a new board
    // they are stale until setUp fills them again.
    Plant* cannon = nullptr;
    Coin* sun = nullptr;
    Coin* lower = nullptr;
    const std::vector<Case> cases = {
        {"the shovel button takes the shovel", none, [this](Board*) { Tap(ShovelX(), ShovelY()); },
         CURSOR_TYPE_SHOVEL, none},
        {"the shovel button again puts the shovel back",
         [](Board* b) { b->PickUpTool(OBJECT_TYPE_SHOVEL); },
         [this](Board*) { Tap(ShovelX(), ShovelY()); }, CURSOR_TYPE_NORMAL, none},
        {"the shovel button with a plant held swaps them",
         [this](Board*) { Tap(PacketX(), PacketY(0)); },
         [this](Board*) { Tap(ShovelX(), ShovelY()); }, CURSOR_TYPE_SHOVEL,
         [](Board* b) { EXPECT_TRUE(b->mSeedBank->mSeedPackets[0].mActive); }},
        {"the shovel is not shown: the button is not there",
         [](Board* b) { b->mShowShovel = false; }, [this](Board*) { Tap(ShovelX(), ShovelY()); },
         CURSOR_TYPE_NORMAL, none},
        {"a shovel dragged back onto its button stays held",
         [](Board* b) {
             // The plant is there to show that nothing was dug: pressing on it with the shovel is
             // harmless, and the release on the button ends the gesture without acting on it.
             b->PickUpTool(OBJECT_TYPE_SHOVEL);
             b->NewPlant(3, 2, SEED_PEASHOOTER, SEED_NONE);
         },
         [this](Board* b) {
             b->MouseDown(CellX(3, 2), CellY(3, 2), 1);
             b->MouseDrag(ShovelX(), ShovelY());
             b->MouseUp(ShovelX(), ShovelY(), 1);
         },
         CURSOR_TYPE_SHOVEL,
         [](Board* b) { EXPECT_NE(b->GetTopPlantAt(3, 2, TOPPLANT_ANY), nullptr); }},
        {"a tapped sun is collected and the touch is spent",
         [&sun](Board* b) { sun = b->AddCoin(300, 200, COIN_SUN, COIN_MOTION_FROM_PLANT); },
         [&sun, this](Board*) {
             // The position is read from the coin and not assumed to be the 300, 200 it was made
             // with. 20 is added in board units, then the sum is scaled to the screen.
             Tap(Kova::Scale(int(sun->mPosX) + 20), Kova::Scale(int(sun->mPosY) + 20));
         },
         CURSOR_TYPE_NORMAL,
         [&sun](Board* b) {
             EXPECT_TRUE(sun->mCollected);
             EXPECT_EQ(b->mTouchX, 0) << "a handled touch clears to (0, -1)";
             EXPECT_EQ(b->mTouchY, -1);
         }},
        {"a shovel released over a pickup stays held",
         [&sun](Board* b) {
             sun = b->AddCoin(300, 200, COIN_SUN, COIN_MOTION_FROM_PLANT);
             b->PickUpTool(OBJECT_TYPE_SHOVEL);
         },
         [&sun](Board* b) {
             // Goes straight to the tool step, with no press or release around it, so what is
             // tested is the tool's own answer to a pickup.
             b->MouseDownWithTool(Kova::Scale(int(sun->mPosX) + 20),
                                  Kova::Scale(int(sun->mPosY) + 20), 1, CURSOR_TYPE_SHOVEL);
         },
         CURSOR_TYPE_SHOVEL, none},
        {"of two overlapping pickups the one on top is hit",
         [&sun, &lower](Board* b) {
             lower = b->AddCoin(300, 200, COIN_SUN, COIN_MOTION_FROM_PLANT);
             sun = b->AddCoin(300, 200, COIN_SUN, COIN_MOTION_FROM_PLANT);
             // The coin made first is raised above the second, so the render order decides and not
             // the order of creation. Despite its name, lower is the one on top.
             lower->mRenderOrder = sun->mRenderOrder + 1;
         },
         [&sun, this](Board*) {
             Tap(Kova::Scale(int(sun->mPosX) + 20), Kova::Scale(int(sun->mPosY) + 20));
         },
         CURSOR_TYPE_NORMAL,
         [&sun, &lower](Board*) {
             EXPECT_TRUE(lower->mCollected);
             EXPECT_FALSE(sun->mCollected);
         }},
        {"a ready cob cannon arms the cursor, the same release does not fire",
         [&cannon, this](Board*) { cannon = ReadyCobCannon(2, 1); }, tap(CellX(2, 1), CellY(2, 1)),
         CURSOR_TYPE_COBCANNON_TARGET,
         [&cannon](Board* b) {
             // The cursor keeps the cannon's id and not a pointer, which is what lets a cannon die
             // while armed without leaving the cursor on a dead plant.
             EXPECT_EQ(b->mCursorObject->mCobCannonPlantID, b->mPlants.DataArrayGetID(cannon));
             // The release of the arming tap arrives with this delay still running and at the
             // arming point, and so does not fire. A later case sets it to 0 and fires 5 units
             // away.
             EXPECT_EQ(b->mCobCannonCursorDelay, 30);
             EXPECT_EQ(cannon->mState, PLANT_STATE_COBCANNON_READY);
         }},
        {"an armed cob cannon fires where the next touch lands",
         [&cannon, this](Board*) {
             cannon = ReadyCobCannon(2, 1);
             // The delay is still 30 when the next touch comes. It fires all the same, because
             // cell (7, 3) is far from the arming point.
             Tap(CellX(2, 1), CellY(2, 1));
         },
         tap(CellX(7, 3), CellY(7, 3)), CURSOR_TYPE_NORMAL,
         [&cannon, this](Board*) {
             EXPECT_EQ(cannon->mState, PLANT_STATE_COBCANNON_FIRING);
             // The screen point is turned back into board units, then x is shifted 47 to the left
             // and y is kept: a touch at board x 600 would give a target of 553.
             EXPECT_EQ(cannon->mTargetX, Kova::Inverse(CellX(7, 3)) - 47);
             EXPECT_EQ(cannon->mTargetY, Kova::Inverse(CellY(7, 3)));
         }},
        {"the delay over, a touch near the arming point fires",
         [&cannon, this](Board* b) {
             cannon = ReadyCobCannon(2, 1);
             Tap(CellX(2, 1), CellY(2, 1));
             // Set by hand, since no updates run here to count it down.
             b->mCobCannonCursorDelay = 0;
         },
         tap(CellX(2, 1) + 5, CellY(2, 1)), CURSOR_TYPE_NORMAL,
         [&cannon](Board*) { EXPECT_EQ(cannon->mState, PLANT_STATE_COBCANNON_FIRING); }},
        {"a cancelled release disarms without a shot",
         [&cannon, this](Board*) {
             cannon = ReadyCobCannon(2, 1);
             Tap(CellX(2, 1), CellY(2, 1));
         },
         [this](Board* b) {
             b->MouseDown(CellX(7, 3), CellY(7, 3), 1);
             // The point is one the previous cases fire at, so only the count of -1 makes the
             // difference.
             b->MouseUp(CellX(7, 3), CellY(7, 3), -1);
         },
         CURSOR_TYPE_NORMAL,
         [&cannon](Board*) { EXPECT_EQ(cannon->mState, PLANT_STATE_COBCANNON_READY); }},
        {"a cob cannon that died while armed does not fire",
         [&cannon, this](Board*) {
             cannon = ReadyCobCannon(2, 1);
             Tap(CellX(2, 1), CellY(2, 1));
             // Happens after the arming, so the cursor still holds the id of a plant that is gone
             // when the touch comes.
             cannon->Die();
         },
         tap(CellX(7, 3), CellY(7, 3)), CURSOR_TYPE_NORMAL,
         [&cannon](Board*) { EXPECT_EQ(cannon->mState, PLANT_STATE_COBCANNON_READY); }},
        {"an armed target released left of the dozi stays",
         [&cannon, this](Board*) {
             cannon = ReadyCobCannon(2, 1);
             // The touch that follows lands 5 screen units left of the dozi. It is no valid
             // target, and keeping the cursor armed lets the player aim again.
             Tap(CellX(2, 1), CellY(2, 1));
         },
         tap(Kova::Scale(Kova::DOZI_XMIN) - 5, CellY(2, 4)), CURSOR_TYPE_COBCANNON_TARGET,
         [&cannon](Board*) { EXPECT_EQ(cannon->mState, PLANT_STATE_COBCANNON_READY); }},
    };
    for (const Case& c : cases) {
        // Adds the case's name to any failure below, which would otherwise show just the line
        // inside the loop.
        SCOPED_TRACE(c.name);
        Board* board = Playing();
        // Needed on each pass, for the cases that touch the shovel button; the case without a
        // shovel turns it off again in its setUp.
        board->mShowShovel = true;
        // Leaves the coins a case adds as the only ones a tap can collect.
        board->mCoins.DataArrayFreeAll();
        c.setUp(board);
        c.touch(board);
        EXPECT_EQ(Cursor()->mCursorType, c.cursorAfter);
        c.check(board);
    }
}

// One pickup goes through taking, giving back, and planting in a single drag; a second is returned
// by the call that also puts bank seeds back. Throughout, the pickup stays alive until its seed is
// planted.
TEST_F(BoardTouchMore, ASeedPickupIsTakenDraggedAndPlantedOrGivenBack)
{
    Board* board = Playing();
    // Changed after the board is built, so it still has the packets and setup of the day board.
    mApp->mGameMode = GAMEMODE_CHALLENGE_RAINING_SEEDS;
    board->mCoins.DataArrayFreeAll();
    Coin* seed = board->AddCoin(300, 200, COIN_USABLE_SEED_PACKET, COIN_MOTION_FROM_PLANT);
    seed->mSeedType = SEED_WALL_NUT;
    // Worked out once and used for three touches. That holds because nothing updates the board in
    // between, so the pickup stays where it was.
    const int sx = Kova::Scale(int(seed->mPosX) + 10);
    const int sy = Kova::Scale(int(seed->mPosY) + 10);
    Tap(sx, sy);
    EXPECT_EQ(Cursor()->mCursorType, CURSOR_TYPE_PLANT_FROM_USABLE_COIN);
    EXPECT_EQ(Cursor()->mType, SEED_WALL_NUT);

    // Touching it again gives it back to the dozi.
    Tap(sx, sy);
    EXPECT_EQ(Cursor()->mCursorType, CURSOR_TYPE_NORMAL);
    // Neither collected nor dead, so it can be picked up again, as the next step does.
    EXPECT_FALSE(seed->mCollected);
    EXPECT_FALSE(seed->mDead);

    // Taken and dragged, its release plants it for free and the pickup goes.
    const int sunBefore = board->mSunMoney;
    // One gesture does it all: the press takes the seed, the drag carries it and the release
    // plants it, with no second tap.
    board->MouseDown(sx, sy, 1);
    board->MouseDrag(CellX(6, 4), CellY(6, 4));
    board->MouseUp(CellX(6, 4), CellY(6, 4), 1);
    Plant* nut = board->GetTopPlantAt(6, 4, TOPPLANT_ONLY_NORMAL_POSITION);
    ASSERT_NE(nut, nullptr);
    EXPECT_EQ(nut->mSeedType, SEED_WALL_NUT);
    // The pickup is used up at the planting and not when it was taken, otherwise it could not have
    // been given back above.
    EXPECT_TRUE(seed->mDead);
    EXPECT_EQ(board->mSunMoney, sunBefore);
    EXPECT_EQ(Cursor()->mCursorType, CURSOR_TYPE_NORMAL);

    // A held pickup's seed put back by the cursor returns the pickup.
    Coin* other = board->AddCoin(400, 200, COIN_USABLE_SEED_PACKET, COIN_MOTION_FROM_PLANT);
    other->mSeedType = SEED_PEASHOOTER;
    Tap(Kova::Scale(int(other->mPosX) + 10), Kova::Scale(int(other->mPosY) + 10));
    ASSERT_TRUE(other->mCollected);
    // The same call serves packets and pickups; for a pickup it clears the collected flag in place
    // of reactivating a packet.
    board->RefreshSeedPacketFromCursor();
    EXPECT_FALSE(other->mCollected);
    EXPECT_EQ(Cursor()->mCursorType, CURSOR_TYPE_NORMAL);
}

// The dialog opens on the release, so the second half needs no press.
TEST_F(BoardTouchMore, TheMenuButtonOpensTheOptionsUnlessTheGameIsOver)
{
    Board* board = Playing();
    board->mMenuButton->mIsOver = true;
    // The point need not be on the button: its mIsOver flag is what counts.
    Tap(10, 10);
    ASSERT_NE(mApp->GetDialog(DIALOG_OPTIONS), nullptr) << "the in-level options dialog";
    EXPECT_FALSE(board->mMenuButton->mIsOver);
    EXPECT_EQ(mApp->GetDialog(DIALOG_OPTIONS)->mWidth, int(Kova::InvertAndScale(420)));
    // Closed so that the last check finds no dialog left over from this half.
    mApp->KillDialog(DIALOG_OPTIONS);

    // A release while the game-over dialog is open opens nothing.
    mApp->DoDialog(DIALOG_GAME_OVER, false, L"", L"", L"", 0);
    board->mMenuButton->mIsOver = true;
    board->MouseUp(10, 10, 1);
    EXPECT_EQ(mApp->GetDialog(DIALOG_OPTIONS), nullptr);
}

// The Zen garden's first lessons hide and disable its menu and shop buttons: a tap where they
// stand reaches neither (the hidden menu button used to leave the garden).
TEST_F(BoardTouchMore, HiddenOrDisabledButtonsTakeNoTouch)
{
    Board* board = Garden();
    for (GameButton* button : {board->mMenuButton, board->mStoreButton}) {
        ASSERT_NE(button, nullptr);
        button->mBtnNoDraw = true;
        button->mDisabled = true;
        // Set on purpose: for a visible, enabled button this flag would be enough to be hit.
        button->mIsOver = true;
        const int x = button->mX + button->mWidth / 2, y = button->mY + button->mHeight / 2;
        HitResult hit;
        // The result is ignored because something else may lie at that point; what matters is that
        // neither button is reported.
        board->MouseHitTest(x, y, &hit);
        EXPECT_NE(hit.mObjectType, OBJECT_TYPE_MENU_BUTTON);
        EXPECT_NE(hit.mObjectType, OBJECT_TYPE_STORE_BUTTON);
        board->MouseDown(x, y, 1);
        // Set again, since the press may have cleared it and the release has to be tried with the
        // flag on as well.
        button->mIsOver = true;
        board->MouseUp(x, y, 1);
        EXPECT_NE(mApp->mBoardResult, BOARDRESULT_QUIT) << "the hidden menu button left the garden";
        EXPECT_EQ(mApp->GetDialog(DIALOG_STORE), nullptr)
            << "the hidden shop button opened the shop";
    }
}

// All cases share one garden board, unlike the battle table, so the loop itself resets the cursor,
// the shop button and the call list.
TEST_F(BoardTouchMore, TheGardenIsAskedForItsTouches)
{
    Board* board = Garden();
    // Stands away from the touched cell (3, 2), so the glove has a free cell to move it to.
    Plant* moved = board->NewPlant(1, 1, SEED_MARIGOLD, SEED_NONE);
    struct Case {
        const char* name;
        std::function<void()> setUp;
        int x, y;
        const char* call; // null: no call to the garden
        CursorType cursorAfter;
    };
    const int cx = CellX(3, 2);
    const int cy = CellY(3, 2);
    // Tools and the wheelbarrow are handed the touched screen point unchanged, while a moved plant
    // is given its column and row.
    const std::string at = std::to_string(cx) + "," + std::to_string(cy);
    const std::string move = "move 3,2";
    // This and the other named strings must outlive the table, which keeps pointers into their
    // text.
    const std::string barrow = "wheelbarrow " + at;
    const std::string fertilize = "tool 10 " + at;
    const std::string shovel = "tool 6 " + at;
    const std::vector<Case> cases = {
        {"a plant moved with the glove",
         [&] {
             Cursor()->mCursorType = CURSOR_TYPE_PLANT_FROM_GLOVE;
             Cursor()->mType = SEED_MARIGOLD;
             // The glove holds the plant by id, and the board has to find it again to pass it on;
             // the check after the loop shows that it was the right one.
             Cursor()->mGlovePlantID = board->mPlants.DataArrayGetID(moved);
         },
         cx, cy, move.c_str(), CURSOR_TYPE_NORMAL},
        {"a plant out of the wheelbarrow",
         [&] {
             Cursor()->mCursorType = CURSOR_TYPE_PLANT_FROM_WHEEL_BARROW;
             Cursor()->mType = SEED_MARIGOLD;
         },
         cx, cy, barrow.c_str(), CURSOR_TYPE_NORMAL},
        {"the fertilizer", [&] { Cursor()->mCursorType = CURSOR_TYPE_FERTILIZER; }, cx, cy,
         fertilize.c_str(), CURSOR_TYPE_FERTILIZER},
        {"the shovel", [&] { Cursor()->mCursorType = CURSOR_TYPE_SHOVEL; }, cx, cy, shovel.c_str(),
         CURSOR_TYPE_SHOVEL},
        {"the second button opens the shop", [&] { board->mStoreButton->mIsOver = true; }, cx, cy,
         "store", CURSOR_TYPE_NORMAL},
        {"a cancelled tool release drops the tool without the garden",
         [&] { Cursor()->mCursorType = CURSOR_TYPE_BUG_SPRAY; }, cx, cy, nullptr,
         CURSOR_TYPE_NORMAL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        board->ClearCursor();
        board->mStoreButton->mIsOver = false;
        mGarden->mCalls.clear();
        c.setUp();
        // A case without an expected call doubles as the cancelled one and is released with -1.
        const bool cancelled = c.call == nullptr;
        board->MouseDown(c.x, c.y, 1);
        board->MouseUp(c.x, c.y, cancelled ? -1 : 1);
        if (cancelled) {
            EXPECT_TRUE(mGarden->mCalls.empty());
        } else {
            // One call for press and release together, so a tool is not applied twice by a single
            // tap. It must stop here on failure, since the next line reads the first entry.
            ASSERT_EQ(mGarden->mCalls.size(), 1u);
            EXPECT_EQ(mGarden->mCalls[0], c.call);
        }
        EXPECT_EQ(Cursor()->mCursorType, c.cursorAfter);
    }
    EXPECT_EQ(mGarden->mMoved, moved);
}

TEST_F(BoardTouchMore, TheGardensHitTests)
{
    Board* board = Garden();
    HitResult hit;

    // The sleeping snail answers an empty cursor, and a cursor with chocolate.
    GridItem duvudu;
    // The probes at (220, 170) are 20 inside this corner on both axes, and the one at x 280 is 80
    // right of it.
    duvudu.mPosX = 200;
    duvudu.mPosY = 150;
    mGarden->mDuvudu = &duvudu;
    EXPECT_FALSE(board->MouseHitTest(220, 170, &hit)) << "awake, it is not hit";
    mGarden->mDuvuduSleeping = true;
    ASSERT_TRUE(board->MouseHitTest(220, 170, &hit));
    EXPECT_EQ(hit.mObjectType, OBJECT_TYPE_DUVUDU);
    EXPECT_FALSE(board->MouseHitTest(200 + 80, 170, &hit)) << "right of his rectangle";
    Cursor()->mCursorType = CURSOR_TYPE_CHOCOLATE;
    // Awake again, so the hit that follows comes from the chocolate and not from his sleep.
    mGarden->mDuvuduSleeping = false;
    ASSERT_TRUE(board->MouseHitTest(220, 170, &hit));
    EXPECT_EQ(hit.mObjectType, OBJECT_TYPE_DUVUDU);
    // Taken away before the plants are probed, so that he cannot answer for them while the
    // chocolate is still held.
    mGarden->mDuvudu = nullptr;

    // Chocolate passes over a plant that cannot take it now.
    Plant* plant = board->NewPlant(3, 2, SEED_MARIGOLD, SEED_NONE);
    mGarden->mTakesChocolate = false;
    // Nothing else is at that point, so passing over the plant leaves no hit at all.
    EXPECT_FALSE(board->MouseHitTest(CellX(3, 2), CellY(3, 2), &hit));
    mGarden->mTakesChocolate = true;
    ASSERT_TRUE(board->MouseHitTest(CellX(3, 2), CellY(3, 2), &hit));
    EXPECT_EQ(hit.mObject, plant);

    // The watering can reaches up and to the left for a thirsty plant.
    Cursor()->mCursorType = CURSOR_TYPE_WATERING_CAN;
    mGarden->mThirsty = plant;
    // The next cell to the right, 30 units past the plant's cell.
    const int px = board->GridToPixelX(3, 2) + 90;
    const int py = board->GridToPixelY(3, 2) + 40;
    // Guards the test itself: were the probe on the plant's own cell, an ordinary hit would pass
    // for the can's longer reach. These lookups take board units, while the hit test below needs
    // them scaled.
    ASSERT_EQ(board->GetTopPlantAt(board->PixelToGridX(px, py), board->PixelToGridY(px, py),
                                   TOPPLANT_ANY),
              nullptr)
        << "the probe starts off the plant";
    ASSERT_TRUE(board->MouseHitTest(Kova::Scale(px), Kova::Scale(py), &hit));
    EXPECT_EQ(hit.mObject, plant);
    mGarden->mThirsty = nullptr;
    // Same point and same can: the reach is granted only for a plant that needs water.
    EXPECT_FALSE(board->MouseHitTest(Kova::Scale(px), Kova::Scale(py), &hit));
    board->ClearCursor();

    // The seed in a wheelbarrow is the seed in the cursor.
    PottedPlant potted{};
    potted.mSeedType = SEED_MARIGOLD;
    mGarden->mWheelbarrow = &potted;
    Cursor()->mCursorType = CURSOR_TYPE_WHEEELBARROW;
    // Here the seed comes from the garden's potted plant and not from the cursor's own type.
    EXPECT_EQ(board->GetSeedTypeInCursor(), SEED_MARIGOLD);
    board->ClearCursor();

    // The money sign waits for the garden's tutorials to end.
    EXPECT_TRUE(board->CanUseGameObject(OBJECT_TYPE_MONEY_SIGN));
    mGarden->mTutorialFromMenu = true;
    EXPECT_FALSE(board->CanUseGameObject(OBJECT_TYPE_MONEY_SIGN));
    // Cleared before the other flag is set, so each is shown to block the sign by itself.
    mGarden->mTutorialFromMenu = false;
    mGarden->mIsTutorial = true;
    EXPECT_FALSE(board->CanUseGameObject(OBJECT_TYPE_MONEY_SIGN));
}

// The calls are counted across both gestures: the first waters once, the second leaves the count
// alone because the can is dropped before any release.
TEST_F(BoardTouchMore, TheGoldenWateringCanIsDroppedOutsideTheGarden)
{
    Board* board = Garden();
    mProfile.mPurchases[18] = 1;
    // 100 inside the garden's edges, used as a touch point without scaling.
    const int inX = Kova::ZEN_XMIN + 100;
    const int inY = Kova::ZEN_YMIN + 100;
    Cursor()->mCursorType = CURSOR_TYPE_WATERING_CAN;
    board->MouseDown(inX, inY, 1);
    board->MouseUp(inX, inY, 1);
    ASSERT_EQ(mGarden->mCalls.size(), 1u);
    EXPECT_EQ(mGarden->mCalls[0], "tool 9 " + std::to_string(inX) + "," + std::to_string(inY));

    // Dragged out of the garden, the can is put down.
    board->MouseDown(inX, inY, 1);
    // Crossing the edge is enough to drop the can, and no release follows. The count staying at 1
    // also shows that the press by itself did not water.
    board->MouseDrag(Kova::ZEN_XMAX + 5, inY);
    EXPECT_EQ(Cursor()->mCursorType, CURSOR_TYPE_NORMAL);
    EXPECT_EQ(mGarden->mCalls.size(), 1u);
}

TEST_F(BoardTouchMore, TheGardensToolButtonsAnswerAfterThirtySteps)
{
    Board* board = Garden();
    const Kova::TRect<int> can = board->GetZenButtonRect(OBJECT_TYPE_WATERING_CAN);
    const int x = can.mX + can.mWidth / 2;
    const int y = can.mY + can.mHeight / 2;
    HitResult hit;
    // The bound is strict: 30 is still too early and 31 is the first value that answers.
    mGarden->mGardenTimer = 30;
    // The return value is left alone, as something behind the button may be hit instead.
    board->MouseHitTest(x, y, &hit);
    EXPECT_NE(hit.mObjectType, OBJECT_TYPE_WATERING_CAN) << "too soon after entering";
    mGarden->mGardenTimer = 31;
    ASSERT_TRUE(board->MouseHitTest(x, y, &hit));
    EXPECT_EQ(hit.mObjectType, OBJECT_TYPE_WATERING_CAN);

    // Tapped, the can is taken; released on its own button it stays held.
    Tap(x, y);
    EXPECT_EQ(Cursor()->mCursorType, CURSOR_TYPE_WATERING_CAN);
    // The release landed on the button, so it was not taken as watering at that point.
    EXPECT_TRUE(mGarden->mCalls.empty());
    // Tapped again, it is put back.
    Tap(x, y);
    EXPECT_EQ(Cursor()->mCursorType, CURSOR_TYPE_NORMAL);
}

} // namespace

TEST_F(BoardTouch, ATappedPickupIsCollectedBeforeThePlantUnderIt)
{
    Board* board = Playing();
    // Gives the tap a plant to fall through to, should the suns not be asked first.
    Plant* pea = board->NewPlant(4, 2, SEED_PEASHOOTER, SEED_NONE);
    ASSERT_NE(pea, nullptr);
    // Two suns over the plant: the one drawn on top takes the tap.
    Coin* under = board->AddCoin(pea->mX, pea->mY, COIN_SUN, COIN_MOTION_FROM_PLANT);
    Coin* over = board->AddCoin(pea->mX, pea->mY, COIN_SUN, COIN_MOTION_FROM_PLANT);
    ASSERT_NE(under, nullptr);
    ASSERT_NE(over, nullptr);
    // Here the later coin is raised, where the table's overlap case raises the earlier one;
    // together they show that the render order alone decides.
    over->mRenderOrder = under->mRenderOrder + 1;
    // The coin's middle, from its own position and size in board units, scaled last.
    const int x = Kova::Scale(int(over->mPosX) + over->mWidth / 2);
    const int y = Kova::Scale(int(over->mPosY) + over->mHeight / 2);
    HitResult hit;
    ASSERT_TRUE(board->MouseHitTest(x, y, &hit));
    EXPECT_EQ(hit.mObjectType, OBJECT_TYPE_COIN);
    EXPECT_EQ(hit.mObject, over);

    Tap(x, y);
    EXPECT_TRUE(over->mCollected);
    // One tap takes one sun; the other has to wait for a tap of its own.
    EXPECT_FALSE(under->mCollected);
    EXPECT_EQ(Cursor()->mCursorType, CURSOR_TYPE_NORMAL);
}
