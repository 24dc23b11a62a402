// Whom a plant attacks: the reach of each plant and weapon, the choice of a target zombie and
// the distance to the nearest zombie in reach.
#include <algorithm>
#include <cmath>

#include "game/app/GameMode.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/minigames/Challenge.h"
#include "game/objects/Plant.h"
#include "game/zombies/Zombie.h"

namespace {
// Compared with mState in FindTargetZombie, where it widens the chomper's reach.
constexpr int kChomperStateBiting = 10;
} // namespace

// Gives the reach in board coordinates, from the plant's current position. The target search uses
// it, and so do the torchwood's fire and the check for a pea about to enter it.
Kova::TRect<int> Plant::GetPlantAttackRect(PlantWeapon weapon)
{
    const int x = mX;
    const int y = mY;
    const int w = mWidth;
    const int h = mHeight;
    // Tested before the seed type, so in bowling every plant reaches only as far as its own body
    // less 20 on the right.
    if (mApp != nullptr && mApp->IsWallnutBowlingLevel())
        return {x, y, w - 20, h};
    // The rear head covers everything from the board's left edge to just inside the plant. The
    // front head falls through to the default reach.
    if (mSeedType == SEED_SPLIT_PEA && weapon == PLANT_WEAPON_SECONDARY)
        return {0, y, x + 16, h};
    switch (mSeedType) {
    case SEED_LEFT_REPEATER:
        return {0, y, x, h};
    case SEED_SQUASH:
        return {x + 20, y, w - 35, h};
    // A narrow bite in front: a chomper at x 200 covers 280 to 320.
    case SEED_CHOMPER:
        return {x + 80, y, 40, h};
    case SEED_SPIKEWEED:
    case SEED_SPIKEROCK:
        return {x + 20, y, w - 50, h};
    case SEED_POTATO_MINE:
        return {x, y, w - 25, h};
    case SEED_TORCHWOOD:
        return {x + 50, y, 30, h};
    case SEED_PUFF_SHROOM:
    case SEED_SEA_SHROOM:
        return {x + 60, y, 230, h};
    case SEED_FUME_SHROOM:
        return {x + 60, y, 340, h};
    // A plant at 200, 200 covers 120 to 360 both ways. This height goes with the three rows
    // FindTargetZombie admits for it.
    case SEED_GLOOM_SHROOM:
        return {x - 80, y - 80, 240, 240};
    case SEED_TANGLE_KELP:
        return {x, y, w, h};
    // Fixed numbers that don't depend on where the plant stands; the choice is left to the score
    // in FindTargetZombie.
    case SEED_CATTAIL:
        return {-800, -600, 1600, 1200};
    default:
        return {x + 60, y, 800, h};
    }
}

