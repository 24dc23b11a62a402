// Where a plant may go: the plants of a cell by role, the planting rules with their refusal
// codes, the cell a touch means for a seed, and the making of plants with their effects.
#include <cmath>

#include "game/app/GameMode.h"
#include "game/app/LayoutConstants.h"
#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/ZelFoley.h"
#include "game/menus/StoreItem.h"
#include "game/minigames/Challenge.h"
#include "game/minigames/ZenGarden.h"
#include "game/objects/Plant.h"
#include "game/objects/Projectile.h"
#include "game/screens/CutScene.h"

namespace {
// CanPlantAt compares this with mGardenType cast to int; in that garden it admits just the seeds
// that pass Plant::IsAquatic.
constexpr int kGardenAquarium = 3;

// Both upper limits are exclusive. CanPlantAt relies on this test before it indexes
// mGridSquareType[x][y], and GetPlantsOnDozi uses it to answer empty for a cell off the grid.
bool InGrid(int column, int row)
{
    return column >= 0 && column < kMaxGridSizeX && row >= 0 && row < kMaxGridSizeY;
}

// Combines both seed fields through ImitatedType, while several rules below compare mSeedType
// directly. The two tests can disagree for an imitater, so don't swap one for the other.
SeedType RoleType(const Plant* plant)
{
    return ImitatedType(plant->mSeedType, plant->mImitaterType);
}

bool Grabbed(const Plant* plant) { return plant->mBungeeState == PLANT_BUNGEE_GRABBED; }

// A worn plant that the first-aid wall-nut lets the player plant over.
bool Worn(const Plant* plant) { return plant->mPlantHealth < plant->mPlantMaxHealth * 2 / 3; }

// AddPlant uses this list for the mushroom flags. A mushroom seed left out of it would clear
// mOnlyMushrooms when planted.
bool IsMushroom(SeedType seed)
{
    switch (seed) {
    case SEED_PUFF_SHROOM:
    case SEED_SUN_SHROOM:
    case SEED_FUME_SHROOM:
    case SEED_HYPNO_SHROOM:
    case SEED_SCAREDY_SHROOM:
    case SEED_ICE_SHROOM:
    case SEED_DOOM_SHROOM:
    case SEED_SEA_SHROOM:
    case SEED_MAGNET_SHROOM:
    case SEED_GLOOM_SHROOM:
        return true;
    default:
        return false;
    }
}
} // namespace

// Sorts the plants of a cell into four roles. The result is reset first, so an early return leaves
// four nulls, and when two plants share a role the later one in the iteration is kept.
void Board::GetPlantsOnDozi(int column, int row, PlantsOnDozi* out)
{
    *out = PlantsOnDozi{nullptr, nullptr, nullptr, nullptr};
    if (!InGrid(column, row))
        return;
    // Bowling levels report empty cells, so the nuts there neither block planting nor turn up in
    // GetTopPlantAt. The shovel tutorial is the exception, because its plants must be found.
    if (mApp->IsWallnutBowlingLevel() && !(mCutScene && mCutScene->IsInShovelTutorial()))
        return;
    const bool zen = mApp->mGameMode == GAMEMODE_CHALLENGE_ZEN_GARDEN;
    Plant* plant = nullptr;
    while (IteratePlants(plant)) {
        const SeedType type = RoleType(plant);
        if (plant->mRow != row)
            continue;
        // A cob cannon covers its own column and the next one. With mPlantCol 3 it is found for
        // column 3 and also for column 4, since 4 - 1 is 3.
        const bool inCell = type == SEED_COB_CANNON
                                ? plant->mPlantCol == column || plant->mPlantCol == column - 1
                                : plant->mPlantCol == column;
        if (!inCell || plant->NotOnGround())
            continue;
        // Flying is tested first, so a flying plant never takes a ground role. In the zen garden a
        // lily pad counts as a normal plant, while a flower pot stays an under-plant.
        if (Plant::IsFlying(type))
            out->mFlyingPlant = plant;
        else if (type == SEED_FLOWER_POT || (type == SEED_LILY_PAD && !zen))
            out->mUnderPlant = plant;
        else if (type == SEED_PUMPKIN)
            out->mPumpkinPlant = plant;
        else
            out->mNormalPlant = plant;
    }
}

