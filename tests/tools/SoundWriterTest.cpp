// ctest-label: platform
#include "tools/writers/SoundWriter.h"

#include "platform/Log.h"
#include "platform/audio/AudioConverter.h"
#include "platform/audio/AudioFile.h"
#include "tests/support/AudioMeasure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace platform;
using Writers::SoundFile;

// Exercises the CAF and WAV writers against the platform's own reader and decoder. The writers
// turn a SoundFile into bytes or a file; AudioFile opens it, ReadAll collects its packets, and
// Decode runs those through an AudioConverter to measure pitch and level. Other tests damage or
// extend the encoded bytes, save them with WriteBytes and check the status that opening returns.
// Files go to one folder named by the process id, so parallel runs keep apart, and names within it
// are reused from case to case.
std::filesystem::path TempDir()
{
    return std::filesystem::temp_directory_path() / ("kova-sound-" + std::to_string(::getpid()));
}

// The files of one run go when the run ends.
struct TempDirRemover {
    // Runs as a static object is destroyed, after the tests have returned. The error_code overload
    // of remove_all keeps a failed removal from throwing out of a destructor, and a folder that
    // was never made is no error.
    ~TempDirRemover()
    {
        std::error_code ignored;
        std::filesystem::remove_all(TempDir(), ignored);
    }
} gTempDirRemover;

