// The movie player on the build's credits movie (30 pictures a second, 480 x 320, four
// seconds, a stereo tune): its preload and end reports, pictures paced by a fake clock, what it
// draws over the view, the sound it plays beside them, its controls, and files it cannot play.
// Then small films written here for what the credits movie does not have: sound whose channels
// change part-way, a track at an absurd rate, one that starts late, float sound holding NaN and
// infinity, times near the end of the range.
#include "platform/MoviePlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/MovieDecoder.h"
#include "platform/MovieLibrary.h"
#include "platform/RunLoop.h"
#include "platform/audio/MemoryAudioDevice.h"
#include "platform/headless/HeadlessGLHost.h"
#include "tests/platform/TestFilm.h"
#include "tests/support/FakeClock.h"

namespace {

// The tests run in the build folder, beside the bundle the build writes.
const char kMovie[] = "bundle/video/credits.mp4";
constexpr int kPictures = 120;
constexpr double kTick = 1.0 / 30;
constexpr uint32_t kSoundPerTick = 1470; // 44100 / 30

// Loudness of interleaved stereo frames [from, to).
double Rms(const std::vector<float>& s, size_t from, size_t to)
{
    double sum = 0;
    for (size_t i = 2 * from; i < 2 * to && i < s.size(); ++i)
        sum += double(s[i]) * s[i];
    return std::sqrt(sum / double(std::max<size_t>(1, 2 * (to - from))));
}

// Loudness of one channel of interleaved stereo, over seconds [from, to).
double ChannelRms(const std::vector<float>& s, int channel, double from, double to)
{
    const size_t a = size_t(from * 44100), b = std::min(size_t(to * 44100), s.size() / 2);
    double sum = 0;
    for (size_t i = a; i < b; ++i)
        sum += double(s[2 * i + channel]) * s[2 * i + channel];
    return std::sqrt(sum / double(std::max<size_t>(1, b - a)));
}

// Seconds into interleaved stereo where a channel is first heard.
double Onset(const std::vector<float>& s, int channel)
{
    for (size_t i = 0; 2 * i + 1 < s.size(); ++i)
        if (std::fabs(s[2 * i + channel]) > 0.05f)
            return double(i) / 44100;
    return -1;
}

std::string FilmPath(const std::string& name)
{
    const std::string dir = ::testing::TempDir() + "moviefilms/";
    std::filesystem::create_directories(dir);
    return dir + name;
}

class PhoneHost : public platform::HeadlessGLHost {
public:
    int ScreenWidthPoints() const override { return 320; }
    int ScreenHeightPoints() const override { return 480; }
    float ScreenScale() const override { return 1.0f; }
    int Run(platform::ApplicationDelegate&) override { return 0; }
};

class MoviePlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::RunLoop::Main().Reset();
        ASSERT_TRUE(mHost.CreateContext() && mHost.CreateSurface(320, 480))
            << "no headless GL context";
        platform::SetCurrentHost(&mHost);
        platform::AudioDevice::Install(&mAudio);
    }
    void TearDown() override
    {
        mPlayer.reset();
        platform::RunLoop::Main().Reset();
        platform::SetCurrentHost(nullptr);
        EXPECT_EQ(mAudio.SourceCount(), 0u) << "the movie's sound outlived its player";
        platform::AudioDevice::Install(nullptr);
    }

    platform::MoviePlayer& Present(const std::string& path, int controls = 0, float volume = 1)
    {
        mPlayer = std::make_unique<platform::MoviePlayer>(path);
        mPlayer->SetControlMode(controls);
        mPlayer->SetVolume(volume);
        mPlayer->Observe([this](bool error) { mSeen.push_back(error ? "failed" : "loaded"); },
                         [this] { mSeen.push_back("finished"); });
        mPlayer->Present();
        platform::RunLoop::Main().RunPending();
        return *mPlayer;
    }

    // One host frame, as the headless host runs it: the frame drawn, then its time of sound.
    void Frame(double seconds = kTick)
    {
        mClock.Advance(seconds);
        platform::RunLoop& loop = platform::RunLoop::Main();
        loop.RunPending();
        loop.FireClock();
        loop.RunPending();
        mAudio.Step(uint32_t(std::lround(seconds * 44100)));
    }

    // Plays a film of ten pictures a second to its end, each picture in a frame of its own, and
    // gives what was heard.
    std::vector<float> PlayEachPicture(platform::MoviePlayer& player, int pictures)
    {
        mAudio.SetCapture(true);
        for (int i = 0; i < pictures; ++i) {
            Frame(0.1);
            if (player.PictureShown() != i) {
                ADD_FAILURE() << "picture " << player.PictureShown() << " shown in frame " << i;
                break;
            }
        }
        Frame(0.1);
        EXPECT_EQ(mSeen, (std::vector<std::string>{"loaded", "finished"}));
        return mAudio.TakeCaptured();
    }

    // The framebuffer's pixel at a point of the landscape screen (the home button right).
    std::vector<int> Held(int x, int y)
    {
        std::vector<unsigned char> rgba;
        int w = 0, h = 0;
        EXPECT_TRUE(mHost.ReadFramebuffer(rgba, w, h));
        const size_t i = (size_t(x) * w + size_t(w - 1 - y)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }

    PhoneHost mHost;
    platform::MemoryAudioDevice mAudio;
    testsupport::FakeClock mClock;
    std::unique_ptr<platform::MoviePlayer> mPlayer;
    std::vector<std::string> mSeen;
};

