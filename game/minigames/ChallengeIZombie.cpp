// The I, Zombie puzzles of the mode rules: the defenders and brains of each stage, the zombies
// the player drops right of the line, the brains they take, the sun the sunflowers give up and
// the loss when the player can field no further zombie.
#include <algorithm>
#include <iterator>

#include "framework/graphics/Graphics.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/dialogs/MessageWidget.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelParticle.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/effects/ZelRandom.h"
#include "game/minigames/Challenge.h"
#include "game/objects/Coin.h"
#include "game/objects/CursorObject.h"
#include "game/objects/GridItem.h"
#include "game/objects/ObjectEffects.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantDefinitions.h"
#include "game/objects/SeedBank.h"
#include "game/objects/SeedPacket.h"
#include "game/res/Resources.h"
#include "game/zombies/Zombie.h"

namespace {

// One brain per row. The number also serves as the row count for random placement and as the score
// that finishes a stage.
constexpr int kNumBrains = 5;
// IZombieEatBrain takes one off per call, so a brain lasts 70 calls, shared by all zombies that
// eat it.
constexpr int kBrainBites = 70;
constexpr int kSquishedBrainSteps = 500;
// Higher than kGroundLayer, which IZombieSquishBrain moves a flattened brain down to.
constexpr int kBrainLayer = 302000;
constexpr int kGroundLayer = 301000;
// A zombie reaches the brain once the left edge of its attack rectangle is below this x.
constexpr int kBrainReachX = 126;
// The counter must run this far below zero before IZombieUpdate gives the zombie a new speed.
constexpr int kStuckHitCounter = -500;
// With no zombie on the board, less sun than this means the stage is lost.
constexpr int kCheapestZombie = 50;
constexpr int kDefenderFilter = 2;
constexpr int kNoFilter = -1;
constexpr int kCurveEaseIn = 1;
constexpr int kLootDropFactor = 12;

// One step of a puzzle's layout: count 0 puts the seed in the cell (column, row); otherwise
// count defenders go to random cells of the row (-1 all rows) left of the line.
struct Placement {
    SeedType mSeed;
    // Zero doubles as the mark of a fixed cell, so Random with a count of 0 would be read as a
    // plant for column 0.
    int mCount;
    int mColumn;
    int mRow;
};

constexpr Placement At(SeedType seed, int column, int row) { return {seed, 0, column, row}; }
constexpr Placement Random(SeedType seed, int count, int row = -1) { return {seed, count, 0, row}; }

// Steps run in order, and a taken cell is not planted again, so fixed cells come before random
// ones. The counts fill the area left of the line exactly: 2 + 7 + 3 + 6 + 2 = 20 plants for 4
// columns by 5 rows.
constexpr Placement kLayout60[] = {
    At(SEED_SUNFLOWER, 3, 2), At(SEED_SUNFLOWER, 3, 3),   Random(SEED_SUNFLOWER, 7),
    Random(SEED_SQUASH, 3),   Random(SEED_PEASHOOTER, 6), Random(SEED_SNOW_PEA, 2),
};
// Steps bound to a row come before those for all rows, which could otherwise use up that row's
// cells. Row 0 is full after its two fixed and two random plants.
constexpr Placement kLayout61[] = {
    At(SEED_SPIKEWEED, 3, 0),     At(SEED_SUNFLOWER, 2, 0),      At(SEED_SUNFLOWER, 3, 3),
    Random(SEED_SPIKEWEED, 1, 0), Random(SEED_PEASHOOTER, 1, 0), Random(SEED_SNOW_PEA, 2, 3),
    Random(SEED_SUNFLOWER, 1, 3), Random(SEED_SUNFLOWER, 4),     Random(SEED_SPIKEWEED, 2),
    Random(SEED_SNOW_PEA, 2),     Random(SEED_PEASHOOTER, 4),
};
// Torchwood is the first random step because StaysNearLine bars it from column 0; later it might
// find too few cells.
constexpr Placement kLayout62[] = {
    At(SEED_POTATO_MINE, 3, 0), At(SEED_SUNFLOWER, 2, 0),   At(SEED_POTATO_MINE, 2, 2),
    At(SEED_SUNFLOWER, 2, 4),   At(SEED_TORCHWOOD, 3, 3),   Random(SEED_TORCHWOOD, 2),
    Random(SEED_SUNFLOWER, 5),  Random(SEED_PEASHOOTER, 7), Random(SEED_SPLIT_PEA, 1),
};
constexpr Placement kLayout63[] = {
    At(SEED_WALL_NUT, 3, 0),       At(SEED_SUNFLOWER, 2, 0),       At(SEED_WALL_NUT, 3, 1),
    At(SEED_WALL_NUT, 3, 2),       At(SEED_SUNFLOWER, 2, 2),       At(SEED_WALL_NUT, 3, 3),
    At(SEED_WALL_NUT, 3, 4),       At(SEED_SUNFLOWER, 2, 4),       Random(SEED_PEASHOOTER, 1, 0),
    Random(SEED_SNOW_PEA, 1, 1),   Random(SEED_FUME_SHROOM, 2, 2), Random(SEED_SNOW_PEA, 1, 3),
    Random(SEED_PEASHOOTER, 1, 4), Random(SEED_PEASHOOTER, 2),     Random(SEED_SUNFLOWER, 4),
};
constexpr Placement kLayout64[] = {
    At(SEED_SUNFLOWER, 3, 2),   At(SEED_SUNFLOWER, 3, 3),      Random(SEED_CACTUS, 1, 1),
    Random(SEED_CACTUS, 1, 4),  Random(SEED_MAGNET_SHROOM, 1), Random(SEED_SUNFLOWER, 5),
    Random(SEED_PEASHOOTER, 8), Random(SEED_SNOW_PEA, 2),
};
// From this stage the line stands at column 5, so the counts add up to 25 instead of 20.
constexpr Placement kLayout65[] = {
    At(SEED_GARLIC, 4, 1),        At(SEED_GARLIC, 4, 3),       Random(SEED_SUNFLOWER, 3, 1),
    Random(SEED_SUNFLOWER, 3, 3), Random(SEED_TORCHWOOD, 2),   Random(SEED_SUNFLOWER, 2),
    Random(SEED_SPIKEWEED, 3),    Random(SEED_SNOW_PEA, 1),    Random(SEED_PEASHOOTER, 5),
    Random(SEED_SQUASH, 2),       Random(SEED_KERNEL_PULT, 2),
};
constexpr Placement kLayout66[] = {
    At(SEED_SUNFLOWER, 4, 2),    At(SEED_SUNFLOWER, 4, 4), Random(SEED_SUNFLOWER, 6),
    Random(SEED_POTATO_MINE, 9), Random(SEED_CHOMPER, 8),
};
constexpr Placement kLayout67[] = {
    Random(SEED_WALL_NUT, 3), Random(SEED_MAGNET_SHROOM, 2), Random(SEED_PEASHOOTER, 8),
    Random(SEED_SQUASH, 2),   Random(SEED_POTATO_MINE, 2),   Random(SEED_SUNFLOWER, 8),
};
// The line stands at column 6 here, and the steps for each row add up to 6 plants: row 0 gets 4
// mines and 2 sunflowers. No step is left to all rows.
constexpr Placement kLayout68[] = {
    At(SEED_TALL_NUT, 5, 1),           At(SEED_TORCHWOOD, 5, 3),     Random(SEED_POTATO_MINE, 4, 0),
    Random(SEED_SUNFLOWER, 2, 0),      Random(SEED_SUNFLOWER, 2, 1), Random(SEED_THREEPEATER, 1, 1),
    Random(SEED_SNOW_PEA, 1, 1),       Random(SEED_SPLIT_PEA, 1, 1), Random(SEED_CHOMPER, 3, 2),
    Random(SEED_SUNFLOWER, 2, 2),      Random(SEED_SQUASH, 1, 2),    Random(SEED_PEASHOOTER, 3, 3),
    Random(SEED_SUNFLOWER, 2, 3),      Random(SEED_SUNFLOWER, 1, 4), Random(SEED_FUME_SHROOM, 1, 4),
    Random(SEED_SCAREDY_SHROOM, 1, 4), Random(SEED_STARFRUIT, 1, 4), Random(SEED_SPLIT_PEA, 1, 4),
    Random(SEED_MAGNET_SHROOM, 1, 4),
};

// The endless mode's further defenders, all rows: five heavy sets, and the three mixed sets.
constexpr Placement kHeavy0[] = {Random(SEED_SNOW_PEA, 9), Random(SEED_SPLIT_PEA, 4),
                                 Random(SEED_REPEATER, 4)};
// Like the other heavy and mixed sets, this adds up to 17 plants. With the 8 sunflowers and
// puff-shrooms placed before it, that fills the 25 cells of the endless mode.
constexpr Placement kHeavy1[] = {Random(SEED_POTATO_MINE, 9), Random(SEED_CHOMPER, 8)};
constexpr Placement kHeavy2[] = {Random(SEED_SPIKEWEED, 9), Random(SEED_STARFRUIT, 8)};
constexpr Placement kHeavy3[] = {Random(SEED_FUME_SHROOM, 9), Random(SEED_MAGNET_SHROOM, 8)};
constexpr Placement kHeavy4[] = {Random(SEED_SCAREDY_SHROOM, 12), Random(SEED_SUNFLOWER, 5)};
// The wall-nut and torchwood come first, while the columns near the line that they are limited to
// still have room.
constexpr Placement kMixedA[] = {
    Random(SEED_WALL_NUT, 1),    Random(SEED_TORCHWOOD, 1),     Random(SEED_POTATO_MINE, 1),
    Random(SEED_CHOMPER, 2),     Random(SEED_PEASHOOTER, 1),    Random(SEED_SPLIT_PEA, 1),
    Random(SEED_KERNEL_PULT, 1), Random(SEED_THREEPEATER, 1),   Random(SEED_SNOW_PEA, 1),
    Random(SEED_SQUASH, 1),      Random(SEED_FUME_SHROOM, 1),   Random(SEED_UMBRELLA_LEAF, 1),
    Random(SEED_STARFRUIT, 1),   Random(SEED_MAGNET_SHROOM, 1), Random(SEED_SPIKEWEED, 2),
};
constexpr Placement kMixedB[] = {
    Random(SEED_TORCHWOOD, 1),     Random(SEED_SPLIT_PEA, 3),     Random(SEED_REPEATER, 1),
    Random(SEED_KERNEL_PULT, 3),   Random(SEED_THREEPEATER, 1),   Random(SEED_SNOW_PEA, 3),
    Random(SEED_UMBRELLA_LEAF, 1), Random(SEED_MAGNET_SHROOM, 1), Random(SEED_SPIKEWEED, 3),
};
constexpr Placement kMixedC[] = {
    Random(SEED_POTATO_MINE, 4), Random(SEED_CHOMPER, 3),   Random(SEED_SQUASH, 3),
    Random(SEED_FUME_SHROOM, 4), Random(SEED_SPIKEWEED, 3),
};

// A view of one of the constant arrays above; it owns nothing and lets layouts of different
// lengths share a table.
struct LayoutRef {
    const Placement* mSteps;
    int mCount;
};

// Takes the length from the array type, so a step added to a layout is counted without further
// change.
template<size_t N> constexpr LayoutRef Ref(const Placement (&steps)[N]) { return {steps, int(N)}; }

// Indexed by the game mode minus GAMEMODE_PUZZLE_I_ZOMBIE_1, so the order must follow the modes.
constexpr LayoutRef kPuzzleLayouts[] = {Ref(kLayout60), Ref(kLayout61), Ref(kLayout62),
                                        Ref(kLayout63), Ref(kLayout64), Ref(kLayout65),
                                        Ref(kLayout66), Ref(kLayout67), Ref(kLayout68)};
// IZombieInitLevel draws an index from 0 to 4; a set added here needs that range widened.
constexpr LayoutRef kHeavySets[] = {Ref(kHeavy0), Ref(kHeavy1), Ref(kHeavy2), Ref(kHeavy3),
                                    Ref(kHeavy4)};

// Walls and torchwood guard the line; at random they never stand further back.
bool StaysNearLine(SeedType seed)
{
    return seed == SEED_WALL_NUT || seed == SEED_TALL_NUT || seed == SEED_TORCHWOOD;
}

// The four animations a plant may own.
template<typename F> void ForEachPlantReanim(TurvApp* app, Plant* plant, F&& f)
{
    // An id that resolves to no animation is passed over, so plants with fewer than four need no
    // special case.
    for (ReanimationID id :
         {plant->mBodyReanimID, plant->mHeadReanimID, plant->mHeadReanimID2, plant->mHeadReanimID3})
        if (Reanimation* reanim = app->ReanimationTryToGet(id))
            f(reanim);
}

} // namespace

