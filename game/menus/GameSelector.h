// The main menu: one widget holding a painted landscape four screens wide and two high, of which
// one screen-sized window shows; its pages (main, more games, more ways to play, quick play,
// achievements) are reached by moving the widget, and its buttons start every game.
#pragma once

#include <cstdint>

#include "framework/widgets/ButtonListener.h"
#include "framework/widgets/Widget.h"
#include "game/app/AlmanacListener.h"
#include "game/app/StoreListener.h"
#include "game/menus/MainMenuStyle.h"
#include "game/menus/QuickPlayWidget.h"

// Only pointers to these types appear below, so forward declarations are enough here. Code that
// calls into them or deletes them needs their full definitions, unlike the base classes, whose
// headers must be included.
class TurvApp;
class NewTurvButton;
class MoreGamesListWidget;

namespace Kova {
class ScrollWidget;
class AchievementsWidget;
} // namespace Kova

using ReanimationID = uint32_t;

// The menu registers as its own listener: it can be passed wherever a button, shop, almanac or
// quick-play listener is wanted, and the answers come back through the overrides below. Since
// every field is public, code outside the class can change its state too.
class GameSelector : public Kova::Widget,
                     public Kova::ButtonListener,
                     public StoreListener,
                     public AlmanacListener,
                     public Kova::QuickPlayWidgetListener {
public:
    static constexpr int kNumButtons = Kova::MainMenuStyle::kNumButtons;
    // The quick-play page's area placeholders: no picture, always disabled.
    static constexpr int kFirstAreaPlaceholder = 17;
    static constexpr int kLastAreaPlaceholder = 19;
    // Both ends are included: 17, 18 and 19 give true, while 16 and 20 give false.
    static constexpr bool IsAreaPlaceholder(int id)
    {
        return id >= kFirstAreaPlaceholder && id <= kLastAreaPlaceholder;
    }
    // Button ids beyond the table.
    enum {
        BUTTON_STORE = 112,
        BUTTON_ALMANAC = 114,
        BUTTON_MORE_GAMES = 115,
        BUTTON_MORE_GAMES_BACK = 116,
        BUTTON_BACK_TO_MAIN = 118,
    };
    // Sign states.
    enum { SIGN_DOWN = 0, SIGN_UP = 1, SIGN_GOING_UP = 2, SIGN_COMING_DOWN = 3 };
    static constexpr int kSlideSteps = 75;
    static constexpr int kStripSteps = 15;
    static constexpr int kFlashSteps = 180;

    // The animations are held as 32-bit ids rather than pointers, and each id starts at 0.
    ReanimationID mSelectorReanimID = 0;
    ReanimationID mTombstonesReanimID = 0;
    ReanimationID mTombstones2ReanimID = 0;
    Kova::MainMenuStyle* mStyle = nullptr;
    Kova::MenuScene mCurrentScene = Kova::MENUSCENE_NONE;
    Kova::MenuScene mTargetScene = Kova::MENUSCENE_NONE;
    int mSceneTransferCounter = 0;
    int mSceneTransferDuration = 0;
    // The empty braces set every slot to null, so a slot that has not been filled reads as null
    // rather than garbage. The length follows the style's button count.
    NewTurvButton* mButtons[kNumButtons] = {};
    // This is the one field without a default value, so the constructor has to set it. Fields
    // initialise in declaration order, so the defaults above it run first.
    TurvApp* mApp;
    NewTurvButton* mStoreButton = nullptr;
    NewTurvButton* mAlmanacButton = nullptr;
    NewTurvButton* mMoreGamesButton = nullptr;
    NewTurvButton* mMoreGamesBackButton = nullptr;
    int mQuickPlayArea = 0;
    MoreGamesListWidget* mMoreGamesList = nullptr;
    Kova::ScrollWidget* mMoreGamesScrollView = nullptr;
    Kova::AchievementsWidget* mAchievementsWidget = nullptr;
    Kova::ScrollWidget* mAchievementsScrollView = nullptr;
    Kova::QuickPlayWidget* mQuickPlayWidget = nullptr;
    Kova::ScrollWidget* mQuickPlayScrollView = nullptr;
    bool mQuickPlayLocked = true;
    bool mHideLevelNumber = true;
    ReanimationID mWoodSignReanimID = 0;
    // The sign starts in the raised state, one of the two resting states; the other two describe
    // it in motion.
    int mSignState = SIGN_UP;
    int mLevel = 1;
    int mSlideCounter = 0;
    int mSlideStartX = 0;
    int mSlideStartY = 0;
    int mSlideTargetX = 0;
    int mSlideTargetY = 0;
    bool mRollInSoundPending = false;
    int mFlashCounter = 0;
    int mGlowCounter = 0;
    // Being unsigned, this count wraps from its largest value back to 0, so comparisons of two
    // readings should subtract them rather than test which is larger.
    unsigned int mUpdateCounter = 0;
    bool mStartAdventureAfterStore = false;
    int mStripCounter = 0;
    bool mStripRetracted = false;

    explicit GameSelector(TurvApp* app);
    ~GameSelector() override;

    void AddedToManager(Kova::WidgetManager* manager) override;
    void RemovedFromManager(Kova::WidgetManager* manager) override;
    void Update() override;
    void Draw(Kova::Graphics* g) override;
    void DrawOverlay(Kova::Graphics* g) override;
    using Kova::Widget::MouseDown;
    // Declaring this overload alone would hide the base class's other MouseDown overloads; the
    // using line above keeps them callable on a GameSelector.
    void MouseDown(int x, int y, int clickCount) override;
    void ButtonMouseEnter(int id) override;
    using Kova::ButtonListener::ButtonPress;
    // As with MouseDown, the using line above keeps the listener's remaining ButtonPress overloads
    // visible.
    void ButtonPress(int id, int clickCount) override;
    void ButtonDepress(int id) override;
    void BackFromStore() override;
    void QuickPlayStageSelected(int mode, bool challenge) override;
    void BackFromAlmanac() override;

    void SetScene(Kova::MenuScene scene, bool unused = true);
    void SlideTo(int x, int y);
    bool InTransition() const;
    void SyncProfile(bool preload);
    void SyncButtons();
    void LowerSign();
    void RaiseSign();
    void ClickedAdventure();
    bool ShouldDoZenTuturialFromMainMenu();
    bool ShouldDoZenTuturialBeforeAdventure();
    void LoadGames();

    // The quick-play page.
    void MoveToQuickplay(bool flash);
    // Page comes before area, as in ToggleQuickPlayButtons. Both are plain ints, so swapped
    // arguments would compile without complaint.
    void SetupQuickPlayArea(int page, int area);
    void PopulateQuickPlayWidget();
    void RetractQuickPlayWidget();
    void SlideOutQuickPlayWidget();
    void ToggleGameButton(int id);
    void DisableAreaPlaceholders();
    void ToggleQuickPlayButtons(int page, int area);
    void DrawQuickplayAreaTrophies(Kova::Graphics* g);
    void DrawCoinBankGameSelector(Kova::Graphics* g);
    void UpdateQuickPlayStrip();
    // Selects the area of buttons 11 to 16.
    void SelectQuickPlayArea(int area);

    void InitComponents();
    void UpdateWoodSign();
    void UpdateSceneTransfer();
    void SceneTransFinished();
    void DrawMainMenuArea(Kova::Graphics* g);
    void AddTrophySparkle();
    void DrawMoreGamesArea(Kova::Graphics* g);

    // True while the shop (dialog 4) or the almanac (dialog 3) is open over the menu.
    bool StoreOrAlmanacOpen();
    // Neither this nor StoreOrAlmanacOpen is const, so a const method such as InTransition cannot
    // call them on its own object.
    NewTurvButton* Button(int id);

private:
    void ShowLockedBox(int dialog, const wchar_t* text);
    void OpenStoreWithIntro(int intro, bool tutorial);
    void UpdateSlide();
    void DrawLevelNumber(Kova::Graphics* g);
    void DrawMoreGamesFades(Kova::Graphics* g);
};
