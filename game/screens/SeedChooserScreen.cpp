// The seed chooser screen: its buttons and records, the packet flights between grid and bank,
// its touches, the survival look at the dozi, its drawing and the hand-over of the bank.
#include "game/screens/SeedChooserScreen.h"
#include "game/app/GameMode.h"
#include "game/dialogs/MessageWidget.h"

#include <algorithm>
#include <array>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/resources/ResourceManager.h"
#include "framework/widgets/ButtonWidget.h"
#include "framework/widgets/Dialog.h"
#include "framework/widgets/ScrollWidget.h"
#include "framework/widgets/WidgetManager.h"
#include "game/app/DialogIds.h"
#include "game/app/LayoutConstants.h"
#include "game/app/Music.h"
#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/dialogs/GameButton.h"
#include "game/dialogs/ImitaterDialog.h"
#include "game/effects/ZelCurves.h"
#include "game/menus/StoreScreen.h"
#include "game/objects/Plant.h"
#include "game/objects/SeedBank.h"
#include "game/res/Resources.h"
#include "game/screens/CutScene.h"
#include "game/zombies/Zombie.h"

namespace {

// Flight lengths in units of mSeedChooserAge: the long one between grid and bank, the short one
// for packets closing a gap in the bank.
constexpr int kFlightSteps = 25;
constexpr int kShiftSteps = 15;
// Rezuv Zedu's opening lines of the shop's introduction.
constexpr int kShopIntroFirstLine = 301;
constexpr int kShopIntroLaterLine = 305;
constexpr int kRedEyedGargantuar = 32;
constexpr int kStreetZombieWave = -2;

// A missing image counts as size 0, so the layout code needs no null tests of its own.
int ImageWidth(Kova::Image* image) { return image ? image->GetWidth() : 0; }
int ImageHeight(Kova::Image* image) { return image ? image->GetHeight() : 0; }

// Makes a button as wide as its image but with a fixed height. The parent is only noted in the
// button, which is not added as a child, so the caller has to delete it.
GameButton* MakeImageButton(int id, Kova::Widget* parent, Kova::Image* normal, Kova::Image* over,
                            int x, int y)
{
    GameButton* button = new GameButton(id);
    button->mParentWidget = parent;
    button->mButtonImage = normal;
    button->mOverImage = over;
    button->SetFont(Kova::FONT_PELLORAZEL12);
    button->mColors[0] = button->mColors[1] = Kova::Color(42, 42, 90);
    button->Resize(x, y, ImageWidth(normal), IAS(26));
    button->mTextOffsetY = 1;
    return button;
}

// Sets both flags together, so a button that is not drawn is also disabled.
void ShowButton(GameButton* button, bool shown)
{
    button->mBtnNoDraw = !shown;
    button->mDisabled = !shown;
}

} // namespace

