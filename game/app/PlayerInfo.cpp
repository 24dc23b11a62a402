// The profile record, its reset rules, coins and the details file with its version migrations.
#include "game/app/PlayerInfo.h"
#include "game/app/GameMode.h"
#include "game/menus/StoreItem.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "framework/app/KovaAppBase.h"
#include "framework/ios/PlatformServices.h"
#include "framework/util/DataReader.h"
#include "framework/util/DataSync.h"
#include "framework/util/DataWriter.h"
#include "game/app/TurvCommon.h"
#include "game/app/VersionInfo.h"
#include "game/effects/ZelMath.h"
#include "game/effects/ZelRandom.h"
#include "platform/Clock.h"
#include "platform/DamagedFiles.h"
#include "platform/Log.h"
#include "platform/ReplacingFile.h"

// Keeps a player's profile and moves it to and from its details file. SyncDetails is a single walk
// over the fields for both directions, so the order of its calls is the file format: SaveDetails
// runs it into memory and then replaces the file, ReadDetails runs it over loaded bytes and checks
// the ranges. LoadDetails tries the file, then its previous copy, then resets. mId must be set
// before any of these touch the disk, because the file names are built from it; it travels
// separately, through SyncSummary. The hooks in this object are optional, and each is tested
// before it is called.
PlayerInfoHost gPlayerInfoHost;

namespace {

// A version-13 file at least this long after its version int was in fact written by 1.5.1.
constexpr int kFullLayoutAfterVersion = 1276;

int RunningVersion()
{
    // The host's answer wins when the hook is set. This number decides which migrations
    // SyncDetails performs and what version Reset stamps.
    return gPlayerInfoHost.mRunningVersion ? gPlayerInfoHost.mRunningVersion()
                                           : GetRunningVersionID();
}

int OSTimerSeconds()
{
    return gPlayerInfoHost.mOSTimerSeconds ? gPlayerInfoHost.mOSTimerSeconds()
                                           : int(platform::ClockSeconds());
}

// Reads or writes the given count of flags; on loading, the rest stay as reset (false).
void SyncFlags(Kova::DataSync& sync, bool* flags, int count)
{
    for (int i = 0; i < count; ++i)
        sync.SyncBool(flags[i]);
}

} // namespace

void PottedPlant::InitializePottedPlant(int seedType)
{
    // Clears padding as well as fields, which matters because SyncDetails stores the struct as raw
    // bytes. It must come first, as the lines below set the values that differ from zero, and it
    // allows only plain data members.
    std::memset(this, 0, sizeof(*this));
    mSeedType = seedType;
    mFacing = RandRangeInt(0, 1);
    mWateringsPerStage = RandRangeInt(3, 5);
    mSavedLaunchCounter = -1;
}

// The members listed here are the ones Reset leaves alone. That is why LoadDetails can reset a
// profile without losing the id its file name depends on.
PlayerInfo::PlayerInfo()
    : mApp(nullptr)
    , mUseSeq(0)
    , mId(0)
    , mLevelAwardCoinType(0)
{
    Reset();
}

PlayerInfo::~PlayerInfo() = default;

int& PlayerInfo::PlayState(int index)
{
    // The position in this table is the position in the file, since SyncDetails walks it by index.
    // Inserting or reordering an entry would shift the fields of existing profiles; the reserved
    // entries hold their places for that reason. The index must lie between 0 and kNumPlayStates -
    // 1.
    static int PlayerInfo::*const kFields[kNumPlayStates] = {
        &PlayerInfo::mPlayStateReserved0,
        &PlayerInfo::mPlayStateReserved1,
        &PlayerInfo::mHasUsedCheatKeys,
        &PlayerInfo::mDuvuduEverWoken,
        &PlayerInfo::mCutScenePacketUpgrades,
        &PlayerInfo::mDuvuduChocolateTime,
        &PlayerInfo::mDuvuduPosX,
        &PlayerInfo::mDuvuduPosY,
        &PlayerInfo::mMiniGamePresentCollected,
        &PlayerInfo::mPlayStateReserved9,
        &PlayerInfo::mUnlockPendingMiniGames,
        &PlayerInfo::mUnlockPendingVaseBreaker,
        &PlayerInfo::mUnlockPendingPuzzle,
        &PlayerInfo::mUnlockPendingSurvival,
        &PlayerInfo::mPlayStateReserved14,
        &PlayerInfo::mFirstFinishSignPending,
        &PlayerInfo::mShopVisitAfterLevel34,
        &PlayerInfo::mPlayStateReserved17,
        &PlayerInfo::mDuvuduSeen,
        &PlayerInfo::mShopAlwaysOpen,
    };
    return this->*kFields[index];
}

