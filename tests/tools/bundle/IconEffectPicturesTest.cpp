// The icons' and effects' pictures: every name in the table is drawn by a painter at both
// layout sizes (a name left to the placeholder fails), and all of them are laid out on a
// contact sheet for a person to look at: build-test/gallery/icons/icons_effects.png.
#include <sys/stat.h>

#include "tests/support/GeneratedBundle.h"
#include "tools/bundle/PictureText.h"
#include "tools/bundle/Pictures.h"
#include "tools/bundle/ResourceBundle.h"
#include "tools/bundle/StringTableKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The names after "IMAGE_": achievement icons, thumbnails, banks, meters, locks, packets,
// notes, tools, goodies, particles, glows, craters, explosions, ice and water, and the main
// menu's and the slot machine's pieces that once were left placeholders.
const char* const kDrawnPictures[] = {
    "ACHIEVEMENT_ICON_BEYOND",
    "ACHIEVEMENT_ICON_BORN_SURVIVOR",
    "ACHIEVEMENT_ICON_CHILLI_FREE",
    "ACHIEVEMENT_ICON_DEFCORN_5",
    "ACHIEVEMENT_ICON_DONT_PEA_IN_POOL",
    "ACHIEVEMENT_ICON_DOZI_MOWER_MAN",
    "ACHIEVEMENT_ICON_ENLIGHTENED",
    "ACHIEVEMENT_ICON_EXPLODONATOR",
    "ACHIEVEMENT_ICON_GOOD_MORNING",
    "ACHIEVEMENT_ICON_GREENFINGERS",
    "ACHIEVEMENT_ICON_GROUNDED",
    "ACHIEVEMENT_ICON_HOME_SECURITY",
    "ACHIEVEMENT_ICON_ICE_AGE",
    "ACHIEVEMENT_ICON_INDUSTRIOUS",
    "ACHIEVEMENT_ICON_LUCKY_SPIN",
    "ACHIEVEMENT_ICON_MEX_WINTER_SPORTS",
    "ACHIEVEMENT_ICON_MORTICULTURALIST",
    "ACHIEVEMENT_ICON_NO_FUNGUS_AMONG_US",
    "ACHIEVEMENT_ICON_PENNY_PINCHER",
    "ACHIEVEMENT_ICON_POOLS_CLOSED",
    "ACHIEVEMENT_ICON_POPCORN_PARTY",
    "ACHIEVEMENT_ICON_PYRO",
    "ACHIEVEMENT_ICON_ROLL_SOME_HEADS",
    "ACHIEVEMENT_ICON_SECOND_OPINION",
    "ACHIEVEMENT_ICON_SHOOTING_STAR",
    "ACHIEVEMENT_ICON_SPUDOW",
    "ACHIEVEMENT_ICON_SQUASHED",
    "ACHIEVEMENT_ICON_SULTAN",
    "ACHIEVEMENT_ICON_SUNNY_DAYS",
    "ACHIEVEMENT_ICON_SURVIVE_IN_DARK",
    "ACHIEVEMENT_ICON_THRIFTY",
    "ACHIEVEMENT_ICON_WALLNUT_ATTACK",
    "ACHIEVEMENT_ICON_WINTER_COMES",
    "ACHIEVEMENT_ICON_ZOMBOLOGIST",
    "ALMANAC_IMITATER",
    "ALMANAC_ZOMBIEWINDOW2",
    "AWARDGLOW",
    "AWARDPICKUPGLOW",
    "AWARDRAYS1",
    "AWARDRAYS2",
    "AWARDRAYS_STAR",
    "BACKGROUND1_OVERLAY",
    "BACKGROUND2_OVERLAY",
    "BACON",
    "BLASTMARK",
    "BOSSEXPLOSION1",
    "BOSSEXPLOSION2",
    "BOSSEXPLOSION3",
    "BRAIN",
    "BUNGEECORD",
    "BUNGEETARGET",
    "BUTTON_MYSTERY",
    "BUTTON_MYSTERY_GLOW",
    "BUTTON_MYSTERY_LIT",
    "CHOCOLATE",
    "COBCANNON_TARGET",
    "COINBANK",
    "CONVEYORBELT_BACKDROP",
    "CONVEYORBELT_BELT",
    "CRATER",
    "CRATER_FADING",
    "CRATER_ROOF_CENTER",
    "CRATER_ROOF_LEFT",
    "CRATER_WATER_DAY",
    "CRATER_WATER_NIGHT",
    "CREDITS_ZOMBIENOTE",
    "DAISY",
    "DIRTBIG",
    "DIRTSMALL",
    "DOOM",
    "DOOMSHROOM_EXPLOSION_BASE",
    "DOOMSHROOM_EXPLOSION_STEM",
    "DOOMSHROOM_EXPLOSION_TOP",
    "DOWNARROW",
    "DUST_PUFFS",
    "EXPLOSIONCLOUD",
    "EXPLOSIONPOWIE",
    "EXPLOSIONSPUDOW",
    "FLAGMETER",
    "FLAGMETERPARTS",
    "FOG",
    "FOSSIL",
    "FROSTCARTSMOKE",
    "GEMS_LEFT",
    "GEMS_RIGHT",
    "GLOW_PARTICLE2",
    "GRAD_LEFT_TO_RIGHT",
    "GRAD_TOP_TO_BOTTOM",
    "ICE",
    "ICETRAIL",
    "ICETRAP",
    "ICETRAP2",
    "ICETRAP_PARTICLES",
    "ICE_CAP",
    "ICE_SPARKLES",
    "ICON_POOLCLEANER",
    "ICON_RAKE",
    "ICON_ROOFCLEANER",
    "IMITATERCLOUDS",
    "IMITATERPUFFS",
    "JUMBLIX_TWIST_OVERLAY",
    "LANTERNSHINE",
    "LOCK",
    "LOCK_BIG",
    "LOCK_OPEN",
    "MELONPULT_PARTICLES",
    "MINDCONTROL",
    "MINIGAME_TROPHY",
    "MINI_BOBSLED",
    "MINI_COLUMN",
    "MINI_FISHGRAVE",
    "MINI_INVIS",
    "MINI_JUMB",
    "MINI_LASTSTAND",
    "MINI_PACK_1",
    "MINI_PACK_2",
    "MINI_POGO",
    "MINI_PORTAL",
    "MINI_RAIN",
    "MINI_SEEING_STARS",
    "MINI_SLOT",
    "MINI_SPEED",
    "MINI_TWIST",
    "MINI_WAR",
    "MINI_ZOMPACKET",
    "MONEYBAG_HI_RES",
    "NIGHT_GRAVE_GRAPHIC",
    "PEA_SHADOWS",
    "PHONOGRAPH",
    "PIPE",
    "PLANTSHADOW2",
    "POOLSPARKLY",
    "POTATOMINEFLASH",
    "POTATOMINE_PARTICLES",
    "POW",
    "PRESENTOPEN",
    "PUFFSHROOM_PUFF2",
    "QUICKPLAY_BACKGROUND1_THUMB",
    "QUICKPLAY_BACKGROUND2_THUMB",
    "QUICKPLAY_BACKGROUND3_THUMB",
    "QUICKPLAY_BACKGROUND4_THUMB",
    "QUICKPLAY_BACKGROUND5_THUMB",
    "QUICKPLAY_BOWLING",
    "QUICKPLAY_LITTLE_TROUBLE",
    "QUICKPLAY_VASES",
    "QUICKPLAY_WACK",
    "QUICKPLAY_ZOMBIEBOSS",
    "RAIN",
    "RAVO_SUNBANK",
    "REANIM_HAMMER_1",
    "REANIM_MONEYBAG",
    "REANIM_SELECTORSCREEN_LEAVES",
    "REANIM_SELECTORSCREEN_MOREGAMES_PLANK",
    "REANIM_SELECTORSCREEN_MOREGAMES_TOP_LEAVES",
    "REANIM_SELECTORSCREEN_MOREGAMES_UPDATED",
    "REANIM_SELECTORSCREEN_QUICKPLAY_TOP_GRASS1",
    "REANIM_SELECTORSCREEN_QUICKPLAY_TOP_GRASS2",
    "REANIM_SLOTMACHINE_BALL",
    "REANIM_SLOTMACHINE_BASE",
    "REANIM_SLOTMACHINE_SHAFT",
    "RIDODAVIVURUR16",
    "RIDODAVIVURUR16OUTLINE",
    "ROCKSMALL",
    "SCARY_POT",
    "SCROLL_INDICATOR",
    "SEEDCHOOSER_IMITATERADDON",
    "SEEDPACKETFLASH",
    "SEEDPACKETGLOW",
    "SEEDPACKET_CRATER",
    "SEEDPACKET_DIAMOND",
    "SEEDPACKET_FISHGRAVE",
    "SEEDPACKET_SHUFFLE",
    "SEEDPACKET_SUN",
    "SEEDPACKET_TROPHY",
    "SELECTED_PACKET",
    "SELECTORSCREEN_ACHIEVEMENTS_HOLE",
    "SELECTORSCREEN_ACHIEVEMENTS_HOLE_CHINA",
    "SELECTORSCREEN_LEVELNUMBERS",
    "SELECTORSCREEN_QUICKPLAY_FRAME",
    "SHOVELBANK",
    "SHOVEL_HI_RES",
    "SLOTMACHINE_OVERLAY",
    "SPOTLIGHT",
    "SPOTLIGHT2",
    "SPROING",
    "STAR40",
    "STAR_PARTICLES",
    "STORE_AQUARIUMGARDENICON",
    "STORE_FIRSTAIDWALLNUTICON",
    "STORE_MUSHROOMGARDENICON",
    "STORE_PACKETUPGRADE",
    "TINY_SHOVEL",
    "TOMBSTONES",
    "TOMBSTONE_MOUNDS",
    "TROPHY_HI_RES",
    "TROPHY_WATERINGCAN",
    "VASE_CHUNKS",
    "WALLNUT_BOWLINGSTRIPE",
    "WATERDROP",
    "WATERPARTICLE",
    "WAVECENTER",
    "WHITEELLIPSE",
    "WHITEPIXEL",
    "WHITEWATER_SHADOW",
    "WORM",
    "ZEN_GARDENGLOVE",
    "ZEN_GOLDTOOLRETICLE",
    "ZEN_MONEYSIGN",
    "ZEN_NEED_ICONS",
    "ZEN_NEXT_GARDEN",
    "ZEN_WHEELBARROW",
    "ZOMBIEBOSS_PARTICLES",
    "ZOMBIEPOGO",
    "ZOMBIE_BOBSLED1",
    "ZOMBIE_BOBSLED2",
    "ZOMBIE_BOBSLED3",
    "ZOMBIE_BOBSLED4",
    "ZOMBIE_BOBSLED_INSIDE",
    "ZOMBIE_BOSS_FIREBALL_ADDITIVEPARTICLE",
    "ZOMBIE_BOSS_FIREBALL_GROUNDPARTICLES",
    "ZOMBIE_BOSS_FIREBALL_PARTICLES",
    "ZOMBIE_BOSS_ICEBALL_GROUNDPARTICLES",
    "ZOMBIE_BOSS_ICEBALL_PARTICLES",
    "ZOMBIE_FINAL_NOTE",
    "ZOMBIE_NOTE",
    "ZOMBIE_NOTE1",
    "ZOMBIE_NOTE2",
    "ZOMBIE_NOTE3",
    "ZOMBIE_NOTE4",
    "ZOMBIE_NOTE_HELP",
    "ZOMBIE_SEAWEED",
    "ZOMBIE_SEAWEED_GLOW",
    "ZOMBIE_WORM",
};

