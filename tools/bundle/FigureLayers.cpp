// The figures' layers. A plant is one picture standing on its cell, or the pieces its animation
// moves; the nuts and the garlic carry an empty layer that the game fills with their cracked
// pictures. The plain zombie is built of
// the parts the game hides or swaps (head, hair, hats, arm, shields, tube); every other zombie
// file is one picture of its own. The mowers, the loading bar's sprouts and heads and the burnt
// zombies' stand-ins are things of one picture.
#include "tools/bundle/FigureLayers.h"

#include "tools/bundle/FigureLids.h"
#include "tools/bundle/FigurePainters.h"
#include "tools/bundle/ReanimAnimations.h"
#include "tools/bundle/ResourceBundle.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace Bundle {

namespace {

using namespace FigureParts;

// Where a plant's 48 x 48 picture stands from the point the game places it at, and where a
// zombie's figure stands (its feet 84 below the top of its box): a little right, so that its
// body lies over its hit box and its feet on its shadow whichever way it walks.
constexpr float kPlantX = -3.0f, kPlantY = 0.0f;
constexpr float kZombieX = 2.0f, kZombieY = 0.0f;
// How much further right than the common ones the figures of the types stand whose hit boxes
// and shadows the game places off the common ones': the football player right, the cart and
// the catapult over their long boxes, the snorkeller, the rider, the yeti and the gargantuars
// a little left. Their burnt stand-ins stand where they stood.
constexpr float kFootballRight = 15, kFrostCartRight = -29, kCatapultRight = 20;
constexpr float kGargantuarRight = -6, kSwimmerRight = -2, kYetiRight = -2;

FigureFile Plant(const char* image, const char* sleep = "")
{
    FigureFile f;
    f.mKind = FigureKind::Plant;
    f.mLayers.push_back(
        {"body", image, kPlantX, kPlantY, 48, 48, kPlantX + 24, kPlantY + 46, LayerPart::Body});
    f.mSleepImage = sleep;
    return f;
}

// A layer showing one piece of a plant's drawing, in the plant's 48 x 48 box; it moves as
// `part` about (jx, jy) of that box.
FigureLayer PlantLayer(const char* track, const char* image, PlantPiece piece,
                       LayerPart part = LayerPart::Body, float jx = 24, float jy = 46)
{
    FigureLayer layer{track, image, kPlantX, kPlantY, 48, 48, kPlantX + jx, kPlantY + jy, part};
    layer.mPiece = piece;
    return layer;
}

// The layer turning also with `part` about (rx, ry) of the box, as a jaw goes with its head.
FigureLayer Riding(FigureLayer layer, LayerPart part, float rx, float ry)
{
    layer.mRides = part;
    layer.mRideX = kPlantX + rx;
    layer.mRideY = kPlantY + ry;
    return layer;
}

// A plant drawn in pieces: its stem and leaves on the body, the other pieces over it in order.
FigureFile Pieces(const char* body, std::vector<FigureLayer> pieces)
{
    FigureFile f = Plant(body);
    f.mLayers[0].mPiece = PlantPiece::Base;
    f.mLayers.insert(f.mLayers.end(), pieces.begin(), pieces.end());
    return f;
}

// The potato mine idles buried while it arms, rises, and stands armed; its light glows on the
// track the game shows alone in a second animation of the file, attached at "anim_light".
FigureFile PotatoMine()
{
    FigureFile f = Pieces(
        "IMAGE_REANIM_POTATOMINE_BODY",
        {PlantLayer("potatomine_buried", "IMAGE_REANIM_POTATOMINE_ROCK1", PlantPiece::Buried),
         PlantLayer("anim_glow", "IMAGE_REANIM_POTATOMINE_LIGHT1", PlantPiece::Light)});
    f.mLayers[0].mHiddenIn = {"anim_idle"};
    f.mLayers[1].mShownIn = {"anim_idle"};
    return f;
}

// A pea shooter of two parts: its stem and leaves on the body, hidden while the head's own
// animation (the same file's head ranges, attached at the stem) plays its head alone.
FigureFile Shooter(const char* stem, const char* head)
{
    FigureFile f = Plant(stem);
    const std::vector<std::string> headRanges = {"anim_head_idle", "anim_shooting"};
    f.mLayers[0].mHiddenIn = headRanges;
    f.mLayers[0].mPiece = PlantPiece::Stem;
    f.mLayers.push_back({"head", head, kPlantX, kPlantY, 48, 48, kPlantX + 24, kPlantY + 46,
                         LayerPart::Body, headRanges});
    f.mLayers.back().mPiece = PlantPiece::Head;
    return f;
}

// A lobber: its stem and leaves, the catapult arm with its load swinging at the head, and the
// head over the arm's foot. The kernel-pult's arm carries its two loads on the tracks the game
// swaps between, kernel and butter.
FigureFile Pult(const char* body, const char* arm, const char* head, const char* kernel = nullptr,
                const char* butter = nullptr)
{
    constexpr float kPivotX = 24, kPivotY = 30;
    std::vector<FigureLayer> pieces = {
        PlantLayer("pult_arm", arm, PlantPiece::Arm, LayerPart::Arm, kPivotX, kPivotY)};
    if (kernel) {
        pieces.push_back(PlantLayer("Cornpult_kernal", kernel, PlantPiece::Load, LayerPart::Arm,
                                    kPivotX, kPivotY));
        pieces.push_back(PlantLayer("Cornpult_butter", butter, PlantPiece::Load2, LayerPart::Arm,
                                    kPivotX, kPivotY));
    }
    pieces.push_back(PlantLayer("pult_head", head, PlantPiece::Face));
    return Pieces(body, pieces);
}

// An empty layer of the game's default size, centred on the plant's box: the game draws a
// picture it swaps in centred where the empty one was. It moves as `part` about (jx, jy).
FigureLayer BlankLayer(const char* track, LayerPart part = LayerPart::Body, float jx = 24,
                       float jy = 46)
{
    constexpr float kBlankSide = float(kDefaultSubImageSize), kInset = (48 - kBlankSide) / 2;
    return {track,      "IMAGE_BLANK", kPlantX + kInset, kPlantY + kInset,
            kBlankSide, kBlankSide,    kPlantX + jx,     kPlantY + jy,
            part};
}

// A plant whose heads are pieces of their own, each nodding at its neck. The threepeater's three
// are on the face tracks their blinks attach to, "anim_face1" to "anim_face3", each shown alone
// by the head animation (of the same file, attached at "anim_head1" to "anim_head3") that plays
// its idle, shooting and blink ranges. The twin sunflower's two share the body's frames but
// each blinks alone, so each is hidden in the other's blink, while the face tracks its blinks
// attach to ("anim_face", "anim_face2") must show on every frame: there the faces are empty
// pictures moving with heads on tracks of their own.
struct HeadPiece {
    const char* face;
    const char* track; // the face track itself, or one of its own
    const char* image;
    PlantPiece piece;
    LayerPart part;
    float jx, jy;
    std::vector<std::string> ranges; // its own ranges, where it shows alone
};

FigureFile Headed(const char* body, bool headsAlone, const std::vector<HeadPiece>& heads)
{
    FigureFile f = Pieces(body, {});
    auto hide = [](FigureLayer& layer, const std::vector<std::string>& ranges) {
        layer.mHiddenIn.insert(layer.mHiddenIn.end(), ranges.begin(), ranges.end());
    };
    for (const HeadPiece& h : heads) {
        hide(f.mLayers[0], h.ranges);
        if (std::string(h.track) != h.face)
            f.mLayers.push_back(BlankLayer(h.face, h.part, h.jx, h.jy));
        FigureLayer head = PlantLayer(h.track, h.image, h.piece, h.part, h.jx, h.jy);
        if (headsAlone)
            head.mShownIn = h.ranges;
        else
            for (const HeadPiece& other : heads)
                if (&other != &h)
                    hide(head, other.ranges);
        f.mLayers.push_back(head);
    }
    return f;
}

FigureFile Threepeater()
{
    auto ranges = [](const char* n) {
        return std::vector<std::string>{std::string("anim_head_idle") + n,
                                        std::string("anim_shooting") + n,
                                        std::string("anim_blink") + n};
    };
    return Headed("IMAGE_REANIM_THREEPEATER_STEM1", true,
                  {{"anim_face1", "anim_face1", "IMAGE_REANIM_THREEPEATER_HEAD",
                    PlantPiece::FirstHead, LayerPart::Head, 13, 18, ranges("1")},
                   {"anim_face2", "anim_face2", "IMAGE_REANIM_THREEPEATER_HEADLEAF1",
                    PlantPiece::SecondHead, LayerPart::Head, 23, 30, ranges("2")},
                   {"anim_face3", "anim_face3", "IMAGE_REANIM_THREEPEATER_MOUTH",
                    PlantPiece::ThirdHead, LayerPart::Head, 28, 39, ranges("3")}});
}

FigureFile TwinSunflower()
{
    return Headed("IMAGE_REANIM_TWINSUNFLOWER_LEAF", false,
                  {{"anim_face",
                    "twinsunflower_head1",
                    "IMAGE_REANIM_TWINSUNFLOWER_STEM1",
                    PlantPiece::FirstHead,
                    LayerPart::Head,
                    14,
                    22,
                    {"anim_blink"}},
                   {"anim_face2",
                    "twinsunflower_head2",
                    "IMAGE_REANIM_TWINSUNFLOWER_STEM2",
                    PlantPiece::SecondHead,
                    LayerPart::Head2,
                    34,
                    22,
                    {"anim_blink2"}}});
}

// The cob cannon stands across two cells. Its cob lies on the cart once it has charged: gone
// while the cannon is unarmed, swelling onto it as it charges, flung up out of sight as it fires.
FigureFile CobCannon()
{
    FigureFile f = Pieces("IMAGE_REANIM_COBCANNON_LOG",
                          {PlantLayer("CobCannon_cob", "IMAGE_REANIM_COBCANNON_HUSK1",
                                      PlantPiece::Cob, LayerPart::Cob, 48, 24)});
    for (FigureLayer& layer : f.mLayers)
        layer.mWidth = 2 * 48;
    f.mLayers[0].mJointX = kPlantX + 48;
    f.mLayers[1].mHiddenIn = {"anim_unarmed_idle"};
    return f;
}

// The magnet-shroom's magnet floats over its cap, nodding; while it recharges the spent magnet,
// grey, stands in its place.
FigureFile MagnetShroom()
{
    FigureFile f = Pieces("IMAGE_REANIM_MAGNETSHROOM_HEAD1",
                          {PlantLayer("magnetshroom_magnet", "IMAGE_REANIM_MAGNETSHROOM_HEAD3",
                                      PlantPiece::Magnet, LayerPart::Head, 24, 20),
                           PlantLayer("magnetshroom_spent", "IMAGE_REANIM_MAGNETSHROOM_HEAD4",
                                      PlantPiece::SpentMagnet, LayerPart::Head, 24, 20)});
    f.mSleepImage = "IMAGE_REANIM_MAGNETSHROOM_HEAD2";
    f.mLayers[1].mHiddenIn = {"anim_nonactive_idle2"};
    f.mLayers[2].mShownIn = {"anim_nonactive_idle2"};
    return f;
}

// A plant with an empty layer over its body for the damaged pictures the game puts there (the
// pumpkin's too). The game draws a picture it swaps in centred where the layer's own picture
// was centred, so the empty picture (a sub-image of the default size) sits at the body's middle.
FigureFile Cracked(const char* image, const char* track)
{
    FigureFile f = Plant(image);
    f.mLayers.push_back(BlankLayer(track));
    return f;
}

// The garlic: its bulb, the empty layer its worn looks go on, and the sprout on the tracks the
// game hides at its last look.
FigureFile Garlic()
{
    FigureFile f = Cracked("IMAGE_REANIM_GARLIC_BODY1", "anim_face");
    f.mLayers[0].mPiece = PlantPiece::Base;
    f.mLayers.push_back(PlantLayer("Garlic_stem", "IMAGE_REANIM_GARLIC_STEM1", PlantPiece::Sprout,
                                   LayerPart::Head, 24, 22));
    return f;
}

FigureLayer ZombieLayer(const std::string& track, const std::string& image, float x, float y,
                        float w, float h, float jx, float jy, LayerPart part)
{
    return {track, image, kZombieX + x, kZombieY + y, w, h, kZombieX + jx, kZombieY + jy, part};
}

// The pieces a zombie type loses, on the tracks the game hides or swaps for it: its head, its
// front arm's lower part and the upper part that takes the stump picture. Names after
// "IMAGE_REANIM_ZOMBIE_"; an empty one: the piece stays on the body.
struct Losses {
    const char* file;
    const char* head;
    const char* lowerTrack;
    const char* lower;
    const char* upperTrack;
    const char* upper;
    const char* stump;
};

const Losses kLosses[] = {
    {"zombie_football", "FOOTBALL_HEAD", "Zombie_football_leftarm_lower", "FOOTBALL_LEFTARM_LOWER",
     "zombie_football_leftarm_upper", "FOOTBALL_LEFTARM_UPPER", "FOOTBALL_LEFTARM_UPPER2"},
    {"zombie_paper", "PAPER_HEAD_LOOK", "Zombie_paper_leftarm_lower", "PAPER_LEFTARM_LOWER",
     "Zombie_paper_leftarm_upper", "PAPER_LEFTARM_UPPER", "PAPER_LEFTARM_UPPER2"},
    {"zombie_polevaulter", "POLEVAULTER_HEAD", "Zombie_polevaulter_outerarm_lower",
     "POLEVAULTER_OUTERARM_LOWER", "Zombie_polevaulter_outerarm_upper",
     "POLEVAULTER_OUTERARM_UPPER", "POLEVAULTER_OUTERARM_UPPER2"},
    // The dancers' heads under the names of their glasses and moustache, which fly off with them.
    {"zombie_disco", "DISCO_GLASSES", "Zombie_disco_outerarm_lower", "DISCO_OUTERARM_LOWER", "", "",
     ""},
    {"zombie_backup", "BACKUP_STASH", "Zombie_disco_outerarm_lower", "BACKUP_OUTERARM_LOWER", "",
     "", ""},
    {"zombie_balloon", "BALLOON_HEAD", "Zombie_outerarm_lower", "BALLOON_OUTERARM_LOWER",
     "Zombie_outerarm_upper", "BALLOON_OUTERARM_UPPER", "BALLOON_OUTERARM_UPPER2"},
    {"zombie_imp", "IMP_HEAD", "Zombie_outerarm_lower", "IMP_ARM2", "Zombie_imp_outerarm_upper",
     "IMP_ARM1", "IMP_ARM1_BONE"},
    {"zombie_digger", "DIGGER_HEAD", "Zombie_outerarm_lower", "DIGGER_OUTERARM_LOWER",
     "Zombie_digger_outerarm_upper", "DIGGER_OUTERARM_UPPER", "DIGGER_OUTERARM_UPPER2"},
    {"zombie_bobsled", "BOBSLED_NEWHEAD", "Zombie_outerarm_lower", "BOBSLED_OUTERARM_LOWER",
     "Zombie_dolphinrider_outerarm_upper", "BOBSLED_OUTERARM_UPPER", "BOBSLED_OUTERARM_UPPER2"},
    {"zombie_jackbox", "JACKBOX_HEAD", "Zombie_outerarm_lower", "JACKBOX_OUTERARM_LOWER",
     "Zombie_jackbox_outerarm_lower", "JACKBOX_OUTERARM_UPPER", "JACKBOX_OUTERARM_LOWER2"},
    {"zombie_snorkle", "SNORKLE_HEAD", "Zombie_outerarm_lower", "SNORKLE_OUTERARM_LOWER",
     "Zombie_snorkle_outerarm_upper", "SNORKLE_OUTERARM_UPPER", "SNORKLE_OUTERARM_UPPER2"},
    {"zombie_dolphinrider", "DOLPHINRIDER_HEAD", "Zombie_outerarm_lower",
     "DOLPHINRIDER_OUTERARM_LOWER", "Zombie_dolphinrider_outerarm_upper",
     "DOLPHINRIDER_OUTERARM_UPPER", "DOLPHINRIDER_OUTERARM_UPPER2"},
    {"zombie_pogo", "POGO_HEAD", "Zombie_outerarm_lower", "POGO_OUTERARM_LOWER",
     "Zombie_outerarm_upper", "POGO_OUTERARM_UPPER", "POGO_OUTERARM_UPPER2"},
    {"zombie_ladder", "LADDER_HEAD", "Zombie_outerarm_lower", "LADDER_OUTERARM_LOWER",
     "Zombie_ladder_outerarm_upper", "LADDER_OUTERARM_UPPER", "LADDER_OUTERARM_UPPER2"},
    // The gargantuar keeps its arms: the game swaps in its red-eyed head and the worn head and
    // forearm.
    {"zombie_gargantuar", "GARGANTUAR_HEAD", "Zombie_gargantuar_outerarm_lower",
     "GARGANTUAR_OUTERARM_LOWER", "", "", ""},
    // The bungee's hands close over the plant it takes: the game draws them after the plant.
    {"zombie_bungi", "", "Zombie_bungi_rightarm_lower2", "BUNGI_RIGHTARM_LOWER2", "", "", ""},
    {"zombie_yeti", "YETI_HEAD", "Zombie_outerarm_lower", "YETI_OUTERARM_LOWER",
     "Zombie_yeti_outerarm_upper", "YETI_OUTERARM_UPPER", "YETI_OUTERARM_UPPER2"},
};

const Losses* LossesOf(const std::string& file)
{
    for (const Losses& l : kLosses)
        if (file == l.file)
            return &l;
    return nullptr;
}

const std::string kZombiePrefix = "IMAGE_REANIM_ZOMBIE_";

// A zombie in a box w wide whose feet stand at its bottom, 84 tall for the common size: one
// picture, or its body with the pieces it loses as layers of their own; over the body the worn
// looks the game swaps in, and over the pieces the things it carries.
FigureFile Zombie(const char* image, float w = 56, float h = 88, const char* file = "")
{
    FigureFile f;
    f.mKind = FigureKind::Zombie;
    const float x = 24 - w / 2, y = 84 - h;
    f.mLayers.push_back(ZombieLayer("body", image, x, y, w, h, 24, 84, LayerPart::Body));
    PieceBox head, upper, lower;
    if (!ZombiePieceBoxes(file, w, h, &head, &upper, &lower))
        return f;
    const std::vector<ZombieLookLayer> looks = ZombieLookLayers(file);
    auto addLooks = [&](bool atRest) {
        for (const ZombieLookLayer& l : looks) {
            if (l.atRest != atRest)
                continue;
            // The game draws a picture it swaps in centred where the track's own picture's
            // centre lies: an empty one stands at the middle of the look's box.
            const float w = atRest ? float(l.w) : float(kDefaultSubImageSize);
            const float h = atRest ? float(l.h) : float(kDefaultSubImageSize);
            f.mLayers.push_back(ZombieLayer(l.track, l.image, x + float(l.x + l.w / 2) - w / 2,
                                            y + float(l.y + l.h / 2) - h / 2, w, h,
                                            l.withArm ? x + float(upper.jointX) : 24,
                                            l.withArm ? y + float(upper.jointY) : 84,
                                            l.withArm ? LayerPart::FrontArm : LayerPart::Body));
        }
    };
    addLooks(false);
    if (const Losses* losses = LossesOf(file)) {
        auto piece = [&](const char* track, const char* name, const PieceBox& b, LayerPart part) {
            if (*name)
                f.mLayers.push_back(ZombieLayer(track, kZombiePrefix + name, x + b.x, y + b.y,
                                                float(b.w), float(b.h), x + float(b.jointX),
                                                y + float(b.jointY), part));
        };
        piece("anim_head1", losses->head, head, LayerPart::Head);
        piece(losses->upperTrack, losses->upper, upper, LayerPart::FrontArm);
        piece(losses->lowerTrack, losses->lower, lower, LayerPart::FrontArm);
    }
    addLooks(true);
    return f;
}

// A thing of one picture standing still where the game places it, its top left (x, y) off it.
FigureFile Thing(const char* image, float w, float h, float x = 0, float y = 0)
{
    FigureFile f;
    f.mLayers.push_back({"body", image, x, y, w, h, x + w / 2, y + h, LayerPart::Body});
    return f;
}

// A mower setting off: the size and place of the mower in the standing one's picture
// (IMAGE_CACHED_MOWER_N), which the board draws 20 logic units left of the animation's place.
FigureFile Mower(const char* image)
{
    return Thing(image, kMowerWidth, 32, -12 + kMowerFrame - kMowerWidth);
}

// The loading bar's sprouts and zombie head stand on the bar's grass, which lies 8 below the
// place the title screen gives them.
FigureFile OnTheBar(const char* image, float w, float h) { return Thing(image, w, h, 0, 8 - h); }

// A figure whose layers all stand (dx, dy) further off the place the game gives it.
FigureFile Moved(FigureFile f, float dx, float dy)
{
    for (FigureLayer& layer : f.mLayers) {
        layer.mX += dx;
        layer.mY += dy;
        layer.mJointX += dx;
        layer.mJointY += dy;
        if (layer.mRides != LayerPart::Body) {
            layer.mRideX += dx;
            layer.mRideY += dy;
        }
    }
    return f;
}

// A burnt zombie's stand-in: its type's figure as a charred silhouette that stands where the
// zombie stood (the game places it (dx, dy) off the zombie, in screen units).
FigureFile Charred(const char* image, float w, float h, float dx, float dy)
{
    FigureFile f = Moved(Zombie(image, w, h), -dx, -dy);
    f.mKind = FigureKind::Thing;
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

// Rezuv Zedu, the shopkeeper, in the lower left of the screen at the place the game gives his
// animation (the board's corner; the shop draws him 40 further left). His head stands under the
// tip of his speech bubble, which hangs 30 right of the bubble's left edge: 155 across on the
// board, 119 in the shop. The things he holds up the game attaches to his hand at fixed places
// up and left of his face (between 33 and 60 across, 210 and 237 down), so his near arm is a
// piece of its own on his hand's track: raised there, palm under them, while he hands or shows
// something, and hanging by his side the rest of the time. His head with its pot, eyes and
// mouth nods at his neck; his eyes are the layer his blink hides, showing the lids drawn on his
// head; the game swaps his mouths onto their track. His blink is a second animation of his file
// laid on his head: it draws none of him.
FigureFile RezuvZedu()
{
    FigureFile f;
    f.mKind = FigureKind::Person;
    const std::string z = "IMAGE_REANIM_VEVUDIROZ_";
    const std::vector<std::string> blink = {"anim_blink"};
    auto L = [&](const char* track, const char* part, float x, float y, float w, float h, float jx,
                 float jy, LayerPart p) {
        FigureLayer layer{track, z + part, x, y, w, h, jx, jy, p};
        layer.mHiddenIn = blink;
        f.mLayers.push_back(layer);
    };
    L("body", "BODY1", 76, 290, 116, 112, 134, 400, LayerPart::Body);
    L("Zedu_head", "HEAD", 100, 226, 68, 72, 134, 296, LayerPart::Head);
    L("Zedu_pot", "POT", 94, 208, 80, 34, 134, 296, LayerPart::Head);
    L("Zedu_eye", "EYE", 112, 246, 44, 16, 134, 296, LayerPart::Head);
    L("Zedu_mouths", "MOUTH2", 122, 264, 24, 24, 134, 296, LayerPart::Head);
    // The arm from his shoulder (its lower right corner) up to the open palm.
    L("Zedu_handinghand", "HANDINGHAND", 48, 250, 52, 60, 92, 304, LayerPart::FrontArm);
    return f;
}

// Every figure file as drawn, before the plants' lids are laid on.
const std::map<std::string, FigureFile>& Figures()
{
    static const std::map<std::string, FigureFile> table = {
        {"peashootersingle",
         Shooter("IMAGE_REANIM_PEASHOOTER_STALK_BOTTOM", "IMAGE_REANIM_PEASHOOTER_HEAD")},
        {"peashooter",
         Shooter("IMAGE_REANIM_PEASHOOTER_BACKLEAF", "IMAGE_REANIM_PEASHOOTER_HEADLEAF_NEAREST")},
        {"snowpea", Shooter("IMAGE_REANIM_SNOWPEA_CRYSTALS1", "IMAGE_REANIM_SNOWPEA_HEAD")},
        {"gatlingpea", Shooter("IMAGE_REANIM_GATLINGPEA_BARREL", "IMAGE_REANIM_GATLINGPEA_HEAD")},
        {"threepeater", Threepeater()},
        {"splitpea", Plant("IMAGE_REANIM_SPLITPEA_HEAD")},
        // The stem and leaves under the name of its second ring of petals, which it has none of;
        // its petals and face have the glow twins the game draws while it makes sun.
        {"sunflower", Pieces("IMAGE_REANIM_SUNFLOWER_DOUBLE_PETALS",
                             {Riding(PlantLayer("sunflower_petals", "IMAGE_REANIM_SUNFLOWER_PETALS",
                                                PlantPiece::Petals, LayerPart::Petals, 24, 17),
                                     LayerPart::Head, 24, 27),
                              PlantLayer("sunflower_head", "IMAGE_REANIM_SUNFLOWER_HEAD",
                                         PlantPiece::Face, LayerPart::Head, 24, 27)})},
        {"twinsunflower", TwinSunflower()},
        {"marigold", Plant("IMAGE_REANIM_MARIGOLD_HEAD")},
        {"wallnut", Cracked("IMAGE_REANIM_WALLNUT_BODY", "anim_face")},
        {"tallnut", Cracked("IMAGE_REANIM_TALLNUT_BODY", "anim_idle")},
        {"garlic", Garlic()},
        // The lily pad's bud sways on the pad; the pot's soil is the track the Zen garden darkens
        // once the plant in it is watered.
        {"lilypad", Pieces("IMAGE_REANIM_LILYPAD_BODY",
                           {PlantLayer("lilypad_bud", "IMAGE_REANIM_LILYPAD_BLINK1",
                                       PlantPiece::Flower, LayerPart::Head, 35, 38)})},
        {"pot", Pieces("IMAGE_REANIM_POT_BOTTOM",
                       {PlantLayer("Pot_top", "IMAGE_REANIM_POT_TOP", PlantPiece::Soil)})},
        {"pumpkin", Cracked("IMAGE_REANIM_PUMPKIN_FRONT", "Pumpkin_front")},
        {"torchwood", Plant("IMAGE_REANIM_TORCHWOOD_BODY")},
        {"plantern", Plant("IMAGE_REANIM_PLANTERN_BODY")},
        {"caltrop", Plant("IMAGE_REANIM_CALTROP_BODY")},
        // The big spikes on the tracks the game hides as the spikerock wears.
        {"spikerock",
         Pieces("IMAGE_REANIM_SPIKEROCK_BODY",
                {PlantLayer("bigspike2", "IMAGE_REANIM_SPIKEROCK_BIGSPIKE1", PlantPiece::Spike2),
                 PlantLayer("bigspike3", "IMAGE_REANIM_SPIKEROCK_SPIKE2", PlantPiece::Spike3)})},
        {"cherrybomb", Pieces("IMAGE_REANIM_CHERRYBOMB_LEAF1",
                              {PlantLayer("cherrybomb_left", "IMAGE_REANIM_CHERRYBOMB_LEFT1",
                                          PlantPiece::LeftFruit, LayerPart::LeftFruit, 15, 35),
                               PlantLayer("cherrybomb_right", "IMAGE_REANIM_CHERRYBOMB_RIGHT1",
                                          PlantPiece::RightFruit, LayerPart::RightFruit, 33, 35)})},
        {"jalapeno", Plant("IMAGE_REANIM_JALAPENO_BODY")},
        {"imitater", Plant("IMAGE_REANIM_IMITATER_SPIN1")},
        {"squash", Plant("IMAGE_REANIM_SQUASH_BODY")},
        // The head with the upper jaw nods at the neck; the lower jaw opens and shuts at its
        // hinge and goes with the head.
        // It stands in the left of its cell, over the shadow the game casts there, its mouth
        // reaching right.
        {"chomper", Moved(Pieces("IMAGE_REANIM_CHOMPER_STEM1",
                                 {PlantLayer("chomper_head", "IMAGE_REANIM_CHOMPER_TOPJAW",
                                             PlantPiece::Face, LayerPart::Head, 18, 28),
                                  Riding(PlantLayer("chomper_jaw", "IMAGE_REANIM_CHOMPER_UNDERJAW",
                                                    PlantPiece::Jaw, LayerPart::Jaw, 22, 22),
                                         LayerPart::Head, 18, 28)}),
                          -9, 0)},
        {"potatomine", PotatoMine()},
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
        {"magnetshroom", MagnetShroom()},
        {"goldmagnet", Plant("IMAGE_REANIM_GOLDMAGNET_HEAD1")},
        {"cabbagepult", Pult("IMAGE_REANIM_CABBAGEPULT_STALK1", "IMAGE_REANIM_CABBAGEPULT_LEAF",
                             "IMAGE_REANIM_CABBAGEPULT_HEAD")},
        {"cornpult", Pult("IMAGE_REANIM_CORNPULT_STALK1", "IMAGE_REANIM_CORNPULT_STALK2",
                          "IMAGE_REANIM_CORNPULT_BODY", "IMAGE_REANIM_CORNPULT_HUSK1",
                          "IMAGE_REANIM_CORNPULT_HUSK2")},
        {"melonpult", Pult("IMAGE_REANIM_MELONPULT_STALK", "IMAGE_REANIM_MELONPULT_EYEBROW",
                           "IMAGE_REANIM_MELONPULT_BODY")},
        {"wintermelon", Pult("IMAGE_REANIM_WINTERMELON_STALK", "IMAGE_REANIM_WINTERMELON_EYEBROW",
                             "IMAGE_REANIM_WINTERMELON_BASKET")},
        {"cattail", Plant("IMAGE_REANIM_CATTAIL_HEAD")},
        {"starfruit", Plant("IMAGE_REANIM_STARFRUIT_BODY")},
        // The cactus's top with its arms and flower stands tall over its trunk for flying zombies.
        {"cactus",
         Pieces("IMAGE_REANIM_CACTUS_BODY1", {PlantLayer("cactus_top", "IMAGE_REANIM_CACTUS_BODY2",
                                                         PlantPiece::Top, LayerPart::Raised)})},
        {"cobcannon", CobCannon()},
        {"umbrellaleaf", Plant("IMAGE_REANIM_UMBRELLALEAF_BODY")},
        {"blover", Plant("IMAGE_REANIM_BLOVER_HEAD")},
        {"tanglekelp", Plant("IMAGE_REANIM_TANGLEKELP_BODY")},
        {"gravebuster", Plant("IMAGE_REANIM_GRAVEBUSTER_HEAD")},
        {"coffeebean", Plant("IMAGE_REANIM_COFFEEBEAN_HEAD1")},
        {"zengarden_sprout", Plant("IMAGE_REANIM_SPROUT_BODY")},

        {"sun", Thing("IMAGE_REANIM_SUN1", 40, 40)},
        // A pea the torchwood set on fire: the game places it 25 up and left of the pea, whose
        // 24 x 24 picture has the pea in its middle.
        {"firepea", Thing("IMAGE_REANIM_FIREPEA", 40, 24, 37 - 0.65f * 40, 37 - 12)},
        {"dozimower", Mower("IMAGE_REANIM_DOZIMOWER_BODY")},
        {"poolcleaner", Mower("IMAGE_REANIM_POOLCLEANER_BODY1")},
        {"roofcleaner", Mower("IMAGE_REANIM_ROOFCLEANER_BODY1")},
        {"loadbar_sprout", OnTheBar("IMAGE_REANIM_LOAD_SPROUT_BODY", 24, 24)},
        {"loadbar_zombiehead", OnTheBar("IMAGE_REANIM_LOAD_ZOMBIE_HEAD", 28, 28)},
        {"zombie_charred", Charred("IMAGE_REANIM_ZOMBIE_CHARRED1", 56, 88, 13, -6)},
        {"zombie_charred_imp", Charred("IMAGE_REANIM_ZOMBIE_CHARRED_IMPBODY1", 36, 52, 10, -6)},
        {"zombie_charred_digger",
         Charred("IMAGE_REANIM_ZOMBIE_CHARRED_DIGGERBODY1", 56, 88, 13, -6)},
        {"zombie_charred_frostcart",
         Charred("IMAGE_REANIM_ZOMBIE_CHARRED_FROSTCART1", 100, 88, 50 - kFrostCartRight, -16)},
        {"zombie_charred_catapult",
         Charred("IMAGE_REANIM_ZOMBIE_CHARRED_CATAPULT1", 100, 88, -8 - kCatapultRight, -18)},
        {"zombie_charred_gargantuar",
         Charred("IMAGE_REANIM_ZOMBIE_CHARRED_GARGANTUAR1", 96, 120, 4 - kGargantuarRight, -12)},
        {"vevudiroz", RezuvZedu()},
        {"coin_silver", Thing("IMAGE_REANIM_COIN_SILVER_DOLLAR", 24, 24)},
        {"coin_gold", Thing("IMAGE_REANIM_COIN_GOLD_DOLLAR", 24, 24)},
        {"diamond", Thing("IMAGE_REANIM_DIAMOND", 24, 24)},

        {"zombie", PlainZombie()},
        {"zombie_football",
         Moved(Zombie("IMAGE_REANIM_ZOMBIE_FOOTBALL_UPPERBODY", 60, 88, "zombie_football"),
               kFootballRight, 0)},
        {"zombie_paper", Zombie("IMAGE_REANIM_ZOMBIE_PAPER_BODY", 56, 88, "zombie_paper")},
        {"zombie_frostcart",
         Moved(Zombie("IMAGE_REANIM_ZOMBIE_FROSTCART_1", 100, 88, "zombie_frostcart"),
               kFrostCartRight, 0)},
        {"zombie_disco", Zombie("IMAGE_REANIM_ZOMBIE_DISCO_LOWERBODY", 56, 88, "zombie_disco")},
        {"zombie_backup", Zombie("IMAGE_REANIM_ZOMBIE_BACKUP_LOWERBODY", 56, 88, "zombie_backup")},
        {"zombie_polevaulter",
         Zombie("IMAGE_REANIM_ZOMBIE_POLEVAULTER_BODY1", 72, 88, "zombie_polevaulter")},
        {"zombie_balloon", Zombie("IMAGE_REANIM_ZOMBIE_BALLOON_BODY1", 56, 120, "zombie_balloon")},
        {"zombie_gargantuar",
         Moved(Zombie("IMAGE_REANIM_ZOMBIE_GARGANTUAR_BODY1", 96, 120, "zombie_gargantuar"),
               kGargantuarRight, 0)},
        {"zombie_imp", Zombie("IMAGE_REANIM_ZOMBIE_IMP_BODY1", 36, 52, "zombie_imp")},
        {"zombie_digger", Zombie("IMAGE_REANIM_ZOMBIE_DIGGER_BODY", 56, 88, "zombie_digger")},
        {"zombie_dolphinrider",
         Moved(Zombie("IMAGE_REANIM_ZOMBIE_DOLPHINRIDER_BODY1", 80, 88, "zombie_dolphinrider"),
               kSwimmerRight, 0)},
        {"zombie_pogo", Zombie("IMAGE_REANIM_ZOMBIE_POGO_BODY", 56, 104, "zombie_pogo")},
        {"zombie_bobsled", Zombie("IMAGE_REANIM_ZOMBIE_BOBSLED_BODY1", 64, 88, "zombie_bobsled")},
        {"zombie_jackbox", Zombie("IMAGE_REANIM_ZOMBIE_JACKBOX_BODY1", 56, 88, "zombie_jackbox")},
        {"zombie_snorkle",
         Moved(Zombie("IMAGE_REANIM_ZOMBIE_SNORKLE_BODY1", 56, 88, "zombie_snorkle"), kSwimmerRight,
               0)},
        {"zombie_bungi", Zombie("IMAGE_REANIM_ZOMBIE_BUNGI_BODY", 56, 104, "zombie_bungi")},
        {"zombie_catapult",
         Moved(Zombie("IMAGE_REANIM_ZOMBIE_CATAPULT_BODY", 100, 88, "zombie_catapult"),
               kCatapultRight, 0)},
        {"zombie_ladder", Zombie("IMAGE_REANIM_ZOMBIE_LADDER_BODY", 72, 88, "zombie_ladder")},
        {"zombie_yeti",
         Moved(Zombie("IMAGE_REANIM_ZOMBIE_YETI_BODY", 64, 96, "zombie_yeti"), kYetiRight, 0)},
        // The boss stands over the right of the dozi, far off the place the game gives it
        // (its drops land 600 to its right).
        {"zombie_boss",
         Moved(Zombie("IMAGE_REANIM_ZOMBIE_BOSS_HEAD", 200, 200), 240 - kZombieX, 145)},
        {"zombie_flagpole", Zombie("IMAGE_REANIM_ZOMBIE_FLAG1", 28, 40)},
    };
    return table;
}

const std::map<std::string, FigureFile>& Table()
{
    static const std::map<std::string, FigureFile> table = [] {
        std::map<std::string, FigureFile> t = Figures();
        for (auto& [file, figure] : t)
            if (figure.mKind == FigureKind::Plant)
                HideInBlinks(figure, file);
        for (const Lids& lids : kLids)
            AddLids(t.at(lids.file), lids);
        return t;
    }();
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
            m[r + "PUMPKIN_DAMAGE" + std::to_string(2 * wear - 1)] = {r + "PUMPKIN_FRONT", wear};
            for (const char* hat : {"CONE", "BUCKET", "SCREENDOOR"})
                m[z + hat + next] = {z + hat + "1", wear};
        }
        // The Zen garden's watered soil.
        m[r + "POT_TOP_DARK"] = {r + "POT_TOP", 1};
        m[z + "OUTERARM_UPPER2"] = {z + "OUTERARM_UPPER", 1};
        m[z + "PAPER_MADHEAD"] = {z + "PAPER_HEAD_LOOK", 1};
        for (const Losses& l : kLosses)
            if (*l.stump)
                m[z + l.stump] = {z + l.upper, 1};
        m[z + "GARGANTUAR_HEAD_REDEYE"] = {z + "GARGANTUAR_HEAD", 1};
        m[z + "GARGANTUAR_HEAD2"] = {z + "GARGANTUAR_HEAD", 2};
        m[z + "GARGANTUAR_HEAD2_REDEYE"] = {z + "GARGANTUAR_HEAD_REDEYE", 2};
        m[z + "GARGANTUAR_OUTERARM_LOWER2"] = {z + "GARGANTUAR_OUTERARM_LOWER", 1};
        return m;
    }();
    const auto found = worn.find(image);
    return found == worn.end() ? nullptr : &found->second;
}

