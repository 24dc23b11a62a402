// The vase-breaker puzzles of the mode rules: the vase layouts of each level and stage, the
// mallet that breaks a touched vase, what a vase releases and Rezuv Zedu's lines between stages.
#include <algorithm>
#include <vector>

#include "game/app/ReanimTrackIds.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/dialogs/MessageWidget.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/effects/ZelRandom.h"
#include "game/minigames/Challenge.h"
#include "game/objects/Coin.h"
#include "game/objects/GridItem.h"
#include "game/objects/PlantDefinitions.h"
#include "game/res/Resources.h"
#include "game/zombies/Zombie.h"

namespace {

// Lays out vases, breaks them and decides when a stage is over. ScaryPotterPopulate picks a
// layout, gives closed cells weight 0 and lets ScaryPotterPlacePot draw random cells from the same
// grid. ScaryPotterMalletPot stores a vase's cell and starts the swing; ScaryPotterUpdate waits
// for the swing to end and calls ScaryPotterOpenPot, which a jack explosion reaches directly.
// Opening releases the contents, removes the vase and, once no vase or enemy zombie is left, goes
// on to PuzzlePhaseComplete or the level award. AdvanceRezuvZeduDialog can lay out vases again in
// mid-talk.
constexpr int kGridCells = kMaxGridSizeX * 5;

struct SeedVases {
    SeedType mSeed;
    int mCount;
};

struct ZombieVases {
    ZombieType mZombie;
    int mCount;
};

// One layout: the columns left free, the vases in placement order and how many seed vases
// become leaf vases.
struct PotLayout {
    std::vector<int> mFreeColumns;
    std::vector<SeedVases> mSeeds;
    std::vector<ZombieVases> mZombies;
    int mLeaves;
};

constexpr SeedType kLeftRepeater = SEED_LEFT_REPEATER;

// Stages 0-2 of the adventure run, then modes 50-58 (mode 59 is built from the stage counter).
const PotLayout& FixedLayout(int index)
{
    // Built once, on the first call, and handed out by reference. On a board nine columns wide
    // each layout fills its open cells exactly: the first one frees six columns, which leaves 3 *
    // 5 = 15 cells for 10 seed and 5 zombie vases. Changing one count means changing another count
    // or the free columns too.
    static const PotLayout kLayouts[] = {
        {{0, 1, 2, 3, 4, 5},
         {{SEED_PEASHOOTER, 5}, {SEED_SQUASH, 5}},
         {{ZOMBIE_NORMAL, 4}, {ZOMBIE_BUCKETHEAD, 1}},
         0},
        {{0, 1, 2, 3, 4},
         {{SEED_PEASHOOTER, 4}, {SEED_SNOW_PEA, 5}, {SEED_SQUASH, 4}},
         {{ZOMBIE_NORMAL, 5}, {ZOMBIE_BUCKETHEAD, 1}, {ZOMBIE_FOOTBALL, 1}},
         2},
        {{0, 1, 2, 3},
         {{SEED_PEASHOOTER, 5}, {SEED_SNOW_PEA, 5}, {SEED_HYPNO_SHROOM, 5}},
         {{ZOMBIE_NORMAL, 6},
          {ZOMBIE_BUCKETHEAD, 2},
          {ZOMBIE_DANCING, 1},
          {ZOMBIE_JACK_IN_THE_BOX, 1}},
         3},
        // Mode 50.
        {{0, 1, 2, 3},
         {{SEED_PEASHOOTER, 5}, {SEED_SNOW_PEA, 5}, {SEED_SQUASH, 5}},
         {{ZOMBIE_NORMAL, 6}, {ZOMBIE_BUCKETHEAD, 3}, {ZOMBIE_JACK_IN_THE_BOX, 1}},
         2},
        // Mode 51.
        {{0, 1, 2, 8},
         {{kLeftRepeater, 7}, {SEED_SNOW_PEA, 3}, {SEED_WALL_NUT, 3}, {SEED_POTATO_MINE, 2}},
         {{ZOMBIE_NORMAL, 6}, {ZOMBIE_BUCKETHEAD, 3}, {ZOMBIE_JACK_IN_THE_BOX, 1}},
         2},
        // Mode 52.
        {{0, 1, 2},
         {{kLeftRepeater, 6},
          {SEED_SNOW_PEA, 4},
          {SEED_SQUASH, 2},
          {SEED_HYPNO_SHROOM, 3},
          {SEED_WALL_NUT, 3}},
         {{ZOMBIE_NORMAL, 8},
          {ZOMBIE_BUCKETHEAD, 2},
          {ZOMBIE_DANCING, 1},
          {ZOMBIE_JACK_IN_THE_BOX, 1}},
         2},
        // Mode 53.
        {{0, 1},
         {{SEED_PUFF_SHROOM, 11}, {SEED_HYPNO_SHROOM, 4}, {kLeftRepeater, 4}},
         {{ZOMBIE_JACK_IN_THE_BOX, 8}, {ZOMBIE_NORMAL, 7}, {ZOMBIE_FOOTBALL, 1}},
         2},
        // Mode 54.
        {{0, 1},
         {{kLeftRepeater, 6},
          {SEED_PUMPKIN, 3},
          {SEED_SQUASH, 4},
          {SEED_HYPNO_SHROOM, 2},
          {SEED_SNOW_PEA, 2},
          {SEED_MAGNET_SHROOM, 3}},
         {{ZOMBIE_NORMAL, 6},
          {ZOMBIE_BUCKETHEAD, 5},
          {ZOMBIE_JACK_IN_THE_BOX, 1},
          {ZOMBIE_FOOTBALL, 3}},
         2},
        // Mode 55.
        {{0, 1},
         {{kLeftRepeater, 7},
          {SEED_SQUASH, 2},
          {SEED_TALL_NUT, 5},
          {SEED_THREEPEATER, 2},
          {SEED_TORCHWOOD, 4}},
         {{ZOMBIE_NORMAL, 7},
          {ZOMBIE_POLE_VAULTING, 5},
          {ZOMBIE_FOOTBALL, 2},
          {ZOMBIE_JACK_IN_THE_BOX, 1}},
         2},
        // Mode 56.
        {{0, 1, 2},
         {{SEED_SPIKEWEED, 13}, {SEED_WALL_NUT, 3}, {SEED_SQUASH, 3}},
         {{ZOMBIE_NORMAL, 10}, {ZOMBIE_BUCKETHEAD, 1}},
         2},
        // Mode 57.
        {{0, 1},
         {{SEED_PUFF_SHROOM, 7}, {SEED_TALL_NUT, 3}, {SEED_SQUASH, 5}, {kLeftRepeater, 4}},
         {{ZOMBIE_JACK_IN_THE_BOX, 8}, {ZOMBIE_NORMAL, 4}, {ZOMBIE_POGO, 4}},
         2},
        // Mode 58.
        {{0, 1},
         {{kLeftRepeater, 6},
          {SEED_SNOW_PEA, 2},
          {SEED_PEASHOOTER, 2},
          {SEED_THREEPEATER, 2},
          {SEED_SQUASH, 5},
          {SEED_POTATO_MINE, 1},
          {SEED_WALL_NUT, 1},
          {SEED_PLANTERN, 1}},
         {{ZOMBIE_NORMAL, 8},
          {ZOMBIE_BUCKETHEAD, 5},
          {ZOMBIE_JACK_IN_THE_BOX, 1},
          {ZOMBIE_GARGANTUAR, 1}},
         2},
    };
    // The clamp turns an index out of range into the first or last layout rather than reading past
    // the table.
    return kLayouts[std::clamp(index, 0, int(std::size(kLayouts)) - 1)];
}

// The endless run: every ten stages one basic zombie vase becomes a gargantuar vase.
PotLayout EndlessLayout(int stage)
{
    // Stage 25 gives 25 / 10 = 2, so 6 basic and 3 gargantuar vases; from stage 80 on it is 0 and
    // 9. The two add up to 9 at every stage, which keeps the total number of vases the same.
    const int giants = std::clamp(stage / 10, 0, 8);
    return {{0, 1},
            {{kLeftRepeater, 6},
             {SEED_SNOW_PEA, 2},
             {SEED_PEASHOOTER, 1},
             {SEED_THREEPEATER, 2},
             {SEED_SQUASH, 5},
             {SEED_POTATO_MINE, 1},
             {SEED_WALL_NUT, 1},
             {SEED_PLANTERN, 1}},
            {{ZOMBIE_NORMAL, 8 - giants},
             {ZOMBIE_BUCKETHEAD, 5},
             {ZOMBIE_JACK_IN_THE_BOX, 1},
             {ZOMBIE_GARGANTUAR, giants + 1}},
            2};
}

bool IsAdventureRun(TurvApp* app, Board* board)
{
    return (app->IsAdventureMode() && board->mLevel == 35) ||
           app->mGameMode == GAMEMODE_QUICKPLAY_35;
}

} // namespace

