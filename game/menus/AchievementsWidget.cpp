// The achievements page: the hole with its finds, the back button and the rows of achievements.
#include "game/menus/AchievementsWidget.h"

#include <cstdlib>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/widgets/ScrollWidget.h"
#include "framework/widgets/WidgetManager.h"
#include "game/app/LayoutConstants.h"
#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/menus/GameSelector.h"
#include "game/res/Resources.h"

namespace Kova {

namespace {

// Within this many pixels of the visible top a touch scrolls the page home.
constexpr int kTopTouchBand = 70;

void DrawIf(Graphics* g, Image* image, int x, int y)
{
    if (image)
        g->DrawImage(image, x, y);
}

} // namespace

AchievementsWidget::AchievementsWidget(TurvApp* app)
    : mApp(app)
{
    // The page is as tall as all the hole tiles plus the picture below them, since the whole hole
    // is one widget that gets scrolled.
    Resize(0, 0, app->mWidth, HOLE_IMG_HEIGHT * kHoleTiles + CHINA_IMG_HEIGHT + 1);
}

AchievementsWidget::~AchievementsWidget() = default;

void AchievementsWidget::CheckIfFoundChina() {}

void AchievementsWidget::Draw(Graphics* g)
{
    if (!mApp->IsGroupLoaded("Selector_Achievements_Hole"))
        return;
    Image* hole = IMAGE_SELECTORSCREEN_ACHIEVEMENTS_HOLE;
    // The tile height is the unit for the decorations, whose positions count tiles from the top:
    // the pipe starts 28 tiles down. Later drawings cover earlier ones, so the hole comes before
    // what lies in it.
    const int t = hole ? hole->GetHeight() : 0;
    for (int i = 0; i < kHoleTiles; ++i)
        DrawIf(g, hole, 0, AchievementWidget_Background_Offset_Y + i * t);
    DrawIf(g, IMAGE_PIPE, IAS(27), 28 * t + IAS(13));
    DrawIf(g, IMAGE_WORM, IAS(382), 31 * t + IAS(18));
    DrawIf(g, IMAGE_ZOMBIE_WORM, IAS(29), 31 * t + IAS(74));
    DrawIf(g, IMAGE_GEMS_LEFT, IAS(86), 63 * t + IAS(43));
    DrawIf(g, IMAGE_GEMS_RIGHT, IAS(263), 63 * t + IAS(43));
    DrawIf(g, IMAGE_FOSSIL, IAS(131), 90 * t + IAS(49));
    DrawIf(g, IMAGE_SELECTORSCREEN_ACHIEVEMENTS_HOLE_CHINA, 0,
           AchievementWidget_Background_Offset_Y + kHoleTiles * t);
    DrawIf(g, IMAGE_SELECTORSCREEN_ACHIEVEMENTS_TOP_BACKGROUND, 0, 0);

    bool backHeld = false;
    // The button looks pressed only while the pointer is both down and over it. The page's
    // absolute position is taken off the manager's mouse position: a mouse y of 90 with the page
    // at -300 is 390 in the page.
    if (mIsDown && mWidgetManager) {
        const TPoint<int> at = GetAbsPos();
        backHeld = AchievementWidget_BackButton_Rect.Contains(mWidgetManager->mLastMouseX - at.mX,
                                                              mWidgetManager->mLastMouseY - at.mY);
    }
    DrawIf(g,
           backHeld ? IMAGE_REANIM_SELECTORSCREEN_ACHIEVEMENTS_BACK_HIGHLIGHT
                    : IMAGE_REANIM_SELECTORSCREEN_ACHIEVEMENTS_BACK_BUTTON,
           AchievementWidget_BackButton_X, AchievementWidget_BackButton_Y);

    PlayerInfo* profile = mApp->mPlayerInfo;
    auto rowY = [](int i) {
        return AchievementWidget_ROW_START + i * AchievementWidget_ROW_HEIGHT;
    };
    if (profile) {
        g->SetColorizeImages(true);
        for (int i = 0; i < kNumAchievements; ++i) {
            const int id = TurvApp::GetAchievementIcon(i);
            // An id out of range or an image that is missing costs only this row's icon; titles
            // and descriptions are drawn by loops of their own.
            Image* icon = id >= 0 && id < RESOURCE_ID_MAX ? GetImageById(id) : nullptr;
            if (!icon)
                continue;
            // Colorizing applies this colour to the icon, so alpha 32 of 255 leaves an unearned
            // one faint.
            g->SetColor(profile->mAchievementEarned[i] ? Color(255, 255, 255)
                                                       : Color(255, 255, 255, 32));
            g->DrawImage(icon, IAS(100), rowY(i) + IAS(4));
        }
        g->SetColorizeImages(false);
    }
    if (FONT_VAVOZAVEVEVADED15) {
        g->SetFont(FONT_VAVOZAVEVEVADED15);
        g->SetColor(Color(21, 175, 0));
        for (int i = 0; i < kNumAchievements; ++i)
            g->DrawString(TurvApp::GetAchievementName(i), IAS(180), rowY(i) + IAS(19));
    }
    if (FONT_VAVOZAVEVEVADED12) {
        g->SetFont(FONT_VAVOZAVEVEVADED12);
        g->SetColor(Color(255, 255, 255));
        for (int i = 0; i < kNumAchievements; ++i) {
            // A copy is moved, because the shared box holds the offset within a row.
            TRect<int> box = AchievementWidget_Description_Box;
            box.mY += rowY(i);
            g->WriteWordWrapped(box, TurvApp::GetAchievementDescription(i), IAS(14), -1);
        }
    }
}

void AchievementsWidget::MouseDown(int x, int y, int)
{
    // Only the sound belongs to the press; the action waits for MouseUp.
    if (AchievementWidget_BackButton_Rect.Contains(x, y))
        mApp->PlaySample(SOUND_GRAVEBUTTON);
}

void AchievementsWidget::MouseUp(int x, int y, int)
{
    const bool onBack = AchievementWidget_BackButton_Rect.Contains(x, y);
    if (onBack && mApp->mGameSelector)
        mApp->mGameSelector->ButtonDepress(118);
    // When scrolled, mY is negative and its absolute value is the page's y at the visible top.
    // With mY at -500 a touch at 540 is 40 below the top and scrolls home, while one at 600 is
    // outside the band.
    if (y - std::abs(mY) < kTopTouchBand) {
        ScrollWidget* view = dynamic_cast<ScrollWidget*>(mParent);
        if (!view && mApp->mGameSelector)
            view = mApp->mGameSelector->mAchievementsScrollView;
        if (view) {
            // Both cases scroll home, but only the back button then switches scrolling off, after
            // the move has been asked for.
            view->ScrollToMin(true);
            if (onBack)
                view->EnableScroll(false);
        }
    }
}

} // namespace Kova
