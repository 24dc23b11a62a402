// CAF and WAV reading.
#include "platform/audio/AudioFile.h"

#include <algorithm>
#include <cstring>

#include "platform/Log.h"

namespace platform {
namespace {

// The value is built byte by byte, so p needs no alignment and the host's byte order does not
// matter. Each cast comes before its shift: a bare uint8_t would be promoted to int, and a top
// byte of 0x80 or more would then be shifted into the sign bit.
uint32_t Be32(const uint8_t* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}
uint64_t Be64(const uint8_t* p) { return uint64_t(Be32(p)) << 32 | Be32(p + 4); }
uint32_t Le32(const uint8_t* p)
{
    return uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}
// No cast is needed before this shift, since 0xFF << 8 still fits an int.
uint16_t Le16(const uint8_t* p) { return uint16_t(p[1] << 8 | p[0]); }

// Bits of a CAF description's own flags field. ParseCaf translates them instead of copying them,
// because CAF marks little-endian samples while StreamFormat marks big-endian ones.
constexpr uint32_t kCafLinearPCMIsFloat = 1;
constexpr uint32_t kCafLinearPCMIsLittleEndian = 2;

constexpr uint16_t kWavPCM = 1;
constexpr uint16_t kWavFloat = 3;
// Says only that the real tag stands further on in the chunk; ParseWav replaces it before checking
// the encoding.
constexpr uint16_t kWavExtensible = 0xFFFE;

// A CAF packet table entry: a big-endian base-128 number, at most five bytes here.
bool ReadVarint(const uint8_t*& p, const uint8_t* end, uint64_t& value)
{
    // Seven bits per byte, most significant first, with the high bit set on every byte but the
    // last: 0x81 0x00 gives (1 << 7) | 0 = 128. p is left after the bytes consumed, so calls can
    // follow one another through a table.
    value = 0;
    for (int i = 0; i < 5 && p < end; ++i) {
        const uint8_t b = *p++;
        value = (value << 7) | (b & 0x7F);
        if (!(b & 0x80))
            return true;
    }
    // Reached when the table ends inside a number, or when the fifth byte still announces another.
    return false;
}

} // namespace

// Picks a parser from the first bytes, never from the name's extension. The parser fills in the
// format, the data range and the packet count, which the property and read calls then rely on
// without checking again. On success the caller owns *out and gives it back through Close; on
// failure past the null check *out is null.
AudioStatus AudioFile::Open(const std::string& path, AudioFile** out)
{
    if (!out)
        return kAudioErrParam;
    *out = nullptr;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return kAudioErrFileNotFound;
    auto* file = new AudioFile;
    file->mFile = f;
    // The size found here bounds every later ReadAt. If it cannot be found it stays 0, so the
    // first read fails and the file is refused.
    if (std::fseek(f, 0, SEEK_END) == 0) {
        const long size = std::ftell(f);
        file->mFileSize = size > 0 ? uint64_t(size) : 0;
    }
    uint8_t magic[12] = {};
    // Set in advance for the case where not even 8 bytes can be read; any other outcome below
    // overwrites it. CAF needs only those 8 bytes, while RIFF is read again for 12 because its
    // form type follows the size.
    AudioStatus status = file->Refuse(kAudioErrBadFile, "shorter than any sound file header");
    if (file->ReadAt(0, magic, 8)) {
        if (std::memcmp(magic, "caff", 4) == 0)
            status = file->ParseCaf();
        else if (file->ReadAt(0, magic, 12) && std::memcmp(magic, "RIFF", 4) == 0 &&
                 std::memcmp(magic + 8, "WAVE", 4) == 0)
            status = file->ParseWav();
        else
            status = file->Refuse(kAudioErrUnsupportedFormat, "neither CAF nor WAV");
    }
    if (status != kAudioOK) {
        // Logged before the delete, because the reason is read from the object.
        Log(LogLevel::Warning, "sound file %s not opened: %s", path.c_str(), file->mRefusal);
        delete file;
        return status;
    }
    *out = file;
    return kAudioOK;
}

AudioStatus AudioFile::Close(AudioFile* file)
{
    if (!file)
        return kAudioErrParam;
    delete file;
    return kAudioOK;
}

// Closing happens here, so a file refused in Open and one handed to Close release the handle in
// the same way.
AudioFile::~AudioFile()
{
    if (mFile)
        std::fclose(mFile);
}

// Reads exactly `size` bytes or fails. Each call seeks first, so callers may read in any order and
// nothing depends on the position left by an earlier read.
bool AudioFile::ReadAt(uint64_t offset, void* data, size_t size)
{
    // Written as a subtraction because offset + size could wrap around; the first test keeps the
    // subtraction from going below zero. With a 100-byte file, offset 90 and size 11 fail since 11
    // > 10.
    if (offset > mFileSize || size > mFileSize - offset)
        return false;
    if (std::fseek(mFile, long(offset), SEEK_SET) != 0)
        return false;
    return std::fread(data, 1, size, mFile) == size;
}

// Keeps the pointer, not a copy, so the reason must outlive the object; the callers pass string
// literals.
AudioStatus AudioFile::Refuse(AudioStatus status, const char* reason)
{
    mRefusal = reason;
    return status;
}

// Walks the chunks once, noting where the data and the packet table lie, and reads the table only
// afterwards. It has to wait, since its layout depends on the description and its offsets are
// checked against the data size.
AudioStatus AudioFile::ParseCaf()
{
    mFileType = kAudioFileCAFType;
    uint8_t header[8];
    ReadAt(0, header, 8);
    if ((header[4] << 8 | header[5]) != 1)
        return Refuse(kAudioErrUnsupportedFormat, "CAF version other than 1");
    bool haveDesc = false, haveData = false;
    uint64_t paktOffset = 0, paktSize = 0;
    // The file header is 8 bytes. pos never passes mFileSize, as each chunk's size is checked
    // before it is added, so the unsigned subtraction in the loop condition cannot wrap.
    uint64_t pos = 8;
    // Fewer bytes than a chunk header after the last chunk are padding some writers leave.
    while (mFileSize - pos >= 12) {
        uint8_t chunk[12];
        if (!ReadAt(pos, chunk, 12))
            return Refuse(kAudioErrBadFile, "read error");
        const uint32_t type = Be32(chunk);
        // The size is signed in the file: -1 is accepted for the data chunk alone, and any other
        // negative size is refused.
        const int64_t declared = int64_t(Be64(chunk + 4));
        pos += 12;
        uint64_t size;
        if (declared == -1 && type == FourCC("data"))
            size = mFileSize - pos; // runs to the end
        else if (declared < 0 || uint64_t(declared) > mFileSize - pos)
            return Refuse(kAudioErrBadFile, "a chunk runs past the end of the file");
        else
            size = uint64_t(declared);
        if (type == uint32_t(FourCC("desc"))) {
            uint8_t d[32];
            if (size < 32 || !ReadAt(pos, d, 32))
                return Refuse(kAudioErrBadFile, "short description chunk");
            double rate;
            // The rate is stored as a big-endian double. Its bits are put in host order as an
            // integer and then copied, since a numeric conversion would change them.
            const uint64_t bits = Be64(d);
            std::memcpy(&rate, &bits, 8);
            mFormat = {};
            mFormat.sampleRate = rate;
            mFormat.formatId = Be32(d + 8);
            const uint32_t cafFlags = Be32(d + 12);
            mFormat.bytesPerPacket = Be32(d + 16);
            mFormat.framesPerPacket = Be32(d + 20);
            mFormat.channelsPerFrame = Be32(d + 24);
            mFormat.bitsPerChannel = Be32(d + 28);
            // For linear PCM the flags are rebuilt in StreamFormat's terms: packed, float or
            // signed integer, and big-endian unless the file says little. Flags of other formats
            // are passed on as they stand.
            if (mFormat.formatId == kAudioFormatLinearPCM) {
                mFormat.formatFlags =
                    kAudioFormatFlagIsPacked |
                    ((cafFlags & kCafLinearPCMIsFloat) ? kAudioFormatFlagIsFloat
                                                       : kAudioFormatFlagIsSignedInteger);
                if (!(cafFlags & kCafLinearPCMIsLittleEndian))
                    mFormat.formatFlags |= kAudioFormatFlagIsBigEndian;
                // The description has no field for bytes per frame. A linear PCM packet is a
                // single frame, so the packet's size serves.
                mFormat.bytesPerFrame = mFormat.bytesPerPacket;
            } else {
                mFormat.formatFlags = cafFlags;
            }
            // Written as !(rate > 0) so that a NaN is refused too; rate <= 0 would let it through.
            if (!(rate > 0) || rate > 1e6)
                return Refuse(kAudioErrBadFile, "sample rate out of range");
            if (mFormat.channelsPerFrame == 0 || mFormat.channelsPerFrame > 64)
                return Refuse(kAudioErrBadFile, "channel count out of range");
            if (mFormat.bytesPerPacket > kMaxPacketBytes)
                return Refuse(kAudioErrBadFile, "packets larger than 1 MiB");
            haveDesc = true;
        } else if (type == uint32_t(FourCC("data"))) {
            if (size < 4)
                return Refuse(kAudioErrBadFile, "short data chunk");
            mDataOffset = pos + 4; // after the edit count
            mDataSize = size - 4;
            haveData = true;
        } else if (type == uint32_t(FourCC("pakt"))) {
            if (size < 24)
                return Refuse(kAudioErrBadFile, "short packet table");
            // Only the place is kept; a later table chunk would replace an earlier one.
            paktOffset = pos;
            paktSize = size;
        } else if (type == uint32_t(FourCC("kuki"))) {
            if (size > kMaxCookieBytes)
                return Refuse(kAudioErrBadFile, "magic cookie larger than 1 MiB");
            // The size was limited just above, so a file cannot ask for more than 1 MiB here.
            mCookie.resize(size_t(size));
            if (size && !ReadAt(pos, mCookie.data(), size_t(size)))
                return Refuse(kAudioErrBadFile, "read error");
        }
        // Steps by the declared size whatever was read, which also skips chunks of unknown type.
        pos += size;
    }
    if (!haveDesc)
        return Refuse(kAudioErrBadFile, "no description chunk");
    if (!haveData)
        return Refuse(kAudioErrBadFile, "no data chunk");
    if (paktSize) {
        uint8_t p[24];
        if (!ReadAt(paktOffset, p, 24))
            return Refuse(kAudioErrBadFile, "read error");
        const int64_t packets = int64_t(Be64(p));
        // These counts are handed out through the PacketTableInfo property; nothing in this class
        // trims frames by them.
        mPacketTable.numberValidFrames = int64_t(Be64(p + 8));
        mPacketTable.primingFrames = int32_t(Be32(p + 16));
        mPacketTable.remainderFrames = int32_t(Be32(p + 20));
        mHasPacketTable = true;
        if (packets < 0)
            return Refuse(kAudioErrBadFile, "negative packet count");
        // Sizes are listed only when packets vary in length. With a fixed size the entries are
        // ignored and the count comes from the data size further down.
        if (mFormat.bytesPerPacket == 0) {
            // Every entry takes at least one byte (two with a frame count), so the table's
            // own size bounds what the count may claim before anything is reserved for it.
            const uint64_t entryBytes = mFormat.framesPerPacket == 0 ? 2 : 1;
            // The first 24 bytes are the table's header. The factor of 10 below allows two numbers
            // of five bytes for each packet.
            const uint64_t tableBytes = paktSize - 24;
            if (uint64_t(packets) > kMaxTablePackets ||
                uint64_t(packets) > tableBytes / entryBytes || tableBytes > kMaxTablePackets * 10)
                return Refuse(kAudioErrBadFile, "packet table claims more packets than it holds");
            std::vector<uint8_t> table(static_cast<size_t>(tableBytes));
            if (!table.empty() && !ReadAt(paktOffset + 24, table.data(), table.size()))
                return Refuse(kAudioErrBadFile, "read error");
            const uint8_t* q = table.data();
            const uint8_t* end = q + table.size();
            // One more than the packets: entry i is the start of packet i and entry i + 1 its end.
            // Sizes 100, 80 and 120 become 0, 100, 180, 300.
            mPacketOffsets.reserve(size_t(packets) + 1);
            uint64_t offset = 0;
            mPacketOffsets.push_back(0);
            for (int64_t i = 0; i < packets; ++i) {
                uint64_t bytes;
                if (!ReadVarint(q, end, bytes) || bytes > kMaxPacketBytes)
                    return Refuse(kAudioErrBadFile, "damaged packet table");
                // The frame count is read only to step over it, so that the next entry starts in
                // the right place; the value is dropped.
                if (mFormat.framesPerPacket == 0) {
                    uint64_t frames;
                    if (!ReadVarint(q, end, frames))
                        return Refuse(kAudioErrBadFile, "damaged packet table");
                }
                // The sum is checked after every packet, so each stored offset lies within the
                // data and ReadPackets can use the table as it is.
                offset += bytes;
                if (offset > mDataSize)
                    return Refuse(kAudioErrBadFile, "packets run past the data");
                mMaxPacketSize = std::max(mMaxPacketSize, uint32_t(bytes));
                mPacketOffsets.push_back(offset);
            }
            mPacketCount = uint64_t(packets);
        }
    }
    // With fixed-size packets the data decides, whatever count a table gave. A partial packet at
    // the end is dropped: 1003 bytes in packets of 4 make 250.
    if (mFormat.bytesPerPacket > 0) {
        mPacketCount = mDataSize / mFormat.bytesPerPacket;
        mMaxPacketSize = mFormat.bytesPerPacket;
    }
    return kAudioOK;
}

// Walks the RIFF chunks in whatever order they come, keeps what the format and data chunks say,
// and skips the rest. The packet count waits for the end because the data may precede the format.
AudioStatus AudioFile::ParseWav()
{
    mFileType = kAudioFileWAVEType;
    bool haveFmt = false, haveData = false;
    // Past "RIFF", the overall size and "WAVE". The overall size is not used; the real file size
    // bounds the walk.
    uint64_t pos = 12;
    while (pos + 8 <= mFileSize) {
        uint8_t chunk[8];
        if (!ReadAt(pos, chunk, 8))
            return Refuse(kAudioErrBadFile, "read error");
        const uint32_t size = Le32(chunk + 4);
        pos += 8;
        if (size > mFileSize - pos) {
            // Writers that never came back to fix the size leave the data running to the end.
            if (std::memcmp(chunk, "data", 4) != 0)
                return Refuse(kAudioErrBadFile, "a chunk runs past the end of the file");
        }
        // Differs from `size` only for a data chunk that claims more than the file holds, which is
        // cut to what is there.
        const uint64_t bytes = std::min<uint64_t>(size, mFileSize - pos);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // Zeroed and only partly filled when the chunk is shorter than 40 bytes; the plain
            // form has just 16.
            uint8_t f[40] = {};
            if (bytes < 16 || !ReadAt(pos, f, size_t(std::min<uint64_t>(bytes, 40))))
                return Refuse(kAudioErrBadFile, "short format chunk");
            uint16_t tag = Le16(f);
            const uint16_t channels = Le16(f + 2);
            const uint32_t rate = Le32(f + 4);
            const uint16_t blockAlign = Le16(f + 12);
            const uint16_t bits = Le16(f + 14);
            if (tag == kWavExtensible) {
                if (bytes < 40)
                    return Refuse(kAudioErrBadFile, "short extensible format chunk");
                tag = Le16(f + 24); // the sub-format GUID starts with the plain tag
            }
            if (tag != kWavPCM && tag != kWavFloat)
                return Refuse(kAudioErrUnsupportedFormat, "not linear PCM or float");
            // blockAlign must be exactly one frame: two channels of 16 bits need 2 * (16 / 8) = 4.
            // Sample sizes that are not whole bytes are refused.
            if (channels == 0 || channels > 64 || rate == 0 || rate > 1000000 || bits == 0 ||
                bits % 8 != 0 || blockAlign != channels * (bits / 8))
                return Refuse(kAudioErrBadFile, "inconsistent format chunk");
            mFormat = StreamFormat::LinearPCM(rate, channels, bits, tag == kWavFloat);
            // WAV stores 8-bit PCM unsigned and wider PCM signed, so the flag is set explicitly
            // for both cases.
            if (tag == kWavPCM && bits == 8)
                mFormat.formatFlags &= ~kAudioFormatFlagIsSignedInteger;
            if (tag == kWavPCM && bits > 8)
                mFormat.formatFlags |= kAudioFormatFlagIsSignedInteger;
            haveFmt = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            mDataOffset = pos;
            mDataSize = bytes;
            haveData = true;
        }
        // Chunks start at even offsets, and the pad byte is not part of the size: a chunk of 5
        // bytes is followed by one more. At the end of the file this may step one byte past it,
        // which the loop condition allows for by adding instead of subtracting.
        pos += bytes + (bytes & 1);
    }
    if (!haveFmt)
        return Refuse(kAudioErrBadFile, "no format chunk");
    if (!haveData)
        return Refuse(kAudioErrBadFile, "no data chunk");
    mPacketCount = mDataSize / mFormat.bytesPerPacket;
    mMaxPacketSize = mFormat.bytesPerPacket;
    return kAudioOK;
}