// Takes every cell as empty without looking at the board, so earlier vases must be gone before it
// runs. It also reads mSurvivalStage, which must already stand at the new stage.
void Challenge::ScaryPotterPopulate()
{
    ZelWeightedGridArray grid[kGridCells];
    int count = 0;
    for (int column = 0; column < kMaxGridSizeX; ++column)
        for (int row = 0; row < 5; ++row)
            grid[count++] = {column, row, 1};

    const int mode = mApp->mGameMode;
    const bool endless = mode == GAMEMODE_SCARY_POTTER_ENDLESS;
    PotLayout layout;
    // The adventure run is tested first, since its layout depends on the stage and not on the
    // mode. The other fixed modes start at index 3, behind the three adventure entries, so the
    // first of them gives 3 + 0.
    if (IsAdventureRun(mApp, mBoard))
        layout = FixedLayout(std::clamp(mSurvivalStage, 0, 2));
    else if (endless)
        layout = EndlessLayout(mSurvivalStage);
    else
        layout = FixedLayout(3 + std::clamp(mode - GAMEMODE_SCARY_POTTER_1, 0, 8));

    // Has to come before any placing: a weight of 0 is what keeps a column free.
    for (int column : layout.mFreeColumns)
        ScaryPotterDontPlaceInCol(column, grid, count);
    for (const SeedVases& vases : layout.mSeeds)
        ScaryPotterPlacePot(SCARYPOT_SEED, ZOMBIE_NONE, vases.mSeed, vases.mCount, grid, count);
    // With nine columns this vase takes the last of the 35 open cells, beside 19 seed and 15
    // zombie vases.
    if (endless)
        ScaryPotterPlacePot(SCARYPOT_SUN, ZOMBIE_NONE, SEED_NONE, 1, grid, count);
    for (const ZombieVases& vases : layout.mZombies) {
        ScaryPotterPlacePot(SCARYPOT_ZOMBIE, vases.mZombie, SEED_NONE, vases.mCount, grid, count);
    }
    if (layout.mLeaves > 0)
        ScaryPotterChangePotType(GRIDITEM_STATE_SCARY_POT_LEAF, layout.mLeaves);
    // Counted from the board rather than summed from the layout, as placing may stop early.
    mScaryPotterPots = ScaryPotterCountPots();
}

