// The music player as the application object drives it; this base is silent.
#pragma once

namespace Kova {

class MusicInterface {
public:
    MusicInterface() = default;
    virtual ~MusicInterface() = default;
    virtual void Enable(bool enable) { (void)enable; }
    virtual void SetVolume(float volume) { (void)volume; }
    // Once per fixed update step, on the main thread.
    virtual void Update() {}
};

} // namespace Kova