// Tells how much room GetProperty needs. Both out pointers may be null, and a property the file
// lacks gives the same error as an unknown one.
AudioStatus AudioFile::GetPropertyInfo(AudioFileProperty property, uint32_t* size,
                                       uint32_t* writable) const
{
    uint32_t n;
    switch (property) {
    case AudioFileProperty::FileFormat:
        n = 4;
        break;
    case AudioFileProperty::DataFormat:
        n = sizeof(StreamFormat);
        break;
    case AudioFileProperty::AudioDataPacketCount:
    case AudioFileProperty::AudioDataByteCount:
        n = 8;
        break;
    case AudioFileProperty::PacketSizeUpperBound:
    case AudioFileProperty::MaximumPacketSize:
        n = 4;
        break;
    case AudioFileProperty::MagicCookieData:
        if (mCookie.empty())
            return kAudioErrUnknownProperty;
        n = uint32_t(mCookie.size());
        break;
    case AudioFileProperty::PacketTableInfo:
        if (!mHasPacketTable)
            return kAudioErrUnknownProperty;
        n = sizeof(PacketTableInfo);
        break;
    default:
        return kAudioErrUnknownProperty;
    }
    if (size)
        *size = n;
    // No property can be written.
    if (writable)
        *writable = 0;
    return kAudioOK;
}

