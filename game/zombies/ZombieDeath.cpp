// A zombie leaving the board: its death animation and fade, burning (a charred animation or
// burnt in place), being run over by a mower, the daisies of the daisy mode, removal with or
// without loot, and reaching the house.
#include "framework/util/MTRand.h"
#include "game/app/Achievements.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/Attachment.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/effects/ZelRandom.h"
#include "game/objects/ObjectEffects.h"
#include "game/res/Resources.h"
#include "game/zombies/DamageFlags.h"
#include "game/zombies/Zombie.h"

namespace {

// Takes a zombie off the board by animation, fire, mower or direct removal. PlayDeathAnim,
// ApplyBurn and MowDown each choose between removing the zombie at once and putting it in a phase,
// and UpdateDeath, UpdateBurn and UpdateMowered finish that phase later. The removals here meet in
// DieNoLoot, which frees the animations and sets mDead, with DieWithLoot adding the loot. The
// zombie object itself is not deleted here, so its fields can still be read after removal.
constexpr unsigned kBurnHitFlags = DAMAGE_SPLASH | DAMAGE_NO_REMAINS;

// These types share the fall times in GroundHitTime; a type that falls differently needs its own
// case there.
bool IsPlainBodied(ZombieType type)
{
    switch (type) {
    case ZOMBIE_NORMAL:
    case ZOMBIE_FLAG:
    case ZOMBIE_CONEHEAD:
    case ZOMBIE_BUCKETHEAD:
    case ZOMBIE_SCREEN_DOOR:
    case ZOMBIE_DUCKY_TUBE:
    case ZOMBIE_PEASHOOTER_HEAD:
    case ZOMBIE_WALLNUT_HEAD:
    case ZOMBIE_JALAPENO_HEAD:
    case ZOMBIE_GATLING_HEAD:
    case ZOMBIE_SQUASH_HEAD:
    case ZOMBIE_TALLNUT_HEAD:
        return true;
    default:
        return false;
    }
}

// Relies on the plant-head types standing next to each other in the enumeration, from the
// peashooter to the tall-nut.
bool IsPlantHead(ZombieType type)
{
    return type >= ZOMBIE_PEASHOOTER_HEAD && type <= ZOMBIE_TALLNUT_HEAD;
}

// Takes the ID by reference and sets it to 0, so the zombie keeps no ID of an animation that was
// removed.
void RemoveReanim(ReanimationID& id)
{
    RemoveObjectReanimation(id);
    id = 0;
}

} // namespace

// The fraction of the death animation at which the body hits the ground, or -1 for none.
static float GroundHitTime(const Zombie& zombie, Reanimation* body)
{
    if (zombie.mInPool)
        return -1;
    const ZombieType type = zombie.mZombieType;
    if (IsPlainBodied(type)) {
        // The time depends on the animation PlayDeathAnim picked, so the running one is asked for;
        // 0.77 is for the remaining one.
        if (body->IsAnimPlaying(TrackId("anim_superlongdeath")))
            return 0.788f;
        if (body->IsAnimPlaying(TrackId("anim_death2")))
            return 0.71f;
        return 0.77f;
    }
    switch (type) {
    case ZOMBIE_POLE_VAULTING:
    case ZOMBIE_BALLOON:
    case ZOMBIE_YETI:
        return 0.68f;
    case ZOMBIE_NEWSPAPER:
        return 0.63f;
    case ZOMBIE_FOOTBALL:
        return 0.52f;
    case ZOMBIE_DANCING:
    case ZOMBIE_BACKUP_DANCER:
        return 0.76f;
    case ZOMBIE_BOBSLED_TEAM:
        return 0.81f;
    case ZOMBIE_JACK_IN_THE_BOX:
        return 0.64f;
    case ZOMBIE_DIGGER:
        return 0.85f;
    case ZOMBIE_POGO:
        return 0.84f;
    case ZOMBIE_LADDER:
        return 0.62f;
    case ZOMBIE_GARGANTUAR:
    case ZOMBIE_REDEYED_GARGANTUAR:
        return 0.86f;
    default:
        // UpdateDeath takes a negative time as no fall at all: no thump and no daisies.
        return -1;
    }
}