void Challenge::ScaryPotterDontPlaceInCol(int column, ZelWeightedGridArray* grid, int count)
{
    for (int i = 0; i < count; ++i) {
        if (grid[i].mX == column)
            grid[i].mWeight = 0;
    }
}

void Challenge::ScaryPotterPlacePot(ScaryPotType kind, ZombieType zombie, SeedType seed,
                                    int howMany, ZelWeightedGridArray* grid, int count)
{
    for (int n = 0; n < howMany; ++n) {
        // A layout never asks for more vases than free cells; should one, no vase is stacked.
        if (std::none_of(grid, grid + count, [](const auto& e) { return e.mWeight > 0; }))
            return;
        // Cells of weight 0 are not drawn, so clearing the weight right after the pick gives each
        // vase a cell of its own. The calls for one layout share the grid, which carries this over
        // from the seed vases to the zombie vases.
        ZelWeightedGridArray* cell = ZelPickFromWeightedGridArray(grid, count);
        cell->mWeight = 0;
        GridItem* vase = mBoard->mGridItems.DataArrayAlloc();
        if (vase == nullptr)
            return;
        vase->mGridItemType = GRIDITEM_SCARY_POT;
        vase->mGridItemState = GRIDITEM_STATE_SCARY_POT_QUESTION;
        vase->mGridX = cell->mX;
        vase->mGridY = cell->mY;
        vase->mRenderOrder = Board::MakeRenderOrder(302000, cell->mY, 0);
        vase->mSeedType = seed;
        vase->mZombieType = zombie;
        vase->mScaryPotType = kind;
        if (kind == SCARYPOT_SUN)
            vase->mSunCount = RandRangeInt(1, 3);
    }
}

