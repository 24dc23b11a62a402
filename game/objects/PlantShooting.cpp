// A shooting plant deciding when to shoot, playing the shooting animation that carries the
// shot, and firing what leaves it: peas, spores, lobbed shots, spikes, stars and the cob.
#include <cmath>

#include "framework/util/MTRand.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelColor.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelMath.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/objects/CursorObject.h"
#include "game/objects/ObjectEffects.h"
#include "game/objects/Plant.h"
#include "game/objects/Projectile.h"
#include "game/zombies/Zombie.h"

namespace {
// Shared by FindStarFruitTarget, which predicts when a star arrives, and StarFruitFire, which
// launches it. The two must use the same speed or the prediction misses.
constexpr float kStarSpeed = 3.33f;

Reanimation* Reanim(ReanimationID id) { return ObjectReanimationTryToGet(id); }

bool PlayedThrough(const Reanimation* reanim)
{
    // A missing reanimation counts as not finished, so callers need no null test of their own
    // before acting on true.
    return reanim != nullptr && reanim->mLoopCount > 0;
}

bool IsShootingHold(const Reanimation* reanim)
{
    // PlayHeadShot starts a head in this loop type and PlayHeadIdle puts it back to looping, so
    // the loop type doubles as the mark of a head that is shooting.
    return reanim != nullptr && reanim->mLoopType == REANIM_PLAY_ONCE_AND_HOLD;
}

// A head shooting once and holding its last frame.
void PlayHeadShot(Reanimation* head, const char* track, int blendFrames, float rate)
{
    head->PlayReanim(TrackId(track), REANIM_PLAY_ONCE_AND_HOLD, blendFrames, rate);
}

// A head back to an idle track, in step with the body.
void PlayHeadIdle(Reanimation* head, const Reanimation* body, const char* track)
{
    if (head == nullptr)
        return;
    head->PlayReanim(TrackId(track), REANIM_LOOP, 20, 0);
    if (body != nullptr) {
        // Copied after PlayReanim, so the body's rate and time replace whatever that call set.
        head->mAnimRate = body->mAnimRate;
        head->mAnimTime = body->mAnimTime;
    }
}

bool IsLobber(SeedType seed)
{
    // These shots fly in an arc to a computed point, so ReleaseShot looks up a target for them
    // where most other plants pass null.
    return seed == SEED_CABBAGE_PULT || seed == SEED_KERNEL_PULT || seed == SEED_MELON_PULT ||
           seed == SEED_WINTER_MELON;
}

void ShowKernelPultButter(Reanimation* body, bool butter)
{
    if (body == nullptr)
        return;
    // The two prefixes get opposite groups, so butter and kernel swap in one call.
    body->AssignRenderGroupToPrefix("Cornpult_butter", butter ? 0 : -1);
    body->AssignRenderGroupToPrefix("Cornpult_kernal", butter ? -1 : 0);
}

// The counter of a body's shooting animation, by plant type.
int BodyShootingCounter(SeedType seed)
{
    // ReleaseShot runs when the counter reaches 1, so at one count per update the default of 29
    // lets the shot go 28 updates after the start.
    switch (seed) {
    case SEED_FUME_SHROOM:
        return 50;
    case SEED_SCAREDY_SHROOM:
        return 25;
    case SEED_CABBAGE_PULT:
        return 32;
    case SEED_MELON_PULT:
    case SEED_WINTER_MELON:
        return 36;
    case SEED_CACTUS:
        return 35;
    case SEED_KERNEL_PULT:
        return 30;
    default:
        return 29;
    }
}

ProjectileType ProjectileOf(SeedType seed, PlantWeapon weapon)
{
    switch (seed) {
    case SEED_SNOW_PEA:
        return PROJECTILE_SNOWPEA;
    case SEED_PUFF_SHROOM:
    case SEED_SCAREDY_SHROOM:
    case SEED_SEA_SHROOM:
        return PROJECTILE_PUFF;
    case SEED_CACTUS:
    case SEED_CATTAIL:
        return PROJECTILE_SPIKE;
    case SEED_CABBAGE_PULT:
        return PROJECTILE_CABBAGE;
    case SEED_KERNEL_PULT:
        return weapon == PLANT_WEAPON_SECONDARY ? PROJECTILE_BUTTER : PROJECTILE_KERNEL;
    case SEED_MELON_PULT:
        return PROJECTILE_MELON;
    case SEED_WINTER_MELON:
        return PROJECTILE_WINTERMELON;
    case SEED_COB_CANNON:
        return PROJECTILE_COB;
    default:
        return PROJECTILE_PEA;
    }
}

float DefinitionFps(const Reanimation* body)
{
    return body != nullptr && body->mDefinition != nullptr ? body->mDefinition->mFPS : 0;
}

void SetCobColor(Reanimation* body, const Kova::Color& color)
{
    if (body == nullptr)
        return;
    if (ReanimatorTrackInstance* cob = body->GetTrackInstanceByName(TrackId("cobcannon_cob")))
        cob->mTrackColor = color;
}
} // namespace

