// The music player on one output audio queue, with sequential cross-fades stepped by Update.
#include "framework/sound/CoreAudioMusicInterface.h"
#include "framework/sound/MusicFade.h"

#include "framework/sound/StatusCheckedCall.h"

namespace Kova {

using platform::AudioQueue;
using platform::AudioQueueBuffer;
using platform::AudioQueueProperty;

// Plays songs through a single audio queue, one song at a time. PlayMusic starts a song from
// silence or, while another is current, fades that one out and keeps the new one pending. Update
// steps the gain, stops the queue when a fade-out ends, and starts the pending song once the queue
// has reported that it stopped. The queue's own thread enters through the two static stubs: one
// lets the current stream refill a buffer, the other records the running state and clears the
// current stream on a stop. The queue is created on enabling or loading, once a first song has
// supplied the format.
CoreAudioMusicInterface::CoreAudioMusicInterface()
{
    mDefaultFadeIn = 0.1f;
    mDefaultFadeOut = 0.5f;
}

CoreAudioMusicInterface::~CoreAudioMusicInterface()
{
    std::lock_guard lock(mLock);
    if (mCurrentStream.load())
        StopNow();
    // Frees the buffers while their queue still exists, so the Close calls below need no queue.
    DisposeQueue();
    for (auto& entry : mStreams)
        entry.second->Close(nullptr);
    mStreams.clear();
}

void CoreAudioMusicInterface::StopNow()
{
    // Cleared before the stop, so a buffer callback arriving meanwhile finds no stream and feeds
    // nothing.
    mCurrentStream = nullptr;
    if (mQueue)
        mQueue->Stop(true);
}

void CoreAudioMusicInterface::ApplyGain()
{
    if (mQueue)
        StatusCheckedCall(mQueue->SetParameter(platform::AudioQueueParameter::Volume, float(mGain)),
                          "AudioQueueSetParameter( mQueue, kAudioQueueParam_Volume, gain )");
}

// Fades are counted in updates, 100 to the second at the normal step rate.
void CoreAudioMusicInterface::FadeTo(double target, float seconds)
{
    // The step's sign also tells the direction of the fade: PlayMusic reads a negative step as a
    // fade-out, SetVolume a positive one as a fade-in. From gain 0 to 0.8 in 0.5 seconds the step
    // is 0.8 / 0.5 / 100 = 0.016, which takes 50 updates.
    mTargetGain = target;
    mGainStep = (target - mGain) / seconds / 100;
}

void CoreAudioMusicInterface::StartFromSilence(CoreAudioMusicStream* stream, float fadeIn,
                                               bool loop)
{
    // Zeroed before FadeTo, which works out its step from the present gain.
    mGain = 0;
    FadeTo(mVolume, fadeIn);
    Start(stream, loop);
}

void CoreAudioMusicInterface::Enable(bool enable)
{
    std::lock_guard lock(mLock);
    if (enable == mEnabled)
        return;
    if (enable) {
        // Does nothing while no song has supplied a format; LoadMusic then creates the queue
        // later.
        CreateQueue();
        // Set before PlayMusic, which only records the request while the player is disabled.
        mEnabled = true;
        // Nothing is current: the requested song starts again from its beginning.
        if (mRequestedId >= 0)
            PlayMusic(mRequestedId, 0, 0.0f, mRequestedFadeIn, mRequestedLoop);
    } else {
        // The requested id, fade and loop flag are left alone here, so that enabling again can
        // replay the song.
        if (mCurrentStream.load())
            StopNow();
        mEnabled = false;
        DisposeQueue();
    }
}

bool CoreAudioMusicInterface::LoadMusic(int id, const std::string& path)
{
    // Opened outside the lock: the main thread keeps playing while the file is read.
    auto opened = std::make_unique<CoreAudioMusicStream>(id);
    // A failed open returns before the map is touched, so a song already loaded under this id
    // stays.
    if (!opened->Open(path))
        return false;
    std::lock_guard lock(mLock);
    auto it = mStreams.find(id);
    if (it != mStreams.end())
        RemoveStream(it);
    CoreAudioMusicStream* stream = opened.get();
    // Stored before CreateQueue, which primes the songs it finds in the map, this one included.
    mStreams[id] = std::move(opened);
    if (mFormat.formatId == 0)
        mFormat = stream->Format();
    if (mEnabled) {
        if (mQueue)
            stream->Prime(mQueue);
        else
            CreateQueue();
    }
    return true;
}

void CoreAudioMusicInterface::PlayMusic(int id, int, float fadeOut, float fadeIn, bool loop)
{
    std::lock_guard lock(mLock);
    // Recorded even while disabled, because Enable starts the song from these fields.
    mRequestedId = id;
    mRequestedFadeIn = fadeIn;
    mRequestedLoop = loop;
    if (!mEnabled)
        return;
    auto it = mStreams.find(id);
    CoreAudioMusicStream* stream = it == mStreams.end() ? nullptr : it->second.get();
    CoreAudioMusicStream* current = mCurrentStream.load();
    // Also true when the id is unknown and nothing is current, as both pointers are then null. A
    // song already playing is not restarted.
    if (stream == current) {
        // Asked for again while it fades out: it is wanted after all, so it fades back in.
        if (current && mGainStep < 0) {
            mPendingStream = nullptr;
            if (mVolume > mGain) {
                FadeTo(mVolume, fadeIn);
            } else {
                // The gain is already at or above the volume, so FadeTo would give a zero or
                // negative step, and a negative one reads as a fade-out.
                mTargetGain = mVolume;
                mGainStep = 0;
            }
        }
        return;
    }
    if (!current) {
        if (stream)
            StartFromSilence(stream, fadeIn, loop);
        return;
    }
    // An unknown id leaves null here: the current song still goes out, and nothing follows it. A
    // later request replaces one that is still waiting.
    mPendingStream = stream;
    mPendingLoop = loop;
    mPendingFadeIn = fadeIn;
    // A fade needs some gain to lower and a time to divide by; otherwise the song stops at once
    // and Update starts the pending one.
    if (mGain > 0 && fadeOut > 0)
        FadeTo(0, fadeOut);
    else
        StopNow();
}

void CoreAudioMusicInterface::StopMusic(float fadeOut)
{
    std::lock_guard lock(mLock);
    // Keeps a later Enable from starting the stopped song again.
    mRequestedId = -1;
    if (!mCurrentStream.load())
        return;
    if (mGain > 0 && fadeOut > 0)
        FadeTo(0, fadeOut);
    else
        StopNow();
}

void CoreAudioMusicInterface::PauseMusic()
{
    std::lock_guard lock(mLock);
    if (mCurrentStream.load() && mQueue)
        StatusCheckedCall(mQueue->Pause(), "AudioQueuePause( mQueue )");
}

void CoreAudioMusicInterface::ResumeMusic()
{
    std::lock_guard lock(mLock);
    if (mCurrentStream.load() && mQueue)
        StatusCheckedCall(mQueue->Start(), "AudioQueueStart( mQueue, NULL )");
}

void CoreAudioMusicInterface::RemoveStream(
    std::map<int, std::unique_ptr<CoreAudioMusicStream>>::iterator it)
{
    CoreAudioMusicStream* stream = it->second.get();
    // Stopped first, so that the queue's thread is done with the stream before it goes.
    if (stream == mCurrentStream.load())
        StopNow();
    if (stream == mPendingStream)
        mPendingStream = nullptr;
    // Closed with the queue at hand so that its buffers are freed there, before erase destroys the
    // stream.
    stream->Close(mQueue);
    mStreams.erase(it);
}

void CoreAudioMusicInterface::UnloadMusic(int id)
{
    std::lock_guard lock(mLock);
    auto it = mStreams.find(id);
    if (it != mStreams.end())
        RemoveStream(it);
}

void CoreAudioMusicInterface::UnloadAllMusic()
{
    std::lock_guard lock(mLock);
    if (mCurrentStream.load())
        StopNow();
    for (auto& entry : mStreams)
        entry.second->Close(mQueue);
    // The queue and its format outlive the songs, so songs loaded afterwards play through the same
    // queue.
    mStreams.clear();
    mPendingStream = nullptr;
}

bool CoreAudioMusicInterface::IsPlaying(int id)
{
    std::lock_guard lock(mLock);
    CoreAudioMusicStream* current = mCurrentStream.load();
    // A song fading out still counts as playing; one that is pending does not.
    return current && current->mId == id;
}

void CoreAudioMusicInterface::SetVolume(float volume)
{
    std::lock_guard lock(mLock);
    mVolume = volume;
    mGain = volume;
    // A fade-in running now ends here rather than at the volume it began with.
    if (mGainStep > 0)
        mTargetGain = volume;
    if (mCurrentStream.load())
        ApplyGain();
}

void CoreAudioMusicInterface::Update()
{
    std::lock_guard lock(mLock);
    if (!mEnabled)
        return;
    if (mCurrentStream.load()) {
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
        // Read again, because the step above or the queue's listener may have cleared it since.
        if (mCurrentStream.load())
            return;
    }
    // The next song waits until the queue has reported that it stopped.
    if (mIsRunning.load() != 0 || !mPendingStream)
        return;
    CoreAudioMusicStream* pending = mPendingStream;
    StartFromSilence(pending, mPendingFadeIn, mPendingLoop);
    // Cleared once handed over, or the next stop would start the same song again.
    mPendingStream = nullptr;
}

void CoreAudioMusicInterface::Start(CoreAudioMusicStream* stream, bool loop)
{
    if (!mQueue)
        return;
    // Buffers are enqueued and the gain is set before the queue runs, so a fade-in is at zero from
    // its first sound.
    stream->Start(mQueue, loop);
    ApplyGain();
    std::lock_guard current(mCurrentLock);
    // Set before the queue starts, since a callback that finds no stream leaves its buffer
    // unfilled.
    mCurrentStream = stream;
    StatusCheckedCall(mQueue->Start(), "AudioQueueStart( mQueue, NULL )");
}

void CoreAudioMusicInterface::CreateQueue()
{
    if (mQueue || mFormat.formatId == 0)
        return;
    StatusCheckedCall(AudioQueue::NewOutput(mFormat, &AudioQueueCallbackStub, this, &mQueue),
                      "AudioQueueNewOutput( &mFormat, "
                      "&CoreAudioMusicInterface::AudioQueueCallbackStub, this, NULL, NULL, 0, "
                      "&mQueue )");
    if (!mQueue)
        return;
    StatusCheckedCall(mQueue->AddPropertyListener(AudioQueueProperty::IsRunning,
                                                  &AudioQueuePropertyListenerStub, this),
                      "AudioQueueAddPropertyListener( mQueue, kAudioQueueProperty_IsRunning, "
                      "&CoreAudioMusicInterface::AudioQueuePropertyListenerStub, this )");
    // Songs loaded before the queue existed have no buffers yet; they get them here.
    for (auto& entry : mStreams)
        entry.second->Prime(mQueue);
}

void CoreAudioMusicInterface::DisposeQueue()
{
    if (!mQueue)
        return;
    // Only the buffers go. The files stay open, so CreateQueue can prime the same songs again.
    for (auto& entry : mStreams)
        entry.second->DisposeBuffers(mQueue);
    StatusCheckedCall(AudioQueue::Dispose(mQueue, true), "AudioQueueDispose( mQueue, true )");
    mQueue = nullptr;
}

void CoreAudioMusicInterface::AudioQueueCallbackStub(void* userData, AudioQueue* queue,
                                                     AudioQueueBuffer* buffer)
{
    auto* self = static_cast<CoreAudioMusicInterface*>(userData);
    if (CoreAudioMusicStream* stream = self->mCurrentStream.load())
        stream->FeedAudioQueue(queue, buffer);
}

void CoreAudioMusicInterface::AudioQueuePropertyListenerStub(void* userData, AudioQueue* queue,
                                                             AudioQueueProperty property)
{
    if (property != AudioQueueProperty::IsRunning)
        return;
    auto* self = static_cast<CoreAudioMusicInterface*>(userData);
    std::lock_guard current(self->mCurrentLock);
    uint32_t running = 0, size = sizeof(running);
    // Asked for under the lock, so the answer reflects a start that has just finished.
    queue->GetProperty(AudioQueueProperty::IsRunning, &running, &size);
    self->mIsRunning = running;
    if (running == 0)
        self->mCurrentStream = nullptr;
}

} // namespace Kova