// Gathers the cell's roles with GetPlantsOnDozi and returns the first one present in the order the
// caller asks for, or null when none of those roles is filled.
Plant* Board::GetTopPlantAt(int column, int row, PlantPriority priority)
{
    PlantsOnDozi on;
    GetPlantsOnDozi(column, row, &on);
    // The order of the list is the priority, so reordering a list below changes which plant is
    // hit, dug or picked.
    auto first = [](std::initializer_list<Plant*> plants) -> Plant* {
        for (Plant* plant : plants)
            if (plant != nullptr)
                return plant;
        return nullptr;
    };
    switch (priority) {
    // Flying plants are left out, so they are not offered as something to eat, and the pumpkin
    // shields what it surrounds.
    case TOPPLANT_EATING_ORDER:
        return first({on.mPumpkinPlant, on.mNormalPlant, on.mUnderPlant});
    // Neither pumpkin nor flying plant is offered here; a cell holding just a pumpkin gives null.
    case TOPPLANT_DIGGING_ORDER:
        return first({on.mNormalPlant, on.mUnderPlant});
    case TOPPLANT_BUNGEE_ORDER:
    case TOPPLANT_CATAPULT_ORDER:
    case TOPPLANT_ZEN_TOOL_ORDER:
        return first({on.mFlyingPlant, on.mNormalPlant, on.mPumpkinPlant, on.mUnderPlant});
    case TOPPLANT_ANY:
        return first({on.mFlyingPlant, on.mPumpkinPlant, on.mNormalPlant, on.mUnderPlant});
    case TOPPLANT_ONLY_NORMAL_POSITION:
        return on.mNormalPlant;
    case TOPPLANT_ONLY_FLYING:
        return on.mFlyingPlant;
    case TOPPLANT_ONLY_PUMPKIN:
        return on.mPumpkinPlant;
    case TOPPLANT_ONLY_UNDER_PLANT:
        return on.mUnderPlant;
    }
    return nullptr;
}

