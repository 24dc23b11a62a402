// Profiles and the profile list: the details file byte for byte, migrations, damaged files kept
// aside with the previous copy or a rebuilt list in their place, the list's order, duplicates,
// eviction with files, ids above existing files, failed writes.
#include "game/app/PlayerInfo.h"
#include "game/app/ProfileMgr.h"
#include "game/app/TurvCommon.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "framework/ios/PlatformServices.h"
#include "framework/util/DataReader.h"
#include "framework/util/DataSync.h"
#include "framework/util/DataWriter.h"
#include "platform/DamagedFiles.h"
#include "platform/Log.h"
#include "platform/ReplacingFile.h"
#include "tests/support/FakeWallClock.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestApp.h"

namespace {

using Bytes = std::vector<unsigned char>;

int gRunning = 83;
int Running() { return gRunning; }

// A folder reads as "D", which no file of these tests holds.
Bytes ReadFile(const std::string& path)
{
    if (std::filesystem::is_directory(path))
        return Bytes{'D'};
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

bool Exists(const std::string& path) { return !ReadFile(path).empty(); }

bool AnyNoticeHas(const std::string& fragment)
{
    bool found = false;
    for (const std::string& notice : platform::TakeFileNotices())
        found = found || notice.find(fragment) != std::string::npos;
    return found;
}

// A details file of the profile `id` at an adventure level, as the game saves it.
void SaveDetailsAt(unsigned id, int level)
{
    PlayerInfo player;
    player.mId = id;
    player.mLevel = level;
    ASSERT_TRUE(player.SaveDetails());
}

// The one sentence waiting, under the title the box gives it.
void ExpectToldOnly(const std::string& sentence, const char* title)
{
    std::string told;
    EXPECT_EQ(platform::TakeFileNotices(&told), std::vector<std::string>{sentence});
    EXPECT_EQ(told, title);
}

// The next start reads the list whole with this many profiles and tells nothing.
void ExpectNextStartQuiet(size_t profiles)
{
    ProfileMgr reread;
    reread.Load();
    EXPECT_EQ(reread.mProfileMap.size(), profiles);
    EXPECT_TRUE(platform::TakeFileNotices().empty());
}

void PutInt(Bytes& bytes, size_t at, int value)
{
    for (int b = 0; b < 4; ++b)
        bytes[at + b] = (unsigned char)(unsigned(value) >> (8 * b));
}

// The ways a stored file is found damaged; a null result stands for a folder in its place.
struct Damage {
    const char* name;
    Bytes (*make)(const Bytes& good);
};

void PutDamaged(const std::string& path, const Damage& damage, const Bytes& good)
{
    std::remove(path.c_str());
    if (damage.make)
        WriteFile(path, damage.make(good));
    else
        Kova::MkDir(path + "/inside");
}

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gRunning = 83;
        gPlayerInfoHost.mRunningVersion = &Running;
        Kova::MkDir(Kova::GetDocumentsDir() + "userdata");
    }
    void TearDown() override { gPlayerInfoHost = PlayerInfoHost(); }

    static void Fill(PlayerInfo& p)
    {
        p.mId = 7;
        p.mLevel = 33;
        p.mCoins = 4321;
        p.mFinishedAdventure = 1;
        for (int i = 0; i < PlayerInfo::kNumChallengeRecords; ++i)
            p.mChallengeRecords[i] = i * 3 - 50;
        for (int i = 0; i < PlayerInfo::kNumPurchases; ++i)
            p.mPurchases[i] = i % 4;
        for (int i = 0; i < PlayerInfo::kNumPlayStates; ++i)
            p.PlayState(i) = 100 + i;
        p.mReserved[0] = -1;
        p.mReserved[1] = 0x12345678;
        p.mNumPottedPlants = 3;
        for (int i = 0; i < 3; ++i) {
            p.mPottedPlants[i].InitializePottedPlant(i + 5);
            p.mPottedPlants[i].mWateredTime = 1000000 + i;
        }
        for (int i = 0; i < PlayerInfo::kNumAchievements; ++i) {
            p.mAchievementEarned[i] = i % 2;
            p.mAchievementShown[i] = i % 3 == 0;
        }
        p.mVibrate = false;
        p.mZenTutorialDone = true;
        p.mZenCoinsEarned = 99;
        p.mZenClockStamp = 1234567;
        p.mZenCoinsWhileAway = 5;
        p.mShopIntroState = 3;
        p.mShopVisitAfterLevel24 = 1;
        p.mResetClock = 42;
    }

    static Bytes Serialize(PlayerInfo& p)
    {
        Kova::DataWriter w;
        w.OpenMemory(32);
        Kova::DataSync sync(w);
        p.SyncDetails(sync, false);
        return Bytes(w.GetDataPtr(), w.GetDataPtr() + w.GetDataLen());
    }

    testsupport::AppEnvironment mEnv;
    testsupport::TestApp mApp;
};

TEST_F(ProfileTest, FullProfileSavesAndReadsBackByteIdentical)
{
    PlayerInfo p;
    Fill(p);
    ASSERT_TRUE(p.SaveDetails());
    const Bytes saved = ReadFile(p.GetDetailsFileName());
    ASSERT_EQ(saved.size(), 1319u + 68 * 3);
    EXPECT_EQ(saved[0], 83);
    EXPECT_EQ(saved[saved.size() - 25], 1); // mZenTutorialDone

    PlayerInfo q;
    q.mId = 7;
    q.LoadDetails();
    EXPECT_EQ(q.mCoins, 4321);
    EXPECT_EQ(q.mNumPottedPlants, 3);
    EXPECT_EQ(q.mPottedPlants[2].mSeedType, 7);
    EXPECT_EQ(q.mShopAlwaysOpen, 119);
    EXPECT_EQ(Serialize(q), saved);
}

TEST_F(ProfileTest, CoinsStayInRange)
{
    PlayerInfo p;
    p.mCoins = 3;
    p.AddCoins(-5);
    EXPECT_EQ(p.mCoins, 0);
    p.AddCoins(200000);
    EXPECT_EQ(p.mCoins, 99999);
    p.AddCoins(2147483647);
    EXPECT_EQ(p.mCoins, 99999);
    EXPECT_EQ(p.mZenCoinsEarned, 0);
    gPlayerInfoHost.mInZenGardenBoard = [] { return true; };
    p.AddCoins(10);
    p.AddCoins(-10);
    EXPECT_EQ(p.mZenCoinsEarned, 10);
}

