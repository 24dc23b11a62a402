// Touch input: what a press, drag and release on the board mean, the object under a finger in a
// fixed test order, and what the cursor holds.
//
// The route of a touch that plants, going on from hop 5 of the route in platform/HostEvents.h
// (during play the board widget sits at the screen's origin, so its own pixels are screen pixels):
//  6. Board::MouseDown (here): the touch is kept (mTouchX, mTouchY) and hit-tested in screen
//     pixels; the mode rules may take it; on a seed packet, SeedPacket::MouseDown puts its plant
//     in the cursor (CursorObject, CURSOR_TYPE_PLANT_FROM_BANK). Board::MouseDrag keeps the
//     finger's last point.
//  7. Board::MouseUp (here): with a plant in the cursor and the finger right of the dozi's left
//     edge, Board::MouseUpWithPlant at the kept point.
//  8. Board::MouseUpWithPlant (BoardCursor.cpp): screen pixels to the board's logic units
//     (Kova::Inverse), then to a cell (PlantingPixelToGridX/Y, BoardPlanting.cpp); CanPlantAt
//     refuses (its advice shown) or allows; the sun is taken; Board::AddPlant.
//  9. Board::AddPlant and NewPlant (BoardPlanting.cpp): a plant from the pool, placed by
//     Plant::PlantInitialize (game/objects/PlantInitialize.cpp) at the cell's logic position
//     (GridToPixelX/Y); then the planting effects and the mode rules' PlantAdded.
#include <cmath>

#include "game/app/DialogIds.h"
#include "game/app/GameMode.h"
#include "game/app/LayoutConstants.h"
#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/dialogs/GameButton.h"
#include "game/menus/StoreItem.h"
#include "game/minigames/Challenge.h"
#include "game/minigames/ZenGarden.h"
#include "game/objects/Coin.h"
#include "game/objects/CursorObject.h"
#include "game/objects/GridItem.h"
#include "game/objects/Plant.h"
#include "game/objects/SeedBank.h"
#include "game/res/Resources.h"
#include "game/screens/CutScene.h"
#include "game/screens/SeedChooserScreen.h"

namespace {

// Hidden and disabled buttons take no touch (the Zen garden hides its menu button during its
// lessons).
bool Hovered(GameButton* button) { return button != nullptr && button->IsMouseOver(); }

// Rests on the numeric order of CursorType: the plant cursors must keep the values 1 to 5.
bool IsPlantCursor(CursorType cursor) { return cursor >= 1 && cursor <= 5; }

// Where the garden's plants stand, in screen pixels.
Kova::TRect<int> ZenArea()
{
    // The rectangle takes a width and a height, so the far edges are turned into sizes.
    return Kova::TRect<int>(Kova::ZEN_XMIN, Kova::ZEN_YMIN, Kova::ZEN_XMAX - Kova::ZEN_XMIN,
                            Kova::ZEN_YMAX - Kova::ZEN_YMIN);
}
} // namespace

// Also decides whether a whole touch counts: Board::MouseDown marks a press as handled when this
// is false. A negative mLevelEndCountdown means that the level is not ending.
bool Board::CanInteractWithBoardButtons()
{
    if (mPaused || mApp->GetDialogCount() > 0 || mLevelEndCountdown >= 0)
        return false;
    if (mChallenge && mChallenge->mChallengeState == STATECHALLENGE_ZEN_FADING)
        return false;
    return mApp->mRezuvZeduState == 0;
}

GameObjectType Board::GetGameObjectFromCursor(CursorType cursor)
{
    if (IsPlantCursor(cursor))
        return OBJECT_TYPE_PLANT;
    if (cursor == CURSOR_TYPE_SHOVEL)
        return OBJECT_TYPE_SHOVEL;
    // Maps by distance from the watering can, so both enums must list these tools in the same
    // order. A cursor two places after the can gives the object two places after it.
    if (cursor >= CURSOR_TYPE_WATERING_CAN && cursor <= CURSOR_TYPE_WHEEELBARROW)
        return GameObjectType(int(OBJECT_TYPE_WATERING_CAN) +
                              (int(cursor) - int(CURSOR_TYPE_WATERING_CAN)));
    return OBJECT_TYPE_NONE;
}

