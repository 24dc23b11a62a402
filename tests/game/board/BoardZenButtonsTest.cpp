// The Zen garden's tool bar: which tools get a button and where each button sits for a table of
// purchases, and the bar drawn on the headless screen (icons, the grey of a used-up stock, the
// glove hidden while a plant is carried, the bar slid away).
#include <cstdint>
#include <memory>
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
#include "tests/support/GeneratedBundle.h"

using testsupport::BoundImage;
using testsupport::PixelIs;
using testsupport::RGBA;

namespace {

// A tuple has equality and is printed by gtest, so one EXPECT_EQ compares all four numbers of a
// rectangle and shows them when it fails.
std::tuple<int, int, int, int> Fields(const Kova::TRect<int>& r)
{
    return {r.mX, r.mY, r.mWidth, r.mHeight};
}

// Holds the garden set-up shared by the layout tests and, through BoardZenButtonsDraw, the drawing
// tests.
class BoardZenButtons : public BoardFixture {
protected:
    // Builds an adventure board first and only then switches the app to the garden, so the board
    // is made by the ordinary fixture path. `purchases` lists pairs of item and value; the items
    // reset below that are not in the list count as not owned.
    Board* Garden(const std::vector<std::pair<int, int>>& purchases, bool finishedAdventure)
    {
        Board* board = SetUp(GAMEMODE_ADVENTURE, 5, 1);
        mApp->mGameMode = GAMEMODE_CHALLENGE_ZEN_GARDEN;
        mApp->mGameScene = SCENE_PLAYING;
        // The reset has to come before the case's own values are written: a test may call Garden
        // several times on the same profile, and a tool left from an earlier case would add a
        // button and shift the ones after it.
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
    // One table of purchases and the buttons it must give. In the stock items 1000 stands for
    // owned with none left, so {20, 1000} still gives the bug spray its button, while 0 gives
    // none.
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
    // Distance between the left edges of two neighbouring buttons: button i starts i steps right
    // of the first, so the third one starts two widths and two gaps along.
    const int step = w + Kova::ZEN_GARDEN_BTN_GAP;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board* board = Garden(c.purchases, c.finished);
        std::vector<GameObjectType> usable;
        // Tools are collected in enum order, so the comparison below also checks order: each
        // `tools` list must name its tools in the order of the enum, which is the order on the bar
        // as well.
        for (int t = OBJECT_TYPE_SHOVEL; t <= OBJECT_TYPE_MENU_BUTTON; ++t)
            if (board->CanUseGameObject(GameObjectType(t)))
                usable.push_back(GameObjectType(t));
        EXPECT_EQ(usable, c.tools);
        const Kova::TRect<int> bar = board->GetZenUIRect();
        // The bar's width counts whole buttons only. With three tools it is 3 * w, without the
        // gaps between them or the inset of the first button.
        EXPECT_EQ(Fields(bar), Fields({0, 0, w * int(c.tools.size()), h}));
        for (size_t i = 0; i < c.tools.size(); ++i)
            EXPECT_EQ(
                Fields(board->GetZenButtonRect(c.tools[i])),
                Fields({Kova::InvertAndScale(2) + int(i) * step, Kova::InvertAndScale(2), w, h}))
                << "tool " << c.tools[i];
    }
    // Outside the garden no tool is usable and the bar is empty.
    mApp->mGameMode = GAMEMODE_ADVENTURE;
    // The profile still holds the purchases of the last case, "everything", so it is the game mode
    // alone that empties the bar.
    EXPECT_EQ(mApp->mBoard->GetZenUIRect().mWidth, 0);
}

// Flat colours far enough apart that a single pixel tells which picture was drawn there. The bag
// is pure green, so its grey tint shows in one channel.
const RGBA kFrame{90, 90, 90, 255}, kCan{230, 30, 30, 255}, kBag{0, 220, 0, 255},
    kGlove{30, 30, 230, 255};

class BoardZenButtonsDraw : public BoardZenButtons {
protected:
    // This SetUp hides the fixture's SetUp with three arguments inside this class. Garden still
    // reaches that one because it is defined in the base class.
    void SetUp() override { ASSERT_TRUE(mScreen.Start()); }
    void TearDown() override { mScreen.Stop(); }
    // Clears before drawing, so a pixel the bar leaves uncovered reads as fully transparent.
    // Nothing is updated here: counters and cursor keep the values the test has set.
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
    // Gives three buttons: the can, a fertilizer bag with none left and the glove. The bag's green
    // should come out as 220 * 96 / 255 = 82, checked with a tolerance of 3 for rounding.
    Board* board = Garden({{19, 1000}, {22, 1}}, false);
    // The icon probes lie 3 pixels beyond 5 of these units from the button's corner, or 6 for the
    // glove, which is well within a 12 pixel icon starting there.
    const int u = Kova::SEED_PACKET_VERT_GAP;
    const Kova::TRect<int> canAt = board->GetZenButtonRect(OBJECT_TYPE_WATERING_CAN);
    const Kova::TRect<int> bagAt = board->GetZenButtonRect(OBJECT_TYPE_FERTILIZER);
    const Kova::TRect<int> gloveAt = board->GetZenButtonRect(OBJECT_TYPE_GLOVE);

