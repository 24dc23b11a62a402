// The figures' layers against the game's resource list: every picture a figure shows is a
// named resource with the size its animation places it at, no two figure files share a body
// picture, and the motion turns and scales a layer about the joints it names.
#include "tools/bundle/FigureLayers.h"
#include "tools/bundle/FigureMotion.h"
#include "tools/bundle/ResourceBundle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

Bundle::ResourceList GamesList()
{
    Bundle::ResourceList list;
    std::string error;
    EXPECT_TRUE(Bundle::ReadResourceList(KOVA_SOURCE_DIR "/game/res/resources.txt", &list, &error))
        << error;
    return list;
}

void ExpectSized(const Bundle::ResourceList& list, const std::string& name, float w, float h)
{
    const Bundle::ResEntry* e = list.Find(name);
    ASSERT_NE(e, nullptr) << name;
    int pw = 0, ph = 0;
    Bundle::PlaceholderSize(list, *e, &pw, &ph);
    EXPECT_EQ(pw, int(w)) << name;
    EXPECT_EQ(ph, int(h)) << name;
}

TEST(FigureLayersTest, EveryPictureAFigureShowsIsNamedWithItsLayersSize)
{
    const Bundle::ResourceList list = GamesList();
    std::set<std::string> bodies;
    for (const std::string& file : Bundle::FigureFileNames()) {
        SCOPED_TRACE(file);
        const Bundle::FigureFile& figure = *Bundle::FindFigureFile(file);
        ASSERT_FALSE(figure.mLayers.empty());
        EXPECT_EQ(figure.mLayers[0].mTrack, "body");
        EXPECT_TRUE(bodies.insert(figure.mLayers[0].mImage).second) << figure.mLayers[0].mImage;
        for (const Bundle::FigureLayer& layer : figure.mLayers)
            if (layer.mImage == "IMAGE_BLANK")
                EXPECT_NE(list.Find(layer.mImage), nullptr);
            else
                ExpectSized(list, layer.mImage, layer.mWidth, layer.mHeight);
        if (!figure.mSleepImage.empty())
            ExpectSized(list, figure.mSleepImage, figure.mLayers[0].mWidth,
                        figure.mLayers[0].mHeight);
    }
    // The worn looks the game swaps in have their intact picture's size.
    for (const char* worn :
         {"IMAGE_REANIM_WALLNUT_CRACKED2", "IMAGE_REANIM_TALLNUT_CRACKED1",
          "IMAGE_REANIM_GARLIC_BODY3", "IMAGE_REANIM_ZOMBIE_CONE3", "IMAGE_REANIM_ZOMBIE_BUCKET2",
          "IMAGE_REANIM_ZOMBIE_SCREENDOOR3", "IMAGE_REANIM_ZOMBIE_OUTERARM_UPPER2",
          "IMAGE_REANIM_ZOMBIE_GARGANTUAR_HEAD_REDEYE", "IMAGE_REANIM_ZOMBIE_GARGANTUAR_HEAD2",
          "IMAGE_REANIM_ZOMBIE_GARGANTUAR_HEAD2_REDEYE",
          "IMAGE_REANIM_ZOMBIE_GARGANTUAR_OUTERARM_LOWER2"}) {
        const Bundle::WornPicture* w = Bundle::FindWornPicture(worn);
        ASSERT_NE(w, nullptr) << worn;
        int bw = 0, bh = 0;
        ASSERT_TRUE(Bundle::FigurePictureSize(w->mBase, &bw, &bh)) << worn;
        ExpectSized(list, worn, float(bw), float(bh));
    }
}

