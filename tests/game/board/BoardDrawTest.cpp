// The board's drawing: the render list built for a table of objects (kinds, rows, layers and
// tie-breaks in painter's order), a list fuller than its storage, the lower interface's place in
// the intro, and the drawn frame of a day board and a pool board on the headless screen.
#include <algorithm>
#include <utility>
#include <vector>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/VertexBatch.h"
#include "framework/resources/ResourceManager.h"
#include "game/app/PoolEffect.h"
#include "game/app/ReanimatorCache.h"
#include "game/board/BoardRenderList.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelDebug.h"
#include "game/objects/Coin.h"
#include "game/objects/CursorObject.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantDefinitions.h"
#include "game/objects/Projectile.h"
#include "game/objects/SeedBank.h"
#include "game/res/ResourceBinding.h"
#include "game/res/Resources.h"
#include "game/res/ZelResourceManager.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieDefinitions.h"
#include "tests/game/board/BoardFixture.h"
#include "tests/game/res/BundleGroups.h"
#include "tests/support/BoundImage.h"
#include "tests/support/GLTestContext.h"

using testsupport::BoundImage;
using testsupport::PixelIs;
using testsupport::RGBA;

namespace {

struct Entry {
    RenderObjectType type;
    int order;
    bool operator==(const Entry&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Entry& e)
{
    return out << "{" << e.type << ", " << e.order << "}";
}

class BoardDrawTest : public BoardFixture {
protected:
    Board* Playing(int level = 5)
    {
        Board* board = SetUp(0, level, 1);
        mApp->mGameScene = SCENE_PLAYING;
        // Only the objects a test adds.
        DoziMower* mower = nullptr;
        while (board->IterateDoziMowers(mower))
            mower->mDead = true;
        GridItem* item = nullptr;
        while (board->IterateGridItems(item))
            item->mDead = true;
        board->ProcessDeleteQueue();
        return board;
    }

