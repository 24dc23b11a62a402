// The Zen garden's tools: a press in the garden, releasing a tool over a plant, the tools at
// work, the wheelbarrow, moving a plant with the glove, and the highlight under the pointer.
#include <algorithm>

#include "framework/widgets/WidgetManager.h"
#include "game/app/LayoutConstants.h"
#include "game/app/PlayerInfo.h"
#include "game/app/ReanimTrackIds.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/dialogs/MessageWidget.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelParticle.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/menus/StoreItem.h"
#include "game/minigames/Challenge.h"
#include "game/minigames/ZenGarden.h"
#include "game/objects/CursorObject.h"
#include "game/objects/GridItem.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantDefinitions.h"
#include "game/res/Resources.h"

namespace {

// These states go into the grid item when a tool starts and tell DoFeedingTool what to apply when
// it ends, so both ends must use the same numbers.
constexpr int kStateWatering = 14;
constexpr int kStateFertilizing = 15;
constexpr int kStateSpraying = 16;
constexpr int kStateMusic = 17;
constexpr int kStateGoldWatering = 18;
// Well above the 302000 that MovePlant uses for pots and plants, so a working tool sorts over
// them.
constexpr int kToolRenderOrder = 800000;

// One use of a counted tool.
void UseOne(PlayerInfo* profile, int item)
{
    // A stock of kStoreStockBase means none left. The test stops the count there, so using an
    // empty item doesn't push it lower.
    if (profile && profile->mPurchases[item] > kStoreStockBase)
        profile->mPurchases[item] -= 1;
}

// The tools that care for one plant, by cursor type from the watering can on.
struct FeedingTool {
    int mReanim;
    // Added to the plant's position, so the watering can with 32 starts 32 to the right of the
    // plant's x.
    int mOffsetX;
    int mOffsetY;
    const char* mTrack; // null: the animation's own frames
    ReanimLoopType mLoop;
    float mRate; // 0: the animation's own
    // One of the kState numbers above, stored in the grid item until DoFeedingTool reads it.
    int mState;
    FoleyType mFoley;
    int mUsesUp; // the purchase slot one use takes from; 0 for none
};

// Looked up with tool - CURSOR_TYPE_WATERING_CAN, so the rows must keep the order of the cursor
// types. Chocolate needs no row because it is handled before the lookup. A purchase slot numbered
// 0 couldn't be used here, as 0 stands for none.
constexpr FeedingTool kFeedingTools[] = {
    {104, 32, 0, "anim_water", REANIM_PLAY_ONCE_AND_HOLD, 0, kStateWatering, FOLEY_WATERING, 0},
    {107, 10, 0, nullptr, REANIM_PLAY_ONCE_AND_HOLD, 0, kStateFertilizing, FOLEY_FERTILIZER,
     STORE_ITEM_FERTILIZER},
    {105, 54, 0, nullptr, REANIM_PLAY_ONCE_AND_HOLD, 0, kStateSpraying, FOLEY_BUGSPRAY,
     STORE_ITEM_BUG_SPRAY},
    {106, 20, 34, nullptr, REANIM_LOOP, 20, kStateMusic, FOLEY_PHONOGRAPH, 0},
};

} // namespace

