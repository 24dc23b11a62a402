// The potted plants' needs, their growth through care, their coins, and the wall-clock rules:
// the clock-change check, saving the garden on leaving and the snail's coins while away.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "framework/graphics/Graphics.h"
#include "framework/util/MTRand.h"
#include "game/app/Achievements.h"
#include "game/app/LayoutConstants.h"
#include "game/app/PlayerInfo.h"
#include "game/app/ReanimTrackIds.h"
#include "game/app/TurvApp.h"
#include "game/app/TurvCommon.h"
#include "game/board/Board.h"
#include "game/dialogs/MessageWidget.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelParticle.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/effects/ZelRandom.h"
#include "game/effects/ZelStringFile.h"
#include "game/menus/StoreItem.h"
#include "game/minigames/ZenGarden.h"
#include "game/objects/Coin.h"
#include "game/objects/CursorObject.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantDefinitions.h"
#include "game/res/Resources.h"
#include "platform/WallClock.h"

namespace {

constexpr int kStateFine = 43;
constexpr int kStateNeedy = 44;
constexpr int kStateHappy = 45;
constexpr int kDailyStamps[] = {STORE_ITEM_POTTED_MARIGOLD_1, STORE_ITEM_POTTED_MARIGOLD_2,
                                STORE_ITEM_POTTED_MARIGOLD_3, STORE_ITEM_MYSTERY_POTTED_PLANT};

struct LocalDay {
    int mYear;
    int mDay;
};

LocalDay DayOf(int64_t t)
{
    const platform::LocalTime local = platform::ToLocalTime(t);
    return {local.year, local.yearDay};
}

bool EarlierDay(int64_t a, int64_t b)
{
    const LocalDay da = DayOf(a);
    const LocalDay db = DayOf(b);
    return da.mYear < db.mYear || (da.mYear == db.mYear && da.mDay < db.mDay);
}

bool IsFastShooter(SeedType seed)
{
    switch (seed) {
    case SEED_PEASHOOTER:
    case SEED_SNOW_PEA:
    case SEED_REPEATER:
    case SEED_LEFT_REPEATER:
    case SEED_GATLING_PEA:
    case SEED_SPLIT_PEA:
    case SEED_THREEPEATER:
    case SEED_MARIGOLD:
        return true;
    default:
        return false;
    }
}

} // namespace

// The platform's wall clock, which the headless host and the tests set; stamps stay 64-bit here
// and only the profile's fields are 32-bit.
int64_t ZenGarden::Now() { return platform::WallClockSeconds(); }

void ZenGarden::Foley(FoleyType foley)
{
    if (mBoard && mBoard->mApp)
        mBoard->mApp->PlayFoley(foley);
}

void ZenGarden::Sample(int sound)
{
    if (mBoard && mBoard->mApp)
        mBoard->mApp->PlaySample(sound);
}

void ZenGarden::PlantCoin(Plant* plant, int dx, int dy, int coinType)
{
    if (mBoard)
        mBoard->AddCoin(plant->mX + dx, plant->mY + dy, CoinType(coinType),
                        COIN_MOTION_FROM_ZOMBIE);
}

bool ZenGarden::WasPlantFertilizedInLastHour(PottedPlant* plant)
{
    return Now() - plant->mFertilizedTime < 3600;
}

bool ZenGarden::WasPlantNeedFulfilledToday(PottedPlant* plant, int64_t t)
{
    if (t == 0)
        t = Now();
    if (t - plant->mCaredTime < 86400)
        return true;
    return !EarlierDay(plant->mCaredTime, t);
}

bool ZenGarden::PlantShouldRefreshNeed(PottedPlant* plant)
{
    const int64_t now = Now();
    if (now - plant->mWateredTime < 3600 || now - plant->mCaredTime < 86400)
        return false;
    return EarlierDay(plant->mWateredTime, now);
}

bool ZenGarden::PlantHighOnChocolate(PottedPlant* plant, int64_t t)
{
    if (t == 0)
        t = Now();
    return t - plant->mChocolateTime < 300;
}

int ZenGarden::PlantGetMinutesSinceHappy(Plant* plant, int64_t t)
{
    PottedPlant* record = PottedPlantOf(plant);
    if (record == nullptr)
        return 0;
    if (t == 0)
        t = Now();
    if (PlantHighOnChocolate(record, t))
        return 0;
    return int((t - record->mCaredTime) / 60);
}