    // The built list without the effects the objects start for themselves.
    std::vector<Entry> Built(Board* board, std::vector<RenderItem>* items = nullptr)
    {
        std::vector<RenderItem> list(kRenderListSize);
        const int count = board->MakeRenderList(list.data());
        EXPECT_LE(count, kRenderListSize);
        std::vector<Entry> entries;
        for (int i = 0; i < count; ++i) {
            const RenderItem& it = list[size_t(i)];
            if (it.mRenderObjectType == RENDER_OBJECT_REANIMATION ||
                it.mRenderObjectType == RENDER_OBJECT_PARTICLE_SYSTEM)
                continue;
            entries.push_back({it.mRenderObjectType, it.mRenderOrder});
            if (items)
                items->push_back(it);
        }
        return entries;
    }
};

TEST_F(BoardDrawTest, ListDrawsRowsTopToBottomWithShadowsIceAndInterfaceInPlace)
{
    Board* board = Playing();
    Zombie* z0 = board->AddZombieInRow(ZOMBIE_NORMAL, 0, 0);
    Zombie* z1 = board->AddZombieInRow(ZOMBIE_NORMAL, 1, 0);
    Plant* plant = board->AddPlant(2, 1, SEED_PEASHOOTER, SeedType(-1));
    GridItem* crater = board->AddACrater(4, 1);
    Coin* coin = board->AddCoin(300, 200, CoinType(0), CoinMotion(0));
    ASSERT_TRUE(z0 && z1 && plant && crater && coin);
    z0->mX = z1->mX = 500; // zombies come in beyond the right edge
    z0->mRenderOrder = Board::MakeRenderOrder(RENDER_LAYER_ZOMBIE, 0, 4);
    z1->mRenderOrder = Board::MakeRenderOrder(RENDER_LAYER_ZOMBIE, 1, 4);
    plant->mRenderOrder = Board::MakeRenderOrder(RENDER_LAYER_PLANT, 1, 5);
    crater->mRenderOrder = Board::MakeRenderOrder(RENDER_LAYER_FLOOR_ITEM, 1, 1);
    coin->mRenderOrder = Board::MakeRenderOrder(RENDER_LAYER_COIN_BANK, 0, 1);
    board->mIceTimer[2] = 5;

    std::vector<Entry> expected = {{RENDER_OBJECT_BACKDROP, 100000},
                                   {RENDER_OBJECT_UI_BOTTOM, 100001}};
    if (z0->HasShadow())
        expected.push_back({RENDER_OBJECT_ZOMBIE_SHADOW, 200003});
    if (z1->HasShadow())
        expected.push_back({RENDER_OBJECT_ZOMBIE_SHADOW, 210003});
    const std::vector<Entry> rest = {
        {RENDER_OBJECT_ICE, 220002},       {RENDER_OBJECT_ZOMBIE, 303004},
        {RENDER_OBJECT_GRID_ITEM, 311001}, {RENDER_OBJECT_PLANT, 312005},
        {RENDER_OBJECT_ZOMBIE, 313004},    {RENDER_OBJECT_CURSOR_PREVIEW, 400000},
        {RENDER_OBJECT_COIN_BANK, 600000}, {RENDER_OBJECT_COIN, 600001},
        {RENDER_OBJECT_UI_TOP, 700000},    {RENDER_OBJECT_FADE_OUT, 900000}};
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(Built(board), expected);
}

// A trail fades out over its last ten frames; one that never melts (its timer at the largest
// int) is opaque, with no overflow on the way.
TEST(IceTrailAlpha, FadesOverTheLastTenFramesAndALastingTrailIsOpaque)
{
    const std::pair<int, int> cases[] = {{0, 0},      {5, 127},       {10, 255},
                                         {3000, 255}, {8421505, 255}, {2147483647, 255}};
    for (const auto& [frames, alpha] : cases)
        EXPECT_EQ(Board::IceTrailAlpha(frames), alpha) << frames;
}

TEST_F(BoardDrawTest, ZombiesOfEqualOrderDrawInPoolSlotOrderWhateverTheirMaking)
{
    Board* board = Playing();
    Zombie* a = board->AddZombieInRow(ZOMBIE_NORMAL, 0, 0);
    Zombie* b = board->AddZombieInRow(ZOMBIE_NORMAL, 0, 0);
    a->mDead = true;
    board->ProcessDeleteQueue();
    Zombie* c = board->AddZombieInRow(ZOMBIE_NORMAL, 0, 0); // made last, in the first slot
    ASSERT_EQ(c, a);
    b->mRenderOrder = c->mRenderOrder = 303004;
    b->mX = c->mX = 500;
    std::vector<RenderItem> items;
    Built(board, &items);
    std::vector<Zombie*> zombies;
    for (const RenderItem& it : items)
        if (it.mRenderObjectType == RENDER_OBJECT_ZOMBIE)
            zombies.push_back(it.As<Zombie>());
    EXPECT_EQ(zombies, (std::vector<Zombie*>{c, b}));
}

TEST_F(BoardDrawTest, ZombiesBeyondTheRightEdgeAreLeftOutUnlessScrolledOrExempt)
{
    Board* board = Playing();
    struct Case {
        ZombieType type;
        int x;
        ZombiePhase phase;
    };
    const Case cases[] = {{ZOMBIE_NORMAL, 899, ZPHASE_NORMAL},
                          {ZOMBIE_NORMAL, 900, ZPHASE_NORMAL},
                          {ZOMBIE_BOBSLED_TEAM, 950, ZPHASE_NORMAL},
                          {ZOMBIE_POLE_VAULTING, 950, ZPHASE_POLE_JUMP},
                          {ZOMBIE_POLE_VAULTING, 950, ZPHASE_NORMAL}};
    std::vector<Zombie*> made;
    for (const Case& c : cases) {
        Zombie* z = board->AddZombieInRow(c.type, 0, 0);
        ASSERT_NE(z, nullptr);
        z->mX = c.x;
        z->mZombiePhase = c.phase;
        made.push_back(z);
    }
    auto listed = [&] {
        std::vector<RenderItem> items;
        Built(board, &items);
        std::vector<bool> in(made.size(), false);
        for (const RenderItem& it : items)
            if (it.mRenderObjectType == RENDER_OBJECT_ZOMBIE)
                for (size_t i = 0; i < made.size(); ++i)
                    in[i] = in[i] || it.As<Zombie>() == made[i];
        return in;
    };
    EXPECT_EQ(listed(), (std::vector<bool>{true, false, true, true, false}));
    board->mX = -40; // the intro pans the dozi
    EXPECT_EQ(listed(), (std::vector<bool>{true, true, true, true, true}));
}

TEST_F(BoardDrawTest, LowerInterfaceCoversTheSceneInTheIntroAndEqualOrdersPutItFirst)
{
    Board* board = Playing();
    mApp->mGameScene = SCENE_LEVEL_INTRO;
    Coin* coin = board->AddCoin(300, 200, CoinType(0), CoinMotion(0));
    coin->mRenderOrder = RENDER_LAYER_UI_BOTTOM;
    const std::vector<Entry> entries = Built(board);
    const auto at = [&](RenderObjectType type) {
        return std::find_if(entries.begin(), entries.end(),
                            [&](const Entry& e) { return e.type == type; }) -
               entries.begin();
    };
    EXPECT_EQ(entries[size_t(at(RENDER_OBJECT_UI_BOTTOM))].order, 800000);
    EXPECT_LT(at(RENDER_OBJECT_UI_TOP), at(RENDER_OBJECT_UI_BOTTOM));
    EXPECT_EQ(at(RENDER_OBJECT_UI_BOTTOM) + 1, at(RENDER_OBJECT_COIN));
}

// More objects than the list holds: it stops short of its end and keeps the interface.
TEST_F(BoardDrawTest, FullListWritesNothingPastItsEndAndKeepsTheInterface)
{
    Board* board = Playing();
    for (int i = 0; i < Board::kCoinPoolSize; ++i) {
        Coin* coin = board->mCoins.DataArrayAlloc();
        ASSERT_NE(coin, nullptr);
        coin->mRenderOrder = 600001;
    }
    for (int i = 0; i < Board::kProjectilePoolSize; ++i) {
        Projectile* p = board->mProjectiles.DataArrayAlloc();
        ASSERT_NE(p, nullptr);
        p->mRow = i % 5;
        p->mRenderOrder = Board::MakeRenderOrder(RENDER_LAYER_PROJECTILE, p->mRow, 0);
    }
    board->mIceTimer[0] = board->mIceTimer[5] = 3;
    std::vector<RenderItem> list(kRenderListSize + 1);
    list.back().mRenderOrder = 12345; // a guard just past the end
    const int count = board->MakeRenderList(list.data());
    EXPECT_LE(count, kRenderListSize);
    EXPECT_EQ(list.back().mRenderOrder, 12345);
    int interface = 0, ice = 0;
    for (int i = 0; i < count; ++i) {
        const RenderObjectType t = list[size_t(i)].mRenderObjectType;
        interface += t == RENDER_OBJECT_BACKDROP || t == RENDER_OBJECT_UI_TOP ||
                     t == RENDER_OBJECT_UI_BOTTOM || t == RENDER_OBJECT_COIN_BANK ||
                     t == RENDER_OBJECT_FADE_OUT;
        ice += t == RENDER_OBJECT_ICE;
    }
    EXPECT_EQ(interface, 5);
    EXPECT_EQ(ice, 2);
    EXPECT_TRUE(std::is_sorted(list.begin(), list.begin() + count, RenderItemSortFunc));
}

// Entries of one render order: the interface piece first, then the ice row, then the objects in
// the order they were listed, whatever their addresses (which the heap's layout decides).
TEST(RenderItemOrder, ObjectsOfOneOrderKeepTheListsOrderWhateverTheirAddresses)
{
    int objects[2];
    const uintptr_t low = reinterpret_cast<uintptr_t>(&objects[0]);
    const uintptr_t high = reinterpret_cast<uintptr_t>(&objects[1]);
    std::vector<RenderItem> list = {
        {RENDER_OBJECT_PARTICLE_SYSTEM, 500, high},
        {RENDER_OBJECT_COIN, 500, low},
        {RENDER_OBJECT_ICE, 500, 3},
        {RENDER_OBJECT_UI_TOP, 500, 0},
        {RENDER_OBJECT_COIN, 400, high},
    };
    std::stable_sort(list.begin(), list.end(), RenderItemSortFunc);
    const std::vector<std::pair<RenderObjectType, uintptr_t>> expected = {
        {RENDER_OBJECT_COIN, high}, {RENDER_OBJECT_UI_TOP, 0},
        {RENDER_OBJECT_ICE, 3},     {RENDER_OBJECT_PARTICLE_SYSTEM, high},
        {RENDER_OBJECT_COIN, low},
    };
    ASSERT_EQ(list.size(), expected.size());
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].mRenderObjectType, expected[i].first) << i;
        EXPECT_EQ(list[i].mObject, expected[i].second) << i;
    }
}

