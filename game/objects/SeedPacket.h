// One slot of the seed bank: the seed it offers, its recharge after a planting, what a tap on it
// does (refusals included) and the spin of the slot-machine packets. Laid out in screen units.
#pragma once

#include <cstdint>

#include "game/objects/GameObject.h"

enum SeedType : int32_t;

class SeedPacket : public GameObject {
public:
    // Size of the packet's image inside the stored seed bank.
    static constexpr int kStoredSize = 92;

    int32_t mRefreshCounter;
    int32_t mRefreshTime;
    int32_t mIndex;
    int32_t mOffsetY;
    int32_t mPacketType;
    int32_t mImitaterType;
    int32_t mSlotMachineCountdown;
    int32_t mNextSlotMachineSeed;
    float mSlotMachinePosition;
    bool mActive;
    bool mRefreshing;
    int32_t mTimesUsed;

    SeedPacket();

    void SetPacketType(int32_t type, int32_t imitaterType);
    void Activate();
    void Deactivate();
    int CenterY() const;
    bool CanPickUp();
    void MouseDown(int x, int y, int clickCount);
    void FlashIfReady();
    void WasPlanted();
    void SlotMachineStart();
    void PickNextSlotMachineSeed();
    void Update();

    // The plant a rule asks about: the copied type of an imitater with a copy.
    SeedType EffectiveType() const;

    // Drawing, in the bank's three passes; g is translated to the packet's slot.
    void GetGraynessAndDarkness(int* grayness, float* percentDark);
    void DrawBackground(Kova::Graphics* g);
    void Draw(Kova::Graphics* g);
    void DrawOverlay(Kova::Graphics* g);

    void SyncStoredImage(ObjectImageSync& sync);

private:
    bool IsEmpty() const { return mPacketType == -1; }
    bool IsSelected() const;
    bool IsFirstLevelAdvice() const;
    void DrawSlotWindow(Kova::Graphics* g, int grayness);
};

// One packet picture with its top-left corner at (x, y); the last flag is not read.
void DrawSmallSeedPacket(Kova::Graphics* g, float x, float y, SeedType type, SeedType imitaterType,
                         float percentDark, int grayness, bool drawCost, bool useCurrentCost,
                         bool drawPicture, bool drawTab, bool spare);
void DrawIZombieSeedPacket(TurvApp* app, Kova::Graphics* g, float x, float y, SeedType type,
                           float percentDark, int grayness, bool, bool, bool, bool);
void DrawSeedPacketSlotMachine(Kova::Graphics* g, float x, float y, SeedType type,
                               SeedType imitaterType, int grayness, float scale);
enum ZombieType : int32_t;
ZombieType GetIZombieTypeFromSeed(SeedType type);