// Draws howMany vases at random and changes only how they look; their contents stay as placed.
// Just vases still in the question look qualify, so a second call can't overwrite an earlier
// change.
void Challenge::ScaryPotterChangePotType(GridItemState look, int howMany)
{
    std::vector<ZelWeightedArray> candidates;
    GridItem* item = nullptr;
    while (mBoard->IterateGridItems(item)) {
        if (item->mGridItemType != GRIDITEM_SCARY_POT ||
            item->mGridItemState != GRIDITEM_STATE_SCARY_POT_QUESTION)
            continue;
        if (look == GRIDITEM_STATE_SCARY_POT_LEAF && item->mScaryPotType != SCARYPOT_SEED)
            continue;
        if (look == GRIDITEM_STATE_SCARY_POT_ZOMBIE && item->mZombieType != ZOMBIE_GARGANTUAR)
            continue;
        candidates.push_back({int(mBoard->mGridItems.DataArrayGetID(item)), 1});
    }
    // With no candidates this gives 0, so the draw below never gets an empty array.
    howMany = std::min(howMany, int(candidates.size()));
    for (int i = 0; i < howMany; ++i) {
        ZelWeightedArray* pick =
            ZelPickArrayItemFromWeightedArray(candidates.data(), int(candidates.size()));
        // Stops the same vase from being drawn twice and using up two of the changes.
        pick->mWeight = 0;
        mBoard->mGridItems.DataArrayGet(uint32_t(pick->mItem))->mGridItemState = look;
    }
}

// The hint stays up until ScaryPotterOpenPot finds it still showing at a broken vase and replaces
// it.
void Challenge::ScaryPotterStart()
{
    if (mApp->IsAdventureMode())
        mBoard->DisplayAdvice(L"[ADVICE_USE_SHOVEL_ON_POTS]", MESSAGE_STYLE_HINT_STAYS,
                              ADVICE_USE_SHOVEL_ON_POTS);
}

void Challenge::ScaryPotterMalletPot(GridItem* vase)
{
    if (vase == nullptr)
        return;
    // The cell is remembered, not the vase: an explosion can remove the vase before the swing
    // ends, so ScaryPotterUpdate looks it up afresh.
    mChallengeGridX = vase->mGridX;
    mChallengeGridY = vase->mGridY;
    const float x = float(mBoard->GridToPixelX(vase->mGridX, vase->mGridY));
    const float y = float(mBoard->GridToPixelY(vase->mGridX, vase->mGridY));
    Reanimation* hammer = mApp->AddReanimation(x, y, 400000, REANIM_HAMMER, true);
    if (hammer != nullptr) {
        hammer->PlayReanim(ReanimTrackId_anim_open_pot, REANIM_PLAY_ONCE_AND_HOLD, 0, 40);
        mReanimChallenge = mApp->ReanimationGetID(hammer);
    }
    mChallengeState = STATECHALLENGE_SCARY_POTTER_MALLETING;
    mApp->PlayFoley(FOLEY_SWING);
}

void Challenge::ScaryPotterUpdate()
{
    if (mChallengeState != STATECHALLENGE_SCARY_POTTER_MALLETING)
        return;
    // The loop count stays at 0 until the play-once swing has run through, so the vase breaks at
    // the end of the swing.
    Reanimation* hammer = mApp->ReanimationTryToGet(mReanimChallenge);
    // A mallet lost with its animation (a stale id) still ends its swing.
    if (hammer != nullptr && hammer->mLoopCount <= 0)
        return;
    // Finds nothing if the vase was broken during the swing; the state is reset all the same, so
    // the next swing can start.
    if (GridItem* vase = mBoard->GetScaryPotAt(mChallengeGridX, mChallengeGridY))
        ScaryPotterOpenPot(vase);
    mChallengeGridX = 0;
    mChallengeGridY = 0;
    if (hammer != nullptr)
        hammer->ReanimationDie();
    mReanimChallenge = 0;
    mChallengeState = STATECHALLENGE_NORMAL;
}