AudioStatus AudioFile::GetProperty(AudioFileProperty property, uint32_t* ioSize, void* data) const
{
    if (!ioSize || !data)
        return kAudioErrParam;
    uint32_t n = 0;
    // Relies on kAudioOK being zero. Past this point the property is known and present, so the
    // switch below needs no default.
    if (AudioStatus s = GetPropertyInfo(property, &n, nullptr))
        return s;
    // A cookie may be read into a larger buffer; fixed-size values need their exact room.
    if (property == AudioFileProperty::MagicCookieData ? *ioSize < n : *ioSize != n)
        return kAudioErrBadPropertySize;
    // Copied into locals of exactly 8 bytes, the width promised to callers, so the memcpy does not
    // depend on the members' type.
    const uint64_t packetCount = mPacketCount, byteCount = mDataSize;
    switch (property) {
    case AudioFileProperty::FileFormat:
        std::memcpy(data, &mFileType, 4);
        break;
    case AudioFileProperty::DataFormat:
        std::memcpy(data, &mFormat, n);
        break;
    case AudioFileProperty::AudioDataPacketCount:
        std::memcpy(data, &packetCount, 8);
        break;
    case AudioFileProperty::AudioDataByteCount:
        std::memcpy(data, &byteCount, 8);
        break;
    case AudioFileProperty::PacketSizeUpperBound:
    case AudioFileProperty::MaximumPacketSize:
        std::memcpy(data, &mMaxPacketSize, 4);
        break;
    case AudioFileProperty::MagicCookieData:
        std::memcpy(data, mCookie.data(), n);
        break;
    case AudioFileProperty::PacketTableInfo:
        std::memcpy(data, &mPacketTable, n);
        break;
    }
    *ioSize = n;
    return kAudioOK;
}

