// The battle as every mode plays it: the checks at its start, the suns and coins tapped, the
// award taken, the plan's plantings in their order (each mode's own moves in its own file), the
// game's fast motion steered, a lost board described.
#include <algorithm>
#include <cstdio>
#include <utility>

#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/minigames/Challenge.h"
#include "game/objects/Coin.h"
#include "game/objects/CursorObject.h"
#include "game/objects/DoziMower.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantDefinitions.h"
#include "game/objects/SeedBank.h"
#include "tools/autoplay/Autoplayer.h"

namespace Autoplay {

// After the last planting before a plan's screenshot, and between the award's tap and the won
// shot.
constexpr int kShotDelayFrames = 60;
constexpr int kWonShotFrames = 100;
// The board's developer key that switches fast motion on and off.
constexpr const char* kFastMotionKey = "6";

void Autoplayer::DecidePlaying(int frame)
{
    Board* board = gTurvApp->mBoard;
    // Survival's next stage brings a new seed chooser, whose start is tapped again.
    mStartTapped = false;
    if (!mPlaying) {
        mPlaying = true;
        if (mPlan.mode >= 0 && gTurvApp->mGameMode != mPlan.mode) {
            Fail("the board plays game mode " + std::to_string(int(gTurvApp->mGameMode)) +
                 ", the plan mode " + std::to_string(mPlan.mode));
            return;
        }
        if (mPlan.mode < 0 && board->mLevel != mPlan.level) {
            Fail("the board plays level " + std::to_string(board->mLevel) + ", the plan level " +
                 std::to_string(mPlan.level));
            return;
        }
        if (mPlan.packets > 0 && board->mSeedBank->mNumPackets != mPlan.packets) {
            Fail("the seed bank holds " + std::to_string(board->mSeedBank->mNumPackets) +
                 " packets, not " + std::to_string(mPlan.packets));
            return;
        }
        Shot("start.png");
        if (mPlan.stopAtStart)
            Finish();
        return;
    }
    if (board->mPaused || gTurvApp->GetDialogCount() > 0) {
        Fail("the battle is paused or a dialog is open");
        return;
    }
    // A plant still held (a refused release) goes back to its packet.
    if (board->mCursorObject->mCursorType == CURSOR_TYPE_PLANT_FROM_BANK) {
        const int slot = board->mCursorObject->mSeedBankIndex;
        SeedBank* bank = board->mSeedBank;
        if (slot >= 0 && slot < bank->mNumPackets) {
            const Kova::TPoint<int> at = BoardToScreen(std::max(1, bank->mX + bank->mWidth / 2),
                                                       bank->mSeedPackets[slot].CenterY());
            Tap(at.mX, at.mY);
            return;
        }
    }
    NoteRowReach();
    if (SteerFastMotion())
        return;
    // An endless puzzle's award stage goes on to the next stage once its award is taken.
    if (mPlan.stopStage > 0 && StagePlayed() >= mPlan.stopStage) {
        Wait(kMenuSettleFrames);
        Shot("stage.png");
        Finish();
        return;
    }
    if (mAwardTapped >= 0) {
        WonShot(frame);
        return;
    }
    if (mPlan.stopWave > 0 && board->mCurrentWave >= mPlan.stopWave) {
        Shot("wave.png");
        Finish();
        return;
    }
    // An endless puzzle's award stage drops its award without the level's award flag.
    if (board->mLevelAwardSpawned || mAwardSeen >= 0 || AwardLies()) {
        DecideAward(frame);
        if (!mSteps.empty())
            return;
    }
    if (TapCoins() || TapSeedPacket() || FeedZombies())
        return;
    if (mShotDueFrame >= 0) {
        if (frame < mShotDueFrame)
            return;
        Shot(mPlan.plantings[mShotIndex].shot + ".png");
        mPlan.plantings[mShotIndex].done = true;
        mShotDueFrame = -1;
        return;
    }
    if (!TapNextPlanting() && mPlan.stopDone && mSteps.empty() &&
        std::all_of(mPlan.plantings.begin(), mPlan.plantings.end(),
                    [](const Planting& p) { return p.done || p.kind == Planting::Keep; }))
        Finish();
}

// The award: its screenshot on the dozi once it has landed, then its tap, then the won shot.
void Autoplayer::DecideAward(int frame)
{
    Board* board = gTurvApp->mBoard;
    Coin* coin = nullptr;
    Coin* award = nullptr;
    while (board->IterateCoins(coin))
        if (Coin::IsLevelAward(coin->mType) && !coin->mDead && !coin->mCollected)
            award = coin;
    if (award == nullptr && board->mLevelAwardSpawned && mAwardTapped < 0 &&
        gTurvApp->mGameMode == GAMEMODE_CHALLENGE_FISHGRAVE) {
        // Fishgrave's trophy is taken as it drops: no tap.
        Shot("award.png");
        mAwardTapped = frame;
        return;
    }
    if (award == nullptr)
        return;
    if (mAwardSeen < 0)
        mAwardSeen = frame;
    if (!award->mLanded)
        return;
    const int x = Kova::Scale(int(award->mPosX + award->mWidth / 2.0f));
    const int y = Kova::Scale(int(award->mPosY + award->mHeight / 2.0f));
    const Kova::TPoint<int> at = BoardToScreen(x, y);
    Shot("award.png");
    Tap(at.mX, at.mY);
    mAwardTapped = frame + 1;
}

bool Autoplayer::WonShot(int frame)
{
    if (mWonShot || frame - mAwardTapped < kWonShotFrames)
        return false;
    mWonShot = true;
    Shot("won.png");
    return true;
}

// The first sun or coin not yet taken, where the game's own hit test finds it on the screen.
bool Autoplayer::TapCoins()
{
    return TapCoinWhere([](const Coin& coin) {
        return !Coin::IsLevelAward(coin.mType) &&
               (Coin::IsSun(coin.mType) || Coin::IsMoney(coin.mType));
    });
}

bool Autoplayer::CoinTapPoint(Coin* coin, int* x, int* y)
{
    Board* board = gTurvApp->mBoard;
    if (coin->mDead || coin->mCollected)
        return false;
    *x = Kova::Scale(int(coin->mPosX + coin->mWidth / 2.0f));
    *y = Kova::Scale(int(coin->mPosY + coin->mHeight / 2.0f));
    // The shovel's button comes before the coins in the board's hit test: a sun over it is
    // left to fly on, or the tap would take up the shovel.
    if (board->mShowShovel && board->CanInteractWithBoardButtons() &&
        board->GetShovelButtonRect().Contains(*x, *y))
        return false;
    return *x >= 0 && *y >= 0 && *x < board->mWidth && *y < board->mHeight &&
           board->CoinHitTest(*x, *y) == coin;
}

bool Autoplayer::TapCoinWhere(bool (*wanted)(const Coin&))
{
    Board* board = gTurvApp->mBoard;
    Coin* coin = nullptr;
    while (board->IterateCoins(coin)) {
        int x = 0, y = 0;
        if (!wanted(*coin) || !CoinTapPoint(coin, &x, &y))
            continue;
        const Kova::TPoint<int> at = BoardToScreen(x, y);
        Tap(at.mX, at.mY);
        return true;
    }
    return false;
}

void Autoplayer::DescribeBoard()
{
    Board* board = gTurvApp->mBoard;
    std::fprintf(stderr, "autoplay: frame %d, wave %d of %d, sun %d\n", mFrame, board->mCurrentWave,
                 board->mNumWaves, board->mSunMoney);
    Plant* plant = nullptr;
    while (board->IteratePlants(plant))
        if (!plant->mDead)
            std::fprintf(stderr, "  plant %s at %d,%d health %d%s\n",
                         gPlantDefs[plant->mSeedType].mPlantName, plant->mPlantCol, plant->mRow,
                         plant->mPlantHealth, plant->mIsAsleep ? " asleep" : "");
    Zombie* zombie = nullptr;
    while (board->IterateZombies(zombie))
        if (!zombie->mDead)
            std::fprintf(stderr, "  zombie type %d in row %d at x %.0f health %d\n",
                         int(zombie->mZombieType), zombie->mRow, double(zombie->mPosX),
                         zombie->mBodyHealth);
}

bool Autoplayer::PlantPresent(const Planting& p)
{
    Board* board = gTurvApp->mBoard;
    Plant* plant = nullptr;
    while (board->IteratePlants(plant))
        if (!plant->mDead && plant->mSeedType == p.seed && plant->mPlantCol == p.column &&
            plant->mRow == p.row)
            return true;
    return false;
}

int Autoplayer::CellPoint(SeedType seed, int column, int row, int& bestX, int& bestY)
{
    Board* board = gTurvApp->mBoard;
    SeedBank* bank = board->mSeedBank;
    long sumX = 0, sumY = 0, count = 0;
    std::vector<std::pair<int, int>> inside;
    for (int y = 1; y < board->mHeight; y += 2) {
        for (int x = 1; x < board->mWidth; x += 2) {
            const int lx = Kova::Inverse(x);
            const int ly = Kova::Inverse(y);
            if (board->PlantingPixelToGridX(lx, ly, seed) != column ||
                board->PlantingPixelToGridY(lx, ly, seed) != row)
                continue;
            inside.emplace_back(x, y);
            sumX += x, sumY += y, ++count;
        }
    }
    if (count == 0)
        return 2;
    const int cx = int(sumX / count), cy = int(sumY / count);
    long best = -1;
    for (auto [x, y] : inside) {
        HitResult packet;
        if (board->CoinHitTest(x, y) != nullptr || bank->MouseHitTest(x, y, &packet))
            continue;
        const long d = long(x - cx) * (x - cx) + long(y - cy) * (y - cy);
        if (best < 0 || d < best)
            best = d, bestX = x, bestY = y;
    }
    return best >= 0 ? 0 : 1;
}

// The first planting of the plan whose plant is missing: its packet, then its cell, once the
// packet may be taken.
Autoplayer::Try Autoplayer::TryPlant(SeedType seed, int column, int row)
{
    Board* board = gTurvApp->mBoard;
    SeedBank* bank = board->mSeedBank;
    const bool belt = board->HasConveyorBeltSeedBank();
    int slot = -1;
    for (int s = 0; s < bank->mNumPackets && slot < 0; ++s)
        if (bank->mSeedPackets[s].mPacketType == seed && (!belt || PacketTakeable(s)))
            slot = s;
    if (slot < 0 && belt)
        return Try::Skip; // not on the belt yet, or still below the screen
    if (slot < 0) {
        Fail(std::string("the seed bank has no ") + SeedName(seed));
        return Try::Wait;
    }
    SeedPacket& packet = bank->mSeedPackets[slot];
    if (!packet.mActive)
        return Try::Skip; // recharging: a later planting with another packet may go first
    if (!packet.CanPickUp())
        return Try::Wait; // waits for its sun
    int x = 0, y = 0;
    const int found = CellPoint(seed, column, row, x, y);
    if (found == 2) {
        Fail("no point of the screen plants in cell " + std::to_string(column) + "," +
             std::to_string(row));
        return Try::Wait;
    }
    if (found == 1)
        return Try::Skip; // a coin lies over the cell: the next planting goes first
    const Kova::TPoint<int> from =
        BoardToScreen(std::max(1, bank->mX + bank->mWidth / 2), PacketTapY(packet));
    const Kova::TPoint<int> to = BoardToScreen(x, y);
    std::fprintf(stderr, "autoplay: frame %d: %s at %d,%d (sun %d)\n", mFrame, SeedName(seed),
                 column, row, board->mSunMoney);
    Tap(from.mX, from.mY);
    Tap(to.mX, to.mY);
    Wait(2);
    return Try::Planted;
}

// Whether a touch on the packet in slot takes it, by the bank's own hit test: a belt's packet
// still below the screen is not there to be touched.
bool Autoplayer::PacketTakeable(int slot)
{
    SeedBank* bank = gTurvApp->mBoard->mSeedBank;
    SeedPacket& packet = bank->mSeedPackets[slot];
    HitResult hit;
    return bank->MouseHitTest(std::max(1, bank->mX + bank->mWidth / 2), PacketTapY(packet), &hit) &&
           hit.mObject == &packet;
}

// A packet's middle, or where it lies at the screen's foot, the lowest row of the screen.
int Autoplayer::PacketTapY(const SeedPacket& packet)
{
    return std::min(packet.CenterY(), gTurvApp->mBoard->mSeedBank->mHeight - 1);
}

// A guard's row: a zombie has come onto the dozi and no plant of the guard's seed stands in it.
bool Autoplayer::GuardWanted(const Guard& g, int row)
{
    Board* board = gTurvApp->mBoard;
    bool threat = false;
    Zombie* zombie = nullptr;
    while (board->IterateZombies(zombie))
        if (!zombie->mDead && zombie->mRow == row && zombie->mPosX < float(kGuardReachX) &&
            zombie->mPosX > float(board->GridToPixelX(g.column, row)))
            threat = true;
    if (!threat)
        return false;
    DoziMower* mower = nullptr;
    while (g.mowerless && board->IterateDoziMowers(mower))
        if (!mower->mDead && mower->mRow == row && mower->mMowerState == MOWER_STATE_READY)
            return false;
    Plant* plant = nullptr;
    while (board->IteratePlants(plant))
        if (!plant->mDead && plant->mSeedType == g.seed && plant->mRow == row)
            return false;
    return board->CanPlantAt(g.column, row, g.seed) == PLANTING_OK;
}

// The guards first, then the first planting of the plan whose plant is missing: its packet,
// then its cell, once the packet may be taken.

bool Autoplayer::TapNextPlanting()
{
    Board* board = gTurvApp->mBoard;
    for (const Bomb& b : mPlan.bombs)
        if (TapBomb(b))
            return true;
    for (const Guard& g : mPlan.guards) {
        for (int row = 0; row < kMaxGridSizeY; ++row) {
            if (!GuardWanted(g, row))
                continue;
            const Try t = TryPlant(g.seed, g.column, row);
            if (t == Try::Planted)
                return true;
            if (t == Try::Wait)
                return false;
        }
    }
    if (TapOnslaught())
        return true;
    for (size_t i = 0; i < mPlan.plantings.size(); ++i) {
        Planting& p = mPlan.plantings[i];
        if (p.kind == Planting::Shot) {
            if (p.done)
                continue;
            mShotIndex = i;
            mShotDueFrame = mFrame + kShotDelayFrames;
            return false;
        }
        if (p.kind == Planting::Onslaught)
            continue;
        if (p.kind == Planting::Stage) {
            if (StagePlayed() < p.count)
                return false;
            p.done = true;
            continue;
        }
        if (p.kind == Planting::Shore) {
            const Try t = TryShore(p);
            if (t != Try::Skip)
                return t == Try::Planted;
            continue;
        }
        if (p.kind == Planting::Bowl) {
            // Played while the level lasts, beside the statements after it.
            if (!p.done && BowlNut(p))
                return true;
            continue;
        }
        if (p.kind == Planting::Slot) {
            // Played while the level lasts; the statements after it go on beside it.
            if (SlotMachineTurn())
                return true;
            continue;
        }
        Turn turn = Turn::Next;
        switch (p.kind) {
        case Planting::Tool:
        case Planting::Care:
        case Planting::NextGarden:
        case Planting::Place:
        case Planting::ZeduYes:
            turn = GardenTurn(p);
            break;
        case Planting::Pull:
        case Planting::Swap:
        case Planting::Twist:
        case Planting::Whack:
        case Planting::Catch:
        case Planting::Dig:
        case Planting::Buy:
            if (!p.done)
                turn = MiniGameMove(p) ? Turn::Queued : Turn::Waits;
            break;
        case Planting::Break:
            turn = BreakVase(p);
            break;
        case Planting::Drop:
            turn = DropZombie(p);
            break;
        default:
            break;
        }
        if (turn != Turn::Next)
            return turn == Turn::Queued;
        if (p.kind != Planting::Plant && p.kind != Planting::Keep)
            continue;
        const bool present = PlantPresent(p);
        if (p.kind == Planting::Plant && present)
            p.done = true;
        if (p.done || (p.kind == Planting::Keep && present))
            continue;
        if (board->CanPlantAt(p.column, p.row, p.seed) != PLANTING_OK ||
            p.tries >= kMaxPlantTries) {
            if (p.kind == Planting::Plant) {
                std::fprintf(stderr, "autoplay: frame %d: %s at %d,%d passed over\n", mFrame,
                             SeedName(p.seed), p.column, p.row);
                p.done = true;
            }
            continue;
        }
        const Try t = TryPlant(p.seed, p.column, p.row);
        if (t == Try::Planted)
            ++p.tries;
        if (t != Try::Skip)
            return t == Try::Planted;
    }
    return false;
}

bool Autoplayer::SteerFastMotion()
{
    // The stages between go on in fast motion; the level's award is taken at the game's pace.
    const bool wanted = mPlan.fastMotion && mAwardSeen < 0 && !AwardLies() && !SlowZombieOn() &&
                        (mPlan.fastColumn < 0 || !ZombieLeftOf(mPlan.fastColumn));
    if (const int stage = StagePlayed(); mPlan.fastMotion && stage != mStageSeen) {
        mStageSeen = stage;
        std::fprintf(stderr, "autoplay: frame %d: stage %d plays\n", mFrame, stage);
    }
    if (wanted == gFastMo) {
        mFastMotionKeys = 0;
        return false;
    }
    if (mFastMotionKeys++ >= kMaxPlantTries) {
        Fail("the board's fast-motion key does nothing");
        return false;
    }
    std::fprintf(stderr, "autoplay: frame %d: fast motion %s\n", mFrame, wanted ? "on" : "off");
    Push(ScriptEventKind::Text, 0, 0, kFastMotionKey);
    Wait(2);
    return true;
}

// A zombie of a type the plan's fast motion waits for is on the dozi.
bool Autoplayer::SlowZombieOn()
{
    Zombie* zombie = nullptr;
    while (!mPlan.slowFor.empty() && gTurvApp->mBoard->IterateZombies(zombie))
        if (!zombie->mDead && zombie->mZombiePhase != ZPHASE_DYING &&
            std::find(mPlan.slowFor.begin(), mPlan.slowFor.end(), int(zombie->mZombieType)) !=
                mPlan.slowFor.end())
            return true;
    return false;
}

// A zombie has come left of the column, where the plants meet it at the game's own pace.
bool Autoplayer::ZombieLeftOf(int column)
{
    Board* board = gTurvApp->mBoard;
    Zombie* zombie = nullptr;
    while (board->IterateZombies(zombie))
        if (!zombie->mDead && zombie->mRow >= 0 &&
            zombie->mPosX < float(board->GridToPixelX(column, zombie->mRow)))
            return true;
    return false;
}

bool Autoplayer::AwardLies()
{
    Coin* coin = nullptr;
    while (gTurvApp->mBoard->IterateCoins(coin))
        if (Coin::IsLevelAward(coin->mType) && !coin->mDead)
            return true;
    return false;
}

int Autoplayer::StagePlayed()
{
    const Challenge* challenge = gTurvApp->mBoard->mChallenge;
    return challenge != nullptr ? challenge->mSurvivalStage : 0;
}

bool Autoplayer::MiniGameMove(Planting& p)
{
    switch (p.kind) {
    case Planting::Pull:
        return PullHandle(p);
    case Planting::Swap:
        return SwapPlants(p);
    case Planting::Twist:
        return TwistSquare(p);
    case Planting::Catch:
        return CatchPacket(p);
    case Planting::Buy:
        return BuyPacket(p);
    case Planting::Dig:
        return DigWallnut(p);
    default:
        return WhackZombie(p);
    }
}

} // namespace Autoplay
