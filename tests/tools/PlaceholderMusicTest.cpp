// The bundle's songs: the same files from every build, each long enough not to tire the ear and
// unlike the others, and each looping through the game's own music player without a gap.
#include "tools/bundle/PlaceholderMusic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <unistd.h>

#include "framework/sound/CoreAudioMusicInterface.h"
#include "framework/sound/CoreAudioMusicStream.h"
#include "platform/audio/AudioFile.h"
#include "platform/audio/MemoryAudioDevice.h"
#include "platform/audio/PacketDecoder.h"
#include "tests/support/GeneratedBundle.h"

namespace {

constexpr double kShortestSong = 45.0; // seconds
constexpr double kLongestGap = 0.1;    // seconds
constexpr float kSilence = 1e-3f;      // -60 dB

std::string BundleSong(const std::string& file)
{
    return testsupport::GeneratedBundleDir() + "music/" + file;
}

std::vector<char> Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Energy at each semitone from MIDI note 36 to 95 over a few seconds (Goertzel filters).
std::vector<double> NoteProfile(const std::vector<float>& samples)
{
    const size_t n = std::min<size_t>(samples.size(), size_t(3 * Bundle::kSongRate));
    std::vector<double> profile;
    for (int note = 36; note < 96; ++note) {
        const double w =
            2 * std::numbers::pi * 440 * std::pow(2.0, (note - 69) / 12.0) / Bundle::kSongRate;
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

// Two songs unlike in tempo, metre, key and instruments; the others come from the same code.
TEST(PlaceholderMusic, EveryBuildWritesTheSameSongs)
{
    const auto dir =
        std::filesystem::temp_directory_path() / ("kova-songs-" + std::to_string(::getpid()) + "/");
    std::filesystem::create_directories(dir);
    ASSERT_EQ(Bundle::PlaceholderSongFiles().size(), 12u);
    for (const std::string file : {"boss.caf", "zengarden.caf"}) {
        ASSERT_TRUE(Bundle::WritePlaceholderSong(dir.string(), file));
        const std::vector<char> made = Bytes((dir / "music" / file).string());
        EXPECT_FALSE(made.empty()) << file;
        EXPECT_TRUE(made == Bytes(BundleSong(file))) << file << " differs from the build's";
    }
    EXPECT_FALSE(Bundle::WritePlaceholderSong(dir.string(), "nosuchsong.caf"));
    EXPECT_TRUE(Bundle::PlaceholderSongSamples("nosuchsong.caf").empty());
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

TEST(PlaceholderMusic, SongsAreLongSmoothAtTheSeamAndSoundDifferent)
{
    const std::vector<std::string> files = Bundle::PlaceholderSongFiles();
    std::vector<std::vector<double>> profiles;
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        Kova::CoreAudioMusicStream stream(1);
        ASSERT_TRUE(stream.Open(BundleSong(file)));
        EXPECT_EQ(stream.Format(), platform::StreamFormat::IMA4(Bundle::kSongRate, 1));
        EXPECT_EQ(stream.mPrimingFrames, Bundle::kSongLeadInFrames);
        EXPECT_GE(stream.mRemainderFrames, 0);
        EXPECT_LT(stream.mRemainderFrames, int32_t(platform::kIMA4FramesPerPacket));

        const std::vector<float> decoded = DecodedLoop(BundleSong(file));
        EXPECT_GE(double(decoded.size()) / Bundle::kSongRate, kShortestSong);
        EXPECT_EQ(stream.mPacketCount * platform::kIMA4FramesPerPacket,
                  Bundle::kSongLeadInFrames + decoded.size() + stream.mRemainderFrames);
        ASSERT_FALSE(decoded.empty());
        // The seam steps no further than the song does within itself.
        double steepest = 0;
        for (size_t i = 1; i < decoded.size(); ++i)
            steepest = std::max(steepest, double(std::abs(decoded[i] - decoded[i - 1])));
        EXPECT_LE(std::abs(decoded.front() - decoded.back()), steepest);
        profiles.push_back(NoteProfile(decoded));
    }
    ASSERT_EQ(profiles.size(), files.size());
    for (size_t a = 0; a < files.size(); ++a)
        for (size_t b = a + 1; b < files.size(); ++b)
            EXPECT_LT(Similarity(profiles[a], profiles[b]), 0.8) << files[a] << " " << files[b];
}

// Each song played looping by the game's music player on a memory device at the songs' rate,
// stepped as fast as it renders: two whole loops with no run of silence, the second loop the
// first again sample for sample (the lead-in and the padding never play at the seam).
TEST(PlaceholderMusic, EverySongLoopsWithoutAGapThroughThePlayer)
{
    struct InstalledDevice : platform::MemoryAudioDevice {
        InstalledDevice()
            : MemoryAudioDevice(Bundle::kSongRate)
        {
            Install(this);
        }
        ~InstalledDevice() override { Install(nullptr); }
    } device;
    device.SetCapture(true);
    Kova::CoreAudioMusicInterface player;
    player.SetVolume(1.0f);
    player.Enable(true);
    const std::vector<std::string> files = Bundle::PlaceholderSongFiles();
    for (size_t i = 0; i < files.size(); ++i)
        ASSERT_TRUE(player.LoadMusic(int(i), BundleSong(files[i]))) << files[i];
    // The framework's update step, a hundredth of a second.
    const uint32_t stepFrames = uint32_t(Bundle::kSongRate / 100);
    const size_t longestGap = size_t(kLongestGap * Bundle::kSongRate);
    for (size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(files[i]);
        const size_t loop =
            size_t(player.mStreams[int(i)]->mPacketCount) * platform::kIMA4FramesPerPacket -
            size_t(Bundle::kSongLeadInFrames) - size_t(player.mStreams[int(i)]->mRemainderFrames);
        player.PlayMusic(int(i), true);
        const size_t wanted = size_t(Bundle::kSongLeadInFrames) + 2 * loop + stepFrames;
        for (size_t step = 0; device.Captured().size() / 2 < wanted; ++step) {
            player.Update();
            device.Step(stepFrames);
            // A buffer holds over a second: refills are waited for every tenth of a second.
            if (step % 10 == 9)
                player.mQueue->WaitForCallbacks();
        }
        EXPECT_TRUE(player.IsPlaying(int(i)));
        player.StopMusic(0.0f);
        player.mQueue->WaitForCallbacks();
        const std::vector<float> played = device.TakeCaptured();
        size_t run = 0, longest = 0, longestEnd = 0;
        for (size_t f = Bundle::kSongLeadInFrames; f < wanted; ++f) {
            run = std::abs(played[2 * f]) < kSilence ? run + 1 : 0;
            if (run > longest) {
                longest = run;
                longestEnd = f;
            }
        }
        EXPECT_LE(longest, longestGap) << "silent for " << double(longest) / Bundle::kSongRate
                                       << " s up to " << double(longestEnd) / Bundle::kSongRate;
        // Past the fade-in, the second time round is the first again.
        size_t differing = 0, firstDiffering = 0;
        for (size_t f = size_t(Bundle::kSongRate); f < loop; ++f) {
            const size_t first = Bundle::kSongLeadInFrames + f;
            if (std::abs(played[2 * first] - played[2 * (first + loop)]) > 1e-6f &&
                differing++ == 0)
                firstDiffering = f;
        }
        EXPECT_EQ(differing, 0u) << "from " << double(firstDiffering) / Bundle::kSongRate << " s";
    }
}

} // namespace