// Gives the first column beyond the defenders: a result of 4 means that they use columns 0 to 3.
// The layouts' counts rely on these values, since IZombiePlacePlants plants fewer when the cells
// run out.
int Challenge::IZombieLineColumn(int gameMode)
{
    if (gameMode >= GAMEMODE_PUZZLE_I_ZOMBIE_1 && gameMode <= GAMEMODE_PUZZLE_I_ZOMBIE_5)
        return 4;
    if (gameMode == GAMEMODE_PUZZLE_I_ZOMBIE_6 || gameMode == GAMEMODE_PUZZLE_I_ZOMBIE_7 ||
        gameMode == GAMEMODE_PUZZLE_I_ZOMBIE_8 || gameMode == GAMEMODE_PUZZLE_I_ZOMBIE_ENDLESS)
        return 5;
    return 6;
}

// A seed that is no zombie packet falls back to the normal zombie.
ZombieType Challenge::IZombieSeedTypeToZombieType(SeedType seed)
{
    return IsZombieSeedType(seed) ? GetIZombieTypeFromSeed(seed) : ZOMBIE_NORMAL;
}

// Sets the brains, then runs the layout for the mode. A puzzle has a fixed list of steps, while
// the endless mode draws its sets anew for each stage.
void Challenge::IZombieInitLevel()
{
    mChallengeScore = 0;
    for (int row = 0; row < kNumBrains; ++row) {
        GridItem* brain = mBoard->mGridItems.DataArrayAlloc();
        // Stops at the first failed allocation; the rows after it then have no brain.
        if (brain == nullptr)
            break;
        brain->mGridItemType = GRIDITEM_IZOMBIE_BRAIN;
        brain->mGridX = 0;
        brain->mGridY = row;
        brain->mRenderOrder = Board::MakeRenderOrder(kBrainLayer, row, 0);
        brain->mGridItemCounter = kBrainBites;
        // Puts the brain 40 left of the first column's x, behind the defenders.
        brain->mPosX = float(mBoard->GridToPixelX(0, row) - 40);
        brain->mPosY = float(mBoard->GridToPixelY(0, row) + 40);
    }

    // Runs a layout's steps strictly in order, which the arrays count on to keep their cells free.
    auto place = [this](const LayoutRef& layout) {
        for (int i = 0; i < layout.mCount; ++i) {
            const Placement& step = layout.mSteps[i];
            if (step.mCount == 0)
                IZombiePlacePlantInSquare(step.mSeed, step.mColumn, step.mRow);
            else
                IZombiePlacePlants(step.mSeed, step.mCount, step.mRow);
        }
    };
    const int mode = mApp->mGameMode;
    if (mode >= GAMEMODE_PUZZLE_I_ZOMBIE_1 && mode <= GAMEMODE_PUZZLE_I_ZOMBIE_9) {
        place(kPuzzleLayouts[mode - GAMEMODE_PUZZLE_I_ZOMBIE_1]);
    } else if (mode == GAMEMODE_PUZZLE_I_ZOMBIE_ENDLESS) {
        const int stage = mSurvivalStage;
        const int heavyRoll = RandRangeInt(0, 4);
        // The draw is made at every stage so that the sequence of draws never depends on it.
        int puffs =
            stage > 9
                ? RandRangeInt(std::clamp(stage / 3 + 2, 2, 5), std::clamp(stage / 2 + 3, 2, 7))
                : RandRangeInt(std::clamp(stage / 3 + 2, 2, 4), std::clamp(stage / 2 + 3, 2, 6));
        // The first two stages override the draw. Later the range grows with the stage: stage 4
        // gives 3 to 5 puff-shrooms and stage 12 gives 5 to 7.
        if (stage == 0)
            puffs = 0;
        else if (stage == 1)
            puffs = 1;
        // The two counts always make 8, and with at most 7 puff-shrooms at least one sunflower
        // remains to give sun.
        IZombiePlacePlants(SEED_SUNFLOWER, 8 - puffs, -1);
        IZombiePlacePlants(SEED_PUFF_SHROOM, puffs, -1);
        // A roll of 0 out of 0 to 4 brings a heavy set, but not at stage 0.
        if (heavyRoll == 0 && stage > 0) {
            place(kHeavySets[RandRangeInt(0, 4)]);
        } else {
            // Out of six values, three choose set A, two set B and one set C.
            const int mixed = RandRangeInt(0, 5);
            place(mixed <= 2 ? Ref(kMixedA) : mixed <= 4 ? Ref(kMixedB) : Ref(kMixedC));
        }
    }
    mBoard->mReplacementMowers = 0;
}

