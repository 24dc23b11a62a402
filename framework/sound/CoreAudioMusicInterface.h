// The music player of the platform's audio output. Plays nothing yet.
#pragma once

#include "framework/sound/MusicInterface.h"

namespace Kova {

class CoreAudioMusicInterface : public MusicInterface {
public:
    CoreAudioMusicInterface();
    ~CoreAudioMusicInterface() override;
};

} // namespace Kova
