// The boss: its phases and attacks, its balls, its looks and its death.
#include <cmath>
#include <cstdio>

#include "framework/graphics/Graphics.h"
#include "framework/util/MTRand.h"
#include "game/app/LayoutConstants.h"
#include "game/app/Music.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/board/BoardRenderList.h"
#include "game/effects/Attachment.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelMath.h"
#include "game/effects/ZelParticle.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/effects/ZelRandom.h"
#include "game/objects/DoziMower.h"
#include "game/objects/ObjectEffects.h"
#include "game/objects/Plant.h"
#include "game/res/Resources.h"
#include "game/zombies/Zombie.h"

namespace {

// The bungees take neighbouring columns starting at mTargetCol. This is also the number of
// mFollowerZombieID slots the boss uses.
constexpr int kNumBungees = 3;

// Render group numbers that let DrawBossPart draw pieces of the one body animation in separate
// calls. Tracks without an assigned group stay in group 0, the main part.
constexpr int kGroupInnerLeg = 4;
constexpr int kGroupOuterLeg = 5;
constexpr int kGroupBackArm = 6;
// This group belongs to the ball's animation, not the body's. DrawBossFireBall draws it
// additively.
constexpr int kGroupBallGlow = 7;
constexpr int kGroupBallTop = 8;

// The zombies the boss drops once it has been on the board long enough; the last, the
// gargantuar, never into the top row.
const int gBossZombieList[] = {
    ZOMBIE_CONEHEAD,      ZOMBIE_BUCKETHEAD,      ZOMBIE_FOOTBALL,
    ZOMBIE_POLE_VAULTING, ZOMBIE_JACK_IN_THE_BOX, ZOMBIE_LADDER,
    ZOMBIE_FROSTCART,     ZOMBIE_CATAPULT,        ZOMBIE_POGO,
    ZOMBIE_NEWSPAPER,     ZOMBIE_SCREEN_DOOR,     ZOMBIE_GARGANTUAR,
};
// Passing one less than this to the picker leaves out the last entry, which is how the gargantuar
// is kept from the top row. The list order therefore matters.
constexpr int kBossZombieCount = int(sizeof(gBossZombieList) / sizeof(gBossZombieList[0]));

// True once the animation has run through at least once; a missing one never counts as finished.
// The attacks play once and hold, so for them this means the end.
bool Finished(Reanimation* reanim) { return reanim != nullptr && reanim->mLoopCount > 0; }

bool At(Reanimation* reanim, float time)
{
    // Without an animation no timed event fires, so an attack makes no contact.
    return reanim != nullptr && reanim->ShouldTriggerTimedEvent(time);
}

// An attack track numbered from 1 by row, "anim_spawn_3" and the like.
const char* NumberedTrack(const char* stem, int number)
{
    // The buffer ends with this call, so the pointer returned is the one from TrackId, not the
    // buffer itself.
    char name[64];
    std::snprintf(name, sizeof(name), "%s%d", stem, number);
    return TrackId(name);
}

void Vibrate(TurvApp* app)
{
    if (app != nullptr)
        app->Vibrate();
}

void PlaySample(TurvApp* app, int id)
{
    if (app != nullptr)
        app->PlaySample(id);
}

ZelParticleSystem* AddParticle(TurvApp* app, float x, float y, int renderOrder,
                               ParticleEffect effect)
{
    // Null when there is no app or no effect system. Callers that change the particle test for it
    // first.
    if (app == nullptr || app->mEffectSystem == nullptr)
        return nullptr;
    return app->AddZelParticle(x, y, renderOrder, effect);
}

// Crushes every live plant in rows [row0, row1] and columns [col0, col1].
void SquishPlants(Board* board, int row0, int row1, int col0, int col1)
{
    // The iterator starts from null and moves on with each call. Both ends of the row and column
    // ranges are included.
    Plant* plant = nullptr;
    while (board->IteratePlants(plant)) {
        if (!plant->mDead && plant->mRow >= row0 && plant->mRow <= row1 &&
            plant->mPlantCol >= col0 && plant->mPlantCol <= col1)
            plant->Squish();
    }
}

// The overlay matrix holds scaled coordinates. Inverse turns them back into board units, the ones
// UpdateBossFireball does its sums in before scaling again. The ball must not be null.
float BallX(Reanimation* ball) { return Kova::Inverse(ball->mOverlayMatrix.m02); }
float BallY(Reanimation* ball) { return Kova::Inverse(ball->mOverlayMatrix.m12); }

} // namespace

// ---- Phases and attacks ----