// Every cut and a damaged potted-plant count reset the profile (name, id and sequence kept).
TEST_F(ProfileTest, CutOrDamagedFilesReset)
{
    PlayerInfo full;
    Fill(full);
    const Bytes bytes = Serialize(full);
    PlayerInfo fresh;
    fresh.mResetClock = 0;
    for (size_t cut = 1; cut < bytes.size(); cut += 7) {
        WriteFile(PlayerInfo::DetailsFileName(9), Bytes(bytes.begin(), bytes.begin() + cut));
        PlayerInfo p;
        p.mId = 9;
        p.mName = "Ann";
        p.LoadDetails();
        EXPECT_EQ(p.mCoins, 0) << cut;
        EXPECT_EQ(p.mLevel, 1) << cut;
        EXPECT_EQ(p.mNumPottedPlants, 0) << cut;
        EXPECT_EQ(p.mName, "Ann");
        EXPECT_EQ(p.mId, 9u);
    }
    for (int count : {-1, 201, 0x7fffffff}) {
        Bytes damaged = bytes;
        const size_t at = 16 + 800 + 320 + 80 + 8;
        for (int b = 0; b < 4; ++b)
            damaged[at + b] = (unsigned char)(unsigned(count) >> (8 * b));
        WriteFile(PlayerInfo::DetailsFileName(9), damaged);
        PlayerInfo p;
        p.mId = 9;
        p.LoadDetails();
        EXPECT_EQ(p.mNumPottedPlants, 0) << count;
        EXPECT_EQ(p.mCoins, 0) << count;
    }
    PlayerInfo missing;
    missing.mId = 12345;
    missing.mCoins = 17;
    missing.LoadDetails();
    EXPECT_EQ(missing.mCoins, 17);
}

const Damage kDetailsDamage[] = {
    {"cut", [](const Bytes& b) { return Bytes(b.begin(), b.begin() + 700); }},
    {"level -1",
     [](const Bytes& b) {
         Bytes d = b;
         PutInt(d, 4, -1);
         return d;
     }},
    {"level 99",
     [](const Bytes& b) {
         Bytes d = b;
         PutInt(d, 4, 99);
         return d;
     }},
    {"flipped coins",
     [](const Bytes& b) {
         Bytes d = b;
         d[11] ^= 0x80;
         return d;
     }},
    {"garbage", [](const Bytes& b) { return Bytes(b.size(), 0xA5); }},
    {"huge potted count",
     [](const Bytes& b) {
         Bytes d = b;
         PutInt(d, 16 + 800 + 320 + 80 + 8, 0x7fffffff);
         return d;
     }},
    {"bytes past the end",
     [](const Bytes& b) {
         Bytes d = b;
         d.resize(d.size() + 3, 0);
         return d;
     }},
    {"a folder", nullptr},
};

// A damaged details file is kept aside, reported, and the previous save loads in its place and
// is written back under its own name; with that damaged too the profile is reset.
TEST_F(ProfileTest, DamagedDetailsFallBackToThePreviousCopyThenReset)
{
    for (const Damage& damage : kDetailsDamage) {
        SCOPED_TRACE(damage.name);
        PlayerInfo saved;
        Fill(saved);
        saved.mName = "Ann";
        saved.mLevel = 10;
        ASSERT_TRUE(saved.SaveDetails());
        saved.mLevel = 11;
        ASSERT_TRUE(saved.SaveDetails()); // the level-10 file becomes the previous copy
        const std::string path = saved.GetDetailsFileName();
        const Bytes good = ReadFile(path);
        PutDamaged(path, damage, good);
        const Bytes damaged = ReadFile(path);
        platform::TakeFileNotices();

        platform::LogCapture log;
        PlayerInfo p;
        p.mId = saved.mId;
        p.mName = "Ann";
        p.LoadDetails();
        EXPECT_EQ(p.mLevel, 10);
        EXPECT_EQ(p.mCoins, 4321);
        EXPECT_TRUE(log.Contains(platform::DamagedName(path)));
        EXPECT_TRUE(AnyNoticeHas("Ann"));
        EXPECT_EQ(ReadFile(platform::DamagedName(path)), damaged);
        EXPECT_EQ(ReadFile(path), ReadFile(platform::BackupName(path)));

        PutDamaged(path, damage, good);
        PutDamaged(platform::BackupName(path), damage, good);
        PlayerInfo reset;
        reset.mId = saved.mId;
        reset.mName = "Ann";
        reset.LoadDetails();
        EXPECT_EQ(reset.mLevel, 1);
        EXPECT_EQ(reset.mCoins, 0);
        EXPECT_EQ(reset.mName, "Ann");
        EXPECT_TRUE(AnyNoticeHas("reset"));
        // The second damaged copy is kept beside the first.
        EXPECT_EQ(ReadFile(platform::DamagedName(path)), damaged);
        EXPECT_EQ(ReadFile(platform::DamagedName(path, 2)), damaged);
        std::system(
            ("rm -rf '" + path + "' '" + platform::BackupName(path) + "' '" + path + ".damaged'*")
                .c_str());
    }
}

Bytes ListFile(const std::vector<std::tuple<std::string, int, int>>& entries)
{
    Kova::DataWriter w;
    w.OpenMemory(32);
    w.WriteLong(14);
    w.WriteLong(77);
    w.WriteShort((unsigned short)entries.size());
    for (auto [name, seq, id] : entries) {
        w.WriteString(name);
        w.WriteLong(seq);
        w.WriteLong(id);
    }
    return Bytes(w.GetDataPtr(), w.GetDataPtr() + w.GetDataLen());
}

const Damage kListDamage[] = {
    {"cut in the second name", [](const Bytes& b) { return Bytes(b.begin(), b.begin() + 25); }},
    {"another version",
     [](const Bytes& b) {
         Bytes d = b;
         d[0] ^= 0x01;
         return d;
     }},
    {"garbage", [](const Bytes& b) { return Bytes(b.size(), 0xA5); }},
    {"huge count",
     [](const Bytes& b) {
         Bytes d = b;
         d[8] = d[9] = 0xFF;
         return d;
     }},
    {"bytes past the end",
     [](const Bytes& b) {
         Bytes d = b;
         d.push_back(0);
         return d;
     }},
    {"a folder", nullptr},
};

// A damaged list falls back to its previous copy; with that damaged too it is rebuilt from the
// details files present, under the names that could still be read, so no profile is lost.
TEST_F(ProfileTest, DamagedListFallsBackToThePreviousCopyThenIsRebuilt)
{
    const std::string path = ProfileMgr::ListFileName();
    const Bytes good = ListFile({{"Ann", 5, 3}, {"Bob", 2, 9}});
    for (const Damage& damage : kListDamage) {
        SCOPED_TRACE(damage.name);
        for (unsigned id : {3u, 9u, 12u})
            WriteFile(PlayerInfo::DetailsFileName(id), Bytes{1});
        WriteFile(platform::BackupName(path), good);
        PutDamaged(path, damage, good);
        const Bytes damaged = ReadFile(path);
        platform::TakeFileNotices();
        {
            platform::LogCapture log;
            ProfileMgr mgr;
            mgr.Load();
            // The previous copy, and the profile made since that it lacks.
            EXPECT_EQ(mgr.mProfileMap.size(), 3u);
            EXPECT_EQ(mgr.mProfileMap.count("Bob"), 1u);
            EXPECT_EQ(mgr.mProfileMap.count("Player 12"), 1u);
            EXPECT_TRUE(log.Contains(platform::DamagedName(path)));
            EXPECT_TRUE(AnyNoticeHas("; it is kept as userdata/users.dat.damaged, and its previous "
                                     "copy was restored, with 1 player it lacked."));
            EXPECT_EQ(ReadFile(platform::DamagedName(path)), damaged);
            ProfileMgr reread; // saved again under its own name
            reread.Load();
            EXPECT_EQ(reread.mProfileMap.size(), 3u);
            EXPECT_TRUE(platform::TakeFileNotices().empty());
        }

        PutDamaged(path, damage, good);
        PutDamaged(platform::BackupName(path), damage, good);
        ProfileMgr mgr;
        mgr.Load();
        std::set<unsigned> ids;
        for (const auto& [name, profile] : mgr.mProfileMap)
            ids.insert(profile.mId);
        EXPECT_EQ(ids, (std::set<unsigned>{3, 9, 12}));
        ASSERT_EQ(mgr.mProfileMap.count("Player 12"), 1u); // no name was stored for it
        EXPECT_EQ(mgr.mNextProfileId, 13u);
        EXPECT_TRUE(AnyNoticeHas("rebuilt"));
        ProfileMgr reread;
        reread.Load();
        EXPECT_EQ(reread.mProfileMap.size(), 3u);
        std::system(
            ("rm -rf '" + path + "' '" + platform::BackupName(path) + "' '" + path + ".damaged'*")
                .c_str());
    }
}

