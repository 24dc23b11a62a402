// The Zen garden's tool bar: which tools get a button and where each button sits for a table of
// purchases, and the bar drawn on the headless screen (icons, the grey of a used-up stock, the
// glove hidden while a plant is carried, the bar slid away).
#include <tuple>
#include <utility>
#include <vector>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/VertexBatch.h"
#include "game/objects/CursorObject.h"
#include "game/res/Resources.h"
#include "tests/game/board/BoardFixture.h"
#include "tests/support/BoundImage.h"
#include "tests/support/GLTestContext.h"

using testsupport::BoundImage;
using testsupport::PixelIs;
using testsupport::RGBA;

namespace {

std::tuple<int, int, int, int> Fields(const Kova::TRect<int>& r)
{
    return {r.mX, r.mY, r.mWidth, r.mHeight};
}

class BoardZenButtons : public BoardFixture {
protected:
    Board* Garden(const std::vector<std::pair<int, int>>& purchases, bool finishedAdventure)
    {
        Board* board = SetUp(GAMEMODE_ADVENTURE, 5, 1);
        mApp->mGameMode = GAMEMODE_CHALLENGE_ZEN_GARDEN;
        mApp->mGameScene = SCENE_PLAYING;
        for (int item : {18, 19, 20, 21, 22, 23, 24, 26, 27})
            mProfile.mPurchases[item] = 0;
        for (const auto& [item, value] : purchases)
            mProfile.mPurchases[item] = value;
        mProfile.mFinishedAdventure = finishedAdventure;
        return board;
    }
};

TEST_F(BoardZenButtons, EachAvailableToolMovesTheLaterButtonsOneButtonRight)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> purchases;
        bool finished;
        std::vector<GameObjectType> tools; // the buttons, left to right
    };
    const Case cases[] = {
        {"watering can only", {}, false, {OBJECT_TYPE_WATERING_CAN}},
        {"fertilizer in stock, bug spray used up",
         {{19, 1005}, {20, 1000}},
         false,
         {OBJECT_TYPE_WATERING_CAN, OBJECT_TYPE_FERTILIZER, OBJECT_TYPE_BUG_SPRAY}},
        {"glove and wheelbarrow",
         {{22, 1}, {24, 1}},
         false,
         {OBJECT_TYPE_WATERING_CAN, OBJECT_TYPE_GLOVE, OBJECT_TYPE_WHEELBARROW}},
        {"selling after the adventure",
         {},
         true,
         {OBJECT_TYPE_WATERING_CAN, OBJECT_TYPE_MONEY_SIGN}},
        {"aquarium owned", {{26, 1}}, false, {OBJECT_TYPE_WATERING_CAN, OBJECT_TYPE_NEXT_GARDEN}},
        {"everything",
         {{19, 1001}, {20, 1002}, {21, 1}, {27, 1003}, {22, 1}, {24, 1}, {23, 1}},
         true,
         {OBJECT_TYPE_WATERING_CAN, OBJECT_TYPE_FERTILIZER, OBJECT_TYPE_BUG_SPRAY,
          OBJECT_TYPE_PHONOGRAPH, OBJECT_TYPE_CHOCOLATE, OBJECT_TYPE_GLOVE, OBJECT_TYPE_MONEY_SIGN,
          OBJECT_TYPE_WHEELBARROW, OBJECT_TYPE_NEXT_GARDEN}},
    };
    const int w = Kova::ZEN_GARDEN_BTN_RECT_W, h = Kova::ZEN_GARDEN_BTN_RECT_H;
    const int step = w + Kova::ZEN_GARDEN_BTN_GAP;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board* board = Garden(c.purchases, c.finished);
        std::vector<GameObjectType> usable;
        for (int t = OBJECT_TYPE_SHOVEL; t <= OBJECT_TYPE_MENU_BUTTON; ++t)
            if (board->CanUseGameObject(GameObjectType(t)))
                usable.push_back(GameObjectType(t));
        EXPECT_EQ(usable, c.tools);
        const Kova::TRect<int> bar = board->GetZenUIRect();
        EXPECT_EQ(Fields(bar), Fields({0, 0, w * int(c.tools.size()), h}));
        for (size_t i = 0; i < c.tools.size(); ++i)
            EXPECT_EQ(
                Fields(board->GetZenButtonRect(c.tools[i])),
                Fields({Kova::InvertAndScale(2) + int(i) * step, Kova::InvertAndScale(2), w, h}))
                << "tool " << c.tools[i];
    }
    // Outside the garden no tool is usable and the bar is empty.
    mApp->mGameMode = GAMEMODE_ADVENTURE;
    EXPECT_EQ(mApp->mBoard->GetZenUIRect().mWidth, 0);
}

