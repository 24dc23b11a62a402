// Pickups: creation with their body animation, falling and landing, the disappear timer and
// fade, collection by touch or automatically, the flight to the counters and the scoring.
#include "game/objects/Coin.h"

#include <cmath>

#include "framework/app/KovaAppBase.h"
#include "framework/graphics/Image.h"
#include "framework/util/MTRand.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/Attachment.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelMath.h"
#include "game/effects/ZelParticle.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/effects/ZelRandom.h"
#include "game/minigames/Challenge.h"
#include "game/objects/CoinEffectIds.h"
#include "game/objects/CursorObject.h"
#include "game/objects/ObjectEffects.h"
#include "game/objects/ObjectImage.h"
#include "game/objects/PlantDefinitions.h"
#include "game/objects/SeedBank.h"
#include "game/res/Resources.h"
#include "game/screens/CutScene.h"

namespace {

using namespace coineffects;

} // namespace

// A range test, so silver, gold and diamond must stay together in the enum.
bool Coin::IsMoney(CoinType type) { return type >= COIN_SILVER && type <= COIN_DIAMOND; }

// Also a range test: the three sun types must stay side by side, with COIN_SUN first and
// COIN_LARGE_SUN last.
bool Coin::IsSun(CoinType type) { return type >= COIN_SUN && type <= COIN_LARGE_SUN; }

// Like level awards, these two get an arrow and don't time out in UpdateFall.
bool Coin::IsPresentWithAdvice(CoinType type)
{
    return type == COIN_MINIGAMES_PRESENT || type == COIN_MORE_WAYS_PRESENT;
}

// Types listed here get an arrow, don't time out and are mostly held back from fading. A present
// or chocolate counts only in its COIN_AWARD_ form, so the ordinary drops still disappear. A new
// award type has to be added here.
bool Coin::IsLevelAward(CoinType type)
{
    switch (type) {
    case COIN_AWARD_SEED_PACKET:
    case COIN_TROPHY:
    case COIN_SHOVEL:
    case COIN_ALMANAC:
    case COIN_CAR_KEYS:
    case COIN_WATERING_CAN:
    case COIN_TACO:
    case COIN_ZOMBIE_NOTE:
    case COIN_MONEY_BAG:
    case COIN_AWARD_PLANT_PRESENT:
    case COIN_AWARD_DIAMOND_BAG:
    case COIN_AWARD_CHOCOLATE:
    case COIN_AWARD_MINIGAMES_PRESENT:
    case COIN_BACON:
        return true;
    default:
        return false;
    }
}

int Coin::GetSunValue() const
{
    return mType == COIN_SUN ? 25 : mType == COIN_SMALL_SUN ? 15 : mType == COIN_LARGE_SUN ? 50 : 0;
}

int Coin::GetCoinValue(CoinType type)
{
    return type == COIN_SILVER    ? kSilverValue
           : type == COIN_GOLD    ? kGoldValue
           : type == COIN_DIAMOND ? kDiamondValue
                                  : 0;
}

// Gives 1 for types other than small and large suns, so CoinInitialize can multiply by it whatever
// the type.
float Coin::GetSunScale() const
{
    return mType == COIN_SMALL_SUN ? 0.5f : mType == COIN_LARGE_SUN ? 2.0f : 1.0f;
}

