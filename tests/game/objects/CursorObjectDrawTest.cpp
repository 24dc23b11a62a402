// What the finger's held item draws on the headless screen: the cross of highlighted cells under
// a seed or the shovel (and where there is none), a Zen garden tool at the finger but not over the
// tool bar, and a slot-machine reel rolling in its window.
#include <cmath>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/VertexBatch.h"
#include "game/objects/CursorObject.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantDefinitions.h"
#include "game/objects/SeedBank.h"
#include "game/res/Resources.h"
#include "tests/game/board/BoardFixture.h"
#include "tests/support/BoundImage.h"
#include "tests/support/GLTestContext.h"

using testsupport::BoundImage;
using testsupport::PixelIs;
using testsupport::RGBA;

namespace {

const RGBA kBlack{0, 0, 0, 255};

class CursorObjectDraw : public BoardFixture {
protected:
    void SetUp() override { ASSERT_TRUE(mScreen.Start()); }
    void TearDown() override { mScreen.Stop(); }
    Board* Playing()
    {
        Board* board = BoardFixture::SetUp(GAMEMODE_ADVENTURE, 4, 1);
        mApp->mGameScene = SCENE_PLAYING;
        return board;
    }
    template<typename Draw> testsupport::Frame OnBlack(Draw&& draw)
    {
        return mScreen.Draw([&](Kova::Graphics& g) {
            g.SetColor(Kova::Color(0, 0, 0, 255));
            g.FillRect(0, 0, 480, 320);
            draw(g);
        });
    }
    // The screen point in the middle of a day-stage cell's highlight.
    static Kova::TPoint<int> CellMiddle(Board* board, int col, int row)
    {
        static const int kRows[] = {60, 184, 280, 384, 468, 570};
        return {Kova::Scale(board->GridToPixelX(col, row) + 40),
                Kova::Scale((kRows[row] + kRows[row + 1]) / 2)};
    }
    static bool Lit(const testsupport::Frame& f, Kova::TPoint<int> p)
    {
        return !PixelIs(f, p.mX, p.mY, kBlack, 8);
    }

    testsupport::LandscapeScreen mScreen;
};

TEST_F(CursorObjectDraw, GroundLayerCrossesTheTargetCellOnlyWhereTheHeldItemCanAct)
{
    struct Case {
        const char* name;
        CursorType cursor;
        SeedType plant; // standing in the cell, or none
        bool touchNotForBoard;
        bool lit;
    };
    const Case cases[] = {
        {"seed over an empty cell", CURSOR_TYPE_PLANT_FROM_BANK, SEED_NONE, false, true},
        {"seed over a planted cell", CURSOR_TYPE_PLANT_FROM_BANK, SEED_PEASHOOTER, false, false},
        {"seed while a button has the touch", CURSOR_TYPE_PLANT_FROM_BANK, SEED_NONE, true, false},
        {"shovel over an empty cell", CURSOR_TYPE_SHOVEL, SEED_NONE, false, true},
        {"shovel over a plant", CURSOR_TYPE_SHOVEL, SEED_PEASHOOTER, false, true},
        {"shovel over a grave buster", CURSOR_TYPE_SHOVEL, SEED_GRAVE_BUSTER, false, false},
        {"shovel while a button has the touch", CURSOR_TYPE_SHOVEL, SEED_NONE, true, false},
        {"nothing held", CURSOR_TYPE_NORMAL, SEED_NONE, false, false},
    };
    const int col = 3, row = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board* board = Playing();
        const Kova::TPoint<int> target = CellMiddle(board, col, row);
        if (c.plant != SEED_NONE) {
            ASSERT_NE(board->AddPlant(col, row, c.plant, SEED_NONE), nullptr);
        }
        CursorObject* cursor = board->mCursorObject;
        cursor->mCursorType = c.cursor;
        cursor->mType = SEED_PEASHOOTER;
        cursor->mX = target.mX;
        cursor->mY = target.mY;
        board->mTouchNotForBoard = c.touchNotForBoard;
        const testsupport::Frame f =
            OnBlack([&](Kova::Graphics& g) { cursor->DrawGroundLayer(&g); });
        EXPECT_EQ(Lit(f, target), c.lit);
        // The whole row and column light up with the target, nothing off the cross.
        EXPECT_EQ(Lit(f, CellMiddle(board, 0, row)), c.lit);
        EXPECT_EQ(Lit(f, CellMiddle(board, 8, row)), c.lit);
        EXPECT_EQ(Lit(f, CellMiddle(board, col, 0)), c.lit);
        EXPECT_EQ(Lit(f, CellMiddle(board, col, 4)), c.lit);
        EXPECT_FALSE(Lit(f, CellMiddle(board, 0, 0)));
        EXPECT_FALSE(Lit(f, CellMiddle(board, 8, 4)));
        if (c.lit) { // the target cell is drawn once, as bright as the others
            EXPECT_EQ(f.At(target.mX, target.mY).r,
                      f.At(CellMiddle(board, 0, row).mX, CellMiddle(board, 0, row).mY).r);
        }
    }
}