void Zombie::UpdateBoss()
{
    // One step of the boss: the ball, the timers, then the current phase. Timed points in the body
    // animation set off the attack's effects, and the end of the animation moves to the next
    // phase.
    Reanimation* body = BodyReanim();
    if (mApp != nullptr && mApp->mGameScene == SCENE_LEVEL_INTRO) {
        // Before the battle the boss only stamps its feet.
        if (At(body, 0.24f) || At(body, 0.79f)) {
            PlayObjectFoley(FOLEY_GARGANTUAR_THUMP);
            mBoard->ShakeBoard(1, 4);
            Vibrate(mApp);
        }
        return;
    }
    // Runs before the freeze test and the phases, so a ball keeps rolling while the boss is frozen
    // or busy with something else.
    UpdateBossFireball();
    Reanimation* driver = ObjectReanimationTryToGet(mSpecialHeadReanimID);
    // While iced, the driver stands still and the attack timers do not run down.
    if (mIceTrapCounter > 0) {
        if (driver != nullptr)
            driver->mAnimRate = 0;
    } else {
        const int f = mApp != nullptr ? mApp->GetAdaptiveFrames(1) : 1;
        for (int32_t* counter :
             {&mSummonCounter, &mBossBungeeCounter, &mBossStompCounter, &mBossHeadCounter}) {
            // Stops at exactly 0, because BossDecide tests for equality with 0. With 2 left and a
            // step of 3 the counter becomes 0, not -1.
            if (*counter > 0)
                *counter = *counter > f ? *counter - f : 0;
        }
        if (driver != nullptr) {
            // Chill holds the driver at 6. Afterwards just a rate of 0, left by the ice, is set
            // back to 12; other rates, such as the 36 of the driving animation, stay as they are.
            if (mChilledCounter > 0)
                driver->mAnimRate = 6;
            else if (driver->mAnimRate == 0)
                driver->mAnimRate = 12;
        }
    }

    switch (mZombiePhase) {
    case ZPHASE_BOSS_ENTER:
        BossPlayIdle();
        break;
    case ZPHASE_BOSS_IDLE:
        // A health of 1 marks the beaten boss. It is tested in the idle and head-out phases, so an
        // attack under way runs to its end before the death begins.
        if (mBodyHealth == 1)
            PlayDeathAnim(0);
        else if (mPhaseCounter < 1)
            BossDecide();
        break;
    case ZPHASE_BOSS_SPAWN:
        if (At(body, 0.6f))
            BossSpawnContact();
        if (Finished(body))
            BossPlayIdle();
        break;
    case ZPHASE_BOSS_STOMP:
        // The two lower target rows use a slightly later contact time than the upper two.
        if (At(body, mTargetRow > 1 ? 0.55f : 0.5f))
            BossStompContact();
        if (Finished(body))
            BossPlayIdle();
        break;
    case ZPHASE_BOSS_BUNGEES_ENTER:
        // BossBungeeSpawn itself moves on to the drop phase, which then waits for the bungees
        // instead of for the animation.
        if (At(body, 0.4f))
            BossBungeeSpawn();
        break;
    case ZPHASE_BOSS_BUNGEES_DROP:
        if (BossAreBungeesDone())
            BossBungeeLeave();
        break;
    case ZPHASE_BOSS_BUNGEES_LEAVE:
        if (Finished(body))
            BossPlayIdle();
        break;
    case ZPHASE_BOSS_RV:
        if (At(body, 0.65f))
            BossRVLanding();
        if (Finished(body))
            BossPlayIdle();
        break;
    case ZPHASE_BOSS_HEAD_ENTER:
        // Smoke appears with the head in the last wear stage and is taken away when the head has
        // left.
        if (GetBodyDamageIndex() == 2 && At(body, 0.37f))
            ApplyBossSmokeParticles(true);
        if (At(body, 0.55f))
            PlayObjectFoley(FOLEY_HYDRAULIC);
        if (Finished(body)) {
            mZombiePhase = ZPHASE_BOSS_HEAD_IDLE;
            PlayZombieReanim(TrackId("anim_head_idle"), REANIM_LOOP, 0, 12);
            mPhaseCounter = 500;
        }
        break;
    case ZPHASE_BOSS_HEAD_IDLE:
        // With the head out, death goes through BossStartDeath, which first pulls the head back
        // in.
        if (mBodyHealth == 1)
            BossStartDeath();
        else if (mPhaseCounter < 1)
            BossHeadSpit();
        break;
    case ZPHASE_BOSS_HEAD_SPIT:
        // The burst at the jaw comes first; the ball itself is made a moment later, at 0.42.
        if (At(body, 0.37f))
            BossHeadSpitEffect();
        if (At(body, 0.42f))
            BossHeadSpitContact();
        if (Finished(body)) {
            if (driver != nullptr)
                driver->PlayReanim(TrackId("anim_idle"), REANIM_LOOP, 20, 18);
            mZombiePhase = ZPHASE_BOSS_HEAD_AFTER_SPIT;
            PlayZombieReanim(TrackId("anim_head_idle"), REANIM_LOOP, 0, 12);
            mPhaseCounter = 300;
        }
        break;
    case ZPHASE_BOSS_HEAD_AFTER_SPIT:
        // After spitting, the head stays out for another 300 counts and can still be beaten before
        // it leaves.
        if (mBodyHealth == 1) {
            BossStartDeath();
        } else if (mPhaseCounter < 1) {
            mZombiePhase = ZPHASE_BOSS_HEAD_LEAVE;
            PlayZombieReanim(TrackId("anim_head_leave"), REANIM_PLAY_ONCE_AND_HOLD, 0, 12);
        }
        break;
    case ZPHASE_BOSS_HEAD_LEAVE:
        // BossHeadAttack does not clear the cold, so a chill can last while the head is out. It
        // ends here, and the speed has to be worked out again.
        if (At(body, 0.23f)) {
            mChilledCounter = 0;
            UpdateAnimSpeed();
        }
        if (At(body, 0.48f) || At(body, 0.8f))
            PlayObjectFoley(FOLEY_GARGANTUAR_THUMP);
        // Also the way out after BossStartDeath: back in idle with a health of 1, the boss goes on
        // to PlayDeathAnim.
        if (Finished(body)) {
            ApplyBossSmokeParticles(false);
            BossPlayIdle();
        }
        break;
    default:
        break;
    }
}