// Resets the pickup, then attaches its body, takes its size from its picture and sets up its
// motion. The position shifts for money come before the motion, so landing heights worked out from
// mPosY include them.
void Coin::CoinInitialize(int x, int y, CoinType type, CoinMotion motion)
{
    mDead = false;
    mType = type;
    mPosX = float(x);
    mPosY = float(y);
    // Types without a picture in the switch below keep this size.
    mWidth = 23;
    mHeight = 23;
    mDisappearCounter = 0;
    mCollected = false;
    mFadeCount = 0;
    mMotion = motion;
    mAge = 0;
    mAttachmentID = 0;
    mCollectDistance = 0.0f;
    mRenderOrder = Board::MakeRenderOrder(600000, 0, 1);
    mScale = 1.0f;
    mSeedType = SEED_NONE;
    mWantsArrow = false;
    mHasArrow = false;
    mLanded = false;
    mDropCount = 0;
    mPottedPlant.InitializePottedPlant(SEED_NONE);

    ReanimationType body = ReanimationType(-1);
    float ox = 0.0f;
    float oy = 0.0f;
    bool randomStart = false;
    if (IsSun(type)) {
        body = REANIM_SUN;
        ox = mWidth / 2.0f;
        oy = mHeight / 2.0f;
    } else if (type == COIN_SILVER || type == COIN_GOLD) {
        // A silver coin asked for at 100, 200 starts at 90, 192, and the offset of 9 puts its
        // animation at 99, 201 before scaling.
        mPosX -= 10.0f;
        mPosY -= 8.0f;
        body = type == COIN_SILVER ? REANIM_COIN_SILVER : REANIM_COIN_GOLD;
        ox = 9.0f;
        oy = 9.0f;
        randomStart = true;
    } else if (type == COIN_DIAMOND) {
        mPosX -= 15.0f;
        mPosY -= 15.0f;
        body = REANIM_DIAMOND;
        ox = -3.0f;
        oy = 4.0f;
        randomStart = true;
    }
    if (body != ReanimationType(-1) && mApp != nullptr) {
        if (Reanimation* reanim = mApp->AddReanimation(0.0f, 0.0f, 0, body, false)) {
            reanim->SetPosition(Kova::Scale(mPosX + ox), Kova::Scale(mPosY + oy));
            reanim->mLoopType = ReanimLoopType(0);
            // Suns turn at one fixed rate. Money gets a random rate and, below, a random starting
            // point, so coins dropped together don't spin in step.
            if (IsSun(type))
                reanim->mAnimRate = 6.0f;
            else if (type == COIN_DIAMOND)
                reanim->mAnimRate = RandRangeFloat(50.0f, 80.0f);
            else
                reanim->mAnimRate *= RandRangeFloat(0.6f, 1.0f);
            if (randomStart)
                reanim->mAnimTime = Kova::Rand(0.99f);
            AttachReanim(mAttachmentID, reanim, ox, oy);
        }
    }

    // Stormy night levels lift pickups to the top layer, but later lines can still change the
    // order, as for a usable seed packet.
    if (mApp != nullptr && mApp->IsStormyNightLevel())
        mRenderOrder = Board::MakeRenderOrder(800000, 0, 0);

    Kova::Image* sizeFrom = nullptr;
    bool celSize = false;
    // Starts as true, so a type listed below goes to the top layer unless its case turns this off.
    bool top = true;
    switch (type) {
    case COIN_AWARD_SEED_PACKET:
        sizeFrom = Kova::IMAGE_SEEDPACKETS;
        // The seed packet picture is a sheet, so the size comes from one cel and not from the
        // whole image.
        celSize = true;
        break;
    case COIN_TROPHY:
        sizeFrom = Kova::IMAGE_TROPHY;
        break;
    case COIN_SHOVEL:
        sizeFrom = Kova::IMAGE_SHOVEL;
        break;
    case COIN_CAR_KEYS:
        sizeFrom = Kova::IMAGE_CARKEYS;
        break;
    case COIN_ALMANAC:
        sizeFrom = Kova::IMAGE_ALMANAC;
        break;
    case COIN_WATERING_CAN:
        sizeFrom = Kova::IMAGE_TROPHY_WATERINGCAN;
        break;
    case COIN_TACO:
        sizeFrom = Kova::IMAGE_TACO;
        break;
    case COIN_BACON:
        sizeFrom = Kova::IMAGE_BACON;
        break;
    case COIN_ZOMBIE_NOTE:
        sizeFrom = Kova::IMAGE_ZOMBIE_NOTE_SMALL;
        break;
    case COIN_USABLE_SEED_PACKET:
        sizeFrom = Kova::IMAGE_SEEDPACKETS;
        celSize = true;
        top = false;
        // Below the usual 600000, so usable packets sort under other pickups.
        mRenderOrder = 500002;
        break;
    case COIN_PLANT_PRESENT:
    case COIN_AWARD_PLANT_PRESENT:
        sizeFrom = Kova::IMAGE_PRESENT;
        top = false;
        break;
    case COIN_MONEY_BAG:
    case COIN_AWARD_DIAMOND_BAG:
        sizeFrom = Kova::IMAGE_MONEYBAG_HI_RES;
        break;
    case COIN_CHOCOLATE:
    case COIN_AWARD_CHOCOLATE:
        sizeFrom = Kova::IMAGE_CHOCOLATE;
        break;
    case COIN_MINIGAMES_PRESENT:
    case COIN_MORE_WAYS_PRESENT:
        sizeFrom = Kova::IMAGE_PRESENT;
        break;
    default:
        top = false;
        break;
    }
    if (top)
        mRenderOrder = Board::MakeRenderOrder(800000, 0, 0);
    if (sizeFrom != nullptr) {
        mWidth = celSize ? sizeFrom->GetCelWidth() : sizeFrom->GetWidth();
        mHeight = celSize ? sizeFrom->GetCelHeight() : sizeFrom->GetHeight();
    }
    if (type == COIN_AWARD_SEED_PACKET)
        LoadSeedPacketImage(GetFinalSeedPacketType());
    mWidth = Kova::Inverse(mWidth);
    mHeight = Kova::Inverse(mHeight);

    // The plant inside a present is settled when the present appears, not when it is opened, and
    // replaces the SEED_NONE record made above.
    if (type == COIN_PLANT_PRESENT || type == COIN_AWARD_PLANT_PRESENT)
        mPottedPlant.InitializePottedPlant(PickPresentSeed());

    // Each motion sets the starting speed and mGroundY, the height at which UpdateFall stops the
    // drop. A negative mVelY moves up.
    switch (motion) {
    case COIN_MOTION_FROM_SKY:
    case COIN_MOTION_FROM_SKY_SLOW:
        mVelY = motion == COIN_MOTION_FROM_SKY ? 0.66f : 0.33f;
        mVelX = 0.0f;
        mGroundY = Kova::Rand(kSkySunLandingRange) + kSkySunLandingTop * Kova::SEED_PACKET_VERT_GAP;
        break;
    case COIN_MOTION_FROM_PLANT:
        // Starts upward at 1.7 to 3.4. With the 0.18 that UpdateFall adds per step, it rises for
        // about 9 to 19 steps before it falls.
        mVelY = -1.7f - Kova::Rand(1.7f);
        mVelX = Kova::Rand(0.8f) - 0.4f;
        mGroundY = int(mPosY + 15.0f + Kova::Rand(20.0f));
        mScale = 0.4f;
        break;
    case COIN_MOTION_FROM_ZOMBIE:
        mVelY = -3.0f - Kova::Rand(2.0f);
        mVelX = Kova::Rand(1.0f) - 0.5f;
        // Keeps the landing height between 80 and 440. The larger items listed below then land 30
        // higher, so theirs lies between 50 and 410.
        mGroundY = std::clamp(int(mPosY + 45.0f + Kova::Rand(20.0f)), 80, 440);
        switch (type) {
        case COIN_AWARD_SEED_PACKET:
        case COIN_USABLE_SEED_PACKET:
        case COIN_TROPHY:
        case COIN_SHOVEL:
        case COIN_CAR_KEYS:
        case COIN_ALMANAC:
        case COIN_WATERING_CAN:
        case COIN_TACO:
        case COIN_BACON:
        case COIN_ZOMBIE_NOTE:
            mGroundY -= 30;
            break;
        default:
            break;
        }
        break;
    case COIN_MOTION_COLLECT_NOW:
        mVelX = 0.0f;
        mVelY = 0.0f;
        mGroundY = 600;
        break;
    case COIN_MOTION_FAN_OUT:
        // FanOutCoins sets the real speed once AddCoin has returned. The ground height plays no
        // part, since UpdateFall handles this motion before its ground test.
        mVelX = 0.0f;
        mVelY = 0.0f;
        mGroundY = 600;
        mRenderOrder = Board::MakeRenderOrder(800000, 0, 1);
        break;
    case COIN_MOTION_THROWN_IN:
        // Ignores the position passed in. From 750, 245 with a pull of 0.3 per step, it moves for
        // 40 full steps and lands at about x 630.
        mVelY = -5.0f;
        mVelX = -3.0f;
        mPosX = 750.0f;
        mPosY = 245.0f;
        mGroundY = 285;
        break;
    default:
        break;
    }
    if (motion == COIN_MOTION_COLLECT_NOW)
        Collect();

    if (mPosX - mWidth < Kova::DOZI_XMIN)
        mPosX = float(mWidth + Kova::DOZI_XMIN);
    // A sun from a plant starts at 0.4 times its final size: 0.2 for a small one, 0.8 for a large
    // one. UpdateFall then grows it to 0.5 or 2.
    mScale *= GetSunScale();
    // Decided once the type is known; the arrow itself is attached only on landing.
    mWantsArrow = CoinGetsBouncyArrow();
    // Fanned-out coins make no launch sound, so a burst doesn't play one for each coin.
    if (motion != COIN_MOTION_FAN_OUT)
        PlayLaunchSound();
}