// Builds the grid and the buttons first, then the seed records, then fills in what the mode
// prescribes. The imitater's record takes its place from the imitater button, so the button must
// exist before the records are set up.
SeedChooserScreen::SeedChooserScreen()
    : mApp(gTurvApp)
    , mBoard(gTurvApp->mBoard)
{
    mClip = false;

    // The grid gets a twelfth row when Has12Rows says so; UpdateAfterPurchase asks again, as a
    // purchase can change the answer.
    mSeedPacketsWidget = new SeedPacketsWidget(mApp, Has12Rows() ? 12 : 11, false, this);
    mScrollWidget = new Kova::ScrollWidget();
    // The view shows IAS(227) of the grid's height. DrawOverlay uses the same number to decide on
    // the lower gradient.
    mScrollWidget->Resize(Kova::SCROLL_AREA_OFFSET_X, Kova::SCROLL_AREA_OFFSET_Y,
                          mSeedPacketsWidget->mWidth + IAS(10), IAS(227));
    mScrollWidget->AddWidget(mSeedPacketsWidget);
    mSeedPacketsWidget->Move(0, 0);
    mScrollWidget->EnableIndicators(Kova::IMAGE_SCROLL_INDICATOR);
    AddWidget(mScrollWidget);

    mStartButton = new GameButton(SEED_CHOOSER_BUTTON_START);
    mStartButton->mButtonImage = Kova::IMAGE_SEEDCHOOSER_PLAY_BUTTON;
    mStartButton->mDownImage = Kova::IMAGE_SEEDCHOOSER_PLAY_BUTTON_PRESSED;
    mStartButton->mDisabledImage = Kova::IMAGE_SEEDCHOOSER_PLAY_BUTTON_DISABLED;
    mStartButton->SetFont(Kova::FONT_VAVOZAVEVEVADED15);
    mStartButton->mColors[0] = mStartButton->mColors[1] = Kova::Color(255, 231, 26);
    mStartButton->Resize(IAS(147), IAS(280), IAS(67),
                         ImageHeight(Kova::IMAGE_SEEDCHOOSER_PLAY_BUTTON));
    mStartButton->mTextOffsetY = IAS(1);

    mMenuButton = new GameButton(SEED_CHOOSER_BUTTON_MENU);
    mMenuButton->mDrawStoneButton = true;
    mMenuButton->SetLabel(L"[MENU_BUTTON]");
    mMenuButton->Resize(Kova::UIMenuButtonPosition.mX, Kova::UIMenuButtonPosition.mY,
                        Kova::UIMenuButtonWidth, ImageHeight(Kova::IMAGE_BUTTON_LEFT));

    mViewDoziButton =
        MakeImageButton(SEED_CHOOSER_BUTTON_VIEW_DOZI, this, Kova::IMAGE_SEEDCHOOSER_BUTTON2,
                        Kova::IMAGE_SEEDCHOOSER_BUTTON2_GLOW, IAS(22), IAS(300));
    mViewDoziButton->SetLabel(L"[VIEW_DOZI]");
    // The look at the board is offered just when survival lets the player pick again.
    ShowButton(mViewDoziButton, mBoard->mCutScene && mBoard->mCutScene->IsSurvivalRepick());

    mAlmanacButton =
        MakeImageButton(SEED_CHOOSER_BUTTON_ALMANAC, this, Kova::IMAGE_SEEDCHOOSER_ALMANAC_BUTTON,
                        Kova::IMAGE_SEEDCHOOSER_ALMANAC_BUTTON_PRESSED, IAS(63), IAS(286));
    ShowButton(mAlmanacButton, mApp->CanShowAlmanac());

    mStoreButton =
        MakeImageButton(SEED_CHOOSER_BUTTON_STORE, this, Kova::IMAGE_SEEDCHOOSER_SHOP_BUTTON,
                        Kova::IMAGE_SEEDCHOOSER_SHOP_BUTTON_PRESSED, IAS(218), IAS(286));
    ShowButton(mStoreButton, mApp->CanShowStore());

    mImitaterButton = new GameButton(SEED_CHOOSER_BUTTON_IMITATER);
    mImitaterButton->mParentWidget = this;
    mImitaterButton->Resize(IAS(309), IAS(27), Kova::SMALL_SEEDPACKET_WIDTH,
                            Kova::SMALL_SEEDPACKET_HEIGHT);
    // Starting is barred until the bank is full.
    EnableStartButton(false);

    for (ChosenSeed& chosen : mChosenSeeds)
        chosen = ChosenSeed{};
    for (int seed = 0; seed < kNumChooserSeeds; ++seed) {
        ChosenSeed& chosen = mChosenSeeds[seed];
        chosen.mSeedType = seed;
        GetSeedPositionInChooser(seed, chosen.mX, chosen.mY);
        // Start and end of the flight equal the resting place, so a record at rest holds no
        // leftover path.
        chosen.mFlightStartX = chosen.mFlightEndX = chosen.mX;
        chosen.mFlightStartY = chosen.mFlightEndY = chosen.mY;
        // The imitater stays hidden until the player has chosen which plant it copies, so it does
        // not count as a packet of the grid.
        chosen.mState = seed == SEED_IMITATER ? SEED_PACKET_HIDDEN : SEED_IN_CHOOSER;
        chosen.mImitaterType = SEED_NONE;
    }

    SeedBank* bank = mBoard->mSeedBank;
    if (mBoard->mCutScene && mBoard->mCutScene->IsSurvivalRepick()) {
        for (int i = 0; i < bank->mNumPackets; ++i) {
            const SeedPacket& packet = bank->mSeedPackets[i];
            // Skips slots without a plant, whose type must not be used as an index into the
            // records.
            if (!IsPlantSeedType(packet.mPacketType))
                continue;
            // The cooldown moves from the slot to the seed's record, because the seed may be
            // picked into another slot. CloseSeedChooser writes it back.
            mChosenSeeds[packet.mPacketType].mRefreshing = packet.mRefreshing;
            mChosenSeeds[packet.mPacketType].mRefreshCounter = packet.mRefreshCounter;
        }
        // Emptied after the loop, which needs the old count as its bound.
        bank->mNumPackets = 0;
    }

    // This challenge starts with starfruit in slot 0, set as if it had been picked and had landed,
    // so the count has to go up as well.
    if (mApp->mGameMode == GAMEMODE_CHALLENGE_ART_CHALLENGE_SEEING_STARS) {
        ChosenSeed& starfruit = mChosenSeeds[SEED_STARFRUIT];
        starfruit.mX = 0;
        starfruit.mY = mBoard->GetSeedPacketPositionY(0);
        starfruit.mFlightStartX = starfruit.mFlightEndX = starfruit.mX;
        starfruit.mFlightStartY = starfruit.mFlightEndY = starfruit.mY;
        starfruit.mState = SEED_IN_BANK;
        starfruit.mBankIndex = 0;
        ++mSeedsInBank;
    }

    // Repeat adventure runs have some seeds picked in advance. This needs the finished records, so
    // it comes after the loop that resets them.
    if (mApp->IsAdventureMode() && !mApp->IsFirstTimeAdventureMode())
        RezuvZeduPickSeeds();

    UpdateImitaterButton();
    std::fill(std::begin(mWarningAccepted), std::end(mWarningAccepted), false);
}

SeedChooserScreen::~SeedChooserScreen()
{
    // The scroll view takes the grid with it.
    RemoveAllWidgets(true, false);
    // The buttons were not added as child widgets, so removing the children does not free them.
    for (GameButton* button : Buttons())
        delete button;
}

