// Temporary file, sync and rename.
#include "platform/ReplacingFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {

ReplacingFile::ReplacingFile(const std::string& path)
    : mPath(path)
{
    std::string temp = path + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0)
        return;
    // mkstemp makes the file private; a saved file gets the usual mode.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0644 & ~mask);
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