// Returns PLANTING_OK or the code of the first rule that refuses. The order of the rules therefore
// decides which refusal is reported, and some early returns exist to keep a seed away from a later
// rule.
int Board::CanPlantAt(int x, int y, SeedType seed)
{
    if (!InGrid(x, y))
        return PLANTING_NOT_HERE;
    // The challenge has the first say. Zombie seeds leave here even when accepted, because the
    // plant rules below do not apply to them.
    const int ruled = mChallenge ? mChallenge->CanPlantAt(x, y, seed) : 0;
    if (ruled != PLANTING_OK || Challenge::IsZombieSeedType(seed))
        return ruled;

    PlantsOnDozi on;
    GetPlantsOnDozi(x, y, &on);
    const bool flying = Plant::IsFlying(seed);

    // A garden cell holds a single plant whatever its role. This branch always returns, so graves,
    // craters, pools and roofs play no part in the garden.
    if (mApp->mGameMode == GAMEMODE_CHALLENGE_ZEN_GARDEN) {
        if (on.mUnderPlant || on.mPumpkinPlant || on.mFlyingPlant || on.mNormalPlant)
            return PLANTING_NOT_HERE;
        if (mApp->mZenGarden && int(mApp->mZenGarden->mGardenType) == kGardenAquarium &&
            !Plant::IsAquatic(seed))
            return PLANTING_NOT_ON_WATER;
        return PLANTING_OK;
    }

    // The grave buster is settled before the general grave rule, which would otherwise refuse the
    // very cell it needs.
    const bool grave = GetGraveStoneAt(x, y) != nullptr;
    if (seed == SEED_GRAVE_BUSTER) {
        if (on.mNormalPlant)
            return PLANTING_NOT_HERE;
        return grave ? PLANTING_OK : PLANTING_ONLY_ON_GRAVES;
    }
    // Handled ahead of the general flying rule because a coffee bean also needs a sleeper beneath
    // it. A plant whose wake-up counter is already running, or one held by a bungee, does not
    // count.
    if (seed == SEED_COFFEE_BEAN) {
        if (on.mFlyingPlant)
            return PLANTING_NOT_HERE;
        Plant* normal = on.mNormalPlant;
        if (normal == nullptr || !normal->mIsAsleep || normal->mWakeUpCounter > 0 ||
            Grabbed(normal))
            return PLANTING_NEEDS_SLEEPING;
        return PLANTING_OK;
    }
    if (grave)
        return flying ? PLANTING_OK : PLANTING_NOT_ON_GRAVE;

    // An under-plant held by a bungee gives no support. A pool cell then answers
    // PLANTING_NOT_ON_WATER, and a roof cell PLANTING_NEEDS_POT, for an ordinary seed.
    Plant* under = on.mUnderPlant;
    const bool freeLily = under && RoleType(under) == SEED_LILY_PAD && !Grabbed(under);
    const bool freePot = under && RoleType(under) == SEED_FLOWER_POT && !Grabbed(under);

    if (GetCraterAt(x, y))
        return flying ? PLANTING_OK : PLANTING_NOT_ON_CRATER;
    // Placed before the flying rule, so a scary pot, ice or bare dirt refuses flying seeds too,
    // unlike a grave or a crater.
    if (GetScaryPotAt(x, y) || IsIceAt(x, y) || mGridSquareType[x][y] == GRIDSQUARE_DIRT)
        return PLANTING_NOT_HERE;

    // These three sit directly on the water, so a lily pad already there blocks them just as a
    // normal plant does.
    if (seed == SEED_LILY_PAD || seed == SEED_TANGLE_KELP || seed == SEED_SEA_SHROOM) {
        if (!IsPoolSquare(x, y))
            return PLANTING_ONLY_IN_POOL;
        return on.mNormalPlant || under ? PLANTING_NOT_HERE : PLANTING_OK;
    }
    // Plants on the ground don't matter to a flying seed; another flying plant is the one thing
    // that blocks it from here on.
    if (flying)
        return on.mFlyingPlant ? PLANTING_NOT_HERE : PLANTING_OK;
    // Spikes must touch the ground, so any under-plant refuses them as well as water and roofs.
    if ((seed == SEED_SPIKEWEED || seed == SEED_SPIKEROCK) &&
        (mGridSquareType[x][y] == GRIDSQUARE_POOL || StageHasRoof() || under))
        return PLANTING_NEEDS_GROUND;

    // A cattail seed passes the water rule here and is judged further down against the plant under
    // it. A pumpkin may go around a standing cattail even without a free lily pad in the cell.
    Plant* normal = on.mNormalPlant;
    const bool cattailInside = normal && RoleType(normal) == SEED_CATTAIL;
    if (mGridSquareType[x][y] == GRIDSQUARE_POOL && !freeLily && seed != SEED_CATTAIL &&
        !(seed == SEED_PUMPKIN && cattailInside))
        return PLANTING_NOT_ON_WATER;
    // Decided before the roof rule, which would otherwise demand a pot underneath the pot.
    if (seed == SEED_FLOWER_POT)
        return normal || under || on.mPumpkinPlant ? PLANTING_NOT_HERE : PLANTING_OK;
    if (StageHasRoof() && !freePot)
        return PLANTING_NEEDS_POT;

    // The first-aid purchase lets a worn wall-nut, tall-nut or pumpkin be replaced. Worn uses
    // whole numbers: with a maximum of 4000 the limit is 8000 / 3 = 2666, so health 2665 qualifies
    // and 2666 does not.
    const bool firstAid =
        mApp->mPlayerInfo && mApp->mPlayerInfo->mPurchases[STORE_ITEM_FIRST_AID_WALLNUT] != 0;
    // A pumpkin may surround whatever normal plant is there except a cob cannon. An existing
    // pumpkin must be worn, free of a bungee and covered by the purchase.
    if (seed == SEED_PUMPKIN) {
        if (normal && RoleType(normal) == SEED_COB_CANNON)
            return PLANTING_NOT_HERE;
        Plant* pumpkin = on.mPumpkinPlant;
        if (pumpkin == nullptr)
            return PLANTING_OK;
        return firstAid && Worn(pumpkin) && RoleType(pumpkin) == SEED_PUMPKIN && !Grabbed(pumpkin)
                   ? PLANTING_OK
                   : PLANTING_NOT_HERE;
    }
    if (freeLily && seed == SEED_POTATO_MINE)
        return PLANTING_NOT_ON_LILY;
    // A cattail upgrades the under-plant rather than a normal plant, so it is checked here and
    // needs the normal role empty.
    if (under && seed == SEED_CATTAIL) {
        if (normal)
            return PLANTING_NOT_HERE;
        return under->IsUpgradableTo(SEED_CATTAIL) && !Grabbed(under) ? PLANTING_OK
                                                                      : PLANTING_NEEDS_UPGRADE;
    }
    // Compares mSeedType, not the imitated type, so an under-plant that is still an imitater
    // carries nothing.
    if (under && under->mSeedType == SEED_IMITATER)
        return PLANTING_NOT_HERE;
    // With no normal plant there is nothing to upgrade. The cheat waives that, but still holds a
    // cob cannon to a valid pair of cells and a cattail to the pool.
    if (normal == nullptr) {
        if (mApp->mEasyPlantingCheat) {
            if (seed == SEED_COB_CANNON && !IsValidCobCannonSpot(x, y))
                return PLANTING_NEEDS_UPGRADE;
            if (seed == SEED_CATTAIL && !IsPoolSquare(x, y))
                return PLANTING_NOT_HERE;
            return PLANTING_OK;
        }
        return Plant::IsUpgrade(seed) ? PLANTING_NEEDS_UPGRADE : PLANTING_OK;
    }
    // The right base plant is tried first; an upgrade seed on any other plant then gets its own
    // refusal. Last comes first aid, which needs the same mSeedType, so a tall-nut cannot replace
    // a worn wall-nut.
    if (normal->IsUpgradableTo(seed) && !Grabbed(normal))
        return PLANTING_OK;
    if (Plant::IsUpgrade(seed))
        return PLANTING_NEEDS_UPGRADE;
    if ((seed == SEED_WALL_NUT || seed == SEED_TALL_NUT) && firstAid && Worn(normal) &&
        normal->mSeedType == seed && !Grabbed(normal))
        return PLANTING_OK;
    return PLANTING_NOT_HERE;
}

