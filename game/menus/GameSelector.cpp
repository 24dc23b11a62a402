// The main menu: its landscape animations and wood sign, the page changes and slides, the
// unlock rules of its buttons, what each button opens, and the drawing of the main page.
#include "game/menus/GameSelector.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/ios/DeviceServices.h"
#include "framework/resources/ResourceManager.h"
#include "framework/text/Font.h"
#include "framework/util/KovaMatrix3.h"
#include "framework/widgets/ScrollWidget.h"
#include "framework/widgets/WidgetManager.h"
#include "game/app/DialogIds.h"
#include "game/app/GameMode.h"
#include "game/app/LayoutConstants.h"
#include "game/app/Music.h"
#include "game/app/PlayerInfo.h"
#include "game/app/ReanimTrackIds.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/dialogs/NewTurvButton.h"
#include "game/dialogs/TurvDialog.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelDrawing.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelStringFile.h"
#include "game/menus/AchievementsWidget.h"
#include "game/menus/MoreGamesListWidget.h"
#include "game/menus/RatePrompt.h"
#include "game/menus/StoreScreen.h"
#include "game/menus/ZombieDefeated.h"
#include "game/minigames/ZenGarden.h"
#include "game/res/Resources.h"
#include "game/res/ZelResourceManager.h"
#include "game/screens/AwardScreen.h"
#include "platform/Log.h"

namespace {

// The glow counter rises by 3 and restarts after passing this value. From 0 that makes 170 steps,
// 0 to 507, and DrawOverlay folds them into one rise and one fall of brightness.
constexpr int kGlowPeriod = 507;
const Kova::Color kWhite(255, 255, 255);
const Kova::Color kGrey(160, 160, 160);
// The rim the level digits are drawn with, around the dash that joins them, so that the thin
// white dash reads on the light stone of the adventure button.
const Kova::Color kDigitRim(51, 31, 10);

// Ties visibility to touch, so that a hidden widget cannot be pressed. A null widget is accepted,
// which lets callers pass buttons that may not exist.
void Show(Kova::Widget* widget, bool on)
{
    if (!widget)
        return;
    widget->SetVisible(on);
    widget->SetDisabled(!on);
}

void SetOverDown(Kova::ButtonWidget* button, Kova::Image* image)
{
    button->mOverImage = image;
    button->mDownImage = image;
}

// Takes its size from the picture. If the picture is not loaded, the button becomes 0 by 0 and
// offers no area to touch.
NewTurvButton* MakeImageButton(int id, Kova::ButtonListener* listener, Kova::Image* image,
                               Kova::Image* lit, int x, int y)
{
    NewTurvButton* button = MakeNewButton(id, listener, L"", nullptr, image, lit, lit);
    button->Resize(x, y, image ? image->GetWidth() : 0, image ? image->GetHeight() : 0);
    return button;
}

// True for a press as well as for a pointer resting on the button. DrawOverlay uses it to drop the
// glow while either glowing button is in use.
bool Held(Kova::ButtonWidget* button) { return button && (button->mIsDown || button->mIsOver); }

} // namespace

// The order of the steps matters. The style comes first because InitComponents reads the button
// rows from it, InitComponents clears both scenes before SetScene looks at them, and the widgets
// and the sign exist before SyncProfile and LowerSign use them.
GameSelector::GameSelector(TurvApp* app)
    : mApp(app)
{
    platform::Log(platform::LogLevel::Info, "main menu reached");
    mStyle = new Kova::MainMenuStyle();
    InitComponents();

    // Ids are kept instead of pointers, and 0 stands for an animation that could not be made.
    // Users look the id up each time and check the result, and the destructor skips 0.
    auto addReanim = [&](float x, float y, int type, int order) -> ReanimationID {
        Reanimation* reanim = mApp->AddReanimation(x, y, order, ReanimationType(type), true);
        return reanim ? mApp->ReanimationGetID(reanim) : 0;
    };
    mSelectorReanimID = addReanim(0, 0, 118, 0);
    mTombstonesReanimID = addReanim(0, 0, 119, 0);
    // The second set of tombstones waits two screen heights above the menu, out of sight. SetScene
    // moves it down to 0 when the quick-play page is involved.
    mTombstones2ReanimID = addReanim(float(Kova::REANIM_FOREGROUND_TOMB_FLIP_X),
                                     float(-2 * mStyle->mScreenHeight), 119, 0);
    if (Reanimation* tombs = mApp->ReanimationTryToGet(mTombstones2ReanimID)) {
        tombs->PlayReanim(ReanimTrackId_anim_slide_to_more_ways_to_play, REANIM_PLAY_ONCE_AND_HOLD,
                          0, 30);
        // Jumps to the last frame, so the set starts out already slid into place.
        tombs->mAnimTime = 1.0f;
    }

    // Both scenes are still none, so this just records the target. The first update then moves
    // there at once, without a slide.
    SetScene(Kova::MENUSCENE_MAIN, true);
    mLevel = 1;
    mFlashCounter = 0;

    mApp->UnloadInGameResources();
    ZelLoadResources("Selector_Backgrounds", true);

    mStoreButton =
        MakeImageButton(BUTTON_STORE, this, Kova::IMAGE_SELECTORSCREEN_STORE,
                        Kova::IMAGE_SELECTORSCREEN_STOREHIGHLIGHT,
                        Kova::MAIN_MENU_ORIGIN_X + Kova::GameSelector_StoreButton_X, IAS(188));
    mAlmanacButton =
        MakeImageButton(BUTTON_ALMANAC, this, Kova::IMAGE_SELECTORSCREEN_ALMANAC,
                        Kova::IMAGE_SELECTORSCREEN_ALMANACHIGHLIGHT,
                        Kova::MAIN_MENU_ORIGIN_X + Kova::GameSelector_AlmanacButton_X, IAS(224));
    mMoreGamesButton =
        MakeImageButton(BUTTON_MORE_GAMES, this, Kova::IMAGE_REANIM_SELECTORSCREEN_MOREGAMES_BUTTON,
                        Kova::IMAGE_REANIM_SELECTORSCREEN_MOREGAMES_HIGHLIGHT,
                        Kova::MAIN_MENU_ORIGIN_X + IAS(10), IAS(170));
    mMoreGamesButton->mTranslateX = 0;
    mMoreGamesButton->mTranslateY = 0;
    mMoreGamesBackButton = MakeImageButton(
        BUTTON_MORE_GAMES_BACK, this, Kova::IMAGE_REANIM_SELECTORSCREEN_MOREGAMES_BACK_BUTTON,
        Kova::IMAGE_REANIM_SELECTORSCREEN_MOREGAMES_BACK_HIGHLIGHT,
        Kova::MAIN_MENU_ORIGIN_X + IAS(10), IAS(170));
    mMoreGamesBackButton->mTranslateX = 0;
    mMoreGamesBackButton->mTranslateY = 0;
    // This button lies exactly on top of the More Games button, so one of the two has to be hidden
    // at any time.
    Show(mMoreGamesBackButton, false);

    mMoreGamesList = new MoreGamesListWidget(mApp);
    // The list is filled before its preferred height is asked for below, because that height is
    // used to size it.
    LoadGames();
    mMoreGamesList->Resize(Kova::MORE_GAMES_ORIGIN_X, 0, mMoreGamesList->mWidth,
                           mMoreGamesList->GetPreferredHeight() + IAS(20));
    mMoreGamesScrollView = new Kova::ScrollWidget();
    mMoreGamesScrollView->Resize(Kova::MORE_GAMES_ORIGIN_X, 0, mMoreGamesList->mWidth,
                                 Kova::BOARD_HEIGHT);
    mMoreGamesScrollView->AddWidget(mMoreGamesList);
    mMoreGamesScrollView->EnableIndicators(Kova::IMAGE_SCROLL_INDICATOR);

    mAchievementsWidget = new Kova::AchievementsWidget(mApp);
    mAchievementsScrollView = new Kova::ScrollWidget();
    // The achievements page lies one board height below the main page, which is why its slide
    // moves the menu upward.
    mAchievementsScrollView->Resize(Kova::ACHIEVEMENTS_ORIGIN_X, Kova::BOARD_HEIGHT,
                                    mAchievementsWidget->mWidth, Kova::BOARD_HEIGHT);
    mAchievementsScrollView->AddWidget(mAchievementsWidget);
    mAchievementsScrollView->EnableBounce(false);

    mQuickPlayWidget = new Kova::QuickPlayWidget(mApp, this);
    mQuickPlayScrollView = new Kova::ScrollWidget();
    mQuickPlayScrollView->SetScrollMode(Kova::ScrollWidget::SCROLL_HORIZONTAL);
    // Must come before the next call, which takes the scroll view's height from the fitted widget.
    mQuickPlayWidget->SizeToFit(0);
    mQuickPlayScrollView->Resize(Kova::QUICKPLAY_ORIGIN_X, 10, Kova::BOARD_WIDTH,
                                 mQuickPlayWidget->mHeight);
    mQuickPlayScrollView->AddWidget(mQuickPlayWidget);
    mQuickPlayScrollView->EnableIndicators(Kova::IMAGE_SCROLL_INDICATOR);
    mStripCounter = 0;
    mStripRetracted = false;

    // The buttons in mButtons are left out here; AddedToManager attaches those.
    AddWidget(mStoreButton);
    AddWidget(mAlmanacButton);
    AddWidget(mMoreGamesButton);
    AddWidget(mMoreGamesBackButton);
    AddWidget(mQuickPlayScrollView);
    AddWidget(mMoreGamesScrollView);
    AddWidget(mAchievementsScrollView);
    if (mApp->mMusic)
        mApp->mMusic->MakeSureMusicIsPlaying(MUSIC_TUNE_TITLE);

    if (Reanimation* sign = mApp->AddReanimation(
            float(Kova::MAIN_MENU_ORIGIN_X + Kova::GameSelector_WoodSignReanim_Offset_X), 0, 400000,
            REANIM_WOOD_SIGN, false)) {
        mWoodSignReanimID = mApp->ReanimationGetID(sign);
        sign->AssignRenderGroupToPrefix("woodsign5", -1);
    }
    mSignState = SIGN_UP;

    SyncProfile(false);
    // The state leaves SIGN_UP here, so the first SceneTransFinished does not drop the sign a
    // second time.
    LowerSign();
    // A count other than zero would make ButtonPress and ButtonDepress ignore every button.
    mSlideCounter = 0;
    mSlideStartX = mSlideStartY = mSlideTargetX = mSlideTargetY = 0;
}

