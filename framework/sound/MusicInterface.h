// The music player as the application object and the game drive it: songs opened under ids, one
// playing at a time. This base plays nothing; it is the player when music is compiled out, and
// its play overloads fill in the defaults for the one play operation a back end implements.
#pragma once

#include <string>

namespace Kova {

class MusicInterface {
public:
    // Seconds. Every back end sets both in its constructor.
    float mDefaultFadeIn = 0.0f;
    float mDefaultFadeOut = 0.0f;

    MusicInterface() = default;
    MusicInterface(const MusicInterface&) = delete;
    MusicInterface& operator=(const MusicInterface&) = delete;

    virtual ~MusicInterface() = default;
    virtual void Enable(bool enable) { (void)enable; }
    virtual bool LoadMusic(int id, const std::string& path)
    {
        (void)id;
        (void)path;
        return false;
    }

    // A single float is the fade-in; with two floats the fade-out comes first.
    virtual void PlayMusic(int id) { PlayMusic(id, mDefaultFadeOut, mDefaultFadeIn, true); }
    virtual void PlayMusic(int id, bool loop)
    {
        PlayMusic(id, mDefaultFadeOut, mDefaultFadeIn, loop);
    }
    virtual void PlayMusic(int id, float fadeIn) { PlayMusic(id, mDefaultFadeOut, fadeIn, true); }
    virtual void PlayMusic(int id, float fadeIn, bool loop)
    {
        PlayMusic(id, mDefaultFadeOut, fadeIn, loop);
    }
    virtual void PlayMusic(int id, float fadeOut, float fadeIn)
    {
        PlayMusic(id, fadeOut, fadeIn, true);
    }
    virtual void PlayMusic(int id, float fadeOut, float fadeIn, bool loop)
    {
        PlayMusic(id, 0, fadeOut, fadeIn, loop);
    }
    virtual void PlayMusic(int id, int offset)
    {
        PlayMusic(id, offset, mDefaultFadeOut, mDefaultFadeIn, true);
    }
    virtual void PlayMusic(int id, int offset, bool loop)
    {
        PlayMusic(id, offset, mDefaultFadeOut, mDefaultFadeIn, loop);
    }
    virtual void PlayMusic(int id, int offset, float fadeIn)
    {
        PlayMusic(id, offset, mDefaultFadeOut, fadeIn, true);
    }
    virtual void PlayMusic(int id, int offset, float fadeIn, bool loop)
    {
        PlayMusic(id, offset, mDefaultFadeOut, fadeIn, loop);
    }
    virtual void PlayMusic(int id, int offset, float fadeOut, float fadeIn)
    {
        PlayMusic(id, offset, fadeOut, fadeIn, true);
    }
    // The one play operation of a back end: song `id` becomes the one that plays, the song that
    // played fading out over fadeOut seconds first and the new one fading in over fadeIn.
    virtual void PlayMusic(int id, int offset, float fadeOut, float fadeIn, bool loop)
    {
        (void)id;
        (void)offset;
        (void)fadeOut;
        (void)fadeIn;
        (void)loop;
    }

    virtual void StopMusic() { StopMusic(mDefaultFadeOut); }
    virtual void StopMusic(float fadeOut) { (void)fadeOut; }
    virtual void PauseMusic() {}
    virtual void ResumeMusic() {}
    virtual void UnloadMusic(int id) { (void)id; }
    virtual void UnloadAllMusic() {}
    virtual void SetDefaultFadeOut(float seconds) { mDefaultFadeOut = seconds; }
    virtual void SetDefaultFadeIn(float seconds) { mDefaultFadeIn = seconds; }
    virtual bool IsPlaying(int id)
    {
        (void)id;
        return false;
    }
    // 0 to 1.
    virtual void SetVolume(float volume) { (void)volume; }
    // Once per fixed update step, on the main thread: one step of a fade, and the start of a song
    // that waits for a fade-out to end.
    virtual void Update() {}
};

} // namespace Kova