// What one call to Draw leaves behind. The struct has no destructor, so copying it copies only the
// pointer and nothing is released by itself.
struct Drawn {
    // Owned by whoever called Draw; each loop ends by passing it to cairo_surface_destroy.
    cairo_surface_t* surface;
    // PaintPicture's answer. The tests take false to mean that no painter knows the name and the
    // picture is left to the placeholder.
    bool painted;
    int opaque; // pixels with any cover
};

// Paints one named picture on a fresh transparent surface and counts its covered pixels. The width
// and height are in final pixels: callers multiply the layout size by the factor themselves and
// pass the factor along too, so the painter knows which scale it is drawing at.
Drawn Draw(const std::string& name, int w, int h, int factor)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    const bool painted = Bundle::PaintPicture(cr, {name, double(w), double(h), factor});
    cairo_destroy(cr);
    // Cairo asks for a flush before its pixel memory is read directly. Doing it here also covers
    // the later PixelAt calls, since nothing draws on the surface afterwards.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // The stride is in bytes and belongs to cairo, so the row offset is added to the byte pointer
    // before the cast to 32-bit pixels.
    const int stride = cairo_image_surface_get_stride(surface);
    int opaque = 0;
    // An ARGB32 pixel is a native 32-bit word with alpha in its top byte, so the shift finds the
    // alpha whatever the byte order. The comparison adds 1 for a pixel with even the faintest
    // cover.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            opaque += (reinterpret_cast<const uint32_t*>(data + y * stride)[x] >> 24) > 0;
    return {surface, painted, opaque};
}

