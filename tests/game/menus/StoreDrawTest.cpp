// The coin shop drawn on the headless screen: every tile of a page sits on its slot while the
// hatchback is open and still, and none shows while it moves; the purchase dialog draws its tile.
#include <utility>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "game/res/ResourceBinding.h"
#include "game/res/Resources.h"
#include "tests/game/menus/StoreFixture.h"
#include "tests/game/res/BundleGroups.h"
#include "tests/support/BoundImage.h"
#include "tests/support/GLTestContext.h"

using testsupport::BoundImage;
using testsupport::PixelIs;
using testsupport::RGBA;

namespace {

const RGBA kTag{250, 20, 200, 255};

class StoreDrawTest : public StoreFixture {
protected:
    // The generated bundle's fonts and shared pictures, as the game has them when the shop opens.
    void SetUp() override
    {
        ASSERT_TRUE(mScreen.Start());
        ASSERT_TRUE(testsupport::LoadBundleGroups(*mApp, {"LoadingFonts", "LoadingImages"}));
        // Another of the game's fonts stands in for the price font, whose group is not loaded.
        if (!Kova::FONT_PELLORAZEL12)
            Kova::FONT_PELLORAZEL12 = Kova::FONT_DIDEDORIZAZEV14;
        ASSERT_NE(Kova::FONT_PELLORAZEL12, nullptr);
        ASSERT_NE(Kova::FONT_VAVOZAVEVEVADED15, nullptr);
    }
    void TearDown() override
    {
        for (int id = 0; id < 62; ++id) // the shop frees its pictures while the context lives
            mApp->KillDialog(id);
        mApp->ProcessSafeDeleteList();
        testsupport::ReleaseBundleGroups();
        mScreen.Stop();
    }

    testsupport::LandscapeScreen mScreen;
};

TEST_F(StoreDrawTest, TilesShowOnTheirSlotsOnlyBehindAnOpenStillHatch)
{
    mProfile.mLevel = 30;
    StoreScreen* store = OpenReady();
    ASSERT_EQ(store->mPage, 0);
    BoundImage tag(Kova::IMAGE_STORE_PRICETAG, 40, 16, kTag);
    auto draw = [&] {
        return mScreen.Draw([&](Kova::Graphics& g) {
            g.Clear();
            store->Draw(&g);
        });
    };
    auto tagCorner = [](int position) {
        int x = 0;
        int y = 0;
        StoreScreen::GetStorePosition(position, x, y);
        return std::make_pair(x + 1, y + Kova::InvertAndScale(70) + 1);
    };

    testsupport::Frame open = draw();
    // At level 30 the roof cleaner (3) and the gloom-shroom and cattail packets (6, 7) are not
    // offered: their slots stay empty.
    for (int position = 0; position < 8; ++position) {
        const auto [x, y] = tagCorner(position);
        const bool offered = position != 3 && position != 6 && position != 7;
        EXPECT_EQ(bool(PixelIs(open, x, y, kTag)), offered) << position;
    }
    store->mHatchTimer = 10; // a page turn
    testsupport::Frame moving = draw();
    const auto [x, y] = tagCorner(0);
    EXPECT_FALSE(PixelIs(moving, x, y, kTag));

    store->mHatchTimer = 0;
    mProfile.mCoins = 1000;
    store->PurchaseItem(StoreItem(14));
    Kova::Dialog* dialog = mApp->GetDialog(59);
    ASSERT_NE(dialog, nullptr);
    testsupport::Frame confirm = mScreen.Draw([&](Kova::Graphics& g) {
        g.Clear();
        dialog->Draw(&g);
    });
    EXPECT_TRUE(PixelIs(confirm, Kova::InvertAndScale(42) + 1,
                        Kova::InvertAndScale(50 + 25 + 70) + 1, kTag));
}

// The generated van holds every tile: each slot's price tag lies on the van's picture (its body
// or the open side's shelves) wherever the tag is drawn, none reaching past the van's side.
TEST_F(StoreDrawTest, EveryPriceTagStandsOnTheVan)
{
    StoreScreen* store = OpenReady();
    ASSERT_NE(store, nullptr);
    ASSERT_NE(Kova::IMAGE_STORE_CAR, nullptr);
    ASSERT_NE(Kova::IMAGE_STORE_PRICETAG, nullptr);
    const RGBA kKey{255, 0, 255, 255};
    const testsupport::Frame van = mScreen.Draw([&](Kova::Graphics& g) {
        g.SetColor(Kova::Color(kKey.r, kKey.g, kKey.b, kKey.a));
        g.FillRect(0, 0, Kova::InvertAndScale(480), Kova::InvertAndScale(320));
        g.DrawImage(Kova::IMAGE_STORE_CAR, Kova::InvertAndScale(120), Kova::InvertAndScale(50));
    });
    const int tagW = Kova::IMAGE_STORE_PRICETAG->GetWidth();
    const int tagH = Kova::IMAGE_STORE_PRICETAG->GetHeight();
    for (int position = 0; position < 8; ++position) { // position 8 is never filled
        int x = 0;
        int y = 0;
        StoreScreen::GetStorePosition(position, x, y);
        y += Kova::InvertAndScale(70);
        for (int ty = y; ty < y + tagH; ++ty)
            for (int tx = x; tx < x + tagW; ++tx)
                ASSERT_FALSE(PixelIs(van, tx, ty, kKey, 60))
                    << "the tag of position " << position << " leaves the van at " << tx << ", "
                    << ty;
    }
}

} // namespace
