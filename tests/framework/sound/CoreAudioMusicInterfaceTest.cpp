// The music player through the memory device: fades at their rates, sequential cross-fades,
// seamless loops, songs that end, volume, pause, switching on and off, and loading songs on
// another thread while one plays.
#include "framework/sound/CoreAudioMusicInterface.h"
#include "tests/framework/sound/MusicFixture.h"
#include "tests/support/AudioMeasure.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace musictest;

constexpr size_t kLongLoop = 88200;  // 2 s: more than the 1.5 s the primed buffers hold
constexpr size_t kShortLoop = 26400; // 0.6 s: held whole by the primed buffers

// What a song started at full gain sounds like: the first play-through with its lead-in, then
// the body again and again (or silence once a song that does not loop has ended).
std::vector<float> Expected(const std::vector<float>& body, size_t frames, bool loop)
{
    std::vector<float> out(frames, 0.0f);
    for (size_t n = 0; n < frames; ++n) {
        if (n < size_t(kPriming))
            out[n] = Quantised(kLeadIn);
        else if (loop || n - kPriming < body.size())
            out[n] = Quantised(body[(n - kPriming) % body.size()]);
    }
    return out;
}

double MaxError(const std::vector<float>& a, const std::vector<float>& b)
{
    double worst = a.size() == b.size() ? 0 : 1e9;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        worst = std::max(worst, std::abs(double(a[i]) - b[i]));
    return worst;
}

double MaxStep(const std::vector<float>& v, size_t from)
{
    double worst = 0;
    for (size_t i = from + 1; i < v.size(); ++i)
        worst = std::max(worst, std::abs(double(v[i]) - v[i - 1]));
    return worst;
}

double Frequency(const std::vector<float>& left)
{
    std::vector<float> stereo(2 * left.size());
    for (size_t i = 0; i < left.size(); ++i)
        stereo[2 * i] = left[i];
    return platform::test::Frequency(stereo, 0, kRate);
}

class MusicPlayer : public MusicPlayerTest {
protected:
    // Switched on at full volume with song 1 (441 Hz) and song 2 (882 Hz) loaded.
    void TwoSongs()
    {
        mMusic->SetVolume(1.0f);
        mMusic->Enable(true);
        ASSERT_TRUE(Load(1, PcmSong(LoopBody(441, kLongLoop, 0.5f))));
        ASSERT_TRUE(Load(2, PcmSong(LoopBody(882, kLongLoop, 0.5f))));
    }
    // Starts `id` at full gain at once: a fade-in of 0 reaches the volume at the first update.
    void StartAtFullGain(int id, bool loop = true)
    {
        mMusic->PlayMusic(id, 0, 0.5f, 0.0f, loop);
        mMusic->Update();
        ASSERT_FLOAT_EQ(QueueVolume(), 1.0f);
    }
};

TEST_F(MusicPlayer, CrossFadeRunsAtTheFadeRatesAndStartsTheNextSongAfterTheStop)
{
    TwoSongs();
    mMusic->PlayMusic(1); // 0.5 s out, 0.1 s in
    EXPECT_TRUE(mMusic->IsPlaying(1));
    EXPECT_FLOAT_EQ(QueueVolume(), 0.0f);
    int updates = 0;
    while (mMusic->mGainStep != 0 && updates < 100) {
        Steps(1);
        ++updates;
        if (updates < 10) {
            EXPECT_NEAR(QueueVolume(), 0.1 * updates, 1e-6) << "update " << updates;
        }
    }
    EXPECT_GE(updates, 10);
    EXPECT_LE(updates, 11);
    EXPECT_FLOAT_EQ(QueueVolume(), 1.0f);
    Take();
    Steps(20);
    EXPECT_NEAR(Frequency(Take()), 441, 2);

    mMusic->PlayMusic(2);
    EXPECT_TRUE(mMusic->IsPlaying(1)) << "the playing song fades out first";
    updates = 0;
    while (mMusic->IsPlaying(1) && updates < 100) {
        const float before = QueueVolume();
        Steps(1);
        ++updates;
        if (mMusic->IsPlaying(1)) {
            EXPECT_NEAR(before - QueueVolume(), 1.0 / 50, 1e-6) << "update " << updates;
        }
    }
    EXPECT_GE(updates, 50);
    EXPECT_LE(updates, 51);
    EXPECT_FALSE(mMusic->IsPlaying(2));
    EXPECT_EQ(mMusic->mIsRunning.load(), 0u) << "the queue has reported its stop";
    Steps(1);
    EXPECT_TRUE(mMusic->IsPlaying(2));
    EXPECT_FLOAT_EQ(QueueVolume(), 0.0f) << "from silence";
    Steps(1);
    EXPECT_NEAR(QueueVolume(), 0.1, 1e-6);
    Steps(30);
    Take();
    Steps(20);
    EXPECT_NEAR(Frequency(Take()), 882, 3);
}

