// The music player on the audio kit: each song is a kit stream played on a channel of the music
// channel group, whose volume carries the fades. A song change fades the playing song out, then
// starts the next one from silence in the same update.
#pragma once

#include "framework/sound/MusicInterface.h"
#include "platform/audio/AudioKit.h"

#include <map>
#include <mutex>
#include <string>

namespace Kova {

class FMODMusicInterface : public MusicInterface {
public:
    struct Song {
        std::string mPath;
        FMOD::Sound* mSound = nullptr; // null while not made
    };

    bool mEnabled = false;
    FMOD::System* mSystem;
    FMOD::Channel* mChannel = nullptr;
    FMOD::ChannelGroup* mChannelGroup = nullptr;
    std::map<int, Song> mSongs;
    FMOD::Sound* mCurrentSound = nullptr;
    int mCurrentOffset = 0;
    FMOD::Sound* mPendingSound = nullptr;
    int mPendingOffset = 0;
    bool mPendingLoop = false;
    float mPendingFadeIn = 0.0f;
    int mRequestedId = -1;
    int mRequestedOffset = 0;
    bool mRequestedLoop = false;
    float mRequestedFadeIn = 0.0f;
    double mVolume = 0.0;
    double mGain = 0.0;
    double mGainStep = 0.0;
    double mTargetGain = 0.0;

    FMODMusicInterface();
    ~FMODMusicInterface() override;

    using MusicInterface::PlayMusic;
    using MusicInterface::StopMusic;
    void Enable(bool enable) override;
    // Also from the loading thread while the main thread plays.
    bool LoadMusic(int id, const std::string& path) override;
    // `offset` is a start position in the kit's module orders.
    void PlayMusic(int id, int offset, float fadeOut, float fadeIn, bool loop) override;
    void StopMusic(float fadeOut) override;
    void PauseMusic() override;
    void ResumeMusic() override;
    void UnloadMusic(int id) override;
    void UnloadAllMusic() override;
    bool IsPlaying(int id) override;
    void SetVolume(float volume) override;
    void Update() override;

private:
    bool CreateSongSound(Song& song);
    void Start(FMOD::Sound* sound, int offset, bool loop);
    void StartFromSilence(FMOD::Sound* sound, int offset, float fadeIn, bool loop);
    void FadeOut(float seconds);
    void StopNow();
    void ApplyGain();
    void ReleaseSongSound(Song& song);

    // Guards the song map between the loading thread's LoadMusic and the main thread.
    std::recursive_mutex mLock;
};

} // namespace Kova
