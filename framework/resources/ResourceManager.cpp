// Loads the game's resource groups; the application object owns it.
#include "framework/resources/ResourceManager.h"

namespace Kova {

ResourceManager::ResourceManager(KovaAppBase* app)
    : mApp(app)
{
}
ResourceManager::~ResourceManager() = default;

} // namespace Kova