// ---- Pixels ----

const RGBA kDozi{60, 140, 60, 255}, kPlant{220, 40, 40, 255}, kZombie{40, 60, 220, 255},
    kMeterEmpty{70, 70, 70, 255}, kMeterFull{240, 220, 40, 255}, kParts{200, 0, 200, 255},
    kPool{0, 200, 230, 255}, kNightPool{250, 140, 0, 255};

class BoardPixelTest : public BoardDrawTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mScreen.Start());
        mApp->mReanimatorCache = &mCache;
        mApp->mPoolEffect = &mPool;
        mPool.mApp = mApp.get();
    }
    void TearDown() override
    {
        mApp->mReanimatorCache = nullptr;
        mApp->mPoolEffect = nullptr;
        mScreen.Stop();
    }
    // The board drawn as the widget manager draws it; the frame turned back to landscape.
    testsupport::Frame DrawBoard(Board* board, const std::string& name)
    {
        const testsupport::Frame land = mScreen.Draw([&](Kova::Graphics& g) { board->Draw(&g); });
        testsupport::GLTestContext::SavePng(land, name);
        return land;
    }
    // Where an object's own frame starts on the screen.
    static Kova::TPoint<int> Origin(const GameObject* o)
    {
        return o->mPosScaled ? Kova::TPoint<int>(Kova::Scale(o->mX), Kova::Scale(o->mY))
                             : Kova::TPoint<int>(o->mX, o->mY);
    }

    testsupport::LandscapeScreen mScreen;
    ReanimatorCache mCache;
    PoolEffect mPool;
};

