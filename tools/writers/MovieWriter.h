// Movie files the game's movie player reads: pictures drawn one by one, encoded with FFmpeg's
// libavcodec into an MP4 (H.264 where the library has an encoder for it, else MPEG-4 part 2),
// with a sound track beside them when one is given (AC-3 from the fixed-point encoder, whose
// integer arithmetic gives the same bytes on every processor).
// One thread, bit-exact flags and no dates or version tags, so the same pictures give the same
// bytes on every run.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Writers {

struct MovieFormat {
    int width = 480, height = 320; // even
    int framesPerSecond = 30;
    int frames = 0;
    // Each picture's time in 1/framesPerSecond, rising; empty: one picture after another. A
    // movie whose times jump is written for the tests of its reader.
    std::vector<int64_t> times;
};

// Interleaved samples in -1..1, `channels` to a sample frame.
struct MovieSoundTrack {
    int sampleRate = 44100;
    int channels = 2; // 1 or 2
    std::vector<float> samples;
};

// Fills one picture, 0xAARRGGBB pixels in native byte order (cairo's ARGB32), rows top first,
// `stride` bytes apart.
using DrawMoviePicture = std::function<void(int frame, uint8_t* pixels, int stride)>;

// Writes the movie through path + ".tmp" and a rename; false with a message on error. A sound
// track, when given, plays from the first picture on.
bool WriteMovie(const std::string& path, const MovieFormat& format, const DrawMoviePicture& draw,
                std::string* error, const MovieSoundTrack* sound = nullptr);

} // namespace Writers
