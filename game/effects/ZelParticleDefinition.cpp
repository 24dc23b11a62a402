// Particle definitions: the schemas of the stored emitter and field images, and loading the
// table with the defaults of empty tracks.
#include "game/effects/ZelParticleDefinition.h"

#include "framework/app/KovaAppBase.h"
#include "game/effects/ZelHesitation.h"

#include <cstddef>
#include <new>
#include <type_traits>

// Tells the definition loader how emitter and field records are laid out in storage and in memory,
// then loads the game's particle table through that description. Three maps nest: a particle
// definition holds an array of emitters, and an emitter holds two arrays of fields.
// ZelParticleLoadDefinitions allocates gParticleDefArray and fills one entry per table row through
// ZelParticleLoadADef, which checks field counts before it fills in defaults.
// ZelParticleFreeDefinitions releases the entries and clears the shared globals, and has to run
// before another load replaces the array.
static_assert(std::is_trivially_copyable_v<ZelEmitterDefinition> &&
              std::is_trivially_copyable_v<ParticleField>);
// The schema gives only the offset of the array pointer, so each count has to lie behind its
// pointer just as DefinitionArrayDef lays it out. A member inserted between the two stops the
// build here instead of sending the count to the wrong place.
static_assert(offsetof(ZelEmitterDefinition, mParticleFieldCount) ==
              offsetof(ZelEmitterDefinition, mParticleFields) +
                  offsetof(DefinitionArrayDef, mArrayCount));
static_assert(offsetof(ZelEmitterDefinition, mSystemFieldCount) ==
              offsetof(ZelEmitterDefinition, mSystemFields) +
                  offsetof(DefinitionArrayDef, mArrayCount));
static_assert(offsetof(ZelParticleDefinition, mEmitterDefCount) ==
              offsetof(ZelParticleDefinition, mEmitterDefs) +
                  offsetof(DefinitionArrayDef, mArrayCount));

