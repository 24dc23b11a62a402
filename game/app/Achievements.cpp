// The achievement table, and the application's answers about achievements and Game Center.
#include "game/app/Achievements.h"

#include <cstdio>

#include "framework/ios/DeviceServices.h"
#include "framework/ios/PlatformServices.h"
#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/effects/ZelStringFile.h"
#include "game/res/Resources.h"
#include "platform/ReplacingFile.h"

// Builds the achievement table and uses it to answer lookups, award one achievement from saved
// progress, and exchange earned achievements with Game Center. Each row is generated from one
// name, so SPUDOW yields the title key [ACHIEVEMENT_SPUDOW_TITLE], the matching description key
// and the identifier ACHIEVEMENT_SPUDOW_ZOND. The achievement number is the row index and also
// indexes the player's earned and shown flags, so all three must keep one order. The login path is
// separate: it depends on a marker file in the documents directory and a flag held by the
// application.
#define ACHIEVEMENT_ROW(name, icon)                                                                \
    {                                                                                              \
        Kova::icon##_ID, L"[ACHIEVEMENT_" L## #name L"_TITLE]",                                    \
            L"[ACHIEVEMENT_" L## #name L"_DESCRIPTION]", "ACHIEVEMENT_" #name "_ZOND"              \
    }

// Row order is the achievement numbering, so a row moved or inserted shifts every later one
// against the player's flags. Too few rows would compile and leave null strings at the end. The
// icon is passed separately because it need not match the name: JUDGEMENT_NIGHT uses the PYRO
// icon.
const AchievementRow gAchievementInfo[NUM_ACHIEVEMENTS] = {
    ACHIEVEMENT_ROW(HOME_SECURITY, IMAGE_ACHIEVEMENT_ICON_HOME_SECURITY),
    ACHIEVEMENT_ROW(SPUDOW, IMAGE_ACHIEVEMENT_ICON_SPUDOW),
    ACHIEVEMENT_ROW(EXPLODONATOR, IMAGE_ACHIEVEMENT_ICON_EXPLODONATOR),
    ACHIEVEMENT_ROW(MORTICULTURALIST, IMAGE_ACHIEVEMENT_ICON_MORTICULTURALIST),
    ACHIEVEMENT_ROW(DONT_PEA_IN_POOL, IMAGE_ACHIEVEMENT_ICON_DONT_PEA_IN_POOL),
    ACHIEVEMENT_ROW(ROLL_SOME_HEADS, IMAGE_ACHIEVEMENT_ICON_ROLL_SOME_HEADS),
    ACHIEVEMENT_ROW(GROUNDED, IMAGE_ACHIEVEMENT_ICON_GROUNDED),
    ACHIEVEMENT_ROW(ZOMBOLOGIST, IMAGE_ACHIEVEMENT_ICON_ZOMBOLOGIST),
    ACHIEVEMENT_ROW(PENNY_PINCHER, IMAGE_ACHIEVEMENT_ICON_PENNY_PINCHER),
    ACHIEVEMENT_ROW(SUNNY_DAYS, IMAGE_ACHIEVEMENT_ICON_SUNNY_DAYS),
    ACHIEVEMENT_ROW(POPCORN_PARTY, IMAGE_ACHIEVEMENT_ICON_POPCORN_PARTY),
    ACHIEVEMENT_ROW(GOOD_MORNING, IMAGE_ACHIEVEMENT_ICON_GOOD_MORNING),
    ACHIEVEMENT_ROW(NO_FUNGUS_AMONG_US, IMAGE_ACHIEVEMENT_ICON_NO_FUNGUS_AMONG_US),
    ACHIEVEMENT_ROW(BORN_SURVIVOR, IMAGE_ACHIEVEMENT_ICON_BORN_SURVIVOR),
    ACHIEVEMENT_ROW(ICE_AGE, IMAGE_ACHIEVEMENT_ICON_ICE_AGE),
    ACHIEVEMENT_ROW(INDUSTRIOUS, IMAGE_ACHIEVEMENT_ICON_INDUSTRIOUS),
    ACHIEVEMENT_ROW(JUDGEMENT_NIGHT, IMAGE_ACHIEVEMENT_ICON_PYRO),
    ACHIEVEMENT_ROW(DOZI_MOWER_MAN, IMAGE_ACHIEVEMENT_ICON_DOZI_MOWER_MAN),
    ACHIEVEMENT_ROW(MEX_WINTER_SPORTS, IMAGE_ACHIEVEMENT_ICON_MEX_WINTER_SPORTS),
    ACHIEVEMENT_ROW(DEFCORN_5, IMAGE_ACHIEVEMENT_ICON_DEFCORN_5),
    ACHIEVEMENT_ROW(SQUASHED, IMAGE_ACHIEVEMENT_ICON_SQUASHED),
    ACHIEVEMENT_ROW(SURVIVE_IN_DARK, IMAGE_ACHIEVEMENT_ICON_SURVIVE_IN_DARK),
    ACHIEVEMENT_ROW(POOLS_CLOSED, IMAGE_ACHIEVEMENT_ICON_POOLS_CLOSED),
    ACHIEVEMENT_ROW(WINTER_COMES, IMAGE_ACHIEVEMENT_ICON_WINTER_COMES),
    ACHIEVEMENT_ROW(SECOND_OPINION, IMAGE_ACHIEVEMENT_ICON_SECOND_OPINION),
    ACHIEVEMENT_ROW(LUCKY_SPIN, IMAGE_ACHIEVEMENT_ICON_LUCKY_SPIN),
    ACHIEVEMENT_ROW(CHILLI_FREE, IMAGE_ACHIEVEMENT_ICON_CHILLI_FREE),
    ACHIEVEMENT_ROW(ENLIGHTENED, IMAGE_ACHIEVEMENT_ICON_ENLIGHTENED),
    ACHIEVEMENT_ROW(SULTAN, IMAGE_ACHIEVEMENT_ICON_SULTAN),
    ACHIEVEMENT_ROW(GREENFINGERS, IMAGE_ACHIEVEMENT_ICON_GREENFINGERS),
    ACHIEVEMENT_ROW(WALL_NUT_ATTACK, IMAGE_ACHIEVEMENT_ICON_WALLNUT_ATTACK),
};

