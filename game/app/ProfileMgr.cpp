// The profile list: adding, renaming, selecting and evicting profiles, and the list file.
#include "game/app/ProfileMgr.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>
#include <vector>

#include "framework/app/KovaAppBase.h"
#include "framework/ios/PlatformServices.h"
#include "framework/util/DataReader.h"
#include "framework/util/DataSync.h"
#include "framework/util/DataWriter.h"
#include "platform/DamagedFiles.h"
#include "platform/Log.h"
#include "platform/ReplacingFile.h"
#include "platform/WallClock.h"

const int gProfileVersion = 14;

namespace {

std::string CapName(const std::string& name)
{
    return name.size() > ProfileMgr::kMaxNameBytes ? name.substr(0, ProfileMgr::kMaxNameBytes)
                                                   : name;
}

// The digits of a profile id at `pos`, as the game prints them (no leading zero), then `rest`
// and nothing more; false for any other shape. Ids above kMaxProfileId are no profile's: the
// saved battles' names print them as ints.
bool ReadId(const std::string& name, size_t pos, const char* rest, unsigned long* id)
{
    if (pos >= name.size() || name[pos] == '0')
        return false;
    size_t end = pos;
    while (end < name.size() && name[end] >= '0' && name[end] <= '9' && end - pos < 10)
        ++end;
    if (end == pos || name.compare(end, std::string::npos, rest) != 0)
        return false;
    *id = std::stoul(name.substr(pos, end - pos));
    return *id != 0 && *id <= ProfileMgr::kMaxProfileId;
}

// The id of a details file "user<id>.dat"; false for any other name.
bool ProfileIdOfDetailsFile(const std::string& name, unsigned long* id)
{
    return name.compare(0, 4, "user") == 0 && ReadId(name, 4, ".dat", id);
}

// The profile id of "user<id>.dat" or of a saved battle "game<id>_<mode>.dat"; false otherwise.
bool ProfileIdOfFile(const std::string& name, unsigned long* id)
{
    if (ProfileIdOfDetailsFile(name, id))
        return true;
    if (name.compare(0, 4, "game") != 0)
        return false;
    const size_t underscore = name.find('_');
    unsigned long mode;
    return underscore != std::string::npos && ReadId(name.substr(0, underscore + 1), 4, "_", id) &&
           (name.compare(underscore + 1, std::string::npos, "0.dat") == 0 ||
            ReadId(name, underscore + 1, ".dat", &mode));
}

std::string UserdataDir() { return Kova::GetDocumentsDir() + "userdata"; }

// The profile ids the folder's files name.
struct ProfileFiles {
    std::set<unsigned long> details; // "user<id>.dat", or only its previous copy
    std::set<unsigned long> battles; // "game<id>_<mode>.dat"
};

ProfileFiles FindProfileFiles()
{
    ProfileFiles found;
    const std::string bak = platform::BackupName("");
    if (DIR* dir = opendir(UserdataDir().c_str())) {
        while (dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            const bool backup = name.size() > bak.size() &&
                                name.compare(name.size() - bak.size(), bak.size(), bak) == 0;
            unsigned long id;
            // A details file gone while its previous copy stands is read from that copy.
            if (ProfileIdOfDetailsFile(name, &id) ||
                (backup && ProfileIdOfDetailsFile(name.substr(0, name.size() - bak.size()), &id)))
                found.details.insert(id);
            else if (ProfileIdOfFile(name, &id))
                found.battles.insert(id);
        }
        closedir(dir);
    }
    return found;
}

} // namespace

ProfileMgr::ProfileMgr() { Clear(); }

ProfileMgr::~ProfileMgr() = default;

std::string ProfileMgr::ListFileName() { return Kova::GetDocumentsDir() + "userdata/users.dat"; }

void ProfileMgr::Clear()
{
    mProfileMap.clear();
    mNextProfileId = 1;
    mNextUseSeq = 1;
    mUpdateTime = int(platform::WallClockSeconds());
}

PlayerInfo* ProfileMgr::Use(PlayerInfo& profile)
{
    profile.LoadDetails();
    profile.mUseSeq = mNextUseSeq++;
    return &profile;
}

PlayerInfo* ProfileMgr::GetProfile(const std::string& name)
{
    auto it = mProfileMap.find(name);
    return it == mProfileMap.end() ? nullptr : Use(it->second);
}

PlayerInfo* ProfileMgr::GetAnyProfile()
{
    return mProfileMap.empty() ? nullptr : Use(mProfileMap.begin()->second);
}

