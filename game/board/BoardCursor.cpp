// What a finished touch does with what the cursor holds: planting (or a refusal shown as
// advice), tools, the cob cannon's shot; taking tools, and emptying the cursor.
#include "game/app/GameMode.h"
#include "game/app/LayoutConstants.h"
#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/dialogs/MessageWidget.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelStringFile.h"
#include "game/menus/StoreItem.h"
#include "game/minigames/Challenge.h"
#include "game/minigames/ZenGarden.h"
#include "game/objects/Coin.h"
#include "game/objects/CursorObject.h"
#include "game/objects/Plant.h"
#include "game/objects/SeedBank.h"
#include "game/res/Resources.h"
#include "game/screens/CutScene.h"

namespace {

// A nut may be planted over one of its own kind, which replaces it; both planting paths below use
// this test.
bool IsNut(SeedType seed) { return seed == SEED_WALL_NUT || seed == SEED_TALL_NUT; }

// Text and type travel together, since the type is what ClearAdvice later matches to take the
// message away.
struct Advice {
    const wchar_t* mText;
    AdviceType mType;
};

// The advice a refusal shows (text null: none).
Advice RefusalAdvice(Board* board, int code, SeedType seed, int column, int row)
{
    TurvApp* app = board->mApp;
    switch (code) {
    case PLANTING_ONLY_ON_GRAVES:
        return {L"[ADVICE_GRAVEBUSTERS_ON_GRAVES]", ADVICE_GRAVEBUSTERS_ON_GRAVES};
    case PLANTING_ONLY_IN_POOL:
        // The refusal is the same for each water plant, but each has its own text and type.
        // Another seed gets no message.
        if (seed == SEED_LILY_PAD)
            return {L"[ADVICE_LILYPAD_ON_WATER]", ADVICE_LILYPAD_ON_WATER};
        if (seed == SEED_TANGLE_KELP)
            return {L"[ADVICE_TANGLEKELP_ON_WATER]", ADVICE_TANGLEKELP_ON_WATER};
        if (seed == SEED_SEA_SHROOM)
            return {L"[ADVICE_SEASHROOM_ON_WATER]", ADVICE_SEASHROOM_ON_WATER};
        return {nullptr, ADVICE_NONE};
    case PLANTING_NOT_ON_LILY:
        return {L"[ADVICE_POTATO_MINE_ON_LILY]", ADVICE_POTATO_MINE_ON_LILY};
    case PLANTING_NEEDS_POT:
        // The text differs on first-time level 41, but both share one type, so a single
        // ClearAdvice call removes either.
        if (app->IsFirstTimeAdventureMode() && board->mLevel == 41)
            return {L"[ADVICE_PLANT_NEED_POT1]", ADVICE_PLANT_NEED_POT};
        return {L"[ADVICE_PLANT_NEED_POT2]", ADVICE_PLANT_NEED_POT};
    case PLANTING_NOT_PASSED_LINE:
        return {L"[ADVICE_NOT_PASSED_LINE]", ADVICE_NOT_PASSED_LINE};
    case PLANTING_NEEDS_UPGRADE:
        // Names the plant that the upgrade has to be planted on. A new upgrade seed needs a case
        // here, and its type in the list in MouseUpWithPlant, or its refusal is silent or stays up
        // after a planting.
        switch (seed) {
        case SEED_GATLING_PEA:
            return {L"[ADVICE_ONLY_ON_REPEATERS]", ADVICE_ONLY_ON_REPEATERS};
        case SEED_WINTER_MELON:
            return {L"[ADVICE_ONLY_ON_MELONPULT]", ADVICE_ONLY_ON_MELONPULT};
        case SEED_TWIN_SUNFLOWER:
            return {L"[ADVICE_ONLY_ON_SUNFLOWER]", ADVICE_ONLY_ON_SUNFLOWER};
        case SEED_SPIKEROCK:
            return {L"[ADVICE_ONLY_ON_SPIKEWEED]", ADVICE_ONLY_ON_SPIKEWEED};
        case SEED_COB_CANNON:
            return {L"[ADVICE_ONLY_ON_KERNELPULT]", ADVICE_ONLY_ON_KERNELPULT};
        case SEED_GOLD_MAGNET:
            return {L"[ADVICE_ONLY_ON_MAGNETSHROOM]", ADVICE_ONLY_ON_MAGNETSHROOM};
        case SEED_GLOOM_SHROOM:
            return {L"[ADVICE_ONLY_ON_FUMESHROOM]", ADVICE_ONLY_ON_FUMESHROOM};
        case SEED_CATTAIL:
            return {L"[ADVICE_ONLY_ON_LILYPAD]", ADVICE_ONLY_ON_LILYPAD};
        default:
            return {nullptr, ADVICE_NONE};
        }
    case PLANTING_NOT_ON_GRAVE:
        return {L"[ADVICE_PLANT_NOT_ON_GRAVE]", ADVICE_PLANT_NOT_ON_GRAVE};
    case PLANTING_NOT_ON_CRATER:
        // A crater in a pool square gets the general text instead of the one about craters.
        if (board->IsPoolSquare(column, row))
            return {L"[ADVICE_CANT_PLANT_THERE]", ADVICE_CANT_PLANT_THERE};
        return {L"[ADVICE_PLANT_NOT_ON_CRATER]", ADVICE_PLANT_NOT_ON_CRATER};
    case PLANTING_NOT_ON_WATER:
        if (seed == SEED_POTATO_MINE)
            return {L"[ADVICE_CANT_PLANT_THERE]", ADVICE_CANT_PLANT_THERE};
        return {L"[ADVICE_PLANT_NOT_ON_WATER]", ADVICE_PLANT_NOT_ON_WATER};
    case PLANTING_NEEDS_GROUND:
        return {L"[ADVICE_PLANTING_NEEDS_GROUND]", ADVICE_PLANTING_NEEDS_GROUND};
    case PLANTING_NEEDS_SLEEPING:
        return {L"[ADVICE_PLANTING_NEED_SLEEPING]", ADVICE_PLANTING_NEED_SLEEPING};
    default:
        return {nullptr, ADVICE_NONE};
    }
}

// Handles the two refusals that need more than a fixed text, then leaves the rest to
// RefusalAdvice. A null text there shows nothing.
void ShowRefusal(Board* board, int code, SeedType seed, int column, int row)
{
    TurvApp* app = board->mApp;
    // The garden has its own wording and is tested first, otherwise the general water advice would
    // be shown.
    if (code == PLANTING_NOT_ON_WATER && app->mGameMode == GAMEMODE_CHALLENGE_ZEN_GARDEN) {
        board->DisplayAdvice(L"[ZEN_ONLY_AQUATIC_PLANTS]", MESSAGE_STYLE_MODE_ADVICE, ADVICE_NONE);
        return;
    }
    if (code == PLANTING_NOT_ON_ART) {
        KovaString text = L"[ADVICE_WRONG_ART_TYPE]";
        // The wanted plant depends on the cell, so its name is put into the text at the time of
        // the refusal.
        const SeedType wanted = board->mChallenge->GetArtChallengeSeed(column, row);
        text = ZelReplaceString(text, L"{SEED}", Plant::GetNameString(wanted, SEED_NONE));
        board->DisplayAdvice(text, MESSAGE_STYLE_HINT, ADVICE_WRONG_ART_TYPE);
        return;
    }
    const Advice advice = RefusalAdvice(board, code, seed, column, row);
    if (advice.mText != nullptr)
        board->DisplayAdvice(advice.mText, MESSAGE_STYLE_HINT, advice.mType);
}
} // namespace

