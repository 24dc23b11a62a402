// The figures' layers. A plant is one picture standing on its cell; the nuts and the garlic carry
// an empty layer that the game fills with their cracked pictures. The plain zombie is built of
// the parts the game hides or swaps (head, hair, hats, arm, shields, tube); every other zombie
// file is one picture of its own.
#include "tools/bundle/FigureLayers.h"

#include <map>

namespace Bundle {

namespace {

// Where a plant's 48 x 48 picture stands from the point the game places it at, and where a
// zombie's figure stands (its feet 84 below the top of its box).
constexpr float kPlantX = -3.0f, kPlantY = 0.0f;
constexpr float kZombieX = 0.0f, kZombieY = 0.0f;

FigureFile Plant(const char* image, const char* sleep = "")
{
    FigureFile f;
    f.mKind = FigureKind::Plant;
    f.mLayers.push_back(
        {"body", image, kPlantX, kPlantY, 48, 48, kPlantX + 24, kPlantY + 46, LayerPart::Body});
    f.mSleepImage = sleep;
    return f;
}

// A plant with an empty layer over its body for the damaged pictures the game puts there.
FigureFile Cracked(const char* image, const char* track)
{
    FigureFile f = Plant(image);
    f.mLayers.push_back({track, "IMAGE_BLANK", kPlantX, kPlantY, 48, 48, kPlantX + 24, kPlantY + 46,
                         LayerPart::Body});
    return f;
}

FigureLayer ZombieLayer(const std::string& track, const std::string& image, float x, float y,
                        float w, float h, float jx, float jy, LayerPart part)
{
    return {track, image, kZombieX + x, kZombieY + y, w, h, kZombieX + jx, kZombieY + jy, part};
}

// A zombie of one picture in a box w wide whose feet stand at its bottom, 84 tall for the
// common size.
FigureFile Zombie(const char* image, float w = 56, float h = 88)
{
    FigureFile f;
    f.mKind = FigureKind::Zombie;
    const float x = 24 - w / 2, y = 84 - h;
    f.mLayers.push_back(ZombieLayer("body", image, x, y, w, h, 24, 84, LayerPart::Body));
    return f;
}

// A thing of one picture standing still where the game places it.
FigureFile Thing(const char* image, float w, float h)
{
    FigureFile f;
    f.mLayers.push_back({"body", image, 0, 0, w, h, w / 2, h, LayerPart::Body});
    return f;
}

// The gargantuar's head is a layer of its own: the game swaps in the red-eyed one.
FigureFile Gargantuar()
{
    FigureFile f = Zombie("IMAGE_REANIM_ZOMBIE_GARGANTUAR_BODY1", 96, 120);
    f.mLayers.push_back(ZombieLayer("anim_head1", "IMAGE_REANIM_ZOMBIE_GARGANTUAR_HEAD", 9, -42, 44,
                                    44, 31, 0, LayerPart::Head));
    return f;
}

FigureFile PlainZombie()
{
    FigureFile f;
    f.mKind = FigureKind::Zombie;
    const char* z = "IMAGE_REANIM_ZOMBIE_";
    auto L = [&](const char* track, const char* part, float x, float y, float w, float h, float jx,
                 float jy, LayerPart p) {
        f.mLayers.push_back(ZombieLayer(track, std::string(z) + part, x, y, w, h, jx, jy, p));
    };
    L("body", "BODY", 11, 30, 26, 30, 24, 84, LayerPart::Body);
    L("Zombie_innerleg_upper", "INNERLEG_UPPER", 24, 58, 10, 26, 29, 60, LayerPart::BackLeg);
    L("Zombie_outerleg_upper", "OUTERLEG_UPPER", 15, 58, 10, 26, 20, 60, LayerPart::FrontLeg);
    L("anim_head1", "HEAD", 9, 5, 26, 28, 22, 30, LayerPart::Head);
    L("anim_hair", "HAIR", 17, 2, 12, 8, 22, 30, LayerPart::Head);
    L("anim_cone", "CONE1", 11, -14, 22, 24, 22, 30, LayerPart::Head);
    L("anim_bucket", "BUCKET1", 8, -5, 26, 20, 22, 30, LayerPart::Head);
    L("Zombie_outerarm_upper", "OUTERARM_UPPER", 8, 35, 12, 8, 20, 38, LayerPart::FrontArm);
    L("Zombie_outerarm_lower", "OUTERARM_LOWER", -6, 35, 14, 8, 20, 38, LayerPart::FrontArm);
    L("anim_screendoor", "SCREENDOOR1", -6, 28, 30, 42, 24, 84, LayerPart::Body);
    L("Zombie_duckytube", "DUCKYTUBE", 4, 54, 36, 14, 24, 84, LayerPart::Body);
    L("Zombie_flaghand", "FLAGHAND", -6, 34, 8, 8, 20, 38, LayerPart::FrontArm);
    return f;
}

const std::map<std::string, FigureFile>& Table()
{
    static const std::map<std::string, FigureFile> table = {
        {"peashootersingle", Plant("IMAGE_REANIM_PEASHOOTER_HEAD")},
        {"peashooter", Plant("IMAGE_REANIM_PEASHOOTER_BACKLEAF")},
        {"snowpea", Plant("IMAGE_REANIM_SNOWPEA_HEAD")},
        {"firepea", Plant("IMAGE_REANIM_FIREPEA_FLAME1")},
        {"gatlingpea", Plant("IMAGE_REANIM_GATLINGPEA_HEAD")},
        {"threepeater", Plant("IMAGE_REANIM_THREEPEATER_HEAD")},
        {"splitpea", Plant("IMAGE_REANIM_SPLITPEA_HEAD")},
        {"sunflower", Plant("IMAGE_REANIM_SUNFLOWER_HEAD")},
        {"twinsunflower", Plant("IMAGE_REANIM_TWINSUNFLOWER_LEAF")},
        {"marigold", Plant("IMAGE_REANIM_MARIGOLD_HEAD")},
        {"wallnut", Cracked("IMAGE_REANIM_WALLNUT_BODY", "anim_face")},
        {"tallnut", Cracked("IMAGE_REANIM_TALLNUT_BODY", "anim_idle")},
        {"garlic", Cracked("IMAGE_REANIM_GARLIC_BODY1", "anim_face")},
        {"lilypad", Plant("IMAGE_REANIM_LILYPAD_BODY")},
        {"pot", Plant("IMAGE_REANIM_POT_BOTTOM")},
        {"pumpkin", Plant("IMAGE_REANIM_PUMPKIN_FRONT")},
        {"torchwood", Plant("IMAGE_REANIM_TORCHWOOD_BODY")},
        {"plantern", Plant("IMAGE_REANIM_PLANTERN_BODY")},
        {"caltrop", Plant("IMAGE_REANIM_CALTROP_BODY")},
        {"spikerock", Plant("IMAGE_REANIM_SPIKEROCK_BODY")},
        {"cherrybomb", Plant("IMAGE_REANIM_CHERRYBOMB_LEFT1")},
        {"jalapeno", Plant("IMAGE_REANIM_JALAPENO_BODY")},
        {"imitater", Plant("IMAGE_REANIM_IMITATER_SPIN1")},
        {"squash", Plant("IMAGE_REANIM_SQUASH_BODY")},
        {"chomper", Plant("IMAGE_REANIM_CHOMPER_STEM1")},
        {"potatomine", Plant("IMAGE_REANIM_POTATOMINE_BODY")},
        {"puffshroom", Plant("IMAGE_REANIM_PUFFSHROOM_BODY", "IMAGE_REANIM_PUFFSHROOM_HEAD")},
        {"seashroom", Plant("IMAGE_REANIM_SEASHROOM_BODY", "IMAGE_REANIM_SEASHROOM_HEAD")},
        {"fumeshroom", Plant("IMAGE_REANIM_FUMESHROOM_BODY", "IMAGE_REANIM_FUMESHROOM_HEAD")},
        {"scaredyshroom",
         Plant("IMAGE_REANIM_SCAREDYSHROOM_HEAD", "IMAGE_REANIM_SCAREDYSHROOM_HEAD2")},
        {"gloomshroom", Plant("IMAGE_REANIM_GLOOMSHROOM_BASE", "IMAGE_REANIM_GLOOMSHROOM_HEAD")},
        {"sunshroom", Plant("IMAGE_REANIM_SUNSHROOM_BODY", "IMAGE_REANIM_SUNSHROOM_SLEEP")},
        {"hypnoshroom",
         Plant("IMAGE_REANIM_HYPNOSHROOM_BODY", "IMAGE_REANIM_HYPNOSHROOM_SLEEPEYE")},
        {"iceshroom", Plant("IMAGE_REANIM_ICESHROOM_BODY", "IMAGE_REANIM_ICESHROOM_HEAD")},
        {"doomshroom",
         Plant("IMAGE_REANIM_DOOMSHROOM_BODY", "IMAGE_REANIM_DOOMSHROOM_SLEEPINGHEAD")},
        {"magnetshroom",
         Plant("IMAGE_REANIM_MAGNETSHROOM_HEAD1", "IMAGE_REANIM_MAGNETSHROOM_HEAD2")},
        {"goldmagnet", Plant("IMAGE_REANIM_GOLDMAGNET_HEAD1")},
        {"cabbagepult", Plant("IMAGE_REANIM_CABBAGEPULT_BASKET")},
        {"cornpult", Plant("IMAGE_REANIM_CORNPULT_BODY")},
        {"melonpult", Plant("IMAGE_REANIM_MELONPULT_BODY")},
        {"wintermelon", Plant("IMAGE_REANIM_WINTERMELON_BASKET")},
        {"cattail", Plant("IMAGE_REANIM_CATTAIL_HEAD")},
        {"starfruit", Plant("IMAGE_REANIM_STARFRUIT_BODY")},
        {"cactus", Plant("IMAGE_REANIM_CACTUS_BODY1")},
        {"cobcannon", Plant("IMAGE_REANIM_COBCANNON_LOG")},
        {"umbrellaleaf", Plant("IMAGE_REANIM_UMBRELLALEAF_BODY")},
        {"blover", Plant("IMAGE_REANIM_BLOVER_HEAD")},
        {"tanglekelp", Plant("IMAGE_REANIM_TANGLEKELP_BODY")},
        {"gravebuster", Plant("IMAGE_REANIM_GRAVEBUSTER_HEAD")},
        {"coffeebean", Plant("IMAGE_REANIM_COFFEEBEAN_HEAD1")},
        {"zengarden_sprout", Plant("IMAGE_REANIM_SPROUT_BODY")},

        {"sun", Thing("IMAGE_REANIM_SUN1", 40, 40)},
        {"coin_silver", Thing("IMAGE_REANIM_COIN_SILVER_DOLLAR", 24, 24)},
        {"coin_gold", Thing("IMAGE_REANIM_COIN_GOLD_DOLLAR", 24, 24)},
        {"diamond", Thing("IMAGE_REANIM_DIAMOND", 24, 24)},

        {"zombie", PlainZombie()},
        {"zombie_football", Zombie("IMAGE_REANIM_ZOMBIE_FOOTBALL_HEAD", 60)},
        {"zombie_paper", Zombie("IMAGE_REANIM_ZOMBIE_PAPER_BODY")},
        {"zombie_frostcart", Zombie("IMAGE_REANIM_ZOMBIE_FROSTCART_1", 100, 88)},
        {"zombie_disco", Zombie("IMAGE_REANIM_ZOMBIE_DISCO_LOWERBODY")},
        {"zombie_backup", Zombie("IMAGE_REANIM_ZOMBIE_BACKUP_LOWERBODY")},
        {"zombie_polevaulter", Zombie("IMAGE_REANIM_ZOMBIE_POLEVAULTER_BODY1", 72)},
        {"zombie_balloon", Zombie("IMAGE_REANIM_ZOMBIE_BALLOON_BODY1", 56, 120)},
        {"zombie_gargantuar", Gargantuar()},
        {"zombie_imp", Zombie("IMAGE_REANIM_ZOMBIE_IMP_BODY1", 36, 52)},
        {"zombie_digger", Zombie("IMAGE_REANIM_ZOMBIE_DIGGER_BODY")},
        {"zombie_dolphinrider", Zombie("IMAGE_REANIM_ZOMBIE_DOLPHINRIDER_BODY1", 80)},
        {"zombie_pogo", Zombie("IMAGE_REANIM_ZOMBIE_POGO_BODY", 56, 104)},
        {"zombie_bobsled", Zombie("IMAGE_REANIM_ZOMBIE_BOBSLED_BODY1", 64)},
        {"zombie_jackbox", Zombie("IMAGE_REANIM_ZOMBIE_JACKBOX_BODY1")},
        {"zombie_snorkle", Zombie("IMAGE_REANIM_ZOMBIE_SNORKLE_BODY1")},
        {"zombie_bungi", Zombie("IMAGE_REANIM_ZOMBIE_BUNGI_BODY", 56, 104)},
        {"zombie_catapult", Zombie("IMAGE_REANIM_ZOMBIE_CATAPULT_BODY", 100, 88)},
        {"zombie_ladder", Zombie("IMAGE_REANIM_ZOMBIE_LADDER_BODY", 72)},
        {"zombie_yeti", Zombie("IMAGE_REANIM_ZOMBIE_YETI_BODY", 64, 96)},
        {"zombie_boss", Zombie("IMAGE_REANIM_ZOMBIE_BOSS_HEAD", 200, 200)},
        {"zombie_flagpole", Zombie("IMAGE_REANIM_ZOMBIE_FLAG1", 28, 40)},
    };
    return table;
}

} // namespace

const FigureFile* FindFigureFile(const std::string& file)
{
    const auto found = Table().find(file);
    return found == Table().end() ? nullptr : &found->second;
}

std::vector<std::string> FigureFileNames()
{
    std::vector<std::string> names;
    for (const auto& [name, figure] : Table())
        names.push_back(name);
    return names;
}

} // namespace Bundle

