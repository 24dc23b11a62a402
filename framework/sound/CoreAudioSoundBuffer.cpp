// Sound slot memory.
#include "framework/sound/CoreAudioSoundBuffer.h"

#include "framework/sound/CoreAudioUtility.h"

#include <cstdint>
#include <cstdlib>

namespace Kova {

CoreAudioSoundBuffer::~CoreAudioSoundBuffer() { Free(); }

bool CoreAudioSoundBuffer::AllocateWithPacketCount(uint64_t n)
{
    const uint32_t count = mFormat.IsNonInterleaved() ? mFormat.channelsPerFrame : 1;
    // The n packets are the whole data: non-interleaved, each channel's buffer holds its share
    // of them, so that the buffers together are no larger than the data.
    const uint64_t size = uint64_t(mFormat.bytesPerPacket) * (count ? n / count : n);
    if (size > UINT32_MAX)
        return false;
    platform::AudioBufferList* list = platform::AllocateAudioBufferList(count);
    if (!list)
        return false;
    for (uint32_t i = 0; i < count; ++i) {
        platform::AudioBuffer& b = list->buffers[i];
        b.numberChannels = mFormat.IsNonInterleaved() ? 1 : mFormat.channelsPerFrame;
        b.dataByteSize = uint32_t(size);
        // One byte at least, so that an empty sound still has a block to point at.
        b.data = std::malloc(size ? size_t(size) : 1);
        if (!b.data) {
            DeallocateAudioBuffer(list);
            return false;
        }
    }
    mPackets = list;
    return true;
}

void CoreAudioSoundBuffer::Free()
{
    DeallocateAudioBuffer(mPackets);
    mPackets = nullptr;
    mFileName.clear();
}

void* CoreAudioSoundBuffer::GetInterleavedDataPtr() const
{
    return mPackets && mPackets->numberBuffers ? mPackets->buffers[0].data : nullptr;
}

uint32_t CoreAudioSoundBuffer::GetInterleavedDataSize() const
{
    return mPackets && mPackets->numberBuffers ? mPackets->buffers[0].dataByteSize : 0;
}

uint32_t CoreAudioSoundBuffer::GetPacketCount() const
{
    return mFormat.bytesPerPacket ? GetInterleavedDataSize() / mFormat.bytesPerPacket : 0;
}

} // namespace Kova
