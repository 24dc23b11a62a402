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
    // Ids run from 1 to this; the saved battles' file names print them as ints.
    static constexpr unsigned int kMaxProfileId = 0x7FFFFFFF;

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
    // when that is damaged too, the list is rebuilt from the details files present. Either way
    // every details file present is listed.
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
    // One copy of the list: false when it is damaged (a repeated id included); the
    // entries read whole before the damage are then left in the map.
    bool ReadListCopy(const std::string& path);
    // Lists every details file present whose id the list lacks, under the name a salvaged
    // entry of the same id gives, else "Player <id>", made unique; returns how many.
    int AddUnlistedProfiles(const ProfileMap& salvaged);
    // The name itself, or with " (2)", " (3)"... when another profile has it.
    std::string FreeName(const std::string& wanted) const;

    bool mRepeatedEntry = false;
};
