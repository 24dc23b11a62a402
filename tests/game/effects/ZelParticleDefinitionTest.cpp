// Particle and trail definitions: defaults of empty tracks, the error lines of failing rows,
// the limit on force fields, and the loading bar's progress.
#include "game/effects/ZelParticleDefinition.h"

#include "game/effects/TrailDefinition.h"
#include "tests/game/effects/DefinitionFixture.h"
#include "tests/support/TestApp.h"

namespace {

using Writers::ConstantTrack;

// Builds the bytes both particle tests load: two emitters, of which the first carries the
// requested number of force fields on its particles and on its system. The second has only a name,
// and the first leaves most tracks unwritten, so that loading has defaults to fill in.
std::vector<uint8_t> ParticleWithFields(size_t fields, size_t systemFields)
{
    Writers::CompiledParticle particle;
    Writers::CompiledEmitter emitter;
    emitter.mName = "Main";
    emitter.mOnDuration = "FadeOut";
    emitter.mEmitterType = 3;
    emitter.mFlags = 1u << 4;
    // Two arguments make a range: 5 to 7 picked at 0.5 gives the 6 checked after loading. One
    // argument makes a plain constant.
    emitter.mTracks = {{"SpawnRate", ConstantTrack(5, 7)}, {"ParticleAlpha", ConstantTrack(0.5f)}};
    emitter.mFields.assign(fields, {2, ConstantTrack(1), ConstantTrack(2)});
    // The kind is written as a raw number and read back as FIELD_SHAKE. Both of its tracks stay
    // empty.
    emitter.mSystemFields.assign(systemFields, {9, {}, {}});
    Writers::CompiledEmitter second;
    second.mName = "FadeOut";
    particle.mEmitters = {emitter, second};
    std::vector<uint8_t> payload;
    // An ASSERT would not compile here, because it returns without a value and this function
    // returns the payload.
    EXPECT_TRUE(Writers::ParticlePayload(particle, &payload));
    return payload;
}

class ParticleDefinitionTest : public DefinitionFixture {};

// Four particle fields must still load; the next test shows that five system fields do not.
TEST_F(ParticleDefinitionTest, LoadsEmittersAndFillsTheDefaultsOfEmptyTracks)
{
    WritePayload("particles/a.xml", ParticleWithFields(4, 1));
    ZelParticleDefinition def{};
    ASSERT_TRUE(ZelParticleLoadADef(&def, "particles/a.xml"));
    ASSERT_EQ(def.mEmitterDefCount, 2);
    const ZelEmitterDefinition& e = def.mEmitterDefs[0];
    EXPECT_STREQ(e.mName, "Main");
    EXPECT_STREQ(e.mOnDuration, "FadeOut");
    EXPECT_EQ(e.mEmitterType, EMITTER_CIRCLE_PATH);
    EXPECT_EQ(e.mParticleFlags, 1u << PARTICLE_PARTICLE_LOOPS);
    EXPECT_EQ(e.mImageFrames, 1);
    EXPECT_EQ(e.mImage, nullptr);
    ASSERT_EQ(e.mParticleFieldCount, 4);
    EXPECT_EQ(e.mParticleFields[3].mFieldType, FIELD_ACCELERATION);
    EXPECT_FLOAT_EQ(FloatTrackEvaluate(e.mParticleFields[3].mY, 0, 0), 2);
    ASSERT_EQ(e.mSystemFieldCount, 1);
    EXPECT_EQ(e.mSystemFields[0].mFieldType, FIELD_SHAKE);
    EXPECT_FLOAT_EQ(FloatTrackEvaluate(e.mSpawnRate, 0.5f, 0.5f), 6);
    EXPECT_FLOAT_EQ(FloatTrackEvaluate(e.mParticleAlpha, 0.5f, 0), 0.5f); // kept, not defaulted
    EXPECT_FLOAT_EQ(FloatTrackEvaluate(e.mParticleDuration, 0.3f, 0.8f), 100);
    // The default yields -1 when evaluated and yet counts as not set, so both sides are checked: a
    // change of the default value could break either one alone.
    EXPECT_FLOAT_EQ(FloatTrackEvaluate(e.mSpawnMaxLaunched, 0, 0), -1);
    EXPECT_FALSE(FloatTrackIsSet(e.mSpawnMaxLaunched));
    for (const FloatParameterTrack* one : {&e.mSystemRed, &e.mSystemBrightness, &e.mParticleRed,
                                           &e.mParticleScale, &e.mParticleStretch})
        EXPECT_FLOAT_EQ(FloatTrackEvaluate(*one, 0.5f, 0.5f), 1);
    EXPECT_TRUE(FloatTrackIsConstantZero(e.mLaunchSpeed));
    EXPECT_TRUE(FloatTrackIsConstantZero(e.mAnimationRate));
    // This definition was loaded directly into a local, not into the global array, so it is
    // released by hand through its map.
    DefinitionFreeMap(&gParticleDefMap, &def);
}

// One good row comes first, then three that fail in different ways: too many fields, a damaged
// payload and an absent file. Loading has to go on past each failure.
TEST_F(ParticleDefinitionTest, FailingRowsAreReportedTwiceAndLeftEmptyTheBarStillAdvances)
{
    WritePayload("particles/ok.xml", ParticleWithFields(1, 0));
    WritePayload("particles/five.xml", ParticleWithFields(0, 5));
    std::vector<uint8_t> flipped = ParticleWithFields(1, 1);
    // A single changed bit is enough to make the row fail.
    flipped[0] ^= 1;
    WritePayload("particles/hash.xml", flipped);
    ParticleParams table[] = {{PARTICLE_MELON_IMPACT, "particles/ok.xml"},
                              {PARTICLE_WINTER_MELON_IMPACT, "particles/five.xml"},
                              {PARTICLE_FUME_CLOUD, "particles/hash.xml"},
                              {PARTICLE_POPCORN_SPLASH, "particles/missing.xml"}};
    testsupport::AppEnvironment environment;
    testsupport::TestApp app;
    platform::SetBundleDir(mDir); // the environment points it at its own folder
    // Only the difference is compared, so tasks counted before the load do not matter.
    const int before = app.mCompletedLoadingThreadTasks;
    testing::internal::CaptureStdout();
    ZelParticleLoadDefinitions(table, 4);
    const std::string out = testing::internal::GetCapturedStdout();
    // Four rows averaging 12 each. If the three failed rows were skipped, the sum would fall
    // short.
    EXPECT_EQ(app.mCompletedLoadingThreadTasks - before, 48);
    std::string want;
    // Both lines of one row come before the next row's, in table order. Comparing the whole output
    // also proves that the good row prints nothing.
    for (const char* path : {"particles/five.xml", "particles/hash.xml", "particles/missing.xml"})
        for (int twice = 0; twice < 2; ++twice)
            want += std::string("ZelErrorMessageBox:( \"Failed to load particle '") + path +
                    "'\",\"Error\" )\n";
    EXPECT_EQ(out, want);
    // Failed rows keep their slots, so an index into the table still finds its own definition.
    ASSERT_EQ(gParticleDefCount, 4);
    EXPECT_EQ(gParticleDefArray[0].mEmitterDefCount, 2);
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(gParticleDefArray[i].mEmitterDefs, nullptr) << i;
        EXPECT_EQ(gParticleDefArray[i].mEmitterDefCount, 0) << i;
    }
    // Freeing has to cope with the three rows whose emitter pointer is null, and it resets the
    // globals that outlive this test.
    ZelParticleFreeDefinitions();
    EXPECT_EQ(gParticleDefArray, nullptr);
    EXPECT_EQ(gParticleParamArray, nullptr);
    EXPECT_EQ(gParticleDefCount, 0);
}

