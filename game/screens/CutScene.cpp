// The level intro's timeline: its set-up per level, the step that moves the clock and the
// board, the hand-over to the seed chooser and to play, and the skip.
#include "game/screens/CutScene.h"
#include "game/app/GameMode.h"
#include "game/menus/StoreItem.h"

#include "framework/util/Common.h"
#include "framework/widgets/WidgetManager.h"
#include "game/app/LayoutConstants.h"
#include "game/app/Music.h"
#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/dialogs/GameButton.h"
#include "game/dialogs/MessageWidget.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ReanimatorDefinition.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/effects/ZelStringFile.h"
#include "game/minigames/Challenge.h"
#include "game/objects/DoziMower.h"
#include "game/objects/GridItem.h"
#include "game/objects/Plant.h"
#include "game/objects/SeedBank.h"
#include "game/res/Resources.h"
#include "game/screens/CutSceneTimes.h"
#include "game/screens/SeedChooserScreen.h"
#include "game/zombies/Zombie.h"

using namespace CutSceneTimes;

namespace {

// The length of the pan from the house to the street.
int StreetPan()
{
    // The distance is in unscaled layout units, so callers pass it through Kova::Scale.
    // AnimateBoard pans to it and back, and CancelIntro puts the board straight there, so both
    // must use this one value.
    return Kova::BACKGROUND_IMAGE_WIDTH - Kova::WIDE_BOARD_WIDTH - Kova::BOARD_OFFSET +
           Kova::Board_Cutscene_ExtraScroll;
}

} // namespace

CutScene::CutScene()
    : mApp(gTurvApp)
    , mBoard(gTurvApp ? gTurvApp->mBoard : nullptr)
{
}

CutScene::~CutScene()
{
    // LoadIntroBoard mutes the application and leaves it muted for the rest of the show. Clearing
    // the flag here gives the sound back however the show ends.
    if (mApp != nullptr)
        mApp->mMuteSoundsForCutscene = false;
}

int CutScene::CalcPosition(int start, int end, int from, int to)
{
    // Reads mClock itself, so a caller gives only the time window and the two end values. Both
    // times are absolute on the intro's clock, with the extras already added.
    return ZelAnimateCurve(start, end, mClock, from, to, CURVE_DOUBLE_S);
}

// Each optional stage adds its length here, and AnimateBoard adds the same extras to the start
// times of later stages. A new stage must go into both places, or play begins before the stage is
// over. With only the mowers' 550, the end is TimeIntroEnd + 550.
int CutScene::IntroEndTime()
{
    return mMowerExtra + TimeIntroEnd + mSodExtra + mGraveExtra + mZeduExtra + mFogExtra +
           mBossExtra + mReadySetPlantExtra;
}

