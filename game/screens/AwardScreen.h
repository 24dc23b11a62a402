// The award screen after a won level. Until its own screen exists it only remembers what it was
// asked to show.
#pragma once

#include "framework/widgets/Widget.h"

class TurvApp;

enum AwardType : int {
    AWARD_FORLEVEL = 0,
    AWARD_CREDITS_ZOMBIENOTE = 1,
    AWARD_ACHIEVEMENTS = 3,
};

class AwardScreen : public Kova::Widget {
public:
    TurvApp* mApp;
    AwardType mAwardType = AWARD_FORLEVEL;
    bool mShowAchievements = false;
    bool mFromMenu = false;

    AwardScreen(TurvApp* app, AwardType type, bool achievements, bool fromMenu);
    void AwardScreenInitialize(AwardType type, bool achievements, bool fromMenu);
};
