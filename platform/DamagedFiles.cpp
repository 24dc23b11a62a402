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
#include <mutex>
#include <string>
#include <utility>

#include "platform/Folders.h"
#include "platform/Log.h"

namespace platform {

namespace {

// Finds out why a file cannot be read, moves a damaged one to a free name beside it, and queues
// sentences about such files for the player. Moving and telling are separate steps:
// SetAsideDamaged only logs, and a sentence waits for the player once AddFileNotice has queued it,
// which TellSaveFailed does itself. gNoticesMutex guards both the queue and the flag that a failed
// save was told. Taking the queue empties it, so a sentence is handed out once for each time it is
// queued.
std::mutex gNoticesMutex;
std::vector<FileNotice> gNotices;
bool gSaveFailureTold = false;
std::atomic<bool> gSettingAsideRefused{false};
constexpr const char* kSaveFailedStart = "Progress could not be saved: ";
// Past this many damaged copies of one file, the next stays where it is.
constexpr int kMaxDamagedCopies = 1000;

// MissingAndDamaged answers to both of its words, so one such notice puts "damaged" and "missing"
// into a title.
bool Says(FileTrouble noticed, FileTrouble word)
{
    return noticed == word || (noticed == FileTrouble::MissingAndDamaged &&
                               (word == FileTrouble::Missing || word == FileTrouble::Damaged));
}

// Counts files for the singular or plural of a title. A failed save adds none, so one damaged file
// and one failed save still give "Damaged file".
size_t FilesToldOf(FileTrouble trouble)
{
    switch (trouble) {
    case FileTrouble::MissingAndDamaged:
        return 2;
    case FileTrouble::SaveFailed:
        return 0;
    default:
        return 1;
    }
}

} // namespace

// "Damaged files", "Unreadable file", "Damaged and missing files"...: what the notices found.
std::string FileNoticesTitle(const std::vector<FileNotice>& notices)
{
    const std::pair<FileTrouble, const char*> words[] = {
        {FileTrouble::Damaged, "damaged"},
        {FileTrouble::Unreadable, "unreadable"},
        {FileTrouble::Missing, "missing"},
    };
    // Words come out in the order of the table, not of the notices, and each at most once however
    // many notices share it.
    std::vector<const char*> found;
    for (const auto& word : words)
        if (std::any_of(notices.begin(), notices.end(),
                        [&](const auto& n) { return Says(n.mTrouble, word.first); }))
            found.push_back(word.second);
    // Notices without any of the three words can only be failed saves.
    if (found.empty())
        return notices.empty() ? std::string() : "Progress not saved";
    size_t files = 0;
    for (const auto& notice : notices)
        files += FilesToldOf(notice.mTrouble);
    std::string title;
    // Commas stand between words except before the last: three give "damaged, unreadable and
    // missing", two give "damaged and missing".
    for (size_t i = 0; i < found.size(); ++i)
        title += (i == 0 ? "" : i + 1 == found.size() ? " and " : ", ") + std::string(found[i]);
    // Relies on the title starting with a lower-case ASCII letter, as each word of the table does;
    // found is not empty here.
    title[0] = char(title[0] - 'a' + 'A');
    return title + (files == 1 ? " file" : " files");
}

bool FileIsMissing(const std::string& path)
{
    // Under a file where a folder should be, nothing stands either.
    struct stat st;
    return lstat(path.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

std::string WhyUnreadable(const std::string& path)
{
    struct stat st;
    // lstat looks at a link itself, so a link to nothing counts as standing here; open then fails
    // and its reason is returned.
    if (lstat(path.c_str(), &st) != 0)
        return FileIsMissing(path) ? std::string() : std::strerror(errno);
    // Not blocking: a pipe under the name would wait for a writer.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::strerror(errno);
    // A folder opens for reading without an error, so it is given EISDIR by hand. For a regular
    // file one byte is really read, as a disk error shows only then; an empty file has none to
    // read and counts as readable.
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

bool ReadFileAtMost(const std::string& path, size_t limit, std::string* bytes)
{
    bytes->clear();
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    char chunk[8192];
    size_t got = 1;
    // Asks for at most one byte past the limit in total. With a limit of 10 and a file of 50
    // bytes, the first read gets 11 and the loop ends, as 11 is over 10; a shorter file ends it
    // with a read of 0.
    while (got > 0 && bytes->size() <= limit) {
        got = std::fread(chunk, 1, std::min(sizeof chunk, limit + 1 - bytes->size()), file);
        bytes->append(chunk, got);
    }
    const bool failed = std::ferror(file) != 0;
    // Taken before fclose, which may change errno. EIO stands in when the failed read left no
    // reason, so a failure never reports 0.
    const int error = errno != 0 ? errno : EIO;
    std::fclose(file);
    errno = failed ? error : 0;
    return !failed;
}

std::string NameForPlayer(const std::string& path)
{
    const std::string documents = DocumentsDir();
    // The folder's name ends with "/", so a sibling that merely starts alike does not match. With
    // Documents at "/d/docs/", "/d/docs/a/b.dat" becomes "a/b.dat".
    return path.compare(0, documents.size(), documents) == 0 ? path.substr(documents.size()) : path;
}

std::string DamagedName(const std::string& path, int number)
{
    return number <= 1 ? path + ".damaged" : path + ".damaged." + std::to_string(number);
}

bool SetAsideDamaged(const std::string& path, const char* what, std::string* keptAs)
{
    struct stat st;
    // Nothing to move is a success too, and keptAs is left as it was.
    if (lstat(path.c_str(), &st) != 0)
        return true;
    // Each file kept before stays: the first name nothing stands under. rename would replace a
    // file there without a word.
    std::string aside;
    for (int number = 1; aside.empty() && number <= kMaxDamagedCopies; ++number) {
        const std::string name = DamagedName(path, number);
        // Only ENOENT proves the name free; after another error something may stand there, so the
        // next number is tried.
        if (lstat(name.c_str(), &st) != 0 && errno == ENOENT)
            aside = name;
    }
    // aside is still empty when every allowed name was taken. On this path the file stays under
    // its own name, and a caller that writes there would replace it.
    if (gSettingAsideRefused || aside.empty() || std::rename(path.c_str(), aside.c_str()) != 0) {
        Log(LogLevel::Warning, "the %s %s is damaged and could not be moved aside", what,
            path.c_str());
        return false;
    }
    Log(LogLevel::Warning, "the %s %s is damaged; it is kept as %s", what, path.c_str(),
        aside.c_str());
    if (keptAs)
        *keptAs = aside;
    return true;
}

void RefuseSettingAside(bool refuse) { gSettingAsideRefused = refuse; }

void AddFileNotice(const std::string& sentence, FileTrouble trouble)
{
    std::lock_guard<std::mutex> lock(gNoticesMutex);
    // Only the sentence is compared: a repeat with another trouble is dropped and the first one's
    // trouble stays.
    if (std::find_if(gNotices.begin(), gNotices.end(),
                     [&](const auto& n) { return n.mSentence == sentence; }) == gNotices.end())
        gNotices.push_back({sentence, trouble});
}

void TellSaveFailed(const std::string& path, int error)
{
    const char* reason = std::strerror(error != 0 ? error : EIO);
    Log(LogLevel::Warning, "could not save %s: %s", path.c_str(), reason);
    {
        // The lock ends with this block because AddFileNotice takes the same mutex, which a thread
        // must not lock twice. Testing and setting the flag under one lock lets just one of
        // several failing threads tell the player.
        std::lock_guard<std::mutex> lock(gNoticesMutex);
        if (gSaveFailureTold)
            return;
        gSaveFailureTold = true;
    }
    AddFileNotice(kSaveFailedStart + NameForPlayer(path) + " could not be written (" + reason +
                      ").",
                  FileTrouble::SaveFailed);
}

bool IsSaveFailedNotice(const std::string& sentence)
{
    // Recognised by its opening words alone, so TellSaveFailed must go on building its sentence
    // from the same constant.
    return sentence.compare(0, std::strlen(kSaveFailedStart), kSaveFailedStart) == 0;
}

void ForgetSaveFailureTold()
{
    std::lock_guard<std::mutex> lock(gNoticesMutex);
    gSaveFailureTold = false;
}

std::vector<FileNotice> TakeFileNoticeList()
{
    std::lock_guard<std::mutex> lock(gNoticesMutex);
    // Swaps in an empty list under the lock, so a notice added meanwhile is either in this result
    // or waits for the next.
    return std::exchange(gNotices, {});
}

std::vector<std::string> TakeFileNotices(std::string* title)
{
    const std::vector<FileNotice> taken = TakeFileNoticeList();
    if (title)
        *title = FileNoticesTitle(taken);
    std::vector<std::string> notices;
    for (const FileNotice& notice : taken)
        notices.push_back(notice.mSentence);
    return notices;
}

} // namespace platform
