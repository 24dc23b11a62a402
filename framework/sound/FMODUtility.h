// The one audio-kit system that the kit's sound and music back ends share.
#pragma once

#include "platform/audio/AudioKit.h"

namespace Kova {

// Made on first use, after the audio session is initialised; never released.
FMOD::System* sharedFMODSystem();

// The channel callback of both back ends: a channel's end needs nothing of them.
FMOD_RESULT IgnoreFMODChannelCallback(FMOD::Channel* channel, FMOD_CHANNEL_CALLBACKTYPE type,
                                      void* data1, void* data2);

} // namespace Kova