// Judges one half of a cob cannon spot. With the cheat, a cell that could take a kernel-pult
// serves as well as one that has it. CanPlantAt asks about cannon spots just for the cannon seed,
// so this call does not loop back.
bool Board::IsValidCobCannonSpotHelper(int x, int y)
{
    PlantsOnDozi on;
    GetPlantsOnDozi(x, y, &on);
    if (on.mPumpkinPlant)
        return false;
    const bool kernel = on.mNormalPlant && on.mNormalPlant->mSeedType == SEED_KERNEL_PULT;
    if (mApp->mEasyPlantingCheat)
        return kernel || CanPlantAt(x, y, SEED_KERNEL_PULT) == PLANTING_OK;
    return kernel;
}

// (x, y) is the left half. Both halves must stand on pots or both must not. If x + 1 is off the
// grid the helper refuses it, so the last column never qualifies.
bool Board::IsValidCobCannonSpot(int x, int y)
{
    if (!IsValidCobCannonSpotHelper(x, y) || !IsValidCobCannonSpotHelper(x + 1, y))
        return false;
    return (GetFlowerPotAt(x, y) != nullptr) == (GetFlowerPotAt(x + 1, y) != nullptr);
}

// Tries each kernel-pult as the left half; a pair in columns 2 and 3 is found when the one in
// column 2 comes up.
bool Board::HasValidCobCannonSpot()
{
    Plant* plant = nullptr;
    while (IteratePlants(plant)) {
        if (plant->mSeedType == SEED_KERNEL_PULT &&
            IsValidCobCannonSpot(plant->mPlantCol, plant->mRow))
            return true;
    }
    return false;
}

// Asks whether the board holds something the seed could upgrade, not whether a particular cell
// will do; CanPlantAt decides that. Seeds without such a need always pass.
bool Board::PlantingRequirementsMet(SeedType seed)
{
    switch (seed) {
    case SEED_GATLING_PEA:
        return CountPlantByType(SEED_REPEATER) > 0;
    case SEED_WINTER_MELON:
        return CountPlantByType(SEED_MELON_PULT) > 0;
    case SEED_TWIN_SUNFLOWER:
        return CountPlantByType(SEED_SUNFLOWER) > 0;
    case SEED_SPIKEROCK:
        return CountPlantByType(SEED_SPIKEWEED) > 0;
    case SEED_COB_CANNON:
        return HasValidCobCannonSpot();
    case SEED_GOLD_MAGNET:
        return CountPlantByType(SEED_MAGNET_SHROOM) > 0;
    case SEED_GLOOM_SHROOM:
        return CountPlantByType(SEED_FUME_SHROOM) > 0;
    // A lily pad that already carries a normal plant is no use to a cattail, so a plain count
    // would not do.
    case SEED_CATTAIL:
        return CountEmptyPotsOrLilies(SEED_LILY_PAD) > 0;
    default:
        return true;
    }
}

// Only the normal role makes a pot or lily count as occupied; a pumpkin or flying plant on it does
// not.
int Board::CountEmptyPotsOrLilies(SeedType seed)
{
    int count = 0;
    Plant* plant = nullptr;
    while (IteratePlants(plant)) {
        if (plant->mSeedType == seed &&
            GetTopPlantAt(plant->mPlantCol, plant->mRow, TOPPLANT_ONLY_NORMAL_POSITION) == nullptr)
            ++count;
    }
    return count;
}

