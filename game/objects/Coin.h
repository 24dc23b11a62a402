// A pickup on or over the board (sun, money, level awards, presents, chocolate, seed packets to
// pick up): its kinds and entry motions and its fields in the order of its stored image.
#pragma once

#include <cstdint>

#include "framework/graphics/Color.h"
#include "framework/util/Point.h"
#include "game/app/PlayerInfo.h"
#include "game/objects/GameObject.h"

class ObjectImageSync;
struct HitResult;
enum SeedType : int32_t;
namespace Kova {
class MemoryImage;
}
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
    // A sun from the sky lands this many board units down, plus a random part of the range;
    // the top is counted in seed-packet gaps, so it lies twice as deep on the large screen.
    static constexpr int kSkySunLandingTop = 150;
    static constexpr int kSkySunLandingRange = 250;
    // In units of the small screen, doubled on the large one: touches this close around money
    // and small or normal suns count; on a whack-a-zombie level every pickup takes touches this
    // close around it, and so much further below (where the mallet's head comes down); an
    // unlocking present flying to the middle ends its flight this near it.
    static constexpr int kMoneyTouchMargin = 40;
    static constexpr int kSunTouchMargin = 50;
    static constexpr int kWhackTouchMargin = 15;
    static constexpr int kWhackTouchExtraBelow = 30;
    static constexpr float kPresentArrivalDistance = 15.0f;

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
    // Kills the effects that follow the coin.
    ~Coin();

    static bool IsMoney(CoinType type);
    static bool IsSun(CoinType type);
    static bool IsPresentWithAdvice(CoinType type);
    static bool IsLevelAward(CoinType type);
    // What a coin adds to the bank, in stored units.
    static constexpr int kSilverValue = 1;
    static constexpr int kGoldValue = 5;
    static constexpr int kDiamondValue = 100;
    static int GetCoinValue(CoinType type);
    int GetSunValue() const;
    float GetSunScale() const;

    void CoinInitialize(int x, int y, CoinType type, CoinMotion motion);
    void Update();
    void UpdateFall();
    void UpdateFade();
    void UpdateCollected();
    void StartFade();
    void Die();
    int GetDisappearTime() const;
    bool CoinGetsBouncyArrow() const;
    void PlayLaunchSound();
    void PlayGroundSound();
    void PlayCollectSound();
    void FanOutCoins(CoinType type, int count);
    void DroppedUsableSeed();

    // Collection.
    bool MouseHitTest(int x, int y, HitResult* out);
    void MouseDown(int x, int y, int clickCount);
    void Collect();
    void ScoreCoin();
    void TryAutoCollectAfterLevelAward();

    // Drawing.
    void Draw(Kova::Graphics* g);
    Kova::Color GetColor() const;
    SeedType GetFinalSeedPacketType() const;
    void Loaded();

    void SyncStoredImage(ObjectImageSync& sync);
    bool StoredImageValid() const;

private:
    int Frames(int n) const;
    SeedType PickPresentSeed() const;
    void AttachArrow();
    bool IsEndlessAwardMode() const;
    void AddPickupEffect(int dx, int dy);
    void CollectLevelAward(bool endlessAward);
    Kova::TPoint<float> CollectTarget() const;
};

// The picture of the seed packet the current level awards, drawn once off screen.
extern Kova::MemoryImage* gSeedPacketImage;
void LoadSeedPacketImage(SeedType seed);
void CoinFreeTextures();
