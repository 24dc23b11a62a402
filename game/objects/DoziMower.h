// The mower at the left end of a row (or the pool or roof cleaner in its place): its kinds,
// states and fields in the order of its stored image. It begins with the same two pointers as
// the game objects without deriving from them. Its behaviour is added by the mower code.
#pragma once

#include <cstdint>

class TurvApp;
class Board;
class ObjectImageSync;

namespace Kova {
class Graphics;
}

using ReanimationID = uint32_t;

enum DoziMowerType : int32_t {
    MOWER_TYPE_DOZI_MOWER = 0,
    MOWER_TYPE_POOL_CLEANER = 1,
    MOWER_TYPE_ROOF_CLEANER = 2,
    NUM_MOWER_TYPES = 3,
};

enum DoziMowerState : int32_t {
    MOWER_STATE_READY = 1,
    MOWER_STATE_MOWING = 2,
    MOWER_STATE_SQUISHED = 3,
};

enum MowerPoolPhase : int32_t {
    POOL_PHASE_ON_LAND = 0,
    POOL_PHASE_DIVING = 1,
    POOL_PHASE_IN_WATER = 2,
    POOL_PHASE_SURFACING = 3,
};

class DoziMower {
public:
    static constexpr int kStoredSize = 72;

    TurvApp* mApp;
    Board* mBoard;
    float mPosX;
    float mPosY;
    int32_t mRenderOrder;
    int32_t mRow;
    int32_t mReserved24;
    ReanimationID mReanimID;
    int32_t mMowSlowdownCounter;
    int32_t mReserved36;
    int32_t mSquishCounter;
    DoziMowerState mMowerState;
    bool mDead;
    bool mVisible;
    DoziMowerType mMowerType;
    float mAltitude;
    MowerPoolPhase mPoolPhase;
    int32_t mLastPortalX;
    int32_t mZombiesMowed;

    ~DoziMower() {}

    // Behaviour, filled in by the mower code.
    void DoziMowerInitialize(int row);
    void Update();
    void Draw(Kova::Graphics* g);
    void Die();
    // Stand-in until the mower code lands with its own.
    void SquishMower();

    void SyncStoredImage(ObjectImageSync& sync);
    bool StoredImageValid() const;
};