// Starts the dying phase, or removes the zombie at once where no death animation fits. It drops no
// loot itself; that is left to the caller, as TakeBodyDamage does.
void Zombie::PlayDeathAnim(unsigned damageFlags)
{
    if (IsDeadOrDying())
        return;
    Reanimation* body = BodyReanim();
    // No body, no death track, or a dolphin rider or snorkel zombie in a phase the animation does
    // not suit: the zombie simply disappears.
    if (body == nullptr || !body->TrackExists(TrackId("anim_death")) ||
        (mZombieType == ZOMBIE_DOLPHIN_RIDER && mZombiePhase != ZPHASE_DOLPHIN_WADE) ||
        mZombiePhase == ZPHASE_SNORKEL_WALK || mZombiePhase == ZPHASE_SNORKEL_INTO_POOL) {
        DieNoLoot();
        return;
    }
    // The ice has to go first, with its burst, so that the death does not play on a zombie still
    // counted as frozen.
    if (mIceTrapCounter > 0) {
        AddAttachedParticle(75, 106, PARTICLE_ICE_TRAP_RELEASE);
        mIceTrapCounter = 0;
    }
    mButteredCounter = 0;
    ShowYuckyFace(false);
    mYuckyFace = false;
    mYuckyFaceCounter = 0;
    const bool giant = Board::IsGargantuar(mZombieType);
    // Giants and the boss play their death even when no remains are asked for.
    if ((damageFlags & DAMAGE_NO_REMAINS) && mZombieType != ZOMBIE_BOSS && !giant) {
        DieNoLoot();
        return;
    }
    if (mZombieType == ZOMBIE_POGO)
        mAltitude = 0;
    AttachmentReanimTypeDie(mAttachmentID, REANIM_ZOMBIE_SURPRISE);
    StopEating();
    DropShield(DAMAGE_SKIP_SHIELD);
    if (mZombieType == ZOMBIE_SQUASH_HEAD && !mHasHead)
        RemoveReanim(mSpecialHeadReanimID);
    // From here on UpdateDeath carries the zombie to its end.
    mZombiePhase = ZPHASE_DYING;
    mVelX = 0;
    // This height has a death animation of its own, and the choice of rate and track below is
    // skipped.
    if (mZombieHeight == ZHEIGHT_FISHGRAVE) {
        PlayZombieReanim(TrackId("anim_aquarium_death"), REANIM_PLAY_ONCE_AND_HOLD, 20, 14);
        return;
    }
    // A climber has nothing to hold on to any more; UpdateDeath lets it fall while it dies.
    if (mZombieHeight == ZHEIGHT_CLIMBING)
        mZombieHeight = ZHEIGHT_FALLING;

    float rate;
    switch (mZombieType) {
    case ZOMBIE_FOOTBALL:
        rate = 24;
        break;
    case ZOMBIE_GARGANTUAR:
    case ZOMBIE_REDEYED_GARGANTUAR:
        rate = 14;
        PlayObjectFoley(FOLEY_GARGANTUDEATH);
        break;
    case ZOMBIE_SNORKEL:
    case ZOMBIE_YETI:
        rate = 14;
        break;
    case ZOMBIE_DIGGER:
        rate = 18;
        break;
    case ZOMBIE_BOSS:
        rate = 18;
        BossDie();
        // The boss's driver is a separate animation and has to be told to die as well.
        if (Reanimation* driver = ObjectReanimationTryToGet(mSpecialHeadReanimID))
            driver->PlayReanim(TrackId("anim_death"), REANIM_PLAY_ONCE_AND_HOLD, 20, 18);
        break;
    default:
        // The spread keeps zombies killed together from falling in step.
        rate = RandRangeFloat(24, 30);
        break;
    }

    const char* track = "anim_death";
    // Gives 0 to 99. A roll of 99 may take the very long death; if its conditions fail, it still
    // counts as above 50 and can take the second death. From 0 to 50 the plain one plays, and in
    // the pool the water death goes before all of them.
    const int r = Kova::Rand(100);
    if (mInPool && body->TrackExists(TrackId("anim_waterdeath"))) {
        track = "anim_waterdeath";
        ReanimIgnoreClipRect(TrackId("Zombie_duckytube"), false);
    } else if (r == 99 && body->TrackExists(TrackId("anim_superlongdeath")) &&
               (mApp->HasFinishedAdventure() || mBoard->mLevel >= 6) && mChilledCounter <= 0 &&
               mBoard->CountZombiesOnScreen() <= 5) {
        track = "anim_superlongdeath";
        // Replaces the rate chosen above, as the long animation runs at its own speed.
        rate = 14;
    } else if (r > 50 && body->TrackExists(TrackId("anim_death2"))) {
        track = "anim_death2";
    }
    PlayZombieReanim(TrackId(track), REANIM_PLAY_ONCE_AND_HOLD, 20, rate);
    ReanimShowPrefix("anim_tongue", -1);
}

