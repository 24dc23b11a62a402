// The binary resource maps: every field of every kind read back as the writer wrote it, the
// registry order and its case rules, the printed map errors, and damaged files (truncated at
// every length, byte flips, hostile counts and strings) read without a crash.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>

#include "framework/app/KovaAppBase.h"
#include "platform/Log.h"
#include "tests/framework/resources/ResourceFixture.h"
#include "tools/writers/FileOutput.h"

namespace {

using Kova::ResourceManager;
using testsupport::ResourceTest;

// Map files are encoded with the writers, put on disk and read back by a resource manager, whose
// registries, group lists and log output are then compared with what was written. The first three
// tests write maps and read them all through the shared manager, while the later ones pass one raw
// byte buffer at a time to ReadBytes, which builds a fresh manager for it. Where damage makes the
// exact content unpredictable, ExpectConsistent checks how the registries, atlases and groups
// agree with each other. Tests with atlas entries that need a parent must have the atlas map on
// disk before the entries are read.
class ResourceMapTest : public ResourceTest {
protected:
    // Reads the bytes as the given map file of a fresh manager, with the output captured.
    std::unique_ptr<ResourceManager> ReadBytes(const char* file, const std::vector<uint8_t>& bytes,
                                               ResourceManager::ResMap ResourceManager::*map)
    {
        // Written straight, not through a rename: this runs for thousands of damaged files.
        std::ofstream(MapPath(file), std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        // A new manager for each call keeps records, group lists and error text from one damaged
        // file out of the next result.
        auto rm = std::make_unique<ResourceManager>(&mApp);
        if (map != &ResourceManager::mAtlasMap) // entries find their atlas while they are read
            rm->ReadRes(rm->mAtlasMap, MapPath(Writers::kAtlasMapFile));
        // The map argument is a pointer to member, so the caller can name a registry before the
        // manager that owns it exists. It must match the kind of file, because records of another
        // kind are dropped.
        rm->ReadRes((*rm).*map, MapPath(file));
        return rm;
    }
};

TEST_F(ResourceMapTest, EveryFieldOfEveryKindIsReadBack)
{
    // Most values below are non-default and differ within a record, so two fields read in swapped
    // order would show up in the comparisons.
    Writers::ResourceMaps maps;
    Writers::MapImage image = MapImage("IMAGE_A", "Init", "images/a");
    image.alphaImagePath = "images/a_";
    image.alphaGridPath = "grid";
    image.variant = "v";
    // Only some of the flags are set. The checks below also expect mUseAlpha and mFormatRGBA8888
    // to be false, which catches a flag read from its neighbour's place.
    image.usePalette = image.formatRGB565 = image.minSubdivide = true;
    image.rows = 2;
    image.cols = 3;
    image.alphaColor = 0x123456;
    image.animType = 2;
    image.frameDelay = 7;
    image.celCount = 4;
    image.totalTime = 99;
    maps.images = {image};
    Writers::MapSound sound = MapSound("SOUND_A", "Init", "sounds/a");
    sound.volume = 0.25;
    sound.pan = -300;
    sound.fromProgram = true;
    maps.sounds = {sound};
    Writers::MapFont font = MapFont("FONT_A", "", "fonts/a.txt");
    font.imagePath = "fonts/a.png";
    font.tags = "bold, small";
    font.italic = font.shadow = true;
    font.size = 14;
    maps.fonts = {font};
    maps.atlases = {MapImage("IMAGE_ATLAS", "Init", "atlas")};
    // The ten numbers of this entry are all different, so the single vector comparison further
    // down pins each one to its own field.
    Writers::MapAtlasImage entry = MapEntry("IMAGE_E1", "Init", "IMAGE_ATLAS");
    entry.x = 1;
    entry.y = 2;
    entry.width = 30;
    entry.height = 40;
    entry.rows = 5;
    entry.cols = 6;
    entry.animType = 3;
    entry.frameDelay = 8;
    entry.beginDelay = 9;
    entry.endDelay = 10;
    entry.perFrameDelay = {1, 2};
    entry.frameMap = {3, 2, 1};
    maps.atlasImages = {entry, MapEntry("IMAGE_E2", "Init", "IMAGE_ATLAS")};
    WriteMaps(maps);

    // The capture has to exist before the maps are read. An empty text afterwards means that
    // intact files produce no message at all.
    platform::LogCapture log;
    Rm().ReadAllMaps();
    EXPECT_EQ(log.Text(), "");

    // A missing id makes at() throw and fails the test. The cast then checks the concrete class of
    // the record, and the assertion stops the test before a null pointer is used.
    auto* i = dynamic_cast<ResourceManager::ImageRes*>(Rm().mImageMap.at("IMAGE_A"));
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->mType, Kova::ResType_Image);
    EXPECT_EQ(i->mGroup, "Init");
    EXPECT_EQ(i->mPath, "images/a");
    EXPECT_EQ(i->mAlphaImagePath, "images/a_");
    EXPECT_EQ(i->mAlphaGridPath, "grid");
    EXPECT_EQ(i->mVariant, "v");
    EXPECT_FALSE(i->mUseAlpha);
    EXPECT_TRUE(i->mUsePalette);
    EXPECT_TRUE(i->mFormatRGB565);
    EXPECT_FALSE(i->mFormatRGBA8888);
    EXPECT_TRUE(i->mMinSubdivide);
    EXPECT_EQ(i->mRows, 2);
    EXPECT_EQ(i->mCols, 3);
    EXPECT_EQ(i->mAlphaColor, 0x123456u);
    EXPECT_EQ(i->mAnimInfo.mAnimType, 2);
    EXPECT_EQ(i->mAnimInfo.mFrameDelay, 7);
    EXPECT_EQ(i->mAnimInfo.mNumCels, 4);
    EXPECT_EQ(i->mAnimInfo.mTotalAnimTime, 99);
    // The image was written without frame lists or manifest attributes, so these containers must
    // stay empty even though the other animation values are filled.
    EXPECT_TRUE(i->mAnimInfo.mPerFrameDelay.empty());
    EXPECT_TRUE(i->mAnimInfo.mFrameMap.empty());
    EXPECT_TRUE(i->mManifestAttributes.empty());

