// What the game asks of a plant: on-board and ground state, upgrades, damage ranges, hit
// rectangle, render order and the height at which it is drawn in its cell.
#include <cmath>

#include "game/app/GameMode.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantCells.h"

// Answers questions about a plant from its own fields and, where its cell matters, from the board,
// and changes neither. The shooting code relies on two of the answers: UpdateShooting stops for a
// plant that is off the ground, and the damage flags go to the projectiles it fires. The upgrade
// queries build on each other, with the wider one falling back to the strict one. The height
// function stands outside the class and takes null for the board or the plant, so it also works
// for a seed that is not planted.
bool Plant::MakesSun() const
{
    return mSeedType == SEED_SUNFLOWER || mSeedType == SEED_TWIN_SUNFLOWER ||
           mSeedType == SEED_SUN_SHROOM;
}

bool Plant::IsSpiky() const { return mSeedType == SEED_SPIKEWEED || mSeedType == SEED_SPIKEROCK; }

bool Plant::IsOnBoard() const { return mIsOnBoard; }

bool Plant::IsInPlay() const
{
    return IsOnBoard() && (mApp == nullptr || mApp->mGameMode != GAMEMODE_CHALLENGE_ZEN_GARDEN);
}

bool Plant::NotOnGround() const
{
    if (mSeedType == SEED_SQUASH && (mState == 5 || mState == 6 || mState == 7))
        return true;
    return mSquished || mBungeeState == PLANT_BUNGEE_RAISED || mDead;
}

bool Plant::IsOnHighGround() const
{
    // The grid is indexed column first, so both bounds must hold before the lookup. A plant
    // outside the grid is simply not on high ground.
    if (mBoard == nullptr || mPlantCol < 0 || mPlantCol >= kMaxGridSizeX || mRow < 0 ||
        mRow >= kMaxGridSizeY)
        return false;
    return mBoard->mGridSquareType[mPlantCol][mRow] == GRIDSQUARE_HIGH_GROUND;
}

bool Plant::IsUpgradableTo(SeedType upgrade) const
{
    switch (upgrade) {
    case SEED_GATLING_PEA:
        return mSeedType == SEED_REPEATER;
    case SEED_WINTER_MELON:
        return mSeedType == SEED_MELON_PULT;
    case SEED_TWIN_SUNFLOWER:
        return mSeedType == SEED_SUNFLOWER;
    case SEED_SPIKEROCK:
        return mSeedType == SEED_SPIKEWEED;
    case SEED_GOLD_MAGNET:
        return mSeedType == SEED_MAGNET_SHROOM;
    case SEED_GLOOM_SHROOM:
        return mSeedType == SEED_FUME_SHROOM;
    case SEED_COB_CANNON:
        // Only the cell that passes the spot test as it stands counts here; IsPartOfUpgradableTo
        // also accepts the other half.
        return mSeedType == SEED_KERNEL_PULT && mBoard != nullptr &&
               IsCobCannonSpot(mBoard, mPlantCol, mRow);
    case SEED_CATTAIL: {
        if (mSeedType != SEED_LILY_PAD)
            return false;
        Plant* top = FindNormalPlantAt(mBoard, mPlantCol, mRow);
        // A lily pad that is empty or carries some other plant passes; one already under a cattail
        // does not.
        return top == nullptr || top->mSeedType != SEED_CATTAIL;
    }
    default:
        return false;
    }
}

bool Plant::IsPartOfUpgradableTo(SeedType upgrade) const
{
    if (upgrade == SEED_COB_CANNON && mSeedType == SEED_KERNEL_PULT) {
        if (mBoard == nullptr)
            return false;
        // The pair is tested from its left cell, so a kernel-pult in column 4 counts if the spot
        // is valid at column 4 or at column 3.
        return IsCobCannonSpot(mBoard, mPlantCol, mRow) ||
               IsCobCannonSpot(mBoard, mPlantCol - 1, mRow);
    }
    return IsUpgradableTo(upgrade);
}

unsigned Plant::GetDamageRangeFlags(PlantWeapon weapon) const
{
    switch (mSeedType) {
    case SEED_CACTUS:
        // The weapon matters for the cactus alone: secondary is its low shot, primary its raised
        // one.
        return weapon == PLANT_WEAPON_SECONDARY ? 1 : 2;
    case SEED_CHERRY_BOMB:
    case SEED_DOOM_SHROOM:
    case SEED_JALAPENO:
    case SEED_COB_CANNON:
        return 127;
    case SEED_SQUASH:
    case SEED_CABBAGE_PULT:
    case SEED_KERNEL_PULT:
    case SEED_MELON_PULT:
    case SEED_WINTER_MELON:
        return 13;
    case SEED_POTATO_MINE:
        return 77;
    case SEED_CHOMPER:
    case SEED_PUFF_SHROOM:
    case SEED_FUME_SHROOM:
    case SEED_SEA_SHROOM:
    case SEED_GLOOM_SHROOM:
        return 9;
    case SEED_CATTAIL:
        return 11;
    case SEED_TANGLE_KELP:
        return 5;
    case SEED_GIANT_WALLNUT:
        return 17;
    default:
        return 1;
    }
}