// Entries read whole before the damage keep their names and use order in the rebuilt list.
TEST_F(ProfileTest, ARebuiltListKeepsTheNamesReadBeforeTheDamage)
{
    for (unsigned id : {3u, 9u})
        WriteFile(PlayerInfo::DetailsFileName(id), Bytes{1});
    const Bytes good = ListFile({{"Ann", 5, 3}, {"Bob", 2, 9}, {"Gone", 7, 4}});
    WriteFile(ProfileMgr::ListFileName(), Bytes(good.begin(), good.begin() + 25));
    ProfileMgr mgr;
    mgr.Load();
    ASSERT_EQ(mgr.mProfileMap.size(), 2u);
    EXPECT_EQ(mgr.mProfileMap.find("Ann")->second.mUseSeq, 5u);
    EXPECT_EQ(mgr.mProfileMap.count("Player 9"), 1u);
    EXPECT_EQ(mgr.mNextUseSeq, 6u);
}

// One player playing since the first start: the list was written only when the profile was
// made, so its previous copy is the first start's empty list. A damaged list keeps the player.
TEST_F(ProfileTest, ADamagedListOfOnePlayerKeepsThePlayerAtItsLevel)
{
    const std::string path = ProfileMgr::ListFileName();
    {
        ProfileMgr first;
        ASSERT_TRUE(first.Save()); // the first start's empty list
        PlayerInfo* ann = first.AddProfile("Annabelle Longname");
        ann->mLevel = 11;
        ASSERT_TRUE(ann->SaveDetails());
        ASSERT_TRUE(first.Save());
    }
    const Bytes good = ReadFile(path);
    for (const Damage& damage : kListDamage) {
        SCOPED_TRACE(damage.name);
        PutDamaged(path, damage, good);
        platform::TakeFileNotices();
        ProfileMgr mgr;
        mgr.Load();
        ASSERT_EQ(mgr.mProfileMap.size(), 1u);
        PlayerInfo* player = mgr.GetAnyProfile();
        EXPECT_EQ(player->mId, 1u);
        EXPECT_EQ(player->mLevel, 11);
        EXPECT_TRUE(AnyNoticeHas("its previous copy was restored, with 1 player it lacked"));
        ProfileMgr reread;
        reread.Load();
        EXPECT_EQ(reread.mProfileMap.size(), 1u);
        std::filesystem::remove_all(platform::DamagedName(path));
        WriteFile(path, good);
        // The empty list again as the previous copy, as a save of the list would leave it.
        WriteFile(platform::BackupName(path), ListFile({}));
    }
}

// A rebuilt list never loses a profile file to a name another profile was given, never takes
// an id past the highest an id may be, and reads a repeated id as damage.
TEST_F(ProfileTest, ARebuiltListKeepsEveryProfileFile)
{
    const std::string path = ProfileMgr::ListFileName();
    for (unsigned id : {3u, 5u})
        WriteFile(PlayerInfo::DetailsFileName(id), Bytes{1});
    // Cut in its second entry: id 3 is salvaged as "Player 5", the name id 5 would get.
    const Bytes named = ListFile({{"Player 5", 1, 3}, {"Zed", 2, 7}});
    WriteFile(path, Bytes(named.begin(), named.end() - 3));
    {
        ProfileMgr mgr;
        mgr.Load();
        ASSERT_EQ(mgr.mProfileMap.size(), 2u);
        EXPECT_EQ(mgr.mProfileMap.find("Player 5")->second.mId, 3u);
        EXPECT_EQ(mgr.mProfileMap.find("Player 5 (2)")->second.mId, 5u);
        EXPECT_TRUE(AnyNoticeHas("rebuilt"));
    }
    std::filesystem::remove(path);
    std::filesystem::remove(platform::DamagedName(path));

    // One id twice is damage; the first entry is kept and every file is listed.
    WriteFile(path, ListFile({{"Ann", 1, 3}, {"Bob", 2, 3}, {"Cy", 3, 5}}));
    {
        ProfileMgr mgr;
        mgr.Load();
        EXPECT_TRUE(Exists(platform::DamagedName(path)));
        ASSERT_EQ(mgr.mProfileMap.size(), 2u);
        EXPECT_EQ(mgr.mProfileMap.find("Ann")->second.mId, 3u);
        EXPECT_EQ(mgr.mProfileMap.find("Cy")->second.mId, 5u);
        EXPECT_TRUE(AnyNoticeHas("rebuilt"));
    }
    std::filesystem::remove(path);
    std::filesystem::remove(platform::DamagedName(path));

    // An id above the highest one is damage; a new id after the highest never wraps onto 0 or
    // onto an id with files.
    WriteFile(path, ListFile({{"Ann", 1, 3}, {"Far", 2, int(0xFFFFFFF0u)}}));
    WriteFile(PlayerInfo::DetailsFileName(ProfileMgr::kMaxProfileId), Bytes{1});
    WriteFile(GetSavedGameName(GAMEMODE_ADVENTURE, int(ProfileMgr::kMaxProfileId)), Bytes{1});
    ProfileMgr mgr;
    mgr.Load();
    EXPECT_TRUE(Exists(platform::DamagedName(path)));
    EXPECT_EQ(mgr.mProfileMap.count("Far"), 0u);
    EXPECT_EQ(mgr.mProfileMap.size(), 3u); // Ann, Player 5 and the one at the top
    std::set<unsigned> ids;
    for (const char* name : {"a", "b", "c"}) {
        PlayerInfo* p = mgr.AddProfile(name);
        ASSERT_NE(p, nullptr);
        EXPECT_GE(p->mId, 1u);
        EXPECT_LE(p->mId, ProfileMgr::kMaxProfileId);
        ids.insert(p->mId);
    }
    EXPECT_EQ(ids, (std::set<unsigned>{1, 2, 4}));
    ASSERT_TRUE(mgr.Save());
    ProfileMgr reread;
    reread.Load();
    EXPECT_EQ(reread.mProfileMap.size(), 6u);
}

