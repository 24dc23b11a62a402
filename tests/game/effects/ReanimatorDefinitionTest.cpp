// Animation definitions: interned track names, completion of key frames, shared texts and
// frames, and loading on demand from two threads.
#include "game/effects/ReanimatorDefinition.h"

#include "game/effects/ZelDebug.h"
#include "tests/game/effects/DefinitionFixture.h"

#include <thread>

namespace {

using Writers::CompiledReanim;
using Writers::CompiledTransform;

// ReanimatorTrackNameToId answers a const char*, and EXPECT_EQ compares such pointers by address,
// so equal ids mean one interned string and not merely equal text. Only the EXPECT_STREQ below
// reads the characters, which shows that the stored form is lower case.
TEST(ReanimTrackNameTest, NamesInternByContentIgnoringCaseFromAnyThread)
{
    EXPECT_EQ(ReanimatorTrackNameToId("Anim_Walk"), ReanimTrackId_anim_walk);
    EXPECT_STREQ(ReanimTrackId_anim_walk, "anim_walk");
    EXPECT_EQ(ReanimatorTrackNameToId(""), ReanimTrackIdEmpty);
    EXPECT_EQ(ReanimatorTrackNameToId("_GROUND"), ReanimTrackId__ground);
    EXPECT_NE(ReanimatorTrackNameToId("rednose_zombie"), ReanimatorTrackNameToId("zombie_rednose"));

    // Each thread appends only to its own vector, so the vectors need no lock and the interning
    // table is the only thing contended. They are compared after the joins, element by element as
    // pointers: a name interned twice in a race would show up as two addresses.
    std::vector<const char*> seen[4];
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&seen, t] {
            for (int i = 0; i < 300; ++i)
                seen[t].push_back(
                    ReanimatorTrackNameToId(("Thread_Name_" + std::to_string(i)).c_str()));
        });
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 1; t < 4; ++t)
        EXPECT_EQ(seen[t], seen[0]);
}

// Stands in for the position hook. Doubling is enough to tell a scaled position from a raw one,
// and a value scaled twice from one scaled once.
float Scale2(float v) { return 2 * v; }
bool CloseRequested() { return true; }

class ReanimatorDefinitionTest : public DefinitionFixture {
protected:
    // The hooks are globals, so the constructor saves them and the destructor puts them back. This
    // holds even when an ASSERT leaves a test early, and keeps Scale2 or CloseRequested from
    // reaching the next test.
    ReanimatorDefinitionTest()
        : mOldScale(gReanimInvertAndScale)
        , mOldClose(gAppCloseRequest)
    {
    }
    ~ReanimatorDefinitionTest() override
    {
        gReanimInvertAndScale = mOldScale;
        gAppCloseRequest = mOldClose;
    }

    float (*mOldScale)(float);
    bool (*mOldClose)();
};

// Each frame sets only a few fields, and the rest count as omitted. Head's third frame and the
// second frame of _Ground set nothing at all, so whatever they hold after loading was carried over
// from the frame before.
CompiledReanim CompletionFixture()
{
    CompiledReanim reanim;
    reanim.mFps = 30;
    Writers::CompiledReanimTrack head{"Head", std::vector<CompiledTransform>(3)};
    head.mFrames[0].mY = 5;
    head.mFrames[0].mSkewX = 15;
    head.mFrames[0].mText = "hello";
    head.mFrames[0].mImageId = 3;
    head.mFrames[1].mX = 10;
    head.mFrames[1].mAlpha = 0.5f;
    Writers::CompiledReanimTrack ground{"_Ground", std::vector<CompiledTransform>(2)};
    ground.mFrames[0].mX = 10;
    ground.mFrames[0].mY = 7;
    reanim.mTracks = {head, ground};
    return reanim;
}