// Collects the cells that can take the seed, then draws among them without putting any back. A row
// of -1 stands for all five rows.
void Challenge::IZombiePlacePlants(SeedType seed, int howMany, int row)
{
    // Has room for the whole grid, so the collecting loop cannot overrun it.
    ZelWeightedGridArray cells[kMaxGridSizeX * kMaxGridSizeY];
    int count = 0;
    const int line = IZombieLineColumn(mApp->mGameMode);
    const int firstRow = row == -1 ? 0 : row;
    const int lastRow = row == -1 ? kNumBrains - 1 : row;
    for (int y = firstRow; y <= lastRow; ++y) {
        for (int x = 0; x < line && x < kMaxGridSizeX; ++x) {
            // CanPlantAt returns 0 when planting is allowed; other values are reasons for refusal.
            if (mBoard->CanPlantAt(x, y, seed) != 0)
                continue;
            // Leaves the three columns next to the line: 1 to 3 for a line at 4, and 3 to 5 for a
            // line at 6.
            if (StaysNearLine(seed) && x < line - 3)
                continue;
            cells[count++] = {x, y, 1};
        }
    }
    // When more plants are asked for than cells are open, the surplus is dropped.
    howMany = std::min(howMany, count);
    for (int i = 0; i < howMany; ++i) {
        ZelWeightedGridArray* cell = ZelPickFromWeightedGridArray(cells, count);
        if (cell == nullptr)
            return;
        Plant* plant = mBoard->NewPlant(cell->mX, cell->mY, seed, SEED_NONE);
        // A weight of zero keeps the cell from being drawn again for the next plant.
        cell->mWeight = 0;
        IZombieSetupPlant(plant);
    }
}