GameSelector::~GameSelector()
{
    // RemovedFromManager may already have detached these, so the parent is checked before each
    // removal.
    for (NewTurvButton*& button : mButtons) {
        if (button && button->mParent)
            RemoveWidget(button);
        delete button;
        button = nullptr;
    }
    Kova::Widget* children[] = {mStoreButton,           mAlmanacButton,       mMoreGamesButton,
                                mMoreGamesBackButton,   mQuickPlayScrollView, mMoreGamesScrollView,
                                mAchievementsScrollView};
    for (Kova::Widget* child : children)
        RemoveWidget(child);
    // The contents are taken out of their scroll views before they are deleted, so no view is left
    // holding a pointer to a deleted widget.
    mQuickPlayScrollView->RemoveWidget(mQuickPlayWidget);
    mMoreGamesScrollView->RemoveWidget(mMoreGamesList);
    mAchievementsScrollView->RemoveWidget(mAchievementsWidget);
    delete mQuickPlayWidget;
    delete mMoreGamesList;
    delete mAchievementsWidget;
    for (Kova::Widget* child : children)
        delete child;
    for (ReanimationID id :
         {mSelectorReanimID, mTombstonesReanimID, mTombstones2ReanimID, mWoodSignReanimID}) {
        if (id != 0)
            mApp->RemoveReanimation(id);
    }
    // The menu pictures go after the widgets, since the buttons hold plain pointers to them.
    mApp->UnloadMenuResources();
    delete mStyle;
}

// The id is the index into both the style rows and mButtons, and the buttons report the same id
// back. The numbered cases in ButtonDepress therefore follow the order of the rows, and moving a
// row changes what its button does.
void GameSelector::InitComponents()
{
    mCurrentScene = Kova::MENUSCENE_NONE;
    mTargetScene = Kova::MENUSCENE_NONE;
    mSceneTransferCounter = 0;
    mSceneTransferDuration = 0;
    for (int id = 0; id < kNumButtons; ++id) {
        const Kova::ButtonStyle& row = mStyle->mButtonStyles[id];
        NewTurvButton* button = MakeNewButton(id, this, row.mLabel, row.mFont, row.mImage,
                                              row.mOverImage, row.mDownImage);
        button->Resize(row.mX, row.mY, row.mWidth, row.mHeight);
        button->SetVisible(true);
        // The quick-play area placeholders have no picture and never take a touch.
        button->SetDisabled(IsAreaPlaceholder(id));
        mButtons[id] = button;
    }
}

// Covers both kinds of id: the rows kept in mButtons, and the named buttons held in fields of
// their own. An unknown id gives null.
NewTurvButton* GameSelector::Button(int id)
{
    if (id >= 0 && id < kNumButtons)
        return mButtons[id];
    switch (id) {
    case BUTTON_STORE:
        return mStoreButton;
    case BUTTON_ALMANAC:
        return mAlmanacButton;
    case BUTTON_MORE_GAMES:
        return mMoreGamesButton;
    case BUTTON_MORE_GAMES_BACK:
        return mMoreGamesBackButton;
    default:
        return nullptr;
    }
}

void GameSelector::AddedToManager(Kova::WidgetManager* manager)
{
    Kova::Widget::AddedToManager(manager);
    for (NewTurvButton* button : mButtons) {
        if (button)
            AddWidget(button);
    }
    // The whole menu is one large widget with its pages side by side. A page is shown by moving
    // the widget to minus the page's origin, here that of the main page.
    Move(-Kova::MAIN_MENU_ORIGIN_X, mY);
}

void GameSelector::RemovedFromManager(Kova::WidgetManager* manager)
{
    Kova::Widget::RemovedFromManager(manager);
    for (NewTurvButton* button : mButtons) {
        if (button && button->mParent)
            RemoveWidget(button);
    }
}

bool GameSelector::StoreOrAlmanacOpen()
{
    return mApp->GetDialog(DIALOG_STORE) != nullptr || mApp->GetDialog(DIALOG_ALMANAC) != nullptr;
}