TEST_F(ReanimatorDefinitionTest, KeyFramesRepeatWhatTheyOmitAndPositionsScaleOffTheGround)
{
    // The hook has to be in place before the load, because positions are scaled while the
    // definition is read and not when it is used.
    gReanimInvertAndScale = Scale2;
    WritePayload("reanim/c.reanim", Writers::ReanimPayload(CompletionFixture()));
    ReanimatorDefinition def;
    ReanimatorDefinitionConstructor(&def);
    ASSERT_TRUE(ReanimationLoadDefinition("reanim/c.reanim", &def));
    ASSERT_EQ(def.mTrackCount, 2);
    EXPECT_EQ(def.mFPS, 30.0f);
    const ReanimatorTrack& head = def.mTracks[0];
    EXPECT_EQ(head.mName, ReanimatorTrackNameToId("head"));
    const ReanimatorTransform* t = head.mTransforms;
    // Frame 0 omits x and gets 0, while its y of 5 is scaled to 10. Frame 1 sets x to 10, which
    // becomes 20, and repeats y as 10; a result of 20 there would mean the carried value had been
    // scaled again. Scale and alpha start from 1, and the 0.5 alpha lasts into frame 2.
    struct Want {
        float x, y, kx, sx, a;
    } want[] = {{0, 10, 15, 1, 1}, {20, 10, 15, 1, 0.5f}, {20, 10, 15, 1, 0.5f}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t[i].mTransX, want[i].x);
        EXPECT_EQ(t[i].mTransY, want[i].y);
        EXPECT_EQ(t[i].mSkewX, want[i].kx);
        EXPECT_EQ(t[i].mSkewY, 0);
        EXPECT_EQ(t[i].mScaleX, want[i].sx);
        EXPECT_EQ(t[i].mFrame, 0);
        EXPECT_EQ(t[i].mAlpha, want[i].a);
        EXPECT_EQ(t[i].mText, t[0].mText); // one shared copy
    }
    EXPECT_STREQ(t[2].mText, "hello");
    // Scale2 is still set, yet 10 stays 10 and 7 stays 7: the ground track keeps its raw
    // positions. The match ignores case, since the file spells it "_Ground".
    const ReanimatorTransform* g = def.mTracks[1].mTransforms;
    EXPECT_EQ(g[0].mTransX, 10);
    EXPECT_EQ(g[1].mTransX, 10);
    EXPECT_EQ(g[1].mTransY, 7);
    ReanimationFreeDefinition(&def); // the sanitizers catch a text released twice
    EXPECT_EQ(def.mTracks, nullptr);
}

TEST_F(ReanimatorDefinitionTest, ALoadIsOneBlockFreedWithItsLastPieceFromAnyCopy)
{
    WritePayload("reanim/c.reanim", Writers::ReanimPayload(CompletionFixture()));
    // Counts are compared with this baseline, so blocks already live elsewhere do not disturb the
    // test.
    const size_t before = DefinitionLiveBlockCount();
    ReanimatorDefinition a, b;
    ReanimatorDefinitionConstructor(&a);
    ReanimatorDefinitionConstructor(&b);
    ASSERT_TRUE(ReanimationLoadDefinition("reanim/c.reanim", &a));
    ASSERT_TRUE(ReanimationLoadDefinition("reanim/c.reanim", &b));
    // One block per load covers the tracks and frames together. The names and texts are shared
    // between loads, as the pointer comparisons below show, and add nothing to this count.
    EXPECT_EQ(DefinitionLiveBlockCount(), before + 2);
    EXPECT_STREQ(a.mTracks[1].mStoredName, "_Ground");
    EXPECT_EQ(a.mTracks[1].mStoredName, b.mTracks[1].mStoredName);
    EXPECT_EQ(a.mTracks[0].mTransforms[2].mText, b.mTracks[0].mTransforms[0].mText);

    // A plain struct copy shares its arrays with a. Freeing the copy therefore releases a's block,
    // and a itself must not be freed or read afterwards.
    ReanimatorDefinition copy = a;
    ReanimationFreeDefinition(&copy);
    EXPECT_EQ(DefinitionLiveBlockCount(), before + 1);
    ReanimationFreeDefinition(&b);
    EXPECT_EQ(DefinitionLiveBlockCount(), before);

    // With its last byte gone the payload ends too early. The load must report failure and also
    // give back whatever it had allocated by then.
    std::vector<uint8_t> cut = Writers::ReanimPayload(CompletionFixture());
    cut.pop_back();
    WritePayload("reanim/c.reanim", cut);
    ReanimatorDefinitionConstructor(&a); // its arrays went with the copy
    EXPECT_FALSE(ReanimationLoadDefinition("reanim/c.reanim", &a));
    EXPECT_EQ(DefinitionLiveBlockCount(), before);
}

