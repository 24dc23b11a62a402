// The table of released versions and the lookup of the running one.
#include "game/app/VersionInfo.h"

#include <cwchar>
#include <mutex>

#include "framework/ios/PlatformServices.h"
#include "platform/Log.h"

const VersionInfo gVersionInfo[9] = {
    {13, L"1.0"}, {23, L"1.1"},   {33, L"1.2"}, {43, L"1.3"}, {53, L"1.4"},
    {63, L"1.5"}, {64, L"1.5.1"}, {73, L"1.6"}, {83, L"1.7"},
};

int GetVersionIDForString(const KovaString& shortVersion)
{
    for (const VersionInfo& row : gVersionInfo)
        if (shortVersion == row.mVersionString)
            return row.mVersionId;
    // A build newer than the table stamps profiles with the newest layout it knows, so that no
    // later build misreads them as the first version's.
    static std::mutex mutex;
    static KovaString warned;
    static bool warnedOnce = false;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!warnedOnce || warned != shortVersion) {
            warnedOnce = true;
            warned = shortVersion;
            platform::Log(platform::LogLevel::Warning,
                          "unknown bundle version \"%ls\": treated as version %ls",
                          shortVersion.c_str(), std::end(gVersionInfo)[-1].mVersionString);
        }
    }
    return std::end(gVersionInfo)[-1].mVersionId;
}

int GetRunningVersionID() { return GetVersionIDForString(Kova::GetBundleShortVersionString()); }
