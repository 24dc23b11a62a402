// The typed preferences file: values survive a reload, damaged files are kept aside and the
// previous copy read in their place, as it is in place of a missing file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/DamagedFiles.h"
#include "platform/Folders.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/ReplacingFile.h"
#include "tests/support/FileSizeLimit.h"

namespace {

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    platform::MakeDirs(path.substr(0, path.find_last_of('/') + 1));
    std::ofstream(path, std::ios::binary) << bytes;
}

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/prefs-test-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        mDir = tmpl;
        mPath = mDir + "/sub/prefs.dat";
    }
    void TearDown() override { std::system(("rm -rf " + mDir).c_str()); }

    std::string mDir;
    std::string mPath;
};

TEST_F(PreferencesTest, ValuesOfEveryTypeSurviveAReload)
{
    platform::Preferences prefs;
    EXPECT_TRUE(prefs.Load(mPath)); // missing file: empty store, not an error
    prefs.SetText("name", "Zo\xC3\xAB");
    prefs.SetInteger("volume", -12345678);
    const unsigned char blob[] = {0, 1, 2, 255, 0};
    prefs.SetData("blob", blob, sizeof blob);
    prefs.SetInteger("gone", 1);
    prefs.Remove("gone");
    ASSERT_TRUE(prefs.Synchronize());
    struct stat st;
    EXPECT_NE(stat((mPath + ".tmp").c_str(), &st), 0) << "temporary file left behind";

    platform::Preferences again;
    ASSERT_TRUE(again.Load(mPath));
    auto name = again.Get("name");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->type, platform::PreferenceValue::Text);
    EXPECT_EQ(name->bytes, "Zo\xC3\xAB");
    auto volume = again.Get("volume");
    ASSERT_TRUE(volume);
    EXPECT_EQ(volume->type, platform::PreferenceValue::Integer);
    EXPECT_EQ(volume->integer, -12345678);
    auto data = again.Get("blob");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->type, platform::PreferenceValue::Data);
    EXPECT_EQ(data->bytes, std::string(reinterpret_cast<const char*>(blob), sizeof blob));
    EXPECT_FALSE(again.Get("gone"));
}

TEST_F(PreferencesTest, DamagedFilesLoadAsAnEmptyStore)
{
    std::map<std::string, platform::PreferenceValue> values;
    values["a"].type = platform::PreferenceValue::Integer;
    values["a"].integer = 7;
    values["b"].bytes = "text";
    const std::string good = platform::Preferences::Encode(values);

    std::string flipped = good;
    flipped[20] ^= 0x40;
    std::string hugeLength = good;
    hugeLength[16] = '\x7F'; // the first key's length, far past the end
    std::string trailing = good;
    trailing.insert(good.size() - 4, "x");
    const std::string cases[] = {
        std::string(),
        "KPRF",
        good.substr(0, good.size() - 1),
        good.substr(0, good.size() / 2),
        "XPRF" + good.substr(4),
        flipped,
        hugeLength,
        trailing,
        std::string(5000, '\xFF'),
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        WriteFile(mPath, cases[i]);
        platform::Preferences prefs;
        prefs.SetInteger("stale", 1);
        EXPECT_FALSE(prefs.Load(mPath));
        EXPECT_FALSE(prefs.Get("a"));
        EXPECT_FALSE(prefs.Get("stale"));
        // The store stays usable: the next synchronisation replaces the damaged file.
        prefs.SetInteger("a", 8);
        ASSERT_TRUE(prefs.Synchronize());
        platform::Preferences again;
        ASSERT_TRUE(again.Load(mPath));
        ASSERT_TRUE(again.Get("a"));
        EXPECT_EQ(again.Get("a")->integer, 8);
    }
    WriteFile(mPath, good);
    platform::Preferences prefs;
    EXPECT_TRUE(prefs.Load(mPath));
    EXPECT_EQ(prefs.Get("a")->integer, 7);
}

