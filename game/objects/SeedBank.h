// The column of seed packets at the left edge of the battle screen with the sun counter: the
// packets the level uses, the hit test of a touch, and the conveyor belt of belt levels.
#pragma once

#include <cstdint>

#include "game/objects/GameObject.h"
#include "game/objects/SeedPacket.h"

struct HitResult;
enum SeedType : int32_t;

class SeedBank : public GameObject {
public:
    static constexpr int kNumSlots = 9;
    static constexpr int kStoredSize = 896;
    // The bank block of saved battles older than save version 65 lacks the last field.
    static constexpr int kOldStoredSize = 892;

    int32_t mNumPackets;
    SeedPacket mSeedPackets[kNumSlots];
    int32_t mCutSceneGrayness;
    int32_t mConveyorBeltCounter;
    int32_t mReserved;
    int32_t mConveyorStepFrames;

    // Takes the application and its current board, which is being built.
    SeedBank();
    // Re-reads the number of packets from the board and lays them out.
    void UpdateHeight();
    void Move(int x, int y);
    bool ContainsPoint(int x, int y) const;
    bool MouseHitTest(int x, int y, HitResult* out);
    int GetNumSeedsOnConveyorBelt() const;
    int CountOfTypeOnConveyorBelt(SeedType type) const;
    // Null on a full belt.
    SeedPacket* AddSeed(SeedType type);
    void RemoveSeed(int index);
    void UpdateConveyorBelt();
    void RefreshAllPackets();
    void Draw(Kova::Graphics* g);
    void DrawSun(Kova::Graphics* g);

    void SyncStoredImage(ObjectImageSync& sync);
};