// Being painted is not enough: a painter that accepts the name but leaves the surface transparent
// fails the second check. Both are tried at each factor, since a painter could go wrong at one
// scale only.
TEST(IconEffectPicturesTest, EveryNameIsDrawnAtBothSizes)
{
    const Bundle::ResourceList list = testsupport::GamesResourceList();
    for (const char* suffix : kDrawnPictures) {
        const std::string name = std::string("IMAGE_") + suffix;
        const Bundle::ResEntry* entry = list.Find(name);
        // This has to stop the test rather than just record a failure, because the entry is
        // dereferenced just below.
        ASSERT_NE(entry, nullptr) << name;
        int w = 0, h = 0;
        // Gives the picture's size in the 480x320 layout; the 2x drawing uses twice that in both
        // directions.
        Bundle::PlaceholderSize(list, *entry, &w, &h);
        for (int factor : {1, 2}) {
            const Drawn d = Draw(name, w * factor, h * factor, factor);
            EXPECT_TRUE(d.painted) << name << " falls back to the placeholder at " << factor << "x";
            EXPECT_GT(d.opaque, 0) << name << " is drawn empty at " << factor << "x";
            cairo_surface_destroy(d.surface);
        }
    }
}

// A picture the game draws by cel: the grid its drawing code indexes and, where the layout
// places by it, the cel's size at 480x320 (0 where any size serves).
struct CelRead {
    // The full name, with "IMAGE_" already in front, unlike the entries of kDrawnPictures.
    const char* name;
    // Cels are numbered row by row from the top left: cel n sits in column n % cols and row n /
    // cols.
    int cols, rows, celWidth, celHeight;
};
// The picture's whole size is the grid times the cel: IMAGE_TOMBSTONES, 5 by 3 cels of 46 x 52,
// must be laid out at 230 x 156. A change to a grid or a cel size in the game has to be made here
// as well.
const CelRead kCelReads[] = {
    {"IMAGE_FLAGMETER", 1, 2, 157, 27},       // fill cut from the second row; bar 143 + 7 + 7
    {"IMAGE_FLAGMETERPARTS", 3, 1, 22, 28},   // head, pole, flag
    {"IMAGE_TOMBSTONES", 5, 3, 46, 52},       // look % 5; special, then look % 2 + 1
    {"IMAGE_TOMBSTONE_MOUNDS", 5, 3, 46, 26}, // shown above 34 pixels of a risen grave
    {"IMAGE_SELECTORSCREEN_LEVELNUMBERS", 10, 1, 12, 16},
    {"IMAGE_ZEN_NEED_ICONS", 3, 1, 30, 30},     // the need less the fertilizer's number
    {"IMAGE_SCARY_POT", 3, 2, 48, 60},          // look; back, front: a vase over its cell
    {"IMAGE_CRATER", 2, 1, 56, 40},             // by day, at night
    {"IMAGE_CRATER_FADING", 2, 1, 56, 40},      // by day, at night
    {"IMAGE_CRATER_ROOF_CENTER", 2, 1, 56, 40}, // fresh, fading
    {"IMAGE_CRATER_ROOF_LEFT", 2, 1, 56, 40},
    {"IMAGE_CRATER_WATER_DAY", 2, 1, 56, 40},
    {"IMAGE_CRATER_WATER_NIGHT", 2, 1, 56, 40},
    {"IMAGE_FOG", 8, 1, 0, 0},         // look % 8
    {"IMAGE_WAVECENTER", 12, 1, 0, 0}, // swung over cels 0 to 11
    {"IMAGE_PEA_SHADOWS", 2, 1, 0, 0}, // by day, at night
    {"IMAGE_ZOMBIEPOGO", 3, 1, 0, 0},  // the magnet's items 10 to 12
};

