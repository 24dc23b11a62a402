// The screen between a won level and what comes next: the new plant, tool, note or trophy the
// level gave, the achievements earned since last shown, the help and credits notes, and the one
// button that leads on. Made once by the application and set up again for every showing.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/util/Common.h"
#include "framework/util/Point.h"
#include "framework/widgets/ButtonListener.h"
#include "framework/widgets/Widget.h"
#include "game/app/AlmanacListener.h"
#include "game/app/StoreListener.h"
#include "game/objects/PlantDefinitions.h"

namespace Kova {
class Image;
class ScrollWidget;
} // namespace Kova
class GameButton;
class NewTurvButton;
class TurvApp;

enum AwardType : int {
    AWARD_FORLEVEL = 0,
    AWARD_CREDITS_ZOMBIENOTE = 1,
    AWARD_HELP_ZOMBIENOTE = 2,
    AWARD_ACHIEVEMENTS = 3,
};

class AwardScreen : public Kova::Widget,
                    public AlmanacListener,
                    public StoreListener,
                    public Kova::ButtonListener {
public:
    enum {
        AWARD_BUTTON_START = 100,
        AWARD_BUTTON_MENU = 101,
    };
    static constexpr int kFadeInUpdates = 180;

    // One row of the achievements list, rising from below the screen to its place.
    struct AchievementItem {
        int32_t mAchievement;
        int32_t mStartFrame;
        int32_t mEndFrame;
        int32_t mTargetY;
        int32_t mStartY;
        int32_t mY;
    };

    // What the screen shows for the award proper: a note, the new plant, or the common layout of
    // a title, a name and a description with its picture.
    struct AwardContent {
        enum Kind { NOTHING, CREDITS_NOTE, HELP_NOTE, NOTE, SEED, AWARD };
        Kind mKind = NOTHING;
        // 1 to 4, and 5 for the note at the end of the adventure.
        int mNote = 0;
        SeedType mSeed = SEED_NONE;
        KovaString mTitle;
        KovaString mName;
        KovaString mDescription;
        // The global of the picture, null for none; centred on, or with its corner at, the point.
        Kova::Image** mPicture = nullptr;
        Kova::TPoint<int> mPicturePos;
        bool mCentred = false;
    };

    NewTurvButton* mCreditsButton = nullptr;
    GameButton* mStartButton = nullptr;
    GameButton* mMenuButton = nullptr;
    GameButton* mContinueButton = nullptr;
    bool mStartButtonWasShown = false;
    bool mMenuButtonWasShown = false;
    TurvApp* mApp;
    int mFadeInCounter = kFadeInUpdates;
    AwardType mAwardType;
    Kova::Widget* mAchievementsContent = nullptr;
    Kova::ScrollWidget* mAchievementsScroll = nullptr;
    int mAchievementsCounter = 0;
    std::vector<AchievementItem> mAchievementItems;
    bool mShowAchievements;
    bool mBackToMainAfterAchievements;
    // Set before the screen reopens itself as the credits note after the achievements.
    bool mAchievementsAlreadyShown = false;

    AwardScreen(TurvApp* app, AwardType type, bool showAchievements,
                bool backToMainAfterAchievements);
    ~AwardScreen() override;
    AwardScreen(const AwardScreen&) = delete;
    AwardScreen& operator=(const AwardScreen&) = delete;

    void AddedToManager(Kova::WidgetManager* manager) override;
    void RemovedFromManager(Kova::WidgetManager* manager) override;
    void Update() override;
    void Draw(Kova::Graphics* g) override;
    void Resize(int x, int y, int width, int height) override;
    using Kova::Widget::MouseDown;
    using Kova::Widget::Resize;
    void MouseDown(int x, int y, int clickCount) override;
    using Kova::Widget::MouseUp;
    void MouseUp(int x, int y, int clickCount) override;
    using Kova::ButtonListener::ButtonPress;
    void ButtonPress(int id) override;
    void ButtonDepress(int id) override;
    void BackFromAlmanac() override;
    void BackFromStore() override;

    void AwardScreenInitialize(AwardType type, bool showAchievements,
                               bool backToMainAfterAchievements);
    bool IsPaperNote();
    void StartButtonPressed();
    void AchievementsContinuePressed();
    void CreateWidget(int count, int rowHeight);
    void DrawBottom(Kova::Graphics* g, const KovaString& title, const KovaString& name,
                    const KovaString& description);
    void DrawAwardSeed(Kova::Graphics* g);
    void DrawAchievements(Kova::Graphics* g);
    AwardContent GetAwardContent();

private:
    // The profile's adventure level: the level after the one just won.
    int Level();
    void GatherAchievements();
    void LoadResources();
    void SetUpButtons();
    void SetUpCreditsButton(bool showAchievements);
    void DrawAward(Kova::Graphics* g);
    void DrawNote(Kova::Graphics* g, int note);
    // Opens the coin shop over this screen with one of its introductions.
    void OpenStore(int introduction, bool tutorial);
    void StartZenTutorial();
};
