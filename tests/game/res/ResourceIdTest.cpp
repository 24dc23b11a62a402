// The stored resource ids and the conversions between images and ids, on the generated
// tables; and the rules the build checks on the resource list.
#include "framework/graphics/Image.h"
#include "game/res/ResourceBinding.h"
#include "game/res/Resources.h"
#include "tools/bundle/ResourceList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace {

using Kova::ResBinding::gResourceSlots;
using Kova::ResBinding::Kind;

// Walks the slot table in order and returns the index of the first exact match, since a resource's
// id is its place in the table. The comparison keeps case apart, which the two tombstone names
// need. An unknown name gives -1, an id no test here expects, so a lost name fails the caller's
// check.
int IdOf(const char* name)
{
    for (int id = 0; id < Kova::ResBinding::kNoResource; ++id)
        if (std::strcmp(gResourceSlots[id].name, name) == 0)
            return id;
    return -1;
}

// An entry put in or taken out shifts the ids of those after it, so the samples sit at the edges
// of the kinds: fonts end at 4, images run from 5 to 2286, sounds from 2287 to 2449. A shift
// inside one kind shows at the start of the next.
TEST(ResourceIdTest, NamesHaveTheirStoredIds)
{
    const struct {
        const char* name;
        int id;
    } cases[] = {
        {"FONT_PELLORAZEL12", 0},
        {"FONT_DIDEDORIZAZEV14", 1},
        {"FONT_PICO129", 4},
        {"IMAGE_ACHIEVEMENT_ICON_BEYOND", 5},
        {"IMAGE_ACHIEVEMENT_ICON_ZOMBOLOGIST", 38},
        {"IMAGE_ACHIEVEMENTS", 39},
        {"IMAGE_CACHED_MOWER_0", 118},
        {"IMAGE_CACHED_PLANT_00", 122},
        {"IMAGE_CACHED_ZOMBIE_00", 172},
        {"IMAGE_tombstones", 2227},
        {"IMAGE_TOMBSTONES", 2228},
        {"IMAGE_ZOMBIEBOSS_PARTICLES", 2286},
        {"SOUND_ACHIEVEMENT", 2287},
        {"SOUND_ZOMBIE_FALLING_2", 2448},
        {"SOUND_ZOMBIESPLASH", 2449},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IdOf(c.name), c.id) << c.name;
    EXPECT_EQ(Kova::IMAGE_CACHED_ZOMBIE_00_ID, 172);
    EXPECT_EQ(Kova::RESOURCE_ID_MAX, 2450);
    EXPECT_EQ(Kova::ResBinding::kNoResource, 2450);
    // Index 2450 is one past the last resource, so the table must hold 2451 slots: the closing one
    // has no variable behind it, and loops over the resources stop before it.
    EXPECT_EQ(gResourceSlots[2450].var, nullptr);
    // The two tombstone names differ only in case and are two globals.
    EXPECT_EQ(gResourceSlots[2227].var, &Kova::IMAGE_tombstones);
    EXPECT_EQ(gResourceSlots[2228].var, &Kova::IMAGE_TOMBSTONES);
}

// Within a run, the id of a numbered picture is the first id plus its number. For the plants, i =
// 48 gives the name IMAGE_CACHED_PLANT_48 and the id 122 + 48 = 170.
TEST(ResourceIdTest, NumberedRunsAreConsecutive)
{
    const struct {
        const char* format;
        int first, count, firstId;
    } runs[] = {
        {"IMAGE_CACHED_MOWER_%d", 0, 4, 118},
        {"IMAGE_CACHED_PLANT_%02d", 0, 49, 122},
        {"IMAGE_CACHED_ZOMBIE_%02d", 0, 26, 172},
    };
    for (const auto& run : runs)
        for (int i = 0; i < run.count; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, run.format, run.first + i);
            EXPECT_EQ(IdOf(name), run.firstId + i) << name;
        }
}

