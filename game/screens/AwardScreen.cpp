// The award screen: its set-up for each showing, the rising achievements list, the award drawn
// for the situation, and where each of its buttons leads.
#include "game/screens/AwardScreen.h"

#include <algorithm>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/text/Font.h"
#include "framework/widgets/ScrollWidget.h"
#include "framework/widgets/WidgetManager.h"
#include "game/app/DialogIds.h"
#include "game/app/LayoutConstants.h"
#include "game/app/Music.h"
#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/app/TurvCommon.h"
#include "game/dialogs/GameButton.h"
#include "game/dialogs/NewTurvButton.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelStringFile.h"
#include "game/effects/ZelWrappedText.h"
#include "game/menus/StoreScreen.h"
#include "game/minigames/ZenGarden.h"
#include "game/objects/Plant.h"
#include "game/objects/SeedPacket.h"
#include "game/res/Resources.h"
#include "game/res/ZelResourceManager.h"
#include "game/zombies/ZombieDefinitions.h"

namespace {

// Prepares, animates and draws one award showing, then leads the player on from it.
// AwardScreenInitialize has to run before Update, Draw or the mouse handlers, which use the three
// game buttons without a null test. It collects new achievements, loads the note pictures and sets
// up the buttons; mShowAchievements then decides whether Draw paints the rising list or the award
// itself. MouseUp passes a click to StartButtonPressed or AchievementsContinuePressed, which
// choose the next screen from award type, game mode and level. The store and the almanac open over
// this screen and return through BackFromStore and BackFromAlmanac.
constexpr int kCoinMiniGamesPresent = 24;
// Paper notes sit this much lower, in pixels whatever the layout.
constexpr int kPaperNoteButtonDrop = 20;
const Kova::Color kStartLabelColor(213, 159, 43);

// Drawing and enabling change together here, which is why IsShown can answer from the one flag.
void ShowGameButton(GameButton* button, bool shown)
{
    button->mBtnNoDraw = !shown;
    button->SetDisabled(!shown);
}

bool IsShown(const GameButton* button) { return !button->mBtnNoDraw; }

// The shop's intro button images over the seed chooser's, the label in the award's font.
GameButton* MakeStartButton(Kova::Widget* parent, int labelOffsetY)
{
    // The start and continue buttons both carry this id. The mouse handlers tell them apart by
    // pointer, so the shared id does no harm there.
    GameButton* button = new GameButton(AwardScreen::AWARD_BUTTON_START);
    button->mButtonImage = Kova::IMAGE_SEEDCHOOSER_BUTTON;
    button->mDisabledImage = Kova::IMAGE_SEEDCHOOSER_BUTTON_DISABLED;
    button->mOverOverlayImage = Kova::IMAGE_SEEDCHOOSER_BUTTON_GLOW;
    button->SetFont(Kova::FONT_VAVOZAVEVEVADED15);
    button->mColors[0] = button->mColors[1] = kStartLabelColor;
    button->mTextOffsetY = labelOffsetY;
    // The parent is set by hand because the button is not added as a child widget; the screen
    // updates, draws and deletes it itself.
    button->mParentWidget = parent;
    return button;
}

// The profile's shop introduction state (0 without a profile).
int ShopState(TurvApp* app) { return app->mPlayerInfo ? app->mPlayerInfo->mShopIntroState : 0; }

// Modes whose way out of the award is the quick play selector rather than the next adventure
// level.
bool IsQuickPlayMenuMode(TurvApp* app)
{
    return app->IsQuickPlayMode() || app->IsSurvivalMode() || app->IsPuzzleMode() ||
           app->IsChallengeMode();
}

// The point at which an image centred on p has its top-left corner.
Kova::TPoint<int> CentredOn(Kova::Image* image, const Kova::TPoint<int>& p)
{
    // Centres across only; p.mY is the top edge. A picture 100 wide at x 240 starts at x 190, and
    // a null image gives back p itself.
    return Kova::TPoint<int>(p.mX - (image ? image->GetWidth() : 0) / 2, p.mY);
}

// This helper and the two below skip a null image, so a picture that is not loaded leaves a gap
// while the rest of the screen is still drawn.
void DrawImageAt(Kova::Graphics* g, Kova::Image* image, const Kova::TPoint<int>& p)
{
    if (image)
        g->DrawImage(image, p.mX, p.mY);
}

void DrawBox(Kova::Graphics* g, const Kova::TRect<int>& r, Kova::Image* image, bool middle)
{
    if (image)
        DrawImageBox(g, r, image, middle);
}

void DrawImageInto(Kova::Graphics* g, Kova::Image* image, const Kova::TRect<int>& r)
{
    if (image)
        g->DrawImage(image, r.mX, r.mY, r.mWidth, r.mHeight);
}

// The pictures and places of one note: 1 to 4, and 5 for the note at the end of the adventure.
struct NoteLayout {
    // Addresses of the image globals, not their values, so DrawNote sees whatever the globals hold
    // at the moment of drawing.
    Kova::Image** mBackground;
    Kova::Image** mText;
    Kova::TRect<int>* mBackgroundRect;
    Kova::TPoint<int>* mPaper;
    Kova::TPoint<int>* mTextPos;
};

// The backgrounds named here have to agree with the groups that LoadResources loads for the same
// level: background 1 for notes 1, 3 and the final one, background 2 for notes 2 and 4.
NoteLayout Note(int note)
{
    switch (note) {
    case 1:
        return {&Kova::IMAGE_BACKGROUND1, &Kova::IMAGE_ZOMBIE_NOTE1,
                &Kova::AwardScreen_Note_1_Background, &Kova::AwardScreen_Note_1_Paper,
                &Kova::AwardScreen_Note_1_Text};
    case 2:
        return {&Kova::IMAGE_BACKGROUND2, &Kova::IMAGE_ZOMBIE_NOTE2,
                &Kova::AwardScreen_Note_2_Background, &Kova::AwardScreen_Note_2_Paper,
                &Kova::AwardScreen_Note_2_Text};
    case 3:
        return {&Kova::IMAGE_BACKGROUND1, &Kova::IMAGE_ZOMBIE_NOTE3,
                &Kova::AwardScreen_Note_3_Background, &Kova::AwardScreen_Note_3_Paper,
                &Kova::AwardScreen_Note_3_Text};
    case 4:
        return {&Kova::IMAGE_BACKGROUND2, &Kova::IMAGE_ZOMBIE_NOTE4,
                &Kova::AwardScreen_Note_4_Background, &Kova::AwardScreen_Note_4_Paper,
                &Kova::AwardScreen_Note_4_Text};
    // Takes 5, the number GetAwardContent works out for level 50, and would take any other number
    // too.
    default:
        return {&Kova::IMAGE_BACKGROUND1, &Kova::IMAGE_ZOMBIE_FINAL_NOTE,
                &Kova::AwardScreen_Note_Final_Background, &Kova::AwardScreen_Note_Final_Paper,
                &Kova::AwardScreen_Note_Final_Text};
    }
}

} // namespace