void CutScene::StartLevelIntro()
{
    // Made by the board's constructor, before the application holds the board.
    if (mBoard == nullptr)
        mBoard = mApp->mBoard;
    Board* board = mBoard;
    SeedChooserScreen* chooser = mApp->mSeedChooserScreen;
    mClock = 0;
    // Parked one full width to the left of the screen; AnimateBoard slides it from there to 0.
    if (board->mSeedBank)
        board->mSeedBank->mX = -board->mSeedBank->mWidth;
    // Stays hidden until Update hands over to play or CancelIntro jumps to the end.
    if (board->mMenuButton)
        board->mMenuButton->mBtnNoDraw = true;
    // The chooser waits off screen and takes no mouse input until StartSeedChooser turns it on.
    if (chooser != nullptr) {
        chooser->mMouseVisible = false;
        chooser->Move(0, Kova::SEED_CHOOSER_OFFSETSCREEN_OFFSET);
        chooser->mStartButton->mBtnNoDraw = true;
    }
    board->mShowShovel = false;
    if (board->mSeedBank)
        board->mSeedBank->mCutSceneGrayness = 255;
    // These flags make PreloadResources and PlaceDoziItems return at once after their first run,
    // so a new intro has to clear them before either can work again.
    mStreetZombiesPlaced = false;
    mResourcesPreloaded = false;
    mDoziItemsPlaced = false;
    mSeedChooserOpen = false;
    mApp->mWidgetManager->SetFocus(board);

    const bool firstTime = mApp->IsFirstTimeAdventureMode();
    const bool adventure = mApp->IsAdventureMode();
    const int level = board->mLevel;
    const int mode = mApp->mGameMode;
    // The sod position runs from 0, nothing rolled out, to 1000, fully laid. Only the first-time
    // levels 1, 2 and 4 begin at 0 and get time for the roll; elsewhere the sod is complete from
    // the start.
    if (firstTime && (level == 1 || level == 2 || level == 4)) {
        mSodExtra = TimeRollSodEnd - TimeRollSodStart;
        board->mSodPosition = 0;
    } else {
        mSodExtra = 0;
        board->mSodPosition = 1000;
    }

    // The graves get a stretch of their own on the timeline, except on whack levels of the story
    // or quick play and when a survival game returns to pick seeds again.
    mGraveExtra = 0;
    board->mEnableGraveStones = false;
    if (board->StageHasGraveStones()) {
        const bool whackInStory =
            mApp->IsWhackAZombieLevel() && (adventure || mApp->IsQuickPlayMode());
        if (!whackInStory && !IsSurvivalRepick())
            mGraveExtra = TimeGraveStoneEnd - TimeGraveStoneStart;
    }

    // Levels that begin without the ready-set-plant words. The zero extra both shortens the intro
    // and makes AnimateBoard leave the words out.
    const bool noWords = (firstTime && (level == 1 || level == 2)) || mApp->IsShovelLevel() ||
                         mApp->IsSquirrelLevel() || mApp->IsWallnutBowlingLevel() ||
                         mApp->IsIZombieLevel() || mApp->IsWhackAZombieLevel() ||
                         mApp->IsScaryPotterLevel() || mode == GAMEMODE_CHALLENGE_FISHGRAVE ||
                         mode == GAMEMODE_CHALLENGE_LAST_STAND;
    mReadySetPlantExtra = noWords ? 0 : TimeReadySetPlantEnd - TimeReadySetPlantStart;
    mMowerExtra = IsSurvivalRepick() ? 0 : 550;

    // Rezuv Zedu's talk: the first rule that applies picks his first message.
    const bool upgradeLevel = level >= 13 && level <= 24 && level != 15 && level != 20 &&
                              level != 21 && CanGetPacketUpgrade();
    // Levels 20 and 21 are left out of both upgrade tests; 21 has its own message, 501, further
    // down the chain, which an upgrade offer would otherwise hide.
    const bool secondUpgradeLevel =
        level >= 16 && level <= 24 && level != 20 && level != 21 && CanGetSecondPacketUpgrade();
    // Order decides here. On a first visit to level 16 with both upgrades on offer, 1501 wins over
    // 1551. When no rule applies, mZeduTalkStart keeps its value, which is -1 from its initialiser
    // or from AnimateBoard or CancelIntro taking the last talk.
    if (firstTime && level == 11) {
        mZeduTalkStart = 201;
    } else if (firstTime && level == 12) {
        mZeduTalkStart = 1401;
    } else if (firstTime && upgradeLevel) {
        mZeduTalkStart = 1501;
    } else if (firstTime && secondUpgradeLevel) {
        mZeduTalkStart = 1551;
    } else if (mApp->IsWallnutBowlingLevel() && adventure) {
        // A repeat visit gets a shorter way in: another first message, and the bowling line
        // already showing.
        if (firstTime) {
            mZeduTalkStart = 2400;
        } else {
            mZeduTalkStart = 2411;
            board->mChallenge->mShowBowlingLine = true;
        }
        board->mShowShovel = true;
    } else if (firstTime && level == 21) {
        mZeduTalkStart = 501;
    } else if (mApp->IsWhackAZombieLevel() && adventure) {
        mZeduTalkStart = 401;
    } else if (mApp->IsLittleTroubleLevel() && adventure) {
        mZeduTalkStart = 701;
    } else if (firstTime && level == 31) {
        mZeduTalkStart = 801;
    } else if (mApp->IsScaryPotterLevel() && adventure) {
        mZeduTalkStart = 2500;
    } else if (mApp->IsStormyNightLevel() && adventure) {
        mZeduTalkStart = 1101;
    } else if (firstTime && level == 41) {
        mZeduTalkStart = 1201;
    } else if (mApp->IsBungeeBlitzLevel() && adventure) {
        mZeduTalkStart = 1301;
    } else if (!firstTime && !mApp->IsQuickPlayMode() && level == 1) {
        mZeduTalkStart = 1601;
    } else if (mode == GAMEMODE_PUZZLE_I_ZOMBIE_1) {
        mZeduTalkStart = 2200;
    } else if (mode == GAMEMODE_SCARY_POTTER_1 &&
               !mApp->HasBeatenChallenge(GAMEMODE_SCARY_POTTER_1)) {
        // Given only until this puzzle has been beaten once.
        mZeduTalkStart = 3000;
    } else if (mApp->IsFinalBossLevel() && adventure &&
               board->mLevelEntryKind != BOARDRESULT_LOST &&
               board->mLevelEntryKind != BOARDRESULT_RESTART) {
        // Coming back after a loss or a restart, the player does not hear the boss talk again.
        mZeduTalkStart = 2300;
    }

    // Every later stage is shifted by this amount. Since it is TimeEarlyZeduLeaveEnd -
    // TimePanRightStart, the pan, which starts at mZeduExtra + TimePanRightStart, begins exactly
    // when he has left. On the story's boss level the pan waits another 4000 ms.
    mZeduExtra = 0;
    if (mZeduTalkStart != -1) {
        mZeduExtra = TimeEarlyZeduLeaveEnd - TimePanRightStart;
        if (mApp->IsFinalBossLevel() && adventure)
            mZeduExtra += 4000;
    }
    // Subtracting the mower and sod extras cancels them where the words' start time adds them
    // again. Without sod or a boss, the words start 2000 ms after the fog begins to move, which is
    // the time AnimateBoard needs to clear an offset of 200 at 1 per 10 ms step.
    mFogExtra = board->StageHasFog()
                    ? (TimeFogRollIn + 2000 - TimeReadySetPlantStart) - mMowerExtra - mSodExtra
                    : 0;
    // Holds the words back while the boss enters: without sod, graves or fog they start 4000 ms
    // after PlayBossEnter.
    mBossExtra = mApp->IsFinalBossLevel() ? 4000 : 0;

    // Begins shifted to the right, the same place AnimateBoard holds the board at until the pan
    // starts.
    if (IsScrolledLeftAtStart())
        board->Move(Kova::Scale(Kova::BOARD_OFFSET), 0);
    // With no pan and no talk there is nothing to play out, so the intro jumps ahead at once. The
    // return also leaves out the banner and the music choice below.
    if (IsNonScrollingCutscene() && mZeduExtra == 0) {
        CancelIntro();
        return;
    }
    // Done before the clock moves. The later calls from Update and AnimateBoard then find the
    // flags set and do nothing.
    if (mApp->IsFinalBossLevel() || mApp->IsScaryPotterLevel() || mApp->IsWallnutBowlingLevel()) {
        PreloadResources();
        PlaceDoziItems();
    }

    // The banner and the talk exclude each other: it shows only in the story and quick play, and
    // only when nobody speaks.
    if (mZeduExtra < 1 && mode != GAMEMODE_INTRO &&
        (mode == GAMEMODE_ADVENTURE || mApp->IsQuickPlayMode())) {
        const wchar_t* banner = nullptr;
        // Backgrounds come in pairs that share a text, so 2 and 3 both give the backyard. A
        // background above 5 gets no banner.
        if (board->mBackground == 0 || board->mBackground == 1)
            banner = L"[PLAYERS_HOUSE]";
        else if (board->mBackground == 2 || board->mBackground == 3)
            banner = L"[PLAYERS_BACKYARD]";
        else if (board->mBackground == 4 || board->mBackground == 5)
            banner = L"[PLAYERS_ROOF]";
        if (banner != nullptr) {
            const KovaString name =
                mApp->mPlayerInfo ? Kova::StringToWString(mApp->mPlayerInfo->mName) : KovaString();
            // Translated first, because the {PLAYER} mark stands in the translated text and not in
            // its key.
            const KovaString text = ZelReplaceString(ZelStringTranslate(banner), L"{PLAYER}", name);
            if (!text.empty())
                board->DisplayAdvice(text, MESSAGE_STYLE_HOUSE_BANNER, ADVICE_NONE);
        }
    }

    // The first case that fits wins. A boss level without a talk begins in silence, and
    // AnimateBoard starts its music when the seed bank slides in.
    if (Music* music = mApp->mMusic) {
        if (mode == GAMEMODE_INTRO)
            music->MakeSureMusicIsPlaying(MUSIC_TUNE_POOL);
        else if (mZeduExtra >= 1)
            music->MakeSureMusicIsPlaying(MUSIC_TUNE_TITLE);
        else if (mApp->IsFinalBossLevel())
            music->StopAllMusic();
        else
            music->MakeSureMusicIsPlaying(MUSIC_TUNE_CHOOSE_YOUR_SEEDS);
    }
}

