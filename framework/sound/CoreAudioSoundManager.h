// The sound-effect back end on the platform's audio layer: one output unit fed by one mixer of
// 32 input buses, each bus a channel carrying at most one instance, and 256 sound slots loaded
// whole into memory. Main thread, except that the loading thread may load sounds; the render
// thread reaches the channels only through their spin locks and the instances' request bits.
#pragma once

#include "framework/sound/CoreAudioSoundBuffer.h"
#include "framework/sound/CoreAudioSoundInstance.h"
#include "framework/sound/SoundManager.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/OutputUnit.h"
#include "platform/audio/SpinLock.h"

#include <atomic>

namespace Kova {

class CoreAudioSoundManager : public SoundManager {
public:
    static constexpr unsigned int kNumSounds = 256;
    static constexpr int kNumChannels = 32;

    CoreAudioSoundManager();
    ~CoreAudioSoundManager() override;

    void Enable(bool enable) override;
    bool Initialized() override;
    bool LoadSound(unsigned int id, const std::string& path) override;
    int LoadSound(const std::string& path) override;
    void ReleaseSound(unsigned int id) override;
    void SetVolume(double volume) override;
    bool SetBaseVolume(unsigned int id, double volume) override;
    bool SetBasePan(unsigned int id, int pan) override;
    SoundInstance* GetSoundInstance(unsigned int id) override;
    void ReleaseSounds() override;
    void ReleaseChannels() override;
    double GetMasterVolume() override;
    void SetMasterVolume(double volume) override;
    void Flush() override;
    void StopAllSounds() override;
    int GetFreeSoundId() override;
    int GetNumSounds() override;

    static platform::AudioStatus RenderNotificationProc(void* refCon, uint32_t* ioActionFlags,
                                                        const platform::AudioTimeStamp* timeStamp,
                                                        uint32_t bus, uint32_t frames,
                                                        platform::AudioBufferList* ioData);
    platform::AudioStatus RenderNotification(uint32_t* ioActionFlags,
                                             const platform::AudioTimeStamp* timeStamp,
                                             uint32_t bus, uint32_t frames,
                                             platform::AudioBufferList* ioData);

protected:
    void CreateAudioUnits();
    void ReleaseAudioUnits();
    int FindFreeChannel();
    bool LoadCoreAudioFile(unsigned int id, const std::string& path);
    bool OutputIsRunning() const;
    // Waits until channel `channel`'s instance is free. While the output runs, the render thread
    // frees it (a device that nobody else renders is pumped); once it has stopped, this thread
    // applies the instance's requests itself.
    void WaitUntilFree(int channel);
    // A sound that found no free channel: said the first time and at every tenfold count, so
    // that a busy board does not flood the log; SummarizeNoChannel says the totals left unsaid.
    void NoteNoFreeChannel(unsigned int id);
    void SummarizeNoChannel();

    bool mEnabled = false;
    platform::OutputUnit* mOutputUnit = nullptr;
    platform::Mixer* mMixerUnit = nullptr;
    std::atomic<CoreAudioSoundInstance*> mChannels[kNumChannels] = {};
    CoreAudioSoundBuffer mSounds[kNumSounds];
    std::atomic<double> mSfxVolume{0.8};
    platform::SpinLock mChannelLocks[kNumChannels];
    uint32_t mNoChannelCounts[kNumSounds] = {};
};

} // namespace Kova
