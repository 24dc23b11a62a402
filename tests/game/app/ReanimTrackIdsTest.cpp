// The game's track ids: one interned pointer per name whatever its case, distinct names distinct.
#include <gtest/gtest.h>

#include <cstring>

#include "game/app/ReanimTrackIds.h"
#include "game/effects/ReanimatorDefinition.h"

namespace {

TEST(ReanimTrackIdsTest, NamesInternToThePointerOfTheirGlobal)
{
    // EXPECT_EQ on these ids compares addresses, not text, so an equal string stored elsewhere
    // would fail; "BG1" and "bg1" must both yield the one pointer held by the global.
    EXPECT_EQ(ReanimatorTrackNameToId("BG1"), ReanimTrackId_BG1);
    EXPECT_EQ(ReanimatorTrackNameToId("bg1"), ReanimTrackId_BG1);
    // EXPECT_STREQ compares characters instead, pinning the stored spelling to lower case even
    // though the global's name has capitals.
    EXPECT_STREQ(ReanimTrackId_BG1, "bg1");
    EXPECT_EQ(ReanimatorTrackNameToId("Zombie_gargantuar_telephonepole"),
              ReanimTrackId_zombie_gargantuar_telephonepole);
    EXPECT_STREQ(ReanimTrackId_zombieswon, "zombieswon");
    EXPECT_EQ(ReanimatorTrackNameToId("anim_RV_1"), ReanimTrackId_anim_rv_1);
    EXPECT_EQ(ReanimatorTrackNameToId(""), ReanimTrackIdEmpty);
}

TEST(ReanimTrackIdsTest, LookAlikeNamesStayDistinct)
{
    // Differing pointers alone would not catch swapped names, so the text is checked as well.
    EXPECT_NE(ReanimTrackId_zombie_disco_outerarm_lower, ReanimTrackId_zombie_disco_outerarm_upper);
    EXPECT_STREQ(ReanimTrackId_zombie_disco_outerarm_lower, "zombie_disco_outerarm_lower");
    EXPECT_NE(ReanimTrackId_rednose_zombie, ReanimTrackId_Zedu_rednose_zombie);
    // The global's name does not spell its track here: the text is "zombie_rednose", with no
    // "zedu" prefix, unlike the next one.
    EXPECT_STREQ(ReanimTrackId_Zedu_rednose_zombie, "zombie_rednose");
    EXPECT_STREQ(ReanimTrackId_Zedu_rednose, "zedu_rednose");
    EXPECT_NE(ReanimTrackId_woodsign5, ReanimTrackId_woodsign4);
    EXPECT_NE(ReanimTrackId_anim_walk2, ReanimTrackId_anim_walk);
}

} // namespace
