// The coin shop's items: each is also the index of its purchase slot in the profile.
#pragma once

#include <cstdint>

enum StoreItem : int32_t {
    // An empty shop position.
    STORE_ITEM_NONE = -1,
    // Upgrade-plant seed packets, seed type item + 40.
    STORE_ITEM_PLANT_GATLING_PEA = 0,
    STORE_ITEM_PLANT_TWIN_SUNFLOWER = 1,
    STORE_ITEM_PLANT_GLOOM_SHROOM = 2,
    STORE_ITEM_PLANT_CATTAIL = 3,
    STORE_ITEM_PLANT_WINTER_MELON = 4,
    STORE_ITEM_PLANT_GOLD_MAGNET = 5,
    STORE_ITEM_PLANT_SPIKEROCK = 6,
    STORE_ITEM_PLANT_COB_CANNON = 7,
    STORE_ITEM_PLANT_IMITATER = 8,
    // On no page; its slot counts purchases.
    STORE_ITEM_NOT_OFFERED = 9,
    // Potted marigolds, three separate offers; slots hold the day of the last purchase.
    STORE_ITEM_POTTED_MARIGOLD_1 = 10,
    STORE_ITEM_POTTED_MARIGOLD_2 = 11,
    STORE_ITEM_POTTED_MARIGOLD_3 = 12,
    // The seed-slot upgrade: its slot counts the upgrades bought.
    STORE_ITEM_PACKET_UPGRADE = 13,
    STORE_ITEM_POOL_CLEANER = 14,
    STORE_ITEM_ROOF_CLEANER = 15,
    // Its slot holds the uses left.
    STORE_ITEM_RAKE = 16,
    STORE_ITEM_FIRST_AID_WALLNUT = 17,
    STORE_ITEM_GOLD_WATERING_CAN = 18,
    // Fertilizer, bug spray and chocolate hold kStoreStockBase + the number left once held.
    STORE_ITEM_FERTILIZER = 19,
    STORE_ITEM_BUG_SPRAY = 20,
    STORE_ITEM_PHONOGRAPH = 21,
    STORE_ITEM_GARDEN_GLOVE = 22,
    STORE_ITEM_MUSHROOM_GARDEN = 23,
    STORE_ITEM_WHEELBARROW = 24,
    STORE_ITEM_SNAIL = 25,
    STORE_ITEM_AQUARIUM_GARDEN = 26,
    // Never sold: picked up in the Zen garden.
    STORE_ITEM_CHOCOLATE = 27,
    // A present; its slot holds the day of the last purchase.
    STORE_ITEM_MYSTERY_POTTED_PLANT = 28,
    // The packs, rows 0..5 of the pack table; rows 3..5 are empty.
    STORE_ITEM_PACK_MINI_GAME = 29,
    STORE_ITEM_MINI_GAME_PACK_1 = 30,
    STORE_ITEM_MINI_GAME_PACK_2 = 31,
    STORE_ITEM_EMPTY_PACK_3 = 32,
    STORE_ITEM_EMPTY_PACK_4 = 33,
    STORE_ITEM_EMPTY_PACK_5 = 34,
};

// A counted garden item's slot holds this plus the number left once the item has been held.
inline constexpr int32_t kStoreStockBase = 1000;