using Seen = std::vector<std::string>;

TEST_F(MoviePlayerTest, ShowsEachPictureInItsOwnFrameThenReportsTheEnd)
{
    platform::MoviePlayer& player = Present(kMovie);
    EXPECT_EQ(mSeen, Seen{"loaded"});
    EXPECT_TRUE(platform::RunLoop::Main().Ticking()); // drawn with the view's clock stopped
    for (int i = 0; i < kPictures; ++i) {
        Frame();
        ASSERT_EQ(player.PictureShown(), i);
        ASSERT_EQ(mSeen, Seen{"loaded"}) << "ended early, at picture " << i;
    }
    Frame(); // the last picture has had its time
    EXPECT_EQ(mSeen, (Seen{"loaded", "finished"}));
    EXPECT_EQ(player.PicturesConverted(), kPictures);
    EXPECT_FALSE(platform::RunLoop::Main().Ticking());
    Frame();
    EXPECT_EQ(mSeen.size(), 2u); // reported once
}

TEST_F(MoviePlayerTest, AHostSlowerThanTheMovieSkipsPicturesWithoutConvertingThem)
{
    platform::MoviePlayer& player = Present(kMovie);
    Frame(); // the clock starts with the first picture
    for (int i = 1; i < kPictures / 3; ++i) {
        Frame(3 * kTick);
        ASSERT_EQ(player.PictureShown(), 3 * i);
    }
    Frame(3 * kTick);
    EXPECT_EQ(mSeen, (Seen{"loaded", "finished"}));
    EXPECT_EQ(player.PicturesConverted(), kPictures / 3);
}

TEST_F(MoviePlayerTest, APauseHoldsThePictureAndPlayGoesOnFromIt)
{
    platform::MoviePlayer& player = Present(kMovie);
    mAudio.SetCapture(true);
    for (int i = 0; i < 10; ++i)
        Frame();
    player.Pause();
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_EQ(player.PictureShown(), 9);
    player.Play(); // from the moment it was paused at
    Frame();
    EXPECT_EQ(player.PictureShown(), 9);
    Frame();
    EXPECT_EQ(player.PictureShown(), 10);
    EXPECT_EQ(mSeen, Seen{"loaded"});
    // The sound was held with the picture, silent, and went on with it.
    const std::vector<float>& heard = mAudio.Captured();
    EXPECT_GT(Rms(heard, 0, 10 * kSoundPerTick), 0.01);
    EXPECT_EQ(Rms(heard, 10 * kSoundPerTick, 40 * kSoundPerTick), 0.0);
    EXPECT_GT(Rms(heard, 40 * kSoundPerTick, 42 * kSoundPerTick), 0.01);
}

