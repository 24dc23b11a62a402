// An output audio queue: the owner enqueues buffers of packets in the queue's format, the queue
// plays them in order (trimmed as asked) into the current output device, and hands each played
// buffer back through its callback on the queue's own thread, where its property listeners run too.
#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/audio/PacketDecoder.h"
#include "platform/audio/Resampler.h"
#include "platform/audio/SpinLock.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <semaphore>
#include <thread>
#include <vector>

namespace platform {

class AudioQueue;

struct AudioQueueBuffer {
    uint32_t audioDataBytesCapacity = 0;
    void* audioData = nullptr;
    uint32_t audioDataByteSize = 0;
    void* userData = nullptr;
    uint32_t packetDescriptionCapacity = 0;
    PacketDescription* packetDescriptions = nullptr;
    uint32_t packetDescriptionCount = 0;
};

enum class AudioQueueProperty : uint32_t {
    IsRunning = 0x6171726e,   // 'aqrn': uint32, 1 from Start until the queue has stopped
    MagicCookie = 0x61716d63, // 'aqmc': bytes, kept for the decoder
};

enum class AudioQueueParameter : uint32_t {
    Volume = 1, // 0..1, 1 when made
};

using AudioQueueOutputCallback = void (*)(void* userData, AudioQueue* queue,
                                          AudioQueueBuffer* buffer);
using AudioQueuePropertyListener = void (*)(void* userData, AudioQueue* queue,
                                            AudioQueueProperty property);

// A queue plays into the device that is current when it is made.
class AudioQueue : public AudioSource {
public:
    static constexpr uint32_t kMaxEnqueued = 64;

    // kAudioErrUnsupportedFormat unless the format has a constant packet size and one or two channels.
    static AudioStatus NewOutput(const StreamFormat& format, AudioQueueOutputCallback callback,
                                 void* userData, AudioQueue** out);
    // Stops the queue at once whatever `immediate` says (waiting for a play-out could wait for ever
    // on a device that nobody steps), ends its thread and frees its buffers. Not from one of the
    // queue's own callbacks.
    static AudioStatus Dispose(AudioQueue* queue, bool immediate);

    AudioStatus AllocateBuffer(uint32_t bytes, AudioQueueBuffer** out);
    AudioStatus AllocateBufferWithPacketDescriptions(uint32_t bytes, uint32_t descriptions,
                                                     AudioQueueBuffer** out);
    AudioStatus FreeBuffer(AudioQueueBuffer* buffer); // kAudioErrInvalidBuffer while enqueued

    AudioStatus EnqueueBuffer(AudioQueueBuffer* buffer, uint32_t numDescriptions,
                              const PacketDescription* descriptions);
    // Leaves out trimStart frames at the buffer's start and trimEnd at its end.
    AudioStatus EnqueueBufferWithParameters(AudioQueueBuffer* buffer, uint32_t numDescriptions,
                                            const PacketDescription* descriptions,
                                            uint32_t trimStart, uint32_t trimEnd);

    AudioStatus Start();
    AudioStatus Pause();
    // Immediately: enqueued buffers are dropped without callbacks, and callbacks not yet delivered
    // are cancelled. Otherwise the queue plays what it holds, buffers enqueued meanwhile included,
    // and stops when it runs dry.
    AudioStatus Stop(bool immediate);
    AudioStatus Flush();

    AudioStatus SetParameter(AudioQueueParameter parameter, float value);
    AudioStatus GetParameter(AudioQueueParameter parameter, float* value) const;
    AudioStatus SetProperty(AudioQueueProperty property, const void* data, uint32_t size);
    AudioStatus GetProperty(AudioQueueProperty property, void* data, uint32_t* ioSize) const;
    AudioStatus AddPropertyListener(AudioQueueProperty property,
                                    AudioQueuePropertyListener listener, void* userData);
    AudioStatus RemovePropertyListener(AudioQueueProperty property,
                                       AudioQueuePropertyListener listener, void* userData);

    // Returns once every callback and listener call owed so far has run (tests, shutdown).
    void WaitForCallbacks();

    void MixInto(float* mix, uint32_t frames, const AudioTimeStamp& time) override;

    ~AudioQueue() override;

private:
    struct Entry {
        AudioQueueBuffer* buffer;
        uint64_t end;      // last frame + 1 to play
        uint64_t position; // next frame to play
    };
    enum class EventKind : uint8_t { BufferDone, RunningChanged, Quit };
    struct Event {
        EventKind kind;
        AudioQueueBuffer* buffer;
    };
    struct Listener {
        AudioQueuePropertyListener proc;
        void* userData;
    };
    struct OwnedBuffer;

    AudioQueue(const StreamFormat& format, AudioQueueOutputCallback callback, void* userData);
    void ThreadMain();
    void Post(Event event); // render or caller thread; never blocks for long
    bool OnQueueThread() const { return std::this_thread::get_id() == mThread.get_id(); }
    void SetRunning(bool running);
    static uint32_t PullFrames(void* self, float* dst, uint32_t frames);

    const StreamFormat mFormat;
    const AudioQueueOutputCallback mCallback;
    void* const mUserData;
    PacketDecoder mDecoder;
    Resampler mResampler;
    AudioDevice* mDevice = nullptr;
    std::vector<float> mScratch;

    std::vector<OwnedBuffer*> mBuffers; // every buffer allocated on this queue
    std::vector<uint8_t> mCookie;

    // The play list, shared by callers and the render thread.
    SpinLock mPlayLock;
    Entry mEntries[kMaxEnqueued];
    uint32_t mHead = 0, mCount = 0;
    bool mStarted = false; // between Start and the stop taking effect
    bool mPaused = false;
    bool mStopping = false; // soft stop asked for
    std::atomic<uint32_t> mIsRunning{0};
    std::atomic<float> mVolume{1.0f};

    // Events for the queue's thread.
    SpinLock mEventLock;
    std::vector<Event> mEvents; // fixed capacity, used as a ring
    uint32_t mEventHead = 0, mEventCount = 0;
    std::counting_semaphore<> mWake{0};
    std::mutex mDoneMutex;
    std::condition_variable mDoneChanged;
    uint64_t mPosted = 0;      // guarded by mEventLock
    uint64_t mHandled = 0;     // guarded by mDoneMutex
    std::mutex mCallbackMutex; // held while a callback runs on the queue's thread

    std::mutex mListenerMutex;
    std::vector<Listener> mListeners;
    std::thread mThread;
};

} // namespace platform
