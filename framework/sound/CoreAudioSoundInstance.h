// One playable copy of a loaded sound on one channel (mixer input bus) of the audio-layer sound
// manager. The main thread never touches the mixer for it: it stores values and posts request
// bits, which the render thread takes after each render cycle; while connected, the bus pulls
// the sound's packets through the instance's own converter.
#pragma once

#include "framework/sound/SoundInstance.h"
#include "platform/audio/AudioConverter.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SpinLock.h"

#include <atomic>
#include <cstdint>

namespace Kova {

class CoreAudioSoundBuffer;
class CoreAudioSoundManager;

class CoreAudioSoundInstance : public SoundInstance {
public:
    enum State { DORMANT = 0, STARTING = 1, PLAYING = 2, FINISHED = 3 };
    // Bit values as posted; the render thread takes bit n as 0x80 >> n.
    enum Request : uint32_t {
        kPlay = 0x80,
        kStop = 0x40,
        kRelease = 0x20,
        kPan = 0x10,
        kVolume = 0x08,
        kPitch = 0x04,
    };

    CoreAudioSoundInstance(CoreAudioSoundManager* manager, CoreAudioSoundBuffer* slot,
                           const platform::StreamFormat* busFormat,
                           platform::SpinLock* channelLock);
    ~CoreAudioSoundInstance() override;

    void Release() override;
    void SetBaseVolume(double volume) override;
    void SetBasePan(int pan) override;
    void AdjustPitch(double semitones) override;
    void SetVolume(double volume) override;
    void SetPan(int pan) override;
    bool Play(bool looping) override;
    bool Play(bool looping, bool autoRelease) override;
    void Stop() override;
    bool IsPlaying() override;
    bool IsDormant() override;
    double GetVolume() override;

    // Main thread.
    void RehupVolume();
    bool IsFree();
    bool IsAutoRelease();
    // The output has stopped: detached from slot, converter and lock for good; the holder's
    // Release() deletes it.
    void Zombify();

    // Render thread, with the channel lock held (or the main thread once the output has stopped).
    int DoPostRenderMaintenance(platform::Mixer* mixer, uint32_t bus, double sfxVolume);
    static platform::AudioStatus RenderProc(void* refCon, uint32_t* ioActionFlags,
                                            const platform::AudioTimeStamp* timeStamp, uint32_t bus,
                                            uint32_t frames, platform::AudioBufferList* ioData);
    static platform::AudioStatus ConverterProc(platform::AudioConverter* converter,
                                               uint32_t* ioPacketCount,
                                               platform::AudioBufferList* ioData,
                                               platform::PacketDescription** outPacketDescriptions,
                                               void* userData);

private:
    friend class CoreAudioSoundManager;

    void Post(uint32_t request) { platform::AtomicOr32Barrier(request, mRequests); }
    bool Take(uint32_t bitNumber)
    {
        return platform::AtomicTestAndClearBarrier(bitNumber, mRequests);
    }
    // With the channel lock held by the caller.
    void ReleaseLocked();

    CoreAudioSoundBuffer* mSource;
    platform::StreamFormat mFormat;
    platform::AudioConverter* mConverter = nullptr;
    uint32_t mPosition = 0;
    bool mLooping = false;
    // Read by the main thread while the render thread may write it.
    std::atomic<bool> mAutoRelease{false};
    // The values a request carries; the barrier of the post and of the take orders them.
    std::atomic<bool> mPlayLooping{false};
    std::atomic<bool> mPlayAutoRelease{false};
    std::atomic<int> mBasePan;
    std::atomic<int> mPan{0};
    std::atomic<double> mBaseVolume;
    std::atomic<double> mVolume{1.0};
    std::atomic<double> mRate{1.0};
    std::atomic<int> mState{DORMANT};
    std::atomic<uint32_t> mRequests{0};
    platform::SpinLock* mChannelLock;
};

} // namespace Kova
