// Collecting pickups: the touch hit test, what collecting each kind does, the flight to the
// counters, the crediting of sun and money, and the collection after the level is won.
#include <algorithm>
#include <cmath>

#include "framework/app/KovaAppBase.h"
#include "game/app/Achievements.h"
#include "game/app/DialogIds.h"
#include "game/app/GameMode.h"
#include "game/app/LayoutConstants.h"
#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/dialogs/MessageWidget.h"
#include "game/effects/Attachment.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelMath.h"
#include "game/effects/ZelParticle.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/objects/Coin.h"
#include "game/objects/CoinEffectIds.h"
#include "game/objects/CursorObject.h"
#include "game/objects/ObjectEffects.h"
#include "game/objects/SeedBank.h"
#include "game/res/Resources.h"

namespace {

using namespace coineffects;

} // namespace

// Coordinates come in as touch positions and are turned into board units first, because mPosX and
// mPosY are kept in those. The hit box includes its left and top edges and excludes its right and
// bottom ones, so a margin of 0 gives exactly mWidth by mHeight.
bool Coin::MouseHitTest(int x, int y, HitResult* out)
{
    const int px = Kova::Inverse(x);
    const int py = Kova::Inverse(y);
    int margin = 0;
    int extra = 0;
    int shift = 0;
    // Presents are tested against a box moved vertically by the offset constant. The shift is
    // applied to the top and bottom edges alike, so the height of the box stays the same.
    if (mType == COIN_PLANT_PRESENT || mType == COIN_AWARD_PLANT_PRESENT ||
        IsPresentWithAdvice(mType))
        shift = -Kova::Coin_Present_Offset_Y;
    if (mApp && mApp->IsWhackAZombieLevel()) {
        extra = Kova::InvertAndScale(kWhackTouchExtraBelow);
        margin = Kova::InvertAndScale(kWhackTouchMargin);
    }
    // These margins replace the whack-a-zombie one instead of adding to it, so the order of the
    // tests matters. On such a level a silver coin gets 40 small-screen units on all sides and
    // still keeps the extra 30 below, 70 in total under it.
    if (IsMoney(mType) || mType == COIN_MONEY_BAG || mType == COIN_AWARD_DIAMOND_BAG)
        margin = Kova::InvertAndScale(kMoneyTouchMargin);
    if (mType == COIN_SUN || mType == COIN_SMALL_SUN)
        margin = Kova::InvertAndScale(kSunTouchMargin);

    const bool inside = mPosX - margin <= px && px < mPosX + mWidth + margin &&
                        mPosY + shift - margin <= py &&
                        py < mPosY + mHeight + shift + margin + extra;
    bool hit = inside && !mDead;
    // While the cursor holds something, a usable seed packet can't be hit, so a touch meant to
    // place the held item isn't taken by the packet. Whack-a-zombie and plants-from-coins levels
    // are exempt.
    if (hit && mType == COIN_USABLE_SEED_PACKET && mApp && mBoard) {
        const bool fromCoins = mApp->IsPlantsFromCoinsLevel();
        if (!(mCollected && fromCoins) &&
            mBoard->mCursorObject->mCursorType != CURSOR_TYPE_NORMAL &&
            !mApp->IsWhackAZombieLevel() && !fromCoins)
            hit = false;
    }
    // Both fields are written on a miss too, so the caller never reads a stale object. The pointer
    // must not be null.
    out->mObject = hit ? this : nullptr;
    out->mObjectType = hit ? OBJECT_TYPE_COIN : OBJECT_TYPE_NONE;
    return hit;
}

// The mCollected test has to stay here, since Collect checks only mDead. A second Collect would
// move the start of the flight and raise the collection counters again.
void Coin::MouseDown(int, int, int clickCount)
{
    if (mBoard == nullptr || mApp == nullptr || mBoard->mPaused ||
        mApp->mGameScene != SCENE_PLAYING || mDead || mCollected || clickCount < 0)
        return;
    PlayCollectSound();
    Collect();
    if (mApp->IsFirstTimeAdventureMode() && mBoard->mLevel == 1)
        mBoard->DisplayAdvice(L"[ADVICE_CLICKED_ON_SUN]", MESSAGE_STYLE_TUTORIAL_LEVEL_1,
                              ADVICE_CLICKED_ON_SUN);
}

