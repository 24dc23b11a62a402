// The few Windows-style calls the framework and game are written against, on POSIX: a millisecond
// tick counter, debug output, file copy and a directory search with its find-data record.
#pragma once

#include <cstddef>
#include <cstdint>

// 100-ns ticks since 1601-01-01, split in two 32-bit halves as in the Windows record.
struct FILETIME {
    uint32_t dwLowDateTime;
    uint32_t dwHighDateTime;
};

// One directory entry as the directory search reports it (1084 bytes, Windows layout).
struct _WIN32_FIND_DATAA {
    uint32_t dwFileAttributes;
    FILETIME ftCreationTime; // status-change time
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    uint32_t nFileSizeHigh;
    uint32_t nFileSizeLow;
    uint32_t dwReserved0;
    uint32_t dwReserved1;
    char cFileName[1024];
    char cAlternateFileName[16];
};
static_assert(sizeof(_WIN32_FIND_DATAA) == 1084, "find-data record layout");
static_assert(offsetof(_WIN32_FIND_DATAA, cFileName) == 44, "find-data record layout");

// A debug line of the log, without its trailing line breaks; null or empty logs nothing.
void OutputDebugStringA(const char* text);

namespace Win32Emulation {

const uint32_t FILE_ATTRIBUTE_READONLY = 0x01;
const uint32_t FILE_ATTRIBUTE_HIDDEN = 0x02;
const uint32_t FILE_ATTRIBUTE_DIRECTORY = 0x10;
const uint32_t FILE_ATTRIBUTE_DEVICE = 0x40;
void* const INVALID_HANDLE_VALUE = reinterpret_cast<void*>(~uintptr_t(0));

// Origin of the tick counter in clock seconds, set by SetGenesis; until then (NaN) the origin of
// the clock in use (platform::ClockOriginNanos), so a scripted run's ticks carry no real time
// from before its clock was installed.
extern double gGenesis;

// Milliseconds since gGenesis, truncated; 0 if the clock is behind it, saturating at 2^32 - 1.
uint32_t GetTickCount();
void SetGenesis();

// Copies through a temporary file renamed over the target; the copy gets an ordinary
// non-executable mode. False if failIfExists and the target exists, or on any read or write error.
bool CopyFileA(const char* from, const char* to, bool failIfExists);

// Search of one directory with a shell wildcard on the names ("*.*" and "" mean every entry).
// FindFirstFileA returns INVALID_HANDLE_VALUE when nothing matches.
void* FindFirstFileA(const char* path, _WIN32_FIND_DATAA* data);
bool FindNextFileA(void* handle, _WIN32_FIND_DATAA* data);
bool FindClose(void* handle);

} // namespace Win32Emulation
