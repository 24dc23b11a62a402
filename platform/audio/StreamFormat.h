// Description of a stream of audio data (rate, encoding, packet and frame layout) and the
// buffer lists that carry it between the audio services.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

constexpr uint32_t kAudioFormatLinearPCM = 0x6c70636d; // 'lpcm'
constexpr uint32_t kAudioFormatIMA4 = 0x696d6134;      // 'ima4': 64 frames in 34 bytes per channel

constexpr uint32_t kAudioFormatFlagIsFloat = 0x1;
constexpr uint32_t kAudioFormatFlagIsBigEndian = 0x2;
constexpr uint32_t kAudioFormatFlagIsSignedInteger = 0x4;
constexpr uint32_t kAudioFormatFlagIsPacked = 0x8;
constexpr uint32_t kAudioFormatFlagIsNonInterleaved = 0x20;

constexpr uint32_t kIMA4FramesPerPacket = 64;
constexpr uint32_t kIMA4BytesPerChannelPacket = 34;

// 40 bytes, laid out as the files and callers expect it.
struct StreamFormat {
    double sampleRate = 0;
    uint32_t formatId = 0;
    uint32_t formatFlags = 0;
    uint32_t bytesPerPacket = 0;
    uint32_t framesPerPacket = 0;
    uint32_t bytesPerFrame = 0;
    uint32_t channelsPerFrame = 0;
    uint32_t bitsPerChannel = 0;
    uint32_t reserved = 0;

    // Interleaved packed linear PCM: 8 bits unsigned, 16 bits signed, 32 bits float.
    static StreamFormat LinearPCM(double rate, uint32_t channels, uint32_t bits,
                                  bool isFloat = false, bool bigEndian = false);
    static StreamFormat IMA4(double rate, uint32_t channels);
    // What mixer buses and the output carry: 32-bit float, interleaved stereo.
    static StreamFormat Canonical(double rate) { return LinearPCM(rate, 2, 32, true); }

    bool IsLinearPCM() const { return formatId == kAudioFormatLinearPCM; }
    bool IsNonInterleaved() const { return (formatFlags & kAudioFormatFlagIsNonInterleaved) != 0; }
    bool operator==(const StreamFormat&) const = default;
};
static_assert(sizeof(StreamFormat) == 40);

struct AudioBuffer {
    uint32_t numberChannels = 0;
    uint32_t dataByteSize = 0;
    void* data = nullptr;
};

// A counted run of buffers; made with room for any count by AllocateAudioBufferList.
struct AudioBufferList {
    uint32_t numberBuffers = 0;
    AudioBuffer buffers[1];
};

// A list with room for `count` buffers (data pointers null), freed with FreeAudioBufferList.
AudioBufferList* AllocateAudioBufferList(uint32_t count);
void FreeAudioBufferList(AudioBufferList* list);
// Bytes of a list of `count` buffers, for callers that place one on the stack.
constexpr size_t AudioBufferListSize(uint32_t count)
{
    return offsetof(AudioBufferList, buffers) + sizeof(AudioBuffer) * (count ? count : 1);
}

// A list of N buffers held in place, for code that must not allocate (render cycles).
template<uint32_t N = 1> class LocalBufferList {
public:
    LocalBufferList() { List()->numberBuffers = N; }
    AudioBufferList* List() { return reinterpret_cast<AudioBufferList*>(mStorage); }

private:
    alignas(AudioBufferList) unsigned char mStorage[AudioBufferListSize(N)] = {};
};

// One packet of a variable-size format in a byte run.
struct PacketDescription {
    int64_t startOffset = 0;
    uint32_t variableFramesInPacket = 0;
    uint32_t dataByteSize = 0;
};
static_assert(sizeof(PacketDescription) == 16);

} // namespace platform
