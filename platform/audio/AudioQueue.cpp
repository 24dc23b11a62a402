// Output audio queue with its own callback thread.
#include "platform/audio/AudioQueue.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {
namespace {
// BufferDone, RunningChanged and Quit events share one ring of this size. Post drops an event that
// finds the ring full.
constexpr uint32_t kEventCapacity = 4 * AudioQueue::kMaxEnqueued;
}

// The raw pointers in buffer point into the two vectors, so these are sized once at allocation and
// must not be resized while a caller holds the buffer.
struct AudioQueue::OwnedBuffer {
    AudioQueueBuffer buffer; // first, so that the callers' pointer is this object's
    std::vector<uint8_t> data;
    std::vector<PacketDescription> descriptions;
    bool enqueued = false; // guarded by mPlayLock
};

// Rejects a bad format before anything is built, then starts the callback thread and attaches to
// the current device. The queue makes no sound until Start.
AudioStatus AudioQueue::NewOutput(const StreamFormat& format, AudioQueueOutputCallback callback,
                                  void* userData, AudioQueue** out)
{
    if (!out || !callback)
        return kAudioErrParam;
    *out = nullptr;
    if (AudioStatus s = PacketDecoder::Check(format))
        return s;
    auto* queue = new AudioQueue(format, callback, userData);
    queue->mThread = std::thread(&AudioQueue::ThreadMain, queue);
    // Set before Attach, because MixInto reads mDevice and the device may call it as soon as the
    // queue is attached.
    queue->mDevice = &AudioDevice::Current();
    queue->mDevice->Attach(queue);
    *out = queue;
    return kAudioOK;
}

AudioQueue::AudioQueue(const StreamFormat& format, AudioQueueOutputCallback callback,
                       void* userData)
    : mFormat(format)
    , mCallback(callback)
    , mUserData(userData)
    , mDecoder(format)
    , mScratch(2 * Resampler::kChunkFrames)
    , mEvents(kEventCapacity)
{
}

// The unnamed flag is ignored: disposal stops at once, and buffers still in the ring get no
// callback. The call is refused on the queue's own thread, since the destructor joins that thread
// and it cannot join itself.
AudioStatus AudioQueue::Dispose(AudioQueue* queue, bool)
{
    if (!queue)
        return kAudioErrParam;
    if (queue->OnQueueThread())
        return kAudioErrParam;
    delete queue;
    return kAudioOK;
}

AudioQueue::~AudioQueue()
{
    // Order matters. Stop posts its RunningChanged before Quit goes in, so listeners hear of it
    // before the thread ends. Buffers are deleted after the join, as a last callback may still be
    // using one.
    Stop(true);
    if (mDevice)
        mDevice->Detach(this);
    Post({EventKind::Quit, nullptr});
    if (mThread.joinable())
        mThread.join();
    for (OwnedBuffer* b : mBuffers)
        delete b;
}

AudioStatus AudioQueue::AllocateBuffer(uint32_t bytes, AudioQueueBuffer** out)
{
    return AllocateBufferWithPacketDescriptions(bytes, 0, out);
}

AudioStatus AudioQueue::AllocateBufferWithPacketDescriptions(uint32_t bytes, uint32_t descriptions,
                                                             AudioQueueBuffer** out)
{
    if (!out || bytes == 0)
        return kAudioErrParam;
    auto* b = new OwnedBuffer;
    b->data.resize(bytes);
    b->descriptions.resize(descriptions);
    b->buffer.audioDataBytesCapacity = bytes;
    b->buffer.audioData = b->data.data();
    b->buffer.packetDescriptionCapacity = descriptions;
    b->buffer.packetDescriptions = descriptions ? b->descriptions.data() : nullptr;
    {
        // mListenerMutex guards mBuffers as well as the listeners and the cookie.
        std::lock_guard lock(mListenerMutex);
        mBuffers.push_back(b);
    }
    *out = &b->buffer;
    return kAudioOK;
}

// Finds the buffer by comparing addresses, so a null or foreign pointer is refused without being
// read. A buffer still in the ring is refused too, because PullFrames would go on reading its
// data.
AudioStatus AudioQueue::FreeBuffer(AudioQueueBuffer* buffer)
{
    std::lock_guard lock(mListenerMutex);
    auto it = std::find_if(mBuffers.begin(), mBuffers.end(),
                           [&](OwnedBuffer* b) { return &b->buffer == buffer; });
    if (it == mBuffers.end())
        return kAudioErrInvalidBuffer;
    mPlayLock.Lock();
    const bool enqueued = (*it)->enqueued;
    mPlayLock.Unlock();
    if (enqueued)
        return kAudioErrInvalidBuffer;
    delete *it;
    mBuffers.erase(it);
    return kAudioOK;
}

