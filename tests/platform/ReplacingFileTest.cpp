// The replace-on-complete writer: the new contents or the old, the ordinary file mode, a
// process umask that saving never touches, the previous copy kept on request, and the
// temporary files a killed writer leaves removed at the next start.
#include "platform/ReplacingFile.h"
#include "platform/DamagedFiles.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

std::atomic<int> gUmaskCalls{0};

} // namespace

// Every umask call of this program passes here and on to the C library, so a test can see
// whether saving sets the process-wide mask.
extern "C" mode_t umask(mode_t mask)
{
    using Umask = mode_t (*)(mode_t);
    static const Umask real = reinterpret_cast<Umask>(dlsym(RTLD_NEXT, "umask"));
    ++gUmaskCalls;
    return real(mask);
}

namespace {

std::string Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ReplacingFileTest, SavesLeaveTheProcessUmaskAlone)
{
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("kova-replace-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "prefs").string();
    ASSERT_TRUE(platform::WriteFileReplacing(path, "one", 3)); // the mask may be learnt here

    const mode_t mask = umask(027);
    umask(mask);
    gUmaskCalls = 0;
    for (const char* text : {"two", "three", "four"})
        ASSERT_TRUE(platform::WriteFileReplacing(path, text, strlen(text)));
    EXPECT_EQ(gUmaskCalls, 0); // another thread's files never meet a cleared mask
    EXPECT_EQ(Read(path), "four");
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u & ~mask);
    std::filesystem::remove_all(dir);
}

bool Exists(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

class ReplacingFileFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        mDir = std::filesystem::temp_directory_path() /
               ("kova-replace-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(mDir);
    }
    void TearDown() override { std::filesystem::remove_all(mDir); }
    std::filesystem::path mDir;
};

TEST_F(ReplacingFileFolder, TheReplacedCopyIsKeptOnlyWhenAsked)
{
    const std::string path = (mDir / "user1.dat").string();
    const std::string backup = platform::BackupName(path);
    ASSERT_TRUE(platform::WriteFileReplacing(path, "one", 3, platform::KeepBackup::Yes));
    EXPECT_FALSE(Exists(backup)); // nothing was there to keep
    ASSERT_TRUE(platform::WriteFileReplacing(path, "two", 3, platform::KeepBackup::Yes));
    ASSERT_TRUE(platform::WriteFileReplacing(path, "three", 5, platform::KeepBackup::Yes));
    EXPECT_EQ(Read(path), "three");
    EXPECT_EQ(Read(backup), "two");
    ASSERT_TRUE(platform::WriteFileReplacing(path, "four", 4));
    EXPECT_EQ(Read(backup), "two");
    // A target gone (set aside as damaged) leaves the last good copy where it is.
    std::filesystem::remove(path);
    ASSERT_TRUE(platform::WriteFileReplacing(path, "five", 4, platform::KeepBackup::Yes));
    EXPECT_EQ(Read(backup), "two");
}

TEST(ReplacingFileTest, LeftoverNamesAreTheWritersOwn)
{
    // The target a temporary name belongs to; empty for anyone else's name.
    const std::pair<const char*, const char*> cases[] = {
        {"users.dat.kova-new-a1B2c3", "users.dat"},
        {"users.dat.bak.kova-new-a1B2c3", "users.dat"}, // the previous copy's second name
        {"game1_13.dat.kova-new-Zz9999", "game1_13.dat"},
        {"prefs.kova-new-XXXXXX", "prefs"},
        {"users.dat.a1B2c3", ""}, // the shape alone is anyone's
        {"notes.txt.backup", ""},
        {"photo.jpg.edited", ""},
        {"song.mp3.Take01", ""},
        {"users.dat", ""},
        {"users.dat.bak", ""},
        {"users.dat.damaged", ""},
        {"users.dat.kova-new-a1b2c", ""},
        {"users.dat.kova-new-a1b2c3d", ""},
        {"users.dat.kova-new-a1-2c3", ""},
        {".kova-new-a1b2c3", ""},
    };
    for (const auto& [name, target] : cases)
        EXPECT_EQ(platform::TargetOfTemporaryName(name), target) << name;
}

std::vector<std::string> Names(const std::filesystem::path& dir)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A child that writes `path` keeping its previous copy and is killed where `kill` says.
void KilledWriter(const std::string& path, bool inTheBackupStep)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (inTheBackupStep)
            platform::SetBackupStepHook([] { raise(SIGKILL); });
        platform::ReplacingFile file(path, platform::KeepBackup::Yes);
        const std::string big(445 * 1024, 'n');
        file.Write(big.data(), big.size());
        std::fflush(file.Stream());
        if (!inTheBackupStep)
            raise(SIGKILL); // between the temporary file and the rename
        file.Commit();
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
}