// Attacks end here. The random pause of 100 to 200 is what BossDecide waits for before it picks
// the next one.
void Zombie::BossPlayIdle()
{
    mZombiePhase = ZPHASE_BOSS_IDLE;
    mPhaseCounter = RandRangeInt(100, 200);
    PlayZombieReanim(TrackId("anim_idle"), REANIM_LOOP, 0, 6);
}

void Zombie::BossDecide()
{
    const int stage = GetBodyDamageIndex();
    if (stage != mBossMode) {
        // Each new wear stage opens with its own attack, whatever timers are due.
        mBossMode = stage;
        if (stage == 1)
            BossBungeeAttack();
        else if (stage == 2)
            BossRVAttack();
        return;
    }
    // The order of these tests is the priority when several timers are due: stomp, bungees, head,
    // then dropping a zombie.
    if (mBossStompCounter == 0) {
        BossStompAttack();
    } else if (mBossBungeeCounter == 0) {
        const bool easy = mApp != nullptr && (mApp->IsAdventureMode() || mApp->IsQuickPlayMode());
        // When the bungees are due, the vehicle takes their place once in 4 times in adventure and
        // quick play, otherwise once in 2.
        if (Kova::Rand(easy ? 4 : 2) == 0) {
            // BossRVAttack does not reset this timer, so it is done here. Otherwise the bungees
            // would still be due at the next decision.
            mBossBungeeCounter = RandRangeInt(4000, 5000);
            BossRVAttack();
        } else {
            BossBungeeAttack();
        }
    } else if (mBossHeadCounter == 0) {
        BossHeadAttack();
    } else if (mSummonCounter == 0) {
        BossSpawnAttack();
    } else {
        // Nothing is due, so the boss stays idle and looks again after another pause.
        mPhaseCounter = RandRangeInt(100, 200);
    }
}

// Sets the phase and its animation together, so that UpdateBoss reads timed points from the
// matching track. Playing once and holding lets Finished see the end.
void Zombie::BossPlayAttack(ZombiePhase phase, const char* track, float rate)
{
    mZombiePhase = phase;
    PlayZombieReanim(track, REANIM_PLAY_ONCE_AND_HOLD, 20, rate);
    PlayObjectFoley(FOLEY_HYDRAULIC_SHORT);
}

void Zombie::BossSpawnAttack()
{
    RemoveColdEffects();
    // The lowest and highest wait before the next zombie, by wear stage. In stage 2 it is 150 to
    // 250 against 450 to 550 at the start.
    static const int kSpawnTimes[3][2] = {{450, 550}, {350, 450}, {150, 250}};
    // A stage outside 0 to 2 falls back to the first row, which keeps the table index in range.
    const int mode = mBossMode >= 0 && mBossMode <= 2 ? mBossMode : 0;
    mSummonCounter = RandRangeInt(kSpawnTimes[mode][0], kSpawnTimes[mode][1]);
    mTargetRow = mBoard->PickRowForNewZombie(ZOMBIE_NORMAL);
    // Rows count from 0 but tracks from 1, so row 2 plays anim_spawn_3.
    BossPlayAttack(ZPHASE_BOSS_SPAWN, NumberedTrack("anim_spawn_", mTargetRow + 1), 12);
}

void Zombie::BossSpawnContact()
{
    ZombieType type;
    // The boss's age picks the zombie: at 3499 still a normal one, at 3500 a conehead, at 8000 a
    // buckethead, and from 12500 a random one from the list.
    if (mZombieAge <= 3499)
        type = ZOMBIE_NORMAL;
    else if (mZombieAge <= 7999)
        type = ZOMBIE_CONEHEAD;
    else if (mZombieAge <= 12499)
        type = ZOMBIE_BUCKETHEAD;
    else
        type = ZombieType(ZelPickFromArray(gBossZombieList, mTargetRow == 0 ? kBossZombieCount - 1
                                                                            : kBossZombieCount));
    if (Zombie* zombie = mBoard->AddZombieInRow(type, mTargetRow, 0))
        zombie->mPosX = mPosX + 600;
}