void ProfileMgr::RaiseNextIdAboveFiles()
{
    ProfileFiles files = FindProfileFiles();
    std::set<unsigned long>& used = files.details;
    used.insert(files.battles.begin(), files.battles.end());
    for (const auto& [name, profile] : mProfileMap)
        used.insert(profile.mId);
    if (!used.empty() && *used.rbegin() >= mNextProfileId)
        mNextProfileId = (unsigned int)*used.rbegin() + 1;
    if (mNextProfileId <= kMaxProfileId)
        return;
    // Every id up to the top has been handed out once: the lowest one free again, never a wrap
    // to 0 or onto a profile's files.
    mNextProfileId = 0;
    for (unsigned long id = 1; id <= kMaxProfileId && mNextProfileId == 0; ++id)
        if (!used.count(id))
            mNextProfileId = (unsigned int)id;
}

PlayerInfo* ProfileMgr::AddProfile(const std::string& requested)
{
    const std::string name = CapName(requested);
    auto [it, inserted] = mProfileMap.try_emplace(name);
    if (!inserted)
        return nullptr;
    RaiseNextIdAboveFiles();
    PlayerInfo& profile = it->second;
    profile.mName = name;
    profile.mId = mNextProfileId;
    mNextProfileId = mNextProfileId < kMaxProfileId ? mNextProfileId + 1 : kMaxProfileId + 1;
    profile.mUseSeq = mNextUseSeq++;
    DeleteOldProfiles();
    // The new profile has the highest use sequence, so it is never the one evicted.
    return &mProfileMap.find(name)->second;
}

bool ProfileMgr::RenameProfile(const std::string& oldName, const std::string& requested)
{
    const std::string newName = CapName(requested);
    auto old = mProfileMap.find(oldName);
    if (old == mProfileMap.end())
        return false;
    if (Kova::StringCompareNoCase(oldName, newName) == 0) {
        old->second.mName = newName;
        return true;
    }
    auto [it, inserted] = mProfileMap.try_emplace(newName, old->second);
    if (!inserted)
        return false;
    mProfileMap.erase(old);
    it->second.mName = newName;
    return true;
}

bool ProfileMgr::DeleteProfile(const std::string& name)
{
    auto it = mProfileMap.find(name);
    if (it == mProfileMap.end())
        return false;
    DeleteProfile(it);
    return true;
}

void ProfileMgr::DeleteProfile(ProfileMap::iterator it)
{
    it->second.DeleteUserFiles();
    mProfileMap.erase(it);
}

void ProfileMgr::DeleteOldestProfile()
{
    if (mProfileMap.empty())
        return;
    auto oldest = mProfileMap.begin();
    for (auto it = mProfileMap.begin(); it != mProfileMap.end(); ++it)
        if (it->second.mUseSeq < oldest->second.mUseSeq)
            oldest = it;
    DeleteProfile(oldest);
}

void ProfileMgr::DeleteOldProfiles()
{
    while (mProfileMap.size() > size_t(kMaxProfiles))
        DeleteOldestProfile();
}

void ProfileMgr::SyncState(Kova::DataSync& sync)
{
    int version = gProfileVersion;
    sync.SyncLong(version);
    sync.SetVersion(version);
    if (version != gProfileVersion)
        return;
    sync.SyncLong(mUpdateTime);

    if (Kova::DataReader* reader = sync.GetReader()) {
        mProfileMap.clear();
        mRepeatedEntry = false;
        mRenamed.clear();
        const unsigned int count = reader->ReadShort();
        const unsigned int readable = (unsigned int)std::min<size_t>(count, mEntryLimit);
        // Every entry is read before any is kept, so that a name given to a repeated one is
        // none the file holds; a cut keeps the entries read whole before it.
        struct Entry {
            std::string name;
            unsigned int useSeq, id;
        };
        std::vector<Entry> entries;
        NameSet held;
        bool cut = readable < count;
        try {
            for (unsigned int i = 0; i < readable; ++i) {
                PlayerInfo profile;
                profile.SyncSummary(sync);
                entries.push_back({profile.mName, profile.mUseSeq, profile.mId});
                held.insert(profile.mName);
            }
        } catch (const Kova::DataReaderException&) {
            cut = true;
        }
        unsigned int maxId = 0, maxUseSeq = 0;
        std::set<unsigned int> ids;
        std::map<std::string, int, Kova::StringLessNoCase> nextNumber;
        for (const Entry& entry : entries) {
            if (entry.id > maxId && entry.id <= kMaxProfileId)
                maxId = entry.id;
            maxUseSeq = std::max(maxUseSeq, entry.useSeq);
            // No save writes an id twice: two names would share one profile's files.
            if (!ids.insert(entry.id).second) {
                mRepeatedEntry = true;
                continue;
            }
            PlayerInfo profile;
            profile.mName = entry.name;
            profile.mUseSeq = entry.useSeq;
            profile.mId = entry.id;
            // Nor one name twice (ignoring case): the later profile would be out of reach, so
            // it is kept under the name a rebuild gives it.
            if (mProfileMap.count(profile.mName)) {
                const std::string renamed =
                    FreeName(profile.mName, &held, &nextNumber[profile.mName]);
                mRenamed.emplace_back(profile.mName, renamed);
                profile.mName = renamed;
            }
            mProfileMap.emplace(profile.mName, profile);
        }
        mNextProfileId = maxId + 1;
        mNextUseSeq = maxUseSeq + 1;
        if (cut)
            throw Kova::DataReaderException();
    } else if (Kova::DataWriter* writer = sync.GetWriter()) {
        writer->WriteShort((unsigned short)mProfileMap.size());
        for (auto& [name, profile] : mProfileMap)
            profile.SyncSummary(sync);
    }
}

