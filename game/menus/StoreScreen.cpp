// The coin shop screen: its car and hatchback, the page arrows and back button, Rezuv Zedu's
// intro talks, pack tutorial and idle chatter, and the taps that open the purchase dialog.
#include "game/menus/StoreScreen.h"
#include "game/menus/StoreItem.h"

#include "framework/graphics/Graphics.h"
#include "framework/resources/ResourceManager.h"
#include "framework/util/MTRand.h"
#include "framework/widgets/ButtonWidget.h"
#include "framework/widgets/WidgetManager.h"
#include "game/app/DialogIds.h"
#include "game/app/GameMode.h"
#include "game/app/LayoutConstants.h"
#include "game/app/Music.h"
#include "game/app/StoreListener.h"
#include "game/app/TurvApp.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelRandom.h"
#include "game/effects/ZelWrappedText.h"
#include "game/menus/PurchaseDialog.h"
#include "game/objects/Plant.h"
#include "game/res/Resources.h"
#include "game/res/ZelResourceManager.h"
#include "game/screens/SeedChooserScreen.h"

namespace {

// Runs the coin shop from loading to leaving. The constructor loads the images and builds the
// buttons, the first Draw lets Update call in the shopkeeper, and Update then drives the hatch,
// the talk and the idle chatter, in that priority. SetBubbleText starts a line; a tap or a run-out
// countdown moves a longer talk on through AdvanceRezuvZeduDialog, which also gives the rewards
// and opens the hatch at certain messages. The hatch timer, the bubble flags and the tutorial
// state together decide when the buttons and item taps work. The store listener is told when the
// player leaves.
const char* DayOrNightGroup(TurvApp* app)
{
    return app->IsNight() ? "DelayLoad_StoreNight" : "DelayLoad_StoreDay";
}

// The size comes from the normal picture, or is IAS(40) square without one. The caller keeps
// ownership; the screen's destructor deletes the buttons.
Kova::ButtonWidget* MakeImageButton(int id, Kova::ButtonListener* listener, Kova::Image* normal,
                                    Kova::Image* over, Kova::Image* down, Kova::Image* disabled,
                                    int x, int y)
{
    Kova::ButtonWidget* button = new Kova::ButtonWidget(id, listener);
    button->mButtonImage = normal;
    button->mOverImage = over;
    button->mDownImage = down;
    button->mDisabledImage = disabled;
    button->Resize(x, y, normal ? normal->GetWidth() : IAS(40),
                   normal ? normal->GetHeight() : IAS(40));
    return button;
}

// Changes pictures and not the size, so the constructor resizes the button after calling it.
void SetBackImages(Kova::ButtonWidget* button, bool mainMenu)
{
    button->mButtonImage =
        mainMenu ? Kova::IMAGE_STORE_MAINMENUBUTTON : Kova::IMAGE_STORE_CONTINUEBUTTON;
    button->mOverImage = button->mButtonImage;
    button->mDownImage =
        mainMenu ? Kova::IMAGE_STORE_MAINMENUBUTTONDOWN : Kova::IMAGE_STORE_CONTINUEBUTTONDOWN;
}

void SetEnabled(Kova::ButtonWidget* button, bool enable)
{
    button->mMouseVisible = enable;
    button->SetDisabled(!enable);
}

// Update holds a timed bubble open while one of these voices is still playing.
constexpr FoleyType kZeduVoices[] = {FOLEY_VEVUDIROZ_SHORT, FOLEY_VEVUDIROZ_LONG,
                                     FOLEY_VEVUDIROZ_EXTRA_LONG};

} // namespace

StoreScreenOverlay::StoreScreenOverlay(StoreScreen* store)
    : mStore(store)
{
    // The overlay covers the whole screen, so it must not take the taps meant for the buttons and
    // items below it.
    mMouseVisible = false;
    mHasTransparencies = true;
    Resize(0, 0, IAS(480), IAS(320));
}

void StoreScreenOverlay::Draw(Kova::Graphics* g) { mStore->DrawOverlay(g); }