PottedPlantNeed ZenGarden::GetPlantsNeed(PottedPlant* plant)
{
    const SeedType seed = SeedType(plant->mSeedType);
    const bool grown = plant->mAge != PLANTAGE_SPROUT;
    if (plant->mGarden == GARDEN_WHEELBARROW)
        return PLANTNEED_NONE;
    if (Plant::IsNocturnal(seed) && grown && plant->mGarden == GARDEN_MAIN)
        return PLANTNEED_NONE;
    if (WasPlantFertilizedInLastHour(plant))
        return PLANTNEED_NONE;
    const bool full = plant->mAge == PLANTAGE_FULL;
    if (full && WasPlantNeedFulfilledToday(plant, 0))
        return PLANTNEED_NONE;
    const bool quiet = PlantShouldRefreshNeed(plant) && plant->mTimersReset == 0;
    if (Plant::IsAquatic(seed) && grown) {
        if (full)
            return quiet ? PLANTNEED_NONE : PottedPlantNeed(plant->mExtraNeed);
        if (plant->mGarden == GARDEN_AQUARIUM ||
            (seed == SEED_SEA_SHROOM && plant->mGarden == GARDEN_MUSHROOM))
            return PLANTNEED_FERTILIZER;
        return PLANTNEED_NONE;
    }
    if (Now() - plant->mWateredTime < 16)
        return PLANTNEED_NONE;
    if (plant->mWaterings < plant->mWateringsPerStage)
        return PLANTNEED_WATER;
    if (!full)
        return PLANTNEED_FERTILIZER;
    if (quiet)
        return PLANTNEED_NONE;
    return plant->mExtraNeed != 0 ? PottedPlantNeed(plant->mExtraNeed) : PLANTNEED_WATER;
}

bool ZenGarden::PlantCanBeWatered(Plant* plant)
{
    PottedPlant* record = PottedPlantOf(plant);
    return record && GetPlantsNeed(record) == PLANTNEED_WATER;
}

bool ZenGarden::PlantCanHaveChocolate(Plant* plant)
{
    PottedPlant* record = PottedPlantOf(plant);
    return record && record->mAge == PLANTAGE_FULL && WasPlantNeedFulfilledToday(record, 0) &&
           record->mTimersReset == 0 && !PlantHighOnChocolate(record, 0);
}

int ZenGarden::CountPlantsNeedingFertilizer()
{
    PlayerInfo* profile = Profile();
    int count = 0;
    for (int i = 0; profile && i < std::clamp(profile->mNumPottedPlants, 0, 200); ++i)
        if (GetPlantsNeed(&profile->mPottedPlants[i]) == PLANTNEED_FERTILIZER)
            ++count;
    return count;
}

bool ZenGarden::AllPlantsHaveBeenFertilized()
{
    PlayerInfo* profile = Profile();
    for (int i = 0; profile && i < std::clamp(profile->mNumPottedPlants, 0, 200); ++i)
        if (profile->mPottedPlants[i].mAge == PLANTAGE_SPROUT)
            return false;
    return true;
}

void ZenGarden::PlantWatered(Plant* plant)
{
    PottedPlant* record = PottedPlantOf(plant);
    if (record == nullptr)
        return;
    const TutorialState tutorial = mBoard ? mBoard->mTutorialState : TUTORIAL_STEP_NONE;
    record->mWaterings += 1;
    record->mWateredTime = int32_t(
        Now() - (tutorial == TUTORIAL_STEP_ZEN_CAN_TAKEN || tutorial == TUTORIAL_STEP_ZEN_WATERED
                     ? 9
                     : RandRangeInt(0, 8)));
    Foley(FOLEY_THROW);
    PlantCoin(plant, 40, 0, kWateringCoin);
    if (record->mAge == PLANTAGE_FULL && record->mExtraNeed == 0)
        record->mExtraNeed = RandRangeInt(3, 4);
    if (tutorial == TUTORIAL_STEP_ZEN_CAN_TAKEN) {
        mBoard->mTutorialState = TUTORIAL_STEP_ZEN_WATERED;
        mBoard->DisplayAdvice(L"[ADVICE_ZEN_GARDEN_KEEP_WATERING]",
                              MESSAGE_STYLE_ZEN_GARDEN_TUTORIAL, ADVICE_NONE);
    }
}

