// Loads the game's resource groups; the application object owns it.
#pragma once

#include <string>

namespace Kova {

class KovaAppBase;

class ResourceManager {
public:
    explicit ResourceManager(KovaAppBase* app);
    virtual ~ResourceManager();

    // The text of the first resource-load failure; empty when there was none.
    std::string GetErrorText() const { return mError; }

protected:
    KovaAppBase* mApp;
    std::string mError;
};

} // namespace Kova
