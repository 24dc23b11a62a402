// Particle drawing on the headless screen: a cel at the particle's place, tint, scale, frames
// beyond the image, zero-frame emitters, clipping, additive twins, the replacement drawn with
// its source's image, scaled positions, pixel alignment and the full-screen fill; render values
// and the blend rule.
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "game/app/LayoutConstants.h"
#include "game/effects/Reanimation.h"
#include "tests/game/effects/ParticleFixture.h"
#include "tests/support/FontFixture.h"

#include <memory>
#include <new>

using testsupport::PixelIs;
using testsupport::RegionIs;
using testsupport::RGBA;

namespace {

const RGBA kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kNone{0, 0, 0, 0};

// Square cels of one colour each, side by side.
struct CelStrip {
    CelStrip(int cel, const std::vector<RGBA>& colours)
        : pixels(testsupport::StripPixels(cel, colours))
        , image(std::make_unique<Kova::Image>(PixelFormat_RGBA8888, cel * int(colours.size()), cel,
                                              pixels.data()))
    {
        image->mNumCols = int(colours.size());
    }
    std::vector<unsigned char> pixels;
    std::unique_ptr<Kova::Image> image;
};

// A red cel whose additive twin is blue. Twins are found by the image's address for the
// program's life, so this image lives as long and in static storage, where no image freed by
// another test can have left a pairing behind.
Kova::Image* TwinnedImage()
{
    static CelStrip twin(8, {kBlue});
    static std::vector<unsigned char> pixels = testsupport::SolidPixels(8, 8, kRed);
    alignas(Kova::Image) static unsigned char storage[sizeof(Kova::Image)];
    static Kova::Image* image = [] {
        auto* made = new (storage) Kova::Image(PixelFormat_RGBA8888, 8, 8, pixels.data());
        AddAdditiveImagePair(made, twin.image.get());
        return made;
    }();
    return image;
}

class ParticleDrawTest : public testsupport::FontTest, public particletest::ParticleScene {
protected:
    void SetUp() override
    {
        FontTest::SetUp();
        mG.ClearClipRect();
        // Images make their textures at once: only now is there a context.
        mStrip = std::make_unique<CelStrip>(8, std::vector<RGBA>{kRed, kGreen, kBlue, kWhite});
        mImage = mStrip->image.get();
    }
    // One particle, still, at the system's place, drawing a cel of the strip.
    ZelEmitterDefinition& Still(Kova::Image* image)
    {
        ZelEmitterDefinition& e = mDef.Single();
        e.mImage = image;
        return e;
    }
    testsupport::Frame Show(const char* name)
    {
        testsupport::Frame f = Finish();
        testsupport::GLTestContext::SavePng(f, name);
        return f;
    }