TEST_F(MusicPlayer, SongsLoopWithoutGapAndEndWhenTheyDoNotLoop)
{
    struct Case {
        const char* name;
        size_t frames;
        bool loop;
    };
    const Case cases[] = {
        {"long, looping", kLongLoop, true},
        {"long, once", kLongLoop, false},
        // The primed buffers hold these whole: they still loop and end.
        {"short, looping", kShortLoop, true},
        {"short, once", kShortLoop, false},
    };
    mMusic->SetVolume(1.0f);
    mMusic->Enable(true);
    int id = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<float> body = LoopBody(441, c.frames, 0.6f);
        ASSERT_TRUE(Load(++id, PcmSong(body)));
        StartAtFullGain(id, c.loop);
        Take();
        const size_t frames = kPriming + c.frames * 5 / 2;
        Render(uint32_t(frames));
        CatchUp();
        const std::vector<float> out = Take();
        // Frame for frame: no frame lost, repeated or left untrimmed at any seam.
        EXPECT_LT(MaxError(out, Expected(body, frames, c.loop)), 1e-4);
        // And no click: the steepest step is the tone's own.
        EXPECT_LT(MaxStep(out, kPriming), MaxStep(body, 0) + 1e-3);
        EXPECT_EQ(mMusic->IsPlaying(id), c.loop);
        if (c.loop) {
            mMusic->StopMusic(0.0f);
            CatchUp();
            continue;
        }
        EXPECT_EQ(mMusic->mIsRunning.load(), 0u);
        // Played again: from the primed copy, and on past the primed packets.
        StartAtFullGain(id, false);
        Take();
        Render(uint32_t(kPriming + c.frames + 1000));
        CatchUp();
        EXPECT_LT(MaxError(Take(), Expected(body, kPriming + c.frames + 1000, false)), 1e-4);
        EXPECT_FALSE(mMusic->IsPlaying(id));
    }
}

TEST_F(MusicPlayer, VolumeAppliesAtOnceAndAFadeInDoesNotOverrideIt)
{
    TwoSongs();
    StartAtFullGain(1);
    Render(4410);
    const double full = platform::test::Rms(mDevice.TakeCaptured(), 0);
    mMusic->SetVolume(0.25f);
    EXPECT_FLOAT_EQ(QueueVolume(), 0.25f);
    Render(4410);
    EXPECT_NEAR(platform::test::Rms(mDevice.TakeCaptured(), 0) / full, 0.25, 0.03);

    // During a fade-in the new volume holds; muting mid-fade stays silent.
    for (float volume : {0.2f, 0.0f}) {
        SCOPED_TRACE(volume);
        mMusic->SetVolume(1.0f);
        mMusic->StopMusic(0.0f);
        CatchUp();
        mMusic->PlayMusic(2);
        Steps(3);
        EXPECT_NEAR(QueueVolume(), 0.3, 1e-6);
        mMusic->SetVolume(volume);
        EXPECT_FLOAT_EQ(QueueVolume(), volume);
        Steps(20);
        EXPECT_FLOAT_EQ(QueueVolume(), volume);
        EXPECT_TRUE(mMusic->IsPlaying(2));
    }
}

