// The generated bundle's definitions and string tables: every row of the game's tables loads
// without an error line, every placeholder names an image resource, every key translates.
#include "game/effects/DefinitionTables.h"
#include "game/effects/ZelParticle.h"
#include "game/effects/ZelStringFile.h"
#include "game/res/ResourceBinding.h"
#include "game/res/Resources.h"
#include "tests/game/effects/DefinitionFixture.h"
#include "tests/support/GeneratedBundle.h"
#include "tools/bundle/ReanimAnimations.h"
#include "tools/bundle/ReanimTrackNames.h"
#include "tools/bundle/StringTableKeys.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace {

std::set<int>* sRequestedImages = nullptr;

// The stand-in pointer that names image id.
Kova::Image* StandIn(int id) { return reinterpret_cast<Kova::Image*>(uintptr_t(id + 1)); }

// Answers each id with its stand-in, and notes it.
Kova::Image* RecordImage(int id)
{
    sRequestedImages->insert(id);
    return StandIn(id);
}

class DefinitionBundleTest : public DefinitionFixture {
protected:
    // Runs load on the generated bundle with each image answered by a stand-in that names it.
    template<class Load> void LoadWithStandInImages(Load load)
    {
        platform::SetBundleDir(testsupport::GeneratedBundleDir());
        std::set<int> requested;
        sRequestedImages = &requested;
        Kova::Image* (*oldLookup)(int) = gDefinitionGetImageById;
        gDefinitionGetImageById = RecordImage;
        load();
        gDefinitionGetImageById = oldLookup;
        sRequestedImages = nullptr;
    }
};

