// The last stand: its button that starts a stage's onslaught, once the plan's plantings the sun
// pays for are down, and between rounds the shore plantings in the row pressed hardest.
#include <algorithm>
#include <cstdio>
#include <iterator>

#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/dialogs/GameButton.h"
#include "game/minigames/Challenge.h"
#include "game/objects/SeedBank.h"
#include "game/objects/SeedPacket.h"
#include "tools/autoplay/Autoplayer.h"

namespace Autoplay {

bool Autoplayer::TapOnslaught()
{
    Board* board = gTurvApp->mBoard;
    GameButton* button = board->mStoreButton;
    const bool wanted =
        std::any_of(mPlan.plantings.begin(), mPlan.plantings.end(),
                    [](const Planting& p) { return p.kind == Planting::Onslaught; });
    // The button's disabled flag follows the last touch (a coin's tap keeps the board's buttons
    // off until the next press), so it is not asked: the press itself enables it.
    if (!wanted || button == nullptr || button->mBtnNoDraw || !board->CanInteractWithBoardButtons())
        return false;
    // The plantings in their order, as they are taken: the first the sun cannot pay for waits
    // for the rounds' sun, and so does everything after it.
    int stage = 0;
    const bool phase = LastStandPlanting(&stage);
    for (const Planting& p : mPlan.plantings) {
        int shoreRow = 0;
        const bool pending =
            (p.kind == Planting::Plant && !p.done) ||
            (p.kind == Planting::Keep && !PlantPresent(p) && p.tries < kMaxPlantTries) ||
            (p.kind == Planting::Shore && phase && stage > 0 && p.shoredStage < stage &&
             ShoreCell(p, shoreRow));
        if (!pending || (p.kind != Planting::Shore &&
                         board->CanPlantAt(p.column, p.row, p.seed) != PLANTING_OK))
            continue;
        SeedBank* bank = board->mSeedBank;
        for (int s = 0; s < bank->mNumPackets; ++s)
            if (bank->mSeedPackets[s].mPacketType == p.seed && bank->mSeedPackets[s].CanPickUp())
                return false; // planted first
        break;
    }
    const Kova::TPoint<int> at =
        BoardToScreen(button->mX + button->mWidth / 2, button->mY + button->mHeight / 2);
    std::fprintf(stderr, "autoplay: frame %d: the onslaught of stage %d (sun %d)\n", mFrame,
                 board->mChallenge != nullptr ? board->mChallenge->mSurvivalStage : -1,
                 board->mSunMoney);
    PressButton(at.mX, at.mY);
    Wait(10);
    return true;
}

bool Autoplayer::LastStandPlanting(int* stage)
{
    Board* board = gTurvApp->mBoard;
    Challenge* challenge = board->mChallenge;
    if (gTurvApp->mGameMode != GAMEMODE_CHALLENGE_LAST_STAND || challenge == nullptr)
        return false;
    *stage = challenge->mSurvivalStage;
    return challenge->mChallengeState != STATECHALLENGE_LAST_STAND_ONSLAUGHT;
}

void Autoplayer::NoteRowReach()
{
    Board* board = gTurvApp->mBoard;
    int stage = 0;
    LastStandPlanting(&stage);
    if (stage != mReachStage) {
        // A new round: the one just won is what its planting phase reads.
        std::copy(std::begin(mRowReach), std::end(mRowReach), std::begin(mLastRowReach));
        std::fill(std::begin(mRowReach), std::end(mRowReach), float(board->mWidth));
        mReachStage = stage;
    }
    Zombie* zombie = nullptr;
    while (board->IterateZombies(zombie))
        if (!zombie->mDead && zombie->mRow >= 0 && zombie->mRow < kMaxGridSizeY)
            mRowReach[zombie->mRow] = std::min(mRowReach[zombie->mRow], zombie->mPosX);
}

// The row the round just won pressed hardest: of the rows whose cell in the column takes the
// seed, the one where its zombies came nearest the house; ties go to the row above.
bool Autoplayer::ShoreCell(const Planting& p, int& row)
{
    Board* board = gTurvApp->mBoard;
    row = -1;
    for (int r = 0; r < kMaxGridSizeY; ++r)
        if (board->CanPlantAt(p.column, r, p.seed) == PLANTING_OK &&
            (row < 0 || mLastRowReach[r] < mLastRowReach[row]))
            row = r;
    return row >= 0;
}

Autoplayer::Try Autoplayer::TryShore(Planting& p)
{
    int stage = 0;
    if (!LastStandPlanting(&stage) || stage == 0 || p.shoredStage >= stage)
        return Try::Skip;
    int row = 0;
    if (!ShoreCell(p, row)) {
        p.shoredStage = stage;
        return Try::Skip;
    }
    std::fprintf(stderr, "autoplay: frame %d: row %d shored (its zombies came to x %.0f)\n", mFrame,
                 row, double(mLastRowReach[row]));
    const Try t = TryPlant(p.seed, p.column, row);
    if (t == Try::Planted)
        p.shoredStage = stage;
    return t;
}

} // namespace Autoplay
