// Tick counter on the process clock, file copy, and the directory search's find-data records.
#include "framework/util/Win32Emulation.h"

#include "platform/Log.h"

#include <gtest/gtest.h>

#include <limits>
#include <sys/stat.h>
#include <utime.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "tests/support/FakeClock.h"

namespace {

// Runs the emulated Windows calls against a hand-set clock, real files in a temporary directory
// and a captured log. Ticks are milliseconds since a stored origin, so the clock tests set or
// clear that origin before reading. The file tests share a fixture that makes a new directory for
// each test and removes it afterwards. A search runs as first, next and close on one handle, a
// sequence that FindAll wraps.
TEST(Win32EmulationTest, TickCountTruncatesAndSaturates)
{
    testsupport::FakeClock clock(1000.0);
    Win32Emulation::SetGenesis();
    EXPECT_EQ(Win32Emulation::GetTickCount(), 0u);
    clock.Advance(1.5);
    EXPECT_EQ(Win32Emulation::GetTickCount(), 1500u);
    // The clock now stands 1500.9999 ms past the origin, which is cut to 1500 and not rounded up.
    clock.Advance(0.0009999);
    EXPECT_EQ(Win32Emulation::GetTickCount(), 1500u);
    clock.Set(999.0); // behind the origin
    EXPECT_EQ(Win32Emulation::GetTickCount(), 0u);
    // 5e6 seconds is 5e9 ms, above the 32-bit limit of 4294967295, so the count sticks at the
    // maximum instead of wrapping.
    clock.Set(1000.0 + 5e6); // beyond 2^32 ms
    EXPECT_EQ(Win32Emulation::GetTickCount(), 0xFFFFFFFFu);
    clock.Set(2000.0);
    Win32Emulation::SetGenesis();
    clock.Advance(0.25);
    EXPECT_EQ(Win32Emulation::GetTickCount(), 250u);
}

// Before any SetGenesis the ticks count from the moment the clock in use was installed, so a
// scripted run's first ticks hold nothing of the real time before its fake clock.
TEST(Win32EmulationTest, TicksBeforeTheFirstGenesisCountFromTheInstalledClock)
{
    const double genesis = Win32Emulation::gGenesis;
    // NaN marks an origin that has not been set. The previous value is saved above and put back at
    // the end because later tests in the process share it.
    Win32Emulation::gGenesis = std::numeric_limits<double>::quiet_NaN();
    {
        testsupport::FakeClock clock(3600.0);
        EXPECT_EQ(Win32Emulation::GetTickCount(), 0u);
        clock.Advance(2.0);
        EXPECT_EQ(Win32Emulation::GetTickCount(), 2000u);
    }
    {
        testsupport::FakeClock clock(77.0);
        EXPECT_EQ(Win32Emulation::GetTickCount(), 0u);
    }
    Win32Emulation::gGenesis = genesis;
}

class TempDir : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the X characters in place, so this must be a writable array.
        char pattern[] = "/tmp/kova-win32-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        mDir = std::string(pattern) + "/";
    }
    void TearDown() override
    {
        std::string cmd = "rm -rf '" + mDir + "'";
        (void)std::system(cmd.c_str());
    }
    std::string Write(const std::string& name, const std::string& content, mode_t mode = 0644)
    {
        std::string path = mDir + name;
        // The temporary stream closes at the end of this statement, so the content is written
        // before chmod runs. That order lets a 0444 file be filled first, and chmod gives the
        // exact mode whatever the umask is.
        std::ofstream(path, std::ios::binary) << content;
        chmod(path.c_str(), mode);
        return path;
    }
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string mDir;
};

using CopyFileTest = TempDir;

TEST_F(CopyFileTest, CopiesOverwritesOrRefuses)
{
    std::string big(20000, 'z'); // more than one copy block
    // One odd byte shows up a block that was repeated or misplaced, which a run of equal letters
    // would hide.
    big[12345] = 'y';
    std::string a = Write("a", big);
    std::string b = Write("b", "old");
    // With true as the last argument an existing target makes the copy fail, and b must keep its
    // old content.
    EXPECT_FALSE(Win32Emulation::CopyFileA(a.c_str(), b.c_str(), true));
    EXPECT_EQ(Read(b), "old");
    EXPECT_TRUE(Win32Emulation::CopyFileA(a.c_str(), b.c_str(), false));
    EXPECT_EQ(Read(b), big);
    std::string c = mDir + "c";
    EXPECT_TRUE(Win32Emulation::CopyFileA(a.c_str(), c.c_str(), true));
    EXPECT_EQ(Read(c), big);
    EXPECT_FALSE(Win32Emulation::CopyFileA((mDir + "missing").c_str(), c.c_str(), false));
    EXPECT_EQ(Read(c), big);
    // A failed copy leaves no temporary file behind.
    EXPECT_FALSE(Win32Emulation::CopyFileA(a.c_str(), (mDir + "nodir/x").c_str(), false));
    EXPECT_FALSE(Win32Emulation::CopyFileA(mDir.c_str(), (mDir + "d").c_str(), false));
    _WIN32_FIND_DATAA data;
    void* h = Win32Emulation::FindFirstFileA((mDir + "*.tmp*").c_str(), &data);
    EXPECT_EQ(h, Win32Emulation::INVALID_HANDLE_VALUE);
}

