// The Zen garden's gardens and spots, the potted-plant records, putting them on the board and
// taking them off, entering, leaving and switching gardens, and drawing a plant in its pot.
#include "game/minigames/ZenGarden.h"
#include "game/app/ReanimTrackIds.h"
#include "game/dialogs/MessageWidget.h"
#include "game/menus/StoreItem.h"

#include <algorithm>

#include "framework/graphics/Graphics.h"
#include "game/app/DialogIds.h"
#include "game/app/LayoutConstants.h"
#include "game/app/Music.h"
#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/EffectSystem.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelRandom.h"
#include "game/minigames/Challenge.h"
#include "game/objects/Coin.h"
#include "game/objects/CursorObject.h"
#include "game/objects/GridItem.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantDefinitions.h"
#include "game/res/Resources.h"

namespace {

// Turns the potted-plant records kept in the player's profile into plants on the board, and clears
// the board again when a garden is left. A record stays in the profile; a board plant points back
// to it only through mPottedPlantIndex, so records must be reached through the bounds-checked
// lookups here. mGardenType selects which records are placed, while the board's background selects
// the table of spots, so the two have to change together. Switching runs in a fixed order: leave
// the old garden, free its objects, change type and background, then place the new garden's
// records.
constexpr int kPotVariation = 13;
constexpr int kAquaticPotVariation = 14;
constexpr int kSproutVariation = 15;
constexpr int kAquariumVariation = 17;
constexpr int kSunShroomVariation = 18;
constexpr int kMarigoldSproutVariation = 19;
constexpr int kPlantLayer = 302000;

// The 32 entries cover columns 0 to 7 of rows 0 to 3, matching kMainGardenSpots and the loops in
// FindOpenZenGardenSpot. Cells are found by searching, so the order matters only where two touch
// boxes meet.
constexpr SpecialGridPlacement kGreenhouseGridPlacement[] = {
    {83, 93, 0, 0},   {186, 91, 1, 0},  {275, 88, 2, 0},  {375, 93, 3, 0},  {455, 91, 4, 0},
    {550, 87, 5, 0},  {647, 90, 6, 0},  {737, 92, 7, 0},  {87, 198, 0, 1},  {180, 195, 1, 1},
    {272, 200, 2, 1}, {374, 205, 3, 1}, {463, 203, 4, 1}, {562, 200, 5, 1}, {652, 194, 6, 1},
    {742, 198, 7, 1}, {60, 318, 0, 2},  {165, 316, 1, 2}, {261, 310, 2, 2}, {360, 316, 3, 2},
    {465, 317, 4, 2}, {570, 311, 5, 2}, {665, 315, 6, 2}, {760, 319, 7, 2}, {52, 431, 0, 3},
    {153, 429, 1, 3}, {251, 433, 2, 3}, {352, 435, 3, 3}, {475, 432, 4, 3}, {575, 433, 5, 3},
    {680, 432, 6, 3}, {777, 432, 7, 3},
};

// This garden and the aquarium have eight spots each, all in row 0. The column is just a spot
// number, and the pixel height varies freely from one spot to the next.
constexpr SpecialGridPlacement kMushroomGridPlacement[] = {
    {130, 434, 0, 0}, {282, 360, 1, 0}, {335, 458, 2, 0}, {394, 293, 3, 0},
    {435, 200, 4, 0}, {510, 385, 5, 0}, {540, 463, 6, 0}, {615, 283, 7, 0},
};

constexpr SpecialGridPlacement kAquariumGridPlacement[] = {
    {133, 185, 0, 0}, {336, 85, 1, 0},  {386, 213, 2, 0}, {552, 105, 3, 0},
    {699, 270, 4, 0}, {152, 355, 5, 0}, {395, 458, 6, 0}, {534, 417, 7, 0},
};

// One row of the draw offsets: height, x offset facing right and left, extra height in a pot,
// the pot's y and x offsets for the plant.
struct PottedDrawOffsets {
    int mHeight;
    int mOffsetRight;
    int mOffsetLeft;
    // Added only for a plant standing in a pot, and weighted by the draw scale in
    // PlantPottedDrawHeightOffset.
    int mPotHeight;
    int mPotY;
    // Multiplied by the signed horizontal scale, so the shift mirrors along with a plant that
    // faces left.
    int mPotX;
};

constexpr PottedDrawOffsets kDefaultOffsets = {30, 0, -40, -9, -14, 0};

PottedDrawOffsets DrawOffsets(int seed)
{
    switch (seed) {
    case SEED_PEASHOOTER:
        return {30, 0, -35, -7, -14, -2};
    case SEED_LILY_PAD:
        return {6, 0, -40, -36, -14, 0};
    case SEED_FLOWER_POT:
        return {0, 0, 0, 0, -14, 0};
    case SEED_SPROUT:
        return {30, 0, -38, -35, -14, 0};
    case SEED_LEFT_REPEATER:
        return {30, 0, 37, 0, -14, -5};
    default:
        return kDefaultOffsets;
    }
}

// Bounds the stored count to the record array, so a negative or oversized count in the profile
// cannot send the loops and lookups outside it.
int Clamped(const PlayerInfo* profile)
{
    return std::clamp(profile->mNumPottedPlants, 0, PlayerInfo::kMaxPottedPlants);
}

} // namespace