TEST_F(MoviePlayerTest, ItsSoundPlaysWithItsPicturesAtTheGivenVolumeAndEndsWithThem)
{
    // The same movie twice: at full volume, then at the quarter of it.
    std::vector<float> heard[2];
    for (int run = 0; run < 2; ++run) {
        mAudio.SetCapture(true);
        platform::MoviePlayer& player = Present(kMovie, 0, run == 0 ? 1.0f : 0.25f);
        ASSERT_TRUE(player.HasSound());
        for (int i = 0; i < kPictures; ++i)
            Frame();
        ASSERT_EQ(mSeen.back(), "loaded");
        Frame(); // the end: nothing more is heard
        ASSERT_EQ(mSeen.back(), "finished");
        EXPECT_EQ(mAudio.SourceCount(), 0u);
        Frame();
        heard[run] = mAudio.TakeCaptured();
        mSeen.clear();
    }
    const size_t pictures = kPictures * size_t(kSoundPerTick);
    ASSERT_EQ(heard[0].size(), 2 * (pictures + 2 * kSoundPerTick));
    // Heard all along the pictures, a quarter of a second after another.
    for (size_t at = 0; at + 11025 <= pictures - 11025; at += 11025)
        EXPECT_GT(Rms(heard[0], at, at + 11025), 0.01) << "silent from sample " << at;
    EXPECT_EQ(Rms(heard[0], pictures, pictures + 2 * kSoundPerTick), 0.0);
    float peak = 0;
    for (size_t i = 0; i < heard[0].size(); ++i) {
        ASSERT_NEAR(heard[1][i], heard[0][i] / 4, 1e-6) << "sample " << i;
        peak = std::max(peak, std::fabs(heard[0][i]));
    }
    EXPECT_GT(peak, 0.3f);
    EXPECT_LE(peak, 1.0f);
}

TEST_F(MoviePlayerTest, ATappedMovieStopsItsSound)
{
    platform::MoviePlayer& player = Present(kMovie);
    Frame();
    EXPECT_EQ(mAudio.SourceCount(), 1u);
    player.Tapped();
    EXPECT_EQ(mAudio.SourceCount(), 0u);
    mAudio.SetCapture(true);
    Frame();
    EXPECT_EQ(Rms(mAudio.Captured(), 0, kSoundPerTick), 0.0);
}

TEST_F(MoviePlayerTest, DrawsTheMovieUprightOverTheWholeView)
{
    Present(kMovie);
    Frame();
    // The first picture: the night sky above, the dozi's rows below.
    const std::vector<int> sky = Held(240, 10), dozi = Held(240, 300);
    EXPECT_GT(sky[2], sky[0] + 20) << sky[0] << " " << sky[1] << " " << sky[2];
    EXPECT_GT(dozi[1], dozi[0] + 40) << dozi[0] << " " << dozi[1] << " " << dozi[2];
    EXPECT_GT(dozi[1], dozi[2] + 40);
    for (int i = 0; i < kPictures - 1; ++i)
        Frame();
    // The last: day has come and the sky is light.
    const std::vector<int> day = Held(240, 10);
    EXPECT_GT(day[2], 180);
    EXPECT_GT(day[2], sky[2] + 60);
}

TEST_F(MoviePlayerTest, EachChangeOfTheScalingModeIsReportedOnTheMainThread)
{
    platform::MoviePlayer player(kMovie);
    int changes = 0;
    player.Observe([](bool) {}, [] {}, [&changes] { ++changes; });
    player.SetScalingMode(platform::MoviePlayer::ScaleNone); // the mode it has
    platform::RunLoop::Main().RunPending();
    EXPECT_EQ(changes, 0);
    for (int mode : {platform::MoviePlayer::ScaleAspectFit, platform::MoviePlayer::ScaleAspectFill,
                     platform::MoviePlayer::ScaleFill}) {
        player.SetScalingMode(mode);
        player.SetScalingMode(mode);
        EXPECT_EQ(changes, mode - 1) << "told at once";
        platform::RunLoop::Main().RunPending();
        EXPECT_EQ(changes, mode) << mode;
        EXPECT_EQ(player.ScalingMode(), mode);
    }
}

TEST_F(MoviePlayerTest, ATapEndsTheMovieOnlyWhereItsControlsAreShown)
{
    platform::MoviePlayer& shown = Present(kMovie, platform::MoviePlayer::ControlDefault);
    Frame();
    shown.Tapped();
    platform::RunLoop::Main().RunPending();
    EXPECT_EQ(mSeen, (Seen{"loaded", "finished"}));
    EXPECT_EQ(shown.PictureShown(), 0);

    mSeen.clear();
    platform::MoviePlayer& hidden = Present(kMovie, platform::MoviePlayer::ControlHidden);
    Frame();
    hidden.Tapped();
    Frame();
    EXPECT_EQ(mSeen, Seen{"loaded"});
    EXPECT_EQ(hidden.PictureShown(), 1);
}