// Picks among the plants that go with the board's background: seeds 8 to 15 at night, 16 to 23 for
// the pool, 24 to 31 for fog. Without a board the day list is used.
SeedType Coin::PickPresentSeed() const
{
    // Holds each of 0 to 7 once. The lengths of the two lists must match the 8 and 6 passed to
    // Kova::Rand below.
    static constexpr int kDay[] = {0, 1, 2, 3, 7, 4, 5, 6};
    static constexpr int kRoof[] = {32, 34, 35, 36, 37, 39};
    const BackgroundType background = mBoard ? mBoard->mBackground : BACKGROUND_1_DAY;
    switch (background) {
    case BACKGROUND_1_DAY:
        return SeedType(kDay[Kova::Rand(8)]);
    case BACKGROUND_2_NIGHT:
        return SeedType(8 + Kova::Rand(8));
    case BACKGROUND_3_POOL:
        return SeedType(16 + Kova::Rand(8));
    case BACKGROUND_4_FOG:
        return SeedType(24 + Kova::Rand(8));
    case BACKGROUND_5_ROOF:
        return SeedType(kRoof[Kova::Rand(6)]);
    default:
        return SeedType(Kova::Rand(40));
    }
}

// Besides awards and presents, silver and gold coins qualify on level 11 of the first adventure,
// until mFirstCoinDropped is set.
bool Coin::CoinGetsBouncyArrow() const
{
    if (IsLevelAward(mType) || IsPresentWithAdvice(mType))
        return true;
    return (mType == COIN_SILVER || mType == COIN_GOLD) && mApp && mBoard &&
           mApp->IsFirstTimeAdventureMode() && mBoard->mLevel == 11 && !mBoard->mFirstCoinDropped;
}

