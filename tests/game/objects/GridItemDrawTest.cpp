// A grid item drawn on the headless screen: the crater's picture and cel follow the stage and the
// time it has left.
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/VertexBatch.h"
#include "game/app/LayoutConstants.h"
#include "game/effects/ZelMath.h"
#include "game/res/Resources.h"
#include "tests/game/board/BoardFixture.h"
#include "tests/support/BoundImage.h"
#include "tests/support/GLTestContext.h"

using testsupport::PixelIs;
using testsupport::RGBA;

namespace {

const RGBA kCrater{200, 60, 20, 255}, kCraterNight{20, 60, 200, 255}, kFading{200, 200, 20, 255},
    kFadingNight{20, 200, 200, 255};

class GridItemPixels : public BoardFixture {
protected:
    using BoardFixture::SetUp;
    void SetUp() override { ASSERT_TRUE(mScreen.Start()); }
    void TearDown() override { mScreen.Stop(); }
    testsupport::Frame Draw(GridItem* item)
    {
        return mScreen.Draw([&](Kova::Graphics& g) { item->DrawGridItem(&g); });
    }
    testsupport::LandscapeScreen mScreen;
};

} // namespace

TEST_F(GridItemPixels, ACraterShowsTheLookOfItsStageAndOfItsTimeLeft)
{
    // Two cels side by side: the day look and the night look.
    testsupport::BoundImage crater(Kova::IMAGE_CRATER, 80, 40,
                                   testsupport::StripPixels(40, {kCrater, kCraterNight}), 1, 2);
    testsupport::BoundImage fading(Kova::IMAGE_CRATER_FADING, 80, 40,
                                   testsupport::StripPixels(40, {kFading, kFadingNight}), 1, 2);
    struct Case {
        int level;
        int counter;
        RGBA expected;
    };
    // Levels 9 (day) and 11 (night); fewer than 9000 steps left: the fading picture.
    const Case cases[] = {
        {9, 9000, kCrater},
        {9, 8999, kFading},
        {11, 9000, kCraterNight},
        {11, 100, kFadingNight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.counter);
        Board* board = SetUp(0, c.level, 1);
        GridItem* item = board->AddACrater(2, 1);
        ASSERT_NE(item, nullptr);
        item->mGridItemCounter = c.counter;
        const testsupport::Frame f = Draw(item);
        const int x = int(Kova::Scale(PixelAligned(float(board->GridToPixelX(2, 1) - 8))));
        const int y = int(Kova::Scale(PixelAligned(float(board->GridToPixelY(2, 1) + 40))));
        EXPECT_TRUE(PixelIs(f, x + 2, y + 2, c.expected));
        EXPECT_TRUE(PixelIs(f, x + 37, y + 37, c.expected));
        mApp->KillBoard();
    }
}