    testsupport::Frame f = DrawBar(board);
    EXPECT_TRUE(PixelIs(f, canAt.mX + 5 * u + 3, canAt.mY + 5 * u + 3, kCan));
    // Near the lower right corner the icon no longer covers the frame, so the frame's own colour
    // must show.
    EXPECT_TRUE(PixelIs(f, canAt.mX + canAt.mWidth - 3, canAt.mY + canAt.mHeight - 3, kFrame));
    // None left of the fertilizer: its icon is multiplied by 96.
    EXPECT_TRUE(
        PixelIs(f, bagAt.mX + 5 * u + 3, bagAt.mY + 5 * u + 3, RGBA{0, 220 * 96 / 255, 0, 255}, 3));
    EXPECT_TRUE(PixelIs(f, gloveAt.mX + 6 * u + 3, gloveAt.mY + 6 * u + 3, kGlove));

    // While a plant is carried only the glove's icon goes; its button stays, so the same pixel
    // turns from the glove's colour to the frame's.
    board->mCursorObject->mCursorType = CURSOR_TYPE_PLANT_FROM_GLOVE;
    f = DrawBar(board);
    EXPECT_TRUE(PixelIs(f, gloveAt.mX + 6 * u + 3, gloveAt.mY + 6 * u + 3, kFrame));
    // Put back so that the draws below differ from the first one by the fade alone.
    board->mCursorObject->mCursorType = CURSOR_TYPE_NORMAL;

