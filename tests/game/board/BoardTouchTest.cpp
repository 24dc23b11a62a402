// Touches on the board: what a point hits and in which order, planting by touching a packet and
// then a cell, refusals, paying, the shovel and the cursor between touches.
#include <gtest/gtest.h>

#include <vector>

#include "game/dialogs/MessageWidget.h"
#include "game/effects/ZelFoley.h"
#include "game/objects/Coin.h"
#include "game/objects/CursorObject.h"
#include "game/objects/Plant.h"
#include "game/objects/SeedBank.h"
#include "game/res/Resources.h"
#include "tests/game/board/BoardFixture.h"
#include "tests/support/StubSoundManager.h"

namespace {

// Records the samples asked for; plays nothing.
class SampleLog : public testsupport::StubSoundManager {
public:
    Kova::SoundInstance* GetSoundInstance(unsigned int id) override
    {
        mPlayed.push_back(id);
        return nullptr;
    }
    int Count(unsigned id) const
    {
        int n = 0;
        for (unsigned played : mPlayed)
            n += played == id;
        return n;
    }
    std::vector<unsigned> mPlayed;
};

constexpr int kBuzzer = 201;

class BoardTouch : public BoardFixture {
protected:
    BoardTouch()
        : mSavedBuzzer(Kova::SOUND_BUZZER)
    {
        Kova::SOUND_BUZZER = kBuzzer;
        delete mApp->mSoundManager;
        mSounds = new SampleLog;
        mApp->mSoundManager = mSounds; // the application deletes it, and the foley player
        if (mApp->mFoley == nullptr)
            mApp->mFoley = new ZelFoley;
        ZelFoleyInitialize(gTurvFoleyParamArray, 103);
    }
    ~BoardTouch() override { Kova::SOUND_BUZZER = mSavedBuzzer; }

    // A day board in play with a peashooter packet in slot 0 and a sunflower in slot 1.
    Board* Playing()
    {
        Board* board = SetUp(GAMEMODE_ADVENTURE, 3, 1);
        mApp->mGameScene = SCENE_PLAYING;
        board->mPlants.DataArrayFreeAll();
        board->mGridItems.DataArrayFreeAll();
        board->mSeedBank->mNumPackets = 2;
        board->mSeedBank->mSeedPackets[0].SetPacketType(SEED_PEASHOOTER, SEED_NONE);
        board->mSeedBank->mSeedPackets[1].SetPacketType(SEED_SUNFLOWER, SEED_NONE);
        board->mSunMoney = 150;
        board->mLevelEndCountdown = -1;
        board->mTutorialState = TUTORIAL_STEP_NONE;
        return board;
    }
    // Screen point of a packet and of a cell's middle.
    int PacketX() { return Kova::SMALL_SEEDPACKET_WIDTH / 2; }
    int PacketY(int slot)
    {
        return mApp->mBoard->mSeedBank->mSeedPackets[slot].mY + Kova::SMALL_SEEDPACKET_HEIGHT / 2;
    }
    int CellX(int col, int row) { return Kova::Scale(mApp->mBoard->GridToPixelX(col, row) + 40); }
    int CellY(int col, int row) { return Kova::Scale(mApp->mBoard->GridToPixelY(col, row) + 40); }
    void Tap(int x, int y)
    {
        mApp->mBoard->MouseDown(x, y, 1);
        mApp->mBoard->MouseUp(x, y, 1);
    }
    CursorObject* Cursor() { return mApp->mBoard->mCursorObject; }

    int mSavedBuzzer;
    SampleLog* mSounds;
};

TEST_F(BoardTouch, TouchingAPacketAndThenACellPlantsAndPays)
{
    Board* board = Playing();
    SeedPacket& packet = board->mSeedBank->mSeedPackets[0];
    Tap(PacketX(), PacketY(0));
    EXPECT_EQ(Cursor()->mCursorType, CURSOR_TYPE_PLANT_FROM_BANK);
    EXPECT_EQ(Cursor()->mType, SEED_PEASHOOTER);
    EXPECT_EQ(Cursor()->mSeedBankIndex, 0);
    EXPECT_FALSE(packet.mActive);
    EXPECT_EQ(board->mTouchX, -1) << "a release left of the dozi keeps the plant held";

    Tap(CellX(3, 2), CellY(3, 2));
    Plant* plant = board->GetTopPlantAt(3, 2, TOPPLANT_ONLY_NORMAL_POSITION);
    ASSERT_NE(plant, nullptr);
    EXPECT_EQ(plant->mSeedType, SEED_PEASHOOTER);
    EXPECT_EQ(board->mSunMoney, 50);
    EXPECT_TRUE(packet.mRefreshing);
    EXPECT_EQ(packet.mRefreshTime, Plant::GetRefreshTime(SEED_PEASHOOTER, SEED_NONE));
    EXPECT_EQ(Cursor()->mCursorType, CURSOR_TYPE_NORMAL);
    EXPECT_EQ(Cursor()->mType, SEED_NONE);
    EXPECT_EQ(Cursor()->mSeedBankIndex, -1);

    // The recharging packet refuses the next touch with the buzzer.
    Tap(PacketX(), PacketY(0));
    EXPECT_EQ(Cursor()->mCursorType, CURSOR_TYPE_NORMAL);
    EXPECT_EQ(mSounds->Count(kBuzzer), 1);
    for (int i = 0; i <= packet.mRefreshTime; ++i)
        packet.Update();
    EXPECT_TRUE(packet.mActive);
}

TEST_F(BoardTouch, WithoutEnoughSunThePlantStaysHeld)
{
    Board* board = Playing();
    Tap(PacketX(), PacketY(0));
    ASSERT_EQ(Cursor()->mCursorType, CURSOR_TYPE_PLANT_FROM_BANK);
    board->mSunMoney = 75;
    Tap(CellX(3, 2), CellY(3, 2));
    EXPECT_EQ(board->GetTopPlantAt(3, 2, TOPPLANT_ANY), nullptr);
    EXPECT_EQ(board->mSunMoney, 75);
    EXPECT_EQ(board->mOutOfSunCounter, 70);
    EXPECT_EQ(mSounds->Count(kBuzzer), 1);
    EXPECT_EQ(Cursor()->mCursorType, CURSOR_TYPE_PLANT_FROM_BANK);
    EXPECT_FALSE(board->mSeedBank->mSeedPackets[0].mRefreshing);
}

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
    EXPECT_EQ(board->mSunMoney, 150);

