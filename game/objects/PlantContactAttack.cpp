// The plants that attack what touches or nears them: the squash's jump, the chomper's bite and
// chew, the tangle kelp's grab, the spikes underfoot, the grave buster, and the area damage the
// spikes and fume-shrooms share.
#include "game/app/LayoutConstants.h"
#include "game/board/Board.h"
#include "game/effects/EffectSystem.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/effects/ZelRandom.h"
#include "game/objects/GridItem.h"
#include "game/objects/PlantBehaviourSupport.h"
#include "game/res/Resources.h"

using namespace plantbehaviour;

namespace {
constexpr int kSquashDamage = 1800;
constexpr int kChomperChewTime = 4000;
constexpr int kSpikeDamage = 20;
constexpr int kWreckDamage = 1800;

// Pole vaulter, dolphin rider and snorkel phases a squash or a chomper watches for.

bool SkippedBySquash(Zombie& zombie, const Plant& squash)
{
    // The near-runner test must come before the list, because the list holds the running phase
    // too. For a squash at x 200, a runner whose rectangle starts at 215 stays a target, while one
    // at 230 is skipped.
    const ZombiePhase phase = zombie.mZombiePhase;
    if (phase == ZPHASE_POLE_RUN && zombie.GetZombieRect().mX < squash.mX + 20)
        return false; // a vaulter running at it is caught before it can jump
    return phase == ZPHASE_POLE_RUN || phase == ZPHASE_POLE_JUMP ||
           phase == ZPHASE_DOLPHIN_INTO_POOL || phase == ZPHASE_DOLPHIN_RIDE ||
           phase == ZPHASE_DOLPHIN_JUMP || phase == ZPHASE_SNORKEL_INTO_POOL ||
           zombie.IsBobsledTeamWithSled();
}
} // namespace

// ---- Squash ----

Zombie* Plant::FindSquashTarget()
{
    // Picks the zombie to jump at: the one already in mTargetZombieID if it still qualifies,
    // otherwise the nearest by rectangle. UpdateSquash calls it once to start and again just
    // before take-off.
    const unsigned flags = GetDamageRangeFlags(PLANT_WEAPON_PRIMARY);
    const Kova::TRect<int> attack = GetPlantAttackRect(PLANT_WEAPON_PRIMARY);
    Zombie* best = nullptr;
    int bestDistance = 0;
    Zombie* zombie = nullptr;
    while (mBoard->IterateZombies(zombie)) {
        if (RowDistance(*zombie, *this) != 0 || !zombie->mHasHead || zombie->IsTangleKelpTarget() ||
            !zombie->EffectedByDamage(flags))
            continue;
        if (SkippedBySquash(*zombie, *this))
            continue;
        const Kova::TRect<int> rect = zombie->GetZombieRect();
        const int reach = zombie->mIsEating ? 110 : 70;
        // The overlap is negated so that a gap becomes a positive distance. An overlap of -80
        // gives 80, which is out of reach for a walking zombie (70) but within reach for an eating
        // one (110).
        const int distance = -GetRectOverlap(attack, rect);
        if (distance > reach)
            continue;
        const ZombiePhase phase = zombie->mZombiePhase;
        const bool reachesBack =
            phase == ZPHASE_POLE_WALK || phase == ZPHASE_POLE_RUN || phase == ZPHASE_DOLPHIN_WADE ||
            zombie->mZombieType == ZOMBIE_IMP || zombie->mZombieType == ZOMBIE_FOOTBALL ||
            (mApp != nullptr && mApp->IsScaryPotterLevel());
        // Zombies already past the squash are dropped unless they walk backwards. With the attack
        // rectangle at x 100, a right edge at 50 fails the usual limit of 100 but passes the
        // extended limit of 40.
        const int leftLimit = reachesBack ? attack.mX - 60 : attack.mX;
        if (!zombie->IsWalkingBackwards() && rect.mX + rect.mWidth < leftLimit)
            continue;
        // Returning the remembered target at once, even if another is nearer, keeps the squash on
        // the zombie it looked at.
        if (mBoard->ZombieGetID(zombie) == mTargetZombieID)
            return zombie;
        // The strict comparison keeps the first zombie found when two are equally near.
        if (best == nullptr || distance < bestDistance) {
            best = zombie;
            bestDistance = distance;
        }
    }
    return best;
}

