// The table of released versions and the lookup of the running one.
#include "game/app/VersionInfo.h"

#include <cwchar>

#include "framework/ios/PlatformServices.h"

const VersionInfo gVersionInfo[9] = {
    {13, L"1.0"}, {23, L"1.1"},   {33, L"1.2"}, {43, L"1.3"}, {53, L"1.4"},
    {63, L"1.5"}, {64, L"1.5.1"}, {73, L"1.6"}, {83, L"1.7"},
};

int GetVersionIDForString(const KovaString& shortVersion)
{
    for (const VersionInfo& row : gVersionInfo)
        if (shortVersion == row.mVersionString)
            return row.mVersionId;
    return gVersionInfo[0].mVersionId;
}

int GetRunningVersionID() { return GetVersionIDForString(Kova::GetBundleShortVersionString()); }