// One stomp covers this row and the one below, so a plant in either is enough. The column test has
// to match the range that BossStompContact crushes, which begins at 5.
bool Zombie::BossCanStompRow(int row)
{
    Plant* plant = nullptr;
    while (mBoard->IteratePlants(plant)) {
        if (!plant->mDead && !plant->NotOnGround() &&
            (plant->mRow == row || plant->mRow == row + 1) && plant->mPlantCol > 4)
            return true;
    }
    return false;
}

void Zombie::BossStompAttack()
{
    RemoveColdEffects();
    // Reset before looking for a target. With nothing to crush, the stomp would otherwise stay due
    // and, being first in BossDecide, hold up the other attacks.
    mBossStompCounter = RandRangeInt(5500, 6500);
    int rows[4];
    int count = 0;
    // The last start row is 3, since the foot also covers the row below it.
    for (int row = 0; row < 4; ++row)
        if (BossCanStompRow(row))
            rows[count++] = row;
    if (count == 0) {
        BossPlayIdle();
        return;
    }
    mTargetRow = ZelPickFromArray(rows, count);
    BossPlayAttack(ZPHASE_BOSS_STOMP, NumberedTrack("anim_stomp_", mTargetRow + 1), 12);
}

void Zombie::BossStompContact()
{
    SquishPlants(mBoard, mTargetRow, mTargetRow + 1, 5, kMaxGridSizeX - 1);
    mBoard->ShakeBoard(1, 4);
    PlayObjectFoley(FOLEY_GARGANTUAR_THUMP);
    Vibrate(mApp);
}

void Zombie::BossBungeeAttack()
{
    RemoveColdEffects();
    mBossBungeeCounter = RandRangeInt(4000, 5000);
    // The first of three columns, so the bungees reach column 4 at most.
    mTargetCol = RandRangeInt(0, 2);
    BossPlayAttack(ZPHASE_BOSS_BUNGEES_ENTER, TrackId("anim_bungee_1_enter"), 12);
    PlayObjectFoley(FOLEY_BUNGEE_SCREAM);
}

void Zombie::BossBungeeSpawn()
{
    mZombiePhase = ZPHASE_BOSS_BUNGEES_DROP;
    for (int i = 0; i < kNumBungees; ++i) {
        // Cleared first, so that a bungee that could not be added does not leave an id from an
        // earlier attack in the slot.
        mFollowerZombieID[i] = 0;
        Zombie* bungee = mBoard->AddZombieInRow(ZOMBIE_BUNGEE, 0, 0);
        if (bungee == nullptr)
            continue;
        // With mTargetCol at 2 the bungees go to columns 2, 3 and 4.
        bungee->PickBungeeZombieTarget(mTargetCol + i);
        bungee->mAltitude = bungee->mPosY - 50;
        mFollowerZombieID[i] = mBoard->ZombieGetID(bungee);
    }
}

// The arm may leave when no bungee is alive, or as soon as one of them is on its way up, even if
// the others are still busy.
bool Zombie::BossAreBungeesDone()
{
    bool any = false;
    for (int i = 0; i < kNumBungees; ++i) {
        Zombie* bungee = mBoard->ZombieTryToGet(mFollowerZombieID[i]);
        if (bungee == nullptr || bungee->mDead)
            continue;
        if (bungee->mZombiePhase == ZPHASE_BUNGEE_RAISE)
            return true;
        any = true;
    }
    return !any;
}

void Zombie::BossBungeeLeave()
{
    mZombiePhase = ZPHASE_BOSS_BUNGEES_LEAVE;
    for (int i = 0; i < kNumBungees; ++i) {
        Zombie* bungee = mBoard->ZombieTryToGet(mFollowerZombieID[i]);
        // A bungee held by butter does not rise with the others, so it is killed as the arm
        // leaves.
        if (bungee != nullptr && !bungee->mDead && bungee->mButteredCounter >= 1)
            bungee->DieWithLoot();
    }
    PlayZombieReanim(TrackId("anim_bungee_1_leave"), REANIM_PLAY_ONCE_AND_HOLD, 20, 18);
}

void Zombie::BossRVAttack()
{
    RemoveColdEffects();
    // The vehicle covers two rows and three columns, which is why the start stays within rows 0 to
    // 3 and columns 0 to 2.
    mTargetRow = RandRangeInt(0, 3);
    mTargetCol = RandRangeInt(0, 2);
    BossPlayAttack(ZPHASE_BOSS_RV, TrackId("anim_RV_1"), 16);
}