// ---- Page changes and slides ----

bool GameSelector::InTransition() const
{
    // Once a change has finished the target is none, so a settled page does not count as a
    // transition.
    return mCurrentScene != Kova::MENUSCENE_NONE && mTargetScene != Kova::MENUSCENE_NONE &&
           mCurrentScene != mTargetScene;
}

// Starts a change of page: picks the animations that go with it, then sets the counter that
// UpdateSceneTransfer runs down. The same slide track serves both directions, with rate 30 going
// deeper into the menu and -30 coming back.
void GameSelector::SetScene(Kova::MenuScene scene, bool)
{
    // The first call has no page to slide from, so it leaves the counters at 0 and lets the next
    // update finish the move.
    if (mCurrentScene == Kova::MENUSCENE_NONE && mTargetScene == Kova::MENUSCENE_NONE) {
        mTargetScene = scene;
        mSceneTransferCounter = 0;
        mSceneTransferDuration = 0;
        return;
    }
    Reanimation* selector = mApp->ReanimationTryToGet(mSelectorReanimID);
    Reanimation* tombs = mApp->ReanimationTryToGet(mTombstonesReanimID);
    Reanimation* tombs2 = mApp->ReanimationTryToGet(mTombstones2ReanimID);
    auto play = [](Reanimation* reanim, float rate) {
        if (reanim)
            reanim->PlayReanim(ReanimTrackId_anim_slide_to_more_ways_to_play,
                               REANIM_PLAY_ONCE_AND_HOLD, 0, rate);
    };
    auto placeTombs2 = [&] {
        if (tombs2)
            tombs2->SetPosition(float(Kova::REANIM_FOREGROUND_TOMB_FLIP_X), 0);
    };
    const Kova::MenuScene from = mCurrentScene;
    if (scene == Kova::MENUSCENE_MAIN && from == Kova::MENUSCENE_MORE_WAYS) {
        play(selector, -30);
        play(tombs, -30);
    } else if ((scene == Kova::MENUSCENE_MAIN || scene == Kova::MENUSCENE_MORE_WAYS) &&
               from == Kova::MENUSCENE_QUICKPLAY) {
        play(tombs2, -30);
        placeTombs2();
    } else if (scene == Kova::MENUSCENE_MORE_WAYS) {
        play(selector, 30);
        play(tombs, 30);
    } else if (scene == Kova::MENUSCENE_QUICKPLAY &&
               (from == Kova::MENUSCENE_NONE || from == Kova::MENUSCENE_MAIN)) {
        // Coming straight here skips the page in between, so the animations jump to their last
        // frame, where a visit to that page would have left them.
        for (Reanimation* reanim : {selector, tombs, tombs2}) {
            play(reanim, 30);
            if (reanim)
                reanim->mAnimTime = 1.0f;
        }
        placeTombs2();
    } else if (scene == Kova::MENUSCENE_QUICKPLAY && from == Kova::MENUSCENE_MORE_WAYS) {
        play(tombs2, 30);
        placeTombs2();
    }
    // A change asked for in the middle of another starts from the page the first one was heading
    // for, as if that had been reached.
    if (InTransition()) {
        mCurrentScene = mTargetScene;
        mSceneTransferCounter = mStyle->mTransitionLength;
        mSceneTransferDuration = mStyle->mTransitionLength;
    }
    mTargetScene = scene;
    mSceneTransferCounter = mStyle->mTransitionLength;
    // The slide lasts as long as the selector animation at 30 frames a second, counted in
    // hundredths. 45 frames give 45 * 100 / 30 = 150 updates. Without the animation the style's
    // length stands.
    if (selector)
        mSceneTransferCounter = int(float(selector->mFrameCount) * 100.0f / 30.0f);
    mSceneTransferDuration = mSceneTransferCounter;
}

// Makes the target the current page and places the menu exactly on its origin. The target must be
// a real page, because it indexes the origin tables; UpdateSceneTransfer checks that before it
// calls.
void GameSelector::SceneTransFinished()
{
    mCurrentScene = mTargetScene;
    mTargetScene = Kova::MENUSCENE_NONE;
    mSceneTransferCounter = 0;
    Move(-mStyle->mOriginX[mCurrentScene], -mStyle->mOriginY[mCurrentScene]);
    // A raised sign comes back when the main page is reached, while one that is already down or
    // moving is left alone.
    if (mCurrentScene == Kova::MENUSCENE_MAIN && mY == 0 && mSignState == SIGN_UP)
        LowerSign();
}

void GameSelector::UpdateSceneTransfer()
{
    if (InTransition()) {
        if (mSceneTransferCounter < 1) {
            SceneTransFinished();
            return;
        }
        // The counter runs from the duration down to 0, so the curve starts at the old origin and
        // ends at the new one. The vertical position below works the same way.
        const int x = ZelAnimateCurve(mSceneTransferDuration, 0, mSceneTransferCounter,
                                      mStyle->mOriginX[mCurrentScene],
                                      mStyle->mOriginX[mTargetScene], CURVE_S);
        const int y = ZelAnimateCurve(mSceneTransferDuration, 0, mSceneTransferCounter,
                                      mStyle->mOriginY[mCurrentScene],
                                      mStyle->mOriginY[mTargetScene], CURVE_S);
        Move(-x, -y);
        --mSceneTransferCounter;
    } else if (mCurrentScene == Kova::MENUSCENE_NONE && mTargetScene != Kova::MENUSCENE_NONE) {
        // The very first page is reached here, without any slide.
        SceneTransFinished();
    }
}

// Takes a position for the menu widget, so callers pass the negative of a page's origin. The slide
// starts wherever the menu stands now, and buttons are ignored until the counter is back at 0. It
// is separate from the scene change and leaves both scenes as they are.
void GameSelector::SlideTo(int x, int y)
{
    mSlideCounter = kSlideSteps;
    mSlideStartX = mX;
    mSlideStartY = mY;
    mSlideTargetX = x;
    mSlideTargetY = y;
}

void GameSelector::UpdateSlide()
{
    if (mSlideCounter <= 0)
        return;
    const int x =
        ZelAnimateCurve(kSlideSteps, 0, mSlideCounter, mSlideStartX, mSlideTargetX, CURVE_DOUBLE_S);
    const int y =
        ZelAnimateCurve(kSlideSteps, 0, mSlideCounter, mSlideStartY, mSlideTargetY, CURVE_DOUBLE_S);
    Move(x, y);
    --mSlideCounter;
    // The achievements list may scroll once the menu has come to rest.
    if (mSlideCounter < 1 && mAchievementsScrollView)
        mAchievementsScrollView->EnableScroll(true);
    // This path drops the sign after a slide home from More Games; SceneTransFinished does the
    // same for changes of scene.
    if (mSlideCounter == 0 && mX == -Kova::MAIN_MENU_ORIGIN_X && mY == 0 && mSignState == SIGN_UP)
        LowerSign();
}

// ---- Update ----