// Decides when to shoot. The launch counter runs down to a decision, which normally only starts an
// animation and sets mShootingCounter. UpdateShooting then counts that down, lets the shot go
// through ReleaseShot or Fire, and hands over to EndShootingAnimation, which returns the plant to
// idle.
void Plant::UpdateShooter()
{
    mLaunchCounter--;
    if (mLaunchCounter < 1) {
        // Reset before any target is sought, so a plant that finds none waits a full interval too.
        // The random part makes the intervals uneven.
        mLaunchCounter = mLaunchRate - Kova::Rand(15);
        switch (mSeedType) {
        case SEED_THREEPEATER:
            LaunchThreepeater();
            break;
        case SEED_STARFRUIT:
            LaunchStarFruit();
            break;
        case SEED_SPLIT_PEA:
            FindTargetAndFire(mRow, PLANT_WEAPON_SECONDARY);
            // EndShootingAnimation may leave the front head holding its last shooting frame. It
            // has to go back to idle here, since ReleaseShot fires every head still in that hold
            // and would add a front pea to the back head's shot.
            PlayHeadIdle(Reanim(mHeadReanimID), Reanim(mBodyReanimID), "anim_head_idle");
            break;
        case SEED_CACTUS:
            // While rising or lowering, the cactus matches neither state and skips this shot.
            if (mState == PLANT_STATE_CACTUS_HIGH)
                FindTargetAndFire(mRow, PLANT_WEAPON_PRIMARY);
            else if (mState == PLANT_STATE_CACTUS_LOW)
                FindTargetAndFire(mRow, PLANT_WEAPON_SECONDARY);
            break;
        default:
            FindTargetAndFire(mRow, PLANT_WEAPON_PRIMARY);
            break;
        }
    }
    // Checked after the reset above, this gives the cattail a second decision in each interval,
    // with 50 updates left.
    if (mLaunchCounter == 50 && mSeedType == SEED_CATTAIL)
        FindTargetAndFire(mRow, PLANT_WEAPON_PRIMARY);
    // The second pea of a pair is decided here, 25 updates before the next reset. For the split
    // pea this is the front head's only turn, while the back head shoots here and at the reset.
    if (mLaunchCounter == 25) {
        if (mSeedType == SEED_REPEATER || mSeedType == SEED_LEFT_REPEATER) {
            FindTargetAndFire(mRow, PLANT_WEAPON_PRIMARY);
        } else if (mSeedType == SEED_SPLIT_PEA) {
            FindTargetAndFire(mRow, PLANT_WEAPON_PRIMARY);
            FindTargetAndFire(mRow, PLANT_WEAPON_SECONDARY);
        }
    }
}

// Looks for a target in the row and, if there is one, starts the matching shooting animation and
// its counter. The target itself is not kept, because the shot leaves later. Returns false, with
// nothing changed, when the row has no target.
bool Plant::FindTargetAndFire(int row, PlantWeapon weapon)
{
    Zombie* target = FindTargetZombie(row, weapon);
    if (target == nullptr)
        return false;
    EndBlink();
    Reanimation* body = Reanim(mBodyReanimID);
    Reanimation* head = Reanim(mHeadReanimID);
    const char* shooting = TrackId("anim_shooting");

    if (mSeedType == SEED_SPLIT_PEA && weapon == PLANT_WEAPON_SECONDARY) {
        if (Reanimation* back = Reanim(mHeadReanimID2))
            PlayHeadShot(back, "anim_splitpea_shooting", 20, 35);
        // Both heads share this one counter. When both are started in the same update they get the
        // same 26, and ReleaseShot fires them together.
        mShootingCounter = 26;
    } else if (head != nullptr && head->TrackExists(shooting)) {
        float rate = 35;
        mShootingCounter = mApp != nullptr && mApp->UseAdaptiveFrameRate() ? 33 : 35;
        if (mSeedType == SEED_REPEATER || mSeedType == SEED_SPLIT_PEA ||
            mSeedType == SEED_LEFT_REPEATER) {
            rate = 45;
            // Shorter than the default so that it fits the 25 updates between the two decisions of
            // a pair.
            mShootingCounter = 26;
        } else if (mSeedType == SEED_GATLING_PEA) {
            rate = 38;
            // Long enough for all four peas that UpdateShooting releases, the first at 68 and the
            // last at 18.
            mShootingCounter = 100;
        }
        PlayHeadShot(head, "anim_shooting", 20, rate);
    } else if (mState == PLANT_STATE_CACTUS_HIGH) {
        PlayBodyReanim(TrackId("anim_shootinghigh"), REANIM_PLAY_ONCE_AND_HOLD, 20, 35);
        mShootingCounter = 23;
    } else if (mSeedType == SEED_GLOOM_SHROOM) {
        PlayBodyReanim(shooting, REANIM_PLAY_ONCE_AND_HOLD, 20, 14);
        mShootingCounter = 200;
    } else if (mSeedType == SEED_CATTAIL) {
        PlayBodyReanim(shooting, REANIM_PLAY_ONCE_AND_HOLD, 10, 30);
        mShootingCounter = 50;
    } else if (body != nullptr && body->TrackExists(shooting)) {
        PlayBodyReanim(shooting, REANIM_PLAY_ONCE_AND_HOLD, 20, 35);
        mShootingCounter = BodyShootingCounter(mSeedType);
        // One shot in four on average is butter. The choice is kept in mState until ReleaseShot
        // reads it, so the butter is visible during the whole throw.
        if (mSeedType == SEED_KERNEL_PULT && Kova::Rand(4) == 0) {
            ShowKernelPultButter(body, true);
            mState = PLANT_STATE_KERNELPULT_BUTTER;
        }
    } else {
        // Without a shooting animation there is nothing to wait for, so the shot leaves now and
        // mShootingCounter stays as it was.
        Fire(target, row, weapon);
    }
    return true;
}