void PlayerInfo::Reset()
{
    mVersion = RunningVersion();
    mLevel = 1;
    mCoins = 0;
    mZenCoinsEarned = 0;
    mFinishedAdventure = 0;
    std::memset(mChallengeRecords, 0, sizeof mChallengeRecords);
    std::memset(mPurchases, 0, sizeof mPurchases);
    for (int i = 0; i < kNumPlayStates; ++i)
        PlayState(i) = 0;
    mReserved[0] = mReserved[1] = 0;
    mShopVisitAfterLevel24 = 0;
    std::memset(mPottedPlants, 0, sizeof mPottedPlants);
    mNumPottedPlants = 0;
    std::memset(mAchievementShown, 0, sizeof mAchievementShown);
    std::memset(mAchievementEarned, 0, sizeof mAchievementEarned);
    mVibrate = true;
    mWarnUnrecommendedSeed = true;
    mZenTutorialFromMenuPending = false;
    mMenuMessagePending = false;
    mZenTutorialDone = false;
    mZenClockStamp = 0;
    mZenCoinsWhileAway = 0;
    mShopIntroState = SHOP_INTRO_NONE;
    mResetClock = OSTimerSeconds();
}

void PlayerInfo::ResetZenGarden()
{
    // Only these two purchases and the plants are cleared; coins and the other purchases survive.
    mPurchases[STORE_ITEM_AQUARIUM_GARDEN] = 0;
    mPurchases[STORE_ITEM_CHOCOLATE] = 0;
    std::memset(mPottedPlants, 0, sizeof mPottedPlants);
    mNumPottedPlants = 0;
}

void PlayerInfo::AddCoins(int amount)
{
    // The sum is made in long long so that a large amount cannot overflow an int before the limits
    // apply. Spending more than is owned ends at zero: 30 coins and an amount of -50 give -20,
    // stored as 0.
    const long long coins = (long long)mCoins + amount;
    mCoins = int(coins < 0 ? 0 : coins > kMaxCoins ? kMaxCoins : coins);
    // Only gains count towards the zen total, so spending in the garden never lowers it. The whole
    // amount is added here even when mCoins has reached its cap.
    if (amount > 0 && gPlayerInfoHost.mInZenGardenBoard && gPlayerInfoHost.mInZenGardenBoard()) {
        const long long zen = (long long)mZenCoinsEarned + amount;
        mZenCoinsEarned = ClampInt(int(zen > kMaxCoins ? kMaxCoins : zen), 0, kMaxCoins);
    }
}

