// The sound-effect engine of the platform's audio output. Plays nothing yet.
#include "framework/sound/CoreAudioSoundManager.h"

namespace Kova {

CoreAudioSoundManager::CoreAudioSoundManager() = default;
CoreAudioSoundManager::~CoreAudioSoundManager() = default;

} // namespace Kova
