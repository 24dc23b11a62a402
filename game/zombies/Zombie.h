// The record of one zombie: its fields in the order of its stored image, the common part of its
// set-up, and the queries the zombie code asks of a live zombie. The per-type phases, movement,
// eating, damage and drawing are added by the zombie behaviour code.
#pragma once

#include <cstdint>

#include "framework/util/Rect.h"
#include "game/objects/GameObject.h"
#include "game/zombies/DamageFlags.h"
#include "game/zombies/ZombieDefinitions.h"
#include "game/zombies/ZombiePhase.h"

class ObjectImageSync;
using ReanimationID = uint32_t;
using AttachmentID = uint32_t;

class AttachEffect;
class Reanimation;
class ZelParticleSystem;
enum ReanimLoopType : int32_t;
using ReanimationType = int32_t;
enum ParticleEffect : int32_t;

// Where a zombie's image, head and clip line lie relative to its integer position.
struct ZombieDrawPosition {
    int32_t mHeadX = 0;
    int32_t mHeadY = 0;
    int32_t mArmY = 0;
    float mBodyY = 0;
    float mImageOffsetX = 0;
    float mImageOffsetY = 0;
    float mClipHeight = 0; // -200: no clip; above -100 the zombie is cut off at that height
};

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
    // How far a zombie on high ground stands above the dozi.
    static constexpr float kHighGroundHeight = 30;
    // Fishgrave: a snorkel zombie looks for a brain below this health, and bites one at its
    // mouth, this far from its position.
    static constexpr int kFishgraveHungryHealth = 151;
    static constexpr int kFishgraveMouthX = 50;
    static constexpr int kFishgraveMouthY = 40;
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
    // The column of the portal the zombie last came out of (portal combat); -1 none.
    int32_t mUnreadMark;
    bool mHasGroundTrack;
    bool mSummonedDancers;

    // Construction and teardown: Zombie.cpp.
    Zombie();
    // Kills the attached effects and stops the zombie's sounds.
    ~Zombie();

    // The common part of set-up for a fresh pool zombie: the values of a zombie of the type in
    // the row before anything particular to its type (ZombieInitialize.cpp).
    void ZombieInitialize(int row, ZombieType type, bool variant, Zombie* parent, int fromWave);

    // Queries of this zombie: Zombie.cpp.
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

    // Behaviour, filled in by the zombie behaviour code: ZombieUpdate.cpp; the drawing in
    // ZombieDraw.cpp, the bungee's target in ZombieBungee.cpp, the boss's parts in ZombieBoss.cpp,
    // DieNoLoot in ZombieDeath.cpp, the sounds and the animation speed in ZombieLooks.cpp, high
    // ground, the row's y and the random speed in ZombieInitialize.cpp.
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

    // Body animation, looks, sounds and attached effects: ZombieLooks.cpp.
    Reanimation* LoadReanim(ReanimationType type);
    void LoadPlainZombieReanim();
    static void SetupReanimLayers(Reanimation* reanim, ZombieType type);
    void SetupWaterTrack(const char* track);
    void ReanimShowPrefix(const char* prefix, int group);
    void ReanimShowTrack(const char* track, int group);
    void ReanimIgnoreClipRect(const char* track, bool ignore);
    void ReanimReenableClipping();
    void AttachShield();
    void EnableMustache(bool on);
    void EnableFuture(bool on);
    void EnableDanceMode(bool on);
    void ShowYuckyFace(bool on);
    void PlayZombieReanim(const char* track, ReanimLoopType loop, int blendFrames, float rate);
    void SetAnimRate(float rate);
    void ApplyAnimRate(float rate);
    void PlayZombieAppearSound();
    Reanimation* AddAttachedReanim(int dx, int dy, ReanimationType type);
    ZelParticleSystem* AddAttachedParticle(int dx, int dy, ParticleEffect effect);
    void OverrideParticleScale(ZelParticleSystem* particle);
    void OverrideParticleColor(ZelParticleSystem* particle);
    static void PreloadZombieResources(ZombieType type);
    Reanimation* BodyReanim() const;

    // Set-up by type (ZombieInitialize.cpp); false when the zombie removed itself.
    bool InitializeByType(Zombie* parent, int& renderLayer, int& renderOffset);
    void InitializePlantHead();
    void InitializeBobsledMember(Zombie* leader, int& renderOffset);
    Reanimation* AttachBodyAnimation(ReanimationType type, const char* track, float rate,
                                     const char* bodyTrack, AttachEffect** entry = nullptr);
    // Update and phase dispatch: ZombieUpdate.cpp.
    void UpdatePlaying();
    void UpdateActions();
    // Whether the board lets this zombie update now (level intro, play, zombies won).
    bool UpdateGateOpen() const;

    // Movement: ZombieMovement.cpp.
    void StartWalkAnim(int blendFrames);
    bool ZombieNotWalking();
    void UpdateZombiePosition();
    void UpdateZombieWalking();
    void CheckForZombieStep();
    void CheckForPool();
    void UpdateZombiePool();
    void CheckForHighGround();
    void UpdateZombieHighGround();
    void UpdateZombieFalling();
    void UpdateZombieChimney();
    void RiseFromGrave(int col, int row);
    void UpdateZombieRiseFromGrave();
    void CheckForBoardEdge();
    void SetRow(int row);
    void PoolSplash(bool entering);
    void DragUnder();
    void WalkIntoHouse();
    void UpdateZombieWalkingIntoHouse();
    float ZombieTargetLeadX(float time);

    // Animation: ZombieAnimation.cpp.
    void UpdateReanim(int frames);
    void Animate();
    void UpdateYuckyFace();
    void GetTrackPosition(const char* track, float& x, float& y);

    // Drawing: ZombieDraw.cpp.
    void GetDrawPos(ZombieDrawPosition& pos);
    void DrawReanim(Kova::Graphics* g, ZombieDrawPosition& pos, int renderGroup);
    void DrawIceTrap(Kova::Graphics* g, ZombieDrawPosition& pos, bool front);
    void DrawButter(Kova::Graphics* g, ZombieDrawPosition& pos);
    bool SetupDrawZombieWon(Kova::Graphics* g);

    // Dispatch to the behaviour of each special type: ZombieHooks.cpp.
    void UpdateTypeBehaviour();

    // Cold, freezing, butter and mind control: ZombieCold.cpp.
    bool CanBeChilled();
    bool CanBeFrozen();
    bool IsMovingAtChilledSpeed();
    // Whether the test holds for the leader or a follower of this dancer's troupe; false for
    // other zombies.
    bool AnyTroupeMember(bool (*test)(const Zombie&));
    void ApplyChill(bool isIceTrap);
    // Freezes the zombie (it is chilled even when it cannot be frozen); whether it froze.
    bool HitIceTrap();
    void RemoveIceTrap();
    void ApplyButter();
    void RemoveButter();
    // Fire thaws ice and chill.
    void RemoveColdEffects();
    void StartMindControlled();
    // The zombie of the other side within biting reach, or null.
    Zombie* FindZombieTarget();
    // On a pool stage: dragged under, or the catch of a tangle kelp.
    bool IsTangleKelpTarget();

    // Damage (ZombieDamage.cpp) and losing body parts (ZombieBodyParts.cpp).
    // Whether an attack with this reach (DamageRangeFlags) can hit the zombie now.
    bool EffectedByDamage(unsigned damageRangeFlags);
    // The hit rectangle in board coordinates.
    Kova::TRect<int> GetZombieRect();
    // A rectangle of the zombie's own frame, mirrored when it walks backwards, placed where it
    // stands and cut at its clip line.
    Kova::TRect<int> PlaceOnScreen(Kova::TRect<int> rect);
    // byExplosion keeps the board's all-kills-by-explosion flag for this kill.
    void TakeDamage(int damage, unsigned damageFlags, bool byExplosion);
    // These return the damage left over after the layer.
    int TakeShieldDamage(int damage, unsigned damageFlags);
    int TakeHelmDamage(int damage, unsigned damageFlags);
    void TakeBodyDamage(int damage, unsigned damageFlags, bool byExplosion);
    // Loses arm and head by body health.
    void UpdateDamageStates(unsigned damageFlags);
    // Removes the shield and gives back the arms that held it.
    void DetachShield();
    void DropShield(unsigned damageFlags);
    void DropHelm(unsigned damageFlags);
    void DropArm(unsigned damageFlags);
    void DropHead(unsigned damageFlags);
    void DropFlag();
    // What a hit asks of other families; each family gives its own behaviour (ZombieDeath.cpp,
    // ZombieLoot.cpp, ZombieBobsled.cpp, ZombieVaulters.cpp, ZombieEating.cpp).
    void PlayDeathAnim(unsigned damageFlags);
    void DropLoot();
    void ApplyBurn();
    void BobsledCrash();
    void FrostcartDeath(unsigned damageFlags);
    void DropPole();
    Kova::TRect<int> GetZombieAttackRect();

    // Targets and eating: ZombieEating.cpp.
    // How a zombie reaches a plant.
    enum ZombieAttackType : int32_t {
        ZOMBIE_ATTACK_EAT = 0,
        ZOMBIE_ATTACK_CRUSH = 1,
        ZOMBIE_ATTACK_JUMP = 2,
        ZOMBIE_ATTACK_LADDER = 3,
    };
    void StopEating();
    void CheckIfPreyCaught();
    void AnimateChewSound();
    void AnimateChewEffect();
    class Plant* FindPlantTarget(ZombieAttackType type);
    // A jumping zombie meeting a tall-nut: the bonk and the burst are played; the nut, or null.
    class Plant* FindTallNutBlock();
    bool CanTargetPlant(class Plant* plant, ZombieAttackType type);
    void EatPlant(class Plant* plant);
    void EatZombie(Zombie* target);
    void StartEating();
    void SquishAllInSquare(int col, int row, ZombieAttackType type);

    // Death, burning, mowing, loot and the house: ZombieDeath.cpp; CheckSquish in
    // ZombieEating.cpp, the level award in ZombieLoot.cpp.
    void DieWithLoot();
    void CheckSquish(int attackType);
    void UpdateBurn();
    void UpdateMowered();
    void UpdateDeath();
    // A zombie with its head reached the house.
    void ReachHouse();
    void MowDown();
    void DoDaisies();
    // True when this zombie dropped the level award or ended the stage.
    bool TrySpawnLevelAward();
    void AddCharredReanim();
    bool VanishesUnderMower() const;

    // Pole vaulter, newspaper, screen door and ladder: ZombieVaulters.cpp.
    void UpdateZombiePolevaulter();
    void UpdateZombieNewspaper();
    void UpdateLadder();
    void UpdateClimbingLadder();
    static void SetupDoorArms(Reanimation* reanim, bool hasDoor);
    void ShowDoorArms(bool show);
    void UpdatePoleRun();
    void UpdatePoleJump();

    // Dancer and backup dancers: ZombieDancers.cpp.
    void UpdateZombieDancer();
    void UpdateZombieBackupDancer();
    void DrawDancerReanim(Kova::Graphics* g, ZombieDrawPosition& pos);
    // The beat of the shared dance clock, and the dance phase it calls for.
    int GetDancerFrame();
    ZombiePhase GetDancerPhase();
    // Whether a backup dancer could stand in a follower slot (0 above, 1 below, 2 left, 3 right).
    bool BackupSlotUsable(int slot);
    bool NeedsMoreBackupDancers();
    void SummonBackupDancers();
    // 0 when the row cannot hold one or the pool is full.
    ZombieID SummonBackupDancer(int row, int x);

    // Bobsled team and frostcart: ZombieBobsled.cpp.
    void UpdateZombieBobsled();
    void UpdateFrostcart();
    void DrawBobsledReanim(Kova::Graphics* g, ZombieDrawPosition& pos, bool beforeBody);
    // -1 without a sled, 0 the leader, 1..3 a follower by slot, -666 a follower its leader
    // no longer lists.
    int GetBobsledPosition() const;
    // The leader of this zombie's team (itself for the leader); null without a sled.
    Zombie* BobsledLeader();
    // Burning and death of one member with the sled take the whole team.
    void BobsledBurn();
    void BobsledDie();

    // Dolphin rider, snorkel and Fishgrave swimmers: ZombieSwimmers.cpp.
    void UpdateZombieDolphinRider();
    void UpdateZombieSnorkel();
    void UpdateFishgrave();
    // For a hungry swimmer: eats a brain in reach or turns to the nearest; true when it turned.
    bool FishgraveFindClosestBrain();
    // The splash of a dive into the pool, dx from the zombie's x.
    void DiveSplash(int dx);
    // Out of the water, into the phase, from the altitude.
    void LeavePool(ZombiePhase phase, float altitude);
    void SnorkelSink();

    // Digger, pogo, balloon and jack-in-the-box: ZombieHoppers.cpp.
    void UpdateZombieDigger();
    void DiggerLoseAxe();
    void DiggerRise();
    void DiggerSurfaceEffects();
    void UpdateZombiePogo();
    void PogoBreak(unsigned damageFlags);
    bool IsBouncingPogo() const;
    void UpdateZombieFlyer();
    void LandFlyer(unsigned damageFlags);
    // The damage the balloon did not absorb.
    int TakeFlyingDamage(int damage, unsigned damageFlags);
    void BalloonPropellerHatSpin(bool spin);
    void UpdateZombieJackInTheBox();

    // Bungee zombie: ZombieBungee.cpp.
    void UpdateZombieBungee();
    // In the column, or anywhere for -1; false when there was no cell and the zombie is gone.
    bool PickBungeeZombieTarget(int column);
    int CountBungeesTargetingSunFlowers();
    void BungeeLanding();
    void BungeeStealTarget();
    void BungeeLiftTarget();
    void BungeeDropPlant();
    void BungeeDie();
    // This bungee lowers the zombie into the cell.
    void BungeeDropZombie(Zombie* zombie, int column, int row);
    // The plant held and the zombie being lowered, while they are live.
    class Plant* BungeeHeldPlant();
    Zombie* BungeeLoweredZombie();
    void DrawBungeeReanim(Kova::Graphics* g, ZombieDrawPosition& pos);
    void DrawBungeeCord(Kova::Graphics* g, int xOffset, int yOffset);

    // Catapult, gargantuar, imp and yeti: ZombieGiants.cpp.
    void UpdateZombieCatapult();
    void UpdateZombieGargantuar();
    void UpdateZombieImp();
    void UpdateYeti();
    class Plant* FindCatapultTarget();
    void ZombieCatapultFire(Plant* target);
    void CatapultDeath(unsigned damageFlags);
    void ThrowImp(float throwDistance);

    // Plant-headed zombies: ZombiePlantHeads.cpp.
    void UpdateZombiePeaHead();
    void UpdateZombieJalapenoHead();
    void UpdateZombieGatlingHead();
    void UpdateZombieSquashHead();

    // The boss: ZombieBoss.cpp.
    // The layers of the boss in the board's render list (the part argument of DrawBossPart).
    enum BossPart : int32_t {
        BOSS_PART_INNER_LEG = 0,
        BOSS_PART_OUTER_LEG = 1,
        BOSS_PART_MAIN = 2,
        BOSS_PART_BACK_ARM = 3,
        BOSS_PART_FIREBALL = 4,
    };
    void UpdateBoss();
    void BossSetupReanim();
    void BossPlayIdle();
    // The choice made when the idle time runs out.
    void BossDecide();
    void BossPlayAttack(ZombiePhase phase, const char* track, float rate);
    void BossSpawnAttack();
    void BossSpawnContact();
    void BossStompAttack();
    void BossStompContact();
    bool BossCanStompRow(int row);
    void BossBungeeAttack();
    void BossBungeeSpawn();
    bool BossAreBungeesDone();
    void BossBungeeLeave();
    void BossRVAttack();
    void BossRVLanding();
    void BossHeadAttack();
    // Balls, looks and death.
    void ApplyBossSmokeParticles(bool on);
    void BossHeadSpit();
    void BossHeadSpitEffect();
    void BossHeadSpitContact();
    void UpdateBossFireball();
    // An ice-shroom puts out a fireball; a jalapeno melts an iceball in its row.
    void BossDestroyFireball();
    void BossDestroyIceballInRow(int row);
    void BossStartDeath();
    void BossDie();
    // The boss's events while its death animation plays, from the dying update.
    void UpdateBossDeath();
    void DrawBossBackArm(Kova::Graphics* g, ZombieDrawPosition& pos);
    void DrawBossFireBall(Kova::Graphics* g, ZombieDrawPosition& pos);

    // Stored image in the saved battle, and the range check of an image read back (Zombie.cpp).
    void SyncStoredImage(ObjectImageSync& sync);
    bool StoredImageValid() const;
};

// Both gargantuar types.
bool IsGargantuarType(ZombieType type);
