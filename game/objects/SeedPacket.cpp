// Seed packets: the start-of-level recharge, the recharge after a planting, the tap with its
// refusals, and the slot-machine spin.
#include "game/objects/SeedPacket.h"

#include <algorithm>

#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/dialogs/MessageWidget.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelRandom.h"
#include "game/minigames/Challenge.h"
#include "game/objects/CursorObject.h"
#include "game/objects/ObjectImage.h"
#include "game/objects/Plant.h"
#include "game/objects/SeedBank.h"
#include "game/res/Resources.h"

namespace {

constexpr int kUpgradeRefreshTime = 5000;
constexpr int kSlowRefreshTime = 3000;

struct UpgradeAdvice {
    SeedType mSeed;
    const wchar_t* mKey;
    AdviceType mAdvice;
};

constexpr UpgradeAdvice kUpgradeAdvice[] = {
    {SEED_GATLING_PEA, L"[ADVICE_PLANT_NEEDS_REPEATER]", ADVICE_PLANT_NEEDS_REPEATER},
    {SEED_WINTER_MELON, L"[ADVICE_PLANT_NEEDS_MELONPULT]", ADVICE_PLANT_NEEDS_MELONPULT},
    {SEED_TWIN_SUNFLOWER, L"[ADVICE_PLANT_NEEDS_SUNFLOWER]", ADVICE_PLANT_NEEDS_SUNFLOWER},
    {SEED_SPIKEROCK, L"[ADVICE_PLANT_NEEDS_SPIKEWEED]", ADVICE_PLANT_NEEDS_SPIKEWEED},
    {SEED_COB_CANNON, L"[ADVICE_PLANT_NEEDS_KERNELPULT]", ADVICE_PLANT_NEEDS_KERNELPULT},
    {SEED_GOLD_MAGNET, L"[ADVICE_PLANT_NEEDS_MAGNETSHROOM]", ADVICE_PLANT_NEEDS_MAGNETSHROOM},
    {SEED_GLOOM_SHROOM, L"[ADVICE_PLANT_NEEDS_FUMESHROOM]", ADVICE_PLANT_NEEDS_FUMESHROOM},
    {SEED_CATTAIL, L"[ADVICE_PLANT_NEEDS_LILYPAD]", ADVICE_PLANT_NEEDS_LILYPAD},
};

// The advices a successful pick-up takes away, in the order they are cleared.
constexpr AdviceType kClearedOnPickUp[] = {
    ADVICE_CANT_AFFORD_PLANT,        ADVICE_PLANT_NEEDS_REPEATER,   ADVICE_PLANT_NEEDS_MELONPULT,
    ADVICE_PLANT_NEEDS_SUNFLOWER,    ADVICE_PLANT_NEEDS_KERNELPULT, ADVICE_PLANT_NEEDS_SPIKEWEED,
    ADVICE_PLANT_NEEDS_MAGNETSHROOM, ADVICE_PLANT_NEEDS_FUMESHROOM, ADVICE_PLANT_NEEDS_LILYPAD};

} // namespace

SeedPacket::SeedPacket()
    : mRefreshCounter(0)
    , mRefreshTime(0)
    , mIndex(-1)
    , mOffsetY(0)
    , mPacketType(-1)
    , mImitaterType(-1)
    , mSlotMachineCountdown(0)
    , mNextSlotMachineSeed(-1)
    , mSlotMachinePosition(0.0f)
    , mActive(true)
    , mRefreshing(false)
    , mTimesUsed(0)
{
    mWidth = Kova::SMALL_SEEDPACKET_WIDTH;
    mHeight = Kova::SMALL_SEEDPACKET_HEIGHT;
    mPosScaled = false;
}

SeedType SeedPacket::EffectiveType() const
{
    return ImitatedType(SeedType(mPacketType), SeedType(mImitaterType));
}