TEST_F(DefinitionBundleTest, EveryDefinitionAndStringOfTheGeneratedBundleLoads)
{
    platform::SetBundleDir(testsupport::GeneratedBundleDir());
    std::set<int> requested;
    sRequestedImages = &requested;
    Kova::Image* (*oldLookup)(int) = gDefinitionGetImageById;
    gDefinitionGetImageById = RecordImage;

    testing::internal::CaptureStdout();
    ReanimatorLoadDefinitions(gTurvReanimationArray, kTurvReanimationCount);
    for (int type = 0; type < kTurvReanimationCount; ++type)
        ReanimatorEnsureDefinitionLoaded(type, true);
    TrailLoadDefinitions(gTurvTrailArray, kTurvTrailCount);
    ZelParticleLoadDefinitions(gTurvParticleArray, kTurvParticleCount);
    for (const char* size : {"480x320", "960x640"})
        ZelStringListLoad(
            (testsupport::GeneratedBundleDir() + "en.lproj/properties/" + size + "/TurvStrings.txt")
                .c_str());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    gDefinitionGetImageById = oldLookup;

    // Every image named is an image or atlas sub-image of the resource table.
    EXPECT_GT(requested.size(), 50u);
    for (int id : requested) {
        const Kova::ResBinding::Kind kind = Kova::ResBinding::gResourceSlots[id].kind;
        EXPECT_TRUE(kind == Kova::ResBinding::Kind::Image ||
                    kind == Kova::ResBinding::Kind::SubImage)
            << Kova::ResBinding::gResourceSlots[id].name;
    }
    // Every animation moves a visible layer and has every track the game asks for. No two
    // files show the same picture on their bodies (a file with no picture of its own shows
    // the empty one rather than another's).
    const char* body = ReanimatorTrackNameToId("body");
    std::map<uintptr_t, std::string> bodyPictures;
    for (int type = 0; type < kTurvReanimationCount; ++type) {
        SCOPED_TRACE(gTurvReanimationArray[type].mReanimFileName);
        const ReanimatorDefinition& def = gReanimatorDefArray[type];
        // Every name the game looks up, and a figure's own limbs besides.
        ASSERT_GE(def.mTrackCount, int(Bundle::ReanimTrackNames().size()) + 2);
        for (const char* name : {"anim_idle", "Zombie_body", "anim_walk", "_ground"}) {
            const char* id = ReanimatorTrackNameToId(name);
            bool found = false;
            for (int i = 0; i < def.mTrackCount; ++i)
                found = found || def.mTracks[i].mName == id;
            EXPECT_TRUE(found) << name;
        }
        const ReanimatorTrack& layer = def.mTracks[1];
        ASSERT_EQ(layer.mName, body);
        EXPECT_NE(layer.mTransforms[0].mImage, nullptr);
        const uintptr_t picture = uintptr_t(layer.mTransforms[0].mImage);
        if (picture != uintptr_t(Kova::IMAGE_BLANK_ID + 1)) {
            const auto [at, added] =
                bodyPictures.emplace(picture, gTurvReanimationArray[type].mReanimFileName);
            EXPECT_TRUE(added) << "shares its picture with " << at->second;
        }
        bool moves = false;
        for (int f = 1; f < layer.mTransformCount; ++f) {
            const ReanimatorTransform &a = layer.mTransforms[0], &b = layer.mTransforms[f];
            moves = moves || a.mTransX != b.mTransX || a.mTransY != b.mTransY ||
                    a.mSkewX != b.mSkewX || a.mScaleX != b.mScaleX || a.mScaleY != b.mScaleY;
        }
        EXPECT_TRUE(moves);
    }
    const std::string peashooter =
        Kova::ResBinding::gResourceSlots
            [uintptr_t(gReanimatorDefArray[14].mTracks[1].mTransforms[0].mImage) - 1]
                .name;
    EXPECT_EQ(peashooter.rfind("IMAGE_REANIM_PEASHOOTER_", 0), 0u) << peashooter;
    for (int i = 0; i < kTurvParticleCount; ++i) {
        EXPECT_EQ(gParticleDefArray[i].mEmitterDefCount, 2) << i;
        EXPECT_NE(gParticleDefArray[i].mEmitterDefs[0].mImage, nullptr) << i;
    }
    EXPECT_STREQ(Kova::ResBinding::gResourceSlots[uintptr_t(gTrailDefArray[0].mImage) - 1].name,
                 "IMAGE_ICETRAIL");
    for (const auto& [key, text] : Bundle::StringTableKeys())
        EXPECT_TRUE(ZelStringListExists(Kova::StringToWString("[" + key + "]"))) << key;
    EXPECT_EQ(ZelStringTranslate(L"[COMMA_SEPARATOR]"), L",");

    ZelParticleFreeDefinitions();
    TrailFreeDefinitions();
    ReanimatorFreeDefinitions();
}

// The first frame a track shows and how many follow it, or (-1, 0) when it shows on none or
// on frames apart.
std::pair<int, int> ShownFrames(const ReanimatorDefinition& def, const char* name)
{
    const char* id = ReanimatorTrackNameToId(name);
    for (int i = 0; i < def.mTrackCount; ++i) {
        if (def.mTracks[i].mName != id)
            continue;
        const ReanimatorTrack& track = def.mTracks[i];
        int first = -1, count = 0;
        for (int f = 0; f < track.mTransformCount; ++f) {
            if (track.mTransforms[f].mFrame < 0)
                continue;
            if (first < 0)
                first = f;
            else if (f != first + count)
                return {-1, 0};
            ++count;
        }
        return {first, count};
    }
    return {-1, 0};
}

