// The lids a plant's blinks lay over its own eyes, and the plants that have them.
#pragma once

#include <string>
#include <vector>

#include "tools/bundle/FigureLayers.h"

namespace Bundle::FigureParts {

// The plants whose blinks lay lids over their own eyes: the blink animation (a second one of
// the file, attached at the face) shows nothing but the lids, half shut and shut, as its time
// goes. The lily pad's first blink picture is its bud: its lids only shut. The spikeweed and
// the imitater have no eyes to shut.
struct Lids {
    const char* file;
    const char* half;
    const char* shut;
};

const Lids kLids[] = {
    {"peashootersingle", "PEASHOOTER_BLINK1", "PEASHOOTER_BLINK2"},
    {"snowpea", "SNOWPEA_BLINK1", "SNOWPEA_BLINK2"},
    {"gatlingpea", "GATLINGPEA_BLINK1", "GATLINGPEA_BLINK2"},
    {"sunflower", "SUNFLOWER_BLINK1", "SUNFLOWER_BLINK2"},
    {"marigold", "MARIGOLD_BLINK1", "MARIGOLD_BLINK2"},
    {"wallnut", "WALLNUT_BLINK1", "WALLNUT_BLINK2"},
    {"tallnut", "TALLNUT_BLINK1", "TALLNUT_BLINK2"},
    {"garlic", "GARLIC_BLINK1", "GARLIC_BLINK2"},
    {"lilypad", "", "LILYPAD_BLINK2"},
    {"potatomine", "POTATOMINE_BLINK1", "POTATOMINE_BLINK2"},
    {"puffshroom", "PUFFSHROOM_BLINK1", "PUFFSHROOM_BLINK2"},
    {"seashroom", "SEASHROOM_BLINK1", "SEASHROOM_BLINK2"},
    {"fumeshroom", "FUMESHROOM_BLINK1", "FUMESHROOM_BLINK2"},
    {"gloomshroom", "GLOOMSHROOM_BLINK1", "GLOOMSHROOM_BLINK2"},
    {"sunshroom", "SUNSHROOM_BLINK1", "SUNSHROOM_BLINK2"},
    {"iceshroom", "ICESHROOM_BLINK1", "ICESHROOM_BLINK2"},
    {"magnetshroom", "MAGNETSHROOM_EYEBLINK3", "MAGNETSHROOM_EYEBLINK4"},
    {"goldmagnet", "GOLDMAGNET_BLINK1", "GOLDMAGNET_BLINK2"},
    {"cabbagepult", "CABBAGEPULT_BLINK1", "CABBAGEPULT_BLINK2"},
    {"cornpult", "CORNPULT_BLINK1", "CORNPULT_BLINK2"},
    {"melonpult", "MELONPULT_BLINK1", "MELONPULT_BLINK2"},
    {"wintermelon", "WINTERMELON_BLINK1", "WINTERMELON_BLINK2"},
    {"cattail", "CATTAIL_BLINK1", "CATTAIL_BLINK2"},
    {"cactus", "CACTUS_BLINK1", "CACTUS_BLINK2"},
    {"cobcannon", "COBCANNON_BLINK1", "COBCANNON_BLINK2"},
    {"umbrellaleaf", "UMBRELLALEAF_BLINK1", "UMBRELLALEAF_BLINK2"},
    {"tanglekelp", "TANGLEKELP_BLINK1", "TANGLEKELP_BLINK2"},
};

// The plant keeps its pose under its blinks, whose lids are laid over its eyes.
void HideInBlinks(FigureFile& f, const std::string& file);
void AddLids(FigureFile& f, const Lids& lids);

} // namespace Bundle::FigureParts