void Plant::UpdateShooting()
{
    // A counter below 1 means no shot is under way. A plant off the ground keeps its counter but
    // does not advance it.
    if (NotOnGround() || mShootingCounter < 1)
        return;
    const int f = mApp != nullptr ? mApp->GetAdaptiveFrames(1) : 1;
    mShootingCounter -= f;
    // A counter that falls by f cannot jump over a value it must meet.
    auto reaches = [this, f](int value) {
        // With f = 3 and value 18 the window is 18 to 20. A counter falling in threes from above
        // lands on exactly one of these, so each shot fires once.
        return mShootingCounter >= value && mShootingCounter <= value + f - 1;
    };

    switch (mSeedType) {
    case SEED_GLOOM_SHROOM:
        // Each cloud appears 10 counts before its blast: 136 before 126, 108 before 98, and so on.
        for (int cloud : {136, 108, 80, 52})
            if (reaches(cloud))
                AddAttachedParticle(mX + 40, mY + 40, Board::MakeRenderOrder(307000, mRow, 0),
                                    PARTICLE_GLOOM_CLOUD);
        for (int blast : {126, 98, 70, 42})
            if (reaches(blast))
                Fire(nullptr, mRow, PLANT_WEAPON_PRIMARY);
        break;
    case SEED_GATLING_PEA:
        // From a start of 100 the first pea leaves after 32 counts and the others follow 16 or 17
        // apart.
        for (int pea : {68, 51, 35, 18})
            if (reaches(pea))
                Fire(nullptr, mRow, PLANT_WEAPON_PRIMARY);
        break;
    case SEED_CATTAIL:
        if (reaches(19))
            if (Zombie* target = FindTargetZombie(mRow, PLANT_WEAPON_PRIMARY))
                Fire(target, mRow, PLANT_WEAPON_PRIMARY);
        break;
    default:
        // The cloud starts 14 counts before the damage, which ReleaseShot deals at 1.
        if (mSeedType == SEED_FUME_SHROOM && reaches(15))
            AddAttachedParticle(mX + 85, mY + 31, Board::MakeRenderOrder(307000, mRow, 0),
                                PARTICLE_FUME_CLOUD);
        if (reaches(1))
            ReleaseShot();
        break;
    }
    // Reached on the update after the shot, or again on later updates while EndShootingAnimation
    // keeps the counter alive.
    if (mShootingCounter < 1)
        EndShootingAnimation();
}

