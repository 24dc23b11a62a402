// Group loading from map files with small images, sounds and fonts: counts and progress, the
// failure record, release and reload, the typed lookups and their exception, atlas sub-images,
// and what each loader does with a record's options.
#include <gtest/gtest.h>

#include <thread>

#include "framework/app/KovaAppBase.h"
#include "framework/graphics/DDImage.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/ImageLib.h"
#include "framework/text/ImageFont.h"
#include "platform/Log.h"
#include "tests/framework/resources/ResourceFixture.h"

namespace {

using Kova::ResourceManager;
using Kova::ResourceManagerException;
using testsupport::ResourceTest;

// Each test puts small files into the bundle, registers records for them through the map files or
// by hand, and runs the real loaders. StartLoadResources picks a group and clears the failure
// state, LoadNextResource then loads one record per call until it returns false, and LoadResources
// runs the whole group and marks it loaded. Loading and the throwing lookups share one failure
// record: the first text stays until the next start, so tests that expect a new text start again
// first. The slot numbers seen by the recording sound manager show which sounds were really loaded
// or released.
class ResourceLoadingTest : public ResourceTest {
protected:
    // The failure text a lookup throws, or "" when it does not throw.
    template<typename F> std::string Thrown(F lookup)
    {
        // Another exception type passes through and fails the test. A lookup that threw with an
        // empty message would look the same as one that did not throw.
        try {
            lookup();
        } catch (const ResourceManagerException& e) {
            return e.mMessage;
        }
        return "";
    }