// Advances a dying zombie by one update: falling, the sounds and shakes tied to points in the
// animation, the wreck countdown, and the start of the fade.
void Zombie::UpdateDeath()
{
    Reanimation* body = BodyReanim();
    if (body == nullptr) {
        DieNoLoot();
        return;
    }
    if (mZombieHeight == ZHEIGHT_FALLING)
        UpdateZombieFalling();
    const bool giant = Board::IsGargantuar(mZombieType);
    if (giant) {
        // Giants shake the board twice near the end of the fall, at 0.89 and 0.98 of the
        // animation.
        if (body->ShouldTriggerTimedEvent(0.89f))
            mBoard->ShakeBoard(0, 3);
        if (body->ShouldTriggerTimedEvent(0.98f))
            mBoard->ShakeBoard(0, 1);
    }
    const float groundHit = GroundHitTime(*this, body);
    // The sign test has to come first, because -1 is a marker and not a time in the animation.
    if (groundHit >= 0 && body->ShouldTriggerTimedEvent(groundHit)) {
        PlayObjectFoley(FOLEY_ZOMBIE_FALLING);
        if (giant) {
            PlayObjectFoley(FOLEY_GARGANTUAR_THUMP);
            mApp->Vibrate();
        }
        if (mBoard->mDaisyMode)
            DoDaisies();
    }
    if (mZombieType == ZOMBIE_BOSS)
        UpdateBossDeath();
    const bool wreck = mZombieType == ZOMBIE_FROSTCART || mZombieType == ZOMBIE_CATAPULT;
    // A wrecked cart waits out its counter, then explodes and is removed. The return keeps the
    // ordinary fade from starting meanwhile.
    if (wreck && mPhaseCounter > 0) {
        mPhaseCounter -= mApp->GetAdaptiveFrames(1);
        if (mPhaseCounter < 1) {
            ParticleEffect effect = PARTICLE_CATAPULT_EXPLOSION;
            // The frostcart's explosion depends on which animation track is showing; the catapult
            // has a single one.
            if (mZombieType == ZOMBIE_FROSTCART)
                effect = body->IsTrackShowing(TrackId("anim_wheelie2"))
                             ? PARTICLE_FROSTCART_EXPLOSION2
                             : PARTICLE_FROSTCART_EXPLOSION;
            mApp->AddZelParticle(mPosX + 80, mPosY + 60, mRenderOrder + 1, effect);
            DieWithLoot();
            PlayObjectFoley(FOLEY_EXPLOSION);
        }
        return;
    }
    // A fade of -1 means none has begun, so the length is set once, after the animation has played
    // through. In the pool it is 10 instead of 100, and the boss is left out.
    if (body->mLoopCount > 0 && mZombieFade == -1 && mZombieType != ZOMBIE_BOSS)
        mZombieFade = mInPool ? 10 : 100;
}