// Lists the seed numbers below kNumPossibleSeeds except the flower pot and the marigold. The array
// has a slot for each number tried, so it cannot overflow even if nothing is skipped.
// PickRandomSeedType relies on mNumPossibleSeeds, since the slots after it hold zeros and not
// choices.
ZenGarden::ZenGarden()
{
    for (int seed = 0; seed < kNumPossibleSeeds; ++seed)
        if (seed != SEED_FLOWER_POT && seed != SEED_MARIGOLD)
            mPossibleSeeds[mNumPossibleSeeds++] = seed;
}

// Prefers the garden's own application pointer and falls back to the board's. The result is null
// while neither is set or no profile is loaded, so callers have to test it.
PlayerInfo* ZenGarden::Profile()
{
    TurvApp* app = mApp ? mApp : mBoard ? mBoard->mApp : nullptr;
    return app ? app->mPlayerInfo : nullptr;
}

// The table follows the board's background and not mGardenType. The count is cleared first, so a
// caller may loop over the result without testing the pointer for null.
const SpecialGridPlacement* ZenGarden::GetSpecialGridPlacements(int& count)
{
    count = 0;
    if (mBoard == nullptr)
        return nullptr;
    switch (mBoard->mBackground) {
    case BACKGROUND_GREENHOUSE:
        count = int(std::size(kGreenhouseGridPlacement));
        return kGreenhouseGridPlacement;
    case BACKGROUND_MUSHROOM_GARDEN:
        count = int(std::size(kMushroomGridPlacement));
        return kMushroomGridPlacement;
    case BACKGROUND_AQUARIUM:
        count = int(std::size(kAquariumGridPlacement));
        return kAquariumGridPlacement;
    default:
        return nullptr;
    }
}

int ZenGarden::GridToPixelX(int column, int row)
{
    int count = 0;
    const SpecialGridPlacement* spots = GetSpecialGridPlacements(count);
    for (int i = 0; i < count; ++i)
        if (spots[i].mGridX == column && spots[i].mGridY == row)
            return spots[i].mPixelX;
    // No table holds a negative position, so -1 can only mean that the cell is not a spot of this
    // garden.
    return -1;
}

int ZenGarden::GridToPixelY(int column, int row)
{
    int count = 0;
    const SpecialGridPlacement* spots = GetSpecialGridPlacements(count);
    for (int i = 0; i < count; ++i)
        if (spots[i].mGridX == column && spots[i].mGridY == row)
            return spots[i].mPixelY;
    return -1;
}