// The one list that Update, MouseDown and the destructor go through. A button left out of it would
// be neither updated nor freed; MouseUp and Draw keep shorter lists of their own.
std::array<GameButton*, 6> SeedChooserScreen::Buttons() const
{
    return {mStartButton,   mViewDoziButton, mStoreButton,
            mAlmanacButton, mMenuButton,     mImitaterButton};
}

bool SeedChooserScreen::IsInFlight(const ChosenSeed& seed)
{
    return seed.mState == SEED_FLYING_TO_BANK || seed.mState == SEED_FLYING_TO_CHOOSER;
}

bool SeedChooserScreen::IsOwnedSeed(int seed) { return mApp->HasSeedType(SeedType(seed)); }

int SeedChooserScreen::BankSize() { return mBoard->mSeedBank->mNumPackets; }

// The grid's offset inside the scroll view: 0 at the top and negative once it is scrolled down.
int SeedChooserScreen::GridScrollY() { return mSeedPacketsWidget->mY; }

void SeedChooserScreen::Update()
{
    Kova::Widget::Update();
    // This clock drives the flights and stands apart from mViewDoziTime, which times the look at
    // the board.
    mSeedChooserAge += mApp->GetAdaptiveFrames(1);
    for (int seed = 0; seed < kNumChooserSeeds; ++seed) {
        ChosenSeed& chosen = mChosenSeeds[seed];
        if (!IsOwnedSeed(seed) || !IsInFlight(chosen))
            continue;
        chosen.mX = ZelAnimateCurve(chosen.mFlightStartTime, chosen.mFlightEndTime, mSeedChooserAge,
                                    chosen.mFlightStartX, chosen.mFlightEndX, CURVE_DOUBLE_S);
        chosen.mY = ZelAnimateCurve(chosen.mFlightStartTime, chosen.mFlightEndTime, mSeedChooserAge,
                                    chosen.mFlightStartY, chosen.mFlightEndY, CURVE_DOUBLE_S);
        // Tested with <= so that a step past the end time also lands the packet.
        if (chosen.mFlightEndTime <= mSeedChooserAge)
            LandFlyingSeed(chosen);
    }
    for (GameButton* button : Buttons())
        button->Update();
    UpdateDoziView();
    // A start asked for through the flag is carried out here, once per request, since the flag is
    // cleared before the call.
    if (mDoStartButton) {
        mDoStartButton = false;
        OnStartButton();
    }
    MarkDirty();
}

void SeedChooserScreen::KeyDown(Kova::KeyCode key)
{
    if (mBoard)
        mBoard->DoTypingCheck(key);
}

// ---- Positions and flights ----

void SeedChooserScreen::GetSeedPositionInChooser(int seed, int& x, int& y)
{
    // The imitater sits on its own button beside the scrolling grid, so callers must not add the
    // scroll offset for it.
    if (seed == SEED_IMITATER) {
        x = mImitaterButton->mX;
        y = mImitaterButton->mY;
        return;
    }
    SeedPacketsWidget::GetSeedPosition(SeedType(seed), x, y);
    // Turns a place in the grid into one on this screen. The scroll offset is not included; the
    // flights add it themselves.
    x += Kova::SCROLL_AREA_OFFSET_X;
    y += Kova::SCROLL_AREA_OFFSET_Y;
}

void SeedChooserScreen::GetSeedPositionInBank(int slot, int& x, int& y)
{
    SeedBank* bank = mBoard->mSeedBank;
    x = bank->mX;
    // Taking off this screen's own height keeps the slot level with the bank while the screen is
    // slid up or down.
    y = bank->mY + mBoard->GetSeedPacketPositionY(slot) - mY;
}

// Gives the seed at rest in a slot, or SEED_NONE. A packet still on its way to the slot is not
// found, so callers that must see the whole bank need the flights landed first.
int SeedChooserScreen::FindSeedInBank(int slot)
{
    for (int seed = 0; seed < kNumChooserSeeds; ++seed) {
        const ChosenSeed& chosen = mChosenSeeds[seed];
        if (IsOwnedSeed(seed) && chosen.mState == SEED_IN_BANK && chosen.mBankIndex == slot)
            return seed;
    }
    return SEED_NONE;
}

// Sends a packet from where it is now to the given place. Each call raises mSeedsInFlight and
// LandFlyingSeed lowers it once, so a packet already in the air must land before it is sent again.
// Started at age 100 with 25 steps, it is due at 125.
void SeedChooserScreen::StartFlight(ChosenSeed& seed, int toX, int toY, int steps,
                                    ChosenSeedState state)
{
    seed.mFlightStartTime = mSeedChooserAge;
    seed.mFlightEndTime = mSeedChooserAge + steps;
    seed.mFlightStartX = seed.mX;
    seed.mFlightStartY = seed.mY;
    seed.mFlightEndX = toX;
    seed.mFlightEndY = toY;
    seed.mState = state;
    ++mSeedsInFlight;
}

