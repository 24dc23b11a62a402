// Duvudu, the garden's snail: awake for a while after a touch or an hour after chocolate, he
// crawls about the main garden collecting coins and falls asleep at the bottom of it.
#include <algorithm>
#include <cmath>

#include "game/app/LayoutConstants.h"
#include "game/app/PlayerInfo.h"
#include "game/app/ReanimTrackIds.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/dialogs/MessageWidget.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelParticle.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/effects/ZelRandom.h"
#include "game/menus/StoreItem.h"
#include "game/minigames/ZenGarden.h"
#include "game/objects/Coin.h"
#include "game/objects/CursorObject.h"
#include "game/objects/GridItem.h"
#include "game/objects/Plant.h"
#include "game/res/Resources.h"

namespace {

// Runs the snail as a state machine stored in his grid item: asleep, waking up, crawling left or
// right with a turn between the two, and falling asleep. DuvuduUpdate advances it once per call,
// DuvuduPickGoal chooses where he heads, and DuvuduAnimRateUpdate matches the animation to the
// result. Whether he should be awake is derived from two time stamps in the profile, so the touch
// and chocolate code only needs to set a stamp. The snail's purchase entry serves as both proof of
// ownership and the time he was last woken.
constexpr int kCrawlLeft = 19;
constexpr int kTurnToLeft = 20;
constexpr int kCrawlRight = 21;
// The two crawls and two turns must keep consecutive numbers, because DuvuduAnimRateUpdate tests
// them as one range.
constexpr int kTurnToRight = 22;
constexpr int kAsleep = 23;
constexpr int kFallingAsleep = 24;
constexpr int kWakingUp = 25;
constexpr int kSnailReanim = 110;
constexpr int kZReanim = 70;
// The height at which he may fall asleep. A tired snail above this line crawls down to it first.
constexpr float kSleepY = 210.0f;

Reanimation* SnailAnim(Board* board, GridItem* snail)
{
    return board->mApp->ReanimationTryToGet(snail->mGridItemReanimID);
}

// Does nothing without an animation, so the state changes around a call still happen when the
// snail has none.
void Play(Reanimation* anim, const char* track, ReanimLoopType loop, int blend, float rate)
{
    if (anim)
        anim->PlayReanim(track, loop, blend, rate);
}

int State(GridItem* snail) { return int(snail->mGridItemState); }

// The "z" layers of the sleeping snail's attachment.
void ShowSleepZs(Reanimation* anim, bool shown)
{
    // Either lookup may fail, for instance when no attachment is present, and then nothing is
    // changed.
    ReanimatorTrackInstance* shell =
        anim ? anim->GetTrackInstanceByName(ReanimTrackId_shell) : nullptr;
    if (Reanimation* z = shell ? FindReanimAttachment(shell->mAttachmentID) : nullptr)
        z->AssignRenderGroupToPrefix("z", shown ? 0 : -1);
}

} // namespace

// Any value but 0 in the entry means owned. The same entry is overwritten with a time on each
// waking, so it must never be reset to 0.
bool ZenGarden::HasPurchasedDuvudu()
{
    PlayerInfo* profile = Profile();
    return profile && profile->mPurchases[STORE_ITEM_SNAIL] != 0;
}

GridItem* ZenGarden::GetDuvudu()
{
    GridItem* item = nullptr;
    while (mBoard && mBoard->IterateGridItems(item))
        if (item->mGridItemType == GRIDITEM_DUVUDU)
            return item;
    return nullptr;
}

bool ZenGarden::IsDuvuduSleeping()
{
    GridItem* snail = GetDuvudu();
    return snail && State(snail) == kAsleep;
}

// Lasts 3600 seconds from the stored stamp. A stamp ahead of the clock gives a negative difference
// and would count as well, which is why DuvuduUpdate resets such stamps first.
bool ZenGarden::IsDuvuduHighOnChocolate()
{
    PlayerInfo* profile = Profile();
    return profile && Now() - profile->mDuvuduChocolateTime < 3600;
}

