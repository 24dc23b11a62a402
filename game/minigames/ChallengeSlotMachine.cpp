// The slot machine: its handle, its pulls, what its reels pay and the level's sun goal.
#include <algorithm>

#include "framework/graphics/Graphics.h"
#include "game/app/Achievements.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/dialogs/MessageWidget.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ReanimatorDefinition.h"
#include "game/effects/ZelColor.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelStringFile.h"
#include "game/minigames/Challenge.h"
#include "game/objects/Coin.h"
#include "game/objects/CursorObject.h"
#include "game/objects/PlantDefinitions.h"
#include "game/objects/SeedBank.h"
#include "game/res/Resources.h"

namespace {

// Runs a cycle of pull, roll and payout. SlotMachinePull takes the price, starts the three seed
// packets that serve as reels and sets the rolling state; UpdateSlotMachine waits for the first
// reel's countdown to end, leaves that state and pays by comparing the three packet types. Outside
// a roll it reminds the player to spin again. The same update holds the sun against the goal and
// gives the level award. The handle is found through mReanimChallenge, so SlotMachineCreateHandle
// has to run before it can move or be drawn.
constexpr int kSpinAgainSteps = 500;
constexpr int kPayoutY = 600;

// The handle track plays once and holds its last frame.
void PlayHandle(Reanimation* handle, const char* track, float rate)
{
    if (handle != nullptr)
        handle->PlayReanim(ReanimatorTrackNameToId(track), REANIM_PLAY_ONCE_AND_HOLD, 0, rate);
}

} // namespace

// The machine's frame on the seed bank's lower bar.
Kova::TRect<int> Challenge::SlotMachineGetHandleRect()
{
    const int bar = (mApp ? mApp->mHeight : 0) - Kova::InvertAndScale(37);
    return Kova::TRect<int>(Kova::Challenge_Slot_Machine_X, bar, Kova::Challenge_Slot_Machine_W,
                            Kova::Challenge_Slot_Machine_H);
}

Kova::TRect<int> Challenge::SlotMachineGetKnobRect()
{
    const Kova::TRect<int> rect = SlotMachineGetHandleRect();
    const int side = Kova::InvertAndScale(kSlotKnobSize);
    const int reach = Kova::InvertAndScale(kSlotHandleReach);
    // Centres the square in the strip right of the frame: a reach of 60 and a side of 40 would
    // leave (60 - 40) / 2 = 10 on either side.
    return Kova::TRect<int>(rect.mX + Kova::InvertAndScale(rect.mWidth) + (reach - side) / 2,
                            rect.mY, side, side);
}

void Challenge::SlotMachineCreateHandle()
{
    if (mApp == nullptr || !mApp->IsSlotMachineLevel() || mApp->mEffectSystem == nullptr)
        return;
    const Kova::TRect<int> rect = SlotMachineGetHandleRect();
    // Never below 1, as the two lines below divide by it.
    const int unit = std::max(1, Kova::InvertAndScale(1));
    const int x = rect.mX / unit + rect.mWidth + Kova::Challenge_Slot_Machine_Handle_Offset_X;
    const int y = rect.mY / unit + Kova::Challenge_Slot_Machine_Handle_Offset_Y;
    ReanimatorEnsureDefinitionLoaded(REANIM_SLOTMACHINE, true);
    // The place is worked out in units of the small screen, as the handle's offsets are given;
    // an animation stands in pixels, so the large screen doubles it (else the handle would
    // stand at half its place, over the dozi, away from where presses take it).
    Reanimation* handle =
        mApp->AddReanimation(float(x * unit), float(y * unit), 700000, REANIM_SLOTMACHINE, false);
    if (handle == nullptr)
        return;
    // Stepped by the mode rules, not by the effect system.
    handle->mIsAttachment = true;
    // Keeps the handle still until PlayHandle gives it a track and a rate.
    handle->mAnimRate = 0;
    mReanimChallenge = mApp->ReanimationGetID(handle);
}