void Challenge::ScaryPotterOpenPot(GridItem* vase)
{
    // Keeps a vase that is already broken from giving its contents twice.
    if (vase == nullptr || vase->mDead)
        return;
    const int column = vase->mGridX;
    const int row = vase->mGridY;
    int x = mBoard->GridToPixelX(column, row);
    const int y = mBoard->GridToPixelY(column, row);
    switch (vase->mScaryPotType) {
    case SCARYPOT_ZOMBIE:
        if (Zombie* zombie = mBoard->AddZombieInRow(ZombieType(vase->mZombieType), row, 0))
            zombie->mPosX = float(x);
        break;
    case SCARYPOT_SUN:
        for (int i = 0; i < ScaryPotterCountSunInPot(vase); ++i) {
            mBoard->AddCoin(x, y, COIN_SUN, COIN_MOTION_FROM_PLANT);
            // Spreads the coins: three suns start at x, x + 15 and x + 30.
            x += 15;
        }
        break;
    case SCARYPOT_SEED:
        if (Coin* packet =
                mBoard->AddCoin(x + 20, y, COIN_USABLE_SEED_PACKET, COIN_MOTION_FROM_PLANT))
            packet->mSeedType = vase->mSeedType;
        break;
    default:
        break;
    }
    // Read before the vase dies, because the choice of particle below still needs it.
    const GridItemState look = vase->mGridItemState;
    vase->GridItemDie();
    if (mBoard->mAdviceType == ADVICE_USE_SHOVEL_ON_POTS)
        mBoard->DisplayAdvice(L"[ADVICE_DESTROY_POTS_TO_FINISH_LEVEL]", MESSAGE_STYLE_HINT,
                              ADVICE_DESTROY_POTS_TO_FINISH_LEVEL);
    // The vase must be dead by now or it would count itself. A zombie released from the last vase
    // is already on the board, so the stage stays open while it is on screen as an enemy.
    if (ScaryPotterIsCompleted()) {
        if (mApp->IsScaryPotterLevel() && !mBoard->IsFinalScaryPotterStage())
            PuzzlePhaseComplete(column, row);
        else
            SpawnLevelAward(column, row);
    }
    mApp->PlaySample(Kova::SOUND_BONK);
    mApp->PlayFoley(FOLEY_VASE_BREAKING);
    const ParticleEffect shatter =
        look == GRIDITEM_STATE_SCARY_POT_LEAF     ? PARTICLE_VASE_SHATTER_LEAF
        : look == GRIDITEM_STATE_SCARY_POT_ZOMBIE ? PARTICLE_VASE_SHATTER_ZOMBIE
                                                  : PARTICLE_VASE_SHATTER;
    mApp->AddZelParticle(float(x + 20), float(y), 200000, shatter);
}

// Opens the vases in the 3 by 3 block around the blast: from column 4, row 2 it reaches columns 3
// to 5 and rows 1 to 3. They open at once, without a mallet, and the last one may end the stage.
void Challenge::ScaryPotterJackExplode(int x, int y)
{
    const int column = mBoard->PixelToGridX(x, y);
    const int row = mBoard->PixelToGridY(x, y);
    GridItem* item = nullptr;
    while (mBoard->IterateGridItems(item)) {
        if (item->mGridItemType == GRIDITEM_SCARY_POT && std::abs(item->mGridX - column) <= 1 &&
            std::abs(item->mGridY - row) <= 1)
            ScaryPotterOpenPot(item);
    }
}

bool Challenge::ScaryPotterIsCompleted()
{
    return ScaryPotterCountPots() == 0 && !mBoard->AreEnemyZombiesOnScreen();
}

int Challenge::ScaryPotterCountPots()
{
    int pots = 0;
    GridItem* item = nullptr;
    while (mBoard->IterateGridItems(item)) {
        if (item->mGridItemType == GRIDITEM_SCARY_POT)
            ++pots;
    }
    return pots;
}

int Challenge::ScaryPotterCountSunInPot(GridItem* vase)
{
    return vase != nullptr ? vase->mSunCount : 0;
}

void Challenge::AdvanceRezuvZeduDialog()
{
    if (!mApp->IsScaryPotterLevel() || !mBoard->IsScaryPotterZeduTalking() ||
        mApp->mRezuvZeduMessageIndex == -1)
        return;
    // A false result means the talk has run out, so Zedu leaves and no vases are laid.
    if (!mApp->AdvanceRezuvZeduText()) {
        mApp->RezuvZeduLeave();
        return;
    }
    // Only these two messages bring new vases, while the talk is still going on.
    if (mApp->mRezuvZeduMessageIndex == 2702 || mApp->mRezuvZeduMessageIndex == 2801) {
        ScaryPotterPopulate();
        mApp->PlayFoley(FOLEY_PLANT);
        mBoard->PlaceRake();
    }
}
