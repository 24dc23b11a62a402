// The library's group loading: whole groups, the binding hook, the loaded-group set and the
// hesitation trace of each loaded resource.
#include "game/res/ZelResourceManager.h"
#include "framework/app/KovaAppBase.h"
#include "game/effects/ZelDebug.h"
#include "game/effects/ZelHesitation.h"
#include "tests/support/GLTestContext.h"
#include "tests/support/TestApp.h"
#include "tools/writers/PngWriter.h"
#include "tools/writers/ResourceMapWriter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Kept outside the fixture because the hook is a free function with no fixture to reach; SetUp
// resets both for each test.
int gHookCalls = 0;
bool gHookResult = true;

// Takes the place of the real binding: it binds nothing, counts the call and answers with
// gHookResult, so a test can have the binding accept or refuse a group.
bool CountingHook(Kova::ResourceManager*, const char*, bool)
{
    ++gHookCalls;
    return gHookResult;
}

// Searching resumes one character after the last hit, so overlapping hits count too: "aa" occurs
// twice in "aaa".
int CountOf(const char* text, const char* word)
{
    int n = 0;
    for (const char* p = std::strstr(text, word); p; p = std::strstr(p + 1, word))
        ++n;
    return n;
}

// Writes a small bundle of its own for each test: group Two with two pictures that exist, and
// group Broken with one that does not. The pictures and maps must be on disk before ReadAllMaps,
// and the path prefix must name the folder the maps were written to.
class ZelResourceManagerTest : public testsupport::RendererTest {
protected:
    void SetUp() override
    {
        testsupport::RendererTest::SetUp();
        const std::string bundle = mEnv.Dir() + "/bundle/";
        const std::vector<uint32_t> pixels(16, 0xFF00FF00);
        ASSERT_TRUE(Writers::WritePng(bundle + "a.png", 4, 4, pixels.data()));
        ASSERT_TRUE(Writers::WritePng(bundle + "b.png", 4, 4, pixels.data()));
        Writers::ResourceMaps maps;
        for (const char* id : {"IMAGE_A", "IMAGE_B"}) {
            Writers::MapImage image;
            image.id = id;
            image.group = "Two";
            // "IMAGE_" is six characters long, so index 6 is the letter that tells the two ids
            // apart.
            image.path = id[6] == 'A' ? "a.png" : "b.png";
            maps.images.push_back(image);
        }
        // Listed in the maps but never written as a file, so the group is known and fails only
        // when its picture is loaded.
        Writers::MapImage broken;
        broken.id = "IMAGE_MISSING";
        broken.group = "Broken";
        broken.path = "missing.png";
        maps.images.push_back(broken);
        ASSERT_TRUE(Writers::WriteResourceMaps(bundle + "data_res/480x320", maps));
        Kova::KovaAppBase::mResPathPrefix = "480x320/";
        mManager = mApp.mResourceManager;
        mManager->ReadAllMaps();
        gHookCalls = 0;
        gHookResult = true;
        gExtractResourcesByName = CountingHook;
    }
    void TearDown() override
    {
        // The hook and the prefix are globals that outlive the fixture, so they are cleared for
        // the tests that follow.
        gExtractResourcesByName = nullptr;
        Kova::KovaAppBase::mResPathPrefix.clear();
        testsupport::RendererTest::TearDown();
    }

    testsupport::AppEnvironment mEnv;
    testsupport::TestApp mApp;
    Kova::ResourceManager* mManager = nullptr;
};

TEST_F(ZelResourceManagerTest, LoadsBindsAndMarksAGroupOnce)
{
    ASSERT_TRUE(mCtx->Ok()) << mCtx->Error();
    ZelHesitationStartBuffer();
    EXPECT_TRUE(ZelLoadResources("Two", false)); // through the application's manager
    // Copied by its length, before the capture is switched off. Two "loading: '" marks are
    // expected, one for each picture of the group.
    const std::string trace(gHesitation.mText, gHesitation.mLength);
    gHesitation.mCapturing = false;
    EXPECT_EQ(CountOf(trace.c_str(), "loading: '"), 2) << trace;
    EXPECT_NE(trace.find("loading: 'a.png'"), std::string::npos) << trace;
    EXPECT_EQ(gHookCalls, 1);
    EXPECT_TRUE(mManager->IsGroupLoaded("two")); // group names ignore case

    // Loaded already: nothing loads and the hook is not called again.
    EXPECT_TRUE(ZelLoadResources(*mManager, "TWO", true));
    EXPECT_EQ(gHookCalls, 1);

    // Everything loaded already but the group unmarked: nothing to load, bound and marked.
    mManager->mLoadedGroups.clear();
    mManager->StartLoadResources("Two");
    EXPECT_FALSE(ZelLoadNextResource(*mManager));
    EXPECT_TRUE(ZelLoadResources(*mManager, "Two", false));
    EXPECT_EQ(gHookCalls, 2);
}

TEST_F(ZelResourceManagerTest, FailuresLeaveTheGroupUnloaded)
{
    ASSERT_TRUE(mCtx->Ok()) << mCtx->Error();
    testing::internal::CaptureStdout();
    EXPECT_FALSE(ZelLoadResources(*mManager, "Broken", false));
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Failed to load image: missing.png\n"), std::string::npos) << out;
    // A picture that fails to load ends the group's loading before the binding is tried.
    EXPECT_EQ(gHookCalls, 0);
    EXPECT_FALSE(mManager->IsGroupLoaded("Broken"));

    // A binding that refuses the group.
    gHookResult = false;
    // Captured only to keep the expected failure text out of the test's output.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(ZelLoadResources(*mManager, "Two", false));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(gHookCalls, 1);
    EXPECT_FALSE(mManager->IsGroupLoaded("Two"));

    // Without a hook, a group that loads is marked loaded; an unknown group loads nothing.
    gExtractResourcesByName = nullptr;
    EXPECT_TRUE(ZelLoadResources(*mManager, "Two", false));
    // Success here means that nothing failed, so a misspelt group name is not reported by the
    // return value.
    EXPECT_TRUE(ZelLoadResources(*mManager, "NoSuchGroup", false));
    EXPECT_TRUE(mManager->IsGroupLoaded("Two"));
}

} // namespace
