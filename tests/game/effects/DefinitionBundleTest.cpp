// The placeholder bundle's definitions and string tables: every row of the game's tables loads
// without an error line, and every key the game uses translates.
#include "tools/bundle/GameDefinitionPaths.h"

#include "game/effects/DefinitionTables.h"
#include "game/effects/ZelStringFile.h"
#include "tests/game/effects/DefinitionFixture.h"
#include "tools/bundle/ReanimTrackNames.h"
#include "tools/bundle/StringTableKeys.h"

namespace {

class DefinitionBundleTest : public DefinitionFixture {};

TEST_F(DefinitionBundleTest, EveryDefinitionAndStringOfTheBundleLoads)
{
    std::string error;
    ASSERT_TRUE(Bundle::WriteDefinitions(mDir, Bundle::GameDefinitionPaths(), &error)) << error;

    testing::internal::CaptureStdout();
    ReanimatorLoadDefinitions(gTurvReanimationArray, kTurvReanimationCount);
    for (int type = 0; type < kTurvReanimationCount; ++type)
        ReanimatorEnsureDefinitionLoaded(type, true);
    TrailLoadDefinitions(gTurvTrailArray, kTurvTrailCount);
    ZelParticleLoadDefinitions(gTurvParticleArray, kTurvParticleCount);
    ZelStringListLoad((mDir + "en.lproj/properties/480x320/TurvStrings.txt").c_str());
    ZelStringListLoad((mDir + "en.lproj/properties/960x640/TurvStrings.txt").c_str());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    // Every track the game asks for is found in every animation.
    for (int type = 0; type < kTurvReanimationCount; ++type) {
        const ReanimatorDefinition& def = gReanimatorDefArray[type];
        ASSERT_GT(def.mTrackCount, 0) << type;
        for (const std::string& name : {std::string("anim_idle"), std::string("Zombie_body")}) {
            const char* id = ReanimatorTrackNameToId(name.c_str());
            bool found = false;
            for (int i = 0; i < def.mTrackCount; ++i)
                found = found || def.mTracks[i].mName == id;
            EXPECT_TRUE(found) << type << " " << name;
        }
        EXPECT_EQ(def.mTrackCount, int(Bundle::ReanimTrackNames().size()) + 2);
    }
    for (int i = 0; i < kTurvParticleCount; ++i)
        EXPECT_EQ(gParticleDefArray[i].mEmitterDefCount, 2) << i;
    EXPECT_GT(gTrailDefArray[0].mMaxPoints, 2);
    for (const auto& [key, text] : Bundle::StringTableKeys())
        EXPECT_TRUE(ZelStringListExists(Kova::StringToWString("[" + key + "]"))) << key;
    EXPECT_EQ(ZelStringTranslate(L"[COMMA_SEPARATOR]"), L",");

    ZelParticleFreeDefinitions();
    TrailFreeDefinitions();
    ReanimatorFreeDefinitions();
}

} // namespace
