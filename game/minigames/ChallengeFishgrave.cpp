// Fishgrave: snorkel zombies in a tank make sun while fed; taps drop brains for 5 sun, the first
// packet buys a zombie and the second the trophy. The lessons follow the sun count.
#include <algorithm>

#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/board/NewGridItem.h"
#include "game/dialogs/MessageWidget.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/effects/ZelRandom.h"
#include "game/effects/ZelStringFile.h"
#include "game/minigames/Challenge.h"
#include "game/objects/GridItem.h"
#include "game/objects/PlantDefinitions.h"
#include "game/objects/SeedBank.h"
#include "game/objects/SeedPacket.h"
#include "game/res/Resources.h"
#include "game/zombies/Zombie.h"

namespace {
// Compared with the clicked packet's type in FishgravePacketClicked, so they must match the seed
// types the bank's packets carry.
constexpr int kSeedSnorkel = 58;
constexpr int kSeedTrophy = 59;
// The goal for the meter and the advice text. The sum charged comes from GetCurrentPlantCost, and
// FishgraveUpdate tests 899 and 999 as literals, so a changed price has to be carried there too.
constexpr int kTrophyPrice = 1000;

// Walks the grid items and adds one per brain; FishgraveMouseDown holds the result against
// kMaxBrains.
int CountBrains(Board* board)
{
    int count = 0;
    GridItem* item = nullptr;
    while (board->IterateGridItems(item))
        count += item->mGridItemType == GRIDITEM_BRAIN;
    return count;
}

// Screen x of the tutorial arrow over a packet of the bank.
int ArrowX(Board* board, int packet)
{
    // A packet's mX is relative to the bank, so the two are added before half the packet's width
    // moves the point to its middle.
    return board->mSeedBank->mX + board->mSeedBank->mSeedPackets[packet].mX +
           Kova::SMALL_SEEDPACKET_WIDTH / 2 - Kova::InvertAndScale(13);
}

} // namespace

// Two zombies must be in the tank before updates begin, since FishgraveUpdate calls an empty tank
// a loss.
void Challenge::FishgraveStart()
{
    mBoard->DisplayAdvice(L"[ADVICE_FISHGRAVE_CLICK_TO_FEED]", MESSAGE_STYLE_MODE_ADVICE,
                          ADVICE_FISHGRAVE_CLICK_TO_FEED);
    FishgraveSpawnSnorkel();
    FishgraveSpawnSnorkel();
}

// Adds the zombie in row 0, then overrides its place with a random point of the tank. Returns null
// if the board gives no zombie, so callers that use the result must test it.
Zombie* Challenge::FishgraveSpawnSnorkel()
{
    Zombie* zombie = mBoard->AddZombieInRow(ZOMBIE_SNORKEL, 0, 0);
    if (zombie == nullptr)
        return nullptr;
    zombie->mPosX = RandRangeFloat(50, 650);
    zombie->mPosY = RandRangeFloat(100, 400);
    return zombie;
}

void Challenge::FishgraveMouseDown(int x, int y)
{
    const int bx = Kova::Inverse(x);
    const int by = Kova::Inverse(y);
    // The edges count as inside: a tap exactly on kBrainTankMarginX still drops a brain.
    if (bx < kBrainTankMarginX || bx > Kova::WIDE_BOARD_WIDTH - kBrainTankMarginX ||
        by < kBrainTankTop || by > kBrainTankBottom)
        return;
    // TakeSunMoney pays as it tests, so it comes last; a tap on a full tank costs nothing.
    if (CountBrains(mBoard) >= kMaxBrains || !mBoard->TakeSunMoney(kBrainPrice))
        return;
    FishgraveDropBrain(bx, by);
}

// Expects unscaled board coordinates and a price already paid by FishgraveMouseDown.
void Challenge::FishgraveDropBrain(int x, int y)
{
    mBoard->ClearAdvice(ADVICE_FISHGRAVE_CLICK_TO_FEED);
    if (GridItem* brain = NewGridItem(mBoard, GRIDITEM_BRAIN, 0, 0, 400000)) {
        brain->mGridItemCounter = 0;
        // Moves the item up and left of the tap: a tap at (300, 200) puts it at (285, 185).
        brain->mPosX = float(x - 15);
        brain->mPosY = float(y - 15);
    }
    mApp->PlaySample(Kova::SOUND_TAP);
}