// Just stores its arguments. The buttons and the list come from AwardScreenInitialize, which takes
// the same three values again and overwrites these.
AwardScreen::AwardScreen(TurvApp* app, AwardType type, bool showAchievements,
                         bool backToMainAfterAchievements)
    : mApp(app)
    , mAwardType(type)
    , mShowAchievements(showAchievements)
    , mBackToMainAfterAchievements(backToMainAfterAchievements)
{
    mClip = false;
}

AwardScreen::~AwardScreen()
{
    delete mCreditsButton;
    // The three game buttons are held by plain pointer outside the widget tree, so the screen
    // frees them here.
    delete mStartButton;
    delete mMenuButton;
    delete mContinueButton;
    // The scroll view takes its content with it.
    Kova::ScrollWidget* scroll = mAchievementsScroll;
    RemoveAllWidgets(false);
    delete scroll;
}

void AwardScreen::AddedToManager(Kova::WidgetManager* manager)
{
    Kova::Widget::AddedToManager(manager);
}

void AwardScreen::RemovedFromManager(Kova::WidgetManager* manager)
{
    Kova::Widget::RemovedFromManager(manager);
}

void AwardScreen::Resize(int x, int y, int width, int height)
{
    Kova::Widget::Resize(x, y, width, height);
}

// Without a profile the level counts as 1. The plant awards look up one less than this number.
int AwardScreen::Level() { return mApp->mPlayerInfo ? mApp->mPlayerInfo->GetLevel() : 1; }

// True for the two note award types in any mode, and for every tenth adventure level up to 50. It
// decides the lower buttons, the paper sound and the black fade, so its levels must match the note
// cases in LoadResources and GetAwardContent.
bool AwardScreen::IsPaperNote()
{
    if (mAwardType == AWARD_CREDITS_ZOMBIENOTE || mAwardType == AWARD_HELP_ZOMBIENOTE)
        return true;
    const int level = Level();
    return mApp->IsAdventureMode() &&
           (level == 10 || level == 20 || level == 30 || level == 40 || level == 50);
}

// Turns each achievement that is earned but not yet shown into a row. It may also switch
// mShowAchievements off, so it has to run before anything that depends on that flag.
void AwardScreen::GatherAchievements()
{
    PlayerInfo* profile = mApp->mPlayerInfo;
    if (mShowAchievements && profile) {
        for (int type = 0; type < PlayerInfo::kNumAchievements; ++type) {
            if (!profile->mAchievementEarned[type] || profile->mAchievementShown[type])
                continue;
            // Marked as soon as it is collected, so a later showing does not list it again; the
            // config write at the end of the method saves the mark.
            profile->mAchievementShown[type] = true;
            const int n = static_cast<int>(mAchievementItems.size());
            const int startY = IAS(320);
            // Rows rise one after another, 100 updates each: the first from update 50 to 150, the
            // second from 150 to 250, the third from 250 to 350. All of them start from the same
            // height.
            mAchievementItems.push_back({type, n * 100 + 50, n * 100 + 150, 0, startY, startY});
        }
    }
    // With nothing new to list the showing goes straight to the award, and the start and menu
    // buttons keep the state SetUpButtons gives them.
    if (mShowAchievements && mAchievementItems.empty())
        mShowAchievements = false;
    if (mShowAchievements) {
        const int rowHeight = IAS(76);
        // Resting places, one row height apart: with a row height of 76 they are 18, 94 and 170.
        for (size_t k = 0; k < mAchievementItems.size(); ++k)
            mAchievementItems[k].mTargetY = 18 + static_cast<int>(k) * rowHeight;
        // Up to three rows are drawn straight onto the screen. From the fourth on a scroll view is
        // made, and its presence switches on the clipping and gradients in DrawAchievements.
        if (mAchievementItems.size() > 3)
            CreateWidget(static_cast<int>(mAchievementItems.size()), rowHeight);
    }
    mApp->WriteCurrentUserConfig();
}

// Chooses the background and note groups for a paper note and loads them on the calling thread, so
// the pictures are in place before the screen is first drawn. Other awards load nothing here.
void AwardScreen::LoadResources()
{
    const char* background = nullptr;
    const char* note = nullptr;
    if (mAwardType == AWARD_CREDITS_ZOMBIENOTE) {
        background = "DelayLoad_Background6";
        note = "DelayLoad_Credits";
    } else if (mAwardType == AWARD_HELP_ZOMBIENOTE) {
        background = "DelayLoad_Background1";
        note = "DelayLoad_ZombieNoteHelp";
    } else if (mApp->IsAdventureMode()) {
        switch (Level()) {
        case 10:
            background = "DelayLoad_Background1";
            note = "DelayLoad_ZombieNote1";
            break;
        case 20:
            background = "DelayLoad_Background2";
            note = "DelayLoad_ZombieNote2";
            break;
        case 30:
            background = "DelayLoad_Background1";
            note = "DelayLoad_ZombieNote3";
            break;
        case 40:
            background = "DelayLoad_Background2";
            note = "DelayLoad_ZombieNote4";
            break;
        case 50:
            background = "DelayLoad_Background1";
            note = "DelayLoad_ZombieFinalNote";
            break;
        default:
            break;
        }
    }
    // Background and note are set together in every branch, so testing one covers both.
    if (background == nullptr || mApp->mResourceManager == nullptr)
        return;
    mApp->DelayLoadBackgroundResource(background);
    // This group is needed by every note. Asking again is cheap, since ZelLoadResources returns at
    // once for a group that is already loaded. The results are not looked at; the draw helpers
    // pass over pictures that are null.
    ZelLoadResources("DelayLoad_ZombieNote", false);
    ZelLoadResources(note, false);
}