TEST_F(MoviePlayerTest, AMissingOrDamagedFileReportsAFailedPreloadThenTheEnd)
{
    const std::string dir = ::testing::TempDir() + "movieplayer/";
    std::filesystem::create_directories(dir);
    std::ifstream in(kMovie, std::ios::binary);
    const std::vector<char> good((std::istreambuf_iterator<char>(in)),
                                 std::istreambuf_iterator<char>());
    ASSERT_GT(good.size(), 4096u);
    auto write = [&](const std::string& name, std::vector<char> bytes) {
        std::ofstream(dir + name, std::ios::binary)
            .write(bytes.data(), std::streamsize(bytes.size()));
        return dir + name;
    };
    std::vector<char> garbled = good;
    for (size_t i = 0; i < garbled.size(); i += 7)
        garbled[i] = char(garbled[i] ^ 0x5A);
    std::vector<char> truncated(good.begin(), good.begin() + 2000);
    std::vector<char> noise(5000);
    for (size_t i = 0; i < noise.size(); ++i)
        noise[i] = char(i * 131 + 17);

    for (const std::string& path :
         {std::string(), dir + "absent.mp4", dir, write("garbled.mp4", garbled),
          write("truncated.mp4", truncated), write("noise.mp4", noise), write("empty.mp4", {})}) {
        platform::LogCapture log;
        mSeen.clear();
        platform::MoviePlayer& player = Present(path);
        EXPECT_EQ(mSeen, (Seen{"failed", "finished"})) << path;
        EXPECT_FALSE(player.Loaded()) << path;
        EXPECT_FALSE(platform::RunLoop::Main().Ticking()) << path;
        EXPECT_TRUE(log.Contains("movie: cannot play it")) << path;
        Frame(); // nothing more, nothing drawn
        EXPECT_EQ(mSeen.size(), 2u) << path;
    }
}

// Two recordings cut together in MPEG-TS, the second with other channels: each picture has its
// frame, and each part's tone is heard where it was recorded (left, both, right).
TEST_F(MoviePlayerTest, SoundWhoseChannelsChangePartWayPlaysEachPartInItsChannels)
{
    const AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO, mono = AV_CHANNEL_LAYOUT_MONO,
                          surround = AV_CHANNEL_LAYOUT_5POINT1;
    struct Part {
        AVChannelLayout layout;
        uint64_t tone; // channels with the tone: left of stereo, mono's one, 5.1's front right
        bool left, right;
    };
    const Part left{stereo, 1, true, false}, both{mono, 1, true, true},
        right{surround, 2, false, true};
    struct Case {
        const char* name;
        AVCodecID codec;
        Part first, second;
    };
    for (const Case& c : {Case{"aac_stereo_mono", AV_CODEC_ID_AAC, left, both},
                          Case{"mp2_stereo_mono", AV_CODEC_ID_MP2, left, both},
                          Case{"ac3_stereo_51", AV_CODEC_ID_AC3, left, right},
                          Case{"ac3_51_stereo", AV_CODEC_ID_AC3, right, left}}) {
        SCOPED_TRACE(c.name);
        std::vector<testfilm::Film> films(2);
        for (int i = 0; i < 2; ++i) {
            const Part& part = i == 0 ? c.first : c.second;
            films[i].container = "mpegts";
            films[i].sound = testfilm::Sound{};
            films[i].sound->codec = c.codec;
            films[i].sound->layout = part.layout;
            films[i].sound->toneChannels = part.tone;
        }
        const std::string path = FilmPath(std::string(c.name) + ".ts");
        std::string error;
        ASSERT_TRUE(testfilm::WriteEndToEnd(path, films, &error)) << error;
        mSeen.clear();
        platform::MoviePlayer& player = Present(path);
        ASSERT_TRUE(player.HasSound());
        const std::vector<float> heard = PlayEachPicture(player, 20);
        for (int i = 0; i < 2; ++i) {
            const Part& part = i == 0 ? c.first : c.second;
            for (int ch = 0; ch < 2; ++ch) {
                const double rms = ChannelRms(heard, ch, i + 0.2, i + 0.8);
                if (ch == 0 ? part.left : part.right)
                    EXPECT_GT(rms, 0.1) << "part " << i << " channel " << ch;
                else
                    EXPECT_LT(rms, 0.01) << "part " << i << " channel " << ch;
            }
        }
    }
}

