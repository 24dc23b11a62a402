// The board's keys: the typed codes of the hidden modes, the keys that play the game, and the
// developer keys.
#include <algorithm>

#include "framework/util/MTRand.h"
#include "game/app/TurvApp.h"
#include "game/app/TypingCheck.h"
#include "game/board/Board.h"
#include "game/effects/ZelStringFile.h"
#include "game/objects/DoziMower.h"
#include "game/res/Resources.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieDefinitions.h"

namespace {

constexpr int kMaxSun = 9990;

// Sets one hidden mode in the board and the application, after its sound.
void SetMode(Board& board, bool TurvApp::*appFlag, bool Board::*boardFlag, bool on)
{
    board.*boardFlag = on;
    board.mApp->*appFlag = on;
}

} // namespace

void Board::SetMustacheMode(bool on)
{
    mApp->PlayFoley(FoleyType(77));
    SetMode(*this, &TurvApp::mMustacheMode, &Board::mMustacheMode, on);
}

void Board::SetSuperMowerMode(bool on)
{
    mApp->PlayFoley(FoleyType(15));
    SetMode(*this, &TurvApp::mSuperMowerMode, &Board::mSuperMowerMode, on);
    DoziMower* mower = nullptr;
    while (IterateDoziMowers(mower))
        mower->EnableSuperMower(on);
}

void Board::SetFutureMode(bool on)
{
    mApp->PlaySample(Kova::SOUND_BOING);
    SetMode(*this, &TurvApp::mFutureMode, &Board::mFutureMode, on);
}

void Board::SetPinataMode(bool on)
{
    mApp->PlayFoley(FoleyType(64));
    SetMode(*this, &TurvApp::mPinataMode, &Board::mPinataMode, on);
}

void Board::SetDanceMode(bool on)
{
    mApp->PlayFoley(FoleyType(99));
    SetMode(*this, &TurvApp::mDanceMode, &Board::mDanceMode, on);
}

void Board::SetDaisyMode(bool on)
{
    mApp->PlaySample(Kova::SOUND_LOADINGBAR_FLOWER);
    SetMode(*this, &TurvApp::mDaisyMode, &Board::mDaisyMode, on);
}

void Board::SetVarnelMode(bool on)
{
    SetMode(*this, &TurvApp::mVarnelMode, &Board::mVarnelMode, on);
}

void Board::DoTypingCheck(Kova::KeyCode key)
{
    int entry = 0;
    while (entry < TurvApp::kNumTypingChecks &&
           !(mApp->mTypingChecks[entry] && mApp->mTypingChecks[entry]->Check(key)))
        ++entry;
    bool refused = false;
    switch (entry) {
    case 0:
        mApp->PlayFoley(FoleyType(9));
        return;
    case 1:
    case 2:
        SetMustacheMode(!mMustacheMode);
        return;
    case 3:
    case 4:
        SetSuperMowerMode(!mSuperMowerMode);
        return;
    case 5:
        SetFutureMode(!mFutureMode);
        return;
    case 6:
        if (mApp->CanDoPinataMode())
            SetPinataMode(!mPinataMode);
        else
            refused = true;
        break;
    case 7:
        if (mApp->CanDoDanceMode())
            SetDanceMode(!mDanceMode);
        else
            refused = true;
        break;
    case 8:
        if (mApp->CanDoDaisyMode())
            SetDaisyMode(!mDaisyMode);
        else
            refused = true;
        break;
    case 9:
        SetVarnelMode(!mVarnelMode);
        return;
    default:
        return;
    }
    if (!refused)
        return;
    if (mApp->mGameScene == SCENE_PLAYING)
        DisplayAdvice(ZelStringTranslate(L"[CANT_USE_CODE]"), 13, ADVICE_NONE);
    mApp->PlaySample(Kova::SOUND_BUZZER);
}

void Board::KeyDown(Kova::KeyCode key)
{
    DoTypingCheck(key);
    if (key == Kova::KEYCODE_SPACE && mApp->CanPauseNow()) {
        mApp->PlaySample(Kova::SOUND_PAUSE);
        mApp->DoPauseDialog();
    }
}

void Board::KeyChar(wchar_t ch)
{
    switch (ch) {
    case L'l':
        mApp->DoCheatDialog();
        break;
    case L'8':
        mApp->mEasyPlantingCheat = !mApp->mEasyPlantingCheat;
        break;
    case L'7':
        mApp->ToggleSlowMo();
        break;
    case L'6':
        mApp->ToggleFastMo();
        break;
    case L'z':
        // The burst starts again from the first type once the last one has been made.
        if (mNextDebugZombieType >= NUM_ZOMBIE_TYPES)
            mNextDebugZombieType = 0;
        for (int type = mNextDebugZombieType; type < mNextDebugZombieType + 5; ++type) {
            if (type == ZOMBIE_BOSS || !IsZombieTypeInTable(type))
                continue;
            if (Zombie* zombie = AddZombieInRow(static_cast<ZombieType>(type), type % 5, -1))
                zombie->mPosX -= static_cast<float>(Kova::Rand(400));
        }
        mNextDebugZombieType += 5;
        break;
    default:
        break;
    }
    if (mApp->mGameScene != SCENE_PLAYING)
        return;
    switch (ch) {
    case L'[':
        mApp->mAdaptiveFrameRate = !mApp->mAdaptiveFrameRate;
        break;
    case L'?':
    case L'/':
        if (mHugeWaveCountdown > 0)
            mHugeWaveCountdown = 1;
        else
            mZombieCountdown = 6;
        break;
    case L' ':
        mApp->DoPauseDialog();
        break;
    case L'o':
        AddZombieInRow(ZOMBIE_FOOTBALL, 2, -1);
        break;
    case L'B':
        mFogBlownCountDown = 2200;
        break;
    case L'0':
        mSunMoney = std::min(mSunMoney + 100, kMaxSun);
        mApp->PlaySample(Kova::SOUND_BUTTONCLICK);
        break;
    case L'9':
        mSunMoney = std::min(mSunMoney + 999999, kMaxSun);
        mApp->PlaySample(Kova::SOUND_BUTTONCLICK);
        break;
    case L'-':
        mSunMoney = std::max(mSunMoney - 100, 0);
        break;
    default:
        break;
    }
}