void CutScene::Update(bool first)
{
    // LoadIntroBoard steps the board from inside this method. A nested call that got past this
    // test would move the clock and disturb the show's exact time checks.
    if (mRunningBoardAhead || mBoard == nullptr)
        return;
    // Comes before the pause test, so he is still updated while the board is paused.
    if (IsShowingRezuvZedu() && mApp->mGameScene == SCENE_LEVEL_INTRO)
        mApp->UpdateRezuvZedu(first);
    if (mBoard->mPaused)
        return;
    // The zombies-won sequence uses the same clock but its own timeline, and it needs none of the
    // intro's steps below.
    if (mApp->mGameScene == SCENE_ZOMBIES_WON) {
        mClock += 10;
        UpdateZombiesWon();
        return;
    }
    if (mApp->mGameScene != SCENE_LEVEL_INTRO)
        return;
    // Ahead of the draw test below, so that this mode's eight columns of pots stand before the
    // board is first drawn.
    if (mApp->mGameMode == GAMEMODE_CHALLENGE_COLUMN_AS_YOU_SEE_EM)
        PlaceDoziItems();
    // The loading below waits until the board has been drawn once, and the clock stands still
    // until then.
    if (mBoard->mDrawCount <= 0)
        return;
    if (!mResourcesPreloaded)
        PreloadResources();
    if (!mStreetZombiesPlaced)
        PlaceStreetZombies();
    // Levels without a seed choice, and those that do not pan, get their mowers, pots and rake
    // now. The others wait for the pan back in AnimateBoard.
    const bool seedChoice = mBoard->ChooseSeedsOnCurrentLevel();
    if (IsNonScrollingCutscene() || !seedChoice)
        PlaceDoziItems();
    // The intro show has its own timeline and end, so it must not reach the hand-over to play
    // below.
    if (mApp->mGameMode == GAMEMODE_INTRO) {
        mClock += 10;
        UpdateIntro();
        return;
    }
    // While one of these holds, the clock stands still but AnimateBoard still runs with the same
    // time. A step there that tests for an exact time can therefore run again on each update and
    // must bear it.
    const bool hold =
        mSeedChooserOpen || mApp->mRezuvZeduMessageIndex != -1 || IsInShovelTutorial();
    if (!hold) {
        mClock += 10;
        // An exact match inside this branch opens the chooser once: the open chooser then stops
        // the clock, and EndSeedChooser moves it past this time. It relies on the clock moving in
        // tens.
        if (mClock == mZeduExtra + TimeSeedChoserSlideOnEnd && seedChoice)
            StartSeedChooser();
    }
    if (mClock < IntroEndTime()) {
        AnimateBoard();
        return;
    }
    // The street's zombies leave before play starts. The menu button stays hidden if the tutorial
    // is at the watering can step.
    mBoard->RemoveCutsceneZombies();
    if (mBoard->mTutorialState != TUTORIAL_STEP_ZEN_SHOW_CAN && mBoard->mMenuButton)
        mBoard->mMenuButton->mBtnNoDraw = false;
    ShowShovel();
    mApp->StartPlaying();
}