bool Board::IsPlantInCursor() { return IsPlantCursor(mCursorObject->mCursorType); }

SeedType Board::GetSeedTypeInCursor()
{
    // A loaded wheelbarrow answers with the seed of its potted plant; an empty one falls through
    // to the plant test below.
    if (mCursorObject->mCursorType == CURSOR_TYPE_WHEEELBARROW && mApp->mZenGarden) {
        if (const PottedPlant* potted = mApp->mZenGarden->GetPottedPlantInWheelbarrow())
            return SeedType(potted->mSeedType);
    }
    if (!IsPlantInCursor())
        return SEED_NONE;
    const SeedType seed = SeedType(mCursorObject->mType);
    // An imitater answers with the seed it copies, so callers see the plant that will really stand
    // there.
    return seed == SEED_IMITATER ? SeedType(mCursorObject->mImitaterType) : seed;
}

bool Board::CanUseGameObject(GameObjectType type)
{
    if (mApp->mGameMode != GAMEMODE_CHALLENGE_ZEN_GARDEN)
        return false;
    const PlayerInfo* player = mApp->mPlayerInfo;
    // Without a player profile nothing is owned, so the tools that must be bought are refused
    // rather than read through a null pointer.
    auto owns = [player](int item) { return player != nullptr && player->mPurchases[item] > 0; };
    switch (type) {
    case OBJECT_TYPE_WATERING_CAN:
        return true;
    case OBJECT_TYPE_FERTILIZER:
        return owns(STORE_ITEM_FERTILIZER);
    case OBJECT_TYPE_BUG_SPRAY:
        return owns(STORE_ITEM_BUG_SPRAY);
    case OBJECT_TYPE_PHONOGRAPH:
        return owns(STORE_ITEM_PHONOGRAPH);
    case OBJECT_TYPE_CHOCOLATE:
        return owns(STORE_ITEM_CHOCOLATE);
    case OBJECT_TYPE_GLOVE:
        return owns(STORE_ITEM_GARDEN_GLOVE);
    case OBJECT_TYPE_WHEELBARROW:
        return owns(STORE_ITEM_WHEELBARROW);
    // Selling is closed during the garden's lessons and until the adventure has been finished.
    case OBJECT_TYPE_MONEY_SIGN:
        return !(mApp->mZenGarden &&
                 (mApp->mZenGarden->mIsTutorial || mApp->mZenGarden->mTutorialFromMenu)) &&
               mApp->HasFinishedAdventure();
    // Either extra garden is enough, as there is then somewhere to go.
    case OBJECT_TYPE_NEXT_GARDEN:
        return owns(STORE_ITEM_MUSHROOM_GARDEN) || owns(STORE_ITEM_AQUARIUM_GARDEN);
    // Tools not listed, such as the shovel and the tree food, are refused, and so ZenGardenHitTest
    // does not report them.
    default:
        return false;
    }
}

void Board::MouseMove(int x, int y)
{
    Kova::Widget::MouseMove(x, y);
    if (mChallenge)
        mChallenge->MouseMove(x, y);
}

