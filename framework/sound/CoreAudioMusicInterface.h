// The music player of the platform's audio output: every song streams through one output audio
// queue, one at a time. A song change is a sequential cross-fade: the playing song fades out, the
// queue stops, and the next song starts from silence and fades in. Update steps the fades.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>

#include "framework/sound/CoreAudioMusicStream.h"
#include "framework/sound/MusicInterface.h"
#include "platform/audio/AudioQueue.h"

namespace Kova {

class CoreAudioMusicInterface : public MusicInterface {
public:
    bool mEnabled = false;
    // The queue's format, taken from the first song that opens; format id 0 until then.
    platform::StreamFormat mFormat;
    platform::AudioQueue* mQueue = nullptr;
    // Written by the queue's listener, read on the main thread.
    std::atomic<uint32_t> mIsRunning{0};
    std::map<int, std::unique_ptr<CoreAudioMusicStream>> mStreams;
    // Read by the queue's buffer callback; cleared by its listener.
    std::atomic<CoreAudioMusicStream*> mCurrentStream{nullptr};
    CoreAudioMusicStream* mPendingStream = nullptr;
    bool mPendingLoop = false;
    float mPendingFadeIn = 0.0f;
    int mRequestedId = -1;
    bool mRequestedLoop = false;
    float mRequestedFadeIn = 0.0f;
    double mVolume = 0.0;
    double mGain = 0.0;
    double mGainStep = 0.0;
    double mTargetGain = 0.0;

    CoreAudioMusicInterface();
    ~CoreAudioMusicInterface() override;

    using MusicInterface::PlayMusic;
    using MusicInterface::StopMusic;
    void Enable(bool enable) override;
    // Also from the loading thread while the main thread plays.
    bool LoadMusic(int id, const std::string& path) override;
    void PlayMusic(int id, int offset, float fadeOut, float fadeIn, bool loop) override;
    void StopMusic(float fadeOut) override;
    void PauseMusic() override;
    void ResumeMusic() override;
    void UnloadMusic(int id) override;
    void UnloadAllMusic() override;
    bool IsPlaying(int id) override;
    void SetVolume(float volume) override;
    void Update() override;

    void Start(CoreAudioMusicStream* stream, bool loop);
    void CreateQueue();
    void DisposeQueue();

    static void AudioQueueCallbackStub(void* userData, platform::AudioQueue* queue,
                                       platform::AudioQueueBuffer* buffer);
    static void AudioQueuePropertyListenerStub(void* userData, platform::AudioQueue* queue,
                                               platform::AudioQueueProperty property);

private:
    // Makes nothing current and stops the queue at once.
    void StopNow();
    void ApplyGain();
    void FadeTo(double target, float seconds);
    void StartFromSilence(CoreAudioMusicStream* stream, float fadeIn, bool loop);
    void RemoveStream(std::map<int, std::unique_ptr<CoreAudioMusicStream>>::iterator it);

    // Guards the streams, the format and the queue between the loading thread's LoadMusic and the
    // main thread. Never taken on the queue's thread: stopping the queue waits for its callbacks.
    std::recursive_mutex mLock;
    // Makes the listener's "stopped, so nothing is current" one step with a start's "current,
    // and the queue running", so that a stale stop report cannot clear a song just started.
    std::mutex mCurrentLock;
};

} // namespace Kova