// Creates the buttons at the first showing and reuses them afterwards. Place and visibility are
// set afresh each time, because the previous showing may have moved or hidden them.
void AwardScreen::SetUpButtons()
{
    const int imageWidth =
        Kova::IMAGE_SEEDCHOOSER_BUTTON ? Kova::IMAGE_SEEDCHOOSER_BUTTON->GetWidth() : 0;
    // Centres the button by its picture: a screen 800 wide and a picture 156 wide give 322. A
    // missing picture counts as width 0.
    const int startX = mApp->mWidth / 2 - imageWidth / 2;
    if (mStartButton == nullptr)
        mStartButton = MakeStartButton(this, 1);
    // Puts mY back to its base. AwardScreenInitialize adds the paper note drop to it later, and
    // without this reset the drops would add up from one showing to the next.
    mStartButton->Resize(startX, IAS(256), imageWidth, IAS(40));
    ShowGameButton(mStartButton, true);

    if (mContinueButton == nullptr)
        mContinueButton = MakeStartButton(this, -1);
    // Same rectangle as the start button, which it stands in for while the achievements are
    // listed. It stays hidden until Update finds the last row at rest.
    mContinueButton->Resize(startX, IAS(256), imageWidth, IAS(40));
    ShowGameButton(mContinueButton, false);

    if (mMenuButton == nullptr) {
        mMenuButton = new GameButton(AWARD_BUTTON_MENU);
        mMenuButton->SetLabel(L"[AWARD_MAIN_MENU_BUTTON]");
        mMenuButton->mButtonImage = Kova::IMAGE_SEEDCHOOSER_BUTTON2;
        mMenuButton->mOverImage = Kova::IMAGE_SEEDCHOOSER_BUTTON2_GLOW;
        mMenuButton->SetFont(Kova::FONT_PICO129);
        mMenuButton->mColors[0] = mMenuButton->mColors[1] = Kova::Color(42, 42, 90);
        mMenuButton->mParentWidget = this;
    }
    const int menuWidth =
        Kova::IMAGE_SEEDCHOOSER_BUTTON2 ? Kova::IMAGE_SEEDCHOOSER_BUTTON2->GetWidth() : 0;
    mMenuButton->Resize(Kova::AwardScreen_MainMenuButton_Pos.mX,
                        Kova::AwardScreen_MainMenuButton_Pos.mY, menuWidth, IAS(26));
    // The label offset depends on the layout: -6 where IAS doubles a length, -1 otherwise.
    mMenuButton->mTextOffsetY = IAS(1) == 2 ? -6 : -1;
    ShowGameButton(mMenuButton, true);

    // In a first adventure the way to the menu is held back on levels 1 to 3.
    if (mApp->IsFirstTimeAdventureMode() && Level() < 4)
        ShowGameButton(mMenuButton, false);
    // The credits button outlives the showing that made it, so it is hidden here each time;
    // SetUpCreditsButton may bring it back afterwards.
    if (mCreditsButton) {
        mCreditsButton->mNoDraw = true;
        mCreditsButton->SetDisabled(true);
    }

    // The labels announce what StartButtonPressed will do, so the two chains have to be changed
    // together. The award type is tested before the level: a help note opened at level 15 must
    // lead to the main menu, not to the almanac.
    const int level = Level();
    if (mAwardType == AWARD_CREDITS_ZOMBIENOTE) {
        // The credits button takes the place of the start button on this note.
        ShowGameButton(mStartButton, false);
    } else if (mAwardType == AWARD_HELP_ZOMBIENOTE) {
        mStartButton->SetLabel(L"[MAIN_MENU_BUTTON]");
        ShowGameButton(mMenuButton, false);
    } else if (!mApp->IsAdventureMode() || (level == 1 && mApp->HasFinishedAdventure())) {
        mStartButton->SetLabel(L"[CONTINUE_BUTTON]");
        ShowGameButton(mMenuButton, false);
    } else if (level == 15) {
        mStartButton->SetLabel(L"[VIEW_ALMANAC_BUTTON]");
    } else if (level == 25 || level == 35 || level == 45) {
        mStartButton->SetLabel(L"[CONTINUE_BUTTON]");
    } else {
        mStartButton->SetLabel(L"[NEXT_LEVEL_BUTTON]");
    }
}

void AwardScreen::SetUpCreditsButton(bool showAchievements)
{
    if (mCreditsButton == nullptr) {
        // Unlike the game buttons this is a real child widget with the screen as its listener, so
        // its clicks arrive through ButtonPress and ButtonDepress instead of MouseUp.
        mCreditsButton =
            MakeNewButton(AWARD_BUTTON_START, this, L"[ROLL_CREDITS]", Kova::FONT_VAVOZAVEVEVADED15,
                          Kova::IMAGE_CREDITS_PLAYBUTTON, nullptr, nullptr);
        AddWidget(mCreditsButton);
    }
    mCreditsButton->mTextDownOffsetX = 1;
    mCreditsButton->mTextDownOffsetY = 1;
    mCreditsButton->SetColor(Kova::BUTTON_COLOR_LABEL, Kova::Color(255, 255, 255));
    mCreditsButton->SetColor(Kova::BUTTON_COLOR_LABEL_HILITE, kStartLabelColor);
    mCreditsButton->Resize(Kova::AwardScreen_CreditsButton);
    mCreditsButton->mTextOffsetX = Kova::AwardScreen_CreditsButton_Offset.mX;
    mCreditsButton->mTextOffsetY = Kova::AwardScreen_CreditsButton_Offset.mY;
    // Hidden while an achievements list is asked for, unless the list has been seen already: with
    // showAchievements and mAchievementsAlreadyShown both true the button is visible.
    const bool hidden = showAchievements && !mAchievementsAlreadyShown;
    mCreditsButton->mNoDraw = hidden;
    mCreditsButton->SetDisabled(hidden);
    // The flag counts for one showing. Left set, it would make the next AwardScreenInitialize skip
    // its achievements too. It can be cleared here because that method has already read it.
    mAchievementsAlreadyShown = false;
}

