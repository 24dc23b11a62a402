// The credits movie the generator writes: the same bytes on every run, small, and read back by
// the platform's decoder as the pictures that were drawn.
#include "tools/bundle/CreditsMovie.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/MovieDecoder.h"

namespace {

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
    do {
        ASSERT_EQ(decoder.FrameIndex(), pictures);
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
            EXPECT_LT(double(difference) / (double(f.width) * f.height * 3), 4.0)
                << "picture " << pictures;
        }
        ++pictures;
    } while (decoder.Advance());
    EXPECT_EQ(pictures, f.frames);
    std::remove(a.c_str());
    std::remove(b.c_str());
}

TEST(CreditsMovie, TheWriterRefusesAFormatItCannotEncodeAndLeavesNoFile)
{
    const std::string path = ::testing::TempDir() + "odd.mp4";
    Writers::MovieFormat odd;
    odd.width = 481;
    odd.frames = 1;
    std::string error;
    EXPECT_FALSE(Writers::WriteMovie(
        path, odd, [](int, uint8_t*, int) {}, &error));
    EXPECT_NE(error.find("bad movie format"), std::string::npos) << error;
    EXPECT_FALSE(std::ifstream(path).good());
    EXPECT_FALSE(std::ifstream(path + ".tmp").good());
}

} // namespace
