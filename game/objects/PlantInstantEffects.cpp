// The plants that act once: the explosions, the ice-shroom's freeze, the jalapeno's fire, the
// potato mine, the blover, the coffee bean and the umbrella leaf opening, all through DoSpecial,
// and the per-step updates that lead up to it.
#include "framework/util/MTRand.h"
#include "game/board/Board.h"
#include "game/effects/EffectSystem.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelParticle.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/effects/ZelRandom.h"
#include "game/objects/GridItem.h"
#include "game/objects/PlantBehaviourSupport.h"
#include "game/res/Resources.h"

using namespace plantbehaviour;

namespace {
// Carries out the effects of plants that act once, and the build-up before them. DoSpecial
// switches on mSeedType and applies the blast, freeze, fire, wind or wake-up through the board,
// then either calls Die or leaves the plant in a new state. The update methods lead up to that:
// the doom-shroom and ice-shroom arm mDoSpecialCountdown once they are awake, while the potato
// mine and the blover call DoSpecial themselves. mState is the shared guard, since
// PLANT_STATE_DOING_SPECIAL keeps a build-up or a blover's gust from starting twice.
constexpr int kCraterLifetime = 18000;
constexpr int kIceFreezeTime = 300;
constexpr int kFogBlownTime = 4000;

// Shakes the board and vibrates the device, skipping whichever half has a null pointer. Callers
// use it before Die, while the plant's own pointers are still wanted.
void Rumble(Plant& plant)
{
    if (plant.mBoard != nullptr)
        plant.mBoard->ShakeBoard(3, -4);
    if (plant.mApp != nullptr)
        plant.mApp->Vibrate();
}

void PlaySample(TurvApp* app, int sound)
{
    if (app != nullptr)
        app->PlaySample(sound);
}

bool LittleTrouble(TurvApp* app) { return app != nullptr && app->IsLittleTroubleLevel(); }
} // namespace

