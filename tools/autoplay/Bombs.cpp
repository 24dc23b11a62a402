// The bombs of the conveyor belts: a cherry bomb, jalapeno or ice-shroom put where its blast
// takes the most zombies, or where a zombie near the house must be stopped at once.
#include <cstdio>

#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/objects/Plant.h"
#include "game/zombies/DamageFlags.h"
#include "tools/autoplay/Autoplayer.h"

namespace Autoplay {

namespace {

// The blasts reach every zombie but the hypnotised and the dying.
constexpr unsigned kBlastFlags =
    RANGE_GROUND | RANGE_FLYING | RANGE_SUBMERGED | RANGE_JUMPING | RANGE_UNDERGROUND;
// A zombie this near the house (columns) is stopped whatever the blast takes besides.
constexpr int kUrgentColumns = 2;

bool Reaches(Board* board, SeedType seed, int column, int row, Zombie* zombie)
{
    if (seed == SEED_ICE_SHROOM)
        return zombie->mIceTrapCounter == 0 && zombie->CanBeFrozen();
    if (seed == SEED_JALAPENO)
        return zombie->mRow == row;
    if (zombie->mRow < row - 1 || zombie->mRow > row + 1)
        return false;
    // As the plant sets it off: around the plant's middle, one row above and below.
    const int cx = board->GridToPixelX(column, row) + Plant::kPlantSize / 2;
    const int cy = board->GridToPixelY(column, row) + Plant::kPlantSize / 2;
    return GetCircleRectOverlap(cx, cy, Plant::kCherryBombRadius, zombie->GetZombieRect());
}

} // namespace

bool Autoplayer::TapBomb(const Bomb& b)
{
    Board* board = gTurvApp->mBoard;
    // One at a time: a bomb still on its fuse takes what the next would.
    Plant* plant = nullptr;
    while (board->IteratePlants(plant))
        if (!plant->mDead && plant->mSeedType == b.seed)
            return false;
    int bestColumn = -1, bestRow = -1, bestHealth = 0;
    bool bestUrgent = false;
    for (int row = 0; row < kMaxGridSizeY; ++row) {
        for (int column = kMaxGridSizeX - 1; column >= 0; --column) {
            if (board->CanPlantAt(column, row, b.seed) != PLANTING_OK)
                continue;
            int health = 0;
            bool urgent = false;
            Zombie* zombie = nullptr;
            while (board->IterateZombies(zombie)) {
                if (zombie->mDead || zombie->IsDeadOrDying() ||
                    zombie->mPosX >= float(kGuardReachX) ||
                    !zombie->EffectedByDamage(kBlastFlags) ||
                    !Reaches(board, b.seed, column, row, zombie))
                    continue;
                health += HealthLeft(zombie);
                if (zombie->mPosX < float(board->GridToPixelX(kUrgentColumns, zombie->mRow)))
                    urgent = true;
            }
            if (health == 0 || (!urgent && health < b.health))
                continue;
            if ((urgent && !bestUrgent) || (urgent == bestUrgent && health > bestHealth))
                bestColumn = column, bestRow = row, bestHealth = health, bestUrgent = urgent;
        }
    }
    if (bestColumn < 0)
        return false;
    if (TryPlant(b.seed, bestColumn, bestRow) != Try::Planted)
        return false;
    std::fprintf(stderr, "autoplay: frame %d: the blast reaches zombie health %d%s\n", mFrame,
                 bestHealth, bestUrgent ? ", one near the house" : "");
    return true;
}

} // namespace Autoplay