// Runs in stages: cancel, find the cell, check it, pay, remove replaced plants, plant, move the
// tutorial on, empty the cursor. Nothing on the lawn changes before the check and the payment have
// passed.
void Board::MouseUpWithPlant(int x, int y, int clickCount)
{
    CursorObject* cursor = mCursorObject;
    // A negative click count cancels: the packet or coin is given back and the cursor emptied.
    if (clickCount < 0) {
        RefreshSeedPacketFromCursor();
        mApp->PlayFoley(FOLEY_TAP);
        return;
    }
    // Zombies are placed by the challenge, which gets the untouched coordinates and does its own
    // handling.
    if (mApp->IsIZombieLevel()) {
        mChallenge->IZombieMouseDownWithZombie(x, y, clickCount);
        return;
    }
    const SeedType seed = GetSeedTypeInCursor();
    const int lx = Kova::Inverse(x);
    const int ly = Kova::Inverse(y);
    // The seed takes part in choosing the cell, so the cell must be worked out for the plant
    // actually held.
    const int column = PlantingPixelToGridX(lx, ly, seed);
    const int row = PlantingPixelToGridY(lx, ly, seed);
    if (column < 0 || column >= kMaxGridSizeX || row < 0 || row >= kMaxGridSizeY) {
        RefreshSeedPacketFromCursor();
        mApp->PlayFoley(FOLEY_TAP);
        return;
    }
    const int code = CanPlantAt(column, row, seed);
    if (code != PLANTING_OK) {
        ShowRefusal(this, code, seed, column, row);
        // A gloved plant, or any plant in the whack-a-zombie level, is dropped after a refusal.
        // Otherwise the cursor keeps its plant, so the player can try another cell.
        if (cursor->mCursorType == CURSOR_TYPE_PLANT_FROM_GLOVE || mApp->IsWhackAZombieLevel()) {
            RefreshSeedPacketFromCursor();
            mApp->PlayFoley(FOLEY_TAP);
        }
        return;
    }
    // The planting is allowed, so earlier refusals no longer apply. ClearAdvice acts only on the
    // type being shown, so unrelated messages stay. ADVICE_NONE must not join this list, as it
    // clears any message.
    for (AdviceType type : {ADVICE_PLANTING_NEED_SLEEPING,
                            ADVICE_CANT_PLANT_THERE,
                            ADVICE_PLANTING_NEEDS_GROUND,
                            ADVICE_PLANT_NOT_ON_WATER,
                            ADVICE_PLANT_NOT_ON_CRATER,
                            ADVICE_PLANT_NOT_ON_GRAVE,
                            ADVICE_PLANT_NEED_POT,
                            ADVICE_WRONG_ART_TYPE,
                            ADVICE_ONLY_ON_LILYPAD,
                            ADVICE_ONLY_ON_MAGNETSHROOM,
                            ADVICE_ONLY_ON_FUMESHROOM,
                            ADVICE_ONLY_ON_KERNELPULT,
                            ADVICE_ONLY_ON_SUNFLOWER,
                            ADVICE_ONLY_ON_SPIKEWEED,
                            ADVICE_ONLY_ON_MELONPULT,
                            ADVICE_ONLY_ON_REPEATERS,
                            ADVICE_NOT_PASSED_LINE,
                            ADVICE_GRAVEBUSTERS_ON_GRAVES,
                            ADVICE_LILYPAD_ON_WATER,
                            ADVICE_TANGLEKELP_ON_WATER,
                            ADVICE_SEASHROOM_ON_WATER,
                            ADVICE_POTATO_MINE_ON_LILY,
                            ADVICE_SURVIVE})
        ClearAdvice(type);

    const SeedType held = SeedType(cursor->mType);
    const SeedType imitater = SeedType(cursor->mImitaterType);
    // Only packets from an ordinary seed bank cost sun; coins, conveyor packets, moved plants and
    // the cheat skip the charge. If the sun cannot be taken, the method ends with the plant still
    // in the cursor and the lawn unchanged.
    if (!mApp->mEasyPlantingCheat && cursor->mCursorType == CURSOR_TYPE_PLANT_FROM_BANK &&
        !HasConveyorBeltSeedBank() && !TakeSunMoney(GetCurrentPlantCost(held, imitater)))
        return;

    // The plants the new one replaces.
    bool wasAwake = false;
    int wakeUpCounter = 0;
    Plant* old = GetTopPlantAt(column, row, TOPPLANT_ONLY_NORMAL_POSITION);
    // An upgrade takes the place of the plant it grows from, so the old one must go before the new
    // one is added.
    if (old && old->IsUpgradableTo(seed)) {
        // The new gloom-shroom inherits the sleep state: an awake plant is remembered as awake, a
        // sleeping one passes on its wake-up counter. This is read before Die and applied in the
        // seed bank case below.
        if (seed == SEED_GLOOM_SHROOM) {
            if (old->mIsAsleep)
                wakeUpCounter = old->mWakeUpCounter;
            else
                wasAwake = true;
        }
        old->Die();
    } else if (old && IsNut(seed) && old->mSeedType == seed) {
        old->Die();
    }
    // A pumpkin replaces only another pumpkin; the plant inside it is left alone.
    if (seed == SEED_PUMPKIN) {
        if (Plant* pumpkin = GetTopPlantAt(column, row, TOPPLANT_ONLY_PUMPKIN))
            pumpkin->Die();
    }
    // The cannon covers two columns. The plant in its own column went as an upgrade above; this
    // removes the one in the column to the right.
    if (seed == SEED_COB_CANNON) {
        if (Plant* second = GetTopPlantAt(column + 1, row, TOPPLANT_ONLY_NORMAL_POSITION))
            second->Die();
    }
    // A cattail takes the lily pad with it, which is why MouseDownWithTool may have to put a pad
    // back.
    if (seed == SEED_CATTAIL) {
        if (Plant* lily = GetTopPlantAt(column, row, TOPPLANT_ONLY_UNDER_PLANT))
            lily->Die();
        if (Plant* normal = GetTopPlantAt(column, row, TOPPLANT_ONLY_NORMAL_POSITION))
            normal->Die();
    }

    // The source of the plant decides what is used up: the coin dies, the packet is told it was
    // planted, while the glove and wheelbarrow hand over to the garden.
    switch (cursor->mCursorType) {
    case CURSOR_TYPE_PLANT_FROM_USABLE_COIN:
        AddPlant(column, row, held, imitater);
        // The coin is looked up by its ID and may no longer exist.
        if (Coin* coin = mCoins.DataArrayTryToGet(cursor->mCoinID))
            coin->Die();
        cursor->mCoinID = 0;
        break;
    case CURSOR_TYPE_PLANT_FROM_BANK:
        if (Plant* plant = AddPlant(column, row, held, imitater)) {
            if (wasAwake)
                plant->SetSleeping(false);
            plant->mWakeUpCounter = wakeUpCounter;
        }
        if (cursor->mSeedBankIndex >= 0 && cursor->mSeedBankIndex < SeedBank::kNumSlots)
            mSeedBank->mSeedPackets[cursor->mSeedBankIndex].WasPlanted();
        break;
    case CURSOR_TYPE_PLANT_FROM_GLOVE:
        // The glove moves the existing plant, so no new one is added.
        if (Plant* moved = mPlants.DataArrayTryToGet(cursor->mGlovePlantID);
            moved && mApp->mZenGarden)
            mApp->mZenGarden->MovePlant(moved, column, row);
        break;
    case CURSOR_TYPE_PLANT_FROM_WHEEL_BARROW:
        if (mApp->mZenGarden)
            mApp->mZenGarden->MouseDownWithFullWheelBarrow(x, y);
        break;
    default:
        break;
    }

    // The same plant goes into the other rows of the column, each tested by itself, so rows that
    // refuse it are skipped in silence. Sun was charged once, above.
    if (mApp->mGameMode == GAMEMODE_CHALLENGE_COLUMN_AS_YOU_SEE_EM) {
        for (int r = 0; r < kMaxGridSizeY; ++r) {
            if (r == row || CanPlantAt(column, r, seed) != PLANTING_OK)
                continue;
            // As in the touched row, the old nut or pumpkin is removed first.
            if (IsNut(seed)) {
                Plant* same = GetTopPlantAt(column, r, TOPPLANT_ONLY_NORMAL_POSITION);
                if (same && same->mSeedType == seed)
                    same->Die();
            }
            if (seed == SEED_PUMPKIN) {
                if (Plant* pumpkin = GetTopPlantAt(column, r, TOPPLANT_ONLY_PUMPKIN))
                    pumpkin->Die();
            }
            AddPlant(column, r, held, imitater);
        }
    }

    // The sunflower steps below watch this second packet to choose between taking a sunflower and
    // waiting.
    SeedPacket& second = mSeedBank->mSeedPackets[1];
    if (mTutorialState == TUTORIAL_STEP_L1_PLACE_ON_GRASS) {
        // With this plant as the only one the tutorial asks for another; with two or more it goes
        // on to the onslaught.
        SetTutorialState(mPlants.mLiveCount < 2 ? TUTORIAL_STEP_L1_FIRST_PLANTED
                                                : TUTORIAL_STEP_L1_ONSLAUGHT);
    } else if (mTutorialState == TUTORIAL_STEP_L2_HOLDING_SUNFLOWER) {
        // The count includes the plant just added. At exactly 2 sunflowers the player is urged on,
        // and at 3 the step is complete.
        const int sunflowers = CountSunFlowers();
        if (seed == SEED_SUNFLOWER && sunflowers == 2)
            DisplayAdvice(L"[ADVICE_MORE_SUNFLOWERS]", MESSAGE_STYLE_TUTORIAL_LEVEL_2, ADVICE_NONE);
        if (sunflowers >= 3)
            SetTutorialState(TUTORIAL_STEP_L2_THREE_SUNFLOWERS);
        else if (!second.CanPickUp())
            SetTutorialState(TUTORIAL_STEP_L2_HOLDING_OTHER);
        else
            SetTutorialState(TUTORIAL_STEP_L2_TAKE_SUNFLOWER);
    } else if (mTutorialState == TUTORIAL_STEP_MORE_SUN_HOLDING_SUNFLOWER) {
        if (CountSunFlowers() < 3) {
            SetTutorialState(second.CanPickUp() ? TUTORIAL_STEP_MORE_SUN_TAKE_SUNFLOWER
                                                : TUTORIAL_STEP_MORE_SUN_HOLDING_OTHER);
        } else {
            SetTutorialState(TUTORIAL_STEP_MORE_SUN_THREE_SUNFLOWERS);
            DisplayAdvice(L"[ADVICE_PLANT_SUNFLOWER5]", MESSAGE_STYLE_TUTORIAL_LEVEL_2_REMINDER,
                          ADVICE_PLANT_SUNFLOWER5);
            mTutorialTimer = -1;
        }
    }
    if (mApp->IsWallnutBowlingLevel())
        mApp->PlaySample(Kova::SOUND_BOWLING);
    // Comes last because the code above still reads the cursor. The tutorial has also moved on by
    // now, so ClearCursor does not send the first level back to taking a packet.
    ClearCursor();
}