void Challenge::SlotMachinePull()
{
    // Payment comes first: if it fails, no reel has started and the state is unchanged, so the
    // pull has no effect.
    if (!mBoard->TakeSunMoney(kSlotPullPrice))
        return;
    for (int i = 0; i < 3; ++i)
        mBoard->mSeedBank->mSeedPackets[i].SlotMachineStart();
    PlayHandle(mApp->ReanimationTryToGet(mReanimChallenge), "anim_pull", 36);
    mChallengeState = STATECHALLENGE_SLOT_MACHINE_ROLLING;
    mBoard->SetTutorialState(TUTORIAL_STEP_SLOT_PULLED);
    mBoard->ClearAdvice(ADVICE_NONE);
    ++mSlotMachineRollCount;
    mApp->PlaySample(Kova::SOUND_SLOT_MACHINE);
}

void Challenge::UpdateSlotMachine()
{
    const int sun = std::clamp(mBoard->mSunMoney, 0, kSlotSunGoal);
    // True from 100 sun short of the goal: goal - 101 itself fails, goal - 100 passes.
    if (sun > kSlotSunGoal - 101)
        mBoard->DisplayAdvice(L"[ADVICE_ALMOST_THERE]", MESSAGE_STYLE_SLOT_MACHINE,
                              ADVICE_ALMOST_THERE);
    if (sun > kSlotSunGoal - 1) {
        SpawnLevelAward(4, 2);
        mBoard->ClearAdvice(ADVICE_NONE);
    }
    // The meter runs from 0 to 150, so half the goal fills 75; clamping the sun first keeps it in
    // that range.
    mBoard->mProgressMeterWidth = ZelAnimateCurve(0, kSlotSunGoal, sun, 0, 150, CURVE_LINEAR);

    const int raised = mApp->mLanguage == "ja" ? -30 : 0;
    // Shows the goal only when no other advice is up, so it doesn't push away a win message.
    if (!AdviceIsShowing())
        mBoard->DisplayAdvice(
            ZelReplaceNumberString(ZelStringTranslate(L"[ADVICE_SLOT_MACHINE_COLLECT_SUN]"),
                                   L"{SCORE}", kSlotSunGoal),
            MESSAGE_STYLE_SLOT_MACHINE, ADVICE_SLOT_MACHINE_COLLECT_SUN, nullptr, raised);

    if (mChallengeState != STATECHALLENGE_SLOT_MACHINE_ROLLING) {
        if (AdviceIsShowing() || mBoard->mLevelAwardSpawned)
            return;
        if (mChallengeStateCounter > 0)
            --mChallengeStateCounter;
        // Sun still being collected is included. While the player can't afford a pull the counter
        // stays at 0, so the reminder can come as soon as the sun suffices, and then not again for
        // kSpinAgainSteps.
        if (mChallengeStateCounter == 0 &&
            mBoard->mSunMoney + mBoard->CountSunBeingCollected() >= kSlotPullPrice) {
            mBoard->DisplayAdviceAgain(L"[ADVICE_SLOT_MACHINE_SPIN_AGAIN]",
                                       MESSAGE_STYLE_SLOT_MACHINE, ADVICE_SLOT_MACHINE_SPIN_AGAIN);
            mChallengeStateCounter = kSpinAgainSteps;
        }
        return;
    }

    SeedPacket* reels = mBoard->mSeedBank->mSeedPackets;
    if (reels[0].mSlotMachineCountdown >= 1)
        return;
    PlayHandle(mApp->ReanimationTryToGet(mReanimChallenge), "anim_return", 24);
    // Leaving the rolling state before paying makes each pull pay once; the next step takes the
    // branch above.
    mChallengeState = STATECHALLENGE_NORMAL;

    const int a = reels[0].mPacketType;
    const int b = reels[1].mPacketType;
    const int c = reels[2].mPacketType;
    // Spreads the coins over 60 pixels from x 320. Multiplying before dividing keeps the spacing:
    // 5 diamonds start at 320, 332, 344, 356 and 368, whereas i / count would be 0 throughout. A
    // seed of -1 marks coins that carry no plant.
    auto payout = [this](CoinType type, int count, int seed) {
        for (int i = 0; i < count; ++i) {
            Coin* coin =
                mBoard->AddCoin(320 + 60 * i / count, kPayoutY, type, COIN_MOTION_FROM_ZOMBIE);
            if (coin != nullptr && seed != -1)
                coin->mSeedType = seed;
        }
    };
    auto single = [this](CoinType type, int seed) {
        Coin* coin = mBoard->AddCoin(360, kPayoutY, type, COIN_MOTION_FROM_ZOMBIE);
        if (coin != nullptr && seed != -1)
            coin->mSeedType = seed;
    };
    if (a == b && b == c) {
        mApp->PlayFoley(FOLEY_DIAMOND);
        if (a == SEED_SLOT_DIAMOND) {
            mBoard->DisplayAdvice(L"[ADVICE_SLOT_MACHINE_DIAMOND_JACKPOT]",
                                  MESSAGE_STYLE_SLOT_MACHINE, ADVICE_NONE);
            payout(COIN_DIAMOND, 5, -1);
            mBoard->GrantAchievement(ACHIEVEMENT_LUCKY_SPIN, true);
        } else if (a == SEED_SLOT_SUN) {
            mBoard->DisplayAdvice(L"[ADVICE_SLOT_MACHINE_SUN_JACKPOT]", MESSAGE_STYLE_SLOT_MACHINE,
                                  ADVICE_NONE);
            payout(COIN_SUN, 20, -1);
        } else {
            mBoard->DisplayAdvice(L"[ADVICE_SLOT_MACHINE_3_OF_A_KIND]", MESSAGE_STYLE_SLOT_MACHINE,
                                  ADVICE_NONE, nullptr, raised);
            // The reel's packet type is itself the seed to give, so three equal plants pay three
            // packets of that plant.
            payout(COIN_USABLE_SEED_PACKET, 3, a);
        }
        return;
    }
    if (a != b && a != c && b != c)
        return;
    // At least two reels match here. If a matches neither of the others, b and c are the pair:
    // sun, diamond, diamond gives b, a diamond.
    const int pair = a == b || a == c ? a : b;
    mApp->PlayFoley(FOLEY_DIAMOND);
    if (pair == SEED_SLOT_DIAMOND) {
        mBoard->DisplayAdvice(L"[ADVICE_SLOT_MACHINE_2_DIAMONDS]", MESSAGE_STYLE_SLOT_MACHINE,
                              ADVICE_NONE, nullptr, raised);
        single(COIN_DIAMOND, -1);
    } else if (pair == SEED_SLOT_SUN) {
        mBoard->DisplayAdvice(L"[ADVICE_SLOT_MACHINE_2_SUNS]", MESSAGE_STYLE_SLOT_MACHINE,
                              ADVICE_NONE, nullptr, raised);
        payout(COIN_SUN, 4, -1);
    } else {
        mBoard->DisplayAdvice(L"[ADVICE_SLOT_MACHINE_2_OF_A_KIND]", MESSAGE_STYLE_SLOT_MACHINE,
                              ADVICE_NONE, nullptr, raised);
        single(COIN_USABLE_SEED_PACKET, pair);
    }
}

