// The board's making and teardown, its pools and the small queries over them.
#include "game/board/Board.h"
#include "game/app/GameMode.h"

#include <algorithm>

#include "framework/graphics/Image.h"
#include "framework/text/Font.h"
#include "framework/util/Common.h"
#include "framework/util/MTRand.h"
#include "framework/util/Win32Emulation.h"
#include "framework/widgets/WidgetManager.h"
#include "game/app/GameModuleHooks.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/dialogs/GameButton.h"
#include "game/dialogs/MessageWidget.h"
#include "game/effects/EffectSystem.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelParticle.h"
#include "game/effects/ZelStringFile.h"
#include "game/minigames/Challenge.h"
#include "game/minigames/ZenGarden.h"
#include "game/objects/Coin.h"
#include "game/objects/CursorObject.h"
#include "game/objects/DoziMower.h"
#include "game/objects/GridItem.h"
#include "game/objects/Plant.h"
#include "game/objects/Projectile.h"
#include "game/objects/SeedBank.h"
#include "game/res/Resources.h"
#include "game/screens/CutScene.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieDefinitions.h"
#include "platform/WallClock.h"

// Builds the board, tears it down and answers queries about what is on it. The constructor
// registers the board with the application, sets up the object pools and lays out the buttons.
// DisposeBoard detaches the board from things the application owns, such as the garden, the sounds
// and the effects, while the destructor frees what the board itself owns. The counting and finding
// methods walk the pools through the Iterate methods, which pass over items flagged dead.
bool gShownMoreSunTutorial = false;

const Kova::Color ZOMBIE_MINDCONTROLLED_COLOR(128, 64, 192);
const Kova::Color ZOMBIE_MINDCONTROLLED_COLOR_PEA(178, 114, 242);

namespace {

// The next live item of a pool: flagged items stay allocated until the delete queue, and are
// skipped.
template<typename T> bool IterateLive(ZelLib::DataArray<T>& pool, T*& item)
{
    // The item is both cursor and result: callers start it at nullptr and pass the last result
    // back in to get the next one.
    while (pool.IterateNext(item)) {
        if (!item->mDead)
            return true;
    }
    return false;
}

int LabelWidth(const KovaString& key)
{
    Kova::Font* font = Kova::FONT_VAVOZAVEVEVADED15;
    // Without a loaded font the width is 0, so the constructor can still lay out its buttons.
    return font ? font->StringWidth(ZelStringTranslate(key)) : 0;
}

int ButtonImageWidth() { return Kova::IMAGE_BUTTON_LEFT ? Kova::IMAGE_BUTTON_LEFT->GetWidth() : 0; }

int ButtonImageHeight()
{
    return Kova::IMAGE_BUTTON_LEFT ? Kova::IMAGE_BUTTON_LEFT->GetHeight() : 0;
}

} // namespace

