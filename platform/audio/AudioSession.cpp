// The process-wide audio session.
#include "platform/audio/AudioSession.h"

namespace platform {

// Holds the process-wide audio session state: user data, category, active flag and whether other
// audio plays. Nothing here drives a device; setters store values and getters read them back. One
// mutex guards all of it, so calls may come from different threads. Initialising, choosing a
// category and switching activity also append a line to a history.
AudioSession& AudioSession::Shared()
{
    static AudioSession session;
    return session;
}

// The first call stores the user data and logs an entry; repeats still return kAudioOK but change
// nothing until Reset clears the flag.
AudioStatus AudioSession::Initialize(void* userData)
{
    std::lock_guard lock(mMutex);
    if (!mInitialized) {
        mInitialized = true;
        mUserData = userData;
        mHistory.push_back("initialize");
    }
    return kAudioOK;
}

bool AudioSession::IsInitialized() const
{
    std::lock_guard lock(mMutex);
    return mInitialized;
}

AudioStatus AudioSession::SetCategory(AudioSessionCategory category)
{
    // Checked before anything is stored, so a value cast from outside the enum leaves category and
    // history untouched.
    switch (category) {
    case AudioSessionCategory::Ambient:
    case AudioSessionCategory::SoloAmbient:
    case AudioSessionCategory::MediaPlayback:
        break;
    default:
        return kAudioErrParam;
    }
    std::lock_guard lock(mMutex);
    mCategory = category;
    mHistory.push_back(std::string("category ") + AudioSessionCategoryName(category));
    return kAudioOK;
}

AudioSessionCategory AudioSession::Category() const
{
    std::lock_guard lock(mMutex);
    return mCategory;
}

AudioStatus AudioSession::SetActive(bool active)
{
    std::lock_guard lock(mMutex);
    mActive = active;
    // Logged even if the flag already had this value: two activations in a row leave two entries.
    mHistory.push_back(active ? "active 1" : "active 0");
    return kAudioOK;
}

bool AudioSession::IsActive() const
{
    std::lock_guard lock(mMutex);
    return mActive;
}

AudioStatus AudioSession::GetOtherAudioIsPlaying(uint32_t* playing) const
{
    if (!playing)
        return kAudioErrParam;
    std::lock_guard lock(mMutex);
    *playing = mOtherAudioPlaying ? 1 : 0;
    return kAudioOK;
}

void AudioSession::SetOtherAudioIsPlaying(bool playing)
{
    std::lock_guard lock(mMutex);
    mOtherAudioPlaying = playing;
}

std::vector<std::string> AudioSession::History() const
{
    // The copy is made under the lock, so the caller can read it while other threads append.
    std::lock_guard lock(mMutex);
    return mHistory;
}

void AudioSession::ClearHistory()
{
    std::lock_guard lock(mMutex);
    mHistory.clear();
}

void AudioSession::Reset()
{
    std::lock_guard lock(mMutex);
    mInitialized = false;
    mUserData = nullptr;
    mCategory = AudioSessionCategory::SoloAmbient;
    mActive = false;
    mOtherAudioPlaying = false;
    mHistory.clear();
}

const char* AudioSessionCategoryName(AudioSessionCategory category)
{
    switch (category) {
    case AudioSessionCategory::Ambient:
        return "ambi";
    case AudioSessionCategory::SoloAmbient:
        return "solo";
    case AudioSessionCategory::MediaPlayback:
        return "medi";
    }
    return "????";
}

} // namespace platform
