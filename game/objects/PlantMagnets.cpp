// The two magnets: the magnet-shroom pulling one metal object off a zombie (or a ladder off the
// board) and recharging, and the gold magnet pulling coins to itself and paying them out.
#include <cmath>

#include "framework/graphics/Image.h"
#include "framework/util/MTRand.h"
#include "game/app/LayoutConstants.h"
#include "game/app/PlayerInfo.h"
#include "game/board/Board.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelRandom.h"
#include "game/objects/Coin.h"
#include "game/objects/GridItem.h"
#include "game/objects/PlantBehaviourSupport.h"
#include "game/res/Resources.h"

using namespace plantbehaviour;

namespace {
// Pulls metal objects or coins towards a plant and keeps them in its mMagnetItems slots, where
// MAGNET_ITEM_NONE marks a free one. Both update methods first glide the held items towards an
// offset from the plant, then step through ready, attracting and recharging. The magnet-shroom
// uses slot 0 alone: it strips one object from the best zombie, or takes a ladder if no zombie
// qualifies, and holds it until the recharge ends. The gold magnet fills as many slots as it finds
// coins for, and credits each coin when it arrives.
constexpr int kMagnetRechargeTime = 1500;
constexpr int kMagnetReach = 270;
constexpr int kMagnetReachEating = 320;
// Inside this distance the magnet-shroom stops moving its item, and the gold magnet pays the coin
// out.
constexpr int kItemArrivedDistance = 20;
constexpr int kCoinMinAge = 50;

float Distance2D(float x1, float y1, float x2, float y2)
{
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

// Jitter added to an item's resting offset, so that objects do not settle at the same spot each
// time. A bucket's base of 25 becomes 15 to 35 before scaling.
float Spread() { return RandRangeFloat(-10, 10); }

// What a magnet-shroom can take off this zombie. A digger's pick axe only while it tunnels, is
// dizzy or walks with it, not while it climbs out of the ground.
bool CarriesMetal(const Zombie& zombie)
{
    // A digger is judged by its axe alone, as this returns before the helmet and shield tests.
    if (zombie.mZombieType == ZOMBIE_DIGGER)
        return zombie.mHasObject && (zombie.mZombiePhase == ZPHASE_DIGGER_DIG ||
                                     zombie.mZombiePhase == ZPHASE_DIGGER_DIZZY ||
                                     zombie.mZombiePhase == ZPHASE_DIGGER_WALK_RIGHT);
    if (zombie.mZombieType == ZOMBIE_POGO)
        return zombie.mHasObject;
    // Each kind accepted here needs a matching branch in MagnetShroomAttactItem. Without one the
    // magnet would spend its whole recharge with an empty slot and the zombie would keep its
    // object.
    return zombie.mHelmType == HELMTYPE_BUCKET || zombie.mHelmType == HELMTYPE_FOOTBALL ||
           zombie.mShieldType == SHIELDTYPE_DOOR || zombie.mShieldType == SHIELDTYPE_LADDER ||
           zombie.mZombiePhase == ZPHASE_JACK_WIND;
}

// A track's position less half an image: where the image's top left lies on the track.
void TrackCorner(Zombie& zombie, const char* track, Kova::Image* image, float& x, float& y)
{
    // If the image is null, the track's own position is kept uncorrected.
    zombie.GetTrackPosition(TrackId(track), x, y);
    if (image != nullptr) {
        x -= image->GetWidth() / 2;
        y -= image->GetHeight() / 2;
    }
}
} // namespace

// For a magnet-shroom this returns slot 0 even when it is occupied, so the result is not null and
// the state machine must prevent a second grab. A gold magnet gets its first free slot, or null
// when all are taken.
MagnetItem* Plant::GetFreeMagnetItem()
{
    if (mSeedType != SEED_GOLD_MAGNET)
        return &mMagnetItems[0];
    for (MagnetItem& item : mMagnetItems) {
        if (item.mItemType == MAGNET_ITEM_NONE)
            return &item;
    }
    return nullptr;
}

// ---- Magnet-shroom ----

void Plant::UpdateMagnetShroom()
{
    for (MagnetItem& item : mMagnetItems) {
        if (item.mItemType == MAGNET_ITEM_NONE)
            continue;
        const float vx = float(mX) + item.mDestOffsetX - item.mPosX;
        const float vy = float(mY) + item.mDestOffsetY - item.mPosY;
        // Each step covers 5% of what remains, so an item 100 away moves to 95 and then to 90.25,
        // slowing as it nears. It stops just inside 20 and hangs there, short of the exact offset.
        if (std::sqrt(vx * vx + vy * vy) >= kItemArrivedDistance) {
            item.mPosX += 0.05f * vx;
            item.mPosY += 0.05f * vy;
        }
    }

    if (mState == PLANT_STATE_MAGNET_RECHARGING) {
        // The countdown was set when the pull began, not when this state was entered, so the pull
        // animation takes up part of the 1500 steps.
        if (mStateCountdown < 1) {
            mState = PLANT_STATE_READY;
            PlayBodyReanim(TrackId("anim_idle"), REANIM_LOOP, 30,
                           IsIZombie(mApp) ? 0 : RandRangeFloat(10, 15));
            // When IsIZombie holds, the animation rate is kept at zero, so the plant stands in a
            // still pose.
            if (IsIZombie(mApp)) {
                if (Reanimation* body = Body(*this))
                    body->mAnimRate = 0;
            }
            // Clearing the type is what makes the held object vanish and frees the slot for the
            // next pull.
            mMagnetItems[0].mItemType = MAGNET_ITEM_NONE;
        }
        return;
    }
    if (mState == PLANT_STATE_MAGNET_ATTRACTING) {
        // The state moves on only when the pull animation has finished. The return below keeps the
        // search for targets to the ready state.
        if (BodyLoopDone(*this)) {
            PlayBodyReanim(TrackId("anim_nonactive_idle2"), REANIM_LOOP, 20, 2);
            if (IsIZombie(mApp)) {
                if (Reanimation* body = Body(*this))
                    body->mAnimRate = 0;
            }
            mState = PLANT_STATE_MAGNET_RECHARGING;
        }
        return;
    }

    Zombie* best = nullptr;
    float bestScore = 0;
    Zombie* zombie = nullptr;
    while (mBoard->IterateZombies(zombie)) {
        const int rows = zombie->mRow - mRow;
        // Skips zombies that are charmed, headless, not at normal height, still rising or dying,
        // those more than two rows away, and those without metal to give.
        if (zombie->mMindControlled || !zombie->mHasHead ||
            zombie->mZombieHeight != ZHEIGHT_NORMAL || zombie->mZombiePhase == ZPHASE_RISE ||
            zombie->IsDeadOrDying() || rows < -2 || rows > 2 || !CarriesMetal(*zombie))
            continue;
        const Kova::TRect<int> rect = zombie->GetZombieRect();
        // A zombie that has not yet come in from the right edge is out of bounds, even if the
        // circle would reach it.
        if (rect.mX > Kova::WIDE_BOARD_WIDTH)
            continue;
        // An eating zombie can be caught from 50 further away.
        const int reach = zombie->mIsEating ? kMagnetReachEating : kMagnetReach;
        if (!GetCircleRectOverlap(mX, mY + 20, reach, rect))
            continue;
        // The lowest score wins, and each row of difference costs 80 on top of the distance. A
        // zombie 150 away in the next row scores 230 and loses to one 200 away in the same row.
        const float score = Distance2D(float(mX), float(mY), float(rect.mX), float(rect.mY)) +
                            80.0f * float(std::abs(rows));
        if (best == nullptr || score < bestScore) {
            best = zombie;
            bestScore = score;
        }
    }
    // Any zombie that qualifies takes precedence over ladders, however close a ladder may be.
    if (best != nullptr) {
        MagnetShroomAttactItem(best);
        return;
    }

    GridItem* ladder = nullptr;
    float ladderScore = 0;
    GridItem* item = nullptr;
    while (mBoard->IterateGridItems(item)) {
        if (item->mGridItemType != GRIDITEM_LADDER)
            continue;
        const int cols = std::abs(item->mGridX - mPlantCol);
        const int rows = std::abs(item->mGridY - mRow);
        if (cols > 2 || rows > 2)
            continue;
        // The larger of the two cell distances decides, and the small row term breaks ties in
        // favour of nearer rows. A ladder two columns away in the same row scores 2.0, while one
        // two rows away in the same column scores 2.1.
        const float score = float(std::max(cols, rows)) + 0.05f * float(rows);
        if (ladder == nullptr || score < ladderScore) {
            ladder = item;
            ladderScore = score;
        }
    }
    if (ladder == nullptr)
        return;
    mState = PLANT_STATE_MAGNET_ATTRACTING;
    mStateCountdown = kMagnetRechargeTime;
    PlayBodyReanim(TrackId("anim_shooting"), REANIM_PLAY_ONCE_AND_HOLD, 20, 12);
    PlayObjectFoley(FOLEY_MAGNETSHROOM);
    ladder->GridItemDie();
    MagnetItem* slot = GetFreeMagnetItem();
    slot->mPosX = float(mBoard->GridToPixelX(ladder->mGridX, ladder->mGridY) + 40);
    slot->mPosY = float(mBoard->GridToPixelY(ladder->mGridX, ladder->mGridY));
    slot->mDestOffsetX = Spread() + 10;
    slot->mDestOffsetY = Spread();
    slot->mItemType = MAGNET_ITEM_LADDER_PLACED;
}

// Starts the pull and takes one object from the zombie, which must have passed CarriesMetal. The
// first matching branch wins, so a zombie with both a bucket and a screen door loses only the
// bucket. Each branch picks the item type, strips the object, and works out where it starts and
// where it will rest.
void Plant::MagnetShroomAttactItem(Zombie* zombie)
{
    using namespace Kova;
    mState = PLANT_STATE_MAGNET_ATTRACTING;
    mStateCountdown = kMagnetRechargeTime;
    PlayBodyReanim(TrackId("anim_shooting"), REANIM_PLAY_ONCE_AND_HOLD, 20, 12);
    PlayObjectFoley(FOLEY_MAGNETSHROOM);
    MagnetItem* slot = GetFreeMagnetItem();
    float x = zombie->mPosX;
    float y = zombie->mPosY;
    float destX = 0;
    float destY = 0;
    int type = MAGNET_ITEM_NONE;

    if (zombie->mHelmType == HELMTYPE_BUCKET) {
        // Adding the damage index keeps the bucket's worn look while it flies, which relies on the
        // bucket item types being consecutive. The index has to be read before the helmet is
        // cleared below.
        type = MAGNET_ITEM_BUCKET_1 + zombie->GetHelmDamageIndex();
        zombie->mHelmHealth = 0;
        zombie->mHelmType = HELMTYPE_NONE;
        // The bucket's tracks are hidden and the hair it covered is shown again.
        zombie->ReanimShowPrefix(TrackId("anim_bucket"), -1);
        zombie->ReanimShowPrefix(TrackId("anim_hair"), 0);
        TrackCorner(*zombie, "anim_bucket", IMAGE_REANIM_ZOMBIE_BUCKET1, x, y);
        destX = Spread() + 25;
        destY = Spread() + 20;
    } else if (zombie->mHelmType == HELMTYPE_FOOTBALL) {
        type = MAGNET_ITEM_FOOTBALL_HELMET_1 + zombie->GetHelmDamageIndex();
        zombie->mHelmHealth = 0;
        zombie->mHelmType = HELMTYPE_NONE;
        zombie->ReanimShowPrefix(TrackId("zombie_football_helmet"), -1);
        zombie->ReanimShowPrefix(TrackId("anim_hair"), 0);
        x = zombie->mPosX + 37;
        y = zombie->mPosY - 60;
        destX = Spread() + 20;
        destY = Spread() + 20;
    } else if (zombie->mShieldType == SHIELDTYPE_DOOR) {
        type = MAGNET_ITEM_DOOR_1 + zombie->GetShieldDamageIndex();
        // The position comes from the door's own track, so it is read before the shield is
        // detached.
        TrackCorner(*zombie, "anim_screendoor", IMAGE_REANIM_ZOMBIE_SCREENDOOR1, x, y);
        zombie->DetachShield();
        zombie->mZombiePhase = ZPHASE_NORMAL;
        // A zombie in the middle of eating keeps its eating animation, and only a walking one
        // needs its walk restarted without the door.
        if (!zombie->mIsEating)
            zombie->StartWalkAnim(0);
        destX = Spread() + 30;
        destY = Spread();
    } else if (zombie->mShieldType == SHIELDTYPE_LADDER) {
        type = MAGNET_ITEM_LADDER_1 + zombie->GetShieldDamageIndex();
        zombie->DetachShield();
        x = zombie->mPosX + 31;
        y = zombie->mPosY + 20;
        if (Image* ladder = IMAGE_REANIM_ZOMBIE_LADDER_5) {
            x -= ladder->GetCelWidth() / 2;
            y -= ladder->GetCelHeight() / 2;
        }
        destX = Spread() + 30;
        destY = Spread();
    } else if (zombie->mZombieType == ZOMBIE_POGO) {
        // The zombie's arm decides which pogo stick picture the item uses.
        type = zombie->mHasArm ? MAGNET_ITEM_POGO_1 : MAGNET_ITEM_POGO_3;
        // The track is read before PogoBreak takes the stick away.
        zombie->GetTrackPosition(TrackId("zombie_pogo_stick"), x, y);
        if (Image* stick = IMAGE_REANIM_ZOMBIE_POGO_STICKDAMAGE1) {
            x += 40 - stick->GetWidth() / 2;
            y += 84 - stick->GetHeight() / 2;
        }
        zombie->PogoBreak(DAMAGE_NO_REMAINS);
        destX = Spread() + 44;
        destY = Spread() + 10;
    } else if (zombie->mZombiePhase == ZPHASE_JACK_WIND) {
        type = MAGNET_ITEM_JACK_IN_THE_BOX;
        TrackCorner(*zombie, "zombie_jackbox_box", IMAGE_REANIM_ZOMBIE_JACKBOX_BOX, x, y);
        zombie->StopZombieSound();
        zombie->PickRandomSpeed();
        // Leaving the winding phase also stops CarriesMetal from matching this zombie for its box
        // again.
        zombie->mZombiePhase = ZPHASE_NORMAL;
        zombie->ReanimShowTrack(TrackId("zombie_jackbox_box"), -1);
        zombie->ReanimShowTrack(TrackId("zombie_jackbox_handle"), -1);
        destX = Spread() + 20;
        destY = Spread() + 15;
    } else if (zombie->mZombieType == ZOMBIE_DIGGER) {
        type = MAGNET_ITEM_PICK_AXE;
        TrackCorner(*zombie, "zombie_digger_pickaxe", IMAGE_REANIM_ZOMBIE_DIGGER_PICKAXE, x, y);
        zombie->DiggerLoseAxe();
        destX = Spread() + 45;
        destY = Spread() + 15;
    }
    slot->mPosX = x;
    slot->mPosY = y;
    slot->mDestOffsetX = Kova::Scale(destX);
    slot->mDestOffsetY = Kova::Scale(destY);
    // Setting the type makes the slot live. The glide loop has already run in this update, so the
    // object starts moving on the next one.
    slot->mItemType = type;
}

// ---- Gold magnet ----

Coin* Plant::FindGoldMagnetTarget()
{
    Coin* best = nullptr;
    float bestDistance = 0;
    Coin* coin = nullptr;
    while (mBoard->IterateCoins(coin)) {
        // Only silver, gold and diamonds are attracted, so other things handled as coins stay
        // where they are.
        if (coin->mType != COIN_SILVER && coin->mType != COIN_GOLD && coin->mType != COIN_DIAMOND)
            continue;
        // Coins still fanning out, already collected or younger than 50 steps are passed over.
        if (coin->mMotion == COIN_MOTION_FAN_OUT || coin->mCollected || coin->mAge < kCoinMinAge)
            continue;
        const float distance =
            Distance2D(float(mX + 40), float(mY + 40), coin->mPosX + float(coin->mWidth) / 2,
                       coin->mPosY + float(coin->mHeight) / 2);
        // Distances run from the plant's centre to the coin's, and on a tie the coin met first is
        // kept. With no suitable coin the result stays null.
        if (best == nullptr || distance < bestDistance) {
            best = coin;
            bestDistance = distance;
        }
    }
    return best;
}

// Claims coins nearest first until the slots are full or no coin is left. Setting mItemType is
// what makes the next GetFreeMagnetItem call move on to another slot.
void Plant::GoldMagnetFindTargets()
{
    for (MagnetItem* slot = GetFreeMagnetItem(); slot != nullptr; slot = GetFreeMagnetItem()) {
        Coin* coin = FindGoldMagnetTarget();
        if (coin == nullptr)
            return;
        slot->mPosX = coin->mPosX + 15;
        slot->mPosY = coin->mPosY + 15;
        slot->mDestOffsetX = RandRangeFloat(20, 40);
        // This gives 0 to 20 down from the plant's top, so coins converge on slightly different
        // points.
        slot->mDestOffsetY = RandRangeFloat(-20, 0) + 20;
        slot->mItemType = coin->mType == COIN_SILVER ? MAGNET_ITEM_SILVER_COIN
                          : coin->mType == COIN_GOLD ? MAGNET_ITEM_GOLD_COIN
                                                     : MAGNET_ITEM_DIAMOND;
        // The coin leaves the board now, after its position and type have been copied. Its value
        // is credited only when the slot's item reaches the plant.
        coin->Die();
    }
}

// Reports whether any gold magnet on the ground is in the first half of its pull. Coins are
// claimed at 0.4 of that animation, so waiting until 0.5 keeps a second magnet from starting for
// coins that are about to be taken.
bool Plant::IsAGoldMagnetAboutToSuck()
{
    Plant* plant = nullptr;
    while (mBoard->IteratePlants(plant)) {
        if (plant->mSeedType != SEED_GOLD_MAGNET || plant->NotOnGround() ||
            plant->mState != PLANT_STATE_MAGNET_ATTRACTING)
            continue;
        Reanimation* body = Body(*plant);
        if (body != nullptr && body->mAnimTime < 0.5f)
            return true;
    }
    return false;
}

void Plant::UpdateGoldMagnetShroom()
{
    bool moving = false;
    for (MagnetItem& item : mMagnetItems) {
        if (item.mItemType == MAGNET_ITEM_NONE)
            continue;
        const float vx = float(mX) + item.mDestOffsetX - item.mPosX;
        const float vy = float(mY) + item.mDestOffsetY - item.mPosY;
        const float d = std::sqrt(vx * vx + vy * vy);
        if (d < kItemArrivedDistance) {
            const CoinType coin = item.mItemType == MAGNET_ITEM_SILVER_COIN ? COIN_SILVER
                                  : item.mItemType == MAGNET_ITEM_GOLD_COIN ? COIN_GOLD
                                                                            : COIN_DIAMOND;
            const int value = Coin::GetCoinValue(coin);
            // Without a player profile the coins are not banked, but the board's own total below
            // still counts them.
            if (mApp != nullptr && mApp->mPlayerInfo != nullptr)
                mApp->mPlayerInfo->AddCoins(value);
            mBoard->mCoinsCollected += value;
            PlayObjectFoley(FOLEY_COIN);
            item.mItemType = MAGNET_ITEM_NONE;
        } else {
            // Slow while far, quicker near the plant.
            const float k = ZelAnimateCurveFloatTime(300, 0, d, 0.02f, 0.05f, CURVE_LINEAR);
            // k is the share of the remaining distance covered in this step: 0.02 at 300 away,
            // 0.05 at the plant. At 150 it is 0.035, a step of 5.25.
            item.mPosX += k * vx;
            item.mPosY += k * vy;
            moving = true;
        }
    }

    Reanimation* body = Body(*this);
    if (mState == PLANT_STATE_MAGNET_RECHARGING) {
        if (mStateCountdown < 1)
            mState = PLANT_STATE_READY;
    } else if (mState == PLANT_STATE_MAGNET_ATTRACTING) {
        // The coins are claimed partway through the animation, so the pull is seen to begin before
        // they move.
        if (body != nullptr && body->ShouldTriggerTimedEvent(0.4f)) {
            PlayObjectFoley(FOLEY_MAGNETSHROOM);
            GoldMagnetFindTargets();
        }
        // Both the animation and the last coin must be done. A long flight therefore keeps the
        // magnet attracting, and recharging starts with its slots paid out.
        if (BodyLoopDone(*this) && !moving) {
            PlayIdleAnim(14);
            mState = PLANT_STATE_MAGNET_RECHARGING;
            mStateCountdown = RandRangeInt(200, 300);
        }
    } else if (!IsAGoldMagnetAboutToSuck() && Kova::Rand(50) == 0 &&
               FindGoldMagnetTarget() != nullptr) {
        // Getting here takes a one in 50 chance per step, no other magnet about to pull, and at
        // least one coin in sight. That coin is not reserved, as GoldMagnetFindTargets searches
        // afresh when the animation reaches 0.4.
        mBoard->ShowCoinBank();
        mState = PLANT_STATE_MAGNET_ATTRACTING;
        PlayBodyReanim(TrackId("anim_attract"), REANIM_PLAY_ONCE_AND_HOLD, 20, 12);
    }
}