StoreScreen::StoreScreen(TurvApp* app, StoreListener* listener, bool mainMenuButton)
    : Kova::Dialog(nullptr, nullptr, 4, true, L"[STORE]", L"", L"", BUTTONS_NONE)
    , mApp(app)
    , mStoreListener(listener)
{
    ZelLoadResources("DelayLoad_Store", false);
    ZelLoadResources(DayOrNightGroup(app), false);
    // The seed packets may already be loaded; the atlas is unpacked only when this screen has just
    // loaded it.
    if (!app->IsGroupLoaded("SeedPackets")) {
        ZelLoadResources("SeedPackets", false);
        Kova::UnpackSeedAtlasAtlasImages(app->mResourceManager);
    }
    app->LoadInGameImages(GAMEMODE_CHALLENGE_ZEN_GARDEN, true);
    if (gReanimatorDefArray && 107 < gReanimatorDefCount)
        ReanimationFreeDefinition(&gReanimatorDefArray[107]);

    Resize(0, 0, Kova::BOARD_WIDTH, Kova::BOARD_HEIGHT);
    mPage = GetDefaultStorePage();
    mPottedPlantSpecs.InitializePottedPlant(38);
    mPottedPlantSpecs.mDrawVariation = RandRangeInt(2, 12);
    mCoins.DataArrayInitialize(1024, "coins");

    mBackButton = MakeImageButton(STORE_BUTTON_BACK, this, nullptr, nullptr, nullptr, nullptr,
                                  IAS(230), IAS(257));
    SetBackImages(mBackButton, mainMenuButton);
    // The button was made without pictures and got the fallback size, so its real size is set
    // here, once SetBackImages has given it one.
    if (mBackButton->mButtonImage)
        mBackButton->Resize(mBackButton->mX, mBackButton->mY, mBackButton->mButtonImage->GetWidth(),
                            mBackButton->mButtonImage->GetHeight());
    // Update lifts this once mUpdateCount reaches 120.
    mBackButton->SetDisabled(true);
    mPrevButton =
        MakeImageButton(STORE_BUTTON_PREV, this, Kova::IMAGE_STORE_PREVBUTTON,
                        Kova::IMAGE_STORE_PREVBUTTONHIGHLIGHT,
                        Kova::IMAGE_STORE_PREVBUTTONHIGHLIGHT, Kova::IMAGE_STORE_PREVBUTTONDISABLED,
                        Kova::StoreScreen_PrevButton_X, Kova::StoreScreen_PrevButton_Y);
    mNextButton =
        MakeImageButton(STORE_BUTTON_NEXT, this, Kova::IMAGE_STORE_NEXTBUTTON,
                        Kova::IMAGE_STORE_NEXTBUTTONHIGHLIGHT,
                        Kova::IMAGE_STORE_NEXTBUTTONHIGHLIGHT, Kova::IMAGE_STORE_NEXTBUTTONDISABLED,
                        Kova::StoreScreen_NextButton_X, Kova::StoreScreen_NextButton_Y);
    mOverlay = new StoreScreenOverlay(this);
    // With fewer than two pages to show the arrows lead nowhere, so they start out disabled.
    int shown = 0;
    for (int page = 0; page < kNumPages; ++page)
        shown += IsPageShown(page);
    if (shown < 2) {
        mPrevButton->SetDisabled(true);
        mNextButton->SetDisabled(true);
    }
}

StoreScreen::~StoreScreen()
{
    if (mApp->mResourceManager) {
        mApp->mResourceManager->DeleteResources("DelayLoad_Store");
        mApp->mResourceManager->DeleteResources(DayOrNightGroup(mApp));
    }
    mApp->CleanSharedImages();
    mCoins.DataArrayDispose();
    // RemovedFromManager only detaches these widgets; the screen still owns them and frees them
    // here.
    delete mBackButton;
    delete mPrevButton;
    delete mNextButton;
    delete mOverlay;
}

void StoreScreen::AddedToManager(Kova::WidgetManager* manager)
{
    Kova::Dialog::AddedToManager(manager);
    AddWidget(mBackButton);
    AddWidget(mPrevButton);
    AddWidget(mNextButton);
    // Added after the buttons so that the coins it draws come out on top of them.
    AddWidget(mOverlay);
}

void StoreScreen::RemovedFromManager(Kova::WidgetManager* manager)
{
    Kova::Dialog::RemovedFromManager(manager);
    RemoveWidget(mBackButton);
    RemoveWidget(mPrevButton);
    RemoveWidget(mNextButton);
    RemoveWidget(mOverlay);
    // The shopkeeper is kept by the app, not by this screen, so he has to be taken away when the
    // shop goes.
    mApp->RezuvZeduDie();
}