bool ProfileMgr::Save()
{
    Kova::DataWriter writer;
    writer.OpenMemory(32);
    Kova::DataSync sync(writer);
    SyncState(sync);
    Kova::MkDir(Kova::GetDocumentsDir() + "userdata");
    const std::string path = ListFileName();
    // A damaged list that could not be moved aside is no previous copy: the good one stays.
    const platform::KeepBackup backup =
        mDamagedInPlace ? platform::KeepBackup::No : platform::KeepBackup::Yes;
    if (platform::WriteFileReplacing(path, writer.GetDataPtr(), writer.GetDataLen(), backup)) {
        mDamagedInPlace = false;
        return true;
    }
    platform::TellSaveFailed(path, errno);
    return false;
}

bool ProfileMgr::ReadListCopy(const std::string& path)
{
    mRepeatedEntry = false;
    mRenamed.clear();
    mReadError = 0;
    ProfileFiles files = FindProfileFiles();
    files.details.insert(files.battles.begin(), files.battles.end());
    mEntryLimit = size_t(kMaxProfiles) + files.details.size();
    const size_t limit = kListHeadBytes + mEntryLimit * kMaxEntryBytes;
    std::string file;
    errno = 0;
    if (!platform::ReadFileAtMost(path, limit, &file)) {
        mReadError = errno != 0 ? errno : EIO;
        return false;
    }
    // Longer than any list of mEntryLimit entries: the entries within that length are read.
    const bool tooLong = file.size() > limit;
    file.resize(std::min(file.size(), limit));
    // Another version would leave the list as it was: with no list to keep, that loses every
    // profile, so it counts as damage.
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(file.data());
    if (file.size() < 4 || int(bytes[0] | bytes[1] << 8 | bytes[2] << 16 |
                               unsigned(bytes[3]) << 24) != gProfileVersion)
        return false;
    Kova::DataReader reader;
    reader.OpenMemory(file.data(), (unsigned long)file.size(), false);
    Kova::DataSync sync(reader);
    bool whole = true;
    try {
        SyncState(sync);
    } catch (const Kova::DataReaderException&) {
        whole = false;
    }
    whole = whole && !tooLong && !reader.CanReadBytes(1) && !mRepeatedEntry;
    for (auto it = mProfileMap.begin(); it != mProfileMap.end();) {
        // The game never writes a NUL byte into a name.
        const bool valid = !it->first.empty() && it->first.size() <= kMaxNameBytes &&
                           it->first.find('\0') == std::string::npos && it->second.mId != 0 &&
                           it->second.mId <= kMaxProfileId;
        whole = whole && valid;
        it = valid ? std::next(it) : mProfileMap.erase(it);
    }
    return whole;
}

std::string ProfileMgr::FreeName(const std::string& wanted, const NameSet* held, int* next) const
{
    const std::string base = CapName(wanted);
    auto taken = [&](const std::string& name) {
        return mProfileMap.count(name) != 0 || (held && held->count(name) != 0);
    };
    if (!taken(base))
        return base;
    // Each number gives another name, so past as many names as are taken one is free.
    const size_t tries = mProfileMap.size() + (held ? held->size() : 0) + 1;
    int n = next ? std::max(*next, 2) : 2;
    std::string name;
    for (size_t i = 0; i < tries; ++i, ++n) {
        const std::string tail = Kova::StrFormat(" (%d)", n);
        name = base.substr(0, std::min(base.size(), kMaxNameBytes - tail.size())) + tail;
        if (!taken(name))
            break;
    }
    if (next)
        *next = n + 1;
    return name;
}

