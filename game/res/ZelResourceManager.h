// The effects library's group loading: a whole group on the calling thread, then its binding
// through gExtractResourcesByName; or one resource a call, for a progress bar.
#pragma once

#include <string>

#include "framework/resources/ResourceManager.h"

class ZelResourceManager : public Kova::ResourceManager {
public:
    using Kova::ResourceManager::ResourceManager;

    bool ZelLoadResources(const std::string& group, bool unpackAtlases);
    bool ZelLoadNextResource();
};

// The same on any manager.
bool ZelLoadResources(Kova::ResourceManager& manager, const std::string& group, bool unpackAtlases);
bool ZelLoadNextResource(Kova::ResourceManager& manager);

// The same on the application's resource manager; false when there is none.
bool ZelLoadResources(const std::string& group, bool unpackAtlases);
bool ZelLoadNextResource();
