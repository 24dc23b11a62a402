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
    }
    for (size_t a = 0; a < files.size(); ++a)
        for (size_t b = a + 1; b < files.size(); ++b)
            EXPECT_LT(Similarity(profiles[a], profiles[b]), 0.8) << files[a] << " " << files[b];
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

} // namespace