    auto* s = dynamic_cast<ResourceManager::SoundRes*>(Rm().mSoundMap.at("SOUND_A"));
    ASSERT_NE(s, nullptr);
    // Reading a map registers the sound without loading it: the id is still -1 here, just as the
    // font pointer below is still null.
    EXPECT_EQ(s->mSoundId, -1);
    EXPECT_EQ(s->mVolume, 0.25);
    EXPECT_EQ(s->mPanning, -300);
    EXPECT_TRUE(s->mFromProgram);

    auto* f = dynamic_cast<ResourceManager::FontRes*>(Rm().mFontMap.at("FONT_A"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->mGroup, "");
    EXPECT_EQ(f->mImagePath, "fonts/a.png");
    EXPECT_EQ(f->mTags, "bold, small");
    EXPECT_FALSE(f->mSysFont);
    EXPECT_TRUE(f->mItalic);
    EXPECT_TRUE(f->mShadow);
    EXPECT_EQ(f->mSize, 14);
    EXPECT_EQ(f->mFont, nullptr);

    auto* atlas = dynamic_cast<ResourceManager::AtlasRes*>(Rm().mAtlasMap.at("IMAGE_ATLAS"));
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->mType, Kova::ResType_Atlas);
    auto* e = dynamic_cast<ResourceManager::AtlasImageRes*>(Rm().mAtlasImageMap.at("IMAGE_E1"));
    ASSERT_NE(e, nullptr);
    // The entry names its atlas by id in the file. After reading it must point at the very object
    // held in the atlas registry, not at an equal copy.
    EXPECT_EQ(e->mParentAtlas, atlas);
    EXPECT_EQ((std::vector<int>{e->mX, e->mY, e->mWidth, e->mHeight, e->mRows, e->mCols,
                                e->mAnimType, e->mFrameDelay, e->mBeginDelay, e->mEndDelay}),
              (std::vector<int>{1, 2, 30, 40, 5, 6, 3, 8, 9, 10}));
    EXPECT_EQ(e->mPerFrameDelay, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(e->mFrameMap, (std::vector<int32_t>{3, 2, 1}));
    ASSERT_EQ(atlas->mAtlasImages.size(), 2u); // in file order
    EXPECT_EQ(atlas->mAtlasImages[0]->mId, "IMAGE_E1");
    EXPECT_EQ(atlas->mAtlasImages[1]->mId, "IMAGE_E2");

    // A group lists its images, sounds, fonts, atlases and entries in that order; a group name
    // ignores case.
    const auto& init = Rm().mGroupMap.at("INIT");
    // The type numbers stand in for the records: 0 image, 1 sound, 2 font, 3 atlas, 4 atlas entry.
    // The font was written with an empty group, so 2 is absent here and the two entries give the
    // closing 4, 4.
    std::vector<int> types;
    for (auto* r : init)
        types.push_back(r->mType);
    EXPECT_EQ(types, (std::vector<int>{0, 1, 3, 4, 4}));
    EXPECT_EQ(Rm().mGroupMap.at("").size(), 1u); // the font of no named group
}

TEST_F(ResourceMapTest, IdsKeepCaseAndDuplicatesKeepTheFirst)
{
    // The second id differs from the first only in case and is a record of its own, while the
    // third repeats the first exactly and is refused with a message.
    Writers::ResourceMaps maps;
    maps.images = {MapImage("IMAGE_A", "Menu", "first"), MapImage("image_a", "MENU", "lower"),
                   MapImage("IMAGE_A", "Other", "second")};
    WriteMaps(maps);
    platform::LogCapture log;
    Rm().ReadAllMaps();
    EXPECT_EQ(log.Text(), "___________ERROR: resource already defined IMAGE_A: \n");
    ASSERT_EQ(Rm().mImageMap.size(), 2u);
    EXPECT_EQ(Rm().mImageMap.at("IMAGE_A")->mPath, "first");
    EXPECT_EQ(Rm().mImageMap.at("image_a")->mPath, "lower");
    EXPECT_EQ(Rm().mGroupMap.at("menu").size(), 2u); // both spellings of the group
    // The refused duplicate was the only record naming this group. Its absence shows that a
    // duplicate is dropped before it reaches the group lists.
    EXPECT_EQ(Rm().mGroupMap.count("Other"), 0u);
}

TEST_F(ResourceMapTest, PrintedErrorsAndSkippedRecords)
{
    // An unknown type between two images: no payload, no magic; then a wrong magic, an entry
    // without its atlas, a negative count and a missing file.
    std::vector<uint8_t> images;
    // The count covers all four records that follow, including the one of unknown type, so a
    // skipped record still uses up one place.
    Writers::PutU32(images, 4);
    Writers::PutMapRecord(images, MapImage("IMAGE_1", "G", "one"));
    // This record consists of its type number, three strings and one byte. The reader has to stop
    // exactly after that byte, or IMAGE_2 would be read from the wrong offset.
    Writers::PutU32(images, 7);
    for (const char* field : {"IMAGE_7", "G", "seven"})
        Writers::PutMapString(images, field);
    images.push_back(0);
    Writers::PutMapRecord(images, MapImage("IMAGE_2", "G", "two"));
    std::vector<uint8_t> bad;
    Writers::PutMapRecord(bad, MapImage("IMAGE_3", "G", "three"));
    // The magic closes a record, so changing the last byte spoils only the magic and leaves the
    // fields before it whole.
    bad[bad.size() - 1] = 0;
    images.insert(images.end(), bad.begin(), bad.end());
    // This writes a full set of empty maps first. The files prepared below then replace single
    // maps, so the order matters: run later, this call would overwrite them.
    ASSERT_TRUE(Writers::WriteResourceMaps(Bundle("data_res/480x320"), {}));
    ASSERT_TRUE(Writers::WriteWholeFile(MapPath(Writers::kImageMapFile), images));
    ASSERT_TRUE(Writers::WriteWholeFile(
        MapPath(Writers::kAtlasImageMapFile),
        Writers::EncodeAtlasImageMap({MapEntry("IMAGE_LOST", "G", "IMAGE_NONE")})));
    std::vector<uint8_t> negative;
    // The count is written as 0xFFFFFFFF, which is -1 as a signed number. A whole sound record
    // follows, yet the sound registry must stay empty.
    Writers::PutU32(negative, uint32_t(-1));
    Writers::PutMapRecord(negative, MapSound("SOUND_X", "G", "x"));
    ASSERT_TRUE(Writers::WriteWholeFile(MapPath(Writers::kSoundMapFile), negative));
    std::remove(MapPath(Writers::kFontMapFile).c_str());

    platform::LogCapture log;
    Rm().ReadAllMaps();
    // The text is compared as a whole, which also proves that the unknown type, the negative count
    // and the missing font map print nothing.
    EXPECT_EQ(log.Text(), "___________ERROR: magic not read correctly IMAGE_3: \n"
                          "ERROR: no parent Atlas for res IMAGE_LOST: \n");
    EXPECT_EQ(Rm().mImageMap.size(), 3u); // the wrong magic is registered all the same
    EXPECT_EQ(Rm().mImageMap.count("IMAGE_7"), 0u);
    EXPECT_TRUE(Rm().mSoundMap.empty());
    EXPECT_TRUE(Rm().mFontMap.empty());
    auto* lost =
        dynamic_cast<ResourceManager::AtlasImageRes*>(Rm().mAtlasImageMap.at("IMAGE_LOST"));
    ASSERT_NE(lost, nullptr);
    // An entry without an atlas is reported but still registered, so code that uses mParentAtlas
    // has to expect null.
    EXPECT_EQ(lost->mParentAtlas, nullptr);
}

TEST_F(ResourceMapTest, HostileStringsCountsAndTypesStayInsideTheFile)
{
    // A 300-byte id keeps 255 bytes and the fields after it; a zero byte ends a string.
    Writers::MapImage longId = MapImage(std::string(300, 'L'), "G", std::string("ab\0cd", 5));
    // The row count lies behind the strings in the record. Reading 4 back shows that the reader is
    // still aligned after shortening the id from 300 to 255 bytes.
    longId.rows = 4;
    auto rm = ReadBytes(Writers::kImageMapFile, Writers::EncodeImageMap({longId}),
                        &ResourceManager::mImageMap);
    ASSERT_EQ(rm->mImageMap.size(), 1u);
    auto* r = dynamic_cast<ResourceManager::ImageRes*>(rm->mImageMap.begin()->second);
    EXPECT_EQ(r->mId, std::string(255, 'L'));
    EXPECT_EQ(r->mPath, "ab");
    EXPECT_EQ(r->mRows, 4);

    // A count far above the records present, and a list count far above the file: what is
    // whole is kept, the cut record is reported and dropped.
    std::vector<uint8_t> bytes = Writers::EncodeImageMap({MapImage("IMAGE_1", "G", "p")});
    // The first four bytes hold the count, lowest byte first. They become 0x7FFFFFFF, or
    // 2147483647, the largest value that is still positive as a signed number, so the rule for
    // negative counts does not apply.
    bytes[0] = bytes[1] = bytes[2] = 0xFF;
    bytes[3] = 0x7F;
    {
        platform::LogCapture log;
        rm = ReadBytes(Writers::kImageMapFile, bytes, &ResourceManager::mImageMap);
        // The one real record is kept. The attempt to read a second one meets the end of the file
        // and gives both messages.
        EXPECT_EQ(rm->mImageMap.size(), 1u);
        EXPECT_TRUE(log.Contains("magic not read correctly"));
        EXPECT_TRUE(log.Contains("ends inside a record"));
    }
    Writers::MapAtlasImage entry = MapEntry("IMAGE_E", "G", "");
    entry.frameMap = {1, 2, 3};
    bytes = Writers::EncodeAtlasImageMap({entry});
    // The offset is found from the end: back over the magic, the atlas id, three values of four
    // bytes each and then the count itself.
    const size_t listCount = bytes.size() - 4 - 2 - 12 - 4; // magic, atlas id, 3 values, count
    // This sets the highest byte of the count, so 3 becomes 0x40000003, or 1073741827 values, in a
    // file that holds three.
    bytes[listCount + 3] = 0x40;
    {
        platform::LogCapture log;
        rm = ReadBytes(Writers::kAtlasImageMapFile, bytes, &ResourceManager::mAtlasImageMap);
        EXPECT_TRUE(rm->mAtlasImageMap.empty());
        EXPECT_TRUE(log.Contains("magic not read correctly IMAGE_E"));
    }

    // A record of another kind than its file is dropped, so a lookup never sees the wrong record.
    {
        platform::LogCapture log;
        std::vector<uint8_t> sounds;
        // The image comes first on purpose: its whole payload must be consumed although it is
        // dropped, or SOUND_OK behind it could not be read.
        Writers::PutU32(sounds, 2);
        Writers::PutMapRecord(sounds, MapImage("IMAGE_IN_SOUNDS", "G", "p"));
        Writers::PutMapRecord(sounds, MapSound("SOUND_OK", "G", "s"));
        rm = ReadBytes(Writers::kSoundMapFile, sounds, &ResourceManager::mSoundMap);
        ASSERT_EQ(rm->mSoundMap.size(), 1u);
        EXPECT_EQ(rm->mSoundMap.begin()->first, "SOUND_OK");
        EXPECT_TRUE(log.Contains("IMAGE_IN_SOUNDS"));
        // The dropped image named the same group, so a size of 1 shows that it left no pointer
        // behind in the group list.
        EXPECT_EQ(rm->mGroupMap.at("G").size(), 1u);
    }
}

// Every registered record is of its map's kind, every entry's atlas lists it, and every group
// list points at registered records only.
void ExpectConsistent(ResourceManager& rm)
{
    // Each registry is paired with the type number its records must carry. The assertions below
    // are fatal only to this function, so a failure returns to the calling test, which goes on.
    const std::pair<ResourceManager::ResMap*, int> maps[] = {{&rm.mImageMap, 0},
                                                             {&rm.mSoundMap, 1},
                                                             {&rm.mFontMap, 2},
                                                             {&rm.mAtlasMap, 3},
                                                             {&rm.mAtlasImageMap, 4}};
    size_t total = 0;
    for (auto [map, type] : maps) {
        for (auto& [id, res] : *map) {
            ASSERT_EQ(res->mType, type);
            ASSERT_EQ(res->mId, id);
            // Ids are cut to 255 bytes on reading, and this must hold even when a flipped byte has
            // changed a stored length.
            ASSERT_LE(id.size(), 255u);
            if (auto* e = dynamic_cast<ResourceManager::AtlasImageRes*>(res);
                e && e->mParentAtlas) {
                // An entry whose atlas was not found has no list to check and is passed over.
                // Otherwise the count must be exactly 1: 0 would mean that the atlas does not know
                // its entry, 2 that it was added twice.
                ASSERT_EQ(std::count(e->mParentAtlas->mAtlasImages.begin(),
                                     e->mParentAtlas->mAtlasImages.end(), e),
                          1);
            }
        }
        total += map->size();
    }
    // A registered record belongs to one group, so the group sizes must add up to the registry
    // sizes. A record refused after being listed would make this sum too large, and one never
    // listed would make it too small.
    size_t listed = 0;
    for (auto& [group, list] : rm.mGroupMap)
        listed += list.size();
    ASSERT_EQ(listed, total);
}

// Cel counts and frame lists beyond the animation bounds refuse the record with the manager's
// error text before any animation is built from them; the records around it stay.
TEST_F(ResourceMapTest, AnimationCountsOutOfBoundsRefuseTheRecord)
{
    // ReadBytes reads this file before the entries, so it must be on disk first for them to find
    // their atlas.
    ASSERT_TRUE(
        Writers::WriteWholeFile(MapPath(Writers::kAtlasMapFile),
                                Writers::EncodeAtlasMap({MapImage("IMAGE_ATLAS", "G", "atlas")})));
    Writers::MapAtlasImage wide = MapEntry("IMAGE_WIDE", "G", "IMAGE_ATLAS");
    wide.rows = 200000000;
    wide.animType = 2;
    Writers::MapAtlasImage longMap = MapEntry("IMAGE_LONG", "G", "IMAGE_ATLAS");
    longMap.animType = 3;
    // The list is one value longer than the bound, the smallest length that must be refused.
    longMap.frameMap.assign(size_t(Kova::AnimInfo::kMaxFrames) + 1, 0);
    Writers::MapAtlasImage fine = MapEntry("IMAGE_FINE", "G", "IMAGE_ATLAS");
    // This count equals the bound exactly and must be accepted, which fixes the limit as
    // inclusive.
    fine.cols = Kova::AnimInfo::kMaxCels;
    fine.animType = 2;
    auto rm =
        ReadBytes(Writers::kAtlasImageMapFile, Writers::EncodeAtlasImageMap({wide, longMap, fine}),
                  &ResourceManager::mAtlasImageMap);
    ASSERT_EQ(rm->mAtlasImageMap.size(), 1u);
    EXPECT_EQ(rm->mAtlasImageMap.begin()->first, "IMAGE_FINE");
    // Two records are refused, but the text names IMAGE_WIDE, the first: a later error does not
    // replace an earlier one.
    EXPECT_EQ(rm->GetErrorText(), "Animation has too many cels or frames. (IMAGE_WIDE)");
    ExpectConsistent(*rm);

    Writers::MapImage tall = MapImage("IMAGE_TALL", "G", "t");
    // Here the column count is the oversized value, and it is tried on a plain image, so the limit
    // is checked in the image map as well as for atlas entries.
    tall.cols = 200000000;
    rm = ReadBytes(Writers::kImageMapFile, Writers::EncodeImageMap({tall}),
                   &ResourceManager::mImageMap);
    EXPECT_TRUE(rm->mImageMap.empty());
    EXPECT_EQ(rm->GetErrorText(), "Animation has too many cels or frames. (IMAGE_TALL)");
}

TEST_F(ResourceMapTest, DamagedFilesAreReadWithoutACrashAndReported)
{
    Writers::MapImage image = MapImage("IMAGE_A", "G", "a");
    image.variant = "variant";
    Writers::MapFont font = MapFont("FONT_A", "G", "f.txt");
    font.tags = "bold";
    Writers::MapAtlasImage entry = MapEntry("IMAGE_E", "G", "IMAGE_ATLAS");
    entry.perFrameDelay = {1, 2};
    entry.frameMap = {0, 1, 0};
    Writers::MapAtlasImage entry2 = MapEntry("IMAGE_F", "G", "IMAGE_ATLAS");
    struct File {
        const char* name;
        ResourceManager::ResMap ResourceManager::*map;
        std::vector<std::vector<uint8_t>> prefixes; // the file holding the first k records
    };
    auto prefixes = [](auto encode, auto records) {
        // Encoding the first 0, 1, 2 and so on up to all records gives the byte offset at which
        // each record ends. The sizes are comparable with the full file because the count in front
        // has a fixed width.
        std::vector<std::vector<uint8_t>> out;
        for (size_t k = 0; k <= records.size(); ++k)
            out.push_back(encode(decltype(records)(records.begin(), records.begin() + k)));
        return out;
    };
    const File files[] = {
        {Writers::kImageMapFile, &ResourceManager::mImageMap,
         prefixes(Writers::EncodeImageMap,
                  std::vector<Writers::MapImage>{image, MapImage("IMAGE_B", "G", "b")})},
        {Writers::kSoundMapFile, &ResourceManager::mSoundMap,
         prefixes(Writers::EncodeSoundMap,
                  std::vector<Writers::MapSound>{MapSound("SOUND_A", "G", "s"),
                                                 MapSound("SOUND_B", "H", "t")})},
        {Writers::kFontMapFile, &ResourceManager::mFontMap,
         prefixes(Writers::EncodeFontMap,
                  std::vector<Writers::MapFont>{font, MapFont("FONT_B", "G", "g")})},
        {Writers::kAtlasImageMapFile, &ResourceManager::mAtlasImageMap,
         prefixes(Writers::EncodeAtlasImageMap,
                  std::vector<Writers::MapAtlasImage>{entry, entry2})},
    };
    // The atlas map is not damaged itself. It stays whole on disk so that entries which survive
    // the damage can be linked and checked against their atlas.
    ASSERT_TRUE(
        Writers::WriteWholeFile(MapPath(Writers::kAtlasMapFile),
                                Writers::EncodeAtlasMap({MapImage("IMAGE_ATLAS", "G", "atlas")})));

    for (const File& file : files) {
        const std::vector<uint8_t>& whole = file.prefixes.back();
        // The list also contains the file with no records, so it is one longer than the number of
        // records.
        const size_t records = file.prefixes.size() - 1;
        // Cut at every length: the whole records before the cut are kept, the cut is reported.
        for (size_t length = 0; length < whole.size(); ++length) {
            SCOPED_TRACE(std::string(file.name) + " cut at " + std::to_string(length));
            std::vector<uint8_t> cut(whole.begin(), whole.begin() + std::ptrdiff_t(length));
            platform::LogCapture log;
            std::unique_ptr<ResourceManager> rm = ReadBytes(file.name, cut, file.map);
            // This finds the largest k whose encoding fits into the cut. If the files with 0, 1
            // and 2 records took 4, 50 and 90 bytes, a cut at 60 would keep one record and a cut
            // at 49 none.
            size_t whole_records = 0;
            for (size_t k = 1; k <= records; ++k)
                if (file.prefixes[k].size() <= length)
                    whole_records = k;
            EXPECT_EQ(((*rm).*file.map).size(), whole_records);
            // A cut exactly between two records must be reported too, since the count in front
            // still announces all of them. The empty file is left out of this check.
            if (length > 0) {
                EXPECT_TRUE(log.Contains("ends inside a record")) << log.Text();
            }
            ExpectConsistent(*rm);
        }
        // Byte flips, one to four at a time.
        std::mt19937 random(1234);
        // The generator starts from the same seed for each file, so the rounds are repeatable and
        // a failure can be reproduced.
        for (int round = 0; round < 1000; ++round) {
            std::vector<uint8_t> flipped = whole;
            const int flips = 1 + int(random() % 4);
            // The mask lies between 1 and 255 and is never 0, so each flip changes its byte. Two
            // flips may still hit the same byte and cancel out.
            for (int i = 0; i < flips; ++i)
                flipped[random() % flipped.size()] ^= uint8_t(1 + random() % 255);
            platform::LogCapture log;
            std::unique_ptr<ResourceManager> rm = ReadBytes(file.name, flipped, file.map);
            // After random flips the number of surviving records cannot be predicted, so only the
            // relations between registries, groups and atlases are checked.
            ExpectConsistent(*rm);
        }
    }
}

} // namespace
