// Wall-nut bowling: each nut the belt brings rolled where it does most: a wall-nut at the zombie
// nearest the house that the nuts already rolling will not bring down, an explode-o-nut at the
// thickest crowd, a giant wall-nut down the fullest row.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/minigames/Challenge.h"
#include "game/objects/Plant.h"
#include "game/objects/SeedBank.h"
#include "tools/autoplay/Autoplayer.h"

namespace Autoplay {

namespace {

// The hits a crowd must be worth before an explode-o-nut or a giant wall-nut goes at it while
// a wall-nut would do.
constexpr int kCrowdHits = 3;
// Where a zombie's body starts, right of its place (board units).
constexpr int kZombieBodyX = 20;

bool IsNut(SeedType seed)
{
    return seed == SEED_WALL_NUT || seed == SEED_EXPLODE_O_NUT || seed == SEED_GIANT_WALLNUT;
}

int HitsNeeded(const Zombie& zombie)
{
    auto hits = [](int health, int hit) { return health > 0 ? (health + hit - 1) / hit : 0; };
    return hits(zombie.mHelmHealth, Plant::kNutHelmHit) +
           hits(zombie.mShieldHealth, Plant::kNutShieldHit) + 1;
}

// The live zombies come onto the dozi, nearest the house first.
std::vector<const Zombie*> ZombiesOnDozi()
{
    std::vector<const Zombie*> zombies;
    Zombie* zombie = nullptr;
    while (gTurvApp->mBoard->IterateZombies(zombie))
        if (!zombie->mDead && !zombie->IsDeadOrDying() && zombie->mPosX < float(kGuardReachX))
            zombies.push_back(zombie);
    std::sort(zombies.begin(), zombies.end(),
              [](const Zombie* a, const Zombie* b) { return a->mPosX < b->mPosX; });
    return zombies;
}

// Whether the nuts rolling towards z in its row bring it down: as many as it and the zombies in
// front of it take, or an explode-o-nut or a giant one.
bool Covered(const Zombie* z, const std::vector<const Zombie*>& zombies)
{
    int nuts = 0;
    Plant* plant = nullptr;
    while (gTurvApp->mBoard->IteratePlants(plant)) {
        if (plant->mDead || !IsNut(plant->mSeedType) || plant->mRow != z->mRow ||
            float(plant->mX) >= z->mPosX)
            continue;
        if (plant->mSeedType != SEED_WALL_NUT)
            return true;
        ++nuts;
    }
    int taken = 0;
    for (const Zombie* ahead : zombies)
        if (ahead->mRow == z->mRow && ahead->mPosX <= z->mPosX)
            taken += HitsNeeded(*ahead);
    return nuts >= taken;
}

struct Aim {
    const Zombie* zombie = nullptr;
    int hits = 0; // what the nut ends there, in wall-nut hits
};

// An explode-o-nut goes off at the first zombie of its row: the row's front zombie whose blast
// ends the most.
Aim CrowdToBlast(const std::vector<const Zombie*>& zombies)
{
    Aim best;
    for (const Zombie* front : zombies) {
        const bool first = std::none_of(zombies.begin(), zombies.end(), [&](const Zombie* z) {
            return z->mRow == front->mRow && z->mPosX < front->mPosX;
        });
        if (!first || Covered(front, zombies))
            continue;
        int hits = 0;
        for (const Zombie* z : zombies)
            if (std::abs(z->mRow - front->mRow) <= 1 &&
                std::abs(z->mPosX - front->mPosX) <= float(Plant::kExplodeONutRadius))
                hits += HitsNeeded(*z);
        if (hits > best.hits)
            best = {front, hits};
    }
    return best;
}

// A giant wall-nut rolls straight through its row: the row whose zombies take the most.
Aim RowToSweep(const std::vector<const Zombie*>& zombies)
{
    Aim best;
    for (const Zombie* front : zombies) {
        if (Covered(front, zombies))
            continue;
        int hits = 0;
        for (const Zombie* z : zombies)
            if (z->mRow == front->mRow && !Covered(z, zombies))
                hits += HitsNeeded(*z);
        if (hits > best.hits)
            best = {front, hits};
    }
    return best;
}

} // namespace

const Zombie* Autoplayer::BowlingTarget()
{
    const std::vector<const Zombie*> zombies = ZombiesOnDozi();
    for (const Zombie* z : zombies)
        if (!Covered(z, zombies))
            return z;
    return nullptr;
}

bool Autoplayer::BowlNut(Planting& p)
{
    Board* board = gTurvApp->mBoard;
    if (!gTurvApp->IsWallnutBowlingLevel() || !board->HasConveyorBeltSeedBank()) {
        Fail("bowl plays the wall-nut bowling levels only");
        return false;
    }
    if (board->mLevelAwardSpawned) {
        p.done = true;
        return false;
    }
    const Zombie* nearest = BowlingTarget();
    if (nearest == nullptr)
        return false;
    bool held[3] = {};
    const SeedType kinds[3] = {SEED_GIANT_WALLNUT, SEED_EXPLODE_O_NUT, SEED_WALL_NUT};
    SeedBank* bank = board->mSeedBank;
    for (int s = 0; s < bank->mNumPackets; ++s)
        for (int k = 0; k < 3; ++k)
            held[k] =
                held[k] || (bank->mSeedPackets[s].mPacketType == kinds[k] && PacketTakeable(s));
    // The crowds first, then the nearest zombie with whatever nut there is.
    const std::vector<const Zombie*> zombies = ZombiesOnDozi();
    SeedType seed = SEED_NONE;
    const Zombie* target = nearest;
    if (const Aim sweep = RowToSweep(zombies); held[0] && sweep.hits > kCrowdHits)
        seed = SEED_GIANT_WALLNUT, target = sweep.zombie;
    else if (const Aim blast = CrowdToBlast(zombies); held[1] && blast.hits >= kCrowdHits)
        seed = SEED_EXPLODE_O_NUT, target = blast.zombie;
    else
        for (int k = 2; k >= 0 && seed == SEED_NONE; --k)
            if (held[k])
                seed = kinds[k];
    if (seed == SEED_NONE)
        return false;
    // The column nearest the zombie whose nut starts left of its body.
    const int row = target->mRow;
    int column = Challenge::kBowlingLastColumn;
    while (column > 0 &&
           board->GridToPixelX(column, row) + kCellMiddleX >= int(target->mPosX) + kZombieBodyX)
        --column;
    for (; column >= 0; --column) {
        if (board->CanPlantAt(column, row, seed) != PLANTING_OK)
            continue;
        if (TryPlant(seed, column, row) != Try::Planted)
            return false;
        std::fprintf(stderr, "autoplay: frame %d: bowled at the zombie at x %.0f in row %d\n",
                     mFrame, double(target->mPosX), row);
        return true;
    }
    return false;
}

} // namespace Autoplay