void CutScene::StartSeedChooser()
{
    // Without a chooser mSeedChooserOpen stays false, so the clock is not held and the intro runs
    // on instead of waiting for good.
    SeedChooserScreen* chooser = mApp->mSeedChooserScreen;
    if (chooser == nullptr)
        return;
    chooser->mMouseVisible = true;
    mSeedChooserOpen = true;
    mApp->mWidgetManager->SetFocus(chooser);
}

void CutScene::EndSeedChooser()
{
    if (SeedChooserScreen* chooser = mApp->mSeedChooserScreen)
        chooser->mMouseVisible = false;
    mSeedChooserOpen = false;
    // One step past the time at which Update opens the chooser, so it cannot open again; from here
    // the clock runs on to the slide off.
    mClock = mZeduExtra + TimeSeedChoserSlideOnEnd + 10;
    mApp->mWidgetManager->SetFocus(mBoard);
}

// Works out the whole picture from mClock at each step. Stages tested by a range recover when the
// clock jumps, but those tested with == happen only if the clock lands on them. Code that moves
// the clock, such as CancelIntro, has to do the work of the exact steps it passes.
void CutScene::AnimateBoard()
{
    Board* board = mBoard;
    // The stage extras under short names. A stage starts at its base time plus the extras of the
    // stages that come before it.
    const int D = mZeduExtra, S = mSodExtra, G = mGraveExtra, F = mFogExtra, B = mBossExtra,
              M = mMowerExtra;
    const int O = IsScrolledLeftAtStart() ? Kova::BOARD_OFFSET : 0;
    const int P = StreetPan();
    const bool seedChoice = board->ChooseSeedsOnCurrentLevel();

    // His entry and exit come first on the timeline, so unlike the later stages their times are
    // not shifted by D.
    if (D > 0) {
        if (mClock == TimeEarlyZeduEnterStart)
            mApp->RezuvZeduEnter();
        // The message stops the clock at this very time, so this test holds again on later steps.
        // Setting mZeduTalkStart to -1 keeps the talk from starting over.
        if (mClock == TimeEarlyZeduEnterEnd && mZeduTalkStart != -1) {
            mApp->RezuvZeduTalkIndex(mZeduTalkStart);
            mZeduTalkStart = -1;
        }
        // A level that does not pan goes straight from the talk to the end of the pan back. The
        // exact step at TimePanLeftStart is passed over, which is why Update places the dozi items
        // on such levels.
        if (mClock == TimeEarlyZeduLeaveEnd && IsNonScrollingCutscene())
            mClock = D + TimePanLeftEnd;
    }

    // Board positions are the negative of the scroll: going from -O to P moves the board from
    // Scale(O) on the right to -Scale(P) on the left. After the pan it stays there until the pan
    // back.
    if (!IsNonScrollingCutscene()) {
        if (mClock <= D + TimePanRightStart)
            board->Move(Kova::Scale(O), 0);
        else if (mClock <= D + TimePanRightEnd)
            board->Move(
                -Kova::Scale(CalcPosition(D + TimePanRightStart, D + TimePanRightEnd, -O, P)), 0);
    }

    SeedChooserScreen* chooser = mApp->mSeedChooserScreen;
    if (seedChoice && chooser != nullptr) {
        // The end time is included, so the last step brings the chooser to exactly 0. CancelIntro
        // also lands inside this window, which puts the chooser in place after a skip.
        if (mClock > D + TimeSeedChoserSlideOnStart && mClock <= D + TimeSeedChoserSlideOnEnd) {
            const int start = D + TimeSeedChoserSlideOnStart, end = D + TimeSeedChoserSlideOnEnd;
            chooser->Move(0, CalcPosition(start, end, Kova::SEED_CHOOSER_OFFSETSCREEN_OFFSET, 0));
            chooser->mStartButton->mY =
                CalcPosition(start, end, Kova::InvertAndScale(-50), Kova::UIMenuButtonPosition.mY);
            chooser->mStartButton->mBtnNoDraw = false;
        }
        if (mClock > D + TimeSeedChoserSlideOffStart && mClock <= D + TimeSeedChoserSlideOffEnd) {
            chooser->Move(0, CalcPosition(D + TimeSeedChoserSlideOffStart,
                                          D + TimeSeedChoserSlideOffEnd, 0,
                                          Kova::SEED_CHOOSER_OFFSETSCREEN_OFFSET));
            // The button is still on screen during the slide and must not start the level a second
            // time.
            chooser->mStartButton->SetDisabled(true);
        }
    }

    // Has no upper limit, so the board's position is set again on each step until the intro ends.
    if (mClock > D + TimePanLeftStart && !IsNonScrollingCutscene())
        board->Move(-Kova::Scale(CalcPosition(D + TimePanLeftStart, D + TimePanLeftEnd, P, 0)), 0);

    SeedBank* bank = board->mSeedBank;
    // With a seed choice the bank arrives along with the chooser. Without one, its slide is moved
    // on by the gap from the chooser's slide to the end of the pan back, and then by the sod,
    // grave, fog and boss stages.
    const int W = seedChoice ? 0 : (TimePanLeftEnd - TimeSeedChoserSlideOnStart) + S + G + F + B;
    // In challenges that play without a bank it simply stays parked off screen.
    if (bank != nullptr && !mApp->IsChallengeWithoutSeedBank() &&
        mClock > D + TimeSeedBankOnStart + W && mClock <= D + TimeSeedBankOnEnd + W)
        bank->mX =
            CalcPosition(D + TimeSeedBankOnStart + W, D + TimeSeedBankOnEnd + W, -bank->mWidth, 0);
    if (bank != nullptr && mClock > D + TimeSeedBankRightStart)
        bank->mCutSceneGrayness = ZelAnimateCurve(
            D + TimeSeedBankRightStart, D + TimeSeedBankRightEnd, mClock, 255, 128, CURVE_INV_QUAD);

    // Linear, so halfway through the roll the position is 500. The digging sound that StartSodRoll
    // begins is stopped at the end of the roll.
    if (S > 0) {
        board->mSodPosition = ZelAnimateCurve(D + TimeRollSodStart, D + TimeRollSodEnd, mClock, 0,
                                              1000, CURVE_LINEAR);
        if (mClock == D + TimeRollSodStart)
            StartSodRoll();
        if (mClock == D + TimeRollSodEnd && mApp->mFoley)
            mApp->mFoley->StopFoley(FOLEY_DIGGER_ZOMBIE);
    }

    // Graves follow the sod, hence S in the start time. They are switched on in the same step that
    // their particles appear.
    if (G > 0 && mClock == D + S + TimeGraveStoneStart) {
        board->mEnableGraveStones = true;
        AddGraveStoneParticles();
    }
    // On levels with a seed choice, the mowers, pots and rake are first placed here, as the board
    // starts to come back.
    if (mClock == D + TimePanLeftStart)
        PlaceDoziItems();

    // Each row has its own start time, and its mower drives from -80 to -21, plus the extra room,
    // within TimeDoziMowerDuration. PlaceDoziItems hid the mowers, so each is shown as its drive
    // begins. On a survival return they stay where they are.
    if (!IsSurvivalRepick()) {
        for (int row = 0; row < 6; ++row) {
            const int s = TimeDoziMowerStart[row] + S + G + D;
            DoziMower* mower = board->FindDoziMowerInRow(row);
            if (mClock <= s || mower == nullptr)
                continue;
            mower->mVisible = true;
            mower->mPosX = float(CalcPosition(s, s + TimeDoziMowerDuration, -80, -21) +
                                 Kova::BOARD_EXTRA_ROOM);
        }
    }

    // One unit per 10 ms step, from at most 200, takes at most 200 steps or 2000 ms. That is the
    // 2000 counted in mFogExtra, so a change of speed or limit must change both.
    if (board->mFogOffset > 0 && mClock > S + TimeFogRollIn + G + D) {
        if (board->mFogOffset > 200)
            board->mFogOffset = 200;
        board->mFogOffset -= 1;
    }

    // Two lightning flashes: one 1000 ms before the pan to the street ends, one when the board is
    // back.
    if (mApp->IsStormyNightLevel() &&
        (mClock == D + TimePanRightEnd - 1000 || mClock == D + TimePanLeftEnd)) {
        board->mChallenge->mChallengeState = STATECHALLENGE_STORM_FLASH_2;
        board->mChallenge->mChallengeStateCounter = 310;
    }
    // Starts where the words would be without the boss; B then moves the words back by 4000 ms.
    if (B > 0 && mClock == M + TimeReadySetPlantStart + D)
        board->mChallenge->PlayBossEnter();
    if (mApp->IsFinalBossLevel() && mClock == D + TimeSeedBankOnStart + W && mApp->mMusic)
        mApp->mMusic->StartGameMusic();
    // Adds up all the extras, so the words come after the optional stages, whichever of them the
    // level has.
    if (mReadySetPlantExtra > 0 && mClock == M + TimeReadySetPlantStart + S + G + D + F + B) {
        mApp->AddReanimation(float(Kova::Inverse(Kova::CutScene_ReadySetPlant_Pos.mX)),
                             float(Kova::Inverse(Kova::CutScene_ReadySetPlant_Pos.mY)), 900000,
                             REANIM_STARTREADYSETPLANT, true);
        mApp->PlaySample(Kova::SOUND_READYSETPLANT);
    }
    if (chooser != nullptr && chooser->mParent != nullptr)
        chooser->mParent->BringToFront(chooser);
}

