// The seed bank and its packets. Until the packets' own code exists they are the least the board
// asks: the slots with their index, position and seed, and the bank's packet count.
#pragma once

#include <cstdint>

class Board;
namespace Kova {
class Graphics;
}
class TurvApp;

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

    void SetPacketType(int32_t seed, int32_t imitater);
    void Update();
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
};
