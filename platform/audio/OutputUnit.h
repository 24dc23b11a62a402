// The output stage the sound effects play through: pulls its connected mixer once per device
// cycle, calls its render notifications before and after, and applies its own volume.
#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Mixer.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace platform {

class OutputUnit : public AudioSource {
public:
    OutputUnit();
    ~OutputUnit() override;

    // The mixer whose output 0 feeds this unit (null: silence). Not owned.
    AudioStatus ConnectInput(Mixer* mixer);
    AudioStatus AddRenderNotify(AudioRenderProc proc, void* refCon);
    AudioStatus RemoveRenderNotify(AudioRenderProc proc, void* refCon);

    AudioStatus Initialize();
    AudioStatus Uninitialize();
    // Starting attaches the unit to the current device; stopping detaches it and returns after the
    // cycle in progress, if any, has ended.
    AudioStatus Start();
    AudioStatus Stop();
    bool IsRunning() const { return mRunning.load(); }
    AudioStatus GetIsRunning(uint32_t* running) const;

    AudioStatus SetVolume(float volume); // 0..1, 1 when made
    float Volume() const { return mVolume.load(); }

    void MixInto(float* mix, uint32_t frames, const AudioTimeStamp& time) override;

private:
    struct Notify {
        AudioRenderProc proc;
        void* refCon;
    };
    std::mutex mMutex; // guards the fields below against the device thread
    Mixer* mMixer = nullptr;
    std::vector<Notify> mNotifies;
    bool mInitialized = false;
    AudioDevice* mDevice = nullptr;
    std::atomic<bool> mRunning{false};
    std::atomic<float> mVolume{1.0f};
    std::vector<float> mBuffer;
};

} // namespace platform
