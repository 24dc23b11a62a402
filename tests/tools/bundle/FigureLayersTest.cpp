// The figures' layers against the game's resource list: every picture a figure shows is a
// named resource with the size its animation places it at, no two figure files share a body
// picture, and the motion turns and scales a layer about the joints it names.
#include "tools/bundle/FigureLayers.h"
#include "tools/bundle/FigureDrawing.h"
#include "tools/bundle/FigureMotion.h"
#include "tools/bundle/FigurePainters.h"
#include "tools/bundle/Pictures.h"
#include "tools/bundle/ResourceBundle.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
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
        const Bundle::FigureLayer& body = figure.mLayers[0];
        for (const Bundle::FigureLayer& layer : figure.mLayers)
            if (layer.mImage == "IMAGE_BLANK") {
                // The game centres a picture it swaps in where the empty one was centred: the
                // worn looks, of the body's size, must land on the body.
                ExpectSized(list, layer.mImage, layer.mWidth, layer.mHeight);
                EXPECT_FLOAT_EQ(layer.mX + layer.mWidth / 2, body.mX + body.mWidth / 2);
                EXPECT_FLOAT_EQ(layer.mY + layer.mHeight / 2, body.mY + body.mHeight / 2);
            } else {
                ExpectSized(list, layer.mImage, layer.mWidth, layer.mHeight);
            }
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

// The layer of `file` on `track`.
const Bundle::FigureLayer& LayerOn(const std::string& file, const std::string& track)
{
    static const Bundle::FigureLayer none{};
    const Bundle::FigureFile* figure = Bundle::FindFigureFile(file);
    if (figure)
        for (const Bundle::FigureLayer& layer : figure->mLayers)
            if (layer.mTrack == track)
                return layer;
    ADD_FAILURE() << file << " has no layer on " << track;
    return none;
}

TEST(FigureLayersTest, APlantsPiecesMoveAtTheirOwnJointsInItsAnimations)
{
    const Bundle::FigureLayer& body = LayerOn("chomper", "body");
    const Bundle::FigureLayer& head = LayerOn("chomper", "chomper_head");
    const Bundle::FigureLayer& jaw = LayerOn("chomper", "chomper_jaw");
    // The lower jaw goes with the head: a head turned 90 degrees at the neck carries the jaw's
    // top left round the neck with it.
    Bundle::FigurePose nod;
    nod.mHead = 90;
    const Bundle::LayerTransform jawTurned = Bundle::PlaceLayer(jaw, body, nod);
    const Bundle::LayerTransform headTurned = Bundle::PlaceLayer(head, body, nod);
    EXPECT_NEAR(jawTurned.mSkewX, 90, 1e-3);
    EXPECT_NEAR(jawTurned.mX, headTurned.mX, 1e-3);
    EXPECT_NEAR(jawTurned.mY, headTurned.mY, 1e-3);
    // The bite opens the jaw wide, then shuts it; chewing keeps it nearly shut.
    auto pose = [](const char* range, float t) {
        return Bundle::PoseAt(Bundle::FigureKind::Plant, range, t);
    };
    const float rest = pose("anim_idle", 0.25f).mJaw;
    EXPECT_GT(pose("anim_bite", 0.5f).mJaw, rest + 15);
    EXPECT_LT(pose("anim_bite", 1.0f).mJaw, rest - 35);
    EXPECT_LT(pose("anim_chew", 0.5f).mJaw, rest - 20);
    // A lobber's arm is drawn back, then flung over its head.
    float back = 0, over = 0;
    for (float t = 0; t <= 1.0f; t += 0.05f) {
        back = std::min(back, pose("anim_shooting", t).mArm);
        over = std::max(over, pose("anim_shooting", t).mArm);
    }
    EXPECT_LT(back, -15);
    EXPECT_GT(over, 80);
    // The cherries swell about their own middles before the blast.
    const Bundle::FigureLayer& cherry = LayerOn("cherrybomb", "cherrybomb_left");
    const Bundle::FigurePose blast = pose("anim_explode", 1.0f);
    EXPECT_GT(blast.mLeftFruit, 1.2f);
    Bundle::FigurePose swell;
    swell.mLeftFruit = 2;
    const Bundle::LayerTransform big =
        Bundle::PlaceLayer(cherry, LayerOn("cherrybomb", "body"), swell);
    EXPECT_FLOAT_EQ(big.mScaleX, 2);
    EXPECT_FLOAT_EQ(big.mX, cherry.mX - (cherry.mJointX - cherry.mX));
}