// The machine's frame over the bank and its handle, which blinks until the third pull.
void Challenge::DrawSlotMachine(Kova::Graphics* g)
{
    if (mApp->mGameScene == SCENE_ZOMBIES_WON)
        return;
    // A copy, so that the colour set below doesn't stay behind in the caller's graphics.
    Kova::Graphics machine(*g);
    const Kova::TRect<int> rect = SlotMachineGetHandleRect();
    if (Kova::IMAGE_SLOTMACHINE_OVERLAY != nullptr)
        machine.DrawImage(Kova::IMAGE_SLOTMACHINE_OVERLAY, rect.mX, rect.mY);
    // Blinks only with a normal cursor, no roll under way and no award out. The frame is already
    // drawn by now, so the colour touches just the handle.
    if (mSlotMachineRollCount < 3 && mBoard->mCursorObject->mCursorType == CURSOR_TYPE_NORMAL &&
        mChallengeState != STATECHALLENGE_SLOT_MACHINE_ROLLING && !mBoard->mLevelAwardSpawned) {
        machine.SetColorizeImages(true);
        machine.SetColor(GetFlashingColor(mBoard->mMainCounter, 75));
    }
    if (Reanimation* handle = mApp->ReanimationTryToGet(mReanimChallenge))
        handle->Draw(&machine);
}
