// Reading sound files: CAF (description, data, packet table and magic cookie chunks) and RIFF WAV
// (linear PCM and float). Files are untrusted: every size is checked against the file, and a
// malformed file fails to open with kAudioErrBadFile or kAudioErrUnsupportedFormat.
#pragma once

#include "platform/audio/AudioStatus.h"
#include "platform/audio/StreamFormat.h"

#include <cstdio>
#include <string>
#include <vector>

namespace platform {

enum class AudioFileProperty : uint32_t {
    FileFormat = 0x66666d74,           // 'ffmt': uint32 'caff' or 'WAVE'
    DataFormat = 0x64666d74,           // 'dfmt': StreamFormat
    AudioDataPacketCount = 0x70636e74, // 'pcnt': uint64
    AudioDataByteCount = 0x62636e74,   // 'bcnt': uint64
    PacketSizeUpperBound = 0x706b7562, // 'pkub': uint32
    MaximumPacketSize = 0x70737a65,    // 'psze': uint32
    MagicCookieData = 0x6d676963,      // 'mgic': bytes; absent when the file has none
    PacketTableInfo = 0x706e666f,      // 'pnfo': PacketTableInfo; absent without a packet table
};

constexpr uint32_t kAudioFileCAFType = 0x63616666;  // 'caff'
constexpr uint32_t kAudioFileWAVEType = 0x57415645; // 'WAVE'

struct PacketTableInfo {
    int64_t numberValidFrames = 0;
    int32_t primingFrames = 0;
    int32_t remainderFrames = 0;
};
static_assert(sizeof(PacketTableInfo) == 16);

class AudioFile {
public:
    static constexpr uint32_t kMaxCookieBytes = 1 << 20;
    static constexpr uint32_t kMaxPacketBytes = 1 << 20;
    static constexpr uint64_t kMaxTablePackets = 1 << 24;

    // Opens for reading; the file's kind is found from its contents.
    static AudioStatus Open(const std::string& path, AudioFile** out);
    static AudioStatus Close(AudioFile* file);

    AudioStatus GetPropertyInfo(AudioFileProperty property, uint32_t* size,
                                uint32_t* writable) const;
    // *ioSize: room in `data` on the way in, bytes written on the way out.
    AudioStatus GetProperty(AudioFileProperty property, uint32_t* ioSize, void* data) const;

    // Reads whole packets from `start`. *ioNumBytes is the room in `out` on the way in; packets
    // that do not fit are left for the next read. On return *ioNumPackets and *ioNumBytes say what
    // was read (0 packets at or past the end). Variable-size packets are described in
    // `descriptions` when it is given. `useCache` has no effect.
    AudioStatus ReadPackets(bool useCache, uint32_t* ioNumBytes, PacketDescription* descriptions,
                            int64_t start, uint32_t* ioNumPackets, void* out);

    const StreamFormat& Format() const { return mFormat; }
    uint64_t PacketCount() const { return mPacketCount; }

    ~AudioFile();
    AudioFile(const AudioFile&) = delete;
    AudioFile& operator=(const AudioFile&) = delete;

private:
    AudioFile() = default;
    // Notes why the file is refused, for the log; answers status.
    AudioStatus Refuse(AudioStatus status, const char* reason);
    AudioStatus ParseCaf();
    AudioStatus ParseWav();
    bool ReadAt(uint64_t offset, void* data, size_t size);

    std::FILE* mFile = nullptr;
    const char* mRefusal = "";
    uint64_t mFileSize = 0;
    uint32_t mFileType = 0;
    StreamFormat mFormat;
    uint64_t mDataOffset = 0;
    uint64_t mDataSize = 0;
    uint64_t mPacketCount = 0;
    uint32_t mMaxPacketSize = 0;
    std::vector<uint8_t> mCookie;
    bool mHasPacketTable = false;
    PacketTableInfo mPacketTable;
    // Variable-size packets: the start of each within the data, and one past the last.
    std::vector<uint64_t> mPacketOffsets;
};

} // namespace platform