TEST_F(MusicPlayer, AskingForTheSongThatFadesOutBringsItBack)
{
    TwoSongs();
    StartAtFullGain(1);
    mMusic->StopMusic(5.0f);
    Steps(100);
    EXPECT_NEAR(QueueVolume(), 0.8, 1e-4);
    mMusic->PlayMusic(1);
    Steps(30);
    EXPECT_FLOAT_EQ(QueueVolume(), 1.0f);
    EXPECT_EQ(mMusic->mGainStep, 0.0);
    Steps(600);
    EXPECT_TRUE(mMusic->IsPlaying(1));
    EXPECT_FLOAT_EQ(QueueVolume(), 1.0f);

    // Mid cross-fade the same holds, and the song that was to follow is dropped.
    mMusic->PlayMusic(2);
    Steps(10);
    mMusic->PlayMusic(1);
    EXPECT_EQ(mMusic->mPendingStream, nullptr);
    Steps(100);
    EXPECT_TRUE(mMusic->IsPlaying(1));
    EXPECT_FLOAT_EQ(QueueVolume(), 1.0f);
}

TEST_F(MusicPlayer, StopsAndImmediateChanges)
{
    TwoSongs();
    // A stop during a cross-fade leaves the next song to follow the stop.
    StartAtFullGain(1);
    mMusic->PlayMusic(2);
    Steps(5);
    mMusic->StopMusic(0.0f);
    EXPECT_FALSE(mMusic->IsPlaying(1));
    EXPECT_EQ(mMusic->mRequestedId, -1);
    CatchUp();
    Steps(1);
    EXPECT_TRUE(mMusic->IsPlaying(2));

    // No fade-out time: the change waits only for the queue's stop report.
    Steps(20);
    mMusic->PlayMusic(1, 0.0f, 0.1f);
    EXPECT_FALSE(mMusic->IsPlaying(2));
    CatchUp();
    Steps(1);
    EXPECT_TRUE(mMusic->IsPlaying(1));

    // An unknown song stops the one that plays and starts nothing.
    Steps(20);
    mMusic->PlayMusic(99, 0.0f, 0.1f);
    CatchUp();
    Steps(5);
    EXPECT_FALSE(mMusic->IsPlaying(1));
    EXPECT_FALSE(mMusic->IsPlaying(99));
    Take();
    Steps(5);
    EXPECT_EQ(platform::test::Rms(mDevice.TakeCaptured(), 0), 0.0);
}

TEST_F(MusicPlayer, PauseHoldsTheSongWhereItIs)
{
    mMusic->SetVolume(1.0f);
    mMusic->Enable(true);
    const std::vector<float> body = LoopBody(441, kLongLoop, 0.6f);
    ASSERT_TRUE(Load(1, PcmSong(body)));
    StartAtFullGain(1);
    Take();
    Render(30000);
    mMusic->PauseMusic();
    std::vector<float> out = Take();
    Render(5000);
    EXPECT_EQ(MaxStep(Take(), 0), 0.0) << "silent while paused";
    EXPECT_TRUE(mMusic->IsPlaying(1));
    mMusic->ResumeMusic();
    Render(70000);
    const std::vector<float> rest = Take();
    out.insert(out.end(), rest.begin(), rest.end());
    EXPECT_LT(MaxError(out, Expected(body, out.size(), true)), 1e-4);
}