void Zombie::BossRVLanding()
{
    // For row 1 and column 2 this crushes rows 1 and 2 in columns 2 to 4.
    SquishPlants(mBoard, mTargetRow, mTargetRow + 1, mTargetCol, mTargetCol + 2);
    mBoard->ShakeBoard(1, 2);
    PlaySample(mApp, Kova::SOUND_RVTHROW);
    Vibrate(mApp);
    // The landing puts fresh waits on the other attacks, overwriting what is left of them. The
    // stomp is set from wear stage 1 on and the bungees in stage 2.
    mSummonCounter = 500;
    mBossHeadCounter = 5000;
    if (mBossMode == 1 || mBossMode == 2)
        mBossStompCounter = 4000;
    if (mBossMode == 2)
        mBossBungeeCounter = 6500;
}

void Zombie::BossHeadAttack()
{
    // Unlike the other attacks, this one leaves the cold effects on. The chill is lifted when the
    // head leaves.
    mBossHeadCounter = RandRangeInt(4000, 5000);
    BossPlayAttack(ZPHASE_BOSS_HEAD_ENTER, TrackId("anim_head_enter"), 12);
}

// ---- Set-up and looks ----

void Zombie::BossSetupReanim()
{
    Reanimation* body = BodyReanim();
    if (body == nullptr)
        return;
    // The prefixes sort the tracks into the groups that DrawBossPart asks for. The vehicle shares
    // the arm's group and so moves with it in DrawBossBackArm.
    body->AssignRenderGroupToPrefix("Boss_innerleg", kGroupInnerLeg);
    body->AssignRenderGroupToPrefix("Boss_outerleg", kGroupOuterLeg);
    body->AssignRenderGroupToPrefix("Boss_body2", kGroupOuterLeg);
    body->AssignRenderGroupToPrefix("Boss_innerarm", kGroupBackArm);
    body->AssignRenderGroupToPrefix("Boss_RV", kGroupBackArm);
    AttachEffect* entry = nullptr;
    Reanimation* driver =
        AttachBodyAnimation(REANIM_ZOMBIE_BOSS_DRIVER, "anim_idle", 18, "Boss_head2", &entry);
    // The driver's id is kept in the field that other zombies use for their flag or plant head.
    // The boss methods look the driver up through it.
    mSpecialHeadReanimID = ObjectReanimationGetID(driver);
    if (entry != nullptr) {
        // The driver sits on a head track, so it must disappear whenever that track is hidden.
        entry->mDontDrawIfParentHidden = true;
        ZelScaleRotateTransformMatrix(entry->mOffset, Kova::Scale(28.0f), Kova::Scale(-84.0f), 0,
                                      1.2f, 1.2f);
    }
    body->mFrameBasePose = 0;
}

void Zombie::ApplyBossSmokeParticles(bool on)
{
    Reanimation* body = BodyReanim();
    if (body == nullptr || body->TrackCount() == 0)
        return;
    const char* head = TrackId("Boss_head");
    // Old smoke goes first in both cases, so switching it on twice does not pile up plumes.
    AttachmentDetachCrossFadeParticleType(
        body->mTrackInstances[body->FindTrackIndex(head)].mAttachmentID, PARTICLE_FROSTCART_SMOKE,
        nullptr);
    if (!on)
        return;
    struct Offset {
        float mX, mY;
    };
    static const Offset kPlumes[] = {{60, 30}, {100, 58}, {80, 27}};
    // The third plume comes below a tenth of full health, by whole-number division. With a maximum
    // of 6000, 599 gives three plumes and 600 gives two.
    const int plumes = mBodyHealth < mBodyMaxHealth / 10 ? 3 : 2;
    for (int i = 0; i < plumes; ++i) {
        ZelParticleSystem* smoke = AddParticle(mApp, 0, 0, 0, PARTICLE_FROSTCART_SMOKE);
        AttachEffect* entry = body->AttachParticleToTrack(head, smoke, Kova::Scale(kPlumes[i].mX),
                                                          Kova::Scale(kPlumes[i].mY));
        if (entry != nullptr) {
            entry->mDontDrawIfParentHidden = true;
            entry->mDontPropagateColor = true;
        }
    }
}

// ---- The balls ----

void Zombie::BossHeadSpit()
{
    // The boss keeps the id of a single ball, so an old one is ended before the next is spat.
    if (Reanimation* ball = ObjectReanimationTryToGet(mBossFireBallReanimID))
        ball->ReanimationDie();
    mBossFireBallReanimID = 0;
    mZombiePhase = ZPHASE_BOSS_HEAD_SPIT;
    // The row is chosen now because the head animation aims at it. BossHeadSpitContact and
    // UpdateBossFireball use the same row later.
    mFireballRow = RandRangeInt(0, 4);
    mIsFireBall = RandRangeInt(0, 1) == 0;
    PlayZombieReanim(NumberedTrack("anim_head_attack_", mFireballRow + 1),
                     REANIM_PLAY_ONCE_AND_HOLD, 20, 12);
    if (Reanimation* body = BodyReanim()) {
        // The eyes and mouth glow red by themselves; blue for ice.
        body->SetImageOverride(TrackId("Boss_eyeglow_red"),
                               mIsFireBall ? nullptr : Kova::IMAGE_REANIM_ZOMBIE_BOSS_EYEGLOW_BLUE);
        body->SetImageOverride(TrackId("Boss_mouthglow_red"),
                               mIsFireBall ? nullptr
                                           : Kova::IMAGE_REANIM_ZOMBIE_BOSS_MOUTHGLOW_BLUE);
    }
    if (Reanimation* driver = ObjectReanimationTryToGet(mSpecialHeadReanimID))
        driver->PlayReanim(TrackId("anim_drive"), REANIM_LOOP, 20, 36);
}