bool FigurePictureSize(const std::string& image, int* width, int* height)
{
    if (ZombieLookSize(image, width, height))
        return true;
    // A worn look has its intact picture's size (the red-eyed head's worn look, the size of
    // the head it wears).
    std::string name = image;
    while (const WornPicture* worn = FindWornPicture(name))
        name = worn->mBase;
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

namespace Bundle {

const ZombiePiecePicture* FindZombiePiece(const std::string& image)
{
    static const std::map<std::string, ZombiePiecePicture> pieces = [] {
        std::map<std::string, ZombiePiecePicture> m;
        for (const Losses& l : kLosses) {
            const FigureFile* f = FindFigureFile(l.file);
            const FigureLayer& body = f->mLayers[0];
            const unsigned cuts = (*l.head ? kCutHead : 0) | (*l.upper ? kCutUpperArm : 0) |
                                  (*l.lower ? kCutLowerArm : 0);
            auto add = [&](const std::string& name, ZombiePiece piece) {
                m[name] = {l.file, piece, body.mWidth, body.mHeight, cuts};
            };
            add(body.mImage, ZombiePiece::Body);
            for (const auto& [name, piece] :
                 {std::pair{l.head, ZombiePiece::Head}, std::pair{l.upper, ZombiePiece::UpperArm},
                  std::pair{l.lower, ZombiePiece::LowerArm},
                  std::pair{l.stump, ZombiePiece::Stump}})
                if (*name)
                    add(kZombiePrefix + name, piece);
        }
        ZombiePiecePicture red = m[kZombiePrefix + "GARGANTUAR_HEAD"];
        red.mPiece = ZombiePiece::RedEyedHead;
        m[kZombiePrefix + "GARGANTUAR_HEAD_REDEYE"] = red;
        return m;
    }();
    const auto found = pieces.find(image);
    return found == pieces.end() ? nullptr : &found->second;
}

} // namespace Bundle