// Checks the price first but pays at the end, so a purchase refused on the way leaves the sun
// untouched.
void Challenge::FishgravePacketClicked(SeedPacket* packet)
{
    const SeedType seed = SeedType(packet->mPacketType);
    const int price = mBoard->GetCurrentPlantCost(seed, SEED_NONE);
    if (!mBoard->CanTakeSunMoney(price))
        return;
    if (seed == kSeedSnorkel) {
        // With exactly 100 zombies a purchase still goes through; with 101 it is refused.
        if (mBoard->CountZombiesOnScreen() > 100)
            return;
        // The purchase completes the first lesson. Left in hint 1, the state would be rewound by
        // FishgraveUpdate once the spending brought the sun to 99 or less.
        if (mBoard->mTutorialState == TUTORIAL_STEP_AQUARIUM_HINT_1) {
            mBoard->ClearAdvice(ADVICE_FISHGRAVE_BUY_SNORKEL);
            mBoard->TutorialArrowRemove();
            mBoard->mTutorialState = TUTORIAL_STEP_AQUARIUM_HINT_2;
        }
        if (Zombie* zombie = FishgraveSpawnSnorkel()) {
            mApp->PlayFoley(FOLEY_SPLASH);
            mApp->AddZelParticle(zombie->mPosX + 60, zombie->mPosY + 20, 400000,
                                 PARTICLE_PLANTING_POOL);
        }
    } else if (seed == kSeedTrophy) {
        SpawnLevelAward(2, 0);
        mBoard->ClearAdvice(ADVICE_NONE);
    }
    mBoard->TakeSunMoney(price);
}

// Tests for the loss first, then brings meter and lessons in line with the sun, and last lets the
// brains sink.
void Challenge::FishgraveUpdate()
{
    Board* b = mBoard;
    Zombie* zombie = nullptr;
    // Starting from null, the iterator returns false at once when no zombie is left. A dropped
    // award rules the loss out.
    if (!b->IterateZombies(zombie) && !b->HasLevelAwardDropped()) {
        b->ZombiesWon(nullptr);
        return;
    }
    if (b->mAdvice->mDuration <= 0 && !b->mAdviceShown[ADVICE_FISHGRAVE_COLLECT_SUN])
        b->DisplayAdvice(
            ZelReplaceNumberString(ZelStringTranslate(L"[ADVICE_FISHGRAVE_COLLECT_SUN]"),
                                   L"{SCORE}", kTrophyPrice),
            MESSAGE_STYLE_MODE_ADVICE, ADVICE_FISHGRAVE_COLLECT_SUN);

    // Clamped so that the meter stops at its end: 500 sun gives a width of 75, and both 1000 and
    // 1500 give 150.
    const int sun = std::clamp(b->mSunMoney, 0, kTrophyPrice);
    b->mProgressMeterWidth = ZelAnimateCurve(0, kTrophyPrice, sun, 0, 150, CURVE_LINEAR);
    if (sun > 899)
        b->DisplayAdvice(L"[ADVICE_ALMOST_THERE]", MESSAGE_STYLE_MODE_ADVICE, ADVICE_ALMOST_THERE);

    // The lesson starts at 110 but is withdrawn at 99, so sun wavering between 100 and 109 does
    // not make the arrow flicker.
    if (sun >= 110 && b->mTutorialState == TUTORIAL_STEP_NONE) {
        // Set directly: the board's own entry action for the state is not wanted here.
        b->mTutorialState = TUTORIAL_STEP_AQUARIUM_HINT_1;
        b->TutorialArrowShow(ArrowX(b, 0), 0);
        b->DisplayAdvice(L"[ADVICE_FISHGRAVE_BUY_SNORKEL]", MESSAGE_STYLE_MODE_ADVICE,
                         ADVICE_FISHGRAVE_BUY_SNORKEL);
    } else if (sun <= 99 && b->mTutorialState == TUTORIAL_STEP_AQUARIUM_HINT_1) {
        b->TutorialArrowRemove();
        b->ClearAdvice(ADVICE_FISHGRAVE_BUY_SNORKEL);
        b->mTutorialState = TUTORIAL_STEP_NONE;
    }

    // Hint 2 is reached by buying a snorkel during hint 1, so the trophy lesson waits for that
    // purchase. Falling to 999 steps back to hint 2, and the arrow returns at 1000.
    if (sun > 999 && b->mTutorialState == TUTORIAL_STEP_AQUARIUM_HINT_2) {
        b->mTutorialState = TUTORIAL_STEP_AQUARIUM_HINT_3;
        b->TutorialArrowShow(ArrowX(b, 1), b->mSeedBank->mY + b->mSeedBank->mSeedPackets[1].mY);
        b->DisplayAdvice(L"[ADVICE_FISHGRAVE_CLICK_TROPHY]", MESSAGE_STYLE_MODE_ADVICE,
                         ADVICE_FISHGRAVE_CLICK_TROPHY);
    } else if (sun <= 999 && b->mTutorialState == TUTORIAL_STEP_AQUARIUM_HINT_3) {
        b->TutorialArrowRemove();
        b->ClearAdvice(ADVICE_FISHGRAVE_CLICK_TROPHY);
        b->mTutorialState = TUTORIAL_STEP_AQUARIUM_HINT_2;
    }

    GridItem* item = nullptr;
    while (b->IterateGridItems(item)) {
        if (item->mGridItemType != GRIDITEM_BRAIN)
            continue;
        ++item->mGridItemCounter;
        // Sinks slowly: a brain dropped at height 185 needs about 2100 updates to reach 500, where
        // it is removed.
        item->mPosY += 0.15f;
        if (item->mPosY >= 500)
            item->GridItemDie();
    }
}