    // Idle: the bar slides up by 72 units as the counter runs from 50 to 0.
    board->mChallenge->mChallengeState = STATECHALLENGE_ZEN_FADING;
    board->mChallenge->mChallengeStateCounter = 50;
    f = DrawBar(board);
    EXPECT_TRUE(PixelIs(f, canAt.mX + 5 * u + 3, canAt.mY + 5 * u + 3, kCan));
    // At 0 the bar has gone its full way up, and the can's old place shows nothing but the cleared
    // screen.
    board->mChallenge->mChallengeStateCounter = 0;
    f = DrawBar(board);
    EXPECT_TRUE(PixelIs(f, canAt.mX + 5 * u + 3, canAt.mY + 5 * u + 3, RGBA{0, 0, 0, 0}));
}

// With every tool owned and each icon at the size the bundle gives it, every icon lies inside its
// own button, so no tool's picture spills onto its neighbour's.
TEST_F(BoardZenButtonsDraw, EachIconAtItsBundleSizeStaysInsideItsOwnButton)
{
    const Bundle::ResourceList list = testsupport::GamesResourceList();
    struct Tool {
        GameObjectType type;
        // A reference to the game's global pointer, not a copy, so that BoundImage can put its
        // picture where the drawing code looks for it.
        Kova::Image*& image;
        const char* name;
    };
    std::vector<Tool> tools = {
        {OBJECT_TYPE_WATERING_CAN, Kova::IMAGE_REANIM_ZENGARDEN_WATERINGCAN1,
         "IMAGE_REANIM_ZENGARDEN_WATERINGCAN1"},
        {OBJECT_TYPE_FERTILIZER, Kova::IMAGE_REANIM_ZENGARDEN_FERTILIZER_BAG1,
         "IMAGE_REANIM_ZENGARDEN_FERTILIZER_BAG1"},
        {OBJECT_TYPE_BUG_SPRAY, Kova::IMAGE_REANIM_ZENGARDEN_BUGSPRAY_BOTTLE_SHOP,
         "IMAGE_REANIM_ZENGARDEN_BUGSPRAY_BOTTLE_SHOP"},
        {OBJECT_TYPE_PHONOGRAPH, Kova::IMAGE_PHONOGRAPH, "IMAGE_PHONOGRAPH"},
        {OBJECT_TYPE_CHOCOLATE, Kova::IMAGE_CHOCOLATE, "IMAGE_CHOCOLATE"},
        {OBJECT_TYPE_GLOVE, Kova::IMAGE_ZEN_GARDENGLOVE, "IMAGE_ZEN_GARDENGLOVE"},
        {OBJECT_TYPE_MONEY_SIGN, Kova::IMAGE_ZEN_MONEYSIGN, "IMAGE_ZEN_MONEYSIGN"},
        {OBJECT_TYPE_WHEELBARROW, Kova::IMAGE_ZEN_WHEELBARROW, "IMAGE_ZEN_WHEELBARROW"},
        {OBJECT_TYPE_NEXT_GARDEN, Kova::IMAGE_ZEN_NEXT_GARDEN, "IMAGE_ZEN_NEXT_GARDEN"},
    };
    // Keeps every picture bound until the test ends. The pointers let the vector grow without
    // moving the BoundImage objects themselves.
    std::vector<std::unique_ptr<BoundImage>> bound;
    for (size_t i = 0; i < tools.size(); ++i) {
        const Bundle::ResEntry* entry = list.Find(tools[i].name);
        ASSERT_NE(entry, nullptr) << tools[i].name;
        ASSERT_GT(entry->width, 0) << tools[i].name << " has no size of its own";
        // Each icon its own colour; stocks of 1 or more keep the colour untinted.
        const RGBA colour{uint8_t(40 + 20 * i), uint8_t(250 - 20 * i), uint8_t(10 + 25 * i), 255};
        bound.push_back(
            std::make_unique<BoundImage>(tools[i].image, entry->width, entry->height, colour));
    }
    // A clear frame adds no colour of its own, leaving only icon pixels to be counted.
    BoundImage frame(Kova::IMAGE_ALMANAC_CLAY_BORDER, 30, 30, RGBA{0, 0, 0, 0});
    Board* board =
        Garden({{19, 1001}, {20, 1002}, {21, 1}, {27, 1003}, {22, 1}, {24, 1}, {23, 1}}, true);
    const testsupport::Frame f = DrawBar(board);
    for (size_t i = 0; i < tools.size(); ++i) {
        SCOPED_TRACE(tools[i].name);
        // Must repeat the formula used when binding. The colours run from (40, 250, 10) for tool 0
        // to (200, 90, 210) for tool 8, at least 20 apart in each channel, so a tolerance of 1
        // cannot mistake one icon for another.
        const RGBA colour{uint8_t(40 + 20 * i), uint8_t(250 - 20 * i), uint8_t(10 + 25 * i), 255};
        const Kova::TRect<int> button = board->GetZenButtonRect(tools[i].type);
        int inside = 0, outside = 0;
        for (int y = 0; y < f.height; ++y)
            for (int x = 0; x < f.width; ++x) {
                if (!testsupport::Near(f.At(x, y), colour, 1))
                    continue;
                (button.Contains(x, y) ? inside : outside) += 1;
            }
        // Without this check an icon that was never drawn would pass, having no pixels outside its
        // button either.
        EXPECT_GT(inside, 0);
        EXPECT_EQ(outside, 0);
    }
}

} // namespace
