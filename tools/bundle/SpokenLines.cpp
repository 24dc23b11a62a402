// Each line is spoken by the speak_line program, a process of its own: the synthesiser carries
// state from one line to the next (its pitch flutter runs on) and cannot be started twice in a
// process, so a line spoken after others would differ from the same line spoken first. The
// program is spawned, not forked from here: the generator paints on several threads, and a
// forked copy of a threaded process can wait for ever on a lock another thread held.
#include "tools/bundle/SpokenLines.h"

#include <algorithm>
#include <mutex>
#include <string>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#ifndef KOVA_SPEAK_LINE_PROGRAM
#error "KOVA_SPEAK_LINE_PROGRAM names the speak_line program"
#endif

extern char** environ;

namespace Bundle {
namespace {

std::mutex gSpeechLock; // one line spoken at a time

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
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return {};
    const std::string wpm = std::to_string(line.wordsPerMinute);
    const std::string pitch = std::to_string(line.pitch);
    const std::string range = std::to_string(line.range);
    const char* program = KOVA_SPEAK_LINE_PROGRAM;
    char* const argv[] = {const_cast<char*>(program),
                          const_cast<char*>(line.voice),
                          const_cast<char*>(wpm.c_str()),
                          const_cast<char*>(pitch.c_str()),
                          const_cast<char*>(range.c_str()),
                          const_cast<char*>(line.text),
                          nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    pid_t child = 0;
    const bool spawned = posix_spawn(&child, program, &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::vector<float> samples;
    int32_t header[2] = {0, 0};
    bool ok = spawned && ReadAll(fds[0], header, sizeof header) && header[0] > 0 &&
              header[1] >= 0 && header[1] < kMaxLineSamples;
    if (ok) {
        samples.resize(size_t(header[1]));
        ok = ReadAll(fds[0], samples.data(), samples.size() * sizeof(float));
    }
    close(fds[0]);
    int status = 0;
    if (spawned)
        waitpid(child, &status, 0);
    if (!ok || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    return Resample(samples, double(header[0]), rate);
}

} // namespace Bundle
