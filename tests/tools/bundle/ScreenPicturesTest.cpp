// The screens' pictures that carry words: each word fits its picture at both sizes, the
// pictures a player finds a page by are drawn (not left to the placeholder), and a drawn
// button shows its word in ink across its middle.
#include "tools/bundle/ScreenPictures.h"
#include "tests/support/GeneratedBundle.h"
#include "tools/bundle/PictureText.h"
#include "tools/bundle/ResourceBundle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

TEST(ScreenPicturesTest, EveryWordFitsItsPictureAtBothSizes)
{
    const Bundle::ResourceList list = testsupport::GamesResourceList();
    for (const Bundle::LabelledPicture& pic : Bundle::LabelledPictures()) {
        const Bundle::ResEntry* entry = list.Find(pic.name);
        ASSERT_NE(entry, nullptr) << pic.name;
        if (!*pic.text || std::string(pic.text) == "gnome")
            continue;
        int w = 0, h = 0;
        Bundle::PlaceholderSize(list, *entry, &w, &h);
        for (int factor : {1, 2}) {
            const double pad = 3 * factor;
            EXPECT_TRUE(Bundle::TextFits(pic.text, w * factor - 2 * pad,
                                         h * factor * (1 - pic.textTop) - 2 * pad, factor))
                << pic.name << " \"" << pic.text << "\" at " << factor << "x in " << w << "x" << h;
        }
    }
}

TEST(ScreenPicturesTest, TheMenusButtonsAreDrawnWithTheirWords)
{
    const Bundle::ResourceList list = testsupport::GamesResourceList();
    const struct {
        const char* name;
        const char* text;
    } kButtons[] = {
        {"IMAGE_REANIM_BUTTON_ADVENTURE", "Adventure"},
        {"IMAGE_REANIM_BUTTON_MOREWAYSTOPLAY", "More ways to play"},
        {"IMAGE_REANIM_BUTTON_MINIGAMES", "Mini-games"},
        {"IMAGE_REANIM_BUTTON_QUICKPLAY", "Quick play"},
        {"IMAGE_REANIM_BUTTON_ZEN", "Zen garden"},
        {"IMAGE_SELECTORSCREEN_OPTIONS1", "Options"},
        {"IMAGE_REANIM_BUTTON_BACK", "Back"},
        {"IMAGE_REANIM_BUTTON_DAY", "Day"},
        {"IMAGE_REANIM_BUTTON_NIGHT", "Night"},
        {"IMAGE_REANIM_BUTTON_POOL", "Pool"},
        {"IMAGE_REANIM_BUTTON_FOG", "Fog"},
        {"IMAGE_REANIM_BUTTON_ROOF", "Roof"},
        {"IMAGE_REANIM_BUTTON_BONUSGAMES", "Bonus games"},
        {"IMAGE_SELECTORSCREEN_STORE", "Shop"},
        {"IMAGE_SELECTORSCREEN_ALMANAC", "Almanac"},
    };
    for (const auto& b : kButtons) {
        const Bundle::LabelledPicture* pic = Bundle::FindLabelledPicture(b.name);
        ASSERT_NE(pic, nullptr) << b.name;
        EXPECT_STREQ(pic->text, b.text) << b.name;
        int w = 0, h = 0;
        Bundle::PlaceholderSize(list, *list.Find(b.name), &w, &h);
        // Drawn, the picture's text box holds the light ink of the word.
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(surface);
        const std::string name = b.name;
        EXPECT_TRUE(Bundle::PaintPicture(cr, {name, double(w), double(h), 1})) << b.name;
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        int light = 0;
        for (int y = int(h * pic->textTop); y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint32_t p = reinterpret_cast<const uint32_t*>(data + y * stride)[x];
                if ((p >> 16 & 0xFF) > 0xE0 && (p >> 8 & 0xFF) > 0xC0)
                    ++light;
            }
        EXPECT_GT(light, 4 * std::string(b.text).size()) << b.name;
        cairo_surface_destroy(surface);
    }
}