void Plant::DoSquashDamage()
{
    // This hits every zombie that qualifies in the row, not just the one aimed at, and has none of
    // the phase exclusions FindSquashTarget applies.
    const unsigned flags = GetDamageRangeFlags(PLANT_WEAPON_PRIMARY);
    const Kova::TRect<int> attack = GetPlantAttackRect(PLANT_WEAPON_PRIMARY);
    int squashed = 0;
    Zombie* zombie = nullptr;
    while (mBoard->IterateZombies(zombie)) {
        if (RowDistance(*zombie, *this) != 0 || !zombie->EffectedByDamage(flags))
            continue;
        // A football zombie is still hit across a gap of up to 19 pixels; others need a real
        // overlap.
        const int least = zombie->mZombieType == ZOMBIE_FOOTBALL ? -20 : 0;
        if (GetRectOverlap(attack, zombie->GetZombieRect()) <= least)
            continue;
        zombie->TakeDamage(kSquashDamage, DAMAGE_SPLASH | DAMAGE_NO_REMAINS, false);
        ++squashed;
    }
    // The count covers the zombies hit in this one landing, since it starts at zero on each call.
    if (squashed >= 5)
        mBoard->GrantAchievement(ACHIEVEMENT_SQUASHED, true);
}

void Plant::UpdateSquash()
{
    // The states run in a fixed chain: looking (80), jumping up (45), flying (50), falling (10),
    // then landed (100) before the plant dies. Each step sets the countdown for the next; this
    // method tests mStateCountdown but does not lower it.
    const int f = StepFrames(mApp);
    switch (mState) {
    case PLANT_STATE_NONE: {
        Zombie* target = FindSquashTarget();
        if (target == nullptr)
            return;
        mTargetZombieID = mBoard->ZombieGetID(target);
        // Half the plant's width is taken off so that its middle, not its left edge, comes down on
        // the aimed point.
        mTargetX = int(target->ZombieTargetLeadX(0)) - mWidth / 2;
        mState = PLANT_STATE_SQUASH_LOOKING;
        mStateCountdown = 80;
        PlayBodyReanim(TrackId(mTargetX >= mX ? "anim_lookright" : "anim_lookleft"),
                       REANIM_PLAY_ONCE_AND_HOLD, 10, 24);
        PlayObjectFoley(FOLEY_SQUASH_HMM);
        break;
    }
    case PLANT_STATE_SQUASH_LOOKING:
        if (mStateCountdown < 1) {
            PlayBodyReanim(TrackId("anim_jumpup"), REANIM_PLAY_ONCE_AND_HOLD, 20, 24);
            mState = PLANT_STATE_SQUASH_JUMPING_UP;
            mStateCountdown = 45;
        }
        break;
    case PLANT_STATE_SQUASH_JUMPING_UP:
        if (mStateCountdown < 1) {
            // The aim is renewed at take-off with a lead of 30, as the zombie may have moved while
            // the squash looked and crouched. If no target is left, the old mTargetX stands and
            // the jump goes ahead.
            if (Zombie* target = FindSquashTarget())
                mTargetX = int(target->ZombieTargetLeadX(30)) - mWidth / 2;
            mState = PLANT_STATE_SQUASH_FLYING;
            mStateCountdown = 50;
            mRenderOrder = Board::MakeRenderOrder(305000, mRow, 0);
        }
        break;
    case PLANT_STATE_SQUASH_FLYING: {
        const int groundY =
            mBoard->GridToPixelY(mBoard->PixelToGridXKeepOnBoard(mTargetX, mY), mRow);
        // The path starts from the planted cell rather than from mX and mY, because those are
        // overwritten on every step. The curve spans countdown 50 to 20, so the squash is over its
        // target before the fall begins at 0.
        mX = ZelAnimateCurve(50, 20, mStateCountdown, mBoard->GridToPixelX(mPlantCol, mStartRow),
                             mTargetX, CURVE_DOUBLE_S);
        mY = ZelAnimateCurve(50, 20, mStateCountdown, mBoard->GridToPixelY(mPlantCol, mStartRow),
                             groundY - 112, CURVE_DOUBLE_S);
        if (mStateCountdown < 1) {
            PlayBodyReanim(TrackId("anim_jumpdown"), REANIM_PLAY_ONCE_AND_HOLD, 0, 60);
            mState = PLANT_STATE_SQUASH_FALLING;
            mStateCountdown = 10;
        }
        break;
    }
    case PLANT_STATE_SQUASH_FALLING: {
        const int targetCol = mBoard->PixelToGridXKeepOnBoard(mTargetX, mY);
        const int groundY = mBoard->GridToPixelY(targetCol, mRow);
        // The fall covers 120 pixels in 10 counts, so at count 4 the squash has dropped 72 and is
        // 40 above groundY.
        mY = ZelAnimateCurve(10, 0, mStateCountdown, groundY - 112, groundY + 8, CURVE_LINEAR);
        // The damage must land exactly once. With steps of 3, a countdown going from 5 to 2 skips
        // 4, yet only the step at 2 satisfies the test.
        if (CountdownPassed(mStateCountdown, 4, f))
            DoSquashDamage();
        if (mStateCountdown >= 1)
            break;
        // Over water the squash goes under at once and skips the landed state. Zombies have been
        // hit by then, since the damage comes at count 4.
        if (mBoard->IsPoolSquare(targetCol, mRow) && mTargetX < 810) {
            if (Reanimation* splash = AddObjectReanimation(float(mX - 11), float(mY + 20),
                                                           mRenderOrder + 1, REANIM_SPLASH, true))
                splash->mLoopType = REANIM_PLAY_ONCE;
            PlayObjectFoley(FOLEY_SPLAT);
            if (mApp != nullptr)
                mApp->PlaySample(Kova::SOUND_ZOMBIESPLASH);
            Die();
        } else {
            mState = PLANT_STATE_SQUASH_LANDED;
            mStateCountdown = 100;
            mBoard->ShakeBoard(1, 4);
            PlayObjectFoley(FOLEY_GARGANTUAR_THUMP);
            const int dustY = mBoard->StageHasRoof() ? mY + 69 : mY + 80;
            AddEffect(mApp, mX + 40, dustY, mRenderOrder + 4, PARTICLE_DUST_SQUASH);
        }
        break;
    }
    case PLANT_STATE_SQUASH_LANDED:
        if (mStateCountdown < 1)
            Die();
        break;
    default:
        break;
    }
}

