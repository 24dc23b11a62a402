// The figures: plants, zombies, projectiles, pickups and effects. A name is a figure's when an
// animation file's layers show it (FigureLayers.cpp), when the game swaps it in for a worn look,
// or when it is one of the things that fly, fall or burst.
#include "tools/bundle/Pictures.h"

#include <cctype>
#include <cmath>
#include <iterator>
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
    PlantPiece piece = PlantPiece::Whole;
};

// The plant pictures by name: the figure files' layers and sleeping bodies, and the worn looks
// the game puts on their empty layers.
const std::map<std::string, PlantLook>& PlantNames()
{
    static const std::map<std::string, PlantLook> names = [] {
        std::map<std::string, PlantLook> m;
        for (const std::string& file : FigureFileNames()) {
            const FigureFile& f = *FindFigureFile(file);
            if (f.mKind != FigureKind::Plant)
                continue;
            for (const FigureLayer& layer : f.mLayers)
                if (layer.mImage != "IMAGE_BLANK")
                    m[layer.mImage] = {file, false, 0, layer.mPiece};
            if (!f.mSleepImage.empty())
                m[f.mSleepImage] = {file, true, 0, f.mLayers[0].mPiece};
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

// The cached pictures the seed packets, the seed chooser, the almanac, the shop and the garden
// show: IMAGE_CACHED_PLANT_NN is seed type NN, IMAGE_CACHED_ZOMBIE_NN zombie type NN, each the
// figure its animation file shows (the plain zombie with the hat or tube its type wears).
const char* const kSeedFiles[] = {
    "peashootersingle", "sunflower",     "cherrybomb",  "wallnut",    "potatomine", "snowpea",
    "chomper",          "peashooter",    "puffshroom",  "sunshroom",  "fumeshroom", "gravebuster",
    "hypnoshroom",      "scaredyshroom", "iceshroom",   "doomshroom", "lilypad",    "squash",
    "threepeater",      "tanglekelp",    "jalapeno",    "caltrop",    "torchwood",  "tallnut",
    "seashroom",        "plantern",      "cactus",      "blover",     "splitpea",   "starfruit",
    "pumpkin",          "magnetshroom",  "cabbagepult", "pot",        "cornpult",   "coffeebean",
    "garlic",           "umbrellaleaf",  "marigold",    "melonpult",  "gatlingpea", "twinsunflower",
    "gloomshroom",      "cattail",       "wintermelon", "goldmagnet", "spikerock",  "cobcannon",
    "imitater",
};
const char* const kZombieFiles[] = {
    "zombie",           "zombie:FLAG",    "zombie:CONE1",        "zombie_polevaulter",
    "zombie:BUCKET1",   "zombie_paper",   "zombie:SCREENDOOR1",  "zombie_football",
    "zombie_disco",     "zombie_backup",  "zombie:DUCKYTUBE",    "zombie_snorkle",
    "zombie_frostcart", "zombie_bobsled", "zombie_dolphinrider", "zombie_jackbox",
    "zombie_balloon",   "zombie_digger",  "zombie_pogo",         "zombie_yeti",
    "zombie_bungi",     "zombie_ladder",  "zombie_catapult",     "zombie_gargantuar",
    "zombie_imp",       "zombie_boss",
};

// The number NN of a name PREFIXNN, or -1.
int NumberAfter(const std::string& name, const std::string& prefix)
{
    const bool numbered = name.compare(0, prefix.size(), prefix) == 0 &&
                          name.size() == prefix.size() + 2 &&
                          std::isdigit(static_cast<unsigned char>(name[prefix.size()])) &&
                          std::isdigit(static_cast<unsigned char>(name[prefix.size() + 1]));
    return numbered ? std::stoi(name.substr(prefix.size())) : -1;
}

// A cached zombie's figure file, its entry in kZombieFiles and the box it stands in, or false.
bool CachedZombieBox(const std::string& name, std::string* entry, const FigureFile** figure,
                     double* bw, double* bh)
{
    const int type = NumberAfter(name, "IMAGE_CACHED_ZOMBIE_");
    if (type < 0 || type >= int(std::size(kZombieFiles)))
        return false;
    *entry = kZombieFiles[type];
    const std::string file = entry->substr(0, entry->find(':'));
    *figure = FindFigureFile(file);
    if (!*figure)
        return false;
    *bw = (*figure)->mLayers[0].mWidth;
    *bh = (*figure)->mLayers[0].mHeight;
    if (file == "zombie")
        *bw = 56, *bh = 96;
    return true;
}

// The almanac's gallery and the zombie packets draw a cached zombie picture from a place of
// its type inside a window of theirs, unscaled at 480x320; the picture reaches from there to
// the window's lower right, and its zombie stands in the middle of the window's part it holds.
constexpr double kWindowLeft = 6, kWindowTop = 7, kWindowSide = 54, kWindowMargin = 3;
constexpr struct {
    int x, y;
} kWindowPlaces[] = {
    {20, 11}, {13, 15}, {22, 14}, {3, 13},  {20, 13}, {18, 13}, {19, 13}, {4, 11},  {14, 13},
    {19, 12}, {20, 13}, {16, 10}, {1, 11},  {16, 10}, {16, 15}, {14, 10}, {13, 12}, {10, 13},
    {20, 12}, {11, 12}, {0, 9},   {15, 14}, {4, 12},  {18, 10}, {23, 27}, {1, 15},
};
static_assert(std::size(kWindowPlaces) == std::size(kZombieFiles));

struct WindowBox {
    double x, y, w, h;
};

// The cached zombie picture's box and, inside it, the box its zombie stands in.
WindowBox WindowPicture(int type)
{
    return {0, 0, kWindowLeft + kWindowSide - kWindowPlaces[type].x,
            kWindowTop + kWindowSide - kWindowPlaces[type].y};
}
WindowBox WindowStand(int type)
{
    const double px = kWindowPlaces[type].x, py = kWindowPlaces[type].y;
    const WindowBox picture = WindowPicture(type);
    const double middle = kWindowLeft + kWindowSide / 2 - px;
    const double left = std::fmax(0.0, kWindowLeft - px) + kWindowMargin;
    const double half = std::fmin(middle - left, picture.w - kWindowMargin - middle);
    const double top = std::fmax(0.0, kWindowTop - py) + kWindowMargin;
    return {middle - half, top, 2 * half, picture.h - kWindowMargin - top};
}

bool PaintCached(cairo_t* cr, const std::string& name, double w, double h)
{
    auto number = [&](const std::string& prefix) { return NumberAfter(name, prefix); };
    const int seed = number("IMAGE_CACHED_PLANT_");
    if (seed >= 0 && seed < int(std::size(kSeedFiles))) {
        cairo_scale(cr, w / kPlantBox, h / kPlantBox);
        return PaintPlantFigure(cr, kSeedFiles[seed], false, 0);
    }
    if (name == "IMAGE_CACHED_SPROUT" || name == "IMAGE_CACHED_MARIGOLD_SPROUT") {
        cairo_scale(cr, w / kPlantBox, h / kPlantBox);
        return PaintPlantFigure(cr, "zengarden_sprout", false, 0);
    }
    const int type = number("IMAGE_CACHED_ZOMBIE_");
    if (type < 0 || type >= int(std::size(kZombieFiles)))
        return false;
    const WindowBox picture = WindowPicture(type), stand = WindowStand(type);
    cairo_scale(cr, w / picture.w, h / picture.h);
    return PaintCachedZombieIn(cr, name, stand.x, stand.y, stand.w, stand.h);
}

} // namespace

bool PaintCachedZombieIn(cairo_t* cr, const std::string& name, double x, double y, double w,
                         double h)
{
    std::string entry;
    const FigureFile* figure = nullptr;
    double bw = 0, bh = 0;
    if (!CachedZombieBox(name, &entry, &figure, &bw, &bh))
        return false;
    const std::string file = entry.substr(0, entry.find(':'));
    // The figure's own box, fitted into the box standing on its bottom.
    const double s = std::fmin(w / bw, h / bh);
    cairo_translate(cr, x + (w - bw * s) / 2, y + h - bh * s);
    cairo_scale(cr, s, s);
    if (file != "zombie")
        return PaintZombieFigure(cr, file, bw, bh);
    PaintPlainZombie(cr, bw, bh);
    if (entry.size() > file.size()) {
        // The hat on the head, the tube at the waist, the flag raised in the hand.
        const std::string prop = entry.substr(file.size() + 1);
        cairo_save(cr);
        if (prop == "CONE1")
            cairo_translate(cr, 14, 0);
        else if (prop == "BUCKET1")
            cairo_translate(cr, 13, 8);
        else if (prop == "SCREENDOOR1")
            cairo_translate(cr, 2, 40);
        else if (prop == "DUCKYTUBE")
            cairo_translate(cr, 10, 64);
        if (prop == "FLAG")
            PaintZombieFigure(cr, "zombie_flagpole", 28, 40);
        else
            PaintZombiePart(cr, prop,
                            prop == "SCREENDOOR1" ? 30
                            : prop == "DUCKYTUBE" ? 36
                                                  : 24,
                            prop == "SCREENDOOR1" ? 42
                            : prop == "DUCKYTUBE" ? 14
                                                  : 22);
        cairo_restore(cr);
    }
    return true;
}

namespace {

// The seed packets' strip: a cel per seed type, kSeedPacketColumns to a row, each a paper
// packet with its plant in a window over the strip the game writes the cost on.
void PaintSeedPackets(cairo_t* cr, double w, double h)
{
    const double cw = w / kSeedPacketColumns, ch = h / kSeedPacketRows;
    for (int cel = 0; cel < kSeedPacketColumns * kSeedPacketRows; ++cel) {
        cairo_save(cr);
        cairo_translate(cr, (cel % kSeedPacketColumns) * cw, (cel / kSeedPacketColumns) * ch);
        const double edge = std::fmax(1.0, cw / 54);
        cairo_rectangle(cr, edge / 2, edge / 2, cw - edge, ch - edge);
        cairo_set_source_rgb(cr, 0.93, 0.87, 0.66);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.45, 0.33, 0.16);
        cairo_set_line_width(cr, edge);
        cairo_stroke(cr);
        const double wx = 2 * edge, wy = 2 * edge, ww = cw - 4 * edge, wh = ch * 0.66;
        cairo_rectangle(cr, wx, wy, ww, wh);
        cairo_set_source_rgb(cr, 0.62, 0.80, 0.45);
        cairo_fill(cr);
        if (cel < int(std::size(kSeedFiles))) {
            // The plant stands left of the cost tab, which the game lays over the window's
            // lower right, so that the cost hides none of it.
            const double tabX = cw * kSeedPacketTabLeft, tabY = cw * kSeedPacketTabTop;
            const double room = tabX - wx;
            const double scale = std::fmin(room, wh) / kPlantBox;
            cairo_rectangle(cr, wx, wy, ww, wh);
            cairo_clip(cr);
            // Whatever reaches past the plant's box stays off the tab as well.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_rectangle(cr, 0, 0, cw, ch);
            cairo_rectangle(cr, tabX, tabY, cw - tabX, ch - tabY);
            cairo_clip(cr);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            cairo_translate(cr, wx + (room - kPlantBox * scale) / 2, wy);
            cairo_scale(cr, scale, scale);
            PaintPlantFigure(cr, kSeedFiles[cel], false, 0);
        }
        cairo_restore(cr);
    }
}

// The cost tab the game lays over a packet's lower right corner: a plate of the tab's colour
// on the part that lies on the packet.
void PaintSeedPacketTab(cairo_t* cr, double w, double h, double r, double g, double b)
{
    const double plate = w * 24 / 54, edge = std::fmax(1.0, h / 8);
    cairo_rectangle(cr, edge / 2, edge / 2, plate - edge, h - edge);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, r * 0.5, g * 0.5, b * 0.5);
    cairo_set_line_width(cr, edge);
    cairo_stroke(cr);
}

// An empty place for a packet: its outline on a darker ground.
void PaintSeedPacketSilhouette(cairo_t* cr, double w, double h)
{
    const double edge = std::fmax(1.0, w / 54);
    cairo_rectangle(cr, edge / 2, edge / 2, w - edge, h - edge);
    cairo_set_source_rgba(cr, 0.0, 0.0, 0.0, 0.25);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.0, 0.0, 0.0, 0.5);
    cairo_set_line_width(cr, edge);
    cairo_stroke(cr);
}

