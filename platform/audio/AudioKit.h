// A small audio kit of systems, sounds, channels and channel groups, for the framework's second
// audio back end. It plays on the same mixer, output unit and devices as the first back end:
// every channel is one mixer bus, and sounds are decoded whole when they are made.
#pragma once

#include "platform/audio/Mixer.h"
#include "platform/audio/OutputUnit.h"
#include "platform/audio/SpinLock.h"

#include <cstdint>
#include <memory>
#include <vector>

enum FMOD_RESULT {
    FMOD_OK = 0,
    FMOD_ERR_INVALID_PARAM,   // null or out-of-range argument
    FMOD_ERR_UNINITIALIZED,   // the system is not initialised
    FMOD_ERR_INITIALIZED,     // init on a system that already runs
    FMOD_ERR_FILE_NOTFOUND,   // the file cannot be opened
    FMOD_ERR_FORMAT,          // the file's data cannot be decoded, or the unit does not apply
    FMOD_ERR_CHANNEL_ALLOC,   // no free channel and none may be taken over
    FMOD_ERR_INVALID_HANDLE,  // a channel that plays nothing
    FMOD_ERR_OUTPUT_INIT,     // the output could not be started
    FMOD_ERR_INVALID_POSITION // past the sound's end
};

using FMOD_MODE = uint32_t;
constexpr FMOD_MODE FMOD_DEFAULT = 0;
constexpr FMOD_MODE FMOD_LOOP_OFF = 0x1;
constexpr FMOD_MODE FMOD_CREATESAMPLE = 0x200;

using FMOD_INITFLAGS = uint32_t;
constexpr FMOD_INITFLAGS FMOD_INIT_NORMAL = 0;

using FMOD_TIMEUNIT = uint32_t;
constexpr FMOD_TIMEUNIT FMOD_TIMEUNIT_MS = 0x1;
constexpr FMOD_TIMEUNIT FMOD_TIMEUNIT_PCM = 0x2;
constexpr FMOD_TIMEUNIT FMOD_TIMEUNIT_MODORDER =
    0x100; // orders of a module; sampled sounds have none

// Pass as the channel index of playSound to take any free channel.
constexpr int FMOD_CHANNEL_FREE = -1;

// Extra facts for making a sound. The kit checks only cbsize, which must be the record's size;
// the rest is room the record always has.
struct FMOD_CREATESOUNDEXINFO {
    int32_t cbsize;
    uint32_t reserved1[15];
    int32_t maxpolyphony; // byte 64
    uint32_t reserved2[11];
};
static_assert(sizeof(FMOD_CREATESOUNDEXINFO) == 112);

// The driver data of init on this platform: three 32-bit values. All zero is the default.
struct FMOD_IPHONE_EXTRADRIVERDATA {
    uint32_t sessionCategory;
    uint32_t forceSpeakerOutput;
    uint32_t forceMixWithOthers;
};

namespace FMOD {
class Channel;
}

enum FMOD_CHANNEL_CALLBACKTYPE { FMOD_CHANNEL_CALLBACKTYPE_END = 0 };
// Called from System::update, on its thread, once for each channel that played to its end.
using FMOD_CHANNEL_CALLBACK = FMOD_RESULT (*)(FMOD::Channel* channel,
                                              FMOD_CHANNEL_CALLBACKTYPE type, void* data1,
                                              void* data2);

namespace FMOD {

class System;
class ChannelGroup;

// A sound or stream is decoded whole; one that would play longer than this is refused with
// FMOD_ERR_FORMAT before any of it is decoded.
constexpr double kMaxDecodedSeconds = 600.0;

class Sound {
public:
    // Frequency in Hz (the file's own rate when made), volume 0..1, pan -1..1, priority 0 (most
    // important) to 256 (least; 128 when made).
    FMOD_RESULT getDefaults(float* frequency, float* volume, float* pan, int* priority);
    FMOD_RESULT setDefaults(float frequency, float volume, float pan, int priority);
    // Stops every channel that plays it, then deletes it.
    FMOD_RESULT release();