// Uses the held tool at a point. In the garden the garden does it all, and this method leaves the
// cursor alone; elsewhere the shovel digs and the cursor is then emptied.
void Board::MouseDownWithTool(int x, int y, int clickCount, CursorType tool)
{
    if (clickCount < 0) {
        ClearCursor();
        mApp->PlayFoley(FOLEY_TAP);
        return;
    }
    if (mApp->mGameMode == GAMEMODE_CHALLENGE_ZEN_GARDEN) {
        if (mApp->mZenGarden)
            mApp->mZenGarden->MouseDownWithTool(x, y, tool);
        return;
    }
    HitResult hit = ToolHitTest(x, y);
    if (hit.mObjectType == OBJECT_TYPE_PLANT) {
        Plant* plant = static_cast<Plant*>(hit.mObject);
        if (tool == CURSOR_TYPE_SHOVEL) {
            mApp->PlayFoley(FOLEY_PLANT2);
            ++mPlantsShoveled;
            plant->Die();
            // Planting the cattail removed the lily pad, so a pumpkin around it would be left on
            // bare water. A new pad goes under it.
            if (plant->mSeedType == SEED_CATTAIL && GetPumpkinAt(plant->mPlantCol, plant->mRow))
                NewPlant(plant->mPlantCol, plant->mRow, SEED_LILY_PAD, SEED_NONE);
            // Moving on to one of these steps before ClearCursor matters: from the dig step it
            // would go back to taking the shovel. Digging goes on while peashooters remain.
            if (mTutorialState == TUTORIAL_STEP_SHOVEL_DIG ||
                mTutorialState == TUTORIAL_STEP_SHOVEL_KEEP_DIGGING)
                SetTutorialState(CountPlantByType(SEED_PEASHOOTER) > 0
                                     ? TUTORIAL_STEP_SHOVEL_KEEP_DIGGING
                                     : TUTORIAL_STEP_SHOVEL_DONE);
        }
        ClearCursor();
        return;
    }
    // With no plant hit, the tool is put away unless a coin lies under the touch, so collecting a
    // coin does not cost the player the tool.
    HitResult under;
    MouseHitTest(x, y, &under);
    if (under.mObjectType != OBJECT_TYPE_COIN) {
        mApp->PlayFoley(FOLEY_TAP);
        ClearCursor();
    }
}