// The limit for mDisappearCounter, which runs only once the pickup has landed. The garden's 6000
// is tested first and so holds for each type there.
int Coin::GetDisappearTime() const
{
    if (mApp && mApp->mGameMode == GAMEMODE_CHALLENGE_ZEN_GARDEN)
        return 6000;
    if (mType == COIN_DIAMOND || mType == COIN_PLANT_PRESENT || mType == COIN_CHOCOLATE ||
        mHasArrow)
        return 1500;
    if (mType == COIN_USABLE_SEED_PACKET && mApp &&
        (mApp->IsScaryPotterLevel() || mApp->IsSlotMachineLevel()))
        return 1500;
    return 750;
}

// From here a count other than 0 makes Update run the fade in place of falling or collecting.
void Coin::StartFade() { mFadeCount = 15; }

void Coin::Die()
{
    mDead = true;
    AttachmentDie(mAttachmentID);
}

// Lets go of the attachment for a pickup destroyed without Die having been called.
Coin::~Coin() { AttachmentDie(mAttachmentID); }

void Coin::PlayLaunchSound()
{
    if (mType == COIN_DIAMOND || mType == COIN_CHOCOLATE || mType == COIN_AWARD_CHOCOLATE ||
        mType == COIN_AWARD_PLANT_PRESENT || IsPresentWithAdvice(mType))
        PlayObjectFoley(FOLEY_CHIME);
}

