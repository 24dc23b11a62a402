// Windows-style tick counter, debug output, file copy and directory search on POSIX.
#include "framework/util/Win32Emulation.h"

#include "platform/ReplacingFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "framework/util/Common.h"
#include "platform/Clock.h"
#include "platform/Log.h"

// Maps the Windows-style calls onto POSIX and the platform layer: debug text goes to the log,
// ticks are clock time since an origin, and a copy is read from a descriptor and written through a
// ReplacingFile. A directory search lives in a heap-allocated SearchHandle that callers hold as a
// void pointer. FindFirstFileA creates it and fetches its first match through FindNextFileA, which
// carries on from the position of the directory stream. Each successful FindFirstFileA needs one
// FindClose to release the stream and the handle.
void OutputDebugStringA(const char* text)
{
    if (text == nullptr)
        return;
    std::string line(text);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    if (!line.empty())
        platform::Log(platform::LogLevel::Debug, "%s", line.c_str());
}

namespace Win32Emulation {

double gGenesis = std::numeric_limits<double>::quiet_NaN();

uint32_t GetTickCount()
{
    const double origin =
        std::isnan(gGenesis) ? double(platform::ClockOriginNanos()) / 1e9 : gGenesis;
    double d = (platform::ClockSeconds() - origin) * 1000.0;
    // The negated test also catches NaN, which would fail a plain d <= 0.
    if (!(d > 0))
        return 0;
    // Converting a double beyond the uint32_t range is undefined, so it is pinned before the cast.
    if (d >= 4294967296.0)
        return 0xFFFFFFFFu;
    return uint32_t(d);
}

void SetGenesis() { gGenesis = platform::ClockSeconds(); }

namespace {

const size_t kCopyBlock = 8192;

struct SearchHandle {
    DIR* dir;
    std::string pattern;
    std::string directory; // with its trailing '/'
};

SearchHandle* AsSearch(void* handle)
{
    // INVALID_HANDLE_VALUE is what a failed FindFirstFileA returns, so passing that result on to
    // FindNextFileA or FindClose just yields false.
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE)
        return nullptr;
    return static_cast<SearchHandle*>(handle);
}

FILETIME ToFileTime(time_t seconds)
{
    // The constant is the distance from 1601 to 1970 in 100-ns ticks, so Unix time 0 gives exactly
    // that value and each second adds 10,000,000.
    int64_t ticks = int64_t(seconds) * 10000000 + 116444736000000000LL;
    uint64_t bits = uint64_t(ticks);
    return FILETIME{uint32_t(bits), uint32_t(bits >> 32)};
}

} // namespace

bool CopyFileA(const char* from, const char* to, bool failIfExists)
{
    if (from == nullptr || to == nullptr)
        return false;
    struct stat st {};
    if (failIfExists && stat(to, &st) == 0)
        return false;
    // Opened before the output is created, so an unreadable source returns without starting a
    // replacement.
    int in = open(from, O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    platform::ReplacingFile out(to);
    bool ok = out.Stream() != nullptr;
    char block[kCopyBlock];
    while (ok) {
        ssize_t got = read(in, block, sizeof(block));
        // A signal can interrupt the read before any data arrives; that is a retry, not an error.
        if (got < 0 && errno == EINTR)
            continue;
        if (got == 0)
            break;
        // Writes just the bytes this read delivered; a negative count clears ok and ends the loop.
        ok = got > 0 && out.Write(block, size_t(got));
    }
    close(in);
    return ok && out.Commit();
}

void* FindFirstFileA(const char* path, _WIN32_FIND_DATAA* data)
{
    if (path == nullptr)
        return INVALID_HANDLE_VALUE;
    std::string directory = Kova::GetFileDir(path, true);
    std::string pattern = Kova::GetFileName(path, false);
    // On Windows "*.*" also matches names without a dot, while fnmatch would insist on one.
    if (pattern.empty() || pattern == "*.*")
        pattern.assign(1, '*'); // GCC 12 misreports = "*"
    DIR* dir = opendir(directory.c_str());
    if (dir == nullptr)
        return INVALID_HANDLE_VALUE;
    SearchHandle* search = new SearchHandle{dir, pattern, directory};
    // No match, or a null data pointer, ends here; the search is closed because the caller gets no
    // handle to close.
    if (!FindNextFileA(search, data)) {
        FindClose(search);
        // Set after FindClose, since closedir may change errno.
        errno = 2; // no such entry
        return INVALID_HANDLE_VALUE;
    }
    return search;
}

bool FindNextFileA(void* handle, _WIN32_FIND_DATAA* data)
{
    SearchHandle* search = AsSearch(handle);
    if (data == nullptr || search == nullptr)
        return false;
    while (dirent* entry = readdir(search->dir)) {
        // With no flags, '*' also matches a leading dot, so hidden names and the "." and ".."
        // entries are reported too.
        if (fnmatch(search->pattern.c_str(), entry->d_name, 0) != 0)
            continue;
        struct stat st {};
        // d_name is a bare name, so the directory is put in front; an entry that cannot be
        // examined, such as a dangling link, is skipped.
        if (stat((search->directory + entry->d_name).c_str(), &st) != 0)
            continue;
        memset(data, 0, sizeof(*data));
        data->ftCreationTime = ToFileTime(st.st_ctime);
        data->ftLastAccessTime = ToFileTime(st.st_atime);
        data->ftLastWriteTime = ToFileTime(st.st_mtime);
        uint64_t size = uint64_t(st.st_size);
        data->nFileSizeHigh = uint32_t(size >> 32);
        data->nFileSizeLow = uint32_t(size);
        uint32_t attributes = 0;
        if (S_ISDIR(st.st_mode))
            attributes |= FILE_ATTRIBUTE_DIRECTORY;
        if (S_ISBLK(st.st_mode) || S_ISCHR(st.st_mode))
            attributes |= FILE_ATTRIBUTE_DEVICE;
        // Read-only means that nobody has a write bit: mode 0444 gets the flag, 0644 does not.
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            attributes |= FILE_ATTRIBUTE_READONLY;
        if (entry->d_name[0] == '.')
            attributes |= FILE_ATTRIBUTE_HIDDEN;
        data->dwFileAttributes = attributes;
        // At most 1023 bytes are copied, so the last byte stays zero from the memset and a longer
        // name is cut but terminated.
        strncpy(data->cFileName, entry->d_name, sizeof(data->cFileName) - 1);
        return true;
    }
    return false;
}

bool FindClose(void* handle)
{
    SearchHandle* search = AsSearch(handle);
    if (search == nullptr)
        return false;
    closedir(search->dir);
    delete search;
    return true;
}

} // namespace Win32Emulation
