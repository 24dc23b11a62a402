// The replace-on-complete writer: the new contents or the old, the ordinary file mode, a
// process umask that saving never touches, the previous copy kept on request, and the
// temporary files a killed writer leaves removed at the next start.
#include "platform/ReplacingFile.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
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
    const std::pair<const char*, bool> cases[] = {
        {"users.dat.a1B2c3", true},    {"preferences.dat.XXXXXX", true},
        {"game1_13.dat.Zz9999", true}, {"users.dat", false},
        {"users.dat.bak", false},      {"users.dat.damaged", false},
        {"notes.backup", false},       {"README.a1b2c3", false},
        {"users.dat.a1b2c", false},    {"users.dat.a1-2c3", false},
        {".dat.a1b2c3", false},        {"users..a1b2c3", false},
    };
    for (const auto& [name, leftover] : cases)
        EXPECT_EQ(platform::IsLeftoverTemporaryName(name), leftover) << name;
}

// A writer killed after its temporary file is complete and before the rename leaves the target
// as it was and a temporary beside it, which the next start removes.
TEST_F(ReplacingFileFolder, AWriterKilledBeforeTheRenameLeavesALeftoverTheNextStartRemoves)
{
    const std::string path = (mDir / "users.dat").string();
    ASSERT_TRUE(platform::WriteFileReplacing(path, "old", 3));
    std::ofstream((mDir / "keep.txt").string()) << "mine";
    std::filesystem::create_directories(mDir / "folder.dat.a1b2c3");

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        platform::ReplacingFile file(path);
        const std::string big(445 * 1024, 'n');
        file.Write(big.data(), big.size());
        std::fflush(file.Stream());
        raise(SIGKILL); // between the temporary file and the rename
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    int leftovers = 0;
    for (const auto& entry : std::filesystem::directory_iterator(mDir))
        leftovers += platform::IsLeftoverTemporaryName(entry.path().filename().string()) &&
                     entry.is_regular_file();
    ASSERT_EQ(leftovers, 1);
    EXPECT_EQ(Read(path), "old");

    EXPECT_EQ(platform::RemoveLeftoverTemporaries(mDir.string()), 1);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(mDir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"folder.dat.a1b2c3", "keep.txt", "users.dat"}));
    EXPECT_EQ(Read(path), "old");
}

} // namespace