// Trophies, money bags and other kinds that reach the default are silent here, because
// CollectLevelAward chooses their sound along with the payout. Award chocolate and award plant
// presents are listed because Collect returns for them before it gets that far.
void Coin::PlayCollectSound()
{
    if (mApp == nullptr)
        return;
    switch (mType) {
    case COIN_USABLE_SEED_PACKET:
        mApp->PlaySample(Kova::SOUND_SEEDLIFT);
        break;
    case COIN_SILVER:
    case COIN_GOLD:
        PlayObjectFoley(FOLEY_COIN);
        break;
    case COIN_DIAMOND:
        mApp->PlaySample(Kova::SOUND_DIAMOND);
        break;
    case COIN_SUN:
    case COIN_SMALL_SUN:
    case COIN_LARGE_SUN:
        PlayObjectFoley(FOLEY_POINTS);
        break;
    case COIN_CHOCOLATE:
    case COIN_AWARD_CHOCOLATE:
    case COIN_MINIGAMES_PRESENT:
    case COIN_MORE_WAYS_PRESENT:
    case COIN_AWARD_PLANT_PRESENT:
        PlayObjectFoley(FOLEY_PRIZE);
        break;
    default:
        break;
    }
}

void Coin::AddPickupEffect(int dx, int dy)
{
    if (mApp != nullptr)
        mApp->AddZelParticle(mPosX + dx, mPosY + dy, mRenderOrder + 1, PARTICLE_PRESENT_PICKUP);
}

// The branches run from special to general: presents and chocolate return before the level-award
// test, so their award variants never enter CollectLevelAward and must end an endless level
// themselves. Depending on the kind, the rest of the work is left to UpdateCollected, which moves
// the pickup and credits sun and money on arrival.
void Coin::Collect()
{
    if (mDead)
        return;
    // The start point is saved because the flight of a level award is computed from it on each
    // update, not from the current position.
    mCollectX = mPosX;
    mCollectY = mPosY;
    mCollected = true;
    const bool endlessAward = IsLevelAward(mType) && IsEndlessAwardMode();

    if (mType == COIN_PLANT_PRESENT || mType == COIN_AWARD_PLANT_PRESENT) {
        // The Zen garden keeps the found plant; the advice tells the player.
        if (mBoard) {
            ++mBoard->mPottedPlantsCollected;
            mBoard->DisplayAdvice(L"[ADVICE_FOUND_PLANT]", MESSAGE_STYLE_HINT, ADVICE_NONE);
        }
        AddPickupEffect(33, 10);
        // UpdateCollected counts up from this zero and starts the fade at 200, so the present
        // stays visible for a while after the touch.
        mDisappearCounter = 0;
        mFadeCount = 0;
        if (endlessAward) {
            AttachmentDetachCrossFadeParticleType(mAttachmentID, PARTICLE_AWARD_PICKUP_ARROW,
                                                  nullptr);
            if (mBoard)
                mBoard->FadeOutLevel();
        }
        return;
    }
    if (IsPresentWithAdvice(mType)) {
        AddPickupEffect(30, 30);
        mDisappearCounter = 0;
        mFadeCount = 0;
        AttachmentDetachCrossFadeParticleType(mAttachmentID, PARTICLE_AWARD_PICKUP_ARROW, nullptr);
        return;
    }
    if (mType == COIN_CHOCOLATE || mType == COIN_AWARD_CHOCOLATE) {
        if (mBoard)
            ++mBoard->mChocolateCollected;
        AddPickupEffect(30, 30);
        mDisappearCounter = 0;
        StartFade();
        if (endlessAward) {
            AttachmentDetachCrossFadeParticleType(mAttachmentID, PARTICLE_AWARD_PICKUP_ARROW,
                                                  nullptr);
            if (mBoard)
                mBoard->FadeOutLevel();
        }
        return;
    }
    if (!IsLevelAward(mType)) {
        // The packet doesn't fly to a counter. The cursor takes over its seed type and stores the
        // coin's array ID, which ties the carried plant back to this pickup. Returning here also
        // leaves its attachments in place.
        if (mType == COIN_USABLE_SEED_PACKET) {
            if (mBoard) {
                CursorObject* cursor = mBoard->mCursorObject;
                cursor->mType = mSeedType;
                cursor->mCursorType = CURSOR_TYPE_PLANT_FROM_USABLE_COIN;
                cursor->mCoinID = mBoard->mCoins.DataArrayGetID(this);
            }
            mGroundY = int(mPosY);
            return;
        }
        if (IsMoney(mType) && mBoard)
            mBoard->ShowCoinBank();
        mFadeCount = 0;
        // Flashes the packets that this sun makes affordable. With a cost of 100, 75 in the bank
        // and only this sun of 25 in flight, spare is 0 and 25 > 0, so the packet flashes. With
        // 100 in the bank spare is 25, the test fails, and the packet stays still because it was
        // affordable already.
        if (IsSun(mType) && mBoard && !mBoard->HasConveyorBeltSeedBank()) {
            SeedBank* bank = mBoard->mSeedBank;
            for (int i = 0; i < bank->mNumPackets; ++i) {
                SeedPacket& packet = bank->mSeedPackets[i];
                // An empty slot has type -1 and must be skipped before its cost is looked up.
                if (packet.mPacketType == -1)
                    continue;
                const int cost = mBoard->GetCurrentPlantCost(SeedType(packet.mPacketType),
                                                             SeedType(packet.mImitaterType));
                const int spare = mBoard->mSunMoney + mBoard->CountSunBeingCollected() - cost;
                if (spare >= 0 && GetSunValue() > spare)
                    packet.FlashIfReady();
            }
            if (mBoard->StageHasFog())
                mRenderOrder = Board::MakeRenderOrder(800000, 0, 2);
        }
        AttachmentDetachCrossFadeParticleType(mAttachmentID, PARTICLE_COIN_PICKUP_ARROW, nullptr);
        if ((mType == COIN_SILVER || mType == COIN_GOLD) && mApp && mBoard &&
            mApp->IsFirstTimeAdventureMode() && mBoard->mLevel == 11)
            mBoard->DisplayAdvice(L"[ADVICE_CLICKED_ON_COIN]", MESSAGE_STYLE_HINT,
                                  ADVICE_CLICKED_ON_COIN);
        return;
    }

    CollectLevelAward(endlessAward);
}