TEST_F(MusicPlayer, SwitchingOffKeepsTheSongsAndSwitchingOnRestartsTheRequest)
{
    // Off: songs load, requests are only recorded.
    const std::vector<float> body = LoopBody(441, kLongLoop, 0.6f);
    mMusic->SetVolume(1.0f);
    ASSERT_TRUE(Load(1, PcmSong(body)));
    mMusic->PlayMusic(1, 0, 0.5f, 0.0f, true);
    EXPECT_FALSE(mMusic->IsPlaying(1));
    EXPECT_EQ(mMusic->mQueue, nullptr);
    EXPECT_EQ(mMusic->mFormat, platform::StreamFormat::LinearPCM(kRate, 1, 16));

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        mMusic->Enable(true);
        ASSERT_NE(mMusic->mQueue, nullptr);
        EXPECT_TRUE(mMusic->IsPlaying(1));
        mMusic->Update();
        Take();
        Render(20000);
        // From the beginning each time.
        EXPECT_LT(MaxError(Take(), Expected(body, 20000, true)), 1e-4);
        mMusic->Enable(false);
        EXPECT_EQ(mMusic->mQueue, nullptr);
        EXPECT_FALSE(mMusic->IsPlaying(1));
        EXPECT_EQ(mMusic->mStreams.size(), 1u);
        EXPECT_EQ(mMusic->mStreams[1]->mBuffers[0], nullptr);
    }

    // After a stop nothing restarts.
    mMusic->Enable(true);
    mMusic->StopMusic(0.0f);
    mMusic->Enable(false);
    mMusic->Enable(true);
    EXPECT_FALSE(mMusic->IsPlaying(1));

    // Switched on before any song has opened: the first song makes the queue.
    Kova::CoreAudioMusicInterface fresh;
    fresh.Enable(true);
    EXPECT_EQ(fresh.mQueue, nullptr);
    ASSERT_TRUE(fresh.LoadMusic(3, Write("fresh.caf", PcmSong(body))));
    EXPECT_NE(fresh.mQueue, nullptr);
    EXPECT_NE(fresh.mStreams[3]->mPrimedBuffers[0], nullptr);
}

TEST_F(MusicPlayer, UnloadingAndReloadingTheSongThatPlays)
{
    TwoSongs();
    StartAtFullGain(1);
    Steps(10);
    // A new file under a mapped id replaces the old one, which stops.
    ASSERT_TRUE(Load(1, PcmSong(LoopBody(882, kLongLoop, 0.5f))));
    EXPECT_FALSE(mMusic->IsPlaying(1));
    CatchUp();
    StartAtFullGain(1);
    Take();
    Steps(20);
    EXPECT_NEAR(Frequency(Take()), 882, 3);
    EXPECT_FALSE(mMusic->LoadMusic(1, (mDir / "missing.caf").string()));
    EXPECT_TRUE(mMusic->IsPlaying(1)) << "a failed load keeps what was there";

    mMusic->UnloadMusic(1);
    EXPECT_FALSE(mMusic->IsPlaying(1));
    EXPECT_EQ(mMusic->mStreams.count(1), 0u);
    Steps(10);
    mMusic->UnloadAllMusic();
    EXPECT_TRUE(mMusic->mStreams.empty());
    mMusic->PlayMusic(2);
    Steps(5);
    EXPECT_FALSE(mMusic->IsPlaying(2));
}

TEST_F(MusicPlayer, SongsLoadOnAnotherThreadWhileOnePlays)
{
    TwoSongs();
    mMusic->PlayMusic(1);
    const std::string path = Write("more.caf", PcmSong(LoopBody(441, kShortLoop, 0.5f)));
    std::thread loader([&] {
        for (int id = 20; id < 40; ++id)
            EXPECT_TRUE(mMusic->LoadMusic(id, path));
    });
    for (int i = 0; i < 200; ++i) {
        if (i % 25 == 0)
            mMusic->PlayMusic(1 + (i / 25) % 2, 0.05f, 0.05f);
        Steps(1);
    }
    loader.join();
    EXPECT_EQ(mMusic->mStreams.size(), 22u);
    for (auto& entry : mMusic->mStreams)
        EXPECT_NE(entry.second->mPrimedBuffers[0], nullptr) << entry.first;
    mMusic->PlayMusic(39, 0.0f, 0.0f);
    CatchUp();
    Steps(2);
    EXPECT_TRUE(mMusic->IsPlaying(39));
}

} // namespace