void SeedPacket::SetPacketType(int32_t type, int32_t imitaterType)
{
    mPacketType = type;
    mImitaterType = imitaterType;
    mRefreshCounter = 0;
    mRefreshTime = 0;
    mRefreshing = false;
    mActive = true;
    if (mApp == nullptr)
        return;

    const int mode = mApp->mGameMode;
    const bool survival = mApp->IsSurvivalMode();
    if (Challenge::IsJumblixMode(mode) || mode == GAMEMODE_CHALLENGE_FISHGRAVE ||
        mode == GAMEMODE_CHALLENGE_LAST_STAND || mApp->IsIZombieLevel() ||
        mApp->IsScaryPotterLevel() || mApp->IsWhackAZombieLevel())
        return;
    if (survival && mBoard && mBoard->mChallenge && mBoard->mChallenge->mSurvivalStage > 0)
        return;

    const SeedType effective = EffectiveType();
    const bool upgrade = IsPlantSeedType(effective) && Plant::IsUpgrade(effective);
    const int refresh = IsPlantSeedType(effective)
                            ? Plant::GetRefreshTime(SeedType(mPacketType), SeedType(mImitaterType))
                            : 0;
    int start = 0;
    if ((upgrade && !survival) || refresh == kUpgradeRefreshTime)
        start = 3500;
    else if (upgrade)
        start = 8000;
    else if (refresh == kSlowRefreshTime)
        start = 2000;
    if (start > 0) {
        mRefreshTime = start;
        mRefreshing = true;
        mActive = false;
    }
}

void SeedPacket::Activate() { mActive = true; }

void SeedPacket::Deactivate()
{
    mActive = false;
    mRefreshCounter = 0;
    mRefreshTime = 0;
    mRefreshing = false;
}

int SeedPacket::CenterY() const { return mY + mOffsetY + mHeight / 2; }

bool SeedPacket::CanPickUp()
{
    if (mBoard == nullptr || mApp == nullptr)
        return false;
    if (mBoard->mPaused || mApp->mGameScene != SCENE_PLAYING || IsEmpty() ||
        mApp->IsSlotMachineLevel())
        return false;
    if (mApp->mEasyPlantingCheat)
        return true;
    if (!mActive)
        return false;
    const int cost = mBoard->GetCurrentPlantCost(SeedType(mPacketType), SeedType(mImitaterType));
    if (!mBoard->CanTakeSunMoney(cost) && !mBoard->HasConveyorBeltSeedBank())
        return false;
    return mBoard->PlantingRequirementsMet(EffectiveType());
}

bool SeedPacket::IsFirstLevelAdvice() const
{
    return mApp->IsFirstTimeAdventureMode() && mBoard->mLevel == 1 &&
           mBoard->mAdviceShown[ADVICE_CLICK_ON_SUN];
}

