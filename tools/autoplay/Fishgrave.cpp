// Fishgrave: brains dropped for the hungry snorkel zombies, the bank's packets bought.
#include <algorithm>
#include <cstdio>

#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/minigames/Challenge.h"
#include "game/objects/CursorObject.h"
#include "game/objects/GridItem.h"
#include "game/objects/SeedBank.h"
#include "game/zombies/Zombie.h"
#include "tools/autoplay/Autoplayer.h"

namespace Autoplay {

// Queues at most one brain a call, and returns true only when its tap is queued. DecidePlaying
// asks here after the coins and before the plan's plantings, so feeding goes ahead of buying.
bool Autoplayer::FeedZombies()
{
    Board* board = gTurvApp->mBoard;
    // A brain costs sun, so nothing is tapped until the board can pay for it, nor while the cursor
    // holds something.
    if (!mPlan.feed || gTurvApp->mGameMode != GAMEMODE_CHALLENGE_FISHGRAVE ||
        board->HasLevelAwardDropped() || board->mCursorObject->mCursorType != CURSOR_TYPE_NORMAL ||
        !board->CanTakeSunMoney(Challenge::kBrainPrice))
        return false;
    int brains = 0;
    GridItem* item = nullptr;
    while (board->IterateGridItems(item))
        brains += item->mGridItemType == GRIDITEM_BRAIN;
    int hungry = 0;
    Zombie* hungriest = nullptr;
    Zombie* zombie = nullptr;
    while (board->IterateZombies(zombie)) {
        if (zombie->mDead || zombie->IsDeadOrDying() ||
            zombie->mBodyHealth >= Zombie::kFishgraveHungryHealth)
            continue;
        ++hungry;
        // The lowest body health wins; on a tie the zombie met first stays.
        if (hungriest == nullptr || zombie->mBodyHealth < hungriest->mBodyHealth)
            hungriest = zombie;
    }
    // One brain for each hungry zombie, up to the cap: with three hungry and two brains lying
    // another may drop, with two and two none does.
    if (brains >= Challenge::kMaxBrains || hungry <= brains)
        return false;
    // At its mouth, where a zombie bites a brain.
    const int bx =
        std::clamp(int(hungriest->mPosX) + Zombie::kFishgraveMouthX, Challenge::kBrainTankMarginX,
                   Kova::WIDE_BOARD_WIDTH - Challenge::kBrainTankMarginX);
    const int by = std::clamp(int(hungriest->mPosY) + Zombie::kFishgraveMouthY,
                              Challenge::kBrainTankTop, Challenge::kBrainTankBottom);
    // The clamped spot is in board units; the hit test and BoardToScreen take it scaled.
    const int x = Kova::Scale(bx), y = Kova::Scale(by);
    if (board->CoinHitTest(x, y) != nullptr)
        return false; // a sun over the spot is taken first
    std::fprintf(stderr, "autoplay: frame %d: a brain for %d hungry (sun %d)\n", mFrame, hungry,
                 board->mSunMoney);
    const Kova::TPoint<int> at = BoardToScreen(x, y);
    Tap(at.mX, at.mY);
    Wait(2);
    return true;
}

// Here p.row is the packet's index in the bank, not a dozi row. A false return makes
// TapNextPlanting stop its pass, so the statements after this one wait until the packet is bought.
bool Autoplayer::BuyPacket(Planting& p)
{
    Board* board = gTurvApp->mBoard;
    SeedBank* bank = board->mSeedBank;
    if (gTurvApp->mGameMode != GAMEMODE_CHALLENGE_FISHGRAVE || p.row >= bank->mNumPackets) {
        Fail("buy plays Fishgrave's packets only");
        return false;
    }
    SeedPacket& packet = bank->mSeedPackets[p.row];
    const int price = board->GetCurrentPlantCost(SeedType(packet.mPacketType), SEED_NONE);
    // Too little sun leaves p.done unset, and the same packet is tried again on a later pass.
    if (board->HasLevelAwardDropped() || !board->CanTakeSunMoney(price) || !PacketTakeable(p.row))
        return false;
    std::fprintf(stderr, "autoplay: frame %d: packet %d bought (sun %d)\n", mFrame, p.row,
                 board->mSunMoney);
    const Kova::TPoint<int> at =
        BoardToScreen(std::max(1, bank->mX + bank->mWidth / 2), PacketTapY(packet));
    Tap(at.mX, at.mY);
    Wait(2);
    // Set as soon as the tap is queued, so one statement taps its packet once.
    p.done = true;
    return true;
}

} // namespace Autoplay