void AwardScreen::AwardScreenInitialize(AwardType type, bool showAchievements,
                                        bool backToMainAfterAchievements)
{
    mClip = false;
    mFadeInCounter = kFadeInUpdates;
    mAwardType = type;
    // When the credits note follows a list that was just shown, the request to show achievements
    // is dropped.
    mShowAchievements = showAchievements && !mAchievementsAlreadyShown;
    mAchievementsCounter = 0;
    mBackToMainAfterAchievements = backToMainAfterAchievements;
    mAchievementItems.clear();
    // A list of an earlier showing goes; a long list of this one makes its own.
    if (mAchievementsScroll) {
        RemoveWidget(mAchievementsScroll);
        mApp->SafeDeleteWidget(mAchievementsScroll);
        mAchievementsScroll = nullptr;
        // The content goes with its scroll view. DrawAchievements tests this pointer to find the
        // scroll offset, so it must not be left dangling.
        mAchievementsContent = nullptr;
    }

    // The order matters from here on: gathering settles mShowAchievements, SetUpButtons then
    // decides which buttons the award needs, and only after that can the list hide them.
    GatherAchievements();
    LoadResources();
    SetUpButtons();
    if (type == AWARD_CREDITS_ZOMBIENOTE)
        SetUpCreditsButton(showAchievements);
    if (mShowAchievements) {
        // Remembers what SetUpButtons decided, before both buttons are hidden behind the list;
        // AchievementsContinuePressed puts them back from these two flags.
        mStartButtonWasShown = IsShown(mStartButton);
        mMenuButtonWasShown = IsShown(mMenuButton);
        ShowGameButton(mStartButton, false);
        ShowGameButton(mMenuButton, false);
        mContinueButton->SetLabel(L"[CONTINUE_BUTTON]");
    }
    if (mApp->mMusic)
        mApp->mMusic->StopAllMusic();
    if (IsPaperNote()) {
        // Works on the place SetUpButtons has just set, so it has to come after that call. The
        // continue button keeps its place.
        mStartButton->mY += kPaperNoteButtonDrop;
        mMenuButton->mY += kPaperNoteButtonDrop;
        mApp->PlayFoley(FOLEY_PAPER);
    }
}

// Builds the scroll view for a long list. The rows are not widgets: the content is an empty widget
// of the right height, and DrawAchievements draws the rows itself, moved by the content's scroll
// position.
void AwardScreen::CreateWidget(int count, int rowHeight)
{
    const int gradient = Kova::IMAGE_ALMANAC_PLANTS_TOPGRADIENT
                             ? Kova::IMAGE_ALMANAC_PLANTS_TOPGRADIENT->GetHeight()
                             : 0;
    mAchievementsContent = new Kova::Widget();
    // Leaves room for the gradients at both ends: five rows of 76 with a gradient 20 high make
    // 420.
    mAchievementsContent->Resize(0, 0, IAS(410), count * rowHeight + 2 * gradient);
    mAchievementsScroll = new Kova::ScrollWidget();
    mAchievementsScroll->SetScrollMode(Kova::ScrollWidget::SCROLL_VERTICAL);
    mAchievementsScroll->Resize(IAS(20), IAS(15), IAS(410) + IAS(20), IAS(245));
    mAchievementsScroll->AddWidget(mAchievementsContent);
    mAchievementsScroll->EnableIndicators(Kova::IMAGE_SCROLL_INDICATOR);
    AddWidget(mAchievementsScroll);
    if (mApp->mWidgetManager)
        mApp->mWidgetManager->AddWidget(this);
}

void AwardScreen::Update()
{
    Kova::Widget::Update();
    if (mShowAchievements && !mAchievementItems.empty()) {
        // The list keeps running while a dialog is open; only the buttons and the fade further
        // down wait for it.
        ++mAchievementsCounter;
        bool moving = false;
        for (AchievementItem& item : mAchievementItems) {
            // A row whose turn has not come stays at its starting height.
            if (item.mStartFrame > mAchievementsCounter)
                continue;
            // Compared before and after the move, so the sound plays on the one update in which
            // the row arrives and not while it rests.
            const bool wasAtRest = item.mY == item.mTargetY;
            if (!wasAtRest)
                moving = true;
            item.mY = ZelAnimateCurve(item.mStartFrame, item.mEndFrame, mAchievementsCounter,
                                      item.mStartY, item.mTargetY, CURVE_DOUBLE_S);
            if (!wasAtRest && item.mY == item.mTargetY)
                mApp->PlaySample(Kova::SOUND_ACHIEVEMENT);
        }
        // The last row is also the last to start, so once it rests the whole list is done. The
        // list was tested for being non-empty above, which back() needs.
        const AchievementItem& last = mAchievementItems.back();
        if (last.mY == last.mTargetY)
            ShowGameButton(mContinueButton, true);
        // Scrolling is held off while a row rises. On the update of an arrival moving is still
        // true, so the view is freed one update later at the earliest.
        if (mAchievementsScroll)
            mAchievementsScroll->SetDisabled(moving);
    }
    // With a dialog open the buttons do not react and the fade stands still, then goes on from
    // where it stopped.
    if (mApp->GetDialogCount() < 1) {
        mStartButton->Update();
        mMenuButton->Update();
        mContinueButton->Update();
        if (mFadeInCounter > 0)
            --mFadeInCounter;
    }
}

// A press just makes the tap sound; the action follows in MouseUp, on release. Click counts other
// than 1 are ignored in both.
void AwardScreen::MouseDown(int, int, int clickCount)
{
    if (clickCount != 1)
        return;
    for (GameButton* button : {mStartButton, mMenuButton, mContinueButton}) {
        // A press can come between two updates of the screen, so the button is brought up to date
        // before its hover state is read.
        button->Update();
        if (button->IsMouseOver())
            mApp->PlaySample(Kova::SOUND_TAP);
    }
}

void AwardScreen::MouseUp(int, int, int clickCount)
{
    if (clickCount != 1)
        return;
    // One chain, so a release sets off at most one action, even though the start and continue
    // buttons lie on the same rectangle.
    if (mStartButton->IsMouseOver()) {
        StartButtonPressed();
    } else if (mContinueButton->IsMouseOver()) {
        AchievementsContinuePressed();
    } else if (mMenuButton->IsMouseOver()) {
        mApp->KillAwardScreen();
        mApp->ShowGameSelector();
    }
}