    uint64_t lengthFrames() const { return mFrames; }

private:
    friend class System;
    friend class Channel;
    explicit Sound(System* system)
        : mSystem(system)
    {
    }
    System* mSystem;
    std::vector<float> mSamples; // interleaved stereo at the mixer's rate
    uint64_t mFrames = 0;
    float mSourceRate = 0;
    float mFrequency = 0;
    float mVolume = 1.0f;
    float mPan = 0.0f;
    int mPriority = 128;
};

class ChannelGroup {
public:
    // Applies to every channel in the group, on top of the channel's own volume.
    FMOD_RESULT setVolume(float volume);
    FMOD_RESULT getVolume(float* volume);
    // Its channels move to the master group. The master group cannot be released.
    FMOD_RESULT release();

private:
    friend class System;
    friend class Channel;
    explicit ChannelGroup(System* system)
        : mSystem(system)
    {
    }
    System* mSystem;
    float mVolume = 1.0f;
};

class Channel {
public:
    FMOD_RESULT setFrequency(float frequency); // played at frequency / the file's rate, 0.5..2
    FMOD_RESULT getFrequency(float* frequency);
    FMOD_RESULT setVolume(float volume); // clamped to 0..1
    FMOD_RESULT getVolume(float* volume);
    FMOD_RESULT setPan(float pan); // clamped to -1..1
    FMOD_RESULT getPan(float* pan);
    // -1 loops for ever, 0 plays once, n plays n more times.
    FMOD_RESULT setLoopCount(int count);
    FMOD_RESULT setPaused(bool paused);
    FMOD_RESULT getPaused(bool* paused);
    FMOD_RESULT setPosition(unsigned int position, FMOD_TIMEUNIT unit);
    FMOD_RESULT getPosition(unsigned int* position, FMOD_TIMEUNIT unit);
    FMOD_RESULT setChannelGroup(ChannelGroup* group);
    FMOD_RESULT setCallback(FMOD_CHANNEL_CALLBACK callback);
    FMOD_RESULT setUserData(void* data);
    FMOD_RESULT getUserData(void** data);
    FMOD_RESULT getIndex(int* index);
    // Frees the channel; its sound no longer plays on it.
    FMOD_RESULT stop();
    // True from playSound, paused or not, until the sound ends or is stopped.
    FMOD_RESULT isPlaying(bool* playing);

private:
    friend class System;
    friend class Sound;
    friend class ChannelGroup;
    Channel(System* system, int index)
        : mSystem(system)
        , mIndex(index)
    {
    }
    bool Live();        // plays a sound, paused or not
    void ApplyLevels(); // main thread; the channel's lock not held
    void ApplyRate();
    void Clear(); // with the lock held
    static platform::AudioStatus Render(void* refCon, uint32_t* flags,
                                        const platform::AudioTimeStamp* time, uint32_t bus,
                                        uint32_t frames, platform::AudioBufferList* data);

    System* mSystem;
    int mIndex;
    platform::SpinLock mLock; // guards what the render thread reads: sound, position, loops, paused
    Sound* mSound = nullptr;
    uint64_t mPosition = 0;
    int mLoopCount = 0;
    bool mPaused = false;
    bool mEnded = false; // played to its end; the callback is still owed
    ChannelGroup* mGroup = nullptr;
    float mFrequency = 0;
    float mVolume = 1.0f;
    float mPan = 0.0f;
    FMOD_CHANNEL_CALLBACK mCallback = nullptr;
    void* mUserData = nullptr;
};

class System {
public:
    static constexpr int kMaxChannels = int(platform::Mixer::kMaxBuses);
    // Starts the output on the current device with `maxChannels` channels (1..64).
    // `extraDriverData` may be null.
    FMOD_RESULT init(int maxChannels, FMOD_INITFLAGS flags, void* extraDriverData);
    // Stops every channel and the output. Sounds and groups stay.
    FMOD_RESULT close();
    // Calls the end callbacks of channels that ended since the last update.
    FMOD_RESULT update();
    FMOD_RESULT getMasterChannelGroup(ChannelGroup** group);
    FMOD_RESULT createChannelGroup(const char* name, ChannelGroup** group);
    // Reads and decodes the whole file; `info` may be null, else its cbsize must be its size.
    FMOD_RESULT createSound(const char* name, FMOD_MODE mode, FMOD_CREATESOUNDEXINFO* info,
                            Sound** sound);
    FMOD_RESULT createStream(const char* name, FMOD_MODE mode, FMOD_CREATESOUNDEXINFO* info,
                             Sound** sound);
    // On `index` (or any free channel for FMOD_CHANNEL_FREE); with no free channel, the channel
    // whose sound is least important, if less important than `sound`, is taken over. The
    // channel starts at the sound's defaults, in the master group, once.
    FMOD_RESULT playSound(int index, Sound* sound, bool paused, Channel** channel);
    FMOD_RESULT getChannel(int index, Channel** channel);
    FMOD_RESULT getChannelsPlaying(int* count);

    System();
    ~System();
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    // The mixer while initialised, else null.
    platform::Mixer* mixer() { return mMixer.get(); }

private:
    friend class Sound;
    friend class Channel;
    friend class ChannelGroup;
    void ForgetSound(Sound* sound);

    std::unique_ptr<platform::Mixer> mMixer;
    std::unique_ptr<platform::OutputUnit> mOutput;
    std::vector<std::unique_ptr<Channel>> mChannels; // kMaxChannels, made once, kept
    int mChannelCount = 0;                           // of them in use while initialised
    ChannelGroup mMasterGroup{this};
    std::vector<std::unique_ptr<ChannelGroup>> mGroups;
    std::vector<std::unique_ptr<Sound>> mSounds;
};

} // namespace FMOD

// Makes a system that is not yet initialised.
FMOD_RESULT FMOD_System_Create(FMOD::System** system);