TEST_F(BoardPixelTest, DayBoardShowsBackdropPlantAndProgressMeter)
{
    BoundImage dozi(Kova::IMAGE_BACKGROUND1, 747, 320, kDozi);
    BoundImage plantImage(Kova::IMAGE_CACHED_PLANT_00, 20, 20, kPlant);
    // The meter's two rows: empty above, filled below.
    std::vector<unsigned char> meterPixels =
        testsupport::QuadrantPixels(100, 20, kMeterEmpty, kMeterEmpty, kMeterFull, kMeterFull);
    Kova::Image meter(PixelFormat_RGBA8888, 100, 20, meterPixels.data());
    meter.mNumRows = 2;
    Kova::Image* const oldMeter = Kova::IMAGE_FLAGMETER;
    Kova::IMAGE_FLAGMETER = &meter;
    BoundImage parts(Kova::IMAGE_FLAGMETERPARTS, 30, 10, kParts, 1, 3);

    Board* board = Playing();
    Plant* plant = board->AddPlant(1, 2, SEED_PEASHOOTER, SeedType(-1));
    Zombie* zombie = board->AddZombieInRow(ZOMBIE_NORMAL, 2, 0);
    ASSERT_TRUE(plant && zombie);
    zombie->mX = 600;
    plant->mVisible = zombie->mVisible = true;
    plant->mSquished = true;
    board->mNumWaves = 10;
    board->mCurrentWave = 5;
    board->mProgressMeterWidth = 75;
    const testsupport::Frame f = DrawBoard(board, "BoardDrawTest.DayBoard");
    Kova::IMAGE_FLAGMETER = oldMeter;

    EXPECT_TRUE(PixelIs(f, 5, 5, kDozi));
    EXPECT_TRUE(PixelIs(f, 470, 60, kDozi));
    // Without animation definitions the plant has no body; flattened, it shows its cached
    // picture somewhere in its own cell.
    const Kova::TPoint<int> p = Origin(plant);
    bool plantSeen = false;
    for (int y = std::max(0, p.mY - 10); y < std::min(f.height, p.mY + 60) && !plantSeen; ++y)
        for (int x = std::max(0, p.mX - 10); x < std::min(f.width, p.mX + 60) && !plantSeen; ++x)
            plantSeen = PixelIs(f, x, y, kPlant);
    EXPECT_TRUE(plantSeen) << p.mX << "," << p.mY;
    // The zombie draws only its body animation, which this board has no definitions for.

    const int mx = Kova::UIProgressMeterPosition.mX, my = Kova::UIProgressMeterPosition.mY;
    const int fill = ZelAnimateCurve(0, 150, 75, 0, Kova::UIProgressMeterBarEnd, CURVE_LINEAR);
    const int fillEnd = mx + 100 - Kova::InvertAndScale(7);
    ASSERT_GT(fill, 4);
    EXPECT_TRUE(PixelIs(f, fillEnd - 2, my + 8, kMeterFull));
    EXPECT_TRUE(PixelIs(f, fillEnd + 2, my + 8, kMeterEmpty));
    EXPECT_TRUE(PixelIs(f, mx + 2, my + 8, kMeterEmpty));
    // One flag wave in ten: its flag stands at the left end, the head rides on the fill.
    EXPECT_TRUE(
        PixelIs(f, mx + Kova::InvertAndScale(6) + 5, my - Kova::InvertAndScale(3) + 5, kParts));
    const int hx = ZelAnimateCurve(0, 150, 75, 0, Kova::UIProgressMeterHeadEnd, CURVE_LINEAR);
    EXPECT_TRUE(PixelIs(f, mx + 100 - hx - Kova::InvertAndScale(20) + 5,
                        my - Kova::InvertAndScale(3) + 5, kParts));
}