// Returns true when the press has been used up here. Waking Duvudu doesn't count as that: the
// press goes on to the talk check and can still return false.
bool ZenGarden::MouseDownZenGarden(int x, int y, int, HitResult* hit)
{
    if (mBoard == nullptr)
        return false;
    if (Challenge* rules = mBoard->mChallenge) {
        // A press during the fade brings the bar back, and the count starts again whatever was
        // hit.
        if (rules->mChallengeState == STATECHALLENGE_ZEN_FADING)
            rules->mChallengeState = STATECHALLENGE_NORMAL;
        rules->mChallengeStateCounter = 3000;
    }
    CursorObject* cursor = mBoard->mCursorObject;
    const GameObjectType hitType = hit ? hit->mObjectType : OBJECT_TYPE_NONE;
    if (hitType == OBJECT_TYPE_DUVUDU && cursor->mCursorType == CURSOR_TYPE_NORMAL) {
        WakeDuvudu();
    } else if (hitType == OBJECT_TYPE_WHEELBARROW) {
        PottedPlant* carried = GetPottedPlantInWheelbarrow();
        if (cursor->mCursorType == CURSOR_TYPE_GLOVE && carried) {
            // The cursor is cleared first and then filled with the carried plant. The record keeps
            // its wheelbarrow garden for now, so the plant stays listed there until it is placed.
            mBoard->ClearCursor();
            cursor->mType = carried->mSeedType;
            cursor->mImitaterType = SEED_NONE;
            cursor->mCursorType = CURSOR_TYPE_PLANT_FROM_WHEEL_BARROW;
            return true;
        }
        if (cursor->mCursorType == CURSOR_TYPE_PLANT_FROM_GLOVE && carried == nullptr) {
            // The cursor holds an ID, not a pointer, so a plant that has gone meanwhile gives
            // null, and the press falls through to the talk check.
            if (Plant* plant = mBoard->mPlants.DataArrayTryToGet(cursor->mGlovePlantID)) {
                MouseDownWithEmptyWheelBarrow(plant);
                mBoard->ClearCursor();
                return true;
            }
        }
    }
    // While he is on stage the remaining presses drive his talk, but the two wheelbarrow moves
    // above have already returned and don't advance it.
    if (mBoard->mApp->RezuvZeduReanim() != nullptr) {
        AdvanceRezuvZeduDialog();
        return true;
    }
    (void)x;
    (void)y;
    return false;
}

// Sorts a tool press by what the tool needs. A loaded wheelbarrow goes first because it wants a
// free spot, not a plant; feeding tools do their own hit test; the rest need a plant with a
// record, or the cursor is cleared with a tap.
void ZenGarden::MouseDownWithTool(int x, int y, CursorType tool)
{
    if (mBoard == nullptr)
        return;
    if (tool == CURSOR_TYPE_WHEEELBARROW && GetPottedPlantInWheelbarrow()) {
        MouseDownWithFullWheelBarrow(x, y);
        mBoard->ClearCursor();
        return;
    }
    // Depends on the cursor types from the watering can to chocolate standing side by side in
    // their enum.
    if (tool >= CURSOR_TYPE_WATERING_CAN && tool <= CURSOR_TYPE_CHOCOLATE) {
        MouseDownWithFeedingTool(x, y, tool);
        return;
    }
    const HitResult hit = mBoard->ToolHitTest(x, y);
    Plant* plant =
        hit.mObjectType == OBJECT_TYPE_PLANT ? static_cast<Plant*>(hit.mObject) : nullptr;
    // An index of -1 marks a plant without a potted record, which can't be sold, carted or moved.
    if (plant && plant->mPottedPlantIndex != -1) {
        if (tool == CURSOR_TYPE_MONEY_SIGN) {
            MouseDownWithMoneySign(plant);
            return;
        }
        if (tool == CURSOR_TYPE_WHEEELBARROW) {
            MouseDownWithEmptyWheelBarrow(plant);
            mBoard->ClearCursor();
            return;
        }
        if (tool == CURSOR_TYPE_GLOVE) {
            CursorObject* cursor = mBoard->mCursorObject;
            cursor->mType = plant->mSeedType;
            cursor->mImitaterType = plant->mImitaterType;
            cursor->mCursorType = CURSOR_TYPE_PLANT_FROM_GLOVE;
            // The plant stays on the board while the glove holds it. The cursor keeps its ID for a
            // later lookup and isn't cleared here, since it now shows the plant in hand.
            cursor->mGlovePlantID = mBoard->mPlants.DataArrayGetID(plant);
            Sample(Kova::SOUND_TAP);
            return;
        }
    }
    Foley(FOLEY_TAP);
    mBoard->ClearCursor();
}