// Awake for an hour after chocolate or up to 180 seconds after a touch; at 181 seconds the touch
// has worn off.
bool ZenGarden::ShouldDuvuduBeAwake()
{
    PlayerInfo* profile = Profile();
    return IsDuvuduHighOnChocolate() ||
           (profile && Now() - profile->mPurchases[STORE_ITEM_SNAIL] < 181);
}

// The chocolate stock is stored on top of kStoreStockBase. With nine held another may drop, with
// ten it may not. The profile needs no check of its own, since HasPurchasedDuvudu is false without
// one.
bool ZenGarden::CanDropChocolate()
{
    PlayerInfo* profile = Profile();
    return HasPurchasedDuvudu() && profile->mPurchases[STORE_ITEM_CHOCOLATE] - kStoreStockBase <= 9;
}

void ZenGarden::ResetDuvuduTimers()
{
    if (PlayerInfo* profile = Profile()) {
        // The value 2 is a time far in the past, so he counts as asleep, yet it is not 0 and he
        // stays purchased.
        profile->mPurchases[STORE_ITEM_SNAIL] = 2;
        profile->mDuvuduChocolateTime = 0;
    }
}

// Only records the time and clears the hint. The visible waking follows in DuvuduUpdate, which
// finds him asleep although he should be awake.
void ZenGarden::WakeDuvudu()
{
    PlayerInfo* profile = Profile();
    if (profile == nullptr)
        return;
    profile->mPurchases[STORE_ITEM_SNAIL] = int(Now());
    Sample(Kova::SOUND_TAP);
    if (mBoard)
        mBoard->ClearAdvice(ADVICE_DUVUDU_SLEEPING);
    profile->mDuvuduEverWoken = 1;
}

// Creates the snail's grid item and animation in the main garden, at the position stored by
// LeaveGarden, and puts him straight into sleeping or crawling.
void ZenGarden::AddDuvudu()
{
    PlayerInfo* profile = Profile();
    if (mBoard == nullptr || !HasPurchasedDuvudu() || mGardenType != GARDEN_MAIN)
        return;
    // On his first appearance the stamp is set to now, so he starts out awake.
    if (!profile->mDuvuduSeen) {
        profile->mDuvuduSeen = 1;
        profile->mPurchases[STORE_ITEM_SNAIL] = int(Now());
    }
    GridItem* snail = mBoard->mGridItems.DataArrayAlloc();
    if (snail == nullptr)
        return;
    snail->mGridItemType = GRIDITEM_DUVUDU;
    snail->mPosX = float(std::max(0, profile->mDuvuduPosX));
    snail->mPosY = float(std::max(0, profile->mDuvuduPosY));
    // With the goal equal to the position he counts as arrived, which lets DuvuduPickGoal choose a
    // spot when there are no coins.
    snail->mGoalX = snail->mPosX;
    snail->mGoalY = snail->mPosY;
    Reanimation* anim = mBoard->mApp->AddReanimation(snail->mPosX, snail->mPosY, 0,
                                                     ReanimationType(kSnailReanim), false);
    snail->mGridItemReanimID = anim ? mBoard->mApp->ReanimationGetID(anim) : 0;
    // An x of 0 stands for no stored position, so he is set down directly on a freshly picked
    // goal.
    if (profile->mDuvuduPosX == 0) {
        DuvuduPickGoal(snail);
        snail->mPosX = snail->mGoalX;
        snail->mPosY = snail->mGoalY;
    }
    if (!ShouldDuvuduBeAwake()) {
        snail->mPosY = kSleepY;
        // A blend of 0 shows the sleeping pose at once, without the transition used when he dozes
        // off in view.
        DuvuduFinishFallingAsleep(snail, 0);
    } else {
        Play(anim, "anim_crawl", REANIM_LOOP, 0, 6.0f);
        snail->mGridItemState = GridItemState(kCrawlLeft);
    }
    snail->mRenderOrder = Board::MakeRenderOrder(302000, 0, int(snail->mPosY) - 20);
}