    board->ClearAdvice(ADVICE_NONE);
    Tap(CellX(4, 1), CellY(4, 1));
    EXPECT_EQ(board->mAdviceType, ADVICE_NONE) << "shown once per board";

    // A sleeping plant takes it.
    pea->mIsAsleep = true;
    Tap(CellX(4, 1), CellY(4, 1));
    EXPECT_NE(board->GetTopPlantAt(4, 1, TOPPLANT_ONLY_FLYING), nullptr);
    EXPECT_EQ(Cursor()->mCursorType, CURSOR_TYPE_NORMAL);
}

TEST_F(BoardTouch, TheHitTestKeepsItsOrder)
{
    Board* board = Playing();
    HitResult hit;
    ASSERT_TRUE(board->MouseHitTest(PacketX(), PacketY(1), &hit));
    EXPECT_EQ(hit.mObjectType, OBJECT_TYPE_SEEDPACKET);
    EXPECT_EQ(hit.mObject, &board->mSeedBank->mSeedPackets[1]);

    // The menu button comes before the packets.
    board->mMenuButton->mIsOver = true;
    ASSERT_TRUE(board->MouseHitTest(PacketX(), PacketY(1), &hit));
    EXPECT_EQ(hit.mObjectType, OBJECT_TYPE_MENU_BUTTON);
    board->mMenuButton->mIsOver = false;

    // Touching the packet whose plant is held puts it back and does nothing more.
    Tap(PacketX(), PacketY(0));
    ASSERT_EQ(Cursor()->mCursorType, CURSOR_TYPE_PLANT_FROM_BANK);
    ASSERT_TRUE(board->MouseHitTest(PacketX(), PacketY(0), &hit));
    EXPECT_EQ(hit.mObjectType, OBJECT_TYPE_NONE);
    EXPECT_EQ(Cursor()->mCursorType, CURSOR_TYPE_NORMAL);
    EXPECT_TRUE(board->mSeedBank->mSeedPackets[0].mActive);

    // With a plant held, another packet swaps it in the same press.
    Tap(PacketX(), PacketY(0));
    Tap(PacketX(), PacketY(1));
    EXPECT_EQ(Cursor()->mType, SEED_SUNFLOWER);
    EXPECT_TRUE(board->mSeedBank->mSeedPackets[0].mActive);
    board->ClearCursor();

    // A pumpkin's rim takes the tap, its centre leaves it to the plant inside, its top never.
    Plant* pea = board->NewPlant(5, 2, SEED_PEASHOOTER, SEED_NONE);
    Plant* pumpkin = board->NewPlant(5, 2, SEED_PUMPKIN, SEED_NONE);
    const int cx = pumpkin->mX + 40;
    const int cy = pumpkin->mY + 40;
    EXPECT_EQ(board->SpecialPlantHitTest(cx + 30, cy + 10), pumpkin);
    EXPECT_EQ(board->SpecialPlantHitTest(cx + 10, cy), nullptr);
    EXPECT_EQ(board->SpecialPlantHitTest(cx, pumpkin->mY + 20), nullptr);
    ASSERT_TRUE(board->MouseHitTest(CellX(5, 2), CellY(5, 2), &hit));
    EXPECT_EQ(hit.mObject, pea);

    // During the level-end sequence nothing can be hit, not even the menu button.
    board->mLevelEndCountdown = 10;
    board->mMenuButton->mIsOver = true;
    EXPECT_FALSE(board->MouseHitTest(PacketX(), PacketY(1), &hit));
    EXPECT_EQ(hit.mObjectType, OBJECT_TYPE_NONE);
}