// The Zen garden's plant needs come from the garden object; the application has none yet, so no
// cursor matches.
bool Plant::NeedMatchesCursorType(CursorType) const { return false; }

Kova::TRect<int> Plant::GetPlantRect() const
{
    switch (mSeedType) {
    case SEED_TALL_NUT:
        // Moved 10 to the right but not narrowed, so it ends 10 past mX + mWidth. The default case
        // trims 10 from both sides instead.
        return Kova::TRect<int>(mX + 10, mY, mWidth, mHeight);
    case SEED_PUMPKIN:
        return Kova::TRect<int>(mX, mY, mWidth - 20, mHeight);
    case SEED_COB_CANNON:
        return Kova::TRect<int>(mX, mY, 140, 80);
    default:
        return Kova::TRect<int>(mX + 10, mY, mWidth - 20, mHeight);
    }
}

int Plant::CalcRenderOrder() const
{
    SeedType seed = ImitatedType(mSeedType, mImitaterType);
    // Bowling levels have no layers within a cell; 805 - mX equals the value of the ordinary layer
    // below.
    if (mApp != nullptr && mApp->IsWallnutBowlingLevel())
        return Board::MakeRenderOrder(305000, mRow, 805 - mX);
    int sub = 1;
    if (seed == SEED_PUMPKIN)
        sub = 2;
    else if (IsFlying(seed))
        sub = 3;
    else if (seed == SEED_FLOWER_POT || seed == SEED_LILY_PAD)
        sub = 0;
    // At mX 200 a pot gives 600, an ordinary plant 605, a pumpkin 610 and a flyer 615. The layers
    // span only 15, so a plant 16 or more further left outranks them all.
    return Board::MakeRenderOrder(302000, mRow, sub * 5 + 800 - mX);
}

float PlantDrawHeightOffset(Board* board, Plant* plant, SeedType seed, int col, int row)
{
    float offset = 0;
    bool floats = seed == SEED_LILY_PAD || seed == SEED_TANGLE_KELP || seed == SEED_SEA_SHROOM ||
                  seed == SEED_CATTAIL;
    // Plants of the floating types bob even without a board; flying ones never do.
    if (!Plant::IsFlying(seed) && (floats || (board != nullptr && board->IsPoolSquare(col, row)))) {
        int counter = board != nullptr ? board->mMainCounter
                                       : (gTurvApp != nullptr ? gTurvApp->mAppCounter : 0);
        // A swing of 2 either way that repeats every 200 ticks. Neighbouring rows are in opposite
        // phase: in column 0 at tick 50, row 0 gets +2 and row 1 gets -2.
        offset += 2 * std::sin(row * 3.1415927f + col * 0.7853982f + counter * 6.2831855f / 200);
    }
    bool inPot = false;
    // A pot must not be lifted by itself, and a null plant counts as not squished.
    if (board != nullptr && (plant == nullptr || !plant->mSquished) && seed != SEED_FLOWER_POT) {
        Plant* pot = FindFlowerPotAt(board, col, row);
        if (pot != nullptr && !pot->mSquished) {
            offset += PlantFlowerPotHeightOffset(seed, 1.0f);
            inPot = true;
        }
    }
    switch (seed) {
    case SEED_FLOWER_POT:
        offset += 26;
        break;
    case SEED_LILY_PAD:
        offset += 25;
        break;
    case SEED_STARFRUIT:
        offset += 10;
        break;
    case SEED_TANGLE_KELP:
        offset += 24;
        break;
    case SEED_SEA_SHROOM:
        offset += 28;
        break;
    case SEED_COFFEE_BEAN:
        offset -= 20;
        break;
    case SEED_PUMPKIN:
        offset += 15;
        break;
    case SEED_PUFF_SHROOM:
        offset += 5;
        break;
    case SEED_SCAREDY_SHROOM:
        offset -= 14;
        break;
    case SEED_GRAVE_BUSTER:
        offset -= 40;
        break;
    case SEED_SPIKEWEED:
    case SEED_SPIKEROCK: {
        if (seed == SEED_SPIKEROCK)
            offset += 6;
        int lastRow = board != nullptr && board->StageHas6Rows() ? 5 : 4;
        // The pot is tested first because a potted plant on a roof meets both conditions. There a
        // spikerock gets 6 + 5 - 12 = -1 on top of the pot's own offset; without a pot it gets 6 +
        // 15 - 12 = 9.
        if (inPot)
            offset += 5;
        else if (board != nullptr && board->StageHasRoof())
            offset += 15;
        else if (board != nullptr && board->IsPoolSquare(col, row))
            offset += 0;
        else if (row == lastRow)
            offset += 6;
        else
            offset += 15;
        break;
    }
    default:
        break;
    }
    if (board != nullptr && board->StageHasRoof())
        offset -= 12;
    return offset;
}
