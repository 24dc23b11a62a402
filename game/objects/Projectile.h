// One shot in flight, fired by a plant or a zombie: its fields in the order of its stored image.
// Launch, motion, collision, impact and drawing are added by the projectile behaviour code.
#pragma once

#include <cstdint>

#include "framework/util/Rect.h"
#include "game/objects/GameObject.h"

class ObjectImageSync;
class Plant;
class Zombie;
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

// One row of the projectile table, indexed by type.
struct ProjectileDefinition {
    ProjectileType mProjectileType;
    int32_t mImageRow;
    int32_t mDamage;
};

extern const ProjectileDefinition gProjectileDefinition[NUM_PROJECTILES];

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
    // Kills whatever is still attached.
    ~Projectile();

    // Launch, motion and collision.
    void ProjectileInitialize(int x, int y, int renderOrder, int row, ProjectileType type);
    void Update();
    void UpdateMotion();
    void UpdateNormalMotion();
    void UpdateLobMotion();
    void CheckForCollision();
    void CheckForHighGround();
    Zombie* FindCollisionTarget();
    Plant* FindCollisionTargetPlant();
    Zombie* FindCollisionMindControlledTarget();
    bool PeaAboutToHitTorchwood();
    bool CantHitHighGround();
    Kova::TRect<int> GetProjectileRect() const;
    const ProjectileDefinition& GetProjectileDef() const;

    // Impact (a null zombie is the ground), splash and the torchwood's conversions.
    void DoImpact(Zombie* zombie);
    bool IsSplashDamage(Zombie* zombie);
    bool IsZombieHitBySplash(Zombie* zombie);
    void DoSplashDamage(Zombie* target);
    unsigned GetDamageFlags(Zombie* zombie);
    void PlayImpactSound(Zombie* zombie);
    void ConvertToPea(int torchwoodColumn);
    void ConvertToFireball(int torchwoodColumn);
    void Die();

    // Drawing in the projectile's own frame.
    void Draw(Kova::Graphics* g);
    void DrawShadow(Kova::Graphics* g);

    void SyncStoredImage(ObjectImageSync& sync);
    bool StoredImageValid() const;
};