// Burns the zombie in one of four ways: a heavy hit for the strongest, plain removal, burnt in
// place, or replaced by a charred animation.
void Zombie::ApplyBurn()
{
    if (mDead || mZombiePhase == ZPHASE_BURNT)
        return;
    // Such a zombie takes a hit of 1800 and may live on: 3000 health becomes 1200, while exactly
    // 1800 dies. The splash flag carries the hit past a shield undiminished.
    if (mBodyHealth >= 1800 || mZombieType == ZOMBIE_BOSS) {
        TakeDamage(1800, kBurnHitFlags, true);
        return;
    }
    // A bobsled team burns as one, whichever way this member went.
    struct BurnTeam {
        // The destructor runs on whichever return below is taken, after this member has been dealt
        // with. The heavy hit above returns before this object exists, so it does not burn the
        // team.
        Zombie* member;
        ~BurnTeam()
        {
            if (member != nullptr)
                member->BobsledBurn();
        }
    } team{mZombieType == ZOMBIE_BOBSLED_TEAM ? this : nullptr};
    // AddCharredReanim reads this scale, so it must be set before the charred animation is made.
    if (mZombieType == ZOMBIE_DANCING || mZombieType == ZOMBIE_BACKUP_DANCER)
        mScaleZombie = 1.1f;
    if (mZombieType == ZOMBIE_SQUASH_HEAD && !mHasHead)
        RemoveReanim(mSpecialHeadReanimID);
    RemoveIceTrap();
    mButteredCounter = 0;
    RemoveButter();
    AttachmentDetachCrossFadeParticleType(mAttachmentID, PARTICLE_FROSTCART_SMOKE, nullptr);
    BungeeDropPlant();

    // In these phases the zombie is jumping, rising, digging or already on its way out, and is
    // removed without a charred body.
    switch (mZombiePhase) {
    case ZPHASE_DYING:
    case ZPHASE_MOWED:
    case ZPHASE_POLE_JUMP:
    case ZPHASE_RISE:
    case ZPHASE_DIGGER_DIG:
    case ZPHASE_DIGGER_DRILL:
    case ZPHASE_DIGGER_AXE_LOST:
    case ZPHASE_DIGGER_LANDING:
    case ZPHASE_BACKUP_RISE:
    case ZPHASE_DOLPHIN_INTO_POOL:
    case ZPHASE_DOLPHIN_RIDE:
    case ZPHASE_DOLPHIN_JUMP:
    case ZPHASE_SNORKEL_INTO_POOL:
    case ZPHASE_IMP_THROWN:
        DieWithLoot();
        return;
    default:
        break;
    }
    if (mInPool) {
        DieWithLoot();
        return;
    }
    // These stay where they are as a burnt shape with their animation stopped, until UpdateBurn
    // has counted the 300 down.
    if (mZombieType == ZOMBIE_BUNGEE || mZombieType == ZOMBIE_YETI || IsPlantHead(mZombieType) ||
        IsBobsledTeamWithSled() || IsFlying() || !mHasHead) {
        SetAnimRate(0);
        // A plant head is an animation of its own and would go on moving on the stopped body.
        if (Reanimation* head = ObjectReanimationTryToGet(mSpecialHeadReanimID))
            head->mAnimRate = 0;
        mZombiePhase = ZPHASE_BURNT;
        mPhaseCounter = 300;
        mJustGotShotCounter = 0;
        DropLoot();
        if (mZombieType == ZOMBIE_BALLOON) {
            Reanimation* body = BodyReanim();
            ReanimatorTrackInstance* hat =
                body != nullptr ? body->GetTrackInstanceByName(TrackId("hat")) : nullptr;
            // The balloon hangs on the hat track as an attached animation, which stopping the body
            // does not stop. Either lookup may find nothing.
            if (Reanimation* balloon =
                    hat != nullptr ? FindReanimAttachment(hat->mAttachmentID) : nullptr)
                balloon->mAnimRate = 0;
        }
        return;
    }
    // Made first, from the position, phase and scale of the zombie that it replaces.
    AddCharredReanim();
    DieWithLoot();
}

// The charred stand-in that plays on after a burnt zombie is removed.
void Zombie::AddCharredReanim()
{
    // Starting place for an ordinary zombie; the cases below shift it to fit the types with other
    // shapes.
    float x = mPosX + 22;
    float y = mPosY - 10;
    ReanimationType type = REANIM_ZOMBIE_CHARRED;
    const bool backwards = IsWalkingBackwards();
    switch (mZombieType) {
    case ZOMBIE_BALLOON:
        y += 31;
        break;
    case ZOMBIE_IMP:
        x -= 6;
        type = REANIM_ZOMBIE_CHARRED_IMP;
        break;
    case ZOMBIE_DIGGER:
        type = REANIM_ZOMBIE_CHARRED_DIGGER;
        if (backwards)
            x += 14;
        break;
    case ZOMBIE_FROSTCART:
        x += 61;
        y -= 16;
        type = REANIM_ZOMBIE_CHARRED_FROSTCART;
        break;
    case ZOMBIE_CATAPULT:
        x -= 36;
        y -= 20;
        type = REANIM_ZOMBIE_CHARRED_CATAPULT;
        break;
    case ZOMBIE_GARGANTUAR:
    case ZOMBIE_REDEYED_GARGANTUAR:
        x -= 15;
        y -= 10;
        type = REANIM_ZOMBIE_CHARRED_GARGANTUAR;
        break;
    default:
        break;
    }
    Reanimation* charred = mApp->AddReanimation(x, y, mRenderOrder, type, true);
    if (charred == nullptr)
        return;
    // A small spread of speed, so that zombies burnt together do not crumble in step.
    charred->mAnimRate *= RandRangeFloat(0.9f, 1.1f);
    // A digger in its walking phase crumbles without the axe; in other phases the axe is shown.
    if (mZombieType == ZOMBIE_DIGGER)
        charred->SetFramesForLayer(
            TrackId(mZombiePhase == ZPHASE_DIGGER_WALK ? "anim_crumble_noaxe" : "anim_crumble"));
    // The charred giant has an imp drawn in; its pictures are blanked when this giant no longer
    // has its object.
    if (Board::IsGargantuar(mZombieType) && !mHasObject) {
        charred->SetImageOverride(TrackId("impblink"), Kova::IMAGE_BLANK);
        charred->SetImageOverride(TrackId("imphead"), Kova::IMAGE_BLANK);
    }
    const float s = mScaleZombie;
    if (s != 1) {
        charred->OverrideScale(s, s);
        // These shifts keep the point (20, 120) in place while scaling. At 1.1 they are -2 and
        // -12: 20 * 1.1 - 2 is 20 again, and 120 * 1.1 - 12 is 120.
        charred->mOverlayMatrix.m02 += Kova::Scale(20 - 20 * s);
        charred->mOverlayMatrix.m12 += Kova::Scale(120 - 120 * s);
    }
    if (backwards) {
        // The negative width mirrors the animation, and the shift brings it back over the zombie.
        // At scale 1, a point at 10 lands at 60 - 10 = 50.
        charred->OverrideScale(-s, s);
        charred->mOverlayMatrix.m02 += Kova::Scale(60 * s);
    }
}