namespace {

// Progress weight of one particle definition on the loading bar.
constexpr int kParticleLoadingTaskWeight = 12;

// The values are bit numbers, not masks. The entry with -1 and a null name ends the list, so new
// symbols go above it.
const DefSymbol gParticleFlagSymbols[] = {
    {PARTICLE_RANDOM_LAUNCH_SPIN, "RandomLaunchSpin"},
    {PARTICLE_ALIGN_LAUNCH_SPIN, "AlignLaunchSpin"},
    {PARTICLE_ALIGN_TO_PIXELS, "AlignToPixel"},
    {PARTICLE_PARTICLE_LOOPS, "ParticleLoops"},
    {PARTICLE_SYSTEM_LOOPS, "SystemLoops"},
    {PARTICLE_PARTICLES_DONT_FOLLOW, "ParticlesDontFollow"},
    {PARTICLE_RANDOM_START_TIME, "RandomStartTime"},
    {PARTICLE_DIE_IF_OVERLOADED, "DieIfOverloaded"},
    {PARTICLE_ADDITIVE, "Additive"},
    {PARTICLE_FULLSCREEN, "FullScreen"},
    {PARTICLE_SOFTWARE_ONLY, "SoftwareOnly"},
    {PARTICLE_HARDWARE_ONLY, "HardwareOnly"},
    {-1, nullptr},
};

const DefSymbol gEmitterTypeSymbols[] = {
    {EMITTER_CIRCLE, "Circle"},
    {EMITTER_BOX, "Box"},
    {EMITTER_BOX_PATH, "BoxPath"},
    {EMITTER_CIRCLE_PATH, "CirclePath"},
    {EMITTER_CIRCLE_EVEN_SPACING, "CircleEvenSpacing"},
    {-1, nullptr},
};

// FIELD_INVALID has no name in this list; it is the type that a field zeroed by
// ParticleFieldConstructor starts with.
const DefSymbol gParticleTypeSymbols[] = {
    {FIELD_FRICTION, "Friction"},
    {FIELD_ACCELERATION, "Acceleration"},
    {FIELD_ATTRACTOR, "Attractor"},
    {FIELD_MAX_VELOCITY, "MaxVelocity"},
    {FIELD_VELOCITY, "Velocity"},
    {FIELD_POSITION, "Position"},
    {FIELD_SYSTEM_POSITION, "SystemPosition"},
    {FIELD_GROUND_CONSTRAINT, "GroundConstraint"},
    {FIELD_SHAKE, "Shake"},
    {FIELD_CIRCLE, "Circle"},
    {FIELD_AWAY, "Away"},
    {-1, nullptr},
};

// The first number in a row is the offset in the stored record, the last the offset in the struct
// in memory. A stored track takes 8 bytes, so x covers 4 to 11 and y 12 to 19, which gives the
// size of 20 in gParticleFieldDefMap. The DT_INVALID row ends the list.
const DefField gParticleFieldDefFields[] = {
    {"FieldType", 0, DT_ENUM, gParticleTypeSymbols, offsetof(ParticleField, mFieldType)},
    {"x", 4, DT_TRACK_FLOAT, nullptr, offsetof(ParticleField, mX)},
    {"y", 12, DT_TRACK_FLOAT, nullptr, offsetof(ParticleField, mY)},
    {"", 0, DT_INVALID, nullptr, 0},
};

// Stored offsets are written out by hand while offsetof follows the build, so pointers wider than
// the 4 bytes they take in storage don't disturb the stored layout.
#define EMITTER_FIELD(name, offset, type, extra, member)                                           \
    DefField { name, offset, type, extra, offsetof(ZelEmitterDefinition, member) }

// Rows need not follow the stored order: ImageRow at 8 stands before ImageCol at 4. A new row does
// need its own stored bytes and a matching size in gEmitterDefMap; today AnimationRate at 348 plus
// 8 bytes ends at 356. Field and SystemField share one element map.
const DefField gEmitterDefFields[] = {
    EMITTER_FIELD("Image", 0, DT_IMAGE, nullptr, mImage),
    EMITTER_FIELD("ImageRow", 8, DT_INT, nullptr, mImageRow),
    EMITTER_FIELD("ImageCol", 4, DT_INT, nullptr, mImageCol),
    EMITTER_FIELD("ImageFrames", 12, DT_INT, nullptr, mImageFrames),
    EMITTER_FIELD("Animated", 16, DT_INT, nullptr, mAnimated),
    EMITTER_FIELD("ParticleFlags", 20, DT_FLAGS, gParticleFlagSymbols, mParticleFlags),
    EMITTER_FIELD("EmitterType", 24, DT_ENUM, gEmitterTypeSymbols, mEmitterType),
    EMITTER_FIELD("Name", 28, DT_STRING, nullptr, mName),
    EMITTER_FIELD("SystemDuration", 36, DT_TRACK_FLOAT, nullptr, mSystemDuration),
    EMITTER_FIELD("OnDuration", 32, DT_STRING, nullptr, mOnDuration),
    EMITTER_FIELD("CrossFadeDuration", 44, DT_TRACK_FLOAT, nullptr, mCrossFadeDuration),
    EMITTER_FIELD("SpawnRate", 52, DT_TRACK_FLOAT, nullptr, mSpawnRate),
    EMITTER_FIELD("SpawnMinActive", 60, DT_TRACK_FLOAT, nullptr, mSpawnMinActive),
    EMITTER_FIELD("SpawnMaxActive", 68, DT_TRACK_FLOAT, nullptr, mSpawnMaxActive),
    EMITTER_FIELD("SpawnMaxLaunched", 76, DT_TRACK_FLOAT, nullptr, mSpawnMaxLaunched),
    EMITTER_FIELD("EmitterRadius", 84, DT_TRACK_FLOAT, nullptr, mEmitterRadius),
    EMITTER_FIELD("EmitterOffsetX", 92, DT_TRACK_FLOAT, nullptr, mEmitterOffsetX),
    EMITTER_FIELD("EmitterOffsetY", 100, DT_TRACK_FLOAT, nullptr, mEmitterOffsetY),
    EMITTER_FIELD("EmitterBoxX", 108, DT_TRACK_FLOAT, nullptr, mEmitterBoxX),
    EMITTER_FIELD("EmitterBoxY", 116, DT_TRACK_FLOAT, nullptr, mEmitterBoxY),
    EMITTER_FIELD("EmitterPath", 140, DT_TRACK_FLOAT, nullptr, mEmitterPath),
    EMITTER_FIELD("EmitterSkewX", 124, DT_TRACK_FLOAT, nullptr, mEmitterSkewX),
    EMITTER_FIELD("EmitterSkewY", 132, DT_TRACK_FLOAT, nullptr, mEmitterSkewY),
    EMITTER_FIELD("ParticleDuration", 148, DT_TRACK_FLOAT, nullptr, mParticleDuration),
    EMITTER_FIELD("SystemRed", 172, DT_TRACK_FLOAT, nullptr, mSystemRed),
    EMITTER_FIELD("SystemGreen", 180, DT_TRACK_FLOAT, nullptr, mSystemGreen),
    EMITTER_FIELD("SystemBlue", 188, DT_TRACK_FLOAT, nullptr, mSystemBlue),
    EMITTER_FIELD("SystemAlpha", 196, DT_TRACK_FLOAT, nullptr, mSystemAlpha),
    EMITTER_FIELD("SystemBrightness", 204, DT_TRACK_FLOAT, nullptr, mSystemBrightness),
    EMITTER_FIELD("LaunchSpeed", 156, DT_TRACK_FLOAT, nullptr, mLaunchSpeed),
    EMITTER_FIELD("LaunchAngle", 164, DT_TRACK_FLOAT, nullptr, mLaunchAngle),
    EMITTER_FIELD("Field", 212, DT_ARRAY, &gParticleFieldDefMap, mParticleFields),
    EMITTER_FIELD("SystemField", 220, DT_ARRAY, &gParticleFieldDefMap, mSystemFields),
    EMITTER_FIELD("ParticleRed", 228, DT_TRACK_FLOAT, nullptr, mParticleRed),
    EMITTER_FIELD("ParticleGreen", 236, DT_TRACK_FLOAT, nullptr, mParticleGreen),
    EMITTER_FIELD("ParticleBlue", 244, DT_TRACK_FLOAT, nullptr, mParticleBlue),
    EMITTER_FIELD("ParticleAlpha", 252, DT_TRACK_FLOAT, nullptr, mParticleAlpha),
    EMITTER_FIELD("ParticleBrightness", 260, DT_TRACK_FLOAT, nullptr, mParticleBrightness),
    EMITTER_FIELD("ParticleSpinAngle", 268, DT_TRACK_FLOAT, nullptr, mParticleSpinAngle),
    EMITTER_FIELD("ParticleSpinSpeed", 276, DT_TRACK_FLOAT, nullptr, mParticleSpinSpeed),
    EMITTER_FIELD("ParticleScale", 284, DT_TRACK_FLOAT, nullptr, mParticleScale),
    EMITTER_FIELD("ParticleStretch", 292, DT_TRACK_FLOAT, nullptr, mParticleStretch),
    EMITTER_FIELD("CollisionReflect", 300, DT_TRACK_FLOAT, nullptr, mCollisionReflect),
    EMITTER_FIELD("CollisionSpin", 308, DT_TRACK_FLOAT, nullptr, mCollisionSpin),
    EMITTER_FIELD("ClipTop", 316, DT_TRACK_FLOAT, nullptr, mClipTop),
    EMITTER_FIELD("ClipBottom", 324, DT_TRACK_FLOAT, nullptr, mClipBottom),
    EMITTER_FIELD("ClipLeft", 332, DT_TRACK_FLOAT, nullptr, mClipLeft),
    EMITTER_FIELD("ClipRight", 340, DT_TRACK_FLOAT, nullptr, mClipRight),
    EMITTER_FIELD("AnimationRate", 348, DT_TRACK_FLOAT, nullptr, mAnimationRate),
    {"", 0, DT_INVALID, nullptr, 0},
};

const DefField gParticleDefFields[] = {
    {"Emitter", 0, DT_ARRAY, &gEmitterDefMap, offsetof(ZelParticleDefinition, mEmitterDefs)},
    {"", 0, DT_INVALID, nullptr, 0},
};

// Guards the runtime's fixed room for interpolation values: 4 fields of one kind pass, 5 fail. The
// two kinds are counted separately, so 4 of each still fit, and a definition without emitters
// passes.
bool FieldCountsFit(const ZelParticleDefinition& definition)
{
    for (int i = 0; i < definition.mEmitterDefCount; ++i) {
        const ZelEmitterDefinition& emitter = definition.mEmitterDefs[i];
        if (emitter.mParticleFieldCount > kMaxParticleFields ||
            emitter.mSystemFieldCount > kMaxParticleFields)
            return false;
    }
    return true;
}

} // namespace

