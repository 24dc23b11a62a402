// The process-wide audio session: which category of sound the program makes, whether the session
// is active, and whether some other program's audio is playing (settable, since nothing here plays
// audio besides us).
#pragma once

#include "platform/audio/AudioStatus.h"

#include <mutex>
#include <string>
#include <vector>

namespace platform {

enum class AudioSessionCategory : uint32_t {
    Ambient = 0x616d6269,       // 'ambi': mixes with other audio
    SoloAmbient = 0x736f6c6f,   // 'solo': silences other audio
    MediaPlayback = 0x6d656469, // 'medi'
};

class AudioSession {
public:
    // The one session of the process.
    static AudioSession& Shared();

    // Once per process; later calls succeed and keep the first user data.
    AudioStatus Initialize(void* userData);
    bool IsInitialized() const;

    AudioStatus SetCategory(AudioSessionCategory category);
    AudioSessionCategory Category() const;

    AudioStatus SetActive(bool active);
    bool IsActive() const;

    // 1 while another program's audio plays, else 0 (a 32-bit answer, as callers expect).
    AudioStatus GetOtherAudioIsPlaying(uint32_t* playing) const;
    void SetOtherAudioIsPlaying(bool playing);

    // Every call that changed state, in order ("category ambi", "active 1", ...), for tests.
    std::vector<std::string> History() const;
    void ClearHistory();

    // Back to the state of a fresh process (tests).
    void Reset();

private:
    AudioSession() = default;
    void Record(std::string entry);

    mutable std::mutex mMutex;
    bool mInitialized = false;
    void* mUserData = nullptr;
    AudioSessionCategory mCategory = AudioSessionCategory::SoloAmbient;
    bool mActive = false;
    bool mOtherAudioPlaying = false;
    std::vector<std::string> mHistory;
};

const char* AudioSessionCategoryName(AudioSessionCategory category);

} // namespace platform
