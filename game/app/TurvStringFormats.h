// The tags in braces that game texts use to change colour and line spacing.
#pragma once

#include "game/effects/ZelStringFormat.h"

constexpr int kTurvStringFormatCount = 12;
extern ZelStringListFormat gTurvStringFormats[kTurvStringFormatCount];