Board::Board(TurvApp* app)
    : BoardState{}
    , mApp(app)
{
    // The application's mode queries read the board through these.
    gGameModuleHooks.mBoardLevel = [](const Board& board) { return board.mLevel; };
    gGameModuleHooks.mBoardStageIsNight = [](const Board& board) {
        // StageIsNight is not a const method while the hook receives a const board, hence the
        // cast.
        return const_cast<Board&>(board).StageIsNight();
    };
    // Registered before the rest is built, so from here on the application can already see this
    // board.
    mApp->mBoard = this;
    mZombies.DataArrayInitialize(kZombiePoolSize, "zombies");
    mPlants.DataArrayInitialize(kPlantPoolSize, "plants");
    mProjectiles.DataArrayInitialize(kProjectilePoolSize, "projectiles");
    mCoins.DataArrayInitialize(kCoinPoolSize, "coins");
    mDoziMowers.DataArrayInitialize(kDoziMowerPoolSize, "dozimowers");
    mGridItems.DataArrayInitialize(kGridItemPoolSize, "griditems");
    // Effects live in the application's system, not in the board, so leftovers from earlier
    // screens are cleared here.
    if (mApp->mEffectSystem)
        mApp->mEffectSystem->EffectSystemFreeAll();
    // A survival board draws a new seed each time; other modes take the application's seed, so
    // boards made while that stays unchanged share it.
    mBoardRandSeed = mApp->IsSurvivalMode() ? Kova::Rand() : mApp->mAppRandSeed;

    mCursorObject = new CursorObject();
    mCursorPreview = new CursorPreview();
    mSeedBank = new SeedBank();
    mCutScene = new CutScene();

    mPaused = false;
    for (int column = 0; column < kMaxGridSizeX; ++column) {
        for (int row = 0; row < kMaxGridSizeY; ++row) {
            mGridSquareType[column][row] = GRIDSQUARE_GRASS;
            mGridCelLook[column][row] = Kova::Rand(20);
            // Subtracting 5 lets the offsets fall on either side of the cell's own place.
            mGridCelOffset[column][row][0] = Kova::Rand(10) - 5;
            mGridCelOffset[column][row][1] = Kova::Rand(10) - 5;
        }
        // Fog has its own number of rows, so it needs a loop apart from the grid's.
        for (int row = 0; row < kNumFogRows; ++row)
            mGridCelFog[column][row] = 0;
    }
    mReserved1 = -1;
    mReserved2 = -1;
    mLastPointerX = -1;
    mLastPointerY = -1;
    mTutorialState = TUTORIAL_STEP_NONE;
    mTutorialTimer = -1;
    mAdviceType = ADVICE_NONE;
    // Negative means that no level end is running; TurvApp::CanPauseNow relies on this.
    mLevelEndCountdown = -1;
    mMinFPS = 1000.0f;
    mGameStartTime = static_cast<int32_t>(platform::WallClockSeconds());
    mOnlyMushrooms = true;
    mNoMowerOrChomperKills = true;
    // The modes are copied once, so a later change in the application does not by itself reach
    // this board.
    mMustacheMode = mApp->mMustacheMode;
    mSuperMowerMode = mApp->mSuperMowerMode;
    mFutureMode = mApp->mFutureMode;
    mPinataMode = mApp->mPinataMode;
    mDanceMode = mApp->mDanceMode;
    mDaisyMode = mApp->mDaisyMode;
    mVarnelMode = mApp->mVarnelMode;

    mAdvice = new MessageWidget(mApp);
    mChallenge = new Challenge();

    mClip = false;
    mTouchX = -1;
    mTouchY = -1;
    mTouchHandled = false;
    mNextDebugZombieType = 0;
    // Stays null except in the Zen Garden and Last Stand, so other code must test it before use.
    mStoreButton = nullptr;

    mMenuButton = new GameButton(0);
    mMenuButton->mDrawStoneButton = true;
    if (mApp->mGameMode == GAMEMODE_CHALLENGE_ZEN_GARDEN) {
        mMenuButton->SetLabel(L"[MAIN_MENU_BUTTON]");
        // Wide enough for the longer of the two labels, so the text can change between them
        // without a resize. The image width is added twice, once for each end.
        const int width =
            std::max(LabelWidth(L"[MAIN_MENU_BUTTON]"), LabelWidth(L"[CONTINUE_BUTTON]")) +
            2 * ButtonImageWidth();
        // The buttons are placed from the right edge inwards. With an edge at 480, a width of 100
        // and a pad of 5, x is 375, and a shop button 60 wide then starts at 310.
        const int x = Kova::InvertAndScale(480) - width - Kova::ZEN_BUTTON_PAD;
        const int height = Kova::InvertAndScale(30);
        mMenuButton->Resize(x, Kova::MENU_BUTTON_TOP_OFFSET_ZEN_GARDEN, width, height);
        mStoreButton = new GameButton(1);
        mStoreButton->mDrawStoneButton = true;
        mStoreButton->SetLabel(L"[SHOP_BUTTON]");
        const int storeWidth = LabelWidth(L"[SHOP_BUTTON]") + 2 * ButtonImageWidth();
        mStoreButton->Resize(x - storeWidth - Kova::ZEN_BUTTON_PAD,
                             Kova::MENU_BUTTON_TOP_OFFSET_ZEN_GARDEN, storeWidth, height);
    } else {
        mMenuButton->SetLabel(L"[MENU_BUTTON]");
        mMenuButton->Resize(Kova::UIMenuButtonPosition.mX, Kova::UIMenuButtonPosition.mY,
                            Kova::UIMenuButtonWidth, ButtonImageHeight());
    }
    // Not part of the choice above: Last Stand keeps the normal menu button and also gets a shop
    // button, which starts hidden and disabled. The garden is a different mode, so the button is
    // never allocated twice.
    if (mApp->mGameMode == GAMEMODE_CHALLENGE_LAST_STAND) {
        mStoreButton = new GameButton(1);
        mStoreButton->mDrawStoneButton = true;
        mStoreButton->mBtnNoDraw = true;
        mStoreButton->mDisabled = true;
    }
    mDebugPresentLoot = false;
}

