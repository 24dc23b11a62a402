// The credits movie the generator writes: the same bytes on every run, small, and read back by
// the platform's decoder as the pictures that were drawn and the tune that was made.
#include "tools/bundle/CreditsMovie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/MovieDecoder.h"
#include "platform/MovieSound.h"
#include "platform/audio/MemoryAudioDevice.h"

namespace {

// Reads in binary mode so that no byte is translated. A file that cannot be opened yields an empty
// vector, not a failure.
std::vector<char> ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
}

TEST(CreditsMovie, IsTheSameFileOnEveryRunAndDecodesToThePicturesDrawn)
{
    const std::string dir = ::testing::TempDir();
    const std::string a = dir + "credits_a.mp4", b = dir + "credits_b.mp4";
    std::string error;
    ASSERT_TRUE(Bundle::WriteCreditsMovie(a, &error)) << error;
    ASSERT_TRUE(Bundle::WriteCreditsMovie(b, &error)) << error;
    const std::vector<char> first = ReadAll(a);
    EXPECT_EQ(first, ReadAll(b));
    EXPECT_LT(first.size(), 200u * 1024); // a few seconds stay small

    const Writers::MovieFormat f = Bundle::CreditsMovieFormat();
    platform::MovieDecoder decoder;
    ASSERT_TRUE(decoder.Open(a, &error)) << error;
    ASSERT_EQ(decoder.Width(), f.width);
    ASSERT_EQ(decoder.Height(), f.height);
    std::vector<unsigned char> drawn(size_t(f.width) * f.height * 4);
    int pictures = 0;
    // The first picture is ready as soon as the movie opens, so the body runs before the first
    // Advance; a plain while loop would skip picture 0.
    do {
        ASSERT_EQ(decoder.FrameIndex(), pictures);
        // Each picture's index is checked, but only every thirtieth (0, 30, 60 and so on) is
        // redrawn and compared.
        if (pictures % 30 == 0) {
            // The lossy picture is close to the drawn one on average.
            std::fill(drawn.begin(), drawn.end(), 0);
            Bundle::DrawCreditsPicture(pictures, drawn.data(), f.width * 4);
            const std::vector<uint8_t>& got = decoder.Rgba();
            long difference = 0;
            for (size_t i = 0; i < drawn.size(); i += 4) // cairo's ARGB32 is B, G, R, A in memory
                difference += std::abs(int(got[i]) - drawn[i + 2]) +
                              std::abs(int(got[i + 1]) - drawn[i + 1]) +
                              std::abs(int(got[i + 2]) - drawn[i]);
            // The mean error per colour channel, on the 0 to 255 scale; alpha is left out, hence 3
            // channels and not 4.
            EXPECT_LT(double(difference) / (double(f.width) * f.height * 3), 4.0)
                << "picture " << pictures;
        }
        ++pictures;
    } while (decoder.Advance());
    EXPECT_EQ(pictures, f.frames);

    // The tune, heard through a memory device, is the one made: as loud, a piece after another.
    const Writers::MovieSoundTrack tune = Bundle::CreditsMovieSound();
    ASSERT_EQ(tune.channels, 2);
    // Samples are interleaved left and right, so half their number is the length in sample frames,
    // the unit the device counts in.
    const size_t length = tune.samples.size() / 2;
    ASSERT_EQ(length, size_t(tune.sampleRate) * f.frames / f.framesPerSecond);
    platform::MemoryAudioDevice device(tune.sampleRate);
    platform::AudioDevice::Install(&device);
    device.SetCapture(true);
    {
        // The inner scope destroys the sound while its device is still installed.
        platform::MovieSound sound;
        ASSERT_TRUE(sound.Open(a));
        sound.Start();
        // Decoding comes before each step so that the device has sound to pull. The last step may
        // run past the end; the comparison stops at length.
        while (device.FramesRendered() < length) {
            sound.DecodeAhead();
            device.Step(1024);
        }
    }
    platform::AudioDevice::Install(nullptr);
    const std::vector<float>& heard = device.Captured();
    // Takes bounds in sample frames and doubles them to index both channels; to must be greater
    // than from, or it divides by zero.
    auto rms = [](const std::vector<float>& s, size_t from, size_t to) {
        double sum = 0;
        for (size_t i = 2 * from; i < 2 * to; ++i)
            sum += double(s[i]) * s[i];
        return std::sqrt(sum / double(2 * (to - from)));
    };
    const size_t piece = size_t(tune.sampleRate) / 4;
    for (size_t at = 0; at + piece <= length; at += piece) {
        const double made = rms(tune.samples, at, at + piece);
        // The tolerance is a tenth of the level plus a small constant: a piece at 0.2 may be off
        // by 0.022, and a silent one still has 0.002.
        EXPECT_NEAR(rms(heard, at, at + piece), made, 0.1 * made + 0.002) << "from sample " << at;
    }
    std::remove(a.c_str());
    std::remove(b.c_str());
}

TEST(CreditsMovie, TheWriterRefusesAFormatItCannotEncodeAndLeavesNoFile)
{
    const std::string path = ::testing::TempDir() + "odd.mp4";
    Writers::MovieFormat odd;
    // Only the width and frame count are set; 481 is an odd width.
    odd.width = 481;
    odd.frames = 1;
    std::string error;
    EXPECT_FALSE(Writers::WriteMovie(
        path, odd, [](int, uint8_t*, int) {}, &error));
    EXPECT_NE(error.find("bad movie format"), std::string::npos) << error;
    EXPECT_FALSE(std::ifstream(path).good());
    // A refusal must leave neither the movie nor a temporary file beside it.
    EXPECT_FALSE(std::ifstream(path + ".tmp").good());
}

} // namespace