// Returns the raw premultiplied ARGB word. Nothing checks the coordinates, so callers must keep
// them inside the surface, and the surface must have been flushed, as Draw does.
uint32_t PixelAt(cairo_surface_t* surface, int x, int y)
{
    const unsigned char* data = cairo_image_surface_get_data(surface);
    return reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(surface))[x];
}

// Checks three things in turn: the grid the bundle declares, the layout size where the table fixes
// one, and the pixels themselves, where each cel must hold something and no two cels may be alike.
TEST(IconEffectPicturesTest, PicturesReadByCelHaveTheGameGridAndADifferentPictureInEachCel)
{
    const Bundle::ResourceList list = testsupport::GamesResourceList();
    for (const CelRead& read : kCelReads) {
        const Bundle::CelGrid grid = Bundle::CelGridOf(read.name);
        EXPECT_EQ(grid.cols, read.cols) << read.name;
        EXPECT_EQ(grid.rows, read.rows) << read.name;
        int w = 0, h = 0;
        Bundle::PlaceholderSize(list, *list.Find(read.name), &w, &h);
        // A zero width in the table means the game does not depend on the size, so only the grid
        // and the cels' contents are checked.
        if (read.celWidth) {
            EXPECT_EQ(w, read.cols * read.celWidth) << read.name;
            EXPECT_EQ(h, read.rows * read.celHeight) << read.name;
        }
        for (int factor : {1, 2}) {
            const Drawn d = Draw(read.name, w * factor, h * factor, factor);
            // Whole-number division: where the table leaves the size free and it does not divide
            // evenly, the few pixels left over at the right or bottom belong to no cel and are not
            // looked at.
            const int cw = w * factor / read.cols, ch = h * factor / read.rows;
            const int cels = read.cols * read.rows;
            // Cel a begins at column a % cols and row a / cols. For IMAGE_TOMBSTONES at 1x, cel 7
            // is in column 2 of row 1, so its pixels start at (92, 52).
            for (int a = 0; a < cels; ++a) {
                int covered = 0;
                for (int y = 0; y < ch; ++y)
                    for (int x = 0; x < cw; ++x)
                        covered +=
                            (PixelAt(d.surface, a % read.cols * cw + x, a / read.cols * ch + y) >>
                             24) > 0;
                EXPECT_GT(covered, 0) << read.name << " cel " << a << " is empty";
                // Starting at a + 1 compares each pair once and never a cel with itself; the 15
                // tombstone cels make 105 pairs.
                for (int b = a + 1; b < cels; ++b) {
                    // Both loops stop at the first pixel that differs, so only cels that really
                    // are identical are read to the end. One differing pixel is enough to count as
                    // another picture.
                    bool same = true;
                    for (int y = 0; y < ch && same; ++y)
                        for (int x = 0; x < cw && same; ++x)
                            same =
                                PixelAt(d.surface, a % read.cols * cw + x,
                                        a / read.cols * ch + y) ==
                                PixelAt(d.surface, b % read.cols * cw + x, b / read.cols * ch + y);
                    EXPECT_FALSE(same) << read.name << " cels " << a << " and " << b
                                       << " are the same picture at " << factor << "x";
                }
            }
            cairo_surface_destroy(d.surface);
        }
    }
}