AudioStatus AudioQueue::EnqueueBuffer(AudioQueueBuffer* buffer, uint32_t numDescriptions,
                                      const PacketDescription* descriptions)
{
    return EnqueueBufferWithParameters(buffer, numDescriptions, descriptions, 0, 0);
}

// The number of descriptions and the descriptions themselves are ignored; the length comes from
// the byte size and the format's fixed packet size, and a partial last packet is dropped.
AudioStatus AudioQueue::EnqueueBufferWithParameters(AudioQueueBuffer* buffer, uint32_t,
                                                    const PacketDescription*, uint32_t trimStart,
                                                    uint32_t trimEnd)
{
    OwnedBuffer* owned = nullptr;
    {
        std::lock_guard lock(mListenerMutex);
        for (OwnedBuffer* b : mBuffers)
            if (&b->buffer == buffer)
                owned = b;
    }
    if (!owned)
        return kAudioErrInvalidBuffer;
    const uint32_t bytes = std::min(buffer->audioDataByteSize, buffer->audioDataBytesCapacity);
    const uint64_t total = uint64_t(bytes / mFormat.bytesPerPacket) * mFormat.framesPerPacket;
    const uint64_t start = std::min<uint64_t>(trimStart, total);
    // The end trim is limited to what the start trim left, so end never falls below start. With
    // 1024 frames and a start trim of 100, an end trim of 24 gives 100 to 1000, while one of 1000
    // is cut to 924 and leaves an empty entry, which PullFrames hands back without decoding.
    const uint64_t end = total - std::min<uint64_t>(trimEnd, total - start);
    mPlayLock.Lock();
    AudioStatus status = kAudioOK;
    // A buffer can be in the ring once at a time. A second enqueue and a full ring give the same
    // error and change nothing.
    if (owned->enqueued || mCount == kMaxEnqueued) {
        status = kAudioErrInvalidBuffer;
    } else {
        owned->enqueued = true;
        mEntries[(mHead + mCount) % kMaxEnqueued] = {buffer, end, start};
        ++mCount;
    }
    mPlayLock.Unlock();
    return status;
}

// The exchange yields the old value, so an event is posted just when the state changes: two Starts
// in a row post one RunningChanged.
void AudioQueue::SetRunning(bool running)
{
    // mPlayLock held.
    if (mIsRunning.exchange(running ? 1 : 0) != (running ? 1u : 0u))
        Post({EventKind::RunningChanged, nullptr});
}

// Also resumes after Pause and cancels a draining stop that has not finished. The queue counts as
// running even with nothing enqueued.
AudioStatus AudioQueue::Start()
{
    mPlayLock.Lock();
    mStarted = true;
    mPaused = false;
    mStopping = false;
    SetRunning(true);
    mPlayLock.Unlock();
    return kAudioOK;
}

// The ring and the positions in it stay as they are, and IsRunning still reads 1.
AudioStatus AudioQueue::Pause()
{
    mPlayLock.Lock();
    mPaused = true;
    mPlayLock.Unlock();
    return kAudioOK;
}

// A stop that is not immediate lets the ring play out, and MixInto then ends it; with an empty
// ring it ends here. An immediate stop empties the ring and cancels the BufferDone events not yet
// taken by the thread, so those buffers come back without a callback.
AudioStatus AudioQueue::Stop(bool immediate)
{
    if (!immediate) {
        mPlayLock.Lock();
        if (mStarted) {
            mStopping = true;
            if (mCount == 0) {
                mStarted = mStopping = false;
                SetRunning(false);
            }
        }
        mPlayLock.Unlock();
        return kAudioOK;
    }
    // A callback in progress could enqueue into the stopped queue; let it end first.
    std::unique_lock<std::mutex> callbackLock(mCallbackMutex, std::defer_lock);
    // On the queue thread a callback is already running under this mutex, and locking it again
    // would deadlock.
    if (!OnQueueThread())
        callbackLock.lock();
    mPlayLock.Lock();
    for (uint32_t i = 0; i < mCount; ++i)
        reinterpret_cast<OwnedBuffer*>(mEntries[(mHead + i) % kMaxEnqueued].buffer)->enqueued =
            false;
    mHead = mCount = 0;
    mStarted = mPaused = mStopping = false;
    mResampler.Reset();
    uint64_t purged = 0;
    mEventLock.Lock();
    uint32_t kept = 0;
    // Compacts the ring in place, keeping the other events in order. kept never passes i, so no
    // event is overwritten before it is read.
    for (uint32_t i = 0; i < mEventCount; ++i) {
        const Event e = mEvents[(mEventHead + i) % kEventCapacity];
        if (e.kind == EventKind::BufferDone)
            ++purged;
        else
            mEvents[(mEventHead + kept++) % kEventCapacity] = e;
    }
    mEventCount = kept;
    mEventLock.Unlock();
    // Must follow the unlock above: SetRunning may call Post, which takes mEventLock itself.
    SetRunning(false);
    mPlayLock.Unlock();
    if (purged) {
        std::lock_guard lock(mDoneMutex);
        // Cancelled events were counted in mPosted, so they must count as handled or
        // WaitForCallbacks would never return. With 5 posted, 2 handled and 3 cancelled, mHandled
        // becomes 5.
        mHandled += purged;
        mDoneChanged.notify_all();
    }
    return kAudioOK;
}

