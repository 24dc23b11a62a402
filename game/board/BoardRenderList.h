// The board's render list: one entry per thing drawn in a frame, each with its kind, its sort key
// and the object (or a row or boss part number) it draws, sorted into painter's order.
#pragma once

#include <cstdint>

#include "framework/util/Common.h"

enum RenderLayer : int32_t {
    RENDER_LAYER_BACKDROP = 100000,
    RENDER_LAYER_GROUND = 200000,
    RENDER_LAYER_ROW_BASE = 300000,
    RENDER_LAYER_FLOOR_ITEM = 301000,
    RENDER_LAYER_PLANT = 302000,
    RENDER_LAYER_ZOMBIE = 303000,
    RENDER_LAYER_PROJECTILE = 305000,
    RENDER_LAYER_MOWER = 306000,
    RENDER_LAYER_ROW_EFFECT = 307000,
    RENDER_LAYER_ABOVE_ROWS = 400000,
    RENDER_LAYER_FOG = 500000,
    RENDER_LAYER_COIN_BANK = 600000,
    RENDER_LAYER_UI_TOP = 700000,
    RENDER_LAYER_UI_BOTTOM = 800000,
    RENDER_LAYER_FADE = 900000,
};

enum RenderObjectType : int32_t {
    RENDER_OBJECT_COIN = 0,
    RENDER_OBJECT_PROJECTILE = 1,
    RENDER_OBJECT_ZOMBIE = 2,
    RENDER_OBJECT_ZOMBIE_SHADOW = 3,
    RENDER_OBJECT_BUNGEE_TARGET = 4,
    RENDER_OBJECT_PLANT = 5,
    RENDER_OBJECT_ZEN_PLANT_OVERLAY = 6,
    RENDER_OBJECT_MAGNET_ITEMS = 7,
    RENDER_OBJECT_CURSOR_PREVIEW = 8,
    RENDER_OBJECT_PARTICLE_SYSTEM = 9,
    RENDER_OBJECT_REANIMATION = 10,
    RENDER_OBJECT_ICE = 11,
    RENDER_OBJECT_UI_TOP = 12,
    RENDER_OBJECT_FOG = 13,
    RENDER_OBJECT_WEATHER = 14,
    RENDER_OBJECT_UI_BOTTOM = 15,
    RENDER_OBJECT_BACKDROP = 16,
    RENDER_OBJECT_HOUSE_DOOR_TOP = 17,
    RENDER_OBJECT_COIN_BANK = 18,
    RENDER_OBJECT_PROJECTILE_SHADOW = 19,
    RENDER_OBJECT_MOWER = 20,
    RENDER_OBJECT_FADE_OUT = 21,
    RENDER_OBJECT_BOSS_PART = 22,
    RENDER_OBJECT_GRID_ITEM = 23,
    RENDER_OBJECT_GRID_ITEM_OVERLAY = 24,
};

// The third field is one slot that holds the object's address, the ice row or the boss part, and
// takes part in the sort as an unsigned number; interface pieces hold 0.
struct RenderItem {
    RenderObjectType mRenderObjectType;
    int32_t mRenderOrder;
    uintptr_t mObject;

    template<typename T> T* As() const { return reinterpret_cast<T*>(mObject); }
    int IceRow() const { return int(mObject); }
    int BossPart() const { return int(mObject); }
};

inline constexpr int kRenderListSize = 2048;
// Room kept at the end for the interface pieces and ice rows, so that a list full of objects
// still draws the backdrop, the interface and the fade.
inline constexpr int kRenderListReserve = 16;

// Appends when there is room below limit; false (nothing written) when the list is full.
bool AddRenderItem(RenderItem* list, int& count, int limit, RenderObjectType type, int renderOrder,
                   uintptr_t object);
// The strict draws-first relation: by render order, then interface pieces, ice rows and boss
// parts by their number before the objects, which tie (the list is sorted stably).
bool RenderItemSortFunc(const RenderItem& a, const RenderItem& b);

namespace Kova {
class Graphics;
class Font;
class Color;
} // namespace Kova

// Text of the board's interface: a string-table key or plain text, translated, at (x, y) with
// justification -1 left, 0 centred on x, 1 ending at x. Nothing without a font.
void DrawBoardString(Kova::Graphics* g, const KovaString& text, int x, int y, Kova::Font* font,
                     const Kova::Color& color, int justification);
