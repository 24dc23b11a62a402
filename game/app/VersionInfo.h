// The build's version id, found from the bundle's short version text.
#pragma once

#include "framework/util/Common.h"

struct VersionInfo {
    int mVersionId;
    const wchar_t* mVersionString;
};

extern const VersionInfo gVersionInfo[9];

// The id of the row whose text equals the bundle's short version; the last row's (the newest,
// 83) when none, with one warning for each unlisted text in a row.
int GetVersionIDForString(const KovaString& shortVersion);
int GetRunningVersionID();
