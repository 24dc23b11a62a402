// The walk: the plan's statements for the menus, dialogs, lists, the shop, the almanac, the
// quick-play strip and the credits, taken one at a time once their target stands still.
#include <algorithm>
#include <cstdio>

#include "framework/text/Font.h"
#include "framework/widgets/ButtonWidget.h"
#include "framework/widgets/ListWidget.h"
#include "framework/widgets/ScrollWidget.h"
#include "game/app/DialogIds.h"
#include "game/app/LayoutConstants.h"
#include "game/app/PlayerInfo.h"
#include "game/app/ProfileMgr.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/dialogs/GameButton.h"
#include "game/dialogs/NewTurvButton.h"
#include "game/dialogs/TurvStoneButton.h"
#include "game/menus/AchievementsWidget.h"
#include "game/menus/AlmanacDialog.h"
#include "game/menus/AlmanacGalleries.h"
#include "game/menus/GameSelector.h"
#include "game/menus/StoreScreen.h"
#include "game/screens/AwardScreen.h"
#include "game/screens/CreditScreen.h"
#include "game/screens/SeedChooserScreen.h"
#include "tools/autoplay/Autoplayer.h"

namespace Autoplay {

// How long the walk waits for its target or its expectation before it gives up.
constexpr int kWalkStepFrames = 900;

namespace {

// True only while a credit screen exists and its text has run out. The scroll goes negative as the
// text climbs, so with a height of 3000 a scroll of -3000 is not yet the end and -3001 is. The
// test for a height above zero matters: with a height of zero, the first negative scroll would
// pass for the end.
bool CreditsEnded()
{
    // The last section has scrolled off the top, the main-menu button standing (and the
    // replay button, for a player who has seen the credits movie).
    const CreditScreen* credits = gTurvApp->mCreditScreen;
    return credits != nullptr && credits->mCreditsHeight > 0 &&
           credits->mScrollY + float(credits->mCreditsHeight) < 0.0f &&
           credits->mMainMenuButton->mVisible &&
           (credits->mReplayButton->mVisible || !gTurvApp->HasFinishedAdventure());
}

} // namespace

// Where the step's tap would land now, in screen pixels, or nothing while it can't be tapped. It
// queues nothing and changes no state, so DecideWalk may ask turn after turn and compare the
// answers to see whether the target has come to rest. DecideChooser asks too, with a TapDialog
// step made up on the spot. Nothing found means "not yet" to both callers; only DecideWalk's clock
// turns it into a failure.
std::optional<Kova::TRect<int>> Autoplayer::WalkTarget(const WalkStep& step)
{
    TurvApp* app = gTurvApp;
    // Takes null as well, so the result of a search can be handed straight in. A hidden or
    // disabled widget counts as no target, which makes the walk wait for it.
    auto rectOf = [](Kova::Widget* w) -> std::optional<Kova::TRect<int>> {
        if (w == nullptr || !w->mVisible || w->mDisabled)
            return std::nullopt;
        const Kova::TPoint<int> at = w->GetAbsPos();
        return Kova::TRect<int>(at.mX, at.mY, w->mWidth, w->mHeight);
    };
    // A dialog's button of that id, anywhere in its tree.
    auto findButton = [](auto& self, Kova::Widget* in, int id) -> Kova::ButtonWidget* {
        // Depth first, and the first match wins. A hidden button of the same id is passed over so
        // that a visible one further on can be found; a disabled one is returned, and rectOf then
        // refuses it. The lambda has no name for itself inside its own body, hence the self
        // parameter.
        for (Kova::Widget* child : in->mWidgets) {
            if (auto* button = dynamic_cast<Kova::ButtonWidget*>(child);
                button != nullptr && button->mId == id && button->mVisible)
                return button;
            if (Kova::ButtonWidget* found = self(self, child, id))
                return found;
        }
        return nullptr;
    };
    // The first list met, depth first, shown or not: the TapRow case tests whether it is visible.
    auto findList = [](auto& self, Kova::Widget* in) -> Kova::ListWidget* {
        for (Kova::Widget* child : in->mWidgets) {
            if (auto* list = dynamic_cast<Kova::ListWidget*>(child))
                return list;
            if (Kova::ListWidget* found = self(self, child))
                return found;
        }
        return nullptr;
    };
    GameSelector* menu = app->mGameSelector;
    switch (step.kind) {
    case WalkStep::TapMenu:
        // While a dialog stands over the menu or the menu is sliding, a tap would miss the button
        // or land on something else, so there is no target until both are over.
        if (menu == nullptr || app->mGameScene != SCENE_MENU || app->GetDialogCount() > 0 ||
            menu->mSlideCounter != 0 || menu->InTransition())
            return std::nullopt;
        // The menu's other pages hold buttons too: only one on the screen is tapped.
        if (const auto r = rectOf(menu->Button(step.a)); r && r->mX >= 0 && r->mY >= 0 &&
                                                         r->mX + r->mWidth <= app->mWidth &&
                                                         r->mY + r->mHeight <= app->mHeight)
            return r;
        return std::nullopt;
    // The back button's rectangle is a constant relative to the achievements widget. A copy is
    // moved by the widget's place on the screen, and the constant stays as it was.
    case WalkStep::TapAchievementsBack: {
        if (menu == nullptr || menu->mAchievementsWidget == nullptr || menu->mSlideCounter != 0 ||
            app->GetDialogCount() > 0)
            return std::nullopt;
        const Kova::TPoint<int> at = menu->mAchievementsWidget->GetAbsPos();
        Kova::TRect<int> r = Kova::AchievementWidget_BackButton_Rect;
        r.mX += at.mX;
        r.mY += at.mY;
        return r;
    }
    // The step's a is the dialog's id and its b the button's id within that dialog.
    case WalkStep::TapDialog: {
        Kova::Dialog* dialog = app->GetDialog(step.a);
        if (dialog == nullptr)
            return std::nullopt;
        return rectOf(findButton(findButton, dialog, step.b));
    }
    // The step's a is the dialog's id and its b the row's index, counted from 0 over the whole
    // list and not from the first row in view.
    case WalkStep::TapRow: {
        Kova::Dialog* dialog = app->GetDialog(step.a);
        Kova::ListWidget* list = dialog != nullptr ? findList(findList, dialog) : nullptr;
        if (list == nullptr || !list->mVisible || step.b >= list->GetLineCount())
            return std::nullopt;
        // An item height of -1 means the rows are as high as the font. Without a font the height
        // becomes 0, which the test below refuses.
        const int h = list->mItemHeight != -1
                          ? list->mItemHeight
                          : (list->mFont != nullptr ? list->mFont->GetHeight() : 0);
        const Kova::TPoint<int> at = list->GetAbsPos();
        // The list's position is the row scrolled to the top, and the rows start 4 pixels down.
        // With rows 20 high and the list at position 2, row 5 lies at 4 + 3 * 20 = 64, while row 1
        // comes out at -16 and is refused.
        const int y = 4 + int((step.b - list->mPosition) * h);
        // A row cut by the list's edge is refused like one out of view. Nothing here scrolls the
        // list, so the walk waits for such a row until its time is up.
        if (h <= 0 || y < 0 || y + h > list->mHeight)
            return std::nullopt;
        return Kova::TRect<int>(at.mX, at.mY + y, list->mWidth, h);
    }
    // The step's text chooses the target. More than one dialog open means that another stands with
    // the almanac, and then nothing in it is tapped.
    case WalkStep::TapAlmanac: {
        auto* almanac = dynamic_cast<AlmanacDialog*>(app->GetDialog(DIALOG_ALMANAC));
        if (almanac == nullptr || app->GetDialogCount() > 1)
            return std::nullopt;
        const Kova::TPoint<int> at = almanac->GetAbsPos();
        auto local = [&at](Kova::TRect<int> r) {
            r.mX += at.mX;
            r.mY += at.mY;
            return r;
        };
        const AlmanacPage page = almanac->mOpenPage;
        if (step.text == "plants" && page == ALMANAC_PAGE_INDEX)
            return local(almanac->mPlantsButtonRect);
        if (step.text == "zombies" && page == ALMANAC_PAGE_INDEX)
            return local(almanac->mZombiesButtonRect);
        // Any text but these two leaves the button null and goes on to the gallery entries below.
        GameButton* button = step.text == "close"   ? almanac->mCloseButton
                             : step.text == "index" ? almanac->mIndexButton
                                                    : nullptr;
        // These two buttons are placed relative to the almanac and carry their own no-draw and
        // disabled flags, so those are tested here in place of rectOf's.
        if (button != nullptr)
            return button->mBtnNoDraw || button->mDisabled
                       ? std::nullopt
                       : std::optional(local(Kova::TRect<int>(button->mX, button->mY,
                                                              button->mWidth, button->mHeight)));
        int x = 0, y = 0;
        // The gallery gives the packet's place relative to itself, so the gallery's own screen
        // position is added, not the almanac's.
        if (step.text == "plant" && page == ALMANAC_PAGE_PLANTS) {
            almanac->mPlantGallery->GetSeedPosition(SeedType(step.a), x, y);
            const Kova::TPoint<int> g = almanac->mPlantGallery->GetAbsPos();
            return Kova::TRect<int>(g.mX + x, g.mY + y, Kova::SMALL_SEEDPACKET_WIDTH,
                                    Kova::SMALL_SEEDPACKET_HEIGHT);
        }
        if (step.text == "zombie" && page == ALMANAC_PAGE_ZOMBIES) {
            almanac->mZombieGallery->GetZombiePosition(ZombieType(step.a), x, y);
            const Kova::TPoint<int> g = almanac->mZombieGallery->GetAbsPos();
            const int side = Kova::InvertAndScale(ZombieGalleryWidget::kEntrySide);
            return Kova::TRect<int>(g.mX + x, g.mY + y, side, side);
        }
        // The entry's page is not open, or the text names nothing known: the walk waits, and fails
        // if this lasts.
        return std::nullopt;
    }
    // Only an entry wholly in view is a target. Bringing it there is the work of ScrollStripTo,
    // which DecideWalk calls before it asks here.
    case WalkStep::TapStrip: {
        Kova::QuickPlayWidget* strip = menu != nullptr ? menu->mQuickPlayWidget : nullptr;
        if (strip == nullptr || app->GetDialogCount() > 0 || menu->mSlideCounter != 0 ||
            menu->InTransition() || menu->mStripCounter > 0 || menu->mStripRetracted ||
            strip->mUnlockState != 0 || strip->AnyEntrySliding())
            return std::nullopt;
        const Kova::TPoint<int> at = strip->GetAbsPos();
        const Kova::TPoint<int> view = menu->mQuickPlayScrollView->GetAbsPos();
        const int width = Kova::QuickPlayWidget::FrameWidth();
        for (size_t i = 0; i < strip->mLevels.size(); ++i) {
            if (strip->mLevels[i].mMode != step.a)
                continue;
            // Entries stand side by side, each one frame wide: with frames of 200, the entry at
            // index 2 starts 400 right of the strip's left edge.
            const int x = at.mX + int(i) * width;
            if (x < view.mX || x + width > view.mX + menu->mQuickPlayScrollView->mWidth)
                return std::nullopt;
            return Kova::TRect<int>(x, at.mY, width, strip->mHeight);
        }
        return std::nullopt;
    }
    // The chooser's almanac button; the packets and the start button are DecideChooser's.
    case WalkStep::TapChooser: {
        SeedChooserScreen* chooser = app->mSeedChooserScreen;
        if (chooser == nullptr || app->GetDialogCount() > 0 || chooser->mChooseState != 0 ||
            chooser->mSeedsInFlight > 0 || !chooser->mVisible || !chooser->mMouseVisible)
            return std::nullopt;
        GameButton* button = chooser->mAlmanacButton;
        if (button == nullptr || button->mBtnNoDraw || button->mDisabled)
            return std::nullopt;
        // The chooser slides in: its buttons move with it.
        const Kova::TPoint<int> origin = button->mParentWidget != nullptr
                                             ? button->mParentWidget->GetAbsPos()
                                             : chooser->GetAbsPos();
        return Kova::TRect<int>(origin.mX + button->mX, origin.mY + button->mY, button->mWidth,
                                button->mHeight);
    }
    case WalkStep::TapCredits: {
        CreditScreen* credits = app->mCreditScreen;
        if (credits == nullptr || app->GetDialogCount() > 0)
            return std::nullopt;
        return rectOf(credits->mMainMenuButton);
    }
    // The text "continue" means the continue button; any other text means the credits button.
    case WalkStep::TapAward: {
        AwardScreen* award = app->mAwardScreen;
        if (award == nullptr || app->mGameScene != SCENE_AWARD || app->GetDialogCount() > 0)
            return std::nullopt;
        if (step.text == "continue") {
            GameButton* button = award->mContinueButton;
            if (button == nullptr || button->mBtnNoDraw || button->mDisabled)
                return std::nullopt;
            const Kova::TPoint<int> at = award->GetAbsPos();
            return Kova::TRect<int>(at.mX + button->mX, at.mY + button->mY, button->mWidth,
                                    button->mHeight);
        }
        if (award->mCreditsButton == nullptr || award->mCreditsButton->mNoDraw)
            return std::nullopt;
        return rectOf(award->mCreditsButton);
    }
    // The button's place is relative to the board, so BoardToScreen adds the board's position.
    case WalkStep::TapBoardMenu: {
        Board* board = app->mBoard;
        if (board == nullptr || app->mGameScene != SCENE_PLAYING ||
            !board->CanInteractWithBoardButtons())
            return std::nullopt;
        const GameButton* button = board->mMenuButton;
        if (button == nullptr || button->mBtnNoDraw || button->mDisabled)
            return std::nullopt;
        const Kova::TPoint<int> at = BoardToScreen(button->mX, button->mY);
        return Kova::TRect<int>(at.mX, at.mY, button->mWidth, button->mHeight);
    }
    // The answer is either the item's own place or, when this page lacks it, the next-page button.
    // The caller can't tell which from the rectangle, so DecideWalk looks through the page again
    // after queuing the tap.
    case WalkStep::TapItem: {
        auto* store = dynamic_cast<StoreScreen*>(app->GetDialog(DIALOG_STORE));
        if (store == nullptr || !store->CanInteractWithButtons() || app->GetDialogCount() > 1)
            return std::nullopt;
        for (int position = 0; position < StoreScreen::kNumPositions; ++position) {
            if (store->GetStoreItemType(position) != StoreItem(step.a))
                continue;
            Kova::TRect<int> r = StoreScreen::GetStoreItemRectangle(position);
            const Kova::TPoint<int> at = store->GetAbsPos();
            r.mX += at.mX;
            r.mY += at.mY;
            return r;
        }
        // Not on this page: the next one.
        return rectOf(store->mNextButton);
    }
    // Waits, shots, typing, keys and expectations have no target; DecideWalk deals with them
    // before it asks.
    default:
        return std::nullopt;
    }
}

// Queues one drag that brings the mode's entry nearer to view, and returns true if it did. False
// means that the entry is already in view, that the strip lacks it, or that something still moves.
// DecideWalk then asks WalkTarget, which taps, waits or runs out of time as the case demands.
bool Autoplayer::ScrollStripTo(int mode)
{
    GameSelector* menu = gTurvApp->mGameSelector;
    Kova::QuickPlayWidget* strip = menu != nullptr ? menu->mQuickPlayWidget : nullptr;
    Kova::ScrollWidget* view = menu != nullptr ? menu->mQuickPlayScrollView : nullptr;
    if (strip == nullptr || view == nullptr || gTurvApp->GetDialogCount() > 0 ||
        menu->mSlideCounter != 0 || menu->InTransition() || menu->mStripCounter > 0 ||
        menu->mStripRetracted || strip->mUnlockState != 0 || strip->AnyEntrySliding() ||
        view->mDragging || view->mScrollVelocity.mX != 0.0f)
        return false;
    const int width = Kova::QuickPlayWidget::FrameWidth();
    const Kova::TPoint<int> at = strip->GetAbsPos();
    const Kova::TPoint<int> origin = view->GetAbsPos();
    for (size_t i = 0; i < strip->mLevels.size(); ++i) {
        if (strip->mLevels[i].mMode != mode)
            continue;
        const int x = at.mX + int(i) * width;
        // How far the strip must move, positive to the right. With a view from 100 to 700 and an
        // entry from 900 to 1100, the shift is 700 - 1100 = -400.
        const int shift = x < origin.mX ? origin.mX - x
                          : x + width > origin.mX + view->mWidth
                              ? origin.mX + view->mWidth - (x + width)
                              : 0;
        if (shift == 0)
            return false;
        // Half a view at most a drag; the finger stands still before it lifts, so the strip
        // does not coast on.
        const int half = view->mWidth / 2 - 1;
        // Carrying on that example, half is 299 and the shift of -400 is cut to -299. The
        // remainder is left to another drag, decided once this one has been played.
        const int step = std::clamp(shift, -half, half);
        const int y = origin.mY + view->mHeight / 2;
        // The drag is centred on the view's middle, so that both ends fall inside the view: here
        // it starts at 400 + 149 = 549 and ends at 250.
        const int from = origin.mX + view->mWidth / 2 - step / 2;
        constexpr int kMoves = 8, kHold = 8;
        Push(ScriptEventKind::TouchDown, from, y);
        // Multiplying before dividing makes move 8 land exactly on from + step; moves 9 to 16
        // repeat that point.
        for (int m = 1; m <= kMoves + kHold; ++m)
            Push(ScriptEventKind::TouchMove, from + step * std::min(m, kMoves) / kMoves, y);
        Push(ScriptEventKind::TouchUp, from + step, y);
        Wait(2);
        return true;
    }
    return false;
}

// Whether the game now shows what the step's text names. DecideWalk asks again each turn until it
// does, so this only reads state.
bool Autoplayer::Expected(const WalkStep& step)
{
    TurvApp* app = gTurvApp;
    PlayerInfo* profile = app->mPlayerInfo;
    if (step.text == "coins")
        return profile != nullptr && profile->mCoins == step.value;
    // DecideWalk notes the item and the coins due when it queues the shop tap: 5000 coins and a
    // price of 750 make 4250. The match is exact, so coins gained or spent elsewhere in between
    // would keep it from holding.
    if (step.text == "paid")
        return profile != nullptr && mTappedItem == step.a && profile->mCoins == mCoinsOncePaid;
    if (step.text == "dialog")
        return app->GetDialog(step.value) != nullptr;
    if (step.text == "nodialog")
        return app->GetDialog(step.value) == nullptr;
    // The index comes from the plan, so it is held within the purchases array before it is used.
    if (step.text == "purchase")
        return profile != nullptr && step.a >= 0 && step.a < PlayerInfo::kNumPurchases &&
               profile->mPurchases[step.a] == step.value;
    if (step.text == "profiles")
        return app->mProfileMgr != nullptr &&
               int(app->mProfileMgr->mProfileMap.size()) == step.value;
    if (step.text == "scene")
        return app->mGameScene == step.value;
    if (step.text == "mode")
        return app->mGameMode == step.value;
    if (step.text == "need")
        return PottedPlantNeedIs(step.a, step.value);
    if (step.text == "credits end")
        return CreditsEnded();
    // At least, not equal: the counter runs on between two looks, by many steps a frame in fast
    // motion, and could pass the exact value unseen.
    if (step.text == "counter")
        return app->mBoard != nullptr && app->mBoard->mMainCounter >= step.value;
    // These three can hold only while the almanac is open. Otherwise they drop to the profile
    // comparison below, which they can't meet, as it needs a text starting with "profile ".
    if (auto* almanac = dynamic_cast<AlmanacDialog*>(app->GetDialog(DIALOG_ALMANAC))) {
        if (step.text == "page")
            return almanac->mOpenPage == step.value;
        if (step.text == "plant")
            return almanac->mOpenPage == ALMANAC_PAGE_PLANTS &&
                   almanac->mSelectedSeed == step.value;
        if (step.text == "zombie")
            return almanac->mOpenPage == ALMANAC_PAGE_ZOMBIES &&
                   almanac->mSelectedZombie == step.value;
    }
    // The text holds the whole phrase, the word "profile" and the name after it, and is compared
    // as one.
    return profile != nullptr && "profile " + profile->mName == step.text;
}

// Takes the walk one step further, or leaves it where it is for another look. Decide calls it only
// with the queue empty and mWalkIndex inside the walk, which the indexing below relies on. What a
// step queues is therefore played out before the next step is looked at.
bool Autoplayer::DecideWalk()
{
    if (TapZeduTalk())
        return true;
    // A reference to the step itself: it still names the step just taken after next() has moved
    // the index on.
    const WalkStep& step = mPlan.walk[mWalkIndex];
    // -1 marks a step not yet begun. Its clock starts at the first look, so time spent on earlier
    // steps doesn't count against it.
    if (mWalkStepFrame < 0) {
        mWalkStepFrame = mFrame;
        mTargetStill = 0;
    }
    auto next = [this] {
        ++mWalkIndex;
        mWalkStepFrame = -1;
    };
    // A step begun at frame 100 is late from frame 1001 on. Being late ends the run only where a
    // branch below asks for it.
    const bool late = mFrame - mWalkStepFrame > kWalkStepFrames;
    switch (step.kind) {
    case WalkStep::Wait:
        Wait(step.a);
        next();
        return true;
    case WalkStep::Shot:
        // The menu's pages slide: the shot waits for the page to come to rest.
        if (GameSelector* menu = gTurvApp->mGameSelector;
            menu != nullptr && (menu->mSlideCounter != 0 || menu->InTransition())) {
            // Fail empties the queue and marks the run done, so the step needs no moving on.
            if (late)
                Fail("the main menu never came to rest for the shot " + step.text);
            return true;
        }
        Wait(kMenuSettleFrames);
        Shot(step.text + ".png");
        next();
        return true;
    case WalkStep::Type:
        Push(ScriptEventKind::Text, 0, 0, step.text);
        Wait(2);
        next();
        return true;
    case WalkStep::Key:
        // Each press has its own pause behind it, so that repeated presses reach the game as
        // separate ones; a count of 0 presses nothing.
        for (int i = 0; i < step.a; ++i) {
            Push(ScriptEventKind::Key, 0, 0, step.text);
            Wait(2);
        }
        next();
        return true;
    case WalkStep::Expect:
        // One look that finds it true is enough. Nothing is queued then, so the next step is
        // looked at on the following frame.
        if (Expected(step)) {
            std::fprintf(stderr, "autoplay: frame %d: expected %s %d\n", mFrame, step.text.c_str(),
                         step.value);
            next();
        } else if (late && step.text != "counter" &&
                   (step.text != "credits end" || gTurvApp->mCreditScreen == nullptr)) {
            // The credits take as long as their text, a board's counter as long as it counts:
            // the run's limit bounds them.
            Fail("the game never showed " + step.text + " " + std::to_string(step.value) +
                 " (walk statement " + std::to_string(mWalkIndex + 1) + ")");
        }
        return true;
    default:
        break;
    }
    // After a drag the same step is looked at again, as the index hasn't moved.
    if (step.kind == WalkStep::TapStrip && ScrollStripTo(step.a))
        return true;
    const std::optional<Kova::TRect<int>> target = WalkTarget(step);
    if (!target) {
        // A target that vanishes, even for one look, must stand still for the full time again.
        mTargetStill = 0;
        if (late)
            Fail("walk statement " + std::to_string(mWalkIndex + 1) + " found nothing to tap");
        return true;
    }
    const Kova::TRect<int>& r = *target;
    // The first sight of a target usually ends here too, as the rectangle kept is still that of an
    // earlier one.
    if (r.mX != mTargetRect.mX || r.mY != mTargetRect.mY || r.mWidth != mTargetRect.mWidth ||
        r.mHeight != mTargetRect.mHeight) {
        mTargetRect = r;
        mTargetStill = 0;
        return true;
    }
    // Each look with an unchanged rectangle adds one. Were the settle time 3, a target first seen
    // at frame 10 would be tapped on the look at frame 13.
    if (++mTargetStill < kMenuSettleFrames)
        return true;
    // Noted before the tap is delivered, while the coins are still those from before the purchase;
    // the "paid" expectation compares with this. When the tap only turns a page, the values are
    // simply written again at the next try.
    if (step.kind == WalkStep::TapItem && gTurvApp->mPlayerInfo != nullptr) {
        mTappedItem = step.a;
        mCoinsOncePaid =
            gTurvApp->mPlayerInfo->mCoins - StoreScreen::GetItemCost(StoreItem(step.a));
    }
    // The middle of the target, clear of its edges.
    Tap(r.mX + r.mWidth / 2, r.mY + r.mHeight / 2);
    Wait(2);
    // A shop item not on this page turned the page: the same statement again.
    if (step.kind == WalkStep::TapItem && gTurvApp->GetDialog(DIALOG_STORE) != nullptr) {
        // The tap is only queued so far, so the store still shows the page from which the target
        // was taken. If the item isn't on it, the tap went to the next-page button.
        auto* store = dynamic_cast<StoreScreen*>(gTurvApp->GetDialog(DIALOG_STORE));
        bool here = false;
        for (int position = 0; position < StoreScreen::kNumPositions; ++position)
            here = here || store->GetStoreItemType(position) == StoreItem(step.a);
        if (!here) {
            // The item must come to rest anew on the new page. The step's clock isn't restarted,
            // so all its page turns count from the first look.
            mTargetStill = 0;
            return true;
        }
    }
    // The walk moves on without checking that the tap had any effect; an expectation placed after
    // it in the plan does that.
    next();
    return true;
}

} // namespace Autoplay