void GameSelector::Update()
{
    Kova::Widget::Update();
    ++mUpdateCounter;
    // The page change, the landscape and the sign run before the check for an open store or
    // almanac below, so they keep moving behind those dialogs.
    UpdateSceneTransfer();
    for (ReanimationID id : {mSelectorReanimID, mTombstonesReanimID, mTombstones2ReanimID}) {
        Reanimation* reanim = mApp->ReanimationTryToGet(id);
        // An animation that plays once advances during a page change and otherwise holds its
        // frame. Looping ones run all the time.
        if (reanim && (InTransition() || reanim->mLoopType == REANIM_LOOP))
            reanim->Update(1);
    }
    UpdateWoodSign();
    if (mApp->mGameSelector != this)
        return; // the sign's check of achievements left for the award screen
    if (mApp->mRateView && !mApp->mRateView->mVisible)
        mApp->KillRateView();
    // From here on everything waits while the store or almanac is open: slides, the quick-play
    // strip, the glow and the flash.
    if (StoreOrAlmanacOpen())
        return;
    MarkDirty();
    UpdateSlide();
    UpdateQuickPlayStrip();
    if (mApp->mZenGarden)
        mApp->mZenGarden->UpdatePlantNeeds();

    PlayerInfo* profile = mApp->mPlayerInfo;
    Reanimation* sign = mApp->ReanimationTryToGet(mWoodSignReanimID);
    // Waits until the sign has landed, so the message does not cover its fall. The flag is cleared
    // and saved before the box opens, so the message is not repeated on the next update or the
    // next start.
    if (mSignState == SIGN_DOWN && sign && sign->mLoopCount > 0 && profile &&
        profile->mMenuMessagePending) {
        profile->mMenuMessagePending = false;
        mApp->WriteCurrentUserConfig();
        mApp->TurvMessageBox(DIALOG_MESSAGE_BOX, L"[ZEN_GARDEN_UPDATE_HEADER]",
                             L"[ZEN_GARDEN_UPDATE_BODY]", L"[DIALOG_BUTTON_OK]", L"", 3, nullptr,
                             30);
    }

    if (NewTurvButton* miniGames = mButtons[4]) {
        // Without a profile the state is -1, which matches no named state here and gives the
        // normal picture with its lit version.
        const int state = profile ? profile->mShopIntroState : -1;
        if (state == PlayerInfo::SHOP_INTRO_DUE || state == PlayerInfo::SHOP_INTRO_DUE_LATER) {
            miniGames->mButtonImage = Kova::IMAGE_BUTTON_MYSTERY;
            SetOverDown(miniGames, Kova::IMAGE_BUTTON_MYSTERY_LIT);
            // Steps through 0, 3, 6 and so on up to 507, then starts again at 0.
            mGlowCounter += 3;
            if (mGlowCounter > kGlowPeriod)
                mGlowCounter = 0;
        } else if (state == PlayerInfo::SHOP_INTRO_NONE) {
            // While the intro has not come up, the normal picture alone is set and the over and
            // down pictures stay as SyncButtons left them.
            miniGames->mButtonImage = Kova::IMAGE_REANIM_BUTTON_MINIGAMES;
        } else {
            miniGames->mButtonImage = Kova::IMAGE_REANIM_BUTTON_MINIGAMES;
            SetOverDown(miniGames, Kova::IMAGE_REANIM_BUTTON_MINIGAMES_LIT);
        }
    }
    if (mFlashCounter > 0)
        --mFlashCounter;
    // Tried on every hundredth update, and then only if the achievements have been loaded.
    if (mUpdateCounter % 100 == 0 && Kova::IsGameCenterAchievementsLoaded())
        mApp->SyncGameCenterAchievements();
}

// ---- The wood sign ----

void GameSelector::LowerSign()
{
    // Plays the drop once and holds the end. The state changes even if the animation is missing,
    // and the sound is left to the next UpdateWoodSign.
    if (Reanimation* sign = mApp->ReanimationTryToGet(mWoodSignReanimID))
        sign->PlayReanim(ReanimTrackId_anim_drop, REANIM_PLAY_ONCE_AND_HOLD, 0, 30);
    mSignState = SIGN_COMING_DOWN;
    mRollInSoundPending = true;
}

// Plays the drop backwards, hence the negative rate. Clearing the pending sound keeps a sign that
// is called back at once from still making its noise.
void GameSelector::RaiseSign()
{
    if (Reanimation* sign = mApp->ReanimationTryToGet(mWoodSignReanimID))
        sign->PlayReanim(ReanimTrackId_anim_drop, REANIM_PLAY_ONCE_AND_HOLD, 0, -30);
    mSignState = SIGN_GOING_UP;
    mRollInSoundPending = false;
}

void GameSelector::UpdateWoodSign()
{
    Reanimation* sign = mApp->ReanimationTryToGet(mWoodSignReanimID);
    // A finished run of the play-once animation shows up as a loop count above 0. It is read
    // before the sign advances further down, so an end reached in this update is acted on in the
    // next.
    const bool played = sign && sign->mLoopCount > 0;
    if (played && mSignState == SIGN_GOING_UP)
        mSignState = SIGN_UP;
    if (played && mSignState == SIGN_COMING_DOWN)
        mSignState = SIGN_DOWN;
    // A landed sign triggers at most one of three things, in this order: asking for a player, the
    // message for finishing the adventure, or the award screen. Each branch changes what led to
    // it, so it does not run again on the next update.
    if (mSignState == SIGN_DOWN && played) {
        PlayerInfo* profile = mApp->mPlayerInfo;
        if (!profile) {
            mApp->DoCreateUserDialog();
            // Raising the sign leaves SIGN_DOWN, which keeps the dialog from being asked for again
            // on every update.
            RaiseSign();
        } else if (profile->mFirstFinishSignPending) {
            // Cleared and saved before the box is shown, so the message appears once per profile.
            profile->mFirstFinishSignPending = 0;
            mApp->WriteCurrentUserConfig();
            mApp->TurvMessageBox(DIALOG_MESSAGE_BOX, L"[ADVENTURE_COMPLETE_HEADER]",
                                 L"[ADVENTURE_COMPLETE_BODY]", L"[DIALOG_BUTTON_OK]", L"", 3,
                                 nullptr, 0);
            // The Japanese text gets its own offset. The box is looked up by its id and its type
            // checked, so a missing box is simply passed over.
            if (mApp->mLocale == "ja") {
                if (TurvDialog* box =
                        dynamic_cast<TurvDialog*>(mApp->GetDialog(DIALOG_MESSAGE_BOX)))
                    box->SetDialogTextOffsetY(10, 30);
            }
        } else if (mApp->CheckAchievementsAppStart()) {
            mApp->ShowAwardScreen(AwardType(3), true, true);
            mApp->KillGameSelector();
            // The selector has just been told to go, so nothing more is done with the sign. Update
            // makes its own check after this call.
            return;
        }
    }
    if (mRollInSoundPending) {
        mApp->PlaySample(Kova::SOUND_ROLL_IN);
        mRollInSoundPending = false;
    }
    if (sign) {
        sign->Update(1);
        // Undoes the highlight ButtonPress put on the sign. Checking on each update also covers a
        // finger that slides off the button without releasing on it.
        NewTurvButton* signButton = mButtons[9];
        if (signButton && !signButton->mIsDown && !signButton->mIsOver)
            sign->SetImageOverride(ReanimTrackId_woodsign4, Kova::IMAGE_REANIM_WOODSIGN4);
    }
}