// A cell that cannot take the seed is skipped without notice. Unlike the random placement, this
// tests neither the line nor StaysNearLine, so the layouts must name proper columns.
void Challenge::IZombiePlacePlantInSquare(SeedType seed, int column, int row)
{
    if (mBoard->CanPlantAt(column, row, seed) != 0)
        return;
    IZombieSetupPlant(mBoard->NewPlant(column, row, seed, SEED_NONE));
}

// Turns a new plant into a still defender. A null plant is accepted, so callers can pass on the
// result of NewPlant untested.
void Challenge::IZombieSetupPlant(Plant* plant)
{
    if (plant == nullptr)
        return;
    ForEachPlantReanim(mApp, plant, [](Reanimation* reanim) { reanim->mAnimRate = 0; });
    // Mines start out armed, so they are a threat from the first moment.
    if (plant->mSeedType == SEED_POTATO_MINE) {
        plant->PlayBodyReanim(TrackId("anim_armed"), REANIM_LOOP, 0, 0);
        plant->mState = PLANT_STATE_POTATO_ARMED;
    }
    plant->mBlinkCountdown = 0;
    // Comes last so that the animation is brought up to date with the changes above.
    plant->UpdateReanim(1);
}

void Challenge::IZombieStart()
{
    mBoard->DisplayAdvice(L"[ADVICE_I_ZOMBIE_EAT_ALL_BRAINS]", MESSAGE_STYLE_HINT,
                          ADVICE_I_ZOMBIE_EAT_ALL_BRAINS);
}