TEST_F(ReanimatorDefinitionTest, TracksAlikeKeepOneCopyOfTheirFramesTillTheLastIsFreed)
{
    gReanimInvertAndScale = Scale2;
    // Only frame 0 is filled in, so completion spreads x 3 and the text over all four frames. In
    // moving, x changes from frame 2 on; in hidden, the -1 of frame 0 reaches every frame.
    std::vector<CompiledTransform> still(4);
    still[0].mX = 3;
    still[0].mText = "sign";
    std::vector<CompiledTransform> moving = still, hidden = still;
    moving[2].mX = 4;
    hidden[0].mFrame = -1;
    CompiledReanim reanim;
    // "_ground" stores the same frames as "arm" but keeps its positions unscaled.
    reanim.mTracks = {{"Arm", still},
                      {"Leg", still},
                      {"_ground", still},
                      {"Head", moving},
                      {"Tail", hidden},
                      {"Wing", hidden},
                      {"Short", std::vector<CompiledTransform>(still.begin(), still.end() - 1)}};
    WritePayload("reanim/s.reanim", Writers::ReanimPayload(reanim));
    ReanimatorDefinition a, b, c;
    for (ReanimatorDefinition* def : {&a, &b, &c})
        ReanimatorDefinitionConstructor(def);
    ASSERT_TRUE(ReanimationLoadDefinition("reanim/s.reanim", &a));
    ASSERT_TRUE(ReanimationLoadDefinition("reanim/s.reanim", &b));
    const ReanimatorTransform* arm = a.mTracks[0].mTransforms;
    EXPECT_EQ(a.mTracks[1].mTransforms, arm);
    // Each of these differs from "Arm" in one way: unscaled positions, another x from frame 2, a
    // frame number of -1, and one frame fewer.
    for (int other : {2, 3, 4, 6})
        EXPECT_NE(a.mTracks[other].mTransforms, arm) << other;
    // Tracks that show are shared within one load; those never shown by every load.
    EXPECT_NE(b.mTracks[0].mTransforms, arm);
    EXPECT_EQ(b.mTracks[1].mTransforms, b.mTracks[0].mTransforms);
    EXPECT_EQ(a.mTracks[5].mTransforms, a.mTracks[4].mTransforms);
    EXPECT_EQ(b.mTracks[4].mTransforms, a.mTracks[4].mTransforms);

    ReanimationFreeDefinition(&a); // the sanitizers catch frames freed under b
    // Frame 3 holds only carried values: 3 doubled is 6 for "Leg", 3 stays 3 for "_ground", and 4
    // doubled is 8 for "Head".
    EXPECT_EQ(b.mTracks[1].mTransforms[3].mTransX, 6);
    EXPECT_STREQ(b.mTracks[1].mTransforms[3].mText, "sign");
    EXPECT_EQ(b.mTracks[2].mTransforms[3].mTransX, 3);
    EXPECT_EQ(b.mTracks[3].mTransforms[3].mTransX, 8);
    EXPECT_EQ(b.mTracks[5].mTransforms[3].mFrame, -1);
    EXPECT_EQ(b.mTracks[6].mTransformCount, 3);

    // Frames changed after loading are no longer the file's: a new load keeps its own.
    b.mTracks[4].mTransforms[0].mTransX = 100;
    ASSERT_TRUE(ReanimationLoadDefinition("reanim/s.reanim", &c));
    EXPECT_NE(c.mTracks[4].mTransforms, b.mTracks[4].mTransforms);
    // The file's 3 doubled, not the 100 written into b's frames. Sharing those would have handed
    // the edit to every later load.
    EXPECT_EQ(c.mTracks[4].mTransforms[0].mTransX, 6);
    ReanimationFreeDefinition(&b);
    ReanimationFreeDefinition(&c);
}

