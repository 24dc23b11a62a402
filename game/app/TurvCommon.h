// Helpers the game's screens and dialogs share: the day counter and saved-battle file names.
#pragma once

#include <string>

#include "game/app/GameMode.h"

// The local calendar day: from 2001 on, the number of days since 1 January 2000.
int GetCurrentDaysSince2000();
// The day number of a local year (full year) and day of that year (0 for 1 January).
int DaysSince2000(int year, int yearDay);

// Documents + "userdata/game<profile>_<mode>.dat".
std::string GetSavedGameName(GameMode mode, int profileId);
