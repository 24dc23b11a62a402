// The almanac's string-table keys: every plant's and zombie's name and description, and each
// plant's tooltip, named after the name columns of the plant and zombie tables.
#include "tools/bundle/AlmanacStringKeys.h"

#include <cctype>

namespace Bundle {

namespace {

const char* const kPlantNames[] = {
    "PEASHOOTER",  "SUNFLOWER",      "CHERRY_BOMB",   "WALL_NUT",       "POTATO_MINE",
    "SNOW_PEA",    "CHOMPER",        "REPEATER",      "PUFF_SHROOM",    "SUN_SHROOM",
    "FUME_SHROOM", "GRAVE_BUSTER",   "HYPNO_SHROOM",  "SCAREDY_SHROOM", "ICE_SHROOM",
    "DOOM_SHROOM", "LILY_PAD",       "SQUASH",        "THREEPEATER",    "TANGLE_KELP",
    "JALAPENO",    "SPIKEWEED",      "TORCHWOOD",     "TALL_NUT",       "SEA_SHROOM",
    "PLANTERN",    "CACTUS",         "BLOVER",        "SPLIT_PEA",      "STARFRUIT",
    "PUMPKIN",     "MAGNET_SHROOM",  "CABBAGE_PULT",  "FLOWER_POT",     "KERNEL_PULT",
    "COFFEE_BEAN", "GARLIC",         "UMBRELLA_LEAF", "MARIGOLD",       "MELON_PULT",
    "GATLING_PEA", "TWIN_SUNFLOWER", "GLOOM_SHROOM",  "CATTAIL",        "WINTER_MELON",
    "GOLD_MAGNET", "SPIKEROCK",      "COB_CANNON",    "IMITATER",
};

const char* const kZombieNames[] = {
    "ZOMBIE",
    "FLAG_ZOMBIE",
    "CONEHEAD_ZOMBIE",
    "POLE_VAULTING_ZOMBIE",
    "BUCKETHEAD_ZOMBIE",
    "NEWSPAPER_ZOMBIE",
    "SCREEN_DOOR_ZOMBIE",
    "FOOTBALL_ZOMBIE",
    "DANCING_ZOMBIE",
    "BACKUP_DANCER",
    "DUCKY_TUBE_ZOMBIE",
    "SNORKEL_ZOMBIE",
    "FROSTCART",
    "ZOMBIE_BOBSLED_TEAM",
    "DOLPHIN_RIDER_ZOMBIE",
    "JACK_IN_THE_BOX_ZOMBIE",
    "BALLOON_ZOMBIE",
    "DIGGER_ZOMBIE",
    "POGO_ZOMBIE",
    "ZOMBIE_YETI",
    "BUNGEE_ZOMBIE",
    "LADDER_ZOMBIE",
    "CATAPULT_ZOMBIE",
    "GARGANTUAR",
    "IMP",
    "BOSS",
};

// "CONEHEAD_ZOMBIE" reads "Conehead zombie".
std::string Readable(const std::string& key)
{
    std::string text = key;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '_')
            text[i] = ' ';
        else if (i > 0)
            text[i] = char(std::tolower(static_cast<unsigned char>(text[i])));
    }
    return text;
}

void AddEntity(std::vector<std::pair<std::string, std::string>>& keys, const std::string& name,
               const std::string& description)
{
    keys.emplace_back(name, Readable(name));
    keys.emplace_back(name + "_DESCRIPTION", description);
}

} // namespace

std::vector<std::pair<std::string, std::string>> AlmanacStringTableKeys()
{
    std::vector<std::pair<std::string, std::string>> keys;
    for (const char* name : kPlantNames) {
        AddEntity(keys, name, "{FLAVOR}" + Readable(name) + " description");
        // The short line under a new plant's name on the award screen.
        keys.emplace_back(std::string(name) + "_TOOLTIP", Readable(name) + " tooltip");
    }
    for (const char* name : kZombieNames)
        AddEntity(keys, name,
                  "{KEYWORD}" + Readable(name) + "{NORMAL} description{METAL} metal{NORMAL}");
    return keys;
}

} // namespace Bundle
