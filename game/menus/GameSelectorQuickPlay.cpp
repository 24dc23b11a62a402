// The main menu's quick-play page: the areas and their strips, the strip's lift and drop around
// each refill, the return after a level, and the trophy count and coin bank at its foot.
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/text/Font.h"
#include "framework/widgets/ScrollWidget.h"
#include "game/app/GameMode.h"
#include "game/app/LayoutConstants.h"
#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/dialogs/NewTurvButton.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelWrappedText.h"
#include "game/menus/GameSelector.h"
#include "game/menus/StoreItem.h"
#include "game/menus/StoreItemPack.h"
#include "game/res/Resources.h"
#include "game/res/ZelResourceManager.h"

namespace {

// Runs the quick-play page as a small state machine around one strip of levels. Choosing an area
// swaps its button's images and starts a lift; UpdateQuickPlayStrip then moves the strip one step
// per call, and when the lift ends it refills the strip and starts the drop. The refill follows
// mQuickPlayArea as it stands at the end of the lift, not at the time of the choice. The two draw
// methods read the same mStripRetracted and mStripCounter, so the trophy count and coin bank slide
// in step with the strip.
const int kDayLevels[] = {1, 3, 6, 8};
// These are level numbers as they stand, while kDayLevels holds offsets that are added to an
// area's base.
const int kBonusLevels[] = {5, 10, 15, 20, 25, 30, 35, 40, 45, 50};
constexpr int kMiniGamesArea = 17;

} // namespace

void GameSelector::SetupQuickPlayArea(int page, int area)
{
    if (page >= 4 && page <= 6)
        ZelLoadResources("Challenge", false);
    SetScene(Kova::MENUSCENE_QUICKPLAY, true);
    mQuickPlayWidget->Clear();
    mQuickPlayWidget->SizeToFit(0);
    RetractQuickPlayWidget();
    // This puts the table's normal and down images back, so it must run before ToggleGameButton
    // swaps them; in the other order the chosen area would lose its highlight.
    ToggleQuickPlayButtons(page, area);
    mQuickPlayArea = area;
    ToggleGameButton(area);
}

void GameSelector::ToggleQuickPlayButtons(int page, int area)
{
    auto set = [&](int id, bool shown) {
        NewTurvButton* button = mButtons[id];
        if (!button)
            return;
        button->SetDisabled(!shown);
        button->SetVisible(shown);
        if (shown)
            button->mIsDown = false;
        const Kova::ButtonStyle& row = mStyle->mButtonStyles[id];
        button->mButtonImage = row.mImage;
        button->mDownImage = row.mDownImage;
    };
    if (page >= 4 && page <= 6) {
        for (int id = 11; id <= kLastAreaPlaceholder; ++id)
            set(id, id == area);
    } else if (page == 7) {
        for (int id = 11; id <= kLastAreaPlaceholder; ++id)
            set(id, !IsAreaPlaceholder(id));
    }
    // Has to come last, because set() enables whatever it shows, even a placeholder that is the
    // chosen area.
    DisableAreaPlaceholders();
}

void GameSelector::DisableAreaPlaceholders()
{
    for (int id = kFirstAreaPlaceholder; id <= kLastAreaPlaceholder; ++id)
        if (mButtons[id])
            mButtons[id]->SetDisabled(true);
}

// Swaps the normal and down images, so a second call on the same button undoes the first;
// SelectQuickPlayArea relies on this to clear the old highlight.
void GameSelector::ToggleGameButton(int id)
{
    if (id >= 0 && id < kNumButtons && mButtons[id]) {
        NewTurvButton* button = mButtons[id];
        Kova::Image* normal = button->mButtonImage;
        button->mButtonImage = button->mDownImage;
        button->mOverImage = normal;
        button->mDownImage = normal;
    }
    DisableAreaPlaceholders();
}

void GameSelector::SelectQuickPlayArea(int area)
{
    // For the current area the two toggles would cancel out and the strip would lift and refill
    // for nothing.
    if (area == mQuickPlayArea)
        return;
    ToggleGameButton(mQuickPlayArea);
    ToggleGameButton(area);
    mQuickPlayArea = area;
    RetractQuickPlayWidget();
}

void GameSelector::RetractQuickPlayWidget()
{
    mQuickPlayScrollView->ScrollToMin(false);
    mStripRetracted = true;
    mStripCounter = kStripSteps;
}

void GameSelector::SlideOutQuickPlayWidget()
{
    mQuickPlayScrollView->ScrollToMin(false);
    mStripRetracted = false;
    mStripCounter = kStripSteps;
}

void GameSelector::UpdateQuickPlayStrip()
{
    if (mStripCounter <= 0)
        return;
    const int height = mQuickPlayScrollView->mHeight;
    // The counter runs down from kStripSteps, taking y from 10 to -height for a lift and back
    // again for a drop.
    const int y = mStripRetracted
                      ? ZelAnimateCurve(kStripSteps, 0, mStripCounter, 10, -height, CURVE_DOUBLE_S)
                      : ZelAnimateCurve(kStripSteps, 0, mStripCounter, -height, 10, CURVE_DOUBLE_S);
    mQuickPlayScrollView->Move(mQuickPlayScrollView->mX, y);
    if (--mStripCounter > 0)
        return;
    // During a transition the counter is put back to 1, so the end of the move is tried again on
    // the next call.
    if (InTransition()) {
        mStripCounter = 1;
        return;
    }
    // If the page is sliding elsewhere, the counter stays at 0 and the strip stays up until
    // another lift or drop is started.
    if (mStripRetracted && (mSlideCounter == 0 || mSlideTargetX == -Kova::QUICKPLAY_ORIGIN_X)) {
        PopulateQuickPlayWidget();
        SlideOutQuickPlayWidget();
        // The refill has just placed the view at y 10 with a new height; without this move the
        // strip would show in its lowered place before the drop begins.
        mQuickPlayScrollView->Move(mQuickPlayScrollView->mX, -mQuickPlayScrollView->mHeight);
    }
}