// Lets the shot go once the counter is down to 1. Which heads or weapon fire is read from the
// heads' loop types and from mState, since the decision made earlier is stored nowhere else.
void Plant::ReleaseShot()
{
    if (mSeedType == SEED_THREEPEATER) {
        const ReanimationID heads[3] = {mHeadReanimID, mHeadReanimID2, mHeadReanimID3};
        // The heads run from the lower row to the upper one, the order LaunchThreepeater uses: in
        // row 2 they fire into rows 3, 2 and 1. A head that was never started is skipped.
        for (int i = 0; i < 3; ++i)
            if (IsShootingHold(Reanim(heads[i])))
                Fire(nullptr, mRow + 1 - i, PLANT_WEAPON_PRIMARY);
    } else if (mSeedType == SEED_SPLIT_PEA) {
        if (IsShootingHold(Reanim(mHeadReanimID)))
            Fire(nullptr, mRow, PLANT_WEAPON_PRIMARY);
        if (IsShootingHold(Reanim(mHeadReanimID2)))
            Fire(nullptr, mRow, PLANT_WEAPON_SECONDARY);
    } else if (mState == PLANT_STATE_CACTUS_LOW) {
        Fire(nullptr, mRow, PLANT_WEAPON_SECONDARY);
    } else if (IsLobber(mSeedType)) {
        PlantWeapon weapon = PLANT_WEAPON_PRIMARY;
        if (mSeedType == SEED_KERNEL_PULT && mState == PLANT_STATE_KERNELPULT_BUTTER) {
            // The kernel look and the plain state come back before firing, so the next throw is a
            // kernel unless butter is drawn again.
            ShowKernelPultButter(Reanim(mBodyReanimID), false);
            mState = PLANT_STATE_NONE;
            weapon = PLANT_WEAPON_SECONDARY;
        }
        // The target may have changed or gone since the decision.
        Fire(FindTargetZombie(mRow, weapon), mRow, weapon);
    } else {
        Fire(nullptr, mRow, PLANT_WEAPON_PRIMARY);
    }
}

// Runs once the counter has dropped below 1 and returns the plant to idle when its shooting
// animation has played through. Until then it keeps the counter just high enough to be called
// again on the next update.
void Plant::EndShootingAnimation()
{
    const int f = mApp != nullptr ? mApp->GetAdaptiveFrames(1) : 1;
    Reanimation* body = Reanim(mBodyReanimID);
    Reanimation* head = Reanim(mHeadReanimID);
    bool done = true;
    if (mSeedType == SEED_THREEPEATER) {
        Reanimation* head2 = Reanim(mHeadReanimID2);
        Reanimation* head3 = Reanim(mHeadReanimID3);
        // The middle head always shoots, so it stands for all three. The outer heads are reset
        // only if they took part.
        done = PlayedThrough(head2);
        if (done) {
            if (IsShootingHold(head))
                PlayHeadIdle(head, body, "anim_head_idle1");
            PlayHeadIdle(head2, body, "anim_head_idle2");
            if (IsShootingHold(head3))
                PlayHeadIdle(head3, body, "anim_head_idle3");
        }
    } else if (mSeedType == SEED_SPLIT_PEA) {
        // Tested once: a head not through yet holds its last shooting frame until its next shot.
        if (PlayedThrough(head))
            PlayHeadIdle(head, body, "anim_head_idle");
        Reanimation* back = Reanim(mHeadReanimID2);
        if (PlayedThrough(back))
            PlayHeadIdle(back, body, "anim_splitpea_idle");
    } else if (mState == PLANT_STATE_CACTUS_HIGH) {
        done = PlayedThrough(body);
        if (done) {
            const bool still = mApp != nullptr && mApp->IsIZombieLevel();
            PlayBodyReanim(TrackId("anim_idlehigh"), REANIM_LOOP, 20, DefinitionFps(body));
            // In these levels the raised cactus stands still between shots, so the rate just given
            // to the idle track is cleared.
            if (still && body != nullptr)
                body->mAnimRate = 0;
        }
    } else if (head != nullptr) {
        done = PlayedThrough(head);
        if (done)
            PlayHeadIdle(head, body, "anim_head_idle");
    } else if (mSeedType == SEED_COB_CANNON) {
        done = PlayedThrough(body);
        if (done) {
            // The cannon does not go back to ready. UpdateCobCannon takes it through loading once
            // this countdown has run out.
            mState = PLANT_STATE_COBCANNON_ARMING;
            mStateCountdown = 3000;
            PlayBodyReanim(TrackId("anim_unarmed_idle"), REANIM_LOOP, 20, DefinitionFps(body));
        }
    } else if (body != nullptr) {
        done = PlayedThrough(body);
        if (done)
            PlayIdleAnim(DefinitionFps(body));
    }
    if (!done)
        mShootingCounter = f;
}