// Records recent positions and animation times, newest first, while he crawls on chocolate. In any
// other state the trail is emptied, so it never joins two separate runs.
void ZenGarden::UpdateDuvuduMotionTrail(GridItem* snail, bool onChocolate)
{
    const int state = State(snail);
    if (!onChocolate || (state != kCrawlLeft && state != kCrawlRight)) {
        snail->mMotionTrailCount = 0;
        return;
    }
    // The count grows by one per call up to the array size, after which the oldest entry drops
    // out. Copying runs from the end backwards, so no entry is overwritten before it has been
    // moved on.
    const int keep = std::min(snail->mMotionTrailCount + 1, GridItem::kNumMotionTrailFrames);
    for (int i = keep - 1; i > 0; --i)
        snail->mMotionTrail[i] = snail->mMotionTrail[i - 1];
    Reanimation* anim = SnailAnim(mBoard, snail);
    snail->mMotionTrail[0] = {snail->mPosX, snail->mPosY, anim ? anim->mAnimTime : 0.0f};
    snail->mMotionTrailCount = keep;
}

// Handles the sleeping and waking states first and returns from them; the remaining code moves an
// awake or tired snail, collects coins and picks new goals.
void ZenGarden::DuvuduUpdate(GridItem* snail)
{
    PlayerInfo* profile = Profile();
    if (profile == nullptr)
        return;
    const int64_t now = Now();
    // A stamp later than now means the clock was set back. Left alone, it would keep him awake
    // until the clock caught up and the usual time had passed.
    if (now < profile->mDuvuduChocolateTime || now < profile->mPurchases[STORE_ITEM_SNAIL])
        ResetDuvuduTimers();
    const bool chocolate = IsDuvuduHighOnChocolate();
    UpdateDuvuduMotionTrail(snail, chocolate);
    Reanimation* anim = SnailAnim(mBoard, snail);
    // A missing animation counts as finished, otherwise he would be stuck in falling asleep or
    // waking up.
    const bool played = anim == nullptr || anim->mLoopCount > 0;
    const bool awake = ShouldDuvuduBeAwake();
    // Chocolate on the cursor makes him stop and wait, unless he is already under its effect.
    const bool holdingChocolate =
        mBoard->mCursorObject->mCursorType == CURSOR_TYPE_CHOCOLATE && !chocolate;
    int state = State(snail);
    if (state == kFallingAsleep) {
        if (played)
            DuvuduFinishFallingAsleep(snail, 20);
        return;
    }
    if (state == kAsleep) {
        // The sleep marks vanish while chocolate is held over the garden and return once it is put
        // away.
        ShowSleepZs(anim, mBoard->mCursorObject->mCursorType != CURSOR_TYPE_CHOCOLATE);
        if (awake)
            DuvuduWakeUp(snail);
        return;
    }
    if (state == kWakingUp) {
        if (played) {
            // Crawling is set before the goal is picked, because DuvuduPickGoal only starts a turn
            // from a crawling state and may then replace the animation just begun.
            snail->mGridItemState = GridItemState(kCrawlLeft);
            Play(anim, "anim_crawl", REANIM_LOOP, 10, 6.0f);
            DuvuduPickGoal(snail);
        }
        return;
    }
    // A tired snail keeps crawling until he is low enough, then sleeps only from the left-facing
    // crawl. The goal of 220 lies past the sleep line at 210, so he crosses the line before he
    // arrives.
    if (!awake) {
        if (snail->mPosY < kSleepY) {
            if (snail->mGoalY != kSleepY)
                snail->mGoalY = 220.0f;
        } else if (state == kCrawlLeft) {
            DuvuduStartFallingAsleep(snail);
            return;
        } else if (state == kCrawlRight) {
            // Facing right he turns left first, with the goal moved to where he stands. Once the
            // turn is over he is crawling left, and the branch above puts him to sleep.
            snail->mGridItemState = GridItemState(kTurnToLeft);
            Play(anim, "turn", REANIM_PLAY_ONCE_AND_HOLD, 10, 6.0f);
            snail->mMotionTrailCount = 0;
            snail->mGoalX = snail->mPosX;
            snail->mGoalY = snail->mPosY;
        }
    }
    // Read again, since the code above may have started a turn.
    state = State(snail);
    if (snail->mGridItemCounter > 0)
        snail->mGridItemCounter -= 1;
    Coin* coin = nullptr;
    while (mBoard->IterateCoins(coin)) {
        if (coin->mCollected)
            continue;
        const float dx = Kova::Scale(coin->mPosX) - snail->mPosX;
        const float dy = Kova::Scale(coin->mPosY) + 10 - snail->mPosY;
        // Collects each coin within 20 units, whether or not it was his goal, and also while
        // turning. The added 10 on the coin's y matches the goal that DuvuduPickGoal sets.
        if (std::hypot(dx, dy) < 20.0f) {
            coin->PlayCollectSound();
            coin->Collect();
        }
    }
    const bool crawling = state == kCrawlLeft || state == kCrawlRight;
    if (crawling) {
        if (holdingChocolate)
            Play(anim, "anim_idle", REANIM_LOOP, 10, 6.0f);
        else if (anim && !anim->IsAnimPlaying("anim_crawl"))
            Play(anim, "anim_crawl", REANIM_LOOP, 10, 6.0f);
    }
    // The sideways step follows the ground track of the animation, so he advances in pace with the
    // crawl being played; 0.5 stands in without an animation.
    float xStep = anim ? std::fabs(anim->GetTrackVelocity(ReanimTrackId__ground)) * 15.0f : 0.5f;
    float yStep = 0.5f;
    if (chocolate) {
        yStep = 1.0f;
        xStep = std::max(xStep, 0.5f);
    }
    if (holdingChocolate)
        xStep = yStep = 0.0f;
    // Slows the vertical step near the goal, linearly from full at 20 units to a fifth at 5. At
    // 12.5 units the factor is 0.6, turning a step of 0.5 into 0.3.
    yStep *= ZelAnimateCurveFloatTime(20, 5, std::fabs(snail->mGoalY - snail->mPosY), 1.0f, 0.2f,
                                      CURVE_LINEAR);
    const float distX = std::fabs(snail->mGoalX - snail->mPosX);
    const float distY = std::fabs(snail->mGoalY - snail->mPosY);
    if (crawling) {
        // Stops at the goal instead of passing it. This needs the goal to lie ahead: with one
        // behind him the limit would jump him straight to it, so DuvuduPickGoal starts a turn in
        // that case.
        if (state == kCrawlLeft)
            snail->mPosX = std::max(snail->mGoalX, snail->mPosX - Kova::InvertAndScale(xStep));
        else
            snail->mPosX = std::min(snail->mGoalX, snail->mPosX + Kova::InvertAndScale(xStep));
        // Snapping over the last part of a step keeps him from swinging above and below the goal.
        if (std::fabs(snail->mGoalY - snail->mPosY) < yStep)
            snail->mPosY = snail->mGoalY;
        else
            snail->mPosY += snail->mGoalY > snail->mPosY ? yStep : -yStep;
        // The distances were taken before this step's move. The counter also forces a new choice
        // after 100 steps, so he notices coins that landed on the way.
        if ((distX < 5 && distY < 5) || snail->mGridItemCounter == 0)
            DuvuduPickGoal(snail);
    }
    state = State(snail);
    if ((state == kTurnToLeft || state == kTurnToRight) && played) {
        // A turn is drawn with the old direction's mirroring and offset, which change when the
        // crawl begins. This shift of his position goes with that change, and its size and sign
        // depend on the screen's scaling.
        const bool doubled = Kova::InvertAndScale(1) == 2;
        if (state == kTurnToLeft)
            snail->mPosX += doubled ? -20.0f : 26.0f;
        else
            snail->mPosX += doubled ? 20.0f : -26.0f;
        snail->mGridItemState = GridItemState(state == kTurnToLeft ? kCrawlLeft : kCrawlRight);
        Play(anim, "anim_crawl", REANIM_LOOP, 10, 6.0f);
    }
    DuvuduAnimRateUpdate(snail);
}

