// One player's profile: progress, coins, challenge records, purchases, the Zen garden's potted
// plants, achievements and options, and its details file "userdata/user<id>.dat".
#pragma once

#include <cstdint>
#include <string>

namespace Kova {
class DataSync;
}

class TurvApp;

// One potted plant of the Zen garden, stored whole (68 bytes) in the profile file.
struct PottedPlant {
    int32_t mSeedType;
    int32_t mGarden;
    int32_t mSpotX;
    int32_t mSpotY;
    int32_t mFacing;
    int32_t mWateredTime;
    int32_t mDrawVariation;
    int32_t mAge;
    int32_t mWaterings;
    int32_t mWateringsPerStage;
    int32_t mExtraNeed;
    int32_t mCaredTime;
    int32_t mFertilizedTime;
    int32_t mChocolateTime;
    int32_t mCareCount;
    int32_t mSavedLaunchCounter;
    int32_t mTimersReset;

    void InitializePottedPlant(int seedType);
};
static_assert(sizeof(PottedPlant) == 68, "the profile file stores potted plants raw");

// What the profile asks of the application object. The application installs these; the
// defaults suit a process without one (tests, tools).
struct PlayerInfoHost {
    int (*mRunningVersion)() = nullptr;      // default: the bundle's version id
    int (*mOSTimerSeconds)() = nullptr;      // default: the process clock in whole seconds
    bool (*mInZenGardenBoard)() = nullptr;   // a board exists in the Zen garden mode; default false
    void (*mProfileMigrated)(int) = nullptr; // told the file version a profile migrated from
};
extern PlayerInfoHost gPlayerInfoHost;

class PlayerInfo {
public:
    static constexpr int kNumChallengeRecords = 200;
    static constexpr int kNumPurchases = 80;
    static constexpr int kNumPlayStates = 20;
    static constexpr int kMaxPottedPlants = 200;
    static constexpr int kNumAchievements = 31;
    static constexpr int kMaxCoins = 99999;
    // A details file of the current layout: the fields without the potted plants, then each
    // plant saved.
    static constexpr unsigned long kDetailsFixedBytes = 1319;
    static constexpr unsigned long kMaxDetailsFileBytes =
        kDetailsFixedBytes + sizeof(PottedPlant) * kMaxPottedPlants;
    // The coin shop's introduction (mShopIntroState): not yet due; due at the next adventure
    // start, with the first or the later opening line; done, the shop open to the player.
    enum ShopIntroState : int {
        SHOP_INTRO_NONE = 0,
        SHOP_INTRO_DUE = 1,
        SHOP_INTRO_DUE_LATER = 2,
        SHOP_INTRO_DONE = 3,
    };
    // A player who has reached this level without the introduction is due it later.
    static constexpr int kShopIntroLevel = 25;

    PlayerInfo();
    ~PlayerInfo();

    void Reset();
    void ResetZenGarden();
    void AddCoins(int amount);
    int GetLevel() const { return mLevel; }
    void SetLevel(int level) { mLevel = level; }

    void SyncDetails(Kova::DataSync& sync, bool loading);
    // False (and logged) when the file could not be written; the old file then stays whole.
    bool SaveDetails();
    // A details file that cannot be read whole, holds a value no save writes or is longer than
    // any save writes, is set aside and the previous copy read instead, as is a missing file
    // whose previous copy stands; when that is damaged too, the profile is reset. A file gone
    // with its previous copy while a saved battle of the profile stands is told to the player.
    void LoadDetails();
    // The details from a file's bytes: false when they are not whole or hold a value no save
    // writes.
    bool ReadDetails(const void* data, unsigned long length);
    void SyncSummary(Kova::DataSync& sync);
    void DeleteUserFiles();
    // Whether a saved battle of this profile stands, which only a saved profile has.
    bool HasSavedBattle() const;

    // The details file of this profile.
    std::string GetDetailsFileName() const;
    static std::string DetailsFileName(unsigned int id);

    // Whether every loaded field lies in the range the game keeps it in.
    bool DetailsInRange() const;

    // The play-state int of a stored index (0..19).
    int& PlayState(int index);

    TurvApp* mApp;
    std::string mName;
    unsigned int mUseSeq;
    unsigned int mId;
    int mVersion;
    int mLevel;
    int mCoins;
    int mFinishedAdventure;
    int mChallengeRecords[kNumChallengeRecords];
    int mPurchases[kNumPurchases];
    // The play-state block, stored as 20 ints in this order.
    int mPlayStateReserved0;
    int mPlayStateReserved1;
    int mHasUsedCheatKeys;
    int mDuvuduEverWoken;
    int mCutScenePacketUpgrades;
    int mDuvuduChocolateTime;
    int mDuvuduPosX;
    int mDuvuduPosY;
    int mMiniGamePresentCollected;
    int mPlayStateReserved9;
    int mUnlockPendingMiniGames;
    int mUnlockPendingVaseBreaker;
    int mUnlockPendingPuzzle;
    int mUnlockPendingSurvival;
    int mPlayStateReserved14;
    int mFirstFinishSignPending;
    int mShopVisitAfterLevel34;
    int mPlayStateReserved17;
    int mDuvuduSeen;
    int mShopAlwaysOpen;
    int mReserved[2];
    int mNumPottedPlants;
    PottedPlant mPottedPlants[kMaxPottedPlants];
    bool mAchievementShown[kNumAchievements];
    bool mAchievementEarned[kNumAchievements];
    bool mVibrate;
    bool mWarnUnrecommendedSeed;
    bool mZenTutorialFromMenuPending;
    bool mMenuMessagePending;
    bool mZenTutorialDone;
    int mZenCoinsEarned;
    int mZenClockStamp;
    int mZenCoinsWhileAway;
    int mShopIntroState;
    int mShopVisitAfterLevel24;
    int mLevelAwardCoinType;
    int mResetClock;
};