// Each spot takes touches in a box reaching 80 pixels right of and 85 below its position, edges
// included. Where boxes meet, the earlier entry wins: in the greenhouse x = 455, y = 100 lies in
// the boxes of both column 3 (375 to 455) and column 4 (455 to 535), and gives 3.
int ZenGarden::PixelToGridX(int x, int y)
{
    int count = 0;
    const SpecialGridPlacement* spots = GetSpecialGridPlacements(count);
    for (int i = 0; i < count; ++i)
        if (x >= spots[i].mPixelX && x <= spots[i].mPixelX + 80 && y >= spots[i].mPixelY &&
            y <= spots[i].mPixelY + 85)
            return spots[i].mGridX;
    return -1;
}

// Must use the same boxes and search order as PixelToGridX, or a touch where two boxes meet could
// combine the column of one spot with the row of another.
int ZenGarden::PixelToGridY(int x, int y)
{
    int count = 0;
    const SpecialGridPlacement* spots = GetSpecialGridPlacements(count);
    for (int i = 0; i < count; ++i)
        if (x >= spots[i].mPixelX && x <= spots[i].mPixelX + 80 && y >= spots[i].mPixelY &&
            y <= spots[i].mPixelY + 85)
            return spots[i].mGridY;
    return -1;
}

// The pointer leads into the profile's own array, so changes made through it change the stored
// record. An index of -1, which marks a board plant without a record, gives null.
PottedPlant* ZenGarden::PottedPlantFromIndex(int index)
{
    PlayerInfo* profile = Profile();
    if (profile == nullptr || index < 0 || index >= Clamped(profile))
        return nullptr;
    return &profile->mPottedPlants[index];
}

PottedPlant* ZenGarden::PottedPlantOf(Plant* plant)
{
    return plant ? PottedPlantFromIndex(plant->mPottedPlantIndex) : nullptr;
}

// The wheelbarrow is stored as one more garden value, so a carried plant keeps its place in the
// record array. The first such record is returned.
PottedPlant* ZenGarden::GetPottedPlantInWheelbarrow()
{
    PlayerInfo* profile = Profile();
    if (profile == nullptr)
        return nullptr;
    for (int i = 0; i < Clamped(profile); ++i)
        if (profile->mPottedPlants[i].mGarden == GARDEN_WHEELBARROW)
            return &profile->mPottedPlants[i];
    return nullptr;
}

int ZenGarden::PickRandomSeedType() { return ZelPickFromArray(mPossibleSeeds, mNumPossibleSeeds); }

bool ZenGarden::ZenGardenShown()
{
    return mBoard != nullptr && mBoard->mApp != nullptr &&
           mBoard->mApp->mGameMode == GAMEMODE_CHALLENGE_ZEN_GARDEN;
}

bool ZenGarden::StoreOpen()
{
    return mBoard && mBoard->mApp && mBoard->mApp->GetDialog(DIALOG_STORE) != nullptr;
}

void ZenGarden::AddPottedPlant(PottedPlant* plant) { AddPottedPlant(plant, -1, -1); }

// Appends a copy of the plant to the profile, always in the main garden. If either coordinate is
// -1, both are replaced by a free spot; explicit coordinates are used as given, without a check
// that the spot is free. Nothing changes when the records are full or no spot is found.
void ZenGarden::AddPottedPlant(PottedPlant* plant, int x, int y)
{
    PlayerInfo* profile = Profile();
    if (profile == nullptr || plant == nullptr || Clamped(profile) >= PlayerInfo::kMaxPottedPlants)
        return;
    // Two records on one spot would draw and take touches as one plant.
    if ((x == -1 || y == -1) && !FindOpenZenGardenSpot(x, y))
        return;
    const int index = Clamped(profile);
    PottedPlant& record = profile->mPottedPlants[index];
    record = *plant;
    record.mGarden = GARDEN_MAIN;
    record.mWateredTime = 0;
    record.mSpotX = x;
    record.mSpotY = y;
    // The count has to grow before the plant is placed, because PottedPlantFromIndex rejects an
    // index at or beyond it.
    profile->mNumPottedPlants = index + 1;
    if (ZenGardenShown() && record.mGarden == mGardenType) {
        // Passing true makes the plant start with a new launch counter, whatever saved one came
        // along in the copied record.
        Plant* placed = PlacePottedPlant(index, true);
        if (placed && !StoreOpen())
            mBoard->DoPlantingEffects(x, y, placed);
    }
}