void AwardScreen::ButtonPress(int) { mApp->PlaySample(Kova::SOUND_TAP); }

// Reached from the credits button. The id is not needed, since StartButtonPressed goes by the
// award type and leads on to the credits.
void AwardScreen::ButtonDepress(int) { StartButtonPressed(); }

// The award screen stays alive behind the store: Draw paints nothing while the store dialog
// exists, and BackFromStore closes both.
void AwardScreen::OpenStore(int introduction, bool tutorial)
{
    StoreScreen* store = mApp->ShowStoreScreen(this, false);
    store->SetupForIntro(introduction, false);
    if (tutorial)
        store->SetTutorialState(StoreScreen::STORE_TUTORIAL_PACK);
}

// Saves the profile, then enters the garden mode. The tutorial is set up after PreNewGame so that
// it applies to the game just prepared. Both callers close the award screen first.
void AwardScreen::StartZenTutorial()
{
    mApp->WriteCurrentUserConfig();
    mApp->PreNewGame(GAMEMODE_CHALLENGE_ZEN_GARDEN, false);
    if (mApp->mZenGarden)
        mApp->mZenGarden->SetupForZenTutorial(false);
}

// Award type and game mode are tested before the level, so the level branches serve the
// adventure's own awards. Where a store or the almanac opens, this screen is kept for the way
// back; the other branches close it.
void AwardScreen::StartButtonPressed()
{
    // The store is already open over this screen, so a further press must not open it again or
    // start a game behind it.
    if (mApp->GetDialog(DIALOG_STORE))
        return;
    const int level = Level();
    const bool lastAwardWasPresent =
        mApp->mPlayerInfo && mApp->mPlayerInfo->mLevelAwardCoinType == kCoinMiniGamesPresent;
    if (mAwardType == AWARD_CREDITS_ZOMBIENOTE) {
        mApp->KillAwardScreen();
        mApp->ShowCreditScreen();
    } else if (mAwardType == AWARD_HELP_ZOMBIENOTE) {
        mApp->KillAwardScreen();
        mApp->ShowGameSelector();
    } else if (mAwardType == AWARD_FORLEVEL && !mApp->IsAdventureMode()) {
        mApp->KillAwardScreen();
        if (IsQuickPlayMenuMode(mApp))
            mApp->ShowGameSelectorQuickPlay(false);
    } else if (level == 15) {
        mApp->DoAlmanacDialog(SEED_NONE, ZOMBIE_NONE, this);
    } else if (level == 25 && lastAwardWasPresent) {
        OpenStore(301, true);
        // Marks the introduction as due; BackFromStore turns that into done and saves it.
        if (mApp->mPlayerInfo)
            mApp->mPlayerInfo->mShopIntroState = PlayerInfo::SHOP_INTRO_DUE;
    } else if (level == 25) {
        OpenStore(2100, false);
    } else if (level == 35) {
        OpenStore(601, false);
    } else if (level == 42) {
        OpenStore(3100, false);
    } else if (level == 45) {
        mApp->KillAwardScreen();
        StartZenTutorial();
    } else if (mApp->IsAdventureMode() && !mApp->HasFinishedAdventure() &&
               ShopState(mApp) == PlayerInfo::SHOP_INTRO_DUE) {
        OpenStore(level > 25 ? 305 : 301, true);
    } else {
        mApp->KillAwardScreen();
        mApp->PreNewGame(GAMEMODE_ADVENTURE, false);
    }
}

// Leaves the achievements list. It returns to the main menu if that was asked for, moves on from a
// showing that was for achievements alone, or otherwise goes on to the award that was waiting
// behind the list.
void AwardScreen::AchievementsContinuePressed()
{
    if (mBackToMainAfterAchievements) {
        mApp->KillAwardScreen();
        mApp->DoBackToMain(false);
        return;
    }
    if (mAwardType == AWARD_ACHIEVEMENTS) {
        mApp->KillAwardScreen();
        // A challenge that has been beaten still has its trophy to show, so the award comes before
        // the selector.
        if (mApp->HasBeatenChallengeOnce(mApp->mGameMode))
            mApp->ShowAwardScreen(AWARD_FORLEVEL, false, false);
        else if (IsQuickPlayMenuMode(mApp))
            mApp->ShowGameSelectorQuickPlay(false);
        else
            mApp->PreNewGame(GAMEMODE_ADVENTURE, false);
        return;
    }
    // Needed for the path that opens the store, where this screen is not closed and must have its
    // own buttons back.
    ShowGameButton(mStartButton, mStartButtonWasShown);
    ShowGameButton(mMenuButton, mMenuButtonWasShown);
    ShowGameButton(mContinueButton, false);
    // Kept because the choices below still ask whether a list was shown, after the flag itself is
    // cleared.
    const bool shown = mShowAchievements;
    // Also stops Update from bringing the continue button back, which it does on each update while
    // the list is on and its last row rests.
    mShowAchievements = false;

    const int level = Level();
    if (!mApp->IsAdventureMode()) {
        mApp->KillAwardScreen();
        const int index = mApp->GetCurrentChallengeIndex();
        PlayerInfo* profile = mApp->mPlayerInfo;
        // The index is checked first, so a mode without a record goes to the selector. A record of
        // exactly 1 leads to the trophy award. Passing shown on does not repeat the list, since
        // its rows are already marked as shown.
        if (profile && index >= 0 && index < PlayerInfo::kNumChallengeRecords &&
            profile->mChallengeRecords[index] == 1)
            mApp->ShowAwardScreen(AWARD_FORLEVEL, shown, false);
        else
            mApp->ShowGameSelectorQuickPlay(false);
        return;
    }
    if (!mApp->HasFinishedAdventure() && ShopState(mApp) == PlayerInfo::SHOP_INTRO_DUE) {
        OpenStore(level > 25 ? 305 : 301, true);
        return;
    }
    mApp->KillAwardScreen();
    if (level == 1 && mApp->HasFinishedAdventure()) {
        // Tells the next showing that the list has been seen, so the credits note opens with its
        // button visible and without achievements.
        mAchievementsAlreadyShown = true;
        mApp->ShowAwardScreen(AWARD_CREDITS_ZOMBIENOTE, shown, false);
    } else if (level == 45 && !mApp->HasFinishedAdventure()) {
        StartZenTutorial();
    } else if (!shown) {
        mApp->PreNewGame(mApp->mGameMode, false);
    } else {
        // The list is over but the level's award has not been seen yet; this showing goes straight
        // to it.
        mApp->ShowAwardScreen(AWARD_FORLEVEL, false, false);
    }
}