// The heads and arms the game throws as pictures of their own when a zombie loses them (by type,
// or as the picture of the effect it throws them with): each the piece its type's figure wears
// (names after "IMAGE_REANIM_ZOMBIE_"). A thrown hand is the whole lower arm it ends.
const std::map<std::string, std::string>& FlyingPieces()
{
    static const std::map<std::string, std::string> pieces = {
        {"IMAGE_ZOMBIEBOBSLEDHEAD", "BOBSLED_NEWHEAD"},
        {"IMAGE_ZOMBIELADDERHEAD", "LADDER_HEAD"},
        {"IMAGE_ZOMBIEIMPHEAD", "IMP_HEAD"},
        {"IMAGE_ZOMBIEFOOTBALLHEAD", "FOOTBALL_HEAD"},
        {"IMAGE_ZOMBIEPOLEVAULTERHEAD", "POLEVAULTER_HEAD"},
        {"IMAGE_ZOMBIEDIGGERHEAD", "DIGGER_HEAD"},
        {"IMAGE_ZOMBIEDOLPHINRIDERHEAD", "DOLPHINRIDER_HEAD"},
        {"IMAGE_ZOMBIEYETIHEAD", "YETI_HEAD"},
        {"IMAGE_ZOMBIEPOGOHEAD", "POGO_HEAD"}, // the pogo head effect's own picture
        {"IMAGE_ZOMBIEJACKBOXARM", "JACKBOX_OUTERARM_LOWER"},
        {"IMAGE_ZOMBIEDIGGERARM", "DIGGER_OUTERARM_LOWER"},
        // The dancers' head pieces go under the names of their glasses and moustache.
        {kZombiePrefix + "HEAD_DISCO", "DISCO_GLASSES"},
        {kZombiePrefix + "DANCER_BACKUP_HEAD", "BACKUP_STASH"},
        {kZombiePrefix + "OUTERARM_HAND", "OUTERARM_LOWER"},
        {kZombiePrefix + "FOOTBALL_LEFTARM_HAND", "FOOTBALL_LEFTARM_LOWER"},
        {kZombiePrefix + "DISCO_OUTERHAND", "DISCO_OUTERARM_LOWER"},
        {kZombiePrefix + "BACKUP_OUTERHAND", "BACKUP_OUTERARM_LOWER"},
        {kZombiePrefix + "BOBSLED_OUTERARM_HAND", "BOBSLED_OUTERARM_LOWER"},
        {kZombiePrefix + "YETI_OUTERARM_HAND", "YETI_OUTERARM_LOWER"},
    };
    return pieces;
}