void SeedChooserScreen::ClickedSeedInChooser(ChosenSeed& seed)
{
    // A full bank takes no more, and the slot index below relies on this.
    if (mSeedsInBank == BankSize() || !IsOwnedSeed(seed.mSeedType))
        return;
    PlayerInfo* profile = mApp->mPlayerInfo;
    // The warning takes the place of this pick, and its flag is cleared, so the next tap on the
    // same seed goes through.
    if (profile && profile->mWarnUnrecommendedSeed &&
        SeedNotRecommendedToPick(SeedType(seed.mSeedType)) != 0) {
        profile->mWarnUnrecommendedSeed = false;
        Kova::Dialog* dialog =
            mApp->DoDialog(DIALOG_NOT_RECOMMENDED, true, L"[DIALOG_WARNING]",
                           L"[NOT_RECOMMENDED_FOR_LEVEL]", L"[DIALOG_BUTTON_OK]", 3);
        if (dialog)
            dialog->mHeaderGap = IAS(30);
        return;
    }
    // The start is worked out anew, because the grid may have been scrolled since the record was
    // last set.
    GetSeedPositionInChooser(seed.mSeedType, seed.mX, seed.mY);
    if (seed.mSeedType != SEED_IMITATER)
        seed.mY += GridScrollY();
    int toX = 0, toY = 0;
    GetSeedPositionInBank(mSeedsInBank, toX, toY);
    StartFlight(seed, toX, toY, kFlightSteps, SEED_FLYING_TO_BANK);
    // Slot and count are taken at take-off, not on landing, so a second quick pick heads for the
    // next slot.
    seed.mBankIndex = mSeedsInBank;
    ++mSeedsInBank;
    mApp->PlaySample(Kova::SOUND_TAP);
    // The last packet is still in the air here; ButtonDepress refuses the start until it has
    // landed.
    if (mSeedsInBank == BankSize())
        EnableStartButton(true);
}

void SeedChooserScreen::ClickedSeedInBank(ChosenSeed& seed)
{
    // Seeds that Rezuv Zedu picked stay in the bank.
    if (seed.mPickedByRezuvZedu) {
        mApp->PlaySample(Kova::SOUND_BUZZER);
        return;
    }
    // Closes the gap: with slot 2 of 6 tapped, the packets in slots 3, 4 and 5 move to 2, 3 and 4.
    // A packet counts as flying once it is sent, so a later pass does not find it again under its
    // new index.
    for (int slot = seed.mBankIndex + 1; slot < BankSize(); ++slot) {
        const int later = FindSeedInBank(slot);
        if (later == SEED_NONE)
            continue;
        int toX = 0, toY = 0;
        GetSeedPositionInBank(slot - 1, toX, toY);
        StartFlight(mChosenSeeds[later], toX, toY, kShiftSteps, SEED_FLYING_TO_BANK);
        mChosenSeeds[later].mBankIndex = slot - 1;
    }
    int toX = 0, toY = 0;
    GetSeedPositionInChooser(seed.mSeedType, toX, toY);
    if (seed.mSeedType != SEED_IMITATER)
        toY += GridScrollY();
    // Flies to where the grid spot shows at this moment, scroll included.
    StartFlight(seed, toX, toY, kFlightSteps, SEED_FLYING_TO_CHOOSER);
    seed.mBankIndex = 0;
    --mSeedsInBank;
    // One packet fewer means the bank is no longer full.
    EnableStartButton(false);
    mApp->PlaySample(Kova::SOUND_TAP);
}

// Ends a flight at its exact target. A packet that is not flying is left alone, and so is the
// count of flights.
void SeedChooserScreen::LandFlyingSeed(ChosenSeed& seed)
{
    if (seed.mState == SEED_FLYING_TO_BANK)
        seed.mState = SEED_IN_BANK;
    else if (seed.mState == SEED_FLYING_TO_CHOOSER)
        seed.mState = SEED_IN_CHOOSER;
    else
        return;
    seed.mX = seed.mFlightEndX;
    seed.mY = seed.mFlightEndY;
    seed.mFlightStartTime = seed.mFlightEndTime = 0;
    --mSeedsInFlight;
    // Back from the bank, the imitater forgets the plant it copied and hides again, which makes
    // its button ready for a new choice.
    if (seed.mSeedType == SEED_IMITATER && seed.mState == SEED_IN_CHOOSER) {
        seed.mState = SEED_PACKET_HIDDEN;
        seed.mImitaterType = SEED_NONE;
        UpdateImitaterButton();
    }
}

// Cuts the flights short, so that code after it finds each packet in the bank or in the grid.
void SeedChooserScreen::LandAllFlyingSeeds()
{
    for (int seed = 0; seed < kNumChooserSeeds; ++seed) {
        ChosenSeed& chosen = mChosenSeeds[seed];
        if (IsInFlight(chosen))
            LandFlyingSeed(chosen);
    }
}

void SeedChooserScreen::EnableStartButton(bool on)
{
    mStartButton->SetDisabled(!on);
    mStartButton->mColors[0] = on ? Kova::Color(255, 231, 26) : Kova::Color(64, 64, 64);
}

void SeedChooserScreen::UpdateImitaterButton()
{
    ShowButton(mImitaterButton, IsOwnedSeed(SEED_IMITATER));
}

// ---- Touches and buttons ----

