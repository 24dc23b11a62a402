// The progress meter of the lower interface (the level's waves passing, or a count in some
// mini-games) and the level's name in the upper interface after the level starts or resumes.
#include <algorithm>

#include "framework/graphics/Graphics.h"
#include "game/app/GameMode.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/board/BoardRenderList.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelMath.h"
#include "game/effects/ZelStringFile.h"
#include "game/minigames/Challenge.h"
#include "game/res/Resources.h"
#include "game/zombies/Zombie.h"

namespace {

// Full value of mProgressMeterWidth. It is a logical scale, not pixels; DrawProgressMeter maps it
// to the bar and the head separately.
constexpr int kMeterFull = 150;
// Share of the scale set aside for each flag. UpdateProgressMeter takes it off the total and gives
// it back as flags are passed.
constexpr int kFlagUnits = 12;
const Kova::Color kMeterTextColor(224, 187, 98);

bool IsMatchMode(int mode)
{
    return mode == GAMEMODE_CHALLENGE_JUMBLIX || mode == GAMEMODE_CHALLENGE_JUMBLIX_TWIST;
}

} // namespace

// The modes in the first test show the meter even at width 0. Other levels show it once the width
// has left 0, which UpdateProgressMeter brings about by never aiming below 1.
bool Board::HasProgressMeter()
{
    if (IsMatchMode(mApp->mGameMode) || mApp->IsFinalBossLevel() || mApp->IsSlotMachineLevel() ||
        mApp->IsSquirrelLevel() || mApp->IsIZombieLevel())
        return true;
    if (mProgressMeterWidth == 0 || mApp->IsContinuousChallenge() ||
        mApp->mGameMode == GAMEMODE_CHALLENGE_ZEN_GARDEN || mApp->IsScaryPotterLevel())
        return false;
    return true;
}

// Also changes the arithmetic in UpdateProgressMeter: without flags the whole scale is shared
// among the waves.
bool Board::ProgressMeterHasFlags()
{
    if (mApp->IsFirstTimeAdventureMode() && mLevel == 1)
        return false;
    return !(mApp->IsWhackAZombieLevel() || mApp->IsFinalBossLevel() ||
             IsMatchMode(mApp->mGameMode) || mApp->mGameMode == GAMEMODE_CHALLENGE_FISHGRAVE ||
             mApp->IsSlotMachineLevel() || mApp->IsSquirrelLevel() || mApp->IsIZombieLevel());
}

void Board::UpdateProgressMeter()
{
    // The boss meter shows damage done. With maximum health 1000 and 400 left it is 150 * 600 /
    // 1000 = 90. A missing or dying boss gives a full meter.
    if (mApp->IsFinalBossLevel()) {
        Zombie* boss = GetBossZombie();
        if (boss && !boss->IsDeadOrDying() && boss->mBodyMaxHealth > 0)
            mProgressMeterWidth =
                kMeterFull * (boss->mBodyMaxHealth - boss->mBodyHealth) / boss->mBodyMaxHealth;
        else
            mProgressMeterWidth = kMeterFull;
        return;
    }
    // A level without at least two waves, or a countdown that never started, has no span to
    // measure: the meter stays where it is.
    if (mCurrentWave == 0 || mNumWaves < 2)
        return;
    // Game steps covered by one call; it shortens the intervals used at the end so that the meter
    // keeps its pace.
    const int a = mApp->GetAdaptiveFrames(1);
    int total = kMeterFull;
    const bool flags = ProgressMeterHasFlags();
    const int perFlag = std::max(GetNumWavesPerFlag(), 1);
    if (flags)
        total -= kFlagUnits * (mNumWaves / perFlag);
    // The first wave starts at the beginning, leaving one span fewer than waves. With 20 waves and
    // a flag every 10, the total is 150 - 24 = 126 and step is 126 / 19 = 6.
    const int spans = mNumWaves - 1;
    const int step = total / spans;
    int start = total * (mCurrentWave - 1) / spans;
    int end = total * mCurrentWave / spans;
    // Adds the room of flags already reached. In the same example wave 10 runs from 59 to 66
    // before this, and from 71 to 78 after it.
    if (flags) {
        start += kFlagUnits * (mCurrentWave / perFlag);
        end += kFlagUnits * (mCurrentWave / perFlag);
    }
    // Share of the wait that has passed: 1000 left of 2500 gives 0.6. A start of 0 would divide by
    // zero, so it counts as no progress.
    float fraction = mZombieCountdownStart > 0 ? float(mZombieCountdownStart - mZombieCountdown) /
                                                     float(mZombieCountdownStart)
                                               : 0.0f;
    // Killing zombies can move the meter faster than time. If the wave began with 1000 health, the
    // next comes at 600 and 700 is left, then d is 400 and the fraction is 300 / 400 = 0.75. The
    // larger fraction wins.
    if (mZombieHealthToNextWave != -1) {
        const int h = TotalZombiesHealthInWave(mCurrentWave - 1);
        const int d = std::max(mZombieHealthWaveStart - mZombieHealthToNextWave, 1);
        const float healthFraction = float(d - h + mZombieHealthToNextWave) / float(d);
        fraction = std::max(fraction, healthFraction);
    }
    const int target =
        ClampInt(FloatRoundToInt(float(end - start) * fraction) + start, 1, kMeterFull);
    // The width creeps up by at most one per call and never goes back. For a = 1 it moves on every
    // 5th count when more than a step behind, otherwise on every 20th. The lower limit of 1 keeps
    // the remainder valid for large a.
    const int delta = target - mProgressMeterWidth;
    const int fast = std::max(5 / a, 1), slow = std::max(20 / a, 1);
    if (delta > step && mMainCounter % fast == 0)
        ++mProgressMeterWidth;
    else if (delta >= 1 && mMainCounter % slow == 0)
        ++mProgressMeterWidth;
}

