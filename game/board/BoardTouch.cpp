// Touch input: what a press, drag and release on the board mean, the object under a finger in a
// fixed test order, and what the cursor holds.
#include <cmath>

#include "game/app/LayoutConstants.h"
#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/dialogs/GameButton.h"
#include "game/minigames/Challenge.h"
#include "game/minigames/ZenGarden.h"
#include "game/objects/Coin.h"
#include "game/objects/CursorObject.h"
#include "game/objects/Plant.h"
#include "game/objects/SeedBank.h"
#include "game/res/Resources.h"
#include "game/screens/CutScene.h"
#include "game/screens/SeedChooserScreen.h"

namespace {
constexpr int kZenGardenMode = 43;
constexpr int kLastStandMode = 31;
constexpr int kDialogGameOver = 17;

bool Hovered(GameButton* button) { return button != nullptr && button->mIsOver; }

bool IsPlantCursor(CursorType cursor) { return cursor >= 1 && cursor <= 5; }

// The pickup under a finger: the one drawn on top, the later in the pool among equals.
Coin* PickupAt(Board& board, int x, int y)
{
    Coin* found = nullptr;
    Coin* coin = nullptr;
    while (board.IterateCoins(coin)) {
        HitResult hit;
        if (coin->MouseHitTest(x, y, &hit) &&
            (found == nullptr || coin->mRenderOrder >= found->mRenderOrder))
            found = coin;
    }
    return found;
}
} // namespace

bool Board::CanInteractWithBoardButtons()
{
    if (mPaused || mApp->GetDialogCount() > 0 || mLevelEndCountdown >= 0)
        return false;
    if (mChallenge && mChallenge->mChallengeState == 8)
        return false;
    return mApp->mRezuvZeduState == 0;
}

GameObjectType Board::GetGameObjectFromCursor(CursorType cursor)
{
    if (IsPlantCursor(cursor))
        return OBJECT_TYPE_PLANT;
    if (cursor == CURSOR_TYPE_SHOVEL)
        return OBJECT_TYPE_SHOVEL;
    if (cursor >= CURSOR_TYPE_WATERING_CAN && cursor <= CURSOR_TYPE_WHEEELBARROW)
        return GameObjectType(int(OBJECT_TYPE_WATERING_CAN) +
                              (int(cursor) - int(CURSOR_TYPE_WATERING_CAN)));
    return OBJECT_TYPE_NONE;
}

bool Board::IsPlantInCursor() { return IsPlantCursor(mCursorObject->mCursorType); }

SeedType Board::GetSeedTypeInCursor()
{
    if (!IsPlantInCursor())
        return SEED_NONE;
    const SeedType seed = SeedType(mCursorObject->mType);
    return seed == SEED_IMITATER ? SeedType(mCursorObject->mImitaterType) : seed;
}

