// The nuts rolled on wall-nut bowling levels: rolling, slanting between rows, hitting zombies,
// the explode-o-nut's blast and the bonus coins for a run of hits.
#include "framework/util/MTRand.h"
#include "game/board/Board.h"
#include "game/effects/EffectSystem.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/objects/Coin.h"
#include "game/objects/PlantBehaviourSupport.h"
#include "game/res/Resources.h"

using namespace plantbehaviour;

namespace {
// This is dealt through TakeDamage; armour hits use the separate kNutHelmHit and kNutShieldHit
// amounts.
constexpr int kNutHit = 1800;
constexpr int kLastRow = 4;

// The hit of a rolling nut on one zombie.
void HitWithNut(Plant& nut, Zombie& zombie)
{
    // The giant nut is tested first, so a shield or helmet does not change which hit it deals.
    if (nut.mSeedType == SEED_GIANT_WALLNUT) {
        zombie.TakeDamage(kNutHit, 0, true);
    } else if (zombie.mShieldType == SHIELDTYPE_DOOR && nut.mState != PLANT_STATE_NONE) {
        zombie.TakeDamage(kNutHit, 0, false); // a slanting nut passes beside the door
    } else if (zombie.mShieldType == SHIELDTYPE_NONE) {
        // With no shield in the way the helmet decides: a bare head means the full 1800, while a
        // helmet is hit for kNutHelmHit and the body gets no hit of its own here.
        if (zombie.mHelmType == HELMTYPE_NONE) {
            zombie.TakeDamage(kNutHit, 0, false);
            return;
        }
        if (zombie.mHelmType == HELMTYPE_BUCKET)
            PlayObjectFoley(FOLEY_SHIELD_HIT);
        else if (zombie.mHelmType == HELMTYPE_TRAFFIC_CONE)
            PlayObjectFoley(FOLEY_PLASTIC_HIT);
        zombie.TakeHelmDamage(Plant::kNutHelmHit, 0);
    } else {
        zombie.TakeShieldDamage(Plant::kNutShieldHit, 0);
    }
}

// A run of hits by one wall-nut pays out more each time.
void DropBonusCoins(Plant& nut, int cx, int cy)
{
    Board* board = nut.mBoard;
    // mLaunchCounter holds this nut's hits so far. Hit 1 pays nothing, hits 2, 3 and 4 pay one,
    // two and three silver coins, and from hit 5 on each hit pays a gold coin and grants the
    // achievement.
    nut.mLaunchCounter += 1;
    const int hits = nut.mLaunchCounter;
    if (hits >= 2 && hits <= 4)
        PlayObjectFoley(FOLEY_THROW);
    if (hits == 2) {
        board->AddCoin(cx, cy, COIN_SILVER, COIN_MOTION_FROM_ZOMBIE);
    } else if (hits == 3) {
        board->AddCoin(cx - 5, cy, COIN_SILVER, COIN_MOTION_FROM_ZOMBIE);
        board->AddCoin(cx + 5, cy, COIN_SILVER, COIN_MOTION_FROM_ZOMBIE);
    } else if (hits == 4) {
        for (int dx : {-10, 0, 10})
            board->AddCoin(cx + dx, cy, COIN_SILVER, COIN_MOTION_FROM_ZOMBIE);
    } else if (hits >= 5) {
        board->AddCoin(cx, cy, COIN_GOLD, COIN_MOTION_FROM_ZOMBIE);
        board->GrantAchievement(ACHIEVEMENT_ROLL_SOME_HEADS, true);
    }
}
} // namespace

