// What the touch holds over the board (a seed, a tool, a garden plant) with its two drawing
// layers, and the preview object that does nothing visible. Both laid out in screen units.
#pragma once

#include <cstdint>

#include "game/objects/GameObject.h"

using ReanimationID = uint32_t;
class Plant;
struct PottedPlant;

enum CursorType : int32_t {
    CURSOR_TYPE_NORMAL = 0,
    CURSOR_TYPE_PLANT_FROM_BANK = 1,
    CURSOR_TYPE_PLANT_FROM_USABLE_COIN = 2,
    CURSOR_TYPE_PLANT_FROM_GLOVE = 3,
    CURSOR_TYPE_PLANT_FROM_DUPLICATOR = 4,
    CURSOR_TYPE_PLANT_FROM_WHEEL_BARROW = 5,
    CURSOR_TYPE_SHOVEL = 6,
    CURSOR_TYPE_HAMMER = 7,
    CURSOR_TYPE_COBCANNON_TARGET = 8,
    CURSOR_TYPE_WATERING_CAN = 9,
    CURSOR_TYPE_FERTILIZER = 10,
    CURSOR_TYPE_BUG_SPRAY = 11,
    CURSOR_TYPE_PHONOGRAPH = 12,
    CURSOR_TYPE_CHOCOLATE = 13,
    CURSOR_TYPE_GLOVE = 14,
    CURSOR_TYPE_MONEY_SIGN = 15,
    CURSOR_TYPE_WHEEELBARROW = 16,
    CURSOR_TYPE_TREE_FOOD = 17,
};

// What a touch hit: the object and its kind (0 nothing, 3 coin, 4 seed packet).
enum GameObjectType : int32_t {
    OBJECT_TYPE_NONE = 0,
    OBJECT_TYPE_PLANT = 1,
    OBJECT_TYPE_PROJECTILE = 2,
    OBJECT_TYPE_COIN = 3,
    OBJECT_TYPE_SEEDPACKET = 4,
    OBJECT_TYPE_SHOVEL = 5,
    OBJECT_TYPE_WATERING_CAN = 6,
    OBJECT_TYPE_FERTILIZER = 7,
    OBJECT_TYPE_BUG_SPRAY = 8,
    OBJECT_TYPE_PHONOGRAPH = 9,
    OBJECT_TYPE_CHOCOLATE = 10,
    OBJECT_TYPE_GLOVE = 11,
    OBJECT_TYPE_MONEY_SIGN = 12,
    OBJECT_TYPE_WHEELBARROW = 13,
    OBJECT_TYPE_TREE_FOOD = 14,
    OBJECT_TYPE_NEXT_GARDEN = 15,
    OBJECT_TYPE_MENU_BUTTON = 16,
    OBJECT_TYPE_STORE_BUTTON = 17,
    OBJECT_TYPE_SLOT_MACHINE_HANDLE = 18,
    OBJECT_TYPE_SCARY_POT = 19,
    OBJECT_TYPE_DUVUDU = 20,
};

struct HitResult {
    void* mObject = nullptr;
    GameObjectType mObjectType = OBJECT_TYPE_NONE;
};

class CursorObject : public GameObject {
public:
    static constexpr int kStoredSize = 88;

    int32_t mSeedBankIndex;
    int32_t mType;
    int32_t mImitaterType;
    CursorType mCursorType;
    CoinID mCoinID;
    PlantID mGlovePlantID;
    int32_t mReserved72;
    PlantID mCobCannonPlantID;
    int32_t mReserved80;
    ReanimationID mHammerReanimID;

    CursorObject();
    void Update();
    void DrawGroundLayer(Kova::Graphics* g);
    void DrawTopLayer(Kova::Graphics* g);

    void SyncStoredImage(ObjectImageSync& sync);

private:
    bool IsOverDozi() const;
    // The Zen garden's held tools and plants, drawn over the garden but not over its tool bar.
    bool IsOverZenGarden();
    void DrawZenTool(Kova::Graphics* g);
    void DrawGlovePlant(Kova::Graphics* g, Plant* plant, PottedPlant* potted);
    bool ShovelHasTarget();
};

class CursorPreview : public GameObject {
public:
    static constexpr int kStoredSize = 56;

    int32_t mGridX;
    int32_t mGridY;

    CursorPreview();
    void Update();
    void Draw(Kova::Graphics* g);

    void SyncStoredImage(ObjectImageSync& sync);
};
