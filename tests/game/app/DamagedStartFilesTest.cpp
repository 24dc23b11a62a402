// The files the start reads (a profile, the profile list, the settings), each damaged in every
// way a stored file is found: read on the start's own road, the damaged file is kept aside with
// a warning, the previous copy takes its place, and the message box tells the player once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "framework/widgets/Dialog.h"
#include "game/app/DialogIds.h"
#include "game/app/PlayerInfo.h"
#include "game/app/ProfileMgr.h"
#include "platform/DamagedFiles.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/ReplacingFile.h"
#include "tests/game/board/BoardFixture.h"
#include "tests/support/DamagedCopies.h"

namespace {

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::filesystem::remove_all(path);
    std::ofstream(path, std::ios::binary) << bytes;
}

class DamagedStartFiles : public BoardFixture {
protected:
    // The profile "Ann" saved at level 10, then at 11 over it: the level-10 file is its
    // previous copy.
    void SaveProfile()
    {
        PlayerInfo* ann = mApp->mProfileMgr->AddProfile("Ann");
        ASSERT_NE(ann, nullptr);
        ann->mLevel = 10;
        ASSERT_TRUE(ann->SaveDetails());
        ann->mLevel = 11;
        ASSERT_TRUE(ann->SaveDetails());
        mProfilePath = ann->GetDetailsFileName();
        ASSERT_TRUE(mApp->mProfileMgr->Save());
        ASSERT_TRUE(mApp->mProfileMgr->Save()); // the list's previous copy
    }
    // The settings with the saved battle to offer, then written again over it.
    void SaveSettings()
    {
        platform::Preferences prefs;
        prefs.Load(mEnvironment.PrefsFile());
        prefs.SetInteger("RestoreLocation", 1);
        ASSERT_TRUE(prefs.Synchronize());
        prefs.SetInteger("Tutorial", 2);
        ASSERT_TRUE(prefs.Synchronize());
    }
    // What the start reads: the list, the profile it names, the settings.
    void Start()
    {
        delete mApp->mProfileMgr;
        mApp->mProfileMgr = new ProfileMgr;
        mApp->mProfileMgr->Load();
        mStarted = mApp->mProfileMgr->GetProfile("Ann");
        platform::SetPreferencesFile(mEnvironment.PrefsFile());
        mApp->ReadRestoreInfo();
    }

    std::string mProfilePath;
    PlayerInfo* mStarted = nullptr;
};

TEST_F(DamagedStartFiles, EachIsKeptAsideToldOnceAndItsPreviousCopyLoaded)
{
    SaveProfile();
    SaveSettings();
    const std::string list = ProfileMgr::ListFileName();
    const std::string settings = mEnvironment.PrefsFile();
    // Each file with the place of a byte whose flip is damage and of a count, and what shows
    // that its previous copy was loaded.
    const struct {
        const char* file;
        std::string path;
        size_t flip;
        size_t count;
        std::function<bool()> previousLoaded;
    } files[] = {
        {"profile", mProfilePath, 11, 16 + 800 + 320 + 80 + 8,
         [&] { return mStarted && mStarted->mLevel == 10; }},
        {"profile list", list, 0, 8, [&] { return mStarted != nullptr; }},
        {"settings", settings, 0, 8, [&] { return mApp->mRestoreLocation == 1; }},
    };
    for (const auto& f : files) {
        const std::string good = ReadFile(f.path);
        const std::string previous = ReadFile(platform::BackupName(f.path));
        ASSERT_GT(good.size(), f.count + 4) << f.file;
        for (const auto& [damage, bytes] : testsupport::DamagedCopies(good, f.flip, f.count)) {
            SCOPED_TRACE(std::string(f.file) + ", " + damage);
            WriteFile(platform::BackupName(f.path), previous);
            testsupport::PutDamagedCopy(f.path, bytes);
            platform::TakeFileNotices();
            platform::LogCapture log;
            Start();

            EXPECT_TRUE(f.previousLoaded());
            EXPECT_TRUE(log.Contains(platform::DamagedName(f.path)));
            if (bytes.empty())
                EXPECT_TRUE(std::filesystem::is_directory(platform::DamagedName(f.path)));
            else
                EXPECT_EQ(ReadFile(platform::DamagedName(f.path)), bytes);
            EXPECT_EQ(ReadFile(f.path), previous); // written back under its own name
            mApp->ShowFileNotices();
            Kova::Dialog* box = mApp->GetDialog(DIALOG_DAMAGED_FILES);
            ASSERT_NE(box, nullptr);
            EXPECT_NE(box->mLinesText.find(L"restored"), KovaString::npos);
            mApp->ButtonDepress(2000 + DIALOG_DAMAGED_FILES);
            mApp->ProcessSafeDeleteList();
            mApp->ShowFileNotices();
            EXPECT_EQ(mApp->GetDialog(DIALOG_DAMAGED_FILES), nullptr);
            std::filesystem::remove_all(platform::DamagedName(f.path));
            WriteFile(f.path, good);
        }
    }
}

// A profile, the list or the settings deleted beside its previous copy: the start reads that
// copy, and the box tells the player what was missing.
TEST_F(DamagedStartFiles, ADeletedFileIsReadFromItsPreviousCopyAndToldMissing)
{
    SaveProfile();
    SaveSettings();
    const struct {
        std::string path;
        std::function<bool()> previousLoaded;
    } files[] = {
        {mProfilePath, [&] { return mStarted && mStarted->mLevel == 10; }},
        {ProfileMgr::ListFileName(), [&] { return mStarted && mStarted->mLevel == 10; }},
        {mEnvironment.PrefsFile(), [&] { return mApp->mRestoreLocation == 1; }},
    };
    for (const auto& [path, previousLoaded] : files) {
        SCOPED_TRACE(path);
        const std::string previous = ReadFile(platform::BackupName(path));
        std::filesystem::remove(path);
        platform::TakeFileNotices();
        Start();
        EXPECT_TRUE(previousLoaded());
        EXPECT_EQ(ReadFile(path), previous);
        EXPECT_EQ(ReadFile(platform::BackupName(path)), previous);
        mApp->ShowFileNotices();
        Kova::Dialog* box = mApp->GetDialog(DIALOG_DAMAGED_FILES);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->mHeaderText, L"Missing file");
        EXPECT_NE(box->mLinesText.find(L"was missing; its previous copy was restored."),
                  KovaString::npos);
        mApp->ButtonDepress(2000 + DIALOG_DAMAGED_FILES);
        mApp->ProcessSafeDeleteList();
    }
}

} // namespace