TEST_F(BoardPixelTest, PoolStageDrawsItsWaterAndANightPoolWaitsForItsGroup)
{
    BoundImage poolStage(Kova::IMAGE_BACKGROUND3, 747, 320, kDozi);
    BoundImage fogStage(Kova::IMAGE_BACKGROUND4, 747, 320, kDozi);
    BoundImage water(Kova::IMAGE_POOL, 60, 20, kPool);
    BoundImage nightWater(Kova::IMAGE_POOL_NIGHT, 60, 20, kNightPool);
    Board* board = Playing();
    board->mBackground = BACKGROUND_3_POOL;
    const int x = Kova::InvertAndScale(70) + 30, y = Kova::InvertAndScale(148) + 10;
    testsupport::Frame f = DrawBoard(board, "BoardDrawTest.PoolBoard");
    EXPECT_TRUE(PixelIs(f, x, y, kPool));
    EXPECT_TRUE(PixelIs(f, Kova::InvertAndScale(70) - 3, y, kDozi));

    board->mBackground = BACKGROUND_4_FOG; // night water, its group not loaded
    f = DrawBoard(board, "BoardDrawTest.FogBoardBeforeItsGroup");
    EXPECT_TRUE(PixelIs(f, x, y, kDozi));
}

} // namespace

namespace {

// A day board and a pool board drawn with the generated bundle's own pictures, for a person to
// look at: build-test/test-frames/BoardDrawTest.Bundle*.png.
class BoardBundleScreenshot : public BoardPixelTest {
protected:
    void LoadGroups(std::initializer_list<const char*> groups)
    {
        ASSERT_TRUE(testsupport::LoadBundleGroups(*mApp, groups));
    }
    void TearDown() override
    {
        testsupport::ReleaseBundleGroups();
        BoardPixelTest::TearDown();
    }
};

TEST_F(BoardBundleScreenshot, DayAndPoolBoardsWithPlantsZombiesAndMeter)
{
    LoadGroups({"LoadingImages", "LoadingFonts", "DelayLoad_Background1", "DelayLoad_Background3"});
    Board* board = Playing(4); // a day level with the seed bank, not the conveyor belt
    for (int row = 0; row < 5; ++row) {
        board->AddPlant(row % 3, row, SeedType(row), SeedType(-1));
        Zombie* zombie = board->AddZombieInRow(ZombieType(row % 4), row, 0);
        ASSERT_NE(zombie, nullptr);
        zombie->mX = 450 + 70 * row;
    }
    board->mNumWaves = 10;
    board->mCurrentWave = 5;
    board->mProgressMeterWidth = 75;
    board->mLevelNameCountdown = 1000;
    board->mShowShovel = true;
    const testsupport::Frame day = DrawBoard(board, "BoardDrawTest.BundleDayBoard");
    const testsupport::Frame again = DrawBoard(board, "BoardDrawTest.BundleDayBoardAgain");
    EXPECT_EQ(day.rgba, again.rgba); // repeatable to the pixel
    EXPECT_FALSE(PixelIs(day, 240, 160, RGBA{0, 0, 0, 0}, 2, true));

    board->mBackground = BACKGROUND_3_POOL;
    const testsupport::Frame pool = DrawBoard(board, "BoardDrawTest.BundlePoolBoard");
    ASSERT_NE(Kova::IMAGE_POOL, nullptr);
    EXPECT_NE(day.rgba, pool.rgba);
}

// The seed bank with its packets and the sun counter over a day board, for a person to look at:
// build-test/test-frames/BoardDrawTest.BundleBankAndPackets.png. Packet 2 is the held one (bright
// with its frame), packet 3 recharges half way, packet 4 costs more than the sun there is.
TEST_F(BoardBundleScreenshot, BankAndPacketsWithSunCounter)
{
    LoadGroups({"LoadingImages", "LoadingFonts", "SeedPackets", "DelayLoad_Background1"});
    Board* board = Playing(4);
    ASSERT_FALSE(board->HasConveyorBeltSeedBank());
    SeedBank* bank = board->mSeedBank;
    const SeedType seeds[] = {SEED_PEASHOOTER, SEED_SUNFLOWER, SEED_CHERRY_BOMB,
                              SEED_WALL_NUT,   SEED_SNOW_PEA,  SEED_REPEATER};
    bank->mNumPackets = int(std::size(seeds));
    for (int i = 0; i < bank->mNumPackets; ++i) {
        SeedPacket& packet = bank->mSeedPackets[i];
        packet.SetPacketType(seeds[i], SEED_NONE);
        packet.mY = board->GetSeedPacketPositionY(i);
        packet.mActive = true;
    }
    bank->mSeedPackets[3].mActive = false;
    bank->mSeedPackets[3].mRefreshing = true;
    bank->mSeedPackets[3].mRefreshTime = 750;
    bank->mSeedPackets[3].mRefreshCounter = 375;
    board->mSunMoney = 150;
    board->mCursorObject->mCursorType = CURSOR_TYPE_PLANT_FROM_BANK;
    board->mCursorObject->mSeedBankIndex = 2;
    board->mCursorObject->mType = SEED_CHERRY_BOMB;
    ASSERT_NE(Kova::IMAGE_SEEDPACKETS, nullptr);

    const testsupport::Frame f = DrawBoard(board, "BoardDrawTest.BundleBankAndPackets");
    const testsupport::Frame again = DrawBoard(board, "BoardDrawTest.BundleBankAndPacketsAgain");
    EXPECT_EQ(f.rgba, again.rgba); // repeatable to the pixel
    // Brightness of a packet's pixel (dx, dy) from its slot's corner.
    auto brightness = [&](const testsupport::Frame& frame, int index, int dx, int dy) {
        const RGBA p =
            frame.At(bank->mX + dx, bank->mY + board->GetSeedPacketPositionY(index) + dy);
        return p.r + p.g + p.b;
    };
    // The recharging packet is shaded at its top, the usable one above it is not.
    EXPECT_LT(brightness(f, 3, 4, 4), brightness(f, 1, 4, 4));
    // An unaffordable packet is grey: its tab darker than once it can be paid.
    const int tabX = Kova::InvertAndScale(29) + 3, tabY = Kova::InvertAndScale(18) + 2;
    board->mSunMoney = 500;
    const testsupport::Frame paid = DrawBoard(board, "BoardDrawTest.BundleBankAllPaid");
    EXPECT_LT(brightness(f, 4, tabX, tabY), brightness(paid, 4, tabX, tabY));
    EXPECT_EQ(brightness(f, 1, tabX, tabY), brightness(paid, 1, tabX, tabY));
}

} // namespace