// Turns a packet range into a byte range and reads it in one go. The counts are zeroed early and
// filled in last, so they stay 0 on a failed read or at the end of the data.
AudioStatus AudioFile::ReadPackets(bool, uint32_t* ioNumBytes, PacketDescription* descriptions,
                                   int64_t start, uint32_t* ioNumPackets, void* out)
{
    if (!ioNumBytes || !ioNumPackets || !out || start < 0)
        return kAudioErrParam;
    const uint32_t room = *ioNumBytes;
    const uint32_t wanted = *ioNumPackets;
    *ioNumBytes = 0;
    *ioNumPackets = 0;
    if (uint64_t(start) >= mPacketCount || wanted == 0)
        return kAudioOK;
    // Packets left from `start` on; the subtraction cannot wrap because start < mPacketCount was
    // checked above.
    const uint64_t available = std::min<uint64_t>(wanted, mPacketCount - uint64_t(start));
    uint64_t first, bytes, count;
    if (mFormat.bytesPerPacket > 0) {
        // Rounds down to whole packets: room for 1000 bytes with packets of 34 gives 29 packets,
        // or 986 bytes.
        count = std::min<uint64_t>(available, room / mFormat.bytesPerPacket);
        first = uint64_t(start) * mFormat.bytesPerPacket;
        bytes = count * mFormat.bytesPerPacket;
    } else {
        first = mPacketOffsets[size_t(start)];
        count = 0;
        // Adds packets while the end of the next one still fits. With offsets 0, 100, 180, 300 and
        // room for 200, two packets are taken, 180 bytes. The index stays within the table because
        // it has one entry more than there are packets.
        while (count < available && mPacketOffsets[size_t(start + count + 1)] - first <= room)
            ++count;
        bytes = mPacketOffsets[size_t(start + count)] - first;
    }
    // Also the result when the room is smaller than the first packet; the caller gets 0 packets
    // and kAudioOK, just as at the end.
    if (count == 0)
        return kAudioOK;
    if (!ReadAt(mDataOffset + first, out, size_t(bytes)))
        return kAudioErrBadFile;
    if (descriptions && mFormat.bytesPerPacket == 0) {
        for (uint64_t i = 0; i < count; ++i) {
            const uint64_t a = mPacketOffsets[size_t(start + i)],
                           b = mPacketOffsets[size_t(start + i + 1)];
            // Offsets are relative to `out`, not to the file, hence the subtraction of `first`.
            descriptions[i] = {int64_t(a - first), 0, uint32_t(b - a)};
        }
    }
    *ioNumBytes = uint32_t(bytes);
    *ioNumPackets = uint32_t(count);
    return kAudioOK;
}

} // namespace platform