int ProfileMgr::AddUnlistedProfiles(const ProfileMap& salvaged, const LostEntries& lost,
                                    bool keepUnsaved)
{
    const ProfileFiles files = FindProfileFiles();
    std::set<unsigned long> listed;
    for (const auto& [name, profile] : mProfileMap)
        listed.insert(profile.mId);
    // A salvaged entry whose details are gone keeps its saved battles within reach; one of a
    // list read whole may be a profile not yet saved, which no file shows, and stays too, unless
    // its name goes to the file whose id it lost.
    std::set<unsigned long> ids = files.details;
    for (const auto& [name, known] : salvaged) {
        const unsigned long id = known.mId;
        const bool lostItsId = std::any_of(
            lost.begin(), lost.end(), [id](const auto& entry) { return entry.second.mId == id; });
        if (files.battles.count(id) || (keepUnsaved && !lostItsId))
            ids.insert(id);
    }
    // Salvaged names first, so a "Player N" given to another id never takes a player's name.
    std::vector<PlayerInfo> unlisted;
    for (unsigned long id : ids) {
        if (listed.count(id))
            continue;
        PlayerInfo profile;
        profile.mId = (unsigned int)id;
        for (const auto& [name, known] : salvaged)
            if (known.mId == id)
                profile.mName = known.mName, profile.mUseSeq = known.mUseSeq;
        // The entry that lost this file's id takes it back.
        const auto owner = lost.find(id);
        if (owner != lost.end())
            profile.mName = owner->second.mName, profile.mUseSeq = owner->second.mUseSeq;
        unlisted.push_back(profile);
    }
    std::stable_partition(unlisted.begin(), unlisted.end(),
                          [](const PlayerInfo& p) { return !p.mName.empty(); });
    for (PlayerInfo& profile : unlisted) {
        profile.mName = FreeName(profile.mName.empty() ? Kova::StrFormat("Player %u", profile.mId)
                                                       : profile.mName);
        mNextProfileId = std::max(mNextProfileId, profile.mId + 1);
        mNextUseSeq = std::max(mNextUseSeq, profile.mUseSeq + 1);
        mProfileMap.emplace(profile.mName, profile);
    }
    return int(unlisted.size());
}

bool ProfileMgr::FindLostEntries(LostEntries* lost) const
{
    const ProfileFiles files = FindProfileFiles();
    std::set<unsigned long> unlisted = files.details;
    for (const auto& [name, profile] : mProfileMap)
        unlisted.erase(profile.mId);
    if (unlisted.empty())
        return false;
    ProfileMgr earlier;
    const std::string backup = platform::BackupName(ListFileName());
    if (!platform::FileIsMissing(backup))
        earlier.ReadListCopy(backup);
    bool found = false;
    for (const auto& [name, profile] : mProfileMap) {
        if (files.details.count(profile.mId))
            continue;
        // A profile added and not yet saved has no file either; only these show it had one.
        const auto before = earlier.mProfileMap.find(name);
        if (before != earlier.mProfileMap.end() && before->second.mId != profile.mId &&
            unlisted.count(before->second.mId)) {
            found = true;
            if (lost)
                lost->emplace(before->second.mId, profile);
        }
        found = found || files.battles.count(profile.mId) != 0;
    }
    return found;
}

