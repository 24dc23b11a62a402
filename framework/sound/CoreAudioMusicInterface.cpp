// The music player of the platform's audio output. Plays nothing yet.
#include "framework/sound/CoreAudioMusicInterface.h"

namespace Kova {

CoreAudioMusicInterface::CoreAudioMusicInterface() = default;
CoreAudioMusicInterface::~CoreAudioMusicInterface() = default;

} // namespace Kova