void GameSelector::PopulateQuickPlayWidget()
{
    Kova::QuickPlayWidget* strip = mQuickPlayWidget;
    strip->Clear();
    int margin = 0;
    if (mQuickPlayArea >= 11 && mQuickPlayArea <= 15) {
        // Each area spans ten levels: area 13 gives base 20 and so levels 21, 23, 26 and 28.
        const int base = (mQuickPlayArea - 11) * 10;
        for (int level : kDayLevels)
            strip->AddLevel(base + level);
    } else if (mQuickPlayArea == 16) {
        for (int level : kBonusLevels)
            strip->AddLevel(level);
    } else if (mQuickPlayArea == kMiniGamesArea) {
        for (int item = STORE_ITEM_PACK_MINI_GAME; item <= STORE_ITEM_MINI_GAME_PACK_2; ++item) {
            const StoreItemPack* pack = GetStoreItemPack(StoreItem(item));
            if (!pack)
                continue;
            // A bought pack gives one entry for each of its modes; one not bought gives a single
            // entry that carries the pack and no mode.
            if (Kova::IsPackBought(mApp, pack)) {
                for (GameMode mode : pack->mModes)
                    if (mode != PACK_NO_MODE)
                        strip->AddLevel(mode, nullptr, -1, true, false);
            } else {
                strip->AddLevel(GAMEMODE_NONE, pack, -1, true, false);
            }
        }
        margin = IAS(20);
    }
    strip->SizeToFit(margin);
    mQuickPlayScrollView->ScrollToMin(false);
    strip->mSlidToPrevious = false;
    mQuickPlayScrollView->Resize(Kova::QUICKPLAY_ORIGIN_X, 10, mApp->mWidth, strip->mHeight + 5);
}

void GameSelector::MoveToQuickplay(bool flash)
{
    if (flash)
        mFlashCounter = kFlashSteps;
    mQuickPlayWidget->Clear();
    mQuickPlayWidget->SizeToFit(0);
    Move(-Kova::QUICKPLAY_ORIGIN_X, 0);
    RetractQuickPlayWidget();
    if (mApp->IsQuickPlayMode())
        SetupQuickPlayArea(7, 11);
    else
        SetupQuickPlayArea(4, kMiniGamesArea);
}

void GameSelector::DrawQuickplayAreaTrophies(Kova::Graphics* g)
{
    Kova::Image* trophy = Kova::IMAGE_TROPHY;
    Kova::Font* font = Kova::FONT_VAVOZAVEVEVADED15;
    if (!mQuickPlayWidget->mChallengeEntries || !trophy || !font)
        return;
    const int x = mStyle->mScreenWidth + Kova::QUICKPLAY_ORIGIN_X - trophy->GetWidth() - 5;
    const int y = mStyle->mScreenHeight - trophy->GetHeight() - 2;
    const KovaString text =
        Kova::StrFormat(L"%d/%d", mApp->GetNumTrophies(CHALLENGE_PAGE_CHALLENGE),
                        mApp->GetMaxTrophies(CHALLENGE_PAGE_CHALLENGE));
    // The shift takes both trophy and text just past the right edge. With a trophy 40 wide and
    // text 50 wide it is 95: the trophy's left side goes from 45 before the edge to 50 beyond it,
    // and the text starts at the edge.
    const int s = trophy->GetWidth() + 5 + font->StringWidth(text);
    const int shift = mStripRetracted
                          ? ZelAnimateCurve(kStripSteps, 0, mStripCounter, 0, s, CURVE_DOUBLE_S)
                          : ZelAnimateCurve(kStripSteps, 0, mStripCounter, s, 0, CURVE_DOUBLE_S);
    g->DrawImage(trophy, x + shift, y);
    ZelDrawString(g, text, x + shift, mStyle->mScreenHeight - 5, font, Kova::Color(224, 187, 98),
                  DS_ALIGN_RIGHT);
}

void GameSelector::DrawCoinBankGameSelector(Kova::Graphics* g)
{
    Kova::Image* bank = Kova::IMAGE_COINBANK;
    PlayerInfo* profile = mApp->mPlayerInfo;
    if (!profile || mSlideCounter != 0 || !mQuickPlayWidget->mChallengeEntries || !bank)
        return;
    const int h = bank->GetHeight();
    const int x = Kova::QUICKPLAY_ORIGIN_X + 6;
    const int y =
        mStyle->mScreenHeight - h +
        (mStripRetracted ? ZelAnimateCurve(kStripSteps, 0, mStripCounter, 0, h, CURVE_DOUBLE_S)
                         : ZelAnimateCurve(kStripSteps, 0, mStripCounter, h, 0, CURVE_DOUBLE_S));
    g->DrawImage(bank, x, y);
    Kova::Font* font = Kova::FONT_DIDEDORIZAZEV14;
    if (!font)
        return;
    const KovaString coins = TurvApp::GetMoneyString(profile->mCoins, false);
    // Subtracting the text width makes the amount end at the same x however many digits it has.
    ZelDrawString(g, coins, x + IAS(116) - font->StringWidth(coins), y + IAS(24), font,
                  Kova::Color(180, 255, 90), DS_ALIGN_LEFT);
}
