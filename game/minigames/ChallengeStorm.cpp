// The stormy night, the rain and the raining seeds: the lightning clock and the darkness between
// flashes, the rain sheet and its splashes, and the seed packets that fall in place of a bank.
#include <algorithm>
#include <cmath>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/ios/DeviceServices.h"
#include "framework/util/MTRand.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelDrawing.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelRandom.h"
#include "game/minigames/Challenge.h"
#include "game/objects/Coin.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantDefinitions.h"
#include "game/res/Resources.h"
#include "game/screens/CutScene.h"
#include "game/zombies/Zombie.h"

namespace {

constexpr int kRenderOrderRain = 200000;

// Where and how each of the three splashes of a shower lands.
struct Splash {
    ReanimationType mType;
    float mMinY, mMaxY;
    int mMinAlpha, mMaxAlpha;
    float mMaxScale;
};
// Each shower puts one splash in each of three horizontal bands: y 90 to 240, 290 to 410 and 450
// to 580. The middle band uses the circle animation and stays fainter.
constexpr Splash kSplashes[] = {
    {REANIM_RAIN_SPLASH, 90, 240, 100, 200, 1.2f},
    {REANIM_RAIN_CIRCLE, 290, 410, 50, 150, 1.1f},
    {REANIM_RAIN_SPLASH, 450, 580, 100, 200, 1.2f},
};

// Filters the random picks of UpdateRainingSeeds. The listed seeds never pass; others must suit
// the level, be owned and not be an upgrade. A lily pad can also come down without passing here,
// through its own roll in that method.
bool IsRainingSeed(TurvApp* app, Board* board, SeedType seed)
{
    switch (seed) {
    case SEED_SUNFLOWER:
    case SEED_TWIN_SUNFLOWER:
    case SEED_COFFEE_BEAN:
    case SEED_UMBRELLA_LEAF:
    case SEED_SUN_SHROOM:
    case SEED_IMITATER:
        return false;
    default:
        return board->SeedNotRecommendedForLevel(seed) == 0 && app->HasSeedType(seed) &&
               !Plant::IsUpgrade(seed);
    }
}

// The level intro still waits for its resources: no rain yet.
bool IsLevelIntroPreloading(Board* board)
{
    return board->mCutScene != nullptr && board->mCutScene->IsBeforePreloading();
}

} // namespace

void Challenge::UpdateRain()
{
    // Counting goes on during preloading, so the first shower comes on the first step after it. In
    // play a value of 10 gives ten quiet steps and a shower on the eleventh.
    --mRainCounter;
    if (mRainCounter >= 0 || IsLevelIntroPreloading(mBoard))
        return;
    for (const Splash& splash : kSplashes) {
        const float x = RandRangeFloat(40, 740);
        const float y = RandRangeFloat(splash.mMinY, splash.mMaxY);
        const int alpha = RandRangeInt(splash.mMinAlpha, splash.mMaxAlpha);
        const float scale = RandRangeFloat(0.7f, splash.mMaxScale);
        Reanimation* reanim = mApp->AddReanimation(x, y, kRenderOrderRain, splash.mType, true);
        if (reanim == nullptr)
            continue;
        reanim->mColorOverride = Kova::Color(255, 255, 255, alpha);
        reanim->OverrideScale(scale, scale);
    }
    mRainCounter = RandRangeInt(10, 20);
}

