// The coin shop's prices. The shop's own screen comes with the shop; the price list is what the
// board, the cut scenes and Rezuv Zedu already ask of it.
#pragma once

#include "game/menus/StoreItemPack.h"

class StoreScreen {
public:
    // The item's price in stored coin units (shown times ten); kNoPrice where nothing is sold.
    static int GetItemCost(StoreItem item);
    static constexpr int kNoPrice = -666;
};
