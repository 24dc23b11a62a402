// The bundle's placeholder songs: files the music player streams and loops, and tunes that
// differ in what a listener hears (their notes, over five octaves).
#include "tools/bundle/PlaceholderMusic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <unistd.h>

#include "framework/sound/CoreAudioMusicStream.h"
#include "platform/audio/AudioFile.h"
#include "platform/audio/PacketDecoder.h"

namespace {

constexpr double kRate = 22050;

// Energy at each semitone from MIDI note 36 to 95 over the first seconds (Goertzel filters).
std::vector<double> NoteProfile(const std::vector<float>& samples)
{
    const size_t n = std::min<size_t>(samples.size(), size_t(3 * kRate));
    std::vector<double> profile;
    for (int note = 36; note < 96; ++note) {
        const double w = 2 * std::numbers::pi * 440 * std::pow(2.0, (note - 69) / 12.0) / kRate;
        double s1 = 0, s2 = 0;
        for (size_t i = 0; i < n; ++i) {
            const double s = samples[i] + 2 * std::cos(w) * s1 - s2;
            s2 = s1;
            s1 = s;
        }
        profile.push_back(s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2);
    }
    return profile;
}

// The sound between the packet table's trims, as the player decodes it (left channel).
std::vector<float> DecodedLoop(const std::string& path)
{
    platform::AudioFile* file = nullptr;
    if (platform::AudioFile::Open(path, &file) != platform::kAudioOK)
        return {};
    platform::PacketTableInfo table;
    uint32_t size = sizeof(table);
    file->GetProperty(platform::AudioFileProperty::PacketTableInfo, &size, &table);
    std::vector<uint8_t> data(file->PacketCount() * file->Format().bytesPerPacket);
    uint32_t bytes = uint32_t(data.size()), packets = uint32_t(file->PacketCount());
    file->ReadPackets(false, &bytes, nullptr, 0, &packets, data.data());
    platform::PacketDecoder decoder(file->Format());
    platform::AudioFile::Close(file);
    std::vector<float> stereo(2 * size_t(table.numberValidFrames)), left;
    const void* planes[1] = {data.data()};
    decoder.Decode(planes, uint64_t(table.primingFrames), uint32_t(table.numberValidFrames),
                   stereo.data());
    for (size_t i = 0; i < stereo.size(); i += 2)
        left.push_back(stereo[i]);
    return left;
}

double Similarity(const std::vector<double>& a, const std::vector<double>& b)
{
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        ab += a[i] * b[i];
        aa += a[i] * a[i];
        bb += b[i] * b[i];
    }
    return ab / std::sqrt(aa * bb);
}

TEST(PlaceholderMusic, SongsStreamLoopSmoothlyAndSoundDifferent)
{
    const auto dir =
        std::filesystem::temp_directory_path() / ("kova-songs-" + std::to_string(::getpid()) + "/");
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(Bundle::WritePlaceholderMusic(dir.string()));
    const std::vector<std::string> files = Bundle::PlaceholderSongFiles();
    ASSERT_EQ(files.size(), 12u);
    std::vector<std::vector<double>> profiles;
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const std::vector<float> loop = Bundle::PlaceholderSongSamples(file, kRate);
        ASSERT_FALSE(loop.empty());
        // The seam: both ends at rest.
        EXPECT_LT(std::abs(loop.front()), 1e-3);
        EXPECT_LT(std::abs(loop.back()), 1e-2);
        profiles.push_back(NoteProfile(loop));

        Kova::CoreAudioMusicStream stream(1);
        ASSERT_TRUE(stream.Open((dir / "music" / file).string()));
        EXPECT_EQ(stream.Format(), platform::StreamFormat::IMA4(kRate, 1));
        EXPECT_EQ(stream.mPrimingFrames, 100);
        EXPECT_GE(stream.mRemainderFrames, 0);
        EXPECT_LT(stream.mRemainderFrames, 64);
        EXPECT_EQ(stream.mPacketCount * 64, 100 + loop.size() + stream.mRemainderFrames);
        EXPECT_GT(stream.mPacketCount, 3u * stream.mNumPacketsToRead) << "longer than primed";

        // Decoded, the seam steps no further than the song does anywhere within itself.
        const std::vector<float> decoded = DecodedLoop((dir / "music" / file).string());
        ASSERT_EQ(decoded.size(), loop.size());
        double steepest = 0;
        for (size_t i = 1; i < decoded.size(); ++i)
            steepest = std::max(steepest, double(std::abs(decoded[i] - decoded[i - 1])));
        EXPECT_LE(std::abs(decoded.front() - decoded.back()), steepest);
        EXPECT_LT(std::abs(decoded.front() - decoded.back()), 0.02);
    }
    for (size_t a = 0; a < files.size(); ++a)
        for (size_t b = a + 1; b < files.size(); ++b)
            EXPECT_LT(Similarity(profiles[a], profiles[b]), 0.8) << files[a] << " " << files[b];
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

} // namespace