void Plant::UpdateBowling()
{
    Reanimation* body = Body(*this);
    if (body != nullptr && body->TrackExists(ReanimTrackId__ground)) {
        float v = body->GetTrackVelocity(ReanimTrackId__ground);
        if (mSeedType == SEED_GIANT_WALLNUT)
            v *= 2;
        // The track velocity is subtracted, so a negative velocity carries the nut to the right,
        // towards the 900 limit where it is removed.
        mX = int(float(mX) - v);
        if (mX > 900) {
            Die();
            return;
        }
    }
    const int slant = mApp != nullptr ? mApp->GetAdaptiveFrames(2) : 2;
    if (mState == PLANT_STATE_BOWLING_UP)
        mY -= slant;
    else if (mState == PLANT_STATE_BOWLING_DOWN)
        mY += slant;

    const int lineY = mBoard->GridToPixelY(0, mRow);
    // While slanting, mRow is already the row the nut is heading for, so it must come within 2
    // pixels of that row's line before it can hit or turn. With the line at 280, a nut at 282 goes
    // on and one at 283 returns, which keeps it from hitting zombies between rows.
    if (lineY - mY >= 3 || mY - lineY >= 3)
        return;
    // Keeping the current state as the default makes a slanting nut cross row after row until an
    // edge or a hit turns it, and a straight nut stay in its row.
    PlantState next = mState;
    if (mState == PLANT_STATE_BOWLING_UP && mRow <= 0)
        next = PLANT_STATE_BOWLING_DOWN;
    else if (mState == PLANT_STATE_BOWLING_DOWN && mRow >= kLastRow)
        next = PLANT_STATE_BOWLING_UP;

    if (Zombie* target = FindTargetZombie(mRow, PLANT_WEAPON_PRIMARY)) {
        const int cx = mX + mWidth / 2;
        const int cy = mY + mHeight / 2;
        if (mSeedType == SEED_EXPLODE_O_NUT) {
            PlayObjectFoley(FOLEY_CHERRYBOMB);
            if (mApp != nullptr)
                mApp->PlaySample(Kova::SOUND_BOWLINGIMPACT2);
            const int flags = int(GetDamageRangeFlags(PLANT_WEAPON_PRIMARY) | RANGE_DYING);
            mBoard->KillAllZombiesInRadius(mRow, cx, cy, kExplodeONutRadius, 1, true, flags,
                                           nullptr);
            if (mApp != nullptr && mApp->mEffectSystem != nullptr)
                mApp->AddZelParticle(float(cx), float(cy), RENDER_LAYER_ABOVE_ROWS, PARTICLE_POWIE);
            mBoard->ShakeBoard(3, -4);
            if (mApp != nullptr)
                mApp->Vibrate();
            Die();
            return;
        }
        PlayObjectFoley(FOLEY_BOWLING_IMPACT);
        mBoard->ShakeBoard(1, -2);
        HitWithNut(*this, *target);
        const bool firstTimeEarly =
            mApp != nullptr && mApp->IsFirstTimeAdventureMode() && mBoard->mLevel < 11;
        if (mSeedType == SEED_WALL_NUT && !firstTimeEarly)
            DropBonusCoins(*this, cx, cy);
        if (mSeedType != SEED_GIANT_WALLNUT) {
            // A hit reverses a slanting nut, and the edge rows force the turn back onto the lawn.
            // Only a nut rolling straight through rows 1 to 3 picks its direction at random.
            if (mRow >= kLastRow || mState == PLANT_STATE_BOWLING_DOWN)
                next = PLANT_STATE_BOWLING_UP;
            else if (mRow <= 0 || mState == PLANT_STATE_BOWLING_UP)
                next = PLANT_STATE_BOWLING_DOWN;
            else
                next = Kova::Rand(2) == 0 ? PLANT_STATE_BOWLING_DOWN : PLANT_STATE_BOWLING_UP;
        }
    }

    // CalcRenderOrder runs after the row change going up but before it going down, so in both
    // cases it sees the smaller row number of the two being crossed.
    if (next == PLANT_STATE_BOWLING_UP) {
        mState = PLANT_STATE_BOWLING_UP;
        mRow -= 1;
        mRenderOrder = CalcRenderOrder();
    } else if (next == PLANT_STATE_BOWLING_DOWN) {
        mState = PLANT_STATE_BOWLING_DOWN;
        mRenderOrder = CalcRenderOrder();
        mRow += 1;
    }
}
