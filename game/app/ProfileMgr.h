// Every player profile of the device, by name without regard to case, and the profile list file
// "userdata/users.dat" that keeps their names, use order and ids.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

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
    // A list file that cannot be read whole, or that names a missing details file while one
    // present is listed by none, is set aside and the previous copy read instead; when that is
    // damaged too, the list is rebuilt from the details files present. After every read, every
    // details file present is listed, and the player is told what was found.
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
    // entry of the same id gives, else "Player <id>", made unique; returns how many. With
    // `nameFromLostEntries`, entries whose ids name no file give their names to those files.
    int AddUnlistedProfiles(const ProfileMap& salvaged, bool nameFromLostEntries);
    // An entry names an id without a details file while a details file is listed by none: the
    // list lost that file's id.
    bool NamesLostEntry() const;
    // A list read whole: profiles it lacks are added and names read twice kept apart, saved
    // and told.
    void KeepWholeList(const std::string& path);
    // What the player is told was found in place of a list that could not be read whole.
    std::string DescribeDamage(const std::string& path) const;
    // The name itself, or with " (2)", " (3)"... when another profile has it.
    std::string FreeName(const std::string& wanted) const;

    bool mRepeatedEntry = false;
    // Names read twice, with the name the later one was given, in file order.
    std::vector<std::pair<std::string, std::string>> mRenamed;
    int mReadError = 0;
    // The damaged list could not be moved aside and still stands under the list's name.
    bool mDamagedInPlace = false;
};