TEST(ResourceIdTest, KindsCountAndPrefixes)
{
    // Indexed by the numeric value of the kind, so a new kind needs a larger array and a count of
    // its own below. The five expected counts add up to 5 + 163 + 55 + 21 + 2206 = 2450, the whole
    // table.
    int counts[5] = {};
    std::set<std::string> names;
    for (int id = 0; id < Kova::ResBinding::kNoResource; ++id) {
        const auto& slot = gResourceSlots[id];
        ++counts[static_cast<int>(slot.kind)];
        // The insertion reports false for a name already in the set, which is how a duplicate
        // shows.
        EXPECT_TRUE(names.insert(slot.name).second) << slot.name;
        const std::string prefix = slot.kind == Kind::Font    ? "FONT_"
                                   : slot.kind == Kind::Sound ? "SOUND_"
                                                              : "IMAGE_";
        // A reverse search limited to position 0 can only match at the start, so this asks whether
        // the name begins with the prefix.
        EXPECT_EQ(std::string(slot.name).rfind(prefix, 0), 0u) << slot.name;
        // Fonts first, then images, then sounds.
        EXPECT_EQ(slot.kind == Kind::Font, id < 5) << slot.name;
        // Comparing two truths checks both directions: no sound stands below 2287 and nothing but
        // sounds from there on.
        EXPECT_EQ(slot.kind == Kind::Sound, id >= 2287) << slot.name;
    }
    EXPECT_EQ(counts[static_cast<int>(Kind::Font)], 5);
    EXPECT_EQ(counts[static_cast<int>(Kind::Sound)], 163);
    EXPECT_EQ(counts[static_cast<int>(Kind::Image)], 55);
    EXPECT_EQ(counts[static_cast<int>(Kind::Atlas)], 21);
    EXPECT_EQ(counts[static_cast<int>(Kind::SubImage)], 2206);
}

// Ids come from saved battles and compiled definitions: only image ids give images.
TEST(ResourceIdTest, ImageByIdIsNullOutsideTheImages)
{
    // These globals are shared with the other tests in the program, so their values are kept here
    // and put back at the end.
    Kova::Image* const saved = Kova::IMAGE_BLANK;
    const int savedSound = Kova::SOUND_ZOMBIESPLASH;
    Kova::Font* const savedFont = Kova::FONT_PICO129;
    Kova::Image image;
    Kova::Image* const marker = &image;
    Kova::IMAGE_BLANK = marker;
    // The sound and the font get values that are not zero, so a lookup that wrongly read their
    // slots as images would return something other than null and be caught. The font pointer is
    // really the image's address and must not be used as a font.
    Kova::SOUND_ZOMBIESPLASH = 77;
    Kova::FONT_PICO129 = reinterpret_cast<Kova::Font*>(marker);

    EXPECT_EQ(Kova::GetImageById(Kova::IMAGE_BLANK_ID), marker);
    // Covers ids below the table, the closing slot at 2450, ids beyond it, and two real ids of the
    // wrong kind.
    const int ids[] = {
        -1, -1000000, 2450, 2451, 999999, Kova::FONT_PICO129_ID, Kova::SOUND_ZOMBIESPLASH_ID};
    for (int id : ids)
        EXPECT_EQ(Kova::GetImageById(id), nullptr) << id;

    // The checks above are EXPECTs, which carry on after a failure, so this restoring is reached.
    // Without it IMAGE_BLANK would point at a local image that is gone.
    Kova::IMAGE_BLANK = saved;
    Kova::SOUND_ZOMBIESPLASH = savedSound;
    Kova::FONT_PICO129 = savedFont;
}