// ---- Touch and buttons ----

void GameSelector::MouseDown(int x, int y, int clickCount)
{
    (void)x;
    (void)clickCount;
    // The area below the main page's 320 layout units belongs to the achievements page, so a touch
    // that reaches the menu itself there means going back. The request passes through
    // ButtonDepress and so obeys its checks for slides and page changes.
    if (y > IAS(320)) {
        mApp->PlaySample(Kova::SOUND_TAP);
        ButtonDepress(BUTTON_BACK_TO_MAIN);
    }
}

void GameSelector::ButtonPress(int id, int)
{
    if (mSlideCounter != 0)
        return;
    mApp->PlaySample(Kova::SOUND_TAP);
    // The name button's picture is part of the sign animation, so its lit look is made by swapping
    // a picture inside that animation.
    if (id == 9) {
        if (Reanimation* sign = mApp->ReanimationTryToGet(mWoodSignReanimID))
            sign->SetImageOverride(ReanimTrackId_woodsign4, Kova::IMAGE_REANIM_WOODSIGN4_HIGHLIGHT);
    }
}

// The locked quick-play button and the locked More Ways button make no hover sound.
void GameSelector::ButtonMouseEnter(int id)
{
    if (id == 7 && mQuickPlayLocked)
        return;
    if (id == 2 && mApp->mPlayerInfo &&
        mApp->mPlayerInfo->mShopIntroState == PlayerInfo::SHOP_INTRO_NONE)
        return;
    mApp->PlayFoley(FOLEY_BLEEP);
}

void GameSelector::ShowLockedBox(int dialog, const wchar_t* text)
{
    mApp->TurvMessageBox(dialog, L"[MODE_LOCKED]", text, L"[DIALOG_BUTTON_OK]", L"", 3, nullptr, 0);
}

// If the store cannot be shown, the intro is dropped without a message.
void GameSelector::OpenStoreWithIntro(int intro, bool tutorial)
{
    if (StoreScreen* store = mApp->ShowStoreScreen(this, false)) {
        store->SetupForIntro(intro, false);
        if (tutorial)
            store->SetTutorialState(StoreScreen::STORE_TUTORIAL_PACK);
    }
}

void GameSelector::ButtonDepress(int id)
{
    PlayerInfo* profile = mApp->mPlayerInfo;
    // Nothing is done without a player, or while the menu is still moving. The cases below can
    // therefore use the profile unchecked and cannot start a second move on top of the first.
    if (!profile || mSlideCounter != 0 || InTransition())
        return;
    const int shopState = profile->mShopIntroState;
    // Holds only when the menu stands exactly on the main page's column. The achievements and name
    // buttons use it to ignore taps from elsewhere.
    const bool onMainPage = mX == -Kova::MAIN_MENU_ORIGIN_X;
    switch (id) {
    case 0:
        ClickedAdventure();
        break;
    case 1:
        mApp->DoNewOptions(true);
        break;
    case 2:
        if (shopState == PlayerInfo::SHOP_INTRO_NONE) {
            ShowLockedBox(DIALOG_MESSAGE_BOX, L"[MORE_WAYS_LOCKED]");
        } else {
            // The sign goes up before the page leaves. SceneTransFinished lowers it again on the
            // return to the main page.
            RaiseSign();
            SetScene(Kova::MENUSCENE_MORE_WAYS);
        }
        break;
    case 3:
        if (!onMainPage)
            break;
        // These pictures are loaded on demand and unpacked before the slide brings the page into
        // view.
        ZelLoadResources("Selector_Achievements_Hole", false);
        if (mApp->mResourceManager)
            Kova::UnpackGoodiesAtlasImages(mApp->mResourceManager);
        mAchievementsScrollView->ScrollToMin(false);
        SlideTo(-Kova::ACHIEVEMENTS_ORIGIN_X, IAS(-320));
        break;
    case 4:
        if (shopState != PlayerInfo::SHOP_INTRO_DONE) {
            // Level 20 gives 301 and level 30 gives 305. A state of SHOP_INTRO_DUE_LATER gives 305
            // whatever the level, the same choice ClickedAdventure makes.
            const int intro =
                mLevel < 26 && shopState != PlayerInfo::SHOP_INTRO_DUE_LATER ? 301 : 305;
            OpenStoreWithIntro(intro, true);
        } else {
            // The mini-game pictures are loaded before the area that shows them is set up.
            ZelLoadResources("Challenge", false);
            SetupQuickPlayArea(4, 17);
        }
        break;
    case 7:
        if (mQuickPlayLocked)
            ShowLockedBox(DIALOG_MESSAGE_BOX, L"[QUICKPLAY_LOCKED_MESSAGE]");
        else
            SetupQuickPlayArea(7, 11);
        break;
    case 8:
        mApp->mGameMode = GAMEMODE_NONE;
        SetScene(Kova::MENUSCENE_MORE_WAYS);
        RetractQuickPlayWidget();
        break;
    case 9:
        if (!onMainPage)
            break;
        mApp->DoUserDialog();
        if (Reanimation* sign = mApp->ReanimationTryToGet(mWoodSignReanimID))
            sign->SetImageOverride(ReanimTrackId_woodsign4, Kova::IMAGE_REANIM_WOODSIGN4);
        break;
    case 10:
        SetScene(Kova::MENUSCENE_MAIN);
        break;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
        SelectQuickPlayArea(id);
        break;
    case 20:
        if (!mApp->CanShowZenGarden()) {
            ShowLockedBox(DIALOG_ZEN_GARDEN_LOCKED, L"[ZEN_LOCKED_MESSAGE]");
        } else {
            // Decided and kept in a local before the selector is told to go and the new game is
            // prepared, because the answer comes from a method of this object.
            const bool tutorial = ShouldDoZenTuturialFromMainMenu();
            mApp->KillGameSelector();
            mApp->WriteCurrentUserConfig();
            mApp->PreNewGame(GAMEMODE_CHALLENGE_ZEN_GARDEN, false);
            if (tutorial && mApp->mZenGarden)
                mApp->mZenGarden->SetupForZenTutorial(true);
        }
        break;
    case BUTTON_STORE:
        if (!mApp->CanShowStore()) {
            ShowLockedBox(DIALOG_MESSAGE_BOX, L"[SHOP_LOCKED]");
        } else {
            // A visit from the menu must return to the menu. A value left from an earlier visit
            // would make BackFromStore start the adventure.
            mStartAdventureAfterStore = false;
            StoreScreen* store = mApp->ShowStoreScreen(this, true);
            if (store && (shopState == PlayerInfo::SHOP_INTRO_DUE ||
                          shopState == PlayerInfo::SHOP_INTRO_DUE_LATER)) {
                store->SetupForIntro(305, false);
                store->SetTutorialState(StoreScreen::STORE_TUTORIAL_PACK);
            }
        }
        break;
    case BUTTON_ALMANAC:
        mApp->DoAlmanacDialog(SeedType(-1), ZombieType(-1), this);
        break;
    case BUTTON_MORE_GAMES:
        // The two buttons share one spot, so they change places here and back again in the next
        // case.
        Show(mMoreGamesButton, false);
        Show(mMoreGamesBackButton, true);
        mMoreGamesScrollView->ScrollToMin(false);
        RaiseSign();
        (void)std::time(nullptr); // no profile field keeps the visit time yet
        SlideTo(-Kova::MORE_GAMES_ORIGIN_X, 0);
        // The achievements button takes no touch while More Games is in view; the way back enables
        // it again.
        if (mButtons[3])
            mButtons[3]->SetDisabled(true);
        break;
    case BUTTON_MORE_GAMES_BACK:
        Show(mMoreGamesBackButton, false);
        Show(mMoreGamesButton, true);
        SlideTo(-Kova::MAIN_MENU_ORIGIN_X, 0);
        if (mButtons[3])
            mButtons[3]->SetDisabled(false);
        break;
    case BUTTON_BACK_TO_MAIN:
        SlideTo(-Kova::MAIN_MENU_ORIGIN_X, 0);
        break;
    default:
        break;
    }
}

