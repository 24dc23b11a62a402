// Whack-a-zombie: the mallet swung at the zombie nearest the house.
#include <cstdio>

#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/minigames/Challenge.h"
#include "game/objects/CursorObject.h"
#include "tools/autoplay/Autoplayer.h"

namespace Autoplay {

// Swings of the mallet in a row that knock no zombie down before the run gives up.
constexpr int kMaxWhackMisses = 20;

// Whack-a-zombie: the mallet swung at the zombie nearest the house until it goes down (a cone
// or a bucket takes more than one blow); count zombies, or every one while the level lasts.
bool Autoplayer::WhackZombie(Planting& p)
{
    Board* board = gTurvApp->mBoard;
    if (!gTurvApp->IsWhackAZombieLevel()) {
        Fail("whack plays the whack-a-zombie level only");
        return false;
    }
    if (mWhackTarget != nullptr) {
        const bool down = mWhackTarget->mDead || mWhackTarget->IsDeadOrDying();
        mWhackTarget = nullptr;
        if (down) {
            mWhackMisses = 0;
            std::fprintf(stderr, "autoplay: frame %d: a zombie knocked down\n", mFrame);
            if (p.count > 0 && --p.count == 0) {
                p.done = true;
                return false;
            }
        } else if (++mWhackMisses > kMaxWhackMisses) {
            Fail("the mallet knocks no zombie down");
            return false;
        }
    }
    if (board->mLevelAwardSpawned) {
        p.done = true;
        return false;
    }
    if (board->mCursorObject->mCursorType != CURSOR_TYPE_HAMMER)
        return false;
    Zombie* target = nullptr;
    Zombie* zombie = nullptr;
    while (board->IterateZombies(zombie))
        if (!zombie->mDead && !zombie->IsDeadOrDying() &&
            (target == nullptr || zombie->mPosX < target->mPosX))
            target = zombie;
    if (target == nullptr)
        return false;
    // The mallet's head, above the touch, at the middle of the part of the zombie it hits.
    Kova::TRect<int> rect = target->GetZombieRect();
    rect.mHeight -= Challenge::kMalletIgnoredFeet;
    const int x = Kova::Scale(rect.mX + rect.mWidth / 2);
    const int y = Kova::Scale(rect.mY + rect.mHeight / 2 + Challenge::kMalletHeadAbove);
    if (x < 0 || y < 0 || x >= board->mWidth || y >= board->mHeight ||
        board->CoinHitTest(x, y) != nullptr)
        return false;
    const Kova::TPoint<int> at = BoardToScreen(x, y);
    mWhackTarget = target;
    Tap(at.mX, at.mY);
    Wait(2);
    return true;
}

} // namespace Autoplay
