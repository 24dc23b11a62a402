// Small films for the movie player's tests, written with FFmpeg's own encoders and muxers:
// grey pictures that brighten one after another, and a sound track of a steady tone on the
// channels asked for, silence on the others.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testfilm {

constexpr double kToneHz = 440;
constexpr float kToneLevel = 0.5f;

struct Sound {
    AVCodecID codec = AV_CODEC_ID_MP2;
    int rate = 44100;
    AVChannelLayout layout = AV_CHANNEL_LAYOUT_STEREO;
    double start = 0; // seconds after the first picture
    double seconds = 1;
    uint64_t toneChannels = 1; // a bit for each channel, in the layout's order, that has the tone
    int packetSamples = 1024;  // for PCM, whose encoder takes any length
    // Frames where the tone's channels hold `value` in place of the tone, for float encoders,
    // which keep any value, NaN and infinity too.
    struct Odd {
        int64_t frame;
        float value;
    };
    std::vector<Odd> oddFrames;
};

struct Film {
    const char* container = "matroska";
    int width = 64, height = 48;
    int framesPerSecond = 10;
    int pictures = 10;
    // The pictures' times in milliseconds; empty: one picture after another.
    std::vector<int64_t> pictureMillis;
    std::optional<Sound> sound;
};

// Writes the film to `path`; false with the reason.
bool Write(const std::string& path, const Film& film, std::string* error);

// Writes each film in turn and puts their bytes end to end at `path`, as a stream cut together
// from two recordings is (meaningful for MPEG-TS, whose packets carry everything they need).
bool WriteEndToEnd(const std::string& path, const std::vector<Film>& films, std::string* error);

} // namespace testfilm
