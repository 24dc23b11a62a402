// Setting damaged files aside and the notices about them.
#include "platform/DamagedFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "platform/Folders.h"
#include "platform/Log.h"

namespace platform {

namespace {

std::mutex gNoticesMutex;
std::vector<std::string> gNotices;
bool gSaveFailureTold = false;
std::atomic<bool> gSettingAsideRefused{false};
constexpr const char* kSaveFailedStart = "Progress could not be saved: ";

} // namespace

bool FileIsMissing(const std::string& path)
{
    // Under a file where a folder should be, nothing stands either.
    struct stat st;
    return lstat(path.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

std::string WhyUnreadable(const std::string& path)
{
    struct stat st;
    if (lstat(path.c_str(), &st) != 0)
        return FileIsMissing(path) ? std::string() : std::strerror(errno);
    // Not blocking: a pipe under the name would wait for a writer.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::strerror(errno);
    int error = 0;
    char byte;
    if (fstat(fd, &st) != 0)
        error = errno;
    else if (S_ISDIR(st.st_mode))
        error = EISDIR;
    else if (S_ISREG(st.st_mode) && st.st_size > 0 && pread(fd, &byte, 1, 0) < 0)
        error = errno;
    const bool file = S_ISREG(st.st_mode) || S_ISDIR(st.st_mode);
    close(fd);
    if (error != 0)
        return std::strerror(error);
    return file ? std::string() : "not a file";
}

std::string NameForPlayer(const std::string& path)
{
    const std::string documents = DocumentsDir();
    return path.compare(0, documents.size(), documents) == 0 ? path.substr(documents.size()) : path;
}

std::string DamagedName(const std::string& path) { return path + ".damaged"; }

bool SetAsideDamaged(const std::string& path, const char* what)
{
    const std::string aside = DamagedName(path);
    struct stat st;
    if (lstat(path.c_str(), &st) != 0)
        return true;
    // The older damaged copy gives way to the newer one; rename cannot replace a folder.
    const bool refused = gSettingAsideRefused;
    std::error_code error;
    if (!refused)
        std::filesystem::remove_all(aside, error);
    if (refused || std::rename(path.c_str(), aside.c_str()) != 0) {
        Log(LogLevel::Warning, "the %s %s is damaged and could not be moved aside", what,
            path.c_str());
        return false;
    }
    Log(LogLevel::Warning, "the %s %s is damaged; it is kept as %s", what, path.c_str(),
        aside.c_str());
    return true;
}

void RefuseSettingAside(bool refuse) { gSettingAsideRefused = refuse; }

void AddFileNotice(const std::string& sentence)
{
    std::lock_guard<std::mutex> lock(gNoticesMutex);
    if (std::find(gNotices.begin(), gNotices.end(), sentence) == gNotices.end())
        gNotices.push_back(sentence);
}

void TellSaveFailed(const std::string& path, int error)
{
    const char* reason = std::strerror(error != 0 ? error : EIO);
    Log(LogLevel::Warning, "could not save %s: %s", path.c_str(), reason);
    {
        std::lock_guard<std::mutex> lock(gNoticesMutex);
        if (gSaveFailureTold)
            return;
        gSaveFailureTold = true;
    }
    AddFileNotice(kSaveFailedStart + NameForPlayer(path) + " could not be written (" + reason +
                  ").");
}

bool IsSaveFailedNotice(const std::string& sentence)
{
    return sentence.compare(0, std::strlen(kSaveFailedStart), kSaveFailedStart) == 0;
}

void ForgetSaveFailureTold()
{
    std::lock_guard<std::mutex> lock(gNoticesMutex);
    gSaveFailureTold = false;
}

std::vector<std::string> TakeFileNotices()
{
    std::lock_guard<std::mutex> lock(gNoticesMutex);
    std::vector<std::string> notices;
    notices.swap(gNotices);
    return notices;
}

} // namespace platform
