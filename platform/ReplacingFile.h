// A file written beside its target and renamed over it only when complete, so a crash, a full
// disk or a failed write never leaves the target half written: it holds the old contents or the
// new ones.
#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>

namespace platform {

// Whether the file being replaced stays as NAME.bak, for a reader to fall back to when the new
// one turns out damaged.
enum class KeepBackup { No, Yes };

class ReplacingFile {
public:
    // Opens a new temporary file beside `path` (ordinary mode 0644, subject to the umask),
    // named after it with this writer's own marker (TemporaryMarker).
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
    // The system's reason for the first step that failed (an errno value), 0 while none did.
    int Error() const { return mError; }

private:
    bool Fail(int error);
    void KeepPreviousCopy();

    std::string mPath;
    std::string mTemp;
    FILE* mFile = nullptr;
    bool mFailed = false;
    bool mCommitted = false;
    int mError = 0;
    KeepBackup mBackup;
};

// The whole file in one call. On failure errno holds the system's reason.
bool WriteFileReplacing(const std::string& path, const void* data, size_t size,
                        KeepBackup backup = KeepBackup::No);

// The name of the previous copy a writer with KeepBackup::Yes leaves.
std::string BackupName(const std::string& path);

// What this writer puts between a target's name and the six random characters of its temporary
// files, so that they are never taken for anyone else's.
extern const char* const kTemporaryMarker;

// The target whose temporary file (or whose previous copy's temporary second name) `name` is:
// "NAME" for "NAME<marker>XXXXXX" and for "NAME.bak<marker>XXXXXX"; empty for any other name.
std::string TargetOfTemporaryName(const std::string& name);

// Removes from a folder (not its subfolders) the temporary files a writer killed before its
// rename left, of the targets `isTarget` accepts (file names within the folder); returns how
// many went. Nothing else in the folder is touched.
int RemoveLeftoverTemporaries(const std::string& folder,
                              const std::function<bool(const std::string&)>& isTarget);

// For tests of a whole run: from now on, every replacing write under `folder` fails with
// EACCES, as in a folder made read-only, which a process running as root would still write.
void RefuseWritesUnder(const std::string& folder);

// For tests: called between the two steps that move the previous copy's second name into place.
void SetBackupStepHook(void (*hook)());

} // namespace platform