// The press picks things up, collects coins and arms the cursor; buttons, planting and most tool
// use wait for MouseUp. The challenge is asked first and may take the touch, then the scene, then
// the object that was hit.
void Board::MouseDown(int x, int y, int clickCount)
{
    Kova::Widget::MouseDown(x, y, clickCount);
    // Kept because MouseUp plants, digs and fires at this point, which MouseDrag moves along with
    // the finger.
    mTouchX = x;
    mTouchY = y;
    // A press made while a dialog is open or the game is paused is spent at once. Its release then
    // does nothing, even if the dialog has closed in the meantime.
    mTouchHandled = !CanInteractWithBoardButtons();

    HitResult hit;
    // Not a pure query: with a bank plant in the cursor, a touch on a seed packet gives that plant
    // back during the test.
    MouseHitTest(x, y, &hit);
    if (mChallenge && mChallenge->MouseDown(x, y, clickCount, &hit))
        return;

    const bool zen = mApp->mGameMode == GAMEMODE_CHALLENGE_ZEN_GARDEN;
    const bool usable = CanInteractWithBoardButtons();
    // The press just makes the sound. The buttons act on release, in MouseUp.
    if (Hovered(mMenuButton) && usable && clickCount >= 1)
        mApp->PlaySample(Kova::SOUND_GRAVEBUTTON);
    else if (zen && Hovered(mStoreButton) && usable && clickCount >= 1)
        mApp->PlaySample(Kova::SOUND_TAP);
    if (mApp->mGameMode == GAMEMODE_CHALLENGE_LAST_STAND)
        mApp->PlaySample(Kova::SOUND_GRAVEBUTTON);

    if (mApp->mGameScene == SCENE_LEVEL_INTRO && mApp->mSeedChooserScreen)
        mApp->mSeedChooserScreen->CancelDoziView();
    // Once the zombies have won, a touch goes to the cut scene alone, and coins, packets and tools
    // no longer answer.
    if (mApp->mGameScene == SCENE_ZOMBIES_WON) {
        mCutScene->ZombieWonClick();
        return;
    }
    if (mApp->mGameScene == SCENE_LEVEL_INTRO)
        mCutScene->MouseDown(x, y);

    switch (hit.mObjectType) {
    case OBJECT_TYPE_COIN:
        if (clickCount >= 0)
            MouseDownOnCoin(static_cast<Coin*>(hit.mObject), x, y, clickCount);
        break;
    case OBJECT_TYPE_SEEDPACKET:
        // What the cursor holds is given back before the packet answers, so two things are never
        // held at once.
        RefreshSeedPacketFromCursor();
        static_cast<SeedPacket*>(hit.mObject)->MouseDown(x, y, clickCount);
        break;
    case OBJECT_TYPE_SHOVEL:
    case OBJECT_TYPE_WATERING_CAN:
    case OBJECT_TYPE_FERTILIZER:
    case OBJECT_TYPE_BUG_SPRAY:
    case OBJECT_TYPE_PHONOGRAPH:
    case OBJECT_TYPE_CHOCOLATE:
    case OBJECT_TYPE_GLOVE:
    case OBJECT_TYPE_MONEY_SIGN:
    case OBJECT_TYPE_WHEELBARROW:
    case OBJECT_TYPE_TREE_FOOD:
        // Touching the tool already held puts it back.
        if (GetGameObjectFromCursor(mCursorObject->mCursorType) == hit.mObjectType) {
            RefreshSeedPacketFromCursor();
            break;
        }
        RefreshSeedPacketFromCursor();
        PickUpTool(hit.mObjectType);
        break;
    case OBJECT_TYPE_NEXT_GARDEN:
        // The garden changes on the press, unlike the menu and store buttons, which wait for the
        // release.
        if (zen && mApp->mZenGarden)
            mApp->mZenGarden->GotoNextGarden();
        break;
    case OBJECT_TYPE_PLANT:
        // A ready cob cannon arms the cursor with its target.
        static_cast<Plant*>(hit.mObject)->MouseDown(x, y, clickCount);
        break;
    default:
        break;
    }
    UpdateCursor();
}

void Board::MouseDownOnCoin(Coin* coin, int x, int y, int clickCount)
{
    if (mApp->IsPlantsFromCoinsLevel() &&
        mCursorObject->mCursorType == CURSOR_TYPE_PLANT_FROM_USABLE_COIN) {
        // Touching a seed pickup while another's seed is held gives the held one back.
        bool releasedThis = false;
        Coin* other = nullptr;
        // Walks all pickups, since the cursor does not say here which one its seed came from; the
        // collected seed packets are the ones to give back.
        while (IterateCoins(other)) {
            if (other->mType != COIN_USABLE_SEED_PACKET || !other->mCollected)
                continue;
            other->DroppedUsableSeed();
            ClearCursor();
            releasedThis = releasedThis || other == coin;
        }
        // Touching the pickup whose seed is held just puts it back. Going on to Coin::MouseDown
        // would pick it up again in the same touch.
        if (releasedThis) {
            mTouchHandled = true;
            return;
        }
    }
    coin->MouseDown(x, y, clickCount);
    // Spends the touch, so lifting the finger does not plant or dig under the coin. MouseDrag
    // lifts this again for a seed that came from a pickup.
    mTouchHandled = true;
}

