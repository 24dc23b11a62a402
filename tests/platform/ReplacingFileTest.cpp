// The replace-on-complete writer: the new contents or the old, the ordinary file mode, and a
// process umask that saving never touches.
#include "platform/ReplacingFile.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/stat.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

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

} // namespace
