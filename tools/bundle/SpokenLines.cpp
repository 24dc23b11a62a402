// espeak-ng in retrieval mode: the callback collects the samples, nothing goes to a sound device.
#include "tools/bundle/SpokenLines.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#include <sys/wait.h>
#include <unistd.h>

#ifndef KOVA_ESPEAK_DATA_PARENT
#define KOVA_ESPEAK_DATA_PARENT nullptr
#endif

namespace Bundle {
namespace {

std::mutex gSpeechLock; // one child speaking at a time

int Collect(short* samples, int count, espeak_EVENT* events)
{
    if (samples && count > 0 && events && events->user_data) {
        auto* out = static_cast<std::vector<float>*>(events->user_data);
        for (int i = 0; i < count; ++i)
            out->push_back(float(samples[i]) / 32768.0f);
    }
    return 0; // go on
}

// A minute of speech at the synthesiser's rate: more is a fault, not a line.
constexpr int32_t kMaxLineSamples = 60 * 48000;

bool ReadAll(int fd, void* data, size_t size)
{
    char* p = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t n = read(fd, p, size);
        if (n <= 0)
            return false;
        p += n;
        size -= size_t(n);
    }
    return true;
}

std::vector<float> Resample(const std::vector<float>& in, double from, double to)
{
    if (from == to || in.empty())
        return in;
    const size_t n = size_t(double(in.size()) * to / from);
    std::vector<float> out(n);
    for (size_t i = 0; i < n; ++i) {
        const double x = double(i) * from / to;
        const size_t k = size_t(x);
        const double f = x - double(k);
        const float a = in[std::min(k, in.size() - 1)], b = in[std::min(k + 1, in.size() - 1)];
        out[i] = float(a + (b - a) * f);
    }
    return out;
}

} // namespace

std::vector<float> SpeakLine(const SpokenLine& line, double rate)
{
    std::lock_guard<std::mutex> hold(gSpeechLock);
    // Each line is spoken by a child process of its own: the synthesiser carries state from one
    // line to the next (its pitch flutter runs on) and cannot be started twice in a process, so
    // a line spoken after others would differ from the same line spoken first. The data folder's
    // parent was found at configure time, never taken from the building machine's environment.
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        const int speechRate = espeak_Initialize(
            AUDIO_OUTPUT_SYNCHRONOUS, 500, KOVA_ESPEAK_DATA_PARENT, espeakINITIALIZE_DONT_EXIT);
        std::vector<float> samples;
        if (speechRate > 0) {
            espeak_SetSynthCallback(&Collect);
            if (espeak_SetVoiceByName(line.voice) == EE_OK) {
                espeak_SetParameter(espeakRATE, line.wordsPerMinute, 0);
                espeak_SetParameter(espeakPITCH, line.pitch, 0);
                espeak_SetParameter(espeakRANGE, line.range, 0);
                espeak_SetParameter(espeakVOLUME, 100, 0);
                if (espeak_Synth(line.text, std::strlen(line.text) + 1, 0, POS_CHARACTER, 0,
                                 espeakCHARS_UTF8, nullptr, &samples) == EE_OK)
                    espeak_Synchronize();
            }
        }
        const int32_t header[2] = {speechRate, int32_t(samples.size())};
        bool ok = write(fds[1], header, sizeof header) == ssize_t(sizeof header);
        const char* p = reinterpret_cast<const char*>(samples.data());
        for (size_t left = samples.size() * sizeof(float); ok && left > 0;) {
            const ssize_t n = write(fds[1], p, left);
            ok = n > 0;
            p += ok ? n : 0;
            left -= ok ? size_t(n) : 0;
        }
        _exit(ok ? 0 : 1);
    }
    close(fds[1]);
    std::vector<float> samples;
    int32_t header[2] = {0, 0};
    bool ok = child > 0 && ReadAll(fds[0], header, sizeof header) && header[0] > 0 &&
              header[1] >= 0 && header[1] < kMaxLineSamples;
    if (ok) {
        samples.resize(size_t(header[1]));
        ok = ReadAll(fds[0], samples.data(), samples.size() * sizeof(float));
    }
    close(fds[0]);
    int status = 0;
    if (child > 0)
        waitpid(child, &status, 0);
    if (!ok || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    return Resample(samples, double(header[0]), rate);
}

} // namespace Bundle
