// One shot in flight, fired by a plant or a zombie: its fields in the order of its stored image.
// Launch, motion, collision, impact and drawing are added by the projectile behaviour code.
#pragma once

#include <cstdint>

#include "game/objects/GameObject.h"

class ObjectImageSync;
using AttachmentID = uint32_t;

enum ProjectileType : int32_t {
    PROJECTILE_PEA = 0,
    PROJECTILE_SNOWPEA = 1,
    PROJECTILE_CABBAGE = 2,
    PROJECTILE_MELON = 3,
    PROJECTILE_PUFF = 4,
    PROJECTILE_WINTERMELON = 5,
    PROJECTILE_FIREBALL = 6,
    PROJECTILE_STAR = 7,
    PROJECTILE_SPIKE = 8,
    PROJECTILE_BASKETBALL = 9,
    PROJECTILE_KERNEL = 10,
    PROJECTILE_COB = 11,
    PROJECTILE_BUTTER = 12,
    PROJECTILE_ZOMBIE_PEA = 13,
    PROJECTILE_ZOMBIE_PEA_MIND_CONTROL = 14,
    NUM_PROJECTILES = 15,
};

enum ProjectileMotion : int32_t {
    MOTION_STRAIGHT = 0,
    MOTION_LOBBED = 1,
    MOTION_THREEPEATER = 2,
    MOTION_PUFF = 5,
    MOTION_BACKWARDS = 6,
    MOTION_STAR = 7,
    MOTION_HOMING = 9,
};

class Projectile : public GameObject {
public:
    static constexpr int kStoredSize = 156;

    int32_t mFrame;
    int32_t mNumFrames;
    int32_t mAnimCounter;
    float mPosX;
    float mPosY;
    float mPosZ;
    float mVelX;
    float mVelY;
    float mVelZ;
    float mAccZ;
    float mShadowY;
    bool mDead;
    int32_t mAnimTicksPerFrame;
    ProjectileMotion mMotionType;
    ProjectileType mProjectileType;
    int32_t mProjectileAge;
    int32_t mSpareCountdown;
    float mRotation;
    float mRotationSpeed;
    bool mOnHighGround;
    uint32_t mDamageRangeFlags;
    int32_t mHitTorchwoodGridX;
    AttachmentID mAttachmentID;
    float mCobTargetX;
    int32_t mCobTargetRow;
    ZombieID mTargetZombieID;
    int32_t mLastPortalX;

    Projectile() {}

    // Behaviour, filled in by the projectile code.
    void ProjectileInitialize(int x, int y, int renderOrder, int row, ProjectileType type);
    void Update();
    void Draw(Kova::Graphics* g);
    void DrawShadow(Kova::Graphics* g);
    void Die();

    void SyncStoredImage(ObjectImageSync& sync);
    bool StoredImageValid() const;
};
