// The placeholder pictures of the named resources: sizes, atlas layout and colours.
#include "tools/bundle/ResourceBundle.h"
#include "tests/support/GeneratedBundle.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// How much of an atlas its pictures cover at the least.
constexpr double kLeastAtlasFill = 0.85;

TEST(ResourceBundleTest, SizesComeFromTheListOrTheGlowsBaseOrTheKind)
{
    const Bundle::ResourceList list = testsupport::GamesResourceList();
    const struct {
        const char* name;
        int width, height;
    } cases[] = {
        {"IMAGE_BACKGROUND1", 747, 320},            // fills the board
        {"IMAGE_SEEDPACKETS", 432, 245},            // the seed bank's packet, 8 x 7 cels
        {"IMAGE_SEEDCHOOSER_BUTTON_GLOW", 100, 40}, // its base's size
        {"IMAGE_REANIM_ZOMBIE_JAW", 24, 24},        // a sub-image the list gives no size
        {"IMAGE_FOG", 768, 96},                     // a puff for each of its 8 cels
    };
    for (const auto& c : cases) {
        int w = 0, h = 0;
        ASSERT_NE(list.Find(c.name), nullptr) << c.name;
        Bundle::PlaceholderSize(list, *list.Find(c.name), &w, &h);
        EXPECT_EQ(w, c.width) << c.name;
        EXPECT_EQ(h, c.height) << c.name;
    }
}

// A picture no painter claims keeps the placeholder: only the listed ones the game never shows
// may (the effects that throw the plain zombie's head and arm draw its animation's pieces).
TEST(ResourceBundleTest, OnlyPicturesTheGameNeverShowsKeepThePlaceholder)
{
    const std::vector<std::string> neverShown = {"IMAGE_ZOMBIEARM", "IMAGE_ZOMBIEHEAD"};
    EXPECT_EQ(Bundle::UnpaintedPictures(testsupport::GamesResourceList()), neverShown);
}

TEST(ResourceBundleTest, SubImagesLieInsideTheirAtlasWithoutOverlap)
{
    const Bundle::ResourceList list = testsupport::GamesResourceList();
    for (const Bundle::ResAtlas& atlas : list.atlases)
        for (int factor : {1, 2}) {
            int w = 0, h = 0;
            const auto rects = Bundle::LayoutAtlas(list, atlas.name, factor, &w, &h);
            ASSERT_EQ(rects.size(), list.AtlasMembers(atlas.name).size());
            EXPECT_LE(w, 1024 * factor) << atlas.name;
            int64_t held = 0;
            for (size_t i = 0; i < rects.size(); ++i) {
                const auto& r = rects[i];
                EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= w && r.y + r.height <= h)
                    << atlas.name << " " << i;
                // A picture holds its gutter too, on every side: two pictures keep two
                // gutters apart, each for its own repeated edge.
                const int g = Bundle::kAtlasGutter * factor;
                held += int64_t(r.width + 2 * g) * (r.height + 2 * g);
                for (size_t j = 0; j < i; ++j) {
                    const auto& p = rects[j];
                    EXPECT_TRUE(r.x >= p.x + p.width + 2 * g || p.x >= r.x + r.width + 2 * g ||
                                r.y >= p.y + p.height + 2 * g || p.y >= r.y + r.height + 2 * g)
                        << atlas.name << " " << i << " within the gutter of " << j;
                }
            }
            // Far larger than what it holds would cost its texture for nothing.
            EXPECT_GE(double(held) / (double(w) * h), kLeastAtlasFill) << atlas.name;
            if (factor == 2) {
                int w1 = 0, h1 = 0;
                const auto small = Bundle::LayoutAtlas(list, atlas.name, 1, &w1, &h1);
                EXPECT_EQ(rects.back().x, small.back().x * 2) << atlas.name;
            }
        }
}

TEST(ResourceBundleTest, NeighboursDifferInColourAndFontsTakeTheirSize)
{
    std::set<uint32_t> colours;
    for (int id = 0; id < 2450; ++id) {
        const uint32_t c = Bundle::PlaceholderColor(id);
        EXPECT_EQ(c >> 24, 0xFFu);
        colours.insert(c);
        if (id > 0) {
            EXPECT_NE(c, Bundle::PlaceholderColor(id - 1));
        }
    }
    EXPECT_EQ(colours.size(), 2450u);
    EXPECT_EQ(Bundle::FontPointSize("FONT_PELLORAZEL12"), 12);
    EXPECT_EQ(Bundle::FontPointSize("FONT_VAVOZAVEVEVADED15"), 15);
    EXPECT_EQ(Bundle::FontPointSize("FONT_PICO129"), 12);
}

} // namespace
