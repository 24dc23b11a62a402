// The shared audio-kit system.
#include "framework/sound/FMODUtility.h"

#include "framework/sound/StatusCheckedCall.h"
#include "platform/audio/AudioSession.h"

namespace Kova {

namespace {
// Makes one kit system on demand and hands the same pointer to the sound and music back ends. The
// null check takes no lock, so the first call must not race another.
FMOD::System* theSharedFMODSystem = nullptr;
} // namespace

FMOD::System* sharedFMODSystem()
{
    if (!theSharedFMODSystem) {
        StatusCheckedCall(platform::AudioSession::Shared().Initialize(nullptr),
                          "AudioSessionInitialize( NULL, NULL, NULL, NULL )");
        FMOD_System_Create(&theSharedFMODSystem);
    }
    return theSharedFMODSystem;
}

FMOD_RESULT IgnoreFMODChannelCallback(FMOD::Channel*, FMOD_CHANNEL_CALLBACKTYPE, void*, void*)
{
    return FMOD_OK;
}

} // namespace Kova
