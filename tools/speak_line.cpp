// Speaks one line with espeak-ng and writes its samples to standard output: the synthesis rate
// and the sample count (two native int32), then the samples as native floats. The generator runs
// it once a line, so each line starts from a fresh synthesiser whatever was spoken before.
// Usage: speak_line VOICE WORDS_PER_MINUTE PITCH RANGE TEXT
#include <espeak-ng/speak_lib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#ifndef KOVA_ESPEAK_DATA_PARENT
#define KOVA_ESPEAK_DATA_PARENT nullptr
#endif

namespace {

// A minute of speech at the synthesiser's rate: more is a fault, not a line.
constexpr size_t kMaxLineSamples = 60 * 48000;

int Collect(short* samples, int count, espeak_EVENT* events)
{
    if (samples && count > 0 && events && events->user_data) {
        auto* out = static_cast<std::vector<float>*>(events->user_data);
        if (out->size() + size_t(count) > kMaxLineSamples)
            return 1; // stop
        for (int i = 0; i < count; ++i)
            out->push_back(float(samples[i]) / 32768.0f);
    }
    return 0; // go on
}

bool Number(const char* text, int lo, int hi, int& out)
{
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < lo || v > hi)
        return false;
    out = int(v);
    return true;
}

} // namespace

// The synthesiser keeps its tables until the process ends; a leak report would fail the line.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

int main(int argc, char** argv)
{
    int wpm = 0, pitch = 0, range = 0;
    if (argc != 6 || !Number(argv[2], 80, 450, wpm) || !Number(argv[3], 0, 99, pitch) ||
        !Number(argv[4], 0, 99, range)) {
        std::fprintf(stderr, "usage: speak_line VOICE WORDS_PER_MINUTE PITCH RANGE TEXT\n");
        return 2;
    }
    // The data folder's parent was found at configure time, never taken from the environment.
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 500, KOVA_ESPEAK_DATA_PARENT,
                                       espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0 || espeak_SetVoiceByName(argv[1]) != EE_OK) {
        std::fprintf(stderr, "speak_line: espeak-ng cannot speak with voice %s\n", argv[1]);
        return 1;
    }
    std::vector<float> samples;
    espeak_SetSynthCallback(&Collect);
    espeak_SetParameter(espeakRATE, wpm, 0);
    espeak_SetParameter(espeakPITCH, pitch, 0);
    espeak_SetParameter(espeakRANGE, range, 0);
    espeak_SetParameter(espeakVOLUME, 100, 0);
    if (espeak_Synth(argv[5], std::strlen(argv[5]) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                     nullptr, &samples) != EE_OK)
        return 1;
    espeak_Synchronize();
    espeak_Terminate();
    const int32_t header[2] = {rate, int32_t(samples.size())};
    if (std::fwrite(header, sizeof header, 1, stdout) != 1 ||
        (!samples.empty() &&
         std::fwrite(samples.data(), sizeof(float), samples.size(), stdout) != samples.size()))
        return 1;
    return std::fflush(stdout) == 0 ? 0 : 1;
}
