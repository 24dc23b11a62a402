// Songs for the music player's tests and a player driven the way the framework drives it: one
// Update per 1/100 s of audio rendered on a memory device, the queue's thread caught up as it goes.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <string>
#include <unistd.h>
#include <vector>

#include "framework/sound/CoreAudioMusicInterface.h"
#include "platform/audio/MemoryAudioDevice.h"
#include "tools/writers/FileOutput.h"
#include "tools/writers/SoundWriter.h"

namespace musictest {

constexpr double kRate = 44100;
constexpr uint32_t kFramesPerUpdate = 441;
constexpr float kLeadIn = 0.9f;   // priming frames' level: audible only if not trimmed
constexpr float kPadding = -0.9f; // remainder frames' level
constexpr int32_t kPriming = 37;  // not a multiple of anything the queue buffers hold
constexpr int32_t kRemainder = 53;

// A tone that changes over the whole loop: amplitude-modulated once per `frames`, with a whole
// number of carrier periods, so that a seam without gap is smooth and any lost or repeated frame
// shows as a mismatch.
inline std::vector<float> LoopBody(double frequency, size_t frames, float amplitude)
{
    std::vector<float> out(frames);
    for (size_t i = 0; i < frames; ++i) {
        const double t = double(i);
        out[i] = float(amplitude * std::sin(2 * std::numbers::pi * frequency * t / kRate) *
                       (0.6 + 0.4 * std::cos(2 * std::numbers::pi * t / double(frames))));
    }
    return out;
}

// 16-bit mono PCM at 44100 Hz: priming frames, the body, remainder frames; with a magic cookie
// unless told otherwise, so that the player takes the packet table's trims.
inline Writers::SoundFile PcmSong(const std::vector<float>& body, int32_t priming = kPriming,
                                  int32_t remainder = kRemainder, bool cookie = true)
{
    std::vector<float> samples(size_t(priming), kLeadIn);
    samples.insert(samples.end(), body.begin(), body.end());
    samples.insert(samples.end(), size_t(remainder), kPadding);
    Writers::SoundFile song = Writers::EncodeTrimmedSound(
        platform::StreamFormat::LinearPCM(kRate, 1, 16), samples, priming, int64_t(body.size()));
    if (cookie)
        song.magicCookie = {1, 2, 3, 4};
    return song;
}

// What 16-bit coding makes of a sample.
inline float Quantised(float v)
{
    return float(std::lrint(std::clamp(v, -1.0f, 32767.0f / 32768.0f) * 32768.0f)) / 32768.0f;
}

class MusicPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::AudioDevice::Install(&mDevice);
        mDevice.SetCapture(true);
        mDir = std::filesystem::temp_directory_path() /
               ("kova-music-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(mDir);
        mMusic = std::make_unique<Kova::CoreAudioMusicInterface>();
    }
    void TearDown() override
    {
        mMusic.reset();
        platform::AudioDevice::Install(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(mDir, ignored);
    }

    std::string Write(const std::string& name, const Writers::SoundFile& song)
    {
        const std::string path = (mDir / name).string();
        EXPECT_TRUE(Writers::WriteCafFile(path, song));
        return path;
    }
    bool Load(int id, const Writers::SoundFile& song)
    {
        return mMusic->LoadMusic(id, Write("song" + std::to_string(id) + ".caf", song));
    }
    void Render(uint32_t frames)
    {
        for (uint32_t done = 0; done < frames;) {
            const uint32_t n = std::min(frames - done, 147u);
            mDevice.Step(n, n);
            if (mMusic->mQueue)
                mMusic->mQueue->WaitForCallbacks();
            done += n;
        }
    }
    // `count` update steps, each followed by its 1/100 s of audio.
    void Steps(int count)
    {
        for (int i = 0; i < count; ++i) {
            mMusic->Update();
            Render(kFramesPerUpdate);
        }
    }
    // The left channel of everything rendered since the last call.
    std::vector<float> Take() { return Left(mDevice.TakeCaptured()); }
    static std::vector<float> Left(const std::vector<float>& stereo)
    {
        std::vector<float> left(stereo.size() / 2);
        for (size_t i = 0; i < left.size(); ++i)
            left[i] = stereo[2 * i];
        return left;
    }
    float QueueVolume()
    {
        float v = -1;
        if (mMusic->mQueue)
            mMusic->mQueue->GetParameter(platform::AudioQueueParameter::Volume, &v);
        return v;
    }
    // Lets the queue's thread deliver what it owes (the listener's stop report among it).
    void CatchUp()
    {
        if (mMusic->mQueue)
            mMusic->mQueue->WaitForCallbacks();
    }

    platform::MemoryAudioDevice mDevice{kRate};
    std::filesystem::path mDir;
    std::unique_ptr<Kova::CoreAudioMusicInterface> mMusic;
};

} // namespace musictest
