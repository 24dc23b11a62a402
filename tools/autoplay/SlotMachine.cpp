// The slot machine: its handle pulled while a row wants a shooter, each prize the reels pay out
// planted where it does most good.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <numeric>
#include <span>

#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/minigames/Challenge.h"
#include "game/objects/Plant.h"
#include "tools/autoplay/Autoplayer.h"

namespace Autoplay {

// The slot machine: how much zombie health a shooter and a wall-nut are reckoned to answer.
constexpr int kSlotShooterAnswers = 300;
constexpr int kSlotWallAnswers = 1000;
// What a row's first shooter is worth over the zombies' health: a row that zombies have not
// come to yet holds none when they do.
constexpr int kSlotFirstShooter = 900;
// The sun short of the goal from which the pulls are kept for the rows that have no shooter.
constexpr int kSlotNearGoalSun = Challenge::kSlotSunGoal - 200;
// The columns each prize is planted in, the first free one that stands clear of the row's
// nearest zombie: shooters from the house out, the longer to shoot at what comes; sunflowers
// before them, where the sun they make matters less than the bites they take for the shooters;
// wall-nuts at the right.
constexpr int kSlotSunflowerColumns[] = {6, 5, 4, 3, 2, 1, 0};
constexpr int kSlotShooterColumns[] = {0, 1, 2, 3, 4, 5, 6};
constexpr int kSlotWallColumns[] = {7, 6, 5, 8};

bool Autoplayer::PullHandle(Planting& p)
{
    p.done = TapHandle();
    return p.done;
}

bool Autoplayer::TapHandle()
{
    Board* board = gTurvApp->mBoard;
    Challenge* rules = board->mChallenge;
    if (rules == nullptr || rules->mChallengeState != STATECHALLENGE_NORMAL ||
        board->mSunMoney < Challenge::kSlotPullPrice || board->mLevelAwardSpawned)
        return false;
    // On the knob, as a player takes the handle.
    const Kova::TRect<int> knob = rules->SlotMachineGetKnobRect();
    const Kova::TPoint<int> at =
        BoardToScreen(knob.mX + knob.mWidth / 2, knob.mY + knob.mHeight / 2);
    std::fprintf(stderr, "autoplay: frame %d: the handle pulled (sun %d)\n", mFrame,
                 board->mSunMoney);
    Tap(at.mX, at.mY);
    Wait(2);
    return true;
}

namespace {

// What each row of the dozi holds for the slot machine's prizes: the health of the zombies
// walking in it, those on the street too, the nearest one's x on the dozi (board units), and
// the living plants by kind.
struct SlotRows {
    int threat[kMaxGridSizeY] = {};
    float front[kMaxGridSizeY] = {};
    int shooters[kMaxGridSizeY] = {};
    int walls[kMaxGridSizeY] = {};
    int sunflowers[kMaxGridSizeY] = {};
};

SlotRows ReadSlotRows(Board* board)
{
    SlotRows rows;
    std::fill(std::begin(rows.front), std::end(rows.front), float(kGuardReachX));
    Zombie* zombie = nullptr;
    while (board->IterateZombies(zombie)) {
        const int r = zombie->mRow;
        if (zombie->mDead || zombie->IsDeadOrDying() || r < 0 || r >= kMaxGridSizeY)
            continue;
        // A zombie near the house counts up to twice its health: it is the sooner answered.
        const int health = HealthLeft(zombie);
        if (health <= 0)
            continue; // falling apart: neither a threat nor in the way
        rows.threat[r] +=
            health +
            int(float(health) * (1.0f - std::clamp(zombie->mPosX, 0.0f, float(kGuardReachX)) /
                                            float(kGuardReachX)));
        rows.front[r] = std::min(rows.front[r], zombie->mPosX);
    }
    Plant* plant = nullptr;
    while (board->IteratePlants(plant)) {
        const int r = plant->mRow;
        if (plant->mDead || r < 0 || r >= kMaxGridSizeY)
            continue;
        if (plant->mSeedType == SEED_SUNFLOWER)
            ++rows.sunflowers[r];
        else if (plant->mSeedType == SEED_WALL_NUT)
            ++rows.walls[r];
        else
            ++rows.shooters[r];
    }
    return rows;
}

// How much a row wants one more shooter: its zombies' health less what its shooters answer, and
// its first shooter is wanted before zombies come to it.
int SlotShooterNeed(const SlotRows& rows, int r)
{
    return rows.threat[r] - kSlotShooterAnswers * rows.shooters[r] +
           (rows.shooters[r] == 0 ? kSlotFirstShooter : 0);
}

} // namespace

bool Autoplayer::SlotMachineTurn()
{
    Board* board = gTurvApp->mBoard;
    if (mHeldRule || board->mCursorObject->mCursorType != CURSOR_TYPE_NORMAL)
        return false;
    // Each pull's sun puts the goal off: the handle is pulled only while some row wants a shooter,
    // and near the goal only while a row under attack has none.
    const SlotRows rows = ReadSlotRows(board);
    const bool nearGoal = board->mSunMoney >= kSlotNearGoalSun;
    bool wanted = false;
    for (int r = 0; r < kMaxGridSizeY; ++r)
        wanted = wanted || (board->mPlantRow[r] != PLANTROW_DIRT &&
                            (nearGoal ? rows.threat[r] > 0 && rows.shooters[r] == 0
                                      : SlotShooterNeed(rows, r) > 0));
    return wanted && TapHandle();
}

// Sunflowers in the rows with fewest; shooters in the row whose zombies are least answered,
// every row given one before any gets a second; wall-nuts before the row with most zombie
// health unanswered by wall-nuts, once it has a shooter. A cell counts only while the row's
// nearest zombie has not reached it: a plant put down under a zombie's mouth is lost.
bool Autoplayer::SlotCell(SeedType seed, int& column, int& row, int& x, int& y)
{
    Board* board = gTurvApp->mBoard;
    const SlotRows rows = ReadSlotRows(board);
    std::span<const int> columns = kSlotShooterColumns;
    int need[kMaxGridSizeY] = {};
    for (int r = 0; r < kMaxGridSizeY; ++r) {
        if (seed == SEED_SUNFLOWER)
            need[r] = -rows.sunflowers[r];
        else if (seed == SEED_WALL_NUT)
            need[r] = rows.threat[r] - kSlotWallAnswers * rows.walls[r] +
                      (rows.shooters[r] > 0 ? kSlotShooterAnswers : 0);
        else
            need[r] = SlotShooterNeed(rows, r);
    }
    if (seed == SEED_SUNFLOWER)
        columns = kSlotSunflowerColumns;
    else if (seed == SEED_WALL_NUT)
        columns = kSlotWallColumns;
    int order[kMaxGridSizeY];
    std::iota(std::begin(order), std::end(order), 0);
    std::stable_sort(std::begin(order), std::end(order),
                     [&](int a, int b) { return need[a] > need[b]; });
    for (const int r : order) {
        for (const int c : columns) {
            const int cellX = board->GridToPixelX(c, r);
            const int reach = seed == SEED_WALL_NUT ? cellX : cellX + Board::kColumnWidth;
            if (float(reach) >= rows.front[r] || board->CanPlantAt(c, r, seed) != PLANTING_OK ||
                CellPoint(seed, c, r, x, y) != 0)
                continue;
            column = c, row = r;
            return true;
        }
    }
    return false;
}

} // namespace Autoplay
