// A pickup on or over the board (sun, money, level awards, presents, chocolate, seed packets to
// pick up): its kinds and entry motions and its fields in the order of its stored image.
// Creation, motion, collection and drawing are added by the coin behaviour code.
#pragma once

#include <cstdint>

#include "game/app/PlayerInfo.h"
#include "game/objects/GameObject.h"

class ObjectImageSync;
using AttachmentID = uint32_t;

enum CoinType : int32_t {
    COIN_NONE = 0,
    COIN_SILVER = 1,
    COIN_GOLD = 2,
    COIN_DIAMOND = 3,
    COIN_SUN = 4,
    COIN_SMALL_SUN = 5,
    COIN_LARGE_SUN = 6,
    COIN_AWARD_SEED_PACKET = 7,
    COIN_TROPHY = 8,
    COIN_SHOVEL = 9,
    COIN_ALMANAC = 10,
    COIN_CAR_KEYS = 11,
    COIN_WATERING_CAN = 12,
    COIN_PLANT_PRESENT = 13,
    COIN_TACO = 14,
    COIN_ZOMBIE_NOTE = 15,
    COIN_USABLE_SEED_PACKET = 16,
    COIN_MONEY_BAG = 17,
    COIN_AWARD_PLANT_PRESENT = 18,
    COIN_AWARD_DIAMOND_BAG = 19,
    COIN_CHOCOLATE = 20,
    COIN_AWARD_CHOCOLATE = 21,
    COIN_MINIGAMES_PRESENT = 22,
    COIN_MORE_WAYS_PRESENT = 23,
    COIN_AWARD_MINIGAMES_PRESENT = 24,
    COIN_BACON = 25,
    NUM_COIN_TYPES = 26,
};

enum CoinMotion : int32_t {
    COIN_MOTION_FROM_SKY = 0,
    COIN_MOTION_FROM_SKY_SLOW = 1,
    COIN_MOTION_FROM_PLANT = 2,
    COIN_MOTION_FROM_ZOMBIE = 3,
    COIN_MOTION_COLLECT_NOW = 4,
    COIN_MOTION_FAN_OUT = 5,
    COIN_MOTION_THROWN_IN = 6,
    NUM_COIN_MOTIONS = 7,
};

class Coin : public GameObject {
public:
    static constexpr int kStoredSize = 196;

    float mPosX;
    float mPosY;
    float mVelX;
    float mVelY;
    float mScale;
    bool mDead;
    int32_t mFadeCount;
    float mCollectX;
    float mCollectY;
    int32_t mGroundY;
    int32_t mAge;
    bool mCollected;
    int32_t mDisappearCounter;
    CoinType mType;
    CoinMotion mMotion;
    AttachmentID mAttachmentID;
    float mCollectDistance;
    int32_t mSeedType;
    PottedPlant mPottedPlant;
    bool mWantsArrow;
    bool mHasArrow;
    bool mLanded;
    int32_t mDropCount;

    Coin() {}

    // Behaviour, filled in by the coin code.
    void CoinInitialize(int x, int y, CoinType type, CoinMotion motion);
    void Update();
    void Draw(Kova::Graphics* g);
    void Die();
    void Loaded();

    // Kinds and worth of a pickup.
    bool IsSun() const;
    bool IsMoney() const;
    int GetSunValue() const;
    static int GetCoinValue(CoinType type);

    void SyncStoredImage(ObjectImageSync& sync);
    bool StoredImageValid() const;
};