void StoreScreen::EnableButtons(bool enable, bool)
{
    // In the pack lesson a request to enable is ignored, so neither the end of a talk nor the
    // hatch coming to rest gives the buttons back. Disabling still works.
    if (enable && mTutorialState == STORE_TUTORIAL_PACK)
        return;
    SetEnabled(mPrevButton, enable);
    SetEnabled(mNextButton, enable);
    mBackButton->SetVisible(enable);
    SetEnabled(mBackButton, enable);
}

void StoreScreen::OpenHatchback()
{
    // Update counts this down: the car shakes while 36 or more ticks are left, then holds still,
    // and at zero the tiles appear. mHatchOpen is set at once, but Draw shows the hatch closed
    // until the timer has run out.
    mHatchTimer = 150;
    mHatchOpen = true;
    mApp->PlaySample(Kova::SOUND_HATCHBACK_OPEN);
}

void StoreScreen::SetupForIntro(int message, bool openHatchback)
{
    // The line is only stored here. Update speaks it once the shopkeeper is past states 0 and 1
    // and the hatch timer has run out. Without openHatchback the hatch stays shut until a message
    // of the talk opens it.
    mStartDialog = message;
    mHatchOpen = false;
    SetBackImages(mBackButton, false);
    EnableButtons(false);
    if (openHatchback)
        OpenHatchback();
}

void StoreScreen::SetTutorialState(int state)
{
    mTutorialState = state;
    if (state == STORE_TUTORIAL_PACK) {
        // The purchase slot is cleared so that the lesson starts with the pack not yet bought.
        if (mApp->mPlayerInfo)
            mApp->mPlayerInfo->mPurchases[STORE_ITEM_PACK_MINI_GAME] = 0;
        // The filled rows of the pack table are all on page 4.
        mPage = 4;
        EnableButtons(false);
    } else if (state == STORE_TUTORIAL_PACK_BOUGHT) {
        // Everything is switched off first and then the back button alone is returned, which
        // leaves the arrows disabled.
        EnableButtons(false);
        mBackButton->SetVisible(true);
        SetEnabled(mBackButton, true);
        mPackPulse = -1;
    } else {
        EnableButtons(true);
    }
}

// With waitForTap the countdown is ignored and a tap moves the talk on; otherwise the line lasts
// for the given ticks. mBubbleAutoAdvance is left as it was.
void StoreScreen::SetBubbleText(int message, int ticks, bool waitForTap)
{
    mApp->RezuvZeduTalkIndex(message);
    mBubbleCountDown = ticks;
    mBubbleClickToContinue = waitForTap;
}

// While one of these dialogs is open Update returns early, so the hatch, bubble and chatter timers
// stand still, and item taps are refused.
bool StoreScreen::IsWaitingForDialog()
{
    for (int id : {46, 25, 47, 26}) {
        if (mApp->GetDialog(id))
            return true;
    }
    return false;
}

bool StoreScreen::CanInteractWithButtons()
{
    return mUpdateCount >= 120 && !mBubbleClickToContinue && !mBubbleAutoAdvance &&
           mHatchTimer < 1 && !IsWaitingForDialog();
}

void StoreScreen::MoveButtons(int dx, int dy)
{
    for (Kova::ButtonWidget* button : {mBackButton, mPrevButton, mNextButton})
        button->Move(button->mX + dx, button->mY + dy);
}