// The first match wins, so the order of the tests is the rule for overlaps: buttons, slot machine
// handle, seed packets, shovel, pickups, garden tools, plants and last the pots. A sun lying over
// a plant is thus collected before the plant is touched. The point is in screen pixels.
bool Board::MouseHitTest(int x, int y, HitResult* out)
{
    out->mObject = nullptr;
    out->mObjectType = OBJECT_TYPE_NONE;
    // While the level is ending nothing on the board can be hit, pickups included.
    if (mLevelEndCountdown >= 0 || IsScaryPotterZeduTalking())
        return false;
    const bool usable = CanInteractWithBoardButtons();
    if (Hovered(mMenuButton) && usable) {
        out->mObjectType = OBJECT_TYPE_MENU_BUTTON;
        return true;
    }
    if (Hovered(mStoreButton) && usable) {
        out->mObjectType = OBJECT_TYPE_STORE_BUTTON;
        return true;
    }
    if (mApp->IsSlotMachineLevel() && mChallenge) {
        Kova::TRect<int> handle = mChallenge->SlotMachineGetHandleRect();
        // The handle answers a little beyond its own width, by kSlotHandleReach.
        handle.mWidth =
            Kova::InvertAndScale(handle.mWidth) + Kova::InvertAndScale(Challenge::kSlotHandleReach);
        handle.mHeight = Kova::InvertAndScale(handle.mHeight);
        // No pull is accepted once the award has appeared or while the next survival stage is
        // counting down.
        if (handle.Contains(x, y) && mChallenge->mChallengeState == STATECHALLENGE_NORMAL &&
            !mLevelAwardSpawned && mNextSurvivalStageCounter <= 0) {
            out->mObjectType = OBJECT_TYPE_SLOT_MACHINE_HANDLE;
            return true;
        }
    }
    const CursorType cursor = mCursorObject->mCursorType;
    HitResult packet{nullptr, OBJECT_TYPE_NONE};
    if (mSeedBank && mSeedBank->MouseHitTest(x, y, &packet)) {
        if (cursor == CURSOR_TYPE_PLANT_FROM_BANK) {
            const bool same =
                static_cast<SeedPacket*>(packet.mObject)->mIndex == mCursorObject->mSeedBankIndex;
            RefreshSeedPacketFromCursor();
            // The packet of the held plant works as a switch. The result is true but out still
            // names no object, so MouseDown gives the plant back and does not pick it up again.
            if (same)
                return true;
        } else if (cursor == CURSOR_TYPE_NORMAL || cursor == CURSOR_TYPE_SHOVEL ||
                   cursor == CURSOR_TYPE_HAMMER || cursor == CURSOR_TYPE_COBCANNON_TARGET) {
            *out = packet;
            return true;
        }
    }
    // Tested before the pickups, so a coin lying over the shovel's button does not block it.
    if (mShowShovel && usable && GetShovelButtonRect().Contains(x, y)) {
        out->mObjectType = OBJECT_TYPE_SHOVEL;
        return true;
    }
    if (Coin* coin = CoinHitTest(x, y)) {
        out->mObject = coin;
        out->mObjectType = OBJECT_TYPE_COIN;
        return true;
    }
    if (mApp->mGameMode == GAMEMODE_CHALLENGE_ZEN_GARDEN && mApp->mZenGarden) {
        const GameObjectType zenHit = ZenGardenHitTest(x, y, usable);
        if (zenHit != OBJECT_TYPE_NONE) {
            out->mObjectType = zenHit;
            return true;
        }
    }
    if (MouseHitTestPlant(x, y, out))
        return true;
    // The cursor is read afresh because the bank test above may have emptied it. Touching another
    // packet while holding a plant gives the plant back there and finds the new packet here, so
    // one touch swaps them.
    const CursorType now = mCursorObject->mCursorType;
    if ((now == CURSOR_TYPE_NORMAL || now == CURSOR_TYPE_COBCANNON_TARGET) && mSeedBank &&
        mSeedBank->MouseHitTest(x, y, out))
        return true;
    // Wipes whatever the failed tests may have left in out, so that a miss names no object.
    out->mObject = nullptr;
    out->mObjectType = OBJECT_TYPE_NONE;
    if (!mApp->IsScaryPotterLevel())
        return false;
    // Pots take no touch while one is being smashed or while the game over or continue dialog is
    // up.
    if (mChallenge && mChallenge->mChallengeState != STATECHALLENGE_SCARY_POTTER_MALLETING &&
        mApp->mGameScene == SCENE_PLAYING && mApp->GetDialog(DIALOG_GAME_OVER) == nullptr &&
        mApp->GetDialog(DIALOG_CONTINUE) == nullptr) {
        // Cells are worked out in the board's logic units, so the screen point is converted first.
        const int lx = Kova::Inverse(x);
        const int ly = Kova::Inverse(y);
        if (GridItem* pot = GetScaryPotAt(PixelToGridX(lx, ly), PixelToGridY(lx, ly))) {
            out->mObject = pot;
            out->mObjectType = OBJECT_TYPE_SCARY_POT;
            return true;
        }
    }
    return false;
}