void ZenGarden::PlantFertilized(Plant* plant)
{
    PottedPlant* record = PottedPlantOf(plant);
    if (record == nullptr)
        return;
    record->mFertilizedTime = int(Now());
    record->mExtraNeed = 0;
    record->mWaterings = 0;
    record->mAge += 1;
    record->mTimersReset = 0;
    if (record->mAge == PLANTAGE_SMALL) {
        const int index = plant->mPottedPlantIndex;
        RemovePottedPlant(plant);
        plant = PlacePottedPlant(index, true);
        Sample(Kova::SOUND_LOADINGBAR_FLOWER);
        if (plant == nullptr)
            return;
    } else {
        plant->mStateCountdown = 100;
        Foley(FOLEY_PLANT_GROW);
    }
    Foley(FOLEY_THROW);
    if (record->mAge == PLANTAGE_SMALL) {
        PlantCoin(plant, 20, 0, kSproutGrowthCoin);
    } else if (record->mAge == PLANTAGE_MEDIUM) {
        PlantCoin(plant, 30, 0, COIN_GOLD);
        PlantCoin(plant, 50, 0, COIN_GOLD);
    } else if (record->mSeedType == SEED_MARIGOLD) {
        PlantCoin(plant, 40, 0, COIN_DIAMOND);
    } else {
        PlantCoin(plant, 10, 0, COIN_DIAMOND);
        PlantCoin(plant, 70, 0, COIN_DIAMOND);
    }
}

void ZenGarden::PlantFulfillNeed(Plant* plant)
{
    PottedPlant* record = PottedPlantOf(plant);
    if (record == nullptr)
        return;
    record->mCaredTime = int(Now());
    record->mExtraNeed = 0;
    record->mWaterings = 0;
    record->mTimersReset = 0;
    record->mCareCount = std::max(1, record->mCareCount + 1);
    Foley(FOLEY_PRIZE);
    Foley(FOLEY_THROW);
    PlantCoin(plant, 40, 0, COIN_GOLD);
    const SeedType seed = SeedType(record->mSeedType);
    if (Plant::IsNocturnal(seed) || Plant::IsAquatic(seed)) {
        PlantCoin(plant, 10, 0, COIN_GOLD);
        PlantCoin(plant, 70, 0, COIN_GOLD);
    }
}

void ZenGarden::FeedChocolateToPlant(Plant* plant)
{
    PottedPlant* record = PottedPlantOf(plant);
    if (record == nullptr)
        return;
    record->mChocolateTime = int(Now());
    plant->mLaunchCounter = 200;
    if (mBoard && mBoard->mApp)
        mBoard->mApp->AddZelParticle(float(plant->mX + 40), float(plant->mY + 40),
                                     plant->mRenderOrder + 1, PARTICLE_PRESENT_PICKUP);
}

void ZenGarden::PlantSetLaunchCounter(Plant* plant, int64_t t)
{
    const int minutes = PlantGetMinutesSinceHappy(plant, t);
    plant->mLaunchCounter =
        RandRangeInt(1800, ZelAnimateCurve(5, 30, minutes, 3000, 15000, CURVE_LINEAR));
}

void ZenGarden::PottedPlantUpdate(Plant* plant)
{
    PottedPlant* record = PottedPlantOf(plant);
    if (record == nullptr)
        return;
    const int64_t now = Now();
    if (record->mWateredTime > now || record->mCaredTime > now || record->mFertilizedTime > now ||
        record->mChocolateTime > now)
        ResetPlantTimers(record);
    if (plant->mIsAsleep)
        return;
    if (plant->mStateCountdown > 0)
        plant->mStateCountdown -= 1;
    if (record->mAge == PLANTAGE_FULL && WasPlantNeedFulfilledToday(record, 0) &&
        record->mTimersReset == 0)
        PlantUpdateProduction(plant);
    UpdatePlantEffectState(plant);
}

void ZenGarden::PlantUpdateProduction(Plant* plant)
{
    PottedPlant* record = PottedPlantOf(plant);
    if (record == nullptr)
        return;
    plant->mLaunchCounter -= 1;
    SetPlantAnimSpeed(plant);
    if (PlantHighOnChocolate(record, 0))
        plant->mLaunchCounter -= 1;
    if (plant->mLaunchCounter > 0)
        return;
    PlantSetLaunchCounter(plant, 0);
    Foley(FOLEY_THROW);
    const int minutes = PlantGetMinutesSinceHappy(plant, 0);
    const int r = Kova::Rand(1000) + ZelAnimateCurve(5, 30, minutes, 0, 80, CURVE_LINEAR);
    PlantCoin(plant, 0, 0, r <= 99 ? COIN_GOLD : COIN_SILVER);
}

