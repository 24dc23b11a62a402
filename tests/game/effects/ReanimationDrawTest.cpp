// Reanimation drawing on the headless screen: a track at its key frame's position, scale,
// rotation and alpha, cel columns, additive passes and twins, the full-screen track, render
// groups, clipping, text tracks, and attachments drawn hidden when their track draws nothing.
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/text/ImageFont.h"
#include "game/effects/Attachment.h"
#include "game/effects/EffectSystem.h"
#include "game/effects/Reanimation.h"
#include "tests/game/effects/ReanimationFixture.h"
#include "tests/support/FontFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace reanimtest;
using testsupport::PixelIs;
using testsupport::RegionIs;
using testsupport::RGBA;

namespace {

// Draws small reanimations through a Graphics into an off-screen frame and compares blocks of
// pixels with flat colours. A test builds solid-colour images, stores their raw pointers in key
// frames, hands the frames to mDef as tracks, initialises mReanim from mDef.Get() and draws. Show
// then finishes the frame, saves it as a PNG and returns it for the pixel checks, so drawing has
// to be done before it. Images and fonts must outlive the draws, because key frames hold plain
// pointers to them.
const RGBA kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kNone{0, 0, 0, 0};

// px must hold w * h * 4 bytes, row by row, in the order red, green, blue, alpha. The cast is
// there because the constructor takes a non-const pointer.
std::unique_ptr<Kova::Image> MakeImage(int w, int h, const std::vector<unsigned char>& px)
{
    return std::make_unique<Kova::Image>(PixelFormat_RGBA8888, w, h,
                                         const_cast<unsigned char*>(px.data()));
}

// Cels side by side, one solid colour each.
std::unique_ptr<Kova::Image> Strip(int cel, const std::vector<RGBA>& colours)
{
    const int w = cel * int(colours.size());
    std::vector<unsigned char> px;
    for (int y = 0; y < cel; ++y) {
        for (int x = 0; x < w; ++x) {
            // Integer division turns the pixel column into a cel index: with cel 4, x 0 to 3 take
            // colour 0 and x 4 to 7 take colour 1.
            const RGBA& c = colours[size_t(x / cel)];
            px.insert(px.end(), {(unsigned char)c.r, (unsigned char)c.g, (unsigned char)c.b,
                                 (unsigned char)c.a});
        }
    }
    auto image = MakeImage(w, cel, px);
    // Without the column count the strip would not be cut into cels; three colours at cel 4 make
    // an image 12 wide with 3 columns.
    image->mNumCols = int(colours.size());
    return image;
}

class ReanimationDrawTest : public testsupport::FontTest {
protected:
    void SetUp() override
    {
        FontTest::SetUp();
        // mG is a member, so it is constructed before SetUp runs; its clip rectangle is reset only
        // once the base set-up is done.
        mG.ClearClipRect();
    }
    // Builds the one-track case. The frames come by value so that the image can be written into
    // each before mDef takes its own copy; later changes must go through mDef.Frames, whose
    // storage the definition's track points at. A second call in one test would add a second
    // track.
    Reanimation& Start(std::vector<ReanimatorTransform> frames, Kova::Image* image,
                       const char* name = "track")
    {
        for (ReanimatorTransform& t : frames)
            t.mImage = image;
        mDef.Track(name, frames);
        mReanim.ReanimationInitialize(0, 0, mDef.Get());
        return mReanim;
    }
    testsupport::Frame Show(const char* name)
    {
        testsupport::Frame f = Finish();
        testsupport::GLTestContext::SavePng(f, name);
        return f;
    }

