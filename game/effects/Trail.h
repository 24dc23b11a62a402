// Running trails: a textured ribbon through the newest positions of something that moves, held
// in the trail holder's pool.
#pragma once

#include "framework/graphics/Color.h"
#include "framework/util/KovaVector2.h"
#include "game/effects/DataArray.h"
#include "game/effects/TrailDefinition.h"

namespace Kova {
class Graphics;
}

class TrailHolder;

constexpr int kMaxTrailPoints = 20;

struct TrailPoint {
    Kova::KovaVector2 aPos;
};

class Trail {
public:
    TrailPoint mTrailPoints[kMaxTrailPoints];
    int32_t mNumTrailPoints = 0;
    bool mDead = false;
    int32_t mRenderOrder = 0;
    int32_t mTrailAge = 0;
    int32_t mTrailDuration = 0;
    TrailDefinition* mDefinition = nullptr;
    TrailHolder* mTrailHolder = nullptr;
    float mTrailInterp[4];
    Kova::KovaVector2 mTrailCenter;
    bool mIsAttachment = false;
    Kova::Color mColorOverride = Kova::Color(255, 255, 255, 255);

    Trail();
    void Update();
    void AddPoint(float x, float y);
    bool GetNormalAtPoint(int index, Kova::KovaVector2& out) const;
    void Draw(Kova::Graphics* g);
};

class TrailHolder {
public:
    ZelLib::DataArray<Trail> mTrails;

    TrailHolder() = default;
    ~TrailHolder();
    TrailHolder(const TrailHolder&) = delete;
    TrailHolder& operator=(const TrailHolder&) = delete;

    void InitializeHolder();
    void DisposeHolder();
    // Null when all 1024 slots are in use or the type is outside the loaded table.
    Trail* AllocTrail(int renderOrder, TrailType type);
    Trail* AllocTrailFromDef(int renderOrder, TrailDefinition* definition);
};

float Distance2D(float x1, float y1, float x2, float y2);