// A zombie's piece (a piece of a whole figure or a part of the plain zombie) in a w x h picture
// of its own: what it draws of the piece, in the middle, at the figure's own size (so that an
// imp's head flies as small as it sat), shrunk only where it would not fit. False for a name
// that is neither.
bool PaintPieceAlone(cairo_t* cr, const std::string& part, double w, double h)
{
    const ZombiePiecePicture* piece = FindZombiePiece(kZombiePrefix + part);
    int pw = 0, ph = 0;
    if (!piece && !FigurePictureSize(kZombiePrefix + part, &pw, &ph))
        return false;
    cairo_surface_t* drawn = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* own = cairo_create(drawn);
    if (piece)
        PaintZombiePiece(own, piece->mFile, piece->mWidth, piece->mHeight, piece->mPiece,
                         piece->mCuts);
    else
        PaintZombiePart(own, part, pw, ph);
    cairo_destroy(own);
    double x = 0, y = 0, iw = 0, ih = 0;
    cairo_recording_surface_ink_extents(drawn, &x, &y, &iw, &ih);
    if (iw > 0 && ih > 0) {
        const double s = std::fmin(1.0, std::fmin(w / iw, h / ih));
        cairo_translate(cr, (w - iw * s) / 2, (h - ih * s) / 2);
        cairo_scale(cr, s, s);
        cairo_set_source_surface(cr, drawn, -x, -y);
        cairo_paint(cr);
    }
    cairo_surface_destroy(drawn);
    return true;
}

} // namespace

