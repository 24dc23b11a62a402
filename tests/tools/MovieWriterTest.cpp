// Small movies from the movie writer, read back by the game's movie decoder: the pictures' times
// as the writer gave them, and a movie whose times jump.
#include "tools/writers/MovieWriter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/MovieDecoder.h"

namespace {

// The times (nanoseconds) the decoder gives a movie written with the picture times `ticks` at
// ten pictures a second, and the end of its last picture.
std::vector<int64_t> DecodedTimes(const std::string& name, const std::vector<int64_t>& ticks)
{
    const std::string path = ::testing::TempDir() + name;
    Writers::MovieFormat f;
    f.width = 64;
    f.height = 48;
    f.framesPerSecond = 10;
    f.frames = int(ticks.size());
    f.times = ticks;
    std::string error;
    const bool written = Writers::WriteMovie(
        path, f,
        [](int frame, uint8_t* pixels, int stride) {
            std::memset(pixels, 40 + 50 * frame, size_t(stride) * 48);
        },
        &error);
    EXPECT_TRUE(written) << error;
    std::vector<int64_t> times = {0};
    platform::MovieDecoder decoder;
    EXPECT_TRUE(decoder.Open(path, &error)) << error;
    do
        times.push_back(decoder.NextFrameTime());
    while (decoder.Advance());
    std::remove(path.c_str());
    return times;
}

TEST(MovieWriter, PicturesComeAtTheTimesWrittenAndAJumpInThemHoldsNoStill)
{
    constexpr int64_t kTenth = 100000000;
    // One after another: each picture a tenth of a second.
    const std::vector<int64_t> even = DecodedTimes("even.mp4", {0, 1, 2, 3});
    ASSERT_EQ(even.size(), 5u);
    for (size_t i = 0; i < even.size(); ++i)
        EXPECT_NEAR(double(even[i]), double(i) * kTenth, 1e6) << "picture " << i;
    // A still held for half a second is the movie's own.
    const std::vector<int64_t> held = DecodedTimes("held.mp4", {0, 1, 6, 7});
    ASSERT_EQ(held.size(), 5u);
    EXPECT_NEAR(double(held[2]), 6.0 * kTenth, 1e6);
    // At 0.1 s, then an hour later: the hour is left out, and the pictures after the jump keep
    // their spacing.
    const std::vector<int64_t> jump = DecodedTimes("jump.mp4", {0, 1, 36000, 36001, 36002});
    ASSERT_EQ(jump.size(), 6u);
    EXPECT_NEAR(double(jump[1]), double(kTenth), 1e6);
    EXPECT_GT(jump[2], jump[1]);
    EXPECT_LE(jump[2] - jump[1], 10 * kTenth)
        << "the second picture is held for " << double(jump[2] - jump[1]) / 1e9 << " s";
    EXPECT_NEAR(double(jump[3] - jump[2]), double(kTenth), 1e6);
    EXPECT_NEAR(double(jump[4] - jump[3]), double(kTenth), 1e6);
    EXPECT_LT(jump.back(), 20 * kTenth);
}

TEST(MovieWriter, RefusesPictureTimesThatDoNotRise)
{
    const std::string path = ::testing::TempDir() + "unordered.mp4";
    Writers::MovieFormat f;
    f.width = 64;
    f.height = 48;
    for (const std::vector<int64_t>& times :
         {std::vector<int64_t>{0, 2, 1}, std::vector<int64_t>{0, 1, 1},
          std::vector<int64_t>{0, 1}}) {
        f.frames = 3;
        f.times = times;
        std::string error;
        EXPECT_FALSE(Writers::WriteMovie(
            path, f, [](int, uint8_t*, int) {}, &error));
        EXPECT_NE(error.find("bad picture times"), std::string::npos) << error;
        EXPECT_FALSE(std::ifstream(path).good());
    }
}

} // namespace
