// The resource manager's reader of XML resource manifests. Until the XML reader exists no
// manifest can be read: every element is refused.
#include "framework/resources/ResourceManager.h"

namespace Kova {

bool ResourceManager::ParseCommonResource(XMLElement&, BaseRes*, ResMap&, bool) { return false; }
bool ResourceManager::ParseSoundResource(XMLElement&) { return false; }
bool ResourceManager::ParseImageResource(XMLElement&) { return false; }
bool ResourceManager::ParseImageResourceAttribs(XMLElement&, ImageRes*) { return false; }
bool ResourceManager::ParseFontResource(XMLElement&) { return false; }
bool ResourceManager::ParseSetDefaults(XMLElement&, bool) { return true; }
bool ResourceManager::ParseAtlasResource(XMLElement&) { return false; }
bool ResourceManager::ParseAtlasImageResource(XMLElement&) { return false; }
bool ResourceManager::ParseResources() { return false; }

std::string ResourceManager::ManifestFailSuffix() const { return std::string(); }

} // namespace Kova
