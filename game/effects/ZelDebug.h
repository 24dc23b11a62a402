// The library's error box and the hooks through which the game plugs into it.
#pragma once

#include <string>

namespace Kova {
class ResourceManager;
}

// Prints the text and title on standard output; no dialog, and the caller carries on.
void ZelErrorMessageBox(const char* text, const char* title);

bool ZelAppCloseRequest();
bool ZelAppHasUsedCheatKeys();
std::string ZelGetCurrentLevelName();

// Installed by the game at start-up, before the loading thread starts; only read afterwards.
extern bool (*gAppCloseRequest)();
extern bool (*gAppHasUsedCheatKeys)();
extern std::string (*gGetCurrentLevelName)();
// Binds a loaded resource group's resources to their globals; null until installed.
extern bool (*gExtractResourcesByName)(Kova::ResourceManager* manager, const char* group,
                                       bool unpackAtlases);