// The shop's van and its pieces, its icons, the coin bank, the speech bubble and the menu's
// level digits are drawn at the sizes the layouts place them at, not left to the placeholder;
// the night pieces are a see-through shade, and each digit has its own cel.
TEST(ScreenPicturesTest, TheShopsVanIconsAndTheLevelDigitsAreDrawn)
{
    const Bundle::ResourceList list = testsupport::GamesResourceList();
    const struct {
        const char* name;
        int w, h;
        bool shade;
    } kPictures[] = {
        {"IMAGE_STORE_CAR", 344, 190, false},
        {"IMAGE_STORE_CARCLOSED", 344, 190, false},
        {"IMAGE_STORE_HATCHBACKOPEN", 300, 100, false},
        {"IMAGE_STORE_CAR_NIGHT", 344, 190, true},
        {"IMAGE_STORE_CARCLOSED_NIGHT", 344, 190, true},
        {"IMAGE_ICON_POOLCLEANER", 24, 24, false},
        {"IMAGE_ICON_RAKE", 24, 24, false},
        {"IMAGE_ICON_ROOFCLEANER", 24, 24, false},
        {"IMAGE_STORE_PACKETUPGRADE", 24, 24, false},
        {"IMAGE_COINBANK", 130, 30, false},
        {"IMAGE_STORE_SPEECHBUBBLE", 240, 110, false},
        {"IMAGE_SELECTORSCREEN_LEVELNUMBERS", 120, 16, false},
    };
    for (const auto& c : kPictures) {
        const Bundle::ResEntry* entry = list.Find(c.name);
        ASSERT_NE(entry, nullptr) << c.name;
        int w = 0, h = 0;
        Bundle::PlaceholderSize(list, *entry, &w, &h);
        EXPECT_EQ(w, c.w) << c.name;
        EXPECT_EQ(h, c.h) << c.name;
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(surface);
        const std::string name = c.name;
        EXPECT_TRUE(Bundle::PaintScreenPicture(cr, {name, double(w), double(h), 1})) << c.name;
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        int covered = 0, opaque = 0;
        std::vector<int> inkPerCel(10, 0), inkTop(10, h), inkBottom(10, -1), inkLeft(10, w),
            inkRight(10, -1);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint32_t alpha =
                    reinterpret_cast<const uint32_t*>(data + y * stride)[x] >> 24;
                covered += alpha > 0;
                opaque += alpha == 0xFF;
                if (alpha > 0x80) {
                    const int cel = std::min(9, x * 10 / w);
                    ++inkPerCel[cel];
                    inkTop[cel] = std::min(inkTop[cel], y);
                    inkBottom[cel] = std::max(inkBottom[cel], y);
                    inkLeft[cel] = std::min(inkLeft[cel], x - cel * w / 10);
                    inkRight[cel] = std::max(inkRight[cel], x - cel * w / 10);
                }
            }
        EXPECT_GT(covered, w * h / 10) << c.name;
        EXPECT_EQ(opaque == 0, c.shade) << c.name;
        if (name == "IMAGE_SELECTORSCREEN_LEVELNUMBERS") {
            // Each digit stands three quarters of its cel's height, to be read on the adventure button.
            for (int digit = 0; digit < 10; ++digit) {
                EXPECT_GT(inkPerCel[digit], 8) << digit;
                EXPECT_GE(inkBottom[digit] - inkTop[digit] + 1, h * 3 / 4) << digit;
            }
            // Where the menu sets them at 480x320 (the area's digit at 310, 20; the bar over
            // 323 to 327, 28 to 30; the level's digits at 328 and 337, 21), "5-10" reads as
            // one number: the bar about as far from the digit on either side, at their middle.
            for (int area = 1; area <= 6; ++area) {
                const int left = 323 - (310 + inkRight[area] + 1);
                const int right = 328 + inkLeft[1] - 328;
                EXPECT_LE(left, 4) << area;
                EXPECT_LE(std::abs(left - right), 3) << area;
                const double middle = 21 + (inkTop[1] + inkBottom[1]) / 2.0;
                EXPECT_NEAR(middle, 29, 1.5);
                EXPECT_LT(310 + inkRight[area], 323) << "the bar covers the area's digit";
            }
        }
        cairo_surface_destroy(surface);
    }
}

