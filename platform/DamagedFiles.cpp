// Setting damaged files aside and the notices about them.
#include "platform/DamagedFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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
constexpr const char* kSaveFailedStart = "Progress could not be saved: ";

} // namespace

bool FileIsMissing(const std::string& path)
{
    struct stat st;
    return lstat(path.c_str(), &st) != 0 && errno == ENOENT;
}

std::string DamagedName(const std::string& path) { return path + ".damaged"; }

bool SetAsideDamaged(const std::string& path, const char* what)
{
    const std::string aside = DamagedName(path);
    struct stat st;
    if (lstat(path.c_str(), &st) != 0)
        return true;
    // The older damaged copy gives way to the newer one; rename cannot replace a folder.
    std::error_code error;
    std::filesystem::remove_all(aside, error);
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        Log(LogLevel::Warning, "the %s %s is damaged and could not be moved aside", what,
            path.c_str());
        return false;
    }
    Log(LogLevel::Warning, "the %s %s is damaged; it is kept as %s", what, path.c_str(),
        aside.c_str());
    return true;
}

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
    // The player's own folder is known to the player; a long path would not fit the box.
    const std::string documents = DocumentsDir();
    const std::string shown =
        path.compare(0, documents.size(), documents) == 0 ? path.substr(documents.size()) : path;
    AddFileNotice(kSaveFailedStart + shown + " could not be written (" + reason + ").");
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