// Counts a burnt zombie down to its removal. From 300 that takes 300 updates at one count each, or
// 100 at three.
void Zombie::UpdateBurn()
{
    mPhaseCounter -= mApp->GetAdaptiveFrames(1);
    if (mPhaseCounter <= 0)
        DieWithLoot();
}

// Handles a mower passing over the zombie: carts explode, some zombies vanish in a puff, and the
// rest are flattened by an animation that UpdateMowered waits for. A second call on a mowed zombie
// does nothing.
void Zombie::MowDown()
{
    if (mDead || mZombiePhase == ZPHASE_MOWED || mZombieType == ZOMBIE_BOSS)
        return;
    if (mZombieType == ZOMBIE_CATAPULT || mZombieType == ZOMBIE_FROSTCART) {
        const ParticleEffect effect = mZombieType == ZOMBIE_CATAPULT ? PARTICLE_CATAPULT_EXPLOSION
                                                                     : PARTICLE_FROSTCART_EXPLOSION;
        mApp->AddZelParticle(mPosX + 80, mPosY + 60, mRenderOrder + 1, effect);
        PlayObjectFoley(FOLEY_EXPLOSION);
        DieWithLoot();
    } else if (VanishesUnderMower()) {
        if (Reanimation* puff =
                mApp->AddReanimation(mPosX - 73, mPosY - 56, mRenderOrder + 2, REANIM_PUFF, true))
            puff->SetFramesForLayer(TrackId("anim_puff"));
        mApp->AddZelParticle(mPosX + 110, mPosY, mRenderOrder + 1, PARTICLE_MOWER_CLOUD);
        // In pool rows no loose parts are dropped before the zombie goes.
        if (mBoard->mPlantRow[mRow] != PLANTROW_POOL) {
            DropHead(0);
            DropArm(0);
            DropHelm(0);
            DropShield(0);
        }
        DieWithLoot();
    } else {
        // Everything loose comes off first, so that the flattening shows the bare zombie.
        RemoveIceTrap();
        mButteredCounter = 0;
        RemoveButter();
        DropShield(0);
        DropHelm(0);
        if (mZombieType == ZOMBIE_FLAG)
            DropFlag();
        if (mZombieType == ZOMBIE_POLE_VAULTING)
            DropPole();
        if (mZombieType == ZOMBIE_NEWSPAPER || mZombieType == ZOMBIE_BALLOON)
            DropHead(0);
        if (mZombieType == ZOMBIE_POGO) {
            DropHead(0);
            mAltitude = 0;
        }
        // If no animation can be made, the zombie still enters the mowed phase, and UpdateMowered
        // finishes it on its next call.
        if (Reanimation* mowed =
                mApp->AddReanimation(0, 0, mRenderOrder, REANIM_DOZIMOWEREDZOMBIE, true)) {
            mowed->mLoopType = REANIM_PLAY_ONCE_AND_HOLD;
            mowed->mAnimRate = 8;
            mMoweredReanimID = ObjectReanimationGetID(mowed);
        }
        mZombiePhase = ZPHASE_MOWED;
        DropLoot();
    }
    // Reached after each of the three ways above, but not after the early return. It needs both
    // the last wave and a screen without enemies.
    if (!mBoard->AreEnemyZombiesOnScreen() && mBoard->mCurrentWave == mBoard->mNumWaves)
        mBoard->GrantAchievement(ACHIEVEMENT_BORN_SURVIVOR, true);
}