void Zombie::BossHeadSpitEffect()
{
    Reanimation* body = BodyReanim();
    // A rough mouth position. With a body animation the jaw's offset is added, converted from
    // scaled to board units.
    float x = mPosX + 100;
    float y = mPosY + 50;
    if (body != nullptr && body->TrackCount() > 0) {
        ReanimatorTransform jaw;
        body->GetCurrentTransform(body->FindTrackIndex(TrackId("Boss_jaw")), &jaw);
        x += Kova::Inverse(jaw.mTransX);
        y += Kova::Inverse(jaw.mTransY);
    }
    ZelParticleSystem* spit =
        AddParticle(mApp, x, y, mRenderOrder + 2, PARTICLE_ZOMBIE_BOSS_FIREBALL);
    // Both balls share one burst effect; for ice just its picture is replaced.
    if (spit != nullptr && !mIsFireBall)
        spit->OverrideImage(nullptr, Kova::IMAGE_ZOMBIE_BOSS_ICEBALL_PARTICLES);
    PlayObjectFoley(FOLEY_BOSS_BOULDER_ATTACK);
}

void Zombie::BossHeadSpitContact()
{
    const float x = mPosX + 550;
    const float y = mBoard->GetPosYBasedOnRow(x, mFireballRow) - 90;
    Reanimation* ball = AddObjectReanimation(
        x - 95, y, mRenderOrder + 1,
        mIsFireBall ? REANIM_ZOMBIE_BOSS_FIREBALL : REANIM_ZOMBIE_BOSS_ICEBALL, true);
    if (ball != nullptr) {
        ball->PlayReanim(TrackId("anim_form"), REANIM_PLAY_ONCE_AND_HOLD, 0, 16);
        // Marked as an attachment, since the boss moves, updates and draws the ball through its
        // own methods.
        ball->mIsAttachment = true;
        // The glowing tracks differ between the two balls, but they go into the same group, which
        // is drawn additively.
        if (mIsFireBall) {
            ball->AssignRenderGroupToTrack(TrackId("additive"), kGroupBallGlow);
            ball->AssignRenderGroupToTrack(TrackId("superglow"), kGroupBallGlow);
        } else {
            ball->AssignRenderGroupToTrack(TrackId("ice_highlight"), kGroupBallGlow);
        }
        mBossFireBallReanimID = ObjectReanimationGetID(ball);
    }
    if (Reanimation* driver = ObjectReanimationTryToGet(mSpecialHeadReanimID))
        driver->PlayReanim(TrackId("anim_laugh"), REANIM_LOOP, 20, 18);
    PlayObjectFoley(FOLEY_HYDRAULIC_SHORT);
}

void Zombie::UpdateBossFireball()
{
    Reanimation* ball = ObjectReanimationTryToGet(mBossFireBallReanimID);
    if (ball == nullptr) {
        mBossFireBallReanimID = 0;
        return;
    }
    // The ball rolls left by the speed of its ground track, so its movement keeps step with the
    // animation.
    const float x = BallX(ball) - ball->GetTrackVelocity(TrackId("_ground"));
    // The row's height is taken at the middle of the ball, 75 right of its position, so that it
    // follows sloping ground.
    const float y = mBoard->GetPosYBasedOnRow(x + 75, mFireballRow) - 90;
    ball->SetPosition(Kova::Scale(x), Kova::Scale(y));
    // Once far enough past the left edge the ball is removed, and the return keeps the steps below
    // from using it.
    if (x < float(Kova::BOARD_EXTRA_ROOM - 180)) {
        ball->ReanimationDie();
        mBossFireBallReanimID = 0;
        return;
    }
    SquishAllInSquare(mBoard->PixelToGridX(int(x + 75), int(y)), mFireballRow, ZOMBIE_ATTACK_CRUSH);
    DoziMower* mower = nullptr;
    while (mBoard->IterateDoziMowers(mower)) {
        // A mower is crushed when it lies strictly between the ball's x and 50 beyond it. For a
        // ball at 100 that means between 100 and 150.
        if (mower->mRow == mFireballRow && !mower->mDead &&
            mower->mMowerState != MOWER_STATE_SQUISHED && mower->mPosX > x && mower->mPosX < x + 50)
            mower->SquishMower();
    }
    // The forming animation has ended. The ball starts to roll and moves into its row's effect
    // layer; since it then loops, this step does not run again.
    if (ball->mLoopType == REANIM_PLAY_ONCE_AND_HOLD && ball->mLoopCount > 0) {
        ball->PlayReanim(TrackId("anim_role"), REANIM_LOOP, 0, 2);
        ball->mRenderOrder = Board::MakeRenderOrder(RENDER_LAYER_ROW_EFFECT, mFireballRow, 0);
    }
    // A rolling ball leaves a trail piece about once in ten updates, at a slightly random place.
    if (ball->mLoopType == REANIM_LOOP && Kova::Rand(10) == 0) {
        const float tx = x + 100 + RandRangeFloat(0, 20);
        const float ty =
            mBoard->GetPosYBasedOnRow(tx - 40, mFireballRow) + 90 + RandRangeFloat(-50, 0);
        AddParticle(mApp, tx, ty, Board::MakeRenderOrder(RENDER_LAYER_FLOOR_ITEM, mFireballRow, 6),
                    mIsFireBall ? PARTICLE_FIREBALL_TRAIL : PARTICLE_ICEBALL_TRAIL);
    }
    ball->Update(1);
}

