// The log's formatting, level filter and capture.
#include "platform/Log.h"

#include <cstdio>
#include <mutex>

namespace platform {
namespace {

// Formats messages and sends them to a standard stream or, while a capture exists, to a list in
// memory. Log and LogV apply the level filter and add a prefix; Print and PrintV skip both, and
// the two routes meet in Emit. This mutex guards the level and the capture list, and is held
// during output so that messages do not interleave.
std::mutex gLogMutex;
LogLevel gLevel = LogLevel::Info;
std::vector<LogCapture::Line>* gCapture = nullptr;

std::string FormatV(const char* format, va_list args)
{
    va_list copy;
    // The measuring pass uses up its argument list, so it gets a copy and the original is left for
    // the writing pass.
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // Covers a formatting error (negative) as well as empty output.
    if (n <= 0)
        return std::string();
    // One extra byte for the terminator vsnprintf writes, trimmed afterwards: "%d" with 42
    // measures 2, uses 3 and returns 2 characters.
    std::string out(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), format, args);
    out.resize(static_cast<size_t>(n));
    return out;
}

void Emit(LogStream stream, const std::string& text)
{
    std::lock_guard<std::mutex> lock(gLogMutex);
    if (gCapture != nullptr) {
        gCapture->push_back({stream, text});
        return;
    }
    std::FILE* f = stream == LogStream::Out ? stdout : stderr;
    std::fwrite(text.data(), 1, text.size(), f);
    std::fflush(f);
}

const char* LevelName(LogLevel level)
{
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

} // namespace

void SetLogLevel(LogLevel level)
{
    std::lock_guard<std::mutex> lock(gLogMutex);
    gLevel = level;
}

LogLevel GetLogLevel()
{
    std::lock_guard<std::mutex> lock(gLogMutex);
    return gLevel;
}

void LogV(LogLevel level, const char* format, va_list args)
{
    // GetLogLevel releases the mutex before returning, which matters because Emit locks it again
    // and it is not recursive.
    if (static_cast<int>(level) < static_cast<int>(GetLogLevel()))
        return;
    std::string text = "turv: ";
    text += LevelName(level);
    text += ": ";
    text += FormatV(format, args);
    // Ends the message with a newline unless it has one: a warning "x" comes out as "turv:
    // warning: x" on its own line.
    if (text.empty() || text.back() != '\n')
        text += '\n';
    Emit(LogStream::Err, text);
}

void Log(LogLevel level, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    LogV(level, format, args);
    va_end(args);
}

void PrintV(LogStream stream, const char* format, va_list args)
{
    Emit(stream, FormatV(format, args));
}

void Print(LogStream stream, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    PrintV(stream, format, args);
    va_end(args);
}

LogCapture::LogCapture()
{
    std::lock_guard<std::mutex> lock(gLogMutex);
    // The list belongs to the global pointer, not to a member, since Emit must reach it; the
    // destructor frees it and so returns output to the streams.
    gCapture = new std::vector<Line>();
}

LogCapture::~LogCapture()
{
    std::lock_guard<std::mutex> lock(gLogMutex);
    delete gCapture;
    gCapture = nullptr;
}

std::vector<LogCapture::Line> LogCapture::Lines() const
{
    std::lock_guard<std::mutex> lock(gLogMutex);
    // Returns a copy made under the lock, so callers can walk it while other threads go on
    // logging.
    return gCapture ? *gCapture : std::vector<Line>();
}

std::string LogCapture::Text() const
{
    std::string all;
    // Lines does the locking, so Text and Contains must not hold the mutex when they call it.
    for (const Line& line : Lines())
        all += line.text;
    return all;
}

bool LogCapture::Contains(const std::string& fragment) const
{
    return Text().find(fragment) != std::string::npos;
}

void LogCapture::Clear()
{
    std::lock_guard<std::mutex> lock(gLogMutex);
    if (gCapture)
        gCapture->clear();
}

Status Status::Failf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // Only formatted, never logged: the text goes into the returned Status without prefix or added
    // newline.
    std::string message = FormatV(format, args);
    va_end(args);
    return Status(std::move(message));
}

} // namespace platform
