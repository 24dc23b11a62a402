// The pull-model render callback shared by the mixer's input buses and the output's notifications.
#pragma once

#include "platform/audio/AudioStatus.h"
#include "platform/audio/StreamFormat.h"

namespace platform {

constexpr double kAudioOutputSampleRate = 44100.0;

constexpr uint32_t kRenderActionPreRender = 0x4;
constexpr uint32_t kRenderActionPostRender = 0x8;
constexpr uint32_t kRenderActionOutputIsSilence = 0x10;

struct AudioTimeStamp {
    double sampleTime = 0; // output frames rendered before this cycle
};

// Fills ioData (frames frames of the bus format) for bus `bus`, or, as a notification, sees the
// cycle's data before (kRenderActionPreRender) and after (kRenderActionPostRender) it is made.
using AudioRenderProc = AudioStatus (*)(void* refCon, uint32_t* ioActionFlags,
                                        const AudioTimeStamp* timeStamp, uint32_t bus,
                                        uint32_t frames, AudioBufferList* ioData);

// Something the output device mixes in every cycle (an output unit, an audio queue).
class AudioSource {
public:
    virtual ~AudioSource() = default;
    // Adds `frames` interleaved stereo float frames at the device rate into `mix`.
    virtual void MixInto(float* mix, uint32_t frames, const AudioTimeStamp& time) = 0;
};

} // namespace platform
