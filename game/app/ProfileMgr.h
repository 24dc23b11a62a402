// Every player profile of the device, by name without regard to case, and the profile list file
// "userdata/users.dat" that keeps their names, use order and ids.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/util/Common.h"
#include "game/app/PlayerInfo.h"

namespace Kova {
class DataSync;
}
namespace platform {
enum class FileTrouble;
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
    // The list file: version, update time and count, then per entry at most a name of
    // kMaxNameBytes with its length, the use sequence and the id.
    static constexpr size_t kListHeadBytes = 4 + 4 + 2;
    static constexpr size_t kMaxEntryBytes = 2 + kMaxNameBytes + 4 + 4;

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
    // A list file that is missing beside profile files, that cannot be read whole, that names
    // more profiles than it may (mEntryLimit), or that has lost the id of a details file
    // (FindLostEntries), is set aside and the previous copy read instead; when that is damaged
    // too, the list is rebuilt from the profile files present. After every read, every details
    // file present is listed, and the player is told what was found and where the set-aside
    // copy is kept.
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
    // One copy of the list: false when it is damaged (a repeated id or too many entries
    // included); the entries read whole before the damage are then left in the map. No more
    // than a list of mEntryLimit entries is read, whatever the file's size or count.
    bool ReadListCopy(const std::string& path);
    // Entries that lost their profile file's id, by the id of that file.
    typedef std::map<unsigned long, PlayerInfo> LostEntries;
    // Lists every details file present whose id the list lacks (and every id with saved
    // battles a salvaged entry names, and with `keepUnsaved` every salvaged entry but those in
    // `lost`), under the name the entry in `lost` or a salvaged entry of the same id gives, else
    // "Player <id>", made unique; returns how many.
    int AddUnlistedProfiles(const ProfileMap& salvaged, const LostEntries& lost,
                            bool keepUnsaved = false);
    // An entry names an id without a profile file while a details file is listed by none, and
    // something shows the entry once had a file: the list's previous copy gives its name to
    // that unlisted file (which then goes in `lost`), or saved battles stand under its id. A
    // profile added and not yet saved has no file either and is no damage.
    bool FindLostEntries(LostEntries* lost) const;
    // A list read whole: profiles it lacks are added and names read twice kept apart, saved
    // and told.
    void KeepWholeList(const std::string& path);
    // What the player is told was found in place of a list that could not be read whole.
    std::string DescribeDamage(const std::string& path, platform::FileTrouble* trouble) const;
    typedef std::set<std::string, Kova::StringLessNoCase> NameSet;
    // The name itself, or with " (2)", " (3)"... when another profile or a name of `held` has
    // it; `next`, where given, is the number to try first and is left past the one taken.
    std::string FreeName(const std::string& wanted, const NameSet* held = nullptr,
                         int* next = nullptr) const;

    bool mRepeatedEntry = false;
    // Names read twice, with the name the later one was given, in file order.
    std::vector<std::pair<std::string, std::string>> mRenamed;
    int mReadError = 0;
    // The damaged list could not be moved aside and still stands under the list's name.
    bool mDamagedInPlace = false;
    // The most entries a list may hold: the kMaxProfiles the game keeps, and beside them the
    // profiles with files, which a rebuild lists whatever their number. A larger count is
    // damage, and no more entries are read, so a damaged count cannot fill memory.
    size_t mEntryLimit = kMaxProfiles;
};