// Decides what stands between the player and the next adventure level. The tests run from the most
// specific to the general case and the first match wins. The profile is used without a check
// because ButtonDepress has already refused to go on without one.
void GameSelector::ClickedAdventure()
{
    PlayerInfo* profile = mApp->mPlayerInfo;
    if (mApp->mMusic)
        mApp->mMusic->StopAllMusic();
    // All buttons are switched off first, so a second tap cannot start another game while this one
    // is being prepared.
    for (Kova::Widget* button :
         {static_cast<Kova::Widget*>(mStoreButton), static_cast<Kova::Widget*>(mAlmanacButton),
          static_cast<Kova::Widget*>(mMoreGamesButton)})
        button->SetDisabled(true);
    for (NewTurvButton* button : mButtons)
        button->SetDisabled(true);
    // A new player at level 1 sees the intro, but a saved game means play has already begun, so it
    // goes past this branch.
    if (mApp->IsFirstTimeAdventureMode() && mLevel == 1 && !mApp->SaveFileExists()) {
        mApp->PreNewGame(GAMEMODE_INTRO, false);
    } else if (profile->mShopVisitAfterLevel34 && mLevel == 35) {
        OpenStoreWithIntro(601, false);
        // Remembered so that closing the store leads on to the adventure instead of back to the
        // menu. The other store branches here do the same.
        mStartAdventureAfterStore = true;
    } else if (profile->mShopVisitAfterLevel24 && mLevel == 25) {
        OpenStoreWithIntro(2100, false);
        mStartAdventureAfterStore = true;
    } else if (ShouldDoZenTuturialBeforeAdventure()) {
        mApp->WriteCurrentUserConfig();
        mApp->PreNewGame(GAMEMODE_CHALLENGE_ZEN_GARDEN, false);
        if (mApp->mZenGarden)
            mApp->mZenGarden->SetupForZenTutorial(false);
    } else if (profile->mShopIntroState != PlayerInfo::SHOP_INTRO_DUE &&
               profile->mShopIntroState != PlayerInfo::SHOP_INTRO_DUE_LATER) {
        mApp->PreNewGame(GAMEMODE_ADVENTURE, true);
    } else {
        // Level 26 is the first to get 305 by level alone, so level 25 still gets 301 while the
        // state is SHOP_INTRO_DUE.
        const int intro =
            mLevel >= 26 || profile->mShopIntroState == PlayerInfo::SHOP_INTRO_DUE_LATER ? 305
                                                                                         : 301;
        OpenStoreWithIntro(intro, true);
        mStartAdventureAfterStore = true;
    }
}

// Applies at exactly level 45 on the first run through the adventure, and only while the player
// owns no potted plant.
bool GameSelector::ShouldDoZenTuturialBeforeAdventure()
{
    PlayerInfo* profile = mApp->mPlayerInfo;
    return profile && !profile->mZenTutorialDone && !mApp->HasFinishedAdventure() &&
           profile->mLevel == 45 && profile->mNumPottedPlants == 0;
}

// Wider than the check made before the adventure: any level from 45 on will do, and so will a
// finished adventure at any level. A potted plant or a completed tutorial still rules it out.
bool GameSelector::ShouldDoZenTuturialFromMainMenu()
{
    PlayerInfo* profile = mApp->mPlayerInfo;
    return profile && !profile->mZenTutorialDone &&
           (profile->mLevel > 44 || mApp->HasFinishedAdventure()) && profile->mNumPottedPlants == 0;
}

// Closes the store, then either goes on to the adventure that was waiting for it or brings the
// title music back.
void GameSelector::BackFromStore()
{
    mApp->KillDialog(DIALOG_STORE);
    if (mStartAdventureAfterStore)
        mApp->PreNewGame(GAMEMODE_ADVENTURE, true);
    else if (mApp->mMusic)
        mApp->mMusic->MakeSureMusicIsPlaying(MUSIC_TUNE_TITLE);
    // Any return from the store counts as having seen the intro, whatever was bought. It is set
    // before SyncButtons, which lights More Ways from it, and before the profile is saved. From
    // now on the mini-games button opens its page instead of the store.
    if (mApp->mPlayerInfo)
        mApp->mPlayerInfo->mShopIntroState = PlayerInfo::SHOP_INTRO_DONE;
    SyncButtons();
    mApp->WriteCurrentUserConfig();
}

void GameSelector::BackFromAlmanac()
{
    if (mApp->mMusic)
        mApp->mMusic->MakeSureMusicIsPlaying(MUSIC_TUNE_TITLE);
    if (mApp->mResourceManager)
        mApp->mResourceManager->DeleteResources("DelayLoad_Pool_Night");
    mApp->CleanSharedImages();
}

void GameSelector::QuickPlayStageSelected(int mode, bool challenge)
{
    mApp->PlaySample(Kova::SOUND_TAP);
    mApp->KillGameSelector();
    // For a challenge the number already is a game mode; otherwise it goes through QuickPlayMode
    // to become one.
    mApp->PreNewGame(challenge ? GameMode(mode) : QuickPlayMode(mode), true);
}

// ---- Unlock rules ----

void GameSelector::SyncProfile(bool preload)
{
    if (preload)
        mApp->PreloadForUser();
    PlayerInfo* profile = mApp->mPlayerInfo;
    mLevel = profile ? profile->mLevel : 1;
    // These locked defaults stand when there is no profile; the checks below can only loosen them.
    mHideLevelNumber = true;
    mQuickPlayLocked = true;
    if (profile) {
        const bool finished = mApp->HasFinishedAdventure();
        // The level number stays hidden for a player at level 1 with no saved game and no finished
        // adventure, who has nothing to continue.
        if (mApp->SaveFileExists() || mLevel > 1 || finished)
            mHideLevelNumber = false;
        if (finished)
            mQuickPlayLocked = false;
        // Marks the store intro as due for players who got past its level without it, or who
        // finished the adventure without completing it. An unfinished profile already at
        // SHOP_INTRO_DUE keeps that state. This has to come before SyncButtons, which reads the
        // result.
        if ((finished && profile->mShopIntroState != PlayerInfo::SHOP_INTRO_DONE) ||
            (!finished && profile->mShopIntroState == PlayerInfo::SHOP_INTRO_NONE &&
             mLevel >= PlayerInfo::kShopIntroLevel))
            profile->mShopIntroState = PlayerInfo::SHOP_INTRO_DUE_LATER;
    }
    SyncButtons();
    AlmanacInitForPlayer();
    BoardInitForPlayer();
}

