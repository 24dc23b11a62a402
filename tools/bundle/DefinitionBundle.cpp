// Placeholder definitions: each animation moves a visible body layer and carries every track
// name the game looks up, the animations it tells apart on frame ranges of their own; each
// particle effect bursts a few fading particles and has the "FadeOut" emitter the game
// cross-fades to; the ice trail is a tapering, fading ribbon.
#include "tools/bundle/DefinitionBundle.h"

#include "framework/util/Common.h"
#include "tools/bundle/FigureLayers.h"
#include "tools/bundle/FigureMotion.h"
#include "tools/bundle/ReanimAnimations.h"
#include "tools/bundle/ReanimTrackNames.h"
#include "tools/bundle/ResourceList.h"
#include "tools/bundle/StringTableKeys.h"
#include "tools/writers/CompiledWriter.h"
#include "tools/writers/StringTableWriter.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

namespace Bundle {

namespace {

constexpr float kTwoPi = 6.2831853f;

// The id of the first image (by id) whose name begins with the earliest prefix that any image
// has; -1 when none does.
int ImageId(const ResourceList& resources, const std::vector<std::string>& prefixes)
{
    for (const std::string& prefix : prefixes)
        for (const ResEntry& entry : resources.entries)
            if ((entry.kind == ResKind::Image || entry.kind == ResKind::SubImage) &&
                entry.name.compare(0, prefix.size(), prefix) == 0)
                return entry.id;
    return -1;
}

// In screen units of the 480 x 320 layout: about 37 logic units below the plant's top.
constexpr float kStemHeadY = 22.0f;

// The picture an animation file's body shows where it has no figure: the one named after the
// file, exactly or with a suffix ("_1", "1"), or the one the table gives; the empty picture for
// a file whose body is never drawn (the game reads only its motion) or that shows words the
// game writes itself. No file borrows a picture named after another.
int BodyImageId(const ResourceList& resources, const std::string& file)
{
    static const std::map<std::string, std::string> pictures = {
        {"startreadysetplant", "IMAGE_REANIM_STARTREADY"},
        {"dozimoweredzombie", "IMAGE_BLANK"}, // the squashed zombie's motion only
        {"main_menu", "IMAGE_BLANK"},         // its landscape hangs on tracks of its own
        {"woodsign", "IMAGE_BLANK"},          // its planks hang on tracks of their own
        {"textfadeon", "IMAGE_BLANK"},
        {"zombie_surprise", "IMAGE_BLANK"},
        {"zombie_boss_driver", "IMAGE_BLANK"}, // the boss's picture shows its driver
        {"zombieswon", "IMAGE_BLANK"},         // its caption hangs on a track of its own
    };
    auto idOf = [&](const std::string& name) {
        const ResEntry* e = resources.Find(name);
        return e ? e->id : -1;
    };
    const auto listed = pictures.find(file);
    if (listed != pictures.end())
        return idOf(listed->second);
    const std::string name = "IMAGE_REANIM_" + Kova::StringToUpper(file);
    if (resources.Find(name))
        return idOf(name);
    for (const ResEntry& entry : resources.entries)
        if ((entry.kind == ResKind::Image || entry.kind == ResKind::SubImage) &&
            entry.name.size() > name.size() && entry.name.compare(0, name.size(), name) == 0 &&
            (entry.name[name.size()] == '_' ||
             std::isdigit(static_cast<unsigned char>(entry.name[name.size()]))))
            return entry.id;
    return idOf("IMAGE_BLANK");
}

// Pictures a file hangs on tracks of their own, lowered into place over one range and held there
// after it (a height of 0 holds them in place throughout); the game places words by a track's
// motion since the range's first frame.
struct DroppedPicture {
    const char* mTrack;
    const char* mImage;
    float mX, mY; // where it hangs once lowered
};
struct Drop {
    const char* mRange; // null: the range every file ends with
    float mHeight;
    std::vector<DroppedPicture> mPictures;
    bool mHiddenBefore = false; // not shown on the frames before the range
};

// The wood sign comes down over the menu's sign button (76 to 286 across, 95 high, from the
// sign's own origin): the name is written 182 across and 72 above where "woodsign1" started, so
// lowering the sign's top plank 112 puts the name on its lower half.
//
// The zombies-won caption shakes on the track it hangs on, which the game plays as a layer: it
// shows over the range every file ends with, in the middle of the screen once the view has
// slid to the house (the animation's origin then lies 25 right of the screen's edge), and not
// in the file's "anim_screen" range, which stays under the game-over dialog (and under an
// I, Zombie loss, where the plants held).
//
// The main menu's landscape is four screens wide, one tile a screen from the left: under the
// more-games page, the main page, the more-ways page and the quick-play page (the achievements
// page below the main page draws its own ground).
const Drop* DropOf(const std::string& file)
{
    static const std::map<std::string, Drop> drops = {
        {"main_menu",
         {"anim_slide_to_more_ways_to_play",
          0.0f,
          {{"BG1", "IMAGE_REANIM_BG1", 0.0f, 0.0f},
           {"BG2", "IMAGE_REANIM_BG2", 480.0f, 0.0f},
           {"BG3", "IMAGE_REANIM_BG3", 960.0f, 0.0f},
           {"BG4", "IMAGE_REANIM_BG4", 1440.0f, 0.0f}}}},
        {"woodsign",
         {"anim_drop",
          112.0f,
          {{"woodsign1", "IMAGE_REANIM_WOODSIGN1", 82.0f, 0.0f},
           {"woodsign4", "IMAGE_REANIM_WOODSIGN4", 107.0f, 58.0f}}}},
        {"zombieswon",
         {nullptr, 0.0f, {{"ZombiesWon", "IMAGE_REANIM_ZOMBIESWON", 95.0f, 80.0f}}, true}},
    };
    const auto found = drops.find(file);
    return found == drops.end() ? nullptr : &found->second;
}

// A dropped picture's frames: above its place by `height` on the range's first frame, eased
// down to it by the range's last and held there on every frame after (and hidden on the frames
// before when the drop says so).
template<typename ImageOf>
void LowerPicture(const DroppedPicture& picture, const Drop& drop, int start, int count,
                  const ImageOf& imageOf, std::vector<Writers::CompiledTransform>* frames)
{
    const float height = drop.mHeight;
    for (size_t i = 0; i < frames->size(); ++i) {
        const int step = std::clamp(int(i) - start, 0, std::max(count - 1, 0));
        const float t = count > 1 ? float(step) / float(count - 1) : 1.0f;
        const float eased = 1.0f - (1.0f - t) * (1.0f - t);
        Writers::CompiledTransform& f = (*frames)[i];
        f.mX = picture.mX;
        f.mY = picture.mY - height * (1.0f - eased);
        f.mScaleX = f.mScaleY = 1.0f;
        f.mAlpha = 1.0f;
        f.mFrame = drop.mHiddenBefore && int(i) < start ? -1.0f : 0.0f;
        f.mImageId = imageOf(picture.mImage);
    }
}

// The ground under a file's figure: how far it moves a frame, and the range it lies under (none:
// every frame). A walker walks on the spot and its ground carries it towards the house; the nut
// bowled on the bowling levels rolls the other way, towards the zombies, and its ground lies
// under its idle frames alone, which are what it plays as it rolls. The nut moves by whole units
// a step: at its slowest rate (12 frames a second, 100 steps) its ground must pass more than 8
// units a frame, or it stands.
struct Ground {
    float mStep = 2.0f;
    const char* mRange = nullptr;
};

Ground GroundOf(const std::string& file)
{
    return file == "wallnut" ? Ground{-12.0f, "anim_idle"} : Ground{};
}

// A file's ranges laid end to end, then one range more that every other range track of the
// game shares, so a track a file does not own still plays kDefaultRangeFrames frames. A file
// with a figure shows its layers in the pose of the range each frame lies in; any other file
// moves one picture on the "body" track.
Writers::CompiledReanim PlaceholderReanim(int imageId, std::vector<AnimRange> ranges,
                                          AnimOffset offset, const FigureFile* figure,
                                          const Drop* drop, Ground under,
                                          const ResourceList& resources)
{
    using Writers::CompiledTransform;
    ranges.push_back({"", kDefaultRangeFrames});
    int frames = 0;
    for (const AnimRange& range : ranges)
        frames += range.mFrames;
    // Each frame's range and how far through it the frame lies.
    std::vector<std::pair<std::string, float>> where;
    for (const AnimRange& range : ranges)
        for (int i = 0; i < range.mFrames; ++i)
            where.push_back(
                {range.mTrack, range.mFrames > 1 ? float(i) / float(range.mFrames - 1) : 0.0f});
    auto imageOf = [&](const std::string& name) {
        const ResEntry* e = resources.Find(name);
        return e ? e->id : imageId;
    };

    Writers::CompiledReanim reanim;
    reanim.mFps = 12.0f;
    // The ground moves steadily (a walk's speed is read from it).
    Writers::CompiledReanimTrack ground{"_ground", {}};
    for (int i = 0; i < frames; ++i) {
        CompiledTransform g;
        g.mX = under.mStep * float(i);
        g.mY = 0.0f;
        g.mFrame = under.mRange == nullptr || where[i].first == under.mRange ? 0.0f : -1.0f;
        ground.mFrames.push_back(g);
    }
    reanim.mTracks.push_back(ground);

    // A layer's frames: shown from `start` for `count` frames, in the figure's pose.
    auto layerFrames = [&](const FigureLayer& layer, bool isBody, int start, int count) {
        std::vector<CompiledTransform> out(frames);
        const int image = imageOf(layer.mImage);
        const int sleep = figure->mSleepImage.empty() ? image : imageOf(figure->mSleepImage);
        for (int i = 0; i < frames; ++i) {
            const FigurePose pose = PoseAt(figure->mKind, where[i].first, where[i].second);
            const LayerTransform t = PlaceLayer(layer, figure->mLayers[0], pose);
            CompiledTransform& f = out[i];
            f.mX = t.mX + offset.mX;
            f.mY = t.mY + offset.mY;
            f.mSkewX = t.mSkewX;
            f.mSkewY = t.mSkewY;
            f.mScaleX = t.mScaleX;
            f.mScaleY = t.mScaleY;
            f.mAlpha = pose.mAlpha;
            auto in = [&](const std::vector<std::string>& ranges) {
                return std::find(ranges.begin(), ranges.end(), where[i].first) != ranges.end();
            };
            // A blink's lids show as they shut: the half-shut ones, then the shut ones.
            const bool lids =
                layer.mPiece == PlantPiece::HalfShutLids || layer.mPiece == PlantPiece::ShutLids;
            const bool shown =
                i >= start && i < start + count && (layer.mShownIn.empty() || in(layer.mShownIn)) &&
                !in(layer.mHiddenIn) &&
                (!lids || pose.mLids == (layer.mPiece == PlantPiece::ShutLids ? 2 : 1));
            f.mFrame = shown ? 0.0f : -1.0f;
            f.mImageId =
                isBody && where[i].first.find("sleep") != std::string::npos ? sleep : image;
        }
        return out;
    };

    if (figure) {
        reanim.mTracks.push_back({"body", layerFrames(figure->mLayers[0], true, 0, frames)});
    } else {
        // The body bobs and sways.
        Writers::CompiledReanimTrack body{"body", {}};
        for (int i = 0; i < frames; ++i) {
            const float phase = kTwoPi * float(i % kDefaultRangeFrames) / kDefaultRangeFrames;
            CompiledTransform b;
            b.mX = offset.mX + 8.0f * std::sin(phase);
            b.mY = offset.mY - 4.0f * std::fabs(std::cos(phase));
            b.mScaleX = b.mScaleY = 1.0f + 0.05f * std::sin(phase);
            b.mFrame = 0.0f;
            b.mAlpha = 1.0f;
            b.mImageId = imageId;
            body.mFrames.push_back(b);
        }
        reanim.mTracks.push_back(body);
    }

    // Where a track shows: a range track on its own range or on the shared last one, a part on
    // every frame. The game looks names up in lower case.
    auto rangeOf = [&](const std::string& name, int* start, int* count) {
        *start = 0;
        *count = frames;
        if (!IsRangeTrack(name))
            return;
        const std::string lower = Kova::StringToLower(name);
        int at = 0;
        for (const AnimRange& range : ranges) {
            if (range.mTrack == lower || range.mTrack.empty()) {
                *start = at;
                *count = range.mFrames;
                return;
            }
            at += range.mFrames;
        }
    };
    auto layerOn = [&](const std::string& track) -> const FigureLayer* {
        if (figure)
            for (size_t i = 1; i < figure->mLayers.size(); ++i)
                if (figure->mLayers[i].mTrack == track)
                    return &figure->mLayers[i];
        return nullptr;
    };
    int dropStart = 0, dropCount = 0;
    if (drop && drop->mRange) {
        rangeOf(drop->mRange, &dropStart, &dropCount);
    } else if (drop) {
        dropCount = ranges.back().mFrames;
        dropStart = frames - dropCount;
    }
    for (const std::string& name : ReanimTrackNames()) {
        if (layerOn(name))
            continue; // drawn below, in the figure's order
        Writers::CompiledReanimTrack track{name, std::vector<CompiledTransform>(frames)};
        int start, count;
        rangeOf(name, &start, &count);
        // Unset frames repeat the one before: shown from the start, hidden after the end.
        if (start > 0)
            track.mFrames[0].mFrame = -1.0f;
        track.mFrames[start].mFrame = 0.0f;
        if (start + count < frames)
            track.mFrames[start + count].mFrame = -1.0f;
        // A shooter's head sits on its stem at a height from which its peas reach the zombies.
        if (name == "anim_stem")
            for (CompiledTransform& frame : track.mFrames)
                frame.mY = kStemHeadY;
        if (drop)
            for (const DroppedPicture& picture : drop->mPictures)
                if (picture.mTrack == name)
                    LowerPicture(picture, *drop, dropStart, dropCount, imageOf, &track.mFrames);
        reanim.mTracks.push_back(track);
    }
    // The figure's other layers last, back to front, so each draws over the ones before.
    if (figure)
        for (size_t i = 1; i < figure->mLayers.size(); ++i) {
            const FigureLayer& layer = figure->mLayers[i];
            int start, count;
            rangeOf(layer.mTrack, &start, &count);
            reanim.mTracks.push_back({layer.mTrack, layerFrames(layer, false, start, count)});
        }
    return reanim;
}

// The drawn picture an effect bursts into where it has one of its own: the pieces a zombie
// loses, the shots' splats, the dirt, water, smoke, sparkles and chunks the rest throw; for
// the others the picture named after the effect.
std::string ParticlePicture(const std::string& effect)
{
    static const std::map<std::string, std::string> pictures = {
        {"zombieflag", "IMAGE_REANIM_ZOMBIE_FLAG1"},
        {"zombieladder", "IMAGE_REANIM_ZOMBIE_LADDER_1"},
        {"zombieheadlight", "IMAGE_REANIM_ZOMBIE_DIGGER_HARDHAT"},
        {"zombiemustache", "IMAGE_REANIM_ZOMBIE_MUSTACHE1"},
        {"zombiefutureglasses", "IMAGE_REANIM_ZOMBIE_PAPER_GLASSES"},
        // A struck zombie's party burst: the list holds no picture of its own, so it bursts
        // into the stars.
        {"pinata", "IMAGE_STAR_PARTICLES"},
        {"melonimpact", "IMAGE_MELONPULT_PARTICLES"},
        {"wintermelonimpact", "IMAGE_ICETRAP_PARTICLES"},
        {"fumecloud", "IMAGE_PUFFSHROOM_PUFF2"},
        {"gloomcloud", "IMAGE_PUFFSHROOM_PUFF2"},
        {"puffshroommuzzle", "IMAGE_PUFFSHROOM_PUFF1"},
        {"popcornsplash", "IMAGE_EXPLOSIONCLOUD"},
        {"powie", "IMAGE_EXPLOSIONPOWIE"},
        {"jackexplode", "IMAGE_EXPLOSIONCLOUD"},
        {"frostcartexplosion", "IMAGE_EXPLOSIONCLOUD"},
        {"frostcartexplosion2", "IMAGE_EXPLOSIONCLOUD"},
        {"catapultexplosion", "IMAGE_EXPLOSIONCLOUD"},
        {"sodroll", "IMAGE_DIRTSMALL"},
        {"planting", "IMAGE_DIRTSMALL"},
        {"potatominerise", "IMAGE_DIRTSMALL"},
        {"diggertunnel", "IMAGE_DIRTSMALL"},
        {"zombierise", "IMAGE_DIRTBIG"},
        {"whackazombierise", "IMAGE_DIRTBIG"},
        {"diggerrise", "IMAGE_DIRTBIG"},
        {"dancerrise", "IMAGE_DIRTBIG"},
        {"gravestonerise", "IMAGE_ROCKSMALL"},
        {"gravebuster", "IMAGE_ROCKSMALL"},
        {"gravebusterdie", "IMAGE_DUST_PUFFS"},
        {"mowercloud", "IMAGE_DUST_PUFFS"},
        {"dust_squash", "IMAGE_DUST_PUFFS"},
        {"dust_foot", "IMAGE_DUST_PUFFS"},
        {"plantingpool", "IMAGE_WATERDROP"},
        {"poolsplash", "IMAGE_WATERDROP"},
        {"icesparkle", "IMAGE_ICE_SPARKLES"},
        {"icetrapzombie", "IMAGE_ICETRAP_PARTICLES"},
        {"icetraprelease", "IMAGE_ICETRAP_PARTICLES"},
        {"tallnutblock", "IMAGE_REANIM_WALLNUTPARTICLESLARGE"},
        {"wallnuteatsmall", "IMAGE_REANIM_WALLNUTPARTICLESSMALL"},
        {"wallnuteatlarge", "IMAGE_REANIM_WALLNUTPARTICLESLARGE"},
        {"cabbagesplat", "IMAGE_REANIM_CABBAGEPULT_CABBAGE"},
        {"umbrellareflect", "IMAGE_GLOW_PARTICLE2"},
        {"screenflash", "IMAGE_GLOW_PARTICLE2"},
        {"seedpacketpick", "IMAGE_DOWNARROW"},
        {"coinpickuparrow", "IMAGE_DOWNARROW"},
        {"awardpickuparrow", "IMAGE_DOWNARROW"},
        {"frostcarttire", "IMAGE_REANIM_ZOMBIE_FROSTCART_WHEEL"},
        {"bossiceballtrail", "IMAGE_ZOMBIE_BOSS_ICEBALL_PARTICLES"},
        {"iceball_trail", "IMAGE_ZOMBIE_BOSS_ICEBALL_PARTICLES"},
        {"iceballdeath", "IMAGE_ZOMBIE_BOSS_ICEBALL_GROUNDPARTICLES"},
        {"fireball_trail", "IMAGE_ZOMBIE_BOSS_FIREBALL_PARTICLES"},
        {"fireballdeath", "IMAGE_ZOMBIE_BOSS_FIREBALL_GROUNDPARTICLES"},
        {"presentpickup", "IMAGE_STAR_PARTICLES"},
        {"trophysparkle", "IMAGE_STAR_PARTICLES"},
        {"starburst", "IMAGE_STAR_PARTICLES"},
        {"imitatermorph", "IMAGE_IMITATERCLOUDS"},
        {"portalcircle", "IMAGE_REANIM_PORTAL_CIRCLE_GLOW"},
        {"portalsquare", "IMAGE_REANIM_PORTAL_SQUARE_GLOW"},
        {"pottedplantglow", "IMAGE_REANIM_POT_GLOW"},
        {"pottedwaterplantglow", "IMAGE_REANIM_POT_GLOW"},
        {"pottedzenglow", "IMAGE_REANIM_POT_GLOW"},
        {"vaseshatter", "IMAGE_VASE_CHUNKS"},
        {"vaseshatterleaf", "IMAGE_REANIM_PEASHOOTER_BACKLEAF"},
        {"vaseshatterzombie", "IMAGE_VASE_CHUNKS"},
        {"zombiehead", "IMAGE_REANIM_ZOMBIE_HEAD"},
        {"zombieheadpool", "IMAGE_REANIM_ZOMBIE_HEAD"},
        {"zombiearm", "IMAGE_REANIM_ZOMBIE_OUTERARM_LOWER"},
        {"moweredzombiearm", "IMAGE_REANIM_ZOMBIE_OUTERARM_LOWER"},
        {"moweredzombiehead", "IMAGE_REANIM_ZOMBIE_HEAD"},
        {"zombietrafficcone", "IMAGE_REANIM_ZOMBIE_CONE1"},
        {"zombiepail", "IMAGE_REANIM_ZOMBIE_BUCKET1"},
        {"zombiedoor", "IMAGE_REANIM_ZOMBIE_SCREENDOOR1"},
        {"zombiehelmet", "IMAGE_REANIM_ZOMBIE_FOOTBALL_HELMET"},
        {"zombienewspaper", "IMAGE_REANIM_ZOMBIE_PAPER_PAPER1"},
        {"zombienewspaperhead", "IMAGE_REANIM_ZOMBIE_PAPER_HEAD_LOOK"},
        {"zombieballoonhead", "IMAGE_REANIM_ZOMBIE_BALLOON_HEAD"},
        {"peasplat", "IMAGE_PEA_SPLATS"},
        {"snowpeasplat", "IMAGE_SNOWPEA_SPLATS"},
        {"starsplat", "IMAGE_STAR_SPLATS"},
        {"buttersplat", "IMAGE_REANIM_CORNPULT_BUTTER_SPLAT"},
        {"snowpeapuff", "IMAGE_SNOWPEA_PUFF"},
        {"snowpeatrail", "IMAGE_SNOWPEA_PARTICLES"},
        {"puffsplat", "IMAGE_PUFFSHROOM_PUFF1"},
        {"puffshroomtrail", "IMAGE_PUFFSHROOM_PUFF1"},
    };
    const auto found = pictures.find(effect);
    return found == pictures.end() ? "IMAGE_" + Kova::StringToUpper(effect) : found->second;
}

Writers::CompiledParticle PlaceholderParticle(const std::string& name, int imageId)
{
    using Writers::ConstantTrack;
    using Writers::RampTrack;
    using Writers::SetTrack;
    Writers::CompiledEmitter burst;
    burst.mName = name;
    burst.mImageId = imageId;
    burst.mEmitterType = 0; // circle
    // The duration and the launch limit must count as set: the runtime ignores them otherwise,
    // and the burst goes on launching six a tick until the particle pool is full.
    burst.mTracks = {
        {"SystemDuration", SetTrack(100.0f)},
        {"SpawnRate", ConstantTrack(600.0f)},
        {"SpawnMaxLaunched", SetTrack(8.0f)},
        {"EmitterRadius", ConstantTrack(4.0f)},
        {"ParticleDuration", ConstantTrack(60.0f, 90.0f)},
        {"LaunchSpeed", ConstantTrack(60.0f, 120.0f)},
        {"LaunchAngle", ConstantTrack(0.0f, 360.0f)},
        {"ParticleAlpha", RampTrack(1.0f, 0.0f)},
        {"ParticleScale", RampTrack(1.0f, 0.5f)},
    };
    burst.mFields.push_back({2, ConstantTrack(0.0f), ConstantTrack(6.0f)}); // falls
    Writers::CompiledEmitter fadeOut;
    fadeOut.mName = "FadeOut";
    fadeOut.mImageId = imageId;
    fadeOut.mTracks = {
        {"CrossFadeDuration", RampTrack(20.0f, 20.0f)},
        {"ParticleDuration", ConstantTrack(20.0f)},
        {"ParticleAlpha", RampTrack(1.0f, 0.0f)},
    };
    return {{burst, fadeOut}};
}

Writers::CompiledTrail PlaceholderTrail(int imageId)
{
    Writers::CompiledTrail trail;
    trail.mImageId = imageId;
    trail.mMaxPoints = 12;
    trail.mMinPointDistance = 3.0f;
    trail.mFlags = 1; // loops while its projectile flies
    trail.mDuration = Writers::ConstantTrack(100.0f);
    trail.mWidthOverLength = Writers::RampTrack(6.0f, 1.0f);
    trail.mAlphaOverLength = Writers::RampTrack(1.0f, 0.0f);
    return trail;
}

bool WriteCompiled(const std::string& bundle, const std::string& path,
                   const std::vector<uint8_t>& payload, std::string* error)
{
    const std::string file = bundle + "compiled/" + path + ".compiled";
    Kova::MkDir(Kova::GetFileDir(file, false));
    if (Writers::WriteCompiledFile(file, payload))
        return true;
    *error = "cannot write " + file;
    return false;
}

} // namespace

bool WriteDefinitions(const std::string& bundle, const DefinitionPaths& paths,
                      const ResourceList& resources, std::string* error)
{
    for (const std::string& path : paths.mReanims) {
        const std::string file = Kova::StringToLower(Kova::GetFileName(path, true));
        const int image = BodyImageId(resources, file);
        const Writers::CompiledReanim reanim =
            PlaceholderReanim(image, ReanimAnimations(file), ReanimPictureOffset(file),
                              FindFigureFile(file), DropOf(file), GroundOf(file), resources);
        if (!WriteCompiled(bundle, path, Writers::ReanimPayload(reanim), error))
            return false;
    }
    for (const std::string& path : paths.mParticles) {
        const std::string name = Kova::GetFileName(path, true);
        const int image = ImageId(resources, {ParticlePicture(name), "IMAGE_SNOWFLAKES", "IMAGE_"});
        std::vector<uint8_t> payload;
        if (!Writers::ParticlePayload(PlaceholderParticle(name, image), &payload)) {
            *error = "unknown track in " + path;
            return false;
        }
        if (!WriteCompiled(bundle, path, payload, error))
            return false;
    }
    for (const std::string& path : paths.mTrails) {
        const int image = ImageId(
            resources, {"IMAGE_" + Kova::StringToUpper(Kova::GetFileName(path, true)), "IMAGE_"});
        if (!WriteCompiled(bundle, path, Writers::TrailPayload(PlaceholderTrail(image)), error))
            return false;
    }
    // The game reads its strings from the language it forces; the framework's default is "en".
    for (const char* language : {"zh-Hans.lproj/", "en.lproj/"})
        for (const char* resolution : {"480x320/", "960x640/"}) {
            const std::string dir = bundle + language + "properties/" + resolution;
            Kova::MkDir(dir);
            if (!Writers::WriteStringTable(dir + "TurvStrings.txt", StringTableKeys())) {
                *error = "cannot write " + dir + "TurvStrings.txt";
                return false;
            }
        }
    return true;
}

} // namespace Bundle