void SeedChooserScreen::MouseDown(int x, int y, int clickCount)
{
    Kova::Widget::MouseDown(x, y, clickCount);
    // Landing comes first, because the test for packets in the bank and the closing of gaps both
    // skip packets in the air.
    LandAllFlyingSeeds();
    // During the look at the board a touch does nothing but ask for the way back.
    if (mChooseState == 1) {
        CancelDoziView();
        return;
    }
    // The buttons are brought up to date before the tests below ask which of them is under the
    // touch.
    for (GameButton* button : Buttons())
        button->Update();
    // This button acts on the press and is missing from the list in MouseUp, so one tap does not
    // trigger it twice. The menu, start, almanac and shop buttons just sound here and act on
    // release.
    if (mViewDoziButton->IsMouseOver()) {
        mApp->PlaySample(Kova::SOUND_TAP);
        ButtonDepress(SEED_CHOOSER_BUTTON_VIEW_DOZI);
        return;
    }
    if (mMenuButton->IsMouseOver())
        mApp->PlaySample(Kova::SOUND_GRAVEBUTTON);
    else if (mStartButton->IsMouseOver() || mAlmanacButton->IsMouseOver() ||
             mStoreButton->IsMouseOver())
        mApp->PlaySample(Kova::SOUND_TAP);
    if (mImitaterButton->IsMouseOver()) {
        // Opens while the imitater is unused and the bank has room. On release its id falls
        // through to the default case of ButtonDepress, so nothing more happens.
        if (mChosenSeeds[SEED_IMITATER].mState == SEED_PACKET_HIDDEN && mSeedsInBank < BankSize()) {
            mApp->PlaySample(Kova::SOUND_TAP);
            OpenImitaterDialog();
        }
        return;
    }
    SeedBank* bank = mBoard->mSeedBank;
    if (!bank->ContainsPoint(x, y) && !mAlmanacButton->IsMouseOver() &&
        !mStoreButton->IsMouseOver() && mApp->CanShowAlmanac()) {
        // The touch is made relative to the board and scaled back to the board's own units before
        // the test.
        if (Zombie* zombie = mBoard->ZombieHitTest(Kova::Inverse(x - mBoard->mX),
                                                   Kova::Inverse(y - mBoard->mY))) {
            // Just the street crowd leads to the almanac, and the red-eyed type is left out; such
            // a touch goes on to the bank test.
            if (zombie->mFromWave == kStreetZombieWave &&
                zombie->mZombieType != kRedEyedGargantuar) {
                mApp->PlaySample(Kova::SOUND_TAP);
                mApp->DoAlmanacDialog(SEED_NONE, zombie->mZombieType, this);
                return;
            }
        }
    }
    for (int seed = 0; seed < kNumChooserSeeds; ++seed) {
        ChosenSeed& chosen = mChosenSeeds[seed];
        if (chosen.mState != SEED_IN_BANK)
            continue;
        // The right and lower edges are outside, so packets that touch do not both claim a point.
        // The loop ends at the first hit, since the click changes the records.
        if (x >= chosen.mX && x < chosen.mX + Kova::SMALL_SEEDPACKET_WIDTH && y >= chosen.mY &&
            y < chosen.mY + Kova::SMALL_SEEDPACKET_HEIGHT) {
            ClickedSeedInBank(chosen);
            return;
        }
    }
}

// Acts on the release of a single tap, for the first button found under it.
void SeedChooserScreen::MouseUp(int x, int y, int clickCount)
{
    Kova::Widget::MouseUp(x, y, clickCount);
    if (clickCount != 1)
        return;
    for (GameButton* button :
         {mMenuButton, mStartButton, mAlmanacButton, mStoreButton, mImitaterButton}) {
        if (button->IsMouseOver()) {
            ButtonDepress(button->mId);
            return;
        }
    }
}

void SeedChooserScreen::OpenImitaterDialog()
{
    ImitaterDialog* dialog = new ImitaterDialog();
    mApp->AddDialog(DIALOG_IMITATER, dialog);
    dialog->Resize((mApp->mWidth - dialog->mWidth) / 2, (mApp->mHeight - dialog->mHeight) / 2,
                   dialog->mWidth + IAS(50), dialog->mHeight);
    mApp->mWidgetManager->SetFocus(dialog);
}

void SeedChooserScreen::ButtonPress(int id) { (void)id; }

void SeedChooserScreen::ButtonDepress(int id)
{
    // No button works while a packet is flying, during the look at the board, or when the mouse is
    // off. That keeps the bank from being handed over with a seed still in the air.
    if (mSeedsInFlight > 0 || mChooseState != 0 || !mMouseVisible)
        return;
    switch (id) {
    case SEED_CHOOSER_BUTTON_VIEW_DOZI:
        mChooseState = 1;
        mViewDoziTime = 0;
        // The menu stays off for the length of the look; UpdateDoziView turns it on again when the
        // screen is back.
        mMenuButton->SetDisabled(true);
        break;
    case SEED_CHOOSER_BUTTON_ALMANAC:
        mApp->DoAlmanacDialog(SEED_NONE, ZombieType(-1), this);
        break;
    case SEED_CHOOSER_BUTTON_MENU:
        // The pressed look is cleared by hand before the options open over the button.
        mMenuButton->mIsOver = false;
        mMenuButton->mIsPressed = false;
        mApp->DoNewOptions(false);
        break;
    case SEED_CHOOSER_BUTTON_STORE:
        OpenStore();
        break;
    case SEED_CHOOSER_BUTTON_START:
        // Start needs a profile and at least as many available seeds as the bank has slots.
        if (mApp->mPlayerInfo && mApp->GetSeedsAvailable() >= BankSize())
            OnStartButton();
        break;
    default:
        break;
    }
}