// Deals the damage or creates the projectile for one shot. The target may be null: only lobbed and
// homing shots use it. The row is the lane the shot belongs to, which for a threepeater can differ
// from the plant's own.
void Plant::Fire(Zombie* target, int row, PlantWeapon weapon)
{
    switch (mSeedType) {
    case SEED_FUME_SHROOM:
        // Fumes hit an area directly, so no projectile is made. The starfruit also leaves early,
        // because it creates its own five.
        DoRowAreaDamage(20, 2);
        PlayObjectFoley(FOLEY_FUME);
        return;
    case SEED_GLOOM_SHROOM:
        DoRowAreaDamage(20, 2);
        return;
    case SEED_STARFRUIT:
        StarFruitFire();
        return;
    default:
        break;
    }

    const ProjectileType type = ProjectileOf(mSeedType, weapon);
    PlayObjectFoley(FOLEY_THROW_VARIED);
    if (mSeedType == SEED_SNOW_PEA || mSeedType == SEED_WINTER_MELON)
        PlayObjectFoley(FOLEY_SNOW_PEA_SPARKLES);
    if (mSeedType == SEED_PUFF_SHROOM || mSeedType == SEED_SCAREDY_SHROOM ||
        mSeedType == SEED_SEA_SHROOM)
        PlayObjectFoley(FOLEY_PUFF);

    int dx = 0;
    int dy = 0;
    // The starting point for plants without a case below; the others replace both values.
    int x = mX + 10;
    int y = mY + 5;
    switch (mSeedType) {
    case SEED_PUFF_SHROOM:
        x = mX + 40;
        y = mY + 40;
        break;
    case SEED_SEA_SHROOM:
        x = mX + 45;
        y = mY + 63;
        break;
    case SEED_CABBAGE_PULT:
        x = mX + 5;
        y = mY - 12;
        break;
    case SEED_MELON_PULT:
    case SEED_WINTER_MELON:
        x = mX + 25;
        y = mY - 46;
        break;
    case SEED_CATTAIL:
        x = mX + 20;
        y = mY - 3;
        break;
    case SEED_KERNEL_PULT:
        if (weapon == PLANT_WEAPON_SECONDARY) {
            x = mX + 12;
            y = mY - 56;
        } else {
            x = mX + 19;
            y = mY - 37;
        }
        break;
    case SEED_PEASHOOTER:
    case SEED_SNOW_PEA:
    case SEED_REPEATER:
        // Pea shooters ask for the head's current offset, so the pea leaves from where the head is
        // in its animation.
        GetPeaHeadOffset(dx, dy);
        x = mX + dx + 24;
        y = mY + dy - 33;
        break;
    case SEED_LEFT_REPEATER:
        GetPeaHeadOffset(dx, dy);
        // This plant faces left, so the horizontal offset is subtracted.
        x = mX - dx + 27;
        y = mY + dy - 33;
        break;
    case SEED_GATLING_PEA:
        GetPeaHeadOffset(dx, dy);
        x = mX + dx + 34;
        y = mY + dy - 33;
        break;
    case SEED_SPLIT_PEA:
        GetPeaHeadOffset(dx, dy);
        // The two heads share one offset; the back one fires 88 further left than the front one.
        x = mX + dx + (weapon == PLANT_WEAPON_SECONDARY ? -64 : 24);
        y = mY + dy - 33;
        break;
    case SEED_THREEPEATER:
        x = mX + 45;
        y = mY + 10;
        break;
    case SEED_SCAREDY_SHROOM:
        x = mX + 29;
        y = mY + 21;
        break;
    case SEED_CACTUS:
        if (weapon == PLANT_WEAPON_PRIMARY) {
            x = mX + 93;
            y = mY - 50;
        } else {
            x = mX + 70;
            y = mY + 23;
        }
        break;
    case SEED_COB_CANNON:
        x = mX - 8;
        if (Kova::InvertAndScale(1) == 2)
            x -= 42;
        y = mY - 150;
        break;
    default:
        break;
    }
    if (mBoard->GetFlowerPotAt(mPlantCol, mRow) != nullptr)
        y -= 5;

    if (mSeedType == SEED_SNOW_PEA && mApp->mEffectSystem != nullptr)
        mApp->AddZelParticle(float(x + 8), float(y + 13), Board::MakeRenderOrder(306000, mRow, 1),
                             PARTICLE_SNOW_PEA_PUFF);

    // One below the plant's render order, so the shot comes out from behind it.
    Projectile* shot = mBoard->AddProjectile(x, y, mRenderOrder - 1, row, type);
    if (shot == nullptr)
        return;
    // The projectile carries the flags of the weapon that fired it, so a cactus's low and high
    // shots reach different zombies.
    shot->mDamageRangeFlags = GetDamageRangeFlags(weapon);

    if (IsLobber(mSeedType)) {
        // Without a target the shot is lobbed to x = 700 at the height it started from.
        float aimX = 700.0f - float(x);
        float aimY = 0;
        if (target != nullptr) {
            // Aims at where the zombie will be 50 time units ahead, less 30. The cases below
            // shorten the throw further.
            aimX = target->ZombieTargetLeadX(50) - float(x) - 30;
            if (target->mZombiePhase == ZPHASE_DOLPHIN_RIDE ||
                (target->mZombieType == ZOMBIE_POGO && target->mHasObject))
                aimX -= 60;
            if (target->mZombiePhase == ZPHASE_SNORKEL_SWIM)
                aimX -= 40;
            // For the boss the height of column 8 in the plant's own row is used instead of the
            // top of its rectangle.
            aimY = target->mZombieType == ZOMBIE_BOSS ? float(mBoard->GridToPixelY(8, mRow) - y)
                                                      : float(target->GetZombieRect().mY - y);
        }
        // Keeps a lobbed shot moving forward even when the zombie is on top of the plant or behind
        // it.
        if (aimX < 40)
            aimX = 40;
        shot->mMotionType = MOTION_LOBBED;
        // The throw is planned over 120 steps, so a distance of 480 gives a speed of 4.
        shot->mVelX = aimX / 120.0f;
        shot->mVelY = 0;
        // Over 120 steps the lift of 7 gives -840 and the acceleration of 0.115 gives about +828.
        // They nearly cancel, which leaves the shot close to aimY. Changing any one of the three
        // numbers alone moves the landing point.
        shot->mVelZ = aimY / 120.0f - 7.0f;
        shot->mAccZ = 0.115f;
    } else if (mSeedType == SEED_THREEPEATER && row != mRow) {
        shot->mMotionType = MOTION_THREEPEATER;
        const bool above = row < mRow;
        shot->mVelY = above ? -3.0f : 3.0f;
        // The shadow is shifted against the direction of flight: a pea going up gets its shadow 80
        // lower.
        shot->mShadowY += above ? 80.0f : -80.0f;
    } else if (mSeedType == SEED_PUFF_SHROOM || mSeedType == SEED_SEA_SHROOM) {
        shot->mMotionType = MOTION_PUFF;
    } else if ((mSeedType == SEED_SPLIT_PEA && weapon == PLANT_WEAPON_SECONDARY) ||
               mSeedType == SEED_LEFT_REPEATER) {
        shot->mMotionType = MOTION_BACKWARDS;
    } else if (mSeedType == SEED_CATTAIL) {
        shot->mMotionType = MOTION_HOMING;
        shot->mVelX = 2;
        shot->mTargetZombieID = target != nullptr ? mBoard->ZombieGetID(target) : 0;
    } else if (mSeedType == SEED_COB_CANNON) {
        shot->mMotionType = MOTION_LOBBED;
        // The cob goes almost straight up at a steady speed. Its landing place travels with it in
        // the two target fields instead of following from its velocity.
        shot->mVelX = 0.001f;
        shot->mVelY = 0;
        shot->mVelZ = -8;
        shot->mAccZ = 0;
        // CobCannonFire has already taken off 47, so a click at x = 400 is stored as 353 and
        // becomes 313 here.
        shot->mCobTargetX = float(mTargetX - 40);
        shot->mCobTargetRow = mBoard->PixelToGridYKeepOnBoard(mTargetX, mTargetY);
    }
}