// One counter runs each lightning cycle down from a random start, and the state says which flash
// fills its last 300 or 150 steps. DrawStormNight and IsStormyNightPitchBlack read the same pair,
// so a changed threshold has to change in all three.
void Challenge::UpdateStormyNight()
{
    // Holding at 1 keeps the clock from reaching 0, where a new cycle would be drawn during the
    // pause.
    if (mBoard->mPaused) {
        // A paused flash runs to its end and holds there; a double flash skips its second half.
        if (mChallengeStateCounter == 1)
            return;
        if (mChallengeStateCounter == 150 && mChallengeState == STATECHALLENGE_STORM_FLASH_1) {
            mChallengeStateCounter = 1;
            return;
        }
    }
    --mChallengeStateCounter;
    const int clock = mChallengeStateCounter;
    // Testing for exact values makes each clap sound once. At 300 the screen is still black and
    // the flash shows from 299 on; the double flash claps again at 150, where its second half
    // begins.
    const bool thunder =
        (mChallengeState == STATECHALLENGE_STORM_FLASH_1 && (clock == 300 || clock == 150)) ||
        (mChallengeState == STATECHALLENGE_STORM_FLASH_2 && clock == 300) ||
        (mChallengeState == STATECHALLENGE_STORM_FLASH_3 && clock == 150);
    if (thunder)
        mApp->PlayFoley(FOLEY_THUNDER);
    if (clock > 0)
        return;
    if (mApp->mGameScene == SCENE_ZOMBIES_WON) {
        // Gives 100 to 200 steps with the short flash, so the dark gap is 50 steps at most. A
        // start below 150 begins inside the flash.
        mChallengeStateCounter = RandRangeInt(-50, 50) + 150;
        mChallengeState = STATECHALLENGE_STORM_FLASH_3;
    } else if (mApp->mGameScene == SCENE_PLAYING) {
        bool yeti = false;
        Zombie* zombie = nullptr;
        while (!yeti && mBoard->IterateZombies(zombie))
            yeti = zombie->mZombieType == ZOMBIE_YETI;
        if (yeti) {
            // A yeti shortens the cycle to 350 to 450 steps, so a flash of 300 follows 50 to 150
            // dark ones.
            mChallengeStateCounter = RandRangeInt(200, 300) + 150;
        } else {
            const int longest = Kova::Rand(2) == 1 ? 400 : 750;
            mChallengeStateCounter = RandRangeInt(300, longest) + 150;
        }
        // The pattern is drawn from a numeric range, so the three flash states must keep
        // consecutive values.
        mChallengeState = RandRangeInt(STATECHALLENGE_STORM_FLASH_1, STATECHALLENGE_STORM_FLASH_3);
    } else {
        // The next step takes the counter to -1 and comes through here again, so the first step of
        // play starts a cycle at once.
        mChallengeStateCounter = 0;
        mChallengeState = STATECHALLENGE_NORMAL;
    }
}

// On a stormy level this is true exactly while DrawStormNight paints solid black. States other
// than the three flashes count as dark.
bool Challenge::IsStormyNightPitchBlack()
{
    if (!mApp->IsStormyNightLevel())
        return false;
    switch (mChallengeState) {
    case STATECHALLENGE_STORM_FLASH_1:
    case STATECHALLENGE_STORM_FLASH_2:
        return mChallengeStateCounter >= 300;
    case STATECHALLENGE_STORM_FLASH_3:
        return mChallengeStateCounter >= 150;
    default:
        return true;
    }
}

void Challenge::DrawWeather(Kova::Graphics* g)
{
    const bool storm = mApp->IsStormyNightLevel();
    // Rain goes first, so the black and white layers of the night cover it too.
    if (mApp->mGameMode == GAMEMODE_CHALLENGE_RAINING_SEEDS || storm)
        DrawRain(g);
    if (storm)
        DrawStormNight(g);
}

void Challenge::DrawRain(Kova::Graphics* g)
{
    if (IsLevelIntroPreloading(mBoard) || !mApp->Is3DAccelerated())
        return;
    // Older devices get larger, sparser drops.
    const bool older = Kova::GetDeviceModel() < 4;
    // Both passes share one step counter and cross one of their own tiles in the same time, so the
    // pass with larger drops also moves faster.
    DrawRain(g, older ? 1.6f : 1.0f, 1, 1);
    DrawRain(g, older ? 1.75f : 1.6f, 1, 1);
}

// Tiles the screen with the rain image, shifted by the drift. One spare tile each way fills the
// edge the drift uncovers: for a width of 800 and tiles of 100, nine copies still reach 800 when
// shifted left by 100.
void Challenge::DrawRain(Kova::Graphics* g, float scale, float densityX, float densityY)
{
    Kova::Image* rain = Kova::IMAGE_RAIN;
    if (rain == nullptr)
        return;
    const float w = Kova::InvertAndScale(480.0f);
    const float h = Kova::InvertAndScale(320.0f);
    const int iw = int(float(rain->mWidth) * scale);
    const int ih = int(float(rain->mHeight) * scale);
    // A tile scaled down to nothing would make the counts below divide by zero.
    if (iw <= 0 || ih <= 0)
        return;
    const int nx = int(std::ceil((w + float(iw)) / float(iw) * densityX));
    const int ny = int(std::ceil((h + float(ih)) / float(ih) * densityY));
    // The sheet drifts one tile left every 100 steps and one tile down every 20.
    const float ox =
        ZelAnimateCurveFloat(0, 100, mBoard->mEffectCounter % 100, 0, float(-iw), CURVE_LINEAR);
    // When the counter wraps, the offset jumps by one whole tile, which doesn't show because the
    // copies are alike.
    const float oy =
        ZelAnimateCurveFloat(0, 20, mBoard->mEffectCounter % 20, float(-ih), 0, CURVE_LINEAR);
    for (int i = 0; i < nx; ++i) {
        for (int j = 0; j < ny; ++j) {
            const int x = int(ox + float(iw) * float(i) / densityX - float(mBoard->mX));
            const int y = int(oy + float(ih) * float(j) / densityY);
            ZelDrawImageScaledF(g, rain, float(x), float(y), scale, scale);
        }
    }
}

