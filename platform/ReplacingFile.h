// A file written beside its target and renamed over it only when complete, so a crash, a full
// disk or a failed write never leaves the target half written: it holds the old contents or the
// new ones.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace platform {

// Whether the file being replaced stays as NAME.bak, for a reader to fall back to when the new
// one turns out damaged.
enum class KeepBackup { No, Yes };

class ReplacingFile {
public:
    // Opens a new temporary file beside `path` (ordinary mode 0644, subject to the umask).
    explicit ReplacingFile(const std::string& path, KeepBackup backup = KeepBackup::No);
    // Removes the temporary file unless Commit succeeded.
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Null when the temporary file could not be made; writers may use it directly.
    FILE* Stream() const { return mFile; }
    bool Write(const void* data, size_t size);
    // Flushes, syncs and closes the file, then renames it over the target and syncs the folder,
    // so that a power loss cannot undo the rename.
    bool Commit();

private:
    std::string mPath;
    std::string mTemp;
    FILE* mFile = nullptr;
    bool mFailed = false;
    bool mCommitted = false;
    KeepBackup mBackup;
};

// The whole file in one call.
bool WriteFileReplacing(const std::string& path, const void* data, size_t size,
                        KeepBackup backup = KeepBackup::No);

// The name of the previous copy a writer with KeepBackup::Yes leaves.
std::string BackupName(const std::string& path);

// Whether a file name is one of the temporary files this writer makes ("NAME.XXXXXX" beside a
// "NAME" with an extension), which a process killed between create and rename leaves behind.
bool IsLeftoverTemporaryName(const std::string& name);

// Removes such leftovers from a folder (not its subfolders); returns how many went.
int RemoveLeftoverTemporaries(const std::string& folder);

} // namespace platform
