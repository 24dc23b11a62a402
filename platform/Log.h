// The one log of the project's own messages, and the one error form of its fallible calls.
// Project messages get a level and a "turv: " prefix on standard error; texts whose exact form
// callers and users rely on (the framework's printed diagnostics) go through Print unchanged to
// the stream they name. Tests capture both with LogCapture; a headless run can quiet Info.
#pragma once

#include <cstdarg>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };
enum class LogStream { Out, Err };

// Project messages below this level are dropped (default Info).
void SetLogLevel(LogLevel level);
LogLevel GetLogLevel();

void Log(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));
void LogV(LogLevel level, const char* format, va_list args);

// Writes the formatted text exactly as given to standard output or standard error.
void Print(LogStream stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
void PrintV(LogStream stream, const char* format, va_list args);

// While one lives, every line goes to it instead of the streams (one capture at a time).
class LogCapture {
public:
    struct Line {
        LogStream stream;
        std::string text; // as it would have been written, prefix and newline included
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> Lines() const;
    std::string Text() const; // every line joined
    bool Contains(const std::string& fragment) const;
    void Clear();
};

// The error form of the project's own fallible calls: success, or a message saying what failed
// and why (naming the file where there is one).
class Status {
public:
    Status() = default; // success
    static Status Ok() { return Status(); }
    static Status Fail(std::string message) { return Status(std::move(message)); }
    static Status Failf(const char* format, ...) __attribute__((format(printf, 1, 2)));

    bool ok() const { return !mFailed; }
    explicit operator bool() const { return ok(); }
    const std::string& message() const { return mMessage; }

private:
    explicit Status(std::string message)
        : mFailed(true)
        , mMessage(std::move(message))
    {
    }
    bool mFailed = false;
    std::string mMessage;
};

} // namespace platform
