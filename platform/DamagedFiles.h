// Files of the player's that could not be read whole: moved out of the way before anything can
// write over them, reported in the log, and listed for the application to tell the player once.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// True when nothing at all stands under the name, a file in place of one of its folders
// included (a missing file is no damage).
bool FileIsMissing(const std::string& path);

// Why a file that stands under the name cannot be read at all: the system's reason, or "not a
// file" for anything but a file; empty when it can be read or when nothing is there.
std::string WhyUnreadable(const std::string& path);

// A file of the player's read whole when it holds at most `limit` bytes; of a longer one only
// the first `limit` + 1 bytes are read, so `bytes` shows it too long without a damaged file
// taking more memory than the largest the game writes. False when it cannot be read (errno
// says why).
bool ReadFileAtMost(const std::string& path, size_t limit, std::string* bytes);

// A path as the player is told it: within the Documents folder when it lies there, since a long
// path would not fit the message box.
std::string NameForPlayer(const std::string& path);

// Where a damaged file is kept: "NAME.damaged", or "NAME.damaged.2", "NAME.damaged.3"... when
// an earlier one stands there (`number` 1 is the first name).
std::string DamagedName(const std::string& path, int number = 1);

// Moves the file (or whatever stands under its name, a folder included) to the first
// DamagedName under which nothing stands, so no file kept before is lost, and logs a warning
// naming both; `what` says which file it was, for the log. True when nothing is left under the
// name, so a writer can make it anew; `keptAs` then holds where it went.
bool SetAsideDamaged(const std::string& path, const char* what, std::string* keptAs = nullptr);
// For tests: while set, SetAsideDamaged fails as where the file cannot be renamed, which a
// process running as root could otherwise always do.
void RefuseSettingAside(bool refuse);

// A save of the player's that failed: logged each time with the file and the system's reason
// (an errno value), and told to the player the first time in a run, naming that file (within
// the Documents folder when it lies there).
void TellSaveFailed(const std::string& path, int error);
// Whether a waiting sentence is the one TellSaveFailed gives.
bool IsSaveFailedNotice(const std::string& sentence);
// For tests: the next failed save is told again, as in a new run.
void ForgetSaveFailureTold();

// What a notice found, for the title of the box that tells it. MissingAndDamaged tells of two
// files: one missing and the previous copy that stood for it damaged.
enum class FileTrouble { Damaged, Unreadable, Missing, MissingAndDamaged, SaveFailed };

// What the player is to be told about damaged files and failed saves, one sentence each; a
// sentence already waiting is not added again.
void AddFileNotice(const std::string& sentence, FileTrouble trouble = FileTrouble::Damaged);
// The waiting sentences, which are then forgotten; `title` says what they found ("Damaged
// files", "Unreadable file", "Damaged and missing files"... or "Progress not saved" when they
// tell only of failed saves).
std::vector<std::string> TakeFileNotices(std::string* title = nullptr);

// A waiting sentence with what it found, for a box that tells only some of them at a time.
struct FileNotice {
    std::string mSentence;
    FileTrouble mTrouble;
};
std::vector<FileNotice> TakeFileNoticeList();
// The title of a box telling these notices, as TakeFileNotices gives it.
std::string FileNoticesTitle(const std::vector<FileNotice>& notices);

} // namespace platform
