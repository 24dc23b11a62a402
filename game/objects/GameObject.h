// The plain common head of the objects that live on the battle board and are drawn from its
// render list: back pointers, the logic-space rectangle, visibility, row and render order, and
// the move of the drawing translation into the object's own frame while it draws.
#pragma once

#include <cstdint>

class TurvApp;
class Board;

namespace Kova {
class Graphics;
}

class ObjectImageSync;

using ZombieID = uint32_t;
using PlantID = uint32_t;
using CoinID = uint32_t;
using ParticleSystemID = uint32_t;

class GameObject {
public:
    TurvApp* mApp;
    Board* mBoard;
    int32_t mX;
    int32_t mY;
    int32_t mWidth;
    int32_t mHeight;
    bool mVisible;
    int32_t mRow;
    int32_t mRenderOrder;
    float mSavedTransX;
    float mSavedTransY;
    bool mPosScaled;

    // The saved translation starts at 0 inside the pools and out.
    GameObject();

    // False (nothing changed) for an invisible object.
    bool BeginDraw(Kova::Graphics* g);
    void EndDraw(Kova::Graphics* g);
    // Back into the board's frame, by the integer layout scale whatever mPosScaled says.
    void MakeParentGraphicsFrame(Kova::Graphics* g);

    // The 48 bytes every stored object image begins with.
    static constexpr int kStoredSize = 48;
    void SyncGameObjectImage(ObjectImageSync& sync);
};
