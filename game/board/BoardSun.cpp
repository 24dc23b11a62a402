// Sun from the sky, coins and loot. Until their own code lands, no sun falls; coins can be
// added for the pickups that other code drops.
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/objects/Coin.h"
#include "game/res/Resources.h"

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

// Stand-ins for the purse until the sun code lands: sun still flying to the counter is not
// counted yet.
bool Board::CanTakeSunMoney(int amount) { return mSunMoney >= amount; }

bool Board::TakeSunMoney(int amount)
{
    if (!CanTakeSunMoney(amount)) {
        mApp->PlaySample(Kova::SOUND_BUZZER);
        mOutOfSunCounter = 70;
        return false;
    }
    mSunMoney -= amount;
    return true;
}
