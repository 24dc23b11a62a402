// Which screen the game shows and what the player does there: the title, the main menu, Rezuv
// Zedu's talk, the seed chooser, the award screen, the run's end.
#include <algorithm>

#include "framework/widgets/Dialog.h"
#include "framework/widgets/ScrollWidget.h"
#include "game/app/DialogIds.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/dialogs/GameButton.h"
#include "game/dialogs/NewTurvButton.h"
#include "game/dialogs/TurvDialog.h"
#include "game/dialogs/TurvStoneButton.h"
#include "game/menus/GameSelector.h"
#include "game/screens/CutScene.h"
#include "game/screens/SeedChooserScreen.h"
#include "game/screens/SeedPacketsWidget.h"
#include "game/screens/TitleScreen.h"
#include "tools/autoplay/Autoplayer.h"

namespace Autoplay {

// The title is tapped no sooner: how soon it asks for the tap depends on how fast the machine
// loads the bundle, and the replay may load slower than the recording did.
constexpr int kTitleTapFrame = 1200;
// How long the award screen stands before the run ends.
constexpr int kAwardScreenFrames = 100;
constexpr int kChooserSettleFrames = 10;

void Autoplayer::Decide(int frame)
{
    TurvApp* app = gTurvApp;
    if (app == nullptr)
        return;
    if (frame >= mPlan.limit - 1) {
        Fail("the level was not won by the frame limit " + std::to_string(mPlan.limit));
        return;
    }
    // The game-over dialog of a level lost on purpose: the mode's loss shown.
    if (mPlan.stopLost && app->GetDialog(DIALOG_GAME_OVER) != nullptr) {
        Wait(kMenuSettleFrames);
        Shot("lost.png");
        Finish();
        return;
    }
    // In fast motion the zombies' win may pass within one frame: its game-over dialog tells it.
    if ((app->mGameScene == SCENE_ZOMBIES_WON || app->GetDialog(DIALOG_GAME_OVER) != nullptr) &&
        !mPlan.stopLost) {
        if (app->mBoard != nullptr)
            DescribeBoard();
        Fail("the zombies won");
        return;
    }
    const bool titleShown = app->mTitleScreen != nullptr;
    if (!titleShown && mWalkIndex < mPlan.walk.size()) {
        DecideWalk();
        return;
    }
    if ((!titleShown && mPlan.level == 0 && mPlan.mode < 0) || mAfterAward) {
        Finish();
        return;
    }
    if (app->mAwardScreen != nullptr || app->mGameScene == SCENE_AWARD) {
        if (mAwardTapped >= 0 && WonShot(frame))
            return;
        if (mAwardScreenSeen < 0)
            mAwardScreenSeen = frame;
        if (frame - mAwardScreenSeen >= kAwardScreenFrames) {
            Shot("awardscreen.png");
            if (!mPlan.afterAward.empty() && mAwardTapped >= 0) {
                // The walk after the award goes on from here; the run ends with its last step.
                mPlan.walk.insert(mPlan.walk.end(), mPlan.afterAward.begin(),
                                  mPlan.afterAward.end());
                mAfterAward = true;
                return;
            }
            const bool won = mAwardTapped >= 0;
            Finish();
            mWon = won;
        }
        return;
    }
    if (app->mBoard != nullptr && app->mGameScene == SCENE_PLAYING) {
        DecidePlaying(frame);
        return;
    }
    // Quick play has no award screen: a won round goes on to the next round's seed chooser, or
    // to the quick-play page, which is shot once it has faded in and stood as long as an award
    // screen would.
    if (mWonShot && (app->mGameScene == SCENE_LEVEL_INTRO || app->mGameScene == SCENE_MENU)) {
        if (GameSelector* menu = app->mGameSelector;
            app->mGameScene == SCENE_MENU && menu != nullptr) {
            if (mAwardScreenSeen < 0)
                mAwardScreenSeen = frame;
            if (frame - mAwardScreenSeen < kAwardScreenFrames || menu->mSlideCounter != 0 ||
                menu->InTransition())
                return;
        }
        Shot("again.png");
        Finish();
        return;
    }
    if (app->mBoard != nullptr && app->mSeedChooserScreen != nullptr &&
        app->mGameScene == SCENE_LEVEL_INTRO) {
        DecideChooser();
        return;
    }
    DecideMenus();
}

// The title: tapped once it asks for a tap. The main menu: its adventure button, once it has
// stood still for a moment.
void Autoplayer::DecideMenus()
{
    TurvApp* app = gTurvApp;
    if (app->mTitleScreen != nullptr && app->mTitleScreen->mLoadingFinished &&
        mMenuTapped != app->mTitleScreen && mFrame >= kTitleTapFrame) {
        mMenuTapped = app->mTitleScreen;
        TitleScreen* title = app->mTitleScreen;
        const Kova::TPoint<int> at = title->GetAbsPos();
        Tap(at.mX + title->mWidth / 2, at.mY + title->mHeight / 2);
        return;
    }
    GameSelector* menu = app->mGameSelector;
    if (menu == nullptr || app->mGameScene != SCENE_MENU || mMenuTapped == menu) {
        mMenuSeen = -1;
        return;
    }
    // The adventure button, once the menu has stopped moving: its place unchanged a moment. A
    // message the menu shows first (the garden's news) is closed by its button the same way.
    Kova::Widget* adventure = menu->Button(0);
    if (auto* message = dynamic_cast<TurvDialog*>(app->GetDialog(DIALOG_MESSAGE_BOX)))
        adventure = message->mLeftButton;
    else if (app->GetDialogCount() > 0)
        return;
    if (adventure == nullptr) {
        Fail("the main menu has no adventure button");
        return;
    }
    const Kova::TPoint<int> at = adventure->GetAbsPos();
    if (mMenuSeen < 0 || at.mX != mMenuPos.mX || at.mY != mMenuPos.mY || menu->mSlideCounter != 0 ||
        menu->InTransition() || adventure->mDisabled || !adventure->mVisible) {
        mMenuSeen = mFrame;
        mMenuPos = at;
        return;
    }
    if (mFrame - mMenuSeen < kMenuSettleFrames)
        return;
    if (adventure == menu->Button(0))
        mMenuTapped = menu;
    mMenuSeen = -1;
    Tap(at.mX + adventure->mWidth / 2, at.mY + adventure->mHeight / 2);
    Wait(kMenuSettleFrames);
}

// Rezuv Zedu talks before the chooser comes up, and the intro waits for him: a tap on the dozi
// moves his talk on. True while he talks.
bool Autoplayer::TapZeduTalk()
{
    Board* board = gTurvApp->mBoard;
    if (board == nullptr || board->mCutScene == nullptr || !board->mCutScene->IsShowingRezuvZedu())
        return false;
    if (mFrame - mZeduTapFrame >= kZeduTapFrames) {
        mZeduTapFrame = mFrame;
        Tap(gTurvApp->mWidth / 2, gTurvApp->mHeight / 2);
    }
    return true;
}

// The seed chooser, once it has come to rest: each planned packet tapped in the grid (the grid
// dragged when the packet lies outside its visible part), then the start button.
void Autoplayer::DecideChooser()
{
    TurvApp* app = gTurvApp;
    if (TapZeduTalk())
        return;
    SeedChooserScreen* chooser = app->mSeedChooserScreen;
    const Kova::TPoint<int> pos = chooser->GetAbsPos();
    const int gridY = chooser->mSeedPacketsWidget->mY;
    if (pos.mX != mChooserPos.mX || pos.mY != mChooserPos.mY || gridY != mGridY ||
        chooser->mSeedsInFlight > 0 || chooser->mChooseState != 0 || !chooser->mVisible ||
        !chooser->mMouseVisible) {
        mChooserPos = pos;
        mGridY = gridY;
        mChooserStill = 0;
        return;
    }
    if (++mChooserStill < kChooserSettleFrames)
        return;
    // A warning on the start (no blover against flyers...) is answered as the player who meant
    // the pick: yes, once it has stood still as long as the chooser; so is the notice that a
    // packet picked suits the level badly (a mushroom by day), which the pick then takes again.
    const int warning = mStartTapped && app->GetDialog(DIALOG_REPICK_WARNING)
                            ? DIALOG_REPICK_WARNING
                        : app->GetDialog(DIALOG_NOT_RECOMMENDED) ? DIALOG_NOT_RECOMMENDED
                                                                 : 0;
    if (warning != 0 && app->GetDialogCount() == 1) {
        if (mChooserStill < 2 * kChooserSettleFrames)
            return;
        WalkStep yes;
        yes.kind = WalkStep::TapDialog;
        yes.a = warning;
        yes.b = Kova::Dialog::ID_YES;
        if (const auto r = WalkTarget(yes)) {
            mChooserStill = 0;
            Tap(r->mX + r->mWidth / 2, r->mY + r->mHeight / 2);
            Wait(kChooserSettleFrames);
        }
        return;
    }
    if (app->GetDialogCount() > 0) {
        Fail("a dialog stands over the seed chooser");
        return;
    }
    if (mStartTapped)
        return;
    for (SeedType seed : mPlan.picks) {
        const ChosenSeed& chosen = chooser->mChosenSeeds[seed];
        if (chosen.mState == SEED_IN_BANK)
            continue;
        if (chosen.mState != SEED_IN_CHOOSER || !gTurvApp->HasSeedType(seed)) {
            Fail(std::string("the seed chooser does not offer ") + SeedName(seed));
            return;
        }
        // A full bank takes no more: the tap would be repeated for ever.
        if (chooser->mSeedsInBank >= app->mBoard->GetNumSeedsInBank()) {
            Fail(std::string("the seed bank is full before ") + SeedName(seed));
            return;
        }
        int x = 0, y = 0;
        SeedPacketsWidget::GetSeedPosition(seed, x, y);
        const Kova::TPoint<int> grid = chooser->mSeedPacketsWidget->GetAbsPos();
        const Kova::TPoint<int> view = chooser->mScrollWidget->GetAbsPos();
        const int viewH = chooser->mScrollWidget->mHeight;
        const int px = grid.mX + x + Kova::SMALL_SEEDPACKET_WIDTH / 2;
        const int py = grid.mY + y + Kova::SMALL_SEEDPACKET_HEIGHT / 2;
        const int margin = Kova::SMALL_SEEDPACKET_HEIGHT;
        if (py < view.mY + margin / 2 || py > view.mY + viewH - margin / 2) {
            // Drag the grid by up to most of the view towards the packet.
            const int want = view.mY + viewH / 2 - py;
            const int step = std::clamp(want, -(viewH - 2 * margin), viewH - 2 * margin);
            const int cx = view.mX + chooser->mScrollWidget->mWidth / 2;
            const int from = step < 0 ? view.mY + viewH - margin : view.mY + margin;
            Drag(cx, from, cx, from + step);
            Wait(20);
            return;
        }
        Tap(px, py);
        Wait(2);
        return;
    }
    GameButton* start = chooser->mStartButton;
    if (start->mDisabled)
        return;
    Kova::TPoint<int> origin(0, 0);
    if (start->mParentWidget != nullptr)
        origin = start->mParentWidget->GetAbsPos();
    mStartTapped = true;
    Tap(origin.mX + start->mX + start->mWidth / 2, origin.mY + start->mY + start->mHeight / 2);
}

} // namespace Autoplay