// Each map joins a field list, the stored record size, the constructor and the size in memory. The
// extern declarations in the header give these const objects external linkage and let the emitter
// fields above take a map's address before its definition.
const DefMap gParticleFieldDefMap = {gParticleFieldDefFields, 20, ParticleFieldConstructor,
                                     sizeof(ParticleField)};
const DefMap gEmitterDefMap = {gEmitterDefFields, 356, ZelEmitterDefinitionConstructor,
                               sizeof(ZelEmitterDefinition)};
const DefMap gParticleDefMap = {gParticleDefFields, 8, ZelParticleDefinitionConstructor,
                                sizeof(ZelParticleDefinition)};

// Owned here: allocated by ZelParticleLoadDefinitions and deleted by ZelParticleFreeDefinitions.
ZelParticleDefinition* gParticleDefArray = nullptr;
int gParticleDefCount = 0;
// Borrowed from the caller of ZelParticleLoadDefinitions and not copied, so the table has to
// outlive its use through this pointer.
ParticleParams* gParticleParamArray = nullptr;
int gParticleParamArraySize = 0;

// Builds the object in place and allocates nothing, so the storage must be large enough and
// aligned for the struct. The empty braces zero the pointer and the count.
void* ZelParticleDefinitionConstructor(void* storage)
{
    return new (storage) ZelParticleDefinition{};
}