    std::unique_ptr<CelStrip> mStrip;
    Kova::Image* mImage = nullptr;
    Kova::Graphics mG;
};

TEST_F(ParticleDrawTest, ParticlesDrawTheirCelAtTheirPlace)
{
    Still(mImage); // a random frame of one: the first cel
    ZelEmitterDefinition& last = Still(mImage);
    last.mImageCol = 9; // beyond the columns: the last one
    ZelEmitterDefinition& tinted = Still(mImage);
    tinted.mImageFrames = 0; // no frames at all still draws the first cel
    mDef.Set(tinted.mParticleRed, 0.5f);
    mDef.Set(tinted.mParticleBlue, 2); // clamped
    ZelEmitterDefinition& clipped = Still(mImage);
    clipped.mAnimated = 1;
    clipped.mImageFrames = 4; // by age: time 0 is the first frame
    mDef.Set(clipped.mClipLeft, 0.25f);
    ZelEmitterDefinition& invisible = Still(mImage);
    mDef.Set(invisible.mParticleAlpha, 0.001f);
    mDef.Flag(Still(mImage), PARTICLE_ALIGN_TO_PIXELS);

    ZelParticleSystem* system = Make();
    const float places[][2] = {{40, 40},  {80, 40},  {120, 40},
                               {160, 40}, {200, 40}, {240.5f, 40.5f}};
    std::vector<ZelParticleEmitter*> emitters = Emitters(system);
    for (size_t i = 0; i < emitters.size(); ++i) {
        ZelParticle* p = Particles(emitters[i])[0];
        p->mPosition = Kova::KovaVector2(places[i][0], places[i][1]);
    }
    mG.Translate(0, 20);
    system->Draw(&mG, false);
    testsupport::Frame f = Show("ParticleDrawTest.Cels");

    EXPECT_TRUE(RegionIs(f, 36, 56, 8, 8, kRed)); // centred on (40, 60)
    EXPECT_TRUE(PixelIs(f, 45, 60, kNone, 2, true));
    EXPECT_TRUE(RegionIs(f, 76, 56, 8, 8, kWhite));
    EXPECT_TRUE(RegionIs(f, 116, 56, 8, 8, RGBA{128, 0, 0, 255}));
    // A quarter cut from the left and the place moved right by as much: 6 wide about 162.
    EXPECT_TRUE(PixelIs(f, 157, 60, kNone, 2, true));
    EXPECT_TRUE(RegionIs(f, 159, 56, 6, 8, kRed));
    EXPECT_TRUE(PixelIs(f, 166, 60, kNone, 2, true));
    EXPECT_TRUE(RegionIs(f, 196, 56, 8, 8, kNone, 2, true));
    // 240.5 and 60.5 rounded to whole pixels: 237 to 244 and 57 to 64, nothing half covered.
    EXPECT_TRUE(RegionIs(f, 237, 57, 8, 8, kRed));
    EXPECT_TRUE(PixelIs(f, 236, 60, kNone, 2, true));
    EXPECT_TRUE(PixelIs(f, 240, 56, kNone, 2, true));
}

TEST_F(ParticleDrawTest, OverridesScaledPositionsAndTwins)
{
    Still(mImage);
    Still(mImage);
    Still(mImage);
    ZelParticleSystem* system = Make();
    std::vector<ZelParticleEmitter*> e = Emitters(system);
    Particles(e[0])[0]->mPosition = Kova::KovaVector2(40, 40);
    Particles(e[1])[0]->mPosition = Kova::KovaVector2(100, 40);
    Particles(e[2])[0]->mPosition = Kova::KovaVector2(150, 150);
    e[0]->mScaleOverride = 2;
    e[1]->mExtraAdditiveDrawOverride = true;
    e[1]->mImageOverride = TwinnedImage();
    const float savedScale = Kova::SCALE;
    Kova::SCALE = 0.5f;
    e[0]->Draw(&mG, false);
    e[1]->Draw(&mG, false);
    e[2]->Draw(&mG, true); // at (75, 75)
    Kova::SCALE = savedScale;
    testsupport::Frame f = Show("ParticleDrawTest.Overrides");

    EXPECT_TRUE(RegionIs(f, 32, 32, 16, 16, kRed));
    EXPECT_TRUE(RegionIs(f, 96, 36, 8, 8, kBlue));
    EXPECT_TRUE(RegionIs(f, 71, 71, 8, 8, kRed));
    EXPECT_TRUE(PixelIs(f, 150, 150, kNone, 2, true));
}

TEST_F(ParticleDrawTest, ReplacementWithoutImageDrawsItsSourcesImage)
{
    Still(mImage);
    ZelEmitterDefinition& target = mDef.Emitter("fade");
    mDef.Set(target.mCrossFadeDuration, 10);
    ZelParticleSystem* system = Make(60, 60);
    system->CrossFade("fade");
    ASSERT_EQ(system->mEmitterList.GetSize(), 2);
    system->Draw(&mG, false);
    testsupport::Frame f = Show("ParticleDrawTest.Replacement");
    EXPECT_TRUE(RegionIs(f, 56, 56, 8, 8, kRed));
}

TEST_F(ParticleDrawTest, FullScreenFillsTheScreenWhateverTheTranslation)
{
    ZelEmitterDefinition& e = Still(mImage);
    mDef.Flag(e, PARTICLE_FULLSCREEN);
    mDef.Set(e.mParticleRed, 0);
    mDef.Set(e.mParticleBlue, 0);
    const int savedWidth = Kova::BOARD_WIDTH, savedHeight = Kova::BOARD_HEIGHT;
    Kova::BOARD_WIDTH = 320; // the portrait test screen
    Kova::BOARD_HEIGHT = 480;
    ZelParticleSystem* system = Make(100, 100);
    mG.Translate(37, -55);
    system->Draw(&mG, false);
    Kova::BOARD_WIDTH = savedWidth;
    Kova::BOARD_HEIGHT = savedHeight;
    EXPECT_EQ(mG.GetColor().mGreen, 0); // the Graphics' own colour is put back
    testsupport::Frame f = Show("ParticleDrawTest.FullScreen");
    EXPECT_TRUE(RegionIs(f, 0, 0, 320, 480, kGreen));
}

TEST(ParticleRenderValuesTest, UnclampedValuesSetFlagsAndTheBlendRule)
{
    particletest::ParticleScene scene;
    ZelEmitterDefinition& e = scene.mDef.Single();
    scene.mDef.Set(e.mParticleRed, 2);
    ZelParticleSystem* system = scene.Make();
    ParticleRenderParams r;
    ZelParticleEmitter::GetRenderParams(scene.First(system), &r);
    EXPECT_EQ(r.mRed, 510); // clamped only when drawn
    EXPECT_TRUE(r.mRedSet && r.mGreenSet && r.mBlueSet && r.mAlphaSet);
    EXPECT_FALSE(r.mScaleSet || r.mStretchSet || r.mSpinSet || r.mPositionSet);
    EXPECT_FLOAT_EQ(CrossFadeLerp(10, 20, true, true, 0.25f), 12.5f);
    EXPECT_EQ(CrossFadeLerp(10, 20, false, true, 0.25f), 20);
    EXPECT_EQ(CrossFadeLerp(10, 20, true, false, 0.25f), 10);
}

} // namespace