// ---- Chomper ----

void Plant::UpdateChomper()
{
    switch (mState) {
    case PLANT_STATE_READY:
        // The target is not stored here; the bite looks for one again when it closes.
        if (FindTargetZombie(mRow, PLANT_WEAPON_PRIMARY) != nullptr) {
            PlayBodyReanim(TrackId("anim_bite"), REANIM_PLAY_ONCE_AND_HOLD, 20, 24);
            mState = PLANT_STATE_CHOMPER_BITING;
            mStateCountdown = 66;
        }
        break;
    case PLANT_STATE_CHOMPER_BITING: {
        // The jaws close 66 counts after the bite began, so the zombie found now may differ from
        // the one that triggered it, or there may be none.
        if (mStateCountdown >= 1)
            break;
        PlayObjectFoley(FOLEY_BIG_CHOMP);
        Zombie* target = FindTargetZombie(mRow, PLANT_WEAPON_PRIMARY);
        // These are too big to swallow: they take 40 damage, and the chomper returns to ready
        // through the missed state without chewing.
        if (target != nullptr &&
            (Board::IsGargantuar(target->mZombieType) || target->mZombieType == ZOMBIE_BOSS)) {
            PlayObjectFoley(FOLEY_SPLAT);
            target->TakeDamage(40, 0, false);
            mState = PLANT_STATE_CHOMPER_MISSED;
        } else if (target == nullptr ||
                   (!target->IsImmobilizied() &&
                    (target->IsBouncingPogo() || target->mZombiePhase == ZPHASE_POLE_RUN ||
                     target->mZombiePhase == ZPHASE_POLE_JUMP))) {
            mState = PLANT_STATE_CHOMPER_MISSED;
        } else {
            // The zombie is removed outright, whatever its health, and the board's record of a
            // level without mower or chomper kills ends here.
            target->DieWithLoot();
            mBoard->mNoMowerOrChomperKills = false;
            mState = PLANT_STATE_CHOMPER_GOT_ONE;
        }
        break;
    }
    case PLANT_STATE_CHOMPER_GOT_ONE:
        if (BodyLoopDone(*this)) {
            PlayBodyReanim(TrackId("anim_chew"), REANIM_LOOP, 0, 15);
            // On I, Zombie levels the chewing pose is frozen by stopping the animation; the state
            // and its countdown are set as usual.
            if (IsIZombie(mApp)) {
                if (Reanimation* body = Body(*this))
                    body->mAnimRate = 0;
            }
            mState = PLANT_STATE_CHOMPER_CHEWING;
            mStateCountdown = kChomperChewTime;
        }
        break;
    case PLANT_STATE_CHOMPER_CHEWING:
        if (mStateCountdown < 1) {
            PlayBodyReanim(TrackId("anim_swallow"), REANIM_PLAY_ONCE_AND_HOLD, 20, 12);
            mState = PLANT_STATE_CHOMPER_SWALLOWING;
        }
        break;
    case PLANT_STATE_CHOMPER_SWALLOWING:
    case PLANT_STATE_CHOMPER_MISSED:
        if (BodyLoopDone(*this)) {
            // BodyLoopDone is true only when a body exists, so the pointer needs no test of its
            // own.
            Reanimation* body = Body(*this);
            PlayIdleAnim(body->mDefinition->mFPS);
            mState = PLANT_STATE_READY;
        }
        break;
    default:
        break;
    }
}