void StoreScreen::Update()
{
    // The timers below go down by n, which may step past zero, so they are tested with "< 1" and
    // not for an exact zero.
    const int n = mApp->GetAdaptiveFrames(1);
    // This rewrites the disabled flag every frame, so after tick 120 it is the hidden state and
    // the mouse flag from EnableButtons that keep the back button out of reach.
    mBackButton->SetDisabled(mUpdateCount < 120);
    if (mApp->mMusic)
        mApp->mMusic->MakeSureMusicIsPlaying(MUSIC_TUNE_TITLE);
    // This and the coins run ahead of the dialog check, so they keep moving behind an open dialog.
    mApp->UpdateRezuvZedu(true);
    // A phase of -1 means no pulse; message 310 starts it at 0, and from there it climbs and wraps
    // round.
    if (mTutorialState == STORE_TUTORIAL_PACK && mPackPulse >= 0) {
        mPackPulse += mApp->GetAdaptiveFrames(3);
        if (mPackPulse >= mApp->GetAdaptiveFrames(508))
            mPackPulse = 0;
    }
    Coin* coin = nullptr;
    while (mCoins.IterateNext(coin)) {
        if (!coin->mDead)
            coin->Update();
    }
    if (IsWaitingForDialog())
        return;
    // StorePreLoad waits until the shop has been drawn once, so its loading does not delay the
    // first picture. mUpdateCount stands still in this state, so the 120-tick lock and the sign's
    // drop are not used up by the wait.
    if (mApp->mRezuvZeduState == 0) {
        if (mDrawnOnce)
            StorePreLoad();
        return;
    }
    mUpdateCount += n;
    const bool dialogOpen = mApp->GetDialog(DIALOG_PURCHASE) || mApp->GetDialog(DIALOG_MESSAGE_BOX);
    // One branch runs per frame: the hatch comes first, then a stored intro line, then the running
    // bubble or the chatter.
    if (mApp->mRezuvZeduState != 1) {
        if (mHatchTimer >= 1) {
            mHatchTimer -= n;
            // The last shake is taken back before a new one is chosen, or the buttons would drift.
            // Going from mShakeY 1 to -1, they move by -1 to their resting place and by -1 again.
            MoveButtons(-mShakeX, -mShakeY);
            if (mHatchTimer < 1) {
                // If a line is waiting for a tap the buttons stay off; AdvanceRezuvZeduDialog
                // returns them when the talk ends.
                if (!mBubbleClickToContinue)
                    EnableButtons(true);
                mShakeX = mShakeY = 0;
            } else if (mHatchTimer < 36) {
                mShakeX = mShakeY = 0;
            } else {
                mShakeX = 0;
                // Gives -1, 0 or 1.
                mShakeY = Kova::Rand(3) - 1;
            }
            MoveButtons(mShakeX, mShakeY);
        } else if (mStartDialog != -1) {
            SetBubbleText(mStartDialog, 0, true);
            mStartDialog = -1;
        } else if (!mBubbleClickToContinue) {
            if (mBubbleCountDown >= 1) {
                mBubbleCountDown -= n;
                if (mBubbleCountDown < 1) {
                    bool voice = false;
                    for (FoleyType type : kZeduVoices)
                        voice = voice || (mApp->mFoley && mApp->mFoley->IsFoleyPlaying(type));
                    // The voice outlasts the text, so one tick is kept and the question is asked
                    // again next frame.
                    if (voice)
                        mBubbleCountDown = 1;
                    else if (mBubbleAutoAdvance)
                        AdvanceRezuvZeduDialog();
                    else
                        mApp->RezuvZeduStopTalking();
                }
            } else if (!dialogOpen) {
                // Reached only with no bubble running, so the pause between two idle lines starts
                // after the first has ended.
                mAmbientSpeechCountDown -= n;
                if (mAmbientSpeechCountDown < 1) {
                    int message;
                    if (mTutorialState == STORE_TUTORIAL_PACK) {
                        message = 315;
                        mAmbientSpeechCountDown = RandRangeInt(1000, 1500);
                    } else {
                        ZelWeightedArray lines[] = {
                            {2015, 100},
                            {2016, 100},
                            {2017, 100},
                            {2018, mApp->HasFinishedAdventure() ? 20 : 0},
                        };
                        // The previous line gets weight 0 so that it is not repeated at once.
                        // After 2016, with the adventure finished, the weights are 100, 0, 100 and
                        // 20, which gives 2018 a chance of 20 in 220.
                        for (ZelWeightedArray& line : lines) {
                            if (line.mItem == mPreviousAmbientSpeechIndex)
                                line.mWeight = 0;
                        }
                        message = ZelPickFromWeightedArray(lines, 4);
                        mAmbientSpeechCountDown = RandRangeInt(500, 1000);
                    }
                    SetBubbleText(message, 800, false);
                    mPreviousAmbientSpeechIndex = message;
                }
            }
        }
    }
    Kova::Dialog::Update();
    MarkDirty();
}