bool Board::CanUseGameObject(GameObjectType type)
{
    if (int(mApp->mGameMode) != kZenGardenMode)
        return false;
    const PlayerInfo* player = mApp->mPlayerInfo;
    auto owns = [player](int item) { return player != nullptr && player->mPurchases[item] > 0; };
    switch (type) {
    case OBJECT_TYPE_WATERING_CAN:
        return true;
    case OBJECT_TYPE_FERTILIZER:
        return owns(19);
    case OBJECT_TYPE_BUG_SPRAY:
        return owns(20);
    case OBJECT_TYPE_PHONOGRAPH:
        return owns(21);
    case OBJECT_TYPE_CHOCOLATE:
        return owns(27);
    case OBJECT_TYPE_GLOVE:
        return owns(22);
    case OBJECT_TYPE_WHEELBARROW:
        return owns(24);
    case OBJECT_TYPE_MONEY_SIGN:
        return mTutorialState < TUTORIAL_STEP_ZEN_SHOW_CAN && mApp->HasFinishedAdventure();
    case OBJECT_TYPE_NEXT_GARDEN:
        return owns(23) || owns(26);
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

void Board::MouseDown(int x, int y, int clickCount)
{
    Kova::Widget::MouseDown(x, y, clickCount);
    mTouchX = x;
    mTouchY = y;
    mTouchHandled = !CanInteractWithBoardButtons();

    HitResult hit;
    MouseHitTest(x, y, &hit);
    if (mChallenge && mChallenge->MouseDown(x, y, clickCount, &hit))
        return;

    const bool zen = int(mApp->mGameMode) == kZenGardenMode;
    const bool usable = CanInteractWithBoardButtons();
    if (Hovered(mMenuButton) && usable && clickCount >= 1)
        mApp->PlaySample(Kova::SOUND_GRAVEBUTTON);
    else if (zen && Hovered(mStoreButton) && usable && clickCount >= 1)
        mApp->PlaySample(Kova::SOUND_TAP);
    if (int(mApp->mGameMode) == kLastStandMode)
        mApp->PlaySample(Kova::SOUND_GRAVEBUTTON);

    if (mApp->mGameScene == SCENE_LEVEL_INTRO && mApp->mSeedChooserScreen)
        mApp->mSeedChooserScreen->CancelDoziView();
    if (mApp->mGameScene == SCENE_ZOMBIES_WON) {
        mCutScene->ZombieWonClick();
        return;
    }
    if (mApp->mGameScene == SCENE_LEVEL_INTRO)
        mCutScene->MouseDown(x, y);

    switch (hit.mObjectType) {
    case OBJECT_TYPE_COIN: {
        if (clickCount < 0)
            break;
        Coin* tapped = static_cast<Coin*>(hit.mObject);
        if (mApp->IsPlantsFromCoinsLevel() &&
            mCursorObject->mCursorType == CURSOR_TYPE_PLANT_FROM_USABLE_COIN) {
            bool releasedTapped = false;
            Coin* coin = nullptr;
            while (IterateCoins(coin)) {
                if (coin->mType == COIN_USABLE_SEED_PACKET && coin->mCollected) {
                    coin->DroppedUsableSeed();
                    ClearCursor();
                    releasedTapped = releasedTapped || coin == tapped;
                }
            }
            if (releasedTapped) {
                mTouchHandled = true;
                break;
            }
        }
        tapped->MouseDown(x, y, clickCount);
        mTouchHandled = true;
        break;
    }
    case OBJECT_TYPE_SEEDPACKET:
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
    default:
        break;
    }
    UpdateCursor();
}

bool Board::MouseHitTest(int x, int y, HitResult* out)
{
    out->mObject = nullptr;
    out->mObjectType = OBJECT_TYPE_NONE;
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
        handle.mWidth = Kova::InvertAndScale(handle.mWidth) + Kova::InvertAndScale(50);
        handle.mHeight = Kova::InvertAndScale(handle.mHeight);
        if (handle.Contains(x, y) && mChallenge->mChallengeState == 0 && !mLevelAwardSpawned &&
            mNextSurvivalStageCounter <= 0) {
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
            if (same)
                return true;
        } else if (cursor == CURSOR_TYPE_NORMAL || cursor == CURSOR_TYPE_SHOVEL ||
                   cursor == CURSOR_TYPE_HAMMER || cursor == CURSOR_TYPE_COBCANNON_TARGET) {
            *out = packet;
            return true;
        }
    }
    if (Coin* pickup = PickupAt(*this, x, y)) {
        out->mObject = pickup;
        out->mObjectType = OBJECT_TYPE_COIN;
        return true;
    }
    if (MouseHitTestPlant(x, y, out))
        return true;
    const CursorType now = mCursorObject->mCursorType;
    if ((now == CURSOR_TYPE_NORMAL || now == CURSOR_TYPE_COBCANNON_TARGET) && mSeedBank &&
        mSeedBank->MouseHitTest(x, y, out))
        return true;
    out->mObject = nullptr;
    out->mObjectType = OBJECT_TYPE_NONE;
    if (!mApp->IsScaryPotterLevel())
        return false;
    if (mChallenge && mChallenge->mChallengeState != 9 && mApp->mGameScene == SCENE_PLAYING &&
        mApp->GetDialog(kDialogGameOver) == nullptr && mApp->GetDialog(37) == nullptr) {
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

bool Board::MouseHitTestPlant(int x, int y, HitResult* out)
{
    const CursorType cursor = mCursorObject->mCursorType;
    if (cursor == CURSOR_TYPE_HAMMER || cursor == CURSOR_TYPE_COBCANNON_TARGET)
        return false;
    const int lx = Kova::Inverse(x);
    const int ly = Kova::Inverse(y);
    Plant* plant = SpecialPlantHitTest(lx, ly);
    if (plant == nullptr) {
        const int column = PixelToGridX(lx, ly);
        const int row = PixelToGridY(lx, ly);
        if (int(mApp->mGameMode) != kZenGardenMode) {
            plant = GetTopPlantAt(column, row, TOPPLANT_DIGGING_ORDER);
            if (plant &&
                (plant->mSeedType == SEED_LILY_PAD || plant->mSeedType == SEED_FLOWER_POT) &&
                GetTopPlantAt(column, row, TOPPLANT_ONLY_PUMPKIN))
                plant = nullptr;
        } else {
            plant = GetTopPlantAt(column, row, TOPPLANT_ZEN_TOOL_ORDER);
        }
    }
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
            const double d = std::hypot(double(x - (plant->mX + 40)), double(y - (plant->mY + 40)));
            const bool inside = GetTopPlantAt(plant->mPlantCol, plant->mRow,
                                              TOPPLANT_ONLY_NORMAL_POSITION) != nullptr;
            // The rim takes the tap; the centre leaves it to the plant inside.
            if (d <= 50 && y > plant->mY + 25 && d >= (inside ? 25 : 0))
                return plant;
        } else if (Plant::IsFlying(plant->mSeedType)) {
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
    if (hit.mObjectType == OBJECT_TYPE_PLANT && int(mApp->mGameMode) != kZenGardenMode &&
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
    if (mChallenge && mChallenge->MouseMove(x, y))
        return;
    const bool goldCan = mApp->mPlayerInfo && mApp->mPlayerInfo->mPurchases[18] != 0;
    if (mCursorObject->mCursorType == CURSOR_TYPE_WATERING_CAN && goldCan) {
        const Kova::TRect<int> zen(Kova::ZEN_XMIN, Kova::ZEN_YMIN, Kova::ZEN_XMAX - Kova::ZEN_XMIN,
                                   Kova::ZEN_YMAX - Kova::ZEN_YMIN);
        if (!zen.Contains(x, y))
            ClearCursor();
    }
}

void Board::MouseUp(int x, int y, int clickCount)
{
    Kova::Widget::MouseUp(x, y, clickCount);
    if (mTouchHandled) {
        mTouchY = -1;
        mTouchX = 0;
        return;
    }
    const bool zen = int(mApp->mGameMode) == kZenGardenMode;
    const bool usable = CanInteractWithBoardButtons();
    auto clearTouch = [this] {
        mTouchX = -1;
        mTouchY = -1;
    };
    if (Hovered(mMenuButton) && usable && clickCount > 0) {
        if (mApp->GetDialog(kDialogGameOver) != nullptr)
            return;
        mMenuButton->mIsOver = false;
        mMenuButton->mIsPressed = false;
        if (mTutorialState == TUTORIAL_STEP_ZEN_DONE) {
            mApp->FinishZenGardenTutorial();
            return;
        }
        if (!zen) {
            // The in-level options dialog opens here once the dialogs exist.
            mApp->PlaySample(Kova::SOUND_PAUSE);
        } else {
            mApp->mBoardResult = BOARDRESULT_QUIT;
            mApp->DoBackToMain(false);
        }
        return;
    }
    const CursorType cursor = mCursorObject->mCursorType;
    if (IsPlantCursor(cursor) &&
        (mTouchX >= Kova::Scale(Kova::DOZI_XMIN) || (zen && mTouchX >= Kova::ZEN_XMIN))) {
        MouseUpWithPlant(mTouchX, mTouchY, clickCount);
        return;
    }
    if (cursor == CURSOR_TYPE_SHOVEL) {
        MouseDownWithTool(mTouchX, mTouchY, clickCount, CURSOR_TYPE_SHOVEL);
        return;
    }
    if (cursor == CURSOR_TYPE_COBCANNON_TARGET && mTouchX >= Kova::Scale(Kova::DOZI_XMIN) &&
        mTouchY >= Kova::Scale(Kova::DOZI_YMIN)) {
        MouseDownCobcannonFire(mTouchX, mTouchY, clickCount);
        clearTouch();
        return;
    }
    if (zen && (IsPlantCursor(cursor) || cursor == CURSOR_TYPE_SHOVEL ||
                (cursor >= CURSOR_TYPE_WATERING_CAN && cursor <= CURSOR_TYPE_TREE_FOOD))) {
        MouseDownWithTool(x, y, clickCount, cursor);
        return;
    }
    if (mChallenge && mChallenge->MouseUp(mTouchX, mTouchY) && clickCount > 0)
        return;
    if (int(mApp->mGameMode) == kLastStandMode && Hovered(mStoreButton) && usable &&
        clickCount >= 1) {
        mChallenge->mChallengeState = 10;
        mStoreButton->mDisabled = true;
        mStoreButton->mBtnNoDraw = true;
        mZombieCountdown = 10;
        mZombieCountdownStart = 10;
    }
    clearTouch();
}