// A track said to be at 1 Hz (or a million) would make a frame of it gigabytes at the device's
// rate: it is left out, the log says why, and the pictures play. A frame of minutes at a sane
// rate is converted a piece at a time and heard whole.
TEST_F(MoviePlayerTest, ATrackAtAnAbsurdRateIsLeftOutAndALongFramePlaysWhole)
{
    struct Case {
        int rate;
        int packetSamples;
        bool heard;
    };
    for (const Case& c :
         {Case{1, 64, false}, Case{1000000, 1024, false}, Case{8000, 24000, true}}) {
        SCOPED_TRACE(c.rate);
        testfilm::Film film;
        film.pictures = 30;
        film.sound = testfilm::Sound{};
        film.sound->codec = AV_CODEC_ID_PCM_S16LE;
        film.sound->rate = c.rate;
        film.sound->layout = AV_CHANNEL_LAYOUT_MONO;
        film.sound->seconds = c.rate == 1 ? 1000 : 3;
        film.sound->packetSamples = c.packetSamples;
        const std::string path = FilmPath("rate" + std::to_string(c.rate) + ".mkv");
        std::string error;
        ASSERT_TRUE(testfilm::Write(path, film, &error)) << error;
        platform::LogCapture log;
        mSeen.clear();
        platform::MoviePlayer& player = Present(path);
        EXPECT_EQ(player.HasSound(), c.heard);
        const std::vector<float> heard = PlayEachPicture(player, 30);
        if (c.heard) {
            for (double at = 0; at < 2.9; at += 0.1)
                EXPECT_GT(ChannelRms(heard, 0, at, at + 0.1), 0.1) << "silent at " << at << " s";
        } else {
            EXPECT_TRUE(log.Contains("movie: plays without sound: " + path +
                                     ": the sound's rate of " + std::to_string(c.rate) +
                                     " Hz is out of range"))
                << log.Text();
            EXPECT_EQ(ChannelRms(heard, 0, 0, 3), 0.0);
        }
    }
}

// A track that starts 1.5 s after the first picture is first heard then, to within a picture,
// however the film's playing goes: the main thread stalled for a second (the device went on
// without new sound), or the device stalled for one (the pictures went on).
TEST_F(MoviePlayerTest, ALateTrackIsHeardAtItsTimeAndStaysWithThePicturesThroughAStall)
{
    testfilm::Film film;
    film.pictures = 30;
    film.sound = testfilm::Sound{};
    film.sound->start = 1.5;
    film.sound->toneChannels = 3;
    const std::string path = FilmPath("late.mkv");
    std::string error;
    ASSERT_TRUE(testfilm::Write(path, film, &error)) << error;
    enum Stall { None, MainThread, Device };
    for (Stall stall : {None, MainThread, Device}) {
        SCOPED_TRACE(stall);
        mSeen.clear();
        mAudio.SetCapture(true);
        platform::MoviePlayer& player = Present(path);
        ASSERT_TRUE(player.HasSound());
        for (int i = 0; i < 30; ++i) {
            if (stall != None && i >= 3 && i < 13) {
                mClock.Advance(0.1);
                if (stall == MainThread)
                    mAudio.Step(4410);
                else
                    platform::RunLoop::Main().FireClock();
                continue;
            }
            Frame(0.1);
        }
        EXPECT_EQ(player.PictureShown(), 29);
        const std::vector<float> heard = mAudio.TakeCaptured();
        // Where the device is at film time 1.5 s: it missed the stall's second.
        const double due = stall == Device ? 0.5 : 1.5;
        for (int ch = 0; ch < 2; ++ch) {
            EXPECT_NEAR(Onset(heard, ch), due, 0.1) << "channel " << ch;
            EXPECT_GT(ChannelRms(heard, ch, due + 0.1, due + 0.9), 0.1) << "channel " << ch;
        }
        mPlayer.reset();
    }
}