// ---- Tangle kelp ----

void Plant::UpdateTanglekelp()
{
    // At the adaptive rate the countdown starts at 99 and the events move to 51 and 21. All are
    // multiples of 3, so steps of 3 land on them exactly.
    const int a = UsesAdaptiveRate(mApp) ? 1 : 0;
    const int f = StepFrames(mApp);
    if (mState != PLANT_STATE_TANGLEKELP_GRABBING) {
        Zombie* target = FindTargetZombie(mRow, PLANT_WEAPON_PRIMARY);
        if (target == nullptr)
            return;
        PlayObjectFoley(FOLEY_FLOOP);
        mState = PLANT_STATE_TANGLEKELP_GRABBING;
        mStateCountdown = 100 - a;
        target->PoolSplash(false);
        int dx = -13;
        int dy = 15;
        if (target->mZombieType == ZOMBIE_SNORKEL) {
            dx = -43;
            dy = 55;
        } else if (target->mZombiePhase == ZPHASE_DOLPHIN_RIDE) {
            dx = -20;
            dy = 37;
        }
        if (Reanimation* grab = target->AddAttachedReanim(dx, dy, REANIM_TANGLEKELP)) {
            grab->SetFramesForLayer(TrackId("anim_grab"));
            grab->mAnimRate = 24;
            grab->mLoopType = REANIM_PLAY_ONCE_AND_HOLD;
        }
        // Only the id is kept, and the zombie is looked up again on each later step because it may
        // be gone before the kelp finishes.
        mTargetZombieID = mBoard->ZombieGetID(target);
        return;
    }

    Zombie* held = mBoard->ZombieTryToGet(mTargetZombieID);
    // Halfway through the grab the zombie is pulled down. If it no longer exists, the kelp still
    // plays out its splash and dies.
    if (CountdownPassed(mStateCountdown, 50 + a, f) && held != nullptr) {
        held->DragUnder();
        held->PoolSplash(false);
    }
    if (CountdownPassed(mStateCountdown, 20 + a, f)) {
        const int order = Board::MakeRenderOrder(307000, mRow, 0);
        if (Reanimation* splash =
                AddObjectReanimation(float(mX - 23), float(mY + 7), order, REANIM_SPLASH, true)) {
            splash->mLoopType = REANIM_PLAY_ONCE;
            splash->OverrideScale(1.3f, 1.3f);
        }
        AddEffect(mApp, mX + 31, mY + 64, order, PARTICLE_PLANTING_POOL);
        PlayObjectFoley(FOLEY_ZOMBIE_ENTERING_WATER);
    }
    if (mStateCountdown < 1) {
        Die();
        if (held != nullptr)
            held->DieWithLoot();
    }
}

// ---- Spikeweed and spikerock ----

void Plant::SpikeweedAttack()
{
    // An attack under way is not restarted, so a second call neither replays the animation nor
    // resets the countdown.
    if (mState == PLANT_STATE_SPIKEWEED_ATTACKING)
        return;
    PlayBodyReanim(TrackId("anim_attack"), REANIM_PLAY_ONCE_AND_HOLD, 20, 18);
    if (mApp != nullptr)
        mApp->PlaySample(Kova::SOUND_THROW);
    mState = PLANT_STATE_SPIKEWEED_ATTACKING;
    mStateCountdown = UsesAdaptiveRate(mApp) ? 99 : 100;
}

void Plant::UpdateSpikeweed()
{
    if (mState != PLANT_STATE_SPIKEWEED_ATTACKING) {
        if (FindTargetZombie(mRow, PLANT_WEAPON_PRIMARY) != nullptr)
            SpikeweedAttack();
        return;
    }
    // The state clears on its own step, so the next attack can start on the following step at the
    // earliest.
    if (mStateCountdown < 1) {
        mState = PLANT_STATE_NONE;
        return;
    }
    const int f = StepFrames(mApp);
    // Spikerock strikes twice per attack and spikeweed once. Counting down from 99 by 3, the 70
    // mark fires at 69 and the 32 mark at 30, once each.
    const bool strike = mSeedType == SEED_SPIKEROCK ? CountdownPassed(mStateCountdown, 70, f) ||
                                                          CountdownPassed(mStateCountdown, 32, f)
                                                    : CountdownPassed(mStateCountdown, 75, f);
    if (strike)
        DoRowAreaDamage(kSpikeDamage, DAMAGE_SKIP_SHIELD | DAMAGE_SPIKES);
    // Returning to the idle animation does not end the attack; mState holds until the countdown
    // runs out, which spaces the strikes.
    if (BodyLoopDone(*this))
        PlayIdleAnim(RandRangeFloat(12, 15));
}