// Sets the values that differ from zero for whatever a file leaves out. Defaults for tracks are
// not set here but after loading, in ZelParticleLoadADef.
void* ZelEmitterDefinitionConstructor(void* storage)
{
    auto* emitter = new (storage) ZelEmitterDefinition{};
    emitter->mImageFrames = 1;
    emitter->mEmitterType = EMITTER_BOX;
    // Both strings start at a shared constant rather than null, so an emitter without a name can
    // still be compared by name.
    emitter->mName = gDefinitionEmptyString;
    emitter->mOnDuration = gDefinitionEmptyString;
    return emitter;
}

void* ParticleFieldConstructor(void* storage) { return new (storage) ParticleField{}; }

// Returns true only for a definition that loaded, passed the field check and had its defaults
// filled in. A failure is reported before false is returned.
bool ZelParticleLoadADef(ZelParticleDefinition* definition, const char* path)
{
    ZelHesitationBracket bracket("Load Particle '%s'", path);
    bool ok = DefinitionLoadXML(path, &gParticleDefMap, definition);
    if (ok && !FieldCountsFit(*definition)) {
        // The file did load, so its contents must be released before it is rejected. Building the
        // definition anew then leaves it with no emitters, and the later pass of
        // ZelParticleFreeDefinitions doesn't meet pointers that were already freed.
        DefinitionFreeMap(&gParticleDefMap, definition);
        ZelParticleDefinitionConstructor(definition);
        ok = false;
    }
    if (!ok) {
        DefinitionReportLoadFailure("particle", path);
        return false;
    }
    for (int i = 0; i < definition->mEmitterDefCount; ++i) {
        ZelEmitterDefinition& e = definition->mEmitterDefs[i];
        // An omitted spawn limit becomes -1, which stays distinct from a written 0.
        // mSystemDuration and mCrossFadeDuration get no default in this loop, because cross-fading
        // asks FloatTrackIsSet whether the file gave them; a default for the latter would turn
        // every emitter into a fade target.
        FloatTrackSetDefault(e.mSpawnMinActive, -1.0f);
        FloatTrackSetDefault(e.mSpawnMaxActive, -1.0f);
        FloatTrackSetDefault(e.mSpawnMaxLaunched, -1.0f);
        FloatTrackSetDefault(e.mParticleDuration, 100.0f);
        // Omitted colour, alpha, brightness, scale and stretch tracks become 1. Tracks outside
        // these lists, such as spin, offsets and clipping, are left as loaded.
        for (FloatParameterTrack* track :
             {&e.mSystemRed, &e.mSystemGreen, &e.mSystemBlue, &e.mSystemAlpha, &e.mSystemBrightness,
              &e.mParticleRed, &e.mParticleGreen, &e.mParticleBlue, &e.mParticleAlpha,
              &e.mParticleBrightness, &e.mParticleScale, &e.mParticleStretch})
            FloatTrackSetDefault(*track, 1.0f);
    }
    return true;
}

// Row i of the table goes to gParticleDefArray[i]. mParticleEffect isn't consulted, so the order
// of the rows alone decides where a definition ends up.
void ZelParticleLoadDefinitions(ParticleParams* table, int count)
{
    ZelHesitationBracket bracket("ZelParticleLoadDefinitions");
    gParticleParamArray = table;
    gParticleParamArraySize = count;
    gParticleDefCount = count;
    gParticleDefArray = new ZelParticleDefinition[count]{};
    for (int i = 0; i < count; ++i) {
        // A file that fails doesn't stop the loop; the later rows keep their indices and are still
        // loaded.
        if (!ZelParticleLoadADef(&gParticleDefArray[i], table[i].mParticleFileName))
            DefinitionReportLoadFailure("particle", table[i].mParticleFileName);
        // Progress counts failed rows too, so the bar gets the full share of the table: 103 rows
        // add 103 * 12 = 1236. Without an application object the definitions still load.
        if (Kova::gKovaAppBase != nullptr)
            Kova::gKovaAppBase->mCompletedLoadingThreadTasks += kParticleLoadingTaskWeight;
    }
}

// Contents go first, since delete[] frees just the array and not what its entries point to. With
// the pointer null and the count 0 afterwards, a second call does nothing. The parameter table is
// only forgotten, as it belongs to the caller.
void ZelParticleFreeDefinitions()
{
    for (int i = 0; i < gParticleDefCount; ++i)
        DefinitionFreeMap(&gParticleDefMap, &gParticleDefArray[i]);
    delete[] gParticleDefArray;
    gParticleDefArray = nullptr;
    gParticleDefCount = 0;
    gParticleParamArray = nullptr;
    gParticleParamArraySize = 0;
}
