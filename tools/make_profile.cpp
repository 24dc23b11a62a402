// Writes a Documents folder whose one player profile has reached an adventure level, so that a
// headless run of the game can start at that level. The files are written by the game's own
// profile code.
// Usage: make_profile DOCUMENTS LEVEL [NAME]   (NAME defaults to "Player")
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/app/PlayerInfo.h"
#include "game/app/ProfileMgr.h"
#include "game/app/VersionInfo.h"
#include "platform/Folders.h"
#include "tools/bundle/BundleVersion.h"

namespace {
// The placeholder bundle's version: a profile of an older one would load as migrated, which
// drops the fields written after the garden's (the shop's state among them).
int BundleRunningVersion() { return GetVersionIDForString(Bundle::kBundleShortVersionWide); }
} // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: make_profile DOCUMENTS LEVEL [NAME]\n");
        return 2;
    }
    char* end = nullptr;
    const long level = std::strtol(argv[2], &end, 10);
    if (*end != '\0' || level < 1 || level > 50) {
        std::fprintf(stderr, "make_profile: the level is 1..50\n");
        return 2;
    }
    platform::SetDocumentsDir(platform::WithTrailingSlash(argv[1]));
    gPlayerInfoHost.mRunningVersion = BundleRunningVersion;
    ProfileMgr profiles;
    PlayerInfo* profile = profiles.AddProfile(argc == 4 ? argv[3] : "Player");
    if (profile == nullptr) {
        std::fprintf(stderr, "make_profile: cannot add the profile\n");
        return 1;
    }
    profile->SetLevel(int(level));
    // A player past level 25 has been shown the shop by its keeper; a fresh profile at such a
    // level would be sent there from the main menu's adventure button first.
    if (level >= 25)
        profile->mShopIntroState = 3;
    return profile->SaveDetails() && profiles.Save() ? 0 : 1;
}