// The way back from every store this screen opens: it goes on to the adventure, whichever level
// led to the store.
void AwardScreen::BackFromStore()
{
    PlayerInfo* profile = mApp->mPlayerInfo;
    if (profile && profile->mShopIntroState == PlayerInfo::SHOP_INTRO_DUE) {
        // Saved as done, so that neither StartButtonPressed nor AchievementsContinuePressed opens
        // the introduction again.
        profile->mShopIntroState = PlayerInfo::SHOP_INTRO_DONE;
        mApp->WriteCurrentUserConfig();
    }
    mApp->KillDialog(DIALOG_STORE);
    mApp->KillAwardScreen();
    mApp->PreNewGame(GAMEMODE_ADVENTURE, false);
}

void AwardScreen::BackFromAlmanac()
{
    mApp->KillAwardScreen();
    mApp->PreNewGame(GAMEMODE_ADVENTURE, false);
    mApp->CleanSharedImages();
}

// ---- Drawing ----

void AwardScreen::DrawBottom(Kova::Graphics* g, const KovaString& title, const KovaString& name,
                             const KovaString& description)
{
    // Drawn from back to front: frame, tablet, title, the ground behind the picture, paper, text.
    // The caller adds the picture or seed packet afterwards, on top.
    DrawBox(g, Kova::TRect<int>(0, 0, mWidth, mHeight), Kova::IMAGE_ALMANAC_ROUNDED_OUTLINE, true);
    DrawBox(g, Kova::AwardScreen_ClayTablet, Kova::IMAGE_ALMANAC_CLAY_TABLET, true);
    Kova::Font* font = Kova::FONT_VAVOZAVEVEVADED15;
    if (font)
        ZelDrawString(g, title, Kova::AwardScreen_TitlePos.mX, Kova::AwardScreen_TitlePos.mY, font,
                      Kova::Color(90, 206, 45), DS_ALIGN_CENTER);
    // The name decides the layout: without one there is no picture frame and the text gets its own
    // rectangle; with one the paper moves to the rectangle that goes with the picture.
    Kova::TRect<int> r = Kova::AwardScreen_BottomText_Rect_NoText;
    if (!name.empty()) {
        DrawImageAt(g, Kova::IMAGE_ALMANAC_GROUNDDAY, Kova::TPoint<int>(IAS(70), IAS(112)));
        DrawBox(g, Kova::TRect<int>(IAS(56), IAS(97), IAS(133), IAS(133)),
                Kova::IMAGE_ALMANAC_BROWN_RECT, false);
        if (font)
            ZelDrawString(g, name, IAS(240), IAS(80), font, Kova::Color(226, 174, 66),
                          DS_ALIGN_CENTER);
        r = Kova::AwardScreen_BottomText_Rect_Text;
    }
    // The tint applies to images drawn while it is on, so it is switched off straight after the
    // paper; otherwise the award's picture would be coloured too.
    g->SetColorizeImages(true);
    g->SetColor(Kova::Color(253, 186, 117));
    DrawBox(g, r, Kova::IMAGE_ALMANAC_PAPER, true);
    g->SetColorizeImages(false);
    const int inset = IAS(6);
    // The same margin on all four sides: with an inset of 6, a paper 200 wide leaves 188 for the
    // text.
    const Kova::TRect<int> text(r.mX + inset, r.mY + inset, r.mWidth - 2 * inset,
                                r.mHeight - 2 * inset);
    if (Kova::FONT_DIDEDORIZAZEV14)
        ZelDrawStringWrapped(g, description, text, Kova::FONT_DIDEDORIZAZEV14,
                             Kova::Color(40, 50, 90), DS_ALIGN_CENTER_VERTICAL_MIDDLE, true, true);
}

void AwardScreen::DrawAwardSeed(Kova::Graphics* g)
{
    // The lookup takes the level before the current one: at level 8 it asks for level 7.
    // GetAwardContent works out the same seed for its own result and has to stay in step.
    const SeedType seed = TurvApp::GetAwardSeedForLevel(Level() - 1);
    DrawBottom(g, L"[NEW_PLANT]", Plant::GetNameString(seed, SEED_NONE), Plant::GetToolTip(seed));
    DrawSmallSeedPacket(g, static_cast<float>(Kova::AwardScreen_Seed_Pos.mX),
                        static_cast<float>(Kova::AwardScreen_Seed_Pos.mY), seed, SEED_NONE, 0, 255,
                        true, false, true, true, false);
}

void AwardScreen::DrawNote(Kova::Graphics* g, int note)
{
    const NoteLayout layout = Note(note);
    // Background, paper and writing lie on top of each other, so the order matters. The paper is
    // the same picture for each note, at a place of its own.
    DrawImageInto(g, *layout.mBackground, *layout.mBackgroundRect);
    DrawImageAt(g, Kova::IMAGE_ZOMBIE_NOTE, *layout.mPaper);
    DrawImageAt(g, *layout.mText, *layout.mTextPos);
    if (Kova::FONT_VAVOZAVEVEVADED15)
        ZelDrawString(g, L"[FOUND_NOTE]", Kova::AwardScreen_Note_Message.mX,
                      Kova::AwardScreen_Note_Message.mY, Kova::FONT_VAVOZAVEVEVADED15,
                      Kova::Color(255, 200, 0), DS_ALIGN_CENTER);
}

