// The price of each coin-shop item; a few rise with what the current profile already bought.
#include "game/menus/StoreScreen.h"

#include <algorithm>

#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"

namespace {

int Purchases(int item)
{
    const PlayerInfo* profile = gTurvApp != nullptr ? gTurvApp->mPlayerInfo : nullptr;
    return profile != nullptr ? profile->mPurchases[item] : 0;
}

} // namespace

int StoreScreen::GetItemCost(StoreItem item)
{
    static constexpr int kPrices[] = {
        500,  500, 750, 1000, 1000,     300, 750, 2000, 3000, // 0..8: upgrade-plant packets
        0,                                                    // 9: by purchases, below
        250,  250, 250,                                       // 10..12: potted marigolds
        0,                                                    // 13: seed slot, below
        100,  300, 20,  200,  1000,     75,  100, 1500, 100,  // 14..22: dozi and garden tools
        3000, 20,  300, 3000, kNoPrice, 750,                  // 23..28: gardens, snail, present
    };
    const int i = int(item);
    if (i == 9)
        return Purchases(9) == 0 ? 200 : 500;
    if (i == 13) {
        static constexpr int kSlotPrices[] = {75, 500, 2000, 8000};
        return kSlotPrices[std::clamp(Purchases(13), 0, 3)];
    }
    if (i >= 0 && i < int(std::size(kPrices)))
        return kPrices[i];
    if (i >= kFirstStoreItemPack && i < kFirstStoreItemPack + kNumStoreItemPacks)
        return GetStoreItemPack(item)->mPrice;
    return kNoPrice;
}
