// Stand-ins for the board services the seed packets and coins call, for as long as the board's
// sun and planting code does not define them: each is weak, so the board's own definition
// replaces it when it is linked in.
#include <algorithm>

#include "game/board/Board.h"
#include "game/dialogs/MessageWidget.h"
#include "game/objects/Coin.h"
#include "game/objects/CursorObject.h"
#include "game/objects/Plant.h"

namespace {
constexpr int kMaxSunMoney = 9990;
}

[[gnu::weak]] int Board::CountSunBeingCollected()
{
    int sun = 0;
    Coin* coin = nullptr;
    while (IterateCoins(coin)) {
        if (coin->mCollected && Coin::IsSun(coin->mType))
            sun += coin->GetSunValue();
    }
    return sun;
}

[[gnu::weak]] bool Board::CanTakeSunMoney(int cost)
{
    return cost <= mSunMoney + CountSunBeingCollected();
}

[[gnu::weak]] void Board::AddSunMoney(int amount)
{
    mSunMoney = std::min(mSunMoney + amount, kMaxSunMoney);
}

[[gnu::weak]] bool Board::PlantingRequirementsMet(SeedType seed)
{
    switch (int(seed)) {
    case 40:
        return CountPlantByType(SeedType(7)) > 0;
    case 41:
        return CountPlantByType(SeedType(1)) > 0;
    case 42:
        return CountPlantByType(SeedType(10)) > 0;
    case 43:
        return CountPlantByType(SeedType(16)) > 0;
    case 44:
        return CountPlantByType(SeedType(39)) > 0;
    case 45:
        return CountPlantByType(SeedType(31)) > 0;
    case 46:
        return CountPlantByType(SeedType(21)) > 0;
    case 47:
        return CountPlantByType(SeedType(34)) > 1;
    default:
        return true;
    }
}

[[gnu::weak]] void Board::ClearCursor()
{
    CursorObject* cursor = mCursorObject;
    cursor->mType = -1;
    cursor->mSeedBankIndex = -1;
    cursor->mCursorType = CURSOR_TYPE_NORMAL;
    cursor->mCoinID = 0;
    cursor->mGlovePlantID = 0;
    cursor->mReserved72 = 0;
    cursor->mCobCannonPlantID = 0;
}

[[gnu::weak]] void Board::ClearAdvice(AdviceType type)
{
    if (type != ADVICE_NONE && type != mAdviceType)
        return;
    if (mAdvice)
        mAdvice->ClearLabel();
    mAdviceType = ADVICE_NONE;
}

[[gnu::weak]] void Board::FadeOutLevel() {}

[[gnu::weak]] bool Board::GrantAchievement(int, bool) { return false; }
