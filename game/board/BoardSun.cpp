// Sun from the sky, coins and loot. Until their own code lands, no sun falls; coins can be
// added for the pickups that other code drops.
#include "game/board/Board.h"
#include "game/objects/Coin.h"

void Board::UpdateSunSpawning() {}

void Board::ShowCoinBank() { mCoinBankFadeCount = 1000; }

Coin* Board::AddCoin(int x, int y, CoinType type, CoinMotion motion)
{
    Coin* coin = mCoins.DataArrayAlloc();
    if (coin == nullptr)
        return nullptr;
    coin->CoinInitialize(x, y, type, motion);
    return coin;
}