// The rolls and dirt are effects only; the ground itself is uncovered by mSodPosition, which
// AnimateBoard moves over the same time. The levels listed match those that StartLevelIntro gives
// a sod stage.
void CutScene::StartSodRoll()
{
    mApp->PlayFoley(FOLEY_DIGGER_ZOMBIE);
    const int extra = Kova::BOARD_EXTRA_ROOM;
    auto roll = [&](int x, int y) {
        mApp->AddReanimation(float(x + extra), float(y), 400000, REANIM_SODROLL, true);
    };
    auto dirt = [&](const Kova::TPoint<int>& at) {
        mApp->AddZelParticle(float(at.mX + extra), float(at.mY), 400001, PARTICLE_SOD_ROLL);
    };
    switch (mBoard->mLevel) {
    case 1:
        roll(0, 0);
        dirt(Kova::CutScene_ExtraRoom_1_Particle_Pos);
        break;
    case 2:
        roll(0, -102);
        roll(0, 111);
        dirt(Kova::CutScene_ExtraRoom_2_Particle_Pos);
        dirt(Kova::CutScene_ExtraRoom_3_Particle_Pos);
        break;
    case 4:
        roll(Kova::CutScene_SodRoll_3_Pos.mX, Kova::CutScene_SodRoll_3_Pos.mY);
        roll(Kova::CutScene_SodRoll_4_Pos.mX, Kova::CutScene_SodRoll_4_Pos.mY);
        dirt(Kova::CutScene_ExtraRoom_4_Particle_Pos);
        dirt(Kova::CutScene_ExtraRoom_5_Particle_Pos);
        break;
    default:
        break;
    }
}