// Collects the free cells of the main garden and picks one at equal weight. Only main-garden
// records block a cell, so plants in the other gardens or the wheelbarrow do not count. x and y
// are left untouched on failure.
bool ZenGarden::FindOpenZenGardenSpot(int& x, int& y)
{
    PlayerInfo* profile = Profile();
    const bool zeduOnStage = mBoard && mBoard->mApp && mBoard->mApp->RezuvZeduReanim() != nullptr;
    auto taken = [profile](int column, int row) {
        for (int i = 0; profile && i < Clamped(profile); ++i) {
            const PottedPlant& p = profile->mPottedPlants[i];
            if (p.mGarden == GARDEN_MAIN && p.mSpotX == column && p.mSpotY == row)
                return true;
        }
        return false;
    };
    // The spots Rezuv Zedu stands in front of are the last resort while he is on stage.
    for (const bool avoidZedu : {zeduOnStage, false}) {
        // Four rows of eight columns fill at most 32 entries, exactly the size of this array.
        ZelWeightedGridArray spots[kMainGardenSpots];
        int count = 0;
        // While he is avoided, only columns 2 to 7 of rows 1 and 2 qualify, which is 12 spots. If
        // all of them are taken, the second pass considers the whole grid.
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 8; ++column)
                if (!(avoidZedu && (column <= 1 || row == 0 || row == 3)) && !taken(column, row))
                    spots[count++] = {column, row, 1};
        if (const ZelWeightedGridArray* pick = ZelPickFromWeightedGridArray(spots, count)) {
            x = pick->mX;
            y = pick->mY;
            return true;
        }
    }
    return false;
}

bool ZenGarden::HasOpenZenGardenSpot()
{
    int x = -1;
    int y = -1;
    return FindOpenZenGardenSpot(x, y);
}

// Counts main-garden records, and on request the plant presents lying on the board, since each of
// those will want a spot too. With 31 records and one present the garden is already full. The sum
// can pass 32, hence the comparison with >=.
bool ZenGarden::IsZenGardenFull(bool countPresents)
{
    PlayerInfo* profile = Profile();
    int used = 0;
    for (int i = 0; profile && i < Clamped(profile); ++i)
        if (profile->mPottedPlants[i].mGarden == GARDEN_MAIN)
            ++used;
    if (countPresents && mBoard) {
        Coin* coin = nullptr;
        while (mBoard->IterateCoins(coin))
            if (coin->mType == COIN_PLANT_PRESENT || coin->mType == COIN_AWARD_PLANT_PRESENT)
                ++used;
    }
    return used >= kMainGardenSpots;
}

// Loot waits for the finished tutorial and a first completed adventure. Presents still on the
// board are counted, so several cannot drop for the same last spot.
bool ZenGarden::CanDropPottedPlantLoot()
{
    PlayerInfo* profile = Profile();
    if (profile == nullptr || !profile->mZenTutorialDone || profile->mFinishedAdventure <= 0)
        return false;
    return !IsZenGardenFull(true);
}

Plant* ZenGarden::PotUnder(Plant* plant)
{
    if (mBoard == nullptr || plant == nullptr)
        return nullptr;
    Plant* pot = mBoard->GetTopPlantAt(plant->mPlantCol, plant->mRow, TOPPLANT_ONLY_UNDER_PLANT);
    // The lookup may return the plant itself when nothing stands under it, and that must not be
    // taken for its pot.
    return pot != plant ? pot : nullptr;
}

