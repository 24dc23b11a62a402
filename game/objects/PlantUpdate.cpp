// A plant's life step by step: whether it acts this step, its abilities in their fixed order,
// sleep and waking, death and removal of its effects, being crushed, the imitater's change and
// the checks made when a plant is planted.
#include "game/app/Achievements.h"
#include "game/app/GameMode.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/EffectSystem.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelParticle.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/effects/ZelRandom.h"
#include "game/minigames/Challenge.h"
#include "game/objects/GridItem.h"
#include "game/objects/ObjectEffects.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantCells.h"
#include "game/screens/CutScene.h"

namespace {

// Needs a non-null app, so callers check that first.
bool InScene(TurvApp* app, GameScenes scene) { return app->mGameScene == scene; }

// Plants on a board stand still outside play, except where the board's show needs them moving.
bool RunsThisStep(const Plant& plant)
{
    TurvApp* app = plant.mApp;
    // Plants that aren't on a board, or have no app, have no scene to wait for.
    if (!plant.IsOnBoard() || app == nullptr)
        return true;
    if (InScene(app, SCENE_LEVEL_INTRO) && app->IsWallnutBowlingLevel())
        return true;
    if (app->mGameMode == GAMEMODE_CHALLENGE_ZEN_GARDEN)
        return true;
    Board* board = plant.mBoard;
    if (board != nullptr && board->mCutScene != nullptr && board->mCutScene->ShouldRunIntroBoard())
        return true;
    return InScene(app, SCENE_PLAYING);
}

int AdaptiveFrames(TurvApp* app) { return app != nullptr ? app->GetAdaptiveFrames(1) : 1; }

bool UsesAdaptiveRate(TurvApp* app) { return app != nullptr && app->UseAdaptiveFrameRate(); }

// Without an effect system there is nothing to remove, and the call is skipped.
void RemoveParticleSystem(TurvApp* app, ParticleSystemID id)
{
    if (app != nullptr && app->mEffectSystem != nullptr)
        app->RemoveParticle(id);
}

void RemoveLadderAt(Board* board, int col, int row)
{
    if (GridItem* ladder = board->GetLadderAt(col, row))
        ladder->GridItemDie();
}
} // namespace

// Checks whether the plant runs at all, then takes abilities, animation and death in that order,
// so damage and countdowns settle before the health test.
void Plant::Update()
{
    if (!RunsThisStep(*this))
        return;
    // A survival plant outside play may still animate here, but its timers and attacks wait.
    if (mApp == nullptr || !mApp->IsSurvivalMode() || InScene(mApp, SCENE_PLAYING))
        UpdateAbilities();
    Animate();
    // Health of exactly 0 is still alive. Code that only subtracts health, such as the
    // projectiles' HurtPlant, relies on this test to remove the plant.
    if (mPlantHealth < 0)
        Die();
}

// Order matters here: disappearing and waking come first, as they also apply to plants that can't
// act. Then the timers fall, the type's own behaviour reads them, and shooting and the delayed
// special follow.
void Plant::UpdateAbilities()
{
    if (!IsInPlay())
        return;
    const int f = AdaptiveFrames(mApp);
    // Squish loads this countdown with 500. The plant goes only once it falls below 0, and until
    // then a squished plant stops at the test further down.
    if (mState == PLANT_STATE_DOING_SPECIAL || mSquished) {
        mDisappearCountdown -= f;
        if (mDisappearCountdown < 0) {
            Die();
            return;
        }
    }

    if (mWakeUpCounter > 0) {
        mWakeUpCounter -= f;
        // The 3-step grid may skip an exact count, so the adaptive rate takes a window.
        const int window = UsesAdaptiveRate(mApp) ? 3 : 1;
        // A window as wide as the step is met exactly once. Falling by 3 from 100, the counter
        // passes 64, 61 and 58, and only 61 lies within 60 to 62.
        if (mWakeUpCounter >= 60 && mWakeUpCounter < 60 + window)
            PlayObjectFoley(FOLEY_WAKEUP);
        // Falling 4, 1, -2 in steps of 3 wakes the plant at 1 and not again at -2.
        if (window == 1 ? mWakeUpCounter < 1 : (mWakeUpCounter >= 0 && mWakeUpCounter < window))
            SetSleeping(false);
    }

    // From here on nothing runs for a plant that sleeps, is flattened or is held by a bungee, so
    // its remaining timers stand still too.
    if (mIsAsleep || mSquished || mBungeeState != PLANT_BUNGEE_NONE)
        return;
    UpdateShooting();
    // Lowered before the type's behaviour runs, so a behaviour that tests for a value below 1 acts
    // on the very step the time runs out.
    if (mStateCountdown > 0)
        mStateCountdown -= f;
    if (mApp != nullptr && mApp->IsWallnutBowlingLevel()) {
        UpdateBowling();
    } else {
        UpdateTypeBehaviour();
    }
    if (mSubclass == SUBCLASS_SHOOTER) {
        // Three calls per step at the 30-step rate keep a shooter's rate per second.
        const int calls = UsesAdaptiveRate(mApp) ? 3 : 1;
        for (int i = 0; i < calls; ++i)
            UpdateShooter();
    }
    // The outer test makes the special fire once, on the step the countdown crosses to 0 or below.
    if (mDoSpecialCountdown > 0) {
        mDoSpecialCountdown -= f;
        if (mDoSpecialCountdown < 1)
            DoSpecial(nullptr);
    }
}

