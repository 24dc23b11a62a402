// Group loading of the effects library on the resource manager.
#include "game/res/ZelResourceManager.h"

#include <malloc.h>

#include <mutex>

#include "framework/app/KovaAppBase.h"
#include "framework/graphics/TextureFile.h"
#include "framework/util/CritSect.h"
#include "game/effects/ZelDebug.h"
#include "game/effects/ZelHesitation.h"
#include "platform/Log.h"

namespace {

using Kova::ResourceManager;

// A record that still needs its loader: an image, sound or font that is not loaded and not
// made by the program. Records of other kinds stop the scan too; the manager passes them.
bool NeedsLoading(const ResourceManager::BaseRes* res)
{
    if (res->mFromProgram)
        return false;
    switch (res->mType) {
    case Kova::ResType_Sound:
        return static_cast<const ResourceManager::SoundRes*>(res)->mSoundId == -1;
    case Kova::ResType_Font:
        return static_cast<const ResourceManager::FontRes*>(res)->mFont == nullptr;
    case Kova::ResType_Image:
        return static_cast<const Kova::Image*>(
                   static_cast<const ResourceManager::ImageRes*>(res)->mImage) == nullptr;
    default:
        return true;
    }
}

void ShowError(ResourceManager& manager)
{
    if (Kova::KovaAppBase* app = Kova::gKovaAppBase; app && app->mResourceManager == &manager)
        app->ShowResourceError(false);
    else
        platform::Print(platform::LogStream::Out, "%s\n", manager.GetErrorText().c_str());
}

// The loading thread and the main thread both load groups, and a manager has one cursor: one
// load at a time. Recursive, since a binding may load a font on demand. Loaders make textures
// under the graphics lock and the main thread draws under it, so the graphics lock is taken
// before this one, never after.
std::recursive_mutex& LoadLock()
{
    static std::recursive_mutex lock;
    return lock;
}

} // namespace

bool ZelLoadNextResource(ResourceManager& manager)
{
    Kova::AutoCrit graphics(Kova::GraphicsCritSect);
    std::lock_guard<std::recursive_mutex> hold(LoadLock());
    if (!manager.mCurGroupList)
        return false;
    while (manager.mLoadCursor != manager.mCurGroupList->end() &&
           !NeedsLoading(*manager.mLoadCursor))
        ++manager.mLoadCursor;
    if (manager.mLoadCursor == manager.mCurGroupList->end()) {
        Kova::ReleaseTextureDecodeBuffer();
        return false;
    }
    const std::string path = (*manager.mLoadCursor)->mPath;
    if (!manager.LoadNextResource())
        return false;
    ZelHesitationTrace("loading: '%s'", path.c_str());
    return true;
}

bool ZelLoadResources(ResourceManager& manager, const std::string& group, bool unpackAtlases)
{
    Kova::AutoCrit graphics(Kova::GraphicsCritSect);
    std::lock_guard<std::recursive_mutex> hold(LoadLock());
    if (manager.IsGroupLoaded(group))
        return true;
    manager.StartLoadResources(group);
    while (ZelLoadNextResource(manager)) {}
    if (manager.HadError()) {
        ShowError(manager);
        return false;
    }
    if (gExtractResourcesByName &&
        !gExtractResourcesByName(&manager, group.c_str(), unpackAtlases)) {
        ShowError(manager);
        return false;
    }
    manager.mLoadedGroups.insert(group);
    // The group's file reads and decode buffers are freed by now but would stay resident under
    // the textures made from them for as long as the scene lasts.
    malloc_trim(0);
    return true;
}

bool ZelResourceManager::ZelLoadResources(const std::string& group, bool unpackAtlases)
{
    return ::ZelLoadResources(*this, group, unpackAtlases);
}

bool ZelResourceManager::ZelLoadNextResource() { return ::ZelLoadNextResource(*this); }

bool ZelLoadResources(const std::string& group, bool unpackAtlases)
{
    Kova::KovaAppBase* app = Kova::gKovaAppBase;
    return app && app->mResourceManager &&
           ZelLoadResources(*app->mResourceManager, group, unpackAtlases);
}

bool ZelLoadNextResource()
{
    Kova::KovaAppBase* app = Kova::gKovaAppBase;
    return app && app->mResourceManager && ZelLoadNextResource(*app->mResourceManager);
}