// A vase or a crater must show on the board: each cel's opaque pixels cover most of a board
// cell (80 x 100 battle units, 8/15 of a pixel each at 480x320).
TEST(IconEffectPicturesTest, EveryVaseAndCraterCelCoversMostOfABoardCell)
{
    const Bundle::ResourceList list = testsupport::GamesResourceList();
    for (const char* name :
         {"IMAGE_SCARY_POT", "IMAGE_CRATER", "IMAGE_CRATER_FADING", "IMAGE_CRATER_ROOF_CENTER",
          "IMAGE_CRATER_ROOF_LEFT", "IMAGE_CRATER_WATER_DAY", "IMAGE_CRATER_WATER_NIGHT"}) {
        // The grid is taken from the bundle here and not from kCelReads; the test above is what
        // holds the two together for these names.
        const Bundle::CelGrid grid = Bundle::CelGridOf(name);
        int w = 0, h = 0;
        Bundle::PlaceholderSize(list, *list.Find(name), &w, &h);
        for (int factor : {1, 2}) {
            // A board cell is about 42.7 x 53.3 pixels at 1x, which makes 2275.6 pixels, and four
            // times that at 2x because both sides double.
            const double cell = 80 * 100 * (8.0 / 15) * (8.0 / 15) * factor * factor;
            const Drawn d = Draw(name, w * factor, h * factor, factor);
            const int cw = w * factor / grid.cols, ch = h * factor / grid.rows;
            for (int cel = 0; cel < grid.cols * grid.rows; ++cel) {
                // Only pixels at least half opaque count, so a soft shadow or a faint rim cannot
                // make up the cover. This is stricter than Draw's own count, which takes any alpha
                // above zero.
                int opaque = 0;
                for (int y = 0; y < ch; ++y)
                    for (int x = 0; x < cw; ++x)
                        opaque += (PixelAt(d.surface, cel % grid.cols * cw + x,
                                           cel / grid.cols * ch + y) >>
                                   24) >= 128;
                // The measure is the board cell, not the picture's cel. A crater cel of 56 x 40
                // has 2240 pixels at 1x and needs at least 1138 of them opaque, a little over half
                // its own area.
                EXPECT_GT(opaque / cell, 0.5)
                    << name << " cel " << cel << " at " << factor << "x covers " << opaque
                    << " of a cell's " << cell << " pixels";
            }
            cairo_surface_destroy(d.surface);
        }
    }
}