Board::~Board()
{
    delete mAdvice;
    delete mCursorObject;
    delete mCursorPreview;
    delete mSeedBank;
    delete mMenuButton;
    delete mStoreButton;
    mZombies.DataArrayDispose();
    mPlants.DataArrayDispose();
    mProjectiles.DataArrayDispose();
    mCoins.DataArrayDispose();
    mDoziMowers.DataArrayDispose();
    mGridItems.DataArrayDispose();
    delete mCutScene;
    delete mChallenge;
    RemoveAllWidgets();
    // Another board may have registered itself meanwhile; its pointer must not be cleared by the
    // old one.
    if (mApp->mBoard == this)
        mApp->mBoard = nullptr;
}

void Board::DisposeBoard()
{
    // Comes before the garden's board pointer is cleared below, so LeaveGarden still runs with the
    // garden attached.
    if (mApp->mGameMode == GAMEMODE_CHALLENGE_ZEN_GARDEN && mApp->mZenGarden)
        mApp->mZenGarden->LeaveGarden(false);
    // The rain is a looping sound and would otherwise play on after the board is gone.
    if (mApp->mFoley)
        mApp->mFoley->StopFoley(FOLEY_RAIN);
    if (mApp->mZenGarden) {
        // The garden belongs to the application and would be left pointing at a board that is
        // gone.
        mApp->mZenGarden->mBoard = nullptr;
        mApp->mZenGarden->mBoardState = false;
    }
    mApp->RezuvZeduDie();
    if (mApp->mEffectSystem)
        mApp->mEffectSystem->EffectSystemFreeAll();
}

// For this and the five methods below, start the pointer at nullptr; false means that the pool has
// no further live item.
bool Board::IteratePlants(Plant*& plant) { return IterateLive(mPlants, plant); }
bool Board::IterateZombies(Zombie*& zombie) { return IterateLive(mZombies, zombie); }
bool Board::IterateProjectiles(Projectile*& p) { return IterateLive(mProjectiles, p); }
bool Board::IterateCoins(Coin*& coin) { return IterateLive(mCoins, coin); }
bool Board::IterateDoziMowers(DoziMower*& mower) { return IterateLive(mDoziMowers, mower); }
bool Board::IterateGridItems(GridItem*& item) { return IterateLive(mGridItems, item); }

bool Board::IterateParticles(ZelParticleSystem*& system)
{
    // These systems sit in the application's shared holder, so the walk covers all live ones.
    // Without an effect system it ends at once, and IterateReanimations works the same way.
    EffectSystem* effects = mApp->mEffectSystem;
    if (effects == nullptr || effects->mParticleHolder == nullptr)
        return false;
    return IterateLive(effects->mParticleHolder->mParticleSystems, system);
}

bool Board::IterateReanimations(Reanimation*& reanim)
{
    EffectSystem* effects = mApp->mEffectSystem;
    if (effects == nullptr || effects->mReanimationHolder == nullptr)
        return false;
    return IterateLive(effects->mReanimationHolder->mReanimations, reanim);
}

int Board::CountPlantByType(SeedType seed)
{
    int count = 0;
    Plant* plant = nullptr;
    // Plants flagged dead but still in the pool are not counted; the same holds for the other
    // counts below.
    while (IteratePlants(plant))
        count += plant->mSeedType == seed;
    return count;
}

int Board::CountCoinByType(CoinType type)
{
    int count = 0;
    Coin* coin = nullptr;
    while (IterateCoins(coin))
        count += coin->mType == type;
    return count;
}

Zombie* Board::GetBossZombie()
{
    // Gives the first live boss in pool order, or null when there is none.
    Zombie* zombie = nullptr;
    while (IterateZombies(zombie)) {
        if (zombie->mZombieType == ZOMBIE_BOSS)
            return zombie;
    }
    return nullptr;
}

static bool MowerUntriggered(const DoziMower* mower)
{
    // Defined by exclusion: a mower in any state other than these two counts as still available.
    return mower->mMowerState != MOWER_STATE_MOWING && mower->mMowerState != MOWER_STATE_SQUISHED;
}

DoziMower* Board::GetBottomDoziMower()
{
    DoziMower* bottom = nullptr;
    DoziMower* mower = nullptr;
    while (IterateDoziMowers(mower)) {
        // The bottom row has the highest number: with mowers in rows 0, 2 and 4, and the last one
        // already mowing, the result is the one in row 2. If none is left the result is null.
        if (MowerUntriggered(mower) && (bottom == nullptr || mower->mRow > bottom->mRow))
            bottom = mower;
    }
    return bottom;
}

int Board::CountUntriggerDoziMowers()
{
    int count = 0;
    DoziMower* mower = nullptr;
    while (IterateDoziMowers(mower))
        count += MowerUntriggered(mower);
    return count;
}