// A writer killed after its temporary file is complete and before the rename, or between the
// previous copy's second name and its move over the older copy, leaves the target as it was, a
// previous copy, and temporaries beside them, which the next start removes; nothing else of the
// folder goes, whatever its name.
TEST_F(ReplacingFileFolder, AWriterKilledMidSaveLeavesLeftoversTheNextStartRemovesAndNothingElse)
{
    const std::string path = (mDir / "users.dat").string();
    ASSERT_TRUE(platform::WriteFileReplacing(path, "old", 3, platform::KeepBackup::Yes));
    ASSERT_TRUE(platform::WriteFileReplacing(path, "new", 3, platform::KeepBackup::Yes));
    const std::vector<std::string> others = {"keep.txt",
                                             "notes.txt.backup",
                                             "photo.jpg.edited",
                                             "song.mp3.Take01",
                                             "users.dat.a1b2c3",
                                             "other.dat.kova-new-a1b2c3",
                                             "users.datx.kova-new-a1b2c3",
                                             "users.dat.kova-new-a1b2"};
    for (const std::string& name : others)
        std::ofstream((mDir / name).string()) << "mine";
    std::filesystem::create_directories(mDir / "users.dat.kova-new-Folder");

    for (const bool inTheBackupStep : {false, true}) {
        SCOPED_TRACE(inTheBackupStep ? "killed in the backup step" : "killed before the rename");
        KilledWriter(path, inTheBackupStep);
        EXPECT_EQ(Read(path), "new");
        // A previous copy stands at every moment: the old one, or the target's second name.
        const std::string backup = Read(platform::BackupName(path));
        EXPECT_TRUE(backup == "old" || backup == "new") << backup;
        int leftovers = 0;
        for (const std::string& name : Names(mDir))
            leftovers += platform::TargetOfTemporaryName(name) == "users.dat" &&
                         std::filesystem::is_regular_file(mDir / name);
        EXPECT_EQ(leftovers, inTheBackupStep ? 2 : 1);

        const auto isTarget = [](const std::string& target) { return target == "users.dat"; };
        EXPECT_EQ(platform::RemoveLeftoverTemporaries(mDir.string(), isTarget), leftovers);
        std::vector<std::string> expected = others;
        expected.insert(expected.end(),
                        {"users.dat", "users.dat.bak", "users.dat.kova-new-Folder"});
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Names(mDir), expected);
        EXPECT_EQ(Read(path), "new");
    }
}

// A writer killed between keeping the previous copy and its own rename leaves the file and its
// previous copy as two names of one file. The next save keeps that copy and leaves nothing else.
TEST_F(ReplacingFileFolder, ASaveOverTwoNamesOfOneFileLeavesNoTemporary)
{
    const std::string path = (mDir / "users.dat").string();
    const std::string backup = platform::BackupName(path);
    ASSERT_TRUE(platform::WriteFileReplacing(path, "old", 3, platform::KeepBackup::Yes));
    ASSERT_EQ(link(path.c_str(), backup.c_str()), 0);
    ASSERT_TRUE(platform::WriteFileReplacing(path, "new", 3, platform::KeepBackup::Yes));
    EXPECT_EQ(Read(path), "new");
    EXPECT_EQ(Read(backup), "old");
    EXPECT_EQ(Names(mDir), (std::vector<std::string>{"users.dat", "users.dat.bak"}));
    ASSERT_TRUE(platform::WriteFileReplacing(path, "newer", 5, platform::KeepBackup::Yes));
    EXPECT_EQ(Read(backup), "new");
    EXPECT_EQ(Names(mDir), (std::vector<std::string>{"users.dat", "users.dat.bak"}));
}

// A file damaged again under the same name never takes the place of the one kept before: each
// is kept under the first free name, and the caller learns which.
TEST_F(ReplacingFileFolder, EachDamagedCopyOfOneNameIsKept)
{
    const std::string path = (mDir / "game1_0.dat").string();
    std::string keptAs;
    for (const char* contents : {"first", "second", "third"}) {
        std::ofstream(path) << contents;
        ASSERT_TRUE(platform::SetAsideDamaged(path, "saved battle", &keptAs));
    }
    EXPECT_EQ(keptAs, path + ".damaged.3");
    EXPECT_EQ(Read(platform::DamagedName(path)), "first");
    EXPECT_EQ(Read(platform::DamagedName(path, 2)), "second");
    EXPECT_EQ(Read(platform::DamagedName(path, 3)), "third");
    // A folder in its place is kept the same way, and a name freed is taken again first.
    std::filesystem::remove(platform::DamagedName(path, 2));
    std::filesystem::create_directories(path + "/inside");
    ASSERT_TRUE(platform::SetAsideDamaged(path, "saved battle", &keptAs));
    EXPECT_EQ(keptAs, platform::DamagedName(path, 2));
    EXPECT_TRUE(std::filesystem::is_directory(keptAs + "/inside"));
    EXPECT_EQ(Read(platform::DamagedName(path, 3)), "third");
    EXPECT_FALSE(Exists(path));
}

