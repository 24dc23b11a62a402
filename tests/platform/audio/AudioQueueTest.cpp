/*
 * Plays an output queue into an in-memory device and compares the samples heard, the buffers
 * returned and the running state reported. The fixture's buffers hold recognisable ramps; a test
 * enqueues some, starts the queue and calls Play, which renders in small steps and waits for
 * callbacks after each. Those callbacks append to lists guarded by a mutex, which tests read
 * through Returns and RunningReports. The last test streams a tone that is refilled as it plays,
 * and measures pitch and level.
 */
#include "platform/audio/AudioQueue.h"
#include "platform/audio/MemoryAudioDevice.h"
#include "tests/support/AudioMeasure.h"

#include <gtest/gtest.h>

#include <cstring>
#include <mutex>

namespace platform {
namespace {

// Buffers of 16-bit mono ramps: sample i of buffer k is k * 1000 + i, so every output frame tells
// which buffer and frame it came from.
constexpr uint32_t kFrames = 100;

class AudioQueueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The device is installed before the queue is made and removed after it is disposed of, so
        // the queue has it for its whole life.
        AudioDevice::Install(&mDevice);
        mDevice.SetCapture(true);
        ASSERT_EQ(
            AudioQueue::NewOutput(StreamFormat::LinearPCM(44100, 1, 16), &Returned, this, &mQueue),
            kAudioOK);
        ASSERT_EQ(mQueue->AddPropertyListener(AudioQueueProperty::IsRunning, &Listen, this),
                  kAudioOK);
        for (int k = 0; k < 4; ++k) {
            AudioQueueBuffer* b = nullptr;
            ASSERT_EQ(mQueue->AllocateBuffer(kFrames * 2, &b), kAudioOK);
            Fill(b, k);
            mBuffers.push_back(b);
        }
    }
    void TearDown() override
    {
        EXPECT_EQ(AudioQueue::Dispose(mQueue, true), kAudioOK);
        AudioDevice::Install(nullptr);
    }
    static void Fill(AudioQueueBuffer* b, int k)
    {
        auto* s = static_cast<int16_t*>(b->audioData);
        for (uint32_t i = 0; i < kFrames; ++i)
            s[i] = int16_t(k * 1000 + i);
        b->audioDataByteSize = kFrames * 2;
    }
    // Notes a returned buffer by its index in mBuffers. With mRefill set, the first return alone
    // enqueues buffer 3, as the list has size 1 just once. That happens with mMutex held, and the
    // mutex is not recursive, so EnqueueBuffer must not call Returned itself.
    static void Returned(void* user, AudioQueue* queue, AudioQueueBuffer* buffer)
    {
        auto* self = static_cast<AudioQueueTest*>(user);
        EXPECT_EQ(queue, self->mQueue);
        std::lock_guard lock(self->mMutex);
        for (size_t k = 0; k < self->mBuffers.size(); ++k)
            if (self->mBuffers[k] == buffer)
                self->mReturned.push_back(int(k));
        if (self->mRefill && self->mReturned.size() == 1)
            queue->EnqueueBuffer(self->mBuffers[3], 0, nullptr);
    }
    static void Listen(void* user, AudioQueue* queue, AudioQueueProperty property)
    {
        auto* self = static_cast<AudioQueueTest*>(user);
        EXPECT_EQ(property, AudioQueueProperty::IsRunning);
        // 9 is neither of the expected states, so a call that wrote nothing would show up in the
        // reports.
        uint32_t running = 9, size = 4;
        EXPECT_EQ(queue->GetProperty(AudioQueueProperty::IsRunning, &running, &size), kAudioOK);
        std::lock_guard lock(self->mMutex);
        self->mRunning.push_back(int(running));
    }
    // Renders in small steps, letting the queue's thread catch up between them as a live device would.
    std::vector<int> Play(uint32_t frames)
    {
        std::vector<int> samples;
        // A step is a quarter of a buffer, so what a callback enqueues arrives before the next
        // buffer has played out. The loop rounds up to whole steps: Play(60) would render 75
        // frames.
        for (uint32_t done = 0; done < frames; done += 25) {
            mDevice.Step(25, 25);
            mQueue->WaitForCallbacks();
        }
        // The capture interleaves two channels and the left one is read. Multiplying by 32768
        // brings the floats back to 16-bit values. Emptying the capture afterwards makes the next
        // Play return just its own frames.
        for (size_t i = 0; i < mDevice.Captured().size(); i += 2)
            samples.push_back(int(std::lrint(mDevice.Captured()[i] * 32768)));
        mDevice.TakeCaptured();
        return samples;
    }
    static std::vector<int> Ramp(int k, uint32_t from, uint32_t to)
    {
        std::vector<int> v;
        for (uint32_t i = from; i < to; ++i)
            v.push_back(k * 1000 + int(i));
        return v;
    }
    static std::vector<int> Join(std::initializer_list<std::vector<int>> parts, size_t silence)
    {
        std::vector<int> v;
        for (const auto& p : parts)
            v.insert(v.end(), p.begin(), p.end());
        v.resize(v.size() + silence, 0);
        return v;
    }
    std::vector<int> Returns()
    {
        std::lock_guard lock(mMutex);
        return mReturned;
    }
    std::vector<int> RunningReports()
    {
        std::lock_guard lock(mMutex);
        return mRunning;
    }