bool ShownIn(const Bundle::FigureLayer& layer, const std::string& range)
{
    auto in = [&](const std::vector<std::string>& ranges) {
        return std::find(ranges.begin(), ranges.end(), range) != ranges.end();
    };
    return (layer.mShownIn.empty() || in(layer.mShownIn)) && !in(layer.mHiddenIn);
}

// The plants whose animations move one piece of them: the threepeater's heads, each alone in
// the ranges its head animation plays; the twin sunflower's two heads; the garlic's sprout on the
// track the game hides; the cob that charges onto its cannon and flies off; the cactus's top;
// the magnet-shroom's magnet, spent while it recharges; and the sun-shroom growing.
TEST(FigureLayersTest, PiecesShowAndMoveInTheRangesOfTheirOwnPlants)
{
    auto pose = [](const char* range, float t) {
        return Bundle::PoseAt(Bundle::FigureKind::Plant, range, t);
    };
    const Bundle::FigureLayer& stem = LayerOn("threepeater", "body");
    for (const char* k : {"1", "2", "3"}) {
        SCOPED_TRACE(k);
        const Bundle::FigureLayer& head = LayerOn("threepeater", std::string("anim_face") + k);
        for (const char* own : {"anim_head_idle", "anim_shooting", "anim_blink"}) {
            EXPECT_TRUE(ShownIn(head, own + std::string(k)));
            EXPECT_FALSE(ShownIn(stem, own + std::string(k)));
        }
        EXPECT_FALSE(ShownIn(head, "anim_idle"));
        EXPECT_FALSE(ShownIn(head, std::string("anim_head_idle") + (k[0] == '1' ? "2" : "1")));
    }
    EXPECT_TRUE(ShownIn(stem, "anim_idle"));
    // Each of the twin sunflower's heads blinks alone.
    const Bundle::FigureLayer& left = LayerOn("twinsunflower", "twinsunflower_head1");
    const Bundle::FigureLayer& right = LayerOn("twinsunflower", "twinsunflower_head2");
    EXPECT_TRUE(ShownIn(left, "anim_idle") && ShownIn(right, "anim_idle"));
    EXPECT_TRUE(ShownIn(left, "anim_blink") && !ShownIn(right, "anim_blink"));
    EXPECT_TRUE(ShownIn(right, "anim_blink2") && !ShownIn(left, "anim_blink2"));
    // The face tracks the blinks attach to turn with their heads, and show on every frame.
    for (const auto& [face, head] :
         {std::pair{"anim_face", &left}, std::pair{"anim_face2", &right}}) {
        const Bundle::FigureLayer& track = LayerOn("twinsunflower", face);
        EXPECT_EQ(track.mImage, "IMAGE_BLANK");
        EXPECT_TRUE(track.mShownIn.empty() && track.mHiddenIn.empty());
        Bundle::FigurePose nod;
        nod.mHead = 20;
        const Bundle::FigureLayer& body = LayerOn("twinsunflower", "body");
        EXPECT_NEAR(Bundle::PlaceLayer(track, body, nod).mSkewX,
                    Bundle::PlaceLayer(*head, body, nod).mSkewX, 1e-3);
        EXPECT_GT(std::fabs(Bundle::PlaceLayer(*head, body, nod).mSkewX), 10);
    }
    EXPECT_EQ(LayerOn("garlic", "Garlic_stem").mPiece, Bundle::PlantPiece::Sprout);
    // The cob: none while unarmed, small as it starts to charge, out of sight once fired.
    const Bundle::FigureLayer& cob = LayerOn("cobcannon", "CobCannon_cob");
    const Bundle::FigureLayer& cart = LayerOn("cobcannon", "body");
    EXPECT_FALSE(ShownIn(cob, "anim_unarmed_idle"));
    EXPECT_TRUE(ShownIn(cob, "anim_idle"));
    EXPECT_LT(Bundle::PlaceLayer(cob, cart, pose("anim_charge", 0)).mScaleX, 0.5f);
    EXPECT_NEAR(Bundle::PlaceLayer(cob, cart, pose("anim_charge", 1)).mScaleX, 1, 1e-3);
    const float armed = Bundle::PlaceLayer(cob, cart, pose("anim_shooting", 0.3f)).mY;
    EXPECT_LT(Bundle::PlaceLayer(cob, cart, pose("anim_shooting", 0.8f)).mY, armed - 320);
    // The cactus's top stands raised while it reaches for flying zombies, over its trunk.
    const Bundle::FigureLayer& top = LayerOn("cactus", "cactus_top");
    const Bundle::FigureLayer& trunk = LayerOn("cactus", "body");
    const float low = Bundle::PlaceLayer(top, trunk, pose("anim_idle", 0)).mY;
    EXPECT_LT(Bundle::PlaceLayer(top, trunk, pose("anim_idlehigh", 0)).mY, low - 10);
    EXPECT_NEAR(Bundle::PlaceLayer(top, trunk, pose("anim_lower", 1)).mY, low, 1e-3);
    EXPECT_NEAR(Bundle::PlaceLayer(trunk, trunk, pose("anim_idlehigh", 0)).mY, trunk.mY, 1e-3);
    const Bundle::FigureLayer& magnet = LayerOn("magnetshroom", "magnetshroom_magnet");
    const Bundle::FigureLayer& spent = LayerOn("magnetshroom", "magnetshroom_spent");
    EXPECT_TRUE(ShownIn(magnet, "anim_idle") && !ShownIn(spent, "anim_idle"));
    EXPECT_TRUE(ShownIn(spent, "anim_nonactive_idle2") && !ShownIn(magnet, "anim_nonactive_idle2"));
    // The sun-shroom grows from its small size to its grown one.
    EXPECT_FLOAT_EQ(pose("anim_grow", 0).mScaleX, pose("anim_idle", 0).mScaleX);
    EXPECT_FLOAT_EQ(pose("anim_grow", 1).mScaleX, pose("anim_bigidle", 0).mScaleX);
    EXPECT_GT(pose("anim_grow", 1).mScaleX, 1.3f);
}

