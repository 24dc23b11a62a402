// One planted defender on the board (or the display copy the almanac shows): its fields in the
// order of its stored image, its initialisation into a plant kind in a cell, and the type
// queries the rest of the game asks of a seed type or a plant.
#pragma once

#include <cstdint>

#include "framework/util/Common.h"
#include "framework/util/Rect.h"
#include "game/objects/GameObject.h"
#include "game/objects/PlantDefinitions.h"

namespace Kova {
class Image;
}
class Reanimation;
class ZelParticleSystem;
class ObjectImageSync;
class Zombie;
class Coin;
enum ReanimLoopType : int32_t;
enum ParticleEffect : int32_t;

using ReanimationID = uint32_t;
enum CursorType : int32_t;

// One item a magnet holds (kind 0: none).
struct MagnetItem {
    float mPosX;
    float mPosY;
    float mDestOffsetX;
    float mDestOffsetY;
    int32_t mItemType;
};

class Plant : public GameObject {
public:
    static constexpr int kNumMagnetItems = 5;
    static constexpr int kStoredSize = 340;
    // Every plant's width and height in board units, from its cell's top left corner.
    static constexpr int kPlantSize = 80;
    // A rolling bowling nut's hit on a zombie's helmet and on its shield.
    static constexpr int kNutHelmHit = 900;
    static constexpr int kNutShieldHit = 400;
    // A cherry bomb's blast around the plant's middle, in the rows beside its own too.
    static constexpr int kCherryBombRadius = 115;
    // A rolling explode-o-nut's blast.
    static constexpr int kExplodeONutRadius = 90;
    // How many of a kind on the board at once earn the achievements for them.
    static constexpr int kIndustriousTwinSunflowers = 10;
    static constexpr int kDefcornCobCannons = 5;

    SeedType mSeedType;
    int32_t mPlantCol;
    int32_t mAnimCounter;
    int32_t mFrame;
    int32_t mFrameLength;
    int32_t mNumFrames;
    PlantState mState;
    int32_t mPlantHealth;
    int32_t mPlantMaxHealth;
    PlantSubClass mSubclass;
    int32_t mDisappearCountdown;
    int32_t mDoSpecialCountdown;
    int32_t mStateCountdown;
    int32_t mLaunchCounter;
    int32_t mLaunchRate;
    Kova::TRect<int> mPlantRect;
    Kova::TRect<int> mPlantAttackRect;
    int32_t mTargetX;
    int32_t mTargetY;
    int32_t mStartRow;
    ParticleSystemID mParticleID;
    int32_t mShootingCounter;
    ReanimationID mBodyReanimID;
    ReanimationID mHeadReanimID;
    ReanimationID mHeadReanimID2;
    ReanimationID mHeadReanimID3;
    ReanimationID mBlinkReanimID;
    ReanimationID mLightReanimID;
    ReanimationID mSleepingReanimID;
    int32_t mBlinkCountdown;
    int32_t mRecentlyEatenCountdown;
    int32_t mEatenFlashCountdown;
    int32_t mJumblixFlashCountdown;
    float mShakeOffsetX;
    float mShakeOffsetY;
    MagnetItem mMagnetItems[kNumMagnetItems];
    ZombieID mTargetZombieID;
    int32_t mWakeUpCounter;
    PlantBungeeState mBungeeState;
    SeedType mImitaterType;
    int32_t mPottedPlantIndex;
    bool mAnimPing;
    bool mDead;
    bool mSquished;
    bool mIsAsleep;
    bool mIsOnBoard;
    bool mHighlighted;

    Plant();
    ~Plant() {}

    // Turns a fresh pool plant (zero-filled, constructed) into a plant of the kind in the cell
    // (PlantInitialize.cpp).
    void PlantInitialize(int col, int row, SeedType seed, SeedType imitaterType);

    // Table access and prices: PlantDefinitions.cpp.
    static Kova::Image* GetImage(SeedType seed);
    static int GetCost(SeedType seed, SeedType imitaterType);
    static int GetRefreshTime(SeedType seed, SeedType imitaterType);
    static KovaString GetNameString(SeedType seed, SeedType imitaterType);
    static KovaString GetToolTip(SeedType seed);
    static void PreloadPlantResources(SeedType seed);

    // Classification by seed type: PlantDefinitions.cpp.
    static bool IsNocturnal(SeedType seed);
    static bool IsAquatic(SeedType seed);
    static bool IsFlying(SeedType seed);
    static bool IsUpgrade(SeedType seed);

    // Queries of this plant: PlantQueries.cpp.
    bool MakesSun() const;
    bool IsSpiky() const;
    bool IsOnBoard() const;
    bool IsInPlay() const;
    bool NotOnGround() const;
    bool IsOnHighGround() const;
    bool IsUpgradableTo(SeedType upgrade) const;
    bool IsPartOfUpgradableTo(SeedType upgrade) const;
    unsigned GetDamageRangeFlags(PlantWeapon weapon) const;
    bool NeedMatchesCursorType(CursorType cursor) const;
    Kova::TRect<int> GetPlantRect() const;
    int CalcRenderOrder() const;