// Shifts the touch point before it is turned into a cell, changing the caller's y. The shifts add
// up: a spikeweed at y 200 in the greenhouse becomes 200 - 15 - 25 = 160.
void Board::OffsetYForPlanting(int& y, SeedType seed)
{
    if (Plant::IsFlying(seed) || seed == SEED_GRAVE_BUSTER)
        y += 15;
    if (seed == SEED_SPIKEWEED || seed == SEED_SPIKEROCK)
        y -= 15;
    if (mApp->mGameMode == GAMEMODE_CHALLENGE_ZEN_GARDEN && mBackground == BACKGROUND_GREENHOUSE)
        y -= 25;
}

// The column lookup takes y as well, so the same shift is needed here to agree with
// PlantingPixelToGridY.
int Board::PlantingPixelToGridX(int x, int y, SeedType seed)
{
    OffsetYForPlanting(y, seed);
    return PixelToGridX(x, y);
}

int Board::PlantingPixelToGridY(int x, int y, SeedType seed)
{
    OffsetYForPlanting(y, seed);
    if (seed != SEED_COFFEE_BEAN)
        return PixelToGridY(x, y);
    // A coffee bean looks for a sleeping plant to land on just above or below the point.
    const int column = PixelToGridX(x, y);
    // Tries the point itself, then 30 below, then 50 above: for y 200 that is 200, 230 and 150.
    // The first sleeper wins, and without one the row of the point itself is returned.
    for (int probe : {0, 30, -50}) {
        const int row = PixelToGridY(x, y + probe);
        Plant* plant = GetTopPlantAt(column, row, TOPPLANT_ONLY_NORMAL_POSITION);
        if (plant && plant->mIsAsleep)
            return row;
    }
    return PixelToGridY(x, y);
}

// Makes the plant without effects, flags or word to the challenge; AddPlant adds those. mIsOnBoard
// is set first so that PlantInitialize already sees it. Null when the pool gives no slot.
Plant* Board::NewPlant(int column, int row, SeedType seed, SeedType imitater)
{
    Plant* plant = mPlants.DataArrayAlloc();
    if (plant == nullptr)
        return nullptr;
    plant->mIsOnBoard = true;
    plant->PlantInitialize(column, row, seed, imitater);
    return plant;
}

// Creates the plant, plays its effects, tells the challenge, then updates the level's records. If
// no plant could be made, none of these happen.
Plant* Board::AddPlant(int column, int row, SeedType seed, SeedType imitater)
{
    Plant* plant = NewPlant(column, row, seed, imitater);
    if (plant == nullptr)
        return nullptr;
    DoPlantingEffects(column, row, plant);
    if (mChallenge)
        mChallenge->PlantAdded(plant);
    // Counted after creation, so the new plant is included. The field is a high mark: losing sun
    // plants later does not lower it.
    const int sunPlants = CountPlantByType(SEED_SUNFLOWER) + CountPlantByType(SEED_SUN_SHROOM);
    if (sunPlants > mMaxSunPlants)
        mMaxSunPlants = sunPlants;
    // The imitated type is used, so a copy sets the flags of the plant it stands for.
    const SeedType type = ImitatedType(seed, imitater);
    switch (type) {
    case SEED_PEASHOOTER:
    case SEED_SNOW_PEA:
    case SEED_REPEATER:
    case SEED_THREEPEATER:
    case SEED_SPLIT_PEA:
    case SEED_GATLING_PEA:
        mPeaPlantUsed = true;
        break;
    case SEED_CABBAGE_PULT:
    case SEED_KERNEL_PULT:
    case SEED_MELON_PULT:
    case SEED_WINTER_MELON:
        mLobbedPlantUsed = true;
        break;
    default:
        break;
    }
    // A coffee bean touches neither flag. Other non-mushrooms end the mushrooms-only record, pots
    // and lily pads included.
    if (IsMushroom(type))
        mMushroomUsed = true;
    else if (type != SEED_COFFEE_BEAN)
        mOnlyMushrooms = false;
    return plant;
}