    MemoryAudioDevice mDevice;
    AudioQueue* mQueue = nullptr;
    std::vector<AudioQueueBuffer*> mBuffers;
    std::mutex mMutex;
    std::vector<int> mReturned;
    std::vector<int> mRunning;
    bool mRefill = false;
};

TEST_F(AudioQueueTest, BuffersPlayInOrderWithTrimsAndComeBackInOrder)
{
    // The last two arguments trim frames from the start and the end. Buffer 0 gives frames 10 to
    // 99, buffer 2 frames 5 to 79; with the 100 of buffer 1 that is 265 frames, which leaves 35 of
    // silence in 300.
    ASSERT_EQ(mQueue->EnqueueBufferWithParameters(mBuffers[0], 0, nullptr, 10, 0), kAudioOK);
    ASSERT_EQ(mQueue->EnqueueBuffer(mBuffers[1], 0, nullptr), kAudioOK);
    ASSERT_EQ(mQueue->EnqueueBufferWithParameters(mBuffers[2], 0, nullptr, 5, 20), kAudioOK);
    EXPECT_EQ(Play(50), std::vector<int>(50, 0)); // nothing before Start
    ASSERT_EQ(mQueue->Start(), kAudioOK);
    EXPECT_EQ(Play(300),
              Join({Ramp(0, 10, 100), Ramp(1, 0, 100), Ramp(2, 5, 80)}, 300 - 90 - 100 - 75));
    EXPECT_EQ(Returns(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(RunningReports(), (std::vector<int>{1})); // running dry is not stopping
}

TEST_F(AudioQueueTest, SoftStopPlaysOutWhatIsQueuedAndWhatTheCallbackAdds)
{
    mRefill = true; // the first buffer's return enqueues buffer 3, after the stop was asked for
    mQueue->EnqueueBuffer(mBuffers[0], 0, nullptr);
    mQueue->EnqueueBuffer(mBuffers[1], 0, nullptr);
    mQueue->Start();
    // The stop is asked for before anything is rendered, yet both buffers play in full. Buffer 0
    // comes back while buffer 1 is still to play, so buffer 3 joins without a gap.
    ASSERT_EQ(mQueue->Stop(false), kAudioOK);
    EXPECT_EQ(Play(400), Join({Ramp(0, 0, 100), Ramp(1, 0, 100), Ramp(3, 0, 100)}, 100));
    EXPECT_EQ(Returns(), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(RunningReports(), (std::vector<int>{1, 0}));
}

TEST_F(AudioQueueTest, ImmediateStopDropsQueuedBuffersWithoutCallbacks)
{
    for (int k = 0; k < 3; ++k)
        mQueue->EnqueueBuffer(mBuffers[k], 0, nullptr);
    mQueue->Start();
    // Gets halfway through buffer 0, so the stop meets one buffer partly played and two untouched.
    // None of them may reach Returned.
    Play(50);
    ASSERT_EQ(mQueue->Stop(true), kAudioOK);
    mQueue->WaitForCallbacks();
    EXPECT_EQ(Play(300), std::vector<int>(300, 0));
    EXPECT_TRUE(Returns().empty());
    EXPECT_EQ(RunningReports(), (std::vector<int>{1, 0}));
    // Everything is the owner's again and plays from the start of a new run.
    ASSERT_EQ(mQueue->FreeBuffer(mBuffers[2]), kAudioOK);
    ASSERT_EQ(mQueue->EnqueueBuffer(mBuffers[1], 0, nullptr), kAudioOK);
    mQueue->Start();
    EXPECT_EQ(Play(100), Ramp(1, 0, 100));
}

TEST_F(AudioQueueTest, PauseHoldsThePlaceAndVolumeScales)
{
    mQueue->EnqueueBuffer(mBuffers[1], 0, nullptr);
    mQueue->Start();
    EXPECT_EQ(Play(50), Ramp(1, 0, 50));
    mQueue->Pause();
    EXPECT_EQ(Play(50), std::vector<int>(50, 0));
    ASSERT_EQ(mQueue->SetParameter(AudioQueueParameter::Volume, 0.5f), kAudioOK);
    mQueue->Start();
    // Playback resumes at frame 50, now at half volume. Odd samples fall on a half, such as 1051
    // on 525.5, and lrint is used here as in Play, so both sides round alike.
    std::vector<int> half;
    for (int v : Ramp(1, 50, 100))
        half.push_back(int(std::lrint(v * 0.5)));
    EXPECT_EQ(Play(50), half);
    EXPECT_EQ(RunningReports(), (std::vector<int>{1}));
}

TEST_F(AudioQueueTest, RefusesForeignDoubleAndBusyBuffers)
{
    // Not made by AllocateBuffer, so the queue does not own it. Buffer 0 is the queue's own, but
    // while it waits to play it can be neither enqueued again nor freed.
    AudioQueueBuffer stranger;
    EXPECT_EQ(mQueue->EnqueueBuffer(&stranger, 0, nullptr), kAudioErrInvalidBuffer);
    ASSERT_EQ(mQueue->EnqueueBuffer(mBuffers[0], 0, nullptr), kAudioOK);
    EXPECT_EQ(mQueue->EnqueueBuffer(mBuffers[0], 0, nullptr), kAudioErrInvalidBuffer);
    EXPECT_EQ(mQueue->FreeBuffer(mBuffers[0]), kAudioErrInvalidBuffer);
    EXPECT_EQ(mQueue->FreeBuffer(&stranger), kAudioErrInvalidBuffer);

    StreamFormat variable = StreamFormat::LinearPCM(44100, 2, 16);
    variable.bytesPerPacket = 0;
    AudioQueue* other = nullptr;
    EXPECT_EQ(AudioQueue::NewOutput(variable, &Returned, this, &other), kAudioErrUnsupportedFormat);
    EXPECT_EQ(other, nullptr);
}

// A stream as music plays it: each returned buffer is refilled with the next half-second of a tone
// at another rate than the device's.
struct ToneFeeder {
    // Carried from one buffer to the next, so the sine runs on without a jump where they join.
    double phase = 0;
    static void Feed(void* user, AudioQueue* queue, AudioQueueBuffer* b)
    {
        auto* self = static_cast<ToneFeeder*>(user);
        auto* s = static_cast<int16_t*>(b->audioData);
        const uint32_t frames = b->audioDataBytesCapacity / 4;
        for (uint32_t i = 0; i < frames; ++i) {
            s[2 * i] = s[2 * i + 1] = int16_t(std::lrint(16384 * std::sin(self->phase)));
            self->phase += 2 * M_PI * 440 / 22050;
        }
        b->audioDataByteSize = frames * 4;
        queue->EnqueueBuffer(b, 0, nullptr);
    }
};

TEST(AudioQueueMusicTest, StreamAtItsOwnRateComesOutAtPitch)
{
    MemoryAudioDevice device;
    AudioDevice::Install(&device);
    ToneFeeder feeder;
    AudioQueue* queue = nullptr;
    ASSERT_EQ(AudioQueue::NewOutput(StreamFormat::LinearPCM(22050, 2, 16), &ToneFeeder::Feed,
                                    &feeder, &queue),
              kAudioOK);
    for (int k = 0; k < 3; ++k) {
        AudioQueueBuffer* b = nullptr;
        // A frame is 4 bytes, so a buffer holds 2205 frames, a tenth of a second at 22050 Hz. Feed
        // is called by hand for the first three; later calls come from the queue.
        ASSERT_EQ(queue->AllocateBuffer(4 * 2205, &b), kAudioOK);
        ToneFeeder::Feed(&feeder, queue, b);
    }
    queue->Start();
    device.SetCapture(true);
    // 100 steps of 441 frames make one second at 44100 Hz. A buffer lasts ten steps, so waiting
    // after each one gets a refill queued while the other two still hold sound.
    for (int i = 0; i < 100; ++i) {
        device.Step(441);
        queue->WaitForCallbacks();
    }
    const std::vector<float> out = device.TakeCaptured();
    EXPECT_NEAR(test::Frequency(out, 0, 44100), 440, 0.5);
    EXPECT_NEAR(test::Rms(out, 1), 0.5 / std::sqrt(2.0), 0.005);
    EXPECT_EQ(AudioQueue::Dispose(queue, true), kAudioOK);
    AudioDevice::Install(nullptr);
}

} // namespace
} // namespace platform