Coin* Board::CoinHitTest(int x, int y)
{
    // The pickup drawn on top; of equal render orders the later one in the pool.
    Coin* top = nullptr;
    Coin* coin = nullptr;
    while (IterateCoins(coin)) {
        HitResult hit;
        if (coin->MouseHitTest(x, y, &hit) &&
            (top == nullptr || coin->mRenderOrder >= top->mRenderOrder))
            top = coin;
    }
    return top;
}

GameObjectType Board::ZenGardenHitTest(int x, int y, bool usable)
{
    ZenGarden* garden = mApp->mZenGarden;
    const CursorType cursor = mCursorObject->mCursorType;
    // Duvudu answers in two cases: to chocolate while not already high on it, and to an empty hand
    // while asleep. Otherwise the touch passes through to what lies beneath.
    if ((cursor == CURSOR_TYPE_CHOCOLATE && !garden->IsDuvuduHighOnChocolate()) ||
        (cursor == CURSOR_TYPE_NORMAL && garden->IsDuvuduSleeping())) {
        if (GridItem* duvudu = garden->GetDuvudu()) {
            // The box reaches a little past the position: at (100, 200) it starts at (94, 190) and
            // is 84 wide and 90 high.
            const Kova::TRect<int> body(int(duvudu->mPosX) - 6, int(duvudu->mPosY) - 10, 84, 90);
            if (body.Contains(x, y))
                return OBJECT_TYPE_DUVUDU;
        }
    }
    // The garden's widget covers the screen.
    const Kova::TRect<int> screen(0, 0, mApp->mWidth, mApp->mHeight);
    // The tools do not answer until the garden's timer has passed 30, though the test of Duvudu
    // above is not held back.
    if (!usable || !screen.Contains(x, y) || garden->mGardenTimer <= 30)
        return OBJECT_TYPE_NONE;
    // Walks the enum from the can to the next garden button, so the tools must stay together in
    // it. A tool the player may not use is skipped and its button takes no touch.
    for (int t = OBJECT_TYPE_WATERING_CAN; t <= OBJECT_TYPE_NEXT_GARDEN; ++t) {
        const GameObjectType tool = GameObjectType(t);
        if (CanUseGameObject(tool) && GetZenButtonRect(tool).Contains(x, y))
            return tool;
    }
    return OBJECT_TYPE_NONE;
}

