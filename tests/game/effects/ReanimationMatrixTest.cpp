// Reanimation matrices as numbers: a key frame's matrix with its angle rule and skew, where a
// track's cel sits, the base pose, and the matrix that makes attached effects follow a track,
// also when the base pose has no inverse.
#include "framework/graphics/Image.h"
#include "framework/text/Font.h"
#include "game/effects/Reanimation.h"
#include "tests/game/effects/ReanimationFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace reanimtest;

namespace {

void ExpectMatrix(const Kova::KovaMatrix3& m, std::initializer_list<float> rows)
{
    auto value = rows.begin();
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c, ++value)
            EXPECT_NEAR(m.At(r, c), *value, 1e-4) << "element " << r << c;
    }
}

Kova::KovaVector2 Map(const Kova::KovaMatrix3& m, float x, float y)
{
    return m * Kova::KovaVector2(x, y);
}

struct StubFont : Kova::Font {
    StubFont() { mAscent = 8; }
    Font* Duplicate() override { return new StubFont(*this); }
};

TEST(ReanimationMatrixTest, KeyFrameMatrixTurnsEachAxisByItsOwnAngle)
{
    ReanimatorTransform t = Key(5, 7);
    t.mSkewX = t.mSkewY = 90;
    Kova::KovaMatrix3 m;
    Reanimation::MatrixFromTransform(t, m);
    Kova::KovaVector2 p = Map(m, 1, 0);
    EXPECT_NEAR(p.mX, 5.0f, 1e-5);
    EXPECT_NEAR(p.mY, 8.0f, 1e-5);

    // Skew: only the x axis turns (by 30 degrees, clockwise on a y-down screen, as above), the
    // y axis stays and is scaled by 2.
    t = Key();
    t.mSkewX = 30;
    t.mScaleY = 2;
    Reanimation::MatrixFromTransform(t, m);
    const float c = std::cos(float(M_PI) / 6), s = std::sin(float(M_PI) / 6);
    ExpectMatrix(m, {c, 0, 0, s, 2, 0, 0, 0, 1});
}

class ReanimationTrackMatrixTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mImage.mWidth = 20; // two cels of 10 x 10
        mImage.mHeight = 10;
        mImage.mNumCols = 2;
    }
    Kova::Image mImage;
    StubFont mFont;
    TestDefinition mDef;
    Reanimation mReanim;
};

TEST_F(ReanimationTrackMatrixTest, TrackMatrixPlacesTheCelCornerAtTheTrackOrigin)
{
    std::vector<ReanimatorTransform> image = {Key(30, 40), Key(30, 40)};
    image[0].mImage = image[1].mImage = &mImage;
    std::vector<ReanimatorTransform> text = {Key(0, 0), Key(0, 0)};
    text[0].mFont = text[1].mFont = &mFont;
    text[0].mText = text[1].mText = "hi";
    mDef.Track("image", image).Track("text", text).Track("bare", Frames(2));
    mReanim.ReanimationInitialize(100, 50, mDef.Get());
    mReanim.mTrackInstances[0].mShakeX = 1;

    Kova::KovaTransform2D m;
    mReanim.GetTrackMatrix(0, m);
    ExpectMatrix(m, {1, 0, 100 + 30 + 5 + 1 - 0.5f, 0, 1, 50 + 40 + 5 - 0.5f, 0, 0, 1});
    mReanim.GetTrackMatrix(1, m);
    ExpectMatrix(m, {1, 0, 100 - 0.5f, 0, 1, 50 + 8 - 0.5f, 0, 0, 1});
    mReanim.GetTrackMatrix(2, m);
    ExpectMatrix(m, {1, 0, 100 - 0.5f, 0, 1, 50 - 0.5f, 0, 0, 1});

    mReanim.OverrideScale(2, 3); // the overlay's scale applies to the whole placement
    mReanim.GetTrackMatrix(2, m);
    ExpectMatrix(m, {2, 0, 100 - 0.5f, 0, 3, 50 - 0.5f, 0, 0, 1});
    EXPECT_EQ(mReanim.GetCurrentTrackImage(Id("image")), &mImage);
}

TEST_F(ReanimationTrackMatrixTest, AttachmentsFollowTheTrackAwayFromItsBasePose)
{
    std::vector<ReanimatorTransform> frames = {Key(10, 20), Key(30, 20), Key(10, 20)};
    frames[1].mSkewX = frames[1].mSkewY = 90;
    mDef.Track("arm", frames);
    mReanim.ReanimationInitialize(0, 0, mDef.Get());
    mReanim.mLoopType = REANIM_LOOP;

    Kova::KovaTransform2D m;
    mReanim.GetAttachmentOverlayMatrix(0, m); // at the base pose: identity
    ExpectMatrix(m, {1, 0, 0, 0, 1, 0, 0, 0, 1});

    // At key frame 1 the track has moved 20 right and turned a quarter: a point 5 right of
    // the track's base-pose origin ends 5 below its new origin.
    mReanim.mAnimTime = 0.5f;
    mReanim.SetPosition(100, 0);
    mReanim.GetAttachmentOverlayMatrix(0, m);
    Kova::KovaVector2 p = Map(m, 15, 20);
    EXPECT_NEAR(p.mX, 130.0f, 1e-4);
    EXPECT_NEAR(p.mY, 25.0f, 1e-4);

    Kova::KovaTransform2D base;
    mReanim.GetTrackBasePoseMatrix(0, base);
    ExpectMatrix(base, {1, 0, 10, 0, 1, 20, 0, 0, 1});
    mReanim.mFrameStart = 1; // the base pose follows the range while it is -1
    mReanim.GetTrackBasePoseMatrix(0, base);
    EXPECT_NEAR(base.m02, 30.0f, 1e-5);
    mReanim.mFrameBasePose = 2;
    mReanim.GetTrackBasePoseMatrix(0, base);
    EXPECT_NEAR(base.m02, 10.0f, 1e-5);
}

TEST_F(ReanimationTrackMatrixTest, SingularBasePoseLeavesTheCurrentMatrixFinite)
{
    for (float scale : {0.0f, 1e-30f}) {
        SCOPED_TRACE(scale);
        TestDefinition def;
        std::vector<ReanimatorTransform> frames = {Key(10, 20), Key(30, 20)};
        frames[0].mScaleX = frames[0].mScaleY = scale;
        def.Track("arm", frames);
        Reanimation r;
        r.ReanimationInitialize(5, 0, def.Get());
        r.mLoopType = REANIM_LOOP_FULL_LAST_FRAME;
        r.mAnimTime = 0.5f; // key frame 1
        Kova::KovaTransform2D m;
        r.GetAttachmentOverlayMatrix(0, m);
        for (int row = 0; row < 3; ++row) {
            for (int c = 0; c < 3; ++c)
                EXPECT_TRUE(std::isfinite(m.At(row, c)));
        }
        ExpectMatrix(m, {1, 0, 35, 0, 1, 20, 0, 0, 1}); // the track's own matrix, placed
    }
}

} // namespace