void StoreScreen::StorePreLoad()
{
    ReanimatorEnsureDefinitionLoaded(REANIM_REZUV_ZEDU, true);
    ReanimatorEnsureDefinitionLoaded(REANIM_MONEYBAG, true);
    mApp->RezuvZeduEnter();
    Plant::PreloadPlantResources(SeedType(40));
    Plant::PreloadPlantResources(SeedType(41));
    // Items 0 to 8 sell seed types 40 to 48; until the adventure is finished only the first two
    // are loaded ahead.
    if (mApp->HasFinishedAdventure()) {
        for (int seed = 41; seed <= 48; ++seed)
            Plant::PreloadPlantResources(SeedType(seed));
    }
}

void StoreScreen::MouseDown(int x, int y, int)
{
    // Tested before CanInteractWithButtons, which refuses while this flag is set. The tap is spent
    // on the talk and cannot also pick an item.
    if (mBubbleClickToContinue) {
        AdvanceRezuvZeduDialog();
        return;
    }
    if (!CanInteractWithButtons())
        return;
    for (int position = 0; position < kNumPositions; ++position) {
        const StoreItem item = GetStoreItemType(position);
        if (item == -1)
            continue;
        if (!GetStoreItemRectangle(position).Contains(x, y))
            continue;
        // A tap on a tile that cannot be bought is swallowed without a reply.
        if (IsItemSoldOut(item) || IsItemUnavailable(item) || IsComingSoon(item))
            return;
        PurchaseItem(item);
        return;
    }
}

void StoreScreen::ButtonPress(int id)
{
    // The arrows are left out because ButtonDepress plays the hatch sound for them.
    if (id != STORE_BUTTON_PREV && id != STORE_BUTTON_NEXT)
        mApp->PlaySample(Kova::SOUND_BUTTONCLICK);
}

void StoreScreen::ButtonDepress(int id)
{
    if (id == STORE_BUTTON_BACK) {
        // The result is set before the call because the listener closes this dialog; nothing of
        // the screen is touched afterwards.
        mResult = ID_YES;
        if (mStoreListener)
            mStoreListener->BackFromStore();
        return;
    }
    if (id != STORE_BUTTON_PREV && id != STORE_BUTTON_NEXT)
        return;
    // The hatch stays shut for 50 ticks while the page changes, and Update gives the buttons back
    // when the time is up.
    mHatchTimer = 50;
    mApp->PlaySample(Kova::SOUND_HATCHBACK_CLOSE);
    mBubbleCountDown = 0;
    mApp->RezuvZeduStopTalking();
    EnableButtons(false);
    // Page 4 is shown whenever no other page is, so the search ends.
    for (int tries = 0; tries <= kNumPages; ++tries) {
        // The two ends wrap differently: back from page 0 goes to page 4, while forward from page
        // 4 goes to the default page.
        if (id == STORE_BUTTON_PREV) {
            if (--mPage < 0)
                mPage = kNumPages - 1;
        } else if (++mPage >= kNumPages) {
            mPage = GetDefaultStorePage();
        }
        if (IsPageShown(mPage))
            break;
    }
}

