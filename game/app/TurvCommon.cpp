// The day counter and the saved-battle file names.
#include "game/app/TurvCommon.h"

#include "framework/ios/PlatformServices.h"
#include "framework/util/Common.h"
#include "platform/WallClock.h"

int DaysSince2000(int year, int yearDay)
{
    const int y = year - 2000;
    return 365 * y + (y - 1) / 4 - (y - 1) / 100 + (y - 1) / 400 + 1 + yearDay;
}

int GetCurrentDaysSince2000()
{
    const platform::LocalTime now = platform::LocalNow();
    return DaysSince2000(now.year, now.yearDay);
}

std::string GetSavedGameName(GameMode mode, int profileId)
{
    return Kova::GetDocumentsDir() +
           Kova::StrFormat("userdata/game%d_%d.dat", profileId, int(mode));
}