// Advances the animations under the same condition as Update, then sets the body's trigger budget
// back to 1 for the next step.
void Plant::PostUpdate(int frames)
{
    if (!RunsThisStep(*this))
        return;
    UpdateReanim(frames);
    if (Reanimation* body = ObjectReanimationTryToGet(mBodyReanimID))
        body->mTriggerBudget = 1;
}

// Switches the sleep flag, the floating Z and the body's pose together. Asking for the state the
// plant already has does nothing, which prevents a second Z from being added.
void Plant::SetSleeping(bool asleep)
{
    if (asleep == mIsAsleep || NotOnGround())
        return;
    mIsAsleep = asleep;
    if (asleep) {
        // The Z starts near the plant's head, with the point shifted for three mushrooms of a
        // different shape.
        float x = float(mX + 50);
        float y = float(mY + 40);
        if (mSeedType == SEED_FUME_SHROOM)
            x += 12;
        else if (mSeedType == SEED_SCAREDY_SHROOM)
            y -= 20;
        else if (mSeedType == SEED_GLOOM_SHROOM)
            y -= 12;
        // Drawn just above the plant. Its id is kept because waking must remove it.
        if (Reanimation* z = AddObjectReanimation(x, y, mRenderOrder + 2, REANIM_Z, true)) {
            z->mLoopType = REANIM_LOOP;
            z->mAnimRate = RandRangeFloat(6, 8);
            // A random starting point and rate keep neighbouring sleepers out of step.
            z->mAnimTime = RandRangeFloat(0, 0.9f);
            mSleepingReanimID = ObjectReanimationGetID(z);
        }
    } else {
        RemoveObjectReanimation(mSleepingReanimID);
        mSleepingReanimID = 0;
    }

    Reanimation* body = ObjectReanimationTryToGet(mBodyReanimID);
    // Without a body only the pose is skipped; the flag and the Z have already changed.
    if (body == nullptr)
        return;
    // A change of pose blends over from where the body is and keeps its place in time.
    auto blendInto = [body](const char* track) {
        float time = body->mAnimTime;
        body->StartBlend(20);
        body->SetFramesForLayer(track);
        body->mAnimTime = time;
    };
    // A sun-shroom that isn't in play is shown fully grown, so it uses the big poses and changes
    // to them without a blend.
    const bool sunShroomShown = mSeedType == SEED_SUN_SHROOM && !IsInPlay();
    if (asleep) {
        if (sunShroomShown)
            body->SetFramesForLayer(TrackId("anim_bigsleep"));
        else if (body->TrackExists(TrackId("anim_sleep")))
            blendInto(TrackId("anim_sleep"));
        else
            body->mAnimRate = 1.0f;
        EndBlink();
    } else {
        if (sunShroomShown)
            body->SetFramesForLayer(TrackId("anim_bigidle"));
        else if (body->TrackExists(TrackId("anim_idle")))
            blendInto(TrackId("anim_idle"));
        // A rate below 2 is the slowed one given to a sleeping body without a sleep track, so
        // waking has to bring it back to normal speed.
        if (IsInPlay() && body->mAnimRate < 2.0f)
            body->mAnimRate = RandRangeFloat(10, 15);
    }
}

