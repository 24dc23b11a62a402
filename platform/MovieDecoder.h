// A movie file's pictures, one after another, read with FFmpeg's libraries: the file is opened
// and its first picture decoded up front, so a file that cannot be played is known before it is
// shown. Pictures are decoded in order and turned into RGBA only when asked for, so a player
// that skips one pays for its decoding alone. Single-threaded: the same file gives the same
// pictures on every run.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class MovieDecoder {
public:
    MovieDecoder();
    ~MovieDecoder();
    MovieDecoder(const MovieDecoder&) = delete;
    MovieDecoder& operator=(const MovieDecoder&) = delete;

    // Opens the file and decodes its first picture; false with a message when there is no file,
    // no video in it, or no picture can be decoded.
    bool Open(const std::string& path, std::string* error);

    int Width() const;
    int Height() const;

    // The first picture's time on the file's own clock, in nanoseconds, where the other streams'
    // times are measured; none when it has none that fits.
    std::optional<int64_t> FirstPictureTime() const;
    // How long a picture lasts at the stream's rate.
    int64_t FrameLength() const;

    // When the picture after the current one is due, nanoseconds from the first picture; at the
    // last picture, when that one ends.
    int64_t NextFrameTime() const;
    bool AtLastFrame() const;
    // Index of the current picture, 0 for the first.
    int FrameIndex() const;

    // Moves to the next picture; false at the last one (it stays current).
    bool Advance();

    // The current picture as RGBA rows, top row first, Width() x Height() x 4 bytes.
    const std::vector<uint8_t>& Rgba();

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

} // namespace platform