// One changed byte of an entry's id: the list reads whole but names an id without a details
// file while the player's file is listed by none. Where the list's previous copy gives the name
// that file's id, that is damage: the list is kept aside, the previous copy lists the player
// again under its name, and the player is told. Without such a sign the entry may be a profile
// not yet saved: it is kept, and the unlisted file listed under a free name and told.
TEST_F(ProfileTest, AnEntryNamingAMissingProfileBesideAnUnlistedOneIsDamage)
{
    const std::string path = ProfileMgr::ListFileName();
    SaveDetailsAt(1, 11);
    const Bytes flipped = ListFile({{"Player", 4, 65281}});
    {
        WriteFile(platform::BackupName(path), ListFile({{"Player", 3, 1}}));
        WriteFile(path, flipped);
        platform::TakeFileNotices();
        ProfileMgr mgr;
        mgr.Load();
        ASSERT_EQ(mgr.mProfileMap.size(), 1u);
        PlayerInfo* player = mgr.GetProfile("Player");
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->mId, 1u);
        EXPECT_EQ(player->mLevel, 11);
        EXPECT_EQ(ReadFile(platform::DamagedName(path)), flipped);
        EXPECT_TRUE(AnyNoticeHas("named a player whose profile is missing; it is kept as "
                                 "userdata/users.dat.damaged, and its previous copy was "
                                 "restored."));
        ASSERT_TRUE(player->SaveDetails());
        EXPECT_FALSE(Exists(PlayerInfo::DetailsFileName(65281)));
        ProfileMgr reread;
        reread.Load();
        EXPECT_EQ(reread.mProfileMap.find("Player")->second.mId, 1u);
        EXPECT_TRUE(platform::TakeFileNotices().empty());
    }
    std::filesystem::remove(platform::DamagedName(path));
    std::filesystem::remove(platform::BackupName(path));
    WriteFile(path, flipped);
    {
        ProfileMgr mgr;
        mgr.Load();
        ASSERT_EQ(mgr.mProfileMap.size(), 2u);
        EXPECT_EQ(mgr.mProfileMap.find("Player")->second.mId, 65281u);
        PlayerInfo* found = mgr.GetProfile("Player 1");
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->mLevel, 11);
        EXPECT_TRUE(AnyNoticeHas("lacked 1 player whose profile was found; it was added."));
        EXPECT_FALSE(Exists(platform::DamagedName(path)));
    }
    std::filesystem::remove(path);
    std::filesystem::remove(platform::BackupName(path));
    // A listed profile not yet saved is no damage, nor is a list that lacks a profile: it is
    // listed again and the player told.
    std::filesystem::remove(platform::DamagedName(path));
    WriteFile(path, ListFile({{"Player", 4, 1}, {"New", 5, 2}}));
    {
        ProfileMgr mgr;
        mgr.Load();
        EXPECT_EQ(mgr.mProfileMap.size(), 2u);
        EXPECT_TRUE(platform::TakeFileNotices().empty());
    }
    WriteFile(PlayerInfo::DetailsFileName(7), ReadFile(PlayerInfo::DetailsFileName(1)));
    WriteFile(path, ListFile({{"Player", 4, 1}}));
    ProfileMgr mgr;
    mgr.Load();
    EXPECT_EQ(mgr.mProfileMap.find("Player 7")->second.mId, 7u);
    EXPECT_TRUE(AnyNoticeHas("lacked 1 player whose profile was found; it was added."));
    EXPECT_FALSE(Exists(platform::DamagedName(path)));
    ProfileMgr reread;
    reread.Load();
    EXPECT_EQ(reread.mProfileMap.size(), 2u);
}

// Two entries of one name, letter case aside: the later profile, out of reach under the name
// both share, keeps its own as the rebuild names it, the list is kept aside, saved and told.
TEST_F(ProfileTest, TwoEntriesOfOneNameKeepBothProfiles)
{
    const std::string path = ProfileMgr::ListFileName();
    for (unsigned id : {1u, 2u}) {
        PlayerInfo player;
        player.mId = id;
        player.mLevel = int(10 + id);
        ASSERT_TRUE(player.SaveDetails());
    }
    for (const char* twin : {"Player", "PLAYER"}) {
        SCOPED_TRACE(twin);
        const Bytes twins = ListFile({{"Player", 1, 1}, {twin, 2, 2}});
        WriteFile(path, twins);
        platform::TakeFileNotices();
        ProfileMgr mgr;
        mgr.Load();
        ASSERT_EQ(mgr.mProfileMap.size(), 2u);
        const std::string later = std::string(twin) + " (2)";
        EXPECT_EQ(mgr.GetProfile("Player")->mLevel, 11);
        PlayerInfo* second = mgr.GetProfile(later);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->mName, later);
        EXPECT_EQ(second->mLevel, 12);
        EXPECT_EQ(ReadFile(platform::DamagedName(path)), twins);
        EXPECT_EQ(platform::TakeFileNotices(),
                  (std::vector<std::string>{
                      "The list of players held the name \"" + std::string(twin) +
                          "\" twice; the later one is now \"" + later + "\".",
                      "The list of players as it was is kept as userdata/users.dat.damaged."}));
        ProfileMgr reread;
        reread.Load();
        EXPECT_EQ(reread.mProfileMap.size(), 2u);
        EXPECT_TRUE(platform::TakeFileNotices().empty());
        std::filesystem::remove(platform::BackupName(path));
        std::filesystem::remove(platform::DamagedName(path));
    }
}

// A name repeated is given the next number no name of the list holds: the real "Player (2)"
// keeps its own.
TEST_F(ProfileTest, ARepeatedNameTakesANumberNoOtherEntryHolds)
{
    const std::string path = ProfileMgr::ListFileName();
    WriteFile(path, ListFile({{"Player", 1, 1}, {"Player", 2, 2}, {"Player (2)", 3, 3}}));
    ProfileMgr mgr;
    mgr.Load();
    ASSERT_EQ(mgr.mProfileMap.size(), 3u);
    EXPECT_EQ(mgr.mProfileMap.find("Player")->second.mId, 1u);
    EXPECT_EQ(mgr.mProfileMap.find("Player (3)")->second.mId, 2u);
    EXPECT_EQ(mgr.mProfileMap.find("Player (2)")->second.mId, 3u);
    EXPECT_TRUE(AnyNoticeHas("held the name \"Player\" twice; the later one is now \"Player "
                             "(3)\"."));
    ExpectNextStartQuiet(3);
}

// A name holding a NUL byte (which the game never writes) is damage: before, every
// "Player\0x (N)" compared equal to "Player" and no free name was ever found, so the start
// never ended. The list is kept aside and rebuilt with every profile, and the player told.
TEST_F(ProfileTest, ANameHoldingANulByteIsDamageAndTheStartEnds)
{
    const std::string path = ProfileMgr::ListFileName();
    SaveDetailsAt(1, 11);
    SaveDetailsAt(2, 12);
    const Bytes list = ListFile({{"Player", 1, 1}, {std::string("Player\0x", 8), 2, 2}});
    WriteFile(path, list);
    platform::TakeFileNotices();
    ProfileMgr mgr;
    mgr.Load();
    ASSERT_EQ(mgr.mProfileMap.size(), 2u);
    EXPECT_EQ(mgr.GetProfile("Player")->mLevel, 11);
    PlayerInfo* other = mgr.GetProfile("Player 2");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->mLevel, 12);
    EXPECT_EQ(ReadFile(platform::DamagedName(path)), list);
    ExpectToldOnly("The list of players was damaged; it is kept as userdata/users.dat.damaged, "
                   "and the list was rebuilt from the profiles found.",
                   "Damaged file");
    ExpectNextStartQuiet(2);
}

