// The audio-kit music player. Fades are counted in updates, 100 to the second.
#include "framework/sound/FMODMusicInterface.h"
#include "framework/sound/MusicFade.h"

#include "framework/sound/FMODUtility.h"

namespace Kova {

// Plays one song at a time, with one fade state that PlayMusic and StopMusic set and Update steps.
// PlayMusic starts a song directly only when none is current; otherwise it parks the new one as
// pending, and Update starts it once the old one has ended. The latest request is remembered while
// the player is off, and Enable(true) replays it. FMODSoundManager::Enable initialises the kit
// system used here, so it has to come first. The private helpers take no lock and rely on their
// caller holding mLock.
FMODMusicInterface::FMODMusicInterface()
    : mSystem(sharedFMODSystem())
{
    mDefaultFadeIn = 0.1f;
    mDefaultFadeOut = 0.5f;
}

FMODMusicInterface::~FMODMusicInterface()
{
    Enable(false);
    UnloadAllMusic();
}

bool FMODMusicInterface::CreateSongSound(Song& song)
{
    if (song.mPath.empty())
        return false;
    FMOD_CREATESOUNDEXINFO info = {};
    info.cbsize = sizeof info;
    info.maxpolyphony = 32;
    FMOD::Sound* sound = nullptr;
    if (mSystem->createStream(song.mPath.c_str(), FMOD_DEFAULT, &info, &sound) != FMOD_OK)
        return false;
    // Music is more important than effects for a channel.
    float frequency, volume, pan;
    int priority;
    sound->getDefaults(&frequency, &volume, &pan, &priority);
    // A lower number is the more important priority: a default of 128 becomes 127 here, while
    // FMODSoundManager moves effects to 129.
    sound->setDefaults(frequency, volume, pan, priority - 1);
    song.mSound = sound;
    return true;
}

void FMODMusicInterface::ReleaseSongSound(Song& song)
{
    if (song.mSound)
        song.mSound->release();
    song.mSound = nullptr;
}

void FMODMusicInterface::Enable(bool enable)
{
    std::lock_guard lock(mLock);
    if (enable && !mEnabled) {
        mEnabled = true;
        mSystem->createChannelGroup("music", &mChannelGroup);
        for (auto& [id, song] : mSongs)
            CreateSongSound(song);
        // PlayMusic takes mLock again, which is why the mutex is recursive. No song is current at
        // this point, so the fade-out of 0 is not used.
        if (mRequestedId >= 0)
            PlayMusic(mRequestedId, mRequestedOffset, 0.0f, mRequestedFadeIn, mRequestedLoop);
    } else if (!enable && mEnabled) {
        if (mChannel)
            mChannel->stop();
        mChannel = nullptr;
        // Their sounds are released below.
        mCurrentSound = nullptr;
        mPendingSound = nullptr;
        // The paths stay in mSongs, so the next Enable(true) can open the streams again.
        for (auto& [id, song] : mSongs)
            ReleaseSongSound(song);
        if (mChannelGroup)
            mChannelGroup->release();
        mChannelGroup = nullptr;
        mEnabled = false;
    }
}

bool FMODMusicInterface::LoadMusic(int id, const std::string& path)
{
    std::lock_guard lock(mLock);
    if (mSongs.count(id))
        return true; // the first song of an id stays
    Song song{path, nullptr};
    // While off, only the path is recorded, and a bad file goes unnoticed until Enable(true). A
    // failed load leaves no entry, so the same id can be tried again.
    if (mEnabled && !CreateSongSound(song))
        return false;
    mSongs[id] = song;
    return true;
}

void FMODMusicInterface::Start(FMOD::Sound* sound, int offset, bool loop)
{
    FMOD::Channel* channel = nullptr;
    // Started paused, so that position, group and gain are set before anything is heard.
    if (mSystem->playSound(FMOD_CHANNEL_FREE, sound, true, &channel) != FMOD_OK)
        return;
    mChannel = channel;
    mCurrentSound = sound;
    mCurrentOffset = offset;
    if (offset > 0)
        channel->setPosition(unsigned(offset), FMOD_TIMEUNIT_MODORDER);
    channel->setCallback(&IgnoreFMODChannelCallback);
    channel->setUserData(this);
    channel->setChannelGroup(mChannelGroup);
    ApplyGain();
    channel->setLoopCount(loop ? -1 : 0);
    channel->setPaused(false);
}

void FMODMusicInterface::ApplyGain()
{
    if (mChannelGroup)
        mChannelGroup->setVolume(float(mGain));
}

void FMODMusicInterface::StartFromSilence(FMOD::Sound* sound, int offset, float fadeIn, bool loop)
{
    mTargetGain = mVolume;
    mGain = 0;
    // Gain per update: volume 0.8 over 0.1 s gives 0.8 / 0.1 / 100 = 0.08, so about ten updates to
    // full volume.
    mGainStep = mVolume / fadeIn / 100;
    Start(sound, offset, loop);
}

// Whatever the time: a time of 0 makes an endless step, which ends the fade at the next update.
void FMODMusicInterface::FadeOut(float seconds)
{
    mTargetGain = 0;
    mGainStep = (0 - mGain) / seconds / 100;
}

void FMODMusicInterface::StopNow()
{
    if (mChannel)
        mChannel->stop();
    mCurrentSound = nullptr;
}

void FMODMusicInterface::PlayMusic(int id, int offset, float fadeOut, float fadeIn, bool loop)
{
    std::lock_guard lock(mLock);
    mRequestedId = id;
    mRequestedOffset = offset;
    mRequestedFadeIn = fadeIn;
    mRequestedLoop = loop;
    if (!mEnabled)
        return;
    auto it = mSongs.find(id);
    FMOD::Sound* sound = it == mSongs.end() ? nullptr : it->second.mSound;
    if (sound == mCurrentSound && offset == mCurrentOffset)
        return;
    if (!mCurrentSound) {
        if (sound)
            StartFromSilence(sound, offset, fadeIn, loop);
        return;
    }
    // An unknown id leaves null here, so the playing song ends and nothing follows it.
    mPendingSound = sound;
    mPendingOffset = offset;
    mPendingLoop = loop;
    mPendingFadeIn = fadeIn;
    // At gain 0 the fade-out step would be 0, StepMusicFade would return None and the song would
    // never end, so it is stopped directly. The pending song still waits for the next Update.
    if (mGain > 0)
        FadeOut(fadeOut);
    else
        StopNow();
}

void FMODMusicInterface::StopMusic(float fadeOut)
{
    std::lock_guard lock(mLock);
    mRequestedId = -1;
    if (!mCurrentSound)
        return;
    if (mGain > 0)
        FadeOut(fadeOut);
    else
        StopNow();
}

void FMODMusicInterface::PauseMusic()
{
    std::lock_guard lock(mLock);
    // Update does not look at the pause, so a running fade goes on while the channel is silent.
    if (mCurrentSound && mChannel)
        mChannel->setPaused(true);
}

void FMODMusicInterface::ResumeMusic()
{
    std::lock_guard lock(mLock);
    if (mCurrentSound && mChannel)
        mChannel->setPaused(false);
}

void FMODMusicInterface::UnloadMusic(int id)
{
    std::lock_guard lock(mLock);
    auto it = mSongs.find(id);
    if (it == mSongs.end())
        return;
    FMOD::Sound* sound = it->second.mSound;
    // Both pointers are cleared before the release, so that Update cannot start or fade a sound
    // that is gone.
    if (sound && mCurrentSound == sound)
        mCurrentSound = nullptr;
    if (sound && mPendingSound == sound)
        mPendingSound = nullptr;
    ReleaseSongSound(it->second);
    mSongs.erase(it);
}

void FMODMusicInterface::UnloadAllMusic()
{
    std::lock_guard lock(mLock);
    for (auto& [id, song] : mSongs)
        ReleaseSongSound(song);
    mSongs.clear();
    mCurrentSound = nullptr;
    mPendingSound = nullptr;
}

// A song that ends without looping is not noticed: it stays the playing one.
bool FMODMusicInterface::IsPlaying(int id)
{
    std::lock_guard lock(mLock);
    auto it = mSongs.find(id);
    return mCurrentSound && it != mSongs.end() && it->second.mSound == mCurrentSound;
}

void FMODMusicInterface::SetVolume(float volume)
{
    std::lock_guard lock(mLock);
    mVolume = volume;
    mGain = volume;
    if (mCurrentSound)
        ApplyGain();
}

void FMODMusicInterface::Update()
{
    std::lock_guard lock(mLock);
    // Runs even with music off, because the effects play on the same system and FMODSoundManager
    // does not update it.
    mSystem->update();
    if (!mEnabled)
        return;
    if (mCurrentSound) {
        switch (StepMusicFade(mGain, mGainStep, mTargetGain)) {
        case MusicFadeStep::Apply:
            ApplyGain();
            break;
        case MusicFadeStep::Stop:
            StopNow();
            break;
        case MusicFadeStep::None:
            break;
        }
        // When a fade-out has just ended, StopNow has cleared mCurrentSound and control goes on to
        // the pending song.
        if (mCurrentSound)
            return;
    }
    if (!mPendingSound)
        return;
    StartFromSilence(mPendingSound, mPendingOffset, mPendingFadeIn, mPendingLoop);
    mPendingSound = nullptr;
}

} // namespace Kova