// The reverse map is rebuilt after a binding has run; a binding of a name no group holds
// fails at once but marks the map for rebuilding all the same.
TEST(ResourceIdTest, ImageToIdFollowsTheGlobals)
{
    Kova::Image* const saved = Kova::IMAGE_ZOMBIE_SEAWEED;
    Kova::Image images[2];
    Kova::Image* const marker = &images[0];
    Kova::IMAGE_ZOMBIE_SEAWEED = marker;
    EXPECT_FALSE(Kova::ExtractResourcesByName(nullptr, "NoSuchGroup", false));
    // With no resources and no atlases to go through, the binding needs no manager and changes no
    // global; only its effect on the reverse map is wanted.
    Kova::ResBinding::Group empty{"Empty", nullptr, 0, nullptr, 0};
    EXPECT_TRUE(Kova::ResBinding::BindGroup(nullptr, empty, false)); // marks the map stale
    EXPECT_EQ(Kova::GetIdByImage(marker), Kova::IMAGE_ZOMBIE_SEAWEED_ID);
    // An image that no global holds gives RESOURCE_ID_MAX, the same number as kNoResource.
    EXPECT_EQ(Kova::GetIdByImage(&images[1]), Kova::RESOURCE_ID_MAX);

    // Without another binding the map is not rebuilt: a changed global is not seen yet.
    Kova::IMAGE_ZOMBIE_SEAWEED = saved;
    EXPECT_EQ(Kova::GetIdByImage(marker), Kova::IMAGE_ZOMBIE_SEAWEED_ID);
    // This rebuild reads the restored global, so it also drops the local image's address from the
    // map before the image goes.
    EXPECT_TRUE(Kova::ResBinding::BindGroup(nullptr, empty, false));
    EXPECT_EQ(Kova::GetIdByImage(marker), Kova::RESOURCE_ID_MAX);
}

// Group names must match whole and in case: "Loading" is only the beginning of LoadingImages and
// LoadingSounds. The resource manager's own loaded-group check, by contrast, ignores case.
TEST(ResourceIdTest, NamesThatAreNoGroupBindNothing)
{
    // The credits and the challenges ask for groups that bind nothing and so are no groups.
    for (const char* name : {"", "loadingbar", "LOADINGBAR", "LoadingBar ", "Loading",
                             "DelayLoad_Credits", "Challenge"})
        EXPECT_FALSE(Kova::ExtractResourcesByName(nullptr, name, true)) << '"' << name << '"';
    EXPECT_FALSE(Kova::ExtractResourcesByName(nullptr, nullptr, false));
}

// ---------------------------------------------------------------------------------------------
// The rules of the resource list

const char kSmallList[] = "counts font 1 sound 1 image 1 atlas 1 sub 2 groups 2\n"
                          "group A Atl\n"
                          "group B\n"
                          "atlas Atl IMAGE_ATL A\n"
                          "0 FONT_F12 font B 0\n"
                          "1 IMAGE_ATL atlas A 0\n"
                          "2 IMAGE_P image A 1 40x20\n"
                          "3 IMAGE_S2 sub Atl 1\n"
                          "4 IMAGE_S1 sub Atl 0 # a comment\n"
                          "5 SOUND_X sound B 1\n";

TEST(ResourceListTest, ReadsAValidList)
{
    Bundle::ResourceList list;
    std::string error;
    ASSERT_TRUE(Bundle::ParseResourceList(kSmallList, &list, &error)) << error;
    ASSERT_EQ(list.entries.size(), 6u);
    EXPECT_EQ(list.entries[2].width, 40);
    EXPECT_EQ(list.entries[2].height, 20);
    // Members come in the order of their position within the atlas, not of their ids: entry 4 has
    // position 0 and entry 3 position 1. Groups are ordered the same way, and sub-images count for
    // their atlas rather than for its group.
    EXPECT_EQ(list.AtlasMembers("Atl"), (std::vector<int>{4, 3}));
    EXPECT_EQ(list.GroupMembers("A"), (std::vector<int>{1, 2}));
    EXPECT_EQ(list.GroupMembers("B"), (std::vector<int>{0, 5}));
}