TEST_F(ParticleDefinitionTest, TrailsGetTheirTrackDefaultsAndFailingOnesAreReported)
{
    Writers::CompiledTrail trail;
    trail.mMaxPoints = 12;
    // Falls from 1 to 0 over the length, so a quarter of the way along it gives 0.75.
    trail.mAlphaOverLength = Writers::RampTrack(1, 0);
    WritePayload("particles/icetrail.trail", Writers::TrailPayload(trail));
    TrailParams table[] = {{0, "particles/icetrail.trail"}, {1, "particles/none.trail"}};
    testing::internal::CaptureStdout();
    TrailLoadDefinitions(table, 2);
    // A failing trail is reported once, unlike a failing particle.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "ZelErrorMessageBox:( \"Failed to load trail 'particles/none.trail'\",\"Error\" )\n");
    ASSERT_EQ(gTrailDefCount, 2);
    const TrailDefinition& def = gTrailDefArray[0];
    EXPECT_EQ(def.mMaxPoints, 12);
    EXPECT_FLOAT_EQ(FloatTrackEvaluate(def.mTrailDuration, 0, 0.3f), 100);
    EXPECT_FLOAT_EQ(FloatTrackEvaluate(def.mWidthOverLength, 0.5f, 0.3f), 1);
    EXPECT_FLOAT_EQ(FloatTrackEvaluate(def.mAlphaOverLength, 0.25f, 0.3f), 0.75f);
    EXPECT_EQ(gTrailDefArray[1].mTrailDuration.mNodes, nullptr); // no defaults after a failure
    TrailFreeDefinitions();
    EXPECT_EQ(gTrailDefArray, nullptr);
    EXPECT_EQ(gTrailDefCount, 0);
}

} // namespace