TEST_F(CursorObjectDraw, ZenToolFollowsTheFingerOverTheGardenButNotOverTheToolBar)
{
    const RGBA kBag{0, 220, 0, 255};
    BoundImage bag(Kova::IMAGE_REANIM_ZENGARDEN_FERTILIZER_BAG1, 12, 12, kBag);
    Board* board = Playing();
    mApp->mGameMode = GAMEMODE_CHALLENGE_ZEN_GARDEN;
    CursorObject* cursor = board->mCursorObject;
    cursor->mCursorType = CURSOR_TYPE_FERTILIZER;
    // The bag is drawn up and right of the finger at 1.4 times its size.
    const Kova::TPoint<int> off = Kova::CursorObject_Preview_Fertilizer_Offset;
    const int dx = int(1.4f * float(6 + off.mX + 6)), dy = int(1.4f * float(off.mY - 6));
    struct Case {
        const char* name;
        int x, y;
        bool drawn;
    };
    const Kova::TRect<int> bar = board->GetZenUIRect();
    const Case cases[] = {
        {"over the garden", 200, 200, true},
        {"over the tool bar", bar.mX + 20, bar.mY + 30, false},
        {"left of the garden", Kova::ZEN_XMIN - 2, 200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cursor->mX = c.x;
        cursor->mY = c.y;
        const testsupport::Frame f = OnBlack([&](Kova::Graphics& g) {
            g.Translate(c.x, c.y);
            cursor->DrawTopLayer(&g);
        });
        ASSERT_GE(c.y + dy, 0);
        EXPECT_EQ(f.At(c.x + dx, c.y + dy).g > 150, c.drawn) << int(f.At(c.x + dx, c.y + dy).g);
    }
}

TEST_F(CursorObjectDraw, SlotReelRollsTheNextSymbolInUnderTheCurrentOne)
{
    const RGBA kFirst{220, 0, 0, 255}, kSecond{0, 0, 220, 255};
    // Cels of 40 x 40: 36 x 36 in the 0.9-scaled window.
    BoundImage strip(Kova::IMAGE_SEEDPACKETS, 80, 40,
                     testsupport::StripPixels(40, {kFirst, kSecond}), 1, 2);
    Board* board = Playing();
    mApp->mGameMode = GAMEMODE_CHALLENGE_SLOT_MACHINE;
    mApp->mHeight = 320;
    SeedBank* bank = board->mSeedBank;
    bank->mNumPackets = 3;
    SeedPacket& reel = bank->mSeedPackets[1];
    reel.mPacketType = 0;
    reel.mActive = true;
    reel.mSlotMachineCountdown = 10;
    reel.mNextSlotMachineSeed = 1;
    reel.mSlotMachinePosition = 0.5f;
    for (int i : {0, 2})
        bank->mSeedPackets[i].mPacketType = -1;
    const testsupport::Frame f = OnBlack([&](Kova::Graphics& g) {
        if (bank->BeginDraw(&g)) {
            bank->Draw(&g);
            bank->EndDraw(&g);
        }
    });
    const Kova::TRect<int> handle = board->mChallenge->SlotMachineGetHandleRect();
    const int top = handle.mY + Kova::InvertAndScale(3);
    const int x =
        handle.mX + Kova::InvertAndScale(62) + int(std::lround(Kova::InvertAndScale(9) + 36.0f));
    // Half rolled: the current symbol's lower half above, the next one's upper part below.
    EXPECT_TRUE(PixelIs(f, x + 10, top + 4, kFirst));
    EXPECT_TRUE(PixelIs(f, x + 10, top + 30, kSecond));
    // Nothing outside the window.
    EXPECT_TRUE(PixelIs(f, x + 10, top - 4, kBlack));
    EXPECT_TRUE(PixelIs(f, x + 40, top + 10, kBlack));
}

} // namespace