bool Board::MouseHitTestPlant(int x, int y, HitResult* out)
{
    const CursorType cursor = mCursorObject->mCursorType;
    // The hammer and the cob cannon's target act on places, not on plants, so a plant must not
    // catch their touch.
    if (cursor == CURSOR_TYPE_HAMMER || cursor == CURSOR_TYPE_COBCANNON_TARGET)
        return false;
    const int lx = Kova::Inverse(x);
    const int ly = Kova::Inverse(y);
    // Pumpkins and flying plants come first, because their shapes do not match the plain cell
    // lookup that follows.
    Plant* plant = SpecialPlantHitTest(lx, ly);
    if (plant == nullptr) {
        const int column = PixelToGridX(lx, ly);
        const int row = PixelToGridY(lx, ly);
        if (mApp->mGameMode != GAMEMODE_CHALLENGE_ZEN_GARDEN) {
            plant = GetTopPlantAt(column, row, TOPPLANT_DIGGING_ORDER);
            // A pad or pot with a pumpkin on it is left alone. The pumpkin's own test has already
            // missed by now, so a near miss of the rim must not fall through to what carries it.
            if (plant &&
                (plant->mSeedType == SEED_LILY_PAD || plant->mSeedType == SEED_FLOWER_POT) &&
                GetTopPlantAt(column, row, TOPPLANT_ONLY_PUMPKIN))
                plant = nullptr;
        } else {
            plant = GetTopPlantAt(column, row, TOPPLANT_ZEN_TOOL_ORDER);
            ZenGarden* garden = mApp->mZenGarden;
            // The plant under the finger comes first. If it needs no water, the cell 30 left and
            // 20 up is tried: a finger at (230, 220) looks at (200, 200). When that fails too, the
            // first plant stays the hit.
            if (cursor == CURSOR_TYPE_WATERING_CAN && garden &&
                (plant == nullptr || !garden->PlantCanBeWatered(plant))) {
                // The can's spout is up and to the left of the finger.
                Plant* thirsty =
                    GetTopPlantAt(PixelToGridX(lx - 30, ly - 20), PixelToGridY(lx - 30, ly - 20),
                                  TOPPLANT_ZEN_TOOL_ORDER);
                if (thirsty && garden->PlantCanBeWatered(thirsty))
                    plant = thirsty;
            }
        }
    }
    // With chocolate in hand, a plant that cannot have it is no target at all.
    if (plant && cursor == CURSOR_TYPE_CHOCOLATE && mApp->mZenGarden &&
        !mApp->mZenGarden->PlantCanHaveChocolate(plant))
        plant = nullptr;
    if (plant == nullptr)
        return false;
    out->mObject = plant;
    out->mObjectType = OBJECT_TYPE_PLANT;
    return true;
}

Plant* Board::SpecialPlantHitTest(int x, int y)
{
    Plant* plant = nullptr;
    while (IteratePlants(plant)) {
        if (plant->mSeedType == SEED_PUMPKIN) {
            // Distance to the middle of the plant's 80 by 80 square. For a pumpkin at (100, 100)
            // the middle is (140, 140), so a tap at (140, 180) is 40 away and hits the rim. A tap
            // at (140, 150) is 10 away and hits only an empty pumpkin.
            const double d = std::hypot(double(x - (plant->mX + 40)), double(y - (plant->mY + 40)));
            const bool inside = GetTopPlantAt(plant->mPlantCol, plant->mRow,
                                              TOPPLANT_ONLY_NORMAL_POSITION) != nullptr;
            // The rim takes the tap; the centre leaves it to the plant inside.
            if (d <= 50 && y > plant->mY + 25 && d >= (inside ? 25 : 0))
                return plant;
        } else if (Plant::IsFlying(plant->mSeedType)) {
            // A flying plant is touched within 15 units of the middle of its top edge, so the rest
            // of its cell stays free for the plant below.
            if (std::hypot(double(x - (plant->mX + 40)), double(y - plant->mY)) < 15)
                return plant;
        }
    }
    return nullptr;
}