    Kova::Graphics mG;
    TestDefinition mDef;
    Reanimation mReanim;
};

TEST_F(ReanimationDrawTest, TrackDrawsAtItsKeyFramePositionScaleAndRotation)
{
    auto px = testsupport::QuadrantPixels(8, 8, kRed, kGreen, kBlue, kWhite);
    auto image = MakeImage(8, 8, px);
    ReanimatorTransform key = Key(100, 60);
    key.mScaleX = key.mScaleY = 2;
    ReanimatorTransform turned = Key(100, 200);
    turned.mSkewX = turned.mSkewY = 90; // a quarter turn clockwise about the track origin
    std::vector<ReanimatorTransform> a = {key}, b = {turned};
    a[0].mImage = b[0].mImage = image.get();
    mDef.Track("plain", a).Track("turned", b);
    mReanim.ReanimationInitialize(0, 0, mDef.Get());
    mG.Translate(10, 0); // the Graphics' translation adds to the placement
    mReanim.Draw(&mG);
    testsupport::Frame f = Show("ReanimationDrawTest.Placement");

    // Key x 100 plus the translation of 10 gives 110, and scale 2 turns each 4 pixel quadrant into
    // 8 pixels. The doubled image ends at 126, where the check below expects an empty pixel.
    EXPECT_TRUE(RegionIs(f, 110, 60, 8, 8, kRed));
    EXPECT_TRUE(RegionIs(f, 118, 60, 8, 8, kGreen));
    EXPECT_TRUE(RegionIs(f, 110, 68, 8, 8, kBlue));
    EXPECT_TRUE(RegionIs(f, 118, 68, 8, 8, kWhite));
    EXPECT_TRUE(PixelIs(f, 126, 60, kNone, 2, true));
    // Turned: the image's top edge now runs down the left of x 110, red at the top.
    EXPECT_TRUE(RegionIs(f, 106, 200, 4, 4, kRed));
    EXPECT_TRUE(RegionIs(f, 106, 204, 4, 4, kGreen));
    EXPECT_TRUE(RegionIs(f, 102, 200, 4, 4, kBlue));
    EXPECT_TRUE(RegionIs(f, 102, 204, 4, 4, kWhite));
    EXPECT_TRUE(PixelIs(f, 110, 201, kNone, 2, true));
}

TEST_F(ReanimationDrawTest, AlphaMultipliesTrackColourAndAZeroAlphaHidesTheTrack)
{
    auto image = Strip(8, {kWhite});
    Reanimation& r = Start({Key(20, 20, 0, 0.5f)}, image.get());
    r.mTrackInstances[0].mTrackColor = Kova::Color(255, 255, 255, 200);
    r.mColorOverride = Kova::Color(255, 0, 0, 255);
    // A green square follows the track and hides with it.
    EffectSystem system;
    system.EffectSystemInitialize();
    auto green = Strip(4, {kGreen});
    TestDefinition childDef;
    childDef.Track("child", {Key(60, 20)});
    // Set after Track on the stored key frame, before Get is called. The child's own key frame
    // puts it at 60, 20, clear of the parent's square at 20, 20.
    childDef.Frames(0)[0].mImage = green.get();
    Reanimation* child = system.mReanimationHolder->mReanimations.DataArrayAlloc();
    child->ReanimationInitialize(0, 0, childDef.Get());
    AttachReanim(r.mTrackInstances[0].mAttachmentID, child, 0, 0)->mDontDrawIfParentHidden = true;
    r.Draw(&mG);
    // 0.001 of 255 is about a quarter of a colour step, so the alpha comes to 0 and the track
    // counts as hidden. The edit reaches the reanimation because its definition points at this
    // same key frame.
    mDef.Frames(0)[0].mAlpha = 0.001f;
    // Translations add up, so the three draws land at y 20, 60 and 100 and can be checked in one
    // frame.
    mG.Translate(0, 40);
    r.Draw(&mG);
    r.mDead = true; // a dead reanimation draws nothing, its attachments included
    // Full alpha again, so that only mDead can explain the empty square at y 100.
    mDef.Frames(0)[0].mAlpha = 1;
    mG.Translate(0, 40);
    r.Draw(&mG);
    testsupport::Frame f = Show("ReanimationDrawTest.Alpha");
    // Half of the track colour's alpha 200 is 100. The override leaves only red of the white
    // image, and blending 255 at alpha 100 onto an empty screen stores red 100 as well.
    EXPECT_TRUE(RegionIs(f, 20, 20, 8, 8, RGBA{100, 0, 0, 100}, 3, true));
    EXPECT_TRUE(RegionIs(f, 60, 20, 4, 4, kGreen));
    EXPECT_TRUE(RegionIs(f, 60, 60, 4, 4, kNone, 2, true));
    EXPECT_TRUE(RegionIs(f, 60, 100, 4, 4, kNone, 2, true));
    // Called by hand while childDef and green still exist; both are declared after system and so
    // are destroyed before it.
    system.EffectSystemDispose();
}

TEST_F(ReanimationDrawTest, FrameNumbersPickCelColumnsOfTheFirstRow)
{
    auto image = Strip(4, {kRed, kGreen, kBlue});
    // Frame 7 is beyond the three columns and wraps: 7 modulo 3 is 1, the second cel. That is
    // green in this strip and blue in the override below.
    Reanimation& r = Start({Key(10, 10, 7)}, image.get());
    r.Draw(&mG);
    auto other = Strip(4, {kWhite, kBlue, kRed}); // an override is placed and cut the same way
    r.SetImageOverride(Id("track"), other.get());
    r.SetPosition(0, 10);
    r.Draw(&mG);
    testsupport::Frame f = Show("ReanimationDrawTest.Cels");
    EXPECT_TRUE(RegionIs(f, 10, 10, 4, 4, kGreen));
    EXPECT_TRUE(RegionIs(f, 10, 20, 4, 4, kBlue));
}

TEST_F(ReanimationDrawTest, ExtraAdditiveDrawAddsASecondPassOrDrawsOnlyTheTwin)
{
    auto grey = Strip(8, {RGBA{100, 100, 100, 255}});
    auto twinned = Strip(8, {RGBA{100, 100, 100, 255}});
    auto twin = Strip(8, {kBlue});
    AddAdditiveImagePair(twinned.get(), twin.get());
    AddAdditiveImagePair(twinned.get(), grey.get()); // the first twin stays
    EXPECT_EQ(GetAdditiveImage(twinned.get()), twin.get());
    // Pairs run one way: being offered as a twin does not give grey a twin of its own.
    EXPECT_EQ(GetAdditiveImage(grey.get()), nullptr);

    std::vector<ReanimatorTransform> a = {Key(10, 10)}, b = {Key(30, 10)};
    a[0].mImage = grey.get();
    b[0].mImage = twinned.get();
    mDef.Track("a", a).Track("b", b);
    mReanim.ReanimationInitialize(0, 0, mDef.Get());
    mReanim.mEnableExtraAdditiveDraw = true;
    mReanim.mExtraAdditiveColor = Kova::Color(255, 0, 0, 255);
    mReanim.Draw(&mG);
    EXPECT_EQ(mG.GetDrawMode(), 0);
    testsupport::Frame f = Show("ReanimationDrawTest.Additive");
    // The normal pass leaves 100, 100, 100; the extra pass tints the grey red to 100, 0, 0 and
    // adds it, so only red doubles.
    EXPECT_TRUE(RegionIs(f, 10, 10, 8, 8, RGBA{200, 100, 100, 255}, 3));
    // Had the twinned image itself been drawn, its grey 100 would show here.
    EXPECT_TRUE(RegionIs(f, 30, 10, 8, 8, RGBA{0, 0, 0, 255}, 3, true)); // blue through red
}

TEST_F(ReanimationDrawTest, FullScreenTrackFillsTheScreenWhateverTheMatrix)
{
    std::vector<ReanimatorTransform> fill = {Key(50, 50)}, other = {Key(50, 50)};
    // Neither track has an image. The first fills the screen with its track colour because of its
    // name, while the second, drawn later, must leave no red.
    mDef.Track("FullScreen", fill).Track("other", other);
    mReanim.ReanimationInitialize(0, 0, mDef.Get());
    mReanim.mTrackInstances[0].mTrackColor = Kova::Color(0, 0, 255, 255);
    mReanim.mTrackInstances[1].mTrackColor = Kova::Color(255, 0, 0, 255);
    mReanim.OverrideScale(0.1f, 0.1f);
    mG.Translate(30, 40);
    mReanim.Draw(&mG);
    testsupport::Frame f = Show("ReanimationDrawTest.FullScreen");
    EXPECT_TRUE(RegionIs(f, 0, 0, 320, 480, kBlue));
    EXPECT_EQ(mG.GetColor().mRed, 0); // colour restored
}

TEST_F(ReanimationDrawTest, RenderGroupsAndClipping)
{
    auto image = Strip(4, {kGreen});
    std::vector<ReanimatorTransform> a = {Key(10, 10)}, b = {Key(20, 10)}, c = {Key(30, 10)},
                                     d = {Key(100, 100)};
    for (auto* v : {&a, &b, &c, &d})
        (*v)[0].mImage = image.get();
    mDef.Track("a", a).Track("b", b).Track("c", c).Track("d", d);
    mReanim.ReanimationInitialize(0, 0, mDef.Get());
    // Draw shows group 0, which a and d keep by default. Track b needs DrawRenderGroup with 1, and
    // c in group -1 appears in neither.
    mReanim.AssignRenderGroupToTrack(Id("b"), 1);
    mReanim.AssignRenderGroupToTrack(Id("c"), -1);
    mReanim.Draw(&mG);
    mReanim.SetPosition(0, 20);
    mReanim.DrawRenderGroup(&mG, 1);

    // Clipped away, except the track that ignores the clip rectangle.
    mReanim.SetPosition(0, 40);
    mReanim.mTrackInstances[3].mIgnoreClipRect = true;
    mG.SetClipRect(0, 0, 5, 5);
    mReanim.Draw(&mG);
    testsupport::Frame f = Show("ReanimationDrawTest.Groups");
    EXPECT_TRUE(RegionIs(f, 10, 10, 4, 4, kGreen));
    EXPECT_TRUE(RegionIs(f, 20, 10, 4, 4, kNone, 2, true));
    EXPECT_TRUE(RegionIs(f, 20, 30, 4, 4, kGreen));
    EXPECT_TRUE(RegionIs(f, 10, 30, 4, 4, kNone, 2, true));
    // The 44 rows from y 10 span c's place in all three draws, at y 10, 30 and 50.
    EXPECT_TRUE(RegionIs(f, 30, 10, 4, 44, kNone, 2, true));
    EXPECT_TRUE(RegionIs(f, 10, 50, 4, 4, kNone, 2, true));
    EXPECT_TRUE(RegionIs(f, 100, 140, 4, 4, kGreen));
}

TEST_F(ReanimationDrawTest, TextTracksCentreOnTheTrackOriginBelowIt)
{
    Kova::ImageFont font(&mApp, WriteBlockFont("glyphs", 4, 8, 5));
    ASSERT_TRUE(font.mFontData->mInitialized);
    std::vector<ReanimatorTransform> text = {Key(100, 200)};
    text[0].mFont = &font;
    text[0].mText = "aa";
    mDef.Track("text", text);
    mReanim.ReanimationInitialize(0, 0, mDef.Get());
    mReanim.mColorOverride = Kova::Color(0, 255, 0, 255);
    // An unusual colour, so that the check after Draw can tell a restored colour from a leftover
    // one.
    mG.SetColor(Kova::Color(1, 2, 3, 4));
    mReanim.Draw(&mG);
    EXPECT_EQ(mG.GetColor().mAlpha, 4);
    testsupport::Frame f = Show("ReanimationDrawTest.Text");
    // Ten pixels of pen centred on x 100; the glyph tops on the track's y.
    EXPECT_TRUE(RegionIs(f, 95, 200, 4, 8, kGreen));
    EXPECT_TRUE(RegionIs(f, 100, 200, 4, 8, kGreen));
    EXPECT_TRUE(RegionIs(f, 99, 200, 1, 8, kNone, 2, true));
    EXPECT_TRUE(RegionIs(f, 95, 192, 10, 8, kNone, 2, true));
}

} // namespace