void StoreScreen::AdvanceRezuvZeduDialog()
{
    if (!mBubbleClickToContinue && !mBubbleAutoAdvance)
        return;
    // These two tests see the line being left; the switch at the end reads the index again and
    // acts on the line just reached.
    if (mApp->mRezuvZeduMessageIndex == 310)
        mApp->RezuvZeduDoneHanding();
    if (mApp->mRezuvZeduMessageIndex == 3100)
        OpenHatchback();
    if (mApp->AdvanceRezuvZeduText()) {
        const int message = mApp->mRezuvZeduMessageIndex;
        // The lengths count for talk that advances by itself; Update ignores them while a tap is
        // awaited.
        int ticks = 0;
        switch (message) {
        case 4001:
            ticks = IAS(200);
            break;
        case 4002:
            ticks = IAS(400);
            break;
        case 4003:
            ticks = IAS(150);
            break;
        case 4004:
            ticks = IAS(500);
            break;
        default:
            break;
        }
        SetBubbleText(message, ticks, mBubbleClickToContinue);
    } else {
        mApp->RezuvZeduStopTalking();
        mBubbleClickToContinue = false;
        mBubbleAutoAdvance = false;
        mAmbientSpeechCountDown = 500;
        // If the hatch is still moving, as after message 3100 has opened it, Update returns the
        // buttons when it stops.
        if (mHatchTimer == 0)
            EnableButtons(true);
    }
    PlayerInfo* profile = mApp->mPlayerInfo;
    switch (mApp->mRezuvZeduMessageIndex) {
    case 606:
    case 2105:
    case 2601:
        OpenHatchback();
        break;
    case 310:
        OpenHatchback();
        // This equals the price of 1000 that the pack table sets for the first pack, the one the
        // lesson is about.
        if (profile)
            profile->AddCoins(1000);
        mApp->PlayFoley(FOLEY_MONEYFALLS);
        mPackPulse = 0;
        break;
    case 603:
    case 2103: {
        // The visit flag belonging to this talk is cleared and saved before the coin appears.
        if (profile) {
            (mApp->mRezuvZeduMessageIndex == 603 ? profile->mShopVisitAfterLevel34
                                                 : profile->mShopVisitAfterLevel24) = 0;
            mApp->WriteCurrentUserConfig();
        }
        mApp->PlaySample(Kova::SOUND_DIAMOND);
        Coin* coin = mCoins.DataArrayAlloc();
        coin->CoinInitialize(80, 520, CoinType(3), CoinMotion(5));
        // Set after CoinInitialize so that these speeds are the ones in force; a negative y speed
        // sends the coin upwards.
        coin->mVelX = 0.0f;
        coin->mVelY = -5.0f;
        break;
    }
    case 902:
    case 1002:
        if (profile)
            profile->AddCoins(100);
        break;
    default:
        break;
    }
}

void StoreScreen::PurchaseItem(StoreItem item)
{
    mBubbleCountDown = 0;
    mApp->RezuvZeduStopTalking();
    if (!CanAffordItem(item)) {
        DoCantAffordDialog();
        return;
    }
    PurchaseItemDialog* dialog;
    // The range test is what allows the unchecked table lookup; packs bring their own description,
    // other items use the shopkeeper's sales message.
    if (item >= kFirstStoreItemPack && item < kFirstStoreItemPack + kNumStoreItemPacks) {
        const StoreItemPack* pack = GetStoreItemPack(item);
        dialog = new PurchaseItemDialog(mApp, pack, pack->mItem, pack->mDescriptions[0], false);
    } else {
        dialog = new PurchaseItemDialog(mApp, nullptr, item,
                                        mApp->GetRezuvZeduText(GetSalesMessage(item)), false);
    }
    OpenPurchaseDialog(mApp, dialog);
}

void StoreScreen::FinishTreeOfWisdomDialog(bool yes)
{
    mApp->KillDialog(DIALOG_TREE_OF_WISDOM);
    if (mApp->mSeedChooserScreen)
        mApp->mSeedChooserScreen->UpdateAfterPurchase();
    // Saved whichever answer was given; a yes then leaves the shop just as the back button does.
    mApp->WriteCurrentUserConfig();
    if (yes) {
        mResult = ID_YES;
        if (mStoreListener)
            mStoreListener->BackFromStore();
    }
}

// The tiles stand in rows of four, four and one. Position 5 gives x = 214 + 54 = 268 and y = 105,
// before IAS scales them.
void StoreScreen::GetStorePosition(int position, int& x, int& y)
{
    if (position < 4) {
        x = 234 + 54 * position;
        y = 38;
    } else if (position < 8) {
        x = 214 + 54 * (position - 4);
        y = 105;
    } else {
        x = 244 + 54 * (position - 8);
        y = 170;
    }
    x = IAS(x);
    y = IAS(y);
}

Kova::TRect<int> StoreScreen::GetStoreItemRectangle(int position)
{
    int x = 0;
    int y = 0;
    GetStorePosition(position, x, y);
    const int tagWidth =
        Kova::IMAGE_STORE_PRICETAG ? Kova::IMAGE_STORE_PRICETAG->GetWidth() : IAS(54);
    // For the top row this covers y from 60 to 125 in layout units, ending just above the second
    // row's area, which starts at 127.
    return Kova::TRect<int>(x, y + IAS(22), tagWidth - IAS(4), IAS(65));
}

