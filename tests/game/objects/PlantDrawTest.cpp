// Plants drawn by the board on the headless screen: a plant on a lily pad in a flower pot shows
// the pot under the pad under the plant.
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/VertexBatch.h"
#include "game/board/BoardRenderList.h"
#include "game/effects/ReanimatorDefinition.h"
#include "tests/game/objects/BoardObjectsFixture.h"
#include "tests/support/GLTestContext.h"

#include <climits>
#include <cstdlib>
#include <vector>

using testsupport::PixelIs;
using testsupport::RGBA;

namespace {

const RGBA kPot{200, 40, 40, 255}, kPad{40, 200, 40, 255}, kPlant{40, 40, 220, 255};

class PlantPixels : public BoardObjectsFixture {
protected:
    void SetUp() override { ASSERT_TRUE(mScreen.Start()); }
    void TearDown() override { mScreen.Stop(); }
    // The plants of the board's render list in its painter's order (the rest of the list needs
    // the interface's fonts), the frame turned back to landscape.
    testsupport::Frame Draw(Board* board, const std::string& name)
    {
        std::vector<RenderItem> list(kRenderListSize);
        const int count = board->MakeRenderList(list.data());
        const testsupport::Frame land = mScreen.Draw([&](Kova::Graphics& g) {
            for (int i = 0; i < count; ++i)
                if (list[i].mRenderObjectType == RENDER_OBJECT_PLANT)
                    board->DrawRenderItem(&g, list[i], false);
        });
        testsupport::GLTestContext::SavePng(land, name);
        return land;
    }
    // The plant's body layer shows one solid picture (its animation file's own, for the life of
    // the fixture's definitions), still on its first frame.
    void Paint(Plant* plant, Kova::Image* image)
    {
        Reanimation* body = Reanim(plant->mBodyReanimID);
        ASSERT_NE(body, nullptr);
        const ReanimatorTrack& layer =
            body->mDefinition->mTracks[body->FindTrackIndex(ReanimatorTrackNameToId("body"))];
        for (int i = 0; i < layer.mTransformCount; ++i)
            layer.mTransforms[i].mImage = image;
        body->mAnimRate = 0;
        body->mAnimTime = 0;
        plant->mBlinkCountdown = INT_MAX;
        plant->mVisible = true;
    }

    testsupport::LandscapeScreen mScreen;
};

// The centre of the pixels of one colour.
bool CentreOf(const testsupport::Frame& f, RGBA colour, int* cx, int* cy)
{
    int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1;
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x)
            if (Near(f.At(x, y), colour)) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    *cx = (x0 + x1) / 2;
    *cy = (y0 + y1) / 2;
    return x1 >= 0;
}

} // namespace

TEST_F(PlantPixels, APlantOnALilyPadInAPotDrawsOverThePadOverThePot)
{
    Board* board = MakeBoard();
    board->mBackground = BACKGROUND_5_ROOF;
    // Large enough that each picture covers the middle of the others whatever the lifts.
    std::vector<unsigned char> potPixels = testsupport::SolidPixels(96, 96, kPot);
    std::vector<unsigned char> padPixels = testsupport::SolidPixels(96, 96, kPad);
    std::vector<unsigned char> plantPixels = testsupport::SolidPixels(96, 96, kPlant);
    Kova::Image potImage(PixelFormat_RGBA8888, 96, 96, potPixels.data());
    Kova::Image padImage(PixelFormat_RGBA8888, 96, 96, padPixels.data());
    Kova::Image plantImage(PixelFormat_RGBA8888, 96, 96, plantPixels.data());
    // The plant is made first, so that its layer, not the pool's order, puts it on top; the pad
    // and the pot share their layer, and the one planted later (the pad, into the pot) is drawn
    // later.
    Plant* plant = NewPlant(3, 2, SEED_PEASHOOTER);
    Plant* pot = NewPlant(3, 2, SEED_FLOWER_POT);
    Plant* pad = NewPlant(3, 2, SEED_LILY_PAD);
    Paint(plant, &plantImage);
    Paint(pad, &padImage);
    Paint(pot, &potImage);
    // The head is a second animation of its own; out of the way here.
    RemoveObjectReanimation(plant->mHeadReanimID);
    plant->mHeadReanimID = 0;
    for (Plant* p : {plant, pad, pot})
        p->UpdateReanim(1);

    const testsupport::Frame all = Draw(board, "PlantDrawTest.PlantOnPadInPot");
    int x, y;
    ASSERT_TRUE(CentreOf(all, kPlant, &x, &y));
    EXPECT_TRUE(PixelIs(all, x, y, kPlant));
    // The pad and the pot show only where the plant above them leaves room.
    int px, py;
    EXPECT_TRUE(CentreOf(all, kPad, &px, &py));
    EXPECT_TRUE(CentreOf(all, kPot, &px, &py));

    // Taken away one by one from the top, the next one down shows at the same spot.
    plant->mVisible = false;
    const testsupport::Frame padAndPot = Draw(board, "PlantDrawTest.PadInPot");
    EXPECT_TRUE(PixelIs(padAndPot, x, y, kPad));
    pad->mVisible = false;
    const testsupport::Frame potAlone = Draw(board, "PlantDrawTest.Pot");
    EXPECT_TRUE(PixelIs(potAlone, x, y, kPot));
    EXPECT_EQ(pot->mRenderOrder, pad->mRenderOrder);
    EXPECT_LT(pad->mRenderOrder, plant->mRenderOrder);
}