std::string TempPath(const std::string& name)
{
    std::filesystem::create_directories(TempDir());
    return (TempDir() / name).string();
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // caller can open the file at once. Opening truncates, so a shorter file leaves no tail of a
    // longer one before it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Every packet of the file, read in runs that the room given allows.
std::vector<uint8_t> ReadAll(AudioFile* file, uint32_t room)
{
    std::vector<uint8_t> all, block(room);
    int64_t packet = 0;
    for (;;) {
        // Both counts go in as limits and come back as what was read, so they are set afresh each
        // round. With 1000 bytes of room and packets of 6 bytes, a round yields 166 packets, 996
        // bytes.
        uint32_t bytes = room, packets = 1000;
        EXPECT_EQ(file->ReadPackets(false, &bytes, nullptr, packet, &packets, block.data()),
                  kAudioOK);
        // Zero packets marks the end, but also room too small for a single packet, so room must
        // hold the largest one or the result is cut short.
        if (packets == 0)
            break;
        all.insert(all.end(), block.begin(), block.begin() + bytes);
        packet += packets;
    }
    return all;
}

struct Measured {
    double frequency = 0, rms = 0;
    size_t frames = 0;
};

// Decodes the whole file to the bus format at 44100 Hz and measures the left channel.
Measured Decode(AudioFile* file)
{
    AudioConverter* converter = nullptr;
    EXPECT_EQ(AudioConverter::New(file->Format(), StreamFormat::Canonical(44100), &converter),
              kAudioOK);
    // Without a converter the zeros of Measured go back, and the caller's checks on pitch and
    // level fail instead of a null pointer being used.
    if (!converter)
        return {};
    struct Input {
        std::vector<uint8_t> packets;
        uint32_t bytesPerPacket;
        bool given = false;
    } input{ReadAll(file, 4096), file->Format().bytesPerPacket};
    // The converter asks for input through this callback. The first call hands over the whole file
    // whatever number of packets was asked for, and later calls report 0 packets, which ends the
    // input. The bytes belong to input, which outlives the conversion.
    auto proc = [](AudioConverter*, uint32_t* ioPackets, AudioBufferList* io, PacketDescription**,
                   void* user) {
        auto* in = static_cast<Input*>(user);
        *ioPackets = in->given ? 0 : uint32_t(in->packets.size() / in->bytesPerPacket);
        io->buffers[0].data = in->packets.data();
        io->buffers[0].dataByteSize = *ioPackets * in->bytesPerPacket;
        in->given = true;
        return kAudioOK;
    };
    // Room for 200000 stereo frames, about 4.5 seconds at 44100 Hz; the longest sound decoded here
    // lasts one second.
    std::vector<float> out(2 * 200000);
    LocalBufferList<> local;
    AudioBufferList* list = local.List();
    list->buffers[0] = {2, uint32_t(out.size() * 4), out.data()};
    uint32_t frames = 200000;
    EXPECT_EQ(converter->FillComplexBuffer(proc, &input, &frames, list, nullptr), kAudioOK);
    AudioConverter::Dispose(converter);
    // frames now holds the number produced. The unused zeros are cut off, as they would pull the
    // level down.
    out.resize(2 * size_t(frames));
    Measured m;
    m.frames = frames;
    m.rms = platform::test::Rms(out, 0);
    m.frequency = platform::test::Frequency(out, 0, 44100);
    return m;
}

TEST(SoundFileTest, LinearPcmFilesReadBackAsWritten)
{
    StreamFormat signed8 = StreamFormat::LinearPCM(11025, 1, 8);
    signed8.formatFlags |= kAudioFormatFlagIsSignedInteger;
    struct Case {
        const char* name;
        bool caf;
        StreamFormat format;
    } cases[] = {
        {"caf 16-bit big-endian mono 22050", true,
         StreamFormat::LinearPCM(22050, 1, 16, false, true)},
        {"caf float stereo 44100", true, StreamFormat::LinearPCM(44100, 2, 32, true)},
        {"caf 8-bit signed mono 11025", true, signed8},
        {"caf 24-bit stereo 48000", true, StreamFormat::LinearPCM(48000, 2, 24)},
        {"wav 16-bit stereo 44100", false, StreamFormat::LinearPCM(44100, 2, 16)},
        {"wav 8-bit mono 8000", false, StreamFormat::LinearPCM(8000, 1, 8)},
        {"wav float mono 32000", false, StreamFormat::LinearPCM(32000, 1, 32, true)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t frames = size_t(c.format.sampleRate / 2);
        SoundFile sound;
        sound.format = c.format;
        sound.data = Writers::EncodePcm(
            Writers::SineWave(440, c.format.sampleRate, frames, c.format.channelsPerFrame, 0.5f),
            c.format);
        const std::string path = TempPath(c.caf ? "tone.caf" : "tone.wav");
        ASSERT_TRUE(c.caf ? Writers::WriteCafFile(path, sound)
                          : Writers::WriteWavFile(path, sound));
        EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
        AudioFile* file = nullptr;
        ASSERT_EQ(AudioFile::Open(path, &file), kAudioOK);
        StreamFormat read;
        uint32_t size = sizeof read;
        ASSERT_EQ(file->GetProperty(AudioFileProperty::DataFormat, &size, &read), kAudioOK);
        EXPECT_EQ(read, c.format);
        uint64_t packets = 0;
        // size is the room offered, and must suit the property: 8 bytes for this count, 4 for the
        // two values after it.
        size = 8;
        ASSERT_EQ(file->GetProperty(AudioFileProperty::AudioDataPacketCount, &size, &packets),
                  kAudioOK);
        EXPECT_EQ(packets, frames);
        uint32_t bound = 0, type = 0;
        size = 4;
        EXPECT_EQ(file->GetProperty(AudioFileProperty::PacketSizeUpperBound, &size, &bound),
                  kAudioOK);
        EXPECT_EQ(bound, c.format.bytesPerPacket);
        EXPECT_EQ(file->GetProperty(AudioFileProperty::FileFormat, &size, &type), kAudioOK);
        EXPECT_EQ(type, c.caf ? kAudioFileCAFType : kAudioFileWAVEType);
        // The sound was given no cookie and no packet table, and both must be reported as unknown
        // properties, not as empty ones.
        EXPECT_EQ(file->GetPropertyInfo(AudioFileProperty::MagicCookieData, &size, nullptr),
                  kAudioErrUnknownProperty);
        EXPECT_EQ(file->GetPropertyInfo(AudioFileProperty::PacketTableInfo, &size, nullptr),
                  kAudioErrUnknownProperty);
        EXPECT_EQ(ReadAll(file, 1000), sound.data); // 1000 bytes is no whole number of most packets
        const Measured m = Decode(file);
        EXPECT_NEAR(m.frequency, 440, 0.5);
        // A sine of amplitude 0.5 has an RMS level of 0.5 / sqrt(2), about 0.354.
        EXPECT_NEAR(m.rms, 0.5 / std::sqrt(2.0), 0.01);
        AudioFile::Close(file);
    }
}

TEST(SoundFileTest, Ima4CafWithPacketTableAndCookie)
{
    const std::vector<float> tone = Writers::SineWave(440, 22050, 22050, 2, 0.5f);
    SoundFile sound;
    sound.format = StreamFormat::IMA4(22050, 2);
    sound.data = Writers::EncodeIma4(tone, 2);
    sound.packetTable = true;
    sound.validFrames = 22050;
    sound.primingFrames = 0;
    // An IMA4 packet takes 34 bytes a channel, so 68 in stereo, and holds 64 frames. The 22050
    // frames fill 345 packets, or 22080 frames, which leaves 30 frames of padding to declare.
    sound.remainderFrames = int32_t(sound.data.size() / 68 * 64 - 22050);
    sound.magicCookie = {1, 2, 3, 4, 5};
    const std::string path = TempPath("tone-ima4.caf");
    ASSERT_TRUE(Writers::WriteCafFile(path, sound));
    AudioFile* file = nullptr;
    ASSERT_EQ(AudioFile::Open(path, &file), kAudioOK);
    EXPECT_EQ(file->Format(), sound.format);
    EXPECT_EQ(file->PacketCount(), (22050u + 63) / 64);
    PacketTableInfo info;
    uint32_t size = sizeof info;
    ASSERT_EQ(file->GetProperty(AudioFileProperty::PacketTableInfo, &size, &info), kAudioOK);
    EXPECT_EQ(info.numberValidFrames, 22050);
    EXPECT_EQ(info.remainderFrames, sound.remainderFrames);
    uint8_t cookie[16] = {};
    size = sizeof cookie;
    ASSERT_EQ(file->GetProperty(AudioFileProperty::MagicCookieData, &size, cookie), kAudioOK);
    EXPECT_EQ(size, 5u);
    EXPECT_EQ(std::vector<uint8_t>(cookie, cookie + 5), sound.magicCookie);
    const Measured m = Decode(file);
    EXPECT_NEAR(m.frequency, 440, 0.5);
    EXPECT_NEAR(m.rms, 0.5 / std::sqrt(2.0), 0.02);
    AudioFile::Close(file);
}

// Stereo at 44100 Hz in packets of the given sizes, as the compressed encodings store them; the
// data bytes count up.
SoundFile VariablePackets(const char (&formatId)[5], uint32_t framesPerPacket,
                          std::vector<uint32_t> sizes)
{
    // bytesPerPacket is not set, since no single size holds; the sizes travel in packetSizes, and
    // data must be exactly as long as their sum.
    SoundFile sound;
    sound.format.sampleRate = 44100;
    sound.format.formatId = FourCC(formatId);
    sound.format.framesPerPacket = framesPerPacket;
    sound.format.channelsPerFrame = 2;
    sound.packetSizes = std::move(sizes);
    uint32_t total = 0;
    for (uint32_t size : sound.packetSizes)
        total += size;
    // The value wraps at 256, so a byte shows its offset modulo 256: offset 300 holds 44.
    for (uint32_t i = 0; i < total; ++i)
        sound.data.push_back(uint8_t(i));
    return sound;
}

TEST(SoundFileTest, VariablePacketsAreDescribedAndBounded)
{
    const SoundFile sound = VariablePackets("aac ", 1024, {300, 200, 400, 100});
    const std::string path = TempPath("variable.caf");
    ASSERT_TRUE(Writers::WriteCafFile(path, sound));
    AudioFile* file = nullptr;
    ASSERT_EQ(AudioFile::Open(path, &file), kAudioOK);
    EXPECT_EQ(file->PacketCount(), 4u);
    uint32_t bound = 0, size = 4;
    file->GetProperty(AudioFileProperty::PacketSizeUpperBound, &size, &bound);
    EXPECT_EQ(bound, 400u);
    std::vector<uint8_t> out(1000);
    PacketDescription d[4];
    // Starting at packet 1, the sizes are 200, 400 and 100. The first two make 600 bytes and fit
    // in 650; the last would make 700, so the read stops at whole packets.
    uint32_t bytes = 650, packets = 4;
    ASSERT_EQ(file->ReadPackets(false, &bytes, d, 1, &packets, out.data()), kAudioOK);
    EXPECT_EQ(packets, 2u); // the third would not fit
    EXPECT_EQ(bytes, 600u);
    // Offsets count from the start of the buffer, not of the file's data: packet 2 lies at 500 in
    // the data but at 200 here.
    EXPECT_EQ(d[1].startOffset, 200);
    EXPECT_EQ(d[1].dataByteSize, 400u);
    EXPECT_EQ(out[0], uint8_t(300));
    AudioConverter* converter = nullptr;
    EXPECT_EQ(AudioConverter::New(file->Format(), StreamFormat::Canonical(44100), &converter),
              kAudioErrUnsupportedFormat);
    AudioFile::Close(file);
}

TEST(SoundFileTest, ReadsStayInsideTheData)
{
    SoundFile sound;
    sound.format = StreamFormat::LinearPCM(8000, 1, 16);
    // Twenty bytes of 16-bit mono make 10 packets, so a read from packet 5 can give 5 of the 100
    // asked for, and one from packet 10, just past the last, gives none and is still no error.
    sound.data.assign(20, 7);
    const std::string path = TempPath("short.wav");
    ASSERT_TRUE(Writers::WriteWavFile(path, sound));
    AudioFile* file = nullptr;
    ASSERT_EQ(AudioFile::Open(path, &file), kAudioOK);
    uint8_t out[64];
    uint32_t bytes = sizeof out, packets = 100;
    EXPECT_EQ(file->ReadPackets(false, &bytes, nullptr, 5, &packets, out), kAudioOK);
    EXPECT_EQ(packets, 5u);
    bytes = sizeof out, packets = 1;
    EXPECT_EQ(file->ReadPackets(false, &bytes, nullptr, 10, &packets, out), kAudioOK);
    EXPECT_EQ(packets, 0u);
    bytes = 1, packets = 1;
    EXPECT_EQ(file->ReadPackets(false, &bytes, nullptr, 0, &packets, out), kAudioOK);
    EXPECT_EQ(packets, 0u); // not even one packet fits
    // packets is 0 after the call before, so a negative start is refused even when nothing is
    // asked for.
    EXPECT_EQ(file->ReadPackets(false, &bytes, nullptr, -1, &packets, out), kAudioErrParam);
    uint64_t count = 0;
    uint32_t size = 4;
    EXPECT_EQ(file->GetProperty(AudioFileProperty::AudioDataPacketCount, &size, &count),
              kAudioErrBadPropertySize);
    AudioFile::Close(file);
    SoundFile ima4;
    ima4.format = StreamFormat::IMA4(8000, 1);
    EXPECT_TRUE(Writers::EncodeWavFile(ima4).empty()); // WAV carries linear PCM only
}

TEST(SoundFileTest, MalformedFilesFailCleanly)
{
    SoundFile sound;
    sound.format = StreamFormat::LinearPCM(22050, 1, 16);
    sound.data = Writers::EncodePcm(Writers::SineWave(440, 22050, 64, 1, 0.5f), sound.format);
    // The table and cookie add chunks to the CAF, so the cuts below fall inside those as well.
    sound.packetTable = true;
    sound.magicCookie = {9, 9};
    const std::vector<uint8_t> caf = Writers::EncodeCafFile(sound);
    const std::vector<uint8_t> wav = Writers::EncodeWavFile(sound);
    const std::string path = TempPath("bad.snd");
    // Every truncation either fails to open or reads only what is there.
    for (const auto* whole : {&caf, &wav}) {
        for (size_t n = 0; n < whole->size(); ++n) {
            WriteBytes(path, std::vector<uint8_t>(whole->begin(), whole->begin() + long(n)));
            AudioFile* file = nullptr;
            const AudioStatus status = AudioFile::Open(path, &file);
            if (status == kAudioOK) {
                EXPECT_LE(ReadAll(file, 256).size(), n);
                AudioFile::Close(file);
            } else {
                EXPECT_EQ(file, nullptr);
            }
        }
    }
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        AudioStatus expected;
    };
    auto patched = [](std::vector<uint8_t> v, size_t at, std::initializer_list<uint8_t> b) {
        // v is a copy, so the encoded originals stay whole for the next case. Nothing checks the
        // range: at plus the patch must lie within the bytes.
        std::copy(b.begin(), b.end(), v.begin() + long(at));
        return v;
    };
    // Offsets follow the layouts. In CAF an 8-byte file header and a 12-byte chunk header come
    // first, so the big-endian chunk size is at 12, the sample rate at 20 and the channel count at
    // 44, where 0, 1, 0, 0 means 65536. WAV is little-endian: its block align at 32 becomes 3,
    // though 16-bit mono needs 2.
    const std::vector<Case> cases = {
        {"caf desc size past the end", patched(caf, 12, {0x7F, 0xFF, 0xFF, 0xFF}),
         kAudioErrBadFile},
        {"caf desc size negative", patched(caf, 8 + 4, {0x80}), kAudioErrBadFile},
        {"caf version 2", patched(caf, 4, {0, 2}), kAudioErrUnsupportedFormat},
        {"caf zero sample rate", patched(caf, 20, {0, 0, 0, 0, 0, 0, 0, 0}), kAudioErrBadFile},
        {"caf huge channel count", patched(caf, 20 + 24, {0, 1, 0, 0}), kAudioErrBadFile},
        {"wav block align wrong", patched(wav, 32, {3, 0}), kAudioErrBadFile},
        {"wav adpcm", patched(wav, 20, {0x11, 0}), kAudioErrUnsupportedFormat},
        {"wav fmt past the end", patched(wav, 16, {0xFF, 0xFF, 0xFF, 0x7F}), kAudioErrBadFile},
        {"not a sound",
         {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'},
         kAudioErrUnsupportedFormat},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(path, c.bytes);
        AudioFile* file = nullptr;
        EXPECT_EQ(AudioFile::Open(path, &file), c.expected);
        EXPECT_EQ(file, nullptr);
    }
    AudioFile* file = nullptr;
    EXPECT_EQ(AudioFile::Open(TempPath("missing.caf"), &file), kAudioErrFileNotFound);
}

TEST(SoundFileTest, FilesOfOtherToolsOpen)
{
    SoundFile sound;
    sound.format = StreamFormat::LinearPCM(22050, 1, 16);
    sound.data = Writers::EncodePcm(Writers::SineWave(440, 22050, 64, 1, 0.5f), sound.format);
    const std::vector<uint8_t> caf = Writers::EncodeCafFile(sound);
    const std::string path = TempPath("tail.caf");
    // Writers such as libsndfile leave a few bytes after the last chunk: fewer than a chunk
    // header, they end the chunks. A whole header's worth is still read as a chunk.
    for (size_t extra : {1, 4, 11}) {
        SCOPED_TRACE(extra);
        std::vector<uint8_t> bytes = caf;
        // A CAF chunk header is 12 bytes, so 11 is the longest tail that cannot be one.
        bytes.insert(bytes.end(), extra, 0);
        WriteBytes(path, bytes);
        AudioFile* file = nullptr;
        ASSERT_EQ(AudioFile::Open(path, &file), kAudioOK);
        EXPECT_EQ(file->PacketCount(), 64u);
        AudioFile::Close(file);
    }

    // An encoding the layer does not decode (written with the same few trailing bytes) opens
    // as the well-formed file it is, and is refused as unsupported where it would be decoded.
    SoundFile alac = VariablePackets("alac", 4096, {5000, 6000, 300});
    alac.format.formatFlags = 1; // 16-bit source
    alac.magicCookie.assign(24, 0);
    alac.validFrames = 3 * 4096 - 100;
    std::vector<uint8_t> alacBytes = Writers::EncodeCafFile(alac);
    alacBytes.insert(alacBytes.end(), 6, 0);
    WriteBytes(path, alacBytes);
    AudioFile* file = nullptr;
    ASSERT_EQ(AudioFile::Open(path, &file), kAudioOK);
    EXPECT_EQ(file->PacketCount(), 3u);
    AudioConverter* converter = nullptr;
    EXPECT_EQ(AudioConverter::New(file->Format(), StreamFormat::Canonical(44100), &converter),
              kAudioErrUnsupportedFormat);
    AudioFile::Close(file);
}

TEST(SoundFileTest, RefusalsNameTheFileAndTheReason)
{
    std::vector<uint8_t> caf = Writers::EncodeCafFile(VariablePackets("aac ", 1024, {300, 200}));
    // The packet table's count, raised to 2^24: a few bytes of table cannot hold that many
    // entries, so the claim is refused before anything is reserved for it.
    size_t pakt = 0;
    // Scanning starts after the 8-byte file header. A match skips the chunk's 4-byte type and
    // 8-byte size to reach the packet count. The sound's own bytes count up by one, so they cannot
    // spell the name by chance.
    for (size_t i = 8; i + 4 <= caf.size(); ++i)
        if (std::memcmp(&caf[i], "pakt", 4) == 0)
            pakt = i + 12;
    ASSERT_NE(pakt, 0u);
    const uint8_t huge[8] = {0, 0, 0, 0, 1, 0, 0, 0};
    std::memcpy(&caf[pakt], huge, 8);
    SoundFile pcm;
    pcm.format = StreamFormat::LinearPCM(22050, 1, 16);
    pcm.data.assign(64, 0);
    std::vector<uint8_t> noData = Writers::EncodeWavFile(pcm);
    // The RIFF header takes 12 bytes and the format chunk 8 plus 16, so the next chunk's name
    // starts at 36.
    noData[36] = 'x'; // the data chunk becomes an unknown one
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {"huge packet table", caf, "packet table claims more packets than it holds"},
        {"wav without data", noData, "no data chunk"},
        {"text",
         {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'},
         "neither CAF nor WAV"},
    };
    const std::string path = TempPath("refused.snd");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(path, c.bytes);
        // Made anew for each case and before the open, so a message from an earlier case cannot
        // satisfy the check.
        platform::LogCapture log;
        AudioFile* file = nullptr;
        EXPECT_NE(AudioFile::Open(path, &file), kAudioOK);
        EXPECT_TRUE(log.Contains("sound file " + path + " not opened: " + c.reason)) << log.Text();
    }
}

} // namespace