// Decides what the award is without drawing it. Note types come first, then the adventure's
// levels, then the gold trophy, then the trophies by mode; the first match wins.
AwardScreen::AwardContent AwardScreen::GetAwardContent()
{
    AwardContent c;
    if (mAwardType == AWARD_CREDITS_ZOMBIENOTE || mAwardType == AWARD_HELP_ZOMBIENOTE) {
        c.mKind = mAwardType == AWARD_CREDITS_ZOMBIENOTE ? AwardContent::CREDITS_NOTE
                                                         : AwardContent::HELP_NOTE;
        return c;
    }
    // A showing for achievements alone has no award behind it, so the content goes back as it was
    // constructed.
    if (mAwardType == AWARD_ACHIEVEMENTS)
        return c;
    // The usual kind; the paper note and seed cases below replace it.
    c.mKind = AwardContent::AWARD;
    // An award with a picture centred on a point, or with its corner there.
    auto award = [&c](const wchar_t* title, const wchar_t* name, const wchar_t* description,
                      Kova::Image** picture, const Kova::TPoint<int>& at, bool centred) {
        c.mTitle = title;
        c.mName = name;
        c.mDescription = description;
        // The global's address is stored, and DrawAward reads it when drawing. Null means an award
        // without a picture.
        c.mPicture = picture;
        c.mPicturePos = at;
        c.mCentred = centred;
    };
    if (mApp->IsAdventureMode()) {
        const int level = Level();
        const bool present =
            mApp->mPlayerInfo && mApp->mPlayerInfo->mLevelAwardCoinType == kCoinMiniGamesPresent;
        switch (level) {
        case 5:
            award(L"[GOT_SHOVEL]", L"[SHOVEL]", L"[SHOVEL_DESCRIPTION]", &Kova::IMAGE_SHOVEL_HI_RES,
                  Kova::AwardScreen_Shovel, true);
            return c;
        case 15:
            award(L"[FOUND_SUBURBAN_ALMANAC]", L"[SUBURBAN_ALMANAC]",
                  L"[SUBURBAN_ALMANAC_DESCRIPTION]", &Kova::IMAGE_ALMANAC,
                  Kova::AwardScreen_Almanac, true);
            return c;
        case 25:
            if (present)
                award(L"[FOUND_PRESENT]", L"[PRESENT]", L"[PRESENT_DESCRIPTION]",
                      &Kova::IMAGE_PRESENTOPEN, Kova::AwardScreen_CarKeys, true);
            else
                award(L"[FOUND_BACON]", L"[BACON]", L"[BACON_DESCRIPTION]", &Kova::IMAGE_BACON,
                      Kova::AwardScreen_CarKeys, true);
            return c;
        case 35:
            award(L"[FOUND_TACO]", L"[TACO]", L"[TACO_DESCRIPTION]", &Kova::IMAGE_TACO,
                  Kova::AwardScreen_Taco, true);
            return c;
        case 45:
            award(L"[FOUND_WATERING_CAN]", L"[WATERING_CAN]", L"[WATERING_CAN_DESCRIPTION]",
                  &Kova::IMAGE_TROPHY_WATERINGCAN, Kova::TPoint<int>(IAS(123), IAS(140)), true);
            return c;
        case 10:
        case 20:
        case 30:
        case 40:
        case 50:
            c.mKind = AwardContent::NOTE;
            // Levels 10 to 50 become notes 1 to 5, and Note takes 5 as the final one.
            c.mNote = level / 10;
            return c;
        default:
            break;
        }
        // Has to come before the seed case, which at level 1 would look up a plant for level 0.
        if (level == 1 && mApp->HasFinishedAdventure()) {
            award(L"[WIN_MESSAGE1]", L"", L"[WIN_MESSAGE2]", nullptr, {}, false);
            return c;
        }
        c.mKind = AwardContent::SEED;
        c.mSeed = TurvApp::GetAwardSeedForLevel(level - 1);
        c.mTitle = L"[NEW_PLANT]";
        c.mName = Plant::GetNameString(c.mSeed, SEED_NONE);
        c.mDescription = Plant::GetToolTip(c.mSeed);
        return c;
    }
    // The gold trophy goes ahead of the trophy of the mode just played.
    if (mApp->EarnedGoldTrophy()) {
        award(L"[BEAT_GAME_MESSAGE1]", L"[GOLD_SUNFLOWER_TROPHY]", L"[BEAT_GAME_MESSAGE2]", nullptr,
              {}, false);
        return c;
    }
    Kova::Image** trophy = &Kova::IMAGE_TROPHY_HI_RES;
    if (mApp->IsSurvivalMode()) {
        const int n = mApp->GetNumTrophies(CHALLENGE_PAGE_SURVIVAL);
        // With 7 trophies the text announces another survival level, with 8 or 9 it asks for more,
        // and with 10 it announces the endless one.
        const wchar_t* text = n < 8     ? L"[YOU_UNLOCKED_A_SURVIVAL]"
                              : n == 10 ? L"[YOU_UNLOCKED_ENDLESS_SURVIVAL]"
                                        : L"[EARN_MORE_TROPHIES_FOR_ENDLESS_SURVIVAL]";
        award(L"[GOT_TROPHY]", L"[TROPHY]", text, trophy, Kova::AwardScreen_Trophy, false);
    } else if (mApp->IsScaryPotterLevel()) {
        award(L"[GOT_TROPHY]", L"[TROPHY]", L"[UNLOCKED_VASEBREAKER_LEVEL]", trophy,
              Kova::AwardScreen_Trophy, false);
    } else if (mApp->IsPuzzleMode()) {
        award(L"[GOT_TROPHY]", L"[TROPHY]", L"[UNLOCKED_I_ZOMBIE_LEVEL]", trophy,
              Kova::AwardScreen_Trophy, false);
    } else {
        // What remains is counted against the challenge page: one trophy short of the maximum
        // still asks for more. This trophy is centred on its point, while the others have their
        // corner there.
        const bool more = mApp->GetNumTrophies(CHALLENGE_PAGE_CHALLENGE) <
                          mApp->GetMaxTrophies(CHALLENGE_PAGE_CHALLENGE);
        award(L"[GOT_TROPHY]", L"[TROPHY]", more ? L"[GET_MORE_TROPHIES]" : L"[GOT_ALL_TROPHIES]",
              trophy, Kova::AwardScreen_Trophy, true);
    }
    return c;
}