void Board::MouseDownCobcannonFire(int x, int y, int clickCount)
{
    // A cancel, or a release above the top of the playing area, disarms the cannon without a shot.
    if (clickCount < 0 || Kova::Inverse(y) < Kova::DOZI_YMIN) {
        ClearCursor();
        return;
    }
    // The distance is compared squared, in touch coordinates before Inverse. While the delay runs,
    // moves of 30 and 40 give 2500, which is not under the limit, so the shot goes off.
    const int dx = x - mCobCannonTouchX;
    const int dy = y - mCobCannonTouchY;
    // The tap that armed the cannon does not fire it.
    if (mCobCannonCursorDelay >= 1 && dx * dx + dy * dy < 50 * 50)
        return;
    // A cannon that died while armed is not found; the release then only disarms.
    Plant* cannon = mPlants.DataArrayTryToGet(mCursorObject->mCobCannonPlantID);
    // The target is passed in layout units, hence the conversion here.
    if (cannon && !cannon->mDead)
        cannon->CobCannonFire(Kova::Inverse(x), Kova::Inverse(y));
    ClearCursor();
}

// Puts a tool into the cursor, which MouseDownWithTool then uses. It does nothing while paused or
// outside play, except that the shovel tutorial runs during a cutscene and is let through.
void Board::PickUpTool(GameObjectType tool)
{
    if (mPaused)
        return;
    if (mApp->mGameScene != SCENE_PLAYING && !(mCutScene && mCutScene->IsInShovelTutorial()))
        return;
    CursorObject* cursor = mCursorObject;
    const PlayerInfo* player = mApp->mPlayerInfo;
    // Purchases of consumables count from kStoreStockBase, so only a value above it means at least
    // one is left. No player means no stock.
    auto inStock = [player](int item) {
        return player && player->mPurchases[item] > kStoreStockBase;
    };
    // A stock item of -1 means the tool is not used up and needs no stock. Without stock the
    // buzzer sounds and the cursor type stays as it was.
    auto take = [&](CursorType type, int stockItem) {
        if (stockItem >= 0 && !inStock(stockItem)) {
            mApp->PlaySample(Kova::SOUND_BUZZER);
            return;
        }
        cursor->mCursorType = type;
        mApp->PlayFoley(FOLEY_TAP);
    };
    switch (tool) {
    case OBJECT_TYPE_SHOVEL:
        // ClearCursor reverses this step when the shovel is put away without digging.
        if (mTutorialState == TUTORIAL_STEP_SHOVEL_TAKE)
            SetTutorialState(TUTORIAL_STEP_SHOVEL_DIG);
        cursor->mCursorType = CURSOR_TYPE_SHOVEL;
        mApp->PlayFoley(FOLEY_SHOVEL);
        break;
    case OBJECT_TYPE_WATERING_CAN:
        // The first time the can is taken, the tutorial moves on, the advice changes and the arrow
        // goes. The ID is set to 0 so the removed arrow is not referred to again.
        if (mTutorialState == TUTORIAL_STEP_ZEN_SHOW_CAN) {
            mTutorialState = TUTORIAL_STEP_ZEN_CAN_TAKEN;
            DisplayAdvice(L"[ADVICE_ZEN_GARDEN_WATER_PLANT]", MESSAGE_STYLE_ZEN_GARDEN_TUTORIAL,
                          ADVICE_NONE);
            mApp->RemoveParticle(mTutorialArrowID);
            mTutorialArrowID = 0;
        }
        take(CURSOR_TYPE_WATERING_CAN, -1);
        break;
    case OBJECT_TYPE_FERTILIZER:
        take(CURSOR_TYPE_FERTILIZER, STORE_ITEM_FERTILIZER);
        break;
    case OBJECT_TYPE_BUG_SPRAY:
        take(CURSOR_TYPE_BUG_SPRAY, STORE_ITEM_BUG_SPRAY);
        break;
    case OBJECT_TYPE_PHONOGRAPH:
        take(CURSOR_TYPE_PHONOGRAPH, -1);
        break;
    case OBJECT_TYPE_CHOCOLATE:
        take(CURSOR_TYPE_CHOCOLATE, STORE_ITEM_CHOCOLATE);
        break;
    case OBJECT_TYPE_GLOVE:
        take(CURSOR_TYPE_GLOVE, -1);
        break;
    case OBJECT_TYPE_MONEY_SIGN:
        take(CURSOR_TYPE_MONEY_SIGN, -1);
        break;
    case OBJECT_TYPE_WHEELBARROW:
        take(CURSOR_TYPE_WHEEELBARROW, -1);
        break;
    default:
        break;
    }
    // A tool carries no plant, so a seed type left over from before must not stay.
    cursor->mType = SEED_NONE;
}