// Builds the board plant for one record, with a pot below it where the garden calls for one. The
// type shown and the record's seed can differ, and both are needed: a sprout is placed as
// SEED_SPROUT, while the pot and animation choices still depend on what it will become. Returns
// null without a board, for a bad index, or if the plant cannot be created.
Plant* ZenGarden::PlacePottedPlant(int index, bool fresh)
{
    PottedPlant* record = PottedPlantFromIndex(index);
    if (mBoard == nullptr || record == nullptr)
        return nullptr;
    const SeedType seed = SeedType(record->mSeedType);
    const SeedType type = record->mAge == PLANTAGE_SPROUT ? SEED_SPROUT : seed;
    const bool aquatic = Plant::IsAquatic(seed);
    const int column = record->mSpotX;
    const int row = record->mSpotY;
    TurvApp* app = mBoard->mApp;
    // The main garden always uses pots, the aquarium never does, and the mushroom garden uses them
    // only for aquatic plants.
    if (mGardenType != GARDEN_AQUARIUM && (mGardenType != GARDEN_MUSHROOM || aquatic)) {
        if (Plant* pot = mBoard->NewPlant(column, row, SEED_FLOWER_POT, SEED_NONE)) {
            pot->mRenderOrder = Board::MakeRenderOrder(kPlantLayer, 0, pot->mY);
            pot->mStateCountdown = 0;
            if (Reanimation* body = app->ReanimationTryToGet(pot->mBodyReanimID))
                body->SetFramesForLayer(aquatic ? "anim_waterplants" : "anim_zengarden");
        }
    }
    Plant* plant = mBoard->NewPlant(column, row, type, SEED_NONE);
    if (plant == nullptr)
        return nullptr;
    // Only the plant gets the record's index here, not the pot, so ZenGardenUpdate and
    // PottedPlantOf reach each record through one board plant.
    plant->mPottedPlantIndex = index;
    // One more than the pot's y keeps the plant ordered just after the pot on the same layer.
    plant->mRenderOrder = Board::MakeRenderOrder(kPlantLayer, 0, plant->mY + 1);
    plant->mStateCountdown = 0;
    if (Reanimation* body = app->ReanimationTryToGet(plant->mBodyReanimID)) {
        // A marigold sprout keeps its default frames and is told apart by them; other sprouts use
        // the track without a flower.
        if (type == SEED_SPROUT && seed != SEED_MARIGOLD)
            body->SetFramesForLayer(ReanimTrackId_anim_idle_noflower);
        else if ((seed == SEED_TANGLE_KELP || seed == SEED_SEA_SHROOM) &&
                 mGardenType == GARDEN_AQUARIUM)
            body->SetFramesForLayer(ReanimTrackId_anim_idle_aquarium);
        body->Update(0);
    }
    // A saved counter of -1 means none was stored. It and a fresh placement both get a newly set
    // counter, while a returning plant continues from the saved one.
    if (!fresh && record->mSavedLaunchCounter != -1)
        plant->mLaunchCounter = record->mSavedLaunchCounter;
    else
        PlantSetLaunchCounter(plant, 0);
    UpdatePlantEffectState(plant);
    return plant;
}

// Takes the plant and its pot off the board and leaves the profile's record alone. The pot is
// looked up while the plant still stands, as the search starts from the plant's cell.
void ZenGarden::RemovePottedPlant(Plant* plant)
{
    if (plant == nullptr)
        return;
    Plant* pot = PotUnder(plant);
    plant->Die();
    if (pot)
        pot->Die();
}

// Fills the board for the current garden, both on entering and after a switch. On entering, the
// garden type is derived from the background; on a switch GotoNextGarden has already set both, and
// the coins earned while away are not handed out again.
void ZenGarden::ZenGardenInitLevel(bool switching)
{
    if (mApp)
        mBoard = mApp->mBoard;
    if (mBoard == nullptr)
        return;
    if (!switching)
        mGardenType = mBoard->mBackground == BACKGROUND_MUSHROOM_GARDEN ? GARDEN_MUSHROOM
                      : mBoard->mBackground == BACKGROUND_AQUARIUM      ? GARDEN_AQUARIUM
                                                                        : GARDEN_MAIN;
    mBoardState = true;
    PlayerInfo* profile = Profile();
    // A clock stamp of 0 means no earlier visit was saved, so saved launch counters are ignored.
    const bool fresh = profile == nullptr || profile->mZenClockStamp == 0;
    for (int i = 0; profile && i < Clamped(profile); ++i)
        if (profile->mPottedPlants[i].mGarden == mGardenType)
            PlacePottedPlant(i, fresh);
    // The clock check runs first, and coins for the time away are given only if it reports
    // nothing.
    if (!switching && !CheckForCheater())
        CollectCoinsOnResume(profile);
    if (mBoard->mChallenge)
        mBoard->mChallenge->mChallengeStateCounter = 3000;
    // Called for each garden, since AddDuvudu itself returns early outside the main garden or
    // without a purchased snail.
    AddDuvudu();
    if (mBoard->mApp->mMusic)
        mBoard->mApp->mMusic->StartGameMusic();
}