void ZenGarden::DuvuduAnimRateUpdate(GridItem* snail)
{
    Reanimation* anim = SnailAnim(mBoard, snail);
    const int state = State(snail);
    if (anim == nullptr)
        return;
    // Chocolate doubles the rate of the moving states only. The sleeping and waking animations
    // keep the rate they were started with.
    if (state >= kCrawlLeft && state <= kTurnToRight)
        anim->mAnimRate = IsDuvuduHighOnChocolate() ? 12.0f : 6.0f;
    // Turning left starts from facing right, so it stays mirrored until the turn is done; turning
    // right likewise starts unmirrored.
    const bool right = state == kCrawlRight || state == kTurnToLeft;
    anim->OverrideScale(right ? -1.0f : 1.0f, 1.0f);
    // Mirroring flips the picture about its origin, and the 69 brings it back over his position.
    anim->SetPosition(right ? snail->mPosX + 69 : snail->mPosX, snail->mPosY);
    snail->mRenderOrder = Board::MakeRenderOrder(302000, 0, Kova::Inverse(int(snail->mPosY)) - 20);
}

// Heads for the landed coin with the lowest score, which is its distance less a bonus for value.
// Without coins he keeps his goal until he is within 10 units of it, then wanders to a random
// spot. In both cases he begins a turn if the goal lies behind him.
void ZenGarden::DuvuduPickGoal(GridItem* snail)
{
    Coin* best = nullptr;
    float bestScore = 0;
    Coin* coin = nullptr;
    while (mBoard->IterateCoins(coin)) {
        if (coin->mCollected || !coin->mLanded)
            continue;
        const float cx = Kova::Scale(coin->mPosX);
        const float cy = Kova::Scale(coin->mPosY) + 10;
        float score = std::hypot(cx - snail->mPosX, cy - snail->mPosY);
        // Value outweighs some distance: gold 120 units away scores 80 and beats silver at 100,
        // while a diamond at 150 scores 70 and beats both.
        if (coin->mType == COIN_GOLD)
            score -= 40;
        else if (coin->mType == COIN_DIAMOND)
            score -= 80;
        // The coin he is already after gets 20 off, so he does not waver between two similar ones.
        // The bonus grows with the coin's age between 3000 and 6000, up to 60.
        if (std::fabs(cx - snail->mGoalX) < 5 && std::fabs(cy - snail->mGoalY) < 5)
            score += -20 + ZelAnimateCurve(3000, 6000, coin->mAge, 0, -40, CURVE_LINEAR);
        if (best == nullptr || score < bestScore) {
            best = coin;
            bestScore = score;
        }
    }
    if (best) {
        snail->mGoalX = std::max(0.0f, Kova::Scale(best->mPosX));
        snail->mGoalY = std::max(0.0f, Kova::Scale(best->mPosY)) + 10;
    } else if (std::hypot(snail->mGoalX - snail->mPosX, snail->mGoalY - snail->mPosY) <= 10) {
        int count = 0;
        const SpecialGridPlacement* spots = GetSpecialGridPlacements(count);
        ZelWeightedGridArray choices[kMainGardenSpots];
        count = std::min(count, kMainGardenSpots);
        for (int i = 0; i < count; ++i) {
            const bool taken =
                mBoard->GetTopPlantAt(spots[i].mGridX, spots[i].mGridY, TOPPLANT_ANY) != nullptr;
            // Spots with plants are strongly preferred, more so the closer they are to his height:
            // one 200 pixels above or below him weighs 1800, an empty one just 1.
            const int weight = taken ? 2000 - std::abs(spots[i].mPixelY - int(snail->mPosY)) : 1;
            choices[i] = {Kova::Scale(spots[i].mPixelX + 5), Kova::Scale(spots[i].mPixelY + 5),
                          std::max(1, weight)};
        }
        if (const ZelWeightedGridArray* pick = ZelPickFromWeightedGridArray(choices, count)) {
            snail->mGoalX = float(pick->mX);
            snail->mGoalY = float(pick->mY);
        }
    }
    // Restarted even if the old goal was kept, so the next forced choice is again 100 steps away.
    snail->mGridItemCounter = 100;
    const int state = State(snail);
    const bool turnLeft = state == kCrawlRight && snail->mGoalX < snail->mPosX;
    const bool turnRight = state == kCrawlLeft && snail->mGoalX > snail->mPosX;
    if (turnLeft || turnRight) {
        snail->mGridItemState = GridItemState(turnLeft ? kTurnToLeft : kTurnToRight);
        Play(SnailAnim(mBoard, snail), "turn", REANIM_PLAY_ONCE_AND_HOLD, 10, 6.0f);
        snail->mMotionTrailCount = 0;
    }
}