const RGBA kFrame{90, 90, 90, 255}, kCan{230, 30, 30, 255}, kBag{0, 220, 0, 255},
    kGlove{30, 30, 230, 255};

class BoardZenButtonsDraw : public BoardZenButtons {
protected:
    void SetUp() override { ASSERT_TRUE(mScreen.Start()); }
    void TearDown() override { mScreen.Stop(); }
    testsupport::Frame DrawBar(Board* board)
    {
        return mScreen.Draw([&](Kova::Graphics& g) {
            g.Clear();
            board->DrawShovel(&g);
        });
    }
    testsupport::LandscapeScreen mScreen;
};

TEST_F(BoardZenButtonsDraw, IconsSitInTheirFramesUsedUpStockIsGreyAndTheBarSlidesAway)
{
    BoundImage frame(Kova::IMAGE_ALMANAC_CLAY_BORDER, 30, 30, kFrame);
    BoundImage can(Kova::IMAGE_REANIM_ZENGARDEN_WATERINGCAN1, 12, 12, kCan);
    BoundImage bag(Kova::IMAGE_REANIM_ZENGARDEN_FERTILIZER_BAG1, 12, 12, kBag);
    BoundImage glove(Kova::IMAGE_ZEN_GARDENGLOVE, 12, 12, kGlove);
    Board* board = Garden({{19, 1000}, {22, 1}}, false);
    const int u = Kova::SEED_PACKET_VERT_GAP;
    const Kova::TRect<int> canAt = board->GetZenButtonRect(OBJECT_TYPE_WATERING_CAN);
    const Kova::TRect<int> bagAt = board->GetZenButtonRect(OBJECT_TYPE_FERTILIZER);
    const Kova::TRect<int> gloveAt = board->GetZenButtonRect(OBJECT_TYPE_GLOVE);

    testsupport::Frame f = DrawBar(board);
    EXPECT_TRUE(PixelIs(f, canAt.mX + 5 * u + 3, canAt.mY + 5 * u + 3, kCan));
    EXPECT_TRUE(PixelIs(f, canAt.mX + canAt.mWidth - 3, canAt.mY + canAt.mHeight - 3, kFrame));
    // None left of the fertilizer: its icon is multiplied by 96.
    EXPECT_TRUE(
        PixelIs(f, bagAt.mX + 5 * u + 3, bagAt.mY + 5 * u + 3, RGBA{0, 220 * 96 / 255, 0, 255}, 3));
    EXPECT_TRUE(PixelIs(f, gloveAt.mX + 6 * u + 3, gloveAt.mY + 6 * u + 3, kGlove));

    board->mCursorObject->mCursorType = CURSOR_TYPE_PLANT_FROM_GLOVE;
    f = DrawBar(board);
    EXPECT_TRUE(PixelIs(f, gloveAt.mX + 6 * u + 3, gloveAt.mY + 6 * u + 3, kFrame));
    board->mCursorObject->mCursorType = CURSOR_TYPE_NORMAL;

    // Idle: the bar slides up by 72 units as the counter runs from 50 to 0.
    board->mChallenge->mChallengeState = STATECHALLENGE_ZEN_FADING;
    board->mChallenge->mChallengeStateCounter = 50;
    f = DrawBar(board);
    EXPECT_TRUE(PixelIs(f, canAt.mX + 5 * u + 3, canAt.mY + 5 * u + 3, kCan));
    board->mChallenge->mChallengeStateCounter = 0;
    f = DrawBar(board);
    EXPECT_TRUE(PixelIs(f, canAt.mX + 5 * u + 3, canAt.mY + 5 * u + 3, RGBA{0, 0, 0, 0}));
}

} // namespace
