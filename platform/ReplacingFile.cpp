// Temporary file, sync and rename.
#include "platform/ReplacingFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace platform {

namespace {

// The process's file-creation mask. Asking the kernel for it means setting it, which races the
// files other threads create meanwhile, so it is read from the process status where the kernel
// shows it, and learnt that way only once otherwise.
mode_t ReadUmask()
{
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        unsigned mask = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, status))
            found = std::sscanf(line, "Umask: %o", &mask) == 1;
        std::fclose(status);
        if (found)
            return mode_t(mask);
    }
    const mode_t mask = umask(022);
    umask(mask);
    return mask;
}

mode_t ProcessUmask()
{
    static const mode_t mask = ReadUmask();
    return mask;
}

constexpr size_t kRandomCharacters = 6; // mkstemp's "XXXXXX"

std::mutex gRefusedMutex;
std::vector<std::string> gRefusedFolders;
void (*gBackupStepHook)() = nullptr;

bool WritesRefused(const std::string& path)
{
    std::lock_guard<std::mutex> lock(gRefusedMutex);
    for (const std::string& folder : gRefusedFolders)
        if (path.compare(0, folder.size(), folder) == 0)
            return true;
    return false;
}

bool IsRandomPart(const std::string& name, size_t from)
{
    if (name.size() != from + kRandomCharacters)
        return false;
    for (size_t i = from; i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

void SyncFolderOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return;
    fsync(fd);
    close(fd);
}

bool IsRegularFile(const std::string& path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

std::string BackupName(const std::string& path) { return path + ".bak"; }

const char* const kTemporaryMarker = ".kova-new-";

std::string TargetOfTemporaryName(const std::string& name)
{
    const std::string marker = kTemporaryMarker;
    if (name.size() < marker.size() + kRandomCharacters)
        return {};
    const size_t at = name.size() - kRandomCharacters - marker.size();
    if (at == 0 || name.compare(at, marker.size(), marker) != 0 ||
        !IsRandomPart(name, at + marker.size()))
        return {};
    std::string target = name.substr(0, at);
    const std::string bak = BackupName("");
    if (target.size() > bak.size() &&
        target.compare(target.size() - bak.size(), bak.size(), bak) == 0)
        target.resize(target.size() - bak.size());
    return target;
}

int RemoveLeftoverTemporaries(const std::string& folder,
                              const std::function<bool(const std::string&)>& isTarget)
{
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return 0;
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    int removed = 0;
    while (dirent* entry = readdir(dir)) {
        const std::string target = TargetOfTemporaryName(entry->d_name);
        const std::string path = prefix + entry->d_name;
        if (!target.empty() && isTarget(target) && IsRegularFile(path) && unlink(path.c_str()) == 0)
            ++removed;
    }
    closedir(dir);
    return removed;
}

void RefuseWritesUnder(const std::string& folder)
{
    std::lock_guard<std::mutex> lock(gRefusedMutex);
    gRefusedFolders.push_back(folder.empty() || folder.back() == '/' ? folder : folder + "/");
}

void SetBackupStepHook(void (*hook)()) { gBackupStepHook = hook; }

ReplacingFile::ReplacingFile(const std::string& path, KeepBackup backup)
    : mPath(path)
    , mBackup(backup)
{
    if (WritesRefused(path)) {
        Fail(EACCES);
        return;
    }
    std::string temp = path + kTemporaryMarker + "XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) {
        Fail(errno);
        return;
    }
    // mkstemp makes the file private; a saved file gets the usual mode.
    fchmod(fd, 0644 & ~ProcessUmask());
    mFile = fdopen(fd, "wb");
    if (!mFile) {
        Fail(errno);
        close(fd);
        unlink(temp.c_str());
        return;
    }
    mTemp = temp;
}

ReplacingFile::~ReplacingFile()
{
    if (mFile)
        std::fclose(mFile);
    if (!mCommitted && !mTemp.empty())
        unlink(mTemp.c_str());
}

bool ReplacingFile::Write(const void* data, size_t size)
{
    if (!mFile)
        return false;
    if (size > 0 && std::fwrite(data, 1, size, mFile) != size)
        Fail(errno);
    return !mFailed;
}

bool ReplacingFile::Fail(int error)
{
    if (mError == 0)
        mError = error != 0 ? error : EIO;
    mFailed = true;
    return false;
}

void ReplacingFile::KeepPreviousCopy()
{
    // A second name for the old contents, made under a temporary name and renamed over the
    // older copy: at every moment a whole previous copy stands as NAME.bak. Readers move a
    // damaged target aside before anything writes, so what is kept here is a good copy.
    const std::string backup = BackupName(mPath);
    const std::string second = backup + mTemp.substr(mPath.size());
    if (link(mPath.c_str(), second.c_str()) != 0) {
        // Only a killed writer of this very name leaves one; the start removes it too.
        if (errno != EEXIST || unlink(second.c_str()) != 0 ||
            link(mPath.c_str(), second.c_str()) != 0)
            return;
    }
    if (gBackupStepHook)
        gBackupStepHook();
    // A writer killed after this move and before its own rename leaves the target and its
    // previous copy as two names of one file; a rename between two names of one file does
    // nothing and succeeds, so the second name is removed here rather than left beside them.
    std::rename(second.c_str(), backup.c_str());
    unlink(second.c_str());
}

bool ReplacingFile::Commit()
{
    if (!mFile)
        return false;
    if (!mFailed && (std::fflush(mFile) != 0 || std::ferror(mFile)))
        Fail(errno);
    if (fsync(fileno(mFile)) != 0)
        Fail(errno);
    if (std::fclose(mFile) != 0)
        Fail(errno);
    mFile = nullptr;
    if (mFailed)
        return false;
    // Where no second name can be made (a file system without links), the older copy stays the
    // previous one and the new contents are still saved.
    if (mBackup == KeepBackup::Yes && IsRegularFile(mPath))
        KeepPreviousCopy();
    if (std::rename(mTemp.c_str(), mPath.c_str()) != 0)
        return Fail(errno);
    mCommitted = true;
    SyncFolderOf(mPath);
    return true;
}

bool WriteFileReplacing(const std::string& path, const void* data, size_t size, KeepBackup backup)
{
    int error = 0;
    {
        ReplacingFile file(path, backup);
        if (file.Write(data, size) && file.Commit())
            return true;
        error = file.Error();
    }
    errno = error != 0 ? error : EIO;
    return false;
}

} // namespace platform