// Empties the cursor for drops, finished plantings and used tools alike, then moves the tutorial
// back if the player let go too early. It gives nothing back: RefreshSeedPacketFromCursor does
// that first.
void Board::ClearCursor()
{
    CursorObject* cursor = mCursorObject;
    // Only a message still running is taken away, and only if it is one of these planting hints;
    // other advice stays.
    if (mAdvice && mAdvice->mDuration >= 1) {
        for (AdviceType type :
             {ADVICE_GRAVEBUSTERS_ON_GRAVES, ADVICE_LILYPAD_ON_WATER, ADVICE_TANGLEKELP_ON_WATER,
              ADVICE_SEASHROOM_ON_WATER, ADVICE_POTATO_MINE_ON_LILY, ADVICE_WRONG_ART_TYPE,
              ADVICE_PLANT_NEED_POT, ADVICE_NOT_PASSED_LINE, ADVICE_ONLY_ON_REPEATERS,
              ADVICE_ONLY_ON_MELONPULT, ADVICE_ONLY_ON_SUNFLOWER, ADVICE_ONLY_ON_KERNELPULT})
            if (mAdviceType == type)
                ClearAdvice(type);
    }
    cursor->mType = SEED_NONE;
    cursor->mCursorType = CURSOR_TYPE_NORMAL;
    // -1 stands for no packet, since 0 is a valid slot, while the IDs use 0 for none.
    cursor->mSeedBankIndex = -1;
    cursor->mCoinID = 0;
    cursor->mGlovePlantID = 0;
    cursor->mReserved72 = 0;
    cursor->mCobCannonPlantID = 0;
    if (mChallenge)
        mChallenge->ClearCursor();

    // Whether the second packet can be picked up decides if the sunflower steps ask for it again
    // or wait.
    const bool secondReady = mSeedBank && mSeedBank->mSeedPackets[1].CanPickUp();
    switch (mTutorialState) {
    // Reached with this step only if the packet was dropped, as a planting changes the step first.
    case TUTORIAL_STEP_L1_PLACE_ON_GRASS:
        SetTutorialState(TUTORIAL_STEP_L1_TAKE_PACKET);
        break;
    case TUTORIAL_STEP_L2_HOLDING_SUNFLOWER:
    case TUTORIAL_STEP_L2_HOLDING_OTHER:
        SetTutorialState(secondReady ? TUTORIAL_STEP_L2_TAKE_SUNFLOWER
                                     : TUTORIAL_STEP_L2_HOLDING_OTHER);
        break;
    case TUTORIAL_STEP_MORE_SUN_HOLDING_SUNFLOWER:
    case TUTORIAL_STEP_MORE_SUN_HOLDING_OTHER:
        SetTutorialState(secondReady ? TUTORIAL_STEP_MORE_SUN_TAKE_SUNFLOWER
                                     : TUTORIAL_STEP_MORE_SUN_HOLDING_OTHER);
        break;
    case TUTORIAL_STEP_SHOVEL_DIG:
        SetTutorialState(TUTORIAL_STEP_SHOVEL_TAKE);
        break;
    default:
        break;
    }
}

// Gives back what the cursor held without planting: a bank packet is made active again, a coin is
// told its seed was dropped. This must come before ClearCursor, which wipes the slot index and
// coin ID needed here.
void Board::RefreshSeedPacketFromCursor()
{
    CursorObject* cursor = mCursorObject;
    if (cursor->mCursorType == CURSOR_TYPE_PLANT_FROM_BANK && cursor->mSeedBankIndex >= 0 &&
        cursor->mSeedBankIndex < SeedBank::kNumSlots)
        mSeedBank->mSeedPackets[cursor->mSeedBankIndex].Activate();
    if (cursor->mCursorType == CURSOR_TYPE_PLANT_FROM_USABLE_COIN) {
        if (Coin* coin = mCoins.DataArrayTryToGet(cursor->mCoinID))
            coin->DroppedUsableSeed();
    }
    ClearCursor();
}