void ZenGarden::SetPlantAnimSpeed(Plant* plant)
{
    PottedPlant* record = PottedPlantOf(plant);
    Reanimation* body = mBoard ? mBoard->mApp->ReanimationTryToGet(plant->mBodyReanimID) : nullptr;
    if (record == nullptr || body == nullptr)
        return;
    const bool chocolate = PlantHighOnChocolate(record, 0);
    if ((body->mAnimRate >= 25.0f) == chocolate)
        return;
    const SeedType seed = SeedType(record->mSeedType);
    float rate = IsFastShooter(seed)        ? RandRangeFloat(15.0f, 20.0f)
                 : seed == SEED_POTATO_MINE ? 12.0f
                                            : RandRangeFloat(10.0f, 15.0f);
    if (chocolate)
        rate = std::max(25.0f, rate * 2.0f);
    body->mAnimRate = rate;
    for (ReanimationID id : {plant->mHeadReanimID, plant->mHeadReanimID2, plant->mHeadReanimID3}) {
        if (Reanimation* head = mBoard->mApp->ReanimationTryToGet(id)) {
            head->mAnimRate = rate;
            head->mAnimTime = body->mAnimTime;
        }
    }
}

void ZenGarden::AddHappyEffect(Plant* plant)
{
    PottedPlant* record = PottedPlantOf(plant);
    if (Plant* pot = PotUnder(plant)) {
        const bool aquatic = record && Plant::IsAquatic(SeedType(record->mSeedType));
        pot->AddAttachedParticle(pot->mX + 40, pot->mY + (aquatic ? 61 : 63), pot->mRenderOrder - 1,
                                 aquatic ? PARTICLE_POTTED_WATER_PLANT_GLOW
                                         : PARTICLE_POTTED_PLANT_GLOW);
    } else {
        plant->AddAttachedParticle(plant->mX + 40, plant->mY + 60, plant->mRenderOrder - 1,
                                   PARTICLE_POTTED_ZEN_GLOW);
    }
}

void ZenGarden::RemoveHappyEffect(Plant* plant)
{
    if (mBoard == nullptr)
        return;
    Plant* owner = PotUnder(plant);
    if (owner == nullptr)
        owner = plant;
    if (ZelParticleSystem* glow = mBoard->mApp->ParticleTryToGet(owner->mParticleID))
        glow->ParticleSystemDie();
    owner->mParticleID = 0;
}

void ZenGarden::UpdatePlantEffectState(Plant* plant)
{
    PottedPlant* record = PottedPlantOf(plant);
    if (record == nullptr)
        return;
    const PottedPlantNeed need = GetPlantsNeed(record);
    int state = 0;
    if (need == PLANTNEED_NONE) {
        if (WasPlantNeedFulfilledToday(record, 0) && record->mTimersReset == 0 &&
            record->mAge == PLANTAGE_FULL && record->mCareCount > 0)
            state = kStateHappy;
        else
            state = plant->mIsAsleep ? 0 : kStateFine;
    } else if (need != PLANTNEED_WATER) {
        state = kStateNeedy;
    }
    if (int(plant->mState) == state)
        return;
    const int old = int(plant->mState);
    plant->mState = PlantState(state);
    const SeedType seed = SeedType(record->mSeedType);
    Plant* pot = PotUnder(plant);
    if (pot && !Plant::IsAquatic(seed) && mBoard) {
        if (Reanimation* body = mBoard->mApp->ReanimationTryToGet(pot->mBodyReanimID))
            body->SetImageOverride(ReanimTrackId_pot_top,
                                   state >= kStateFine ? Kova::IMAGE_REANIM_POT_TOP_DARK : nullptr);
    }
    if (old == kStateHappy)
        RemoveHappyEffect(plant);
    if (state == kStateHappy) {
        plant->SetSleeping(false);
        AddHappyEffect(plant);
    } else if (Plant::IsNocturnal(seed) && seed != SEED_SEA_SHROOM && mBoard &&
               !mBoard->StageIsNight()) {
        plant->SetSleeping(true);
    }
}