// A profile file deleted while its previous copy stands: the previous copy is read, told, put
// back under the file's name, and itself kept until a save replaces it. With the previous copy
// damaged as well, the profile is reset and that copy kept aside. With both gone, only a saved
// battle shows the profile was ever saved.
TEST_F(ProfileTest, ADeletedProfileIsReadFromItsPreviousCopy)
{
    PlayerInfo saved;
    saved.mId = 1;
    saved.mLevel = 10;
    ASSERT_TRUE(saved.SaveDetails());
    saved.mLevel = 11;
    ASSERT_TRUE(saved.SaveDetails());
    const std::string path = saved.GetDetailsFileName();
    const std::string backup = platform::BackupName(path);
    const Bytes previous = ReadFile(backup);
    std::filesystem::remove(path);
    platform::TakeFileNotices();
    {
        PlayerInfo p;
        p.mId = 1;
        p.mName = "Ann";
        p.LoadDetails();
        EXPECT_EQ(p.mLevel, 10);
        ExpectToldOnly("The profile of Ann was missing; its previous copy was restored.",
                       "Missing file");
        EXPECT_EQ(ReadFile(path), previous);
        EXPECT_EQ(ReadFile(backup), previous);
        p.mLevel = 12;
        ASSERT_TRUE(p.SaveDetails());
        EXPECT_EQ(ReadFile(backup), previous);
        PlayerInfo again;
        again.mId = 1;
        again.LoadDetails();
        EXPECT_EQ(again.mLevel, 12);
        EXPECT_TRUE(platform::TakeFileNotices().empty());
    }
    std::filesystem::remove(path);
    WriteFile(backup, Bytes(previous.begin(), previous.begin() + 40));
    PlayerInfo p;
    p.mId = 1;
    p.mName = "Ann";
    p.LoadDetails();
    EXPECT_EQ(p.mLevel, 1);
    ExpectToldOnly("The profile of Ann was missing and its previous copy damaged; it has been "
                   "reset.",
                   "Damaged and missing files");
    EXPECT_FALSE(Exists(backup));
    EXPECT_EQ(ReadFile(platform::DamagedName(backup)),
              Bytes(previous.begin(), previous.begin() + 40));
    PlayerInfo fresh; // a profile never saved is told nothing
    fresh.mId = 1;
    fresh.LoadDetails();
    EXPECT_TRUE(platform::TakeFileNotices().empty());
    // One whose saved battle stands was saved once: it starts afresh, and the player is told.
    WriteFile(GetSavedGameName(GAMEMODE_SURVIVAL_NORMAL_STAGE_5, 1), Bytes{1});
    PlayerInfo lost;
    lost.mId = 1;
    lost.mName = "Ann";
    lost.LoadDetails();
    EXPECT_EQ(lost.mLevel, 1);
    ExpectToldOnly("The profile of Ann was missing and has been reset.", "Missing file");
    EXPECT_FALSE(Exists(path));
}

// The list deleted beside its profiles is a lost list, not a first start: its previous copy is
// read, or it is rebuilt from the profiles, and the player told.
TEST_F(ProfileTest, ADeletedListBesideItsProfilesIsRestoredOrRebuilt)
{
    const std::string path = ProfileMgr::ListFileName();
    {
        ProfileMgr first;
        first.Load(); // a first start: nothing to tell
        EXPECT_TRUE(platform::TakeFileNotices().empty());
        PlayerInfo* ann = first.AddProfile("Ann");
        ann->mLevel = 11;
        ASSERT_TRUE(ann->SaveDetails());
        ASSERT_TRUE(first.Save());
        ASSERT_TRUE(first.Save());
    }
    const struct {
        const char* previousCopy;
        const char* told;
        const char* title;
    } cases[] = {
        {"whole", "The list of players was missing; its previous copy was restored.",
         "Missing file"},
        {"missing", "The list of players was missing; it was rebuilt from the profiles found.",
         "Missing file"},
        {"damaged",
         "The list of players was missing and its previous copy damaged; it is kept as "
         "userdata/users.dat.bak.damaged, and the list was rebuilt from the profiles found.",
         "Damaged and missing files"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("previous copy ") + c.previousCopy);
        std::filesystem::remove(path);
        const std::string backup = platform::BackupName(path);
        if (c.previousCopy == std::string("missing"))
            std::filesystem::remove(backup);
        else if (c.previousCopy == std::string("damaged"))
            WriteFile(backup, Bytes{1, 2, 3});
        platform::TakeFileNotices();
        ProfileMgr mgr;
        mgr.Load();
        ASSERT_EQ(mgr.mProfileMap.size(), 1u);
        PlayerInfo* player = mgr.GetAnyProfile();
        EXPECT_EQ(player->mName, c.previousCopy == std::string("whole") ? "Ann" : "Player 1");
        EXPECT_EQ(player->mLevel, 11);
        ExpectToldOnly(c.told, c.title);
        if (c.previousCopy == std::string("damaged")) {
            EXPECT_EQ(ReadFile(backup + ".damaged"), (Bytes{1, 2, 3}));
            std::filesystem::remove(backup + ".damaged");
        }
        ExpectNextStartQuiet(1);
    }
}

// A profile added and not yet saved has no file: beside a stranger's unlisted file its entry
// keeps its name, and the file is listed under a free one. Saved battles of its id show it had
// a file: the list is then kept aside and rebuilt, the battles still within reach.
TEST_F(ProfileTest, ANeverSavedProfileKeepsItsNameBesideAStrangersFile)
{
    const std::string path = ProfileMgr::ListFileName();
    SaveDetailsAt(9, 30); // a stranger's
    const Bytes list = ListFile({{"Player", 1, 1}});
    for (const bool battle : {false, true}) {
        SCOPED_TRACE(battle ? "with a saved battle" : "never saved");
        if (battle)
            WriteFile(GetSavedGameName(GAMEMODE_ADVENTURE, 1), Bytes{1});
        WriteFile(path, list);
        std::filesystem::remove(platform::BackupName(path));
        platform::TakeFileNotices();
        ProfileMgr mgr;
        mgr.Load();
        ASSERT_EQ(mgr.mProfileMap.size(), 2u);
        PlayerInfo* player = mgr.GetProfile("Player");
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->mId, 1u);
        EXPECT_EQ(player->mLevel, 1);
        PlayerInfo* found = mgr.GetProfile("Player 9");
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->mLevel, 30);
        EXPECT_TRUE(AnyNoticeHas(battle ? "named a player whose profile is missing; it is kept "
                                          "as userdata/users.dat.damaged, and the list was "
                                          "rebuilt from the profiles found."
                                        : "lacked 1 player whose profile was found; it was "
                                          "added."));
        EXPECT_EQ(Exists(platform::DamagedName(path)), battle);
        ProfileMgr reread;
        reread.Load();
        EXPECT_EQ(reread.mProfileMap.find("Player")->second.mId, 1u);
        EXPECT_EQ(reread.mProfileMap.find("Player 9")->second.mId, 9u);
        EXPECT_TRUE(platform::TakeFileNotices().empty());
    }
}