// Matches the buttons to what the player has unlocked. The store and almanac buttons disappear
// while locked, but the other locked buttons are merely greyed and stay enabled, so that a tap can
// explain why they are locked.
void GameSelector::SyncButtons()
{
    PlayerInfo* profile = mApp->mPlayerInfo;
    Show(mStoreButton, mApp->CanShowStore());
    Show(mAlmanacButton, mApp->CanShowAlmanac());
    if (NewTurvButton* moreWays = mButtons[2]) {
        const bool lit = profile && profile->mShopIntroState != PlayerInfo::SHOP_INTRO_NONE;
        // While locked, the over and down pictures are the plain one, so the button does not light
        // up under a finger.
        SetOverDown(moreWays, lit ? Kova::IMAGE_REANIM_BUTTON_MOREWAYSTOPLAY_LIT
                                  : Kova::IMAGE_REANIM_BUTTON_MOREWAYSTOPLAY);
        moreWays->SetColor(Kova::BUTTON_COLOR_BACKGROUND, lit ? kWhite : kGrey);
    }
    if (NewTurvButton* quickPlay = mButtons[7]) {
        SetOverDown(quickPlay, mQuickPlayLocked ? Kova::IMAGE_REANIM_BUTTON_QUICKPLAY
                                                : Kova::IMAGE_REANIM_BUTTON_QUICKPLAY_LIT);
        quickPlay->SetColor(Kova::BUTTON_COLOR_BACKGROUND, mQuickPlayLocked ? kGrey : kWhite);
    }
    if (NewTurvButton* zen = mButtons[20])
        zen->SetColor(Kova::BUTTON_COLOR_BACKGROUND,
                      mApp->CanShowZenGarden() ? kWhite : Kova::Color(128, 128, 128));
    if (NewTurvButton* miniGames = mButtons[4]) {
        SetOverDown(miniGames, Kova::IMAGE_REANIM_BUTTON_MINIGAMES_LIT);
        miniGames->SetColor(Kova::BUTTON_COLOR_BACKGROUND, kWhite);
    }
    // InitComponents made these two visible along with the rest, so they are hidden again at each
    // sync.
    Show(mButtons[5], false);
    Show(mButtons[6], false);
}

void GameSelector::LoadGames() { LoadMoreGames(mApp, mMoreGamesList); }

// ---- Drawing ----

void GameSelector::AddTrophySparkle() {}
void GameSelector::DrawMoreGamesArea(Kova::Graphics*) {}

// Paints the picture at the spot the More Games button and its back button share, whichever of
// them is showing. It goes down before the sign, so the sign passes in front of it.
void GameSelector::DrawMainMenuArea(Kova::Graphics* g)
{
    if (Kova::IMAGE_REANIM_SELECTORSCREEN_MOREGAMES_BUTTON)
        g->DrawImage(Kova::IMAGE_REANIM_SELECTORSCREEN_MOREGAMES_BUTTON,
                     Kova::MAIN_MENU_ORIGIN_X + IAS(10), IAS(170));
}

void GameSelector::Draw(Kova::Graphics* g)
{
    if (StoreOrAlmanacOpen())
        return;
    g->SetClipRect(mStyle->mLandscapeX, mStyle->mLandscapeY, mStyle->mLandscapeWidth,
                   mStyle->mLandscapeHeight);
    g->SetLinearBlend(true);
    Reanimation* selector = mApp->ReanimationTryToGet(mSelectorReanimID);
    // Without the landscape nothing more is drawn, and the overlay is not requested either.
    if (!selector)
        return;
    selector->Draw(g);
    DrawMainMenuArea(g);
    Reanimation* sign = mApp->ReanimationTryToGet(mWoodSignReanimID);
    if (sign)
        sign->Draw(g);
    PlayerInfo* profile = mApp->mPlayerInfo;
    // The name is written while the sign falls and while it hangs, but not on its way up.
    if (sign && profile && !profile->mName.empty() &&
        (mSignState == SIGN_DOWN || mSignState == SIGN_COMING_DOWN) && Kova::FONT_DIDEDORIZAZEV14) {
        const KovaString text = ZelFillPattern(ZelStringTranslate(L"[WELCOME_USER_NAME]"),
                                               {Kova::StringToWString(profile->mName)});
        // The matrix of the board's track makes the name move and swing with the sign. If the
        // track is not found, the matrix stays as constructed and only the shift places the text.
        const int track = sign->FindTrackIndex(ReanimTrackId_woodsign1);
        Kova::KovaTransform2D attachment;
        if (track >= 0)
            sign->GetAttachmentOverlayMatrix(track, attachment);
        Kova::KovaTransform2D shift;
        // Half the text width is taken off to centre the name on 182 layout units. A text 100 wide
        // starts 50 to the left of that point.
        shift.Translate(float(mX + IAS(182) - Kova::FONT_DIDEDORIZAZEV14->StringWidth(text) / 2),
                        float(mY + IAS(-72)));
        ZelDrawStringMatrix(g, Kova::FONT_DIDEDORIZAZEV14, attachment * shift, text,
                            Kova::Color(255, 245, 200));
    }
    // Asks for DrawOverlay to run after the child widgets, so that the level number, glows and
    // leaves lie on top of the buttons.
    DeferOverlay(0);
}

void GameSelector::DrawLevelNumber(Kova::Graphics* g)
{
    Kova::Image* digits = Kova::IMAGE_SELECTORSCREEN_LEVELNUMBERS;
    if (mHideLevelNumber || !digits)
        return;
    // Splits the level into an area of ten levels and a place within it. Level 10 gives area 1 and
    // place 10, and level 11 gives area 2 and place 1. The clamp keeps the area within the six
    // there are.
    const int area = std::clamp((mLevel - 1) / 10 + 1, 1, 6);
    const int sub = mLevel - (area * 10 - 10);
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (area == 1)
        y1 += Kova::InvertAndScale(1.0f);
    if (area == 4)
        x1 -= Kova::InvertAndScale(1.0f);
    if (sub == 3)
        x2 -= Kova::InvertAndScale(1.0f);
    NewTurvButton* adventure = mButtons[0];
    // The digits are drawn apart from the adventure button, so they have to follow it when it
    // sinks: by 3 units while it counts as pressed, or by 2 when only mIsDown is set.
    if (adventure && adventure->IsButtonDown()) {
        const float d = float(IAS(3));
        x1 += d, y1 += d, x2 += d, y2 += d;
    } else if (adventure && adventure->mIsDown) {
        const float d = float(IAS(2));
        x1 += d, y1 += d, x2 += d, y2 += d;
    }
    const float ox = float(Kova::MAIN_MENU_ORIGIN_X);
    const Kova::TPoint<int>& p1 = Kova::GameSelector_LevelNumber_1_Pos;
    const Kova::TPoint<int>& p2 = Kova::GameSelector_LevelNumber_2_Pos;
    const Kova::TPoint<int>& p3 = Kova::GameSelector_LevelNumber_3_Pos;
    const float five = float(IAS(5));
    ZelDrawImageCelF(g, digits, ox + p1.mX + x1, p1.mY + five + y1, area, 0);
    if (sub < 10) {
        ZelDrawImageCelF(g, digits, ox + p2.mX + x2, p2.mY + five + y2, sub, 0);
    } else {
        // Place ten needs two cels, a 1 followed by a 0.
        ZelDrawImageCelF(g, digits, ox + p2.mX + x2, p2.mY + five + y2, 1, 0);
        ZelDrawImageCelF(g, digits, ox + p3.mX + x2, p3.mY + five + y2, 0, 0);
    }
    const Kova::TPoint<int>& bar = Kova::GameSelector_LevelNumber_Bar;
    const int barX = int(ox + bar.mX + x2), barY = int(bar.mY + y2);
    g->SetColor(kDigitRim);
    // The rim starts one unit up and to the left and is two units larger each way, 5 by 3 around a
    // 3 by 1 dash, so it shows on all four sides.
    g->FillRect(barX - IAS(1), barY - IAS(1), IAS(5), IAS(3));
    g->SetColor(kWhite);
    g->FillRect(barX, barY, IAS(3), IAS(1));
}

