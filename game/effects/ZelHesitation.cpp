// The hesitation capture, its brackets and the write-out of long captures.
#include "game/effects/ZelHesitation.h"

#include "framework/util/Win32Emulation.h"
#include "game/effects/ZelFormat.h"
#include "platform/Application.h"
#include "platform/Host.h"
#include "platform/ReplacingFile.h"

#include <cstdarg>
#include <cstdio>
#include <string>

HesitationBuffer gHesitation;

namespace {

constexpr const char* kTraceFile = "TraceHesition.txt";

// Appends one line; the caller holds the lock and has checked that a capture runs.
void AppendLineLocked(HesitationBuffer& h, const char* line)
{
    int room = HesitationBuffer::kTextSize - h.mLength;
    if (room <= 0)
        return;
    int now = h.NowMs();
    int delta = now - h.mLastTime;
    h.mLastTime = now;
    char* at = h.mText + h.mLength;
    int stored = delta < 2
                     ? ZelSnprintf(at, room, "%04d ----%*s%s", now, h.mIndent, " ", line)
                     : ZelSnprintf(at, room, "%04d %04d%*s%s", now, delta, h.mIndent, " ", line);
    h.mLength += stored;
}

void TraceV(const char* format, va_list args)
{
    if (!gHesitation.mCapturing.load(std::memory_order_relaxed))
        return;
    char line[256];
    ZelVsnprintfEnsureNewLine(line, sizeof line, format, args);
    std::lock_guard<std::mutex> lock(gHesitation.mLock);
    if (gHesitation.mCapturing.load(std::memory_order_relaxed))
        AppendLineLocked(gHesitation, line);
}

void Trace(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Trace(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    TraceV(format, args);
    va_end(args);
}

// Appends the capture to the trace file through a temporary copy renamed over it, so an
// interrupted write never leaves a half file behind. The old contents are copied a chunk at a
// time: the file only grows, and its size must not become the memory a capture costs.
void WriteCapture(const char* text, int elapsedMs)
{
    platform::ReplacingFile file(kTraceFile);
    if (file.Stream() == nullptr) {
        OutputDebugStringA("Failed to open hesitation file\n");
        return;
    }
    if (FILE* old = std::fopen(kTraceFile, "rb")) {
        char chunk[4096];
        size_t n;
        bool copied = true;
        while (copied && (n = std::fread(chunk, 1, sizeof chunk, old)) > 0)
            copied = file.Write(chunk, n);
        copied = copied && !std::ferror(old);
        std::fclose(old);
        if (!copied) {
            // Committing now would drop the part of the old file not yet copied.
            OutputDebugStringA("Failed to copy the hesitation file\n");
            return;
        }
    }
    if (!file.Write(text, std::char_traits<char>::length(text)))
        OutputDebugStringA("Failed to write to hesitation file\n");
    std::fprintf(file.Stream(), "captured %d ms hesitation\n\n", elapsedMs);
    file.Commit(); // on failure the capture is lost; the old file stays as it was
}

} // namespace

int HesitationBuffer::NowMs() { return static_cast<int>(mTimer.GetDuration() * 1000.0); }

void ZelHesitationStartBuffer()
{
    {
        std::lock_guard<std::mutex> lock(gHesitation.mLock);
        gHesitation.mTimer.Start();
        gHesitation.mLastTime = 0;
        gHesitation.mLength = 0;
        gHesitation.mIndent = 1;
        gHesitation.mText[0] = '\0';
        gHesitation.mCapturing = true;
    }
    Trace("****** start *****");
}

void ZelHesitationTrace(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    TraceV(format, args);
    va_end(args);
}

void ZelHesitationEndBuffer()
{
    std::lock_guard<std::mutex> lock(gHesitation.mLock);
    if (!gHesitation.mCapturing)
        return;
    gHesitation.mCapturing = false;
    int elapsed = gHesitation.NowMs();
    // Simulated frames stand still while the main thread waits for loading, so how far their clock
    // moved during the capture says nothing of the work: such a run always writes its capture.
    const platform::Host* host = platform::CurrentHost();
    if (elapsed <= HesitationBuffer::kLongHesitationMs && !(host && host->FramesSimulated()))
        return;
    WriteCapture(gHesitation.mText, elapsed);
}

ZelHesitationBracket::ZelHesitationBracket(const char* format, ...)
    : mName{}
    , mStartTime(-1)
{
    if (!gHesitation.mCapturing)
        return;
    va_list args;
    va_start(args, format);
    ZelVsnprintf(mName, sizeof mName, format, args);
    va_end(args);
    Trace("Enter %s", mName);
    std::lock_guard<std::mutex> lock(gHesitation.mLock);
    gHesitation.mIndent += 2;
    mStartTime = gHesitation.NowMs();
}

ZelHesitationBracket::~ZelHesitationBracket() { EndBracket(); }

void ZelHesitationBracket::EndBracket()
{
    if (!gHesitation.mCapturing || mStartTime == -1)
        return;
    int elapsed;
    {
        std::lock_guard<std::mutex> lock(gHesitation.mLock);
        gHesitation.mIndent -= 2;
        elapsed = gHesitation.NowMs() - mStartTime;
    }
    Trace("Exit %s (%d ms)", mName, elapsed);
    mStartTime = -1;
}
