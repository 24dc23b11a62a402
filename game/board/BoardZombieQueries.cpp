// The board's questions about its zombies in combat: the zombie under a point, the stacked
// twins the render list may leave out, and explosions over a circle.
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/Reanimation.h"
#include "game/objects/GridItem.h"
#include "game/objects/ObjectEffects.h"
#include "game/zombies/Zombie.h"

namespace {

// Dealt by explosions that do not burn; burning ones go through ApplyBurn instead.
constexpr int kExplosionDamage = 1800;

// Compares the states that ZombieOccupySameSpace needs to match before it treats two zombies as
// twins. A new flag that changes how a zombie looks belongs here too, or a different-looking one
// could be left out.
bool SameFlags(const Zombie& a, const Zombie& b)
{
    return a.mMindControlled == b.mMindControlled && a.mBlowingAway == b.mBlowingAway &&
           a.mHasHead == b.mHasHead && a.mHasArm == b.mHasArm && a.mHasObject == b.mHasObject &&
           a.mInPool == b.mInPool && a.mOnHighGround == b.mOnHighGround &&
           a.mYuckyFace == b.mYuckyFace;
}

// Treats a missing body and a dead one alike, so callers need a single null test.
Reanimation* LiveBody(const Zombie& zombie)
{
    Reanimation* body = zombie.BodyReanim();
    return body != nullptr && !body->mDead ? body : nullptr;
}

} // namespace

// Where zombies overlap, the one with the largest mY wins, which is the lowest on the screen. On a
// tie the first one found is kept, and null means that nothing was hit.
Zombie* Board::ZombieHitTest(int x, int y)
{
    const bool intro = mApp != nullptr && mApp->mGameScene == SCENE_LEVEL_INTRO;
    Zombie* best = nullptr;
    Zombie* zombie = nullptr;
    while (IterateZombies(zombie)) {
        if (zombie->IsDeadOrDying())
            continue;
        // The range test relies on the plant-headed types being next to each other in the enum.
        if (intro && zombie->mZombieType >= ZOMBIE_PEASHOOTER_HEAD &&
            zombie->mZombieType <= ZOMBIE_TALLNUT_HEAD)
            continue;
        if (!zombie->GetZombieRect().Contains(x, y))
            continue;
        if (best == nullptr || zombie->mY > best->mY)
            best = zombie;
    }
    return best;
}

// Returns true when an identical zombie is already marked as drawn, so this one can be skipped;
// otherwise marks it and returns false. The index must be the zombie's position in IterateZombies
// order, and the caller must clear the marks before each pass.
bool Board::ZombieOccupySameSpace(Zombie* zombie, int index, bool* drawn)
{
    Reanimation* body = LiveBody(*zombie);
    if (body != nullptr) {
        int otherIndex = 0;
        Zombie* other = nullptr;
        while (IterateZombies(other)) {
            // Counted before any test can skip the zombie, so that the index stays in step with
            // the marks.
            const int i = otherIndex++;
            // Looking only at marked zombies keeps one of each stack visible, since two twins can
            // never hide each other.
            if (other == zombie || !drawn[i])
                continue;
            if (other->mZombieType != zombie->mZombieType ||
                other->mZombiePhase != zombie->mZombiePhase || other->mX != zombie->mX ||
                other->mY != zombie->mY || other->mFrame != zombie->mFrame ||
                other->mVelX != zombie->mVelX || !SameFlags(*other, *zombie))
                continue;
            Reanimation* otherBody = LiveBody(*other);
            if (otherBody != nullptr && otherBody->mAnimTime == body->mAnimTime)
                return true;
        }
    }
    drawn[index] = true;
    return false;
}

// Damages zombies near a point, removes ladders around it, and returns how many zombies this call
// killed.
int Board::KillAllZombiesInRadius(int row, int x, int y, int radius, int rowRange, bool burn,
                                  int damageRangeFlags, Zombie* alwaysHit)
{
    int killed = 0;
    Zombie* zombie = nullptr;
    while (IterateZombies(zombie)) {
        if (!zombie->EffectedByDamage(unsigned(damageRangeFlags)))
            continue;
        // The boss stands in every row.
        const int rowDistance = zombie->mZombieType == ZOMBIE_BOSS ? 0 : zombie->mRow - row;
        // With row 2 and a range of 1, rows 1 to 3 are hit.
        if (rowDistance < -rowRange || rowDistance > rowRange)
            continue;
        // The alwaysHit zombie skips only the circle test; the damage flags and row range still
        // apply to it.
        if (zombie != alwaysHit && !GetCircleRectOverlap(x, y, radius, zombie->GetZombieRect()))
            continue;
        // Zombies that were already dying are hit again but not counted.
        const bool wasAlive = !zombie->IsDeadOrDying();
        if (burn)
            zombie->ApplyBurn();
        else
            zombie->TakeDamage(kExplosionDamage, DAMAGE_EXPLOSION, true);
        if (wasAlive && zombie->IsDeadOrDying())
            ++killed;
    }

    const int col = PixelToGridXKeepOnBoard(x, y);
    const int gridRow = PixelToGridYKeepOnBoard(x, y);
    GridItem* item = nullptr;
    while (IterateGridItems(item)) {
        if (item->mGridItemType != GRIDITEM_LADDER)
            continue;
        // Ladders go by a square of cells, not the circle: a range of 1 around column 4 covers
        // columns 3 to 5.
        if (item->mGridX >= col - rowRange && item->mGridX <= col + rowRange &&
            item->mGridY >= gridRow - rowRange && item->mGridY <= gridRow + rowRange)
            item->GridItemDie();
    }
    return killed;
}
