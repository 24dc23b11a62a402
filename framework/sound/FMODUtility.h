// The one audio-kit system that the kit's sound and music back ends share.
#pragma once

#include "platform/audio/AudioKit.h"

namespace Kova {

// Made on first use, after the audio session is initialised; never released.
FMOD::System* sharedFMODSystem();

} // namespace Kova