    // A group "Game" of a PNG, a texture file, a sound, a font, an atlas with one entry and a
    // record made by the program.
    void WriteGameGroup()
    {
        // The sizes differ so that a test can tell from one dimension which file a record got: 64
        // wide for IMAGE_A, 16 high for IMAGE_B.
        WriteImage("images/a.png", 64, 64);
        WriteImage("images/b.txz", 32, 16);
        WriteImage("images/atlas.png", 64, 32);
        WriteSound("sounds/s.caf");
        // The record below names this file without en.lproj, so loading FONT_F also shows that the
        // font loader looks in the language folder.
        WriteFont("en.lproj/fonts/f.txt");
        Writers::ResourceMaps maps;
        Writers::MapImage program = MapImage("IMAGE_PROGRAM", "Game", "!program");
        // No file stands behind this record. Loading has to step over it, or the group would fail
        // on a path that cannot be opened.
        program.fromProgram = true;
        maps.images = {MapImage("IMAGE_A", "Game", "images/a.png"),
                       MapImage("IMAGE_B", "Game", "images/b.txz"), program};
        maps.sounds = {MapSound("SOUND_S", "Game", "sounds/s.caf")};
        maps.fonts = {MapFont("FONT_F", "Game", "fonts/f.txt")};
        maps.atlases = {MapImage("IMAGE_ATLAS", "Game", "images/atlas.png")};
        // The entry names its atlas by id and has no file of its own. It keeps the size MapEntry
        // gives it, which is where the width of 8 checked later comes from.
        maps.atlasImages = {MapEntry("IMAGE_CELL", "Game", "IMAGE_ATLAS")};
        WriteMaps(maps);
        // This registers the records and loads nothing, so a lookup made straight after it still
        // throws.
        Rm().ReadAllMaps();
    }
};

TEST_F(ResourceLoadingTest, GroupLoadsStepByStepWithProgressCounts)
{
    WriteGameGroup();
    EXPECT_EQ(Rm().GetNumResources("Game"), 6); // the program's record is not counted
    // The empty name counts across all groups and includes the program's record: the six above
    // plus IMAGE_PROGRAM.
    EXPECT_EQ(Rm().GetNumResources(""), 7);
    // Counting compares the group name exactly, unlike starting a load or asking whether a group
    // is loaded.
    EXPECT_EQ(Rm().GetNumResources("GAME"), 0);
    EXPECT_FALSE(Rm().LoadNextResource()); // nothing started yet

    Rm().StartLoadResources("game"); // the group map ignores case
    std::vector<std::string> loaded;
    // When a step returns, the cursor already stands behind the record it loaded, so the loop body
    // takes the element before it.
    while (Rm().LoadNextResource())
        loaded.push_back((*std::prev(Rm().mLoadCursor))->mId);
    // Five steps for six counted resources: IMAGE_CELL has nothing to load and IMAGE_PROGRAM is
    // stepped over. The order is by type, then as the maps list the records.
    EXPECT_EQ(loaded,
              (std::vector<std::string>{"IMAGE_A", "IMAGE_B", "SOUND_S", "FONT_F", "IMAGE_ATLAS"}));
    EXPECT_FALSE(Rm().HadError()) << Rm().GetErrorText();
    EXPECT_FALSE(Rm().IsGroupLoaded("Game")); // only LoadResources records the group

    Kova::SharedImageRef a = Rm().GetImageThrow("IMAGE_A");
    ASSERT_NE(static_cast<Kova::Image*>(a), nullptr);
    EXPECT_EQ(static_cast<Kova::Image*>(a)->GetWidth(), 64);
    EXPECT_EQ(static_cast<Kova::Image*>(Rm().GetImageThrow("IMAGE_B"))->GetHeight(), 16);
    EXPECT_EQ(Rm().GetSoundThrow("SOUND_S"), 0);
    EXPECT_NE(Rm().GetFontThrow("FONT_F"), nullptr);
    // The lookup makes a new sub-image for its caller, who has to delete it; the images above stay
    // with the manager.
    std::unique_ptr<Kova::Image> cell(Rm().GetAtlasImageThrow("IMAGE_CELL"));
    EXPECT_EQ(cell->GetWidth(), 8);

    // A second load finds everything loaded.
    EXPECT_TRUE(Rm().LoadResources("Game"));
    EXPECT_TRUE(Rm().IsGroupLoaded("GAME"));
    // Slot 0 belongs to SOUND_S. If the second load had loaded the sound again, slot 1 would be
    // taken too and the next free id would be 2.
    EXPECT_EQ(mSounds->GetFreeSoundId(), 1);
}

TEST_F(ResourceLoadingTest, ReleasedGroupsLoadAgain)
{
    WriteGameGroup();
    ASSERT_TRUE(Rm().LoadResources("Game")) << Rm().GetErrorText();

    // The release compares the group name byte for byte, the loaded set ignores case.
    Rm().DeleteResources("GAME");
    // The name in the wrong case matches no record, yet it does remove the group from the loaded
    // set. The group then counts as not loaded while its sound still answers with slot 0.
    EXPECT_FALSE(Rm().IsGroupLoaded("Game"));
    EXPECT_EQ(Rm().GetSoundThrow("SOUND_S"), 0);

    // The empty name releases the records of every group.
    Rm().DeleteResources("");
    // One release in total, which also proves that the earlier call with GAME released nothing.
    EXPECT_EQ(mSounds->mReleased, (std::vector<unsigned>{0}));
    EXPECT_NE(Thrown([&] { Rm().GetImageThrow("IMAGE_A"); }), "");
    EXPECT_NE(Thrown([&] { Rm().GetFontThrow("FONT_F"); }), "");
    EXPECT_NE(Thrown([&] { Rm().GetAtlasThrow("IMAGE_ATLAS"); }), "");

    // The three lookups above left a failure standing, and a step returns false while one stands.
    // Starting again clears it.
    Rm().StartLoadResources("Game");
    int steps = 0;
    while (Rm().LoadNextResource())
        ++steps;
    // The same five records as in a first load, so the release left none of them marked as loaded.
    EXPECT_EQ(steps, 5);

    // An image handed in does not count as loaded: the group reads the file again.
    Kova::Image* before = Rm().GetImageThrow("IMAGE_A");
    EXPECT_TRUE(Rm().ReplaceImage("IMAGE_A", new Kova::DDImage()));
    EXPECT_FALSE(Rm().ReplaceImage("IMAGE_ATLAS", nullptr)); // atlases are not plain images
    EXPECT_NE(Thrown([&] { Rm().GetImageThrow("IMAGE_A"); }), "");
    ASSERT_TRUE(Rm().LoadResources("Game"));
    // After the reload the record holds the very image object it had before the replacement, not a
    // second copy of it.
    EXPECT_EQ(static_cast<Kova::Image*>(Rm().GetImageThrow("IMAGE_A")), before);
    EXPECT_TRUE(Rm().DeleteImage("IMAGE_A"));
    EXPECT_NE(Thrown([&] { Rm().GetImageThrow("IMAGE_A"); }), "");
}

TEST_F(ResourceLoadingTest, DestroyingTheManagerReleasesItsSounds)
{
    WriteSound("s.caf");
    // A second manager on the same application, so that it can be destroyed inside the test while
    // the sound manager it used lives on and can be asked.
    auto rm = std::make_unique<ResourceManager>(&mApp);
    for (const char* id : {"SOUND_1", "SOUND_2"}) {
        // The test does not delete these records; once inserted they belong to the manager's
        // registry.
        auto* s = new ResourceManager::SoundRes();
        s->mId = id;
        s->mGroup = "G";
        s->mPath = "s.caf";
        rm->InsertToMap(rm->mSoundMap, s);
    }
    ASSERT_TRUE(rm->LoadResources("G"));
    rm.reset();
    // Both records name one file but each took its own slot, so destruction has to give back two
    // ids.
    EXPECT_EQ(mSounds->mReleased, (std::vector<unsigned>{0, 1}));
    EXPECT_EQ(mSounds->GetFreeSoundId(), 0);
}

TEST_F(ResourceLoadingTest, FirstFailureStopsTheGroupAndIsShown)
{
    WriteImage("one.png", 8, 8);
    WriteImage("three.png", 8, 8);
    Writers::ResourceMaps maps;
    // The missing file stands in the middle: one record loads before the failure, and one after it
    // must not be tried.
    maps.images = {MapImage("IMAGE_1", "G", "one.png"), MapImage("IMAGE_2", "G", "two.png"),
                   MapImage("IMAGE_3", "G", "three.png")};
    WriteMaps(maps);
    Rm().ReadAllMaps();

    platform::LogCapture log;
    EXPECT_FALSE(Rm().LoadResources("G"));
    EXPECT_TRUE(Rm().HadError());
    EXPECT_EQ(Rm().GetErrorText(), "Failed to load image: two.png");
    EXPECT_FALSE(Rm().IsGroupLoaded("G"));
    // What was loaded before the failure stays usable, and looking it up does not throw although a
    // failure stands.
    EXPECT_NO_THROW(Rm().GetImageThrow("IMAGE_1"));
    EXPECT_EQ(Thrown([&] { Rm().GetImageThrow("IMAGE_3"); }),
              "Failed to load image: two.png"); // the first failure of the run stands
    EXPECT_FALSE(Rm().LoadNextResource());
    // The error text reaches the log with a line break added.
    mApp.ShowResourceError(false);
    EXPECT_TRUE(log.Contains("Failed to load image: two.png\n"));

    // The failed record holds no reference on its cache entry, so clean-up drops the entry
    // and the next load reads the file, now present.
    WriteImage("two.png", 8, 8);
    mApp.CleanSharedImages();
    size_t entries = 0;
    // The comparison gives 0 or 1, so the sum is the number of cache keys that mention the failed
    // file.
    for (auto& [key, shared] : mApp.mSharedImageMap)
        entries += key.first.find("TWO") != std::string::npos;
    EXPECT_EQ(entries, 0u);
    // No record belongs to this group. Starting it serves here to clear the failure state and the
    // text.
    Rm().StartLoadResources("Other");
    EXPECT_FALSE(Rm().HadError());
    EXPECT_EQ(Rm().GetErrorText(), "");
    // IMAGE_1 is already loaded, so this run has to get past it and load the two records that are
    // still open.
    EXPECT_TRUE(Rm().LoadResources("G")) << Rm().GetErrorText();
    EXPECT_NO_THROW(Rm().GetImageThrow("IMAGE_3"));

    // A name no record uses loads nothing and is no failure.
    EXPECT_TRUE(Rm().LoadResources("Nothing"));
    EXPECT_TRUE(Rm().IsGroupLoaded("NOTHING"));
}

TEST_F(ResourceLoadingTest, LookupFailuresThrowTheFirstFailureText)
{
    WriteGameGroup();
    struct Case {
        const char* name;
        std::function<void()> lookup;
        const char* text;
    };
    // WriteGameGroup reads the maps and loads nothing, so even the lookups of known ids have to
    // fail. For an atlas entry the text names the entry, not the atlas that is not loaded.
    ResourceManager& rm = Rm();
    const Case cases[] = {
        {"image not loaded", [&] { rm.GetImageThrow("IMAGE_A"); },
         "Image resource not found: IMAGE_A"},
        {"image of other case", [&] { rm.GetImageThrow("image_a"); },
         "Image resource not found: image_a"},
        {"atlas", [&] { rm.GetAtlasThrow("IMAGE_ATLAS"); },
         "Atlas resource not found: IMAGE_ATLAS"},
        {"atlas in the image map", [&] { rm.GetImageThrow("IMAGE_ATLAS"); },
         "Image resource not found: IMAGE_ATLAS"},
        {"font", [&] { rm.GetFontThrow("FONT_F"); }, "Font resource not found: FONT_F"},
        {"sound", [&] { rm.GetSoundThrow("SOUND_S"); }, "Sound resource not found: SOUND_S"},
        {"unknown entry", [&] { rm.GetAtlasImageThrow("IMAGE_NONE"); },
         "Image resource not found: IMAGE_NONE"},
        {"entry of an unloaded atlas", [&] { rm.GetAtlasImageThrow("IMAGE_CELL"); },
         "Image resource not found: IMAGE_CELL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the text of the case before. Without it each case after the first would throw the
        // first case's text.
        rm.StartLoadResources("");
        EXPECT_EQ(Thrown(c.lookup), c.text);
        EXPECT_TRUE(rm.HadError());
        EXPECT_EQ(rm.GetErrorText(), c.text);
    }
    // While a failure stands, a lookup throws the earlier text.
    EXPECT_EQ(Thrown([&] { rm.GetFontThrow("FONT_X"); }), "Image resource not found: IMAGE_CELL");
}

TEST_F(ResourceLoadingTest, AtlasEntriesAreCutWithTheirAnimation)
{
    WriteImage("atlas.png", 64, 64);
    Writers::ResourceMaps maps;
    maps.atlases = {MapImage("IMAGE_ATLAS", "A", "atlas.png")};
    Writers::MapAtlasImage pingPong = MapEntry("IMAGE_PINGPONG", "A", "IMAGE_ATLAS");
    // The cut is 32 wide with 4 columns, so each cel is 8 wide.
    pingPong.x = 8;
    pingPong.y = 16;
    pingPong.width = 32;
    pingPong.height = 8;
    pingPong.cols = 4;
    // Type 2 plays forward and back. Four cels become the frames 0, 1, 2, 3, 2, 1: the two end
    // cels are not repeated, which gives 6 frames, and 6 times the delay of 5 gives a total time
    // of 30.
    pingPong.animType = 2;
    pingPong.frameDelay = 5;
    Writers::MapAtlasImage mapped = MapEntry("IMAGE_MAPPED", "A", "IMAGE_ATLAS");
    mapped.rows = 3;
    // Type 3 with a frame map plays the cels in the order of the map, here 2, 0, 1, and the map's
    // length becomes the cel count.
    mapped.animType = 3;
    mapped.frameMap = {2, 0, 1};
    Writers::MapAtlasImage still = MapEntry("IMAGE_STILL", "A", "IMAGE_ATLAS");
    still.rows = 2;
    still.cols = 2;
    // Delays without an animation type have no effect: the sub-image gets its rows and columns but
    // no animation info.
    still.perFrameDelay = {4, 4};
    // No record defines this atlas. The other records of the group still load, and the entry
    // itself fails when it is looked up.
    Writers::MapAtlasImage orphan = MapEntry("IMAGE_ORPHAN", "A", "IMAGE_GONE");
    maps.atlasImages = {pingPong, mapped, still, orphan};
    WriteMaps(maps);
    {
        // Takes the log output while the maps with the orphan entry are read; the block ends the
        // capture before the loading starts.
        platform::LogCapture quiet;
        Rm().ReadAllMaps();
    }
    ASSERT_TRUE(Rm().LoadResources("A")) << Rm().GetErrorText();
    Kova::Image* atlas = Rm().GetAtlasThrow("IMAGE_ATLAS");

    std::unique_ptr<Kova::Image> a(Rm().GetAtlasImageThrow("IMAGE_PINGPONG"));
    std::unique_ptr<Kova::Image> b(Rm().GetAtlasImageThrow("IMAGE_PINGPONG"));
    EXPECT_NE(a.get(), b.get()); // each caller gets its own
    // The sub-image points at the atlas image and keeps an offset into it.
    EXPECT_EQ(a->mParent, atlas);
    EXPECT_EQ(a->mOffsetX, 8);
    EXPECT_EQ(a->mOffsetY, 16);
    EXPECT_EQ(a->GetWidth(), 32);
    EXPECT_EQ(a->mNumCols, 4);
    ASSERT_NE(a->mAnimInfo, nullptr);
    EXPECT_EQ(a->mAnimInfo->mFrameMap, (std::vector<int32_t>{0, 1, 2, 3, 2, 1}));
    EXPECT_EQ(a->mAnimInfo->mNumCels, 6);
    EXPECT_EQ(a->mAnimInfo->mTotalAnimTime, 30);

    std::unique_ptr<Kova::Image> m(Rm().GetAtlasImageThrow("IMAGE_MAPPED"));
    ASSERT_NE(m->mAnimInfo, nullptr);
    EXPECT_EQ(m->mAnimInfo->mFrameMap, (std::vector<int32_t>{2, 0, 1}));
    EXPECT_EQ(m->mAnimInfo->mNumCels, 3);

    std::unique_ptr<Kova::Image> s(Rm().GetAtlasImageThrow("IMAGE_STILL"));
    EXPECT_EQ(s->mAnimInfo, nullptr);
    EXPECT_EQ(s->mNumRows, 2);

    // The delete frees the image if the lookup should succeed against expectation, so a failing
    // test does not leak it.
    EXPECT_EQ(Thrown([&] { delete Rm().GetAtlasImageThrow("IMAGE_ORPHAN"); }),
              "Image resource not found: IMAGE_ORPHAN");
}

TEST_F(ResourceLoadingTest, ImageRecordsChooseFormatColourAndCels)
{
    WriteImage("twice.png", 16, 8);
    struct Case {
        const char* id;
        // A record may set several format flags. The cases fix which wins: 4444 and 565 each go
        // before 8888, 8888 goes before 5551, and no flag at all gives 8888.
        bool f4444, f8888, f565, f5551;
        PixelFormat expected;
    };
    const Case cases[] = {
        {"IMAGE_4444_8888", true, true, false, false, PixelFormat_RGBA4444},
        {"IMAGE_565_8888", false, true, true, false, PixelFormat_RGB565},
        {"IMAGE_8888_5551", false, true, false, true, PixelFormat_RGBA8888},
        {"IMAGE_5551", false, false, false, true, PixelFormat_RGBA5551},
        {"IMAGE_NONE", false, false, false, false, PixelFormat_RGBA8888},
    };
    Writers::ResourceMaps maps;
    for (const Case& c : cases) {
        // One file each, so that each record makes its own cache entry.
        WriteImage(std::string(c.id) + ".png", 4, 4);
        Writers::MapImage r = MapImage(c.id, "F", std::string(c.id) + ".png");
        r.formatRGBA4444 = c.f4444;
        r.formatRGBA8888 = c.f8888;
        r.formatRGB565 = c.f565;
        r.formatRGBA5551 = c.f5551;
        maps.images.push_back(r);
    }
    // Rows, columns and animation differ between the two records on purpose, so that the shared
    // image shows which record set what.
    Writers::MapImage first = MapImage("IMAGE_TWICE_1", "T", "twice.png");
    first.rows = 2;
    first.animType = 1;
    first.frameDelay = 3;
    first.celCount = 2;
    Writers::MapImage second = MapImage("IMAGE_TWICE_2", "T", "twice.png");
    second.cols = 4;
    Writers::MapImage noPath = MapImage("IMAGE_NOPATH", "N", "");
    maps.images.insert(maps.images.end(), {first, second, noPath});
    WriteMaps(maps);
    Rm().ReadAllMaps();

    ASSERT_TRUE(Rm().LoadResources("F")) << Rm().GetErrorText();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(static_cast<Kova::Image*>(Rm().GetImageThrow(c.id))->mPixelFormat, c.expected);
    }
    EXPECT_EQ(ImageLib::gAlphaComposeColor.load(), 0xFFFFFFu);

    // Two records of one file share the image; the second sets the cels again and keeps the
    // first's animation, having none of its own.
    ASSERT_TRUE(Rm().LoadResources("T")) << Rm().GetErrorText();
    Kova::Image* image = Rm().GetImageThrow("IMAGE_TWICE_1");
    EXPECT_EQ(image, static_cast<Kova::Image*>(Rm().GetImageThrow("IMAGE_TWICE_2")));
    // The second record has the default of one row, and that replaces the 2 rows set by the first.
    EXPECT_EQ(image->mNumRows, 1);
    EXPECT_EQ(image->mNumCols, 4);
    ASSERT_NE(image->mAnimInfo, nullptr);
    EXPECT_EQ(image->mAnimInfo->mAnimType, 1);
    EXPECT_EQ(image->mAnimInfo->mFrameDelay, 3);

    // Taken before the load: a record without a path must fail without leaving a new cache entry.
    const size_t cacheSize = mApp.mSharedImageMap.size();
    EXPECT_FALSE(Rm().LoadResources("N"));
    EXPECT_EQ(Rm().GetErrorText(), "Image has no path: IMAGE_NOPATH");
    EXPECT_EQ(mApp.mSharedImageMap.size(), cacheSize); // the cache was not asked
}

TEST_F(ResourceLoadingTest, AnAlphaOnlyImageTakesTheRecordsColour)
{
    // The record names tint.png, which does not exist. The loader finds the file with the leading
    // underscore and builds the image from its alpha and the record's colour.
    WriteImage("_tint.png", 8, 8, 0xFFFFFFFF); // the alpha file alone: opaque everywhere
    Writers::ResourceMaps maps;
    Writers::MapImage tint = MapImage("IMAGE_TINT", "C", "tint.png");
    tint.alphaColor = 0xFF00FF; // red and blue alike: this checks the colour reached the reader
    maps.images = {tint};
    WriteMaps(maps);
    Rm().ReadAllMaps();
    ASSERT_TRUE(Rm().LoadResources("C")) << Rm().GetErrorText();
    // The compose colour is a global that the loader sets for one read. It has to be white again
    // afterwards, or the next alpha-only image would take this record's colour.
    EXPECT_EQ(ImageLib::gAlphaComposeColor.load(), 0xFFFFFFu);

    Kova::Graphics g(nullptr);
    // Drawing shows the composed pixels: 0xFF00FF gives red 255, green 0, blue 255, and the white
    // alpha file makes them opaque.
    g.DrawImage(static_cast<Kova::Image*>(Rm().GetImageThrow("IMAGE_TINT")), 20, 20);
    const testsupport::Frame frame = Finish();
    EXPECT_TRUE(testsupport::RegionIs(frame, 20, 20, 8, 8, testsupport::RGBA{255, 0, 255, 255}));
}

TEST_F(ResourceLoadingTest, SoundRecordsSetOnlyTheirOwnVolumeAndPan)
{
    WriteSound("s.caf");
    Writers::ResourceMaps maps;
    Writers::MapSound quiet = MapSound("SOUND_QUIET", "S", "s.caf");
    // Zero is a real volume and must reach the sound manager; it is not the mark for a volume that
    // was not given.
    quiet.volume = 0.0;
    Writers::MapSound panned = MapSound("SOUND_PANNED", "S", "s.caf");
    panned.volume = 0.5;
    panned.pan = -2500;
    maps.sounds = {MapSound("SOUND_DEFAULT", "S", "s.caf"), quiet, panned,
                   MapSound("SOUND_MISSING", "M", "missing.caf"),
                   MapSound("SOUND_NOT_AUDIO", "B", "not-audio.caf")};
    WriteMaps(maps);
    // The file exists but holds image data, so opening it works and reading it as sound has to
    // fail.
    WriteImage("not-audio.caf", 2, 2);
    Rm().ReadAllMaps();

    ASSERT_TRUE(Rm().LoadResources("S")) << Rm().GetErrorText();
    // Three records of one file get three slots, numbered in the order they were loaded.
    EXPECT_EQ(Rm().GetSoundThrow("SOUND_DEFAULT"), 0);
    EXPECT_EQ(Rm().GetSoundThrow("SOUND_QUIET"), 1);
    EXPECT_EQ(Rm().GetSoundThrow("SOUND_PANNED"), 2);
    // Slot 0 is missing from the list: a record without a volume leaves the slot's own volume
    // alone. The same holds for the pan, which one record sets.
    EXPECT_EQ(mSounds->mVolumes, (std::vector<std::pair<unsigned, double>>{{1, 0.0}, {2, 0.5}}));
    EXPECT_EQ(mSounds->mPans, (std::vector<std::pair<unsigned, int>>{{2, -2500}}));

    EXPECT_FALSE(Rm().LoadResources("M"));
    EXPECT_EQ(Rm().GetErrorText(), "Failed to load sound: missing.caf");
    EXPECT_FALSE(Rm().LoadResources("B"));
    EXPECT_EQ(Rm().GetErrorText(), "Failed to load sound: not-audio.caf");
    // Group M still names a missing file, yet the text now speaks of ids. The free slot is
    // therefore asked for before the file is opened.
    mSounds->mFull = true;
    EXPECT_FALSE(Rm().LoadResources("M"));
    EXPECT_EQ(Rm().GetErrorText(), "Out of free sound ids");
}

TEST_F(ResourceLoadingTest, FontRecordsFromDescriptionImageAndReference)
{
    WriteFont("en.lproj/fonts/f.txt");
    WriteImage("fonts/legacy.png", 16, 8);
    WriteText("fonts/legacy.txt", "3 8\na 5\nb 6\n");
    // The tag list as a map can hold it, and one far longer than a map string can.
    auto font = [&](const char* id, const char* group, const std::string& path) {
        auto* r = new ResourceManager::FontRes();
        r->mId = id;
        r->mGroup = group;
        r->mPath = path;
        Rm().InsertToMap(Rm().mFontMap, r);
        return r;
    };
    ResourceManager::FontRes* tagged = font("FONT_TAGGED", "F", "fonts/f.txt");
    // Commas, blanks, tabs and line ends all separate tags. Empty pieces are dropped and the rest
    // is put in capitals, which leaves BOLD and SMALL.
    tagged->mTags = ", bold\tsmall,,\r\n";
    // After !ref: stands the id of another font record, not a path.
    ResourceManager::FontRes* copy = font("FONT_COPY", "F", "!ref:FONT_TAGGED");
    ResourceManager::FontRes* legacy = font("FONT_LEGACY", "F", "fonts/legacy.txt");
    legacy->mImagePath = Bundle("fonts/legacy.png"); // read as given, without the bundle folder
    ResourceManager::FontRes* longTags = font("FONT_LONG", "L", "fonts/f.txt");
    // The one real tag stands behind 1500 separators, so a reader that cut the list short would
    // lose it.
    longTags->mTags = std::string(1500, ',') + "far";
    // The record refers to one that comes later in its own group. A reference is not loaded on
    // demand, so this order fails.
    font("FONT_EARLY", "R", "!ref:FONT_LATE");
    font("FONT_LATE", "R", "fonts/f.txt");
    font("FONT_SYS", "Y", "fonts/f.txt")->mSysFont = true;
    font("FONT_EXT", "X", "fonts/other.dat.txt.bin");
    // The reference itself is good, as group F has loaded FONT_TAGGED by then; the failure comes
    // from the image path.
    ResourceManager::FontRes* badImage = font("FONT_BADIMAGE", "I", "!ref:FONT_TAGGED");
    badImage->mImagePath = Bundle("fonts/none.png");

    ASSERT_TRUE(Rm().LoadResources("F")) << Rm().GetErrorText();
    auto* t = dynamic_cast<Kova::ImageFont*>(tagged->mFont);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->mTagVector, (std::vector<std::string>{"BOLD", "SMALL"}));
    auto* c = dynamic_cast<Kova::ImageFont*>(copy->mFont);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->mFontData, t->mFontData); // the copy shares the description
    ASSERT_NE(legacy->mFont, nullptr);
    EXPECT_NE(legacy->mFontImage, nullptr);
    // The 6 comes from the line for b in the text file, so the widths were read from there.
    EXPECT_EQ(legacy->mFont->CharWidth(L'b'), 6);
    EXPECT_EQ(Rm().LoadFont("FONT_COPY"), copy->mFont); // loaded: not loaded again

    ASSERT_TRUE(Rm().LoadResources("L")) << Rm().GetErrorText();
    EXPECT_EQ(dynamic_cast<Kova::ImageFont*>(longTags->mFont)->mTagVector,
              (std::vector<std::string>{"FAR"}));

    const std::pair<std::string, std::string> failures[] = {
        {"R", "Ref font not found: FONT_LATE"},
        {"Y", "SysFont not supported"},
        {"X", "Failed to load font: fonts/other.dat.txt.bin"},
        {"I", "Failed to load image: " + Bundle("fonts/none.png")},
    };
    for (const auto& [group, text] : failures) {
        SCOPED_TRACE(group);
        EXPECT_FALSE(Rm().LoadResources(group));
        EXPECT_EQ(Rm().GetErrorText(), text);
    }
    // LoadFont neither clears nor needs the failure state.
    EXPECT_EQ(Rm().LoadFont("FONT_NONE"), nullptr);
    // Clears the failure of the last group first, so that the error seen below must come from
    // LoadFont itself.
    Rm().StartLoadResources("");
    EXPECT_EQ(Rm().LoadFont("FONT_SYS"), nullptr);
    EXPECT_TRUE(Rm().HadError());
}

TEST_F(ResourceLoadingTest, FailuresFromTwoThreadsKeepOneWholeText)
{
    // The texts are long and made of one letter each, so a text put together from both threads
    // would show.
    const std::string first(200, 'a'), second(200, 'b');
    for (int round = 0; round < 200; ++round) {
        // Without the clearing, the text of the first round would stand and the later rounds would
        // test nothing.
        Rm().StartLoadResources("");
        std::thread other([&] { Rm().Fail(second); });
        Rm().Fail(first);
        // Both calls have finished before the text is read. Either thread may have been first, so
        // both texts are accepted.
        other.join();
        const std::string text = Rm().GetErrorText();
        ASSERT_TRUE(text == first || text == second) << text;
        ASSERT_TRUE(Rm().HadError());
    }
}

} // namespace
