// Words the bundle's sounds say, spoken by espeak-ng into memory (its synchronous retrieval
// mode), each line in a process of its own (the speak_line program) from the voice data named
// explicitly, so that every build speaks the same samples whatever was spoken before.
#pragma once

#include <vector>

namespace Bundle {

struct SpokenLine {
    const char* text;
    const char* voice; // an espeak-ng voice name, with its variant after '+'
    int wordsPerMinute;
    int pitch; // 0..99, espeak-ng's base pitch
    int range; // 0..99, how far the pitch moves
};

// The line's samples, mono at `rate`; empty when espeak-ng cannot speak it.
std::vector<float> SpeakLine(const SpokenLine& line, double rate);

} // namespace Bundle
