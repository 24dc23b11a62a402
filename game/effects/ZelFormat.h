// Bounded printf-style formatting that always terminates and reports what it stored.
#pragma once

#include <cstdarg>

// Returns the characters stored: the formatted length when it fits, else size - 1. A size below
// 1 stores nothing and returns 0; a formatting error stores the empty text.
int ZelVsnprintf(char* buffer, int size, const char* format, va_list args);
int ZelSnprintf(char* buffer, int size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// As ZelVsnprintf, then makes the text end in a newline (replacing the last character when
// there is no room); returns the count from before the newline was added.
int ZelVsnprintfEnsureNewLine(char* buffer, int size, const char* format, va_list args);