void GameSelector::DrawMoreGamesFades(Kova::Graphics* g)
{
    const int listY = mMoreGamesList->mY;
    // The list's y is negative once it is scrolled, so this value grows as the player scrolls
    // down.
    const int d = mMoreGamesScrollView->mHeight - listY - 52;
    const int p = Kova::MORE_GAMES_PLANK_HEIGHT + Kova::MORE_GAMES_ITEM_GAP;
    // The distance from d to the nearest multiple of the plank spacing. With p = 100, d = 130
    // gives |100 - 130| = 30 and d = 180 gives |200 - 180| = 20. The test of p avoids a division
    // by zero.
    const int m = p > 0 ? std::abs(p * ((p / 2 + d) / p) - d) : 0;
    // A plank resting on a multiple gets alpha 0, so no shade lies over a settled list. A distance
    // of 7 gives 220 * 7 / 35 = 44.
    const int alpha = ZelAnimateCurve(0, 35, m, 0, 220, CURVE_LINEAR);
    g->SetColorizeImages(true);
    g->SetColor(Kova::Color(115, 101, 66, alpha));
    const int x = mMoreGamesList->mX + Kova::MORE_GAMES_ORIGIN_X + 15;
    // The upper shade appears once more than 48 units are scrolled away, the lower one while the
    // list still reaches past 340.
    if (listY < IAS(-48) && Kova::IMAGE_ALMANAC_PLANTS_TOPGRADIENT)
        g->DrawImage(Kova::IMAGE_ALMANAC_PLANTS_TOPGRADIENT, x, 0,
                     Kova::MORE_GAMES_PLANK_WIDTH - 30, IAS(20));
    if (listY + mMoreGamesList->mHeight > IAS(340) && Kova::IMAGE_ALMANAC_PLANTS_BOTTOMGRADIENT)
        g->DrawImage(Kova::IMAGE_ALMANAC_PLANTS_BOTTOMGRADIENT, x, IAS(300),
                     Kova::MORE_GAMES_PLANK_WIDTH - 30, IAS(20));
    // Switched off before the leaves, which would otherwise take on the brown tint.
    g->SetColorizeImages(false);
    if (Kova::IMAGE_REANIM_SELECTORSCREEN_MOREGAMES_TOP_LEAVES)
        g->DrawImage(Kova::IMAGE_REANIM_SELECTORSCREEN_MOREGAMES_TOP_LEAVES,
                     Kova::MORE_GAMES_ORIGIN_X, 0);
}

void GameSelector::DrawOverlay(Kova::Graphics* g)
{
    // The overlay would lie on top of the store, the almanac or the rating view, so it is left out
    // while one of them is there.
    if (StoreOrAlmanacOpen() || mApp->mRateView)
        return;
    g->SetLinearBlend(true);
    if (NewTurvButton* gnome = mButtons[3]) {
        // The label is separate from the button picture and moves 2 down and right with it when
        // pressed.
        const bool down = gnome->IsButtonDown();
        Kova::Image* label = down ? Kova::IMAGE_REANIM_BUTTON_ACHIEVEMENTS_LIT
                                  : Kova::IMAGE_REANIM_BUTTON_ACHIEVEMENTS;
        if (label)
            g->DrawImage(label, gnome->mX + (down ? 2 : 0), gnome->mY + IAS(118) + (down ? 2 : 0));
    }
    PlayerInfo* profile = mApp->mPlayerInfo;
    if (profile &&
        (profile->mShopIntroState == PlayerInfo::SHOP_INTRO_DUE ||
         profile->mShopIntroState == PlayerInfo::SHOP_INTRO_DUE_LATER) &&
        !Held(mButtons[2]) && !Held(mButtons[4])) {
        // Folds the counter into a rise and a fall: 252 stays 252, 255 becomes 508 - 255 = 253,
        // and 507 becomes 1. The last step is nearly dark, so the restart at 0 makes no visible
        // jump.
        const int a = mGlowCounter > 253 ? 508 - mGlowCounter : mGlowCounter;
        g->SetDrawMode(Kova::DRAW_MODE_ADDITIVE);
        g->SetColorizeImages(true);
        g->SetColor(Kova::Color(255, 255, 255, std::clamp(a, 0, 255)));
        if (Kova::IMAGE_REANIM_BUTTON_MOREWAYSTOPLAY_GLOW)
            g->DrawImage(Kova::IMAGE_REANIM_BUTTON_MOREWAYSTOPLAY_GLOW, mButtons[2]->mX + IAS(5),
                         mButtons[2]->mY + IAS(17));
        if (Kova::IMAGE_BUTTON_MYSTERY_GLOW)
            g->DrawImage(Kova::IMAGE_BUTTON_MYSTERY_GLOW, mButtons[4]->mX + IAS(14),
                         mButtons[4]->mY + IAS(14));
        g->SetColorizeImages(false);
        // Both settings are put back, or everything drawn after this would be added as light.
        g->SetDrawMode(Kova::DRAW_MODE_NORMAL);
    }
    if (Kova::IMAGE_REANIM_SELECTORSCREEN_LEAVES)
        g->DrawImage(Kova::IMAGE_REANIM_SELECTORSCREEN_LEAVES, Kova::MAIN_MENU_ORIGIN_X - IAS(35),
                     IAS(287));
    if (profile) {
        DrawLevelNumber(g);
        DrawMoreGamesFades(g);
        DrawQuickplayAreaTrophies(g);
        // The tombstones are drawn here and not in Draw, which places them in front of the
        // buttons.
        for (ReanimationID id : {mTombstonesReanimID, mTombstones2ReanimID}) {
            if (Reanimation* reanim = mApp->ReanimationTryToGet(id))
                reanim->Draw(g);
        }
        DrawCoinBankGameSelector(g);
        if (mFlashCounter > 0) {
            // Fades a white sheet out as the counter falls: strongest at IAS(180), gone at 0. The
            // peak is itself scaled by IAS and may go past 255, so the clamp keeps the alpha
            // within range.
            const int alpha =
                ZelAnimateCurve(IAS(180), 0, mFlashCounter, IAS(255), 0, CURVE_LINEAR);
            g->SetColor(Kova::Color(255, 255, 255, std::clamp(alpha, 0, 255)));
            g->FillRect(0, 0, mWidth, mHeight);
        }
    }
}
