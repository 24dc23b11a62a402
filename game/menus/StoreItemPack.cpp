// The table of mini-game packs sold in the coin shop.
#include "game/menus/StoreItemPack.h"

#include "game/res/Resources.h"

const StoreItemPack gStoreItemPack[kNumStoreItemPacks] = {
    {{GameMode(16), GAMEMODE_ADVENTURE, GAMEMODE_ADVENTURE},
     StoreItem(29),
     Kova::IMAGE_MINI_WAR_ID,
     0,
     1000,
     2210,
     4,
     {L"[ZOMBOTONY_DESC]", nullptr, nullptr},
     {L"[WAR_AND_PEAS]", nullptr, nullptr},
     L"[WAR_AND_PEAS]"},
    {{GameMode(23), GameMode(19), GameMode(27)},
     StoreItem(30),
     Kova::IMAGE_MINI_PACK_1_ID,
     1,
     5000,
     2211,
     4,
     {L"[FISHGRAVE_DESC]", L"[RAINING_SEEDS_DESC]", L"[COLUMN_AS_YOU_SEE_EM_DESC]"},
     {L"[FISHGRAVE]", L"[ITS_RAINING_SEEDS]", L"[COLUMN_AS_YOU_SEE_EM]"},
     L"[MINI_GAME_PACK_1]"},
    {{GameMode(18), GameMode(20), GameMode(26)},
     StoreItem(31),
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
    return &gStoreItemPack[int(item) - kFirstStoreItemPack];
}

const StoreItemPack* GetStoreItemPack(GameMode mode)
{
    for (const StoreItemPack& pack : gStoreItemPack) {
        for (GameMode m : pack.mModes) {
            if (m != 0 && m == mode)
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
