// Temporary file, sync and rename.
#include "platform/ReplacingFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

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

constexpr size_t kTemporarySuffix = 7; // ".XXXXXX"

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

bool IsLeftoverTemporaryName(const std::string& name)
{
    if (name.size() <= kTemporarySuffix || name[name.size() - kTemporarySuffix] != '.')
        return false;
    for (size_t i = name.size() - kTemporarySuffix + 1; i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    // The target's own name has an extension, so a plain "notes.backup1" is not taken for one.
    const std::string target = name.substr(0, name.size() - kTemporarySuffix);
    const size_t dot = target.find_last_of('.');
    return dot != std::string::npos && dot > 0 && dot + 1 < target.size();
}

int RemoveLeftoverTemporaries(const std::string& folder)
{
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return 0;
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    int removed = 0;
    while (dirent* entry = readdir(dir)) {
        const std::string path = prefix + entry->d_name;
        if (IsLeftoverTemporaryName(entry->d_name) && IsRegularFile(path) &&
            unlink(path.c_str()) == 0)
            ++removed;
    }
    closedir(dir);
    return removed;
}

ReplacingFile::ReplacingFile(const std::string& path, KeepBackup backup)
    : mPath(path)
    , mBackup(backup)
{
    std::string temp = path + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0)
        return;
    // mkstemp makes the file private; a saved file gets the usual mode.
    fchmod(fd, 0644 & ~ProcessUmask());
    mFile = fdopen(fd, "wb");
    if (!mFile) {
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
        mFailed = true;
    return !mFailed;
}

bool ReplacingFile::Commit()
{
    if (!mFile)
        return false;
    bool ok = !mFailed && std::fflush(mFile) == 0 && !std::ferror(mFile);
    ok = fsync(fileno(mFile)) == 0 && ok;
    ok = std::fclose(mFile) == 0 && ok;
    mFile = nullptr;
    if (!ok)
        return false;
    if (mBackup == KeepBackup::Yes && IsRegularFile(mPath)) {
        // A second name for the old contents: at every moment the target or the backup holds
        // a whole file. Readers move a damaged target aside before anything writes, so what is
        // replaced here is a good copy.
        const std::string backup = BackupName(mPath);
        unlink(backup.c_str());
        link(mPath.c_str(), backup.c_str());
    }
    if (std::rename(mTemp.c_str(), mPath.c_str()) != 0)
        return false;
    mCommitted = true;
    SyncFolderOf(mPath);
    return true;
}

bool WriteFileReplacing(const std::string& path, const void* data, size_t size, KeepBackup backup)
{
    ReplacingFile file(path, backup);
    return file.Write(data, size) && file.Commit();
}

} // namespace platform
