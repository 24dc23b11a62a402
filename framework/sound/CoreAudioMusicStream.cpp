// Streaming one song file into the music player's audio queue.
#include "framework/sound/CoreAudioMusicStream.h"

#include <algorithm>
#include <cstring>

#include "framework/sound/StatusCheckedCall.h"

namespace Kova {

using platform::AudioFile;
using platform::AudioFileProperty;
using platform::AudioQueue;
using platform::AudioQueueBuffer;

// Streams one song file into an audio queue from two sets of buffers. Open reads the format and
// sizes the buffers, and Prime reads the song's first packets into a set that is kept. Start
// copies that set into the playing buffers and enqueues them, so a replay needs no file read to
// begin. From there FeedAudioQueue refills each buffer the queue hands back, following
// mCurrentPacket until the last packet, where the song wraps round or ends. Buffers belong to the
// queue and must be released through DisposeBuffers or Close before it is disposed of.
CoreAudioMusicStream::CoreAudioMusicStream(int id)
    : mId(id)
{
}

CoreAudioMusicStream::~CoreAudioMusicStream()
{
    // The buffers go with the player's queue; only the file is the stream's own.
    if (mAudioFile)
        AudioFile::Close(mAudioFile);
}

bool CoreAudioMusicStream::Open(const std::string& path)
{
    if (path.empty())
        return false;
    if (AudioFile::Open(path, &mAudioFile) != platform::kAudioOK) {
        // Left null so that neither the destructor nor Close tries to close a file that did not
        // open.
        mAudioFile = nullptr;
        return false;
    }
    uint32_t size = sizeof(mFormat);
    mAudioFile->GetProperty(AudioFileProperty::DataFormat, &size, &mFormat);
    uint32_t maxPacketSize = 0;
    size = sizeof(maxPacketSize);
    const platform::AudioStatus maxPacketStatus =
        mAudioFile->GetProperty(AudioFileProperty::PacketSizeUpperBound, &size, &maxPacketSize);

    // Half a second of packets, within the bounds.
    double bytes;
    // With packets of at most 1000 bytes, 1024 frames each, at 44100 Hz, half a second is about
    // 21533 bytes; if that lies within the bounds, a buffer takes 21 packets. Zero frames per
    // packet means the duration varies, so the size then comes from the upper bound, or from the
    // largest packet if that is bigger, so that one packet fits.
    if (mFormat.framesPerPacket != 0)
        bytes = maxPacketSize * (mFormat.sampleRate / mFormat.framesPerPacket) * 0.5;
    else
        bytes = std::max<double>(maxPacketSize, kMaxBufferBytes);
    if (bytes > kMaxBufferBytes && bytes > maxPacketSize)
        bytes = kMaxBufferBytes;
    else if (bytes < kMinBufferBytes)
        bytes = kMinBufferBytes;
    mBufferByteSize = uint32_t(bytes);
    mNumPacketsToRead = maxPacketSize ? mBufferByteSize / maxPacketSize : 0;
    // Without a packet size no buffer could ever be filled: the song cannot be played.
    if (maxPacketStatus != platform::kAudioOK || mNumPacketsToRead == 0) {
        AudioFile::Close(mAudioFile);
        mAudioFile = nullptr;
        return false;
    }

    // The end of the song is found by comparing the read position with this count.
    size = sizeof(mPacketCount);
    mAudioFile->GetProperty(AudioFileProperty::AudioDataPacketCount, &size, &mPacketCount);

    if (mAudioFile->GetPropertyInfo(AudioFileProperty::MagicCookieData, &mMagicCookieSize,
                                    nullptr) != platform::kAudioOK ||
        mMagicCookieSize == 0) {
        mMagicCookieSize = 0;
        return true;
    }
    // Kept because Start hands it to the queue each time, and a new queue knows nothing of it.
    mMagicCookie = std::make_unique<uint8_t[]>(mMagicCookieSize);
    size = mMagicCookieSize;
    mAudioFile->GetProperty(AudioFileProperty::MagicCookieData, &size, mMagicCookie.get());

    platform::PacketTableInfo table;
    size = sizeof(table);
    if (mAudioFile->GetProperty(AudioFileProperty::PacketTableInfo, &size, &table) ==
        platform::kAudioOK) {
        mPrimingFrames = table.primingFrames;
        mRemainderFrames = table.remainderFrames;
    }
    return true;
}

void CoreAudioMusicStream::AllocateBuffer(AudioQueue* queue, AudioQueueBuffer** buffer)
{
    // Descriptions are needed only where packets differ in size; otherwise the capacity is 0,
    // which ReadInto takes as no limit.
    queue->AllocateBufferWithPacketDescriptions(
        mBufferByteSize, IsVariablePacketSize() ? mNumPacketsToRead : 0, buffer);
}

uint32_t CoreAudioMusicStream::ReadInto(AudioQueueBuffer* buffer, int64_t start, uint32_t packets,
                                        const char* text)
{
    // Both counts go in as limits and come back as what was read. Asked for 40 packets with room
    // for 21 descriptions, it reads at most 21. Callers advance by the returned count, not by what
    // they asked for.
    uint32_t numBytes = buffer->audioDataBytesCapacity;
    uint32_t nPackets = std::min(
        packets, buffer->packetDescriptionCapacity ? buffer->packetDescriptionCapacity : packets);
    StatusCheckedCall(mAudioFile->ReadPackets(false, &numBytes, buffer->packetDescriptions, start,
                                              &nPackets, buffer->audioData),
                      text);
    if (nPackets > 0) {
        buffer->audioDataByteSize = numBytes;
        buffer->packetDescriptionCount = nPackets;
    }
    return nPackets;
}

void CoreAudioMusicStream::Prime(AudioQueue* queue)
{
    if (!queue || !mAudioFile)
        return;
    // Each set is allocated only while its first slot is empty, so calling Prime again for a
    // primed song does nothing.
    if (!mBuffers[0])
        for (AudioQueueBuffer*& buffer : mBuffers)
            AllocateBuffer(queue, &buffer);
    if (mPrimedBuffers[0])
        return;
    mNumPrimedPackets = 0;
    uint32_t ask = mNumPacketsToRead;
    for (AudioQueueBuffer*& buffer : mPrimedBuffers) {
        AllocateBuffer(queue, &buffer);
        if (!buffer)
            continue;
        // The result becomes the next request, so the requests shrink at the end of the file. With
        // 21 packets per buffer, a song of 50 fills the first three with 21, 21 and 8, and a
        // fourth would read none.
        ask = ReadInto(buffer, mNumPrimedPackets, ask,
                       "AudioFileReadPackets( mAudioFile, false, &numBytes, "
                       "buffer->mPacketDescriptions, mNumPrimedPackets, &nPackets, "
                       "buffer->mAudioData )");
        mNumPrimedPackets += int32_t(ask);
    }
}

void CoreAudioMusicStream::Start(AudioQueue* queue, bool loop)
{
    // Does nothing when the song was primed on loading or on queue creation; otherwise the file is
    // read now.
    Prime(queue);
    // Reset so that a song that has played to its end can be fed again.
    mDone = false;
    mLoop = loop;
    if (mMagicCookieSize)
        queue->SetProperty(platform::AudioQueueProperty::MagicCookie, mMagicCookie.get(),
                           mMagicCookieSize);
    // A song held whole by the primed buffers ends in the last of them that has packets.
    int last = -1;
    // In the 50-packet example with three buffers, the third is last, and its enqueue carries the
    // trim of the remainder frames. A longer song keeps -1, and FeedAudioQueue trims its end
    // instead.
    if (uint64_t(mNumPrimedPackets) >= mPacketCount)
        for (int k = 0; k < kNumBuffers; ++k)
            if (mPrimedBuffers[k] && mPrimedBuffers[k]->audioDataByteSize > 0)
                last = k;
    for (int k = 0; k < kNumBuffers; ++k) {
        AudioQueueBuffer* primed = mPrimedBuffers[k];
        AudioQueueBuffer* buffer = mBuffers[k];
        if (!primed || !buffer)
            continue;
        if (primed->audioDataByteSize <= buffer->audioDataBytesCapacity) {
            // Copied rather than enqueued directly: the queue hands its buffers back for
            // refilling, which would overwrite the primed packets that the next Start needs.
            buffer->audioDataByteSize = primed->audioDataByteSize;
            std::memcpy(buffer->audioData, primed->audioData, primed->audioDataByteSize);
            buffer->packetDescriptionCount = primed->packetDescriptionCount;
            const uint32_t descriptions =
                std::min({primed->packetDescriptionCount, primed->packetDescriptionCapacity,
                          buffer->packetDescriptionCapacity});
            if (descriptions)
                std::memcpy(buffer->packetDescriptions, primed->packetDescriptions,
                            sizeof(platform::PacketDescription) * descriptions);
        }
        if (k == last)
            StatusCheckedCall(queue->EnqueueBufferWithParameters(buffer, 0, nullptr, 0,
                                                                 uint32_t(mRemainderFrames)),
                              "AudioQueueEnqueueBufferWithParameters( queue, mBuffers[k], 0, "
                              "NULL, 0, mRemainderFrames, 0, NULL, NULL, NULL )");
        else
            StatusCheckedCall(queue->EnqueueBuffer(buffer, 0, nullptr),
                              "AudioQueueEnqueueBuffer( queue, mBuffers[k], 0, NULL )");
    }
    // Feeding goes on where the primed packets end, wherever an earlier play stopped.
    mCurrentPacket = mNumPrimedPackets;
}

void CoreAudioMusicStream::EndOfSong(AudioQueue* queue)
{
    // Set first, so that buffers handed back while the queue drains are not refilled.
    mDone = true;
    StatusCheckedCall(queue->Flush(), "AudioQueueFlush( queue )");
    // A stop that is not immediate lets the enqueued buffers play out; the player's listener then
    // clears the current stream.
    StatusCheckedCall(queue->Stop(false), "AudioQueueStop( queue, false )");
}

void CoreAudioMusicStream::FeedAudioQueue(AudioQueue* queue, AudioQueueBuffer* buffer)
{
    if (mDone || !mAudioFile)
        return;
    // Only a song that the primed buffers held whole gets here with nothing left to read.
    if (mCurrentPacket >= int64_t(mPacketCount)) {
        if (!mLoop) {
            EndOfSong(queue);
            return;
        }
        // A looping song that fits in the primed buffers goes round from the file from here on.
        mCurrentPacket = 0;
    }
    const int64_t start = mCurrentPacket;
    const uint32_t nPackets = ReadInto(buffer, start, mNumPacketsToRead,
                                       "AudioFileReadPackets( mAudioFile, false, &numBytes, "
                                       "buffer->mPacketDescriptions, mCurrentPacket, &nPackets, "
                                       "buffer->mAudioData )");
    if (nPackets == 0)
        return;
    // Packet 0 is read here when a loop comes round, and the priming frames before the music are
    // cut so that they do not sound at the join.
    const uint32_t trimStart = start == 0 ? uint32_t(mPrimingFrames) : 0;
    mCurrentPacket += nPackets;
    uint32_t trimEnd = 0;
    bool ended = false;
    // With 50 packets and a position of 42, a read returns 8 and lands exactly on the end. A loop
    // goes back to 0 at once, so the next buffer handed back opens the song again.
    if (uint64_t(mCurrentPacket) == mPacketCount) {
        trimEnd = uint32_t(mRemainderFrames);
        if (mLoop)
            mCurrentPacket = 0;
        else
            ended = true;
    }
    // Enqueued before the stop request, so that a queue that has already run dry still plays it.
    StatusCheckedCall(queue->EnqueueBufferWithParameters(buffer, 0, nullptr, trimStart, trimEnd),
                      "AudioQueueEnqueueBufferWithParameters( queue, buffer, 0, NULL, "
                      "trimFramesAtStart, trimFramesAtEnd, 0, NULL, NULL, NULL )");
    if (ended)
        EndOfSong(queue);
}

void CoreAudioMusicStream::DisposeBuffers(AudioQueue* queue)
{
    for (AudioQueueBuffer** set : {mBuffers, mPrimedBuffers}) {
        if (!set[0])
            continue;
        for (int k = 0; k < kNumBuffers; ++k) {
            // Without a queue the pointers are only forgotten, which suits a queue already
            // disposed of together with its buffers.
            if (queue && set[k])
                queue->FreeBuffer(set[k]);
            // Nulled so that Prime allocates afresh for the next queue.
            set[k] = nullptr;
        }
    }
}

void CoreAudioMusicStream::Close(AudioQueue* queue)
{
    // The caller must have stopped the queue if this stream was current, since its callback could
    // still be filling one of these buffers.
    DisposeBuffers(queue);
    if (mAudioFile)
        AudioFile::Close(mAudioFile);
    // A null file makes Prime and FeedAudioQueue return early and keeps the destructor from
    // closing it twice.
    mAudioFile = nullptr;
    mMagicCookie.reset();
    mMagicCookieSize = 0;
}

} // namespace Kova