// The zombie argument matters only to the potato mine, which hands it to the blast, so other
// callers may pass null. The board is used without a null check and must exist. The blast centre
// is the middle of the plant's box: with mX at 200 and a width of 80, cx is 240.
void Plant::DoSpecial(Zombie* zombie)
{
    Board* board = mBoard;
    const int cx = mX + mWidth / 2;
    const int cy = mY + mHeight / 2;
    const int flags = int(GetDamageRangeFlags(PLANT_WEAPON_PRIMARY));
    switch (mSeedType) {
    case SEED_BLOVER:
        // A second call while the gust is running does nothing, so the fog timer is not restarted.
        // The blover does not die here.
        if (mState != PLANT_STATE_DOING_SPECIAL) {
            mState = PLANT_STATE_DOING_SPECIAL;
            BlowAwayFliers(mX, mRow);
        }
        break;
    case SEED_CHERRY_BOMB: {
        PlayObjectFoley(FOLEY_CHERRYBOMB);
        PlayObjectFoley(FOLEY_JUICY);
        const int killed =
            board->KillAllZombiesInRadius(mRow, cx, cy, kCherryBombRadius, 1, true, flags, nullptr);
        // The achievement needs ten or more kills from this single blast, because the count comes
        // from one call and is not carried over.
        if (killed >= 10 && !LittleTrouble(mApp))
            board->GrantAchievement(ACHIEVEMENT_EXPLODONATOR, true);
        AddEffect(mApp, cx, cy, RENDER_LAYER_ABOVE_ROWS, PARTICLE_POWIE);
        if (mApp != nullptr)
            mApp->Vibrate();
        board->ShakeBoard(3, -4);
        Die();
        break;
    }
    case SEED_DOOM_SHROOM:
        PlaySample(mApp, Kova::SOUND_DOOMSHROOM);
        board->KillAllZombiesInRadius(mRow, cx, cy, 250, 3, true, flags, nullptr);
        // The cell is emptied of plants before the crater is added to it.
        KillAllPlantsNearDoom();
        AddEffect(mApp, cx, cy, RENDER_LAYER_ABOVE_ROWS, PARTICLE_DOOM);
        // AddACrater can return null, in which case there is no lifetime to set and the rest of
        // the blast still goes ahead.
        if (GridItem* crater = board->AddACrater(mPlantCol, mRow))
            crater->mGridItemCounter = kCraterLifetime;
        Rumble(*this);
        Die();
        break;
    case SEED_JALAPENO:
        PlayObjectFoley(FOLEY_JALAPENO);
        PlayObjectFoley(FOLEY_JUICY);
        board->DoFwoosh(mRow);
        Rumble(*this);
        BurnRow(mRow);
        // A row without ice has a timer of zero and must stay that way, as writing 20 there would
        // start a countdown for a trail that does not exist.
        if (board->mIceTimer[mRow] != 0)
            board->mIceTimer[mRow] = 20; // the ice trail melts
        Die();
        break;
    case SEED_UMBRELLA_LEAF:
        // Both umbrella states are excluded so that a further trigger during a block does not
        // restart the animation or the countdown. The leaf survives its special.
        if (mState != PLANT_STATE_UMBRELLA_BLOCKING && mState != PLANT_STATE_UMBRELLA_REFLECTING) {
            mState = PLANT_STATE_UMBRELLA_BLOCKING;
            mStateCountdown = 5;
            PlayBodyReanim(TrackId("anim_block"), REANIM_PLAY_ONCE_AND_HOLD, 0, 22);
        }
        break;
    case SEED_ICE_SHROOM:
        PlayObjectFoley(FOLEY_FROZEN);
        IceZombies();
        AddEffect(mApp, cx, cy, RENDER_LAYER_ABOVE_ROWS, PARTICLE_ICE_TRAP);
        Die();
        break;
    case SEED_POTATO_MINE: {
        // The blast sits where the mine's body is drawn, left of its cell's centre.
        const int mx = cx - 20;
        PlaySample(mApp, Kova::SOUND_POTATO_MINE);
        board->KillAllZombiesInRadius(mRow, mx, cy, 60, 0, false, flags, zombie);
        // Adding 20 undoes the shift, so the particles appear at the cell's centre although the
        // blast is measured from 20 to its left. With cx at 240 the blast is centred on 220 and
        // the effect on 240.
        AddEffect(mApp, mx + 20, cy, Board::MakeRenderOrder(307000, mRow, 0), PARTICLE_POTATO_MINE);
        Rumble(*this);
        Die();
        // This goes through the local copy of the board pointer, so nothing is read from the plant
        // after Die.
        board->GrantAchievement(ACHIEVEMENT_SPUDOW, true);
        break;
    }
    case SEED_COFFEE_BEAN:
        if (Plant* sleeper = board->GetTopPlantAt(mPlantCol, mRow, TOPPLANT_ONLY_NORMAL_POSITION)) {
            // A plant that is already awake keeps its counter untouched. The bean crumbles either
            // way, and UpdateCoffeeBean removes it when that animation ends.
            if (sleeper->mIsAsleep)
                sleeper->mWakeUpCounter = 100;
        }
        mState = PLANT_STATE_DOING_SPECIAL;
        PlayBodyReanim(TrackId("anim_crumble"), REANIM_PLAY_ONCE_AND_HOLD, 20, 22);
        PlayObjectFoley(FOLEY_COFFEE);
        break;
    default:
        break;
    }
}

