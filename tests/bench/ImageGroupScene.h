// The setting of the image-group benchmarks: an application object over a fresh environment
// (its bundle the generated one, when asked), the full paths of a group's picture files, and the
// group's load through the resource manager and its release, which leaves nothing for the next.
#pragma once

#include <string>
#include <vector>

#include "framework/resources/ResourceManager.h"
#include "platform/Folders.h"
#include "tests/support/GeneratedBundle.h"
#include "tests/support/TestApp.h"

namespace bench {

enum class SceneBundle { Own, Generated };

// The bundle folder is set once the environment has made its own, before the application.
struct SceneEnvironment : testsupport::AppEnvironment {
    explicit SceneEnvironment(SceneBundle bundle)
    {
        if (bundle == SceneBundle::Generated)
            platform::SetBundleDir(testsupport::GeneratedBundleDir());
    }
};

struct ImageGroupScene {
    explicit ImageGroupScene(SceneBundle bundle)
        : env(bundle)
    {
    }

    // The group loaded through the resource manager; false (with the manager's error text) when
    // the load failed.
    bool Load(const char* group, std::string* error = nullptr)
    {
        const bool loaded = app.mResourceManager->LoadResources(group);
        if (!loaded && error)
            *error = app.mResourceManager->GetErrorText();
        return loaded;
    }
    // Released and cleaned, so the next load reads every file again.
    void Release(const char* group)
    {
        app.mResourceManager->DeleteResources(group);
        app.CleanSharedImages();
    }

    SceneEnvironment env;
    testsupport::TestApp app;
    std::vector<std::string> files; // full paths of the group's picture files
};

} // namespace bench