// A chilled zombie's pieces are drawn as their glow twins multiplied by a deep blue: the face
// and the outline must still stand apart from the skin, not sink into one flat blue.
TEST(IconEffectPicturesTest, AChilledZombieKeepsItsDarkAndLightApart)
{
    const Bundle::ResourceList list = testsupport::GamesResourceList();
    for (const char* name : {"IMAGE_REANIM_ZOMBIE_HEAD", "IMAGE_REANIM_ZOMBIE_BODY"}) {
        int w = 0, h = 0;
        // The size is looked up under the plain piece's name and the twin is then drawn at that
        // size, so the two are expected to share their layout.
        Bundle::PlaceholderSize(list, *list.Find(name), &w, &h);
        const Drawn twin = Draw(std::string(name) + "_GLOW", w, h, 1);
        ASSERT_TRUE(twin.painted) << name;
        // Under (75, 75, 255) the blue carries what can be told apart.
        std::vector<int> blue;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Multiplying by (75, 75, 255) leaves the blue as it was and cuts red and green to
                // under a third, so the twin's own blue can be measured without doing the
                // multiplication.
                const uint32_t t = PixelAt(twin.surface, x, y);
                // Edge pixels are left out because their colors are premultiplied: a half covered
                // light pixel would show a low blue and pass for a dark one.
                if ((t >> 24) == 0xFF)
                    blue.push_back(int(t & 0xFF));
            }
        // Enough pixels for the two picks below to mean something, and it keeps their indexes
        // within the vector: 51 values give places 2 and 48.
        ASSERT_GT(blue.size(), 50u) << name;
        std::sort(blue.begin(), blue.end());
        // The values a twentieth in from each end of the sorted list, places 50 and 950 out of
        // 1000, so that a few stray pixels cannot provide the contrast by themselves.
        const int dark = blue[blue.size() / 20], bright = blue[blue.size() * 19 / 20];
        EXPECT_GT(bright - dark, 140) << name << ": from " << dark << " to " << bright;
        cairo_surface_destroy(twin.surface);
    }
}

// The game lays a packet's cost tab over its lower right, from (29, 18) of a 54 x 35 cel, and
// writes the cost there: no plant reaches under it, where the cost would hide its lower half.
TEST(IconEffectPicturesTest, APacketsPlantStaysClearOfItsCost)
{
    // Cels 0 to 48 are checked for a plant. Cel 55 serves as the blank packet they are compared
    // with, so the grid must have at least 56 cels, as PixelAt would not notice a read beyond it.
    constexpr int kPlantCels = 49, kEmptyCel = 55;
    const Bundle::ResourceList list = testsupport::GamesResourceList();
    int w = 0, h = 0;
    Bundle::PlaceholderSize(list, *list.Find("IMAGE_SEEDPACKETS"), &w, &h);
    const Bundle::CelGrid grid = Bundle::CelGridOf("IMAGE_SEEDPACKETS");
    for (int factor : {1, 2}) {
        const Drawn d = Draw("IMAGE_SEEDPACKETS", w * factor, h * factor, factor);
        const int cw = w * factor / grid.cols, ch = h * factor / grid.rows;
        // Takes coordinates within a cel, already multiplied by the factor, and turns them into
        // the sheet's. It refers to this round's surface and cel size, so it must not be used
        // after the surface is destroyed.
        auto pixel = [&](int cel, int x, int y) {
            return PixelAt(d.surface, cel % grid.cols * cw + x, cel / grid.cols * ch + y);
        };
        for (int cel = 0; cel < kPlantCels; ++cel) {
            int plant = 0, underTab = 0;
            for (int y = 0; y < ch; ++y)
                for (int x = 0; x < cw; ++x) {
                    // Whatever a packet shares with the empty one cancels out, and what remains is
                    // the plant. Alpha would not do, since the packet's own face is drawn too.
                    const bool differs = pixel(cel, x, y) != pixel(kEmptyCel, x, y);
                    plant += differs;
                    // The tab reaches from its corner to the cel's right and bottom edges; at 2x
                    // the corner lies at (58, 36).
                    underTab += differs && x >= 29 * factor && y >= 18 * factor;
                }
            // Without this a packet with no plant on it would pass the next check, having nothing
            // under the tab. The least allowed grows with the area, 40 pixels at 1x and 160 at 2x.
            EXPECT_GT(plant, 40 * factor * factor) << "cel " << cel << " shows no plant";
            EXPECT_EQ(underTab, 0) << "cel " << cel << " at " << factor << "x";
        }
        cairo_surface_destroy(d.surface);
    }
}