TEST_F(BoardTouch, TheShovelDigsAndIsDroppedOverEmptyGround)
{
    Board* board = Playing();
    board->NewPlant(2, 3, SEED_PEASHOOTER, SEED_NONE);
    Plant* sunflower = board->NewPlant(3, 3, SEED_SUNFLOWER, SEED_NONE);
    board->mTutorialState = TUTORIAL_STEP_SHOVEL_TAKE;
    board->PickUpTool(OBJECT_TYPE_SHOVEL);
    EXPECT_EQ(Cursor()->mCursorType, CURSOR_TYPE_SHOVEL);
    EXPECT_EQ(board->mTutorialState, TUTORIAL_STEP_SHOVEL_DIG);

    Tap(CellX(3, 3), CellY(3, 3));
    EXPECT_TRUE(sunflower->mDead);
    EXPECT_EQ(board->mPlantsShoveled, 1);
    EXPECT_EQ(board->mTutorialState, TUTORIAL_STEP_SHOVEL_KEEP_DIGGING) << "a peashooter is left";
    EXPECT_EQ(Cursor()->mCursorType, CURSOR_TYPE_NORMAL);

    board->PickUpTool(OBJECT_TYPE_SHOVEL);
    Tap(CellX(7, 0), CellY(7, 0));
    EXPECT_EQ(Cursor()->mCursorType, CURSOR_TYPE_NORMAL) << "dropped over empty dozi";
    EXPECT_EQ(board->mPlantsShoveled, 1);

    // A grave buster cannot be dug up.
    Plant* buster = board->NewPlant(6, 1, SEED_GRAVE_BUSTER, SEED_NONE);
    board->PickUpTool(OBJECT_TYPE_SHOVEL);
    Tap(CellX(6, 1), CellY(6, 1));
    EXPECT_FALSE(buster->mDead);
}

TEST_F(BoardTouch, ToolsAndCursorQueries)
{
    Board* board = Playing();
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
    mProfile.mPurchases[19] = 1001;
    board->PickUpTool(OBJECT_TYPE_FERTILIZER);
    EXPECT_EQ(Cursor()->mCursorType, CURSOR_TYPE_FERTILIZER);

    // The imitater's copy is the seed in the cursor.
    Cursor()->mCursorType = CURSOR_TYPE_PLANT_FROM_BANK;
    Cursor()->mType = SEED_IMITATER;
    Cursor()->mImitaterType = SEED_WALL_NUT;
    EXPECT_EQ(board->GetSeedTypeInCursor(), SEED_WALL_NUT);
    board->ClearCursor();
    EXPECT_EQ(board->GetSeedTypeInCursor(), SEED_NONE);

    EXPECT_FALSE(board->CanUseGameObject(OBJECT_TYPE_WATERING_CAN)) << "only in the garden";
    board->mPaused = true;
    EXPECT_FALSE(board->CanInteractWithBoardButtons());
}

TEST_F(BoardTouch, ACancelledReleasePutsThePlantBack)
{
    Board* board = Playing();
    Tap(PacketX(), PacketY(0));
    board->MouseDown(CellX(3, 2), CellY(3, 2), 1);
    board->MouseUp(CellX(3, 2), CellY(3, 2), -1);
    EXPECT_EQ(Cursor()->mCursorType, CURSOR_TYPE_NORMAL);
    EXPECT_TRUE(board->mSeedBank->mSeedPackets[0].mActive);
    EXPECT_EQ(board->GetTopPlantAt(3, 2, TOPPLANT_ANY), nullptr);
}

} // namespace

TEST_F(BoardTouch, ATappedPickupIsCollectedBeforeThePlantUnderIt)
{
    Board* board = Playing();
    Plant* pea = board->NewPlant(4, 2, SEED_PEASHOOTER, SEED_NONE);
    ASSERT_NE(pea, nullptr);
    // Two suns over the plant: the one drawn on top takes the tap.
    Coin* under = board->AddCoin(pea->mX, pea->mY, COIN_SUN, COIN_MOTION_FROM_PLANT);
    Coin* over = board->AddCoin(pea->mX, pea->mY, COIN_SUN, COIN_MOTION_FROM_PLANT);
    ASSERT_NE(under, nullptr);
    ASSERT_NE(over, nullptr);
    over->mRenderOrder = under->mRenderOrder + 1;
    const int x = Kova::Scale(int(over->mPosX) + over->mWidth / 2);
    const int y = Kova::Scale(int(over->mPosY) + over->mHeight / 2);
    HitResult hit;
    ASSERT_TRUE(board->MouseHitTest(x, y, &hit));
    EXPECT_EQ(hit.mObjectType, OBJECT_TYPE_COIN);
    EXPECT_EQ(hit.mObject, over);

    Tap(x, y);
    EXPECT_TRUE(over->mCollected);
    EXPECT_FALSE(under->mCollected);
    EXPECT_EQ(Cursor()->mCursorType, CURSOR_TYPE_NORMAL);
}