// Zombies a mower cannot run over whole: they go in a puff.
bool Zombie::VanishesUnderMower() const
{
    // The phase is asked first, so a type that is normally flattened still vanishes while jumping,
    // rising, dying or burnt.
    switch (mZombiePhase) {
    case ZPHASE_DYING:
    case ZPHASE_BURNT:
    case ZPHASE_POLE_JUMP:
    case ZPHASE_RISE:
    case ZPHASE_BACKUP_RISE:
    case ZPHASE_SNORKEL_INTO_POOL:
        return true;
    default:
        break;
    }
    switch (mZombieType) {
    case ZOMBIE_GARGANTUAR:
    case ZOMBIE_REDEYED_GARGANTUAR:
    case ZOMBIE_BUNGEE:
    case ZOMBIE_DIGGER:
    case ZOMBIE_IMP:
    case ZOMBIE_YETI:
    case ZOMBIE_DOLPHIN_RIDER:
        return true;
    default:
        break;
    }
    return IsBobsledTeamWithSled() || IsFlying() || mInPool;
}

void Zombie::UpdateMowered()
{
    Reanimation* mowed = ObjectReanimationTryToGet(mMoweredReanimID);
    // Waits until the flattening has played once; a missing animation counts as finished.
    if (mowed != nullptr && mowed->mLoopCount <= 0)
        return;
    // Head and arm have to come off before the removal, which takes the body's animation away.
    DropHead(0);
    DropArm(0);
    DieWithLoot();
}

// The common end of the removals here. Stops the sound, releases attachments and animations, marks
// the zombie dead and then lets its family clean up.
void Zombie::DieNoLoot()
{
    StopZombieSound();
    AttachmentDie(mAttachmentID);
    RemoveReanim(mBodyReanimID);
    RemoveReanim(mMoweredReanimID);
    RemoveReanim(mSpecialHeadReanimID);
    // Set before the award and the family's own steps, so that they already find this zombie dead.
    mDead = true;
    TrySpawnLevelAward();
    if (mZombieType == ZOMBIE_BOBSLED_TEAM)
        BobsledDie();
    else if (mZombieType == ZOMBIE_BUNGEE)
        BungeeDie();
    else if (mZombieType == ZOMBIE_BOSS)
        BossDie();
}

// Here the loot drops from a zombie that is already marked dead.
void Zombie::DieWithLoot()
{
    DieNoLoot();
    DropLoot();
}

// Plants daisies where a zombie falls, if it lies on open ground: not in a pool row, not on a
// roof, and not for carts, bobsled teams or zombies walking backwards.
void Zombie::DoDaisies()
{
    if (IsWalkingBackwards() || mBoard->mPlantRow[mRow] == PLANTROW_POOL ||
        mZombieType == ZOMBIE_BOBSLED_TEAM || mZombieType == ZOMBIE_FROSTCART ||
        mZombieType == ZOMBIE_CATAPULT || mBoard->StageHasRoof())
        return;
    // Offset from the zombie to where its body lies. The cases add up: a balloon zombie gets 130
    // and 130, and on a stage with gravestones 130 and 145.
    int dx = 20;
    int dy = 100;
    if (mZombieType == ZOMBIE_FOOTBALL || mZombieType == ZOMBIE_DANCING ||
        mZombieType == ZOMBIE_BACKUP_DANCER)
        dx = 180;
    if (mZombieType == ZOMBIE_POGO)
        dy = 120;
    if (mZombieType == ZOMBIE_BALLOON) {
        dx += 110;
        dy += 30;
    }
    if (mBoard->StageHasGraveStones())
        dy += 15;
    mApp->AddZelParticle(float(mX + dx), float(mY + dy), Board::MakeRenderOrder(301000, mRow, 5),
                         PARTICLE_DAISY);
}

// Hands the zombie that got in to the board, which decides the loss; the zombie itself is not
// changed here.
void Zombie::ReachHouse() { mBoard->ZombiesWon(this); }
