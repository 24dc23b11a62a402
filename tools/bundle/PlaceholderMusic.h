// The bundle's placeholder songs: one short looping tune per game song, each in its own key,
// tempo, scale and timbre so that a listener tells them apart.
#pragma once

#include <string>
#include <vector>

namespace Bundle {

// The song files the game reads, by name, in bundle order.
std::vector<std::string> PlaceholderSongFiles();

// The interleaved samples of song `file` at `rate` (mono), one whole loop; empty for an unknown
// name.
std::vector<float> PlaceholderSongSamples(const std::string& file, double rate);

// Writes "music/<file>" for every song into the bundle folder (with a trailing slash).
bool WritePlaceholderMusic(const std::string& bundle);

} // namespace Bundle