// A cancelled click or one off the grid puts the zombie back; a forbidden cell or too little sun
// leaves it in the cursor; otherwise it is paid for, placed and its packet marked as used.
void Challenge::IZombieMouseDownWithZombie(int x, int y, int clickCount)
{
    // No refund is needed, since the sun is taken when the zombie is placed and not when it is
    // picked up.
    auto dropBack = [this]() {
        mBoard->RefreshSeedPacketFromCursor();
        mApp->PlayFoley(FOLEY_TAP);
    };
    if (clickCount < 0) {
        dropBack();
        return;
    }
    const SeedType seed = mBoard->GetSeedTypeInCursor();
    const int lx = Kova::Inverse(x);
    const int ly = Kova::Inverse(y);
    const int column = mBoard->PlantingPixelToGridX(lx, ly, seed);
    const int row = mBoard->PlantingPixelToGridY(lx, ly, seed);
    if (column == -1 || row == -1) {
        dropBack();
        return;
    }
    // This is the challenge's own CanPlantAt, not the board's version that the layouts consult.
    // The bungee zombie has its own message because its rule about the line differs.
    if (CanPlantAt(column, row, seed) != 0) {
        mBoard->ClearAdvice(ADVICE_NONE);
        if (seed == SEED_ZOMBIE_BUNGEE)
            mBoard->DisplayAdvice(L"[ADVICE_I_ZOMBIE_LEFT_OF_LINE]", MESSAGE_STYLE_HINT_LONG,
                                  ADVICE_I_ZOMBIE_LEFT_OF_LINE);
        else
            mBoard->DisplayAdvice(L"[ADVICE_I_ZOMBIE_NOT_PASSED_LINE]", MESSAGE_STYLE_HINT_LONG,
                                  ADVICE_I_ZOMBIE_NOT_PASSED_LINE);
        return;
    }
    CursorObject* cursor = mBoard->mCursorObject;
    // The last test that can refuse, because a success has already taken the sun.
    if (!mBoard->TakeSunMoney(mBoard->GetCurrentPlantCost(seed, SeedType(cursor->mImitaterType))))
        return;
    mBoard->ClearAdvice(ADVICE_I_ZOMBIE_LEFT_OF_LINE);
    mBoard->ClearAdvice(ADVICE_I_ZOMBIE_NOT_PASSED_LINE);
    IZombiePlaceZombie(IZombieSeedTypeToZombieType(seed), column, row);
    // The index is checked because it goes straight into the packet array; outside the range, no
    // packet is marked.
    if (cursor->mSeedBankIndex >= 0 && cursor->mSeedBankIndex < SeedBank::kNumSlots)
        mBoard->mSeedBank->mSeedPackets[cursor->mSeedBankIndex].WasPlanted();
    mApp->PlayFoley(FOLEY_PLANT);
    // Must follow the lines above, which still read the packet index from the cursor.
    mBoard->ClearCursor();
}