// Draws the empty bar, the filled part over it, then either a count or flags, and last the moving
// head.
void Board::DrawProgressMeter(Kova::Graphics* g)
{
    using namespace Kova;
    if (!HasProgressMeter() || !IMAGE_FLAGMETER)
        return;
    const int x = UIProgressMeterPosition.mX, y = UIProgressMeterPosition.mY;
    const int cw = IMAGE_FLAGMETER->GetCelWidth(), ch = IMAGE_FLAGMETER->GetCelHeight();
    g->DrawImageCel(IMAGE_FLAGMETER, x, y, 0);
    const int fill =
        ZelAnimateCurve(0, kMeterFull, mProgressMeterWidth, 0, UIProgressMeterBarEnd, CURVE_LINEAR);
    // The bar fills from right to left. The filled picture is the second row of the image, cut at
    // the same offset it is drawn at, so it lines up with the frame. With cw 160, a margin of 7
    // and fill 50, it covers x 103 to 152.
    const int fillX = cw - fill - InvertAndScale(7);
    if (fill > 0)
        g->DrawImage(IMAGE_FLAGMETER, TRect<int>(x + fillX, y, fill, ch),
                     TRect<int>(fillX, ch, fill, ch));

    const int mode = mApp->mGameMode;
    // Stays empty for levels measured by waves, and that is what selects the flags below.
    KovaString text;
    // The string table's patterns are data: filled, never used as formats.
    const auto number = [](int n) { return StrFormat(L"%d", n); };
    if (IsMatchMode(mode))
        text = ZelFillPattern(ZelStringTranslate(L"[PROGRESS_METER_MATCHES]"),
                              {number(mChallenge ? mChallenge->mChallengeScore : 0), number(75)}) +
               L" " + ZelStringTranslate(L"[MATCHES]");
    else if (mApp->IsSquirrelLevel())
        text = ZelFillPattern(ZelStringTranslate(L"[PROGRESS_METER_SQUIRRELS]"),
                              {number(mChallenge ? mChallenge->mChallengeScore : 0), number(7),
                               ZelStringTranslate(L"[SQUIRRELS]")});
    else if (mode == GAMEMODE_CHALLENGE_SLOT_MACHINE)
        text = ZelFillPattern(ZelStringTranslate(L"[PROGRESS_METER_SUN_SLOT_MACHINE]"),
                              {number(ClampInt(mSunMoney, 0, 2000)), number(2000)}) +
               L" " + ZelStringTranslate(L"[SUN]");
    else if (mode == GAMEMODE_CHALLENGE_FISHGRAVE)
        text = ZelFillPattern(ZelStringTranslate(L"[PROGRESS_METER_SUN_FISHGRAVE]"),
                              {number(ClampInt(mSunMoney, 0, 1000)), number(1000)}) +
               L" " + ZelStringTranslate(L"[SUN]");
    else if (mApp->IsIZombieLevel())
        text = ZelFillPattern(ZelStringTranslate(L"[PROGRESS_METER_BRAINS]"),
                              {number(mChallenge ? mChallenge->mChallengeScore : 0), number(5),
                               ZelStringTranslate(L"[BRAINS]")});
    if (!text.empty()) {
        DrawBoardString(g, text, x + cw / 2, InvertAndScale(18), FONT_VAVOZAVEVEVADED12,
                        kMeterTextColor, 0);
    } else if (ProgressMeterHasFlags() && IMAGE_FLAGMETERPARTS && mNumWaves > 0) {
        // Flags stand where their waves fall, from right to left: with 20 waves and 10 per flag,
        // one is halfway and one at the left end. The minimum of 1 avoids dividing by zero.
        const int perFlag = std::max(GetNumWavesPerFlag(), 1);
        for (int k = 1; k <= mNumWaves / perFlag; ++k) {
            const int fx = ZelAnimateCurve(0, mNumWaves, k * perFlag, x + cw - InvertAndScale(10),
                                           x + InvertAndScale(6), CURVE_LINEAR);
            g->DrawImageCel(IMAGE_FLAGMETERPARTS, fx, y - InvertAndScale(4), 1, 0);
            g->DrawImageCel(IMAGE_FLAGMETERPARTS, fx, y - InvertAndScale(3), 2, 0);
        }
    }

    // Not the same set as ProgressMeterHasFlags: a whack-a-zombie level has a head but no flags.
    const bool head =
        !(IsMatchMode(mode) || mode == GAMEMODE_CHALLENGE_FISHGRAVE || mApp->IsSquirrelLevel() ||
          mApp->IsSlotMachineLevel() || mApp->IsIZombieLevel() || mApp->IsFinalBossLevel());
    if (head && IMAGE_FLAGMETERPARTS) {
        // Uses the same width as the fill but its own end value, so head and fill advance
        // together.
        const int hx = ZelAnimateCurve(0, kMeterFull, mProgressMeterWidth, 0,
                                       UIProgressMeterHeadEnd, CURVE_LINEAR);
        g->DrawImageCel(IMAGE_FLAGMETERPARTS, x + cw - hx - InvertAndScale(20),
                        y - InvertAndScale(3), 0, 0);
    }
}