TEST_F(DefinitionBundleTest, AnimationsTheGameTellsApartHaveFramesOfTheirOwn)
{
    platform::SetBundleDir(testsupport::GeneratedBundleDir());
    ReanimatorLoadDefinitions(gTurvReanimationArray, kTurvReanimationCount);
    int owners = 0;
    for (int type = 0; type < kTurvReanimationCount; ++type) {
        const std::string file = Kova::StringToLower(
            Kova::GetFileName(gTurvReanimationArray[type].mReanimFileName, true));
        SCOPED_TRACE(file);
        ReanimatorEnsureDefinitionLoaded(type, true);
        const ReanimatorDefinition& def = gReanimatorDefArray[type];
        const int frames = def.mTracks[0].mTransformCount;
        const std::vector<Bundle::AnimRange> ranges = Bundle::ReanimAnimations(file);
        owners += !ranges.empty();
        // Each range the file owns follows the one before, with its own length; the tracks it
        // does not own share one more range at the end; parts show on every frame.
        int at = 0;
        for (const Bundle::AnimRange& range : ranges) {
            EXPECT_EQ(ShownFrames(def, range.mTrack.c_str()), std::make_pair(at, range.mFrames))
                << range.mTrack;
            at += range.mFrames;
        }
        EXPECT_EQ(frames, at + Bundle::kDefaultRangeFrames);
        for (const char* unowned : {"anim_dig", "anim_flag_loop", "anim_zengarden"}) {
            if (std::none_of(ranges.begin(), ranges.end(),
                             [&](const Bundle::AnimRange& r) { return r.mTrack == unowned; })) {
                EXPECT_EQ(ShownFrames(def, unowned),
                          std::make_pair(at, Bundle::kDefaultRangeFrames));
            }
        }
        for (const char* part : {"anim_stem", "anim_face", "anim_eye", "Zombie_body"})
            EXPECT_EQ(ShownFrames(def, part), std::make_pair(0, frames)) << part;
        // The bowled nut rolls in its idle frames; every other ground lies under every frame.
        EXPECT_EQ(ShownFrames(def, "_ground"),
                  file == "wallnut" ? ShownFrames(def, "anim_idle") : std::make_pair(0, frames));
    }
    EXPECT_GT(owners, 60);
    ReanimatorFreeDefinitions();
}

// The ground carries a walking zombie towards the house and a nut bowled on the bowling levels
// the other way, towards the zombies, by one whole unit a step or more even at its slowest
// rate (12 frames a second at 100 steps a second; its place is a whole number).
TEST_F(DefinitionBundleTest, TheGroundCarriesZombiesToTheHouseAndBowledNutsAway)
{
    platform::SetBundleDir(testsupport::GeneratedBundleDir());
    ReanimatorLoadDefinitions(gTurvReanimationArray, kTurvReanimationCount);
    const char* ground = ReanimatorTrackNameToId("_ground");
    auto travel = [&](int type, const char* range) {
        ReanimatorEnsureDefinitionLoaded(type, true);
        const ReanimatorDefinition& def = gReanimatorDefArray[type];
        const auto [first, count] = ShownFrames(def, range);
        std::vector<float> steps;
        for (int i = 0; i < def.mTrackCount; ++i)
            for (int f = first; def.mTracks[i].mName == ground && f + 1 < first + count; ++f)
                steps.push_back(def.mTracks[i].mTransforms[f + 1].mTransX -
                                def.mTracks[i].mTransforms[f].mTransX);
        return steps;
    };
    const std::vector<float> nut = travel(REANIM_WALLNUT, "anim_idle");
    ASSERT_FALSE(nut.empty());
    for (float dx : nut)
        EXPECT_GE(-dx * 12.0f * 0.01f, 1.0f) << dx; // a step takes its velocity off its place
    const std::vector<float> walk = travel(REANIM_ZOMBIE, "anim_walk");
    ASSERT_FALSE(walk.empty());
    for (float dx : walk)
        EXPECT_GT(dx, 0.0f);
    ReanimatorFreeDefinitions();
}