HitResult Board::ToolHitTest(int x, int y)
{
    HitResult hit;
    MouseHitTest(x, y, &hit);
    // Outside the garden a grave buster counts as no hit, so tools that ask here can neither mark
    // nor pick it.
    if (hit.mObjectType == OBJECT_TYPE_PLANT && mApp->mGameMode != GAMEMODE_CHALLENGE_ZEN_GARDEN &&
        static_cast<Plant*>(hit.mObject)->mSeedType == SEED_GRAVE_BUSTER)
        return HitResult{nullptr, OBJECT_TYPE_NONE};
    return hit;
}

void Board::HighlightPlantsForCursor(int x, int y)
{
    HitResult hit = ToolHitTest(x, y);
    if (hit.mObjectType != OBJECT_TYPE_PLANT)
        return;
    Plant* plant = static_cast<Plant*>(hit.mObject);
    // The marks are set here and not cleared, so they have to be reset elsewhere before the next
    // highlight. The flower pot in the same cell lights up together with its plant.
    plant->mHighlighted = true;
    if (Plant* pot = GetFlowerPotAt(plant->mPlantCol, plant->mRow))
        pot->mHighlighted = true;
}

void Board::MouseDrag(int x, int y)
{
    Kova::Widget::MouseDrag(x, y);
    // Dragging a picked-up seed makes its release plant it.
    if (mTouchHandled && mCursorObject->mCursorType == CURSOR_TYPE_PLANT_FROM_USABLE_COIN)
        mTouchHandled = false;
    mTouchX = x;
    mTouchY = y;
    // The challenge sees the drag after the kept point has moved, and may take it.
    if (mChallenge && mChallenge->MouseMove(x, y))
        return;
    const bool goldCan =
        mApp->mPlayerInfo && mApp->mPlayerInfo->mPurchases[STORE_ITEM_GOLD_WATERING_CAN] != 0;
    // The gold can is dropped as soon as the finger leaves the garden's area; the plain can stays
    // in hand.
    if (mCursorObject->mCursorType == CURSOR_TYPE_WATERING_CAN && goldCan) {
        if (!ZenArea().Contains(x, y))
            ClearCursor();
    }
}