// A press only moves the talk on, as a normal step and not a skip. At other times of the intro it
// does nothing here.
void CutScene::MouseDown(int, int)
{
    if (IsShowingRezuvZedu())
        AdvanceRezuvZeduDialog(false);
}

// Skips in up to two jumps. Before the pan to the street has ended it goes to the chooser's
// arrival; if the level has no seed choice, or the pan back has begun, it goes on to the end of
// the intro.
void CutScene::CancelIntro()
{
    Board* board = mBoard;
    const int D = mZeduExtra;
    // A skip can come before Update has loaded anything. This must also stay ahead of the talk
    // code below, as PreloadResources loads animation 97 only while mZeduTalkStart is set.
    PreloadResources();
    PlaceStreetZombies();
    if (mClock < D + TimePanRightEnd) {
        // Leaves two steps of 10 ms: the second one reaches TimeSeedChoserSlideOnEnd exactly, and
        // Update opens the chooser there.
        mClock = D + TimeSeedChoserSlideOnEnd - 20;
        if (!IsNonScrollingCutscene())
            board->Move(-Kova::Scale(StreetPan()), 0);
        if (board->mAdvice != nullptr &&
            board->mAdvice->mMessageStyle == MESSAGE_STYLE_HOUSE_BANNER)
            board->ClearAdvice(ADVICE_NONE);
        // A talk that has not begun yet is started here, so that the loop below goes through its
        // messages as well.
        if (mZeduTalkStart != -1) {
            if (mApp->RezuvZeduReanim() == nullptr)
                mApp->RezuvZeduEnter();
            mApp->mRezuvZeduMessageIndex = mZeduTalkStart;
            mZeduTalkStart = -1;
        }
        // Messages are stepped through rather than dropped, so AdvanceRezuvZeduDialog still does
        // its work for each of them. The loop ends only when that method sets the index to -1.
        while (mApp->mRezuvZeduMessageIndex != -1)
            AdvanceRezuvZeduDialog(true);
        // Level 5 begins its bowling with no plants on the dozi and the line showing, the state a
        // skip has to produce.
        if (board->mLevel == 5) {
            Plant* plant = nullptr;
            while (board->IteratePlants(plant))
                plant->Die();
            board->mChallenge->mShowBowlingLine = true;
        }
    }
    mApp->RezuvZeduDie();

    if (mClock <= D + TimePanLeftStart && board->ChooseSeedsOnCurrentLevel())
        return; // the seed chooser is still to come
    // Must be set before PlaceDoziItems, which hides the mowers only when more than 20 ms are
    // left. At exactly 20 they stay visible, and Update hands over two steps later.
    mClock = IntroEndTime() - 20;
    PlaceDoziItems();
    if (mApp->IsStormyNightLevel())
        board->mChallenge->mChallengeStateCounter = 0;
    // The jump passes the boss's entry, the graves, the game music and the end of the sod sound in
    // AnimateBoard, so from here on their results are brought about directly.
    if (mApp->IsFinalBossLevel())
        board->mChallenge->PlayBossEnter();
    if (!mApp->IsChallengeWithoutSeedBank() && board->mSeedBank) {
        board->mSeedBank->mX = 0;
        board->mSeedBank->mY = 0;
    }
    board->mEnableGraveStones = true;
    ShowShovel();
    if (mApp->IsFinalBossLevel() && mApp->mMusic)
        mApp->mMusic->StartGameMusic();
    // Clears the fog in one go, where AnimateBoard would take 1 off per step.
    if (board->mFogOffset > 0) {
        board->mFogOffset = 0;
        board->mFogBlownCountDown = 0;
    }
    if (board->mTutorialState != TUTORIAL_STEP_ZEN_SHOW_CAN && board->mMenuButton)
        board->mMenuButton->mBtnNoDraw = false;
    if (mApp->mFoley)
        mApp->mFoley->StopFoley(FOLEY_DIGGER_ZOMBIE);
}

