// Attachments drawn on the headless screen: entries that hide with a hidden host, and nested
// attachments that always scale their particles from logic units to pixels.
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "game/app/LayoutConstants.h"
#include "game/effects/Attachment.h"
#include "game/effects/EffectSystem.h"
#include "tests/game/effects/ParticleFixture.h"
#include "tests/support/FontFixture.h"

#include <memory>

using testsupport::RegionIs;
using testsupport::RGBA;

namespace {

// Draws one attachment twice into the same frame, first with its host shown and then as hidden 200
// pixels lower, and checks the pixels where its squares should be. Square supplies the particle
// systems, and the fixture starts the effect system they are allocated from. The systems use the
// Square's image and definition, so the effect system must be disposed before the squares go out
// of scope.
const RGBA kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kNone{0, 0, 0, 0};

// One still particle drawing an 8 x 8 square of one colour.
struct Square {
    // Members are built in declaration order, so the pixels exist when the image is made from
    // them; the definition then holds a bare pointer to that image.
    explicit Square(RGBA colour)
        : pixels(testsupport::SolidPixels(8, 8, colour))
        , image(std::make_unique<Kova::Image>(PixelFormat_RGBA8888, 8, 8, pixels.data()))
    {
        def.Single().mImage = image.get();
    }
    ZelParticleSystem* Make()
    {
        return gEffectSystem->mParticleHolder->AllocParticleSystemFromDef(0, 0, 0, def.Get(),
                                                                          PARTICLE_MELON_IMPACT);
    }
    std::vector<unsigned char> pixels;
    std::unique_ptr<Kova::Image> image;
    particletest::TestParticleDef def;
};

class AttachmentDrawTest : public testsupport::FontTest {
protected:
    void SetUp() override
    {
        FontTest::SetUp();
        mG.ClearClipRect();
        mSystem.EffectSystemInitialize();
    }
    void TearDown() override
    {
        mSystem.EffectSystemDispose();
        FontTest::TearDown();
    }
    EffectSystem mSystem;
    Kova::Graphics mG;
};

TEST_F(AttachmentDrawTest, HiddenHostsHideMarkedEntriesAndNestedParticlesAreScaled)
{
    Square green(kGreen), red(kRed), blue(kBlue);
    AttachmentID host = 0, inner = 0;
    AttachParticle(host, green.Make(), 0, 0);
    AttachParticle(host, red.Make(), 100, 0)->mDontDrawIfParentHidden = true;
    AttachParticle(inner, blue.Make(), 0, 0);
    CreateEffectAttachment(host, EFFECT_ATTACHMENT, inner, 0, 100);
    AttachmentUpdateAndMove(host, 150, 150);

    AttachmentDraw(host, &mG, false, false);
    mG.Translate(0, 200);
    AttachmentDraw(host, &mG, true, false);
    testsupport::Frame f = Finish();
    testsupport::GLTestContext::SavePng(f, "AttachmentDrawTest.Hidden");

    // An 8 x 8 square is centred on its position: 150 - 4 = 146 here, and 250 - 4 = 246 with the
    // red one's offset of 100.
    EXPECT_TRUE(RegionIs(f, 146, 146, 8, 8, kGreen));
    EXPECT_TRUE(RegionIs(f, 246, 146, 8, 8, kRed));
    // Logic position: host 150, 150 plus the nested offset 0, 100.
    const int bx = int(Kova::Scale(150.0f)), by = int(Kova::Scale(250.0f));
    EXPECT_TRUE(RegionIs(f, bx - 3, by - 3, 6, 6, kBlue));
    // Hidden: the marked square goes; the others draw as before.
    EXPECT_TRUE(RegionIs(f, 146, 346, 8, 8, kGreen));
    EXPECT_TRUE(RegionIs(f, 246, 346, 8, 8, kNone, 2, true));
    EXPECT_TRUE(RegionIs(f, bx - 3, by + 197, 6, 6, kBlue));
    mSystem.EffectSystemDispose(); // before the definitions go
}

} // namespace