// Chocolate takes effect at once. The other tools put a GRIDITEM_ZEN_TOOL on the board with an
// animation, and ZenToolUpdate applies the effect when that has played out.
void ZenGarden::MouseDownWithFeedingTool(int x, int y, CursorType tool)
{
    PlayerInfo* profile = Profile();
    const HitResult hit = mBoard->ToolHitTest(x, y);
    Plant* target =
        hit.mObjectType == OBJECT_TYPE_PLANT ? static_cast<Plant*>(hit.mObject) : nullptr;
    const bool golden = tool == CURSOR_TYPE_WATERING_CAN && profile &&
                        profile->mPurchases[STORE_ITEM_GOLD_WATERING_CAN] != 0;
    // Two cases may go on without a potted plant under the press: the golden can covers an area,
    // and chocolate may be meant for Duvudu.
    if (!golden && tool != CURSOR_TYPE_CHOCOLATE &&
        (target == nullptr || target->mPottedPlantIndex == -1)) {
        mBoard->ClearCursor();
        return;
    }
    Plant* plant = nullptr;
    // A highlighted plant replaces the one from the hit test, so the tool goes to the plant
    // UpdateZenCursor marked for the player. The first one found wins.
    while (mBoard->IteratePlants(plant)) {
        if (plant->mHighlighted && plant->mPottedPlantIndex != -1) {
            target = plant;
            break;
        }
    }
    TurvApp* app = mBoard->mApp;
    if (tool == CURSOR_TYPE_CHOCOLATE) {
        if (hit.mObjectType == OBJECT_TYPE_DUVUDU) {
            // The chocolate is used up only if Duvudu is really there.
            if (GridItem* snail = GetDuvudu()) {
                WakeDuvudu();
                app->AddZelParticle(float(Kova::Inverse(int(snail->mPosX)) + 40),
                                    float(Kova::Inverse(int(snail->mPosY)) + 30),
                                    snail->mRenderOrder + 1, PARTICLE_PRESENT_PICKUP);
                if (profile)
                    profile->mDuvuduChocolateTime = int(Now());
                UseOne(profile, STORE_ITEM_CHOCOLATE);
                Foley(FOLEY_WAKEUP);
                Sample(Kova::SOUND_MINDCONTROLLED);
            }
        } else if (target && target->mPottedPlantIndex != -1) {
            UseOne(profile, STORE_ITEM_CHOCOLATE);
            FeedChocolateToPlant(target);
            Foley(FOLEY_WAKEUP);
        }
        mBoard->ClearCursor();
        return;
    }
    if (target == nullptr && !golden) {
        mBoard->ClearCursor();
        return;
    }
    // If no grid item can be had, the tool is put away without loss, because stock is taken only
    // further down.
    GridItem* item = mBoard->mGridItems.DataArrayAlloc();
    if (item == nullptr) {
        mBoard->ClearCursor();
        return;
    }
    item->mGridItemType = GRIDITEM_ZEN_TOOL;
    item->mRenderOrder = kToolRenderOrder;
    const float px = target ? float(target->mX) : 0.0f;
    const float py = target ? float(target->mY) : 0.0f;
    if (target) {
        item->mGridX = target->mPlantCol;
        item->mGridY = target->mRow;
    }
    // The offset of 40 points at the middle of the plant, so the grid lookup in DoFeedingTool
    // lands in the plant's own cell and not on its edge.
    item->mPosX = px + 40;
    item->mPosY = py + 40;
    Reanimation* anim = nullptr;
    int state = kStateWatering;
    if (golden) {
        // The golden can waters round the touch point, in screen units.
        item->mPosX = float(x);
        item->mPosY = float(y);
        anim = app->AddReanimation(float(x - 14), float(y - 14), kToolRenderOrder,
                                   REANIM_ZENGARDEN_WATERINGCAN, false);
        if (anim) {
            anim->PlayReanim(ReanimTrackId_anim_water_area, REANIM_PLAY_ONCE_AND_HOLD, 0, 8.0f);
        }
        state = kStateGoldWatering;
        Foley(FOLEY_WATERING);
    } else {
        const FeedingTool& use = kFeedingTools[tool - CURSOR_TYPE_WATERING_CAN];
        anim = app->AddReanimation(px + use.mOffsetX, py + use.mOffsetY, kToolRenderOrder,
                                   ReanimationType(use.mReanim), true);
        // A row with a track name plays that track. The others run the animation's own frames, and
        // there a rate of 0 leaves the animation's speed alone; only the phonograph's 20 replaces
        // it.
        if (anim && use.mTrack)
            anim->PlayReanim(use.mTrack, use.mLoop, 0, use.mRate);
        else if (anim) {
            anim->mLoopType = use.mLoop;
            if (use.mRate > 0)
                anim->mAnimRate = use.mRate;
        }
        state = use.mState;
        Foley(use.mFoley);
        // Stock is taken when the tool starts, so a bag or spray is spent even if the plant turns
        // out not to need it at the end.
        if (use.mUsesUp)
            UseOne(profile, use.mUsesUp);
    }
    item->mGridItemState = GridItemState(state);
    item->mGridItemReanimID = anim ? app->ReanimationGetID(anim) : 0;
    mBoard->ClearCursor();
}