// Passes each zombie through the row, damage and reach tests, then keeps the one with the highest
// score, or returns null if none passes. The row is a parameter, so a caller can ask about a lane
// other than the plant's own.
Zombie* Plant::FindTargetZombie(int row, PlantWeapon weapon)
{
    const unsigned flags = GetDamageRangeFlags(weapon);
    const Kova::TRect<int> attackRect = GetPlantAttackRect(weapon);
    const bool chomper = mSeedType == SEED_CHOMPER;
    const bool mine = mSeedType == SEED_POTATO_MINE;
    // ---- Portal combat: shooters aim through the portals, in place of the row and reach ----
    const bool throughPortals =
        mApp != nullptr && mApp->mGameMode == GAMEMODE_CHALLENGE_PORTAL_COMBAT &&
        mBoard->mChallenge != nullptr &&
        (mSeedType == SEED_PEASHOOTER || mSeedType == SEED_CACTUS || mSeedType == SEED_REPEATER);
    Zombie* best = nullptr;
    int bestScore = 0;
    Zombie* zombie = nullptr;
    while (mBoard->IterateZombies(zombie)) {
        // The boss counts as being in whichever row is asked for.
        const int distance = zombie->mZombieType == ZOMBIE_BOSS ? 0 : zombie->mRow - row;
        // Mines, chompers and kelp don't spend themselves on a headless zombie or one already
        // claimed by a kelp.
        if ((mine || chomper || mSeedType == SEED_TANGLE_KELP) &&
            (!zombie->mHasHead || zombie->IsTangleKelpTarget()))
            continue;
        if (throughPortals) {
            if (!mBoard->mChallenge->CanTargetZombieWithPortals(this, zombie))
                continue;
        } else if (mSeedType == SEED_GLOOM_SHROOM) {
            if (distance < -1 || distance > 1)
                continue;
        } else if (mSeedType != SEED_CATTAIL && distance != 0) {
            continue;
        }
        if (!zombie->EffectedByDamage(flags))
            continue;

        // A fresh copy for each zombie, since the changes below must not carry over to the next
        // one.
        Kova::TRect<int> rect = attackRect;
        int tolerance = 0;
        if (chomper) {
            // Moves the left edge in by 20 and keeps the right edge where it was.
            if (zombie->mZombiePhase == ZPHASE_DIGGER_WALK_RIGHT) {
                rect.mX += 20;
                rect.mWidth -= 20;
            }
            if (zombie->mZombiePhase == ZPHASE_POGO_BOUNCE ||
                (zombie->mZombieType == ZOMBIE_BUNGEE && zombie->mTargetCol == mPlantCol))
                continue;
            // Tolerance is the gap still accepted between the rectangles. A chomper whose bite
            // ends at x 320 can then take a zombie starting at 380.
            if (zombie->mIsEating || mState == kChomperStateBiting)
                tolerance = 60;
        }
        if (mine) {
            if ((zombie->mZombieType == ZOMBIE_POGO && zombie->mHasObject) ||
                zombie->mZombiePhase == ZPHASE_POLE_JUMP || zombie->mZombiePhase == ZPHASE_POLE_RUN)
                continue;
            // Cuts 40 off the mine's left side, so a vaulter that is neither running nor jumping
            // must be further right to set it off.
            if (zombie->mZombieType == ZOMBIE_POLE_VAULTING) {
                rect.mX += 40;
                rect.mWidth -= 40;
            }
            // The reverse of the chomper's rule: the mine accepts a bungee zombie only when it is
            // aimed at this column.
            if (zombie->mZombieType == ZOMBIE_BUNGEE && zombie->mTargetCol != mPlantCol)
                continue;
            if (zombie->mIsEating)
                tolerance = 30;
        }
        if (mSeedType == SEED_EXPLODE_O_NUT && zombie->mZombiePhase == ZPHASE_POLE_JUMP)
            continue;
        if (mSeedType == SEED_TANGLE_KELP && !zombie->mInPool)
            continue;

        const Kova::TRect<int> zombieRect = zombie->GetZombieRect();
        // A negative overlap is a gap, so with no tolerance rectangles that just touch still
        // count.
        if (!throughPortals && GetRectOverlap(rect, zombieRect) < -tolerance)
            continue;

        // The zombie furthest left wins: one at x 300 scores -300 and beats one at 450.
        int score = -zombieRect.mX;
        if (mSeedType == SEED_CATTAIL) {
            // Flying zombies first, then the nearest.
            const float dx = float(zombieRect.mX) + float(zombieRect.mWidth) / 2 - float(mX + 40);
            const float dy = float(zombieRect.mY) + float(zombieRect.mHeight) / 2 - float(mY + 40);
            score = -int(std::sqrt(dx * dx + dy * dy));
            // The bonus outweighs any distance on the board: a flyer 700 away scores 9300, a
            // walker 50 away only -50.
            if (zombie->IsFlying())
                score += 10000;
        }
        // Scores are usually negative, so the first candidate is taken whatever it scores rather
        // than compared with the starting 0. On a tie the earlier zombie stays.
        if (best == nullptr || score > bestScore) {
            best = zombie;
            bestScore = score;
        }
    }
    return best;
}

int Plant::DistanceToClosestZombie()
{
    const unsigned flags = GetDamageRangeFlags(PLANT_WEAPON_PRIMARY);
    const Kova::TRect<int> rect = GetPlantAttackRect(PLANT_WEAPON_PRIMARY);
    // Doubles as the answer when no zombie qualifies and as the largest distance ever returned.
    int closest = 1000;
    Zombie* zombie = nullptr;
    while (mBoard->IterateZombies(zombie)) {
        if (zombie->mRow != mRow || !zombie->EffectedByDamage(flags))
            continue;
        // An overlap turns into a negative gap and is raised to 0; a zombie 35 beyond the reach
        // gives 35.
        const int gap = -GetRectOverlap(rect, zombie->GetZombieRect());
        closest = std::min(closest, std::max(0, gap));
    }
    return closest;
}