// Each case changes one passage of the valid list and expects a refusal whose text contains the
// given words. For example, moving IMAGE_S1 to position 2 while IMAGE_S2 keeps 1 leaves position 0
// empty, hence "leave gaps"; position 1 would be "taken twice".
TEST(ResourceListTest, BrokenRulesAreRefused)
{
    const struct {
        const char* from;
        const char* to;
        const char* message;
    } cases[] = {
        {"4 IMAGE_S1", "5 IMAGE_S1", "out of sequence"},
        {"IMAGE_S1 sub Atl 0", "IMAGE_S2 sub Atl 0", "listed twice"},
        {"5 SOUND_X", "5 IMAGE_X", "lacks the prefix SOUND_"},
        {"sound 1 image", "sound 2 image", "there are 1 of sound"},
        {"groups 2", "groups 3", "there are 2 of groups"},
        {"IMAGE_S1 sub Atl 0", "IMAGE_S1 sub Atl 1", "taken twice"},
        {"IMAGE_S1 sub Atl 0", "IMAGE_S1 sub Atl 2", "leave gaps"},
        {"SOUND_X sound B 1", "SOUND_X sound B 2", "leave gaps"},
        {"SOUND_X sound B", "SOUND_X sound C", "unknown group C"},
        {"IMAGE_S2 sub Atl", "IMAGE_S2 sub A", "unknown atlas A"},
        {"group A Atl", "group A", "unpacked 0 times"},
        {"group B\n", "group B Atl\n", "not one of its atlases"},
        {"atlas Atl IMAGE_ATL A", "atlas Atl IMAGE_P A", "is no atlas entry"},
        {"FONT_F12 font B 0", "FONT_F12 font B 0 8x8", "only images and sub-images"},
        {"40x20", "40x0", "bad size"},
        {"FONT_F12 font", "FONT_F12 typeface", "unknown kind"},
        {"2 IMAGE_P", "2 IMAGE-P", "not a C++ name"},
    };
    for (const auto& c : cases) {
        std::string text = kSmallList;
        // Only the first occurrence is replaced, so a passage must be long enough to hit the
        // intended line. The check after it stops the test when kSmallList no longer holds the
        // passage, as replacing at npos would throw.
        const size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, std::strlen(c.from), c.to);
        Bundle::ResourceList list;
        std::string error;
        EXPECT_FALSE(Bundle::ParseResourceList(text, &list, &error)) << c.to;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.to << ": " << error;
    }
}

TEST(ResourceListTest, TheGamesListKeepsItsRules)
{
    Bundle::ResourceList list;
    std::string error;
    ASSERT_TRUE(Bundle::ReadResourceList(KOVA_SOURCE_DIR "/game/res/resources.txt", &list, &error))
        << error;
    // Must stop the test on a mismatch, because the loop below indexes both tables up to 2449.
    ASSERT_EQ(list.entries.size(), 2450u);
    // The names in the text list and in the generated table must agree id by id, so a table
    // generated from another state of the list fails here.
    for (int id = 0; id < 2450; ++id)
        EXPECT_STREQ(list.entries[id].name.c_str(), gResourceSlots[id].name);
    EXPECT_EQ(list.groups.size(), 31u);
    EXPECT_EQ(list.atlases.size(), 21u);
    EXPECT_EQ(list.AtlasMembers("Gorsewick_1").size(), 1264u);
    // The first and last members in position order pin both ends of the atlas, which the count
    // alone would not.
    EXPECT_EQ(list.entries[list.AtlasMembers("Gorsewick_1").front()].name, "IMAGE_BLANK");
    EXPECT_EQ(list.entries[list.AtlasMembers("Gorsewick_1").back()].name,
              "IMAGE_ZOMBIE_SEAWEED_GLOW");
    EXPECT_EQ(list.GroupMembers("LoadingSounds").size(), 160u);
}

} // namespace