TEST_F(CopyFileTest, CopiesAreNotExecutable)
{
    // umask can only be read by setting it, so it is set to 0 and put straight back.
    mode_t mask = umask(0);
    umask(mask);
    std::string script = Write("run.sh", "#!/bin/sh\n", 0755);
    std::string readOnly = Write("ro", "keep", 0444);
    EXPECT_TRUE(Win32Emulation::CopyFileA(script.c_str(), (mDir + "copy").c_str(), false));
    EXPECT_TRUE(Win32Emulation::CopyFileA(script.c_str(), readOnly.c_str(), false));
    for (const char* name : {"copy", "ro"}) {
        struct stat st {};
        ASSERT_EQ(stat((mDir + name).c_str(), &st), 0);
        // Neither the source's 0755 nor the old target's 0444 survives. With a umask of 022 both
        // files end as 0644, with 077 as 0600.
        EXPECT_EQ(st.st_mode & 07777, 0644u & ~mask) << name;
    }
    EXPECT_EQ(Read(readOnly), "#!/bin/sh\n");
}

using FindFileTest = TempDir;

// Collects the records of a search by file name. FindFirstFileA already fills the first record, so
// it is stored before FindNextFileA is asked for another. When nothing matches, the map stays
// empty and there is no handle to close.
std::map<std::string, _WIN32_FIND_DATAA> FindAll(const std::string& path)
{
    std::map<std::string, _WIN32_FIND_DATAA> found;
    _WIN32_FIND_DATAA data;
    void* h = Win32Emulation::FindFirstFileA(path.c_str(), &data);
    if (h == Win32Emulation::INVALID_HANDLE_VALUE)
        return found;
    do {
        found[data.cFileName] = data;
    } while (Win32Emulation::FindNextFileA(h, &data));
    EXPECT_TRUE(Win32Emulation::FindClose(h));
    return found;
}

TEST_F(FindFileTest, ReportsEntriesWithAttributes)
{
    Write("plain.txt", "12345", 0644);
    Write("locked.txt", "x", 0444);
    Write(".hidden", "", 0644);
    mkdir((mDir + "sub").c_str(), 0755);
    std::string old = Write("old.png", "p");
    utimbuf times{0, 0};
    ASSERT_EQ(utime(old.c_str(), &times), 0);

    auto all = FindAll(mDir + "*.*");
    // Five entries were made above. The pattern *.* must also match a name without a dot, such as
    // sub.
    ASSERT_EQ(all.size(), 7u); // with "." and ".."
    EXPECT_EQ(all["plain.txt"].dwFileAttributes, 0u);
    EXPECT_EQ(all["plain.txt"].nFileSizeLow, 5u);
    EXPECT_EQ(all["plain.txt"].nFileSizeHigh, 0u);
    EXPECT_EQ(all["locked.txt"].dwFileAttributes, Win32Emulation::FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(all[".hidden"].dwFileAttributes, Win32Emulation::FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(all["sub"].dwFileAttributes, Win32Emulation::FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ(all[".."].dwFileAttributes,
              Win32Emulation::FILE_ATTRIBUTE_DIRECTORY | Win32Emulation::FILE_ATTRIBUTE_HIDDEN);
    const FILETIME& t = all["old.png"].ftLastWriteTime;
    // FILETIME counts 100 ns steps from the year 1601, and this is its value at the start of Unix
    // time, which utime set above.
    EXPECT_EQ((uint64_t(t.dwHighDateTime) << 32) | t.dwLowDateTime, 116444736000000000ull);
    EXPECT_EQ(all["old.png"].cAlternateFileName[0], 0);
    EXPECT_EQ(FindAll(mDir).size(), 7u); // an empty pattern means every entry

    auto png = FindAll(mDir + "*.png");
    ASSERT_EQ(png.size(), 1u);
    EXPECT_EQ(png.begin()->first, "old.png");
}

TEST_F(FindFileTest, NoMatchIsInvalidHandle)
{
    _WIN32_FIND_DATAA data;
    // Cleared first so that the 2 (ENOENT) checked below comes from this search.
    errno = 0;
    EXPECT_EQ(Win32Emulation::FindFirstFileA((mDir + "*.jpg").c_str(), &data),
              Win32Emulation::INVALID_HANDLE_VALUE);
    EXPECT_EQ(errno, 2);
    EXPECT_EQ(Win32Emulation::FindFirstFileA((mDir + "nope/*").c_str(), &data),
              Win32Emulation::INVALID_HANDLE_VALUE);
    EXPECT_FALSE(Win32Emulation::FindClose(Win32Emulation::INVALID_HANDLE_VALUE));
    EXPECT_FALSE(Win32Emulation::FindClose(nullptr));
    EXPECT_FALSE(Win32Emulation::FindNextFileA(Win32Emulation::INVALID_HANDLE_VALUE, &data));
}

TEST(Win32EmulationTest, DebugOutputIsOneDebugLineOfTheLog)
{
    const platform::LogLevel level = platform::GetLogLevel();
    platform::SetLogLevel(platform::LogLevel::Debug);
    {
        platform::LogCapture log;
        // Only this call may leave a line. Its trailing newlines must not produce a blank one, and
        // the bare newline and the null after it log nothing.
        OutputDebugStringA("hello\n\n");
        OutputDebugStringA("\n");
        OutputDebugStringA(nullptr);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains("hello"));
        EXPECT_EQ(log.Text().find("\n\n"), std::string::npos);
    }
    platform::SetLogLevel(platform::LogLevel::Info);
    {
        platform::LogCapture log;
        OutputDebugStringA("hidden at the default level");
        EXPECT_TRUE(log.Lines().empty());
    }
    platform::SetLogLevel(level);
}

} // namespace