// AddZombieInRow chooses a starting place of its own, so the position is overwritten here with the
// chosen cell.
void Challenge::IZombiePlaceZombie(ZombieType type, int column, int row)
{
    Zombie* zombie = mBoard->AddZombieInRow(type, row, 0);
    if (zombie == nullptr)
        return;
    if (type == ZOMBIE_BUNGEE) {
        // A bungee zombie works on one cell, so it needs a target column and a position right
        // above that cell; the others just walk on from where they are put.
        zombie->mTargetCol = column;
        zombie->SetRow(row);
        zombie->mPosX = float(mBoard->GridToPixelX(column, row));
        zombie->mPosY = zombie->GetPosYBasedOnRow(row);
        zombie->mRenderOrder = Board::MakeRenderOrder(kGroundLayer, row, 7);
    } else {
        zombie->mPosX = float(mBoard->GridToPixelX(column, row) - 30);
    }
}

// Returns the brain this zombie can bite now, or null if it is too far away, walking backwards, a
// bungee zombie, or in a row with no whole brain left.
GridItem* Challenge::IZombieGetBrainTarget(Zombie* zombie)
{
    if (zombie->mZombieType == ZOMBIE_BUNGEE || zombie->IsWalkingBackwards())
        return nullptr;
    Kova::TRect<int> attack = zombie->GetZombieAttackRect();
    // A running pole vaulter gets a narrow rectangle starting 50 right of its position, so it
    // reaches the brain once its x is below 76.
    if (zombie->mZombieType == ZOMBIE_POLE_VAULTING && zombie->mZombiePhase == ZPHASE_POLE_RUN)
        attack = Kova::TRect<int>(int(zombie->mPosX) + 50, 0, 20, 115);
    // Moving the rectangle right makes the balloon zombie come 15 closer, to a left edge below
    // 111.
    if (zombie->mZombieType == ZOMBIE_BALLOON)
        attack.mX += 15;
    if (attack.mX >= kBrainReachX)
        return nullptr;
    GridItem* brain = mBoard->GetGridItemAt(GRIDITEM_IZOMBIE_BRAIN, 0, zombie->mRow);
    // A squished brain stays on the board as an item, so its state has to be tested as well.
    if (brain == nullptr || brain->mGridItemState == GRIDITEM_STATE_BRAIN_SQUISHED)
        return nullptr;
    return brain;
}

