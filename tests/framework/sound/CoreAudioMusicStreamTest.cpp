// Opening song files: buffer sizes for half a second of audio, the packet table's trims, and the
// files that cannot be streamed.
#include "framework/sound/CoreAudioMusicStream.h"
#include "tests/framework/sound/MusicFixture.h"

#include <gtest/gtest.h>

namespace {

using musictest::MusicPlayerTest;
using platform::StreamFormat;

constexpr uint32_t kAac = 0x61616320; // 'aac ': variable-size packets the file reader can index

StreamFormat Compressed(double rate, uint32_t framesPerPacket)
{
    StreamFormat f;
    f.sampleRate = rate;
    f.formatId = kAac;
    f.framesPerPacket = framesPerPacket;
    f.channelsPerFrame = 2;
    return f;
}

// A file of variable-size packets of the given sizes (zero bytes of data each).
Writers::SoundFile VariablePackets(const StreamFormat& format, std::vector<uint32_t> sizes)
{
    Writers::SoundFile sound;
    sound.format = format;
    sound.packetSizes = std::move(sizes);
    size_t bytes = 0;
    for (uint32_t s : sound.packetSizes)
        bytes += s;
    sound.data.assign(bytes, 0);
    return sound;
}

using StreamOpenTest = MusicPlayerTest;

TEST_F(StreamOpenTest, BuffersHoldHalfASecondWithinTheirBounds)
{
    struct Case {
        const char* name;
        Writers::SoundFile file;
        bool opens;
        uint32_t bytes, packets;
    };
    Writers::SoundFile pcm;
    pcm.format = StreamFormat::LinearPCM(8000, 1, 16);
    pcm.data.assign(2000, 0);
    const Case cases[] = {
        {"1024 frames a packet, at most 1536 bytes",
         VariablePackets(Compressed(44100, 1024), {1000, 1536, 700}), true, 1536 * 44100 / 1024 / 2,
         21},
        {"8 kHz 16-bit mono PCM is raised to the minimum", pcm, true, 16384, 8192},
        {"no frames per packet", VariablePackets(Compressed(44100, 0), {1000, 10}), true, 327680,
         327},
        // A maximum packet size of 0 (no packets to measure) would divide by zero.
        {"maximum packet size 0", VariablePackets(Compressed(44100, 1024), {}), false, 0, 0},
        // A packet larger than the largest buffer would leave every read empty.
        {"packet larger than a buffer", VariablePackets(Compressed(44100, 1024), {400000}), false,
         0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kova::CoreAudioMusicStream stream(1);
        ASSERT_EQ(stream.Open(Write("sized.caf", c.file)), c.opens);
        if (!c.opens) {
            EXPECT_EQ(stream.mAudioFile, nullptr);
            continue;
        }
        EXPECT_EQ(stream.mBufferByteSize, c.bytes);
        EXPECT_EQ(stream.mNumPacketsToRead, c.packets);
        EXPECT_TRUE(stream.mDone);
    }
}

TEST_F(StreamOpenTest, PacketTableTrimsAreTakenOnlyWithAMagicCookie)
{
    const auto body = musictest::LoopBody(441, 1000, 0.5f);
    for (bool cookie : {false, true}) {
        SCOPED_TRACE(cookie ? "cookie" : "no cookie");
        Kova::CoreAudioMusicStream stream(4);
        ASSERT_TRUE(stream.Open(Write("trims.caf", musictest::PcmSong(body, 10, 20, cookie))));
        EXPECT_EQ(stream.mMagicCookieSize, cookie ? 4u : 0u);
        EXPECT_EQ(stream.mPrimingFrames, cookie ? 10 : 0);
        EXPECT_EQ(stream.mRemainderFrames, cookie ? 20 : 0);
        EXPECT_EQ(stream.mPacketCount, 1030u);
        EXPECT_EQ(stream.Format(), StreamFormat::LinearPCM(44100, 1, 16));
    }
}

TEST_F(StreamOpenTest, FilesThatCannotBeReadDoNotOpen)
{
    Kova::CoreAudioMusicStream stream(1);
    EXPECT_FALSE(stream.Open(""));
    EXPECT_FALSE(stream.Open((mDir / "missing.caf").string()));
    const std::string junk = (mDir / "junk.caf").string();
    Writers::WriteWholeFile(junk, std::vector<uint8_t>{'c', 'a', 'f', 'f', 0, 1, 0, 0, 'd'});
    EXPECT_FALSE(stream.Open(junk));
    EXPECT_EQ(stream.mAudioFile, nullptr);
}

} // namespace