void SeedPacket::MouseDown(int, int, int)
{
    if (mBoard == nullptr || mApp == nullptr)
        return;
    if (mBoard->mPaused || mApp->mGameScene != SCENE_PLAYING || IsEmpty())
        return;

    if (mApp->IsSlotMachineLevel()) {
        if (mBoard->mAdvice == nullptr || mBoard->mAdvice->mDuration <= 0)
            mBoard->DisplayAdvice(L"[ADVICE_SLOT_MACHINE_PULL]", MESSAGE_STYLE_MODE_ADVICE,
                                  ADVICE_NONE);
        if (mBoard->mChallenge)
            mBoard->mChallenge->mSlotMachineRollCount =
                std::min(mBoard->mChallenge->mSlotMachineRollCount, 2);
        return;
    }

    const SeedType effective = EffectiveType();
    if (!mApp->mEasyPlantingCheat) {
        if (!mActive) {
            mApp->PlaySample(Kova::SOUND_BUZZER);
            if (IsFirstLevelAdvice())
                mBoard->DisplayAdvice(L"[ADVICE_SEED_REFRESH]", MESSAGE_STYLE_ADVICE,
                                      ADVICE_SEED_REFRESH);
            return;
        }
        const int cost =
            mBoard->GetCurrentPlantCost(SeedType(mPacketType), SeedType(mImitaterType));
        if (!mBoard->CanTakeSunMoney(cost) && !mBoard->HasConveyorBeltSeedBank()) {
            mApp->PlaySample(Kova::SOUND_BUZZER);
            mBoard->mOutOfSunCounter = 70;
            if (IsFirstLevelAdvice())
                mBoard->DisplayAdvice(L"[ADVICE_CANT_AFFORD_PLANT]", MESSAGE_STYLE_ADVICE,
                                      ADVICE_CANT_AFFORD_PLANT);
            return;
        }
        if (!mBoard->PlantingRequirementsMet(effective)) {
            mApp->PlaySample(Kova::SOUND_BUZZER);
            for (const UpgradeAdvice& advice : kUpgradeAdvice) {
                if (advice.mSeed == effective)
                    mBoard->DisplayAdvice(advice.mKey, MESSAGE_STYLE_HINT_LONG, advice.mAdvice);
            }
            return;
        }
    }

    for (AdviceType advice : kClearedOnPickUp)
        mBoard->ClearAdvice(advice);

    const int mode = mApp->mGameMode;
    if (Challenge::IsJumblixMode(mode) || mode == GAMEMODE_CHALLENGE_FISHGRAVE) {
        if (mBoard->mChallenge) {
            if (mode == GAMEMODE_CHALLENGE_FISHGRAVE)
                mBoard->mChallenge->FishgravePacketClicked(this);
            else
                mBoard->mChallenge->JumblixPacketClicked(this);
        }
        return;
    }

    CursorObject* cursor = mBoard->mCursorObject;
    cursor->mType = mPacketType;
    cursor->mImitaterType = mImitaterType;
    cursor->mCursorType = CURSOR_TYPE_PLANT_FROM_BANK;
    cursor->mSeedBankIndex = mIndex;
    mApp->PlaySample(Kova::SOUND_SEEDLIFT);

    const bool sunflower = mPacketType == SEED_SUNFLOWER;
    switch (mBoard->mTutorialState) {
    case TUTORIAL_STEP_L1_TAKE_PACKET:
        mBoard->SetTutorialState(TUTORIAL_STEP_L1_PLACE_ON_GRASS);
        break;
    case TUTORIAL_STEP_L2_TAKE_SUNFLOWER:
        mBoard->SetTutorialState(sunflower ? TUTORIAL_STEP_L2_HOLDING_SUNFLOWER
                                           : TUTORIAL_STEP_L2_HOLDING_OTHER);
        break;
    case TUTORIAL_STEP_MORE_SUN_TAKE_SUNFLOWER:
        mBoard->SetTutorialState(sunflower ? TUTORIAL_STEP_MORE_SUN_HOLDING_SUNFLOWER
                                           : TUTORIAL_STEP_MORE_SUN_HOLDING_OTHER);
        break;
    case TUTORIAL_STEP_WHACK_HINT_1:
    case TUTORIAL_STEP_WHACK_HINT_2:
        mBoard->SetTutorialState(TUTORIAL_STEP_WHACK_HINT_3);
        break;
    default:
        break;
    }
    Deactivate();
}

void SeedPacket::FlashIfReady()
{
    if (!CanPickUp() || mApp->mEasyPlantingCheat)
        return;
    const bool sunflower = mPacketType == SEED_SUNFLOWER;
    switch (mBoard->mTutorialState) {
    case TUTORIAL_STEP_L1_FIRST_PLANTED:
        mBoard->SetTutorialState(TUTORIAL_STEP_L1_TAKE_PACKET);
        break;
    case TUTORIAL_STEP_L2_HOLDING_OTHER:
        if (sunflower)
            mBoard->SetTutorialState(TUTORIAL_STEP_L2_TAKE_SUNFLOWER);
        break;
    case TUTORIAL_STEP_MORE_SUN_HOLDING_OTHER:
        if (sunflower)
            mBoard->SetTutorialState(TUTORIAL_STEP_MORE_SUN_TAKE_SUNFLOWER);
        break;
    default:
        break;
    }
}