// The main menu's landscape: a picture under each of its four pages, in place on every frame.
TEST_F(DefinitionBundleTest, TheMainMenusLandscapeLiesUnderItsFourPages)
{
    LoadWithStandInImages([] {
        ReanimatorLoadDefinitions(gTurvReanimationArray, kTurvReanimationCount);
        ReanimatorEnsureDefinitionLoaded(118, true);
    });
    const ReanimatorDefinition& def = gReanimatorDefArray[118];
    const std::pair<const char*, float> kTiles[] = {
        {"BG1", 0}, {"BG2", 480}, {"BG3", 960}, {"BG4", 1440}};
    for (const auto& [name, x] : kTiles) {
        const char* id = ReanimatorTrackNameToId(name);
        const ReanimatorTrack* track = nullptr;
        for (int i = 0; i < def.mTrackCount; ++i)
            if (def.mTracks[i].mName == id)
                track = &def.mTracks[i];
        ASSERT_NE(track, nullptr) << name;
        for (int f = 0; f < track->mTransformCount; ++f) {
            const ReanimatorTransform& t = track->mTransforms[f];
            ASSERT_GE(t.mFrame, 0) << name << " frame " << f;
            EXPECT_EQ(t.mTransX, x) << name;
            EXPECT_EQ(t.mTransY, 0) << name;
            ASSERT_NE(t.mImage, nullptr) << name;
            EXPECT_EQ(std::string(Kova::ResBinding::gResourceSlots[uintptr_t(t.mImage) - 1].name),
                      std::string("IMAGE_REANIM_") + name);
        }
    }
    ReanimatorFreeDefinitions();
}

// The zombies-won caption plays when the game shows the layer it shakes, and not in the
// "anim_screen" range held under the game-over dialog (after an I, Zombie loss it would say
// the opposite of the dialog).
TEST_F(DefinitionBundleTest, TheZombiesWonCaptionPlaysInItsLayerAndNotUnderTheGameOverDialog)
{
    constexpr int kZombiesWon = 72;
    LoadWithStandInImages([] {
        ReanimatorLoadDefinitions(gTurvReanimationArray, kTurvReanimationCount);
        ReanimatorEnsureDefinitionLoaded(kZombiesWon, true);
    });
    const ReanimatorDefinition& def = gReanimatorDefArray[kZombiesWon];
    const auto [screenStart, screenFrames] = ShownFrames(def, "anim_screen");
    const auto [captionStart, captionFrames] = ShownFrames(def, "ZombiesWon");
    ASSERT_GT(screenFrames, 0);
    ASSERT_GT(captionFrames, 0);
    EXPECT_TRUE(captionStart >= screenStart + screenFrames ||
                captionStart + captionFrames <= screenStart);
    const char* id = ReanimatorTrackNameToId("ZombiesWon");
    for (int i = 0; i < def.mTrackCount; ++i) {
        if (def.mTracks[i].mName != id)
            continue;
        const ReanimatorTransform& t = def.mTracks[i].mTransforms[captionStart];
        ASSERT_NE(t.mImage, nullptr);
        EXPECT_STREQ(Kova::ResBinding::gResourceSlots[uintptr_t(t.mImage) - 1].name,
                     "IMAGE_REANIM_ZOMBIESWON");
    }
    // The body sways no picture of its own beside the caption.
    EXPECT_EQ(uintptr_t(def.mTracks[1].mTransforms[0].mImage), uintptr_t(Kova::IMAGE_BLANK_ID + 1));
    ReanimatorFreeDefinitions();
}