AudioStatus AudioQueue::Flush() { return kAudioOK; } // enqueued data is always played out whole

AudioStatus AudioQueue::SetParameter(AudioQueueParameter parameter, float value)
{
    // NaN must be refused here, because clamp would let it through. Finite values are clamped, so
    // 1.5 is stored as 1.
    if (parameter != AudioQueueParameter::Volume || !std::isfinite(value))
        return kAudioErrParam;
    mVolume = std::clamp(value, 0.0f, 1.0f);
    return kAudioOK;
}

AudioStatus AudioQueue::GetParameter(AudioQueueParameter parameter, float* value) const
{
    if (parameter != AudioQueueParameter::Volume || !value)
        return kAudioErrParam;
    *value = mVolume;
    return kAudioOK;
}

// Stores a copy of the cookie; a size of zero clears it.
AudioStatus AudioQueue::SetProperty(AudioQueueProperty property, const void* data, uint32_t size)
{
    if (property != AudioQueueProperty::MagicCookie || (size && !data))
        return kAudioErrParam;
    std::lock_guard lock(mListenerMutex);
    mCookie.assign(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size);
    return kAudioOK;
}

// ioSize is the room in data on entry and the bytes written on success. If the room is too small,
// nothing is written.
AudioStatus AudioQueue::GetProperty(AudioQueueProperty property, void* data, uint32_t* ioSize) const
{
    if (!data || !ioSize)
        return kAudioErrParam;
    if (property == AudioQueueProperty::IsRunning) {
        if (*ioSize < 4)
            return kAudioErrBadPropertySize;
        const uint32_t running = mIsRunning;
        std::memcpy(data, &running, 4);
        *ioSize = 4;
        return kAudioOK;
    }
    if (property == AudioQueueProperty::MagicCookie) {
        std::lock_guard lock(const_cast<std::mutex&>(mListenerMutex));
        if (*ioSize < mCookie.size())
            return kAudioErrBadPropertySize;
        if (!mCookie.empty())
            std::memcpy(data, mCookie.data(), mCookie.size());
        *ioSize = uint32_t(mCookie.size());
        return kAudioOK;
    }
    return kAudioErrUnknownProperty;
}

// The same pair may be added more than once and is then called once per entry; each removal takes
// out one.
AudioStatus AudioQueue::AddPropertyListener(AudioQueueProperty property,
                                            AudioQueuePropertyListener listener, void* userData)
{
    if (property != AudioQueueProperty::IsRunning || !listener)
        return kAudioErrParam;
    std::lock_guard lock(mListenerMutex);
    mListeners.push_back({listener, userData});
    return kAudioOK;
}

AudioStatus AudioQueue::RemovePropertyListener(AudioQueueProperty property,
                                               AudioQueuePropertyListener listener, void* userData)
{
    if (property != AudioQueueProperty::IsRunning)
        return kAudioErrParam;
    std::lock_guard lock(mListenerMutex);
    auto it = std::find_if(mListeners.begin(), mListeners.end(), [&](const Listener& l) {
        return l.proc == listener && l.userData == userData;
    });
    if (it == mListeners.end())
        return kAudioErrParam;
    mListeners.erase(it);
    return kAudioOK;
}

// May run with mPlayLock held, so mEventLock is always taken after mPlayLock and never the other
// way round. It only queues the event, leaving client code to the queue thread.
void AudioQueue::Post(Event event)
{
    mEventLock.Lock();
    const bool room = mEventCount < kEventCapacity;
    if (room) {
        mEvents[(mEventHead + mEventCount) % kEventCapacity] = event;
        ++mEventCount;
        ++mPosted;
    }
    mEventLock.Unlock();
    // One wake per stored event, given after the unlock so that the woken thread need not spin on
    // the lock.
    if (room)
        mWake.release();
}