// A rebuild keeps the profiles added and not yet saved, which no file shows: beside an entry
// whose saved battle shows it lost its details and a stranger's unlisted file, the list is kept
// aside, and every one of its profiles listed again, with the previous copy or without.
TEST_F(ProfileTest, ANeverSavedProfileOutlivesARebuildOfItsList)
{
    const std::string path = ProfileMgr::ListFileName();
    SaveDetailsAt(9, 30); // a stranger's
    WriteFile(GetSavedGameName(GAMEMODE_ADVENTURE, 2), Bytes{1});
    const Bytes list = ListFile({{"New", 3, 1}, {"Battler", 2, 2}});
    for (const bool previousCopy : {false, true}) {
        SCOPED_TRACE(previousCopy ? "with the copy before the new profile" : "alone");
        WriteFile(path, list);
        std::filesystem::remove(platform::BackupName(path));
        if (previousCopy)
            WriteFile(platform::BackupName(path), ListFile({{"Battler", 2, 2}}));
        platform::TakeFileNotices();
        ProfileMgr mgr;
        mgr.Load();
        std::map<std::string, unsigned> ids;
        for (const auto& [name, profile] : mgr.mProfileMap)
            ids[name] = profile.mId;
        ASSERT_EQ(ids,
                  (std::map<std::string, unsigned>{{"New", 1}, {"Battler", 2}, {"Player 9", 9}}));
        EXPECT_EQ(mgr.mProfileMap.find("New")->second.mUseSeq, 3u);
        EXPECT_EQ(ReadFile(platform::DamagedName(path)), list);
        EXPECT_TRUE(AnyNoticeHas(previousCopy ? "its previous copy was restored, with 2 players "
                                                "it lacked."
                                              : "the list was rebuilt from the profiles found."));
        ExpectNextStartQuiet(3);
        std::filesystem::remove(platform::DamagedName(path));
    }
}

// A damaged list that cannot be moved aside stays where it is: neither the start nor a later
// save makes it the previous copy, so the good previous copy survives.
TEST_F(ProfileTest, ADamagedListThatCannotBeSetAsideNeverReplacesItsPreviousCopy)
{
    const std::string path = ProfileMgr::ListFileName();
    const Bytes good = ListFile({{"Ann", 1, 3}});
    const Bytes damaged(good.begin(), good.begin() + 12);
    WriteFile(platform::BackupName(path), good);
    WriteFile(path, damaged);
    platform::TakeFileNotices();
    platform::RefuseSettingAside(true);
    ProfileMgr mgr;
    mgr.Load();
    EXPECT_EQ(mgr.mProfileMap.count("Ann"), 1u);
    EXPECT_TRUE(AnyNoticeHas("was damaged; its previous copy is used for now."));
    EXPECT_EQ(ReadFile(path), damaged);
    EXPECT_EQ(ReadFile(platform::BackupName(path)), good);
    ASSERT_NE(mgr.AddProfile("Bob"), nullptr);
    EXPECT_TRUE(mgr.Save());
    platform::RefuseSettingAside(false);
    EXPECT_EQ(ReadFile(platform::BackupName(path)), good);
    ProfileMgr reread;
    reread.Load();
    EXPECT_EQ(reread.mProfileMap.size(), 2u);
    EXPECT_TRUE(platform::TakeFileNotices().empty());
}

// The notice says what stood where the list should be.
TEST_F(ProfileTest, TheNoticeSaysWhatWasFound)
{
    const std::string folder = Kova::GetDocumentsDir() + "userdata";
    std::filesystem::remove_all(folder);
    WriteFile(folder, Bytes{1, 2, 3});
    platform::TakeFileNotices();
    {
        ProfileMgr mgr;
        mgr.Load();
        EXPECT_TRUE(mgr.mProfileMap.empty());
        EXPECT_EQ(platform::TakeFileNotices(),
                  std::vector<std::string>{"A file named userdata stands where the folder of the "
                                           "players belongs, so no player could be read."});
        EXPECT_EQ(ReadFile(folder), (Bytes{1, 2, 3}));
    }
    std::filesystem::remove(folder);
    Kova::MkDir(folder + "/users.dat/inside");
    ProfileMgr mgr;
    mgr.Load();
    EXPECT_TRUE(AnyNoticeHas("A folder stood in place of the list of players; it is kept as "
                             "userdata/users.dat.damaged, and the list was rebuilt"));
}

// No save lists more than the 200 profiles the game keeps, or beyond them those a rebuild
// listed from their files: a list naming more is damage, and its entries past that many are
// never read, so a huge count cannot take the memory of thousands of profiles. Every profile
// with a file is listed again, under its name where that was read.
TEST_F(ProfileTest, AListNamingMoreProfilesThanItMayIsDamage)
{
    const std::string path = ProfileMgr::ListFileName();
    constexpr unsigned kFiles = 2;
    constexpr unsigned kMost = unsigned(ProfileMgr::kMaxProfiles) + kFiles;
    for (const unsigned count : {kMost, kMost + 1, 65535u}) {
        SCOPED_TRACE(count);
        std::vector<std::tuple<std::string, int, int>> entries;
        for (unsigned id = 1; id <= count; ++id)
            entries.emplace_back("P" + std::to_string(id), int(id), int(id));
        const Bytes list = ListFile(entries);
        WriteFile(path, list);
        SaveDetailsAt(1, 11);
        SaveDetailsAt(count, 12);
        platform::TakeFileNotices();
        ProfileMgr mgr;
        mgr.Load();
        if (count == kMost) {
            EXPECT_EQ(mgr.mProfileMap.size(), size_t(count));
            EXPECT_TRUE(platform::TakeFileNotices().empty());
        } else {
            std::map<std::string, unsigned> ids;
            for (const auto& [name, profile] : mgr.mProfileMap)
                ids[name] = profile.mId;
            EXPECT_EQ(ids, (std::map<std::string, unsigned>{
                               {"P1", 1}, {"Player " + std::to_string(count), count}}));
            EXPECT_EQ(ReadFile(platform::DamagedName(path)), list);
            ExpectToldOnly("The list of players was damaged; it is kept as "
                           "userdata/users.dat.damaged, and the list was rebuilt from the "
                           "profiles found.",
                           "Damaged file");
            ExpectNextStartQuiet(kFiles);
        }
        std::system(("rm -rf '" + Kova::GetDocumentsDir() + "userdata'/*").c_str());
    }
    // A rebuild from more profile files than the game keeps lists them all, and the next start
    // reads that list whole.
    for (unsigned id = 1; id <= ProfileMgr::kMaxProfiles + 1; ++id)
        WriteFile(PlayerInfo::DetailsFileName(id), Bytes{1});
    ProfileMgr rebuilt;
    rebuilt.Load();
    EXPECT_EQ(rebuilt.mProfileMap.size(), size_t(ProfileMgr::kMaxProfiles + 1));
    EXPECT_TRUE(AnyNoticeHas("rebuilt"));
    ExpectNextStartQuiet(size_t(ProfileMgr::kMaxProfiles + 1));
}