// The first matching case decides sound and payout, so the order of the chain is part of the
// rules. A trophy on adventure level 50 pays three diamonds, not the single one of the later
// trophy case. Whatever the case, the shared part below ends the level and removes the arrows.
void Coin::CollectLevelAward(bool endlessAward)
{
    const bool quickPlay = mApp && mApp->IsQuickPlayMode();
    const bool firstTime = mApp && mApp->IsFirstTimeAdventureMode();
    // Without a board the level is 0, which matches none of the level numbers tested below.
    const int level = mBoard ? mBoard->mLevel : 0;
    auto sample = [this](int id) {
        if (mApp)
            mApp->PlaySample(id);
    };
    // Bags collected in quick play or as endless awards fade at once. In the later cases the
    // pickup is kept and grows on its way to the award position.
    if (quickPlay && mType == COIN_MONEY_BAG) {
        PlayObjectFoley(FOLEY_COIN);
        FanOutCoins(COIN_GOLD, 5);
        StartFade();
    } else if (endlessAward) {
        if (mType == COIN_AWARD_DIAMOND_BAG) {
            sample(Kova::SOUND_DIAMOND);
            FanOutCoins(COIN_DIAMOND, 1);
            StartFade();
        } else if (mType == COIN_MONEY_BAG) {
            PlayObjectFoley(FOLEY_COIN);
            FanOutCoins(COIN_GOLD, 5);
            StartFade();
        }
    } else if (mApp && mApp->IsScaryPotterLevel()) {
        // Other awards on these levels pass without a sound or payout, but still go through the
        // shared steps after the chain.
        if (mType == COIN_TROPHY || mType == COIN_MONEY_BAG) {
            PlayObjectFoley(FOLEY_COIN);
            FanOutCoins(COIN_GOLD, 5);
        }
    } else if (mApp && mApp->IsAdventureMode() && level == 50) {
        FanOutCoins(COIN_DIAMOND, 3);
    } else if (firstTime && level == 4) {
        sample(Kova::SOUND_SHOVEL);
    } else if (firstTime && (level == 24 || level == 34 || level == 44)) {
        sample(Kova::SOUND_TAP2);
    } else if (mType == COIN_TROPHY) {
        sample(Kova::SOUND_DIAMOND);
        FanOutCoins(COIN_DIAMOND, 1);
    } else if (mType == COIN_MONEY_BAG) {
        PlayObjectFoley(FOLEY_COIN);
        FanOutCoins(COIN_GOLD, 5);
    } else {
        sample(Kova::SOUND_SEEDLIFT);
        sample(Kova::SOUND_TAP2);
    }

    if (mApp)
        mApp->AddZelParticle(mPosX + 30.0f, mPosY + 30.0f, mRenderOrder + 1, PARTICLE_STARBURST);
    if (mBoard)
        mBoard->FadeOutLevel();
    AttachmentDetachCrossFadeParticleType(mAttachmentID, PARTICLE_SEED_PACKET, nullptr);
    AttachmentDetachCrossFadeParticleType(mAttachmentID, PARTICLE_AWARD_PICKUP_ARROW, nullptr);
    AttachmentDetachCrossFadeParticleType(mAttachmentID, PARTICLE_COIN_PICKUP_ARROW, nullptr);

    if (mType == COIN_ZOMBIE_NOTE) {
        AddPickupEffect(30, 30);
        // The glow is attached with half the pickup's size as offset, so it stays centred while
        // the award flies, and its render order puts it just behind. Creating the effect can yield
        // null, in which case nothing is attached.
        StartFade();
    } else if (!endlessAward && mApp && mApp->Is3DAccelerated() && !quickPlay) {
        const float ax = float(mWidth / 2);
        const float ay = float(mHeight / 2);
        if (ZelParticleSystem* glow =
                mApp->AddZelParticle(mPosX + ax, mPosY + ay, mRenderOrder - 1, PARTICLE_AWARD))
            AttachParticle(mAttachmentID, glow, ax, ay);
    }
    // The curves in UpdateCollected take this counter as their time, so it must start at 0 or the
    // award would jump ahead on its path.
    mDisappearCounter = 0;
}