DoziMower* Board::FindDoziMowerInRow(int row)
{
    DoziMower* mower = nullptr;
    while (IterateDoziMowers(mower)) {
        // The state is not tested here, so a mower that is already mowing can be returned, unlike
        // in the two methods above.
        if (mower->mRow == row)
            return mower;
    }
    return nullptr;
}

int Board::GetGraveStoneCount()
{
    int count = 0;
    GridItem* item = nullptr;
    while (IterateGridItems(item))
        count += item->mGridItemType == GRIDITEM_GRAVESTONE;
    return count;
}

bool Board::CanAddGraveStoneAt(int column, int row)
{
    // Column and row index the grid directly, so callers must pass a cell inside it.
    const GridSquareType ground = mGridSquareType[column][row];
    if (ground != GRIDSQUARE_GRASS && ground != GRIDSQUARE_HIGH_GROUND)
        return false;
    GridItem* item = nullptr;
    while (IterateGridItems(item)) {
        // Only these three kinds block the cell. A rake or another item does not, and plants are
        // not looked at here.
        if (item->mGridX == column && item->mGridY == row &&
            (item->mGridItemType == GRIDITEM_GRAVESTONE || item->mGridItemType == GRIDITEM_CRATER ||
             item->mGridItemType == GRIDITEM_LADDER))
            return false;
    }
    return true;
}

GridItem* Board::GetGridItemAt(GridItemType type, int column, int row)
{
    GridItem* item = nullptr;
    while (IterateGridItems(item)) {
        // Type and cell must both match; the Get...At shortcuts below rely on this and likewise
        // return null for an empty cell.
        if (item->mGridItemType == type && item->mGridX == column && item->mGridY == row)
            return item;
    }
    return nullptr;
}

GridItem* Board::GetRake()
{
    GridItem* item = nullptr;
    while (IterateGridItems(item)) {
        // Found by type alone, wherever it lies; with several rakes the first in pool order is
        // returned.
        if (item->mGridItemType == GRIDITEM_RAKE)
            return item;
    }
    return nullptr;
}

GridItem* Board::GetLadderAt(int c, int r) { return GetGridItemAt(GRIDITEM_LADDER, c, r); }
GridItem* Board::GetSquirrelAt(int c, int r) { return GetGridItemAt(GRIDITEM_SQUIRREL, c, r); }
GridItem* Board::GetScaryPotAt(int c, int r) { return GetGridItemAt(GRIDITEM_SCARY_POT, c, r); }
GridItem* Board::GetCraterAt(int c, int r) { return GetGridItemAt(GRIDITEM_CRATER, c, r); }
GridItem* Board::GetGraveStoneAt(int c, int r) { return GetGridItemAt(GRIDITEM_GRAVESTONE, c, r); }

ZombieID Board::ZombieGetID(Zombie* zombie) { return mZombies.DataArrayGetID(zombie); }

Zombie* Board::ZombieGet(ZombieID id) { return mZombies.DataArrayGet(id); }

// Meant for ids whose zombie may already be gone, so test the result before using it.
Zombie* Board::ZombieTryToGet(ZombieID id) { return mZombies.DataArrayTryToGet(id); }

// Starts at (0, 0) whatever the board's own position, so the rectangle is in the board's
// coordinates.
Kova::TRect<int> Board::GetInsetRect() { return Kova::TRect<int>(0, 0, mWidth, mHeight); }

void Board::RemoveParticleByType(ParticleEffect effect)
{
    ZelParticleSystem* system = nullptr;
    while (IterateParticles(system)) {
        // Systems are ended while the walk goes on, and it does not stop at the first match, so
        // every live system of this type is covered.
        if (system->mEffectType == effect)
            system->ParticleSystemDie();
    }
}

void Board::ResetFPSStats()
{
    // The overall and the interval measurement restart from one shared reading, and both counts
    // start at 1, so neither is ahead of the other.
    const int32_t now = static_cast<int32_t>(Win32Emulation::GetTickCount());
    mStartDrawTime = now;
    mIntervalDrawTime = now;
    mDrawCount = 1;
    mIntervalDrawCountStart = 1;
}

void Board::UpdateCursor() {}
void Board::KeyUp(Kova::KeyCode) {}
void Board::ButtonPress(int) {}
void Board::ButtonMouseEnter(int) {}
void Board::ButtonMouseLeave(int) {}

// The flag is global rather than part of a board, so making a new board leaves it as it was; this
// call resets it.
void BoardInitForPlayer() { gShownMoreSunTutorial = false; }