// The time runs from 150 down to 0. A black layer grows from 255 - maxAlpha to full, while a white
// layer over it fades from maxAlpha to nothing by 75. With 255 the flash starts fully white; with
// 92 it starts as black at about 163 under white at 92.
void Challenge::DrawStormFlash(Kova::Graphics* g, int time, int maxAlpha)
{
    // The flicker changes every 6 steps.
    Kova::MTRand flicker(static_cast<unsigned long>(mBoard->mMainCounter / 6));
    const int dark = ZelAnimateCurve(150, 0, time, 255 - maxAlpha, 255, CURVE_LINEAR);
    // The flicker shifts the alpha by -32 to 31, which could leave the valid range near either end
    // of the fade.
    const int alpha = std::clamp(int(flicker.Next() % 64) + dark - 32, 0, 255);
    const Kova::TRect<int> all(-1000, -1000, mBoard->mWidth + 2000, mBoard->mHeight + 2000);
    g->SetColor(Kova::Color(0, 0, 0, alpha));
    g->FillRect(all);
    g->SetColor(
        Kova::Color(255, 255, 255, ZelAnimateCurve(150, 75, time, maxAlpha, 0, CURVE_LINEAR)));
    g->FillRect(all);
}

void Challenge::DrawStormNight(Kova::Graphics* g)
{
    const int clock = mChallengeStateCounter;
    if (mChallengeState == STATECHALLENGE_STORM_FLASH_1 && clock < 300) {
        // A strong first flash, a weaker second one.
        if (clock >= 151)
            DrawStormFlash(g, clock - 150, 255);
        else
            DrawStormFlash(g, clock, 92);
    } else if (mChallengeState == STATECHALLENGE_STORM_FLASH_2 && clock < 300) {
        // Halving the clock stretches the 150 step fade over 300 steps: 299 gives 149 and 150
        // gives 75.
        DrawStormFlash(g, clock / 2, 255);
    } else if (mChallengeState == STATECHALLENGE_STORM_FLASH_3 && clock < 150) {
        DrawStormFlash(g, clock, 255);
    } else {
        g->SetColor(Kova::Color(0, 0, 0, 255));
        g->FillRect(-1000, -1000, mBoard->mWidth + 2000, mBoard->mHeight + 2000);
    }
    // Drawn after the darkness, so these parts of the interface stay visible on top of it.
    mBoard->DrawUIBottom(g);
    mBoard->DrawTopRightUI(g);
}

void Challenge::UpdateRainingSeeds()
{
    if (mBoard->HasLevelAwardDropped())
        return;
    // A packet drops when the counter hits exactly 0, so it has to start above 0.
    --mChallengeStateCounter;
    if (mChallengeStateCounter != 0)
        return;
    mChallengeStateCounter = Kova::Rand(500) + 500;
    const int x = Kova::Rand(550) + 100;
    // The packet exists before its seed is known, so the paths below must either give it a seed or
    // remove it.
    Coin* packet = mBoard->AddCoin(x, 60, COIN_USABLE_SEED_PACKET, COIN_MOTION_FROM_SKY_SLOW);
    SeedType seed = SEED_NONE;
    const int available = mApp->GetSeedsAvailable();
    // The player always owns some plant that may rain; without one the sky stays empty.
    for (int tries = 0; tries < 100000 && seed == SEED_NONE; ++tries) {
        const SeedType pick = SeedType(Kova::Rand(available));
        if (IsRainingSeed(mApp, mBoard, pick))
            seed = pick;
    }
    // The lily pad roll replaces whatever was picked, or fills in when nothing was. Its chance
    // falls from 30 percent with no lily pads planted to 1 percent at 18; with 9 it is about 15.
    const int lilies = mBoard->CountPlantByType(SEED_LILY_PAD);
    const int chance = ZelAnimateCurve(0, 18, lilies, 30, 1, CURVE_LINEAR);
    if (Kova::Rand(100) < chance)
        seed = SEED_LILY_PAD;
    if (packet == nullptr)
        return;
    if (seed == SEED_NONE) {
        packet->Die();
        return;
    }
    packet->mSeedType = seed;
}
