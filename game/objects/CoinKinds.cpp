// The kinds of pickups and what each is worth: sun to the purse, money in units of ten.
#include "game/objects/Coin.h"

bool Coin::IsSun() const
{
    return mType == COIN_SUN || mType == COIN_SMALL_SUN || mType == COIN_LARGE_SUN;
}

bool Coin::IsMoney() const
{
    return mType == COIN_SILVER || mType == COIN_GOLD || mType == COIN_DIAMOND;
}

int Coin::GetSunValue() const
{
    switch (mType) {
    case COIN_SUN:
        return 25;
    case COIN_SMALL_SUN:
        return 15;
    case COIN_LARGE_SUN:
        return 50;
    default:
        return 0;
    }
}

int Coin::GetCoinValue(CoinType type)
{
    switch (type) {
    case COIN_SILVER:
        return 1;
    case COIN_GOLD:
        return 5;
    case COIN_DIAMOND:
        return 100;
    default:
        return 0;
    }
}
