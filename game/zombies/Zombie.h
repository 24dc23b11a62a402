// The record of one zombie: its fields in the order of its stored image, the common part of its
// set-up, and the queries the zombie code asks of a live zombie. The per-type phases, movement,
// eating, damage and drawing are added by the zombie behaviour code.
#pragma once

#include <cstdint>

#include "framework/util/Rect.h"
#include "game/objects/GameObject.h"
#include "game/zombies/ZombieDefinitions.h"

class ObjectImageSync;
using ReanimationID = uint32_t;
using AttachmentID = uint32_t;

using ZombiePhase = int32_t;
using ZombieHeight = int32_t;

class Zombie : public GameObject {
public:
    static constexpr int kStoredSize = 360;
    static constexpr int kNumFollowers = 4;
    static constexpr int kNumPhases = 96;
    static constexpr int kNumHeights = 11;
    // mFromWave of zombies that are not in a wave.
    static constexpr int kFromWaveStreet = -2;
    static constexpr int kFromWaveAlmanac = -3;
    static constexpr int kFromWaveIntoHouse = -4;

    ZombieType mZombieType;
    ZombiePhase mZombiePhase;
    float mPosX;
    float mPosY;
    float mVelX;
    int32_t mAnimCounter;
    int32_t mGroanCounter;
    int32_t mAnimTicksPerFrame;
    int32_t mAnimFrames;
    int32_t mFrame;
    int32_t mPrevFrame;
    bool mVariant;
    bool mIsEating;
    int32_t mJustGotShotCounter;
    int32_t mShieldJustGotShotCounter;
    int32_t mShieldRecoilCounter;
    int32_t mZombieAge;
    ZombieHeight mZombieHeight;
    int32_t mPhaseCounter;
    int32_t mFromWave;
    bool mDroppedLoot;
    int32_t mZombieFade;
    bool mFlatTires;
    int32_t mUseLadderCol;
    int32_t mTargetCol;
    float mAltitude;
    bool mHitUmbrella;
    Kova::TRect<int> mZombieRect;
    Kova::TRect<int> mZombieAttackRect;
    int32_t mChilledCounter;
    int32_t mButteredCounter;
    int32_t mIceTrapCounter;
    bool mMindControlled;
    bool mBlowingAway;
    bool mHasHead;
    bool mHasArm;
    bool mHasObject;
    bool mInPool;
    bool mOnHighGround;
    bool mYuckyFace;
    int32_t mYuckyFaceCounter;
    HelmType mHelmType;
    int32_t mBodyHealth;
    int32_t mBodyMaxHealth;
    int32_t mHelmHealth;
    int32_t mHelmMaxHealth;
    ShieldType mShieldType;
    int32_t mShieldHealth;
    int32_t mShieldMaxHealth;
    int32_t mFlyingHealth;
    int32_t mFlyingMaxHealth;
    bool mDead;
    ZombieID mRelatedZombieID;
    ZombieID mFollowerZombieID[kNumFollowers];
    bool mPlayingSong;
    int32_t mUnusedPair[2];
    AttachmentID mAttachmentID;
    int32_t mSummonCounter;
    ReanimationID mBodyReanimID;
    float mScaleZombie;
    float mVelZ;
    float mBaseAnimRate;
    uint32_t mTargetPlantID;
    int32_t mBossMode;
    int32_t mTargetRow;
    int32_t mBossBungeeCounter;
    int32_t mBossStompCounter;
    int32_t mBossHeadCounter;
    ReanimationID mBossFireBallReanimID;
    ReanimationID mSpecialHeadReanimID;
    int32_t mFireballRow;
    bool mIsFireBall;
    ReanimationID mMoweredReanimID;
    int32_t mUnreadMark;
    bool mHasGroundTrack;
    bool mSummonedDancers;

    Zombie();
    // Kills the attached effects and stops the zombie's sounds.
    ~Zombie();

    // The common part of set-up for a fresh pool zombie: the values of a zombie of the type in
    // the row before anything particular to its type.
    void ZombieInitialize(int row, ZombieType type, bool variant, Zombie* parent, int fromWave);

    // Queries of this zombie.
    bool IsOnBoard() const;
    bool IsFlying() const;
    bool IsDeadOrDying() const;
    bool IsImmobilizied() const;
    bool IsFireResistant() const;
    int GetHelmDamageIndex() const;
    int GetShieldDamageIndex() const;
    int GetBodyDamageIndex() const;
    bool CanLoseBodyParts() const;
    bool HasYuckyFaceImage() const;
    bool IsWalkingBackwards() const;
    bool HasShadow() const;
    bool IsBobsledTeamWithSled() const;

    // Behaviour, filled in by the zombie behaviour code.
    void Update();
    void PostUpdate(int frames);
    void Draw(Kova::Graphics* g);
    void DrawShadow(Kova::Graphics* g);
    void DrawBungeeTarget(Kova::Graphics* g);
    void DrawBossPart(Kova::Graphics* g, int part);
    void DieNoLoot();
    void StopZombieSound();
    void StartZombieSound();
    bool IsOnHighGround() const;
    // y of the image origin in a row; may start the step up onto high ground.
    float GetPosYBasedOnRow(int row);
    void PickRandomSpeed();
    void UpdateAnimSpeed();

    void SyncStoredImage(ObjectImageSync& sync);
    bool StoredImageValid() const;
};