// Does nothing for an ice ball, which BossDestroyIceballInRow handles.
void Zombie::BossDestroyFireball()
{
    Reanimation* ball = ObjectReanimationTryToGet(mBossFireBallReanimID);
    if (ball == nullptr || !mIsFireBall)
        return;
    const float cx = BallX(ball) + 80;
    const float cy = BallY(ball) + 40;
    for (int i = 0; i < 6; ++i) {
        // Six flames stand 60 degrees apart on a circle of radius 60. The first angle is 90
        // degrees, which puts a flame at (cx + 60, cy); the second, at 150, comes to about (cx +
        // 30, cy - 52).
        const float a = float(i) * 2 * kPi / 6 + kPi / 2;
        Reanimation* flame = AddObjectReanimation(cx + 60 * std::sin(a), cy + 60 * std::cos(a),
                                                  RENDER_LAYER_ABOVE_ROWS, REANIM_FIRE, true);
        if (flame == nullptr)
            continue;
        flame->mLoopType = REANIM_PLAY_ONCE_FULL_LAST_FRAME;
        // The flames start a fifth of the way in, each at its own random rate, so they do not burn
        // in step.
        flame->mAnimTime = 0.2f;
        flame->mAnimRate = RandRangeFloat(20, 25);
    }
    ball->ReanimationDie();
    mBossFireBallReanimID = 0;
    // Trail pieces are particles of their own and would stay behind after the ball.
    mBoard->RemoveParticleByType(PARTICLE_FIREBALL_TRAIL);
}

void Zombie::BossDestroyIceballInRow(int row)
{
    Reanimation* ball = ObjectReanimationTryToGet(mBossFireBallReanimID);
    // An ice ball goes only if it is rolling in the given row. Fire and other rows are left
    // untouched.
    if (ball == nullptr || mIsFireBall || mFireballRow != row)
        return;
    AddParticle(mApp, BallX(ball) + 80, BallY(ball) + 80, RENDER_LAYER_ABOVE_ROWS,
                PARTICLE_ICEBALL_DEATH);
    ball->ReanimationDie();
    mBossFireBallReanimID = 0;
    mBoard->RemoveParticleByType(PARTICLE_ICEBALL_TRAIL);
}

// ---- Death ----

void Zombie::BossStartDeath()
{
    // Reuses the normal leaving phase at twice the speed, 24 instead of 12. That phase leads back
    // to idle, where the death animation starts.
    mZombiePhase = ZPHASE_BOSS_HEAD_LEAVE;
    PlayZombieReanim(TrackId("anim_head_leave"), REANIM_PLAY_ONCE_AND_HOLD, 0, 24);
    AddParticle(mApp, 700, 150, RENDER_LAYER_ABOVE_ROWS, PARTICLE_BOSS_EXPLOSION);
    PlaySample(mApp, Kova::SOUND_BOSSEXPLOSION);
    PlayObjectFoley(FOLEY_GARGANTUDEATH);
    BossDie();
}

void Zombie::BossDie()
{
    if (!IsOnBoard() || mBoard == nullptr)
        return;
    // The ball is either fire or ice, so at most one of these two calls destroys it. Passing the
    // ball's own row makes the row test succeed.
    BossDestroyIceballInRow(mFireballRow);
    BossDestroyFireball();
    if (mApp != nullptr && mApp->mMusic != nullptr)
        mApp->mMusic->FadeOut(200);
    Zombie* zombie = nullptr;
    while (mBoard->IterateZombies(zombie)) {
        // The boss skips itself, as its own death animation is still to come, and leaves zombies
        // that are already dying alone.
        if (zombie != this && !zombie->IsDeadOrDying())
            zombie->DieWithLoot();
    }
    RemoveColdEffects();
}

