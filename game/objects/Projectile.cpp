// The projectile record and its stored image; launch, motion and impact come with their code.
#include "game/objects/Projectile.h"

#include "game/objects/ObjectImage.h"

void Projectile::ProjectileInitialize(int, int, int, int, ProjectileType) {}

void Projectile::Update() {}

void Projectile::Draw(Kova::Graphics*) {}

void Projectile::Die() { mDead = true; }

void Projectile::SyncStoredImage(ObjectImageSync& sync)
{
    SyncGameObjectImage(sync);
    sync.SyncInt(mFrame);
    sync.SyncInt(mNumFrames);
    sync.SyncInt(mAnimCounter);
    sync.SyncFloat(mPosX);
    sync.SyncFloat(mPosY);
    sync.SyncFloat(mPosZ);
    sync.SyncFloat(mVelX);
    sync.SyncFloat(mVelY);
    sync.SyncFloat(mVelZ);
    sync.SyncFloat(mAccZ);
    sync.SyncFloat(mShadowY);
    sync.SyncBool(mDead);
    sync.SyncZeros(3);
    sync.SyncInt(mAnimTicksPerFrame);
    sync.SyncEnum(mMotionType);
    sync.SyncEnum(mProjectileType);
    sync.SyncInt(mProjectileAge);
    sync.SyncInt(mSpareCountdown);
    sync.SyncFloat(mRotation);
    sync.SyncFloat(mRotationSpeed);
    sync.SyncBool(mOnHighGround);
    sync.SyncZeros(3);
    sync.SyncUInt(mDamageRangeFlags);
    sync.SyncInt(mHitTorchwoodGridX);
    sync.SyncUInt(mAttachmentID);
    sync.SyncFloat(mCobTargetX);
    sync.SyncInt(mCobTargetRow);
    sync.SyncUInt(mTargetZombieID);
    sync.SyncInt(mLastPortalX);
}

bool Projectile::StoredImageValid() const
{
    bool motionKnown = mMotionType >= MOTION_STRAIGHT && mMotionType <= MOTION_HOMING &&
                       mMotionType != 3 && mMotionType != 4 && mMotionType != 8;
    return mProjectileType >= 0 && mProjectileType < NUM_PROJECTILES && motionKnown;
}
void Projectile::DrawShadow(Kova::Graphics*) {}