// Waits for one full play, or two for the phonograph, before applying the tool. An animation that
// can't be found counts as finished, so the item can't stay on the board forever.
void ZenGarden::ZenToolUpdate(GridItem* tool)
{
    Reanimation* anim = mBoard->mApp->ReanimationTryToGet(tool->mGridItemReanimID);
    const int plays = tool->mGridItemState == kStateMusic ? 2 : 1;
    if (anim && anim->mLoopCount < plays)
        return;
    // Only the stored position and state are passed on. The plant is looked up afresh, as it may
    // have moved or gone while the animation ran.
    DoFeedingTool(int(tool->mPosX), int(tool->mPosY), tool->mGridItemState);
    tool->GridItemDie();
}

// A tool helps only when it matches what the plant needs at this moment; otherwise the plant is
// left as it was.
void ZenGarden::DoFeedingTool(int x, int y, GridItemState state)
{
    if (mBoard == nullptr)
        return;
    // Here x and y are the touch point. Each potted plant in range that needs water gets it, and
    // the return skips the fertilizer step, which watering doesn't affect.
    if (state == kStateGoldWatering) {
        Plant* plant = nullptr;
        while (mBoard->IteratePlants(plant)) {
            PottedPlant* record = PottedPlantOf(plant);
            if (record && mBoard->IsPlantInGoldWateringCanRange(x, y, plant) &&
                GetPlantsNeed(record) == PLANTNEED_WATER)
                PlantWatered(plant);
        }
        return;
    }
    Plant* plant =
        mBoard->GetTopPlantAt(PixelToGridX(x, y), PixelToGridY(x, y), TOPPLANT_ZEN_TOOL_ORDER);
    PottedPlant* record = PottedPlantOf(plant);
    if (record != nullptr) {
        const PottedPlantNeed need = GetPlantsNeed(record);
        if (need == PLANTNEED_WATER && state == kStateWatering)
            PlantWatered(plant);
        else if (need == PLANTNEED_FERTILIZER && state == kStateFertilizing)
            PlantFertilized(plant);
        else if ((need == PLANTNEED_BUGSPRAY && state == kStateSpraying) ||
                 (need == PLANTNEED_PHONOGRAPH && state == kStateMusic))
            PlantFulfillNeed(plant);
    }
    // Runs even when no plant was fed: the bag was spent when the tool started, so the stock may
    // be empty and need the tutorial's refill.
    TutorialFertilizerStep();
}

// The record stays in the profile and only changes its garden; what leaves the board is the Plant.
// Both callers first check that the wheelbarrow is empty, as it carries one plant.
void ZenGarden::MouseDownWithEmptyWheelBarrow(Plant* plant)
{
    PottedPlant* record = PottedPlantOf(plant);
    if (record == nullptr)
        return;
    record->mGarden = GARDEN_WHEELBARROW;
    record->mSpotX = 0;
    record->mSpotY = 0;
    RemovePottedPlant(plant);
    Foley(FOLEY_PLANT);
}

// Places the carried plant in the garden now shown. The record is changed only after the checks
// have passed, so after a refusal the plant is still in the wheelbarrow.
void ZenGarden::MouseDownWithFullWheelBarrow(int x, int y)
{
    PottedPlant* record = GetPottedPlantInWheelbarrow();
    if (mBoard == nullptr || record == nullptr)
        return;
    const SeedType seed = SeedType(record->mSeedType);
    if (mGardenType == GARDEN_AQUARIUM && !Plant::IsAquatic(seed)) {
        mBoard->DisplayAdvice(L"[ZEN_ONLY_AQUATIC_PLANTS]", MESSAGE_STYLE_MODE_ADVICE, ADVICE_NONE);
        return;
    }
    const int lx = Kova::Inverse(x);
    const int ly = Kova::Inverse(y);
    const int column = mBoard->PixelToGridX(lx, ly);
    const int row = mBoard->PixelToGridY(lx, ly);
    // A result of 0 from CanPlantAt means the seed may go there. A press outside the grid gives -1
    // and is ignored.
    if (column == -1 || row == -1 || mBoard->CanPlantAt(column, row, seed) != 0)
        return;
    record->mGarden = mGardenType;
    record->mSpotX = column;
    record->mSpotY = row;
    // The distance from the start of the array is the plant's index, which holds only because the
    // record lies inside mPottedPlants. A record in the fourth slot gives 3.
    const int index = int(record - Profile()->mPottedPlants);
    if (Plant* plant = PlacePottedPlant(index, true))
        mBoard->DoPlantingEffects(column, row, plant);
}