std::string ProfileMgr::DescribeDamage(const std::string& path,
                                       platform::FileTrouble* trouble) const
{
    *trouble = platform::FileTrouble::Unreadable;
    struct stat st;
    if (lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        return "A folder stood in place of the list of players";
    if (mReadError != 0)
        return Kova::StrFormat("The list of players could not be read (%s)",
                               std::strerror(mReadError));
    *trouble = platform::FileTrouble::Damaged;
    return "The list of players was damaged";
}

void ProfileMgr::KeepWholeList(const std::string& path)
{
    // A list lacking a profile present lists it again, as a rebuild would.
    const int added = AddUnlistedProfiles({}, {});
    if (added == 0 && mRenamed.empty())
        return;
    platform::Log(platform::LogLevel::Warning,
                  "the profile list lacked %d profiles and held %zu names twice", added,
                  mRenamed.size());
    // One name twice is damage: the file is kept aside, and only then is the list saved.
    std::string keptAs;
    const bool setAside =
        mRenamed.empty() || platform::SetAsideDamaged(path, "profile list", &keptAs);
    mDamagedInPlace = !setAside;
    const bool saved = setAside && Save();
    for (const auto& [name, renamed] : mRenamed)
        platform::AddFileNotice(Kova::StrFormat(
            saved ? "The list of players held the name \"%s\" twice; the later one is now \"%s\"."
                  : "The list of players held the name \"%s\" twice; the later one is \"%s\" "
                    "for now.",
            name.c_str(), renamed.c_str()));
    if (!keptAs.empty())
        platform::AddFileNotice("The list of players as it was is kept as " +
                                platform::NameForPlayer(keptAs) + ".");
    if (added > 0)
        platform::AddFileNotice(Kova::StrFormat(
            added == 1 ? "The list of players lacked %d player whose profile was found; it was "
                         "added."
                       : "The list of players lacked %d players whose profiles were found; they "
                         "were added.",
            added));
}

void ProfileMgr::Load()
{
    if (!Kova::gKovaAppBase)
        return;
    // A start after a kill mid-save: the temporary files of the list, the profiles and the
    // saved battles go, and nothing else of the folder.
    platform::RemoveLeftoverTemporaries(UserdataDir(), [](const std::string& target) {
        unsigned long id;
        return target == "users.dat" || ProfileIdOfFile(target, &id);
    });
    struct stat folder;
    if (stat(UserdataDir().c_str(), &folder) == 0 && !S_ISDIR(folder.st_mode)) {
        platform::Log(platform::LogLevel::Warning, "%s is not a folder; no profile can be read",
                      UserdataDir().c_str());
        platform::AddFileNotice("A file named userdata stands where the folder of the players "
                                "belongs, so no player could be read.",
                                platform::FileTrouble::Unreadable);
        return;
    }
    const std::string path = ListFileName();
    const std::string backup = platform::BackupName(path);
    const bool missing = platform::FileIsMissing(path);
    // Profiles without a list are a lost list, not a first start.
    if (missing && platform::FileIsMissing(backup) && FindProfileFiles().details.empty())
        return;
    const bool whole = !missing && ReadListCopy(path);
    LostEntries lost;
    if (whole && !FindLostEntries(&lost)) {
        KeepWholeList(path);
        return;
    }
    platform::FileTrouble trouble = platform::FileTrouble::Missing;
    std::string found = "The list of players was missing";
    if (whole) {
        trouble = platform::FileTrouble::Damaged;
        found = "The list of players named a player whose profile is missing";
    } else if (!missing) {
        found = DescribeDamage(path, &trouble);
    }
    if (missing)
        platform::Log(platform::LogLevel::Warning, "the profile list %s is missing beside profiles",
                      path.c_str());
    ProfileMap salvaged = mProfileMap;
    std::string keptAs;
    const bool setAside = platform::SetAsideDamaged(path, "profile list", &keptAs);
    mDamagedInPlace = !setAside;
    bool fromBackup = false;
    if (!platform::FileIsMissing(backup)) {
        fromBackup = ReadListCopy(backup);
        if (!fromBackup) {
            salvaged.insert(mProfileMap.begin(), mProfileMap.end());
            Clear();
            if (missing) {
                found += " and its previous copy damaged";
                trouble = platform::FileTrouble::MissingAndDamaged;
                // Kept aside like the list it stood for: the next save but one would replace
                // it without a word.
                platform::SetAsideDamaged(backup, "profile list's previous copy", &keptAs);
            }
        }
    } else {
        Clear();
    }
    // The previous copy may be older than profiles made since: every details file present is
    // listed again, under its salvaged name where the damaged copy still had it.
    const int added = AddUnlistedProfiles(salvaged, lost, whole);
    // Saved only once the damaged file is out of the way, so the good previous copy stays.
    const bool saved = setAside && Save();
    // Where the set-aside list went, as a saved battle's notice says it, so nothing is lost
    // unseen.
    std::string notice = found;
    if (!keptAs.empty())
        notice += "; it is kept as " + platform::NameForPlayer(keptAs) + ",";
    const char* const then = keptAs.empty() ? "; " : " and ";
    if (fromBackup) {
        platform::Log(platform::LogLevel::Warning,
                      "the profile list was read from the previous copy %s, %d profiles added",
                      backup.c_str(), added);
        notice += then;
        notice += saved ? "its previous copy was restored" : "its previous copy is used for now";
        if (added > 0)
            notice += Kova::StrFormat(
                added == 1 ? ", with %d player it lacked" : ", with %d players it lacked", added);
    } else {
        platform::Log(platform::LogLevel::Warning, "the profile list was rebuilt with %zu profiles",
                      mProfileMap.size());
        notice += then;
        notice += !saved           ? "a list rebuilt from the profiles found is used for now"
                  : keptAs.empty() ? "it was rebuilt from the profiles found"
                                   : "the list was rebuilt from the profiles found";
    }
    platform::AddFileNotice(notice + ".", trouble);
}