void SeedPacket::WasPlanted()
{
    if (mBoard == nullptr || mApp == nullptr)
        return;
    if (mBoard->HasConveyorBeltSeedBank()) {
        mBoard->mSeedBank->RemoveSeed(mIndex);
        return;
    }
    if (mApp->IsSlotMachineLevel()) {
        Deactivate();
        return;
    }
    if (mApp->mGameMode == GAMEMODE_CHALLENGE_LAST_STAND && mBoard->mChallenge &&
        mBoard->mChallenge->mChallengeState != STATECHALLENGE_LAST_STAND_ONSLAUGHT) {
        ++mTimesUsed;
        mActive = true;
        FlashIfReady();
        return;
    }
    ++mTimesUsed;
    mRefreshing = true;
    mRefreshTime = Plant::GetRefreshTime(SeedType(mPacketType), SeedType(mImitaterType));
}

void SeedPacket::SlotMachineStart()
{
    mSlotMachineCountdown = 400;
    mSlotMachinePosition = 0.0f;
    PickNextSlotMachineSeed();
}

void SeedPacket::PickNextSlotMachineSeed()
{
    const int peashooters = mBoard ? mBoard->CountPlantByType(SEED_PEASHOOTER) : 0;
    ZelWeightedArray picks[] = {
        {SEED_SUNFLOWER, 100},
        {SEED_PEASHOOTER, ZelAnimateCurve(0, 5, peashooters, 200, 100, CURVE_LINEAR)},
        {SEED_SNOW_PEA, 100},
        {SEED_WALL_NUT, 100},
        {SEED_SLOT_SUN, 100},
        {SEED_SLOT_DIAMOND, 30},
    };
    for (ZelWeightedArray& pick : picks) {
        if (pick.mItem == SEED_SLOT_DIAMOND)
            continue;
        if (mIndex == 2 && mBoard) {
            const SeedPacket* packets = mBoard->mSeedBank->mSeedPackets;
            if (pick.mItem == packets[0].mNextSlotMachineSeed ||
                pick.mItem == packets[1].mNextSlotMachineSeed)
                pick.mWeight += pick.mWeight / 2;
        }
        if (mBoard && mBoard->mDebugPresentLoot)
            pick.mWeight = 0;
    }
    mNextSlotMachineSeed = ZelPickFromWeightedArray(picks, int(std::size(picks)));
}

void SeedPacket::Update()
{
    if (mApp == nullptr || mBoard == nullptr || mApp->mGameScene != SCENE_PLAYING || IsEmpty())
        return;
    if (mBoard->mMainCounter == 0)
        FlashIfReady();
    if (!mActive && mRefreshing) {
        ++mRefreshCounter;
        if (mRefreshCounter > mRefreshTime) {
            mRefreshCounter = 0;
            mRefreshing = false;
            Activate();
            FlashIfReady();
        }
    }
    if (mSlotMachineCountdown > 0) {
        --mSlotMachineCountdown;
        const float rate =
            ZelAnimateCurveFloat(400, 0, mSlotMachineCountdown, 8.0f, 1.0f, CURVE_LINEAR);
        mSlotMachinePosition += rate * mApp->GetAdaptiveFrameRate(true);
        if (mSlotMachinePosition >= 1.0f) {
            mPacketType = mNextSlotMachineSeed;
            if (mSlotMachineCountdown != 0) {
                mSlotMachinePosition -= 1.0f;
                PickNextSlotMachineSeed();
            } else {
                mSlotMachinePosition = 0.0f;
                Activate();
            }
        } else if (mSlotMachineCountdown == 0) {
            mSlotMachineCountdown = 1;
        }
    }
}

void SeedPacket::SyncStoredImage(ObjectImageSync& sync)
{
    SyncGameObjectImage(sync);
    sync.SyncInt(mRefreshCounter);
    sync.SyncInt(mRefreshTime);
    sync.SyncInt(mIndex);
    sync.SyncInt(mOffsetY);
    sync.SyncInt(mPacketType);
    sync.SyncInt(mImitaterType);
    sync.SyncInt(mSlotMachineCountdown);
    sync.SyncInt(mNextSlotMachineSeed);
    sync.SyncFloat(mSlotMachinePosition);
    sync.SyncBool(mActive);
    sync.SyncBool(mRefreshing);
    sync.SyncZeros(2);
    sync.SyncInt(mTimesUsed);
}