// One target in any of the three rows sets off every head whose row can hold zombies. A side row
// that cannot is neither searched nor shot into.
void Plant::LaunchThreepeater()
{
    const bool above = mBoard->RowCanHaveZombies(mRow - 1);
    const bool below = mBoard->RowCanHaveZombies(mRow + 1);
    const bool target = FindTargetZombie(mRow, PLANT_WEAPON_PRIMARY) != nullptr ||
                        (above && FindTargetZombie(mRow - 1, PLANT_WEAPON_PRIMARY) != nullptr) ||
                        (below && FindTargetZombie(mRow + 1, PLANT_WEAPON_PRIMARY) != nullptr);
    if (!target)
        return;
    Reanimation* heads[3] = {Reanim(mHeadReanimID), Reanim(mHeadReanimID2), Reanim(mHeadReanimID3)};
    // Lower, own and upper row, in step with the head order in ReleaseShot. Changing one order
    // without the other sends peas into the wrong rows.
    const bool shoots[3] = {below, true, above};
    const char* tracks[3] = {"anim_shooting1", "anim_shooting2", "anim_shooting3"};
    for (int i = 0; i < 3; ++i)
        if (shoots[i] && heads[i] != nullptr)
            PlayHeadShot(heads[i], tracks[i], 10, 20);
    mShootingCounter = 35;
}

// Kept apart from FindTargetAndFire because stars fly in fixed directions and need their own test.
// When the counter reaches 1, ReleaseShot falls through to Fire, which calls StarFruitFire.
void Plant::LaunchStarFruit()
{
    if (!FindStarFruitTarget())
        return;
    PlayBodyReanim(TrackId("anim_shoot"), REANIM_PLAY_ONCE_AND_HOLD, 20, 28);
    mShootingCounter = 40;
}