void CutScene::PlaceDoziItems()
{
    if (mDoziItemsPlaced)
        return;
    // Set before the survival test, so a survival return counts as done too: the mowers, pots and
    // rake of the earlier stage stay as they are.
    mDoziItemsPlaced = true;
    if (IsSurvivalRepick())
        return;
    mBoard->InitDoziMowers();
    // They drive in during the intro; a skipped intro shows them at once.
    const bool driveIn = mApp->mGameScene == SCENE_LEVEL_INTRO && mClock < IntroEndTime() - 20;
    DoziMower* mower = nullptr;
    while (driveIn && mBoard->IterateDoziMowers(mower))
        mower->mVisible = false;
    AddFlowerPots();
    mBoard->PlaceRake();
}

void CutScene::AddFlowerPots()
{
    const int level = mBoard->mLevel;
    // Counts columns from the left, and the level is looked at before the mode. Level 42, for
    // example, fills columns 0 to 3; a roof level outside 41 to 50 gets three.
    int columns = 0;
    if (level == 41)
        columns = 5;
    else if (level == 42)
        columns = 4;
    else if (level >= 43 && level <= 50)
        columns = 3;
    else if (mApp->mGameMode == GAMEMODE_CHALLENGE_COLUMN_AS_YOU_SEE_EM)
        columns = 8;
    else if (mBoard->StageHasRoof())
        columns = 3;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < 6; ++row) {
            // A result other than 0 means that a pot cannot go here, so taken cells and unsuitable
            // rows are passed over.
            if (mBoard->CanPlantAt(column, row, SEED_FLOWER_POT) != 0)
                continue;
            Plant* pot = mBoard->mPlants.DataArrayAlloc();
            // No room left for another plant, so the remaining cells would fail too.
            if (pot == nullptr)
                return;
            pot->mIsOnBoard = true;
            pot->PlantInitialize(column, row, SEED_FLOWER_POT, SEED_NONE);
        }
    }
}

// Only ever turns the shovel on. A shovel that StartLevelIntro already showed for a bowling level
// therefore stays, although bowling is in this list.
void CutScene::ShowShovel()
{
    const int mode = mApp->mGameMode;
    const bool none =
        mApp->IsWhackAZombieLevel() || mApp->IsWallnutBowlingLevel() || mApp->IsIZombieLevel() ||
        mode == GAMEMODE_CHALLENGE_JUMBLIX || mode == GAMEMODE_CHALLENGE_JUMBLIX_TWIST ||
        mode == GAMEMODE_CHALLENGE_ZEN_GARDEN || mode == GAMEMODE_CHALLENGE_FISHGRAVE ||
        (mApp->IsFirstTimeAdventureMode() && mBoard->mLevel < 5);
    if (!none)
        mBoard->mShowShovel = true;
}

void CutScene::AddGraveStoneParticles()
{
    GridItem* item = nullptr;
    while (mBoard->IterateGridItems(item))
        if (item->mGridItemType == GRIDITEM_GRAVESTONE)
            item->AddGraveStoneParticles();
}