// The start removes the temporary files of the list, the profiles and the saved battles a kill
// mid-save left, and no other file of the folder, whatever its name.
TEST_F(ProfileTest, TheStartRemovesOnlyTheLeftoversOfItsOwnSaves)
{
    const std::string folder = Kova::GetDocumentsDir() + "userdata/";
    const std::vector<std::string> leftovers = {
        "users.dat.kova-new-a1B2c3",   "users.dat.bak.kova-new-Zz0099",
        "user3.dat.kova-new-abcdef",   "user3.dat.bak.kova-new-abcdef",
        "game3_1.dat.kova-new-abcdef", "game3_0.dat.kova-new-abcdef"};
    const std::vector<std::string> others = {
        "notes.txt.backup",          "photo.jpg.edited",           "song.mp3.Take01",
        "users.dat.a1b2c3",          "user3.dat.Take01",           "user3.dat.bak.edited",
        "other.dat.kova-new-abcdef", "user3x.dat.kova-new-abcdef", "game3.dat.kova-new-abcdef",
        "user0.dat.kova-new-abcdef", "users.dat.kova-new-abc"};
    for (const std::string& name : leftovers)
        WriteFile(folder + name, Bytes{1});
    for (const std::string& name : others)
        WriteFile(folder + name, Bytes{2});
    WriteFile(ProfileMgr::ListFileName(), ListFile({{"Ann", 1, 3}}));
    ProfileMgr mgr;
    mgr.Load();
    EXPECT_EQ(mgr.mProfileMap.size(), 1u);
    for (const std::string& name : leftovers)
        EXPECT_FALSE(Exists(folder + name)) << name;
    for (const std::string& name : others)
        EXPECT_EQ(ReadFile(folder + name), Bytes{2}) << name;
}

TEST_F(ProfileTest, MigrationsFromOlderVersions)
{
    PlayerInfo full;
    Fill(full);
    // A 1.6 (73) file read by 1.7: full layout, care counters become 1.
    full.mVersion = 73;
    Bytes v73 = Serialize(full);
    int migratedFrom = 0;
    static int* sMigrated;
    sMigrated = &migratedFrom;
    gPlayerInfoHost.mProfileMigrated = [](int v) { *sMigrated = v; };
    WriteFile(PlayerInfo::DetailsFileName(7), v73);
    PlayerInfo p;
    p.mId = 7;
    p.LoadDetails();
    EXPECT_EQ(p.mVersion, 83);
    EXPECT_EQ(migratedFrom, 73);
    EXPECT_EQ(p.mPottedPlants[0].mCareCount, 1);
    EXPECT_EQ(p.mZenCoinsEarned, 99);

    // A 72 file: 25 flags, no three bools and no trailing ints; the garden is cleared.
    Bytes v72(v73.begin(), v73.begin() + 16 + 800 + 320 + 80 + 12 + 68 * 3);
    v72[0] = 72;
    for (int i = 0; i < 25; ++i)
        v72.push_back(1);
    for (int i = 0; i < 25; ++i)
        v72.push_back(1);
    v72.push_back(0);
    v72.push_back(1);
    WriteFile(PlayerInfo::DetailsFileName(7), v72);
    PlayerInfo m;
    m.mId = 7;
    m.LoadDetails();
    EXPECT_EQ(m.mVersion, 83);
    EXPECT_EQ(m.mCoins, 4321);
    EXPECT_TRUE(m.mAchievementEarned[24]);
    EXPECT_FALSE(m.mAchievementEarned[25]);
    EXPECT_FALSE(m.mVibrate);
    EXPECT_TRUE(m.mZenTutorialFromMenuPending);
    EXPECT_TRUE(m.mMenuMessagePending);
    EXPECT_EQ(m.mNumPottedPlants, 0);
    EXPECT_EQ(m.mZenCoinsEarned, 0);
    EXPECT_EQ(Serialize(m).size(), 1319u);

    // A short version-13 file: 13 flags only.
    Bytes v13(v72.begin(), v72.begin() + 16 + 800 + 320 + 80 + 12);
    v13[0] = 13;
    v13[16 + 800 + 320 + 80 + 8] = 0; // no potted plants
    for (int i = 0; i < 26; ++i)
        v13.push_back(1);
    v13.push_back(1);
    v13.push_back(1);
    WriteFile(PlayerInfo::DetailsFileName(7), v13);
    PlayerInfo old;
    old.mId = 7;
    old.LoadDetails();
    EXPECT_EQ(migratedFrom, 13);
    EXPECT_TRUE(old.mAchievementShown[12]);
    EXPECT_FALSE(old.mAchievementShown[13]);
    EXPECT_TRUE(old.mVibrate);

    // A newer file read by an older build keeps its version and the full layout.
    gRunning = 73;
    full.mVersion = 83;
    WriteFile(PlayerInfo::DetailsFileName(7), Serialize(full));
    PlayerInfo newer;
    newer.mId = 7;
    newer.LoadDetails();
    EXPECT_EQ(newer.mVersion, 83);
    EXPECT_EQ(newer.mResetClock, 42);
}

TEST_F(ProfileTest, ListOrderDuplicatesRenameAndReload)
{
    testsupport::FakeWallClock clock(1700000000);
    ProfileMgr mgr;
    EXPECT_EQ(mgr.mUpdateTime, 1700000000);
    ASSERT_NE(mgr.AddProfile("bob"), nullptr);
    ASSERT_NE(mgr.AddProfile("Alice"), nullptr);
    ASSERT_NE(mgr.AddProfile("carl"), nullptr);
    EXPECT_EQ(mgr.AddProfile("BOB"), nullptr);
    std::vector<std::string> order;
    for (auto& [name, p] : mgr.mProfileMap)
        order.push_back(p.mName);
    EXPECT_EQ(order, (std::vector<std::string>{"Alice", "bob", "carl"}));

    EXPECT_TRUE(mgr.RenameProfile("bob", "BOB"));
    EXPECT_EQ(mgr.mProfileMap.size(), 3u);
    EXPECT_EQ(mgr.mProfileMap.find("bob")->second.mName, "BOB");
    EXPECT_FALSE(mgr.RenameProfile("carl", "alice"));
    EXPECT_FALSE(mgr.RenameProfile("nobody", "x"));
    EXPECT_TRUE(mgr.RenameProfile("carl", "dora"));
    EXPECT_EQ(mgr.mProfileMap.find("DORA")->second.mId, 3u);

    // Names are capped, so the list stays readable.
    PlayerInfo* longName = mgr.AddProfile(std::string(70000, 'x'));
    ASSERT_NE(longName, nullptr);
    EXPECT_EQ(longName->mName.size(), ProfileMgr::kMaxNameBytes);

    ASSERT_TRUE(mgr.Save());
    ProfileMgr again;
    again.Load();
    EXPECT_EQ(again.mProfileMap.size(), 4u);
    EXPECT_EQ(again.mUpdateTime, 1700000000);
    EXPECT_EQ(again.mNextProfileId, 5u);
    EXPECT_EQ(ReadFile(ProfileMgr::ListFileName()).size(),
              10u + (2 + 5 + 8) + (2 + 3 + 8) + (2 + 4 + 8) + (2 + 255 + 8));
}

