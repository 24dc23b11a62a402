// One song file as the music player streams it into its audio queue: three buffers in flight
// refilled from the file on the queue's thread, and three primed buffers holding the song's first
// packets so that a start reads nothing. Loops trim the packet table's priming and remainder
// frames at the seam, so a looping song repeats without a gap.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/AudioFile.h"
#include "platform/audio/AudioQueue.h"
#include "platform/audio/StreamFormat.h"

namespace Kova {

class CoreAudioMusicStream {
public:
    static constexpr uint32_t kMinBufferBytes = 16384;
    static constexpr uint32_t kMaxBufferBytes = 327680;
    static constexpr int kNumBuffers = 3;

    int mId;
    platform::StreamFormat mFormat;
    uint32_t mMagicCookieSize = 0;
    std::unique_ptr<uint8_t[]> mMagicCookie;
    // Both sets belong to the player's queue and exist only while it does.
    platform::AudioQueueBuffer* mBuffers[kNumBuffers] = {};
    platform::AudioQueueBuffer* mPrimedBuffers[kNumBuffers] = {};
    platform::AudioFile* mAudioFile = nullptr;
    uint32_t mBufferByteSize = 0;
    int32_t mNumPrimedPackets = 0;
    int64_t mCurrentPacket = 0;
    uint32_t mNumPacketsToRead = 0;
    uint64_t mPacketCount = 0;
    int32_t mPrimingFrames = 0;
    int32_t mRemainderFrames = 0;
    bool mDone = true;
    bool mLoop = false;

    explicit CoreAudioMusicStream(int id);
    ~CoreAudioMusicStream();
    CoreAudioMusicStream(const CoreAudioMusicStream&) = delete;
    CoreAudioMusicStream& operator=(const CoreAudioMusicStream&) = delete;

    const platform::StreamFormat& Format() const { return mFormat; }
    bool Open(const std::string& path);
    void Prime(platform::AudioQueue* queue);
    // Only while the queue is stopped.
    void Start(platform::AudioQueue* queue, bool loop);
    // On the queue's thread, for a buffer the queue has played.
    void FeedAudioQueue(platform::AudioQueue* queue, platform::AudioQueueBuffer* buffer);
    void DisposeBuffers(platform::AudioQueue* queue);
    void Close(platform::AudioQueue* queue);

private:
    bool IsVariablePacketSize() const
    {
        return mFormat.bytesPerPacket == 0 || mFormat.framesPerPacket == 0;
    }
    void AllocateBuffer(platform::AudioQueue* queue, platform::AudioQueueBuffer** buffer);
    // Reads up to `packets` packets from `start` into the buffer; answers the packets read.
    uint32_t ReadInto(platform::AudioQueueBuffer* buffer, int64_t start, uint32_t packets,
                      const char* text);
    void EndOfSong(platform::AudioQueue* queue);
};

} // namespace Kova