// Acts on what the cursor holds, mostly at the kept point rather than at x and y. The order
// matters: the buttons come before the held plant or tool, and the challenge is asked after them.
void Board::MouseUp(int x, int y, int clickCount)
{
    Kova::Widget::MouseUp(x, y, clickCount);
    // A spent touch ends here. The flag stays set, and the next MouseDown decides it anew.
    if (mTouchHandled) {
        mTouchY = -1;
        mTouchX = 0;
        return;
    }
    const bool zen = mApp->mGameMode == GAMEMODE_CHALLENGE_ZEN_GARDEN;
    const bool usable = CanInteractWithBoardButtons();
    auto clearTouch = [this] {
        // A point at -1 lies left of the lawn, so a stale touch cannot pass the edge tests below.
        mTouchX = -1;
        mTouchY = -1;
    };
    if (Hovered(mMenuButton) && usable && clickCount > 0) {
        if (mApp->GetDialog(DIALOG_GAME_OVER) != nullptr)
            return;
        // The button is set back to idle before any of the ways out below, as each of them leaves
        // this method at once.
        mMenuButton->mIsOver = false;
        mMenuButton->mIsPressed = false;
        // At the end of the garden's lessons the menu button closes the tutorial instead of
        // leaving the garden.
        if (mTutorialState == TUTORIAL_STEP_ZEN_DONE) {
            mApp->FinishZenGardenTutorial();
            return;
        }
        if (!zen) {
            mApp->PlaySample(Kova::SOUND_PAUSE);
            mApp->DoNewOptions(false);
        } else {
            // The garden has no options dialog on this button: it quits straight to the main menu,
            // with the board's result set before the call.
            mApp->mBoardResult = BOARDRESULT_QUIT;
            mApp->DoBackToMain(false);
        }
        return;
    }
    ZenGarden* garden = mApp->mZenGarden;
    if (zen && garden && Hovered(mStoreButton) && usable && clickCount > 0) {
        ClearAdviceImmediately();
        garden->OpenStore();
        clearTouch();
        return;
    }
    const CursorType cursor = mCursorObject->mCursorType;
    // The kept point is in screen pixels, so the lawn's edge is scaled to match. Lifting the
    // finger left of it does not plant, and this branch then leaves the cursor as it was. The
    // garden has its own left edge.
    if (IsPlantCursor(cursor) &&
        (mTouchX >= Kova::Scale(Kova::DOZI_XMIN) || (zen && mTouchX >= Kova::ZEN_XMIN))) {
        MouseUpWithPlant(mTouchX, mTouchY, clickCount);
        return;
    }
    if (cursor == CURSOR_TYPE_SHOVEL) {
        // Released on its own button, the shovel stays held.
        if (!GetShovelButtonRect().Contains(mTouchX, mTouchY))
            MouseDownWithTool(mTouchX, mTouchY, clickCount, CURSOR_TYPE_SHOVEL);
        return;
    }
    // Here the height is tested as well, so a touch above the lawn does not fire the cannon and
    // the target stays armed.
    if (cursor == CURSOR_TYPE_COBCANNON_TARGET && mTouchX >= Kova::Scale(Kova::DOZI_XMIN) &&
        mTouchY >= Kova::Scale(Kova::DOZI_YMIN)) {
        MouseDownCobcannonFire(mTouchX, mTouchY, clickCount);
        clearTouch();
        return;
    }
    // The garden's tools use the release point itself, not the kept one.
    if (zen && ZenGardenMouseUp(x, y, clickCount, usable))
        return;
    // The challenge is told of the release whatever the click count is. The count just decides
    // whether its answer ends the touch, so the order of these tests must stay.
    if (mChallenge && mChallenge->MouseUp(mTouchX, mTouchY) && clickCount > 0)
        return;
    // In Last Stand the store button starts the onslaught. It is then disabled and hidden so it
    // cannot start it twice, and the short countdown brings the first wave almost at once.
    if (mApp->mGameMode == GAMEMODE_CHALLENGE_LAST_STAND && Hovered(mStoreButton) && usable &&
        clickCount >= 1) {
        mChallenge->mChallengeState = STATECHALLENGE_LAST_STAND_ONSLAUGHT;
        mStoreButton->mDisabled = true;
        mStoreButton->mBtnNoDraw = true;
        mZombieCountdown = 10;
        mZombieCountdownStart = 10;
    }
    clearTouch();
}

// True means the release has been dealt with, even if nothing was used; false hands it back to
// MouseUp for the challenge and the rest.
bool Board::ZenGardenMouseUp(int x, int y, int clickCount, bool usable)
{
    const CursorType cursor = mCursorObject->mCursorType;
    const bool goldCan =
        mApp->mPlayerInfo && mApp->mPlayerInfo->mPurchases[STORE_ITEM_GOLD_WATERING_CAN] != 0;
    if (cursor == CURSOR_TYPE_WATERING_CAN && goldCan) {
        // Released on its own button the gold can stays held, within the garden's area it waters,
        // and elsewhere it is put away.
        if (GetZenButtonRect(OBJECT_TYPE_WATERING_CAN).Contains(x, y))
            return true;
        if (ZenArea().Contains(x, y))
            MouseDownWithTool(x, y, clickCount, CURSOR_TYPE_WATERING_CAN);
        else
            ClearCursor();
        return true;
    }
    if (!IsPlantCursor(cursor) && cursor != CURSOR_TYPE_SHOVEL &&
        !(cursor >= CURSOR_TYPE_WATERING_CAN && cursor <= CURSOR_TYPE_TREE_FOOD))
        return false;
    // Released on its own button, a tool stays held.
    if (GetZenButtonRect(GetGameObjectFromCursor(cursor)).Contains(x, y))
        return true;
    // The tool is used wherever the finger lifts; no check is made here that the point lies inside
    // the garden.
    MouseDownWithTool(x, y, clickCount, cursor);
    // MouseUp has already taken the store button when the click count is above zero, so this
    // serves the remaining releases, after the tool has been dealt with.
    if (Hovered(mStoreButton) && usable && mApp->mZenGarden) {
        ClearAdviceImmediately();
        mApp->mZenGarden->OpenStore();
    }
    return true;
}