bool CachedZombieSize(const std::string& name, int* width, int* height)
{
    std::string entry;
    const FigureFile* figure = nullptr;
    double bw = 0, bh = 0;
    if (!CachedZombieBox(name, &entry, &figure, &bw, &bh))
        return false;
    const WindowBox picture = WindowPicture(NumberAfter(name, "IMAGE_CACHED_ZOMBIE_"));
    *width = int(picture.w);
    *height = int(picture.h);
    return true;
}

bool PaintFigure(cairo_t* cr, const PictureRequest& request)
{
    const std::string& name = request.name;
    if (name == "IMAGE_BLANK")
        return true; // the game's empty layer: nothing shows
    if (name == "IMAGE_SEEDPACKETS") {
        PaintSeedPackets(cr, request.width, request.height);
        return true;
    }
    if (name == "IMAGE_SEEDPACKETSILHOUETTE") {
        PaintSeedPacketSilhouette(cr, request.width, request.height);
        return true;
    }
    const struct {
        const char* name;
        double r, g, b;
    } tabs[] = {{"IMAGE_SEEDPACKETS_GREEN_TAB", 0.80, 0.93, 0.62},
                {"IMAGE_SEEDPACKETS_PURPLE_TAB", 0.82, 0.70, 0.93},
                {"IMAGE_SEEDPACKETS_GRAY_TAB", 0.85, 0.85, 0.85}};
    for (const auto& tab : tabs)
        if (name == tab.name) {
            PaintSeedPacketTab(cr, request.width, request.height, tab.r, tab.g, tab.b);
            return true;
        }
    const WornPicture* worn = FindWornPicture(name);
    // A plant picture's glow twin, which the game draws in its place while the plant glows.
    const std::string glow = "_GLOW";
    const bool lit = name.size() > glow.size() &&
                     name.compare(name.size() - glow.size(), glow.size(), glow) == 0;
    const auto plant = PlantNames().find(worn  ? worn->mBase
                                         : lit ? name.substr(0, name.size() - glow.size())
                                               : name);
    if (plant != PlantNames().end()) {
        // A plant's box is a cell high; the cob cannon's is two cells wide. A blink's lids fill
        // the box of the eyes only.
        const PlantPiece piece = plant->second.piece;
        const bool lids = piece == PlantPiece::HalfShutLids || piece == PlantPiece::ShutLids;
        const double scale = lids ? request.factor : request.height / kPlantBox;
        cairo_scale(cr, scale, scale);
        return PaintPlantFigure(cr, plant->second.file, plant->second.sleeping,
                                worn ? worn->mWear : 0, plant->second.piece, lit);
    }
    // Zombies are drawn in screen units of the 480 x 320 layout.
    const double f = request.factor;
    cairo_scale(cr, f, f);
    if (PaintZombieLook(cr, name))
        return true;
    const auto flying = FlyingPieces().find(name);
    if (flying != FlyingPieces().end())
        return PaintPieceAlone(cr, flying->second, request.width / f, request.height / f);
    const ZombiePiecePicture* piece = FindZombiePiece(name);
    int wear = 0;
    if (!piece && worn) {
        piece = FindZombiePiece(worn->mBase);
        wear = worn->mWear;
    }
    if (piece) {
        PaintZombiePiece(cr, piece->mFile, piece->mWidth, piece->mHeight, piece->mPiece,
                         piece->mCuts, wear);
        return true;
    }
    // A body picture: the things the zombie carries are layers of their own.
    const auto zombie = ZombieNames().find(name);
    if (zombie != ZombieNames().end())
        return PaintZombieFigure(cr, zombie->second, request.width / f, request.height / f, false);
    if (name.compare(0, kZombiePrefix.size(), kZombiePrefix) == 0 &&
        PaintZombiePart(cr, name.substr(kZombiePrefix.size()), request.width / f,
                        request.height / f))
        return true;
    if (PaintCached(cr, name, request.width / f, request.height / f))
        return true;
    return PaintThing(cr, name, request.width / f, request.height / f);
}

} // namespace Bundle