// Picks one sound and at most one particle from the background and the cell. If the grid gives
// (100, 80), the effect sits at (141, 154), and a flower pot moves it down to y 184.
void Board::DoPlantingEffects(int column, int row, Plant* plant)
{
    const int x = GridToPixelX(column, row) + 41;
    int y = GridToPixelY(column, row) + 74;
    if (plant->mSeedType == SEED_LILY_PAD)
        y += 15;
    else if (plant->mSeedType == SEED_FLOWER_POT)
        y += 30;
    constexpr int kRenderOrder = 400000;
    if (mBackground == BACKGROUND_GREENHOUSE) {
        mApp->PlayFoley(FOLEY_CERAMIC);
        return;
    }
    // The aquarium counts as water everywhere. On other boards a flying plant over a pool cell
    // makes no splash and falls through to the ordinary sound, without a particle.
    if (mBackground == BACKGROUND_AQUARIUM ||
        (!Plant::IsFlying(plant->mSeedType) && IsPoolSquare(column, row))) {
        mApp->PlayFoley(FOLEY_PLANT_WATER);
        mApp->AddZelParticle(float(x), float(y), kRenderOrder, PARTICLE_PLANTING_POOL);
        return;
    }
    mApp->PlayFoley(FOLEY_PLANT);
    if (!Plant::IsFlying(plant->mSeedType))
        mApp->AddZelParticle(float(x), float(y), kRenderOrder, PARTICLE_PLANTING);
}

// A leaf covers its own cell and the eight around it: one at column 5, row 2 answers for columns 4
// to 6 and rows 1 to 3. The first match is returned.
Plant* Board::FindUmbrellaPlant(int column, int row)
{
    Plant* plant = nullptr;
    while (IteratePlants(plant)) {
        if (plant->mSeedType == SEED_UMBRELLA_LEAF && !plant->NotOnGround() &&
            std::abs(plant->mPlantCol - column) <= 1 && std::abs(plant->mRow - row) <= 1)
            return plant;
    }
    return nullptr;
}

// Scans the plants directly instead of using GetPlantsOnDozi, so it still finds pots where that
// function reports bowling cells as empty.
Plant* Board::GetFlowerPotAt(int column, int row)
{
    Plant* plant = nullptr;
    while (IteratePlants(plant)) {
        if (plant->mPlantCol == column && plant->mRow == row && !plant->NotOnGround() &&
            plant->mSeedType == SEED_FLOWER_POT)
            return plant;
    }
    return nullptr;
}

Plant* Board::GetPumpkinAt(int column, int row)
{
    Plant* plant = nullptr;
    while (IteratePlants(plant)) {
        if (plant->mPlantCol == column && plant->mRow == row && !plant->NotOnGround() &&
            plant->mSeedType == SEED_PUMPKIN)
            return plant;
    }
    return nullptr;
}

// Flying plants and pumpkins are hit like the rest, and each victim adds to mPlantsEaten.
void Board::KillAllPlantsInRadius(int x, int y, int radius)
{
    Plant* plant = nullptr;
    while (IteratePlants(plant)) {
        if (GetCircleRectOverlap(x, y, radius, plant->GetPlantRect())) {
            ++mPlantsEaten;
            plant->Die();
        }
    }
}

// Asks MakesSun rather than comparing seeds, so the result need not match the sun-plant count in
// AddPlant.
int Board::CountSunFlowers()
{
    int count = 0;
    Plant* plant = nullptr;
    while (IteratePlants(plant))
        count += plant->MakesSun() ? 1 : 0;
    return count;
}

// The plant must be the one a zen tool would pick in its cell, and its middle must fall in the
// can's window. For a converted point (300, 300) that is x 220 to 399 and y 200 to 379.
bool Board::IsPlantInGoldWateringCanRange(int x, int y, Plant* plant)
{
    if (GetTopPlantAt(plant->mPlantCol, plant->mRow, TOPPLANT_ZEN_TOOL_ORDER) != plant)
        return false;
    const int lx = Kova::Inverse(x);
    const int ly = Kova::Inverse(y);
    const int cx = plant->mX + 40;
    const int cy = plant->mY + 40;
    return lx - 80 <= cx && cx < lx + 100 && ly - 100 <= cy && cy < ly + 80;
}

// Returns null when the pool has no slot, so callers must check before setting up the shot.
Projectile* Board::AddProjectile(int x, int y, int renderOrder, int row, ProjectileType type)
{
    Projectile* projectile = mProjectiles.DataArrayAlloc();
    if (projectile == nullptr)
        return nullptr;
    projectile->ProjectileInitialize(x, y, renderOrder, row, type);
    return projectile;
}