// A player's file is read whole up to the limit; of a longer one, however long, one byte past
// it shows the damage, so a huge file takes no more memory than the largest one the game writes.
TEST_F(ReplacingFileFolder, APlayersFileIsReadNoFurtherThanOneBytePastTheLimit)
{
    const std::string path = (mDir / "users.dat").string();
    constexpr size_t kLimit = 10000;
    const struct {
        const char* name;
        uintmax_t size;
        size_t read;
    } cases[] = {
        {"empty", 0, 0},
        {"within", kLimit - 1, kLimit - 1},
        {"at the limit", kLimit, kLimit},
        {"one byte past", kLimit + 1, kLimit + 1},
        {"a gigabyte", uintmax_t(1) << 30, kLimit + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(path, std::ios::binary) << "";
        std::filesystem::resize_file(path, c.size); // sparse: no disk taken
        std::string bytes = "left over";
        ASSERT_TRUE(platform::ReadFileAtMost(path, kLimit, &bytes));
        EXPECT_EQ(bytes, std::string(c.read, '\0'));
    }
    std::string bytes;
    std::filesystem::remove(path);
    EXPECT_FALSE(platform::ReadFileAtMost(path, kLimit, &bytes));
    EXPECT_EQ(errno, ENOENT);
    std::filesystem::create_directories(path);
    EXPECT_FALSE(platform::ReadFileAtMost(path, kLimit, &bytes));
    EXPECT_EQ(errno, EISDIR);
}

// The title of the notices of damaged files and failed saves says what they found.
TEST(ReplacingFileTest, TheNoticesTitleSaysWhatTheyFound)
{
    using platform::FileTrouble;
    const struct {
        std::vector<FileTrouble> troubles;
        const char* title;
    } cases[] = {
        {{FileTrouble::Unreadable}, "Unreadable file"},
        {{FileTrouble::Damaged, FileTrouble::Damaged}, "Damaged files"},
        {{FileTrouble::Missing, FileTrouble::SaveFailed}, "Missing file"},
        {{FileTrouble::SaveFailed}, "Progress not saved"},
        {{FileTrouble::Missing, FileTrouble::Damaged}, "Damaged and missing files"},
        {{FileTrouble::MissingAndDamaged}, "Damaged and missing files"},
        {{FileTrouble::MissingAndDamaged, FileTrouble::Unreadable},
         "Damaged, unreadable and missing files"},
        {{FileTrouble::Unreadable, FileTrouble::Missing, FileTrouble::Damaged},
         "Damaged, unreadable and missing files"},
    };
    platform::TakeFileNotices();
    for (const auto& c : cases) {
        for (size_t i = 0; i < c.troubles.size(); ++i)
            platform::AddFileNotice("notice " + std::to_string(i), c.troubles[i]);
        std::string title;
        EXPECT_EQ(platform::TakeFileNotices(&title).size(), c.troubles.size());
        EXPECT_EQ(title, c.title);
    }
}

TEST_F(ReplacingFileFolder, AFailedSaveGivesTheSystemsReasonAndLeavesTheFileWhole)
{
    const std::string path = (mDir / "user1.dat").string();
    ASSERT_TRUE(platform::WriteFileReplacing(path, "kept", 4, platform::KeepBackup::Yes));
    // Writes refused as in a read-only folder, which a root process would still write.
    platform::RefuseWritesUnder(mDir.string());
    errno = 0;
    EXPECT_FALSE(platform::WriteFileReplacing(path, "lost", 4, platform::KeepBackup::Yes));
    EXPECT_EQ(errno, EACCES);
    EXPECT_EQ(Read(path), "kept");
    // A target whose folder is gone: the system's own reason.
    errno = 0;
    EXPECT_FALSE(platform::WriteFileReplacing(
        (mDir.parent_path() / "no-such-folder-kova" / "x").string(), "x", 1));
    EXPECT_EQ(errno, ENOENT);
    EXPECT_EQ(Names(mDir), (std::vector<std::string>{"user1.dat"}));

    // The player is told once a run, with the file and the reason; the log has every one.
    platform::TakeFileNotices();
    platform::ForgetSaveFailureTold();
    platform::LogCapture log;
    platform::TellSaveFailed(path, EACCES);
    platform::TellSaveFailed(path + "x", ENOSPC);
    const std::vector<std::string> notices = platform::TakeFileNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], "Progress could not be saved: " + path +
                              " could not be written (Permission denied).");
    EXPECT_TRUE(platform::IsSaveFailedNotice(notices[0]));
    EXPECT_TRUE(log.Contains("No space left on device"));
    platform::ForgetSaveFailureTold();
}

} // namespace