// The almanac's gallery (and a zombie packet, squeezed) draws a cached zombie unscaled from its
// type's place in a 54 x 54 window at (6, 7): the zombie stands whole in the window's middle.
TEST(IconEffectPicturesTest, ACachedZombieStandsInTheMiddleOfItsAlmanacWindow)
{
    const struct {
        const char* name;
        int x, y; // the type's place
    } kPlaces[] = {
        {"IMAGE_CACHED_ZOMBIE_00", 20, 11}, // the plain zombie
        {"IMAGE_CACHED_ZOMBIE_03", 3, 13},  // with his pole
        {"IMAGE_CACHED_ZOMBIE_12", 1, 11},  // the ice machine
        {"IMAGE_CACHED_ZOMBIE_23", 18, 10}, // the gargantuar
        {"IMAGE_CACHED_ZOMBIE_24", 23, 27}, // the imp
    };
    // The window covers 6 to 60 across and 7 to 61 down, in layout units.
    constexpr int kLeft = 6, kTop = 7, kSide = 54;
    const Bundle::ResourceList list = testsupport::GamesResourceList();
    for (const auto& place : kPlaces) {
        int w = 0, h = 0;
        Bundle::PlaceholderSize(list, *list.Find(place.name), &w, &h);
        for (int factor : {1, 2}) {
            const Drawn d = Draw(place.name, w * factor, h * factor, factor);
            // The box around the zombie starts inside out, so the first solid pixel sets all four
            // sides. Right and bottom lie one past the last such pixel, which makes right - left
            // the true width.
            int left = w * factor, right = -1, top = h * factor, bottom = -1;
            for (int y = 0; y < h * factor; ++y)
                for (int x = 0; x < w * factor; ++x)
                    if ((PixelAt(d.surface, x, y) >> 24) >= 128) {
                        left = std::min(left, x);
                        right = std::max(right, x + 1);
                        top = std::min(top, y);
                        bottom = std::max(bottom, y + 1);
                    }
            // If no pixel was solid enough, right is still -1 and the box would give meaningless
            // edges, so the test stops here.
            ASSERT_GE(right, 0) << place.name;
            // In the window's units.
            const double l = double(left) / factor + place.x, r = double(right) / factor + place.x;
            const double t = double(top) / factor + place.y, b = double(bottom) / factor + place.y;
            const std::string at = std::string(place.name) + " at " + std::to_string(factor) + "x";
            EXPECT_GE(l, kLeft) << at;
            EXPECT_LE(r, kLeft + kSide) << at;
            EXPECT_GE(t, kTop) << at;
            EXPECT_LE(b, kTop + kSide) << at;
            // The middle must lie between 30 and 36. Only the width is centered; up and down, the
            // zombie is held to the floor instead.
            EXPECT_NEAR((l + r) / 2, kLeft + kSide / 2.0, 3) << at;
            // Together with the check above it, this puts the feet between 53 and 61.
            EXPECT_GE(b, kTop + kSide - 8) << at << " floats above the window's floor";
            cairo_surface_destroy(d.surface);
        }
    }
}