void ZenGarden::ZenGardenStart() {}

// Settles whatever is still in progress before the board's objects go away: tools at work take
// effect, the snail's position is stored, and coins are scored, banked or dropped. It has to run
// while mGardenType still names the garden being left.
void ZenGarden::LeaveGarden(bool switching)
{
    // Production is saved on leaving for good from any garden, and on a switch only when coming
    // from the main garden.
    if (!(switching && (mGardenType == GARDEN_MUSHROOM || mGardenType == GARDEN_AQUARIUM)))
        SaveGardenProductionState();
    PlayerInfo* profile = Profile();
    if (mBoard) {
        GridItem* item = nullptr;
        while (mBoard->IterateGridItems(item)) {
            if (item->mGridItemType == GRIDITEM_ZEN_TOOL) {
                // A tool whose animation has not finished is applied at once, so that leaving does
                // not lose its effect.
                DoFeedingTool(int(item->mPosX), int(item->mPosY), item->mGridItemState);
                item->GridItemDie();
            } else if (item->mGridItemType == GRIDITEM_DUVUDU) {
                if (profile) {
                    // AddDuvudu starts from this position on the next visit, and reads an x of 0
                    // as no stored position.
                    profile->mDuvuduPosX = int(item->mPosX);
                    profile->mDuvuduPosY = int(item->mPosY);
                }
                item->GridItemDie();
            }
        }
        // Worked out once before the coins are settled, and only true in the main garden with an
        // awake snail.
        const bool snailCollects =
            HasPurchasedDuvudu() && ShouldDuvuduBeAwake() && mGardenType == GARDEN_MAIN;
        Coin* coin = nullptr;
        while (mBoard->IterateCoins(coin)) {
            // A coin already picked up belongs to the player and is scored immediately instead of
            // finishing its flight.
            if (coin->mCollected) {
                coin->ScoreCoin();
                continue;
            }
            // Money still lying about is credited as gathered by the awake snail. Without him, and
            // for anything that is not money, the coin simply disappears.
            if (snailCollects && profile && Coin::IsMoney(coin->mType)) {
                const int value = Coin::GetCoinValue(coin->mType);
                mBoard->ShowCoinBank();
                profile->mZenCoinsWhileAway += value;
            }
            coin->Die();
        }
    }
    mBoardState = false;
    if (!mIsTutorial && mBoard && mBoard->mApp)
        mBoard->mApp->WriteCurrentUserConfig();
}

