// The table of mini-game packs sold in the coin shop.
#include "game/menus/StoreItemPack.h"
#include "game/menus/StoreItem.h"

#include "game/res/Resources.h"

// Lists the mini-game packs as constant rows and finds one by item, game mode or shop position.
// Row order must follow the item numbers from 29 up, because the item lookup indexes straight into
// the table, while the other two scan from the top and give the first match.
const StoreItemPack gStoreItemPack[kNumStoreItemPacks] = {
    {{GAMEMODE_CHALLENGE_WAR_AND_PEAS, PACK_NO_MODE, PACK_NO_MODE},
     STORE_ITEM_PACK_MINI_GAME,
     Kova::IMAGE_MINI_WAR_ID,
     0,
     1000,
     2210,
     4,
     {L"[ZOMBOTONY_DESC]", nullptr, nullptr},
     {L"[WAR_AND_PEAS]", nullptr, nullptr},
     L"[WAR_AND_PEAS]"},
    {{GAMEMODE_CHALLENGE_FISHGRAVE, GAMEMODE_CHALLENGE_RAINING_SEEDS,
      GAMEMODE_CHALLENGE_COLUMN_AS_YOU_SEE_EM},
     STORE_ITEM_MINI_GAME_PACK_1,
     Kova::IMAGE_MINI_PACK_1_ID,
     1,
     5000,
     2211,
     4,
     {L"[FISHGRAVE_DESC]", L"[RAINING_SEEDS_DESC]", L"[COLUMN_AS_YOU_SEE_EM_DESC]"},
     {L"[FISHGRAVE]", L"[ITS_RAINING_SEEDS]", L"[COLUMN_AS_YOU_SEE_EM]"},
     L"[MINI_GAME_PACK_1]"},
    {{GAMEMODE_CHALLENGE_SLOT_MACHINE, GAMEMODE_CHALLENGE_JUMBLIX,
      GAMEMODE_CHALLENGE_PORTAL_COMBAT},
     STORE_ITEM_MINI_GAME_PACK_2,
     Kova::IMAGE_MINI_PACK_1_ID,
     2,
     5000,
     2211,
     4,
     {L"[SLOT_MACHINE_DESC]", L"[JUMBLIX_DESC]", L"[PORTAL_COMBAT_DESC]"},
     {L"[SLOT_MACHINE]", L"[JUMBLIX]", L"[PORTAL_COMBAT]"},
     L"[MINI_GAME_PACK_2]"},
    {},
    {},
    {},
};

const StoreItemPack* GetStoreItemPack(StoreItem item)
{
    // Item 31 gives row 31 - 29 = 2. The index is not checked, so StoreScreen::PurchaseItem tests
    // the range before it calls.
    return &gStoreItemPack[int(item) - kFirstStoreItemPack];
}

const StoreItemPack* GetStoreItemPack(GameMode mode)
{
    for (const StoreItemPack& pack : gStoreItemPack) {
        for (GameMode m : pack.mModes) {
            // Unused mode slots are passed over, so asking for PACK_NO_MODE itself does not match
            // the first row, which has two such slots.
            if (m != PACK_NO_MODE && m == mode)
                return &pack;
        }
    }
    return nullptr;
}

const StoreItemPack* GetStoreItemPackAtPos(int position, int page)
{
    for (const StoreItemPack& pack : gStoreItemPack) {
        if (pack.mPosition == position && pack.mPage == page)
            return &pack;
    }
    return nullptr;
}