void AwardScreen::DrawAward(Kova::Graphics* g)
{
    // Worked out anew at each draw, so the picture follows the current level, mode and profile.
    const AwardContent c = GetAwardContent();
    switch (c.mKind) {
    case AwardContent::NOTHING:
        return;
    case AwardContent::CREDITS_NOTE:
        // The tint is for the background alone and goes off before the paper and the writing.
        g->SetColorizeImages(true);
        g->SetColor(Kova::Color(125, 200, 255));
        DrawImageInto(g, Kova::IMAGE_BACKGROUND6BOSS, Kova::AwardScreen_Note_Credits_Background);
        g->SetColorizeImages(false);
        DrawImageAt(g, Kova::IMAGE_ZOMBIE_NOTE, Kova::AwardScreen_Note_Credits_Paper);
        DrawImageInto(g, Kova::IMAGE_CREDITS_ZOMBIENOTE, Kova::AwardScreen_Note_Credits_Text);
        return;
    case AwardContent::HELP_NOTE:
        DrawImageInto(g, Kova::IMAGE_BACKGROUND1, Kova::AwardScreen_Note_Help_Background);
        DrawImageAt(g, Kova::IMAGE_ZOMBIE_NOTE, Kova::AwardScreen_Note_Help_Paper);
        DrawImageAt(g, Kova::IMAGE_ZOMBIE_NOTE_HELP, Kova::AwardScreen_Note_Help_Text);
        return;
    case AwardContent::NOTE:
        DrawNote(g, c.mNote);
        return;
    case AwardContent::SEED:
        DrawAwardSeed(g);
        return;
    case AwardContent::AWARD:
        DrawBottom(g, c.mTitle, c.mName, c.mDescription);
        // Two separate tests: the award may have no picture at all, or its picture may not be
        // loaded.
        if (c.mPicture && *c.mPicture) {
            Kova::Image* picture = *c.mPicture;
            DrawImageAt(g, picture, c.mCentred ? CentredOn(picture, c.mPicturePos) : c.mPicturePos);
        }
        return;
    }
}

void AwardScreen::DrawAchievements(Kova::Graphics* g)
{
    DrawBox(g, Kova::TRect<int>(0, 0, mWidth, mHeight), Kova::IMAGE_ALMANAC_ROUNDED_OUTLINE, true);
    // Keeps scrolled rows inside the view. The clip is set back at the end of the method; without
    // a scroll view it is not touched, so the early return there has nothing to undo.
    if (mAchievementsScroll)
        g->SetClipRect(mAchievementsScroll->GetRect());
    // How far the list is scrolled, added to each row's height. A short list has no content widget
    // and stays at 0.
    const int o = mAchievementsContent ? mAchievementsContent->mY : 0;
    const int descriptionSpacing = IAS(mApp->mLanguage == "zh-Hans" ? 15 : 12);
    for (const AchievementItem& item : mAchievementItems) {
        // GetImageById gives null for an id that is not an image's, and the row is then drawn
        // without its icon.
        DrawImageAt(g, Kova::GetImageById(TurvApp::GetAchievementIcon(item.mAchievement)),
                    Kova::TPoint<int>(IAS(80), item.mY + IAS(10) + o));
        Kova::TRect<int> r(IAS(160), item.mY + IAS(5) + o, IAS(292), IAS(60));
        const KovaString heading =
            ZelReplaceString(ZelStringTranslate(L"[ACHIEVEMENT_EARNED]"), L"{ACHIEVEMENT}",
                             TurvApp::GetAchievementName(item.mAchievement));
        Kova::Font* headingFont = Kova::FONT_VAVOZAVEVEVADED15;
        if (headingFont) {
            g->SetFont(headingFont);
            g->SetColor(Kova::Color(224, 187, 98));
            // The heading may wrap, so the height it took moves the description down below it.
            r.mY += g->WriteWordWrapped(r, heading, -1, -1, nullptr, -1, nullptr, nullptr);
            const int headingWidth = headingFont->StringWidth(heading);
            // Fits the description to the heading but not below IAS(212). Where IAS leaves lengths
            // as they are, a heading 250 wide gives 250, one 100 wide gives 212, and one 400 wide
            // keeps 292.
            if (headingWidth < r.mWidth)
                r.mWidth = std::max(headingWidth, IAS(212));
        }
        if (Kova::FONT_VAVOZAVEVEVADED12) {
            g->SetFont(Kova::FONT_VAVOZAVEVEVADED12);
            g->SetColor(Kova::Color(255, 255, 255));
            g->WriteWordWrapped(r, TurvApp::GetAchievementDescription(item.mAchievement),
                                descriptionSpacing, -1, nullptr, -1, nullptr, nullptr);
        }
    }
    if (mAchievementsScroll == nullptr)
        return;
    Kova::Image* top = Kova::IMAGE_ALMANAC_PLANTS_TOPGRADIENT;
    // The gradients wait until the fade has ended. Both use the top picture's height, so the
    // bottom one starts that much above the view's lower edge.
    if (mFadeInCounter == 0 && top) {
        const Kova::TRect<int> view = mAchievementsScroll->GetRect();
        const int h = top->GetHeight();
        g->SetColorizeImages(true);
        g->SetColor(Kova::Color(255, 186, 115));
        g->DrawImage(top, view.mX, view.mY, view.mWidth, h);
        if (Kova::IMAGE_ALMANAC_PLANTS_BOTTOMGRADIENT)
            g->DrawImage(Kova::IMAGE_ALMANAC_PLANTS_BOTTOMGRADIENT, view.mX,
                         view.mY + view.mHeight - h, view.mWidth, h);
        g->SetColorizeImages(false);
    }
    g->SetClipRect(GetRect());
}

void AwardScreen::Draw(Kova::Graphics* g)
{
    // Nothing is drawn while the store is open over this screen.
    if (mApp->GetDialog(DIALOG_STORE))
        return;
    g->SetLinearBlend(true);
    if (mShowAchievements)
        DrawAchievements(g);
    else
        DrawAward(g);
    // The buttons come after the content and before the fade, so they fade in with the rest. The
    // hidden ones are called as well and rely on their own flag.
    mStartButton->Draw(g);
    mMenuButton->Draw(g);
    mContinueButton->Draw(g);
    // The counter runs down, so the curve does too: 255 at kFadeInUpdates, about half of that
    // midway, and 0 at the end, when the fill is skipped.
    const int alpha = ZelAnimateCurve(kFadeInUpdates, 0, mFadeInCounter, 255, 0, CURVE_LINEAR);
    if (alpha > 0) {
        // Paper notes come up out of black, the other awards out of white.
        const int shade = IsPaperNote() ? 0 : 255;
        g->SetColor(Kova::Color(shade, shade, shade, alpha));
        g->FillRect(0, 0, Kova::BOARD_WIDTH, Kova::BOARD_HEIGHT);
    }
}