// The adventure, always open, must not wear the grey stone a locked way shows.
TEST(ScreenPicturesTest, TheAdventureButtonIsNotTheLockedGrey)
{
    const Bundle::ResourceList list = testsupport::GamesResourceList();
    for (const char* name :
         {"IMAGE_REANIM_BUTTON_ADVENTURE", "IMAGE_REANIM_BUTTON_ADVENTURE_LIT"}) {
        int w = 0, h = 0;
        Bundle::PlaceholderSize(list, *list.Find(name), &w, &h);
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(surface);
        EXPECT_TRUE(Bundle::PaintScreenPicture(cr, {name, double(w), double(h), 1})) << name;
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        // The face's mean colour above the word (where the level number stands).
        double sum[3] = {0, 0, 0};
        int n = 0;
        const unsigned char* data = cairo_image_surface_get_data(surface);
        for (int y = h / 8; y < h * 0.4; ++y)
            for (int x = w / 8; x < w * 7 / 8; ++x) {
                const uint32_t p = reinterpret_cast<const uint32_t*>(
                    data + y * cairo_image_surface_get_stride(surface))[x];
                if ((p >> 24) != 0xFF)
                    continue;
                for (int i = 0; i < 3; ++i)
                    sum[i] += (p >> (16 - 8 * i) & 0xFF) / 255.0;
                ++n;
            }
        ASSERT_GT(n, 0) << name;
        const double spread =
            std::max({sum[0], sum[1], sum[2]}) / n - std::min({sum[0], sum[1], sum[2]}) / n;
        EXPECT_GT(spread, 0.3) << name << " is near grey";
        cairo_surface_destroy(surface);
    }
}

// During the level intro the seed chooser's start button rests 2 below the chooser's top, and
// the packet grid, drawn after it, begins 28 below: the button must end above the grid.
TEST(ScreenPicturesTest, TheSeedChoosersPlayButtonEndsAboveItsGrid)
{
    constexpr int kButtonTop = 2, kGridTop = 28;
    const Bundle::ResourceList list = testsupport::GamesResourceList();
    for (const char* name :
         {"IMAGE_SEEDCHOOSER_PLAY_BUTTON", "IMAGE_SEEDCHOOSER_PLAY_BUTTON_PRESSED",
          "IMAGE_SEEDCHOOSER_PLAY_BUTTON_DISABLED"}) {
        int w = 0, h = 0;
        Bundle::PlaceholderSize(list, *list.Find(name), &w, &h);
        EXPECT_LE(h, kGridTop - kButtonTop) << name;
    }
}

// A long word on a small button is drawn big: the letters of "Almanac" on the main menu's
// banner stand over a third of its height, at both sizes.
TEST(ScreenPicturesTest, TheAlmanacBannersWordStandsATallLine)
{
    const Bundle::ResourceList list = testsupport::GamesResourceList();
    for (const char* name :
         {"IMAGE_SELECTORSCREEN_ALMANAC", "IMAGE_SELECTORSCREEN_ALMANACHIGHLIGHT"}) {
        int w = 0, h = 0;
        Bundle::PlaceholderSize(list, *list.Find(name), &w, &h);
        for (int factor : {1, 2}) {
            const int pw = w * factor, ph = h * factor;
            cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
            cairo_t* cr = cairo_create(surface);
            EXPECT_TRUE(Bundle::PaintPicture(cr, {name, double(pw), double(ph), factor})) << name;
            cairo_destroy(cr);
            cairo_surface_flush(surface);
            // The rows that hold the word's dark ink.
            int top = ph, bottom = -1;
            const unsigned char* data = cairo_image_surface_get_data(surface);
            for (int y = 0; y < ph; ++y)
                for (int x = 0; x < pw; ++x) {
                    const uint32_t p = reinterpret_cast<const uint32_t*>(
                        data + y * cairo_image_surface_get_stride(surface))[x];
                    if ((p >> 24) == 0xFF && (p >> 16 & 0xFF) < 0x60 && (p >> 8 & 0xFF) < 0x40) {
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
                }
            EXPECT_GE(bottom - top + 1, ph * 0.35) << name << " at " << factor << "x";
            cairo_surface_destroy(surface);
        }
    }
}

TEST(ScreenPicturesTest, TooLongAWordDrawsNothingRatherThanSpillOut)
{
    EXPECT_FALSE(Bundle::TextFits("More ways to play", 30, 10, 1));
    EXPECT_TRUE(Bundle::TextFits("More ways to play", 200, 40, 1));
    // Broken onto two lines where one is too wide.
    EXPECT_TRUE(Bundle::TextFits("Bonus games", 70, 36, 1));
}

} // namespace