void Coin::PlayGroundSound()
{
    if (mType == COIN_GOLD)
        PlayObjectFoley(FOLEY_MONEYFALLS);
}

// Turns a number of ordinary steps into the count for the current frame rate. Without an app the
// number is used as it is.
int Coin::Frames(int n) const { return mApp ? mApp->GetAdaptiveFrames(n) : n; }

// Runs one of three steps, the fade, the flight to the counters or the fall, and then brings the
// attached animation along to the new place. Outside play only the age goes on, except in the
// award scene or while the cut scene runs the intro board.
void Coin::Update()
{
    mAge += Frames(1);
    if (mBoard != nullptr && mApp != nullptr && mApp->mGameScene != SCENE_PLAYING &&
        mApp->mGameScene != SCENE_AWARD &&
        !(mBoard->mCutScene && mBoard->mCutScene->ShouldRunIntroBoard()))
        return;

    const bool adaptive = mApp && mApp->UseAdaptiveFrameRate();
    // At an adaptive rate the count drops by more than 1 and can miss 0, so 0 to 2 is taken as
    // zero. UpdateFade uses the same window.
    bool fading = adaptive ? (mFadeCount < 0 || mFadeCount > 2) : mFadeCount != 0;
    // A collected seed packet doesn't fade while the cursor is still holding something.
    if (mType == COIN_USABLE_SEED_PACKET && mCollected && mBoard &&
        mBoard->mCursorObject->mCursorType != CURSOR_TYPE_NORMAL && !mApp->IsWhackAZombieLevel())
        fading = false;
    if (fading)
        UpdateFade();
    else if (mCollected)
        UpdateCollected();
    else
        UpdateFall();

    if (mAttachmentID != 0) {
        float ox = 0.0f;
        float oy = 0.0f;
        if (mType == COIN_DIAMOND) {
            // Keeps a shrinking diamond centred: at scale 0.5 the offsets are 9 and 6.5, at full
            // scale 0.
            ox = 18.0f - 18.0f * mScale;
            oy = 13.0f - 13.0f * mScale;
        }
        AttachmentUpdateAndMove(mAttachmentID, mPosX + ox, mPosY + oy);
        AttachmentOverrideColor(mAttachmentID, GetColor());
        AttachmentOverrideScale(mAttachmentID, mScale);
        // Comes after the normal colour so that it wins. The silver and gold animation shows only
        // while the coin lies on the ground uncollected.
        if ((mType == COIN_SILVER || mType == COIN_GOLD) && (!mLanded || mCollected))
            AttachmentOverrideColor(mAttachmentID, Kova::Color(0, 0, 0, 0));
    }
}