// Asks whether any of the five fixed star paths is likely to meet a zombie. It returns at the
// first match and does not say which zombie it was.
bool Plant::FindStarFruitTarget()
{
    if (mRecentlyEatenCountdown > 0)
        return true; // bitten: it shoots back
    const unsigned flags = GetDamageRangeFlags(PLANT_WEAPON_PRIMARY);
    const int cx = mX + 40;
    const int cy = mY + 40;
    Zombie* zombie = nullptr;
    while (mBoard->IterateZombies(zombie)) {
        if (!zombie->EffectedByDamage(flags))
            continue;
        Kova::TRect<int> r = zombie->GetZombieRect();
        // From column 5 onwards the boss counts as reachable without any path test.
        if (zombie->mZombieType == ZOMBIE_BOSS && mPlantCol >= 5)
            return true;
        const int rows = zombie->mRow - mRow;
        if (rows == 0) {
            // In the plant's own row only a zombie wholly left of its centre counts, since no star
            // flies straight right.
            if (r.mX + r.mWidth < cx)
                return true; // the star flying left
            continue;
        }
        if (zombie->mZombieType == ZOMBIE_DIGGER)
            r.mWidth += 10;
        const float rcx = float(r.mX) + float(r.mWidth) / 2;
        const float rcy = float(r.mY) + float(r.mHeight) / 2;
        const float distance = std::sqrt((rcx - float(cx)) * (rcx - float(cx)) +
                                         (rcy - float(cy)) * (rcy - float(cy)));
        // The flight time to the zombie's present centre; a distance of 333 gives 100.
        const float time = distance / kStarSpeed;
        // The left edge the zombie should have by then, so the test below checks whether the
        // plant's centre column falls within its width.
        const int predicted = int(zombie->ZombieTargetLeadX(time) - float(r.mWidth) / 2);
        if (predicted < cx && cx < predicted + r.mWidth)
            return true; // a vertical star meets it
        // Measured from the plant's centre to the predicted position, with 0 to the right and
        // positive angles downwards because y grows down the screen.
        const float angle = RadToDeg(
            std::atan2(rcy - float(cy), float(predicted) + float(r.mWidth) / 2 - float(cx)));
        if (rows == 1 || rows == -1) {
            // The slanted stars fly at 30 degrees. A zombie one row down, 173 to the right and 100
            // lower, is at about 30 degrees and matches. Rows further away use narrower limits.
            if ((angle > 20 && angle < 40) || (angle > -45 && angle < -25))
                return true;
        } else if ((angle > 25 && angle < 35) || (angle > -38 && angle < -28)) {
            return true;
        }
    }
    return false;
}

void Plant::StarFruitFire()
{
    PlayObjectFoley(FOLEY_THROW_VARIED);
    // The two parts of the slanted velocity, about 2.88 across and 1.67 down, so all five stars
    // have the same speed.
    const float c = kStarSpeed * std::cos(30.0f * kPi / 180.0f);
    const float s = kStarSpeed * std::sin(30.0f * kPi / 180.0f);
    // Left, down, up, and the two slanted to the right. FindStarFruitTarget tests for these same
    // paths, so a change here needs one there.
    const float velocities[5][2] = {
        {-kStarSpeed, 0}, {0, kStarSpeed}, {0, -kStarSpeed}, {c, s}, {c, -s}};
    for (const auto& v : velocities) {
        Projectile* star =
            mBoard->AddProjectile(mX + 25, mY + 25, mRenderOrder - 1, mRow, PROJECTILE_STAR);
        // If one star cannot be created, the remaining ones are dropped too.
        if (star == nullptr)
            return;
        star->mDamageRangeFlags = GetDamageRangeFlags(PLANT_WEAPON_PRIMARY);
        star->mMotionType = MOTION_STAR;
        star->mVelX = v[0];
        star->mVelY = v[1];
    }
}

