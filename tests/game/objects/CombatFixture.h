// A day board in play with five grass rows, on which plants are placed in cells and zombies
// stand still at chosen points, so that shots, targets and hits can be followed step by step.
#pragma once

#include "game/objects/Projectile.h"
#include "tests/game/objects/BoardObjectsFixture.h"

// A zombie placed for a test: its hit rectangle's left edge.
struct Standing {
    ZombieType mType;
    int mRow;
    int mHitX;
    bool mEating = false;
};

class CombatFixture : public BoardObjectsFixture {
protected:
    CombatFixture()
    {
        MakeBoard();
        mApp->mGameScene = SCENE_PLAYING;
        for (int row = 0; row < 5; ++row)
            mBoard->mPlantRow[row] = PLANTROW_NORMAL;
    }

    // A zombie whose hit rectangle starts at hitX; it is not updated unless a test steps it.
    Zombie* AddZombie(ZombieType type, int row, int hitX)
    {
        Zombie* zombie = mBoard->mZombies.DataArrayAlloc();
        zombie->ZombieInitialize(row, type, false, nullptr, 1);
        MoveZombie(zombie, hitX);
        return zombie;
    }

    void MoveZombie(Zombie* zombie, int hitX)
    {
        const int shift = hitX - zombie->GetZombieRect().mX;
        zombie->mPosX += float(shift);
        zombie->mX = int(zombie->mPosX);
    }

    Projectile* AddShot(float x, int row, ProjectileType type, ProjectileMotion motion)
    {
        Projectile* shot =
            mBoard->AddProjectile(int(x), mBoard->GridToPixelY(0, row), 0, row, type);
        shot->mMotionType = motion;
        shot->mDamageRangeFlags = 1; // ground zombies
        return shot;
    }

    // Steps a projectile until it dies; false when it is still flying after the limit.
    bool FlyUntilDead(Projectile* shot, int limit = 1000)
    {
        for (int i = 0; i < limit && !shot->mDead; ++i)
            shot->Update();
        return shot->mDead;
    }

    int LiveProjectiles() { return mBoard->mProjectiles.mLiveCount; }
};
