// The definition paths of the game's tables, for the programs and tests that link them
// (turv_definition_tables; the writers library itself does not).
#pragma once

#include "game/effects/DefinitionTables.h"
#include "tools/bundle/DefinitionBundle.h"

namespace Bundle {

inline DefinitionPaths GameDefinitionPaths()
{
    DefinitionPaths paths;
    for (const ReanimationParams& row : gTurvReanimationArray)
        paths.mReanims.push_back(row.mReanimFileName);
    for (const ParticleParams& row : gTurvParticleArray)
        paths.mParticles.push_back(row.mParticleFileName);
    for (const TrailParams& row : gTurvTrailArray)
        paths.mTrails.push_back(row.mTrailFileName);
    return paths;
}

} // namespace Bundle