void ZenGarden::DuvuduStartFallingAsleep(GridItem* snail)
{
    Play(SnailAnim(mBoard, snail), "anim_in", REANIM_PLAY_ONCE_AND_HOLD, 20, 6.0f);
    // Remembered because the state is about to be overwritten, and DuvuduFinishFallingAsleep uses
    // the direction to place the arrow.
    mDuvuduPrevState = snail->mGridItemState;
    snail->mGridItemState = GridItemState(kFallingAsleep);
}

// Settles him into sleep, with sleep marks on his shell and an arrow above him. AddDuvudu calls it
// directly for a snail who is asleep on entry, so it cannot rely on DuvuduStartFallingAsleep
// having run.
void ZenGarden::DuvuduFinishFallingAsleep(GridItem* snail, int blend)
{
    TurvApp* app = mBoard->mApp;
    Reanimation* anim = SnailAnim(mBoard, snail);
    // A rate of 0 freezes the waking animation at its start as the sleeping pose. DuvuduWakeUp
    // plays the same track at normal speed.
    Play(anim, "anim_out", REANIM_PLAY_ONCE_AND_HOLD, blend, 0.0f);
    ReanimatorTrackInstance* shell =
        anim ? anim->GetTrackInstanceByName(ReanimTrackId_shell) : nullptr;
    if (shell) {
        if (Reanimation* z = app->AddReanimation(0, 0, 0, ReanimationType(kZReanim), false)) {
            z->mAnimRate = 3.0f;
            AttachReanim(shell->mAttachmentID, z, float(Kova::Scale(34)), float(Kova::Scale(39)));
        }
    }
    snail->mGridItemState = GridItemState(kAsleep);
    // The earlier arrow is ended before its ID is replaced, since nothing could reach it
    // afterwards.
    if (ZelParticleSystem* old = app->ParticleTryToGet(snail->mGridItemParticleID))
        old->ParticleSystemDie();
    const float x =
        float(Kova::Inverse(int(snail->mPosX)) + (mDuvuduPrevState == kCrawlRight ? 100 : 60));
    const float y = float(Kova::Inverse(int(snail->mPosY)) - 35);
    ZelParticleSystem* arrow = app->AddZelParticle(x, y, 400000, PARTICLE_COIN_PICKUP_ARROW);
    snail->mGridItemParticleID = arrow ? app->ParticleGetID(arrow) : 0;
    PlayerInfo* profile = Profile();
    // The hint returns each time he falls asleep until the player has woken him once.
    if (profile && !profile->mDuvuduEverWoken)
        mBoard->DisplayAdvice(L"[ADVICE_DUVUDU_SLEEPING]", MESSAGE_STYLE_HINT_LONG,
                              ADVICE_DUVUDU_SLEEPING);
}

// Undoes what falling asleep set up: the sleep marks come off the shell and the arrow goes. He
// starts crawling only when DuvuduUpdate sees the animation finished.
void ZenGarden::DuvuduWakeUp(GridItem* snail)
{
    TurvApp* app = mBoard->mApp;
    Reanimation* anim = SnailAnim(mBoard, snail);
    Play(anim, "anim_out", REANIM_PLAY_ONCE_AND_HOLD, 20, 6.0f);
    snail->mGridItemState = GridItemState(kWakingUp);
    if (ReanimatorTrackInstance* shell =
            anim ? anim->GetTrackInstanceByName(ReanimTrackId_shell) : nullptr)
        AttachmentReanimTypeDie(shell->mAttachmentID, ReanimationType(kZReanim));
    if (PlayerInfo* profile = Profile())
        profile->mDuvuduEverWoken = 1;
    if (ZelParticleSystem* arrow = app->ParticleTryToGet(snail->mGridItemParticleID))
        arrow->ParticleSystemDie();
    snail->mGridItemParticleID = 0;
}
