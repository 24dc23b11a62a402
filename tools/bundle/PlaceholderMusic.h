// The bundle's songs: each written-out score played on our own instruments into one whole loop
// and written as an IMA4 CAF file with a packet table, so that the player trims its lead-in and
// padding at the loop seam.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Bundle {

constexpr double kSongRate = 22050;
// Silence before the loop that only the first play-through sounds (trimmed at every seam).
constexpr int32_t kSongLeadInFrames = 100;
// The highest peak a song is mixed to, and the loudness (RMS) it is held to where its peak allows.
constexpr float kSongPeak = 0.7f;
constexpr double kSongLoudness = 0.12;

// The song files the game reads, by name, in bundle order.
std::vector<std::string> PlaceholderSongFiles();

// The mono samples of song `file` at kSongRate, one whole loop; empty for an unknown name.
std::vector<float> PlaceholderSongSamples(const std::string& file);

// Writes "music/<file>" for song `file` into the bundle folder (with a trailing slash); false for
// an unknown name or a failed write.
bool WritePlaceholderSong(const std::string& bundle, const std::string& file);

// Writes "music/<file>" for every song into the bundle folder (with a trailing slash).
bool WritePlaceholderMusic(const std::string& bundle);

} // namespace Bundle