void Zombie::UpdateBossDeath()
{
    Reanimation* body = BodyReanim();
    if (body == nullptr)
        return;
    // Points in the death animation at which explosions go off, each at a random spot over the
    // boss.
    static const float kExplosions[] = {0.1f, 0.12f, 0.15f, 0.19f, 0.2f,  0.26f, 0.3f,
                                        0.4f, 0.42f, 0.5f,  0.58f, 0.61f, 0.71f};
    for (float time : kExplosions) {
        if (At(body, time)) {
            AddParticle(mApp, RandRangeFloat(600, 750), RandRangeFloat(50, 300),
                        RENDER_LAYER_ABOVE_ROWS, PARTICLE_BOSS_EXPLOSION);
            PlayObjectFoley(FOLEY_BOSS_EXPLOSION);
        }
    }
    if (At(body, 0.93f)) {
        mBoard->ShakeBoard(1, 2);
        PlayObjectFoley(FOLEY_BOSS_EXPLOSION);
        PlayObjectFoley(FOLEY_GARGANTUAR_THUMP);
        Vibrate(mApp);
    }
    Reanimation* driver = ObjectReanimationTryToGet(mSpecialHeadReanimID);
    if (driver != nullptr) {
        // Near the end the driver raises the flag once. When that animation has finished, the
        // waving loop takes over and the name test no longer matches.
        if (At(body, 0.99f))
            driver->PlayReanim(TrackId("anim_flag"), REANIM_PLAY_ONCE_AND_HOLD, 20, 30);
        else if (driver->IsAnimPlaying(TrackId("anim_flag")) && Finished(driver))
            driver->PlayReanim(TrackId("anim_flag_loop"), REANIM_LOOP, 20, 17);
    }
    // The boss never fades: it stays, its driver waving the flag.
    if (Finished(body) && !mDroppedLoot)
        DropLoot();
}

// ---- Drawing ----

void Zombie::DrawBossPart(Kova::Graphics* g, int part)
{
    ZombieDrawPosition pos;
    GetDrawPos(pos);
    // Each part is drawn by its own call, so the caller can put other things between the legs, the
    // body, the arm and the ball.
    switch (part) {
    case BOSS_PART_INNER_LEG:
        DrawReanim(g, pos, kGroupInnerLeg);
        break;
    case BOSS_PART_OUTER_LEG:
        DrawReanim(g, pos, kGroupOuterLeg);
        break;
    case BOSS_PART_MAIN:
        // Group 0 holds the body tracks that BossSetupReanim did not assign elsewhere.
        DrawReanim(g, pos, 0);
        break;
    case BOSS_PART_BACK_ARM:
        DrawBossBackArm(g, pos);
        break;
    case BOSS_PART_FIREBALL:
        DrawBossFireBall(g, pos);
        break;
    default:
        break;
    }
}

void Zombie::DrawBossBackArm(Kova::Graphics* g, ZombieDrawPosition& pos)
{
    Reanimation* body = BodyReanim();
    if (body == nullptr)
        return;
    // The arm reaches out to the cells of its attack.
    float dx = 0;
    float dy = 0;
    if (mZombiePhase == ZPHASE_BOSS_RV) {
        // The animation reaches for one fixed place and is shifted to the target. Column 2 and row
        // 3 give 160 across and 170 - 40 = 130 down, before scaling.
        dx = Kova::Scale(float(80 * mTargetCol));
        dy = Kova::Scale(float(85 * (mTargetRow - 1) - 20 * mTargetCol));
    } else if (mZombiePhase >= ZPHASE_BOSS_BUNGEES_ENTER &&
               mZombiePhase <= ZPHASE_BOSS_BUNGEES_LEAVE) {
        // The bungee arm moves sideways only: -23 for column 0, 137 for column 2.
        dx = Kova::Scale(float(80 * mTargetCol - 23));
    }
    // The body's position is saved and put back after drawing. Otherwise the shift would carry
    // over to the other parts and add up from frame to frame.
    const float x = body->mOverlayMatrix.m02;
    const float y = body->mOverlayMatrix.m12;
    body->mOverlayMatrix.m02 = x + dx;
    body->mOverlayMatrix.m12 = y + dy;
    DrawReanim(g, pos, kGroupBackArm);
    body->mOverlayMatrix.m02 = x;
    body->mOverlayMatrix.m12 = y;
}

void Zombie::DrawBossFireBall(Kova::Graphics* g, ZombieDrawPosition&)
{
    MakeParentGraphicsFrame(g);
    Reanimation* ball = ObjectReanimationTryToGet(mBossFireBallReanimID);
    if (ball == nullptr)
        return;
    ball->DrawRenderGroup(g, 0);
    g->SetDrawMode(Kova::DRAW_MODE_ADDITIVE);
    ball->DrawRenderGroup(g, kGroupBallGlow);
    // Normal mode has to return before the top group, or that and whatever is drawn later would be
    // added as light as well.
    g->SetDrawMode(Kova::DRAW_MODE_NORMAL);
    ball->DrawRenderGroup(g, kGroupBallTop);
}
