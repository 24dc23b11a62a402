// The almanac's string-table keys: every plant's and zombie's name and description, and each
// plant's tooltip, named after the name columns of the plant and zombie tables.
#include "tools/bundle/AlmanacStringKeys.h"

namespace Bundle {

namespace {

// Each plant's almanac name, description and the short line under a new plant's name on the
// award screen.
struct PlantText {
    // Serves as the whole key for the name and as the stem of the others: PEASHOOTER also yields
    // PEASHOOTER_DESCRIPTION and PEASHOOTER_TOOLTIP. A changed spelling therefore changes all
    // three keys at once.
    const char* key;
    const char* name;
    const char* description;
    // Stored under the key with _TOOLTIP added. Zombies have no such field, so they yield one pair
    // fewer than plants.
    const char* tooltip;
};

// The table's length is taken from its rows, so a new plant needs only a new row. Every field must
// be a real string, as each is turned into a std::string without a null check. Nothing looks for
// repeated keys either: a second row with the same key would put both sets of pairs into the
// result.
const PlantText kPlants[] = {
    {"PEASHOOTER", "Peashooter", "Shoots peas at zombies in its row.", "Shoots peas"},
    {"SUNFLOWER", "Sunflower", "Makes extra sun for planting.", "Makes sun"},
    {"CHERRY_BOMB", "Cherry bomb", "Blows up all zombies close by.", "Blows up nearby zombies"},
    {"WALL_NUT", "Wall-nut", "A tough nut that blocks zombies.", "Blocks zombies"},
    {"POTATO_MINE", "Potato mine", "Arms itself, then blows up the first zombie.",
     "Blows up on contact"},
    {"SNOW_PEA", "Snow pea", "Shoots frozen peas that slow zombies.", "Slows zombies"},
    {"CHOMPER", "Chomper", "Swallows a zombie whole, then chews.", "Eats a zombie"},
    {"REPEATER", "Repeater", "Shoots two peas at a time.", "Shoots two peas"},
    {"PUFF_SHROOM", "Puff-shroom", "Free. Shoots short puffs. Sleeps by day.", "Short-range shots"},
    {"SUN_SHROOM", "Sun-shroom", "Makes a little sun, more as it grows. Sleeps by day.",
     "Makes sun at night"},
    {"FUME_SHROOM", "Fume-shroom", "Its fumes go through screen doors. Sleeps by day.",
     "Fumes hit a few"},
    {"GRAVE_BUSTER", "Grave buster", "Plant it on a grave to remove the grave.", "Removes graves"},
    {"HYPNO_SHROOM", "Hypno-shroom", "A zombie that eats it turns and fights for you.",
     "Turns a zombie"},
    {"SCAREDY_SHROOM", "Scaredy-shroom", "Shoots from far, hides when zombies come close.",
     "Long-range shots"},
    {"ICE_SHROOM", "Ice-shroom", "Freezes every zombie on the screen.", "Freezes all zombies"},
    {"DOOM_SHROOM", "Doom-shroom", "A huge blast that leaves a crater.", "Huge blast"},
    {"LILY_PAD", "Lily pad", "Lets you plant other plants on water.", "Holds plants on water"},
    {"SQUASH", "Squash", "Squashes the first zombie that comes near.", "Squashes zombies"},
    {"THREEPEATER", "Threepeater", "Shoots peas in three rows.", "Shoots three rows"},
    {"TANGLE_KELP", "Tangle kelp", "Drags a zombie under the water.", "Drags zombies down"},
    {"JALAPENO", "Jalapeno", "Burns every zombie in its row.", "Burns a row"},
    {"SPIKEWEED", "Spikeweed", "Hurts zombies that walk over it.", "Hurts walkers"},
    {"TORCHWOOD", "Torchwood", "Peas that pass through it catch fire.", "Lights peas"},
    {"TALL_NUT", "Tall-nut", "A tall wall that zombies cannot vault.", "Tall wall"},
    {"SEA_SHROOM", "Sea-shroom", "A water plant with short shots.", "Water shooter"},
    {"PLANTERN", "Plantern", "Lights up the fog around it.", "Clears fog"},
    {"CACTUS", "Cactus", "Shoots spikes that pop balloons.", "Pops balloons"},
    {"BLOVER", "Blover", "Blows away fog and flying zombies.", "Blows away fog"},
    {"SPLIT_PEA", "Split pea", "Shoots forward and backward.", "Shoots both ways"},
    {"STARFRUIT", "Starfruit", "Shoots stars in five ways.", "Shoots five ways"},
    {"PUMPKIN", "Pumpkin", "A shell that shields the plant inside.", "Shields a plant"},
    {"MAGNET_SHROOM", "Magnet-shroom", "Pulls metal off zombies.", "Takes metal"},
    {"CABBAGE_PULT", "Cabbage-pult", "Throws cabbages over walls.", "Throws cabbages"},
    {"FLOWER_POT", "Flower pot", "Lets you plant on the roof.", "Plant on roofs"},
    {"KERNEL_PULT", "Kernel-pult", "Throws corn and sticky butter.", "Throws corn"},
    {"COFFEE_BEAN", "Coffee bean", "Wakes up a sleeping mushroom.", "Wakes mushrooms"},
    {"GARLIC", "Garlic", "Sends zombies into another row.", "Moves zombies"},
    {"UMBRELLA_LEAF", "Umbrella leaf", "Shields plants from things thrown at them.",
     "Blocks throws"},
    {"MARIGOLD", "Marigold", "Makes silver and gold coins.", "Makes coins"},
    {"MELON_PULT", "Melon-pult", "Throws heavy melons.", "Throws melons"},
    {"GATLING_PEA", "Gatling pea", "Shoots four peas at a time. Plant on a repeater.",
     "Shoots four peas"},
    {"TWIN_SUNFLOWER", "Twin sunflower", "Makes twice the sun. Plant on a sunflower.",
     "Double sun"},
    {"GLOOM_SHROOM", "Gloom-shroom", "Fumes all around it. Plant on a fume-shroom.",
     "Fumes all round"},
    {"CATTAIL", "Cattail", "Shoots spikes at any zombie. Plant on a lily pad.", "Hits anywhere"},
    {"WINTER_MELON", "Winter melon", "Frozen melons that slow zombies. Plant on a melon-pult.",
     "Frozen melons"},
    {"GOLD_MAGNET", "Gold magnet", "Pulls in coins. Plant on a magnet-shroom.", "Collects coins"},
    {"SPIKEROCK", "Spikerock", "Tough spikes that pop tyres. Plant on a spikeweed.",
     "Tough spikes"},
    {"COB_CANNON", "Cob cannon", "Fires a huge cob anywhere you tap. Two kernel-pults.",
     "Fires cobs"},
    {"IMITATER", "Imitater", "Copies another plant.", "Copies a plant"},
};

// Each zombie's almanac name and description; metal is the line a magnet-shroom's owner sees.
struct ZombieText {
    // Used as in the plant table, as the name's key and the stem of the description's. Plants and
    // zombies end up in one list, so a zombie's key must also differ from every plant's.
    const char* key;
    const char* name;
    const char* description;
    // Has no key of its own: it is joined to the end of the description. An empty string means
    // there is no such line; a null pointer is not allowed, because the first character is read to
    // tell the two apart.
    const char* metal;
};

// Seven rows carry a metal line: the buckethead, screen door, football, jack-in-the-box, digger,
// pogo and ladder zombies. The others hold an empty string there, which keeps their description as
// it is written.
const ZombieText kZombies[] = {
    {"ZOMBIE", "Zombie", "A plain zombie. Slow and hungry.", ""},
    {"FLAG_ZOMBIE", "Flag zombie", "Leads a big wave of zombies.", ""},
    {"CONEHEAD_ZOMBIE", "Conehead zombie", "A traffic cone makes it tougher.", ""},
    {"POLE_VAULTING_ZOMBIE", "Pole vaulter", "Vaults over the first plant.", ""},
    {"BUCKETHEAD_ZOMBIE", "Buckethead zombie", "Its bucket takes many hits.",
     "A magnet takes its bucket."},
    {"NEWSPAPER_ZOMBIE", "Newspaper zombie", "Gets angry when its paper is gone.", ""},
    {"SCREEN_DOOR_ZOMBIE", "Screen door zombie", "Its door blocks shots.",
     "A magnet takes its door."},
    {"FOOTBALL_ZOMBIE", "Football zombie", "Fast and wears a helmet.",
     "A magnet takes its helmet."},
    {"DANCING_ZOMBIE", "Dancing zombie", "Calls up backup dancers.", ""},
    {"BACKUP_DANCER", "Backup dancer", "Dances in with the dancer.", ""},
    {"DUCKY_TUBE_ZOMBIE", "Ducky tube zombie", "Swims in the pool.", ""},
    {"SNORKEL_ZOMBIE", "Snorkel zombie", "Swims under water.", ""},
    {"FROSTCART", "Frostcart", "Drives over plants and leaves ice.", ""},
    {"ZOMBIE_BOBSLED_TEAM", "Bobsled team", "Four zombies sled down the ice.", ""},
    {"DOLPHIN_RIDER_ZOMBIE", "Dolphin rider", "Jumps over the first water plant.", ""},
    {"JACK_IN_THE_BOX_ZOMBIE", "Jack-in-the-box", "Its box blows up plants.",
     "A magnet takes its box."},
    {"BALLOON_ZOMBIE", "Balloon zombie", "Floats over your plants.", ""},
    {"DIGGER_ZOMBIE", "Digger zombie", "Digs to your plants from behind.",
     "A magnet takes its pick."},
    {"POGO_ZOMBIE", "Pogo zombie", "Hops over plants.", "A magnet takes its stick."},
    {"ZOMBIE_YETI", "Yeti", "A rare zombie. Runs off if hurt.", ""},
    {"BUNGEE_ZOMBIE", "Bungee zombie", "Drops in and steals a plant.", ""},
    {"LADDER_ZOMBIE", "Ladder zombie", "Puts a ladder on walls.", "A magnet takes its ladder."},
    {"CATAPULT_ZOMBIE", "Catapult zombie", "Throws balls from far away.", ""},
    {"GARGANTUAR", "Gargantuar", "Huge, smashes plants, throws an imp.", ""},
    {"IMP", "Imp", "Small and fast, thrown in.", ""},
    {"BOSS", "Boss", "A giant robot zombie.", ""},
};

} // namespace

// Builds the list anew on each call and returns it by value, with its own copies of the texts.
// Plants come first, three pairs each, then zombies, two pairs each, both in table order. The 49
// plants give 147 pairs and the 26 zombies 52, so the list holds 199 and the first zombie's name
// is at index 147.
std::vector<std::pair<std::string, std::string>> AlmanacStringTableKeys()
{
    std::vector<std::pair<std::string, std::string>> keys;
    for (const PlantText& p : kPlants) {
        keys.emplace_back(p.key, p.name);
        // The key is made a std::string first because two plain C strings cannot be joined with a
        // plus sign. The same holds for the other suffixes below.
        keys.emplace_back(std::string(p.key) + "_DESCRIPTION", p.description);
        keys.emplace_back(std::string(p.key) + "_TOOLTIP", p.tooltip);
    }
    for (const ZombieText& z : kZombies) {
        keys.emplace_back(z.key, z.name);
        // A copy, since the metal line may be added to it and the table itself is constant.
        std::string text = z.description;
        // True when the metal line has at least one character. The buckethead's text becomes "Its
        // bucket takes many hits.{METAL} A magnet takes its bucket.{NORMAL}"; the space that parts
        // the two sentences sits after the {METAL} mark. Without this test a plain zombie's
        // description would end in an empty pair of marks, "{METAL} {NORMAL}".
        if (*z.metal)
            text += std::string("{METAL} ") + z.metal + "{NORMAL}";
        // Added after the metal line is joined, because the list takes a copy of the text as it
        // stands at this moment.
        keys.emplace_back(std::string(z.key) + "_DESCRIPTION", text);
    }
    return keys;
}

} // namespace Bundle