void SeedChooserScreen::SeedSelected(SeedType seed)
{
    // Checks the range before the seed is used as an index, and drops seeds this level does not
    // allow.
    if (seed == SEED_NONE || !IsPlantSeedType(seed) || seed >= kNumChooserSeeds ||
        SeedNotAllowedToPick(seed))
        return;
    ChosenSeed& chosen = mChosenSeeds[seed];
    // A packet in the bank or in the air is ignored, so a repeated tap cannot pick it twice.
    if (chosen.mState == SEED_IN_CHOOSER)
        ClickedSeedInChooser(chosen);
}

void SeedChooserScreen::OpenStore()
{
    StoreScreen* store = mApp->ShowStoreScreen(this, false);
    if (store == nullptr)
        return;
    // The shop is left for the level, not the main menu.
    store->mBackButton->mButtonImage = Kova::IMAGE_STORE_CONTINUEBUTTON;
    store->mBackButton->mOverImage = Kova::IMAGE_STORE_CONTINUEBUTTON;
    store->mBackButton->mDownImage = Kova::IMAGE_STORE_CONTINUEBUTTONDOWN;
    PlayerInfo* profile = mApp->mPlayerInfo;
    if (profile == nullptr || profile->mShopIntroState == PlayerInfo::SHOP_INTRO_DONE)
        return;
    // Rezuv Zedu introduces the shop once per profile; the first line depends on the progress.
    const bool early =
        profile->mLevel < 26 && profile->mShopIntroState != PlayerInfo::SHOP_INTRO_DUE_LATER;
    store->SetupForIntro(early ? kShopIntroFirstLine : kShopIntroLaterLine, false);
    // Set after the choice above, which still needs the old state. BackFromStore turns it into
    // done.
    profile->mShopIntroState = PlayerInfo::SHOP_INTRO_DUE;
    store->SetTutorialState(StoreScreen::STORE_TUTORIAL_PACK);
}

void SeedChooserScreen::BackFromStore()
{
    mApp->KillDialog(DIALOG_STORE);
    if (mApp->mResourceManager)
        mApp->mResourceManager->DeleteResources("QuickPlay_Backgrounds");
    if (mApp->mMusic)
        mApp->mMusic->MakeSureMusicIsPlaying(MUSIC_TUNE_CHOOSE_YOUR_SEEDS);
    PlayerInfo* profile = mApp->mPlayerInfo;
    // The introduction counts as seen once the shop is left, and the profile is written just for
    // that change.
    if (profile && profile->mShopIntroState == PlayerInfo::SHOP_INTRO_DUE) {
        profile->mShopIntroState = PlayerInfo::SHOP_INTRO_DONE;
        mApp->WriteCurrentUserConfig();
    }
}

void SeedChooserScreen::BackFromAlmanac()
{
    if (mApp->mMusic)
        mApp->mMusic->MakeSureMusicIsPlaying(MUSIC_TUNE_CHOOSE_YOUR_SEEDS);
}

// Lays the screen out again after a purchase, which may have added a slot to the bank or a row to
// the grid. Flying packets keep their path.
void SeedChooserScreen::UpdateAfterPurchase()
{
    for (int seed = 0; seed < kNumChooserSeeds; ++seed) {
        ChosenSeed& chosen = mChosenSeeds[seed];
        if (chosen.mState == SEED_IN_BANK)
            GetSeedPositionInBank(chosen.mBankIndex, chosen.mX, chosen.mY);
        else if (chosen.mState == SEED_IN_CHOOSER)
            GetSeedPositionInChooser(seed, chosen.mX, chosen.mY);
        else
            continue;
        chosen.mFlightStartX = chosen.mFlightEndX = chosen.mX;
        chosen.mFlightStartY = chosen.mFlightEndY = chosen.mY;
    }
    // A full bank that has gained a slot is no longer full, so the start button goes off until the
    // new slot is filled.
    EnableStartButton(mSeedsInBank == BankSize());
    mSeedPacketsWidget->UpdateSeedPacketsWidget(Has12Rows() ? 12 : 11, false);
    // Taken out and put back, so that the scroll range follows the new height.
    mScrollWidget->RemoveWidget(mSeedPacketsWidget);
    mScrollWidget->AddWidget(mSeedPacketsWidget);
    UpdateImitaterButton();
}