// How much of the eyes, and how much of the rest, a blink's lids change when laid on the open
// face: the share of the pixels inside the eyes that change, and the count of those that change
// farther out than half an eye beyond them.
struct LidsOnFace {
    double eyes = 0;
    int beyond = 0;
};

LidsOnFace LaidOn(const std::string& file, const Bundle::FigureLayer& lids)
{
    constexpr int kFine = 4;
    const int w = int(lids.mWidth) * kFine, h = int(lids.mHeight) * kFine;
    cairo_surface_t* open = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(open);
    cairo_scale(cr, kFine, kFine);
    std::vector<Bundle::Draw::EyeMark> eyes;
    Bundle::Draw::NoteEyes(&eyes);
    Bundle::PaintPlantFigure(cr, file, false, 0,
                             file == "cobcannon" ? Bundle::PlantPiece::Cob
                                                 : Bundle::PlantPiece::Whole);
    Bundle::Draw::NoteEyes(nullptr);
    cairo_destroy(cr);
    cairo_surface_t* blink = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cr = cairo_create(blink);
    cairo_set_source_surface(cr, open, 0, 0);
    cairo_paint(cr);
    EXPECT_TRUE(Bundle::PaintPicture(cr, {lids.mImage, double(w), double(h), kFine}));
    cairo_destroy(cr);
    cairo_surface_flush(open);
    cairo_surface_flush(blink);
    LidsOnFace on;
    int inEyes = 0, changedInEyes = 0;
    const int stride = cairo_image_surface_get_stride(open);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double nearest = 1e9;
            for (const Bundle::Draw::EyeMark& e : eyes)
                nearest = std::min(
                    nearest, std::hypot((x + 0.5 - e.x) / e.r, (y + 0.5 - e.y) / (1.2 * e.r)));
            auto at = [&](cairo_surface_t* s) {
                return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) +
                                                         y * stride)[x];
            };
            const bool changed = at(open) != at(blink);
            if (nearest < 1) {
                ++inEyes;
                changedInEyes += changed;
            } else if (nearest > 1.5) {
                on.beyond += changed;
            }
        }
    cairo_surface_destroy(open);
    cairo_surface_destroy(blink);
    EXPECT_GT(inEyes, 0) << "no eyes";
    on.eyes = inEyes ? double(changedInEyes) / inEyes : 0;
    return on;
}

// A blink's lids lie over the plant's own eyes and nowhere else: laid on its open face, the
// half-shut ones cover part of each eye and the shut ones all of it.
TEST(FigureLayersTest, ABlinksLidsCoverThePlantsOwnEyes)
{
    int plants = 0;
    for (const std::string& file : Bundle::FigureFileNames())
        for (const Bundle::FigureLayer& lids : Bundle::FindFigureFile(file)->mLayers) {
            const bool shut = lids.mPiece == Bundle::PlantPiece::ShutLids;
            if (!shut && lids.mPiece != Bundle::PlantPiece::HalfShutLids)
                continue;
            SCOPED_TRACE(lids.mImage);
            plants += shut;
            const LidsOnFace on = LaidOn(file, lids);
            EXPECT_EQ(on.beyond, 0);
            if (shut) {
                EXPECT_GT(on.eyes, 0.9);
            } else {
                EXPECT_GT(on.eyes, 0.3);
                EXPECT_LT(on.eyes, 0.8);
            }
        }
    EXPECT_GE(plants, 25);
}