void StoreScreen::DrawItem(Kova::Graphics* g, int position, StoreItem item)
{
    if (IsItemUnavailable(item))
        return;
    int x = 0;
    int y = 0;
    GetStorePosition(position, x, y);
    // The tile shows the count that the next upgrade would give: 7 with none bought, 8 with one.
    const int slots =
        7 + (mApp->mPlayerInfo ? mApp->mPlayerInfo->mPurchases[STORE_ITEM_PACKET_UPGRADE] : 0);
    DrawStoreItem(g, x, y, item, IsComingSoon(item), IsItemSoldOut(item), slots, GetItemCost(item),
                  true);
}

bool StoreScreen::AreStoreGroupsLoaded()
{
    // Draw asks this every frame. A group that is not loaded is loaded here, and if that fails the
    // frame is skipped.
    for (const char* group : {"DelayLoad_Store", DayOrNightGroup(mApp)}) {
        if (!mApp->IsGroupLoaded(group))
            ZelLoadResources(group, false);
        if (!mApp->IsGroupLoaded(group))
            return false;
    }
    return true;
}

void StoreScreen::Draw(Kova::Graphics* g)
{
    using namespace Kova;
    if (!AreStoreGroupsLoaded())
        return;
    g->SetLinearBlend(true);
    // Update waits for this before it calls StorePreLoad.
    mDrawnOnce = true;
    const bool night = mApp->IsNight();
    // The shake offsets are added after scaling, so the car moves by the same amount as the
    // buttons do in MoveButtons.
    auto at = [&](Image* image, int x, int y, int dx = 0, int dy = 0) {
        if (image)
            g->DrawImage(image, IAS(x) + dx, IAS(y) + dy);
    };
    at(night ? IMAGE_STORE_BACKGROUNDNIGHT : IMAGE_STORE_BACKGROUND, 0, 0);
    at(IMAGE_STORE_CAR, 120, 50, mShakeX, mShakeY);
    // Tiles are drawn only with the hatch at rest, the same timer condition that item taps need.
    const bool tilesShown = mHatchOpen && mHatchTimer < 1;
    if (tilesShown) {
        at(IMAGE_STORE_HATCHBACKOPEN, 160, -22, mShakeX, mShakeY);
        if (night)
            at(IMAGE_STORE_CAR_NIGHT, 120, 50, mShakeX, mShakeY);
    } else {
        at(IMAGE_STORE_CARCLOSED, 150, 49, mShakeX, mShakeY);
        if (night) {
            at(IMAGE_STORE_CAR_NIGHT, 120, 50, mShakeX, mShakeY);
            at(IMAGE_STORE_CARCLOSED_NIGHT, 150, 49, mShakeX, mShakeY);
        }
    }
    // The sign drops from y -150 to -10 between ticks 50 and 110.
    if (IMAGE_STORE_SIGN)
        g->DrawImage(IMAGE_STORE_SIGN, IAS(269),
                     IAS(ZelAnimateCurve(50, 110, mUpdateCount, -150, -10, CURVE_DOUBLE_S)));
    {
        // A copy takes the shift, so what is drawn after the shopkeeper keeps its own origin.
        Graphics moved(*g);
        moved.Translate(IAS(-40), 0);
        mApp->DrawRezuvZedu(&moved, false);
    }
    if (tilesShown) {
        for (int position = 0; position < kNumPositions; ++position) {
            const StoreItem item = GetStoreItemType(position);
            if (item != -1)
                DrawItem(g, position, item);
        }
    }
    at(IMAGE_COINBANK, 340, 270);
    const KovaString money =
        TurvApp::GetMoneyString(mApp->mPlayerInfo ? mApp->mPlayerInfo->mCoins : 0, false);
    ZelDrawString(g, money, IAS(340 + 116), IAS(270 + 24), FONT_DIDEDORIZAZEV14,
                  Color(180, 255, 90, 255), DS_ALIGN_RIGHT);
}

// Called from the overlay widget's Draw, not from this screen's, which is what puts the coins
// above the buttons.
void StoreScreen::DrawOverlay(Kova::Graphics* g)
{
    Coin* coin = nullptr;
    while (mCoins.IterateNext(coin)) {
        if (!coin->mDead)
            coin->Draw(g);
    }
}
