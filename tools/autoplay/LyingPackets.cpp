// Seed packets lying on the dozi (a vase's, the raining seeds', the slot machine's prizes): taken
// up by the plan's packet and catch statements and their seed planted where the rule says.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/objects/Coin.h"
#include "game/objects/CursorObject.h"
#include "game/objects/Plant.h"
#include "tools/autoplay/Autoplayer.h"

namespace Autoplay {

// How much zombie health one plant of a spread packet is reckoned to answer: more than a plain
// zombie's, so a row with an armoured zombie draws several plants.
constexpr int kSpreadPlantAnswers = 400;

bool Autoplayer::TapSeedPacket()
{
    if (PutHeldPacket())
        return true;
    if (mHeldRule)
        return false;
    for (const PacketRule& rule : mPlan.packetRules)
        if (TakeLyingPacket(rule, nullptr))
            return true;
    return false;
}

bool Autoplayer::PacketCell(const PacketRule& rule, SeedType seed, int ownRow, int& column,
                            int& row, int& x, int& y)
{
    Board* board = gTurvApp->mBoard;
    if (rule.slot)
        return SlotCell(seed, column, row, x, y);
    auto takes = [&](int c, int r) {
        return board->CanPlantAt(c, r, seed) == PLANTING_OK && CellPoint(seed, c, r, x, y) == 0;
    };
    if (rule.spread) {
        column = rule.column;
        return SpreadCell(rule, seed, ownRow, row, x, y);
    }
    if (!rule.nearest) {
        // The column's rows from the first outwards, alternately below and above.
        const int first = rule.row >= 0 ? rule.row : ownRow;
        for (int d = 0; d < 2 * kMaxGridSizeY; ++d) {
            row = first + (d % 2 == 0 ? d / 2 : -(d / 2 + 1));
            column = rule.column;
            if (row >= 0 && row < kMaxGridSizeY && takes(column, row))
                return true;
        }
        return false;
    }
    int best = -1;
    for (int r = 0; r < kMaxGridSizeY; ++r)
        for (int c = 0; c < kMaxGridSizeX; ++c) {
            const int d = std::abs(c - rule.column) + std::abs(r - rule.row);
            if ((best < 0 || d < best) && board->CanPlantAt(c, r, seed) == PLANTING_OK)
                column = c, row = r, best = d;
        }
    return best >= 0 && CellPoint(seed, column, row, x, y) == 0;
}

// A spread packet's row: of the rows whose cell in the rule's column takes the seed, the one
// most in need, where the health of the zombies walking in it is least answered by the living
// plants in that column and right of it, so that the plants go where the zombies come (an
// armoured one draws several) and every row gets its defence before any row gets a second,
// whatever order the packets come in; ties go to the row nearest the packet's own.
bool Autoplayer::SpreadCell(const PacketRule& rule, SeedType seed, int ownRow, int& row, int& x,
                            int& y)
{
    Board* board = gTurvApp->mBoard;
    int need[kMaxGridSizeY] = {};
    Plant* plant = nullptr;
    while (board->IteratePlants(plant))
        if (!plant->mDead && plant->mPlantCol >= rule.column && plant->mRow >= 0 &&
            plant->mRow < kMaxGridSizeY)
            need[plant->mRow] -= kSpreadPlantAnswers;
    Zombie* zombie = nullptr;
    while (board->IterateZombies(zombie))
        if (!zombie->mDead && zombie->mRow >= 0 && zombie->mRow < kMaxGridSizeY)
            need[zombie->mRow] += HealthLeft(zombie);
    int best = -1;
    for (int r = 0; r < kMaxGridSizeY; ++r) {
        int px = 0, py = 0;
        if (board->CanPlantAt(rule.column, r, seed) != PLANTING_OK ||
            CellPoint(seed, rule.column, r, px, py) != 0)
            continue;
        if (best < 0 || need[r] > need[best] ||
            (need[r] == need[best] && std::abs(r - ownRow) < std::abs(best - ownRow)))
            best = r, x = px, y = py;
    }
    row = best;
    return best >= 0;
}

bool Autoplayer::TakeLyingPacket(const PacketRule& rule, Planting* forCatch)
{
    Board* board = gTurvApp->mBoard;
    if (mHeldRule || board->mCursorObject->mCursorType != CURSOR_TYPE_NORMAL)
        return false;
    Coin* coin = nullptr;
    while (board->IterateCoins(coin)) {
        int x = 0, y = 0;
        if (coin->mType != COIN_USABLE_SEED_PACKET || !CoinTapPoint(coin, &x, &y))
            continue;
        const auto seed = SeedType(coin->mSeedType);
        // A prize flying in from the bank lies over no row yet: the nearest one stands in.
        const int own = std::clamp(board->PixelToGridY(int(coin->mPosX), int(coin->mGroundY)), 0,
                                   kMaxGridSizeY - 1);
        int column = 0, row = 0, cx = 0, cy = 0;
        if ((rule.seed != SEED_NONE && rule.seed != seed) ||
            !PacketCell(rule, seed, own, column, row, cx, cy))
            continue;
        mHeldRule = rule;
        if (mHeldRule->row < 0)
            mHeldRule->row = own;
        mHeldFor = forCatch;
        mHeldPut = false;
        mHeldTries = 0;
        std::fprintf(stderr, "autoplay: frame %d: a lying %s taken up\n", mFrame, SeedName(seed));
        const Kova::TPoint<int> at = BoardToScreen(x, y);
        Tap(at.mX, at.mY);
        Wait(2);
        return true;
    }
    return false;
}

bool Autoplayer::PutHeldPacket()
{
    Board* board = gTurvApp->mBoard;
    CursorObject* cursor = board->mCursorObject;
    if (!mHeldRule)
        return false;
    if (cursor->mCursorType != CURSOR_TYPE_PLANT_FROM_USABLE_COIN) {
        if (mHeldPut || mHeldTries++ >= kMaxPlantTries) {
            // Planted; or the tap took no packet up, and the packet is looked for again.
            if (mHeldPut && mHeldFor != nullptr)
                mHeldFor->done = true;
            mHeldRule.reset();
            mHeldFor = nullptr;
        }
        return false;
    }
    if (!mHeldPut)
        mHeldTries = 0;
    else if (mHeldTries++ >= kMaxPlantTries) {
        Fail("the lying packet's seed cannot be planted");
        return false;
    }
    const auto seed = SeedType(cursor->mType);
    int column = 0, row = 0, x = 0, y = 0;
    if (!PacketCell(*mHeldRule, seed, mHeldRule->row, column, row, x, y))
        return false;
    const Kova::TPoint<int> at = BoardToScreen(x, y);
    std::fprintf(stderr, "autoplay: frame %d: the lying packet's %s to %d,%d\n", mFrame,
                 SeedName(seed), column, row);
    Tap(at.mX, at.mY);
    Wait(2);
    mHeldPut = true;
    return true;
}

// A catch: a seed packet that lies on the dozi tapped up, then its seed put into the cell, or
// where it refuses the seed, into the nearest cell that takes it.
bool Autoplayer::CatchPacket(Planting& p)
{
    if (mHeldRule)
        return false; // the held packet's seed goes first
    return TakeLyingPacket({SEED_NONE, p.column, p.row, true}, &p);
}

} // namespace Autoplay