// Waits until as many events are handled as had been posted at the call; later ones are not waited
// for. On the queue thread it returns at once, since the current event counts as handled only
// after its callback returns.
void AudioQueue::WaitForCallbacks()
{
    if (OnQueueThread())
        return;
    mEventLock.Lock();
    const uint64_t posted = mPosted;
    mEventLock.Unlock();
    std::unique_lock lock(mDoneMutex);
    mDoneChanged.wait(lock, [&] { return mHandled >= posted; });
}

void AudioQueue::ThreadMain()
{
    for (;;) {
        mWake.acquire();
        mEventLock.Lock();
        if (mEventCount == 0) { // its event was cancelled by an immediate stop
            mEventLock.Unlock();
            continue;
        }
        const Event e = mEvents[mEventHead];
        mEventHead = (mEventHead + 1) % kEventCapacity;
        --mEventCount;
        mEventLock.Unlock();
        if (e.kind == EventKind::Quit)
            break;
        {
            // Held through the callback, so an immediate stop from another thread waits for it to
            // finish.
            std::lock_guard callbackLock(mCallbackMutex);
            if (e.kind == EventKind::BufferDone) {
                mCallback(mUserData, this, e.buffer);
            } else {
                // Listeners run from a copy, without mListenerMutex, so they may add or remove
                // listeners. One removed during the pass can still be called. The event carries no
                // value; a listener reads the current state through GetProperty.
                std::vector<Listener> listeners;
                {
                    std::lock_guard lock(mListenerMutex);
                    listeners = mListeners;
                }
                for (const Listener& l : listeners)
                    l.proc(l.userData, this, AudioQueueProperty::IsRunning);
            }
        }
        std::lock_guard lock(mDoneMutex);
        ++mHandled;
        mDoneChanged.notify_all();
    }
    std::lock_guard lock(mDoneMutex);
    ++mHandled;
    mDoneChanged.notify_all();
}

// Source callback of the resampler, run with mPlayLock held by MixInto. It fills dst with stereo
// frames across buffer borders: for 512 frames with 200 left in the head, it takes 200, hands that
// buffer back and takes 312 from the next. A short count means the ring ran dry.
uint32_t AudioQueue::PullFrames(void* context, float* dst, uint32_t frames)
{
    auto* self = static_cast<AudioQueue*>(context);
    uint32_t done = 0;
    while (self->mCount > 0) {
        Entry& e = self->mEntries[self->mHead];
        const uint32_t n = uint32_t(std::min<uint64_t>(frames - done, e.end - e.position));
        if (n > 0) {
            const void* data[1] = {e.buffer->audioData};
            self->mDecoder.Decode(data, e.position, n, dst + 2 * size_t(done));
            e.position += n;
            done += n;
        }
        if (e.position < e.end)
            break;
        // Played out: it goes back to its owner.
        reinterpret_cast<OwnedBuffer*>(e.buffer)->enqueued = false;
        // Posted after enqueued is cleared, so the callback can enqueue the same buffer again.
        self->Post({EventKind::BufferDone, e.buffer});
        self->mHead = (self->mHead + 1) % kMaxEnqueued;
        --self->mCount;
        // Tested after the pop, so a buffer that ends exactly on the request is returned now and
        // not on the next pull.
        if (done == frames)
            break;
    }
    return done;
}

// Adds to what is already in mix instead of replacing it. The lock is held throughout, so Start,
// Pause, Stop and enqueues take effect between calls.
void AudioQueue::MixInto(float* mix, uint32_t frames, const AudioTimeStamp&)
{
    mPlayLock.Lock();
    if (mStarted && !mPaused) {
        // Source frames per device frame, 0.5 for 22050 Hz on a 44100 Hz device.
        const double ratio = mFormat.sampleRate / mDevice->SampleRate();
        const float volume = mVolume;
        for (uint32_t done = 0; done < frames;) {
            // mScratch holds kChunkFrames stereo frames, so longer requests are done in pieces.
            const uint32_t n = std::min(frames - done, Resampler::kChunkFrames);
            const uint32_t got =
                mResampler.Render(mScratch.data(), n, ratio, &AudioQueue::PullFrames, this);
            float* dst = mix + 2 * size_t(done);
            for (uint32_t i = 0; i < 2 * got; ++i)
                dst[i] += mScratch[i] * volume;
            done += n;
            if (got < n) {
                // A draining stop ends once the ring is empty and the resampler comes up short.
                // Without a stop pending, a dry queue stays running and sounds again at the next
                // enqueue.
                if (mStopping && mCount == 0) {
                    mStarted = mStopping = false;
                    mResampler.Reset();
                    SetRunning(false);
                }
                break; // ran dry: the rest of the cycle is silent
            }
        }
    }
    mPlayLock.Unlock();
}

} // namespace platform
