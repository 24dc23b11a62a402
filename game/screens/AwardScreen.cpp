// The least award screen: keeps the award it shows.
#include "game/screens/AwardScreen.h"

AwardScreen::AwardScreen(TurvApp* app, AwardType type, bool achievements, bool fromMenu)
    : mApp(app)
{
    AwardScreenInitialize(type, achievements, fromMenu);
}

void AwardScreen::AwardScreenInitialize(AwardType type, bool achievements, bool fromMenu)
{
    mAwardType = type;
    mShowAchievements = achievements;
    mFromMenu = fromMenu;
}
