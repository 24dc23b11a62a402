// The board's interface: the seed packets' places in the bank.
#include "game/app/LayoutConstants.h"
#include "game/board/Board.h"
#include "game/objects/SeedBank.h"

int Board::GetSeedPacketPositionY(int index)
{
    const int packets = mSeedBank->mNumPackets;
    const int gap = packets <= 7 ? 8 : packets == 8 ? 5 : 0;
    return (Kova::SMALL_SEEDPACKET_HEIGHT + gap) * index;
}
