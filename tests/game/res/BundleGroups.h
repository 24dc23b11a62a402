// Groups of the generated bundle's resources loaded into the resource globals as the game loads
// them on the 480 x 320 screen (or from the size folder given), for tests that draw with the
// placeholder art, and their release.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "framework/app/KovaAppBase.h"
#include "framework/resources/ResourceManager.h"
#include "game/app/TurvApp.h"
#include "game/effects/ZelDebug.h"
#include "game/res/Resources.h"
#include "game/res/ZelResourceManager.h"
#include "tests/game/res/ResourceGlobals.h"

namespace testsupport {

inline ::testing::AssertionResult LoadBundleGroups(TurvApp& app,
                                                   std::initializer_list<const char*> groups,
                                                   const char* sizeFolder = "480x320/")
{
    Kova::KovaAppBase::mResPathPrefix = sizeFolder;
    app.mLocale = "zh-Hans"; // the generated bundle's game fonts live in its folder
    Kova::ResourceManager* manager = app.mResourceManager;
    manager->ReadAllMaps();
    gExtractResourcesByName = Kova::ExtractResourcesByName;
    for (const char* group : groups)
        if (!ZelLoadResources(*manager, group, true))
            return ::testing::AssertionFailure() << group << ": " << manager->GetErrorText();
    return ::testing::AssertionSuccess();
}

inline void ReleaseBundleGroups()
{
    ReleaseResourceGlobals();
    gExtractResourcesByName = nullptr;
    Kova::KovaAppBase::mResPathPrefix.clear();
}

} // namespace testsupport