// The kinds are tested in order and what is left gets the award position. UpdateCollected asks
// again on each update, so money in flight changes course if the store dialog opens or closes.
Kova::TPoint<float> Coin::CollectTarget() const
{
    if (IsSun(mType))
        return {float(Kova::Board_SunCoin_CollectTarget.mX),
                float(Kova::Board_SunCoin_CollectTarget.mY)};
    if (IsMoney(mType)) {
        if (mApp && mApp->GetDialog(DIALOG_STORE) != nullptr)
            return {662.0f, 546.0f};
        return {130.0f, 550.0f};
    }
    if (IsPresentWithAdvice(mType))
        return {35.0f, 487.0f};
    // Half the size is subtracted because mPosX and mPosY mark the top left corner, while the
    // award should be centred on the point.
    return {float(Kova::Coin_AwardSeedpacket_Pos.mX - mWidth / 2),
            float(Kova::Coin_AwardSeedpacket_Pos.mY - mHeight / 2)};
}

void Coin::UpdateCollected()
{
    const float f = mApp ? mApp->GetAdaptiveFrames(1.0f) : 1.0f;
    if (mType == COIN_PLANT_PRESENT || mType == COIN_AWARD_PLANT_PRESENT) {
        mDisappearCounter += Frames(1);
        if (mDisappearCounter >= 200)
            StartFade();
        return;
    }
    if (mType == COIN_USABLE_SEED_PACKET) {
        mDisappearCounter += Frames(1);
        return;
    }
    const bool flies = IsSun(mType) || IsMoney(mType) || IsPresentWithAdvice(mType);
    // Kinds that neither fly nor count as level awards, such as plain chocolate, have nothing to
    // do here; Collect has already started their fade.
    if (!flies && !IsLevelAward(mType))
        return;

    const Kova::TPoint<float> target = CollectTarget();
    // Position and scale are functions of the counter alone. The award arrives at 350 and goes on
    // growing until 400, when it is twice its normal size.
    if (IsLevelAward(mType)) {
        mDisappearCounter += Frames(1);
        mScale = ZelAnimateCurveFloat(0, 400, mDisappearCounter, 1.01f, 2.0f, CURVE_DOUBLE_S);
        mPosX =
            ZelAnimateCurveFloat(0, 350, mDisappearCounter, mCollectX, target.mX, CURVE_INV_QUAD);
        mPosY =
            ZelAnimateCurveFloat(0, 350, mDisappearCounter, mCollectY, target.mY, CURVE_INV_QUAD);
        return;
    }

    // Each axis covers 1/21 of its remaining distance per normal frame: 210 units away the step is
    // 10, and from 200 about 9.5. The pickup slows down and never quite reaches the target, which
    // is why arrival is tested with a radius. The distance used for that is the one before this
    // step.
    const float dx = std::fabs(mPosX - target.mX);
    const float dy = std::fabs(mPosY - target.mY);
    if (mPosX > target.mX)
        mPosX -= dx * f / 21.0f;
    else if (mPosX < target.mX)
        mPosX += dx * f / 21.0f;
    if (mPosY > target.mY)
        mPosY -= dy * f / 21.0f;
    else if (mPosY < target.mY)
        mPosY += dy * f / 21.0f;
    mCollectDistance = std::sqrt(dx * dx + dy * dy);

    if (IsSun(mType) || IsMoney(mType)) {
        // ScoreCoin kills the coin, so nothing may follow it here.
        if (mCollectDistance < (IsMoney(mType) ? 12.0f : 8.0f)) {
            ScoreCoin();
            return;
        }
        // The size shrinks over the last 20 units and stops at half: at distance 14 the factor is
        // 0.7, and from 10 inwards it is 0.5. Money is credited below 12, so it gets no smaller
        // than about 0.6.
        mScale = ClampFloat(mCollectDistance * 0.05f, 0.5f, 1.0f) * GetSunScale();
        return;
    }

    if (mCollectDistance >= Kova::InvertAndScale(kPresentArrivalDistance) || mBoard == nullptr)
        return;
    // A present that arrives before the unlock message was ever shown displays it and waits. Once
    // the message is marked as shown, the present stays until another advice replaces it or its
    // duration runs out, and then dies.
    if (!mBoard->mAdviceShown[ADVICE_UNLOCKED_MODE]) {
        mBoard->DisplayAdvice(mType == COIN_MORE_WAYS_PRESENT ? L"[UNLOCKED_MOREWAYS]"
                                                              : L"[UNLOCKED_MINIGAMES]",
                              MESSAGE_STYLE_UNLOCKED, ADVICE_UNLOCKED_MODE);
    } else if (mBoard->mAdviceType != ADVICE_UNLOCKED_MODE || mBoard->mAdvice == nullptr ||
               mBoard->mAdvice->mDuration <= 0) {
        Die();
    }
}

