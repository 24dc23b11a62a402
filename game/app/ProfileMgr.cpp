// The profile list: adding, renaming, selecting and evicting profiles, and the list file.
#include "game/app/ProfileMgr.h"

#include <dirent.h>

#include <algorithm>
#include <set>

#include "framework/app/KovaAppBase.h"
#include "framework/ios/PlatformServices.h"
#include "framework/util/Buffer.h"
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

// The profile id in "user<id>.dat" or "game<id>_<mode>.dat"; false for any other name.
bool ProfileIdOfFile(const std::string& name, unsigned long* id)
{
    size_t pos;
    if (name.compare(0, 4, "user") == 0)
        pos = 4;
    else if (name.compare(0, 4, "game") == 0)
        pos = 4;
    else
        return false;
    size_t end = pos;
    while (end < name.size() && name[end] >= '0' && name[end] <= '9' && end - pos < 10)
        ++end;
    if (end == pos)
        return false;
    const std::string rest = name.substr(end);
    if (rest != ".dat" && rest[0] != '_')
        return false;
    *id = std::stoul(name.substr(pos, end - pos));
    return true;
}

// The id of a details file "user<id>.dat"; false for any other name.
bool ProfileIdOfDetailsFile(const std::string& name, unsigned long* id)
{
    return name.compare(0, 4, "user") == 0 && name.size() > 8 &&
           name.compare(name.size() - 4, 4, ".dat") == 0 && ProfileIdOfFile(name, id);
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
    DIR* dir = opendir((Kova::GetDocumentsDir() + "userdata").c_str());
    if (!dir)
        return;
    while (dirent* entry = readdir(dir)) {
        unsigned long id;
        if (ProfileIdOfFile(entry->d_name, &id) && id >= mNextProfileId && id < 0xFFFFFFFFul)
            mNextProfileId = (unsigned int)id + 1;
    }
    closedir(dir);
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
    profile.mId = mNextProfileId++;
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
    if (Kova::strcasecmp(oldName.c_str(), newName.c_str()) == 0) {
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
        const unsigned int count = reader->ReadShort();
        unsigned int maxId = 0, maxUseSeq = 0;
        for (unsigned int i = 0; i < count; ++i) {
            PlayerInfo profile;
            profile.SyncSummary(sync);
            if (profile.mId > maxId)
                maxId = profile.mId;
            if (profile.mUseSeq > maxUseSeq)
                maxUseSeq = profile.mUseSeq;
            const std::string key = profile.mName;
            mProfileMap.erase(key);
            mProfileMap.emplace(key, profile);
        }
        mNextProfileId = maxId + 1;
        mNextUseSeq = maxUseSeq + 1;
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
    if (platform::WriteFileReplacing(path, writer.GetDataPtr(), writer.GetDataLen(),
                                     platform::KeepBackup::Yes))
        return true;
    platform::Log(platform::LogLevel::Warning, "could not write the profile list %s", path.c_str());
    return false;
}

bool ProfileMgr::ReadListCopy(const std::string& path)
{
    Kova::Buffer buffer;
    if (!Kova::gKovaAppBase->ReadBufferFromFile(path, &buffer))
        return false;
    // Another version would leave the list as it was: with no list to keep, that loses every
    // profile, so it counts as damage.
    const unsigned char* bytes = static_cast<const unsigned char*>(buffer.GetDataPtr());
    if (buffer.GetDataLen() < 4 || int(bytes[0] | bytes[1] << 8 | bytes[2] << 16 |
                                       unsigned(bytes[3]) << 24) != gProfileVersion)
        return false;
    Kova::DataReader reader;
    reader.OpenMemory(buffer.GetDataPtr(), (unsigned long)buffer.GetDataLen(), false);
    Kova::DataSync sync(reader);
    bool whole = true;
    try {
        SyncState(sync);
    } catch (const Kova::DataReaderException&) {
        whole = false;
    }
    whole = whole && !reader.CanReadBytes(1);
    for (auto it = mProfileMap.begin(); it != mProfileMap.end();) {
        const bool valid = !it->first.empty() && it->first.size() <= kMaxNameBytes &&
                           it->second.mId != 0 && it->second.mId != 0xFFFFFFFFu;
        whole = whole && valid;
        it = valid ? std::next(it) : mProfileMap.erase(it);
    }
    return whole;
}

void ProfileMgr::RebuildFromFiles(const ProfileMap& salvaged)
{
    std::set<unsigned long> ids;
    if (DIR* dir = opendir((Kova::GetDocumentsDir() + "userdata").c_str())) {
        while (dirent* entry = readdir(dir)) {
            unsigned long id;
            if (ProfileIdOfDetailsFile(entry->d_name, &id) && id != 0 && id < 0xFFFFFFFFul)
                ids.insert(id);
        }
        closedir(dir);
    }
    Clear();
    unsigned int maxUseSeq = 0;
    for (unsigned long id : ids) {
        PlayerInfo profile;
        profile.mId = (unsigned int)id;
        for (const auto& [name, known] : salvaged)
            if (known.mId == id)
                profile.mName = known.mName, profile.mUseSeq = known.mUseSeq;
        if (profile.mName.empty() || mProfileMap.count(profile.mName))
            profile.mName = Kova::StrFormat("Player %lu", id);
        if (!mProfileMap.try_emplace(profile.mName, profile).second)
            continue;
        mNextProfileId = std::max(mNextProfileId, profile.mId + 1);
        maxUseSeq = std::max(maxUseSeq, profile.mUseSeq);
    }
    mNextUseSeq = maxUseSeq + 1;
}

void ProfileMgr::Load()
{
    if (!Kova::gKovaAppBase)
        return;
    const std::string path = ListFileName();
    if (platform::FileIsMissing(path) || ReadListCopy(path))
        return;
    ProfileMap salvaged = mProfileMap;
    platform::SetAsideDamaged(path, "profile list");
    const std::string backup = platform::BackupName(path);
    if (!platform::FileIsMissing(backup)) {
        if (ReadListCopy(backup)) {
            platform::Log(platform::LogLevel::Warning,
                          "the profile list was read from the previous copy %s", backup.c_str());
            platform::AddFileNotice("The list of players was damaged; its previous copy was "
                                    "restored.");
            Save();
            return;
        }
        salvaged.insert(mProfileMap.begin(), mProfileMap.end());
    }
    RebuildFromFiles(salvaged);
    platform::Log(platform::LogLevel::Warning, "the profile list was rebuilt with %zu profiles",
                  mProfileMap.size());
    platform::AddFileNotice("The list of players was damaged; it was rebuilt from the profiles "
                            "found.");
    Save();
}
