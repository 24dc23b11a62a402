// Temporary file, sync and rename.
#include "platform/ReplacingFile.h"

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

} // namespace

ReplacingFile::ReplacingFile(const std::string& path)
    : mPath(path)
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
    if (!ok || std::rename(mTemp.c_str(), mPath.c_str()) != 0)
        return false;
    mCommitted = true;
    return true;
}

bool WriteFileReplacing(const std::string& path, const void* data, size_t size)
{
    ReplacingFile file(path);
    return file.Write(data, size) && file.Commit();
}

} // namespace platform
