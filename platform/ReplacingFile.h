// A file written beside its target and renamed over it only when complete, so a crash, a full
// disk or a failed write never leaves the target half written: it holds the old contents or the
// new ones.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace platform {

class ReplacingFile {
public:
    // Opens a new temporary file beside `path` (ordinary mode 0644, subject to the umask).
    explicit ReplacingFile(const std::string& path);
    // Removes the temporary file unless Commit succeeded.
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Null when the temporary file could not be made; writers may use it directly.
    FILE* Stream() const { return mFile; }
    bool Write(const void* data, size_t size);
    // Flushes, syncs and closes the file, then renames it over the target.
    bool Commit();

private:
    std::string mPath;
    std::string mTemp;
    FILE* mFile = nullptr;
    bool mFailed = false;
    bool mCommitted = false;
};

// The whole file in one call.
bool WriteFileReplacing(const std::string& path, const void* data, size_t size);

} // namespace platform
