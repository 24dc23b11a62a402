// Trail definitions: the schema, the defaults of tracks a file leaves empty, and the table's
// load and release.
#include "game/effects/TrailDefinition.h"

#include "game/effects/ZelHesitation.h"

#include <cstddef>
#include <new>
#include <type_traits>

// Describes the trail record to the shared definition loader and keeps the array of loaded trails.
// TrailLoadDefinitions allocates the array, constructs each entry, and has TrailLoadADef fill it
// through the schema and default its empty tracks. TrailFreeDefinitions releases it all again.
static_assert(std::is_trivially_copyable_v<TrailDefinition>);

namespace {

const DefSymbol gTrailFlagSymbols[] = {{TRAIL_FLAG_LOOPS, "Loops"}, {-1, nullptr}};

#define TRAIL_FIELD(name, offset, type, extra, member)                                             \
    DefField { name, offset, type, extra, offsetof(TrailDefinition, member) }

// The numbers describe a separate 56-byte layout, in which five tracks of 8 bytes run from 16 to
// 56. The offsetof value gives the member's place in the record as compiled. The row with the
// empty name closes the list.
const DefField gTrailDefFields[] = {
    TRAIL_FIELD("Image", 0, DT_IMAGE, nullptr, mImage),
    TRAIL_FIELD("MaxPoints", 4, DT_INT, nullptr, mMaxPoints),
    TRAIL_FIELD("MinPointDistance", 8, DT_FLOAT, nullptr, mMinPointDistance),
    TRAIL_FIELD("TrailFlags", 12, DT_FLAGS, gTrailFlagSymbols, mTrailFlags),
    TRAIL_FIELD("WidthOverLength", 24, DT_TRACK_FLOAT, nullptr, mWidthOverLength),
    TRAIL_FIELD("WidthOverTime", 32, DT_TRACK_FLOAT, nullptr, mWidthOverTime),
    TRAIL_FIELD("AlphaOverLength", 40, DT_TRACK_FLOAT, nullptr, mAlphaOverLength),
    TRAIL_FIELD("AlphaOverTime", 48, DT_TRACK_FLOAT, nullptr, mAlphaOverTime),
    TRAIL_FIELD("TrailDuration", 16, DT_TRACK_FLOAT, nullptr, mTrailDuration),
    {"", 0, DT_INVALID, nullptr, 0},
};

} // namespace

const DefMap gTrailDefMap = {gTrailDefFields, 56, TrailDefinitionConstructor,
                             sizeof(TrailDefinition)};

TrailParams* gTrailParamArray = nullptr;
int gTrailParamArraySize = 0;
TrailDefinition* gTrailDefArray = nullptr;
int gTrailDefCount = 0;

void* TrailDefinitionConstructor(void* storage)
{
    // Value-initialises the raw storage first, so only the defaults that differ need setting
    // afterwards.
    auto* definition = new (storage) TrailDefinition{};
    definition->mMaxPoints = 2;
    definition->mMinPointDistance = 1.0f;
    return definition;
}

bool TrailLoadADef(TrailDefinition* definition, const char* path)
{
    ZelHesitationBracket bracket("Load Trail '%s'", path);
    if (!DefinitionLoadXML(path, &gTrailDefMap, definition))
        return false;
    // Has to follow the load, because only then is it known which tracks the file left empty. A
    // factor of 1 leaves width and alpha unscaled; the life defaults to 100 steps.
    FloatTrackSetDefault(definition->mWidthOverLength, 1.0f);
    FloatTrackSetDefault(definition->mWidthOverTime, 1.0f);
    FloatTrackSetDefault(definition->mTrailDuration, 100.0f);
    FloatTrackSetDefault(definition->mAlphaOverLength, 1.0f);
    FloatTrackSetDefault(definition->mAlphaOverTime, 1.0f);
    return true;
}

void TrailLoadDefinitions(TrailParams* table, int count)
{
    ZelHesitationBracket bracket("TrailLoadDefinitions");
    // Only the pointer is kept, so the caller's table must outlive its use here.
    gTrailParamArray = table;
    gTrailParamArraySize = count;
    gTrailDefCount = count;
    gTrailDefArray =
        static_cast<TrailDefinition*>(DefinitionAlloc(sizeof(TrailDefinition) * count));
    for (int i = 0; i < count; ++i) {
        TrailDefinitionConstructor(&gTrailDefArray[i]);
        // A failed entry keeps its place in the array, since AllocTrail needs entry i to match
        // type i.
        if (!TrailLoadADef(&gTrailDefArray[i], table[i].mTrailFileName)) {
            DefinitionReportLoadFailure("trail", table[i].mTrailFileName);
        }
    }
}

void TrailFreeDefinitions()
{
    // What the records own goes before the array that holds them. Running trails point into this
    // array, so none may be updated or drawn afterwards.
    for (int i = 0; i < gTrailDefCount; ++i)
        DefinitionFreeMap(&gTrailDefMap, &gTrailDefArray[i]);
    DefinitionFree(gTrailDefArray);
    gTrailDefArray = nullptr;
    gTrailDefCount = 0;
    gTrailParamArray = nullptr;
    gTrailParamArraySize = 0;
}