void ZenGarden::DrawPlantOverlay(Kova::Graphics* g, Plant* plant)
{
    PottedPlant* record = PottedPlantOf(plant);
    if (record == nullptr || mBoard == nullptr)
        return;
    const PottedPlantNeed need = GetPlantsNeed(record);
    if (need == PLANTNEED_NONE)
        return;
    const int cursor = mBoard->mCursorObject ? int(mBoard->mCursorObject->mCursorType) : 0;
    if (cursor >= CURSOR_TYPE_WATERING_CAN && cursor <= CURSOR_TYPE_PHONOGRAPH &&
        cursor - CURSOR_TYPE_WATERING_CAN + 1 != int(need))
        return;
    const float x = Kova::InvertAndScale(30.0f);
    if (need == PLANTNEED_WATER) {
        if (Kova::IMAGE_WATERDROP)
            g->DrawImageF(Kova::IMAGE_WATERDROP, x, Kova::InvertAndScale(10.0f));
        return;
    }
    if (Kova::IMAGE_ZEN_NEED_ICONS)
        g->DrawImageCel(Kova::IMAGE_ZEN_NEED_ICONS, int(x),
                        Kova::InvertAndScale(need == PLANTNEED_FERTILIZER ? 5 : 7),
                        int(need) - PLANTNEED_FERTILIZER);
}

void ZenGarden::RefreshPlantNeeds(PottedPlant* plant)
{
    if (plant->mAge != PLANTAGE_FULL || !PlantShouldRefreshNeed(plant) || plant->mTimersReset)
        return;
    if (Plant::IsAquatic(SeedType(plant->mSeedType))) {
        plant->mWateredTime = int(Now());
        plant->mExtraNeed = RandRangeInt(3, 4);
    } else {
        plant->mWaterings = 0;
        plant->mExtraNeed = 0;
    }
}

void ZenGarden::UpdatePlantNeeds()
{
    PlayerInfo* profile = Profile();
    for (int i = 0; profile && i < std::clamp(profile->mNumPottedPlants, 0, 200); ++i)
        RefreshPlantNeeds(&profile->mPottedPlants[i]);
    if (mBoard && mBoard->mAdvice &&
        mBoard->mAdvice->mMessageStyle == MESSAGE_STYLE_ZEN_GARDEN_NEED &&
        !mBoard->mAdvice->mLabel.empty())
        mBoard->ShowCoinBank();
}

void ZenGarden::CheckForEnlightenment()
{
    PlayerInfo* profile = Profile();
    if (mBoard == nullptr || profile == nullptr || mBoard->mMainCounter < 200)
        return;
    const int count = std::clamp(profile->mNumPottedPlants, 0, 200);
    if (count < mNumPossibleSeeds)
        return;
    for (int seed = 0; seed < kNumPossibleSeeds; ++seed) {
        if (seed == SEED_FLOWER_POT)
            continue;
        bool grown = false;
        for (int i = 0; i < count && !grown; ++i)
            grown = profile->mPottedPlants[i].mSeedType == seed &&
                    profile->mPottedPlants[i].mAge != PLANTAGE_SPROUT;
        if (!grown)
            return;
    }
    mBoard->GrantAchievement(ACHIEVEMENT_ENLIGHTENED, true);
}

void ZenGarden::CheckForGreenFingers()
{
    PlayerInfo* profile = Profile();
    if (mBoard == nullptr || profile == nullptr || mBoard->mMainCounter < 200)
        return;
    int full = 0;
    for (int i = 0; i < std::clamp(profile->mNumPottedPlants, 0, 200); ++i)
        if (profile->mPottedPlants[i].mAge == PLANTAGE_FULL)
            ++full;
    if (full > 9)
        mBoard->GrantAchievement(ACHIEVEMENT_GREENFINGERS, true);
}

void ZenGarden::ResetPlantTimers(PottedPlant* plant)
{
    const int now = int(Now());
    plant->mWateredTime = 0;
    plant->mCaredTime = now;
    plant->mFertilizedTime = now;
    plant->mChocolateTime = 0;
    plant->mTimersReset = 1;
}

void ZenGarden::SaveGardenProductionState()
{
    PlayerInfo* profile = Profile();
    if (profile == nullptr)
        return;
    profile->mZenClockStamp = int(Now());
    profile->mResetClock = TurvApp::GetOSTimerSeconds();
    if (mBoard == nullptr)
        return;
    Plant* plant = nullptr;
    while (mBoard->IteratePlants(plant))
        if (PottedPlant* record = PottedPlantOf(plant))
            record->mSavedLaunchCounter = plant->mLaunchCounter;
}

