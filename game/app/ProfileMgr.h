// Every player profile of the device, by name without regard to case, and the profile list file
// "userdata/users.dat" that keeps their names, use order and ids.
#pragma once

#include <map>
#include <string>

#include "framework/util/Common.h"
#include "game/app/PlayerInfo.h"

namespace Kova {
class DataSync;
}

extern const int gProfileVersion;

class ProfileMgr {
public:
    typedef std::map<std::string, PlayerInfo, Kova::StringLessNoCase> ProfileMap;

    static constexpr int kMaxProfiles = 200;
    // Longer names are cut to this many bytes, well inside what the list's 16-bit length holds.
    static constexpr size_t kMaxNameBytes = 255;

    ProfileMgr();
    virtual ~ProfileMgr();

    void Clear();
    PlayerInfo* GetProfile(const std::string& name);
    PlayerInfo* GetAnyProfile();
    PlayerInfo* AddProfile(const std::string& name);
    bool RenameProfile(const std::string& oldName, const std::string& newName);
    bool DeleteProfile(const std::string& name);
    void DeleteProfile(ProfileMap::iterator it);
    void DeleteOldestProfile();
    void DeleteOldProfiles();
    void SyncState(Kova::DataSync& sync);
    // False (and logged) when the file could not be written; the old file then stays whole.
    bool Save();
    // A list file that cannot be read whole is set aside and the previous copy read instead;
    // when that is damaged too, the list is rebuilt from the details files present.
    void Load();

    static std::string ListFileName();

    ProfileMap mProfileMap;
    unsigned int mNextProfileId;
    unsigned int mNextUseSeq;
    int mUpdateTime;

private:
    PlayerInfo* Use(PlayerInfo& profile);
    // Keeps new ids above every profile id that still has files, so a lost list entry never
    // hands its details or saved battles to a new profile.
    void RaiseNextIdAboveFiles();
    // One copy of the list: false when it is damaged; the entries read whole before the damage
    // are then left in the map.
    bool ReadListCopy(const std::string& path);
    // The profiles whose details files are present, under the names of the salvaged entries of
    // the same id where there are any.
    void RebuildFromFiles(const ProfileMap& salvaged);
};