// Marks the plant dead and removes its effects, but doesn't free the object. ImitaterMorph depends
// on this when it reads the cell and type afterwards.
void Plant::Die()
{
    // A tangle kelp's held zombie goes down with it once zombies can die with their loot.
    mDead = true;
    RemoveEffects();
    if (!IsOnBoard() || mBoard == nullptr)
        return;
    if (!IsFlying(mSeedType))
        RemoveLadderAt(mBoard, mPlantCol, mRow);
    // If only the flower pot is left on top in this cell, its animation gets a normal speed again.
    Plant* top = FindTopPlantAt(mBoard, mPlantCol, mRow, TOPPLANT_BUNGEE_ORDER);
    if (top != nullptr && top->mSeedType == SEED_FLOWER_POT) {
        if (Reanimation* potBody = ObjectReanimationTryToGet(top->mBodyReanimID))
            potBody->mAnimRate = RandRangeFloat(10, 15);
    }
}

// The stored ids keep their values. A squished plant comes through here twice, from Squish and
// later from Die, so the removal calls must accept an id whose effect is already gone.
void Plant::RemoveEffects()
{
    RemoveParticleSystem(mApp, mParticleID);
    for (ReanimationID id : {mBodyReanimID, mHeadReanimID, mHeadReanimID2, mHeadReanimID3,
                             mLightReanimID, mBlinkReanimID, mSleepingReanimID})
        RemoveObjectReanimation(id);
}

// Flattens the plant, unless it answers with its own special or is a squash already at work. The
// flattened plant stays until UpdateAbilities has run its countdown out.
void Plant::Squish()
{
    if (NotOnGround())
        return;
    if (mApp != nullptr && mApp->IsIZombieLevel() && mBoard != nullptr && mBoard->mChallenge)
        mBoard->mChallenge->IZombiePlantDropRemainingSun(this);
    // An awake bomb goes off instead of being flattened, and so does a potato mine that has left
    // its first state. Asleep, they are crushed like the rest.
    if (!mIsAsleep) {
        const bool bomb = mSeedType == SEED_CHERRY_BOMB || mSeedType == SEED_JALAPENO ||
                          mSeedType == SEED_DOOM_SHROOM || mSeedType == SEED_ICE_SHROOM;
        if (bomb || (mSeedType == SEED_POTATO_MINE && mState != PLANT_STATE_NONE)) {
            DoSpecial(nullptr);
            return;
        }
    }
    if (mSeedType == SEED_SQUASH && mState != PLANT_STATE_NONE)
        return;
    mRenderOrder = Board::MakeRenderOrder(301000, mRow, 8);
    mSquished = true;
    mDisappearCountdown = 500;
    PlayObjectFoley(FOLEY_SQUISH);
    // Takes the animations away at once, long before Die is called.
    RemoveEffects();
    if (mBoard != nullptr)
        RemoveLadderAt(mBoard, mPlantCol, mRow);
}

// Waits for the countdown, plays the burst animation once and then turns into the copied plant.
void Plant::UpdateImitater()
{
    Reanimation* body = ObjectReanimationTryToGet(mBodyReanimID);
    if (mState == PLANT_STATE_IMITATER_MORPHING) {
        if (body == nullptr)
            return;
        // The puff appears four fifths of the way through the burst, so it is already there when
        // the plants change over.
        if (body->ShouldTriggerTimedEvent(0.8f) && mApp != nullptr &&
            mApp->mEffectSystem != nullptr)
            mApp->AddZelParticle(float(mX + 40), float(mY + 40), 400000, PARTICLE_IMITATER_MORPH);
        // A finished loop means the burst has played through. ImitaterMorph kills this plant, so
        // nothing may follow it here.
        if (body->mLoopCount > 0)
            ImitaterMorph();
    } else if (mStateCountdown < 1) {
        mState = PLANT_STATE_IMITATER_MORPHING;
        if (body != nullptr)
            body->PlayReanim(TrackId("anim_explode"), REANIM_PLAY_ONCE_AND_HOLD, 0, 26);
    }
}