// A film's float sound may hold samples that are no number or infinite: each is silent, the
// tone around it and another sound playing with the film are heard as they are, and the loudest
// sample the log gives is the tone's.
TEST_F(MoviePlayerTest, ItsSamplesThatAreNoFiniteNumberAreSilentAndOtherSoundsGoOn)
{
    constexpr float kOther = 0.125f;
    struct Steady : platform::AudioSource {
        void MixInto(float* mix, uint32_t frames, const platform::AudioTimeStamp&) override
        {
            for (size_t i = 0; i < 2 * size_t(frames); ++i)
                mix[i] += kOther;
        }
    } other;
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<testfilm::Sound::Odd> odd = {
        {4500, std::nanf("")}, {9000, inf}, {13300, -inf}, {13301, std::nanf("")}};
    std::vector<float> heard[2]; // without the odd samples, then with them
    for (int run = 0; run < 2; ++run) {
        testfilm::Film film;
        film.sound = testfilm::Sound{};
        film.sound->codec = AV_CODEC_ID_PCM_F32LE;
        film.sound->toneChannels = 3;
        if (run == 1)
            film.sound->oddFrames = odd;
        const std::string path = FilmPath("odd" + std::to_string(run) + ".mkv");
        std::string error;
        ASSERT_TRUE(testfilm::Write(path, film, &error)) << error;
        platform::LogCapture log;
        mSeen.clear();
        mAudio.Attach(&other);
        platform::MoviePlayer& player = Present(path);
        ASSERT_TRUE(player.HasSound());
        heard[run] = PlayEachPicture(player, 10);
        mAudio.Detach(&other);
        EXPECT_TRUE(log.Contains("(peak 0.50)")) << log.Text();
    }
    ASSERT_EQ(heard[1].size(), heard[0].size());
    size_t silent = 0;
    for (size_t i = 0; i < heard[1].size(); ++i) {
        ASSERT_TRUE(std::isfinite(heard[1][i])) << "sample " << i;
        if (heard[1][i] != heard[0][i]) {
            EXPECT_EQ(heard[1][i], kOther) << "sample " << i;
            ++silent;
        }
    }
    EXPECT_EQ(silent, 2 * odd.size()); // both channels of each odd frame, nothing else
}

TEST(MovieLibrary, IsLoadedByTheNamesOfItsHeadersAndAMissingOneIsReported)
{
    const std::vector<std::string> names = platform::MovieLibraryNames();
    ASSERT_EQ(names.size(), 5u);
    for (const std::string& name : names)
        EXPECT_TRUE(name.rfind("lib", 0) == 0 && name.find(".so.") != std::string::npos) << name;
    platform::MovieLibrary table;
    std::string error;
    ASSERT_TRUE(platform::LoadMovieLibrary("", &table, &error)) << error;
    EXPECT_NE(table.avformat_open_input, nullptr);
    EXPECT_NE(table.swr_convert, nullptr);

    platform::MovieLibrary none;
    EXPECT_FALSE(
        platform::LoadMovieLibrary(::testing::TempDir() + "no_such_folder", &none, &error));
    EXPECT_NE(error.find("the movie libraries are missing"), std::string::npos) << error;
    EXPECT_NE(error.find(names.front()), std::string::npos) << error;
    EXPECT_EQ(none.avformat_open_input, nullptr);
}

TEST(MovieDecoder, ReadsTheCreditsMoviesPicturesAndTheirTimes)
{
    platform::MovieDecoder decoder;
    std::string error;
    ASSERT_TRUE(decoder.Open(kMovie, &error)) << error;
    EXPECT_EQ(decoder.Width(), 480);
    EXPECT_EQ(decoder.Height(), 320);
    int pictures = 1;
    for (;;) {
        // Each picture is due a thirtieth of a second after the one before.
        ASSERT_NEAR(double(decoder.NextFrameTime()), pictures * 1e9 / 30, 1e6);
        if (!decoder.Advance())
            break;
        ASSERT_EQ(decoder.FrameIndex(), pictures);
        ++pictures;
    }
    EXPECT_EQ(pictures, kPictures);
    EXPECT_TRUE(decoder.AtLastFrame());
    EXPECT_NEAR(double(decoder.NextFrameTime()), 4e9, 1e6);
    EXPECT_EQ(decoder.Rgba().size(), size_t(480) * 320 * 4);
}

// Picture times near 2^63 ns, the last past it: each picture follows the one before at the
// stream's pace, and no arithmetic on the times overflows (a sanitized build would stop).
TEST(MovieDecoder, PictureTimesAtTheEndOfTheRangeFollowAtTheStreamsPace)
{
    const int64_t last = INT64_MAX / 1000000 - 150; // milliseconds
    testfilm::Film film;
    film.pictures = 5;
    film.pictureMillis = {0, 100, last, last + 100, last + 200};
    const std::string path = FilmPath("far.mkv");
    std::string error;
    ASSERT_TRUE(testfilm::Write(path, film, &error)) << error;
    platform::MovieDecoder decoder;
    ASSERT_TRUE(decoder.Open(path, &error)) << error;
    int pictures = 1;
    do {
        ASSERT_NEAR(double(decoder.NextFrameTime()), pictures * 1e8, 1e6) << pictures;
        ++pictures;
    } while (decoder.Advance());
    EXPECT_EQ(pictures, 6);
}

} // namespace