namespace {

class BoardMeter : public BoardDrawTest {
protected:
    // Steps of the meter alone, with the main counter moving as the game update moves it.
    void MeterSteps(Board* board, int steps)
    {
        for (int i = 0; i < steps; ++i) {
            ++board->mMainCounter;
            board->UpdateProgressMeter();
        }
    }
};

TEST_F(BoardMeter, TenWaveLevelAimsInsideItsWaveSpanAndNeverGoesBack)
{
    Board* board = Playing(5);
    board->mNumWaves = 10; // one flag per ten waves: total 138, step 15
    board->mCurrentWave = 5;
    board->mZombieCountdownStart = 1000;
    board->mZombieCountdown = 500;
    board->mZombieHealthToNextWave = -1;
    board->mProgressMeterWidth = 0;
    MeterSteps(board, 2000);
    // Start 61, end 76: half of the countdown run aims at 69.
    EXPECT_EQ(board->mProgressMeterWidth, 69);
    board->mZombieCountdown = 1000; // a countdown that starts again does not pull it back
    MeterSteps(board, 200);
    EXPECT_EQ(board->mProgressMeterWidth, 69);
}

TEST_F(BoardMeter, NoWaveOutNoSpanOrNoCountdownLeavesTheMeterStill)
{
    Board* board = Playing(5);
    struct Case {
        int waves, current, countdownStart;
        int expected;
    };
    const Case cases[] = {
        {10, 0, 1000, 0}, // before the first wave
        {1, 1, 1000, 0},  // a single wave has no span
        {0, 1, 1000, 0},
        {10, 3, 0, 0}, // a countdown that never started: the wave's start is the aim
    };
    for (const Case& c : cases) {
        board->mNumWaves = c.waves;
        board->mCurrentWave = c.current;
        board->mZombieCountdownStart = c.countdownStart;
        board->mZombieCountdown = 0;
        board->mZombieHealthToNextWave = -1;
        board->mProgressMeterWidth = 0;
        MeterSteps(board, 20);
        if (c.countdownStart == 0)
            EXPECT_GT(board->mProgressMeterWidth, 0) << c.waves << " " << c.current;
        else
            EXPECT_EQ(board->mProgressMeterWidth, c.expected) << c.waves << " " << c.current;
    }
    // An ordinary level shows no meter until its fill has moved.
    board->mProgressMeterWidth = 0;
    EXPECT_FALSE(board->HasProgressMeter());
    board->mProgressMeterWidth = 1;
    EXPECT_TRUE(board->HasProgressMeter());
}

TEST_F(BoardMeter, ShovelRectAndSeedPacketSpacing)
{
    Board* board = Playing(5);
    for (int packets : {7, 8, 9}) {
        board->mSeedBank->mNumPackets = packets;
        const int gap = packets == 7 ? 8 : packets == 8 ? 5 : 0;
        EXPECT_EQ(board->GetSeedPacketPositionY(0), 0);
        EXPECT_EQ(board->GetSeedPacketPositionY(3), 3 * (Kova::SMALL_SEEDPACKET_HEIGHT + gap));
    }
    const Kova::TRect<int> shovel = board->GetShovelButtonRect();
    EXPECT_EQ(shovel.mX, Kova::UIShovelButtonPosition.mX);
    EXPECT_EQ(shovel.mY, Kova::UIShovelButtonPosition.mY);
}

} // namespace