void PlayerInfo::SyncDetails(Kova::DataSync& sync, bool loading)
{
    const int running = RunningVersion();
    int fileVersion = mVersion;
    if (loading) {
        // Resetting before the first read gives defaults to the fields an older file does not
        // hold, such as the later achievement flags.
        Reset();
        sync.SyncLong(fileVersion);
        // The length tells the two layouts apart, and 64 then steers the flag count below: with a
        // running version of 83, a short version-13 file reads 13 flags per array and a long one
        // 25.
        if (fileVersion == 13 && sync.GetReader()->CanReadBytes(kFullLayoutAfterVersion))
            fileVersion = 64;
        mVersion = fileVersion;
    } else {
        sync.SyncLong(mVersion);
    }
    // Saving never migrates, nor does loading a file of the same or a newer version; a newer file
    // keeps its own number in mVersion.
    const bool migrating = loading && fileVersion < running;
    if (migrating) {
        mVersion = running;
        if (gPlayerInfoHost.mProfileMigrated)
            gPlayerInfoHost.mProfileMigrated(fileVersion);
    }

    sync.SyncLong(mLevel);
    sync.SyncLong(mCoins);
    sync.SyncLong(mFinishedAdventure);
    for (int& record : mChallengeRecords)
        sync.SyncLong(record);
    for (int& purchase : mPurchases)
        sync.SyncLong(purchase);
    for (int i = 0; i < kNumPlayStates; ++i)
        sync.SyncLong(PlayState(i));
    sync.SyncLong(mReserved[0]);
    sync.SyncLong(mReserved[1]);

    // A damaged count must neither run past the array nor write a record the reader refuses.
    if (!loading)
        mNumPottedPlants = ClampInt(mNumPottedPlants, 0, kMaxPottedPlants);
    sync.SyncLong(mNumPottedPlants);
    // Checked before the loop, so a bad count never indexes the array. On loading, ReadDetails
    // catches the exception and reports the copy as damaged.
    if (mNumPottedPlants < 0 || mNumPottedPlants > kMaxPottedPlants)
        throw Kova::DataReaderException();
    for (int i = 0; i < mNumPottedPlants; ++i) {
        // The memory layout of PottedPlant is part of the file format: changing its size or field
        // order makes stored plants unreadable without a migration.
        sync.SyncBytes(&mPottedPlants[i], sizeof(PottedPlant));
        if (migrating && fileVersion == 73 && running >= 83)
            mPottedPlants[i].mCareCount = 1;
    }

    // Applies to both arrays below, which lie one after the other. A wrong count would make the
    // second array, and everything after it, start at the wrong byte.
    int flags = kNumAchievements;
    if (migrating && fileVersion <= 23 && running >= 33)
        flags = 13;
    else if (migrating && fileVersion <= 72 && running >= 73)
        flags = 25;
    SyncFlags(sync, mAchievementEarned, flags);
    SyncFlags(sync, mAchievementShown, flags);
    sync.SyncBool(mVibrate);
    sync.SyncBool(mWarnUnrecommendedSeed);

    if (migrating && fileVersion <= 72) {
        if (running >= 73) {
            mZenTutorialFromMenuPending = true;
            mMenuMessagePending = true;
            // The old plants had to be read above even though they are dropped here, because the
            // reader must pass over them to reach the flags.
            ResetZenGarden();
        }
        // Files up to version 72 hold nothing further, so reading on would run out of bytes and
        // fail the load. The remaining fields keep what Reset gave them.
        return;
    }
    sync.SyncBool(mZenTutorialFromMenuPending);
    sync.SyncBool(mMenuMessagePending);
    sync.SyncBool(mZenTutorialDone);
    sync.SyncLong(mZenCoinsEarned);
    sync.SyncLong(mZenClockStamp);
    sync.SyncLong(mZenCoinsWhileAway);
    sync.SyncLong(mShopIntroState);
    sync.SyncLong(mShopVisitAfterLevel24);
    sync.SyncLong(mResetClock);
}

std::string PlayerInfo::DetailsFileName(unsigned int id)
{
    return Kova::GetDocumentsDir() + Kova::StrFormat("userdata/user%u.dat", id);
}

std::string PlayerInfo::GetDetailsFileName() const { return DetailsFileName(mId); }

bool PlayerInfo::SaveDetails()
{
    // The record is built in memory first, so an exception while writing fields leaves the file on
    // disk untouched.
    Kova::DataWriter writer;
    writer.OpenMemory(32);
    Kova::DataSync sync(writer);
    SyncDetails(sync, false);
    Kova::MkDir(Kova::GetDocumentsDir() + "userdata");
    const std::string path = GetDetailsFileName();
    if (platform::WriteFileReplacing(path, writer.GetDataPtr(), writer.GetDataLen(),
                                     platform::KeepBackup::Yes))
        return true;
    platform::TellSaveFailed(path, errno);
    return false;
}

namespace {

// One copy of the details: false when it is there but cannot be read whole. A missing file
// changes nothing and counts as read.
bool ReadDetailsCopy(PlayerInfo& profile, const std::string& path, bool* missing)
{
    *missing = platform::FileIsMissing(path);
    if (*missing)
        return true;
    std::string bytes;
    if (!platform::ReadFileAtMost(path, PlayerInfo::kMaxDetailsFileBytes, &bytes) ||
        bytes.size() > PlayerInfo::kMaxDetailsFileBytes)
        return false;
    return profile.ReadDetails(bytes.data(), (unsigned long)bytes.size());
}

// The saved battle of every game mode of a profile.
std::vector<std::string> SavedBattleNames(unsigned int id)
{
    // DeleteUserFiles and HasSavedBattle both use this list, so what counts as a saved battle is
    // also what gets deleted.
    std::vector<std::string> names;
    for (int mode = GAMEMODE_ADVENTURE; mode <= NUM_GAME_MODES; ++mode)
        names.push_back(GetSavedGameName(GameMode(mode), int(id)));
    return names;
}

} // namespace

bool PlayerInfo::ReadDetails(const void* data, unsigned long length)
{
    Kova::DataReader reader;
    reader.OpenMemory(data, length, false);
    Kova::DataSync sync(reader);
    try {
        SyncDetails(sync, true);
    } catch (const Kova::DataReaderException&) {
        // The profile is left partly filled at this point. The caller must reset it or read
        // another copy, which begins with its own Reset.
        return false;
    }
    // Bytes past the last field are as much damage as a field out of its range.
    return !reader.CanReadBytes(1) && DetailsInRange();
}

