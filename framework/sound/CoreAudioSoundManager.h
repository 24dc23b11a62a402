// The sound-effect engine of the platform's audio output. Plays nothing yet.
#pragma once

#include "framework/sound/SoundManager.h"

namespace Kova {

class CoreAudioSoundManager : public SoundManager {
public:
    CoreAudioSoundManager();
    ~CoreAudioSoundManager() override;
};

} // namespace Kova