TEST_F(ProfileTest, ListFileRules)
{
    // Ids 3 and 9, use sequences 5 and 2, and a later "ann" beside "Ann".
    Kova::DataWriter w;
    w.OpenMemory(32);
    w.WriteLong(14);
    w.WriteLong(77);
    w.WriteShort(3);
    for (auto [name, seq, id] :
         {std::tuple{"Ann", 5, 3}, std::tuple{"Zed", 2, 9}, std::tuple{"ann", 1, 2}}) {
        w.WriteString(name);
        w.WriteLong(seq);
        w.WriteLong(id);
    }
    const Bytes file(w.GetDataPtr(), w.GetDataPtr() + w.GetDataLen());
    WriteFile(ProfileMgr::ListFileName(), file);
    ProfileMgr mgr;
    mgr.Load();
    EXPECT_EQ(mgr.mProfileMap.size(), 3u);
    EXPECT_EQ(mgr.mProfileMap.find("ANN")->second.mName, "Ann");
    EXPECT_EQ(mgr.mProfileMap.find("ann (2)")->second.mId, 2u);
    EXPECT_EQ(mgr.mNextProfileId, 10u);
    EXPECT_EQ(mgr.mNextUseSeq, 6u);
    PlayerInfo* any = mgr.GetAnyProfile();
    ASSERT_NE(any, nullptr);
    EXPECT_EQ(any->mName, "Ann");
    EXPECT_EQ(any->mUseSeq, 6u);

    // Another version or a cut anywhere is damage: with no previous copy and no details files,
    // the rebuilt list is empty.
    Bytes wrong = file;
    wrong[0] = 13;
    WriteFile(ProfileMgr::ListFileName(), wrong);
    mgr.Load();
    EXPECT_TRUE(mgr.mProfileMap.empty());
    // Beside the list with "ann" twice, kept at the first read.
    EXPECT_EQ(ReadFile(platform::DamagedName(ProfileMgr::ListFileName())), file);
    EXPECT_EQ(ReadFile(platform::DamagedName(ProfileMgr::ListFileName(), 2)), wrong);
    for (size_t cut = 4; cut < file.size(); ++cut) {
        WriteFile(ProfileMgr::ListFileName(), Bytes(file.begin(), file.begin() + cut));
        ProfileMgr cutMgr;
        cutMgr.AddProfile("someone");
        cutMgr.Load();
        EXPECT_TRUE(cutMgr.mProfileMap.empty()) << cut;
        EXPECT_EQ(cutMgr.mNextProfileId, 1u);
    }
}

TEST_F(ProfileTest, NewIdsStayAboveIdsWhoseFilesExist)
{
    WriteFile(PlayerInfo::DetailsFileName(41), Bytes{1, 2, 3});
    WriteFile(GetSavedGameName(GAMEMODE_SURVIVAL_NORMAL_STAGE_5, 57), Bytes{1});
    ProfileMgr mgr; // as after a damaged list
    PlayerInfo* p = mgr.AddProfile("new");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->mId, 58u);
    // A previous copy alone is read as the profile's file, so its id is never handed out.
    WriteFile(platform::BackupName(PlayerInfo::DetailsFileName(60)), Bytes{1, 2, 3});
    PlayerInfo* next = mgr.AddProfile("next");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->mId, 61u);
}

TEST_F(ProfileTest, The201stProfileEvictsTheLeastUsedWithItsFiles)
{
    ProfileMgr mgr;
    for (int i = 0; i < 200; ++i)
        ASSERT_NE(mgr.AddProfile("p" + std::to_string(i)), nullptr);
    mgr.GetProfile("p0"); // p1 is now the least used
    PlayerInfo* victim = &mgr.mProfileMap.find("p1")->second;
    const unsigned id = victim->mId;
    ASSERT_TRUE(victim->SaveDetails());
    WriteFile(GetSavedGameName(GAMEMODE_ADVENTURE, int(id)), Bytes{1});
    WriteFile(GetSavedGameName(GameMode(NUM_GAME_MODES), int(id)), Bytes{1});
    ASSERT_NE(mgr.AddProfile("newcomer"), nullptr);
    EXPECT_EQ(mgr.mProfileMap.size(), 200u);
    EXPECT_EQ(mgr.mProfileMap.count("p1"), 0u);
    EXPECT_EQ(mgr.mProfileMap.count("p0"), 1u);
    EXPECT_FALSE(Exists(PlayerInfo::DetailsFileName(id)));
    EXPECT_FALSE(Exists(GetSavedGameName(GAMEMODE_ADVENTURE, int(id))));
    EXPECT_FALSE(Exists(GetSavedGameName(GameMode(NUM_GAME_MODES), int(id))));
    EXPECT_TRUE(mgr.DeleteProfile("P0"));
    EXPECT_FALSE(mgr.DeleteProfile("p0"));
}

TEST_F(ProfileTest, FailedWritesAreReported)
{
    ProfileMgr mgr;
    PlayerInfo* p = mgr.AddProfile("ann");
    // A folder standing where the files go: nothing can be renamed over it.
    Kova::MkDir(ProfileMgr::ListFileName() + "/x");
    Kova::MkDir(p->GetDetailsFileName() + "/x");
    platform::TakeFileNotices();
    platform::ForgetSaveFailureTold();
    EXPECT_FALSE(mgr.Save());
    EXPECT_FALSE(p->SaveDetails());
    EXPECT_EQ(system(("test -d '" + ProfileMgr::ListFileName() + "/x'").c_str()), 0);
    // The player is told once, with the first file and the system's reason.
    const std::vector<std::string> notices = platform::TakeFileNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0],
              "Progress could not be saved: userdata/users.dat could not be written (Is a "
              "directory).");
    platform::ForgetSaveFailureTold();
}

// A write that stops part way, as on a full disk, is reported and leaves the old files whole.
TEST_F(ProfileTest, AWriteCutShortKeepsTheOldFiles)
{
    ProfileMgr mgr;
    PlayerInfo* p = mgr.AddProfile("ann");
    ASSERT_TRUE(mgr.Save());
    ASSERT_TRUE(p->SaveDetails());
    const Bytes list = ReadFile(ProfileMgr::ListFileName());
    const Bytes details = ReadFile(p->GetDetailsFileName());
    ASSERT_GT(list.size(), 8u);
    ASSERT_NE(mgr.AddProfile("bob"), nullptr);
    p->mCoins = 500;
    {
        testsupport::FileSizeLimit limit(8);
        EXPECT_FALSE(mgr.Save());
        EXPECT_FALSE(p->SaveDetails());
    }
    EXPECT_EQ(ReadFile(ProfileMgr::ListFileName()), list);
    EXPECT_EQ(ReadFile(p->GetDetailsFileName()), details);
}

TEST(TurvCommonTest, DaysAndSavedGameNames)
{
    EXPECT_EQ(DaysSince2000(2001, 0), 366);
    EXPECT_EQ(DaysSince2000(2004, 60), 1521);
    {
        testsupport::FakeWallClock clock(1078099200 + 3600); // 1 March 2004, UTC calendar
        EXPECT_EQ(GetCurrentDaysSince2000(), 1521);
    }
    EXPECT_EQ(GetSavedGameName(GAMEMODE_ADVENTURE, 3),
              Kova::GetDocumentsDir() + "userdata/game3_0.dat");
}

} // namespace
