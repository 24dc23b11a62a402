// The game's tables of animation, particle and trail definition files.
#pragma once

#include "game/effects/ReanimatorDefinition.h"
#include "game/effects/TrailDefinition.h"
#include "game/effects/ZelParticleDefinition.h"

constexpr int kTurvReanimationCount = 120;
constexpr int kTurvParticleCount = 103;
constexpr int kTurvTrailCount = 1;

extern ReanimationParams gTurvReanimationArray[kTurvReanimationCount];
extern ParticleParams gTurvParticleArray[kTurvParticleCount];
extern TrailParams gTurvTrailArray[kTurvTrailCount];
