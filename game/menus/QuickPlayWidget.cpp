// The quick-play strip: its entries, the unlock of a bought pack with its lock and fan-out, the
// scroll to the mode just played, the touch that starts a level and the drawing of the frames.
#include "game/menus/QuickPlayWidget.h"
#include "game/app/GameMode.h"

#include <algorithm>
#include <cstdlib>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/text/Font.h"
#include "framework/widgets/ScrollWidget.h"
#include "game/app/LayoutConstants.h"
#include "game/app/PlayerInfo.h"
#include "game/app/ReanimatorCache.h"
#include "game/app/TurvApp.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelMath.h"
#include "game/effects/ZelRandom.h"
#include "game/effects/ZelStringFile.h"
#include "game/effects/ZelWrappedText.h"
#include "game/menus/GameSelector.h"
#include "game/menus/PurchaseDialog.h"
#include "game/menus/StoreItemPack.h"
#include "game/menus/StoreScreen.h"
#include "game/res/Resources.h"

namespace Kova {

// clang-format off
const ZombieThumb ZombieThumbTab[kZombieThumbGroups][kZombieThumbRows] = {
    {{-1, 0, 0}},
    {{0, 60, 40}, {-1, 0, 0}},
    {{-1, 0, 0}},
    {{2, 60, 35}, {-1, 0, 0}},
    {{-1, 0, 0}},
    {{0, 250, 40}, {0, 190, 40}, {0, 220, 40}, {-1, 0, 0}},
    {{3, 44, 40}, {-1, 0, 0}},
    {{-1, 0, 0}},
    {{4, 60, 40}, {-1, 0, 0}},
    {{-1, 0, 0}},
    {{-1, 0, 0}},
    {{5, 60, 40}, {-1, 0, 0}},
    {{-1, 0, 0}},
    {{6, 60, 40}, {-1, 0, 0}},
    {{-1, 0, 0}},
    {{-1, 0, 0}},
    {{7, 50, 35}, {-1, 0, 0}},
    {{-1, 0, 0}},
    {{8, 60, 35}, {9, 26, 40}, {9, -95, 40}, {-1, 0, 0}},
    {{-1, 0, 0}},
    {{-1, 0, 0}},
    {{10, 75, 40}, {-1, 0, 0}},
    {{-1, 0, 0}},
    {{11, 75, 40}, {-1, 0, 0}},
    {{-1, 0, 0}},
    {{-1, 0, 0}},
    {{13, 75, 40}, {-1, 0, 0}},
    {{-1, 0, 0}},
    {{14, 75, 45}, {-1, 0, 0}},
    {{-1, 0, 0}},
    {{-1, 0, 0}},
    {{15, 75, 40}, {-1, 0, 0}},
    {{-1, 0, 0}},
    {{16, 80, 35}, {-1, 0, 0}},
    {{-1, 0, 0}},
    {{-1, 0, 0}},
    {{17, 80, 40}, {-1, 0, 0}},
    {{-1, 0, 0}},
    {{18, 85, 40}, {-1, 0, 0}},
    {{-1, 0, 0}},
    {{-1, 0, 0}},
    {{20, 75, 45}, {-1, 0, 0}},
    {{-1, 0, 0}},
    {{21, 70, 40}, {-1, 0, 0}},
    {{-1, 0, 0}},
    {{20, 30, 54}, {20, 75, 45}, {-1, 0, 0}},
    {{22, 70, 35}, {-1, 0, 0}},
    {{-1, 0, 0}},
    {{23, 70, 20}, {-1, 0, 0}},
    {{-1, 0, 0}},
    {{-1, 0, 0}},
};
// clang-format on

namespace {

// Draw hangs the cord picture above thumbnails of this type, so the value must match the mType
// used in ZombieThumbTab.
constexpr int kBungeeZombie = 20;

// Picks the adventure levels whose thumbnail gets a belt strip down its left side. Level 50 is not
// among them, so it shows the plain picture from AdventureThumbnail.
bool IsConveyorLevel(int level)
{
    return level == 10 || level == 20 || level == 30 || level == 40 || level == 45;
}

// Gives null for a missing app as well as a missing menu, so a caller that has tested the result
// may use mApp without another check.
GameSelector* Menu(TurvApp* app) { return app ? app->mGameSelector : nullptr; }

// The index is checked before the table is asked, so a mode outside the challenge range gives
// null. Callers then treat the entry as having no name, no icon and no pack.
const ChallengeDefinition* DefinitionOf(GameMode mode)
{
    const int index = TurvApp::GetChallengeIndex(mode);
    if (index < 0 || index >= NUM_CHALLENGE_MODES)
        return nullptr;
    return GetChallengeDefinition(index);
}

// The order of the tests matters: a level with its own picture is tested before the range that
// contains it. Level 5 gives the bowling picture, 10 falls through to "below 11" for the first
// background, 11 gets the second, and 35 gives the vases before "below 41" can take it. Above 50
// the result is null and no thumbnail is drawn.
Image* AdventureThumbnail(int level)
{
    if (level == 5)
        return IMAGE_QUICKPLAY_BOWLING;
    if (level < 11)
        return IMAGE_QUICKPLAY_BACKGROUND1_THUMB;
    if (level == 15)
        return IMAGE_QUICKPLAY_WACK;
    if (level < 21)
        return IMAGE_QUICKPLAY_BACKGROUND2_THUMB;
    if (level == 25)
        return IMAGE_QUICKPLAY_LITTLE_TROUBLE;
    if (level < 31)
        return IMAGE_QUICKPLAY_BACKGROUND3_THUMB;
    if (level == 35)
        return IMAGE_QUICKPLAY_VASES;
    if (level < 41)
        return IMAGE_QUICKPLAY_BACKGROUND4_THUMB;
    if (level < 50)
        return IMAGE_QUICKPLAY_BACKGROUND5_THUMB;
    return level == 50 ? IMAGE_QUICKPLAY_ZOMBIEBOSS : nullptr;
}

Image* ImageById(int id) { return id >= 0 && id < RESOURCE_ID_MAX ? GetImageById(id) : nullptr; }

// Leaves the graphics colour changed. Callers save the colour first and put it back, because the
// frame drawn afterwards still needs the entry's fade alpha.
void DarkenFrame(Graphics* g, int x, int y, int alpha)
{
    g->SetColor(Color(20, 20, 20, alpha));
    g->FillRect(x, y, IAS(120), IAS(90));
}

} // namespace

// Zero counters mean an entry at rest: Draw then puts it on its own slot with full alpha.
// AddGameModesFromItem sets them when a pack splits.
QuickPlayWidgetLevel::QuickPlayWidgetLevel(int index, GameMode mode, const StoreItemPack* pack,
                                           bool isNew)
    : mIndex(index)
    , mMode(mode)
    , mPack(pack)
    , mNew(isNew)
    , mSlideOffset(0)
    , mSlideCounter(0)
    , mFadeCounter(0)
{
}

bool QuickPlayWidgetSort(const QuickPlayWidgetLevel& a, const QuickPlayWidgetLevel& b)
{
    return a.mIndex < b.mIndex;
}

// A missing profile, or an item outside the purchase table, counts as not bought, so the pack
// shows as locked.
bool IsPackBought(TurvApp* app, const StoreItemPack* pack)
{
    PlayerInfo* profile = app ? app->mPlayerInfo : nullptr;
    if (!pack || !profile || pack->mItem < 0 || pack->mItem >= PlayerInfo::kNumPurchases)
        return false;
    return profile->mPurchases[pack->mItem] != 0;
}

// Names of up to 17 characters stay whole. A longer one breaks at the first blank from just before
// the middle, or failing that at the first blank anywhere. With 19 characters the search starts at
// 19 / 2 - 1 = 8, so a blank at 8 gives a first line of 8 and a second of 10; the blank itself is
// dropped.
void SplitQuickPlayName(const KovaString& name, KovaString& first, KovaString& second)
{
    first = name;
    second.clear();
    if (name.size() <= 17)
        return;
    const size_t from = name.size() / 2 >= 1 ? name.size() / 2 - 1 : 0;
    size_t at = name.find(L' ', from);
    if (at == KovaString::npos)
        at = name.find(L' ');
    if (at == KovaString::npos)
        return;
    first = name.substr(0, at);
    second = name.substr(at + 1);
}

QuickPlayWidget::QuickPlayWidget(TurvApp* app, QuickPlayWidgetListener* listener)
    : mApp(app)
    , mListener(listener)
{
    // The width stays 0 until SizeToFit is called after the entries have been added.
    Resize(0, 0, 0,
           IMAGE_SELECTORSCREEN_QUICKPLAY_FRAME ? IMAGE_SELECTORSCREEN_QUICKPLAY_FRAME->GetHeight()
                                                : 0);
}

QuickPlayWidget::~QuickPlayWidget() { mLevels.clear(); }

// The fallback is 1 and not 0 because MouseUp divides by this width.
int QuickPlayWidget::FrameWidth()
{
    Image* frame = IMAGE_SELECTORSCREEN_QUICKPLAY_FRAME;
    return frame && frame->GetWidth() > 0 ? frame->GetWidth() : 1;
}

// Drops the entries and returns the strip to adventure mode. An unlock in progress and
// mSlidToPrevious are left as they are.
void QuickPlayWidget::Clear()
{
    mLevels.clear();
    mChallengeEntries = false;
}

void QuickPlayWidget::AddLevel(GameMode mode, const StoreItemPack* pack, int index, bool challenge,
                               bool isNew)
{
    // Index -1 appends: the count before the insertion is the new entry's slot. An explicit index
    // is just stored, so the caller has to sort afterwards, as AddGameModesFromItem does.
    if (index == -1)
        index = int(mLevels.size());
    mLevels.emplace_back(index, mode, pack, isNew);
    // One challenge entry switches the whole strip to challenge drawing and touch handling until
    // Clear, so the two kinds should not be mixed.
    if (challenge)
        mChallengeEntries = true;
}

// The level number itself is stored as the mode. Draw and AdventureThumbnail read it back as a
// number.
void QuickPlayWidget::AddLevel(int level)
{
    AddLevel(static_cast<GameMode>(level), nullptr, -1, false, false);
}

void QuickPlayWidget::AddChallengeLevel(GameMode mode) { AddLevel(mode, nullptr, -1, true, false); }

// Must follow any change in the number of entries, since the width is one frame per entry and the
// scroll limit in UpdateSlideToPreviousGameMode comes from it. The position is kept.
void QuickPlayWidget::SizeToFit(int extra)
{
    const int frameHeight = IMAGE_SELECTORSCREEN_QUICKPLAY_FRAME
                                ? IMAGE_SELECTORSCREEN_QUICKPLAY_FRAME->GetHeight()
                                : 0;
    Resize(mX, mY, int(mLevels.size()) * FrameWidth(), frameHeight + extra);
}

// Starts the unlock that UpdateLock carries on: 100 updates of shaking, 50 of opening, then the
// split into mini-games.
void QuickPlayWidget::UnlockStoreItem(const StoreItemPack* pack)
{
    mUnlockState = 1;
    mUnlockTimer = 100;
    for (const QuickPlayWidgetLevel& entry : mLevels) {
        if (entry.mPack == pack) {
            // Keeps the entry's mIndex and not its place in the vector, because Draw and
            // AddGameModesFromItem compare against mIndex.
            mUnlockEntry = entry.mIndex;
            break;
        }
    }
}

// The pack must not be null. MouseUp calls this for locked entries, and IsEntryLocked reports a
// lock just where it found a pack.
void QuickPlayWidget::PurchasePackItem(const StoreItemPack* pack)
{
    if (!StoreScreen::CanAffordItem(pack->mItem)) {
        DoCantAffordDialog();
        return;
    }
    OpenPurchaseDialog(
        mApp, new PurchaseItemDialog(mApp, pack, pack->mItem, pack->mDescriptions[0], true));
}

// Replaces the pack at this index with its mini-games and sets up the fan-out. With index 4 and
// three modes, the new entries take 4, 5 and 6 and the old entry 5 becomes 7. A pack with a single
// mode simply swaps places with it, without shift, slide or fade.
void QuickPlayWidget::AddGameModesFromItem(int index)
{
    int added = 0;
    for (size_t i = 0; i < mLevels.size(); ++i) {
        if (mLevels[i].mIndex != index || !mLevels[i].mPack)
            continue;
        // The pack pointer is copied out because AddLevel may reallocate mLevels, which would
        // leave a reference to the entry dangling.
        const StoreItemPack* pack = mLevels[i].mPack;
        for (int k = 0; k < 3; ++k) {
            if (pack->mModes[k] != PACK_NO_MODE) {
                AddLevel(pack->mModes[k], nullptr, index + k, true, true);
                ++added;
            }
        }
        break;
    }
    // The first new entry may share the pack's index, so the test also asks for a pack pointer and
    // a cleared mNew to remove the right one.
    for (auto it = mLevels.begin(); it != mLevels.end(); ++it) {
        if (it->mIndex == index && it->mPack && !it->mNew) {
            mLevels.erase(it);
            break;
        }
    }
    for (QuickPlayWidgetLevel& entry : mLevels) {
        if (entry.mNew && added >= 2)
            entry.mFadeCounter = kFadeSteps;
        // Runs while mNew still tells new entries from old ones. Old entries to the right move up
        // by added - 1, as the pack gave up one slot.
        if (added >= 2 && entry.mIndex > index) {
            entry.mSlideCounter = kSlideSteps;
            if (!entry.mNew)
                entry.mIndex += added - 1;
            const int s = entry.mNew ? 0 : 1;
            // The offset is taken from the shifted index, so the slide ends on the final slot. In
            // the example with index 4, new entry 6 gets minus 2 frames and starts on the pack's
            // slot 4; old entry 5, now 7, gets -(7 - 4 - 1) = minus 2 frames and starts on slot 5,
            // where it was.
            entry.mSlideOffset = -(entry.mIndex - index - s) * FrameWidth();
        }
        // Draw skips entries with this flag, so it has to be cleared before the strip is shown
        // again.
        entry.mNew = false;
    }
    // The new entries were appended at the end, while Draw and MouseUp go by place in the vector,
    // so the order must follow mIndex again.
    std::stable_sort(mLevels.begin(), mLevels.end(), QuickPlayWidgetSort);
    SizeToFit(IAS(20));
    // Comes after SizeToFit because the scroll view takes its height from the strip's new mHeight.
    if (GameSelector* menu = Menu(mApp); menu && menu->mQuickPlayScrollView)
        menu->mQuickPlayScrollView->Resize(QUICKPLAY_ORIGIN_X, 10, mApp->mWidth, mHeight + IAS(5));
}

// Packs matter on the challenge page alone; modes of other pages count as unlocked here.
bool QuickPlayWidget::GameModeLocked(GameMode mode, ChallengePage page)
{
    if (page != CHALLENGE_PAGE_CHALLENGE)
        return false;
    const StoreItemPack* pack = GetStoreItemPack(mode);
    return pack && !IsPackBought(mApp, pack);
}

// A pack entry is judged by its own pack, a mini-game entry by the pack its mode belongs to. The
// price is set to 0 when the entry is not locked, and the pointer may be null if the caller
// doesn't need it.
bool QuickPlayWidget::IsEntryLocked(const QuickPlayWidgetLevel& entry, int* price)
{
    const StoreItemPack* pack = entry.mPack;
    if (!pack && mChallengeEntries) {
        const ChallengeDefinition* def = DefinitionOf(entry.mMode);
        if (def && def->mPage == CHALLENGE_PAGE_CHALLENGE)
            pack = GetStoreItemPack(entry.mMode);
        else
            pack = nullptr;
    }
    const bool locked = pack && !IsPackBought(mApp, pack);
    if (price)
        *price = locked ? pack->mPrice : 0;
    return locked;
}

bool QuickPlayWidget::AnyEntrySliding() const
{
    return std::any_of(mLevels.begin(), mLevels.end(),
                       [](const QuickPlayWidgetLevel& e) { return e.mSlideCounter > 0; });
}

// UpdateLock runs before UpdateMovingItems, so a split takes its first slide step in the same
// update. The scroll comes last and sees whether entries have just begun to slide.
void QuickPlayWidget::Update()
{
    Widget::Update();
    UpdateLock();
    UpdateMovingItems();
    UpdateSlideToPreviousGameMode();
}

void QuickPlayWidget::UpdateLock()
{
    GameSelector* menu = Menu(mApp);
    // The unlock timer stands still while the menu's strip counter runs.
    if (menu && menu->mStripCounter != 0)
        return;
    if (mUnlockTimer > 0)
        --mUnlockTimer;
    if (mUnlockState == 1) {
        // The timer is lowered before this test, so a start of 100 gives 99 updates of shaking and
        // the lock opens on the 100th. The split follows 50 updates later.
        if (mUnlockTimer != 0) {
            mShakeX = RandRangeFloat(-2, 2);
            mShakeY = RandRangeFloat(-2, 2);
        } else {
            if (mApp)
                mApp->PlayFoley(FOLEY_PAPER);
            mUnlockState = 2;
            mUnlockTimer = 50;
            mShakeX = 0;
            mShakeY = 0;
        }
    } else if (mUnlockState == 2 && mUnlockTimer == 0) {
        AddGameModesFromItem(mUnlockEntry);
        mUnlockState = 0;
        mUnlockTimer = 0;
        // Clearing the entry along with the state lets UpdateSlideToPreviousGameMode run again.
        mUnlockEntry = -1;
    }
}

void QuickPlayWidget::UpdateMovingItems()
{
    for (QuickPlayWidgetLevel& entry : mLevels) {
        if (entry.mSlideCounter > 0 && --entry.mSlideCounter == 0)
            entry.mSlideOffset = 0;
        if (entry.mFadeCounter > 0)
            --entry.mFadeCounter;
    }
}

// Scrolls once to the mode just played, when the quick-play page is at rest and no unlock or slide
// is under way. Testing the menu for null also covers a null mApp, which is used further on.
void QuickPlayWidget::UpdateSlideToPreviousGameMode()
{
    GameSelector* menu = Menu(mApp);
    if (mUnlockState != 0 || mUnlockEntry != -1 || !menu || menu->mStripCounter != 0 ||
        menu->mStripRetracted || mSlidToPrevious || menu->InTransition() ||
        menu->mCurrentScene != MENUSCENE_QUICKPLAY || AnyEntrySliding() ||
        !menu->mQuickPlayScrollView || mApp->mGameMode < GAMEMODE_ADVENTURE)
        return;
    for (const QuickPlayWidgetLevel& entry : mLevels) {
        // Entries 0 to 2 cause no scroll, and mSlidToPrevious stays false for them.
        if (entry.mMode == mApp->mGameMode && entry.mIndex >= 3) {
            // Limited so that the view stops at the strip's right end. With frames of 150, a strip
            // of 3000 and a screen of 480, entry 7 scrolls to 1050, while entry 19 stops at 2520
            // and not 2850.
            const int x = std::min(entry.mIndex * FrameWidth(), mWidth - mApp->mWidth);
            menu->mQuickPlayScrollView->ScrollToPoint(TPoint<int>(x, 0), true);
            mSlidToPrevious = true;
        }
    }
}

// A press does nothing; the choice is made on release in MouseUp.
void QuickPlayWidget::MouseDown(int, int, int) {}

void QuickPlayWidget::MouseUp(int x, int, int)
{
    // During an unlock or a slide the frames are not on their final slots, so a touch could pick
    // the wrong entry. The empty check also keeps the clamp below from having an upper limit of
    // -1.
    if (mUnlockState != 0 || AnyEntrySliding() || mLevels.empty())
        return;
    // With frames of 150 a touch at x 310 picks slot 2. The clamp keeps a touch past either end on
    // the first or last entry.
    QuickPlayWidgetLevel& entry = mLevels[ClampInt(x / FrameWidth(), 0, int(mLevels.size()) - 1)];
    const bool locked = IsEntryLocked(entry, nullptr);
    if (locked && mChallengeEntries) {
        PurchasePackItem(entry.mPack ? entry.mPack : GetStoreItemPack(entry.mMode));
        return;
    }
    if (mListener)
        mListener->QuickPlayStageSelected(entry.mMode, mChallengeEntries);
}

void QuickPlayWidget::Draw(Graphics* g)
{
    GameSelector* menu = Menu(mApp);
    // Nothing is drawn on the main page, or on the more-ways page once it has settled; during its
    // transition the strip stays visible.
    if (menu && (menu->mCurrentScene == MENUSCENE_MAIN ||
                 (menu->mCurrentScene == MENUSCENE_MORE_WAYS && !menu->InTransition())))
        return;
    const int frameWidth = FrameWidth();
    int x = 0;
    for (QuickPlayWidgetLevel& entry : mLevels) {
        if (entry.mNew)
            continue;
        // The counter runs down from kSlideSteps to 0, so the curve goes from the full offset to
        // none. The offset is added to x here and taken off again at the end of the loop, so it
        // moves this frame without shifting the ones after it.
        const int slide = ZelAnimateCurve(kSlideSteps, 0, entry.mSlideCounter, entry.mSlideOffset,
                                          0, CURVE_DOUBLE_S);
        x += slide;
        // A new mini-game fades in from alpha 100 to 255 over 90 updates, twice as long as its
        // slide.
        const int alpha =
            ZelAnimateCurve(kFadeSteps, 0, entry.mFadeCounter, 100, 255, CURVE_DOUBLE_S);
        const Color colour(255, 255, 255, alpha);
        g->SetColor(colour);
        g->SetColorizeImages(true);
        DrawBackgroundThumbnailForLevel(g, x + IAS(14), IAS(12), &entry);
        if (!mChallengeEntries) {
            g->SetColorizeImages(false);
            const int level = entry.mMode;
            if (IsConveyorLevel(level)) {
                // The black fill lies under the belt picture and still shows if that picture is
                // missing.
                g->SetColor(Color(0, 0, 0));
                g->FillRect(x + IAS(16), IAS(13), IAS(23), IAS(100));
                if (IMAGE_CONVEYORBELT_BACKDROP)
                    g->DrawImage(IMAGE_CONVEYORBELT_BACKDROP, x + IAS(16), IAS(13), IAS(23),
                                 IAS(100));
            }
            if (level == 40 && IMAGE_RAIN) {
                g->DrawImage(IMAGE_RAIN, x + IAS(13), IAS(9));
                g->DrawImage(IMAGE_RAIN, x + IAS(33), IAS(15));
                g->DrawImage(IMAGE_RAIN, x + IAS(30), IAS(30), IAS(90), IAS(90));
            }
            if (level >= 0 && level < kZombieThumbGroups) {
                // A row of type -1 ends the group, so unused rows behind it are not read.
                for (const ZombieThumb& thumb : ZombieThumbTab[level]) {
                    if (thumb.mType == -1)
                        break;
                    // The sign of mX is just the mirror flag and the distance is its absolute
                    // value: {9, -95, 40} in group 18 draws type 9 at 95, mirrored.
                    const int tx = std::abs(thumb.mX);
                    // The cord goes first so that the zombie covers its lower end. For {20, 75,
                    // 45} it is placed at 98, 3 in unscaled units.
                    if (thumb.mType == kBungeeZombie && IMAGE_BUNGEECORD)
                        g->DrawImage(IMAGE_BUNGEECORD, x + IAS(tx + 23), IAS(thumb.mY - 42));
                    DrawZombieThumbnail(g, static_cast<ZombieType>(thumb.mType), x + IAS(tx),
                                        IAS(thumb.mY), thumb.mX < 0);
                }
            }
            // The belt and zombies were drawn with colourizing off and may have changed the
            // colour, so the fade colour is set again for the frame.
            g->SetColor(colour);
            g->SetColorizeImages(true);
        }
        if (IMAGE_SELECTORSCREEN_QUICKPLAY_FRAME)
            g->DrawImage(IMAGE_SELECTORSCREEN_QUICKPLAY_FRAME, x, 0);
        if (mChallengeEntries) {
            if (!entry.mPack && mApp && mApp->HasBeatenChallenge(entry.mMode) &&
                IMAGE_MINIGAME_TROPHY)
                g->DrawImage(IMAGE_MINIGAME_TROPHY, x + IAS(5), IAS(4));
            int price = 0;
            const bool locked = IsEntryLocked(entry, &price);
            KovaString name;
            if (entry.mPack)
                name = ZelStringTranslate(entry.mPack->mTitle);
            else if (const ChallengeDefinition* def = DefinitionOf(entry.mMode))
                name = ZelStringTranslate(def->mChallengeName);
            // The running unlock is tested first because the pack may already count as bought, in
            // which case the locked test would draw no lock.
            if (mUnlockState != 0 && entry.mIndex == mUnlockEntry)
                DrawLockState(g, x, IAS(0), mUnlockState);
            else if (locked)
                DrawLockState(g, x, IAS(0), -1);
            DrawName(g, name, x, IAS(22), locked ? price : 0);
        }
        x += frameWidth - slide;
    }
    g->SetColorizeImages(false);
}

// Draws the picture below the frame: a pack's image, a mini-game's icon or an adventure
// background, darkened where it is locked.
void QuickPlayWidget::DrawBackgroundThumbnailForLevel(Graphics* g, int x, int y,
                                                      QuickPlayWidgetLevel* entry)
{
    if (entry->mPack) {
        if (Image* image = ImageById(entry->mPack->mImageId))
            g->DrawImage(image, x, y);
        const bool unlocking = mUnlockState != 0 && entry->mIndex == mUnlockEntry;
        if (!IsPackBought(mApp, entry->mPack) || unlocking) {
            // A pack being unlocked stays dark while the lock shakes, though it may already be
            // bought. In state 2 the curve covers timer values 25 to 0, so the darkness reaches 0
            // just as the pack splits.
            const int alpha = unlocking && mUnlockState == 2
                                  ? ZelAnimateCurve(25, 0, mUnlockTimer, 200, 0, CURVE_LINEAR)
                                  : 200;
            const Color keep = g->GetColor();
            DarkenFrame(g, x, y, alpha);
            g->SetColor(keep);
        }
        return;
    }
    if (mChallengeEntries) {
        const ChallengeDefinition* def = DefinitionOf(entry->mMode);
        if (!def)
            return;
        if (Image* icon = ImageById(def->mChallengeIconId)) {
            // This picture is drawn as a single cel of its sheet, the other icons whole.
            if (icon == IMAGE_SCARY_POT)
                g->DrawImageCel(icon, x, y, 0, 1);
            else
                g->DrawImage(icon, x, y);
        }
        if (GameModeLocked(def->mChallengeMode, def->mPage)) {
            const Color keep = g->GetColor();
            DarkenFrame(g, x, y, 200);
            g->SetColor(keep);
        }
        return;
    }
    if (Image* thumb = AdventureThumbnail(entry->mMode))
        g->DrawImage(thumb, x, y);
}

// The scale is set outright and not multiplied, so any scale already on the graphics is replaced
// during the call and restored afterwards. A negative x scale mirrors the zombie.
void QuickPlayWidget::DrawZombieThumbnail(Graphics* g, ZombieType type, int x, int y, bool mirror)
{
    if (!mApp || !mApp->mReanimatorCache)
        return;
    const float scaleX = g->mScaleX;
    const float scaleY = g->mScaleY;
    g->mScaleX = mirror ? -0.7f : 0.7f;
    g->mScaleY = 0.7f;
    mApp->mReanimatorCache->DrawCachedZombie(g, float(x), float(y), type);
    g->mScaleX = scaleX;
    g->mScaleY = scaleY;
}

// State 1 draws the closed lock with the shake, state 2 the open lock fading out, and any other
// value, such as Draw's -1, the closed lock at rest. Colourizing is off on return.
void QuickPlayWidget::DrawLockState(Graphics* g, int x, int y, int state)
{
    const float lx = x + InvertAndScale(34.0f);
    const float ly = y + IAS(22) + InvertAndScale(-4.0f);
    if (state == 2) {
        if (IMAGE_LOCK_OPEN) {
            g->SetColorizeImages(true);
            g->SetColor(
                Color(255, 255, 255, ZelAnimateCurve(25, 0, mUnlockTimer, 255, 0, CURVE_LINEAR)));
            g->DrawImage(IMAGE_LOCK_OPEN, int(lx + mShakeX), int(ly + mShakeY));
        }
    } else if (IMAGE_LOCK_BIG) {
        if (state == 1)
            g->DrawImageF(IMAGE_LOCK_BIG, lx + mShakeX, ly + mShakeY);
        else
            g->DrawImageF(IMAGE_LOCK_BIG, lx, ly);
    }
    g->SetColorizeImages(false);
}

void QuickPlayWidget::DrawName(Graphics* g, const KovaString& name, int x, int y, int price)
{
    Font* font = FONT_VAVOZAVEVEVADED12;
    if (!font)
        return;
    const Color colour(224, 187, 98);
    KovaString first, second;
    SplitQuickPlayName(name, first, second);
    // Equal lengths mean the name was not split. A short name sits at 110; a long one without a
    // blank uses the first-line height of 105.
    if (first.size() == name.size()) {
        const int lineY = name.size() <= 17 ? y + IAS(110) : y + IAS(105);
        ZelDrawString(g, name, x + IAS(78), lineY, font, colour, DS_ALIGN_CENTER);
    } else {
        ZelDrawString(g, first, x + IAS(78), y + IAS(105), font, colour, DS_ALIGN_CENTER);
        // A name whose break falls on a trailing blank leaves the second line empty.
        if (!second.empty())
            ZelDrawString(g, second, x + IAS(78), y + IAS(117), font, colour, DS_ALIGN_CENTER);
    }
    if (price > 0)
        ZelDrawString(g, TurvApp::GetMoneyString(price, true), x + IAS(137), y + IAS(90), font,
                      colour, DS_ALIGN_RIGHT);
}

} // namespace Kova