// Moves the pickup until it reaches mGroundY, then runs the landing steps and the disappear timer.
// Fanned-out coins just glide, slow down and collect themselves.
void Coin::UpdateFall()
{
    const float f = mApp ? mApp->GetAdaptiveFrames(1.0f) : 1.0f;
    if (mMotion == COIN_MOTION_FAN_OUT) {
        if (mApp && mApp->UseAdaptiveFrameRate()) {
            mPosX += mVelX * f;
            mPosY += mVelY * f;
            // About 0.95 * 0.95 * 0.95, the slowing of three ordinary steps in one.
            mVelX *= 0.857f;
            mVelY *= 0.857f;
        } else {
            mPosX += mVelX;
            mPosY += mVelY;
            mVelX *= 0.95f;
            mVelY *= 0.95f;
        }
        if (mAge > 79)
            Collect();
        return;
    }

    // Tests the next height, not the present one, so the pickup is set on the ground line and
    // doesn't sink past it.
    if (mPosY + mVelY < mGroundY) {
        mPosY += mVelY * f;
        // Pickups from the sky get no pull and fall at a steady speed.
        if (mMotion == COIN_MOTION_FROM_PLANT)
            mVelY += 0.18f * f;
        else if (mMotion == COIN_MOTION_FROM_ZOMBIE || mMotion == COIN_MOTION_THROWN_IN)
            mVelY += 0.3f * f;
        mPosX += mVelX * f;
        // Thrown-in pickups skip the side limits. Others that reach an edge are put back on it and
        // sent inward at 0.8 to 1.2.
        if (mMotion != COIN_MOTION_THROWN_IN) {
            if (mPosX > Kova::PC_BOARD_WIDTH - mWidth) {
                mPosX = float(Kova::PC_BOARD_WIDTH - mWidth);
                mVelX = -0.8f - Kova::Rand(0.4f);
            } else if (mPosX < 0.0f) {
                mPosX = 0.0f;
                mVelX = 0.8f + Kova::Rand(0.4f);
            }
        }
    } else {
        // This branch runs on each step after landing, so the flags here and below keep the arrow
        // and the landing sound to a single time.
        if (mWantsArrow && !mHasArrow)
            AttachArrow();
        if (!mLanded) {
            mLanded = true;
            PlayGroundSound();
        }
        mPosY = float(mGroundY);
        mPosX = float(FloatRoundToInt(mPosX));
        // In Last Stand the timer runs only during an onslaught, so pickups lie waiting between
        // them.
        const bool lastStandWaits =
            mApp && mBoard && mApp->mGameMode == GAMEMODE_CHALLENGE_LAST_STAND &&
            !(mBoard->mChallenge &&
              mBoard->mChallenge->mChallengeState == STATECHALLENGE_LAST_STAND_ONSLAUGHT);
        if (!lastStandWaits && !IsLevelAward(mType) && !IsPresentWithAdvice(mType)) {
            mDisappearCounter += Frames(1);
            if (mDisappearCounter >= GetDisappearTime())
                StartFade();
        }
    }

    // Growth goes on in the air and on the ground, and the minimum stops it at exactly the sun's
    // scale.
    if (mMotion == COIN_MOTION_FROM_PLANT) {
        if (mScale < GetSunScale())
            mScale =
                std::min(mScale + (mApp ? mApp->GetAdaptiveFrames(0.02f) : 0.02f), GetSunScale());
    }
}

void Coin::AttachArrow()
{
    // Offsets are from the pickup's position, starting 60 above its middle; the cases below adjust
    // that for each picture.
    float ax = float(mWidth / 2);
    float ay = float(mHeight / 2 - 60);
    if (mType == COIN_TROPHY)
        ax += 2.0f;
    if (mType == COIN_MONEY_BAG || mType == COIN_AWARD_DIAMOND_BAG) {
        ax += float(mWidth / 2 - 90);
        ay += float(mHeight / 2 - 100);
    }
    if (mType == COIN_AWARD_PLANT_PRESENT || mType == COIN_AWARD_MINIGAMES_PRESENT ||
        IsPresentWithAdvice(mType))
        ay -= 20.0f;
    if (mType == COIN_AWARD_MINIGAMES_PRESENT) {
        ax += 20.0f;
        ay += 10.0f;
    }
    if (IsMoney(mType)) {
        ax += 21.0f;
        ay += 21.0f;
    }
    if (mType == COIN_ZOMBIE_NOTE)
        ay -= 10.0f;
    if (mType == COIN_ALMANAC)
        ay -= 36.0f;
    const ParticleEffect effect = mType == COIN_AWARD_SEED_PACKET ? PARTICLE_SEED_PACKET
                                  : IsMoney(mType)                ? PARTICLE_COIN_PICKUP_ARROW
                                                                  : PARTICLE_AWARD_PICKUP_ARROW;
    if (mApp != nullptr) {
        if (ZelParticleSystem* arrow = mApp->AddZelParticle(mPosX + ax, mPosY + ay, 0, effect))
            AttachParticle(mAttachmentID, arrow, ax, ay);
    }
    // Set even if no particle could be made, so UpdateFall doesn't try again. It also raises the
    // limit in GetDisappearTime to 1500 for types that would get 750.
    mHasArrow = true;
}