// Copies the picks into the bank's slots and then lets the cut scene go on. It needs the flights
// landed, as FindSeedInBank passes over packets in the air and their slots would not be set.
void SeedChooserScreen::CloseSeedChooser()
{
    SeedBank* bank = mBoard->mSeedBank;
    for (int slot = 0; slot < bank->mNumPackets; ++slot) {
        const int seed = FindSeedInBank(slot);
        if (seed == SEED_NONE)
            continue;
        const ChosenSeed& chosen = mChosenSeeds[seed];
        SeedPacket& packet = bank->mSeedPackets[slot];
        packet.SetPacketType(seed, chosen.mImitaterType);
        // A seed that was cooling down before a survival repick goes on from the same count. Its
        // full time is not kept in the record, so it is worked out again from the seed and the
        // plant it copies.
        if (chosen.mRefreshing) {
            packet.mRefreshCounter = chosen.mRefreshCounter;
            packet.mRefreshTime =
                Plant::GetRefreshTime(SeedType(seed), SeedType(chosen.mImitaterType));
            packet.mRefreshing = true;
            packet.mActive = false;
        }
    }
    // Comes last, when the bank already holds the picks.
    if (mBoard->mCutScene)
        mBoard->mCutScene->EndSeedChooser();
}

// ---- The look at the dozi ----

void SeedChooserScreen::UpdateDoziView()
{
    // The look runs by its own step count. Up to 100 the board slides into view while the screen
    // leaves in the first 40 steps; up to 250 it holds; from 251 to 350 the board slides back and
    // the screen returns in the last 40. Step 351 ends it.
    if (mChooseState != 1)
        return;
    ++mViewDoziTime;
    const int t = mViewDoziTime;
    const int w = Kova::BACKGROUND_IMAGE_WIDTH - Kova::BOARD_OFFSET - Kova::WIDE_BOARD_WIDTH;
    const int o = Kova::SEED_CHOOSER_OFFSETSCREEN_OFFSET;
    // Both helpers scale a distance and drop the fraction: 100 gives -53 for the board, which
    // moves left, and 40 gives 75 for the screen.
    auto boardX = [](int v) { return -int(v * 0.53333333333); };
    auto screenY = [](int v) { return int(v * 1.875); };
    if (t <= 100) {
        mBoard->Move(boardX(ZelAnimateCurve(0, 100, t, w, 0, CURVE_DOUBLE_S)), mBoard->mY);
        Move(mX, screenY(ZelAnimateCurve(0, 40, t, 0, o, CURVE_DOUBLE_S)));
        // Shown at one exact step, so the advice is not started over on later ones.
        if (t == 100)
            mBoard->DisplayAdviceAgain(L"[CLICK_TO_CONTINUE]", MESSAGE_STYLE_HINT_STAYS,
                                       ADVICE_CLICK_TO_CONTINUE);
    } else if (t <= 250) {
        mBoard->Move(0, mBoard->mY);
        Move(mX, screenY(o));
    } else if (t <= 350) {
        mBoard->ClearAdvice(ADVICE_CLICK_TO_CONTINUE);
        mBoard->Move(boardX(ZelAnimateCurve(250, 350, t, 0, w, CURVE_DOUBLE_S)), mBoard->mY);
        Move(mX, screenY(ZelAnimateCurve(310, 350, t, o, 0, CURVE_DOUBLE_S)));
    } else {
        mChooseState = 0;
        mViewDoziTime = 0;
        mMenuButton->SetDisabled(false);
    }
    // The look holds until the player cancels it.
    if (mViewDoziTime == 251)
        mViewDoziTime = 250;
}

void SeedChooserScreen::CancelDoziView()
{
    // The touch works once the slide is over. With the count at 251, the next step makes it 252,
    // past the test that sets 251 back to 250, so the way back runs to its end.
    if (mChooseState == 1 && mViewDoziTime >= 101 && mViewDoziTime < 251)
        mViewDoziTime = 251;
}

// ---- Drawing ----

void SeedChooserScreen::DrawPacketAt(Kova::Graphics* g, const ChosenSeed& seed, int x, int y)
{
    DrawSmallSeedPacket(g, float(x), float(y), SeedType(seed.mSeedType),
                        SeedType(seed.mImitaterType), 0.0f, 255, true, false, true, true, false);
}