void Plant::DoRowAreaDamage(int damage, unsigned int damageFlags)
{
    const unsigned flags = GetDamageRangeFlags(PLANT_WEAPON_PRIMARY);
    const Kova::TRect<int> attack = GetPlantAttackRect(PLANT_WEAPON_PRIMARY);
    // A gloom-shroom in row 2 reaches rows 1 to 3, while other plants hit only their own row. The
    // boss counts as distance 0 and so passes from any row.
    const int rowReach = mSeedType == SEED_GLOOM_SHROOM ? 1 : 0;
    const bool highGround = IsOnHighGround();
    Zombie* zombie = nullptr;
    while (mBoard->IterateZombies(zombie)) {
        const int rows = RowDistance(*zombie, *this);
        if (rows < -rowReach || rows > rowReach || zombie->mOnHighGround != highGround ||
            !zombie->EffectedByDamage(flags) ||
            GetRectOverlap(attack, zombie->GetZombieRect()) <= 0)
            continue;
        // The machine takes 1800 instead of the passed damage, but only when the caller sets
        // DAMAGE_SPIKES.
        const bool wreck =
            (damageFlags & DAMAGE_SPIKES) != 0 &&
            (zombie->mZombieType == ZOMBIE_FROSTCART || zombie->mZombieType == ZOMBIE_CATAPULT);
        zombie->TakeDamage(wreck ? kWreckDamage : damage, damageFlags, false);
        PlayObjectFoley(FOLEY_SPLAT);
        if (!wreck)
            continue;
        // A machine driven over spikes is wrecked, and the spikes with it.
        if (mSeedType == SEED_SPIKEROCK) {
            // A spikerock pays 50 health for each machine and the loop goes on to the remaining
            // zombies.
            SpikeRockTakeDamage();
        } else {
            // A spikeweed is used up by the first machine, so zombies later in the walk are not
            // hit by this strike.
            Die();
            return;
        }
    }
}

void Plant::SpikeRockTakeDamage()
{
    // During a strike this call does nothing, as the plant is already attacking; at other times it
    // starts an attack.
    SpikeweedAttack();
    mPlantHealth -= 50;
    if (Reanimation* body = Body(*this)) {
        // The spikes change as health crosses the limits: a drop from 350 to 300 affects the
        // first, and one from 200 to 150 the second as well.
        if (mPlantHealth < 301)
            body->AssignRenderGroupToTrack(TrackId("bigspike3"), -1);
        if (mPlantHealth < 151)
            body->AssignRenderGroupToTrack(TrackId("bigspike2"), -1);
    }
    if (mPlantHealth < 1) {
        PlayObjectFoley(FOLEY_SQUISH);
        Die();
    }
}

// ---- Grave buster ----

void Plant::UpdateGraveBuster()
{
    if (mState == PLANT_STATE_GRAVEBUSTER_LANDING) {
        // Eating starts only once the landing animation has played through, however long that
        // takes.
        if (!BodyLoopDone(*this))
            return;
        PlayBodyReanim(TrackId("anim_idle"), REANIM_LOOP, 10, 12);
        mStateCountdown = 400;
        mState = PLANT_STATE_GRAVEBUSTER_EATING;
        AddAttachedParticle(mX + 40, mY + 40, mRenderOrder + 4, PARTICLE_GRAVE_BUSTER);
    } else if (mState == PLANT_STATE_GRAVEBUSTER_EATING) {
        if (mStateCountdown >= 1)
            return;
        // The grave may have gone during the 400 counts. It is then not counted as cleared, but
        // the effect, the plant's death and the loot still follow.
        if (GridItem* grave = mBoard->GetGraveStoneAt(mPlantCol, mRow)) {
            grave->GridItemDie();
            mBoard->mGravesCleared += 1;
        }
        AddEffect(mApp, mX + 40, mY + 40, mRenderOrder + 4, PARTICLE_GRAVE_BUSTER_DIE);
        Die();
        mBoard->DropLootPiece(mX + 40, mY, 12);
    }
}