// Each look the game swaps onto a track of a zombie that keeps its pieces lies on its figure: the
// game draws it centred where the track's own picture is, so it has that picture's size, or,
// over an empty picture, lies within the figure's box about that picture's centre.
TEST(FigureLayersTest, TheLooksTheGameSwapsInFitTheirTracksLayers)
{
    const Bundle::ResourceList list = GamesList();
    const struct {
        const char *file, *track, *image;
    } looks[] = {
        {"zombie_gargantuar", "Zombie_gargantua_body1", "GARGANTUAR_BODY1_2"},
        {"zombie_gargantuar", "Zombie_gargantua_body1", "GARGANTUAR_BODY1_3"},
        {"zombie_gargantuar", "Zombie_gargantuar_outerleg_foot", "GARGANTUAR_FOOT2"},
        {"zombie_gargantuar", "Zombie_gargantuar_outerarm_lower", "GARGANTUAR_OUTERARM_LOWER2"},
        {"zombie_gargantuar", "Zombie_gargantuar_telephonepole", "GARGANTUAR_ZOMBIE"},
        {"zombie_gargantuar", "Zombie_gargantuar_telephonepole", "GARGANTUAR_DUCKXING"},
        {"zombie_catapult", "Zombie_catapult_siding", "CATAPULT_SIDING_DAMAGE"},
        {"zombie_catapult", "Zombie_catapult_pole", "CATAPULT_POLE"},
        {"zombie_catapult", "Zombie_catapult_pole", "CATAPULT_POLE_DAMAGE"},
        {"zombie_catapult", "Zombie_catapult_pole", "CATAPULT_POLE_DAMAGE_WITHBALL"},
        {"zombie_frostcart", "Zombie_frostcart_1", "FROSTCART_1_DAMAGE2"},
        {"zombie_frostcart", "Zombie_frostcart_2", "FROSTCART_2_DAMAGE1"},
    };
    for (const auto& look : looks) {
        SCOPED_TRACE(look.image);
        const Bundle::FigureFile* figure = Bundle::FindFigureFile(look.file);
        ASSERT_NE(figure, nullptr);
        const Bundle::FigureLayer* layer = nullptr;
        for (const Bundle::FigureLayer& l : figure->mLayers)
            if (l.mTrack == look.track)
                layer = &l;
        ASSERT_NE(layer, nullptr) << look.track;
        const std::string image = std::string("IMAGE_REANIM_ZOMBIE_") + look.image;
        if (layer->mImage != "IMAGE_BLANK") {
            ExpectSized(list, image, layer->mWidth, layer->mHeight);
            continue;
        }
        const Bundle::ResEntry* e = list.Find(image);
        ASSERT_NE(e, nullptr);
        int w = 0, h = 0;
        Bundle::PlaceholderSize(list, *e, &w, &h);
        const Bundle::FigureLayer& body = figure->mLayers[0];
        const float x = layer->mX + layer->mWidth / 2 - float(w) / 2;
        const float y = layer->mY + layer->mHeight / 2 - float(h) / 2;
        EXPECT_GE(x, body.mX - 0.5f);
        EXPECT_GE(y, body.mY - 0.5f);
        EXPECT_LE(x + float(w), body.mX + body.mWidth + 0.5f);
        EXPECT_LE(y + float(h), body.mY + body.mHeight + 0.5f);
    }
}

TEST(FigureLayersTest, PosesTurnAndScaleALayerAboutItsJoints)
{
    const Bundle::FigureLayer body{"body", "B", 10, 20, 40, 40, 30, 60, Bundle::LayerPart::Body};
    const Bundle::FigureLayer arm{"arm", "A", 0, 30, 20, 8, 20, 34, Bundle::LayerPart::FrontArm};
    // At rest a layer stands where it was put, unturned.
    const Bundle::LayerTransform rest = Bundle::PlaceLayer(arm, body, {});
    EXPECT_FLOAT_EQ(rest.mX, 0);
    EXPECT_FLOAT_EQ(rest.mY, 30);
    EXPECT_FLOAT_EQ(rest.mSkewX, 0);
    EXPECT_FLOAT_EQ(rest.mScaleX, 1);
    // An arm turned 90 degrees at its shoulder (20, 34): its top left swings about it.
    Bundle::FigurePose raised;
    raised.mFrontArm = 90;
    const Bundle::LayerTransform up = Bundle::PlaceLayer(arm, body, raised);
    EXPECT_NEAR(up.mX, 24, 1e-4);
    EXPECT_NEAR(up.mY, 14, 1e-4);
    EXPECT_NEAR(up.mSkewX, 90, 1e-4);
    EXPECT_NEAR(up.mSkewY, 90, 1e-4);
    // The body's swell keeps its foot (30, 60) in place.
    Bundle::FigurePose swell;
    swell.mScaleX = swell.mScaleY = 2;
    const Bundle::LayerTransform big = Bundle::PlaceLayer(body, body, swell);
    EXPECT_FLOAT_EQ(big.mX, -10);
    EXPECT_FLOAT_EQ(big.mY, -20);
    EXPECT_FLOAT_EQ(big.mScaleY, 2);
    // A dying zombie ends lying down; a plant's explosion ends swollen.
    EXPECT_GT(Bundle::PoseAt(Bundle::FigureKind::Zombie, "anim_death", 1.0f).mTurn, 80);
    EXPECT_GT(Bundle::PoseAt(Bundle::FigureKind::Plant, "anim_explode", 1.0f).mScaleX, 1.5f);
}

} // namespace