// Tracks are finished as they are read, so a load that fails after some of them gives back the
// frames they came to share; the frames an earlier load keeps stay whole.
TEST_F(ReanimatorDefinitionTest, ALoadThatFailsPartWayGivesBackTheFramesItShared)
{
    std::vector<CompiledTransform> hidden(3);
    hidden[0].mFrame = -1;
    CompiledReanim kept;
    kept.mTracks = {{"Tail", hidden}};
    WritePayload("reanim/k.reanim", Writers::ReanimPayload(kept));
    // The copy puts "Tail" first, so the failing load has already come to share a's hidden frames
    // when it stops at "Head". With the tracks the other way round there would be nothing to give
    // back.
    CompiledReanim failing = kept;
    failing.mTracks.push_back({"Head", std::vector<CompiledTransform>(2)});
    failing.mTracks[1].mFrames[0].mFont = "Nobody"; // no font loads here: the read stops at it
    WritePayload("reanim/f.reanim", Writers::ReanimPayload(failing));

    const size_t before = DefinitionLiveBlockCount();
    ReanimatorDefinition a, b;
    ReanimatorDefinitionConstructor(&a);
    ReanimatorDefinitionConstructor(&b);
    ASSERT_TRUE(ReanimationLoadDefinition("reanim/k.reanim", &a));
    EXPECT_FALSE(ReanimationLoadDefinition("reanim/f.reanim", &b));
    EXPECT_EQ(b.mTracks, nullptr);
    // The one extra block belongs to a; the failed load leaves none behind.
    EXPECT_EQ(DefinitionLiveBlockCount(), before + 1);
    // The sanitizers catch frames freed under a.
    ASSERT_EQ(a.mTracks[0].mTransformCount, 3);
    EXPECT_EQ(a.mTracks[0].mTransforms[2].mFrame, -1);
    // Shared again by a new load and freed by both, the frames are released once.
    ASSERT_TRUE(ReanimationLoadDefinition("reanim/k.reanim", &b));
    EXPECT_EQ(b.mTracks[0].mTransforms, a.mTracks[0].mTransforms);
    // Freeing a first leaves b as the only holder, so the read that follows fails if the first
    // free releases the frames outright.
    ReanimationFreeDefinition(&a);
    EXPECT_EQ(b.mTracks[0].mTransforms[1].mFrame, -1);
    ReanimationFreeDefinition(&b);
    EXPECT_EQ(DefinitionLiveBlockCount(), before);
}

TEST_F(ReanimatorDefinitionTest, TypesLoadOnFirstUseOnceAndAgainAfterFreeing)
{
    WritePayload("reanim/c.reanim", Writers::ReanimPayload(CompletionFixture()));
    ReanimationParams table[] = {{0, "reanim/c.reanim", 0}, {1, "reanim/missing.reanim", 0}};
    // This only sets up the array. The rate is 12 and not the file's 30, and there are no tracks,
    // so nothing has been read yet.
    ReanimatorLoadDefinitions(table, 2);
    ASSERT_EQ(gReanimatorDefCount, 2);
    EXPECT_EQ(gReanimatorDefArray[0].mFPS, 12.0f);
    EXPECT_EQ(gReanimatorDefArray[0].mTracks, nullptr);

    // With a close requested, calls that pass true return without loading. The missing file prints
    // no error and type 0 stays without tracks.
    gAppCloseRequest = CloseRequested;
    testing::internal::CaptureStdout();
    ReanimatorEnsureDefinitionLoaded(1, true);
    ReanimatorEnsureDefinitionLoaded(0, true);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(gReanimatorDefArray[0].mTracks, nullptr);
    // Must be undone before the threads start, or the call passing true would again load nothing
    // and there would be no race to test.
    gAppCloseRequest = mOldClose;

    // Both threads ask at once; the second finds it loaded (a second load would leak the first).
    std::thread other([] { ReanimatorEnsureDefinitionLoaded(0, true); });
    ReanimatorEnsureDefinitionLoaded(0, false);
    other.join();
    // Kept to detect a reload: the next call must leave this same pointer in place. Freeing sets
    // mTracks to null, after which the type loads again on demand.
    ReanimatorTrack* tracks = gReanimatorDefArray[0].mTracks;
    ASSERT_NE(tracks, nullptr);
    EXPECT_EQ(tracks[1].mName, ReanimTrackId__ground);
    ReanimatorEnsureDefinitionLoaded(0, false);
    EXPECT_EQ(gReanimatorDefArray[0].mTracks, tracks);
    ReanimationFreeDefinition(&gReanimatorDefArray[0]);
    EXPECT_EQ(gReanimatorDefArray[0].mTracks, nullptr);
    ReanimatorEnsureDefinitionLoaded(0, false);
    EXPECT_EQ(gReanimatorDefArray[0].mTrackCount, 2);

    // A failed load is not remembered, so each call tries again and reports again. Two calls give
    // the same line twice.
    testing::internal::CaptureStdout();
    ReanimatorEnsureDefinitionLoaded(1, false);
    ReanimatorEnsureDefinitionLoaded(1, false);
    const std::string line =
        "ZelErrorMessageBox:( \"Failed to load reanim 'reanim/missing.reanim'\",\"Error\" )\n";
    EXPECT_EQ(testing::internal::GetCapturedStdout(), line + line);

    ReanimatorFreeDefinitions();
    EXPECT_EQ(gReanimatorDefArray, nullptr);
    EXPECT_EQ(gReanimatorDefCount, 0);
    EXPECT_EQ(gReanimationParamArray, nullptr);
}

} // namespace