bool ZenGarden::CheckForCheater()
{
    PlayerInfo* profile = Profile();
    if (profile == nullptr || profile->mZenClockStamp == 0 || !profile->mZenTutorialDone)
        return false;
    const int64_t u = TurvApp::GetOSTimerSeconds();
    const int64_t du = std::abs(int64_t(profile->mResetClock) - u);
    const int64_t dw = std::abs(int64_t(profile->mZenClockStamp) - Now());
    if (!(std::abs(dw - du) > 1500 && profile->mResetClock < u && du < 120))
        return false;
    for (int i = 0; i < std::clamp(profile->mNumPottedPlants, 0, 200); ++i)
        ResetPlantTimers(&profile->mPottedPlants[i]);
    if (HasPurchasedDuvudu())
        ResetDuvuduTimers();
    for (int item : kDailyStamps)
        if (profile->mPurchases[item] != 0)
            profile->mPurchases[item] = GetCurrentDaysSince2000();
    return true;
}

namespace {

// A plant the snail collects from while away: shown, awake, full-grown and happy at t.
bool ProducesAt(ZenGarden& garden, Plant* plant, int64_t t)
{
    PottedPlant* record = garden.PottedPlantOf(plant);
    return record && record->mGarden == garden.mGardenType && !plant->mIsAsleep &&
           record->mAge == PLANTAGE_FULL && garden.WasPlantNeedFulfilledToday(record, t) &&
           record->mTimersReset == 0;
}

} // namespace

Plant* ZenGarden::GetNextPlantToProduce(int64_t seconds, int64_t t)
{
    if (mBoard == nullptr)
        return nullptr;
    Plant* best = nullptr;
    int bestWeight = 0;
    Plant* plant = nullptr;
    while (mBoard->IteratePlants(plant)) {
        PottedPlant* record = PottedPlantOf(plant);
        if (record == nullptr)
            continue;
        if (record->mWateredTime > t || record->mCaredTime > t || record->mFertilizedTime > t ||
            record->mChocolateTime > t)
            ResetPlantTimers(record);
        if (!ProducesAt(*this, plant, t))
            continue;
        int weight = plant->mLaunchCounter;
        if (PlantHighOnChocolate(record, t))
            weight /= 2;
        if (weight <= seconds * 100 && (best == nullptr || weight < bestWeight)) {
            best = plant;
            bestWeight = weight;
        }
    }
    return best;
}

void ZenGarden::UpdatePlantLaunchCounters(int steps, int64_t t)
{
    Plant* plant = nullptr;
    while (mBoard && mBoard->IteratePlants(plant))
        if (ProducesAt(*this, plant, t))
            plant->mLaunchCounter = std::max(0, plant->mLaunchCounter - steps);
}

void ZenGarden::CollectCoinsOnResume(PlayerInfo* profile)
{
    if (profile == nullptr || !HasPurchasedDuvudu() || mGardenType != GARDEN_MAIN)
        return;
    const int64_t saved = profile->mZenClockStamp;
    const int64_t window = saved - profile->mDuvuduChocolateTime < 3600 ? 3600 : 180;
    const int64_t awake = window - std::abs(int64_t(profile->mPurchases[STORE_ITEM_SNAIL]) - saved);
    int64_t s = std::min(awake, Now() - saved);
    int64_t t = saved;
    int total = 0;
    while (Plant* plant = GetNextPlantToProduce(s, t)) {
        int c = plant->mLaunchCounter;
        if (PlantHighOnChocolate(PottedPlantOf(plant), t))
            c /= 2;
        s -= c / 100;
        t += c / 100;
        UpdatePlantLaunchCounters(c, t);
        PlantSetLaunchCounter(plant, t);
        const int r = Kova::Rand(1000) + ZelAnimateCurve(5, 30, PlantGetMinutesSinceHappy(plant, t),
                                                         0, 80, CURVE_LINEAR);
        total += Coin::GetCoinValue(r < 100 ? COIN_GOLD : COIN_SILVER);
    }
    if (mBoard) {
        total += profile->mZenCoinsWhileAway;
        profile->AddCoins(total);
        mBoard->ShowCoinBank();
        profile->mZenCoinsWhileAway = 0;
    }
    if (total > 0 && mBoard) {
        KovaString text =
            ShouldDuvuduBeAwake() ? L"[DUVUDU_COINS_COLLECTED]" : L"[DUVUDU_COINS_COLLECTED_SLEEP]";
        text = ZelReplaceString(ZelStringTranslate(text), L"{COINS}",
                                TurvApp::GetMoneyString(total, true));
        mBoard->DisplayAdvice(text, MESSAGE_STYLE_ZEN_GARDEN_NEED, ADVICE_NONE);
    }
}