// Die runs first, yet mType and the value are read afterwards, so Die must leave the fields
// intact. The player's purse is credited even without a board; only the board's own counters need
// one.
void Coin::ScoreCoin()
{
    Die();
    if (IsSun(mType)) {
        if (mBoard)
            mBoard->AddSunMoney(GetSunValue());
        return;
    }
    if (!IsMoney(mType))
        return;
    const int value = GetCoinValue(mType);
    if (mApp && mApp->mPlayerInfo)
        mApp->mPlayerInfo->AddCoins(value);
    if (mBoard == nullptr)
        return;
    mBoard->mCoinsCollected += value;
    if (mType == COIN_SILVER || mType == COIN_GOLD) {
        ++mBoard->mCoinStreak;
        // The streak counts coins, not their value, and diamonds neither extend nor reset it here.
        // Testing for equality makes the grant happen once, as the count passes 30.
        if (mBoard->mCoinStreak == 30 && mApp && mApp->mGameMode != GAMEMODE_CHALLENGE_ZEN_GARDEN)
            mBoard->GrantAchievement(ACHIEVEMENT_PENNY_PINCHER, true);
    } else {
        ++mBoard->mDiamondsCollected;
    }
}

// Applies the same sound and Collect as a touch, but without MouseDown's scene and pause tests.
// Coins fanned out from an award are left alone, as are usable seed packets and the awards
// themselves.
void Coin::TryAutoCollectAfterLevelAward()
{
    if (mCollected || mDead)
        return;
    const bool collect = (IsMoney(mType) && mMotion != COIN_MOTION_FAN_OUT) || IsSun(mType) ||
                         mType == COIN_PLANT_PRESENT || mType == COIN_CHOCOLATE ||
                         IsPresentWithAdvice(mType);
    if (!collect)
        return;
    PlayCollectSound();
    Collect();
}