void SeedChooserScreen::Draw(Kova::Graphics* g)
{
    // The shop and the almanac cover the screen, so nothing of it is drawn beneath them.
    if (mApp->GetDialog(DIALOG_STORE) || mApp->GetDialog(DIALOG_ALMANAC))
        return;
    g->SetLinearBlend(true);
    CutScene* cutScene = mBoard->mCutScene;
    if (!mBoard->ChooseSeedsOnCurrentLevel() || (cutScene && cutScene->IsBeforePreloading()))
        return;

    if (Kova::Image* top = Kova::IMAGE_SEEDCHOOSER_BACKGROUND_TOP)
        g->DrawImage(top, Kova::SeedChooserScreen_Background_Top.mX,
                     Kova::SeedChooserScreen_Background_Top.mY);
    if (Kova::Image* middle = Kova::IMAGE_SEEDCHOOSER_BACKGROUND_MIDDLE;
        middle && middle->GetHeight() > 0) {
        // Fills the height with tiles: from 100 to 350 with a tile of 100, whole ones go at 100
        // and 200 and the last is drawn 50 high at 300. The height test above matters, as a tile
        // of height 0 would keep the loop from ending.
        const int x = Kova::SeedChooserScreen_Background_Middle.mX;
        const int top = Kova::SeedChooserScreen_Background_Middle.mY;
        const int bottom = top + Kova::SeedChooserScreen_Background_Middle_Height;
        int y = top;
        for (; y + middle->GetHeight() < bottom; y += middle->GetHeight())
            g->DrawImage(middle, x, y);
        // The last tile is stretched to end exactly at the bottom.
        if (y < bottom)
            g->DrawImage(middle, x, y, middle->GetWidth(), bottom - y);
    }
    if (Kova::Image* bottom = Kova::IMAGE_SEEDCHOOSER_BACKGROUND_BOTTOM)
        g->DrawImage(bottom, Kova::SeedChooserScreen_Background_Bottom.mX,
                     Kova::SeedChooserScreen_Background_Bottom.mY);

    if (IsOwnedSeed(SEED_IMITATER)) {
        if (Kova::IMAGE_SEEDCHOOSER_IMITATERADDON)
            g->DrawImage(Kova::IMAGE_SEEDCHOOSER_IMITATERADDON, IAS(304), IAS(18));
        Kova::Image* packets = Kova::IMAGE_SEEDPACKETS;
        // The column count divides the seed number below to find the picture's column and row, so
        // it must not be 0.
        if (!mImitaterButton->mDisabled && packets && packets->mNumCols > 0) {
            const bool waiting = mChosenSeeds[SEED_IMITATER].mState == SEED_PACKET_HIDDEN;
            // Greyed once the imitater is on its way to the bank or in it.
            if (!waiting) {
                g->SetColorizeImages(true);
                g->SetColor(Kova::Color(115, 115, 115));
            }
            g->DrawImageCel(packets, mImitaterButton->mX, mImitaterButton->mY,
                            SEED_IMITATER % packets->mNumCols, SEED_IMITATER / packets->mNumCols);
            g->SetColorizeImages(false);
        }
    }

    for (int slot = 0; slot < BankSize(); ++slot) {
        int x = 0, y = 0;
        GetSeedPositionInBank(slot, x, y);
        const int seed = FindSeedInBank(slot);
        // A slot whose packet is still flying in shows the empty outline until the packet lands.
        if (seed == SEED_NONE) {
            if (Kova::IMAGE_SEEDPACKETSILHOUETTE)
                g->DrawImage(Kova::IMAGE_SEEDPACKETSILHOUETTE, x, y);
            continue;
        }
        // Drawn at the slot's place worked out just now, not at the one in the record, so the
        // packets follow the bank when it moves.
        DrawPacketAt(g, mChosenSeeds[seed], x, y);
        if (mChosenSeeds[seed].mPickedByRezuvZedu && Kova::IMAGE_LOCK)
            g->DrawImage(Kova::IMAGE_LOCK, x, y + IAS(13));
    }

    // Puts off DrawOverlay until the scroll view has been drawn, so that flying packets and
    // gradients lie on top of the grid.
    DeferOverlay();
    for (GameButton* button : {mStartButton, mViewDoziButton, mAlmanacButton, mStoreButton})
        button->Draw(g);
    // The menu button stays in place while the screen slides.
    g->Translate(-mX, -mY);
    mMenuButton->Draw(g);
    g->Translate(mX, mY);
}

void SeedChooserScreen::DrawOverlay(Kova::Graphics* g)
{
    const int gridBottom = mScrollWidget->mY + mScrollWidget->mHeight;
    for (int seed = 0; seed < kNumChooserSeeds; ++seed) {
        const ChosenSeed& chosen = mChosenSeeds[seed];
        if (!IsOwnedSeed(seed) || !IsInFlight(chosen))
            continue;
        g->PushState();
        // A packet going back is cut off at the lower edge of the grid, so it slips out of sight
        // when its place is scrolled below the view. One going to the bank is drawn over the full
        // height.
        g->ClipRect(0, 0, mWidth, chosen.mState == SEED_FLYING_TO_BANK ? mHeight : gridBottom);
        DrawPacketAt(g, chosen, chosen.mX, chosen.mY);
        g->PopState();
    }
    g->SetColorizeImages(true);
    g->SetColor(Kova::Color(66, 32, 0));
    // The upper gradient shows once some of the grid is scrolled away above.
    if (GridScrollY() < IAS(0) && Kova::IMAGE_ALMANAC_PLANTS_TOPGRADIENT) {
        Kova::TRect<int> r = Kova::SeedChooserScreen_Gradient_Top;
        g->DrawImage(Kova::IMAGE_ALMANAC_PLANTS_TOPGRADIENT, r.mX + mScrollWidget->mX, r.mY,
                     r.mWidth, r.mHeight);
    }
    // The lower gradient shows while the grid reaches below the view. Before scaling, a grid 400
    // high and scrolled by -50 ends at 350, past 227; scrolled by -173 it ends at 227 and the
    // gradient goes.
    if (GridScrollY() + mSeedPacketsWidget->mHeight > IAS(227) &&
        Kova::IMAGE_ALMANAC_PLANTS_BOTTOMGRADIENT) {
        Kova::TRect<int> r = Kova::SeedChooserScreen_Gradient_Bottom;
        g->DrawImage(Kova::IMAGE_ALMANAC_PLANTS_BOTTOMGRADIENT, r.mX + mScrollWidget->mX, r.mY,
                     r.mWidth, r.mHeight);
    }
    // Switched off again, so that the brown tint does not reach what is drawn next.
    g->SetColorizeImages(false);
}
