// The figures: plants, zombies, projectiles, pickups and effects. A name is a figure's when an
// animation file's layers show it (FigureLayers.cpp), when the game swaps it in for a worn look,
// or when it is one of the things that fly, fall or burst.
#include "tools/bundle/Pictures.h"

#include <map>

#include "tools/bundle/FigureLayers.h"
#include "tools/bundle/FigurePainters.h"

namespace Bundle {

namespace {

constexpr double kPlantBox = 48.0;

struct PlantLook {
    std::string file;
    bool sleeping;
    int damage;
};

// The plant pictures by name: the figure files' bodies and sleeping bodies, and the worn looks
// the game puts on their empty layers.
const std::map<std::string, PlantLook>& PlantNames()
{
    static const std::map<std::string, PlantLook> names = [] {
        std::map<std::string, PlantLook> m;
        for (const std::string& file : FigureFileNames()) {
            const FigureFile& f = *FindFigureFile(file);
            if (f.mKind != FigureKind::Plant)
                continue;
            m[f.mLayers[0].mImage] = {file, false, 0};
            if (!f.mSleepImage.empty())
                m[f.mSleepImage] = {file, true, 0};
        }
        return m;
    }();
    return names;
}

// The whole zombies by their body picture's name.
const std::map<std::string, std::string>& ZombieNames()
{
    static const std::map<std::string, std::string> names = [] {
        std::map<std::string, std::string> m;
        for (const std::string& file : FigureFileNames()) {
            const FigureFile& f = *FindFigureFile(file);
            if (f.mKind == FigureKind::Zombie && file != "zombie")
                m[f.mLayers[0].mImage] = file;
        }
        return m;
    }();
    return names;
}

} // namespace

bool PaintFigure(cairo_t* cr, const PictureRequest& request)
{
    const std::string& name = request.name;
    if (name == "IMAGE_BLANK")
        return true; // the game's empty layer: nothing shows
    const WornPicture* worn = FindWornPicture(name);
    const auto plant = PlantNames().find(worn ? worn->mBase : name);
    if (plant != PlantNames().end()) {
        cairo_scale(cr, request.width / kPlantBox, request.height / kPlantBox);
        return PaintPlantFigure(cr, plant->second.file, plant->second.sleeping,
                                worn ? worn->mWear : 0);
    }
    // Zombies are drawn in screen units of the 480 x 320 layout.
    const double f = request.factor;
    cairo_scale(cr, f, f);
    const auto zombie = ZombieNames().find(name);
    if (zombie != ZombieNames().end())
        return PaintZombieFigure(cr, zombie->second, request.width / f, request.height / f);
    const std::string prefix = "IMAGE_REANIM_ZOMBIE_";
    if (name.compare(0, prefix.size(), prefix) == 0 &&
        PaintZombiePart(cr, name.substr(prefix.size()), request.width / f, request.height / f))
        return true;
    return PaintThing(cr, name, request.width / f, request.height / f);
}

} // namespace Bundle
