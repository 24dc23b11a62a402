// The plants that make money or help others: sun and coin producers, the sun-shroom growing up,
// the scaredy-shroom hiding, the umbrella leaf's cover, the torchwood's fire, and pots and pads
// settling after planting.
#include <algorithm>

#include "framework/util/MTRand.h"
#include "game/app/GameMode.h"
#include "game/board/Board.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelRandom.h"
#include "game/minigames/Challenge.h"
#include "game/objects/Coin.h"
#include "game/objects/PlantBehaviourSupport.h"
#include "game/objects/Projectile.h"

using namespace plantbehaviour;

namespace {
// Loaded into mStateCountdown when the final wave begins. UpdateAbilities counts it down, and the
// marigold keeps paying until it runs out.
constexpr int kMarigoldEndingTime = 6000;
constexpr int kScaredyRadius = 120;

// Whether producers stand still this step for the mode's own reasons.
bool ModeHoldsProduction(TurvApp* app, Board* board)
{
    if (app == nullptr)
        return false;
    // In Last Stand production runs only while an onslaught is on, and a board without a challenge
    // counts as held.
    if (app->mGameMode == GAMEMODE_CHALLENGE_LAST_STAND)
        return board->mChallenge == nullptr ||
               board->mChallenge->mChallengeState != STATECHALLENGE_LAST_STAND_ONSLAUGHT;
    return app->IsSurvivalMode() && app->mGameScene != SCENE_PLAYING;
}
} // namespace

// Counts mLaunchCounter down and, when it reaches zero, reloads it and drops the coins that belong
// to the seed type. UpdateSunShroom also calls this, but leaves it out while the shroom is
// growing.
void Plant::UpdateProductionPlant()
{
    if (!IsInPlay() || mBoard == nullptr)
        return;
    if (mApp != nullptr && (mApp->IsIZombieLevel() || mApp->mGameMode == GAMEMODE_INTRO))
        return;
    if (mBoard->HasLevelAwardDropped())
        return;
    // On the first step of the final wave the marigold enters its ending state and gets its timer.
    // Later steps fall through while time is left; after that the method returns before the
    // counter moves, so no more coins come. The state is kept so that the timer isn't loaded
    // again.
    if (mSeedType == SEED_MARIGOLD && mBoard->mCurrentWave == mBoard->mNumWaves) {
        if (mState != PLANT_STATE_MARIGOLD_ENDING) {
            mState = PLANT_STATE_MARIGOLD_ENDING;
            mStateCountdown = kMarigoldEndingTime;
        } else if (mStateCountdown < 1) {
            return;
        }
    }
    if (ModeHoldsProduction(mApp, mBoard))
        return;

    // Sits below all the early returns, so a step on which production is held costs no progress
    // towards the next coin.
    mLaunchCounter -= StepFrames(mApp);
    // The glow rises in a straight line over the last 100 counts: a counter of 100 gives 0, and 25
    // gives 75. Taking the larger value keeps a stronger flash that is already showing.
    if (mLaunchCounter <= 100)
        mEatenFlashCountdown = std::max(
            mEatenFlashCountdown, ZelAnimateCurve(100, 0, mLaunchCounter, 0, 100, CURVE_LINEAR));
    if (mLaunchCounter >= 1)
        return;
    // The new wait is drawn from the last 150 counts of the launch rate, so plants set down
    // together drift apart. A rate of 2500 gives roughly 2350 to 2500.
    mLaunchCounter = RandRangeInt(mLaunchRate - 150, mLaunchRate);
    PlayObjectFoley(FOLEY_THROW);
    const bool bigTime = mApp != nullptr && mApp->mGameMode == GAMEMODE_CHALLENGE_BIG_TIME;
    switch (mSeedType) {
    case SEED_SUNFLOWER:
        mBoard->AddCoin(mX, mY, COIN_SUN, COIN_MOTION_FROM_PLANT);
        if (bigTime)
            mBoard->AddCoin(mX, mY, COIN_SUN, COIN_MOTION_FROM_PLANT);
        break;
    case SEED_TWIN_SUNFLOWER:
        mBoard->AddCoin(mX, mY, COIN_SUN, COIN_MOTION_FROM_PLANT);
        mBoard->AddCoin(mX, mY, COIN_SUN, COIN_MOTION_FROM_PLANT);
        break;
    case SEED_SUN_SHROOM:
        mBoard->AddCoin(mX, mY, mState == PLANT_STATE_SUNSHROOM_SMALL ? COIN_SMALL_SUN : COIN_SUN,
                        COIN_MOTION_FROM_PLANT);
        break;
    case SEED_MARIGOLD:
        // A roll below 10 out of 100 gives gold, so about one coin in ten.
        mBoard->AddCoin(mX, mY, Kova::Rand(100) < 10 ? COIN_GOLD : COIN_SILVER,
                        COIN_MOTION_FROM_ZOMBIE);
        // The extra coin is silver without a second roll for gold.
        if (bigTime)
            mBoard->AddCoin(mX, mY, COIN_SILVER, COIN_MOTION_FROM_ZOMBIE);
        break;
    default:
        break;
    }
}