// Burns whatever the row holds: zombies, ladders and the boss's ice ball. The boss passes the row
// test wherever it stands, but like the others it must still be affected by this plant's damage
// flags.
void Plant::BurnRow(int row)
{
    const unsigned flags = GetDamageRangeFlags(PLANT_WEAPON_PRIMARY);
    Zombie* zombie = nullptr;
    while (mBoard->IterateZombies(zombie)) {
        if ((zombie->mZombieType != ZOMBIE_BOSS && zombie->mRow != row) ||
            !zombie->EffectedByDamage(flags))
            continue;
        if (zombie->IsBobsledTeamWithSled()) {
            // The board's row-burn tracker counts the burnt sleds.
            mBoard->mRowBurnKills += 1;
            // The tally lives on the board and is not reset here, so sleds burnt by separate
            // jalapenos add up. The first two only count, and the third grants the achievement.
            if (mBoard->mRowBurnKills > 2)
                mBoard->GrantAchievement(ACHIEVEMENT_MEX_WINTER_SPORTS, true);
        }
        zombie->RemoveColdEffects();
        zombie->ApplyBurn();
    }
    GridItem* item = nullptr;
    while (mBoard->IterateGridItems(item)) {
        if (item->mGridItemType == GRIDITEM_LADDER && item->mGridY == row)
            item->GridItemDie();
    }
    if (Zombie* boss = mBoard->GetBossZombie())
        boss->BossDestroyIceballInRow(row);
}

// Freezes zombies over the whole board, with no row or distance test. HitIceTrap reports whether
// each one was caught, and only those count towards the twenty needed for the achievement.
void Plant::IceZombies()
{
    int frozen = 0;
    Zombie* zombie = nullptr;
    while (mBoard->IterateZombies(zombie)) {
        if (zombie->HitIceTrap())
            ++frozen;
    }
    if (frozen >= 20 && !LittleTrouble(mApp))
        mBoard->GrantAchievement(ACHIEVEMENT_ICE_AGE, true);
    // The counter is overwritten, not added to, so a second ice-shroom restarts the 300 steps. It
    // is set even when no zombie was caught.
    mBoard->mIceTrapCounter = kIceFreezeTime;
    if (mApp != nullptr) {
        if (ZelParticleSystem* sparkle = mApp->ParticleTryToGet(mBoard->mPoolSparklyID))
            sparkle->mFrozen = true;
    }
    // The ice-shroom puts out the boss's fireball, just as BurnRow destroys its ice ball.
    if (Zombie* boss = mBoard->GetBossZombie())
        boss->BossDestroyFireball();
}

void Plant::KillAllPlantsNearDoom()
{
    Plant* plant = nullptr;
    while (mBoard->IteratePlants(plant)) {
        if (plant->mRow == mRow && plant->mPlantCol == mPlantCol)
            plant->Die();
    }
}

// Both parameters are ignored: fliers in every row are affected. They are only marked as blowing
// away here, not killed, and a balloon zombie whose balloon is already popping is left alone.
void Plant::BlowAwayFliers(int, int)
{
    Zombie* zombie = nullptr;
    while (mBoard->IterateZombies(zombie)) {
        if (!zombie->IsDeadOrDying() && zombie->IsFlying() &&
            zombie->mZombiePhase != ZPHASE_BALLOON_POP)
            zombie->mBlowingAway = true;
    }
    PlaySample(mApp, Kova::SOUND_BLOVER);
    // The fog is pushed back even when there was no flier to blow away.
    mBoard->mFogBlownCountDown = kFogBlownTime;
}

// Runs its body once, on the first step the mushroom is awake, because the state it sets makes
// later calls return at the top. Without that guard the countdown would be put back to 100 on each
// step and never run out.
void Plant::UpdateDoomShroom()
{
    if (mIsAsleep || mState == PLANT_STATE_DOING_SPECIAL)
        return;
    mState = PLANT_STATE_DOING_SPECIAL;
    mDoSpecialCountdown = 100;
    // Without a body animation the countdown and the sound still go ahead, so the blast does not
    // depend on the visuals.
    if (Reanimation* body = Body(*this)) {
        body->SetFramesForLayer(TrackId("anim_explode"));
        body->mAnimRate = 23;
        body->mLoopType = REANIM_PLAY_ONCE_AND_HOLD;
        body->SetShakeOverride(TrackId("doomshroom_head1"), 1.0f);
        body->SetShakeOverride(TrackId("doomshroom_head2"), 2.0f);
        body->SetShakeOverride(TrackId("doomshroom_head3"), 2.0f);
    }
    PlayObjectFoley(FOLEY_REVERSE_EXPLOSION);
}