// A damaged file is kept aside and the copy the writer kept before the last save is read in its
// place and written back; with both damaged the store is empty. The player is told either way.
TEST_F(PreferencesTest, DamagedFilesAreKeptAsideAndThePreviousCopyRead)
{
    const std::string damagedName = platform::DamagedName(mPath);
    const std::string cases[] = {"cut", "flipped", "garbage", "huge count", "folder"};
    for (const std::string& damage : cases) {
        SCOPED_TRACE(damage);
        std::system(("rm -rf " + mDir + "/sub").c_str());
        {
            platform::Preferences prefs;
            prefs.Load(mPath);
            prefs.SetInteger("RestoreLocation", 1);
            ASSERT_TRUE(prefs.Synchronize());
            prefs.SetInteger("RestoreLocation", 2);
            ASSERT_TRUE(prefs.Synchronize()); // the first file is now the previous copy
        }
        std::string good = ReadFile(mPath);
        std::string bad = good;
        if (damage == "cut")
            bad = good.substr(0, good.size() - 3);
        else if (damage == "flipped")
            bad[good.size() - 6] ^= 0x01;
        else if (damage == "garbage")
            bad.assign(good.size(), '\x5A');
        else if (damage == "huge count")
            bad[8] = bad[9] = bad[10] = '\xFF';
        if (damage == "folder") {
            std::remove(mPath.c_str());
            platform::MakeDirs(mPath + "/inside/");
            bad.clear();
        } else {
            WriteFile(mPath, bad);
        }
        platform::TakeFileNotices();
        platform::LogCapture log;
        platform::Preferences prefs;
        EXPECT_FALSE(prefs.Load(mPath));
        ASSERT_TRUE(prefs.Get("RestoreLocation"));
        EXPECT_EQ(prefs.Get("RestoreLocation")->integer, 1);
        EXPECT_EQ(ReadFile(damagedName), bad);
        EXPECT_TRUE(log.Contains(damagedName));
        const std::vector<std::string> notices = platform::TakeFileNotices();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_NE(notices[0].find("restored"), std::string::npos);
        platform::Preferences again; // written back under its own name
        EXPECT_TRUE(again.Load(mPath));
        EXPECT_EQ(again.Get("RestoreLocation")->integer, 1);

        WriteFile(mPath, "junk");
        WriteFile(platform::BackupName(mPath), "junk");
        platform::Preferences lost;
        EXPECT_FALSE(lost.Load(mPath));
        EXPECT_FALSE(lost.Get("RestoreLocation"));
        const std::vector<std::string> reset = platform::TakeFileNotices();
        ASSERT_EQ(reset.size(), 1u);
        EXPECT_NE(reset[0].find("reset"), std::string::npos);
    }
}

// The music volume the settings file holds after SaveTwice, and the one its previous copy keeps.
constexpr int kLastSaved = 85;
constexpr int kPreviouslySaved = 16;

void SaveTwice(const std::string& path)
{
    platform::Preferences prefs;
    prefs.Load(path);
    prefs.SetInteger("MusicVolume", kPreviouslySaved);
    ASSERT_TRUE(prefs.Synchronize());
    prefs.SetInteger("MusicVolume", kLastSaved);
    ASSERT_TRUE(prefs.Synchronize());
}

std::optional<int> MusicVolume(const platform::Preferences& prefs)
{
    const auto value = prefs.Get("MusicVolume");
    return value ? std::optional<int>(value->integer) : std::nullopt;
}

// A start that restores a damaged file from its previous copy, killed after setting the damaged
// file aside and before the restored copy is renamed into place: a child whose writes are
// refused stops just there.
void KillMidRestore(const std::string& path)
{
    WriteFile(path, "junk");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        platform::RefuseWritesUnder(path.substr(0, path.find_last_of('/')));
        platform::Preferences prefs;
        prefs.Load(path);
        _exit(0);
    }
    int status = 1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(ReadFile(platform::DamagedName(path)), "junk");
    EXPECT_TRUE(platform::FileIsMissing(path));
}