// Opaque pixels and the sum of their colour.
struct Cover {
    int opaque = 0;
    double light = 0;
};

Cover Painted(const std::string& name)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 48, 48);
    cairo_t* cr = cairo_create(surface);
    EXPECT_TRUE(Bundle::PaintPicture(cr, {name, 48, 48, 1})) << name;
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    Cover c;
    const unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            const uint32_t p = reinterpret_cast<const uint32_t*>(
                data + y * cairo_image_surface_get_stride(surface))[x];
            c.opaque += (p >> 24) > 0;
            c.light += ((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255);
        }
    cairo_surface_destroy(surface);
    return c;
}

// Rezuv Zedu is drawn where the game places his animation: his head under the tip of his
// speech bubble (30 right of the bubble, which starts 125 across on the board and 89 in the
// shop, where he is drawn 40 further left), and the things he holds up, which the game attaches
// at fixed places from his origin, resting on the hand he raises for them.
TEST(FigureLayersTest, RezuvZeduStandsUnderHisBubbleAndHoldsThingsUpOnHisHand)
{
    const Bundle::FigureLayer& head = LayerOn("vevudiroz", "Zedu_head");
    const Bundle::FigureLayer& hand = LayerOn("vevudiroz", "Zedu_handinghand");
    for (float tipX : {125.0f + 30, 89.0f + 30 + 40}) {
        EXPECT_LE(head.mX, tipX);
        EXPECT_GE(head.mX + head.mWidth, tipX);
    }
    // The wall-nut, the hammer, the fertilizer, the money bag and the car keys, in the battle's
    // logic units (8 / 15 of a screen unit): each picture's top left lies over his hand.
    const float held[][2] = {{100, 393}, {62, 445}, {112, 410}, {90, 405}, {100, 415}};
    for (const auto& at : held) {
        const float x = at[0] * 8 / 15, y = at[1] * 8 / 15;
        SCOPED_TRACE(testing::Message() << x << ", " << y);
        EXPECT_GE(x, hand.mX - 20);
        EXPECT_LE(x, hand.mX + hand.mWidth);
        EXPECT_GE(y, hand.mY - 60);
        EXPECT_LE(y, hand.mY);
    }
    // He holds his arm up only while he hands or shows something.
    auto arm = [](const char* range) {
        return Bundle::PoseAt(Bundle::FigureKind::Person, range, 0).mFrontArm;
    };
    EXPECT_FLOAT_EQ(arm("anim_idle_handing"), 0);
    EXPECT_FLOAT_EQ(arm("anim_talk_handing"), 0);
    EXPECT_LT(arm("anim_idle"), -90);
    EXPECT_LT(arm("anim_smalltalk"), -90);
}

TEST(FigureLayersTest, EveryPlantPieceIsDrawnAndItsGlowTwinIsItLightened)
{
    const Bundle::ResourceList list = GamesList();
    int twins = 0;
    for (const std::string& file : Bundle::FigureFileNames()) {
        const Bundle::FigureFile& figure = *Bundle::FindFigureFile(file);
        if (figure.mKind != Bundle::FigureKind::Plant)
            continue;
        for (const Bundle::FigureLayer& layer : figure.mLayers) {
            // A blink's lids, as small as the eyes they cover, have a test of their own.
            if (layer.mImage == "IMAGE_BLANK" || layer.mPiece == Bundle::PlantPiece::HalfShutLids ||
                layer.mPiece == Bundle::PlantPiece::ShutLids)
                continue;
            const Cover piece = Painted(layer.mImage);
            EXPECT_GT(piece.opaque, 20) << file << " " << layer.mImage;
            if (!list.Find(layer.mImage + "_GLOW"))
                continue;
            ++twins;
            const Cover glow = Painted(layer.mImage + "_GLOW");
            EXPECT_EQ(glow.opaque, piece.opaque) << layer.mImage;
            EXPECT_GT(glow.light, piece.light * 1.1) << layer.mImage;
        }
    }
    // The sunflower's petals and face at least.
    EXPECT_GE(twins, 2);
}

} // namespace