// Moves the plant, its pot, its particles and its record together, so that the board and the
// profile agree. The target cell is taken as given, so the caller must have checked it.
void ZenGarden::MovePlant(Plant* plant, int column, int row)
{
    PottedPlant* record = PottedPlantOf(plant);
    if (mBoard == nullptr || record == nullptr)
        return;
    const int x = mBoard->GridToPixelX(column, row);
    const int y = mBoard->GridToPixelY(column, row);
    const bool asleep = plant->mIsAsleep;
    // The plant is woken for the move and its old sleep state set again at the end, when the new
    // position is in place.
    plant->SetSleeping(false);
    Plant* pot = PotUnder(plant);
    if (pot) {
        pot->mX = x;
        pot->mY = y;
        pot->mPlantCol = column;
        pot->mRow = row;
        pot->mRenderOrder = Board::MakeRenderOrder(302000, 0, y);
    }
    plant->mX = x;
    plant->mY = y;
    plant->mPlantCol = column;
    plant->mRow = row;
    // The extra 1 sorts the plant just after its pot, which uses y alone.
    plant->mRenderOrder = Board::MakeRenderOrder(302000, 0, y + 1);
    // Plant particles are attached at the plant's centre.
    if (ZelParticleSystem* particles = mBoard->mApp->ParticleTryToGet(plant->mParticleID))
        particles->SystemMove(float(x + 40), float(y + 40));
    plant->SetSleeping(asleep);
    record->mSpotX = column;
    record->mSpotY = row;
    // Taking the happy effect off and adding it again builds it anew at the plant's new place.
    if (int(plant->mState) == 45) {
        RemoveHappyEffect(plant);
        AddHappyEffect(plant);
    }
    mBoard->DoPlantingEffects(column, row, pot ? pot : plant);
}

// Works out the highlights from scratch on each call. They are more than a display:
// MouseDownWithFeedingTool takes a highlighted plant as its target.
void ZenGarden::UpdateZenCursor()
{
    if (mBoard == nullptr || mBoard->mApp->mGameMode != GAMEMODE_CHALLENGE_ZEN_GARDEN)
        return;
    Plant* plant = nullptr;
    // Old marks go first, or plants the pointer has left would stay lit and could still be chosen.
    while (mBoard->IteratePlants(plant))
        plant->mHighlighted = false;
    Kova::WidgetManager* manager = mBoard->mApp->mWidgetManager;
    // The pointer position is made relative to the board; without a widget manager it becomes -1.
    const int x = manager ? manager->mLastMouseX - mBoard->mX : -1;
    const int y = manager ? manager->mLastMouseY - mBoard->mY : -1;
    if (GridItem* snail = GetDuvudu()) {
        HitResult hit;
        mBoard->MouseHitTest(x, y, &hit);
        snail->mHighlighted = hit.mObjectType == OBJECT_TYPE_DUVUDU;
    }
    const CursorType cursor = mBoard->mCursorObject->mCursorType;
    PlayerInfo* profile = Profile();
    if (cursor == CURSOR_TYPE_WATERING_CAN && profile &&
        profile->mPurchases[STORE_ITEM_GOLD_WATERING_CAN]) {
        // Going back to null starts a new walk over the plants after the clearing loop.
        plant = nullptr;
        while (mBoard->IteratePlants(plant)) {
            if (plant->mPottedPlantIndex != -1 &&
                mBoard->IsPlantInGoldWateringCanRange(x, y, plant)) {
                plant->mHighlighted = true;
                // The pot is lit along with its plant.
                if (Plant* pot = PotUnder(plant))
                    pot->mHighlighted = true;
            }
        }
        return;
    }
    // A loaded wheelbarrow is left out because it looks for a free spot, not a plant. The range
    // test depends on the order of the cursor types.
    if (cursor == CURSOR_TYPE_SHOVEL ||
        (cursor >= CURSOR_TYPE_WATERING_CAN && cursor <= CURSOR_TYPE_MONEY_SIGN) ||
        (cursor == CURSOR_TYPE_WHEEELBARROW && GetPottedPlantInWheelbarrow() == nullptr))
        mBoard->HighlightPlantsForCursor(x, y);
}