// The index is not checked here or in the three lookups below; type must lie in
// 0..NUM_ACHIEVEMENTS-1.
int TurvApp::GetAchievementIcon(int type) { return gAchievementInfo[type].mIcon; }

KovaString TurvApp::GetAchievementName(int type)
{
    return ZelStringTranslate(gAchievementInfo[type].mTitle);
}

KovaString TurvApp::GetAchievementDescription(int type)
{
    return ZelStringTranslate(gAchievementInfo[type].mDescription);
}

std::string TurvApp::GetAchievementGameCenterID(int type)
{
    return gAchievementInfo[type].mIdentifier;
}

// Returns true only on the call that newly awards SECOND_OPINION. It needs a player with
// mFinishedAdventure of at least 2, and since it sets the earned flag itself, a repeated call
// returns false.
bool TurvApp::CheckAchievementsAppStart()
{
    if (!mPlayerInfo || mPlayerInfo->mFinishedAdventure <= 1 ||
        mPlayerInfo->mAchievementShown[ACHIEVEMENT_SECOND_OPINION] ||
        mPlayerInfo->mAchievementEarned[ACHIEVEMENT_SECOND_OPINION])
        return false;
    // The shown flag is left alone, so the award is still recorded as not yet shown.
    mPlayerInfo->mAchievementEarned[ACHIEVEMENT_SECOND_OPINION] = true;
    return true;
}

// Merges in both directions and only ever sets flags. Without a player it returns before the
// closing notification too.
void TurvApp::SyncGameCenterAchievements()
{
    if (!mPlayerInfo)
        return;
    // Runs before the merge below, so what is reported is what this player had earned locally.
    // Already reported entries are sent again on each sync.
    for (int i = 0; i < NUM_ACHIEVEMENTS; ++i) {
        if (mPlayerInfo->mAchievementEarned[i])
            Kova::GameCenter_ReportAchievementIdentifier(gAchievementInfo[i].mIdentifier);
    }
    if (Kova::GameCenter_IsGameCenterAchievementAvailable()) {
        for (int i = 0; i < NUM_ACHIEVEMENTS; ++i) {
            if (Kova::GameCenter_IsGameCenterAchievementAvailable(
                    gAchievementInfo[i].mIdentifier)) {
                mPlayerInfo->mAchievementEarned[i] = true;
                // Marked shown as well as earned, so an achievement that came from Game Center
                // does not count as a new one.
                mPlayerInfo->mAchievementShown[i] = true;
            }
        }
    }
    Kova::AppDidSyncWithGameCenterAchievements();
}

// Has a side effect: the first call finds no game_center.dat, creates it and returns false; later
// calls find it and return true.
bool TurvApp::IsGameCenterUserNotifed()
{
    const std::string path = Kova::GetDocumentsDir() + "game_center.dat";
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        std::fclose(file);
        return true;
    }
    // The file is empty because only its existence is tested. If it can't be written, the next
    // call returns false again.
    platform::WriteFileReplacing(path, "", 0);
    return false;
}

void TurvApp::ShowGameCenterLogin(bool force)
{
    if (!Kova::GameCenter_IsGameCenterAvailable())
        return;
    // The marker test stands first so that it runs, and creates the file, whatever the other
    // conditions are. With no marker yet, even a forced call only creates it; the next forced call
    // authenticates, while an unforced one is held back by the flag set below.
    if (IsGameCenterUserNotifed() && (!mShowedGameCenterLogin || force))
        Kova::GameCenter_AuthenticateLocalPlayer();
    mShowedGameCenterLogin = true;
}
