// The art challenges: each mode's picture, the planting rules of its cells, a completed picture
// dropping one award, and the faint pictures drawn where a wanted plant is missing.
#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "framework/graphics/Graphics.h"
#include "game/app/ReanimatorCache.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantDefinitions.h"
#include "game/res/Resources.h"
#include "tests/game/minigames/MiniGameFixture.h"
#include "tests/support/BoundImage.h"
#include "tests/support/GLTestContext.h"

namespace {

// Reads a mode's picture from the board through GetArtChallengeSeed and then plants into it, so
// these tests cover what a cell wants, what it accepts, what completes the picture and what is
// drawn for a gap. Cells gathers the wanted cells once, and the award test uses that list to fill
// the picture itself. Tests that walk through several modes kill the board after each case, so the
// next SetUp starts fresh. The drawing test builds on this class and adds a headless screen.
class ArtChallenge : public MiniGameFixture {
protected:
    // The picture's cells as (column, row) pairs, row by row.
    std::vector<std::pair<int, int>> Cells(Board* board)
    {
        std::vector<std::pair<int, int>> cells;
        // The outer loop runs over rows, so the first entry is the leftmost wanted cell of the
        // topmost used row. The award test relies on a stable order when it holds back
        // cells.front() and fills the rest from index 1.
        for (int row = 0; row < 6; ++row)
            for (int column = 0; column < 9; ++column)
                if (board->mChallenge->GetArtChallengeSeed(column, row) != SEED_NONE)
                    cells.emplace_back(column, row);
        return cells;
    }
};

TEST_F(ArtChallenge, EachModeWantsItsPicture)
{
    // The total in mCells catches a stray or missing cell that the few probes would not touch.
    // Adventure and mode 45 have a total of 0, which shows that a mode without a picture wants
    // nothing anywhere.
    const struct {
        int mMode;
        int mCells;
        std::vector<std::tuple<int, int, int>> mProbes; // column, row, wanted seed
    } cases[] = {
        {36, 12, {{4, 0, SEED_WALL_NUT}, {3, 2, SEED_WALL_NUT}, {5, 2, SEED_NONE}, {8, 1, -1}}},
        {40,
         15,
         {{2, 0, SEED_STARFRUIT},
          {3, 1, SEED_WALL_NUT},
          {3, 3, SEED_UMBRELLA_LEAF},
          {4, 4, SEED_UMBRELLA_LEAF},
          {5, 1, SEED_STARFRUIT}}},
        {22, 14, {{3, 0, SEED_STARFRUIT}, {6, 4, SEED_STARFRUIT}, {0, 2, SEED_NONE}}},
        {GAMEMODE_ADVENTURE, 0, {{4, 0, SEED_NONE}}},
        {45, 0, {{3, 2, SEED_NONE}}},
    };
    for (const auto& c : cases) {
        Board* board = SetUp(c.mMode, 3, 1);
        EXPECT_EQ(int(Cells(board).size()), c.mCells) << "mode " << c.mMode;
        for (const auto& [column, row, seed] : c.mProbes)
            EXPECT_EQ(board->mChallenge->GetArtChallengeSeed(column, row), seed)
                << "mode " << c.mMode << " cell " << column << "," << row;
        // Columns run from 0 to 8 and rows from 0 to 5, so these points lie one step outside each
        // edge, plus one far away. The lookup has to answer SEED_NONE for them in picture modes
        // too.
        for (const auto& [column, row] :
             std::vector<std::pair<int, int>>{{-1, 0}, {9, 0}, {0, -1}, {4, 6}, {100, 100}})
            EXPECT_EQ(board->mChallenge->GetArtChallengeSeed(column, row), SEED_NONE);
        mApp->KillBoard();
    }
}

TEST_F(ArtChallenge, APictureCellTakesOnlyItsPlantOrAPadOrPumpkin)
{
    // Code 0 lets the plant in and 6 turns down a plant the picture does not want there. For
    // example, cell (4, 0) of mode 36 wants a wall-nut: a peashooter gets 6, while a wall-nut,
    // lily pad or pumpkin gets 0. Code 1 refuses the cell itself: (4, 1) turns down even a
    // wall-nut, though its neighbour (5, 1) takes a peashooter.
    const struct {
        int mMode;
        int mColumn;
        int mRow;
        SeedType mSeed;
        int mCode;
    } cases[] = {
        {36, 4, 0, SEED_PEASHOOTER, 6}, {36, 4, 0, SEED_WALL_NUT, 0},
        {36, 4, 0, SEED_LILY_PAD, 0},   {36, 4, 0, SEED_PUMPKIN, 0},
        {36, 4, 1, SEED_WALL_NUT, 1},   {36, 6, 1, SEED_PEASHOOTER, 1},
        {36, 5, 1, SEED_PEASHOOTER, 0}, {36, 0, 3, SEED_SUNFLOWER, 0},
        {40, 3, 1, SEED_STARFRUIT, 6},  {40, 3, 3, SEED_UMBRELLA_LEAF, 0},
        {40, 4, 1, SEED_PEASHOOTER, 6}, {22, 1, 2, SEED_WALL_NUT, 6},
        {22, 8, 5, SEED_WALL_NUT, 0},
    };
    for (const auto& c : cases) {
        Board* board = SetUp(c.mMode, 3, 1);
        EXPECT_EQ(board->mChallenge->CanPlantAt(c.mColumn, c.mRow, c.mSeed), c.mCode)
            << "mode " << c.mMode << " cell " << c.mColumn << "," << c.mRow << " seed " << c.mSeed;
        mApp->KillBoard();
    }
}

TEST_F(ArtChallenge, TheLastWantedPlantDropsOneAwardAtItsCell)
{
    Board* board = SetUp(22, 3, 1);
    // Mode 22 wants 14 cells. The first is held back, so the loop below plants 13 starfruits.
    const std::vector<std::pair<int, int>> cells = Cells(board);
    // A pad or a pumpkin alone does not fill a cell.
    const auto [padColumn, padRow] = cells.front();
    board->AddPlant(padColumn, padRow, SEED_PUMPKIN, SEED_NONE);
    for (size_t i = 1; i < cells.size(); ++i)
        board->AddPlant(cells[i].first, cells[i].second, SEED_STARFRUIT, SEED_NONE);
    // Thirteen cells hold their starfruit and the fourteenth holds just a pumpkin, so an award
    // here would mean that the pumpkin was counted as the wanted plant.
    EXPECT_FALSE(board->mLevelAwardSpawned);

    // A wrong plant in a free cell judges nothing.
    board->AddPlant(8, 0, SEED_PEASHOOTER, SEED_NONE);
    EXPECT_FALSE(board->mLevelAwardSpawned);

    // The starfruit joins the pumpkin already in the cell, which must not hide it from the check
    // for a full picture.
    board->AddPlant(padColumn, padRow, SEED_STARFRUIT, SEED_NONE);
    EXPECT_TRUE(board->mLevelAwardSpawned);
    const std::vector<Coin*> award = Coins(COIN_TROPHY);
    ASSERT_EQ(award.size(), 1u);
    // The award appears at the cell planted last, 40 to the right of the cell's left edge, and not
    // at a fixed place on the board.
    EXPECT_EQ(award[0]->mPosX, float(board->GridToPixelX(padColumn, padRow) + 40));

    // A wanted plant planted again, after one was eaten, drops no second award.
    Plant* eaten = board->GetTopPlantAt(cells[1].first, cells[1].second, TOPPLANT_ANY);
    ASSERT_NE(eaten, nullptr);
    eaten->Die();
    board->AddPlant(cells[1].first, cells[1].second, SEED_STARFRUIT, SEED_NONE);
    // Both kinds are added up so that a second award is noticed whether it comes as a trophy or as
    // a money bag.
    EXPECT_EQ(Coins(COIN_TROPHY).size() + Coins(COIN_MONEY_BAG).size(), 1u);
}

TEST_F(ArtChallenge, AWantedPlantSparklesAndAnyOtherDoesNot)
{
    Board* board = SetUp(36, 3, 1);
    // Walks the live particle systems from a null start and adds 1 for each whose effect type
    // matches. The count is a running total, so the 0 and then the 1 below show that the last
    // planting alone made the sparkle.
    auto sparkles = [&] {
        int count = 0;
        ZelParticleSystem* system = nullptr;
        while (board->IterateParticles(system))
            count += system->mEffectType == 70; // particles/presentpickup.xml
        return count;
    };
    board->AddPlant(0, 0, SEED_WALL_NUT, SEED_NONE); // a free cell
    board->AddPlant(5, 0, SEED_PEASHOOTER, SEED_NONE);
    board->AddPlant(6, 0, SEED_PUMPKIN, SEED_NONE);
    EXPECT_EQ(sparkles(), 0);
    board->AddPlant(4, 0, SEED_WALL_NUT, SEED_NONE);
    EXPECT_EQ(sparkles(), 1);
}

// Runs the headless screen around each drawing test. The using line is needed because the SetUp
// override without arguments would otherwise hide the fixture's SetUp that takes a mode.
class ArtChallengeDraw : public ArtChallenge {
protected:
    using ArtChallenge::SetUp;
    // If the screen fails to start, the fatal assertion makes gtest skip the test body, so nothing
    // is drawn without a context.
    void SetUp() override { ASSERT_TRUE(mScreen.Start()); }
    void TearDown() override { mScreen.Stop(); }
    testsupport::LandscapeScreen mScreen;
};

TEST_F(ArtChallengeDraw, AMissingWantedPlantShowsAsAFaintPicture)
{
    const testsupport::RGBA red{240, 20, 20, 255};
    // A plain red picture stands in for the cached wall-nut, so a single pixel is enough to tell
    // whether it was drawn and how strongly.
    testsupport::BoundImage wallnut(Kova::IMAGE_CACHED_PLANT_03, 10, 10, red);
    Board* board = SetUp(36, 3, 1);
    mApp->mReanimatorCache = new ReanimatorCache;
    // Where the picture of a cell stands: its foot in the middle of the cell's bottom.
    auto middle = [&](int column, int row) {
        // The factor turns board units into screen pixels, and the final 5 moves up from the foot
        // to the middle of the 10-pixel picture. A cell whose top lies at 80 gives 42.67 + 42, cut
        // to 84, and then 79.
        return std::pair<int, int>{int(board->GridToPixelX(column, row) * 0.53333333333 + 20),
                                   int(board->GridToPixelY(column, row) * 0.53333333333 + 42) - 5};
    };
    // Only the backdrop is drawn, on a cleared frame. A planted wall-nut is therefore not in the
    // frame itself, and its cell stays black instead of showing the plant.
    auto draw = [&] {
        return mScreen.Draw([&](Kova::Graphics& g) {
            g.Clear();
            board->mChallenge->DrawBackdrop(&g);
        });
    };
    // Red at an opacity of 128 out of 255 over black: 240 becomes 120 and 20 becomes 10 in whole
    // numbers.
    const testsupport::RGBA faint{240 * 128 / 255, 20 * 128 / 255, 20 * 128 / 255, 255};
    const testsupport::RGBA black{0, 0, 0, 255};

    Plant* planted = board->AddPlant(5, 0, SEED_WALL_NUT, SEED_NONE);
    testsupport::Frame frame = draw();
    const auto [x, y] = middle(4, 0);
    EXPECT_TRUE(testsupport::PixelIs(frame, x, y, faint, 4));
    const auto [px, py] = middle(5, 0);
    EXPECT_TRUE(testsupport::PixelIs(frame, px, py, black));
    const auto [fx, fy] = middle(1, 1); // a free cell
    EXPECT_TRUE(testsupport::PixelIs(frame, fx, fy, black));

    // Eaten, the wall-nut leaves its picture visible again.
    planted->Die();
    frame = draw();
    EXPECT_TRUE(testsupport::PixelIs(frame, px, py, faint, 4));
}

} // namespace