void Plant::ImitaterMorph()
{
    // Dies before the copy is planted, so the imitater no longer holds the cell.
    Die();
    if (mBoard == nullptr)
        return;
    Plant* copy = mBoard->AddPlant(mPlantCol, mRow, mImitaterType, SEED_IMITATER);
    if (copy == nullptr)
        return;
    // Five types get filter 1 and all others 0. It is set on the body and the three heads, each
    // only if it exists.
    const int filter = mImitaterType == SEED_HYPNO_SHROOM || mImitaterType == SEED_SQUASH ||
                               mImitaterType == SEED_POTATO_MINE || mImitaterType == SEED_GARLIC ||
                               mImitaterType == SEED_LILY_PAD
                           ? 1
                           : 0;
    for (ReanimationID id :
         {copy->mBodyReanimID, copy->mHeadReanimID, copy->mHeadReanimID2, copy->mHeadReanimID3}) {
        if (Reanimation* reanim = ObjectReanimationTryToGet(id))
            reanim->mFilterEffect = filter;
    }
}

ZelParticleSystem* Plant::AddAttachedParticle(int x, int y, int renderOrder,
                                              ParticleEffect particleEffect)
{
    if (mApp == nullptr || mApp->mEffectSystem == nullptr)
        return nullptr;
    // A plant carries one such effect at a time, so the earlier one ends before its id is
    // overwritten.
    if (ZelParticleSystem* old = mApp->ParticleTryToGet(mParticleID))
        old->ParticleSystemDie();
    ZelParticleSystem* system =
        mApp->AddZelParticle(float(x), float(y), renderOrder, ParticleEffect(particleEffect));
    // If no new system could be made, the stored id is left alone and the caller gets null.
    if (system != nullptr)
        mParticleID = mApp->ParticleGetID(system);
    return system;
}

// Counts what stands on the board, so the new plant must already be there to be included.
void Plant::checkForPlantAchievements()
{
    if (!IsOnBoard() || mBoard == nullptr)
        return;
    if (mSeedType == SEED_TWIN_SUNFLOWER &&
        mBoard->CountPlantByType(SEED_TWIN_SUNFLOWER) >= kIndustriousTwinSunflowers)
        mBoard->GrantAchievement(ACHIEVEMENT_INDUSTRIOUS, true);
    if (mSeedType == SEED_COB_CANNON &&
        mBoard->CountPlantByType(SEED_COB_CANNON) >= kDefcornCobCannons)
        mBoard->GrantAchievement(ACHIEVEMENT_DEFCORN_5, true);
    if (mSeedType == SEED_WINTER_MELON) {
        // One bit per row holding a winter melon.
        unsigned rows = 0;
        Plant* plant = nullptr;
        while (mBoard->IteratePlants(plant))
            if (plant->mSeedType == SEED_WINTER_MELON && plant->mRow >= 0 &&
                plant->mRow < kMaxGridSizeY)
                rows |= 1u << plant->mRow;
        // Five rows give the mask 31 and six give 63. Melons in rows 0, 1, 2 and 4 make 23, which
        // lacks the 8 of row 3, so the award is withheld.
        const unsigned everyRow = (1u << (mBoard->StageHas6Rows() ? 6 : 5)) - 1;
        if ((rows & everyRow) == everyRow)
            mBoard->GrantAchievement(ACHIEVEMENT_WINTER_COMES, true);
    }
    // The flags below are read by the board when the level is won.
    if (mBoard->StageHasFog() && (mSeedType == SEED_PLANTERN || mSeedType == SEED_BLOVER))
        mBoard->mFogClearerUsed = true;
    // These flags are only ever set here; removing the plant later doesn't clear them.
    if (mSeedType == SEED_WALL_NUT || mSeedType == SEED_TALL_NUT || mSeedType == SEED_PUMPKIN)
        mBoard->mNutPlantUsed = true;
    if (mBoard->StageHasPool() && (mSeedType == SEED_LILY_PAD || mSeedType == SEED_TANGLE_KELP ||
                                   mSeedType == SEED_SEA_SHROOM || mSeedType == SEED_CATTAIL))
        mBoard->mPoolPlantUsed = true;
    if (mSeedType == SEED_JALAPENO)
        mBoard->mSeed20Planted = true;
}