// Moves to the next owned garden in the order main, mushroom, aquarium, then back to main,
// skipping those not bought. With only the aquarium owned the steps are main, aquarium, main; with
// neither owned the main garden is rebuilt.
void ZenGarden::GotoNextGarden()
{
    // Must come before the lists are freed, because it still reads the coins, tools and plants of
    // the old garden.
    LeaveGarden(true);
    mGardenTimer = 0;
    if (mBoard == nullptr)
        return;
    mBoard->ClearAdvice(ADVICE_NONE);
    mBoard->mPlants.DataArrayFreeAll();
    mBoard->mCoins.DataArrayFreeAll();
    if (mBoard->mApp->mEffectSystem)
        mBoard->mApp->mEffectSystem->EffectSystemFreeAll();
    PlayerInfo* profile = Profile();
    const bool mushroom = profile && profile->mPurchases[STORE_ITEM_MUSHROOM_GARDEN] != 0;
    const bool aquarium = profile && profile->mPurchases[STORE_ITEM_AQUARIUM_GARDEN] != 0;
    if (mGardenType == GARDEN_MAIN)
        mGardenType = mushroom ? GARDEN_MUSHROOM : aquarium ? GARDEN_AQUARIUM : GARDEN_MAIN;
    else if (mGardenType == GARDEN_MUSHROOM)
        mGardenType = aquarium ? GARDEN_AQUARIUM : GARDEN_MAIN;
    else
        mGardenType = GARDEN_MAIN;
    const char* group = "DelayLoad_GreenHouseGarden";
    if (mGardenType == GARDEN_MUSHROOM) {
        // The background changes along with the garden type, since the spot table is chosen by it.
        mBoard->mBackground = BACKGROUND_MUSHROOM_GARDEN;
        group = "DelayLoad_MushroomGarden";
    } else if (mGardenType == GARDEN_AQUARIUM) {
        mBoard->mBackground = BACKGROUND_AQUARIUM;
        group = "DelayLoad_Fishgrave";
    } else {
        mBoard->mBackground = BACKGROUND_GREENHOUSE;
    }
    mBoard->mApp->DelayLoadBackgroundResource(group);
    // Only a hint: the switch goes ahead without a wheelbarrow.
    if (mGardenType != GARDEN_MAIN && profile && profile->mPurchases[STORE_ITEM_WHEELBARROW] == 0)
        mBoard->DisplayAdvice(L"[ADVICE_NEED_WHEELBARROW]", MESSAGE_STYLE_MODE_ADVICE,
                              ADVICE_NEED_WHEELBARROW);
    ZenGardenInitLevel(true);
}

void ZenGarden::ZenGardenUpdate(bool)
{
    // Counts before the early return, so the timer also advances while the store is open, though
    // everything below stands still.
    ++mGardenTimer;
    if (mBoard == nullptr || StoreOpen())
        return;
    TurvApp* app = mBoard->mApp;
    app->UpdateRezuvZedu(true);
    UpdateToolBarIdle();
    UpdatePlantNeeds();
    CheckForEnlightenment();
    CheckForGreenFingers();
    Plant* plant = nullptr;
    while (mBoard->IteratePlants(plant))
        if (plant->mPottedPlantIndex != -1)
            PottedPlantUpdate(plant);
    GridItem* item = nullptr;
    while (mBoard->IterateGridItems(item)) {
        if (item->mGridItemType == GRIDITEM_ZEN_TOOL)
            ZenToolUpdate(item);
        else if (item->mGridItemType == GRIDITEM_DUVUDU)
            DuvuduUpdate(item);
    }
    UpdateTutorialStore();
    UpdateZenCursor();
}

// Marks the free spots with enlarged plant shadows, only in the mushroom garden and aquarium and
// only for three cursor types. A missing cursor object counts as type 0, which draws nothing.
void ZenGarden::DrawBackdrop(Kova::Graphics* g)
{
    if (mBoard == nullptr || (mGardenType != GARDEN_MUSHROOM && mGardenType != GARDEN_AQUARIUM))
        return;
    const int cursor = int(mBoard->mCursorObject ? mBoard->mCursorObject->mCursorType : 0);
    if (cursor != 3 && cursor != 5 && cursor != 16)
        return;
    if (Kova::IMAGE_PLANTSHADOW == nullptr)
        return;
    int count = 0;
    const SpecialGridPlacement* spots = GetSpecialGridPlacements(count);
    for (int i = 0; i < count; ++i) {
        if (mBoard->GetTopPlantAt(spots[i].mGridX, spots[i].mGridY, TOPPLANT_ANY))
            continue;
        // A fresh copy for each spot keeps the scaling from adding up or leaking into the caller's
        // graphics.
        Kova::Graphics copy(*g);
        const float x = Kova::Scale(float(spots[i].mPixelX)) - Kova::InvertAndScale(17.0f);
        const float y = Kova::Scale(float(spots[i].mPixelY)) + Kova::InvertAndScale(18.0f);
        copy.SetScale(1.7f, 1.7f, x, y);
        copy.DrawImage(Kova::IMAGE_PLANTSHADOW, x, y);
    }
}