// Takes one bite per call. True means that the zombie is busy eating, and that includes the call
// that finishes the brain.
bool Challenge::IZombieEatBrain(Zombie* zombie)
{
    GridItem* brain = IZombieGetBrainTarget(zombie);
    if (brain == nullptr)
        return false;
    zombie->StartEating();
    if (--brain->mGridItemCounter < 1) {
        mApp->PlaySample(Kova::SOUND_GULP);
        // IZombieScoreBrain reads the brain's row and position after this, so a dead item must
        // stay readable until the call returns.
        brain->GridItemDie();
        IZombieScoreBrain(brain);
    }
    return true;
}

// Scores at once, like a brain eaten up. There is no test for one already squished, so a caller
// must not pass the same brain twice.
void Challenge::IZombieSquishBrain(GridItem* brain)
{
    brain->mRenderOrder = Board::MakeRenderOrder(kGroundLayer, brain->mGridY, 0);
    // From here on IZombieGetBrainTarget ignores the brain, which keeps it from being eaten and
    // scored again.
    brain->mGridItemState = GRIDITEM_STATE_BRAIN_SQUISHED;
    // The counter held the bites left and now holds the time of the squished state.
    brain->mGridItemCounter = kSquishedBrainSteps;
    mApp->PlayFoley(FOLEY_SQUISH);
    IZombieScoreBrain(brain);
}

// To be called once per brain. Each call moves the meter, and the one for the fifth brain ends the
// stage.
void Challenge::IZombieScoreBrain(GridItem* brain)
{
    ++mChallengeScore;
    mBoard->mProgressMeterWidth =
        ZelAnimateCurve(0, kNumBrains, mChallengeScore, 0, 150, ZelCurves(kCurveEaseIn));
    bool awardLoot = false;
    if (mChallengeScore == kNumBrains) {
        // Asked before PuzzlePhaseComplete runs, so the answer belongs to the stage just finished.
        awardLoot = PuzzleIsAwardStage();
        // The endless mode goes on to its next stage, while a single puzzle ends with an award in
        // this brain's row.
        if (TurvApp::IsEndlessIZombie(mApp->mGameMode))
            PuzzlePhaseComplete(0, brain->mGridY);
        else
            SpawnLevelAward(0, brain->mGridY);
    }
    // Loot falls for each brain except the last one of an award stage.
    if (!awardLoot)
        mBoard->DropLootPiece(int(brain->mPosX) + 40, int(brain->mPosY) - 50, kLootDropFactor);
}

void Challenge::IZombiePlantDropRemainingSun(Plant* plant)
{
    if (plant == nullptr || plant->mSeedType != SEED_SUNFLOWER || mBoard == nullptr)
        return;
    // A fresh sunflower holds eight suns; each 40 health lost costs one.
    const int suns = plant->mPlantHealth / 40 + 1;
    // At 300 health this gives 300 / 40 + 1 = 8 suns, at 100 health 3. Each coin starts 5 further
    // right so that they don't lie on top of each other.
    for (int i = 0; i < suns; ++i)
        mBoard->AddCoin(plant->mX + 5 * i, plant->mY, COIN_SUN, COIN_MOTION_FROM_PLANT);
}

