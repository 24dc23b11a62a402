#include "framework/ios/ContentUpdateDriver.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/app/KovaAppBase.h"
#include "platform/Folders.h"

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& p)
{
    std::ifstream in(p);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class ContentUpdateDriverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = fs::path(::testing::TempDir()) /
               ("content_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root);
        fs::create_directories(root / "bundle/net_content/480x320/images");
        fs::create_directories(root / "docs");
        std::ofstream(root / "bundle/net_content/480x320/more_games.xml") << "<list/>";
        std::ofstream(root / "bundle/net_content/480x320/images/a.png") << "png";
        platform::SetBundleDir((root / "bundle").string());
        platform::SetDocumentsDir((root / "docs").string());
    }
    void TearDown() override { fs::remove_all(root); }

    // The driver reads the screen size from the application object.
    struct SizedApp {
        SizedApp(int w, int h)
        {
            app.mWidth = w;
            app.mHeight = h;
        }
        Kova::KovaAppBase app;
    };
    fs::path root;
};

TEST_F(ContentUpdateDriverTest, FirstLaunchInstallsTheStockTreeAndLaterLaunchesKeepIt)
{
    SizedApp sized(480, 320);
    DynamicContent::ContentUpdateDriver driver;
    EXPECT_TRUE(fs::is_directory(root / "docs/liveversion"));
    EXPECT_FALSE(driver.InstalledStock());
    driver.ApplyUpdates();
    EXPECT_TRUE(driver.InstalledStock()); // the first launch's reset need not copy it again
    EXPECT_EQ(Read(root / "docs/net_content/more_games.xml"), "<list/>");
    EXPECT_EQ(Read(root / "docs/net_content/images/a.png"), "png");
    struct stat st;
    ASSERT_EQ(stat((root / "docs/net_content/more_games.xml").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0111, 0u); // copies are not executable
    EXPECT_FALSE(fs::exists(root / "docs/tmpcontent/net_content"));

    // A live copy exists: nothing is copied again.
    std::ofstream(root / "docs/net_content/more_games.xml") << "changed";
    driver.ApplyUpdates();
    EXPECT_EQ(Read(root / "docs/net_content/more_games.xml"), "changed");

    // A reset brings the stock files back.
    driver.ResetToStock();
    EXPECT_EQ(Read(root / "docs/net_content/more_games.xml"), "<list/>");
}

TEST_F(ContentUpdateDriverTest, AFailedCopyLeavesNoLiveCopySoTheNextLaunchRepairs)
{
    SizedApp sized(960, 640); // no stock folder for this size
    DynamicContent::ContentUpdateDriver driver;
    driver.ApplyUpdates();
    EXPECT_FALSE(fs::exists(root / "docs/net_content"));

    // An interrupted earlier copy left a staging folder: it is cleared and the install succeeds.
    fs::create_directories(root / "docs/tmpcontent/net_content/half");
    std::ofstream(root / "docs/tmpcontent/net_content/half/x") << "partial";
    fs::create_directories(root / "bundle/net_content/960x640");
    std::ofstream(root / "bundle/net_content/960x640/more_games.xml") << "<big/>";
    driver.ApplyUpdates();
    EXPECT_EQ(Read(root / "docs/net_content/more_games.xml"), "<big/>");
    EXPECT_FALSE(fs::exists(root / "docs/net_content/half"));
    EXPECT_FALSE(fs::exists(root / "docs/tmpcontent/net_content"));
}

// A copy killed part way leaves the staging folder, the older copy it was replacing, or the
// writer's temporary files in the live copy; every start removes those and nothing else.
TEST_F(ContentUpdateDriverTest, AStartRemovesWhatAKilledCopyLeftAndNothingElse)
{
    SizedApp sized(480, 320);
    DynamicContent::ContentUpdateDriver driver;
    driver.ApplyUpdates();
    const fs::path docs = root / "docs";
    const std::vector<fs::path> leftovers = {
        docs / "tmpcontent/net_content/more_games.xml.kova-new-a1B2c3",
        docs / "net_content.old/more_games.xml",
        docs / "net_content/more_games.xml.kova-new-a1B2c3",
        docs / "net_content/images/a.png.kova-new-Zz0099"};
    const std::vector<fs::path> others = {docs / "net_content/notes.txt.kova-new-a1B2c3",
                                          docs / "net_content/images/b.png.kova-new-a1B2c3",
                                          docs / "net_content/more_games.xml.backup",
                                          docs / "tmpcontent/mine.txt"};
    for (const auto& list : {leftovers, others})
        for (const fs::path& file : list) {
            fs::create_directories(file.parent_path());
            std::ofstream(file) << "x";
        }
    DynamicContent::ContentUpdateDriver next;
    next.ApplyUpdates();
    for (const fs::path& file : leftovers)
        EXPECT_FALSE(fs::exists(file)) << file;
    for (const fs::path& file : others)
        EXPECT_EQ(Read(file), "x") << file;
    EXPECT_EQ(Read(docs / "net_content/more_games.xml"), "<list/>");
    EXPECT_EQ(Read(docs / "net_content/images/a.png"), "png");
}

TEST(KovaCommon, CopyDirectoryOverwritesAndMkDirMakesEveryLevel)
{
    const fs::path root = fs::path(::testing::TempDir()) / "kovacommon_copy";
    fs::remove_all(root);
    fs::create_directories(root / "from/sub");
    std::ofstream(root / "from/sub/f.txt") << "new";
    fs::create_directories(root / "to/sub");
    std::ofstream(root / "to/sub/f.txt") << "old";
    std::ofstream(root / "to/keep.txt") << "keep";
    EXPECT_TRUE(KovaCommon::CopyDirectory((root / "from").string(), (root / "to").string()));
    EXPECT_EQ(Read(root / "to/sub/f.txt"), "new");
    EXPECT_EQ(Read(root / "to/keep.txt"), "keep");
    EXPECT_FALSE(KovaCommon::CopyDirectory((root / "missing").string(), (root / "x").string()));

    EXPECT_TRUE(KovaCommon::MkDir((root / "p/q/r").string()));
    EXPECT_TRUE(fs::is_directory(root / "p/q/r"));
    // Only the owner may enter the installed folders.
    for (const char* folder : {"p", "p/q", "p/q/r"}) {
        struct stat st;
        ASSERT_EQ(stat((root / folder).c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0700u) << folder;
    }
    fs::remove_all(root);
}

TEST(KovaCommon, GetPathFromFollowsTheInstallersRules)
{
    struct Case {
        const char* relPath;
        const char* dir;
        const char* expected;
    } cases[] = {
        {"b/c.txt", "/x/a", "/x/a/b/c.txt"},
        {"../c.txt", "/x/a/", "/x/c.txt"},
        {"/abs", "/x", "/abs"},
        {"name", "", "name"},
        {"*.*", "/x/from", "/x/from/*.*"},
        // The first ordinary part ends the walk: what follows it is kept as written.
        {"a/../b", "/x", "/x/a/../b"},
        {"../../b/../c", "/x/y/z", "/x/b/../c"},
        {"./a/b", "/x", "/x/a/b"},
        // A leading separator resets to the root and keeps the rest unresolved.
        {"/abs/./x", "/d", "/abs/./x"},
        // Two leading separators name a share: absolute, returned as it is.
        {"//srv/share/f", "/x", "//srv/share/f"},
        {"f", "//srv/share/dir", "//srv/share/dir/f"},
        {"../f", "//srv/share/dir", "//srv/share/f"},
        // Either string with a backslash makes every separator a backslash.
        {"b\\c.txt", "/x/a", "\\x\\a\\b\\c.txt"},
        {"..\\c.txt", "C:\\x\\a", "C:\\x\\c.txt"},
        {"d:\\f", "C:\\x", "d:\\f"},
        {"f", "C:", "C:f"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KovaCommon::GetPathFrom(c.relPath, c.dir), c.expected)
            << c.relPath << " from " << c.dir;
}

} // namespace
