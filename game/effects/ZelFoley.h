// The game's sound-effect player: a sound-effect family (a FoleyType, one row of the installed
// table) is played as one of its variations picked at random, at a random pitch within its
// range, under its rules: a rate limit, one instance at a time, looping, pausing with the game
// and sounding at the music volume. Instances are held from the application's sound manager.
// Main thread only; the table is installed once by the loading thread before any play.
#pragma once

namespace Kova {
class SoundInstance;
}

// The row number of a family in the installed table (0..102 for the game's table).
enum FoleyType : int {};

// Bit numbers of FoleyParams::mFlags.
enum FoleyFlag : int {
    FOLEY_FLAG_LOOP = 0,
    FOLEY_FLAG_SINGLE = 1,
    FOLEY_FLAG_PAUSABLE = 2,
    FOLEY_FLAG_MUSIC_VOLUME = 3,
    FOLEY_FLAG_NO_REPEAT = 4,
};

struct FoleyParams {
    FoleyType mFoleyType;
    float mPitchRange; // semitones; 0: no random pitch
    // Each points at the global holding a sound id, read when it plays; the first null ends.
    int* mVariations[10];
    unsigned int mFlags;
};

struct FoleyInstance {
    Kova::SoundInstance* mSoundInstance = nullptr;
    int mRefCount = 0; // 0: the slot is free
    bool mPaused = false;
    int mStartUpdate = 0; // the application's update count at the last start or re-use
};

struct FoleyTypeData {
    FoleyInstance mInstances[8];
    int mLastVariation = -1;
};

class ZelFoley {
public:
    static constexpr int kMaxFoleyTypes = 110;
    static constexpr int kMaxInstances = 8;

    ZelFoley() = default;
    // Gives up the instances still held, so that none keeps its channel.
    ~ZelFoley();
    ZelFoley(const ZelFoley&) = delete;
    ZelFoley& operator=(const ZelFoley&) = delete;

    void PlayFoley(FoleyType type);
    void PlayFoleyPitch(FoleyType type, float pitch);
    // Drops one reference; the last one releases the instance.
    void StopFoley(FoleyType type);
    void GamePause(bool pause);
    void CancelPausedFoley();
    void ApplyMusicVolume(FoleyInstance* slot);
    void RehookupSoundWithMusicVolume();
    // A paused family counts as playing.
    bool IsFoleyPlaying(FoleyType type);

    FoleyTypeData mTypeData[kMaxFoleyTypes];
};

extern FoleyParams* gFoleyParamArray;
extern int gFoleyParamArraySize;
// The game's families, to be installed with ZelFoleyInitialize(gTurvFoleyParamArray, 103).
extern FoleyParams gTurvFoleyParamArray[103];

void ZelFoleyInitialize(FoleyParams* table, int count);
// Row `type` of the installed table, not range-checked.
FoleyParams* LookupFoley(FoleyType type);

void SoundSystemReleaseFinishedInstances(ZelFoley* foley);
// The first slot of the family holding a reference, or null.
FoleyInstance* SoundSystemFindInstance(ZelFoley* foley, FoleyType type);
// True within 10 update steps of the last start or re-use of any of the family's slots.
bool SoundSystemHasFoleyPlayedTooRecently(ZelFoley* foley, FoleyType type);
// The index of the family's first free slot, -1 when all are taken.
int SoundSystemGetFreeInstanceIndex(ZelFoley* foley, FoleyType type);