// An achievement that asks to win without some plants crosses them out with the red no-ring,
// and one that asks for them does not: the icon must not say the opposite of its text.
TEST(IconEffectPicturesTest, AnAchievementIconCrossesOutWhatItsDescriptionLeavesOut)
{
    const std::string prefix = "ACHIEVEMENT_", suffix = "_DESCRIPTION";
    int descriptions = 0;
    // The string table drives the test, so a new achievement's description is picked up without a
    // list here; its icon must then follow the naming below or be added to the exceptions.
    for (const auto& [key, text] : Bundle::StringTableKeys()) {
        // The length is tested before the ending, so the subtraction for the suffix cannot wrap
        // below zero, and at least one character is left between prefix and suffix to name the
        // icon.
        if (key.rfind(prefix, 0) != 0 || key.size() <= prefix.size() + suffix.size() ||
            key.compare(key.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        ++descriptions;
        // Cuts both ends off: "ACHIEVEMENT_WALL_NUT_ATTACK_DESCRIPTION" has 39 characters, 12 at
        // each end are dropped, and the 15 left are "WALL_NUT_ATTACK", which is then mapped to its
        // icon's name.
        std::string icon = key.substr(prefix.size(), key.size() - prefix.size() - suffix.size());
        // The two icons not named after their achievements.
        if (icon == "JUDGEMENT_NIGHT")
            icon = "PYRO";
        else if (icon == "WALL_NUT_ATTACK")
            icon = "WALLNUT_ATTACK";
        icon = "IMAGE_ACHIEVEMENT_ICON_" + icon;
        // The spaces on both sides keep "no" from being found inside longer words such as "not" or
        // "snow". A new description that leaves something out in other words needs its wording
        // added here.
        const bool leavesOut =
            text.find(" without ") != std::string::npos || text.find(" no ") != std::string::npos;
        for (int factor : {1, 2}) {
            const int side = Bundle::kAchievementIconSize * factor;
            const Drawn d = Draw(icon, side, side, factor);
            ASSERT_TRUE(d.painted) << icon;
            // Red all round the circle the ring is drawn on.
            const double c = side / 2.0, r = (side / 2.0 - 0.5 * factor) * 0.72;
            int red = 0;
            constexpr int kSamples = 48;
            // One sample every 7.5 degrees. The radius is less than half the side, so each lies
            // within the icon.
            for (int i = 0; i < kSamples; ++i) {
                const double a = 2 * M_PI * i / kSamples;
                const uint32_t p =
                    PixelAt(d.surface, int(c + r * std::cos(a)), int(c + r * std::sin(a)));
                // Strong red with little green and blue. The channels are premultiplied, so a
                // thin, half transparent red does not count.
                red += ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) < 60 && (p & 0xFF) < 60;
            }
            // At least 37 of the 48 samples must be red to count as a ring, which allows for some
            // being covered or blended. Comparing with leavesOut tests both ways: a missing ring
            // fails, and so does a ring the text does not call for.
            EXPECT_EQ(red > kSamples * 3 / 4, leavesOut)
                << icon << " at " << factor << "x for \"" << text << "\": " << red << " of "
                << kSamples << " red";
            cairo_surface_destroy(d.surface);
        }
    }
    // Guards against the loop finding too little: if the keys were renamed and none matched, no
    // icon would be checked and the test would still pass. The number changes with the
    // achievements.
    EXPECT_EQ(descriptions, 31);
}

// Judges nothing about the pictures themselves; its only check is that the PNG could be written.
TEST(IconEffectPicturesTest, ContactSheetForAPersonToLookAt)
{
    const Bundle::ResourceList list = testsupport::GamesResourceList();
    // Each cell is 120 pixels square: 96 in height for the picture and the rest, less a small gap,
    // for its name.
    constexpr int kCell = 120, kPicture = 96, kColumns = 16;
    const int count = int(std::size(kDrawnPictures));
    // Rounds up so that a last, partly filled row still gets its space: 17 names would take two
    // rows, 16 just one.
    const int rows = (count + kColumns - 1) / kColumns;
    cairo_surface_t* sheet =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kCell * kColumns, kCell * rows);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.35, 0.4, 0.35);
    cairo_paint(cr);
    for (int i = 0; i < count; ++i) {
        const std::string name = std::string("IMAGE_") + kDrawnPictures[i];
        int w = 0, h = 0;
        Bundle::PlaceholderSize(list, *list.Find(name), &w, &h);
        const Drawn d = Draw(name, w * 2, h * 2, 2);
        const double x = i % kColumns * kCell, y = i / kColumns * kCell;
        // Shrinks what is too large and never enlarges: a picture of 200 x 50 pixels gets 0.48 and
        // becomes 96 x 24, while a tiny one keeps its size. One scale for both directions keeps
        // the proportions.
        const double s = std::fmin(1.0, double(kPicture) / std::fmax(w * 2, h * 2));
        // The translation and the scale below add to what is already set, so without the matching
        // restore each picture would shift and shrink the ones after it, and its own label.
        cairo_save(cr);
        cairo_rectangle(cr, x + 2, y + 2, kCell - 4, kPicture);
        cairo_set_source_rgb(cr, 0.55, 0.6, 0.55);
        cairo_fill(cr);
        // Centers the scaled picture in its box: at 96 x 24 it begins 12 pixels in and 38 down
        // from the cell's corner. The move comes before the scale so that it is measured in sheet
        // pixels.
        cairo_translate(cr, x + (kCell - w * 2 * s) / 2, y + 2 + (kPicture - h * 2 * s) / 2);
        cairo_scale(cr, s, s);
        cairo_set_source_surface(cr, d.surface, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        // Drawn after the restore, in sheet coordinates, into the strip of 120 x 22 pixels left
        // under the picture.
        Bundle::DrawFittedText(cr, kDrawnPictures[i], x, y + kPicture + 2, kCell,
                               kCell - kPicture - 2, 9, 1, {1, 1, 1}, {0, 0, 0});
        cairo_surface_destroy(d.surface);
    }
    cairo_destroy(cr);
    const std::string dir = std::string(KOVA_TEST_BINARY_DIR) + "/gallery";
    // mkdir makes one level at a time, so the parent comes first. The results are ignored because
    // the folders may be there from an earlier run; if one really cannot be made, writing the PNG
    // fails and is reported.
    mkdir(dir.c_str(), 0755);
    mkdir((dir + "/icons").c_str(), 0755);
    const std::string path = dir + "/icons/icons_effects.png";
    EXPECT_EQ(cairo_surface_write_to_png(sheet, path.c_str()), CAIRO_STATUS_SUCCESS) << path;
    cairo_surface_destroy(sheet);
}

} // namespace
