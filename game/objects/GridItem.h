// An object that occupies one cell without being a plant or a zombie (graves, craters, ladders,
// portals, brains, vases, squirrels, the Zen garden's tool and snail, rakes): its kinds, states
// and fields in the order of its stored image. Its behaviour is added by the grid item code.
#pragma once

#include <cstdint>

class TurvApp;
class Board;
class ObjectImageSync;

namespace Kova {
class Graphics;
}

using ReanimationID = uint32_t;
using ParticleSystemID = uint32_t;

enum GridItemType : int32_t {
    GRIDITEM_NONE = 0,
    GRIDITEM_GRAVESTONE = 1,
    GRIDITEM_CRATER = 2,
    GRIDITEM_LADDER = 3,
    GRIDITEM_PORTAL_CIRCLE = 4,
    GRIDITEM_PORTAL_SQUARE = 5,
    GRIDITEM_BRAIN = 6,
    GRIDITEM_SCARY_POT = 7,
    GRIDITEM_SQUIRREL = 8,
    GRIDITEM_ZEN_TOOL = 9,
    GRIDITEM_DUVUDU = 10,
    GRIDITEM_RAKE = 11,
    GRIDITEM_IZOMBIE_BRAIN = 12,
    NUM_GRIDITEM_TYPES = 13,
};

// The squirrel, zen-tool and Duvudu values are named by the mode rules that set them.
enum GridItemState : int32_t {
    GRIDITEM_STATE_NORMAL = 0,
    GRIDITEM_STATE_GRAVESTONE_SPECIAL = 1,
    GRIDITEM_STATE_PORTAL_CLOSED = 2,
    GRIDITEM_STATE_SCARY_POT_QUESTION = 3,
    GRIDITEM_STATE_SCARY_POT_LEAF = 4,
    GRIDITEM_STATE_SCARY_POT_ZOMBIE = 5,
    GRIDITEM_STATE_RAKE_WAITING = 26,
    GRIDITEM_STATE_RAKE_SWINGING = 28,
    GRIDITEM_STATE_BRAIN_SQUISHED = 29,
    NUM_GRIDITEM_STATES = 30,
};

enum ScaryPotType : int32_t {
    SCARYPOT_NONE = 0,
    SCARYPOT_SEED = 1,
    SCARYPOT_ZOMBIE = 2,
    SCARYPOT_SUN = 3,
};

struct MotionTrailFrame {
    float mPosX;
    float mPosY;
    float mAnimTime;
};

class GridItem {
public:
    static constexpr int kStoredSize = 232;
    static constexpr int kNumMotionTrailFrames = 12;

    TurvApp* mApp;
    Board* mBoard;
    GridItemType mGridItemType;
    GridItemState mGridItemState;
    int32_t mGridX;
    int32_t mGridY;
    int32_t mGridItemCounter;
    int32_t mRenderOrder;
    bool mDead;
    float mPosX;
    float mPosY;
    float mGoalX;
    float mGoalY;
    ReanimationID mGridItemReanimID;
    ParticleSystemID mGridItemParticleID;
    int32_t mZombieType;
    int32_t mSeedType;
    ScaryPotType mScaryPotType;
    bool mHighlighted;
    int32_t mTransparentCounter;
    int32_t mSunCount;
    MotionTrailFrame mMotionTrail[kNumMotionTrailFrames];
    int32_t mMotionTrailCount;

    // Sets the pointers from the application and marks the vase contents empty.
    GridItem();
    ~GridItem() {}

    // Behaviour, filled in by the grid item code.
    void Update();
    void Draw(Kova::Graphics* g);
    void DrawGridItem(Kova::Graphics* g);
    void DrawGridItemOverlay(Kova::Graphics* g);
    // Drawing by type.
    void DrawGraveStone(Kova::Graphics* g);
    void DrawCrater(Kova::Graphics* g);
    void DrawLadder(Kova::Graphics* g);
    void DrawScaryPot(Kova::Graphics* g);
    // What a see-through vase holds, drawn into g (a copy the call may change) at board x, y.
    void DrawScaryPotContents(Kova::Graphics* g, int x, int y);
    void DrawSquirrel(Kova::Graphics* g);
    void DrawDuvudu(Kova::Graphics* g);
    void DrawIZombieBrain(Kova::Graphics* g);
    void GridItemDie();

    void SyncStoredImage(ObjectImageSync& sync);
    bool StoredImageValid() const;
};