// Sprouts use the sprout row whatever they will become. A default grown plant with mFacing 1 gets
// -40, a sprout -38, and other facings 0.
int ZenGarden::ZenPlantOffsetX(PottedPlant* plant)
{
    const PottedDrawOffsets row =
        DrawOffsets(plant->mAge == PLANTAGE_SPROUT ? int(SEED_SPROUT) : plant->mSeedType);
    return plant->mFacing == 1 ? row.mOffsetLeft : row.mOffsetRight;
}

// Starts from the seed's height and corrects it for the pot, more strongly at larger scales. For a
// potted peashooter, scale 0.5 gives 30 - 7 = 23, while scale 1.0 weights the -7 by 1.25 and gives
// 21.25. The flower pot itself takes no pot correction.
float ZenGarden::PlantPottedDrawHeightOffset(SeedType seed, float scale, bool inPot, int variation)
{
    const PottedDrawOffsets row = DrawOffsets(seed);
    float offset = float(row.mHeight);
    if (inPot && seed != SEED_FLOWER_POT)
        offset += float(row.mPotHeight) * (1.0f + (scale - 0.5f) / 2.0f);
    if (variation == kMarigoldSproutVariation)
        offset -= Kova::InvertAndScale(30.0f);
    return offset;
}

// Draws the pot first and the plant over it, each with its own copy of the graphics, because only
// the plant is mirrored and shrunk by age.
void ZenGarden::DrawPottedPlant(Kova::Graphics* g, float x, float y, PottedPlant* plant,
                                float scale, bool withPot, bool smallPot, bool)
{
    if (plant == nullptr)
        return;
    Kova::Graphics copy(*g);
    const SeedType seed = SeedType(plant->mSeedType);
    const bool sprout = plant->mAge == PLANTAGE_SPROUT;
    const SeedType picture = sprout ? SEED_SPROUT : seed;
    // The record's own variation holds only for grown plants without a special picture; each case
    // below replaces it.
    int variation = plant->mDrawVariation;
    if (sprout)
        variation = seed == SEED_MARIGOLD ? kMarigoldSproutVariation : kSproutVariation;
    else if ((seed == SEED_TANGLE_KELP || seed == SEED_SEA_SHROOM) &&
             plant->mGarden == GARDEN_AQUARIUM)
        variation = kAquariumVariation;
    else if (seed == SEED_SUN_SHROOM)
        variation = kSunShroomVariation;
    if (withPot) {
        const float potScale = smallPot ? 0.5f : scale;
        Kova::Graphics pot(*g);
        pot.SetScale(potScale, potScale, x, y);
        Plant::DrawSeedType(&pot, SEED_FLOWER_POT, SEED_NONE,
                            Plant::IsAquatic(seed) ? kAquaticPotVariation : kPotVariation, x, y,
                            false);
    }
    // A negative horizontal scale mirrors the plant when it faces left. The pot keeps its positive
    // scale.
    const float sx = plant->mFacing == 1 ? -scale : scale;
    if (withPot) {
        const PottedDrawOffsets row = DrawOffsets(picture);
        // The shift uses the scale without the age factor, so a plant keeps the same anchor in its
        // pot as it grows. At scale 0.8 a default plant moves by -14 * 0.8 = -11.2 before
        // conversion.
        y += Kova::InvertAndScale(float(row.mPotY) * scale);
        x += Kova::InvertAndScale(float(row.mPotX) * sx);
    }
    // A sprout falls into the full-size case because it has a picture of its own. A small plant
    // drawn at scale 0.8 ends up at 0.4, a medium one at 0.6.
    const float age = plant->mAge == PLANTAGE_SMALL    ? 0.5f
                      : plant->mAge == PLANTAGE_MEDIUM ? 0.75f
                                                       : 1.0f;
    copy.SetScale(sx * age, scale * age, x, y);
    Plant::DrawSeedType(&copy, picture, SEED_NONE, variation, x, y, false);
}

void ZenGarden::DrawPottedPlantIcon(Kova::Graphics* g, float x, float y, PottedPlant* plant,
                                    bool unused)
{
    DrawPottedPlant(g, x, y, plant, 0.8f, true, false, unused);
}