void Coin::UpdateFade()
{
    // Level awards hold their count and stay visible. The zombie note and the endless modes are
    // the exceptions and fade like other pickups.
    if (IsLevelAward(mType) && mType != COIN_ZOMBIE_NOTE && !IsEndlessAwardMode())
        return;
    mFadeCount -= Frames(1);
    const bool done =
        mApp && mApp->UseAdaptiveFrameRate() ? mFadeCount >= 0 && mFadeCount <= 2 : mFadeCount == 0;
    // A count that has dropped below 0 ends the fade too, so a large step can't carry it past the
    // end.
    if (done || mFadeCount < 0) {
        Die();
        // A silver or gold coin that fades away ends the streak.
        if ((mType == COIN_SILVER || mType == COIN_GOLD) && mBoard)
            mBoard->mCoinStreak = 0;
    }
}

bool Coin::IsEndlessAwardMode() const
{
    return mApp && (TurvApp::IsEndlessIZombie(mApp->mGameMode) ||
                    TurvApp::IsEndlessScaryPotter(mApp->mGameMode));
}

// Spreads the coins over the upper half circle. For a count of 3 the angles are 135, 180 and 225
// degrees, giving speeds of about 3.5, -3.5, then 0, -5, then -3.5, -3.5.
void Coin::FanOutCoins(CoinType type, int count)
{
    if (mBoard == nullptr)
        return;
    for (int i = 0; i < count; ++i) {
        const float angle = float(i + 1) * float(M_PI) / float(count + 1) + float(M_PI) / 2.0f;
        Coin* coin = mBoard->AddCoin(int(mPosX + 20.0f), int(mPosY), type, COIN_MOTION_FAN_OUT);
        if (coin == nullptr)
            return;
        coin->mVelX = 5.0f * std::sin(angle);
        coin->mVelY = 5.0f * std::cos(angle);
    }
}

// Puts a held packet back on the ground. Only the first drop caps the timer at 1200, so where the
// limit is 1500 at least 300 counts remain; later drops give no more time.
void Coin::DroppedUsableSeed()
{
    mCollected = false;
    if (mDropCount == 0)
        mDisappearCounter = std::min(mDisappearCounter, 1200);
    ++mDropCount;
}

// The order of these calls is the stored layout, so adding, removing or moving one changes the
// place of what follows. The zeros after the flags fill them up to four bytes.
void Coin::SyncStoredImage(ObjectImageSync& sync)
{
    SyncGameObjectImage(sync);
    sync.SyncFloat(mPosX);
    sync.SyncFloat(mPosY);
    sync.SyncFloat(mVelX);
    sync.SyncFloat(mVelY);
    sync.SyncFloat(mScale);
    sync.SyncBool(mDead);
    sync.SyncZeros(3);
    sync.SyncInt(mFadeCount);
    sync.SyncFloat(mCollectX);
    sync.SyncFloat(mCollectY);
    sync.SyncInt(mGroundY);
    sync.SyncInt(mAge);
    sync.SyncBool(mCollected);
    sync.SyncZeros(3);
    sync.SyncInt(mDisappearCounter);
    sync.SyncEnum(mType);
    sync.SyncEnum(mMotion);
    sync.SyncUInt(mAttachmentID);
    sync.SyncFloat(mCollectDistance);
    sync.SyncInt(mSeedType);
    // Walks the record as a run of 32-bit values, which needs mSeedType to be its first member. A
    // new member in PottedPlant lengthens the stored image.
    int32_t* potted = &mPottedPlant.mSeedType;
    for (int i = 0; i < int(sizeof(PottedPlant) / 4); ++i)
        sync.SyncInt(potted[i]);
    sync.SyncBool(mWantsArrow);
    sync.SyncBool(mHasArrow);
    sync.SyncBool(mLanded);
    sync.SyncZeros(1);
    sync.SyncInt(mDropCount);
}

// Turns down a type or motion outside its enum, and COIN_NONE as well. SEED_NONE passes, since
// CoinInitialize starts each pickup with it.
bool Coin::StoredImageValid() const
{
    return mType > COIN_NONE && mType < NUM_COIN_TYPES && mMotion >= 0 &&
           mMotion < NUM_COIN_MOTIONS && (mSeedType == SEED_NONE || IsPlantSeedType(mSeedType));
}