    // Behaviour, filled in by the plant behaviour code: PlantUpdate.cpp; Draw in PlantDraw.cpp.
    void Update();
    void PostUpdate(int frames);
    void Draw(Kova::Graphics* g);
    void Die();
    void SetSleeping(bool asleep);
    ZelParticleSystem* AddAttachedParticle(int x, int y, int renderOrder,
                                           ParticleEffect particleEffect);
    void checkForPlantAchievements();

    // One step of acting, sleep, death and being crushed: PlantUpdate.cpp.
    void UpdateAbilities();
    void RemoveEffects();
    void Squish();
    void ImitaterMorph();
    void UpdateImitater();

    // Targeting, shooting and firing: PlantShooting.cpp; the attack rectangle, the target and
    // its distance in PlantTargeting.cpp.
    void UpdateShooting();
    void UpdateShooter();
    Kova::TRect<int> GetPlantAttackRect(PlantWeapon weapon);
    // Null when no zombie is in reach.
    Zombie* FindTargetZombie(int row, PlantWeapon weapon);
    // 0..1000; 1000 when no zombie of the row is in reach.
    int DistanceToClosestZombie();
    bool FindTargetAndFire(int row, PlantWeapon weapon);
    // The target may be null.
    void Fire(Zombie* target, int row, PlantWeapon weapon);
    void LaunchThreepeater();
    void LaunchStarFruit();
    bool FindStarFruitTarget();
    void StarFruitFire();
    void UpdateCactus();
    void UpdateCobCannon();
    void CobCannonFire(int x, int y);
    void MouseDown(int x, int y, int clickCount);
    // The shot at the release point of the shooting animation, and the return to the idle look.
    void ReleaseShot();
    void EndShootingAnimation();

    // Instant effects, sun makers and support plants, contact attackers, magnets, bowling:
    // the dispatch by kind in PlantBehaviours.cpp, bowling in PlantBowling.cpp.
    void UpdateTypeBehaviour();
    void UpdateBowling();
    // PlantInstantEffects.cpp.
    void DoSpecial(Zombie* zombie);
    void BurnRow(int row);
    void IceZombies();
    void KillAllPlantsNearDoom();
    void BlowAwayFliers(int x, int row);
    void UpdateDoomShroom();
    void UpdateIceShroom();
    void UpdatePotato();
    void UpdateBlover();
    void UpdateCoffeeBean();
    // PlantSunMakers.cpp.
    void UpdateProductionPlant();
    void UpdateSunShroom();
    void UpdateScaredyShroom();
    void UpdateUmbrella();
    void UpdateTorchwood();
    void UpdateFlowerPot();
    void UpdateLilypad();
    void UpdateNeedsFood();
    // PlantContactAttack.cpp.
    void UpdateSquash();
    Zombie* FindSquashTarget();
    void DoSquashDamage();
    void UpdateChomper();
    void UpdateTanglekelp();
    void UpdateSpikeweed();
    void SpikeweedAttack();
    void SpikeRockTakeDamage();
    void DoRowAreaDamage(int damage, unsigned int damageFlags);
    void UpdateGraveBuster();
    // PlantMagnets.cpp.
    void UpdateMagnetShroom();
    void MagnetShroomAttactItem(Zombie* zombie);
    void UpdateGoldMagnetShroom();
    void GoldMagnetFindTargets();
    Coin* FindGoldMagnetTarget();
    bool IsAGoldMagnetAboutToSuck();
    MagnetItem* GetFreeMagnetItem();

    // Animation: the per-step looks, the post-update advance and the body's tracks
    // (PlantAnimation.cpp).
    void Animate();
    void UpdateReanim(int frames);
    void UpdateReanimColor();
    void PlayBodyReanim(const char* track, ReanimLoopType loop, int blendFrames, float rate);
    void PlayIdleAnim(float rate);
    void AnimateNuts();
    void AnimateGarlic();
    void AnimatePumpkin();
    void UpdateBlink();
    void DoBlink();
    void EndBlink();
    Reanimation* AttachBlinkAnim(Reanimation* body);
    void GetPeaHeadOffset(int& x, int& y);

    // Drawing in the plant's own frame: PlantDraw.cpp.
    void DrawShadow(Kova::Graphics* g, float x, float y);
    static void DrawSeedType(Kova::Graphics* g, SeedType seed, SeedType imitaterType, int variation,
                             float x, float y, bool centred);
    void DrawMagnetItems(Kova::Graphics* g);
    bool DrawMagnetItemsOnTop();

    // Stored image in the saved battle, and the range check of an image read back (Plant.cpp).
    void SyncStoredImage(ObjectImageSync& sync);
    bool StoredImageValid() const;

private:
    // Per-type part of PlantInitialize, and its heads: PlantInitialize.cpp.
    void InitializeByType(Reanimation* body);
    // A head animation of the body's kind attached to one of the body's tracks.
    Reanimation* AddHead(Reanimation* body, float rate, const char* headTrack,
                         const char* bodyTrack);
};

// Vertical draw offset of a plant standing in a flower pot, for the pot picture's scale.
float PlantFlowerPotHeightOffset(SeedType seed, float scale);
// Vertical offset at which a plant kind is drawn in a cell.
float PlantDrawHeightOffset(Board* board, Plant* plant, SeedType seed, int col, int row);
float RadToDeg(float radians);