// Chooses the text by mode and fades it out with mLevelNameCountdown. Modes that leave the text
// empty draw nothing.
void Board::DrawLevel(Kova::Graphics* g)
{
    if (mLevelNameCountdown < 1)
        return;
    const int mode = mApp->mGameMode;
    // Adventure levels have no row in the challenge table.
    const ChallengeDefinition* def =
        mode != GAMEMODE_ADVENTURE ? mApp->GetCurrentChallengeDef() : nullptr;
    // Falls back to an empty name when there is no definition or it has no name.
    const KovaString name = def && def->mChallengeName ? def->mChallengeName : L"";
    KovaString text;
    if (mode == GAMEMODE_ADVENTURE) {
        text = ZelStringTranslate(L"[LEVEL]") + L" " + TurvApp::GetStageString(mLevel);
    } else if (mApp->IsSurvivalMode() || mode == GAMEMODE_CHALLENGE_LAST_STAND) {
        // Before the first flag the bare name is enough, and DrawBoardString translates it. Once
        // joined to a count it is no longer a key, so the name is translated here first.
        const int flags = GetSurvivalFlagsCompleted();
        if (flags < 1) {
            text = name;
        } else {
            const KovaString count = TurvApp::Pluralize(flags, L"[ONE_FLAG]", L"[COUNT_FLAGS]");
            const KovaString done =
                ZelReplaceString(ZelStringTranslate(L"[FLAGS_COMPLETED]"), L"{FLAGS}", count);
            text = Kova::StrFormat(L"%S - %S", ZelStringTranslate(name).c_str(), done.c_str());
        }
    } else if (TurvApp::IsEndlessScaryPotter(mApp->mGameMode) ||
               TurvApp::IsEndlessIZombie(mApp->mGameMode)) {
        // A stage just finished counts as soon as the change to the next begins: stage 2 with the
        // counter running shows a streak of 3.
        int streak = mChallenge ? mChallenge->mSurvivalStage : 0;
        if (mNextSurvivalStageCounter > 0)
            ++streak;
        if (streak < 1) {
            text = name;
        } else {
            const KovaString line = ZelReplaceNumberString(ZelStringTranslate(L"[ENDLESS_STREAK]"),
                                                           L"{STREAK}", streak);
            text = Kova::StrFormat(L"%S - %S", ZelStringTranslate(name).c_str(), line.c_str());
        }
    } else if (mApp->IsQuickPlayMode() || mode == GAMEMODE_CHALLENGE_ZEN_GARDEN) {
        return;
    } else if (mApp->IsChallengeMode()) {
        text = name;
    }
    if (text.empty())
        return;
    int y = Kova::UILevelPosition.mY;
    // While the garden text fades it slides down, from no offset at counter 50 to 50 at counter 0.
    if (mChallenge && mChallenge->mChallengeState == STATECHALLENGE_ZEN_FADING)
        y += ZelAnimateCurve(50, 0, mChallenge->mChallengeStateCounter, 0, 50, CURVE_DOUBLE_S);
    // Fully opaque until the last 15 counts, then fading: 5 left gives 5 * 255 / 15 = 85.
    const int alpha = ClampInt(mLevelNameCountdown * 255 / 15, 0, 255);
    DrawBoardString(g, text, Kova::UILevelPosition.mX, y, Kova::FONT_VAVOZAVEVEVADED15,
                    Kova::Color(224, 187, 98, alpha), 1);
}