// Looks for a reason why play may go on and returns at the first one found; the loss is declared
// when none is left.
void Challenge::IZombieUpdate()
{
    // Sun still lying on the lawn counts as well: 30 in the bank and a coin worth 25 make 55,
    // enough for another zombie.
    int sun = mBoard->mSunMoney;
    Coin* coin = nullptr;
    while (mBoard->IterateCoins(coin))
        if (Coin::IsSun(coin->mType))
            sun += coin->GetSunValue();

    bool anyZombie = false;
    Zombie* zombie = nullptr;
    while (mBoard->IterateZombies(zombie)) {
        // Set for a dying zombie too, so the loss waits until it has left the board.
        anyZombie = true;
        // A zombie that nothing has hit for long walks on at a fresh pace.
        if (!zombie->IsDeadOrDying() && zombie->mZombiePhase != ZPHASE_POLE_JUMP &&
            !zombie->mIsEating && zombie->mJustGotShotCounter < kStuckHitCounter)
            zombie->PickRandomSpeed();
    }
    if (anyZombie || sun >= kCheapestZombie || mBoard->mLevelAwardSpawned)
        return;

    // A squash or chomper mid-attack, or a mine still exploding, may yet free a row.
    Plant* plant = nullptr;
    while (mBoard->IteratePlants(plant)) {
        const int state = plant->mState;
        if (state == PLANT_STATE_SQUASH_FALLING || state == PLANT_STATE_SQUASH_LANDED ||
            state == PLANT_STATE_CHOMPER_BITING || state == PLANT_STATE_CHOMPER_GOT_ONE)
            return;
    }
    // An exploding mine is recognised by its particles and not by a plant state, so a live system
    // of that type holds the loss back.
    ZelParticleSystem* particles = nullptr;
    while (mBoard->IterateParticles(particles))
        if (!particles->mDead && int(particles->mEffectType) == PARTICLE_POTATO_MINE)
            return;

    // Back to null so that the second walk starts from the first coin.
    coin = nullptr;
    while (mBoard->IterateCoins(coin))
        if (Coin::IsMoney(coin->mType))
            coin->Die();
    mBoard->ZombiesWon(nullptr);
}

void Challenge::IZombieSetPlantFilterEffect(Plant* plant, int filterEffect)
{
    ForEachPlantReanim(
        mApp, plant, [filterEffect](Reanimation* reanim) { reanim->mFilterEffect = filterEffect; });
}

// Draws the body three times: two dark filtered copies shifted to opposite sides, then the tinted
// body over them, so that the copies show as a rim around it.
void Challenge::IZombieDrawPlant(Kova::Graphics* g, Plant* plant)
{
    Reanimation* body = mApp->ReanimationTryToGet(plant->mBodyReanimID);
    // Leaves before any drawing state is changed, so there is nothing to restore.
    if (body == nullptr)
        return;
    IZombieSetPlantFilterEffect(plant, kDefenderFilter);
    g->SetColorizeImages(true);
    // Kept so that both shifts start from the same origin and the caller's translation can be put
    // back.
    const float x = g->mTransX;
    const float y = g->mTransY;
    g->mTransX = x + 2.5f;
    g->mTransY = y + 2.0f;
    g->SetColor(Kova::Color(130, 75, 70));
    body->DrawRenderGroup(g, 0);
    g->mTransX = x - 2.5f;
    g->mTransY = y - 2.0f;
    g->SetColor(Kova::Color(135, 70, 70));
    body->DrawRenderGroup(g, 0);
    g->mTransX = x;
    g->mTransY = y;
    g->SetColor(Kova::Color(255, 175, 175));
    // Removed before the last pass so that the body itself is drawn without the filter.
    IZombieSetPlantFilterEffect(plant, kNoFilter);
    body->DrawRenderGroup(g, 0);
    IZombieSetPlantFilterEffect(plant, kNoFilter);
    g->SetDrawMode(Kova::DRAW_MODE_NORMAL);
    // The caller's next images would be tinted if this stayed on.
    g->SetColorizeImages(false);
}