namespace Bundle {

const WornPicture* FindWornPicture(const std::string& image)
{
    static const std::map<std::string, WornPicture> worn = [] {
        std::map<std::string, WornPicture> m;
        const std::string r = "IMAGE_REANIM_", z = r + "ZOMBIE_";
        for (int wear = 1; wear <= 2; ++wear) {
            const std::string n = std::to_string(wear), next = std::to_string(wear + 1);
            m[r + "WALLNUT_CRACKED" + n] = {r + "WALLNUT_BODY", wear};
            m[r + "TALLNUT_CRACKED" + n] = {r + "TALLNUT_BODY", wear};
            m[r + "GARLIC_BODY" + next] = {r + "GARLIC_BODY1", wear};
            for (const char* hat : {"CONE", "BUCKET", "SCREENDOOR"})
                m[z + hat + next] = {z + hat + "1", wear};
        }
        m[z + "OUTERARM_UPPER2"] = {z + "OUTERARM_UPPER", 1};
        m[z + "GARGANTUAR_HEAD_REDEYE"] = {z + "GARGANTUAR_HEAD", 1};
        return m;
    }();
    const auto found = worn.find(image);
    return found == worn.end() ? nullptr : &found->second;
}

bool FigurePictureSize(const std::string& image, int* width, int* height)
{
    const WornPicture* worn = FindWornPicture(image);
    const std::string& name = worn ? worn->mBase : image;
    for (const auto& [file, figure] : Table())
        for (const FigureLayer& layer : figure.mLayers)
            if (layer.mImage == name ||
                (&layer == &figure.mLayers[0] && figure.mSleepImage == name)) {
                if (name == "IMAGE_BLANK")
                    continue; // the game's own empty picture keeps its size
                *width = int(layer.mWidth);
                *height = int(layer.mHeight);
                return true;
            }
    return false;
}

} // namespace Bundle
