#include "platform/sdl/SdlAudioDevice.h"
#include "platform/audio/OutputUnit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>

namespace platform {
namespace {

struct CycleCounter {
    std::mutex mutex;
    std::condition_variable changed;
    int cycles = 0;
    static AudioStatus Notify(void* refCon, uint32_t* flags, const AudioTimeStamp*, uint32_t,
                              uint32_t, AudioBufferList*)
    {
        auto* c = static_cast<CycleCounter*>(refCon);
        if (*flags & kRenderActionPostRender) {
            std::lock_guard lock(c->mutex);
            ++c->cycles;
            c->changed.notify_all();
        }
        return kAudioOK;
    }
};

// The dummy driver renders on SDL's thread as a sound card would; only that it renders is checked.
TEST(SdlAudioDeviceTest, RendersTheOutputOnSdlsThread)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string error;
    std::unique_ptr<SdlAudioDevice> device = SdlAudioDevice::Open(&error);
    ASSERT_TRUE(device) << error;
    AudioDevice::Install(device.get());
    Mixer mixer;
    CycleCounter counter;
    {
        OutputUnit output;
        output.ConnectInput(&mixer);
        output.AddRenderNotify(&CycleCounter::Notify, &counter);
        output.Initialize();
        ASSERT_EQ(output.Start(), kAudioOK);
        std::unique_lock lock(counter.mutex);
        // A bound on the wait only, so that a silent driver fails instead of hanging.
        EXPECT_TRUE(counter.changed.wait_for(lock, std::chrono::seconds(20),
                                             [&] { return counter.cycles >= 2; }));
    }
    EXPECT_EQ(device->SourceCount(), 0u);
    AudioDevice::Install(nullptr);
}

} // namespace
} // namespace platform