// Uses the same one-time guard as UpdateDoomShroom, but changes neither animation nor sound during
// the wait.
void Plant::UpdateIceShroom()
{
    if (mIsAsleep || mState == PLANT_STATE_DOING_SPECIAL)
        return;
    mState = PLANT_STATE_DOING_SPECIAL;
    mDoSpecialCountdown = 100;
}

// Moves through buried, rising and armed, at most one stage per call. Only an armed mine looks for
// a target, so zombies may pass over it unharmed before then.
void Plant::UpdatePotato()
{
    if (mState == PLANT_STATE_NONE) {
        if (mStateCountdown >= 1)
            return;
        AddEffect(mApp, mX + mWidth / 2, mY + mHeight / 2, mRenderOrder, PARTICLE_POTATO_MINE_RISE);
        PlayBodyReanim(TrackId("anim_rise"), REANIM_PLAY_ONCE_AND_HOLD, 20, 18);
        mState = PLANT_STATE_POTATO_RISING;
        PlayObjectFoley(FOLEY_DIRT_RISE);
    } else if (mState == PLANT_STATE_POTATO_RISING) {
        if (!BodyLoopDone(*this))
            return;
        const float rate = RandRangeFloat(12, 15);
        PlayBodyReanim(TrackId("anim_armed"), REANIM_LOOP, 0, rate);
        Reanimation* body = Body(*this);
        const ReanimationType type = GetPlantDefinition(mSeedType).mReanimationType;
        if (Reanimation* light = AddObjectReanimation(0, 0, mRenderOrder + 2, type, true)) {
            light->mLoopType = REANIM_LOOP;
            // The light runs 2 slower than the body's random rate, so a body at 14 gets a light at
            // 12.
            light->mAnimRate = rate - 2;
            light->SetFramesForLayer(TrackId("anim_glow"));
            light->mFrameCount = 10;
            light->ShowOnlyTrack(TrackId("anim_glow"));
            light->SetTruncateDisappearingFrames(nullptr, false);
            if (body != nullptr)
                light->AttachToAnotherReanimation(body, TrackId("anim_light"));
            // Only the ID is kept, and the armed stage looks the light up again on each step, so a
            // light that has gone is simply skipped.
            mLightReanimID = ObjectReanimationGetID(light);
        }
        mState = PLANT_STATE_POTATO_ARMED;
        mBlinkCountdown = 400 + Kova::Rand(400);
    } else if (mState == PLANT_STATE_POTATO_ARMED) {
        if (Zombie* target = FindTargetZombie(mRow, PLANT_WEAPON_PRIMARY)) {
            DoSpecial(target);
            // DoSpecial has called Die on this plant, so the light must not be touched afterwards.
            return;
        }
        // Fewer frames in the loop make the light blink faster as a zombie nears: 10 frames at a
        // distance of 200, 3 at a distance of 50, and about halfway between them at 125.
        if (Reanimation* light = ObjectReanimationTryToGet(mLightReanimID))
            light->mFrameCount =
                ZelAnimateCurve(200, 50, DistanceToClosestZombie(), 10, 3, CURVE_LINEAR);
    }
}

void Plant::UpdateBlover()
{
    Reanimation* body = Body(*this);
    // When the opening animation has played once, the body switches to its endless loop. The loop
    // type test makes this happen a single time.
    if (body != nullptr && body->mLoopCount > 0 && body->mLoopType != REANIM_LOOP) {
        body->SetFramesForLayer(TrackId("anim_loop"));
        body->mLoopType = REANIM_LOOP;
    }
    // DoSpecial sets the state tested here, so the gust comes once even though the countdown stays
    // at zero.
    if (mState != PLANT_STATE_DOING_SPECIAL && mDoSpecialCountdown == 0)
        DoSpecial(nullptr);
}

// The state is set by DoSpecial together with the crumble animation, so a loop finished earlier,
// by another animation, does not remove the bean.
void Plant::UpdateCoffeeBean()
{
    if (mState == PLANT_STATE_DOING_SPECIAL && BodyLoopDone(*this))
        Die();
}
