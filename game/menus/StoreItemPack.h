// The coin shop's mini-game packs: the game modes each pack item unlocks, its picture, place,
// price and texts.
#pragma once

#include <cstdint>

#include "game/app/GameMode.h"
#include "game/menus/StoreItem.h"

// Items 29..34 are the rows of gStoreItemPack.
constexpr int kFirstStoreItemPack = STORE_ITEM_PACK_MINI_GAME;
constexpr int kNumStoreItemPacks = 6;

// A pack's mode field that holds no mode.
inline constexpr GameMode PACK_NO_MODE = GAMEMODE_ADVENTURE;

struct StoreItemPack {
    GameMode mModes[3]; // PACK_NO_MODE where the pack has no further mode
    StoreItem mItem;
    int mImageId; // a resource id
    int mPosition;
    int mPrice;
    int mZeduMessage;
    int mPage;
    const wchar_t* mDescriptions[3];
    const wchar_t* mNames[3];
    const wchar_t* mTitle;
};

extern const StoreItemPack gStoreItemPack[kNumStoreItemPacks];

// The row of a pack item; only for items 29..34.
const StoreItemPack* GetStoreItemPack(StoreItem item);
// The first row that unlocks the mode, or null.
const StoreItemPack* GetStoreItemPack(GameMode mode);
// The first row shown at that position of that shop page, or null.
const StoreItemPack* GetStoreItemPackAtPos(int position, int page);
