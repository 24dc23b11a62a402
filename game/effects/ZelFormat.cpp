// Bounded formatting over the C library's vsnprintf.
#include "game/effects/ZelFormat.h"

#include <cstdio>

// Wraps vsnprintf so that truncation and errors come back as a usable length; the other functions
// build on ZelVsnprintf.
int ZelVsnprintf(char* buffer, int size, const char* format, va_list args)
{
    if (buffer == nullptr || size < 1)
        return 0;
    int n = std::vsnprintf(buffer, static_cast<size_t>(size), format, args);
    if (n < 0) {
        buffer[0] = '\0';
        return 0;
    }
    // vsnprintf reports the untruncated length: ten characters into size 8 give 10, but 7 are
    // stored.
    return n < size ? n : size - 1;
}

int ZelSnprintf(char* buffer, int size, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    int n = ZelVsnprintf(buffer, size, format, args);
    va_end(args);
    return n;
}

int ZelVsnprintfEnsureNewLine(char* buffer, int size, const char* format, va_list args)
{
    int n = ZelVsnprintf(buffer, size, format, args);
    if (buffer == nullptr || size < 2)
        return n; // no room for a newline and its terminator
    if (n > 0 && buffer[n - 1] == '\n')
        return n;
    if (n + 1 < size) {
        buffer[n] = '\n';
        buffer[n + 1] = '\0';
    } else {
        // Reached only when the buffer is full: "abc" in size 4 becomes "ab" and a newline.
        buffer[n - 1] = '\n';
    }
    return n;
}