// A file gone beside its whole previous copy, as a deletion or a kill in the middle of a restore
// leaves it, is read from that copy, and the copy stays until a good save keeps the restored
// file in its place. A first start, with neither, tells nothing.
TEST_F(PreferencesTest, AMissingFileIsReadFromItsPreviousCopy)
{
    const std::string backup = platform::BackupName(mPath);
    const char* const restored = "The settings file was missing; its previous copy was restored.";
    const struct {
        const char* name;
        void (*make)(const std::string& path);
        std::optional<int> read;
        const char* told; // null: nothing
        const char* title;
    } cases[] = {
        {"deleted", [](const std::string& path) { std::remove(path.c_str()); }, kPreviouslySaved,
         restored, "Missing file"},
        {"killed mid-restore", KillMidRestore, kPreviouslySaved, restored, "Missing file"},
        {"previous copy damaged",
         [](const std::string& path) {
             std::remove(path.c_str());
             WriteFile(platform::BackupName(path), "junk");
         },
         std::nullopt,
         "The settings file was missing and its previous copy damaged; the settings were reset.",
         "Damaged and missing files"},
        {"first start",
         [](const std::string& path) {
             std::remove(path.c_str());
             std::remove(platform::BackupName(path).c_str());
         },
         std::nullopt, nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::system(("rm -rf " + mDir + "/sub").c_str());
        SaveTwice(mPath);
        c.make(mPath);
        const std::string previous = ReadFile(backup);
        platform::TakeFileNotices();
        platform::Preferences prefs;
        EXPECT_EQ(prefs.Load(mPath), c.told == nullptr);
        EXPECT_EQ(MusicVolume(prefs), c.read);
        std::string title;
        EXPECT_EQ(platform::TakeFileNotices(&title),
                  c.told ? std::vector<std::string>{c.told} : std::vector<std::string>{});
        EXPECT_EQ(title, c.title);
        if (c.read) {
            EXPECT_EQ(ReadFile(mPath), previous); // back under its own name at once
            EXPECT_EQ(ReadFile(backup), previous);
        } else if (c.told) {
            EXPECT_EQ(ReadFile(platform::DamagedName(backup)), "junk");
            EXPECT_TRUE(platform::FileIsMissing(backup));
        }

        prefs.SetInteger("MusicVolume", 40);
        ASSERT_TRUE(prefs.Synchronize());
        platform::Preferences next;
        EXPECT_TRUE(next.Load(mPath));
        EXPECT_EQ(MusicVolume(next), 40);
        EXPECT_TRUE(platform::TakeFileNotices().empty());
        std::map<std::string, platform::PreferenceValue> kept;
        if (c.read) {
            ASSERT_TRUE(platform::Preferences::Decode(ReadFile(backup), &kept));
            EXPECT_EQ(kept["MusicVolume"].integer, kPreviouslySaved);
        }
    }
}

// A damaged file that cannot be set aside is never kept as the previous copy: the good copy is
// used, and the next save writes over the damaged file and leaves that copy as it was.
TEST_F(PreferencesTest, ADamagedFileLeftInPlaceNeverBecomesThePreviousCopy)
{
    const std::string backup = platform::BackupName(mPath);
    SaveTwice(mPath);
    const std::string previous = ReadFile(backup);
    WriteFile(mPath, "junk");
    platform::TakeFileNotices();
    platform::Preferences prefs;
    platform::RefuseSettingAside(true);
    EXPECT_FALSE(prefs.Load(mPath));
    platform::RefuseSettingAside(false);
    EXPECT_EQ(MusicVolume(prefs), kPreviouslySaved);
    EXPECT_EQ(platform::TakeFileNotices(),
              std::vector<std::string>{
                  "The settings file was damaged; its previous copy is used for now."});
    EXPECT_EQ(ReadFile(mPath), "junk");
    prefs.SetInteger("MusicVolume", 40);
    ASSERT_TRUE(prefs.Synchronize());
    EXPECT_EQ(ReadFile(backup), previous);
    platform::Preferences next;
    EXPECT_TRUE(next.Load(mPath));
    EXPECT_EQ(MusicVolume(next), 40);
    prefs.SetInteger("MusicVolume", 41);
    ASSERT_TRUE(prefs.Synchronize()); // from now on each save keeps the one before
    std::map<std::string, platform::PreferenceValue> kept;
    ASSERT_TRUE(platform::Preferences::Decode(ReadFile(backup), &kept));
    EXPECT_EQ(kept["MusicVolume"].integer, 40);
}

TEST_F(PreferencesTest, AFailedSynchronisationKeepsTheOldFile)
{
    platform::Preferences prefs;
    prefs.Load(mPath);
    prefs.SetInteger("a", 1);
    ASSERT_TRUE(prefs.Synchronize());
    const std::string before = ReadFile(mPath);

    // The new file cannot be written whole, as on a full disk.
    prefs.SetText("b", std::string(4000, 'x'));
    {
        testsupport::FileSizeLimit limit(1024);
        EXPECT_FALSE(prefs.Synchronize());
    }
    EXPECT_EQ(ReadFile(mPath), before);
}

TEST_F(PreferencesTest, TheFileIsWrittenOnlyWhenValuesChangeAndOnceABatch)
{
    platform::Preferences prefs;
    prefs.Load(mPath); // no file yet: the first synchronisation writes one
    EXPECT_TRUE(prefs.Synchronize());
    EXPECT_EQ(prefs.FileWrites(), 1);
    prefs.SetInteger("a", 1);
    EXPECT_TRUE(prefs.Synchronize());
    prefs.SetInteger("a", 1); // the same value again
    prefs.Remove("missing");
    EXPECT_TRUE(prefs.Synchronize());
    EXPECT_EQ(prefs.FileWrites(), 2);
    {
        platform::Preferences::Batch outer(prefs);
        {
            platform::Preferences::Batch inner(prefs);
            for (int i = 0; i < 4; ++i) {
                prefs.SetInteger("k" + std::to_string(i), i);
                EXPECT_TRUE(prefs.Synchronize());
            }
        }
        EXPECT_EQ(prefs.FileWrites(), 2); // not before the outermost batch ends
    }
    EXPECT_EQ(prefs.FileWrites(), 3);
    platform::Preferences reloaded;
    ASSERT_TRUE(reloaded.Load(mPath));
    EXPECT_EQ(reloaded.Get("k3")->integer, 3);
    EXPECT_TRUE(reloaded.Synchronize()); // loaded as the file holds it: nothing to write
    EXPECT_EQ(reloaded.FileWrites(), 0);
}

TEST_F(PreferencesTest, AFailedWriteIsTriedAgainAtTheNextSynchronisation)
{
    platform::Preferences prefs;
    prefs.Load(mPath);
    prefs.SetText("b", std::string(4000, 'x'));
    {
        testsupport::FileSizeLimit limit(1024);
        EXPECT_FALSE(prefs.Synchronize());
    }
    EXPECT_TRUE(prefs.Synchronize());
    EXPECT_EQ(prefs.FileWrites(), 1);
}

} // namespace