// Rezuv Zedu's animation: the tracks the game swaps, hides and hangs things on carry his
// pieces while he waits, and his blink, which the game lays over his head as a second copy of
// the file, draws none of him.
TEST_F(DefinitionBundleTest, RezuvZeduHasHisPiecesOnTheirTracksAndHisBlinkDrawsNoneOfHim)
{
    LoadWithStandInImages([] {
        ReanimatorLoadDefinitions(gTurvReanimationArray, kTurvReanimationCount);
        ReanimatorEnsureDefinitionLoaded(97, true);
    });
    const ReanimatorDefinition& def = gReanimatorDefArray[97];
    const std::pair<int, int> idle = ShownFrames(def, "anim_idle");
    const std::pair<int, int> blink = ShownFrames(def, "anim_blink");
    ASSERT_GT(idle.second, 0);
    ASSERT_GT(blink.second, 0);
    for (const char* name : {"body", "Zedu_head", "Zedu_eye", "Zedu_mouths"}) {
        const char* id = ReanimatorTrackNameToId(name);
        bool found = false;
        for (int i = 0; i < def.mTrackCount; ++i)
            if (def.mTracks[i].mName == id) {
                found = true;
                const ReanimatorTransform& t = def.mTracks[i].mTransforms[idle.first];
                EXPECT_GE(t.mFrame, 0) << name;
                EXPECT_NE(t.mImage, nullptr) << name;
            }
        EXPECT_TRUE(found) << name;
    }
    for (int i = 0; i < def.mTrackCount; ++i) {
        const ReanimatorTrack& track = def.mTracks[i];
        // A frame shows the picture it or an earlier frame names.
        Kova::Image* image = nullptr;
        for (int f = 0; f < blink.first + blink.second; ++f) {
            if (track.mTransforms[f].mImage != nullptr)
                image = track.mTransforms[f].mImage;
            if (f >= blink.first) {
                EXPECT_TRUE(image == nullptr || track.mTransforms[f].mFrame < 0)
                    << track.mName << " frame " << f;
            }
        }
    }
    ReanimatorFreeDefinitions();
}

// Every effect is a short burst: a few particles, then the system ends. A pea's splat that
// launched without its limit filled the particle pool and hid the zombie it hit.
TEST_F(DefinitionBundleTest, EveryEffectLaunchesAFewParticlesAndEnds)
{
    LoadWithStandInImages(
        [] { ZelParticleLoadDefinitions(gTurvParticleArray, kTurvParticleCount); });
    ZelParticleHolder holder;
    holder.InitializeHolder();
    constexpr int kMostParticles = 8, kLongestTicks = 200;
    for (int effect = 0; effect < kTurvParticleCount; ++effect) {
        SCOPED_TRACE(gTurvParticleArray[effect].mParticleFileName);
        ZelParticleSystem* system = holder.AllocParticleSystem(0, 0, 0, ParticleEffect(effect));
        ASSERT_NE(system, nullptr);
        int ticks = 0, most = 0;
        for (; !system->mDead && ticks < kLongestTicks; ++ticks) {
            most = std::max(most, int(holder.mParticles.mLiveCount));
            system->Update();
        }
        EXPECT_TRUE(system->mDead) << "still running after " << ticks << " ticks";
        EXPECT_LE(most, kMostParticles);
        system->ParticleSystemDie();
    }
    holder.DisposeHolder();
    ZelParticleFreeDefinitions();
}

// An effect whose picture the generator did not find throws the snowflakes in its place: a
// player waiting for a flag, a ladder or a burst of sweets would see snow. Only the effects the
// game never starts may keep them.
TEST_F(DefinitionBundleTest, OnlyEffectsTheGameNeverStartsThrowTheSnowflakes)
{
    LoadWithStandInImages(
        [] { ZelParticleLoadDefinitions(gTurvParticleArray, kTurvParticleCount); });
    std::vector<std::string> snowing;
    for (int effect = 0; effect < gParticleDefCount; ++effect) {
        const ZelParticleDefinition& definition = gParticleDefArray[effect];
        for (int i = 0; i < definition.mEmitterDefCount; ++i)
            if (definition.mEmitterDefs[i].mImage == StandIn(Kova::IMAGE_SNOWFLAKES_ID)) {
                snowing.push_back(gTurvParticleArray[effect].mParticleFileName);
                break;
            }
    }
    ZelParticleFreeDefinitions();
    const std::vector<std::string> neverStarted = {"particles/unused.xml",
                                                   "particles/zombie_boss_rednose.xml"};
    EXPECT_EQ(snowing, neverStarted);
}

} // namespace