bool PlayerInfo::DetailsInRange() const
{
    // Both ends are included, so level 1 passes and level 0 is refused. Counters without an upper
    // limit are tested only for being negative.
    auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    return mVersion > 0 && within(mLevel, 1, NUM_ADVENTURE_LEVELS) &&
           within(mCoins, 0, kMaxCoins) && mFinishedAdventure >= 0 &&
           within(mNumPottedPlants, 0, kMaxPottedPlants) && within(mZenCoinsEarned, 0, kMaxCoins) &&
           mZenCoinsWhileAway >= 0 && within(mShopIntroState, SHOP_INTRO_NONE, SHOP_INTRO_DONE);
}

void PlayerInfo::LoadDetails()
{
    if (!Kova::gKovaAppBase)
        return;
    const std::string path = GetDetailsFileName();
    const std::string backup = platform::BackupName(path);
    bool missing;
    const bool read = ReadDetailsCopy(*this, path, &missing);
    // A profile added and not yet saved has no file, nor a previous copy, nor a saved battle;
    // one whose saved battle stands has lost its files, and the player is told.
    if (read && (!missing || platform::FileIsMissing(backup))) {
        if (missing && HasSavedBattle())
            platform::AddFileNotice(
                Kova::StrFormat("The profile of %s was missing and has been reset.", mName.c_str()),
                platform::FileTrouble::Missing);
        return;
    }
    // A file gone while its previous copy stands: that copy is the player's progress, and it
    // stays until a good save replaces it.
    const char* what = missing ? "missing" : "damaged";
    // Stays false when a damaged file could not be moved away. SaveDetails is then skipped below,
    // so the recovered data does not overwrite that file, and the notice says the copy is only
    // used for now.
    const bool setAside = missing || platform::SetAsideDamaged(path, "profile file");
    bool backupMissing;
    // The second test is needed because ReadDetailsCopy also returns true for a missing file,
    // which would pass the leftovers of the failed first read as a recovered profile.
    if (ReadDetailsCopy(*this, backup, &backupMissing) && !backupMissing) {
        platform::Log(platform::LogLevel::Warning, "the profile was read from the previous copy %s",
                      backup.c_str());
        // Back under its own name at once, so a start after a kill still finds it.
        const bool restored = setAside && SaveDetails();
        platform::AddFileNotice(
            Kova::StrFormat(restored
                                ? "The profile of %s was %s; its previous copy was restored."
                                : "The profile of %s was %s; its previous copy is used for now.",
                            mName.c_str(), what),
            missing ? platform::FileTrouble::Missing : platform::FileTrouble::Damaged);
        return;
    }
    // Neither copy could be used, and a failed read may have left some fields filled, so the
    // profile goes back to its defaults before the player is told.
    Reset();
    if (missing) {
        // Kept aside like the file it stood for, so no save replaces it without a word.
        platform::SetAsideDamaged(backup, "profile file's previous copy");
        platform::AddFileNotice(Kova::StrFormat("The profile of %s was missing and its previous "
                                                "copy damaged; it has been reset.",
                                                mName.c_str()),
                                platform::FileTrouble::MissingAndDamaged);
        return;
    }
    platform::AddFileNotice(
        Kova::StrFormat("The profile of %s was damaged and has been reset.", mName.c_str()));
}

void PlayerInfo::SyncSummary(Kova::DataSync& sync)
{
    sync.SyncString(mName);
    // The locals serve both directions: on writing they carry the values out and copy them back
    // unchanged, on reading they receive the values and narrow them to unsigned int.
    unsigned long useSeq = mUseSeq, id = mId;
    sync.SyncLong(useSeq);
    sync.SyncLong(id);
    mUseSeq = (unsigned int)useSeq;
    mId = (unsigned int)id;
}

void PlayerInfo::DeleteUserFiles()
{
    // Results are ignored, since a profile need not have each of these files. The names come from
    // mId, so call this while the id still belongs to the profile being deleted.
    std::remove(GetDetailsFileName().c_str());
    std::remove(platform::BackupName(GetDetailsFileName()).c_str());
    for (const std::string& battle : SavedBattleNames(mId))
        std::remove(battle.c_str());
}

bool PlayerInfo::HasSavedBattle() const
{
    // One existing file is enough, so the search ends at the first. LoadDetails uses the answer to
    // tell a profile that lost its file from one never saved.
    for (const std::string& battle : SavedBattleNames(mId))
        if (!platform::FileIsMissing(battle))
            return true;
    return false;
}