void CutScene::PreloadResources()
{
    if (mResourcesPreloaded)
        return;
    // Set first, so that a second call on the way, or a later one from CancelIntro, does not load
    // everything again.
    mResourcesPreloaded = true;
    Board* board = mBoard;
    // A wave's list ends at ZOMBIE_NONE or at the array's limit, and the limit is tested first so
    // that a full wave is not read past its end.
    for (int wave = 0; wave < board->mNumWaves && wave < kMaxZombieWaves; ++wave)
        for (int i = 0; i < kMaxZombiesInWave && board->mZombiesInWave[wave][i] != ZOMBIE_NONE; ++i)
            Zombie::PreloadZombieResources(board->mZombiesInWave[wave][i]);
    for (int seed = 0; seed <= 52; ++seed)
        if (mApp->HasSeedType(SeedType(seed)))
            Plant::PreloadPlantResources(SeedType(seed));
    // The plant won at the end of a first-time story level is not owned yet, so the loop above
    // misses it.
    if (mApp->IsFirstTimeAdventureMode() && board->mLevel < 51)
        Plant::PreloadPlantResources(TurvApp::GetAwardSeedForLevel(board->mLevel));

    auto load = [](int type) { ReanimatorEnsureDefinitionLoaded(ReanimationType(type), true); };
    PlayerInfo* profile = mApp->mPlayerInfo;
    const int mode = mApp->mGameMode;
    // Needed only while a talk is waiting, so this has to run before mZeduTalkStart is taken.
    if (mZeduTalkStart != -1)
        load(97);
    if (profile != nullptr && profile->mPurchases[STORE_ITEM_RAKE] != 0)
        load(111);
    if (mode == GAMEMODE_CHALLENGE_ZEN_GARDEN) {
        Plant::PreloadPlantResources(SeedType(51));
        Plant::PreloadPlantResources(SeedType(38));
        for (int type : {104, 107, 105, 106, 110, 70})
            load(type);
    }
    load(board->StageHasRoof() ? 91 : 8);
    if (board->StageHasPool()) {
        load(32);
        load(90);
    }
    if (board->CanDropLoot())
        for (int type : {35, 115, 109})
            load(type);
    if (mSodExtra > 0)
        load(REANIM_SODROLL);
    if (mode == GAMEMODE_CHALLENGE_PORTAL_COMBAT) {
        load(101);
        load(102);
    }
    if (mApp->IsWhackAZombieLevel() || mApp->IsScaryPotterLevel())
        load(99);
    if (mApp->IsStormyNightLevel() || mode == GAMEMODE_CHALLENGE_RAINING_SEEDS) {
        load(112);
        load(113);
    }
    if (mode == GAMEMODE_INTRO) {
        mApp->DelayLoadBackgroundResource("DelayLoad_Background3");
        for (int type : {0, 2, 4, 12})
            Zombie::PreloadZombieResources(ZombieType(type));
        for (int seed : {1, 0, 17, 18, 16, 22, 21, 19})
            Plant::PreloadPlantResources(SeedType(seed));
    }
    // Comes last, when the resources of the wave zombies are loaded.
    PlaceStreetZombies();
}

bool CutScene::IsBeforePreloading()
{
    return mApp && mApp->mGameScene == SCENE_LEVEL_INTRO && !mResourcesPreloaded;
}

bool CutScene::IsInShovelTutorial()
{
    // A range test: it relies on the shovel steps standing next to each other in the tutorial
    // enum.
    return mBoard && mBoard->mTutorialState >= TUTORIAL_STEP_SHOVEL_TAKE &&
           mBoard->mTutorialState <= TUTORIAL_STEP_SHOVEL_KEEP_DIGGING;
}

bool CutScene::IsAfterSeedChooser() { return mClock > mZeduExtra + TimeSeedChoserSlideOffStart; }

bool CutScene::IsShowingRezuvZedu()
{
    // Stays true until the pan to the street ends, which is later than his exit, as the pan only
    // starts then.
    return mApp->mGameScene == SCENE_LEVEL_INTRO && mZeduExtra >= 1 &&
           mClock < mZeduExtra + TimePanRightEnd;
}

bool CutScene::IsSurvivalRepick()
{
    // True only in the intro, for stage 1 and above, when the player picks seeds again on a board
    // already in use. Mowers, graves and pots are then not set up anew.
    return mApp && mBoard && mApp->IsSurvivalMode() && mBoard->mChallenge &&
           mBoard->mChallenge->mSurvivalStage >= 1 && mApp->mGameScene == SCENE_LEVEL_INTRO;
}

// These levels stay on the dozi: StartLevelIntro ends their intro at once if there is no talk, and
// AnimateBoard leaves out both pans.
bool CutScene::IsNonScrollingCutscene()
{
    const int mode = mApp->mGameMode;
    return mode == GAMEMODE_CHALLENGE_ICE_LEVEL || mode == GAMEMODE_CHALLENGE_ZEN_GARDEN ||
           mode == GAMEMODE_CHALLENGE_FISHGRAVE || mApp->IsScaryPotterLevel() ||
           mApp->IsIZombieLevel() || mApp->IsWhackAZombieLevel() || mApp->IsShovelLevel() ||
           mApp->IsSquirrelLevel() || mApp->IsWallnutBowlingLevel();
}

bool CutScene::IsScrolledLeftAtStart()
{
    // From the second survival stage on, the board starts unshifted, so the pan to the street
    // begins at 0 instead of -BOARD_OFFSET.
    if (mApp->IsSurvivalMode() && mBoard->mChallenge && mBoard->mChallenge->mSurvivalStage > 0)
        return false;
    if (mApp->IsShovelLevel() || mApp->IsSquirrelLevel() || mApp->IsWallnutBowlingLevel())
        return false;
    return !IsNonScrollingCutscene();
}