// Moves the cactus round four states: low, rising, high and lowering. UpdateShooter lets it shoot
// only in the low and high ones.
void Plant::UpdateCactus()
{
    // The shot and the change of height use the same body animation, and the release depends on
    // mState, so neither may change before the shot is over.
    if (mShootingCounter > 0)
        return;
    Reanimation* body = Reanim(mBodyReanimID);
    auto flyingTarget = [this] {
        // Asks with the primary weapon even while low, because that is the one that would be used
        // after rising.
        Zombie* target = FindTargetZombie(mRow, PLANT_WEAPON_PRIMARY);
        return target != nullptr && target->IsFlying();
    };
    switch (mState) {
    case PLANT_STATE_CACTUS_LOW:
        if (flyingTarget()) {
            mState = PLANT_STATE_CACTUS_RISING;
            PlayBodyReanim(TrackId("anim_rise"), REANIM_PLAY_ONCE_AND_HOLD, 20,
                           DefinitionFps(body));
            PlayObjectFoley(FOLEY_PLANT_GROW);
        }
        break;
    case PLANT_STATE_CACTUS_RISING:
        if (PlayedThrough(body)) {
            mState = PLANT_STATE_CACTUS_HIGH;
            PlayBodyReanim(TrackId("anim_idlehigh"), REANIM_LOOP, 20, 0);
            if (mApp != nullptr && mApp->IsIZombieLevel())
                body->mAnimRate = 0;
            // Makes the next UpdateShooter decide at once instead of waiting out the rest of the
            // interval.
            mLaunchCounter = 1;
        }
        break;
    case PLANT_STATE_CACTUS_HIGH:
        if (!flyingTarget()) {
            mState = PLANT_STATE_CACTUS_LOWERING;
            PlayBodyReanim(TrackId("anim_lower"), REANIM_PLAY_ONCE_AND_HOLD, 20,
                           DefinitionFps(body));
        }
        break;
    case PLANT_STATE_CACTUS_LOWERING:
        if (PlayedThrough(body)) {
            mState = PLANT_STATE_CACTUS_LOW;
            PlayIdleAnim(0);
        }
        break;
    default:
        break;
    }
}

// Takes the cannon from arming through loading to ready, where it waits for the player.
// CobCannonFire moves it on to firing, and EndShootingAnimation brings it back to arming.
void Plant::UpdateCobCannon()
{
    Reanimation* body = Reanim(mBodyReanimID);
    switch (mState) {
    case PLANT_STATE_COBCANNON_ARMING:
        if (mStateCountdown < 1) {
            mState = PLANT_STATE_COBCANNON_LOADING;
            PlayBodyReanim(TrackId("anim_charge"), REANIM_PLAY_ONCE_AND_HOLD, 20, 12);
        }
        break;
    case PLANT_STATE_COBCANNON_LOADING:
        if (body != nullptr && body->ShouldTriggerTimedEvent(0.5f))
            PlayObjectFoley(FOLEY_SHOOP);
        if (PlayedThrough(body)) {
            mState = PLANT_STATE_COBCANNON_READY;
            PlayIdleAnim(12);
        }
        break;
    case PLANT_STATE_COBCANNON_READY:
        // The cob's colour pulses while it can be fired; CobCannonFire sets it back to white.
        SetCobColor(body, GetFlashingColor(mBoard->mMainCounter, 75));
        break;
    case PLANT_STATE_COBCANNON_FIRING:
        // The sound is tied to the animation's progress, while the cob itself leaves on
        // mShootingCounter.
        if (body != nullptr && body->ShouldTriggerTimedEvent(0.48f))
            PlayObjectFoley(FOLEY_COB_LAUNCH);
        break;
    default:
        break;
    }
}

void Plant::CobCannonFire(int x, int y)
{
    mState = PLANT_STATE_COBCANNON_FIRING;
    // The cob leaves when this reaches 1, so 205 counts after the order to fire. Fire reads the
    // target stored below only then.
    mShootingCounter = 206;
    PlayBodyReanim(TrackId("anim_shooting"), REANIM_PLAY_ONCE_AND_HOLD, 20, 12);
    mTargetX = int(float(x) - 47.0f);
    mTargetY = y;
    SetCobColor(Reanim(mBodyReanimID), Kova::Color::White);
}

// A click on a ready cannon does not fire it. It turns the ordinary cursor into a targeting cursor
// tied to this plant; any other cursor, or a cannon in another state, leaves everything as it is.
void Plant::MouseDown(int x, int y, int clickCount)
{
    if (clickCount < 0 || mState != PLANT_STATE_COBCANNON_READY)
        return;
    CursorObject* cursor = mBoard->mCursorObject;
    if (cursor == nullptr || cursor->mCursorType != CURSOR_TYPE_NORMAL)
        return;
    mBoard->RefreshSeedPacketFromCursor();
    cursor->mType = SEED_NONE;
    cursor->mCursorType = CURSOR_TYPE_COBCANNON_TARGET;
    cursor->mSeedBankIndex = -1;
    cursor->mCoinID = 0;
    // The cursor keeps the plant's id from the board's array, not a pointer to it.
    cursor->mCobCannonPlantID = mBoard->mPlants.DataArrayGetID(this);
    mBoard->mCobCannonCursorDelay = 30;
    mBoard->mCobCannonTouchX = x;
    mBoard->mCobCannonTouchY = y;
}