// Moves one way from small through growing to big. Only the small state is tested for a due
// countdown, and the final branch takes every state other than small and growing.
void Plant::UpdateSunShroom()
{
    if (mState == PLANT_STATE_SUNSHROOM_SMALL) {
        if (mStateCountdown < 1) {
            PlayBodyReanim(TrackId("anim_grow"), REANIM_PLAY_ONCE_AND_HOLD, 10, 12);
            mState = PLANT_STATE_SUNSHROOM_GROWING;
            PlayObjectFoley(FOLEY_PLANT_GROW);
        }
        // On the step that starts the growth the state has already changed, so a payout due on
        // that step is a full sun.
        UpdateProductionPlant();
    } else if (mState == PLANT_STATE_SUNSHROOM_GROWING) {
        // Production stands still while the growth animation plays, so the launch counter resumes
        // where it stopped once the shroom is big.
        if (BodyLoopDone(*this)) {
            PlayBodyReanim(TrackId("anim_bigidle"), REANIM_LOOP, 10, RandRangeFloat(12, 15));
            mState = PLANT_STATE_SUNSHROOM_BIG;
        }
    } else {
        UpdateProductionPlant();
    }
}

void Plant::UpdateScaredyShroom()
{
    // A shot in progress holds back the whole state machine, so no change of pose starts until it
    // is over.
    if (mShootingCounter > 0)
        return;
    bool scared = false;
    Zombie* zombie = nullptr;
    // One frightening zombie is enough, so the search ends at the first.
    while (!scared && mBoard->IterateZombies(zombie)) {
        if (zombie->mMindControlled || zombie->IsDeadOrDying())
            continue;
        const int rows = RowDistance(*zombie, *this);
        if (rows < -1 || rows > 1)
            continue;
        // The circle is measured from a point 20 below the plant's top left corner, not from its
        // middle.
        scared = GetCircleRectOverlap(mX, mY + 20, kScaredyRadius, zombie->GetZombieRect());
    }

    // Each pose plays to its end before the next may start. A zombie that leaves during hiding is
    // noticed only in the scared state, and one that arrives during rising only once the plant is
    // ready again.
    switch (mState) {
    case PLANT_STATE_READY:
        if (scared) {
            mState = PLANT_STATE_SCAREDY_HIDING;
            PlayBodyReanim(TrackId("anim_scared"), REANIM_PLAY_ONCE_AND_HOLD, 10, 10);
        }
        break;
    case PLANT_STATE_SCAREDY_HIDING:
        if (BodyLoopDone(*this)) {
            mState = PLANT_STATE_SCAREDY_SCARED;
            PlayBodyReanim(TrackId("anim_scaredidle"), REANIM_LOOP, 10, 0);
        }
        break;
    case PLANT_STATE_SCAREDY_SCARED:
        if (!scared) {
            mState = PLANT_STATE_SCAREDY_RISING;
            PlayBodyReanim(TrackId("anim_grow"), REANIM_PLAY_ONCE_AND_HOLD, 10,
                           RandRangeFloat(7, 12));
        }
        break;
    case PLANT_STATE_SCAREDY_RISING:
        if (BodyLoopDone(*this)) {
            mState = PLANT_STATE_READY;
            PlayIdleAnim(RandRangeFloat(10, 15));
        }
        break;
    default:
        break;
    }
    // Hidden, it does not shoot, and it waits a full period once it is up again.
    if (mState != PLANT_STATE_READY)
        mLaunchCounter = mLaunchRate;
}

// Runs the leaf from blocking through reflecting back to rest. Projectile::UpdateLobMotion
// destroys a lobbed shot only in the reflecting state, so the countdown here decides how long the
// shot has to wait.
void Plant::UpdateUmbrella()
{
    if (mState == PLANT_STATE_UMBRELLA_BLOCKING) {
        if (mStateCountdown < 1) {
            // Open, the leaf covers the objects of the row below it.
            mRenderOrder = Board::MakeRenderOrder(305000, mRow + 1, 0);
            mState = PLANT_STATE_UMBRELLA_REFLECTING;
        }
    } else if (mState == PLANT_STATE_UMBRELLA_REFLECTING) {
        if (BodyLoopDone(*this)) {
            PlayIdleAnim(0);
            mState = PLANT_STATE_NONE;
            // Undoes the raised draw order set when the leaf opened; without this the resting
            // plant would stay above the row below.
            mRenderOrder = CalcRenderOrder();
        }
    }
}

// Tests every projectile on each step and changes those crossing the fire: a pea becomes a
// fireball, and a snow pea becomes a plain pea.
void Plant::UpdateTorchwood()
{
    const Kova::TRect<int> attack = GetPlantAttackRect(PLANT_WEAPON_PRIMARY);
    Projectile* projectile = nullptr;
    while (mBoard->IterateProjectiles(projectile)) {
        if (projectile->mRow != mRow)
            continue;
        const bool pea = projectile->mProjectileType == PROJECTILE_PEA;
        if (!pea && projectile->mProjectileType != PROJECTILE_SNOWPEA)
            continue;
        // An overlap of at least 10 is needed. Projectile::PeaAboutToHitTorchwood looks further
        // ahead, so a pea close to the fire doesn't strike a zombie first.
        if (GetRectOverlap(attack, projectile->GetProjectileRect()) <= 9)
            continue;
        if (pea)
            projectile->ConvertToFireball(mPlantCol);
        else
            projectile->ConvertToPea(mPlantCol);
    }
}

void Plant::UpdateFlowerPot()
{
    // The countdown itself is lowered in UpdateAbilities; here its end is only noticed.
    if (mState == PLANT_STATE_FLOWERPOT_PLANTED && mStateCountdown < 1)
        mState = PLANT_STATE_NONE;
}

void Plant::UpdateLilypad()
{
    if (mState == PLANT_STATE_LILYPAD_PLANTED && mStateCountdown < 1)
        mState = PLANT_STATE_NONE;
}

void Plant::UpdateNeedsFood() {}
