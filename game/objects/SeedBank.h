// The seed bank and its packets. Until the packets' own code exists they are the least the board
// asks: the slots with their index, position and seed, and the bank's packet count.
#pragma once

#include <cstdint>

class Board;
namespace Kova {
class Graphics;
}
class TurvApp;
struct HitResult;

class SeedPacket {
public:
    TurvApp* mApp = nullptr;
    Board* mBoard = nullptr;
    int mIndex = 0;
    int mX = 0;
    int mY = 0;
    int32_t mPacketType = -1;
    int32_t mImitaterType = -1;
    int mUpdates = 0;
    int32_t mRefreshCounter = 0;
    int32_t mRefreshTime = 0;
    int32_t mTimesUsed = 0;
    bool mActive = true;
    bool mRefreshing = false;

    void SetPacketType(int32_t seed, int32_t imitater);
    void Update();
    // The least a touch needs: take the seed into the cursor, give it back, recharge once planted.
    void MouseDown(int x, int y, int clickCount);
    bool CanPickUp();
    void Activate();
    void Deactivate();
    void WasPlanted();
};

class SeedBank {
public:
    static constexpr int kNumSlots = 9;

    TurvApp* mApp;
    Board* mBoard;
    int mNumPackets = 0;
    SeedPacket mSeedPackets[kNumSlots];

    // Takes the application and its current board, which is being built.
    SeedBank();
    // Re-reads the number of packets from the board.
    void UpdateHeight();
    void Draw(Kova::Graphics* g);
    void DrawSun(Kova::Graphics* g);
    // The packet nearest the touch in the bank's column, within one packet height of its centre.
    bool MouseHitTest(int x, int y, HitResult* out);
};
